// Pieces of the drivers tested alone: the solver's answer to coefficients
// that are not finite numbers, and the pushover report with plastic-hinge
// marks, written from step results placed in its state.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "core/run_files.h"
#include "core/run_state.h"
#include "core/unit_labels.h"
#include "input/input_model.h"
#include "pile/beam_column.h"
#include "pile/head_condition.h"
#include "pile/pile_solution.h"
#include "report/pushover_results.h"
#include "tests/harness.h"
#include "tests/pile_test_state.h"
#include "tests/plot_file_parser.h"

namespace torvi {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(NotFinitePivot, GivesANotANumberSolutionWithoutStoppingTheRun) {
    test::Reset_Pile_Run();
    GaussMatrix A{};
    GaussVector b{}, x{};
    for (int i = 1; i <= 5; ++i) A[i][i] = 1.0;
    A[2][2] = kNaN;
    b.fill(1.0);
    std::string report = test::Capture_Channel(g_Files.report, [&] { EXPECT_TRUE(Gauss_Solver(A, b, x, 5)); });
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
    EXPECT_TRUE(report.empty()) << report;
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(std::isnan(x[i])) << i;

    // A soil modulus that is not a number: the pass ends with deflections
    // that fail the finiteness test, and no runtime error.
    test::Uniform_Pile(40, 480.0, 1.0e10, 1000.0);
    g_Nodes.EsNode[20] = kNaN;
    Set_Pile_Head_Condition(1, 1000.0, 0.0, 0.0);
    report = test::Capture_Channel(g_Files.report, [&] { Solve_Beam_Column(1); });
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
    EXPECT_TRUE(report.empty()) << report;
    EXPECT_FALSE(fn_Deflections_Finite());
    // An infinite deflection fails it as well.
    test::Uniform_Pile(40, 480.0, 1.0e10, 1000.0);
    g_Solution.dYmax = 0.0;
    g_Nodes.YNode[7] = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(fn_Deflections_Finite());
    g_Nodes.YNode[7] = 0.0;
    EXPECT_TRUE(fn_Deflections_Finite());
    // Any node, the first and the last included, and the extremes of the
    // finite numbers on either side of the test.
    const int32_t last = g_Nodes.i_NumNodes;
    const double kInf = std::numeric_limits<double>::infinity();
    const struct {
        int32_t node;
        double y;
        bool finite;
    } kCases[] = {{1, kNaN, false},  {last, -kInf, false}, {last, -kNaN, false},
                  {1, DBL_MAX, true}, {last, -DBL_MAX, true}, {2, DBL_TRUE_MIN, true}};
    for (const auto& c : kCases) {
        g_Nodes.YNode[c.node] = c.y;
        EXPECT_EQ(fn_Deflections_Finite(), c.finite) << "node " << c.node << " y " << c.y;
        g_Nodes.YNode[c.node] = 0.0;
    }
    // A node beyond the pile is not looked at, nor any without nodes; the
    // node storage bounds a count above it.
    g_Nodes.YNode[last + 1] = kNaN;
    EXPECT_TRUE(fn_Deflections_Finite());
    g_Nodes.YNode[last + 1] = 0.0;
    g_Nodes.YNode[1] = kNaN;
    g_Nodes.i_NumNodes = 0;
    EXPECT_TRUE(fn_Deflections_Finite());
    g_Nodes.i_NumNodes = kNodeSlots + 100;
    EXPECT_FALSE(fn_Deflections_Finite());
    g_Nodes.YNode[1] = 0.0;
    EXPECT_TRUE(fn_Deflections_Finite());
}

// Two series of two steps: hinges first at step 2 (pinned set) and step 3
// (fixed set).
void Fill_Two_Series() {
    test::Reset_Pile_Run();
    Reset_Pushover_Results();
    Reset_Unit_Labels();
    InputModel& in = g_Input;
    in.Options.IUNITS = 1;
    Set_Unit_Labels(1);
    in.Options.b_ComputePushover = true;
    in.Drivers.i_PushoverMode = 2;
    in.Drivers.i_PushoverDeflDistribution = 1;
    in.Drivers.i_NumPushoverSteps = 2;
    in.Drivers.PushoverMinDefl = 0.5;
    in.Drivers.PushoverMaxDefl = 1.0;
    PushoverResults& r = g_Pushover;
    r.i_NumPushoverFreeHead = 2;
    r.i_NumPushoverFixedHead = 2;
    for (int s = 1; s <= 4; ++s) {
        r.i_StepLoadType[s] = s <= 2 ? 4 : 5;
        r.PushoverTopY[s] = 0.5 * ((s - 1) % 2 + 1);
        r.PushoverTopShear[s] = 1000.0 * s;
        r.PushoverMaxMoment[s] = 50000.0 * s;
        r.PushoverMaxShear[s] = 1000.0 * s;
        r.PushoverDepthMaxMoment[s] = s <= 2 ? 84.0 : 0.0;
        r.PushoverDepthMaxShear[s] = 0.0;
        r.b_StepPlasticHinge[s] = s == 2 || s >= 3;
    }
}

TEST(PushoverReport, PlasticHingeMarksAndTheirPlotRecords) {
    Fill_Two_Series();
    g_Run.b_RunMessages = true;  // an equivalent elastoplastic curve replaced a computed one
    std::string report;
    const std::string plot = test::Capture_Channel(
        g_Files.plot, [&] { report = test::Capture_Channel(g_Files.report, [&] { Write_Pushover_Results(); }); });
    EXPECT_NE(report.find("Pushover  Pile-head  Pile-head  Pile-head Max Moment  Max Shear  Depth to   Depth to "
                          "   Run   \n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("\n-------- ---------- ---------- ---------- ---------- ---------- ---------- ---------- "
                          "-------\n"),
              std::string::npos);
    EXPECT_NE(report.find("\n    1     Pin-head      0.5000  1000.0000     50000.  1000.0000     7.0000       0.00        "
                          "\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("\n    2     Pin-head      1.0000      2000.    100000.      2000.     7.0000       0.00 P.Hinge\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("\n    3    Fixed-head     0.5000      3000.    150000.      3000.       0.00       0.00 P.Hinge \n"),
              std::string::npos)
        << report;
    // Line 16, the pinned set and its yield point, the fixed set and its.
    const std::string l17a = std::string(99, ' ') + "Line 17a: yieldpoint#";
    EXPECT_NE(plot.find("    2    2    2" + std::string(89, ' ') + "Line 16: # pinned-head"), std::string::npos) << plot;
    const std::size_t first = plot.find("    2" + l17a), second = plot.find("    3" + l17a);
    ASSERT_NE(first, std::string::npos) << plot;
    ASSERT_NE(second, std::string::npos) << plot;
    EXPECT_LT(plot.find("    2    4  1.0000000E+00"), first);
    EXPECT_LT(first, plot.find("    3    5  5.0000000E-01"));
    EXPECT_LT(plot.find("    4    5  1.0000000E+00"), second);
}

TEST(PushoverReport, NarrowReportHasSixColumnsAndWideGaps) {
    Fill_Two_Series();
    g_Input.Options.b_NarrowReport = true;
    g_Run.b_RunMessages = true;
    const std::string report = test::Capture_Channel(
        g_Files.report, [&] { test::Capture_Channel(g_Files.plot, [&] { Write_Pushover_Results(); }); });
    EXPECT_NE(report.find("\nPushover     Pile-head     Pile-head     Pile-head    Max Moment     Max Shear\n"),
              std::string::npos)
        << report;
    EXPECT_EQ(report.find("P.Hinge"), std::string::npos);
    EXPECT_EQ(report.find("Depth to"), std::string::npos);
}

}  // namespace
}  // namespace torvi
