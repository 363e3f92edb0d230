// Equivalent elastoplastic (bilinear) moment-curvature curve of a thrust of
// the current section: the origin, the first-yield point of the computed
// curve, the point where the elastic line through it reaches the plastic
// moment Mp, and the last curvature of the computed curve at Mp.  Mp
// balances the bilinear curve against the computed curve beyond the
// first-yield point: the sum over the points k = ky+2..n of
// (phi(k) - phi(k-1)) / 2 (Mbilinear(phi(k)) - M(k)) is at most 1e-4 times
// the trapezoidal area under the computed curve from point ky+1 to n (found
// by bisection in at most 50 passes).
//
// Units of the section analysis: curvature rad/in | rad/m, moment in-kip |
// kN-m, EI kip-in^2 | kN-m^2.
#pragma once

#include <cstdint>

namespace torvi {

// Equivalent elastoplastic curve of thrust row j of the current section from
// its computed curve (g_MPhi), into g_MPhi.EPCurvature, EPMoment and EPEI
// with b_EPCurve[j]; writes its table (unless the report is summary-only).
// A curve on which the steel never yields has no first-yield point: the
// thrust keeps its computed curve (b_EPCurve[j] false) and the report says
// so.  No failure.
void Compute_Equivalent_Elastoplastic_Curve(int32_t j);

}  // namespace torvi
