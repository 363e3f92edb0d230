// Hybrid liquefied-sand p-y criterion after Franke and Rollins (2013).
//
// Computed in SI units (m, kN/m, kN/m3, kPa); US values are converted on the
// way in and out.
//   dilative:  D(y) = Pd A (1000 B y)^C up to yu_d, then pu_d = Pd min(15, p150)
//              (A, B, C of the liquefied-sand curve; Pd = 1.01286 b / 0.3 for
//              b < 0.3 m, else 3.81 ln b + 5.6)
//   residual:  R(y) = 0.5 pu_r (y / y50)^(1/3) up to yu_r = 8 y50, then pu_r,
//              pu_r = min(Sr b (3 + gamma z / Sr + 0.5 z / b), 9 Sr b),
//              y50 = 2.5 b e50
//   p(y) = min(D(y), R(y))
// Sr is the input residual strength or, when none is given, a correlation
// with the SPT blow count (N1)60-cs; e50 defaults to 0.1537 exp(-0.229 N)
// within 0.0005..0.05.  How the two curves cross (the case) decides the
// printed points and notes only, never the curve.
#include "soil/hybrid_liquefied_sand.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/py_table.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "core/unit_labels.h"
#include "input/input_model.h"
#include "pile/pile_properties.h"
#include "pile/pile_solution.h"
#include "soil/liquefied_sand.h"
#include "soil/py_frame.h"
#include "soil/soil_properties.h"

namespace torvi {

namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr double kKNPerCubicMetrePerPci = 271.4471312;    // 1 lb/in3 in kN/m3
constexpr double kLbPerInPerKNPerM = 5.710146660845636;   // 1 kN/m in lb/in
constexpr double kLbPerInPrinted = 5.71014666084564;      // the same factor as the report lines use it
constexpr double kPcfPerKNPerCubicMetre = 6.36588050287927;
constexpr double kPsfPerKPa = 20.8854351212083;
constexpr double kSquareInchesPerSquareFoot = 144.0;

struct HybridCurve {
    // Values at the curve, SI.
    double b = 0.0, x = 0.0, z = 0.0, gamma = 0.0;  // m, m, m, kN/m3
    double N = 0.0;                                 // (N1)60-cs
    double Sr_psi = 0.0, Sr_kPa = 0.0;
    bool Sr_computed = false, e50_input = false;
    double e50 = 0.0, Pd = 0.0, zn = 0.0;
    RollinsCurve r{};
    double pu_r = 0.0, y50 = 0.0, yu_r = 0.0;       // residual curve
    double pu_d = 0.0, yu_d = 0.0;                  // dilative curve
    double y_int = 0.0, p_int = 0.0;                // crossing of the rising parts
    int32_t which = 0;                              // case 1..5
    double y3 = 0.0, y4 = 0.0;
    double pm = 1.0, ym = 1.0;
    bool us = true;
};

double Dilative(const HybridCurve& v, double y) {
    return y <= v.yu_d ? v.Pd * v.r.A * std::pow(1000.0 * v.r.B * y, v.r.C) : v.pu_d;
}

double Residual(const HybridCurve& v, double y) {
    if (v.pu_r <= 0.0) return 0.0;
    return y <= v.yu_r ? 0.5 * v.pu_r * std::cbrt(y / v.y50) : v.pu_r;
}

// p (kN/m) at y (m).
double Hybrid_p(const HybridCurve& v, double y) { return std::min(Dilative(v, y), Residual(v, y)); }

// Residual strength (psf) from the blow count.
double Residual_Strength_From_SPT(double N) {
    if (N > 16.0) return 742.485337;
    if (N < 5.0) return 0.0;
    return 0.083467 * N * N * N + 2.000777 * N * N - 12.642774 * N + 90.689977;
}

// Value of a column linear in z through layer k's top and bottom points.
double Layer_Value(int32_t k, double z, const std::array<double, kMaxPropertyPoints + 1>& column) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const double top = s.XLayerTop[k], thickness = s.XLayerBottom[k] - top;
    const double vt = column[2 * k - 1], vb = column[2 * k];
    if (thickness == 0.0) return vt;
    return vt + (z - top) * (vb - vt) / thickness;
}

