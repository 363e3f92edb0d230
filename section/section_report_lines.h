// Labelled value lines of the section reports: the label from column 1,
// "= " in columns 56-57, the value and its unit text.
#pragma once

#include <string_view>

namespace torvi {

// Label, "= " at column 56, the value by Write_Real_Field in 12 columns,
// then one blank and the unit without its trailing blanks; an empty unit
// ends the line after the value.
void Write_Labelled_Real(std::string_view label, double value, std::string_view unit);

// Label, "= " at column 56, the value in Fw.d and the tail text as given
// (its blanks included); the line ends.
void Write_Labelled_Fixed(std::string_view label, double value, int w, int d, std::string_view tail);

// Label and "= " at column 56; the line is left open for the value.
void Write_Label(std::string_view label);

}  // namespace torvi
