// Finite-difference beam-column solver: one pass of
//     (EI y'')'' + Q y'' + Es y = W
// by five-point central differences on the equally spaced nodes, with two
// imaginary nodes above the head and two beyond the tip, the five pile-head
// conditions, and the optional shear and moment resistance curves at the tip.
//
// Units: internal units of the run (lb, in | kN, m).  EI lb-in^2 | kN-m^2,
// Es lb/in^2 | kN/m^2, W lb/in | kN/m, Q lb | kN.
#pragma once

#include <array>
#include <cstdint>

namespace torvi {

// The small dense system of the head condition, 1-based (slot 0 unused).
using GaussMatrix = std::array<std::array<double, 6>, 6>;
using GaussVector = std::array<double, 6>;

// What a small pivot of the head system does: end the run with Runtime
// Error No. 11, or only make the pass come back without a solution (a trial
// of an analysis driver whose failure ends no more than the driver).
enum class SmallPivot { StopsRun, FailsPass };

// One pass of the solution for the current nodal EsNode, EINode, NodalLoad,
// PileHeadAxialLoad and head condition (g_Solution); pass is the iteration
// number, and pass 1 starts a load case (clears dYmaxPrevious, TipShearForce
// and TipMoment).  Writes YNode[1..N+1], YAboveHead1/2, TipShearForce,
// TipMoment, dYmax, i_dYmaxNode, Delta_dYmax and sets EINode[2] := EINode[1].
// Returns false when the pass has no solution: after a small pivot (YNode
// keeps the previous pass) or an error.
// Status it may set: Runtime Error No. 11 (small pivot, with
// SmallPivot::StopsRun), Input Data Error No. 41 (a tip curve in use with
// fewer than 2 or more than 52 points), No. 42 (head load type outside
// 1..5), Runtime Error No. 62 (fewer than 5 or more than 501 nodes, or a
// node spacing not above 0).
bool Solve_Beam_Column(int32_t pass, SmallPivot small_pivot = SmallPivot::StopsRun);

// Solves A x = b (leading n by n part, n = 1..5) by elimination without row
// interchange; A and b are destroyed.  A pivot below 1e-50 in magnitude,
// the last one included, is no solution: x is left unchanged and the result
// is false; with SmallPivot::StopsRun it also writes the Runtime Error
// No. 11 block with the dumps of A, b and x (x as it was before the call) to
// the report and the run-message file and stops the run with RUN00011 (code
// 211).  A pivot that is not a finite number (not-a-number or infinite
// coefficients) is no such error: x is set to not-a-number and the result is
// true, so that the caller's not-a-number test fails the one load case or
// driver step.
bool Gauss_Solver(GaussMatrix& A, GaussVector& b, GaussVector& x, int32_t n,
                  SmallPivot small_pivot = SmallPivot::StopsRun);

// Clears the solver's work storage; part of every LGO call's reset.
void Reset_Beam_Column_Work();

}  // namespace torvi
