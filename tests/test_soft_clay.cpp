// Soft clay criteria (Matlock, and with an input J) checked against hand
// calculations from the published formulas:
//   pu = min((3 + gamma z / c + J z / b) c b, 9 c b),  y50 = 2.5 e50 b,
//   p  = 0.5 pu (y / y50)^(1/3) (static, capped at pu from 8 y50);
//   cyclic: p_cd = 0.5 3^(1/3) pu beyond 3 y50 at or below Xr = 6 c b /
//   (gamma b + J c), above it falling linearly to p_cd z / Xr at 15 y50.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "pile/nodes.h"
#include "pile/pile_solution.h"
#include "soil/py_frame.h"
#include "soil/soft_clay.h"
#include "tests/harness.h"
#include "tests/soil_fixture.h"

namespace torvi {
namespace {

using test::Labeled;

constexpr int32_t kSoftClay = 1, kSoftClyJ = 2;

class SoftClay : public test::SoilTest {
protected:
    // US profile: c = 5 psi (720 psf), gamma' = 1/30 pci (57.6 pcf),
    // e50 = 0.01, J as given (c and e50 too, where given); pile 24 in wide
    // and 480 in long.
    void US_Profile(int32_t model, double J = 0.5, double c = 5.0, double e50 = 0.01) {
        Use_Units(1);
        Uniform_Pile(24.0, 480.0);
        const test::LayerEnd end{.gamma = 1.0 / 30.0, .c = c, .e50 = e50, .J = J};
        Add_Layer(model, 0.0, 480.0, end, end);
        g_Layering.XLayerTopEquiv[1] = 0.0;
    }
    // SI profile: c = 20 kPa (or as given), gamma' = 8 kN/m3, e50 left to
    // its default (0.02 below 23.94 kPa); pile 0.6 m wide and 10 m long.
    void SI_Profile(int32_t model, double J = 0.5, double c = 20.0) {
        Use_Units(2);
        Uniform_Pile(0.6, 10.0);
        const test::LayerEnd end{.gamma = 8.0, .c = c, .e50 = 0.0, .J = J};
        Add_Layer(model, 0.0, 10.0, end, end);
    }
    // Secant modulus of one node at depth z deflected by Y.
    double Modulus(int32_t model, double z, double Y) {
        g_Nodes.XNode[2] = g_Nodes.ZNode[2] = z;
        g_Nodes.YNode[2] = Y;
        Range(2, 2);
        if (model == kSoftClay) Compute_PY_Soft_Clay(1);
        else Compute_PY_Soft_Clay_J(1);
        return g_Nodes.EsNode[2];
    }
};

struct ModulusCase {
    const char* name;
    int32_t units, model;
    double J;
    bool cyclic;
    double slope_deg, pm, ym, z, Y, expected;
};

TEST_F(SoftClay, SecantModuliMatchHandCalculations) {
    const double cbrt2 = 1.2599210498948732, cbrt3 = 1.4422495703074083;
    const double tan20 = 0.36397023426620234;
    const double pcd = 0.5 * cbrt3 * 756.0;  // cyclic plateau at z = 120
    const double pcs = pcd * 120.0 / (720.0 / 3.3);  // Xr = 6 (5)(24) / (24/30 + 0.5 (5)) = 218.18 in
    // Secant of the curve at 1e-5 y50: 0.5 pu (1e-5)^(1/3) / (1e-5 y50).
    const double klim = 756.0 / (2.0 * 0.6) * std::pow(1e-5, -2.0 / 3.0);
    const ModulusCase cases[] = {
        // US, z = 120: pu = 5 (24) (3 + 0.8 + 2.5) = 756, y50 = 0.6
        {"static at y50", 1, kSoftClay, 0.5, false, 0, 1, 1, 120, 0.6, 378.0 / 0.6},
        {"static at 2 y50", 1, kSoftClay, 0.5, false, 0, 1, 1, 120, -1.2, 378.0 * cbrt2 / 1.2},
        {"static at 8 y50", 1, kSoftClay, 0.5, false, 0, 1, 1, 120, 4.8, 756.0 / 4.8},
        {"static at 20 y50", 1, kSoftClay, 0.5, false, 0, 1, 1, 120, 12.0, 756.0 / 12.0},
        // US, z = 360: 3 + 2.4 + 7.5 > 9, pu = 9 (5) (24) = 1080
        {"deep static at y50", 1, kSoftClay, 0.5, false, 0, 1, 1, 360, 0.6, 540.0 / 0.6},
        {"cyclic at 3 y50", 1, kSoftClay, 0.5, true, 0, 1, 1, 120, 1.8, pcd / 1.8},
        {"cyclic at 9 y50, halfway", 1, kSoftClay, 0.5, true, 0, 1, 1, 120, 5.4, 0.5 * (pcd + pcs) / 5.4},
        {"cyclic at 15 y50", 1, kSoftClay, 0.5, true, 0, 1, 1, 120, 9.0, pcs / 9.0},
        {"cyclic at 20 y50", 1, kSoftClay, 0.5, true, 0, 1, 1, 120, 12.0, pcs / 12.0},
        {"cyclic below Xr keeps the plateau", 1, kSoftClay, 0.5, true, 0, 1, 1, 360, 5.4,
         0.5 * cbrt3 * 1080.0 / 5.4},
        {"tiny deflection, y-multiplier 2", 1, kSoftClay, 0.5, false, 0, 1, 2, 120, 1.2e-9, klim / 2.0},
        {"tiny deflection, y-multiplier 0.5", 1, kSoftClay, 0.5, false, 0, 1, 0.5, 120, 3e-10, klim},
        {"p 0.5 and y 2 multipliers", 1, kSoftClay, 0.5, false, 0, 0.5, 2, 120, 2.4, 0.5 * 378.0 * cbrt2 / (2 * 1.2)},
        // 20 degree slope: pu = 756 / (1 + tan 20) moving down the slope;
        // up the slope 6.3 / (1 - tan 20) > 9 and the 9 c b limit holds.
        {"slope, moving downhill", 1, kSoftClay, 0.5, false, 20, 1, 1, 120, 0.6, 0.5 * 756.0 / (1 + tan20) / 0.6},
        {"slope, moving uphill", 1, kSoftClay, 0.5, false, 20, 1, 1, 120, -0.6, 540.0 / 0.6},
        // J = 0.25: pu = 120 (3 + 0.8 + 1.25) = 606
        {"input J", 1, kSoftClyJ, 0.25, false, 0, 1, 1, 120, 0.6, 303.0 / 0.6},
        // SI, default e50 0.02, y50 = 0.03; z = 3: pu = 12 (3 + 1.2 + 2.5) = 80.4
        {"SI at y50", 2, kSoftClay, 0.5, false, 0, 1, 1, 3, 0.03, 40.2 / 0.03},
        {"SI deep at 8 y50", 2, kSoftClay, 0.5, false, 0, 1, 1, 6, 0.24, 108.0 / 0.24},
        // J = 1: 3 + 1.2 + 5 > 9, pu = 9 (20) (0.6) = 108
        {"SI input J", 2, kSoftClyJ, 1.0, false, 0, 1, 1, 3, 0.03, 54.0 / 0.03},
    };
    for (const ModulusCase& t : cases) {
        TearDown();
        SetUp();
        if (t.units == 1) US_Profile(t.model, t.J);
        else SI_Profile(t.model, t.J);
        g_Input.Options.b_CyclicLoading = t.cyclic;
        g_Input.BatterSlope.SlopeAngle = g_Input.BatterSlope.EffectiveSlopeAngle = t.slope_deg * std::numbers::pi / 180.0;
        if (t.pm != 1 || t.ym != 1) Multipliers(t.pm, t.ym, 1000.0);
        const double es = Modulus(t.model, t.z, t.Y);
        EXPECT_EQ(g_Run.i_ErrorStatus, 0) << t.name;
        EXPECT_NEAR(es, t.expected, 1e-9 * t.expected) << t.name;
    }
}

// An epsilon-50 of 0 takes Matlock's default by the strength band: 0.02
// below 500 psf, 0.01 from 500 to 1000 psf, 0.005 from 1000 to 4000 psf,
// 0.004 from 4000 psf on (the SI bands at the same strengths in kPa,
// 500 psf = 23.94 kPa).  A wrong default
// moves y50 = 2.5 e50 b and with it every deflection of the pile.  At
// y = y50 of the band's default, p = 0.5 pu, so Es = 0.5 pu / y50, with
// pu = min((3 + gamma' z / c + J z / b) c b, 9 c b).  Both soft clay
// criteria; SoftClyJ with J = 0.25 from the layer, SoftClay with 0.5.
//   US, b = 24 in, gamma' = 57.6 pcf, z = 120 in: pu = 132 c + 96 (J = 0.5)
//   or 102 c + 96 (J = 0.25), c in psi; 700 psf: pu = 737.67, y50 = 0.6,
//   Es = 614.72 (the default 0.007 would give y50 = 0.42 and p(0.6) =
//   0.5 pu (0.6 / 0.42)^(1/3), 13 % stiffer).
//   SI, b = 0.6 m, gamma' = 8 kN/m3, z = 3 m: pu = 3.3 c + 14.4 (J = 0.5)
//   or 2.55 c + 14.4 (J = 0.25), c in kPa; 35 kPa: pu = 129.9, y50 = 0.015.
TEST_F(SoftClay, DefaultEpsilon50ByStrengthBand) {
    struct Band {
        int32_t units;
        double c;    // psf | kPa, as the input gives it
        double e50;  // Matlock's default for the band
    };
    const Band bands[] = {
        {1, 400.0, 0.02},   {1, 500.0, 0.01},  {1, 700.0, 0.01},   {1, 1000.0, 0.005},
        {1, 1500.0, 0.005}, {1, 3000.0, 0.005}, {1, 4000.0, 0.004}, {1, 5000.0, 0.004},
        {2, 15.0, 0.02},    {2, 35.0, 0.01},    {2, 70.0, 0.005},   {2, 150.0, 0.005},
        {2, 250.0, 0.004},
    };
    constexpr double kInputJ = 0.25;
    for (const Band& t : bands) {
        for (const int32_t model : {kSoftClay, kSoftClyJ}) {
            TearDown();
            SetUp();
            const bool us = t.units == 1;
            const double c = us ? t.c / 144.0 : t.c;
            if (us) US_Profile(model, kInputJ, c, 0.0);
            else SI_Profile(model, kInputJ, c);
            const double b = us ? 24.0 : 0.6, gamma = us ? 57.6 / 1728.0 : 8.0, z = us ? 120.0 : 3.0;
            const double J = model == kSoftClay ? 0.5 : kInputJ;
            const double pu = std::min((3.0 + gamma * z / c + J * z / b) * c * b, 9.0 * c * b);
            const double y50 = 2.5 * t.e50 * b;
            const double es = Modulus(model, z, y50);
            EXPECT_EQ(g_Run.i_ErrorStatus, 0) << t.c;
            EXPECT_NEAR(es, 0.5 * pu / y50, 1e-9 * pu / y50)
                << (us ? "US " : "SI ") << t.c << (us ? " psf" : " kPa") << ", model " << model << ", e50 " << t.e50;
        }
    }
}

// Below 1e-5 y50 the curve is the straight line through its point there,
// so the resistance Es Y of a node meets the curve at the threshold from
// both sides: p = 0.5 pu (1e-5)^(1/3) (times the p-multiplier of 1).  The
// first evaluation computes the depth terms of the node, the later ones of
// the same solve use the terms kept for it; both must agree.
TEST_F(SoftClay, ResistanceIsContinuousAtTheLinearThreshold) {
    struct Case {
        const char* name;
        int32_t units, model;
        double J;
        bool cyclic;
        double ym, z, pu, y50;
    };
    const Case cases[] = {
        // US, z = 120: pu = 5 (24) (3 + 0.8 + 2.5) = 756, y50 = 0.6
        {"US static", 1, kSoftClay, 0.5, false, 1, 120, 756.0, 0.6},
        {"US cyclic", 1, kSoftClay, 0.5, true, 1, 120, 756.0, 0.6},
        {"US y-multiplier 2", 1, kSoftClay, 0.5, false, 2, 120, 756.0, 0.6},
        // J = 0.25: pu = 120 (3 + 0.8 + 1.25) = 606
        {"US input J", 1, kSoftClyJ, 0.25, false, 1, 120, 606.0, 0.6},
        // SI, z = 3: pu = 12 (3 + 1.2 + 2.5) = 80.4, y50 = 2.5 (0.02) (0.6)
        {"SI static", 2, kSoftClay, 0.5, false, 1, 3, 80.4, 0.03},
        // J = 1: 3 + 1.2 + 5 > 9, pu = 9 (20) (0.6) = 108
        {"SI input J, cyclic", 2, kSoftClyJ, 1.0, true, 1, 3, 108.0, 0.03},
    };
    for (const Case& t : cases) {
        TearDown();
        SetUp();
        if (t.units == 1) US_Profile(t.model, t.J);
        else SI_Profile(t.model, t.J);
        g_Input.Options.b_CyclicLoading = t.cyclic;
        if (t.ym != 1) Multipliers(1.0, t.ym, 1000.0);
        Begin_PY_Solve();
        const double p = 0.5 * t.pu * std::cbrt(1e-5);
        const double Y = t.ym * 1e-5 * t.y50;  // the threshold as a node deflection
        for (const double f : {1.0 - 1e-9, 1.0 + 1e-9, 1.0 - 1e-9}) {
            const double es = Modulus(t.model, t.z, f * Y);
            EXPECT_EQ(g_Run.i_ErrorStatus, 0) << t.name;
            EXPECT_NEAR(es * f * Y, p, 1e-8 * p) << t.name << ", deflection " << f << " of the threshold";
        }
    }
}

TEST_F(SoftClay, SoilMovementEntersDeflectionAndNodalLoadOnlyWhenSelected) {
    US_Profile(kSoftClay);
    g_Nodes.SoilMovementAtNode[2] = 0.3;
    g_Nodes.NodalLoad[2] = 7.0;
    // Without a soil-movement option the load term is left alone.
    Modulus(kSoftClay, 120.0, 0.9);
    EXPECT_DOUBLE_EQ(g_Nodes.NodalLoad[2], 7.0);
    // With it: y = 0.9 - 0.3 = y50, Es = 630, load = 0.3 x 630.
    g_Input.Options.b_SoilMoveAllCases = true;
    EXPECT_NEAR(Modulus(kSoftClay, 120.0, 0.9), 630.0, 1e-9);
    EXPECT_NEAR(g_Nodes.NodalLoad[2], 189.0, 1e-9);
}

TEST_F(SoftClay, StrengthWarningSkipsInterfaceNodes) {
    // 1300 psf = 9.0278 psi, above the 1250 psf of the criterion.
    Uniform_Pile(24.0, 480.0);
    const test::LayerEnd end{.gamma = 1.0 / 30.0, .c = 1300.0 / 144.0, .e50 = 0.01};
    Add_Layer(kSoftClay, 0.0, 120.0, end, end);
    Add_Layer(kSoftClay, 120.0, 480.0, end, end);
    Place_Nodes(8);  // h = 60: nodes 3..9 in layer 2, node 3 on the interface
    Range(3, 9);
    Compute_PY_Soft_Clay(2);
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
    EXPECT_EQ(g_Warnings.WarnCount[3041], 6);
}

TEST_F(SoftClay, ZeroCohesionPassesAtTheLayerTopOnly) {
    for (int32_t model : {kSoftClay, kSoftClyJ}) {
        TearDown();
        SetUp();
        Uniform_Pile(24.0, 480.0);
        const test::LayerEnd end{.gamma = 1.0 / 30.0, .c = 0.0, .e50 = 0.01, .J = 0.5};
        Add_Layer(model, 0.0, 480.0, end, end);
        Place_Nodes(8);
        Range(1, 1);
        model == kSoftClay ? Compute_PY_Soft_Clay(1) : Compute_PY_Soft_Clay_J(1);
        EXPECT_EQ(g_Run.i_ErrorStatus, 0);
        EXPECT_DOUBLE_EQ(g_Nodes.EsNode[1], 0.0);  // no strength, no resistance
        Range(1, 2);
        model == kSoftClay ? Compute_PY_Soft_Clay(1) : Compute_PY_Soft_Clay_J(1);
        if (model == kSoftClay) {
            EXPECT_EQ(g_Run.i_ErrorStatus, 112);
            EXPECT_NE(Report().find("p-y curve using the soft clay criteria.\n"), std::string::npos);
            EXPECT_NE(Messages().find("p-y curve using the Matlock soft clay criteria.\n"), std::string::npos);
        } else {
            EXPECT_EQ(g_Run.i_ErrorStatus, 171);
            EXPECT_NE(Report().find("Problem:  A negative or zero value of cohesion was input for a soft clay with J."),
                      std::string::npos);
        }
    }
}

TEST_F(SoftClay, ModulusThatIsNotANumberIsRuntimeError34) {
    US_Profile(kSoftClay);
    Uniform_Pile(std::nan(""), 480.0);  // a pile width that is no number
    Modulus(kSoftClay, 120.0, 0.5);
    EXPECT_EQ(g_Run.i_ErrorStatus, 234);
    EXPECT_NE(Report().find("The computed value of soil modulus computed in soft clay is not-a-number for node number 2"),
              std::string::npos)
        << Report();
}

TEST_F(SoftClay, SlopeOf45DegreesOrMoreIsInputError44) {
    US_Profile(kSoftClay);
    g_Input.BatterSlope.EffectiveSlopeAngle = std::numbers::pi / 4.0;
    Modulus(kSoftClay, 120.0, 0.6);
    EXPECT_EQ(g_Run.i_ErrorStatus, 144);
    EXPECT_NE(Report().find("          is 45.000 degrees."), std::string::npos) << Report();
}

TEST_F(SoftClay, GenericUnitsHaveNoDefaultEpsilon50) {
    US_Profile(kSoftClay);
    g_Input.SoilProfile.StrengthE50[1] = g_Input.SoilProfile.StrengthE50[2] = 0.0;
    g_Input.Options.IUNITS = 3;
    Modulus(kSoftClay, 120.0, 0.6);
    EXPECT_EQ(g_Run.i_ErrorStatus, 237);
}

// The 17 printed points of the static curve at z = 120 in: y_k = y50
// (2 (k-1)/15)^3 = 0.6 (8 (k-1)^3 / 3375), so p_k = pu (k-1)/15 = 50.4 (k-1);
// then 8 y50 = 4.8 and 8.5 y50 = 5.1 at pu = 756.
TEST_F(SoftClay, PrintedStaticCurveInUSUnits) {
    US_Profile(kSoftClay);
    Print_Depth(1, 120.0);
    Range(1, 1);
    Compute_PY_Soft_Clay(1);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    std::string expected = "\n\np-y Curve Computed Using the Soft Clay Criteria for Static Loading\n\n";
    expected += Labeled("Soil Layer Number", "           1");
    expected += Labeled("Depth of top of Layer 1 below pile head", "       0.000 ft");
    expected += Labeled("Depth of p-y curve below pile head", "      10.000 ft");
    expected += Labeled("Depth of p-y curve below ground surface", "      10.000 ft");
    expected += Labeled("Equiv. depth of p-y curve below ground surface", "      10.000 ft");
    expected += Labeled("Ground slope angle", "       0.000 degrees");
    expected += Labeled("Pile batter angle", "       0.000 degrees");
    expected += Labeled("Effective slope angle", "       0.000 degrees");
    expected += Labeled("Pile diameter", "      24.000 in");
    expected += Labeled("Average effective unit weight", "     0.03333 pci");
    expected += Labeled("Average effective unit weight", "      57.600 pcf");
    expected += Labeled("Undrained cohesion", "       5.000 psi");
    expected += Labeled("Undrained cohesion", "     720.000 psf");
    expected += Labeled("Epsilon_50", "      0.0100");
    expected += Labeled("J (default value)", "      0.5000");
    expected += Labeled("Transition depth Xr", "      18.182 ft");  // 218.18 in
    expected += Labeled("Static pu_s for flat ground", "     756.000 lb/in");
    expected += Labeled("Static pu_d for flat ground", "    1080.000 lb/in");
    expected += Labeled("y_50", "     0.60000 in");
    expected += Labeled("p-multiplier", "       1.000");
    expected += Labeled("y-multiplier", "       1.000");
    expected += Labeled("Positive-y Sloping Ground Factor", "       1.000");
    expected += Labeled("Negative-y Sloping Ground Factor", "       1.000");
    expected += Labeled("Sloping Ground Factor", "       1.000");
    expected += Labeled("Positive-y, static pu", "     756.000 lb/in");
    expected += "\n   y, inches         p, lbs/in   \n---------------   ---------------\n";
    const char* rows[17][2] = {
        {"0.00000", "0.00000"},   {"0.00142", "50.40000"},  {"0.01138", "100.80000"}, {"0.03840", "151.20000"},
        {"0.09102", "201.60000"}, {"0.17778", "252.00000"}, {"0.30720", "302.40000"}, {"0.48782", "352.80000"},
        {"0.72818", "403.20000"}, {"1.03680", "453.60000"}, {"1.42222", "504.00000"}, {"1.89298", "554.40000"},
        {"2.45760", "604.80000"}, {"3.12462", "655.20000"}, {"3.90258", "705.60000"}, {"4.80000", "756.00000"},
        {"5.10000", "756.00000"}};
    auto cell = [](const std::string& v) { return std::string(12 - v.size(), ' ') + v; };
    for (const auto& r : rows) expected += "  " + cell(r[0]) + "      " + cell(r[1]) + "\n";
    EXPECT_EQ(Report(), expected);

    const std::string plot = Plot();
    const std::string line7 = "  1.2000000E+02   17" + std::string(84, ' ') +
                              "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1\n";
    EXPECT_EQ(plot.substr(0, line7.size()), line7);
    EXPECT_NE(plot.find("  1.4222222E-03  5.0400000E+01" + std::string(74, ' ') +
                        "Line 8(2): y(in), p(lb/in), for soft clay\n"),
              std::string::npos)
        << plot;
    EXPECT_NE(plot.find("  5.1000000E+00  7.5600000E+02" + std::string(74, ' ') +
                        "Line 8(17): y(in), p(lb/in), for soft clay\n"),
              std::string::npos);
}

TEST_F(SoftClay, PrintedCyclicCurveOnASlopeShowsBothDirections) {
    US_Profile(kSoftClay);
    g_Input.Options.b_CyclicLoading = true;
    g_Input.Options.NumCycles = 100.0;
    g_Input.BatterSlope.SlopeAngle = g_Input.BatterSlope.EffectiveSlopeAngle = 20.0 * std::numbers::pi / 180.0;
    Print_Depth(1, 120.0);
    Range(1, 1);
    g_PY.i_Num_py_Directions = 2;
    Compute_PY_Soft_Clay(1);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    const std::string report = Report();
    EXPECT_NE(report.find("p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading\n"), std::string::npos);
    EXPECT_NE(report.find(Labeled("Direction of movement", "    Positive")), std::string::npos) << report;
    EXPECT_NE(report.find(Labeled("Direction of movement", "    Negative")), std::string::npos);
    EXPECT_NE(report.find(Labeled("Number of cycles of loading", "        100. cycles")), std::string::npos);
    // 1 / (1 + tan 20) = 0.733, 1 / (1 - tan 20) = 1.572
    EXPECT_NE(report.find(Labeled("Positive-y Sloping Ground Factor", "       0.733")), std::string::npos);
    EXPECT_NE(report.find(Labeled("Negative-y Sloping Ground Factor", "       1.572")), std::string::npos);
    // Downhill (positive): pu = 756 / (1 + tan 20) = 554.264, plateau
    // 0.5 (3^(1/3)) pu = 399.694
    EXPECT_NE(report.find(Labeled("Positive-y, static pu", "     554.264 lb/in")), std::string::npos) << report;
    EXPECT_NE(report.find(Labeled("Positive-y, cyclic pu", "     399.694 lb/in")), std::string::npos);
    // Uphill (negative): the 9 c b limit, 1080; plateau 778.815
    EXPECT_NE(report.find(Labeled("Positive-y, static pu", "    1080.000 lb/in")), std::string::npos);
    EXPECT_NE(report.find(Labeled("Positive-y, cyclic pu", "     778.815 lb/in")), std::string::npos);
    // Cyclic point 15 is 3 y50 = 1.8 at the plateau of each direction.
    EXPECT_NE(report.find("       1.80000         399.69372\n"), std::string::npos) << report;
    EXPECT_NE(report.find("       1.80000         778.81477\n"), std::string::npos);
    const std::string plot = Plot();
    EXPECT_NE(plot.find("  1.2000000E+02   17    1" + std::string(79, ' ') +
                        "Line 7:  (+) Soft clay p-y curve depth (in), no. p-y points on curve no. 1\n"),
              std::string::npos)
        << plot;
    EXPECT_NE(plot.find("  1.2000000E+02   17    2" + std::string(79, ' ') +
                        "Line 7:  (-) Soft clay p-y curve depth (in), no. p-y points on curve no. 2\n"),
              std::string::npos);
}

TEST_F(SoftClay, ExtendedCurveEndsAtTheLargestDeflection) {
    US_Profile(kSoftClyJ, 0.5);
    Print_Depth(1, 120.0);
    g_Input.Options.b_ExtendPYCurves = 1;
    g_PY.PYOutputMaxDefl[1] = 10.2;  // twice the last point 8.5 y50 = 5.1
    Range(1, 1);
    Compute_PY_Soft_Clay_J(1);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    const std::string report = Report();
    EXPECT_NE(report.find("p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading\n"),
              std::string::npos);
    // Point 2 doubled: y = 0.00284, p = 50.4 (2^(1/3)) = 63.50002
    EXPECT_NE(report.find("       0.00284          63.50002\n"), std::string::npos) << report;
    EXPECT_NE(report.find("      10.20000         756.00000\n"), std::string::npos);
    EXPECT_NE(Plot().find("Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. 1\n"),
              std::string::npos);
}

// A 36 in (914.4 mm x 25.4 mm) steel pipe 30 m long in soft clay (c from
// 10 kPa at the head to 40 kPa at 31 m, 6 kN/m3, e50 0.02) under head
// shears of 10 to 800 kN in steps of 10: at the deep nodes the deflection
// passes 1e-5 y50 on its way down the pile, and every load must converge.
// The head deflection grows with the load.
TEST(SoftClayPiles, HeadLoadSweepsConvergeAtEveryLoad) {
    const struct {
        const char* name;
        const char* loading;
        const char* layer;
    } sweeps[] = {
        {"static", "Loading STATIC\n", "1 0.0 31.0\n6.0 10.0 0.02\n6.0 40.0 0.02\n"},
        {"cyclic", "Loading CYCLIC\n100\n", "1 0.0 31.0\n6.0 10.0 0.02\n6.0 40.0 0.02\n"},
        {"J = 0.25", "Loading STATIC\n", "2 0.0 31.0\n6.0 10.0 0.02 0.25\n6.0 40.0 0.02 0.25\n"},
    };
    for (const auto& sweep : sweeps) {
        std::string input = std::string("TORVIP10\nOPTIONS\nUnits SI\nComputeEIOnly NO\n") + sweep.loading +
                            "PrintSummaryOnly YES\n1\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
                            "MaxDeflectionLimit\n2.54\nConvergenceTolerance\n2.54E-7\nEND OPTIONS\n"
                            "SECTIONS\n1\n1\n4\n30.0\n0\n914.4\n25.4\n345000\n200000000\n"
                            "SOIL LAYERS\n1\n" +
                            sweep.layer + "LOADING\n80\n";
        for (int32_t n = 1; n <= 80; ++n) input += std::to_string(n) + " 1 " + std::to_string(10 * n) + " 0.0 0.0 1\n";
        input += "END\n";
        const test::RunResult r = test::Run_LGO(input);
        EXPECT_EQ(r.status, 0) << sweep.name;
        EXPECT_EQ(r.report.find("Runtime Error No. 10"), std::string::npos) << sweep.name;
        // Pile-head shear and deflection of every solved case ("Line 13").
        std::vector<double> shears, deflections;
        std::istringstream plot(r.plot);
        for (std::string line; std::getline(plot, line);) {
            if (line.find("Line 13:") == std::string::npos) continue;
            double v = 0.0, y = 0.0;
            ASSERT_EQ(std::sscanf(line.c_str(), "%lf %lf", &v, &y), 2) << line;
            shears.push_back(v);
            deflections.push_back(y);
        }
        ASSERT_EQ(shears.size(), 80u) << sweep.name;
        for (std::size_t n = 0; n < shears.size(); ++n) {
            EXPECT_DOUBLE_EQ(shears[n], 10.0 * static_cast<double>(n + 1)) << sweep.name;
            if (n > 0) {
                EXPECT_GT(deflections[n], deflections[n - 1]) << sweep.name << ", " << shears[n] << " kN";
            }
        }
    }
}

}  // namespace
}  // namespace torvi
