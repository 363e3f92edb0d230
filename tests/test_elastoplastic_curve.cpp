// Equivalent elastoplastic (bilinear) curves: a drilled shaft at two
// thrusts checked against its own computed curve (first yield from the bar
// strains, EIe = My / phi_y, the plateau that balances the computed curve
// beyond the first-yield point, both worked out here independently of the
// fitting), the curves the pile solution then reads, a shaft whose bars
// never yield, and the edge cases of short, flat, rising and softening
// curves worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/run_files.h"
#include "core/run_state.h"
#include "input/input_model.h"
#include "section/elastoplastic_curve.h"
#include "section/mc_tables.h"
#include "section/mphi_state.h"
#include "section/section_setup.h"
#include "section/section_state.h"
#include "section/section_tables.h"
#include "tests/harness.h"
#include "tests/section_analysis_fixture.h"
#include "tests/section_report_fixture.h"

namespace torvi {
namespace {

using test::Capture_Channel;
using test::SectionAnalysisTest;

constexpr double kBarRadius = (36.0 - 1.128) / 2.0 - 3.0;  // 14.436 in

// The drilled shaft of the fixture, with the equivalent elastoplastic
// option and bars of yield stress fy_ksi.
void Fill_Shaft(SectionRecord& r, double fy_ksi) {
    test::Fill_Circle_Shaft(r, fy_ksi);
    r.b_SecElastoPlastic = true;
}

using Output = test::SectionOutput;
using test::Analyse_Bending_Only;

// Largest bar strain magnitude of point (j, k): the bars lie at 30 degree
// steps on a circle of radius 14.436 in, the strain at depth d below the
// compression face phi (c - d).
double Largest_Bar_Strain(int32_t j, int32_t k) {
    const double phi = g_MPhi.MPhiCurvature[j][k], c = g_MPhi.MPhiNADepth[j][k];
    double largest = 0.0;
    for (int b = 0; b < 12; ++b) {
        const double depth = 18.0 - kBarRadius * std::sin(2.0 * kPi * b / 12.0);
        largest = std::max(largest, std::fabs(phi * (c - depth)));
    }
    return largest;
}

// The balance of the fit: over the points k = ky+2..n, half the curvature
// step times the bilinear moment at phi(k) (elastic slope ei below the
// plateau mp, mp from there on) less the computed moment.
double Bilinear_Balance_By_Hand(const std::array<double, kMaxCurvePoints + 1>& phi,
                                const std::array<double, kMaxCurvePoints + 1>& m, int32_t ky, int32_t n, double ei,
                                double mp) {
    double d = 0.0;
    for (int32_t k = ky + 2; k <= n; ++k) d += 0.5 * (phi[k] - phi[k - 1]) * (std::min(ei * phi[k], mp) - m[k]);
    return d;
}

TEST_F(SectionAnalysisTest, ShaftAtTwoThrustsGetsTheEqualAreaBilinearCurve) {
    Fill_Shaft(g_Input.Sections.SectionData[1], 60.0);
    const Output out = Analyse_Bending_Only({0.0, 1500.0});
    ASSERT_EQ(g_Run.i_ErrorStatus, 0) << out.report;
    const MPhiState& t = g_MPhi;
    const double eps_y = 60.0 / 29000.0;
    for (int32_t j = 1; j <= 2; ++j) {
        SCOPED_TRACE(j);
        ASSERT_TRUE(t.b_EPCurve[j]);
        const int32_t n = t.i_MPhiNumPoints[j];
        const auto& phi = t.MPhiCurvature[j];
        const auto& m = t.MPhiMoment[j];

        // First yield: the first point of the computed curve at which a bar
        // (compressed or stretched) has reached fy / E; the bar of a slice
        // may reach it with its edge, 0.564 in beyond its centre.
        int32_t ky = 0;
        for (int32_t k = 1; k <= n && ky == 0; ++k)
            if (Largest_Bar_Strain(j, k) + phi[k] * 0.564 >= eps_y) ky = k;
        ASSERT_GT(ky, 1);
        EXPECT_EQ(t.EPCurvature[j][2], phi[ky]);
        EXPECT_GT(Largest_Bar_Strain(j, ky), 0.97 * eps_y);
        EXPECT_LT(Largest_Bar_Strain(j, ky - 1), eps_y);

        // EIe = My / phi_y for points 1 to 3.
        const double ei_e = m[ky] / phi[ky];
        for (int p = 1; p <= 3; ++p) EXPECT_NEAR(t.EPEI[j][p], ei_e, 1e-9 * ei_e);
        EXPECT_EQ(t.EPCurvature[j][1], 0.0);
        EXPECT_EQ(t.EPMoment[j][2], m[ky]);

        // The plateau Mp balances the bilinear curve against the computed
        // moments at the curvatures of points ky + 2 to n, to 1e-4 of the
        // trapezoidal area under the computed curve from point ky + 1 on.
        double area = 0.0;
        for (int32_t k = ky + 2; k <= n; ++k) area += 0.5 * (m[k - 1] + m[k]) * (phi[k] - phi[k - 1]);
        const double mp = t.EPMoment[j][3];
        EXPECT_EQ(t.EPMoment[j][4], mp);
        EXPECT_NEAR(t.EPCurvature[j][3], mp / ei_e, 1e-12 * mp / ei_e);
        EXPECT_LT(std::fabs(Bilinear_Balance_By_Hand(phi, m, ky, n, ei_e, mp)), 1e-4 * area);
        // The plateau lies between the yield moment and the peak of the curve.
        EXPECT_GT(mp, m[ky]);
        EXPECT_LT(mp, *std::max_element(m.begin() + 1, m.begin() + n + 1));
        EXPECT_EQ(t.EPCurvature[j][4], phi[n]);
        EXPECT_NEAR(t.EPEI[j][4], mp / phi[n], 1e-9 * mp / phi[n]);

        // The pile solution reads the four points, with the plateau from
        // point 3 marked as the yield point.
        const MomentCurvatureTables& tab = g_MC;
        EXPECT_EQ(tab.i_NumMEIPoints[1][j], 4);
        EXPECT_EQ(tab.i_YieldPointFlag[1][j], 1);
        EXPECT_EQ(tab.i_YieldPointIndex[1][j], 3);
        EXPECT_EQ(g_SectionEP.i_NumEPPoints[1][j], 4);
        for (int p = 1; p <= 4; ++p) {
            EXPECT_EQ(tab.SectionMoment[1][j][p], t.EPMoment[j][p]);
            EXPECT_EQ(tab.SectionCurvature[1][j][p], t.EPCurvature[j][p]);
            EXPECT_EQ(g_SectionEP.SectionEPEI[1][j][p], t.EPEI[j][p]);
        }
        // The nominal capacity stays that of the computed curve.
        EXPECT_EQ(tab.NomMomentCapacity[1][j], 1000.0 * t.MPhiNomCapacity[j]);
        EXPECT_NE(out.plot.find("    4" + std::string(99, ' ') + "Line 4ace : Num. ElastoPlastic M-EI-Crv Points Section 1, Thrust " +
                                std::to_string(j) + "\n"),
                  std::string::npos);
        EXPECT_NE(out.plot.find("Line 5ace : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=" +
                                std::to_string(j) + ", CurvPnt#=4\n"),
                  std::string::npos);
    }
    EXPECT_TRUE(g_Run.b_RunMessages);
    // The full curve still reaches the plot file before the four points.
    EXPECT_LT(out.plot.find("AxLd#=1, CurvPnt#=" + std::to_string(t.i_MPhiNumPoints[1]) + "\n"),
              out.plot.find("Line 4ace"));
}

// Bars of 1000 ksi never yield before the concrete crushes: the thrust keeps
// its computed curve, and the report says why.
TEST_F(SectionAnalysisTest, ThrustWhoseBarsNeverYieldKeepsItsComputedCurve) {
    Fill_Shaft(g_Input.Sections.SectionData[1], 1000.0);
    const Output out = Analyse_Bending_Only({0.0});
    ASSERT_EQ(g_Run.i_ErrorStatus, 0) << out.report;
    EXPECT_EQ(g_MPhi.i_MPhiYieldPoint[1], 0);
    EXPECT_FALSE(g_MPhi.b_EPCurve[1]);
    const int32_t n = g_MPhi.i_MPhiNumPoints[1];
    EXPECT_EQ(g_MC.i_NumMEIPoints[1][1], n);
    EXPECT_EQ(g_MC.i_YieldPointFlag[1][1], 0);
    EXPECT_EQ(g_SectionEP.i_NumEPPoints[1][1], 0);
    EXPECT_EQ(g_MC.SectionMoment[1][1][n], g_MPhi.MPhiMoment[1][n]);
    EXPECT_EQ(out.plot.find("Line 4ace"), std::string::npos);
    EXPECT_FALSE(g_Run.b_RunMessages);
    EXPECT_NE(out.report.find("\nThe steel did not yield on the moment-curvature curve of axial thrust 1:\n"
                              "no equivalent elastoplastic (CALTRANS) curve can be fitted, and the computed\n"
                              "curve is used for this thrust.\n\n"),
              std::string::npos);
}

// Curves set by hand on row 1: curvature k x 1e-5, the yield flag at ky.
void Set_Curve(std::initializer_list<double> moments, int32_t ky) {
    Reset_MPhi_State();
    int32_t k = 0;
    for (double m : moments) {
        ++k;
        g_MPhi.MPhiCurvature[1][k] = 1e-5 * k;
        g_MPhi.MPhiMoment[1][k] = m;
    }
    g_MPhi.i_MPhiNumPoints[1] = k;
    g_MPhi.i_MPhiYieldPoint[1] = ky;
}

TEST_F(SectionAnalysisTest, FlatShortAndUnyieldedCurves) {
    // mp: the plateau where it follows from the curve alone; 0 where the
    // bisection finds it, to be checked by the balance it solves.
    struct Case {
        const char* name;
        std::initializer_list<double> moments;
        int32_t ky;
        double mp, phi_u;
    };
    const Case cases[] = {
        // Constant beyond yield: the plateau is the yield moment, reached at
        // the yield curvature; point 4 at the last curvature.
        {"flat after yield", {100, 200, 300, 400, 400, 400, 400}, 4, 400.0, 7e-5},
        // The flag on the point before the last: no area, Mp = My.
        {"yield at the point before the last", {100, 200, 300, 350}, 3, 300.0, 4e-5},
        // The flag on the last point: the last curvature is the ultimate
        // one, nothing beyond the curve is read.
        {"yield at the last point", {100, 200, 300}, 3, 300.0, 3e-5},
        // Rising after yield, EIe = 300 / 3e-5 = 1e7, area A = (365 + 390 +
        // 405 + 412.5)e-5 = 1572.5e-5 under points 4 to 8.  With the plateau
        // below phi(5) the balance is 0.5e-5 (4 Mp - 1605): zero at 401.25,
        // within 1e-4 A for |Mp - 401.25| <= 0.079.
        {"rising after yield", {100, 200, 300, 350, 380, 400, 410, 415}, 3, 0.0, 8e-5},
        // Softening after a peak: A = 1445e-5, balance 0.5e-5 (4 Mp - 1430):
        // zero at 357.5, within 1e-4 A for |Mp - 357.5| <= 0.072.
        {"softening after a peak", {100, 200, 300, 360, 380, 370, 350, 330}, 3, 0.0, 8e-5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Curve(c.moments, c.ky);
        const int32_t n = static_cast<int32_t>(c.moments.size());
        g_MPhi.MPhiCurvature[1][n + 1] = 99.0;  // not part of the curve
        Capture_Channel(g_Files.report, [] { Compute_Equivalent_Elastoplastic_Curve(1); });
        ASSERT_TRUE(g_MPhi.b_EPCurve[1]);
        const double mp = g_MPhi.EPMoment[1][3];
        if (c.mp != 0.0) {
            EXPECT_DOUBLE_EQ(mp, c.mp);
        }
        // The equal-area condition the plateau must meet, to the fit's
        // tolerance of 1e-4 of the area under the curve from point ky + 1.
        const auto& phi = g_MPhi.MPhiCurvature[1];
        const auto& m = g_MPhi.MPhiMoment[1];
        double area = 0.0;
        for (int32_t k = c.ky + 2; k <= n; ++k) area += 0.5 * (m[k - 1] + m[k]) * (phi[k] - phi[k - 1]);
        EXPECT_LE(std::fabs(Bilinear_Balance_By_Hand(phi, m, c.ky, n, 1e7, mp)), 1e-4 * area) << mp;
        EXPECT_EQ(g_MPhi.EPMoment[1][4], mp);
        EXPECT_DOUBLE_EQ(g_MPhi.EPCurvature[1][3], mp / 1e7);
        EXPECT_DOUBLE_EQ(g_MPhi.EPCurvature[1][4], c.phi_u);
        EXPECT_DOUBLE_EQ(g_MPhi.EPEI[1][1], 1e7);
    }

    // No yield point: nothing is read before point 1 of the row.
    Set_Curve({100, 200, 300}, 0);
    g_MPhi.MPhiCurvature[0][kMaxCurvePoints] = 99.0;
    const std::string report = Capture_Channel(g_Files.report, [] { Compute_Equivalent_Elastoplastic_Curve(1); });
    EXPECT_FALSE(g_MPhi.b_EPCurve[1]);
    EXPECT_NE(report.find("axial thrust 1:"), std::string::npos);
    for (int p = 1; p <= kNumEPPoints; ++p) EXPECT_EQ(g_MPhi.EPMoment[1][p], 0.0);
}

}  // namespace
}  // namespace torvi
