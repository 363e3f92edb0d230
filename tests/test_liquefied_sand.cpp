// Liquefied sand (Rollins et al.) and the hybrid liquefied-sand model
// (Franke and Rollins) against hand calculations from their formulas, done
// independently in python3:
//   A = 3e-7 (z_n + 1)^6.05, B = 2.8 (z_n + 1)^0.11, C = 2.85 (z_n + 1)^-0.41,
//   Pd = b / 0.3 (hybrid: 1.01286 b / 0.3) below 0.3 m, else 3.81 ln b + 5.6,
//   dilative p = min(Pd A (B y_mm)^C, Pd min(15, A (150 B)^C)) kN/m;
//   residual (hybrid) 0.5 pu_r (y / y50)^(1/3) up to 8 y50, pu_r beyond,
//   pu_r = min(Sr b (3 + gamma z / Sr + 0.5 z / b), 9 Sr b), y50 = 2.5 b e50.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/warnings.h"
#include "pile/nodes.h"
#include "pile/pile_solution.h"
#include "soil/hybrid_liquefied_sand.h"
#include "soil/liquefied_sand.h"
#include "soil/py_frame.h"
#include "tests/soil_fixture.h"

namespace torvi {
namespace {

using test::Labeled;

constexpr int32_t kSoftClay = 1, kLiqSand = 8, kHybrid = 9;

class LiquefiedSand : public test::SoilTest {
protected:
    // The sand is layer 1 from the ground surface, or layer 2 below soft
    // clay down to `clay_bottom`; one unit weight throughout.
    int32_t Profile(int32_t model, double b, double length, double gamma, double clay_bottom) {
        Uniform_Pile(b, length);
        double top = 0.0;
        if (clay_bottom > 0.0) {
            const test::LayerEnd clay{.gamma = gamma, .c = 20.0, .e50 = 0.01};
            Add_Layer(kSoftClay, 0.0, clay_bottom, clay, clay);
            top = clay_bottom;
        }
        return Add_Layer(model, top, length, {.gamma = gamma}, {.gamma = gamma});
    }
    void Hybrid_Values(int32_t k, double N, double Sr, double e50) {
        SoilProfileData& s = g_Input.SoilProfile;
        for (const int32_t p : {2 * k - 1, 2 * k}) {
            s.StrengthSPT[p] = N;
            s.StrengthSr[p] = Sr;
            s.StrengthE50[p] = e50;
        }
    }
    // Printed hybrid curve at depth z of a fresh SI profile; the report.
    std::string Print_Hybrid_SI(double b, double gamma, double clay_bottom, double N, double z) {
        TearDown();
        SetUp();
        Use_Units(2);
        const int32_t k = Profile(kHybrid, b, 15.0, gamma, clay_bottom);
        Hybrid_Values(k, N, 0.0, 0.0);
        Print_Depth(1, z);
        Range(1, 1);
        Compute_PY_Hybrid_Liquefied_Sand(k);
        EXPECT_EQ(g_Run.i_ErrorStatus, 0);
        return Report();
    }
    double Modulus(int32_t model, int32_t k, double z, double Y) {
        g_Nodes.XNode[2] = g_Nodes.ZNode[2] = z;
        g_Nodes.YNode[2] = Y;
        Range(2, 2);
        if (model == kLiqSand) Compute_PY_Liquefied_Sand(k);
        else Compute_PY_Hybrid_Liquefied_Sand(k);
        return g_Nodes.EsNode[2];
    }
};

TEST_F(LiquefiedSand, SecantModuliMatchHandCalculations) {
    const struct {
        const char* name;
        int32_t units;
        double b, length, gamma, clay_bottom, z, Y, expected;
    } cases[] = {
        // SI, 0.6 m pile, layer 1 at 2 m: z_n = 2, Pd = 3.81 ln 0.6 + 5.6 = 3.65375,
        // A = 2.31049e-4, B = 3.15967, C = 1.81646, p150 = 16.75 (capped at
        // 15 kN/m: limit 54.806 kN/m).
        {"SI layer 1, 10 mm", 2, 0.6, 15.0, 9.0, 0.0, 2.0, 0.01, 44.71759186214539},
        {"SI layer 1, 50 mm", 2, 0.6, 15.0, 9.0, 0.0, 2.0, -0.05, 166.4015743971911},
        {"SI layer 1, 200 mm: the limit", 2, 0.6, 15.0, 9.0, 0.0, 2.0, 0.2, 274.03157800886805},
        // SI layer 2 at 4 m, 9 kN/m3: z_n = 4 (9) / 10 = 3.6.
        {"SI layer 2, 10 mm", 2, 0.6, 15.0, 9.0, 2.0, 4.0, 0.01, 232.7063426290907},
        {"SI layer 2, 50 mm", 2, 0.6, 15.0, 9.0, 2.0, 4.0, 0.05, 541.2344169252941},
        // US, 24 in pile (b_m 0.6096, Pd 3.71423), layer 1 at 60 in: z_n = 1.524 m,
        // p150 = 12.906 (not capped), limit 3.71423 (12.906) 5.710147152 = 273.720 lb/in.
        {"US layer 1, 0.5 in", 1, 24.0, 480.0, 0.035, 0.0, 60.0, 0.5, 4.442214218766953},
        {"US layer 1, 2 in", 1, 24.0, 480.0, 0.035, 0.0, 60.0, 2.0, 16.574143884042403},
        {"US layer 1, 8 in: the limit", 1, 24.0, 480.0, 0.035, 0.0, 60.0, 8.0, 34.2150280290102},
        // US layer 2 at 240 in, 0.035 pci: z_n = 0.0254 (240)(0.035) / 0.0368396 = 5.7916.
        {"US layer 2, 0.5 in", 1, 24.0, 480.0, 0.035, 120.0, 240.0, 0.5, 187.19819643153318},
        {"US layer 2, 2 in: the limit", 1, 24.0, 480.0, 0.035, 120.0, 240.0, 2.0, 159.06607745460974},
        {"no deflection", 2, 0.6, 15.0, 9.0, 0.0, 2.0, 0.0, 0.0},
    };
    for (const auto& t : cases) {
        TearDown();
        SetUp();
        Use_Units(t.units);
        const int32_t k = Profile(kLiqSand, t.b, t.length, t.gamma, t.clay_bottom);
        EXPECT_NEAR(Modulus(kLiqSand, k, t.z, t.Y), t.expected, 1e-9 * t.expected) << t.name;
        EXPECT_EQ(g_Run.i_ErrorStatus, 0) << t.name;
    }
    // Multipliers 0.5 and 2: y' = 0.02 / 2, Es = (0.5 / 2) p(0.01) / 0.01.
    TearDown();
    SetUp();
    Use_Units(2);
    Profile(kLiqSand, 0.6, 15.0, 9.0, 0.0);
    Multipliers(0.5, 2.0, 20.0);
    EXPECT_NEAR(Modulus(kLiqSand, 1, 2.0, 0.02), 0.25 * 44.71759186214539, 1e-9 * 11.2);
    // A number of cycles of zero becomes one for the rest of the run.
    EXPECT_DOUBLE_EQ(g_Input.Options.NumCycles, 1.0);
}

TEST_F(LiquefiedSand, SoilMovementEntersTheDeflectionAndTheLoadTerm) {
    Use_Units(2);
    Profile(kLiqSand, 0.6, 15.0, 9.0, 0.0);
    g_Input.Options.b_SoilMoveAllCases = true;
    g_Nodes.SoilMovementAtNode[2] = 0.03;
    // y = 0.04 - 0.03 = 0.01 m; load term 0.03 Es (no distributed load).
    const double es = Modulus(kLiqSand, 1, 2.0, 0.04);
    EXPECT_NEAR(es, 44.71759186214539, 1e-9 * 44.7);
    EXPECT_NEAR(g_Nodes.NodalLoad[2], 0.03 * 44.71759186214539, 1e-12);
}

TEST_F(LiquefiedSand, GenericUnitsAreRuntimeError85NamingTheCriterion) {
    for (const int32_t model : {kLiqSand, kHybrid}) {
        TearDown();
        SetUp();
        Profile(model, 0.6, 15.0, 9.0, 0.0);
        g_Input.Options.IUNITS = 3;
        g_Nodes.EsNode[2] = 777.0;
        Modulus(model, 1, 2.0, 0.01);
        EXPECT_EQ(g_Run.i_ErrorStatus, 285) << model;
        EXPECT_NE(Report().find(model == kLiqSand ? "Problem:  The liquefied sand p-y criterion is defined"
                                                  : "Problem:  The hybrid liquefied sand p-y criterion is defined"),
                  std::string::npos)
            << Report();
        EXPECT_DOUBLE_EQ(g_Nodes.EsNode[2], 777.0);
    }
}

TEST_F(LiquefiedSand, PrintedCappedCurveBelowTheFirstLayer) {
    // SI layer 2 at 4 m: p150 = 39.53 >= 15, capped; yu = exp(ln(15/A)/C - ln B)
    // = 79.4345 mm; points (i - 1) yu / 15, the last at 1.05 yu = 0.0834063 m;
    // point 2: y = 0.00529564, p = Pd A (1000 B y)^C = 0.88295 kN/m.
    Use_Units(2);
    const int32_t k = Profile(kLiqSand, 0.6, 15.0, 9.0, 2.0);
    Print_Depth(1, 4.0);
    Range(1, 1);
    Compute_PY_Liquefied_Sand(k);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    const std::string report = Report();
    EXPECT_NE(report.find("\n\np-y Curve Computed Using Liquefied Sand Criteria\n\n\n" +
                          Labeled("Depth of top of Layer 2 below pile head", "       2.000 m")),
              std::string::npos)
        << report;
    EXPECT_NE(report.find(Labeled("Normalized depth below ground surface in meters*", "       3.600 m")),
              std::string::npos);
    EXPECT_NE(report.find(Labeled("Pile diameter in meters ", "       0.600 m")), std::string::npos);
    EXPECT_NE(report.find(Labeled("Pd", "     3.65375")), std::string::npos);
    EXPECT_NE(report.find(Labeled("Upper limit on P", "      54.806 kN/m")), std::string::npos);
    EXPECT_NE(report.find(Labeled("Yu ", "     0.07943 m")), std::string::npos);
    EXPECT_NE(report.find("by 10 kN/m3, as recommended by Rollins, et al. (2005)\n"), std::string::npos);
    EXPECT_EQ(report.find("NOTE: The normalized depth"), std::string::npos);
    EXPECT_NE(report.find("       0.00530           0.88295\n"), std::string::npos) << report;
    EXPECT_TRUE(report.ends_with("       0.08341          54.80632\n\n")) << report;
    EXPECT_NE(Plot().find("Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. 1\n"),
              std::string::npos);
    EXPECT_NE(Plot().find("Line 8(17): y(m),  p(kN/m),  for liquefied sand"), std::string::npos);
}

TEST_F(LiquefiedSand, PrintedCurveOfFixedDeflectionsAndDiameterFactors) {
    // US layer 1 at 60 in, not capped: the fixed list from 0 to 6.2008 in;
    // p(0.125 in) = 0.14883 lb/in, p(6.2008 in) = the limit 273.72022 lb/in.
    Use_Units(1);
    Profile(kLiqSand, 24.0, 480.0, 0.035, 0.0);
    Print_Depth(1, 60.0);
    Range(1, 1);
    Compute_PY_Liquefied_Sand(1);
    const std::string report = Report();
    EXPECT_NE(report.find("       0.12500           0.14883\n"), std::string::npos) << report;
    EXPECT_NE(report.find("       6.20079         273.72022\n"), std::string::npos);
    EXPECT_NE(report.find(Labeled("Average effective unit weight ", "      60.480 pcf")), std::string::npos);
    // Pd: b / 0.3 up to 0.3 m, 3.81 ln b + 5.6 above (the rules do not join).
    const struct {
        double b_in;
        const char* pd;
    } widths[] = {{0.25 / 0.0254, "     0.83333"}, {0.3 / 0.0254, "     1.00000"}, {0.301 / 0.0254, "     1.02554"}};
    for (const auto& w : widths) {
        TearDown();
        SetUp();
        Profile(kLiqSand, w.b_in, 480.0, 0.035, 0.0);
        Print_Depth(1, 60.0);
        Range(1, 1);
        Compute_PY_Liquefied_Sand(1);
        EXPECT_NE(Report().find(Labeled("Pd", w.pd)), std::string::npos) << w.b_in << Report();
    }
}

TEST_F(LiquefiedSand, HybridSecantModuliMatchHandCalculations) {
    const struct {
        const char* name;
        int32_t units;
        double b, length, gamma, clay_bottom, N, Sr, e50, z, Y, expected;
    } cases[] = {
        // SI 0.6 m, layer 1 at 2 m, N = 10: Sr = 247.80 psf = 11.865 kPa,
        // e50 = 0.1537 e^-2.29 = 0.015565, y50 = 0.023347, pu_r = 44.022 kN/m,
        // pu_d = 54.806; the rising parts cross at 0.11434 m (case 2).
        {"hybrid SI, 10 mm (dilative)", 2, 0.6, 15.0, 9.0, 0.0, 10, 0, 0, 2.0, 0.01, 44.71759186214539},
        {"hybrid SI, 100 mm (dilative, below the 0.11434 m crossing)", 2, 0.6, 15.0, 9.0, 0.0, 10, 0, 0, 2.0, 0.1, 293.0458048208804},
        {"hybrid SI, 300 mm (residual plateau)", 2, 0.6, 15.0, 9.0, 0.0, 10, 0, 0, 2.0, -0.3, 146.74055828430954},
        // Layer 2 at 4 m: z_n = 3.6, pu_r = 64.071, crossing at 0.0713 m and
        // the dilative plateau from 0.1169 m (case 4).
        {"hybrid SI layer 2, 50 mm (dilative)", 2, 0.6, 15.0, 9.0, 2.0, 10, 0, 0, 4.0, 0.05, 541.2344169252941},
        {"hybrid SI layer 2, 90 mm (residual)", 2, 0.6, 15.0, 9.0, 2.0, 10, 0, 0, 4.0, 0.09, 558.1210923178526},
        {"hybrid SI layer 2, 300 mm (dilative plateau)", 2, 0.6, 15.0, 9.0, 2.0, 10, 0, 0, 4.0, 0.3,
         182.68771867257874},
        // Input Sr 20 kPa and e50 0.01: pu_r = 66.8 > pu_d (case 5).
        {"hybrid SI input Sr, 300 mm", 2, 0.6, 15.0, 9.0, 0.0, 10, 20.0, 0.01, 2.0, 0.3, 182.68771867257874},
        // US 24 in, layer 1 at 60 in, 0.033 pci, Sr 100 psf, e50 0.01:
        // pu_r = min(0.6944 (24)(3 + 0.033 (60) / 0.6944 + 1.25), 9 (0.6944)(24)) / 5.71015
        // = 20.727 kN/m, y50 = 0.01524 m.
        {"hybrid US, 0.2 in", 1, 24.0, 480.0, 0.033, 0.0, 0, 100.0 / 144.0, 0.01, 60.0, 0.2, 1.860541352869825},
        {"hybrid US, 3 in", 1, 24.0, 480.0, 0.033, 0.0, 0, 100.0 / 144.0, 0.01, 60.0, 3.0, 24.3602135274032},
        {"hybrid US, 10 in", 1, 24.0, 480.0, 0.033, 0.0, 0, 100.0 / 144.0, 0.01, 60.0, 10.0, 11.835333333333333},
        {"hybrid US at 180 in, 1 in", 1, 24.0, 480.0, 0.033, 0.0, 0, 100.0 / 144.0, 0.01, 180.0, 1.0,
         88.92233261225158},
        {"hybrid US at 180 in, 10 in", 1, 24.0, 480.0, 0.033, 0.0, 0, 100.0 / 144.0, 0.01, 180.0, 10.0, 15.0},
        // N = 4: no residual strength, so no resistance at all.
        {"hybrid, N below 5", 2, 0.6, 15.0, 9.0, 0.0, 4, 0, 0, 2.0, 0.1, 0.0},
        {"hybrid, no deflection", 2, 0.6, 15.0, 9.0, 0.0, 10, 0, 0, 2.0, 0.0, 0.0},
    };
    for (const auto& t : cases) {
        TearDown();
        SetUp();
        Use_Units(t.units);
        const int32_t k = Profile(kHybrid, t.b, t.length, t.gamma, t.clay_bottom);
        Hybrid_Values(k, t.N, t.Sr, t.e50);
        EXPECT_NEAR(Modulus(kHybrid, k, t.z, t.Y), t.expected, 1e-9 * t.expected) << t.name;
        EXPECT_EQ(g_Run.i_ErrorStatus, 0) << t.name;
    }
}

TEST_F(LiquefiedSand, HybridDefaultEpsilon50AtEveryNodeWithoutOne) {
    // e50 0.01 at the top (0 m) and 0 at the bottom (4 m): the node at 2 m
    // uses 0.005, the node at 4 m the default of N = 10, 0.015565, after it:
    // Es(0.1 m) = 520.2636 (case 4 at z_n = 4).
    Use_Units(2);
    Uniform_Pile(0.6, 4.0);
    Add_Layer(kHybrid, 0.0, 4.0, {.gamma = 9.0, .e50 = 0.01}, {.gamma = 9.0, .e50 = 0.0});
    SoilProfileData& s = g_Input.SoilProfile;
    s.StrengthSPT[1] = s.StrengthSPT[2] = 10.0;
    g_Nodes.XNode[1] = g_Nodes.ZNode[1] = 2.0;
    g_Nodes.XNode[2] = g_Nodes.ZNode[2] = 4.0;
    g_Nodes.YNode[1] = g_Nodes.YNode[2] = 0.1;
    Range(1, 2);
    Compute_PY_Hybrid_Liquefied_Sand(1);
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
    EXPECT_NEAR(g_Nodes.EsNode[1], 293.0458048208804, 1e-9 * 293.0);
    EXPECT_NEAR(g_Nodes.EsNode[2], 520.2636000925518, 1e-9 * 520.3);
}

// The 17 printed deflections of a case-2 curve, read back from the report.
std::vector<double> Printed_Deflections(const std::string& report) {
    std::vector<double> y;
    std::size_t at = report.find("---------------   ---------------\n");
    while (at != std::string::npos && y.size() < 17) {
        at = report.find('\n', at) + 1;
        if (at >= report.size() || report[at] == '\n') break;
        y.push_back(std::stod(report.substr(at, 14)));
    }
    return y;
}

TEST_F(LiquefiedSand, HybridPrintedCurvesKeepSeventeenIncreasingPoints) {
    // Case 2 whose first-section count 17 p_int / pu_r - 1 is 1 (below 2):
    // 0.6 m pile, layer 2 at 6 m, 12 kN/m3, N = 5: z_n = 7.2, y_int = 0.00172859,
    // p_int = 3.25874, pu_r = 22.7343, yu_r = 0.586932; with the count kept at 2
    // the points are 0, y_int, 13 even steps to yu_r, yu_r, 1.5 yu_r.
    std::string report = Print_Hybrid_SI(0.6, 12.0, 2.0, 5.0, 6.0);
    EXPECT_NE(report.find("       0.00173           3.25874\n       0.04353           9.55165\n"), std::string::npos)
        << report;
    EXPECT_NE(report.find("       0.58693          22.73432\n       0.88040          22.73432\n\n"), std::string::npos);
    EXPECT_NE(report.find("Number of intersection points between curves           =            1\n"),
              std::string::npos);
    EXPECT_NE(report.find("WARNING: The normalized depth of the p-y curve is deeper than the maximum depth \n"
                          "of 6.0 meters recommended by Rollins, et al. (2005)\n"),
              std::string::npos);
    EXPECT_TRUE(report.ends_with("The intersection point of the two curves is detailed above.\n")) << report;

    // A 0.15 m pile at 0.25 m, N = 5 (Pd = 0.506432): the dilative curve ends
    // at 150 mm above the residual plateau, the rising parts cross at
    // 0.123359 m before the residual curve flattens (0.146733 m): lower part
    // dilative, upper part residual.  The count 17 p_int / pu_r - 1 = 15 is
    // kept at 14: 13 steps to y_int, one to yu_r, then 0.15 and 0.225.
    report = Print_Hybrid_SI(0.15, 6.0, 0.0, 5.0, 0.25);
    EXPECT_NE(report.find(Labeled("Diameter Factor Pd", "    0.506432")), std::string::npos) << report;
    EXPECT_NE(report.find("       0.12336           2.49710\n       0.13505           2.57359\n"
                          "       0.15000           2.64578\n       0.22500           2.64578\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("NOTE: The lower section of the p-y curve is defined by dilative curve for "),
              std::string::npos);

    // No residual strength (N = 4): the curves meet at the origin; 16 even
    // steps to the end of both curves.
    report = Print_Hybrid_SI(0.6, 9.0, 0.0, 4.0, 2.0);
    const std::vector<double> y = Printed_Deflections(report);
    ASSERT_EQ(y.size(), 17u) << report;
    EXPECT_EQ(y[0], 0.0);
    for (std::size_t i = 1; i < y.size(); ++i) EXPECT_GT(y[i], y[i - 1]) << i;
}

TEST_F(LiquefiedSand, HybridPrintedBlockUS) {
    // US 24 in at 60 in with Sr 100 psf and e50 0.01 (case 2 above): the
    // unit weight 0.033 pci = 8.9578 kN/m3 printed back as 0.03300 pci and
    // 57.024 pcf; pu_r = 20.7268 kN/m = 118.353 lb/in.
    Use_Units(1);
    const int32_t k = Profile(kHybrid, 24.0, 480.0, 0.033, 0.0);
    Hybrid_Values(k, 0.0, 100.0 / 144.0, 0.01);
    Print_Depth(1, 60.0);
    Range(1, 1);
    Compute_PY_Hybrid_Liquefied_Sand(k);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    const std::string report = Report();
    EXPECT_NE(report.find("\n\np-y Curve Computed Using the Hybrid Model for Liquefied Sand\n" + std::string(60, '-') +
                          "\n\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find(Labeled("Pile Diameter", "      24.000 in")), std::string::npos);
    EXPECT_NE(report.find(Labeled("Average Effective Unit Weight", "     0.03300 pci") +
                          Labeled("Average Effective Unit Weight", "      57.024 pcf")),
              std::string::npos)
        << report;
    EXPECT_NE(report.find(Labeled("Input value for Epsilon_50", "      0.0100")), std::string::npos);
    EXPECT_NE(report.find(Labeled("Pu on Residual Curve", "     118.353 lb/in")), std::string::npos);
    EXPECT_NE(report.find(Labeled("Y50 on Residual Curve", "     0.60000 in")), std::string::npos);
    EXPECT_NE(Plot().find("Line 8(17): y(in), p(lb/in), hybrid model for liquefied sand"), std::string::npos);
}

}  // namespace
}  // namespace torvi
