// Pile-head condition of a pile solution, the stiffness for its axial load
// and the finiteness test of its deflections.
#include "pile/head_condition.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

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
    // A double is NaN or infinite when its 11 exponent bits are all ones:
    // the exponent field plus one reaches 2^11 for those alone.  Every node
    // is looked at, without a way out at the first bad one, so that the test
    // of a whole pile is a few vector instructions.
    constexpr uint64_t kExponentMask = 0x7FF, kAllOnesPlusOne = 0x800;
    const int32_t n = std::min(g_Nodes.i_NumNodes, kNodeSlots);
    uint64_t seen = 0;
    for (int32_t i = 1; i <= n; ++i) seen |= ((std::bit_cast<uint64_t>(g_Nodes.YNode[i]) >> 52) & kExponentMask) + 1;
    return (seen & kAllOnesPlusOne) == 0;
}

}  // namespace torvi
