// Layering correction by equivalent depths.
//
// F1(k) is the integral over layer k of its ultimate resistance per unit
// length (Simpson's rule, 100 panels); F0(k) the sum of the F1 of the layers
// above.  For a layer of a model with a shallow and a deep resistance (soft
// and stiff clays, Reese and API sands, cemented c-phi soil) the equivalent
// depth of its top is where the integral of its own resistance, marched from
// the ground surface in 1 cm steps, reaches F0.
// Depths in in | m, resistances in lb/in | kN/m, integrals in lb | kN.
#include "soil/layering.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "core/unit_labels.h"
#include "pile/pile_properties.h"
#include "soil/py_frame.h"
#include "soil/sand_resistance.h"
#include "soil/soil_properties.h"
#include "soil/stiff_clay_free_water.h"

namespace torvi {

constinit LayeringState g_Layering;

namespace {

constexpr double kPi = 3.141592653589793;
// Cyclic soft clay: the plateau 0.5 3^(1/3) pu.
const double kSoftClayCyclicFactor = 0.5 * std::cbrt(3.0);
// Unit conversions of the liquefied-sand resistance, which is written in kN and m.
constexpr double kMetresPerInch = 0.0254;
constexpr double kKNm3PerPci = 271.4471312;
constexpr double kLbInPerKNm = 5.710146660845636;
constexpr double kPsfPerKPa = 20.8854351212083;

int32_t Num_Layers() { return std::clamp(g_Input.SoilProfile.i_Number_of_Layers, 0, kMaxLayers); }

bool Is_Rock_Layer(int32_t k) {
    const int32_t m = g_Input.SoilProfile.i_SoilLayer_py_Type[k];
    return Soil_Model_Is(m, "WeakRock") || Soil_Model_Is(m, "Vuggy LS") || Soil_Model_Is(m, "Piedmont") ||
           Soil_Model_Is(m, "MassRock") || Soil_Model_Is(m, "Frz Soil");
}

double Physical_Top(int32_t k) { return g_Input.SoilProfile.XLayerTop[k] - g_Input.SoilProfile.GroundSurfaceDepth; }

// Integration step of the searches: 1 cm.
double Search_Step() { return g_Input.Options.IUNITS == 1 ? 1.0 / 2.54 : 0.01; }
// Longest march of a search: 10 km in 1 cm steps, far beyond any equivalent
// depth of a layer that resists at all; it only ends a march whose
// resistance is vanishingly small.
constexpr int32_t kMaxSearchSteps = 1000000;

// Depth where the running integral of pu from the ground surface reaches
// F0(k).  A weak layer below a strong one may need more than the embedded
// length to get there, so the march goes on below the pile tip as long as the
// layer resists.  A layer whose resistance has built up nothing by the depth
// of the tip, or is not a number, keeps its physical depth, and so does one
// whose integral has not reached F0 after kMaxSearchSteps.  With deep_moves
// (the sand-type resistances) the deep resistance is taken at a depth that
// moves from the surface towards the physical depth as the integral fills.
// pu(z, z_d) is the resistance of the layer's own soil at depth z below the
// ground surface, with the deep (flow) resistance taken at depth z_d.
template <class Resistance>
double Equivalent_Depth_Search(int32_t k, const Resistance& pu, bool deep_moves) {
    const double physical = Physical_Top(k);
    const double F0 = g_Layering.F0_Integral[k];
    if (std::fabs(F0) <= 1e-14) return physical;
    const double dz = Search_Step();
    const double S1 = (pu(0.0, 0.0) + pu(dz, dz)) * dz / 2.0 - F0;
    if (!std::isfinite(S1)) return physical;
    if (S1 >= 0.0) return 0.0 - dz * (-F0) / (S1 + F0);

    const double tip = g_Input.Sections.PileLength - g_Input.SoilProfile.GroundSurfaceDepth;
    double z = dz, S = S1, z_prev = 0.0, S_prev = S1;
    for (int32_t step = 0; S < 0.0; ++step) {
        if ((z >= tip && !(S + F0 > 0.0)) || step >= kMaxSearchSteps) return physical;
        z_prev = z;
        z += dz;
        S_prev = S;
        const double moving = std::max(0.0, (1.0 - std::fabs(S_prev / F0)) * physical);
        const double d_prev = deep_moves ? std::max(z_prev, moving) : z_prev;
        const double d = deep_moves ? std::max(z, moving) : z;
        S += (pu(z_prev, d_prev) + pu(z, d)) * dz / 2.0;
        if (!std::isfinite(S)) return physical;
    }
    return z_prev - (z - z_prev) * S_prev / (S - S_prev);
}

// Clay wedge c b (3 + gamma z / c + J z / b), at most 9 c b; none without
// cohesion.
double Clay_Wedge_pu(double c, double gamma, double J, double z, double b) {
    if (!(c > 0.0)) return 0.0;
    return std::min(c * b * (3.0 + gamma * z / c + J * z / b), 9.0 * c * b);
}

// Unit weight and pile width at the top of layer k, as the searches use them.
bool Search_Top_Values(int32_t k, double* gamma, double* b) {
    const double top = g_Input.SoilProfile.XLayerTop[k];
    *gamma = fn_Avg_Eff_Unit_Weight(top);
    if (Run_Failed()) return false;
    Get_Pile_Properties_At_X(top);
    *b = g_PileAtX.PileWidthAtX;
    return true;
}

// Values of a sand-type search: the friction angle of the layer's top point
// (of its bottom point when the top holds none) and the unit weight and pile
// width at its top.  The layer keeps its physical depth until the search
// ends.  False after the input error of a layer without friction angle.
bool Sand_Search_Values(int32_t k, const char* key, int number, SandAngles* a, double* gamma, double* b) {
    const SoilProfileData& s = g_Input.SoilProfile;
    g_Layering.XLayerTopEquiv[k] = Physical_Top(k);
    double deg = s.StrengthPhi[2 * k - 1];
    if (deg < 1e-10) deg = s.StrengthPhi[2 * k];
    if (deg < 1e-10) {
        Write_Catalogue_Block(key, {Format_Integer(k, 10)}, {&g_Files.messages, &g_Files.report});
        Stop_Run_With_Error(Input_Error_Name(number), 100 + number);
        return false;
    }
    *a = Sand_Angles(deg * kPi / 180.0);
    return Search_Top_Values(k, gamma, b);
}

void Solve_Equivalent_Depth_Clay(int32_t k) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const InputOptions& o = g_Input.Options;
    const int32_t model = s.i_SoilLayer_py_Type[k];
    const double c = s.StrengthC[2 * k - 1];
    double gamma = 0.0, b = 0.0;
    if (!Search_Top_Values(k, &gamma, &b)) return;
    double result = Physical_Top(k);
    if (Soil_Model_Is(model, "SoftClay") || Soil_Model_Is(model, "SoftClyJ")) {
        double J = Soil_Model_Is(model, "SoftClay") ? o.DefaultJ : fn_J_At_Depth(s.XLayerTop[k]);
        if (J <= 0.0) J = 0.5;
        const bool cyclic = o.b_CyclicLoading;
        const double x_r = 6.0 * c * b / (gamma * b + c * J);
        result = Equivalent_Depth_Search(
            k,
            [=](double z, double) {
                const double pu = Clay_Wedge_pu(c, gamma, J, z, b);
                return cyclic ? pu * kSoftClayCyclicFactor * z / x_r : pu;
            },
            false);
    } else if (Soil_Model_Is(model, "StfClyBW")) {
        const double ca = fn_Avg_c_Above_Depth(s.XLayerTop[k]);
        if (Run_Failed()) return;
        const bool cyclic = o.b_CyclicLoading;
        result = Equivalent_Depth_Search(
            k,
            [=](double z, double) {
                const double pc = std::min(Stiff_Clay_Free_Water_Wedge(ca, gamma, b, z), 11.0 * c * b);
                const double r = z / b;
                return Stiff_Clay_Free_Water_Residual(pc, fn_As_Stiff_Clay_Free_Water(r),
                                                      fn_Ac_Stiff_Clay_Free_Water(r), cyclic);
            },
            false);
    } else {  // StfClyAW, StfClyAK
        result = Equivalent_Depth_Search(
            k, [=](double z, double) { return Clay_Wedge_pu(c, gamma, 0.5, z, b); }, false);
    }
    g_Layering.XLayerTopEquiv[k] = result;
}

// ---- Ultimate resistance of the layer integral -----------------------------

// Depths of point i of the layer integral.
struct F1Point {
    double X1 = 0.0;  // below the pile head: every property lookup
    double z = 0.0;   // equivalent depth below the ground surface
    double z_p = 0.0; // physical depth below the ground surface
    double X3 = 0.0;  // equivalent depth below the pile head
    double b = 0.0, gamma = 0.0;
};

// Value of a property column linear over layer k at depth X.
double Linear_Over_Layer(int32_t k, const std::array<double, kMaxPropertyPoints + 1>& column, double X) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const double top = s.XLayerTop[k], thickness = s.XLayerBottom[k] - top;
    const double a = column[2 * k - 1], e = column[2 * k];
    if (!(thickness != 0.0)) return a;
    return a + (e - a) * (X - top) / thickness;
}

