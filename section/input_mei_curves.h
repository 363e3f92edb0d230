// Bending curves (moment and bending stiffness) of sections given by input.
#pragma once

namespace torvi {

// Builds the tables of the current section from its input M-EI curves.
void Build_Input_MEI_Curves();

}  // namespace torvi
