// Line access to the keyword input file and the format tag.
#pragma once

#include <string>

namespace torvi {

constexpr std::size_t kInputLineWidth = 256;

// Position in the input file: number and text of the line read last.
struct InputCursor {
    int line_number = 0;
    std::string last_line;
};

extern InputCursor g_InputCursor;

// Reads the next line of the input file (one trailing CR removed).
// Returns false at the end of the file or on a read error.
bool Read_Input_Line(std::string& line);

// The first item of the input file, free format, as an 8-character tag
// ("3" and seven blanks when no item can be read).  The rest of the line that
// held it is skipped.  *line_read receives that line.
std::string Read_Format_Tag(std::string* line_read);

// Input Error No. 99: the line as read (256 columns) is unrecognized or out of
// order.  Writes the block to the report and the run-message file and stops
// the run (status 199).
void Write_Unrecognized_Line_Error(const std::string& line);

}  // namespace torvi
