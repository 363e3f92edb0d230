// Echo of the pile-head loading, the tip resistance curves, the p-y output
// depths and the buckling control: exact lines for US and SI input, the
// depth filter, and Input Data Errors No. 29, 30, 40, 41, 42 and 50.
// Expected fields are the input values written by hand in the report's field
// rules (width-12 values by magnitude: F11.6 up to 1000, F11.0 above, ES11.4
// from 1e9; fixed fields Fw.d).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "input/input_model.h"
#include "report/echo_loads.h"
#include "report/py_output_depths.h"
#include "tests/echo_fixture.h"

namespace torvi {
namespace {

using test::Heading;

// Writes one load case into the 1-based per-case arrays at index c and raises the case count to
// the highest index seen. Calling it for cases 1 to 5 in order leaves i_NumLoadCases at 5.
void Set_Case(int32_t c, int32_t type, double c1, double c2, double thrust, bool ytop) {
    PileHeadLoadData& h = g_Input.PileHeadLoads;
    h.i_NumLoadCases = std::max(h.i_NumLoadCases, c);
    h.i_LoadType[c] = type;
    h.HeadCondition1[c] = c1;
    h.HeadCondition2[c] = c2;
    h.AxialThrust[c] = thrust;
    h.b_YtopVsLength[c] = ytop;
}

// The legend closes the loading section in both the wide and the narrow layout. It ends with three
// line feeds, so any later text starts after two blank lines.
const std::string kLegend =
    "\nV = shear force applied normal to pile axis\n"
    "M = bending moment applied to pile head\n"
    "y = lateral deflection normal to pile axis\n"
    "S = pile slope relative to original pile batter angle\n"
    "R = rotational stiffness applied to pile head\n"
    "Values of top y vs. pile lengths can be computed only for load types with\n"
    "specified shear loading (Load Types 1, 2, and 3).\n"
    "Thrust force is assumed to be acting axially for all pile batter angles.\n\n\n";

// There is one case for each load type. Types 1 to 3 print V as condition 1 and types 4 and 5
// print y. The last column reads Yes or No only for types 1 to 3. Case 4 sets the top-y flag but
// still prints N.A. Values follow the width-12 rules: 20000 is above 1000, so it prints as
// "20000." and 1.0e9 prints as 1.0000E+09.
TEST(EchoPileHeadLoading, WideLayoutUS) {
    test::Fresh_Echo_State(1);
    Set_Case(1, 1, 20000.0, 0.0, 100000.0, false);
    Set_Case(2, 2, 30000.0, 0.0, 100000.0, true);
    Set_Case(3, 3, 5000.0, 1.0e9, 0.0, true);
    Set_Case(4, 4, 0.5, 250000.0, 0.0, true);
    Set_Case(5, 5, 0.25, 0.001, 0.0, false);
    const test::EchoOutput out = test::Capture_Echo(Echo_Pile_Head_Loading);
    // Nine blanks separate the thrust field from the top-y column.
    const std::string b9(9, ' ');
    EXPECT_EQ(out.report,
              Heading("Pile-head Loading and Pile-head Fixity Conditions") + "Number of loads specified = 5\n\n" +
                  "Load    Load         Condition               Condition            Axial Thrust      Compute Top y \n"
                  " No.    Type             1                       2                 Force, lbs      vs. Pile Length\n"
                  "-----   ----   --------------------   -----------------------   ----------------   ---------------\n"
                  "   1     1     V =       20000. lbs   M =       0.0000 in-lbs           100000." + b9 + " No\n" +
                  "   2     2     V =       30000. lbs   S =       0.0000 in/in            100000." + b9 + " Yes\n" +
                  "   3     3     V =        5000. lbs   R =   1.0000E+09 in-lbs   " + "      0.0000000" + b9 +
                  " Yes\n" +
                  "   4     4     y =     0.500000 in    M =      250000. in-lbs   " + "      0.0000000" + b9 +
                  " N.A.\n" +
                  "   5     5     y =     0.250000 in    S =    0.0010000 in/in    " + "      0.0000000" + b9 +
                  " N.A.\n" + kLegend);
    // A complete valid section leaves status 0.
    EXPECT_EQ(out.status, 0);
}

// Fresh_Echo_State(2) gives SI units (kN, m-kN, m) in the expected text. The narrow layout drops
// the top-y column, so the flags set here never appear.
TEST(EchoPileHeadLoading, NarrowLayoutSI) {
    test::Fresh_Echo_State(2);
    // Narrow layout is chosen after the fresh state, so the reset cannot clear it.
    g_Input.Options.b_NarrowReport = true;
    Set_Case(1, 1, 50.0, 50.0, 500.0, false);
    Set_Case(2, 5, 0.01, 0.0, 0.0, false);
    const test::EchoOutput out = test::Capture_Echo(Echo_Pile_Head_Loading);
    EXPECT_EQ(out.report,
              Heading("Pile-head Loading and Pile-head Fixity Conditions") + "Number of loads specified = 2\n\n" +
                  "Load    Load         Condition               Condition            Axial Thrust  \n"
                  " No.    Type             1                       2                 Force, kN    \n"
                  "-----   ----   --------------------   -----------------------   ----------------\n"
                  "   1     1     V =    50.000000 kN    M =    50.000000 m-kN     " + "  500.000000000\n" +
                  "   2     5     y =     0.010000 m     S =       0.0000 m/m      " + "      0.0000000\n" + kLegend);
}

// An undefined type is reported rather than skipped. The status is 100 plus the error number, here
// 142 for No. 42. The problem line goes to the report and the error banner goes to the message
// stream.
TEST(EchoPileHeadLoading, UnknownLoadTypeIsNeverLeftOutSilently) {
    test::Fresh_Echo_State(1);
    Set_Case(1, 1, 1000.0, 0.0, 0.0, false);
    Set_Case(2, 7, 1000.0, 0.0, 0.0, false);
    const test::EchoOutput out = test::Capture_Echo(Echo_Pile_Head_Loading);
    EXPECT_EQ(out.status, 142);
    EXPECT_NE(out.report.find("Problem:  The pile-head loading type is 7. Only types 1 to 5 are defined."),
              std::string::npos);
    EXPECT_NE(out.messages.find("**** Input Data Error No. 42 ****"), std::string::npos);
    // The legend comes before the error block: the section is whole.
    EXPECT_LT(out.report.find("Thrust force is assumed"), out.report.find("Input Data Error No. 42"));
}

// ---- Tip curves ----

void Set_Tip_Moment(const std::vector<std::pair<double, double>>& points) {
    // The curve arrays are 1-based: point k of the vector goes to slot k + 1. The count is the
    // vector size.
    TipCurveData& t = g_Input.TipCurves;
    t.i_NumTipMomentPoints = static_cast<int32_t>(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        t.TipMomentRotation[k + 1] = points[k].first;
        t.TipMomentValue[k + 1] = points[k].second;
    }
}

// Same 1-based layout as the moment curve, filling the displacement and shear arrays.
void Set_Tip_Shear(const std::vector<std::pair<double, double>>& points) {
    TipCurveData& t = g_Input.TipCurves;
    t.i_NumTipShearPoints = static_cast<int32_t>(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        t.TipShearDefl[k + 1] = points[k].first;
        t.TipShearValue[k + 1] = points[k].second;
    }
}

// The units line is padded with fixed blank runs so RAD and in-lb sit under their column titles.
const std::string kMomentHeader = "Point       Rotation             Tip Moment\n"
                                  " No." + std::string(10, ' ') + "RAD" + std::string(17, ' ') + "in-lb\n"
                                  "-----     ------------     ---------------\n";

// The rotations 0, 0.002 and 0.01 rise strictly from zero, so no error block follows. The rows end
// with three extra line feeds.
TEST(EchoTipCurves, MomentCurveRowsUS) {
    test::Fresh_Echo_State(1);
    // A first moment other than 0 is accepted: only the rotations are tested.
    Set_Tip_Moment({{0.0, 5000.0}, {0.002, 150000.0}, {0.01, 400000.0}});
    const test::EchoOutput out = test::Capture_Echo(Echo_Tip_Moment_Curve);
    EXPECT_EQ(out.report, Heading("Moment Resistance Curve at Pile Tip") + kMomentHeader +
                              "   1       0.000000            5000.000\n"  // 8X and F12.3: 12 blanks
                              "   2       0.002000          150000.000\n"
                              "   3       0.010000          400000.000\n\n\n\n");
    EXPECT_EQ(out.status, 0);
}

// In SI the displacement prints with three decimals, so 0.005 shows as "0.005" and 120.5 shows as
// "120.500".
TEST(EchoTipCurves, ShearCurveRowsSI) {
    test::Fresh_Echo_State(2);
    Set_Tip_Shear({{0.0, 0.0}, {0.005, 120.5}});
    const test::EchoOutput out = test::Capture_Echo(Echo_Tip_Shear_Curve);
    EXPECT_EQ(out.report, Heading("Shear Resistance Curve at Pile Tip") +
                              "Point     Displacement     Tip Shear Force\n"
                              " No." + std::string(11, ' ') + "m" + std::string(19, ' ') + "kN\n" +
                              "-----     ------------     ---------------\n"
                              "   1          0.000               0.000\n"
                              "   2          0.005             120.500\n\n\n\n");
    // Status stays 0 when the displacements start at 0 and rise.
    EXPECT_EQ(out.status, 0);
}

// The point number and the word ending the Solution text are parameters. Each case can then give
// the message-stream text and the report text separately.
std::string Error40(const std::string& point, const std::string& closing_word) {
    return "**** Input Data Error No. 40 ****\n\n"
           "Problem:   The input data for moment resistance at the pile tip appears to be in \n"
           "           error at point " + point + ".\n\n"
           "Solution:  Check that the first point is (0,0) and that the x-values sucessively \n"
           "           increase in " + closing_word + " and magnitude.\n";
}

// Only the point number varies in the shear-curve error block.
std::string Error50(const std::string& point) {
    return "**** Input Data Error No. 50 ****\n\n"
           "Problem:   The input data for shear resistance at the pile tip appears to be in \n"
           "           error at point " + point + ".\n\n"
           "Solution:  Check that the first point is (0,0) and that the x-values sucessively \n"
           "           increase in deflection and magnitude.\n";
}

// The stop line appears only at the end of the report. The message stream gets the error block
// without it.
const std::string kStop40 = "\n\nTorvi ended prematurely due to input error number INP00040\n";
const std::string kStop50 = "\n\nTorvi ended prematurely due to input error number INP00050\n";

// Each case breaks the rotation rule at a different point: a nonzero first rotation, a repeat, a
// fall, or NaN. The expected point number is the first one that breaks it.
TEST(EchoTipCurves, MomentCurveErrors) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> points;
        std::string messages, report_tail;
    } cases[] = {
        {"first rotation 0.001", {{0.001, 0.0}, {0.002, 1.0}}, Error40("1", "totation"), Error40("1", "rotation") + kStop40},
        {"equal rotations at points 2 and 3", {{0.0, 0.0}, {0.002, 1.0}, {0.002, 2.0}},
         Error40("3", "rotation"), Error40("3", "rotationn") + kStop40},
        {"falling rotation", {{0.0, 0.0}, {0.002, 1.0}, {0.003, 2.0}, {0.001, 3.0}},
         Error40("4", "rotation"), Error40("4", "rotationn") + kStop40},
        {"rotation not a number", {{0.0, 0.0}, {nan, 1.0}}, Error40("2", "rotation"), Error40("2", "rotationn") + kStop40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::Fresh_Echo_State(1);
        Set_Tip_Moment(c.points);
        const test::EchoOutput out = test::Capture_Echo(Echo_Tip_Moment_Curve);
        // Status 140 is 100 plus error No. 40.
        EXPECT_EQ(out.status, 140);
        EXPECT_EQ(out.messages, c.messages);
        EXPECT_TRUE(out.report.ends_with(c.report_tail)) << out.report;
        // The line count is the heading, three table-header lines, one row per point and the tail.
        // Every point row is therefore still printed before the error block, including rows after
        // the bad point. In the falling-rotation case all 4 rows appear.
        EXPECT_EQ(test::Split_Lines(out.report).size(), test::Split_Lines(Heading("x")).size() + 3 + c.points.size() +
                                                            test::Split_Lines(c.report_tail).size());
    }
}

// For the shear curve, the message stream and the report tail carry the same block text, so one
// helper builds both.
TEST(EchoTipCurves, ShearCurveErrors) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> points;
        std::string point;
    } cases[] = {
        {"first displacement not 0", {{0.1, 0.0}, {0.2, 10.0}}, "1"},
        {"equal displacements", {{0.0, 0.0}, {0.2, 10.0}, {0.2, 20.0}}, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::Fresh_Echo_State(1);
        Set_Tip_Shear(c.points);
        const test::EchoOutput out = test::Capture_Echo(Echo_Tip_Shear_Curve);
        // Status 150 is 100 plus error No. 50.
        EXPECT_EQ(out.status, 150);
        EXPECT_EQ(out.messages, Error50(c.point));
        EXPECT_TRUE(out.report.ends_with(Error50(c.point) + kStop50)) << out.report;
    }
}

