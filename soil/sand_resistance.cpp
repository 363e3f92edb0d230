// Ultimate resistance of sand shared by the sand-type p-y criteria and the
// layering correction.  Units: lb, in | kN, m; angles in radians.
#include "soil/sand_resistance.h"

#include <cmath>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/run_files.h"
#include "input/input_model.h"
#include "pile/pile_properties.h"
#include "pile/pile_solution.h"
#include "soil/py_frame.h"
#include "soil/soil_properties.h"

namespace torvi {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kQuarterPi = 0.7853981633974483;
// pci to kN/m3: 1 lb/in3 = 4.4482216152605e-3 kN / (0.0254 m)^3.
constexpr double kPciToKNm3 = 271.4471378;
// Unit weight that separates sand below the water table from sand above it:
// 0.045 pci, 12.225 kN/m3.
constexpr double kWaterTableGammaUS = 0.045;
constexpr double kWaterTableGammaSI = 12.225;
// Friction angle (degrees) where the straight start of the default-k fits
// meets their polynomials.
constexpr double kPhiBreak = 27.6423;

}  // namespace

const RatioTable kSandRatios = {0, 0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
const RatioTable kSandAStatic = {0, 2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
const RatioTable kSandBStatic = {0, 2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50};
const RatioTable kSandACyclic = {0, 0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88};
const RatioTable kSandBCyclic = {0, 0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55};

double fn_Interpolate_Ratio_Table(double p, double q, const RatioTable& values, const RatioTable& ratios) {
    const double r = p / q;
    if (r > ratios[10]) return values[10];
    int i = 10;
    for (int j = 2; j <= 10; ++j)
        if (r < ratios[j]) {
            i = j;
            break;
        }
    return values[i - 1] + (r - ratios[i - 1]) * (values[i] - values[i - 1]) / (ratios[i] - ratios[i - 1]);
}

// Past x / b = 4.5 the fits are replaced by the constants of the tables' tail (static 0.88 and
// 0.5, cyclic 0.88 and 0.55). At r = 0 the static A fit gives 2.864 against the table's 2.83.
void Calc_Sand_A_B_Coefficients(double x, double b, bool cyclic, double* A, double* B) {
    const double r = x / b;
    if (!cyclic) {
        if (r > 4.5) {
            *A = 0.88;
            *B = 0.5;
            return;
        }
        *A = ((0.0045936285796 * r + 0.074871794968) * r - 0.870099479427) * r + 2.8640755231;
        *B = (((0.0025501165889 * r - 0.024445998838) * r + 0.15396620175) * r - 0.81524631159) * r + 2.231503527;
        return;
    }
    if (r > 4.5) {
        *A = 0.88;
        *B = 0.55;
        return;
    }
    *A = (((-0.006414918343 * r + 0.085777777176) * r - 0.39451281907) * r + 0.66530380578) * r + 0.69106991751;
    *B = (((-0.00022843825948 * r + 0.031137529453) * r - 0.25846270511) * r + 0.56156876456) * r + 0.51513983583;
}

double fn_Default_k_Sand(double phi, double gamma, int32_t units) {
    // Only IUNITS 1 (US) and 2 (SI) have fits. Any other value sets the runtime error status and
    // returns 0.
    if (units != 1 && units != 2) {
        Write_Catalogue_Block("RUN013", {}, {&g_Files.report, &g_Files.messages});
        Stop_Run_With_Error(Runtime_Error_Name(13), 213);
        return 0.0;
    }
    const double deg = phi * 180.0 / kPi;
    // The two flags are each other's complement for any numeric gamma, so exactly one branch runs.
    const bool below_water = gamma <= (units == 1 ? kWaterTableGammaUS : kWaterTableGammaSI);
    const bool above_water = gamma > (units == 1 ? kWaterTableGammaUS : kWaterTableGammaSI);
    double k = 0.0;  // a friction angle or unit weight that is no number
    if (below_water) {
        // The slope makes the straight start reach the cubic's value at kPhiBreak, so k is
        // continuous there. The cubic gives about 10.21 at 27.6423 degrees and 228.77 at 45, which
        // is the constant used above 45.
        if (deg < kPhiBreak) k = 10.206825192482938 * deg / kPhiBreak;
        else if (deg <= 45.0) k = ((0.0166 * deg - 1.55262) * deg + 58.42955) * deg - 769.18353;
        else if (deg > 45.0) k = 228.76572;
    } else if (above_water) {
        // The same continuity holds above the water table: the quadratic gives about 10.21 at
        // kPhiBreak and 394.713 at 45 degrees.
        if (deg < kPhiBreak) k = 10.206780684071944 * deg / kPhiBreak;
        else if (deg <= 45.0) k = (0.4168 * deg - 8.1254) * deg - 83.664;
        else if (deg > 45.0) k = 394.713;
    }
    // The fits are in pci, and SI results are converted afterwards.
    return units == 2 ? k * kPciToKNm3 : k;
}

// K0 keeps the struct's default of 0.4. For phi = 30 degrees, beta = 60 degrees, Kp = 3 and Ka =
// 1/3.
SandAngles Sand_Angles(double phi) {
    SandAngles a;
    a.phi = phi;
    a.alpha = 0.5 * phi;
    a.beta = kQuarterPi + 0.5 * phi;
    a.tan_phi = std::tan(phi);
    a.tan_alpha = std::tan(a.alpha);
    a.tan_beta = std::tan(a.beta);
    a.sin_beta = std::sin(a.beta);
    a.cos_alpha = std::cos(a.alpha);
    a.tan_beta_minus_phi = std::tan(a.beta - phi);
    const double t = std::tan(kQuarterPi - 0.5 * phi);
    a.Ka = t * t;
    a.Kp = a.tan_beta * a.tan_beta;
    return a;
}

// At t = 0 the root is sin phi, so the result is (1 - sin phi) / (1 + sin phi), which equals a.Ka.
// The root needs cos t >= cos phi, that is a slope no steeper than phi.
double Sloped_Active_Coefficient(const SandAngles& a, double t) {
    const double ct = std::cos(t), cp = std::cos(a.phi);
    const double root = std::sqrt(ct * ct - cp * cp);
    return ct * (ct - root) / (ct + root);
}

// On flat ground u = 0 and D1 = 1, which takes the second branch and gives F = G = G2 = 1. Those
// are the defaults, which leave the wedge resistance unchanged.
WedgeFactors Sand_Sloped_Wedge_Factors(double D1, double u) {
    WedgeFactors f;
    if (D1 > 1.0) {
        const double v = u / D1;
        f.F = (4.0 * v - 3.0) * v * v + 1.0;
        f.G = f.G2 = 1.0 / D1;
    } else {
        f.F = 1.0 + 3.0 * u / (D1 * (1.0 + u));
        f.G = f.G2 = (1.0 + u) / D1;
    }
    return f;
}

double Sand_Wedge_Resistance(const SandAngles& a, double gamma, double h_out, double h, double b, double Ka_wedge,
                             const WedgeFactors& f) {
    // h_out multiplies the whole bracket, while h appears only inside the three terms.
    const double side = f.F * a.K0 * h * a.tan_phi * a.sin_beta / (a.tan_beta_minus_phi * a.cos_alpha);
    const double front = a.tan_beta / a.tan_beta_minus_phi * (f.G * b + f.G2 * f.G2 * h * a.tan_beta * a.tan_alpha);
    const double base = f.F * a.K0 * h * a.tan_beta * (a.tan_phi * a.sin_beta - a.tan_alpha);
    return gamma * h_out * (side + front + base - Ka_wedge * b);
}

double Sand_Flow_Resistance(const SandAngles& a, double gamma, double x, double b) {
    // t4 is tan^4 beta, and t4 squared supplies tan^8 beta.
    const double t4 = a.Kp * a.Kp;
    return b * gamma * x * (a.Ka * (t4 * t4 - 1.0) + a.K0 * a.tan_phi * t4);
}

bool Read_Sand_Curve_Soil(int32_t k, int32_t i, SandCurveSoil* s) {
    s->z = PY_Curve_Depth(i);
    s->x = s->z - g_Input.SoilProfile.GroundSurfaceDepth;
    s->H = fn_PY_Formula_Depth(k, s->z, -1e-8);
    s->cyclic = g_Input.Options.b_CyclicLoading;
    s->theta = g_Input.BatterSlope.EffectiveSlopeAngle;
    // This call fills the global g_PileAtX, which the next line reads, so the two must stay in
    // this order.
    Get_Pile_Properties_At_X(g_Nodes.XNode[i]);
    s->b = g_PileAtX.PileWidthAtX;
    s->gamma = fn_Avg_Eff_Unit_Weight(s->z);
    // Each lookup may stop the run, and the check after it keeps later lookups from running on a
    // failed status. The fields k and sign are left for the criterion to set.
    if (Run_Failed()) return false;
    s->phi_deg = fn_Phi_At_Depth(s->z);
    if (Run_Failed()) return false;
    s->phi = s->phi_deg * kPi / 180.0;
    s->pmult = fn_P_Multiplier_At_Depth(s->z);
    if (Run_Failed()) return false;
    s->ymult = fn_Y_Multiplier_At_Depth(s->z);
    return !Run_Failed();
}

// The active coefficient is a parameter rather than a.Ka, so the caller chooses which active
// coefficient enters C2 and C3.
APICoefficients API_Sand_Coefficients(const SandAngles& a, double Ka) {
    APICoefficients c;
    c.C1 = a.tan_beta *
           (a.Kp * a.tan_alpha + a.K0 * (a.tan_phi * a.sin_beta * (1.0 / a.cos_alpha + 1.0) - a.tan_alpha));
    c.C2 = a.Kp - Ka;
    c.C3 = a.Kp * a.Kp * (a.Kp + a.K0 * a.tan_phi) - Ka;
    return c;
}

}  // namespace torvi
