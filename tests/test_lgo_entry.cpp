// The entry point at the library boundary: interface version, control file,
// run files, empty input, format tag, repeated calls and overlapping calls.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "include/torvi.h"
#include "tests/harness.h"


namespace torvi {
namespace {

namespace fs = std::filesystem;
using test::Run_LGO;
using test::Run_LGO_With_Names;

std::set<std::string> Files_In(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

const std::string kNames = "input.dat\nreport.out\nplot.plt\nmessages.msg\n";

// The status of one LGO call made with `dir` as the current folder (where
// the engine looks for NAMES.DAT), and what it wrote to the console.
struct ConsoleRun {
    int32_t status;
    std::string console;
};
ConsoleRun Run_In_Folder(const fs::path& dir) {
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    testing::internal::CaptureStderr();
    const int32_t status = LGO(TORVI_INTERFACE_VERSION, 1);
    std::string console = testing::internal::GetCapturedStderr();
    fs::current_path(previous);
    return {status, std::move(console)};
}

// Length of a text without its trailing blanks.
std::size_t Trim_Length(const std::string& text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? 0 : end + 1;
}

TEST(EntryPoint, WrongInterfaceVersionTouchesNothing) {
    const test::RunResult r = Run_LGO(std::string("TORVIP10\nEND\n"), 1, 10007);
    EXPECT_EQ(r.status, 99);
    EXPECT_EQ(Files_In(r.dir), (std::set<std::string>{"NAMES.DAT", "input.dat"}));
}

TEST(EntryPoint, MissingControlFileIsRuntimeError2) {
    testing::internal::CaptureStderr();
    const test::RunResult r = Run_LGO_With_Names(std::string("TORVIP10\nEND\n"), std::nullopt);
    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.status, 202);
    EXPECT_NE(console.find("**** Runtime Error No. 2 ****\n\nContents of file NAMES.DAT is corrupted.\n"),
              std::string::npos);
    EXPECT_NE(console.find("Torvi ended prematurely due to runtime error number RUN00002"), std::string::npos);
    EXPECT_NE(console.find("The analysis ended due to runtime error No. 2."), std::string::npos);
    EXPECT_EQ(Files_In(r.dir), (std::set<std::string>{"input.dat"}));
}

struct BlankNameCase {
    const char* names;
    const char* console_text;
};

TEST(EntryPoint, BlankFileNameIsRuntimeError17) {
    const BlankNameCase cases[] = {
        {"   \nreport.out\nplot.plt\nmessages.msg\n",
         "Input data filename information corrupted. No analysis was performed."},
        {"input.dat\n\nplot.plt\nmessages.msg\n", "Output filename information is corrupted. No analysis was performed."},
        {"input.dat\nreport.out\n  \nmessages.msg\n",
         "Plot output filename information is corrupted. No analysis was performed."},
        {"input.dat\nreport.out\nplot.plt\n \n", "Run message filename information is corrupted. No analysis performed."},
        // A control file that ends early leaves the missing names blank.
        {"input.dat\nreport.out\nplot.plt\n", "Run message filename information is corrupted. No analysis performed."},
    };
    for (const BlankNameCase& c : cases) {
        SCOPED_TRACE(c.names);
        testing::internal::CaptureStderr();
        const test::RunResult r = Run_LGO_With_Names(std::string("TORVIP10\nEND\n"), std::string(c.names));
        const std::string console = testing::internal::GetCapturedStderr();
        EXPECT_EQ(r.status, 217);
        EXPECT_NE(console.find(std::string("**** Runtime Error No. 17 ****\n\n") + c.console_text + "\n"),
                  std::string::npos)
            << console;
        EXPECT_EQ(Files_In(r.dir), (std::set<std::string>{"NAMES.DAT", "input.dat"}));
    }
}

TEST(EntryPoint, FilesThatCannotBeOpenedEndTheRunWithoutStrayFiles) {
    testing::internal::CaptureStderr();
    const test::RunResult missing_input = Run_LGO_With_Names(std::nullopt, kNames);
    std::string console = testing::internal::GetCapturedStderr();
    EXPECT_EQ(missing_input.status, 251);
    EXPECT_NE(console.find("**** Runtime Error No. 51 ****"), std::string::npos);
    EXPECT_EQ(Files_In(missing_input.dir), (std::set<std::string>{"NAMES.DAT"}));

    testing::internal::CaptureStderr();
    const test::RunResult bad_folder =
        Run_LGO_With_Names(std::string("TORVIP10\nEND\n"), "input.dat\nreport.out\nno/such/dir/plot.plt\nmessages.msg\n");
    console = testing::internal::GetCapturedStderr();
    EXPECT_EQ(bad_folder.status, 252);
    EXPECT_NE(console.find("Problem:  The plot file could not be created or opened for writing:"), std::string::npos);
    EXPECT_EQ(Files_In(bad_folder.dir), (std::set<std::string>{"NAMES.DAT", "input.dat"}));
}

// A run that ends before its report and run-message file are open writes
// the lines meant for both to the console: the closing line of the run
// comes there once.  With the run-message file open (an earlier run's,
// emptied) and the report not, it goes into the file and to the console
// once, for the report.
TEST(EntryPoint, TheConsoleHoldsTheClosingLineOnce) {
    const struct {
        const char* name;
        std::optional<std::string> names;  // NAMES.DAT (nullopt: none)
        bool earlier_messages;             // a messages.msg of an earlier run is there
        int32_t status;
        bool in_messages;                  // the closing line is in messages.msg
    } cases[] = {
        {"no control file", std::nullopt, false, 202, false},
        {"a blank name of the run-message file", "input.dat\nreport.out\nplot.plt\n \n", false, 217, false},
        {"an input that is missing", "missing.dat\nreport.out\nplot.plt\nmessages.msg\n", false, 251, false},
        {"a report in a missing folder", "input.dat\nno/such/report.out\nplot.plt\nmessages.msg\n", false, 252,
         false},
        {"a report in a missing folder, an earlier run-message file",
         "input.dat\nno/such/report.out\nplot.plt\nmessages.msg\n", true, 252, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = test::Fresh_Directory();
        std::ofstream(dir / "input.dat", std::ios::binary) << "TORVIP10\nEND\n";
        if (c.names) std::ofstream(dir / "NAMES.DAT", std::ios::binary) << *c.names;
        if (c.earlier_messages) std::ofstream(dir / "messages.msg") << "an earlier run\n";
        const auto [status, console] = Run_In_Folder(dir);
        EXPECT_EQ(status, c.status);
        const std::string closing =
            "The analysis ended due to runtime error No. " + std::to_string(c.status - 200) + ".\n";
        const std::size_t first = console.find(closing);
        EXPECT_NE(first, std::string::npos) << console;
        EXPECT_EQ(console.find(closing, first + 1), std::string::npos) << console;
        EXPECT_EQ(test::Read_File(dir / "messages.msg").find(closing) != std::string::npos, c.in_messages);
    }
}

struct RefusedFileCase {
    const char* names;
    int32_t status;
    const char* console_text;
};

TEST(EntryPoint, FilesThatCannotServeTheirPurposeAreRefusedBeforeAnythingIsTruncated) {
    const std::string input = "TORVIP10\nEND\n";
    const RefusedFileCase cases[] = {
        // A folder named as the input file cannot be read.
        {"folder\nreport.out\nplot.plt\nmessages.msg\n", 251,
         "Problem:  The input data file could not be opened for reading:\n          folder\n"},
        // An output file that is the input file would destroy the input.
        {"input.dat\ninput.dat\nplot.plt\nmessages.msg\n", 252,
         "Problem:  The output report file (line 2 of NAMES.DAT) is the same file as the input data file\n"
         "          (line 1 of NAMES.DAT): input.dat\n"},
        {"input.dat\nreport.out\nplot.plt\n./input.dat\n", 252,
         "Problem:  The run-message file (line 4 of NAMES.DAT) is the same file as the input data file\n"
         "          (line 1 of NAMES.DAT): ./input.dat\n"},
        // Two output files under two names of one file would mix their lines.
        {"input.dat\nreport.out\nplot.plt\n./report.out\n", 252,
         "Problem:  The run-message file (line 4 of NAMES.DAT) is the same file as the output report file\n"
         "          (line 2 of NAMES.DAT): ./report.out\n"},
        {"input.dat\nreport.out\nreport.out\nmessages.msg\n", 252,
         "Problem:  The plot file (line 3 of NAMES.DAT) is the same file as the output report file\n"
         "          (line 2 of NAMES.DAT): report.out\n"},
    };
    for (const RefusedFileCase& c : cases) {
        SCOPED_TRACE(c.names);
        const fs::path dir = test::Fresh_Directory();
        std::ofstream(dir / "input.dat", std::ios::binary) << input;
        std::ofstream(dir / "NAMES.DAT", std::ios::binary) << c.names;
        fs::create_directory(dir / "folder");
        const auto [status, console] = Run_In_Folder(dir);
        EXPECT_EQ(status, c.status);
        const std::string heading = c.status == 251 ? "\n\n**** Runtime Error No. 51 ****\n\n"
                                                    : "\n\n**** Runtime Error No. 52 ****\n\n";
        EXPECT_EQ(console.find(heading + c.console_text), 0u) << console;
        if (c.status == 252) {
            EXPECT_NE(console.find("Solution: Give each of the four files named in NAMES.DAT a name of its own.\n"),
                      std::string::npos);
        }
        // The input is untouched and no output file is left behind.
        EXPECT_EQ(test::Read_File(dir / "input.dat"), input);
        EXPECT_EQ(Files_In(dir), (std::set<std::string>{"NAMES.DAT", "folder", "input.dat"}));
    }
}

struct TagCase {
    const char* input;
    int32_t status;
};

TEST(EntryPoint, FormatTagIsTheFirstFreeFormatItem) {
    // 191: the tag was accepted and the reader found no END; 199: no tag.
    const TagCase cases[] = {
        {"TORVIP10\n", 191},
        {"   TORVIP10   rest of the line\n", 191},
        {"\tTORVIP10\n", 191},                // a tab separates items like a blank
        {"\n \t \nTORVIP10\n", 191},          // lines without an item are passed over
        {"TORVIP10,\n", 191},
        {"'TORVIP10'\n", 191},                // a quoted item
        {"TORVIP10XYZ\n", 191},               // the first 8 characters make the tag
        {"TORVIP10\r\n", 191},
        {"torvip10\n", 199},
        {",TORVIP10\n", 199},                 // a null first item
        {"TORVIP1\n", 199},
        {"\t\n", 199},                        // no item at all
    };
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(Run_LGO(std::string(c.input)).status, c.status);
    }
}

// A file saved as "UTF-8 with BOM" starts with the bytes EF BB BF, which are
// no part of the first line: such a file runs exactly as the file without
// them.  Only one mark, only at the start of the file, and only a whole one
// is passed over; the bytes of anything else stay in the line, as the quoted
// line of Input Error 99 shows.
TEST(EntryPoint, ByteOrderMarkAtTheStartOfTheFileIsSkipped) {
    const std::string mark = "\xEF\xBB\xBF";
    const TagCase cases[] = {
        {"\xEF\xBB\xBFTORVIP10\n", 191},
        {"\xEF\xBB\xBF\n\nTORVIP10\n", 191},      // the mark alone on the first line
        {"\xEF\xBB\xBF\xEF\xBB\xBFTORVIP10\n", 199},  // a second mark is text
        {"\n\xEF\xBB\xBFTORVIP10\n", 199},         // a mark after the first line is text
        {"\xEF\xBBTORVIP10\n", 199},               // part of a mark is text
        {"\xEF\xBB\xBF", 199},                     // a mark and nothing else
    };
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(Run_LGO(std::string(c.input)).status, c.status);
    }
    const test::RunResult part = Run_LGO(std::string("\xEF\xBB\nTITLE\n"));
    EXPECT_NE(part.report.find("\n\\xEF\\xBB" + std::string(254, ' ') + "\n"), std::string::npos) << part.report;

