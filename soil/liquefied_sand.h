// Liquefied sand p-y criterion (Rollins et al. 2005), model "Liq Sand",
// layer k in solve or print mode (soil/py_frame.h); and the dilative curve
// it shares with the hybrid liquefied-sand criterion.
//
// The curve is empirical in SI units: p = Pd A (B y)^C, y in mm, p in kN/m,
// capped at 15 kN/m times Pd; US runs convert on the way in and out.
#pragma once

#include <cstdint>

namespace torvi {

// Coefficients of the dilative curve at a normalized depth z_n (m).
struct RollinsCurve {
    double A = 0.0, B = 0.0, C = 0.0;  // p = A (B y)^C, y in mm, p in kN/m (before Pd)
    double p150 = 0.0;                 // value at 150 mm (kN/m)
    bool capped = false;               // p150 reaches the 15 kN/m cap
    double yu_mm = 0.0;                // deflection where the curve ends: 150 mm, or where it reaches 15 kN/m
};

// A = 3e-7 (z_n + 1)^6.05, B = 2.8 (z_n + 1)^0.11, C = 2.85 (z_n + 1)^-0.41.
RollinsCurve fn_Rollins_Curve(double zn);

// Liquefied sand, layer k.  Sets a number of cycles of zero or less to 1.
// Status: Runtime Error No. 85 in generic units (neither US nor SI), 44 and
// those of the soil lookups.
void Compute_PY_Liquefied_Sand(int32_t k);

}  // namespace torvi
