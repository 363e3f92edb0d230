// Echo of the pile structural properties and of elastic sections: the whole
// section for US and SI input, the block of every section type and elastic
// shape, and Input Data Error No. 27 for a diameter that is not positive.
// Expected fields are the input values written by hand in the field rules of
// the report (a value of width 12 by magnitude: F11.6 up to 1000, F11.0 above,
// ES11.4 from 1e9; fixed fields Fw.d).
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "core/fortran_format.h"
#include "report/echo_pile_properties.h"
#include "tests/echo_fixture.h"

namespace torvi {
namespace {

using test::Heading;
using test::Labelled;
using test::Value_Line;

// A pile of sections given as records, each `length` long with diameter
// `width` at both of its points (ft and in | m and m).
void Set_Pile(const std::vector<SectionRecord>& sections, const std::vector<double>& widths) {
    // Section records and diameter points are stored 1-based, with slot 0 never written: section s
    // fills SectionData[s], and its top and bottom are points 2s-1 and 2s. For sections of 20 and
    // 30 this gives depths 0, 20, 20, 50 and widths 36, 36, 24, 24, which are the four rows that
    // WholeSectionUS expects.
    SectionsData& sd = g_Input.Sections;
    sd.i_NumSections = static_cast<int32_t>(sections.size());
    // Each section contributes exactly two diameter points, so two sections give the "defined
    // using 4 points" line and one section gives "2 points".
    sd.NumDiameterPoints = 2 * sd.i_NumSections;
    double top = 0.0;
    for (std::size_t k = 0; k < sections.size(); ++k) {
        // s is the 1-based section number, so the first record lands in SectionData[1].
        const int32_t s = static_cast<int32_t>(k) + 1;
        sd.SectionData[s] = sections[k];
        // The top of a section reuses the running depth where the previous section ended. A joint
        // therefore appears twice with the same depth, and the diameter steps there (20.000 with
        // 36 and then with 24).
        sd.PilePropX[2 * s - 1] = top;
        top += sections[k].SecLength;
        sd.PilePropX[2 * s] = top;
        // One width covers both points of a section, so a section has no taper in the diameter
        // table.
        sd.PilePropWidth[2 * s - 1] = sd.PilePropWidth[2 * s] = widths[k];
    }
    // The pile length is the sum of the section lengths, here 20 + 30 = 50, echoed as "Total
    // length of pile 50.000 ft".
    sd.PileLength = top;
}

// Only the type and the length are set. Every other field keeps what SectionRecord's default
// construction gives it, so each test sets just the fields its expected block prints.
SectionRecord Record(int32_t type, double length) {
    SectionRecord r;
    r.i_SecType = type;
    r.SecLength = length;
    return r;
}

TEST(EchoPileProperties, WholeSectionUS) {
    // Argument 1 pairs with the US units in the expected text (ft, in, lbs). The SI test below
    // passes 2 and expects m, mm and kN.
    test::Fresh_Echo_State(1);
    SectionRecord shaft = Record(1, 20.0), pipe = Record(4, 30.0);
    shaft.SecDiameter = 36.0;
    // 150000 is above 1000, so the echo uses the F11.0 form "150000." rather than six decimals.
    shaft.SecShearCapacity = 150000.0;
    // The pipe section gets no shear capacity, and its block is expected to print "0.0000" for it.
    pipe.SecDiameter = 24.0;
    Set_Pile({shaft, pipe}, {36.0, 24.0});
    // A depth of 2.5 is echoed in the fixed field as "2.5000 ft". In the SI test, where it is left
    // unset, it prints 0.0000.
    g_Input.SoilProfile.GroundSurfaceDepth = 2.5;
    const test::EchoOutput out = test::Capture_Echo(Echo_Pile_Properties);
    const std::string expected =
        Heading("Pile Structural Properties and Geometry") +
        Labelled("Number of pile sections defined ", "           2") + "\n" +
        Labelled("Total length of pile ", "      50.000 ft") + "\n" +
        Labelled("Depth of ground surface below top of pile", "      2.5000 ft") + "\n\n" +
        "Pile diameters used for p-y curve computations are defined using 4 points.\n\n"
        "p-y curves are computed using pile diameter values interpolated with depth over \n"
        "the length of the pile. A summary of values of pile diameter vs. depth follows.\n\n"
        "            Depth Below           Pile    \n"
        "Point        Pile Head          Diameter  \n"
        " No.            feet             inches   \n"
        "-----      -------------     -------------\n"
        "  1             0.000           36.0000\n"
        "  2            20.000           36.0000\n"
        "  3            20.000           24.0000\n"
        "  4            50.000           24.0000\n\n\n"
        "Input Structural Properties for Pile Sections:\n"
        "----------------------------------------------\n\n"
        "Pile Section No. 1:\n\n"
        "   Section 1 is a round drilled shaft, bored pile, or CIDH pile\n" +
        Value_Line("   Length of section", "   20.000000", "ft") + "\n" +
        Value_Line("   Shaft Diameter", "   36.000000", "in") + "\n" +
        Value_Line("   Shear capacity of section", "     150000.", "lbs") + "\n\n" +
        "Pile Section No. 2:\n\n"
        "   Section 2 is a steel pipe pile\n" +
        Value_Line("   Length of section", "   30.000000", "ft") + "\n" +
        Value_Line("   Pile diameter", "   24.000000", "in") + "\n" +
        Value_Line("   Shear capacity of section", "      0.0000", "lbs") + "\n\n\n\n";
    // The report must match character for character, including the closing blank lines after the
    // last section.
    EXPECT_EQ(out.report, expected);
    EXPECT_EQ(out.messages, "");
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(g_Run.i_CurrentSection, 3);
}

TEST(EchoPileProperties, WholeSectionSI) {
    // In SI the diameter table lists millimetres while the section block keeps metres. The same
    // 0.9144 m shows as 914.40 in the table and 0.914400 in the block.
    test::Fresh_Echo_State(2);
    SectionRecord shaft = Record(1, 15.0);
    shaft.SecDiameter = 0.9144;
    // 500 is below 1000, so it takes the F11.6 form "500.000000" instead of the F11.0 form used
    // for 150000.
    shaft.SecShearCapacity = 500.0;
    Set_Pile({shaft}, {0.9144});
    const test::EchoOutput out = test::Capture_Echo(Echo_Pile_Properties);
    const std::string expected =
        Heading("Pile Structural Properties and Geometry") +
        Labelled("Number of pile sections defined ", "           1") + "\n" +
        Labelled("Total length of pile ", "      15.000 m ") + "\n" +
        Labelled("Depth of ground surface below top of pile", "      0.0000 m") + "\n\n" +
        "Pile diameters used for p-y curve computations are defined using 2 points.\n\n"
        "p-y curves are computed using pile diameter values interpolated with depth over \n"
        "the length of the pile. A summary of values of pile diameter vs. depth follows.\n\n"
        "            Depth Below           Pile    \n"
        "Point        Pile Head          Diameter  \n"
        "               meters         millimeters \n"
        "-----      -------------     -------------\n"
        "  1             0.000            914.40\n"
        "  2            15.000            914.40\n\n\n"
        "Input Structural Properties for Pile Sections:\n"
        "----------------------------------------------\n\n"
        "Pile Section No. 1:\n\n"
        "   Section 1 is a round drilled shaft, bored pile, or CIDH pile\n" +
        Value_Line("   Length of section", "   15.000000", "m") + "\n" +
        Value_Line("   Shaft Diameter", "    0.914400", "m") + "\n" +
        Value_Line("   Shear capacity of section", "  500.000000", "kN") + "\n\n\n\n";
    EXPECT_EQ(out.report, expected);
    EXPECT_EQ(out.status, 0);
}

// With no sections and no points, the diameter table keeps its header with no rows, the section
// heading is followed by no blocks, and the counter stays at 1.
TEST(EchoPileProperties, NoSectionsAndNoPoints) {
    test::Fresh_Echo_State(1);
    const test::EchoOutput out = test::Capture_Echo(Echo_Pile_Properties);
    EXPECT_TRUE(out.report.ends_with("-----      -------------     -------------\n\n\n"
                                     "Input Structural Properties for Pile Sections:\n"
                                     "----------------------------------------------\n\n\n\n"))
        << out.report;
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(g_Run.i_CurrentSection, 1);
}

// The block of section 1 (from its type line to the end of the section).
std::string Block_Of(const std::string& report) {
    // The text after section 1's heading is returned, or an empty string when the report has no
    // such heading. For a one-section pile this runs to the end of the report, so the closing
    // blank lines are included in the comparison.
    const std::string start = "Pile Section No. 1:\n\n";
    const std::size_t at = report.find(start);
    return at == std::string::npos ? std::string() : report.substr(at + start.size());
}

// kName1 is expected on the "Type" line and kName2 on the "Name" line, each padded on the right to
// 256 characters.
const std::string kName1 = "W14X89", kName2 = "Steel H-pile, ASTM A572";

// type, core_kind and family feed i_SecType, i_SecCoreKind and i_SecAISCFamily. shear is the
// capacity to store, and lines is the block expected after the heading, joined before the closing
// blank lines are added.
struct TypeCase {
    const char* name;
    int32_t type, core_kind, family;
    double shear;
    std::vector<std::string> lines;
};

TEST(EchoPileProperties, BlockOfEverySectionType) {
    // The lines shared across cases are a 50 ft length and the two shear forms. V0 is the form
    // expected when the capacity is 0 or negative: both 0.0 and -5.0 print "0.0000".
    const std::string L = Value_Line("   Length of section", "   50.000000", "ft");
    const std::string V = Value_Line("   Shear capacity of section", "     150000.", "lbs");
    const std::string V0 = Value_Line("   Shear capacity of section", "      0.0000", "lbs");
    auto dim = [](const char* label, const char* field) { return Value_Line(label, field, "in"); };
    // The fields come from the record set in the loop: diameter 24, void 12, chamfer 1.5, width
    // 14.585, depth 14.2. The strong-axis H case prints the width, and the weak-axis case prints
    // the depth under the same "Pile width" label.
    const std::string D = "   24.000000", Void = "   12.000000", Ch = "    1.500000", W = "   14.585000",
                      Dp = "   14.200000";
    const std::string name1 = Labelled("   AISC Section Type", Pad_Right(kName1, 256));
    const std::string name2 = Labelled("   AISC Section Name", Pad_Right(kName2, 256));
    const std::string core1 = Labelled("   Core/Insert AISC Section Type", Pad_Right(kName1, 256));
    const std::string core2 = Labelled("   Core/Insert AISC Section Name", Pad_Right(kName2, 256));
    // Type 3 changes its wording by core kind (0, 2, 4), and only kind 4 adds the two core name
    // lines. Types 17 and 18 with family 12 print "pipe" and a diameter; with family 1 they print
    // a width. Type 14 uses a labelled type line and has no shear line. Type 19 prints nothing
    // between the heading and the blank lines.
    const TypeCase cases[] = {
        {"0", 0, 0, 0, 150000.0, {"   Section 1 is a rectangular concrete pile", L, V}},
        {"1", 1, 0, 0, 150000.0,
         {"   Section 1 is a round drilled shaft, bored pile, or CIDH pile", L, dim("   Shaft Diameter", D.c_str()), V}},
        {"2", 2, 0, 0, 150000.0,
         {"   Section 1 is a drilled shaft with permanent casing", L, dim("   Casing outside diameter", D.c_str()), V}},
        {"3 pipe core", 3, 0, 0, 150000.0,
         {"   Section 1 is a drilled shaft with casing and pipe core", L, dim("   Section Diameter", D.c_str()), V}},
        {"3 H core", 3, 2, 0, 150000.0,
         {"   Section 1 is a drilled shaft with casing and H section core/insert", L,
          dim("   Section Diameter", D.c_str()), V}},
        {"3 AISC core", 3, 4, 0, 150000.0,
         {"   Section 1 is a drilled shaft with casing and AISC section core/insert", L,
          dim("   Section Diameter", D.c_str()), V, core1, core2}},
        {"4", 4, 0, 0, 150000.0, {"   Section 1 is a steel pipe pile", L, dim("   Pile diameter", D.c_str()), V}},
        {"5", 5, 0, 0, 150000.0,
         {"   Section 1 is a round prestressed concrete pile", L, dim("   Pile Diameter", D.c_str()), V}},
        {"6", 6, 0, 0, 150000.0,
         {"   Section 1 is a circular prestressed concrete pile with void", L, dim("   Pile Diameter", D.c_str()),
          dim("   Void Diameter", Void.c_str()), V}},
        {"7", 7, 0, 0, 150000.0,
         {"   Section 1 is a square prestressed concrete pile", L, dim("   Pile Width", D.c_str()),
          dim("   Corner Chamfer", Ch.c_str()), V}},
        {"8", 8, 0, 0, 150000.0,
         {"   Section 1 is a square prestressed concrete pile with void", L, dim("   Pile Width", D.c_str()),
          dim("   Void Diameter", Void.c_str()), dim("   Corner Chamfer", Ch.c_str()), V}},
        {"9", 9, 0, 0, 150000.0,
         {"   Section 1 is an octagonal prestressed concrete pile", L, dim("   Pile Width", D.c_str()), V}},
        {"10", 10, 0, 0, -5.0,
         {"   Section 1 is an octagonal prestressed concrete pile with void", L, dim("   Pile Width", D.c_str()),
          dim("   Void Diameter", Void.c_str()), V0}},
        {"14 micropile", 14, 0, 0, 150000.0,
         {Labelled("   Section type", "Micropile"), L, dim("   Section Width", D.c_str())}},
        {"15", 15, 0, 0, 150000.0, {"   Section 1 is a H strong axis steel pile", L, dim("   Pile width", W.c_str()), V}},
        {"16", 16, 0, 0, 0.0, {"   Section 1 is a H weak axis steel pile", L, dim("   Pile width", Dp.c_str()), V0}},
        {"17", 17, 0, 1, 150000.0,
         {"   Section 1 is a AISC strong axis steel pile", L, name1, name2, dim("   Pile width", W.c_str()), V}},
        {"17 pipe", 17, 0, 12, 150000.0,
         {"   Section 1 is a AISC pipe steel pile", L, name1, name2, dim("   Pile diameter", D.c_str()), V}},
        {"18", 18, 0, 1, 150000.0,
         {"   Section 1 is a AISC weak axis steel pile", L, name1, name2, dim("   Pile width", Dp.c_str()), V}},
        {"18 pipe", 18, 0, 12, 150000.0,
         {"   Section 1 is a AISC pipe steel pile", L, name1, name2, dim("   Pile diameter", D.c_str()), V}},
        {"unknown 19", 19, 0, 0, 150000.0, {}},
    };
    // Every case starts from fresh state and fills all shape fields whatever the type. Each
    // expected block therefore proves the echo picks only the fields that belong to its own type.
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::Fresh_Echo_State(1);
        SectionRecord r = Record(c.type, 50.0);
        r.i_SecCoreKind = c.core_kind;
        r.i_SecAISCFamily = c.family;
        r.SecDiameter = 24.0;
        r.SecVoidDiameter = 12.0;
        r.SecChamfer = 1.5;
        r.SecWidth = 14.585;
        r.SecDepth = 14.2;
        r.SecShearCapacity = c.shear;
        r.c_SecAISCName1 = kName1;
        r.c_SecAISCName2 = kName2;
        Set_Pile({r}, {24.0});
        const test::EchoOutput out = test::Capture_Echo(Echo_Pile_Properties);
        EXPECT_EQ(Block_Of(out.report), test::Joined(c.lines) + "\n\n\n");
        EXPECT_EQ(out.status, 0);
    }
}

// Zero, a negative value, NaN and infinity must all be caught the same way. NaN fails every
// comparison, so it has to be covered explicitly.
TEST(EchoPileProperties, DiameterNotPositiveIsInputError27) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    for (double bad : {0.0, -24.0, nan, inf}) {
        SCOPED_TRACE(bad);
        test::Fresh_Echo_State(1);
        SectionRecord r = Record(4, 30.0);
        r.SecDiameter = 24.0;
        Set_Pile({r}, {24.0});
        // Only point 2, the bottom of section 1, is made bad. Point 1 keeps 24, so the finder must
        // scan past a good point.
        g_Input.Sections.PilePropWidth[2] = bad;
        // The finder returns the 1-based number of the first bad point, using the same indexing
        // that Set_Pile writes into PilePropWidth.
        EXPECT_EQ(First_Bad_Pile_Diameter(), 2);
        const test::EchoOutput out = test::Capture_Echo(Echo_Pile_Properties);
        // Status 127 is expected for this error, in place of the 0 seen in the passing tests.
        EXPECT_EQ(out.status, 127);
        const std::string block =
            "\n**** Input Data Error No. 27 ****\n\n"
            "Problem:  Zero values for one of the following values were entered for \n"
            "          one or more values of pile diameter.\n\n"
            "Solution: NONE of these values may be zero. Correct the pile property \n"
            "          data in your input data.\n\n";
        // The whole section, the block, then the stop; no closing blank lines.
        EXPECT_TRUE(out.report.ends_with(Value_Line("   Shear capacity of section", "      0.0000", "lbs") + "\n" +
                                         block + "\n\nTorvi ended prematurely due to input error number INP00027\n"))
            << out.report;
        // The message stream carries the error block alone. The stop line appears only in the
        // report.
        EXPECT_EQ(out.messages, block);
    }
}

