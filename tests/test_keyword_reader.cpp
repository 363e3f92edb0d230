// Keyword input file: the keyword lines and their blocks, unrecognized lines,
// the short blocks read by the top loop, files that end early or hold bad
// items, the checks after END, and whole runs through the entry point.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "input/input_model.h"
#include "tests/harness.h"
#include "tests/pile_inputs.h"
#include "tests/reader_fixture.h"

namespace torvi {
namespace {

using test::kOptionsEI;
using test::kOptionsUS;
using test::Read_Text;

// Read-only short name for g_Input, the model that the last Read_Text filled, used inside the
// check lambdas.
const InputModel& M() { return g_Input; }

// The exact Input Error 99 text: the offending line is padded with blanks to 256 characters,
// framed by blank lines.
std::string Error99_Block(const std::string& line) {
    return "\n\n***** Input Error No. 99 *****\n\nThe following line is unrecognized or is out-of-order\n\n" + line +
           std::string(256 - line.size(), ' ') + "\n\n\n";
}

// A keyword case: a trace name, the lines after the OPTIONS blocks up to END, and the checks run
// once the read succeeds.
struct KeywordCase {
    const char* name;
    std::string body;  // lines after the OPTIONS block, up to END
    std::function<void()> check;
};

// Every keyword line, with a small block of data and what it stores.
TEST(KeywordLines, EveryKeywordReadsItsBlock) {
    // These options turn on the blocks that otherwise leave their data lines unread (see
    // BlocksThatDependOnAnOptionLeaveTheirDataLinesUnread).
    const std::string opt_all = std::string(kOptionsUS) +
                                "OPTIONS\nUsePYModifiers YES\nPrintPYCurves YES\nComputePushover YES\n"
                                "ComputePileBuckling YES\nUseSoilMovement ONE\nEND OPTIONS\n";
    // The axial-thrust blocks replace the load cases: they serve a
    // bending-properties-only run (a pile analysis refuses them).
    const std::string kBendingOnly = "OPTIONS\nComputeEIOnly YES\nEND OPTIONS\n";
    const KeywordCase cases[] = {
        {"TITLE", "TITLE\nline one\n  line two\n\nline four\nline five   \n",
         [] {
             // c_Title counts from 1; leading blanks stay, an empty line stays empty, and trailing
             // blanks are cut.
             EXPECT_EQ(M().Title.c_Title[1], "line one");
             EXPECT_EQ(M().Title.c_Title[2], "  line two");
             EXPECT_EQ(M().Title.c_Title[3], "");
             EXPECT_EQ(M().Title.c_Title[5], "line five");
         }},
        {"TITLE with trailing blanks", "TITLE   \na\nb\nc\nd\ne\n", [] { EXPECT_EQ(M().Title.c_Title[5], "e"); }},
        {"AXIAL THRUST LOADS", kBendingOnly + "AXIAL THRUST LOADS\n3\n1 300\n2 100\n3 200\n",
         [] {
             // The thrusts arrive as 300, 100, 200 under indices 1 to 3 and are stored in
             // ascending order whatever index they were given.
             EXPECT_EQ(M().PileHeadLoads.i_NumLoadCases, 3);
             EXPECT_EQ(M().PileHeadLoads.AxialThrust[1], 100.0);
             EXPECT_EQ(M().PileHeadLoads.AxialThrust[2], 200.0);
             EXPECT_EQ(M().PileHeadLoads.AxialThrust[3], 300.0);
         }},
        {"AXIAL THRUST LOADING mode 2 skips three lines", kBendingOnly + "AXIAL THRUST LOADING\n2\n2\n1.5\n2.5\n3.5\n1 500\n2 250\n",
         [] {
             EXPECT_EQ(M().Thrusts.i_AxialThrustMode, 2);
             EXPECT_EQ(M().PileHeadLoads.i_NumLoadCases, 2);
             EXPECT_EQ(M().PileHeadLoads.AxialThrust[1], 250.0);
             EXPECT_EQ(M().PileHeadLoads.AxialThrust[2], 500.0);
         }},
        {"AXIAL THRUST LOADING mode 1 skips none", kBendingOnly + "AXIAL THRUST LOADING\n1\n1\n1 700\n",
         [] { EXPECT_EQ(M().PileHeadLoads.AxialThrust[1], 700.0); }},
        {"AXIAL THRUST LOADS count 0", kBendingOnly + "AXIAL THRUST LOADS\n0\n",
         [] { EXPECT_EQ(M().PileHeadLoads.i_NumLoadCases, 1); }},
        {"SOIL LAYERS", "SOIL LAYERS\n1\n16 0 10\n60 100\n62 200\n",
         [] {
             // One layer line (model 16, top 0, bottom 10) followed by its two value lines; the
             // second value line gives StrengthEs[2] = 200.
             EXPECT_EQ(M().SoilProfile.i_Number_of_Layers, 1);
             EXPECT_EQ(M().SoilProfile.StrengthEs[2], 200.0);
         }},
        {"TIP SHEAR", "TIP SHEAR\n2\n1 0.1 100\n2 0.2 250\n",
         [] {
             // Each row holds an index, a deflection and a shear value.
             EXPECT_EQ(M().TipCurves.i_NumTipShearPoints, 2);
             EXPECT_EQ(M().TipCurves.TipShearDefl[2], 0.2);
             EXPECT_EQ(M().TipCurves.TipShearValue[2], 250.0);
         }},
        {"TIP MOMENT", "TIP MOMENT\n1\n1 0.01 5000\n",
         [] {
             // Each row holds an index, a rotation and a moment value.
             EXPECT_EQ(M().TipCurves.i_NumTipMomentPoints, 1);
             EXPECT_EQ(M().TipCurves.TipMomentRotation[1], 0.01);
             EXPECT_EQ(M().TipCurves.TipMomentValue[1], 5000.0);
         }},
        {"PILE BATTER AND SLOPE", "PILE BATTER AND SLOPE\n10\n4\n",
         [] {
             // Angles are read in degrees and stored in radians: 10 degrees is 0.174533 and 4
             // degrees is 0.069813, and the effective angle 0.104720 is 10 - 4 = 6 degrees.
             EXPECT_NEAR(M().BatterSlope.SlopeAngle, 0.17453292519943295, 1e-15);
             EXPECT_NEAR(M().BatterSlope.BatterAngle, 0.06981317007977318, 1e-15);
             EXPECT_NEAR(M().BatterSlope.EffectiveSlopeAngle, 0.10471975511965977, 1e-15);
         }},
        {"GROUPEFF", "GROUPEFF\n2\n1 0 0.5 1.0\n2 20 0.8 1.2\n",
         [] {
             // GROUPEFF and GROUP EFFECT FACTORS fill the same table; a row is index, depth, p
             // multiplier and y multiplier.
             EXPECT_EQ(M().PYModifiers.i_NumPYModPoints, 2);
             EXPECT_EQ(M().PYModifiers.PMultDepth[2], 20.0);
             EXPECT_EQ(M().PYModifiers.PMultiplier[2], 0.8);
             EXPECT_EQ(M().PYModifiers.YMultiplier[2], 1.2);
         }},
        {"GROUP EFFECT FACTORS", "GROUP EFFECT FACTORS\n1\n1 5 0.7 1.1\n",
         [] { EXPECT_EQ(M().PYModifiers.PMultiplier[1], 0.7); }},
        {"LRFD LOADS", "LRFD LOADS\n1\n1 3 100 200 300 0\n",
         [] {
             // The row is index, type 3, then three values; the third of them, 300, is the axial
             // load.
             EXPECT_EQ(M().LRFD.i_NumLRFDLoads, 1);
             EXPECT_EQ(M().LRFD.LRFDLoadType[1], 3);
             EXPECT_EQ(M().LRFD.LRFDLoadAxial[1], 300.0);
         }},
        {"LRFD FACTORS AND CASES", "LRFD FACTORS AND CASES\n1\n1 1.25 0 0 0 0 0 0 0 0 0 0 0 0.5 0.9 0.8\nStrength I\n",
         [] {
             // Fifteen factors follow the index: 1.25, eleven zeros, then 0.5 as factor 13; the
             // next line is read whole as the case name.
             EXPECT_EQ(M().LRFD.i_NumLRFDCases, 1);
             EXPECT_EQ(M().LRFD.LRFDFactors[13][1], 0.5);
             EXPECT_EQ(M().LRFD.LRFD_CaseName[1], "Strength I");
         }},
        {"LOADING", "LOADING\n1\n1 1 1000 0 0 1\n", [] { EXPECT_EQ(M().PileHeadLoads.HeadCondition1[1], 1000.0); }},
        {"SOIL MOVEMENTS", "SOIL MOVEMENTS\n2\n1 0 1.5\n2 10 0\n",
         [] { EXPECT_EQ(M().SoilMovements.SoilMoveValue[1][0], 1.5); }},
        {"DEPTHS OF PRINTED P-Y CURVES", "DEPTHS OF PRINTED P-Y CURVES\n4\n1 10\n2 5\n3 10.0000005\n4 7\n",
         [] {
             // The depths 10, 5, 10.0000005 and 7 become three sorted depths: 10.0000005 counts as
             // a duplicate of 10 and is dropped.
             const PYOutputDepthData& d = M().PYOutputDepths;
             EXPECT_EQ(d.i_NumPYOutputDepths, 3);
             EXPECT_EQ(d.SpecifiedPYDepth[1].Depth, 5.0);
             EXPECT_EQ(d.SpecifiedPYDepth[2].Depth, 7.0);
             EXPECT_EQ(d.SpecifiedPYDepth[3].Depth, 10.0);
         }},
        {"FOUNDATION STIFFNESS mode 1", "FOUNDATION STIFFNESS\n1\n10\n1\n",
         [] {
             // Mode 1 reads a run count and a distribution code; mode 2 (below) reads two more
             // values, a head deflection and a head rotation.
             EXPECT_EQ(M().Drivers.i_StiffMatrixMode, 1);
             EXPECT_EQ(M().Drivers.i_NumStiffMatrixRuns, 10);
             EXPECT_EQ(M().Drivers.i_StiffMatrixDistribution, 1);
         }},
        {"FOUNDATION STIFFNESS mode 2", "FOUNDATION STIFFNESS\n2\n10\n0\n1.5\n0.01\n",
         [] {
             EXPECT_EQ(M().Drivers.KMaxHeadDefl, 1.5);
             EXPECT_EQ(M().Drivers.KMaxHeadRotation, 0.01);
         }},
        {"PILE PUSHOVER ANALYSIS DATA", "PILE PUSHOVER ANALYSIS DATA\n2\n1\n20\n5.0\n0.1\n50000\n",
         [] {
             // The block "2 1 20 5.0 0.1 50000" gives mode 2, 20 steps, the largest and smallest
             // deflections, then the axial load.
             const DriverControlData& d = M().Drivers;
             EXPECT_EQ(d.i_PushoverMode, 2);
             EXPECT_EQ(d.i_NumPushoverSteps, 20);
             EXPECT_EQ(d.PushoverMaxDefl, 5.0);
             EXPECT_EQ(d.PushoverMinDefl, 0.1);
             EXPECT_EQ(d.PushoverAxialLoad, 50000.0);
         }},
        {"DATA PILE BUCKLING ANALYSIS", "DATA PILE BUCKLING ANALYSIS\n1\n10\n1000\n0\n0.0\n0\n0\n400000\n",
         [] {
             // Of the eight buckling values, the first three give the fixity, the number of loads
             // and the head shear, and the last gives the largest load.
             const DriverControlData& d = M().Drivers;
             EXPECT_EQ(d.i_BucklingFixity, 1);
             EXPECT_EQ(d.NumBucklingLoads, 10);
             EXPECT_EQ(d.BucklingHeadShear, 1000.0);
             EXPECT_EQ(d.BucklingMaxLoad, 400000.0);
         }},
    };
    for (const KeywordCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is a whole file: the options, the case body and a closing END.
        const test::ReadResult r = Read_Text(opt_all + c.body + "END\n");
        ASSERT_EQ(r.status, 0) << r.report;
        c.check();
    }
}

TEST(KeywordLines, SectionsLineGoesToTheSectionsReader) {
    // The SECTIONS line is a keyword: whatever its reader makes of the
    // block, the line itself is never an unrecognized line.
    const test::ReadResult r = Read_Text(std::string(kOptionsEI) + "SECTIONS\n0\nEND\n");
    // Only the absence of Error 99 is checked; the sections reader may still refuse a count of 0
    // in its own way.
    EXPECT_NE(r.status, 199);
    EXPECT_EQ(r.report.find("Input Error No. 99"), std::string::npos);
}

TEST(KeywordLines, LinesThatAreNoKeywordAreInputError99) {
    // Each one misses a keyword: a leading blank, lower case, an empty line, END OPTIONS outside
    // OPTIONS, a trailing tab (trailing blanks pass for TITLE, a tab does not), a number, or END
    // with a period.
    const char* const lines[] = {" TITLE", "Title", "", "END OPTIONS", "TITLE\t", "1", "END."};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const test::ReadResult r = Read_Text(std::string(kOptionsEI) + line + "\nEND\n");
        // The status is 100 plus the error number: 199 for Input Error 99, as 151 is for Error 51
        // and 107 for Error 7 below.
        EXPECT_EQ(r.status, 199);
        // The report must start with the exact error block, up to the "Torvi ended" line; the
        // messages channel carries the same block.
        EXPECT_EQ(r.report.substr(0, r.report.find("\n\nTorvi ended")), Error99_Block(line)) << r.report;
        EXPECT_NE(r.report.find("Torvi ended prematurely due to input error number INP00099"), std::string::npos);
        EXPECT_NE(r.messages.find(Error99_Block(line)), std::string::npos);
    }
}

TEST(KeywordLines, OnlyEndReadsNothing) {
    const test::ReadResult r = Read_Text(std::string(kOptionsEI) + "END\n");
    EXPECT_EQ(r.status, 0);
    // With no blocks after the options, only the two opening progress lines are written.
    EXPECT_EQ(r.messages, "Input of data begun\n\nReading analysis options\n");
    // b_OppositeDirectionLoad is on by default.
    EXPECT_TRUE(M().Options.b_OppositeDirectionLoad);
}

// With their options off, GROUPEFF reads only its count, so the top loop meets its first data
// line; the other three blocks read nothing, so the loop meets their first line.
TEST(KeywordLines, BlocksThatDependOnAnOptionLeaveTheirDataLinesUnread) {
    struct Case {
        const char* block;
        const char* quoted;  // the first data line, reached by the top loop
    };
    const Case cases[] = {
        {"GROUPEFF\n2\n1 0 0.5 1.0\n2 20 0.8 1.2\n", "1 0 0.5 1.0"},
        {"DEPTHS OF PRINTED P-Y CURVES\n1\n1 10\n", "1"},
        {"PILE PUSHOVER ANALYSIS DATA\n2\n1\n20\n", "2"},
        {"DATA PILE BUCKLING ANALYSIS\n1\n10\n", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        const test::ReadResult r = Read_Text(std::string(kOptionsUS) + c.block + "END\n");
        EXPECT_EQ(r.status, 199);
        EXPECT_NE(r.report.find(Error99_Block(c.quoted)), std::string::npos) << r.report;
    }
    // GROUPEFF with the option off still stores its count.
    Read_Text(std::string(kOptionsUS) + "GROUPEFF\n2\n1 0 0.5 1.0\n");
    EXPECT_EQ(M().PYModifiers.i_NumPYModPoints, 2);
}

// A count above 101 is reported as an INPUT ERROR, yet the run goes on with status 0 and every
// value is read: 150 deflections, the last one 0.01 x 150 = 1.5.
TEST(KeywordLines, LargeDriverCountsAreReportedAndReadOn) {
    std::string pushover = std::string(kOptionsUS) + "OPTIONS\nComputePushover YES\nEND OPTIONS\n" +
                           "PILE PUSHOVER ANALYSIS DATA\n0\n2\n150\n";
    // std::to_string writes each deflection with six decimals, such as "0.010000".
    for (int k = 1; k <= 150; ++k) pushover += std::to_string(0.01 * k) + "\n";
    pushover += "25000\nEND\n";
    test::ReadResult r = Read_Text(pushover);
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(r.report,
              "**** INPUT ERROR ****\n\nProblem:  The number of pushover steps = 150 and exceeds the maximum of 101\n");
    EXPECT_EQ(M().Drivers.i_NumPushoverSteps, 150);
    EXPECT_DOUBLE_EQ(M().Drivers.PushoverUserDefl[150], 1.5);
    EXPECT_EQ(M().Drivers.PushoverAxialLoad, 25000.0);

    // Mode 0 reads a count of 102 and one more value; the count is stored as given.
    r = Read_Text(std::string(kOptionsUS) + "FOUNDATION STIFFNESS\n0\n102\n0\nEND\n");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.report,
              "**** INPUT ERROR ****\n\nProblem:  The number of point for K matrix  = 102 and exceeds the maximum of 101\n");
    EXPECT_EQ(M().Drivers.i_NumStiffMatrixRuns, 102);

    // After mode 0 and the count 300, six values are read, and the last, 6, becomes the largest
    // buckling load.
    r = Read_Text(std::string(kOptionsUS) + "OPTIONS\nComputePileBuckling YES\nEND OPTIONS\n" +
                  "DATA PILE BUCKLING ANALYSIS\n0\n300\n1\n2\n3\n4\n5\n6\nEND\n");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.report,
              "**** INPUT ERROR ****\n\nProblem:  The number of pile buckling steps = 300 and exceeds the maximum of 101\n");
    EXPECT_EQ(M().Drivers.BucklingMaxLoad, 6.0);
}

