// Control data of the drivers refused before the analysis (Input Data Error
// No. 73), and solutions that are not finite numbers: a load case fails
// alone (Runtime Error No. 28) and the next case still runs, while a driver
// reports the failure of its own step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/drivers_fixture.h"
#include "tests/plot_file_parser.h"

namespace torvi {
namespace {

using test::DriverPile;

TEST(DriverControls, DataTheDriversCannotUseAreInputError73) {
    // Each case turns on one driver with its option line and gives it a control block that the
    // driver must refuse; the text is a piece of the refusal that has to appear in the report.
    struct Case {
        const char* name;
        std::string option, block, text;
    } cases[] = {
        {"stiffness count", "ComputeKmatrix YES\n", "FOUNDATION STIFFNESS\n0\n102\n1\n",
         "Problem:  The pile-head stiffness matrix asks for 102 stiffness values of each kind;\n"
         "          at most 101 can be computed"},
        {"stiffness mode", "ComputeKmatrix YES\n", "FOUNDATION STIFFNESS\n3\n4\n1\n", "computation mode 3 and the"},
        {"stiffness spacing", "ComputeKmatrix YES\n", "FOUNDATION STIFFNESS\n0\n4\n2\n", "spacing 2. The mode"},
        {"pushover count", "ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n0\n1\n150\n1.0\n0.1\n0.0\n",
         "asks for 150 pile-head deflections; at most 101 can be"},
        {"pushover head", "ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n3\n1\n4\n1.0\n0.1\n0.0\n",
         "pile-head condition 3 and the"},
        {"buckling count", "ComputePileBuckling YES\n",
         "DATA PILE BUCKLING ANALYSIS\n0\n110\n20000.0\n0.0\n0.0\n0.0\n0.0\n1000000.0\n", "asks for 110 axial loads"},
        {"buckling head", "ComputePileBuckling YES\n",
         "DATA PILE BUCKLING ANALYSIS\n3\n5\n20000.0\n0.0\n0.0\n0.0\n0.0\n1000000.0\n", "pile-head condition 3. It must"},
        {"buckling without lateral load", "ComputePileBuckling YES\n",
         "DATA PILE BUCKLING ANALYSIS\n0\n5\n0.0\n0.0\n0.0\n0.0\n0.0\n1000000.0\n",
         "no lateral load at the pile head: its\n          shear force and moment are zero"},
        {"buckling against a rotational restraint without shear", "ComputePileBuckling YES\n",
         "DATA PILE BUCKLING ANALYSIS\n2\n5\n0.0\n0.0\n0.0\n1.0e9\n0.0\n1000000.0\n", "shear force is zero"},
    };
    // A fresh DriverPile per case keeps the fixture's pile, soil and load cases, so only the
    // option and the block differ from one case to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriverPile p;
        p.options = c.option;
        p.blocks = c.block;
        // Driver_Input writes the whole input text from the pile, and Run_LGO runs it and returns
        // the exit status, the report, the messages and the plot.
        const test::RunResult r = test::Run_LGO(test::Driver_Input(p));
        EXPECT_EQ(r.status, 173) << r.report;
        EXPECT_NE(r.report.find("**** Input Data Error No. 73 ****"), std::string::npos);
        EXPECT_NE(r.report.find(c.text), std::string::npos) << r.report;
        // The refusal must reach the messages as well as the report.
        EXPECT_NE(r.messages.find("**** Input Data Error No. 73 ****"), std::string::npos);
        // Refused before any section or load case is analysed.
        EXPECT_EQ(r.messages.find("Computing lateral response of pile"), std::string::npos);
    }
}

TEST(NotFiniteSolutions, LoadCasesFailAloneAndDriversReportTheirStep) {
    // E = 1e306 psi makes EI infinite: every solution is not a number.  Each
    // load case fails with Runtime Error No. 28 and the next one still runs;
    // then the driver meets the same failure in its first step.
    struct Case {
        const char* name;
        std::string option, block, text;
        // The expected exit status: 228 for the stiffness and pushover drivers, which end on error
        // No. 28, and 247 for buckling, which gives a warning instead.
        int status;
    } cases[] = {
        {"stiffness matrix", "ComputeKmatrix YES\n", "FOUNDATION STIFFNESS\n0\n2\n1\n",
         "**** Runtime Error No. 28 ****\n\nAn error has occured in computing pile-head stiffness matrix.\n"
         "Either top deflection or the maximum change in deflection is not-a-number \n"
         "after iteration 1 in the pile-head stiffness computations.",
         228},
        {"pushover", "ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n0\n1\n2\n1.0\n0.5\n0.0\n",
         "An error has occured during pushover analysis.\n"
         "Either top deflection or maximum change in deflection is not-a-number \n"
         "after iteration 1 for pushover analysis.\n\nThe pushover analysis step is 1",
         228},
        {"buckling", "ComputePileBuckling YES\n",
         "DATA PILE BUCKLING ANALYSIS\n0\n3\n20000.0\n0.0\n0.0\n0.0\n0.0\n1000000.0\n",
         "**** Warning ****\n\nProblem:  The pile deflections of buckling trial 1 (axial thrust 0.000 lbs) are not",
         247},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriverPile p;
        p.options = c.option;
        p.blocks = c.block;
        // Both cases end in 1, so each is an ordinary solve. Both fail, which lets the test check
        // that the second runs after the first has failed.
        p.cases = {"1 20000.0 0.0 0.0 1", "2 10000.0 0.0 0.0 1"};
        std::string input = test::Driver_Input(p);
        // This swaps the first "\n29000000.0\n" (12 characters long) for the huge modulus. If the
        // fixture's text held no such value, find would return npos and replace would throw
        // std::out_of_range.
        input.replace(input.find("\n29000000.0\n"), 12, "\n1.0e306\n");
        const test::RunResult r = test::Run_LGO(input);
        EXPECT_EQ(r.status, c.status) << r.report;
        // One not-a-number notice per load case, so two in all.
        EXPECT_EQ(test::Count_Text(r.report, "Top deflection is Not-A-Number after iteration 1"), 2);
        // The failure must surface only as error No. 28, never as error No. 11.
        EXPECT_EQ(r.report.find("Runtime Error No. 11"), std::string::npos);
        EXPECT_NE(r.messages.find("Computing lateral response of pile for load number 2"), std::string::npos);
        // Each failure is its case's alone, and with no case solved the
        // summary gives no maximum.
        for (const char* lc : {"1", "2"})
            EXPECT_NE(r.report.find(std::string("\nLoad case ") + lc +
                                    " has no solution due to runtime error No. 28; the analysis goes on.\n"),
                      std::string::npos)
                << lc;
        // Since neither case was solved, the summary has to say so instead of printing a maximum.
        EXPECT_NE(r.report.find("\nNo load case has a solution, so there is no maximum pile-head deflection or rotation.\n"),
                  std::string::npos);
        EXPECT_EQ(r.report.find("Maximum pile-head deflection"), std::string::npos);
        // The driver's own failure text, which differs for each driver.
        EXPECT_NE(r.report.find(c.text), std::string::npos) << r.report;
    }
}

// Two identical runs in one process must write identical report, plot and messages, so no state
// from the first run may leak into the second.
TEST(DriverRuns, ARepeatedCallGivesTheSameFiles) {
    // Every driver and the printed curves in one run, twice in one process.
    DriverPile p;
    // Every driver is switched on, together with printed and extended p-y curves, so that all of
    // their code paths run in each of the two runs.
    p.options = "ComputeKmatrix YES\nComputePushover YES\nComputePileBuckling YES\nPrintPYCurves YES\n"
                "ExtendPYCurvesMaximumDisp YES\n";
    // Case 1 ends in 0, which also runs the head-deflection-versus-length sweep, as the length
    // tests show. Case 2 ends in 1 and is solved once.
    p.cases = {"1 20000.0 0.0 0.0 0", "2 30000.0 0.0 0.0 1"};
    p.blocks = "DEPTHS OF PRINTED P-Y CURVES\n1\n1 10.0\nFOUNDATION STIFFNESS\n1\n3\n0\n"
               "PILE PUSHOVER ANALYSIS DATA\n2\n0\n3\n1.0\n0.1\n0.0\n"
               "DATA PILE BUCKLING ANALYSIS\n0\n4\n20000.0\n0.0\n0.0\n0.0\n0.0\n3000000.0\n";
    const test::RunResult first = test::Run_LGO(test::Driver_Input(p));
    const test::RunResult second = test::Run_LGO(test::Driver_Input(p));
    // Checking the first run alone is enough here, because the comparisons below then tie the
    // second run to it.
    ASSERT_EQ(first.status, 0) << first.report;
    EXPECT_TRUE(first.plot_problems.empty()) << test::Problems_Text(first.plot_problems);
    EXPECT_EQ(second.status, 0);
    // The reports are compared after Without_Clock_Lines, so only the lines it removes may differ
    // between the two runs.
    EXPECT_EQ(test::Without_Clock_Lines(first.report), test::Without_Clock_Lines(second.report));
    // The plot text is compared as a whole string, so every record and every digit must match.
    EXPECT_EQ(first.plot, second.plot);
    EXPECT_EQ(test::Without_Clock_Lines(first.messages), test::Without_Clock_Lines(second.messages));
}

}  // namespace
}  // namespace torvi