// ---- Elastic and elastic-plastic sections ----

using Labels = std::vector<std::string>;

// The groups are appended in the order given, and duplicates are kept, so the result lists labels
// in the order the block prints them.
Labels Cat(std::initializer_list<Labels> groups) {
    Labels all;
    for (const Labels& g : groups) all.insert(all.end(), g.begin(), g.end());
    return all;
}

// Value-line groups of the elastic section blocks.
const Labels L = {"   Length of section"};
const Labels W = {"   Width of top of section", "   Width of bottom of section"};
const Labels D = {"   Top Section Depth", "   Bottom Section Depth"};
const Labels T = {"   Wall Thickness at Top", "   Wall Thickness at Bottom"};
const Labels A = {"   Top Area", "   Bottom Area"};
const Labels I = {"   Moment of Inertia at Top", "   Moment of Inertia at Bottom"};
const Labels E = {"   Elastic Modulus"};
const Labels M = {"   Plastic Moment Capacity at Top", "   Plastic Moment Capacity at Bottom"};
const Labels K = {"   Top Elastic Bending Stiffness", "   Bot Elastic Bending Stiffness"};
// Four H-section dimension labels, shared by the H shapes and by AISC shapes whose family is 1.
const Labels H = {"   Flange Width", "   Section Depth", "   Flange Thickness", "   Web Thickness"};
const Labels S = {"   Section Area", "   Moment of Inertia"};
const Labels N = {"   AISC Section Type", "   AISC Section Name"};
// Width and wall thickness labels, used instead of the H group by AISC shapes whose family is 12.
const Labels P = {"   Width of section", "   Wall Thickness"};
// The embedded pole prints its own ten lines in place of the width, area, inertia and modulus
// groups.
const Labels Q = {"   Diameter of drilled hole", "   Diameter of pole at top of section",
                  "   Diameter of pole at bottom of section", "   Area of pole at top of section",
                  "   Area of pole area at bottom of section", "   Moment of inertia of pole at top of section",
                  "   Moment of inertia of pole at bottom of section", "   Elastic modulus of pole",
                  "   Computed EI at top of section", "   Computed EI at bottom of section"};
