// Elastic and elastic-plastic sections in closed form, and the curve-table
// lookup.  Expected values: EI = E I, M = phi EI, the plastic plateau at Mp,
// and Mp of a solid circle growing with D^3 (plastic modulus D^3/6).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/run_files.h"
#include "core/run_state.h"
#include "input/input_model.h"
#include "section/elastic_sections.h"
#include "section/mphi_state.h"
#include "section/section_state.h"
#include "section/section_tables.h"
#include "section/slice_grid.h"
#include "pile/nodes.h"
#include "pile/pile_solution.h"
#include "tests/harness.h"
#include "tests/section_analysis_fixture.h"

namespace torvi {
namespace {

using test::Capture_Channel;
using test::SectionAnalysisTest;

TEST_F(SectionAnalysisTest, ElasticSectionTablesAreEIAtEveryPoint) {
    // E = 29,000,000 psi, I = 100 in4: EI = 2.9e9 lb-in2 = 2.9e6 kip-in2 and
    // M = 2.9e7 k in-kips at curvature 10 k.
    SectionRecord& rec = g_Input.Sections.SectionData[1];
    rec.SecElasticE = 29.0e6;
    rec.SecInertiaTop = 100.0;
    g_Section.i_NumThrusts = 2;
    g_Section.ThrustList[1] = 0.0;
    g_Section.ThrustList[2] = 100.0;
    const int32_t s = 1;
    const std::string plot = Capture_Channel(g_Files.plot, [&] {
        const std::string report = Capture_Channel(g_Files.report, [&] { Compute_Elastic_Section_MEI(s); });
        EXPECT_EQ(report, "Moment-curvature properties were derived from elastic section properties\n\n\n");
    });
    const MomentCurvatureTables& t = g_MC;
    for (int j = 1; j <= 2; ++j) {
        EXPECT_EQ(t.i_NumMEIPoints[1][j], 150);
        EXPECT_DOUBLE_EQ(t.SectionEI[1][j][1], 2.9e6);
        EXPECT_DOUBLE_EQ(t.SectionEI[1][j][150], 2.9e6);
        EXPECT_DOUBLE_EQ(t.SectionMoment[1][j][7], 2.9e7 * 7);
        EXPECT_DOUBLE_EQ(t.SectionCurvature[1][j][7], 70.0);
        EXPECT_DOUBLE_EQ(t.NomMomentCapacity[1][j], 1000.0 * 2.9e7 * 150);
    }
    EXPECT_EQ(t.i_NumMEIPoints[1][3], 0);
    EXPECT_NE(plot.find("    2"), std::string::npos);
    EXPECT_NE(plot.find("Line 3e : Number of axial thrusts for elastic section"), std::string::npos);
    EXPECT_NE(plot.find("  150            0.0000000E+00  4.3500000E+09"), std::string::npos) << plot.substr(0, 400);
    EXPECT_NE(plot.find("for Sect#=1, AxLd#=2, CurvPnt#=150"), std::string::npos);
}

TEST_F(SectionAnalysisTest, ElasticPlasticSectionHasAPlateauAtThePlasticMoment) {
    // Mp = 1.0e6 in-lb, EI = 1.0e9 lb-in2: yield curvature 1e-3, step 1e-5;
    // point 100 at 0.001 with 1000 in-kips, point 150 at 0.011 with 1000.001.
    SectionRecord& rec = g_Input.Sections.SectionData[1];
    rec.i_SecShape = 4;
    rec.SecElasticE = 1.0e7;
    rec.SecInertiaTop = rec.SecInertiaBottom = 100.0;
    rec.SecPlasticMomentTop = rec.SecPlasticMomentBottom = 1.0e6;
    g_Section.i_NumThrusts = 1;
    const int32_t s = 1;
    Capture_Channel(g_Files.messages, [&] {
        Capture_Channel(g_Files.plot, [&] { Capture_Channel(g_Files.report, [&] { Compute_Elastic_Plastic_Section(s); }); });
    });
    const MomentCurvatureTables& t = g_MC;
    EXPECT_NEAR(t.SectionCurvature[1][1][1], 1e-5, 1e-18);
    EXPECT_NEAR(t.SectionCurvature[1][1][100], 1e-3, 1e-15);
    EXPECT_NEAR(t.SectionMoment[1][1][100], 1000.0, 1e-9);
    EXPECT_NEAR(t.SectionEI[1][1][50], 1.0e6, 1e-6);
    EXPECT_NEAR(t.SectionCurvature[1][1][150], 0.011, 1e-14);
    EXPECT_NEAR(t.SectionMoment[1][1][150], 1000.001, 1e-9);
    EXPECT_NEAR(t.SectionEI[1][1][150], 1000.001 / 0.011, 1e-6);
    EXPECT_NEAR(t.NomMomentCapacity[1][1], 1000001.0, 1e-6);
    for (int k = 2; k <= 150; ++k) EXPECT_GT(t.SectionMoment[1][1][k], t.SectionMoment[1][1][k - 1]) << k;
}

TEST_F(SectionAnalysisTest, TaperedCircularElasticPlasticPileScalesThePlasticMomentWithDiameterCubed) {
    // Solid circle, D 24 in at the top and 12 in at the bottom of a 120-in
    // section: at mid-length D = 18 in and Mp = Mp_top (18/24)^3.
    SectionRecord& rec = g_Input.Sections.SectionData[1];
    rec.i_SecShape = 2;
    rec.SecElasticE = 4.0e6;
    rec.SecWidthTop = 24.0;
    rec.SecWidthBottom = 12.0;
    rec.SecInertiaTop = 3.141592653589793 / 64.0 * std::pow(24.0, 4);
    rec.SecInertiaBottom = 3.141592653589793 / 64.0 * std::pow(12.0, 4);
    rec.SecPlasticMomentTop = 4.0e6;
    rec.SecPlasticMomentBottom = 0.5e6;
    rec.SecShearCapacity = 100000.0;
    rec.SecShearCapacityBottom = 50000.0;
    rec.b_SecTapered = true;
    rec.SecLength = 120.0;
    rec.SecTopDepth = 0.0;
    rec.SecBottomDepth = 120.0;
    g_Nodes.i_NumNodes = 3;
    g_Nodes.XNode[1] = 0.0;
    g_Nodes.XNode[2] = 60.0;
    g_Nodes.XNode[3] = 120.0;
    g_Nodes.i_TopNodeInSection[1] = 1;
    g_Nodes.i_BottomNodeInSection[1] = 3;
    g_Section.i_NumThrusts = 1;
    const int32_t s = 1;
    const std::string messages = Capture_Channel(g_Files.messages, [&] {
        Capture_Channel(g_Files.plot, [&] { Capture_Channel(g_Files.report, [&] { Compute_Elastic_Plastic_Section(s); }); });
    });
    EXPECT_DOUBLE_EQ(g_Nodes.MpNode[1], 4.0e6);
    EXPECT_NEAR(g_Nodes.MpNode[2], 4.0e6 * std::pow(18.0 / 24.0, 3), 1e-6);
    EXPECT_NEAR(g_Nodes.MpNode[3], 4.0e6 * std::pow(12.0 / 24.0, 3), 1e-6);
    EXPECT_NEAR(g_Nodes.ShearCapNode[2], 75000.0, 1e-9);
    const double ei_mid = 4.0e6 * (rec.SecInertiaTop + rec.SecInertiaBottom) / 2.0;
    EXPECT_NEAR(g_Nodes.EINode[2], ei_mid, 1e-6 * ei_mid);
    EXPECT_NE(messages.find("Node   2   Mom. Cap. =       1687500.0   EI = "), std::string::npos) << messages;
    EXPECT_NE(messages.find("Completed computing elastic-plastic stiffness of Section 1"), std::string::npos);
}

TEST_F(SectionAnalysisTest, ElasticSectionWithoutStiffnessIsRuntimeError77) {
    // An elastic-plastic section whose shape gave no values (E = 0, Mp = 0)
    // would divide by zero in its curvature step.
    g_Input.Sections.SectionData[1].i_SecShape = 9;
    g_Section.i_NumThrusts = 1;
    const int32_t s = 1;
    std::string report;
    Capture_Channel(g_Files.messages, [&] {
        report = Capture_Channel(g_Files.report, [&] { Compute_Elastic_Plastic_Section(s); });
    });
    EXPECT_EQ(g_Run.i_ErrorStatus, 277);
    EXPECT_NE(report.find("**** Runtime Error No. 77 ****"), std::string::npos);
    EXPECT_NE(report.find("the modulus of elasticity is not greater than zero"), std::string::npos);
    EXPECT_EQ(g_MC.i_NumMEIPoints[1][1], 0);
}

TEST(InterpolateSectionTableRow, InterpolatesEveryIntervalAndHoldsTheLastValueBeyond) {
    static CurveTable<double> x{}, y{};
    const double xs[] = {1.0, 2.0, 4.0, 8.0};
    const double ys[] = {10.0, 20.0, 30.0, 70.0};
    for (int k = 0; k < 4; ++k) {
        x[3][k + 1] = xs[k];
        y[3][k + 1] = ys[k];
    }
    struct Case {
        double at, value;
    } cases[] = {
        {1.5, 15.0},  // first interval
        {2.0, 20.0},  // on a point: the interval below
        {3.0, 25.0},
        {6.0, 50.0},  // last interval, interpolated
        {8.0, 70.0},
        {9.0, 70.0},  // beyond: the last value
        {0.5, 5.0},   // below: the first interval extended
    };
    const int32_t j = 3, n = 4;
    for (const Case& c : cases) {
        double v = -1.0;
        Interpolate_Section_Table_Row(j, c.at, v, x, y, n);
        EXPECT_DOUBLE_EQ(v, c.value) << c.at;
    }
    double v = 0.0;
    const int32_t one = 1;
    Interpolate_Section_Table_Row(j, 5.0, v, x, y, one);
    EXPECT_DOUBLE_EQ(v, 10.0);
}

}  // namespace
}  // namespace torvi
