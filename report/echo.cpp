// The input echo: every block of the input in a fixed order, in the units of
// the input, followed by the cross-block checks; also the small sections of
// the echo (title, stiffness and pushover controls, slope and batter, group
// modifiers, soil movements, loading type, distributed loads).
//
// Units: as input, before the one-time conversion.  US depths of the soil
// movements and p-multipliers in ft, distributed-load depths in in (the
// reader multiplies them by 12), movements and deflections in in, angles in
// radians (printed in degrees and radians); SI in m, kN.
#include "report/echo.h"

#include <algorithm>
#include <string>

#include "core/fortran_format.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "core/unit_labels.h"
#include "input/input_model.h"
#include "section/section_state.h"
#include "report/echo_banner_options.h"
#include "report/echo_checks.h"
#include "report/echo_lines.h"
#include "report/echo_loads.h"
#include "report/echo_pile_properties.h"
#include "report/echo_soil_layers.h"
#include "report/lrfd_echo.h"
#include "report/py_output_depths.h"

namespace torvi {

namespace {

// Inclusive bounds on the number of cycles. Echo_Loading_Type negates the whole range test, so a
// NaN count, which fails every comparison, is also reported as out of range.
constexpr double kMinCycles = 2.0;
constexpr double kMaxCycles = 5000.0;

void Echo_Problem_Title() {
    Write_Section_Heading("Problem Title");
    // Each title line from 1 to kNumTitleLines is padded with blanks to the input line length, so
    // an empty title line still prints as a full-width blank row.
    for (int32_t k = 1; k <= kNumTitleLines; ++k) Report_Line(Pad_Right(g_Input.Title.c_Title[k], kInputLineLength));
    Report_Blank(2);
}

void Echo_Stiffness_Control() {
    const DriverControlData& d = g_Input.Drivers;
    Write_Section_Heading("Control Data for Pile-head Stiffness Computations");
    // Only modes 0, 1 and 2 print a method line; any other mode goes straight to the point count.
    // Only mode 2 adds the user's maximum displacement and rotation, and no blank line follows
    // them.
    switch (d.i_StiffMatrixMode) {
        case 0:
            Report_Line("  Computation Method 0 - Use loads from Load Case 1");
            Report_Blank(1);
            break;
        case 1:
            Report_Line("  Computation Method 1 - Use maximum displacements computed for Load Case 1");
            Report_Blank(1);
            break;
        case 2:
            Report_Line("  Computation Method 2 - Use user-specified maximum pile-head displacements");
            Report_Blank(1);
            Write_Value_Line("  - Maximum pile-head displacement", d.KMaxHeadDefl, Unit_Word(g_Units.c_UnitLength));
            Report_Line(Labelled_Line("  - Maximum pile-head rotation    ")
                            .Put(Real_Field(d.KMaxHeadRotation, 12)).Put(" radians").Str());
            break;
        default:
            break;
    }
    Write_Count_Line("  Number of K-matrix points to generate", d.i_NumStiffMatrixRuns);
    // Distribution codes other than 0 and 1 print no distribution line.
    if (d.i_StiffMatrixDistribution == 0)
        Report_Line(FormattedLine().Put("  Point distribution method").Tab(56).Put("= logarithmic distribution").Str());
    else if (d.i_StiffMatrixDistribution == 1)
        Report_Line(FormattedLine().Put("  Point distribution method").Tab(56).Put("= arithmetic distribution").Str());
    Report_Blank(3);
}

void Echo_Pushover_Control() {
    const DriverControlData& d = g_Input.Drivers;
    const std::string length = Unit_Word(g_Units.c_UnitLength);
    Write_Section_Heading("Control Data for Pushover Analysis");
    static constexpr const char* kFixity[3] = {"= free head", "= fixed head", "= free and fixed head"};
    // The range test keeps the index inside kFixity. A mode outside 0..2 prints no fixity line.
    if (d.i_PushoverMode >= 0 && d.i_PushoverMode <= 2)
        Report_Line(FormattedLine().Put("Pile-head fixity condition").Tab(56).Put(kFixity[d.i_PushoverMode]).Str());
    // Codes 0 and 1 mean points generated between the minimum and maximum deflections. Any larger
    // code means the user listed the displacements, which are echoed as a numbered table instead.
    if (d.i_PushoverDeflDistribution < 2) {
        Write_Count_Line("Number of pushover points to generate", d.i_NumPushoverSteps);
        if (d.i_PushoverDeflDistribution == 0) {
            Report_Line(FormattedLine().Put("Pushover point distribution method").Tab(56).Put("=  logarithmic").Str());
            Report_Blank(1);
        } else if (d.i_PushoverDeflDistribution == 1) {
            Report_Line(FormattedLine().Put("Pushover point distribution method").Tab(56).Put("=   arithmetic").Str());
            Report_Blank(1);
        }
        Write_Value_Line("Minimum pushover pile-head deflection", d.PushoverMinDefl, length);
        Write_Value_Line("Maximum pushover pile-head deflection", d.PushoverMaxDefl, length);
    } else {
        Report_Blank(1);
        Report_Line("  Number of user-defined pushover displacement values = " + Format_Integer(d.i_NumPushoverSteps, 0));
        Report_Blank(1);
        Report_Line("     Point          Displacement");
        Report_Line(FormattedLine().Put("      No.").Tab(26).Put(length).Str());
        Report_Line("  ------------      ------------");
        // The count line above shows the raw input value, but the rows stop at
        // kMaxPushoverUserDefl, and a negative count prints no rows. Rows are numbered from 1,
        // matching the 1-based PushoverUserDefl.
        const int32_t n = std::clamp(d.i_NumPushoverSteps, 0, kMaxPushoverUserDefl);
        for (int32_t k = 1; k <= n; ++k)
            Report_Line(New_Line(g_Files.report).Int(k, 9).Blanks(11).Put(Real_Field(d.PushoverUserDefl[k], 12)).Str());
    }
    Report_Blank(3);
}

// Degrees from radians with the echo's stored value of pi.
double Degrees(double radians) { return radians * 180.0 / g_Section.PI; }

// Each angle prints as two lines: degrees beside the label, then radians under a blank label, each
// with three decimals. For example, 0.5236 rad prints as 30.000 degrees and 0.524 radians. Degrees
// divides by g_Section.PI, so Store_PI must run first, and Echo_Input_Data calls it before any
// section is written.
void Write_Angle_Lines(const char* label, double radians) {
    Report_Line(Labelled_Line(label).Fixed(Degrees(radians), 12, 3).Put(" degrees").Str());
    Report_Line(Labelled_Line("").Fixed(radians, 12, 3).Put(" radians").Str());
    Report_Blank(1);
}

void Echo_Slope_And_Batter() {
    Write_Section_Heading("Ground Slope and Pile Batter Angles");
    Write_Angle_Lines("Ground Slope Angle", g_Input.BatterSlope.SlopeAngle);
    Write_Angle_Lines("Pile Batter Angle", g_Input.BatterSlope.BatterAngle);
    Report_Blank(1);
}

void Echo_Group_Modifiers() {
    const PYModifierData& m = g_Input.PYModifiers;
    Write_Section_Heading("p-y Modification Factors for Group Action");
    Report_Line("Distribution of p-y modifiers with depth defined using " + Format_Integer(m.i_NumPYModPoints, 0) +
                " points");
    Report_Blank(1);
    Report_Line("Point      Depth X         p-mult         y-mult");
    Report_Line(" No.          " + Unit_Word(g_Units.c_UnitFeet));
    Report_Line("-----     ----------     ----------     ----------");
    // The heading line shows the input count, while the rows are clamped to 0..kMaxPYModPoints.
    // Depths are labelled with the feet unit because the echo precedes the unit conversion.
    const int32_t n = std::clamp(m.i_NumPYModPoints, 0, kMaxPYModPoints);
    for (int32_t k = 1; k <= n; ++k)
        Report_Line(New_Line(g_Files.report)
                        .Int(k, 3).Fixed(m.PMultDepth[k], 17, 3).Fixed(m.PMultiplier[k], 15, 4)
                        .Fixed(m.YMultiplier[k], 15, 4).Str());
    Report_Blank(3);
}

// Header lines and rows of soil-movement profile b.
void Write_Soil_Movement_Table(int32_t b) {
    // Profile b is the second index of SoilMoveDepth and SoilMoveValue: 0 is the profile for all
    // cases, and 1 upward are the individual load cases.
    const SoilMovementData& m = g_Input.SoilMovements;
    Report_Line("Point       Depth X     Soil Movement");
    Report_Line(FormattedLine().Put(" No.").Tab(16).Put(g_Units.c_UnitFeet).Tab(31).Put(g_Units.c_UnitLength).Str());
    Report_Line("-----     ----------    -------------");
    // The rows stop at kMaxSoilMovePoints whatever count was read, and a negative count prints the
    // headers alone.
    const int32_t n = std::clamp(m.i_NumSoilMovePoints[b], 0, kMaxSoilMovePoints);
    for (int32_t k = 1; k <= n; ++k)
        Report_Line(New_Line(g_Files.report)
                        .Int(k, 3).Blanks(2).Fixed(m.SoilMoveDepth[k][b], 15, 5).Fixed(m.SoilMoveValue[k][b], 15, 5)
                        .Str());
}

void Echo_Soil_Movements_All_Cases() {
    Write_Section_Heading("Lateral Soil Movements Applied to All Load Cases");
    Report_Line("Profile of soil movement with depth defined using " +
                Format_Integer(g_Input.SoilMovements.i_NumSoilMovePoints[0], 0) + " points");
    Report_Blank(1);
    Write_Soil_Movement_Table(0);
    Report_Blank(3);
}

void Echo_Soil_Movements_By_Case() {
    Write_Section_Heading("Lateral Soil Movements Applied to Individual Load Cases");
    // Only the first kMaxSoilMoveProfiles load cases get a profile echoed. A case count of zero or
    // less leaves just the heading and the closing blank line.
    const int32_t cases = std::clamp(g_Input.PileHeadLoads.i_NumLoadCases, 0, kMaxSoilMoveProfiles);
    for (int32_t c = 1; c <= cases; ++c) {
        Report_Line("Profile of soil movement with depth for load case " + Format_Integer(c, 0) + " defined using " +
                    Format_Integer(g_Input.SoilMovements.i_NumSoilMovePoints[c], 0) + " points");
        Report_Blank(1);
        Write_Soil_Movement_Table(c);
        Report_Blank(1);
    }
    Report_Blank(1);
}

// Cyclic or static loading; Input Data Error No. 28 (the echo goes on) for a
// number of cycles outside 2 to 5000 or not a number.
void Echo_Loading_Type() {
    const InputOptions& opt = g_Input.Options;
    if (!opt.b_CyclicLoading) {
        Write_Section_Heading("Static Loading Type");
        Report_Line("Static loading criteria were used when computing p-y curves for all analyses.");
        Report_Blank(2);
        return;
    }
    // The cycle text is built once and used both in the printed line and in the error arguments,
    // so the error quotes exactly what the report shows.
    const std::string cycles = Truncated_Count_Text(opt.NumCycles, 0);
    Write_Section_Heading("Cyclic Loading Type");
    Report_Line("Cyclic loading criteria were used for computation of p-y curves for all analyses.");
    Report_Blank(1);
    Report_Line("Number of cycles of loading = " + cycles);
    Report_Blank(1);
    // The error is recorded only after the cycle count has been printed, and the echo continues
    // past it.
    if (!(opt.NumCycles >= kMinCycles && opt.NumCycles <= kMaxCycles)) Echo_Input_Error(28, "INP028", {cycles});
}

// Header lines and rows of distributed-load profile c.
void Write_Distributed_Load_Table(int32_t c) {
    const DistributedLoadData& d = g_Input.DistLoads;
    Report_Line("Point           Depth X            Dist. Load");
    Report_Line(FormattedLine()
                    .Put(" No.").Tab(20).Put(Unit_Word(g_Units.c_UnitLength))
                    .Tab(38).Put(Unit_Word(g_Units.c_UnitForcePerLength)).Str());
    Report_Line("-----          ----------          ----------");
    // The rows are clamped to 0..kMaxDistLoadPoints, and column c selects the profile: 0 is the
    // profile for all cases, and 1 upward are the load cases.
    const int32_t n = std::clamp(d.NumDistLoadPoints[c], 0, kMaxDistLoadPoints);
    for (int32_t k = 1; k <= n; ++k)
        Report_Line(New_Line(g_Files.report).Int(k, 3).Fixed(d.DistLoadDepth[k][c], 20, 3).Fixed(d.DistLoad[k][c], 20, 3)
                        .Str());
}

void Echo_Distributed_Loads_All_Cases() {
    Write_Section_Heading("Distributed Lateral Loading Used For All Load Cases");
    Report_Line("Distributed lateral load intensity defined using " +
                Format_Integer(g_Input.DistLoads.NumDistLoadPoints[0], 0) + " points");
    Report_Blank(1);
    Write_Distributed_Load_Table(0);
    Report_Blank(3);
}

void Echo_Distributed_Loads_By_Case() {
    Write_Section_Heading("Distributed Lateral Loading for Individual Load Cases");
    // Cases beyond kMaxDistLoadProfiles are not echoed.
    const int32_t cases = std::clamp(g_Input.PileHeadLoads.i_NumLoadCases, 0, kMaxDistLoadProfiles);
    for (int32_t c = 1; c <= cases; ++c) {
        const int32_t n = g_Input.DistLoads.NumDistLoadPoints[c];
        Report_Line("Distributed lateral load intensity for Load Case " + Format_Integer(c, 0) + " defined using " +
                    Format_Integer(n, 0) + " points");
        Report_Blank(1);
        // The count line prints for every case, but the table only for profiles of more than two
        // points. A profile of one or two points shows its count and no rows.
        if (n > 2) {
            Write_Distributed_Load_Table(c);
            Report_Blank(2);
        }
    }
    Report_Blank(2);
}

}  // namespace

// Sets the pi that Degrees and the section routines read; it must precede any angle conversion.
void Store_PI() { g_Section.PI = kPi; }

void Echo_Input_Data() {
    const InputOptions& opt = g_Input.Options;
    Message_Line("Output of input data begun");
    Message_Blank(1);
    // Pi is stored before the first writer runs, so the later slope and batter lines convert with
    // it.
    Store_PI();
    Write_Report_Banner();
    Write_Date_And_Time();
    Echo_Problem_Title();
    Echo_Program_Options();
    Echo_Pile_Properties();

    // An EI-only analysis skips every control, soil, load and p-y output section. Its echo holds
    // only the banner, date, title, program options and pile properties.
    if (opt.i_Analysis_Type != g_Run.i_AnalysisEIOnly) {
        if (opt.ib_ComputeKmatrix != 0) Echo_Stiffness_Control();
        if (opt.b_ComputePushover) Echo_Pushover_Control();
        if (opt.b_ComputeBuckling) Echo_Buckling_Control();
        Echo_Slope_And_Batter();
        Echo_Soil_Layers();
        if (opt.b_pyModifiers) Echo_Group_Modifiers();
        // The all-cases flag and the by-case flag are tested independently, for soil movements and
        // for distributed loads alike, so both sections of a pair can print in one run.
        if (opt.b_SoilMoveAllCases) Echo_Soil_Movements_All_Cases();
        if (opt.b_SoilMoveByCase) Echo_Soil_Movements_By_Case();
        Echo_Loading_Type();
        if (opt.b_DistLoadAllCases) Echo_Distributed_Loads_All_Cases();
        if (opt.b_DistLoadByCase) Echo_Distributed_Loads_By_Case();
        // In an LRFD run the LRFD load echo replaces the pile-head loading echo; the two never
        // both print.
        if (opt.b_LRFD) Write_LRFD_Loads_Echo();
        else Echo_Pile_Head_Loading();
        if (opt.b_TipShearCurve) Echo_Tip_Shear_Curve();
        if (opt.b_TipMomentCurve) Echo_Tip_Moment_Curve();
        // Only the value 1 of b_PrintPYCurves echoes the p-y output depths.
        if (opt.b_PrintPYCurves == 1) Echo_py_Output_Depths();
    } else if (opt.b_LRFD) {
        // Refuses the run: factored loads have nothing to act on when only
        // the bending properties are computed.
        Write_LRFD_Loads_Echo();
    }

    // Errors recorded by the sections above do not shorten the echo; the
    // first failing check ends it without the completion line.
    if (!Run_Cross_Block_Checks()) return;
    Message_Line("Output of input data completed");
    Message_Blank(1);
}

}  // namespace torvi
