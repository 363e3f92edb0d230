// Stiff clay with free water p-y criterion (model 3, "StfClyBW"), layer k in
// solve or print mode (soil/py_frame.h), and the pieces of it that the
// layering correction shares.  Units: lb, in | kN, m.
#pragma once

#include <cstdint>

namespace torvi {

void Compute_PY_Stiff_Clay_Free_Water(int32_t k);

// Empirical coefficients of the static (As) and cyclic (Ac) curves at the
// ratio r = x / b of depth to pile width.
double fn_As_Stiff_Clay_Free_Water(double r);
double fn_Ac_Stiff_Clay_Free_Water(double r);

// Wedge resistance 2 ca b + gamma b x + 2.83 ca x (lb/in | kN/m) with the
// average strength ca above the depth x.
double Stiff_Clay_Free_Water_Wedge(double ca, double gamma, double b, double x);

// Residual resistance of the curve with peak resistance pc: static
// pc (0.5 sqrt(6 As) - 0.411 - 0.75 As), cyclic pc (0.936 Ac - 0.4182 As).
double Stiff_Clay_Free_Water_Residual(double pc, double As, double Ac, bool cyclic);

}  // namespace torvi
