// Massive rock criterion (Hoek-Brown rock mass) against hand calculations
// from its formulas, done independently in python3 (16 digits):
//   m_b = m_i e^((GSI-100)/28), s = e^((GSI-100)/9), a = max(0.5, 0.65 - GSI/200)
//   at sigma3: D = q_u (m_b sigma3 / q_u + s)^a, sigma_n = sigma3 + D^2 / (2D + m_b q_u / 2),
//   tau = (sigma_n - sigma3) sqrt(1 + m_b q_u / 2D), phi = pi/2 - asin(2 tau / D),
//   c = tau - sigma_n tan phi; wedge p_us (C1..C5) at sigma3 of H/3, flow
//   p_ud = (pi/4 sigma1 - P_active + 2 tau_max / 3) b, p_u = min;
//   K_i = (b / D_ref) E_rm e^(-2 nu) (EI / (E_rm b^4))^0.284, p = y / (1/K_i + y/p_u).
// The mi table by rock type and the massive-rock echo block are checked too.
#include <gtest/gtest.h>

#include <string>

#include "core/run_files.h"
#include "core/warnings.h"
#include "input/hoek_brown_rock_types.h"
#include "pile/nodes.h"
#include "pile/pile_solution.h"
#include "report/echo_massive_rock.h"
#include "soil/massive_rock.h"
#include "soil/py_frame.h"
#include "tests/soil_fixture.h"

