// Massive rock p-y criterion (Liang et al. 2009, Hoek-Brown rock mass),
// model "MassRock", layer k in solve or print mode (soil/py_frame.h);
// failures set the run status.
//
// Units: internal (lb, in, psi, lb-in^2 | kN, m, kPa, kN-m^2).
#pragma once

#include <cstdint>

namespace torvi {

// Massive rock, layer k.  Warnings 330 and 331 (modulus ratio outside the
// usual range).  Status: Input Data Errors 82..89 stored directly (100 + N,
// no error stop), 61 (rock type outside the table of mi), 59 (uniaxial
// compressive strength of zero or less), 44 and those of the soil lookups.
void Compute_PY_Massive_Rock(int32_t k);

// Intact rock modulus E_i (psi | kPa) of layer k at depth z, linear through
// the layer's two points.  No error (the caller has checked the depth range
// and the layer thickness).
double fn_Soil_Prop18_At_Depth(int32_t k, double z);

// Poisson's ratio of layer k at depth z.  Input Data Errors 83 (z outside
// the layer's points), 84 (no thickness), 85 (ratio <= 0), 86 (>= 0.5);
// returns 0 after an error.
double fn_Poissons_Ratio_At_Depth(double z, int32_t k);

// Input rock mass modulus of layer k at depth z (0: none given).  Input Data
// Errors 87, 88 (as 83, 84) and 89 (a negative value); 0 after an error.
double fn_Rock_Mass_Modulus_At_Depth(double z, int32_t k);

// The rock mass modulus of layer k at depth z as fn_Rock_Mass_Modulus_At_Depth
// computes it, linear through the layer's two points, without its checks.
// No error (the caller has checked the depth range and the layer thickness).
double fn_Rock_Mass_Modulus_As_Given(int32_t k, double z);

// Hoek-Brown constant m_i and geological strength index of layer k (the
// values of its top point).
double fn_HB_mi_Of_Layer(int32_t k);
double fn_GSI_Of_Layer(int32_t k);

}  // namespace torvi
