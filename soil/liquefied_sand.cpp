// Liquefied sand p-y criterion after Rollins et al. (2005).
//
//   Pd  = b / 0.3 for b <= 0.3 m, else 3.81 ln b + 5.6          (b in m)
//   z_n = depth below the ground (layer 1), else the vertical effective
//         stress divided by 10 kN/m3                            (m)
//   p   = min(Pd A (B y)^C, Pd min(p150, 15))   y in mm, p in kN/m
// US runs: y in = 25.4 mm, p lb/in = 5.710147152 kN/m.  One curve per node;
// no direction, no sloping ground, no equivalent depth, no static/cyclic
// difference.
#include "soil/liquefied_sand.h"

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
#include "soil/py_frame.h"
#include "soil/soil_properties.h"

namespace torvi {

namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kLbPerInPerKNPerM = 5.710147152;        // 1 kN/m in lb/in, as the criterion takes it
constexpr double kTenKNPerCubicMetreUS = 0.0368396;      // 10 kN/m3 in lb/in3
constexpr double kCap = 15.0;                            // kN/m

// One node's curve, filled by Compute_PY_Liquefied_Sand and read by Liquefied_Sand_p and
// Print_Curve. b, gamma, limit and yu are in the run's units; b_m and zn are in metres. pm and ym
// stay 1 until PY_Multipliers_And_Width sets them.
struct LiquefiedSandCurve {
    double b = 0.0, b_m = 0.0, gamma = 0.0, zn = 0.0, Pd = 0.0;
    RollinsCurve r{};
    double limit = 0.0;  // upper limit on p (internal units)
    double yu = 0.0;     // end of the rising curve (internal units)
    double pm = 1.0, ym = 1.0;
    bool us = true;
};

// y is turned into millimetres (25.4 per inch, 1000 per metre) for the Rollins power law, which
// gives kN/m. In US runs that is scaled to lb/in, and the result is clipped at limit. At y = 0 the
// power term is 0, so p is 0.
double Liquefied_Sand_p(const LiquefiedSandCurve& v, double y) {
    if (v.us) return std::min(kLbPerInPerKNPerM * v.Pd * v.r.A * std::pow(kMillimetresPerInch * v.r.B * y, v.r.C), v.limit);
    return std::min(v.Pd * v.r.A * std::pow(1000.0 * v.r.B * y, v.r.C), v.limit);
}

void Print_Curve(int32_t k, int32_t j, const LiquefiedSandCurve& v, double z, double x_g) {
    Begin_PY_Printed_Curve(j);
    const bool si = !v.us;
    const UnitLabels& u = g_Units;
    Report_Blank(2);
    Report_Line("p-y Curve Computed Using Liquefied Sand Criteria");
    Report_Blank(2);
    Write_PY_Depth_Lines(k, z, x_g);
    if (k > 1) Write_PY_Real_Line("Normalized depth below ground surface in meters*", v.zn, 12, 3, "m");
    if (si) Write_PY_Real_Line("Pile diameter", 1000.0 * v.b, 12, 3, "mm");
    else Write_PY_Real_Line("Pile diameter", v.b, 12, 3, "in");
    Write_PY_Real_Line("Pile diameter in meters ", v.b_m, 12, 3, "m");
    if (si) Write_PY_Real_Line("Average effective unit weight", v.gamma, 12, 5, "kN/m3");
    else Write_PY_Real_Line("Average effective unit weight ", 1728.0 * v.gamma, 12, 3, u.c_UnitWeight);
    Write_PY_Real_Line("A ", v.r.A, 12, 5);
    Write_PY_Real_Line("B ", v.r.B, 12, 5);
    Write_PY_Real_Line("C ", v.r.C, 12, 5);
    Write_PY_Real_Line("Pd", v.Pd, 12, 5);
    Write_PY_Real_Line("Upper limit on P", v.limit, 12, 3, u.c_UnitForcePerLength);
    Write_PY_Real_Line("Yu ", v.yu, 12, 5, u.c_UnitLength);
    Write_PY_Real_Line("p-multiplier", v.pm, 12, 5);
    Write_PY_Real_Line("y-multiplier", v.ym, 12, 5);
    Report_Blank(1);
    if (k > 1) {
        Report_Line("The depth of the p-y curve was equated to the initial vertical stress divided ");
        Report_Line("by 10 kN/m3, as recommended by Rollins, et al. (2005)");
    }
    if (v.zn > 6.0) {
        Report_Line("NOTE: The normalized depth of the p-y curve is deeper than the depth of ");
        Report_Line("6.0 meters recommended by Rollins, et al. (2005)");
    }

    Write_PY_Table_Heading(g_Input.Options.IUNITS);
    Write_PY_Line_7(j, "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ", false);
    static const double kUS[17] = {0.0, 0.125, 0.25, 0.375, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.5,
                                   5.905511811023622, 6.200787401574804};
    static const double kSI[17] = {0.0,  0.003, 0.0065, 0.01, 0.0125, 0.015, 0.03, 0.045, 0.06,
                                   0.075, 0.09, 0.1,    0.115, 0.125, 0.14,  0.15, 0.1575};
    // Uncapped curves use the fixed tables, which end at 1.05 times 150 mm (6.2008 in or 0.1575
    // m). Capped curves end at 1.05 yu instead.
    const double y_max = v.r.capped ? 1.05 * v.yu : (si ? kSI[16] : kUS[16]);
    const double stretch = PY_Stretch_Factor(j, y_max);
    for (int32_t n = 1; n <= 17; ++n) {
        // On a capped curve, points 1 to 16 are spaced yu/15 apart from 0 to yu, and point 17 lies
        // at 1.05 yu. Every y is then scaled by the stretch factor before p is taken.
        double y = v.r.capped ? (n == 17 ? 1.05 * v.yu : (n - 1) * v.yu / 15.0) : (si ? kSI[n - 1] : kUS[n - 1]);
        y *= stretch;
        const double p = Liquefied_Sand_p(v, y);
        // The printed rows carry ym times y and pm times p, while p itself is evaluated at the
        // unscaled y.
        Write_PY_Table_Row(v.ym * y, v.pm * p);
        Write_PY_Line_8(n, v.ym * y, v.pm * p,
                        si ? "): y(m),  p(kN/m),  for liquefied sand" : "): y(in), p(lb/in), for liquefied sand");
    }
    End_Report_Line();
}

}  // namespace