namespace torvi {
namespace {

using test::Labeled;

constexpr int32_t kSoftClay = 1, kMassRock = 13;

struct Rock {
    double gamma, qu, nu;
    int32_t type;
    double gsi, Ei, Erm;
};

class MassiveRock : public test::SoilTest {
protected:
    int32_t Add_Rock(double top, double bottom, const Rock& r) {
        const int32_t k = Add_Layer(kMassRock, top, bottom, {.gamma = r.gamma, .qu = r.qu}, {.gamma = r.gamma, .qu = r.qu});
        SoilProfileData& s = g_Input.SoilProfile;
        for (const int32_t p : {2 * k - 1, 2 * k}) {
            s.StrengthPoisson[p] = r.nu;
            s.i_MassRockType[p] = r.type;
            s.StrengthGSI[p] = r.gsi;
            s.StrengthEi[p] = r.Ei;
            s.StrengthErm[p] = r.Erm;
        }
        Set_Massive_Rock_Layer_Mi(k);
        return k;
    }
    // US: soft clay 0..120 in (gamma' 0.04 pci) over massive rock to 600 in
    // (gamma' 0.09 pci); pile 36 in, EI 5.8e11 lb-in^2.
    int32_t US_Socket(const Rock& r) {
        Use_Units(1);
        Uniform_Pile(36.0, 600.0);
        const test::LayerEnd clay{.gamma = 0.04, .c = 5.0, .e50 = 0.01};
        Add_Layer(kSoftClay, 0.0, 120.0, clay, clay);
        return Add_Rock(120.0, 600.0, r);
    }
    double Modulus(int32_t k, double z, double Y, double EI) {
        g_Nodes.XNode[2] = g_Nodes.ZNode[2] = z;
        g_Nodes.YNode[2] = Y;
        g_Nodes.EINodeInitial[2] = EI;
        Range(2, 2);
        Compute_PY_Massive_Rock(k);
        return g_Nodes.EsNode[2];
    }
};

// Sandstone (mi 17), q_u 5000 psi, nu 0.25, GSI 50, E_i 1e6 psi (option 1).
const Rock kStrong{0.09, 5000.0, 0.25, 10, 50.0, 1.0e6, 0.0};
// A poor rock mass, user-defined mi 4 (type 43), q_u 100 psi, GSI 10.
const Rock kPoor{0.09, 100.0, 0.3, 43, 10.0, 10000.0, 0.0};

TEST_F(MassiveRock, SecantModuliMatchHandCalculations) {
    const struct {
        const char* name;
        const Rock* rock;
        double pm, ym, z, Y, expected;
    } cases[] = {
        // z = 180 (H = 60): sigma3 = 4.8 + 0.09 (20) = 6.6 psi, sigma_top = 4.8 psi,
        // p_us = 191548.4, p_ud = 23395.25 governs; E_rm = (1e6 / 100) e^(50/21.7)
        // = 100156.4, K_i = 3 (100156.4) e^-0.5 (5.8e11 / (100156.4 (36)^4))^0.284 = 259008.34.
        {"strong, no deflection: K_i", &kStrong, 1, 1, 180, 0.0, 259008.3411223357},
        {"strong, z 180, y 1: 1 / (1/K_i + 1/p_u)", &kStrong, 1, 1, 180, 1.0, 21457.11239657739},
        // z = 480 (H = 360): p_ud = 32634.60 governs.
        {"strong, z 480, y 1", &kStrong, 1, 1, 480, -1.0, 28982.813024431107},
        {"multipliers at zero deflection: K_i / y_m", &kStrong, 0.5, 2, 180, 0.0, 259008.3411223357 / 2},
        {"multipliers: y' = 1, 0.5 p(1) / 2", &kStrong, 0.5, 2, 180, 2.0, 0.25 * 21457.11239657739},
        // Poor rock: phi' 21.6 deg, c' < 0, so C5 > 0 (252.08 lb/in at z 200);
        // the wedge governs at z = 200 (p_us 1376.78 < p_ud 1654.52), flow at 480
        // (p_ud 1998.09); K_i = 2315.77.
        {"poor, no deflection", &kPoor, 1, 1, 200, 0.0, 2315.7711562427453},
        {"poor, z 200, y 2 (wedge governs)", &kPoor, 1, 1, 200, 2.0, 530.6475078945648},
        {"poor, z 480, y 2", &kPoor, 1, 1, 480, 2.0, 697.9456454045282},
    };
    for (const auto& t : cases) {
        TearDown();
        SetUp();
        const int32_t k = US_Socket(*t.rock);
        if (t.pm != 1 || t.ym != 1) Multipliers(t.pm, t.ym, 1000.0);
        EXPECT_NEAR(Modulus(k, t.z, t.Y, 5.8e11), t.expected, 1e-9 * t.expected) << t.name;
        EXPECT_EQ(g_Run.i_ErrorStatus, 0) << t.name;
        EXPECT_EQ(g_Warnings.i_NumWarnings + g_Warnings.WarnCount[330] + g_Warnings.WarnCount[331], 0) << t.name;
    }
}

TEST_F(MassiveRock, AtTheRockSurfaceOnlyTheWedgeFaceAndBaseRemain) {
    // Rock from the ground surface; node at z = 0, H = 0: sigma3 = sigma_top = 0,
    // phi' = 1.16745 rad, c' = 31.7805 psi, C2 = (b c') / (sin beta - tan phi cos beta)
    // = 2241.82, C3 = b c' / cos beta + C2 tan phi = 10964.95,
    // p_us = C3 sin beta + C2 cos beta = 11191.77 < p_ud = 17987.03.
    Uniform_Pile(36.0, 600.0);
    const int32_t k = Add_Rock(0.0, 600.0, kStrong);
    EXPECT_NEAR(Modulus(k, 0.0, 1.0, 5.8e11), 10728.207488296865, 1e-9 * 10728.2);
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
}

TEST_F(MassiveRock, SIWithTheInputRockMassModulus) {
    // Soft clay 0..3 m (6 kN/m3) over rock to 15 m (14 kN/m3), q_u 30000 kPa,
    // E_rm 1.5e6 kPa (option 2), pile 0.9 m, EI 2e6 kN-m2:
    // K_i = (0.9 / 0.3048) 1.5e6 e^-0.5 (2e6 / (1.5e6 (0.9)^4))^0.284 = 3285751.2;
    // p_u = p_ud = 3351.63 at 4.5 m and 4389.77 at 12 m.
    const struct {
        double z, Y, expected;
    } cases[] = {{4.5, 0.0, 3285751.201282249}, {4.5, 0.05, 65692.48655842105}, {12.0, 0.05, 85510.57251529125}};
    for (const auto& t : cases) {
        TearDown();
        SetUp();
        Use_Units(2);
        Uniform_Pile(0.9, 15.0);
        const test::LayerEnd clay{.gamma = 6.0, .c = 30.0, .e50 = 0.01};
        Add_Layer(kSoftClay, 0.0, 3.0, clay, clay);
        const int32_t k = Add_Rock(3.0, 15.0, {14.0, 30000.0, 0.25, 10, 50.0, 6.0e6, 1.5e6});
        EXPECT_NEAR(Modulus(k, t.z, t.Y, 2.0e6), t.expected, 1e-9 * t.expected) << t.z << " " << t.Y;
        EXPECT_EQ(g_Run.i_ErrorStatus, 0);
        EXPECT_EQ(g_Warnings.i_NumWarnings, 0);
    }
}

TEST_F(MassiveRock, ModulusRatioWarnings) {
    Rock r = kStrong;
    r.Ei = 50.0 * r.qu;  // E_i / q_u below 75: warning 331
    int32_t k = US_Socket(r);
    Modulus(k, 180.0, 0.0, 5.8e11);
    EXPECT_EQ(g_Warnings.WarnCount[331], 1);
    EXPECT_EQ(g_Warnings.WarnCount[330], 0);
    TearDown();
    SetUp();
    r.Erm = 5.0 * r.qu;  // E_rm / q_u below 10: warning 330, whatever E_i is
    k = US_Socket(r);
    Modulus(k, 180.0, 0.0, 5.8e11);
    EXPECT_EQ(g_Warnings.WarnCount[330], 1);
    EXPECT_EQ(g_Warnings.WarnCount[331], 0);
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
}

TEST_F(MassiveRock, InputErrors) {
    const struct {
        const char* name;
        Rock rock;
        double z;
        int32_t status;
        const char* text;
    } cases[] = {
        {"no modulus", {0.09, 5000.0, 0.25, 10, 50.0, 0.0, 0.0}, 180, 182,
         "          for massive rock properties are both equal to zero."},
        {"Poisson's ratio 0", {0.09, 5000.0, 0.0, 10, 50.0, 1e6, 0.0}, 180, 185,
         "Interpolated value of Poisson's ratio =  0.000E+00"},
        {"Poisson's ratio 0.5", {0.09, 5000.0, 0.5, 10, 50.0, 1e6, 0.0}, 180, 186,
         "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer 2."},
        {"negative rock mass modulus", {0.09, 5000.0, 0.25, 10, 50.0, 1e6, -1.0}, 180, 189,
         "Interpolated value of rock mass modulus = -1.000E+00"},
        {"node above the layer", kStrong, 60, 183, "Nodal point depth of layer = ,60.000 in "},
        {"no strength", {0.09, 0.0, 0.25, 10, 50.0, 1e6, 0.0}, 180, 159,
         "Problem:  The uniaxial compressive strength of massive rock layer 2 is 0.000 psi"},
        {"rock type 0", {0.09, 5000.0, 0.25, 0, 50.0, 1e6, 0.0}, 180, 161,
         "Problem:  Massive rock layer 2 has the rock type 0, which is not one of the"},
        {"rock type 72", {0.09, 5000.0, 0.25, 72, 50.0, 1e6, 0.0}, 180, 161, "has the rock type 72,"},
    };
    for (const auto& t : cases) {
        TearDown();
        SetUp();
        const int32_t k = US_Socket(t.rock);
        // A strength in the clay above, so that a node there reaches the
        // depth-range test.
        g_Input.SoilProfile.StrengthQu[1] = g_Input.SoilProfile.StrengthQu[2] = 5000.0;
        g_Nodes.EsNode[2] = 777.0;
        Modulus(k, t.z, 0.5, 5.8e11);
        EXPECT_EQ(g_Run.i_ErrorStatus, t.status) << t.name;
        EXPECT_NE(Report().find(t.text), std::string::npos) << t.name << "\n" << Report();
        EXPECT_NE(Messages().find(t.text), std::string::npos) << t.name;
        EXPECT_DOUBLE_EQ(g_Nodes.EsNode[2], 777.0) << t.name;
    }
}

TEST_F(MassiveRock, LayerOfNoThicknessIsInputError84) {
    Uniform_Pile(36.0, 600.0);
    const test::LayerEnd clay{.gamma = 0.04, .c = 5.0, .e50 = 0.01};
    Add_Layer(kSoftClay, 0.0, 120.0, clay, clay);
    const int32_t k = Add_Rock(120.0, 120.0, kStrong);
    Add_Rock(120.0, 600.0, kStrong);
    Modulus(k, 120.0, 0.0, 5.8e11);
    EXPECT_EQ(g_Run.i_ErrorStatus, 184);
    // Both headers first, then the rest of each block.
    EXPECT_NE(Report().find("***** Input Error No. 84 *****\n\nThe depth range for Poisson's ratio is less than or "
                            "equal to zero for layer 2.\n\nTop depth of layer         = ,120.000 in \n"
                            "Bottom depth of layer      = ,120.000 in \n\nPlease revise"),
              std::string::npos)
        << Report();
}

TEST_F(MassiveRock, HoekBrownConstantByRockType) {
    const struct {
        int32_t type;
        double mi;
        const char* line;
    } cases[] = {
        {1, 12, "   The rock type is (sedimentary) anhydrite, Hoek-Brown Material Constant mi = 12"},
        {35, 32, "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32"},
        {39, 25, "   The rock type is (igneous) perioditite, Hoek-Brown Material Constant mi = 25"},
        {42, 13, "   The rock type is (igneous) tuff, Hoek-Brown Material Constant mi = 13"},
        {43, 4, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 4"},
        {71, 32, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 32"},
    };
    for (const auto& t : cases) {
        TearDown();
        SetUp();
        Rock r = kStrong;
        r.type = t.type;
        Add_Rock(0.0, 600.0, r);
        g_Input.SoilProfile.StrengthMi[1] = g_Input.SoilProfile.StrengthMi[2] = 0.0;
        Echo_Massive_Rock_Layer(1);
        EXPECT_NE(Report().find(std::string(t.line) + "\n\n\n"), std::string::npos) << t.type << "\n" << Report();
        EXPECT_DOUBLE_EQ(g_Input.SoilProfile.StrengthMi[1], t.mi) << t.type;
        EXPECT_DOUBLE_EQ(g_Input.SoilProfile.StrengthMi[2], t.mi) << t.type;
        // The run sequence sets the same constant.
        g_Input.SoilProfile.StrengthMi[1] = g_Input.SoilProfile.StrengthMi[2] = 0.0;
        Set_Massive_Rock_Mi();
        EXPECT_EQ(g_Run.i_ErrorStatus, 0);
        EXPECT_DOUBLE_EQ(g_Input.SoilProfile.StrengthMi[2], t.mi) << t.type;
    }
    // Outside the table: no line and no constant from the echo; the run
    // sequence refuses the layer.
    for (const int32_t type : {0, 72}) {
        TearDown();
        SetUp();
        Rock r = kStrong;
        r.type = type;
        Add_Rock(0.0, 600.0, r);
        g_Input.SoilProfile.StrengthMi[1] = 9.0;
        Echo_Massive_Rock_Layer(1);
        EXPECT_EQ(Report().find("The rock type is"), std::string::npos);
        EXPECT_DOUBLE_EQ(g_Input.SoilProfile.StrengthMi[2], 9.0);
        Set_Massive_Rock_Mi();
        EXPECT_EQ(g_Run.i_ErrorStatus, 161) << type;
    }
}

TEST_F(MassiveRock, EchoBlockLines) {
    Rock r = kStrong;
    r.Erm = 0.0;
    Add_Rock(0.0, 600.0, r);
    g_Input.SoilProfile.StrengthErm[2] = 2.0e5;  // only the top value decides the option
    Echo_Massive_Rock_Layer(1);
    const std::string expected = Labeled("   Uniaxial compressive strength at top of layer", "       5000. psi") +
                                 Labeled("   Uniaxial compressive strength at bottom of layer", "       5000. psi") +
                                 Labeled("   Poisson's ratio at top of layer", "    0.250000") +
                                 Labeled("   Poisson's ratio at bottom of layer", "    0.250000") +
                                 Labeled("   Option 1: Intact rock modulus at top of layer", "    1000000. psi") +
                                 Labeled("             Intact rock modulus at bottom of layer", "    1000000. psi") +
                                 Labeled("   Option 1: Geologic Strength Index for layer", "   50.000000") +
                                 Labeled("   Option 2: Rock mass modulus at top of layer", "      0.0000 psi") +
                                 Labeled("             Rock mass modulus at bottom of layer", "     200000. psi") +
                                 "   Option 1 will be used to compute values of rock mass modulus for the p-y curve \n"
                                 "            in massive rock.\n"
                                 "   The rock type is (sedimentary) sandstones, Hoek-Brown Material Constant mi = 17\n\n\n";
    EXPECT_EQ(Report(), expected);
}

TEST_F(MassiveRock, PrintedCurve) {
    // z = 480 of the strong rock: p_u = p_ud = 32634.597 (deep conditions),
    // K_i = 259008.341, y_r = p_u / K_i = 0.1259982; point 6 at y_r with
    // p_u / 2 = 16317.29831, point 17 at 28.8 y_r = 3.62875 with
    // (28.8 / 29.8) p_u = 31539.47593.
    const int32_t k = US_Socket(kStrong);
    g_Input.Sections.i_NumSections = 1;
    Print_Depth(1, 480.0);
    g_Nodes.i_TopNodeInSection[1] = 1;
    g_Nodes.EINodeInitial[1] = 5.8e11;
    Range(1, 1);
    Compute_PY_Massive_Rock(k);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    const std::string report = Report();
    EXPECT_NE(report.find("\n\np-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009\n\n" +
                          Labeled("Soil Layer Number", "         2")),
              std::string::npos)
        << report;
    EXPECT_NE(report.find(Labeled("Bending Stiffness of pile (Initial)", "  5.8000E+11 lb-in^2")), std::string::npos)
        << report;
    EXPECT_NE(report.find(Labeled("Average Effective Unit Weight", "     133.920 pcf")), std::string::npos);
    EXPECT_NE(report.find(Labeled("Hoek-Brown Material Index, mi", "        17")), std::string::npos);
    EXPECT_NE(report.find(Labeled("Rock Mass Modulus (computed)", "     100156. psi ")), std::string::npos);
    EXPECT_NE(report.find(Labeled("a", "    0.500000")), std::string::npos);
    EXPECT_NE(report.find(Labeled("s", "    0.003866")), std::string::npos);
    EXPECT_NE(report.find(Labeled("Effective friction in degrees for p_us", "      59.675 deg")), std::string::npos);
    EXPECT_NE(report.find(Labeled("p_u (deep conditions control)", "   32634.597 lb/in")), std::string::npos);
    EXPECT_NE(report.find(Labeled("K_i", "  259008.341 psi")), std::string::npos);
    EXPECT_NE(report.find(Labeled("y-multiplier", "     1.00000") +
                          "\nComputation Option 1: Rock mass modulus value computed internally.\n"),
              std::string::npos);
    EXPECT_NE(report.find("       0.12600       16317.29831\n"), std::string::npos);
    EXPECT_TRUE(report.ends_with("       3.62875       31539.47593\n")) << report;
    EXPECT_NE(Plot().find("Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. 1\n"),
              std::string::npos);
    EXPECT_NE(Plot().find("Line 8(17): y (in), p (lb/in), for Massive Rock"), std::string::npos);
}

}  // namespace
}  // namespace torvi
