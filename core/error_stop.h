// Error stop and run status.
//
// Failures travel by the status word g_Run.i_ErrorStatus, never by unwinding:
// the detecting routine writes its error block, then calls the stop (or, for
// the few errors that do so, stores the code itself) and returns; every caller
// tests Run_Failed() after a call that may set the status and returns in turn.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace torvi {

// "INP00025" for input error 25, "RUN00011" for runtime error 11.
std::string Input_Error_Name(int number);
std::string Runtime_Error_Name(int number);

// The system's description of an errno value ("Is a directory"), or "the
// system gave no reason" for 0 or a value it does not know.
std::string System_Reason(int error);

// Writes the "ended prematurely" line to the report and stores the code.
// name: 8-character error name; code: 100+N, 200+N or 999.
void Stop_Run_With_Error(const std::string& name, int32_t code);

// True once the status says the run must end.  An output file that could not
// be written (see Report_Write_Failure) ends the run here.
bool Run_Failed();

// Runtime Error No. 60 for the output file that failed first: its block goes
// to the report and the run-message file where they can still be written,
// and once to standard error when the run-message file cannot hold it.  The
// status becomes 260 unless an earlier error set it; written once per run.
void Report_Write_Failure();

// Error block of a catalogue key written to the report and then the
// run-message file, followed by the stop with 100+N.  Sets i_ErrorStatus.
void Stop_With_Input_Error(int number, std::string_view key,
                           std::initializer_list<std::string_view> values = {});
// The same for a runtime error (code 200+N).
void Stop_With_Runtime_Error(int number, std::string_view key,
                             std::initializer_list<std::string_view> values = {});

// The status code a run returns: the error status when positive; otherwise
// -500 when a load case had no solution; otherwise -300 for more than one
// kind of warning, the (negative) warning number for exactly one kind; else 0.
int32_t Run_Return_Code(int32_t status, int32_t distinct_warnings, int32_t only_warning, bool all_cases_solved);

// Stand-in for an analysis feature that a later version provides: ends the
// run with Runtime Error No. 53 naming the feature.
void Stop_Feature_Not_Available(std::string_view feature);

}  // namespace torvi
