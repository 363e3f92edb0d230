// Sections given by input bending curves: the echo that completes each curve,
// the refinement of the curves into the section's tables (point counts and
// values worked by hand), capacities in the unit of every other section,
// rows in ascending order of thrust, refused curves, and whole runs through
// LGO: a pile in an elastic subgrade whose head deflection matches the beam
// on an elastic foundation with the input EI, and a pile whose other section
// keeps the thrusts of the load cases.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "core/run_files.h"
#include "core/run_state.h"
#include "core/unit_labels.h"
#include "input/input_model.h"
#include "report/echo_user_bending_curves.h"
#include "section/input_mei_curves.h"
#include "section/mc_tables.h"
#include "tests/harness.h"
#include "tests/plot_file_parser.h"
#include "tests/results_fixture.h"
#include "tests/section_analysis_fixture.h"

namespace torvi {
namespace {

using test::Capture_Channel;
using test::SectionAnalysisTest;

struct Output {
    std::string report, plot;
};

Output Build() {
    Output out;
    out.plot = Capture_Channel(g_Files.plot, [&] { out.report = Capture_Channel(g_Files.report, [] { Build_Input_MEI_Curves(); }); });
    return out;
}

// Curve t of section 1: thrust (lb | kN) and (moment, EI) points.
void Set_Curve(int32_t t, double thrust, std::initializer_list<std::pair<double, double>> points) {
    SectionRecord& r = g_Input.Sections.SectionData[1];
    r.i_SecType = 13;
    r.b_SecUserMEI = r.b_SecUserEIPairs = true;
    r.i_SecUserNumThrusts = std::max(r.i_SecUserNumThrusts, t);
    r.SecUserThrust[t] = thrust;
    int32_t p = 0;
    for (const auto& [m, ei] : points) {
        ++p;
        r.SecUserMoment[p][t] = m;
        r.SecUserEI[p][t] = ei;
    }
    r.i_SecUserNumPoints[t] = p;
}

// n points of moment 1e6 (k - 1 + start) in-lb and EI (20 - k) x 1e9 lb-in2.
void Set_Line_Curve(int32_t t, double thrust, int32_t n, double start) {
    SectionRecord& r = g_Input.Sections.SectionData[1];
    Set_Curve(t, thrust, {});
    for (int32_t k = 1; k <= n; ++k) {
        r.SecUserMoment[k][t] = 1e6 * (k - 1 + start);
        r.SecUserEI[k][t] = (200.0 - k) * 1e9;
    }
    r.i_SecUserNumPoints[t] = n;
}

// Refinement k = (150 - np) div (m - 1) with m = np + 1 when a curve does not
// start at zero moment: 10 points from zero give k = 140 div 9 = 15 and
// 9 x 15 + 1 = 136 points; 10 points from 1e6 in-lb give m = 11, k = 14 and
// 141 points, the first (0, EI of point 1, 0); 76 points give k = 0 and are
// stored as given.  Under US units 1e6 in-lb is 1000 kip-in and 2e11 lb-in2
// is 2e8 kip-in2.
TEST_F(SectionAnalysisTest, InputCurvesAreRefinedIntoTheSectionTables) {
    Set_Line_Curve(1, 50000.0, 10, 0.0);
    Set_Line_Curve(2, 60000.0, 10, 1.0);
    Set_Line_Curve(3, 70000.0, 76, 1.0);
    const ThrustListData run_list = g_Input.Thrusts;
    const Output out = Build();
    ASSERT_EQ(g_Run.i_ErrorStatus, 0) << out.report;
    const MomentCurvatureTables& t = g_MC;

    EXPECT_EQ(t.i_NumMEIPoints[1][1], 136);
    // Point 16 is input point 2; between them the moment and the EI step by
    // a fifteenth of their differences.
    EXPECT_DOUBLE_EQ(t.SectionMoment[1][1][16], 1000.0);
    EXPECT_DOUBLE_EQ(t.SectionEI[1][1][16], 198e6);
    EXPECT_NEAR(t.SectionMoment[1][1][2], 1000.0 / 15.0, 1e-9);
    EXPECT_NEAR(t.SectionEI[1][1][2], 199e6 - 1e6 / 15.0, 1e-3);
    EXPECT_DOUBLE_EQ(t.SectionMoment[1][1][136], 9000.0);
    for (int k = 1; k <= 136; ++k)
        EXPECT_DOUBLE_EQ(t.SectionCurvature[1][1][k], t.SectionMoment[1][1][k] / t.SectionEI[1][1][k]) << k;

    EXPECT_EQ(t.i_NumMEIPoints[1][2], 141);
    EXPECT_EQ(t.SectionMoment[1][2][1], 0.0);
    EXPECT_EQ(t.SectionCurvature[1][2][1], 0.0);
    EXPECT_DOUBLE_EQ(t.SectionEI[1][2][1], 199e6);
    EXPECT_DOUBLE_EQ(t.SectionMoment[1][2][15], 1000.0);  // input point 1

    EXPECT_EQ(t.i_NumMEIPoints[1][3], 76);
    EXPECT_DOUBLE_EQ(t.SectionMoment[1][3][1], 1000.0);
    EXPECT_DOUBLE_EQ(t.SectionEI[1][3][76], 124e6);

    // Thrusts in kips, capacities in in-lb like every other section (the
    // largest moment: 9000 kip-in = 9e6 in-lb), the run's list untouched.
    EXPECT_EQ(t.i_NumSectionThrusts[1], 3);
    EXPECT_DOUBLE_EQ(t.SectionThrust[1][1], 50.0);
    EXPECT_DOUBLE_EQ(t.SectionThrust[1][3], 70.0);
    EXPECT_DOUBLE_EQ(t.NomMomentCapacity[1][1], 9.0e6);
    EXPECT_DOUBLE_EQ(t.NomMomentCapacity[1][2], 10.0e6);
    EXPECT_EQ(g_Input.Thrusts.i_NumEIThrusts, run_list.i_NumEIThrusts);
    EXPECT_EQ(g_Input.Thrusts.EIThrustList, run_list.EIThrustList);

    // The note once per section; the plot records in kips and kip-in.
    EXPECT_EQ(out.report,
              "Moment-Curvature properties for Section 1 were determined from input nonlinear \n"
              "M-EI properties. Bending stiffness values for computations will be determined by \n"
              "interpolation along and in between curves using curvature and axial thrust values. \n\n");
    EXPECT_EQ(out.plot.substr(0, 104 + 57), "    3" + std::string(99, ' ') + "Line 3b : Number of axial thrusts for input M-EI section\n");
    EXPECT_NE(out.plot.find("  136            5.0000000E+01  9.0000000E+03" + std::string(59, ' ') +
                            "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
                            "(in-kips), Section 1\n"),
              std::string::npos)
        << out.plot.substr(0, 400);
    EXPECT_NE(out.plot.find("  9.0000000E+03  1.9000000E+08  4.7368421E-05" + std::string(59, ' ') +
                            "Line 5b : Input M-EI Moment (in-kips), EI (kip-in2), Curvature (rad/in) for Sect#=1, "
                            "AxLd#=1, CurvPnt#=136\n"),
              std::string::npos);
}

// The capacity of a curve whose moments fall after a peak is the peak; rows
// follow the thrusts upward whatever their order in the input; SI values
// stay as given.
TEST_F(SectionAnalysisTest, InputCurvesPeakCapacityAscendingRowsAndSIUnits) {
    test::Fresh_Section_State(2);
    Set_Curve(1, 300.0, {{0.0, 5e5}, {500.0, 4e5}, {800.0, 1e5}, {600.0, 5e4}});
    Set_Curve(2, -100.0, {{0.0, 4e5}, {400.0, 2e5}});
    const Output out = Build();
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    const MomentCurvatureTables& t = g_MC;
    EXPECT_DOUBLE_EQ(t.SectionThrust[1][1], -100.0);
    EXPECT_DOUBLE_EQ(t.SectionThrust[1][2], 300.0);
    EXPECT_DOUBLE_EQ(t.NomMomentCapacity[1][1], 400.0);
    EXPECT_DOUBLE_EQ(t.NomMomentCapacity[1][2], 800.0);
    EXPECT_DOUBLE_EQ(t.SectionMoment[1][2][t.i_NumMEIPoints[1][2]], 600.0);
    EXPECT_NE(out.plot.find("Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#=1, AxLd#=2, "
                            "CurvPnt#=1\n"),
              std::string::npos);
}

// Curves the tables cannot hold reach the section analysis only around the
// reader (which refuses them with Input Errors 52, 54 and 93): Runtime Error
// No. 79, never a division by zero.
TEST_F(SectionAnalysisTest, CurveOfOnePointOrWithoutStiffnessIsRuntimeError79) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<double, double>> points;
        const char* problem;
    };
    const Case cases[] = {
        {"one point", {{0.0, 1e9}}, "          has fewer than 2 points.\n"},
        {"zero EI", {{0.0, 1e9}, {1e6, 0.0}}, "          has a point whose bending stiffness is not a positive number.\n"},
        {"negative EI", {{0.0, 1e9}, {1e6, -1e9}}, "          has a point whose bending stiffness is not a positive number.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::Fresh_Section_State(1);
        Set_Curve(1, 0.0, {{0.0, 1e9}, {1e6, 1e9}});
        Set_Curve(2, 100.0, c.points);
        std::string messages;
        Output out;
        messages = Capture_Channel(g_Files.messages, [&] { out = Build(); });
        EXPECT_EQ(g_Run.i_ErrorStatus, 279);
        EXPECT_NE(out.report.find("**** Runtime Error No. 79 ****\n\n"
                                  "Problem:  The input bending curve for axial thrust no. 2 of section 1\n" +
                                  std::string(c.problem) +
                                  "Solution: Give every bending curve 2 points or more, each with a positive bending stiffness.\n"),
                  std::string::npos)
            << out.report;
        EXPECT_EQ(g_MC.i_NumMEIPoints[1][1], 0);
        EXPECT_EQ(out.plot, "");
    }
}

// The echo of curves given as moment and EI: the curvature of each point
// is computed (0 at a point of zero moment); SI tables differ only in their
// unit line and the units of the value lines.
TEST_F(SectionAnalysisTest, EchoCompletesMomentEICurves) {
    Set_Curve(1, 50000.0, {{0.0, 2e10}, {1e6, 1e10}});
    SectionRecord& r = g_Input.Sections.SectionData[1];
    r.SecLength = 30.0;
    r.SecDiameter = 18.0;
    r.SecShearCapacity = 25000.0;
    const std::string report = Capture_Channel(g_Files.report, [] { Echo_User_Bending_Curves(); });
    EXPECT_EQ(report,
              "   Section 1 is a pile with user-defined nonlinear bending properties\n"
              "   Length of section                                   =    30.000000 ft\n"
              "   Section diameter                                    =    18.000000 in\n"
              "   Shear capacity of section                           =       25000. lbs\n"
              "   Number of axial thrust force values                 =            1\n\n"
              "   Axial Thrust Force No. (1)                          =       50000. lbs\n"
              "   Number of Moment-vs.-EI Points on Curve 1           =               2\n\n"
              "   Point         Bending Moment         Bending Stiffness        Computed Curvature \n"
              "    No.              in-lbs                  lb-in2                  radians/inch   \n"
              "   -----      --------------------     --------------------     --------------------\n"
              "      1             0.000000000000             20000000000.           0.000000000000\n"
              "      2                   1000000.             10000000000.         0.00010000000000\n\n\n");
    EXPECT_DOUBLE_EQ(r.SecUserCurvature[2][1], 1e-4);

    test::Fresh_Section_State(2);
    Set_Curve(1, 50.0, {{0.0, 2e5}, {100.0, 1e5}});
    const std::string si = Capture_Channel(g_Files.report, [] { Echo_User_Bending_Curves(); });
    EXPECT_NE(si.find("   Length of section                                   =       0.0000 m\n"), std::string::npos) << si;
    EXPECT_NE(si.find("    No.            kN-meters                 kN-m2                  radians/meter   \n"), std::string::npos);
    EXPECT_NE(si.find("   Axial Thrust Force No. (1)                          =    50.000000 kN\n"), std::string::npos);

    // No curves: the count line with 0 and two empty lines.
    test::Fresh_Section_State(1);
    g_Input.Sections.SectionData[1].b_SecUserEIPairs = true;
    const std::string none = Capture_Channel(g_Files.report, [] { Echo_User_Bending_Curves(); });
    EXPECT_NE(none.find("   Number of axial thrust force values                 =            0\n\n\n"), std::string::npos);
}

// ---------------------------------------------------------------------------
// Whole runs
// ---------------------------------------------------------------------------

// A pile of input bending curves, 90 ft long, D = 24 in, in an elastic
// subgrade Es = 100 pci (k = Es D = 2400 lb/in2), free and fixed head under
// 20000 lb.  Its two curves hold thrusts of -1000 and +1000 kips with EI of
// 0.5 and 1.5 times EI0 = 7.393125e10 lb-in2 up to 2e6 in-lb (the moments
// stay below 0.7e6 in-lb); at the cases' zero thrust the section's own
// curves interpolate to EI0.  Closed form of the long beam on an elastic
// foundation: lambda = (k / 4 EI0)^(1/4) = 0.0094914 /in, y0 = 2 V lambda / k
// = 0.158190 in free, V lambda / k = 0.079095 in fixed.
const char* const kInputCurvePile =
    "TORVIP10\nTITLE\nInput bending curves in an elastic subgrade\n \n \n \n \n"
    "OPTIONS\nUnits USCS\nComputeEIOnly NO\nNumberPileIncrements\n360\nIterationsLimit\n100\n"
    "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n0.00001\nPrintSummaryOnly NO\n10\nPrintNarrowReport NO\n"
    "END OPTIONS\n"
    "SECTIONS\n1\n1\n13\n90.0\n0\n24.0\n2\n"
    "-1000000\n3\n0\n3.6965624e10\n2000000\n3.6965624e10\n10000000\n1.8e10\n"
    "1000000\n3\n1000000\n1.10896871e11\n6000000\n1.10896871e11\n30000000\n5e10\n"
    "SOIL LAYERS\n1\n16 0.0 90.0\n62.4 100.0\n62.4 100.0\n"
    "LOADING\n2\n1 1 20000.0 0.0 0.0 1\n2 2 20000.0 0.0 0.0 1\nEND\n";

// Head deflections of the free-head case 1 and the fixed-head case 2 of a
// report against the long beam on an elastic foundation; second-order
// differences with lambda h = 0.028: within 0.2 %.
void Expect_Winkler_Heads(const std::string& report, const test::Winkler_Head& exact) {
    const std::size_t free_at = report.find("Output Summary for Load Case No. 1:");
    const std::size_t fixed_at = report.find("Output Summary for Load Case No. 2:");
    ASSERT_NE(free_at, std::string::npos);
    ASSERT_NE(fixed_at, std::string::npos);
    EXPECT_NEAR(test::Value_After(report.substr(free_at), "Pile-head deflection             = ") / exact.Free_Deflection(),
                1.0, 2e-3);
    EXPECT_NEAR(test::Value_After(report.substr(fixed_at), "Pile-head deflection             = ") /
                    exact.Fixed_Deflection(),
                1.0, 2e-3);
}

TEST(InputCurvePile, HeadDeflectionMatchesTheBeamOnAnElasticFoundation) {
    const test::RunResult r = test::Run_LGO(std::string(kInputCurvePile));
    ASSERT_EQ(r.status, 0) << r.report << r.messages;
    EXPECT_EQ(test::Problems_Text(r.plot_problems), "");
    const test::Winkler_Head exact(7.393124766e10, 2400.0, 20000.0);
    ASSERT_NEAR(exact.lambda, 0.0094914, 1e-7);
    Expect_Winkler_Heads(r.report, exact);
    const std::size_t free_at = r.report.find("Output Summary for Load Case No. 1:");
    ASSERT_NE(free_at, std::string::npos);
    EXPECT_NEAR(test::Value_After(r.report.substr(free_at), "Maximum bending moment           = ") / exact.Free_Max_Moment(),
                1.0, 2e-3);
    // The echo came first, with the curve that starts above zero moment.
    EXPECT_LT(r.report.find("   Section 1 is a pile with user-defined nonlinear bending properties"),
              r.report.find("Moment-Curvature properties for Section 1 were determined from input nonlinear"));
}

// A curve given as moment-curvature pairs from the origin (0, 0): its first
// point takes the EI of the second, M2 / phi2 = 1.848e6 in-lb / 2.5e-5 rad/in
// = 7.392e10 lb-in2, shown in row 1 of the echo; the moments of a 20000 lb
// load stay below M2, so the pile is the elastic beam of that EI on the
// subgrade k = Es D = 2400 lb/in2: y0 = 2 V lambda / k free, V lambda / k
// fixed, with lambda = (k / 4 EI)^(1/4).
TEST(InputCurvePile, MomentCurvatureCurveFromTheOriginTakesTheStiffnessOfItsSecondPoint) {
    const double M2 = 1.848e6, phi2 = 2.5e-5;
    // One curve at zero thrust: (0, 0), (M2, phi2), (1e7 in-lb, 2e-4 rad/in).
    std::string input = kInputCurvePile;
    const std::size_t from = input.find("SECTIONS\n"), to = input.find("SOIL LAYERS\n");
    input.replace(from, to - from, "SECTIONS\n1\n1\n-13\n90.0\n0\n24.0\n1\n0\n3\n0\n0\n1848000\n2.5e-5\n10000000\n2.0e-4\n");
    const test::RunResult r = test::Run_LGO(input);
    ASSERT_EQ(r.status, 0) << r.report << r.messages;
    EXPECT_EQ(test::Problems_Text(r.plot_problems), "");

    // Rows 1 and 2 of the echo table: moment, computed EI, curvature.
    const std::string heading = "   Point         Bending Moment            Computed EI            Bending Curvature \n";
    const std::size_t table = r.report.find(heading);
    ASSERT_NE(table, std::string::npos) << r.report;
    std::istringstream rows(r.report.substr(table + heading.size()));
    std::string line;
    std::getline(rows, line);  // units
    std::getline(rows, line);  // dashes
    double row[2][4] = {};
    for (auto& v : row) {
        ASSERT_TRUE(std::getline(rows, line));
        std::istringstream(line) >> v[0] >> v[1] >> v[2] >> v[3];
    }
    EXPECT_EQ(row[0][0], 1.0);
    EXPECT_EQ(row[0][1], 0.0);
    EXPECT_NEAR(row[0][2] / (M2 / phi2), 1.0, 1e-9);
    EXPECT_EQ(row[0][3], 0.0);
    EXPECT_NEAR(row[1][2] / (M2 / phi2), 1.0, 1e-9);

    const test::Winkler_Head exact(M2 / phi2, 2400.0, 20000.0);
    ASSERT_LT(exact.Free_Max_Moment(), M2);
    Expect_Winkler_Heads(r.report, exact);
}

// Section 1 of input curves (thrusts -1000 and +1000 kips) above a steel
// pipe: the pipe's curves are computed for the thrust of the load case (0),
// not for the thrusts of the curves above it.
TEST(InputCurvePile, OtherSectionsKeepTheThrustsOfTheLoadCases) {
    std::string input = kInputCurvePile;
    const std::string one_section = "SECTIONS\n1\n1\n13\n90.0\n";
    input.replace(input.find(one_section), one_section.size(), "SECTIONS\n2\n1\n13\n45.0\n");
    input.replace(input.find("SOIL LAYERS"), 0, "2\n4\n45.0\n0\n24\n0.5\n36000\n29000000\n");
    const test::RunResult r = test::Run_LGO(input);
    ASSERT_EQ(r.status, 0) << r.report << r.messages;
    EXPECT_EQ(test::Problems_Text(r.plot_problems), "");
    EXPECT_NE(r.plot.find("    2" + std::string(99, ' ') + "Line 3b : Number of axial thrusts for input M-EI section\n"),
              std::string::npos);
    EXPECT_NE(r.plot.find("    1" + std::string(99, ' ') + "Line 3a : Number of axial thrusts for conventional analysis\n"),
              std::string::npos);
    const std::size_t at = r.plot.find("Section 2, Thrust 1\n");
    ASSERT_NE(at, std::string::npos);
    const std::size_t start = r.plot.rfind('\n', at) + 1;
    EXPECT_EQ(r.plot.substr(start + 15, 15), "  0.0000000E+00");
    EXPECT_EQ(r.plot.find("Section 2, Thrust 2\n"), std::string::npos);
    EXPECT_NE(r.report.find("Number of Axial Thrust Force Values Determined from Pile-head Loadings = 1\n"), std::string::npos);
}

}  // namespace
}  // namespace torvi
