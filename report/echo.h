// Echo of the input data in input units, with the cross-block input checks.
#pragma once

namespace torvi {

// Echo of the input in the units of the input, in its fixed order, followed
// by the cross-block checks.  Runs before the conversion to internal units
// and before any analysis, since it also completes analysis data (pi, the
// convergence tolerance, the kept p-y output depths, and through the
// sections of other writers the LRFD loads and the input bending curves).
// Input errors of its sections leave the echo running; the run ends after it
// when i_ErrorStatus is positive.
void Echo_Input_Data();

// Stores the value of pi that the section routines read.
void Store_PI();

}  // namespace torvi
