// OPTIONS block: unit system, analysis type, switches and iteration controls.
#pragma once

namespace torvi {

// Reads the lines after "OPTIONS" up to and including "END OPTIONS".
// Status it may set: Input Errors 55, 56 (pile increments), 65 to 68
// (convergence tolerance), 75 (deflection limit), 81 (iterations limit),
// 99 (unknown interaction code), 91 (file ends early), 46, 47 (bad value line).
void Read_Options();

// Limits of the iteration controls applied to the values in force: the
// checks of the OPTIONS lines, for every control that the file gave.  Used
// after END, when the unit system of the run is final.  Status it may set:
// Input Errors 55, 56, 65 to 68, 75, 81.
void Check_Option_Limits();

}  // namespace torvi
