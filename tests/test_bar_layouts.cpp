// Bar and strand layouts: positions against hand-computed coordinates, and
// every layout error with its exact report block and stored status.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "core/run_files.h"
#include "core/run_state.h"
#include "input/bar_layouts.h"
#include "tests/harness.h"

namespace torvi {
namespace {

// Absolute tolerance: the coordinates here are at most about 200, so this allows only rounding
// error.
constexpr double kTol = 1e-12;
constexpr double kPi = std::numbers::pi;

// Each test starts from a stored error status of 0 with both position arrays filled with 99. A
// layout that never wrote an entry therefore leaves 99 there, which can be told apart from an
// entry it cleared to 0.
class BarLayoutTest : public testing::Test {
protected:
    void SetUp() override {
        g_Run.i_ErrorStatus = 0;
        X.fill(99.0);
        Y.fill(99.0);
    }
    // g_Run is shared by every test, so a status left by a failing test is reset here.
    void TearDown() override { g_Run.i_ErrorStatus = 0; }

    // Runs a layout and returns what it wrote to the report.
    std::string Run(const std::function<void()>& layout) { return test::Capture_Channel(g_Files.report, layout); }

    // Checks both coordinates of the 1-based position k. SCOPED_TRACE adds k to any failure
    // message.
    void Expect_At(int k, double x, double y) {
        SCOPED_TRACE("position " + std::to_string(k));
        EXPECT_NEAR(X[k], x, kTol);
        EXPECT_NEAR(Y[k], y, kTol);
    }