    const std::string pile = test::Read_File(std::string(TORVI_SOURCE_DIR) + "/examples/elastic_pile.lp10");
    ASSERT_FALSE(pile.empty());
    const test::RunResult plain = Run_LGO(pile), marked = Run_LGO(mark + pile);
    ASSERT_EQ(plain.status, 0);
    ASSERT_EQ(marked.status, 0) << marked.messages;
    EXPECT_TRUE(test::Without_Clock_Lines(marked.report) == test::Without_Clock_Lines(plain.report));
    EXPECT_TRUE(marked.plot == plain.plot);
    EXPECT_TRUE(test::Without_Clock_Lines(marked.messages) == test::Without_Clock_Lines(plain.messages));
}

struct LongNameCase {
    const char* what;
    std::string report_name;  // line 2 of NAMES.DAT
    int32_t status;
    const char* console_text;  // expected on the console, "" for none
};

TEST(EntryPoint, ControlFileNamesHold256Characters) {
    // A folder path of 252 characters: "d..d/e..e/report.out" with 120 + 120
    // letters; "./" in front makes 254, "././" 256.
    const std::string tail = std::string(120, 'd') + "/" + std::string(120, 'e') + "/report.out";
    const LongNameCase cases[] = {
        {"256 characters", "././" + tail, 125, ""},
        {"256 characters and trailing blanks", "././" + tail + std::string(60, ' '), 125, ""},
        // A longer name would be cut to another file: it is refused.
        {"257 characters", ".//./" + tail, 204,
         "\n\n**** Runtime Error No. 4 ****\n\nThe name of the output report file is corrupted.\n"},
        {"a NUL character", "././" + tail + std::string(1, '\0') + "x", 204,
         "\n\n**** Runtime Error No. 4 ****\n\nThe name of the output report file is corrupted.\n"},
    };
    for (const LongNameCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.report_name.find('\0') == std::string::npos) {
            ASSERT_EQ(Trim_Length(c.report_name), c.status == 204 ? 257u : 256u);
        }
        const fs::path dir = test::Fresh_Directory();
        fs::create_directories(dir / std::string(120, 'd') / std::string(120, 'e'));
        std::ofstream(dir / "input.dat");
        std::ofstream(dir / "NAMES.DAT") << "input.dat\n" << c.report_name << "\nplot.plt\nmessages.msg\n";
        const auto [status, console] = Run_In_Folder(dir);
        EXPECT_EQ(status, c.status);
        const fs::path report = dir / std::string(120, 'd') / std::string(120, 'e') / "report.out";
        if (c.status == 125) {
            EXPECT_EQ(console, "");
            EXPECT_NE(test::Read_File(report).find("The analysis ended due to input error No. 25."), std::string::npos);
        } else {
            EXPECT_EQ(console.find(c.console_text), 0u) << console;
            EXPECT_NE(console.find("Torvi ended prematurely due to runtime error number RUN00004\n"), std::string::npos);
            EXPECT_FALSE(fs::exists(report));
            EXPECT_FALSE(fs::exists(dir / "messages.msg"));
        }
    }
}

