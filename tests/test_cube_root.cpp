// The cube root of the p-y curves that go with (y / y50)^(1/3), checked
// against exact cubes and the long double cube root of the C library.  The
// classic double algorithm it follows is good to a few units in the last
// place (3.4 at most over 1e7 samples); four are allowed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "soil/criteria_common.h"

namespace torvi {
namespace {

constexpr double kUlps = 4.0;

// Units in the last place of r.
double Ulp(double r) { return std::nextafter(std::fabs(r), 2.0 * std::fabs(r) + 1.0) - std::fabs(r); }

TEST(CubeRoot, ExactCubesAndSpecialValues) {
    // Cubes of small integers and of powers of two: the roots are exact.
    const struct {
        double x, root;
    } cases[] = {{1.0, 1.0}, {8.0, 2.0}, {27.0, 3.0}, {64.0, 4.0}, {1000.0, 10.0}, {0.125, 0.5},
                 {-8.0, -2.0}, {0x1p-300, 0x1p-100}, {0x1p600, 0x1p200}, {-0x1p-1020, -0x1p-340}};
    for (const auto& c : cases) EXPECT_NEAR(Cube_Root(c.x), c.root, kUlps * Ulp(c.root)) << c.x;
    EXPECT_EQ(Cube_Root(0.0), 0.0);
    EXPECT_TRUE(std::signbit(Cube_Root(-0.0)));
    EXPECT_EQ(Cube_Root(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(Cube_Root(std::numeric_limits<double>::quiet_NaN())));
    const double tiny = std::numeric_limits<double>::denorm_min() * 27.0;  // a denormal
    EXPECT_NEAR(Cube_Root(tiny), std::cbrt(tiny), 1e-120);
}

// Near the long double root, odd in x, over deflection ratios and over the
// whole normal range.
TEST(CubeRoot, NearLongDoubleRoot) {
    std::mt19937_64 gen(20261212);
    std::uniform_real_distribution<double> ratio(0.0, 20.0);
    std::uniform_real_distribution<double> exponent(-1000.0, 1000.0);
    for (int n = 0; n < 200000; ++n) {
        const double x = n % 2 == 0 ? ratio(gen) : std::exp2(exponent(gen));
        if (!std::isnormal(x)) continue;
        const double r = Cube_Root(x);
        const long double exact = std::cbrt(static_cast<long double>(x));
        ASSERT_LE(std::fabs(static_cast<long double>(r) - exact), kUlps * Ulp(r)) << x;
        ASSERT_EQ(Cube_Root(-x), -r) << x;
    }
}

}  // namespace
}  // namespace torvi
