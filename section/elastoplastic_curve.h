// Equivalent elastoplastic moment-curvature curve of a section.
#pragma once

#include <cstdint>

namespace torvi {

// Equivalent elastoplastic curve of thrust row j of the current section.
void Compute_Equivalent_Elastoplastic_Curve(int32_t j);

}  // namespace torvi
