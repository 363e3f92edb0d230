// Echo of the pile-head load cases, the shear and moment resistance curves at
// the pile tip with their checks, and the control data of the buckling
// analysis.  Loads print as the input gives them (lb, in, in-lb, rad | kN, m,
// kN-m, rad).
#pragma once

#include <cstdint>

namespace torvi {

// Section "Pile-head Loading and Pile-head Fixity Conditions".  A load case
// whose type is not 1 to 5 gets no row and ends the echo's run with Input
// Data Error No. 42 after the section.
void Echo_Pile_Head_Loading();

// Section "Shear Resistance Curve at Pile Tip".  Input Data Error No. 41 when
// the curve has fewer than 2 (or more than 52) points; otherwise No. 50 when
// the first displacement is not 0 or the displacements do not increase.
void Echo_Tip_Shear_Curve();

// Section "Moment Resistance Curve at Pile Tip".  Input Data Error No. 41 for
// a curve of fewer than 2 (or more than 52) points; otherwise No. 40 when the
// first rotation is not 0 or the rotations do not increase.
void Echo_Tip_Moment_Curve();

// The first point of a tip curve that breaks the rule "point 1 at 0, then
// strictly increasing" (a value that is not a number breaks it too); 0 when
// the curve keeps it.  x: abscissas 1..n (n clamped to 0..52).
int32_t First_Bad_Tip_Point(const double* x, int32_t n);

// Section "Control Data for Pile Buckling Analysis".  No failure.
void Echo_Buckling_Control();

}  // namespace torvi
