// Report banner, file names, date and time, and program options.
//
// Units: the options print in the units of the input (deflections in in | m).
// The convergence tolerance of zero or less is replaced here, before any
// analysis, by 1.0E-6 in (US) or the same length in metres.
#include "report/echo_banner_options.h"

#include <array>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "core/fortran_format.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "core/unit_labels.h"
#include "input/input_model.h"
#include "report/echo_lines.h"

namespace torvi {

namespace {

// Texts up to kLongTextLength characters after trimming go through the padded slice path of
// Write_Long_Text; longer texts are cut into plain kReportWidth chunks.
constexpr std::size_t kLongTextLength = 256;  // characters of a text written by Write_Long_Text
constexpr std::size_t kReportWidth = 80;      // characters of a long-text line
constexpr double kDefaultToleranceUS = 1.0e-6;  // in
// 1.0E-6 in multiplied by 0.0254 m per inch gives 2.54E-8 m, so both unit systems get the same
// physical tolerance.
constexpr double kDefaultToleranceSI = 2.54e-8;  // m, the same length as 1.0E-6 in

// Starting column of a text centred on the 80-column report.
int Centred_Column(std::string_view text) { return 41 - static_cast<int>(text.size()) / 2; }

// Centring uses Centred_Column's integer halving. For example, a 49-character line starts at
// column 41 - 24 = 17.
void Write_Centred(std::string_view text) { Report_Line(FormattedLine().Tab(Centred_Column(text)).Put(text).Str()); }

// Each file has four label spellings: wide or narrow, for the report or for the message file.
// Report labels stand on their own line above the name, while message labels are followed by the
// name on the same line.
struct RunFileLabels {
    const char* report_wide;
    const char* messages_wide;
    const char* report_narrow;
    const char* messages_narrow;
};

// Labels of the four run files, in the order input, report, plot, messages.
constexpr std::array<RunFileLabels, 4> kFileLabels = {{
    {"Name of input data file:      ", "Name of input data file:      ", "Name of the input data file:      ",
     "Name of the input data file:      "},
    {"Name of output report file:   ", "Name of output report file:  ", "Name of the output report file:   ",
     "Name of the output report file:  "},
    {"Name of plot output file:     ", "Name of plot output file:     ", "Name of the plot output file:     ",
     "Name of the plot output file:     "},
    {"Name of runtime message file: ", "Name of runtime message file: ", "Name of the runtime message file: ",
     "Name of the runtime message file: "},
}};

// The order matches kFileLabels, so index k of the parts and index k of the labels always name the
// same file.
std::array<FileNameParts, 4> Run_File_Parts() {
    return {Split_File_Name(g_Run.c_InputFileName), Split_File_Name(g_Run.c_ReportFileName),
            Split_File_Name(g_Run.c_PlotFileName), Split_File_Name(g_Run.c_RunMessageFileName)};
}

// The report block comes first, then the message block. The report shows only the input file's
// folder, without its drive; the message file prefixes the drive. The folders of the other three
// files are not printed in either.
void Write_File_Names_Wide(const std::array<FileNameParts, 4>& parts) {
    Write_Section_Heading("Files Used for Analysis");
    Report_Line("Path to file locations:");
    Report_Line(parts[0].directory);
    for (std::size_t k = 0; k < parts.size(); ++k) {
        Report_Blank(1);
        Report_Line(kFileLabels[k].report_wide);
        Report_Line(parts[k].base + parts[k].extension);
    }
    Report_Blank(2);

    Message_Line("File Path and Names Used for Analysis:");
    Message_Blank(1);
    Message_Line("Path to file locations:       ");
    Message_Line(parts[0].drive + parts[0].directory);
    for (std::size_t k = 0; k < parts.size(); ++k) {
        Message_Blank(1);
        Message_Line(kFileLabels[k].messages_wide + parts[k].base + parts[k].extension);
    }
    Message_Blank(2);
}

// The narrow layout writes the message block first and the report block second. In the report the
// folder and each name go through Write_Long_Text, so long paths wrap at 80 columns, and no blank
// line follows the last name.
void Write_File_Names_Narrow(const std::array<FileNameParts, 4>& parts) {
    Message_Line("File Path and Names Used for Analysis:");
    Message_Blank(1);
    Message_Line("Path to file locations on this computer:       ");
    Message_Line(parts[0].drive + parts[0].directory);
    for (std::size_t k = 0; k < parts.size(); ++k) {
        Message_Blank(1);
        Message_Line(kFileLabels[k].messages_narrow + parts[k].base + parts[k].extension);
    }
    Message_Blank(2);

    Write_Section_Heading("Files Used for Analysis");
    Report_Line("Path to file locations on this computer:");
    Write_Long_Text(parts[0].directory);
    Report_Blank(1);
    for (std::size_t k = 0; k < parts.size(); ++k) {
        Report_Line(kFileLabels[k].report_narrow);
        Write_Long_Text(parts[k].base + parts[k].extension);
        if (k + 1 < parts.size()) Report_Blank(1);
    }
}

// Returns true for empty text as well, since find_first_not_of then finds nothing.
bool All_Blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

constexpr std::array<const char*, 12> kMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                                     "July",    "August",   "September", "October", "November", "December"};

}  // namespace

