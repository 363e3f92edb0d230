// API sand p-y criterion (API RP 2A).
//
//   pu = min(Pus, Pud): Pus = (C1 H + C2 b) gamma H at the equivalent depth H
//        (on sloping ground the Reese wedge with its own factors), Pud =
//        C3 b gamma x at the depth x below the ground surface  (lb/in | kN/m)
//   p  = A pu tanh(k x y / (A pu)), A = 0.9 (cyclic) or max(0.9, 3 - 0.8 d/b)
//        (static; d = x where the deep value governs, else H)
// with k the modulus of subgrade reaction (pci | kN/m3), from the layer's
// input or, when none is given, from the friction angle and unit weight.
#include "soil/api_sand.h"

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
#include "pile/pile_solution.h"
#include "soil/criteria_common.h"
#include "soil/py_frame.h"
#include "soil/sand_resistance.h"

namespace torvi {

namespace {

constexpr double kPi = 3.141592653589793;
// Step of a printed curve at the ground surface, where k x = 0: 0.05 in.
constexpr double kGroundStepUS = 0.05;
constexpr double kGroundStepSI = 0.05 * 0.0254;

struct APISandCurve {
    APICoefficients c;  // with the active coefficient of the wedge
    double Pus = 0.0, Pud = 0.0, pu = 0.0;
    bool deep = false;  // the deep value governs
    double A = 0.0, kx = 0.0;
};

// Wedge denominator on sloping ground for movement sign s (u = tan t tan
// beta): 1 + u moving down the slope, 1 - u moving up it.  A movement too
// small to have a direction counts as moving down, where the wedge is
// smaller.
double API_Wedge_Denominator(double s, double theta, double u) {
    if (std::fabs(s) <= 1e-14) return 1.0 + u;
    const bool same = (s > 1e-14) == (theta > 1e-14);
    return same ? 1.0 + u : 1.0 - u;
}

// Resistances of the curve; the initial modulus k must already be set.
APISandCurve API_Sand_Curve(const SandCurveSoil& s) {
    APISandCurve v;
    const SandAngles a = Sand_Angles(s.phi);
    const double t = std::fabs(s.theta);
    if (t <= 1e-10) {
        v.c = API_Sand_Coefficients(a, a.Ka);
        v.Pus = (v.c.C1 * s.H + v.c.C2 * s.b) * s.gamma * s.H;
        v.Pud = v.c.C3 * s.b * s.gamma * s.x;
    } else {
        const double Ka_wedge = Sloped_Active_Coefficient(a, t);
        v.c = API_Sand_Coefficients(a, Ka_wedge);
        v.Pus = Sand_Wedge_Resistance(a, s.gamma, s.H, s.H, s.b, Ka_wedge);
        v.Pud = Sand_Flow_Resistance(a, s.gamma, s.x, s.b);
        const double u = std::tan(t) * a.tan_beta;
        const double D1 = API_Wedge_Denominator(s.sign, s.theta, u);
        if (D1 > 1e-20) {
            WedgeFactors f = Sand_Sloped_Wedge_Factors(D1, u);
            if (D1 <= 1.0) f.G2 = 1.0;
            v.Pus = Sand_Wedge_Resistance(a, s.gamma, s.H, s.H, s.b, Ka_wedge, f);
        }
        if (D1 <= 1e-10) v.Pus = v.Pud;
    }
    v.pu = std::min(v.Pus, v.Pud);
    v.deep = v.Pud < v.Pus;
    v.A = s.cyclic ? 0.9 : std::max(0.9, 3.0 - 0.8 * (v.deep ? s.x : s.H) / s.b);
    v.kx = s.k * s.x;
    return v;
}

// Soil resistance at deflection y >= 0 (none at the ground surface or
// without an ultimate resistance).
double API_Sand_p(const APISandCurve& v, double x, double y) {
    const double Apu = v.A * v.pu;
    if (!(x >= 1e-10) || !(Apu > 0.0)) return 0.0;
    return Apu * std::tanh(y * v.kx / Apu);
}

void Print_API_Sand(int32_t k, int32_t j, const SandCurveSoil& s, const APISandCurve& v, double z, double pmult,
                    double ymult, bool default_k, double dy) {
    Begin_PY_Printed_Curve(j);
    const InputOptions& o = g_Input.Options;
    const UnitLabels& u = g_Units;
    const bool si = o.IUNITS == 2;
    const std::string& ft = u.c_UnitFeet;
    Write_PY_Title(s.cyclic ? "p-y Curve Computed Using API Sand Criteria for Cyclic Loading"
                            : "p-y Curve Computed Using API Sand Criteria for Static Loading");
    Write_PY_Int_Line("Soil Layer Number", k, 12);
    Write_PY_Real_Line("Depth of top of Layer " + Format_Integer(k, 0) + " below pile head",
                       PY_Report_Depth(g_Input.SoilProfile.XLayerTop[k]), 12, 3, ft);
    Write_PY_Real_Line("Depth of p-y curve below pile head", PY_Report_Depth(z), 12, 3, ft);
    Write_PY_Real_Line("Depth of p-y curve below ground surface", PY_Report_Depth(s.x), 12, 3, ft);
    Write_PY_Real_Line(si ? "Equivalent depth of p-y curve below ground surface"
                          : "Equiv. depth of p-y curve below ground surface",
                       PY_Report_Depth(s.H), 12, 3, ft);
    if (si) {
        Write_PY_Real_Line("Pile diameter", 1000.0 * s.b, 12, 3, u.c_UnitInch);
        Write_PY_Real_Line("Average effective unit weight", s.gamma, 12, 5, u.c_UnitSubgradeModulus);
    } else {
        Write_PY_Real_Line("Pile diameter", s.b, 12, 3, u.c_UnitLength);
        Write_PY_Real_Line("Average effective unit weight", 1728.0 * s.gamma, 12, 3, u.c_UnitWeight);
    }
    Write_PY_Angle_Lines();
    Write_PY_Real_Line("Angle of friction", s.phi * 180.0 / kPi, 12, 3, "degrees");
    Write_PY_Real_Line("A", v.A, 12, 5);
    Write_PY_Real_Line("k_py", s.k, 12, 3, u.c_UnitSubgradeModulus);
    Write_PY_Real_Line("C1", v.c.C1, 12, 5);
    Write_PY_Real_Line("C2", v.c.C2, 12, 5);
    Write_PY_Real_Line("C3", v.c.C3, 12, 5);
    Write_PY_Real_Line("Pus", v.Pus, 12, 3, u.c_UnitForcePerLength);
    Write_PY_Real_Line("Pud", v.Pud, 12, 3, u.c_UnitForcePerLength);
    Write_PY_Real_Line("Pu", v.pu, 12, 3, u.c_UnitForcePerLength);
    Write_PY_Real_Line("p-multiplier", pmult, 12, 5);
    Write_PY_Real_Line("y-multiplier", ymult, 12, 5);
    Report_Blank(1);
    if (g_PY.i_RockLayersAbove > 0) {
        Report_Line("This layer is below one or more layers of rock. In this case, the ");
        Report_Line("layering correction is not used and the true depth below the ground ");
        Report_Line("surface is used when computing the p-y curve. ");
    } else {
        Report_Line("This p-y curve is computed using the equivalent depth.");
    }

    Write_PY_Table_Heading(o.IUNITS);
    Write_PY_Named_Line_7(j, "API sand");
    const double stretch = PY_Stretch_Factor(j, 16.0 * dy);
    const std::string line8 = PY_Line_8_Text("API sand");
    for (int32_t n = 1; n <= 17; ++n) {
        const double y = (n - 1) * dy * stretch;
        const double p = API_Sand_p(v, s.x, y);
        Write_PY_Table_Row(ymult * y, pmult * p);
        Write_PY_Line_8(n, ymult * y, pmult * p, line8);
    }
    if (default_k) {
        Report_Blank(1);
        Report_Line("The above p-y curve was computed using the internal default value of k.");
        Report_Blank(1);
    }
}

// One curve of index i in the current direction; false when the run must end.
bool API_Sand_Node(int32_t k, int32_t i) {
    const InputOptions& o = g_Input.Options;
    SoilProfileData& layers = g_Input.SoilProfile;
    SandCurveSoil s;
    if (!Read_Sand_Curve_Soil(k, i, &s)) return false;
    const double z = s.z, phi_deg = s.phi_deg, pmult = s.pmult, ymult = s.ymult;

    if (phi_deg < 20.0 || phi_deg > 48.0) Record_Warning(-303);
    const bool default_k = !(layers.kTop[k] > 0.0);
    if (default_k) {
        layers.kTop[k] = layers.kBottom[k] = 0.0;
        if (phi_deg < 29.0 || phi_deg > 41.0) Record_Warning(-3030);
    }
    s.k = fn_Layer_k_At_Depth(k, z);

    // A friction angle of zero is accepted at the top of the layer (no
    // resistance there); below it, and a negative one anywhere, is an error.
    if ((i > g_PY.i_LayerTopNode && s.phi < 1e-10) || s.phi < 0.0) {
        Write_Catalogue_Block("INP001", {Format_Integer(k, 0)}, {&g_Files.messages, &g_Files.report});
        Stop_Run_With_Error(Input_Error_Name(1), 101);
        return false;
    }
    const double t = std::fabs(s.theta);
    if (t > 1e-10) {
        const double ct = std::cos(t), cp = std::cos(s.phi);
        if (ct * ct - cp * cp < 1e-10) {
            Write_Catalogue_Block("INP002", {Format_Integer(k, 0)}, {&g_Files.messages, &g_Files.report});
            const double slope = g_Input.BatterSlope.SlopeAngle * 180.0 / kPi;
            if (slope > phi_deg) {
                const bool comma = g_Files.report.comma;
                Write_Catalogue_Block("SAND/slope-above-friction",
                                      {Format_Integer(k, 0), Format_Fixed(slope, 0, 2, comma),
                                       Format_Fixed(phi_deg, 0, 2, comma)},
                                      {&g_Files.report, &g_Files.messages});
            }
            Stop_Run_With_Error(Input_Error_Name(2), 102);
            return false;
        }
    }

    s.sign = PY_Direction_Sign(i);
    if (s.k == 0.0) {
        s.k = fn_Default_k_Sand(s.phi, s.gamma, o.IUNITS);
        if (Run_Failed()) return false;
    }
    const APISandCurve v = API_Sand_Curve(s);

    if (PY_Print_Mode()) {
        double dy = 0.0;
        if (v.kx != 0.0) {
            dy = kPi / 8.0 * v.A * v.pu / v.kx;
        } else if (Units_Have_Defaults()) {
            dy = o.IUNITS == 1 ? kGroundStepUS : kGroundStepSI;
        } else {
            Stop_No_Default_In_Generic_Units("API Sand", "The deflection step of a printed curve at the ground surface");
            return false;
        }
        Print_API_Sand(k, i, s, v, z, pmult, ymult, default_k, dy);
        return true;
    }
    const double y = std::fabs(g_Nodes.YNode[i] - g_Nodes.SoilMovementAtNode[i]) / ymult;
    g_Nodes.EsNode[i] = y >= 1e-14 ? pmult * API_Sand_p(v, s.x, y) / y / ymult : v.kx;
    Set_PY_Nodal_Load(i);
    return true;
}

}  // namespace

// API sand, layer k.  Records warnings 303 (friction angle outside 20..48
// degrees) and 3030 (outside 29..41 degrees with the default k).  Status:
// Input Data Errors 1 (no friction angle), 2 (slope steeper than the friction
// angle), 57 (negative k at the bottom of the layer), 44 and those of the
// lookups; Runtime Errors 13 (default k in generic units) and 83 (printed
// curve at the ground surface in generic units).
void Compute_PY_API_Sand(int32_t k) {
    if (k < 1 || k > kMaxLayers) return;
    if (!Check_Layer_k_Bottom(k)) return;
    For_Each_PY_Curve([k](int32_t i) { return API_Sand_Node(k, i); });
}

}  // namespace torvi
