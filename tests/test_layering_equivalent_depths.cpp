// Equivalent depths that lie below the pile tip.  The equivalent depth of a
// layer is where the integral of its own ultimate resistance from the ground
// surface reaches F0, the integral of the layers above it; under a strong
// layer a weak one can need more than the embedded length to get there.
// The reference depths come from an independent script that marches the
// same 1 cm trapezoids (F1 by Simpson's rule over 100 panels):
//
// 1. US: soft clay c = 30 psi, gamma' = 0.03 pci, 0..400 in, over Reese sand
//    phi = 20 deg, gamma' = 0.03 pci; pile 24 in, 480 in long.
//    F1(clay) = int_0^400 min((3 + 0.03 z / 30 + 0.5 z / 24) 720, 9 (720)),
//    by Simpson's rule over 100 panels as the correction integrates it,
//    1998415.36 lb; in closed form (the kink at z = 6 / (0.001 + 1/48) =
//    274.809 in) 1998412.21 lb, 1.6e-6 below, which the test also checks.
//    The sand's own resistance, A(z/b) min(Pst,
//    Psd) with A = 0.88 below 4.5 b, reaches that integral at 863.646 in.
// 2. SI: Reese sand phi = 32 deg, gamma' = 9 kN/m3, 0..5 m, over stiff clay
//    with free water c = 100 kPa, gamma' = 9; pile 0.61 m, 20 m long.
//    F1(sand) = 972.632 kN.  The average strength above the clay's top is 0
//    (the sand has none), so pct = gamma b z = 5.49 z; below r = 3.3, As =
//    0.6 and pu = 5.49 z (0.5 sqrt(3.6) - 0.411 - 0.45) = 0.48138 z, whose
//    integral 0.24069 z^2 reaches 972.632 at z = 63.57 m (the march: 63.5704).
#include <gtest/gtest.h>

#include <string>

#include "pile/pile_solution.h"
#include "soil/layering.h"
#include "tests/soil_fixture.h"

namespace torvi {
namespace {

constexpr int32_t kSoftClay = 1, kFreeWater = 3, kSand = 6;

class EquivalentDepthBelowTip : public test::SoilTest {};

TEST_F(EquivalentDepthBelowTip, MarchGoesOnBelowThePileTip) {
    struct Case {
        const char* name;
        int32_t units;
        double width, length;
        int32_t upper, lower;
        test::LayerEnd upper_end, lower_end;
        double interface, bottom;
        double F0, equivalent;
    };
    const Case cases[] = {
        {"strong clay over weak sand", 1, 24.0, 480.0, kSoftClay, kSand, {.gamma = 0.03, .c = 30.0, .e50 = 0.01},
         {.gamma = 0.03, .phi = 20.0}, 400.0, 480.0, 1998415.36, 863.645596},
        {"sand over stiff clay with free water", 2, 0.61, 20.0, kSand, kFreeWater, {.gamma = 9.0, .phi = 32.0},
         {.gamma = 9.0, .c = 100.0}, 5.0, 25.0, 972.632413, 63.570408},
    };
    for (const Case& t : cases) {
        TearDown();
        SetUp();
        Use_Units(t.units);
        Uniform_Pile(t.width, t.length);
        g_Input.Options.b_LayeringCorrection = true;
        Add_Layer(t.upper, 0.0, t.interface, t.upper_end, t.upper_end);
        Add_Layer(t.lower, t.interface, t.bottom, t.lower_end, t.lower_end);
        Compute_Layering_Corrections();
        ASSERT_EQ(g_Run.i_ErrorStatus, 0) << t.name;
        EXPECT_NEAR(g_Layering.F0_Integral[2], t.F0, 1e-6 * t.F0) << t.name;
        if (t.units == 1) {
            // The closed form of the clay's integral, within the rule's error.
            EXPECT_NEAR(g_Layering.F0_Integral[2], 1998412.2137, 1e-5 * t.F0) << t.name;
        }
        EXPECT_NEAR(g_Layering.XLayerTopEquiv[2], t.equivalent, 1e-5 * t.equivalent) << t.name;
    }
}

// A layer whose own resistance stays zero keeps its physical depth, also when
// the march passes the pile tip (no strength at the clay's top point).
TEST_F(EquivalentDepthBelowTip, NoResistanceKeepsThePhysicalDepth) {
    Use_Units(2);
    Uniform_Pile(0.61, 20.0);
    g_Input.Options.b_LayeringCorrection = true;
    Add_Layer(kSand, 0.0, 5.0, {.gamma = 9.0, .phi = 32.0}, {.gamma = 9.0, .phi = 32.0});
    Add_Layer(kSoftClay, 5.0, 25.0, {.gamma = 9.0, .c = 0.0}, {.gamma = 9.0, .c = 50.0});
    Compute_Layering_Corrections();
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
    EXPECT_DOUBLE_EQ(g_Layering.XLayerTopEquiv[2], 5.0);
}

}  // namespace
}  // namespace torvi
