// Piedmont residual soil p-y criterion: the initial modulus of subgrade
// reaction k_i from one of four field tests,
//   SPT  k_i = 22 N60        CPT  k_i = 0.813581360593824 q_c
//   DMT  k_i = 0.076 E_dmt   PMT  k_i = 0.235 E_pmt          (pci, psi)
// (SI: the same correlations, pci to kN/m3 and psi to kPa), and the curve
//   p = K y                                        for y < y1 = 0.001 b
//   p = K y (1 - 0.21624703162973105 ln(1000 y / b))  up to y2 = 0.0375 b
//   p = p_max = 0.00811202840151955 b^2 k_i          from y2,   K = b k_i.
// One curve per node; no direction, no sloping ground, no equivalent depth,
// no static/cyclic difference.  Units: lb, in, psi | kN, m, kPa.
#include "soil/piedmont.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/py_table.h"
#include "core/run_files.h"
#include "core/unit_labels.h"
#include "input/input_model.h"
#include "pile/pile_properties.h"
#include "pile/pile_solution.h"
#include "soil/py_frame.h"

namespace torvi {

namespace {

constexpr double kKpaPerPsi = 6.894757293168;
constexpr double kMetresPerInch = 0.0254;

struct PiedmontCurve {
    int32_t test = 0;
    double b = 0.0, value = 0.0, ki = 0.0, K = 0.0, y1 = 0.0, y2 = 0.0, pmax = 0.0;
    double pm = 1.0, ym = 1.0;
};

double Piedmont_p(const PiedmontCurve& v, double y) {
    if (y < v.y1) return v.K * y;
    if (y < v.y2) return v.K * y * (1.0 - 0.21624703162973105 * std::log(1000.0 * y / v.b));
    return v.pmax;
}

// Initial modulus of subgrade reaction (pci | kN/m3) of test t with value v.
double Initial_Modulus(int32_t t, double v, bool us) {
    switch (t) {
        case 1: return us ? 22.0 * v : 151.684660449696 * v / kMetresPerInch;
        case 2: return us ? 0.813581360593824 * v : 0.813581360593824 * v / kMetresPerInch;
        case 3: return us ? 0.076 * v : (v / kKpaPerPsi) * 0.52400155404 / kMetresPerInch;
        default: return us ? 0.235 * v : (v / kKpaPerPsi) * 1.6202679631499999 / kMetresPerInch;
    }
}

// Value of the layer's test column at z, linear through its two points.
double Test_Value(int32_t k, int32_t t, double z) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const auto& column = t == 1 ? s.StrengthSPT : t == 2 ? s.StrengthQc : t == 3 ? s.StrengthDMT : s.StrengthPMT;
    const int32_t top = 2 * k - 1, bot = 2 * k;
    const double dz = s.StrengthDepth[bot] - s.StrengthDepth[top];
    if (dz == 0.0) return column[top];
    return column[top] + (z - s.StrengthDepth[top]) * (column[bot] - column[top]) / dz;
}

void Print_Curve(int32_t k, int32_t j, const PiedmontCurve& v, double z, double x_g) {
    Begin_PY_Printed_Curve(j);
    const bool si = g_Input.Options.IUNITS == 2;
    const UnitLabels& u = g_Units;
    const bool comma = g_Files.report.comma;
    Write_PY_Title("p-y Curve Computed Using the Piedmont Residual Soil Criteria");
    Write_PY_Int_Line("Soil Layer Number", k, 10);
    Write_PY_Depth_Lines(k, z, x_g);
    if (si) Write_PY_Real_Line("Pile diameter", 1000.0 * v.b, 12, 3, u.c_UnitInch);
    else Write_PY_Real_Line("Pile diameter", v.b, 12, 3, u.c_UnitLength);
    static const char* const kTest[5] = {"", "Standard Penetration Test", "Cone Penetration Test", "Dilatometer Test",
                                         "Pressuremeter Test"};
    static const char* const kLabel[5] = {"", "SPT  N60-value", "CPT qc", "DMT Edmt", "DMT Epmt    "};
    const char* unit = v.test == 1 ? (si ? " blows/0.3 m" : " blows/ft") : (si ? " kPa" : " psi");
    Write_PY_Text_Line("Type of Field Test", kTest[v.test]);
    Write_PY_Text_Line(kLabel[v.test], v.value, Format_Fixed(v.value, 12, 3, comma) + " " + unit);
    Write_PY_Real_Line("Initial p-y Modulus from Field Tests", v.ki, 12, 3,
                       Trim_Right(u.c_UnitStress) + Trim_Right(u.c_UnitSlash) + Trim_Right(u.c_UnitLength));
    Write_PY_Real_Line("p-multiplier", v.pm, 12, 5);
    Write_PY_Real_Line("y-multiplier", v.ym, 12, 5);
    Write_PY_Table_Heading(g_Input.Options.IUNITS);
    Write_PY_Line_7(j,
                    si ? "Line 7:  Piedmont residual p-y curve depth (m), no. p-y points on curve no. "
                       : "Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on curve no. ",
                    false);
    const double d = (v.y2 - v.y1) / 14.0;
    const double stretch = PY_Stretch_Factor(j, 1.05 * v.y2);
    for (int32_t n = 1; n <= 17; ++n) {
        double y = n == 1 ? 0.0 : n == 2 ? v.y1 : n <= 15 ? v.y1 + (n - 2) * d : n == 16 ? v.y2 : 1.05 * v.y2;
        y *= stretch;
        const double p = Piedmont_p(v, y);
        Write_PY_Table_Row(v.ym * y, v.pm * p);
        Write_PY_Line_8(n, v.ym * y, v.pm * p,
                        si ? "): y(m),  p(kN/m),  for Piedmont residual soil"
                           : "): y(in), p(lb/in), for Piedmont residual soil");
    }
}

}  // namespace

void Compute_PY_Piedmont(int32_t k) {
    if (k < 1 || k > kMaxLayers) return;
    const SoilProfileData& s = g_Input.SoilProfile;
    const int32_t test = s.i_PiedmontTestType[2 * k - 1];
    // Without one of the four tests there is no correlation for the modulus.
    if (test < 1 || test > 4) {
        Stop_With_Input_Error(64, "INP064", {Format_Integer(k, 0), Format_Integer(test, 0)});
        return;
    }
    const int32_t first = PY_First_Index(), last = PY_Last_Index();
    if (g_PY.i_LayerBottomNode < g_PY.i_LayerTopNode || last < first) return;
    const bool us = g_Input.Options.IUNITS == 1;
    for (int32_t j = first; j <= last; ++j) {
        PiedmontCurve v;
        v.test = test;
        const double z = PY_Curve_Depth(j);
        if (!PY_Multipliers_And_Width(z, g_Nodes.XNode[j], &v.pm, &v.ym, &v.b)) return;
        v.value = Test_Value(k, test, z);
        v.ki = Initial_Modulus(test, v.value, us);
        v.y1 = 0.001 * v.b;
        v.y2 = 0.0375 * v.b;
        v.K = v.b * v.ki;
        v.pmax = 0.00811202840151955 * v.b * v.b * v.ki;

        if (PY_Print_Mode()) {
            Print_Curve(k, j, v, z, z - s.GroundSurfaceDepth);
            continue;
        }
        const double y = std::fabs(g_Nodes.YNode[j] - g_Nodes.SoilMovementAtNode[j]) / v.ym;
        g_Nodes.EsNode[j] = y >= 1e-14 ? (Piedmont_p(v, y) / y) * v.pm / v.ym : v.K / v.ym;
    }
}

}  // namespace torvi
