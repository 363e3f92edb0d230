// Moment-curvature tables of whole sections through the section set-up,
// checked against independent results:
// - steel pipe and H pile (both axes): area, E I of the first (elastic)
//   point, and the plastic moment Fy Z as the upper bound of the nominal
//   moment, all in closed form;
// - a reinforced-concrete drilled shaft: the nominal moment at an extreme
//   compression strain of 0.003 against a separate strain-compatibility
//   calculation (below), at zero thrust and at a large thrust;
// - the same shaft in SI units gives the same tables after conversion.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/run_files.h"
#include "core/run_state.h"
#include "input/input_model.h"
#include "section/mphi_state.h"
#include "section/prestress.h"
#include "section/section_setup.h"
#include "section/section_state.h"
#include "section/section_tables.h"
#include "pile/nodal_results.h"
#include "pile/nodes.h"
#include "pile/pile_solution.h"
#include "tests/harness.h"
#include "tests/section_analysis_fixture.h"

namespace torvi {
namespace {

using test::Capture_Channel;
using test::SectionAnalysisTest;

constexpr double kPsiToKPa = 6.894757293168361;
constexpr double kKipToKN = 4.4482216152605;
constexpr double kInToM = 0.0254;

struct Output {
    std::string report, plot, messages;
};

// Sets up and analyses section s of a bending-only run with the given
// thrusts (absolute values, kips | kN).
Output Analyse(int32_t s, std::initializer_list<double> thrusts, int32_t units = 1) {
    g_Input.Options.IUNITS = units;
    g_Input.Options.i_Analysis_Type = 2;
    g_Input.Sections.i_NumSections = std::max(g_Input.Sections.i_NumSections, s);
    g_Input.Thrusts.i_AxialThrustMode = 2;
    int32_t n = 0;
    for (double t : thrusts) g_Input.Thrusts.EIThrustList[++n] = t;
    g_Input.Thrusts.i_NumEIThrusts = n;
    g_Run.i_CurrentSection = s;
    Output out;
    out.messages = Capture_Channel(g_Files.messages, [&] {
        out.plot = Capture_Channel(g_Files.plot, [&] {
            out.report = Capture_Channel(g_Files.report, [] { Setup_Section_Properties(); });
        });
    });
    return out;
}

// Steel pipe, D 24 in, wall 0.5 in, Fy 36 ksi, E 29000 ksi:
// A = pi/4 (24^2 - 23^2) = 36.9137 in2, I = pi/64 (24^4 - 23^4) = 2549.353 in4,
// Z = (24^3 - 23^3)/6 = 276.167 in3, Fy Z = 9942.0 in-kips.
TEST_F(SectionAnalysisTest, SteelPipeMatchesItsClosedForms) {
    SectionRecord& r = g_Input.Sections.SectionData[1];
    r.i_SecType = 4;
    r.SecDiameter = 24.0;
    r.SecWallThickness = 0.5;
    r.SecSteelFy = 36000.0;
    r.SecSteelE = 29.0e6;
    const Output out = Analyse(1, {0.0});
    ASSERT_EQ(g_Run.i_ErrorStatus, 0) << out.report;
    EXPECT_NEAR(g_Section.NomAxialCompCap, 36.0 * 36.91371367968007, 1e-6);
    EXPECT_NEAR(r.SecAxialCapacity, 1000.0 * 36.0 * 36.91371367968007, 1e-3);
    const MomentCurvatureTables& t = g_MC;
    const double ei = 29000.0 * 2549.3533510029047;
    EXPECT_NEAR(t.SectionEI[1][1][1], ei, 0.005 * ei);
    const double mp = 9942.0;
    const double mn = t.NomMomentCapacity[1][1] / 1000.0;
    EXPECT_LE(mn, mp);
    EXPECT_GE(mn, 0.95 * mp);
    const int32_t n = t.i_NumMEIPoints[1][1];
    EXPECT_GT(n, 10);
    EXPECT_DOUBLE_EQ(mn, t.SectionMoment[1][1][n]);
    for (int k = 2; k <= n; ++k) EXPECT_GT(t.SectionCurvature[1][1][k], t.SectionCurvature[1][1][k - 1]);
    // The curve ends when the extreme fibre passes five yield strains.
    EXPECT_GE(std::fabs(g_MPhi.MPhiStrainTop[1][n]), 5.0 * 36.0 / 29000.0);
    EXPECT_LT(std::fabs(g_MPhi.MPhiStrainTop[1][n - 1]), 5.0 * 36.0 / 29000.0);
    // Yield only once the wall is strained beyond Fy/E.
    const int32_t ky = g_MPhi.i_MPhiYieldPoint[1];
    ASSERT_GT(ky, 1);
    EXPECT_GE(std::fabs(g_MPhi.MPhiStrainTop[1][ky]), 36.0 / 29000.0 * 0.99);
    EXPECT_LT(std::fabs(g_MPhi.MPhiStrainTop[1][ky - 1]), 36.0 / 29000.0);
    EXPECT_EQ(g_MPhi.MPhiRunMsg[1][ky][1], 'Y');
    EXPECT_EQ(g_MPhi.MPhiRunMsg[1][ky - 1][1], ' ');
    EXPECT_NE(out.plot.find("Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), "
                            "Section 1, Thrust 1"),
              std::string::npos);
    EXPECT_NE(out.plot.find("for Sect#=1, AxLd#=1, CurvPnt#=1\n"), std::string::npos);
}

struct HCase {
    const char* name;
    int32_t code;
    double inertia, z;
};

// HP14x89-like shape: d 13.83, bf 14.70, tf = tw = 0.615 in, Fy 50 ksi.
// Strong axis: I = bf d^3/12 - (bf - tw)(d - 2tf)^3/12 = 892.489 in4,
// Z = bf tf (d - tf) + tw (d - 2tf)^2/4 = 143.880 in3.  Weak axis: I = 2 tf
// bf^3/12 + (d - 2tf) tw^3/12 = 325.838 in4, Z = tf bf^2/2 + (d - 2tf) tw^2/4
// = 67.639 in3.
TEST_F(SectionAnalysisTest, HPileAboutBothAxesMatchesItsClosedForms) {
    const HCase cases[] = {{"strong axis", 15, 892.4885565750005, 143.8795575},
                           {"weak axis", 16, 325.83784629375, 67.63908374999998}};
    for (const HCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::Fresh_Section_State(1);
        SectionRecord& r = g_Input.Sections.SectionData[1];
        r.i_SecType = c.code;
        r.SecDepth = 13.83;
        r.SecWidth = 14.70;
        r.SecFlangeThickness = 0.615;
        r.SecWebThickness = 0.615;
        r.SecSteelFy = 50000.0;
        r.SecSteelE = 29.0e6;
        const Output out = Analyse(1, {0.0, 300.0});
        ASSERT_EQ(g_Run.i_ErrorStatus, 0) << out.report;
        EXPECT_NEAR(g_Section.NomAxialCompCap, 50.0 * 25.83, 1e-6);
        const MomentCurvatureTables& t = g_MC;
        const double ei = 29000.0 * c.inertia;
        EXPECT_NEAR(t.SectionEI[1][1][1], ei, 0.005 * ei);
        const double mn = t.NomMomentCapacity[1][1] / 1000.0;
        EXPECT_LE(mn, 50.0 * c.z);
        EXPECT_GE(mn, 0.95 * 50.0 * c.z);
        // A thrust lowers the moment the section can carry.
        EXPECT_LT(t.NomMomentCapacity[1][2], t.NomMomentCapacity[1][1]);
    }
}

// Drilled shaft D = 36 in, f'c = 4 ksi, 12 bars of 1.0 in2 (diameter 1.128
// in) at radius 14.436 in, the first at angle 0, fy = 60 ksi, E = 29000 ksi.
void Fill_Shaft_Record(SectionRecord& r, int32_t units) {
    const bool si = units == 2;
    const double len = si ? kInToM : 1.0;
    const double stress = si ? kPsiToKPa : 1.0;
    r.i_SecType = 1;
    r.SecDiameter = 36.0 * len;
    r.SecCover = 3.0 * len;
    r.SecFc = 4000.0 * stress;
    r.SecBarFy = 60000.0 * stress;
    r.SecBarE = 29.0e6 * stress;
    r.b_SecAdjustSoftening = true;
    r.i_SecNumBars = 12;
    const double radius = (36.0 - 1.128) / 2.0 - 3.0;
    for (int k = 1; k <= 12; ++k) {
        const double a = 2.0 * kPi * (k - 1) / 12.0;
        r.SecBarX[k] = radius * std::cos(a) * len;
        r.SecBarY[k] = radius * std::sin(a) * len;
        r.SecBarDiameter[k] = 1.128 * len;
        r.SecBarArea[k] = 1.0 * len * len;
    }
}

// Independent strain-compatibility calculation (a separate script, not this
// program): the circle is cut into 40000 strips of exact chord width; the
// concrete follows Hognestad's curve (parabola to f'c at eps0 = 1.7 f'c/Ec,
// Ec = 57000 sqrt(f'c psi), straight line to 0.85 f'c at 0.0038) and
// carries no tension; each bar is a point at its centre with an elastic-
// perfectly plastic law, displacing the concrete at its level.  With the
// extreme compression strain held at 0.003 the neutral-axis depth is found
// by bisection on the axial force, and the moment is taken about the centre:
//   P = 0:         c = 7.3234 in,  M = 9786.25 in-kips
//   P = 1500 kips: c = 18.2259 in, M = 19358.31 in-kips
// (moments at 0.0025 and 0.0035 are lower and higher, so the moment still
// rises at 0.003 and no softening adjustment enters).
TEST_F(SectionAnalysisTest, ReinforcedConcreteShaftMatchesStrainCompatibilityAt0003) {
    Fill_Shaft_Record(g_Input.Sections.SectionData[1], 1);
    const Output out = Analyse(1, {0.0, 1500.0});
    ASSERT_EQ(g_Run.i_ErrorStatus, 0) << out.report;
    EXPECT_NEAR(g_MPhi.MPhiNomCapacity[1], 9786.25, 0.005 * 9786.25);
    EXPECT_NEAR(g_MPhi.MPhiNomCapacity[2], 19358.31, 0.005 * 19358.31);
    EXPECT_DOUBLE_EQ(g_MPhi.MPhiCapStrain[1], 0.003);
    EXPECT_DOUBLE_EQ(g_MC.NomMomentCapacity[1][2], 1000.0 * g_MPhi.MPhiNomCapacity[2]);
    EXPECT_EQ(g_Input.Thrusts.EIThrustList[2], 1500.0);

    // Steel yield comes from the bars themselves: at the first yielded point
    // the most tensile bar is strained (nearly) to fy/E, which the bare
    // extreme fibre (3.6 in deeper) reaches several points earlier.
    const double eps_y = 60.0 / 29000.0;
    const int32_t ky = g_MPhi.i_MPhiYieldPoint[1];
    ASSERT_GT(ky, 1);
    EXPECT_LT(g_MPhi.MPhiBarTensStrain[1][ky], -0.97 * eps_y);
    EXPECT_GT(g_MPhi.MPhiBarTensStrain[1][ky - 1], -eps_y);
    EXPECT_EQ(g_MPhi.MPhiRunMsg[1][ky][1], 'Y');
    EXPECT_EQ(g_MPhi.MPhiRunMsg[1][ky - 1][1], ' ');
    EXPECT_EQ(g_MPhi.MPhiRunMsg[1][ky][0], 'C');
    // Tension-controlled once the bars pass 0.005 with the face at 0.003.
    const int32_t n = g_MPhi.i_MPhiNumPoints[1];
    EXPECT_EQ(g_MPhi.MPhiRunMsg[1][n][2], 'T');
    EXPECT_GT(g_MPhi.MPhiMaxConcStress[1][n], 3.0);
    EXPECT_NEAR(std::fabs(g_MPhi.MPhiMaxSteelStress[1][n]), 60.0, 1e-9);
    // The curve ends when the compression face passes 0.0038.
    EXPECT_GE(g_MPhi.MPhiStrainTop[1][n], 0.0038);
    EXPECT_LT(g_MPhi.MPhiStrainTop[1][n - 1], 0.0038);
}

TEST_F(SectionAnalysisTest, SIAndUSRunsOfOneShaftGiveTheSameTables) {
    Fill_Shaft_Record(g_Input.Sections.SectionData[1], 1);
    Analyse(1, {0.0, 1500.0});
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    static MomentCurvatureTables us;
    us = g_MC;

    test::Fresh_Section_State(2);
    Fill_Shaft_Record(g_Input.Sections.SectionData[1], 2);
    Analyse(1, {0.0, 1500.0 * kKipToKN}, 2);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    const MomentCurvatureTables& si = g_MC;
    const double moment = kKipToKN * kInToM;          // in-kip to kN-m
    const double ei = kKipToKN * kInToM * kInToM;     // kip-in2 to kN-m2
    for (int j = 1; j <= 2; ++j) {
        SCOPED_TRACE(j);
        ASSERT_EQ(si.i_NumMEIPoints[1][j], us.i_NumMEIPoints[1][j]);
        EXPECT_NEAR(si.NomMomentCapacity[1][j], us.NomMomentCapacity[1][j] / 1000.0 * moment,
                    1e-5 * si.NomMomentCapacity[1][j]);
        for (int k = 1; k <= si.i_NumMEIPoints[1][j]; ++k) {
            EXPECT_NEAR(si.SectionCurvature[1][j][k] * kInToM, us.SectionCurvature[1][j][k],
                        1e-9 * us.SectionCurvature[1][j][k]);
            EXPECT_NEAR(si.SectionMoment[1][j][k], us.SectionMoment[1][j][k] * moment,
                        1e-5 * std::fabs(si.SectionMoment[1][j][k]) + 1e-9);
            EXPECT_NEAR(si.SectionEI[1][j][k], us.SectionEI[1][j][k] * ei, 1e-5 * std::fabs(si.SectionEI[1][j][k]));
        }
    }
}

TEST_F(SectionAnalysisTest, BendingOnlyThrustFractionsBecomeThrustsWithinTheCapacities) {
    // Fractions 1.0 (the compression capacity itself, outside the strict
    // bounds), 0.25 and -0.8 (of the tension capacity).
    Fill_Shaft_Record(g_Input.Sections.SectionData[1], 1);
    g_Input.Thrusts.i_AxialThrustMode = 1;
    g_Input.Options.IUNITS = 1;
    g_Input.Options.i_Analysis_Type = 2;
    g_Input.Sections.i_NumSections = 1;
    g_Input.Thrusts.EIThrustList[1] = -0.8;
    g_Input.Thrusts.EIThrustList[2] = 0.25;
    g_Input.Thrusts.EIThrustList[3] = 1.0;
    g_Input.Thrusts.i_NumEIThrusts = 3;
    std::string report, plot;
    Capture_Channel(g_Files.messages, [&] {
        plot = Capture_Channel(g_Files.plot, [&] { report = Capture_Channel(g_Files.report, [] { Setup_Section_Properties(); }); });
    });
    ASSERT_EQ(g_Run.i_ErrorStatus, 0) << report;
    // Pc = 0.85 * 4 * (pi 18^2 - 12) + 60 * 12 = 4139.98 kips, Pt = -720 kips.
    const double pc = 0.85 * 4.0 * (kPi * 18.0 * 18.0 - 12.0) + 720.0;
    EXPECT_EQ(g_Section.i_NumThrusts, 2);
    EXPECT_EQ(g_Input.Thrusts.i_NumEIThrusts, 2);
    EXPECT_NEAR(g_Input.Thrusts.EIThrustList[1], -576.0, 1e-9);
    EXPECT_NEAR(g_Input.Thrusts.EIThrustList[2], 0.25 * pc, 1e-9);
    EXPECT_NE(report.find("The following computations were performed only for the axial thrust values in the valid range."),
              std::string::npos);
    EXPECT_NE(report.find("Number of Axial Thrust Force Values Determined from Input Data = 2\n"), std::string::npos);
    EXPECT_NE(plot.find("    2" + std::string(99, ' ') + "Line 3d : Number of axial thrusts for EI-only computations"),
              std::string::npos)
        << plot.substr(0, 300);
    // The tensile thrust (-576 kips) is beyond the cracking load, (29000 * 12
    // + Ec (pi 18^2 - 12)) eps_cr = -457 kips: C from the first point.
    EXPECT_EQ(g_MPhi.MPhiRunMsg[1][1][0], 'C');
    EXPECT_EQ(g_MC.i_NumMEIPoints[1][3], 0);
}

TEST_F(SectionAnalysisTest, PileRunThrustBeyondTheCapacityIsRuntimeError24NamingTheThrust) {
    Fill_Shaft_Record(g_Input.Sections.SectionData[1], 1);
    g_Input.Options.i_Analysis_Type = 3;
    g_Input.Options.IUNITS = 1;
    g_Input.Sections.i_NumSections = 1;
    g_Input.Thrusts.EIThrustList[1] = 100.0;
    g_Input.Thrusts.EIThrustList[2] = 5000.0;
    g_Input.Thrusts.i_NumEIThrusts = 2;
    std::string report;
    Capture_Channel(g_Files.messages, [&] {
        Capture_Channel(g_Files.plot, [&] { report = Capture_Channel(g_Files.report, [] { Setup_Section_Properties(); }); });
    });
    EXPECT_EQ(g_Run.i_ErrorStatus, 224);
    EXPECT_NE(report.find("**** Runtime Error No. 24 ****\n\n"
                          "Problem:  Axial thrust no. 2 of the thrust list exceeds the axial structural capacity in "
                          "compression.\n"
                          "          Axial thrust load                  =        5000.000 kips    \n"
                          "          Nominal axial compressive capacity =        4139.978 kips    \n\n"
                          "Solution: Change the properties of the section to increase the axial structural capacity.\n"),
              std::string::npos)
        << report;
}

TEST_F(SectionAnalysisTest, NoTableValueOfOneSectionReachesTheNext) {
    // A concrete shaft, then a steel pipe: the pipe's rows carry no concrete
    // or bar stresses, and no bar strain, of the shaft.
    Fill_Shaft_Record(g_Input.Sections.SectionData[1], 1);
    Analyse(1, {0.0});
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    ASSERT_GT(g_MPhi.MPhiMaxConcStress[1][5], 0.0);
    SectionRecord& r = g_Input.Sections.SectionData[2];
    r.i_SecType = 4;
    r.SecDiameter = 24.0;
    r.SecWallThickness = 0.5;
    r.SecSteelFy = 36000.0;
    r.SecSteelE = 29.0e6;
    Analyse(2, {0.0});
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    for (int k = 1; k <= kMaxCurvePoints; ++k) {
        EXPECT_EQ(g_MPhi.MPhiMaxConcStress[1][k], 0.0);
        EXPECT_EQ(g_MPhi.MPhiMaxSteelStress[1][k], 0.0);
        EXPECT_EQ(g_MPhi.MPhiBarTensStrain[1][k], 0.0);
    }
    EXPECT_NE(g_MPhi.MPhiMaxCasingStress[1][3], 0.0);
    // Both sections keep their own stored rows.
    EXPECT_GT(g_MC.i_NumMEIPoints[1][1], 0);
    EXPECT_GT(g_MC.i_NumMEIPoints[2][1], 0);
}

TEST_F(SectionAnalysisTest, PileSolutionReadsTheShaftTablesAndTheStiffnessFallsAsTheShaftCracksAndYields) {
    Fill_Shaft_Record(g_Input.Sections.SectionData[1], 1);
    g_Input.Options.i_Analysis_Type = 3;
    g_Input.Options.IUNITS = 1;
    g_Input.Sections.i_NumSections = 1;
    g_Input.Thrusts.EIThrustList[1] = 0.0;
    g_Input.Thrusts.i_NumEIThrusts = 1;
    std::string report;
    Capture_Channel(g_Files.messages, [&] {
        Capture_Channel(g_Files.plot, [&] { report = Capture_Channel(g_Files.report, [] { Setup_Section_Properties(); }); });
    });
    ASSERT_EQ(g_Run.i_ErrorStatus, 0) << report;
    const MomentCurvatureTables& t = g_MC;
    const double ei_first = t.SectionEI[1][1][1] * 1000.0;  // lb-in2
    // Node 2 bent to the curvature of table point k (the deflections give
    // |y3 - 2 y2 + y1| / h^2), with a moment above the first point's.
    g_Nodes.i_NumNodes = 3;
    g_Nodes.PileIncrement = 10.0;
    g_Nodes.MomentNode[2] = 1.0e9;
    for (int32_t k : {30, 60, 100}) {
        SCOPED_TRACE(k);
        g_Nodes.YNode[3] = t.SectionCurvature[1][1][k] * 100.0;
        const double ei = fn_EI_at_Node(2, 1, 1);
        EXPECT_NEAR(ei, t.SectionMoment[1][1][k] / t.SectionCurvature[1][1][k] * 1000.0, 1e-9 * ei);
        EXPECT_LT(ei, ei_first);
    }
    // Cracked, then yielded: the secant stiffness keeps falling.
    EXPECT_LT(t.SectionEI[1][1][100], 0.5 * t.SectionEI[1][1][30]);
    EXPECT_LT(t.SectionEI[1][1][30], 0.6 * t.SectionEI[1][1][1]);
}

TEST_F(SectionAnalysisTest, PrestressedPileCurveStartsFromItsPrestrain) {
    SectionRecord& r = g_Input.Sections.SectionData[1];
    test::Fill_Prestressed_Square_Record(r);
    const Output out = Analyse(1, {0.0});
    ASSERT_EQ(g_Run.i_ErrorStatus, 0) << out.report;
    // eps_c = 160 kips / (Ac Ec), Ac = 196 - 1.224 in2, Ec = 57 sqrt(6000) ksi.
    const double eps_c = 160.0 / ((196.0 - 1.224) * 57.0 * std::sqrt(6000.0));
    const double phi = g_MPhi.MPhiCurvature[1][1];
    EXPECT_NEAR(g_MPhi.MPhiStrainTop[1][1], phi * g_MPhi.MPhiNADepth[1][1] + eps_c, 1e-6 * eps_c);
    EXPECT_NEAR(g_MPhi.MPhiStrainBottom[1][1], phi * (g_MPhi.MPhiNADepth[1][1] - 14.0), 1e-12);
    // The prestressed capacities reach the record in lb.
    EXPECT_NEAR(r.SecAxialCapacity, 1000.0 * g_Section.NomAxialCompCap, 1e-6);
    EXPECT_NEAR(r.SecTensionCapacity, -1000.0 * 1.224 * 270.0, 1e-6);
    const int32_t n = g_MC.i_NumMEIPoints[1][1];
    ASSERT_GT(n, 10);
    EXPECT_GT(g_MC.NomMomentCapacity[1][1], 0.0);
    for (int k = 2; k <= n; ++k) EXPECT_GE(g_MC.SectionMoment[1][1][k], g_MC.SectionMoment[1][1][k - 1]);
}

// A prestressed pile, then the reinforced drilled shaft of the
// strain-compatibility check: the shaft carries no prestrain, so its
// compression-face strain is exactly curvature times neutral-axis depth and
// its capacities are those of the hand calculation above.
TEST_F(SectionAnalysisTest, PrestrainOfAPrestressedSectionDoesNotReachTheNextSection) {
    test::Fill_Prestressed_Square_Record(g_Input.Sections.SectionData[1]);
    Analyse(1, {0.0});
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    ASSERT_GT(g_Prestress.ConcretePrestrain, 0.0);
    Fill_Shaft_Record(g_Input.Sections.SectionData[2], 1);
    const Output out = Analyse(2, {0.0, 1500.0});
    ASSERT_EQ(g_Run.i_ErrorStatus, 0) << out.report;
    EXPECT_EQ(g_Prestress.ConcretePrestrain, 0.0);
    EXPECT_EQ(g_Prestress.StrandPrestrain, 0.0);
    EXPECT_EQ(g_Prestress.PrestressSteelArea, 0.0);
    for (int k = 1; k <= g_MPhi.i_MPhiNumPoints[1]; ++k)
        EXPECT_DOUBLE_EQ(g_MPhi.MPhiStrainTop[1][k], g_MPhi.MPhiCurvature[1][k] * g_MPhi.MPhiNADepth[1][k]) << k;
    EXPECT_NEAR(g_MC.NomMomentCapacity[2][1] / 1000.0, 9786.25, 0.005 * 9786.25);
    EXPECT_NEAR(g_MC.NomMomentCapacity[2][2] / 1000.0, 19358.31, 0.005 * 19358.31);
}

// A bending-properties-only run through the entry point: a steel pipe
// (capacity 1328.9 kips) and then the drilled shaft above, thrusts 0, 1500
// and 2000 kips.  The pipe keeps only the zero thrust; the shaft starts again
// from the input list and keeps all three, its capacities those of the
// strain-compatibility check.
TEST(BendingOnlyRun, EverySectionStartsFromTheInputThrusts) {
    const std::string input =
        "TORVIP10\n"
        "TITLE\n"
        "Bending properties of a steel pipe and a drilled shaft\n"
        "The shaft keeps every thrust of the input\n"
        " \n"
        " \n"
        " \n"
        "OPTIONS\n"
        "Units USCS\n"
        "ComputeEIOnly YES\n"
        "END OPTIONS\n"
        "SECTIONS\n"
        "2\n"
        "1\n"
        "4\n"
        "20\n"
        "0\n"
        "24\n"
        "0.5\n"
        "36000\n"
        "29000000\n"
        "2\n"
        "1\n"
        "20\n"
        "0\n"
        "36\n"
        "4000\n"
        "0.75\n"
        "Use default concrete tensile strength\n"
        "Use internal stress-strain curve for concrete\n"
        "Rebar Arrangement Not Same As Section Above\n"
        "Rebar in circle\n"
        "60000\n"
        "29000000\n"
        "12\n"
        "1\n"
        "12\n"
        "1.128\n"
        "1.0\n"
        "3.0\n"
        "0\n"
        "Unconfined Section\n"
        "Do not Compute ElastoPlastic Moment Curvature\n"
        "Adjust Softening of Moment Curvature\n"
        "AXIAL THRUST LOADING\n"
        "2\n"
        "3\n"
        "0\n"
        "0\n"
        "0\n"
        "1 0\n"
        "2 1500000\n"
        "3 2000000\n"
        "END\n";
    const test::RunResult r = test::Run_LGO(input);
    ASSERT_EQ(r.status, 0) << r.report << r.messages;
    EXPECT_NE(r.plot.find("    1" + std::string(99, ' ') + "Line 3d"), std::string::npos) << r.plot.substr(0, 400);
    EXPECT_NE(r.plot.find("    3" + std::string(99, ' ') + "Line 3d"), std::string::npos);
    EXPECT_NE(r.report.find("Number of Axial Thrust Force Values Determined from Input Data = 3"), std::string::npos);
    // Capacities of the shaft from its Line 4acd records (I5, 10X, thrust and
    // capacity in ES15.7: the capacity in columns 31-45).
    auto capacity = [&](int thrust) {
        const std::string tail = "Section 2, Thrust " + std::to_string(thrust) + "\n";
        const std::size_t end = r.plot.find(tail);
        const std::size_t start = r.plot.rfind('\n', end) + 1;
        return std::stod(r.plot.substr(start + 30, 15));
    };
    EXPECT_NEAR(capacity(1), 9786.25, 0.005 * 9786.25);
    EXPECT_NEAR(capacity(2), 19358.31, 0.005 * 19358.31);
}

}  // namespace
}  // namespace torvi
