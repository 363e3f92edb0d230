// Slice areas of the current section: the area of concrete, bars, casing,
// core steel, core fill and H shape in each of the 100 slices, the
// confined/unconfined split of the confined sections, and the clear spacing
// of the bars.  Lengths in | m, areas in2 | m2.
//
// Every routine reads the working values of g_Section and the grid of
// g_Slices (laid by Lay_Section_On_Slice_Grid) and writes g_Slices.
#pragma once

#include <cstdint>

namespace torvi {

// Fills every slice area and the core and H slice ranges of the current
// section after checking that its geometry can be sliced.  May set Runtime
// Errors 71 to 74; the areas then stay zero.
void Compute_Slice_Areas();

// Full circle of diameter SectionDepth into SliceAreaConcrete.
void Compute_Circle_Slice_Areas();

// Ring of outer diameter SectionDepth and wall CurWallThickness into
// SliceAreaCasing; removed from the concrete unless the section is steel.
void Compute_Casing_Slice_Areas();

// Bars 1..i_CurNumBars into SliceAreaRebar, removed from the concrete.  May
// set Runtime Error 71 (bar count outside 0..300); the bar areas then stay
// zero.
void Compute_Rebar_Slice_Areas();

// Void or core k (1..i_NumInnerPoints): outer circle removed from the
// concrete; steel ring into SliceAreaCore, fill into SliceAreaInsideCore;
// i_CoreTopSlice and i_CoreBottomSlice.
void Compute_Core_Slice_Areas(int32_t k);

// H outline into HPSliceArea with i_HPTopSlice and i_HPBottomSlice; removed
// from the concrete of concrete sections.
void Compute_HP_Slice_Areas();

// SliceCenterY: depth of the centre of each slice below the top.
void Compute_Slice_Centroids();

// Smallest clear spacing (in | m) greater than 0.0001 between two bars of
// the current section, from the set-up positions, and the numbers of the two
// bars (the lower first).  Bars of one bundle of a circle or rectangular
// layout (m consecutive bars) are not compared with each other.  Fewer than
// two bars, or a single bundle: spacing 0 and both numbers the bar count.
void Compute_Min_Bar_Spacing(double& spacing, int32_t& bar1, int32_t& bar2);

// Checks that the current section can be sliced: bar count within 0..300
// (Runtime Error 71), every bar inside the concrete (72), voids, cores and
// the confined core inside the section (73), positive outer dimensions and
// walls, flanges, webs and chamfers that fit them (74).  Reads the set-up
// coordinates of g_Section.  Returns false after an error (status set).
bool Check_Section_Geometry();

}  // namespace torvi