// Liquefied sand (Rollins et al.) in kN/m at physical depth z_p: diameter
// factor times the resistance of a 0.3 m pile, at most 15 kN/m.
double Liquefied_Sand_pu_kN(int32_t k, const F1Point& p) {
    const bool us = g_Input.Options.IUNITS == 1;
    const double b_m = us ? p.b * kMetresPerInch : p.b;
    const double f = b_m >= 0.3 ? 3.81 * std::log(b_m) + 5.6 : (b_m / 0.3) * 1.0128636155181834;
    double z_m = us ? p.z_p * kMetresPerInch : p.z_p;
    if (k > 1) z_m *= (us ? p.gamma * kKNm3PerPci : p.gamma) / 10.0;
    const double u = z_m + 1.0;
    const double p150 = 3e-7 * std::pow(u, 6.05) * std::pow(420.0 * std::pow(u, 0.11), 2.85 * std::pow(u, -0.41));
    return f * std::min(p150, 15.0);
}

// Residual strength of a hybrid liquefied sand layer at X (psi | kPa).
double Residual_Strength(int32_t k, double X) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const bool us = g_Input.Options.IUNITS == 1;
    if (s.StrengthSr[2 * k - 1] > 0.0 || s.StrengthSr[2 * k] > 0.0) return Linear_Over_Layer(k, s.StrengthSr, X);
    const double N = Linear_Over_Layer(k, s.StrengthSPT, X);
    if (N > 16.0) return us ? 5.15614817361111 : 35.55038871304321;
    const double psf = N < 5.0 ? 87.928907 * N / 5.0 : ((0.083467 * N + 2.000777) * N - 12.642774) * N + 90.689977;
    return us ? psf / 144.0 : psf / kPsfPerKPa;
}

