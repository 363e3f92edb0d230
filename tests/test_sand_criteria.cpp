// Reese sand and API sand criteria and their shared routines, checked
// against hand calculations from the published formulas (worked with an
// independent script of the formulas; the key steps are in the comments).
//
// US profile: phi = 30 deg, gamma' = 64 pcf = 0.037037 pci (below the water
// table), k = 40 pci, pile 24 in wide, one layer 0..720 in.
//   K0 = 0.4, Ka = tan^2(30) = 1/3, Kp = 3, beta = 60 deg, alpha = 15 deg.
//   Wedge Pst = gamma H [K0 H tan(phi) sin(beta) / (tan(beta - phi) cos(alpha))
//               + tan(beta) / tan(beta - phi) (b + H tan(beta) tan(alpha))
//               + K0 H tan(beta) (tan(phi) sin(beta) - tan(alpha)) - Ka b]
//   Flow  Psd = b gamma x [Ka (tan^8(beta) - 1) + K0 tan(phi) tan^4(beta)]
//             = b gamma x [26.667 + 2.0785] = 28.745 b gamma x
//   The wedge governs above x = 328 in (13.7 b), the flow below.
// SI profile: phi = 32 deg, gamma' = 19 kN/m3 (above the water table),
// k = 16000 kN/m3, pile 0.6 m, one layer 0..20 m; crossover near 9.0 m.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "core/warnings.h"
#include "pile/nodes.h"
#include "pile/pile_solution.h"
#include "soil/api_sand.h"
#include "soil/py_frame.h"
#include "soil/reese_sand.h"
#include "soil/sand_resistance.h"
#include "tests/soil_fixture.h"

