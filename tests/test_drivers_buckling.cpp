// Buckling analysis through the entry point: the free-head buckling load of
// a long elastic pile on a constant subgrade, the printed capacity of the
// hyperbolic fit against the same fit of the closed-form deflections (for
// ladders from zero and from a first thrust above it), trials kept with
// their own thrusts, too few trials for a fit, a ladder up to the largest
// loads, and no trial at all (Runtime Error No. 47).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue.h"
#include "fuzz/non_finite.h"
#include "tests/drivers_fixture.h"
#include "tests/plot_file_parser.h"

namespace torvi {
namespace {

using test::DriverPile;
using test::Free_Head_Deflection;
using test::Plot_Rows;
using test::PlotRow;

std::string Buckling_Block(int trials, double shear, double min_load, double max_load) {
    return "DATA PILE BUCKLING ANALYSIS\n0\n" + std::to_string(trials) + "\n" + std::to_string(shear) +
           "\n0.0\n0.0\n0.0\n" + std::to_string(min_load) + "\n" + std::to_string(max_load) + "\n";
}

// The hyperbolic fit of thrusts P and deflections y: regression of
// Z = (y - y1) / (P - P1) on X = y - y1; the capacity is P1 + 1 / slope.
double Fitted_Capacity(const std::vector<double>& P, const std::vector<double>& y) {
    const std::size_t m = P.size() - 1;
    double mx = 0.0, mz = 0.0;
    std::vector<double> X(m), Z(m);
    for (std::size_t i = 0; i < m; ++i) {
        X[i] = y[i + 1] - y[0];
        Z[i] = X[i] / (P[i + 1] - P[0]);
        mx += X[i] / m;
        mz += Z[i] / m;
    }
    double sxx = 0.0, sxz = 0.0;
    for (std::size_t i = 0; i < m; ++i) {
        sxx += (X[i] - mx) * (X[i] - mx);
        sxz += (X[i] - mx) * (Z[i] - mz);
    }
    return P[0] + sxx / sxz;
}

// The capacity the report prints from the hyperbolic fit ("Pile buckling
// capacity estimated from hyperbolic curve = ").
double Printed_Capacity(const std::string& report) {
    const std::string label = "Pile buckling capacity estimated from hyperbolic curve = ";
    const std::size_t at = report.find(label);
    if (at == std::string::npos) return std::nan("");
    return std::strtod(report.c_str() + at + label.size(), nullptr);
}

TEST(Buckling, FreeHeadLongPileApproachesTheBucklingLoadOfASemiInfiniteBeam) {
    // k = 2400 lb/in^2, EI = 7.3931e10 lb-in^2: sqrt(k EI) = 13,320,473 lb.
    // Ten trials up to 12,000,000 lb (0.9 of it) under 20 kips.  The fit of
    // the closed-form deflections at the ladder's thrusts (the deflection
    // does not grow exactly as 1 / (1 - P / Pcr)): from 0, 13,385,486 lb
    // (the engine prints about 13,394,800); from 2,000,000 lb, whose first
    // thrust P1 the capacity P1 + 1 / a must add, 13,372,285 lb (the engine
    // prints about 13,381,000).
    const double k = 2400.0, Pcr = std::sqrt(k * test::kPipeEI), top = 12000000.0;
    for (const double bottom : {0.0, 2000000.0}) {
        SCOPED_TRACE(bottom);
        DriverPile p;
        p.options = "ComputePileBuckling YES\n";
        p.blocks = Buckling_Block(10, 20000.0, bottom, top);
        const test::RunResult r = test::Run_LGO(test::Driver_Input(p));
        ASSERT_EQ(r.status, 0) << r.report;
        EXPECT_TRUE(r.plot_problems.empty()) << test::Problems_Text(r.plot_problems);

        const std::vector<PlotRow> fit = Plot_Rows(r.plot, "Line 17a");
        ASSERT_EQ(fit.size(), 1u);
        EXPECT_EQ(fit[0].v[0], 10);
        const std::vector<PlotRow> points = Plot_Rows(r.plot, "Line 18: axial");
        ASSERT_EQ(points.size(), 10u);
        std::vector<double> P, y;
        for (int t = 0; t < 10; ++t) {
            P.push_back(bottom + (top - bottom) * t / 9.0);
            y.push_back(Free_Head_Deflection(20000.0, P.back(), k));
            EXPECT_NEAR(points[t].v[0], P.back(), 1.0) << t + 1;
            EXPECT_NEAR(points[t].v[1] / y.back(), 1.0, 0.01) << "head deflection of trial " << t + 1;
        }
        // The engine's deflections differ from the closed form by the
        // finite differences (h = 5.4 in): its capacity lies within 0.3 %
        // of the same fit of the closed form.
        const double printed = Printed_Capacity(r.report);
        EXPECT_NEAR(printed / Fitted_Capacity(P, y), 1.0, 0.003) << printed;
        EXPECT_NEAR(printed / Pcr, 1.0, 0.01) << printed;
        // The capacity reported is limited to the largest thrust of the ladder.
        EXPECT_EQ(fit[0].v[1], top);
        EXPECT_NE(r.report.find("Axial Buckling capacity is limited by the peak axial thrust reached in the \n"),
                  std::string::npos);
    }
}

TEST(Buckling, EachStoredTrialKeepsItsOwnThrust) {
    // Thrusts 0, 6.5e6, 13e6, 19.5e6 and 26e6 lb.  At 13e6 lb (0.976 of the
    // buckling load) the head deflects about 5 in, beyond the limit of 2 in:
    // that trial is not kept.  Above the buckling load the head deflects the
    // other way (-0.18 in at 19.5e6 lb by the closed form): those trials are
    // kept, with their own thrusts, and end the fit at the change of sign.
    // The two trials before it give a fit of no slope (S_xx = 0 over the
    // one point after the first): a = 0, b = 1, and the capacity falls to
    // the peak thrust of those trials, 6.5e6 lb (below the 26e6 lb of the
    // ladder).  The table, the thrust reached and the plot file show the
    // same four stored trials; the report names the two the fit used.
    DriverPile p;
    p.defl_limit = 2.0;
    p.options = "ComputePileBuckling YES\n";
    p.blocks = Buckling_Block(5, 20000.0, 0.0, 26000000.0);
    const test::RunResult r = test::Run_LGO(test::Driver_Input(p));
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_TRUE(r.plot_problems.empty()) << test::Problems_Text(r.plot_problems);
    const std::vector<double> thrusts = {0.0, 6500000.0, 19500000.0, 26000000.0};
    for (const char* row : {"\n       1             0.0000 ", "\n       2           6500000. ",
                            "\n       3          19500000. ", "\n       4          26000000. "})
        EXPECT_NE(r.report.find(row), std::string::npos) << row << "\n" << r.report;
    EXPECT_EQ(r.report.find("13000000. "), std::string::npos);
    EXPECT_EQ(r.report.find("needs at least three solved trials"), std::string::npos);
    EXPECT_NE(r.report.find("Maximum axial thrust from analysis                     =    26000000. lbs\n"),
              std::string::npos)
        << r.report;
    EXPECT_NE(r.report.find("The pile-head deflection changes sign at trial 3, so the hyperbolic fit uses only\n"
                            "the 2 trial(s) before it, up to an axial thrust of 6500000.000 lbs.\n"),
              std::string::npos);
    EXPECT_NE(r.report.find("Axial Buckling capacity is limited by the peak axial thrust of the trials used \n"
                            "in the hyperbolic fit.\n"),
              std::string::npos);
    EXPECT_EQ(r.report.find("limited by the axial structural capacity"), std::string::npos);
    EXPECT_TRUE(Plot_Rows(r.plot, "Line 17b").empty());
    const std::vector<PlotRow> fit = Plot_Rows(r.plot, "Line 17a");
    ASSERT_EQ(fit.size(), 1u);
    EXPECT_EQ(fit[0].v, (std::vector<double>{4, 6500000.0, 0.0, 1.0}));
    const std::vector<PlotRow> points = Plot_Rows(r.plot, "Line 18: axial");
    ASSERT_EQ(points.size(), thrusts.size());
    for (std::size_t j = 0; j < thrusts.size(); ++j) EXPECT_EQ(points[j].v[0], thrusts[j]) << j + 1;
    EXPECT_GT(points[1].v[1], points[0].v[1]);
    EXPECT_GT(points[0].v[1], 0.0);
    EXPECT_LT(points[2].v[1], 0.0);
}

TEST(Buckling, FewerThanThreeTrialsGiveNoFitButKeepTheirPlotRecords) {
    // Two trials, at 0 and 1e6 lb: the report lists both and fits nothing;
    // the plot file carries the same two trials after a "Line 17a" of 2
    // points with no capacity and no fitting parameters (zeros).
    DriverPile p;
    p.options = "ComputePileBuckling YES\n";
    p.blocks = Buckling_Block(2, 20000.0, 0.0, 1000000.0);
    const test::RunResult r = test::Run_LGO(test::Driver_Input(p));
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_TRUE(r.plot_problems.empty()) << test::Problems_Text(r.plot_problems);
    EXPECT_NE(r.report.find("with increasing axial thrust and pile-head deflections of one sign; 2 such"),
              std::string::npos)
        << r.report;
    EXPECT_EQ(r.report.find("Hyperbolic Fit of Pile Buckling Behavior"), std::string::npos);
    EXPECT_EQ(r.report.find("Not-a-Number"), std::string::npos);
    EXPECT_NE(r.report.find("Maximum axial thrust from analysis                     =     1000000. lbs\n"),
              std::string::npos);
    EXPECT_TRUE(Plot_Rows(r.plot, "Line 17b").empty());
    const std::vector<PlotRow> fit = Plot_Rows(r.plot, "Line 17a");
    ASSERT_EQ(fit.size(), 1u);
    EXPECT_EQ(fit[0].v, (std::vector<double>{2, 0.0, 0.0, 0.0}));
    const std::vector<PlotRow> points = Plot_Rows(r.plot, "Line 18: axial");
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].v[0], 0.0);
    EXPECT_EQ(points[1].v[0], 1000000.0);
    // Their head deflections are those of the closed form (k = 2400 lb/in^2).
    for (int t = 0; t < 2; ++t)
        EXPECT_NEAR(points[t].v[1] / Free_Head_Deflection(20000.0, points[t].v[0], 2400.0), 1.0, 0.01) << t + 1;
}

