// Report toolbox: the small writers through which report values, unit words,
// table cells and section headings reach the output report.  Writers may leave
// the report line open so that one line is built from several calls.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace torvi {

// Magnitudes below this are written as 0 by the real-number fields of the
// report (the units of the field).
constexpr double kPrintedAsZero = 1e-12;

// A blank and x in w-1 columns, fixed or scientific by magnitude (below
// kPrintedAsZero as 0); NaN as "  Not-a-Number" cut or padded to w.  Line
// left open.
void Write_Real_Field(double x, int32_t w);
// The field text alone, for tests and for writers that build a line.
std::string Real_Field_Text(double x, int32_t w, bool comma);

// i as Iw (a width outside 1..16 is taken as 10).  Line left open.
void Write_Integer_Field(int32_t i, int32_t w);
// The first 10 characters of text (A10).  Line left open.
void Write_Text10(std::string_view text);
// The first 10 characters of text centred in a cell of c = 10..20 columns
// (the odd spare blank on the left); any other c writes nothing.
void Write_Centered_Text10(std::string_view text, int32_t c);
// n blanks.  Line left open.
void Write_Blanks(int32_t n);
// One blank and the text without its trailing blanks; ends the line.
void Write_Text(std::string_view text);
// The text at its full length; ends the line.
void Write_Text_End_Line(std::string_view text);
// Ends the open line (an empty line when none is open).
void End_Report_Line();
// Empty line, 80 dashes, title from column 41 - len/2, 80 dashes, empty line.
void Write_Section_Heading(std::string_view title);
// x as Fw.d in the report's decimal mode with its leading blanks removed
// (a left-justified value).
std::string Left_Justified_Real(double x, int32_t w, int32_t d);

}  // namespace torvi
