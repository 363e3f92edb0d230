// Massive rock p-y criterion after Liang et al. (2009).
//
// The rock mass follows the Hoek-Brown envelope (blast damage factor 0):
//   m_b = m_i exp((GSI - 100) / 28),  s = exp((GSI - 100) / 9),
//   a = max(0.5, 0.65 - GSI / 200),   sigma1 = sigma3 + q_u (m_b sigma3 / q_u + s)^a
// turned into an equivalent friction angle phi' and cohesion c' at a
// confining stress.  A wedge near the rock surface (confining stress at a
// third of the socket depth H) gives p_us, flow around the pile at depth
// gives p_ud; p_u = min(p_us, p_ud).  The curve is the hyperbola
//   p = y / (1 / K_i + y / p_u),
//   K_i = (b / D_ref) E_rm exp(-2 nu) (EI / (E_rm b^4))^0.284,
// D_ref = 12 in | 0.3048 m, E_rm the input rock mass modulus or
// (E_i / 100) exp(GSI / 21.7).  No static/cyclic difference, no direction,
// no sloping ground, no equivalent depth.  Units: lb, in, psi | kN, m, kPa.
#include "soil/massive_rock.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/py_table.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "core/unit_labels.h"
#include "core/warnings.h"
#include "input/hoek_brown_rock_types.h"
#include "input/input_model.h"
#include "pile/nodal_results.h"
#include "pile/pile_properties.h"
#include "pile/pile_solution.h"
#include "soil/py_frame.h"
#include "soil/soil_properties.h"

