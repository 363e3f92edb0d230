// Pushover analysis through the entry point: head shear per unit deflection
// of a long elastic pile with a pinned and a fixed head, the step
// deflections of the three distributions, the report table and the plot
// records, and a step without a solution (Runtime Error No. 48).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/drivers_fixture.h"
#include "tests/plot_file_parser.h"

namespace torvi {
namespace {

using test::DriverPile;
using test::Plot_Rows;
using test::PlotRow;

std::string Pushover_Block(int mode, int distribution, int steps, const std::string& values) {
    return "PILE PUSHOVER ANALYSIS DATA\n" + std::to_string(mode) + "\n" + std::to_string(distribution) + "\n" +
           std::to_string(steps) + "\n" + values;
}

TEST(Pushover, LongElasticPileMeetsTheClosedFormsOfBothHeads) {
    // k = 2400 lb/in^2, beta = 0.0094914 /in: a pinned head (zero moment)
    // needs V = 2 EI beta^3 y, a fixed head (zero slope) V = 4 EI beta^3 y.
    const double beta = test::Beta(2400.0);
    const double pinned = 2.0 * test::kPipeEI * std::pow(beta, 3), fixed = 2.0 * pinned;
    struct Case {
        int mode;
        int pinned_steps, fixed_steps;
    } cases[] = {{0, 3, 0}, {1, 0, 3}, {2, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        DriverPile p;
        p.options = "ComputePushover YES\n";
        // Arithmetic: 0.5, 1.0, 1.5 in (maximum first, then minimum).
        p.blocks = Pushover_Block(c.mode, 1, 3, "1.5\n0.5\n0.0\n");
        const test::RunResult r = test::Run_LGO(test::Driver_Input(p));
        ASSERT_EQ(r.status, 0) << r.report;
        EXPECT_TRUE(r.plot_problems.empty()) << test::Problems_Text(r.plot_problems);
        const std::vector<PlotRow> head = Plot_Rows(r.plot, "Line 16: #");
        ASSERT_EQ(head.size(), 1u);
        EXPECT_EQ(head[0].v, (std::vector<double>{double(c.pinned_steps), double(c.fixed_steps), double(c.mode)}));
        const std::vector<PlotRow> steps = Plot_Rows(r.plot, "Line 17:");
        ASSERT_EQ(steps.size(), static_cast<std::size_t>(c.pinned_steps + c.fixed_steps));
        for (std::size_t s = 0; s < steps.size(); ++s) {
            const std::vector<double>& v = steps[s].v;  // step, type, ytop, Vtop, Mmax, Vmax, x(Mmax), x(Vmax)
            const bool is_fixed = c.mode == 1 || (c.mode == 2 && s >= 3);
            EXPECT_EQ(v[0], s + 1.0);
            EXPECT_EQ(v[1], is_fixed ? 5.0 : 4.0);
            EXPECT_NEAR(v[2], 0.5 * (s % 3 + 1), 1e-12);
            EXPECT_NEAR(v[3] / v[2] / (is_fixed ? fixed : pinned), 1.0, 0.01) << "V/y of step " << s + 1;
            // The largest moment of a fixed head is at the head; of a pinned
            // head at beta x = pi/4 (82.7 in), within one increment of 5.4 in.
            EXPECT_NEAR(v[6], is_fixed ? 0.0 : 0.25 * 3.141592653589793 / beta, 5.4) << s + 1;
        }
        const std::size_t table = r.report.find("Results of Push-over Analysis");
        ASSERT_NE(table, std::string::npos);
        EXPECT_EQ(test::Count_Text(r.report.substr(table), " Pin-head "), c.pinned_steps);
        EXPECT_EQ(test::Count_Text(r.report.substr(table), "Fixed-head"), c.fixed_steps);
    }
}

TEST(Pushover, StepDeflectionsFollowTheirDistribution) {
    struct Case {
        const char* name;
        std::string block;
        std::vector<double> expected;
    } cases[] = {
        {"logarithmic 0.1 to 1.0", Pushover_Block(1, 0, 4, "1.0\n0.1\n0.0\n"),
         {0.1, 0.1 + 0.9 * std::log10(2.0) / std::log10(4.0), 0.1 + 0.9 * std::log10(3.0) / std::log10(4.0), 1.0}},
        {"arithmetic 0.2 to 0.8", Pushover_Block(1, 1, 4, "0.8\n0.2\n0.0\n"), {0.2, 0.4, 0.6, 0.8}},
        {"user-defined", Pushover_Block(1, 2, 3, "0.05\n0.5\n0.3\n0.0\n"), {0.05, 0.5, 0.3}},
        {"one step", Pushover_Block(1, 0, 1, "1.0\n0.25\n0.0\n"), {0.25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DriverPile p;
        p.options = "ComputePushover YES\n";
        p.blocks = c.block;
        const test::RunResult r = test::Run_LGO(test::Driver_Input(p));
        ASSERT_EQ(r.status, 0) << r.report;
        const std::vector<PlotRow> steps = Plot_Rows(r.plot, "Line 17:");
        ASSERT_EQ(steps.size(), c.expected.size());
        for (std::size_t s = 0; s < steps.size(); ++s) EXPECT_NEAR(steps[s].v[2], c.expected[s], 1e-7) << s + 1;
    }
}

TEST(Pushover, ReportTableOfTwoSeries) {
    DriverPile p;
    p.options = "ComputePushover YES\n";
    p.blocks = Pushover_Block(2, 1, 2, "1.0\n0.5\n0.0\n");
    const test::RunResult r = test::Run_LGO(test::Driver_Input(p));
    ASSERT_EQ(r.status, 0) << r.report;
    const std::string heading =
        "Computation Methods Used for Push-over Analyses:\n"
        " - Computations use both pinned-head and fixed-head conditions\n\n"
        " - Computations use an arithmetic distribution of pile-head deflections\n\n"
        "Number of push-over steps                              =            2\n"
        "Minimum pushover deflection                            =     0.500000 in\n"
        "Maximum pushover deflection                            =     1.000000 in\n"
        "Axial thrust force for pushover analysis               =       0.0000 lbs\n\n\n"
        "Pushover  Pile-head  Pile-head  Pile-head Max Moment  Max Shear  Depth to   Depth to \n"
        "  Point    Fixity   Deflection    Shear     in Pile    in Pile  Max Moment  Max Shear\n"
        " Number   Condition   inches       lbs    in-lb(abs)  lbs (abs)    feet       feet   \n"
        "-------- ---------- ---------- ---------- ---------- ---------- ---------- ----------\n"
        "    1     Pin-head      0.5000 ";
    EXPECT_NE(r.report.find(heading), std::string::npos) << r.report;
    // The fixed-head set writes the gap after every cell.
    const std::size_t row3 = r.report.find("\n    3    Fixed-head     0.5000 ");
    ASSERT_NE(row3, std::string::npos);
    EXPECT_EQ(r.report.substr(r.report.find('\n', row3 + 1) - 1, 1), " ");
}

TEST(Pushover, StepWithoutSolutionIsRuntimeError48) {
    // Soft clay and a deflection limit of 1 in: the step pushed to 3 in
    // fails after iteration 10 and the analysis ends before its report.
    DriverPile p;
    p.soil = "1\n1 0.0 100.0\n50.0 500.0 0.02\n50.0 500.0 0.02\n";
    p.defl_limit = 1.0;
    p.options = "ComputePushover YES\n";
    p.cases = {"1 5000.0 0.0 0.0 1"};
    p.blocks = Pushover_Block(1, 1, 2, "3.0\n0.5\n0.0\n");
    const test::RunResult r = test::Run_LGO(test::Driver_Input(p));
    EXPECT_EQ(r.status, 248) << r.report;
    EXPECT_NE(r.report.find("\n\n\n**** Runtime Error No. 48 ****\n\n"
                            "The limit on iterations has been reached in computing pile pushover analysis. \n"),
              std::string::npos)
        << r.report;
    EXPECT_EQ(r.report.find("Results of Push-over Analysis"), std::string::npos);
    EXPECT_NE(r.report.find("The analysis ended due to runtime error No. 48."), std::string::npos);
    EXPECT_TRUE(r.plot_problems.empty()) << test::Problems_Text(r.plot_problems);
}

}  // namespace
}  // namespace torvi
