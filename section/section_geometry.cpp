// Polygon and circle geometry of the slicing (lengths in | m, areas in2 | m2).
#include "section/section_geometry.h"

#include <cmath>

#include "section/slice_grid.h"

namespace torvi {

namespace {

// Points of the polygon clipped at a level, rebuilt by every area computation.
struct WorkPolygon {
    std::array<double, kMaxWorkPolygonPoints + 1> x{}, y{};
    int32_t m = 0;
};

constinit WorkPolygon g_Work;

void Append_Point(double x, double y) {
    if (g_Work.m >= kMaxWorkPolygonPoints) return;  // cannot happen: two points per edge at most
    ++g_Work.m;
    g_Work.x[g_Work.m] = x;
    g_Work.y[g_Work.m] = y;
}

// Appends to the work polygon what edge i -> j of the source polygon keeps at
// or below `level`; inside_i and inside_j mark the ends at or below it.
void Clip_Edge_At_Level(const PolygonArray& x, const PolygonArray& y, int32_t i, int32_t j, bool inside_i,
                        bool inside_j, double level) {
    auto crossing_x = [&]() {
        // The ends lie on opposite sides of the level, so y(j) != y(i).
        if (x[j] == x[i]) return x[i];
        return x[i] + (level - y[i]) * (x[j] - x[i]) / (y[j] - y[i]);
    };
    if (inside_i && inside_j) {
        if (g_Work.m == 0) Append_Point(x[i], y[i]);
        Append_Point(x[j], y[j]);
    } else if (inside_i) {
        if (g_Work.m == 0) Append_Point(x[i], y[i]);
        Append_Point(crossing_x(), level);
    } else if (inside_j) {
        Append_Point(crossing_x(), level);
        Append_Point(x[j], y[j]);
    }
}

}  // namespace

void Rotate_Polygon(const PolygonArray& source_x, const PolygonArray& source_y, PolygonArray& target_x,
                    PolygonArray& target_y, int32_t n) {
    const double c = g_Slices.LoadingRotation[1][1];
    const double s = g_Slices.LoadingRotation[2][1];
    // Copy first: the source and the target may be the same arrays.
    const PolygonArray sx = source_x, sy = source_y;
    target_x.fill(0.0);
    target_y.fill(0.0);
    if (n > kMaxPolygonPoints) n = kMaxPolygonPoints;
    for (int32_t k = 1; k <= n; ++k) {
        target_x[k] = c * sx[k] - s * sy[k];
        target_y[k] = s * sx[k] + c * sy[k];
    }
}

void Polygon_Y_Extent(const PolygonArray& y, int32_t n, double& ylow, double& yhigh) {
    ylow = y[1];
    yhigh = y[1];
    if (n > kMaxPolygonPoints) n = kMaxPolygonPoints;
    for (int32_t k = 2; k <= n; ++k) {
        if (y[k] < ylow) ylow = y[k];
        if (y[k] > yhigh) yhigh = y[k];
    }
}

double fn_Polygon_Area_Below(const PolygonArray& x, const PolygonArray& y, int32_t n, double level) {
    if (n < 3 || n > kMaxPolygonPoints) return 0.0;
    g_Work.m = 0;
    std::array<bool, kMaxPolygonPoints + 1> inside{};
    for (int32_t k = 1; k <= n; ++k) inside[k] = y[k] <= level;
    for (int32_t k = 1; k < n; ++k) Clip_Edge_At_Level(x, y, k, k + 1, inside[k], inside[k + 1], level);
    Clip_Edge_At_Level(x, y, n, 1, inside[n], inside[1], level);

    int32_t& m = g_Work.m;
    if (m > 0 && g_Work.x[m] == g_Work.x[1] && g_Work.y[m] == g_Work.y[1]) --m;
    // Coincident points (a level through a vertex or along an edge) are
    // merged so that no zero-length edge remains.
    for (int32_t i = 1; i <= m; ++i) {
        int32_t j = i + 1;
        while (j <= m) {
            const double dx = g_Work.x[j] - g_Work.x[i];
            const double dy = g_Work.y[j] - g_Work.y[i];
            if (dx * dx + dy * dy < 1e-8) {
                for (int32_t k = j; k < m; ++k) {
                    g_Work.x[k] = g_Work.x[k + 1];
                    g_Work.y[k] = g_Work.y[k + 1];
                }
                --m;
            } else {
                ++j;
            }
        }
    }
    if (m < 3) return 0.0;
    double twice = 0.0;
    for (int32_t k = 1; k < m; ++k) twice += g_Work.x[k] * g_Work.y[k + 1] - g_Work.x[k + 1] * g_Work.y[k];
    twice += g_Work.x[m] * g_Work.y[1] - g_Work.x[1] * g_Work.y[m];
    return 0.5 * twice;
}

double fn_Polygon_Strip_Area(const PolygonArray& x, const PolygonArray& y, int32_t n, double lower,
                             double upper) {
    return fn_Polygon_Area_Below(x, y, n, upper) - fn_Polygon_Area_Below(x, y, n, lower);
}

double fn_Circular_Segment_Area(double D, double q) {
    if (!(D > 0.0)) return 0.0;
    double x = 1.0 - q / (D / 2.0);  // cosine of half the central angle
    if (std::fabs(x) > 1.0) {
        if (x > 0.99) x = 1.0;
        if (x < -0.99) x = -1.0;
    }
    double alpha;
    if (std::fabs(x) < 1e-12) alpha = kPi / 2.0;
    else if (x > 0.0) alpha = std::atan(std::sqrt(std::fabs(1.0 - x * x)) / x);
    else alpha = std::atan(std::sqrt(std::fabs(1.0 - x * x)) / x) + kPi;
    const double theta = 2.0 * alpha;
    return D * D / 8.0 * (theta - std::sin(theta));
}

int32_t fn_FindSliceY(double y) {
    const auto& s = g_Slices.SliceY;
    if (y > s[1]) return 1;
    for (int32_t i = 1; i <= kNumSlices; ++i)
        if (s[i] >= y && y > s[i + 1]) return i;
    return kNumSlices;
}

}  // namespace torvi