// The case of the crossing: 1 the dilative curve lies under the residual
// curve; 2 dilative, then residual; 3 the dilative curve meets the residual
// plateau; 4 dilative, residual parabola, dilative plateau; 5 the dilative
// curve governs.
int32_t Crossing_Case(const HybridCurve& v) {
    const bool f1 = v.yu_r > v.yu_d, f2 = v.pu_d > v.pu_r, f3 = v.y_int > v.yu_d;
    if (f1 && !f2 && f3) return 1;
    if (f1 && f2 && !f3) return 2;
    if (!f1 && f2 && f3) return 3;
    if (f1 && !f2 && !f3) return 4;
    if (!f1 && !f2 && f3) return 5;
    // The remaining combinations, each given the case of its geometry:
    if (f1 && f2 && f3) return 3;   // the residual plateau is the lower limit
    if (!f1 && f2 && !f3)           // residual plateau lower; the rising parts
        return v.y_int < v.yu_r ? 2 : 3;  // cross before it is reached, or not
    return 4;                        // (no, no, no): dilative, residual, dilative plateau
}

// The 17 printed deflections (m) of the curve's case.
void Printed_Deflections(const HybridCurve& v, double y[17]) {
    switch (v.which) {
        case 2: {
            const double top = std::max(v.yu_d, v.yu_r);
            if (!(v.y_int > 0.0 && v.y_int < v.yu_r)) {
                // No first section: even steps to the end of both curves.
                for (int i = 1; i <= 16; ++i) y[i - 1] = (i - 1) * top / 15.0;
                y[16] = 1.5 * top;
                return;
            }
            // First-section count, kept to 2..14 so that every section has
            // at least one step and the points fill exactly 17 slots.
            const double ratio = v.pu_r > 0.0 ? 17.0 * v.p_int / v.pu_r : 0.0;
            const double n_real = std::isfinite(ratio) ? std::trunc(ratio) - 1.0 : 2.0;
            const int n = static_cast<int>(std::clamp(n_real, 2.0, 14.0));
            y[0] = 0.0;
            for (int i = 2; i <= n; ++i) y[i - 1] = (i - 1) * v.y_int / (n - 1);
            for (int i = n + 1; i <= 15; ++i) y[i - 1] = v.y_int + (i - n) * (v.yu_r - v.y_int) / (16 - n);
            y[15] = top;
            y[16] = 1.5 * top;
            return;
        }
        case 3:
            for (int i = 1; i <= 16; ++i) y[i - 1] = (i - 1) * v.y3 / 15.0;
            y[16] = 1.5 * v.y3;
            return;
        case 4:
            if (!(v.y_int > 0.0 && v.y_int < v.y4)) {
                // No first section before the second crossing (the first
                // one lost to rounding where C is close to 1/3): even steps
                // to the second crossing.
                for (int i = 1; i <= 16; ++i) y[i - 1] = (i - 1) * v.y4 / 15.0;
                y[16] = 1.5 * v.y4;
                return;
            }
            y[0] = 0.0;
            for (int i = 2; i <= 8; ++i) y[i - 1] = (i - 1) * v.y_int / 8.0;
            y[8] = v.y_int;
            for (int i = 10; i <= 15; ++i) y[i - 1] = v.y_int + (i - 9) * (v.y4 - v.y_int) / 7.0;
            y[15] = v.y4;
            y[16] = 1.5 * v.y4;
            return;
        default:  // 1 and 5
            for (int i = 1; i <= 16; ++i) y[i - 1] = (i - 1) * v.yu_d / 15.0;
            y[16] = 1.5 * v.yu_d;
            return;
    }
}

// Internal units of a deflection (m) and a resistance (kN/m).
double To_Internal_y(const HybridCurve& v, double y) { return v.us ? y / kMetresPerInch : y; }
double To_Internal_p(const HybridCurve& v, double p) { return v.us ? p * kLbPerInPerKNPerM : p; }

void Write_Point_Lines(const HybridCurve& v, const char* y_label, double y, const char* p_label, double p) {
    const UnitLabels& u = g_Units;
    if (v.us) Write_PY_Real_Line(y_label, y / kMetresPerInch, 12, 5, "in");
    else Write_PY_Real_Line(y_label, y, 12, 5, u.c_UnitLength);
    Write_PY_Real_Line(p_label, v.us ? p * kLbPerInPrinted : p, 12, 3, u.c_UnitForcePerLength);
}

