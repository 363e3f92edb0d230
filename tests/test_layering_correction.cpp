// Layering correction by equivalent depths.  The integrals and equivalent
// depths are compared with an independent numerical integration of the same
// ultimate resistances (a 200000-panel trapezoid for F1 and a 0.001 in
// running trapezoid for the depth where the integral reaches F0), which the
// engine's Simpson rule over 100 panels and 1 cm march must match within 1 %.
//
// Resistances (pile 24 in wide, static loading):
//   soft clay  pu = min((3 + gamma z / c + 0.5 z / b) c b, 9 c b)
//   Reese sand pu = A(z/b) min(Pst(z), Psd(z_d)) with A from the closed-form
//              fit, Pst and Psd the wedge and flow resistances, and z_d the
//              depth of the flow resistance (z, moving towards the physical
//              depth of the layer as the integral fills).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "pile/pile_solution.h"
#include "soil/layering.h"
#include "tests/soil_fixture.h"

namespace torvi {
namespace {

constexpr int32_t kSoftClay = 1, kStiffNoWater = 4, kSand = 6, kAPISand = 7, kWeakRock = 10, kCementedSilt = 15;

class Layering : public test::SoilTest {
protected:
    void SetUp() override {
        test::SoilTest::SetUp();
        Uniform_Pile(24.0, 480.0);
        g_Input.Options.b_LayeringCorrection = true;
    }
    static test::LayerEnd Sand(double gamma = 64.0 / 1728.0) { return {.gamma = gamma, .phi = 30.0}; }
    static test::LayerEnd Clay(double c = 5.0, double gamma = 0.03) { return {.gamma = gamma, .c = c, .e50 = 0.01}; }
};

TEST_F(Layering, SandOverSoftClay) {
    // Sand 0..120 in (phi 30, 64 pcf) over soft clay 120..480 (c = 5 psi).
    // F1 of the sand = 59994.711 lb.  The clay's own resistance, with the
    // average unit weight above its top (the sand's) and its top strength,
    // reaches that integral at 109.852 in: a weak sand over a stronger clay
    // gives an equivalent depth above the physical one (120).
    Add_Layer(kSand, 0.0, 120.0, Sand(), Sand());
    Add_Layer(kSoftClay, 120.0, 480.0, Clay(), Clay());
    Compute_Layering_Corrections();
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    EXPECT_NEAR(g_Layering.F1_Integral[1], 59994.71130722709, 0.01 * 59994.7);
    EXPECT_DOUBLE_EQ(g_Layering.F0_Integral[2], g_Layering.F1_Integral[1]);
    EXPECT_NEAR(g_Layering.XLayerTopEquiv[2], 109.85247458127803, 0.01 * 109.85);
    EXPECT_DOUBLE_EQ(g_Layering.XLayerTopEquiv[1], 0.0);

    const std::string report = Report();
    EXPECT_NE(report.find("Layering Correction Equivalent Depths of Soil & Rock Layers"), std::string::npos);
    EXPECT_NE(report.find(" No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer\n"
                          "           ft          ft         Above    Rock Layer      lbs         lbs   \n"
                          "-----  ----------  ----------  ----------  ----------  ----------  ----------\n"
                          "  1          0.00        0.00      N.A.        No            0.00      5999"),
              std::string::npos)
        << report;
    // Layer 2: 10 ft below the head, equivalent 9.154 ft, F0 = F1 of layer 1,
    // no F1 of its own (the last layer).
    EXPECT_NE(report.find("  2       10.0000      9.15"), std::string::npos) << report;
    EXPECT_NE(report.find("      No          No          5999"), std::string::npos) << report;
    EXPECT_NE(report.find(".      N.A.  \n"), std::string::npos) << report;
    EXPECT_NE(report.find("       non-liquefied sands, and cemented c-phi soil. \n"), std::string::npos);
}

TEST_F(Layering, SoftClayOverSand) {
    // Soft clay 0..120 (c = 5 psi, 0.03 pci): F1 = 66384 lb (the wedge
    // governs throughout: 120 (3 + 0.03 z / 5 + z / 48) integrated).  The
    // sand below, with the clay's average unit weight, reaches it at
    // 136.923 in, deeper than its physical top: a strong clay over sand.
    Add_Layer(kSoftClay, 0.0, 120.0, Clay(), Clay());
    Add_Layer(kSand, 120.0, 480.0, Sand(), Sand());
    Compute_Layering_Corrections();
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    EXPECT_NEAR(g_Layering.F1_Integral[1], 66384.0, 0.01 * 66384.0);
    EXPECT_NEAR(g_Layering.XLayerTopEquiv[2], 136.92329171497204, 0.01 * 136.92);
}

// F1 of a sand-type top layer under static and cyclic loading, and the
// equivalent depth it gives the stiff clay below.  Sand 0..120 in, phi 30,
// 64 pcf, pile 24 in; the wedge governs down to 327 in, far below the layer.
// With phi 30: Kp = 3, Ka = 1/3, C1 = tan(60) [3 tan(15) + 0.4 (tan(30)
// sin(60) (1/cos(15) + 1) - tan(15))] = 1.9117045, C2 = Kp - Ka = 8/3.
//   API sand, cyclic: A = 0.9 throughout,
//     F1 = 0.9 gamma (C1 H^3/3 + C2 b H^2/2) = 52064.727 lb.
//   API sand, static: A = 3 - 0.8 z/b down to z = 63 in, then 0.9,
//     F1 = gamma [3 C1 z^3/3 + 3 C2 b z^2/2 - C1 z^4/120 - C2 b z^3/90]_0^63
//        + 0.9 gamma [C1 z^3/3 + C2 b z^2/2]_63^120 = 58455.779 lb.
//   Cemented silt: A linear in z/b between the points of the sand criterion's
//     static or cyclic A table times the same wedge, integrated piece by
//     piece: 61196.137 lb static, 53689.556 lb cyclic.  The table points fall
//     on even points of the 100-panel rule, which is then exact.
//   Reese sand: A from the closed-form fits (0.88 below 4.5 b) times the
//     Reese wedge, integrated by adaptive quadrature: 59994.710 lb static,
//     53077.862 lb cyclic.
// Where A has a kink between the rule's points (API static at 63 in) or is
// not a cubic (Reese), the 100-panel rule stays within 3e-5 of the exact
// integral.  The stiff clay below (c = 5 psi, same unit weight) resists
// (3 c b + (gamma b + c/2) z) up to 212 in, so its equivalent depth solves
// 3 c b x + (gamma b + c/2) x^2/2 = F1.
TEST_F(Layering, SandTypeTopLayerStaticAndCyclic) {
    struct Case {
        const char* name;
        int32_t model;
        bool cyclic;
        double F1;
    };
    const Case cases[] = {
        {"API sand, static", kAPISand, false, 58455.779126},
        {"API sand, cyclic", kAPISand, true, 52064.727355},
        {"Reese sand, static", kSand, false, 59994.710211},
        {"Reese sand, cyclic", kSand, true, 53077.862397},
        {"cemented silt, static", kCementedSilt, false, 61196.136597},
        {"cemented silt, cyclic", kCementedSilt, true, 53689.555650},
    };
    const double gamma = 64.0 / 1728.0, b = 24.0, c = 5.0;
    for (const Case& t : cases) {
        TearDown();
        SetUp();
        g_Input.Options.b_CyclicLoading = t.cyclic;
        Add_Layer(t.model, 0.0, 120.0, Sand(), Sand());
        Add_Layer(kStiffNoWater, 120.0, 480.0, Clay(c, gamma), Clay(c, gamma));
        Compute_Layering_Corrections();
        ASSERT_EQ(g_Run.i_ErrorStatus, 0) << t.name;
        EXPECT_NEAR(g_Layering.F1_Integral[1], t.F1, 3e-5 * t.F1) << t.name;
        const double slope = (gamma * b + c / 2.0) / 2.0, base = 3.0 * c * b;
        const double equivalent = (-base + std::sqrt(base * base + 4.0 * slope * t.F1)) / (2.0 * slope);
        EXPECT_NEAR(g_Layering.XLayerTopEquiv[2], equivalent, 1e-4 * equivalent) << t.name;
    }
}

TEST_F(Layering, OneLayerOrTheOptionOffGivePhysicalDepths) {
    Add_Layer(kSoftClay, 0.0, 480.0, Clay(), Clay());
    Compute_Layering_Corrections();
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
    EXPECT_DOUBLE_EQ(g_Layering.XLayerTopEquiv[1], 0.0);
    EXPECT_EQ(Report(), "");  // no table for one layer, even with the option on

    TearDown();
    SetUp();
    g_Input.Options.b_LayeringCorrection = false;
    Add_Layer(kSand, 60.0, 180.0, Sand(), Sand());  // ground 60 in below the pile head
    Add_Layer(kSoftClay, 180.0, 480.0, Clay(), Clay());
    Compute_Layering_Corrections();
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
    EXPECT_DOUBLE_EQ(g_Layering.XLayerTopEquiv[2], 120.0);
    EXPECT_EQ(Report(), "");
    // F1 of the top layer and F0 of the second are computed all the same.
    EXPECT_GT(g_Layering.F1_Integral[1], 0.0);
    EXPECT_DOUBLE_EQ(g_Layering.F0_Integral[2], g_Layering.F1_Integral[1]);
}

TEST_F(Layering, SearchesAlwaysEnd) {
    // A clay with no strength at its top point below a sand: its own
    // resistance stays zero, so it keeps its physical depth.
    Add_Layer(kSand, 0.0, 120.0, Sand(), Sand());
    Add_Layer(kSoftClay, 120.0, 480.0, Clay(0.0), Clay(5.0));
    Compute_Layering_Corrections();
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
    EXPECT_DOUBLE_EQ(g_Layering.XLayerTopEquiv[2], 120.0);

    // A strong clay (c = 30 psi) to 400 in over a weak sand (phi 20): the
    // clay's F1 = 1998412 lb, while the sand's own integral down to the tip
    // (480 in) is only 593972 lb.  The search goes on below the tip and ends
    // where the integral reaches F1, at 863.646 in (an independent 1 cm march,
    // see test_layering_equivalent_depths.cpp).
    TearDown();
    SetUp();
    Add_Layer(kSoftClay, 0.0, 400.0, Clay(30.0), Clay(30.0));
    Add_Layer(kSand, 400.0, 480.0, {.gamma = 0.03, .phi = 20.0}, {.gamma = 0.03, .phi = 20.0});
    Compute_Layering_Corrections();
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
    EXPECT_NEAR(g_Layering.F1_Integral[1], 1998412.2129600001, 0.01 * 1998412.2);
    EXPECT_NEAR(g_Layering.XLayerTopEquiv[2], 863.645596, 1e-5 * 863.645596);
}

TEST_F(Layering, RockSameModelAndTipRules) {
    // Sand, stiff clay, weak rock, sand: the rock layer and the one below it
    // keep their physical depths and show no integrals.
    Add_Layer(kSand, 0.0, 120.0, Sand(), Sand());
    Add_Layer(kStiffNoWater, 120.0, 240.0, Clay(20.0), Clay(20.0));
    Add_Layer(kWeakRock, 240.0, 360.0, {.gamma = 0.08, .c = 1000.0}, {.gamma = 0.08, .c = 1000.0});
    Add_Layer(kSand, 360.0, 480.0, Sand(), Sand());
    Compute_Layering_Corrections();
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    EXPECT_TRUE(g_Layering.b_BelowRockLayer[3]);
    EXPECT_TRUE(g_Layering.b_BelowRockLayer[4]);
    EXPECT_DOUBLE_EQ(g_Layering.XLayerTopEquiv[3], 240.0);
    EXPECT_DOUBLE_EQ(g_Layering.XLayerTopEquiv[4], 360.0);
    // F0 of layer 3 is the sum of the F1 of layers 1 and 2.
    EXPECT_NEAR(g_Layering.F0_Integral[3], g_Layering.F1_Integral[1] + g_Layering.F1_Integral[2], 1e-6);
    const std::string report = Report();
    EXPECT_NE(report.find("    Yes         N.A.          N.A.    \n"), std::string::npos) << report;

    // Two soft clay layers with "UseinSoilsofSameType NO": the second takes
    // the first's equivalent depth plus its thickness; a layer whose top is at
    // or below the tip keeps its physical depth.
    TearDown();
    SetUp();
    Uniform_Pile(24.0, 400.0);
    Add_Layer(kSoftClay, 0.0, 150.0, Clay(), Clay());
    Add_Layer(kSoftClay, 150.0, 400.0, Clay(8.0), Clay(8.0));
    Add_Layer(kSand, 400.0, 480.0, Sand(), Sand());
    Compute_Layering_Corrections();
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    EXPECT_TRUE(g_Layering.b_SameTypeAsAbove[2]);
    EXPECT_DOUBLE_EQ(g_Layering.XLayerTopEquiv[2], 150.0);
    EXPECT_DOUBLE_EQ(g_Layering.XLayerTopEquiv[3], 400.0);
    EXPECT_NE(Report().find("    Yes   "), std::string::npos);
}

TEST_F(Layering, SandWithoutFrictionAngleIsAnInputError) {
    Add_Layer(kSoftClay, 0.0, 120.0, Clay(), Clay());
    Add_Layer(kSand, 120.0, 480.0, {.gamma = 0.03}, {.gamma = 0.03});
    Compute_Layering_Corrections();
    EXPECT_EQ(g_Run.i_ErrorStatus, 108);
    EXPECT_NE(Messages().find("Problem:  A negative or zero value was input for the friction angle for Reese sand "
                              "criteria.\n          Layer =          2\n"),
              std::string::npos)
        << Messages();
}

}  // namespace
}  // namespace torvi
