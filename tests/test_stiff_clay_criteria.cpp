// Stiff clay criteria, with free water ("StfClyBW") and without ("StfClyAW",
// and "StfClyAK" with an initial line k x), checked against hand
// calculations from the published formulas (worked with an independent
// script; the key steps are in the comments).
//
// With free water, US: c = 1500 psf (10.4167 psi, also the average above),
// gamma' = 60 pcf, pile 24 in, e50 and k left to their defaults (1000..2000
// psf: e50 = 0.007, k = 500 pci static, 200 pci cyclic), y50 = e50 b = 0.168.
//   pct = 2 ca b + gamma b x + 2.83 ca x, pcd = 11 c b = 2750; the wedge
//   governs above x = 9 c b / (gamma b + 2.83 c) = 74.2 in.
// SI: c = 100 kPa, gamma' = 9 kN/m3, pile 0.6 m (e50 = 0.005, k = 271447.1
// static, 108578.84 cyclic), y50 = 0.003, crossover at 1.87 m.
// Without free water, US: c = 2500 psf (17.3611 psi), gamma' = 60 pcf, pile
// 24 in, e50 = 0.005 (default), y50 = 2.5 e50 b = 0.3; Pct = (0.5 x + 3 b) c
// + gamma x b, Pcd = 9 c b = 3750, crossover at 262.8 in.  SI: c = 120 kPa,
// gamma' = 9, pile 0.6 m, y50 = 0.0075, crossover at 6.6 m.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "core/warnings.h"
#include "pile/pile_solution.h"
#include "soil/py_frame.h"
#include "soil/stiff_clay_free_water.h"
#include "soil/stiff_clay_no_water.h"
#include "tests/drivers_fixture.h"
#include "tests/harness.h"
#include "tests/soil_fixture.h"

namespace torvi {
namespace {

using test::Labeled;
using test::Replaced;

constexpr int32_t kFreeWater = 3, kNoWater = 4, kNoWaterK = 5;
constexpr double kDeg = std::numbers::pi / 180.0;

constexpr const char* kAverageCohesion = "Average cohesion between ground surface and depth";

// The figures of every report line with this label, in order.
std::vector<double> Values_On_Lines(const std::string& report, const char* label) {
    const std::string prefix = Labeled(label, "").substr(0, 57);
    std::vector<double> values;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);)
        if (line.compare(0, prefix.size(), prefix) == 0)
            values.push_back(std::strtod(line.c_str() + prefix.size(), nullptr));
    return values;
}

class StiffClay : public test::SoilTest {
protected:
    // One layer of `model`, c uniform (psi | kPa), e50 and k from the input.
    void Profile(int32_t model, int32_t units, double c, double e50 = 0.0, double k = 0.0) {
        Use_Units(units);
        const bool us = units == 1;
        Uniform_Pile(us ? 24.0 : 0.6, us ? 480.0 : 20.0);
        const test::LayerEnd end{.gamma = us ? 60.0 / 1728.0 : 9.0, .c = c, .e50 = e50};
        Add_Layer(model, 0.0, us ? 480.0 : 20.0, end, end);
        g_Input.SoilProfile.kTop[1] = g_Input.SoilProfile.kBottom[1] = k;
    }
    void Compute(int32_t model) {
        if (model == kFreeWater) Compute_PY_Stiff_Clay_Free_Water(1);
        else if (model == kNoWater) Compute_PY_Stiff_Clay_No_Water(1);
        else Compute_PY_Stiff_Clay_No_Water_K(1);
    }
    double Modulus(int32_t model, double z, double Y) {
        g_Nodes.XNode[2] = g_Nodes.ZNode[2] = z;
        g_Nodes.YNode[2] = Y;
        Range(2, 2);
        Compute(model);
        return g_Nodes.EsNode[2];
    }
    std::string Printed(int32_t model, double z) {
        Print_Depth(1, z);
        Range(1, 1);
        Compute(model);
        EXPECT_EQ(g_Run.i_ErrorStatus, 0);
        return Report();
    }
};

struct ClayCase {
    const char* name;
    int32_t model, units;
    bool cyclic;
    double z, Y;
    double value;            // p at Y, or the modulus itself when is_modulus
    bool is_modulus = false;
};

constexpr double kUSc = 1500.0 / 144.0, kSIc = 100.0;
constexpr double kUScDry = 2500.0 / 144.0, kSIcDry = 120.0;

