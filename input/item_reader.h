// Free-format (list-directed) reads of the keyword input file.
//
// One read takes as many items as its targets need: items are separated by
// blanks and/or a comma; a line that runs short continues on the next line;
// the rest of the last line used is skipped, so every read starts on a new
// line.  Within a read, two commas in a row give a null item (the target keeps
// its value), "r*c" repeats c r times, "r*" gives r null items, and "/" ends
// the read leaving the remaining targets unchanged.
//
// Errors (each names the line number and the line as read, and ends the run
// through the status word):
//   Input Error No. 91  the file ends before the read is complete;
//   Input Error No. 46  an item is not a number where a number is due;
//   Input Error No. 47  an integer item is written with a decimal point or
//                       an exponent, or lies outside the 32-bit range.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace torvi {

// Where a free-format item goes.
struct ItemTarget {
    enum class Kind { Integer, Real, Text, Skip } kind;
    void* where;

    static ItemTarget Int(int32_t* p) { return {Kind::Integer, p}; }
    static ItemTarget Real(double* p) { return {Kind::Real, p}; }
    static ItemTarget Text(std::string* p) { return {Kind::Text, p}; }
    static ItemTarget Skip() { return {Kind::Skip, nullptr}; }  // an item read and not used
};

// One free-format read into the targets, in order.  Returns false after an
// input error (status set).
bool Read_Items(std::initializer_list<ItemTarget> targets);

// Shorthands for a read of one value.
bool Read_Int(int32_t& value);
bool Read_Real(double& value);

// Reads the next whole line (256 columns, trailing blanks removed).  At the
// end of the file: Input Error No. 91 and false.
bool Read_Whole_Line(std::string& line);

// Line number (1-based) and text of the line read last, for messages.
int Current_Line_Number();
const std::string& Current_Line_Text();

// Forgets the position of an earlier call (start of every call).
void Reset_Item_Reader();

}  // namespace torvi
