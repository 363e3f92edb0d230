// Line layouts shared by the sections of the input echo.
#include "report/echo_lines.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "core/unit_labels.h"
#include "input/input_model.h"

namespace torvi {

namespace {

// The pile-head loading and tip-curve rows of the echo build their own lines and do not use this
// column; only lines started by Labelled_Line do.
constexpr int kLabelColumn = 56;  // "= " of a labelled value
constexpr int kValueWidth = 12;   // field of a value line

}  // namespace

std::string Unit_Word(std::string_view label) { return Trim_Right(label); }

// Every label text is trimmed before it is joined, so the blanks padding the stored labels never
// show inside a compound word such as the area or bending-stiffness unit.
std::string Echo_Unit_Text(EchoUnit unit) {
    const UnitLabels& u = g_Units;
    switch (unit) {
        case EchoUnit::PileLength: return Unit_Word(u.c_UnitFeet);
        case EchoUnit::Dimension: return Unit_Word(u.c_UnitLength);
        case EchoUnit::Area: return "sq. " + Unit_Word(u.c_UnitLength);
        case EchoUnit::Inertia: return Unit_Word(u.c_UnitLength) + "^4";
        case EchoUnit::Modulus: return Unit_Word(u.c_UnitStress);
        case EchoUnit::ModulusForceArea:
            return Unit_Word(u.c_UnitForce) + Unit_Word(u.c_UnitSlash) + Unit_Word(u.c_UnitLength) + "^2";
        case EchoUnit::BendingStiffness: return Unit_Word(u.c_UnitForce) + "-" + Unit_Word(u.c_UnitLength) + "^2";
        case EchoUnit::Moment: return Unit_Word(u.c_UnitMoment);
        case EchoUnit::Force: return Unit_Word(u.c_UnitForce);
    }
    // Reached only by a value outside the enumerators, which gives an empty unit word and a value
    // line ending in a blank.
    return std::string();
}

FormattedLine Labelled_Line(std::string_view label) {
    FormattedLine line = New_Line(g_Files.report);
    line.Put(label).Tab(kLabelColumn).Put("= ");
    return line;
}

// The report's comma flag selects the decimal separator, so every value of the echo follows the
// decimal mode of the report file.
std::string Real_Field(double x, int32_t w) { return Real_Field_Text(x, w, g_Files.report.comma); }

void Write_Value_Line(std::string_view label, double value, std::string_view unit) {
    FormattedLine line = Labelled_Line(label);
    line.Put(Real_Field(value, kValueWidth)).Put(" ").Put(unit);
    Report_Line(line.Str());
}

void Write_Value_Line(std::string_view label, double value, EchoUnit unit) {
    Write_Value_Line(label, value, Echo_Unit_Text(unit));
}

void Write_Name_Line(std::string_view label, std::string_view name) {
    FormattedLine line = Labelled_Line(label);
    // The name is padded to the full input-line length, so a name line always has the same length
    // whatever the name's length.
    line.Put(Pad_Right(name, kInputLineLength));
    Report_Line(line.Str());
}

void Write_Count_Line(std::string_view label, int32_t count) {
    FormattedLine line = Labelled_Line(label);
    line.Int(count, kValueWidth);
    Report_Line(line.Str());
}

// Truncation goes toward zero: 3.7 gives "3" and -2.9 gives "-2" with width 0. A NaN stays NaN
// after trunc and takes the asterisk branch; the range check against int32 keeps the printed count
// within 32 bits.
std::string Truncated_Count_Text(double value, int width) {
    const double t = std::trunc(value);
    if (!std::isfinite(t) || t < std::numeric_limits<int32_t>::min() || t > std::numeric_limits<int32_t>::max())
        return std::string(static_cast<std::size_t>(width > 0 ? width : kValueWidth), '*');
    return Format_Integer(static_cast<long long>(t), width);
}

void Echo_Input_Error(int number, std::string_view key, std::initializer_list<std::string_view> values,
                      bool report_first) {
    if (report_first) Write_Catalogue_Block(key, values, {&g_Files.report, &g_Files.messages});
    else Write_Catalogue_Block(key, values, {&g_Files.messages, &g_Files.report});
    // The status is derived from the error number, so No. 42 ends the run with 142.
    Stop_Run_With_Error(Input_Error_Name(number), 100 + number);
}

}  // namespace torvi
