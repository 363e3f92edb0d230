// Shared helpers of the SECTIONS block readers: the current section record,
// reads with the SI millimetre conversions, checked counts, progress lines
// and the check that bars and strands lie inside the concrete.
#pragma once

#include <cstdint>
#include <string>

#include "input/input_model.h"

namespace torvi {

// Number of the section being read, g_Run.i_CurrentSection held to 1..20,
// and its record.
int32_t Current_Section_Number();
SectionRecord& Current_Section();

// True for SI input (IUNITS = 2): dimensions are given in millimetres.
bool Section_Input_Is_SI();

// One value on its own line.  Read_Dimension divides by `si_divisor` for SI
// input (1000 for mm, 1e6 for mm2, 1e12 for mm4, 1e9 for mm3).  False after
// an input error (status set).
bool Read_Dimension(double& value, double si_divisor = 1000.0);

// A count on its own line, stored only when it lies in 0..max; otherwise
// Input Error No. 90 naming `what`, the line and the limit, and false.
bool Read_Count(int32_t& count, int32_t max, const char* what);

// Input Error No. 90 for a count already read from the current line.
void Stop_Count_Beyond_Capacity(const char* what, long long count, int32_t max);

// Run-message line: text followed by the current section number (I0).
void Section_Message(const char* text);

// Number (I0) and text of the line read last, for error blocks.
std::string Line_Number_Text();
std::string Line_Text();

// Input Error No. 92 when any of bars or strands 1..n of the current section
// lies, with its diameter, outside the concrete of its section type (a
// cased shaft: inside the casing; hollow sections: outside the void).
// Returns false after the error.
bool Check_Bars_Inside_Concrete(int32_t n, bool strands);

}  // namespace torvi
