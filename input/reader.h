// Keyword input reader: fills the input data model from the input file.
#pragma once

namespace torvi {

// Reads the rest of the input file after the format tag, up to "END".
// Sets i_ErrorStatus on an input error.
void Read_Input_File();

// One-time conversion of the input to internal units (pounds and inches
// for US customary input; SI input is already in kN and m).
void Convert_Input_Units_English();
void Convert_Input_Units_SI();

}  // namespace torvi
