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
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <string>
#include <system_error>

namespace torvi {

namespace {

constexpr int kMaxColumns = 4096;
// Characters of the longest fixed form: 309 digits before the point of
// 1.8e308, the point and kMaxColumns decimals (and of any ES form).
constexpr std::size_t kMaxDigits = 310 + kMaxColumns + 16;

int Clamp(int n) {
    if (n < 0) return 0;
    return n > kMaxColumns ? kMaxColumns : n;
}

void Append_Stars(std::string& out, int width) { out.append(static_cast<std::size_t>(width < 1 ? 1 : width), '*'); }

std::string Stars(int width) {
    std::string out;
    Append_Stars(out, width);
    return out;
}

// The text right-justified in `width` columns (width 0: as it is), appended
// with '.' written as ',' when comma is true.  The caller has checked that
// the text fits.
void Append_Right(std::string& out, std::string_view text, int width, bool comma = false) {
    const auto w = static_cast<std::size_t>(width);
    if (width > 0 && text.size() < w) out.append(w - text.size(), ' ');
    const std::size_t at = out.size();
    out.append(text);
    if (comma) std::replace(out.begin() + static_cast<std::ptrdiff_t>(at), out.end(), '.', ',');
}

// A value that is not a finite number was rendered since the flag was last
// taken (see Take_Non_Finite_Rendered).
constinit bool g_NonFiniteRendered = false;

void Append_Non_Finite(std::string& out, double value, int width) {
    Note_Non_Finite_Rendered();
    const std::string_view longForm = std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    const std::string_view shortForm = std::isnan(value) ? "NaN" : (value > 0 ? "Inf" : "-Inf");
    if (width == 0 || static_cast<int>(longForm.size()) <= width) Append_Right(out, longForm, width);
    else if (static_cast<int>(shortForm.size()) <= width) Append_Right(out, shortForm, width);
    else Append_Stars(out, width);
}

// Digits of a finite magnitude in the %.*f ('f') or %.*e ('e') form with a
// precision, decimal point '.', written from `at`; the end of the digits, or
// nullptr.  std::to_chars rounds exactly like printf in the C locale,
// whatever locale the host process has set.
char* Digits(char* at, char* end, double magnitude, std::chars_format form, int precision) {
    const std::to_chars_result r = std::to_chars(at, end, magnitude, form, precision);
    return r.ec == std::errc() ? r.ptr : nullptr;
}

// Powers of ten 10^0 .. 10^last of the number type T, for tables built at
// compile time.
template <class T, int last>
constexpr std::array<T, last + 1> Powers_Of_Ten() {
    std::array<T, last + 1> p{};
    p[0] = 1;
    for (int k = 1; k <= last; ++k) p[static_cast<std::size_t>(k)] = p[static_cast<std::size_t>(k - 1)] * 10;
    return p;
}

// Powers of ten 10^0 .. 10^38 as 128-bit integers (10^38 < 2^127).
using Wide = unsigned __int128;
constexpr int kMaxWidePower = 38;
constexpr std::array<Wide, kMaxWidePower + 1> kWidePowers = Powers_Of_Ten<Wide, kMaxWidePower>();

// Quotient and remainder of q / d, in 64 bits when both fit.
void Divide(Wide q, Wide d, Wide* quotient, Wide* remainder) {
    if ((q >> 64) == 0 && (d >> 64) == 0) {
        const auto q64 = static_cast<uint64_t>(q), d64 = static_cast<uint64_t>(d);
        *quotient = q64 / d64;
        *remainder = q64 - *quotient * d64;
    } else {
        *quotient = q / d;
        *remainder = q - *quotient * d;
    }
}

// The significant digits of a positive normal magnitude a rounded to
// `count` digits (1..17) as printf rounds them (to nearest, ties to even),
// computed exactly in 128-bit integers: a = m 2^e, the digits are
// round(a 10^(count - 1 - p)) for the decimal exponent p that puts them in
// [10^(count - 1), 10^count).  False for zero, denormals, and magnitudes so
// small or so large that the scaled value does not fit 128 bits (below
// about 1e-14 or above about 1e34); the caller then takes the general
// conversion.
bool Exact_Digits(double a, int count, uint64_t* digits, int* exponent) {
    const auto bits = std::bit_cast<uint64_t>(a);
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0 || biased >= 0x7FF || count < 1 || count > 17) return false;
    const Wide m = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
    const int e = biased - 1075;
    const Wide low = kWidePowers[static_cast<std::size_t>(count - 1)];
    const Wide high = kWidePowers[static_cast<std::size_t>(count)];
    // floor(log10 a) is within one of floor((e + 52) log10 2).
    int p = ((e + 52) * 78913) >> 18;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const int k = count - 1 - p;  // a 10^k = n + r / d, 0 <= r < d
        Wide n, r, d;
        if (k >= 0) {
            // m 10^k 2^e: a shift (the divisor is a power of two).
            if (k > 21) return false;  // m 10^k < 2^53 10^21 < 2^123
            const Wide q = m * kWidePowers[static_cast<std::size_t>(k)];
            if (e >= 0) {
                if (e > 60 || q >> (126 - e) != 0) return false;
                n = q << e;
                r = 0;
                d = 1;
            } else {
                if (-e > 125) return false;
                d = Wide{1} << -e;
                n = q >> -e;
                r = q & (d - 1);
            }
        } else {
            // m 2^e / 10^-k: a division.
            if (-k > kMaxWidePower) return false;
            Wide q = m;
            d = kWidePowers[static_cast<std::size_t>(-k)];
            if (e >= 0) {
                if (e > 60) return false;
                q <<= e;
            } else {
                if (-e > 126 || d >> (126 + e) != 0) return false;
                d <<= -e;
            }
            Divide(q, d, &n, &r);
        }
        // The integer part decides the exponent, the remainder the rounding.
        if (n < low) {
            --p;
            continue;
        }
        if (n >= high) {
            ++p;
            continue;
        }
        const Wide twice = r << 1;  // r < d < 2^126
        if (twice > d || (twice == d && (n & 1) != 0)) ++n;
        if (n == high) {
            n = low;
            ++p;
        }
        *digits = static_cast<uint64_t>(n);
        *exponent = p;
        return true;
    }
    return false;
}

