// Two closed-form p-y criteria:
//
// Vuggy limestone (strong rock), with s_u = q_u / 2 (psi | kPa):
//   p = 2000 s_u y                      for y < y_s = 0.0004 b
//   p = 0.8 b s_u + 100 s_u (y - y_s)   up to b s_u at y_u = 0.0024 b
//   p = 0.5 gamma' b x_g                beyond y_u (brittle failure; residual)
// Elastic subgrade, with k_s (pci | kN/m3) linear over the layer:
//   p = k_s b y
// Neither has a static/cyclic difference, a direction or an equivalent depth.
#include "soil/strong_rock_elastic_subgrade.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/py_table.h"
#include "core/run_files.h"
#include "core/unit_labels.h"
#include "core/warnings.h"
#include "pile/pile_properties.h"
#include "pile/pile_solution.h"
#include "soil/py_frame.h"
#include "soil/soil_properties.h"

namespace torvi {

namespace {

// Formats a depth for an error message: the report depth with three decimals, using the report
// file's comma setting, followed by the trimmed depth unit label.
std::string Depth_Value(double depth) {
    return Format_Fixed(PY_Report_Depth(depth), 0, 3, g_Files.report.comma) + " " + Trim_Right(g_Units.c_UnitFeet);
}

// Header lines shared by the two report blocks.
void Write_Rock_Header(int32_t k, int layer_width, double z, double x_g) {
    const std::string& ft = g_Units.c_UnitFeet;
    // The width of the layer-number field depends on the caller: 12 for vuggy limestone and 10 for
    // elastic subgrade.
    Write_PY_Int_Line("Soil Layer Number", k, layer_width);
    Write_PY_Real_Line("Depth of top of Layer " + Format_Integer(k, 0) + " below pile head",
                       PY_Report_Depth(g_Input.SoilProfile.XLayerTop[k]), 12, 3, ft);
    Write_PY_Real_Line("Depth of p-y curve below pile head", PY_Report_Depth(z), 12, 3, ft);
    Write_PY_Real_Line("Depth of p-y curve below ground surface", PY_Report_Depth(x_g), 12, 3, ft);
}

// One vuggy limestone curve. su is half of qu. ys ends the initial line. ps is the resistance at
// ys. yu is where the resistance reaches b su. residual is the resistance beyond yu.
struct VuggyCurve {
    double su = 0.0, ys = 0.0, yu = 0.0, ps = 0.0, residual = 0.0;
};

// The curve is continuous at ys, because 2000 su 0.0004 b equals 0.8 b su. For b = 24 in and qu =
// 2000 psi: su = 1000, ys = 0.0096, ps = 19200 and yu = 0.0576, with p = 24000 at yu. Beyond yu
// the resistance drops to the residual.
double Vuggy_p(const VuggyCurve& v, double y) {
    if (y < v.ys) return 2000.0 * v.su * y;
    if (y <= v.yu) return v.ps + 100.0 * v.su * (y - v.ys);
    return v.residual;
}

}  // namespace

// Strong rock (vuggy limestone), layer k.  Records warning 308 for a strength
// outside 1000..2500 psi (6895..17237 kPa) below the layer top.  Status:
// Input Data Error 45 for a strength of zero or less, 44 and the errors of
// the soil lookups.
void Compute_PY_Vuggy_Limestone(int32_t k) {
    if (k < 1 || k > kMaxLayers) return;
    const int32_t first = PY_First_Index(), last = PY_Last_Index();
    // Nothing is computed when the layer has no nodes or the curve index range is empty.
    if (g_PY.i_LayerBottomNode < g_PY.i_LayerTopNode || last < first) return;
    const InputOptions& o = g_Input.Options;
    const bool print = PY_Print_Mode();
    for (int32_t j = first; j <= last; ++j) {
        const double z = PY_Curve_Depth(j);
        // Depth below the ground surface; only the residual uses it.
        const double x_g = z - g_Input.SoilProfile.GroundSurfaceDepth;
        Get_Pile_Properties_At_X(g_Nodes.XNode[j]);
        const double b = g_PileAtX.PileWidthAtX;
        const double pm = fn_P_Multiplier_At_Depth(z);
        // Each lookup is checked as soon as it returns, so a failed lookup ends the layer before
        // its value is used.
        if (Run_Failed()) return;
        const double ym = fn_Y_Multiplier_At_Depth(z);
        if (Run_Failed()) return;
        const double qu = fn_c(z);
        if (Run_Failed()) return;
        // Written as a negation, the test also catches a NaN strength. Error 45 reports the layer,
        // the strength and the depth.
        if (!(qu > 0.0)) {
            Stop_With_Input_Error(45, "INP045/vuggy",
                                  {Format_Integer(k, 0), Format_Fixed(qu, 0, 3, g_Files.report.comma),
                                   Trim_Right(g_Units.c_UnitStress), Depth_Value(z)});
            return;
        }
        const double gamma = fn_Avg_Eff_Unit_Weight(z);
        if (Run_Failed()) return;
        // Strength warnings are skipped at the layer's top depth. In generic units (IUNITS neither
        // 1 nor 2) no warning is ever recorded.
        if (z > g_Input.SoilProfile.XLayerTop[k]) {
            const bool outside = o.IUNITS == 1 ? (qu < 1000.0 || qu > 2500.0)
                                 : o.IUNITS == 2 ? (qu < 6894.76 || qu > 17236.89)
                                                 : false;
            if (outside) Record_Warning(-308);
        }

        VuggyCurve v;
        v.su = 0.5 * qu;
        v.ys = 0.0004 * b;
        v.ps = 0.8 * b * v.su;
        // This works out to ys + 0.2 b su / (100 su) = 0.0024 b for any su > 0.
        v.yu = v.ys + (b * v.su - v.ps) / (100.0 * v.su);
        v.residual = 0.5 * gamma * b * x_g;

        if (!print) {
            // In solve mode the curve is read at the deflection divided by ym, and Es is the
            // secant p/y scaled by pm and ym. Near zero deflection, which would divide by zero,
            // the initial slope 2000 su / ym is used instead.
            const double y = std::fabs(g_Nodes.YNode[j]) / ym;
            g_Nodes.EsNode[j] = y >= 1e-14 ? pm * Vuggy_p(v, y) / (y * ym) : 2000.0 * v.su / ym;
            continue;
        }

        const bool si = o.IUNITS == 2;
        Begin_PY_Printed_Curve(j);
        Write_PY_Title("p-y Curve for Vuggy Limestone (Strong Rock) Criteria");
        Write_Rock_Header(k, 12, z, x_g);
        if (si) Write_PY_Real_Line("Pile diameter", 1000.0 * b, 12, 3, g_Units.c_UnitInch);
        else Write_PY_Real_Line("Pile diameter", b, 12, 3, g_Units.c_UnitLength);
        Write_PY_Real_Line("Uniaxial compressive strength", 2.0 * v.su, 12, 3, g_Units.c_UnitStress);
        Write_PY_Real_Line("p-multiplier", pm, 12, 5);
        Write_PY_Real_Line("y-multiplier", ym, 12, 5);
        Write_PY_Table_Heading(o.IUNITS);
        Write_PY_Line_7(j,
                        si ? "Line 7:  Vuggy limestone p-y curve depth (m), no. p-y points on curve no. "
                           : "Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. ",
                        false);
        // Printed deflections are scaled by the factor PY_Stretch_Factor returns for this curve,
        // given yu as the last point.
        const double stretch = PY_Stretch_Factor(j, v.yu);
        const double delta = (v.yu - v.ys) / 15.0;
        for (int32_t n = 1; n <= 17; ++n) {
            // Point 1 is zero. Points 2 to 16 step from ys in 15 equal steps of delta, and point
            // 17 is yu, which is ys + 15 delta. Before stretching, the printed table therefore
            // stays on the first two branches and shows no residual.
            double y = n == 1 ? 0.0 : n == 17 ? v.yu : v.ys + (n - 2) * delta;
            y *= stretch;
            const double p = Vuggy_p(v, y);
            Write_PY_Table_Row(ym * y, pm * p);
            Write_PY_Line_8(n, ym * y, pm * p,
                            si ? "): y(m),  p(kN/m),  for vuggy limestone rock"
                               : "): y(in), p(lb/in), for vuggy limestone rock");
        }
    }
}

// Elastic subgrade, layer k.  Status: Input Data Error 45 when the layer's
// two property points lie at one depth (no modulus gradient), 44.
void Compute_PY_Elastic_Subgrade(int32_t k) {
    if (k < 1 || k > kMaxLayers) return;
    const int32_t first = PY_First_Index(), last = PY_Last_Index();
    if (g_PY.i_LayerBottomNode < g_PY.i_LayerTopNode || last < first) return;
    const SoilProfileData& s = g_Input.SoilProfile;
    const InputOptions& o = g_Input.Options;
    const bool print = PY_Print_Mode();
    // Each layer's property points are stored in pairs: index 2k−1 holds the top point and index
    // 2k holds the bottom point.
    const int32_t top = 2 * k - 1, bot = 2 * k;
    const double thickness = s.StrengthDepth[bot] - s.StrengthDepth[top];
    // The thickness is checked before it is used as a divisor. A zero, negative or NaN thickness
    // stops the run with error 45.
    if (!(thickness > 0.0)) {
        Stop_With_Input_Error(45, "INP045/subgrade", {Format_Integer(k, 0), Depth_Value(s.StrengthDepth[top])});
        return;
    }
    for (int32_t j = first; j <= last; ++j) {
        const double z = PY_Curve_Depth(j);
        // k_s is interpolated linearly in depth between the two property points, and extrapolated
        // if z lies outside them. For example, 100 at depth 0 and 300 at depth 10 give 200 at
        // depth 5.
        const double ks = s.StrengthEs[top] + (z - s.StrengthDepth[top]) * (s.StrengthEs[bot] - s.StrengthEs[top]) / thickness;
        const double pm = fn_P_Multiplier_At_Depth(z);
        if (Run_Failed()) return;
        const double ym = fn_Y_Multiplier_At_Depth(z);
        if (Run_Failed()) return;
        Get_Pile_Properties_At_X(g_Nodes.XNode[j]);
        const double b = g_PileAtX.PileWidthAtX;

        if (!print) {
            // Es does not depend on deflection, so the curve is a straight line and needs no
            // secant.
            g_Nodes.EsNode[j] = pm * ks * b / ym;
            Set_PY_Nodal_Load(j);
            continue;
        }

        const bool si = o.IUNITS == 2;
        Begin_PY_Printed_Curve(j);
        Write_PY_Title("p-y Curve for Elastic Subgrade");
        Write_Rock_Header(k, 10, z, z - s.GroundSurfaceDepth);
        Write_PY_Real_Line("Pile diameter", b, 12, 3, g_Units.c_UnitLength);
        Write_PY_Real_Line("Elastic subgrade modulus", ks, 12, 3, g_Units.c_UnitSubgradeModulus);
        Write_PY_Real_Line("p-multiplier", pm, 12, 5);
        Write_PY_Real_Line("y-multiplier", ym, 12, 5);
        Write_PY_Table_Heading(o.IUNITS);
        Write_PY_Line_7(j,
                        si ? "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. "
                           : "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. ",
                        false);
        // Before stretching, the 17 printed points run from 0 to 0.2 b in 16 steps of 0.0125 b,
        // and each p is pm k_s b y.
        const double stretch = PY_Stretch_Factor(j, 0.2 * b);
        for (int32_t n = 1; n <= 17; ++n) {
            const double y = (n - 1) * 0.0125 * b * stretch;
            Write_PY_Table_Row(ym * y, pm * ks * b * y);
            Write_PY_Line_8(n, ym * y, pm * ks * b * y,
                            si ? "): y(m),  p(kN/m),  for elastic subgrade" : "): y(in), p(lb/in), for elastic subgrade");
        }
    }
}

}  // namespace torvi