TEST(EntryPoint, EmptyInputFileIsInputError25) {
    const test::RunResult r = Run_LGO(std::string(""));
    EXPECT_EQ(r.status, 125);
    EXPECT_NE(r.messages.find("\n\n**** Input Data Error No. 25 ****\n\n"
                              "Size of the input data file is 0 bytes. No analysis could be performed.\n\n"),
              std::string::npos);
    EXPECT_EQ(r.report.substr(0, r.report.find("\n\nThe analysis ended")),
              "\n\nTorvi ended prematurely due to input error number INP00025\n\n**** Input Data Error No. 25 ****\n\n"
              "Length of input file is 0 bytes. No analysis can be performed.");
    EXPECT_NE(r.report.find("\nThe analysis ended due to input error No. 25.\n\n"), std::string::npos);
    EXPECT_EQ(r.plot, "");
}

TEST(EntryPoint, InputWithoutTheFormatTagIsInputError99) {
    const test::RunResult r = Run_LGO(std::string("TORVIP09\nTITLE\n"));
    EXPECT_EQ(r.status, 199);
    const std::string block = "\n\n***** Input Error No. 99 *****\n\nThe following line is unrecognized or is out-of-order\n\n" +
                              std::string("TORVIP09") + std::string(248, ' ') + "\n\n\n";
    EXPECT_EQ(r.report.find(block), 0u) << r.report;
    EXPECT_NE(r.messages.find(block), std::string::npos);
    EXPECT_NE(r.report.find("Torvi ended prematurely due to input error number INP00099"), std::string::npos);
    // Only blank lines: no tag can be read at all.
    EXPECT_EQ(Run_LGO(std::string("\n   \n")).status, 199);
}

