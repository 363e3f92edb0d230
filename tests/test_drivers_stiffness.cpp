// Pile-head stiffness matrix through the entry point: the closed forms of a
// long elastic pile on a constant subgrade in each of the three modes, the
// spacing of the runs, a zero reference displacement refused with a warning,
// and a run that fails (warning 892, the failed run's head values by name).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/drivers_fixture.h"
#include "tests/plot_file_parser.h"

namespace torvi {
namespace {

using test::Count_Text;
using test::DriverPile;
using test::Plot_Rows;
using test::PlotRow;

// Number rows of the table that starts after `heading` (up to the first
// empty line; lines of text are no rows).
int Table_Rows(const std::string& report, const std::string& heading) {
    std::size_t at = report.find(heading);
    if (at == std::string::npos) return -1;
    at = report.find("-----------\n", at);
    int rows = 0;
    for (std::size_t line = report.find('\n', at) + 1; line < report.size();) {
        const std::size_t end = report.find('\n', line);
        if (end == line) break;
        const std::string text = report.substr(line, end - line);
        if (text.find_first_of("abcdfghijklmnopqrstuvwxyz") == std::string::npos) ++rows;
        line = end + 1;
    }
    return rows;
}

// A run of the driver pile with the stiffness matrix: load case 1, the
// FOUNDATION STIFFNESS block, the soil layers (the fixture's subgrade when
// empty) and the deflection limit.
test::RunResult Stiffness_Run(const std::string& load, const std::string& block, const std::string& soil = "",
                              double defl_limit = 100.0) {
    DriverPile p;
    if (!soil.empty()) p.soil = soil;
    p.defl_limit = defl_limit;
    p.options = "ComputeKmatrix YES\n";
    p.cases = {load};
    p.blocks = block;
    return test::Run_LGO(test::Driver_Input(p));
}

struct ModeCase {
    const char* name;
    std::string block;  // FOUNDATION STIFFNESS block
    std::string load;   // load case 1
    int values;         // N
    std::vector<double> ytop;   // expected head deflections of the deflection runs (0: not checked)
    std::vector<double> theta;  // expected head rotations of the rotation runs (0: not checked)
    const char* basis;
};

TEST(StiffnessMatrix, LongElasticPileMeetsTheClosedFormsInEachMode) {
    // 24 in pipe, EI = 29e6 x 2549.353 lb-in^2, 90 ft long on k = 100 pci x
    // 24 in = 2400 lb/in^2: beta = 0.0094914 /in, beta L = 10.3 (long);
    // beta h = 0.026 with 200 increments.
    const double EI = test::kPipeEI, beta = test::Beta(2400.0);
    const double K22 = 4.0 * EI * std::pow(beta, 3), K23 = 2.0 * EI * beta * beta, K33 = 2.0 * EI * beta;
    // Mode 1 takes load case 1's head deflection and rotation, free head
    // under 20 kips: y0 = 2 V beta / k = 0.158190 in, theta0 = 2 V beta^2 / k
    // = 0.0015015 rad; the engine's case gives them to 0.1 %, so the runs
    // are checked against spacing fractions of those values below.
    const double y0 = 2.0 * 20000.0 * beta / 2400.0, t0 = 2.0 * 20000.0 * beta * beta / 2400.0;
    const double log2_4 = std::log10(2.0) / std::log10(4.0), log3_4 = std::log10(3.0) / std::log10(4.0);
    const ModeCase cases[] = {
        {"loads of case 1", "FOUNDATION STIFFNESS\n0\n3\n1\n", "1 30000.0 600000.0 0.0 1", 3, {}, {},
         "Computations are based on the pile-head loads defined in Load Case 1"},
        {"displacements of case 1, log spacing", "FOUNDATION STIFFNESS\n1\n4\n0\n", "1 20000.0 0.0 0.0 1", 4,
         {0.25 * y0, 0.25 * y0 + 0.75 * y0 * log2_4, 0.25 * y0 + 0.75 * y0 * log3_4, y0},
         {0.25 * t0, 0.25 * t0 + 0.75 * t0 * log2_4, 0.25 * t0 + 0.75 * t0 * log3_4, t0},
         "Computations are based on the maximum displacements computed in Load Case 1"},
        {"input displacements, uniform spacing", "FOUNDATION STIFFNESS\n2\n4\n1\n0.4\n0.004\n", "1 20000.0 0.0 0.0 1",
         4, {0.1, 0.2, 0.3, 0.4}, {0.001, 0.002, 0.003, 0.004},
         "Computations are based on input pile-head deflection and rotation values."},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        DriverPile p;
        p.options = "ComputeKmatrix YES\n";
        p.cases = {c.load};
        p.blocks = c.block;
        const test::RunResult r = test::Run_LGO(test::Driver_Input(p));
        ASSERT_EQ(r.status, 0) << r.report;
        EXPECT_TRUE(r.plot_problems.empty()) << test::Problems_Text(r.plot_problems);
        EXPECT_NE(r.report.find(c.basis), std::string::npos);
        const std::vector<PlotRow> count = Plot_Rows(r.plot, "Line 14");
        ASSERT_EQ(count.size(), 1u);
        EXPECT_EQ(count[0].v[0], c.values);
        const std::vector<PlotRow> rows = Plot_Rows(r.plot, "Line 15");
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.values));
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const std::vector<double>& v = rows[k].v;  // V, M, K22, K23, K32, K33, ytop, theta
            ASSERT_EQ(v.size(), 8u);
            EXPECT_NEAR(v[2] / K22, 1.0, 0.01) << "K22 " << v[2] << " vs " << K22;
            EXPECT_NEAR(v[3] / K23, 1.0, 0.01) << "K23 " << v[3] << " vs " << K23;
            EXPECT_NEAR(v[4] / K23, 1.0, 0.01) << "K32 " << v[4] << " vs " << K23;
            EXPECT_NEAR(v[5] / K33, 1.0, 0.01) << "K33 " << v[5] << " vs " << K33;
            if (!c.ytop.empty()) {
                EXPECT_NEAR(v[6] / c.ytop[k], 1.0, 0.005) << "ytop " << k;
            }
            if (!c.theta.empty()) {
                EXPECT_NEAR(v[7] / c.theta[k], 1.0, 0.005) << "theta " << k;
            }
        }
        EXPECT_EQ(Table_Rows(r.report, "K[2,2] = abs(Shear Reaction/Top y)"), c.values);
        EXPECT_EQ(Table_Rows(r.report, "K[2,3] = abs(Shear Force/Top Rotation)"), c.values);
    }
}

