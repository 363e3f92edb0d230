// Line access to the keyword input file and the format tag.
#pragma once

#include <string>

namespace torvi {

// Record width of the input file: every line is read up to this many
// columns and the rest of it is skipped, so a line of any length (a file
// without a newline included) takes bounded memory.
constexpr std::size_t kInputLineWidth = 256;

// Position in the input file: number and text of the line read last.
struct InputCursor {
    int line_number = 0;
    std::string last_line;
    // The line read last was longer than the record width and its skipped
    // rest held more than blanks.
    bool last_line_cut = false;
    // A block whose count was 0 or less read no data lines (see
    // Note_Count_Without_Lines): the count's line, value and item.
    int empty_count_line = 0;
    int empty_count = 0;
    std::string empty_count_item;
};

extern InputCursor g_InputCursor;

// Reads the next line of the input file, its first kInputLineWidth columns
// (one trailing CR removed); the rest of a longer line is read and dropped.
// A UTF-8 byte-order mark at the start of the file is not part of the first
// line.  Returns false at the end of the file or on a read error.
bool Read_Input_Line(std::string& line);

// The first item of the input file, free format, as an 8-character tag
// ("3" and seven blanks when no item can be read).  The rest of the line that
// held it is skipped.  *line_read receives that line.
std::string Read_Format_Tag(std::string* line_read);

// Input Error No. 99: the line as read (256 columns) is unrecognized or out of
// order.  Writes the block to the report and the run-message file and stops
// the run (status 199).  When the line follows right after a count of 0 or
// less (Note_Count_Without_Lines), a note saying so comes first: the data
// lines of such a count are otherwise reported as unrecognized with no hint
// of the count that made the block skip them.
void Write_Unrecognized_Line_Error(const std::string& line);

// Records that the count of `item` (plural, "load cases") just read is 0
// or less, so its block reads no data lines.
void Note_Count_Without_Lines(const char* item, int count);

// Input Error No. 46: a free-format read needs items beyond the record width
// of the line read last.  Writes the block to the report and the run-message
// file and stops the run (status 146).
void Stop_Line_Beyond_Record_Width();

}  // namespace torvi
