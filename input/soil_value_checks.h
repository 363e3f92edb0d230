// Checks of soil-layer values that no p-y criterion can use, made once the
// input has been read and echoed (values as input: psi | kPa, pci | kN/m3,
// lb/in | kN/m, blows per foot | per 0.3 m).
#pragma once

namespace torvi {

// Input Data Error No. 58 for the first layer value that would give its layer
// a negative soil modulus: a negative cone tip resistance of loess; a
// negative value of the field test a Piedmont residual-soil layer uses (N60,
// qc, Edmt or Epmt); a negative modulus of an elastic subgrade; a negative
// soil resistance p of a point of a user-input p-y curve.  The block names
// the layer, the value and where it was given, goes to the report and the
// run-message file, and the function returns false (status 158).
bool Check_Layer_Moduli_Signs();

}  // namespace torvi
