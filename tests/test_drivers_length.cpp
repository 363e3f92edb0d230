// Pile-head deflection versus pile length through the entry point: the long
// and the short rigid-pile limits of an elastic pile on a constant subgrade
// in the plot file and in the report's table (lengths in feet), the number
// of trial lengths with the head at and above the ground surface, and the
// load cases' results and options left as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/drivers_fixture.h"
#include "tests/plot_file_parser.h"

namespace torvi {
namespace {

using test::DriverPile;
using test::Plot_Rows;
using test::PlotRow;

// The rows of the report's table of head deflection versus pile length of
// load case lc (length, head deflection, largest moment, largest shear): the
// lines after the rule of dashes under its heading, up to an empty line.
std::vector<std::vector<double>> Report_Table_Rows(const std::string& report, int lc) {
    std::vector<std::vector<double>> rows;
    const std::size_t section =
        report.find("Pile-head Deflection vs. Pile Length for Load Case " + std::to_string(lc) + "\n");
    if (section == std::string::npos) return rows;
    const std::string rule = "------------  ------------  ------------  ------------\n";
    const std::size_t table = report.find(rule, section);
    if (table == std::string::npos) return rows;
    std::istringstream lines(report.substr(table + rule.size()));
    for (std::string line; std::getline(lines, line) && !line.empty();) {
        std::istringstream fields(line);
        std::vector<double> row;
        for (double x; fields >> x;) row.push_back(x);
        rows.push_back(row);
    }
    return rows;
}

TEST(YtopVsLength, LongAndShortRigidPileLimits) {
    // 90 ft pile, k = 2400 lb/in^2, V = 20 kips, free head, head at the
    // ground: beta L0 = 10.3.  Long pile y0 = 2 V beta / k = 0.158190 in;
    // the shortest trial, L = 0.05 L0 = 54 in (beta L = 0.51), is close to a
    // rigid pile: y0 = 4 V / (k L) = 0.617284 in.
    DriverPile p;
    p.cases = {"1 20000.0 0.0 0.0 0"};
    const test::RunResult r = test::Run_LGO(test::Driver_Input(p));
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_TRUE(r.plot_problems.empty()) << test::Problems_Text(r.plot_problems);
    const std::vector<PlotRow> count = Plot_Rows(r.plot, "Line 11a");
    ASSERT_EQ(count.size(), 1u);
    EXPECT_EQ(count[0].v[0], 20);
    const std::vector<PlotRow> trials = Plot_Rows(r.plot, "Line 12");
    ASSERT_EQ(trials.size(), 20u);
    for (int M = 1; M <= 20; ++M) EXPECT_NEAR(trials[M - 1].v[0], 1080.0 * (21 - M) / 20.0, 1e-4) << M;
    const double beta = test::Beta(2400.0);
    EXPECT_NEAR(trials.front().v[1] / (2.0 * 20000.0 * beta / 2400.0), 1.0, 0.01);
    EXPECT_NEAR(trials.back().v[1] / (4.0 * 20000.0 / (2400.0 * 54.0)), 1.0, 0.01);
    // Head deflections grow as the pile gets shorter.
    for (int M = 2; M <= 20; ++M) EXPECT_GE(trials[M - 1].v[1], trials[M - 2].v[1]) << M;
    EXPECT_EQ(r.report.find(" exit 180"), std::string::npos);

    // The report's table gives the lengths in feet: 90.0 ft down to
    // 0.05 x 90 = 4.5 ft, with the same two head deflections.
    const std::vector<std::vector<double>> rows = Report_Table_Rows(r.report, 1);
    ASSERT_EQ(rows.size(), 20u) << r.report;
    ASSERT_EQ(rows.front().size(), 4u);
    ASSERT_EQ(rows.back().size(), 4u);
    EXPECT_NEAR(rows.front()[0], 90.0, 1e-6);
    EXPECT_NEAR(rows.back()[0], 4.5, 1e-6);
    EXPECT_NEAR(rows.front()[1] / (2.0 * 20000.0 * beta / 2400.0), 1.0, 0.01);
    EXPECT_NEAR(rows.back()[1] / (4.0 * 20000.0 / (2400.0 * 54.0)), 1.0, 0.01);
}

TEST(YtopVsLength, EmbedmentOfFivePercentEndsTheSweep) {
    struct Case {
        const char* ground_ft;
        int trials;
    } cases[] = {{"28.8", 13}, {"31.5", 13}, {"0.0", 20}};
    // Ground 0.32 L0: trials down to 0.40 L0 (embedment 0.08 L0); 0.35 L0
    // ground: the 13th trial, 0.40 L0, leaves exactly 0.05 L0 and runs.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ground_ft);
        DriverPile p;
        p.defl_limit = 10000.0;  // a free length of 31.5 ft over 4.5 ft of embedment deflects far
        p.soil = std::string("1\n16 ") + c.ground_ft + " 100.0\n62.4 100.0\n62.4 100.0\n";
        p.cases = {"1 20000.0 0.0 0.0 0"};
        const test::RunResult r = test::Run_LGO(test::Driver_Input(p));
        ASSERT_EQ(r.status, 0) << r.report;
        EXPECT_TRUE(r.plot_problems.empty()) << test::Problems_Text(r.plot_problems);
        EXPECT_EQ(Plot_Rows(r.plot, "Line 12").size(), static_cast<std::size_t>(c.trials));
        EXPECT_EQ(r.report.find(" exit 180") != std::string::npos, c.trials < 20);
    }
}

TEST(YtopVsLength, LoadCasesKeepTheirResultsAndOptions) {
    // Two cases reported in summary only; the sweep after case 1 changes
    // neither case 2's results nor the summary option.
    DriverPile with, without;
    with.summary_only = without.summary_only = true;
    with.cases = {"1 20000.0 0.0 0.0 0", "2 30000.0 0.0 0.0 1"};
    without.cases = {"1 20000.0 0.0 0.0 1", "2 30000.0 0.0 0.0 1"};
    const test::RunResult a = test::Run_LGO(test::Driver_Input(with));
    const test::RunResult b = test::Run_LGO(test::Driver_Input(without));
    ASSERT_EQ(a.status, 0) << a.report;
    ASSERT_EQ(b.status, 0) << b.report;
    EXPECT_TRUE(a.plot_problems.empty()) << test::Problems_Text(a.plot_problems);
    for (const char* record : {"Line 10(", "Line 13"}) {
        const std::vector<PlotRow> ra = Plot_Rows(a.plot, record), rb = Plot_Rows(b.plot, record);
        ASSERT_EQ(ra.size(), rb.size()) << record;
        for (std::size_t k = 0; k < ra.size(); ++k) EXPECT_EQ(ra[k].v, rb[k].v) << record << " " << k;
    }
    EXPECT_EQ(a.report.find("Computed Values of Pile Loading and Deflection"), std::string::npos);
    const std::size_t summary = a.report.find("Summary of Pile-head Responses");
    ASSERT_NE(summary, std::string::npos);
    EXPECT_EQ(a.report.substr(summary), b.report.substr(b.report.find("Summary of Pile-head Responses")));
}

TEST(YtopVsLength, LaterDriversSolveTheFullPileInEveryCriterion) {
    // The sweep solves shorter piles, whose nodes lie elsewhere; the
    // stiffness-matrix and pushover runs after it solve the full pile again
    // and must give what they give without the sweep, in a nonlinear soft
    // clay over a sand as in the linear subgrade.
    const std::string soils[] = {
        "2\n1 0.0 30.0\n50.0 500.0 0.02\n60.0 1200.0 0.01\n6 30.0 100.0\n60.0 32.0 60.0\n60.0 36.0 90.0\n",
        DriverPile().soil};
    for (const std::string& soil : soils) {
        SCOPED_TRACE(soil);
        DriverPile with, without;
        with.soil = without.soil = soil;
        with.options = without.options = "ComputeKmatrix YES\nComputePushover YES\n";
        with.blocks = without.blocks = "FOUNDATION STIFFNESS\n0\n4\n1\nPILE PUSHOVER ANALYSIS DATA\n1\n1\n5\n1.0\n0.1\n0.0\n";
        with.cases = {"1 20000.0 0.0 0.0 0"};
        without.cases = {"1 20000.0 0.0 0.0 1"};
        const test::RunResult a = test::Run_LGO(test::Driver_Input(with));
        const test::RunResult b = test::Run_LGO(test::Driver_Input(without));
        ASSERT_EQ(a.status, 0) << a.report;
        ASSERT_EQ(b.status, 0) << b.report;
        ASSERT_FALSE(Plot_Rows(a.plot, "Line 12").empty());
        for (const char* record : {"Line 15", "Line 17:"}) {
            const std::vector<PlotRow> ra = Plot_Rows(a.plot, record), rb = Plot_Rows(b.plot, record);
            ASSERT_EQ(ra.size(), rb.size()) << record;
            ASSERT_FALSE(ra.empty()) << record;
            for (std::size_t k = 0; k < ra.size(); ++k) EXPECT_EQ(ra[k].v, rb[k].v) << record << " " << k;
        }
    }
}

}  // namespace
}  // namespace torvi
