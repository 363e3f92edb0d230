// Labelled value lines of the section reports.
#include "section/section_report_lines.h"

#include "core/fortran_format.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"

namespace torvi {

void Write_Label(std::string_view label) {
    // Builds a fresh report line, pads it to column 56 and puts "= ", but writes it with
    // Channel_Put instead of Report_Line, so the caller appends the value on the same line.
    Channel_Put(g_Files.report, New_Line(g_Files.report).Put(label).Tab(56).Put("= ").Str());
}

void Write_Labelled_Real(std::string_view label, double value, std::string_view unit) {
    Write_Label(label);
    Write_Real_Field(value, 12);
    // A unit of only blanks counts as empty, so the line ends right after the value.
    if (Trim_Right(unit).empty()) End_Report_Line();
    else Write_Text(unit);
}

void Write_Labelled_Fixed(std::string_view label, double value, int w, int d, std::string_view tail) {
    // Builds the whole line as one string and ends it with Report_Line.
    Report_Line(New_Line(g_Files.report).Put(label).Tab(56).Put("= ").Fixed(value, w, d).Put(tail).Str());
}

}  // namespace torvi
