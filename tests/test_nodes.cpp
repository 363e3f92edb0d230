// Nodes of the pile and their maps: node positions, nodes of the sections,
// nodes of the soil layers, printed p-y depths of the layers, soil movement
// at the nodes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/run_files.h"
#include "core/run_state.h"
#include "input/input_model.h"
#include "pile/nodes.h"
#include "pile/pile_solution.h"
#include "tests/harness.h"
#include "tests/pile_test_state.h"

namespace torvi {
namespace {

TEST(Nodes, EqualIncrementsWithTheLastNodeExactlyAtThePileLength) {
    struct Case {
        int32_t increments;
        double length;
    } cases[] = {{40, 480.0}, {500, 1234.567}, {123, 0.1 * 3}, {77, 19.99}, {4, 1.0 / 3.0},
                 {40, 11.1}};  // 40 x (11.1 / 40) = 11.099999999999998
    for (const Case& c : cases) {
        test::Reset_Pile_Run();
        g_Input.Options.NumPileIncrements = c.increments;
        g_Input.Sections.PileLength = c.length;
        g_Input.BatterSlope.BatterAngle = 0.0;
        Generate_Nodes();
        ASSERT_EQ(g_Run.i_ErrorStatus, 0);
        const int32_t N = c.increments + 1;
        EXPECT_EQ(g_Nodes.i_NumNodes, N);
        EXPECT_DOUBLE_EQ(g_Nodes.PileIncrement, c.length / c.increments);
        EXPECT_EQ(g_Nodes.XNode[N], c.length) << c.increments;
        EXPECT_EQ(g_Nodes.ZNode[N], c.length) << c.increments;  // the tip depth, not (N-1) h
        EXPECT_EQ(g_Nodes.SavedPileLength, c.length);
        for (int32_t i = 1; i < N; ++i) {
            EXPECT_EQ(g_Nodes.XNode[i], (i - 1) * g_Nodes.PileIncrement);
            EXPECT_EQ(g_Nodes.ZNode[i], g_Nodes.XNode[i]);  // no batter
        }
    }
    // 40 increments on 480: h = 12 and node 41 at 480.
    test::Reset_Pile_Run();
    g_Input.Options.NumPileIncrements = 40;
    g_Input.Sections.PileLength = 480.0;
    g_Input.BatterSlope.BatterAngle = 0.5;
    Generate_Nodes();
    EXPECT_EQ(g_Nodes.PileIncrement, 12.0);
    EXPECT_EQ(g_Nodes.XNode[41], 480.0);
    EXPECT_DOUBLE_EQ(g_Nodes.ZNode[21], 240.0 * std::cos(0.5));
    EXPECT_EQ(g_Nodes.ZNode[41], 480.0 * std::cos(0.5));
}

TEST(Nodes, APileThatCannotBeDividedIsInputError43) {
    struct Case {
        int32_t increments;
        double length;
    } cases[] = {{0, 480.0}, {3, 480.0}, {501, 480.0}, {-40, 480.0}, {40, 0.0}, {40, -12.0}};
    for (const Case& c : cases) {
        test::Reset_Pile_Run();
        g_Input.Options.NumPileIncrements = c.increments;
        g_Input.Sections.PileLength = c.length;
        const std::string report = test::Capture_Channel(
            g_Files.report, [&] { test::Capture_Channel(g_Files.messages, [&] { Generate_Nodes(); }); });
        EXPECT_EQ(g_Run.i_ErrorStatus, 143) << c.increments << " " << c.length;
        EXPECT_NE(report.find("**** Input Data Error No. 43 ****"), std::string::npos);
        EXPECT_EQ(g_Nodes.i_NumNodes, 0);
    }
}

// Sections given by their station depths (point 2s-1 top, 2s bottom).
void Sections(const std::vector<double>& bottoms) {
    SectionsData& sec = g_Input.Sections;
    sec.i_NumSections = static_cast<int32_t>(bottoms.size());
    double top = 0.0;
    for (std::size_t s = 1; s <= bottoms.size(); ++s) {
        sec.PilePropX[2 * s - 1] = top;
        sec.PilePropX[2 * s] = bottoms[s - 1];
        top = bottoms[s - 1];
    }
    sec.NumDiameterPoints = 2 * sec.i_NumSections;
}

struct SectionMapCase {
    const char* what;
    std::vector<double> bottoms;  // section bottoms; the pile is 480 long, h = 12
    std::vector<int32_t> top, bottom;
    std::vector<std::pair<int32_t, int32_t>> node_section;  // (node, section)
};

TEST(Nodes, SectionMap) {
    const SectionMapCase cases[] = {
        {"one section", {480.0}, {1}, {41}, {{1, 1}, {41, 1}, {42, 1}}},
        // The node at the boundary (node 21 at 240) belongs to the upper section.
        {"two equal sections", {240.0, 480.0}, {1, 22}, {21, 41}, {{20, 1}, {21, 1}, {22, 2}, {41, 2}}},
        // A first section shorter than one increment holds the head node only.
        {"thin first section", {5.0, 480.0}, {1, 2}, {1, 41}, {{1, 1}, {2, 2}}},
        // Stations that stop short of the tip: the nodes below go to the
        // nearest section, never to section 0.
        {"stations short of the tip", {240.0, 470.0}, {1, 22}, {21, 41}, {{40, 2}, {41, 2}}},
        // A section thinner than an increment, between two nodes, holds none.
        {"section between nodes", {100.0, 105.0, 480.0}, {1, 0, 10}, {9, 0, 41}, {{9, 1}, {10, 3}}},
    };
    for (const SectionMapCase& c : cases) {
        test::Reset_Pile_Run();
        g_Input.Options.NumPileIncrements = 40;
        g_Input.Sections.PileLength = 480.0;
        Generate_Nodes();
        Sections(c.bottoms);
        Assign_Nodes_To_Sections(41);
        for (std::size_t s = 1; s <= c.top.size(); ++s) {
            EXPECT_EQ(g_Nodes.i_TopNodeInSection[s], c.top[s - 1]) << c.what << ", section " << s;
            EXPECT_EQ(g_Nodes.i_BottomNodeInSection[s], c.bottom[s - 1]) << c.what << ", section " << s;
        }
        for (auto [node, s] : c.node_section) EXPECT_EQ(g_Nodes.i_NodeSection[node], s) << c.what << ", node " << node;
        for (int32_t i = 1; i <= 41; ++i) EXPECT_GE(g_Nodes.i_NodeSection[i], 1) << c.what << ", node " << i;
    }
}

struct Layer {
    double top, bottom;
};

struct LayerMapCase {
    const char* what;
    std::vector<Layer> layers;  // pile of 40 increments of 12 (nodes at 0, 12, ..., 480)
    std::vector<int32_t> top, bottom;
};

TEST(Nodes, LayerMap) {
    const LayerMapCase cases[] = {
        {"two layers", {{0, 100}, {100, 600}}, {1, 10}, {9, 41}},
        // A node at a layer boundary belongs to the lower layer.
        {"boundary at a node", {{0, 120}, {120, 600}}, {1, 11}, {10, 41}},
        // A layer thinner than h between two nodes holds no node.
        {"thin middle layer", {{0, 100}, {100, 105}, {105, 600}}, {1, 0, 10}, {9, 0, 41}},
        // A profile that stops above the tip: the last layer reaches the tip.
        {"profile ends above the tip", {{0, 100}, {100, 200}}, {1, 10}, {9, 41}},
        // No layer holds a node.
        {"every layer between two nodes", {{1, 5}, {5, 11}}, {0, 0}, {0, 0}},
        // A layer wholly below the tip holds no node; the layer above
        // reaches the tip.
        {"layer below the tip", {{0, 10}, {10, 20}, {500, 600}}, {1, 2, 0}, {1, 41, 0}},
        {"first layer below the tip", {{490, 600}}, {0}, {0}},
        // Soil starting below the head.
        {"ground below the head", {{30, 200}, {200, 600}}, {4, 18}, {17, 41}},
    };
    for (const LayerMapCase& c : cases) {
        test::Reset_Pile_Run();
        g_Input.Options.NumPileIncrements = 40;
        g_Input.Sections.PileLength = 480.0;
        Generate_Nodes();
        SoilProfileData& soil = g_Input.SoilProfile;
        soil.i_Number_of_Layers = static_cast<int32_t>(c.layers.size());
        for (std::size_t k = 1; k <= c.layers.size(); ++k) {
            soil.XLayerTop[k] = c.layers[k - 1].top;
            soil.XLayerBottom[k] = c.layers[k - 1].bottom;
        }
        Assign_Nodes_To_Layers(41);
        for (std::size_t k = 1; k <= c.layers.size(); ++k) {
            EXPECT_EQ(g_Nodes.i_TopNodeInLayer[k], c.top[k - 1]) << c.what << ", layer " << k;
            EXPECT_EQ(g_Nodes.i_BottomNodeInLayer[k], c.bottom[k - 1]) << c.what << ", layer " << k;
        }
    }
}

// Printed p-y depths are mapped like nodes: each layer gets the range of
// depths inside it; the last layer that holds a depth keeps every depth
// below it.
TEST(Nodes, PrintedPYDepthsMapToTheirLayers) {
    test::Reset_Pile_Run();
    SoilProfileData& soil = g_Input.SoilProfile;
    soil.i_Number_of_Layers = 3;
    soil.XLayerTop[1] = 0, soil.XLayerBottom[1] = 100;
    soil.XLayerTop[2] = 100, soil.XLayerBottom[2] = 200;
    soil.XLayerTop[3] = 200, soil.XLayerBottom[3] = 300;
    const double depths[] = {10, 50, 150, 250, 350};
    for (int i = 1; i <= 5; ++i) g_Nodes.ZNode[i] = depths[i - 1];
    Assign_PY_Output_Depths_To_Layers(5);
    const int32_t top[] = {1, 3, 4}, bottom[] = {2, 3, 5};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(g_Nodes.i_TopNodeInLayer[k], top[k - 1]) << k;
        EXPECT_EQ(g_Nodes.i_BottomNodeInLayer[k], bottom[k - 1]) << k;
    }
    EXPECT_EQ(g_Nodes.i_BottomNodeInLayer[4], 0);

