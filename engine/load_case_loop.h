// Load-case loop and the nonlinear iteration of each pile-head load case.
#pragma once

#include <cstdint>

namespace torvi {

// Iteration state of the load case being analysed.
struct LoadCaseState {
    int32_t i_CurrentLoadCase = 0;
    int32_t iteration = 0;
    double dYmaxMinimum = 0.0;  // smallest dYmax of the case (in | m)
    bool b_Converged = false;
};

extern LoadCaseState g_Case;

void Reset_Load_Case_State();

// Pile-head deflection versus pile length for a converged case (lc).
void Compute_Ytop_vs_Pile_Length(int32_t lc);

}  // namespace torvi