TEST_F(StiffClay, ResistanceMatchesHandCalculations) {
    const ClayCase cases[] = {
        // Free water, US static, z = 36: r = 1.5, As = 0.2345 + 0.2958796 (1.5)
        // - 0.0786111 (2.25) + 0.0068981 (3.375) = 0.524726; pc = pct = 1591.25;
        // E_i = 500 (36) = 18000.
        {"BW initial line", kFreeWater, 1, false, 36, 0.001, 18.0},
        {"BW 0.5 As y50", kFreeWater, 1, false, 36, 0.04407694305, 407.52993324832147},  // 0.5 pc sqrt(y/y50)
        {"BW 3 As y50", kFreeWater, 1, false, 36, 0.2644616583, 790.0845509765879},      // less 0.055 pc (2)^1.25
        {"BW 10 As y50", kFreeWater, 1, false, 36, -0.881538861, 548.9789820410854},     // the straight decline
        {"BW residual", kFreeWater, 1, false, 36, 1.763077722, 131.49424615827292},
        // z = 240: pc = pcd = 2750, As = 0.6, pu = 2750 (0.5 sqrt(3.6) - 0.411 - 0.45).
        {"BW flow side", kFreeWater, 1, false, 240, 0.0504, 753.1185165696033},
        {"BW flow side decline", kFreeWater, 1, false, 240, 1.008, 1066.1290696389128},
        {"BW flow side residual", kFreeWater, 1, false, 240, 2.016, 241.1290696389129},
        // Cyclic, z = 36: Ac = 0.3, yp = 4.1 As y50 = 0.361431; peak Ac pc =
        // 477.375 at 0.45 yp; E_i = 200 (36).
        {"BW cyclic peak", kFreeWater, 1, true, 36, 0.1626439198545, 477.375},
        {"BW cyclic decline", kFreeWater, 1, true, 36, 0.433717119612, 272.2308834538078},
        {"BW cyclic residual", kFreeWater, 1, true, 36, 0.72286186602, 97.63876690761572},
        {"BW cyclic initial line", kFreeWater, 1, true, 36, 0.001, 7.2},
        {"BW cyclic flow side peak", kFreeWater, 1, true, 240, 0.185976, 825.0},
        {"BW cyclic flow side decline", kFreeWater, 1, true, 240, 0.495936, 427.185},
        // SI, z = 1: As = 0.541204, pc = pct = 408.4; z = 6: pc = pcd = 660.
        {"BW SI initial line", kFreeWater, 2, false, 1.0, 0.0001, 27.14471},
        {"BW SI static", kFreeWater, 2, false, 1.0, 0.002, 163.11542239917245},
        {"BW SI flow side", kFreeWater, 2, false, 6.0, 0.01, 360.9023904569261},
        {"BW SI flow side residual", kFreeWater, 2, false, 6.0, 0.05, 57.8709767133391},
        {"BW SI cyclic", kFreeWater, 2, true, 1.0, 0.002, 114.7183917243379},
        {"BW SI cyclic decline", kFreeWater, 2, true, 6.0, 0.01, 81.13159999999998},

        // Without free water, US static, z = 60: Pct = (30 + 72) 17.3611 +
        // 0.034722 (60)(24) = 1820.833 = pu; p = 0.5 pu (y / 0.3)^(1/4).
        {"AW at y50", kNoWater, 1, false, 60, 0.3, 910.4166666666665},
        {"AW at 4 y50", kNoWater, 1, false, 60, 1.2, 1287.523597410505},
        {"AW beyond 16 y50", kNoWater, 1, false, 60, -10.56, 1820.8333333333333},
        // Below 0.00002 b = 0.00048: the secant at that deflection,
        // 0.5 pu (y50 / 0.00048)^0.75 / y50 = 379340.278.
        {"AW small deflection", kNoWater, 1, false, 60, 0.0001, 379340.2777777777, true},
        {"AW flow side", kNoWater, 1, false, 360, 0.3, 1875.0},
        {"AW flow side at 16 y50", kNoWater, 1, false, 360, 4.8, 3750.0},
        // StfClyAK: k = 1000 pci (2000..4000 psf), E_i = k x_g.
        {"AK initial line", kNoWaterK, 1, false, 60, 0.0001, 6.0},
        {"AK curve", kNoWaterK, 1, false, 60, 1.2, 1287.523597410505},
        {"AK flow side initial line", kNoWaterK, 1, false, 360, 0.0001, 36.0},
        // Cyclic with N = 100 (log10 N = 2): y stretched by 1 + 0.6 (2) = 2.2,
        // pu reached at 35.2 y50 = 10.56.
        {"AW cyclic", kNoWater, 1, true, 60, 0.3, 747.5401603816564},
        {"AW cyclic at 16 y50", kNoWater, 1, true, 60, 4.8, 1495.0803207633128},
        {"AW cyclic at 35.2 y50", kNoWater, 1, true, 60, 10.56, 1820.833333333333},
        {"AK cyclic initial line", kNoWaterK, 1, true, 360, 0.0001, 14.4},  // k = 400 pci
        {"AK cyclic curve", kNoWaterK, 1, true, 360, 1.2, 2177.261532968575},
        // SI, z = 2: Pct = (1 + 1.8) 120 + 9 (2)(0.6) = 346.8; z = 8: Pcd = 648.
        {"AW SI at y50", kNoWater, 2, false, 2.0, 0.0075, 173.4},
        {"AW SI small deflection", kNoWater, 2, false, 2.0, 0.00001, 2890000.0, true},
        {"AW SI flow side", kNoWater, 2, false, 8.0, 0.03, 458.2051942088828},
        {"AK SI initial line", kNoWaterK, 2, false, 2.0, 0.00001, 5.428944},  // k = 271447.2
        {"AW SI cyclic", kNoWater, 2, true, 8.0, 0.12, 532.0706898972778},
        {"AK SI cyclic", kNoWaterK, 2, true, 2.0, 0.03, 201.35314656893388},
    };
    for (const ClayCase& t : cases) {
        TearDown();
        SetUp();
        const bool dry = t.model != kFreeWater;
        Profile(t.model, t.units, t.units == 1 ? (dry ? kUScDry : kUSc) : (dry ? kSIcDry : kSIc));
        g_Input.Options.b_CyclicLoading = t.cyclic;
        g_Input.Options.NumCycles = t.cyclic ? 100.0 : 0.0;
        const double es = Modulus(t.model, t.z, t.Y);
        EXPECT_EQ(g_Run.i_ErrorStatus, 0) << t.name;
        const double expected = t.is_modulus ? t.value : t.value / std::fabs(t.Y);
        EXPECT_NEAR(es, expected, 1e-9 * expected) << t.name;
    }
}

