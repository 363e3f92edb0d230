// Loess, Piedmont residual soil and user-input p-y curves against hand
// calculations from their formulas (python3, 16 digits):
//   loess:    q_ca = q_c (X / 2b + 0.5) for X < 2b, p_u = 0.409 q_ca b / (1 + 0.24 ln N),
//             E_i = p_u / y_ref, p = E_i y / (1 + (y / y_ref)(1 + 0.1 e^(-y / y_ref)))
//   Piedmont: K = b k_i, p = K y to 0.001 b, K y (1 - 0.216247 ln(1000 y / b)) to
//             0.0375 b, then 0.00811203 b^2 k_i
//   user:     linear on each curve, then linear in depth between the two curves.
#include <gtest/gtest.h>

#include <string>

#include "pile/nodes.h"
#include "pile/pile_solution.h"
#include "soil/loess.h"
#include "soil/piedmont.h"
#include "soil/py_frame.h"
#include "soil/user_py_curves.h"
#include "tests/soil_fixture.h"

namespace torvi {
namespace {

using test::Labeled;

constexpr int32_t kPiedmont = 12, kLoess = 14, kUserPY = 17;

class SoilModels : public test::SoilTest {
protected:
    double Modulus(void (*criterion)(int32_t), double z, double Y) {
        g_Nodes.XNode[2] = g_Nodes.ZNode[2] = z;
        g_Nodes.YNode[2] = Y;
        Range(2, 2);
        criterion(1);
        return g_Nodes.EsNode[2];
    }
    void Loess_Layer(double b, double length, double qc) {
        Uniform_Pile(b, length);
        Add_Layer(kLoess, 0.0, length, {.gamma = 0.05}, {.gamma = 0.05});
        g_Input.SoilProfile.StrengthQc[1] = g_Input.SoilProfile.StrengthQc[2] = qc;
    }
    void Piedmont_Layer(double b, double length, int32_t test, double value) {
        Uniform_Pile(b, length);
        Add_Layer(kPiedmont, 0.0, length, {.gamma = 0.05}, {.gamma = 0.05});
        SoilProfileData& s = g_Input.SoilProfile;
        s.i_PiedmontTestType[1] = s.i_PiedmontTestType[2] = test;
        auto& column = test == 1 ? s.StrengthSPT : test == 2 ? s.StrengthQc : test == 3 ? s.StrengthDMT : s.StrengthPMT;
        column[1] = column[2] = value;
    }
    // Curve at the top (depth `top`) and at the bottom of a User p-y layer.
    void User_Layer(double top, double bottom, std::initializer_list<std::pair<double, double>> top_curve,
                    std::initializer_list<std::pair<double, double>> bottom_curve) {
        Uniform_Pile(24.0, 480.0);
        const int32_t k = Add_Layer(kUserPY, top, bottom, {.gamma = 0.05}, {.gamma = 0.05});
        SoilProfileData& s = g_Input.SoilProfile;
        for (const int32_t F : {2 * k - 1, 2 * k}) {
            const auto& curve = F == 2 * k - 1 ? top_curve : bottom_curve;
            s.UserPY_p[F][0] = F == 2 * k - 1 ? top : bottom;
            s.i_NumUserPYPoints[F] = static_cast<int32_t>(curve.size());
            int32_t i = 0;
            for (const auto& [y, p] : curve) {
                ++i;
                s.UserPY_y[F][i] = y;
                s.UserPY_p[F][i] = p;
            }
        }
    }
};

TEST_F(SoilModels, LoessSecantModuliMatchHandCalculations) {
    const struct {
        const char* name;
        int32_t units;
        double b, qc, cycles, z, Y, expected;
    } cases[] = {
        // US 24 in, q_c 1000 psi, static (no cycles: taken as one): X = 12 < 48,
        // q_ca = 1000 (0.25 + 0.5) = 750, p_u = 24 (0.409)(750) = 7362, E_i = 7362 / 0.117.
        {"US near the head, no deflection: E_i", 1, 24, 1000, 0, 12, 0.0, 62923.07692307692},
        {"US near the head, y_ref", 1, 24, 1000, 0, 12, 0.117, 30893.288181922762},
        {"US near the head, 30 y_ref", 1, 24, 1000, 0, 12, 3.51, 2029.7766749379468},
        // X = 120 >= 48: q_ca = q_c, p_u = 9816.
        {"US deep, 4 y_ref", 1, 24, 1000, 1, 120, -0.468, 16754.936989447},
        // N = 10: p_u = 9816 / (1 + 0.24 ln 10) = 6322.21.
        {"US deep, 10 cycles, y_ref", 1, 24, 1000, 10, 120, 0.117, 26530.020033949197},
        {"US, cycles below one count as one", 1, 24, 1000, 0.5, 120, 0.117, 41191.05090923035},
        // SI 0.6 m, q_c 7000 kPa, y_ref 0.0029718 m: X = 0.3 < 1.2, q_ca = 5250.
        {"SI near the head, 4 y_ref", 2, 0.6, 7000, 1, 0.3, 0.0118872, 86578.16849861885},
        // X = 3, N = 5 (also as -5): p_u = 0.6 (0.409)(7000) / (1 + 0.24 ln 5) = 1239.157.
        {"SI deep, 5 cycles, 30 y_ref", 2, 0.6, 7000, 5, 3.0, 0.089154, 13450.7046555188},
        {"SI deep, -5 cycles", 2, 0.6, 7000, -5, 3.0, 0.089154, 13450.7046555188},
    };
    for (const auto& t : cases) {
        TearDown();
        SetUp();
        Use_Units(t.units);
        Loess_Layer(t.b, t.units == 1 ? 480.0 : 12.0, t.qc);
        g_Input.Options.NumCycles = t.cycles;
        g_Input.Options.b_CyclicLoading = t.cycles >= 2;
        EXPECT_NEAR(Modulus(Compute_PY_Loess, t.z, t.Y), t.expected, 1e-9 * t.expected) << t.name;
        EXPECT_EQ(g_Run.i_ErrorStatus, 0) << t.name;
    }
    // Multipliers: (p_m / y_m) p(y') / y' with y' = 0.234 / 2.
    TearDown();
    SetUp();
    Loess_Layer(24.0, 480.0, 1000.0);
    Multipliers(0.5, 2.0, 480.0);
    EXPECT_NEAR(Modulus(Compute_PY_Loess, 120.0, 0.234), 0.25 * 41191.05090923035, 1e-9 * 1e4);
    EXPECT_NEAR(Modulus(Compute_PY_Loess, 120.0, 0.0), 0.25 * 83897.43589743589, 1e-9 * 2e4);
}

TEST_F(SoilModels, LoessBeyondTenCyclesIsInputError70EvenWithoutNodes) {
    Loess_Layer(24.0, 480.0, 1000.0);
    g_Input.Options.NumCycles = 10.05;  // accepted
    Modulus(Compute_PY_Loess, 120.0, 0.1);
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
    g_Input.Options.NumCycles = 10.2;
    Range(3, 2);  // no node
    Compute_PY_Loess(1);
    EXPECT_EQ(g_Run.i_ErrorStatus, 170);
    EXPECT_NE(Report().find("Problem: Soil layer 1 is a loess and the input value for the number of cycles of "
                            "loading =         10.2\n"),
              std::string::npos)
        << Report();
    EXPECT_EQ(Messages().find("Input Data Error No. 70"), std::string::npos);
}

TEST_F(SoilModels, PrintedLoessCurve) {
    // US near the head: 50 y_ref = 5.85 in, p = E_i (5.85) / (1 + 50 (1 + 0.1 e^-50)) = 7217.647 lb/in.
    Loess_Layer(24.0, 480.0, 1000.0);
    Print_Depth(1, 12.0);
    Range(1, 1);
    Compute_PY_Loess(1);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    const std::string report = Report();
    EXPECT_NE(report.find("\n\np-y Curve for Loess\n\n" + Labeled("Soil Layer Number", "         1")), std::string::npos)
        << report;
    EXPECT_NE(report.find(Labeled("Depth Adj. Cone tip resistance", "     750.000 psi")), std::string::npos);
    EXPECT_NE(report.find(Labeled("p_u", "    7362.000 lb/in")), std::string::npos);
    // A static run gives no cycles: 0 is printed, one cycle is used.
    EXPECT_NE(report.find(Labeled("Number of Cycles of Loading", "          0. cycles")), std::string::npos);
    EXPECT_TRUE(report.ends_with("       5.85000        7217.64706\n")) << report;
    EXPECT_NE(Plot().find("Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. 1\n"), std::string::npos);

    // The line shows the number of cycles as given, cut to a whole number;
    // p_u = 7362 / (1 + 0.24 ln N) with N = |cycles|, at least one.
    const struct {
        double cycles;
        const char* printed;
        const char* pu;
    } cases[] = {
        {0.5, "          0.", "    7362.000"},
        {5.0, "          5.", "    5310.673"},
        {-5.0, "         -5.", "    5310.673"},
        {7.6, "          7.", "    4951.722"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cycles);
        TearDown();
        SetUp();
        Loess_Layer(24.0, 480.0, 1000.0);
        g_Input.Options.NumCycles = c.cycles;
        Print_Depth(1, 12.0);
        Range(1, 1);
        Compute_PY_Loess(1);
        ASSERT_EQ(g_Run.i_ErrorStatus, 0);
        EXPECT_NE(Report().find(Labeled("Number of Cycles of Loading", std::string(c.printed) + " cycles")),
                  std::string::npos)
            << Report();
        EXPECT_NE(Report().find(Labeled("p_u", std::string(c.pu) + " lb/in")), std::string::npos);
    }
}

TEST_F(SoilModels, PiedmontSecantModuliMatchHandCalculations) {
    const struct {
        const char* name;
        int32_t units, test;
        double b, value, pm, ym, Y, expected;
    } cases[] = {
        // The curve: p = K y below y1 = 0.001 b; p = K y (1 - 0.21624703162973105
        // ln(1000 y / b)) up to y2 = 0.0375 b; p_max = 0.00811202840151955 b^2 k_i
        // beyond, K = b k_i (the criterion's constants).  Es = p / y.
        // US SPT N60 = 10: k_i = 220 pci, K = 5280, y1 = 0.024, y2 = 0.9, p_max = 1027.956;
        // at 0.24 in: 5280 (1 - 0.21624703 ln 10) = 2650.944; at 1.8 in: 1027.956 / 1.8.
        {"US SPT, straight line", 1, 1, 24, 10, 1, 1, 0.012, 5280.0},
        {"US SPT, logarithmic part", 1, 1, 24, 10, 1, 1, -0.24, 2650.944429224094},
        {"US SPT, beyond y2", 1, 1, 24, 10, 1, 1, 1.8, 571.0867994669763},
        {"US SPT, no deflection: K / y_m", 1, 1, 24, 10, 0.5, 2, 0.0, 2640.0},
        {"US SPT, multipliers", 1, 1, 24, 10, 0.5, 2, 0.48, 0.25 * 2650.944429224094},
        // US CPT q_c = 1000 psi: k_i = 813.581 pci.
        {"US CPT, logarithmic part", 1, 2, 24, 1000, 1, 1, 0.24, 9803.449889030713},
        // US DMT and PMT, E = 1000 psi, on the straight part (y below
        // y1 = 0.024 in): Es = K = b k_i with k_i = 0.076 E_dmt = 76 pci and
        // 0.235 E_pmt = 235 pci: 24 x 76 = 1824, 24 x 235 = 5640.
        {"US DMT, straight line", 1, 3, 24, 1000, 1, 1, 0.012, 1824.0},
        {"US PMT, straight line", 1, 4, 24, 1000, 1, 1, -0.012, 5640.0},
        // SI 0.9 m: DMT 20000 kPa (k_i = 59842.52 kN/m3), PMT 15000 kPa
        // (138779.53), SPT 12 (71662.04); y1 = 0.0009, y2 = 0.03375 m.
        {"SI DMT, logarithmic part", 2, 3, 0.9, 20000, 1, 1, 0.009, 27040.771724471055},
        {"SI PMT, beyond y2", 2, 4, 0.9, 15000, 1, 1, 0.0675, 13509.40162309495},
        {"SI SPT, logarithmic part", 2, 1, 0.9, 12, 1, 1, 0.009, 32381.60746743763},
        {"SI SPT, straight line", 2, 1, 0.9, 12, 1, 1, 0.00045, 64495.83987624869},
        // SI CPT q_c = 5000 kPa: the US 0.813581 q_c pci per psi, with
        // 271.447 kN/m3 per pci over 6.894757 kPa per psi = 1 / 0.0254, gives
        // k_i = 0.813581 (5000) / 0.0254 = 160153.81 kN/m3; K = 0.9 k_i =
        // 144138.43; at 0.009 m, 1000 y / b = 10: K (1 - 0.21624703 ln 10).
        {"SI CPT, logarithmic part", 2, 2, 0.9, 5000, 1, 1, 0.009, 72367.98638556137},
    };
    for (const auto& t : cases) {
        TearDown();
        SetUp();
        Use_Units(t.units);
        Piedmont_Layer(t.b, t.units == 1 ? 480.0 : 12.0, t.test, t.value);
        if (t.pm != 1 || t.ym != 1) Multipliers(t.pm, t.ym, 1000.0);
        EXPECT_NEAR(Modulus(Compute_PY_Piedmont, t.units == 1 ? 120.0 : 3.0, t.Y), t.expected, 1e-9 * t.expected)
            << t.name;
        EXPECT_EQ(g_Run.i_ErrorStatus, 0) << t.name;
    }
}

TEST_F(SoilModels, PiedmontTestTypeOutsideOneToFourIsInputError64) {
    for (const int32_t test : {0, 5}) {
        TearDown();
        SetUp();
        Piedmont_Layer(24.0, 480.0, 1, 10.0);
        g_Input.SoilProfile.i_PiedmontTestType[1] = test;
        g_Nodes.EsNode[2] = 777.0;
        Modulus(Compute_PY_Piedmont, 120.0, 0.1);
        EXPECT_EQ(g_Run.i_ErrorStatus, 164) << test;
        EXPECT_NE(Report().find("Problem:  Piedmont residual soil layer 1 has the field test type " +
                                std::to_string(test) + ", which is"),
                  std::string::npos);
        EXPECT_DOUBLE_EQ(g_Nodes.EsNode[2], 777.0);
    }
}

TEST_F(SoilModels, PrintedPiedmontCurve) {
    // US SPT 10, 24 in: point 2 at y1 = 0.024 (p = 126.72), steps of
    // (0.9 - 0.024) / 14 = 0.0625714, point 16 at 0.9 (p_max 1027.95624),
    // point 17 at 0.945.
    Piedmont_Layer(24.0, 480.0, 1, 10.0);
    Print_Depth(1, 120.0);
    Range(1, 1);
    Compute_PY_Piedmont(1);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    const std::string report = Report();
    EXPECT_NE(report.find(Labeled("Type of Field Test", "Standard Penetration Test") +
                          Labeled("SPT  N60-value", "      10.000  blows/ft")),
              std::string::npos)
        << report;
    EXPECT_NE(report.find(Labeled("Initial p-y Modulus from Field Tests", "     220.000 psi/in")), std::string::npos);
    EXPECT_NE(report.find("       0.02400         126.72000\n       0.08657"), std::string::npos);
    EXPECT_TRUE(report.ends_with("       0.90000        1027.95624\n       0.94500        1027.95624\n")) << report;
    EXPECT_NE(Plot().find("Line 8(17): y(in), p(lb/in), for Piedmont residual soil"), std::string::npos);
}

TEST_F(SoilModels, UserCurvesInterpolateOnEachCurveAndInDepth) {
    // Top curve (0, 0), (0.5, 100), (2, 200) at 120 in; bottom curve (0, 0),
    // (0.5, 300), (2, 600) at 240 in.  At 180 in: y = 1 gives
    // 0.5 (133.333 + 400) = 266.667, Es = 266.667; beyond y = 2 p stays
    // 0.5 (200 + 600) = 400; at y = 0 the initial slopes 200 and 600 give 400.
    User_Layer(120.0, 240.0, {{0, 0}, {0.5, 100}, {2, 200}}, {{0, 0}, {0.5, 300}, {2, 600}});
    EXPECT_NEAR(Modulus(Compute_PY_User_Input, 180.0, 1.0), 800.0 / 3.0, 1e-9);
    EXPECT_NEAR(Modulus(Compute_PY_User_Input, 180.0, -4.0), 100.0, 1e-12);
    EXPECT_NEAR(Modulus(Compute_PY_User_Input, 180.0, 0.0), 400.0, 1e-12);
    // At the top curve's depth, y = 0.25: 50 on the top curve.
    EXPECT_NEAR(Modulus(Compute_PY_User_Input, 120.0, 0.25), 200.0, 1e-12);
    // Multipliers 0.5 and 2: y' = 0.5, (0.5 / 2) 0.5 (100 + 300) / 0.5; none at y = 0.
    Multipliers(0.5, 2.0, 480.0);
    EXPECT_NEAR(Modulus(Compute_PY_User_Input, 180.0, 1.0), 100.0, 1e-12);
    EXPECT_NEAR(Modulus(Compute_PY_User_Input, 180.0, 0.0), 400.0, 1e-12);
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
    // Soil movement and a uniform distributed load of 10 lb/in: load term
    // S Es + 10 (y = 1.5 - 0.5 = 1 -> y' = 0.5 -> Es = 100).
    g_Input.Options.b_SoilMoveAllCases = true;
    g_Nodes.SoilMovementAtNode[2] = 0.5;
    g_Input.DistLoads.NumDistLoadPoints[0] = 2;
    g_Input.DistLoads.DistLoadDepth[1][0] = 0.0;
    g_Input.DistLoads.DistLoadDepth[2][0] = 480.0;
    g_Input.DistLoads.DistLoad[1][0] = g_Input.DistLoads.DistLoad[2][0] = 10.0;
    g_Nodes.PileIncrement = 60.0;
    EXPECT_NEAR(Modulus(Compute_PY_User_Input, 180.0, 1.5), 100.0, 1e-12);
    EXPECT_NEAR(g_Nodes.NodalLoad[2], 60.0, 1e-12);
}

TEST_F(SoilModels, UserCurveAtTheBottomCurveDepthIsTheBottomCurve) {
    // The curves' depth range is closed at both ends: at 240 in, the bottom
    // curve's depth, p is read on the bottom curve (0, 0), (0.5, 300),
    // (2, 600) alone.
    User_Layer(120.0, 240.0, {{0, 0}, {0.5, 100}, {2, 200}}, {{0, 0}, {0.5, 300}, {2, 600}});
    const struct {
        double y, Es;
    } cases[] = {
        {1.0, 400.0},   // 300 + (1 - 0.5)(600 - 300) / 1.5 = 400
        {0.25, 600.0},  // 150 on the first segment
        {2.0, 300.0},   // 600 at the last point
        {3.0, 200.0},   // 600 beyond it
        {0.0, 600.0},   // the initial slope 300 / 0.5
    };
    for (const auto& t : cases)
        EXPECT_NEAR(Modulus(Compute_PY_User_Input, 240.0, t.y), t.Es, 1e-12) << "y = " << t.y;
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);