// pu at point p of the layer integral of layer k; false when the run must end.
bool F1_Resistance(int32_t k, int32_t i, const F1Point& p, double* pu) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const InputOptions& o = g_Input.Options;
    const int32_t model = s.i_SoilLayer_py_Type[k];
    const bool us = o.IUNITS == 1;
    const bool cyclic = o.b_CyclicLoading;
    const double z = p.z, b = p.b, gamma = p.gamma;
    *pu = 0.0;
    if (Soil_Model_Is(model, "SoftClay") || Soil_Model_Is(model, "SoftClyJ")) {
        const double c = fn_c(p.X1);
        if (Run_Failed()) {
            Message_Line("An incorrect depth was input to fn_Cu_at_Depth_X for soft clay in Compute_F1");
            return false;
        }
        const double J = Soil_Model_Is(model, "SoftClay") ? 0.5 : fn_J_At_Depth(p.X1);
        *pu = Clay_Wedge_pu(c, gamma, J, z, b);
        if (cyclic) {
            const double x_r = 6.0 * c * b / (b * gamma + c * J);
            if (x_r != 0.0) *pu *= x_r <= p.X3 ? kSoftClayCyclicFactor : kSoftClayCyclicFactor * z / x_r;
        }
    } else if (Soil_Model_Is(model, "StfClyBW")) {
        const double c = fn_c(p.X1);
        if (Run_Failed()) return false;
        const double pc = std::min(Stiff_Clay_Free_Water_Wedge(c, gamma, b, z), 11.0 * c * b);
        const double r = z / b;
        *pu = Stiff_Clay_Free_Water_Residual(pc, fn_As_Stiff_Clay_Free_Water(r), fn_Ac_Stiff_Clay_Free_Water(r),
                                             cyclic);
    } else if (Soil_Model_Is(model, "StfClyAW") || Soil_Model_Is(model, "StfClyAK")) {
        const double c = fn_c(p.X1);
        if (Run_Failed()) return false;
        *pu = Clay_Wedge_pu(c, gamma, 0.5, z, b);
    } else if (Soil_Model_Is(model, "Sand") || Soil_Model_Is(model, "API Sand") || Soil_Model_Is(model, "Cem Silt")) {
        const double phi = fn_Phi_At_Depth(p.X1) * kPi / 180.0;
        if (Run_Failed()) return false;
        const SandAngles a = Sand_Angles(phi);
        if (Soil_Model_Is(model, "Sand")) {
            if (p.X1 > g_Input.Sections.PileLength)
                Message_Line("Xpnt falls below the pile tip for point " + Format_Integer(i, 0) + " at " +
                             Format_Fixed(p.X1, 0, 4, g_Files.messages.comma) + Trim_Right(g_Units.c_UnitLength));
            double A = 0.0, B = 0.0;
            Calc_Sand_A_B_Coefficients(z, b, cyclic, &A, &B);
            *pu = A * std::min(Sand_Wedge_Resistance(a, gamma, z, z, b, a.Ka), Sand_Flow_Resistance(a, gamma, p.z_p, b));
        } else {
            const APICoefficients c = API_Sand_Coefficients(a, a.Ka);
            const double resistance = std::min((c.C1 * z + c.C2 * b) * gamma * z, c.C3 * b * gamma * p.z_p);
            double A = 0.0;
            if (Soil_Model_Is(model, "API Sand")) A = cyclic ? 0.9 : std::max(0.9, 3.0 - 0.8 * p.z_p / b);
            else A = fn_Interpolate_Ratio_Table(z, b, cyclic ? kSandACyclic : kSandAStatic, kSandRatios);
            *pu = A * resistance;
        }
    } else if (Soil_Model_Is(model, "Liq Sand")) {
        *pu = Liquefied_Sand_pu_kN(k, p) * (us ? kLbInPerKNm : 1.0);
    } else if (Soil_Model_Is(model, "HyLiqSnd")) {
        const double Sr = Residual_Strength(k, p.X1);
        double p_clay = Sr > 0.0 ? std::min(9.0 * b * Sr, b * Sr * (0.5 * p.z_p / b + 3.0 + gamma * p.z_p / Sr)) : 0.0;
        if (us) p_clay /= kLbInPerKNm;
        fn_E50_At_Depth(p.X1);
        if (Run_Failed()) return false;
        *pu = std::min(p_clay, Liquefied_Sand_pu_kN(k, p)) * (us ? kLbInPerKNm : 1.0);
    } else if (Soil_Model_Is(model, "User p-y")) {
        const int32_t top = 2 * k - 1, bottom = 2 * k;
        const int32_t nt = std::clamp(s.i_NumUserPYPoints[top], 0, kMaxUserPYPoints);
        const int32_t nb = std::clamp(s.i_NumUserPYPoints[bottom], 0, kMaxUserPYPoints);
        const double pt = nt > 0 ? s.UserPY_p[top][nt] : 0.0, pb = nb > 0 ? s.UserPY_p[bottom][nb] : 0.0;
        const double dt = s.UserPY_p[top][0], db = s.UserPY_p[bottom][0];
        *pu = db != dt ? pt + (pb - pt) * (p.X1 - dt) / (db - dt) : pt;
    } else if (Soil_Model_Is(model, "KS Loess")) {
        double qc = fn_Soil_Prop9_At_Depth(k, o.IUNITS, p.X1);
        if (p.X1 < 2.0 * b) qc *= p.X1 / (2.0 * b) + 0.5;
        // Fewer than one cycle counts as one (the logarithm would turn the
        // resistance negative or infinite).
        const double cycles = std::max(std::fabs(o.NumCycles), 1.0);
        *pu = 0.409 * b * qc / (1.0 + 0.24 * std::log(cycles));
    }
    return true;
}