TEST_F(StiffClay, CoefficientFits) {
    EXPECT_DOUBLE_EQ(fn_As_Stiff_Clay_Free_Water(0.0), 0.2345);
    EXPECT_DOUBLE_EQ(fn_Ac_Stiff_Clay_Free_Water(0.0), 0.2);
    EXPECT_NEAR(fn_As_Stiff_Clay_Free_Water(1.0), 0.2345 + 0.2958796 - 0.0786111 + 0.0068981, 1e-15);
    EXPECT_NEAR(fn_Ac_Stiff_Clay_Free_Water(1.0), 0.29, 1e-6);
    EXPECT_DOUBLE_EQ(fn_Ac_Stiff_Clay_Free_Water(1.5), 0.3);  // the cubic exceeds 0.3 there
    EXPECT_DOUBLE_EQ(fn_As_Stiff_Clay_Free_Water(3.4), 0.6);
}

// Default e50 and k by the undrained strength, at the band edges of 1000,
// 2000 and 4000 psf (6.9444, 13.8889, 27.7778 psi).
TEST_F(StiffClay, DefaultsAtTheBandEdges) {
    struct {
        double psf, e50, k_static;
    } bands[] = {{999.99, 0.011, 250.0},  {1000.0, 0.007, 500.0},  {1999.99, 0.007, 500.0},
                 {2000.0, 0.005, 1000.0}, {3999.99, 0.005, 1000.0}, {4000.0, 0.004, 2000.0}};
    for (const auto& t : bands) {
        for (int32_t model : {kFreeWater, kNoWater, kNoWaterK}) {
            TearDown();
            SetUp();
            Profile(model, 1, t.psf / 144.0);
            const std::string report = Printed(model, 120.0);
            const char* e50_label = model == kFreeWater ? "Epsilon50" : model == kNoWater ? "Epsilon-50" : "Epsilon_50";
            EXPECT_NE(report.find(Labeled(e50_label, Format_Fixed(t.e50, 12, 5))), std::string::npos)
                << t.psf << " " << model << report;
            if (model == kFreeWater) {
                EXPECT_NE(report.find(Labeled("k", Format_Fixed(t.k_static, 12, 3) + " pci")), std::string::npos)
                    << t.psf;
            }
            if (model == kNoWaterK) {
                EXPECT_NE(report.find(Labeled("k_py", Format_Fixed(t.k_static, 12, 0) + " pci")), std::string::npos)
                    << t.psf << report;
            }
        }
    }
    // SI bands at 47.88, 95.76, 191.52 kPa; cyclic k 108578.84 (free water).
    TearDown();
    SetUp();
    Profile(kFreeWater, 2, 100.0);
    g_Input.Options.b_CyclicLoading = true;
    EXPECT_NEAR(Modulus(kFreeWater, 2.0, 0.0), 108578.84 * 2.0, 1e-6);
    TearDown();
    SetUp();
    Profile(kNoWaterK, 2, 47.88);
    g_Input.Options.b_CyclicLoading = true;  // just below the first bound: 27144.71 cyclic
    EXPECT_NEAR(Modulus(kNoWaterK, 2.0, 0.0), 27144.71 * 2.0, 1e-6);
}

