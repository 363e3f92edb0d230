// Keyword input reader: fills the input data model from the input file.
#pragma once

#include <cstdint>

namespace torvi {

// Reads the rest of the input file after the format tag, up to "END",
// then checks that the options the run needs are set in its unit system and
// builds the thrust list.  Status it may set: Input Error 99 (unrecognized
// line), 91 (file ends early), 46 and 47 (bad item), 51 (count beyond its table),
// 6 (soil model), 7 (block read in other units), 23 (option missing),
// 24 (load type), 74 ("ComputeInteraction YES" where a section needs the
// thrust list), 77 (an axial-thrust block replacing the load cases of a pile
// analysis) and the numbered errors of the OPTIONS and load blocks.
void Read_Input_File();

}  // namespace torvi