    // Depths only in the first layer: the layers below get none.
    Assign_PY_Output_Depths_To_Layers(2);
    EXPECT_EQ(g_Nodes.i_TopNodeInLayer[1], 1);
    EXPECT_EQ(g_Nodes.i_BottomNodeInLayer[1], 2);
    EXPECT_EQ(g_Nodes.i_TopNodeInLayer[2], 0);
    EXPECT_EQ(g_Nodes.i_TopNodeInLayer[3], 0);
}

struct MoveCase {
    const char* what;
    std::vector<std::pair<double, double>> profile;    // (depth, movement)
    std::vector<std::pair<int32_t, double>> expected;  // (node, movement); nodes at 0, 12, 24, ...
};

TEST(Nodes, SoilMovementAtTheNodes) {
    const MoveCase cases[] = {
        {"linear", {{24, 1.0}, {72, 3.0}}, {{1, 0.0}, {2, 0.0}, {3, 1.0}, {4, 1.5}, {5, 2.0}, {7, 3.0}, {8, 0.0}}},
        // A step inside the profile: the mean at the step, each side's value
        // next to it.
        {"step", {{0, 2.0}, {24, 2.0}, {24, 0.5}, {48, 0.5}}, {{2, 2.0}, {3, 1.25}, {4, 0.5}, {5, 0.5}, {6, 0.0}}},
        // A step at the first point.
        {"step at the top", {{12, 0.0}, {12, 4.0}, {36, 2.0}}, {{1, 0.0}, {2, 2.0}, {3, 3.0}, {4, 2.0}}},
    };
    for (const MoveCase& c : cases) {
        test::Reset_Pile_Run();
        g_Input.Options.NumPileIncrements = 40;
        g_Input.Sections.PileLength = 480.0;
        Generate_Nodes();
        const int32_t b = 7;
        SoilMovementData& sm = g_Input.SoilMovements;
        sm.i_NumSoilMovePoints[b] = static_cast<int32_t>(c.profile.size());
        for (std::size_t j = 1; j <= c.profile.size(); ++j) {
            sm.SoilMoveDepth[j][b] = c.profile[j - 1].first;
            sm.SoilMoveValue[j][b] = c.profile[j - 1].second;
        }
        g_Nodes.SoilMovementAtNode.fill(99.0);
        Interpolate_Soil_Movements(41, b);
        for (auto [node, v] : c.expected)
            EXPECT_DOUBLE_EQ(g_Nodes.SoilMovementAtNode[node], v) << c.what << ", node " << node;
        EXPECT_EQ(g_Nodes.SoilMovementAtNode[41], 0.0) << c.what;
    }
}

}  // namespace
}  // namespace torvi
