// Factors between units, each written as its definition: the inch
// (0.0254 m), the pound (0.45359237 kg) under standard gravity
// (9.80665 m/s^2), the foot (12 in).  Dimensionless.
#pragma once

namespace torvi {

inline constexpr double kInchesPerFoot = 12.0;
inline constexpr double kSquareInchesPerSquareFoot = kInchesPerFoot * kInchesPerFoot;                 // 144
inline constexpr double kCubicInchesPerCubicFoot = kInchesPerFoot * kInchesPerFoot * kInchesPerFoot;  // 1728
inline constexpr double kMetresPerInch = 0.0254;
inline constexpr double kNewtonsPerPoundForce = 0.45359237 * 9.80665;

// 1 psi in kPa: lbf / in^2 / 1000 (6.894757293168361).
inline constexpr double kPsiInKPa = kNewtonsPerPoundForce / (kMetresPerInch * kMetresPerInch) / 1000.0;

// 1 psi in kPa to twelve decimals, the factor of the soil criteria and of the
// SI concrete modulus; their SI bounds and coefficients are the US ones times
// this factor, not times kPsiInKPa.
inline constexpr double kPsiInKPaTwelveDecimals = 6.894757293168;

// A stress given in psf, in psi and (through the twelve-decimal factor) in
// kPa: 1250 psf is 1250 / 144 psi.
constexpr double Psf_In_Psi(double psf) { return psf / kSquareInchesPerSquareFoot; }
constexpr double Psf_In_KPa(double psf) { return psf / kSquareInchesPerSquareFoot * kPsiInKPaTwelveDecimals; }

}  // namespace torvi