// An over-long count: a trace name, the block, and the expected Problem line of Input Data Error
// 51.
struct CountCase {
    const char* name;
    std::string body;
    const char* problem;  // the Problem line of Input Error 51
};

// A count larger than the table it fills ends the run before anything is
// stored.
TEST(KeywordLines, CountsBeyondTheirTablesAreInputError51) {
    const std::string opt = std::string(kOptionsUS) +
                            "OPTIONS\nUsePYModifiers YES\nPrintPYCurves YES\nComputePushover YES\nEND OPTIONS\n";
    // opt ends on line 18 of the file.
    const CountCase cases[] = {
        {"tip shear", "TIP SHEAR\n53\n1 0 0\n",
         "Problem:  The number of points of the tip shear curve given in line 20 of the input file is 53,"},
        {"tip moment", "TIP MOMENT\n60\n",
         "Problem:  The number of points of the tip moment curve given in line 20 of the input file is 60,"},
        {"p-y modifiers", "GROUPEFF\n81\n",
         "Problem:  The number of p-y modifier points given in line 20 of the input file is 81,"},
        {"printed depths", "DEPTHS OF PRINTED P-Y CURVES\n101\n",
         "Problem:  The number of depths of printed p-y curves given in line 20 of the input file is 101,"},
        {"thrusts", "AXIAL THRUST LOADS\n101\n",
         "Problem:  The number of axial thrust loads given in line 20 of the input file is 101,"},
        {"pushover deflections", "PILE PUSHOVER ANALYSIS DATA\n0\n2\n205\n",
         "Problem:  The number of pushover deflections given in line 22 of the input file is 205,"},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        const test::ReadResult r = Read_Text(opt + c.body + "END\n");
        // Error 51 ends the run with status 151.
        EXPECT_EQ(r.status, 151);
        EXPECT_NE(r.report.find(std::string("\n\n**** Input Data Error No. 51 ****\n\n") + c.problem + "\n"),
                  std::string::npos)
            << r.report;
        EXPECT_NE(r.messages.find(c.problem), std::string::npos);
        EXPECT_NE(r.report.find("Torvi ended prematurely due to input error number INP00051"), std::string::npos);
    }
    // The file ends right after the count with no END, and Error 51 still comes first; its text
    // gives the limit of 52 for tip shear points.
    const test::ReadResult r = Read_Text(opt + "TIP SHEAR\n53\n");
    EXPECT_NE(r.report.find("          more than the limit of 52.\n"
                            "Solution: Reduce the number of points of the tip shear curve to 52 or less.\n"),
              std::string::npos)
        << r.report;
    // The refused count of 53 is not stored.
    EXPECT_EQ(M().TipCurves.i_NumTipShearPoints, 0);
}

