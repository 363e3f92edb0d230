// Pushover analysis: the pile head is pushed through a series of imposed
// deflections with a pinned head (zero moment), a fixed head (zero slope) or
// both series, and each step's head shear, largest moment and shear and a
// plastic-hinge mark are kept for the pushover report.
//
// Units: internal units of the run (lb, in, in-lb | kN, m, kN-m).
#pragma once

namespace torvi {

// Does nothing unless the pushover analysis was asked for.  Solves every
// step, then writes the pushover report (Write_Pushover_Results).  Status:
// Input Data Error No. 73 (control data), Runtime Error No. 28 (228, a
// deflection not finite), No. 48 (248, a step without a solution) and the
// errors of the solution; each ends the analysis before its report.
void Run_Pushover_Analysis();

}  // namespace torvi