// Only type 12 shapes end with these two shear lines.
const Labels Shear = {"   Shear Capacity at top of section", "   Shear Capacity at bottom of section"};

// Labels (the text before column 56, without trailing blanks) of the lines
// after the type line and the shape line.
Labels Labels_After_Shape(const std::vector<std::string>& lines) {
    Labels labels;
    // The label is the first 55 characters with trailing blanks removed. substr clamps, so a
    // shorter line is taken whole.
    for (std::size_t k = 2; k < lines.size(); ++k) labels.push_back(Trim_Right(lines[k].substr(0, 55)));
    return labels;
}

struct ShapeCase {
    int32_t type, shape, family;
    std::string shape_line;
    Labels labels;
};

TEST(EchoElasticSection, LinesOfEveryShape) {
    const std::string shape = "   Cross-sectional Shape";
    // Type 11 shape 1 alone spells "shape" in lower case, and type 11 pads names differently from
    // type 12 ("  Circular Pile" versus "       Circular"). For AISC shapes the H or width/wall
    // group follows the family, not the shape: 7 with family 1 and 8 with family 12 on type 11,
    // swapped on type 12.
    const ShapeCase cases[] = {
        {11, 1, 0, Labelled("   Cross-sectional shape", "    rectangular"), Cat({L, W, D, A, I, E})},
        {11, 2, 0, Labelled(shape, "  Circular Pile"), Cat({L, W, A, I, E})},
        {11, 3, 0, Labelled(shape, "  Circular Pipe"), Cat({L, W, T, A, I, E})},
        {11, 4, 0, Labelled(shape, "Strong H-Pile"), Cat({L, H, S, E})},
        {11, 5, 0, Labelled(shape, "  Weak H-Pile"), Cat({L, H, S, E})},
        {11, 6, 0, Labelled(shape, "Embedded Pole"), Cat({L, Q})},
        {11, 7, 1, Labelled(shape, "Strong AISC Section Pile"), Cat({L, N, H, S, E})},
        {11, 8, 12, Labelled(shape, "  Weak AISC Section Pile"), Cat({L, N, P, S, E})},
        {11, 9, 0, Labelled(shape, "  General Section"), Cat({L, W, A, I, E})},
        {12, 1, 0, Labelled(shape, "    rectangular"), Cat({L, W, D, A, I, E, M, K, Shear})},
        {12, 2, 0, Labelled(shape, "       Circular"), Cat({L, W, A, I, E, M, K, Shear})},
        {12, 3, 0, Labelled(shape, "  Circular Pipe"), Cat({L, W, T, A, I, E, M, K, Shear})},
        {12, 4, 0, Labelled(shape, "  Strong H-Pile"), Cat({L, H, S, E, {"   Plastic Moment Capacity"}, K, Shear})},
        {12, 5, 0, Labelled(shape, "    Weak H-Pile"), Cat({L, H, S, E, {"   Plastic Moment Capacity"}, K, Shear})},
        {12, 6, 0, Labelled(shape, "  Embedded Pole"),
         Cat({L, Q, {"   Plastic moment capacity at top of section", "   Plastic moment capacity at bottom of section"},
              Shear})},
        {12, 7, 12, Labelled(shape, "Strong AISC Section Pile"),
         Cat({L, N, P, S, E, {"   Plastic Moment Capacity", "   Elastic Bending Stiffness"}, Shear})},
        {12, 8, 1, Labelled(shape, "  Weak AISC Section Pile"),
         Cat({L, N, H, S, E, {"   Plastic Moment Capacity", "   Elastic Bending Stiffness"}, Shear})},
        {12, 9, 0, Labelled(shape, "       General Section"), Cat({L, W, A, I, E, M, K, Shear})},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " shape " + std::to_string(c.shape));
        test::Fresh_Echo_State(1);
        SectionRecord r = Record(c.type, 40.0);
        r.i_SecShape = c.shape;
        r.i_SecAISCFamily = c.family;
        Set_Pile({r}, {12.0});
        // The section number is bound inside a lambda, so that Capture_Echo runs
        // Echo_Elastic_Section(1) with no arguments.
        const std::vector<std::string> lines = test::Split_Lines(test::Capture_Echo([] { Echo_Elastic_Section(1); }).report);
        // ASSERT ends the case early, so lines[0] and lines[1] are never read from a shorter
        // vector.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], c.type == 11 ? "   Section 1 is an elastic pile"
                                         : "   Section 1 is an elastic pile with a specified moment capacity");
        EXPECT_EQ(lines[1], c.shape_line);
        EXPECT_EQ(Labels_After_Shape(lines), c.labels);
    }
}