// A file that ends early or holds a bad item: the body, the expected status and a fragment of the
// Problem text.
struct BadFileCase {
    const char* name;
    std::string body;
    int32_t status;
    const char* problem;
};

// Files that end early and items that are not what a read needs end the run
// with a numbered error naming the line.
TEST(KeywordLines, EarlyEndsAndBadItemsAreNumberedErrors) {
    const std::string us = kOptionsUS;  // lines 2 to 13 of the file
    const BadFileCase cases[] = {
        {"no END", us + "TITLE\na\nb\nc\nd\ne\n", 191,
         "Problem:  The input file ends before the line END (last line read: 19)."},
        {"inside TITLE", "TITLE\na\nb\n", 191, "Problem:  The input file ends before the line END (last line read: 4)."},
        {"inside LOADING", us + "LOADING\n2\n1 1 1000 0 0 1\n", 191,
         "Problem:  The input file ends before the line END (last line read: 16)."},
        {"inside OPTIONS", "OPTIONS\nUnits USCS\n", 191,
         "Problem:  The input file ends before the line END OPTIONS (last line read: 3)."},
        {"option value missing", "OPTIONS\nNumberPileIncrements\n", 191,
         "Problem:  The input file ends before the line END (last line read: 3)."},
        {"letters for a count", us + "LOADING\nabc\n", 146,
         "Problem:  A number is expected but not found in line 15 of the input file:\n          abc\n"},
        {"letters in a load line", us + "LOADING\n1\n1 1 1000 x 0 1\n", 146,
         "Problem:  A number is expected but not found in line 16 of the input file:\n          1 1 1000 x 0 1\n"},
        {"keyword where a value is due", us + "SOIL LAYERS\nEND\n", 146,
         "Problem:  A number is expected but not found in line 15 of the input file:"},
        {"increments with a decimal point", "OPTIONS\nNumberPileIncrements\n100.0\n", 147,
         "Problem:  A whole number is expected in line 4 of the input file:"},
        {"model number with a decimal point", us + "SOIL LAYERS\n1\n1.0 0 10\n", 147,
         "Problem:  A whole number is expected in line 16 of the input file:"},
    };
    for (const BadFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const test::ReadResult r = Read_Text(c.body);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.report.find(c.problem), std::string::npos) << r.report;
        EXPECT_NE(r.messages.find(c.problem), std::string::npos);
    }
}

