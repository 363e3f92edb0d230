// Bar and strand layouts of a section: positions from the section centre in
// the caller's length unit (inches or metres).
#include "input/bar_layouts.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include "core/catalogue.h"
#include "core/run_files.h"
#include "core/run_state.h"

namespace torvi {

namespace {

// Only the bundle and strand placements use these constants; kCos30 sets how far the third bar of
// a bundle sits inside the bar circle.
constexpr double kTwoPi = 2.0 * std::numbers::pi;    // 6.283185307179586
constexpr double kSqrt3 = std::numbers::sqrt3;        // 1.7320508075688772
constexpr double kCos30 = std::numbers::sqrt3 / 2.0;  // 0.8660254037844386
// Positions are stored in slots 1..kMaxPositions, and slot 0 is never placed; every count check
// below compares against this bound.
constexpr int32_t kMaxPositions = kMaxBars;  // 300 slots of X and Y

// Writes the block of a layout error to the report and stores 200 + N.
void Layout_Error(int number, std::string_view key) {
    // The block goes to the report only, and the status is overwritten, so the last error written
    // decides the stored 200 + N.
    Write_Catalogue_Block(key, {}, {&g_Files.report});
    g_Run.i_ErrorStatus = 200 + number;
}

void Clear_Positions(BarPositions& X, BarPositions& Y) {
    X.fill(0.0);
    Y.fill(0.0);
}

// Number of positions on the perimeter of an nx by ny grid (nx, ny >= 1).
long long Perimeter_Positions(int32_t nx, int32_t ny) {
    // When either side has at most two positions, every grid position lies on the perimeter: 2 by
    // 5 gives 10, while 4 by 5 gives 2*4 + 2*5 - 4 = 14.
    if (nx <= 2 || ny <= 2) return static_cast<long long>(nx) * ny;
    return 2LL * nx + 2LL * ny - 4;
}

// Strands around the square of half-side a: Nr per row, Nc per column, then
// the centre strand when `centre`.  Returns the number placed.
int32_t Place_Square_Perimeter(BarPositions& X, BarPositions& Y, double a, int32_t Nr, int32_t Nc, bool centre) {
    // k counts the strands placed and is incremented before each store, so the first strand lands
    // in slot 1.
    int32_t k = 0;
    // Row spacing spans corner to corner; a single strand per row sits at x = -a.
    const double sr = Nr >= 2 ? 2.0 * a / (Nr - 1) : 0.0;
    // Column strands exclude the corners, so Nc strands split the side into Nc + 1 equal gaps.
    const double sc = 2.0 * a / (Nc + 1);
    for (int32_t i = 0; i < Nr; ++i) {  // bottom row, left to right
        ++k;
        X[k] = -a + i * sr;
        Y[k] = -a;
    }
    for (int32_t i = 1; i <= Nc; ++i) {  // right column, bottom up
        ++k;
        X[k] = a;
        Y[k] = -a + i * sc;
    }
    for (int32_t i = 0; i < Nr; ++i) {  // top row, right to left
        ++k;
        X[k] = a - i * sr;
        Y[k] = a;
    }
    for (int32_t i = 1; i <= Nc; ++i) {  // left column, top down
        ++k;
        X[k] = -a;
        Y[k] = a - i * sc;
    }
    if (centre) {
        ++k;
        X[k] = 0.0;
        Y[k] = 0.0;
    }
    return k;
}

// Both square patterns; pattern 1 or 2.
void Autoposition_Strands(int pattern, BarPositions& X, BarPositions& Y, double W, double cover, double d, int32_t n,
                          bool& ok) {
    // Every error return leaves ok false; the zero-strand case succeeds without writing any slot.
    ok = false;
    if (n < 0 || n > kMaxPositions) {
        Layout_Error(55, "RUN055/strands");
        return;
    }
    if (n == 0) {
        ok = true;
        return;
    }
    if (pattern == 2 && (n == 2 || n == 3)) {
        Layout_Error(57, "RUN057");
        return;
    }
    // This is the half-side of the square measured to strand centres.
    const double a = (W - d) / 2.0 - cover;
    if (!(a > 0.0)) {
        Layout_Error(58, "RUN058");
        return;
    }
    ok = true;
    if (n == 1) {
        X[1] = 0.0;
        Y[1] = 0.0;
        return;
    }
    // Only pattern 1 reaches this branch with 2 or 3 strands, because pattern 2 was rejected
    // above.
    if (n <= 3) {  // pattern 1: two opposite corners, and the centre for 3
        X[1] = -a;
        Y[1] = -a;
        X[2] = a;
        Y[2] = a;
        if (n == 3) {
            X[3] = 0.0;
            Y[3] = 0.0;
        }
        return;
    }
    // For n = 10: q = 2, r = 2, Nr = 3, Nc = 1. Pattern 1 raises Nr to 4 (2*4 + 2*1 = 10), and
    // pattern 2 raises Nc to 2 (2*3 + 2*2 = 10). For n = 9 the perimeter gives 2*3 + 2*1 = 8, and
    // the odd remainder adds the centre strand.
    const int32_t q = n / 4;
    const int32_t r = n % 4;
    int32_t Nr = q + 1;
    int32_t Nc = q - 1;
    if (r >= 2) {
        if (pattern == 1) Nr = q + 2;
        else Nc = q;
    }
    // The returned count is not used here, because the arithmetic above already makes it equal n.
    Place_Square_Perimeter(X, Y, a, Nr, Nc, r == 1 || r == 3);
}

// Cover, number of bundles and bars per bundle, common to every layout;
// each error that applies is written (Runtime Errors 41, 42, 43).
struct CountChecks {
    bool failed;
    bool n_valid;
    bool m_valid;
};

CountChecks Check_Cover_And_Counts(double cover, int32_t n, int32_t m) {
    // All three checks run without stopping, so each applicable error block is written in turn.
    CountChecks c{false, n >= 1 && n <= kMaxPositions, m >= 1 && m <= 3};
    if (cover <= 0.0) {
        Layout_Error(41, "RUN041");
        c.failed = true;
    }
    if (!c.n_valid) {
        Layout_Error(42, "RUN042");
        c.failed = true;
    }
    if (!c.m_valid) {
        Layout_Error(43, "RUN043");
        c.failed = true;
    }
    return c;
}

}  // namespace

void Compute_Circular_Bar_Layout(BarPositions& X, BarPositions& Y, double D, double cover, double& d, int32_t n,
                                 int32_t m, bool& ok) {
    ok = false;
    // These two checks return before anything is cleared, so the arrays keep their previous
    // contents.
    if (d > D) {
        Layout_Error(39, "RUN039/circle");
        return;
    }
    if (D <= 0.0) {
        Layout_Error(40, "RUN040/circle");
        return;
    }
    const CountChecks counts = Check_Cover_And_Counts(cover, n, m);
    bool failed = counts.failed;
    const bool n_valid = counts.n_valid, m_valid = counts.m_valid;
    // The product is formed only when both counts are in range, so it cannot exceed 300 * 3.
    if (n_valid && m_valid && n * m > kMaxPositions) {
        Layout_Error(55, "RUN055/bars");
        failed = true;
    }
    // d is passed by reference, so the caller also sees the zeroed bar diameter.
    if (std::fabs(d) > 100.0) d = 0.0;
    const double R = (D - d) / 2.0 - cover;
    if (R <= 0.0) {
        Layout_Error(44, "RUN044/circle");
        failed = true;
    }
    // Both arrays are cleared before the failure return, so a failed layout leaves zeros behind.
    Clear_Positions(X, Y);
    if (failed) return;

    // phi is the angle that one bar diameter spans at radius R; the two outer bars of a bundle sit
    // at +-phi/2 around the bundle angle.
    const double phi = d / R;
    const double delta = kTwoPi / n;
    // The third bar lies on the bundle's centre line, pulled inward by the height of an
    // equilateral triangle of side d.
    const double R3 = R - kCos30 * d;
    for (int32_t j = 1; j <= n; ++j) {
        const double theta = (j - 1) * delta;
        if (m == 1) {
            if (n == 1) {
                X[1] = 0.0;
                Y[1] = 0.0;
            } else {
                X[j] = R * std::cos(theta);
                Y[j] = R * std::sin(theta);
            }
        } else if (m == 2 && n == 1) {
            X[1] = -d / 2.0;
            Y[1] = 0.0;
            X[2] = d / 2.0;
            Y[2] = 0.0;
        } else {
            // Bundle j fills slots m(j-1)+1 upward; for m = 3 and j = 2, that is slots 4, 5 and 6.
            const int32_t first = m * (j - 1) + 1;
            X[first] = R * std::cos(theta - phi / 2.0);
            Y[first] = R * std::sin(theta - phi / 2.0);
            X[first + 1] = R * std::cos(theta + phi / 2.0);
            Y[first + 1] = R * std::sin(theta + phi / 2.0);
            if (m == 3) {
                X[first + 2] = R3 * std::cos(theta);
                Y[first + 2] = R3 * std::sin(theta);
            }
        }
    }
    ok = true;
}

void Compute_Circular_Bar_Layout_For_Bars(BarPositions& X, BarPositions& Y, double D, double cover, double& d,
                                          int32_t num_bars, int32_t m, bool& ok) {
    const bool m_valid = m >= 1 && m <= 3;
    // 12 bars with m = 3 gives 4 bundles, while 10 bars gives error 59. If m is out of range,
    // num_bars passes on unchanged so that error 43 is written.
    if (m_valid && num_bars % m != 0) {
        ok = false;
        Layout_Error(59, "RUN059");
        return;
    }
    Compute_Circular_Bar_Layout(X, Y, D, cover, d, m_valid ? num_bars / m : num_bars, m, ok);
}

void Compute_Rectangular_Bar_Layout(BarPositions& X, BarPositions& Y, double W, double H, double cover, double& d,
                                    int32_t n, int32_t nx, int32_t ny, int32_t m, bool& ok) {
    ok = false;
    if (d > W) {
        Layout_Error(39, "RUN039/width");
        return;
    }
    if (d > H) {
        Layout_Error(39, "RUN039/depth");
        return;
    }
    if (W <= 0.0) {
        Layout_Error(40, "RUN040/width");
        return;
    }
    if (H <= 0.0) {
        Layout_Error(40, "RUN040/depth");
        return;
    }
    const CountChecks counts = Check_Cover_And_Counts(cover, n, m);
    bool failed = counts.failed;
    const bool n_valid = counts.n_valid, m_valid = counts.m_valid;
    if (std::fabs(d) > 100.0) d = 0.0;
    // a and b are the half-width and half-depth of the layout to bar centres.
    const double a = (W - d) / 2.0 - cover;
    const double b = (H - d) / 2.0 - cover;
    if (a <= 0.0) {
        Layout_Error(44, "RUN044/width");
        failed = true;
    }
    if (b <= 0.0) {
        Layout_Error(44, "RUN044/depth");
        failed = true;
    }
    // A grid with nx or ny below 1 counts zero positions, so a valid n then always triggers error
    // 56.
    const long long positions = (nx >= 1 && ny >= 1) ? Perimeter_Positions(nx, ny) : 0;
    // The 300-bar limit is checked only when the grid count matches n.
    if (n_valid && positions != n) {
        Layout_Error(56, "RUN056");
        failed = true;
    } else if (n_valid && m_valid && m * positions > kMaxPositions) {
        Layout_Error(55, "RUN055/bars");
        failed = true;
    }
    Clear_Positions(X, Y);
    if (failed) return;

    double ap = a, bp = b;
    // h is the distance from a triangular bundle's centroid to its apex; the two lower bars sit
    // h/2 below the grid point.
    const double h = kSqrt3 * d / 3.0;
    // For bundles of two or three bars, the grid is pulled in by one bar diameter across and, for
    // three bars, by 2h in depth.
    if (m >= 2) ap = a - d;
    if (m == 3) bp = b - 2.0 * h;
    const double sx = nx >= 2 ? 2.0 * ap / (nx - 1) : 0.0;
    const double sy = ny >= 2 ? 2.0 * bp / (ny - 1) : 0.0;
    int32_t k = 0;
    for (int32_t r = 1; r <= ny; ++r) {
        // Rows run from the bottom (-bp) upward, so slots fill row by row rather than around the
        // perimeter.
        const double y = ny == 1 ? 0.0 : -bp + (r - 1) * sy;
        for (int32_t c = 1; c <= nx; ++c) {
            // Interior positions are skipped only when both sides exceed 2, which matches
            // Perimeter_Positions; a 3 by 3 grid skips only its middle position.
            if (nx > 2 && ny > 2 && r > 1 && r < ny && c > 1 && c < nx) continue;
            const double x = nx == 1 ? 0.0 : -ap + (c - 1) * sx;
            if (m == 1) {
                ++k;
                X[k] = x;
                Y[k] = y;
            } else {
                const double yl = m == 3 ? y - kSqrt3 * d / 6.0 : y;
                ++k;
                X[k] = x - d / 2.0;
                Y[k] = yl;
                ++k;
                X[k] = x + d / 2.0;
                Y[k] = yl;
                if (m == 3) {
                    ++k;
                    X[k] = x;
                    Y[k] = y + h;
                }
            }
        }
    }
    ok = true;
}

void Autoposition_Strands_Pattern_1(BarPositions& X, BarPositions& Y, double W, double cover, double d, int32_t n,
                                    bool& ok) {
    // The pattern number decides whether a count of 4q + 2 or 4q + 3 widens the rows (1) or the
    // columns (2).
    Autoposition_Strands(1, X, Y, W, cover, d, n, ok);
}

void Autoposition_Strands_Pattern_2(BarPositions& X, BarPositions& Y, double W, double cover, double d, int32_t n,
                                    bool& ok) {
    Autoposition_Strands(2, X, Y, W, cover, d, n, ok);
}

}  // namespace torvi