TEST(Buckling, LoadsNearTheLargestDoubleGiveFiniteThrusts) {
    // Five loads between limits near the largest double (1.797e308): the
    // thrusts min + k (max - min) / 4 are numbers, though max - min or
    // k (max - min) is not; each has a bending-stiffness table ("Line 4e",
    // in kips).  The first trial without finite deflections ends the ladder
    // with a warning block (warning 893); its thrust is given as ES12.4 (a
    // three-digit exponent drops the E), not by all its 308 digits.
    //  - 0 to 1e308 lb: k 2.5e307 lb; trial 2 (2.5e307 lb) ends the ladder
    //    after trial 1 (no thrust) was kept; that trial is reported, and
    //    the run ends with the warning.
    //  - -1e308 to 1e308 lb: (k - 2) 5e307 lb; trial 1 (-1e308 lb) ends it
    //    with no trial kept (Runtime Error No. 47).
    struct Case {
        const char* min_load;
        const char* max_load;
        std::vector<std::string> tables;  // thrusts of the Line 4e records
        const char* failed_trial;         // "trial {} (axial thrust {} lbs)"
        int status;
        std::size_t kept;
    } cases[] = {
        {"0.0", "1e308", {" 0.0000000E+00", " 2.5000000+304", " 5.0000000+304", " 7.5000000+304", " 1.0000000+305"},
         "trial 2 (axial thrust 2.5000+307 lbs)", -893, 1},
        {"-1e308", "1e308", {"-1.0000000+305", "-5.0000000+304", " 0.0000000E+00", " 5.0000000+304", " 1.0000000+305"},
         "trial 1 (axial thrust -1.0000+308 lbs)", 247, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.min_load);
        DriverPile p;
        p.defl_limit = 2.0;
        p.options = "ComputePileBuckling YES\n";
        p.blocks = std::string("DATA PILE BUCKLING ANALYSIS\n0\n5\n20000.0\n0.0\n0.0\n0.0\n") + c.min_load + "\n" +
                   c.max_load + "\n";
        const test::RunResult r = test::Run_LGO(test::Driver_Input(p));
        EXPECT_EQ(r.status, c.status) << r.report;
        ASSERT_EQ(Plot_Rows(r.plot, "Line 4e").size(), c.tables.size());
        for (const std::string& thrust : c.tables)
            EXPECT_NE(r.plot.find("  150           " + thrust), std::string::npos) << thrust;
        EXPECT_NE(r.report.find(std::string("**** Warning ****\n\nProblem:  The pile deflections of buckling ") +
                                c.failed_trial + " are not\n"),
                  std::string::npos)
            << r.report;
        EXPECT_EQ(fuzz::Find_Non_Finite_Number(r.report, ""), "");
        EXPECT_EQ(fuzz::Find_Non_Finite_Number(r.plot, ""), "");
        EXPECT_TRUE(r.plot_problems.empty()) << test::Problems_Text(r.plot_problems);
        EXPECT_EQ(Plot_Rows(r.plot, "Line 18: axial").size(), c.kept);
        if (c.kept > 0) {
            EXPECT_NE(r.report.find("\n       1             0.0000 "), std::string::npos) << r.report;
            EXPECT_EQ(r.report.find("Torvi ended prematurely"), std::string::npos) << r.report;
        }
    }
}

