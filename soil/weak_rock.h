// Weak rock p-y criterion (Reese 1997), model "WeakRock", layer k in solve or
// print mode (soil/py_frame.h); failures set the run status.
//
// Units: internal (lb, in, psi | kN, m, kPa).
#pragma once

#include <cstdint>

namespace torvi {

// Weak rock, layer k.  Warnings 3071..3074 (strength outside 100..500 psi,
// 689.5..3447.5 kPa), 316 and 317 (k_rm outside 0.00005..0.0005).  Status:
// Input Data Errors 62 (strength of zero or less), 16, 63 (k_rm outside
// (0, 0.01]), 49 (RQD outside 0..100), 59 (initial modulus of zero or
// less), 44 and those of the soil lookups; Runtime Errors 20 and 22.
void Compute_PY_Weak_Rock(int32_t k);

// Initial modulus of rock E_ir (psi | kPa) of layer k at depth z, linear in
// depth through the layer's top and bottom values, not clamped to the
// layer.  Runtime Error No. 20 (result 0) when the layer has no thickness.
double fn_Weak_Rock_Property_At_Depth(int32_t k, double z);

// Strain factor k_rm of layer k at depth z: linear through the layer's two
// points; at an interface above the pile tip the lower layer's value when
// it is positive.  No error.
double fn_krm_at_Depth(double z, int32_t k);

}  // namespace torvi
