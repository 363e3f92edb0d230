// Free-format reads: item separation, continuation lines, skipped rests,
// null items, repeat groups, and the numbered errors for bad items.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/run_files.h"
#include "core/run_state.h"
#include "input/item_reader.h"
#include "tests/harness.h"
#include "tests/item_reader_fixture.h"

namespace torvi {
namespace {

using test::ItemReaderTest;

// The first read takes its four items from two lines ("1", "2.5", "3e2", then "4"); once the last
// target is filled, the rest of that line ("ignored 99") is dropped.
TEST_F(ItemReaderTest, ItemsSpreadOverLinesAndTheRestOfALineIsSkipped) {
    // "+.5D1" uses D as the exponent letter (0.5 x 10 = 5), and "1.5+3" has no exponent letter at
    // all (1.5 x 10^3 = 1500).
    Load("1, 2.5  3e2\n 4 ignored 99\n-7,+.5D1\n8 1.5+3\n");
    int32_t a = 0, d = 0;
    double b = 0, c = 0, e = 0, f = 0, g = 0;
    ASSERT_TRUE(Read_Items({ItemTarget::Int(&a), ItemTarget::Real(&b), ItemTarget::Real(&c), ItemTarget::Int(&d)}));
    EXPECT_EQ(a, 1);
    EXPECT_DOUBLE_EQ(b, 2.5);
    EXPECT_DOUBLE_EQ(c, 300.0);
    EXPECT_EQ(d, 4);
    // "ignored 99" is skipped: the next read starts on the third line.
    ASSERT_TRUE(Read_Items({ItemTarget::Real(&e), ItemTarget::Real(&f)}));
    EXPECT_DOUBLE_EQ(e, -7.0);
    EXPECT_DOUBLE_EQ(f, 5.0);
    // Skip consumes the item "8" without storing it, so g gets the next item, 1.5+3.
    ASSERT_TRUE(Read_Items({ItemTarget::Skip(), ItemTarget::Real(&g)}));
    EXPECT_DOUBLE_EQ(g, 1500.0);
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
}

TEST_F(ItemReaderTest, NullItemsRepeatGroupsAndSlashKeepValues) {
    // ",," gives a null item, "2*4.5" is a repeat group yielding 4.5 twice, and "/" ends a read
    // early.
    Load("1,,3\n2*4.5 7\n9 /\n");
    double a = -1, b = -1, c = -1, d = -1, e = -1, f = -1, g = -1, h = -1;
    ASSERT_TRUE(Read_Items({ItemTarget::Real(&a), ItemTarget::Real(&b), ItemTarget::Real(&c)}));
    EXPECT_DOUBLE_EQ(a, 1.0);
    EXPECT_DOUBLE_EQ(b, -1.0);  // null item: unchanged
    EXPECT_DOUBLE_EQ(c, 3.0);
    // The repeat group fills both d and e, and 7 fills f.
    ASSERT_TRUE(Read_Items({ItemTarget::Real(&d), ItemTarget::Real(&e), ItemTarget::Real(&f)}));
    EXPECT_DOUBLE_EQ(d, 4.5);
    EXPECT_DOUBLE_EQ(e, 4.5);
    EXPECT_DOUBLE_EQ(f, 7.0);
    // The slash ends this read after g, so h keeps its starting value.
    ASSERT_TRUE(Read_Items({ItemTarget::Real(&g), ItemTarget::Real(&h)}));
    EXPECT_DOUBLE_EQ(g, 9.0);
    EXPECT_DOUBLE_EQ(h, -1.0);  // the slash ended the read
}

TEST_F(ItemReaderTest, TextItemsAndWholeLines) {
    // The quotes hold a text item with an inner blank; the whole-line read keeps leading blanks
    // and drops trailing ones.
    Load("'two words' plain\n  Some title text   \n");
    std::string a, b, line;
    ASSERT_TRUE(Read_Items({ItemTarget::Text(&a), ItemTarget::Text(&b)}));
    EXPECT_EQ(a, "two words");
    EXPECT_EQ(b, "plain");
    ASSERT_TRUE(Read_Whole_Line(line));
    EXPECT_EQ(line, "  Some title text");
}

// One failing read: the input text, whether the second read asks for an integer, the expected
// status and a fragment of the report.
struct BadItemCase {
    const char* text;
    bool integer;
    int32_t status;
    const char* message;
};

TEST_F(ItemReaderTest, BadItemsEndTheRunWithANumberedErrorNamingTheLine) {
    const BadItemCase cases[] = {
        {"1\nabc\n", false, 146, "Problem:  A number is expected but not found in line 2 of the input file:"},
        {"1\n2.0\n", true, 147, "Problem:  A whole number is expected in line 2 of the input file:"},
        {"1\n1e3\n", true, 147, "Problem:  A whole number is expected in line 2 of the input file:"},
        {"1\n99999999999\n", true, 147, "Problem:  A whole number in line 2 of the input file lies outside the range"},
        {"1\nNaN\n", false, 146, "Problem:  A number is expected but not found in line 2 of the input file:"},
        {"1\n1.5x\n", false, 146, "Problem:  A number is expected but not found in line 2 of the input file:"},
        {"1\n", false, 191, "Problem:  The input file ends before the line END (last line read: 1)."},
        {"1\n   \n\n", true, 191, "Problem:  The input file ends before the line END (last line read: 3)."},
    };
    for (const BadItemCase& c : cases) {
        SCOPED_TRACE(c.text);
        Load(c.text);
        int32_t first = 0, i = 0;
        double x = 0.0;
        ASSERT_TRUE(Read_Int(first));
        const std::string report = test::Capture_Channel(g_Files.report, [&] {
            // The failing read must return false and write its report text on the report channel.
            EXPECT_FALSE(c.integer ? Read_Int(i) : Read_Real(x));
        });
        EXPECT_EQ(g_Run.i_ErrorStatus, c.status);
        EXPECT_NE(report.find(c.message), std::string::npos) << report;
        // A failed read leaves its target as it was.
        EXPECT_EQ(i, 0);
        EXPECT_EQ(x, 0.0);
        Close_Run_Files();
    }
}

}  // namespace
}  // namespace torvi
