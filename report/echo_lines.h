// Line layouts shared by the sections of the input echo: labelled values
// ("= " at column 56), name and count lines, the unit words of the echo built
// from the run's unit label texts, and the input-error blocks the echo
// writes.  Values print in the units of the input (before the one-time
// conversion to internal units).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/fortran_format.h"

namespace torvi {

// Units of the echo's value lines, each built from the unit label texts
// without their trailing blanks (US | SI shown).
enum class EchoUnit {
    PileLength,         // ft | m: pile and section lengths, depths in feet
    Dimension,          // in | m: section dimensions
    Area,               // sq. in | sq. m
    Inertia,            // in^4 | m^4
    Modulus,            // psi | kPa
    ModulusForceArea,   // lbs/in^2 | kN/m^2
    BendingStiffness,   // lbs-in^2 | kN-m^2
    Moment,             // in-lb | kN-m
    Force,              // lbs | kN
};

// The unit word of an echo value line.
std::string Echo_Unit_Text(EchoUnit unit);

// A unit label text without its trailing blanks.
std::string Unit_Word(std::string_view label);

// A report line that starts with `label`, has "= " in columns 56-57 and is
// ready for the value (decimal mode of the report).
FormattedLine Labelled_Line(std::string_view label);

// A real in a field of width w chosen by magnitude (the report's decimal mode).
std::string Real_Field(double x, int32_t w);

// Value line: label, "= ", the value in a field of 12 by magnitude, a blank
// and the unit word.
void Write_Value_Line(std::string_view label, double value, std::string_view unit);
void Write_Value_Line(std::string_view label, double value, EchoUnit unit);

// Name line: label, "= ", then all 256 characters of the name (blank-padded).
void Write_Name_Line(std::string_view label, std::string_view name);

// Count line: label, "= ", the integer in 12 columns.
void Write_Count_Line(std::string_view label, int32_t count);

// A count given as a real number (the number of load cycles) truncated
// toward zero, in Iw (w = 0: as few columns as needed).  A value that is not
// finite or lies beyond the 32-bit range prints as asterisks (12 for I0).
std::string Truncated_Count_Text(double value, int width);

// Error block of catalogue key `key` written to the run-message file and then
// to the report (or to the report first when `report_first`), followed by the
// error stop with code 100 + number.  Sets the run status.
void Echo_Input_Error(int number, std::string_view key, std::initializer_list<std::string_view> values,
                      bool report_first = false);

}  // namespace torvi