// The default e50 by strength band (0.011 below 1000 psf, 0.007 to 2000,
// 0.005 to 4000, 0.004 above; the SI bands at the same strengths in kPa)
// sets y50, and so the deflection where each curve reaches its reference
// point: with free water p = 0.5 pc sqrt(As) at y = As y50 (y50 = e50 b),
// without p = 0.5 pu at y = y50 = 2.5 e50 b.  Layer 1 of uniform c (ca = c),
// k by default (the initial line lies far above these points).
//   US, b = 24 in, gamma' = 60 pcf, z = 60 in, r = 2.5: As = 0.590663,
//   pc = min(2 c b + gamma' b z + 2.83 c z, 11 c b) = 217.8 c + 50 (c in psi),
//   pu = min((0.5 z + 3 b) c + gamma' z b, 9 c b) = 102 c + 50.
//   SI, b = 0.6 m, gamma' = 9 kN/m3, z = 1 m, r = 1.667: As = 0.541204,
//   pc = 4.03 c + 5.4, pu = 2.3 c + 5.4 (c in kPa).
TEST_F(StiffClay, DefaultEpsilon50ByStrengthBand) {
    struct Band {
        int32_t units;
        double c;    // psf | kPa, as the input gives it
        double e50;  // the published default for the band
    };
    const Band bands[] = {
        {1, 700.0, 0.011}, {1, 1500.0, 0.007}, {1, 3000.0, 0.005}, {1, 5000.0, 0.004},
        {2, 40.0, 0.011},  {2, 70.0, 0.007},   {2, 150.0, 0.005},  {2, 250.0, 0.004},
    };
    for (const Band& t : bands) {
        const bool us = t.units == 1;
        const double c = us ? t.c / 144.0 : t.c;
        const double b = us ? 24.0 : 0.6, gamma = us ? 60.0 / 1728.0 : 9.0, z = us ? 60.0 : 1.0;
        const double r = z / b;
        const double As = 0.2345 + 0.2958796 * r - 0.0786111 * r * r + 0.0068981 * r * r * r;
        const double pc = std::min(2.0 * c * b + gamma * b * z + 2.83 * c * z, 11.0 * c * b);
        const double pu = std::min((0.5 * z + 3.0 * b) * c + gamma * z * b, 9.0 * c * b);
        for (const int32_t model : {kFreeWater, kNoWater, kNoWaterK}) {
            TearDown();
            SetUp();
            Profile(model, t.units, c);
            const double y = model == kFreeWater ? As * t.e50 * b : 2.5 * t.e50 * b;
            const double p = model == kFreeWater ? 0.5 * pc * std::sqrt(As) : 0.5 * pu;
            const double es = Modulus(model, z, y);
            EXPECT_EQ(g_Run.i_ErrorStatus, 0) << t.c;
            EXPECT_NEAR(es * y, p, 1e-9 * p)
                << (us ? "US " : "SI ") << t.c << (us ? " psf" : " kPa") << ", model " << model << ", e50 " << t.e50;
        }
    }
}

TEST_F(StiffClay, InputKAndItsBottomValue) {
    for (int32_t model : {kFreeWater, kNoWaterK}) {
        TearDown();
        SetUp();
        Profile(model, 1, kUSc, 0.0, 300.0);
        g_Input.SoilProfile.kBottom[1] = 0.0;
        // A bottom value of 0 becomes the top value: constant k, E_i = 300 x.
        EXPECT_DOUBLE_EQ(Modulus(model, 120.0, 0.0), 300.0 * 120.0) << model;
        EXPECT_DOUBLE_EQ(g_Input.SoilProfile.kBottom[1], 300.0);
        // k linear over the layer: 300 at the top, 700 at 480: 400 at 120.
        g_Input.SoilProfile.kBottom[1] = 700.0;
        EXPECT_DOUBLE_EQ(Modulus(model, 120.0, 0.0), 400.0 * 120.0) << model;
        // A negative k asks for the default (500 pci): never a negative modulus.
        g_Input.SoilProfile.kTop[1] = g_Input.SoilProfile.kBottom[1] = -50.0;
        EXPECT_DOUBLE_EQ(Modulus(model, 120.0, 0.0), 500.0 * 120.0) << model;
    }
}

TEST_F(StiffClay, CohesionErrorsAndStrengthWarnings) {
    const struct {
        int32_t model, status;
        const char* text;
    } cases[] = {{kFreeWater, 114, "Problem:  A zero was input for the cohesion of a stiff clay. "},
                 {kNoWater, 113, "Solution: Please check the values of soil shear strength and revise the input data."},
                 {kNoWaterK, 113, "Solution:  Please check the values of soil shear strength and revise "}};
    for (const auto& t : cases) {
        TearDown();
        SetUp();
        Profile(t.model, 1, 0.0);
        Place_Nodes(8);
        Range(1, 1);  // the layer top: no strength, no resistance, no error
        g_Nodes.YNode[1] = 0.5;
        Compute(t.model);
        EXPECT_EQ(g_Run.i_ErrorStatus, 0) << t.model;
        EXPECT_DOUBLE_EQ(g_Nodes.EsNode[1], 0.0);
        Range(1, 2);
        Compute(t.model);
        EXPECT_EQ(g_Run.i_ErrorStatus, t.status);
        EXPECT_NE(Report().find(t.text), std::string::npos) << Report();
        EXPECT_NE(Messages().find(t.text), std::string::npos);
        // A negative strength is refused even at the layer top.
        g_Run.i_ErrorStatus = 0;
        g_Input.SoilProfile.StrengthC[1] = -1.0;
        Range(1, 1);
        Compute(t.model);
        EXPECT_EQ(g_Run.i_ErrorStatus, t.status);
    }
    // Warnings away from interfaces: 400 psf and 9000 psf.
    TearDown();
    SetUp();
    Profile(kFreeWater, 1, 400.0 / 144.0);
    Modulus(kFreeWater, 120.0, 0.1);
    EXPECT_EQ(g_Warnings.WarnCount[3051], 1);
    EXPECT_EQ(g_Warnings.WarnCount[3052], 0);
    TearDown();
    SetUp();
    Profile(kNoWater, 1, 9000.0 / 144.0);
    Modulus(kNoWater, 120.0, 0.1);
    EXPECT_EQ(g_Warnings.WarnCount[3062], 1);
}

