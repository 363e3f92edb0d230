// Shared steps of the keyword block readers: whole keyword and phrase lines,
// the capacity check of counts, and error blocks written in a given order.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/run_files.h"

namespace torvi {

// Reads the next line of the input file whole for a keyword or phrase
// comparison: cut at 256 columns, trailing blanks removed, kept in
// c_InputLine.  At the end of the file writes the block of `eof_key`
// (Input Error No. 91, naming the last line read) and returns false with the
// status set.
bool Read_Keyword_Line(std::string& line, std::string_view eof_key = "INP091");

// A count that fills a table of `limit` entries.  A count above the limit
// ends the run with Input Error No. 51 naming the item, the count, the limit
// and the line just read, before anything is stored; returns false then.
bool Count_Fits(int32_t count, int32_t limit, std::string_view item);

// Line number of the line read last, as an I0 text.
std::string Line_Number_I0();

// Error block of `key` written to the channels in the order given, then the
// error stop with 100 + number.  Sets i_ErrorStatus.
void Stop_Input_Error_To(int number, std::string_view key, std::initializer_list<std::string_view> values,
                         std::initializer_list<OutputChannel*> channels);

}  // namespace torvi