void Write_Layering_Report() {
    const int32_t n = Num_Layers();
    const SoilProfileData& s = g_Input.SoilProfile;
    Write_Section_Heading("Layering Correction Equivalent Depths of Soil & Rock Layers");
    Report_Line("         Top of    Equivalent                                                ");
    Report_Line("          Layer     Top Depth  Same Layer  Layer is        F0          F1    ");
    Report_Line("Layer     Below       Below      Type As    Rock or     Integral    Integral ");
    Report_Line(" No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer");
    Report_Line(g_Input.Options.IUNITS == 1
                    ? "           ft          ft         Above    Rock Layer      lbs         lbs   "
                    : "         meters      meters       Above    Rock Layer      kN          kN    ");
    Report_Line("-----  ----------  ----------  ----------  ----------  ----------  ----------");
    for (int32_t k = 1; k <= n; ++k) {
        Write_Integer_Field(k, 3);
        Write_Blanks(4);
        Write_Real_Field(PY_Report_Depth(s.XLayerTop[k]), 10);
        Write_Blanks(2);
        Write_Real_Field(PY_Report_Depth(g_Layering.XLayerTopEquiv[k]), 10);
        Write_Blanks(2);
        Channel_Put(g_Files.report, k == 1 ? "    N.A.  " : g_Layering.b_SameTypeAsAbove[k] ? "    Yes   " : "    No    ");
        Write_Blanks(2);
        if (g_Layering.b_BelowRockLayer[k]) {
            Channel_Put(g_Files.report, "    Yes     ");
            Channel_Put(g_Files.report, "    N.A.      ");
            Channel_Put(g_Files.report, "    N.A.    ");
            End_Report_Line();
            continue;
        }
        Channel_Put(g_Files.report, "    No      ");
        Write_Real_Field(g_Layering.F0_Integral[k], 10);
        Write_Blanks(2);
        if (k == n) Channel_Put(g_Files.report, "    N.A.  ");
        else Write_Real_Field(g_Layering.F1_Integral[k], 10);
        End_Report_Line();
    }
    Report_Blank(1);
    Report_Line("Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ");
    Report_Line("       for Layer n. Layering correction equivalent depths are computed only ");
    Report_Line("       for soil types with both shallow-depth and deep-depth expressions for ");
    Report_Line("       peak lateral load transfer. These soil types are soft and stiff clays, ");
    Report_Line("       non-liquefied sands, and cemented c-phi soil. ");
    Report_Blank(2);
}