TEST_F(StiffClay, NumberOfCyclesBelowOne) {
    Profile(kNoWater, 1, kUScDry);
    g_Input.Options.NumCycles = -5.0;
    Modulus(kNoWater, 60.0, 0.3);
    EXPECT_DOUBLE_EQ(g_Input.Options.NumCycles, 1.0);
    TearDown();
    SetUp();
    Profile(kNoWaterK, 1, kUScDry);
    g_Input.Options.NumCycles = 0.0;
    Modulus(kNoWaterK, 60.0, 0.3);
    EXPECT_DOUBLE_EQ(g_Input.Options.NumCycles, 1.0);
    // A negative count stays in the input but acts as one cycle, not as the
    // logarithm of a negative number: the cyclic curve equals the static one.
    g_Input.Options.NumCycles = -5.0;
    g_Input.Options.b_CyclicLoading = true;
    EXPECT_NEAR(Modulus(kNoWaterK, 60.0, 0.3), 910.4166666666665 / 0.3, 1e-9);
    EXPECT_DOUBLE_EQ(g_Input.Options.NumCycles, -5.0);
}

TEST_F(StiffClay, ZeroDeflectionOnASlopeTakesTheUphillFactor) {
    // 20 degree slope: a node without deflection counts as moving negatively,
    // against the slope: f = 1 / (1 - tan 20) = 1.572253.  Free water, z = 36:
    // pct = 1591.25 x 1.572253 = 2501.848, still below pcd = 2750.
    Profile(kFreeWater, 1, kUSc);
    g_Input.BatterSlope.SlopeAngle = g_Input.BatterSlope.EffectiveSlopeAngle = 20.0 * kDeg;
    const std::string report = Printed(kFreeWater, 36.0);
    EXPECT_NE(report.find(Labeled("Sloping Ground Factor", "       1.572")), std::string::npos) << report;
    EXPECT_NE(report.find(Labeled("pct", "    2501.848 lb/in")), std::string::npos) << report;
    // Moving down the slope: 1 / (1 + tan 20) = 0.73319; AW at z = 60:
    // Pct = 1820.833 x 0.73319 = 1335.02, p(y50) = 667.51.
    TearDown();
    SetUp();
    Profile(kNoWater, 1, kUScDry);
    g_Input.BatterSlope.SlopeAngle = g_Input.BatterSlope.EffectiveSlopeAngle = 20.0 * kDeg;
    EXPECT_NEAR(Modulus(kNoWater, 60.0, 0.3) * 0.3, 0.5 * 1820.8333333333333 / (1.0 + std::tan(20.0 * kDeg)), 1e-9);
}

TEST_F(StiffClay, FreeWaterModulusNotANumberAndGenericUnits) {
    Profile(kFreeWater, 1, kUSc);
    Uniform_Pile(std::nan(""), 480.0);
    Modulus(kFreeWater, 36.0, 0.1);
    EXPECT_EQ(g_Run.i_ErrorStatus, 282);
    EXPECT_NE(Report().find("not-a-number for node number 2."), std::string::npos);
    EXPECT_NE(Messages().find("**** Runtime Error No. 82 ****"), std::string::npos);
    // Generic units: no default k, e50; the run ends naming the criterion.
    for (int32_t model : {kFreeWater, kNoWater, kNoWaterK}) {
        TearDown();
        SetUp();
        Profile(model, 1, kUSc);
        g_Input.Options.IUNITS = 3;
        Modulus(model, 36.0, 0.1);
        EXPECT_EQ(g_Run.i_ErrorStatus, 283) << model;
        EXPECT_NE(Report().find(model == kFreeWater ? "for the p-y criterion StfClyBW."
                                : model == kNoWater ? "for the p-y criterion StfClyAW."
                                                    : "for the p-y criterion StfClyAK."),
                  std::string::npos);
    }
}

