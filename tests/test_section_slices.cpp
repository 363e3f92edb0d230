// Slice grid and slice areas of every internal section type: the areas of
// each material summed over the 100 slices against hand-computed areas,
// symmetry of the slicing, the slice grid of typical sections, the bar
// slicing at the faces of the section, and the clear bar spacing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/run_state.h"
#include "section/section_setup.h"
#include "section/slice_areas.h"
#include "section/slice_grid.h"
#include "tests/section_test_fixture.h"

namespace torvi {
namespace {

using test::SectionTest;
constexpr double pi = kPi;

// Sum and first moment about the centre of the section of one area array.
double Sum(const SliceArray& a) {
    // Adds slices 1 to kNumSlices; index 0 of a SliceArray is never read here, so the arrays are
    // treated as 1-based.
    double s = 0.0;
    for (int i = 1; i <= kNumSlices; ++i) s += a[i];
    return s;
}
double First_Moment(const SliceArray& a) {
    double m = 0.0;
    // Each slice's area acts at the midpoint of its two bounding ordinates SliceY[i] and SliceY[i
    // + 1], so SliceY holds kNumSlices + 1 boundaries measured from the centre. A section that is
    // symmetric top to bottom gives a moment of about zero.
    for (int i = 1; i <= kNumSlices; ++i) m += a[i] * 0.5 * (g_Slices.SliceY[i] + g_Slices.SliceY[i + 1]);
    return m;
}

// Strands as the strand set-up places them: straight into the working bars.
void Add_Working_Bar(double x, double y, double d, double area) {
    // Writes to the working bar arrays of g_Section rather than to the input record, so it must
    // run after Setup_Section_Properties, which would otherwise rebuild them.
    SectionWork& w = g_Section;
    // Pre-increment keeps the bars 1-based: the first bar goes in slot 1, and i_CurNumBars ends
    // equal to the number placed.
    const int32_t k = ++w.i_CurNumBars;
    w.CurBarX[k] = x;
    w.CurBarY[k] = y;
    w.CurBarDiameter[k] = d;
    w.CurBarArea[k] = area;
}
void Add_Working_Bar_Circle(int n, double R, double d, double area) {
    // Spaces n bars evenly on radius R, starting at angle 0 (x = R, y = 0) and going
    // counter-clockwise.
    for (int k = 0; k < n; ++k) Add_Working_Bar(R * std::cos(2 * pi * k / n), R * std::sin(2 * pi * k / n), d, area);
}

// Expected totals of one section.
struct Areas {
    // Every total defaults to zero, so a case names only the materials it holds; each unnamed
    // material must then slice to zero area.
    double concrete = 0, rebar = 0, casing = 0, core = 0, inside_core = 0, hp = 0, confined = 0, cover = 0;
};

struct SliceCase {
    const char* name;
    int32_t type;                                     // expected internal section type
    // Fills the SectionRecord before set-up; the comma-separated assignments in the cases are
    // plain sequenced stores.
    std::function<void(SectionRecord&)> record;       // the section as input (in, psi)
    // A null strands function means the record alone defines the bars; otherwise the bars are
    // added to the working arrays after set-up.
    std::function<void()> strands;                   // bars placed by the strand set-up, if any
    Areas expected;
};

// Area of a round bar of diameter d.  Bars whose area matches their nominal
// diameter are sliced symmetrically about their centres.
double bar(double d) { return pi * d * d / 4.0; }

// Area of a square of width a with the four corners cut back to e from the
// centre line: the square less four right triangles with legs a/2 - e.
double Cut_Square(double a, double e) { return a * a - 2.0 * (a / 2 - e) * (a / 2 - e); }

std::vector<SliceCase> Slice_Cases() {
    auto concrete = [](SectionRecord& r) {
        r.SecFc = 4000;
        r.SecBarFy = 60000;
        r.SecBarE = 29e6;
        r.SecAggregateSize = 0.75;
    };
    // Adds n bars on radius R to the input record, numbered from 1 after any bars already present.
    auto bars = [](SectionRecord& r, int n, double R, double d, double a) {
        for (int k = 0; k < n; ++k) {
            const int j = ++r.i_SecNumBars;
            r.SecBarX[j] = R * std::cos(2 * pi * k / n);
            r.SecBarY[j] = R * std::sin(2 * pi * k / n);
            r.SecBarDiameter[j] = d;
            r.SecBarArea[j] = a;
        }
    };
    // Puts one bar at each of (±x, ±y), so four bars per call.
    auto corner_bars = [](SectionRecord& r, double x, double y, double d, double a) {
        for (double sx : {-1.0, 1.0})
            for (double sy : {-1.0, 1.0}) {
                const int j = ++r.i_SecNumBars;
                r.SecBarX[j] = sx * x;
                r.SecBarY[j] = sy * y;
                r.SecBarDiameter[j] = d;
                r.SecBarArea[j] = a;
            }
    };
    auto casing = [](SectionRecord& r, double D, double t) {
        r.SecDiameter = D;
        r.SecWallThickness = t;
        r.SecSteelFy = 36000;
        r.SecSteelE = 29e6;
    };
    auto h_shape = [](SectionRecord& r) {
        r.SecWidth = 14.5;
        r.SecDepth = 14.0;
        r.SecFlangeThickness = 0.75;
        r.SecWebThickness = 0.5;
    };
    // 2 (14.5)(0.75) + (14 - 1.5)(0.5) = 21.75 + 6.25 = 28.
    const double H = 2 * 14.5 * 0.75 + (14.0 - 2 * 0.75) * 0.5;  // flanges and web: 28
    // Ring between the 48 in outside diameter and the 47 in inside diameter left by a 0.5 in wall:
    // π/4 × 95.
    const double casing48 = pi / 4 * (48.0 * 48.0 - 47.0 * 47.0);
    // Concrete disc inside the casing, before the bar and core areas are taken out.
    const double inside48 = pi / 4 * 47.0 * 47.0;

    return {
        {"rectangle with bars", SectionTypes::SquarePile,
         [=](SectionRecord& r) {
             // A 10 by 12 rectangle gives 120 in² of gross concrete, and each corner bar's area
             // comes out of it.
             r.i_SecType = 0, r.SecWidth = 10, r.SecDepth = 12;
             concrete(r);
             // Bars at (±3, ±4) sit well inside the 10 by 12 outline, so each bar's whole area is
             // sliced.
             corner_bars(r, 3, 4, 1.0, bar(1.0));
         },
         nullptr, {.concrete = 120 - 4 * bar(1.0), .rebar = 4 * bar(1.0)}},
        {"square with circular void", SectionTypes::SquarePileWithCore,
         [=](SectionRecord& r) { r.i_SecType = 8, r.SecDiameter = 16, r.SecVoidDiameter = 8, concrete(r); },
         [] { for (double sx : {-6.0, 6.0}) for (double sy : {-6.0, 6.0}) Add_Working_Bar(sx, sy, 0.5, bar(0.5)); },
         {.concrete = 256 - pi * 16 - 4 * bar(0.5), .rebar = 4 * bar(0.5), .core = pi * 16}},
        {"circle with bars", SectionTypes::DrilledShaft,
         [=](SectionRecord& r) { r.i_SecType = 1, r.SecDiameter = 36, concrete(r), bars(r, 6, 14, 1.128, bar(1.128)); },
         nullptr, {.concrete = pi * 324 - 6 * bar(1.128), .rebar = 6 * bar(1.128)}},
        {"ring (hollow round prestressed)", SectionTypes::DrilledShaftWithPipeInsert,
         [=](SectionRecord& r) { r.i_SecType = 6, r.SecDiameter = 24, r.SecVoidDiameter = 12, concrete(r); },
         [] { Add_Working_Bar_Circle(8, 9, 0.5, bar(0.5)); },
         {.concrete = pi * (144 - 36) - 8 * bar(0.5), .rebar = 8 * bar(0.5), .core = pi * 36}},
        {"shaft with permanent casing", SectionTypes::DrilledShaftWithPermanentCasing,
         [=](SectionRecord& r) { r.i_SecType = 2, casing(r, 48, 0.5), concrete(r), bars(r, 8, 19, 1.41, bar(1.41)); },
         nullptr, {.concrete = inside48 - 8 * bar(1.41), .rebar = 8 * bar(1.41), .casing = casing48}},
        {"casing of zero wall thickness", SectionTypes::DrilledShaftWithPermanentCasing,
         [=](SectionRecord& r) { r.i_SecType = 2, casing(r, 48, 0.0), concrete(r), bars(r, 8, 19, 1.41, bar(1.41)); },
         nullptr, {.concrete = pi * 576 - 8 * bar(1.41), .rebar = 8 * bar(1.41)}},
        {"casing and pipe core filled with concrete", SectionTypes::DrilledShaftWithCasingAndCore,
         [=](SectionRecord& r) {
             // The core pipe is 20 in outside with a 0.5 in wall, so its bore is 19 in. The steel
             // is π/4 (400 − 361), and the concrete gives up the whole π · 100 of the pipe.
             r.i_SecType = 3, casing(r, 48, 0.5), concrete(r), bars(r, 8, 19, 1.0, bar(1.0));
             // b_SecCoreFilled = true is the only difference from the next case; it adds the bore
             // fill π/4 · 361 as inside_core.
             r.b_SecAISCPipe = true, r.i_SecCoreKind = 0, r.SecCoreDiameter = 20, r.SecCoreWall = 0.5;
             r.SecCoreFy = 36000, r.SecCoreE = 29e6, r.b_SecCoreFilled = true;
         },
         nullptr,
         {.concrete = inside48 - pi * 100 - 8 * bar(1.0), .rebar = 8 * bar(1.0), .casing = casing48,
          .core = pi / 4 * (400 - 361), .inside_core = pi / 4 * 361}},
        {"casing and empty pipe core", SectionTypes::DrilledShaftWithCasingAndCore,
         [=](SectionRecord& r) {
             // With an empty pipe, the concrete loses the same π · 100, but the bore holds
             // nothing, so inside_core stays zero.
             r.i_SecType = 3, casing(r, 48, 0.5), concrete(r), bars(r, 8, 19, 1.0, bar(1.0));
             r.b_SecAISCPipe = true, r.i_SecCoreKind = 0, r.SecCoreDiameter = 20, r.SecCoreWall = 0.5;
             r.SecCoreFy = 36000, r.SecCoreE = 29e6, r.b_SecCoreFilled = false;
         },
         nullptr,
         {.concrete = inside48 - pi * 100 - 8 * bar(1.0), .rebar = 8 * bar(1.0), .casing = casing48,
          .core = pi / 4 * (400 - 361)}},
        {"steel pipe", SectionTypes::SteelPipePile,
         [=](SectionRecord& r) { r.i_SecType = 4, casing(r, 24, 0.5); }, nullptr,
         {.casing = pi / 4 * (576 - 529)}},
        {"square with chamfered corners", SectionTypes::NoncircularPile,
         [=](SectionRecord& r) { r.i_SecType = 7, r.SecDiameter = 18, r.SecChamfer = 2, concrete(r); },
         [] { for (double sx : {-6.0, 6.0}) for (double sy : {-6.0, 6.0}) Add_Working_Bar(sx, sy, 0.5, bar(0.5)); },
         {.concrete = 324 - 4 * 2.0 - 4 * bar(0.5), .rebar = 4 * bar(0.5)}},
        {"octagon", SectionTypes::NoncircularPile,
         [=](SectionRecord& r) { r.i_SecType = 9, r.SecDiameter = 18, concrete(r); },
         [] { Add_Working_Bar_Circle(8, 6, 0.5, bar(0.5)); },
         {.concrete = Cut_Square(18, 0.2071 * 18) - 8 * bar(0.5), .rebar = 8 * bar(0.5)}},
        {"hollow octagon", SectionTypes::CompositePile,
         [=](SectionRecord& r) { r.i_SecType = 10, r.SecDiameter = 24, r.SecVoidDiameter = 10, concrete(r); },
         [] { Add_Working_Bar_Circle(8, 8, 0.5, bar(0.5)); },
         {.concrete = Cut_Square(24, 0.2071 * 24) - pi * 25 - 8 * bar(0.5), .rebar = 8 * bar(0.5), .core = pi * 25}},
        {"confined rectangle", SectionTypes::RectangularPileConfined,
         [=](SectionRecord& r) {
             // With cover 2.25 on each side, the confined core is (18 − 4.5) by (24 − 4.5) = 13.5
             // by 19.5. Cover is the rest of the 432 in² gross area.
             r.i_SecType = 0, r.b_SecConfined = true, r.SecWidth = 18, r.SecDepth = 24, r.SecCover = 2.25;
             concrete(r);
             // Bars at (±5, ±8) fall inside the confined core.
             corner_bars(r, 5, 8, 1.0, bar(1.0));
         },
         nullptr,
         {.concrete = 432 - 4 * bar(1.0), .rebar = 4 * bar(1.0), .confined = 13.5 * 19.5, .cover = 432 - 13.5 * 19.5}},
        {"confined circle", SectionTypes::DrilledShaftConfined,
         [=](SectionRecord& r) {
             // Cover 3 leaves a confined circle of radius 12 (π · 144); the cover ring is π (225 −
             // 144) = π · 81.
             r.i_SecType = 1, r.b_SecConfined = true, r.SecDiameter = 30, r.SecCover = 3;
             concrete(r);
             bars(r, 6, 10, 0.875, bar(0.875));
         },
         nullptr, {.concrete = pi * 225 - 6 * bar(0.875), .rebar = 6 * bar(0.875), .confined = pi * 144, .cover = pi * 81}},
        {"casing and H core, strong axis", SectionTypes::DrilledShaftWithCasingAndHStrongCore,
         [=](SectionRecord& r) {
             r.i_SecType = 3, casing(r, 48, 0.5), concrete(r), bars(r, 8, 19, 1.0, bar(1.0));
             // i_SecCoreKind 1 and 2 select the strong-axis and weak-axis H core. The H area of 28
             // is the same either way, and only the slicing direction differs.
             r.i_SecCoreKind = 1, h_shape(r), r.SecCoreFy = 50000, r.SecCoreE = 29e6;
         },
         nullptr, {.concrete = inside48 - H - 8 * bar(1.0), .rebar = 8 * bar(1.0), .casing = casing48, .hp = H}},
        {"casing and H core, weak axis", SectionTypes::DrilledShaftWithCasingAndHWeakCore,
         [=](SectionRecord& r) {
             r.i_SecType = 3, casing(r, 48, 0.5), concrete(r), bars(r, 8, 19, 1.0, bar(1.0));
             r.i_SecCoreKind = 2, h_shape(r), r.SecCoreFy = 50000, r.SecCoreE = 29e6;
         },
         nullptr, {.concrete = inside48 - H - 8 * bar(1.0), .rebar = 8 * bar(1.0), .casing = casing48, .hp = H}},
        {"steel H, strong axis", SectionTypes::SteelHStrongPile,
         [=](SectionRecord& r) { r.i_SecType = 15, h_shape(r), r.SecSteelFy = 50000, r.SecSteelE = 29e6; }, nullptr,
         {.hp = H}},
        {"steel H, weak axis", SectionTypes::SteelHWeakPile,
         [=](SectionRecord& r) { r.i_SecType = 16, h_shape(r), r.SecSteelFy = 50000, r.SecSteelE = 29e6; }, nullptr,
         {.hp = H}},
    };
}

TEST_F(SectionTest, SliceAreasOfEveryTypeAddUpToTheSectionAndBalanceAboutTheCentre) {
    for (const SliceCase& c : Slice_Cases()) {
        SCOPED_TRACE(c.name);
        // Each case starts from a cleared input model and section state, so bars and flags from
        // the previous case cannot carry over.
        Reset_Input_Model();
        Reset_Section_State();
        // IUNITS 1 makes the record's values inches and psi.
        g_Input.Options.IUNITS = 1;
        g_Run.i_ErrorStatus = 0;
        c.record(Rec());
        Setup_Section_Properties();
        // The set-up accepted the geometry and handed the section over to the
        // moment-curvature computation; a prestressed record gets its strands
        // only below, so its prestress step finds no strand area (Runtime
        // Error No. 15), and a confined record without transverse steel has
        // no confinement (Runtime Error No. 76).
        const bool confined = c.type == SectionTypes::RectangularPileConfined ||
                              c.type == SectionTypes::DrilledShaftConfined;
        // Set-up is expected to stop with a nonzero status for the strand-based and confined
        // cases, for the reasons above, and with 0 for all others.
        ASSERT_EQ(g_Run.i_ErrorStatus, c.strands ? 215 : confined ? 276 : 0);
        ASSERT_EQ(g_Section.i_SectionType, c.type);
        // The status is cleared so that any status after slicing comes from the slicing alone.
        g_Run.i_ErrorStatus = 0;
        // The strands are placed only now, after set-up has rebuilt the working bars.
        if (c.strands) c.strands();

        Lay_Section_On_Slice_Grid(0.0);
        ASSERT_EQ(g_Run.i_ErrorStatus, 0);
        const SliceData& g = g_Slices;
        const struct {
            const char* name;
            const SliceArray& slices;
            double expected;
        } materials[] = {
            {"concrete", g.SliceAreaConcrete, c.expected.concrete},
            {"bars", g.SliceAreaRebar, c.expected.rebar},
            {"casing", g.SliceAreaCasing, c.expected.casing},
            {"core steel", g.SliceAreaCore, c.expected.core},
            {"core fill", g.SliceAreaInsideCore, c.expected.inside_core},
            {"H shape", g.HPSliceArea, c.expected.hp},
            {"confined concrete", g.SliceAreaConfined, c.expected.confined},
            {"cover concrete", g.SliceAreaCover, c.expected.cover},
        };
        const double depth = g.SectionDepth;
        for (const auto& m : materials) {
            // The tolerance is relative to the expected area but never below 1e-9 absolute, so
            // materials expected to be absent are held to near zero.
            EXPECT_NEAR(Sum(m.slices), m.expected, 1e-9 * std::max(1.0, m.expected)) << m.name;
            // The allowed moment scales with the area and the section depth, because the moment is
            // area times a lever arm of up to half the depth.
            EXPECT_NEAR(First_Moment(m.slices), 0.0, 1e-9 * std::max(1.0, m.expected) * depth) << m.name;
            // Skips the unused index 0. A slightly negative slice would mean an area was
            // subtracted twice or clipped wrongly.
            EXPECT_GE(*std::min_element(m.slices.begin() + 1, m.slices.end()), -1e-12) << m.name;
        }
    }
}

// Each section is cut into kNumSlices equal slices across its depth, so thickness = depth / 100.
// For example, 36 / 100 = 0.36. The weak-axis H is sliced across its 14.5 width, giving 0.145.
TEST_F(SectionTest, SliceGridsOfTypicalSections) {
    struct Case {
        const char* name;
        std::function<void(SectionRecord&)> record;
        double top, thickness;
    };
    const Case cases[] = {
        {"drilled shaft of diameter 36", [](SectionRecord& r) { r.i_SecType = 1, r.SecDiameter = 36; }, 18.0, 0.36},
        {"rectangle 10 wide and 12 deep", [](SectionRecord& r) { r.i_SecType = 0, r.SecWidth = 10, r.SecDepth = 12; },
         6.0, 0.12},
        {"steel H bent about its strong axis",
         [](SectionRecord& r) {
             r.i_SecType = 15, r.SecWidth = 14.5, r.SecDepth = 14, r.SecFlangeThickness = 0.75, r.SecWebThickness = 0.5;
         },
         7.0, 0.14},
        {"steel H bent about its weak axis",
         [](SectionRecord& r) {
             r.i_SecType = 16, r.SecWidth = 14.5, r.SecDepth = 14, r.SecFlangeThickness = 0.75, r.SecWebThickness = 0.5;
         },
         7.25, 0.145},
        {"octagon of width 20, sliced between its vertices", [](SectionRecord& r) { r.i_SecType = 9, r.SecDiameter = 20; },
         10.0, 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_Input_Model();
        g_Input.Options.IUNITS = 1;
        g_Run.i_ErrorStatus = 0;
        c.record(Rec());
        Setup_Section_Properties();
        // Only the grid is checked here, so any status from set-up, such as from missing concrete
        // strength, is cleared.
        g_Run.i_ErrorStatus = 0;
        Lay_Section_On_Slice_Grid(0.0);
        const SliceData& g = g_Slices;
        EXPECT_NEAR(g.SliceThickness, c.thickness, 1e-12);
        // SliceY starts at the top face, half the depth above the centre, and steps down to the
        // bottom face.
        EXPECT_NEAR(g.SliceY[1], c.top, 1e-12);
        EXPECT_NEAR(g.SliceY[kNumSlices + 1], -c.top, 1e-9);
        EXPECT_NEAR(g.SectionDepth, 2 * c.top, 1e-12);
        // SliceCenterY is measured down from the top face, not from the centre: the first slice's
        // centre lies half a thickness down, and the last lies half a thickness above the full
        // depth.
        EXPECT_NEAR(g.SliceCenterY[1], c.thickness / 2, 1e-12);
        EXPECT_NEAR(g.SliceCenterY[kNumSlices], 2 * c.top - c.thickness / 2, 1e-9);
    }
    // The rectangle: every slice holds width x thickness, and the outline
    // spans the depth.
    Reset_Input_Model();
    g_Input.Options.IUNITS = 1;
    Rec().i_SecType = 0, Rec().SecWidth = 10, Rec().SecDepth = 12;
    Setup_Section_Properties();
    g_Run.i_ErrorStatus = 0;
    Lay_Section_On_Slice_Grid(0.0);
    EXPECT_EQ(g_Slices.SectionYTop, 6.0);
    EXPECT_EQ(g_Slices.SectionYBottom, -6.0);
    // A rectangle has constant width, so each slice holds 10 × 0.12 = 1.2 in².
    for (int i = 1; i <= kNumSlices; ++i) EXPECT_NEAR(g_Slices.SliceAreaConcrete[i], 1.2, 1e-12) << i;
}

TEST_F(SectionTest, CircleSlicesGrowTowardTheCentreSymmetrically) {
    Rec().i_SecType = 1, Rec().SecDiameter = 36;
    Setup_Section_Properties();
    g_Run.i_ErrorStatus = 0;
    Lay_Section_On_Slice_Grid(0.0);
    const SliceArray& a = g_Slices.SliceAreaConcrete;
    // For a circle, slice width grows toward the middle, so slices 1 to 50 strictly increase.
    // Slice i mirrors slice 101 − i.
    for (int i = 1; i < 50; ++i) {
        EXPECT_LT(a[i], a[i + 1]) << i;
        EXPECT_NEAR(a[i], a[kNumSlices + 1 - i], 1e-9) << i;
    }
    // Slices 50 and 51 straddle the centre and must be equal.
    EXPECT_NEAR(a[50], a[51], 1e-9);
}

// A square pile 10 x 12 with one bar, sliced directly.
class BarSlicing : public SectionTest {
protected:
    // One bar at x = 0 in a 10 by 12 rectangle; only its y, diameter and area vary between tests.
    void Slice_With_Bar(double y, double d, double area) {
        Rec().i_SecType = 0, Rec().SecWidth = 10, Rec().SecDepth = 12;
        Add_Bar(0, y, d, area);
        Setup_Section_Properties();
        g_Run.i_ErrorStatus = 0;
        Lay_Section_On_Slice_Grid(0.0);
        ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    }
};

TEST_F(BarSlicing, BarWithinOneSliceKeepsItsWholeArea) {
    // Slice 10 lies between 6 - 0.12 x 10 = 4.8 and 4.92.
    Slice_With_Bar(4.86, 0.1, 0.0079);
    // A bar inside one slice goes there whole, so its area is stored exactly and not split.
    EXPECT_EQ(g_Slices.SliceAreaRebar[10], 0.0079);
    EXPECT_DOUBLE_EQ(Sum(g_Slices.SliceAreaRebar), 0.0079);
    // The bar's area comes out of the concrete of its own slice only.
    EXPECT_NEAR(g_Slices.SliceAreaConcrete[10], 1.2 - 0.0079, 1e-12);
}

TEST_F(BarSlicing, BarAtTheTopFaceStaysInTheTopSlices) {
    // The bar's top lies a rounding step above the top of the grid.
    Slice_With_Bar(5.5 + 1e-12, 1.0, 0.79);
    const SliceArray& r = g_Slices.SliceAreaRebar;
    EXPECT_NEAR(Sum(r), 0.79, 1e-12);
    // The slice midpoints only approximate the bar's centroid, hence the 5e-3 tolerance on the
    // moment.
    EXPECT_NEAR(First_Moment(r), 0.79 * 5.5, 5e-3);
    for (int i = 10; i <= kNumSlices; ++i) EXPECT_EQ(r[i], 0.0) << i;
    EXPECT_GT(r[1], 0.0);
}

TEST_F(BarSlicing, BarAtTheBottomFaceEndsInTheBottomSlice) {
    // The bar spans −6.0 to −5.0. Slice 91 ends at 6 − 0.12 × 91 = −4.92, so bar area first
    // appears in slice 92.
    Slice_With_Bar(-5.5, 1.0, 0.79);
    const SliceArray& r = g_Slices.SliceAreaRebar;
    EXPECT_NEAR(Sum(r), 0.79, 1e-12);
    EXPECT_NEAR(First_Moment(r), -0.79 * 5.5, 5e-3);
    EXPECT_GT(r[kNumSlices], 0.0);
    for (int i = 1; i <= 91; ++i) EXPECT_EQ(r[i], 0.0) << i;
}

TEST_F(BarSlicing, BarCountOutsideTheArraysEndsTheRunWithoutBarAreas) {
    // Counts just above and below the 0 to 300 range that the report message gives.
    for (int32_t count : {301, -1}) {
        SCOPED_TRACE(count);
        Reset_Section_State();
        g_Run.i_ErrorStatus = 0;
        g_Section.i_SectionType = SectionTypes::SquarePile;
        // The working section is filled directly, bypassing Setup_Section_Properties, so the only
        // bar is the one set below.
        g_Section.StationDepth[1] = 12;
        g_Section.StationWidth[1] = 10;
        g_Section.i_CurNumBars = 1;
        g_Section.CurBarDiameter[1] = 1.0;
        g_Section.CurBarArea[1] = 0.79;
        Lay_Section_On_Slice_Grid(0.0);
        // The first slicing with a valid count of 1 must succeed; it leaves the concrete with the
        // bar already taken out.
        ASSERT_EQ(g_Run.i_ErrorStatus, 0);
        // The out-of-range count is set only after the grid is laid, so only
        // Compute_Rebar_Slice_Areas sees it.
        g_Section.i_CurNumBars = count;
        Compute_Rebar_Slice_Areas();
        // A bad count must give status 271 and no bar areas, not an access outside the bar arrays.
        EXPECT_EQ(g_Run.i_ErrorStatus, 271);
        EXPECT_EQ(Sum(g_Slices.SliceAreaRebar), 0.0);
        // The concrete keeps the 120 − 0.79 from the first slicing, so a rejected rebar pass
        // leaves it unchanged.
        EXPECT_NEAR(Sum(g_Slices.SliceAreaConcrete), 120.0 - 0.79, 1e-12);  // from the first slicing only
    }
    // Only the 301 case is looked for in the report text.
    EXPECT_NE(Report_Text().find("Number of bars = 301 (a section holds 0 to 300 bars or strands)"),
              std::string::npos);
}

// Clear spacing is the centre distance minus half of each diameter. For the four corner bars, 10 −
// 1 = 9 between bars 1 and 2 beats the 12 − 1 = 11 of the vertical pairs.
TEST_F(SectionTest, ClearBarSpacingSkipsBarsOfOneBundle) {
    struct Case {
        const char* name;
        std::vector<std::array<double, 3>> bars;  // x, y, diameter
        bool bundled;
        int32_t per_bundle, layout_count;
        double spacing;
        int32_t bar1, bar2;
    };
    const Case cases[] = {
        {"four corner bars", {{-5, -6, 1}, {5, -6, 1}, {5, 6, 1}, {-5, 6, 1}}, false, 1, 4, 9.0, 1, 2},
        {"closest pair found later", {{0, 0, 1}, {10, 0, 1}, {10, 3, 1}}, false, 1, 3, 2.0, 2, 3},
        {"two bundles of two bars", {{0, 0, 1}, {1.5, 0, 1}, {5, 0, 1}, {6.5, 0, 1}}, true, 2, 2, 2.5, 2, 3},
        {"one bar", {{0, 0, 1}}, false, 1, 1, 0.0, 1, 1},
        {"one bundle of three", {{0, 0, 1}, {1, 0, 1}, {0.5, 0.866, 1}}, true, 3, 1, 0.0, 3, 3},
        // The layout's count line is not used (0 in the input): the bundles
        // follow from the bars, and the closest pair is not the first one.
        {"two bundles of two, count line 0", {{0, 0, 1}, {1.5, 0, 1}, {5, 0, 1}, {6.5, 0, 1}}, true, 2, 0, 2.5, 2, 3},
        {"three bundles of two, count line 0",
         {{0, 0, 1}, {1, 0, 1}, {10, 0, 1}, {11, 0, 1}, {14, 0, 1}, {15, 0, 1}}, true, 2, 0, 2.0, 4, 5},
        // Coincident bars 1 and 2 (clear spacing -1): the smallest spacing
        // not equal to zero is the one reported, 5 - 1 = 4 between bars 1 and 3.
        {"first pair coincident", {{0, 0, 1}, {0, 0, 1}, {5, 0, 1}}, false, 1, 3, 4.0, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_Section_State();
        for (const auto& b : c.bars) Add_Working_Bar(b[0], b[1], b[2], 0.79);
        // b_CurRebarCircle carries the case's bundled flag, as Compute_Min_Bar_Spacing reads it
        // here.
        g_Section.b_CurRebarCircle = c.bundled;
        g_Section.i_CurBarsPerBundle = c.per_bundle;
        g_Section.i_CurLayoutNumBars = c.layout_count;
        // The outputs start at −1 so that the checks below see values actually written by the
        // call.
        double spacing = -1;
        int32_t b1 = -1, b2 = -1;
        Compute_Min_Bar_Spacing(spacing, b1, b2);
        EXPECT_NEAR(spacing, c.spacing, 1e-12);
        EXPECT_EQ(b1, c.bar1);
        EXPECT_EQ(b2, c.bar2);
    }
}

}  // namespace
}  // namespace torvi