// Zero and one point are both below the 2-point minimum, and both curves then give status 141.
TEST(EchoTipCurves, CurveOfFewerThanTwoPointsIsAnInputError) {
    for (int32_t n : {0, 1}) {
        SCOPED_TRACE(n);
        test::Fresh_Echo_State(1);
        // Both curves are set here, but only the moment echo runs. The fresh state at the next
        // step clears them before the shear check.
        Set_Tip_Moment(std::vector<std::pair<double, double>>(static_cast<std::size_t>(n), {0.0, 0.0}));
        Set_Tip_Shear(std::vector<std::pair<double, double>>(static_cast<std::size_t>(n), {0.0, 0.0}));
        const test::EchoOutput moment = test::Capture_Echo(Echo_Tip_Moment_Curve);
        EXPECT_EQ(moment.status, 141);
        // For the moment curve the problem text is looked up in the report.
        EXPECT_NE(moment.report.find("Problem:  The tip moment resistance curve has " + std::to_string(n) +
                                     " points; it needs 2 to 52 points."),
                  std::string::npos);
        test::Fresh_Echo_State(1);
        Set_Tip_Shear(std::vector<std::pair<double, double>>(static_cast<std::size_t>(n), {0.0, 0.0}));
        const test::EchoOutput shear = test::Capture_Echo(Echo_Tip_Shear_Curve);
        EXPECT_EQ(shear.status, 141);
        // For the shear curve it is looked up in the message stream.
        EXPECT_NE(shear.messages.find("Problem:  The tip shear resistance curve has " + std::to_string(n) + " points"),
                  std::string::npos);
    }
}

