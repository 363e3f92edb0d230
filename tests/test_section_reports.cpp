// Section reports of a bending-properties-only run (tests/data/
// section_reports.lp10: a confined drilled shaft with its equivalent
// elastoplastic curves, a steel pipe, a square prestressed pile, a steel H
// pile and a pile with input bending curves), and of an H pile bent about
// its weak axis, checked line by line against the values worked by hand in
// the comments; the key numbers of the confined shaft against the
// independent strip integration of tests/data/shaft_strip_integration.py;
// and the table layouts of summary-only, narrow and SI reports.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/fortran_format.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "core/warnings.h"
#include "input/input_model.h"
#include "section/mc_report.h"
#include "section/mphi_state.h"
#include "section/section_setup.h"
#include "section/section_state.h"
#include "tests/harness.h"
#include "tests/plot_file_parser.h"
#include "tests/results_fixture.h"
#include "tests/section_analysis_fixture.h"
#include "tests/section_report_fixture.h"

namespace torvi {
namespace {

using test::Capture_Channel;
using test::SectionAnalysisTest;

const std::string kData = std::string(TORVI_SOURCE_DIR) + "/tests/data/";

// A labelled line: the label, "= " in columns 56-57 and the value text.
std::string L(const std::string& label, const std::string& value) { return Pad_Right(label, 55) + "= " + value + "\n"; }

const test::RunResult& Reports_Run() {
    static const test::RunResult r = test::Run_LGO(test::Read_File(kData + "section_reports.lp10"));
    return r;
}

// The section report of pile section s: from its "Pile Section No." line
// after the heading of the section computations (the input echo has lines
// of the same name) to the next.
std::string Section_Report(int s) {
    const std::string& report = Reports_Run().report;
    const std::size_t computations = report.find("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
    if (computations == std::string::npos) return "";
    const std::size_t at = report.find("Pile Section No. " + std::to_string(s) + ":", computations);
    if (at == std::string::npos) return "";
    const std::size_t end = report.find("Pile Section No. " + std::to_string(s + 1) + ":", at);
    return report.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

TEST(SectionReports, BendingOnlyRunEndsNormallyWithAPlotFileTheParserAccepts) {
    const test::RunResult& r = Reports_Run();
    ASSERT_EQ(r.status, 0) << r.report << r.messages;
    EXPECT_EQ(test::Problems_Text(r.plot_problems), "");
    for (int s = 1; s <= 5; ++s) EXPECT_FALSE(Section_Report(s).empty()) << s;
}

// Drilled shaft 36 in, cover 3 in, 12 bars of 1 in2 (1.128 in) in a circle,
// fy 60 ksi, f'c 4 ksi, #4 spiral at 3 in.  By hand: Ag = pi 18^2 =
// 1017.876 in2, ratio 100 x 12 / Ag = 1.18 %; bars at radius (36 - 1.128)/2
// - 3 = 14.436 in, 30 degrees apart: clear spacing 2 x 14.436 sin 15 - 1.128
// = 6.344623 in, / 0.75 = 8.46; Mander for the spiral: ds = 30.5, s' = 2.5,
// rho_cc = 12 / (pi 30.5^2 / 4) = 0.016424, ke = (1 - s'/2ds) / (1 - rho_cc)
// = 0.975031 (circular hoops: the factor squared, 0.935070).  Concrete: Ec
// = 57000 sqrt(4000) = 3604997 psi, fr = -7.5 sqrt(4000) = -474.341649 psi,
// eps0 = 1.7 fc/Ec = 0.001886, eps_cr = -(1 - sqrt(1 + fr/fc)) eps0 =
// -0.0001154.
TEST(SectionReports, ConfinedShaftPropertiesConcreteBlockAndTableHeadings) {
    const std::string s = Section_Report(1);
    const std::string block =
        "\nDimensions and Properties of Drilled Shaft (Bored Pile):\n" + std::string(56, '-') + "\n\n" +
        L("Length of Section", "   20.000000 ft") + L("Shaft Diameter ", "   36.000000 in") +
        L("Concrete Cover Thickness (to edge of long. rebar)", "    3.000000 in") +
        L("Number of Reinforcing Bars", "          12 bars   ") +
        L("Yield Stress of Reinforcing Bars", "      60000. psi") +
        L("Modulus of Elasticity of Reinforcing Bars", "   29000000. psi") +
        L("Gross Area of Shaft", "       1018. sq. in.") + L("Total Area of Reinforcing Steel", "   12.000000 sq. in.") +
        L("Area Ratio of Steel Reinforcement ", "        1.18 percent") +
        L("Edge-to-Edge Bar Spacing", "    6.344623 in") + L("Maximum Concrete Aggregate Size", "    0.750000 in") +
        L("Ratio of Bar Spacing to Aggregate Size", "        8.46") +
        L("Offset of Center of Rebar Cage from Center of Pile", "      0.0000 in") +
        "Confined Section\nType: Spiral\n" + L("Number of Transverse Bars (per spacing)", "           1") +
        L("Spacing of Transverse Bars", "    3.000000 in") + L("Yield Stress of Transverse Bars", "      60000. psi") +
        L("Total Area of Confinement Steel", "    0.200000 sq. in.") +
        "Compute Equivalent Elastoplastic (CALTRANS) Moment Curvature\n" + L("rho_s", "    0.008743") +
        L("ke", "    0.975031");
    EXPECT_NE(s.find(block), std::string::npos) << s.substr(0, 3000);

    const std::string concrete = "\nConcrete Properties:\n--------------------\n\n" +
                                 L("Compressive Strength of Concrete", "       4000. psi") +
                                 L("Modulus of Elasticity of Concrete", "    3604997. psi") +
                                 L("Modulus of Rupture of Concrete", " -474.341649 psi") +
                                 L("Compression Strain at Peak Stress", "    0.001886") +
                                 L("Tensile Strain at Fracture of Concrete", "  -0.0001154") +
                                 L("Maximum Coarse Aggregate Size", "    0.750000 in");
    EXPECT_NE(s.find(concrete), std::string::npos);

    // The order of the pages: properties, capacities, bars, concrete,
    // thrusts, legend, tables, summary.
    std::size_t at = 0;
    for (const char* piece : {"Dimensions and Properties of Drilled Shaft", "Axial Structural Capacities:",
                              "Reinforcing Bar Dimensions and Positions Used in Computations:",
                              "NOTE: The positions of the above rebars were computed by Torvi\n",
                              "Minimum spacing between any two bars not equal to zero =  6.345 inches\nbetween bars ",
                              "Ratio of bar spacing to maximum aggregate size = 8.46\n", "Concrete Properties:",
                              "Number of Axial Thrust Force Values Determined from Input Data = 2\n",
                              "Definitions of Run Messages and Notes:", "Axial Thrust Force =      0.000 kips    \n",
                              "Equivalent Elastoplastic (CALTRANS) Moment Curvature \n",
                              "Axial Thrust Force =   1500.000 kips    \n",
                              "Summary of Results for Nominal (Unfactored) Moment Capacity for Section 1\n"}) {
        const std::size_t next = s.find(piece, at);
        ASSERT_NE(next, std::string::npos) << piece;
        at = next;
    }

    const std::string thrusts = "   Number     Axial Thrust Force\n" + std::string(19, ' ') +
                                "kips\n   ------     ------------------\n      1                0.000\n"
                                "      2             1500.000\n";
    EXPECT_NE(s.find(thrusts), std::string::npos);
    const std::string legend =
        "\n\nDefinitions of Run Messages and Notes:\n" + std::string(38, '-') +
        "\n\n  C = concrete in section has cracked in tension.\n"
        "  Y = stress in reinforcing steel has reached yield stress.\n"
        "  T = ACI 318 criteria for tension-controlled section met, tensile strain in \n"
        "      reinforcement exceeds 0.005 while simultaneously compressive strain in \n"
        "      concrete more than 0.003. See ACI 318, Section 10.3.4.\n"
        "  Z = depth of tensile zone in concrete section is less than 10 percent of \n"
        "      section depth.\n\n"
        "Bending Stiffness (EI) = Computed Bending Moment / Curvature.\n"
        "Position of neutral axis is measured from edge of compression side of pile.\n"
        "Compressive stresses and strains are positive in sign.\n"
        "Tensile stresses and strains are negative in sign.\n";
    EXPECT_NE(s.find(legend), std::string::npos);

    // Confined shafts: confined-core and cover stresses before the bars; each
    // heading centred in 13 columns plus one blank, the run messages last.
    std::string underline;
    for (int k = 0; k < 9; ++k) underline += std::string(13, '-') + " ";
    const std::string heading =
        "\n\nAxial Thrust Force =      0.000 kips    \n\n"
        "    Bending       Bending       Bending      Depth to      Max Comp      Max Tens      Max Conf      Max Conc "
        "     Max Steel  Run\n"
        "   Curvature      Moment       Stiffness      N Axis        Strain        Strain        Stress        Stress "
        "       Stress    Msg\n"
        "    rad/in.       in-kip        kip-in2         in           in/in         in/in          ksi           ksi  "
        "         ksi        \n" +
        underline + "---\n";
    EXPECT_NE(s.find(heading), std::string::npos) << s.substr(s.find("Axial Thrust Force ="), 900);

    const std::string ep_heading = "\nEquivalent Elastoplastic (CALTRANS) Moment Curvature \n\n"
                                   "    Bending       Bending       Bending   \n"
                                   "   Curvature      Moment       Stiffness  \n"
                                   "    rad/in.       in-kip        kip-in2   \n" +
                                   std::string(13, '-') + " " + std::string(13, '-') + " " + std::string(13, '-') + " \n";
    EXPECT_NE(s.find(ep_heading), std::string::npos);
}

// The summary of the confined shaft: the capacities against the strip
// integration (9791.27 and 19752.81 in-kips at 0.003), the note lines, and
// the factored table: r, Mn, r T and r Mn for r = 0.65, 0.70, 0.75.
TEST(SectionReports, ConfinedShaftSummaryHoldsTheCapacitiesAndTheFactoredTable) {
    const std::string s = Section_Report(1);
    const std::string head = std::string(80, '-') +
                             "\n   Summary of Results for Nominal (Unfactored) Moment Capacity for Section 1\n" +
                             std::string(80, '-') +
                             "\n\nMoment values interpolated at maximum compressive strain = 0.003\n"
                             "or maximum developed moment if pile fails at smaller strains.\n\n"
                             " Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp.\n"
                             "  No.              kips                 in-kip               Strain\n"
                             " ----         ----------------     ------------------     ------------\n";
    const std::size_t at = s.find(head);
    ASSERT_NE(at, std::string::npos) << s.substr(s.find("Summary of Results"), 800);
    const std::vector<std::string> rows = test::Lines(s.substr(at + head.size(), 200));
    ASSERT_GE(rows.size(), 2u);
    // I4, F22.3 thrust, F22.3 capacity, F21.8 strain.
    const double expected[2][2] = {{0.0, 9791.27}, {1500.0, 19752.81}};
    double mn[2];
    for (int j = 0; j < 2; ++j) {
        ASSERT_EQ(rows[j].size(), 4u + 22 + 22 + 21) << rows[j];
        EXPECT_EQ(std::atoi(rows[j].substr(0, 4).c_str()), j + 1);
        EXPECT_DOUBLE_EQ(std::atof(rows[j].substr(4, 22).c_str()), expected[j][0]);
        mn[j] = std::atof(rows[j].substr(26, 22).c_str());
        EXPECT_NEAR(mn[j], expected[j][1], 0.005 * expected[j][1]);
        EXPECT_EQ(rows[j].substr(48), "           0.00300000");
    }
    const std::string notes =
        "\nNote that the values of moment capacity in the table above are not \n"
        "factored by a strength reduction factor (phi-factor).\n\n"
        "In ACI 318, the value of the strength reduction factor depends on whether \n"
        "the transverse reinforcing steel bars are tied hoops (0.65) or spirals (0.70).\n\n"
        "The above values should be multiplied by the appropriate strength reduction \n"
        "factor to compute ultimate moment capacity according to ACI 318, Section \n"
        "9.3.2.2 or the value required by the design standard being followed.\n\n"
        "The following table presents factored moment capacities and corresponding \n"
        "bending stiffnesses computed for common resistance factor values used for \n"
        "reinforced concrete sections.\n\n"
        "Axial     Resist.       Nominal     Ult. (Fac)    Ult. (Fac)   Bend. Stiff.\n"
        "Load      Factor      Moment Cap    Ax. Thrust    Moment Cap    at Ult Mom \n"
        " No.    for Moment      in-kips        kips         in-kips      kip-in^2  \n"
        "-----  ------------  ------------  ------------  ------------  ------------\n";
    const std::size_t table = s.find(notes);
    ASSERT_NE(table, std::string::npos);
    const std::vector<std::string> factored = test::Lines(s.substr(table + notes.size(), 600));
    // Rows j, r: "   j" tab 11 F5.2, 6 blanks, four fields of 12 columns
    // with 2 blanks between; a line of one blank between the blocks.
    const double factors[3] = {0.65, 0.70, 0.75};
    for (int f = 0; f < 3; ++f) {
        for (int j = 0; j < 2; ++j) {
            const std::string& row = factored[f * 3 + j];
            SCOPED_TRACE(row);
            ASSERT_EQ(row.size(), 21u + 4 * 12 + 3 * 2);
            EXPECT_EQ(row.substr(0, 10), "   " + std::to_string(j + 1) + "      ");
            EXPECT_EQ(row.substr(10, 11), Format_Fixed(factors[f], 5, 2) + "      ");
            EXPECT_NEAR(std::atof(row.substr(21, 12).c_str()), mn[j], 1.0);
            EXPECT_NEAR(std::atof(row.substr(35, 12).c_str()), factors[f] * expected[j][0], 1e-6);
            EXPECT_NEAR(std::atof(row.substr(49, 12).c_str()), factors[f] * mn[j], 1.0);
            EXPECT_GT(std::atof(row.substr(63, 12).c_str()), 0.0);
        }
        if (f < 2) {
            EXPECT_EQ(factored[f * 3 + 2], " ");
        }
    }
}

// Steel pipe 24 x 0.5 in, Fy 36 ksi, E 29000 ksi: A = pi/4 (24^2 - 23^2) =
// 36.913714 in2, I = pi/64 (24^4 - 23^4) = 2549.353 in4, E I = 73931247
// kip-in2, Z = (24^3 - 23^3)/6 = 276.166667 in3, Fy Z = 9942.0 in-kips.
// Capacity A Fy = 1328.894 kips: of the thrusts 0 and 1500 kips only 0 is
// kept.
TEST(SectionReports, SteelPipeBlockLegendAndSummary) {
    const std::string s = Section_Report(2);
    const std::string block =
        "\nDimensions and Properties of Steel Pipe Pile:\n" + std::string(45, '-') + "\n\n" +
        L("Length of Section", "   20.000000 ft") + L("Outer Diameter of Pipe", "   24.000000 in") +
        L("Pipe Wall Thickness", "    0.500000 in") + L("Yield Stress of Pipe", "   36.000000 ksi") +
        L("Elastic Modulus", "      29000. ksi") + L("Cross-sectional Area", "   36.913714 sq. in.") +
        L("Moment of Inertia", "       2549. in^4") + L("Elastic Bending Stiffness", "   73931247. kip-in^2") +
        L("Plastic Modulus, Z", "  276.166667in^3") + L("Plastic Moment Capacity = Fy Z", "       9942.in-kip") +
        "\nAxial Structural Capacities:\n";
    EXPECT_NE(s.find(block), std::string::npos) << s.substr(0, 2000);
    EXPECT_NE(s.find("\n\nThe following computations were performed only for the axial thrust values in the valid range.\n"),
              std::string::npos);
    EXPECT_NE(s.find("\nDefinition of Run Messages:\n\n   Y = part of pipe section has yielded.\n"), std::string::npos);
    EXPECT_EQ(s.find("Definitions of Run Messages and Notes:"), std::string::npos);
    EXPECT_EQ(s.find("Concrete Properties:"), std::string::npos);
    const std::string heading = "    Bending       Bending       Bending      Depth to      Max Total  Run\n"
                                "   Curvature      Moment       Stiffness      N Axis        Stress    Msg\n"
                                "    rad/in.       in-kip        kip-in2         in            ksi        \n";
    EXPECT_NE(s.find(heading), std::string::npos);
    const std::string summary = "\n                                            Nominal    \n"
                                "Load               Axial                    Moment     \n"
                                " No.              Thrust                   Capacity    \n"
                                "                   kips                     in-kips    \n"
                                "----         ----------------          ----------------\n"
                                "  1" + std::string(16, ' ') + "0.00000000";
    const std::size_t at = s.find(summary);
    ASSERT_NE(at, std::string::npos) << s.substr(s.find("Summary of Results"), 800);
    // Mn between 0.95 and 1.0 Fy Z.
    const double mn = std::atof(s.substr(at + summary.size() + 10, 16).c_str());
    EXPECT_GT(mn, 0.95 * 9942.0);
    EXPECT_LE(mn, 9942.0);
    EXPECT_NE(s.find("\nNote that the values in the above table are not factored by a strength\n"
                     "reduction factor for LRFD.\n\n"
                     "The value of the strength reduction factor depends on the provisions of the \n"
                     "LRFD code being followed.\n\n"
                     "The above values should be multiplied by the appropriate strength reduction \n"
                     "factor to compute ultimate moment capacity according to the LRFD structural \n"
                     "design standard being followed.\n\n\n\n\n"),
              std::string::npos);
}

// H pile bf 14.70, d 13.83, tf = tw = 0.615 in, Fy 50 ksi, E 29000 ksi:
// A = 2 bf tf + (d - 2tf) tw = 25.83 in2 about either axis.
//   Strong axis (section 4 of the data file): I = bf d^3/12 - (bf - tw)
//   (d - 2tf)^3/12 = 892.488557 in4, E I = 25882168 kip-in2, Z = bf tf
//   (d - tf) + tw (d - 2tf)^2/4 = 143.879558 in3, Fy Z = 7194.0 in-kips.
//   Weak axis (section type 16, alone in a run of its own): I = 2 tf
//   bf^3/12 + (d - 2tf) tw^3/12 = 325.837846 in4, E I = 9449298 kip-in2,
//   Z = tf bf^2/2 + (d - 2tf) tw^2/4 = 66.447 + 1.192 = 67.639084 in3 (the
//   flanges carry nearly all of it), Fy Z = 3382.0 in-kips.
TEST(SectionReports, HPileBlocksAboutBothAxes) {
    const test::RunResult weak = test::Run_LGO(
        "TORVIP10\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\n"
        "SECTIONS\n1\n1\n16\n20\n0\n14.70\n13.83\n0.615\n0.615\n50000\n29000000\n"
        "AXIAL THRUST LOADS\n1\n1 0.0\nEND\n");
    ASSERT_EQ(weak.status, 0) << weak.report;
    struct Case {
        const char* axis;
        std::string report;
        const char *inertia, *stiffness, *z, *fy_z;
    };
    const Case cases[] = {
        {"Strong", Section_Report(4), "  892.488557 in^4", "   25882168. kip-in^2", "  143.879558in^3", "       7194.in-kip"},
        {"Weak", weak.report, "  325.837846 in^4", "    9449298. kip-in^2", "   67.639084in^3", "       3382.in-kip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis);
        const std::string title = std::string("Dimensions and Properties of Steel H ") + c.axis + " Axis:";
        const std::string block =
            "\n" + title + "\n" + std::string(45, '-') + "\n\n" + L("Length of Section", "   20.000000 ft") +
            L("Flange Width       ", "   14.700000 in") + L("Section Depth      ", "   13.830000 in") +
            L("Flange Thickness   ", "    0.615000 in") + L("Web Thickness      ", "    0.615000 in") +
            L("Yield Stress of Pipe", "   50.000000 ksi") + L("Elastic Modulus", "      29000. ksi") +
            L("Cross-sectional Area", "   25.830000 sq. in.") + L("Moment of Inertia", c.inertia) +
            L("Elastic Bending Stiffness", c.stiffness) + L("Plastic Modulus, Z", c.z) +
            L("Plastic Moment Capacity = Fy Z", c.fy_z);
        const std::size_t at = c.report.find(title);
        EXPECT_NE(c.report.find(block), std::string::npos)
            << c.report.substr(at == std::string::npos ? 0 : at, 1500);
        EXPECT_NE(c.report.find("Max Total"), std::string::npos);
    }
}

// Square prestressed pile 14 in, no chamfer: the square block with the
// length in a field of 10, the dimensions in F10.3, then the strand report;
// its table takes the columns of a concrete section and its concrete block
// the prestressed modulus of rupture 4 sqrt(6000) = 309.838668 psi.
TEST(SectionReports, PrestressedPileBlockAndConcreteColumns) {
    const std::string s = Section_Report(3);
    const std::string block = "\nDimensions of Square Prestressed Pile Section:\n" + std::string(46, '-') + "\n\n" +
                              L("Length of Section", "   20.0000 ft") + L("Pile Width    ", "    14.000 in") +
                              L("Corner Chamfer", "     0.000 in") + "\n\nPrestressing Strand Details:\n";
    EXPECT_NE(s.find(block), std::string::npos) << s.substr(0, 1500);
    EXPECT_NE(s.find(L("Modulus of Rupture of Prestressed Concrete", " -309.838668 psi")), std::string::npos);
    EXPECT_NE(s.find("    Bending       Bending       Bending      Depth to      Max Comp      Max Tens      Max Conc      "
                     "Max Steel  Run\n"),
              std::string::npos);
}

// Input bending curves given as moment and curvature: (0, 1e-4), (5e6,
// 5e-4), (8e6, 2e-3).  EI = M / curvature: 0 at the first point, which
// then takes the second point's 1e10 lb-in2; 4e9 at the third.
TEST(SectionReports, InputBendingCurvesEchoAndNote) {
    const std::string& report = Reports_Run().report;
    const std::string echo =
        "   Section 5 is a pile with user-defined nonlinear bending properties\n" +
        L("   Length of section", "   20.000000 ft") + L("   Section diameter", "   24.000000 in") +
        L("   Shear capacity of section", "      0.0000 lbs") +
        L("   Number of axial thrust force values", "           1") + "\n" +
        L("   Axial Thrust Force No. (1)", "      0.0000 lbs") +
        L("   Number of Moment-vs.-Curvature Points on Curve 1", "              3") +
        "\n   Point         Bending Moment            Computed EI            Bending Curvature \n"
        "    No.              in-lbs                   lb-in2                 radians/inch   \n"
        "   -----      --------------------     --------------------     --------------------\n"
        "      1             0.000000000000             10000000000.         0.00010000000000\n"
        "      2                   5000000.             10000000000.         0.00050000000000\n"
        "      3                   8000000.              4000000000.         0.00200000000000\n\n\n";
    EXPECT_NE(report.find(echo), std::string::npos) << report.substr(0, 2500);
    const std::string s = Section_Report(5);
    EXPECT_NE(s.find("Pile Section No. 5:\n-------------------\n"
                     "Moment-Curvature properties for Section 5 were determined from input nonlinear \n"
                     "M-EI properties. Bending stiffness values for computations will be determined by \n"
                     "interpolation along and in between curves using curvature and axial thrust values. \n\n"),
              std::string::npos)
        << s;
    // The nominal capacity of the plot record is the largest moment in
    // kip-in, 8000.
    const std::string& plot = Reports_Run().plot;
    EXPECT_NE(plot.find("  147            0.0000000E+00  8.0000000E+03" + std::string(59, ' ') +
                        "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), "
                        "Section 5\n"),
              std::string::npos);
}

// ---------------------------------------------------------------------------
// Key numbers of the confined shaft, layouts of other reports
// ---------------------------------------------------------------------------

// The confined shaft of the data file, filled directly: a #4 spiral
// (confine_type 1) or hoops (2) at 3 in.
void Fill_Confined_Shaft(SectionRecord& r, int32_t confine_type = 1) {
    test::Fill_Circle_Shaft(r);
    r.b_SecConfined = true;
    r.i_SecConfineType = confine_type;
    r.i_SecNumTransBars = 1;
    r.SecTransBarFy = 60000.0;
    r.SecTransBarDiameter = 0.5;
    r.SecTransBarArea = 0.2;
    r.SecTransBarSpacing = 3.0;
}

using Output = test::SectionOutput;
using test::Analyse_Bending_Only;

// Key numbers of the confined shaft against the strip integration of
// tests/data/shaft_strip_integration.py (Mander core, ordinary cover,
// elastic-plastic bars): Mn = 9791.27 in-kips at P = 0 and 19752.81 at 1500
// kips; EI of the first point (phi = 6.25e-7) 3.72253e8 kip-in2; cracking
// moment 2389.92 in-kips.  The cracking moment by fr Ig / yt with the bars
// transformed at n = Es / E0 (E0 = 2 f'c / eps0 = 4241.2 ksi, the initial
// slope of the concrete curves): Ig = pi 36^4/64 + (6.838 - 1) x 12 x
// 14.436^2 / 2 = 89747 in4, fr Ig / yt = 0.474342 x 89747 / 18 = 2365.0
// in-kips; the curvature of the concrete laws puts the section's own value
// about 1 % above it.
TEST_F(SectionAnalysisTest, ConfinedShaftKeyNumbersMatchTheStripIntegration) {
    Fill_Confined_Shaft(g_Input.Sections.SectionData[1]);
    const Output out = Analyse_Bending_Only({0.0, 1500.0});
    ASSERT_EQ(g_Run.i_ErrorStatus, 0) << out.report;
    const MPhiState& t = g_MPhi;
    EXPECT_NEAR(t.MPhiNomCapacity[1], 9791.27, 0.005 * 9791.27);
    EXPECT_NEAR(t.MPhiNomCapacity[2], 19752.81, 0.005 * 19752.81);
    EXPECT_NEAR(t.MPhiCurvature[1][1], 6.25e-7, 1e-15);
    EXPECT_NEAR(t.MPhiEI[1][1], 3.72253e8, 0.005 * 3.72253e8);

    // Cracking: between the last point without the C code and the first one
    // with it; the uncracked branch is straight, so its moment at the
    // cracking strain of the extreme fibre is the last uncracked moment
    // scaled by the strains.
    int32_t k = 1;
    while (k < t.i_MPhiNumPoints[1] && t.MPhiRunMsg[1][k + 1][0] != 'C') ++k;
    ASSERT_LT(k, t.i_MPhiNumPoints[1]);
    const double eps_cr = -(1.0 - std::sqrt(1.0 - 0.4743416490252569 / 4.0)) * 1.7 * 4.0 / (57.0 * std::sqrt(4000.0));
    EXPECT_LT(t.MPhiStrainBottom[1][k + 1] * (t.MPhiCurvature[1][k] / t.MPhiCurvature[1][k + 1]), eps_cr * 0.9);
    const double m_cr = t.MPhiMoment[1][k] * eps_cr / t.MPhiStrainBottom[1][k];
    EXPECT_NEAR(m_cr, 2389.92, 0.005 * 2389.92);
    EXPECT_NEAR(m_cr, 2365.0, 0.03 * 2365.0);

    // Spiral and circular hoops by Mander's factors (see the data-file test).
    EXPECT_NE(out.report.find(L("ke", "    0.975031")), std::string::npos);
    test::Fresh_Section_State(1);
    Fill_Confined_Shaft(g_Input.Sections.SectionData[1], 2);
    const Output hoops = Analyse_Bending_Only({0.0});
    EXPECT_NE(hoops.report.find("Type: Hoop\n"), std::string::npos);
    EXPECT_NE(hoops.report.find(L("ke", "    0.935070")), std::string::npos);
}

// The tension-controlled code T belongs to the concrete sections of internal
// types 1 to 8: the confined shaft (type 13) strains its bars beyond 0.005
// in tension with the compression face beyond 0.003, as the unconfined
// shaft does at its T points, yet no point of its curve carries a T.
TEST_F(SectionAnalysisTest, ConfinedShaftCarriesNoTensionControlledCode) {
    Fill_Confined_Shaft(g_Input.Sections.SectionData[1]);
    const Output out = Analyse_Bending_Only({0.0});
    ASSERT_EQ(g_Run.i_ErrorStatus, 0) << out.report;
    const MPhiState& t = g_MPhi;
    int32_t strained = 0, coded = 0;
    for (int32_t k = 1; k <= t.i_MPhiNumPoints[1]; ++k) {
        if (t.MPhiBarTensStrain[1][k] < -0.005 && t.MPhiStrainTop[1][k] >= 0.003) ++strained;
        if (t.MPhiRunMsg[1][k][2] != ' ') ++coded;
    }
    EXPECT_GT(strained, 0);
    EXPECT_EQ(coded, 0);
    EXPECT_EQ(out.report.find("CYT"), std::string::npos);
}

// A summary-only report keeps the concrete block, the thrust table and the
// summary, and drops the legend, the table headings, the rows and the
// elastoplastic tables; a narrow report shows five columns of 16 + 3.
TEST_F(SectionAnalysisTest, SummaryOnlyAndNarrowReports) {
    Fill_Confined_Shaft(g_Input.Sections.SectionData[1]);
    g_Input.Sections.SectionData[1].b_SecElastoPlastic = true;
    g_Input.Options.b_SummaryOnly = true;
    const Output summary = Analyse_Bending_Only({0.0});
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    for (const char* kept : {"Concrete Properties:", "   Number     Axial Thrust Force\n", "Summary of Results",
                             "Axial     Resist.       Nominal"})
        EXPECT_NE(summary.report.find(kept), std::string::npos) << kept;
    for (const char* dropped : {"Definitions of Run Messages", "Axial Thrust Force =", "  Bending ", "\nEquivalent Elastoplastic"})
        EXPECT_EQ(summary.report.find(dropped), std::string::npos) << dropped;
    // The elastoplastic curve is still the stored curve.
    EXPECT_EQ(g_MC.i_NumMEIPoints[1][1], 4);

    test::Fresh_Section_State(1);
    Fill_Confined_Shaft(g_Input.Sections.SectionData[1]);
    g_Input.Options.b_NarrowReport = true;
    const Output narrow = Analyse_Bending_Only({0.0});
    // Each heading text centred in 16 columns (3 blanks before, 3 after)
    // and 3 blanks; the run messages "Run", "Msg", 3 blanks and "---".
    std::string heading;
    const char* rows[4][4] = {{"  Bending ", "  Bending ", "  Bending ", " Depth to "},
                              {" Curvature", "  Moment  ", " Stiffness", "  N Axis  "},
                              {"  rad/in. ", "  in-kip  ", "  kip-in2 ", "    in    "},
                              {"", "", "", ""}};
    const char* run[4] = {"Run", "Msg", "   ", "---"};
    for (int row = 0; row < 4; ++row) {
        for (int c = 0; c < 4; ++c)
            heading += row < 3 ? "   " + std::string(rows[row][c]) + "      " : std::string(16, '-') + "   ";
        heading += std::string(run[row]) + "\n";
    }
    const std::size_t at = narrow.report.find(heading);
    ASSERT_NE(at, std::string::npos) << narrow.report.substr(narrow.report.find("Axial Thrust Force ="), 600);
    // First row: four fields of 16 columns with 3 blanks after each, then
    // the three run-message characters.
    const std::string row = test::Lines(narrow.report.substr(at + heading.size(), 200))[0];
    EXPECT_EQ(row.size(), 4u * 19 + 3);
    EXPECT_EQ(row.substr(0, 16), Real_Field_Text(g_MPhi.MPhiCurvature[1][1], 16, false));
}

// SI units: each column shows its own SI unit; kPa under the stresses and
// blanks under the run messages.
TEST_F(SectionAnalysisTest, SIUnitsRowOfAConfinedShaft) {
    test::Fresh_Section_State(2);
    SectionRecord& r = g_Input.Sections.SectionData[1];
    Fill_Confined_Shaft(r);
    const double m = 0.0254, kpa = 6.894757293168361;
    r.SecDiameter *= m, r.SecCover *= m, r.SecAggregateSize *= m, r.SecLayoutBarDiameter *= m;
    r.SecLayoutBarArea *= m * m, r.SecTransBarDiameter *= m, r.SecTransBarArea *= m * m, r.SecTransBarSpacing *= m;
    r.SecFc *= kpa, r.SecBarFy *= kpa, r.SecBarE *= kpa, r.SecTransBarFy *= kpa;
    const Output out = Analyse_Bending_Only({0.0});
    ASSERT_EQ(g_Run.i_ErrorStatus, 0) << out.report;
    // Row 4 of the headings centred in 13 columns plus one blank.
    std::string units;
    for (const char* text : {"   rad/m  ", "   kN-m   ", "   kN-m2  ", "    m     ", "   m/m    ", "    m/m   ",
                             "    kPa   ", "    kPa   ", "    kPa   "})
        units += "  " + std::string(text) + "  ";
    EXPECT_NE(out.report.find("\n" + units + "   \n"), std::string::npos)
        << out.report.substr(out.report.find("Axial Thrust Force ="), 800);
    EXPECT_NE(out.report.find(" No.    for Moment       kN-m           kN            kN-m        kN-m^2   \n"), std::string::npos);
    EXPECT_NE(out.report.find("  No.              kN                   kN-m                 Strain\n"), std::string::npos);
}

// Sections without a column layout of their own in the old tables (a cased
// shaft with strands, for instance) show the columns of their own type,
// never those of the table before them.
TEST_F(SectionAnalysisTest, TablesShowTheColumnsOfTheirOwnSectionType) {
    g_MPhi.MPhiColumns = {0, 1, 2, 3, 4, 12, 9};  // a steel pipe's table came first
    g_Section.i_SectionType = SectionTypes::DrilledShaftWithPermanentCasing;
    g_Section.i_SteelModel = 5;
    Capture_Channel(g_Files.report, [] { Write_Moment_Curvature_Table(1, 0); });
    const std::array<int32_t, kMaxTableColumns + 1> casing = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 9};
    EXPECT_EQ(g_MPhi.MPhiColumns, casing);
    g_Section.i_SectionType = SectionTypes::CompositePile;
    g_Section.i_SteelModel = SteelModels::ReinforcingBars;
    Capture_Channel(g_Files.report, [] { Write_Moment_Curvature_Table(1, 0); });
    const std::array<int32_t, kMaxTableColumns + 1> concrete = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(g_MPhi.MPhiColumns, concrete);
}

// An under-reinforced shaft (six bars of 0.2 in2) whose curve runs to 150
// points at zero thrust: the long-curve text follows its rows and warning
// -305 is recorded.
TEST_F(SectionAnalysisTest, CurveOf150PointsGetsTheLongCurveText) {
    SectionRecord& r = g_Input.Sections.SectionData[1];
    Fill_Confined_Shaft(r);
    r.b_SecConfined = false;
    r.i_SecNumBars = 6;
    r.SecLayoutBarDiameter = 0.5;
    r.SecLayoutBarArea = 0.2;
    const int32_t before = g_Warnings.WarnCount[305];
    const Output out = Analyse_Bending_Only({0.0});
    ASSERT_EQ(g_Run.i_ErrorStatus, 0) << out.report;
    ASSERT_EQ(g_MPhi.i_MPhiNumPoints[1], kMaxCurvePoints);
    EXPECT_NE(out.report.find("\nWarning: 150 values were calculated for moment-curvature for axial thrust 1.\n\n"
                              "This usually indicates that the pile is too weak or is under-reinforced,\n"
                              "where all reinforcing steel has yielded.\n"
                              "The input data should be examined and the amount of steel reinforcement \n"
                              "should be increased if necessary.\n\n"),
              std::string::npos);
    EXPECT_EQ(g_Warnings.WarnCount[305], before + 1);
}

}  // namespace
}  // namespace torvi
