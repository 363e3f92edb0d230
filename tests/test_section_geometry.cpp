// Polygon and circle geometry of the slicing: areas below a level and
// between levels, clipping of large and many-times-crossed outlines,
// circular segments, rotation, extent and the slice that holds a level.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "section/section_geometry.h"
#include "section/section_state.h"
#include "section/slice_grid.h"

namespace torvi {
namespace {

struct Polygon {
    PolygonArray x{}, y{};
    int32_t n = 0;
    void Add(double px, double py) {
        ++n;
        x[n] = px;
        y[n] = py;
    }
};

Polygon Rectangle(double w, double h, bool counter_clockwise = true) {
    Polygon p;
    if (counter_clockwise) {
        p.Add(-w / 2, -h / 2), p.Add(w / 2, -h / 2), p.Add(w / 2, h / 2), p.Add(-w / 2, h / 2);
    } else {
        p.Add(-w / 2, -h / 2), p.Add(-w / 2, h / 2), p.Add(w / 2, h / 2), p.Add(w / 2, -h / 2);
    }
    return p;
}

TEST(PolygonArea, RectangleBelowLevelsAndBetweenThem) {
    const Polygon r = Rectangle(10, 12);
    struct Case {
        const char* what;
        double level;
        double area;
    };
    const Case cases[] = {
        {"under the lowest vertex", -7.0, 0.0},
        {"on the bottom edge", -6.0, 0.0},
        {"through the centre", 0.0, 60.0},
        {"on the top edge", 6.0, 120.0},
        {"above the highest vertex", 7.0, 120.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(fn_Polygon_Area_Below(r.x, r.y, r.n, c.level), c.area, 1e-12) << c.what;
    EXPECT_NEAR(fn_Polygon_Strip_Area(r.x, r.y, r.n, -6.0, -5.88), 1.2, 1e-12);
    // A polygon listed clockwise has negative areas.
    const Polygon cw = Rectangle(10, 12, false);
    EXPECT_NEAR(fn_Polygon_Area_Below(cw.x, cw.y, cw.n, 0.0), -60.0, 1e-12);
}

TEST(PolygonArea, LevelThroughVerticesOfAnOctagon) {
    // Square 18 x 18 with 2 x 2 corners cut: 324 - 4 x 2 = 316; the level
    // y = 7 passes exactly through the two upper chamfer vertices.
    Polygon p;
    p.Add(7, -9), p.Add(9, -7), p.Add(9, 7), p.Add(7, 9), p.Add(-7, 9), p.Add(-9, 7), p.Add(-9, -7), p.Add(-7, -9);
    EXPECT_NEAR(fn_Polygon_Area_Below(p.x, p.y, p.n, 9.0), 316.0, 1e-10);
    // Above a level y >= 7 lies a trapezoid of width 18 - 2 (y - 7) at the
    // level and 14 at y = 9.
    EXPECT_NEAR(fn_Polygon_Area_Below(p.x, p.y, p.n, 7.0), 316.0 - (18.0 + 14.0) / 2.0 * 2.0, 1e-10);
    EXPECT_NEAR(fn_Polygon_Area_Below(p.x, p.y, p.n, 8.0), 316.0 - (16.0 + 14.0) / 2.0 * 1.0, 1e-10);
}

TEST(PolygonArea, OutlineOfThreeHundredVertices) {
    // Regular 300-gon of radius 10: area (n/2) R^2 sin(2 pi / n).
    Polygon p;
    const int n = kMaxPolygonPoints;
    for (int k = 0; k < n; ++k) p.Add(10 * std::cos(2 * kPi * k / n), 10 * std::sin(2 * kPi * k / n));
    const double full = n / 2.0 * 100.0 * std::sin(2 * kPi / n);
    EXPECT_NEAR(fn_Polygon_Area_Below(p.x, p.y, p.n, 11.0), full, 1e-9);
    EXPECT_NEAR(fn_Polygon_Area_Below(p.x, p.y, p.n, 0.0), full / 2.0, 1e-9);
    EXPECT_NEAR(fn_Polygon_Strip_Area(p.x, p.y, p.n, -10.5, 10.5), full, 1e-9);
}

TEST(PolygonArea, SawtoothCrossedByTheLevelAtEveryEdge) {
    // Bottom edge on y = 0 from x = 0 to 297, top edge a sawtooth through
    // y = 0.5 (even x) and 1.5 (odd x): 300 vertices.  Cut at y = 1 every
    // top edge crosses the level, so the clipped outline has about 450
    // points.  Below the level each unit of length holds 0.375 + 0.5.
    Polygon p;
    const int M = kMaxPolygonPoints - 3;
    p.Add(0, 0);
    p.Add(M, 0);
    for (int k = M; k >= 0; --k) p.Add(k, k % 2 == 0 ? 0.5 : 1.5);
    ASSERT_EQ(p.n, kMaxPolygonPoints);
    EXPECT_NEAR(fn_Polygon_Area_Below(p.x, p.y, p.n, 1.0), 0.875 * M, 1e-9);
    EXPECT_NEAR(fn_Polygon_Area_Below(p.x, p.y, p.n, 2.0), 1.0 * M, 1e-9);
    EXPECT_NEAR(fn_Polygon_Strip_Area(p.x, p.y, p.n, 1.0, 2.0), 0.125 * M, 1e-9);
}

TEST(PolygonArea, TooFewOrTooManyVerticesGiveZero) {
    const Polygon r = Rectangle(10, 12);
    EXPECT_EQ(fn_Polygon_Area_Below(r.x, r.y, 2, 10.0), 0.0);
    EXPECT_EQ(fn_Polygon_Area_Below(r.x, r.y, kMaxPolygonPoints + 1, 10.0), 0.0);
}

TEST(CircularSegment, AreasWithinADepthOfTheTop) {
    struct Case {
        double D, q, area;
    };
    // Segment of height h of a circle of radius r: r^2 acos((r-h)/r) - (r-h) sqrt(2rh - h^2).
    const double r = 5.0, h = 2.5;
    const double segment = r * r * std::acos((r - h) / r) - (r - h) * std::sqrt(2 * r * h - h * h);
    const Case cases[] = {
        {10, 0, 0.0},          {10, -1, 0.0},          {10, 10, 25 * kPi}, {10, 12, 25 * kPi},
        {10, 5, 12.5 * kPi},   {10, 2.5, segment},     {10, 7.5, 25 * kPi - segment},
        {0, 1, 0.0},           {-4, 1, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(fn_Circular_Segment_Area(c.D, c.q), c.area, 1e-12) << "D " << c.D << " q " << c.q;
}

TEST(RotateAndExtent, ZeroAngleCopiesAndClearsQuarterTurnRotates) {
    g_Slices = SliceData{};
    g_Slices.LoadingRotation[1][1] = 1.0;
    g_Slices.LoadingRotation[2][1] = 0.0;
    Polygon p = Rectangle(4, 2);
    PolygonArray tx{}, ty{};
    tx.fill(9.0);
    ty.fill(9.0);
    Rotate_Polygon(p.x, p.y, tx, ty, p.n);
    for (int k = 1; k <= p.n; ++k) {
        EXPECT_EQ(tx[k], p.x[k]);
        EXPECT_EQ(ty[k], p.y[k]);
    }
    EXPECT_EQ(tx[p.n + 1], 0.0);
    EXPECT_EQ(ty[kMaxPolygonPoints], 0.0);

    g_Slices.LoadingRotation[1][1] = 0.0;  // cos 90
    g_Slices.LoadingRotation[2][1] = 1.0;  // sin 90
    Rotate_Polygon(p.x, p.y, p.x, p.y, p.n);  // in place
    EXPECT_DOUBLE_EQ(p.x[2], 1.0);  // (2, -1) -> (1, 2)
    EXPECT_DOUBLE_EQ(p.y[2], 2.0);

    double lo = 0, hi = 0;
    Polygon q = Rectangle(4, 2);
    Polygon_Y_Extent(q.y, q.n, lo, hi);
    EXPECT_EQ(lo, -1.0);
    EXPECT_EQ(hi, 1.0);
    Polygon_Y_Extent(q.y, 1, lo, hi);
    EXPECT_EQ(lo, q.y[1]);
    EXPECT_EQ(hi, q.y[1]);
}

// Grid of a 36-unit circle: SliceY(1) = 18, dY = 0.36.
class FindSlice : public testing::Test {
protected:
    void SetUp() override {
        g_Slices = SliceData{};
        for (int i = 1; i <= kNumSlices + 1; ++i) g_Slices.SliceY[i] = 18.0 - (i - 1) * 0.36;
    }
};

TEST_F(FindSlice, LevelsInsideOnBoundariesAndOutsideTheGrid) {
    const auto& Y = g_Slices.SliceY;
    struct Case {
        const char* what;
        double y;
        int32_t slice;
    };
    const Case cases[] = {
        {"top of the section", Y[1], 1},
        {"just below the top", Y[1] - 1e-9, 1},
        {"a rounding step above the top", Y[1] + 1e-12, 1},
        {"far above the top", 1000.0, 1},
        {"boundary between slices 1 and 2", Y[2], 2},
        {"just above that boundary", Y[2] + 1e-12, 1},
        {"centre of slice 50", 0.18, 50},
        {"centre of the section, boundary 51", Y[51], 51},
        {"inside the bottom slice", Y[101] + 0.1, 100},
        {"bottom of the section", Y[101], 100},
        {"below the bottom", -1000.0, 100},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 100},
    };
    for (const Case& c : cases) EXPECT_EQ(fn_FindSliceY(c.y), c.slice) << c.what;
}

}  // namespace
}  // namespace torvi
