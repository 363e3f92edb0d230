// Fortran-style edit descriptors for every report, run-message and plot line.
//
// One formatter serves every writer of the engine.  A field is described by a
// FieldSpec (kind, width, decimals) and rendered to an exact string:
//   I  Iw, Iw.m (at least m digits), I0 (minimal width)
//   F  Fw.d, F0.d (minimal width); the leading zero of a value below 1 is
//      printed only when the field has room for it
//   ES ESw.d: one nonzero digit, the decimal symbol, d digits, E, sign and
//      two exponent digits; a three-digit exponent drops the E
//   A  Aw: right-justified text cut to its first w characters; width < 0
//      prints the text at its own length
// A value that does not fit its field is printed as w asterisks, except that a
// real value whose F field overflows is written in the ES form of the same
// width (with as many decimals as fit) so that the number stays readable.
// The decimal symbol is a point, or a comma when `comma` is true (report and
// run-message files of a decimal-comma run; the plot file never uses it).
#pragma once

#include <string>
#include <string_view>

namespace torvi {

enum class FieldKind { I, F, ES, A };

struct FieldSpec {
    FieldKind kind;
    int width;     // w; 0 for I0 and F0.d
    int decimals;  // d for F and ES; m (minimum digits, 0 = none) for I
};

// Iw / Iw.m / I0 of an integer.
std::string Format_Integer(long long value, int width, int min_digits = 0);

// Fw.d / F0.d of a real.  Overflow falls back to ES of the same width.
std::string Format_Fixed(double value, int width, int decimals, bool comma = false);

// ESw.d of a real.
std::string Format_Scientific(double value, int width, int decimals, bool comma = false);

// A real inside the text of a message, as the reader checks it against the
// input: F0.d below kMessageFixedBelow in magnitude, otherwise ES12.4 without
// its leading blanks (F0.d of a large value would print all of its up to
// 309 digits).
inline constexpr double kMessageFixedBelow = 1.0e9;
std::string Format_Message_Real(double value, int decimals, bool comma = false);

// True when a real that is not a finite number (NaN, an infinity) was
// rendered, as "NaN", "Infinity", "Inf" or asterisks, since the last call;
// the call clears the flag.  The run files use it to find the first line of
// the report and the plot file that holds such a figure.
bool Take_Non_Finite_Rendered();
// Sets that flag, for a writer that renders such a value as its own text
// (a report field's "Not-a-Number").
void Note_Non_Finite_Rendered();

// Aw of a text (width < 0: the text at its own length).
std::string Format_Text(std::string_view text, int width);

// A real rendered by an F or ES spec, an integer by an I spec.
std::string Format_Real(double value, const FieldSpec& spec, bool comma = false);
std::string Format_Int(long long value, const FieldSpec& spec);

// A line under construction: fields are appended at the current column; Tn
// moves the column (later characters overwrite what stands there), nX adds
// blanks.  Columns are 1-based, as in a Fortran format.
class FormattedLine {
public:
    FormattedLine& Put(std::string_view text);              // text at the current column
    FormattedLine& Tab(int column);                         // Tn
    FormattedLine& Blanks(int count);                       // nX
    FormattedLine& Int(long long value, int width, int min_digits = 0);
    FormattedLine& Fixed(double value, int width, int decimals);
    FormattedLine& Sci(double value, int width, int decimals);
    FormattedLine& Text(std::string_view text, int width = -1);

    explicit FormattedLine(bool comma = false) : comma_(comma) {}
    const std::string& Str() const { return text_; }
    bool Empty() const { return text_.empty(); }
    void Clear() { text_.clear(); column_ = 0; }

private:
    std::string text_;
    std::size_t column_ = 0;  // 0-based position of the next character
    bool comma_;
};

// Text helpers for fixed-length, blank-padded texts.
std::string Trim_Right(std::string_view text);                 // drop trailing blanks
std::string Pad_Right(std::string_view text, std::size_t len);  // blank-pad or cut to len
// The text with every byte that a reader of the report cannot see written as
// a \xNN escape: control characters other than the tab, DEL, and bytes that
// are not part of a well-formed UTF-8 character.  Printable ASCII and UTF-8
// text are kept as they are.
std::string Printable_Text(std::string_view text);

}  // namespace torvi