TEST(StiffnessMatrix, LoadsOfCaseOneAreSpacedFromAFirstValueOfOneNth) {
    // Mode 0, 4 values, logarithmic: shears 5000, 5000 + 15000 log10(k) /
    // log10(4) (k = 2, 3) and 20000 lb; moments likewise from 400000 in-lb.
    DriverPile p;
    p.options = "ComputeKmatrix YES\n";
    p.cases = {"1 20000.0 400000.0 0.0 1"};
    p.blocks = "FOUNDATION STIFFNESS\n0\n4\n0\n";
    const test::RunResult r = test::Run_LGO(test::Driver_Input(p));
    ASSERT_EQ(r.status, 0) << r.report;
    const std::vector<PlotRow> rows = Plot_Rows(r.plot, "Line 15");
    ASSERT_EQ(rows.size(), 4u);
    for (int k = 1; k <= 4; ++k) {
        const double f = k == 1 ? 0.25 : 0.25 + 0.75 * std::log10(k) / std::log10(4.0);
        EXPECT_NEAR(rows[k - 1].v[0], 20000.0 * f, 20000.0 * f * 1e-6) << k;
        EXPECT_NEAR(rows[k - 1].v[1], 400000.0 * f, 400000.0 * f * 1e-6) << k;
    }
}

