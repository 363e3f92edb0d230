// Weak rock criterion against hand calculations from its formulas
// (python3, to 16 digits):
//   alpha_r = 1 - 0.006666666667 RQD;  x_r = z + 1e-8 - top of the rock
//   x_r <= 3b: k_ir = 100 + 400 x_r / (3b), p_ur = alpha_r q b (1 + 1.4 x_r / b)
//   x_r >  3b: k_ir = 500,                  p_ur = 5.2 alpha_r q b
//   K_ir = k_ir E_ir, y_rm = k_rm b, y_A = (p_ur / (2 y_rm^0.25 K_ir))^1.333
//   p = K_ir y below y_A, else min(p_ur, 0.5 p_ur (y / y_rm)^0.25)
#include <gtest/gtest.h>

#include <string>

#include "core/warnings.h"
#include "pile/nodes.h"
#include "pile/pile_solution.h"
#include "soil/py_frame.h"
#include "soil/weak_rock.h"
#include "tests/soil_fixture.h"

namespace torvi {
namespace {

using test::Labeled;

constexpr int32_t kSoftClay = 1, kWeakRock = 10, kVuggy = 11;

class WeakRock : public test::SoilTest {
protected:
    // Weak rock over the whole pile, uniform values, ground at the head.
    int32_t Rock(double top, double bottom, double qu, double Eir, double rqd, double krm, double gamma) {
        const int32_t k = Add_Layer(kWeakRock, top, bottom, {.gamma = gamma, .c = qu, .rqd = rqd},
                                    {.gamma = gamma, .c = qu, .rqd = rqd});
        SoilProfileData& s = g_Input.SoilProfile;
        s.kTop[k] = s.kBottom[k] = Eir;
        s.StrengthKrm[2 * k - 1] = s.StrengthKrm[2 * k] = krm;
        return k;
    }
    // US: q_ur 300 psi, E_ir 50000 psi, RQD 60 (alpha_r 0.6), k_rm 0.0001,
    // pile 24 in, 40 ft of rock.
    void US_Rock() {
        Use_Units(1);
        Uniform_Pile(24.0, 480.0);
        Rock(0.0, 480.0, 300.0, 50000.0, 60.0, 0.0001, 0.08);
    }
    // SI: q_ur 2000 kPa, E_ir 345000 kPa, RQD 30 (alpha_r 0.8), k_rm 0.0002,
    // pile 0.6 m, 12 m of rock.
    void SI_Rock() {
        Use_Units(2);
        Uniform_Pile(0.6, 12.0);
        Rock(0.0, 12.0, 2000.0, 345000.0, 30.0, 0.0002, 12.0);
    }
    double Modulus(int32_t k, double z, double Y) {
        g_Nodes.XNode[2] = g_Nodes.ZNode[2] = z;
        g_Nodes.YNode[2] = Y;
        Range(2, 2);
        Compute_PY_Weak_Rock(k);
        return g_Nodes.EsNode[2];
    }
};

TEST_F(WeakRock, SecantModuliMatchHandCalculations) {
    const struct {
        const char* name;
        int32_t units;
        double pm, ym, z, Y, expected;
    } cases[] = {
        // US z = 36 (x_r 36 <= 72): k_ir = 100 + 400 (36)/72 = 300, K_ir = 1.5e7,
        // p_ur = 0.6 (300)(24)(1 + 1.4 (1.5)) = 13392, y_rm = 0.0024,
        // y_A = 2.5534e-4.
        {"US shallow, straight line", 1, 1, 1, 36, 1.0e-4, 15000000.00277778},
        {"US shallow, 4 y_rm: 0.5 p_ur 4^0.25 / 0.0096", 1, 1, 1, 36, -0.0096, 986413.9599079688},
        {"US shallow, 16 y_rm: p_ur / 0.0384", 1, 1, 1, 36, 0.0384, 348750.00005399995},
        {"US shallow, 0.1 in: p_ur / 0.1", 1, 1, 1, 36, 0.1, 133920.00002073598},
        // US z = 120 (x_r > 72): K_ir = 500 (50000), p_ur = 5.2 (0.6)(300)(24) = 22464.
        {"US deep, straight line", 1, 1, 1, 120, 1.0e-4, 25000000.0},
        {"US deep, 4 y_rm", 1, 1, 1, 120, 0.0096, 1654629.8679213668},
        {"US deep, 0.1 in", 1, 1, 1, 120, 0.1, 224639.99999251202},
        // Multipliers: none on the straight line; p_m / y_m on the rest
        // (y' = 0.0192 / 2 = 4 y_rm).
        {"US multipliers, straight line", 1, 0.5, 2, 120, 1.0e-4, 25000000.0},
        {"US multipliers, 4 y_rm", 1, 0.5, 2, 120, 0.0192, 0.5 * 15884.446732045124 / 0.0192},
        {"US no deflection: K_ir", 1, 1, 1, 120, 0.0, 25000000.0},
        // SI z = 1 (x_r 1 <= 1.8): k_ir = 322.222, p_ur = 0.8 (2000)(0.6)(1 + 1.4/0.6) = 3200,
        // y_rm = 0.00012, y_A = 7.119e-6.
        {"SI shallow, straight line", 2, 1, 1, 1.0, 3.0e-6, 111166667.43333334},
        {"SI shallow, 4 y_rm", 2, 1, 1, 1.0, 0.00048, 4714045.240849707},
        {"SI shallow, 16 y_rm", 2, 1, 1, 1.0, 0.00192, 1666666.6783124998},
        // SI z = 3: K_ir = 500 (345000), p_ur = 5.2 (0.8)(2000)(0.6) = 4992.
        {"SI deep, straight line", 2, 1, 1, 3.0, 3.0e-6, 172500000.0},
        {"SI deep, 4 y_rm", 2, 1, 1, 3.0, 0.00048, 7353910.524248171},
        {"SI deep, 0.01 m", 2, 1, 1, 3.0, 0.01, 499199.99999375996},
    };
    for (const auto& t : cases) {
        TearDown();
        SetUp();
        if (t.units == 1) US_Rock();
        else SI_Rock();
        if (t.pm != 1 || t.ym != 1) Multipliers(t.pm, t.ym, 1000.0);
        EXPECT_NEAR(Modulus(1, t.z, t.Y), t.expected, 1e-8 * t.expected) << t.name;
        EXPECT_EQ(g_Run.i_ErrorStatus, 0) << t.name;
        EXPECT_EQ(g_Warnings.i_NumWarnings + g_Warnings.WarnCount[3071] + g_Warnings.WarnCount[316], 0) << t.name;
    }
}

TEST_F(WeakRock, DepthBelowTheRockTopRunsThroughRockLayersAboveOnly) {
    // Weak rock 48..480 in under 48 in of vuggy limestone: the node at
    // z = 60 lies 60 in below the rock top, k_ir = 100 + 400 (60)/72; under
    // 48 in of soft clay it lies 12 in below, k_ir = 100 + 400 (12)/72.
    // At zero deflection Es = K_ir = k_ir (50000).
    for (const int32_t above : {kVuggy, kSoftClay}) {
        TearDown();
        SetUp();
        Uniform_Pile(24.0, 480.0);
        const test::LayerEnd upper{.gamma = 0.08, .c = above == kVuggy ? 1500.0 : 5.0, .e50 = 0.01};
        Add_Layer(above, 0.0, 48.0, upper, upper);
        const int32_t k = Rock(48.0, 480.0, 300.0, 50000.0, 60.0, 0.0001, 0.08);
        const double xr = above == kVuggy ? 60.0 : 12.0;
        // (x_r carries the 1e-8 of the criterion: 1e-8 relative.)
        EXPECT_NEAR(Modulus(k, 60.0, 0.0), (100.0 + 400.0 * xr / 72.0) * 50000.0, 1e-8 * 2.2e7) << above;
    }
}

TEST_F(WeakRock, StrengthAndStrainFactorWarnings) {
    // 50 psi (below 100) and k_rm 0.001 (above 0.0005): one of each per node.
    Uniform_Pile(24.0, 480.0);
    Rock(0.0, 480.0, 50.0, 50000.0, 0.0, 0.001, 0.08);
    Place_Nodes(8);
    Range(2, 4);
    Compute_PY_Weak_Rock(1);
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
    EXPECT_EQ(g_Warnings.WarnCount[3071], 3);
    EXPECT_EQ(g_Warnings.WarnCount[317], 3);
    // SI 4000 kPa (above 3447.5) and k_rm 0.00001 (below 0.00005).
    TearDown();
    SetUp();
    Use_Units(2);
    Uniform_Pile(0.6, 12.0);
    Rock(0.0, 12.0, 4000.0, 345000.0, 0.0, 0.00001, 12.0);
    EXPECT_GT(Modulus(1, 3.0, 0.0), 0.0);
    EXPECT_EQ(g_Warnings.WarnCount[3074], 1);
    EXPECT_EQ(g_Warnings.WarnCount[316], 1);
    // A zero number of cycles is taken as one for the rest of the run.
    EXPECT_DOUBLE_EQ(g_Input.Options.NumCycles, 1.0);
}

TEST_F(WeakRock, BadRockPropertiesAreNumberedInputErrors) {
    const struct {
        const char* name;
        double qu, Eir, rqd, krm;
        int32_t status;
        const char* text;
    } cases[] = {
        {"no strength", 0.0, 50000.0, 60.0, 0.0001, 162,
         "Problem:   The input value for compressive strength is less than or equal to zero."},
        {"strength below 1e-10 inside the layer", 1e-11, 50000.0, 60.0, 0.0001, 116,
         "           input as negative or zero (0)."},
        {"k_rm above 0.01", 300.0, 50000.0, 60.0, 0.02, 163, "          or greater than 0.01 at depth = 60.000 in"},
        {"k_rm of zero", 300.0, 50000.0, 60.0, 0.0, 163, "The input data are:"},
        {"RQD above 100", 300.0, 50000.0, 120.0, 0.0001, 149, "The interpolated value of RQD =   1.2000E+02 %"},
        {"no initial modulus", 300.0, 0.0, 60.0, 0.0001, 159,
         "Problem:  The initial modulus of weak rock layer 1 is 0.000 psi at a depth of 5.000 ft"},
        {"negative initial modulus", 300.0, -5.0, 60.0, 0.0001, 159, "          modulus of rock greater than zero."},
    };
    for (const auto& t : cases) {
        TearDown();
        SetUp();
        Uniform_Pile(24.0, 480.0);
        Rock(0.0, 480.0, t.qu, t.Eir, t.rqd, t.krm, 0.08);
        // Nodes at 60 and 120 in; the first is the layer's first node.
        g_Nodes.XNode[1] = g_Nodes.ZNode[1] = 60.0;
        g_Nodes.XNode[2] = g_Nodes.ZNode[2] = 120.0;
        g_Nodes.EsNode[2] = 777.0;
        Range(1, 2);
        Compute_PY_Weak_Rock(1);
        EXPECT_EQ(g_Run.i_ErrorStatus, t.status) << t.name;
        EXPECT_NE(Report().find(t.text), std::string::npos) << t.name << "\n" << Report();
        EXPECT_DOUBLE_EQ(g_Nodes.EsNode[2], 777.0) << t.name;
    }
}

TEST_F(WeakRock, ZeroStrengthAtTheLayerTopInterfaceIsRefusedToo) {
    // Sand over rock whose strength is 0 at its top and 300 psi at its
    // bottom: the interface node takes the rock's top value, 0, and a curve
    // without strength has no straight line (0 / 0 at zero deflection).
    Uniform_Pile(24.0, 480.0);
    Add_Layer(7, 0.0, 120.0, {.gamma = 0.04, .phi = 30.0}, {.gamma = 0.04, .phi = 30.0});  // API sand
    const int32_t k = Rock(120.0, 480.0, 0.0, 50000.0, 60.0, 0.0001, 0.08);
    g_Input.SoilProfile.StrengthC[4] = 300.0;
    Place_Nodes(8);  // node 3 at 120 in, on the interface
    Range(3, 3);
    Compute_PY_Weak_Rock(k);
    EXPECT_EQ(g_Run.i_ErrorStatus, 162);
    EXPECT_NE(Messages().find("Solution:  Check the input values for layer 2"), std::string::npos) << Messages();
}

TEST_F(WeakRock, LayerOfNoThicknessIsRuntimeError20) {
    Uniform_Pile(24.0, 480.0);
    Rock(120.0, 120.0, 300.0, 50000.0, 60.0, 0.0001, 0.08);
    EXPECT_DOUBLE_EQ(fn_Weak_Rock_Property_At_Depth(1, 120.0), 0.0);
    EXPECT_EQ(g_Run.i_ErrorStatus, 220);
    EXPECT_NE(Report().find("Problem:  The top and bottom elevations for weak rock layer are equal."),
              std::string::npos);
}

TEST_F(WeakRock, StrainFactorAtAnInterfacePrefersThePositiveLowerValue) {
    Uniform_Pile(24.0, 480.0);
    Rock(0.0, 240.0, 300.0, 50000.0, 0.0, 0.0001, 0.08);
    Rock(240.0, 480.0, 300.0, 50000.0, 0.0, 0.0003, 0.08);
    SoilProfileData& s = g_Input.SoilProfile;
    s.StrengthKrm[2] = 0.0002;  // layer 1: 0.0001 at the top, 0.0002 at the bottom
    EXPECT_DOUBLE_EQ(fn_krm_at_Depth(120.0, 1), 0.00015);
    EXPECT_DOUBLE_EQ(fn_krm_at_Depth(240.0, 1), 0.0003);  // the lower layer's top value
    s.StrengthKrm[3] = 0.0;
    EXPECT_DOUBLE_EQ(fn_krm_at_Depth(240.0, 1), 0.0002);  // none below: the upper layer's
    s.StrengthKrm[3] = 0.0003;
    g_Input.Sections.PileLength = 240.0;  // at the pile tip no preference
    EXPECT_DOUBLE_EQ(fn_krm_at_Depth(240.0, 1), 0.0002);
}

TEST_F(WeakRock, PrintedCurve) {
    // RQD 0 (alpha_r 1), deep node z = 120: p_ur = 5.2 (300)(24) = 37440,
    // K_ir = 2.5e7, y_rm = 0.0024, y_A = (37440 / (2 (0.0024)^0.25 2.5e7))^1.333
    // = 5.08832e-4; point 16 at 16 y_rm = 0.0384, point 17 at 20 y_rm = 0.048.
    Uniform_Pile(24.0, 480.0);
    Rock(0.0, 480.0, 300.0, 50000.0, 0.0, 0.0001, 0.08);
    Print_Depth(1, 120.0);
    Range(1, 1);
    Compute_PY_Weak_Rock(1);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    const std::string report = Report();
    EXPECT_NE(report.find("\n\np-y Curve Computed Using Weak Rock Criteria\n\n" + Labeled("Soil Layer Number", "           1")),
              std::string::npos)
        << report;
    EXPECT_NE(report.find(Labeled("Pile diameter", "      24.000 in ")), std::string::npos) << report;
    EXPECT_NE(report.find(Labeled("Average effective unit weight", "     138.240 pcf")), std::string::npos);
    EXPECT_NE(report.find(Labeled("Eir", "      50000. psi")), std::string::npos);
    EXPECT_NE(report.find(Labeled("Xr", "     120.000 in ")), std::string::npos);
    EXPECT_NE(report.find(Labeled("kir", "        500.")), std::string::npos);
    EXPECT_NE(report.find(Labeled("Mir", " 2.50000E+07 psi")), std::string::npos);
    EXPECT_NE(report.find(Labeled("Yu", "     0.90000 in")), std::string::npos);
    EXPECT_NE(report.find(Labeled("Y_A", " 5.08832E-04 in")), std::string::npos) << report;
    EXPECT_NE(report.find(Labeled("Pu", "   37440.000 lb/in")), std::string::npos);
    EXPECT_NE(report.find("       0.03840       37440.00000\n       0.04800       37440.00000\n\n"), std::string::npos);
    EXPECT_NE(Plot().find("Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. 1\n"),
              std::string::npos);
    EXPECT_NE(Plot().find("Line 8(17): y(in), p(lb/in), for weak rock"), std::string::npos);
}

}  // namespace
}  // namespace torvi
