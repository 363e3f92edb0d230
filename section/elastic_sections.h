// Elastic and elastic-plastic pile sections: closed-form moment-curvature
// tables from the input bending stiffness and plastic moment, and the nodal
// plastic moment, shear capacity and stiffness of elastic-plastic sections.
// Tables in kips and inches (US) or kN and metres (SI); node values in lb and
// inches or kN and metres.
#pragma once

#include <cstdint>

#include "section/section_builders.h"

namespace torvi {

// Tables of elastic section `section` (EI = E I at its top).  Sets Runtime
// Error No. 77 when E or the moment of inertia at the top is not above zero.
void Compute_Elastic_Section_MEI(int32_t section);

// Tables and node values of elastic-plastic section `section`.  Sets Runtime
// Error No. 77 when E, the moments of inertia at the top and bottom or the
// plastic moment at the top (and at the bottom for shapes whose plastic
// moment varies linearly along the section) are not above zero.
void Compute_Elastic_Plastic_Section(int32_t section);

}  // namespace torvi