namespace torvi {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kQuarterPi = 0.7853981633974483;

// Equivalent Mohr-Coulomb values of the Hoek-Brown envelope at one
// confining stress (stresses psi | kPa, angle in radians).
struct MohrCoulomb {
    double sigma3 = 0.0, sigma1 = 0.0, sigma_n = 0.0, tau = 0.0, phi = 0.0, c = 0.0;
};

// Working values of one curve (internal units).
struct MassiveRockCurve {
    double b = 0.0, EI = 0.0, H = 0.0;
    double qu = 0.0, nu = 0.0, mi = 0.0, gsi = 0.0, Ei = 0.0, Erm_in = 0.0, Erm = 0.0;
    double mb = 0.0, s = 0.0, a = 0.0;
    double gamma = 0.0;      // average effective unit weight above the curve
    double sigma_top = 0.0;  // effective overburden at the rock surface
    MohrCoulomb wedge{}, flow{};
    double theta = 0.0, beta = 0.0, Ka = 0.0, K0 = 0.0, z0 = 0.0;
    double C[6] = {};        // C1..C5 (index 0 unused)
    double Ka_d = 0.0, P_active = 0.0, tau_max = 0.0;
    double pus = 0.0, pud = 0.0, pu = 0.0, Ki = 0.0;
    double pm = 1.0, ym = 1.0;
};

MohrCoulomb Equivalent_Mohr_Coulomb(double sigma3, const MassiveRockCurve& v) {
    MohrCoulomb m;
    m.sigma3 = sigma3;
    const double delta = v.qu * std::pow(v.mb * sigma3 / v.qu + v.s, v.a);
    m.sigma1 = sigma3 + delta;
    m.sigma_n = sigma3 + delta * delta / (2.0 * delta + 0.5 * v.mb * v.qu);
    m.tau = (m.sigma_n - sigma3) * std::sqrt(1.0 + v.mb * v.qu / (2.0 * delta));
    // 2 tau / delta is at most 1 in exact arithmetic.
    m.phi = kHalfPi - std::asin(std::min(1.0, 2.0 * m.tau / delta));
    m.c = m.tau - m.sigma_n * std::tan(m.phi);
    return m;
}

// Ultimate resistances and initial slope of the curve from the values read
// at the depth (wedge stresses already in v.wedge.sigma3 and v.sigma_top).
void Compute_Resistance(MassiveRockCurve& v, double x_g, bool us) {
    v.mb = v.mi * std::exp((v.gsi - 100.0) / 28.0);
    v.s = std::exp((v.gsi - 100.0) / 9.0);
    v.a = std::max(0.5, 0.65 - v.gsi / 200.0);

    // Wedge near the rock surface.
    const MohrCoulomb w = v.wedge = Equivalent_Mohr_Coulomb(v.wedge.sigma3, v);
    const double H = v.H, b = v.b, g = v.gamma, st = v.sigma_top;
    v.theta = w.phi / 2.0;
    v.beta = kQuarterPi + w.phi / 2.0;
    v.Ka = std::pow(std::tan(kQuarterPi - w.phi / 2.0), 2);
    v.K0 = 1.0 - std::sin(w.phi);
    const double sigma_m = st + 0.5 * g * H;
    const double tb = std::tan(v.beta), tt = std::tan(v.theta), tp = std::tan(w.phi);
    const double cb = std::cos(v.beta), sb = std::sin(v.beta), ct = std::cos(v.theta), s_t = std::sin(v.theta);
    double* C = v.C;
    C[1] = (H * tb / ct) * (sigma_m * v.K0 * tp + w.c);
    const double Cc = (2.0 * H * tb * tt + b) * w.c;
    C[2] = (((st + g * H) * b + (2.0 * st + g * H) * H * tb * tt) * tb + 2.0 * C[1] * ct * cb + Cc) / (sb - tp * cb);
    C[3] = Cc / cb + C[2] * tp;
    C[4] = H * tb * v.K0 * sigma_m / ct;
    v.z0 = 2.0 * w.c / (g * std::sqrt(v.Ka)) - st / g;
    // (H - z0) gamma written out, so that a unit weight of zero needs no
    // division.
    C[5] = std::max(0.0, (H * g - 2.0 * w.c / std::sqrt(v.Ka) + st) * v.K0 * b);
    v.pus = (2.0 * C[1] * ct + C[3]) * sb + C[2] * cb - 2.0 * C[4] * s_t - C[5];

    // Flow around the pile at depth.
    const MohrCoulomb f = v.flow = Equivalent_Mohr_Coulomb(std::max(0.0, x_g * g), v);
    v.Ka_d = std::pow(std::tan(kQuarterPi - f.phi / 2.0), 2);
    v.P_active = std::max(f.sigma3 * v.Ka_d - 2.0 * f.c * std::sqrt(v.Ka_d), 0.0);
    v.tau_max = (us ? 5.4194 : 14.23025) * std::sqrt(v.qu);
    v.pud = (kQuarterPi * f.sigma1 - v.P_active + 2.0 * v.tau_max / 3.0) * b;
    v.pu = std::min(v.pus, v.pud);

    v.Erm = v.Erm_in > 0.0 ? v.Erm_in : (v.Ei / 100.0) * std::exp(v.gsi / 21.7);
    const double d_ref = us ? 12.0 : 0.3048;
    v.Ki = (b / d_ref) * v.Erm * std::exp(-2.0 * v.nu) * std::pow(v.EI / (v.Erm * std::pow(b, 4)), 0.284);
}

double Massive_Rock_p(const MassiveRockCurve& v, double y) {
    if (y <= 0.0) return 0.0;
    return y / (1.0 / v.Ki + y / v.pu);
}

std::string Depth_With_Unit(double d) {
    return Format_Fixed(d, 0, 3, g_Files.report.comma) + " " + Pad_Right(g_Units.c_UnitLength, 3);
}

// Value of `column` of layer k at depth z, linear through the layer's two
// points (a layer of some thickness).
double Layer_Line_Value(int32_t k, double z, const std::array<double, kMaxPropertyPoints + 1>& column) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const int32_t t = 2 * k - 1, b = 2 * k;
    return column[t] + (z - s.StrengthDepth[t]) * (column[b] - column[t]) / (s.StrengthDepth[b] - s.StrengthDepth[t]);
}

