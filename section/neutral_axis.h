// Neutral-axis search and section moment of one point of a moment-curvature
// curve.  Depths below the compression face in inches (US) or metres (SI);
// moments in in-kips or kN-m; EI in kip-in2 or kN-m2.
#pragma once

#include <cstdint>

namespace torvi {

// Finds, by a Newton iteration on the axial force sum, the neutral-axis depth
// at which the force of the section at the current curvature equals the
// thrust of row j.  A depth is accepted only when both the Newton step and
// the force residual are small; the section's stresses are then those of the
// accepted depth, and MPhiNADepth(j, k), NeutralAxisDepth and PreviousNADepth
// hold it.  Sets Runtime Error No. 16 when no depth is accepted within 1000
// iterations (MPhiNADepth is then not written).  A section type the force
// sum has no materials for throws std::logic_error (Refuse_Section_Type).
void Find_Neutral_Axis(const int32_t& j);

// Moment, EI and extreme-fibre strains of point k = i_CurvPoint of row j from
// the accepted state of the search.  A section type the moment sum has no
// materials for throws std::logic_error (Refuse_Section_Type) and stores
// nothing; the two sums know the same types.
void Compute_Section_Moment(const int32_t& j);

// Largest force residual (kips | kN) accepted for a neutral-axis depth of the
// current section.
double Neutral_Axis_Force_Tolerance();

}  // namespace torvi