    // Read with indices 1 to 300. ok receives the success flag from every layout call.
    BarPositions X{}, Y{};
    bool ok = false;
};

// D = 36, cover 3, d = 1: R = (36 - 1)/2 - 3 = 14.5; eight bars at 45 degree
// steps from (14.5, 0); the rest of the arrays cleared.
TEST_F(BarLayoutTest, CircleOfSingleBarsStartsOnThePositiveXAxis) {
    // Kept as a non-const variable because the circular layout takes the diameter by reference and
    // may rewrite it.
    double d = 1.0;
    // An empty capture means no error block was written to the report.
    EXPECT_EQ(Run([&] { Compute_Circular_Bar_Layout(X, Y, 36.0, 3.0, d, 8, 1, ok); }), "");
    EXPECT_TRUE(ok);
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
    // Cosine of 45 degrees times R: about 10.253.
    const double c = 14.5 * std::sqrt(0.5);
    Expect_At(1, 14.5, 0.0);
    Expect_At(2, c, c);
    Expect_At(3, 0.0, 14.5);
    Expect_At(5, -14.5, 0.0);
    Expect_At(8, c, -c);
    // Positions 9 through 300 are all cleared, up to the last index.
    Expect_At(9, 0.0, 0.0);
    Expect_At(300, 0.0, 0.0);
}

// Bundles of 2 sit at +-phi/2 about the bundle angle, phi = d/R; bundles of 3
// add a third bar at R - (sqrt(3)/2) d on the bundle angle.
TEST_F(BarLayoutTest, CircleBundlesOfTwoAndThree) {
    // phi is the angle subtending an arc of length d at radius R: 1/14.5 rad, so half is about
    // 0.0345 rad.
    const double R = 14.5, half = 0.5 / 14.5;  // phi/2
    double d = 1.0;
    // Four bundles sit at 0, 90, 180 and 270 degrees. Bars 2k-1 and 2k sit at minus and plus half
    // about bundle k's angle.
    Run([&] { Compute_Circular_Bar_Layout(X, Y, 36.0, 3.0, d, 4, 2, ok); });
    ASSERT_TRUE(ok);
    Expect_At(1, R * std::cos(-half), R * std::sin(-half));
    Expect_At(2, R * std::cos(half), R * std::sin(half));
    // Bar 3 is the first bar of bundle 2, at 90 degrees.
    Expect_At(3, R * std::cos(kPi / 2 - half), R * std::sin(kPi / 2 - half));
    // Bar 8 is the second bar of bundle 4, at 270 degrees.
    Expect_At(8, R * std::cos(1.5 * kPi + half), R * std::sin(1.5 * kPi + half));
    Expect_At(9, 0.0, 0.0);

    // Only X is refilled. Y at positions beyond 18 is already 0 from the previous run.
    X.fill(99.0);
    // Six bundles at 60-degree steps. Bars 3k-2 and 3k-1 straddle the bundle angle at radius R,
    // and bar 3k sits on the bundle angle at radius R3.
    Run([&] { Compute_Circular_Bar_Layout(X, Y, 36.0, 3.0, d, 6, 3, ok); });
    ASSERT_TRUE(ok);
    // R3 = 14.5 - 0.866 = 13.634.
    const double R3 = 14.5 - std::sqrt(3.0) / 2.0;
    Expect_At(3, R3, 0.0);
    Expect_At(4, R * std::cos(kPi / 3 - half), R * std::sin(kPi / 3 - half));
    Expect_At(6, R3 * std::cos(kPi / 3), R3 * std::sin(kPi / 3));
    // Bar 18 is the third bar of bundle 6, at 300 degrees.
    Expect_At(18, R3 * std::cos(5 * kPi / 3), R3 * std::sin(5 * kPi / 3));
    Expect_At(19, 0.0, 0.0);
}

// With one bundle, a single bar goes to the centre and a pair straddles it at x = -0.5 and 0.5. A
// third bar still lands at R3 on the x axis.
TEST_F(BarLayoutTest, CircleWithOneBundle) {
    double d = 1.0;
    Run([&] { Compute_Circular_Bar_Layout(X, Y, 36.0, 3.0, d, 1, 1, ok); });
    Expect_At(1, 0.0, 0.0);
    Run([&] { Compute_Circular_Bar_Layout(X, Y, 36.0, 3.0, d, 1, 2, ok); });
    Expect_At(1, -0.5, 0.0);
    Expect_At(2, 0.5, 0.0);
    Run([&] { Compute_Circular_Bar_Layout(X, Y, 36.0, 3.0, d, 1, 3, ok); });
    Expect_At(3, 14.5 - std::sqrt(3.0) / 2.0, 0.0);
    EXPECT_TRUE(ok);
}

// The diameter comes back as 0 through the reference, so R = 400/2 - 3 - 0/2 = 197.
TEST_F(BarLayoutTest, BarDiameterAbove100IsTakenAsZero) {
    double d = 150.0;
    Run([&] { Compute_Circular_Bar_Layout(X, Y, 400.0, 3.0, d, 4, 1, ok); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(d, 0.0);
    Expect_At(1, 197.0, 0.0);  // R = 400/2 - 3
}

// W = 20, H = 30, cover 2, d = 1: a = 7.5, b = 12.5.
TEST_F(BarLayoutTest, RectangleOfSingleBarsOnThePerimeterOfTheGrid) {
    double d = 1.0;
    // Ten bundles fill the perimeter of a 4 by 3 grid: 2*4 + 2*(3-2) = 10. Order runs bottom row
    // left to right, then the middle row's left and right ends, then the top row. The x step is
    // 2a/(4-1) = 5.
    Run([&] { Compute_Rectangular_Bar_Layout(X, Y, 20.0, 30.0, 2.0, d, 10, 4, 3, 1, ok); });
    ASSERT_TRUE(ok);
    const double xs[] = {-7.5, -2.5, 2.5, 7.5};
    for (int c = 0; c < 4; ++c) Expect_At(1 + c, xs[c], -12.5);
    Expect_At(5, -7.5, 0.0);
    Expect_At(6, 7.5, 0.0);
    for (int c = 0; c < 4; ++c) Expect_At(7 + c, xs[c], 12.5);
    Expect_At(11, 0.0, 0.0);

    // A 2 by 2 grid has only its four corners: 2*2 + 2*0 = 4.
    Run([&] { Compute_Rectangular_Bar_Layout(X, Y, 20.0, 30.0, 2.0, d, 4, 2, 2, 1, ok); });
    ASSERT_TRUE(ok);
    Expect_At(1, -7.5, -12.5);
    Expect_At(2, 7.5, -12.5);
    Expect_At(3, -7.5, 12.5);
    Expect_At(4, 7.5, 12.5);
    Expect_At(5, 0.0, 0.0);
}

// Bundles of 2: row half-width a - d, pairs at x -+ d/2.  Bundles of 3:
// half-depth b - 2h, h = sqrt(3) d / 3; a triangle of side d per position.
TEST_F(BarLayoutTest, RectangleBundlesOfTwoAndThree) {
    double d = 1.0;
    // Eight bars: the corner x narrows to 6.5 and each pair sits 0.5 either side of it.
    Run([&] { Compute_Rectangular_Bar_Layout(X, Y, 20.0, 30.0, 2.0, d, 4, 2, 2, 2, ok); });
    ASSERT_TRUE(ok);
    Expect_At(1, -6.5 - 0.5, -12.5);
    Expect_At(2, -6.5 + 0.5, -12.5);
    Expect_At(4, 6.5 + 0.5, -12.5);
    Expect_At(8, 6.5 + 0.5, 12.5);

    Run([&] { Compute_Rectangular_Bar_Layout(X, Y, 20.0, 30.0, 2.0, d, 4, 2, 2, 3, ok); });
    ASSERT_TRUE(ok);
    // h is the distance from a triangle's centre to its apex; sqrt(3)/6 is the distance to its
    // base. With h = 0.577, bp = 12.5 - 1.155 = 11.345.
    const double h = std::sqrt(3.0) / 3.0, bp = 12.5 - 2.0 * h;
    Expect_At(1, -7.0, -bp - std::sqrt(3.0) / 6.0);
    Expect_At(2, -6.0, -bp - std::sqrt(3.0) / 6.0);
    Expect_At(3, -6.5, -bp + h);
    // Bar 12 is the apex of position 4. Triangles on the top row also point upward.
    Expect_At(12, 6.5, bp + h);
}

// W = 14, cover 2, d = 0.5: a = 4.75.
TEST_F(BarLayoutTest, SquareStrandPatterns) {
    // a = (14 - 0.5)/2 - 2.
    const double a = 4.75;
    // Twelve strands go counterclockwise from the bottom-left corner with four per side, each
    // corner placed once, at a step of 2a/3.
    Run([&] { Autoposition_Strands_Pattern_1(X, Y, 14.0, 2.0, 0.5, 12, ok); });
    ASSERT_TRUE(ok);
    Expect_At(1, -a, -a);
    Expect_At(2, -a / 3, -a);
    Expect_At(4, a, -a);
    Expect_At(5, a, -a / 3);
    Expect_At(6, a, a / 3);
    Expect_At(7, a, a);
    Expect_At(10, -a, a);
    Expect_At(11, -a, a / 3);
    Expect_At(12, -a, -a / 3);
    EXPECT_EQ(X[13], 99.0);  // the patterns write only what they place

    // Ten strands: pattern 1 rows of 4 and one strand at mid-height per side;
    // pattern 2 rows of 3 and columns of 2.
    Run([&] { Autoposition_Strands_Pattern_1(X, Y, 14.0, 2.0, 0.5, 10, ok); });
    // With ten strands, pattern 1's side strands 5 and 10 sit at mid-height.
    Expect_At(5, a, 0.0);
    Expect_At(6, a, a);
    Expect_At(10, -a, 0.0);
    // Pattern 2 puts three per row at -a, 0 and a, and two per side column at -a/3 and a/3.
    Run([&] { Autoposition_Strands_Pattern_2(X, Y, 14.0, 2.0, 0.5, 10, ok); });
    Expect_At(2, 0.0, -a);
    Expect_At(4, a, -a / 3);
    Expect_At(5, a, a / 3);
    Expect_At(6, a, a);
    Expect_At(10, -a, -a / 3);

    // Nine strands: the eight of a count of 8 and the ninth at the centre.
    X.fill(99.0);
    Y.fill(99.0);
    // The ninth strand is placed explicitly. Both arrays are refilled so the 0 it gets cannot be a
    // leftover.
    Run([&] { Autoposition_Strands_Pattern_2(X, Y, 14.0, 2.0, 0.5, 9, ok); });
    Expect_At(2, 0.0, -a);
    Expect_At(4, a, 0.0);
    Expect_At(9, 0.0, 0.0);

    // Three strands: two opposite corners and the centre.
    Run([&] { Autoposition_Strands_Pattern_1(X, Y, 14.0, 2.0, 0.5, 3, ok); });
    Expect_At(1, -a, -a);
    Expect_At(2, a, a);
    Expect_At(3, 0.0, 0.0);
    // ok shows only the last call. The stored status shows that none of these calls reported an
    // error.
    EXPECT_TRUE(ok);
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
}

// Status is 200 plus the runtime error number. For example, Runtime Error No. 39 is stored as 239.
struct LayoutErrorCase {
    const char* name;
    std::function<void(BarPositions&, BarPositions&, bool&)> layout;
    int32_t status;
    std::string report;
    bool cleared;  // positions cleared (errors after the two that return at once)
};

// A report block is the title, a blank line, the problem line, the solution line and a blank line.
std::string Block(const std::string& title, const std::string& problem, const std::string& solution) {
    return title + "\n\n" + problem + "\n" + solution + "\n\n";
}

// Errors 39 and 40 use the first wording of the geometry solution; the other geometry errors use
// the second.
const std::string kGeometry = "Solution: Correct the pile geometry data.";
const std::string kGeometry2 = "Solution: Correct pile geometry data.";

TEST_F(BarLayoutTest, EveryLayoutErrorWritesItsBlockStoresItsCodeAndPlacesNothing) {
    // Inputs are captured by value so each case owns them. The lambda is mutable because the
    // diameter is passed by non-const reference.
    auto circle = [](double D, double cover, double d, int32_t n, int32_t m) {
        return [=](BarPositions& X, BarPositions& Y, bool& ok) mutable {
            Compute_Circular_Bar_Layout(X, Y, D, cover, d, n, m, ok);
        };
    };
    auto rect = [](double W, double H, double cover, double d, int32_t n, int32_t nx, int32_t ny, int32_t m) {
        return [=](BarPositions& X, BarPositions& Y, bool& ok) mutable {
            Compute_Rectangular_Bar_Layout(X, Y, W, H, cover, d, n, nx, ny, m, ok);
        };
    };
    const std::string e41 = Block("**** Runtime Error No. 41 ****", "Problem:  Clear cover over rebar is less than zero.", kGeometry2);
    const std::string e42 = Block("**** Runtime Error No. 42 ****",
                                  "Problem:  Number of bar bundles is less than zero or greater than 300.", kGeometry2);
    const std::string e43 = Block("**** Runtime Error No. 43 ****",
                                  "Problem:  Number of bars per bundle is less than zero or greater than 3.", kGeometry2);
    const std::string e55 = Block("**** Runtime Error No. 55 ****",
                                  "Problem:  Number of bars of the layout (bundles times bars per bundle) is greater than 300.",
                                  kGeometry2);
    // Worked inputs. Circle 39: d = 12 exceeds D = 10. Circle 40: D = 0 already counts. Circle 44:
    // R = (10-1)/2 - 4.5 = 0. Rectangle 44: width (8-1)/2 - 4 = -0.5 and depth (9-1)/2 - 4 = 0, so
    // both blocks are written. Rectangle 55: 2*40 + 2*35 = 150 positions times 3 bars = 450.
    // Pattern 1 with no room: (10-0.5)/2 - 5 = -0.25. When 41, 42 and 43 fire together, all three
    // blocks appear in order and the last code, 243, is stored.
    const LayoutErrorCase cases[] = {
        {"circle 39", circle(10, 2, 12, 4, 1), 239,
         Block("**** Runtime Error No. 39 ****", "Problem:  Input value for rebar diameter is greater than pile diameter.", kGeometry), false},
        {"circle 40", circle(0, 2, -1, 4, 1), 240,
         Block("**** Runtime Error No. 40 ****", "Problem:  Input pile diameter is less than zero.", kGeometry), false},
        {"circle 41, cover exactly 0", circle(36, 0, 1, 4, 1), 241, e41, true},
        {"circle 42", circle(36, 3, 1, 301, 1), 242, e42, true},
        {"circle 43", circle(36, 3, 1, 4, 4), 243, e43, true},
        {"circle 41 42 43 in order", circle(36, -1, 1, 0, 0), 243, e41 + e42 + e43, true},
        {"circle 44", circle(10, 4.5, 1, 4, 1), 244,
         Block("**** RUNTIME ERROR NO. 44 ****", "Problem:  Computed diameter of rebar circle is less than or equal to zero.", kGeometry2), true},
        {"circle 55: 300 bundles of 3", circle(36, 3, 1, 300, 3), 255, e55, true},
        {"rectangle 39 width", rect(10, 30, 2, 12, 4, 2, 2, 1), 239,
         Block("**** Runtime Error No. 39 ****", "Problem:  Input value for rebar diameter is greater than pile width.", kGeometry), false},
        {"rectangle 39 depth", rect(30, 10, 2, 12, 4, 2, 2, 1), 239,
         Block("**** Runtime Error No. 39 ****", "Problem:  Input value for rebar diameter is greater than pile depth.", kGeometry), false},
        {"rectangle 40 width", rect(0, 30, 2, -1, 4, 2, 2, 1), 240,
         Block("**** Runtime Error No. 40 ****", "Problem:  Input pile width is less than zero.", kGeometry), false},
        {"rectangle 40 depth", rect(30, -5, 2, -6, 4, 2, 2, 1), 240,
         Block("**** Runtime Error No. 40 ****", "Problem:  Input pile depth is less than zero.", kGeometry), false},
        {"rectangle 44 width and depth", rect(8, 9, 4, 1, 4, 2, 2, 1), 244,
         Block("**** RUNTIME ERROR NO. 44 ****", "Problem:  Computed width of rebar layout is less than or equal to zero.", kGeometry2) +
             Block("**** RUNTIME ERROR NO. 44 ****", "Problem:  Computed depth of rebar layout is less than or equal to zero.", kGeometry2),
         true},
        {"rectangle 56: 10 bundles on a 4 x 3 grid of 10 positions is right, 12 is not", rect(20, 30, 2, 1, 12, 4, 3, 1), 256,
         Block("**** Runtime Error No. 56 ****",
               "Problem:  Number of bar bundles differs from the number of bar positions on the perimeter of the rectangular layout.",
               "Solution: Correct the number of bundles or the bar positions along the width and the depth."),
         true},
        {"rectangle 56: no positions along the width", rect(20, 30, 2, 1, 4, 0, 4, 1), 256,
         Block("**** Runtime Error No. 56 ****",
               "Problem:  Number of bar bundles differs from the number of bar positions on the perimeter of the rectangular layout.",
               "Solution: Correct the number of bundles or the bar positions along the width and the depth."),
         true},
        {"rectangle 55: 150 positions of 3 bars", rect(200, 300, 2, 1, 150, 40, 37, 3), 255, e55, true},
        {"pattern 1 with 301 strands", [](BarPositions& X, BarPositions& Y, bool& ok) { Autoposition_Strands_Pattern_1(X, Y, 14, 2, 0.5, 301, ok); },
         255, Block("**** Runtime Error No. 55 ****", "Problem:  Number of strands is less than zero or greater than 300.", kGeometry2), false},
        {"pattern 2 with 2 strands", [](BarPositions& X, BarPositions& Y, bool& ok) { Autoposition_Strands_Pattern_2(X, Y, 14, 2, 0.5, 2, ok); },
         257,
         Block("**** Runtime Error No. 57 ****", "Problem:  Strand pattern 2 cannot place 2 or 3 strands on the sides of a square.",
               "Solution: Use strand pattern 1 or the circular pattern for fewer than 4 strands."),
         false},
        {"pattern 2 with 3 strands", [](BarPositions& X, BarPositions& Y, bool& ok) { Autoposition_Strands_Pattern_2(X, Y, 14, 2, 0.5, 3, ok); },
         257,
         Block("**** Runtime Error No. 57 ****", "Problem:  Strand pattern 2 cannot place 2 or 3 strands on the sides of a square.",
               "Solution: Use strand pattern 1 or the circular pattern for fewer than 4 strands."),
         false},
        {"pattern 1 whose strand square has no room", [](BarPositions& X, BarPositions& Y, bool& ok) { Autoposition_Strands_Pattern_1(X, Y, 10, 5, 0.5, 8, ok); },
         258, Block("**** Runtime Error No. 58 ****", "Problem:  Computed half-side of the square of strands is less than or equal to zero.", kGeometry2),
         false},
        {"circle of 7 bars in bundles of 2", [](BarPositions& X, BarPositions& Y, bool& ok) {
             // Seven bars cannot be split into bundles of 2.
             double d = 1.0;
             Compute_Circular_Bar_Layout_For_Bars(X, Y, 36, 3, d, 7, 2, ok);
         },
         259, Block("**** Runtime Error No. 59 ****", "Problem:  Number of bars is not a multiple of the number of bars per bundle.",
                    "Solution: Correct the rebar data."),
         false},
    };
    for (const LayoutErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Calling SetUp refills the 99 sentinels and resets the status between cases.
        SetUp();
        // ok starts true, so a layout that returns without writing false fails the check.
        ok = true;
        const std::string report = Run([&] { c.layout(X, Y, ok); });
        EXPECT_FALSE(ok);
        EXPECT_EQ(g_Run.i_ErrorStatus, c.status);
        EXPECT_EQ(report, c.report);
        // Nothing placed: either untouched or cleared, never a computed position.
        const double expected = c.cleared ? 0.0 : 99.0;
        // ASSERT stops at the first wrong entry rather than reporting up to 600 failures.
        for (int k = 1; k <= 300; ++k) {
            ASSERT_EQ(X[k], expected) << k;
            ASSERT_EQ(Y[k], expected) << k;
        }
    }
}

TEST_F(BarLayoutTest, CircleForAWholeNumberOfBundlesPassesTheBundleCount) {
    double d = 1.0;
    // Ten bars in bundles of 2 give five bundles, 72 degrees apart.
    Run([&] { Compute_Circular_Bar_Layout_For_Bars(X, Y, 36.0, 3.0, d, 10, 2, ok); });
    ASSERT_TRUE(ok);
    // Five bundles of two: bundle 2 at 72 degrees.
    const double half = 0.5 / 14.5, t = 2.0 * kPi / 5.0;
    // Bar 3 is the first bar of bundle 2.
    Expect_At(3, 14.5 * std::cos(t - half), 14.5 * std::sin(t - half));
    // Entries past the tenth bar are cleared.
    Expect_At(11, 0.0, 0.0);
}

}  // namespace
}  // namespace torvi