// The depth range and value checks of Poisson's ratio and the rock mass
// modulus (blocks to the report, then the run-message file; status set
// directly).
double Checked_Layer_Value(double z, int32_t k, const std::array<double, kMaxPropertyPoints + 1>& column,
                           bool poisson) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const int32_t t = 2 * k - 1, b = 2 * k;
    const std::string layer = Format_Integer(k, 0);
    const std::initializer_list<OutputChannel*> both = {&g_Files.report, &g_Files.messages};
    const int32_t range_error = poisson ? 83 : 87, thickness_error = poisson ? 84 : 88;
    if (z < s.StrengthDepth[t] || z > s.StrengthDepth[b]) {
        Write_Catalogue_Block("INP0" + std::to_string(range_error),
                              {layer, Depth_With_Unit(s.StrengthDepth[t]), Depth_With_Unit(s.StrengthDepth[b]),
                               Depth_With_Unit(z)},
                              both);
        g_Run.i_ErrorStatus = 100 + range_error;
        return 0.0;
    }
    const double thickness = s.StrengthDepth[b] - s.StrengthDepth[t];
    if (thickness <= 0.0) {
        const std::string key = "INP0" + std::to_string(thickness_error);
        Write_Catalogue_Block(key + "/head", {}, both);
        Write_Catalogue_Block(key, {layer, Depth_With_Unit(s.StrengthDepth[t]), Depth_With_Unit(s.StrengthDepth[b])},
                              both);
        g_Run.i_ErrorStatus = 100 + thickness_error;
        return 0.0;
    }
    const double v = Layer_Line_Value(k, z, column);
    int32_t error = 0;
    if (poisson && !(v > 0.0)) error = 85;
    else if (poisson && !(v < 0.5)) error = 86;
    else if (!poisson && !(v >= 0.0)) error = 89;
    if (error != 0) {
        Write_Catalogue_Block("INP0" + std::to_string(error),
                              {layer, Format_Scientific(v, 10, 3, g_Files.report.comma)}, both);
        g_Run.i_ErrorStatus = 100 + error;
        return 0.0;
    }
    return v;
}

// Bending stiffness of the pile at a printed curve of depth z: the initial
// stiffness of the section that holds the depth.
double Print_Mode_EI(int32_t j, double z) {
    const SectionsData& sec = g_Input.Sections;
    const int32_t S = std::clamp<int32_t>(sec.i_NumSections, 0, kMaxSections);
    int32_t s = 0;
    for (int32_t i = 1; i <= S && s == 0; ++i)
        if (2 * i <= kMaxPilePropPoints && sec.PilePropX[2 * i] >= z) s = i;
    if (s == 0) s = S;  // below the last section: the deepest section
    double EI = 0.0;
    if (s >= 1) {
        const int32_t top = g_Nodes.i_TopNodeInSection[s];
        if (top >= 1 && top <= kNodeSlots) EI = g_Nodes.EINodeInitial[top];
        if (!(EI > 0.0)) EI = fn_EI_at_Node(j, s, 1);
        if (Run_Failed()) return 0.0;
    }
    if (!(EI > 0.0)) {
        // No node or table yet: the elastic stiffness of the station.
        Get_Pile_Properties_At_X(z);
        EI = g_PileAtX.PileEIAtX;
    }
    return EI;
}

void Line_W(std::string_view label, double value, std::string_view unit) {
    Write_PY_Text_Line(label, value, Real_Field_Text(value, 12, g_Files.report.comma) + std::string(unit));
}

