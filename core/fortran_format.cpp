// Fortran-style edit descriptors: see fortran_format.h for the field forms.
//
// Every function here is total: any double (NaN, infinities, denormals, the
// largest magnitudes) and any width or decimal count gives a defined string,
// and nothing throws.  Decisions beyond the plain Fortran rules:
//   - Widths, decimal counts, minimum digit counts and tab columns are limited
//     to kMaxColumns; a negative width of an I, F or ES field is taken as 0
//     (the minimal form), a negative decimal count as 0.
//   - A negative zero (-0.0) is written as zero without a minus sign; a
//     negative value that merely rounds to zero keeps its minus sign.
//   - An F field that overflows is written as ES of the same width with the
//     largest decimal count d' >= 0 that fits (a sign, one digit, the decimal
//     symbol, d' digits and a four-character exponent); only when even d' = 0
//     does not fit are w asterisks written.
//   - NaN and infinities: "NaN", "Infinity" / "-Infinity", or the short forms
//     "Inf" / "-Inf" when the long ones do not fit; asterisks when nothing
//     fits; a width of 0 gives the long form.
//   - Format_Real with an I or A spec and Format_Int with an F, ES or A spec
//     are mismatches and give w asterisks (one asterisk for a width of 0).
//   - FormattedLine::Blanks moves the column like Fortran's nX: blanks are
//     added where the line ends, characters already written are kept.
#include "core/fortran_format.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <system_error>
#include <string>

