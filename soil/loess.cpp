// Loess p-y criterion from the cone tip resistance q_c.
//
//   q_ca = q_c (X / (2b) + 0.5) for X < 2b (near the pile head), else q_c
//   p_u  = b 0.409 q_ca / (1 + 0.24 ln N)      N load cycles, 1..10
//   E_i  = p_u / y_ref,  y_ref = 0.117 in | 0.0029718 m
//   p    = E_i y / (1 + (y / y_ref)(1 + 0.1 exp(-y / y_ref)))
// One curve per node; no direction, no sloping ground, no equivalent depth.
// Units: lb, in, psi | kN, m, kPa.
#include "soil/loess.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/py_table.h"
#include "core/run_files.h"
#include "core/unit_labels.h"
#include "input/input_model.h"
#include "pile/pile_properties.h"
#include "pile/pile_solution.h"
#include "soil/py_frame.h"
#include "soil/soil_properties.h"

namespace torvi {

namespace {

constexpr double kRefDeflectionUS = 0.117;      // in
constexpr double kRefDeflectionSI = 0.0029718;  // m (0.117 in)
constexpr double kMaxCycles = 10.1;

struct LoessCurve {
    double b = 0.0, qc = 0.0, qca = 0.0, pu0 = 0.0, pu = 0.0, Ei = 0.0, yref = 0.0;
    double cycles = 1.0;
    double pm = 1.0, ym = 1.0;
};

double Loess_p(const LoessCurve& v, double y) {
    const double r = y / v.yref;
    return v.Ei * y / (1.0 + r * (1.0 + 0.1 * std::exp(-r)));
}

void Print_Curve(int32_t k, int32_t j, const LoessCurve& v, double X, double z, double x_g) {
    Begin_PY_Printed_Curve(j);
    const bool si = g_Input.Options.IUNITS == 2;
    const UnitLabels& u = g_Units;
    Write_PY_Title("p-y Curve for Loess");
    Write_PY_Int_Line("Soil Layer Number", k, 10);
    Write_PY_Depth_Lines(k, z, x_g);
    if (si) Write_PY_Real_Line("Pile diameter", 1000.0 * v.b, 12, 3, u.c_UnitInch);
    else Write_PY_Real_Line("Pile diameter", v.b, 12, 3, u.c_UnitLength);
    if (X < 2.0 * v.b) Write_PY_Real_Line("Depth Adj. Cone tip resistance", v.qca, 12, 3, u.c_UnitStress);
    else Write_PY_Real_Line("Cone tip resistance", v.qc, 12, 3, u.c_UnitStress);
    Write_PY_Real_Line("Initial Modulus, Ei", v.Ei, 12, 3, u.c_UnitStress);
    Write_PY_Real_Line("p_u0", v.pu0, 12, 3, u.c_UnitStress);
    Write_PY_Real_Line("p_u", v.pu, 12, 3, u.c_UnitForcePerLength);
    // The number of cycles as given (0 for static loading), not the one
    // cycle that the resistance then uses.
    Write_PY_Real_Line("Number of Cycles of Loading", std::trunc(g_Input.Options.NumCycles), 12, 0, "cycles");
    Write_PY_Real_Line("p-multiplier", v.pm, 12, 5);
    Write_PY_Real_Line("y-multiplier", v.ym, 12, 5);
    Write_PY_Table_Heading(g_Input.Options.IUNITS);
    Write_PY_Line_7(j,
                    si ? "Line 7:  Loess p-y curve depth (m), no. p-y points on curve no. "
                       : "Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. ",
                    false);
    static const double kMultiple[17] = {0.0, 0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0,
                                         6.0, 8.0,  12.0, 16.0, 23.0, 30.0, 40.0, 50.0};
    const double stretch = PY_Stretch_Factor(j, 50.0 * v.yref);
    for (int32_t n = 1; n <= 17; ++n) {
        const double y = kMultiple[n - 1] * v.yref * stretch;
        const double p = Loess_p(v, y);
        Write_PY_Table_Row(v.ym * y, v.pm * p);
        Write_PY_Line_8(n, v.ym * y, v.pm * p, si ? "): y(m),  p(kN/m),  for Loess" : "): y(in), p(lb/in), for Loess");
    }
}

}  // namespace

void Compute_PY_Loess(int32_t k) {
    if (k < 1 || k > kMaxLayers) return;
    const InputOptions& o = g_Input.Options;
    const double cycles = std::fabs(o.NumCycles);
    if (cycles > kMaxCycles) {
        Write_Catalogue_Block("INP070", {Format_Integer(k, 0), Format_Fixed(o.NumCycles, 12, 1, g_Files.report.comma)},
                              {&g_Files.report});
        Stop_Run_With_Error(Input_Error_Name(70), 170);
        if (Run_Failed()) return;
    }
    const int32_t first = PY_First_Index(), last = PY_Last_Index();
    if (g_PY.i_LayerBottomNode < g_PY.i_LayerTopNode || last < first) return;
    const SoilProfileData& s = g_Input.SoilProfile;
    for (int32_t j = first; j <= last; ++j) {
        LoessCurve v;
        // Fewer than one cycle (static loading gives none) counts as one, so
        // the cyclic reduction never raises the resistance.
        v.cycles = std::max(1.0, cycles);
        v.yref = o.IUNITS == 1 ? kRefDeflectionUS : kRefDeflectionSI;
        const double X = g_Nodes.XNode[j];
        const double z = PY_Curve_Depth(j);
        if (!PY_Multipliers_And_Width(z, X, &v.pm, &v.ym, &v.b)) return;
        v.qc = fn_Soil_Prop9_At_Depth(k, o.IUNITS, z);
        v.qca = X < 2.0 * v.b ? v.qc * (X / (2.0 * v.b) + 0.5) : v.qc;
        v.pu0 = 0.409 * v.qca;
        v.pu = v.b * v.pu0 / (1.0 + 0.24 * std::log(v.cycles));
        v.Ei = v.pu / v.yref;

        if (PY_Print_Mode()) {
            Print_Curve(k, j, v, X, z, z - s.GroundSurfaceDepth);
            continue;
        }
        const double y = std::fabs(g_Nodes.YNode[j] - g_Nodes.SoilMovementAtNode[j]) / v.ym;
        // At zero deflection the secant is the initial modulus (its limit).
        g_Nodes.EsNode[j] = (v.pm / v.ym) * (y > 0.0 ? Loess_p(v, y) / y : v.Ei);
    }
}

}  // namespace torvi
