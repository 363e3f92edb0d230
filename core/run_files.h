// The four run files of an analysis: the keyword input file (read), the output
// report, the plot file and the run-message file (written line by line).
//
// Each output channel keeps the line under construction, so that writers can
// leave a line open and later writers continue it.  A channel whose file is
// not open (before NAMES.DAT has been read, or after a failed open) sends its
// lines to standard error, so no text is ever lost and no stray file appears.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "core/fortran_format.h"

namespace torvi {

struct OutputChannel {
    std::FILE* file = nullptr;
    bool comma = false;      // decimal comma in F and ES fields
    bool line_open = false;  // a writer left the current line open
    std::string line;        // text of the open line
};

struct RunFiles {
    std::FILE* input = nullptr;
    OutputChannel report;    // unit 6
    OutputChannel plot;      // unit 7, always with a decimal point
    OutputChannel messages;  // unit 8, the run-message file
};

extern RunFiles g_Files;

// Append text to the open line of a channel (the line stays open).
void Channel_Put(OutputChannel& ch, std::string_view text);
// End the open line; an empty line when none is open.
void Channel_End_Line(OutputChannel& ch);
// Append text and end the line.
void Channel_Line(OutputChannel& ch, std::string_view text);
// n empty lines (after ending an open line, which counts as the first).
void Channel_Blank_Lines(OutputChannel& ch, int n);
// A line builder carrying the channel's decimal mode.
FormattedLine New_Line(const OutputChannel& ch);

// Shorthands for whole lines on the report and the run-message file.
inline void Report_Line(std::string_view text) { Channel_Line(g_Files.report, text); }
inline void Message_Line(std::string_view text) { Channel_Line(g_Files.messages, text); }
inline void Report_Blank(int n = 1) { Channel_Blank_Lines(g_Files.report, n); }
inline void Message_Blank(int n = 1) { Channel_Blank_Lines(g_Files.messages, n); }

// Opens the input file and creates (or rewrites) the three output files.
// When any of them fails, the output files this call created are removed and
// the others are left untouched.  Returns 0, or the NAMES.DAT line (1 input,
// 2 report, 3 plot, 4 run messages) of the file that failed; the same number
// goes to *failed_index.  *same_as is 0, or the line of an earlier file that
// the failed output file is (the input file, or an output file under another
// name): such a file is refused before anything is truncated.  A folder
// named as the input file fails like a file that cannot be read.
int Open_Run_Files(const std::string& input, const std::string& report, const std::string& plot,
                   const std::string& messages, int* failed_index, int* same_as = nullptr);

// Size in bytes of the open input file (-1 when it cannot be told).
long long Input_File_Size();

// Discards everything written to the report so far (rewind of the report).
void Rewind_Report();

// Ends open lines, flushes and closes every run file.
void Close_Run_Files();

// Drops any state left from an earlier call (files are closed by then).
void Reset_Run_Files();

}  // namespace torvi
