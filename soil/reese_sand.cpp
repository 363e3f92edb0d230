// Reese sand p-y criterion (Reese, Cox and Koop, 1974).
//
//   ps  = min(Pst, Psd): wedge resistance at the equivalent depth H (with its
//         own factors on sloping ground), flow resistance at the depth x
//         below the ground surface                          (lb/in | kN/m)
//   pu  = A ps at yu = 3b/80,  pm = B ps at ym = b/60, A and B from the
//         static or cyclic tables at H/b
//   p   = k x y up to yk, C y^(1/n) up to ym, the straight line from (ym, pm)
//         to (yu, pu), pu beyond; never above the initial line k x y
// with k the modulus of subgrade reaction (pci | kN/m3), from the layer's
// input or, when none is given, from the friction angle and unit weight.
#include "soil/reese_sand.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/py_table.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "core/unit_labels.h"
#include "core/warnings.h"
#include "pile/nodes.h"
#include "pile/pile_solution.h"
#include "soil/criteria_common.h"
#include "soil/py_frame.h"
#include "soil/sand_resistance.h"

namespace torvi {

namespace {

constexpr double kPi = 3.141592653589793;

// The curve built from them.
struct ReeseSandCurve {
    SandAngles a;
    double Pst = 0.0, Psd = 0.0, ps = 0.0;
    double A = 0.0, B = 0.0;
    double pu = 0.0, pm = 0.0, ym = 0.0, yu = 0.0, m = 0.0;
    double n = 0.0, C = 0.0, yk = 0.0, pk = 0.0;
    double kx = 0.0;     // slope of the initial line
    int32_t shape = 0;   // 1 normal, 2 tri-linear, 3 bi-linear, 0 none of these
};

ReeseSandCurve Reese_Sand_Curve(const SandCurveSoil& s) {
    ReeseSandCurve v;
    v.a = Sand_Angles(s.phi);
    const double t = std::fabs(s.theta);
    const double Ka_wedge = t > 1e-10 ? Sloped_Active_Coefficient(v.a, t) : v.a.Ka;
    v.Pst = Sand_Wedge_Resistance(v.a, s.gamma, s.H, s.H, s.b, Ka_wedge);
    double D1 = 1.0;
    if (t > 1e-15) {
        const double u = std::tan(t) * v.a.tan_beta;
        D1 = ((s.sign > 1e-14) == (s.theta > 1e-14)) ? 1.0 + u : 1.0 - u;
        if (D1 > 1e-20)
            v.Pst = Sand_Wedge_Resistance(v.a, s.gamma, s.H, s.H, s.b, Ka_wedge, Sand_Sloped_Wedge_Factors(D1, u));
    }
    v.Psd = Sand_Flow_Resistance(v.a, s.gamma, s.x, s.b);
    if (D1 <= 1e-10 && t > 1e-10) v.Pst = v.Psd;
    v.ps = std::min(v.Psd, v.Pst);

    const RatioTable& A = s.cyclic ? kSandACyclic : kSandAStatic;
    const RatioTable& B = s.cyclic ? kSandBCyclic : kSandBStatic;
    v.A = fn_Interpolate_Ratio_Table(s.H, s.b, A, kSandRatios);
    v.B = fn_Interpolate_Ratio_Table(s.H, s.b, B, kSandRatios);
    v.pu = v.A * v.ps;
    v.pm = v.B * v.ps;
    v.ym = s.b / 60.0;
    v.yu = 3.0 * s.b / 80.0;
    v.m = (v.pu - v.pm) / (v.yu - v.ym);
    v.kx = s.k * s.x;
    if (s.x > 0.0) {
        v.n = v.pm / (v.m * v.ym);
        v.C = v.pm / std::pow(v.ym, 1.0 / v.n);
        v.yk = std::pow(v.C / v.kx, v.n / (v.n - 1.0));
        v.pk = v.C * std::pow(v.yk, 1.0 / v.n);
    } else if (s.x < 0.0) {
        v.yk = 2.0 * s.b;
    }
    if (v.yk < v.ym && v.ym < v.yu) v.shape = 1;
    else if (v.ym < v.yk && v.yk < v.yu) v.shape = 2;
    else if (v.ym < v.yu && v.yu < v.yk) v.shape = 3;
    return v;
}

// The four segments, before the cap by the initial line.
double Reese_Sand_Segments(const ReeseSandCurve& v, double y) {
    if (y <= v.yk && y < v.ym) return v.kx * y;
    if (v.yk < y && y <= v.ym) return v.n == 0.0 ? 0.0 : v.C * std::pow(y, 1.0 / v.n);
    if (v.ym < y && y <= v.yu) return v.pm + v.m * (y - v.ym);
    return v.pu;
}

// Soil resistance at deflection y >= 0.
double Reese_Sand_p(const ReeseSandCurve& v, double y) { return std::min(Reese_Sand_Segments(v, y), v.kx * y); }

// The 17 printed points and the last deflection that a stretched curve
// scales from.
struct PrintedPoints {
    std::array<double, 18> y{}, p{};
};

PrintedPoints Reese_Sand_Points(const ReeseSandCurve& v, double b, int32_t j) {
    PrintedPoints pts;
    auto& y = pts.y;
    const double yI = v.pu / v.kx;
    double ymax = 1.4 * v.yu;
    if (v.shape == 3) {
        for (int32_t i = 2; i <= 15; ++i) y[i] = (i - 1) * yI / 14.0;
        for (int32_t i = 16; i <= 17; ++i) y[i] = yI + 0.2 * (i - 15) * yI;
        ymax = 1.4 * yI;
    } else if (v.shape == 2) {
        const double m2 = (v.pu - v.pk) / (v.yu - v.yk);
        const double y_int = (v.pu - v.yu * m2) / (v.kx - m2);
        y[2] = y_int;
        for (int32_t i = 3; i <= 14; ++i) y[i] = y_int + (i - 2) * (v.yu - y_int) / 13.0;
        y[15] = v.yu;
    } else {
        y[2] = v.yk;
        for (int32_t i = 3; i <= 12; ++i) y[i] = v.yk + (i - 2) * (v.ym - v.yk) / 11.0;
        y[13] = v.ym;
        y[14] = 13.0 * b / 480.0;
        y[15] = v.yu;
    }
    if (v.shape != 3)
        for (int32_t i = 16; i <= 17; ++i) y[i] = v.yu + 0.2 * (i - 15) * v.yu;
    const double stretch = PY_Stretch_Factor(j, ymax);
    for (int32_t i = 1; i <= 17; ++i) {
        y[i] *= stretch;
        const double f = Reese_Sand_Segments(v, y[i]);
        if (f > v.kx * y[i]) {
            // Where the initial line governs, the last two points mark where
            // it reaches pu and the plateau beyond.
            if (i == 16) {
                y[i] = yI;
                pts.p[i] = v.pu;
            } else if (i == 17) {
                y[i] = 1.025 * v.yu + yI;
                pts.p[i] = v.pu;
            } else {
                pts.p[i] = v.kx * y[i];
            }
        } else {
            pts.p[i] = f;
        }
    }
    return pts;
}

void Print_Reese_Sand(int32_t k, int32_t j, const SandCurveSoil& s, const ReeseSandCurve& v, double z, double pmult,
                      double ymult, bool default_k) {
    Begin_PY_Printed_Curve(j);
    const InputOptions& o = g_Input.Options;
    const UnitLabels& u = g_Units;
    const bool si = o.IUNITS == 2;
    const std::string fpl = u.c_UnitForcePerLength, len = u.c_UnitLength;
    Write_PY_Title(s.cyclic ? "p-y Curve in Sand for Cyclic Loading Conditions Computed Using Reese Criteria"
                            : "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria");
    Write_PY_Common_Header(k, z, s.x, s.H);
    if (si) Write_PY_Real_Line("Pile Diameter", 1000.0 * s.b, 12, 3, u.c_UnitInch);
    else Write_PY_Real_Line("Pile Diameter", s.b, 12, 3, len);
    Write_PY_Real_Line("Angle of Friction", s.phi * 180.0 / kPi, 12, 3, "degrees");
    Write_PY_Real_Line("Average Effective Unit Weight", si ? s.gamma : 1728.0 * s.gamma, 12, 3, u.c_UnitWeight);
    Write_PY_Real_Line("k_py", s.k, 12, 3, u.c_UnitSubgradeModulus);
    Write_PY_Real_Line("K active", v.a.Ka, 12, 3);
    Write_PY_Real_Line("K passive", v.a.Kp, 12, 3);
    Write_PY_Real_Line("K0", v.a.K0, 12, 3);
    Write_PY_Real_Line("Pst", v.Pst, 12, 3, fpl);
    Write_PY_Real_Line("Psd", v.Psd, 12, 3, fpl);
    Write_PY_Real_Line(v.Psd <= v.Pst ? "Ps = Psd (deep controls)" : "Ps = Pst (shallow controls)", v.ps, 12, 3, fpl);
    Write_PY_Real_Line(s.cyclic ? "A (cyclic)" : "A (static)", v.A, 12, 4);
    Write_PY_Real_Line(s.cyclic ? "B (cyclic)" : "B (static)", v.B, 12, 4);
    Write_PY_Real_Line("C = Pm/(Ym^(1/n))", v.C, 12, 4);
    Write_PY_Real_Line("n = Pm/(m Ym)", v.n, 12, 4);
    Write_PY_Real_Line("m = (Pu-Pm)/(Yu-Ym)", v.m, 12, 4);
    Write_PY_Real_Line("Yk = [c/(kx)]^(n/(n-1))", v.yk, 12, 4, len);
    Write_PY_Real_Line("Pk", v.pk, 12, 3, fpl);
    Write_PY_Real_Line("Ym = b/60", v.ym, 12, 4, len);
    Write_PY_Real_Line("Pm = B ps", v.pm, 12, 3, fpl);
    Write_PY_Real_Line("Yu = 3b/80", v.yu, 12, 4, len);
    Write_PY_Real_Line("Pu = A Ps", v.pu, 12, 3, fpl);
    Write_PY_Real_Line("Maximum Es value", v.kx, 12, 3,
                       Trim_Right(fpl) + Trim_Right(u.c_UnitSlash) + Trim_Right(len));
    Write_PY_Real_Line("p-multiplier", pmult, 12, 5);
    Write_PY_Real_Line("y-multiplier", ymult, 12, 5);
    Report_Blank(1);
    if (g_PY.i_RockLayersAbove > 0) {
        Report_Line("This layer is below one or more layers of rock. In this case, the layering ");
        Report_Line("correction is not used and the true depth below the ground surface is used ");
        Report_Line("when computing the p-y curve. ");
    } else {
        Report_Line("This p-y curve is computed using the equivalent depth.");
    }
    Report_Blank(1);
    if (v.shape == 1) Report_Line("This curve has the normal shape where Yk < Ym < Yu.");
    else if (v.shape == 2) Report_Line("This curve has a tri-linear shape because Ym < Yk < Yu.");
    else if (v.shape == 3) Report_Line("This curve has a bi-linear shape because Ym < Yu < Yk.");

    Write_PY_Table_Heading(o.IUNITS);
    Write_PY_Named_Line_7(j, "Reese sand");
    const PrintedPoints pts = Reese_Sand_Points(v, s.b, j);
    const std::string line8 = PY_Line_8_Text("sand");
    for (int32_t n = 1; n <= 17; ++n) {
        Write_PY_Table_Row(ymult * pts.y[n], pmult * pts.p[n]);
        Write_PY_Line_8(n, ymult * pts.y[n], pmult * pts.p[n], line8);
    }
    Report_Blank(1);
    if (default_k) {
        Report_Line("The above p-y curve was computed using internal default values of k.");
        Report_Blank(1);
    }
}

// Friction angle below the ground slope: the lines that say so.
void Slope_Above_Friction_Lines(const char* key, int32_t k, double phi_deg,
                                std::initializer_list<OutputChannel*> channels) {
    const double slope = g_Input.BatterSlope.SlopeAngle * 180.0 / kPi;
    if (!(phi_deg < slope)) return;
    const bool comma = g_Files.report.comma;
    Write_Catalogue_Block(key, {Format_Integer(k, 0), Format_Fixed(slope, 0, 2, comma), Format_Fixed(phi_deg, 0, 2, comma)},
                          channels);
}

// A modulus that is not a finite number: Runtime Error 31 (from the curve) or
// 32 (the initial slope at a deflection near zero), report only.
void Modulus_Error(int32_t number, int32_t k, int32_t node, double depth, double phi_deg) {
    const std::string unit = Trim_Right(g_Input.Options.IUNITS == 1 ? g_Units.c_UnitFeet : g_Units.c_UnitLength);
    Write_Catalogue_Block(number == 31 ? "RUN031" : "RUN032",
                          {Format_Integer(node, 0), Format_Fixed(PY_Report_Depth(depth), 0, 3, g_Files.report.comma),
                           unit},
                          {&g_Files.report});
    Slope_Above_Friction_Lines("SAND/slope-above-friction", k, phi_deg, {&g_Files.report});
    g_Run.i_ErrorStatus = 200 + number;
}

// One curve of index i in the current direction; false when the run must end.
bool Reese_Sand_Node(int32_t k, int32_t i) {
    const InputOptions& o = g_Input.Options;
    SoilProfileData& layers = g_Input.SoilProfile;
    SandCurveSoil s;
    if (!Read_Sand_Curve_Soil(k, i, &s)) return false;
    const double z = s.z, phi_deg = s.phi_deg, pmult = s.pmult, ymult = s.ymult;

    const bool default_k = !(layers.kTop[k] > 0.0);
    if (!default_k) {
        s.k = fn_Layer_k_At_Depth(k, z);
    } else {
        layers.kTop[k] = layers.kBottom[k] = 0.0;
        s.k = fn_Default_k_Sand(s.phi, s.gamma, o.IUNITS);
        if (Run_Failed()) return false;
    }

    if (s.phi < 1e-10) {
        Write_Catalogue_Block("INP008", {}, {&g_Files.messages});
        Stop_Run_With_Error(Input_Error_Name(8), 108);
        return false;
    }
    if (phi_deg < 20.0 || phi_deg > 48.0) {
        Write_Catalogue_Block("W302/block", {}, {&g_Files.messages});
        Record_Warning(-302);
    }
    if (default_k && (phi_deg < 29.0 || phi_deg > 41.0)) Record_Warning(-3020);

    const double t = std::fabs(s.theta);
    const double cp = std::cos(s.phi), ct = std::cos(t);
    if (ct * ct - cp * cp < 1e-10) {
        Write_Catalogue_Block("INP009", {Format_Integer(k, 0)}, {&g_Files.messages, &g_Files.report});
        Slope_Above_Friction_Lines("INP009/slope", k, phi_deg, {&g_Files.report, &g_Files.messages});
        Stop_Run_With_Error(Input_Error_Name(9), 109);
        return false;
    }

    s.sign = fn_Reese_Sand_Direction_Sign(i);
    const ReeseSandCurve v = Reese_Sand_Curve(s);

    if (PY_Print_Mode()) {
        Print_Reese_Sand(k, i, s, v, z, pmult, ymult, default_k);
        return true;
    }
    const double y = std::fabs(g_Nodes.YNode[i] - g_Nodes.SoilMovementAtNode[i]) / ymult;
    const bool from_curve = y >= 1e-14;
    g_Nodes.EsNode[i] = from_curve ? pmult * Reese_Sand_p(v, y) / (y * ymult) : v.kx;
    if (!std::isfinite(g_Nodes.EsNode[i])) {
        Modulus_Error(from_curve ? 31 : 32, k, i, z, phi_deg);
        return false;
    }
    Set_PY_Nodal_Load(i);
    return true;
}

}  // namespace

double fn_Reese_Sand_Direction_Sign(int32_t i) {
    if (!PY_Print_Mode() || g_PY.i_Num_py_Directions == 2) return PY_Direction_Sign(i);
    if (i < 1 || i > kMaxPYOutputDepths) return 0.0;
    // The printed curves hold their own depths in the first slots of ZNode,
    // so the node depths are taken from the regular layout.
    const NodeState& nd = g_Nodes;
    const int32_t n = std::clamp(nd.i_NumNodes, 0, kMaxNodes);
    if (n < 1) return 0.0;
    const double z = g_PY.PYOutputDepth[i];
    int32_t below = 1;
    while (below < n && fn_Regular_Node_Depth(below) < z) ++below;
    if (below == 1) return nd.YNode[1];
    const double z0 = fn_Regular_Node_Depth(below - 1), z1 = fn_Regular_Node_Depth(below);
    if (!(z1 > z0) || z >= z1) return nd.YNode[below];
    return nd.YNode[below - 1] + (z - z0) / (z1 - z0) * (nd.YNode[below] - nd.YNode[below - 1]);
}

// Reese sand, layer k.  Records warnings 302 (friction angle outside 20..48
// degrees) and 3020 (outside 29..41 degrees with the default k).  Status:
// Input Data Errors 8 (no friction angle), 9 (slope steeper than the friction
// angle), 57 (negative k at the bottom of the layer), 44 and those of the
// lookups; Runtime Errors 13 (default k in generic units), 31 and 32
// (modulus not a finite number).
void Compute_PY_Reese_Sand(int32_t k) {
    if (k < 1 || k > kMaxLayers) return;
    if (!Check_Layer_k_Bottom(k)) return;
    For_Each_PY_Curve([k](int32_t i) { return Reese_Sand_Node(k, i); });
}

}  // namespace torvi
