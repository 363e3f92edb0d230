// Soil-model column headings and the lines of printed p-y tables.
#pragma once

#include <cstdint>
#include <string>

namespace torvi {

// Two-line, 19-character column heading of soil model k (1..17); 19 blanks
// for any other model number.  Line left open.
void Write_Soil_Model_Heading_1(int32_t k);
void Write_Soil_Model_Heading_2(int32_t k);
std::string Soil_Model_Heading(int line, int32_t k);

// Column titles and underline of a printed p-y curve (units: 1 US, 2 SI).
void Write_PY_Table_Heading(int32_t units);
// One row: 2 blanks, y in 12 columns, 6 blanks, p in 12 columns.
void Write_PY_Table_Row(double y, double p);
// The 12-column cell of a p-y table value.
std::string PY_Table_Cell(double v, bool comma);

}  // namespace torvi
