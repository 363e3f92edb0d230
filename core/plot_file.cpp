// Typed writer of plot-file records and the catalogue of record layouts.
#include "core/plot_file.h"

#include <array>
#include <cmath>

#include "core/fortran_format.h"
#include "core/run_files.h"

namespace torvi {

std::string Plot_Record_Text(std::initializer_list<PlotField> fields, std::string_view description, int column) {
    // The plot file always uses the decimal point, so the line is built in point mode whatever the
    // run's decimal symbol.
    FormattedLine line(false);
    for (const PlotField& f : fields) {
        switch (f.kind) {
            case PlotField::Kind::I5: line.Int(f.i, 5); break;
            case PlotField::Kind::ES15_7: line.Sci(f.x, 15, 7); break;
            case PlotField::Kind::Gap10: line.Blanks(10); break;
            case PlotField::Kind::Fixed: line.Put(f.text); break;
        }
    }
    // With an empty description there is no Tab, so the line ends right after its last field with
    // no trailing blanks.
    if (!description.empty()) line.Tab(column).Put(description);
    return line.Str();
}

// Same text as Plot_Record_Text, sent as one line to the plot channel of g_Files.
void Write_Plot_Record(std::initializer_list<PlotField> fields, std::string_view description, int column) {
    Channel_Line(g_Files.plot, Plot_Record_Text(fields, description, column));
}

namespace {

// Every catalogue entry except Line1 (no description) and Line15 (its own column) puts its
// description at this column.
constexpr int kCol = kPlotDescriptionColumn;

// The catalogue, in the order of the PlotRecord enumeration.
constexpr std::array<PlotRecordSpec, static_cast<std::size_t>(PlotRecord::kCount)> kPlotRecords = {{
    {PlotRecord::Line1, "III", "", "", 0},
    {PlotRecord::Line2, "I", "Line 2 : Total number of sections", "", kCol},
    {PlotRecord::Line3a, "I", "Line 3a : Number of axial thrusts for conventional analysis", "", kCol},
    {PlotRecord::Line3c, "I", "Line 3c : Number of axial thrusts for LRFD analyses", "", kCol},
    {PlotRecord::Line3d, "I", "Line 3d : Number of axial thrusts for EI-only computations", "", kCol},
    {PlotRecord::Line4acd, "IXEE",
     "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section {}, Thrust {}",
     "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section {}, Thrust {}", kCol},
    {PlotRecord::Line5acd, "EEE",
     "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#={}, AxLd#={}, CurvPnt#={}",
     "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#={}, AxLd#={}, CurvPnt#={}", kCol},
    {PlotRecord::Line4ace, "IX", "Line 4ace : Num. ElastoPlastic M-EI-Crv Points Section {}, Thrust {}", "", kCol},
    {PlotRecord::Line5ace, "EEE",
     "Line 5ace : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#={}, AxLd#={}, CurvPnt#={}",
     "Line 5ace : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#={}, AxLd#={}, CurvPnt#={}", kCol},
    {PlotRecord::Line3e, "I", "Line 3e : Number of axial thrusts for elastic section", "", kCol},
    {PlotRecord::Line4e, "IXEE",
     "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile "
     "at top of section",
     "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at "
     "top of section",
     kCol},
    {PlotRecord::Line5e, "EEE",
     "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#={}, AxLd#={}, CurvPnt#={}",
     "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#={}, AxLd#={}, CurvPnt#={}", kCol},
    {PlotRecord::Line3f, "I", "Line 3f : Number of axial thrusts for elastic-plastic section", "", kCol},
    {PlotRecord::Line4f, "IXEE",
     "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at top of section",
     "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at top of section", kCol},
    {PlotRecord::Line5f, "EEE",
     "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#={}, AxLd#={}, Pnt#={}",
     "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#={}, AxLd#={}, Pnt#={}", kCol},
    {PlotRecord::Line3b, "I", "Line 3b : Number of axial thrusts for input M-EI section", "", kCol},
    {PlotRecord::Line4b, "IXEE",
     "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section {}",
     "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section {}", kCol},
    {PlotRecord::Line5b, "EEE",
     "Line 5b : Input M-EI Moment (in-kips), EI (kip-in2), Curvature (rad/in) for Sect#={}, AxLd#={}, CurvPnt#={}",
     "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#={}, AxLd#={}, CurvPnt#={}",
     kCol},
    {PlotRecord::Line6, "I", "Line 6 : number of output p-y curves", "", kCol},
    {PlotRecord::Line7NoCurve, "EI", "Line 7:  p-y curve depth, no. p-y points", "", kCol},
    {PlotRecord::Line9, "III", "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI", "", kCol},
    {PlotRecord::Line9a, "II", "Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed", "", kCol},
    {PlotRecord::Line10, "EEEEEE",
     "Line 10({3}) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)",
     "Line 10({3}) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)", kCol},
    {PlotRecord::Line11, "Z", "Line 11: Num. points on Ytop vs. Length curve for load case {}", "", kCol},
    {PlotRecord::Line11LRFD, "Z", "Line 11: Num. points on Ytop vs. Length curve for LRFD load case {}", "", kCol},
    {PlotRecord::Line11a, "I", "Line 11a: Num. points on Ytop vs. pile length curve for load case {}", "", kCol},
    {PlotRecord::Line12, "EEEE", "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)",
     "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)", kCol},
    {PlotRecord::Line11b, "I", "Line 11b: Num. points on Ytop vs. pile length curve for load case {}", "", kCol},
    {PlotRecord::Line13, "EEEEE", "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)",
     "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)", kCol},
    {PlotRecord::Line14, "I", "Line 14: Number of stiffness matrix K-values computed", "", kCol},
    {PlotRecord::Line15, "EEEEEEEE", "  Line 15: V, M, K22, K23, K32, K33, ytop, theta", "", kPlotLine15Column},
    {PlotRecord::Line16Pushover, "III",
     "Line 16: # pinned-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type", "",
     kCol},
    {PlotRecord::Line16None, "III", "Line 16: Number pushover steps computed, pushover BC type", "", kCol},
    {PlotRecord::Line17, "IIEEEEEE",
     "Line 17: point#, BC#, Top Y(in), Top V(lb), Mmax(in-lb), PO Shear(lb), X Mmax(in), X MaxV(in)",
     "Line 17: point#, BC#, Top Y(m), Top V(kN), Mmax(kN-m), PO Shear(kN), X Mmax(m), X MaxV(m)", kCol},
    {PlotRecord::Line17aPushover, "I", "Line 17a: yieldpoint#", "", kCol},
    {PlotRecord::Line17aBuckling, "IEEE",
     "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept",
     "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept", kCol},
    {PlotRecord::Line18, "EEEE", "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)",
     "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)", kCol},
    {PlotRecord::Line18Count, "IEE", "Line 18: Number of buckling points computed, Vtop, Mtop", "", kCol},
}};

// The catalogue is indexed by its enumeration: each entry must sit at the
// index of its record.
constexpr bool Catalogue_In_Order() {
    // Compares each entry's record value with its array position; the array size already equals
    // PlotRecord::kCount.
    for (std::size_t k = 0; k < kPlotRecords.size(); ++k)
        if (static_cast<std::size_t>(kPlotRecords[k].record) != k) return false;
    return true;
}
// Adding or reordering a PlotRecord without moving its catalogue entry becomes a compile error
// instead of a wrong layout at run time.
static_assert(Catalogue_In_Order(), "plot-record catalogue out of order");

// The description with its labels, "{}" as I0 and "{3}" as I3, put on the
// line from its current column.
void Put_Labelled(FormattedLine& line, std::string_view text, std::initializer_list<long long> labels) {
    // Labels are taken in order, one per placeholder. A placeholder beyond the last label prints
    // 0, and labels left over are ignored.
    const long long* next = labels.begin();
    std::size_t from = 0;  // start of the text not yet put
    // Each pass puts the plain text before a '{' and then the formatted label, and resumes after
    // the matching '}'. For example, "Section {}, Thrust {}" with labels {2, 14} gives "Section 2,
    // Thrust 14".
    for (std::size_t k = text.find('{'); k != std::string_view::npos; k = text.find('{', from)) {
        const std::size_t close = text.find('}', k);
        // A '{' with no closing brace ends the substitution. The tail put below then includes that
        // '{' verbatim.
        if (close == std::string_view::npos) break;
        line.Put(text.substr(from, k - from));
        // "{}" gives width 0, that is I0 at minimal width. Otherwise the single character after
        // '{' is read as the width digit, so "{3}" with label 7 prints "  7". Any further
        // characters before '}' are skipped.
        const int width = close == k + 1 ? 0 : text[k + 1] - '0';
        line.Int(next != labels.end() ? *next++ : 0, width);
        from = close + 1;
    }
    // Puts whatever follows the last placeholder, or the whole text when it has none.
    line.Put(text.substr(from));
}

// An I5 value: the nearest integer (0 for a value that is not finite).
long long Integer_Value(double x) { return std::isfinite(x) ? std::llround(x) : 0; }

}  // namespace

// Returns the catalogue entry of a record by direct index, which the static_assert above
// guarantees.
const PlotRecordSpec& Plot_Record_Spec(PlotRecord record) {
    const auto k = static_cast<std::size_t>(record);
    // An out-of-range record value yields the Line1 entry instead of reading past the array.
    return kPlotRecords[k < kPlotRecords.size() ? k : 0];
}

namespace {

// The text of a catalogue record on `line` (empty, in point mode).
void Build_Plot_Text(FormattedLine& line, PlotRecord record, std::initializer_list<PlotValue> values,
                     std::initializer_list<long long> labels, int32_t units) {
    // The layout string drives the fields. For example, Line4acd's "IXEE" gives I5, 10 blanks and
    // two ES15.7 fields, 45 characters before the description.
    const PlotRecordSpec& spec = Plot_Record_Spec(record);
    const PlotValue* next = values.begin();
    // Values are consumed one per 'I' or 'E', in order. When the list runs out, the missing ones
    // print as 0.0, and extra values are ignored.
    auto take = [&]() { return next != values.end() ? (next++)->x : 0.0; };
    for (char kind : spec.layout) {
        switch (kind) {
            // An 'I' field prints the value rounded to the nearest integer, or 0 if it is NaN or
            // infinite, at I5.
            case 'I': line.Int(Integer_Value(take()), 5); break;
            case 'E': line.Sci(take(), 15, 7); break;
            case 'X': line.Blanks(10); break;
            default: line.Put("    0"); break;
        }
    }
    // Any units value other than 1 selects the SI text, but only if the record has one. Records
    // with a single description use it for both systems.
    const std::string_view text = units != 1 && !spec.si_text.empty() ? spec.si_text : spec.us_text;
    // Column 0 (Line1) or an empty text leaves the line as fields only. Otherwise the description
    // starts at the entry's column with its labels filled in.
    if (spec.column > 0 && !text.empty()) Put_Labelled(line.Tab(spec.column), text, labels);
}

}  // namespace

// Returns the text of a catalogue record without writing it, for callers that need the line
// itself.
std::string Plot_Text(PlotRecord record, std::initializer_list<PlotValue> values,
                      std::initializer_list<long long> labels, int32_t units) {
    FormattedLine line(false);
    Build_Plot_Text(line, record, values, labels, units);
    return line.Str();
}

// Renders a catalogue record and writes it as one line to the plot channel.
void Write_Plot_In_Units(PlotRecord record, std::initializer_list<PlotValue> values,
                         std::initializer_list<long long> labels, int32_t units) {
    // The records of a run are many (six reals for each node of each load
    // case): one line, cleared for each, keeps its storage.
    static FormattedLine line(false);
    // The static line still holds the previous record's text and column. Clearing resets both, so
    // the new record starts at column 1 instead of being appended.
    line.Clear();
    Build_Plot_Text(line, record, values, labels, units);
    // Str returns a reference into the static line. It is only read by this call, before the next
    // record clears it.
    Channel_Line(g_Files.plot, line.Str());
}

}  // namespace torvi
