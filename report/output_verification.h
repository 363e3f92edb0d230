// Force and moment balance of a solved load case, element by element from
// the pile head to the tip, with its verdict: the confirmation line or the
// warning block (report and run-message file; a report text only, never
// counted as a warning and never changing the run status).
//
// Units: the run's internal units; the moment imbalance limit is 1 in-lb in
// US runs and 0.00011298 kN-m (the same moment) in SI runs; no verdict in
// generic units.  The force imbalance is reported beside the moment
// imbalance but has no limit of its own.
#pragma once

#include <cstdint>

namespace torvi {

// State carried from one element to the next and the largest imbalances
// (signed) with the node of the call that found them.
struct BalanceCheckState {
    double PileHeadNodeValue = 0.0;  // moment of node i-1, not consumed yet
    double MomentTwoBack = 0.0;      // moment of node i-2
    double ShearCarried = 0.0;       // Vc: shear at node i-2 from the moments (without P S)
    double SlopeCarried = 0.0;       // Sc: slope at node i-2
    double MomentImbalanceMax = 0.0;
    int32_t i_MomentImbalanceNode = 0;
    double ForceImbalanceMax = 0.0;
    int32_t i_ForceImbalanceNode = 0;
};

extern BalanceCheckState g_Balance;

constexpr double kMomentImbalanceLimitUS = 1.0;         // in-lb
constexpr double kMomentImbalanceLimitSI = 0.00011298;  // kN-m

// Clears the state; part of every LGO call's reset and of the start of the
// node loop of every solved case.
void Reset_Balance_Check();

// The print code of a balance check that only gathers the imbalances.
constexpr int32_t kBalanceNoVerdict = -1;

// Balance of the element between nodes i-2 and i-1 (3 <= i <= n+1), called
// right after the node results of node i (CurNodeMoment = M(i); for
// i = n+1 still M(n)), for consecutive i.  After the call for i = n+1 it
// prints the verdict (none when print is kBalanceNoVerdict): the
// confirmation when the largest moment imbalance is within its limit (not
// with summary only or the stiffness matrix), the warning when print is 1
// and it is above the limit; an imbalance that is not a number is never
// within the limit.  No failure.
void Verify_Force_Moment_Balance(int32_t i, int32_t print);

}  // namespace torvi
