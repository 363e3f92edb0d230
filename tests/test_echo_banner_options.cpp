// Banner, run-file names, date and time, and program options of the input
// echo: exact lines of both report layouts and of the run-message file, the
// long-text writer, and the reset of a convergence tolerance of zero.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "input/input_model.h"
#include "report/echo_banner_options.h"
#include "tests/echo_fixture.h"
#include "tests/harness.h"

namespace torvi {
namespace {

using test::Heading;
using test::Labelled;

// Rule of 80 equals signs that opens and closes the banner block, ahead of and after the three
// centred title lines.
const std::string kEquals(80, '=');

// Sets all four run-file names. The input, report and message files share one directory and the
// plot file sits in the folder given. In the wide test that folder differs from the others, yet
// only the shared directory is printed. In the narrow test only the input name is moved to the new
// folder, and the printed path follows it. So the path shown on the report is the input file's
// directory, and every name after it is printed without its directory.
void Set_Run_Files(const std::string& plot_folder) {
    g_Run.c_InputFileName = "/data/run1/pile.lp10";
    g_Run.c_ReportFileName = "/data/run1/pile.out";
    g_Run.c_PlotFileName = plot_folder + "pile.plt";
    g_Run.c_RunMessageFileName = "/data/run1/pile.msg";
}

// The version label of 11 characters puts the first banner line at column
// 19 (41 - 44/2); the other two at columns 18 and 17.
const std::string kBanner = kEquals + "\n\n" + std::string(18, ' ') + "Torvi for Windows(Beta), Version 2018-10.008\n\n" +
                            std::string(17, ' ') + "Analysis of Individual Piles and Drilled Shafts\n" +
                            std::string(16, ' ') + "Subjected to Lateral Loading Using the p-y Method\n\n" + kEquals +
                            "\n\n";

// Both the wide report and the run-message file show the same four names. The report puts each
// label on its own line with the bare name under it. The message file puts the name after its
// label on the same line. The message label for the report file has one blank fewer than the
// others, so its name starts one column earlier.
TEST(EchoBanner, WideLayoutNamesTheFilesOnTheReportAndTheRunMessageFile) {
    // The argument selects the unit system; the options tests below pass 1 for US and 2 for SI.
    test::Fresh_Echo_State(1);
    Set_Run_Files("/data/out/");
    // Capture_Echo runs the writer and returns what reached the report, what reached the
    // run-message file, and the error status left afterwards.
    const test::EchoOutput out = test::Capture_Echo(Write_Report_Banner);
    // The wide layout ends the section with two empty lines after the last name.
    EXPECT_EQ(out.report, kBanner + Heading("Files Used for Analysis") +
                              "Path to file locations:\n/data/run1/\n"
                              "\nName of input data file:      \npile.lp10\n"
                              "\nName of output report file:   \npile.out\n"
                              "\nName of plot output file:     \npile.plt\n"
                              "\nName of runtime message file: \npile.msg\n\n\n");
    // The message file has its own heading and keeps each name on its label's line rather than
    // below it.
    EXPECT_EQ(out.messages, "File Path and Names Used for Analysis:\n\nPath to file locations:       \n/data/run1/\n"
                            "\nName of input data file:      pile.lp10\n"
                            "\nName of output report file:  pile.out\n"
                            "\nName of plot output file:     pile.plt\n"
                            "\nName of runtime message file: pile.msg\n\n\n");
    // Writing the banner raises no input error, so the status stays 0.
    EXPECT_EQ(out.status, 0);
}

// In the narrow layout the labels are longer and each name goes through the long-text writer,
// padded to 80 columns. The 113-character directory becomes an 80-character first line plus a
// padded line for the other 33 characters. Unlike the wide layout, the report ends straight after
// the last name. The message file still writes the whole directory on one line.
TEST(EchoBanner, NarrowLayoutWritesNamesAsLongTexts) {
    test::Fresh_Echo_State(2);
    g_Input.Options.b_NarrowReport = true;
    // A directory of 113 characters: two lines in the narrow layout.
    const std::string folder = "/" + std::string(60, 'a') + "/" + std::string(50, 'b') + "/";
    // This gives the plot file a directory 113 characters long; the report and message files stay
    // in the short directory.
    Set_Run_Files(folder);
    // Moving only the input file into the long folder is enough to make it the printed path.
    g_Run.c_InputFileName = folder + "pile.lp10";
    const test::EchoOutput out = test::Capture_Echo(Write_Report_Banner);
    // This mirrors one line of Write_Long_Text, which pads a piece to 80 columns and ends it with
    // a newline.
    auto line80 = [](const std::string& s) { return Pad_Right(s, 80) + "\n"; };
    // The first 80 characters of the folder are written bare because that piece is exactly 80
    // long; the 33 left over are padded like every other short piece.
    EXPECT_EQ(out.report, kBanner + Heading("Files Used for Analysis") + "Path to file locations on this computer:\n" +
                              folder.substr(0, 80) + "\n" + line80(folder.substr(80)) + "\n" +
                              "Name of the input data file:      \n" + line80("pile.lp10") + "\n" +
                              "Name of the output report file:   \n" + line80("pile.out") + "\n" +
                              "Name of the plot output file:     \n" + line80("pile.plt") + "\n" +
                              "Name of the runtime message file: \n" + line80("pile.msg"));
    // The message file does not split the long directory and still closes with two empty lines.
    EXPECT_EQ(out.messages, "File Path and Names Used for Analysis:\n\nPath to file locations on this computer:       \n" +
                                folder + "\n\nName of the input data file:      pile.lp10\n"
                                         "\nName of the output report file:  pile.out\n"
                                         "\nName of the plot output file:     pile.plt\n"
                                         "\nName of the runtime message file: pile.msg\n\n\n");
}

// Split_File_Name resolves a relative name against the current directory and folds away ".."
// segments, so "sub/dir/../pile.lp10" gives cwd plus "/sub/". The extension runs from the last
// dot, so "x.tar.gz" keeps "x.tar" as its base. A name without a dot has an empty extension. The
// drive part is empty in every case here.
TEST(EchoBanner, FileNamesAreMadeAbsoluteAndSplit) {
    const std::string cwd = std::filesystem::current_path().string();
    struct Case {
        const char* name;
        std::string directory, base, extension;
    };
    // Each case pairs a name with its expected directory (ending in a slash), base and extension.
    const Case cases[] = {
        {"report.out", cwd + "/", "report", ".out"},
        {"sub/dir/../pile.lp10", cwd + "/sub/", "pile", ".lp10"},
        {"/abs/folder/NAMES", "/abs/folder/", "NAMES", ""},
        {"/abs/x.tar.gz", "/abs/", "x.tar", ".gz"},
    };
    for (const Case& c : cases) {
        // The trace names the failing input when an expectation below fails.
        SCOPED_TRACE(c.name);
        const FileNameParts p = Split_File_Name(c.name);
        // None of these paths has a drive prefix, so the drive part is expected to be empty.
        EXPECT_EQ(p.drive, "");
        EXPECT_EQ(p.directory, c.directory);
        EXPECT_EQ(p.base, c.base);
        EXPECT_EQ(p.extension, c.extension);
    }
}

// Write_Long_Text cuts text into pieces of 80 characters. Empty text still gives one line of 80
// blanks. The 80 blanks between the a's and the x make no line of their own. In both long cases
// the fourth piece, past 240 characters, is written without padding, while earlier short pieces
// are padded to 80. Text past 256 characters is written in full.
TEST(EchoBanner, LongTextLines) {
    test::Fresh_Echo_State(1);
    // Runs of 80 equal letters make each cut point visible in the expected text.
    const std::string a(80, 'a'), b(80, 'b'), c(80, 'c');
    struct Case {
        const char* name;
        std::string text, lines;
    } cases[] = {
        {"blank", "", std::string(80, ' ') + "\n"},
        {"short", "pile.out", Pad_Right("pile.out", 80) + "\n"},
        {"100 characters", a + "0123456789012345678 ", a + "\n" + Pad_Right("0123456789012345678", 80) + "\n"},
        {"256 characters", a + b + c + "0123456789ABCDEF", a + "\n" + b + "\n" + c + "\n0123456789ABCDEF\n"},
        {"blank middle", a + std::string(80, ' ') + "x", a + "\n" + Pad_Right("x", 80) + "\n"},
        // Longer than 256 characters: nothing is cut.
        {"300 characters", a + b + c + std::string(60, 'd'), a + "\n" + b + "\n" + c + "\n" + std::string(60, 'd') + "\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Only the report is compared, since the long-text writer writes to the report alone.
        EXPECT_EQ(test::Capture_Echo([&] { Write_Long_Text(k.text); }).report, k.lines);
    }
}

// The date begins at column 15 after "Date:  ", and the gap after it shrinks as the date grows, so
// "Time:" always lands in the same column. A 13-character date is followed by 15 blanks and a
// 17-character date by 11, and 13 + 15 = 17 + 11. The hour is right-aligned in two columns,
// minutes and seconds take two digits with leading zeros, and a month outside 1 to 12 gives an
// empty string.
TEST(EchoDate, LineLayoutAndMonthNames) {
    EXPECT_EQ(Date_And_Time_Line(2024, 3, 7, 9, 5, 4),
              std::string(15, ' ') + "Date:  March 7, 2024" + std::string(15, ' ') + "Time:   9:05:04");
    EXPECT_EQ(Date_And_Time_Line(1999, 12, 31, 23, 59, 0),
              std::string(15, ' ') + "Date:  December 31, 1999" + std::string(11, ' ') + "Time:  23:59:00");
    // The text "Date:  " plus the month, day and year fills exactly 22 characters from column 15.
    EXPECT_EQ(Date_And_Time_Line(2024, 1, 1, 0, 0, 0).substr(15, 22), "Date:  January 1, 2024");
    // Month 13 is out of range, so nothing is written for it.
    EXPECT_EQ(Date_And_Time_Line(2024, 13, 1, 0, 0, 0), "");
    // Month 0 is out of range too and also gives an empty string.
    EXPECT_EQ(Date_And_Time_Line(2024, 0, 1, 0, 0, 0), "");

    // Write_Date_And_Time reads the clock, so its line changes from run to run. The comparison
    // goes through Without_Clock_Lines and expects that function's fixed text after the heading.
    test::Fresh_Echo_State(1);
    const std::string report = test::Capture_Echo(Write_Date_And_Time).report;
    ASSERT_TRUE(report.starts_with(Heading("Date and Time of Analysis")));
    EXPECT_EQ(test::Without_Clock_Lines(report),
              Heading("Date and Time of Analysis") + std::string(15, ' ') + "Date:  <date and time of the run>\n\n\n");
}

// Options of a US pile analysis with every option on.
void All_Options_On() {
    // Turns every option on for a US pile analysis. The zero tolerance makes the echo print
    // 0.0000E+00 and then the reset note. The 100.7 cycles are echoed as 100, so the fraction is
    // dropped rather than rounded. A stiffness-matrix flag of -1 selects the stiffness-matrix
    // line.
    InputOptions& o = g_Input.Options;
    o.MaxIterations = 100;
    o.DeflTolerance = 0.0;
    o.MaxAllowDefl = 2.5;
    o.NumPileIncrements = 100;
    o.b_CyclicLoading = true;
    o.NumCycles = 100.7;
    o.b_pyModifiers = o.b_LayeringCorrection = true;
    o.b_DistLoadAllCases = o.b_DistLoadByCase = o.b_SoilMoveAllCases = o.b_SoilMoveByCase = true;
    o.b_TipShearCurve = o.b_TipMomentCurve = o.b_ComputePushover = o.b_ComputeBuckling = true;
    o.ib_ComputeKmatrix = -1;
    o.b_SummaryOnly = o.b_NarrowReport = true;
    o.b_PrintPYCurves = 1;
}

// The echo prints the given tolerance of zero first and the reset note last, after the
// narrow-format note. After the echo the stored tolerance holds the reset value of 1e-6 in inches.
TEST(EchoOptions, EveryOptionOnUS) {
    test::Fresh_Echo_State(1);
    All_Options_On();
    // Echo_Program_Options is run alone here, without the rest of the input echo.
    const test::EchoOutput out = test::Capture_Echo(Echo_Program_Options);
    EXPECT_EQ(out.report,
              Heading("Program Options and Settings") +
                  "Computational Options:\n"
                  " - Use unfactored loads in computations (conventional analysis)\n"
                  "Engineering Units Used for Data Input and Computations:\n"
                  " - US Customary System Units (pounds, feet, inches)\n\n"
                  "Analysis Control Options:\n" +
                  Labelled(" - Maximum number of iterations allowed", "         100") + "\n" +
                  Labelled(" - Deflection tolerance for convergence", "  0.0000E+00 in") + "\n" +
                  Labelled(" - Maximum allowable deflection", "      2.5000 in") + "\n" +
                  Labelled(" - Number of pile increments", "         100") + "\n\n" +
                  "Loading Type and Number of Cycles of Loading:\n"
                  " - Cyclic loading specified\n" +
                  Labelled(" - Number of cycles of loading", "         100 cycles ") + "\n\n" +
                  " - Analysis uses p-y modification factors for p-y curves\n"
                  " - Analysis uses layering correction (Method of Georgiadis)\n"
                  " - Layering correction is not computed if soil above is of same type\n"
                  " - Analysis includes loading by one distributed lateral load acting on pile\n"
                  " - Analysis includes loading by multiple distributed lateral loads acting on pile\n"
                  " - Analysis includes loading by one lateral soil movement profile acting on pile\n"
                  " - Analysis includes loading by multiple lateral soil movement profiles acting on pile\n"
                  " - Analysis includes tip shear resistance for short pile or shaft\n"
                  " - Analysis includes tip moment resistance for short pile or shaft\n"
                  " - Compute pile-head foundation stiffness matrix  \n"
                  " - Compute push-over analysis of pile for specified deflections\n"
                  " - Compute buckling analysis of pile for specified loading\n\n"
                  "Output Options:\n"
                  " - Output files use decimal points to denote decimal symbols.\n"
                  " - Report only summary tables of pile-head deflection, maximum bending moment,\n"
                  "   and maximum shear force in output report file.\n"
                  " - p-y curves computed and reported at user-specified depths\n"
                  " - Print using narrow report formats\n"
                  "   (Note: Some output information is omitted from the narrow report formats)\n"
                  "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)\n\n\n\n\n");
    // The reset writes its value back into the input options, not only into the report.
    EXPECT_EQ(g_Input.Options.DeflTolerance, 1.0e-6);
    EXPECT_EQ(out.status, 0);
}

// Analysis type 2 keeps only the computational, unit and output-format groups, so every other
// option is ignored. A negative tolerance is reset just like zero: in SI the value becomes 2.54E-8
// meters, although the note still says "of 0". The decimal-comma setting changes the wording of
// the output line.
TEST(EchoOptions, BendingPropertiesOnlySI) {
    // Only the computational, unit and output-format lines, and the reset.
    test::Fresh_Echo_State(2);
    All_Options_On();
    g_Input.Options.i_Analysis_Type = 2;
    g_Input.Options.b_NarrowReport = false;
    g_Input.Options.DeflTolerance = -1.0;
    // The echo compares this setting as the exact text "COMMA".
    g_Run.c_DecimalSymbol = "COMMA";
    const test::EchoOutput out = test::Capture_Echo(Echo_Program_Options, true);
    EXPECT_EQ(out.report, Heading("Program Options and Settings") +
                              "Computational Options:\n"
                              " - Compute nonlinear bending properties of pile only\n"
                              "Engineering Units Used for Data Input and Computations:\n"
                              " - International System Units (kilonewtons, meters, millimeters)\n\n"
                              "Output Options:\n"
                              " - Output files use decimal commas to denote decimal symbols.\n"
                              " - Print using wide report formats\n"
                              "(Specified convergence tolerance of 0 reset by program to 2.54E-8 meters)\n\n\n\n\n");
    // The SI reset value is 2.54e-8 meters.
    EXPECT_EQ(g_Input.Options.DeflTolerance, 2.54e-8);
}

// With the decimal comma, the number fields print a comma in place of the point, for example
// "1,0000E-05". Setting b_UseInSoilsOfSameType removes the line saying the layering correction is
// skipped for soil of the same type. With the summary-only flag off, the full-length output lines
// and the printing increment of 5 appear.
TEST(EchoOptions, LRFDStaticFullReportWithDecimalComma) {
    test::Fresh_Echo_State(1);
    InputOptions& o = g_Input.Options;
    o.b_LRFD = true;
    o.MaxIterations = 500;
    o.DeflTolerance = 1.0e-5;
    o.MaxAllowDefl = 100.0;
    o.NumPileIncrements = 360;
    o.b_LayeringCorrection = o.b_UseInSoilsOfSameType = true;
    o.PrintIncrement = 5;
    g_Run.c_DecimalSymbol = "COMMA";
    const std::string report = test::Capture_Echo(Echo_Program_Options, true).report;
    // Each string is a run of consecutive report text that must appear somewhere; their order is
    // not checked.
    const std::string expected_lines[] = {
        "Computational Options:\n - Use Load and Resistance Factors (LRFD) in computations\nEngineering",
        Labelled(" - Deflection tolerance for convergence", "  1,0000E-05 in") + "\n",
        Labelled(" - Maximum allowable deflection", "    100,0000 in") + "\n",
        "\n - Static loading specified\n\n - Use of p-y modification factors for p-y curves not selected\n"
        " - Analysis uses layering correction (Method of Georgiadis)\n"
        " - No distributed lateral loads are entered\n"
        " - Loading by lateral soil movements acting on pile not selected\n"
        " - Input of shear resistance at the pile tip not selected\n"
        " - Input of moment resistance at the pile tip not selected\n"
        " - Computation of pile-head foundation stiffness matrix not selected\n"
        " - Push-over analysis of pile not selected\n"
        " - Buckling analysis of pile not selected\n\n",
        " - Values of pile-head deflection, bending moment, shear force, and \n"
        "   soil reaction are printed for full length of pile.\n" +
            Labelled(" - Printing Increment (nodal spacing of output points)", "5") + "\n" +
            " - No p-y curves to be computed and reported for user-specified depths\n"
            " - Print using wide report formats\n\n\n\n",
    };
    for (const std::string& e : expected_lines) EXPECT_NE(report.find(e), std::string::npos) << e << "\n" << report;
    // A positive tolerance is not reset, so no reset note is written and the stored value is
    // unchanged.
    EXPECT_EQ(report.find("reset by program"), std::string::npos);
    EXPECT_EQ(g_Input.Options.DeflTolerance, 1.0e-5);
}

// Reset_Convergence_Tolerance returns true only when it replaces the tolerance. Zero, negative and
// NaN values become 1e-6 in US units or 2.54e-8 in SI. Positive values are kept unchanged in
// either unit system.
TEST(EchoOptions, ToleranceResetFunction) {
    struct Case {
        int32_t units;
        double given, kept;
        bool reset;
    } cases[] = {
        {1, 0.0, 1.0e-6, true}, {1, -0.5, 1.0e-6, true}, {2, 0.0, 2.54e-8, true},
        {1, 1.0e-4, 1.0e-4, false}, {2, 2.54e-7, 2.54e-7, false}, {1, std::nan(""), 1.0e-6, true},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh echo state in its own unit system, so no reset carries
        // over from the case before it.
        test::Fresh_Echo_State(c.units);
        g_Input.Options.DeflTolerance = c.given;
        EXPECT_EQ(Reset_Convergence_Tolerance(), c.reset) << c.given;
        EXPECT_EQ(g_Input.Options.DeflTolerance, c.kept) << c.given;
    }
}

// The golden elastic pile; as a bending-properties-only run it gives no
// convergence tolerance (the reader asks for one in pile analyses only).
std::string Golden_Pile(bool ei_only) {
    // Loads the golden input file from the source tree.
    std::string in = test::Read_File(std::string(TORVI_SOURCE_DIR) + "/tests/data/elastic_pile_golden.lp10");
    if (!ei_only) return in;
    // Each replacement changes only the first match, and text that is not found is left alone.
    // Removing the tolerance lines leaves the bending-only run with a tolerance of zero.
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"ComputeEIOnly NO\n", "ComputeEIOnly YES\n"},
                                   {"ConvergenceTolerance\n0.00001\n", ""}}) {
        const std::size_t at = in.find(from);
        if (at != std::string::npos) in.replace(at, from.size(), to);
    }
    return in;
}

// A bending-only run without a tolerance resets it to 1e-6 inches and reports the reset. The pile
// run that follows reads its own 1.0E-05 and writes no reset note, so the reset does not leak into
// the next run. Two rounds show the same holds after a pile run.
TEST(EchoOptions, ToleranceResetHoldsForItsRunOnly) {
    const std::string reset_line = "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)\n\n";
    for (int round = 0; round < 2; ++round) {
        const test::RunResult r0 = test::Run_LGO(Golden_Pile(true));
        ASSERT_EQ(r0.status, 0) << r0.messages;
        EXPECT_NE(r0.report.find(reset_line), std::string::npos);
        EXPECT_EQ(g_Input.Options.DeflTolerance, 1.0e-6);

        const test::RunResult r1 = test::Run_LGO(Golden_Pile(false));
        ASSERT_EQ(r1.status, 0) << r1.messages;
        EXPECT_EQ(r1.report.find("reset by program"), std::string::npos);
        EXPECT_NE(r1.report.find(Labelled(" - Deflection tolerance for convergence", "  1.0000E-05 in")),
                  std::string::npos);
        EXPECT_EQ(g_Input.Options.DeflTolerance, 1.0e-5);
    }
}

}  // namespace
}  // namespace torvi
