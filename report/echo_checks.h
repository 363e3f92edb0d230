// Checks of the input echo that compare values of different input blocks:
// the pile-property table, the soil profile against the pile tip, the first
// unit-weight and p-multiplier depths against the ground surface, and the
// number of load cycles.  Depths in ft (US input) or m, before the conversion
// to internal units.
#pragma once

namespace torvi {

// Runs the checks in their order; the first that fails writes its block to
// the run-message file and the report, records its input error (No. 17 to
// 22, status 117 to 122) and ends the checks.  Returns true when every check
// passed.  A bending-properties-only run is checked for the pile-property
// table only.
bool Run_Cross_Block_Checks();

}  // namespace torvi
