// User-input p-y curves.  The input gives a curve (y, p) at the top and at
// the bottom of the layer (y in | m, p lb/in | kN/m); p at a node is read on
// each curve by linear interpolation and then interpolated linearly in depth
// between the two curves.  A curve runs from the origin to its first point
// and stays at its last p beyond its last point.  One curve per node; no
// direction, no sloping ground, no equivalent depth.
#include "soil/user_py_curves.h"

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

// Deflections of the printed points in multiples of the pile width.
constexpr double kPrintedMultiple[17] = {0.0,     0.0002, 0.00125, 0.0025, 0.00375, 0.005, 0.00625, 0.0075, 0.00875,
                                         0.01,    0.01125, 0.0125, 0.01375, 0.015,  0.04,  0.075,   0.1};

// Slope from the origin to the first point of curve F with a positive
// deflection: the initial modulus of the curve.
double Initial_Slope(int32_t F) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const int32_t n = std::clamp(s.i_NumUserPYPoints[F], 0, kMaxUserPYPoints);
    for (int32_t i = 1; i <= n; ++i)
        if (s.UserPY_y[F][i] > 0.0) return s.UserPY_p[F][i] / s.UserPY_y[F][i];
    return 0.0;
}

// A curve needs two points and deflections that start at zero or more and
// increase.  Input Data Error No. 69 otherwise.
bool Check_Curve(int32_t k, int32_t F) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const char* where = F == 2 * k - 1 ? "top" : "bottom";
    const int32_t n = s.i_NumUserPYPoints[F];
    if (n < 2) {
        Stop_With_Input_Error(69, "INP069/count", {where, Format_Integer(k, 0), Format_Integer(n, 0)});
        return false;
    }
    for (int32_t i = 1; i <= std::min(n, kMaxUserPYPoints); ++i) {
        const double y = s.UserPY_y[F][i];
        if (!(y >= 0.0) || (i > 1 && !(y > s.UserPY_y[F][i - 1]))) {
            Stop_With_Input_Error(69, "INP069/order",
                                  {Format_Integer(i, 0), where, Format_Integer(k, 0),
                                   Format_Fixed(y, 0, 5, g_Files.report.comma) + " " + Trim_Right(g_Units.c_UnitLength)});
            return false;
        }
    }
    return true;
}

struct UserCurve {
    int32_t k = 0;
    double z = 0.0, b = 0.0, pm = 1.0, ym = 1.0;
};

// p at deflection y, combined in depth between the layer's two curves; 0
// outside their depth range.
double User_p(const UserCurve& v, double y) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const int32_t top = 2 * v.k - 1, bot = 2 * v.k;
    double p = 0.0;
    bool in_range = false;
    Interpolate_If_In_Range(v.z, s.UserPY_p[top][0], s.UserPY_p[bot][0], fn_P_On_User_Curve(y, top),
                            fn_P_On_User_Curve(y, bot), p, in_range);
    return p;
}

void Print_Curve(int32_t j, const UserCurve& v, double x_g) {
    Begin_PY_Printed_Curve(j);
    const bool si = g_Input.Options.IUNITS == 2;
    const UnitLabels& u = g_Units;
    const std::string depth_unit = si ? u.c_UnitLength : u.c_UnitFeet;
    Write_PY_Title("p-y Curve Computed by Interpolation Between User-input Curves");
    Write_PY_Int_Line("Soil Layer Number", v.k, 12);
    Write_PY_Real_Line("Depth of top of Layer " + Format_Integer(v.k, 0) + " below pile head",
                       PY_Report_Depth(g_Input.SoilProfile.XLayerTop[v.k]), 12, 3, u.c_UnitFeet);
    Write_PY_Real_Line("Depth of p-y curve below pile head", PY_Report_Depth(v.z), 12, 3, depth_unit);
    Write_PY_Real_Line("Depth of p-y curve below ground surface", PY_Report_Depth(x_g), 12, 3, depth_unit);
    if (si) Write_PY_Real_Line("Pile diameter", 1000.0 * v.b, 12, 3, u.c_UnitInch);
    else Write_PY_Real_Line("Pile diameter", v.b, 12, 3, u.c_UnitLength);
    Write_PY_Real_Line("p-multiplier", v.pm, 12, 3);
    Write_PY_Real_Line("y-multiplier", v.ym, 12, 3);
    Write_PY_Table_Heading(g_Input.Options.IUNITS);
    Write_PY_Line_7(j,
                    si ? "Line 7:  User-input p-y curve depth (m), no. p-y points on curve no. "
                       : "Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. ",
                    false);
    const double stretch = PY_Stretch_Factor(j, 0.1 * v.b);
    for (int32_t n = 1; n <= 17; ++n) {
        const double y = kPrintedMultiple[n - 1] * v.b * stretch;
        const double p = User_p(v, y);
        Write_PY_Table_Row(v.ym * y, v.pm * p);
        Write_PY_Line_8(n, v.ym * y, v.pm * p,
                        si ? "): y(m),  p(kN/m),  for user-input p-y curve"
                           : "): y(in), p(lb/in), for user-input p-y curve");
    }
}

}  // namespace

