// Pile-head stiffness matrix: K[2,2] and K[3,2] (head shear and moment per
// unit head deflection at zero rotation) and K[2,3] and K[3,3] (head shear
// and moment per unit head rotation at zero deflection), each as a curve of
// N values from 2N pile solutions after the load cases, with its report and
// the plot records "Line 14" and "Line 15".
//
// Units: internal units of the run (lb, in, in-lb, rad | kN, m, kN-m, rad).
#pragma once

#include <array>
#include <cstdint>

#include "input/input_model.h"

namespace torvi {

inline constexpr int32_t kMaxStiffnessRuns = kMaxCaseSlots;  // 2N runs at most

using StiffnessRunReals = std::array<double, kMaxStiffnessRuns + 1>;

struct StiffnessMatrixState {
    // Loads of load case 1, set by the run sequence before the runs.
    double KMaxHeadShear = 0.0;   // lb | kN
    double KMaxHeadMoment = 0.0;  // in-lb | kN-m
    double KAxialThrust = 0.0;    // lb | kN

    int32_t i_NumValues = 0;          // N: values of each curve
    int32_t i_StiffnessLoadCase = 0;  // run being solved (2N + 1 after the last)
    bool b_DeflectionRunsRefused = false;  // runs 1..N not set up: zero reference deflection
    bool b_RotationRunsRefused = false;    // runs N+1..2N not set up: zero reference rotation

    // Run r = 1..2N: head condition and, once solved, the head values.
    std::array<int32_t, kMaxStiffnessRuns + 1> i_RunLoadType{};
    StiffnessRunReals RunValue1{}, RunValue2{};
    std::array<bool, kMaxStiffnessRuns + 1> b_RunSolved{};
    StiffnessRunReals HeadDeflection{}, HeadSlope{}, HeadMoment{}, HeadShear{};
};

extern StiffnessMatrixState g_Stiffness;

// Part of the reset of every LGO call.
void Reset_Stiffness_Matrix();

// The 2N runs.  Does nothing unless the stiffness matrix was asked for.
// A half whose reference deflection or rotation is zero (mode 1 or 2; or
// load case 1 without a solution in mode 1) is not run: warning 891.  A run
// that fails ends the runs (later runs stay unsolved); one stopped by the
// deflection limit records warning 892.  Status: Input Data
// Error No. 73 (control data), Runtime Error No. 28 (228, a deflection not
// finite), No. 45 (iterations exhausted) and the errors of the solution.
void Compute_Pile_Head_Stiffness_Matrix();

// The report tables and plot records of the solved runs: only rows of
// solved runs are printed, and a plot record "Line 15" for every value k
// whose two runs were solved ("Line 14" gives their number).  No failure.
void Print_Pile_Head_Stiffness_Matrix();

}  // namespace torvi