void Print_Curve(int32_t k, int32_t j, const HybridCurve& v, double z_internal, double x_internal) {
    Begin_PY_Printed_Curve(j);
    const bool us = v.us;
    const bool comma = g_Files.report.comma;
    Report_Blank(2);
    Report_Line("p-y Curve Computed Using the Hybrid Model for Liquefied Sand");
    Report_Line(std::string(60, '-'));
    Report_Blank(1);
    Write_PY_Depth_Lines(k, z_internal, x_internal);
    if (k > 1) Write_PY_Real_Line("Normalized depth below ground surface in meters", v.zn, 12, 3, "m");
    if (us) Write_PY_Real_Line("Pile Diameter", v.b / kMetresPerInch, 12, 3, "in");
    else Write_PY_Real_Line("Pile Diameter", 1000.0 * v.b, 12, 3, "mm");
    Write_PY_Real_Line("Pile Diameter in meters ", v.b, 12, 3, "m");
    if (us) {
        Write_PY_Real_Line("Average Effective Unit Weight", v.gamma * kPcfPerKNPerCubicMetre / 1728.0, 12, 5, "pci");
        Write_PY_Real_Line("Average Effective Unit Weight", v.gamma * kPcfPerKNPerCubicMetre, 12, 3, "pcf");
    } else {
        Write_PY_Real_Line("Average Effective Unit Weight", v.gamma, 12, 5, "kN/m3");
    }
    if (v.Sr_computed) {
        Write_PY_Real_Line("Input value for SPT blowcount (N1)60-cs", v.N, 12, 1, us ? "bl/ft" : "bl/0.3 m");
        if (us) Write_PY_Real_Line("Computed value for residual shear strength", 144.0 * v.Sr_psi, 12, 4, "psf");
        else Write_PY_Real_Line("Computed value for residual shear strength", v.Sr_kPa, 12, 4, "kPa");
    }
    Write_PY_Real_Line(v.e50_input ? "Input value for Epsilon_50" : "Value of Epsilon_50 computed from STP blowcount",
                       v.e50, 12, 4);
    if (v.r.A <= 0.0001) Write_PY_Text_Line("A Coefficient ", v.r.A, Format_Scientific(v.r.A, 12, 5, comma));
    else Write_PY_Real_Line("A Coefficient ", v.r.A, 12, 6);
    Write_PY_Real_Line("B Coefficient ", v.r.B, 12, 6);
    Write_PY_Real_Line("C Coefficient ", v.r.C, 12, 6);
    Write_PY_Real_Line("Diameter Factor Pd", v.Pd, 12, 6);
    const UnitLabels& u = g_Units;
    if (us) Write_PY_Real_Line("Y50 on Residual Curve", v.y50 / kMetresPerInch, 12, 5, "in");
    else Write_PY_Real_Line("Y50 on Residual Curve", v.y50, 12, 5, u.c_UnitLength);
    Write_Point_Lines(v, "Yu on Residual Curve", v.yu_r, "Pu on Residual Curve", v.pu_r);
    Write_Point_Lines(v, "Yu on Dilative Curve ", v.yu_d, "Pu on Dilative Curve", v.pu_d);
    const char* count = v.which == 4 ? "=            2" : (v.which == 2 || v.which == 3) ? "=            1"
                                                                                          : "=            0";
    FormattedLine line = New_Line(g_Files.report);
    line.Put("Number of intersection points between curves").Tab(56).Put(count);
    Report_Line(line.Str());
    if (v.which == 2) Write_Point_Lines(v, "Intersection point y_i ", v.y_int, "Intersection point p_i ", v.p_int);
    if (v.which == 3) Write_Point_Lines(v, "Intersection point y_i ", v.y3, "Intersection point p_i ", v.pu_r);
    if (v.which == 4) {
        Write_Point_Lines(v, "First intersection point y_1i ", v.y_int, "First intersection point p_1i ", v.p_int);
        Write_Point_Lines(v, "Second intersection point y_2i ", v.y4, "Second intersection point p_2i ", v.pu_d);
    }
    Write_PY_Real_Line("Upper limit for Pu", us ? v.pu_d * kLbPerInPrinted : v.pu_d, 12, 3, u.c_UnitForcePerLength);
    Write_PY_Real_Line("p-multiplier", v.pm, 12, 5);
    Write_PY_Real_Line("y-multiplier", v.ym, 12, 5);
    Report_Blank(1);
    if (k > 1) {
        Report_Line("The depth of the p-y curve was normalized to the initial vertical stress divided ");
        if (us) {
            Report_Line("by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)");
            Report_Blank(1);
        } else {
            Report_Line("by 10 kN/cu. m., as recommended by Rollins, et al. (2005)");
        }
    }
    if (v.zn > 6.0) {
        Report_Line("WARNING: The normalized depth of the p-y curve is deeper than the maximum depth ");
        if (us) {
            Report_Line("of 19.69 feet (6.0 meters) recommended by Rollins, et al. (2005)");
            Report_Blank(1);
        } else {
            Report_Line("of 6.0 meters recommended by Rollins, et al. (2005)");
        }
    }

    Write_PY_Table_Heading(g_Input.Options.IUNITS);
    Write_PY_Line_7(j, "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ",
                    false);
    double y[17];
    Printed_Deflections(v, y);
    const double stretch = PY_Stretch_Factor(j, To_Internal_y(v, y[16]));
    for (int32_t n = 1; n <= 17; ++n) {
        const double ym = y[n - 1] * stretch;
        const double yi = To_Internal_y(v, ym), p = To_Internal_p(v, Hybrid_p(v, ym));
        Write_PY_Table_Row(v.ym * yi, v.pm * p);
        Write_PY_Line_8(n, v.ym * yi, v.pm * p,
                        us ? "): y(in), p(lb/in), hybrid model for liquefied sand"
                           : "): y(m), p(kN/m), hybrid model for liquefied sand");
    }
    End_Report_Line();
}

