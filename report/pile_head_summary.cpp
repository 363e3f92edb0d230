// Summary of pile-head responses after the last load case: one table row per
// solved case, the largest pile-head deflection and rotation, and the plot
// records "Line 13".
//
// Units: the run's internal units (in, lb, in-lb | m, kN, kN-m); rotations
// in radians, the largest rotation also in degrees.
#include "report/pile_head_summary.h"

#include <cmath>
#include <string>
#include <string_view>

#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/plot_file.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "input/input_model.h"
#include "input/plot_units.h"
#include "pile/pile_solution.h"
#include "report/echo.h"
#include "report/load_case_results.h"

namespace torvi {

PileHeadSummaryState g_HeadSummary;

void Reset_Pile_Head_Summary() { g_HeadSummary = PileHeadSummaryState{}; }

namespace {

// pi to ten digits, as the rotation in degrees of the summary is computed.
constexpr double kPiTenDigits = 3.141592654;

bool US_Run() { return g_Input.Options.IUNITS == 1; }
bool SI_Run() { return g_Input.Options.IUNITS == 2; }

void Put(std::string_view text) { Channel_Put(g_Files.report, text); }

// Column layout, header cells and loading-type labels of the table.
void Set_Summary_Layout() {
    PileHeadSummaryState& s = g_HeadSummary;
    if (!g_Input.Options.b_NarrowReport) {
        s.SummaryColumns = {0, 1, 2, 3, 4, 5, 6, 7, 10, 9, 8};
        s.SummaryTable_Width = 10;
        s.SummaryTable_Gap = 1;
    } else {
        s.SummaryColumns = {0, 1, 11, 7, 10, 9, 8, 0, 0, 0, 0};
        s.SummaryTable_Width = 12;
        s.SummaryTable_Gap = 3;
    }
    s.SummaryHeaderRow1 = {"",           "Load",       "Load",       "",          "   Load   ", "",
                           "   Axial  ", " Pile-head", "Max Moment", " Max Shear", " Pile-head", "    "};
    s.SummaryHeaderRow2 = {"",           "Case",       "Type",       " Pile-head", "   Type   ", " Pile-head",
                           "  Loading ", "Deflection", "  in Pile ", "  in Pile ", " Rotation ", "Load"};
    s.SummaryHeaderUnitsUS = {"",           " No.",       " 1",         "  Load 1  ", "    2     ", "  Load 2  ",
                              "    lbs   ", "  inches  ", "  in-lbs  ", "    lbs   ", "  radians ", "Type"};
    s.SummaryHeaderUnitsSI = {"",           " No.",       " 1",         "  Load 1  ", "    2     ", "  Load 2  ",
                              "    kN    ", "  meters  ", "   kN-m   ", "    kN    ", "  radians ", "Type"};
    s.LoadCondition1LabelUS = {"", "V, lb", "V, lb", "V, lb", "y, in", "y, in"};
    s.LoadCondition1LabelSI = {"", "V, kN", "V, kN", "V, kN", "y, m", "y, m"};
    s.LoadCondition2LabelUS = {"", " M, in-lb ", "  S, rad  ", "R, in-lb/r", " M, in-lb ", "  S, rad  "};
    s.LoadCondition2LabelSI = {"", "  M, kN-m ", "  S, rad  ", " R, kN-m/r", "  M, kN-m ", "  S, rad  "};
}

// The label of loading type `type` in the run's unit system; blanks for a
// type outside 1..5 and in generic units, which have no label.
std::string_view Load_Label(const LoadTypeLabels& us, const LoadTypeLabels& si, int32_t type) {
    if (type < 1 || type > kPileHeadLoadTypes) return "";
    if (US_Run()) return us[type];
    if (SI_Run()) return si[type];
    return "";
}

void Write_Load_Type_Definitions() {
    Report_Line("Definitions of Pile-head Loading Conditions:");
    Report_Blank(1);
    if (US_Run()) {
        Report_Line("Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs");
        Report_Line("Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians");
        Report_Line("Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.");
        Report_Line("Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs");
        Report_Line("Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians");
    } else if (SI_Run()) {
        Report_Line("Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ");
        Report_Line("Load Type 2: Load 1 = Shear, V, kN, and Load 2 = Slope, S, radians");
        Report_Line("Load Type 3: Load 1 = Shear, V, kN, and Load 2 = Rot. Stiffness, R, kN-m/rad.");
        Report_Line("Load Type 4: Load 1 = Top Deflection, y, m, and Load 2 = Moment, M, kN-m");
        Report_Line("Load Type 5: Load 1 = Top Deflection, y, m, and Load 2 = Slope, S, radians");
    }
    Report_Blank(2);
}

// Calls cell(code) for every listed position, the gap before all but the
// first, then ends the line.
template <typename Cell>
void Write_Table_Line(Cell cell) {
    const PileHeadSummaryState& s = g_HeadSummary;
    bool first = true;
    for (int32_t k = 1; k <= kSummaryColumnSlots; ++k) {
        const int32_t code = s.SummaryColumns[k];
        if (code < 1 || code > kSummaryColumnCodes) continue;
        if (!first) Write_Blanks(s.SummaryTable_Gap);
        first = false;
        cell(code);
    }
    End_Report_Line();
}

void Write_Header_Row(const SummaryCells& cells) {
    Write_Table_Line([&](int32_t code) {
        switch (code) {
            case 1:
            case 11: Put(Pad_Right(cells[code], 4)); break;
            case 2: Put(Pad_Right(cells[code], 5)); break;
            case 4: Write_Centered_Text10(cells[code], 10); break;
            default: Write_Centered_Text10(cells[code], g_HeadSummary.SummaryTable_Width); break;
        }
    });
}

void Write_Summary_Heading() {
    const PileHeadSummaryState& s = g_HeadSummary;
    Write_Header_Row(s.SummaryHeaderRow1);
    Write_Header_Row(s.SummaryHeaderRow2);
    if (US_Run()) Write_Header_Row(s.SummaryHeaderUnitsUS);
    else if (SI_Run()) Write_Header_Row(s.SummaryHeaderUnitsSI);
    Write_Table_Line([&](int32_t code) {
        const int32_t n = code == 1 || code == 11 ? 4 : code == 2 ? 5 : code == 4 ? 10 : s.SummaryTable_Width;
        Put(std::string(static_cast<std::size_t>(n), '-'));
    });
}

// The row of solved case lc (1..204).
void Write_Summary_Row(int32_t lc) {
    const PileHeadSummaryState& s = g_HeadSummary;
    const PileHeadLoadData& loads = g_Input.PileHeadLoads;
    const LoadCaseResults& r = g_CaseResults;
    const int32_t type = loads.i_LoadType[lc];
    const int32_t w = s.SummaryTable_Width;
    Write_Table_Line([&](int32_t code) {
        switch (code) {
            case 1: Put(Format_Integer(lc, 3) + " "); break;
            case 2: Put(Pad_Right(Load_Label(s.LoadCondition1LabelUS, s.LoadCondition1LabelSI, type), 5)); break;
            case 3: Write_Real_Field(loads.HeadCondition1[lc], w); break;
            case 4: Put(Pad_Right(Load_Label(s.LoadCondition2LabelUS, s.LoadCondition2LabelSI, type), 10)); break;
            case 5: Write_Real_Field(loads.HeadCondition2[lc], w); break;
            case 6: Write_Real_Field(loads.AxialThrust[lc], w); break;
            case 7: Write_Real_Field(r.SummaryTopY[lc], w); break;
            case 8: Write_Real_Field(r.SummaryMaxMoment[lc], w); break;
            case 9: Write_Real_Field(r.SummaryMaxShear[lc], w); break;
            case 10: Write_Real_Field(r.SummaryTopSlope[lc], w); break;
            case 11: Put(Format_Integer(type, 3) + " "); break;
            default: break;
        }
    });
}

// x as F15.d with its leading blanks removed.
std::string Left_Justified(double x, int decimals) {
    const std::string field = Format_Fixed(x, 15, decimals, g_Files.report.comma);
    const std::size_t at = field.find_first_not_of(' ');
    return at == std::string::npos ? std::string() : field.substr(at);
}

void Write_Maxima() {
    const PileHeadSummaryState& s = g_HeadSummary;
    Report_Blank(2);
    if (US_Run() || SI_Run())
        Report_Line("Maximum pile-head deflection = " + Left_Justified(s.MaxHeadDeflection, 10) +
                    (US_Run() ? " inches" : " meters"));
    Report_Line("Maximum pile-head rotation   = " + Left_Justified(s.MaxHeadRotation, 10) + " radians = " +
                Left_Justified(s.MaxHeadRotation * 180.0 / kPiTenDigits, 6) + " deg. ");
}

}  // namespace

// Writes the summary of the solved cases 1..i_NumLoadCases (at most 204) to
// the report and their "Line 13" records to the plot file; leaves
// i_PileHeadLoadType with the loading type of the last solved case.  An
// LRFD run ends with Runtime Error No. 53 (its tables are not built yet);
// no other failure.
void Write_Pile_Head_Summary() {
    PileHeadSummaryState& s = g_HeadSummary;
    s.MaxHeadDeflection = 0.0;
    s.MaxHeadRotation = 0.0;
    if (g_Input.Options.b_LRFD) return Stop_Feature_Not_Available("The summary of LRFD analyses");

    Set_Summary_Layout();
    Write_Section_Heading("Summary of Pile-head Responses for Conventional Analyses");
    Write_Load_Type_Definitions();
    Write_Summary_Heading();

    const PileHeadLoadData& loads = g_Input.PileHeadLoads;
    const LoadCaseResults& r = g_CaseResults;
    const int32_t n = loads.i_NumLoadCases < kMaxCaseSlots ? loads.i_NumLoadCases : kMaxCaseSlots;
    for (int32_t lc = 1; lc <= n; ++lc) {
        if (!fn_Case_Solved(lc)) continue;
        g_Solution.i_PileHeadLoadType = loads.i_LoadType[lc];
        Write_Summary_Row(lc);
        if (std::fabs(r.SummaryTopY[lc]) > std::fabs(s.MaxHeadDeflection)) s.MaxHeadDeflection = r.SummaryTopY[lc];
        if (std::fabs(r.SummaryTopSlope[lc]) > std::fabs(s.MaxHeadRotation)) s.MaxHeadRotation = r.SummaryTopSlope[lc];
    }
    for (int32_t lc = 1; lc <= n; ++lc) {
        if (!fn_Case_Solved(lc)) continue;
        Write_Plot(PlotRecord::Line13, {r.SummaryTopShear[lc], r.SummaryTopY[lc], r.SummaryMaxMoment[lc],
                                        r.SummaryMaxShear[lc], r.SummaryTopSlope[lc]});
    }
    Write_Maxima();
}

}  // namespace torvi
