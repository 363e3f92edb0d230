// Common frame of the p-y criteria.
//
// Every soil or rock layer has one p-y criterion, a routine of the layer
// number k that walks the layer's indices g_PY.i_LayerTopNode ..
// g_PY.i_LayerBottomNode and either stores secant soil moduli at the nodes
// (solve mode: EsNode in lb/in2 | kN/m2, and NodalLoad in lb/in | kN/m when a
// soil-movement profile is in force) or prints its curves (print mode, the
// option b_PrintPYCurves set: the indices are printed-curve numbers, report
// blocks with 17-point tables and the plot records "Line 7" and "Line 8").
// This header holds the state the frame shares with its callers, the p- and
// y-multiplier functions, and the small services every criterion uses.
//
// Units are internal: US lb and in (p in lb/in, y in in), SI kN and m.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "input/input_model.h"
#include "pile/pile_solution.h"

namespace torvi {

// Room for the depth terms of one curve (bytes), and the terms kept at one
// node: the solve start and the layer they belong to, the criterion that
// made them (the address of its tag), and the terms.
inline constexpr std::size_t kDepthTermsBytes = 320;
struct KeptDepthTerms {
    KeptDepthTerms() {}  // the bytes are written before they are read
    int32_t solve_start = 0;
    int32_t layer = 0;
    const void* tag = nullptr;
    alignas(std::max_align_t) std::byte bytes[kDepthTermsBytes];
};

// Characters kept of the label of a printed figure (a report line is 80).
inline constexpr std::size_t kMaxFigureLabel = 80;

struct PYFrameState {
    int32_t i_LayerTopNode = 0;       // first index handled by the current call
    int32_t i_LayerBottomNode = 0;    // last index handled by the current call
    int32_t i_py_Direction = 0;       // current direction of a printed curve, 1 positive, 2 negative
    int32_t i_Num_py_Directions = 1;  // 2 when printed curves show both directions on sloping ground
    int32_t i_RockLayersAbove = 0;    // rock layers met above the current layer in this pass
    // Solves started in this run (Begin_PY_Solve: a load case or a driver
    // run, and each pass of starting moduli): the criteria keep the terms of
    // a curve that depend on its depth alone for the passes of one start, and
    // compute them anew after.
    int32_t i_SolveStarts = 0;
    // The solve start whose nodes were found inside the soil layers (the
    // nodes do not move within one start).
    int32_t i_LayersCheckedStart = 0;
    // The kept terms by node (made up to the highest node reached).
    std::vector<KeptDepthTerms> KeptTerms;
    // Side factors f_down and f_up of sloping ground for the slope angle
    // theta (radians) they were last computed for: they depend on it alone.
    bool b_SideFactorsKnown = false;
    double SideFactorTheta = 0.0;
    double SideFactorDown = 1.0, SideFactorUp = 1.0;
    // Layer k lies below a rock layer (or is weak rock); kept for the
    // printed curves.
    std::array<bool, kMaxLayerSlots + 1> b_BelowRock_py{};
    // Printed curve j: vertical depth below the pile head (in | m) and the
    // largest computed deflection there (in | m), for extended curves.
    std::array<double, kMaxPYOutputDepths + 1> PYOutputDepth{};
    std::array<double, kMaxPYOutputDepths + 1> PYOutputMaxDefl{};
    // Printed curves: the index j of the curve being printed, and the first
    // printed figure that was not a finite number (the curve it belongs to,
    // 0 for none yet, its label and its value).
    int32_t i_PrintedCurve = 0;
    int32_t i_NonFiniteCurve = 0;
    std::array<char, kMaxFigureLabel + 1> c_NonFiniteLabel{};  // ends with '\0'
    double NonFiniteFigure = 0.0;
};

extern PYFrameState g_PY;

// Resets the frame state, the soil-property flag, the equivalent depths and
// the pile-property outputs (start of every LGO call).
void Reset_Soil_State();

// p- and y-multiplier at vertical depth z below the pile head (in | m) from
// the p-y modification table; 1.0 with the table off, with fewer than two
// rows, or outside the table.  Two rows at one depth make a step.
// Errors: Input Data Error 44 for a negative p-multiplier or a y-multiplier
// of zero or less (the function then returns 1.0 with the status set).
double fn_P_Multiplier_At_Depth(double z);
double fn_Y_Multiplier_At_Depth(double z);

// ---- Services of the criteria ---------------------------------------------

// p- and y-multiplier at vertical depth z and the pile width at station X
// (along the pile).  False when a multiplier stopped the run.
bool PY_Multipliers_And_Width(double z, double X, double* pm, double* ym, double* b);

// True while the criteria print curves instead of storing moduli.
inline bool PY_Print_Mode() { return g_Input.Options.b_PrintPYCurves != 0; }

// The indices the current call handles, clamped to the storage (nodes, or
// printed curves in print mode); last < first when there are none.
int32_t PY_First_Index();
int32_t PY_Last_Index();

// Vertical depth below the pile head of index i (node or printed curve).
inline double PY_Curve_Depth(int32_t i) { return PY_Print_Mode() ? g_PY.PYOutputDepth[i] : g_Nodes.ZNode[i]; }

// Depth of the formulas of the criteria that honour the layering correction
// (x, below the ground surface) for layer k at vertical depth z.
// above_head_limit: a bottom of layer 1 or 2 above this value (negative,
// above the pile head) makes x the depth below the top of layer 1.
double fn_PY_Formula_Depth(int32_t k, double z, double above_head_limit);

// Side factors of the wedge resistance on sloping ground.
struct SideFactors {
    double f_down = 1.0;    // 1 / (1 + tan theta)
    double f_up = 1.0;      // 1 / (1 - tan theta)
    double positive = 1.0;  // factor of a curve for positive deflection
    double negative = 1.0;  // factor of a curve for negative deflection
    double applied = 1.0;   // factor of this curve
};

// Direction sign of the clay criteria for index i: +1 / -1 for the two
// printed directions, otherwise the node's deflection (relative to the soil
// movement with b_OppositeDirectionLoad).
inline double PY_Direction_Sign(int32_t i) {
    if (PY_Print_Mode() && g_PY.i_Num_py_Directions == 2) return g_PY.i_py_Direction == 1 ? 1.0 : -1.0;
    double s = g_Nodes.YNode[i];
    if (g_Input.Options.b_OppositeDirectionLoad) s -= g_Nodes.SoilMovementAtNode[i];
    return s;
}

// Side factors of the soft clay criteria (a sign of zero takes no factor).
// Error: Input Data Error 44 when the effective slope angle is 45 degrees or
// more, where 1 / (1 - tan theta) has no finite positive value.  Returns
// false after the error.
bool Compute_Side_Factors(double sign, SideFactors* out);

// The factor among f of a curve deflecting with `sign` (+ / -; 0 takes no
// factor), as Compute_Side_Factors sets `applied`.
inline double Applied_Side_Factor(const SideFactors& f, double sign) {
    const double beta = g_Input.BatterSlope.EffectiveSlopeAngle;
    if (std::fabs(sign) <= 1e-20 || std::fabs(beta) <= 1e-20) return 1.0;
    return ((sign > 0.0) == (beta > 0.0)) ? f.f_down : f.f_up;
}

// Solve mode, after EsNode(i) is stored: with a soil-movement profile in
// force NodalLoad(i) = soil movement x EsNode(i) + the node's distributed
// load (Set_Soil_Movement_Load, which does not test for the profile: its
// callers do); otherwise NodalLoad is left alone.
void Set_Soil_Movement_Load(int32_t i);
inline void Set_PY_Nodal_Load(int32_t i) {
    const InputOptions& o = g_Input.Options;
    if (o.b_SoilMoveAllCases || o.b_SoilMoveByCase) Set_Soil_Movement_Load(i);
}

// ---- Depth terms kept for the passes of a solve ----------------------------
//
// The passes of one solve evaluate the curve of every node again and again
// at new deflections; what a curve takes from its depth alone (width,
// strengths, unit weights, multipliers, ultimate resistances...) is computed
// at the first pass and kept for the later passes.  Each criterion keeps one
// trivially copyable struct of its terms per node; the kept terms of a node
// belong to one solve start and one layer, and nothing is kept in print mode
// or before the first solve start (criteria called alone, as in tests).

// A new solve: every kept term is stale from here on.  No failure.
void Begin_PY_Solve();

template <class Terms>
struct DepthTermsTag {
    static constexpr char id = 0;
};

// The terms kept at node i for layer k in the current solve, or nullptr.
template <class Terms>
Terms* Kept_Depth_Terms(int32_t i, int32_t k) {
    static_assert(std::is_trivially_copyable_v<Terms> && sizeof(Terms) <= kDepthTermsBytes &&
                  alignof(Terms) <= alignof(std::max_align_t));
    const auto n = static_cast<std::size_t>(i);
    if (g_PY.i_SolveStarts == 0 || PY_Print_Mode() || i < 1 || n >= g_PY.KeptTerms.size()) return nullptr;
    KeptDepthTerms& e = g_PY.KeptTerms[n];
    if (e.solve_start != g_PY.i_SolveStarts || e.layer != k || e.tag != &DepthTermsTag<Terms>::id) return nullptr;
    return std::launder(reinterpret_cast<Terms*>(e.bytes));
}

// Keeps the terms of node i for layer k in the current solve and returns the
// kept copy; nullptr (nothing kept) in print mode or before a solve start.
template <class Terms>
Terms* Keep_Depth_Terms(int32_t i, int32_t k, const Terms& terms) {
    static_assert(std::is_trivially_copyable_v<Terms> && sizeof(Terms) <= kDepthTermsBytes &&
                  alignof(Terms) <= alignof(std::max_align_t));
    const auto n = static_cast<std::size_t>(i);
    if (g_PY.i_SolveStarts == 0 || PY_Print_Mode() || i < 1) return nullptr;
    if (n >= g_PY.KeptTerms.size()) g_PY.KeptTerms.resize(n + 1);
    KeptDepthTerms& e = g_PY.KeptTerms[n];
    e.solve_start = g_PY.i_SolveStarts;
    e.layer = k;
    e.tag = &DepthTermsTag<Terms>::id;
    std::memcpy(e.bytes, &terms, sizeof(Terms));
    return std::launder(reinterpret_cast<Terms*>(e.bytes));
}

// Runs curve(i) for every index of the current call and, at each index, for
// the directions 1 .. i_Num_py_Directions (g_PY.i_py_Direction counts them).
// curve returns false when the run must end; the walk then stops.
template <class Curve>
void For_Each_PY_Curve(Curve&& curve) {
    const int32_t first = PY_First_Index(), last = PY_Last_Index();
    if (g_PY.i_LayerBottomNode < g_PY.i_LayerTopNode || last < first) return;
    const int32_t directions = std::clamp(g_PY.i_Num_py_Directions, 1, 2);
    for (int32_t i = first; i <= last; ++i)
        for (g_PY.i_py_Direction = 1; g_PY.i_py_Direction <= directions; ++g_PY.i_py_Direction)
            if (!curve(i)) return;
}

// Factor that stretches printed curve j so that its last point y_last
// reaches the largest computed deflection (b_ExtendPYCurves); 1 otherwise.
double PY_Stretch_Factor(int32_t j, double y_last);

// ---- Report lines and plot records of printed curves -----------------------
//
// Every figure of a printed curve goes through the writers below (a value
// formatted by the caller through the Write_PY_Text_Line that takes the
// value too), which note the first figure that is not a finite number: a
// curve must not show "Infinity" or "NaN" in a run that ends normally, as
// no modulus of the solution may be one.  The report shows the figure, and
// the error after the layer names it; the plot records "Line 7" and "Line 8"
// are no longer written from there on, so that the plot file holds numbers
// only and ends, as after any error, at its last sound record.

// Curve j (printed-curve number) is printed from here on: the figures that
// follow belong to it.  Each criterion calls it before the first line of a
// curve.  No failure.
void Begin_PY_Printed_Curve(int32_t j);
// Notes `value`, printed as the figure `label` of the current curve, when it
// is not a finite number and no figure was noted before.  No failure.
void Check_PY_Figure(std::string_view label, double value);
// After the criterion of layer k printed its curves: false, after Runtime
// Error No. 89 naming the first figure noted (the layer, the depth of its
// curve, its label and value; block to the report and the run-message file,
// status 289), when a figure was not a finite number; true otherwise.
bool PY_Printed_Figures_Finite(int32_t k);

// Two empty lines, the title, one empty line.
void Write_PY_Title(std::string_view title);
// label, "= " at column 56, the value as Fw.d, a blank and the trimmed unit.
void Write_PY_Real_Line(std::string_view label, double value, int width, int decimals, std::string_view unit = "");
// label, "= " at column 56, the value as Iw.
void Write_PY_Int_Line(std::string_view label, int32_t value, int width);
// A depth below the pile head printed in feet (US) or metres (SI).
double PY_Report_Depth(double depth);
// A depth (in | m) as the error texts give it: feet or metres, three decimals
// (or `decimals`), with the unit.
std::string PY_Depth_Text(double depth, int decimals = 3);
// Header lines of the criteria with equivalent depth and sloping ground:
// layer number, depths, equivalent depth, the three angles and, with two
// directions, the direction of movement.
void Write_PY_Common_Header(int32_t k, double z, double x_g, double x);
// The three depth lines of a printed curve: the top of layer k, the curve
// below the pile head (z) and below the ground surface (x_g), in feet (US)
// or metres (SI), F12.3.
void Write_PY_Depth_Lines(int32_t k, double z, double x_g);
// label, "= " at column 56, then `rest` as given (a text, or a value already
// formatted and its unit; with `value`, the figure it shows, checked).
void Write_PY_Text_Line(std::string_view label, std::string_view rest);
void Write_PY_Text_Line(std::string_view label, double value, std::string_view rest);
// The ground slope, pile batter and effective slope angles in degrees and,
// with two directions, the direction of movement.
void Write_PY_Angle_Lines();
// "Line 7": the depth of curve j, 17 points, (direction), then from column
// 105 the text and the curve number.
void Write_PY_Line_7(int32_t j, std::string_view text, bool with_direction);
// "Line 7" of a criterion named `name` ("Reese sand", ...): "Line 7:  ",
// "(+) " or "(-) " with two directions, the name, " p-y curve depth (in), no.
// p-y points on curve no. " ("(m)" in SI runs) and the curve number.
void Write_PY_Named_Line_7(int32_t j, std::string_view name);
// Text of the "Line 8" records of a criterion: "): y(in), p(lb/in), for "
// (SI "): y(m),  p(kN/m),  for ") and what the curve is for.
std::string PY_Line_8_Text(std::string_view what);
// "Line 8": y and p, then "Line 8(" n and the text.
void Write_PY_Line_8(int32_t n, double y, double p, std::string_view text);

}  // namespace torvi