// Trailing blanks are trimmed, the path is made absolute (kept as given if that fails), and "."
// and ".." parts are resolved before splitting. For example, "/runs/a/../pile.lp8" gives directory
// "/runs/", base "pile" and extension ".lp8", with an empty drive where paths have no root name.
FileNameParts Split_File_Name(std::string_view name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path path(Trim_Right(name));
    fs::path absolute = fs::absolute(path, ec);
    if (ec) absolute = path;
    absolute = absolute.lexically_normal();
    FileNameParts parts;
    parts.drive = absolute.root_name().string();
    fs::path folder = absolute.parent_path();
    // The folder is rebuilt without its root name so the drive lives only in parts.drive. A
    // separator is appended when missing, so the directory always ends with one, and an empty
    // folder becomes a lone separator.
    std::string directory = (folder.root_directory() / folder.relative_path()).string();
    if (directory.empty() || directory.back() != static_cast<char>(fs::path::preferred_separator))
        directory += static_cast<char>(fs::path::preferred_separator);
    parts.directory = directory;
    parts.base = absolute.stem().string();
    parts.extension = absolute.extension().string();
    return parts;
}

// The banner is a fixed frame of equals rules around centred title lines, followed by the file
// names in the layout chosen by b_NarrowReport.
void Write_Report_Banner() {
    const std::string equals(kReportWidth, '=');
    Report_Line(equals);
    Report_Blank(1);
    Write_Centred("Torvi for Windows(Beta), Version " + Trim_Right(g_Run.c_VersionLabel));
    Report_Blank(1);
    Write_Centred("Analysis of Individual Piles and Drilled Shafts");
    Write_Centred("Subjected to Lateral Loading Using the p-y Method");
    Report_Blank(1);
    Report_Line(equals);
    Report_Blank(1);

    const std::array<FileNameParts, 4> parts = Run_File_Parts();
    if (g_Input.Options.b_NarrowReport) Write_File_Names_Narrow(parts);
    else Write_File_Names_Wide(parts);
}

// Texts of up to 256 characters are padded to 256 and printed as slices of 80, 80, 80 and 16
// characters, skipping every all-blank slice after the first. For example, a 100-character name
// prints as its first 80 characters, then the slice holding the other 20. Longer texts print as
// 80-character chunks, and only the final chunk is trimmed.
void Write_Long_Text(std::string_view text) {
    const std::string trimmed = Trim_Right(text);
    if (trimmed.size() > kLongTextLength) {
        for (std::size_t at = 0; at < trimmed.size(); at += kReportWidth) {
            const std::string_view chunk = std::string_view(trimmed).substr(at, kReportWidth);
            Report_Line(at + kReportWidth >= trimmed.size() ? Trim_Right(chunk) : std::string(chunk));
        }
        return;
    }
    const std::string padded = Pad_Right(trimmed, kLongTextLength);
    const std::string_view all(padded);
    // The first slice always prints, so an empty text still yields one blank line.
    Report_Line(all.substr(0, kReportWidth));
    for (std::size_t at : {kReportWidth, 2 * kReportWidth})
        if (!All_Blank(all.substr(at, kReportWidth))) Report_Line(all.substr(at, kReportWidth));
    // The last slice covers characters 241 to 256 and is trimmed before printing.
    const std::string_view last = all.substr(3 * kReportWidth);
    if (!All_Blank(last)) Report_Line(Trim_Right(last));
}

