// Error stop and run status.
#include "core/error_stop.h"

#include <string.h>

#include "core/catalogue.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/run_state.h"

namespace torvi {

std::string Input_Error_Name(int number) { return "INP" + Format_Integer(number, 5, 5); }
std::string Runtime_Error_Name(int number) { return "RUN" + Format_Integer(number, 5, 5); }

std::string System_Reason(int error) {
    const char* reason = error != 0 ? ::strerrordesc_np(error) : nullptr;
    return reason ? reason : "the system gave no reason";
}

void Stop_Run_With_Error(const std::string& name, int32_t code) {
    if (code >= 1 && code <= 199) {
        Write_Catalogue_Block("STOP/input", {name}, {&g_Files.report});
    } else if (code >= 200) {
        Write_Catalogue_Block("STOP/runtime", {name}, {&g_Files.report});
    }
    if (code == 125) {
        Write_Catalogue_Block("INP025/stop", {}, {&g_Files.report});
    }
    g_Run.i_ErrorStatus = code;
}

void Report_Write_Failure() {
    const OutputChannel* ch = First_Failed_Channel();
    if (!ch || g_Files.failure_reported) return;
    g_Files.failure_reported = true;
    const char* kind = ch == &g_Files.report ? "output report" : ch == &g_Files.plot ? "plot" : "run-message";
    const std::string& name = ch == &g_Files.report ? g_Run.c_ReportFileName
                              : ch == &g_Files.plot ? g_Run.c_PlotFileName
                                                    : g_Run.c_RunMessageFileName;
    const std::string why = System_Reason(ch->error);
    // The block goes into the report and the run-message file where they can
    // still be written.  A channel without a file (never opened, or closed
    // already) would print it on the console, which gets it once, below; so
    // does a run-message file that cannot carry it, which the flush tells at
    // once rather than after the run.
    bool console = false;
    for (OutputChannel* file : {&g_Files.report, &g_Files.messages}) {
        if (file->failed) continue;
        if (!file->file) {
            console = true;
            continue;
        }
        Write_Catalogue_Block("RUN060", {kind, name, why}, {file});
    }
    Flush_Output_Channel(g_Files.messages);
    if (console || g_Files.messages.failed) {
        OutputChannel stderr_channel;
        Write_Catalogue_Block("RUN060", {kind, name, why}, {&stderr_channel});
    }
    if (g_Run.i_ErrorStatus <= 0) Stop_Run_With_Error(Runtime_Error_Name(60), 260);
}

bool Run_Failed() {
    if (g_Files.failures > 0 && !g_Files.failure_reported) Report_Write_Failure();
    return g_Run.i_ErrorStatus > 0;
}

void Stop_With_Input_Error(int number, std::string_view key, std::initializer_list<std::string_view> values) {
    Write_Catalogue_Block(key, values, {&g_Files.report, &g_Files.messages});
    Stop_Run_With_Error(Input_Error_Name(number), 100 + number);
}

void Stop_With_Runtime_Error(int number, std::string_view key, std::initializer_list<std::string_view> values) {
    Write_Catalogue_Block(key, values, {&g_Files.report, &g_Files.messages});
    Stop_Run_With_Error(Runtime_Error_Name(number), 200 + number);
}

int32_t Run_Return_Code(int32_t status, int32_t distinct_warnings, int32_t only_warning, bool all_cases_solved) {
    if (status > 0) return status;
    if (!all_cases_solved) return -500;
    if (distinct_warnings > 1) return -300;
    if (distinct_warnings == 1) return only_warning;
    return 0;
}

void Stop_Feature_Not_Available(std::string_view feature) {
    Stop_With_Runtime_Error(53, "RUN053", {feature});
}

}  // namespace torvi
