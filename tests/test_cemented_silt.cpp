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
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "pile/pile_solution.h"
#include "soil/cemented_silt.h"
#include "soil/layering.h"
#include "soil/py_frame.h"
#include "tests/harness.h"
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

// At the ground surface E = k x and Pu = A Pu,phi vanish and y_mu equals yu
// in exact arithmetic; the curve there is the limit of the curves just
// below, which resist nothing in the limit.  Just below, y_mu < yu (type 2,
// y_mu -> yu) exactly when y_ur = Pu / E < yu, and y_ur -> A Pu,phi' / k
// with the frictional resistance per unit depth Pu,phi' = gamma b (Kp - Ka)
// = 0.04 (24) (3 - 1/3) = 2.56 (phi 30: the wedge, below the flow 27.6) and
// A = 2.83: A Pu,phi' = 7.2448.  Default k 270: y_ur -> 0.02683 < yu = 0.9,
// type 2 with Ymu = 0.9; input k = 5: y_ur -> 1.44896 >= yu, type 3.
TEST_F(CementedSilt, SurfaceCurveIsTheLimitOfTheCurvesJustBelow) {
    const struct {
        double k, z;
        const char* type_line;
        std::string break_line;
        std::vector<const char*> rows;  // at the surface itself: nothing resists
    } cases[] = {
        {0.0, 0.0, "This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.\n", Labeled("Ymu", "     0.90000 in"),
         {"       0.00000           0.00000\n", "       0.90000           0.00000\n", "       0.94500           0.00000\n"}},
        {0.0, 1e-6, "This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.\n", Labeled("Ymu", "     0.90000 in"), {}},
        {5.0, 0.0, "This is a type 3 (bi-linear) curve with Yu < Yur.\n", Labeled("Yur", "     1.44896 in"),
         {"       0.09660           0.00000\n", "       1.44896           0.00000\n", "       1.52141           0.00000\n"}},
        {5.0, 1e-6, "This is a type 3 (bi-linear) curve with Yu < Yur.\n", Labeled("Yur", "     1.44896 in"), {}},
    };
    for (const auto& t : cases) {
        TearDown();
        SetUp();
        US_Silt(t.k);
        Print_Depth(1, t.z);
        Range(1, 1);
        Compute_PY_Cemented_Silt(1);
        ASSERT_EQ(g_Run.i_ErrorStatus, 0) << t.k << " " << t.z;
        const std::string report = Report();
        for (const std::string& line : {std::string(t.type_line), t.break_line})
            EXPECT_NE(report.find(line), std::string::npos) << t.k << " " << t.z << "\n" << line << report;
        for (const char* row : t.rows) EXPECT_NE(report.find(row), std::string::npos) << row << report;
    }

    // In the analysis the surface node takes no resistance at any width,
    // where rounding alone used to choose the curve: widths 24.00 to 24.15
    // in, and the same widths in metres, deflected between ym and yu.
    for (int32_t units : {1, 2}) {
        for (int32_t n = 0; n <= 15; ++n) {
            TearDown();
            SetUp();
            const double inches = 24.0 + 0.01 * n, width = units == 1 ? inches : inches * 0.0254;
            if (units == 1) US_Silt();
            else SI_Silt();
            Uniform_Pile(width, units == 1 ? 480.0 : 20.0);
            const double Y = width / 40.0;  // between ym = b/60 and yu = 3b/80
            EXPECT_EQ(Modulus(0.0, Y), 0.0) << units << " " << width;
            EXPECT_EQ(g_Run.i_ErrorStatus, 0);
        }
    }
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

// A 60 ft elastic steel pipe (wall 0.5 in, E = 29e6 psi) of outside
// diameter D in cemented silt from the ground surface at the pile head
// (110 pcf, c = 500 psf, phi = 35 deg, default k), head shear 20 kips, in
// US units or its exact SI conversion.
std::string Silt_Pile(double D, bool si) {
    constexpr double kInch = 0.0254, kFoot = 0.3048, kPound = 4.4482216152605e-3;  // m, m, kN
    const double t = 0.5, area = std::numbers::pi / 4.0 * (D * D - (D - 2 * t) * (D - 2 * t));
    const double inertia = std::numbers::pi / 64.0 * (std::pow(D, 4) - std::pow(D - 2 * t, 4));
    // Lengths (ft | m), section sizes (in | mm), E (psi | kPa), unit weight
    // (pcf | kN/m3), c (psf | kPa), force (lb | kN).
    const double ft = si ? kFoot : 1.0, in = si ? 1000.0 * kInch : 1.0;
    const double psi = si ? kPound / (kInch * kInch) : 1.0;
    const double pcf = si ? kPound / (kFoot * kFoot * kFoot) : 1.0, psf = si ? kPound / (kFoot * kFoot) : 1.0;
    const double lb = si ? kPound : 1.0;
    char text[2048];
    std::snprintf(text, sizeof text,
                  "TORVIP10\nOPTIONS\nUnits %s\nComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
                  "MaxDeflectionLimit\n%.17g\nConvergenceTolerance\n%.17g\nEND OPTIONS\n"
                  "SECTIONS\n1\n1\n11\n%.17g\n3\n%.17g\n%.17g\n%.17g\n%.17g\n%.17g\n%.17g\n%.17g\n%.17g\n%.17g\n"
                  "SOIL LAYERS\n1\n15 0.0 %.17g\n%.17g %.17g 35.0 0.0 0.0\n%.17g %.17g 35.0 0.0 0.0\n"
                  "LOADING\n1\n1 1 %.17g 0.0 0.0 1\nEND\n",
                  si ? "SI" : "USCS", 100.0 * in / (si ? 1000.0 : 1.0), 1e-5 * in / (si ? 1000.0 : 1.0), 60.0 * ft,
                  29e6 * psi, D * in, D * in, t * in, t * in, area * in * in, area * in * in, inertia * std::pow(in, 4),
                  inertia * std::pow(in, 4), 70.0 * ft, 110.0 * pcf, 500.0 * psf, 110.0 * pcf, 500.0 * psf, 20000.0 * lb);
    return text;
}

// Pile-head deflection (in | m) of the one load case ("Line 13").
double Head_Deflection(const std::string& plot) {
    const std::size_t at = plot.find("Line 13:");
    if (at == std::string::npos) return std::nan("");
    double shear = 0.0, y = std::nan("");
    std::sscanf(plot.c_str() + plot.rfind('\n', at) + 1, "%lf %lf", &shear, &y);
    return y;
}

// The surface curve no longer flips with the last bit of the width: the head
// deflection falls smoothly (by nearly equal steps) as the diameter grows
// from 24.00 to 24.15 in, and the SI conversion of each pile gives the same
// deflection.
TEST(CementedSiltPiles, HeadDeflectionChangesSmoothlyWithTheDiameter) {
    std::vector<double> deflections;
    for (int32_t n = 0; n <= 15; ++n) {
        const double D = 24.0 + 0.01 * n;
        const test::RunResult us = test::Run_LGO(Silt_Pile(D, false));
        const test::RunResult si = test::Run_LGO(Silt_Pile(D, true));
        ASSERT_EQ(us.status, 0) << D;
        ASSERT_EQ(si.status, 0) << D;
        const double y = Head_Deflection(us.plot);
        EXPECT_NEAR(Head_Deflection(si.plot) / 0.0254, y, 1e-5 * y) << D;
        deflections.push_back(y);
    }
    const double first_step = deflections[1] - deflections[0];
    EXPECT_LT(first_step, 0.0);
    for (std::size_t n = 1; n < deflections.size(); ++n) {
        const double step = deflections[n] - deflections[n - 1];
        EXPECT_NEAR(step, first_step, 0.05 * std::fabs(first_step)) << 24.0 + 0.01 * static_cast<double>(n);
    }
}

}  // namespace
}  // namespace torvi