// Powers of ten 10^0 .. 10^22 as doubles: each is exact (10^22 = 2^22 5^22
// and 5^22 < 2^53), so a scaling by one of them is a single rounding.
constexpr int kMaxExactPower = 22;
constexpr std::array<double, kMaxExactPower + 1> kExactPowers = Powers_Of_Ten<double, kMaxExactPower>();
static_assert(kExactPowers[kMaxExactPower] == 1e22);
// The most significant digits Fast_Digits gives: 10^15 < 2^50, so every
// half-integer up to 10^count is a double (see there).
constexpr int kMaxFastDigits = 15;

// The significant digits of a positive normal magnitude a rounded to
// `count` digits (1..15) as printf rounds them (to nearest, ties to even),
// from one floating-point scaling s = a 10^k, k = count - 1 - p with
// |k| <= 22: a product with or a quotient by an exact power of ten,
// correctly rounded.  Digits and decimal exponent p as Exact_Digits gives
// them; false when that scaling cannot decide them, and the caller takes
// Exact_Digits.
//
// Let t = a 10^k be the exact scaled value.  Rounding to nearest is
// monotone: for any double B, t >= B gives s >= B and t <= B gives s <= B,
// so s > B gives t > B and s < B gives t < B.  Every B used below is a
// double: 10^(count - 1), 10^count, and each integer and half-integer below
// 10^count < 2^50.  Further |s - t| <= s 2^-53.  Hence:
//   - s in [10^(count - 1), 10^count) gives t < 10^count, and t >=
//     10^(count - 1) unless s is 10^(count - 1) exactly.  Then t may lie
//     below it by at most 10^(count - 1) 2^-53; printf's digits belong to
//     exponent p - 1 and are 10 t rounded, and 10 t, within 10^count 2^-53 <
//     0.12 of 10^count, rounds up to it: written 10^(count - 1) at exponent
//     p, the digits and exponent taken from s.
//   - With f = floor(s) and the fraction s - f (exact): f - 1/2 < s < f + 1
//     gives f - 1/2 < t < f + 1, so t rounds to f or f + 1.  A fraction
//     below one half gives t < f + 1/2: f; above one half, t > f + 1/2:
//     f + 1.  Crossing the integer f by the rounding (t just below f, s = f)
//     changes nothing, since t still rounds to f.  A fraction of exactly one
//     half leaves t on either side of f + 1/2 or on it, a tie printf rounds
//     to even: the exact path decides.  No other tie can occur.
//   - f + 1 = 10^count, a carry into a new digit, is 10^(count - 1) at
//     exponent p + 1, as printf writes it.
// floor(log10 a) is p or p + 1 for p = floor(E log10 2), E the binary
// exponent (the shift below gives that floor for every normal exponent);
// the first scaling shows which (s >= 10^count: p + 1).  A second scaling
// that still misses the range (t just below 10^count, s rounded up onto it)
// is left to the exact path.
bool Fast_Digits(double a, int count, uint64_t* digits, int* exponent) {
    const auto bits = std::bit_cast<uint64_t>(a);
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0 || biased >= 0x7FF || count < 1 || count > kMaxFastDigits) return false;
    const double low = kExactPowers[static_cast<std::size_t>(count - 1)];
    const double high = kExactPowers[static_cast<std::size_t>(count)];
    int p = ((biased - 1023) * 78913) >> 18;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int k = count - 1 - p;
        if (k > kMaxExactPower || k < -kMaxExactPower) return false;
        const double s = k >= 0 ? a * kExactPowers[static_cast<std::size_t>(k)]
                                : a / kExactPowers[static_cast<std::size_t>(-k)];
        if (s >= high) {
            ++p;
            continue;
        }
        if (s < low) return false;
        // s < 2^50: the truncation is the floor and the fraction is exact.
        const auto whole = static_cast<int64_t>(s);
        const double fraction = s - static_cast<double>(whole);
        if (fraction == 0.5) return false;
        auto n = static_cast<uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
        if (static_cast<double>(n) == high) {
            n = static_cast<uint64_t>(low);
            ++p;
        }
        *digits = n;
        *exponent = p;
        return true;
    }
    return false;
}

