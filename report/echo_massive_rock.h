// Block of a massive-rock layer in the echo of the soil layering.
#pragma once

#include <cstdint>

namespace torvi {

// Writes the lines of massive-rock layer `layer` (1..i_Number_of_Layers)
// that follow its layer line and the four common value lines: strength,
// Poisson's ratio, the two modulus options, the option used and the rock
// type with its Hoek-Brown constant mi, which it stores at both points of
// the layer (a rock type outside 1..71 prints no line and stores nothing);
// two empty lines close the block.  Values in input units (psi | kPa).  No
// error of its own.
void Echo_Massive_Rock_Layer(int32_t layer);

}  // namespace torvi
