// The input echo as a whole: its order, the small sections it writes itself
// (stiffness and pushover controls, slope and batter, group modifiers, soil
// movements, loading type, distributed loads), the cross-block checks with
// their precedence, and the echo of the example inputs through the entry
// point.  Expected fields are the input values written by hand in the
// report's field rules.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/fortran_format.h"
#include "input/input_model.h"
#include "report/echo.h"
#include "report/echo_checks.h"
#include "tests/echo_fixture.h"
#include "tests/harness.h"

namespace torvi {
namespace {

using test::Heading;
using test::Labelled;
using test::Value_Line;

// A sound pile analysis in US units: one steel pipe section 60 ft long and
// 24 in wide, ground at the pile head, one layer to 70 ft, one load case.
void Sound_Pile(int32_t units = 1) {
    // Sets up a minimal pile. The second property point is placed at the 60 ft tip. Section type 4
    // is echoed as a steel pipe pile. The single soil layer ends at 70 ft, below the tip, so the
    // soil-depth check (No. 18) passes. A tolerance of 1e-5 avoids the reset note. The argument
    // selects the unit system.
    test::Fresh_Echo_State(units);
    SectionsData& sd = g_Input.Sections;
    sd.i_NumSections = 1;
    sd.PileLength = 60.0;
    sd.NumDiameterPoints = 2;
    sd.PilePropX[2] = 60.0;
    sd.PilePropWidth[1] = sd.PilePropWidth[2] = 24.0;
    sd.SectionData[1].i_SecType = 4;
    sd.SectionData[1].SecLength = 60.0;
    sd.SectionData[1].SecDiameter = 24.0;
    SoilProfileData& soil = g_Input.SoilProfile;
    soil.i_Number_of_Layers = 1;
    soil.i_SoilLayer_py_Type[1] = 16;
    soil.XLayerBottom[1] = 70.0;
    g_Input.PileHeadLoads.i_NumLoadCases = 1;
    g_Input.PileHeadLoads.i_LoadType[1] = 1;
    g_Input.PileHeadLoads.HeadCondition1[1] = 1000.0;
    g_Input.Options.DeflTolerance = 1.0e-5;
}

// The last run-message text, written only when every cross-block check passes.
const std::string kCompleted = "Output of input data completed\n\n";

// ---- The echo's order ----

TEST(EchoOrder, EverySectionInItsPlace) {
    // Each heading is searched for from where the previous one was found, so a section out of
    // place fails the test. Cyclic loading replaces the static loading-type section, which is why
    // that heading must be absent.
    Sound_Pile();
    InputOptions& o = g_Input.Options;
    // A value of -1 turns on the pile-head stiffness section, as in the options test.
    o.ib_ComputeKmatrix = -1;
    o.b_ComputePushover = o.b_ComputeBuckling = o.b_pyModifiers = true;
    o.b_SoilMoveAllCases = o.b_SoilMoveByCase = o.b_DistLoadAllCases = o.b_DistLoadByCase = true;
    o.b_CyclicLoading = true;
    o.NumCycles = 10.0;
    o.b_TipShearCurve = o.b_TipMomentCurve = true;
    o.b_PrintPYCurves = 1;
    TipCurveData& tip = g_Input.TipCurves;
    tip.i_NumTipShearPoints = tip.i_NumTipMomentPoints = 2;
    tip.TipShearDefl[2] = tip.TipMomentRotation[2] = 1.0;
    // One modifier point is enough to make the group-action section appear.
    g_Input.PYModifiers.i_NumPYModPoints = 1;
    const test::EchoOutput out = test::Capture_Echo(Echo_Input_Data);
    // A nonzero status would mean a check stopped the echo before the later sections.
    ASSERT_EQ(out.status, 0) << out.report;
    const char* order[] = {
        "Files Used for Analysis", "Date and Time of Analysis", "Problem Title", "Program Options and Settings",
        "Pile Structural Properties and Geometry", "Control Data for Pile-head Stiffness Computations",
        "Control Data for Pushover Analysis", "Control Data for Pile Buckling Analysis",
        "Ground Slope and Pile Batter Angles", "p-y Modification Factors for Group Action",
        "Lateral Soil Movements Applied to All Load Cases", "Lateral Soil Movements Applied to Individual Load Cases",
        "Cyclic Loading Type", "Distributed Lateral Loading Used For All Load Cases",
        "Distributed Lateral Loading for Individual Load Cases", "Pile-head Loading and Pile-head Fixity Conditions",
        "Shear Resistance Curve at Pile Tip", "Moment Resistance Curve at Pile Tip",
        "Specified Depths for Output of p-y Curves",
    };
    std::size_t at = 0;
    for (const char* title : order) {
        const std::size_t next = out.report.find(Heading(title), at);
        ASSERT_NE(next, std::string::npos) << title;
        at = next;
    }
    EXPECT_TRUE(out.report.starts_with(std::string(80, '=') + "\n"));
    EXPECT_TRUE(out.messages.starts_with("Output of input data begun\n\n"));
    EXPECT_TRUE(out.messages.ends_with(kCompleted));
    EXPECT_EQ(out.report.find("Static Loading Type"), std::string::npos);
}

// A bending-properties-only echo ends after the last section's properties, followed by three empty
// lines. No soil layers and an unchecked cycle count still leave the status at 0. The completion
// message is written all the same.
TEST(EchoOrder, BendingPropertiesOnlyStopsAfterThePileProperties) {
    Sound_Pile();
    g_Input.Options.i_Analysis_Type = 2;
    g_Input.Options.b_ComputeBuckling = true;
    g_Input.SoilProfile.i_Number_of_Layers = 0;  // not checked in such a run
    g_Input.Options.b_CyclicLoading = true;      // nor is the number of cycles
    const test::EchoOutput out = test::Capture_Echo(Echo_Input_Data);
    EXPECT_EQ(out.status, 0);
    EXPECT_TRUE(out.report.ends_with("   Section 1 is a steel pipe pile\n" +
                                     Value_Line("   Length of section", "   60.000000", "ft") + "\n" +
                                     Value_Line("   Pile diameter", "   24.000000", "in") + "\n" +
                                     Value_Line("   Shear capacity of section", "      0.0000", "lbs") + "\n\n\n\n"))
        << out.report;
    EXPECT_TRUE(out.messages.ends_with(kCompleted));
}

// Each title line is padded to 256 characters. The echo always writes five lines, unset ones as
// 256 blanks, and then two empty lines.
TEST(EchoOrder, TitleLinesAreWrittenInFull) {
    Sound_Pile();
    g_Input.Title.c_Title[1] = "Pile P1";
    g_Input.Title.c_Title[3] = "  Third line";
    const std::string report = test::Capture_Echo(Echo_Input_Data).report;
    const std::string blank(256, ' ');
    EXPECT_NE(report.find(Heading("Problem Title") + Pad_Right("Pile P1", 256) + "\n" + blank + "\n" +
                          Pad_Right("  Third line", 256) + "\n" + blank + "\n" + blank + "\n\n\n"),
              std::string::npos);
}

// ---- Small sections of the echo ----

// The text of the section with this heading, up to the next heading.
std::string Section_Of(const std::string& report, const std::string& title) {
    // Returns the empty string when the heading is missing.
    const std::size_t at = report.find(Heading(title));
    if (at == std::string::npos) return std::string();
    // The search starts past this heading, so the heading's own rule of dashes is not taken as its
    // end. Without a following heading, the section runs to the end of the report.
    const std::size_t end = report.find("\n" + std::string(80, '-') + "\n", at + Heading(title).size());
    // The next heading starts with its empty line: "\n" before its dashes.
    return report.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// Mode 0 takes the loads of load case 1, mode 1 takes the maximum displacements of load case 1,
// and only mode 2 prints the maximum displacement and rotation given. Distribution 0 is
// logarithmic and 1 is arithmetic. For mode 5 with distribution 7 the echo writes neither a method
// line nor a distribution line, only the point count.
TEST(EchoSmallSections, StiffnessControl) {
    struct Case {
        int32_t mode, distribution;
        std::string lines;
    } cases[] = {
        {2, 0,
         "  Computation Method 2 - Use user-specified maximum pile-head displacements\n\n" +
             Value_Line("  - Maximum pile-head displacement", "    1.000000", "in") + "\n" +
             Labelled("  - Maximum pile-head rotation    ", "    0.010000 radians") + "\n" +
             Labelled("  Number of K-matrix points to generate", "          20") + "\n" +
             Labelled("  Point distribution method", "logarithmic distribution") + "\n"},
        {0, 1,
         "  Computation Method 0 - Use loads from Load Case 1\n\n" +
             Labelled("  Number of K-matrix points to generate", "          20") + "\n" +
             Labelled("  Point distribution method", "arithmetic distribution") + "\n"},
        {1, 0,
         "  Computation Method 1 - Use maximum displacements computed for Load Case 1\n\n" +
             Labelled("  Number of K-matrix points to generate", "          20") + "\n" +
             Labelled("  Point distribution method", "logarithmic distribution") + "\n"},
        {5, 7, Labelled("  Number of K-matrix points to generate", "          20") + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Sound_Pile();
        g_Input.Options.ib_ComputeKmatrix = -1;
        DriverControlData& d = g_Input.Drivers;
        d.i_StiffMatrixMode = c.mode;
        d.i_StiffMatrixDistribution = c.distribution;
        d.i_NumStiffMatrixRuns = 20;
        d.KMaxHeadDefl = 1.0;
        d.KMaxHeadRotation = 0.01;
        const std::string report = test::Capture_Echo(Echo_Input_Data).report;
        EXPECT_EQ(Section_Of(report, "Control Data for Pile-head Stiffness Computations"),
                  Heading("Control Data for Pile-head Stiffness Computations") + c.lines + "\n\n\n");
    }
}

// Mode 1 is echoed as fixed head and mode 2 as free and fixed head. With distribution 0 the echo
// prints the minimum and maximum deflections. With distribution 2 it lists the user-defined
// deflections, one per step, and leaves out the minimum and maximum lines.
TEST(EchoSmallSections, PushoverControl) {
    Sound_Pile();
    g_Input.Options.b_ComputePushover = true;
    DriverControlData& d = g_Input.Drivers;
    d.i_PushoverMode = 1;
    d.i_PushoverDeflDistribution = 0;
    d.i_NumPushoverSteps = 25;
    d.PushoverMinDefl = 0.01;
    d.PushoverMaxDefl = 5.0;
    std::string report = test::Capture_Echo(Echo_Input_Data).report;
    EXPECT_EQ(Section_Of(report, "Control Data for Pushover Analysis"),
              Heading("Control Data for Pushover Analysis") + Labelled("Pile-head fixity condition", "fixed head") +
                  "\n" + Labelled("Number of pushover points to generate", "          25") + "\n" +
                  Labelled("Pushover point distribution method", " logarithmic") + "\n\n" +
                  Value_Line("Minimum pushover pile-head deflection", "    0.010000", "in") + "\n" +
                  Value_Line("Maximum pushover pile-head deflection", "    5.000000", "in") + "\n\n\n\n");

    // The same state is reused here: only the mode, the distribution and the step values change.
    d.i_PushoverMode = 2;
    d.i_PushoverDeflDistribution = 2;
    d.i_NumPushoverSteps = 3;
    d.PushoverUserDefl[1] = 0.5;
    d.PushoverUserDefl[2] = 1.0;
    d.PushoverUserDefl[3] = 2.0;
    report = test::Capture_Echo(Echo_Input_Data).report;
    EXPECT_EQ(Section_Of(report, "Control Data for Pushover Analysis"),
              Heading("Control Data for Pushover Analysis") +
                  Labelled("Pile-head fixity condition", "free and fixed head") + "\n\n" +
                  "  Number of user-defined pushover displacement values = 3\n\n"
                  "     Point          Displacement\n"
                  "      No." + std::string(16, ' ') + "in\n" +
                  "  ------------      ------------\n"
                  "        1               0.500000\n"
                  "        2               1.000000\n"
                  "        3               2.000000\n\n\n\n");
}

TEST(EchoSmallSections, SlopeAndBatter) {
    // 0.1 rad = 0.1 x 180 / pi = 5.7296 degrees.
    Sound_Pile();
    // Angles are stored in radians and echoed first in degrees to three decimals.
    g_Input.BatterSlope.SlopeAngle = 0.1;
    // A batter of -0.25 rad is -0.25 x 180 / pi = -14.324 degrees, and the sign is kept.
    g_Input.BatterSlope.BatterAngle = -0.25;
    const std::string report = test::Capture_Echo(Echo_Input_Data).report;
    // The soil-layer section follows, its dashes on the next line.
    const std::string section = Heading("Ground Slope and Pile Batter Angles") +
                                Labelled("Ground Slope Angle", "       5.730 degrees") + "\n" +
                                Labelled("", "       0.100 radians") + "\n\n" +
                                Labelled("Pile Batter Angle", "     -14.324 degrees") + "\n" +
                                Labelled("", "      -0.250 radians") + "\n\n\n" + std::string(80, '-') + "\n";
    // The expected text is checked against the whole report, since Section_Of would stop before
    // the dashes it includes.
    EXPECT_NE(report.find(section), std::string::npos) << report;
}

// SI depths are in meters. Point 1 keeps its default depth of 0 and point 2 keeps its default soil
// movement of 0, and both are printed as 0.
TEST(EchoSmallSections, GroupModifiersAndSoilMovementsSI) {
    Sound_Pile(2);
    g_Input.Options.b_pyModifiers = g_Input.Options.b_SoilMoveAllCases = g_Input.Options.b_SoilMoveByCase = true;
    PYModifierData& m = g_Input.PYModifiers;
    m.i_NumPYModPoints = 2;
    m.PMultiplier[1] = 0.8;
    m.YMultiplier[1] = 1.0;
    m.PMultDepth[2] = 10.0;
    m.PMultiplier[2] = m.YMultiplier[2] = 1.0;
    SoilMovementData& s = g_Input.SoilMovements;
    // Soil-movement arrays are indexed by point and then by profile. Profile 0 applies to all load
    // cases and profile 1 to load case 1.
    s.i_NumSoilMovePoints[0] = 2;
    s.SoilMoveValue[1][0] = 0.05;
    s.SoilMoveDepth[2][0] = 5.0;
    s.i_NumSoilMovePoints[1] = 2;
    s.SoilMoveValue[1][1] = 0.02;
    s.SoilMoveDepth[2][1] = 4.0;
    const std::string report = test::Capture_Echo(Echo_Input_Data).report;
    EXPECT_EQ(Section_Of(report, "p-y Modification Factors for Group Action"),
              Heading("p-y Modification Factors for Group Action") +
                  "Distribution of p-y modifiers with depth defined using 2 points\n\n"
                  "Point      Depth X         p-mult         y-mult\n"
                  " No.          m\n"
                  "-----     ----------     ----------     ----------\n"
                  "  1            0.000         0.8000         1.0000\n"
                  "  2           10.000         1.0000         1.0000\n\n\n\n");
    // One column header is shared by both soil-movement sections. The SI depth and movement units
    // are both m.
    const std::string header = "Point       Depth X     Soil Movement\n"
                               " No." + std::string(11, ' ') + "m " + std::string(13, ' ') + "m  \n" +
                               "-----     ----------    -------------\n";
    EXPECT_EQ(Section_Of(report, "Lateral Soil Movements Applied to All Load Cases"),
              Heading("Lateral Soil Movements Applied to All Load Cases") +
                  "Profile of soil movement with depth defined using 2 points\n\n" + header +
                  "  1          0.00000        0.05000\n"
                  "  2          5.00000        0.00000\n\n\n\n");
    EXPECT_EQ(Section_Of(report, "Lateral Soil Movements Applied to Individual Load Cases"),
              Heading("Lateral Soil Movements Applied to Individual Load Cases") +
                  "Profile of soil movement with depth for load case 1 defined using 2 points\n\n" + header +
                  "  1          0.00000        0.02000\n"
                  "  2          4.00000        0.00000\n\n\n");
}

// Distributed loads are indexed by point and then by case, with case 0 applying to all cases. Load
// case 1 has two points that are all zero, and only its count line is written, with no table. Load
// case 2 has three points and gets a table. Depths are shown in inches to three decimals and loads
// in lb/in.
TEST(EchoSmallSections, DistributedLoadsUS) {
    // US depths are held in inches (the reader multiplies the feet by 12).
    Sound_Pile();
    g_Input.Options.b_DistLoadAllCases = g_Input.Options.b_DistLoadByCase = true;
    // The second load case is what the per-case section needs in order to list two cases.
    g_Input.PileHeadLoads.i_NumLoadCases = 2;
    g_Input.PileHeadLoads.i_LoadType[2] = 1;
    DistributedLoadData& d = g_Input.DistLoads;
    d.NumDistLoadPoints[0] = 2;
    d.DistLoad[1][0] = 10.0;
    d.DistLoadDepth[2][0] = 120.0;
    d.NumDistLoadPoints[1] = 2;  // two points: count line, no table
    d.NumDistLoadPoints[2] = 3;
    d.DistLoad[1][2] = 5.0;
    d.DistLoadDepth[2][2] = 60.0;
    d.DistLoad[2][2] = 2.5;
    d.DistLoadDepth[3][2] = 120.0;
    const std::string report = test::Capture_Echo(Echo_Input_Data).report;
    const std::string header = "Point           Depth X            Dist. Load\n"
                               " No." + std::string(15, ' ') + "in" + std::string(16, ' ') + "lb/in\n" +
                               "-----          ----------          ----------\n";
    EXPECT_EQ(Section_Of(report, "Distributed Lateral Loading Used For All Load Cases"),
              Heading("Distributed Lateral Loading Used For All Load Cases") +
                  "Distributed lateral load intensity defined using 2 points\n\n" + header +
                  "  1               0.000              10.000\n"
                  "  2             120.000               0.000\n\n\n\n");
    EXPECT_EQ(Section_Of(report, "Distributed Lateral Loading for Individual Load Cases"),
              Heading("Distributed Lateral Loading for Individual Load Cases") +
                  "Distributed lateral load intensity for Load Case 1 defined using 2 points\n\n"
                  "Distributed lateral load intensity for Load Case 2 defined using 3 points\n\n" + header +
                  "  1               0.000               5.000\n"
                  "  2              60.000               2.500\n"
                  "  3             120.000               0.000\n\n\n\n\n");
}

// ---- Loading type and the cross-block checks ----

const std::string kError28 = "\n\n**** Input Data Error No. 28 ****\n\n"
                             "Problem:  Cyclic loading type was specified and the number of cycles of loading\n"
                             "are outside the valid range of 2 to 5,000.\n\n"
                             "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.\n"
                             "or specify static loading.\n"
                             "Number of cycles of loading = ";

// The cycle count is passed as the report writes it, in a field 12 characters wide.
std::string Error22(const std::string& cycles12) {
    return "**** Input Data Error No. 22 ****\n\n"
           "Loading was specified as cyclic, but the number of cycles of \n"
           "loading was specified as " + cycles12 + " (must range from 2 to 5000).\n\n";
}

// Builds the stop line that follows an input-error block in the report. The error number is
// appended to "INP000", so 18 gives "INP00018".
std::string Stop(int n) {
    return "\n\nTorvi ended prematurely due to input error number INP000" + std::to_string(n) + "\n";
}

// A count below 2 triggers No. 28 while the loading-type section is written, then fails
// cross-block check No. 22. The status becomes 100 plus the later number, 122. A count above 5000
// triggers only No. 28 (status 128). Exactly 2 and 5000 pass. The count 1.99 is shown as 1 and
// fails both checks, and NaN overflows the field into asterisks and also fails both.
TEST(EchoChecks, CyclesPrecedenceOfTheLaterCheck) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double cycles;
        int32_t status;
        bool error28, error22;
        std::string shown, shown12;
    } cases[] = {
        {"1 cycle: No. 28, then No. 22 wins", 1.0, 122, true, true, "1", "           1"},
        {"6000 cycles: only No. 28", 6000.0, 128, true, false, "6000", ""},
        {"5000 cycles", 5000.0, 0, false, false, "5000", ""},
        {"2 cycles", 2.0, 0, false, false, "2", ""},
        {"1.99 cycles", 1.99, 122, true, true, "1", "           1"},
        {"not a number", nan, 122, true, true, "************", "************"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sound_Pile();
        // Cyclic loading is what makes the echo write the cycle count and check it.
        g_Input.Options.b_CyclicLoading = true;
        g_Input.Options.NumCycles = c.cycles;
        const test::EchoOutput out = test::Capture_Echo(Echo_Input_Data);
        EXPECT_EQ(out.status, c.status);
        EXPECT_NE(out.report.find(Heading("Cyclic Loading Type") +
                                  "Cyclic loading criteria were used for computation of p-y curves for all analyses.\n\n"
                                  "Number of cycles of loading = " + c.shown + "\n\n"),
                  std::string::npos);
        const std::string block28 = kError28 + c.shown + "\n\n\n";
        // Even when No. 22 follows, the report carries No. 28's block with its own stop line, and
        // the echo keeps going.
        EXPECT_EQ(out.report.find(block28 + Stop(28)) != std::string::npos, c.error28);
        EXPECT_EQ(out.messages.find(block28) != std::string::npos, c.error28);
        EXPECT_EQ(out.report.find(Error22(c.shown12) + Stop(22)) != std::string::npos, c.error22);
        // After a No. 22 failure, its block is the last thing in the message file, so the
        // completion message is never written.
        EXPECT_EQ(out.messages.ends_with(Error22(c.shown12)), c.error22);
        // The completion line follows only when every cross-block check passed.
        EXPECT_EQ(out.messages.ends_with(kCompleted), !c.error22);
    }
}

// Each case changes the sound pile in one way and names the status it expects. A nonempty block is
// compared exactly; an empty block skips the exact-text comparison.
struct CheckCase {
    const char* name;
    std::function<void()> change;
    int32_t status;
    std::string block;  // written to the run-message file, then to the report
};

// Run_Cross_Block_Checks returns true only when no check fails, and the status is 100 plus the
// error number. A failure writes its block to the message file, then the same block and a stop
// line to the report. A soil profile ending exactly at the tip passes. A NaN pile length or first
// depth fails its check. The NaN unit-weight depth is caught by No. 20, not No. 19.
TEST(EchoChecks, EachCheckFromASmallFixture) {
    static constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // Property-point counts outside 2 to 40 are rejected; this block starts with two empty lines,
    // unlike the others.
    auto error17 = [](const std::string& n) {
        return "\n\n**** Input Data Error No. 17 ****\n\n"
               "The number of points to define the pile properties is 2 to 40, not the input value of " + n + "\n\n";
    };
    auto error18 = [](const std::string& bottom, const std::string& tip) {
        return "**** Input Data Error No. 18 ****\n\n"
               "Problem: The depth at the bottom of the lowermost soil layer is " + bottom + "\n" +
               "         This depth is higher than the tip of the pile at " + tip + ".\n" +
               "Solution: Increase the depth of the soil profile or shorten the pile length.\n\n";
    };
    const CheckCase cases[] = {
        {"sound", [] {}, 0, ""},
        {"17: no points", [] { g_Input.Sections.NumDiameterPoints = 0; }, 117, error17("0")},
        {"17: one point", [] { g_Input.Sections.NumDiameterPoints = 1; }, 117,
         error17("1") + "The number of input values for pile diameter = 1 \n"
                        "Please add the properties for the tip of the pile.\n\n"},
        {"17: 41 points", [] { g_Input.Sections.NumDiameterPoints = 41; }, 117, error17("41")},
        {"18: soil ends above the tip", [] { g_Input.SoilProfile.XLayerBottom[1] = 50.0; }, 118,
         error18("  5.0000E+01", "  6.0000E+01")},
        {"18: soil ends at the tip", [] { g_Input.SoilProfile.XLayerBottom[1] = 60.0; }, 0, ""},
        // A profile without layers is refused by the soil-layer echo.
        {"18: not checked without layers", [] { g_Input.SoilProfile.i_Number_of_Layers = 0; }, 0, ""},
        {"18: pile length not a number", [] { g_Input.Sections.PileLength = nan; }, 118,
         error18("  7.0000E+01", "         NaN")},
        {"19: unit weights start below the ground surface", [] { g_Input.SoilProfile.GammaDepth[1] = 0.5; }, 119,
         "**** Input Data Error No. 19 ****\n\n"
         "The depth of the first point of the data for effective unit\n"
         "is located at       0.5000 below the top of the pile.\n"
         "The ground surface is located at       0.0000.\n"
         "The first point for the effective unit weight should be located\n"
         "at the same elevation as the ground surface.\n\n"},
        {"20: unit weights start above the ground surface", [] { g_Input.SoilProfile.GroundSurfaceDepth = 1.5; },
         120,
         "**** Input Data Error No. 20 ****\n\n"
         "Problem:  The first depth of the soil profile is located at 0.0000\n"
         "          below the top of the pile.\n"
         "          The ground surface is elevation is located at 1.5000.\n"
         "Solution: Correct the input data so that the first depth of the soil profile \n"
         "          data is be located at the same elevation as the ground surface.\n\n"},
        {"20: first unit-weight depth not a number", [] { g_Input.SoilProfile.GammaDepth[1] = nan; }, 120, ""},
        {"21: p-multipliers start above the ground surface",
         [] {
             g_Input.Options.b_pyModifiers = true;
             g_Input.PYModifiers.i_NumPYModPoints = 1;
             // The ground surface and the first unit-weight depth are moved together, so checks
             // No. 19 and No. 20 pass and No. 21 is reached.
             g_Input.SoilProfile.GroundSurfaceDepth = g_Input.SoilProfile.GammaDepth[1] = 2.0;
         },
         121,
         "**** Input Data Error No. 21 ****\n\n"
         "Problem:  The depth for the first data for p-multipliers is \n"
         "          located at   0.0000E+00 below the top of the pile.\n"
         "          The ground surface is located at   2.0000E+00.\n"
         "Solution: Correct the input data so that the first depth for \n"
         "          the p-multiplier data is the same as the elevation as the \n"
         "          ground surface.\n\n"},
        {"21: not checked without modifiers", [] { g_Input.PYModifiers.PMultDepth[1] = -3.0; }, 0, ""},
        {"21: p-multiplier depth not a number",
         [] {
             g_Input.Options.b_pyModifiers = true;
             g_Input.PYModifiers.PMultDepth[1] = nan;
         },
         121, ""},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        Sound_Pile();
        // The sound pile is rebuilt before each change, so every case differs from it in one way
        // only.
        c.change();
        bool passed = false;
        const test::EchoOutput out = test::Capture_Echo([&] { passed = Run_Cross_Block_Checks(); });
        EXPECT_EQ(passed, c.status == 0);
        EXPECT_EQ(out.status, c.status);
        // A passing check writes nothing to either file.
        if (c.status == 0) {
            EXPECT_EQ(out.messages, "");
            EXPECT_EQ(out.report, "");
        }
        if (!c.block.empty()) {
            EXPECT_EQ(out.messages, c.block);
            // The report ends with the stop line for the error number, which is the status minus
            // 100.
            EXPECT_EQ(out.report, c.block + Stop(c.status - 100));
        }
    }
}

// The checks stop at the first failure, so No. 21 is never written. Without passing every check,
// the completion message is absent.
TEST(EchoChecks, OnlyTheFirstFailingCheckIsReported) {
    // Soil short of the tip (No. 18) and p-multipliers above the ground
    // (No. 21): the checks end at No. 18.
    Sound_Pile();
    g_Input.SoilProfile.XLayerBottom[1] = 50.0;
    g_Input.Options.b_pyModifiers = true;
    g_Input.PYModifiers.PMultDepth[1] = -1.0;
    const test::EchoOutput out = test::Capture_Echo(Echo_Input_Data);
    EXPECT_EQ(out.status, 118);
    EXPECT_EQ(out.report.find("Input Data Error No. 21"), std::string::npos);
    EXPECT_FALSE(out.messages.ends_with(kCompleted));
}

// A zero diameter raises No. 27 during the pile-properties echo, but the echo runs to its end and
// writes the completion message. A later No. 18 failure makes the status 118, and the report keeps
// both blocks, No. 27 first.
TEST(EchoChecks, SectionErrorsLeaveTheEchoRunning) {
    // A zero diameter (No. 27) is reported after the pile properties; the
    // echo goes on to its end.  A failing check afterwards (No. 18) replaces
    // the code: both blocks stand in the report.
    Sound_Pile();
    g_Input.Sections.PilePropWidth[1] = 0.0;
    test::EchoOutput out = test::Capture_Echo(Echo_Input_Data);
    EXPECT_EQ(out.status, 127);
    EXPECT_NE(out.report.find(Heading("Pile-head Loading and Pile-head Fixity Conditions")), std::string::npos);
    EXPECT_TRUE(out.messages.ends_with(kCompleted));

    Sound_Pile();
    g_Input.Sections.PilePropWidth[1] = 0.0;
    g_Input.SoilProfile.XLayerBottom[1] = 50.0;
    out = test::Capture_Echo(Echo_Input_Data);
    EXPECT_EQ(out.status, 118);
    EXPECT_LT(out.report.find("Input Data Error No. 27"), out.report.find("Input Data Error No. 18"));
    EXPECT_FALSE(out.messages.ends_with(kCompleted));
}

// ---- Through the entry point ----

std::string Golden_Input() {
    return test::Read_File(std::string(TORVI_SOURCE_DIR) + "/tests/data/elastic_pile_golden.lp10");
}

using test::Replaced;

// Replaced swaps the soil profile's depth range so the soil ends at 80 ft above the 90 ft tip. The
// run stops at No. 18 and no later error (No. 45) is raised. The report closes by naming the error
// that ended the analysis.
TEST(EchoEntryPoint, SoilEndingAboveTheTipIsInputError18) {
    // 90 ft pile, soil to 80 ft.
    const test::RunResult r = test::Run_LGO(Replaced(Golden_Input(), "16 0.0 90.0", "16 0.0 80.0"));
    EXPECT_EQ(r.status, 118);
    const std::string block = "**** Input Data Error No. 18 ****\n\n"
                              "Problem: The depth at the bottom of the lowermost soil layer is   8.0000E+01\n"
                              "         This depth is higher than the tip of the pile at   9.0000E+01.\n"
                              "Solution: Increase the depth of the soil profile or shorten the pile length.\n\n";
    EXPECT_NE(r.report.find(block + Stop(18)), std::string::npos) << r.report;
    EXPECT_NE(r.messages.find(block), std::string::npos);
    EXPECT_EQ(r.messages.find("Output of input data completed"), std::string::npos);
    EXPECT_EQ(r.report.find("Input Data Error No. 45"), std::string::npos);
    EXPECT_NE(r.report.find("The analysis ended due to input error No. 18."), std::string::npos);
}

TEST(EchoEntryPoint, ZeroOrNegativeDiameterIsInputError27) {
    // The elastic modulus followed by the two section widths, as they appear in the golden input.
    const std::string widths = "29000000.0\n24.0\n24.0\n";
    // Zero and negative widths are both rejected as No. 27, and the pile-loading computation never
    // starts.
    for (const char* bad : {"0.0", "-24.0"}) {
        SCOPED_TRACE(bad);
        const test::RunResult r =
            test::Run_LGO(Replaced(Golden_Input(), widths, "29000000.0\n" + std::string(bad) + "\n" + bad + "\n"));
        EXPECT_EQ(r.status, 127) << r.messages;
        EXPECT_NE(r.report.find("**** Input Data Error No. 27 ****"), std::string::npos);
        EXPECT_EQ(r.report.find("Computed Values of Pile Loading"), std::string::npos);
    }
    // The SI soft-clay example with a diameter of 0: the fault is named, not
    // the soil.
    const std::string si = test::Read_File(std::string(TORVI_SOURCE_DIR) + "/examples/soft_clay_si.lp10");
    // Replacing both 610 mm widths gives a zero diameter in the SI example, and the reported error
    // is still No. 27.
    const test::RunResult r = test::Run_LGO(Replaced(si, "610.0\n610.0\n", "0.0\n0.0\n"));
    EXPECT_EQ(r.status, 127) << r.messages;
}

TEST(EchoEntryPoint, CyclicLoadingOfOneCycle) {
    // Through the reader, one cycle raises No. 28 and then No. 22, and the run ends on No. 22, as
    // in the echo test.
    const test::RunResult r = test::Run_LGO(Replaced(Golden_Input(), "Loading STATIC\n", "Loading CYCLIC\n1\n"));
    EXPECT_EQ(r.status, 122);
    EXPECT_NE(r.report.find("**** Input Data Error No. 28 ****"), std::string::npos);
    EXPECT_NE(r.report.find("**** Input Data Error No. 22 ****"), std::string::npos);
    EXPECT_EQ(r.messages.find("Output of input data completed"), std::string::npos);
    EXPECT_NE(r.messages.find("The analysis ended due to input error No. 22."), std::string::npos);
}

// Turning on the modifiers and changing the layer line moves the ground surface to 5.0, as the
// expected message shows. The group factors still start at depth 0.0, so the run ends on No. 21.
TEST(EchoEntryPoint, PYModifiersAboveTheGroundSurface) {
    std::string in = Replaced(Golden_Input(), "UsePYModifiers NO\n", "UsePYModifiers YES\n");
    in = Replaced(in, "16 0.0 90.0", "16 5.0 90.0");
    in = Replaced(in, "LOADING\n", "GROUP EFFECT FACTORS\n2\n1 0.0 0.8 1.0\n2 90.0 0.8 1.0\nLOADING\n");
    const test::RunResult r = test::Run_LGO(in);
    EXPECT_EQ(r.status, 121) << r.messages;
    EXPECT_NE(r.report.find("          located at   0.0000E+00 below the top of the pile.\n"
                            "          The ground surface is located at   5.0000E+00.\n"),
              std::string::npos);
}

// With p-y printing on but no depths given, the report says 0 depths and the plot file still gets
// its curve-count record. A depth of 95 ft below the 90 ft tip is skipped with a note, and the
// status is 130.
TEST(EchoEntryPoint, PrintedPYCurvesWithoutDepthsAreNotPrinted) {
    std::string in = Replaced(Golden_Input(), "PrintPYCurves NO\n", "PrintPYCurves YES\n");
    const test::RunResult r = test::Run_LGO(in);
    EXPECT_EQ(r.status, 0) << r.messages;
    EXPECT_NE(r.report.find("computed and output at 0 depths."), std::string::npos);
    EXPECT_NE(r.plot.find("Line 6 : number of output p-y curves"), std::string::npos);

    in = Replaced(in, "LOADING\n", "DEPTHS OF PRINTED P-Y CURVES\n1\n1 95.0\nLOADING\n");
    const test::RunResult below = test::Run_LGO(in);
    EXPECT_EQ(below.status, 130) << below.messages;
    EXPECT_NE(below.report.find("Input Point 1 at 95.00 ft was not printed because it is below the pile tip, at 90.00 ft"),
              std::string::npos);
}

// The report of each example opens with the echo of the input: the exact
// lines of its sections, US and SI.
struct ExampleCase {
    // The expected text of one example.
    const char* file;
    // Each piece must appear after the end of the one before it.
    std::vector<std::string> lines;  // consecutive report text, in order
};

TEST(EchoEntryPoint, ExamplesOpenWithTheFullEcho) {
    // Nine blanks, the gap before each load case's final No.
    const std::string b9(9, ' ');
    const ExampleCase cases[] = {
        {"elastic_pile.lp10",
         {std::string(80, '=') + "\n\n" + std::string(18, ' ') + "Torvi for Windows(Beta), Version 2018-10.008\n",
          Heading("Files Used for Analysis") + "Path to file locations:\n<run>/\n\nName of input data file:      \n"
                                               "input.dat\n\nName of output report file:   \nreport.out\n",
          Heading("Date and Time of Analysis") + std::string(15, ' ') + "Date:  <date and time of the run>\n\n\n",
          Heading("Problem Title") +
              Pad_Right("Example: 24-inch steel pipe pile, 60 ft long, in an elastic subgrade", 256) + "\n",
          Heading("Program Options and Settings") + "Computational Options:\n"
                                                    " - Use unfactored loads in computations (conventional analysis)\n"
                                                    "Engineering Units Used for Data Input and Computations:\n"
                                                    " - US Customary System Units (pounds, feet, inches)\n\n"
                                                    "Analysis Control Options:\n" +
              Labelled(" - Maximum number of iterations allowed", "         100") + "\n" +
              Labelled(" - Deflection tolerance for convergence", "  1.0000E-05 in") + "\n" +
              Labelled(" - Maximum allowable deflection", "    100.0000 in") + "\n" +
              Labelled(" - Number of pile increments", "         100") + "\n",
          Labelled(" - Printing Increment (nodal spacing of output points)", "1") + "\n" +
              " - No p-y curves to be computed and reported for user-specified depths\n"
              " - Print using wide report formats\n\n\n\n",
          Heading("Pile Structural Properties and Geometry") + Labelled("Number of pile sections defined ", "           1") +
              "\n" + Labelled("Total length of pile ", "      60.000 ft") + "\n",
          " No.            feet             inches   \n-----      -------------     -------------\n"
          "  1             0.000           24.0000\n"
          "  2            60.000           24.0000\n",
          "   Section 1 is an elastic pile\n" + Labelled("   Cross-sectional Shape", "  Circular Pipe") + "\n" +
              Value_Line("   Length of section", "   60.000000", "ft") + "\n" +
              Value_Line("   Width of top of section", "   24.000000", "in") + "\n",
          Value_Line("   Elastic Modulus", "   29000000.", "psi") + "\n\n\n\n",
          Heading("Ground Slope and Pile Batter Angles"),
          Heading("Static Loading Type"),
          Heading("Pile-head Loading and Pile-head Fixity Conditions") + "Number of loads specified = 2\n\n",
          "   1     1     V =       20000. lbs   M =       0.0000 in-lbs           100000." + b9 + " No\n" +
              "   2     2     V =       30000. lbs   S =       0.0000 in/in            100000." + b9 + " No\n",
          Heading("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness")}},
        {"soft_clay_si.lp10",
         {Heading("Problem Title") + Pad_Right("Example: 610 mm steel pipe pile, 20 m long, in soft clay", 256) + "\n",
          " - International System Units (kilonewtons, meters, millimeters)\n\n",
          Labelled(" - Deflection tolerance for convergence", "  2.5400E-07 m") + "\n" +
              Labelled(" - Maximum allowable deflection", "      2.5400 m") + "\n",
          Labelled("Total length of pile ", "      20.000 m ") + "\n" +
              Labelled("Depth of ground surface below top of pile", "      0.0000 m") + "\n",
          "               meters         millimeters \n-----      -------------     -------------\n"
          "  1             0.000            610.00\n"
          "  2            20.000            610.00\n",
          Value_Line("   Width of top of section", "    0.610000", "m") + "\n",
          Value_Line("   Moment of Inertia at Top", "    0.001063", "m^4") + "\n",
          " No.    Type             1                       2                 Force, kN       vs. Pile Length\n",
          "   1     1     V =    50.000000 kN    M =       0.0000 m-kN       500.000000000" + b9 + " No\n" +
              "   2     1     V =   100.000000 kN    M =    50.000000 m-kN       500.000000000" + b9 + " No\n",
          Heading("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness")}},
    };
    for (const ExampleCase& c : cases) {
        SCOPED_TRACE(c.file);
        const test::RunResult r = test::Run_LGO(test::Read_File(std::string(TORVI_SOURCE_DIR) + "/examples/" + c.file));
        EXPECT_EQ(r.status, 0) << r.messages;
        // The clock lines change from run to run, so they are removed before the report is
        // compared.
        const std::string report = test::Without_Clock_Lines(r.report);
        std::size_t at = 0;
        for (const std::string& text : c.lines) {
            const std::size_t next = report.find(text, at);
            ASSERT_NE(next, std::string::npos) << text << "\n---- after position " << at << " of\n" << report;
            // The next search starts past the end of this match, so pieces can neither overlap nor
            // appear out of order.
            at = next + text.size();
        }
        const std::string messages = test::Without_Clock_Lines(r.messages);
        // The echo begins right after reading finishes, and its completion is followed at once by
        // the start of the bending-stiffness computation.
        const std::size_t begun = messages.find("Reading of input data completed\n\nOutput of input data begun\n\n");
        const std::size_t completed = messages.find(kCompleted + "Starting computation of nonlinear bending stiffness");
        EXPECT_NE(begun, std::string::npos);
        EXPECT_NE(completed, std::string::npos);
        EXPECT_LT(begun, completed);
    }
}

}  // namespace
}  // namespace torvi