// First_Bad_Tip_Point returns the 1-based number of the first point that breaks the rule, or 0 if
// none does. Examples: 1e-9 or NaN at the start gives 1. The repeat in {0, 0} gives 2, the second
// of the pair. The fall in {0, 2, 1} gives 3. Empty and single-point lists give 0. -0.0 compares
// equal to 0, so it passes as the first point.
TEST(EchoTipCurves, FirstBadPoint) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::vector<double> x;
        int32_t bad;
    } cases[] = {
        {{0.0, 0.1, 0.2}, 0}, {{0.0}, 0}, {{}, 0}, {{-0.0, 1.0}, 0}, {{1e-9, 1.0}, 1},
        {{nan, 1.0}, 1},      {{0.0, 0.0}, 2},     {{0.0, 2.0, 1.0}, 3},
    };
    for (const Case& c : cases) {
        // A dummy slot 0 is put in front because the function reads points from index 1.
        std::vector<double> x(1, 0.0);
        x.insert(x.end(), c.x.begin(), c.x.end());
        EXPECT_EQ(First_Bad_Tip_Point(x.data(), static_cast<int32_t>(c.x.size())), c.bad);
    }
}

// ---- p-y output depths ----

void Set_Depths(const std::vector<double>& depths) {
    // Depths fill the 1-based records. The print flag is forced on here so the tests can see
    // whether the echo or the filter turns it off when no depth is kept.
    PYOutputDepthData& py = g_Input.PYOutputDepths;
    py.i_NumPYOutputDepths = static_cast<int32_t>(depths.size());
    for (std::size_t k = 0; k < depths.size(); ++k) py.SpecifiedPYDepth[k + 1].Depth = depths[k];
    g_Input.Options.b_PrintPYCurves = 1;
}

