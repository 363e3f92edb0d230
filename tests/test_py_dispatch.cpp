// Dispatch of the layers to their p-y criteria: criteria not available yet,
// layers without nodes, the rock-layer count and flags, nodes outside the
// soil profile, and the equivalent depths of the layers.
#include <gtest/gtest.h>

#include <string>

#include "pile/nodes.h"
#include "pile/pile_solution.h"
#include "soil/layering.h"
#include "soil/py_dispatch.h"
#include "soil/py_frame.h"
#include "tests/soil_fixture.h"

namespace torvi {
namespace {

constexpr int32_t kSoftClay = 1, kVuggy = 11, kElastic = 16;

class PYDispatch : public test::SoilTest {
protected:
    // Pile 24 in x 480 in with 8 increments (h = 60): soft clay 0..240
    // (nodes 1..4) over a layer of `model` 240..480 (nodes 5..9; the node on
    // the interface belongs to the lower layer).
    void Two_Layers(int32_t model_below) {
        Uniform_Pile(24.0, 480.0);
        const test::LayerEnd clay{.gamma = 1.0 / 30.0, .c = 5.0, .e50 = 0.01};
        Add_Layer(kSoftClay, 0.0, 240.0, clay, clay);
        Add_Layer(model_below, 240.0, 480.0, {.Es = 100.0}, {.Es = 100.0});
        Place_Nodes(8);
        Map_Layer(1, 1, 4);
        Map_Layer(2, 5, 9);
        g_Layering.XLayerTopEquiv[2] = 240.0;  // the physical depth
        for (int32_t i = 1; i <= 9; ++i) g_Nodes.EsNode[i] = 50000.0;
    }
};

TEST_F(PYDispatch, CriterionNotAvailableYetEndsWithRuntimeError53NamingIt) {
    const struct {
        int32_t model;
        const char* name;
    } cases[] = {{18, "Frz Soil"}};
    for (const auto& t : cases) {
        TearDown();
        SetUp();
        Two_Layers(t.model);
        Compute_PY_All_Layers(1);
        EXPECT_EQ(g_Run.i_ErrorStatus, 253) << t.name;
        const std::string expected =
            std::string("Problem:  The p-y criterion ") + t.name + " is not available yet in this version of the engine.";
        EXPECT_NE(Report().find(expected), std::string::npos) << Report();
        EXPECT_NE(Messages().find(expected), std::string::npos);
        // The layer above was computed before the stop.
        EXPECT_NE(g_Nodes.EsNode[3], 50000.0) << t.name;
    }
}

TEST_F(PYDispatch, ModelNumberWithoutCriterionIsRuntimeError66) {
    Two_Layers(19);  // "Undefined"
    Compute_PY_All_Layers(1);
    EXPECT_EQ(g_Run.i_ErrorStatus, 266);
    EXPECT_NE(Report().find("Soil layer 2 has the p-y model number 19, which names no p-y criterion."),
              std::string::npos);
}

TEST_F(PYDispatch, LayerWithoutNodesIsPassedOver) {
    // A 5 in layer of a model not available yet between the nodes at 240
    // and 300, with soft clay above and below.
    Uniform_Pile(24.0, 480.0);
    const test::LayerEnd clay{.gamma = 1.0 / 30.0, .c = 5.0, .e50 = 0.01};
    Add_Layer(kSoftClay, 0.0, 250.0, clay, clay);
    Add_Layer(3, 250.0, 255.0, clay, clay);
    Add_Layer(kSoftClay, 255.0, 480.0, clay, clay);
    Place_Nodes(8);
    Map_Layer(1, 1, 5);
    Map_Layer(3, 6, 9);
    Compute_Layering_Corrections();
    Compute_PY_All_Layers(1);
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
    // Soft clay at the tip, z = 480 (the deep limit, pu = 9 (5)(24) = 1080)
    // at zero deflection: the secant of 0.5 pu (y/y50)^(1/3) at 1e-5 y50,
    // pu / (2 y50) (1e-5)^(-2/3).
    EXPECT_NEAR(g_Nodes.EsNode[9], 1080.0 / 1.2 * 2154.4346900318847, 1e-6);
}

TEST_F(PYDispatch, EveryLayerGetsItsModuliAndRockLayersFlagWhatLiesBelow) {
    // Elastic subgrade (counted as rock) over soft clay.
    Uniform_Pile(24.0, 480.0);
    Add_Layer(kElastic, 0.0, 240.0, {.Es = 100.0}, {.Es = 100.0});
    const test::LayerEnd clay{.gamma = 1.0 / 30.0, .c = 5.0, .e50 = 0.01};
    Add_Layer(kSoftClay, 240.0, 480.0, clay, clay);
    Place_Nodes(8);
    Map_Layer(1, 1, 4);
    Map_Layer(2, 5, 9);
    Compute_Layering_Corrections();
    for (int32_t pass = 1; pass <= 2; ++pass) {
        Compute_PY_All_Layers(pass);
        ASSERT_EQ(g_Run.i_ErrorStatus, 0);
        EXPECT_FALSE(g_PY.b_BelowRock_py[1]) << pass;
        EXPECT_TRUE(g_PY.b_BelowRock_py[2]) << pass;
        EXPECT_EQ(g_PY.i_RockLayersAbove, 1) << pass;
    }
    EXPECT_DOUBLE_EQ(g_Nodes.EsNode[3], 100.0 * 24.0);
}

TEST_F(PYDispatch, NodeOutsideTheSoilProfileIsInputError45) {
    // The profile ends at 420 in, above the tip at 480.
    Uniform_Pile(24.0, 480.0);
    Add_Layer(kElastic, 0.0, 420.0, {.Es = 100.0}, {.Es = 100.0});
    Place_Nodes(8);
    Map_Layer(1, 1, 9);
    Dispatch_PY_Layers();
    EXPECT_EQ(g_Run.i_ErrorStatus, 145);
    EXPECT_NE(Report().find("Problem:  A pile node at a depth of 40.000 ft below the pile head lies below the"),
              std::string::npos)
        << Report();
    EXPECT_NE(Report().find("          at 35.000 ft."), std::string::npos);

    // A node below the ground in no layer's node range.
    g_Run.i_ErrorStatus = 0;
    g_Input.SoilProfile.XLayerBottom[1] = 480.0;
    Map_Layer(1, 1, 7);
    Dispatch_PY_Layers();
    EXPECT_EQ(g_Run.i_ErrorStatus, 145);

    // Nodes above the ground need no layer.
    g_Run.i_ErrorStatus = 0;
    g_Input.SoilProfile.XLayerTop[1] = g_Input.SoilProfile.GroundSurfaceDepth = 120.0;
    g_Input.SoilProfile.StrengthDepth[1] = 120.0;
    Map_Layer(1, 3, 9);
    Dispatch_PY_Layers();
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
}

TEST_F(PYDispatch, NodesAreCheckedAgainstTheLayersAtEverySolveStart) {
    // A solve start checks its nodes at its first dispatch; a new placement
    // of the nodes comes with a new start, and is checked again.
    Uniform_Pile(24.0, 480.0);
    Add_Layer(kElastic, 0.0, 480.0, {.Es = 100.0}, {.Es = 100.0});
    Place_Nodes(8);
    Map_Layer(1, 1, 9);
    Compute_PY_All_Layers(1);
    Compute_PY_All_Layers(2);
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);

