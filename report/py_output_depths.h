// Depths of printed p-y curves kept for the analysis: the part of the echo of
// the printed-curve depths that decides which depths are printed.
//
// Units: input units (depths in ft | m, before the conversion to internal
// units).
#pragma once

namespace torvi {

// Keeps, in input order, the requested depths that lie at or below the
// ground surface, are not negative and lie not below the pile tip (the pile
// length times the cosine of the batter angle), and sets b_PrintPYCurves to
// 1 when any depth remains, else 0.  Writes no echo lines.  Status: Input
// Data Error No. 30 for a depth below the tip, No. 29 for a depth above the
// ground surface or negative (the first rejected depth ends the run).
void Keep_PY_Output_Depths();

}  // namespace torvi
