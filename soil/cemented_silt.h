// Cemented c-phi soil p-y criterion (model 15, "Cem Silt"), layer k in solve
// or print mode (soil/py_frame.h); failures set the run status.
#pragma once

#include <cstdint>

namespace torvi {

void Compute_PY_Cemented_Silt(int32_t k);

// Deflection at which the line p = a y + b meets the line p = c y + d:
// (d - b) / (a - c).
double fn_Slope_Between_Points(double a, double b, double c, double d);

}  // namespace torvi
