// Echo of the input data in input units, with the cross-block input checks.
#pragma once

namespace torvi {

// Echo of the input in input units with the cross-block input checks; may
// end the run with an input error (i_ErrorStatus).
void Echo_Input_Data();

}  // namespace torvi
