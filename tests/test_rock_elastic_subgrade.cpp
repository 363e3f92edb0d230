// Strong rock (vuggy limestone) and elastic subgrade criteria against hand
// calculations: vuggy limestone with s_u = q_u / 2, p = 2000 s_u y to
// y_s = 0.0004 b, then 0.8 b s_u + 100 s_u (y - y_s) up to b s_u at
// 0.0024 b, then the residual 0.5 gamma' b x; elastic subgrade p = k_s b y.
#include <gtest/gtest.h>

#include <string>

#include "pile/nodes.h"
#include "pile/pile_solution.h"
#include "soil/py_frame.h"
#include "soil/strong_rock_elastic_subgrade.h"
#include "tests/soil_fixture.h"

namespace torvi {
namespace {

using test::Labeled;

// The soil-model codes passed to Add_Layer. The headings of code 11 read Strong Rock (Vuggy
// Limestone).
constexpr int32_t kVuggy = 11, kElastic = 16;

class RockAndSubgrade : public test::SoilTest {
protected:
    // Vuggy limestone 0..480 in, q_u as given, gamma' 0.08 pci; pile 24 in.
    void Vuggy_Profile(double qu) {
        Uniform_Pile(24.0, 480.0);
        const test::LayerEnd end{.gamma = 0.08, .c = qu};
        Add_Layer(kVuggy, 0.0, 480.0, end, end);
    }
    // Puts node 2 at depth z with deflection Y, limits the criterion to that one node and runs it
    // for layer 1. The result is the secant modulus stored for the node.
    double Vuggy_Modulus(double z, double Y) {
        g_Nodes.XNode[2] = g_Nodes.ZNode[2] = z;
        g_Nodes.YNode[2] = Y;
        Range(2, 2);
        Compute_PY_Vuggy_Limestone(1);
        return g_Nodes.EsNode[2];
    }
};

// Each modulus is p / |y|. For example, the second line at y = -0.0336 gives p = 14400 + 75000
// (0.0336 - 0.0096), because the sign of y is dropped. The residual at 0.1 in lies past y_u =
// 0.0576.
TEST_F(RockAndSubgrade, VuggyLimestoneModuliMatchHandCalculations) {
    // q_u 1500 psi: s_u = 750, y_s = 0.0096, y_u = 0.0576, K = 1.5e6.
    const struct {
        const char* name;
        double pm, ym, z, Y, expected;
    } cases[] = {
        {"first line", 1, 1, 120, 0.005, 1.5e6},
        {"second line", 1, 1, 120, -0.0336, (14400.0 + 75000.0 * 0.024) / 0.0336},
        {"second line near the ultimate", 1, 1, 120, 0.0575, (14400.0 + 75000.0 * 0.0479) / 0.0575},
        {"residual 0.5 (0.08)(24)(120)", 1, 1, 120, 0.1, 115.2 / 0.1},
        {"no deflection: 2000 s_u", 1, 1, 120, 0.0, 1.5e6},
        {"no deflection: the p-multiplier does not act", 0.5, 2, 120, 0.0, 1.5e6 / 2},
        {"multipliers on the first line", 0.5, 2, 120, 0.01, 0.5 * 1.5e6 / 2},
    };
    for (const auto& t : cases) {
        // Restarts the fixture so no state left by the previous case reaches this one.
        TearDown();
        SetUp();
        Vuggy_Profile(1500.0);
        if (t.pm != 1 || t.ym != 1) Multipliers(t.pm, t.ym, 1000.0);
        // The tolerance is relative, one part in 1e9 of the expected modulus.
        EXPECT_NEAR(Vuggy_Modulus(t.z, t.Y), t.expected, 1e-9 * t.expected) << t.name;
        EXPECT_EQ(g_Run.i_ErrorStatus, 0) << t.name;
    }
    // With q_u at 1500 psi, above 1000, warning 308 is never raised.
    EXPECT_EQ(g_Warnings.WarnCount[308], 0);
}

TEST_F(RockAndSubgrade, VuggyLimestoneIgnoresSoilMovementAndWarnsBelowTheLayerTop) {
    // s_u = 400, so each node at zero deflection gets 2000 (400) = 8e5.
    Vuggy_Profile(800.0);  // below 1000 psi
    Place_Nodes(8);
    g_Input.Options.b_SoilMoveAllCases = true;
    for (int32_t i = 1; i <= 9; ++i) {
        g_Nodes.SoilMovementAtNode[i] = 1.0;
        g_Nodes.NodalLoad[i] = 3.0;
    }
    Range(1, 5);
    Compute_PY_Vuggy_Limestone(1);
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
    EXPECT_EQ(g_Warnings.WarnCount[308], 4);  // nodes 2..5, not the top node
    for (int32_t i = 1; i <= 5; ++i) {
        EXPECT_DOUBLE_EQ(g_Nodes.EsNode[i], 2000.0 * 400.0) << i;
        // The nodal loads keep their 3.0, so the soil movement adds no load term here.
        EXPECT_DOUBLE_EQ(g_Nodes.NodalLoad[i], 3.0) << i;
    }
}

TEST_F(RockAndSubgrade, VuggyLimestoneWithoutStrengthIsInputError45) {
    // A zero strength makes the criterion stop with status 145 and report the layer and its 0.000
    // psi.
    Vuggy_Profile(0.0);
    Vuggy_Modulus(120.0, 0.01);
    EXPECT_EQ(g_Run.i_ErrorStatus, 145);
    EXPECT_NE(Report().find("vuggy limestone layer 1 is 0.000 psi"), std::string::npos) << Report();
}

TEST_F(RockAndSubgrade, PrintedVuggyLimestoneCurve) {
    Vuggy_Profile(1500.0);
    // Requests a printed curve for output depth 1 at 120 in, inside the vuggy layer.
    Print_Depth(1, 120.0);
    Range(1, 1);
    Compute_PY_Vuggy_Limestone(1);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    const std::string report = Report();
    EXPECT_NE(report.find("\n\np-y Curve for Vuggy Limestone (Strong Rock) Criteria\n\n" +
                          Labeled("Soil Layer Number", "           1")),
              std::string::npos)
        << report;
    EXPECT_NE(report.find(Labeled("Uniaxial compressive strength", "    1500.000 psi")), std::string::npos);
    EXPECT_NE(report.find(Labeled("p-multiplier", "     1.00000")), std::string::npos);
    // Point 2 at y_s: 0.8 (24)(750); point 17 at y_u: 24 (750).
    EXPECT_NE(report.find("       0.00960       14400.00000\n"), std::string::npos);
    // The table ends at point 17, y_u = 0.0024 (24) = 0.0576 in, where p reaches b s_u = 24 (750)
    // = 18000.
    EXPECT_TRUE(report.ends_with("       0.05760       18000.00000\n")) << report;
    EXPECT_NE(Plot().find("Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. 1\n"),
              std::string::npos);
}

TEST_F(RockAndSubgrade, ElasticSubgradeModulusAndNodalLoad) {
    // k_s 100 pci at the top (0) and 300 pci at the bottom (240); b = 12:
    // at z = 120, k_s = 200 and Es = 200 (12) = 2400.
    Uniform_Pile(12.0, 240.0);
    // k_s is given at the layer's top and bottom and interpolated by depth.
    Add_Layer(kElastic, 0.0, 240.0, {.Es = 100.0}, {.Es = 300.0});
    Place_Nodes(4);  // node 3 at 120
    // Any deflection gives the same modulus, since p = k_s b y is linear.
    g_Nodes.YNode[3] = 0.7;
    g_Nodes.NodalLoad[3] = 5.0;
    Range(3, 3);
    Compute_PY_Elastic_Subgrade(1);
    EXPECT_DOUBLE_EQ(g_Nodes.EsNode[3], 2400.0);
    // Without soil movement the nodal load is left as it was.
    EXPECT_DOUBLE_EQ(g_Nodes.NodalLoad[3], 5.0);
    // p-multiplier 0.5, y-multiplier 2: 0.5 (2400) / 2.
    Multipliers(0.5, 2.0, 240.0);
    Compute_PY_Elastic_Subgrade(1);
    EXPECT_DOUBLE_EQ(g_Nodes.EsNode[3], 600.0);
    // Soil movement 0.5 and a uniform distributed load of 10 lb/in:
    // load term 0.5 (600) + 10.
    g_Input.Options.b_SoilMoveAllCases = true;
    g_Nodes.SoilMovementAtNode[3] = 0.5;
    g_Input.DistLoads.NumDistLoadPoints[0] = 2;
    g_Input.DistLoads.DistLoadDepth[1][0] = 0.0;
    g_Input.DistLoads.DistLoadDepth[2][0] = 240.0;
    g_Input.DistLoads.DistLoad[1][0] = g_Input.DistLoads.DistLoad[2][0] = 10.0;
    Compute_PY_Elastic_Subgrade(1);
    // 0.5 (600) + 10 = 310. The earlier 5.0 is replaced, not added to, so the result is not 315.
    EXPECT_DOUBLE_EQ(g_Nodes.NodalLoad[3], 310.0);
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
}

TEST_F(RockAndSubgrade, ElasticSubgradeLayerOfNoThicknessIsInputError45) {
    Uniform_Pile(12.0, 240.0);
    // The second layer's top and bottom are both at 120 in.
    Add_Layer(kElastic, 0.0, 120.0, {.Es = 100.0}, {.Es = 100.0});
    Add_Layer(kElastic, 120.0, 120.0, {.Es = 100.0}, {.Es = 300.0});
    Place_Nodes(4);
    Range(3, 3);
    // Running the criterion for layer 2 finds the zero thickness and stops with status 145.
    Compute_PY_Elastic_Subgrade(2);
    EXPECT_EQ(g_Run.i_ErrorStatus, 145);
    EXPECT_NE(Report().find("elastic subgrade layer 2 lie at the same"), std::string::npos) << Report();
}

// SI, ground surface 1 m below the pile head; k_s 10000 kN/m3 at 1 m and
// 30000 at 11 m, so 20000 at 6 m; b = 0.5 m; p-multiplier 0.8, y-multiplier
// 1.2.  Points Y_n = 0.0125 b (n - 1) = 0.00625 (n - 1); printed y = 1.2 Y =
// 0.0075 (n - 1) and p = 0.8 (20000)(0.5) Y = 50 (n - 1).
TEST_F(RockAndSubgrade, PrintedElasticSubgradeCurveInSIUnits) {
    // Switches to SI, so depths are in m, diameters print in mm and moduli in kN/m3.
    Use_Units(2);
    Uniform_Pile(0.5, 11.0);
    Add_Layer(kElastic, 1.0, 11.0, {.Es = 10000.0}, {.Es = 30000.0});
    Multipliers(0.8, 1.2, 11.0);
    Print_Depth(1, 6.0);
    Range(1, 1);
    Compute_PY_Elastic_Subgrade(1);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    // The whole report is built here because the final comparison is exact: nothing else may be
    // written.
    std::string expected = "\n\np-y Curve for Elastic Subgrade\n\n";
    expected += Labeled("Soil Layer Number", "         1");
    expected += Labeled("Depth of top of Layer 1 below pile head", "       1.000 m");
    expected += Labeled("Depth of p-y curve below pile head", "       6.000 m");
    // 6 m below the pile head, minus the 1 m to the ground surface, gives 5 m.
    expected += Labeled("Depth of p-y curve below ground surface", "       5.000 m");
    expected += Labeled("Pile diameter", "       0.500 m");
    expected += Labeled("Elastic subgrade modulus", "   20000.000 kN/m3");
    expected += Labeled("p-multiplier", "     0.80000");
    expected += Labeled("y-multiplier", "     1.20000");
    expected += "\n   y, meters          p, kN/m    \n---------------   ---------------\n";
    const char* y[17] = {"0.00000", "0.00750", "0.01500", "0.02250", "0.03000", "0.03750", "0.04500", "0.05250", "0.06000",
                         "0.06750", "0.07500", "0.08250", "0.09000", "0.09750", "0.10500", "0.11250", "0.12000"};
    for (int n = 0; n < 17; ++n) {
        // p = 50 n, printed with five decimals.
        const std::string p = std::to_string(50 * n) + ".00000";
        // Each p text is right-aligned in a 12-character cell.
        const std::string p_cell = n == 0 ? "     0.00000" : std::string(12 - p.size(), ' ') + p;
        // Seven blanks and the 7-character y make the 2-blank lead and 12-character y cell. Six
        // blanks then come before the p cell.
        expected += "       " + std::string(y[n]) + "      " + p_cell + "\n";
    }
    EXPECT_EQ(Report(), expected);
    const std::string plot = Plot();
    // The first plot record holds the depth 6.0 (15 characters) and 17 points (5 characters). The
    // 84 blanks bring the description to column 105.
    EXPECT_EQ(plot.substr(0, plot.find('\n') + 1),
              "  6.0000000E+00   17" + std::string(84, ' ') +
                  "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. 1\n");
    // The last record is point 17: y = 0.0075 (16) = 0.12 m and p = 50 (16) = 800 kN/m. 15 + 15 +
    // 74 = 104 characters come before the description.
    EXPECT_TRUE(plot.ends_with("  1.2000000E-01  8.0000000E+02" + std::string(74, ' ') +
                               "Line 8(17): y(m),  p(kN/m),  for elastic subgrade\n"))
        << plot;
}

}  // namespace
}  // namespace torvi
