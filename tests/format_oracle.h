// The earlier number formatter, built on printf, kept as the oracle of the
// formatter the writers use: the F, ES and I fields of both must agree
// character for character.  Test-only.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

namespace torvi::oracle {

// Upper bound on every width, decimal count and digit count the oracle accepts, so a huge request
// cannot build an unbounded string.
constexpr int kMaxColumns = 4096;

// Negative counts become 0, where a width of 0 means free width with no padding and no overflow
// check; counts above kMaxColumns become kMaxColumns.
inline int Clamp(int n) { return n < 0 ? 0 : (n > kMaxColumns ? kMaxColumns : n); }

// A width below 1 still gives one star, so an overflow in a free-width field shows "*".
inline std::string Stars(int width) { return std::string(static_cast<std::size_t>(width < 1 ? 1 : width), '*'); }

inline std::string Right(std::string text, int width) {
    const auto w = static_cast<std::size_t>(width);
    // Pads on the left only; a text longer than the width comes back whole, so callers must test
    // for overflow first.
    if (width > 0 && text.size() < w) text.insert(0, w - text.size(), ' ');
    return text;
}

// snprintf returns the full length it needed, so a result of 128 or more characters (for example
// "%.*f" with 300 decimals) is printed again into a string of n + 1 bytes for the terminator,
// which is then cut off. A negative return gives "".
inline std::string Print(const char* format, int precision, double value) {
    char small[128];
    const int n = std::snprintf(small, sizeof small, format, precision, value);
    if (n < 0) return std::string();
    if (static_cast<std::size_t>(n) < sizeof small) return std::string(small, static_cast<std::size_t>(n));
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), format, precision, value);
    big.resize(static_cast<std::size_t>(n));
    return big;
}

inline void Use_Comma(std::string& text, bool comma) {
    if (!comma) return;
    for (char& c : text)
        if (c == '.') c = ',';
}

// Tries the long name, then the short one, then stars: +inf in width 5 gives "  Inf", and in width
// 2 gives "**".
inline std::string Non_Finite(double value, int width) {
    const std::string l = std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    const std::string s = std::isnan(value) ? "NaN" : (value > 0 ? "Inf" : "-Inf");
    if (width == 0 || static_cast<int>(l.size()) <= width) return Right(l, width);
    if (static_cast<int>(s.size()) <= width) return Right(s, width);
    return Stars(width);
}

// Rebuilds printf's "d.ddde+XX" form of the magnitude. The exponent is trimmed of leading zeros
// down to two digits, and "E" is written only when two digits remain. So 1234.5 with 2 decimals
// gives "1.23E+03", 1e-300 with 1 decimal gives "1.0-300", and 0 decimals gives "1.E+03".
inline std::string Sci_Minimal(double value, int decimals) {
    const bool negative = value < 0;
    const std::string e = Print("%.*e", decimals, std::fabs(value));
    const std::size_t ePos = e.find('e');
    // Text that is not in the expected shape comes back empty, and Scientific turns it into stars.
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

inline std::string Scientific(double value, int width, int decimals, bool comma) {
    width = Clamp(width);
    decimals = Clamp(decimals);
    if (!std::isfinite(value)) return Non_Finite(value, width);
    std::string text = Sci_Minimal(value, decimals);
    if (text.empty() || (width > 0 && static_cast<int>(text.size()) > width)) return Stars(width);
    Use_Comma(text, comma);
    return Right(std::move(text), width);
}

inline std::string Fixed(double value, int width, int decimals, bool comma) {
    width = Clamp(width);
    decimals = Clamp(decimals);
    if (!std::isfinite(value)) return Non_Finite(value, width);
    const bool negative = value < 0;
    std::string digits = Print("%.*f", decimals, std::fabs(value));
    // With no decimals the point is still written: 42 gives "42.".
    if (decimals == 0) digits += '.';
    std::string text = (negative ? "-" : "") + digits;
    // Before giving up, a leading zero is dropped: -0.25 in width 4 with 2 decimals becomes
    // "-.25".
    if (width > 0 && static_cast<int>(text.size()) > width && decimals > 0 && digits.size() > 1 &&
        digits[0] == '0' && digits[1] == '.') {
        text = (negative ? "-" : "") + digits.substr(1);
    }
    if (width == 0 || static_cast<int>(text.size()) <= width) {
        Use_Comma(text, comma);
        return Right(std::move(text), width);
    }
    // Six columns hold the mantissa digit, the point, "E", the exponent sign and two exponent
    // digits. For example, 1e12 in width 10 gets 4 decimals, giving "1.0000E+12".
    const int sciDecimals = width - 6 - (negative ? 1 : 0);
    if (sciDecimals < 0) return Stars(width);
    return Scientific(value, width, sciDecimals, comma);
}

inline std::string Integer(long long value, int width, int minDigits) {
    width = Clamp(width);
    minDigits = Clamp(minDigits);
    const bool negative = value < 0;
    // Unsigned negation gives the right magnitude even for the most negative long long.
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    // Zero padding goes after the sign: -7 with 3 digits gives "-007".
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    std::string text = (negative ? "-" : "") + digits;
    if (width > 0 && static_cast<int>(text.size()) > width) return Stars(width);
    return Right(std::move(text), width);
}

// The report's real field of width w, magnitude rules through std::pow.
inline std::string Real_Field_Text(double x, int w, bool comma) {
    // NaN is right-aligned in w columns, or cut to its first w characters when w is smaller.
    if (std::isnan(x)) {
        const std::string t = "  Not-a-Number";
        const auto n = static_cast<std::size_t>(Clamp(w));
        return t.size() >= n ? t.substr(0, n) : std::string(n - t.size(), ' ') + t;
    }
    const double a = std::fabs(x);
    // Magnitudes below 1e-12 are printed as zero: with w = 14 the field is " " plus "0.000000"
    // right-aligned in 13 columns.
    if (a < 1e-12) return " " + Fixed(0.0, w - 1, w - 8, comma);
    // For w = 14, values above 99999999999 and below 1e-7 go to scientific. Values above 1000 get
    // no decimals, those above 1e-5 get 8 decimals, and the rest get 9.
    const double big = std::pow(10.0, w - 3) - 1.0;
    const double mid = std::pow(10.0, 9 - w);
    const double small = std::pow(10.0, 7 - w);
    std::string field;
    if (a > big) field = Scientific(x, w - 1, w - 8, comma);
    else if (a > 1000.0) field = Fixed(x, w - 1, 0, comma);
    else if (a > mid) field = Fixed(x, w - 1, w - 6, comma);
    else if (a >= small) field = Fixed(x, w - 1, w - 5, comma);
    else field = Scientific(x, w - 1, w - 8, comma);
    // The blank plus the w - 1 column field makes w columns whenever the inner field fits.
    return " " + field;
}

}  // namespace torvi::oracle
