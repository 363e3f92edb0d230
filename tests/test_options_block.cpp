// OPTIONS block: every phrase and its effect, the value lines, the limits of
// the iteration controls with their numbered errors, and the interaction code.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "input/input_model.h"
#include "tests/reader_fixture.h"

namespace torvi {
namespace {

using test::kOptionsUS;
using test::Read_Text;

// Each check reads the options left in g_Input by the most recent Read_Text call.
const InputOptions& O() { return g_Input.Options; }

// Lines go into a second OPTIONS block after the complete US base text, so whatever they set
// overrides the base values; holds is evaluated only after that read returns.
struct PhraseCase {
    const char* lines;  // option lines placed after a complete US block
    std::function<bool()> holds;
};

// Each phrase, exactly as the file format spells it (typos included).  A
// phrase that clears a flag follows the phrase that sets it.
TEST(OptionsBlock, EveryPhraseSetsItsOption) {
    // Some checks also show side values: ComputeEIOnly NO gives analysis type 3, not 0; Loading
    // STATIC keeps the 25 cycles read earlier; UsePYModifiers YES sets one modifier point and NO
    // sets zero; ComputeKmatrix YES stores -1. The ComputeShearCapacity case only requires that
    // the lines are read without error.
    const PhraseCase cases[] = {
        {"Units SI", [] { return O().IUNITS == 2; }},
        {"Units SI\nUnits USCS", [] { return O().IUNITS == 1; }},
        {"UseLRFD YES", [] { return O().b_LRFD; }},
        {"UseLRFD YES\nUseLRFD NO", [] { return !O().b_LRFD; }},
        {"UseLayeringCorrection YES", [] { return O().b_LayeringCorrection; }},
        {"UseLayeringCorrection YES\nUseLayeringCorrection NO", [] { return !O().b_LayeringCorrection; }},
        {"UseinSoilsofSameType YES", [] { return O().b_UseInSoilsOfSameType; }},
        {"UseinSoilsofSameType YES\nUseinSoilsofSameType NO", [] { return !O().b_UseInSoilsOfSameType; }},
        {"UseOpppositeDirectionLoadforBatterandSoilMovement NO", [] { return !O().b_OppositeDirectionLoad; }},
        {"UseOpppositeDirectionLoadforBatterandSoilMovement NO\nUseOpppositeDirectionLoadforBatterandSoilMovement YES",
         [] { return O().b_OppositeDirectionLoad; }},
        // Spelled with two p's the phrase is not one of the options.
        {"UseOppositeDirectionLoadforBatterandSoilMovement NO", [] { return O().b_OppositeDirectionLoad; }},
        {"ComputeEIOnly YES", [] { return O().i_Analysis_Type == 2; }},
        {"ComputeEIOnly YES\nComputeEIOnly NO", [] { return O().i_Analysis_Type == 3; }},
        {"Loading CYCLIC\n25", [] { return O().b_CyclicLoading && O().NumCycles == 25.0; }},
        {"Loading CYCLIC\n25\nLoading STATIC", [] { return !O().b_CyclicLoading && O().NumCycles == 25.0; }},
        {"UsePYModifiers YES",
         [] { return O().b_pyModifiers && g_Input.PYModifiers.i_NumPYModPoints == 1; }},
        {"UsePYModifiers YES\nUsePYModifiers NO",
         [] { return !O().b_pyModifiers && g_Input.PYModifiers.i_NumPYModPoints == 0; }},
        {"UseTipShear YES", [] { return O().b_TipShearCurve; }},
        {"UseTipShear YES\nUseTipShear NO", [] { return !O().b_TipShearCurve; }},
        {"UseTipMoment YES", [] { return O().b_TipMomentCurve; }},
        {"UseTipMoment YES\nUseTipMoment NO", [] { return !O().b_TipMomentCurve; }},
        {"UseDistributedLoading ONE", [] { return O().b_DistLoadAllCases && !O().b_DistLoadByCase; }},
        {"UseDistributedLoading ONE\nUseDistributedLoading ALL",
         [] { return !O().b_DistLoadAllCases && O().b_DistLoadByCase; }},
        {"UseDistributedLoading ALL\nUseDistributedLoading NO",
         [] { return !O().b_DistLoadAllCases && !O().b_DistLoadByCase; }},
        {"UseSoilMovement ONE", [] { return O().b_SoilMoveAllCases && !O().b_SoilMoveByCase; }},
        {"UseSoilMovement ONE\nUseSoilMovement ALL", [] { return !O().b_SoilMoveAllCases && O().b_SoilMoveByCase; }},
        {"UseSoilMovement ALL\nUseSoilMovement NO", [] { return !O().b_SoilMoveAllCases && !O().b_SoilMoveByCase; }},
        {"ComputeKmatrix YES", [] { return O().ib_ComputeKmatrix == -1; }},
        {"ComputeKmatrix YES\nComputeKmatrix NO", [] { return O().ib_ComputeKmatrix == 0; }},
        {"ComputePushover YES", [] { return O().b_ComputePushover; }},
        {"ComputePushover YES\nComputePushover NO", [] { return !O().b_ComputePushover; }},
        {"ComputePileBuckling YES", [] { return O().b_ComputeBuckling; }},
        {"ComputePileBuckling YES\nComputePileBuckling NO", [] { return !O().b_ComputeBuckling; }},
        {"NumberPileIncrements\n250", [] { return O().NumPileIncrements == 250; }},
        {"IterationsLimit\n500", [] { return O().MaxIterations == 500; }},
        {"MaxDeflectionLimit\n50.5", [] { return O().MaxAllowDefl == 50.5; }},
        {"ConvergenceTolerance\n1.0E-6", [] { return O().DeflTolerance == 1.0e-6; }},
        {"PrintPYCurves YES", [] { return O().b_PrintPYCurves == 1; }},
        {"PrintPYCurves YES\nPrintPYCurves NO", [] { return O().b_PrintPYCurves == 0; }},
        {"ExtendPYCurvesMaximumDisp YES", [] { return O().b_ExtendPYCurves == 1; }},
        {"PrintSummaryOnly YES", [] { return O().b_SummaryOnly && !O().b_FullReport; }},
        {"PrintSummaryOnly YES\nPrintSummaryOnly NO\n5",
         [] { return !O().b_SummaryOnly && O().b_FullReport && O().PrintIncrement == 5; }},
        {"PrintNarrowReport YES", [] { return O().b_NarrowReport; }},
        {"PrintNarrowReport YES\nPrintNarrowReport NO", [] { return !O().b_NarrowReport; }},
        {"ComputeShearCapacity YES\nComputeShearCapacity NO", [] { return true; }},
        {"ComputeInteraction YES\nAASHTO", [] { return O().b_ComputeInteraction; }},
        {"ComputeInteraction YES\nACI318", [] { return O().b_ComputeInteraction; }},
        {"ComputeInteraction YES\nEurocode2", [] { return O().b_ComputeInteraction; }},
        {"ComputeInteraction YES\nACI318\nComputeInteraction NO", [] { return !O().b_ComputeInteraction; }},
        // Lines that are no phrase are passed over: case, leading blanks and
        // tabs count, trailing blanks do not.
        {"units SI\n Units SI\nUnits\tSI\nUnits SI    ", [] { return O().IUNITS == 2; }},
        {"UseLRFD yes\n UseLRFD YES\nsome note", [] { return !O().b_LRFD; }},
    };
    // Every case, including those with lines that are not phrases, must read with status 0, so
    // unknown lines in this block are skipped without an error.
    for (const PhraseCase& c : cases) {
        SCOPED_TRACE(c.lines);
        const test::ReadResult r = Read_Text(std::string(kOptionsUS) + "OPTIONS\n" + c.lines + "\nEND OPTIONS\nEND\n");
        EXPECT_EQ(r.status, 0) << r.report;
        EXPECT_TRUE(c.holds());
    }
}

// A second, empty OPTIONS block sets the extended-curve flag back to 0, so the YES from the first
// block does not carry over.
TEST(OptionsBlock, ExtendedCurvesAreClearedByEveryOptionsBlock) {
    Read_Text(std::string(kOptionsUS) + "OPTIONS\nExtendPYCurvesMaximumDisp YES\nEND OPTIONS\nOPTIONS\nEND OPTIONS\nEND\n");
    EXPECT_EQ(O().b_ExtendPYCurves, 0);
    // The base text read on its own writes only the start line and the options line, which is the
    // baseline every case in this file adds to.
    const test::ReadResult r = Read_Text(std::string(kOptionsUS) + "END\n");
    EXPECT_EQ(r.messages, "Input of data begun\n\nReading analysis options\n");
}

// A rejected status is 100 plus the error number; the stop line is built from this.
struct LimitCase {
    const char* lines;
    int32_t status;
    const char* report;  // the error block as the report holds it ("" when accepted)
};

TEST(OptionsBlock, LimitsOfTheIterationControls) {
    // Error blocks are compared byte for byte. Their star counts, blank lines, spacing and
    // spelling are kept exactly as the report prints them.
    const char* const e55 =
        "**** Input Data Error No. 55 ****\n\nProblem:  The number of pile increments is less than 40.\n\n"
        "Solution: Increase the number of pile increments to more than 40, preferably more than 100 increments.\n";
    const char* const e56 =
        "**** Input Data Error No. 56 ****\n\nProblem:  The number of pile increments is more than 500.\n\n"
        "Solution: Limit the number of pile increments to 500 or less.\n";
    // Error 81 quotes the rejected value in its problem line: 29 below the range, 1001 above it.
    const char* const e81_low =
        "***** Input Data Error No. 81 *****\n\nProblem: Input value for iterations limit = 29 and is less than 30 "
        "iteractions\nSolution:  Correct input value to be between 30 and 1000 iterations.\n\n\n";
    const char* const e81_high =
        "***** Input Data Error No. 81 *****\n\nProblem: Input value for iterations limit = 1001 and is more than "
        "1,000 iteractions\nSolution:  Correct input value to be between 30 and 1000 iterations.\n\n\n";
    const char* const e75 =
        "\n**** Input Data Error No. 75 ****\n\n"
        "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.\n"
        "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.\n\n";
    // The US tolerance range is 1e-10 to 0.1 in. The SI upper limit is the same length in meters:
    // 0.1 in x 0.0254 = 0.00254 m, so 0.00254 passes and 0.0026 fails with error 68.
    const char* const e65 =
        "\n**** Input Data Error No. 65 ****\n\n"
        "Input value for convergence tolerance is too small (less than 1E-10 inches).\n"
        "The recommended value for convergence tolerance is 0.00001 inches.\n\n";
    const char* const e66 =
        "\n**** Input Data Error No. 66 ****\n\n"
        "Input value for convergence tolerance is too large (more than 0.1 inches). \n"
        "The recommended value for convergence tolerance is 0.00001 inches.\n\n";
    const char* const e67 =
        "\n**** Input Data Error No. 67 ****\n\n"
        "Input value for convergence tolerance is too small (less than 2.5E-12 meters). \n"
        "The recommended value for convergence tolerance is 2.54E-7 meters.\n\n";
    const char* const e68 =
        "\n**** Input Data Error No. 68 ****\n\n"
        "Input value of convergence tolerance too large (more than 2.54E-3 meters). \n"
        "The recommended value for convergence tolerance is 2.54E-7 meters.\n\n";
    // Each control is tried at both bounds, which pass, and just beyond them, which fail. This
    // covers 40 and 500 increments and 30 and 1000 iterations. The deflection limit only has to be
    // above zero: 1e-9 passes, while 0 and -3 both give error 75.
    const LimitCase cases[] = {
        {"NumberPileIncrements\n40", 0, ""},
        {"NumberPileIncrements\n500", 0, ""},
        {"NumberPileIncrements\n39", 155, e55},
        {"NumberPileIncrements\n501", 156, e56},
        {"IterationsLimit\n30", 0, ""},
        {"IterationsLimit\n1000", 0, ""},
        {"IterationsLimit\n29", 181, e81_low},
        {"IterationsLimit\n1001", 181, e81_high},
        {"MaxDeflectionLimit\n1e-9", 0, ""},
        {"MaxDeflectionLimit\n0", 175, e75},
        {"MaxDeflectionLimit\n-3", 175, e75},
        {"ConvergenceTolerance\n0.1", 0, ""},
        {"ConvergenceTolerance\n1e-10", 0, ""},
        {"ConvergenceTolerance\n0.10001", 166, e66},
        {"ConvergenceTolerance\n9e-11", 165, e65},
        {"Units SI\nConvergenceTolerance\n0.00254", 0, ""},
        {"Units SI\nConvergenceTolerance\n0.0026", 168, e68},
        {"Units SI\nConvergenceTolerance\n2e-12", 167, e67},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.lines);
        const test::ReadResult r = Read_Text(std::string(kOptionsUS) + "OPTIONS\n" + c.lines + "\nEND OPTIONS\nEND\n");
        EXPECT_EQ(r.status, c.status);
        // An accepted value must leave the report completely empty.
        if (c.status == 0) {
            EXPECT_EQ(r.report, "");
            continue;
        }
        // All numbers here have two digits, so status 155 gives "INP000" + "55" = INP00055.
        const std::string stop = "\n\nTorvi ended prematurely due to input error number INP000" +
                                 std::to_string(c.status - 100) + "\n";
        // The report must hold nothing but the error block followed by the stop line.
        EXPECT_EQ(r.report, c.report + stop);
        // 55, 56 and 65 to 68 go to the run-message file first, 75 and 81
        // after the report: each copy is the same block.
        EXPECT_NE(r.messages.find(c.report), std::string::npos) << r.messages;
    }
}

// This text has no base prefix, so the OPTIONS block with the failing value is the first block
// read.
TEST(OptionsBlock, ARejectedValueEndsTheBlockAtOnce) {
    // The line after the failing value is not read: no later phrase applies.
    Read_Text("OPTIONS\nNumberPileIncrements\n20\nUseLRFD YES\nEND OPTIONS\nEND\n");
    // The rejected 20, below the 40 minimum, still stays stored; reading simply stops after it.
    EXPECT_EQ(O().NumPileIncrements, 20);
    EXPECT_FALSE(O().b_LRFD);
}

// Only the exact spellings AASHTO, ACI318 and Eurocode2 are accepted. An added space, lower case,
// an extra digit or a missing digit each ends the read with status 199.
TEST(OptionsBlock, UnknownInteractionCodeIsInputError99QuotingTheOptionLine) {
    for (const char* code : {"ACI 318", "aci318", "ACI3180", "Eurocode"}) {
        SCOPED_TRACE(code);
        const test::ReadResult r =
            Read_Text(std::string(kOptionsUS) + "OPTIONS\nComputeInteraction YES\n" + code + "\nEND OPTIONS\nEND\n");
        EXPECT_EQ(r.status, 199);
        // The block quotes the ComputeInteraction YES line, not the code line that failed. It is
        // padded to 256 characters: 22 characters of text plus 234 blanks.
        const std::string block = "\n\n***** Input Error No. 99 *****\n\nThe following line is unrecognized or is "
                                  "out-of-order\n\nComputeInteraction YES" +
                                  std::string(256 - 22, ' ') + "\n\n\n";
        // The report opens with a heading line that names the interaction code. It then holds the
        // quoted block and the INP00099 stop line.
        EXPECT_EQ(r.report, "INPUT ERROR - Unrecognized command for interaction code option\n" + block +
                                "\n\nTorvi ended prematurely due to input error number INP00099\n");
        EXPECT_NE(r.messages.find(block), std::string::npos);
        // The heading line goes only to the report; the run-message file gets only the block.
        EXPECT_EQ(r.messages.find("INPUT ERROR - Unrecognized"), std::string::npos);
    }
}

}  // namespace
}  // namespace torvi