namespace torvi {
namespace {

using test::Labeled;

constexpr int32_t kReese = 6, kAPI = 7;
constexpr double kDeg = std::numbers::pi / 180.0;

class SandCriteria : public test::SoilTest {
protected:
    void US_Sand(int32_t model, double k = 40.0) {
        Use_Units(1);
        Uniform_Pile(24.0, 720.0);
        const test::LayerEnd end{.gamma = 64.0 / 1728.0, .phi = 30.0};
        Add_Layer(model, 0.0, 720.0, end, end);
        g_Input.SoilProfile.kTop[1] = g_Input.SoilProfile.kBottom[1] = k;
    }
    void SI_Sand(int32_t model, double k = 16000.0) {
        Use_Units(2);
        Uniform_Pile(0.6, 20.0);
        const test::LayerEnd end{.gamma = 19.0, .phi = 32.0};
        Add_Layer(model, 0.0, 20.0, end, end);
        g_Input.SoilProfile.kTop[1] = g_Input.SoilProfile.kBottom[1] = k;
    }
    void Compute(int32_t model) { model == kReese ? Compute_PY_Reese_Sand(1) : Compute_PY_API_Sand(1); }
    // Secant modulus of one node at depth z deflected by Y.
    double Modulus(int32_t model, double z, double Y) {
        g_Nodes.XNode[2] = g_Nodes.ZNode[2] = z;
        g_Nodes.YNode[2] = Y;
        Range(2, 2);
        Compute(model);
        return g_Nodes.EsNode[2];
    }
};

struct ResistanceCase {
    const char* name;
    int32_t units, model;
    bool cyclic;
    double slope_deg, z, Y, p;  // p: soil resistance at |Y|, so EsNode = p / |Y|
};

TEST_F(SandCriteria, ResistanceMatchesHandCalculations) {
    const ResistanceCase cases[] = {
        // Reese, US static, z = 36 (H/b = 1.5: A = 1.76, B = 1.27): Pst = 177.095,
        // Psd = 919.844, pu = 311.687, pm = 224.911 at ym = 0.4, yu = 0.9,
        // m = 173.553, n = pm / (m ym) = 3.2398, C = pm / ym^(1/n) = 298.428,
        // yk = (C / (k x))^(n/(n-1)) = 0.10264 with k x = 1440.
        {"Reese initial line", 1, kReese, false, 0, 36, 0.05, 1440.0 * 0.05},
        {"Reese parabola", 1, kReese, false, 0, 36, 0.25, 194.5388882366852},  // C 0.25^(1/n)
        {"Reese straight line", 1, kReese, false, 0, 36, -0.6, 259.62149242271164},  // pm + m (0.2)
        {"Reese beyond yu", 1, kReese, false, 0, 36, 1.5, 311.68746702863064},
        // z = 120 (H/b = 5: A = 0.88, B = 0.5), wedge 1304.020 < flow 3066.147.
        {"Reese wedge side", 1, kReese, false, 0, 120, 0.6, 850.2211732070742},
        // z = 480, flow 12264.588 < wedge 17450.990: pu = 0.88 Psd = 10792.837,
        // yk = 0.22528 (k x = 19200).
        {"Reese flow side, parabola", 1, kReese, false, 0, 480, 0.3, 5148.25688265579},
        {"Reese flow side, pu", 1, kReese, false, 0, 480, 1.2, 10792.837256302653},
        // Cyclic, z = 36: A = 1.11, B = 0.86, pu = 196.576, pm = 152.302.
        {"Reese cyclic parabola", 1, kReese, true, 0, 36, 0.25, 136.53228531964757},
        {"Reese cyclic line", 1, kReese, true, 0, 36, 0.6, 170.01134565198035},
        {"Reese cyclic pu", 1, kReese, true, 0, 36, 1.5, 196.5756184101023},
        {"Reese cyclic flow side", 1, kReese, true, 0, 480, 0.6, 8364.448873634556},
        // 15 degree slope at z = 120, u = tan 15 tan 60 = 0.4641.  Moving down
        // the slope D1 = 1.4641 (F = 0.8236, G = 0.6830): Pst = 753.995;
        // moving up D1 = 0.5359 (F = 2.7745, G = 2.7321): Pst = 7145.6, so the
        // flow resistance 3066.147 governs.
        {"Reese slope, downhill", 1, kReese, false, 15, 120, 0.6, 491.6048933488396},
        {"Reese slope, uphill", 1, kReese, false, 15, 120, -0.6, 1999.1278099742412},
        // SI static, z = 2 (H/b = 3.33: A = 1.00667, B = 0.65): Pst = 240.581,
        // pu = 242.185, yk = 0.0027906, C = 1180.656, n = 2.27804.
        {"Reese SI parabola", 2, kReese, false, 0, 2.0, 0.005, 115.3533939342781},
        // z = 12 (flow 5036.155 < wedge 6644.945): yk = 0.01997 > ym = 0.01,
        // a tri-linear curve on which the initial line 192000 y governs.
        {"Reese SI tri-linear", 2, kReese, false, 0, 12.0, 0.015, 2880.0},
        {"Reese SI cyclic pu", 2, kReese, true, 0, 5.0, 0.03, 1101.4388458006433},
        {"Reese SI cyclic initial line", 2, kReese, true, 0, 12.0, 0.001, 192.0},

        // API, US static, z = 12 = 0.5 b: A = 3 - 0.8 (0.5) = 2.6; C1 = 1.91170,
        // C2 = 8/3, C3 = 28.7451; Pus = (C1 H + C2 b) gamma H = 38.640.
        //   p = A pu tanh(k x y / (A pu)) with k x = 480.
        {"API shallow, A = 2.6", 1, kAPI, false, 0, 12, 0.1, 44.65290478276634},
        {"API shallow near A pu", 1, kAPI, false, 0, 12, -0.5, 98.78792730491915},
        // z = 120: A = max(0.9, 3 - 4) = 0.9, pu = Pus = 1304.020.
        {"API wedge side, A = 0.9", 1, kAPI, false, 0, 120, 0.5, 1134.970932213607},
        // z = 480: Pud = C3 b gamma x = 12264.588 < Pus = 17450.990.
        {"API flow side", 1, kAPI, false, 0, 480, 0.1, 1900.8676731210371},
        {"API flow side, large y", 1, kAPI, false, 0, 480, 2.0, 11017.148242248044},
        {"API cyclic, A = 0.9", 1, kAPI, true, 0, 12, 0.1, 30.638107046151386},
        // Slope 15 deg at z = 120: downhill the Reese wedge 753.995; uphill
        // (D1 <= 1: G = 2.7321 on the width only) 2345.616.
        {"API slope, downhill", 1, kAPI, false, 15, 120, 0.5, 677.446708610922},
        {"API slope, uphill", 1, kAPI, false, 15, 120, -0.5, 1717.043637266795},
        // SI, z = 1: C1 = 2.28134, C2 = 2.94733, C3 = 36.81400, Pus = 76.945,
        // A = 3 - 0.8 / 0.6 = 1.66667; k x = 16000.
        {"API SI shallow", 2, kAPI, false, 0, 1.0, 0.005, 71.01815031227183},
        {"API SI shallow, large y", 2, kAPI, false, 0, 1.0, 0.02, 126.50899702110365},
        {"API SI deep", 2, kAPI, false, 0, 12.0, 0.02, 3125.6737032262117},
        {"API SI cyclic", 2, kAPI, true, 0, 1.0, 0.005, 56.74928500613717},
    };
    for (const ResistanceCase& t : cases) {
        TearDown();
        SetUp();
        if (t.units == 1) US_Sand(t.model);
        else SI_Sand(t.model);
        g_Input.Options.b_CyclicLoading = t.cyclic;
        g_Input.BatterSlope.SlopeAngle = g_Input.BatterSlope.EffectiveSlopeAngle = t.slope_deg * kDeg;
        const double es = Modulus(t.model, t.z, t.Y);
        EXPECT_EQ(g_Run.i_ErrorStatus, 0) << t.name;
        EXPECT_NEAR(es * std::fabs(t.Y), t.p, 1e-9 * t.p) << t.name;
    }
}

// On ground sloping at -15 degrees a curve moving positively pushes against
// the slope (D1 = 1 - u: Pus = 2345.616 at z = 120); a curve without
// movement takes the smaller, downhill wedge (D1 = 1 + u: 753.995) whatever
// the curve before it took.
TEST_F(SandCriteria, APIWedgeWithoutMovementDoesNotDependOnTheCurveBefore) {
    US_Sand(kAPI);
    g_Input.BatterSlope.SlopeAngle = g_Input.BatterSlope.EffectiveSlopeAngle = -15.0 * kDeg;
    Print_Depth(1, 120.0);
    Print_Depth(2, 120.0);
    g_Nodes.YNode[1] = 0.5;
    g_Nodes.YNode[2] = 0.0;
    Range(1, 2);
    Compute_PY_API_Sand(1);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    const std::string report = Report();
    const std::size_t first = report.find(Labeled("Pus", "    2345.616 lb/in"));
    ASSERT_NE(first, std::string::npos) << report;
    EXPECT_NE(report.find(Labeled("Pus", "     753.995 lb/in"), first), std::string::npos) << report;
}

TEST_F(SandCriteria, MultipliersSoilMovementAndZeroDeflection) {
    for (int32_t model : {kReese, kAPI}) {
        TearDown();
        SetUp();
        US_Sand(model);
        // Deflection 1.2 less a soil movement of 0.6, y-multiplier 2: y = 0.3
        // on the curve, p-multiplier 0.5.  At z = 480 Reese gives p(0.3) =
        // 5148.257 (the parabola), API 0.9 pu tanh(19200 (0.3) / (0.9 pu)) with
        // the flow resistance pu = 12264.588.
        Multipliers(0.5, 2.0, 1000.0);
        g_Input.Options.b_SoilMoveAllCases = true;
        g_Nodes.SoilMovementAtNode[2] = 0.6;
        const double es = Modulus(model, 480.0, 1.2);
        const double p = model == kReese ? 5148.25688265579 : 0.9 * 12264.58779125302 * std::tanh(19200.0 * 0.3 / (0.9 * 12264.58779125302));
        EXPECT_NEAR(es, 0.5 * p / (0.3 * 2.0), 1e-9 * es) << model;
        EXPECT_NEAR(g_Nodes.NodalLoad[2], 0.6 * es, 1e-9 * es) << model;
        // Below 1e-14 the initial slope k x, without multipliers.
        g_Nodes.SoilMovementAtNode[2] = 0.0;
        EXPECT_DOUBLE_EQ(Modulus(model, 480.0, 1e-15), 40.0 * 480.0) << model;
        // At the ground surface nothing resists.
        EXPECT_DOUBLE_EQ(Modulus(model, 0.0, 0.5), 0.0) << model;
    }
}

TEST_F(SandCriteria, DefaultKFromFrictionAngleAndUnitWeight) {
    struct {
        double phi, gamma;
        int32_t units;
        double k;
    } cases[] = {
        // Below the water table (gamma <= 0.045 pci), 27.6423 to 45 degrees:
        // 0.0166 (27000) - 1.55262 (900) + 58.42955 (30) - 769.18353 = 34.54497.
        {30.0, 64.0 / 1728.0, 1, 34.54497},
        // Above it: 0.4168 (900) - 8.1254 (30) - 83.664 = 47.694.
        {30.0, 120.0 / 1728.0, 1, 47.694},
        // Below 27.6423 degrees: straight lines through the origin.
        {20.0, 0.03, 1, 10.206825192482938 * 20.0 / 27.6423},
        {20.0, 0.05, 1, 10.206780684071944 * 20.0 / 27.6423},
        // Above 45 degrees: constants.
        {46.0, 0.03, 1, 228.76572},
        {46.0, 0.05, 1, 394.713},
        // Band edges: the water-table threshold itself counts as below.
        {30.0, 0.045, 1, 34.54497},
        {30.0, 0.0450001, 1, 47.694},
        {27.6423, 0.03, 1, 10.206825192482938},  // the polynomial meets the line
        {45.0, 0.03, 1, 228.76572},              // and the constant
        {45.0, 0.05, 1, 394.713},
        // SI: the same times 271.4471378; threshold 12.225 kN/m3.
        {30.0, 12.225, 2, 34.54497 * 271.4471378},
        {30.0, 12.2251, 2, 47.694 * 271.4471378},
        {46.0, 19.0, 2, 107143.7141024514},
    };
    for (const auto& t : cases) {
        const double k = fn_Default_k_Sand(t.phi * kDeg, t.gamma, t.units);
        EXPECT_NEAR(k, t.k, 1e-9 * t.k) << t.phi << " " << t.gamma;
    }
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
    // Generic units have no default.
    EXPECT_DOUBLE_EQ(fn_Default_k_Sand(30.0 * kDeg, 0.03, 3), 0.0);
    EXPECT_EQ(g_Run.i_ErrorStatus, 213);
    EXPECT_NE(Report().find("**** Runtime Error No. 13 ****"), std::string::npos);
}

TEST_F(SandCriteria, LayerWithoutKUsesTheDefaultAndForgetsItsInput) {
    for (int32_t model : {kReese, kAPI}) {
        TearDown();
        SetUp();
        US_Sand(model, 0.0);
        g_Input.SoilProfile.kBottom[1] = 200.0;
        // Zero deflection: k x with the default k 34.54497 pci at z = 120.
        EXPECT_NEAR(Modulus(model, 120.0, 0.0), 34.54497 * 120.0, 1e-9) << model;
        EXPECT_DOUBLE_EQ(g_Input.SoilProfile.kTop[1], 0.0);
        EXPECT_DOUBLE_EQ(g_Input.SoilProfile.kBottom[1], 0.0);
        // A negative k at the top asks for the default as well.
        g_Input.SoilProfile.kTop[1] = g_Input.SoilProfile.kBottom[1] = -5.0;
        EXPECT_NEAR(Modulus(model, 120.0, 0.0), 34.54497 * 120.0, 1e-9) << model;
        // 30 degrees lies within 29..41: no warning about the default k.
        EXPECT_EQ(g_Warnings.WarnCount[model == kReese ? 3020 : 3030], 0);
    }
}

TEST_F(SandCriteria, KInterpolatedOverTheLayerAndNegativeBottomRefused) {
    for (int32_t model : {kReese, kAPI}) {
        TearDown();
        SetUp();
        US_Sand(model);
        g_Input.SoilProfile.kBottom[1] = 100.0;
        // k at 360 in: 40 + (100 - 40) / 2 = 70 pci.
        EXPECT_DOUBLE_EQ(Modulus(model, 360.0, 0.0), 70.0 * 360.0);
        g_Input.SoilProfile.kBottom[1] = -10.0;
        Modulus(model, 360.0, 0.5);
        EXPECT_EQ(g_Run.i_ErrorStatus, 157) << model;
        EXPECT_NE(Report().find("Problem:  The modulus of subgrade reaction k at the bottom of layer 1 is -10.000 pci,"),
                  std::string::npos)
            << Report();
    }
}

TEST_F(SandCriteria, FrictionAngleWarningsAndErrors) {
    // Reese: 25 degrees with the default k: no warning 302 (within 20..48)
    // but 3020 (outside 29..41); 18 degrees gives both, 302 with its block.
    US_Sand(kReese, 0.0);
    g_Input.SoilProfile.StrengthPhi[1] = g_Input.SoilProfile.StrengthPhi[2] = 25.0;
    Modulus(kReese, 120.0, 0.1);
    EXPECT_EQ(g_Warnings.WarnCount[302], 0);
    EXPECT_EQ(g_Warnings.WarnCount[3020], 1);
    g_Input.SoilProfile.StrengthPhi[1] = g_Input.SoilProfile.StrengthPhi[2] = 18.0;
    Modulus(kReese, 120.0, 0.1);
    EXPECT_EQ(g_Warnings.WarnCount[302], 1);
    EXPECT_NE(Messages().find("An unreasonable value for friction angle was input for a Reese sand layer. "),
              std::string::npos);
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);