    // The printed curve there: 0.1 b = 2.4 in gives 600, 0.075 b = 1.8 in
    // gives 300 + 1.3 (200) = 560, 0.0025 b = 0.06 in gives 36.
    Print_Depth(1, 240.0);
    Range(1, 1);
    Compute_PY_User_Input(1);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    const std::string report = Report();
    EXPECT_NE(report.find("       0.06000          36.00000\n"), std::string::npos) << report;
    EXPECT_NE(report.find("       1.80000         560.00000\n       2.40000         600.00000\n"), std::string::npos)
        << report;
}

TEST_F(SoilModels, UserCurveBelowItsFirstPointRunsFromTheOrigin) {
    // Curves starting at (0.5, 100): y = 0.25 gives 50 on the line from the
    // origin (not 83.33 on the last segment extended back); the initial
    // modulus is the slope to the first point, 200.
    User_Layer(120.0, 240.0, {{0.5, 100}, {2, 200}}, {{0.5, 100}, {2, 200}});
    EXPECT_NEAR(Modulus(Compute_PY_User_Input, 180.0, 0.25), 200.0, 1e-12);
    EXPECT_NEAR(Modulus(Compute_PY_User_Input, 180.0, 0.0), 200.0, 1e-12);
    EXPECT_NEAR(fn_P_On_User_Curve(0.25, 1), 50.0, 1e-12);
    EXPECT_NEAR(fn_P_On_User_Curve(0.5, 1), 100.0, 1e-12);
    EXPECT_NEAR(fn_P_On_User_Curve(3.0, 1), 200.0, 1e-12);
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
}

TEST_F(SoilModels, BadUserCurvesAreInputError69) {
    const struct {
        const char* name;
        std::initializer_list<std::pair<double, double>> bottom;
        const char* text;
    } cases[] = {
        {"one point", {{0, 0}}, "Problem:  The user-input p-y curve at the bottom of layer 1 has 1 points;"},
        {"no points", {}, "at the bottom of layer 1 has 0 points;"},
        {"repeated deflection", {{0, 0}, {0.5, 100}, {0.5, 200}},
         "Problem:  Point 3 of the user-input p-y curve at the bottom of layer 1 has the"},
        {"decreasing deflection", {{0, 0}, {0.5, 100}, {0.4, 200}}, "          deflection 0.40000 in;"},
        {"negative deflection", {{-0.1, 0}, {0.5, 100}}, "Point 1 of the user-input p-y curve at the bottom"},
    };
    for (const auto& t : cases) {
        TearDown();
        SetUp();
        User_Layer(120.0, 240.0, {{0, 0}, {0.5, 100}, {2, 200}}, t.bottom);
        g_Nodes.EsNode[2] = 777.0;
        Modulus(Compute_PY_User_Input, 180.0, 1.0);
        EXPECT_EQ(g_Run.i_ErrorStatus, 169) << t.name;
        EXPECT_NE(Report().find(t.text), std::string::npos) << t.name << "\n" << Report();
        EXPECT_DOUBLE_EQ(g_Nodes.EsNode[2], 777.0) << t.name;
    }
}

TEST_F(SoilModels, PrintedUserCurve) {
    // 24 in pile at 180 in: last point at 0.1 b = 2.4 in, p = 400.
    User_Layer(120.0, 240.0, {{0, 0}, {0.5, 100}, {2, 200}}, {{0, 0}, {0.5, 300}, {2, 600}});
    Print_Depth(1, 180.0);
    Range(1, 1);
    Compute_PY_User_Input(1);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    const std::string report = Report();
    EXPECT_NE(report.find("\n\np-y Curve Computed by Interpolation Between User-input Curves\n\n" +
                          Labeled("Soil Layer Number", "           1")),
              std::string::npos)
        << report;
    EXPECT_NE(report.find(Labeled("Depth of p-y curve below pile head", "      15.000 ft")), std::string::npos);
    // Point 2: y = 0.0002 (24) = 0.0048, p = 0.5 (0.96 + 2.88) = 1.92.
    EXPECT_NE(report.find("       0.00480           1.92000\n"), std::string::npos);
    EXPECT_TRUE(report.ends_with("       2.40000         400.00000\n")) << report;
    EXPECT_NE(Plot().find("Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. 1\n"),
              std::string::npos);
}

}  // namespace
}  // namespace torvi
