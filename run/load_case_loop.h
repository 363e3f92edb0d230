// Load-case loop and the nonlinear iteration of each pile-head load case.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace torvi {

// Report lines of the last five iterations of a case: the six lines of the
// "has failed to converge" heading and five trace lines.
inline constexpr int32_t kMaxLastIterationLines = 11;

// Iteration state of the load case being analysed.
struct LoadCaseState {
    int32_t i_CurrentLoadCase = 0;
    int32_t iteration = 0;
    double dYmaxMinimum = 0.0;  // smallest dYmax of the case (in | m)
    bool b_Converged = false;
    // Lines the last five iterations write to the report; kept until the
    // case ends and written only when it fails.
    std::array<std::string, kMaxLastIterationLines> LastIterationLines{};
    int32_t i_NumLastIterationLines = 0;
};

extern LoadCaseState g_Case;

void Reset_Load_Case_State();

// Runs load cases 1..g_Run.i_NumAnalysisCases; counts converged cases in
// g_Run.i_NumConvergedCases.  A run-ending error leaves i_ErrorStatus > 0.
void Run_Load_Case_Loop();

}  // namespace torvi
