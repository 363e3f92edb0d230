// LGO: the one exported entry point of the engine, and the run sequence of an
// analysis from the control file NAMES.DAT to the status code.
//
// Status returned: 0 normal end; 99 wrong interface version (nothing done);
// 100+N input error N; 200+N runtime error N; 999 internal error of the
// soil-property lookups; -500 a load case without solution; -300 more than one
// kind of warning; -n when warning n was the only kind recorded.
#include <cerrno>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <fstream>
#include <mutex>
#include <string>

#include "include/torvi.h"
#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/plot_file.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "core/unit_labels.h"
#include "core/warnings.h"
#include "input/input_file.h"
#include "input/hoek_brown_rock_types.h"
#include "input/input_model.h"
#include "input/item_reader.h"
#include "input/keyword_reader.h"
#include "input/plot_units.h"
#include "input/soil_profile_depths.h"
#include "input/soil_value_checks.h"
#include "input/unit_conversion.h"
#include "section/mc_tables.h"
#include "section/section_reset.h"
#include "section/section_setup.h"
#include "section/section_state.h"
#include "pile/lrfd_distributed_loads.h"
#include "pile/nodes.h"
#include "pile/pile_solution.h"
#include "soil/layering.h"
#include "soil/py_frame.h"
#include "soil/unmet_negative_value.h"
#include "report/echo.h"
#include "report/load_case_results.h"
#include "report/lrfd_performance.h"
#include "report/pile_head_summary.h"
#include "report/pushover_results.h"
#include "run/buckling.h"
#include "run/driver_controls.h"
#include "run/load_case_loop.h"
#include "run/pushover.h"
#include "run/py_curves_at_depths.h"
#include "run/stiffness_matrix.h"
#include "run/ytop_vs_length.h"