// A month outside 1..12 returns an empty string, which keeps the kMonthNames index in range;
// Write_Date_And_Time prints nothing for it. The date starts after 15 blanks, and the time starts
// at column 51.
std::string Date_And_Time_Line(int year, int month, int day, int hour, int minute, int second) {
    if (month < 1 || month > 12) return std::string();
    FormattedLine line;
    line.Blanks(15).Put("Date:  ").Put(kMonthNames[static_cast<std::size_t>(month - 1)]).Put(" ").Int(day, 0);
    line.Put(", ").Int(year, 4).Tab(51).Put("Time:  ").Int(hour, 2).Put(":").Int(minute, 2, 2).Put(":");
    line.Int(second, 2, 2);
    return line.Str();
}

void Write_Date_And_Time() {
    Write_Section_Heading("Date and Time of Analysis");
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // If localtime_r fails or the month is out of range, the section holds only its heading and
    // the two blank lines.
    if (::localtime_r(&now, &local) != nullptr) {
        const std::string line = Date_And_Time_Line(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                                    local.tm_hour, local.tm_min, local.tm_sec);
        if (!line.empty()) Report_Line(line);
    }
    Report_Blank(2);
}

// Returns true only when it replaced a tolerance of zero or less. IUNITS 1 takes the inch value,
// and any other code takes the metre value. Because the replacement is positive, a second call
// changes nothing.
bool Reset_Convergence_Tolerance() {
    InputOptions& opt = g_Input.Options;
    if (opt.DeflTolerance > 0.0) return false;
    opt.DeflTolerance = opt.IUNITS == 1 ? kDefaultToleranceUS : kDefaultToleranceSI;
    return true;
}

