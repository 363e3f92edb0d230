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
    // A line was emitted on the channel (to its file, or to stderr before it
    // had one) since the file was opened or rewound: the report is rewound
    // only then.  Set too often it merely costs a truncation.
    bool written = false;
    // A write, flush or close of the file failed (disk full, file-size
    // limit, a device that takes no data): later lines are dropped.
    bool failed = false;
    int error = 0;           // errno of the failure
    int failure_order = 0;   // 1 for the first channel that failed, 2 for the next
    long long lines = 0;     // lines emitted since the file was opened or rewound
};

// The first line of the report or the plot file that holds a figure that is
// not a finite number (file 0: none yet).
struct NonFiniteLine {
    int file = 0;         // 1 the report, 2 the plot file
    long long line = 0;   // line number in that file
    std::string text;     // the line as written
};

struct RunFiles {
    std::FILE* input = nullptr;
    OutputChannel report;    // unit 6
    OutputChannel plot;      // unit 7, always with a decimal point
    OutputChannel messages;  // unit 8, the run-message file
    int failures = 0;        // output channels that failed so far
    bool failure_reported = false;  // Runtime Error No. 60 has been written
    NonFiniteLine first_non_finite;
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

// Why Open_Run_Files refused the file of a NAMES.DAT line.
enum class OpenFailure {
    None,
    CannotOpen,     // missing, unreadable, not creatable, or a folder
    NotRegular,     // a named pipe, socket or block device (or, for the input,
                    // a character device): it could block the run or never end
    SameFile,       // the same file as an earlier one (same_as says which)
    ControlFile,    // the control file NAMES.DAT itself
};

struct OpenResult {
    int failed = 0;   // NAMES.DAT line of the refused file (1 input, 2 report, 3 plot, 4 messages); 0 none
    int same_as = 0;  // for SameFile: the line of the earlier file
    OpenFailure why = OpenFailure::None;
    int error = 0;         // for CannotOpen: errno of the failure (EISDIR for a folder)
    bool existed = false;  // the refused name was taken before the call
    // For CannotOpen: the file was opened for appending but refused to be
    // emptied (an append-only file), rather than refused to be opened.
    bool not_emptied = false;
    // The refused name is a symbolic link to this file (a relative target
    // joined to the folder of the link's name); empty when it is no link.
    std::string link_target;
};

// Opens the input file and creates (or rewrites) the three output files.
// Only a regular file is read as input; an output file is a regular file or
// a character device (/dev/null); anything else is refused without waiting
// on it.  An output file that is the input file, the control file
// `control_file`, or another output file under a second name is refused
// before anything is truncated, and so is a regular output file that cannot
// be emptied (an append-only file).  When a file is refused, the output files
// this call created are removed and the others are left untouched (see
// Clear_Stale_Outputs).
OpenResult Open_Run_Files(const std::string& input, const std::string& report, const std::string& plot,
                          const std::string& messages, const std::string& control_file);

// After a run ended before its output files were opened: each of the named
// output files that already exists as a regular file (and is not the input
// or the control file) is rewritten empty and left open, so that the error
// block of this run replaces an earlier run's report, plot and messages.
// Files that do not exist are not created, a file that cannot be emptied (an
// append-only file) is left as it is; blank names are skipped.
void Clear_Stale_Outputs(const std::string& input, const std::string& report, const std::string& plot,
                         const std::string& messages, const std::string& control_file);

// Opens a regular file for reading without blocking on it (nullptr for a
// missing or unreadable file, a folder, a named pipe, a device or a socket).
std::FILE* Open_Regular_File_For_Reading(const std::string& name);

// Size in bytes of the open input file (-1 when it cannot be told).
long long Input_File_Size();

// Discards everything written to the report so far (rewind of the report).
void Rewind_Report();

// Flushes the file of one output channel (when open and not failed); a
// failure marks the channel failed.
void Flush_Output_Channel(OutputChannel& ch);

// Flushes the three output files; a failure marks its channel failed.
void Flush_Output_Files();

// Ends the open line, flushes and closes one output channel; a failure marks
// it failed.  Returns false when the channel failed at any time.
bool Close_Output_Channel(OutputChannel& ch);

// The output channel that failed first (nullptr when none has failed).
const OutputChannel* First_Failed_Channel();

// The first line of the report or plot file with a figure that is not a
// finite number, counting a line still open there (file 0: none).
NonFiniteLine First_Non_Finite_Line();

// Ends open lines, flushes and closes every run file.
void Close_Run_Files();

// Drops any state left from an earlier call (files are closed by then).
void Reset_Run_Files();

}  // namespace torvi
