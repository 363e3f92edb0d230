// Pile-head load types 3 (shear and rotational stiffness) and 4 (deflection
// and moment) and the group-action p- and y-multipliers, run from input files
// through the entry point: a long elastic steel pipe in an elastic subgrade of
// constant modulus against the closed form of a long beam on an elastic
// foundation, and nonlinear soils under a p-multiplier against the same soils
// with their resistance scaled in the soil data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/drivers_fixture.h"
#include "tests/harness.h"
#include "tests/plot_file_parser.h"
#include "tests/results_fixture.h"

namespace torvi {
namespace {

// The subgrade of the elastic runs, Es = 100 pci on the 24 in pipe:
// k = Es b (lb/in^2); 360 increments on the 90 ft driver pile, h = 3 in.
constexpr double kSubgradeModulus = 100.0 * test::kPipeWidth;
constexpr int kIncrements = 360;
constexpr double kSpacing = 90.0 * 12.0 / kIncrements;

// The group-action block of a p-multiplier pm and a y-multiplier ym over the
// whole pile and subgrade (0 to 100 ft).
std::string Modifiers(double pm, double ym) {
    const std::string values = " " + std::to_string(pm) + " " + std::to_string(ym) + "\n";
    return "GROUPEFF\n2\n1 0.0" + values + "2 100.0" + values;
}

struct ElasticCase {
    const char* name;
    int type;
    double c1, c2;          // the two head conditions of the LOADING line
    std::string modifiers;  // GROUPEFF block, "" for none
    double modulus_factor;  // the subgrade modulus the soil acts with: pm / ym times k
};

// The head shear and head moment of a long beam on an elastic foundation
// under the case's head conditions.  Shear V with rotational stiffness Kr
// (head moment Kr times head slope): the head slope -(2 V lambda^2 +
// 4 M lambda^3) / k gives M = -2 Kr lambda^2 V / (k + 4 Kr lambda^3).
// Deflection y0 with moment M: y0 = 2 V lambda / k + 2 M lambda^2 / k gives
// V = k y0 / (2 lambda) - M lambda.
struct HeadLoads {
    double V, M;
};
HeadLoads Head_Loads(const ElasticCase& c, double k, double lambda) {
    switch (c.type) {
        case 3:
            return {c.c1, -2.0 * c.c2 * lambda * lambda * c.c1 / (k + 4.0 * c.c2 * std::pow(lambda, 3))};
        case 4:
            return {k * c.c1 / (2.0 * lambda) - c.c2 * lambda, c.c2};
        default:
            return {c.c1, c.c2};
    }
}

// The moment of largest magnitude along the pile, sampled every h / 20.
double Largest_Moment(const test::Winkler_Head& exact, double M0) {
    double largest = 0.0;
    for (int i = 0; i <= 20 * kIncrements; ++i) {
        const double M = exact.At(kSpacing / 20.0 * i, M0).M;
        if (std::fabs(M) > std::fabs(largest)) largest = M;
    }
    return largest;
}

// Head deflection, slope, moment and shear and the largest moment of a
// 90 ft pipe (lambda L = 10.3 at k = 2400 lb/in^2, 8.6 at half of it: a long
// pile) against the closed form.  The second-order differences of the solver
// are off by a multiple of (lambda h)^2 (lambda h = 0.028 and 0.024 here):
// the largest differences of the profiles of such a pile are 0.4 (lambda h)^2
// of their peaks, so 1.5 (lambda h)^2 (0.12 % at most) leaves room for
// rounding yet catches a rotational stiffness taken at half or twice its
// value (the head moment moves by a third), a modulus off by 5 % (the head
// deflection moves by 3.6 %) or a multiplier applied at the wrong depths.
TEST(HeadConditions, ElasticPileMatchesTheBeamOnElasticFoundation) {
    // A rotational stiffness of k / (4 lambda^3) (7.0e8 in-lb/rad) restrains
    // the head halfway: the head moment is half that of a fixed head, where a
    // change of the stiffness moves it most.
    const double half_fixity =
        kSubgradeModulus / (4.0 * std::pow(test::Winkler_Head(test::kPipeEI, kSubgradeModulus, 0.0).lambda, 3));
    const ElasticCase cases[] = {
        {"shear and rotational stiffness", 3, 20000.0, half_fixity, "", 1.0},
        {"deflection and moment", 4, 0.5, 1.0e6, "", 1.0},
        {"p-multiplier 0.5", 1, 20000.0, 0.0, Modifiers(0.5, 1.0), 0.5},
        {"y-multiplier 2", 1, 20000.0, 0.0, Modifiers(1.0, 2.0), 0.5},
        {"p-multiplier 0.8 with y-multiplier 1.6", 1, 20000.0, 0.0, Modifiers(0.8, 1.6), 0.5},
        {"shear and rotational stiffness under p-multiplier 0.5", 3, 20000.0, half_fixity, Modifiers(0.5, 1.0), 0.5},
    };
    for (const ElasticCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::DriverPile pile;
        pile.increments = kIncrements;
        pile.cases = {std::to_string(c.type) + " " + std::to_string(c.c1) + " " + std::to_string(c.c2) + " 0.0 1"};
        if (!c.modifiers.empty()) pile.options = "UsePYModifiers YES\n";
        pile.blocks = c.modifiers;
        const test::RunResult r = test::Run_LGO(test::Driver_Input(pile));
        ASSERT_EQ(r.status, 0) << r.report << r.messages;
        EXPECT_EQ(test::Problems_Text(r.plot_problems), "");

        const double k = c.modulus_factor * kSubgradeModulus;
        const double lambda = test::Winkler_Head(test::kPipeEI, k, 0.0).lambda;
        const HeadLoads loads = Head_Loads(c, k, lambda);
        const test::Winkler_Head exact(test::kPipeEI, k, loads.V);
        const test::Winkler_Head::Point head = exact.At(0.0, loads.M);
        const double largest = Largest_Moment(exact, loads.M);
        const double tolerance = 1.5 * (lambda * kSpacing) * (lambda * kSpacing);

        // Line 13: head shear, head deflection, largest moment, largest
        // shear, head rotation; Line 10 of node 1: depth, y, M, V, p, EI.
        const std::vector<test::PlotRow> summary = test::Plot_Rows(r.plot, "Line 13");
        const std::vector<test::PlotRow> nodes = test::Plot_Rows(r.plot, "Line 10(");
        ASSERT_EQ(summary.size(), 1u);
        ASSERT_EQ(nodes.size(), kIncrements + 1u);
        const std::vector<double>& s = summary[0].v;
        EXPECT_NEAR(s[0], head.V, tolerance * std::fabs(head.V)) << "head shear";
        EXPECT_NEAR(s[1], head.y, tolerance * std::fabs(head.y)) << "head deflection";
        EXPECT_NEAR(s[2], largest, tolerance * std::fabs(largest)) << "largest moment";
        EXPECT_NEAR(s[4], head.slope, tolerance * std::fabs(head.slope)) << "head slope";
        EXPECT_NEAR(nodes[0].v[2], head.M, tolerance * std::max(std::fabs(head.M), std::fabs(largest)))
            << "head moment";
    }
}

struct ScaledSoil {
    const char* name;
    std::string soil, scaled;  // the layer lines; `scaled` gives half the resistance at every deflection
};

// A p-multiplier of 0.5 on a nonlinear soil must give the pile of the same
// soil with half the resistance at every deflection, given in its data:
// soft clay with c and gamma' halved (pu = (3 + gamma' x / c + J x / b) c b,
// at most 9 c b, halves; y50 = 2.5 e50 b and the transition depth stay),
// Reese and API sand with gamma' and k halved (pu and the initial modulus
// k x halve, the shape of the curve stays), user curves with p halved.  The
// two runs iterate to the same deflections; each stops when no deflection
// changes by more than the tolerance 1e-5 in, so their head deflections
// agree within twice that and their largest moments within 1e-4 (they agree
// within 3e-6 in the runs; the multiplier ignored, or squared, moves them by
// tens of per cent).
TEST(HeadConditions, PMultiplierOfANonlinearSoilScalesItsResistance) {
    constexpr double kTolerance = 1e-5;  // in, ConvergenceTolerance of the runs
    const ScaledSoil soils[] = {
        {"soft clay", "1\n1 0.0 100.0\n50.0 500.0 0.02\n50.0 500.0 0.02\n",
         "1\n1 0.0 100.0\n25.0 250.0 0.02\n25.0 250.0 0.02\n"},
        {"Reese sand", "1\n6 0.0 100.0\n60.0 35.0 90.0\n60.0 35.0 90.0\n",
         "1\n6 0.0 100.0\n30.0 35.0 45.0\n30.0 35.0 45.0\n"},
        {"API sand", "1\n7 0.0 100.0\n60.0 35.0 90.0\n60.0 35.0 90.0\n",
         "1\n7 0.0 100.0\n30.0 35.0 45.0\n30.0 35.0 45.0\n"},
        {"user curves", "1\n17 0.0 100.0\n65.0 3\n0.0 0.0\n0.5 800.0\n5.0 1500.0\n65.0 3\n0.0 0.0\n0.5 1000.0\n5.0 2000.0\n",
         "1\n17 0.0 100.0\n65.0 3\n0.0 0.0\n0.5 400.0\n5.0 750.0\n65.0 3\n0.0 0.0\n0.5 500.0\n5.0 1000.0\n"},
    };
    for (const ScaledSoil& soil : soils) {
        SCOPED_TRACE(soil.name);
        test::DriverPile multiplied, scaled;
        multiplied.cases = scaled.cases = {"1 20000.0 0.0 0.0 1", "2 20000.0 0.0 0.0 1"};
        multiplied.soil = soil.soil;
        multiplied.options = "UsePYModifiers YES\n";
        multiplied.blocks = Modifiers(0.5, 1.0);
        scaled.soil = soil.scaled;
        const test::RunResult a = test::Run_LGO(test::Driver_Input(multiplied));
        const test::RunResult b = test::Run_LGO(test::Driver_Input(scaled));
        ASSERT_EQ(a.status, 0) << a.report << a.messages;
        ASSERT_EQ(b.status, 0) << b.report << b.messages;
        const std::vector<test::PlotRow> heads = test::Plot_Rows(a.plot, "Line 13"),
                                         expected = test::Plot_Rows(b.plot, "Line 13");
        ASSERT_EQ(heads.size(), 2u);
        ASSERT_EQ(expected.size(), 2u);
        for (std::size_t lc = 0; lc < 2; ++lc) {
            SCOPED_TRACE(lc == 0 ? "free head" : "fixed head");
            EXPECT_NEAR(heads[lc].v[1], expected[lc].v[1], 2.0 * kTolerance) << "head deflection";
            EXPECT_NEAR(heads[lc].v[2], expected[lc].v[2], 1e-4 * std::fabs(expected[lc].v[2])) << "largest moment";
        }
    }
}

}  // namespace
}  // namespace torvi
