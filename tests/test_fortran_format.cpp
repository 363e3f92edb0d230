// Edit-descriptor formatting.  Every expected string is worked out by hand from
// the Fortran rules for I, F, ES and A fields and from the report layouts.
#include "core/fortran_format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace torvi {
namespace {

// Non-finite and extreme inputs shared by the tables below; the smallest positive subnormal,
// kDenormMin, comes out as " 4.9407-324" in ES11.4.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kDenormMin = std::numeric_limits<double>::denorm_min();

// F and ES make a FieldSpec of kind, width and decimals, so that a table entry such as F(11, 6)
// reads like the descriptor F11.6.
FieldSpec F(int w, int d) { return {FieldKind::F, w, d}; }
FieldSpec ES(int w, int d) { return {FieldKind::ES, w, d}; }

// One table row: the value, its field, whether the decimal symbol is a comma, and the exact text
// expected with every blank counted.
struct RealCase {
    double value;
    FieldSpec spec;
    bool comma;
    const char* expected;
};

// Builds the trace label, e.g. "F11.6 of 3.141590"; std::to_string prints six decimals, so a tiny
// value such as 5e-13 shows as 0.000000 in the label only.
std::string Describe(const RealCase& c) {
    return (c.spec.kind == FieldKind::F ? "F" : "ES") + std::to_string(c.spec.width) + "." +
           std::to_string(c.spec.decimals) + " of " + std::to_string(c.value) + (c.comma ? " (comma)" : "");
}

// Each case is checked twice, once through the kind's own function and once through Format_Real
// with the FieldSpec, so the dispatcher must give the same text as the direct call.
void Check_Real_Cases(const std::vector<RealCase>& cases) {
    for (const RealCase& c : cases) {
        // The case tables carry no index, so the trace is what names the failing row.
        SCOPED_TRACE(Describe(c));
        const std::string direct =
            c.spec.kind == FieldKind::F
                ? Format_Fixed(c.value, c.spec.width, c.spec.decimals, c.comma)
                : Format_Scientific(c.value, c.spec.width, c.spec.decimals, c.comma);
        EXPECT_EQ(direct, c.expected);
        EXPECT_EQ(Format_Real(c.value, c.spec, c.comma), c.expected);
    }
}

TEST(FortranFormatReal, ReportCellExamples) {
    Check_Real_Cases({
        // Values as the real-field writer places them (field after its leading blank).
        {3.14159, F(11, 6), false, "   3.141590"},
        {0.0, F(11, 4), false, "     0.0000"},
        {5e-13, F(11, 4), false, "     0.0000"},
        {-2.5e-7, ES(11, 4), false, "-2.5000E-07"},
        {1e10, ES(11, 4), false, " 1.0000E+10"},
        {1234.4, F(11, 0), false, "      1234."},
        {0.0, F(11, 4), true, "     0,0000"},
        // p-y table cells.
        {0.0, F(11, 5), false, "    0.00000"},
        {0.5, F(11, 5), false, "    0.50000"},
        {0.0005, F(11, 8), false, " 0.00050000"},
        {2.0e-6, ES(12, 5), false, " 2.00000E-06"},
        {1.5e9, ES(12, 5), false, " 1.50000E+09"},
        {250000.0, F(11, 0), false, "    250000."},
    });
}

// The width counts the sign and the decimal symbol: -0.5 in F6.4 needs "-0.5000", seven
// characters, so the zero is left out to give "-.5000" rather than asterisks.
TEST(FortranFormatReal, FixedRoundingAndLeadingZero) {
    Check_Real_Cases({
        {1234.5678, F(8, 2), false, " 1234.57"},
        {12.5, F(6, 1), true, "  12,5"},
        // Rounding of the binary value: 2.675 is stored just below 2.675.
        {2.675, F(5, 2), false, " 2.67"},
        {1.115, F(4, 2), false, "1.11"},
        {9.9999, F(6, 3), false, "10.000"},
        // The zero before the decimal symbol only when there is room.
        {0.5, F(6, 4), false, "0.5000"},
        {0.5, F(5, 4), false, ".5000"},
        {-0.5, F(7, 4), false, "-0.5000"},
        {-0.5, F(6, 4), false, "-.5000"},
        {0.99996, F(6, 4), false, "1.0000"},  // rounds up past 1: no zero to drop
        // Fw.0 keeps the decimal symbol; its zero is not optional.
        {0.4, F(3, 0), false, " 0."},
        {0.4, F(2, 0), false, "0."},
        {0.4, F(1, 0), false, "*"},
        {-0.4, F(3, 0), false, "-0."},
        // Negative values rounding to zero keep the sign; negative zero does not.
        {-0.001, F(5, 2), false, "-0.00"},
        {-0.001, F(4, 2), false, "-.00"},
        {-0.0, F(5, 2), false, " 0.00"},
        {-1e-320, F(5, 2), false, "-0.00"},
        // F0.d: minimal width, leading zero included, never overflows.
        {-1.5, F(0, 3), false, "-1.500"},
        {0.5, F(0, 2), false, "0.50"},
        {0.5, F(0, 2), true, "0,50"},
        {3.7, F(0, 0), false, "4."},
        {1e20, F(0, 2), false, "100000000000000000000.00"},
    });
}

// When the F form is too wide, the expected strings show an ES form in the same width whose
// decimals come from the room left, not from d. For example -1000.0 in F11.6: the sign, "1.",
// "E+03" and four decimals make 11, so "-1.0000E+03". Likewise 1e100 in F10.2 gets four decimals.
// Asterisks come only when even "1.E+05" does not fit.
TEST(FortranFormatReal, FixedOverflowFallsBackToScientific) {
    Check_Real_Cases({
        {-1000.0, F(11, 6), false, "-1.0000E+03"},
        {-1000.0, F(11, 6), true, "-1,0000E+03"},
        {-12345.0, F(11, 5), false, "-1.2345E+04"},
        {123456.0, F(7, 1), false, "1.2E+05"},
        {1234.0, F(6, 3), false, "1.E+03"},  // no room for any decimal
        {1e100, F(10, 2), false, "1.0000+100"},
        {-1e300, F(8, 1), false, "-1.0+300"},
        // Not even the ES form fits.
        {123456.0, F(5, 1), false, "*****"},
        {-1234.0, F(6, 3), false, "******"},
        {0.99996, F(5, 4), false, "*****"},
        {9.9999, F(5, 3), false, "*****"},
    });
}

TEST(FortranFormatReal, Scientific) {
    Check_Real_Cases({
        {0.0, ES(11, 4), false, " 0.0000E+00"},
        {-0.0, ES(11, 4), false, " 0.0000E+00"},
        {0.000123456, ES(10, 2), false, "  1.23E-04"},
        {1234.5, ES(9, 1), false, "  1.2E+03"},
        {1234.0, ES(6, 0), false, "1.E+03"},
        {9.99996, ES(11, 4), false, " 1.0000E+01"},
        {-2.5e-7, ES(11, 4), true, "-2,5000E-07"},
        {1234.0, ES(0, 3), false, "1.234E+03"},
        {1.0, ES(3, 1), false, "***"},
        // Three-digit exponents drop the E.
        {1e100, ES(10, 4), false, "1.0000+100"},
        {1e-100, ES(10, 4), false, "1.0000-100"},
        {-1e-100, ES(11, 4), false, "-1.0000-100"},
        {-1e-100, ES(10, 4), false, "**********"},
        {9.99996e99, ES(11, 4), false, " 1.0000+100"},  // rounding carries into the exponent
        {kMax, ES(11, 4), false, " 1.7977+308"},
        {kDenormMin, ES(11, 4), false, " 4.9407-324"},
    });
}

// Infinity is cut to Inf when the full word does not fit ("    Inf" in F7.1, "    -Inf" in ES8.1,
// since "-Infinity" is nine characters); with less room than the short word the field is
// asterisks, and width 0 gives the full word.
TEST(FortranFormatReal, NotANumberAndInfinity) {
    Check_Real_Cases({
        {kNaN, F(11, 4), false, "        NaN"},
        {kNaN, ES(12, 5), false, "         NaN"},
        {kNaN, F(3, 1), false, "NaN"},
        {kNaN, F(2, 1), false, "**"},
        {kNaN, F(0, 2), false, "NaN"},
        {kInf, F(11, 4), false, "   Infinity"},
        {kInf, F(8, 1), false, "Infinity"},
        {kInf, F(7, 1), false, "    Inf"},
        {kInf, ES(2, 1), false, "**"},
        {kInf, ES(0, 4), false, "Infinity"},
        {-kInf, F(9, 1), false, "-Infinity"},
        {-kInf, ES(8, 1), false, "    -Inf"},
        {-kInf, F(3, 1), false, "***"},
        {-kInf, F(0, 2), true, "-Infinity"},
    });
}

// 18 values × 6 decimal counts × 40 widths × both symbols: the length must always equal w, even
// for a negative decimal count. Width 0 must give text with no leading blank, and in F no
// asterisks.
TEST(FortranFormatReal, AnyInputGivesExactlyTheFieldWidth) {
    const double values[] = {0.0,   -0.0,  1.0,  -1.0,    0.5,     1e-300,          kDenormMin,
                             -kDenormMin,  kMax, -kMax,   kNaN,    kInf,            -kInf,
                             123456.789,   -9.99999e99,   1e-5,    -0.00049999999,  7e22};
    const int decimals[] = {-3, 0, 1, 5, 17, 30};
    for (double v : values) {
        for (int d : decimals) {
            for (int w = 1; w <= 40; ++w) {
                for (bool comma : {false, true}) {
                    SCOPED_TRACE("w=" + std::to_string(w) + " d=" + std::to_string(d) + " v=" + std::to_string(v));
                    EXPECT_EQ(Format_Fixed(v, w, d, comma).size(), static_cast<std::size_t>(w));
                    EXPECT_EQ(Format_Scientific(v, w, d, comma).size(), static_cast<std::size_t>(w));
                }
            }
            const std::string f0 = Format_Fixed(v, 0, d);
            const std::string es0 = Format_Scientific(v, 0, d);
            ASSERT_FALSE(f0.empty());
            ASSERT_FALSE(es0.empty());
            EXPECT_NE(f0.front(), ' ');
            EXPECT_NE(es0.front(), ' ');
            EXPECT_EQ(f0.find('*'), std::string::npos);
        }
    }
    // Absurd widths and decimal counts stay bounded.
    for (int w : {INT_MIN, -1, INT_MAX}) {
        for (int d : {INT_MIN, INT_MAX}) {
            EXPECT_LE(Format_Fixed(-kMax, w, d).size(), 100000u);
            EXPECT_LE(Format_Scientific(kDenormMin, w, d).size(), 100000u);
            EXPECT_LE(Format_Integer(LLONG_MIN, w, d).size(), 100000u);
            EXPECT_LE(Format_Text("abc", w).size(), 100000u);
        }
    }
}

// Iw.m pads the digits with zeros to m and puts the sign in front. -7 as I5.3 gives "007", then
// "-007", right-justified to " -007"; in I3.3 the four characters overflow into asterisks.
// LLONG_MIN needs 20 characters, so I19 is all asterisks.
TEST(FortranFormatInteger, Fields) {
    struct Case {
        long long value;
        int width;
        int min_digits;
        const char* expected;
    };
    const Case cases[] = {
        {12345, 5, 0, "12345"},
        {123, 6, 0, "   123"},
        {0, 3, 0, "  0"},
        {12345, 3, 0, "***"},
        {-42, 0, 0, "-42"},
        {42, -3, 0, "42"},
        {7, 5, 3, "  007"},
        {-7, 5, 3, " -007"},
        {-7, 4, 3, "-007"},
        {-7, 3, 3, "***"},
        {7, 0, 3, "007"},
        {LLONG_MIN, 0, 0, "-9223372036854775808"},
        {LLONG_MIN, 20, 0, "-9223372036854775808"},
        {LLONG_MIN, 19, 0, "*******************"},
        {LLONG_MAX, 0, 0, "9223372036854775807"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("I" + std::to_string(c.width) + "." + std::to_string(c.min_digits) + " of " +
                     std::to_string(c.value));
        EXPECT_EQ(Format_Integer(c.value, c.width, c.min_digits), c.expected);
        // The FieldSpec path must give the same text as Format_Integer.
        EXPECT_EQ(Format_Int(c.value, {FieldKind::I, c.width, c.min_digits}), c.expected);
    }
}

// Short text is right-justified with leading blanks, long text keeps its leftmost characters, a
// negative width returns the text unchanged and width 0 returns nothing.
TEST(FortranFormatText, CutAndPad) {
    struct Case {
        const char* text;
        int width;
        const char* expected;
    };
    const Case cases[] = {
        {"abc", 5, "  abc"}, {"abc", 3, "abc"}, {"abcdef", 3, "abc"},
        {"abc", -1, "abc"},  {"", 3, "   "},    {"abc", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("A") + std::to_string(c.width) + " of '" + c.text + "'");
        EXPECT_EQ(Format_Text(c.text, c.width), c.expected);
    }
}

// A FieldSpec of the wrong kind is not converted: the whole width is filled with asterisks.
TEST(FortranFormatDispatch, MismatchedKindGivesAsterisks) {
    EXPECT_EQ(Format_Real(1.0, {FieldKind::I, 5, 0}), "*****");
    EXPECT_EQ(Format_Real(1.0, {FieldKind::A, 3, 0}), "***");
    EXPECT_EQ(Format_Int(1, {FieldKind::F, 4, 1}), "****");
}

// FormattedLine builds a line from chained calls; Tab(n) counts columns from 1, so after the
// five-letter label, 50 blanks bring "=" to index 55.
TEST(FormattedLineTest, ReportLayouts) {
    // p-y table row of (0, 0): 2 blanks, blank + F11.5, 6 blanks, blank + F11.5.
    FormattedLine row;
    row.Blanks(2).Blanks(1).Fixed(0.0, 11, 5).Blanks(6).Blanks(1).Fixed(0.0, 11, 5);
    EXPECT_EQ(row.Str(), "  " "     0.00000" "      " "     0.00000");
    EXPECT_EQ(row.Str().size(), 32u);

    // Labelled value: "= " from column 56, F12.3, a blank and the unit.
    FormattedLine labelled;
    labelled.Put("label").Tab(56).Put("= ").Fixed(1.5, 12, 3).Put(" psi");
    EXPECT_EQ(labelled.Str(), "label" + std::string(50, ' ') + "= " + "       1.500" + " psi");
    EXPECT_EQ(labelled.Str().find('='), 55u);

    // Decimal comma applies to F and ES fields only.
    FormattedLine comma(true);
    comma.Int(3, 2).Fixed(0.5, 7, 3).Sci(-2.5e-7, 11, 4).Text("a.b", 4);
    EXPECT_EQ(comma.Str(), " 3" "  0,500" "-2,5000E-07" " a.b");
}

TEST(FormattedLineTest, TabAndBlanks) {
    // Tab moves the write position without changing the text. After Tab(2) the position is index
    // 1, "XY" overwrites "bc", and the next Put carries on at index 3, extending the line once it
    // passes the end.
    FormattedLine line;
    line.Put("abcdef").Tab(2).Put("XY");
    EXPECT_EQ(line.Str(), "aXYdef");  // Tn to the left overwrites
    line.Put("Z");
    EXPECT_EQ(line.Str(), "aXYZef");
    line.Put("1234");
    EXPECT_EQ(line.Str(), "aXYZ1234");

    // A tab beyond the end adds blanks only when something is written; "x" then lands at index 9.
    FormattedLine right;
    right.Put("ab").Tab(10);
    EXPECT_EQ(right.Str(), "ab");  // nothing written yet
    right.Put("x");
    EXPECT_EQ(right.Str(), "ab       x");

    // Tab(0) and negative tabs go to column 1, so "Z" replaces "a" and "Y" then replaces "Z".
    FormattedLine low;
    low.Put("abc").Tab(0).Put("Z").Tab(-5).Put("Y");
    EXPECT_EQ(low.Str(), "Ybc");

    // Blanks of zero or less do nothing; at the end of the line, Blanks(3) appends three blanks.
    FormattedLine blanks;
    blanks.Put("ab").Blanks(0).Blanks(-2);
    EXPECT_EQ(blanks.Str(), "ab");
    blanks.Blanks(3);
    EXPECT_EQ(blanks.Str(), "ab   ");
    FormattedLine skip;
    // Tab(2) goes to index 1, Blanks(2) moves to index 3 without erasing, and "Z" replaces "d".
    skip.Put("abcdef").Tab(2).Blanks(2).Put("Z");  // nX moves over written text
    EXPECT_EQ(skip.Str(), "abcZef");

    // Clear also resets the position, so the next Put starts at column 1.
    skip.Clear();
    EXPECT_TRUE(skip.Empty());
    skip.Put("x");
    EXPECT_EQ(skip.Str(), "x");

    // Even a tab and blanks of INT_MAX leave the line bounded, with "x" still its first non-blank
    // character.
    FormattedLine huge;
    huge.Tab(INT_MAX).Put("x").Blanks(INT_MAX);
    EXPECT_EQ(huge.Str().find('x'), huge.Str().find_first_not_of(' '));
    EXPECT_LE(huge.Str().size(), 100000u);
}

// Trim_Right drops trailing blanks only; Pad_Right pads or cuts to exactly the length asked.
TEST(FortranFormatText, TrimAndPadRight) {
    EXPECT_EQ(Trim_Right("ab  "), "ab");
    EXPECT_EQ(Trim_Right(" a b "), " a b");
    EXPECT_EQ(Trim_Right("   "), "");
    EXPECT_EQ(Trim_Right(""), "");
    EXPECT_EQ(Pad_Right("ab", 4), "ab  ");
    EXPECT_EQ(Pad_Right("abcdef", 3), "abc");
    EXPECT_EQ(Pad_Right("ab", 0), "");
}

}  // namespace
}  // namespace torvi
