// Soil properties at a depth: interface rules, values below the table,
// averages from the ground surface, and the p- and y-multipliers.
#include <gtest/gtest.h>

#include <cmath>

#include "soil/py_frame.h"
#include "soil/soil_properties.h"
#include "tests/soil_fixture.h"

namespace torvi {
namespace {

using test::LayerEnd;

// Model codes passed to Add_Layer. The class each one falls in is decided by the code under test:
// the error text further down reports kSand as soil type 2 and kUserPY as type 4.
constexpr int32_t kSoftClay = 1, kSand = 6, kWeakRock = 10, kCemSilt = 15, kUserPY = 17;

class SoilProperties : public test::SoilTest {};

// Two layers meeting at depth 120: the value above (bottom point of the
// upper layer) and below (top point of the lower layer).
struct InterfaceCase {
    const char* name;
    int32_t model_above;
    double c_above;
    int32_t model_below;
    double c_below;
    // What fn_c must return exactly at the interface depth and 1e-7 below it. For clay over rock:
    // 10 + 1000 / 2 = 510. For cohesive silt (c = 4) over clay (c = 12): (4 + 12) / 2 = 8.
    double expected;
};

TEST_F(SoilProperties, StrengthAtALayerInterfaceFollowsTheSoilClasses) {
    const InterfaceCase cases[] = {
        {"clay over clay: mean", kSoftClay, 20.0, kSoftClay, 40.0, 30.0},
        {"clay over clay, strong below: mean", kSoftClay, 10.0, kSoftClay, 1000.0, 505.0},
        {"clay over rock: clay in full plus half the rock", kSoftClay, 10.0, kWeakRock, 1000.0, 510.0},
        {"rock over clay: clay in full plus half the rock", kWeakRock, 1000.0, kSoftClay, 10.0, 510.0},
        {"sand over clay: the clay", kSand, 0.0, kSoftClay, 10.0, 10.0},
        {"sand over sand: nothing", kSand, 0.0, kSand, 0.0, 0.0},
        {"silt without cohesion counts as sand", kCemSilt, 0.0, kSoftClay, 12.0, 12.0},
        {"silt with cohesion counts as clay", kCemSilt, 4.0, kSoftClay, 12.0, 8.0},
    };
    for (const InterfaceCase& t : cases) {
        // TearDown then SetUp gives each case a fresh fixture, so layers and error status from the
        // previous case do not carry over.
        TearDown();
        SetUp();
        Uniform_Pile(24.0, 480.0);
        Add_Layer(t.model_above, 0.0, 120.0, {.c = t.c_above}, {.c = t.c_above});
        Add_Layer(t.model_below, 120.0, 480.0, {.c = t.c_below}, {.c = t.c_below});
        EXPECT_DOUBLE_EQ(fn_c(120.0), t.expected) << t.name;
        EXPECT_TRUE(g_SoilProps.b_AtNode) << t.name;
        // A depth 1e-7 past the interface still counts as being at the node. The next test shows
        // that 1e-5 past it is already interpolated inside the lower layer.
        EXPECT_DOUBLE_EQ(fn_c(120.0 + 1e-7), t.expected) << t.name;
        EXPECT_EQ(g_Run.i_ErrorStatus, 0) << t.name;
    }
}

TEST_F(SoilProperties, StrengthJustBelowAnInterfaceIsInterpolatedInTheLowerLayer) {
    Uniform_Pile(24.0, 480.0);
    Add_Layer(kSoftClay, 0.0, 120.0, {.c = 20.0}, {.c = 20.0});
    Add_Layer(kSoftClay, 120.0, 480.0, {.c = 40.0}, {.c = 76.0});
    // 40 + (1e-5 / 360) x 36
    EXPECT_NEAR(fn_c(120.0 + 1e-5), 40.0 + 1e-6, 1e-12);
    EXPECT_FALSE(g_SoilProps.b_AtNode);
    EXPECT_DOUBLE_EQ(fn_c(300.0), 58.0);  // 40 + 180/360 x 36
}

// Status 230 goes with Runtime Error No. 30 in the report, just as 144 goes with Input Data Error
// No. 44 further down. For this forbidden pair fn_c returns 0.
TEST_F(SoilProperties, ForbiddenInterfacePairEndsWithRuntimeError30) {
    Uniform_Pile(24.0, 480.0);
    Add_Layer(kSand, 0.0, 120.0, {}, {});
    Add_Layer(kUserPY, 120.0, 480.0, {}, {});
    EXPECT_DOUBLE_EQ(fn_c(120.0), 0.0);
    EXPECT_EQ(g_Run.i_ErrorStatus, 230);
    const std::string report = Report();
    EXPECT_NE(report.find(" ***** Runtime Error No. 30 *****"), std::string::npos) << report;
    EXPECT_NE(report.find("Soil type above        = 2 = Sand      "), std::string::npos) << report;
    EXPECT_NE(report.find("Soil type below        = 4 = User p-y  "), std::string::npos) << report;
}

// At a tip that lies on the interface, c, e50, J and phi come from the upper layer. RQD is still
// averaged: (40 + 60) / 2 = 50.
TEST_F(SoilProperties, PileTipAtAnInterfaceTakesTheUpperLayerExceptForRQD) {
    Uniform_Pile(24.0, 120.0);
    Add_Layer(kSoftClay, 0.0, 120.0, {.c = 20.0, .e50 = 0.01, .J = 0.5, .phi = 30.0, .rqd = 40.0},
              {.c = 20.0, .e50 = 0.01, .J = 0.5, .phi = 30.0, .rqd = 40.0});
    Add_Layer(kSoftClay, 120.0, 480.0, {.c = 40.0, .e50 = 0.02, .J = 0.25, .phi = 36.0, .rqd = 60.0},
              {.c = 40.0, .e50 = 0.02, .J = 0.25, .phi = 36.0, .rqd = 60.0});
    EXPECT_DOUBLE_EQ(fn_c(120.0), 20.0);
    EXPECT_DOUBLE_EQ(fn_E50_At_Depth(120.0), 0.01);
    EXPECT_DOUBLE_EQ(fn_J_At_Depth(120.0), 0.5);
    EXPECT_DOUBLE_EQ(fn_Phi_At_Depth(120.0), 30.0);
    EXPECT_DOUBLE_EQ(fn_RQD_At_Depth(120.0), 50.0);
    // With the tip deeper the interface rules apply.
    g_Input.Sections.PileLength = 480.0;
    EXPECT_DOUBLE_EQ(fn_c(120.0), 30.0);
    EXPECT_DOUBLE_EQ(fn_E50_At_Depth(120.0), 0.015);
    EXPECT_DOUBLE_EQ(fn_Phi_At_Depth(120.0), 33.0);
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
}

// A pile of 11.1 m in 40 increments: 40 x (11.1 / 40) falls short of 11.1
// by a rounding step, yet the tip node stands exactly at the interface and
// takes the upper layer's values, as a tip there must.
TEST_F(SoilProperties, TipNodeAtAnInterfaceTakesTheUpperLayerWhateverTheRounding) {
    // Unit system 2, so depths and lengths here are in metres.
    Use_Units(2);
    Uniform_Pile(0.6, 11.1);
    Add_Layer(kSoftClay, 0.0, 11.1, {.c = 20.0, .e50 = 0.01, .J = 0.5, .phi = 30.0},
              {.c = 20.0, .e50 = 0.01, .J = 0.5, .phi = 30.0});
    Add_Layer(kSoftClay, 11.1, 20.0, {.c = 40.0, .e50 = 0.02, .J = 0.25, .phi = 36.0},
              {.c = 40.0, .e50 = 0.02, .J = 0.25, .phi = 36.0});
    g_Input.Options.NumPileIncrements = 40;
    // This guards the premise of the test: if the rounding did not fall short, the test would not
    // exercise the tolerance.
    ASSERT_NE(40.0 * (11.1 / 40.0), 11.1);
    torvi::Place_Nodes();
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    // 40 increments give nodes 1 to 41, so node 41 is the tip.
    const double tip = g_Nodes.ZNode[41];
    EXPECT_DOUBLE_EQ(fn_c(tip), 20.0);
    EXPECT_TRUE(g_SoilProps.b_AtNode);
    EXPECT_DOUBLE_EQ(fn_J_At_Depth(tip), 0.5);
    EXPECT_DOUBLE_EQ(fn_E50_At_Depth(tip), 0.01);
    EXPECT_DOUBLE_EQ(fn_Phi_At_Depth(tip), 30.0);
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
}

// An e50 of 0 counts as no value. At 120 the upper 0.01 is taken, and at 240 the lower 0.005, with
// no averaging against the zero.
TEST_F(SoilProperties, ExactMatchValuesAtInterfacesSkipAMissingSide) {
    Uniform_Pile(24.0, 480.0);
    Add_Layer(kSoftClay, 0.0, 120.0, {.e50 = 0.01}, {.e50 = 0.01});
    Add_Layer(kSoftClay, 120.0, 240.0, {.e50 = 0.0}, {.e50 = 0.0});
    Add_Layer(kSoftClay, 240.0, 480.0, {.e50 = 0.005}, {.e50 = 0.005});
    EXPECT_DOUBLE_EQ(fn_E50_At_Depth(120.0), 0.01);
    EXPECT_DOUBLE_EQ(fn_E50_At_Depth(240.0), 0.005);
    EXPECT_DOUBLE_EQ(fn_E50_At_Depth(60.0), 0.01);
}

TEST_F(SoilProperties, DepthsBelowTheTable) {
    Uniform_Pile(24.0, 480.0);
    Add_Layer(kSoftClay, 0.0, 240.0, {.c = 5.0, .J = 0.5, .phi = 30.0}, {.c = 5.0, .J = 0.5, .phi = 30.0});
    // Below the last layer (bottom at 240), J and e50 return 0 and leave the status alone. Phi and
    // c raise distinct errors, 104 and 105.
    EXPECT_DOUBLE_EQ(fn_J_At_Depth(300.0), 0.0);
    EXPECT_DOUBLE_EQ(fn_E50_At_Depth(300.0), 0.0);
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);