// "00" .. "99": two decimal digits at a time.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> t{};
    for (int k = 0; k < 100; ++k) {
        t[static_cast<std::size_t>(2 * k)] = static_cast<char>('0' + k / 10);
        t[static_cast<std::size_t>(2 * k + 1)] = static_cast<char>('0' + k % 10);
    }
    return t;
}();

// The ES form at minimal width of digits d0 d1 .. d(count-1) (count 1..17)
// times 10^exponent (|exponent| < 1000), sign first when negative, into buf;
// its length.  Same text as Sci_Minimal below assembles from printf digits.
std::size_t Sci_From_Digits(char* buf, bool negative, uint64_t digits, int count, int exponent) {
    char* const first = buf + (negative ? 1 : 0);  // d0, then the point, then d1 ..
    if (negative) buf[0] = '-';
    // From the last digit back to d1, two at a time.
    char* at = first + count + 1;
    int rest = count - 1;
    for (; rest >= 2; rest -= 2) {
        at -= 2;
        std::memcpy(at, &kDigitPairs[static_cast<std::size_t>(2 * (digits % 100))], 2);
        digits /= 100;
    }
    if (rest == 1) {
        *--at = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
    first[0] = static_cast<char>('0' + digits);
    first[1] = '.';
    char* out = first + count + 1;
    const int x = exponent < 0 ? -exponent : exponent;
    if (x < 100) *out++ = 'E';
    *out++ = exponent < 0 ? '-' : '+';
    if (x >= 100) *out++ = static_cast<char>('0' + x / 100);
    std::memcpy(out, &kDigitPairs[static_cast<std::size_t>(2 * (x % 100))], 2);
    out += 2;
    return static_cast<std::size_t>(out - buf);
}

// ES form of a finite value at its minimal width, decimal point '.', into
// buf (at least kMaxDigits characters); its length, or 0 when no digits came.
// The digits come from Fast_Digits where it decides them, else from
// Exact_Digits, else from the general conversion.
std::size_t Sci_Minimal(char* buf, double value, int decimals) {
    uint64_t exact = 0;
    int exponent = 0;
    const double magnitude = std::fabs(value);
    if ((decimals < kMaxFastDigits && Fast_Digits(magnitude, decimals + 1, &exact, &exponent)) ||
        (decimals <= 16 && Exact_Digits(magnitude, decimals + 1, &exact, &exponent)))
        return Sci_From_Digits(buf, value < 0, exact, decimals + 1, exponent);
    // The digits "D[.ddd]e±XX" (or e±XXX) go behind room for the sign.
    char* const digits = buf + 1;
    char* const end = Digits(digits, buf + kMaxDigits, std::fabs(value), std::chars_format::scientific, decimals);
    if (end == nullptr) return 0;
    char* ePos = end - 1;  // the exponent is at the end: search back from the last digit
    while (ePos > digits && *ePos != 'e') --ePos;
    if (*ePos != 'e' || end - ePos < 3) return 0;
    // Assembled in place: [-]D.ddd, then E±XX or ±XXX.
    char* out = buf;
    if (value < 0) *out++ = '-';  // -0.0 is written unsigned
    *out++ = digits[0];
    if (decimals > 0 && ePos - digits > 2) {
        // "D.ddd" stands at digits; shift it left by one when unsigned.
        for (const char* c = digits + 1; c < ePos; ++c) *out++ = *c;
    } else {
        *out++ = '.';
    }
    const char sign = ePos[1];
    const char* exp = ePos + 2;
    while (end - exp > 2 && *exp == '0') ++exp;
    const std::size_t expDigits = static_cast<std::size_t>(end - exp);
    char expText[8];
    std::size_t n = 0;
    for (std::size_t k = expDigits; k < 2; ++k) expText[n++] = '0';
    for (const char* c = exp; c < end && n < sizeof expText; ++c) expText[n++] = *c;
    if (n <= 2) *out++ = 'E';
    *out++ = sign;
    for (std::size_t k = 0; k < n; ++k) *out++ = expText[k];
    return static_cast<std::size_t>(out - buf);
}

void Append_Scientific(std::string& out, double value, int width, int decimals, bool comma) {
    width = Clamp(width);
    decimals = Clamp(decimals);
    if (!std::isfinite(value)) return Append_Non_Finite(out, value, width);
    char buf[kMaxDigits + 8];
    const std::size_t len = Sci_Minimal(buf, value, decimals);
    if (len == 0 || (width > 0 && static_cast<int>(len) > width)) return Append_Stars(out, width);
    Append_Right(out, std::string_view(buf, len), width, comma);
}

void Append_Fixed(std::string& out, double value, int width, int decimals, bool comma) {
    width = Clamp(width);
    decimals = Clamp(decimals);
    if (!std::isfinite(value)) return Append_Non_Finite(out, value, width);
    const bool negative = value < 0;  // -0.0 is written unsigned
    char buf[kMaxDigits + 8];
    buf[0] = '-';
    char* const digits = buf + 1;
    char* end = Digits(digits, buf + kMaxDigits, std::fabs(value), std::chars_format::fixed, decimals);
    if (end == nullptr) return;
    if (decimals == 0) *end++ = '.';
    std::string_view text(negative ? buf : digits, static_cast<std::size_t>(end - (negative ? buf : digits)));
    if (width > 0 && static_cast<int>(text.size()) > width && decimals > 0 && end - digits > 1 && digits[0] == '0' &&
        digits[1] == '.') {
        // The optional leading zero goes first.
        digits[0] = '-';
        text = std::string_view(negative ? digits : digits + 1, static_cast<std::size_t>(end - digits - (negative ? 0 : 1)));
    }
    if (width == 0 || static_cast<int>(text.size()) <= width) return Append_Right(out, text, width, comma);
    // Overflow: ES of the same width, as many decimals as fit.
    const int sciDecimals = width - 6 - (negative ? 1 : 0);
    if (sciDecimals < 0) return Append_Stars(out, width);
    Append_Scientific(out, value, width, sciDecimals, comma);
}

void Append_Integer(std::string& out, long long value, int width, int minDigits) {
    width = Clamp(width);
    minDigits = Clamp(minDigits);
    const bool negative = value < 0;
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    char digits[24];
    const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, magnitude);
    const int n = static_cast<int>(r.ptr - digits);
    const int zeros = minDigits > n ? minDigits - n : 0;
    const int len = (negative ? 1 : 0) + zeros + n;
    if (width > 0 && len > width) return Append_Stars(out, width);
    if (width > len) out.append(static_cast<std::size_t>(width - len), ' ');
    if (negative) out += '-';
    out.append(static_cast<std::size_t>(zeros), '0');
    out.append(digits, static_cast<std::size_t>(n));
}

