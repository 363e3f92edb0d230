// Ultimate resistance of sand (friction angle phi) shared by the Reese sand,
// API sand and cemented c-phi soil criteria and by the layering correction:
// the wedge and flow resistances of Reese et al., the API coefficients C1, C2,
// C3, the empirical A and B tables, their closed-form fits, and the default
// initial modulus of subgrade reaction.
//
// Units are internal: US lb and in (unit weight lb/in3, k lb/in3), SI kN and
// m (unit weight kN/m3, k kN/m3).  Angles in radians unless a name says
// degrees.
#pragma once

#include <array>
#include <cstdint>

namespace torvi {

// Ratios x/b of the A and B tables and the four tables themselves.
using RatioTable = std::array<double, 11>;  // slots 1..10
extern const RatioTable kSandRatios;
extern const RatioTable kSandAStatic, kSandBStatic, kSandACyclic, kSandBCyclic;

// Table value at r = p / q: linear between the ratios, the last value beyond
// the last ratio, extrapolated along the first segment below the first.
double fn_Interpolate_Ratio_Table(double p, double q, const RatioTable& values, const RatioTable& ratios);

// Closed-form fits of the A and B tables at r = x / b (static or cyclic).
void Calc_Sand_A_B_Coefficients(double x, double b, bool cyclic, double* A, double* B);

// Default initial modulus of subgrade reaction (pci | kN/m3) of a sand with
// friction angle phi (radians) and average effective unit weight gamma
// (lb/in3 | kN/m3), below or above the water table by gamma.  units: IUNITS.
// Error: Runtime Error 13 in generic units (returns 0 with the status set).
double fn_Default_k_Sand(double phi, double gamma, int32_t units);

// The fixed angles and earth-pressure coefficients of one friction angle.
struct SandAngles {
    double phi = 0.0;                  // friction angle
    double alpha = 0.0, beta = 0.0;    // phi / 2, 45 degrees + phi / 2
    double K0 = 0.4;                   // at-rest coefficient
    double Ka = 0.0, Kp = 0.0;         // tan^2(45 - phi/2), tan^2(beta)
    double tan_phi = 0.0, tan_alpha = 0.0, tan_beta = 0.0, sin_beta = 0.0, cos_alpha = 0.0;
    double tan_beta_minus_phi = 0.0;   // tan(beta - phi)
};
SandAngles Sand_Angles(double phi);

// Active coefficient of the wedge on ground sloping at |theta| = t:
// cos t (cos t - sqrt D) / (cos t + sqrt D) with D = cos^2 t - cos^2 phi.
double Sloped_Active_Coefficient(const SandAngles& a, double t);

// Factors of the wedge on sloping ground: F on the side-friction terms,
// G on the width and G2 (squared) on the depth term of the front.
struct WedgeFactors {
    double F = 1.0, G = 1.0, G2 = 1.0;
};

// The sand rule for the wedge denominator D1 = 1 +- tan t tan beta (u is
// tan t tan beta): above 1 with v = u / D1, F = 4 v^3 - 3 v^2 + 1 and
// G = G2 = 1 / D1; otherwise F = 1 + 3 u / (D1 (1 + u)), G = G2 = (1 + u) / D1.
WedgeFactors Sand_Sloped_Wedge_Factors(double D1, double u);

// Wedge resistance (lb/in | kN/m) of a pile of width b:
//   gamma h_out [ F K0 h tan phi sin beta / (tan(beta - phi) cos alpha)
//                 + tan beta / tan(beta - phi) (G b + G2^2 h tan beta tan alpha)
//                 + F K0 h tan beta (tan phi sin beta - tan alpha) - Ka_wedge b ]
// with h the depth of the wedge and h_out the depth of its weight (the two
// are one depth except in the cemented c-phi soil).
double Sand_Wedge_Resistance(const SandAngles& a, double gamma, double h_out, double h, double b, double Ka_wedge,
                             const WedgeFactors& f = {});

// Flow-around resistance at depth x: b gamma x [Ka (tan^8 beta - 1) +
// K0 tan phi tan^4 beta] (lb/in | kN/m).
double Sand_Flow_Resistance(const SandAngles& a, double gamma, double x, double b);

// Soil values of one curve of the Reese or API sand criterion.
struct SandCurveSoil {
    double z = 0.0;      // vertical depth below the pile head
    double x = 0.0;      // depth below the ground surface
    double H = 0.0;      // equivalent depth below the ground surface
    double b = 0.0;      // pile width
    double gamma = 0.0;  // average effective unit weight above the depth
    double phi_deg = 0.0, phi = 0.0;  // friction angle in degrees and radians
    double pmult = 1.0, ymult = 1.0;  // p- and y-multiplier
    double k = 0.0;      // modulus of subgrade reaction (set by the criterion)
    double theta = 0.0;  // effective slope angle, signed
    double sign = 0.0;   // direction of movement (set by the criterion)
    bool cyclic = false;
};

// Reads the soil values of index i of layer k: pile width, unit weight,
// friction angle, p- and y-multiplier, in this order.  False when a lookup
// stopped the run.
bool Read_Sand_Curve_Soil(int32_t k, int32_t i, SandCurveSoil* s);

// Coefficients of the API sand resistance with the active coefficient Ka:
// C1 = tan beta [Kp tan alpha + K0 (tan phi sin beta (1/cos alpha + 1) - tan alpha)],
// C2 = Kp - Ka, C3 = Kp^2 (Kp + K0 tan phi) - Ka.
struct APICoefficients {
    double C1 = 0.0, C2 = 0.0, C3 = 0.0;
};
APICoefficients API_Sand_Coefficients(const SandAngles& a, double Ka);

}  // namespace torvi