    // Zero friction angle: Input Data Error 8, to the run-message file.
    g_Input.SoilProfile.StrengthPhi[1] = g_Input.SoilProfile.StrengthPhi[2] = 0.0;
    Modulus(kReese, 120.0, 0.1);
    EXPECT_EQ(g_Run.i_ErrorStatus, 108);
    EXPECT_NE(Messages().find("**** Input Data Error No. 8 ****"), std::string::npos);

    // A slope steeper than the friction angle: Input Data Error 9 with the
    // lines that compare the two.
    TearDown();
    SetUp();
    US_Sand(kReese);
    g_Input.BatterSlope.SlopeAngle = g_Input.BatterSlope.EffectiveSlopeAngle = 31.0 * kDeg;
    Modulus(kReese, 120.0, 0.1);
    EXPECT_EQ(g_Run.i_ErrorStatus, 109);
    EXPECT_NE(Report().find("In this case, the ground slope angle for layer 1 is 31.00 degrees \n"
                            "and is greater than the sand's friction angle of 30.00 degrees. "),
              std::string::npos)
        << Report();

    // API: zero at the layer top passes (no resistance), below it Input Data
    // Error 1; a slope steeper than phi is Input Data Error 2.
    TearDown();
    SetUp();
    US_Sand(kAPI);
    g_Input.SoilProfile.StrengthPhi[1] = g_Input.SoilProfile.StrengthPhi[2] = 0.0;
    Place_Nodes(8);
    Range(1, 1);
    g_Nodes.YNode[1] = 0.5;
    Compute_PY_API_Sand(1);
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
    EXPECT_DOUBLE_EQ(g_Nodes.EsNode[1], 0.0);
    EXPECT_EQ(g_Warnings.WarnCount[303], 1);
    Range(1, 2);
    Compute_PY_API_Sand(1);
    EXPECT_EQ(g_Run.i_ErrorStatus, 101);
    EXPECT_NE(Report().find("curve using the API sand criteria for layer 1."), std::string::npos);
    TearDown();
    SetUp();
    US_Sand(kAPI);
    g_Input.BatterSlope.SlopeAngle = g_Input.BatterSlope.EffectiveSlopeAngle = 35.0 * kDeg;
    Modulus(kAPI, 120.0, 0.1);
    EXPECT_EQ(g_Run.i_ErrorStatus, 102);
    EXPECT_NE(Messages().find("API criteria for sand for layer 1."), std::string::npos);
}

TEST_F(SandCriteria, ReeseModulusThatIsNotANumberIsRuntimeError31) {
    US_Sand(kReese);
    Uniform_Pile(std::nan(""), 720.0);  // a pile width that is no number
    Modulus(kReese, 120.0, 0.5);
    EXPECT_EQ(g_Run.i_ErrorStatus, 231);
    EXPECT_NE(Report().find("node number 2. Depth of node below pile head = 10.000 ft"), std::string::npos)
        << Report();
}

TEST_F(SandCriteria, RatioTableAndClosedFormFits) {
    // H/b of 7 gives the last value; 0.25 lies halfway between the first two.
    EXPECT_DOUBLE_EQ(fn_Interpolate_Ratio_Table(7.0, 1.0, kSandAStatic, kSandRatios), 0.88);
    EXPECT_DOUBLE_EQ(fn_Interpolate_Ratio_Table(7.0, 1.0, kSandBStatic, kSandRatios), 0.50);
    EXPECT_NEAR(fn_Interpolate_Ratio_Table(6.0, 24.0, kSandAStatic, kSandRatios), (2.83 + 2.48) / 2, 1e-12);
    EXPECT_DOUBLE_EQ(fn_Interpolate_Ratio_Table(6.0, 1.0, kSandBCyclic, kSandRatios), 0.55);
    // Below the first ratio the first segment is extrapolated: 2.83 + 0.7 (0.5).
    EXPECT_NEAR(fn_Interpolate_Ratio_Table(-0.5, 1.0, kSandAStatic, kSandRatios), 3.18, 1e-12);
    double A = 0.0, B = 0.0;
    Calc_Sand_A_B_Coefficients(0.0, 1.0, false, &A, &B);
    EXPECT_DOUBLE_EQ(A, 2.8640755231);
    EXPECT_DOUBLE_EQ(B, 2.231503527);
    Calc_Sand_A_B_Coefficients(0.0, 1.0, true, &A, &B);
    EXPECT_DOUBLE_EQ(A, 0.69106991751);
    EXPECT_DOUBLE_EQ(B, 0.51513983583);
    // r = 2: static A = 0.0045936 (8) + 0.0748718 (4) - 0.8700995 (2) + 2.8640755 = 1.456097.
    Calc_Sand_A_B_Coefficients(4.0, 2.0, false, &A, &B);
    EXPECT_NEAR(A, 0.0045936285796 * 8 + 0.074871794968 * 4 - 0.870099479427 * 2 + 2.8640755231, 1e-12);
    Calc_Sand_A_B_Coefficients(4.6, 1.0, false, &A, &B);
    EXPECT_DOUBLE_EQ(A, 0.88);
    EXPECT_DOUBLE_EQ(B, 0.5);
    Calc_Sand_A_B_Coefficients(4.6, 1.0, true, &A, &B);
    EXPECT_DOUBLE_EQ(B, 0.55);
}

// Printed static Reese curve at z = 36 in (normal shape, yk < ym < yu): the
// points 0, yk, ten between yk and ym, ym, 13b/480 (halfway along the line,
// (pm + pu)/2), yu, 1.2 yu, 1.4 yu.
TEST_F(SandCriteria, PrintedReeseCurve) {
    US_Sand(kReese);
    Print_Depth(1, 36.0);
    Range(1, 1);
    Compute_PY_Reese_Sand(1);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    const std::string report = Report();
    EXPECT_NE(report.find("\n\np-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria\n\n"),
              std::string::npos);
    for (const std::string& line :
         {Labeled("Equiv. depth of p-y curve below ground surface", "       3.000 ft"),
          Labeled("Pile Diameter", "      24.000 in"), Labeled("Angle of Friction", "      30.000 degrees"),
          Labeled("Average Effective Unit Weight", "      64.000 pcf"), Labeled("k_py", "      40.000 pci"),
          Labeled("K active", "       0.333"), Labeled("K passive", "       3.000"), Labeled("K0", "       0.400"),
          Labeled("Pst", "     177.095 lb/in"), Labeled("Psd", "     919.844 lb/in"),
          Labeled("Ps = Pst (shallow controls)", "     177.095 lb/in"), Labeled("A (static)", "      1.7600"),
          Labeled("B (static)", "      1.2700"), Labeled("n = Pm/(m Ym)", "      3.2398"),
          Labeled("Yk = [c/(kx)]^(n/(n-1))", "      0.1026 in"), Labeled("Pm = B ps", "     224.911 lb/in"),
          Labeled("Pu = A Ps", "     311.687 lb/in"), Labeled("Maximum Es value", "    1440.000 lb/in/in"),
          Labeled("y-multiplier", "     1.00000") + "\nThis p-y curve is computed using the equivalent depth.\n\n" +
              "This curve has the normal shape where Yk < Ym < Yu.\n"}) {
        EXPECT_NE(report.find(line), std::string::npos) << line << report;
    }
    for (const char* row : {"       0.00000           0.00000\n", "       0.10264         147.79745\n",
                            "       0.23780         191.55829\n", "       0.40000         224.91084\n",
                            "       0.65000         268.29915\n", "       0.90000         311.68747\n",
                            "       1.26000         311.68747\n"})
        EXPECT_NE(report.find(row), std::string::npos) << row << report;
    EXPECT_EQ(report.find("internal default values of k"), std::string::npos);
    const std::string plot = Plot();
    EXPECT_NE(plot.find("Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. 1\n"), std::string::npos);
    EXPECT_NE(plot.find("  6.5000000E-01  2.6829915E+02" + std::string(74, ' ') + "Line 8(14): y(in), p(lb/in), for sand\n"),
              std::string::npos)
        << plot;
}

// The direction sign of a Reese wedge on sloping ground.  A printed curve
// of one direction takes the pile's present deflection at its own vertical
// depth, interpolated between the nodes around it; here the nodes lie every
// 10 in along the pile and deflect y = 0.5 - 0.01 s at s along the pile, so
// a curve 125 in along the pile has y = -0.75 (the head node, whose number
// is the curve's, has +0.5), on a plumb pile and on one battered 10 degrees.
// Two printed directions give +1 and -1; a node in solve mode its own
// deflection.
TEST_F(SandCriteria, ReeseDirectionSignOfAPrintedCurveIsTheDeflectionAtItsDepth) {
    for (const double batter : {0.0, 10.0 * kDeg}) {
        SCOPED_TRACE(batter);
        TearDown();
        SetUp();
        US_Sand(kReese);
        g_Input.BatterSlope.BatterAngle = batter;
        g_Input.Options.NumPileIncrements = 72;
        torvi::Place_Nodes();
        ASSERT_EQ(g_Nodes.i_NumNodes, 73);
        for (int32_t m = 1; m <= 73; ++m) g_Nodes.YNode[m] = 0.5 - 0.1 * (m - 1);
        Print_Depth(1, 125.0 * std::cos(batter));
        Print_Depth(2, 0.0);
        Range(1, 2);
        EXPECT_NEAR(fn_Reese_Sand_Direction_Sign(1), -0.75, 1e-12);
        EXPECT_EQ(fn_Reese_Sand_Direction_Sign(2), 0.5);
        g_PY.i_Num_py_Directions = 2;
        g_PY.i_py_Direction = 2;
        EXPECT_EQ(fn_Reese_Sand_Direction_Sign(1), -1.0);
    }
    g_Input.Options.b_PrintPYCurves = 0;
    g_Input.Options.b_OppositeDirectionLoad = false;
    Range(3, 3);
    EXPECT_EQ(fn_Reese_Sand_Direction_Sign(3), 0.5 - 0.1 * 2);
}

// Printed cyclic API curve at z = 12 in with the default k note: step dy =
// (pi/8) A pu / (k x) = 0.39270 (0.9)(38.640) / 480 = 0.028451 in.
TEST_F(SandCriteria, PrintedAPICurve) {
    US_Sand(kAPI);
    g_Input.Options.b_CyclicLoading = true;
    Print_Depth(1, 12.0);
    Range(1, 1);
    Compute_PY_API_Sand(1);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    const std::string report = Report();
    EXPECT_NE(report.find("p-y Curve Computed Using API Sand Criteria for Cyclic Loading\n"), std::string::npos);
    for (const std::string& line : {Labeled("A", "     0.90000"), Labeled("C1", "     1.91170"),
                                    Labeled("C2", "     2.66667"), Labeled("C3", "    28.74513"),
                                    Labeled("Pus", "      38.640 lb/in"), Labeled("Pu", "      38.640 lb/in")})
        EXPECT_NE(report.find(line), std::string::npos) << line << report;
    for (const char* row : {"       0.02845          12.99533\n", "       0.22761          34.64654\n",
                            "       0.45522          34.77594\n"})
        EXPECT_NE(report.find(row), std::string::npos) << row << report;
    EXPECT_NE(Plot().find("Line 8(17): y(in), p(lb/in), for API sand\n"), std::string::npos);

    // At the ground surface (k x = 0) the step is 0.05 in and p is 0.
    TearDown();
    SetUp();
    US_Sand(kAPI, 0.0);
    Print_Depth(1, 0.0);
    Range(1, 1);
    Compute_PY_API_Sand(1);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    EXPECT_NE(Report().find("       0.80000           0.00000\n"), std::string::npos) << Report();
    EXPECT_NE(Report().find("The above p-y curve was computed using the internal default value of k."),
              std::string::npos);
}

}  // namespace
}  // namespace torvi
