// Summary of pile-head responses after the last load case: one table row per
// solved case, the largest pile-head deflection and rotation, and the plot
// records "Line 13".
//
// Units: the run's internal units (in, lb, in-lb | m, kN, kN-m); rotations
// in radians, the largest rotation also in degrees.
#include "report/pile_head_summary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "core/fortran_format.h"
#include "core/plot_file.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "input/input_model.h"
#include "input/plot_units.h"
#include "pile/pile_solution.h"
#include "report/echo.h"
#include "report/load_case_results.h"
#include "report/lrfd_performance.h"

namespace torvi {

// Holds the conventional table layout and the running maxima. Write_Pile_Head_Summary zeroes the
// maxima at its start, and Set_Summary_Layout refills the layout in conventional runs only.
constinit PileHeadSummaryState g_HeadSummary;

// Assigning a value-initialized state sets the maxima to 0, every column position to code 0, the
// width to 10 and the gap to 1, and every cell and label pointer to null.
void Reset_Pile_Head_Summary() { g_HeadSummary = PileHeadSummaryState{}; }

namespace {

// pi to ten digits, as the rotation in degrees of the summary is computed.
constexpr double kPiTenDigits = 3.141592654;

// IUNITS 1 selects US labels and 2 selects SI labels. With any other value both tests fail, and
// unit rows, unit labels and the deflection maximum are left out.
bool US_Run() { return g_Input.Options.IUNITS == 1; }
bool SI_Run() { return g_Input.Options.IUNITS == 2; }

// Writes text without ending the line. Write_Table_Line and the LRFD row writer join the cells of
// a row and then close it with End_Report_Line.
void Put(std::string_view text) { Channel_Put(g_Files.report, text); }

// Column layout, header cells and loading-type labels of the table.
void Set_Summary_Layout() {
    PileHeadSummaryState& s = g_HeadSummary;
    if (!g_Input.Options.b_NarrowReport) {
        // Wide layout: positions 1..10 hold codes 1,2,3,4,5,6,7,10,9,8, so pile-head rotation (10)
        // follows deflection (7), then max shear (9) and max moment (8). Code 11 is not shown, and
        // index 0 is never read.
        s.SummaryColumns = {0, 1, 2, 3, 4, 5, 6, 7, 10, 9, 8};
        s.SummaryTable_Width = 10;
        s.SummaryTable_Gap = 1;
    } else {
        // Narrow layout: positions 1..6 hold case number, load type (11), deflection, rotation,
        // max shear and max moment. Positions 7..10 hold 0 and are skipped, and the real cells
        // widen to 12 with 3-blank gaps.
        s.SummaryColumns = {0, 1, 11, 7, 10, 9, 8, 0, 0, 0, 0};
        s.SummaryTable_Width = 12;
        s.SummaryTable_Gap = 3;
    }
    // All four header arrays are indexed by column code, not by position, so one array serves both
    // layouts. Index 0 is an empty cell that is never printed.
    s.SummaryHeaderRow1 = {"",           "Load",       "Load",       "",          "   Load   ", "",
                           "   Axial  ", " Pile-head", "Max Moment", " Max Shear", " Pile-head", "    "};
    s.SummaryHeaderRow2 = {"",           "Case",       "Type",       " Pile-head", "   Type   ", " Pile-head",
                           "  Loading ", "Deflection", "  in Pile ", "  in Pile ", " Rotation ", "Load"};
    s.SummaryHeaderUnitsUS = {"",           " No.",       " 1",         "  Load 1  ", "    2     ", "  Load 2  ",
                              "    lbs   ", "  inches  ", "  in-lbs  ", "    lbs   ", "  radians ", "Type"};
    s.SummaryHeaderUnitsSI = {"",           " No.",       " 1",         "  Load 1  ", "    2     ", "  Load 2  ",
                              "    kN    ", "  meters  ", "   kN-m   ", "    kN    ", "  radians ", "Type"};
    // Label arrays are indexed by loading type 1..5, with index 0 unused. Types 1..3 label Load 1
    // as shear V, and types 4 and 5 label it as deflection y.
    s.LoadCondition1LabelUS = {"", "V, lb", "V, lb", "V, lb", "y, in", "y, in"};
    s.LoadCondition1LabelSI = {"", "V, kN", "V, kN", "V, kN", "y, m", "y, m"};
    s.LoadCondition2LabelUS = {"", " M, in-lb ", "  S, rad  ", "R, in-lb/r", " M, in-lb ", "  S, rad  "};
    s.LoadCondition2LabelSI = {"", "  M, kN-m ", "  S, rad  ", " R, kN-m/r", "  M, kN-m ", "  S, rad  "};
}

// The label of loading type `type` in the run's unit system; blanks for a
// type outside 1..5 and in generic units, which have no label.
std::string_view Load_Label(const LoadTypeLabels& us, const LoadTypeLabels& si, int32_t type) {
    // The range check comes before indexing because the label arrays hold only kPileHeadLoadTypes
    // + 1 entries.
    if (type < 1 || type > kPileHeadLoadTypes) return "";
    if (US_Run()) return us[type];
    if (SI_Run()) return si[type];
    return "";
}

// In generic units only the title and the blank lines are written, with no type definitions.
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
    // Positions are scanned 1..kSummaryColumnSlots, and code 0 is skipped. Gaps therefore fall
    // only between shown cells: in the narrow layout, 6 cells get 5 gaps of 3 blanks each.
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
            // These fixed widths match the data cells in Write_Summary_Row. Codes 1 and 11 are a
            // 3-digit integer plus a blank (4), code 2 is padded to 5, and code 4 to 10. Every
            // other code is centred in the table width (10 wide, 12 narrow).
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
    // Generic units get no units row, so the heading has two text rows followed by the dashes.
    if (US_Run()) Write_Header_Row(s.SummaryHeaderUnitsUS);
    else if (SI_Run()) Write_Header_Row(s.SummaryHeaderUnitsSI);
    Write_Table_Line([&](int32_t code) {
        // Dash counts repeat the widths of Write_Header_Row cell by cell, so each underline spans
        // exactly its column.
        const int32_t n = code == 1 || code == 11 ? 4 : code == 2 ? 5 : code == 4 ? 10 : s.SummaryTable_Width;
        Put(std::string(static_cast<std::size_t>(n), '-'));
    });
}

// The row of solved case lc (1..204).
void Write_Summary_Row(int32_t lc) {
    const PileHeadSummaryState& s = g_HeadSummary;
    const PileHeadLoadData& loads = g_Input.PileHeadLoads;
    const LoadCaseResults& r = g_CaseResults;
    // The type is taken from the input for this case. A type outside 1..5 gives blank label cells
    // through Load_Label but is still printed as a number under code 11.
    const int32_t type = loads.i_LoadType[lc];
    const int32_t w = s.SummaryTable_Width;
    Write_Table_Line([&](int32_t code) {
        switch (code) {
            // The case number takes 3 digits plus a trailing blank, filling the 4 characters of
            // the code-1 header cell.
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

// The largest pile-head deflection and rotation over the solved cases; when
// no case was solved there is no maximum to give, and the lines say so.
void Write_Maxima(bool any_solved) {
    const PileHeadSummaryState& s = g_HeadSummary;
    Report_Blank(2);
    if (!any_solved) {
        Report_Line("No load case has a solution, so there is no maximum pile-head deflection or rotation.");
        return;
    }
    // The deflection line needs a length unit, so it appears only in US or SI runs. The rotation
    // line is always written because radians are the same in every system.
    if (US_Run() || SI_Run())
        Report_Line("Maximum pile-head deflection = " + Left_Justified_Real(s.MaxHeadDeflection, 15, 10) +
                    (US_Run() ? " inches" : " meters"));
    // Degrees use the ten-digit pi: a rotation of 0.01 rad prints as 0.01 × 180 / 3.141592654 ≈
    // 0.572958 deg.
    Report_Line("Maximum pile-head rotation   = " + Left_Justified_Real(s.MaxHeadRotation, 15, 10) + " radians = " +
                Left_Justified_Real(s.MaxHeadRotation * 180.0 / kPiTenDigits, 15, 6) + " deg. ");
}

// ---- LRFD runs ----

void Write_LRFD_Summary_Heading() {
    const int32_t units = g_Input.Options.IUNITS;
    // Generic units print only the dash line, with no text headings.
    if (units != 1 && units != 2) {
        Report_Line("----   ------------   ------------   ------------   ------------");
        return;
    }
    const bool us = units == 1;
    if (g_Input.Options.b_NarrowReport) {
        Report_Line("                         Maximum        Maximum                 ");
        Report_Line("Load     Pile-head       Moment          Shear        Pile-Head ");
        Report_Line("Case    Deflection       in Pile        in Pile       Rotation  ");
        Report_Line(us ? " No.      inches         in-lbs           lbs          radians  "
                       : " No.      meters          kN-m            kN           radians  ");
        Report_Line("----   ------------   ------------   ------------   ------------");
        return;
    }
    // The wide LRFD heading starts with a row placing "Maximum" over the moment and shear columns,
    // through tabs to columns 75 and 90.
    Report_Line(FormattedLine().Tab(75).Put("Maximum").Tab(90).Put("Maximum").Str());
    if (us) {
        Report_Line("Load     Pile-head       Pile-head        Axial        Pile-head          Moment          Shear          Pile-Head  ");
        Report_Line("Case       Shear           Moment        Loading       Deflection         in Pile        in Pile         Rotation   ");
        Report_Line(" No.        lbs            in-lbs          lbs           inches            in-lbs          lbs            radians   ");
    } else {
        Report_Line("Load     Pile-head       Pile-head        Axial         Pile-head         Moment          Shear          Pile-Head  ");
        Report_Line("Case       Shear           Moment        Loading        Deflection        in Pile        in Pile         Rotation   ");
        Report_Line(" No.        kN              kN-m           kN             meters           kN-m            kN             radians   ");
    }
    // "----" plus 7 × (2 blanks + 14 dashes) gives 116 characters. This matches a wide row: the
    // 4-character case number, then seven cells each made of a 2-blank gap and a 14-wide value.
    std::string dashes = "----";
    for (int k = 0; k < 7; ++k) dashes += "  " + std::string(14, '-');
    Report_Line(dashes);
}

// The row of solved combination lc: its factored loads (wide layout) and
// its results.
void Write_LRFD_Summary_Row(int32_t lc) {
    const LoadCaseResults& r = g_CaseResults;
    const LRFDData& l = g_Input.LRFD;
    const bool narrow = g_Input.Options.b_NarrowReport;
    // Narrow rows have four 13-wide results, each after a 2-blank gap, so 4 + 4 × 15 = 64
    // characters under the narrow heading.
    const int32_t width = narrow ? 13 : 14;
    constexpr int32_t kGap = 2;
    Put(Format_Integer(lc, 3) + " ");
    auto cell = [&](double x) {
        Write_Blanks(kGap);
        Write_Real_Field(x, width);
    };
    if (!narrow) {
        // Combinations numbered above kMaxLRFDCases print 0.0 for all three factored loads instead
        // of reading the factored-load arrays.
        const bool in_range = lc <= kMaxLRFDCases;
        cell(in_range ? l.LRFD_FactoredShear[lc] : 0.0);
        cell(in_range ? l.LRFD_FactoredMoment[lc] : 0.0);
        cell(in_range ? l.LRFD_FactoredAxial[lc] : 0.0);
    }
    cell(r.SummaryTopY[lc]);
    cell(r.SummaryMaxMoment[lc]);
    cell(r.SummaryMaxShear[lc]);
    cell(r.SummaryTopSlope[lc]);
    End_Report_Line();
}

// The performance of the sections for every combination, and the
// combinations that govern.
void Write_LRFD_Performance() {
    LRFDPerformanceState& p = g_LRFDPerformance;
    // The shear columns depend only on whether section 1 has a shear capacity given.
    const bool shear = g_Input.Sections.SectionData[1].b_ShearCapacityGiven;
    Write_Section_Heading("LRFD Performance by Load Case Combination");
    // Every slot is cleared first so that codes from an earlier table or layout cannot survive.
    // The code lists are then copied starting at position 1.
    p.LRFD_ColumnCodes.fill(kLRFDNoColumn);
    p.Table_Column_Width = 12;
    if (!g_Input.Options.b_NarrowReport) {
        constexpr std::array<int32_t, 15> kMoment = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 17, 17, 17, 17};
        constexpr std::array<int32_t, 15> kWithShear = {1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11};
        // Wide layout: one table of 15 positions. Without shear capacity, the last four positions
        // all hold code 17.
        const auto& codes = shear ? kWithShear : kMoment;
        std::copy(codes.begin(), codes.end(), p.LRFD_ColumnCodes.begin() + 1);
        p.Table_Indent = 1;
        Print_LRFD_Performance_Table();
    } else {
        constexpr std::array<int32_t, 6> kMoment = {1, 2, 3, 4, 5, 7};
        constexpr std::array<int32_t, 4> kShear = {12, 13, 8, 15};
        // Narrow layout: the first table has codes 1,2,3,4,5,7 in positions 1..6. With shear
        // capacity, a second table overwrites positions 3..6 with 12,13,8,15, so it repeats the
        // two leading columns (codes 1,2) and then shows the four shear-related codes.
        std::copy(kMoment.begin(), kMoment.end(), p.LRFD_ColumnCodes.begin() + 1);
        p.Table_Indent = 4;
        Print_LRFD_Performance_Table();
        End_Report_Line();
        if (shear) {
            std::copy(kShear.begin(), kShear.end(), p.LRFD_ColumnCodes.begin() + 3);
            Print_LRFD_Performance_Table();
        }
    }
    // The governing combinations follow the performance tables in both layouts.
    Print_LRFD_Governing_Case_Summary();
}

}  // namespace

// Writes the summary of the solved cases 1..i_NumLoadCases (at most 204) to
// the report and their "Line 13" records to the plot file; leaves
// i_PileHeadLoadType with the loading type of the last solved case (1 for
// an LRFD combination).  An LRFD run lists its solved combinations with
// their factored loads and then the LRFD performance of the sections.  No
// failure.
void Write_Pile_Head_Summary() {
    PileHeadSummaryState& s = g_HeadSummary;
    // Reset on each call so that a repeated summary does not keep maxima from an earlier call.
    s.MaxHeadDeflection = 0.0;
    s.MaxHeadRotation = 0.0;
    const bool lrfd = g_Input.Options.b_LRFD;

    if (lrfd) {
        Write_Section_Heading("Summary of Pile Responses for LRFD Analyses");
        Write_LRFD_Summary_Heading();
    } else {
        // Only the conventional table reads the column layout. The LRFD heading and rows use fixed
        // text and fixed widths.
        Set_Summary_Layout();
        Write_Section_Heading("Summary of Pile-head Responses for Conventional Analyses");
        Write_Load_Type_Definitions();
        Write_Summary_Heading();
    }

    const PileHeadLoadData& loads = g_Input.PileHeadLoads;
    const LoadCaseResults& r = g_CaseResults;
    // If i_NumLoadCases exceeds kMaxCaseSlots, only the first kMaxCaseSlots cases are listed and
    // plotted.
    const int32_t n = loads.i_NumLoadCases < kMaxCaseSlots ? loads.i_NumLoadCases : kMaxCaseSlots;
    bool any_solved = false;
    for (int32_t lc = 1; lc <= n; ++lc) {
        // Unsolved cases get no row, add nothing to the maxima and, in the second loop, get no
        // plot record.
        if (!fn_Case_Solved(lc)) continue;
        any_solved = true;
        // Each solved case overwrites the type, so after the loop it holds the type of the last
        // solved case.
        g_Solution.i_PileHeadLoadType = lrfd ? 1 : loads.i_LoadType[lc];
        if (lrfd) Write_LRFD_Summary_Row(lc);
        else Write_Summary_Row(lc);
        // The strict comparison keeps the earliest case of largest magnitude, with its sign. For
        // example, deflections 0.5, −0.8 and 0.8 leave −0.8.
        if (std::fabs(r.SummaryTopY[lc]) > std::fabs(s.MaxHeadDeflection)) s.MaxHeadDeflection = r.SummaryTopY[lc];
        if (std::fabs(r.SummaryTopSlope[lc]) > std::fabs(s.MaxHeadRotation)) s.MaxHeadRotation = r.SummaryTopSlope[lc];
    }
    // Plot records come in a second pass, after the whole table, with one record per solved case
    // in case order.
    for (int32_t lc = 1; lc <= n; ++lc) {
        if (!fn_Case_Solved(lc)) continue;
        Write_Plot(PlotRecord::Line13, {r.SummaryTopShear[lc], r.SummaryTopY[lc], r.SummaryMaxMoment[lc],
                                        r.SummaryMaxShear[lc], r.SummaryTopSlope[lc]});
    }
    // When no case was solved, the maxima would still be 0. Write_Maxima prints the no-solution
    // line in their place.
    Write_Maxima(any_solved);
    if (lrfd) Write_LRFD_Performance();
}

}  // namespace torvi
