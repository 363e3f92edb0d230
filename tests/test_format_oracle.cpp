// The number formatter against the earlier printf-based formatter
// (tests/format_oracle.h) on a large random sample: every F, ES and I field
// and every report real field must come out character for character the
// same, for values over the whole double range, values at rounding ties,
// small integers and decimals, signed zeros, denormals and non-finite values.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <clocale>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/fortran_format.h"
#include "core/report_toolbox.h"
#include "tests/format_oracle.h"

namespace torvi {
namespace {

// A sample mixing every kind of value a report may hold.
std::vector<double> Sample(std::size_t n) {
    std::setlocale(LC_NUMERIC, "C");  // the oracle's printf writes a decimal point
    std::mt19937_64 rng(20240521);
    std::uniform_int_distribution<int> kind(0, 7);
    std::uniform_int_distribution<int> exponent(-30, 30);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> digits(0, 12);
    std::vector<double> v = {0.0,
                             -0.0,
                             std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             DBL_MAX,
                             -DBL_MAX,
                             DBL_MIN,
                             std::numeric_limits<double>::denorm_min(),
                             0.5,
                             0.125,
                             2.675,
                             1e-12,
                             9.9999999999999e-13,
                             999.9995,
                             -0.0004,
                             1e21,
                             1e22};
    while (v.size() < n) {
        const double sign = rng() & 1 ? -1.0 : 1.0;
        double x = 0.0;
        switch (kind(rng)) {
            case 0: x = std::bit_cast<double>(static_cast<uint64_t>(rng())); break;  // any bit pattern
            case 1:
            case 2: x = sign * unit(rng) * std::pow(10.0, exponent(rng)); break;  // report magnitudes
            case 3: {
                // A decimal with a 5 in the place just beyond d digits: a tie in decimal.
                const double scale = std::pow(10.0, digits(rng));
                x = sign * (std::floor(unit(rng) * 1e6) + 0.5) / scale;
                break;
            }
            case 4: x = sign * std::ldexp(static_cast<double>(rng() % 4096), -static_cast<int>(rng() % 20)); break;  // binary ties
            case 5: x = sign * static_cast<double>(static_cast<int64_t>(rng() % 2000001) - 1000000); break;
            case 6: x = sign * std::nextafter(std::pow(10.0, exponent(rng)), sign > 0 ? 0.0 : 1e300); break;  // just below a power
            default: x = sign * std::bit_cast<double>(static_cast<uint64_t>(rng() % (1ULL << 52)));  // denormals
        }
        v.push_back(x);
    }
    return v;
}

TEST(FormatOracleTest, FixedAndScientificFieldsMatchTheEarlierFormatter) {
    const std::vector<double> values = Sample(150000);
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> width(-1, 24), decimals(-1, 16);
    std::size_t mismatches = 0;
    for (std::size_t k = 0; k < values.size(); ++k) {
        const double x = values[k];
        const bool comma = (k % 3) == 0;
        for (int r = 0; r < 4; ++r) {
            const int w = width(rng), d = decimals(rng);
            const std::string f = Format_Fixed(x, w, d, comma), fo = oracle::Fixed(x, w, d, comma);
            const std::string e = Format_Scientific(x, w, d, comma), eo = oracle::Scientific(x, w, d, comma);
            if (f != fo || e != eo) {
                if (++mismatches <= 10)
                    ADD_FAILURE() << std::hexfloat << x << " w=" << w << " d=" << d << ": F '" << f << "' vs '" << fo
                                  << "', ES '" << e << "' vs '" << eo << "'";
            }
        }
    }
    EXPECT_EQ(mismatches, 0u);
}

TEST(FormatOracleTest, ScientificFieldsAtExactTiesMatchTheEarlierFormatter) {
    // (N + 1/2) 2^j with N of d + 1 digits is a binary number that lies
    // exactly halfway between two ES fields of d decimals for j = 0 and
    // close to such a tie for small j; its neighbour one step towards zero
    // lies just below.  Ties go to the even last digit.
    std::setlocale(LC_NUMERIC, "C");
    std::mt19937_64 rng(31);
    std::size_t mismatches = 0;
    for (int d = 0; d <= 16; ++d) {
        const double low = std::pow(10.0, d);
        for (int k = 0; k < 2000; ++k) {
            const double N = std::floor(low + static_cast<double>(rng() % static_cast<uint64_t>(9.0 * low)));
            for (int j = -3; j <= 3; ++j) {
                const double tie = std::ldexp(N + 0.5, j);
                for (double x : {tie, -tie, std::nextafter(tie, 0.0)}) {
                    const std::string got = Format_Scientific(x, 0, d), want = oracle::Scientific(x, 0, d, false);
                    if (got != want && ++mismatches <= 10)
                        ADD_FAILURE() << std::hexfloat << x << " d=" << d << ": '" << got << "' vs '" << want << "'";
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0u);
}

// The nearest double to the decimal mantissa times 10^exponent, both
// written as integers (the reading is exact and correctly rounded).
double Decimal(const std::string& mantissa, int exponent) {
    const std::string text = mantissa + "e" + std::to_string(exponent);
    double x = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), x);
    return x;
}

TEST(FormatOracleTest, ScientificFieldsAtDecimalTiesAndPowersOfTenMatchTheEarlierFormatter) {
    // Where the digits of an ES field are hardest to get from a scaled
    // double: values at or next to a decimal tie (N + 1/2) 10^j with N of
    // d + 1 digits (the first and the last such N among them, the last one
    // carrying into a new exponent), at and just below powers of ten, and
    // runs of nines that round up to one.  Scalings by up to 10^25 either
    // way: beyond the powers of ten a double holds exactly.  Minimal fields
    // of every decimal count and the report's fields of fixed width.
    std::setlocale(LC_NUMERIC, "C");
    struct Field {
        int width, decimals;
    };
    constexpr Field kReportFields[] = {{10, 3}, {12, 4}, {14, 5}, {15, 7}};
    std::mt19937_64 rng(53);
    std::size_t mismatches = 0;
    const auto check = [&](double x, int d) {
        std::vector<Field> fields = {{0, d}};
        for (const Field& f : kReportFields)
            if (f.decimals == d) fields.push_back(f);
        for (double near : {x, std::nextafter(x, 0.0), std::nextafter(x, HUGE_VAL)})
            for (double v : {near, -near})
                for (const Field& f : fields) {
                    const bool comma = f.width > 0 && v < 0;
                    const std::string got = Format_Scientific(v, f.width, f.decimals, comma);
                    const std::string want = oracle::Scientific(v, f.width, f.decimals, comma);
                    if (got != want && ++mismatches <= 10)
                        ADD_FAILURE() << std::hexfloat << v << " w=" << f.width << " d=" << f.decimals << ": '" << got
                                      << "' vs '" << want << "'";
                }
    };
    for (int d = 0; d <= 16; ++d) {
        const auto low = static_cast<uint64_t>(std::pow(10.0, d));  // the smallest N of d + 1 digits
        for (int j = -26; j <= 26; ++j) {
            std::vector<uint64_t> ns = {low, 10 * low - 1};
            for (int k = 0; k < 24; ++k) ns.push_back(low + rng() % (9 * low));
            for (uint64_t n : ns) check(Decimal(std::to_string(n) + "5", j - 1), d);
            check(Decimal("1", j), d);
        }
    }
    for (int nines = 1; nines <= 18; ++nines)
        for (int j = -26; j <= 26; ++j)
            for (int d = 0; d <= 16; ++d)
                check(Decimal(std::string(static_cast<std::size_t>(nines), '9'), j - nines), d);
    EXPECT_EQ(mismatches, 0u);
}

TEST(FormatOracleTest, LongFieldsMatchTheEarlierFormatter) {
    // Fields far wider than any report's: every digit of the largest values
    // and many decimals of the smallest.
    for (double x : {DBL_MAX, -DBL_MAX, 1e300, 123456789.123456789, DBL_MIN, 5e-324, -1.5e-310})
        for (int d : {0, 20, 60, 330, 400, 4096}) {
            EXPECT_EQ(Format_Fixed(x, 0, d), oracle::Fixed(x, 0, d, false)) << x << " " << d;
            EXPECT_EQ(Format_Scientific(x, 0, d), oracle::Scientific(x, 0, d, false)) << x << " " << d;
            EXPECT_EQ(Format_Fixed(x, 5000, d, true), oracle::Fixed(x, 5000, d, true)) << x << " " << d;
        }
}

TEST(FormatOracleTest, ReportRealFieldsMatchTheEarlierRules) {
    const std::vector<double> values = Sample(60000);
    std::size_t mismatches = 0;
    for (std::size_t k = 0; k < values.size(); ++k)
        for (int w = 8; w <= 20; ++w) {
            const bool comma = (k + static_cast<std::size_t>(w)) % 4 == 0;
            const std::string got = Real_Field_Text(values[k], w, comma);
            const std::string want = oracle::Real_Field_Text(values[k], w, comma);
            if (got != want && ++mismatches <= 10)
                ADD_FAILURE() << std::hexfloat << values[k] << " w=" << w << ": '" << got << "' vs '" << want << "'";
        }
    EXPECT_EQ(mismatches, 0u);
}

TEST(FormatOracleTest, IntegerFieldsAndLineFieldsMatchTheEarlierFormatter) {
    std::mt19937_64 rng(99);
    std::uniform_int_distribution<int> width(-1, 22), digits(-1, 22);
    std::vector<long long> values = {0, -1, 1, LLONG_MIN, LLONG_MAX, INT_MIN, INT_MAX};
    for (int k = 0; k < 50000; ++k) {
        const int shift = static_cast<int>(rng() % 64);
        values.push_back(static_cast<long long>(rng()) >> shift);
    }
    for (long long v : values) {
        const int w = width(rng), m = digits(rng);
        ASSERT_EQ(Format_Integer(v, w, m), oracle::Integer(v, w, m)) << v << " w=" << w << " m=" << m;
    }
    // Fields appended to a line, where the line ends and over text already
    // written (after a tab back), give the same line as the fields alone.
    const std::vector<double> reals = Sample(5000);
    for (std::size_t k = 0; k + 2 < reals.size(); k += 3) {
        FormattedLine line(k % 2 == 0);
        line.Put("Depth").Int(static_cast<long long>(k), 6).Fixed(reals[k], 12, 3).Sci(reals[k + 1], 14, 5);
        line.Tab(3).Fixed(reals[k + 2], 9, 2);
        std::string want = "Depth" + oracle::Integer(static_cast<long long>(k), 6, 0) +
                           oracle::Fixed(reals[k], 12, 3, k % 2 == 0) + oracle::Scientific(reals[k + 1], 14, 5, k % 2 == 0);
        const std::string over = oracle::Fixed(reals[k + 2], 9, 2, k % 2 == 0);
        want.replace(2, over.size(), over);
        ASSERT_EQ(line.Str(), want);
    }
}

}  // namespace
}  // namespace torvi
