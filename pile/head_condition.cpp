// Pile-head condition of a pile solution, the stiffness for its axial load
// and the finiteness test of its deflections.
#include "pile/head_condition.h"

#include <cmath>

#include "pile/nodal_results.h"
#include "pile/pile_solution.h"

namespace torvi {

void Set_Pile_Head_Condition(int32_t load_type, double value1, double value2, double axial_load) {
    PileSolutionState& sol = g_Solution;
    sol.i_PileHeadLoadType = load_type;
    sol.PileHeadAxialLoad = axial_load;
    switch (load_type) {
        case 1: sol.PileHeadShear = value1, sol.PileHeadMoment = value2; break;
        case 2: sol.PileHeadShear = value1, sol.PileHeadSlope = value2; break;
        case 3: sol.PileHeadShear = value1, sol.PileHeadRotStiffness = value2; break;
        case 4: sol.PileHeadDefl = value1, sol.PileHeadMoment = value2; break;
        case 5: sol.PileHeadDefl = value1, sol.PileHeadSlope = value2; break;
        default: break;  // refused by the solver (Input Data Error No. 42)
    }
    sol.TipShearForce = 0.0;
    sol.TipMoment = 0.0;
}

void Update_Nodal_EI_For_Axial_Load() {
    const double thrust = fn_Thrust_In_Table_Units();
    Update_Nodal_EI(fn_Thrust_Row(thrust), thrust);
}

bool fn_Deflections_Finite() {
    if (!std::isfinite(g_Solution.dYmax)) return false;
    for (int32_t i = 1; i <= g_Nodes.i_NumNodes && i <= kNodeSlots; ++i)
        if (!std::isfinite(g_Nodes.YNode[i])) return false;
    return true;
}

}  // namespace torvi