// In a layer below the first, the average strength ca of a curve is the
// mean of c there and at the node one increment above (c alone at the
// layer's first node).  A printed curve must be the analysis's curve at its
// depth, whatever else is printed.  Layer 2 from 12 to 300 in with c from
// 500 to 2900 psf (100 psf per ft), 60 pcf, pile 24 in x 600 in in 100
// increments (h = 6 in); e50 and k by default (0.011, 250 pci below 1000 psf).
TEST_F(StiffClay, PrintedCurveIsTheAnalysisCurveAtItsDepth) {
    auto setup = [this] {
        Use_Units(1);
        Uniform_Pile(24.0, 600.0);
        const double gamma = 60.0 / 1728.0;
        Add_Layer(kFreeWater, 0.0, 12.0, {.gamma = gamma, .c = 500.0 / 144.0}, {.gamma = gamma, .c = 500.0 / 144.0});
        Add_Layer(kFreeWater, 12.0, 300.0, {.gamma = gamma, .c = 500.0 / 144.0},
                  {.gamma = gamma, .c = 2900.0 / 144.0});
        Add_Layer(kFreeWater, 300.0, 600.0, {.gamma = gamma, .c = 2900.0 / 144.0},
                  {.gamma = gamma, .c = 2900.0 / 144.0});
        Place_Nodes(100);
    };
    auto print = [this](std::initializer_list<double> depths, int32_t directions = 1) {
        int32_t j = 0;
        for (double z : depths) Print_Depth(++j, z);
        Range(1, j);
        g_PY.i_Num_py_Directions = directions;
        Compute_PY_Stiff_Clay_Free_Water(2);
        EXPECT_EQ(g_Run.i_ErrorStatus, 0);
        return Report();
    };
    auto ca_line = [](const char* psf) { return Labeled(kAverageCohesion, psf); };

    // At 36 in: ca = (650 + 700) / 2 = 675 psf, whether 24 in is printed
    // before it or not.  pct = 2 ca b + gamma b x + 2.83 ca x = 225 + 30 +
    // 477.5625 = 732.5625 < pcd = 11 c b = 1283.33; As(1.5) = 0.5247255;
    // at 0.5 As y50 = 0.0692638 (y50 = 0.264), p = 0.5 pc sqrt(As / 2) =
    // 187.61423 (below E_i y = 9000 y).
    setup();
    const std::string alone = print({36.0});
    const std::string alone_plot = Plot();
    EXPECT_NE(alone.find(ca_line("   675.00000 psf")), std::string::npos) << alone;
    EXPECT_NE(alone.find("       0.06926         187.61423\n"), std::string::npos) << alone;
    TearDown();
    SetUp();
    setup();
    const std::string with_24 = print({24.0, 36.0});
    ASSERT_GT(with_24.size(), alone.size());
    EXPECT_EQ(with_24.substr(with_24.size() - alone.size()), alone);
    EXPECT_NE(with_24.find(ca_line("   575.00000 psf")), std::string::npos) << with_24;  // (550 + 600) / 2
    const std::string with_24_plot = Plot();
    ASSERT_GT(with_24_plot.size(), alone_plot.size());
    EXPECT_EQ(with_24_plot.substr(with_24_plot.size() - alone_plot.size()),
              Replaced(alone_plot, "curve no. 1\n", "curve no. 2\n"));

    // The analysis at the node at 36 in (node 7; layer 2 holds nodes 3 to
    // 50) deflected to 0.5 As y50.
    TearDown();
    SetUp();
    setup();
    g_Nodes.YNode[7] = 0.06926376765;
    Range(3, 50);
    Compute_PY_Stiff_Clay_Free_Water(2);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    EXPECT_NEAR(g_Nodes.EsNode[7] * g_Nodes.YNode[7], 187.6142320347045, 1e-9 * 187.6);

    // Node above on the layer top (18 in: ca = (500 + 550) / 2), and a
    // depth whose node would be the layer's first (16 in: c alone, 533.333).
    // Both directions of movement on a slope print the same ca.
    TearDown();
    SetUp();
    setup();
    g_Input.BatterSlope.SlopeAngle = g_Input.BatterSlope.EffectiveSlopeAngle = 10.0 * kDeg;
    const std::string edges = print({16.0, 18.0}, 2);
    const std::size_t first = edges.find(ca_line("   533.33333 psf"));
    EXPECT_NE(first, std::string::npos) << edges;
    EXPECT_NE(edges.find(ca_line("   533.33333 psf"), first + 1), std::string::npos) << edges;
    const std::size_t second = edges.find(ca_line("   525.00000 psf"));
    EXPECT_NE(second, std::string::npos) << edges;
    EXPECT_NE(edges.find(ca_line("   525.00000 psf"), second + 1), std::string::npos) << edges;

    // A pile battered 20 degrees (ground level: effective slope -20 degrees,
    // so two printed directions).  Consecutive nodes lie h cos 20 = 5.638 in
    // apart in depth, not 6 in.  The curve printed at the depth of node 7,
    // z = 36 cos 20 = 33.829 in (c = 681.91 psf), takes c of the node above
    // at 30 cos 20 = 28.191 in (634.92 psf): ca = 658.42 psf (the plumb
    // increment would give 656.91).  x = z, r = x / b = 1.40954, As from the
    // cubic fit; e50 = 0.011, y50 = 0.264.  pct = (2 ca b + gamma b x +
    // 2.83 ca x) f, with f = 1 / (1 - tan 20) = 1.5723 for the positive
    // direction and 1 / (1 + tan 20) = 0.7332 for the negative one; pcd =
    // 11 c b = 1250.2 stays above both.  Printed point 2, y = 0.5 As y50:
    // p = 0.5 pc sqrt(As / 2), below the initial line 250 x y.
    const double batter = 20.0 * kDeg;
    const double z = 36.0 * std::cos(batter), above = 30.0 * std::cos(batter);
    auto c_psf = [](double depth) { return 500.0 + 100.0 * (depth - 12.0) / 12.0; };
    const double c = c_psf(z) / 144.0, ca = 0.5 * (c_psf(z) + c_psf(above)) / 144.0;
    const double b = 24.0, r = z / b;
    const double As = 0.2345 + 0.2958796 * r - 0.0786111 * r * r + 0.0068981 * r * r * r;
    const double y = 0.5 * As * 0.011 * b;
    const double pct = 2.0 * ca * b + (60.0 / 1728.0) * b * z + 2.83 * ca * z;
    const double f_positive = 1.0 / (1.0 - std::tan(batter)), f_negative = 1.0 / (1.0 + std::tan(batter));
    ASSERT_LT(pct * f_positive, 11.0 * c * b);
    const double p[2] = {0.5 * pct * f_positive * std::sqrt(0.5 * As), 0.5 * pct * f_negative * std::sqrt(0.5 * As)};
    auto battered = [&] {
        setup();
        g_Input.BatterSlope.BatterAngle = batter;
        g_Input.BatterSlope.EffectiveSlopeAngle = -batter;
        for (int32_t i = 1; i <= g_Nodes.i_NumNodes; ++i) g_Nodes.ZNode[i] = g_Nodes.XNode[i] * std::cos(batter);
    };
    TearDown();
    SetUp();
    battered();
    const std::string leaning = print({z}, 2);
    const std::vector<double> ca_printed = Values_On_Lines(leaning, kAverageCohesion);
    ASSERT_EQ(ca_printed.size(), 2u) << leaning;
    for (const double v : ca_printed) EXPECT_NEAR(v, 144.0 * ca, 1e-5) << leaning;
    const std::vector<test::PlotRow> points = test::Plot_Rows(Plot(), "Line 8(2)");
    ASSERT_EQ(points.size(), 2u);
    for (int32_t d = 0; d < 2; ++d) {
        EXPECT_NEAR(points[d].v[0], y, 1e-7 * y) << "direction " << d + 1;
        EXPECT_NEAR(points[d].v[1], p[d], 1e-7 * p[d]) << "direction " << d + 1;
    }
    // The analysis at node 7 (layer 2 holds nodes 4 to 54 of the battered
    // pile), deflected positively to the same y, meets the printed curve.
    TearDown();
    SetUp();
    battered();
    g_Nodes.YNode[7] = y;
    Range(4, 54);
    Compute_PY_Stiff_Clay_Free_Water(2);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    EXPECT_NEAR(g_Nodes.EsNode[7] * y, p[0], 1e-9 * p[0]);
}

