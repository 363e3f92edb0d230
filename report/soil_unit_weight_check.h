// Plausibility check of the effective unit weights of the soil profile.
#pragma once

namespace torvi {

// Compares the effective unit weights (pcf | kN/m3, as input) of the soil
// layers and, separately, of the rock layers (weak rock, vuggy limestone,
// massive rock) with their plausible ranges; a value on or outside a limit,
// or one that is not a number, gives a warning with the smallest and largest
// offending values and their layers, in the run-message file and then in the
// report.  Generic units give a notice that nothing can be checked.  The
// warnings are report texts only: nothing is counted, no status is set.
void Check_Soil_Unit_Weights();

}  // namespace torvi
