// Soft clay p-y criteria after Matlock: "SoftClay" with J = 0.5 and
// "SoftClyJ" with J from the layer's input.
//
//   pu  = c b (gamma x / c + 3 + J x / b)  (times the side factor on sloping
//         ground), at most 9 c b                         (lb/in | kN/m)
//   y50 = 2.5 e50 b                                         (in | m)
//   p   = 0.5 pu (y / y50)^(1/3) up to pu at 8 y50 (static); cyclic: the same
//         curve to 3 y50, then 0.72 pu at or below the transition depth Xr,
//         above it a line down to 0.72 pu x / Xr at 15 y50
//   Below 0.00001 y50 the curve is the straight line through the origin and
//   its point there (the secant), so p is continuous at 0.00001 y50.
#include "soil/soft_clay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/py_table.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "core/unit_factors.h"
#include "core/unit_labels.h"
#include "core/warnings.h"
#include "pile/pile_properties.h"
#include "pile/pile_solution.h"
#include "soil/criteria_common.h"
#include "soil/py_frame.h"
#include "soil/soil_properties.h"

namespace torvi {

namespace {

enum class Variant { Matlock, WithJ };

// Below this fraction of y50 the curve is a straight line through the origin.
constexpr double kLinearBelow = 0.00001;
// Its slope, the limiting modulus, is the secant of p = 0.5 pu (y / y50)^(1/3)
// at y = kLinearBelow y50: K = kLimitingFactor pu / (kLinearBelow y50), so
// the line meets the curve there and p is continuous.  (The tangent there,
// a third of the secant, was taken before: p then jumped threefold at the
// threshold, and a deep node whose deflection lay near it flipped between
// the two branches at every iteration, so that a solvable load case ended
// without convergence.)
// (const, not constexpr: std::pow and std::cbrt are not constant expressions
// for every compiler; each evaluates to the value in its comment.)
const double kLimitingFactor = 0.5 * std::pow(kLinearBelow, 1.0 / 3.0);  // 0.010772173450159421
// Cyclic plateau: the static curve at 3 y50, 0.5 pu 3^(1/3).
const double kCyclicPlateauRatio = 0.5 * std::cbrt(3.0);  // 0.7211247851537042
// The cyclic printed points 2 to 14 are equally spaced in (y / y50)^(1/3)
// from 0 to that of 3 y50.
const double kCubeRootOfThree = std::cbrt(3.0);  // 1.4422495703074083
// Strength above which the criterion is outside its range: 1250 psf.
constexpr double kHighestStrengthPsf = 1250.0;

// Working values of one curve (internal units).
struct SoftClayCurve {
    double b = 0.0;       // pile width
    double c = 0.0;       // undrained shear strength
    double gamma = 0.0;   // average effective unit weight above the depth
    double J = 0.0;
    double pm = 1.0;      // p-multiplier
    double ym = 1.0;      // y-multiplier
    double e50 = 0.0;
    double x = 0.0;       // depth of the formulas below the ground surface
    double Xr = 0.0;      // transition depth
    double y50 = 0.0;
    double F_flat = 0.0;  // wedge factor before the side factor
    double pu = 0.0;      // static ultimate resistance of this curve
    double p_cd = 0.0;    // cyclic plateau
    double p_cs = 0.0;    // shallow cyclic limit
    double K_lim = 0.0;   // limiting modulus at small deflection
    SideFactors side{};
    bool cyclic = false;
    bool at_interface = false;  // the depth is a layer interface (no strength warning)
    bool resistances_known = false;  // pu .. K_lim hold for side.applied
};

// Soil resistance at deflection y >= 0 (inlined into the modulus of every
// node at every iteration, where most of a run's time goes).
[[gnu::always_inline]] inline double Soft_Clay_p(const SoftClayCurve& v, double y) {
    if (y < kLinearBelow * v.y50) return v.K_lim * y;
    const double shape = 0.5 * v.pu * Cube_Root(y / v.y50);
    if (!v.cyclic) return y <= 8.0 * v.y50 ? shape : v.pu;
    if (y <= 3.0 * v.y50) return shape;
    if (v.x >= v.Xr) return v.p_cd;
    if (y <= 15.0 * v.y50) return v.p_cd + (y - 3.0 * v.y50) * (v.p_cs - v.p_cd) / (12.0 * v.y50);
    return v.p_cs;
}

// Default epsilon-50 by the undrained strength c (psi | kPa); bands bounded
// at 500, 1000, 2000 and 4000 psf.  False in generic units (no band).
bool Default_E50(double c, double* e50) {
    static constexpr double kUS[4] = {Psf_In_Psi(500.0), Psf_In_Psi(1000.0), Psf_In_Psi(2000.0), Psf_In_Psi(4000.0)};
    static constexpr double kSI[4] = {Psf_In_KPa(500.0), Psf_In_KPa(1000.0), Psf_In_KPa(2000.0), Psf_In_KPa(4000.0)};
    const int32_t units = g_Input.Options.IUNITS;
    if (units != 1 && units != 2) return false;
    const double* bound = units == 1 ? kUS : kSI;
    if (c < bound[0]) *e50 = 0.02;
    else if (c < bound[1]) *e50 = 0.01;
    else if (c < bound[2]) *e50 = 0.005;
    else if (c < bound[3]) *e50 = 0.005;
    else *e50 = 0.004;
    return true;
}

// Deflections of the 17 printed points in multiples of y50.
double Point_Multiple(Variant variant, bool cyclic, int32_t k) {
    static const double kJCyclic[13] = {0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1.0, 1.5, 2.0, 2.5, 3.0};
    if (k <= 1) return 0.0;
    if (!cyclic) {
        if (k <= 15) return std::pow(2.0 * (k - 1) / 15.0, 3);
        return k == 16 ? 8.0 : 8.5;
    }
    if (k == 15) return variant == Variant::Matlock ? 3.0 : 9.0;
    if (k == 16) return 15.0;
    if (k >= 17) return 16.0;
    if (variant == Variant::Matlock) return std::pow((k - 1) / 14.0 * kCubeRootOfThree, 3);
    return kJCyclic[k - 2];
}

void Cohesion_Error(Variant variant) {
    if (variant == Variant::Matlock) {
        Write_Catalogue_Block("INP012/msg", {}, {&g_Files.messages});
        Write_Catalogue_Block("INP012", {}, {&g_Files.report});
        Stop_Run_With_Error(Input_Error_Name(12), 112);
    } else {
        Write_Catalogue_Block("INP071", {}, {&g_Files.messages, &g_Files.report});
        Stop_Run_With_Error(Input_Error_Name(71), 171);
    }
}

// A modulus that is not a finite number: block to the report, status set.
void Modulus_Error(Variant variant, bool limiting, int32_t node) {
    const int32_t number = variant == Variant::Matlock ? (limiting ? 33 : 34) : (limiting ? 35 : 36);
    Write_Catalogue_Block("RUN0" + std::to_string(number), {Format_Integer(node, 0)}, {&g_Files.report});
    g_Run.i_ErrorStatus = 200 + number;
}

long long Whole_Cycles() {
    const double n = std::trunc(g_Input.Options.NumCycles);
    if (!(std::fabs(n) < 1e15)) return 0;
    return static_cast<long long>(n);
}

void Print_Curve(int32_t k, int32_t j, Variant variant, const SoftClayCurve& v, double z, double x_g) {
    Begin_PY_Printed_Curve(j);
    const InputOptions& o = g_Input.Options;
    const bool us = o.IUNITS == 1, si = o.IUNITS == 2;
    const bool cyclic_lines = o.NumCycles >= 2.0;
    const bool two = g_PY.i_Num_py_Directions == 2;
    const UnitLabels& u = g_Units;
    const double pu_flat = v.c * v.b * v.F_flat, pu_deep = 9.0 * v.c * v.b;

    if (variant == Variant::Matlock) {
        Write_PY_Title(cyclic_lines ? "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading"
                                    : "p-y Curve Computed Using the Soft Clay Criteria for Static Loading");
        Write_PY_Common_Header(k, z, x_g, v.x);
        if (us) Write_PY_Real_Line("Pile diameter", v.b, 12, 3, u.c_UnitLength);
        else Write_PY_Real_Line("Pile diameter", v.b * 1000.0, 12, 3, u.c_UnitInch);
        Write_PY_Real_Line("Average effective unit weight", v.gamma, 12, 5, u.c_UnitSubgradeModulus);
        if (us)
            Write_PY_Real_Line("Average effective unit weight", v.gamma * kCubicInchesPerCubicFoot, 12, 3,
                               u.c_UnitWeight);
        Write_PY_Real_Line("Undrained cohesion", v.c, 12, 3, u.c_UnitStress);
        if (us) Write_PY_Real_Line("Undrained cohesion", v.c * kSquareInchesPerSquareFoot, 12, 3, u.c_UnitPressure);
        Write_PY_Real_Line("Epsilon_50", v.e50, 12, 4);
        Write_PY_Real_Line("J (default value)", v.J, 12, 4);
        Write_PY_Real_Line("Transition depth Xr", PY_Report_Depth(v.Xr), 12, 3, u.c_UnitFeet);
        Write_PY_Real_Line("Static pu_s for flat ground", pu_flat, 12, 3, u.c_UnitForcePerLength);
        Write_PY_Real_Line("Static pu_d for flat ground", pu_deep, 12, 3, u.c_UnitForcePerLength);
        Write_PY_Real_Line("y_50", v.y50, 12, 5, u.c_UnitLength);
        Write_PY_Real_Line("p-multiplier", v.pm, 12, 3);
        Write_PY_Real_Line("y-multiplier", v.ym, 12, 3);
        if (cyclic_lines)
            Write_PY_Real_Line("Number of cycles of loading", static_cast<double>(Whole_Cycles()), 12, 0, "cycles");
    } else {
        Write_PY_Title(cyclic_lines ? "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading"
                                    : "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading");
        Write_PY_Common_Header(k, z, x_g, v.x);
        if (us) {
            Write_PY_Real_Line("Pile diameter", v.b, 12, 3, u.c_UnitLength);
            Write_PY_Real_Line("Average effective unit weight", v.gamma * kCubicInchesPerCubicFoot, 12, 5,
                               u.c_UnitWeight);
            Write_PY_Real_Line("Undrained cohesion", v.c * kSquareInchesPerSquareFoot, 12, 3, u.c_UnitPressure);
        } else {
            Write_PY_Real_Line("Pile diameter", v.b * 1000.0, 12, 3, u.c_UnitInch);
            Write_PY_Real_Line("Average effective unit weight", v.gamma, 12, 5, u.c_UnitSubgradeModulus);
            Write_PY_Real_Line("Undrained cohesion", v.c, 12, 3, u.c_UnitStress);
        }
        Write_PY_Real_Line("Epsilon_50", v.e50, 12, 3);
        Write_PY_Real_Line("J parameter", v.J, 12, 3);
        Write_PY_Real_Line("pu_s", pu_flat, 12, 3, u.c_UnitForcePerLength);
        Write_PY_Real_Line("pu_d", pu_deep, 12, 3, u.c_UnitForcePerLength);
        Write_PY_Real_Line("y_50", v.y50, 12, 5, u.c_UnitLength);
        Write_PY_Real_Line("p-multiplier", v.pm, 12, 3);
        Write_PY_Real_Line("y-multiplier", v.ym, 12, 3);
        if (cyclic_lines) {
            const long long n = Whole_Cycles();
            Write_PY_Int_Line("Number of cycles of loading",
                              static_cast<int32_t>(std::clamp(n, -2147483647LL, 2147483647LL)), 12);
        }
    }

    // Plot record "Line 7" of this curve.
    std::string text;
    if (variant == Variant::Matlock) {
        text = !two ? "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. "
               : g_PY.i_py_Direction == 1 ? "Line 7:  (+) Soft clay p-y curve depth (in), no. p-y points on curve no. "
                                          : "Line 7:  (-) Soft clay p-y curve depth (in), no. p-y points on curve no. ";
    } else {
        text = !two ? "Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. "
               : g_PY.i_py_Direction == 1
                   ? "Line 7:  (+) API soft clay p-y curve depth (in), no. p-y points on curve no. "
                   : "Line 7:  (-) API soft clay p-y curve depth (in), no. p-y points on curve no. ";
    }
    if (si) text.replace(text.find("(in)"), 4, "(m)");
    Write_PY_Line_7(j, text, two);

    Write_PY_Real_Line("Positive-y Sloping Ground Factor", v.side.positive, 12, 3);
    Write_PY_Real_Line("Negative-y Sloping Ground Factor", v.side.negative, 12, 3);
    Write_PY_Real_Line("Sloping Ground Factor", v.side.applied, 12, 3);
    if (variant == Variant::Matlock) {
        Write_PY_Real_Line("Positive-y, static pu", v.pu, 12, 3, u.c_UnitForcePerLength);
        if (cyclic_lines) Write_PY_Real_Line("Positive-y, cyclic pu", v.p_cd, 12, 3, u.c_UnitForcePerLength);
    } else {
        Write_PY_Real_Line("pu_static", v.pu, 12, 3, u.c_UnitForcePerLength);
        if (cyclic_lines) Write_PY_Real_Line("pu_cyclic", v.p_cd, 12, 3, u.c_UnitForcePerLength);
    }

    const char* line8 = variant == Variant::Matlock
                            ? (si ? "): y(m),  p(kN/m),  for soft clay" : "): y(in), p(lb/in), for soft clay")
                            : (si ? "): y(m),  p(kN/m),  for API soft clay" : "): y(in), p(lb/in), for API soft clay");
    Write_PY_Table_Heading(o.IUNITS);
    const double stretch = PY_Stretch_Factor(j, Point_Multiple(variant, v.cyclic, 17) * v.y50);
    for (int32_t n = 1; n <= 17; ++n) {
        const double y = Point_Multiple(variant, v.cyclic, n) * v.y50 * stretch;
        const double p = Soft_Clay_p(v, y);
        Write_PY_Table_Row(v.ym * y, v.pm * p);
        Write_PY_Line_8(n, v.ym * y, v.pm * p, line8);
    }
}

// The terms of a curve of index i in layer k that depend on its depth alone,
// up to the strength warnings (x, b, c, gamma, J, pm, ym; e50 of "SoftClay").
// False when the run must end (status set).
bool Depth_Terms_Before_Warnings(int32_t k, int32_t i, Variant variant, SoftClayCurve& v) {
    const InputOptions& o = g_Input.Options;
    const double z = PY_Curve_Depth(i);
    v.x = fn_PY_Formula_Depth(k, z, o.IUNITS == 2 ? -2.54e-10 : -1e-8);
    Get_Pile_Properties_At_X(g_Nodes.XNode[i]);
    v.b = g_PileAtX.PileWidthAtX;
    v.c = fn_c(z);
    if (Run_Failed()) return false;
    v.at_interface = g_SoilProps.b_AtNode;
    v.gamma = fn_Avg_Eff_Unit_Weight(z);
    if (Run_Failed()) return false;

    if (variant == Variant::Matlock) {
        v.J = o.DefaultJ;
        v.pm = fn_P_Multiplier_At_Depth(z);
        if (Run_Failed()) return false;
        v.ym = fn_Y_Multiplier_At_Depth(z);
        if (Run_Failed()) return false;
        v.e50 = fn_E50_At_Depth(z);
        if (v.e50 <= 0.0 && !Default_E50(v.c, &v.e50)) {
            g_Run.i_ErrorStatus = 237;
            return false;
        }
    } else {
        v.J = fn_J_At_Depth(z);
        v.pm = fn_P_Multiplier_At_Depth(z);
        if (Run_Failed()) return false;
        v.ym = fn_Y_Multiplier_At_Depth(z);
        if (Run_Failed()) return false;
    }
    return true;
}

// Strengths above the range of the criterion, away from layer interfaces
// (recorded at every evaluation of the curve).
void Strength_Warnings(const SoftClayCurve& v) {
    if (v.at_interface) return;
    const int32_t units = g_Input.Options.IUNITS;
    if (units == 1 && v.c > Psf_In_Psi(kHighestStrengthPsf)) Record_Warning(-3041);
    if (units == 2 && v.c > Psf_In_KPa(kHighestStrengthPsf)) Record_Warning(-3042);
}

// The rest of the depth terms: the cohesion check, e50 of "SoftClyJ", the
// side factors, Xr, y50 and the flat-ground wedge factor.  False when the
// run must end (status set).
bool Depth_Terms_After_Warnings(int32_t i, Variant variant, SoftClayCurve& v) {
    if (i > g_PY.i_LayerTopNode && v.c < 1e-10) {
        Cohesion_Error(variant);
        return false;
    }
    if (variant == Variant::WithJ) {
        v.e50 = fn_E50_At_Depth(PY_Curve_Depth(i));
        if (v.e50 <= 0.0 && !Default_E50(v.c, &v.e50)) {
            g_Run.i_ErrorStatus = 238;
            return false;
        }
    }
    if (!Compute_Side_Factors(0.0, &v.side)) return false;
    v.Xr = std::max(2.5 * v.b, 6.0 * v.c * v.b / (v.gamma * v.b + v.J * v.c));
    v.y50 = 2.5 * v.e50 * v.b;
    v.F_flat = v.gamma * v.x / v.c + 3.0 + v.J * v.x / v.b;
    return true;
}

// The resistances of the curve for the side factor of deflection sign
// `sign` (kept from the last evaluation when the factor is the same).
void Resistances(SoftClayCurve& v, double sign) {
    const double applied = Applied_Side_Factor(v.side, sign);
    if (v.resistances_known && applied == v.side.applied) return;
    v.side.applied = applied;
    const double F =
        std::fabs(g_Input.BatterSlope.EffectiveSlopeAngle) > 1e-20 ? v.F_flat * v.side.applied : v.F_flat;
    v.pu = F < 9.0 ? v.c * v.b * F : 9.0 * v.c * v.b;
    v.p_cd = kCyclicPlateauRatio * v.pu;
    v.p_cs = v.x < v.Xr ? (v.x / v.Xr) * v.p_cd : v.p_cd;
    v.K_lim = kLimitingFactor * v.pu / (kLinearBelow * v.y50);
    v.resistances_known = true;
}

// The curve v of index i in the current direction: its printed block, or
// its secant modulus at the node's deflection.  False when the run must end
// (status set).
bool Evaluate_Curve(int32_t k, int32_t i, Variant variant, SoftClayCurve& v) {
    Resistances(v, PY_Direction_Sign(i));

    if (PY_Print_Mode()) {
        const double z = PY_Curve_Depth(i);
        Print_Curve(k, i, variant, v, z, z - g_Input.SoilProfile.GroundSurfaceDepth);
        return true;
    }

    // With both multipliers 1 (the usual case) the divisions and products by
    // them are left out: they would give the same bits.
    const bool unit_multipliers = v.ym == 1.0 && v.pm == 1.0;
    const double deflection = std::fabs(g_Nodes.YNode[i] - g_Nodes.SoilMovementAtNode[i]);
    const double y = unit_multipliers ? deflection : deflection / v.ym;
    const bool limiting = y < kLinearBelow * v.y50;
    double Es;
    // On the straight part the p-multiplier does not enter, and a y-multiplier
    // below 1 is taken as 1: the line meets the multiplied curve at the
    // threshold only for a p-multiplier of 1 and a y-multiplier of 1 or more
    // (otherwise p steps by pm there, or by pm / ym).
    if (limiting) Es = v.ym <= 1.0 ? v.K_lim : v.K_lim / v.ym;
    else if (unit_multipliers) Es = Soft_Clay_p(v, y) / y;
    else Es = v.pm * Soft_Clay_p(v, y) / (v.ym * y);
    g_Nodes.EsNode[i] = Es;
    if (!std::isfinite(Es)) {
        Modulus_Error(variant, limiting, i);
        return false;
    }
    Set_PY_Nodal_Load(i);
    return true;
}

// One curve of index i in the current direction: the depth terms kept for
// the node in this solve, or computed now (and kept).  False when the run
// must end (status set).
bool Soft_Clay_Curve(int32_t k, int32_t i, Variant variant) {
    if (SoftClayCurve* kept = Kept_Depth_Terms<SoftClayCurve>(i, k)) {
        Strength_Warnings(*kept);
        return Evaluate_Curve(k, i, variant, *kept);
    }
    SoftClayCurve fresh;
    fresh.cyclic = g_Input.Options.b_CyclicLoading;
    if (!Depth_Terms_Before_Warnings(k, i, variant, fresh)) return false;
    Strength_Warnings(fresh);
    if (!Depth_Terms_After_Warnings(i, variant, fresh)) return false;
    SoftClayCurve* v = Keep_Depth_Terms(i, k, fresh);
    return Evaluate_Curve(k, i, variant, v != nullptr ? *v : fresh);
}

void Soft_Clay(int32_t k, Variant variant) {
    For_Each_PY_Curve([&](int32_t i) { return Soft_Clay_Curve(k, i, variant); });
}

}  // namespace

// Soft clay with J = 0.5, layer k.  Status: Input Data Errors 12 (zero
// cohesion inside the layer), 44, and those of the soil lookups; Runtime
// Errors 33/34 (modulus not a finite number), 37 (no default epsilon-50 in
// generic units).
void Compute_PY_Soft_Clay(int32_t k) { Soft_Clay(k, Variant::Matlock); }

// Soft clay with J from the input, layer k.  Status: Input Data Errors 71,
// 44 and those of the lookups; Runtime Errors 35/36 and 38.
void Compute_PY_Soft_Clay_J(int32_t k) { Soft_Clay(k, Variant::WithJ); }

}  // namespace torvi
