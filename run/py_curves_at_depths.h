// p-y curves printed at the requested depths: the criterion of the layer at
// each depth prints its curve (report block and plot records "Line 7" and
// "Line 8"), before the load cases, or after them stretched to the largest
// deflection computed at the depth.
//
// Units: internal units of the run (depths in | m).
#pragma once

#include <cstdint>

namespace torvi {

// mode 0: curves printed before the load cases; mode 1: the first call when
// the curves are to be extended (the temporary nodes are placed, nothing is
// written); mode 2: the curves printed after the load cases, each stretched
// to the largest deflection at its depth, read from the envelope of the
// solved load cases at the depth's position along the pile.  Modes 0 and 2
// put the regular nodes back afterwards.  Status: Input Data Error No. 73
// for a depth below the deepest soil layer, Runtime Error No. 89 after a
// layer whose printed curves hold a figure that is not a finite number, and
// every error of the criteria.
void Compute_PY_Curves_At_Output_Depths(int32_t mode);

}  // namespace torvi