TEST(StiffnessMatrix, ZeroReferenceDisplacementIsRefusedWithAWarning) {
    struct Case {
        const char* name;
        std::string load, block;
        bool deflection_refused, rotation_refused;
    } cases[] = {
        // Load case 1 holds the head against rotation: its rotation is 0.
        {"fixed head of case 1", "5 0.1 0.0 0.0 1", "FOUNDATION STIFFNESS\n1\n3\n1\n", false, true},
        {"zero input deflection", "1 20000.0 0.0 0.0 1", "FOUNDATION STIFFNESS\n2\n3\n1\n0.0\n0.002\n", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::RunResult r = Stiffness_Run(c.load, c.block);
        EXPECT_EQ(r.status, -891) << r.report;
        EXPECT_TRUE(r.plot_problems.empty()) << test::Problems_Text(r.plot_problems);
        EXPECT_EQ(r.report.find("Not-a-Number"), std::string::npos);
        EXPECT_NE(r.report.find("A reference pile-head deflection or rotation of zero was given"), std::string::npos);
        EXPECT_EQ(r.report.find("stiffnesses were not computed: the reference pile-head\ndeflection") != std::string::npos,
                  c.deflection_refused);
        EXPECT_EQ(r.report.find("stiffnesses were not computed: the reference pile-head\nrotation") != std::string::npos,
                  c.rotation_refused);
        EXPECT_EQ(Table_Rows(r.report, "K[2,2] = abs(Shear Reaction/Top y)"), c.deflection_refused ? 0 : 3);
        EXPECT_EQ(Table_Rows(r.report, "K[2,3] = abs(Shear Force/Top Rotation)"), c.rotation_refused ? 0 : 3);
        // No value has both of its runs: no Line 15 record.
        ASSERT_EQ(Plot_Rows(r.plot, "Line 14").size(), 1u);
        EXPECT_EQ(Plot_Rows(r.plot, "Line 14")[0].v[0], 0);
        EXPECT_TRUE(Plot_Rows(r.plot, "Line 15").empty());
    }
}

TEST(StiffnessMatrix, AFailedRunEndsTheRunsWithAWarningAndOnlySolvedRowsArePrinted) {
    // Soft clay.  Mode 2: the second deflection run (type 5, 2 in) passes
    // the deflection limit of 1.5 in after iteration 5.  Mode 0: load case 1
    // (60 kips held back by a moment of -8e6 in-lb) deflects 0.66 in, the
    // fixed-head run of its full shear (type 2, 60 kips) more than the limit
    // of 1 in.  Either failure ends the runs: no rotation run is made.  The
    // failure block names the run's own head values (the second of N = 2
    // uniform steps is the largest value itself), and warning 892 makes the
    // status and the closing lines say that the run did not end cleanly.
    struct Case {
        const char* name;
        double defl_limit;
        std::string load, block;
        const char* values;
    } cases[] = {
        {"deflection runs", 1.5, "1 10000.0 0.0 0.0 1", "FOUNDATION STIFFNESS\n2\n2\n1\n2.0\n0.01\n",
         "Deflection  =         2.00000\nSlope       =         0.00000\n"},
        {"shear runs", 1.0, "1 60000.0 -8000000.0 0.0 1", "FOUNDATION STIFFNESS\n0\n2\n1\n",
         "Shear Force =        60000.00\nSlope       =         0.00000\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::RunResult r =
            Stiffness_Run(c.load, c.block, "1\n1 0.0 100.0\n50.0 500.0 0.02\n50.0 500.0 0.02\n", c.defl_limit);
        EXPECT_EQ(r.status, -892) << r.report;
        EXPECT_TRUE(r.plot_problems.empty()) << test::Problems_Text(r.plot_problems);
        EXPECT_NE(r.report.find("A computational error occurred when computing the pile-head stiffness matrix\n\n"
                                "Loading step = 2\nIteration Count = "),
                  std::string::npos)
            << r.report;
        EXPECT_NE(r.report.find(std::string("\n") + c.values), std::string::npos) << r.report;
        EXPECT_EQ(Table_Rows(r.report, "K[2,2] = abs(Shear Reaction/Top y)"), 1);
        EXPECT_EQ(Table_Rows(r.report, "K[2,3] = abs(Shear Force/Top Rotation)"), 0);
        EXPECT_EQ(Plot_Rows(r.plot, "Line 14")[0].v[0], 0);
        EXPECT_EQ(Count_Text(r.messages, "Computing pile response for pile-head stiffness matrix case"), 2);
        EXPECT_NE(r.report.find("A run of the pile-head stiffness matrix had no solution"), std::string::npos);
        EXPECT_EQ(r.report.find("No error or warning messages were generated"), std::string::npos);
        EXPECT_NE(r.messages.find("The analysis ended with one or more warning messages."), std::string::npos);
    }
}

TEST(StiffnessMatrix, RunsCarryNoDistributedLoadOfTheLoadCases) {
    // A load of 100 lb/in over the top 20 ft acts on the load case only: the
    // stiffness and pushover runs of the pile head give the same values as
    // without it.
    auto run = [](bool loaded) {
        DriverPile p;
        p.options = std::string("ComputeKmatrix YES\nComputePushover YES\n") +
                    (loaded ? "UseDistributedLoading ONE\n" : "");
        p.blocks = std::string(loaded ? "2\n1 0.0 100.0\n2 20.0 100.0\n" : "") +
                   "FOUNDATION STIFFNESS\n0\n2\n1\nPILE PUSHOVER ANALYSIS DATA\n0\n1\n2\n1.0\n0.5\n0.0\n";
        return test::Run_LGO(test::Driver_Input(p));
    };
    const test::RunResult loaded = run(true), plain = run(false);
    ASSERT_EQ(loaded.status, 0) << loaded.report;
    ASSERT_EQ(plain.status, 0) << plain.report;
    EXPECT_GT(Plot_Rows(loaded.plot, "Line 13")[0].v[1], 1.2 * Plot_Rows(plain.plot, "Line 13")[0].v[1]);
    for (const char* record : {"Line 15", "Line 17:"}) {
        const std::vector<PlotRow> a = Plot_Rows(loaded.plot, record), b = Plot_Rows(plain.plot, record);
        ASSERT_EQ(a.size(), 2u) << record;
        ASSERT_EQ(b.size(), 2u) << record;
        for (std::size_t k = 0; k < a.size(); ++k) EXPECT_EQ(a[k].v, b[k].v) << record << " " << k;
    }
}

}  // namespace
}  // namespace torvi