void Print_Curve(int32_t k, int32_t j, const MassiveRockCurve& v, double z, double x_g) {
    Begin_PY_Printed_Curve(j);
    const InputOptions& o = g_Input.Options;
    const bool si = o.IUNITS == 2;
    const UnitLabels& u = g_Units;
    const std::string stress = Trim_Right(u.c_UnitStress), stress4 = Pad_Right(u.c_UnitStress, 4);
    const std::string length = Trim_Right(u.c_UnitLength), fpl = Trim_Right(u.c_UnitForcePerLength);

    Write_PY_Title("p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009");
    Write_PY_Int_Line("Soil Layer Number", k, 10);
    Write_PY_Depth_Lines(k, z, x_g);
    if (si) Write_PY_Real_Line("Pile diameter", 1000.0 * v.b, 12, 3, "mm");
    else Write_PY_Real_Line("Pile diameter", v.b, 12, 3, "in");
    Line_W("Bending Stiffness of pile (Initial)", v.EI, si ? " kN-m^2" : " lb-in^2");
    Write_PY_Real_Line("Uniaxial compressive strength", v.qu, 12, 3, stress);
    if (si) Write_PY_Real_Line("Average Effective Unit Weight", v.gamma, 12, 3, "kN/m3");
    else Write_PY_Real_Line("Average Effective Unit Weight", 1728.0 * v.gamma, 12, 3, "pcf");
    Write_PY_Real_Line("Poisson's Ratio", v.nu, 12, 4);
    const double mi = std::trunc(v.mi);
    Write_PY_Int_Line("Hoek-Brown Material Index, mi",
                      static_cast<int32_t>(std::clamp(mi, -2147483647.0, 2147483647.0)), 10);
    Write_PY_Real_Line("Geological Strength Index, GSI", v.gsi, 12, 3);
    Line_W("Intact Rock Modulus", v.Ei, " " + stress4);
    Write_PY_Real_Line("Blast damage factor", 0.0, 12, 3);
    Write_PY_Real_Line("m_b", v.mb, 12, 3);
    Line_W("a", v.a, "");
    Line_W("s", v.s, "");
    Line_W(v.Erm_in > 0.0 ? "Rock Mass Modulus (from input)" : "Rock Mass Modulus (computed)", v.Erm, " " + stress4);
    Write_PY_Real_Line("H_socket", v.H, 12, 3, length);
    Write_PY_Real_Line("Effective overburden stress at rock surface", v.sigma_top, 12, 3, stress);
    Write_PY_Real_Line("Sigma at H_socket/3 for p_us", v.wedge.sigma3, 12, 3, stress);
    Write_PY_Real_Line("Sigma_1 for p_us", v.wedge.sigma1, 12, 3, stress);
    Write_PY_Real_Line("Sigma_n for p_us", v.wedge.sigma_n, 12, 3, stress);
    Write_PY_Real_Line("Tau for p_us", v.wedge.tau, 12, 3, stress);
    Write_PY_Real_Line("Effective friction in radians for p_us", v.wedge.phi, 12, 3, "rad");
    Write_PY_Real_Line("Effective friction in degrees for p_us", v.wedge.phi * 180.0 / kPi, 12, 3, "deg");
    Write_PY_Real_Line("Effective cohesion for p_us", v.wedge.c, 12, 3, stress);
    Write_PY_Real_Line("Theta in radians for p_us", v.theta, 12, 3, "rad");
    Write_PY_Real_Line("Beta in radians for p_us", v.beta, 12, 3, "rad");
    Write_PY_Real_Line("Ka for p_us", v.Ka, 12, 3);
    Write_PY_Real_Line("Ko for p_us", v.K0, 12, 3);
    Write_PY_Real_Line("Zo for p_us", v.z0, 12, 3);
    for (int n = 1; n <= 5; ++n) Line_W("C" + std::to_string(n), v.C[n], " " + fpl);
    Write_PY_Real_Line("Sigma_3 used for p_ud", v.flow.sigma3, 12, 3, stress);
    Write_PY_Real_Line("Sigma_1 for p_ud", v.flow.sigma1, 12, 3, stress);
    Write_PY_Real_Line("Effective friction angle in radians for p_ud", v.flow.phi, 12, 3, "rad");
    Write_PY_Real_Line("Effective friction angle in degrees for p_ud", v.flow.phi * 180.0 / kPi, 12, 3, "deg");
    Write_PY_Real_Line("Effective cohesion for p_ud", v.flow.c, 12, 3, stress);
    Write_PY_Real_Line("Ka for p_ud", v.Ka_d, 12, 3);
    Write_PY_Real_Line("P_active", v.P_active, 12, 3, stress);
    Write_PY_Real_Line("Maximum interface shear stress, Tau_max", v.tau_max, 12, 3, stress);
    Write_PY_Real_Line("p_us", v.pus, 12, 3, fpl);
    Write_PY_Real_Line("p_ud", v.pud, 12, 3, fpl);
    Write_PY_Real_Line(v.pud > v.pus ? "p_u (shallow conditions control)" : "p_u (deep conditions control)", v.pu, 12,
                       3, fpl);
    Write_PY_Real_Line("K_i", v.Ki, 12, 3, stress);
    Write_PY_Real_Line("p-multiplier", v.pm, 12, 5);
    Write_PY_Real_Line("y-multiplier", v.ym, 12, 5);
    Report_Blank(1);
    Report_Line(v.Erm_in > 0.0 ? "Computation Option 2: Input value for rock mass modulus used in computations."
                               : "Computation Option 1: Rock mass modulus value computed internally.");

    Write_PY_Table_Heading(o.IUNITS);
    Write_PY_Line_7(j,
                    si ? "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. "
                       : "Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. ",
                    false);
    // p / p_u = c / (1 + c): 0, 0.1, ..., 0.96 and 28.8 / 29.8.
    static const double kMultiple[17] = {0.0,       1.0 / 9.0,   0.25,        3.0 / 7.0, 2.0 / 3.0, 1.0,
                                         1.5,       7.0 / 3.0,   4.0,         17.0 / 3.0, 9.0,      183.0 / 17.0,
                                         93.0 / 7.0, 47.0 / 3.0, 19.0,        24.0,      28.8};
    const double yr = v.pu / v.Ki;
    const double stretch = PY_Stretch_Factor(j, 28.8 * yr);
    for (int32_t n = 1; n <= 17; ++n) {
        const double y = kMultiple[n - 1] * yr * stretch;
        const double p = Massive_Rock_p(v, y);
        Write_PY_Table_Row(v.ym * y, v.pm * p);
        Write_PY_Line_8(n, v.ym * y, v.pm * p,
                        si ? "): y (m),  p (kN/m),  for Massive Rock" : "): y (in), p (lb/in), for Massive Rock");
    }
}

