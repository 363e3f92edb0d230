// LRFD loads echo: load groups, factors and combinations, the factored loads
// of every combination and the LRFD thrust list of the section analysis.
#pragma once

namespace torvi {

// Echo of the LRFD loads and combinations (report, input units).  Computes
// the type totals, the factored shear, moment and axial force of every
// combination (transformed for the pile batter), the LRFD thrust list
// (factored axial force over the flexure resistance factor, ascending,
// repeats removed; kips | kN), the thrust index of every combination, and
// copies the list into EIThrustList.  Run by the input echo in LRFD runs,
// before the unit conversion.  Status it may set: Input Data Error No. 80
// (an LRFD run that computes bending properties only, or one without LRFD
// LOADS or without LRFD FACTORS AND CASES) and
// No. 26 (depths of an LRFD distributed load that decrease).
void Write_LRFD_Loads_Echo();

// The resistance factor a combination uses: phi itself when it is above 0,
// else the default 0.75 (the reader already stores 0.75 for a factor of 0
// or less; every computation and printout goes through this one rule).
double fn_Resistance_Factor_Used(double phi);

}  // namespace torvi
