// Common frame of the p-y criteria: multipliers, depths, side factors on
// sloping ground, nodal load terms and the lines of printed curves.
#include "soil/py_frame.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/plot_file.h"
#include "core/run_files.h"
#include "core/unit_labels.h"
#include "pile/pile_properties.h"
#include "pile/pile_solution.h"
#include "soil/layering.h"
#include "soil/soil_properties.h"

namespace torvi {

constinit PYFrameState g_PY;

void Reset_Soil_State() {
    // The store of kept terms is emptied but keeps its storage: a run makes
    // it again node by node, and giving the block back to the system at
    // every call would cost the next call its page faults.  Nothing of it
    // can be found again: every entry is made anew before it is read.
    std::vector<KeptDepthTerms> kept = std::move(g_PY.KeptTerms);
    kept.clear();
    g_PY = PYFrameState{};
    g_PY.KeptTerms = std::move(kept);
    Reset_Soil_Property_State();
    Reset_Layering_State();
    Reset_Pile_Properties_At_X();
}

namespace {

constexpr double kPi = std::numbers::pi;  // 3.141592653589793
// 1 / sqrt(2) as the criteria round it (to 11 decimals, not the double
// 0.7071067811865476); f_up is then 1 / (1 - tan theta) to about 11 digits.
constexpr double kRootHalfElevenDecimals = 0.70710678119;

// Multiplier of column `value` at depth z (rows with a step at one depth:
// the first row ends the segment above, the second holds at the depth).
double Multiplier_At(double z, const std::array<double, kMaxPYModPoints + 1>& value) {
    const PYModifierData& t = g_Input.PYModifiers;
    const int32_t n = std::min(t.i_NumPYModPoints, kMaxPYModPoints);
    const auto& d = t.PMultDepth;
    if (!g_Input.Options.b_pyModifiers || n < 2 || z < d[1] || z > d[n]) return 1.0;
    int32_t i = n;
    for (int32_t j = 2; j <= n; ++j)
        if (z <= d[j]) {
            i = j;
            break;
        }
    if (z == d[n]) return value[i];
    if (z == d[i]) return (i < n && d[i + 1] == d[i]) ? value[i + 1] : value[i];
    return value[i - 1] + (value[i] - value[i - 1]) * (z - d[i - 1]) / (d[i] - d[i - 1]);
}

}  // namespace

double fn_P_Multiplier_At_Depth(double z) {
    const double v = Multiplier_At(z, g_Input.PYModifiers.PMultiplier);
    if (!(v >= 0.0)) {
        Stop_With_Input_Error(44, "INP044/p", {Format_Fixed(v, 0, 3, g_Files.report.comma), PY_Depth_Text(z)});
        return 1.0;
    }
    return v;
}

double fn_Y_Multiplier_At_Depth(double z) {
    const double v = Multiplier_At(z, g_Input.PYModifiers.YMultiplier);
    if (!(v > 0.0)) {
        Stop_With_Input_Error(44, "INP044/y", {Format_Fixed(v, 0, 3, g_Files.report.comma), PY_Depth_Text(z)});
        return 1.0;
    }
    return v;
}

bool PY_Multipliers_And_Width(double z, double X, double* pm, double* ym, double* b) {
    *pm = fn_P_Multiplier_At_Depth(z);
    if (Run_Failed()) return false;
    *ym = fn_Y_Multiplier_At_Depth(z);
    if (Run_Failed()) return false;
    Get_Pile_Properties_At_X(X);
    *b = g_PileAtX.PileWidthAtX;
    return true;
}

void Begin_PY_Solve() { ++g_PY.i_SolveStarts; }

int32_t PY_First_Index() { return std::max(g_PY.i_LayerTopNode, 1); }

int32_t PY_Last_Index() {
    const int32_t limit = PY_Print_Mode() ? kMaxPYOutputDepths : kNodeSlots;
    return std::min(g_PY.i_LayerBottomNode, limit);
}

double fn_PY_Formula_Depth(int32_t k, double z, double above_head_limit) {
    const SoilProfileData& s = g_Input.SoilProfile;
    double x = z - s.GroundSurfaceDepth;
    if (k < 2 || k > kMaxLayers) return x;
    const double equivalent = g_Layering.XLayerTopEquiv[k];
    if (g_PY.i_RockLayersAbove == 0 && equivalent > kNoEquivalentDepth) x = equivalent + (z - s.XLayerTop[k]);
    // Only layers that exist are consulted.
    const int32_t n = s.i_Number_of_Layers;
    if ((n >= 1 && s.XLayerBottom[1] < above_head_limit) || (n >= 2 && s.XLayerBottom[2] < above_head_limit))
        x = z - s.XLayerTop[1];
    return x;
}

bool Compute_Side_Factors(double sign, SideFactors* out) {
    const double beta = g_Input.BatterSlope.EffectiveSlopeAngle;
    const double theta = std::fabs(beta);
    if (!(theta < kPi / 4.0)) {
        Stop_With_Input_Error(44, "INP044/slope", {Format_Fixed(beta * 180.0 / kPi, 0, 3, g_Files.report.comma)});
        return false;
    }
    if (!g_PY.b_SideFactorsKnown || theta != g_PY.SideFactorTheta) {
        g_PY.SideFactorDown = 1.0 / (1.0 + std::tan(theta));
        g_PY.SideFactorUp = kRootHalfElevenDecimals * std::cos(theta) / std::cos(theta + kPi / 4.0);
        g_PY.SideFactorTheta = theta;
        g_PY.b_SideFactorsKnown = true;
    }
    SideFactors f;
    f.f_down = g_PY.SideFactorDown;
    f.f_up = g_PY.SideFactorUp;
    f.positive = beta > 1e-20 ? f.f_down : f.f_up;
    f.negative = beta > 1e-20 ? f.f_up : f.f_down;
    f.applied = Applied_Side_Factor(f, sign);
    *out = f;
    return true;
}

void Set_Soil_Movement_Load(int32_t i) {
    const InputOptions& o = g_Input.Options;
    // The distributed load of the case's profile; an LRFD combination has
    // no profile of its own: its factored load was placed at the node.
    const double distributed = o.b_LRFD ? g_Nodes.DistLoadNode[i]
                                        : fn_Distributed_Load_At_Node(g_Nodes.XNode[i], g_Nodes.i_CaseForDistLoad);
    g_Nodes.NodalLoad[i] = g_Nodes.SoilMovementAtNode[i] * g_Nodes.EsNode[i] + distributed;
}

double PY_Stretch_Factor(int32_t j, double y_last) {
    if (g_Input.Options.b_ExtendPYCurves == 0 || j < 1 || j > kMaxPYOutputDepths) return 1.0;
    const double target = g_PY.PYOutputMaxDefl[j];
    if (y_last > 0.0 && y_last < target) return target / y_last;
    return 1.0;
}

// ---- Report lines and plot records -----------------------------------------

void Begin_PY_Printed_Curve(int32_t j) { g_PY.i_PrintedCurve = j; }

void Check_PY_Figure(std::string_view label, double value) {
    if (std::isfinite(value) || g_PY.i_NonFiniteCurve != 0 || !PY_Print_Mode()) return;
    // A curve printed before any was begun is named as the first.
    g_PY.i_NonFiniteCurve = std::clamp(g_PY.i_PrintedCurve, 1, kMaxPYOutputDepths);
    const std::string text = Trim_Right(label);
    const std::size_t n = std::min<std::size_t>(text.size(), kMaxFigureLabel);
    std::copy_n(text.data(), n, g_PY.c_NonFiniteLabel.data());
    g_PY.c_NonFiniteLabel[n] = '\0';
    g_PY.NonFiniteFigure = value;
}

bool PY_Printed_Figures_Finite(int32_t k) {
    if (g_PY.i_NonFiniteCurve == 0) return true;
    const bool comma = g_Files.report.comma;
    Stop_With_Runtime_Error(89, "RUN089",
                            {Format_Integer(k, 0), PY_Depth_Text(g_PY.PYOutputDepth[g_PY.i_NonFiniteCurve]),
                             std::string(g_PY.c_NonFiniteLabel.data()),
                             Format_Fixed(g_PY.NonFiniteFigure, 0, 3, comma)});
    return false;
}

void Write_PY_Title(std::string_view title) {
    Report_Blank(2);
    Report_Line(title);
    Report_Blank(1);
}

void Write_PY_Real_Line(std::string_view label, double value, int width, int decimals, std::string_view unit) {
    Check_PY_Figure(label, value);
    FormattedLine line = New_Line(g_Files.report);
    line.Put(label).Tab(56).Put("= ").Fixed(value, width, decimals);
    const std::string u = Trim_Right(unit);
    if (!u.empty()) line.Put(" ").Put(u);
    Report_Line(line.Str());
}

void Write_PY_Int_Line(std::string_view label, int32_t value, int width) {
    FormattedLine line = New_Line(g_Files.report);
    line.Put(label).Tab(56).Put("= ").Int(value, width);
    Report_Line(line.Str());
}

double PY_Report_Depth(double depth) { return g_Input.Options.IUNITS == 1 ? depth / 12.0 : depth; }

std::string PY_Depth_Text(double depth, int decimals) {
    return Format_Fixed(PY_Report_Depth(depth), 0, decimals, g_Files.report.comma) + " " +
           Trim_Right(g_Units.c_UnitFeet);
}

void Write_PY_Common_Header(int32_t k, double z, double x_g, double x) {
    const std::string& ft = g_Units.c_UnitFeet;
    Write_PY_Int_Line("Soil Layer Number", k, 12);
    Write_PY_Depth_Lines(k, z, x_g);
    Write_PY_Real_Line("Equiv. depth of p-y curve below ground surface", PY_Report_Depth(x), 12, 3, ft);
    Write_PY_Angle_Lines();
}

void Write_PY_Angle_Lines() {
    const BatterSlopeData& a = g_Input.BatterSlope;
    Write_PY_Real_Line("Ground slope angle", a.SlopeAngle * 180.0 / kPi, 12, 3, "degrees");
    Write_PY_Real_Line("Pile batter angle", a.BatterAngle * 180.0 / kPi, 12, 3, "degrees");
    Write_PY_Real_Line("Effective slope angle", a.EffectiveSlopeAngle * 180.0 / kPi, 12, 3, "degrees");
    if (g_PY.i_Num_py_Directions == 2) {
        FormattedLine line = New_Line(g_Files.report);
        line.Put("Direction of movement").Tab(56).Put(g_PY.i_py_Direction == 1 ? "=     Positive" : "=     Negative");
        Report_Line(line.Str());
    }
}

void Write_PY_Depth_Lines(int32_t k, double z, double x_g) {
    const std::string& ft = g_Units.c_UnitFeet;
    const double top = (k >= 1 && k <= kMaxLayerSlots) ? g_Input.SoilProfile.XLayerTop[k] : 0.0;
    Write_PY_Real_Line("Depth of top of Layer " + Format_Integer(k, 0) + " below pile head", PY_Report_Depth(top), 12, 3,
                       ft);
    Write_PY_Real_Line("Depth of p-y curve below pile head", PY_Report_Depth(z), 12, 3, ft);
    Write_PY_Real_Line("Depth of p-y curve below ground surface", PY_Report_Depth(x_g), 12, 3, ft);
}

void Write_PY_Text_Line(std::string_view label, std::string_view rest) {
    FormattedLine line = New_Line(g_Files.report);
    line.Put(label).Tab(56).Put("= ").Put(rest);
    Report_Line(line.Str());
}

void Write_PY_Text_Line(std::string_view label, double value, std::string_view rest) {
    Check_PY_Figure(label, value);
    Write_PY_Text_Line(label, rest);
}

void Write_PY_Line_7(int32_t j, std::string_view text, bool with_direction) {
    if (g_PY.i_NonFiniteCurve != 0) return;  // the run ends after this layer
    const double depth =
        (j >= 1 && j <= kMaxPYOutputDepths) ? g_Input.PYOutputDepths.SpecifiedPYDepth[j].Depth : 0.0;
    if (with_direction) {
        const int32_t d = g_PY.i_py_Direction;
        Write_Plot_Record({PlotField::Real(depth), PlotField::Int(17), PlotField::Int(d)},
                          std::string(text) + Format_Integer(2 * (j - 1) + d, 0));
    } else {
        Write_Plot_Record({PlotField::Real(depth), PlotField::Int(17)}, std::string(text) + Format_Integer(j, 0));
    }
}

void Write_PY_Named_Line_7(int32_t j, std::string_view name) {
    const bool two = g_PY.i_Num_py_Directions == 2;
    std::string text = "Line 7:  ";
    if (two) text += g_PY.i_py_Direction == 1 ? "(+) " : "(-) ";
    text += std::string(name) + (g_Input.Options.IUNITS == 2 ? " p-y curve depth (m), no. p-y points on curve no. "
                                                              : " p-y curve depth (in), no. p-y points on curve no. ");
    Write_PY_Line_7(j, text, two);
}

std::string PY_Line_8_Text(std::string_view what) {
    return (g_Input.Options.IUNITS == 2 ? "): y(m),  p(kN/m),  for " : "): y(in), p(lb/in), for ") + std::string(what);
}

void Write_PY_Line_8(int32_t n, double y, double p, std::string_view text) {
    // The points of the report's table are these (a criterion writes the
    // row and the record of a point together).
    if (!std::isfinite(y) || !std::isfinite(p)) {
        const std::string point = " of point " + Format_Integer(n, 0) + " of the p-y table";
        Check_PY_Figure("Deflection y" + point, y);
        Check_PY_Figure("Soil resistance p" + point, p);
    }
    // From the first figure that is not a number on, the plot file takes no
    // more points: it ends, as after any error, at its last sound record.
    if (g_PY.i_NonFiniteCurve != 0) return;
    Write_Plot_Record({PlotField::Real(y), PlotField::Real(p)}, "Line 8(" + Format_Integer(n, 0) + std::string(text));
}

}  // namespace torvi