// One curve of index j.  `last_EI` carries the stiffness of the previous
// node of this call.  False when the run must end (status set).
bool Massive_Rock_Curve(int32_t k, int32_t j, double& last_EI) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const bool print = PY_Print_Mode();
    const bool us = g_Input.Options.IUNITS == 1;
    MassiveRockCurve v;
    const double z = PY_Curve_Depth(j);
    const double x_g = z - s.GroundSurfaceDepth;
    if (print) {
        v.EI = Print_Mode_EI(j, z);
        if (Run_Failed()) return false;
    }
    if (!PY_Multipliers_And_Width(z, g_Nodes.XNode[j], &v.pm, &v.ym, &v.b)) return false;
    const double y = std::fabs(g_Nodes.YNode[j] - g_Nodes.SoilMovementAtNode[j]) / v.ym;
    if (!print) {
        if (!std::isnan(g_Nodes.EINodeInitial[j])) last_EI = g_Nodes.EINodeInitial[j];
        v.EI = last_EI;
    }

    v.gamma = fn_Avg_Eff_Unit_Weight(z);
    if (Run_Failed()) return false;
    v.qu = fn_HB_qu_at_Depth_X(z);
    if (Run_Failed()) return false;
    // The Hoek-Brown envelope is scaled by the strength: none, no rock.
    if (!(v.qu > 0.0)) {
        Stop_With_Input_Error(59, "INP059/massive-rock",
                              {Format_Integer(k, 0), Format_Fixed(v.qu, 0, 3, g_Files.report.comma),
                               Trim_Right(g_Units.c_UnitStress), PY_Depth_Text(z)});
        return false;
    }
    v.mi = fn_HB_mi_Of_Layer(k);
    v.gsi = fn_GSI_Of_Layer(k);
    v.nu = fn_Poissons_Ratio_At_Depth(z, k);
    if (Run_Failed()) return false;
    v.Ei = fn_Soil_Prop18_At_Depth(k, z);
    v.Erm_in = fn_Rock_Mass_Modulus_At_Depth(z, k);
    if (Run_Failed()) return false;

    if (v.Erm_in > 0.0) {
        const double ratio = v.Erm_in / v.qu;
        if (ratio < 10.0 || ratio > 350.0) Record_Warning(-330);
    } else {
        const double ratio = v.Ei / v.qu;
        if (ratio < 75.0 || ratio > 350.0) Record_Warning(-331);
    }
    if (!(v.Ei > 0.0) && !(v.Erm_in > 0.0)) {
        Write_Catalogue_Block("INP082", {}, {&g_Files.report});
        Write_Catalogue_Block("INP082/msg", {}, {&g_Files.messages});
        g_Run.i_ErrorStatus = 182;
        return false;
    }

    v.H = g_Nodes.XNode[j] - s.XLayerTop[k];
    const double z3 = s.XLayerTop[k] + v.H / 3.0;
    const double gamma3 = fn_Avg_Eff_Unit_Weight(z3);
    if (Run_Failed()) return false;
    v.wedge.sigma3 = std::max(0.0, (z3 - s.GroundSurfaceDepth) * gamma3);
    const double gamma_top = fn_Avg_Eff_Unit_Weight(s.XLayerTop[k]);
    if (Run_Failed()) return false;
    v.sigma_top = std::max(0.0, gamma_top * (s.XLayerTop[k] - s.GroundSurfaceDepth));
    Compute_Resistance(v, x_g, us);

    if (print) {
        Print_Curve(k, j, v, z, x_g);
        return true;
    }
    g_Nodes.EsNode[j] = y < 1e-14 ? v.Ki / v.ym : v.pm * Massive_Rock_p(v, y) / (y * v.ym);
    return true;
}

}  // namespace

