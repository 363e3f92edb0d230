// One repeated pile solution of an analysis driver: the pile-head stiffness
// matrix (S), the pushover analysis (P), the buckling analysis (B) and the
// pile-head deflection versus pile length (L) each solve the pile again and
// again, every time by this one procedure, with the nonlinear iteration of a
// load case and the differences that the driver's kind makes.
//
// Units: internal units of the run (lb, in, in-lb, rad | kN, m, kN-m, rad).
#pragma once

#include <cstdint>
#include <string>

namespace torvi {

enum class DriverKind { StiffnessMatrix, Pushover, Buckling, PileLength };

// What one run solves.
struct DriverRun {
    DriverKind kind = DriverKind::StiffnessMatrix;
    int32_t load_type = 1;      // pile-head load type 1..5
    double value1 = 0.0;        // its first value (shear or deflection)
    double value2 = 0.0;        // its second value (moment, slope or rotational stiffness)
    double axial_load = 0.0;    // axial load, compression positive (lb | kN)
    double pile_length = 0.0;   // length of the pile solved (in | m)
    int32_t load_case = 0;      // L: the load case whose distributed load and soil movement apply
    std::string progress_line;  // written to the run-message file
};

enum class DriverRunOutcome {
    Converged,  // within the tolerance after more than five iterations
    Failed,     // deflection limit, iterations exhausted, an iteration limit below 1, or (L) a small pivot
    NotFinite,  // a deflection that is not a finite number (not-a-number or infinite)
    Stopped,    // a run-ending error (i_ErrorStatus > 0); the driver returns at once
};

struct DriverRunResult {
    DriverRunOutcome outcome = DriverRunOutcome::Stopped;
    // Iteration at which the run converged, failed (the iteration limit + 1
    // when the iterations ran out) or met a deflection that is not finite.
    int32_t iteration = 0;
    // Failed because the head system of the pass had a small pivot: the
    // trial pile has no stable solution under its load.
    bool small_pivot = false;
};

// Solves one run.  Every run starts afresh: nodes placed for the run's pile
// length, deflections and imaginary head deflections zero, tip shear and tip
// moment zero, starting moduli, and the distributed load and soil movement
// of the run's kind: none for S and P, the profile for all load cases for B,
// the load case's own for L.  After convergence YNode, EsNode, EINode and
// the node maps hold the solution.  No report lines but the block of
// distributed loads of an LRFD run (Compute_LRFD_Distributed_Loads, which
// applies no factored load here): the driver reports what the outcome means.
// A small pivot of the solver fails an L run (a short trial pile that cannot
// carry the load ends the sweep, not the run); in the other kinds it is
// Runtime Error No. 11.  Status: every error of the solver, the criteria and
// the stiffness update (outcome Stopped).
DriverRunResult Solve_Driver_Run(const DriverRun& run);

// Warning of a buckling or pile-length trial whose failure is reported with
// a runtime error block (not-finite deflections, a small pivot): that driver
// ends at the trial and the run goes on, so the run's status and closing
// lines must say that something was reported.
constexpr int32_t kTrialWithoutSolutionWarning = -893;

// Moment and shear of largest magnitude over the nodes of a converged run,
// with their signs (the first node wins a tie); the node results are
// computed in node order.  No failure.
void Largest_Node_Moment_And_Shear(double* moment, double* shear);

}  // namespace torvi