TEST(EntryPoint, ControlFileWithCarriageReturnsIsAccepted) {
    const test::RunResult r =
        Run_LGO_With_Names(std::string(""), std::string("input.dat\r\nreport.out\r\nplot.plt\r\nmessages.msg\r\n"));
    EXPECT_EQ(r.status, 125);
    EXPECT_NE(r.messages.find("Size of the input data file is 0 bytes."), std::string::npos);
}

TEST(EntryPoint, RunTimesKeepTheDecimalPointInCommaMode) {
    const test::RunResult r = Run_LGO(std::string(""), 2);
    EXPECT_EQ(r.status, 125);
    const std::size_t at = r.messages.find("Total runtime for analysis               = ");
    ASSERT_NE(at, std::string::npos);
    const std::string value = r.messages.substr(at + 43, r.messages.find(" seconds", at) - at - 43);
    EXPECT_NE(value.find('.'), std::string::npos) << value;
    EXPECT_EQ(value.find(','), std::string::npos) << value;
    EXPECT_NE(r.messages.find("Runtime in moment-curvature computations = 0.000 seconds\n"), std::string::npos);
}

TEST(EntryPoint, RepeatedCallsGiveIdenticalFiles) {
    // A complete analysis of two load cases, an empty file and a file without
    // the format tag.
    const std::string analysis = test::Read_File(std::string(TORVI_SOURCE_DIR) + "/tests/data/elastic_pile_golden.lp10");
    ASSERT_FALSE(analysis.empty());
    for (const std::string& input : {analysis, std::string(""), std::string("NOTATAG\n")}) {
        const test::RunResult first = Run_LGO(input);
        for (int k = 0; k < 2; ++k) {
            const test::RunResult again = Run_LGO(input);
            EXPECT_EQ(again.status, first.status);
            EXPECT_EQ(test::Without_Clock_Lines(again.report), test::Without_Clock_Lines(first.report));
            EXPECT_EQ(test::Without_Clock_Lines(again.plot), test::Without_Clock_Lines(first.plot));
            EXPECT_EQ(test::Without_Clock_Lines(again.messages), test::Without_Clock_Lines(first.messages));
        }
    }
}