double fn_Soil_Prop18_At_Depth(int32_t k, double z) {
    if (k < 1 || k > kMaxLayers) return 0.0;
    return Layer_Line_Value(k, z, g_Input.SoilProfile.StrengthEi);
}

double fn_Rock_Mass_Modulus_As_Given(int32_t k, double z) {
    if (k < 1 || k > kMaxLayers) return 0.0;
    return Layer_Line_Value(k, z, g_Input.SoilProfile.StrengthErm);
}

double fn_Poissons_Ratio_At_Depth(double z, int32_t k) {
    if (k < 1 || k > kMaxLayers) return 0.0;
    return Checked_Layer_Value(z, k, g_Input.SoilProfile.StrengthPoisson, true);
}

double fn_Rock_Mass_Modulus_At_Depth(double z, int32_t k) {
    if (k < 1 || k > kMaxLayers) return 0.0;
    return Checked_Layer_Value(z, k, g_Input.SoilProfile.StrengthErm, false);
}

double fn_HB_mi_Of_Layer(int32_t k) {
    return (k >= 1 && k <= kMaxLayers) ? g_Input.SoilProfile.StrengthMi[2 * k - 1] : 0.0;
}

double fn_GSI_Of_Layer(int32_t k) {
    return (k >= 1 && k <= kMaxLayers) ? g_Input.SoilProfile.StrengthGSI[2 * k - 1] : 0.0;
}

void Compute_PY_Massive_Rock(int32_t k) {
    if (k < 1 || k > kMaxLayers) return;
    const int32_t first = PY_First_Index(), last = PY_Last_Index();
    if (g_PY.i_LayerBottomNode < g_PY.i_LayerTopNode || last < first) return;
    // mi comes from the rock type; a type outside the table has none.
    if (!fn_HB_Rock_Type(g_Input.SoilProfile.i_MassRockType[2 * k - 1])) {
        Stop_Unknown_Rock_Type(k);
        return;
    }
    double last_EI = 0.0;
    for (int32_t j = first; j <= last; ++j)
        if (!Massive_Rock_Curve(k, j, last_EI)) return;
}

}  // namespace torvi
