// Bar and strand layouts: x and y of every longitudinal bar or prestressing
// strand of a section, measured from the centre of the section (x across,
// y in the direction of bending, positive toward the top).
//
// Lengths are in the caller's length unit (inches or metres).  The position
// arrays are the section record's SecBarX / SecBarY (slots 1..300).
//
// The circle and rectangular layouts clear both arrays before placing and
// report Runtime Errors No. 39 to 44 (and 55, 56); the square strand patterns
// write only the positions they place and report Runtime Errors No. 55, 57
// and 58.  These errors write their block to the report only and store
// 200 + N in g_Run.i_ErrorStatus directly (no "ended prematurely" line);
// `ok` then comes back false and no position is written.
#pragma once

#include <array>
#include <cstdint>

#include "input/input_model.h"

namespace torvi {

using BarPositions = std::array<double, kMaxBars + 1>;

// Bars on a circle in n bundles of m bars (n x m bars).
//   D      pile diameter; cover: concrete cover to the edge of the bars;
//   d      bar diameter (set to 0, also for the caller, when |d| > 100);
//   n      number of bundles, 1..300; m: bars per bundle, 1..3.
// Errors: 39 d > D, 40 D <= 0 (both return at once); 41 cover <= 0,
// 42 n outside 1..300, 43 m outside 1..3, 55 n x m > 300, 44 computed radius
// of the bar circle <= 0 (all of these that apply are written).
void Compute_Circular_Bar_Layout(BarPositions& X, BarPositions& Y, double D, double cover, double& d,
                                 int32_t n, int32_t m, bool& ok);

// The circle layout for a given total bar count: num_bars must be a whole
// number of bundles of m bars (Runtime Error No. 59 otherwise, nothing
// placed); then Compute_Circular_Bar_Layout with num_bars / m bundles.
void Compute_Circular_Bar_Layout_For_Bars(BarPositions& X, BarPositions& Y, double D, double cover, double& d,
                                          int32_t num_bars, int32_t m, bool& ok);

// Bars on the perimeter of a grid of nx positions per row and ny rows, m bars
// per position (bundle).
//   W, H   width (along x) and depth (along y) of the section; cover, d as
//          for the circle; n: number of bundles, which must equal the number
//          of perimeter positions.
// Errors: 39 d > W or d > H, 40 W <= 0 or H <= 0 (each returns at once);
// 41 cover, 42 n, 43 m, 44 computed half-width or half-depth of the layout
// <= 0, 56 positions of the grid not equal to n, 55 more than 300 bars.
void Compute_Rectangular_Bar_Layout(BarPositions& X, BarPositions& Y, double W, double H, double cover, double& d,
                                    int32_t n, int32_t nx, int32_t ny, int32_t m, bool& ok);

// n strands on the perimeter of a square of half-side (W - d)/2 - cover,
// counter-clockwise from the bottom-left corner, an odd last strand at the
// centre.  Pattern 1 puts the two extra strands of a count 4q + 2 into the
// rows, pattern 2 into the columns.
//   W width of the square section, cover, d strand diameter, n strands.
// Errors: 55 n outside 0..300, 57 pattern 2 with 2 or 3 strands (no square
// arrangement exists), 58 half-side of the strand square <= 0.
void Autoposition_Strands_Pattern_1(BarPositions& X, BarPositions& Y, double W, double cover, double d, int32_t n,
                                    bool& ok);
void Autoposition_Strands_Pattern_2(BarPositions& X, BarPositions& Y, double W, double cover, double d, int32_t n,
                                    bool& ok);

}  // namespace torvi
