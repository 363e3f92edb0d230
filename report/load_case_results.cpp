// Results of each load case: report section, plot records, balance check and
// per-case results.
//
// Units: the run's internal units (in, lb | m, kN); the report prints depths
// in feet in US runs, the plot records keep inches.
#include "report/load_case_results.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/fortran_format.h"
#include "core/plot_file.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "input/plot_units.h"
#include "pile/nodal_results.h"
#include "report/output_verification.h"

namespace torvi {

// Holds every per-case table and working value used below. constinit puts it in static storage
// that is initialized before any dynamic initializer runs, so the report routines can touch it
// from the first load case on.
constinit LoadCaseResults g_CaseResults;

// Several megabytes: rebuilt in place rather than from a temporary.
void Reset_Load_Case_Results() {
    // The old object must be destroyed before its storage is reused. construct_at with no
    // arguments value-initializes the new object in the same place.
    std::destroy_at(&g_CaseResults);
    std::construct_at(&g_CaseResults);
    // The balance-check state lives in g_Balance, outside g_CaseResults, so it has to be cleared
    // on its own.
    Reset_Balance_Check();
}

// Report_Load_Case_Results stores -1 for a solved case and 0 otherwise, so the low bit is set only
// for a solved case. A case number outside 1..kMaxCaseSlots reads as unsolved instead of indexing
// past the table.
bool fn_Case_Solved(int32_t lc) {
    return lc >= 1 && lc <= kMaxCaseSlots && (g_CaseResults.b_CaseSolved[lc] & 1) != 0;
}

namespace {

// Column code for a table position that shows nothing. Is_Column accepts only the codes 1 to 11,
// and kQuantity in fn_First_Non_Finite_Result is sized by it (indices 0 to 11).
constexpr int32_t kNoColumn = 12;
constexpr std::string_view kDashes80 =
    "--------------------------------------------------------------------------------";

// A case value printed or plotted: magnitudes below 1e-20 as 0.
double Rounded(double x) { return std::fabs(x) < 1e-20 ? 0.0 : x; }

// IUNITS 1 selects US units and 2 selects SI. For any other value both tests are false, and the
// pile-head conditions and the output summary values are left out.
bool US_Run() { return g_Input.Options.IUNITS == 1; }
bool SI_Run() { return g_Input.Options.IUNITS == 2; }

// Clears the per-case slots of case lc, so that a case without a solution
// holds no value that could pass for a result.
void Clear_Case_Slots(int32_t lc) {
    LoadCaseResults& r = g_CaseResults;
    if (lc < 1 || lc > kMaxCaseSlots) return;
    // These summary and pile-head arrays cover every case slot up to kMaxCaseSlots.
    for (CaseReals* a : {&r.SummaryTopY, &r.SummaryTopSlope, &r.SummaryTopShear, &r.SummaryMaxMoment,
                         &r.SummaryMaxShear, &r.SummaryDepthMaxMoment, &r.SummaryDepthMaxShear, &r.HeadDeflection,
                         &r.HeadSlope, &r.HeadMoment, &r.HeadShear})
        (*a)[lc] = 0.0;
    // The node-by-case and section tables hold only kMaxLoadCases columns, so a case slot beyond
    // them has only its summary values cleared.
    if (lc > kMaxLoadCases) return;
    for (NodeByCase* t : {&r.YByCase, &r.MomentByCase, &r.ShearByCase, &r.SoilReactionByCase, &r.EIByCase})
        t->Clear_Column(static_cast<std::size_t>(lc));
    for (int32_t s = 1; s <= kMaxSections; ++s) {
        r.MaxMomentBySection[s][lc] = 0.0;
        r.MaxShearBySection[s][lc] = 0.0;
        r.i_NodeMaxMomentBySection[s][lc] = 0;
        r.i_NodeMaxShearBySection[s][lc] = 0;
    }
}

// ---- Report heading and pile-head conditions ----

void Write_Case_Heading(int32_t lc) {
    // LRFD runs get a differently worded title plus a line with the combination's name, and the
    // title line is indented two columns less.
    const bool lrfd = g_Input.Options.b_LRFD;
    Report_Blank(2);
    Report_Line(kDashes80);
    Report_Line(std::string(17, ' ') + "Computed Values of Pile Loading and Deflection");
    if (!lrfd) {
        Report_Line(std::string(19, ' ') + "for Lateral Loading for Load Case Number " + Format_Integer(lc, 0));
        Report_Line(kDashes80);
        Report_Blank(1);
        return;
    }
    Report_Line(std::string(17, ' ') + "for Lateral Loading for LRFD Load Case Number " + Format_Integer(lc, 0));
    Report_Line(kDashes80);
    Report_Blank(1);
    Report_Blank(1);
    // Only a case number within the LRFD name table gets a name; any other case prints an empty
    // name after the colon.
    const std::string name = lc >= 1 && lc <= kMaxLRFDCases ? Trim_Right(g_Input.LRFD.LRFD_CaseName[lc]) : "";
    Report_Line("Load Case No. " + Format_Integer(lc, 0) + ":  " + name);
    Report_Blank(2);
}

// One labelled value: label, "= " at column 56, the value and its unit.
enum class Edit { F1, F3, F6, ES3 };

// The label is padded to column 56. F1, F3 and F6 print fixed-point values 12 wide with 1, 3 or 6
// decimals; ES3 prints scientific notation with 3 decimals.
void Write_Condition(std::string_view label, double value, Edit edit, std::string_view unit) {
    FormattedLine line = New_Line(g_Files.report);
    line.Put(label).Tab(56).Put("= ");
    switch (edit) {
        case Edit::F1: line.Fixed(value, 12, 1); break;
        case Edit::F3: line.Fixed(value, 12, 3); break;
        case Edit::F6: line.Fixed(value, 12, 6); break;
        case Edit::ES3: line.Sci(value, 12, 3); break;
    }
    line.Put(unit);
    Report_Line(line.Str());
}

// The values are printed as stored in g_Input (internal units), so a US run shows pounds and
// inches and an SI run shows kN and meters.
void Write_Head_Conditions(int32_t lc) {
    const PileHeadLoadData& loads = g_Input.PileHeadLoads;
    int32_t type = loads.i_LoadType[lc];
    double c1 = loads.HeadCondition1[lc], c2 = loads.HeadCondition2[lc], axial = loads.AxialThrust[lc];
    // An LRFD combination is solved as a shear and moment case under its
    // factored loads; the load cases of the input do not apply to it.
    if (g_Input.Options.b_LRFD && lc >= 1 && lc <= kMaxLRFDCases) {
        const LRFDData& l = g_Input.LRFD;
        type = 1;
        c1 = l.LRFD_FactoredShear[lc];
        c2 = l.LRFD_FactoredMoment[lc];
        axial = l.LRFD_FactoredAxial[lc];
    }
    const bool us = US_Run();
    // Loading types outside 1 to 5, and runs in neither unit system, print no conditions block
    // here.
    if (us || SI_Run()) {
        switch (type) {
            case 1:
                Report_Line("Pile-head conditions are Shear and Moment (Loading Type 1)");
                Report_Blank(1);
                Write_Condition("Shear force at pile head", c1, us ? Edit::F1 : Edit::F3, us ? " lbs" : " kN");
                Write_Condition("Applied moment at pile head", c2, us ? Edit::F1 : Edit::F3, us ? " in-lbs" : " kN-m");
                Write_Condition("Axial thrust load on pile head", axial, us ? Edit::F1 : Edit::F3, us ? " lbs" : " kN");
                Report_Blank(1);
                break;
            case 2:
                Report_Line("Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)");
                Report_Blank(1);
                Write_Condition("Shear force at pile head", c1, Edit::F1, us ? " lbs" : " kN");
                Write_Condition("Rotation of pile head", c2, Edit::ES3, " radians");
                Write_Condition("Axial load at pile head", axial, Edit::F1, us ? " lbs" : " kN");
                Report_Blank(1);
                break;
            case 3:
                Report_Line("Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)");
                Write_Condition("Shear force at pile head", c1, us ? Edit::F1 : Edit::F3, us ? " lb" : " kN");
                Write_Condition("Rotational stiffness", c2, us ? Edit::F1 : Edit::F3, us ? " in-lb/rad" : " kN-m/rad");
                Write_Condition("Axial load at pile head", axial, us ? Edit::F1 : Edit::F3, us ? " lbs" : " kN");
                Report_Blank(1);
                break;
            case 4:
                Report_Line("Pile-head conditions are Displacement and Moment (Loading Type 4)");
                Write_Condition("Displacement of pile head", c1, Edit::F6, us ? " inches" : " meters");
                Write_Condition("Moment at pile head", c2, us ? Edit::F1 : Edit::F3, us ? " in-lbs" : " kN-m");
                Write_Condition("Axial load at pile head", axial, us ? Edit::F1 : Edit::F3, us ? " lbs" : " kN");
                Report_Blank(1);
                break;
            case 5:
                Report_Line("Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)");
                Write_Condition("Displacement of pile head", c1, Edit::F6, us ? " inches" : " meters");
                Write_Condition("Rotation of pile head", c2, Edit::ES3, " radians");
                Write_Condition("Axial load on pile head", axial, us ? Edit::F1 : Edit::F3, us ? " lbs" : " kN");
                Report_Blank(1);
                break;
            default: break;
        }
    }
    // This note depends only on the loading type, not on the unit system. A rotation below 1e-10
    // radians in magnitude counts as zero and is reported as a fixed head; for example, 0.0 gives
    // the fixed-head note and 0.002 gives the rotated-head note.
    if (type == 2) {
        Report_Line(std::fabs(c2) < 1e-10 ? "(Zero slope for this load indicates fixed-head conditions)"
                                          : "(Non-zero slope for this load does indicates rotated pile-head condition)");
        Report_Blank(1);
    }
}

// ---- Node table ----

void Set_Table_Layout() {
    // Each table position k holds a column code, and a code indexes both Column_Value and the
    // header cells. Wide layout: position k shows column k for 1 to 10, 10 columns wide with a gap
    // of 1.
    LoadCaseResults& r = g_CaseResults;
    const bool narrow = g_Input.Options.b_NarrowReport;
    for (int32_t k = 1; k <= 8; ++k) r.ResultsColumns[k] = k;
    r.ResultsColumns[11] = kNoColumn;
    if (!narrow) {
        r.ResultsColumns[9] = 9;
        r.ResultsColumns[10] = 10;
        r.ResultsTable_Width = 10;
        r.ResultsTable_Gap = 1;
    } else {
        // Narrow layout: positions 1 to 4 keep depth, deflection, moment and shear, position 5
        // shows soil reaction (code 8) and position 6 bending stiffness (code 7). Every later
        // position is empty, and cells are 11 wide with a gap of 2.
        static constexpr int32_t kNarrow[kResultsColumnSlots + 1] = {0, 1, 2, 3, 4, 8, 7, 12, 12, 12, 12, 12};
        for (int32_t k = 1; k <= kResultsColumnSlots; ++k) r.ResultsColumns[k] = kNarrow[k];
        r.ResultsTable_Width = 11;
        r.ResultsTable_Gap = 2;
    }
    // Header cells are indexed by column code, so entry 0 and the entries at codes 11 and 12 are
    // empty text that never prints.
    r.ResultsHeaderRow1 = {"", "   Depth  ", " Deflect. ", "  Bending ", "   Shear  ", "   Slope  ", "   Total  ",
                           "  Bending ", " Soil Res.", " Soil Spr.", " Distrib. ", "", ""};
    r.ResultsHeaderRow2 = {"", "     X    ", "     y    ", "  Moment  ", "   Force  ", "     S    ", "  Stress  ",
                           " Stiffness", "     p    ", "   Es*h   ", " Lat. Load", "", ""};
    r.ResultsHeaderUnitsUS = {"", "   feet   ", "  inches  ", "  in-lbs  ", "    lbs   ", "  radians ", "   psi*   ",
                              "  in-lb^2 ", "  lb/inch ", "  lb/inch ", "  lb/inch ", "", ""};
    r.ResultsHeaderUnitsSI = {"", "  meters  ", "  meters  ", "   kN-m   ", "    kN    ", "  radians ", "   kPa*   ",
                              "  kN-m^2  ", "   kN/m   ", "   kN/m   ", "   kN/m   ", "", ""};
}

// True for a position that holds a column.
bool Is_Column(int32_t code) { return code >= 1 && code < kNoColumn; }

void Write_Header_Row(const HeaderCells& cells) {
    const LoadCaseResults& r = g_CaseResults;
    for (int32_t k = 1; k <= kResultsColumnSlots; ++k) {
        const int32_t code = r.ResultsColumns[k];
        if (!Is_Column(code)) continue;
        // Cells are looked up by code, not by position, so the narrow layout's reordering carries
        // over to the headings.
        Write_Centered_Text10(cells[code], r.ResultsTable_Width);
        Write_Blanks(r.ResultsTable_Gap);
    }
    End_Report_Line();
}

void Write_Table_Heading() {
    const LoadCaseResults& r = g_CaseResults;
    Write_Header_Row(r.ResultsHeaderRow1);
    Write_Header_Row(r.ResultsHeaderRow2);
    // A run in neither unit system gets no units row, but its dashes row is still written.
    if (US_Run()) Write_Header_Row(r.ResultsHeaderUnitsUS);
    else if (SI_Run()) Write_Header_Row(r.ResultsHeaderUnitsSI);
    for (int32_t k = 1; k <= kResultsColumnSlots; ++k) {
        if (!Is_Column(r.ResultsColumns[k])) continue;
        // One run of dashes per shown column, as wide as its cells, keeps the underline aligned
        // with the values.
        Channel_Put(g_Files.report, std::string(static_cast<std::size_t>(r.ResultsTable_Width), '-'));
        Write_Blanks(r.ResultsTable_Gap);
    }
    End_Report_Line();
}

// The value of column `code` for node i (its node results just computed).
double Column_Value(int32_t code, int32_t i) {
    // Codes 3 to 6 read the current-node values in g_Solution, and code 8 reads
    // CurNodeSoilReaction. Compute_Node_Results(i), and for code 8 the soil-reaction step, must
    // run before the call or the row mixes values from another node.
    const NodeState& nd = g_Nodes;
    const PileSolutionState& sol = g_Solution;
    switch (code) {
        // Depth is stored in inches in US runs and printed in feet; for example, 240 in prints as
        // 20.0.
        case 1: return US_Run() ? nd.XNode[i] / 12.0 : nd.XNode[i];
        case 2: return Rounded(nd.YNode[i]);
        case 3: return Rounded(sol.CurNodeMoment);
        case 4: return Rounded(sol.CurNodeShear);
        case 5: return sol.CurNodeSlope;
        case 6: return sol.CurNodeStress;
        case 7: return nd.EINode[i];
        case 8: return Rounded(g_CaseResults.CurNodeSoilReaction);
        case 9: {
            // Es times the node spacing, halved at the first and last node. With Es = 100 and an
            // increment of 12, interior nodes show 1200 and the two end nodes show 600.
            const double spring = nd.EsNode[i] * nd.PileIncrement;
            return i == 1 || i == nd.i_NumNodes ? 0.5 * spring : spring;
        }
        case 10: return nd.DistLoadNode[i];
        default: return 0.0;
    }
}

void Write_Table_Row(int32_t i) {
    const LoadCaseResults& r = g_CaseResults;
    for (int32_t k = 1; k <= kResultsColumnSlots; ++k) {
        const int32_t code = r.ResultsColumns[k];
        if (!Is_Column(code)) continue;
        Write_Real_Field(Column_Value(code, i), r.ResultsTable_Width);
        // Code 10 is the last column of the wide layout, so no gap trails the row. In the narrow
        // layout every shown column gets its gap.
        if (code != 10) Write_Blanks(r.ResultsTable_Gap);
    }
    End_Report_Line();
}

// ---- Node loop ----

// Replaces kept (and its node or depth) when |value| is strictly larger.
template <typename Where>
void Keep_Larger(double value, double& kept, Where where, Where& kept_where) {
    // The signed value is kept, so a later -5 replaces a kept 3 even though it is negative.
    if (std::fabs(value) > std::fabs(kept)) {
        kept = value;
        kept_where = where;
    }
}

// Soil reaction p of node i, relative to the soil movement when one is
// given.
double Node_Soil_Reaction(int32_t i) {
    const NodeState& nd = g_Nodes;
    const InputOptions& opt = g_Input.Options;
    const double y = nd.YNode[i];
    // Either soil-movement option makes the reaction depend on the deflection relative to the soil
    // movement at the node.
    const bool moving = opt.b_SoilMoveAllCases || opt.b_SoilMoveByCase;
    const double p = moving ? -nd.EsNode[i] * (y - nd.SoilMovementAtNode[i]) : -nd.EsNode[i] * y;
    // An infinite Es at a node with zero deflection gives infinity times 0, which is NaN; that
    // case is reported as zero reaction. A NaN at a deflected node is passed through.
    return std::isnan(p) && y == 0.0 ? 0.0 : p;
}

void Process_Node(int32_t lc, int32_t i) {
    NodeState& nd = g_Nodes;
    PileSolutionState& sol = g_Solution;
    LoadCaseResults& r = g_CaseResults;
    const bool case_tables = lc >= 1 && lc <= kMaxLoadCases;
    const bool case_slots = lc >= 1 && lc <= kMaxCaseSlots;

    // Computes the moment, shear, slope and stress of node i into g_Solution. Everything below in
    // this function, and Write_Table_Row afterwards, reads them.
    Compute_Node_Results(i);
    const double M = sol.CurNodeMoment, V = sol.CurNodeShear, y = nd.YNode[i];

    // Maxima; the first node wins a tie.
    const int32_t s = nd.i_NodeSection[i];
    // Section maxima exist only for case numbers within the per-case tables and for a valid
    // section number; other nodes still feed the pile-wide maxima.
    const bool section_ok = case_tables && s >= 1 && s <= kMaxSections;
    // The pile-wide maximum records the depth of the node, while the per-section maxima record the
    // node number.
    Keep_Larger(M, sol.MaxMoment, nd.XNode[i], r.DepthMaxMoment);
    if (section_ok) Keep_Larger(M, r.MaxMomentBySection[s][lc], i, r.i_NodeMaxMomentBySection[s][lc]);
    Keep_Larger(V, sol.MaxShear, nd.XNode[i], r.DepthMaxShear);
    if (section_ok) Keep_Larger(V, r.MaxShearBySection[s][lc], i, r.i_NodeMaxShearBySection[s][lc]);

    const double p = Node_Soil_Reaction(i);
    r.CurNodeSoilReaction = p;
    // Kept both as the current value for Column_Value and per node for later use.
    r.SoilReactionNode[i] = p;

    // Balance check of the element above this node.
    if (i < 3) g_Balance.PileHeadNodeValue = M;
    else Verify_Force_Moment_Balance(i, 1);

    // Only case numbers up to kMaxLoadCases have columns in the node-by-case tables.
    if (case_tables) {
        r.YByCase[i][lc] = y;
        r.MomentByCase[i][lc] = M;
        r.ShearByCase[i][lc] = V;
        r.SoilReactionByCase[i][lc] = p;
        r.EIByCase[i][lc] = nd.EINode[i];
    }
    // The envelope starts at 0 in every run, so the first solved case
    // stores |y|; failed cases never reach it.
    r.MaxDeflEnvelope[i] = std::max(std::fabs(y), r.MaxDeflEnvelope[i]);

    // Plot values stay in internal units, so depths stay in inches in US runs. Values below 1e-20
    // are written as 0, as in the printed table.
    Write_Plot(PlotRecord::Line10,
               {nd.XNode[i], Rounded(y), Rounded(M), Rounded(V), Rounded(p), nd.EINode[i]}, {i});

    // Pile-head values of the case come from node 1. SummaryTopSlope copies HeadSlope after the
    // loop.
    if (i == 1 && case_slots) {
        r.SummaryTopShear[lc] = V;
        r.HeadSlope[lc] = sol.HeadSlopeComputed;
        r.HeadShear[lc] = V;
        r.HeadMoment[lc] = M;
        r.HeadDeflection[lc] = y;
    }
}

// Deflections within this fraction of the largest deflection of the case
// are floating-point round-off (some fifty times the relative precision of a
// double) and taken as zero.
constexpr double kRoundOffFraction = 1e-14;

// Pairs of neighbouring nodes (the last with the image node below the tip)
// whose deflections have strictly opposite signs (a zero never counts).  Down
// the pile the solution goes on changing sign in ever smaller waves
// (deflections of 1e-20 in under a head deflection of 0.05 in, in rock); a
// deflection the node table prints as 0 (below kPrintedAsZero in the units
// of the run) is taken as zero, so that the count is the table's sign
// changes, and so is one within the round-off of the largest.
int32_t Zero_Deflection_Points() {
    const NodeState& nd = g_Nodes;
    double largest = 0.0;
    // The scan runs to node i_NumNodes + 1, so the image node's deflection also sets the scale of
    // the round-off limit.
    for (int32_t i = 1; i <= nd.i_NumNodes + 1; ++i) largest = std::max(largest, std::fabs(nd.YNode[i]));
    // For example, a largest deflection of 0.05 gives a limit of 5e-16, so a wave of 1e-20 down
    // the pile counts as zero and adds no crossing.
    const double round_off = kRoundOffFraction * largest;
    auto sign = [&](double y) {
        const double a = std::fabs(y);
        if (a < kPrintedAsZero || a <= round_off) return 0;
        return y > 0.0 ? 1 : -1;
    };
    int32_t count = 0;
    for (int32_t i = 1; i <= nd.i_NumNodes; ++i)
        if (sign(nd.YNode[i]) * sign(nd.YNode[i + 1]) < 0) ++count;
    return count;
}

void Write_Stress_Notes() {
    const SectionsData& sec = g_Input.Sections;
    bool all_elastic = true;
    // The section count is capped at the table size. With no sections the loop does not run and
    // the elastic note is printed.
    const int32_t ns = sec.i_NumSections < kMaxSections ? sec.i_NumSections : kMaxSections;
    for (int32_t s = 1; s <= ns; ++s)
        if (sec.SectionData[s].i_SecType != 11) all_elastic = false;
    Report_Blank(1);
    if (!all_elastic) {
        Report_Line("* This analysis computed pile response using nonlinear moment-curvature rela-");
        Report_Line("  tionships. Values of total stress due to combined axial and bending stresses");
        Report_Line("  are computed only for elastic sections only and do not equal the actual");
        Report_Line("  stresses in concrete and steel. Stresses in concrete and steel may be inter-");
        Report_Line("  polated from the output for nonlinear bending properties relative to the");
        Report_Line("  magnitude of bending moment developed in the pile.");
    } else {
        Report_Line("* The above values of total stress are combined axial and bending stresses.");
    }
    Report_Blank(1);
}

// The value field is 14 wide and follows the fixed-width label directly.
void Write_Summary_Value(std::string_view label, double value, std::string_view unit) {
    Channel_Put(g_Files.report, label);
    Write_Real_Field(value, 14);
    Channel_Put(g_Files.report, unit);
    End_Report_Line();
}

void Write_Summary_Count(std::string_view label, int32_t value) {
    Channel_Put(g_Files.report, label);
    Write_Integer_Field(value, 14);
    End_Report_Line();
}

void Write_Output_Summary(int32_t lc, int32_t iterations, int32_t crossings) {
    const PileSolutionState& sol = g_Solution;
    const LoadCaseResults& r = g_CaseResults;
    Report_Blank(1);
    Report_Line("Output Summary for Load Case No. " + Format_Integer(lc, 0) + ":");
    Report_Blank(1);
    const bool us = US_Run();
    // With neither unit system only the heading lines are written.
    if (!us && !SI_Run()) return;
    Write_Summary_Value("Pile-head deflection             = ", g_Nodes.YNode[1], us ? " inches" : " meters");
    Write_Summary_Value("Computed slope at pile head      = ", sol.HeadSlopeComputed, " radians");
    Write_Summary_Value("Maximum bending moment           = ", sol.MaxMoment, us ? " inch-lbs" : " kN-m");
    Write_Summary_Value("Maximum shear force              = ", sol.MaxShear, us ? " lbs" : " kN");
    // Depths of the maxima are held in inches in US runs and printed in feet, as in the node
    // table.
    Write_Summary_Value("Depth of maximum bending moment  = ", us ? r.DepthMaxMoment / 12.0 : r.DepthMaxMoment,
                        us ? " feet below pile head" : " meters below pile head");
    Write_Summary_Value("Depth of maximum shear force     = ", us ? r.DepthMaxShear / 12.0 : r.DepthMaxShear,
                        us ? " feet below pile head" : " meters below pile head");
    Write_Summary_Count("Number of iterations             = ", iterations);
    Write_Summary_Count("Number of zero deflection points = ", crossings);
    Report_Blank(1);
}

}  // namespace

// Recomputes every node's results in order and returns the first node and quantity (checked in
// column order) whose value is not finite. If none is found, it returns the node that ended a
// non-finite moment or force imbalance. A default result, with node 0, means nothing was found or
// the node count is outside 5..kMaxNodes.
NonFiniteResult fn_First_Non_Finite_Result() {
    static constexpr const char* kQuantity[kNoColumn] = {"",
                                                         "depth",
                                                         "deflection",
                                                         "bending moment",
                                                         "shear force",
                                                         "slope",
                                                         "total stress",
                                                         "bending stiffness",
                                                         "soil reaction",
                                                         "soil spring stiffness",
                                                         "distributed lateral load",
                                                         ""};
    // Codes 1 to 10 are the ones Column_Value computes, so every printed quantity is checked.
    constexpr int32_t kLastColumn = 10;
    const int32_t n = g_Nodes.i_NumNodes;
    NonFiniteResult bad;
    if (n < 5 || n > kMaxNodes) return bad;
    // The balance state is cleared before and after the scan, so the check leaves no imbalance
    // values behind. The current-node values in g_Solution and CurNodeSoilReaction are overwritten
    // by the scan.
    Reset_Balance_Check();
    for (int32_t i = 1; i <= n && bad.node == 0; ++i) {
        Compute_Node_Results(i);
        g_CaseResults.CurNodeSoilReaction = Node_Soil_Reaction(i);
        for (int32_t code = 1; code <= kLastColumn && bad.node == 0; ++code)
            if (!std::isfinite(Column_Value(code, i))) bad = {i, kQuantity[code]};
        if (i < 3) g_Balance.PileHeadNodeValue = g_Solution.CurNodeMoment;
        else Verify_Force_Moment_Balance(i, kBalanceNoVerdict);
    }
    if (bad.node == 0) {
        // The imbalance found at call i is that of the element ending at node i-1.
        Verify_Force_Moment_Balance(n + 1, kBalanceNoVerdict);
        const BalanceCheckState& b = g_Balance;
        // For example, a largest moment imbalance recorded at node 7 is reported at node 6.
        if (!std::isfinite(b.MomentImbalanceMax)) bad = {b.i_MomentImbalanceNode - 1, "moment imbalance"};
        else if (!std::isfinite(b.ForceImbalanceMax)) bad = {b.i_ForceImbalanceNode - 1, "force imbalance"};
    }
    Reset_Balance_Check();
    return bad;
}

// Runs once per load case after its solution. It records whether the case was solved, writes the
// plot records, the heading and the pile-head conditions, walks every node to fill maxima, tables
// and the balance check while printing selected rows, then stores the summary values and prints
// the output summary.
void Report_Load_Case_Results(int32_t lc, int32_t iterations, bool solved) {
    LoadCaseResults& r = g_CaseResults;
    PileSolutionState& sol = g_Solution;
    NodeState& nd = g_Nodes;
    const InputOptions& opt = g_Input.Options;
    const bool case_slots = lc >= 1 && lc <= kMaxCaseSlots;
    const int32_t n = nd.i_NumNodes;
    // A solution needs its nodes; a node count the arrays cannot hold is no
    // solution that could be reported.
    if (solved && (n < 5 || n > kMaxNodes)) solved = false;

    // -1 sets every bit, which is what fn_Case_Solved tests for.
    if (case_slots) r.b_CaseSolved[lc] = solved ? -1 : 0;
    const bool full = !opt.b_SummaryOnly;
    if (solved && full) Write_Case_Heading(lc);

    // The plot-file header, with the number of load cases, the node count and the unit system, is
    // written only with case 1, before that case's own record.
    if (lc == 1) Write_Plot(PlotRecord::Line9, {g_Input.PileHeadLoads.i_NumLoadCases, n, opt.IUNITS});
    if (!solved) {
        // An unsolved case gets a plot record with flag 0, loses any old values from its slots,
        // and prints nothing.
        Write_Plot(PlotRecord::Line9a, {lc, 0});
        Clear_Case_Slots(lc);
        return;
    }
    Write_Plot(PlotRecord::Line9a, {lc, 1});

    // Case numbers beyond the slot tables are solved and tabulated but show no pile-head
    // conditions.
    if (full && case_slots) Write_Head_Conditions(lc);

    // Working values of the case.
    Reset_Balance_Check();
    // The maxima start at 0 so that Keep_Larger takes the first nonzero value. A case whose
    // moments are all zero keeps depth 0.
    sol.MaxMoment = 0.0;
    sol.MaxShear = 0.0;
    sol.MaxNodeStress = 0.0;
    r.DepthMaxMoment = 0.0;
    r.DepthMaxShear = 0.0;
    if (lc >= 1 && lc <= kMaxLoadCases) {
        for (int32_t s = 1; s <= kMaxSections; ++s) {
            r.MaxMomentBySection[s][lc] = 0.0;
            r.MaxShearBySection[s][lc] = 0.0;
            r.i_NodeMaxMomentBySection[s][lc] = 0;
            r.i_NodeMaxShearBySection[s][lc] = 0;
        }
    }

    Set_Table_Layout();
    // Only analysis types from 3 up print the node table. Process_Node still runs for every node
    // either way.
    const bool table = full && opt.i_Analysis_Type >= 3;
    if (table) Write_Table_Heading();

    // Rows for nodes 1, 1 + PrintIncrement, ... (an increment below 1 leaves
    // node 1 alone).
    int32_t next_row = 1;
    // With 100 nodes and an increment of 10, rows print at nodes 1, 11, ..., 91. At node 91 the
    // increment exceeds the 9 nodes left, so no further row prints and node 100 is not shown.
    for (int32_t i = 1; i <= n; ++i) {
        Process_Node(lc, i);
        if (i == next_row) {
            if (table) Write_Table_Row(i);
            // An increment past the last node ends the rows (however large
            // the input's increment, the next row number never overflows).
            next_row = (opt.PrintIncrement < 1 || opt.PrintIncrement > n - i) ? n + 1 : i + opt.PrintIncrement;
        }
    }
    // Calling with n + 1 checks the element that ends at the last node.
    Verify_Force_Moment_Balance(n + 1, 1);

    // The stress footnote belongs to the total-stress column, which is printed only in the wide
    // layout, and is written only for analysis type 3.
    if (full && opt.i_Analysis_Type == 3 && !opt.b_NarrowReport) Write_Stress_Notes();

    if (case_slots) {
        r.SummaryTopY[lc] = nd.YNode[1];
        // The head slope was stored at node 1 by Process_Node.
        r.SummaryTopSlope[lc] = r.HeadSlope[lc];
        r.SummaryMaxMoment[lc] = sol.MaxMoment;
        r.SummaryMaxShear[lc] = sol.MaxShear;
        r.SummaryDepthMaxMoment[lc] = r.DepthMaxMoment;
        r.SummaryDepthMaxShear[lc] = r.DepthMaxShear;
    }
    // The crossings are counted even in summary-only runs, where the output summary that prints
    // them is skipped.
    const int32_t crossings = Zero_Deflection_Points();
    if (full) Write_Output_Summary(lc, iterations, crossings);
}

}  // namespace torvi