void Echo_Program_Options() {
    const InputOptions& opt = g_Input.Options;
    // EI-only mode hides the analysis-control, loading and result-printing lines. The
    // computational-option, unit, decimal-symbol and report-width lines still print.
    const bool ei_only = opt.i_Analysis_Type == g_Run.i_AnalysisEIOnly;
    const std::string length = Unit_Word(g_Units.c_UnitLength);
    Write_Section_Heading("Program Options and Settings");

    Report_Line("Computational Options:");
    if (!opt.b_LRFD && !ei_only) Report_Line(" - Use unfactored loads in computations (conventional analysis)");
    if (opt.b_LRFD) Report_Line(" - Use Load and Resistance Factors (LRFD) in computations");
    if (ei_only) Report_Line(" - Compute nonlinear bending properties of pile only");

    Report_Line("Engineering Units Used for Data Input and Computations:");
    // An IUNITS value other than 1 or 2 prints no unit line.
    if (opt.IUNITS == 1) Report_Line(" - US Customary System Units (pounds, feet, inches)");
    else if (opt.IUNITS == 2) Report_Line(" - International System Units (kilonewtons, meters, millimeters)");
    Report_Blank(1);

    if (!ei_only) {
        Report_Line("Analysis Control Options:");
        Report_Line(Labelled_Line(" - Maximum number of iterations allowed").Int(opt.MaxIterations, 12).Str());
        Report_Line(Labelled_Line(" - Deflection tolerance for convergence")
                        .Sci(opt.DeflTolerance, 12, 4).Put(" ").Put(length).Str());
        Report_Line(Labelled_Line(" - Maximum allowable deflection")
                        .Fixed(opt.MaxAllowDefl, 12, 4).Put(" ").Put(length).Str());
        Report_Line(Labelled_Line(" - Number of pile increments").Int(opt.NumPileIncrements, 12).Str());
        Report_Blank(1);

        Report_Line("Loading Type and Number of Cycles of Loading:");
        if (opt.b_CyclicLoading) {
            Report_Line(" - Cyclic loading specified");
            Report_Line(Labelled_Line(" - Number of cycles of loading")
                            .Put(Truncated_Count_Text(opt.NumCycles, 12)).Put(" cycles ").Str());
        } else {
            Report_Line(" - Static loading specified");
        }
        Report_Blank(1);

        Report_Line(opt.b_pyModifiers ? " - Analysis uses p-y modification factors for p-y curves"
                                      : " - Use of p-y modification factors for p-y curves not selected");
        if (opt.b_LayeringCorrection) {
            Report_Line(" - Analysis uses layering correction (Method of Georgiadis)");
            if (!opt.b_UseInSoilsOfSameType)
                Report_Line(" - Layering correction is not computed if soil above is of same type");
        } else {
            Report_Line(" - Use of layering correction not selected");
        }
        if (opt.b_DistLoadAllCases)
            Report_Line(" - Analysis includes loading by one distributed lateral load acting on pile");
        if (opt.b_DistLoadByCase)
            Report_Line(" - Analysis includes loading by multiple distributed lateral loads acting on pile");
        if (!opt.b_DistLoadAllCases && !opt.b_DistLoadByCase) Report_Line(" - No distributed lateral loads are entered");
        if (opt.b_SoilMoveAllCases)
            Report_Line(" - Analysis includes loading by one lateral soil movement profile acting on pile");
        if (opt.b_SoilMoveByCase)
            Report_Line(" - Analysis includes loading by multiple lateral soil movement profiles acting on pile");
        if (!opt.b_SoilMoveAllCases && !opt.b_SoilMoveByCase)
            Report_Line(" - Loading by lateral soil movements acting on pile not selected");
        Report_Line(opt.b_TipShearCurve ? " - Analysis includes tip shear resistance for short pile or shaft"
                                        : " - Input of shear resistance at the pile tip not selected");
        Report_Line(opt.b_TipMomentCurve ? " - Analysis includes tip moment resistance for short pile or shaft"
                                         : " - Input of moment resistance at the pile tip not selected");
        Report_Line(opt.ib_ComputeKmatrix != 0 ? " - Compute pile-head foundation stiffness matrix  "
                                               : " - Computation of pile-head foundation stiffness matrix not selected");
        Report_Line(opt.b_ComputePushover ? " - Compute push-over analysis of pile for specified deflections"
                                          : " - Push-over analysis of pile not selected");
        Report_Line(opt.b_ComputeBuckling ? " - Compute buckling analysis of pile for specified loading"
                                          : " - Buckling analysis of pile not selected");
        Report_Blank(1);
    }

    Report_Line("Output Options:");
    // Only the exact value "COMMA" reports decimal commas; any other value reports decimal points.
    Report_Line(g_Run.c_DecimalSymbol == "COMMA" ? " - Output files use decimal commas to denote decimal symbols."
                                                 : " - Output files use decimal points to denote decimal symbols.");
    if (!ei_only) {
        if (opt.b_SummaryOnly) {
            Report_Line(" - Report only summary tables of pile-head deflection, maximum bending moment,");
            Report_Line("   and maximum shear force in output report file.");
        } else {
            Report_Line(" - Values of pile-head deflection, bending moment, shear force, and ");
            Report_Line("   soil reaction are printed for full length of pile.");
            Report_Line(Labelled_Line(" - Printing Increment (nodal spacing of output points)")
                            .Int(opt.PrintIncrement, 0).Str());
        }
        // Any nonzero b_PrintPYCurves counts as selected here.
        Report_Line(opt.b_PrintPYCurves != 0 ? " - p-y curves computed and reported at user-specified depths"
                                             : " - No p-y curves to be computed and reported for user-specified depths");
    }
    if (opt.b_NarrowReport) {
        Report_Line(" - Print using narrow report formats");
        Report_Line("   (Note: Some output information is omitted from the narrow report formats)");
    } else {
        Report_Line(" - Print using wide report formats");
    }

    const int32_t units = opt.IUNITS;
    // The reset runs after the tolerance line has printed, so that line shows the value as entered
    // and this note reports its replacement. It also runs in EI-only mode, where the tolerance
    // line is hidden, so the later analysis still gets a positive tolerance.
    if (Reset_Convergence_Tolerance()) {
        Report_Line(units == 1 ? "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)"
                               : "(Specified convergence tolerance of 0 reset by program to 2.54E-8 meters)");
        Report_Blank(1);
    }
    Report_Blank(3);
}

}  // namespace torvi
