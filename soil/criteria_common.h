// Small pieces that several clay and sand p-y criteria share: the modulus of
// subgrade reaction of a layer at a depth, the strength bands of the clay
// defaults, and the side factor of the stiff-clay and cemented-soil wedges on
// sloping ground.  Units: lb, in (psi, pci) | kN, m (kPa, kN/m3).
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace torvi {

// Cube root of x, for the p-y curves that go with (y / y50)^(1/3).  A
// polynomial first guess on the fraction xm in [0.5, 1) of x = xm 2^xe, one
// rational (Halley) step, the factor 2^((xe mod 3) / 3), and the exponent
// xe / 3 put back; the same operations in the same order as the classic C
// library cube root, so the same last bit (checked bit for bit against this
// system's std::cbrt over 3e8 normal values), but the fraction and exponent
// are taken apart and put together on the bits instead of by calls.  Zero,
// denormals, infinities and NaN go to std::cbrt.  Needs separate rounding of
// every product and sum (no fused multiply-add contraction).
inline double Cube_Root(double x) {
    constexpr double kCbrt2 = 1.2599210498948731648;     // 2^(1/3)
    constexpr double kSqrCbrt2 = 1.5874010519681994748;  // 2^(2/3)
    static constexpr double kFactor[5] = {1.0 / kSqrCbrt2, 1.0 / kCbrt2, 1.0, kCbrt2, kSqrCbrt2};
    constexpr uint64_t kFraction = (uint64_t{1} << 52) - 1;
    constexpr uint64_t kSign = uint64_t{1} << 63;
    const uint64_t bits = std::bit_cast<uint64_t>(x);
    const int biased = static_cast<int>((bits & ~kSign) >> 52);
    if (biased == 0 || biased == 0x7FF) return std::cbrt(x);
    const int xe = biased - 1022;  // |x| = xm 2^xe
    const double xm = std::bit_cast<double>((bits & kFraction) | (uint64_t{1022} << 52));
    const double u =
        (0.354895765043919860 +
         ((1.50819193781584896 +
           ((-2.11499494167371287 +
             ((2.44693122563534430 + ((-1.83469277483613086 + (0.784932344976639262 - 0.145263899385486377 * xm) * xm) * xm)) *
              xm)) *
            xm)) *
          xm));
    const double t2 = u * u * u;
    const double ym = u * (t2 + 2.0 * xm) / (2.0 * t2 + xm) * kFactor[2 + xe % 3];
    // ym lies near [0.5, 1.6): scaled by 2^(xe / 3) it stays a normal number,
    // so the scaling is exact and is done on the exponent field.
    const uint64_t yb = std::bit_cast<uint64_t>(ym);
    const auto exponent = static_cast<uint64_t>(static_cast<int>(yb >> 52) + xe / 3);
    return std::bit_cast<double>((yb & kFraction) | (exponent << 52) | (bits & kSign));
}

// Modulus of subgrade reaction of layer k at vertical depth z: kTop(k),
// linear in z towards kBottom(k) over the layer when the two differ.
double fn_Layer_k_At_Depth(int32_t k, double z);

// Values of one curve of the stiff clay criteria.
struct ClayCurveSoil {
    double z = 0.0;     // vertical depth below the pile head
    double x_g = 0.0;   // physical depth below the ground surface
    double x = 0.0;     // equivalent depth below the ground surface
    double pmult = 1.0, ymult = 1.0;  // p- and y-multiplier
    double b = 0.0;     // pile width
    double c = 0.0;     // undrained shear strength
    bool at_interface = false;  // the depth lies on a layer interface
    bool cyclic = false;
};

// Reads them for index i of layer k: p- and y-multiplier, pile width,
// undrained strength, in this order.  False when a lookup stopped the run.
bool Read_Clay_Curve_Soil(int32_t k, int32_t i, ClayCurveSoil* s);

// A clay without strength below the top of its layer (an index after the
// layer's first), or with a negative strength anywhere, which would make the
// resistance negative.
bool Cohesion_Missing(int32_t i, double c);

// A layer whose k is given at its top (kTop > 0) must not take a negative k
// at its bottom, which would make the modulus negative in the lower part of
// the layer.  Error: Input Data Error 57 (returns false).
bool Check_Layer_k_Bottom(int32_t k);

// Band of an undrained strength c between three ascending bounds: 0 below the
// first, 1 below the second, 2 below the third, 3 at or above it.
int32_t Strength_Band(double c, const std::array<double, 3>& bounds);

// Bounds of the clay bands at 1000, 2000 and 4000 psf in psi.
inline constexpr std::array<double, 3> kClayBandsPsi = {1000.0 / 144.0, 2000.0 / 144.0, 4000.0 / 144.0};
// Defaults of the stiff clays by band in US units: k (pci) for static and
// cyclic loading, and epsilon-50.  (The SI values, and the SI bounds, are
// each criterion's own roundings of the conversions.)
inline constexpr std::array<double, 4> kClayStaticKPci = {250.0, 500.0, 1000.0, 2000.0};
inline constexpr std::array<double, 4> kClayCyclicKPci = {100.0, 200.0, 400.0, 800.0};
inline constexpr std::array<double, 4> kStiffClayE50 = {0.011, 0.007, 0.005, 0.004};
// Strengths outside 500 .. 8000 psf draw the stiff-clay warnings (psi).
inline constexpr double kStiffClayLowPsi = 500.0 / 144.0, kStiffClayHighPsi = 8000.0 / 144.0;

// True in US customary (1) and SI (2) runs, where the default tables apply.
bool Units_Have_Defaults();

// Side factor of the wedge on ground sloping at the effective slope angle
// beta for a curve with movement sign s, where a sign of zero counts as a
// negative movement: 1 / (1 + tan |beta|) when s and beta lie on the same
// side of 1e-20, 1 / (1 - tan |beta|) otherwise; 1 on flat ground.
// Error: Input Data Error 44 at an effective slope of 45 degrees or more
// (returns false with the status set).
bool Side_Factor_Zero_As_Negative(double s, double* factor);

// Runtime Error No. 83: the criterion `criterion` needs a default value
// (`what`) that exists only in US customary and SI units.
void Stop_No_Default_In_Generic_Units(const char* criterion, const char* what);

}  // namespace torvi