// The same through the entry point, in the run's own printed curves (before
// the load cases, or extended after them): stiff clay with free water in
// three layers, the second from 1 to 25 ft with c from 500 to 2900 psf; a
// 50 ft pile in 100 increments (h = 6 in).  The curve at 3 ft has ca =
// (650 + 700) / 2 psf alone and with the curve at 2 ft printed too.  On the
// pile battered 20 degrees the node above lies h cos 20 = 5.638 in higher,
// at 30.362 in (653.015 psf): ca = 676.508 psf in both printed directions.
TEST(StiffClayThroughLGO, PrintedCurveDoesNotDependOnOtherPrintedDepths) {
    auto input = [](const char* extend, const char* depths, double batter_deg) {
        return std::string("TORVIP10\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nPrintPYCurves YES\n") + extend +
               "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
               "ConvergenceTolerance\n0.00001\nEND OPTIONS\n"
               "SECTIONS\n1\n1\n11\n50.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91371368\n36.91371368\n"
               "2549.353351\n2549.353351\n"
               "SOIL LAYERS\n3\n3 0.0 1.0\n60.0 500.0 0.0 0.0\n60.0 500.0 0.0 0.0\n"
               "3 1.0 25.0\n60.0 500.0 0.0 0.0\n60.0 2900.0 0.0 0.0\n"
               "3 25.0 60.0\n60.0 2900.0 0.0 0.0\n60.0 2900.0 0.0 0.0\n"
               "PILE BATTER AND SLOPE\n0.0\n" +
               std::to_string(batter_deg) + "\nDEPTHS OF PRINTED P-Y CURVES\n" + depths +
               "LOADING\n1\n1 1 20000.0 0.0 0.0 1\nEND\n";
    };
    // The report block of the curve at 3 ft (its first direction), from its
    // title to the blank lines that close it.
    auto curve_at_3_ft = [](const std::string& report) {
        const std::size_t depth = report.find(Labeled("Depth of p-y curve below pile head", "       3.000 ft"));
        if (depth == std::string::npos) return std::string();
        const std::size_t from = report.rfind("p-y Curve Computed", depth);
        return report.substr(from, report.find("\n\n\n", depth) - from);
    };
    auto c_psf = [](double depth_in) { return 500.0 + 100.0 * (depth_in - 12.0) / 12.0; };
    for (const double batter_deg : {0.0, 20.0}) {
        const double ca_psf = 0.5 * (c_psf(36.0) + c_psf(36.0 - 6.0 * std::cos(batter_deg * kDeg)));
        for (const char* extend : {"", "ExtendPYCurvesMaximumDisp YES\n"}) {
            SCOPED_TRACE(std::string(extend) + "batter " + std::to_string(batter_deg));
            const test::RunResult alone = test::Run_LGO(input(extend, "1\n1 3.0\n", batter_deg));
            const test::RunResult with_2 = test::Run_LGO(input(extend, "2\n1 2.0\n2 3.0\n", batter_deg));
            ASSERT_EQ(alone.status, 0);
            ASSERT_EQ(with_2.status, 0);
            const std::vector<double> ca = Values_On_Lines(alone.report, kAverageCohesion);
            EXPECT_EQ(ca.size(), batter_deg > 0.0 ? 2u : 1u) << alone.report;  // one curve per direction
            for (const double v : ca) EXPECT_NEAR(v, ca_psf, 1e-5);
            const std::string curve = curve_at_3_ft(alone.report);
            EXPECT_FALSE(curve.empty());
            EXPECT_EQ(curve_at_3_ft(with_2.report), curve);
        }
    }
}