    EXPECT_DOUBLE_EQ(fn_Phi_At_Depth(300.0), 0.0);
    EXPECT_EQ(g_Run.i_ErrorStatus, 104);
    // 300 in = 25 ft
    EXPECT_NE(Report().find("Problem:  The value for a pile station depth is 25.000 feet.\n"), std::string::npos);
    EXPECT_NE(Messages().find("Problem:  The value for a pile station depth is 25.000 feet\n"), std::string::npos);

    // Each check reads the status the previous call left, so it is reset before the next call.
    g_Run.i_ErrorStatus = 0;
    EXPECT_DOUBLE_EQ(fn_c(300.0), 0.0);
    EXPECT_EQ(g_Run.i_ErrorStatus, 105);
    EXPECT_NE(Report().find("          shear strength of soil versus depth at 240.0000 in\n"), std::string::npos)
        << Report();
}

TEST_F(SoilProperties, RQDMustLieBetweenZeroAndOneHundred) {
    Uniform_Pile(24.0, 480.0);
    // RQD runs linearly from 99 at the top to 101 at 240. At 120 it is 100, which is allowed. At
    // 180 it is 99 + 2 × 180 / 240 = 100.5, which is over the limit.
    Add_Layer(kWeakRock, 0.0, 240.0, {.rqd = 99.0}, {.rqd = 101.0});
    EXPECT_DOUBLE_EQ(fn_RQD_At_Depth(120.0), 100.0);
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
    fn_RQD_At_Depth(180.0);  // 100.5
    EXPECT_EQ(g_Run.i_ErrorStatus, 149);
    EXPECT_NE(Messages().find("The interpolated value of RQD =   1.0050E+02 %"), std::string::npos) << Messages();
    g_Run.i_ErrorStatus = 0;
    // Below the layer, RQD raises its own error, 131.
    fn_RQD_At_Depth(300.0);
    EXPECT_EQ(g_Run.i_ErrorStatus, 131);
}

TEST_F(SoilProperties, AveragesFromTheGroundSurface) {
    Uniform_Pile(24.0, 300.0);
    // The increment sets how far past the profile bottom a depth is still accepted for the
    // averages.
    g_Nodes.PileIncrement = 10.0;
    // Unit weight 0.02 -> 0.06 over 0..100, then 0.06 uniform to 300;
    // c 2 -> 6 over 0..100, then 6.
    Add_Layer(kSoftClay, 0.0, 100.0, {.gamma = 0.02, .c = 2.0}, {.gamma = 0.06, .c = 6.0});
    Add_Layer(kSoftClay, 100.0, 300.0, {.gamma = 0.06, .c = 6.0}, {.gamma = 0.06, .c = 6.0});
    // At 50: the mean of 0.02 and 0.04.
    EXPECT_NEAR(fn_Avg_Eff_Unit_Weight(50.0), 0.03, 1e-15);
    EXPECT_NEAR(fn_Avg_c_Above_Depth(50.0), 3.0, 1e-13);
    // At 200: (0.04 x 100 + 0.06 x 100) / 200.
    EXPECT_NEAR(fn_Avg_Eff_Unit_Weight(200.0), 0.05, 1e-15);
    EXPECT_NEAR(fn_Avg_c_Above_Depth(200.0), 5.0, 1e-13);
    // At the ground surface: the first unit weight; c there by fn_c.
    EXPECT_DOUBLE_EQ(fn_Avg_Eff_Unit_Weight(0.0), 0.02);
    EXPECT_DOUBLE_EQ(fn_Avg_c_Above_Depth(0.0), 2.0);
    // Slightly below the profile (within 1e-6 of an increment) is accepted.
    EXPECT_NEAR(fn_Avg_Eff_Unit_Weight(300.0 + 5e-6), (0.04 * 100 + 0.06 * 200) / 300.0, 1e-9);
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
    // One full inch past the profile is far outside the tolerance. The two averages report it with
    // different statuses: 115 for unit weight and 103 for cohesion.
    fn_Avg_Eff_Unit_Weight(301.0);
    EXPECT_EQ(g_Run.i_ErrorStatus, 115);
    g_Run.i_ErrorStatus = 0;
    fn_Avg_c_Above_Depth(301.0);
    EXPECT_EQ(g_Run.i_ErrorStatus, 103);
}

TEST_F(SoilProperties, AveragesBelowAGroundSurfaceUnderThePileHead) {
    Uniform_Pile(24.0, 300.0);
    // The soil starts 60 in below the pile head. The average at 63 is taken over the 3 in of soil
    // only, not over the full 63 in, so it stays at 0.07.
    Add_Layer(kSoftClay, 60.0, 300.0, {.gamma = 0.07, .c = 3.0}, {.gamma = 0.07, .c = 3.0});
    EXPECT_DOUBLE_EQ(fn_Avg_Eff_Unit_Weight(30.0), 0.0);  // above the ground
    EXPECT_NEAR(fn_Avg_Eff_Unit_Weight(63.0), 0.07, 1e-15);
}

TEST_F(SoilProperties, MultipliersStepAtRepeatedDepths) {
    g_Input.Options.b_pyModifiers = true;
    PYModifierData& t = g_Input.PYModifiers;
    // The tables are indexed from 1, so element 0 of each array below is never copied.
    t.i_NumPYModPoints = 4;
    const double depth[5] = {0, 10, 20, 20, 30}, pm[5] = {0, 1.0, 0.8, 0.5, 0.5}, ym[5] = {0, 1.0, 2.0, 4.0, 4.0};
    for (int i = 1; i <= 4; ++i) {
        t.PMultDepth[i] = depth[i];
        t.PMultiplier[i] = pm[i];
        t.YMultiplier[i] = ym[i];
    }
    const struct {
        double z, p, y;
    } cases[] = {{5, 1.0, 1.0}, {15, 0.9, 1.5}, {20, 0.5, 4.0}, {25, 0.5, 4.0}, {30, 0.5, 4.0}, {31, 1.0, 1.0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(fn_P_Multiplier_At_Depth(c.z), c.p) << c.z;
        EXPECT_DOUBLE_EQ(fn_Y_Multiplier_At_Depth(c.z), c.y) << c.z;
    }
    t.i_NumPYModPoints = 1;
    EXPECT_DOUBLE_EQ(fn_P_Multiplier_At_Depth(10), 1.0);
    t.i_NumPYModPoints = 4;
    // With the option off, the table is ignored: the y-multiplier is 1 at 15 instead of 1.5.
    g_Input.Options.b_pyModifiers = false;
    EXPECT_DOUBLE_EQ(fn_Y_Multiplier_At_Depth(15), 1.0);
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
}

TEST_F(SoilProperties, NonPositiveYMultiplierOrNegativePMultiplierIsInputError44) {
    // The error text gives the depth in feet, and 50 in prints as 4.167 ft. A zero y-multiplier is
    // refused, while a zero p-multiplier is accepted further down.
    Multipliers(1.0, 0.0, 100.0);
    fn_Y_Multiplier_At_Depth(50.0);
    EXPECT_EQ(g_Run.i_ErrorStatus, 144);
    EXPECT_NE(Report().find("**** Input Data Error No. 44 ****"), std::string::npos);
    EXPECT_NE(Report().find("y-multiplier of the p-y modification factors is 0.000 at a depth of 4.167 ft"),
              std::string::npos)
        << Report();
    g_Run.i_ErrorStatus = 0;
    Multipliers(-0.5, 1.0, 100.0);
    fn_P_Multiplier_At_Depth(50.0);
    EXPECT_EQ(g_Run.i_ErrorStatus, 144);
    g_Run.i_ErrorStatus = 0;
    Multipliers(0.0, 1.0, 100.0);  // a p-multiplier of 0 removes the soil: allowed
    EXPECT_DOUBLE_EQ(fn_P_Multiplier_At_Depth(50.0), 0.0);
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
}

}  // namespace
}  // namespace torvi
