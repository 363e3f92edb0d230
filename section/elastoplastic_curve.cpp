// Equivalent elastoplastic moment-curvature curve.  Not built yet: a section
// that asks for it ends the run with Runtime Error No. 53.
#include "section/elastoplastic_curve.h"

#include "core/error_stop.h"

namespace torvi {

void Compute_Equivalent_Elastoplastic_Curve(int32_t) {
    Stop_Feature_Not_Available("The equivalent elastoplastic moment-curvature curve");
}

}  // namespace torvi