// Values the analysis needs, and values read in the units of the run: the
// checks made once the whole file is read.
TEST(KeywordLines, ChecksAfterEnd) {
    struct Case {
        const char* name;
        std::string body;
        int32_t status;
        const char* text;
    };
    // The four iteration controls that a pile analysis needs, used by the distributed-loads case.
    const std::string controls =
        "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\nConvergenceTolerance\n1e-5\n";
    // Status 123 marks a required OPTIONS line that is missing; an empty file ("END" alone) fails
    // first on the unit system.
    const Case cases[] = {
        {"no Units", "OPTIONS\nComputeEIOnly YES\nEND OPTIONS\nEND\n", 123,
         "Problem:  The input file does not set the unit system:\n"
         "          the OPTIONS block has no line Units USCS or Units SI.\n"
         "Solution: Add this line to the OPTIONS block.\n"},
        {"no analysis type", "OPTIONS\nUnits SI\nEND OPTIONS\nEND\n", 123,
         "          the OPTIONS block has no line ComputeEIOnly YES or ComputeEIOnly NO.\n"},
        {"no increments", "OPTIONS\nUnits USCS\nComputeEIOnly NO\nIterationsLimit\n100\nEND OPTIONS\nEND\n", 123,
         "Problem:  The input file does not set the number of pile increments:\n"},
        {"no tolerance",
         "OPTIONS\nUnits USCS\nComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
         "MaxDeflectionLimit\n100\nEND OPTIONS\nEND\n",
         123, "the OPTIONS block has no line ConvergenceTolerance.\n"},
        {"empty file", "END\n", 123, "Problem:  The input file does not set the unit system:\n"},
        {"tolerance checked in the units set later",
         "OPTIONS\nComputeEIOnly NO\nConvergenceTolerance\n0.5\nUnits USCS\nNumberPileIncrements\n100\n"
         "IterationsLimit\n100\nMaxDeflectionLimit\n100\nEND OPTIONS\nEND\n",
         166, "Input value for convergence tolerance is too large (more than 0.1 inches). \n"},
        {"distributed loads before Units",
         "OPTIONS\nUseDistributedLoading ONE\nEND OPTIONS\nLOADING\n1\n1 1 1000 0 0 1\n2\n1 0 10\n2 10 10\n"
         "OPTIONS\nUnits USCS\nComputeEIOnly NO\n" + controls + "END OPTIONS\nEND\n",
         107,
         "Problem:  The LOADING block in line 5 of the input file was read before the\n"
         "          unit system in force at END was set: its values were read in other units.\n"},
        {"soil movements read under other units",
         "OPTIONS\nUnits USCS\nUseSoilMovement ONE\nEND OPTIONS\nSOIL MOVEMENTS\n2\n1 0 10\n2 5 0\n"
         "OPTIONS\nUnits SI\nComputeEIOnly YES\nEND OPTIONS\nEND\n",
         107, "Problem:  The SOIL MOVEMENTS block in line 6 of the input file was read before the\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::ReadResult r = Read_Text(c.body);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.report.find(c.text), std::string::npos) << r.report;
    }
    // A bending-properties-only run needs no iteration controls.
    EXPECT_EQ(Read_Text(std::string(kOptionsEI) + "END\n").status, 0);
}

// A block whose values the reader stores by the unit system in force is
// refused (Input Data Error 7) only when that unit system stores them
// otherwise than the final one.  Before any Units line SI conversions are
// not made, so US sections and soil movements and SI distributed loads are
// stored as the final unit system stores them; SI sections are not divided
// by 1000, and strands take no unit system's table values.
TEST(KeywordLines, BlocksReadBeforeTheUnitsLineAreRefusedOnlyWhereTheyWouldBeStoredOtherwise) {
    // Concrete lines of the prestressed section: strength, then three option lines.
    const std::string concrete =
        "4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
    // Section type 5 with automatically placed strands, used both before and after the Units line.
    const std::string prestressed = "SECTIONS\n1\n1\n5\n40\n0\n24\n" + concrete +
                                    "Autoposition strands\n1\n3\n8\n200000\n0.2\n3\n0\n"
                                    "Adjust Softening of Moment Curvature\n";
    struct Case {
        const char* name;
        std::string body;
        int32_t status;
        const char* text;
        std::function<void()> check;
    };
    // The US steel pipe read before Units keeps its values (24 in, 0.5 in), while the SI pipe read
    // the same way is refused with status 107.
    const Case cases[] = {
        {"US steel pipe before Units", "SECTIONS\n1\n1\n4\n10\n0\n24\n0.5\n36000\n29000000\n" + std::string(kOptionsUS),
         0, "",
         [] {
             EXPECT_EQ(M().Sections.SectionData[1].SecDiameter, 24.0);
             EXPECT_EQ(M().Sections.SectionData[1].SecWallThickness, 0.5);
         }},
        {"SI steel pipe before Units",
         "SECTIONS\n1\n1\n4\n10\n0\n610\n12.7\n250000\n200000000\n" + std::string(test::kOptionsSI), 107,
         "Problem:  The SECTIONS block in line 2 of the input file was read before the\n"
         "          unit system in force at END was set: its values were read in other units.\n",
         {}},
        {"US prestressed pile before Units", prestressed + kOptionsUS, 107,
         "**** Input Data Error No. 7 ****\n\n"
         "Problem:  The prestressing strands of the SECTIONS block in line 2 of the input file were\n"
         "          read before the unit system in force at END was set: their diameters,\n"
         "          areas, strengths and moduli were taken in other units.\n"
         "Solution: Put the OPTIONS block with its Units line before this block.\n",
         {}},
        {"US prestressed pile after Units", kOptionsUS + prestressed, 0, "", {}},
        {"SI distributed loads before Units",
         "OPTIONS\nUseDistributedLoading ONE\nEND OPTIONS\nLOADING\n1\n1 1 1000 0 0 1\n2\n1 0 10\n2 10 10\n" +
             std::string(test::kOptionsSI),
         0, "", [] { EXPECT_EQ(M().DistLoads.DistLoadDepth[2][0], 10.0); }},
        {"US soil movements before Units",
         "OPTIONS\nUseSoilMovement ONE\nEND OPTIONS\nSOIL MOVEMENTS\n2\n1 0 10\n2 5 0\n" + std::string(kOptionsUS), 0,
         "", [] { EXPECT_EQ(M().SoilMovements.SoilMoveValue[1][0], 10.0); }},
        {"SI soil movements before Units",
         "OPTIONS\nUseSoilMovement ONE\nEND OPTIONS\nSOIL MOVEMENTS\n2\n1 0 10\n2 5 0\n" + std::string(test::kOptionsSI),
         107, "Problem:  The SOIL MOVEMENTS block in line 5 of the input file was read before the\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::ReadResult r = Read_Text(c.body + "END\n");
        EXPECT_EQ(r.status, c.status) << r.report;
        EXPECT_NE(r.report.find(c.text), std::string::npos) << r.report;
        // Only some cases carry checks of the stored values.
        if (c.check) c.check();
    }
}

// The same US pile with its SECTIONS block before and after OPTIONS: one
// report, one plot file.
TEST(KeywordLines, USSectionsBeforeOptionsGiveTheSameRun) {
    // The soil and the load case shared by both runs; only the position of the SECTIONS block
    // differs.
    const std::string rest = "SOIL LAYERS\n1\n16 0.0 60.0\n62.4 100.0\n62.4 100.0\nLOADING\n1\n1 1 10000.0 0.0 0.0 1\nEND\n";
    const test::RunResult after = test::Run_LGO("TORVIP10\n" + test::Pile_Options_US() + test::kElasticPipeUS + rest);
    const test::RunResult before = test::Run_LGO("TORVIP10\n" + std::string(test::kElasticPipeUS) + test::Pile_Options_US() + rest);
    ASSERT_EQ(after.status, 0) << after.report;
    EXPECT_EQ(before.status, 0) << before.report;
    // Clock lines are taken out before the reports are compared.
    EXPECT_EQ(test::Without_Clock_Lines(before.report), test::Without_Clock_Lines(after.report));
    EXPECT_EQ(before.plot, after.plot);
}

// After END the thrust list is built for a run with sections, unless the
// interaction code or the LRFD combinations provide the thrusts.
TEST(KeywordLines, ThrustListIsBuiltAfterEnd) {
    // One run setup: an extra OPTIONS line, a number of sections, and the expected length of the
    // thrust list.
    struct Case {
        const char* options;
        int32_t sections;
        int32_t count;  // thrusts in the list
    };
    // Three load cases with axial loads 100000, 0 and 100000 give the two-entry list 0, 100
    // (ascending, duplicates merged) when there is a section; no section, the interaction option
    // or LRFD leaves the list empty.
    const Case cases[] = {
        {"", 1, 2},
        {"", 0, 0},
        {"ComputeInteraction YES\nACI318\n", 1, 0},
        {"UseLRFD YES\n", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        const test::ReadResult r =
            Read_Text(std::string(kOptionsUS) + "OPTIONS\n" + c.options +
                          "END OPTIONS\nLOADING\n3\n1 1 0 0 100000 1\n2 1 0 0 0 1\n3 1 0 0 100000 1\nEND\n",
                      [&] {
                          // This callback sets the section count and section 1's type in the model
                          // that this read uses.
                          g_Input.Sections.i_NumSections = c.sections;
                          // An elastic section: "ComputeInteraction YES" refuses a
                          // section that needs the thrust list.
                          g_Input.Sections.SectionData[1].i_SecType = 11;
                      });
        ASSERT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(M().Thrusts.i_NumEIThrusts, c.count);
        if (c.count == 2) {
            EXPECT_EQ(M().Thrusts.EIThrustList[1], 0.0);
            EXPECT_EQ(M().Thrusts.EIThrustList[2], 100.0);
        }
    }
}

// Input written on Windows reads as the same input.
TEST(KeywordLines, CarriageReturnsAtLineEndsAreIgnored) {
    // NumberPileIncrements 100 comes from kOptionsUS; the title line and soil values give the
    // checks below something to compare.
    std::string body = std::string(kOptionsUS) + "TITLE\nt\n\n\n\n\nSOIL LAYERS\n1\n6 0 10\n60 30 25\n65 35 90\n"
                                                 "LOADING\n1\n1 1 1000 0 0 1\nEND\n";
    std::string crlf;
    // A carriage return is put before every line feed.
    for (char ch : body) {
        if (ch == '\n') crlf += '\r';
        crlf += ch;
    }
    const test::ReadResult r = Read_Text(crlf);
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(M().Title.c_Title[1], "t");
    EXPECT_EQ(M().SoilProfile.StrengthPhi[2], 35.0);
    EXPECT_EQ(M().SoilProfile.kBottom[1], 90.0);
    EXPECT_EQ(M().Options.NumPileIncrements, 100);
}

// Each call starts from the same defaults, whatever an earlier call read.
TEST(KeywordLines, EveryCallStartsFromTheDefaults) {
    // The first file turns off the opposite-direction option and turns on summary-only printing,
    // extended p-y curves and LRFD; the second run must show all of them back at their defaults.
    const std::string first = std::string("TORVIP10\n") + kOptionsUS +
                              "OPTIONS\nUseOpppositeDirectionLoadforBatterandSoilMovement NO\nPrintSummaryOnly YES\n"
                              "ExtendPYCurvesMaximumDisp YES\nUseLRFD YES\nEND OPTIONS\n"
                              "SOIL LAYERS\n1\n16 0 10\n60 100\n60 200\nLOADING\n1\n1 1 1000 0 0 1\nEND\n";
    // The reader accepts both files (their runs end later, in the echo's
    // checks or a stand-in: neither file defines a pile).
    const test::RunResult r1 = test::Run_LGO(first);
    ASSERT_NE(r1.messages.find("Reading of input data completed"), std::string::npos) << r1.report;
    // These values come from the first file, proving it was read.
    EXPECT_FALSE(M().Options.b_OppositeDirectionLoad);
    EXPECT_TRUE(M().Options.b_LRFD);

    // The second file holds only the options and END, so every other value must be the default.
    const test::RunResult r2 = test::Run_LGO(std::string("TORVIP10\n") + kOptionsEI + "END\n");
    ASSERT_NE(r2.messages.find("Reading of input data completed"), std::string::npos) << r2.report;
    EXPECT_TRUE(M().Options.b_OppositeDirectionLoad);
    EXPECT_FALSE(M().Options.b_SummaryOnly);
    EXPECT_TRUE(M().Options.b_FullReport);
    EXPECT_FALSE(M().Options.b_LRFD);
    // b_ExtendPYCurves is compared with 0.
    EXPECT_EQ(M().Options.b_ExtendPYCurves, 0);
    EXPECT_EQ(M().SoilProfile.i_Number_of_Layers, 0);
    EXPECT_EQ(M().SoilProfile.StrengthEs[2], 0.0);
    EXPECT_EQ(M().PileHeadLoads.i_NumLoadCases, 0);
    EXPECT_EQ(M().Options.NumPileIncrements, 0);
}

// An example file without its tag line and without its SECTIONS block,
// which belongs to the section reader.
std::string Example_Body(const char* name) {
    // TORVI_SOURCE_DIR locates the example files.
    std::ifstream in(std::string(TORVI_SOURCE_DIR) + "/examples/" + name);
    std::stringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    // The SECTIONS block is cut only when both markers are found and in that order.
    const std::size_t a = text.find("SECTIONS\n"), b = text.find("SOIL LAYERS\n");
    if (a != std::string::npos && b != std::string::npos && b > a) text.erase(a, b - a);
    // Drops the first line, the tag line, which Read_Text adds itself.
    return text.substr(text.find('\n') + 1);
}

TEST(KeywordLines, ExamplesReadToTheEnd) {
    // Both examples hold two load cases and one soil layer.
    for (const char* name : {"elastic_pile.lp10", "soft_clay_si.lp10"}) {
        SCOPED_TRACE(name);
        const test::ReadResult r = Read_Text(Example_Body(name));
        ASSERT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(M().PileHeadLoads.i_NumLoadCases, 2);
        EXPECT_EQ(M().SoilProfile.i_Number_of_Layers, 1);
    }
    // The elastic pile: one Elast SG layer of 0 to 70 ft with Es 100 and
    // 500 pci; a free-head and a fixed-head load case of 20 and 30 kips.
    Read_Text(Example_Body("elastic_pile.lp10"));
    // These values are from the elastic pile file, read again just above.
    const SoilProfileData& s = M().SoilProfile;
    EXPECT_EQ(s.i_SoilLayer_py_Type[1], 16);
    EXPECT_EQ(s.XLayerBottom[1], 70.0);
    EXPECT_EQ(s.StrengthEs[1], 100.0);
    EXPECT_EQ(s.StrengthEs[2], 500.0);
    // Load case 2 is of type 2 with a first head value of 30000, while case 1 carries an axial
    // thrust of 100000.
    EXPECT_EQ(M().PileHeadLoads.i_LoadType[2], 2);
    EXPECT_EQ(M().PileHeadLoads.HeadCondition1[2], 30000.0);
    EXPECT_EQ(M().PileHeadLoads.AxialThrust[1], 100000.0);
    // IUNITS is 1 for the US file and 2 for the SI file.
    EXPECT_EQ(M().Options.IUNITS, 1);
    EXPECT_EQ(M().Options.DeflTolerance, 0.00001);
    // The SI example: soft clay, c from 15 to 40 kPa.
    Read_Text(Example_Body("soft_clay_si.lp10"));
    EXPECT_EQ(M().SoilProfile.i_SoilLayer_py_Type[1], 1);
    EXPECT_EQ(M().SoilProfile.StrengthC[2], 40.0);
    EXPECT_EQ(M().Options.IUNITS, 2);
}

}  // namespace
}  // namespace torvi
