// Report toolbox writers.
#include "core/report_toolbox.h"

#include <cmath>
#include <string>

#include "core/fortran_format.h"
#include "core/run_files.h"

namespace torvi {

namespace {

// 10^e for the field widths of the reports, from a table of the exact
// decimal literals (each the double nearest to its power, as std::pow gives).
double Power_Of_Ten(int e) {
    // Covers exponents -24..24, so 10^e sits at index e + 24.
    static constexpr double kPowers[] = {1e-24, 1e-23, 1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15,
                                         1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,
                                         1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,   1e5,
                                         1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15,
                                         1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22,  1e23,  1e24};
    constexpr int kLowest = -24, kHighest = 24;
    if (e < kLowest || e > kHighest) return std::pow(10.0, e);
    return kPowers[e - kLowest];
}

}  // namespace

// For w = 15: big = 10^12 - 1, mid = 10^-6 and small = 10^-8, so 5000 is written with 0 decimals,
// 2.5 with 9, 5e-7 with 10, and 1e13 or 1e-9 in scientific with 7 digits. The leading blank makes
// every branch w columns wide.
std::string Real_Field_Text(double x, int32_t w, bool comma) {
    if (std::isnan(x)) {
        Note_Non_Finite_Rendered();
        // Format_Text pads or cuts the text to w, keeping the width of other fields.
        return Format_Text("  Not-a-Number", w);
    }
    double a = std::fabs(x);
    // Zero takes the decimals of the scientific form, w-8.
    if (a < kPrintedAsZero) return " " + Format_Fixed(0.0, w - 1, w - 8, comma);
    const double big = Power_Of_Ten(w - 3) - 1.0;
    const double mid = Power_Of_Ten(9 - w);
    const double small = Power_Of_Ten(7 - w);
    std::string field;
    if (a > big) field = Format_Scientific(x, w - 1, w - 8, comma);
    else if (a > 1000.0) field = Format_Fixed(x, w - 1, 0, comma);
    else if (a > mid) field = Format_Fixed(x, w - 1, w - 6, comma);
    else if (a >= small) field = Format_Fixed(x, w - 1, w - 5, comma);
    else field = Format_Scientific(x, w - 1, w - 8, comma);  // tiny, and infinities above
    return " " + field;
}

void Write_Real_Field(double x, int32_t w) {
    Channel_Put(g_Files.report, Real_Field_Text(x, w, g_Files.report.comma));
}

void Write_Integer_Field(int32_t i, int32_t w) {
    // Guards Format_Integer against widths it is not given elsewhere.
    if (w < 1 || w > 16) w = 10;
    Channel_Put(g_Files.report, Format_Integer(i, w));
}

void Write_Text10(std::string_view text) { Channel_Put(g_Files.report, Format_Text(Pad_Right(text, 10), 10)); }

void Write_Centered_Text10(std::string_view text, int32_t c) {
    // Outside 10..20 nothing is written and the open line is unchanged.
    if (c < 10 || c > 20) return;
    const int spare = c - 10;
    // For c = 15: spare 5 gives 3 blanks before and 2 after.
    const int before = (spare + 1) / 2;
    const int after = spare / 2;
    Channel_Put(g_Files.report, std::string(before, ' ') + Pad_Right(text, 10) + std::string(after, ' '));
}

void Write_Blanks(int32_t n) {
    if (n < 1) return;
    Channel_Put(g_Files.report, std::string(static_cast<std::size_t>(n), ' '));
}

// Channel_Line appends to an open line before ending it, so this also finishes a line built by
// earlier writers.
void Write_Text(std::string_view text) { Channel_Line(g_Files.report, " " + Trim_Right(text)); }

void Write_Text_End_Line(std::string_view text) { Channel_Line(g_Files.report, text); }

void End_Report_Line() { Channel_End_Line(g_Files.report); }

void Write_Section_Heading(std::string_view title) {
    const std::string dashes(80, '-');
    const int len = static_cast<int>(title.size());
    // Centres the title over the 80 dashes: a 20-character title starts at column 31, and a title
    // of 82 or more characters is clamped to column 1.
    int column = 41 - len / 2;
    if (column < 1) column = 1;
    // Ends any open line, or writes the empty line when none is open.
    End_Report_Line();
    Report_Line(dashes);
    Report_Line(FormattedLine().Tab(column).Put(title).Str());
    Report_Line(dashes);
    Report_Blank(1);
}

// Takes the leading blanks off the Fw.d field; a field that is all blanks gives an empty string.
std::string Left_Justified_Real(double x, int32_t w, int32_t d) {
    const std::string field = Format_Fixed(x, w, d, g_Files.report.comma);
    const std::size_t at = field.find_first_not_of(' ');
    return at == std::string::npos ? std::string() : field.substr(at);
}

}  // namespace torvi