TEST(EntryPoint, OverlappingCallsAreSerialised) {
    // Two threads run the same analysis in one folder at once.  Serialised
    // calls leave the complete files of one run; interleaved calls would mix
    // or cut them.
    const test::RunResult reference = Run_LGO(std::string("TORVIP09\n"));
    const fs::path previous = fs::current_path();
    fs::current_path(reference.dir);
    int32_t s1 = 0, s2 = 0;
    for (int round = 0; round < 20; ++round) {
        std::thread a([&] { s1 = LGO(TORVI_INTERFACE_VERSION, 1); });
        std::thread b([&] { s2 = LGO(TORVI_INTERFACE_VERSION, 1); });
        a.join();
        b.join();
        EXPECT_EQ(s1, 199);
        EXPECT_EQ(s2, 199);
    }
    fs::current_path(previous);
    EXPECT_EQ(test::Read_File(reference.dir / "report.out"), reference.report);
    EXPECT_EQ(test::Without_Clock_Lines(test::Read_File(reference.dir / "messages.msg")),
              test::Without_Clock_Lines(reference.messages));
}

// A 610 mm pipe pile in SI units under one free-head load; the soil layers
// are given by the caller.
std::string Pipe_Pile_SI(const std::string& layers) {
    std::string in = "TORVIP10\nTITLE\nWarnings at the end of a run\n\n\n\n\n"
                     "OPTIONS\nUnits SI\nUseLRFD NO\nComputeEIOnly NO\nLoading STATIC\nUsePYModifiers NO\n"
                     "UseTipShear NO\nUseTipMoment NO\nUseDistributedLoading NO\nUseSoilMovement NO\n"
                     "UseLayeringCorrection NO\nComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n"
                     "PrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\nNumberPileIncrements\n100\n"
                     "IterationsLimit\n100\nMaxDeflectionLimit\n2.54\nConvergenceTolerance\n2.54E-7\nEND OPTIONS\n"
                     "SECTIONS\n1\n1\n11\n20.0\n3\n200000000.0\n610.0\n610.0\n12.7\n12.7\n23831.2\n23831.2\n"
                     "1063255000.0\n1063255000.0\n";
    return in + "SOIL LAYERS\n" + layers + "LOADING\n1\n1  1   50.0   0.0  500.0  1\nEND\n";
}

