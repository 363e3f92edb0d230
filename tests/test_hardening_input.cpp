// Hardening of the input side: numbers read and written whatever locale the
// host process has set, lines of any length in bounded memory, error texts
// that quote a line without raw binary bytes, and whole numbers beyond the
// 32-bit range told as such.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "include/torvi.h"

#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "input/input_file.h"
#include "input/item_reader.h"
#include "tests/harness.h"
#include "tests/item_reader_fixture.h"

namespace torvi {
namespace {

std::string Example(const char* name) { return test::Read_File(std::string(TORVI_SOURCE_DIR) + "/examples/" + name); }

// Selects a German locale (decimal comma) for the whole process, making it
// with localedef when the machine lacks it.  Returns false when it cannot be
// had at all.
bool Use_Comma_Locale() {
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
            if (std::setlocale(LC_ALL, name) != nullptr) return true;
        if (attempt == 0 && std::system("localedef -i de_DE -f UTF-8 de_DE.UTF-8 >/dev/null 2>&1") != 0) break;
    }
    return false;
}

class CommaLocale : public testing::Test {
protected:
    void SetUp() override {
        if (!Use_Comma_Locale()) GTEST_SKIP() << "no de_DE locale on this machine and localedef cannot make one";
        // The locale really writes a decimal comma.
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", 0.14);
        ASSERT_STREQ(text, "0,14");
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(CommaLocale, AnalysisFilesEqualThoseOfTheCLocale) {
    for (const char* name : {"elastic_pile.lp10", "soft_clay_si.lp10"}) {
        for (int32_t mode : {1, 2}) {
            SCOPED_TRACE(std::string(name) + (mode == 2 ? " comma mode" : " point mode"));
            const std::string input = Example(name);
            ASSERT_FALSE(input.empty());
            const test::RunResult german = test::Run_LGO(input, mode);
            std::setlocale(LC_ALL, "C");
            const test::RunResult plain = test::Run_LGO(input, mode);
            ASSERT_TRUE(Use_Comma_Locale());
            EXPECT_EQ(plain.status, 0);
            EXPECT_EQ(german.status, plain.status);
            EXPECT_EQ(test::Without_Clock_Lines(german.report), test::Without_Clock_Lines(plain.report));
            EXPECT_EQ(german.plot, plain.plot);
            EXPECT_EQ(test::Without_Clock_Lines(german.messages), test::Without_Clock_Lines(plain.messages));
            // Only the decimal mode chooses the symbol: the plot file never
            // has a decimal comma, and a point-mode report has none either.
            if (mode == 1) {
                EXPECT_EQ(german.report.find("0,"), std::string::npos);
            }
        }
    }
}

TEST_F(CommaLocale, FormatterKeepsItsDecimalSymbol) {
    EXPECT_EQ(Format_Fixed(0.14, 6, 2), "  0.14");
    EXPECT_EQ(Format_Fixed(0.14, 6, 2, true), "  0,14");
    EXPECT_EQ(Format_Scientific(-12345.678, 12, 4), " -1.2346E+04");
    EXPECT_EQ(Format_Scientific(2.54e-7, 11, 3, true), "  2,540E-07");
}

TEST(PrintableText, EscapesWhatAReaderCannotSee) {
    EXPECT_EQ(Printable_Text("TITLE 1.5\tft"), "TITLE 1.5\tft");
    EXPECT_EQ(Printable_Text(std::string("A\x01" "B\x7F", 4)), "A\\x01B\\x7F");
    EXPECT_EQ(Printable_Text(std::string("\0z", 2)), "\\x00z");
    // Well-formed UTF-8 stays; stray, overlong and truncated bytes do not.
    EXPECT_EQ(Printable_Text("Pr\xC3\xBC" "fung \xE2\x82\xAC"), "Pr\xC3\xBC" "fung \xE2\x82\xAC");
    EXPECT_EQ(Printable_Text("\xFF\xC0\xAF x \xE2\x82"), "\\xFF\\xC0\\xAF x \\xE2\\x82");
    EXPECT_EQ(Printable_Text("\xC2\x85"), "\\xC2\\x85");  // a C1 control character
}

TEST(UnrecognizedLine, BinaryBytesAreQuotedAsEscapes) {
    static const char kInput[] = "TORVIP10\nAB\x01\xFF\x1B[2J\n";
    const test::RunResult r = test::Run_LGO(std::string(kInput, sizeof kInput - 1));
    EXPECT_EQ(r.status, 199);
    for (const std::string* text : {&r.report, &r.messages}) {
        EXPECT_NE(text->find("AB\\x01\\xFF\\x1B[2J"), std::string::npos) << *text;
        for (char c : *text) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << static_cast<int>(c);
    }
}

TEST(NumberItems, WholeNumberBeyond32BitsIsToldItsRange) {
    // A count of 200 digits is a whole number: the text must not ask for a
    // decimal point to be dropped that it does not have.
    const test::RunResult r = test::Run_LGO("TORVIP10\nSOIL LAYERS\n" + std::string(200, '7') + "\nEND\n");
    EXPECT_EQ(r.status, 147);
    EXPECT_NE(r.report.find("Problem:  A whole number in line 3 of the input file lies outside the range\n"
                            "          -2147483648 to 2147483647:\n"),
              std::string::npos)
        << r.report;
    EXPECT_EQ(r.report.find("decimal point"), std::string::npos);
    // A thousand digits do not fit the 256 columns of a line.
    const test::RunResult wide = test::Run_LGO("TORVIP10\nSOIL LAYERS\n" + std::string(1000, '7') + "\nEND\n");
    EXPECT_EQ(wide.status, 146);
    EXPECT_NE(wide.report.find("within the first 256 columns of line 3"), std::string::npos) << wide.report;
}

class LongLineTest : public test::ItemReaderTest {};

TEST_F(LongLineTest, StoredLineIsCutAtTheRecordWidth) {
    const std::string huge(4 << 20, 'x');
    Load(huge + "\nnext\n" + std::string(300, ' ') + "\n");
    std::string line;
    ASSERT_TRUE(Read_Input_Line(line));
    EXPECT_EQ(line.size(), kInputLineWidth);
    EXPECT_EQ(g_InputCursor.last_line.size(), kInputLineWidth);
    EXPECT_TRUE(g_InputCursor.last_line_cut);
    ASSERT_TRUE(Read_Input_Line(line));
    EXPECT_EQ(line, "next");
    EXPECT_FALSE(g_InputCursor.last_line_cut);
    ASSERT_TRUE(Read_Input_Line(line));  // only blanks beyond the width
    EXPECT_FALSE(g_InputCursor.last_line_cut);
    EXPECT_EQ(g_InputCursor.line_number, 3);
}

TEST_F(LongLineTest, ItemsBeyondTheRecordWidthAreAnErrorNotAMisreadLine) {
    // Values within the width and a long comment after them: read as usual.
    Load("1 2.5 " + std::string(400, 'c') + "\n7\n");
    int32_t a = 0, b = 0;
    double x = 0.0;
    ASSERT_TRUE(Read_Items({ItemTarget::Int(&a), ItemTarget::Real(&x)}));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(x, 2.5);
    ASSERT_TRUE(Read_Int(b));
    EXPECT_EQ(b, 7);

    // A read whose values run past column 256 would take the next line's
    // value in their place: Input Error 46 instead.
    struct Case {
        std::string text;
    };
    const Case cases[] = {
        {std::string(255, ' ') + "1 2.5\n3 4\n"},           // the second value starts beyond the width
        {std::string(254, ' ') + "12345\n3 4\n"},           // the first value is cut at the width
        {"1" + std::string(300, ' ') + "2.5\n3 4\n"},       // the second value lies beyond the width
    };
    for (const Case& c : cases) {
        Load(c.text);
        a = 0;
        x = 0.0;
        const std::string report = test::Capture_Channel(g_Files.report, [&] {
            EXPECT_FALSE(Read_Items({ItemTarget::Int(&a), ItemTarget::Real(&x)}));
        });
        EXPECT_EQ(g_Run.i_ErrorStatus, 146);
        EXPECT_NE(report.find("Problem:  A number is expected but not found within the first 256 columns of line 1"),
                  std::string::npos)
            << report;
        EXPECT_EQ(x, 0.0);
    }
}

// Peak resident memory of a child process that runs the analysis of the
// input file `size` bytes long (the tag line, then `filler` to the end without
// a newline), less its peak before the run, in kilobytes (-1 when the child
// failed or the status was not `expected`).
long Memory_Growth_Of_Run_KB(std::size_t size, char filler, int32_t expected) {
    namespace fs = std::filesystem;
    const test::RunResult warm = test::Run_LGO(std::string("TORVIP10\nEND\n"));
    (void)warm;
    const fs::path dir = test::Fresh_Directory();
    {
        std::FILE* in = std::fopen((dir / "input.dat").c_str(), "wb");
        if (!in) return -1;
        std::fputs("TORVIP10\n", in);
        const std::string block(1 << 20, filler);
        for (std::size_t done = 9; done < size; done += block.size()) std::fwrite(block.data(), 1, block.size(), in);
        std::fclose(in);
        std::ofstream(dir / "NAMES.DAT") << "input.dat\nreport.out\nplot.plt\nmessages.msg\n";
    }
    int pipe_fd[2];
    if (::pipe(pipe_fd) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipe_fd[0]);
        long growth = -1;
        if (::chdir(dir.c_str()) == 0) {
            rusage before{}, after{};
            ::getrusage(RUSAGE_SELF, &before);
            const int32_t status = LGO(TORVI_INTERFACE_VERSION, 1);
            ::getrusage(RUSAGE_SELF, &after);
            if (status == expected) growth = after.ru_maxrss - before.ru_maxrss;
        }
        if (::write(pipe_fd[1], &growth, sizeof growth) != static_cast<ssize_t>(sizeof growth)) ::_exit(2);
        ::_exit(0);
    }
    ::close(pipe_fd[1]);
    long growth = -1;
    if (::read(pipe_fd[0], &growth, sizeof growth) != static_cast<ssize_t>(sizeof growth)) growth = -1;
    ::close(pipe_fd[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return growth;
}

TEST(LongLine, FileWithoutNewlineTakesBoundedMemory) {
    // 48 MB without a newline after the tag: an unrecognised keyword line
    // (Input Error 99), read in its first 256 columns.  Held whole, the line
    // would add its size (and more for its copies) to the peak memory.
    const long growth = Memory_Growth_Of_Run_KB(48u << 20, 'Z', 199);
    ASSERT_GE(growth, 0);
    EXPECT_LT(growth, 16 * 1024) << "peak memory grew by " << growth << " KB";
}

}  // namespace
}  // namespace torvi