TEST(EchoElasticSection, ValuesOfAPipeUS) {
    // The golden pile: 24 in x 0.5 in pipe, E = 29e6 psi, I = 2549.353351 in^4.
    test::Fresh_Echo_State(1);
    SectionRecord r = Record(11, 90.0);
    r.i_SecShape = 3;
    r.SecWidthTop = r.SecWidthBottom = 24.0;
    r.SecWallTop = r.SecWallBottom = 0.5;
    r.SecAreaTop = r.SecAreaBottom = 36.91371368;
    r.SecInertiaTop = r.SecInertiaBottom = 2549.353351;
    r.SecElasticE = 29.0e6;
    Set_Pile({r}, {24.0});
    EXPECT_EQ(test::Capture_Echo([] { Echo_Elastic_Section(1); }).report,
              "   Section 1 is an elastic pile\n" + Labelled("   Cross-sectional Shape", "  Circular Pipe") + "\n" +
                  Value_Line("   Length of section", "   90.000000", "ft") + "\n" +
                  Value_Line("   Width of top of section", "   24.000000", "in") + "\n" +
                  Value_Line("   Width of bottom of section", "   24.000000", "in") + "\n" +
                  Value_Line("   Wall Thickness at Top", "    0.500000", "in") + "\n" +
                  Value_Line("   Wall Thickness at Bottom", "    0.500000", "in") + "\n" +
                  Value_Line("   Top Area", "   36.913714", "sq. in") + "\n" +
                  Value_Line("   Bottom Area", "   36.913714", "sq. in") + "\n" +
                  Value_Line("   Moment of Inertia at Top", "       2549.", "in^4") + "\n" +
                  Value_Line("   Moment of Inertia at Bottom", "       2549.", "in^4") + "\n" +
                  Value_Line("   Elastic Modulus", "   29000000.", "psi") + "\n");
}

