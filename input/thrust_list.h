// Axial thrust list of the moment-curvature computations.
#pragma once

namespace torvi {

// Builds EIThrustList (ascending, distinct, at most 100 values) and
// i_NumEIThrusts from the load-case thrusts, the pushover axial load and the
// buckling ladder.  Thrusts in kips (US; pounds / 1000) or kN (SI); a
// bending-properties-only US run with i_AxialThrustMode <= 1 keeps the
// thrusts as input.  Sets no status.
void Build_EI_Thrust_List();

}  // namespace torvi
