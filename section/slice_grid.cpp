// Section geometry and slice grid: outline polygon, bar, void and core
// positions after the rotation by the loading angle, and the 100 slice
// levels of the current section (lengths in | m).
#include "section/slice_grid.h"

#include <cmath>

#include "core/error_stop.h"
#include "section/material_constants.h"
#include "section/prestress.h"
#include "section/section_geometry.h"
#include "section/slice_areas.h"

namespace torvi {

// Reset to a default-built SliceData at the start of every Lay_Section_On_Slice_Grid call, so
// areas, ranges and rotated points of an earlier section or angle never carry over.
constinit SliceData g_Slices;

// The arrays are 1-based: vertices go into entries 1..12, and index 0 and any entries past 12 stay
// zero from the fills. Example, strong axis with d = 0.3, bf = 0.3, tf = 0.02: h = 0.15 and b =
// 0.15, so vertex 3 is (0.15, -0.13), the inner corner of the bottom flange.
void Build_H_Outline(bool strong_axis, double d, double bf, double tf, double tw, PolygonArray& x,
                     PolygonArray& y) {
    x.fill(0.0);
    y.fill(0.0);
    const double h = d / 2.0, b = bf / 2.0, w = tw / 2.0;
    if (strong_axis) {
        const double px[kNumHOutlinePoints] = {-b, b, b, w, w, b, b, -b, -b, -w, -w, -b};
        const double py[kNumHOutlinePoints] = {-h, -h, -h + tf, -h + tf, h - tf, h - tf,
                                               h,  h,  h - tf,  h - tf,  -h + tf, -h + tf};
        for (int32_t k = 1; k <= kNumHOutlinePoints; ++k) {
            x[k] = px[k - 1];
            y[k] = py[k - 1];
        }
    } else {
        // Weak axis: depth runs along x, so the flanges are the strips at x = ±h of thickness tf
        // spanning y = ±b, and the web joins them within y = ±tw/2.
        const double px[kNumHOutlinePoints] = {-h, -h + tf, -h + tf, h - tf, h - tf, h,
                                               h,  h - tf,  h - tf,  -h + tf, -h + tf, -h};
        const double py[kNumHOutlinePoints] = {-b, -b, -w, -w, -b, -b, b, b, w, w, b, b};
        for (int32_t k = 1; k <= kNumHOutlinePoints; ++k) {
            x[k] = px[k - 1];
            y[k] = py[k - 1];
        }
    }
}

void Lay_Section_On_Slice_Grid(double theta) {
    using namespace SectionTypes;
    SectionWork& w = g_Section;
    g_Slices = SliceData{};
    SliceData& g = g_Slices;
    const int32_t type = w.i_SectionType;
    const double D = w.StationDepth[1];
    const double W = w.StationWidth[1];

    g.SectionDepth = D;
    // Only the rectangular types have a width of their own; every other type gets a width equal to
    // its depth.
    g.SectionWidth = (type == SquarePile || type == SquarePileWithCore || type == RectangularPileConfined) ? W : D;

    // 2D rotation by the loading angle, kept 1-based in a 3x3 array; the Rotate_Polygon calls
    // below use it.
    const double c = std::cos(theta), s = std::sin(theta);
    g.LoadingRotation[1][1] = c;
    g.LoadingRotation[1][2] = -s;
    g.LoadingRotation[2][1] = s;
    g.LoadingRotation[2][2] = c;

    auto rotate_bars = [&] { Rotate_Polygon(w.CurBarX, w.CurBarY, g.RotBarX, g.RotBarY, w.i_CurNumBars); };
    auto rotate_inner = [&](int32_t n) { Rotate_Polygon(w.InnerX, w.InnerY, g.RotInnerX, g.RotInnerY, n); };
    auto outline_extent = [&](const PolygonArray& y, int32_t n) {
        Polygon_Y_Extent(y, n, g.SectionYBottom, g.SectionYTop);
        g.SectionDepth = g.SectionYTop - g.SectionYBottom;
    };
    auto build_h = [&](bool strong, double d, double bf) {
        g.i_NumShapePoints = kNumHOutlinePoints;
        Build_H_Outline(strong, d, bf, w.ShapeFlangeThickness, w.ShapeWebThickness, g.ShapeOutlineX,
                        g.ShapeOutlineY);
        Rotate_Polygon(g.ShapeOutlineX, g.ShapeOutlineY, g.RotShapeOutlineX, g.RotShapeOutlineY,
                       g.i_NumShapePoints);
    };

    double dY = 0.0, top = 0.0;
    switch (type) {
        case SquarePile:
        case SquarePileWithCore:
        case RectangularPileConfined: {
            const double hw = g.SectionWidth / 2.0, hd = g.SectionDepth / 2.0;
            w.OutlineX.fill(0.0);
            w.OutlineY.fill(0.0);
            w.i_NumOutlinePoints = 4;
            w.OutlineX[1] = -hw, w.OutlineY[1] = -hd;
            w.OutlineX[2] = hw, w.OutlineY[2] = -hd;
            w.OutlineX[3] = hw, w.OutlineY[3] = hd;
            w.OutlineX[4] = -hw, w.OutlineY[4] = hd;
            Rotate_Polygon(w.OutlineX, w.OutlineY, g.RotOutlineX, g.RotOutlineY, w.i_NumOutlinePoints);
            rotate_bars();
            // The depth is taken from the rotated outline, not from D. A 0.5 square turned 45
            // degrees spans about 0.707 in y, so the slices run corner to corner from the rotated
            // top.
            outline_extent(g.RotOutlineY, w.i_NumOutlinePoints);
            if (type == SquarePileWithCore) rotate_inner(1);
            // fabs keeps dY positive even if the extent comes out reversed.
            dY = std::fabs(g.SectionDepth) / w.NumSlicesReal;
            top = g.SectionYTop;
            break;
        }
        case NoncircularPile:
        case CompositePile:
            Rotate_Polygon(w.OutlineX, w.OutlineY, g.RotOutlineX, g.RotOutlineY, w.i_NumOutlinePoints);
            rotate_bars();
            outline_extent(g.RotOutlineY, w.i_NumOutlinePoints);
            if (type == CompositePile) rotate_inner(w.i_NumInnerPoints);
            dY = std::fabs(g.SectionDepth) / w.NumSlicesReal;
            top = g.SectionYTop;
            break;
        case DrilledShaft:
        case DrilledShaftConfined:
            rotate_bars();
            // A circle has the same depth at any angle, so no outline is needed and the grid runs
            // from D/2 down to -D/2. For example, D = 1.0 with NumSlicesReal = 100 gives dY =
            // 0.01.
            dY = g.SectionDepth / w.NumSlicesReal;
            top = g.SectionDepth / 2.0;
            break;
        case DrilledShaftWithPermanentCasing:
            rotate_bars();
            dY = D / w.NumSlicesReal;
            top = D / 2.0;
            break;
        case DrilledShaftWithPipeInsert:
        case DrilledShaftWithCasingAndCore:
            rotate_bars();
            rotate_inner(1);
            dY = D / w.NumSlicesReal;
            top = D / 2.0;
            break;
        // No bars are rotated for this type; only the grid over the pipe depth is laid.
        case SteelPipePile:
            g.SectionDepth = D;
            dY = D / w.NumSlicesReal;
            top = D / 2.0;
            break;
        case DrilledShaftWithCasingAndHStrongCore:
        case DrilledShaftWithCasingAndHWeakCore:
            build_h(type == DrilledShaftWithCasingAndHStrongCore, w.StationCoreDepth[1], w.StationCoreWidth[1]);
            rotate_bars();
            dY = D / w.NumSlicesReal;
            top = D / 2.0;
            break;
        case SteelHStrongPile:
            build_h(true, D, W);
            // The extent of the rotated H is stored in SectionYTop and SectionYBottom, but the
            // grid below uses the unrotated depth D with top D/2.
            outline_extent(g.RotShapeOutlineY, g.i_NumShapePoints);
            dY = D / w.NumSlicesReal;
            top = D / 2.0;
            break;
        case SteelHWeakPile:
            build_h(false, D, W);
            outline_extent(g.RotShapeOutlineY, g.i_NumShapePoints);
            // On the weak axis the flange width lies along y, so W rather than D sets the grid.
            dY = W / w.NumSlicesReal;
            top = W / 2.0;
            break;
        // For any other type, dY and top stay zero, so every slice boundary is zero.
        default:
            break;
    }

    g.SliceThickness = dY;
    // Boundaries step down from the top, and there is one more boundary than there are slices.
    // With top 0.5 and dY 0.01, SliceY(1) = 0.5, SliceY(51) = 0.0 and SliceY(101) = -0.5.
    for (int32_t i = 1; i <= kNumSlices + 1; ++i) g.SliceY[i] = top - (i - 1) * dY;

    Compute_Slice_Areas();
    // After Runtime Errors 71 to 74 the areas stay zero and the centres are not computed.
    if (Run_Failed()) return;
    Compute_Slice_Centroids();
}

void Initialize_EI_Vars(double theta, int32_t concrete_model, [[maybe_unused]] int32_t core_concrete_model) {
    // Each later step runs only if the one before it left no error in the run status.
    Lay_Section_On_Slice_Grid(theta);
    if (Run_Failed()) return;
    Set_Concrete_Constants(concrete_model);
    if (Run_Failed()) return;
    // Prestress strains are computed only for steel models from FirstPrestressedModel on, and only
    // when i_AngleIndex is 1. For other angles this call does not touch g_Prestress.
    if (g_Section.i_SteelModel >= SteelModels::FirstPrestressedModel && g_Section.i_AngleIndex == 1)
        Calc_Bending_Strains_Due_To_Prestressing();
}

}  // namespace torvi
