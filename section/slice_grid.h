// Slice grid and slice areas of the current section.
//
// The section is cut, across the direction of bending, into 100 slices of
// equal thickness.  Frame: x across the section, y in the direction of
// bending, origin at the centre of the section, y positive toward the top.
// Slice 1 is the top slice (at the face that a positive curvature
// compresses), slice 100 the bottom slice; slice i lies between SliceY(i + 1)
// and SliceY(i).  Lengths in inches (US) or metres (SI), areas in square
// inches or square metres.
//
// Initialize_EI_Vars lays the grid and fills every array of SliceData for the
// section set up last; the whole record is cleared at every call, so a value
// of an earlier section or thrust never remains.
#pragma once

#include <array>
#include <cstdint>

#include "section/section_state.h"

namespace torvi {

struct SliceData {
    // Extent of the sliced section.
    double SectionDepth = 0.0;    // depth across the slices
    double SectionWidth = 0.0;    // width of the rectangular sections
    double SectionYTop = 0.0;     // highest y of the slicing outline (outline-sliced types)
    double SectionYBottom = 0.0;  // lowest y of the slicing outline (outline-sliced types)

    // Grid.
    double SliceThickness = 0.0;                         // dY, thickness of every slice
    std::array<double, kNumSlices + 2> SliceY{};         // boundaries 1..101, SliceY(1) the top
    SliceArray SliceCenterY{};                           // depth of the centre of slice i below the top
    std::array<std::array<double, 3>, 3> LoadingRotation{};  // [1][1] = cos, [1][2] = -sin, [2][1] = sin, [2][2] = cos

    // Geometry after the rotation by the loading angle.
    PolygonArray RotOutlineX{}, RotOutlineY{};           // outline polygon
    int32_t i_NumShapePoints = 0;                        // vertices of the H outline (12)
    PolygonArray ShapeOutlineX{}, ShapeOutlineY{};       // H outline of types 14 to 17
    PolygonArray RotShapeOutlineX{}, RotShapeOutlineY{};
    PolygonArray RotBarX{}, RotBarY{};                   // bar centres
    PolygonArray RotInnerX{}, RotInnerY{};               // void or core centres

    // Areas per slice.
    SliceArray SliceAreaConcrete{};    // concrete net of bars, casing, core or void and H shape
    SliceArray SliceAreaRebar{};       // longitudinal bars or strands
    SliceArray SliceAreaCasing{};      // casing wall, or the wall of a steel pipe section
    SliceArray SliceAreaCore{};        // steel ring of a pipe core; whole circle of a void
    SliceArray SliceAreaInsideCore{};  // concrete filling a core
    SliceArray SliceAreaCover{};       // unconfined cover concrete (types 12, 13), gross of bars
    SliceArray SliceAreaConfined{};    // confined core concrete (types 12, 13), gross of bars
    SliceArray HPSliceArea{};          // steel H shape

    // Slice ranges.
    int32_t i_CoreTopSlice = 0, i_CoreBottomSlice = 0;  // outer circle of the core sliced last
    int32_t i_HPTopSlice = 0, i_HPBottomSlice = 0;      // H shape
};

extern SliceData g_Slices;

// Lays the current section (g_Section) on its slice grid for the loading
// angle theta (radians), fills every slice area and the slice centres, sets
// the concrete constants with concrete_model and, for sections with strands,
// the prestress strains.  core_concrete_model is the model of the concrete
// inside a core (g_Section.i_CoreConcreteModel is what the slicing reads).
// May set Runtime Errors 71 to 74 (geometry that cannot be sliced) or
// leave an error of the material routines in the status.
void Initialize_EI_Vars(double theta, int32_t concrete_model, int32_t core_concrete_model);

// Steps of Initialize_EI_Vars up to the slice centres: geometry, rotation,
// grid, slice areas.  May set Runtime Errors 71 to 74.
void Lay_Section_On_Slice_Grid(double theta);

// The 12 vertices, counter-clockwise, of an H shape of depth d, flange width
// bf, flange thickness tf and web thickness tw centred at the origin: depth
// along y for the strong axis, flange width along y for the weak axis.
inline constexpr int32_t kNumHOutlinePoints = 12;
void Build_H_Outline(bool strong_axis, double d, double bf, double tf, double tw, PolygonArray& x,
                     PolygonArray& y);

}  // namespace torvi
