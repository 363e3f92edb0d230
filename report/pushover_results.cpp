// Report and plot records of the pushover analysis.
#include "report/pushover_results.h"

#include <memory>
#include <string>

#include "core/fortran_format.h"
#include "core/plot_file.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "core/unit_labels.h"
#include "input/plot_units.h"

namespace torvi {

constinit PushoverResults g_Pushover;

// Ends the lifetime of the current object and default-constructs a new one at the same address, so
// every field returns to its default initializer.
void Reset_Pushover_Results() {
    std::destroy_at(&g_Pushover);
    std::construct_at(&g_Pushover);
}

namespace {

// The four rows are indexed by column code 1..9, with index 0 unused. Code 9 is the run-message
// column.
const PushoverCells kRow1 = {"", "Pushover  ", " Pile-head", " Pile-head", " Pile-head", "Max Moment",
                             " Max Shear", " Depth to ", " Depth to ", "  Run     "};
const PushoverCells kRow2 = {"", "  Point   ", "  Fixity  ", "Deflection", "   Shear  ", "  in Pile ",
                             "  in Pile ", "Max Moment", " Max Shear", "  Msg     "};
const PushoverCells kUnitsUS = {"", " Number   ", " Condition", "  inches  ", "    lbs   ", "in-lb(abs)",
                                " lbs (abs)", "   feet   ", "   feet   ", "          "};
const PushoverCells kUnitsSI = {"", " Number   ", " Condition", "  meters  ", "    kN    ", "kN-m (abs)",
                                " kN (abs) ", "  meters  ", "  meters  ", "          "};

// Seven characters wide, the same as the blank string written for steps without a hinge and as the
// 7 dashes under code 9.
const char* const kHingeMessage = "P.Hinge";

// The label is followed by "= " at column 56, the value in a 12-character field, then one blank
// and the unit with trailing blanks removed.
void Write_Labelled(std::string_view label, double value, std::string_view unit) {
    Channel_Put(g_Files.report, FormattedLine().Put(label).Tab(56).Put("= ").Str());
    Write_Real_Field(value, 12);
    Channel_Line(g_Files.report, " " + Trim_Right(unit));
}

void Set_Layout() {
    PushoverResults& r = g_Pushover;
    const bool narrow = g_Input.Options.b_NarrowReport;
    // All slots are cleared and positions 1..last are then given code equal to position, so shown
    // columns are contiguous from position 1. Narrow runs drop both depth columns (7, 8).
    for (int32_t k = 1; k <= kPushoverColumnSlots; ++k) r.PushoverColumns[k] = 0;
    const int32_t last = narrow ? 6 : 8;
    for (int32_t k = 1; k <= last; ++k) r.PushoverColumns[k] = k;
    // The run-message column is added only in the wide layout and only when run messages are on.
    if (!narrow && g_Run.b_RunMessages) r.PushoverColumns[9] = 9;
    r.PushoverTable_Width = 10;
    r.PushoverTable_Gap = narrow ? 4 : 1;
}

// One header row: codes 1 and 9 as the first 8 characters of their cell,
// the others centred in the cell width.
void Write_Header_Row(const PushoverCells& cells) {
    const PushoverResults& r = g_Pushover;
    for (int32_t k = 1; k <= kPushoverColumnSlots; ++k) {
        const int32_t code = r.PushoverColumns[k];
        if (code == 0) continue;
        // Since Set_Layout fills positions from 1 with no holes, testing k > 1 puts a gap before
        // every shown cell but the first.
        if (k > 1) Write_Blanks(r.PushoverTable_Gap);
        if (code == 1 || code == 9) Channel_Put(g_Files.report, Pad_Right(cells[code], 8));
        else Write_Centered_Text10(cells[code], r.PushoverTable_Width);
    }
    End_Report_Line();
}

void Write_Underline() {
    const PushoverResults& r = g_Pushover;
    for (int32_t k = 1; k <= kPushoverColumnSlots; ++k) {
        const int32_t code = r.PushoverColumns[k];
        if (code == 0) continue;
        if (k > 1) Write_Blanks(r.PushoverTable_Gap);
        // Underline widths: 8 for the step number (5 digits plus 3 blanks), 7 for the hinge
        // message, and the table width for every other cell.
        const int32_t dashes = code == 1 ? 8 : code == 9 ? 7 : r.PushoverTable_Width;
        Channel_Put(g_Files.report, std::string(static_cast<std::size_t>(dashes), '-'));
    }
    End_Report_Line();
}

// One cell of step s.
void Write_Cell(int32_t code, int32_t s, bool fixed_set) {
    const PushoverResults& r = g_Pushover;
    const int32_t units = g_Input.Options.IUNITS;
    // In US runs depths are divided by 12 to give feet, so 240 becomes 20. SI depths stay in
    // meters. In generic units the depth cells write nothing.
    const double depth_scale = units == 1 ? 1.0 / 12.0 : 1.0;
    switch (code) {
        case 1: Channel_Put(g_Files.report, Format_Integer(s, 5) + "   "); break;
        case 2:
            // Every step of the second set, and any step of load type 5, is labelled fixed-head.
            // Type 4 is labelled pin-head, and any other type writes nothing in this cell.
            if (fixed_set || r.i_StepLoadType[s] == 5) Channel_Put(g_Files.report, "Fixed-head");
            else if (r.i_StepLoadType[s] == 4) Channel_Put(g_Files.report, " Pin-head ");
            break;
        case 3: Write_Real_Field(r.PushoverTopY[s], 10); break;
        case 4: Write_Real_Field(r.PushoverTopShear[s], 10); break;
        case 5: Write_Real_Field(r.PushoverMaxMoment[s], 10); break;
        case 6: Write_Real_Field(r.PushoverMaxShear[s], 10); break;
        case 7:
            if (units == 1 || units == 2) Write_Real_Field(r.PushoverDepthMaxMoment[s] * depth_scale, 10);
            break;
        case 8:
            if (units == 1 || units == 2) Write_Real_Field(r.PushoverDepthMaxShear[s] * depth_scale, 10);
            break;
        case 9: Channel_Put(g_Files.report, r.b_StepPlasticHinge[s] ? kHingeMessage : "       "); break;
        default: break;
    }
}

// Rows and plot records of steps first..last; the first set puts the gap
// before each cell but the first, the second set after every cell.
void Write_Set(int32_t first, int32_t last, bool second_set) {
    const PushoverResults& r = g_Pushover;
    // Records the first step of this set that has a plastic hinge. It is written as one Line17a
    // record after all of the set's steps.
    int32_t hinge_step = 0;
    for (int32_t s = first; s <= last; ++s) {
        for (int32_t k = 1; k <= kPushoverColumnSlots; ++k) {
            const int32_t code = r.PushoverColumns[k];
            if (code == 0) continue;
            // The first set writes its gap before every cell but the first. The second set writes
            // it after every cell, so its rows end with trailing blanks.
            if (!second_set && k > 1) Write_Blanks(r.PushoverTable_Gap);
            Write_Cell(code, s, second_set);
            if (second_set) Write_Blanks(r.PushoverTable_Gap);
        }
        End_Report_Line();
        if (hinge_step == 0 && r.b_StepPlasticHinge[s]) hinge_step = s;
        // One Line17 record is written per step, whatever columns the report shows, with depths in
        // internal units.
        Write_Plot(PlotRecord::Line17,
                   {s, r.i_StepLoadType[s], r.PushoverTopY[s], r.PushoverTopShear[s], r.PushoverMaxMoment[s],
                    r.PushoverMaxShear[s], r.PushoverDepthMaxMoment[s], r.PushoverDepthMaxShear[s]});
    }
    if (hinge_step != 0) Write_Plot(PlotRecord::Line17aPushover, {hinge_step});
}

}  // namespace

void Write_Pushover_Results() {
    const InputOptions& o = g_Input.Options;
    // Nothing is written, either to the report or to the plot file, unless pushover computation
    // was requested.
    if (!o.b_ComputePushover) return;
    const DriverControlData& d = g_Input.Drivers;
    const PushoverResults& r = g_Pushover;
    Write_Section_Heading("Results of Push-over Analysis");
    Report_Line("Computation Methods Used for Push-over Analyses:");
    static const char* const kModes[3] = {" - Computations use pinned-head conditions",
                                          " - Computations use fixed-head conditions",
                                          " - Computations use both pinned-head and fixed-head conditions"};
    static const char* const kDistributions[3] = {
        " - Computations use a logarithmic distribution of pile-head deflections",
        " - Computations use an arithmetic distribution of pile-head deflections",
        " - Computations use user-defined pile-head deflections"};
    // A mode or distribution code outside 0..2 skips its line and the following blank line.
    if (d.i_PushoverMode >= 0 && d.i_PushoverMode <= 2) {
        Report_Line(kModes[d.i_PushoverMode]);
        Report_Blank(1);
    }
    if (d.i_PushoverDeflDistribution >= 0 && d.i_PushoverDeflDistribution <= 2) {
        Report_Line(kDistributions[d.i_PushoverDeflDistribution]);
        Report_Blank(1);
    }
    Report_Line(FormattedLine().Put("Number of push-over steps").Tab(56).Put("= ").Int(d.i_NumPushoverSteps, 12).Str());
    Write_Labelled("Minimum pushover deflection", d.PushoverMinDefl, g_Units.c_UnitLength);
    Write_Labelled("Maximum pushover deflection", d.PushoverMaxDefl, g_Units.c_UnitLength);
    Write_Labelled("Axial thrust force for pushover analysis", d.PushoverAxialLoad, g_Units.c_UnitForce);
    Report_Blank(2);

    Set_Layout();
    Write_Header_Row(kRow1);
    Write_Header_Row(kRow2);
    if (o.IUNITS == 1) Write_Header_Row(kUnitsUS);
    else if (o.IUNITS == 2) Write_Header_Row(kUnitsSI);
    Write_Underline();

    // The step counts and the mode go to the plot file before any step record.
    Write_Plot(PlotRecord::Line16Pushover, {r.i_NumPushoverFreeHead, r.i_NumPushoverFixedHead, d.i_PushoverMode});
    // Mode 1 has only a fixed-head set, so the first set spans the fixed-head count. Every other
    // mode starts with the free-head steps. Example for mode 2 with 10 free-head and 8 fixed-head
    // steps: the first set covers steps 1..10 and the second covers 11..18.
    const int32_t first_set = d.i_PushoverMode == 1 ? r.i_NumPushoverFixedHead : r.i_NumPushoverFreeHead;
    Write_Set(1, first_set, false);
    if (d.i_PushoverMode == 2)
        Write_Set(r.i_NumPushoverFreeHead + 1, r.i_NumPushoverFreeHead + r.i_NumPushoverFixedHead, true);
}

}  // namespace torvi