TEST(Buckling, NoTrialWithASolutionIsRuntimeError47) {
    // Soft clay, a deflection limit of 0.5 in and 200 kips at the head: the
    // first trial fails and ends the ladder with nothing stored.
    DriverPile p;
    p.soil = "1\n1 0.0 100.0\n50.0 500.0 0.02\n50.0 500.0 0.02\n";
    p.defl_limit = 0.5;
    p.options = "ComputePileBuckling YES\n";
    p.cases = {"1 1000.0 0.0 0.0 1"};
    p.blocks = Buckling_Block(3, 200000.0, 0.0, 100000.0);
    const test::RunResult r = test::Run_LGO(test::Driver_Input(p));
    EXPECT_EQ(r.status, 247) << r.report;
    // The whole block as the catalogue holds it, and every line of it but the
    // third line of the problem as the report must print it.
    const std::vector<std::string_view>* lines = Catalogue_Find("RUN047");
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->size(), 10u);
    std::string block;
    for (std::string_view line : *lines) block += std::string(line) + "\n";
    EXPECT_NE(r.report.find(block), std::string::npos) << r.report;
    const std::vector<std::string_view> expected = {
        "", "", "**** Runtime Error No. 47 ****", "",
        "Problem: No computations for pile buckling were successful.",
        "         This may be due to either no pile-head loading being specified or ",
        (*lines)[6],
        "         a solution.",
        "Solution: Please revise the input data for control of pile buckling analyses.", ""};
    EXPECT_EQ(*lines, expected);
    EXPECT_TRUE((*lines)[6].starts_with("         by ")) << (*lines)[6];
    EXPECT_TRUE((*lines)[6].ends_with(" of pile-head loading that is too high to obtain ")) << (*lines)[6];
    ASSERT_EQ(Plot_Rows(r.plot, "Line 18: Number").size(), 1u);
    EXPECT_EQ(Plot_Rows(r.plot, "Line 18: Number")[0].v, (std::vector<double>{0, 0, 0}));
    EXPECT_TRUE(r.plot_problems.empty()) << test::Problems_Text(r.plot_problems);
}

}  // namespace
}  // namespace torvi
