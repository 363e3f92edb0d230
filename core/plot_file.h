// Typed writer of plot-file records and the catalogue of record layouts.
//
// A record is a run of numeric fields from column 1 (I5 integers, ES15.7
// reals, 10X gaps, or the fixed five-character text "    0"), then its
// description starting at column 105 (Line 15: at column 121, right after
// its eight fields; Line 1: no description).  The plot file always uses a
// decimal point.  Every subsystem emits its records through this writer:
// Write_Plot(record, fields, labels) for the records of the catalogue below,
// Write_Plot_Record for the p-y curve records whose texts belong to each
// criterion ("Line 7", "Line 8").
//
// Units of the fields: the run's internal units (in, lb, rad | m, kN, rad),
// section records in kips and inches in US runs.  A record whose description
// names units has a US text and an SI text: the US text in runs with
// IUNITS = 1, the SI text in every other run.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace torvi {

struct PlotField {
    enum class Kind { I5, ES15_7, Gap10, Fixed } kind;
    long long i = 0;
    double x = 0.0;
    std::string_view text{};

    static PlotField Int(long long v) { return {Kind::I5, v, 0.0, {}}; }
    static PlotField Real(double v) { return {Kind::ES15_7, 0, v, {}}; }
    static PlotField Gap() { return {Kind::Gap10, 0, 0.0, {}}; }
    static PlotField Text(std::string_view t) { return {Kind::Fixed, 0, 0.0, t}; }
};

constexpr int kPlotDescriptionColumn = 105;
constexpr int kPlotLine15Column = 121;

// The text of a record: fields, then (when description is not empty) the
// description from column `column`.
std::string Plot_Record_Text(std::initializer_list<PlotField> fields, std::string_view description,
                             int column = kPlotDescriptionColumn);

// Writes one record to the plot file.
void Write_Plot_Record(std::initializer_list<PlotField> fields, std::string_view description,
                       int column = kPlotDescriptionColumn);

// ---------------------------------------------------------------------------
// Record catalogue
// ---------------------------------------------------------------------------

// Every record with a fixed layout, in the order records appear in a run.
enum class PlotRecord : int32_t {
    Line1,            // analysis type, IUNITS, stiffness matrix flag; no description
    Line2,            // number of sections
    Line3a,           // thrusts of a sliced section, conventional analysis
    Line3c,           // thrusts of a sliced section, LRFD analysis
    Line3d,           // thrusts of a sliced section, bending properties only
    Line4acd,         // points, 10X, thrust, nominal moment capacity; Section s, Thrust j
    Line5acd,         // moment, EI, curvature; Sect# s, AxLd# j, CurvPnt# k
    Line4ace,         // points of the equivalent elasto-plastic curve, 10X; Section s, Thrust j
    Line5ace,         // moment, EI, curvature; Sect# s, AxLd# j, CurvPnt# k
    Line3e,           // thrusts of an elastic section
    Line4e,           // points, 10X, thrust, nominal moment capacity
    Line5e,           // moment, EI, curvature; Sect# s, AxLd# j, CurvPnt# k
    Line3f,           // thrusts of an elastic-plastic section
    Line4f,           // points, 10X, thrust, nominal moment capacity
    Line5f,           // moment, EI, curvature; Sect# s, AxLd# j, Pnt# k
    Line3b,           // thrusts of an input M-EI section
    Line4b,           // points, 10X, thrust, nominal moment capacity; Section s
    Line5b,           // moment, EI, curvature; Sect# s, AxLd# j, CurvPnt# k
    Line6,            // number of printed p-y curves (0 writes "    0")
    Line7NoCurve,     // depth, 0 points: a requested depth without a curve
    Line9,            // analysed load cases, nodes, IUNITS
    Line9a,           // load case, completion code (1 solved, 0 no solution)
    Line10,           // x, y, M, V, p, EI of node i (label: i, written I3)
    Line11,           // "    0"; load case lc
    Line11LRFD,       // "    0"; LRFD load case lc
    Line11a,          // points of the Ytop versus pile length curve; load case lc
    Line12,           // pile length, Ytop, maximum moment, maximum shear
    Line11b,          // 0 points of that curve; load case lc
    Line13,           // head shear, head deflection, maximum moment, maximum shear, head rotation
    Line14,           // number of stiffness values
    Line15,           // V, M, K22, K23, K32, K33, ytop, theta (description at column 121)
    Line16Pushover,   // pinned-head steps, fixed-head steps, boundary-condition type
    Line16None,       // 0, 0, 0: no pushover analysis
    Line17,           // step, head condition, ytop, head shear, Mmax, Vmax, depth of Mmax, depth of Vmax
    Line17aPushover,  // first step of the set with a plastic hinge
    Line17aBuckling,  // buckling points, capacity, slope a, intercept b
    Line18,           // axial thrust, Ytop, maximum moment, maximum shear of a buckling point
    Line18Count,      // 0, 0, 0: no buckling points
    kCount
};

// One catalogue entry.  layout: one letter per field, I = I5, E = ES15.7,
// X = 10X, Z = the text "    0" (takes no value).  Descriptions: "{}" is an
// integer label written I0, "{3}" one written I3.
struct PlotRecordSpec {
    PlotRecord record;
    std::string_view layout;
    std::string_view us_text;
    std::string_view si_text;  // empty: the US text in every run
    int column;                // 105, 121 (Line 15) or 0 (no description)
};

const PlotRecordSpec& Plot_Record_Spec(PlotRecord record);

// A numeric field value: integers for I5 fields, reals for ES15.7 fields.
struct PlotValue {
    double x;
    constexpr PlotValue(double v) : x(v) {}
    constexpr PlotValue(int32_t v) : x(static_cast<double>(v)) {}
    constexpr PlotValue(long long v) : x(static_cast<double>(v)) {}
};

// The text of a catalogue record for the unit system `units`: one value per
// I and E letter of its layout, in order (a missing value is written as 0,
// surplus values are ignored), labels filling the description in order.
std::string Plot_Text(PlotRecord record, std::initializer_list<PlotValue> values,
                      std::initializer_list<long long> labels, int32_t units);

// Writes a catalogue record to the plot file in unit system `units`.
// No failure.
void Write_Plot_In_Units(PlotRecord record, std::initializer_list<PlotValue> values,
                         std::initializer_list<long long> labels, int32_t units);

}  // namespace torvi
