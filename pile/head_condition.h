// Pile-head condition of one pile solution, the bending stiffness that goes
// with its axial load, and the test of its deflections: the pieces that a
// load case and every analysis driver (stiffness matrix, pushover, buckling,
// pile-head deflection versus pile length) set up alike.
//
// Units: internal units of the run (lb, in, in-lb, rad | kN, m, kN-m, rad).
#pragma once

#include <cstdint>

namespace torvi {

// Head condition of the next solution: load type 1..5 with its two values
// (1 shear and moment, 2 shear and slope, 3 shear and rotational stiffness,
// 4 deflection and moment, 5 deflection and slope) and the axial load
// (compression positive).  The tip shear and tip moment of an earlier
// solution are cleared.  No failure (a type outside 1..5 is refused by the
// solver).
void Set_Pile_Head_Condition(int32_t load_type, double value1, double value2, double axial_load);

// Bending stiffness of every node for the axial load of the head condition:
// the row of the thrust list that brackets it (kips | kN) and the nodal EI
// of that row.  Status: the errors of Update_Nodal_EI (Runtime Error 61).
void Update_Nodal_EI_For_Axial_Load();

// True when the largest change of deflection of the last solution and the
// deflection of every node are finite numbers (neither not-a-number nor
// infinite).
bool fn_Deflections_Finite();

}  // namespace torvi
