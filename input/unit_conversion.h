// One-time conversion of the input to internal units.
#pragma once

#include <cstdint>

namespace torvi {

// One-time conversion of the input to internal units (pounds and inches
// for US customary input; SI input is already in kN and m).
void Convert_Input_Units_English();
void Convert_Input_Units_SI();

}  // namespace torvi