// Each bending stiffness is the inertia times the modulus at that end. The top and bottom shears
// come from SecShearCapacity and SecShearCapacityBottom respectively.
TEST(EchoElasticSection, ElasticPlasticValuesSI) {
    // 610 mm x 12.7 mm pipe: I = 1.063255e-3 m^4, E = 2e8 kPa, so
    // EI = 212651 kN-m^2 (1.063255e-3 x 2e8); at the bottom I = 5e-4 m^4,
    // EI = 100000 kN-m^2.
    test::Fresh_Echo_State(2);
    SectionRecord r = Record(12, 20.0);
    r.i_SecShape = 2;
    r.SecWidthTop = r.SecWidthBottom = 0.61;
    r.SecAreaTop = r.SecAreaBottom = 0.0238312;
    r.SecInertiaTop = 1.063255e-3;
    r.SecInertiaBottom = 0.5e-3;
    r.SecElasticE = 2.0e8;
    r.SecPlasticMomentTop = 1500.0;
    r.SecPlasticMomentBottom = 1200.0;
    r.SecShearCapacity = 800.0;
    r.SecShearCapacityBottom = 600.0;
    Set_Pile({r}, {0.61});
    const std::string report = test::Capture_Echo([] { Echo_Elastic_Section(1); }).report;
    EXPECT_EQ(report, "   Section 1 is an elastic pile with a specified moment capacity\n" +
                          Labelled("   Cross-sectional Shape", "       Circular") + "\n" +
                          Value_Line("   Length of section", "   20.000000", "m") + "\n" +
                          Value_Line("   Width of top of section", "    0.610000", "m") + "\n" +
                          Value_Line("   Width of bottom of section", "    0.610000", "m") + "\n" +
                          Value_Line("   Top Area", "    0.023831", "sq. m") + "\n" +
                          Value_Line("   Bottom Area", "    0.023831", "sq. m") + "\n" +
                          Value_Line("   Moment of Inertia at Top", "    0.001063", "m^4") + "\n" +
                          Value_Line("   Moment of Inertia at Bottom", "   0.0005000", "m^4") + "\n" +
                          Value_Line("   Elastic Modulus", "  200000000.", "kPa") + "\n" +
                          Value_Line("   Plastic Moment Capacity at Top", "       1500.", "kN-m") + "\n" +
                          Value_Line("   Plastic Moment Capacity at Bottom", "       1200.", "kN-m") + "\n" +
                          Value_Line("   Top Elastic Bending Stiffness", "     212651.", "kN-m^2") + "\n" +
                          Value_Line("   Bot Elastic Bending Stiffness", "     100000.", "kN-m^2") + "\n" +
                          Value_Line("   Shear Capacity at top of section", "  800.000000", "kN") + "\n" +
                          Value_Line("   Shear Capacity at bottom of section", "  600.000000", "kN") + "\n");
}

