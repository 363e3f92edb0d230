// Equivalent elastoplastic (bilinear) moment-curvature curve of a thrust of
// the current section: the origin, the first-yield point of the computed
// curve, the point where the elastic line through it reaches the plastic
// moment Mp, and the last curvature of the computed curve at Mp.  Mp makes
// the area under the bilinear curve beyond the first-yield point equal to
// the area under the computed curve.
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

// Area under the bilinear curve through the origin with initial stiffness
// ei and plateau mp, between curvatures a and b (0 <= a <= b).
double Bilinear_Area(double ei, double mp, double a, double b);

}  // namespace torvi
