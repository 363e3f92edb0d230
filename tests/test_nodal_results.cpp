// Nodal bending stiffness from the moment-curvature tables (thrust rows,
// interpolation in the thrust, elastic and elastic-plastic sections), the
// stand-in tables of elastic sections, and the stress at a node.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/run_files.h"
#include "core/run_state.h"
#include "input/input_model.h"
#include "section/elastic_sections.h"
#include "section/mc_tables.h"
#include "section/section_setup.h"
#include "pile/nodal_results.h"
#include "pile/nodes.h"
#include "pile/pile_solution.h"
#include "tests/harness.h"
#include "tests/pile_test_state.h"

namespace torvi {
namespace {

void Thrusts(const std::vector<double>& t) {
    g_Input.Thrusts.i_NumEIThrusts = static_cast<int32_t>(t.size());
    for (std::size_t j = 1; j <= t.size(); ++j) g_Input.Thrusts.EIThrustList[j] = t[j - 1];
}

TEST(ThrustRow, BracketsTheThrustWithoutReadingPastTheList) {
    struct Case {
        std::vector<double> list;
        double P;
        int32_t row;
    } cases[] = {
        {{10, 20, 40}, 5, 1},
        {{10, 20, 40}, 10, 1},
        {{10, 20, 40}, 39.9, 2},
        {{10, 20, 40}, 40, 3},
        {{10, 20, 40}, 1e9, 3},
        {{10, 20, 20, 40}, 20, 3},
        {{10, 20, 20, 40}, 19, 1},
        {{50}, 10, 1},
        {{50}, 60, 1},
        {{}, 60, 1},
    };
    for (const Case& c : cases) {
        test::Reset_Pile_Run();
        Thrusts(c.list);
        EXPECT_EQ(fn_Thrust_Row(c.P), c.row) << c.P << " in a list of " << c.list.size();
    }
    // A full list: beyond its last thrust the last row, never row 101.
    test::Reset_Pile_Run();
    std::vector<double> full;
    for (int j = 1; j <= kMaxThrusts; ++j) full.push_back(j);
    Thrusts(full);
    EXPECT_EQ(fn_Thrust_Row(1e6), kMaxThrusts);
    EXPECT_EQ(fn_Thrust_Row(99.5), 99);
}

// A US pile of 40 increments of 12 in, one section of the given type, and a
// uniform curvature c along it (y = c x^2 / 2) with bending stiffness R0, so
// every node but the tip carries the moment R0 c (lb-in).
void Bent_Pile(int32_t type, double R0, double c) {
    test::Reset_Pile_Run();
    g_Input.Options.IUNITS = 1;
    test::Uniform_Pile(40, 480.0, R0, 0.0);
    SectionsData& sec = g_Input.Sections;
    sec.i_NumSections = 1;
    sec.NumDiameterPoints = 2;
    sec.PilePropX[1] = 0, sec.PilePropX[2] = 480;
    sec.PilePropWidth[1] = sec.PilePropWidth[2] = 24;
    sec.PilePropE[1] = sec.PilePropE[2] = 29e6;
    sec.PilePropI[1] = sec.PilePropI[2] = 1000;
    sec.PilePropA[1] = sec.PilePropA[2] = 50;
    sec.SectionData[1].i_SecType = type;
    Assign_Nodes_To_Sections(41);
    for (int32_t i = 1; i <= 42; ++i) g_Nodes.YNode[i] = 0.5 * c * g_Nodes.XNode[i] * g_Nodes.XNode[i];
    g_Nodes.YNode[42] = 0.5 * c * 492.0 * 492.0;
    g_Solution.YAboveHead1 = 0.5 * c * 144.0;
    g_Solution.YAboveHead2 = 0.5 * c * 576.0;
    g_Solution.i_PileHeadLoadType = 1;
}

// Curves of section 1 in table units (kip-in, kip-in^2): row 1 at thrust
// 0 kips, row 2 at 100 kips with twice the moments.
void Curves(const std::vector<double>& thrusts) {
    Thrusts(thrusts);
    const double phi[3] = {1e-5, 1e-4, 1e-3}, M[3] = {10, 50, 100};
    for (int j = 1; j <= 2; ++j) {
        g_MC.i_NumMEIPoints[1][j] = 3;
        for (int k = 1; k <= 3; ++k) {
            g_MC.SectionCurvature[1][j][k] = phi[k - 1];
            g_MC.SectionMoment[1][j][k] = j * M[k - 1];
            g_MC.SectionEI[1][j][k] = j * M[k - 1] / phi[k - 1];
        }
    }
}

struct StiffnessCase {
    const char* what;
    double R0, c;   // stiffness (lb-in^2) and curvature of the bent pile
    double thrust;  // P' (kips)
    std::vector<double> thrusts;
    double EI;        // expected EINode of a middle node (lb-in^2)
    int32_t row = 0;  // thrust row passed; 0: the row of the thrust
};

TEST(NodalEI, SecantStiffnessFromTheMomentCurvatureCurves) {
    const StiffnessCase cases[] = {
        // The moment 5 kip-in stays below the first point (10): the
        // first-point EI 1e6 kip-in^2, also when the curvature lies far
        // beyond the curve.
        {"below the first moment", 1e9, 5e-6, 0, {0, 100}, 1e9},
        {"below the first moment, large curvature", 1e6, 5e-3, 0, {0, 100}, 1e9},
        // Beyond the last curvature: M_n / c = 100 / 2e-3.
        {"beyond the curve", 1e9, 2e-3, 0, {0, 100}, 5e4 * 1000},
        // Inside: M = 50 + 50 (4e-4 / 9e-4) at c = 5e-4.
        {"inside the curve", 1e9, 5e-4, 0, {0, 100}, (50 + 50 * 4.0 / 9.0) / 5e-4 * 1000},
        // Midway between the thrusts of rows 1 and 2: midway between 5e4
        // and 1e5 kip-in^2.
        {"midway in thrust", 1e9, 2e-3, 50, {0, 100}, 7.5e4 * 1000},
        {"a quarter in thrust", 1e9, 2e-3, 25, {0, 100}, 6.25e4 * 1000},
        // Row 1 of two rows at one thrust: no interpolation, no division by
        // zero.
        {"equal thrusts", 1e9, 2e-3, 60, {50, 50}, 5e4 * 1000, 1},
    };
    for (const StiffnessCase& c : cases) {
        Bent_Pile(2, c.R0, c.c);
        Curves(c.thrusts);
        const int32_t row = c.row > 0 ? c.row : fn_Thrust_Row(c.thrust);
        Update_Nodal_EI(row, c.thrust);
        ASSERT_EQ(g_Run.i_ErrorStatus, 0) << c.what;
        EXPECT_NEAR(g_Nodes.EINode[20], c.EI, 1e-9 * c.EI) << c.what;
        // The stored moment stays in in-lb; only the comparison uses kip-in.
        EXPECT_NEAR(g_Nodes.MomentNode[20], c.R0 * c.c, 1e-9 * c.R0 * c.c) << c.what;
    }
}

TEST(NodalEI, YieldPointMarksAPlasticHinge) {
    for (double c : {5e-5, 5e-4}) {
        Bent_Pile(2, 1e9, c);
        Curves({0, 100});
        g_MC.i_YieldPointFlag[1][1] = 1;
        g_MC.i_YieldPointIndex[1][1] = 2;  // curvature 1e-4
        Update_Nodal_EI(1, 0.0);
        EXPECT_EQ(g_Solution.b_PlasticHinge, c >= 1e-4) << c;
    }
}

TEST(NodalEI, MissingCurveIsRuntimeError61) {
    Bent_Pile(2, 1e9, 5e-4);
    Thrusts({0});
    const std::string report = test::Capture_Channel(
        g_Files.report, [&] { test::Capture_Channel(g_Files.messages, [&] { Update_Nodal_EI(1, 0.0); }); });
    EXPECT_EQ(g_Run.i_ErrorStatus, 261);
    EXPECT_NE(report.find("**** Runtime Error No. 61 ****"), std::string::npos);
    EXPECT_NE(report.find("pile section 1 at axial thrust row 1."), std::string::npos);
}

// Elastic sections get their table from the section analysis: a straight
// line of the elastic EI = 29e6 x 1000 lb-in^2 for every thrust of the list.
TEST(NodalEI, ElasticAndElasticPlasticSections) {
    const double EI = 2.9e10, Mp = 5.0e6;
    struct Case {
        int32_t type;
        double c;
        double EI20;
    } cases[] = {
        {11, 4e-4, 1.0},        // elastic: EINode is left alone
        {12, 1e-4, EI},         // moment 2.9e6 below Mp: elastic
        {12, 4e-4, Mp / 4e-4},  // moment 1.16e7 above Mp: Mp / curvature
    };
    for (const Case& c : cases) {
        Bent_Pile(c.type, EI, c.c);
        SectionRecord& rec = g_Input.Sections.SectionData[1];
        rec.SecElasticE = 29e6;
        rec.SecInertiaTop = rec.SecInertiaBottom = 1000;
        rec.SecPlasticMomentTop = Mp;
        rec.SecLength = 480.0;
        rec.SecTopDepth = 0.0;
        rec.SecBottomDepth = 480.0;
        Thrusts({0});
        g_Run.i_CurrentSection = 1;
        test::Capture_Channel(g_Files.report, [] {
            test::Capture_Channel(g_Files.plot, [] {
                test::Capture_Channel(g_Files.messages, [] { Setup_Section_Properties(); });
            });
        });
        ASSERT_EQ(g_Run.i_ErrorStatus, 0);
        EXPECT_EQ(g_MC.i_NumMEIPoints[1][1], kMaxMCPoints);
        EXPECT_EQ(g_MC.SectionEI[1][1][1], EI / 1000);
        if (c.type == 11) EXPECT_EQ(g_MC.SectionEI[1][1][kMaxMCPoints], EI / 1000);
        else  // beyond point 100 the plastic plateau: EI = Mp / curvature
            EXPECT_NEAR(g_MC.SectionEI[1][1][kMaxMCPoints],
                        g_MC.SectionMoment[1][1][kMaxMCPoints] / g_MC.SectionCurvature[1][1][kMaxMCPoints], 1e-6);
        EXPECT_NEAR(g_MC.SectionMoment[1][1][7] / g_MC.SectionCurvature[1][1][7], EI / 1000, 1e-6);
        if (c.type == 12) {
            EXPECT_EQ(g_Nodes.MpNode[20], Mp);
            EXPECT_NEAR(g_MC.SectionMoment[1][1][100], Mp / 1000, 1e-9);  // Mp reached at point 100
        }
        g_Nodes.EINode.fill(c.type == 11 ? 1.0 : EI);
        Update_Nodal_EI(1, 0.0);
        ASSERT_EQ(g_Run.i_ErrorStatus, 0);
        EXPECT_NEAR(g_Nodes.EINode[20], c.EI20, 1e-9 * c.EI20) << c.type << " " << c.c;
        EXPECT_EQ(g_Nodes.EINode[41], c.type == 11 ? 1.0 : EI);  // the tip keeps E I
    }
}

// An elastic-plastic section whose plastic moment varies along it (an AISC
// shape, Mp from 5e6 at the head to 7e6 in-lb at the tip) gets its table
// from the plastic moment at its top, and every node the plastic moment at
// its depth: 6e6 in-lb at mid-length.
TEST(NodalEI, VaryingPlasticMomentFollowsTheDepthOfTheNode) {
    Bent_Pile(12, 1e9, 1e-4);
    SectionRecord& rec = g_Input.Sections.SectionData[1];
    rec.i_SecShape = 7;
    rec.SecElasticE = 29e6;
    rec.SecInertiaTop = rec.SecInertiaBottom = 1000;
    rec.SecPlasticMomentTop = 5.0e6;
    rec.SecPlasticMomentBottom = 7.0e6;
    rec.SecLength = 480.0;
    rec.SecTopDepth = 0.0;
    rec.SecBottomDepth = 480.0;
    Thrusts({0});
    g_Run.i_CurrentSection = 1;
    test::Capture_Channel(g_Files.report, [&] {
        test::Capture_Channel(g_Files.plot, [&] {
            test::Capture_Channel(g_Files.messages, [&] { Setup_Section_Properties(); });
        });
    });
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    EXPECT_EQ(g_MC.i_NumMEIPoints[1][1], kMaxMCPoints);
    EXPECT_NEAR(g_MC.SectionMoment[1][1][100], 5.0e3, 1e-9);
    EXPECT_EQ(g_Nodes.MpNode[1], 5.0e6);
    EXPECT_NEAR(g_Nodes.MpNode[21], 6.0e6, 1e-6);
    EXPECT_NEAR(g_Nodes.MpNode[41], 7.0e6, 1e-6);
}

TEST(NodeResults, StressAndHeadValues) {
    // Curvature 1e-4 on EI 2.9e10: moment 2.9e6 in-lb; with an axial load of
    // 50 000 lb on A = 50 and I = 1000, width 24: 1000 + 2.9e6 x 12 / 1000.
    Bent_Pile(11, 2.9e10, 1e-4);
    g_Solution.PileHeadAxialLoad = 50000.0;
    g_Solution.i_PileHeadLoadType = 2;
    g_Solution.PileHeadMoment = -1.0;
    for (int32_t i = 1; i <= 41; ++i) Compute_Node_Results(i);
    EXPECT_NEAR(g_Solution.MaxNodeStress, 1000.0 + 2.9e6 * 12.0 / 1000.0, 1e-6);
    EXPECT_NEAR(g_Solution.PileHeadMoment, 2.9e6, 1e-3);  // type 2 fills in the computed head moment
    EXPECT_NEAR(g_Solution.HeadSlopeComputed, 0.0, 1e-15);
    EXPECT_EQ(g_Solution.CurNodeStress, 1000.0);  // the tip: no moment
    EXPECT_NEAR(g_Nodes.SlopeNode[21], 1e-4 * 240.0, 1e-12);
    // Shear: the axial load times the slope (the moment is constant).
    EXPECT_NEAR(g_Nodes.ShearNode[21], 50000.0 * 1e-4 * 240.0, 1e-6);
}

}  // namespace
}  // namespace torvi
