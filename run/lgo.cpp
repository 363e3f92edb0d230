// LGO: the one exported entry point of the engine, and the run sequence of an
// analysis from the control file NAMES.DAT to the status code.
//
// Status returned: 0 normal end; 99 wrong interface version (nothing done);
// 100+N input error N; 200+N runtime error N; 999 internal error of the
// soil-property lookups; -500 a load case without solution; -300 more than one
// kind of warning; -n when warning n was the only kind recorded.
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

// Reads NAMES.DAT into the four file names.  Returns false after a runtime
// error (status set).
bool Read_Control_File() {
    std::ifstream names(kNamesFile);
    if (!names.is_open()) {
        Write_Catalogue_Block("RUN002", {}, {&g_Files.messages});
        Stop_Run_With_Error("RUN00002", 202);
        return false;
    }
    std::string* targets[4] = {&g_Run.c_InputFileName, &g_Run.c_ReportFileName, &g_Run.c_PlotFileName,
                               &g_Run.c_RunMessageFileName};
    for (int k = 0; k < 4; ++k) {
        std::string line;
        if (!std::getline(names, line)) {
            // An end of file is not a failure: the name keeps its (blank)
            // content and is caught by the blank-name test below.
            if (names.bad()) {
                const int number = 3 + k;
                Write_Catalogue_Block("RUN00" + std::to_string(number), {}, {&g_Files.messages});
                Stop_Run_With_Error(Runtime_Error_Name(number), 200 + number);
                return false;
            }
            break;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string name = Trim_Right(line);
        if (name.size() > kNameLength || name.find('\0') != std::string::npos) {
            // A longer name would be cut to a different file, and so would a
            // name with a NUL character in it: refuse both.
            const int number = 3 + k;
            Write_Catalogue_Block("RUN00" + std::to_string(number), {}, {&g_Files.messages});
            Stop_Run_With_Error(Runtime_Error_Name(number), 200 + number);
            return false;
        }
        *targets[k] = name;
    }
    names.close();
    for (int k = 0; k < 4; ++k) {
        if (targets[k]->find_first_not_of(' ') == std::string::npos) {
            Write_Catalogue_Block("RUN017/" + std::to_string(k + 1), {}, {&g_Files.messages});
            Stop_Run_With_Error("RUN00017", 217);
            return false;
        }
    }
    return true;
}

bool Open_Files() {
    int failed = 0, same_as = 0;
    Open_Run_Files(g_Run.c_InputFileName, g_Run.c_ReportFileName, g_Run.c_PlotFileName,
                   g_Run.c_RunMessageFileName, &failed, &same_as);
    const bool comma = g_Run.c_DecimalSymbol == "COMMA";
    g_Files.report.comma = comma;
    g_Files.messages.comma = comma;
    g_Files.plot.comma = false;
    if (failed == 0) return true;
    if (failed == 1) {
        Write_Catalogue_Block("RUN051", {g_Run.c_InputFileName}, {&g_Files.messages});
        Stop_Run_With_Error(Runtime_Error_Name(51), 251);
        return false;
    }
    // By NAMES.DAT line: the kind of file and its name.
    static const char* const kKinds[5] = {"", "input data", "output report", "plot", "run-message"};
    const std::string* names[5] = {nullptr, &g_Run.c_InputFileName, &g_Run.c_ReportFileName, &g_Run.c_PlotFileName,
                                   &g_Run.c_RunMessageFileName};
    const std::string line = Format_Integer(failed, 0);
    if (same_as >= 1 && same_as < failed) {
        Write_Catalogue_Block("RUN052/same",
                              {kKinds[failed], line, kKinds[same_as], Format_Integer(same_as, 0), *names[failed]},
                              {&g_Files.messages});
    } else {
        Write_Catalogue_Block("RUN052", {kKinds[failed], *names[failed], line}, {&g_Files.messages});
    }
    Stop_Run_With_Error(Runtime_Error_Name(52), 252);
    return false;
}

// Layer tops follow the bottoms of the layers above; layer 1 starts at the
// ground surface.
void Set_Layer_Tops() {
    SoilProfileData& soil = g_Input.SoilProfile;
    for (int k = 1; k <= soil.i_Number_of_Layers && k + 1 <= kMaxLayerSlots; ++k)
        soil.XLayerTop[k + 1] = soil.XLayerBottom[k];
    soil.XLayerTop[1] = soil.GroundSurfaceDepth;
}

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
        if (Run_Failed()) return;
    } else {
        opt.b_PrintPYCurves = kept_print == 1 ? 0 : kept_print;
    }

    if (opt.ib_ComputeKmatrix != 0) {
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
        if (Run_Failed()) return;
    }
    if (opt.b_ComputePushover) {
        Run_Pushover_Analysis();
        if (Run_Failed()) return;
    } else {
        Write_Plot(PlotRecord::Line16None, {0, 0, 0});
    }
    if (opt.b_ComputeBuckling) {
        Pile_Buckling_Analysis();
    } else {
        Write_Plot(PlotRecord::Line18Count, {0, 0.0, 0.0});
    }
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
int32_t Common_Ending() {
    const int32_t s = g_Run.i_ErrorStatus;
    // Ending lines go to the run-message file first, then to the report.
    const std::initializer_list<OutputChannel*> both = {&g_Files.messages, &g_Files.report};
    if (s >= 100 && s <= 199) Write_Catalogue_Block("END/input", {Format_Integer(s - 100, 0)}, both);
    else if (s >= 200 && s <= 299) Write_Catalogue_Block("END/runtime", {Format_Integer(s - 200, 0)}, both);

    const bool all_solved = g_Run.b_EIOnlyRun || g_Run.i_NumConvergedCases == g_Run.i_NumAnalysisCases;
    int32_t only_warning = 0;
    if (g_Warnings.i_NumWarnings > 0) {
        Write_Catalogue_Block("END/warnings", {}, {&g_Files.messages});
        Write_Warning_Summary();
        for (int n = 1; n <= kMaxWarningNumber && only_warning == 0; ++n)
            if (g_Warnings.WarnCount[n] != 0) only_warning = -n;
    } else if (s == 0 && all_solved) {
        // A clean run says so in the report.
        Write_Warning_Summary();
    }
    if (s == 0) Write_Catalogue_Block(all_solved ? "END/normal" : "END/unsolved", {}, both);
    const int32_t code = Run_Return_Code(s, g_Warnings.i_NumWarnings, only_warning, all_solved);
    const double now = Wall_Clock_Seconds();
    Message_Line("Runtime in moment-curvature computations = " + Seconds_Text(g_Run.MCSeconds) + " seconds");
    Message_Line("Total runtime for analysis               = " + Seconds_Text(now - g_Run.t0) + " seconds");
    Close_Run_Files();
    return code;
}

int32_t Run_Analysis(int32_t version, int32_t decimal_mode) {
    const double t0 = Wall_Clock_Seconds();
    if (version != kInterfaceVersion) return 99;
    Reset_All_State();
    g_Run.t0 = t0;
    g_Run.c_DecimalSymbol = decimal_mode == 2 ? "COMMA" : "POINT";
    Run_Sequence();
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