std::string Scientific(double value, int width, int decimals, bool comma) {
    std::string out;
    Append_Scientific(out, value, width, decimals, comma);
    return out;
}

std::string Fixed(double value, int width, int decimals, bool comma) {
    std::string out;
    Append_Fixed(out, value, width, decimals, comma);
    return out;
}

std::string Integer(long long value, int width, int minDigits) {
    std::string out;
    Append_Integer(out, value, width, minDigits);
    return out;
}

}  // namespace

void Note_Non_Finite_Rendered() { g_NonFiniteRendered = true; }

bool Take_Non_Finite_Rendered() {
    const bool rendered = g_NonFiniteRendered;
    g_NonFiniteRendered = false;
    return rendered;
}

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

std::string Format_Message_Real(double value, int decimals, bool comma) {
    if (std::fabs(value) < kMessageFixedBelow) return Format_Fixed(value, 0, decimals, comma);
    try {
        const std::string field = Scientific(value, 12, 4, comma);
        return field.substr(std::min(field.find_first_not_of(' '), field.size()));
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

namespace {

// A field appended where the line ends (the usual case) is written straight
// into the line; elsewhere it goes through Put, which overwrites.
template <class Append>
FormattedLine& Append_Field(FormattedLine& line, std::string& text, std::size_t& column, Append&& append) {
    if (column != text.size()) {
        std::string field;
        try {
            append(field);
        } catch (...) {
            return line;
        }
        return line.Put(field);
    }
    try {
        append(text);
    } catch (...) {
        text.resize(std::min(column, text.size()));
    }
    column = text.size();
    return line;
}

}  // namespace

FormattedLine& FormattedLine::Int(long long value, int width, int min_digits) {
    return Append_Field(*this, text_, column_,
                        [&](std::string& out) { Append_Integer(out, value, width, min_digits); });
}

FormattedLine& FormattedLine::Fixed(double value, int width, int decimals) {
    return Append_Field(*this, text_, column_,
                        [&](std::string& out) { Append_Fixed(out, value, width, decimals, comma_); });
}

FormattedLine& FormattedLine::Sci(double value, int width, int decimals) {
    return Append_Field(*this, text_, column_,
                        [&](std::string& out) { Append_Scientific(out, value, width, decimals, comma_); });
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