void Interpolate_If_In_Range(double x, double x1, double x2, double w1, double w2, double& w, bool& in_range) {
    in_range = x1 <= x && x <= x2;
    if (!in_range) {
        w = 0.0;
        return;
    }
    // A pair of curves at one depth has no depth gradient: the top curve.
    w = x2 == x1 ? w1 : w1 + (x - x1) * (w2 - w1) / (x2 - x1);
}

double fn_P_On_User_Curve(double y, int32_t F) {
    const SoilProfileData& s = g_Input.SoilProfile;
    if (F < 1 || F > kMaxPropertyPoints) return 0.0;
    const int32_t n = std::clamp(s.i_NumUserPYPoints[F], 0, kMaxUserPYPoints);
    if (n < 1) return 0.0;
    const auto& Y = s.UserPY_y[F];
    const auto& P = s.UserPY_p[F];
    if (y == Y[1]) return P[1];
    if (y > Y[n]) return P[n];
    if (y < Y[1]) return Y[1] > 0.0 ? P[1] * y / Y[1] : P[1];
    int32_t j = n;
    for (int32_t i = 2; i <= n - 1; ++i)
        if (Y[i - 1] < y && y <= Y[i]) {
            j = i;
            break;
        }
    return P[j - 1] + (y - Y[j - 1]) * (P[j] - P[j - 1]) / (Y[j] - Y[j - 1]);
}

void Compute_PY_User_Input(int32_t k) {
    if (k < 1 || k > kMaxLayers) return;
    if (!Check_Curve(k, 2 * k - 1) || !Check_Curve(k, 2 * k)) return;
    const int32_t first = PY_First_Index(), last = PY_Last_Index();
    if (g_PY.i_LayerBottomNode < g_PY.i_LayerTopNode || last < first) return;
    const SoilProfileData& s = g_Input.SoilProfile;
    for (int32_t j = first; j <= last; ++j) {
        UserCurve v;
        v.k = k;
        v.z = PY_Curve_Depth(j);
        if (!PY_Multipliers_And_Width(v.z, g_Nodes.XNode[j], &v.pm, &v.ym, &v.b)) return;

        if (PY_Print_Mode()) {
            Print_Curve(j, v, v.z - s.GroundSurfaceDepth);
            continue;
        }
        const double y = std::fabs(g_Nodes.YNode[j] - g_Nodes.SoilMovementAtNode[j]) / v.ym;
        if (std::fabs(y) >= 1e-14) {
            g_Nodes.EsNode[j] = v.pm * User_p(v, y) / (v.ym * y);
        } else {
            double K0 = 0.0;
            bool in_range = false;
            Interpolate_If_In_Range(v.z, s.UserPY_p[2 * k - 1][0], s.UserPY_p[2 * k][0], Initial_Slope(2 * k - 1),
                                    Initial_Slope(2 * k), K0, in_range);
            g_Nodes.EsNode[j] = K0;
        }
        Set_PY_Nodal_Load(j);
    }
}

}  // namespace torvi