// Depth below ground is depth minus GroundSurfaceDepth: 5 - 2 = 3, 10.5 - 2 = 8.5 and 60 - 2 = 58.
// The 60 ft depth equals the pile length, so it lies at the tip and is kept. Only record 2 has
// y-values, so only it gets a y-value table.
TEST(EchoPYDepths, DepthsAndUserYValuesUS) {
    test::Fresh_Echo_State(1);
    g_Input.Sections.PileLength = 60.0;
    g_Input.SoilProfile.GroundSurfaceDepth = 2.0;
    Set_Depths({5.0, 10.5, 60.0});
    PYOutputDepthRecord& r2 = g_Input.PYOutputDepths.SpecifiedPYDepth[2];
    r2.i_NumYValues = 2;
    r2.YValue[1] = 0.1;
    r2.YValue[2] = 0.25;
    const test::EchoOutput out = test::Capture_Echo(Echo_py_Output_Depths);
    EXPECT_EQ(out.report,
              Heading("Specified Depths for Output of p-y Curves") +
                  "Lateral load-transfer (p-y) curves are computed and output at 3 depths.\n"
                  "(Note that load-transfer values are computeded at the specified depths and \n"
                  "may differ from values computed at nodal points )\n\n\n"
                  "Depth      Depth Below Pile Head      Depth Below Ground Surface\n"
                  " No." + std::string(17, ' ') + "ft" + std::string(25, ' ') + "ft\n" +
                  "-----      ---------------------      --------------------------\n"
                  "  1                 5.000                      3.000\n"
                  "  2                10.500                      8.500\n"
                  "  3                60.000                     58.000\n\n"
                  "Depth of ground surface below top of pile = 2.0000 ft\n"
                  "User-specified y-values for p-y curve 2 at 10.500 ft\n\n"
                  "Point          y-value    \n"
                  " No.              in\n"
                  "-----     ----------------\n"
                  "  1           0.100000\n"
                  "  2           0.250000\n\n\n\n\n");
    EXPECT_EQ(out.status, 0);
    // With every depth kept, the print flag and the depth count are unchanged.
    EXPECT_EQ(g_Input.Options.b_PrintPYCurves, 1);
    EXPECT_EQ(g_Input.PYOutputDepths.i_NumPYOutputDepths, 3);
}