// Printed curves: free water static (steps of As y50 / 2 to 6 As y50, then
// 10, 14, 18, 19 As y50) and cyclic (its own row layout); without free
// water the points 16 t^4 y50 where p = t pu.
TEST_F(StiffClay, PrintedCurves) {
    Profile(kFreeWater, 1, kUSc);
    std::string report = Printed(kFreeWater, 36.0);
    EXPECT_NE(report.find("p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water\n"), std::string::npos);
    for (const std::string& line :
         {Labeled("Equivalent depth of p-y curve", "       3.000 ft"),
          Labeled("Undrained cohesion at curve depth", "    1500.000 psf"),
          Labeled("Average cohesion between ground surface and depth", "  1500.00000 psf"),
          Labeled("Average Eff. Unit Weight", "      60.000 pcf"), Labeled("y50", "       0.168 in"),
          Labeled("As", "     0.52473"), Labeled("pct", "    1591.250 lb/in"), Labeled("pcd", "    2750.000 lb/in"),
          Labeled("pu", "     131.494 lb/in")})
        EXPECT_NE(report.find(line), std::string::npos) << line << report;
    for (const char* row : {"       0.04408         407.52993\n", "       0.35262         807.12526\n",
                            "       0.88154         548.97898\n", "       1.58677         131.49425\n",
                            "       1.67492         131.49425\n"})
        EXPECT_NE(report.find(row), std::string::npos) << row << report;
    EXPECT_NE(Plot().find("Line 8(17): y(in), p(lb/in), for static stiff clay w/free water\n"), std::string::npos);

    TearDown();
    SetUp();
    Profile(kFreeWater, 1, kUSc);
    g_Input.Options.b_CyclicLoading = true;
    g_Input.Options.NumCycles = 20.0;
    report = Printed(kFreeWater, 36.0);
    EXPECT_NE(report.find(Labeled("Number of Cycles of Loading", "         20. cycles")), std::string::npos);
    // 0.45 yp = 0.162644 at the peak 477.375; 1.8 yp = 0.650576 at 97.639.
    EXPECT_NE(report.find("       0.162644       477.375000\n"), std::string::npos) << report;
    EXPECT_NE(report.find("       0.650576        97.638767\n"), std::string::npos) << report;

    TearDown();
    SetUp();
    Profile(kNoWater, 1, kUScDry);
    report = Printed(kNoWater, 60.0);
    // t = 5/15: y = 16 (1/81) 0.3 = 0.059259, p = 1820.833 / 3 = 606.944.
    EXPECT_NE(report.find("       0.05926         606.94444\n"), std::string::npos) << report;
    EXPECT_NE(report.find("       6.00000        1820.83333\n"), std::string::npos);  // 1.25 (16) y50
    EXPECT_NE(report.find(Labeled("Pu", "    1820.833 lb/in")), std::string::npos);

    TearDown();
    SetUp();
    Profile(kNoWaterK, 2, kSIcDry);
    report = Printed(kNoWaterK, 2.0);
    EXPECT_NE(report.find("p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water\n"
                          "with Option of Defining Initial k\n"),
              std::string::npos);
    EXPECT_NE(report.find(Labeled("k_py", "     271447. kN/m3")), std::string::npos) << report;
    EXPECT_NE(Plot().find("Line 7:  Stiff clay w/o free water with k p-y curve depth (m), no. p-y points on curve no. 1"),
              std::string::npos);
}

}  // namespace
}  // namespace torvi
