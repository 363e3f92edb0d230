// Load blocks: LOADING with distributed loads, LRFD LOADS, LRFD FACTORS AND
// CASES and SOIL MOVEMENTS, with their numbered errors.
#include <gtest/gtest.h>

#include <string>

#include "input/input_model.h"
#include "tests/reader_fixture.h"

namespace torvi {
namespace {

using test::Count_Of;
using test::kOptionsSI;
using test::kOptionsUS;
using test::Read_Text;

// Each accessor returns a read-only view of the global input that `Read_Text` fills, so a check
// shows the state left by the most recent read in the test.
const PileHeadLoadData& H() { return g_Input.PileHeadLoads; }
const DistributedLoadData& D() { return g_Input.DistLoads; }
const LRFDData& L() { return g_Input.LRFD; }
const SoilMovementData& SM() { return g_Input.SoilMovements; }

// Puts an OPTIONS block with one extra line after the units block. For example,
// `With_Options(kOptionsUS, "UseSoilMovement ONE")` adds three lines: OPTIONS, the option, and END
// OPTIONS.
std::string With_Options(const char* units_block, const char* extra) {
    return std::string(units_block) + "OPTIONS\n" + extra + "\nEND OPTIONS\n";
}

TEST(LoadingBlock, CasesAndTheDeflectionVersusLengthFlag) {
    // Each case line holds the case number, the load type, two head conditions, the axial thrust
    // and the sweep flag. The stored arrays are indexed from 1 by case number.
    const test::ReadResult r = Read_Text(std::string(kOptionsUS) +
                                         "LOADING\n3\n1 1 20000 -5000 100000 0\n2 2 30000 0.001 50000 1\n"
                                         "3 5 0.5 0 0 2\nEND\n");
    ASSERT_EQ(r.status, 0) << r.report;
    // The options are reported as read before the loading block, in the order the blocks appear.
    EXPECT_NE(r.messages.find("Reading analysis options\nReading pile head loading data\n"), std::string::npos);
    EXPECT_EQ(H().i_NumLoadCases, 3);
    EXPECT_EQ(H().i_LoadType[2], 2);
    EXPECT_EQ(H().HeadCondition1[1], 20000.0);
    EXPECT_EQ(H().HeadCondition2[1], -5000.0);
    EXPECT_EQ(H().HeadCondition2[2], 0.001);
    EXPECT_EQ(H().AxialThrust[2], 50000.0);
    EXPECT_EQ(H().i_LoadType[3], 5);
    // Flag 1 asks for no sweep; 0 and 2 ask for it.
    EXPECT_TRUE(H().b_YtopVsLength[1]);
    EXPECT_FALSE(H().b_YtopVsLength[2]);
    EXPECT_TRUE(H().b_YtopVsLength[3]);
}

TEST(LoadingBlock, DistributedLoads) {
    // One profile for all cases, US: depths in feet become inches.
    test::ReadResult r = Read_Text(With_Options(kOptionsUS, "UseDistributedLoading ONE") +
                                   "LOADING\n1\n1 1 1000 0 0 1\n2\n1 0 15\n2 10 25\nEND\n");
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(D().NumDistLoadPoints[0], 2);
    EXPECT_EQ(D().DistLoadDepth[1][0], 0.0);
    EXPECT_EQ(D().DistLoadDepth[2][0], 120.0);
    EXPECT_EQ(D().DistLoad[2][0], 25.0);

    // SI depths stay in metres.
    r = Read_Text(With_Options(kOptionsSI, "UseDistributedLoading ONE") +
                  "LOADING\n1\n1 1 10 0 0 1\n2\n1 0 15\n2 10 25\nEND\n");
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(D().DistLoadDepth[2][0], 10.0);

    // A single profile without points clears every profile.
    r = Read_Text(With_Options(kOptionsUS, "UseDistributedLoading ALL") +
                  "LOADING\n1\n1 1 1000 0 0 1\n2\n1 0 15\n2 10 25\n"
                  "OPTIONS\nUseDistributedLoading ONE\nEND OPTIONS\nLOADING\n1\n1 1 1000 0 0 1\n0\nEND\n");
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(D().NumDistLoadPoints[0], 0);
    EXPECT_EQ(D().DistLoadDepth[2][1], 0.0);
    EXPECT_EQ(D().DistLoad[2][1], 0.0);

    // One profile per case: a case with no points clears its first two.
    r = Read_Text(With_Options(kOptionsUS, "UseDistributedLoading ALL") +
                  "LOADING\n2\n1 1 1000 0 0 1\n2 1 2000 0 0 1\n2\n1 0 15\n2 10 25\n3\n1 0 1\n2 5 2\n3 20 3\n"
                  "LOADING\n2\n1 1 1000 0 0 1\n2 1 2000 0 0 1\n3\n1 1 5\n2 2 6\n3 4 7\n0\nEND\n");
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(D().NumDistLoadPoints[1], 3);
    EXPECT_EQ(D().DistLoadDepth[3][1], 48.0);
    EXPECT_EQ(D().NumDistLoadPoints[2], 0);
    EXPECT_EQ(D().DistLoadDepth[1][2], 0.0);
    EXPECT_EQ(D().DistLoad[2][2], 0.0);
    EXPECT_EQ(D().DistLoadDepth[3][2], 240.0);  // beyond the two cleared points the old value stays
}

// `status` is the expected run error status. `report` is a substring that must appear somewhere in
// the report.
struct LoadErrorCase {
    const char* name;
    std::string body;
    int32_t status;
    std::string report;  // text the report holds
};

TEST(LoadBlocks, NumberedErrors) {
    // Only the count line is given, because the count is refused before any case line is read.
    std::string many_cases = "LOADING\n101\n";
    std::string many_points = With_Options(kOptionsUS, "UseDistributedLoading ONE") + "LOADING\n1\n1 1 0 0 0 1\n51\n";
    const std::string us = kOptionsUS;  // lines 2 to 13
    // Each expected status is 100 plus the printed error number. For example, 124 goes with "Error
    // No. 24" and 198 with "Error No. 98".
    const LoadErrorCase cases[] = {
        {"101 load cases", us + many_cases, 151,
         "Problem:  The number of load cases given in line 15 of the input file is 101,\n"
         "          more than the limit of 100.\n"
         "Solution: Reduce the number of load cases to 100 or less.\n"},
        {"51 distributed-load points", many_points, 151,
         "Problem:  The number of distributed-load points given in line 20 of the input file is 51,\n"},
        {"load type 6", us + "LOADING\n2\n1 1 0 0 0 1\n2 6 0 0 0 1\n", 124,
         "\n\n**** Input Data Error No. 24 ****\n\n"
         "Problem:  Load case 2 in line 17 of the input file has the load type 6,\n"
         "          but the pile-head load types are 1 to 5.\n"},
        {"load type 0", us + "LOADING\n1\n1 0 0 0 0 1\n", 124, "has the load type 0,\n"},
        {"LRFD load count 0", us + "LRFD LOADS\n0\n", 198,
         "\n\n***** Input Data Error No. 98 *****\n\nNumber of LRFD loads specified is 0\n"
         "This is outside of the valid range to 1 to 100\n\n\n\n\nTorvi ended prematurely"},
        {"LRFD load count 101", us + "LRFD LOADS\n101\n", 198, "Number of LRFD loads specified is 101\n"},
        {"LRFD load out of order", us + "LRFD LOADS\n2\n1 1 100 0 0 0\n3 1 100 0 0 0\n", 197,
         "\n\n***** Input Data Error No. 97 *****\n\nInput appears to be out-of-order for LRFD loading\n\n"
         "Input load number is 3 and the expected load number is 2\n\n\n"},
        {"LRFD one distributed point", us + "LRFD LOADS\n1\n1 1 100 0 0 1\n", 195,
         "\n\n***** Input Data Error No. 95 *****\n\n"
         "Number of distributed load points for LRFD load number 1 is outside of the valid range of 0 or 2 to 100.\n\n"
         "The input number of distributed load points is 1\n\n\n"},
        {"LRFD 101 distributed points", us + "LRFD LOADS\n1\n1 1 100 0 0 101\n", 195,
         "The input number of distributed load points is 101\n"},
        {"LRFD 51 distributed points", us + "LRFD LOADS\n1\n1 1 100 0 0 51\n", 151,
         "Problem:  The number of distributed-load points of an LRFD load given in line 16 of the input file is 51,\n"
         "          more than the limit of 50.\n"},
        {"LRFD point out of order", us + "LRFD LOADS\n1\n1 2 100 0 0 2\n1 0 5\n3 120 5\n", 196,
         "\n\n***** Input Data Error No. 96 *****\n\nInput appears to be out-of-order for LRFD distributed load 1\n\n"
         "Input distributed load point is 3\n and the expected point number is 2\n\n\n"},
        {"LRFD load type 14", us + "LRFD LOADS\n1\n1 14 100 0 0 0\n", 124,
         "Problem:  LRFD load 1 in line 16 of the input file has the load type 14,\n"
         "          but the LRFD load types are 1 to 13.\n"},
        {"LRFD combination count 0", us + "LRFD FACTORS AND CASES\n0\n", 194,
         "\n\n***** Input Data Error No. 94 *****\n\n"
         "Number of LRFD load combinations outside of the valid range of 1 to 100.\n\n"
         "Number of LRFD load combinations input is 0\n\n\n"},
        {"LRFD combination count 101", us + "LRFD FACTORS AND CASES\n101\n", 194,
         "Number of LRFD load combinations input is 101\n"},
        {"soil movement count 1", With_Options(kOptionsUS, "UseSoilMovement ONE") + "SOIL MOVEMENTS\n1\n1 0 1\n", 153,
         "**** Input Data Error No. 53 ****\n\nNumber of lines specified for soil movement data = 1\n"
         "The number of lines of soil movement data cannot be less than 2 or exceed 100.\n\n"},
        {"soil movement count 101", With_Options(kOptionsUS, "UseSoilMovement ONE") + "SOIL MOVEMENTS\n101\n", 153,
         "Number of lines specified for soil movement data = 101\n"},
    };
    for (const LoadErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // END is appended so that the file is properly closed once the failing line has been read.
        const test::ReadResult r = Read_Text(c.body + "END\n");
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.report.find(c.report), std::string::npos) << r.report;
        // The LRFD errors are written to the report only; the others to both files.
        const bool report_only = c.status >= 194 && c.status <= 198;
        EXPECT_EQ(r.messages.find("Input Data Error No.") == std::string::npos, report_only) << r.messages;
    }
    // Nothing of a refused count is stored.
    Read_Text(us + many_cases);
    EXPECT_EQ(H().i_NumLoadCases, 0);
    Read_Text(many_points);
    EXPECT_EQ(D().NumDistLoadPoints[0], 0);
}

TEST(LRFDBlocks, LoadsAndCombinations) {
    // The LRFD load lines hold the number, the type, three values and a distributed point count.
    // Load 2's two points follow on their own lines.
    const test::ReadResult r = Read_Text(
        std::string(kOptionsUS) +
        "LRFD LOADS\n2\n1 1 1000 2000 3000 0\n2 13 10 20 30 2\n1 0 5\n2 120 7\n"
        "LRFD FACTORS AND CASES\n2\n1 1.25 1.5 0 0 0 0 0 0 0 0 0 0 0 0 -1\n  Strength I  \n"
        "2 0.9 0 0 0 0 0 0 0 0 0\n 0 0 0.5 0.85 0.7\nService\nEND\n");
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(L().i_NumLRFDLoads, 2);
    EXPECT_EQ(L().LRFDLoadType[2], 13);
    EXPECT_EQ(L().LRFDLoadMoment[1], 2000.0);
    EXPECT_EQ(L().LRFDNumDistPoints[1], 0);
    EXPECT_EQ(L().LRFDNumDistPoints[2], 2);
    // `LRFDFactors` and the point arrays are indexed [item][load or combination], so the second
    // subscript picks the LRFD load or combination.
    EXPECT_EQ(L().LRFDDistDepth[2][2], 120.0);  // inches, not converted
    EXPECT_EQ(L().LRFDDistLoad[2][2], 7.0);
    EXPECT_EQ(L().i_NumLRFDCases, 2);
    EXPECT_EQ(L().LRFDFactors[1][1], 1.25);
    EXPECT_EQ(L().LRFDFactors[2][1], 1.5);
    // Resistance factors of 0 or less become 0.75.
    EXPECT_EQ(L().ResistFactorMoment[1], 0.75);
    EXPECT_EQ(L().ResistFactorShear[1], 0.75);
    // The trailing blanks of the name line are dropped and the leading blanks kept.
    EXPECT_EQ(L().LRFD_CaseName[1], "  Strength I");
    // The 15 values of a combination may spread over lines.
    EXPECT_EQ(L().LRFDFactors[1][2], 0.9);
    // Combination 2 gives 0.9 and nine zeros on its first line. The next line supplies 0, 0 and
    // 0.5 as factors 11 to 13, then 0.85 and 0.7.
    EXPECT_EQ(L().LRFDFactors[13][2], 0.5);
    EXPECT_EQ(L().ResistFactorMoment[2], 0.85);
    EXPECT_EQ(L().ResistFactorShear[2], 0.7);
    EXPECT_EQ(L().LRFD_CaseName[2], "Service");
    EXPECT_NE(r.messages.find("Reading LRFD unfactored load data\nReading LRFD load and resistance factor data \n"),
              std::string::npos);
}

TEST(LRFDBlocks, CombinationsWithoutFactorsAreAllReportedThenTheRunEnds) {
    // Five combinations, each with resistance factors 0.9 0.9 and a name line "Case j".
    // Combination 3 has all-zero factors, and combination 4 has the factors 1 and -1.
    std::string block = "LRFD FACTORS AND CASES\n5\n";
    const char* factors[5] = {"1 0 0 0 0 0 0 0 0 0 0 0 0", "1.2 0 0 0 0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0 0 0 0 0",
                              "1 -1 0 0 0 0 0 0 0 0 0 0 0", "0.9 0 0 0 0 0 0 0 0 0 0 0 0"};
    for (int j = 1; j <= 5; ++j) block += std::to_string(j) + " " + factors[j - 1] + " 0.9 0.9\nCase " + std::to_string(j) + "\n";
    // The TITLE keyword follows the block, so the messages show whether reading went on after it.
    const test::ReadResult r = Read_Text(std::string(kOptionsUS) + block + "TITLE\n");
    // 172 is error 72. Both faulty combinations are reported, in input order, before the run
    // stops.
    EXPECT_EQ(r.status, 172);
    EXPECT_EQ(Count_Of(r.report, "***** Input Data Error No. 72 *****"), 2);
    const std::size_t third = r.report.find("The number of the LRFD load combination in error is 3\n");
    const std::size_t fourth = r.report.find("The number of the LRFD load combination in error is 4\n");
    EXPECT_NE(third, std::string::npos);
    EXPECT_NE(fourth, std::string::npos);
    EXPECT_LT(third, fourth);
    EXPECT_EQ(Count_Of(r.report, "Torvi ended prematurely due to input error number INP00072"), 2);
    // The name of the last combination is still stored, so the whole block is read before the run
    // ends.
    EXPECT_EQ(L().LRFD_CaseName[5], "Case 5");
    EXPECT_EQ(r.messages.find("Reading title data"), std::string::npos);  // the run ends after the block
}

TEST(SoilMovementsBlock, ProfilesAndUnits) {
    // SI movements are given in millimetres and stored in metres.
    test::ReadResult r = Read_Text(With_Options(kOptionsSI, "UseSoilMovement ONE") +
                                   "SOIL MOVEMENTS\n2\n1 0 25\n2 6.5 0\nEND\n");
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(SM().i_NumSoilMovePoints[0], 2);
    EXPECT_DOUBLE_EQ(SM().SoilMoveValue[1][0], 0.025);
    EXPECT_EQ(SM().SoilMoveDepth[2][0], 6.5);
    EXPECT_NE(r.messages.find("Reading soil movement data\n"), std::string::npos);

    // One profile per load case, US: movements in inches, depths in feet
    // (converted later).
    r = Read_Text(With_Options(kOptionsUS, "UseSoilMovement ALL") +
                  "LOADING\n2\n1 1 0 0 0 1\n2 1 0 0 0 1\nSOIL MOVEMENTS\n2\n1 0 2\n2 10 0\n3\n1 0 3\n2 5 1\n3 10 0\nEND\n");
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(SM().i_NumSoilMovePoints[1], 2);
    EXPECT_EQ(SM().i_NumSoilMovePoints[2], 3);
    EXPECT_EQ(SM().SoilMoveValue[1][2], 3.0);
    EXPECT_EQ(SM().SoilMoveDepth[3][2], 10.0);
    EXPECT_NE(r.messages.find("Reading multiple soil movement profile data\n"), std::string::npos);

    // Without either option the block is its keyword line alone.
    r = Read_Text(std::string(kOptionsUS) + "SOIL MOVEMENTS\nEND\n");
    EXPECT_EQ(r.status, 0);
}

}  // namespace
}  // namespace torvi
