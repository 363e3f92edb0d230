// Values of a ladder: equally spaced values between two limits, such as the
// axial thrusts of the buckling trials (lb | kN).
#pragma once

#include <cmath>

namespace torvi {

// Value number `step` (0 .. steps) of a ladder of `steps` (1 or more) equal
// intervals from lo to hi: lo + step (hi - lo) / steps, evaluated in that
// order.  Every such value lies between the limits, so it is representable
// whenever they are; where hi - lo or step (hi - lo) would overflow (limits
// near the largest double, or of opposite signs and large), the same
// evaluation is made on the limits scaled down by a power of two and its
// result scaled back, which changes no digit of it.  No failure.
inline double Ladder_Value(double lo, double hi, double step, double steps) {
    const double value = lo + step * (hi - lo) / steps;
    if (std::isfinite(value) || !std::isfinite(lo) || !std::isfinite(hi)) return value;
    if (step == 0.0) return lo;  // 0 times an overflowed interval
    // step (hi - lo) 2^-e stays below the largest double: |hi - lo| is at
    // most twice it, and step is below 2^(e - 2).
    const int e = std::ilogb(std::fabs(step)) + 3;
    const double lo_scaled = std::ldexp(lo, -e), hi_scaled = std::ldexp(hi, -e);
    return std::ldexp(lo_scaled + step * (hi_scaled - lo_scaled) / steps, e);
}

}  // namespace torvi
