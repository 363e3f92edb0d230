// Depths at which p-y curves are printed: the filter that keeps the valid
// depths (at or below the ground surface, not negative, not below the pile
// tip) and decides whether p-y curves are printed at all, and its section of
// the input echo.  Depths in ft (US input) or m, before the conversion to
// internal units.
#pragma once

#include <cstdint>

namespace torvi {

// Outcome of the depth filter.
struct PYDepthFilter {
    int32_t i_Accepted = 0;  // depths kept, in their input order
    int32_t i_Rejected = 0;  // input record of the first depth refused (0: none)
    int32_t i_Error = 0;     // 29 above the ground surface or negative (or not a number), 30 below the tip
    double Depth = 0.0;      // the refused depth (ft | m)
    double TipDepth = 0.0;   // vertical depth of the pile tip, cos(batter) x pile length (ft | m)
};

// Keeps the valid p-y output depths: i_NumPYOutputDepths becomes the number
// kept and b_PrintPYCurves 1 when at least one was kept, else 0.  Stops at
// the first depth refused (the run then ends with its input error).
PYDepthFilter Keep_Valid_PY_Output_Depths();

// Section "Specified Depths for Output of p-y Curves" with the filter above;
// Input Data Error No. 29 or No. 30 for the first depth refused.
void Echo_py_Output_Depths();

}  // namespace torvi
