// Printed weak-rock and massive-rock curves of an SI run: the labelled
// values with their SI units and the table rows at the branch changes.
// Expected values from the criteria's formulas, computed independently in
// python3.
#include <gtest/gtest.h>

#include <string>

#include "input/hoek_brown_rock_types.h"
#include "pile/nodes.h"
#include "pile/pile_solution.h"
#include "soil/massive_rock.h"
#include "soil/py_frame.h"
#include "soil/weak_rock.h"
#include "tests/soil_fixture.h"

namespace torvi {
namespace {

using test::Labeled;

constexpr int32_t kSoftClay = 1, kWeakRock = 10, kMassRock = 13;

class RockPrintedSI : public test::SoilTest {};

TEST_F(RockPrintedSI, WeakRock) {
    // Rock from the ground surface to 12 m: q_ur 2000 kPa, E_ir 345000 kPa,
    // RQD 30 (alpha_r = 1 - 0.006666666667 (30) = 0.8), k_rm 0.0002, 12 kN/m3;
    // pile 0.6 m; curve at 3 m: x_r = 3 + 1e-8 > 3b = 1.8, so k_ir = 500,
    // K_ir = 500 (345000) = 1.725e8, p_ur = 5.2 (0.8)(2000)(0.6) = 4992 kN/m,
    // y_rm = 0.0002 (0.6) = 0.00012 m,
    // y_A = (4992 / (2 (0.00012)^0.25 1.725e8))^1.333 = 7.16968e-6 m,
    // p(y_A) = 0.5 (4992)(7.16968e-6 / 0.00012)^0.25 = 1234.02589 kN/m,
    // p = p_ur at 16 y_rm = 0.00192 m and 20 y_rm = 0.0024 m; Yu = 3 (0.6) / 80.
    Use_Units(2);
    Uniform_Pile(0.6, 12.0);
    const test::LayerEnd rock{.gamma = 12.0, .c = 2000.0, .rqd = 30.0};
    const int32_t k = Add_Layer(kWeakRock, 0.0, 12.0, rock, rock);
    SoilProfileData& s = g_Input.SoilProfile;
    s.kTop[k] = s.kBottom[k] = 345000.0;
    s.StrengthKrm[1] = s.StrengthKrm[2] = 0.0002;
    Print_Depth(1, 3.0);
    Range(1, 1);
    Compute_PY_Weak_Rock(k);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    const std::string report = Report();
    const std::string block = Labeled("Pile diameter", "     600.000 mm") +
                              Labeled("Average effective unit weight", "    12.00000 kN/m3") +
                              Labeled("Unconfined compressive strength", "    2000.000 kPa") +
                              Labeled("Eir", "     345000. kPa") + Labeled("RQD", "      30.000 %") +
                              Labeled("k_rm", "     0.00020") + Labeled("Alpha_r", "       0.800") +
                              Labeled("Xr", "       3.000 m  ") + Labeled("kir", "        500.") +
                              Labeled("Mir", " 1.72500E+08 kPa") + Labeled("Yu", "     0.02250 m") +
                              Labeled("Yrm", "     0.00012 m") + Labeled("Y_A", " 7.16968E-06 m") +
                              Labeled("Pu", "    4992.000 kN/m");
    EXPECT_NE(report.find(block), std::string::npos) << report;
    EXPECT_NE(report.find("   y, meters          p, kN/m    \n---------------   ---------------\n"
                          "       0.00000           0.00000\n   7.16968E-06        1234.02589\n"),
              std::string::npos)
        << report;
    EXPECT_TRUE(report.ends_with("       0.00192        4992.00000\n       0.00240        4992.00000\n\n")) << report;
    EXPECT_NE(Plot().find("Line 7:  Weak rock p-y curve depth (m), no. p-y points on curve no. 1\n"), std::string::npos);
    EXPECT_NE(Plot().find("Line 8(2): y(m),  p(kN/m),  for weak rock\n"), std::string::npos);
}

TEST_F(RockPrintedSI, MassiveRock) {
    // Soft clay 0..3 m (7 kN/m3) over sandstone (mi 17) to 15 m (14 kN/m3),
    // q_u 20000 kPa, nu 0.25, GSI 50, E_i 5e6 kPa (option 1); pile 0.9 m,
    // EI 2e6 kN-m2; curve at 6 m, H = 3 m:
    //   gamma_z = (7 (3) + 14 (3)) / 6 = 10.5, sigma_top = 7 (3) = 21 kPa,
    //   sigma3 at 4 m = (21 + 14) = 35 kPa, tau_max = 14.23025 sqrt(20000) = 2012.461 kPa,
    //   p_us = 38373.600, p_ud = 2854.258 kN/m (deep conditions control),
    //   E_rm = (5e6 / 100) e^(50 / 21.7) = 500781.8 kPa,
    //   K_i = (0.9 / 0.3048) E_rm e^-0.5 (2e6 / (E_rm 0.9^4))^0.284 = 1497965.062 kPa,
    //   y_r = p_u / K_i = 0.00190542 m with p = p_u / 2 = 1427.12901 kN/m,
    //   point 17 at 28.8 y_r = 0.05488 m with p = (28.8 / 29.8) p_u = 2758.47756.
    Use_Units(2);
    Uniform_Pile(0.9, 15.0);
    const test::LayerEnd clay{.gamma = 7.0, .c = 30.0, .e50 = 0.01};
    Add_Layer(kSoftClay, 0.0, 3.0, clay, clay);
    const int32_t k = Add_Layer(kMassRock, 3.0, 15.0, {.gamma = 14.0, .qu = 20000.0}, {.gamma = 14.0, .qu = 20000.0});
    SoilProfileData& s = g_Input.SoilProfile;
    for (const int32_t p : {3, 4}) {
        s.StrengthPoisson[p] = 0.25;
        s.i_MassRockType[p] = 10;
        s.StrengthGSI[p] = 50.0;
        s.StrengthEi[p] = 5.0e6;
        s.StrengthErm[p] = 0.0;
    }
    Set_Massive_Rock_Layer_Mi(k);
    g_Input.Sections.i_NumSections = 1;
    g_Nodes.i_TopNodeInSection[1] = 1;
    Print_Depth(1, 6.0);
    g_Nodes.EINodeInitial[1] = 2.0e6;
    Range(1, 1);
    Compute_PY_Massive_Rock(k);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    const std::string report = Report();
    for (const std::string& line :
         {Labeled("Soil Layer Number", "         2"), Labeled("Pile diameter", "     900.000 mm"),
          Labeled("Average Effective Unit Weight", "      10.500 kN/m3"), Labeled("H_socket", "       3.000 m"),
          Labeled("Effective overburden stress at rock surface", "      21.000 kPa"),
          Labeled("Sigma at H_socket/3 for p_us", "      35.000 kPa"),
          Labeled("Maximum interface shear stress, Tau_max", "    2012.461 kPa"),
          Labeled("p_us", "   38373.600 kN/m") + Labeled("p_ud", "    2854.258 kN/m") +
              Labeled("p_u (deep conditions control)", "    2854.258 kN/m") +
              Labeled("K_i", " 1497965.062 kPa")}) {
        EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
    }
    EXPECT_NE(report.find(" kN-m^2\n"), std::string::npos);
    EXPECT_NE(report.find("       0.00191        1427.12901\n"), std::string::npos) << report;
    EXPECT_TRUE(report.ends_with("       0.05488        2758.47756\n")) << report;
    EXPECT_NE(Plot().find("Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. 1\n"),
              std::string::npos);
    EXPECT_NE(Plot().find("Line 8(17): y (m),  p (kN/m),  for Massive Rock\n"), std::string::npos);
}

}  // namespace
}  // namespace torvi
