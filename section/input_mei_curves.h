// Bending curves (moment and bending stiffness) of sections given by input:
// each input curve, refined to more points, becomes one row of the
// section's moment-curvature tables, and the section's rows keep the
// thrusts of their curves (the run's thrust list is left as it is).
//
// Units: the input curves in in-lb and lb-in^2 (US) or kN-m and kN-m^2 (SI);
// the tables in kip-in, kip-in^2 and rad/in (US) or kN-m, kN-m^2 and rad/m
// (SI); the nominal capacity in in-lb | kN-m like every other section.
#pragma once

namespace torvi {

// Builds the tables of the current section (g_Run.i_CurrentSection) from its
// input M-EI curves, in ascending order of thrust, with the report note and
// the plot records Line 3b, 4b and 5b.  Runtime Error No. 79 when a curve
// has fewer than 2 points or a point whose bending stiffness is not a
// positive number.
void Build_Input_MEI_Curves();

}  // namespace torvi