// F1 of layer k (k < N) and F0 of the layer below it.
void Integrate_Layer(int32_t k, int32_t n) {
    if (k < n) Compute_F1(k);
    if (Run_Failed()) return;
    g_Layering.F0_Integral[k + 1] = g_Layering.F0_Integral[k] + g_Layering.F1_Integral[k];
}

}  // namespace

void Reset_Layering_State() {
    g_Layering = LayeringState{};
    g_Layering.XLayerTopEquiv.fill(kNoEquivalentDepth);
    g_Layering.XLayerTopEquiv[0] = 0.0;
    g_Layering.XLayerTopEquiv[1] = 0.0;
}

void Compute_F1(int32_t k) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const double G = s.GroundSurfaceDepth, L = g_Input.Sections.PileLength;
    const double top = s.XLayerTop[k];
    const double h = (std::min(s.XLayerBottom[k], L) - top) / 100.0;
    if (G < 0.0 && h < 0.0)
        Message_Line("An error has occurred in the computation of F1 DeltaX in the layering computations");
    double sum = 0.0;
    for (int32_t i = 0; i <= 100; ++i) {
        F1Point p;
        p.X1 = top + i * h;
        if (G < 0.0) p.z_p = (k == 1 ? 0.0 : top) + i * h;
        else p.z_p = top - G + i * h;
        p.z = (k == 1 ? 0.0 : g_Layering.XLayerTopEquiv[k]) + i * h;
        p.X3 = G + p.z;
        Get_Pile_Properties_At_X(std::max(p.X1, 0.0));
        p.b = g_PileAtX.PileWidthAtX;
        p.gamma = fn_Avg_Eff_Unit_Weight(p.X1);
        if (Run_Failed()) return;
        double pu = 0.0;
        if (!F1_Resistance(k, i, p, &pu)) return;
        const double weight = (i == 0 || i == 100) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
        sum += weight * pu;
    }
    g_Layering.F1_Integral[k] = h / 3.0 * sum;
}

void Solve_Equivalent_Depth_Sand(int32_t k) {
    SandAngles a;
    double gamma = 0.0, b = 0.0;
    if (!Sand_Search_Values(k, "INP008/layering", 8, &a, &gamma, &b)) return;
    const bool cyclic = g_Input.Options.b_CyclicLoading;
    g_Layering.XLayerTopEquiv[k] = Equivalent_Depth_Search(
        k,
        [=](double z, double z_d) {
            double A = 0.0, B = 0.0;
            Calc_Sand_A_B_Coefficients(z, b, cyclic, &A, &B);
            return A * std::min(Sand_Wedge_Resistance(a, gamma, z, z, b, a.Ka), Sand_Flow_Resistance(a, gamma, z_d, b));
        },
        true);
}

