// Pile buckling analysis: the pile is solved under one pile-head lateral
// condition for a ladder of growing axial thrusts, and a hyperbola fitted to
// thrust against pile-head deflection gives the estimated buckling capacity
// (its asymptote).  Report section "Results of Pile Buckling Analysis" and
// plot records "Line 17a" and "Line 18".
//
// Units: internal units of the run (lb, in, in-lb | kN, m, kN-m).
#pragma once

#include <array>
#include <cstdint>

#include "run/driver_controls.h"

namespace torvi {

using BucklingReals = std::array<double, kMaxBucklingLoads + 1>;

struct BucklingState {
    double MinLoad = 0.0;  // smallest thrust of the ladder (lowered to the axial capacity)
    double MaxLoad = 0.0;  // largest thrust of the ladder (likewise)
    BucklingReals BucklingThrust{};  // thrust of trial t

    // Stored trial c = 1..i_NumStored (converged within the deflection
    // limit), each with the thrust of its own trial.
    int32_t i_NumStored = 0;
    BucklingReals StoredThrust{};
    BucklingReals BucklingTopY{};       // pile-head deflection
    BucklingReals BucklingMaxMoment{};  // moment of largest magnitude over the nodes (signed)
    BucklingReals BucklingMaxShear{};   // shear of largest magnitude over the nodes (signed)

    // Hyperbolic fit P = P1 + (y - y1) / (b + a (y - y1)) and its capacity.
    bool b_Fitted = false;
    double BucklingCapacity = 0.0;
    double BucklingFitA = 0.0;
    double BucklingFitB = 0.0;
    double RSquared = 0.0;
};

extern BucklingState g_Buckling;

// Part of the reset of every LGO call.
void Reset_Buckling();

// The trials, the fit and the report.  A trial that fails or whose
// deflections are not finite ends the ladder (the trials stored before it are
// reported); with fewer than three stored trials, or thrusts that do not
// grow, the fit is skipped and the report says so.  The fit takes the
// trials before the first change of sign of the head deflection, and the
// report names them when they are fewer than the stored trials; with only
// one or two of them it has no slope and the capacity is their peak thrust.
// The table, the thrust reached and the plot records ("Line 17a" with their
// number, a "Line 18" each) show every stored trial, fitted or not.
// A trial whose deflections are not finite numbers is reported in a warning
// block where it is met and records warning 893.  Status: Input Data Error
// No. 73 (control data), Runtime Error No. 47 (247, no trial stored) and
// the errors of the solution.
void Pile_Buckling_Analysis();

}  // namespace torvi