// A, B and C grow or shrink with zn + 1, and p150 is the resistance at 150 mm. The curve counts as
// capped when p150 is not below 15 kN/m, which includes a NaN. yu_mm then solves A (B y)^C = 15
// through logarithms. Example: zn = 0 gives A = 3e-7, B = 2.8, C = 2.85 and p150 ≈ 9.0 kN/m, so
// the curve is not capped and yu_mm stays 150.
RollinsCurve fn_Rollins_Curve(double zn) {
    RollinsCurve r;
    r.A = 3e-7 * std::pow(zn + 1.0, 6.05);
    r.B = 2.8 * std::pow(zn + 1.0, 0.11);
    r.C = 2.85 * std::pow(zn + 1.0, -0.41);
    r.p150 = r.A * std::pow(150.0 * r.B, r.C);
    r.capped = !(r.p150 < kCap);
    r.yu_mm = r.capped ? std::exp(std::log(kCap / r.A) / r.C - std::log(r.B)) : 150.0;
    return r;
}

// Each node from first to last gets its own curve. Print mode writes the curve and sets no
// stiffness; solve mode stores a secant modulus and a nodal load.
void Compute_PY_Liquefied_Sand(int32_t k) {
    if (k < 1 || k > kMaxLayers) return;
    InputOptions& o = g_Input.Options;
    // Non-positive cycle counts are raised to 1 in the shared input options, so later readers see
    // the changed value.
    if (o.NumCycles <= 0.0) o.NumCycles = 1.0;
    const int32_t first = PY_First_Index(), last = PY_Last_Index();
    if (g_PY.i_LayerBottomNode < g_PY.i_LayerTopNode || last < first) return;
    // Only US (1) and SI (2) units are accepted; any other value stops the run with runtime error
    // 85.
    if (o.IUNITS != 1 && o.IUNITS != 2) {
        Stop_With_Runtime_Error(85, "RUN085", {"liquefied sand"});
        return;
    }
    const SoilProfileData& s = g_Input.SoilProfile;
    const bool print = PY_Print_Mode();
    for (int32_t j = first; j <= last; ++j) {
        LiquefiedSandCurve v;
        v.us = o.IUNITS == 1;
        const double z = PY_Curve_Depth(j);
        const double x = z - s.GroundSurfaceDepth;
        if (!PY_Multipliers_And_Width(z, g_Nodes.XNode[j], &v.pm, &v.ym, &v.b)) return;
        v.gamma = fn_Avg_Eff_Unit_Weight(z);
        if (Run_Failed()) return;

        v.b_m = v.us ? v.b * kMetresPerInch : v.b;
        // Example: b_m = 0.6 m gives Pd = 3.81 ln 0.6 + 5.6 ≈ 3.65.
        v.Pd = v.b_m <= 0.3 ? v.b_m / 0.3 : 3.81 * std::log(v.b_m) + 5.6;
        // Layer 1 uses the depth below the ground in metres. Deeper layers scale that depth by
        // gamma over 10 kN/m3. Example: an SI run with x = 4 m and gamma = 8 kN/m3 gives zn = 3.2
        // m.
        if (k == 1) v.zn = v.us ? kMetresPerInch * x : x;
        else v.zn = v.us ? kMetresPerInch * x * v.gamma / kTenKNPerCubicMetreUS : x * v.gamma / 10.0;
        v.r = fn_Rollins_Curve(v.zn);
        // The limit is Pd times the smaller of p150 and 15 kN/m, converted to lb/in in US runs.
        const double pcap = std::min(v.r.p150, kCap);
        v.limit = v.us ? v.Pd * pcap * kLbPerInPerKNPerM : v.Pd * pcap;
        v.yu = v.us ? v.r.yu_mm / kMillimetresPerInch : v.r.yu_mm / 1000.0;

        if (print) {
            Print_Curve(k, j, v, z, x);
            continue;
        }
        // y is the deflection relative to the soil movement, taken as an absolute value and
        // divided by ym. A zero y sets Es to 0 rather than dividing by zero.
        const double y = std::fabs(g_Nodes.YNode[j] - g_Nodes.SoilMovementAtNode[j]) / v.ym;
        g_Nodes.EsNode[j] = y == 0.0 ? 0.0 : (v.pm / v.ym) * (Liquefied_Sand_p(v, y) / y);
        Set_PY_Nodal_Load(j);
    }
}

}  // namespace torvi
