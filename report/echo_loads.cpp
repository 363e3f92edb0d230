// Echo of pile-head loading, tip resistance curves and buckling control.
//
// Units: as input, which for loads are the internal units: lb, in, in-lb,
// in-lb/rad and rad (US) or kN, m, kN-m, kN-m/rad and rad (SI).
#include "report/echo_loads.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "core/unit_labels.h"
#include "input/input_model.h"
#include "report/echo_lines.h"

namespace torvi {

namespace {

// Load types run from 1 to 5; kLoadTypes is sized one larger so a type indexes its entry directly.
constexpr int32_t kNumLoadTypes = 5;
constexpr int32_t kMinTipPoints = 2;

struct LoadTypeText {
    const char* lead;        // text after the case number, naming the first condition
    char second;             // M, S or R
    bool first_is_force;     // V (true) or y (false)
    bool ytop_applies;       // top deflection versus pile length possible
};

// Entry 0 is never used; types 1 to 3 start with a shear force V and allow top deflection versus
// pile length, while 4 and 5 start with a deflection y and print N.A. in the wide layout.
constexpr std::array<LoadTypeText, kNumLoadTypes + 1> kLoadTypes = {{
    {"", ' ', false, false},
    {"     1     V = ", 'M', true, true},
    {"     2     V = ", 'S', true, true},
    {"     3     V = ", 'R', true, true},
    {"     4     y = ", 'M', false, false},
    {"     5     y = ", 'S', false, false},
}};

// Input Data Error No. 41 for a tip curve of n points outside 2..52.
bool Tip_Point_Count_Fails(const char* kind, int32_t n) {
    // The kind word fills two places of the INP041 block, once before and once after the count,
    // which prints in as few columns as needed.
    if (n >= kMinTipPoints && n <= kMaxTipPoints) return false;
    Echo_Input_Error(41, "INP041", {kind, Format_Integer(n, 0), kind});
    return true;
}

}  // namespace

void Echo_Pile_Head_Loading() {
    const PileHeadLoadData& loads = g_Input.PileHeadLoads;
    const bool narrow = g_Input.Options.b_NarrowReport;
    const int32_t units = g_Input.Options.IUNITS;
    const std::string force = Unit_Word(g_Units.c_UnitForce), length = Unit_Word(g_Units.c_UnitLength);
    // The moment word is the length word, the dash label and the force word joined without blanks,
    // each trimmed first.
    const std::string moment = length + Unit_Word(g_Units.c_UnitDash) + force;
    const std::string slope = length + Unit_Word(g_Units.c_UnitSlash) + length;

    Write_Section_Heading("Pile-head Loading and Pile-head Fixity Conditions");
    Report_Line("Number of loads specified = " + Format_Integer(loads.i_NumLoadCases, 0));
    Report_Blank(1);
    if (narrow) {
        Report_Line("Load    Load         Condition               Condition            Axial Thrust  ");
        // The unit line of the header is written only for IUNITS 1 or 2; any other value leaves
        // the header without its second line.
        if (units == 1) Report_Line(" No.    Type             1                       2                 Force, lbs   ");
        else if (units == 2) Report_Line(" No.    Type             1                       2                 Force, kN    ");
        Report_Line("-----   ----   --------------------   -----------------------   ----------------");
    } else {
        Report_Line("Load    Load         Condition               Condition            Axial Thrust      Compute Top y ");
        if (units == 1)
            Report_Line(" No.    Type             1                       2                 Force, lbs      vs. Pile Length");
        else if (units == 2)
            Report_Line(" No.    Type             1                       2                 Force, kN       vs. Pile Length");
        Report_Line("-----   ----   --------------------   -----------------------   ----------------   ---------------");
    }

    // Clamping keeps the 1-based loop inside the load arrays: a negative count gives no rows, and
    // a count above kMaxLoadCases prints only the first kMaxLoadCases cases.
    const int32_t cases = std::clamp(loads.i_NumLoadCases, 0, kMaxLoadCases);
    int32_t bad_case = 0;
    for (int32_t c = 1; c <= cases; ++c) {
        const int32_t type = loads.i_LoadType[c];
        if (type < 1 || type > kNumLoadTypes) {
            // Only the first case of an unknown type is kept for the error after the table; every
            // such case is left out of the table, and the cases after it are still printed.
            if (bad_case == 0) bad_case = c;
            continue;
        }
        const LoadTypeText& t = kLoadTypes[static_cast<std::size_t>(type)];
        // The S condition takes the slope word and the M and R conditions take the moment word.
        const std::string& unit2 = t.second == 'S' ? slope : moment;
        FormattedLine row = New_Line(g_Files.report);
        row.Int(c, 4).Put(t.lead).Put(Real_Field(loads.HeadCondition1[c], 12));
        // Padding the unit to 7 columns keeps the second condition in one column whether the first
        // condition is a force or a length.
        row.Put(Pad_Right(" " + (t.first_is_force ? force : length), 7));
        row.Put(std::string(1, t.second) + " = ").Put(Real_Field(loads.HeadCondition2[c], 12));
        row.Put(Pad_Right(" " + unit2, 9)).Put(" ").Put(Real_Field(loads.AxialThrust[c], 15));
        if (!narrow) {
            // Only the wide layout has the top-deflection column, placed after 9 blanks behind the
            // thrust field.
            row.Blanks(9);
            if (!t.ytop_applies) row.Put(" N.A.");
            else row.Put(loads.b_YtopVsLength[c] ? " Yes" : " No");
        }
        Report_Line(row.Str());
    }

    Report_Blank(1);
    Report_Line("V = shear force applied normal to pile axis");
    Report_Line("M = bending moment applied to pile head");
    Report_Line("y = lateral deflection normal to pile axis");
    Report_Line("S = pile slope relative to original pile batter angle");
    Report_Line("R = rotational stiffness applied to pile head");
    Report_Line("Values of top y vs. pile lengths can be computed only for load types with");
    Report_Line("specified shear loading (Load Types 1, 2, and 3).");
    Report_Line("Thrust force is assumed to be acting axially for all pile batter angles.");
    Report_Blank(2);

    // A case of an unknown type cannot be analysed: it is never passed over
    // without a word.
    if (bad_case != 0) Echo_Input_Error(42, "INP042", {Format_Integer(loads.i_LoadType[bad_case], 0)});
}

// Returns 1 when the first x is not exactly zero, otherwise the first point not strictly above its
// predecessor, or 0. Each comparison is negated so a NaN also fails. For x = 0, 0.1, 0.1 the
// result is 3. A count of 0 returns 0.
int32_t First_Bad_Tip_Point(const double* x, int32_t n) {
    n = std::clamp(n, 0, kMaxTipPoints);
    if (n >= 1 && !(x[1] == 0.0)) return 1;
    for (int32_t k = 2; k <= n; ++k)
        if (!(x[k] > x[k - 1])) return k;
    return 0;
}

namespace {

// Layout of a tip-curve section: its heading, header lines and the fields
// of a row (point number I4, then nX and Fw.d for each of the two values).
struct TipCurveLayout {
    // The title, header and unit_line are written as the three lines above the dashes; each
    // remaining pair of fields gives the blanks, width and decimals of one row value.
    const char* title;
    const char* header;
    std::string unit_line;
    int blanks_x, width_x, decimals_x;
    int blanks_y, width_y, decimals_y;
    const char* kind;  // "shear" or "moment", for Input Data Error No. 41
};

// Writes the heading, header lines and rows of a tip curve of `count`
// points x(k), y(k) and checks the curve.  Returns the first point that
// breaks its order (0 when none), or -1 after Input Data Error No. 41 for a
// point count outside 2..52.
int32_t Echo_Tip_Curve_Table(const TipCurveLayout& l, const double* x, const double* y, int32_t count) {
    Write_Section_Heading(l.title);
    Report_Line(l.header);
    Report_Line(l.unit_line);
    Report_Line("-----     ------------     ---------------");
    // The rows are printed before the count is checked, so a count above 52 still shows 52 rows
    // before Input Data Error No. 41, and a count of 0 or 1 shows its rows too.
    const int32_t n = std::clamp(count, 0, kMaxTipPoints);
    for (int32_t k = 1; k <= n; ++k) {
        FormattedLine row = New_Line(g_Files.report);
        row.Int(k, 4).Blanks(l.blanks_x).Fixed(x[k], l.width_x, l.decimals_x);
        row.Blanks(l.blanks_y).Fixed(y[k], l.width_y, l.decimals_y);
        Report_Line(row.Str());
    }
    // The count check uses the unclamped count, so the error block reports the count as given.
    if (Tip_Point_Count_Fails(l.kind, count)) return -1;
    // The order check runs over the clamped count, so it never reads past point 52.
    return First_Bad_Tip_Point(x, n);
}

}  // namespace

void Echo_Tip_Moment_Curve() {
    const TipCurveData& tip = g_Input.TipCurves;
    // The unit line puts RAD at column 15 and the moment word at column 35 under the header; a row
    // prints the rotation as 2X F13.6 and the moment as 8X F12.3.
    const TipCurveLayout layout{
        "Moment Resistance Curve at Pile Tip", "Point       Rotation             Tip Moment",
        FormattedLine().Put(" No.").Tab(15).Put("RAD").Tab(35).Put(Unit_Word(g_Units.c_UnitMoment)).Str(),
        2, 13, 6, 8, 12, 3, "moment"};
    const int32_t bad = Echo_Tip_Curve_Table(layout, tip.TipMomentRotation.data(), tip.TipMomentValue.data(),
                                             tip.i_NumTipMomentPoints);
    if (bad < 0) return;
    // The catalogue key depends on the file and on whether point 1 failed: point 1 writes
    // INP040/first to the messages and INP040 to the report, while a later point writes INP040 to
    // the messages and INP040/later to the report. The run then stops with status 140.
    if (bad > 0) {
        // The closing line of the block differs between the two files.
        const std::string point = Format_Integer(bad, 0);
        Write_Catalogue_Block(bad == 1 ? "INP040/first" : "INP040", {point}, {&g_Files.messages});
        Write_Catalogue_Block(bad == 1 ? "INP040" : "INP040/later", {point}, {&g_Files.report});
        Stop_Run_With_Error(Input_Error_Name(40), 140);
        return;
    }
    // The three closing blank lines follow only a curve that passed both checks.
    Report_Blank(3);
}

void Echo_Tip_Shear_Curve() {
    const TipCurveData& tip = g_Input.TipCurves;
    const TipCurveLayout layout{"Shear Resistance Curve at Pile Tip", "Point     Displacement     Tip Shear Force",
                                FormattedLine()
                                    .Put(" No.").Tab(16).Put(Unit_Word(g_Units.c_UnitLength))
                                    .Tab(36).Put(Unit_Word(g_Units.c_UnitForce)).Str(),
                                5, 10, 3, 10, 10, 3, "shear"};
    const int32_t bad = Echo_Tip_Curve_Table(layout, tip.TipShearDefl.data(), tip.TipShearValue.data(),
                                             tip.i_NumTipShearPoints);
    if (bad < 0) return;
    if (bad > 0) {
        // Unlike No. 40, the order error of the shear curve has one block for both files and stops
        // with status 150.
        Echo_Input_Error(50, "INP050", {Format_Integer(bad, 0)});
        return;
    }
    Report_Blank(3);
}

void Echo_Buckling_Control() {
    const DriverControlData& d = g_Input.Drivers;
    const std::string force = Unit_Word(g_Units.c_UnitForce), moment = Unit_Word(g_Units.c_UnitMoment);
    Write_Section_Heading("Control Data for Pile Buckling Analysis");
    const int32_t fixity = d.i_BucklingFixity;
    // A fixity outside 0 to 2 writes only the heading and the three blank lines, with no control
    // values.
    if (fixity >= 0 && fixity <= 2) {
        static constexpr const char* kFixity[3] = {"shear and moment", "shear and slope", "shear and rotational stiffness"};
        // Every label already ends in "= " at the same column, and each unit text begins with a
        // blank, so the values and units line up.
        auto value_line = [](const char* label, double value, const std::string& unit) {
            Report_Line(New_Line(g_Files.report).Put(label).Put(Real_Field(value, 12)).Put(unit).Str());
        };
        Report_Line(std::string("Pile-head fixity condition for pile buckling analysis  = ") + kFixity[fixity]);
        Report_Line(New_Line(g_Files.report)
                        .Put("Number of axial loads for buckling analysis            = ")
                        .Int(d.NumBucklingLoads, 12).Str());
        value_line("Pile-head shear force for buckling analysis            = ", d.BucklingHeadShear, " " + force);
        // The third value line follows the fixity in the order of kFixity: moment for 0, slope in
        // radians for 1, and rotational stiffness for 2.
        if (fixity == 0)
            value_line("Pile-head moment for buckling analysis                 = ", d.BucklingHeadMoment, " " + moment);
        else if (fixity == 1)
            value_line("Pile-head slope for buckling analysis                  = ", d.BucklingHeadSlope, " radians");
        else
            value_line("Pile-head rotational stiffness for buckling analysis   = ", d.BucklingRotStiffness,
                       " " + moment + "/radian");
        value_line("Minimum compression load for buckling analysis         = ", d.BucklingMinLoad, " " + force);
        value_line("Maximum compression load for buckling analysis         = ", d.BucklingMaxLoad, " " + force);
    }
    Report_Blank(3);
}

}  // namespace torvi