namespace torvi {

namespace {

constexpr std::size_t kNameLength = 256;
const char* const kNamesFile = "NAMES.DAT";

// Every part of the run state goes back to its starting value, so each call
// behaves like the first call in a fresh process.
void Reset_All_State() {
    Reset_Run_Files();
    Reset_Run_Control();
    Reset_Warnings();
    Reset_Unit_Labels();
    Reset_Input_Model();
    Reset_Soil_Value_Checks();
    Reset_Node_State();
    Reset_Moment_Curvature_Tables();
    Reset_Item_Reader();
    Reset_Section_State();
    Reset_Section_Analysis();
    Reset_Soil_State();
    Reset_Load_Case_State();
    Reset_Load_Case_Results();
    Reset_Pile_Head_Summary();
    Reset_LRFD_Nodal_Loads();
    Reset_LRFD_Performance();
    Reset_Stiffness_Matrix();
    Reset_Pushover_Results();
    Reset_Buckling();
    Reset_Ytop_Vs_Length();
}

// An error found before the output files are open: the output files named
// in NAMES.DAT that exist already are emptied and take this run's lines
// (never an earlier run's success).  The error block goes to the report and
// the run-message file when they are among them, as every error's block
// does; a channel without a file prints its lines on the console, so the
// report takes the block only when its file is open, and the console gets
// it once, from the run-message channel, when that file is not.  A block
// whose solution depends on the cause takes it from the key `solution`,
// with its own values.
void Stop_Before_Outputs_Open(std::string_view key, std::initializer_list<std::string_view> values, int number,
                              std::string_view solution = {},
                              std::initializer_list<std::string_view> solution_values = {}) {
    Clear_Stale_Outputs(g_Run.c_InputFileName, g_Run.c_ReportFileName, g_Run.c_PlotFileName,
                        g_Run.c_RunMessageFileName, kNamesFile);
    for (OutputChannel* ch : {&g_Files.report, &g_Files.messages}) {
        if (ch == &g_Files.report && !ch->file) continue;
        Write_Catalogue_Block(key, values, {ch});
        if (!solution.empty()) Write_Catalogue_Block(solution, solution_values, {ch});
    }
    Stop_Run_With_Error(Runtime_Error_Name(number), 200 + number);
}

// The solution of Runtime Error No. 52 for an output file that could not be
// opened for writing or emptied.  `existed`: the name was taken before the
// run (a file the user may not write, rather than a folder where the user
// may not create one); a symbolic link that leads into a missing folder has
// a solution of its own, the folder of its name being there.
std::string_view Output_Open_Solution(const OpenResult& opened) {
    if (opened.not_emptied) return opened.error == EPERM ? "RUN052/append-only" : "RUN052/other";
    switch (opened.error) {
        case EISDIR: return "RUN052/is-folder";
        case EACCES:
        case EPERM: return opened.existed ? "RUN052/file-access" : "RUN052/folder-access";
        case EROFS: return "RUN052/read-only";
        case ENOENT:
        case ENOTDIR: return opened.link_target.empty() ? "RUN052/path" : "RUN052/link-path";
        default: return "RUN052/other";
    }
}

// One line of NAMES.DAT: its first kNameLength characters (trailing blanks
// and one CR dropped).  *too_long: more than blanks beyond them.  Returns
// false at the end of the file.
bool Read_Control_Line(std::FILE* f, std::string& name, bool* too_long) {
    name.clear();
    *too_long = false;
    int c = 0;
    bool any = false;
    while ((c = std::fgetc(f)) != EOF) {
        any = true;
        if (c == '\n') break;
        if (name.size() < kNameLength) name.push_back(static_cast<char>(c));
        else if (c != ' ' && c != '\r') *too_long = true;
    }
    if (!name.empty() && name.back() == '\r') name.pop_back();
    name = Trim_Right(name);
    return any;
}

// Reads NAMES.DAT into the four file names.  Returns false after a runtime
// error (status set).
bool Read_Control_File() {
    std::FILE* names = Open_Regular_File_For_Reading(kNamesFile);
    if (!names) {
        Stop_Before_Outputs_Open("RUN002", {}, 2);  // no output file is named yet
        return false;
    }
    std::string* targets[4] = {&g_Run.c_InputFileName, &g_Run.c_ReportFileName, &g_Run.c_PlotFileName,
                               &g_Run.c_RunMessageFileName};
    int corrupted = 0;  // first line whose name is corrupted (0: none)
    for (int k = 0; k < 4; ++k) {
        std::string name;
        bool too_long = false;
        const bool got = Read_Control_Line(names, name, &too_long);
        if (!got) {
            // An end of file is not a failure: the name keeps its (blank)
            // content and is caught by the blank-name test below.
            if (std::ferror(names) && corrupted == 0) corrupted = k + 1;
            break;
        }
        if (too_long || name.find('\0') != std::string::npos) {
            // A longer name would be cut to a different file, and so would a
            // name with a NUL character in it: refuse both.
            if (corrupted == 0) corrupted = k + 1;
            continue;  // the later names still tell which output files this run owns
        }
        *targets[k] = name;
    }
    std::fclose(names);
    if (corrupted != 0) {
        *targets[corrupted - 1] = std::string();
        const int number = 2 + corrupted;
        Stop_Before_Outputs_Open("RUN00" + std::to_string(number), {}, number);
        return false;
    }
    for (int k = 0; k < 4; ++k) {
        if (targets[k]->find_first_not_of(' ') == std::string::npos) {
            Stop_Before_Outputs_Open("RUN017/" + std::to_string(k + 1), {}, 17);
            return false;
        }
    }
    return true;
}

bool Open_Files() {
    const OpenResult opened = Open_Run_Files(g_Run.c_InputFileName, g_Run.c_ReportFileName, g_Run.c_PlotFileName,
                                             g_Run.c_RunMessageFileName, kNamesFile);
    const bool comma = g_Run.c_DecimalSymbol == "COMMA";
    g_Files.report.comma = comma;
    g_Files.messages.comma = comma;
    g_Files.plot.comma = false;
    const int failed = opened.failed;
    if (failed == 0) return true;
    if (failed == 1) {
        if (opened.why == OpenFailure::NotRegular) Stop_Before_Outputs_Open("RUN051/kind", {g_Run.c_InputFileName}, 51);
        else Stop_Before_Outputs_Open("RUN051", {g_Run.c_InputFileName}, 51);
        return false;
    }
    // By NAMES.DAT line: the kind of file and its name.
    static const char* const kKinds[5] = {"", "input data", "output report", "plot", "run-message"};
    const std::string* names[5] = {nullptr, &g_Run.c_InputFileName, &g_Run.c_ReportFileName, &g_Run.c_PlotFileName,
                                   &g_Run.c_RunMessageFileName};
    const std::string line = Format_Integer(failed, 0);
    const int same_as = opened.same_as;
    switch (opened.why) {
        case OpenFailure::SameFile:
            Stop_Before_Outputs_Open(
                "RUN052/same", {kKinds[failed], line, kKinds[same_as], Format_Integer(same_as, 0), *names[failed]}, 52);
            break;
        case OpenFailure::ControlFile:
            Stop_Before_Outputs_Open("RUN052/control", {kKinds[failed], line, *names[failed]}, 52);
            break;
        case OpenFailure::NotRegular:
            Stop_Before_Outputs_Open("RUN052/kind", {kKinds[failed], *names[failed], line}, 52);
            break;
        default:
            if (opened.link_target.empty()) {
                Stop_Before_Outputs_Open("RUN052", {kKinds[failed], *names[failed], System_Reason(opened.error)}, 52,
                                         Output_Open_Solution(opened), {line});
            } else {
                Stop_Before_Outputs_Open(
                    "RUN052/link", {kKinds[failed], *names[failed], opened.link_target, System_Reason(opened.error)},
                    52, Output_Open_Solution(opened), {line});
            }
            break;
    }
    return false;
}

// Layer tops follow the bottoms of the layers above; layer 1 starts at the
// ground surface; the property table's top points follow the layer tops.
void Set_Layer_Tops() { Make_Layers_Contiguous(); }

void Write_Section_Count_Lines(const char* thrust_source) {
    Write_Section_Heading("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
    Report_Line(thrust_source);
    Report_Blank(1);
    Report_Line("Number of Pile Sections Analyzed = " + Format_Integer(g_Input.Sections.i_NumSections, 0));
    Report_Blank(1);
}

// The bending properties of the current section, timed for the run's
// "Runtime in moment-curvature computations".
void Timed_Section_Setup() {
    const double start = Wall_Clock_Seconds();
    Setup_Section_Properties();
    g_Run.MCSeconds += Wall_Clock_Seconds() - start;
}

void Write_Section_Number_Lines(int32_t s) {
    Report_Line("Pile Section No. " + Format_Integer(s, 0) + ":");
    Report_Line("-------------------");
}

// Bending properties of the sections only.
void Run_Bending_Properties_Only() {
    g_Run.b_EIOnlyRun = true;
    Write_Plot(PlotRecord::Line2, {g_Input.Sections.i_NumSections});
    const ThrustListData kept = g_Input.Thrusts;
    for (int32_t s = 1; s <= g_Input.Sections.i_NumSections; ++s) {
        g_Run.i_CurrentSection = s;
        Message_Line("Start computing nonlinear bending stiffness of EI only section " + Format_Integer(s, 0));
        if (s == 1) Write_Section_Count_Lines("Axial thrust force values were determined from input values");
        Write_Section_Number_Lines(s);
        // The section analysis keeps only the thrusts within a section's
        // capacities and rewrites the list; every section starts again from
        // the list of the input, fractions or thrusts alike.
        g_Input.Thrusts.EIThrustList = kept.EIThrustList;
        g_Input.Thrusts.i_NumEIThrusts = kept.i_NumEIThrusts;
        Timed_Section_Setup();
        if (Run_Failed()) return;
        Message_Line("Completed computing nonlinear bending stiffness of EI only section " + Format_Integer(s, 0));
        Message_Blank(1);
    }
}

// Full pile analysis: nodes, section tables, layering correction, printed
// p-y curves, load cases and the optional drivers.
void Run_Pile_Analysis() {
    InputOptions& opt = g_Input.Options;
    // Control data of the drivers are refused before any analysis is done.
    if (!Check_Driver_Controls()) return;
    Set_Layer_Tops();
    Write_Plot(PlotRecord::Line2, {g_Input.Sections.i_NumSections});
    Generate_Nodes();
    if (Run_Failed()) return;
    if (opt.i_Analysis_Type == g_Run.i_AnalysisPile) {
        Assign_Nodes_To_Sections(g_Nodes.i_NumNodes);
        if (Run_Failed()) return;
        if (g_Input.Sections.i_NumSections > 0) {
            Write_Section_Count_Lines(
                opt.b_ComputeInteraction ? "Axial thrust force values were determined from input values"
                : opt.b_LRFD ? "Axial thrust force values were determined from LRFD load combinations"
                             : "Axial thrust force values were determined from pile-head loading conditions");
        }
        for (int32_t s = 1; s <= g_Input.Sections.i_NumSections; ++s) {
            g_Run.i_CurrentSection = s;
            Write_Section_Number_Lines(s);
            Message_Line("Starting computation of nonlinear bending stiffness for section " + Format_Integer(s, 0));
            Message_Blank(1);
            Timed_Section_Setup();
            if (Run_Failed()) return;
            Message_Line("Completed computation of nonlinear bending stiffness for section " + Format_Integer(s, 0));
            Message_Blank(1);
        }
    }

    // Every p-y criterion runs in solve mode from here on, except while the
    // printed curves are made.
    const int32_t kept_print = opt.b_PrintPYCurves;
    opt.b_PrintPYCurves = 0;
    if (opt.b_LRFD) {
        g_Run.i_NumAnalysisCases = g_Input.LRFD.i_NumLRFDCases;
        g_Input.PileHeadLoads.i_NumLoadCases = g_Input.LRFD.i_NumLRFDCases;
    } else {
        g_Run.i_NumAnalysisCases = g_Input.PileHeadLoads.i_NumLoadCases;
    }
    Compute_Layering_Corrections();
    if (Run_Failed()) return;
    if (kept_print != 0) {
        opt.b_PrintPYCurves = kept_print;
        Compute_PY_Curves_At_Output_Depths(opt.b_ExtendPYCurves);
        if (Run_Failed()) return;
        opt.b_PrintPYCurves = 0;
        // Extended curves are printed after the load cases: none before.
        if (opt.b_ExtendPYCurves == 1) Write_Plot(PlotRecord::Line6, {0});
    } else {
        Write_Plot(PlotRecord::Line6, {0});
    }

    Run_Load_Case_Loop();
    if (Run_Failed()) return;
    Write_Pile_Head_Summary();
    if (Run_Failed()) return;
    Message_Line("Completed Analysis of All Pile Loading Cases");

    if (kept_print == 1 && opt.b_ExtendPYCurves == 1) {
        opt.b_PrintPYCurves = 1;
        Compute_PY_Curves_At_Output_Depths(2);
        opt.b_PrintPYCurves = 0;
    } else {
        opt.b_PrintPYCurves = kept_print == 1 ? 0 : kept_print;
    }

    // An error of one of the steps below ends the run, yet the plot file
    // still gets the empty records of the analyses that were not asked
    // for; an analysis that was asked for is not started after an error.
    if (opt.ib_ComputeKmatrix != 0 && !Run_Failed()) {
        // The drivers keep their runs apart: the loads of load case 1 stay
        // as the input gave them.
        const PileHeadLoadData& loads = g_Input.PileHeadLoads;
        g_Stiffness.KMaxHeadShear = loads.HeadCondition1[1];
        g_Stiffness.KMaxHeadMoment = loads.HeadCondition2[1];
        g_Stiffness.KAxialThrust = loads.AxialThrust[1];
        Message_Blank(1);
        Message_Line("Computing pile-head stiffness matrix components");
        Message_Blank(1);
        g_Run.b_StiffnessMode = true;
        Compute_Pile_Head_Stiffness_Matrix();
        // The rows of the runs solved before a failure are printed too.
        if (g_Run.i_ErrorStatus < 100 || g_Run.i_ErrorStatus > 199) Print_Pile_Head_Stiffness_Matrix();
        g_Run.b_StiffnessMode = false;
    }
    if (!opt.b_ComputePushover) Write_Plot(PlotRecord::Line16None, {0, 0, 0});
    else if (!Run_Failed()) Run_Pushover_Analysis();
    if (!opt.b_ComputeBuckling) Write_Plot(PlotRecord::Line18Count, {0, 0.0, 0.0});
    else if (!Run_Failed()) Pile_Buckling_Analysis();
    // A negative soil value that a criterion refuses itself is refused at
    // the first pass of the criteria through the layers; a run that never
    // got there (no load case and none of the analyses above) refuses it at
    // its end.
    if (!Run_Failed()) Refuse_Unmet_Negative_Value(UnmetNegativeValue::AtTheEnd);
}

// The run from the control file to the end of the analysis; every failure
// leaves the status set and returns here early.
void Run_Sequence() {
    if (!Read_Control_File()) return;
    if (!Open_Files()) return;

    if (Input_File_Size() <= 0) {
        Write_Catalogue_Block("INP025", {}, {&g_Files.messages});
        Stop_Run_With_Error("INP00025", 125);
        return;
    }

    std::string tag_line;
    g_Run.c_FormatTag = Read_Format_Tag(&tag_line);
    if (g_Run.c_FormatTag != "TORVIP10") {
        // Without the tag nothing of the file can be trusted: refuse it,
        // quoting the line where the tag was looked for.
        Write_Unrecognized_Line_Error(tag_line);
        return;
    }
    Read_Input_File();
    if (Run_Failed()) return;

    Message_Line("Reading of input data completed");
    Message_Blank(1);
    InputOptions& opt = g_Input.Options;
    g_Input.Reader.b_UnitsConverted = opt.IUNITS != 1;
    Set_Unit_Labels(opt.IUNITS);
    Rewind_Report();
    Write_Plot(PlotRecord::Line1, {opt.i_Analysis_Type, opt.IUNITS, opt.ib_ComputeKmatrix != 0 ? 1 : 0});
    Set_Layer_Tops();
    Echo_Input_Data();
    if (Run_Failed()) return;
    if (!Check_Layer_Depths()) return;
    if (!Check_Layer_Moduli_Signs(opt.i_Analysis_Type != g_Run.i_AnalysisEIOnly)) return;
    // The Hoek-Brown constant of massive rock comes from the rock type, known
    // before any criterion is called whatever the echo printed.
    if (opt.i_Analysis_Type != g_Run.i_AnalysisEIOnly) Set_Massive_Rock_Mi();
    if (Run_Failed()) return;
    if (opt.IUNITS == 1) Convert_Input_Units_English();
    else Convert_Input_Units_SI();
    if (Run_Failed()) return;
    g_Run.b_RunMessages = false;

    if (opt.i_Analysis_Type == g_Run.i_AnalysisEIOnly) Run_Bending_Properties_Only();
    else Run_Pile_Analysis();
}

std::string Seconds_Text(double seconds) {
    // F15.3, always with a decimal point, left-adjusted and trimmed.
    const std::string field = Format_Fixed(seconds, 15, 3, false);
    const std::size_t first = field.find_first_not_of(' ');
    return first == std::string::npos ? field : field.substr(first);
}

// Ending lines, warning summary, run times and closing of the run files.
//
// A write, flush or close of an output file that fails turns the run into
// Runtime Error No. 60, and the ending must say so: everything written so far
// is flushed first, the plot file and then the report are closed (each
// checked) before the run-message file takes its ending lines, and a failure
// of the run-message file itself changes the status returned.  Each file
// holds its lines in the same order as when the ending lines go to the
// run-message file first and then to the report.  When neither the report
// nor the run-message file can hold the Runtime Error No. 60 block, the
// block goes to the console, and so does the closing line of an error run
// that no file holds.
int32_t Common_Ending() {
    Flush_Output_Files();
    Run_Failed();  // a failure found by the flush becomes the run's error
    Close_Output_Channel(g_Files.plot);
    Run_Failed();

    const bool all_solved = g_Run.b_EIOnlyRun || g_Run.i_NumConvergedCases == g_Run.i_NumAnalysisCases;
    auto ending_block = [](int32_t s) -> std::string {
        if (s >= 100 && s <= 199) return "END/input";
        if (s >= 200 && s <= 299) return "END/runtime";
        return std::string();
    };
    auto ending_value = [](int32_t s) { return Format_Integer(s >= 200 ? s - 200 : s - 100, 0); };

    // The report's ending.  A report and a run-message file that were never
    // opened both write to the console: the closing line goes there once,
    // with the run-message file's ending.
    int32_t s = g_Run.i_ErrorStatus;
    const bool any_warning = g_Warnings.i_NumWarnings > 0;
    const bool both_on_console = !g_Files.report.file && !g_Files.messages.file;
    const bool report_closing_line = !ending_block(s).empty() && !both_on_console;
    if (report_closing_line) Write_Catalogue_Block(ending_block(s), {ending_value(s)}, {&g_Files.report});
    // The summary (also that of a clean run, which says so) leaves the count
    // of distinct warnings in i_NumWarnings.
    if (any_warning || (s == 0 && all_solved)) Write_Warning_Summary();
    if (s == 0) Write_Catalogue_Block(all_solved ? "END/normal" : "END/unsolved", {}, {&g_Files.report});
    Close_Output_Channel(g_Files.report);
    // The status whose closing line the report holds, or printed on the
    // console when it was never opened (0: none).
    const int32_t report_closing = report_closing_line && !g_Files.report.failed ? s : 0;
    Run_Failed();

    // The run-message file's ending, with the status as it stands now.
    s = g_Run.i_ErrorStatus;
    if (!ending_block(s).empty()) Write_Catalogue_Block(ending_block(s), {ending_value(s)}, {&g_Files.messages});
    int32_t only_warning = 0;
    for (int n = 1; n <= kMaxWarningNumber && only_warning == 0; ++n)
        if (g_Warnings.WarnCount[n] != 0) only_warning = -n;
    if (any_warning) Write_Catalogue_Block("END/warnings", {}, {&g_Files.messages});
    if (s == 0) Write_Catalogue_Block(all_solved ? "END/normal" : "END/unsolved", {}, {&g_Files.messages});
    const double now = Wall_Clock_Seconds();
    Message_Line("Runtime in moment-curvature computations = " + Seconds_Text(g_Run.MCSeconds) + " seconds");
    Message_Line("Total runtime for analysis               = " + Seconds_Text(now - g_Run.t0) + " seconds");
    Close_Output_Channel(g_Files.messages);
    const int32_t messages_closing = !ending_block(s).empty() && !g_Files.messages.failed ? s : 0;
    Run_Failed();  // the run-message file failed: its message goes to the console
    // An error run's closing line reaches the user: when neither file holds
    // it (nor printed it, never opened), the console gives it, after the
    // block of Runtime Error No. 60 that the failure of the files put there.
    s = g_Run.i_ErrorStatus;
    if (!ending_block(s).empty() && report_closing != s && messages_closing != s) {
        OutputChannel stderr_channel;
        Write_Catalogue_Block(ending_block(s), {ending_value(s)}, {&stderr_channel});
    }
    Close_Run_Files();
    return Run_Return_Code(g_Run.i_ErrorStatus, any_warning ? g_Warnings.i_NumWarnings : 0, only_warning, all_solved);
}

// A run that ends without an error of its own must not pass as a success
// when it wrote a figure that is not a finite number (extreme input values
// whose product or conversion overflows): it ends with Runtime Error No. 90,
// which quotes the first such line of the report or the plot file.
void Refuse_Non_Finite_Figures() {
    if (g_Run.i_ErrorStatus != 0) return;
    const NonFiniteLine first = First_Non_Finite_Line();
    if (first.file == 0) return;
    Stop_With_Runtime_Error(90, "RUN090",
                            {Format_Integer(first.line, 0), first.file == 1 ? "output report" : "plot file",
                             Trim_Right(first.text)});
}

int32_t Run_Analysis(int32_t version, int32_t decimal_mode) {
    const double t0 = Wall_Clock_Seconds();
    if (version != kInterfaceVersion) return 99;
    Reset_All_State();
    g_Run.t0 = t0;
    g_Run.c_DecimalSymbol = decimal_mode == 2 ? "COMMA" : "POINT";
    Run_Sequence();
    Refuse_Non_Finite_Figures();
    return Common_Ending();
}

// An unexpected failure inside the engine becomes Runtime Error No. 54; the
// run still ends through the common ending so the files are closed.
int32_t Internal_Failure(const char* what) {
    try {
        Write_Catalogue_Block("RUN054", {what}, {&g_Files.report, &g_Files.messages});
        Stop_Run_With_Error(Runtime_Error_Name(54), 254);
        return Common_Ending();
    } catch (...) {
        try {
            Close_Run_Files();
        } catch (...) {
        }
        return 254;
    }
}

std::mutex g_EntryMutex;

}  // namespace

}  // namespace torvi

extern "C" int32_t LGO(int32_t version, int32_t decimal_mode) {
    // One analysis at a time: the run state is process-wide.
    std::lock_guard<std::mutex> lock(torvi::g_EntryMutex);
    try {
        return torvi::Run_Analysis(version, decimal_mode);
    } catch (const std::exception& e) {
        return torvi::Internal_Failure(e.what());
    } catch (...) {
        return torvi::Internal_Failure("unknown exception");
    }
}
