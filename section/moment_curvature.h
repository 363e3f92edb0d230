// Moment-curvature driver of concrete, prestressed-concrete and steel pile
// sections: for every axial thrust of the section a curve of up to 150
// points of increasing curvature, its nominal moment capacity, and the
// all-section tables that the pile solution reads (section/section_tables.h).
//
// Units of the section analysis: kips, inches, ksi, rad/in (US) or kN,
// metres, kPa, rad/m (SI); the stored nominal capacities in in-lb (US) or
// kN-m (SI).
//
// Compute_Moment_Curvature_Curves(mode) is declared with the other builders
// in section/section_builders.h.  Errors it may set: Runtime Error No. 16
// (no neutral axis; the curves of the thrusts computed so far, the failing
// one up to its last accepted point, are still stored), 76 (confinement
// left undefined by the transverse reinforcement), 24 and 25 (thrust
// beyond the axial capacity), 26 and 27 (LRFD thrust beyond it), 49 and 50
// (buckling loads beyond it), 78 (material or curvature step that leaves the
// curve undefined), and the errors of the section's slicing and prestress.
#pragma once

#include <cstdint>

#include "section/section_builders.h"

namespace torvi {

// Equivalent elastoplastic curve of thrust row j of the current section.
void Compute_Equivalent_Elastoplastic_Curve(int32_t j);

}  // namespace torvi
