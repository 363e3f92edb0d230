// SECTIONS block errors: every numbered error of the block and its
// sub-blocks, produced by a small fixture, with its status and its texts; and
// the layouts' runtime errors ending the reader.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/fortran_format.h"
#include "tests/section_fixture.h"

namespace torvi {
namespace {

using test::SectionReaderTest;

// The four concrete lines that follow a section's geometry: two numbers, then the tensile-strength
// and stress-strain phrases in the exact spelling the reader accepts. The concrete error cases
// reach the "Unrecognized command" and "Unrecognized input" errors by changing one of these
// phrases.
const std::string kConcrete =
    "4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
// Softening phrase in its accepted spelling. The strand layout cases append it so that, if a
// layout error did not stop the reader, it would go on to the softening sub-block. The layout test
// checks that "Reading adjust softening property data" never appears.
const std::string kSoftening = "Adjust Softening of Moment Curvature\n";
// Drilled shaft 36 in, lines 1..10; the rebar's first line is line 11.
const std::string kShaft = "1\n1\n1\n20\n0\n36\n" + kConcrete;
const std::string kRebar = kShaft + "Rebar Arrangement Not Same As Section Above\n";
// Confinement, elastoplastic and softening phrases in their accepted spelling. A rebar layout case
// that passed would read these next. The layout stop cases append them to show that the reader
// halts before reaching them.
const std::string kShaftTail = "Unconfined Section\nDo not Compute ElastoPlastic Moment Curvature\n" + kSoftening;
// Round prestressed pile 24 in, lines 1..10; the strand phrase is line 11.
const std::string kPrestressed = "1\n1\n5\n40\n0\n24\n" + kConcrete;

// One input text and everything reading it must produce. Each string in report or messages is
// searched for on its own as a substring, so the order between them is not checked. An empty
// vector checks nothing in that output.
struct ErrorCase {
    const char* name;
    std::string text;
    // Expected g_Run.i_ErrorStatus. In these cases it is 100 plus the input error number: Input
    // Data Error No. 90 gives 190, No. 32 gives 132, and Input Error 99 gives 199.
    int32_t status;
    std::vector<std::string> report;    // texts the report must hold
    std::vector<std::string> messages;  // texts the run-message file must hold
};

// Closing report line when the reader stops on error 95. Cases with status 195 expect it after
// their "INPUT ERROR" text.
const std::string kStop95 = "Torvi ended prematurely due to input error number INP00095";
// Same closing line for error 99, expected with status 199 after the out-of-order or
// unrecognized-line texts.
const std::string kStop99 = "Torvi ended prematurely due to input error number INP00099";

// Reads each text through the fixture and checks the status, the texts that must appear in the
// report, and the texts that must appear in the run-message file.
TEST_F(SectionReaderTest, EveryInputErrorOfTheBlockEndsTheRunWithItsTexts) {
    // Header of Input Error 99 as it appears before the offending line is quoted. Its wording
    // ("The following line") differs from the block-level wording ("The input line was
    // unrecognized"). Cases append the quoted line padded to 256 characters with Pad_Right, so the
    // expected text includes the trailing spaces.
    const std::string quoted_99 = "***** Input Error No. 99 *****\n\nThe following line is unrecognized or is out-of-order\n\n";
    const ErrorCase cases[] = {
        // Block level.
        {"section numbered 3 after 1", "2\n1\n4\n10\n0\n24\n0.5\n36000\n29000000\n3\n", 199,
         {"SECTION DATA OUT-OF-ORDER\n\nExpecting section number 2, but section number 3 was found\n\n\n"
          "***** Input Error No. 99 *****\n\nThe input line was unrecognized or is out-of-order\n\n\n",
          kStop99},
         {"\n\n***** Input Error No. 99 *****\n\nThe input line was unrecognized or is out-of-order\n\n\n"}},
        {"21 sections", "21\n", 190,
         {"**** Input Data Error No. 90 ****\n\n"
          "Problem:  The number of pile sections in line 1 of the input file is 21, outside the range 0 to 20:\n"
          "          21\nSolution: Correct the count; at most 20 can be stored.\n",
          "INP00090"},
         {"**** Input Data Error No. 90 ****"}},
        {"negative section count", "-1\n", 190, {"is -1, outside the range 0 to 20:"}, {}},
        {"section type 19", "1\n1\n19\n10\n", 132,
         {"**** Input Data Error No. 32 ****\n\n"
          "Problem:  Section type 19 in line 3 of the input file is not a known section type:\n          19\n"
          "Solution: Use a section type code 0 to 13 or 15 to 18, or -13.\n"},
         {"**** Input Data Error No. 32 ****"}},
        {"section type -1", "1\n1\n-1\n", 132, {"Section type -1 in line 3"}, {}},
        {"section type 14, the micropile", "1\n1\n14\n10\n0\n", 133,
         {"**** Input Data Error No. 33 ****\n\n"
          "Problem:  Section type 14 (micropile) in line 3 of the input file is not supported\n"
          "          by this version of the engine.\nSolution: Model the micropile with a supported section type.\n"},
         {}},
        {"101 user-curve thrusts", "1\n1\n13\n20\n0\n24\n101\n", 190,
         {"The number of thrusts of the user curves in line 7 of the input file is 101, outside the range 0 to 100:"}, {}},
        {"151 points of a user curve", "1\n1\n13\n20\n0\n24\n1\n100\n151\n", 190,
         {"The number of points of a user curve in line 9 of the input file is 151, outside the range 0 to 150:"}, {}},
        {"zero EI of a user point", "1\n1\n13\n20\n0\n24\n1\n100\n2\n1000000\n1e10\n2000000\n0\n", 193,
         {"**** Input Data Error No. 93 ****\n\n"
          "Problem:  The EI of point 2 of the user curve for thrust 1 of section 1 is zero\n"
          "          in line 13 of the input file:\n          0\n"
          "Solution: Give every point a nonzero bending stiffness and a nonzero curvature.\n"},
         {}},
        // A moment-curvature curve may start at the origin (0, 0), and only there.
        {"zero curvature at a later point of a curve from the origin",
         "1\n1\n-13\n20\n0\n24\n1\n100\n2\n0\n0.0\n1000000\n0\n", 193,
         {"Problem:  The curvature of point 2 of the user curve for thrust 1 of section 1 is zero\n"
          "          in line 13 of the input file:\n"},
         {}},
        {"zero curvature under a nonzero first moment", "1\n1\n-13\n20\n0\n24\n1\n100\n2\n1000000\n0.0\n", 193,
         {"Problem:  The curvature of point 1 of the user curve for thrust 1 of section 1 is zero"}, {}},
        {"zero EI at the first point of moment-EI pairs", "1\n1\n13\n20\n0\n24\n1\n100\n2\n0\n0\n", 193,
         {"Problem:  The EI of point 1 of the user curve for thrust 1 of section 1 is zero"}, {}},
        // A bending curve needs two points, and a moment above zero after its first point.
        {"user curve of one point", "1\n1\n13\n20\n0\n24\n2\n100\n2\n0\n1e10\n1000000\n1e10\n200\n1\n", 152,
         {"**** Input Data Error No. 52 ****\n\n"
          "Problem:  The bending curve for thrust 2 of section 1 has 1 points\n"
          "          (line 15 of the input file):\n          1\n"
          "Solution: Give every bending curve 2 points or more.\n"},
         {"**** Input Data Error No. 52 ****"}},
        {"user curve of no point", "1\n1\n-13\n20\n0\n24\n1\n100\n0\n", 152,
         {"Problem:  The bending curve for thrust 1 of section 1 has 0 points"}, {}},
        {"zero moment at the third point of moment-curvature pairs",
         "1\n1\n-13\n20\n0\n24\n1\n100\n3\n0\n0.0001\n1000000\n0.0002\n0\n0.0003\n", 154,
         {"**** Input Data Error No. 54 ****\n\n"
          "Problem:  Point 3 of the bending curve for thrust 1 of section 1 has a zero moment,\n"
          "          so that its bending stiffness would be zero (line 14 of the input file):\n          0\n"
          "Solution: Only the first point of a bending curve may have a zero moment.\n"},
         {}},
        {"zero moment at the second point of moment-EI pairs", "1\n1\n13\n20\n0\n24\n1\n100\n2\n0\n1e10\n0\n1e10\n",
         154, {"so that its curvature would be zero (line 12 of the input file):"}, {}},
        // Elastic sections.
        {"elastic shape 10", "1\n1\n11\n20\n10\n", 134,
         {"**** Input Data Error No. 34 ****\n\n"
          "Problem:  Shape code 10 in line 5 of the input file is not a shape of section type 11:\n          10\n"
          "Solution: Use shape codes 1 to 9 for section type 11 and 1 to 8 for section type 12.\n"},
         {"Reading elastic section properties for Section 1"}},
        {"elastic-plastic shape 9", "1\n1\n12\n20\n0\n0\n9\n", 134,
         {"Problem:  Shape code 9 in line 7 of the input file is not a shape of section type 12:"},
         {"Reading elastic-plastic section properties for Section 1"}},
        {"elastic shape 0", "1\n1\n11\n20\n0\n", 134, {"Shape code 0 in line 5"}, {}},
        // Concrete.
        {"tensile-strength phrase", "1\n1\n1\n20\n0\n36\n4000\n0.75\nUse default tensile strength\n", 199,
         {"\nINPUT ERROR - Unrecognized command for concrete tensile strength option\n\n\n" + quoted_99 +
              Pad_Right("Use default tensile strength", 256) + "\n\n\n",
          kStop99},
         {quoted_99 + Pad_Right("Use default tensile strength", 256)}},
        {"stress-strain phrase",
         "1\n1\n1\n20\n0\n36\n4000\n0.75\nUse default concrete tensile strength\nInput stress strain curve\n", 199,
         {"\nINPUT ERROR - Unrecognized input for concrete stress-strain option\n\n\n" + quoted_99 +
          Pad_Right("Input stress strain curve", 256)},
         {"\nINPUT ERROR - Unrecognized input for concrete stress-strain option\n\n\n" + quoted_99}},
        {"concrete curve lines 1, 2, 4",
         "1\n1\n1\n20\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
         "Input stress-strain curve for concrete\n4\n1 0.001 2000\n2 0.002 3000\n4 0.003 4000\n",
         199,
         {"\nINPUT ERROR - Sequence error encountered when reading concrete stress-strain curve\n\n"
          "Expecting line no. 3 but line no. 4 was read\n\n\n\n\n" + quoted_99 +
          Pad_Right("Input stress-strain curve for concrete", 256)},
         {"Expecting line no. 3 but line no. 4 was read", quoted_99 + "Input stress-strain curve for concrete"}},
        {"101 concrete curve points",
         "1\n1\n1\n20\n0\n36\n4000\n0.75\nUse default concrete tensile strength\nInput stress-strain curve for concrete\n101\n",
         190, {"The number of points of the concrete stress-strain curve in line 11 of the input file is 101"}, {}},
        // Rebar, confinement and options.
        {"rebar first line", kShaft + "Rebar arrangement not same as section above\n", 195,
         {"\nINPUT ERROR - Unrecognized command for rebar continuation from section above option\n\n\n" + kStop95}, {}},
        {"rebar layout phrase", kRebar + "Rebar in Circle\n", 135,
         {"**** Input Data Error No. 35 ****\n\n"
          "Problem:  The rebar layout in line 12 of the input file is not recognized:\n          Rebar in Circle\n"
          "Solution: Use \"Rebar in circle\", \"Rebar in Rectangular Layout\",\n"
          "          \"Rebar in manual layout\" or \"Rebar in layout manual\".\n"},
         {}},
        {"301 manual bars", kRebar + "Rebar in manual layout\n60000\n29000000\n301\n", 190,
         {"Problem:  The number of bars in line 15 of the input file is 301, outside the range 0 to 300:\n          301\n"}, {}},
        {"101 bundles of 3", kRebar + "Rebar in circle\n60000\n29000000\n101\n3\n", 190,
         {"Problem:  The number of bars (bundles times bars per bundle) in line 16 of the input file is 303, outside the range 0 to 300:"},
         {}},
        {"cage offset moves bars out of the shaft",
         "1\n1\n1\n20\n0\n12\n" + kConcrete +
             "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n4\n1\n4\n1.0\n0.79\n2.0\n5.0\n",
         192,
         {"**** Input Data Error No. 92 ****\n\n"
          "Problem:  Bar 1 of section 1 lies outside the concrete of the section\n"
          "          (X = 3.5000, Y = 5.0000, diameter = 1.0000).\n"
          "Solution: Correct the positions, the cover, the cage offset or the section dimensions.\n"},
         {}},
        {"manual bar outside the shaft", kRebar + "Rebar in manual layout\n60000\n29000000\n2\n1 0 1.0 0.79 0 10\n2 0 1.0 0.79 17.6 0\n",
         192, {"Problem:  Bar 2 of section 1 lies outside the concrete of the section"}, {}},
        {"confinement phrase", kRebar + "Rebar in circle\n60000\n29000000\n8\n1\n8\n1.0\n0.79\n3.0\n0\nConfined section\n", 195,
         {"\nINPUT ERROR - Unrecognized command for confined option\n\n\n" + kStop95}, {}},
        {"elastoplastic phrase", kShaft + "No rebar\nUnconfined Section\nCompute Elastoplastic Moment Curvature\n", 195,
         {"\nINPUT ERROR - Unrecognized command for elastoplastic option\n\n\n" + kStop95}, {}},
        {"softening phrase", kShaft + "No rebar\nUnconfined Section\nCompute ElastoPlastic Moment Curvature\nAdjust softening\n",
         195, {"\nINPUT ERROR - Unrecognized command for adjust softening option\n\n\n" + kStop95},
         {"Reading adjust softening property data for Section 1"}},
        // Strands.
        {"strand phrase with a capital S", kPrestressed + "Autoposition Strands\n", 195,
         {"INPUT ERROR - Unrecognized input for strand no. 1\n\n\n\n" + kStop95},
         {"Reading prestressing strand data for Section 1"}},
        {"manual strands numbered 1, 2, 4",
         kPrestressed + "Manually-positioned strands\n1\n4\n100000\n0.2\n1 3 5 0\n2 3 -5 0\n4 3 0 7\n", 195,
         {"INPUT ERROR - Input lines out-of-order for strand no. 3\n\n\n" + kStop95}, {}},
        {"strand type 7", kPrestressed + "Autoposition strands\n7\n", 136,
         {"**** Input Data Error No. 36 ****\n\n"
          "Problem:  Strand type 7 in line 12 of the input file is not a known strand type:\n          7\n"
          "Solution: Use a strand type code 0 to 6.\n"},
         {}},
        {"size 8 of the 270 ksi strand", kPrestressed + "Autoposition strands\n1\n8\n", 137,
         {"**** Input Data Error No. 37 ****\n\n"
          "Problem:  Strand size 8 in line 13 of the input file is not a size of strand type 1:\n          8\n"
          "Solution: Use a size code 0 to 7 for this strand type.\n"},
         {}},
        {"manual strand of size 6 of the 300 ksi strand",
         kPrestressed + "Manually-positioned strands\n2\n1\n100000\n0.2\n1 6 5 0\n", 137,
         {"Problem:  Strand size 6 in line 16 of the input file is not a size of strand type 2:"}, {}},
        {"strand pattern 3", kPrestressed + "Autoposition strands\n1\n3\n8\n100000\n0.2\n3\n3\n", 138,
         {"**** Input Data Error No. 38 ****\n\n"
          "Problem:  Strand pattern 3 in line 18 of the input file is not a known pattern:\n          3\n"
          "Solution: Use pattern 0 (circle), 1 or 2 (square).\n"},
         {}},
        {"151 strands", kPrestressed + "Autoposition strands\n1\n3\n151\n", 190,
         {"The number of strands in line 14 of the input file is 151, outside the range 0 to 150:"}, {}},
        {"strands in the void of a hollow round pile",
         "1\n1\n6\n40\n0\n24\n20\n" + kConcrete + "Autoposition strands\n1\n3\n8\n100000\n0.2\n2\n0\n", 192,
         {"Problem:  Strand 1 of section 1 lies outside the concrete of the section"}, {}},
        {"corner strands cut off by a large chamfer",
         "1\n1\n7\n40\n0\n14\n5\n" + kConcrete + "Autoposition strands\n1\n3\n12\n100000\n0.2\n0.5\n1\n", 192,
         {"Problem:  Strand 1 of section 1 lies outside the concrete of the section"}, {}},
        // The file ends inside the block.
        {"file ends inside a section", "1\n1\n4\n40\n0\n24\n", 191, {"**** Input Data Error No. 91 ****"}, {}},
    };
    // One test holds every case, so SCOPED_TRACE tags each failure with the case name. EXPECT
    // rather than ASSERT lets the remaining cases still run after a failure.
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Read fills the fixture's report and messages strings, which the searches below inspect.
        Read(c.text);
        EXPECT_EQ(g_Run.i_ErrorStatus, c.status);
        // Searches the whole report. The failure message prints both the missing text and the full
        // report, so differences in spacing or padding can be seen.
        for (const std::string& t : c.report) EXPECT_NE(report.find(t), std::string::npos) << "missing:\n" << t << "\nin:\n" << report;
        // Run-message checks work the same way. A case with an empty messages list makes no claim
        // about that file.
        for (const std::string& t : c.messages)
            EXPECT_NE(messages.find(t), std::string::npos) << "missing:\n" << t << "\nin:\n" << messages;
    }
}

// After an error, the section tables hold only what was read before it, and no value computed from
// the refused input is left non-finite.
TEST_F(SectionReaderTest, NothingIsStoredBeyondTheErrorAndNoInfinityIsStored) {
    // A refused section count stores nothing.
    Read("21\n");
    // A count of 21 is above the limit of 20, so it is refused before any section is set up: no
    // sections and no diameter points.
    EXPECT_EQ(Table().i_NumSections, 0);
    EXPECT_EQ(Table().NumDiameterPoints, 0);

    // Zero EI: the points before it are stored, the refused one holds no
    // infinity or not-a-number.
    Read("1\n1\n13\n20\n0\n24\n1\n100\n2\n1000000\n1e10\n2000000\n0\n");
    // Point 1 was given moment 1000000 and EI 1e10, and the stored curvature is their quotient:
    // 1e6 / 1e10 = 1e-4.
    EXPECT_DOUBLE_EQ(Sec(1).SecUserCurvature[1][1], 1e-4);
    // Checks every point slot up to kMaxMEIPoints, including unused ones. Point 2's EI of zero
    // would show up here as an infinite or not-a-number curvature if it had been divided through.
    for (int p = 1; p <= kMaxMEIPoints; ++p) {
        // ASSERT stops at the first bad slot, whose index p is printed.
        ASSERT_TRUE(std::isfinite(Sec(1).SecUserCurvature[p][1])) << p;
        ASSERT_TRUE(std::isfinite(Sec(1).SecUserEI[p][1])) << p;
    }

    // Out-of-order strand 3 is stored from the line numbered 4 before the stop.
    Read(kPrestressed + "Manually-positioned strands\n1\n4\n100000\n0.2\n1 3 5 0\n2 3 -5 0\n4 3 0 7\n");
    // Slot 3 holds the line numbered 4 ("4 3 0 7"): its last field 7 is stored as Y. The diameter
    // 0.5 does not appear in that line, so it comes through the line's size code 3.
    EXPECT_DOUBLE_EQ(Sec(1).SecBarY[3], 7.0);
    // A diameter taken from the line's size code shows the whole strand line was read into slot 3
    // before the sequence error stopped the reader.
    EXPECT_DOUBLE_EQ(Sec(1).SecBarDiameter[3], 0.5);

    // Concrete curve lines 1, 2, 4: point 3 holds the values of line "4".
    Read("1\n1\n1\n20\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
         "Input stress-strain curve for concrete\n4\n1 0.001 2000\n2 0.002 3000\n4 0.003 4000\n");
    // Point 3 holds stress 4000 from the line labeled 4, so the point's values are stored before
    // its sequence number is checked.
    EXPECT_DOUBLE_EQ(Sec(1).SecConcStress[3], 4000.0);
}

// One layout that fails at run time: the input text, the expected status, and the runtime error
// title the report must contain.
struct LayoutStopCase {
    const char* name;
    std::string text;
    int32_t status;
    std::string title;
};

// A layout's runtime error stores its code directly (no "ended prematurely"
// line) and ends the reader before the next sub-block.
TEST_F(SectionReaderTest, LayoutErrorsEndTheReaderWithTheirRuntimeCode) {
    // Statuses here are 200 plus the runtime error number (41 gives 241, 56 gives 256), unlike the
    // 100-based input error statuses. Every text carries the tail of its section, so the reader
    // would have further sub-blocks to read if it did not stop.
    const LayoutStopCase cases[] = {
        {"circle with cover 0", kRebar + "Rebar in circle\n60000\n29000000\n8\n1\n8\n1.0\n0.79\n0\n0\n" + kShaftTail, 241,
         "**** Runtime Error No. 41 ****"},
        {"rectangle of 12 bundles on 10 positions",
         "1\n1\n0\n10\n0\n30\n20\n" + kConcrete +
             "Rebar Arrangement Not Same As Section Above\nRebar in Rectangular Layout\n60000\n29000000\n12\n1\n4\n3\n12\n1.0\n0.79\n2.0\n0\n" +
             kShaftTail,
         256, "**** Runtime Error No. 56 ****"},
        {"pattern 2 with 2 strands", kPrestressed + "Autoposition strands\n1\n3\n2\n100000\n0.2\n2\n2\n" + kSoftening, 257,
         "**** Runtime Error No. 57 ****"},
        {"circle pattern with no strand", kPrestressed + "Autoposition strands\n1\n3\n0\n100000\n0.2\n2\n0\n" + kSoftening, 242,
         "**** Runtime Error No. 42 ****"},
    };
    // SCOPED_TRACE names the failing layout, since the four cases share one test.
    for (const LayoutStopCase& c : cases) {
        SCOPED_TRACE(c.name);
        Read(c.text);
        EXPECT_EQ(g_Run.i_ErrorStatus, c.status);
        EXPECT_NE(report.find(c.title), std::string::npos) << report;
        // Input errors add a "Torvi ended prematurely" line (kStop95, kStop99), but a layout's
        // runtime error must not.
        EXPECT_EQ(report.find("ended prematurely"), std::string::npos) << report;
        // The tail after each layout contains the sub-blocks these messages announce. Their
        // absence shows the reader ended at the layout instead of reading on.
        EXPECT_EQ(messages.find("Reading confined property data"), std::string::npos);
        EXPECT_EQ(messages.find("Reading adjust softening property data"), std::string::npos);
    }
}

}  // namespace
}  // namespace torvi
