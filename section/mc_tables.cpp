// Moment-curvature tables of the pile sections: the one instance and its reset.
#include "section/mc_tables.h"

#include <memory>

namespace torvi {

constinit MomentCurvatureTables g_MC;

// The tables are rebuilt in place: a temporary of their size would not fit
// on the stack.
void Reset_Moment_Curvature_Tables() {
    std::destroy_at(&g_MC);
    std::construct_at(&g_MC);
}

}  // namespace torvi