void Write_Closing_Note(int32_t which, bool us) {
    switch (which) {
        case 1:
            Report_Line("NOTE: The dilative curve defines the whole p-y curve for liquefied sand ");
            Report_Line("because it underlies the residual stress curve.");
            break;
        case 2:
            Report_Line("NOTE: The lower section of the p-y curve is defined by dilative curve for ");
            Report_Line("liquefied sand and the upper section is defined by residual stress curve.");
            Report_Line("The intersection point of the two curves is detailed above.");
            break;
        case 3:
            Report_Line("NOTE: The dilative curve for liquefied sand intercepts the residual stress ");
            Report_Line(us ? "curve at a pile displacement less than 5.906 inches (150 mm)."
                           : "curve at a pile displacement less than 0.150 meters (150 mm).");
            Report_Line("The intersection point of the two curves is detailed above.");
            break;
        case 4:
            Report_Line("NOTE: The dilative and residual stress curves used to compute this p-y curve ");
            Report_Line("cross twice and the hybrid p-y curve is defined by the lower portions of the ");
            Report_Line("two curves. The first section of the p-y curve is defined by the dilative ");
            Report_Line("curve for liquefied sand, the middle section of the p-y curve is defined by ");
            Report_Line("the parabolic section of the residual strength curve, and the upper section ");
            Report_Line("of the p-y curve is defined by the peak strength of the dilative curve for ");
            Report_Line("liquefied sand. The intersection points of the two curves are detailed above.");
            break;
        default: break;
    }
}

