// Slice areas of the current section (lengths in | m, areas in2 | m2), the
// geometry checks that keep every slice area meaningful, and the clear bar
// spacing.
#include "section/slice_areas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "section/section_geometry.h"
#include "section/section_state.h"
#include "section/slice_grid.h"

namespace torvi {

namespace {

using namespace SectionTypes;

// ---------------------------------------------------------------------------
// Values of error blocks
// ---------------------------------------------------------------------------

std::string Int_Text(long long v) { return Format_Integer(v, 0); }

// Formats into a 12-wide field using the report's decimal-comma setting, then drops the leading
// blanks. An all-blank field is returned as it is.
std::string Real_Text(double x) {
    const std::string field = Real_Field_Text(x, 12, g_Files.report.comma);
    const std::size_t first = field.find_first_not_of(' ');
    return first == std::string::npos ? field : field.substr(first);
}

// Every error block names the section by its current run number.
std::string Section_Text() { return Int_Text(g_Run.i_CurrentSection); }

// ---------------------------------------------------------------------------
// Circle rule
// ---------------------------------------------------------------------------

// Areas per slice of a round body whose extent runs from level `top` down
// through `extent`, measured as segments of a circle of diameter
// `segment_diameter` from the top and closed with `full_area` in the slice of
// its bottom, so that the slice areas add up to full_area exactly.  Every
// other slice of `out` gets 0.  a and b receive the slices of the top and
// the bottom.
void Circle_Rule(double top, double extent, double segment_diameter, double full_area, SliceArray& out,
                 int32_t& a, int32_t& b) {
    // Every slice outside a..b must read 0, because callers add `out` over a..b or subtract it
    // over all slices.
    out.fill(0.0);
    // Levels are section y values with up as positive. The bottom level is top − extent.
    a = fn_FindSliceY(top);
    b = fn_FindSliceY(top - extent);
    if (b < a) b = a;  // a negative extent is rejected by the geometry check
    // A body lying within one slice puts its whole area in that slice.
    if (a == b) {
        out[a] = full_area;
        return;
    }
    // C[s] is the cumulative segment area from the top down to the lower edge SliceY[s+1] of slice
    // s. The bottom slice is closed with full_area so the parts add up exactly. Example: a=3, b=5
    // gives out3=C3, out4=C4−C3 and out5=full−C4, which sum to full_area.
    SliceArray C{};
    for (int32_t s = a; s < b; ++s) C[s] = fn_Circular_Segment_Area(segment_diameter, top - g_Slices.SliceY[s + 1]);
    C[b] = full_area;
    for (int32_t s = b; s > a; --s) out[s] = C[s] - C[s - 1];
    out[a] = C[a];
}

double Circle_Area(double D) { return kPi * D * D / 4.0; }

bool Is_Steel_Section() { return g_Section.i_SectionMaterial == SectionMaterials::Steel; }

// ---------------------------------------------------------------------------
// Concrete steps
// ---------------------------------------------------------------------------

void Rectangle_Slice_Areas() {
    // Every slice gets the same strip. Example: a 20 × 20 in section cut into 100 slices gives 4
    // in2 per slice.
    const double a = g_Slices.SectionDepth * g_Slices.SectionWidth / g_Section.NumSlicesReal;
    for (int32_t i = 1; i <= kNumSlices; ++i) g_Slices.SliceAreaConcrete[i] = a;
}

void Polygon_Slice_Areas() {
    SliceData& g = g_Slices;
    // Each slice area is the outline strip between the slice's lower edge SliceY[i+1] and its
    // upper edge SliceY[i].
    for (int32_t i = 1; i <= kNumSlices; ++i)
        g.SliceAreaConcrete[i] =
            fn_Polygon_Strip_Area(g.RotOutlineX, g.RotOutlineY, g_Section.i_NumOutlinePoints, g.SliceY[i + 1], g.SliceY[i]);
}

// Rectangle with a confined core inside the cover: the confined part of each
// slice is the core width times the height the slice shares with the core.
void Confined_Rectangle_Slice_Areas() {
    // Example: W=20 and c=2 give a core 16 wide between SectionYTop−2 and SectionYBottom+2. A
    // slice lying wholly in the cover gets F=0 through the max with 0. Cover is the whole strip
    // minus F, and SliceAreaConcrete holds the whole strip.
    SliceData& g = g_Slices;
    const double W = g.SectionWidth, c = g_Section.CurCover;
    const double Wc = W - 2.0 * c;
    const double ct = g.SectionYTop - c, cb = g.SectionYBottom + c;
    for (int32_t i = 1; i <= kNumSlices; ++i) {
        const double yT = g.SliceY[i], yB = g.SliceY[i + 1];
        const double h = yT - yB;
        const double F = Wc * std::max(0.0, std::min(yT, ct) - std::max(yB, cb));
        g.SliceAreaConfined[i] = F;
        g.SliceAreaCover[i] = W * h - F;
        g.SliceAreaConcrete[i] = W * h;
    }
}

// The full circle's slice areas come first, so that cover = concrete − confined. The core circle
// of diameter Dc starts c below the top face, so its cumulative segment is measured to i·thickness
// − c.
void Confined_Circle_Slice_Areas() {
    SliceData& g = g_Slices;
    Compute_Circle_Slice_Areas();
    const double c = g_Section.CurCover;
    const double Dc = g.SectionDepth - 2.0 * c;
    double previous = 0.0;
    for (int32_t i = 1; i <= kNumSlices; ++i) {
        const double cumulative = fn_Circular_Segment_Area(Dc, i * g.SliceThickness - c);
        g.SliceAreaConfined[i] = cumulative - previous;
        g.SliceAreaCover[i] = g.SliceAreaConcrete[i] - g.SliceAreaConfined[i];
        previous = cumulative;
    }
}

// ---------------------------------------------------------------------------
// Geometry checks
// ---------------------------------------------------------------------------

// Penetration of a circle of radius r at (x, y) through the outer boundary of
// the concrete (positive when it reaches outside).
double Outside_Penetration(double x, double y, double r) {
    // A positive result means the circle reaches past the concrete's outer boundary. Example:
    // W=20, x=9, r=1.5 gives 9+1.5−10=0.5, which is outside.
    const SectionWork& w = g_Section;
    const double D = w.StationDepth[1], W = w.StationWidth[1];
    switch (w.i_SectionType) {
        case SquarePile:
        case SquarePileWithCore:
        case RectangularPileConfined:
            return std::max(std::fabs(x) + r - W / 2.0, std::fabs(y) + r - D / 2.0);
        case NoncircularPile:
        case CompositePile: {
            // Outline counter-clockwise: the inside lies to the left of every edge.
            double worst = -1e300;
            // Limiting n to kMaxPolygonPoints keeps the outline reads in range.
            const int32_t n = std::min(w.i_NumOutlinePoints, kMaxPolygonPoints);
            for (int32_t k = 1; k <= n; ++k) {
                // The last vertex joins back to the first to close the outline.
                const int32_t j = k == n ? 1 : k + 1;
                const double ex = w.OutlineX[j] - w.OutlineX[k], ey = w.OutlineY[j] - w.OutlineY[k];
                const double len = std::hypot(ex, ey);
                // A zero-length edge has no direction and is skipped. With no usable edge the
                // result stays −1e300, which never counts as outside.
                if (len <= 0.0) continue;
                // The cross product divided by the edge length is the signed distance from the
                // edge line, positive to its left, which is the inside. r − inside is how far the
                // circle crosses that edge.
                const double inside = (ex * (y - w.OutlineY[k]) - ey * (x - w.OutlineX[k])) / len;
                worst = std::max(worst, r - inside);
            }
            return worst;
        }
        case DrilledShaft:
        case DrilledShaftWithPipeInsert:
        case DrilledShaftConfined:
            return std::hypot(x, y) + r - D / 2.0;
        case DrilledShaftWithPermanentCasing:
        case DrilledShaftWithCasingAndCore:
        case DrilledShaftWithCasingAndHStrongCore:
        case DrilledShaftWithCasingAndHWeakCore:
            // For cased shafts the bound is the inside face of the casing. A negative wall is
            // treated as none.
            return std::hypot(x, y) + r - (D / 2.0 - std::max(w.CurWallThickness, 0.0));
        default:
            // Types without a concrete boundary here return 0, which never exceeds the positive
            // tolerance.
            return 0.0;
    }
}

// Penetration of a circle of radius r at (x, y) into the rectangle
// [x1, x2] x [y1, y2] (positive when they overlap).
double Rectangle_Penetration(double x, double y, double r, double x1, double x2, double y1, double y2) {
    // dx and dy are signed distances outside the x and y sides. Inside the rectangle both are
    // negative and the larger one is minus the depth to the nearest side. Outside it the distance
    // is Euclidean. Example: for [0,2]×[0,2], the point (3,3) with r=1 gives 1−√2≈−0.41, so there
    // is no overlap.
    const double dx = std::max(x1 - x, x - x2), dy = std::max(y1 - y, y - y2);
    const double distance = (dx <= 0.0 && dy <= 0.0) ? std::max(dx, dy) : std::hypot(std::max(dx, 0.0), std::max(dy, 0.0));
    return r - distance;
}

// Penetration of a circle into the H core of a cased shaft (centred at the
// origin of the section).
double H_Core_Penetration(double x, double y, double r) {
    // An H centred at the origin is taken as three rectangles, and the largest penetration into
    // any of them counts.
    const SectionWork& w = g_Section;
    const double h = w.StationCoreDepth[1] / 2.0, b = w.StationCoreWidth[1] / 2.0;
    const double tf = w.ShapeFlangeThickness, tw = w.ShapeWebThickness / 2.0;
    // Strong axis: the flanges are horizontal bands at y=±h and the web is vertical. The weak-axis
    // case swaps x and y.
    if (w.i_SectionType == DrilledShaftWithCasingAndHStrongCore) {
        return std::max({Rectangle_Penetration(x, y, r, -b, b, h - tf, h),
                         Rectangle_Penetration(x, y, r, -b, b, -h, -h + tf),
                         Rectangle_Penetration(x, y, r, -tw, tw, -h + tf, h - tf)});
    }
    return std::max({Rectangle_Penetration(x, y, r, h - tf, h, -b, b),
                     Rectangle_Penetration(x, y, r, -h, -h + tf, -b, b),
                     Rectangle_Penetration(x, y, r, -h + tf, h - tf, -tw, tw)});
}

// The outline polygon turns left (or runs straight on) at every vertex: a
// convex outline listed counter-clockwise, as a chamfered square or an
// octagon of sound dimensions is.
bool Outline_Is_Convex(double tol) {
    // tol² is compared because the cross product has area units.
    const SectionWork& w = g_Section;
    const int32_t n = w.i_NumOutlinePoints;
    // Too few or too many points is not a convex outline, so the check fails.
    if (n < 3 || n > kMaxPolygonPoints) return false;
    for (int32_t k = 1; k <= n; ++k) {
        // k%n+1 wraps, so the last two corners use the first vertices. Example: (0,0),(1,0),(1,1)
        // gives a cross product of 1, which is a left turn.
        const int32_t j = k % n + 1, l = j % n + 1;
        const double ax = w.OutlineX[j] - w.OutlineX[k], ay = w.OutlineY[j] - w.OutlineY[k];
        const double bx = w.OutlineX[l] - w.OutlineX[j], by = w.OutlineY[l] - w.OutlineY[j];
        if (ax * by - ay * bx < -tol * tol) return false;
    }
    return true;
}

bool Has_Voids_Or_Cores(int32_t type) {
    return type == SquarePileWithCore || type == DrilledShaftWithPipeInsert || type == DrilledShaftWithCasingAndCore ||
           type == CompositePile;
}

bool Has_H_Core(int32_t type) {
    return type == DrilledShaftWithCasingAndHStrongCore || type == DrilledShaftWithCasingAndHWeakCore;
}

int32_t Num_Inner_Circles() { return std::clamp(g_Section.i_NumInnerPoints, 0, kMaxStations); }

bool Bar_Count_Is_Valid() {
    const int32_t n = g_Section.i_CurNumBars;
    if (n >= 0 && n <= kMaxBars) return true;
    // Error 71 names the section and the bad count. The caller stops on false.
    Stop_With_Runtime_Error(71, "RUN071", {Section_Text(), Int_Text(n)});
    return false;
}

}  // namespace

// Checks run in order, and the first failure reports its error and returns false. The dimension
// check must come first, because tol is scaled from D and W. Example: D=36 gives tol=3.6e-5.
bool Check_Section_Geometry() {
    const SectionWork& w = g_Section;
    const int32_t type = w.i_SectionType;
    if (!Bar_Count_Is_Valid()) return false;

    const double D = w.StationDepth[1], W = w.StationWidth[1];
    const bool has_width = type == SquarePile || type == SquarePileWithCore || type == RectangularPileConfined ||
                           type == SteelHStrongPile || type == SteelHWeakPile;
    // Written as !(D > 0.0) so that a NaN dimension is rejected too.
    if (!(D > 0.0) || (has_width && !(W > 0.0))) {
        Stop_With_Runtime_Error(74, "RUN074/dims", {Section_Text(), Real_Text(D), Real_Text(W)});
        return false;
    }
    const double tol = 1e-6 * std::max(D, has_width ? W : 0.0);

    if ((type == NoncircularPile || type == CompositePile) && !Outline_Is_Convex(tol)) {
        Stop_With_Runtime_Error(74, "RUN074/chamfer", {Section_Text(), Real_Text(D)});
        return false;
    }

    const bool has_wall = type == DrilledShaftWithPermanentCasing || type == DrilledShaftWithCasingAndCore ||
                          type == SteelPipePile || Has_H_Core(type);
    // A wall is allowed to reach up to the radius. Only 2t > D is rejected.
    if (has_wall && (w.CurWallThickness < 0.0 || 2.0 * w.CurWallThickness > D)) {
        Stop_With_Runtime_Error(74, "RUN074/wall", {Section_Text(), Real_Text(D), Real_Text(w.CurWallThickness)});
        return false;
    }

    if (type == SteelHStrongPile || type == SteelHWeakPile || Has_H_Core(type)) {
        const double d = Has_H_Core(type) ? w.StationCoreDepth[1] : D;
        const double bf = Has_H_Core(type) ? w.StationCoreWidth[1] : W;
        const double tf = w.ShapeFlangeThickness, tw = w.ShapeWebThickness;
        // Both flanges must fit within the depth and the web within the flange width.
        if (!(d > 0.0) || !(bf > 0.0) || tf < 0.0 || tw < 0.0 || 2.0 * tf > d || tw > bf) {
            Stop_With_Runtime_Error(74, "RUN074/flange",
                                    {Section_Text(), Real_Text(bf), Real_Text(d), Real_Text(tf), Real_Text(tw)});
            return false;
        }
    }

    if (type == RectangularPileConfined || type == DrilledShaftConfined) {
        const double c = w.CurCover;
        const double smallest = type == RectangularPileConfined ? std::min(D, W) : D;
        // The cover must stay strictly below half the smallest dimension, so the confined core
        // keeps a positive size.
        if (c < 0.0 || 2.0 * c >= smallest) {
            Stop_With_Runtime_Error(73, "RUN073/confined", {Section_Text(), Real_Text(c)});
            return false;
        }
    }

    if (Has_Voids_Or_Cores(type)) {
        for (int32_t k = 1; k <= Num_Inner_Circles(); ++k) {
            const double Dk = w.StationInnerDiameter[k], tk = w.CoreWallThickness;
            // A zero diameter passes, because it means there is no void or core at that point.
            if (Dk < 0.0 || tk < 0.0 || 2.0 * tk > Dk || Outside_Penetration(w.InnerX[k], w.InnerY[k], Dk / 2.0) > tol) {
                Stop_With_Runtime_Error(73, "RUN073", {Section_Text(), Real_Text(Dk), Real_Text(tk)});
                return false;
            }
        }
    }

    // Every vertex of the H must lie inside the casing's inner face. The casing bore is a circle,
    // which is convex, so vertices inside it put the whole outline inside it.
    if (Has_H_Core(type)) {
        PolygonArray hx{}, hy{};
        Build_H_Outline(type == DrilledShaftWithCasingAndHStrongCore, w.StationCoreDepth[1], w.StationCoreWidth[1],
                        w.ShapeFlangeThickness, w.ShapeWebThickness, hx, hy);
        for (int32_t k = 1; k <= kNumHOutlinePoints; ++k) {
            if (Outside_Penetration(hx[k], hy[k], 0.0) > tol) {
                Stop_With_Runtime_Error(73, "RUN073/h",
                                        {Section_Text(), Real_Text(w.StationCoreWidth[1]), Real_Text(w.StationCoreDepth[1]),
                                         Real_Text(D - 2.0 * w.CurWallThickness)});
                return false;
            }
        }
    }

    // i_CurNumBars has already been checked against kMaxBars by Bar_Count_Is_Valid, so the bar
    // reads stay in range.
    for (int32_t k = 1; k <= w.i_CurNumBars; ++k) {
        const double d = w.CurBarDiameter[k], A = w.CurBarArea[k];
        if (d < 0.0 || A < 0.0) {
            Stop_With_Runtime_Error(72, "RUN072/size", {Int_Text(k), Section_Text(), Real_Text(d), Real_Text(A)});
            return false;
        }
        const double x = w.CurBarX[k], y = w.CurBarY[k], r = d / 2.0;
        bool outside = Outside_Penetration(x, y, r) > tol;
        if (Has_Voids_Or_Cores(type)) {
            for (int32_t j = 1; j <= Num_Inner_Circles(); ++j) {
                if (!(w.StationInnerDiameter[j] > 0.0)) continue;  // no void or core at this point
                const double reach = w.StationInnerDiameter[j] / 2.0 + r;
                // The bar overlaps this void or core when its centre is nearer than the sum of the
                // two radii.
                if (reach - std::hypot(x - w.InnerX[j], y - w.InnerY[j]) > tol) outside = true;
            }
        }
        if (Has_H_Core(type) && H_Core_Penetration(x, y, r) > tol) outside = true;
        if (outside) {
            Stop_With_Runtime_Error(72, "RUN072", {Int_Text(k), Section_Text(), Real_Text(x), Real_Text(y), Real_Text(d)});
            return false;
        }
    }
    return true;
}

void Compute_Circle_Slice_Areas() {
    SliceData& g = g_Slices;
    double previous = 0.0;
    for (int32_t i = 1; i <= kNumSlices; ++i) {
        // The cumulative segment runs from the top face down to the bottom of slice i, and the
        // difference from the previous value is the slice's part.
        const double cumulative = fn_Circular_Segment_Area(g.SectionDepth, i * g.SliceThickness);
        g.SliceAreaConcrete[i] = cumulative - previous;
        previous = cumulative;
    }
}

void Compute_Casing_Slice_Areas() {
    SliceData& g = g_Slices;
    g.SliceAreaCasing.fill(0.0);
    const double D = g.SectionDepth, t = g_Section.CurWallThickness;
    if (t <= 0.0) return;

    SliceArray O{};
    // O holds the cumulative outer-circle segments down to each slice's lower edge. The top of the
    // circle is at y=D/2, so the segment height is D/2 − SliceY[s+1]. The last slice is closed
    // with the full circle area.
    for (int32_t s = 1; s < kNumSlices; ++s) O[s] = fn_Circular_Segment_Area(D, D / 2.0 - g.SliceY[s + 1]);
    O[kNumSlices] = Circle_Area(D);
    for (int32_t s = kNumSlices; s > 1; --s) g.SliceAreaCasing[s] = O[s] - O[s - 1];
    g.SliceAreaCasing[1] = O[1];

    const double Di = D - 2.0 * t;
    SliceArray inner{};
    int32_t a = 0, b = 0;
    // The inner circle starts at the casing's inside face, D/2 − t. Subtracting it leaves the ring
    // per slice.
    Circle_Rule(D / 2.0 - t, Di, Di, Circle_Area(Di), inner, a, b);
    for (int32_t s = 1; s <= kNumSlices; ++s) g.SliceAreaCasing[s] -= inner[s];

    // In a concrete shaft the ring is cut out of the full-circle concrete areas. A steel pipe has
    // no concrete areas to reduce.
    if (!Is_Steel_Section())
        for (int32_t s = 1; s <= kNumSlices; ++s) g.SliceAreaConcrete[s] -= g.SliceAreaCasing[s];
}

void Compute_Rebar_Slice_Areas() {
    SliceData& g = g_Slices;
    const SectionWork& w = g_Section;
    g.SliceAreaRebar.fill(0.0);
    // With an invalid bar count, the rebar stays zero and the concrete is left untouched.
    if (!Bar_Count_Is_Valid()) return;
    SliceArray bar{};
    for (int32_t k = 1; k <= w.i_CurNumBars; ++k) {
        const double A = w.CurBarArea[k], d = w.CurBarDiameter[k];
        // Example: A=1.0 in2 gives de=√(4/π)≈1.128. The segments follow this equal-area circle
        // over the bar's height d and are closed with A, so the bar's slice parts add up exactly
        // to A.
        const double de = std::sqrt(4.0 * std::max(A, 0.0) / kPi);  // diameter of the circle of the bar's area
        int32_t a = 0, b = 0;
        Circle_Rule(g.RotBarY[k] + d / 2.0, d, de, A, bar, a, b);
        for (int32_t s = a; s <= b; ++s) g.SliceAreaRebar[s] += bar[s];
    }
    // The bars' area is removed from the concrete only after any casing has been taken out.
    for (int32_t s = 1; s <= kNumSlices; ++s) g.SliceAreaConcrete[s] -= g.SliceAreaRebar[s];
}

void Compute_Core_Slice_Areas(int32_t k) {
    SliceData& g = g_Slices;
    const SectionWork& w = g_Section;
    // Both arrays restart from zero on each call. With several inner circles they hold only the
    // last circle's areas and core slice range, while SliceAreaConcrete has lost every circle.
    g.SliceAreaCore.fill(0.0);
    g.SliceAreaInsideCore.fill(0.0);
    if (k < 1 || k > kMaxStations) return;
    const double Dk = w.StationInnerDiameter[k], yk = g.RotInnerY[k], tk = w.CoreWallThickness;

    // The whole circle leaves the concrete. Its top and bottom slices become the core range used
    // by the core force and moment.
    Circle_Rule(yk + Dk / 2.0, Dk, Dk, Circle_Area(Dk), g.SliceAreaCore, g.i_CoreTopSlice, g.i_CoreBottomSlice);
    for (int32_t s = 1; s <= kNumSlices; ++s) g.SliceAreaConcrete[s] -= g.SliceAreaCore[s];
    if (tk <= 0.0 && !w.b_FillCoreWithConcrete) return;  // a void: the concrete has lost its circle

    // A wall leaves a ring as the core area. With tk ≤ 0 and the core filled, Din=Dk, so the ring
    // is about zero and the inner circle holds the whole area.
    const double Din = Dk - 2.0 * tk;
    SliceArray inner{};
    int32_t a = 0, b = 0;
    Circle_Rule(yk + Dk / 2.0 - tk, Din, Din, Circle_Area(Din), inner, a, b);
    for (int32_t s = 1; s <= kNumSlices; ++s) g.SliceAreaCore[s] -= inner[s];
    // The inside area is kept only when a core concrete model is set and the core is filled.
    if (w.i_CoreConcreteModel != ConcreteModels::NoConcrete) g.SliceAreaInsideCore = inner;
    if (!w.b_FillCoreWithConcrete) g.SliceAreaInsideCore.fill(0.0);
}

void Compute_HP_Slice_Areas() {
    SliceData& g = g_Slices;
    g.HPSliceArea.fill(0.0);
    double low = 0.0, high = 0.0;
    // The H's vertical extent decides which slices can hold any of its area.
    Polygon_Y_Extent(g.RotShapeOutlineY, g.i_NumShapePoints, low, high);
    g.i_HPTopSlice = fn_FindSliceY(high);
    g.i_HPBottomSlice = fn_FindSliceY(low);
    for (int32_t s = g.i_HPTopSlice; s <= g.i_HPBottomSlice; ++s)
        g.HPSliceArea[s] =
            fn_Polygon_Strip_Area(g.RotShapeOutlineX, g.RotShapeOutlineY, g.i_NumShapePoints, g.SliceY[s + 1], g.SliceY[s]);
    // A cased shaft's H core displaces concrete. A bare H pile has no concrete to reduce.
    if (!Is_Steel_Section())
        for (int32_t s = 1; s <= kNumSlices; ++s) g.SliceAreaConcrete[s] -= g.HPSliceArea[s];
}

void Compute_Slice_Areas() {
    SliceData& g = g_Slices;
    // Every area and slice range starts from zero, so a failed geometry check leaves a section
    // with no areas at all.
    for (SliceArray* a : {&g.SliceAreaConcrete, &g.SliceAreaRebar, &g.SliceAreaCasing, &g.SliceAreaCore,
                          &g.SliceAreaInsideCore, &g.SliceAreaCover, &g.SliceAreaConfined, &g.HPSliceArea})
        a->fill(0.0);
    g.i_CoreTopSlice = g.i_CoreBottomSlice = g.i_HPTopSlice = g.i_HPBottomSlice = 0;
    if (!Check_Section_Geometry()) return;

    // The base concrete areas are laid first in each case. Casing, rebar, core and H areas then
    // subtract from them, so this order must be kept.
    switch (g_Section.i_SectionType) {
        case SquarePile:
            Rectangle_Slice_Areas();
            Compute_Rebar_Slice_Areas();
            break;
        case SquarePileWithCore:
            Rectangle_Slice_Areas();
            Compute_Rebar_Slice_Areas();
            Compute_Core_Slice_Areas(1);
            break;
        case DrilledShaft:
            Compute_Circle_Slice_Areas();
            Compute_Rebar_Slice_Areas();
            break;
        case DrilledShaftWithPipeInsert:
            Compute_Circle_Slice_Areas();
            Compute_Rebar_Slice_Areas();
            Compute_Core_Slice_Areas(1);
            break;
        case DrilledShaftWithPermanentCasing:
            Compute_Circle_Slice_Areas();
            Compute_Casing_Slice_Areas();
            Compute_Rebar_Slice_Areas();
            break;
        case DrilledShaftWithCasingAndCore:
            Compute_Circle_Slice_Areas();
            Compute_Casing_Slice_Areas();
            Compute_Rebar_Slice_Areas();
            Compute_Core_Slice_Areas(1);
            break;
        case SteelPipePile:
            Compute_Casing_Slice_Areas();
            break;
        case NoncircularPile:
            Polygon_Slice_Areas();
            Compute_Rebar_Slice_Areas();
            break;
        case CompositePile:
            Polygon_Slice_Areas();
            Compute_Rebar_Slice_Areas();
            for (int32_t k = 1; k <= Num_Inner_Circles(); ++k) Compute_Core_Slice_Areas(k);
            break;
        case RectangularPileConfined:
            Confined_Rectangle_Slice_Areas();
            Compute_Rebar_Slice_Areas();
            break;
        case DrilledShaftConfined:
            Confined_Circle_Slice_Areas();
            Compute_Rebar_Slice_Areas();
            break;
        case DrilledShaftWithCasingAndHStrongCore:
        case DrilledShaftWithCasingAndHWeakCore:
            Compute_Circle_Slice_Areas();
            Compute_Casing_Slice_Areas();
            Compute_Rebar_Slice_Areas();
            Compute_HP_Slice_Areas();
            break;
        case SteelHStrongPile:
        case SteelHWeakPile:
            Compute_HP_Slice_Areas();
            break;
        default:
            // Types not listed keep the zero areas set above.
            break;
    }
}

void Compute_Slice_Centroids() {
    SliceData& g = g_Slices;
    // Centres are evenly spaced and measured down from the top face. Example: depth 20 in and 100
    // slices give 0.1, 0.3, 0.5 and so on.
    const double step = g.SectionDepth / g_Section.NumSlices;
    g.SliceCenterY[1] = g.SectionDepth / (2.0 * g_Section.NumSlices);
    for (int32_t i = 2; i <= kNumSlices; ++i) g.SliceCenterY[i] = g.SliceCenterY[i - 1] + step;
}

void Compute_Min_Bar_Spacing(double& spacing, int32_t& bar1, int32_t& bar2) {
    const SectionWork& w = g_Section;
    const int32_t n = std::min(w.i_CurNumBars, kMaxBars);
    // The clear distance is the centre distance minus the two bar radii.
    auto clear = [&](int32_t i, int32_t j) {
        return std::hypot(w.CurBarX[i] - w.CurBarX[j], w.CurBarY[i] - w.CurBarY[j]) -
               (w.CurBarDiameter[i] + w.CurBarDiameter[j]) / 2.0;
    };
    // With fewer than two bars there is no pair, so the spacing is 0 and both bars are reported as
    // the bar count.
    if (n < 2) {
        spacing = 0.0;
        bar1 = bar2 = w.i_CurNumBars;
        return;
    }
    // Bars of one bundle touch: with bundles of m consecutive bars only bars
    // of different bundles are compared.  Every bar placed belongs to a
    // bundle, so the bundles follow from the bars themselves (the layout's
    // count line is not used and may hold 0).
    const int32_t m = w.i_CurBarsPerBundle;
    // Bundles are recognised only for circular or rectangular layouts with more than one bar per
    // bundle.
    const bool bundled = (w.b_CurRebarCircle || w.b_CurRebarRectangular) && m > 1;
    // When every bar lies in one bundle, there are no two bundles to compare.
    if (bundled && n <= m) {
        spacing = 0.0;
        bar1 = bar2 = w.i_CurNumBars;
        return;
    }
    // Bars i and j share a bundle when (i−1)/group matches. Example: with m=2, bars 1–2 form
    // bundle 0 and bars 3–4 form bundle 1.
    const int32_t group = bundled ? m : 1;
    // The pair reported when no two bars are apart by more than 0.0001.
    bar1 = 1;
    // The default pair is the first bar and the first bar of the next bundle.
    bar2 = group + 1;
    spacing = clear(bar1, bar2);
    // Pairs whose spacings differ by rounding only (the bundles of a circle
    // are all alike) count as equal: the first of them is reported.
    constexpr double kSameSpacing = 1e-9;
    bool found = false;
    double smallest = 0.0;
    for (int32_t i = 1; i <= n; ++i)
        for (int32_t j = i + 1; j <= n; ++j) {
            if ((i - 1) / group == (j - 1) / group) continue;
            const double s = clear(i, j);
            // Spacings of 0.0001 or less, such as touching or overlapping bars, are passed over. A
            // pair replaces the current one only when it is smaller by more than the relative
            // 1e-9.
            if (s > 0.0001 && (!found || s < smallest * (1.0 - kSameSpacing))) {
                found = true;
                smallest = s;
                bar1 = i;
                bar2 = j;
            }
        }
    // When no pair passed, the spacing stays the default pair's clear distance, which can be
    // 0.0001 or less.
    if (found) spacing = smallest;
}

}  // namespace torvi
