// Cemented c-phi soil (cemented silt) criterion checked against hand
// calculations from the published formulas (worked with an independent
// script; the key steps are in the comments).
//
// US: c = 3 psi (432 psf), phi = 30 deg, gamma' = 0.04 pci (at or below the
// 0.045071 pci threshold), pile 24 in, one layer 0..480 in.  Default k =
// 250 (c below 1000 psf) + 20 (phi up to 30, wet) = 270 pci static, 100 + 20
// = 120 pci cyclic.  ym = b/60 = 0.4, yu = 3b/80 = 0.9.
//   Pu,phi = min(p_st, p_sd) (sand wedge and flow), Pu,c = c b min(3 +
//   gamma x / c + 0.5 x / b, 9), Pm = 1.5 Pu,phi + Pu,c, Pu = A Pu,phi.
// SI: c = 20 kPa, phi = 32 deg, gamma' = 18 kN/m3 (above 12.225), pile 0.6 m;
// k = 67861.8 + 24430.24 = 92292.04 static, 27144.71 + 24430.24 cyclic.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "pile/pile_solution.h"
#include "soil/cemented_silt.h"
#include "soil/layering.h"
#include "soil/py_frame.h"
#include "tests/soil_fixture.h"

namespace torvi {
namespace {

using test::Labeled;

constexpr int32_t kCemSilt = 15, kSand = 6;
constexpr double kDeg = std::numbers::pi / 180.0;

class CementedSilt : public test::SoilTest {
protected:
    void US_Silt(double k = 0.0) {
        Use_Units(1);
        Uniform_Pile(24.0, 480.0);
        const test::LayerEnd end{.gamma = 0.04, .c = 3.0, .phi = 30.0};
        Add_Layer(kCemSilt, 0.0, 480.0, end, end);
        g_Input.SoilProfile.kTop[1] = g_Input.SoilProfile.kBottom[1] = k;
    }
    void SI_Silt() {
        Use_Units(2);
        Uniform_Pile(0.6, 20.0);
        const test::LayerEnd end{.gamma = 18.0, .c = 20.0, .phi = 32.0};
        Add_Layer(kCemSilt, 0.0, 20.0, end, end);
    }
    double Modulus(double z, double Y, int32_t k = 1) {
        g_Nodes.XNode[2] = g_Nodes.ZNode[2] = z;
        g_Nodes.YNode[2] = Y;
        Range(2, 2);
        Compute_PY_Cemented_Silt(k);
        return g_Nodes.EsNode[2];
    }
};

struct SiltCase {
    const char* name;
    int32_t units;
    bool cyclic;
    double k, z, Y, p;
};

TEST_F(CementedSilt, ResistanceMatchesHandCalculations) {
    const SiltCase cases[] = {
        // z = 60 (x/b = 2.5: A = 1.23, B = 0.86): p_st = 428.885 < p_sd =
        // 1655.719; Pu,c = 72 (3 + 0.8 + 1.25) = 363.6; Pm = 1006.928, Pu =
        // 527.529, m = (Pu - Pm) / 0.5 = -958.798; n = Pm / (|m| ym) = 2.62550,
        // C = Pm / ym^(1/n) = 1427.467, E = 270 (60) = 16200, yk = (C/E)^(n/(n-1))
        // = 0.019772 < ym: type 1.
        {"type 1 initial line", 1, false, 0, 60, 0.01, 162.0},
        {"type 1 parabola", 1, false, 0, 60, 0.2, 773.2893990594249},
        {"type 1 line m to u", 1, false, 0, 60, -0.6, 815.1685535861147},
        {"type 1 beyond yu", 1, false, 0, 60, 1.2, 527.5291098497996},
        // z = 480: the flow resistance 13245.755 governs the frictional part.
        {"flow side parabola", 1, false, 0, 480, 0.3, 18575.519577927844},
        {"flow side Pu", 1, false, 0, 480, 1.2, 11656.264236806866},
        {"cyclic, z = 24", 1, true, 0, 24, 0.1, 190.80160216521267},
        // z = 120, input k = 25: E = 3000, y_mu = c0 / (E - m) = 3731.210 /
        // 5768.744 = 0.64680 between ym and yu, y_ur = Pu / E = 0.41311 < yu:
        // type 2.
        {"type 2 initial line", 1, false, 25, 120, 0.3, 900.0},
        {"type 2 line", 1, false, 25, 120, 0.8, 1516.2151879323537},
        {"type 2 Pu", 1, false, 25, 120, 1.0, 1239.3408021717842},
        // k = 10: E = 1200, y_ur = 1239.341 / 1200 = 1.03278 >= yu: type 3.
        {"type 3 initial line", 1, false, 10, 120, 0.5, 600.0},
        {"type 3 Pu", 1, false, 10, 120, 1.5, 1239.3408021717842},
        // SI, z = 1 (x/b = 1.667): type 1 with yk = 0.0011255.
        {"SI type 1", 2, false, 0, 1.0, 0.005, 143.13990075336613},
        {"SI type 1 Pu", 2, false, 0, 1.0, 0.03, 121.49218368046935},
        {"SI flow side", 2, false, 0, 10.0, 0.015, 5042.641337649688},
        {"SI cyclic", 2, true, 0, 1.0, 0.005, 124.20090173874247},
        // Cyclic at z = 10: E = 515749.5, y_mu = 0.011267: type 2.
        {"SI cyclic type 2", 2, true, 0, 10.0, 0.005, 2578.7475},
        {"SI cyclic type 2 line", 2, true, 0, 10.0, 0.015, 5042.641337649688},
    };
    for (const SiltCase& t : cases) {
        TearDown();
        SetUp();
        if (t.units == 1) US_Silt(t.k);
        else SI_Silt();
        g_Input.Options.b_CyclicLoading = t.cyclic;
        const double es = Modulus(t.z, t.Y);
        EXPECT_EQ(g_Run.i_ErrorStatus, 0) << t.name;
        EXPECT_NEAR(es * std::fabs(t.Y), t.p, 1e-9 * t.p) << t.name;
    }
}

TEST_F(CementedSilt, DefaultKAndItsBands) {
    const struct {
        double c, phi, gamma;
        bool cyclic;
        double k;
    } cases[] = {
        {10.0, 32.0, 0.05, false, 590.0},  // 500 (1000..2000 psf) + 90 (30..36 deg, dry)
        {10.0, 32.0, 0.05, true, 290.0},   // 200 + 90
        {3.0, 30.0, 0.04507112268518519, false, 270.0},   // the threshold counts as wet
        {3.0, 30.0, 0.04507113, false, 275.0},            // 250 + 25
        {3.0, 30.0001, 0.04, false, 310.0},               // 250 + 60
        {3.0, 36.0001, 0.04, false, 375.0},               // 250 + 125
        {4000.0 / 144.0, 40.0, 0.05, false, 2225.0},      // 2000 + 225
        {4000.0 / 144.0 - 1e-9, 40.0, 0.05, true, 625.0}, // 400 + 225
    };
    for (const auto& t : cases) {
        TearDown();
        SetUp();
        US_Silt();
        SoilProfileData& s = g_Input.SoilProfile;
        s.StrengthC[1] = s.StrengthC[2] = t.c;
        s.StrengthPhi[1] = s.StrengthPhi[2] = t.phi;
        s.GammaEff[1] = s.GammaEff[2] = t.gamma;
        g_Input.Options.b_CyclicLoading = t.cyclic;
        // At zero deflection the modulus is E = k x.
        EXPECT_NEAR(Modulus(120.0, 0.0), t.k * 120.0, 1e-9) << t.c << " " << t.phi << " " << t.gamma;
    }
    // An input k with a bottom value of 0 keeps the top value throughout.
    TearDown();
    SetUp();
    US_Silt(50.0);
    g_Input.SoilProfile.kBottom[1] = 0.0;
    EXPECT_DOUBLE_EQ(Modulus(120.0, 0.0), 50.0 * 120.0);
    EXPECT_DOUBLE_EQ(g_Input.SoilProfile.kBottom[1], 50.0);
}

// Cemented silt below a sand layer with no cohesion at its top: the top node
// (x = 120, physical) takes only the frictional part, Pu,c = 0, rather than
// 0/0: Pm = 1.5 (1408.342) = 2112.513, Pu = 0.88 (1408.342) = 1239.341,
// type 1 with E = 270 (120); p(0.5) = Pm + m (0.1) = 1937.878.
TEST_F(CementedSilt, NoCohesionAtTheLayerTopLeavesTheFrictionalPart) {
    Use_Units(1);
    Uniform_Pile(24.0, 480.0);
    Add_Layer(kSand, 0.0, 120.0, {.gamma = 0.04, .phi = 30.0}, {.gamma = 0.04, .phi = 30.0});
    Add_Layer(kCemSilt, 120.0, 480.0, {.gamma = 0.04, .c = 0.0, .phi = 30.0}, {.gamma = 0.04, .c = 3.0, .phi = 30.0});
    g_Layering.XLayerTopEquiv[2] = 120.0;
    const double es = Modulus(120.0, 0.5, 2);
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
    EXPECT_NEAR(es * 0.5, 1937.8783452140626, 1e-9);
    // The node below it without cohesion is an input error.
    g_Input.SoilProfile.StrengthC[4] = 0.0;
    Modulus(300.0, 0.5, 2);
    EXPECT_EQ(g_Run.i_ErrorStatus, 148);
    EXPECT_NE(Report().find("          Layer = 2, Depth = 300.000 in , c = 0.0000 psi "), std::string::npos)
        << Report();

    // At the ground surface without cohesion nothing resists: Pm = Pu = 0,
    // a curve of zeros, no error.
    TearDown();
    SetUp();
    US_Silt();
    g_Input.SoilProfile.StrengthC[1] = 0.0;
    EXPECT_DOUBLE_EQ(Modulus(0.0, 0.5), 0.0);
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
}

TEST_F(CementedSilt, NumberedErrors) {
    // No friction angle: Input Data Error 10.
    US_Silt();
    g_Input.SoilProfile.StrengthPhi[1] = g_Input.SoilProfile.StrengthPhi[2] = 0.0;
    Modulus(120.0, 0.5);
    EXPECT_EQ(g_Run.i_ErrorStatus, 110);
    // Slope steeper than the friction angle: Runtime Error 23.
    TearDown();
    SetUp();
    US_Silt();
    g_Input.BatterSlope.SlopeAngle = g_Input.BatterSlope.EffectiveSlopeAngle = 31.0 * kDeg;
    Modulus(120.0, 0.5);
    EXPECT_EQ(g_Run.i_ErrorStatus, 223);
    EXPECT_NE(Report().find("than the angle of friction for cemented silt for layer 1."), std::string::npos);
    // A slope equal to the friction angle where the soil has no cohesion:
    // Input Data Error 11.
    TearDown();
    SetUp();
    US_Silt();
    g_Input.SoilProfile.StrengthC[1] = 0.0;
    g_Input.BatterSlope.SlopeAngle = g_Input.BatterSlope.EffectiveSlopeAngle = 30.0 * kDeg;
    Modulus(0.0, 0.5);
    EXPECT_EQ(g_Run.i_ErrorStatus, 111);
    // A unit weight that is no number: no curve type fits, Runtime Error 46
    // with the parameters on the report.
    TearDown();
    SetUp();
    US_Silt();
    g_Input.SoilProfile.GammaEff[1] = g_Input.SoilProfile.GammaEff[2] = std::nan("");
    Modulus(120.0, 0.5);
    EXPECT_EQ(g_Run.i_ErrorStatus, 246);
    EXPECT_NE(Report().find("Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve."),
              std::string::npos);
    EXPECT_NE(Report().find(Labeled("Pu = A Pu,phi", "         NaN lb/in")), std::string::npos) << Report();
    EXPECT_NE(Messages().find("**** Runtime Error No. 46 ****"), std::string::npos);
    // A negative unit weight makes Pu negative (c = 10 psi, gamma' = -0.001
    // pci: Pu = -72.852 beyond yu); the modulus is never stored negative.
    TearDown();
    SetUp();
    US_Silt(100.0);
    SoilProfileData& s = g_Input.SoilProfile;
    s.StrengthC[1] = s.StrengthC[2] = 10.0;
    s.GammaEff[1] = s.GammaEff[2] = -0.001;
    g_Nodes.EsNode[2] = 7.0;
    Modulus(120.0, 1.0);
    EXPECT_EQ(g_Run.i_ErrorStatus, 284);
    EXPECT_DOUBLE_EQ(g_Nodes.EsNode[2], 7.0);
    EXPECT_NE(Report().find("Problem:  The soil modulus computed in cemented silt for node number 2 is -72.852."),
              std::string::npos)
        << Report();
    // Generic units have no default k.
    TearDown();
    SetUp();
    US_Silt();
    g_Input.Options.IUNITS = 3;
    Modulus(120.0, 0.5);
    EXPECT_EQ(g_Run.i_ErrorStatus, 283);
    EXPECT_NE(Report().find("for the p-y criterion Cem Silt."), std::string::npos);
}

TEST_F(CementedSilt, PrintedCurves) {
    US_Silt();
    Print_Depth(1, 60.0);
    Range(1, 1);
    Compute_PY_Cemented_Silt(1);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    std::string report = Report();
    EXPECT_NE(report.find("p-y Curve Computed Using the Static Criteria for Cemented Silt\n"), std::string::npos);
    for (const std::string& line :
         {Labeled("Equiv. depth of top of Layer 1 below ground surface", "       0.000 ft"),
          Labeled("Avg. eff. unit weight to depth", "     0.04000 pci"),
          Labeled("Average Effective Unit Weight", "      69.120 pcf"), Labeled("Undrained cohesion", "     432.000 psf"),
          Labeled("Angle of friction, phi", "      30.000  deg."), Labeled("k (interp. from input)", "     270.000 pci"),
          Labeled("x/B ratio", "       2.500"), Labeled("A parameter = fn(x/B)", "     1.23000"),
          Labeled("Pu,phi", "     428.885 lb/in"), Labeled("Pu,c", "     363.600 lb/in"),
          Labeled("Pm = 1.5 Pu,phi + 1.0 Pu,c", "    1006.928 lb/in"), Labeled("Pu = A Pu,phi", "     527.529 lb/in"),
          std::string("This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.\n"),
          Labeled("Parabola exponent n", "     2.62550"), Labeled("yk", "     0.01977 in")})
        EXPECT_NE(report.find(line), std::string::npos) << line << report;
    // Points: 0, yk, yk + i (ym - yk)/13, ym, yu, 1.05 yu.
    for (const char* row : {"       0.01977         320.30573\n", "       0.16601         720.33406\n",
                            "       0.40000        1006.92818\n", "       0.94500         527.52911\n"})
        EXPECT_NE(report.find(row), std::string::npos) << row << report;
    EXPECT_NE(Plot().find("Line 8(17): y(in), p(lb/in), for cemented c-phi\n"), std::string::npos);

    // Type 3 (k = 10, z = 120): 16 points to y_ur = 1.03278, the last at
    // 1.05 y_ur, all at Pu = 1239.341 from y_ur on.
    TearDown();
    SetUp();
    US_Silt(10.0);
    Print_Depth(1, 120.0);
    Range(1, 1);
    Compute_PY_Cemented_Silt(1);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    report = Report();
    EXPECT_NE(report.find("This is a type 3 (bi-linear) curve with Yu < Yur.\n"), std::string::npos);
    for (const char* row : {"       0.06885          82.62272\n", "       0.96393        1156.71808\n",
                            "       1.08442        1239.34080\n"})
        EXPECT_NE(report.find(row), std::string::npos) << row << report;
}

}  // namespace
}  // namespace torvi
