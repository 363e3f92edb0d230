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

// The "Line 12" records of a sweep that stored `count` trials, the first
// ones of the ladder L_M = (21 - M)/20 L0 (in): the count of "Line 11a" and
// every length are checked.
std::vector<PlotRow> Stored_Trials(const test::RunResult& r, int count, double L0) {
    const std::vector<PlotRow> counts = Plot_Rows(r.plot, "Line 11a");
    EXPECT_EQ(counts.size(), 1u);
    if (!counts.empty()) {
        EXPECT_EQ(counts[0].v[0], count);
    }
    const std::vector<PlotRow> trials = Plot_Rows(r.plot, "Line 12");
    EXPECT_EQ(trials.size(), static_cast<std::size_t>(count));
    for (std::size_t k = 0; k < trials.size(); ++k)
        EXPECT_NEAR(trials[k].v[0], L0 * (20.0 - static_cast<double>(k)) / 20.0, 1e-4) << "trial " << k + 1;
    return trials;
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
    const std::vector<PlotRow> trials = Stored_Trials(r, 20, 1080.0);
    ASSERT_EQ(trials.size(), 20u);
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

// A fixed head (slope 0) on a 60 ft pipe.  A short trial pile whose soil
// gives no stiffness to carry the head shear makes the head system of the
// solution singular: in stiff clay with free water (30 kips) the 3 ft trial
// (0.05 L0), whose soil carries less than the shear; with 19 ft of
// liquefied sand over sand (5 kips) the 18 ft trial, the longest that lies
// wholly in the liquefied layer.  There the solution starts from zero
// deflections, where the liquefied-sand curve p = A (B y)^C (C > 1), and the
// hybrid curve that takes the smaller of it and the sand curve, have no
// stiffness: every soil modulus of the first pass is 0, whatever the layer
// could carry at larger deflections.  The sweep ends there with a word in the report; the longer
// trials, L_M = (21 - M)/20 x 720 in down to 6 ft, or down to 21 ft (M =
// 14), are tabulated, and the second load case and the summary follow; the
// run ends with warning 893, so that its closing lines do not say that
// nothing was reported.
TEST(YtopVsLength, ATrialWithoutSolutionEndsTheSweepAndTheRunGoesOn) {
    struct Case {
        const char* name;
        std::string soil, shear, last_length;
        int stored;
    } cases[] = {
        {"stiff clay with free water", "1\n3 0.0 70.0\n60.0 1000.0 0.007 500.0\n60.0 3000.0 0.005 1000.0\n", "30000.0",
         "3.000", 19},
        {"liquefied sand over sand", "2\n8 0.0 19.0\n60.0\n60.0\n6 19.0 70.0\n60.0 34.0 90.0\n60.0 36.0 90.0\n",
         "5000.0", "18.000", 14},
        {"hybrid liquefied sand over sand",
         "2\n9 0.0 19.0\n60.0 10.0 300.0 0.02\n60.0 20.0 600.0 0.02\n6 19.0 70.0\n60.0 34.0 90.0\n60.0 36.0 90.0\n",
         "5000.0", "18.000", 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriverPile p;
        p.length_ft = 60.0;
        p.increments = 100;
        p.soil = c.soil;
        p.cases = {"2 " + c.shear + " 0.0 0.0 0", "1 20000.0 0.0 0.0 1"};
        const test::RunResult r = test::Run_LGO(test::Driver_Input(p));
        EXPECT_EQ(r.status, -893) << r.report;
        if (r.status != -893) continue;
        EXPECT_EQ(r.report.find("No error or warning messages were generated"), std::string::npos);
        EXPECT_NE(r.report.find("**** Warning ****\n\nA trial of the pile buckling analysis or of the pile-head "
                                "deflection versus pile\n"),
                  std::string::npos);
        EXPECT_TRUE(r.plot_problems.empty()) << test::Problems_Text(r.plot_problems);
        EXPECT_NE(r.report.find("**** Warning ****\n\nProblem:  The solution of the trial with a pile "
                                "length of " +
                                c.last_length + " ft failed due to a small\n"),
                  std::string::npos)
            << r.report;
        EXPECT_EQ(r.report.find("Torvi ended prematurely"), std::string::npos);
        const std::vector<PlotRow> trials = Stored_Trials(r, c.stored, 720.0);
        ASSERT_FALSE(trials.empty());
        // The full-length trial is the load case itself.
        const std::vector<PlotRow> heads = Plot_Rows(r.plot, "Line 13");
        ASSERT_EQ(heads.size(), 2u);
        EXPECT_DOUBLE_EQ(trials[0].v[1], heads[0].v[1]);
        // Both load cases are solved and reported, the second as in a run
        // without the sweep.
        const std::vector<PlotRow> done = Plot_Rows(r.plot, "Line 9a");
        ASSERT_EQ(done.size(), 2u);
        for (const PlotRow& row : done) EXPECT_EQ(row.v[1], 1);
        EXPECT_NE(r.report.find("Output Summary for Load Case No. 2:"), std::string::npos);
        EXPECT_NE(r.report.find("Summary of Pile-head Responses"), std::string::npos);
        p.cases[0].back() = '1';
        const test::RunResult alone = test::Run_LGO(test::Driver_Input(p));
        ASSERT_EQ(alone.status, 0) << alone.report;
        EXPECT_EQ(heads[1].v, Plot_Rows(alone.plot, "Line 13")[1].v);
    }
}

}  // namespace
}  // namespace torvi
