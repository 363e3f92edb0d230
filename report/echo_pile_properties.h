// Echo of the pile structural properties: pile length, ground surface, the
// table of pile diameter versus depth, and one block per pile section with
// its type and main dimensions (elastic and elastic-plastic sections with
// their shape, top and bottom properties and bending stiffness).  Printed in
// the units of the input: lengths in ft | m, dimensions in in | m.
#pragma once

#include <cstdint>

namespace torvi {

// Section "Pile Structural Properties and Geometry".  Leaves
// g_Run.i_CurrentSection one past the last section echoed.  Ends with Input
// Data Error No. 27 (status 127, the echo goes on) when a pile diameter is
// zero, negative or not a finite number.
void Echo_Pile_Properties();

// Block of elastic section s (type 11) or elastic section with a specified
// moment capacity (type 12) after its "Pile Section No." lines.  No failure.
void Echo_Elastic_Section(int32_t s);

// The first point (1..NumDiameterPoints, at most 40) of the pile-property
// table whose diameter is zero, negative or not finite; 0 when every
// diameter is a positive number.
int32_t First_Bad_Pile_Diameter();

}  // namespace torvi
