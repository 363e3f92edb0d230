// Analysis drivers that repeat the pile solution (p-y curves at requested
// depths, pile-head stiffness matrix, pushover, buckling, pile-head deflection
// versus pile length).  Until they are built each is a stand-in that ends the
// run with Runtime Error No. 53 naming the analysis, so a run never reports
// success for an analysis it did not perform.
#pragma once

#include <cstdint>

namespace torvi {

// p-y curves at the requested depths (mode: 0 or 1 before the load cases,
// 2 extended curves after them).
void Compute_PY_Curves_At_Output_Depths(int32_t mode);

// Optional drivers run after the load cases.
void Compute_Pile_Head_Stiffness_Matrix();
void Print_Pile_Head_Stiffness_Matrix();
void Run_Pushover_Analysis();
void Pile_Buckling_Analysis();

// Pile-head deflection versus pile length after converged load case `lc`.
void Compute_Ytop_vs_Pile_Length(int32_t lc);

}  // namespace torvi
