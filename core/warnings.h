// Warning recorder and the summary of warning messages.
//
// Warnings never stop a run.  A routine records the warning's number (passed
// negative, -n); at the end of the run the summary lists every recorded number
// once with its count and its text from the message catalogue.
#pragma once

#include <array>
#include <cstdint>

namespace torvi {

constexpr int kMaxWarningNumber = 10000;
constexpr int32_t kWarningCountLimit = 10000;

struct WarningState {
    std::array<int32_t, kMaxWarningNumber + 1> WarnCount{};  // occurrences of warning n
    std::array<int32_t, kMaxWarningNumber + 1> WarnList{};   // latest warning recorded for the c-th time
    std::array<bool, kMaxWarningNumber + 1> b_WarningPrinted{};
    int32_t i_NumWarnings = 0;
    // A force and moment balance warning (5501) was printed with the results
    // of a load case: a report text that is not counted.
    bool b_BalanceWarningPrinted = false;
    // A plausibility note of the input echo ("Warning - Possible Input Data
    // Error": a unit weight outside its plausible range) was printed: a
    // report text that is not counted either.
    bool b_InputNotePrinted = false;
};

extern WarningState g_Warnings;

void Reset_Warnings();

// w = -n with n in 1..10000; other values are ignored.
void Record_Warning(int32_t w);

// Writes the summary to the report and sets i_NumWarnings to the number of
// distinct warnings recorded.  Without any, the closing line says that no
// error or warning was generated, or, when a balance warning or a
// plausibility note of the input was printed, that no error was and that
// those warnings, printed where they arose, are not counted.
void Write_Warning_Summary();

}  // namespace torvi