void Solve_Equivalent_Depth_API_Sand(int32_t k) {
    SandAngles a;
    double gamma = 0.0, b = 0.0;
    if (!Sand_Search_Values(k, "INP001/layering", 1, &a, &gamma, &b)) return;
    const APICoefficients c = API_Sand_Coefficients(a, a.Ka);
    g_Layering.XLayerTopEquiv[k] = Equivalent_Depth_Search(
        k,
        [=](double z, double z_d) {
            const double A = std::max(0.9, 3.0 - 0.8 * z / b);
            return A * std::min((c.C1 * z + c.C2 * b) * gamma * z, c.C3 * b * gamma * z_d);
        },
        true);
}

void Solve_Equivalent_Depth_Cemented_Silt(int32_t k) {
    SandAngles a;
    double gamma = 0.0, b = 0.0;
    if (!Sand_Search_Values(k, "INP010/layering", 10, &a, &gamma, &b)) return;
    const APICoefficients c = API_Sand_Coefficients(a, a.Ka);
    const RatioTable& A = g_Input.Options.b_CyclicLoading ? kSandACyclic : kSandAStatic;
    g_Layering.XLayerTopEquiv[k] = Equivalent_Depth_Search(
        k,
        [=, &A](double z, double z_d) {
            return fn_Interpolate_Ratio_Table(z, b, A, kSandRatios) *
                   std::min(gamma * z * (c.C2 * b + c.C1 * z), c.C3 * gamma * b * z_d);
        },
        true);
}

void Compute_Layering_Corrections() {
    const SoilProfileData& s = g_Input.SoilProfile;
    const InputOptions& o = g_Input.Options;
    Message_Line("Starting computations of layering depth corrections");
    Message_Blank(1);
    const int32_t n = Num_Layers();
    g_Layering.XLayerTopEquiv[1] = 0.0;
    if (n <= 1) return;
    for (int32_t k = 2; k <= n; ++k) g_Layering.XLayerTopEquiv[k] = Physical_Top(k);
    g_Layering.F0_Integral.fill(0.0);
    g_Layering.F1_Integral.fill(0.0);
    g_Layering.b_SameTypeAsAbove.fill(false);
    g_Layering.b_BelowRockLayer.fill(false);
    for (int32_t k = 1; k <= n; ++k)
        if (Is_Rock_Layer(k)) {
            for (int32_t j = k; j <= n; ++j) g_Layering.b_BelowRockLayer[j] = true;
            break;
        }

    g_Layering.F0_Integral[1] = 0.0;
    Compute_F1(1);
    if (Run_Failed()) return;
    g_Layering.F0_Integral[2] = g_Layering.F1_Integral[1];
    if (!o.b_LayeringCorrection) return;

    for (int32_t k = 2; k <= n; ++k) {
        if (g_Layering.b_BelowRockLayer[k] || s.XLayerTop[k] >= g_Input.Sections.PileLength) {
            g_Layering.XLayerTopEquiv[k] = Physical_Top(k);
            continue;
        }
        const int32_t model = s.i_SoilLayer_py_Type[k];
        if (model == s.i_SoilLayer_py_Type[k - 1]) {
            g_Layering.b_SameTypeAsAbove[k] = true;
            if (!o.b_UseInSoilsOfSameType) {
                g_Layering.XLayerTopEquiv[k] =
                    g_Layering.XLayerTopEquiv[k - 1] + (s.XLayerBottom[k - 1] - s.XLayerTop[k - 1]);
                Integrate_Layer(k, n);
                if (Run_Failed()) return;
                continue;
            }
        }
        if (Soil_Model_Is(model, "SoftClay") || Soil_Model_Is(model, "SoftClyJ") ||
            Soil_Model_Is(model, "StfClyBW") || Soil_Model_Is(model, "StfClyAW") || Soil_Model_Is(model, "StfClyAK"))
            Solve_Equivalent_Depth_Clay(k);
        else if (Soil_Model_Is(model, "Sand")) Solve_Equivalent_Depth_Sand(k);
        else if (Soil_Model_Is(model, "API Sand")) Solve_Equivalent_Depth_API_Sand(k);
        else if (Soil_Model_Is(model, "Cem Silt")) Solve_Equivalent_Depth_Cemented_Silt(k);
        if (Run_Failed()) return;
        Integrate_Layer(k, n);
        if (Run_Failed()) return;
    }
    Write_Layering_Report();
}

}  // namespace torvi
