// The analyses after the load cases run in a fixed order (stiffness matrix,
// pushover, buckling).  An error of one of them ends the run: an analysis
// asked for later is not started, but the plot file still gets the empty
// records "Line 16" and "Line 18" of the analyses that were not asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/drivers_fixture.h"
#include "tests/plot_file_parser.h"

namespace torvi {
namespace {

using test::DriverPile;
using test::Plot_Rows;
using test::PlotRow;

// The description of the last record of the plot file.
std::string Last_Record(const std::string& plot) {
    const std::size_t end = plot.find_last_not_of('\n');
    const std::size_t start = plot.rfind('\n', end);
    const std::string line = plot.substr(start == std::string::npos ? 0 : start + 1, end - start);
    const std::size_t at = line.find("Line ");
    return at == std::string::npos ? line : line.substr(at);
}

// The pile in soft clay under a 10-kip head shear.
DriverPile Soft_Clay_Pile() {
    DriverPile p;
    p.soil = "1\n1 0.0 100.0\n50.0 500.0 0.02\n50.0 500.0 0.02\n";
    p.cases = {"1 10000.0 0.0 0.0 1"};
    return p;
}

// Stiffness runs that cannot converge (a tolerance of 1e-10 in within 30
// iterations, no deflection limit in reach): the first run uses up its
// iterations, Runtime Error No. 45 ends the run, and the records of the
// pushover and buckling analyses, not asked for, still close the plot file.
TEST(DriverSequence, StiffnessMatrixErrorStillWritesTheEmptyRecordsOfTheOtherAnalyses) {
    DriverPile p = Soft_Clay_Pile();
    p.iterations = 30;
    p.tolerance = "0.0000000001";
    p.options = "ComputeKmatrix YES\n";
    p.blocks = "FOUNDATION STIFFNESS\n2\n2\n1\n5.0\n0.01\n";
    const test::RunResult r = test::Run_LGO(test::Driver_Input(p));
    ASSERT_EQ(r.status, 245) << r.report;
    EXPECT_TRUE(r.plot_problems.empty()) << test::Problems_Text(r.plot_problems);
    const std::vector<PlotRow> none16 = Plot_Rows(r.plot, "Line 16: Number pushover steps computed");
    ASSERT_EQ(none16.size(), 1u);
    EXPECT_EQ(none16[0].v, (std::vector<double>{0, 0, 0}));
    EXPECT_LT(r.plot.find("Line 14:"), r.plot.find("Line 16:"));
    EXPECT_EQ(Last_Record(r.plot), "Line 18: Number of buckling points computed, Vtop, Mtop");
    EXPECT_EQ(Plot_Rows(r.plot, "Line 18: Number")[0].v, (std::vector<double>{0, 0, 0}));
}

// Pushover steps of 4 and 5 in against a deflection limit of 1 in: the
// first step fails (Runtime Error No. 48).  A buckling analysis asked for
// is then not started; one not asked for still writes its empty record.
TEST(DriverSequence, PushoverErrorEndsTheRunBeforeTheBucklingAnalysis) {
    for (const bool buckling : {false, true}) {
        SCOPED_TRACE(buckling ? "buckling asked for" : "no buckling analysis");
        DriverPile p = Soft_Clay_Pile();
        p.defl_limit = 1.0;
        p.options = std::string("ComputePushover YES\n") + (buckling ? "ComputePileBuckling YES\n" : "");
        p.blocks = std::string("PILE PUSHOVER ANALYSIS DATA\n0\n1\n2\n5.0\n4.0\n0.0\n") +
                   (buckling ? "DATA PILE BUCKLING ANALYSIS\n0\n3\n10000.0\n0.0\n0.0\n0.0\n0.0\n100000.0\n" : "");
        const test::RunResult r = test::Run_LGO(test::Driver_Input(p));
        ASSERT_EQ(r.status, 248) << r.report;
        EXPECT_TRUE(r.plot_problems.empty()) << test::Problems_Text(r.plot_problems);
        EXPECT_EQ(r.report.find("Results of Pile Buckling Analysis"), std::string::npos);
        EXPECT_EQ(test::Count_Text(r.messages, "pile buckling trial"), 0);
        if (buckling) {
            EXPECT_TRUE(Plot_Rows(r.plot, "Line 18").empty());
        } else {
            EXPECT_EQ(Last_Record(r.plot), "Line 18: Number of buckling points computed, Vtop, Mtop");
        }
    }
}

}  // namespace
}  // namespace torvi
