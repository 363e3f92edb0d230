// SECTIONS block: pile sections, section records and the pile-property table.
#pragma once

namespace torvi {

// Reads the lines after "SECTIONS".  Sets i_ErrorStatus on an input error.
void Read_Sections();

}  // namespace torvi
