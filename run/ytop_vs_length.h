// Pile-head deflection versus pile length: after a converged load case that
// asks for it, the case is solved again for shorter and shorter piles, from
// the full length down in steps of 5 % of it, while the embedment stays at
// least 5 % of the full length (20 trials at most); report section and plot
// records "Line 11a" with "Line 12", or "Line 11b".
//
// Units: internal units of the run (lb, in, in-lb | kN, m, kN-m); the report
// prints lengths in feet in US runs, the plot records keep inches.
#pragma once

#include <array>
#include <cstdint>

#include "input/input_model.h"

namespace torvi {

inline constexpr int32_t kMaxLengthTrials = 20;

using LengthTrialReals = std::array<double, kMaxLengthTrials + 1>;

struct YtopVsLengthState {
    std::array<int32_t, kMaxLoadCases + 1> YtopLengthCount{};  // stored trials of load case lc
    // Stored trial c of the last sweep.
    LengthTrialReals YtopTrialLength{};      // pile length
    LengthTrialReals YtopTrialY{};           // pile-head deflection
    LengthTrialReals YtopTrialMaxMoment{};   // moment of largest magnitude (signed)
    LengthTrialReals YtopTrialMaxShear{};    // shear of largest magnitude (signed)
};

extern YtopVsLengthState g_YtopVsLength;

// Part of the reset of every LGO call.
void Reset_Ytop_Vs_Length();

// The sweep of load case lc (1..100).  Every trial gets the case's head
// condition, axial load, distributed load and soil movement; a trial that
// fails, whose deflections are not finite or whose solution meets a small
// pivot (a pile too short to carry the load) ends the sweep, with a word in
// the report for the last two, and the run goes on.  The pile
// length, the node layout and every option are put back afterwards, and
// nothing the load case reported is touched.  Status: the errors of the
// solution (the run then ends).
void Compute_Ytop_vs_Pile_Length(int32_t lc);

}  // namespace torvi
