// Polygon and circle geometry of the slicing: rotation of a point set by the
// loading angle, vertical extent of a polygon, area of a polygon below a level
// and between two levels, area of a circular segment, and the slice that
// holds a level.
//
// Polygons are two coordinate arrays (x and y of vertex k in slot k,
// k = 1..n, n <= 300), closed implicitly (vertex n joins vertex 1).  Areas are
// signed: a polygon listed counter-clockwise has a positive area.  Lengths in
// the unit of the caller (in | m), areas in its square.
#pragma once

#include <cstdint>

#include "section/section_state.h"

namespace torvi {

// Target := 0 (all slots), then points 1..n of the source rotated by the
// loading rotation of the slice grid: x' = c x - s y, y' = s x + c y.
void Rotate_Polygon(const PolygonArray& source_x, const PolygonArray& source_y, PolygonArray& target_x,
                    PolygonArray& target_y, int32_t n);

// Lowest and highest y of vertices 1..n; for n < 2 both are y(1).
void Polygon_Y_Extent(const PolygonArray& y, int32_t n, double& ylow, double& yhigh);

// Area of the part of the polygon at or below `level`.  0 for n < 3 or
// n > 300.
double fn_Polygon_Area_Below(const PolygonArray& x, const PolygonArray& y, int32_t n, double level);

// Area of the polygon between the levels `lower` and `upper`.
double fn_Polygon_Strip_Area(const PolygonArray& x, const PolygonArray& y, int32_t n, double lower,
                             double upper);

// Area of the part of a circle of diameter D that lies within depth q of the
// circle's top: 0 for q <= 0, the whole circle for q >= D, 0 for D <= 0.
double fn_Circular_Segment_Area(double D, double q);

// The slice that contains the level y: the slice i with
// SliceY(i) >= y > SliceY(i + 1); a level above the top of the grid is in
// slice 1, a level at or below its bottom in slice 100.
int32_t fn_FindSliceY(double y);

// Work polygon of the area computations: room for every point that clipping a
// 300-vertex polygon can produce (at most two per edge).
inline constexpr int32_t kMaxWorkPolygonPoints = 2 * kMaxPolygonPoints + 2;

}  // namespace torvi