struct EndingCase {
    const char* name;
    std::string layers;
    int32_t status;
    std::vector<int> warnings;  // numbers listed by the summary, ascending
};

TEST(CommonEnding, WarningNoticeSummaryAndStatus) {
    const std::string soft_clay_70kpa = "1  0.0  25.0\n6.0  70.0  0.02\n7.0  70.0  0.02\n";
    const EndingCase cases[] = {
        // Soft clay stronger than 59.85 kPa: warning 3042 only.
        {"one kind", "1\n" + soft_clay_70kpa, -3042, {3042}},
        // The same clay over vuggy limestone of 3000 kPa (outside 6895 to
        // 17237 kPa): warnings 308 and 3042.
        {"two kinds", "2\n1  0.0  10.0\n6.0  70.0  0.02\n7.0  70.0  0.02\n11  10.0  25.0\n12.0  3000.0\n12.0  3000.0\n",
         -300, {308, 3042}},
    };
    const std::string notice =
        "Completed Analysis of All Pile Loading Cases\n\n\n"
        "The analysis ended with one or more warning messages. See the output report file for more details.\n\n\n"
        "\nThe analysis ended normally. \n\nRuntime in moment-curvature computations = ";
    for (const EndingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const test::RunResult r = Run_LGO(Pipe_Pile_SI(c.layers));
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.messages.find(notice), std::string::npos) << r.messages;
        const std::string dashes(80, '-');
        const std::size_t summary =
            r.report.find("\n" + dashes + "\n" + std::string(27, ' ') + "Summary of Warning Messages\n" + dashes + "\n\n");
        ASSERT_NE(summary, std::string::npos) << r.report;
        // One count line per warning number, each followed by its text.
        std::size_t at = summary;
        for (int n : c.warnings) {
            at = r.report.find("The following warning was reported ", at);
            ASSERT_NE(at, std::string::npos) << n;
            const std::size_t end = r.report.find(" times\n\n", at);
            ASSERT_NE(end, std::string::npos);
            const std::string count = r.report.substr(at + 35, end - at - 35);
            EXPECT_EQ(count.find_first_not_of("0123456789"), std::string::npos) << count;
            const std::string first_text_line = n == 308 ? "\n**** Warning ****\n\nThis warning is for an input value"
                                                         : "\n**** Warning ****\n\nAn unreasonable input value for "
                                                           "shear strength has been specified for a soil\n"
                                                           "defined using the soft clay criteria. The input value "
                                                           "is greater than 59.85 kPa. \n";
            EXPECT_EQ(r.report.compare(end + 8, first_text_line.size(), first_text_line), 0) << n;
            at = end;
        }
        EXPECT_EQ(r.report.find("The following warning was reported ", at), std::string::npos);
        EXPECT_TRUE(r.report.ends_with("Please check your input data for correctness.\n\n\nThe analysis ended normally. \n\n"))
            << r.report.substr(r.report.size() - 200);
        EXPECT_EQ(r.report.find("No error or warning messages"), std::string::npos);
    }
    // Clay of 20 kPa: no warning, no notice, the clean-run line in the report.
    const test::RunResult clean = Run_LGO(Pipe_Pile_SI("1\n1  0.0  25.0\n6.0  20.0  0.02\n7.0  20.0  0.02\n"));
    EXPECT_EQ(clean.status, 0);
    EXPECT_TRUE(clean.report.ends_with(
        "\n\nNo error or warning messages were generated by this analysis.\n\n\nThe analysis ended normally. \n\n"));
    EXPECT_NE(clean.messages.find("Completed Analysis of All Pile Loading Cases\n\nThe analysis ended normally. \n\n"
                                  "Runtime in moment-curvature computations = "),
              std::string::npos)
        << clean.messages;
}