TEST(EchoElasticSection, EdgeCases) {
    struct Case {
        const char* name;
        int32_t type, shape;
        double top_shear, bottom_shear;
        std::vector<std::string> expected_lines;  // lines the block must hold
        std::vector<std::string> absent;          // texts it must not hold
        std::size_t line_count;                   // 0: not checked
    } cases[] = {
        {"elastic, unknown shape", 11, 10, 0.0, 0.0, {"   Section 1 is an elastic pile"}, {}, 1},
        {"elastic-plastic, unknown shape", 12, 0, 300.0, 200.0,
         {Value_Line("   Shear Capacity at top of section", "  300.000000", "lbs"),
          Value_Line("   Shear Capacity at bottom of section", "  200.000000", "lbs")},
         {},
         3},
        {"no top shear capacity", 12, 2, 0.0, 250.0,
         {Value_Line("   Shear Capacity at top of section", "      0.0000", "lbs"),
          Value_Line("   Shear Capacity at bottom of section", "      0.0000", "lbs")},
         {},
         0},
        {"pole modulus, elastic", 11, 6, 0.0, 0.0, {Value_Line("   Elastic modulus of pole", "    1500000.", "lbs/in^2")}, {}, 0},
        {"pole modulus, elastic-plastic", 12, 6, 0.0, 0.0, {Value_Line("   Elastic modulus of pole", "    1500000.", "psi")},
         {},
         0},
        // I top 100, bottom 50 in^4, E 1.5e6 psi: EI 1.5e8 and 7.5e7 lbs-in^2.
        {"H shape type 12: both stiffness lines", 12, 4, 0.0, 0.0,
         {Value_Line("   Top Elastic Bending Stiffness", "  150000000.", "lbs-in^2"),
          Value_Line("   Bot Elastic Bending Stiffness", "   75000000.", "lbs-in^2")},
         {},
         0},
        {"AISC type 12: top stiffness only", 12, 7, 0.0, 0.0,
         {Value_Line("   Elastic Bending Stiffness", "  150000000.", "lbs-in^2")},
         {"Bot Elastic"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::Fresh_Echo_State(1);
        SectionRecord r = Record(c.type, 40.0);
        r.i_SecShape = c.shape;
        r.SecElasticE = 1.5e6;
        r.SecInertiaTop = 100.0;
        r.SecInertiaBottom = 50.0;
        r.SecShearCapacity = c.top_shear;
        r.SecShearCapacityBottom = c.bottom_shear;
        Set_Pile({r}, {12.0});
        const std::string report = test::Capture_Echo([] { Echo_Elastic_Section(1); }).report;
        // Appending "\n" makes each expected line end exactly where the report's line ends, so a
        // longer line that merely starts with the same text does not match.
        for (const std::string& line : c.expected_lines) EXPECT_NE(report.find(line + "\n"), std::string::npos) << line;
        for (const std::string& text : c.absent) EXPECT_EQ(report.find(text), std::string::npos) << text;
        // A line_count of 0 skips the count check, which is kept for the cases where the whole
        // block size matters.
        if (c.line_count != 0) {
            EXPECT_EQ(test::Split_Lines(report).size(), c.line_count) << report;
        }
    }
}

}  // namespace
}  // namespace torvi
