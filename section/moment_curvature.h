// Moment-curvature driver of concrete, prestressed-concrete and steel pile
// sections: for every axial thrust of the section a curve of up to 150
// points of increasing curvature, its nominal moment capacity, and the
// all-section tables that the pile solution reads (section/section_tables.h).
//
// Units of the section analysis: kips, inches, ksi, rad/in (US) or kN,
// metres, kPa, rad/m (SI); the stored nominal capacities in in-lb (US) or
// kN-m (SI).
//
// Errors Compute_Moment_Curvature_Curves may set: Runtime Error No. 16
// (no neutral axis; the curves of the thrusts computed so far, the failing
// one up to its last accepted point, are still stored), 76 (confinement
// left undefined by the transverse reinforcement), 24 and 25 (thrust
// beyond the axial capacity), 26 and 27 (LRFD thrust beyond it), 49 and 50
// (buckling loads beyond it), 78 (material or curvature step that leaves the
// curve undefined), and the errors of the section's slicing and prestress;
// Input Data Error No. 76 when a bending-properties-only run leaves the
// section no thrust within its axial capacities.
#pragma once

#include <cstdint>

namespace torvi {

// Moment-curvature curves of the current section for every thrust of its
// list (mode: the kind of run the section set-up was called for).
void Compute_Moment_Curvature_Curves(int32_t mode);

}  // namespace torvi