namespace torvi {

namespace {

constexpr int kMaxColumns = 4096;

int Clamp(int n) {
    if (n < 0) return 0;
    return n > kMaxColumns ? kMaxColumns : n;
}

std::string Stars(int width) { return std::string(static_cast<std::size_t>(width < 1 ? 1 : width), '*'); }

// The text right-justified in `width` columns; width 0 means "as it is".
// The caller has checked that the text fits.
std::string Right(std::string text, int width) {
    const auto w = static_cast<std::size_t>(width);
    if (width > 0 && text.size() < w) text.insert(0, w - text.size(), ' ');
    return text;
}

// A double in printf's %.*f ('f') or %.*e ('e') form with a precision, always
// with a decimal point whatever locale the host process has set: the
// digits come from std::to_chars, which is exact like printf in the C locale.
// The result may be long (%f of 1e308 has 309 digits before the point).
std::string Print(char form, int precision, double value) {
    const std::chars_format fmt = form == 'e' ? std::chars_format::scientific : std::chars_format::fixed;
    char small[128];
    auto r = std::to_chars(small, small + sizeof small, value, fmt, precision);
    if (r.ec == std::errc()) return std::string(small, r.ptr);
    std::string big(static_cast<std::size_t>(kMaxColumns) + 400, '\0');
    r = std::to_chars(big.data(), big.data() + big.size(), value, fmt, precision);
    if (r.ec != std::errc()) return std::string();
    big.resize(static_cast<std::size_t>(r.ptr - big.data()));
    return big;
}

void Use_Comma(std::string& text, bool comma) {
    if (!comma) return;
    for (char& c : text)
        if (c == '.') c = ',';
}

std::string Non_Finite(double value, int width) {
    const char* longForm = std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    const char* shortForm = std::isnan(value) ? "NaN" : (value > 0 ? "Inf" : "-Inf");
    const std::string l(longForm), s(shortForm);
    if (width == 0 || static_cast<int>(l.size()) <= width) return Right(l, width);
    if (static_cast<int>(s.size()) <= width) return Right(s, width);
    return Stars(width);
}

// ES form of a finite value at its minimal width, decimal point '.'.
std::string Sci_Minimal(double value, int decimals) {
    const bool negative = value < 0;  // -0.0 is written unsigned
    const std::string e = Print('e', decimals, std::fabs(value));
    // e is "D[.ddd]e±XX" or "D[.ddd]e±XXX"
    const std::size_t ePos = e.find('e');
    if (e.empty() || ePos == std::string::npos || ePos + 2 >= e.size()) return std::string();
    std::string out;
    if (negative) out += '-';
    out += e[0];
    out += '.';
    if (decimals > 0 && ePos > 2) out.append(e, 2, ePos - 2);
    const char sign = e[ePos + 1];
    std::string digits = e.substr(ePos + 2);
    while (digits.size() > 2 && digits[0] == '0') digits.erase(0, 1);
    while (digits.size() < 2) digits.insert(0, 1, '0');
    if (digits.size() <= 2) out += 'E';
    out += sign;
    out += digits;
    return out;
}

std::string Scientific(double value, int width, int decimals, bool comma) {
    width = Clamp(width);
    decimals = Clamp(decimals);
    if (!std::isfinite(value)) return Non_Finite(value, width);
    std::string text = Sci_Minimal(value, decimals);
    if (text.empty() || (width > 0 && static_cast<int>(text.size()) > width)) return Stars(width);
    Use_Comma(text, comma);
    return Right(std::move(text), width);
}

std::string Fixed(double value, int width, int decimals, bool comma) {
    width = Clamp(width);
    decimals = Clamp(decimals);
    if (!std::isfinite(value)) return Non_Finite(value, width);
    const bool negative = value < 0;  // -0.0 is written unsigned
    std::string digits = Print('f', decimals, std::fabs(value));
    if (decimals == 0) digits += '.';
    std::string text = (negative ? "-" : "") + digits;
    if (width > 0 && static_cast<int>(text.size()) > width && decimals > 0 && digits.size() > 1 &&
        digits[0] == '0' && digits[1] == '.') {
        text = (negative ? "-" : "") + digits.substr(1);  // the optional leading zero goes first
    }
    if (width == 0 || static_cast<int>(text.size()) <= width) {
        Use_Comma(text, comma);
        return Right(std::move(text), width);
    }
    // Overflow: ES of the same width, as many decimals as fit.
    const int sciDecimals = width - 6 - (negative ? 1 : 0);
    if (sciDecimals < 0) return Stars(width);
    return Scientific(value, width, sciDecimals, comma);
}

std::string Integer(long long value, int width, int minDigits) {
    width = Clamp(width);
    minDigits = Clamp(minDigits);
    const bool negative = value < 0;
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    std::string text = (negative ? "-" : "") + digits;
    if (width > 0 && static_cast<int>(text.size()) > width) return Stars(width);
    return Right(std::move(text), width);
}

}  // namespace

std::string Format_Integer(long long value, int width, int min_digits) {
    try {
        return Integer(value, width, min_digits);
    } catch (...) {
        return std::string();
    }
}

std::string Format_Fixed(double value, int width, int decimals, bool comma) {
    try {
        return Fixed(value, width, decimals, comma);
    } catch (...) {
        return std::string();
    }
}

std::string Format_Scientific(double value, int width, int decimals, bool comma) {
    try {
        return Scientific(value, width, decimals, comma);
    } catch (...) {
        return std::string();
    }
}

std::string Format_Text(std::string_view text, int width) {
    try {
        if (width < 0) return std::string(text);
        const auto w = static_cast<std::size_t>(Clamp(width));
        if (text.size() >= w) return std::string(text.substr(0, w));
        return std::string(w - text.size(), ' ') + std::string(text);
    } catch (...) {
        return std::string();
    }
}

std::string Format_Real(double value, const FieldSpec& spec, bool comma) {
    try {
        switch (spec.kind) {
            case FieldKind::F: return Fixed(value, spec.width, spec.decimals, comma);
            case FieldKind::ES: return Scientific(value, spec.width, spec.decimals, comma);
            default: return Stars(Clamp(spec.width));
        }
    } catch (...) {
        return std::string();
    }
}

std::string Format_Int(long long value, const FieldSpec& spec) {
    try {
        if (spec.kind == FieldKind::I) return Integer(value, spec.width, spec.decimals);
        return Stars(Clamp(spec.width));
    } catch (...) {
        return std::string();
    }
}

FormattedLine& FormattedLine::Put(std::string_view text) {
    try {
        if (column_ > text_.size()) text_.append(column_ - text_.size(), ' ');
        const std::size_t overlap = std::min(text.size(), text_.size() - column_);
        text_.replace(column_, overlap, text.substr(0, overlap));
        text_.append(text.substr(overlap));
        column_ += text.size();
    } catch (...) {
    }
    return *this;
}

FormattedLine& FormattedLine::Tab(int column) {
    column_ = static_cast<std::size_t>(column < 1 ? 0 : Clamp(column) - 1);
    return *this;
}

FormattedLine& FormattedLine::Blanks(int count) {
    if (count < 1) return *this;
    try {
        column_ += static_cast<std::size_t>(Clamp(count));
        if (column_ > text_.size()) text_.append(column_ - text_.size(), ' ');
    } catch (...) {
    }
    return *this;
}

FormattedLine& FormattedLine::Int(long long value, int width, int min_digits) {
    return Put(Format_Integer(value, width, min_digits));
}

FormattedLine& FormattedLine::Fixed(double value, int width, int decimals) {
    return Put(Format_Fixed(value, width, decimals, comma_));
}

FormattedLine& FormattedLine::Sci(double value, int width, int decimals) {
    return Put(Format_Scientific(value, width, decimals, comma_));
}

FormattedLine& FormattedLine::Text(std::string_view text, int width) { return Put(Format_Text(text, width)); }

std::string Trim_Right(std::string_view text) {
    try {
        const std::size_t end = text.find_last_not_of(' ');
        return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
    } catch (...) {
        return std::string();
    }
}

std::string Pad_Right(std::string_view text, std::size_t len) {
    try {
        if (text.size() >= len) return std::string(text.substr(0, len));
        return std::string(text) + std::string(len - text.size(), ' ');
    } catch (...) {
        return std::string();
    }
}

namespace {

// Length of the well-formed UTF-8 character at text[k] (2 to 4 bytes), or 0.
std::size_t Utf8_Length(std::string_view text, std::size_t k) {
    const auto byte = [&](std::size_t j) { return static_cast<unsigned char>(text[j]); };
    const unsigned char b0 = byte(k);
    std::size_t len = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) len = 2;
    else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        if (b0 == 0xE0) lo = 0xA0;  // no overlong forms
        if (b0 == 0xED) hi = 0x9F;  // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;  // nothing beyond U+10FFFF
    }
    if (len == 0 || k + len > text.size()) return 0;
    if (byte(k + 1) < lo || byte(k + 1) > hi) return 0;
    for (std::size_t j = 2; j < len; ++j)
        if (byte(k + j) < 0x80 || byte(k + j) > 0xBF) return 0;
    // C1 control characters U+0080..U+009F are not printable either.
    if (b0 == 0xC2 && byte(k + 1) <= 0x9F) return 0;
    return len;
}

}  // namespace

std::string Printable_Text(std::string_view text) {
    try {
        static const char kHex[] = "0123456789ABCDEF";
        std::string out;
        out.reserve(text.size());
        for (std::size_t k = 0; k < text.size();) {
            const auto c = static_cast<unsigned char>(text[k]);
            if ((c >= 0x20 && c < 0x7F) || c == '\t') {
                out.push_back(static_cast<char>(c));
                ++k;
                continue;
            }
            const std::size_t len = c >= 0x80 ? Utf8_Length(text, k) : 0;
            if (len > 0) {
                out.append(text.substr(k, len));
                k += len;
                continue;
            }
            out += "\\x";
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
            ++k;
        }
        return out;
    } catch (...) {
        return std::string();
    }
}

}  // namespace torvi