// With no depths, the table header is followed directly by the ground-surface line. Status stays
// 0.
TEST(EchoPYDepths, NoDepthsGiven) {
    test::Fresh_Echo_State(2);
    g_Input.Sections.PileLength = 20.0;
    Set_Depths({});
    const test::EchoOutput out = test::Capture_Echo(Echo_py_Output_Depths);
    EXPECT_NE(out.report.find("computed and output at 0 depths.\n"), std::string::npos);
    EXPECT_NE(out.report.find("-----      ---------------------      --------------------------\n\n"
                              "Depth of ground surface below top of pile = 0.0000 m\n\n\n\n"),
              std::string::npos)
        << out.report;
    EXPECT_EQ(out.status, 0);
    // The flag set on by Set_Depths is cleared because no depth is kept.
    EXPECT_EQ(g_Input.Options.b_PrintPYCurves, 0);
}

// The cases show that the filter stops at the first bad depth. i_Rejected is that depth's 1-based
// point number and i_Accepted counts only the depths before it. For {NaN, 10}, the valid 10 after
// the bad point is not kept, so accepted is 0. NaN fails with No. 29 and infinity fails with No.
// 30. The ground depth itself, 2.0, passes. -1 is rejected with No. 29 even though the ground is
// at -5.
TEST(EchoPYDepths, FilterKeepsTheValidDepths) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double ground, batter_deg;
        std::vector<double> depths;
        int32_t accepted, rejected, error;
    } cases[] = {
        {"all valid, ground and tip included", 2.0, 0.0, {2.0, 30.0, 60.0}, 3, 0, 0},
        {"1 ft above the ground surface", 2.0, 0.0, {5.0, 1.0}, 1, 2, 29},
        {"negative depth with the ground above the head", -5.0, 0.0, {-1.0}, 0, 1, 29},
        {"below the tip", 0.0, 0.0, {10.0, 60.5}, 1, 2, 30},
        // 60 cos 20 deg = 56.3816 ft: 57 ft lies below the tip of the battered pile.
        {"below the tip of a battered pile", 0.0, 20.0, {10.0, 57.0}, 1, 2, 30},
        {"above the tip of a battered pile", 0.0, 20.0, {56.38}, 1, 0, 0},
        {"not a number", 0.0, 0.0, {nan, 10.0}, 0, 1, 29},
        {"infinite", 0.0, 0.0, {inf}, 0, 1, 30},
        {"none", 0.0, 0.0, {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::Fresh_Echo_State(1);
        g_Input.Sections.PileLength = 60.0;
        g_Input.SoilProfile.GroundSurfaceDepth = c.ground;
        // The batter angle is stored in radians.
        g_Input.BatterSlope.BatterAngle = c.batter_deg * 3.141592653589793 / 180.0;
        Set_Depths(c.depths);
        const PYDepthFilter f = Keep_Valid_PY_Output_Depths();
        EXPECT_EQ(f.i_Accepted, c.accepted);
        EXPECT_EQ(f.i_Rejected, c.rejected);
        EXPECT_EQ(f.i_Error, c.error);
        // The stored depth count shrinks to the accepted count.
        EXPECT_EQ(g_Input.PYOutputDepths.i_NumPYOutputDepths, c.accepted);
        EXPECT_EQ(g_Input.Options.b_PrintPYCurves, c.accepted > 0 ? 1 : 0);
        // The tip depth is the pile length times the cosine of the batter: 60 cos 20 deg = 56.3816
        // ft.
        EXPECT_NEAR(f.TipDepth, 60.0 * std::cos(c.batter_deg * 3.141592653589793 / 180.0), 1e-12);
    }
}

// A failing depth replaces the whole table. The report is the heading, the error block and the
// stop line. The last line of block 30 gives the point number, its depth and the tip depth with
// two decimals.
TEST(EchoPYDepths, ErrorBlocks) {
    test::Fresh_Echo_State(1);
    g_Input.Sections.PileLength = 60.0;
    g_Input.BatterSlope.BatterAngle = 20.0 * 3.141592653589793 / 180.0;
    Set_Depths({10.0, 57.0});
    test::EchoOutput out = test::Capture_Echo(Echo_py_Output_Depths);
    const std::string block30 =
        "**** Input Data Error No. 30 ****\n\n\n"
        "Problem:  Printing of a p-y curve was specified below the pile tip.\n\n\n"
        "Solution:  Specify printing depths only for depths above the pile tip.\n\n\n"
        "Input Point 2 at 57.00 ft was not printed because it is below the pile tip, at 56.38 ft\n";
    // Status 130 is 100 plus error No. 30.
    EXPECT_EQ(out.status, 130);
    EXPECT_EQ(out.messages, block30);
    EXPECT_EQ(out.report, Heading("Specified Depths for Output of p-y Curves") + block30 +
                              "\n\nTorvi ended prematurely due to input error number INP00030\n");

    test::Fresh_Echo_State(1);
    g_Input.Sections.PileLength = 60.0;
    g_Input.SoilProfile.GroundSurfaceDepth = 2.0;
    Set_Depths({1.0});
    out = test::Capture_Echo(Echo_py_Output_Depths);
    // Status 129 is 100 plus error No. 29. For this error the message-stream text and the report
    // text differ in line breaks and spacing, so each is checked in full.
    EXPECT_EQ(out.status, 129);
    EXPECT_EQ(out.messages, "**** Input Data Error No. 29 ****\n\n"
                            "Problem:  A depth above the ground surface was specified for the printing\n"
                            "of a p-y curve.\n\n"
                            "Solution:  Specify a depth between the ground surface and pile tip.\n\n");
    EXPECT_EQ(out.report, Heading("Specified Depths for Output of p-y Curves") +
                              "**** Input Data Error No. 29 ****\n\n"
                              "Problem:  A depth above the ground surface was specified for the printing \n"
                              "          of a p-y curve.\n\n"
                              "Solution: Specify a depth between the ground surface and pile tip.\n\n"
                              "\n\nTorvi ended prematurely due to input error number INP00029\n");
}

// ---- Buckling control ----

TEST(EchoBuckling, LinesByFixity) {
    // The load count prints as an integer in a width-12 field.
    const std::string count = "Number of axial loads for buckling analysis            =           10\n";
    const std::string shear = "Pile-head shear force for buckling analysis            =        5000. lbs\n";
    const std::string loads = "Minimum compression load for buckling analysis         =       10000. lbs\n"
                              "Maximum compression load for buckling analysis         =      500000. lbs\n";
    struct Case {
        int32_t fixity;
        std::string lines;
    } cases[] = {
        {0, "Pile-head fixity condition for pile buckling analysis  = shear and moment\n" + count + shear +
                "Pile-head moment for buckling analysis                 =       0.0000 in-lb\n" + loads},
        {1, "Pile-head fixity condition for pile buckling analysis  = shear and slope\n" + count + shear +
                "Pile-head slope for buckling analysis                  =     0.002000 radians\n" + loads},
        {2, "Pile-head fixity condition for pile buckling analysis  = shear and rotational stiffness\n" + count +
                shear + "Pile-head rotational stiffness for buckling analysis   =   1.0000E+09 in-lb/radian\n" + loads},
        {3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixity);
        test::Fresh_Echo_State(1);
        // The driver data is reset by the fresh state on each pass, so each case starts from the
        // same base.
        DriverControlData& d = g_Input.Drivers;
        d.i_BucklingFixity = c.fixity;
        d.NumBucklingLoads = 10;
        d.BucklingHeadShear = 5000.0;
        d.BucklingHeadSlope = 0.002;
        d.BucklingRotStiffness = 1.0e9;
        d.BucklingMinLoad = 10000.0;
        d.BucklingMaxLoad = 500000.0;
        EXPECT_EQ(test::Capture_Echo(Echo_Buckling_Control).report,
                  Heading("Control Data for Pile Buckling Analysis") + c.lines + "\n\n\n");
    }
}

}  // namespace
}  // namespace torvi
