// User-input p-y curves, model "User p-y", layer k in solve or print mode
// (soil/py_frame.h): a curve at the layer's top and one at its bottom,
// interpolated in deflection on each curve and then in depth between them.
#pragma once

#include <cstdint>

namespace torvi {

// User-input curves, layer k.  Status: Input Data Error No. 69 for a curve
// of fewer than 2 points or with a negative or non-increasing deflection
// (checked once per call, before any node), 44.
void Compute_PY_User_Input(int32_t k);

// p of curve F (property point 2k-1 top, 2k bottom) at deflection y >= 0:
// linear between the points; from the origin to the first point when the
// first deflection is positive; the last p beyond the last point.
double fn_P_On_User_Curve(double y, int32_t F);

// w = w1 + (x - x1)(w2 - w1) / (x2 - x1) and in_range = true when
// x1 <= x <= x2; otherwise w = 0 and in_range = false.
void Interpolate_If_In_Range(double x, double x1, double x2, double w1, double w2, double& w, bool& in_range);

}  // namespace torvi