TEST(SharedLibrary, ExportsOnlyTheEntryPoint) {
    void* handle = ::dlopen(TORVI_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << ::dlerror();
    auto lgo = reinterpret_cast<int32_t (*)(int32_t, int32_t)>(::dlsym(handle, "LGO"));
    ASSERT_NE(lgo, nullptr);
    EXPECT_EQ(lgo(10007, 1), 99);
    EXPECT_EQ(::dlsym(handle, "_ZN5torvi19Stop_Run_With_ErrorERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEi"),
              nullptr);
    ::dlclose(handle);

    std::unique_ptr<FILE, int (*)(FILE*)> nm(::popen("nm -D --defined-only " TORVI_LIBRARY_PATH, "r"), ::pclose);
    ASSERT_NE(nm, nullptr);
    std::string listing;
    std::array<char, 512> buf{};
    while (std::fgets(buf.data(), buf.size(), nm.get())) listing += buf.data();
    int symbols = 0;
    for (std::size_t at = 0; (at = listing.find('\n', at)) != std::string::npos; ++at) ++symbols;
    EXPECT_EQ(symbols, 1) << listing;
    EXPECT_NE(listing.find(" T LGO\n"), std::string::npos) << listing;
}

TEST(Host, RunsTheLibraryAndPrintsTheStatus) {
    const fs::path dir = test::Fresh_Directory();
    std::ofstream(dir / "empty.dat");
    const std::string command =
        "cd '" + dir.string() + "' && " + std::string(TORVI_HOST_PATH) + " empty.dat 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> host(::popen(command.c_str(), "r"), ::pclose);
    ASSERT_NE(host, nullptr);
    std::string out;
    std::array<char, 512> buf{};
    while (std::fgets(buf.data(), buf.size(), host.get())) out += buf.data();
    EXPECT_NE(out.find("Status 125: the analysis ended due to input error No. 25"), std::string::npos) << out;
    EXPECT_NE(out.find("Report:       " + (dir / "empty.out").string()), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(dir / "empty.msg"));
    EXPECT_TRUE(fs::exists(dir / "NAMES.DAT"));
}

TEST(Host, NamesFitTheControlFileInADeepFolder) {
    // The folder path alone is longer than the 256 characters of a name in
    // NAMES.DAT; the host names the files from the working directory.
    const fs::path dir = test::Fresh_Directory() / std::string(130, 'a') / std::string(130, 'b');
    fs::create_directories(dir);
    std::ofstream(dir / "empty.dat");
    const std::string command =
        "cd '" + dir.string() + "' && " + std::string(TORVI_HOST_PATH) + " empty.dat 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> host(::popen(command.c_str(), "r"), ::pclose);
    ASSERT_NE(host, nullptr);
    std::string out;
    std::array<char, 512> buf{};
    while (std::fgets(buf.data(), buf.size(), host.get())) out += buf.data();
    EXPECT_NE(out.find("Status 125: the analysis ended due to input error No. 25"), std::string::npos) << out;
    EXPECT_EQ(test::Read_File(dir / "NAMES.DAT"), "empty.dat\nempty.out\nempty.plt\nempty.msg\n");
    EXPECT_NE(test::Read_File(dir / "empty.msg").find("Size of the input data file is 0 bytes."), std::string::npos);
}

}  // namespace
}  // namespace torvi
