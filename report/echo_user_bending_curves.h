// Echo and completion of the input bending curves of a section of input
// type 13 (moment-EI pairs) or -13 (moment-curvature pairs), in the input
// units (in-lbs, lb-in2, rad/in, lbs, ft and in | kN-m, kN-m2, rad/m, kN, m).
#pragma once

namespace torvi {

// Writes the block of section g_Run.i_CurrentSection (length, diameter,
// shear capacity and the table of every curve) and completes each of its
// curves: the curvature of every point of moment-EI pairs, the EI of every
// point of moment-curvature pairs (a first point of zero EI takes the EI of
// the second).  No failure.
void Echo_User_Bending_Curves();

}  // namespace torvi