    // The nodes now reach below the profile (a longer pile, the same nine
    // nodes): the next start finds the deepest one outside it.
    Uniform_Pile(24.0, 600.0);
    Place_Nodes(8);
    Map_Layer(1, 1, 9);
    Compute_PY_All_Layers(1);
    EXPECT_EQ(g_Run.i_ErrorStatus, 145);
}

TEST_F(PYDispatch, RockStartingModuliCallEachRockLayerOnceWithTheCountFromZero) {
    // Vuggy limestone 0..240 (nodes 1..4, q_u 800 psi: out of range) over an
    // elastic subgrade 240..480 (nodes 5..9).
    Uniform_Pile(24.0, 480.0);
    Add_Layer(kVuggy, 0.0, 240.0, {.gamma = 0.08, .c = 800.0}, {.gamma = 0.08, .c = 800.0});
    Add_Layer(kElastic, 240.0, 480.0, {.Es = 100.0}, {.Es = 100.0});
    Place_Nodes(8);
    Map_Layer(1, 1, 4);
    Map_Layer(2, 5, 9);
    for (int32_t i = 1; i <= 9; ++i) g_Nodes.EsNode[i] = 50000.0;
    g_PY.i_RockLayersAbove = 2;  // as an earlier pass may leave it
    Compute_PY_Rock_Starting_Moduli();
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    EXPECT_FALSE(g_PY.b_BelowRock_py[1]);
    // One call for the layer: one warning for each node below its top.
    EXPECT_EQ(g_Warnings.WarnCount[308], 3);
    for (int32_t i = 1; i <= 4; ++i) EXPECT_DOUBLE_EQ(g_Nodes.EsNode[i], 2000.0 * 400.0) << i;
    for (int32_t i = 5; i <= 9; ++i) EXPECT_DOUBLE_EQ(g_Nodes.EsNode[i], 50000.0) << i;
}

TEST_F(PYDispatch, EquivalentDepthsArePhysicalWithoutTheCorrection) {
    Uniform_Pile(24.0, 480.0);
    Add_Layer(kSoftClay, 60.0, 240.0, {}, {});
    Add_Layer(kSoftClay, 240.0, 360.0, {}, {});
    Add_Layer(kElastic, 360.0, 480.0, {}, {});
    Compute_Layering_Corrections();
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
    EXPECT_DOUBLE_EQ(g_Layering.XLayerTopEquiv[1], 0.0);
    EXPECT_DOUBLE_EQ(g_Layering.XLayerTopEquiv[2], 180.0);
    EXPECT_DOUBLE_EQ(g_Layering.XLayerTopEquiv[3], 300.0);
    EXPECT_DOUBLE_EQ(g_Layering.XLayerTopEquiv[4], kNoEquivalentDepth);
    // Depth of the formulas in layer 2: the depth below the ground surface.
    EXPECT_DOUBLE_EQ(fn_PY_Formula_Depth(2, 300.0, -1e-8), 240.0);

    // With the correction: the second clay layer is of the same model as the
    // first, which starts at the ground surface (equivalent depth 0 + its
    // thickness 180); the elastic subgrade has no equivalent depth of its own.
    g_Input.Options.b_LayeringCorrection = true;
    Compute_Layering_Corrections();
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
    EXPECT_DOUBLE_EQ(g_Layering.XLayerTopEquiv[2], 180.0);
    EXPECT_DOUBLE_EQ(g_Layering.XLayerTopEquiv[3], 300.0);
    EXPECT_NE(Report().find("Layering Correction Equivalent Depths of Soil & Rock Layers"), std::string::npos);
}

}  // namespace
}  // namespace torvi
