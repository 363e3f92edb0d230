// Force and moment sums, neutral-axis search and section moment on a slice
// grid laid by hand: a solid steel rectangle b x h cut into 100 equal slices.
// Expected values: the elastic neutral axis c = h/2 + P/(E A phi), the
// moment E I phi with the slice inertia I = b h^3/12 (1 - 1/100^2), and the
// fully plastic moment Fy b h^2/4.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/run_files.h"
#include "core/run_state.h"
#include "section/mphi_state.h"
#include "section/neutral_axis.h"
#include "section/section_state.h"
#include "section/section_sums.h"
#include "section/slice_grid.h"
#include "section/stress_laws.h"
#include "tests/harness.h"
#include "tests/section_analysis_fixture.h"

namespace torvi {
namespace {

using test::Capture_Channel;
using test::SectionAnalysisTest;

constexpr double kB = 10.0, kH = 20.0, kE = 29000.0;

// Steel-pipe section type whose wall is a solid b x h rectangle on the grid.
void Lay_Steel_Rectangle(double fy) {
    g_Section.i_SectionType = SectionTypes::SteelPipePile;
    g_Section.i_SectionMaterial = SectionMaterials::Steel;
    g_Section.CurWallThickness = 1.0;
    g_Section.CurSteelE = kE;
    g_Section.CurSteelFy = fy;
    g_Section.NomAxialCompCap = fy * kB * kH;
    g_Section.NomAxialTensCap = -fy * kB * kH;
    g_Slices.SectionDepth = kH;
    const double dy = kH / 100.0;
    for (int i = 1; i <= kNumSlices; ++i) {
        g_Slices.SliceAreaCasing[i] = kB * dy;
        g_Slices.SliceCenterY[i] = (i - 0.5) * dy;
    }
}

double Moment_At(double phi, double thrust) {
    g_MPhi.i_ThrustIndex = 1;
    g_MPhi.i_CurvPoint = 1;
    g_MPhi.MPhiCurvature[1][1] = phi;
    g_Section.ThrustList[1] = thrust;
    g_MPhi.PreviousNADepth = kH / 2.0;
    const int32_t j = 1;
    Find_Neutral_Axis(j);
    Compute_Section_Moment(j);
    return g_MPhi.MPhiMoment[1][1];
}

TEST_F(SectionAnalysisTest, ElasticRectangleFindsItsNeutralAxisAndMomentInClosedForm) {
    Lay_Steel_Rectangle(1.0e9);  // no yield
    const double inertia = kB * std::pow(kH, 3) / 12.0 * (1.0 - 1.0 / 10000.0);
    const double phi = 1e-4;
    struct Case {
        double thrust;
    } cases[] = {{0.0}, {500.0}, {-800.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thrust);
        const double m = Moment_At(phi, c.thrust);
        EXPECT_EQ(g_Run.i_ErrorStatus, 0);
        const double c_expected = kH / 2.0 + c.thrust / (kE * kB * kH * phi);
        EXPECT_NEAR(g_MPhi.MPhiNADepth[1][1], c_expected, 1e-6);
        EXPECT_NEAR(m, kE * inertia * phi, 1e-6 * kE * inertia * phi);
        EXPECT_NEAR(g_SectionForces.TotalAxialForce, c.thrust, 1e-6);
        EXPECT_NEAR(g_MPhi.MPhiEI[1][1], kE * inertia, 1e-6 * kE * inertia);
        EXPECT_NEAR(g_MPhi.MPhiStrainTop[1][1], phi * c_expected, 1e-12);
        EXPECT_NEAR(g_MPhi.MPhiStrainBottom[1][1], phi * (c_expected - kH), 1e-12);
    }
}

TEST_F(SectionAnalysisTest, YieldedRectangleReachesThePlasticMoment) {
    // Fy = 36 ksi: at a curvature of 200 yield curvatures only the slice at
    // mid-depth is still elastic; the slice sum of Fy |arm| A gives
    // Fy b h^2/4 = 36000 in-kips less the elastic core of that slice.
    Lay_Steel_Rectangle(36.0);
    const double phi_yield = 36.0 / kE / (kH / 2.0);
    const double m = Moment_At(200.0 * phi_yield, 0.0);
    EXPECT_NEAR(m, 36.0 * kB * kH * kH / 4.0, 1e-3 * 36000.0);
    EXPECT_LE(m, 36.0 * kB * kH * kH / 4.0 + 1e-9);
    EXPECT_TRUE(Steel_At_Yield_In_Last_State());
}

TEST_F(SectionAnalysisTest, NoRootIsRuntimeError16NotAnAcceptedDepth) {
    // A thrust above the squash load has no neutral axis: the force sum is
    // flat (every slice at Fy) where the search ends, so its steps become
    // tiny while the residual stays large.
    Lay_Steel_Rectangle(36.0);
    const std::string report = Capture_Channel(g_Files.report, [] { Moment_At(1e-3, 1.5 * 36.0 * kB * kH); });
    EXPECT_EQ(g_Run.i_ErrorStatus, 216);
    EXPECT_NE(report.find("**** Runtime Error No. 16 ****\n\nLocation of neutral axis was not found within 1,000 "
                          "iterations.\nConvergence for location of neutral axis is not possible.\n"),
              std::string::npos)
        << report;
    EXPECT_EQ(g_MPhi.MPhiNADepth[1][1], 0.0);
}

TEST_F(SectionAnalysisTest, MomentSumsUseTheArmAboutMidDepth) {
    // One bar force of 10 kips two slices above mid-depth (arm 0.3 in of a
    // 20-in section sliced in 0.2-in slices) and one of -10 kips at mid-depth.
    Lay_Steel_Rectangle(36.0);
    g_SectionForces.SliceForceRebar.fill(0.0);
    g_SectionForces.SliceForceRebar[49] = 10.0;  // centre 9.7 below the top: arm 0.3
    g_SectionForces.SliceForceRebar[50] = -10.0; // arm 0.1
    Compute_Rebar_Moment();
    EXPECT_NEAR(g_SectionForces.RebarMoment, 10.0 * 0.3 - 10.0 * 0.1, 1e-12);
    // No casing wall: no casing force at all.
    g_Section.CurWallThickness = 0.0;
    Compute_Casing_Force();
    EXPECT_EQ(g_SectionForces.CasingForce, 0.0);
    EXPECT_EQ(g_SectionForces.SliceForceCasing[1], 0.0);
}

// A section type for which neither sum names its materials: the two types
// the set-up never produces (a drilled shaft with an H-pile insert, with and
// without casing: no slice grid, slice areas or stress laws are laid for
// them) and codes outside the table.  After a section whose force and
// moment are stored, each must end the search and the moment as an internal
// failure naming the type, never with the earlier section's force (the
// search would accept 500 kips at once) or moment.
TEST_F(SectionAnalysisTest, ASectionTypeWithoutMaterialsIsAnInternalFailureNotAnEarlierSection) {
    struct Case {
        int32_t type;
        const char* text;
    } cases[] = {
        {SectionTypes::DrilledShaftWithHPileInsert, "4"},
        {SectionTypes::DrilledShaftWithCasingAndHPile, "8"},
        {0, "0"},
        {SectionTypes::SteelHWeakPile + 1, "18"},
        {-1, "-1"},
        {INT32_MAX, "2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Lay_Steel_Rectangle(1.0e9);
        const double m = Moment_At(1e-4, 500.0);
        ASSERT_NEAR(g_SectionForces.TotalAxialForce, 500.0, 1e-6);
        g_Section.i_SectionType = c.type;
        g_MPhi.PreviousNADepth = kH / 2.0;
        const int32_t j = 1;
        const auto failure = [](const auto& step) -> std::string {
            try {
                step();
            } catch (const std::logic_error& e) {
                return e.what();
            }
            return "no internal failure";
        };
        EXPECT_EQ(failure([&] { Find_Neutral_Axis(j); }),
                  std::string("the axial force sum has no materials for internal section type ") + c.text);
        EXPECT_EQ(failure([&] { Compute_Section_Moment(j); }),
                  std::string("the section moment has no materials for internal section type ") + c.text);
        EXPECT_EQ(g_MPhi.MPhiMoment[1][1], m);
        EXPECT_EQ(g_Run.i_ErrorStatus, 0);
    }
}

}  // namespace
}  // namespace torvi
