// Force and moment balance of a solved case: solved elastic piles balance to
// rounding for every head condition; a head moment or a tip shear that
// disagrees with the solution by a known amount is found at its element, and
// the size of the moment imbalance decides between the confirmation and the
// warning (1 in-lb in US runs, 0.00011298 kN-m in SI runs); the force
// imbalance is printed with the warning but has no limit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "input/input_model.h"
#include "pile/beam_column.h"
#include "pile/nodes.h"
#include "pile/pile_solution.h"
#include "report/output_verification.h"
#include "tests/results_fixture.h"

namespace torvi {
namespace {

const char* const kConfirmation =
    "Output Verification: Computed forces and moments are within specified convergence limits.";

bool Has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// Every head condition, with and without axial thrust and a distributed
// load, in both unit systems: the equilibrium of every element holds to
// rounding, far inside the limits.
TEST(OutputVerification, SolvedElasticPilesBalanceEveryElement) {
    struct Case {
        int32_t type;
        double c1, c2, axial_fraction, load;
    } cases[] = {{1, 1.0, 0.0, 0.0, 0.0}, {1, 1.0, 50.0, 0.3, 0.0}, {2, 1.0, 0.0, 0.0, 0.0},
                 {2, 1.0, -0.001, 0.2, 0.0}, {3, 1.0, 1.0e3, 0.0, 0.0}, {4, 0.01, 20.0, 0.0, 0.0},
                 {5, 0.01, -0.001, 0.3, 0.1}, {1, 1.0, 0.0, 0.0, 0.05}};
    for (int32_t units : {1, 2}) {
        for (const Case& c : cases) {
            test::ElasticPile p = units == 1 ? test::ElasticPile{} : test::SI_Pile();
            p.increments = 100;
            test::Setup_Elastic_Pile(p);
            // US values are the SI ones scaled to pounds and inches.
            const double F = units == 1 ? 4448.2 : 1.0, L = units == 1 ? 39.37 : 1.0;
            const double Q = c.axial_fraction * 2.0 * std::sqrt(p.k * p.E * p.I);  // below buckling
            for (int32_t i = 1; i <= kNodeSlots; ++i) g_Nodes.NodalLoad[i] = c.load * F / L;
            const double c1 = c.type <= 3 ? c.c1 * 20.0 * F : c.c1 * L;
            const double c2 = c.type == 1 || c.type == 4 ? c.c2 * F * L : c.type == 3 ? c.c2 * 1e3 * F * L : c.c2;
            test::Set_Load_Case(1, c.type, c1, c2, Q);
            test::Solve_Case();
            const test::WriterOutput out = test::Report_Case(1, 6, true);
            SCOPED_TRACE("units " + std::to_string(units) + ", load type " + std::to_string(c.type));
            EXPECT_TRUE(Has(out.report, kConfirmation));
            EXPECT_EQ(out.messages, "");
            const double moment_limit = units == 1 ? 1.0 : 0.00011298, force_limit = units == 1 ? 1.0 : 0.0044482;
            EXPECT_LT(std::fabs(g_Balance.MomentImbalanceMax), 1e-3 * moment_limit);
            EXPECT_LT(std::fabs(g_Balance.ForceImbalanceMax), 1e-3 * force_limit);
        }
    }
}

// A short pile whose tip rests on shear and moment resistance curves: the
// element at the tip balances against the tip shear and the tip moment of
// the solution (comparing the tip with a zero moment would report the tip
// moment itself as an imbalance).
TEST(OutputVerification, TipResistanceCurvesBalanceAtTheTip) {
    test::ElasticPile p;
    p.increments = 40;
    p.length = 240.0;
    test::Setup_Elastic_Pile(p);
    InputOptions& opt = g_Input.Options;
    TipCurveData& tip = g_Input.TipCurves;
    opt.b_TipShearCurve = opt.b_TipMomentCurve = true;
    tip.i_NumTipShearPoints = tip.i_NumTipMomentPoints = 2;
    tip.TipShearDefl[2] = 1.0, tip.TipShearValue[2] = 2.0e4;
    tip.TipMomentRotation[2] = 0.001, tip.TipMomentValue[2] = 5.0e6;
    test::Set_Load_Case(1, 1, 20000.0, 0.0);
    for (int32_t pass = 1; pass <= 8; ++pass) Solve_Beam_Column(pass);
    ASSERT_GT(std::fabs(g_Solution.TipMoment), 1.0e3);
    ASSERT_GT(std::fabs(g_Solution.TipShearForce), 1.0e2);
    const test::WriterOutput out = test::Report_Case(1, 8, true);
    EXPECT_TRUE(Has(out.report, kConfirmation));
    EXPECT_EQ(out.messages, "");
    EXPECT_LT(std::fabs(g_Balance.MomentImbalanceMax), 1e-3);
    EXPECT_LT(std::fabs(g_Balance.ForceImbalanceMax), 1e-3);
}

enum class Disturbance { HeadMoment, TipShear };

struct VerdictCase {
    const char* name;
    int32_t units;
    Disturbance what;
    double amount;
    bool warning;
    std::string report_line;   // expected report line (warning cases)
    std::string message_line;  // expected run-message line naming the node (warning cases)
};

// A free-head case solved, then its head moment or its tip shear changed by
// `amount` before the results are written: the element at the head (checked
// with node 3) or at the tip (node n+1 = 42) is out of balance by exactly
// that amount.
test::WriterOutput Disturbed_Case(int32_t units, Disturbance what, double amount) {
    test::ElasticPile p = units == 1 ? test::ElasticPile{} : test::SI_Pile();
    p.increments = 40;
    test::Setup_Elastic_Pile(p);
    test::Set_Load_Case(1, 1, units == 1 ? 20000.0 : 80.0, 0.0);
    test::Solve_Case();
    if (what == Disturbance::HeadMoment) g_Solution.PileHeadMoment += amount;
    else g_Solution.TipShearForce += amount;
    return test::Report_Case(1, 6, true);
}

TEST(OutputVerification, ConfirmsWithinTheLimitsAndWarnsBeyondThemNamingTheNode) {
    const VerdictCase cases[] = {
        {"US moment just within", 1, Disturbance::HeadMoment, 0.999, false, "", ""},
        {"US moment just beyond", 1, Disturbance::HeadMoment, 1.001, true,
         "Maximum internal moment imbalance for pile        =     1.001000 in-lbs",
         "Maximum internal moment imbalance for pile solution         =  1.00100E+00 in-lbs at node 3"},
        // The force imbalance is printed with the warning but never tested:
        // an element out of lateral balance by 1.001 lb or by 50 lb alone
        // is still confirmed.
        {"US force imbalance 1.001 lb is not tested", 1, Disturbance::TipShear, 1.001, false, "", ""},
        {"US force imbalance 50 lb is not tested", 1, Disturbance::TipShear, 50.0, false, "", ""},
        {"SI moment just within", 2, Disturbance::HeadMoment, 0.00011, false, "", ""},
        {"SI moment just beyond", 2, Disturbance::HeadMoment, 0.000115, true,
         "Maximum internal moment imbalance for pile        =    0.0001150 m-kN",
         "Maximum internal moment imbalance for pile solution         =  1.15000E-04 m-kN at node 3"},
        {"SI force imbalance 0.0045 kN is not tested", 2, Disturbance::TipShear, 0.0045, false, "", ""},
        {"SI force imbalance 0.2 kN is not tested", 2, Disturbance::TipShear, 0.2, false, "", ""},
        {"not a number is never within the limits", 1, Disturbance::HeadMoment, std::nan(""), true, "", ""},
    };
    for (const VerdictCase& c : cases) {
        SCOPED_TRACE(c.name);
        const test::WriterOutput out = Disturbed_Case(c.units, c.what, c.amount);
        EXPECT_EQ(Has(out.report, kConfirmation), !c.warning);
        const bool us = c.units == 1;
        EXPECT_EQ(Has(out.report, us ? "**** Warning - POSSIBLE Solution ERROR 5501 ****"
                                     : "**** Warning - Possible Solution Error 5501 ****"),
                  c.warning);
        EXPECT_EQ(Has(out.messages, us ? "**** Warning - POSSIBLE Solution ERROR 550 ****"
                                       : "**** Warning - Possible Solution Error 550 ****"),
                  c.warning);
        if (!c.report_line.empty()) {
            EXPECT_TRUE(Has(out.report, c.report_line + "\n")) << out.report;
            EXPECT_TRUE(Has(out.messages, c.message_line + "\n")) << out.messages;
        }
        if (c.warning) {
            // US reports put the two value lines together; SI reports follow
            // each with an empty line.
            const std::string pair = us ? " in-lbs\nMaximum internal lateral force" : " m-kN\n\nMaximum internal lateral force";
            EXPECT_TRUE(Has(out.report, pair) || std::isnan(c.amount)) << out.report;
        }
    }
}

// The verdict follows the report flags: summary only and the stiffness
// matrix suppress the confirmation (a warning is still written); generic
// units have no limits, so neither is written.
TEST(OutputVerification, VerdictFollowsSummaryOnlyStiffnessMatrixAndUnits) {
    struct Case {
        const char* name;
        bool summary_only;
        int32_t kmatrix;
        int32_t units_label;
        double amount;
        bool confirmation, warning;
    } cases[] = {
        {"summary only, balanced", true, 0, 1, 0.0, false, false},
        {"summary only, out of balance", true, 0, 1, 5.0, false, true},
        {"stiffness matrix, balanced", false, -1, 1, 0.0, false, false},
        {"stiffness matrix, out of balance", false, -1, 1, 5.0, false, true},
        {"generic units, out of balance", false, 0, 3, 5.0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ElasticPile p;
        p.increments = 40;
        test::Setup_Elastic_Pile(p);
        g_Input.Options.b_SummaryOnly = c.summary_only;
        g_Input.Options.ib_ComputeKmatrix = c.kmatrix;
        test::Set_Load_Case(1, 1, 20000.0, 0.0);
        test::Solve_Case();
        g_Input.Options.IUNITS = c.units_label;
        Set_Unit_Labels(c.units_label);
        g_Solution.PileHeadMoment += c.amount;
        const test::WriterOutput out = test::Report_Case(1, 6, true);
        EXPECT_EQ(Has(out.report, kConfirmation), c.confirmation);
        EXPECT_EQ(Has(out.report, "Solution ERROR 5501"), c.warning);
        EXPECT_EQ(Has(out.messages, "Solution ERROR 550 "), c.warning);
    }
}

}  // namespace
}  // namespace torvi
