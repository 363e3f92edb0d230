// Elastic and elastic-plastic section sub-blocks of the SECTIONS block
// (modulus psi | kPa, inertia in4 | m4, plastic moment in-lb | kN-m).
#pragma once

#include <cstdint>

namespace torvi {

// Elastic (type 11) and elastic-plastic (type 12) sections: shape, modulus,
// plastic moments, top and bottom properties, and the section's two points of
// the pile-property table.  Input error 34 (shape code).
void Read_Elastic_Section();
void Read_Elastic_Plastic_Section();

}  // namespace torvi