// Values of curve j of layer k; false when the run must end.
bool Hybrid_Curve(int32_t k, int32_t j, bool Sr_from_SPT, HybridCurve& v) {
    const SoilProfileData& s = g_Input.SoilProfile;
    v.us = g_Input.Options.IUNITS == 1;
    const double z = PY_Curve_Depth(j);
    const double x = z - s.GroundSurfaceDepth;
    double b = 0.0;
    if (!PY_Multipliers_And_Width(z, g_Nodes.XNode[j], &v.pm, &v.ym, &b)) return false;
    const double gamma = fn_Avg_Eff_Unit_Weight(z);
    if (Run_Failed()) return false;
    const double e50_in = fn_E50_At_Depth(z);
    if (Run_Failed()) return false;
    v.N = Layer_Value(k, z, s.StrengthSPT);
    const double Sr_in = Layer_Value(k, z, s.StrengthSr);

    const double f = v.us ? kMetresPerInch : 1.0;
    v.b = b * f;
    v.x = x * f;
    v.z = z * f;
    v.gamma = v.us ? gamma * kKNPerCubicMetrePerPci : gamma;
    v.Pd = v.b < 0.3 ? (v.b / 0.3) * 1.0128636155181834 : 3.81 * std::log(v.b) + 5.6;

    v.Sr_computed = Sr_from_SPT;
    if (Sr_from_SPT) {
        const double psf = Residual_Strength_From_SPT(v.N);
        v.Sr_psi = psf / kSquareInchesPerSquareFoot;
        v.Sr_kPa = psf / kPsfPerKPa;
    } else if (v.us) {
        v.Sr_psi = Sr_in;
        v.Sr_kPa = Sr_in * kSquareInchesPerSquareFoot / kPsfPerKPa;
    } else {
        v.Sr_kPa = Sr_in;
        v.Sr_psi = Sr_in * kPsfPerKPa / kSquareInchesPerSquareFoot;
    }
    // A node without an input epsilon-50 takes the default of its blow count.
    v.e50_input = e50_in > 0.0;
    v.e50 = v.e50_input ? e50_in : std::clamp(0.1537 * std::exp(-0.229 * v.N), 0.0005, 0.05);

    if (v.us) {
        const double Sr = v.Sr_psi;
        v.pu_r = Sr > 0.0 ? std::min(Sr * b * (3.0 + gamma * z / Sr + 0.5 * z / b), 9.0 * Sr * b) / kLbPerInPerKNPerM
                          : 0.0;
    } else {
        const double Sr = v.Sr_kPa;
        v.pu_r = Sr > 0.0 ? std::min(Sr * v.b * (3.0 + v.gamma * v.z / Sr + 0.5 * v.z / v.b), 9.0 * Sr * v.b) : 0.0;
    }
    v.y50 = 2.5 * v.b * v.e50;
    v.yu_r = 8.0 * v.y50;
    v.zn = k == 1 ? v.x : v.x * v.gamma / 10.0;
    v.r = fn_Rollins_Curve(v.zn);
    v.pu_d = v.Pd * std::min(15.0, v.r.p150);
    v.yu_d = v.r.yu_mm / 1000.0;

    const double BC = std::pow(v.r.B, v.r.C);
    // Without residual strength the two curves meet at the origin.
    v.y_int = 0.0;
    if (v.pu_r > 0.0) {
        v.y_int = std::exp(std::log(v.pu_r * std::cbrt(1.0 / v.y50) / (2.0 * std::pow(1000.0, v.r.C) * v.Pd * v.r.A * BC)) /
                           (v.r.C - 1.0 / 3.0));
        if (std::isnan(v.y_int)) v.y_int = 0.0;
    }
    v.p_int = v.Pd * v.r.A * std::pow(1000.0 * v.r.B * v.y_int, v.r.C);
    v.which = Crossing_Case(v);
    if (v.which == 3) v.y3 = std::exp(std::log(v.pu_r / (v.Pd * v.r.A * BC)) / v.r.C) / 1000.0;
    if (v.which == 4) v.y4 = v.y50 * std::pow(2.0 * v.pu_d / v.pu_r, 3);

    if (PY_Print_Mode()) {
        Print_Curve(k, j, v, z, x);
        return true;
    }
    const double y = std::fabs(g_Nodes.YNode[j] - g_Nodes.SoilMovementAtNode[j]) / v.ym;
    const double p = To_Internal_p(v, Hybrid_p(v, y * f));
    g_Nodes.EsNode[j] = y == 0.0 ? 0.0 : (v.pm / v.ym) * (p / y);
    Set_PY_Nodal_Load(j);
    return true;
}

}  // namespace

void Compute_PY_Hybrid_Liquefied_Sand(int32_t k) {
    if (k < 1 || k > kMaxLayers) return;
    const int32_t first = PY_First_Index(), last = PY_Last_Index();
    if (g_PY.i_LayerBottomNode < g_PY.i_LayerTopNode || last < first) return;
    const int32_t units = g_Input.Options.IUNITS;
    if (units != 1 && units != 2) {
        Stop_With_Runtime_Error(85, "RUN085", {"hybrid liquefied sand"});
        return;
    }
    const SoilProfileData& s = g_Input.SoilProfile;
    const bool Sr_from_SPT = s.StrengthSr[2 * k - 1] <= 0.0 && s.StrengthSr[2 * k] <= 0.0;
    HybridCurve v;
    for (int32_t j = first; j <= last; ++j) {
        v = HybridCurve{};
        if (!Hybrid_Curve(k, j, Sr_from_SPT, v)) return;
    }
    if (PY_Print_Mode()) Write_Closing_Note(v.which, units == 1);
}

}  // namespace torvi
