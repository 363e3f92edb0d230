// Input echo, and the pile-head summary written after the load cases.
#pragma once

namespace torvi {

// Echo of the input in input units with the cross-block input checks; may
// end the run with an input error (i_ErrorStatus).
void Echo_Input_Data();

// Summary tables of pile-head responses after all load cases.
void Write_Pile_Head_Summary();

}  // namespace torvi
