// Block of a massive-rock layer in the echo of the soil layering.
#pragma once

#include <cstdint>

namespace torvi {

// Writes the block of massive-rock layer `layer` (1..i_Number_of_Layers).
void Echo_Massive_Rock_Layer(int32_t layer);

}  // namespace torvi
