// First sections of the output report: the banner with the names of the four
// run files, the date and time of the analysis, and the program options and
// settings of the run, with the reset of a convergence tolerance of zero or
// less.  Values print in the units of the input.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace torvi {

// A run-file name made absolute (relative to the current directory) and
// split: drive ("" where the system has none), directory ending with its
// separator, base name, extension beginning with its dot ("" when none).
struct FileNameParts {
    std::string drive, directory, base, extension;
};
FileNameParts Split_File_Name(std::string_view name);

// Banner on the report; the names of the four run files on the report and
// the run-message file (wide or narrow layout by b_NarrowReport).
void Write_Report_Banner();

// Writes a text as report lines of at most 80 characters: characters 1-80
// always (a line of 80 characters), 81-160 and 161-240 when not all blank,
// 241-256 without trailing blanks when not blank.  A text longer than 256
// characters goes on in lines of 80 characters, so nothing of it is lost.
void Write_Long_Text(std::string_view text);

// The date-and-time line of the report for the given calendar values; empty
// when the month is outside 1..12.
std::string Date_And_Time_Line(int year, int month, int day, int hour, int minute, int second);

// Section "Date and Time of Analysis" with the computer's calendar date and
// local time.
void Write_Date_And_Time();

// Replaces a convergence tolerance of zero or less (or not a number) by the
// default, 1.0E-6 in (US) or 2.54E-8 m (any other unit system); returns true
// when it did.  The new tolerance lives in this run's input model only.
bool Reset_Convergence_Tolerance();

// Section "Program Options and Settings"; ends with the reset of the
// convergence tolerance and its note line.
void Echo_Program_Options();

}  // namespace torvi
