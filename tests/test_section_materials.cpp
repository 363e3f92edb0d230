// Material constants, stress-strain laws, confinement and axial capacities of
// the section analysis.  Expected values are the published laws (ACI
// modulus and rupture, Hognestad-type parabola, Mander confined concrete,
// Park strain hardening, PCI strand curves) and closed-form section areas,
// evaluated by hand at chosen strains and written out as numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/run_files.h"
#include "core/run_state.h"
#include "input/input_model.h"
#include "section/material_constants.h"
#include "section/mphi_state.h"
#include "section/prestress.h"
#include "section/section_setup.h"
#include "section/section_state.h"
#include "section/slice_grid.h"
#include "section/stress_laws.h"
#include "tests/harness.h"
#include "tests/section_analysis_fixture.h"

namespace torvi {
namespace {

using test::Capture_Channel;
using test::SectionAnalysisTest;

constexpr double kKsiToKPa = 6894.757291;

// f'c = 4 ksi: Ec = 57 sqrt(4000) = 3604.9965 ksi, fr = 7.5 sqrt(4000) psi =
// 0.474342 ksi, eps0 = 1.7 fc / Ec = 0.00188627, and the parabola
// -fc (2x - x^2) meets -fr at x = 1 - sqrt(1 - fr/fc): eps_cr = -0.00011537.
constexpr double kEc4 = 3604.9965325919525;
constexpr double kFr4 = -0.4743416490252569;
constexpr double kEps04 = 0.0018862708850127174;
constexpr double kEpsCr4 = -0.00011537031245258208;

void Set_Concrete_Section_US(double fc_ksi) {
    g_Section.CurFc = fc_ksi;
    g_Section.i_SteelModel = SteelModels::ReinforcingBars;
    g_Section.i_ConcreteModel = ConcreteModels::ConcreteLaw;
    int32_t model = ConcreteModels::ConcreteLaw;
    Set_Concrete_Constants(model);
}

TEST_F(SectionAnalysisTest, ConcreteConstantsFollowTheAciModulusAndRupture) {
    Set_Concrete_Section_US(4.0);
    EXPECT_NEAR(g_Mat.ConcEc, kEc4, 1e-9);
    EXPECT_NEAR(g_Mat.ConcFr, kFr4, 1e-12);
    EXPECT_NEAR(g_Mat.ConcEps0, kEps04, 1e-15);
    EXPECT_NEAR(g_Mat.ConcEpsCrack, kEpsCr4, 1e-15);

    // Prestressed concrete: rupture 4 sqrt(f'c psi); f'c = 6 ksi gives 0.309839 ksi.
    g_Section.CurFc = 6.0;
    g_Section.i_SteelModel = 5;
    int32_t model = ConcreteModels::ConcreteLaw;
    Set_Concrete_Constants(model);
    EXPECT_NEAR(g_Mat.ConcFr, -0.30983866769659335, 1e-12);

    // The same concrete in SI units (f'c = 27579.03 kPa): Ec = 24855576 kPa,
    // fr = 3270.47 kPa, the same strains.
    test::Fresh_Section_State(2);
    g_Section.CurFc = 4.0 * kKsiToKPa;
    g_Section.i_SteelModel = SteelModels::ReinforcingBars;
    g_Section.i_SectionType = SectionTypes::SquarePile;
    g_Section.StationDepth[1] = 0.3;
    g_Section.StationWidth[1] = 0.3;
    Capture_Channel(g_Files.report, [] { Compute_Concrete_Tension(); });
    EXPECT_NEAR(g_Mat.ConcEc / 24855576.13, 1.0, 1e-9);
    EXPECT_NEAR(g_Mat.ConcFr / -3270.470543, 1.0, 1e-9);
    EXPECT_NEAR(g_Mat.ConcEps0, kEps04, 1e-12);
    EXPECT_NEAR(g_Mat.ConcEpsCrack, kEpsCr4, 1e-12);

    model = ConcreteModels::NoConcrete;
    Set_Concrete_Constants(model);
    EXPECT_EQ(g_Mat.ConcEc, 0.0);
}

struct StrainStress {
    double strain;
    double stress;
};

TEST_F(SectionAnalysisTest, OrdinaryConcreteLawAtChosenStrains) {
    Set_Concrete_Section_US(4.0);
    g_Slices.SectionDepth = 36.0;
    g_MPhi.MPhiCurvature[1][1] = 0.0;  // extreme fibre at zero strain: not cracked at the start
    // Slices from the compression face down; the first slice whose tension
    // stress passes the rupture stress cracks, and so do all deeper slices.
    const StrainStress cases[] = {
        {kEps04, 4.0},                      // peak
        {0.001, 3.116950937997453},         // parabola 4 (2x - x^2), x = 0.001/eps0
        {0.003, 3.6508191970540143},        // line from 4 at eps0 to 3.4 at 0.0038
        {0.0038, 3.4},                      // 0.85 f'c
        {0.00381, 0.001},                   // crushed
        {0.0, 0.0},                         // neutral axis
        {-0.00005, -0.20924806593101453},   // tension parabola above the rupture stress
        {-0.0002, 0.0},                     // parabola -0.803 ksi is below -fr: cracks
        {-0.00001, 0.0},                    // deeper than a cracked slice
    };
    int i = 1;
    for (const StrainStress& c : cases) g_SliceStates.SliceStrain[i++] = c.strain;
    for (; i <= kNumSlices; ++i) g_SliceStates.SliceStrain[i] = -0.001;
    Compute_Concrete_Stress();
    i = 1;
    for (const StrainStress& c : cases) {
        SCOPED_TRACE(testing::Message() << "strain " << c.strain);
        EXPECT_NEAR(g_SliceStates.SliceStress[i++], c.stress, 1e-9);
    }
    EXPECT_TRUE(g_SliceStates.b_ConcreteCracked);

    // A thrust that cracks the section leaves no tension in any slice.
    g_SliceStates.b_AxialTensionCracked = true;
    Compute_Cover_Concrete_Stress();
    EXPECT_EQ(g_SliceStates.SliceStressCover[7], 0.0);
    EXPECT_NEAR(g_SliceStates.SliceStressCover[2], 3.116950937997453, 1e-9);

    // The extreme fibre beyond the cracking strain cracks the whole tension zone.
    g_SliceStates.b_AxialTensionCracked = false;
    g_MPhi.MPhiCurvature[1][1] = 1e-4;
    g_MPhi.NeutralAxisDepth = 34.0;  // extreme fibre strain 1e-4 (34 - 36) = -2e-4
    Compute_Concrete_Stress();
    EXPECT_EQ(g_SliceStates.SliceStress[7], 0.0);
    EXPECT_TRUE(g_SliceStates.b_ConcreteCracked);

    // No concrete: every slice carries zero.
    g_Section.i_ConcreteModel = ConcreteModels::NoConcrete;
    Compute_Concrete_Stress();
    for (int k = 1; k <= kNumSlices; ++k) EXPECT_EQ(g_SliceStates.SliceStress[k], 0.0);
}

// Circular drilled shaft, D = 36 in, cover 3 in to the bars, 12 bars of
// 1 in2, #4 spiral (0.5 in, 0.2 in2) at 3 in pitch, fyh = 60 ksi, f'c = 4 ksi.
// Mander by hand: ds = 36 - 6 + 0.5 = 30.5, s' = 2.5, rho_cc = 12 /
// (pi 30.5^2/4) = 0.016424, spiral ke = (1 - s'/2ds)/(1 - rho_cc) = 0.975031,
// rho_s = 4 Ash/(ds s) = 0.0087432, f'l = 0.5 ke rho_s fyh = 0.255746 ksi,
// f'cc = fc (2.254 sqrt(1 + 7.94 f'l/fc) - 2 f'l/fc - 1.254) = 5.54295 ksi,
// eps_cc = 0.002 (1 + 5 (f'cc/fc - 1)) = 0.0058574, r = Ec/(Ec - f'cc/eps_cc)
// = 1.35594, eps_cu = 0.004 + 1.4 rho_s fyh 0.09 / f'cc = 0.0159248.
void Set_Confined_Shaft(int32_t confine_type) {
    SectionRecord& rec = g_Input.Sections.SectionData[1];
    rec.i_SecType = 1;
    rec.SecDiameter = 36.0;
    rec.SecCover = 3.0;
    rec.SecTransBarDiameter = 0.5;
    rec.SecTransBarArea = 0.2;
    rec.SecTransBarSpacing = 3.0;
    rec.SecTransBarFy = 60000.0;
    rec.i_SecNumTransBars = 1;
    rec.i_SecConfineType = confine_type;
    rec.SecFc = 4000.0;
    rec.b_SecRebarCircle = true;
    g_Section.i_CurNumBars = 12;
    for (int k = 1; k <= 12; ++k) g_Section.CurBarArea[k] = 1.0;
}

TEST_F(SectionAnalysisTest, ConfinedConcreteFollowsMander) {
    Set_Confined_Shaft(1);
    const std::string report = Capture_Channel(g_Files.report, [] { Compute_Confined_Concrete(); });
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
    EXPECT_NEAR(g_Mat.ConfFcc, 5.542949958404419, 1e-9);
    EXPECT_NEAR(g_Mat.ConfEpsCC, 0.005857374896011048, 1e-12);
    EXPECT_NEAR(g_Mat.ConfR, 1.3559364009101489, 1e-9);
    EXPECT_NEAR(g_Mat.ConfEpsCU, 0.015924762292958645, 1e-12);
    EXPECT_NE(report.find("f'cc                                                   =        5543. psi"),
              std::string::npos)
        << report;

    // Circular hoops lose the arching between the hoops once more:
    // ke = (1 - s'/2ds)^2/(1 - rho_cc) = 0.935070, f'cc = 5.48726 ksi.
    Set_Confined_Shaft(2);
    Capture_Channel(g_Files.report, [] { Compute_Confined_Concrete(); });
    EXPECT_NEAR(g_Mat.ConfFcc, 5.48726167046513, 1e-9);

    // The confined law: f'cc at eps_cc, Mander's curve at 0.004, 0.001
    // beyond eps_cu; the tension side as the unconfined concrete.
    Set_Confined_Shaft(1);
    Capture_Channel(g_Files.report, [] { Compute_Confined_Concrete(); });
    Set_Concrete_Section_US(4.0);
    g_Slices.SectionDepth = 36.0;
    g_SliceStates.SliceStrain.fill(0.0);
    g_SliceStates.SliceStrain[1] = g_Mat.ConfEpsCU + 1e-6;
    g_SliceStates.SliceStrain[2] = g_Mat.ConfEpsCC;
    g_SliceStates.SliceStrain[3] = 0.004;
    g_SliceStates.SliceStrain[4] = -0.00005;
    Compute_Confined_Core_Stress();
    EXPECT_NEAR(g_SliceStates.SliceStressConfined[1], 0.001, 1e-12);
    EXPECT_NEAR(g_SliceStates.SliceStressConfined[2], 5.542949958404419, 1e-9);
    EXPECT_NEAR(g_SliceStates.SliceStressConfined[3], 5.390560652729708, 1e-9);
    EXPECT_NEAR(g_SliceStates.SliceStressConfined[4], -0.20924806593101453, 1e-9);
}

TEST_F(SectionAnalysisTest, ConfinementThatCannotBeComputedIsRuntimeError76) {
    // A confined rectangular pile with manual bars and hoops but no leg
    // counts: the confinement is undefined (it would divide by zero).  The
    // run ends with Runtime Error No. 76 once the section has been sliced.
    SectionRecord& rec = g_Input.Sections.SectionData[1];
    rec.i_SecType = 0;
    rec.b_SecConfined = true;
    rec.SecWidth = 24.0;
    rec.SecDepth = 24.0;
    rec.SecDiameter = 24.0;
    rec.SecCover = 2.0;
    rec.SecTransBarDiameter = 0.5;
    rec.SecTransBarArea = 0.2;
    rec.SecTransBarSpacing = 4.0;
    rec.SecTransBarFy = 60000.0;
    rec.i_SecNumTransBars = 1;
    rec.SecFc = 4000.0;
    rec.SecBarFy = 60000.0;
    rec.SecBarE = 29.0e6;
    rec.i_SecNumBars = 4;
    const double at[4][2] = {{8, 8}, {-8, 8}, {-8, -8}, {8, -8}};
    for (int k = 1; k <= 4; ++k) {
        rec.SecBarX[k] = at[k - 1][0];
        rec.SecBarY[k] = at[k - 1][1];
        rec.SecBarDiameter[k] = 1.0;
        rec.SecBarArea[k] = 0.79;
    }
    g_Input.Sections.i_NumSections = 1;
    g_Input.Options.i_Analysis_Type = 2;
    g_Input.Thrusts.i_AxialThrustMode = 2;
    g_Input.Thrusts.i_NumEIThrusts = 1;
    std::string report;
    Capture_Channel(g_Files.messages, [&] {
        Capture_Channel(g_Files.plot, [&] { report = Capture_Channel(g_Files.report, [] { Setup_Section_Properties(); }); });
    });
    EXPECT_EQ(g_Run.i_ErrorStatus, 276);
    EXPECT_NE(report.find("**** Runtime Error No. 76 ****\n\n"
                          "Problem:  The confinement of the concrete of section 1 cannot be computed:\n"
                          "          the numbers of hoop legs across the width and the depth are not both greater than zero."),
              std::string::npos)
        << report;
    EXPECT_EQ(report.find("f'cc"), std::string::npos);

    // A spacing of zero leaves a confined shaft undefined as well.
    test::Fresh_Section_State(1);
    Set_Confined_Shaft(1);
    g_Input.Sections.SectionData[1].SecTransBarSpacing = 0.0;
    Capture_Channel(g_Files.report, [] { Compute_Confined_Concrete(); });
    EXPECT_FALSE(g_Mat.c_ConfinementProblem.empty());
    Set_Confined_Shaft(1);
    Capture_Channel(g_Files.report, [] { Compute_Confined_Concrete(); });
    EXPECT_TRUE(g_Mat.c_ConfinementProblem.empty());
}

TEST_F(SectionAnalysisTest, ReinforcingBarLaws) {
    g_Section.CurRebarE = 29000.0;
    g_Section.CurRebarFy = 60.0;
    g_Section.i_SteelModel = SteelModels::ReinforcingBars;
    g_Section.i_CurNumBars = 4;
    const StrainStress plain[] = {{0.001, 29.0}, {0.003, 60.0}, {-0.0025, -60.0}, {-0.002, -58.0}};
    for (const StrainStress& c : plain) {
        bool at_yield = false;
        EXPECT_NEAR(Reinforcement_Stress_At(c.strain, &at_yield), c.stress, 1e-12) << c.strain;
        EXPECT_EQ(at_yield, std::fabs(c.stress) == 60.0) << c.strain;
    }

    // Park's strain-hardening curve, fy = 60 ksi, fsu/fy = 1.5, eps_sh =
    // 0.008, eps_su = 0.09: at 0.03, with r = 0.082 and m = ((fsu/fy)(30r +
    // 1)^2 - 60r - 1)/(15 r^2) = 119.35, fs = 80.324 ksi; at eps_su the curve
    // reaches fsu = 90 ksi, and beyond it holds fsu.
    g_Mat.b_HardeningGiven = true;
    g_Mat.HardStressRatio = 1.5;
    g_Mat.HardEpsSh = 0.008;
    g_Mat.HardEpsSu = 0.09;
    const StrainStress hardening[] = {{0.001, 29.0},   {0.005, 60.0},   {0.008, 60.0},  {-0.03, -80.32417594231778},
                                      {0.09, 90.0},    {0.12, 90.0}};
    for (std::size_t k = 0; k < std::size(hardening); ++k) g_SliceStates.SliceStrain[k + 1] = hardening[k].strain;
    Compute_Rebar_Stress_Strain_Hardening();
    for (std::size_t k = 0; k < std::size(hardening); ++k)
        EXPECT_NEAR(g_SliceStates.SliceStressRebar[k + 1], hardening[k].stress, 1e-9) << hardening[k].strain;
    EXPECT_FALSE(g_SliceStates.RebarAtYield[1]);
    EXPECT_TRUE(g_SliceStates.RebarAtYield[2]);
}

struct StrandCase {
    int32_t model;
    int32_t size;
    double strain;
    double ksi;
};

TEST_F(SectionAnalysisTest, StrandAndHighStrengthBarCurves) {
    const StrandCase cases[] = {
        {5, 0, 0.0086, 245.1},                   // PCI 270: linear 28500 e at the band edge
        {5, 0, 0.0086001, 245.00156240234983},   // just beyond: 270 - 0.04/(e - 0.007)
        {5, 0, 0.02, 266.9230769230769},
        {5, 0, -0.02, -266.9230769230769},
        {4, 0, -0.0076, -216.66666666666666},    // PCI 250: the band excludes -0.0076
        {4, 0, -0.0075, -213.75},
        {6, 0, 0.02, 300.0 - 0.0835 / 0.0129},   // grade 300
        {7, 0, 0.006, 145.0},                    // smooth 145 ksi bars
        {7, 0, -0.004, -116.0},
        {8, 0, 0.01, 160.0},
        {9, 0, 0.01, 157.0},                     // deformed bars: size 0 of the strand table, 157 ksi
        {9, 1, 0.01, 150.0},
        {9, 2, 0.01, 160.0},
        {9, 3, 0.01, 150.0},                     // sizes 1, 3, 5: 150 ksi; 2, 4: 160 ksi
        {9, 4, -0.01, -160.0},
        {9, 5, 0.01, 150.0},
        {10, 0, 0.0149, 24221.42 * 0.0149},      // composite cable below rupture (fu/E = 0.014970)
        {10, 0, 0.0150, 0.0},                    // ruptured
        {10, 0, -0.0150, 0.0},
        // Size 2: fu = 353.813 ksi (2439446 kPa), so fu/E = 0.0157383 and a
        // strain of 0.01575 has ruptured the cable.
        {10, 2, 0.0157, 22480.96 * 0.0157},
        {10, 2, 0.01575, 0.0},
    };
    g_Section.CurRebarE = 28500.0;
    g_Section.CurRebarFy = 270.0;
    for (const StrandCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << " strain " << c.strain);
        g_Section.i_SteelModel = c.model;
        g_Input.Sections.SectionData[1].i_SecStrandSizes[1] = c.size;
        bool at_yield = false;
        EXPECT_NEAR(Reinforcement_Stress_At(c.strain, &at_yield), c.ksi, 1e-9);
        EXPECT_FALSE(at_yield);
    }
    // The strand curves add the strand prestrain: e' = 0.001 - 0.005.
    g_Section.i_SteelModel = 5;
    g_Prestress.StrandPrestrain = -0.005;
    bool at_yield = false;
    EXPECT_NEAR(Reinforcement_Stress_At(0.001, &at_yield), -114.0, 1e-9);
    // SI units: the ksi curves converted to kPa.
    g_Prestress.StrandPrestrain = 0.0;
    g_Section.i_SectionUnits = 2;
    g_Section.i_SteelModel = 7;
    EXPECT_NEAR(Reinforcement_Stress_At(0.006, &at_yield), 145.0 * kKsiToKPa, 1e-6);
}

TEST_F(SectionAnalysisTest, YieldOfTheStateCountsOnlySlicesThatCarrySteel) {
    g_Section.CurRebarE = 29000.0;
    g_Section.CurRebarFy = 60.0;
    g_Section.i_SteelModel = SteelModels::ReinforcingBars;
    g_Section.i_SectionType = SectionTypes::DrilledShaft;
    g_Section.i_CurNumBars = 2;
    g_Slices.SliceAreaRebar[50] = 1.0;
    g_SliceStates.SliceStrain[1] = 0.01;  // no bar in slice 1
    g_SliceStates.SliceStrain[50] = 0.001;
    Compute_Reinforcement_Stress();
    EXPECT_EQ(g_SliceStates.SliceStressRebar[1], 60.0);
    EXPECT_FALSE(Steel_At_Yield_In_Last_State());
    g_SliceStates.SliceStrain[50] = -0.0021;
    Compute_Reinforcement_Stress();
    EXPECT_TRUE(Steel_At_Yield_In_Last_State());
    g_Section.i_CurNumBars = 0;
    EXPECT_FALSE(Steel_At_Yield_In_Last_State());

    // A steel pipe yields through its wall.
    g_Section.i_SectionType = SectionTypes::SteelPipePile;
    g_Section.CurSteelE = 29000.0;
    g_Section.CurSteelFy = 36.0;
    g_Section.CurWallThickness = 0.5;
    g_Slices.SliceAreaCasing[1] = 0.3;
    g_SliceStates.SliceStrain[1] = 0.002;
    Compute_Casing_Stress();
    EXPECT_TRUE(Steel_At_Yield_In_Last_State());
    EXPECT_EQ(g_SliceStates.SliceStressCasing[1], 36.0);
}

TEST_F(SectionAnalysisTest, ConcreteInsideACoreIsCrushedPastItsParabola) {
    Set_Concrete_Section_US(4.0);
    g_Section.i_CoreConcreteModel = ConcreteModels::ConcreteLaw;
    g_SliceStates.SliceStrain.fill(0.0);
    g_SliceStates.SliceStrain[1] = 0.001;                // parabola
    g_SliceStates.SliceStrain[2] = 2.0 * kEps04 + 1e-5;  // past the parabola's end (3.77e-3 < 0.0038)
    g_SliceStates.SliceStrain[3] = 0.004;
    Compute_Core_Concrete_Stress();
    EXPECT_NEAR(g_SliceStates.SliceStressInsideCore[1], 3.116950937997453, 1e-9);
    EXPECT_NEAR(g_SliceStates.SliceStressInsideCore[2], 0.001, 1e-12);
    EXPECT_NEAR(g_SliceStates.SliceStressInsideCore[3], 0.001, 1e-12);
}

struct CapacityCase {
    const char* name;
    int32_t type;
    double depth, width, wall, fc, bar_area;
    int32_t bars;
    double shape_area, shape_fy;
    double compression, tension;  // kips
};

// Closed forms: A_pipe = pi/4 (D^2 - (D - 2t)^2); concrete 0.85 f'c on the
// net concrete plus fy on the bars; casing Fy on the ring.
TEST_F(SectionAnalysisTest, NominalAxialCapacitiesByClosedForm) {
    const double pipe = kPi / 4.0 * (24.0 * 24.0 - 23.0 * 23.0);          // 36.9137 in2
    const double ring36 = kPi / 4.0 * (36.0 * 36.0 - 35.0 * 35.0);        // 55.7633 in2
    const double circle36 = kPi / 4.0 * 36.0 * 36.0;                     // 1017.876 in2
    const double h14 = 2.0 * 14.585 * 0.805 + (14.21 - 2.0 * 0.805) * 0.805;  // HP14x89-like, 33.625 in2
    const CapacityCase cases[] = {
        {"steel pipe", SectionTypes::SteelPipePile, 24.0, 0.0, 0.5, 0.0, 0.0, 0, pipe, 36.0, 36.0 * pipe, -36.0 * pipe},
        {"H pile", SectionTypes::SteelHStrongPile, 14.21, 14.585, 0.0, 0.0, 0.0, 0, h14, 50.0, 50.0 * h14, -50.0 * h14},
        {"rectangle", SectionTypes::SquarePile, 12.0, 10.0, 0.0, 4.0, 0.79, 4, 0.0, 0.0,
         0.85 * 4.0 * (120.0 - 3.16) + 60.0 * 3.16, -60.0 * 3.16},
        {"shaft", SectionTypes::DrilledShaft, 36.0, 0.0, 0.0, 4.0, 1.0, 12, 0.0, 0.0,
         0.85 * 4.0 * (circle36 - 12.0) + 60.0 * 12.0, -720.0},
        {"cased shaft", SectionTypes::DrilledShaftWithPermanentCasing, 36.0, 0.0, 0.5, 4.0, 1.0, 12, 0.0, 0.0,
         ring36 * 36.0 + 0.85 * 4.0 * (circle36 - ring36 - 12.0) + 720.0, -(36.0 * ring36 + 720.0)},
    };
    for (const CapacityCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::Fresh_Section_State(1);
        g_Section.i_SectionType = c.type;
        g_Section.StationDepth[1] = c.depth;
        g_Section.StationWidth[1] = c.width;
        g_Section.CurWallThickness = c.wall;
        g_Section.CurFc = c.fc;
        g_Section.CurRebarFy = 60.0;
        g_Section.CurRebarE = 29000.0;
        g_Section.i_SteelModel = c.bars > 0 ? SteelModels::ReinforcingBars : SteelModels::SteelShape;
        g_Section.i_CurNumBars = c.bars;
        for (int k = 1; k <= c.bars; ++k) g_Section.CurBarArea[k] = c.bar_area;
        g_Section.ShapeArea = c.shape_area;
        g_Section.CurSteelFy = c.shape_fy > 0.0 ? c.shape_fy : 36.0;
        g_Section.CurSteelE = 29000.0;
        const std::string report = Capture_Channel(g_Files.report, [] {
            Compute_Axial_Structural_Capacity();
            Compute_Concrete_Tension();
        });
        EXPECT_NEAR(g_Section.NomAxialCompCap, c.compression, 1e-9 * c.compression);
        EXPECT_NEAR(g_Section.NomAxialTensCap, c.tension, 1e-9 * std::fabs(c.tension));
        EXPECT_NE(report.find("Nominal Axial Tensile Capacity"), std::string::npos);
        EXPECT_EQ(report.find("Tensile Load for Cracking") != std::string::npos, c.fc > 0.0);
    }
}

TEST_F(SectionAnalysisTest, CapacityAndCrackingReportLines) {
    // 12 x 10 in pile, f'c 4 ksi, four bars of 0.79 in2: Pn = 0.85 * 4 *
    // (120 - 3.16) + 60 * 3.16 = 586.856 kips; cracking load (29000 * 3.16 +
    // Ec * 116.84) * eps_cr = -59.1674 kips.
    g_Section.i_SectionType = SectionTypes::SquarePile;
    g_Section.StationDepth[1] = 12.0;
    g_Section.StationWidth[1] = 10.0;
    g_Section.CurFc = 4.0;
    g_Section.CurRebarFy = 60.0;
    g_Section.CurRebarE = 29000.0;
    g_Section.i_SteelModel = SteelModels::ReinforcingBars;
    g_Section.i_CurNumBars = 4;
    for (int k = 1; k <= 4; ++k) g_Section.CurBarArea[k] = 0.79;
    const std::string report = Capture_Channel(g_Files.report, [] {
        Compute_Axial_Structural_Capacity();
        Compute_Concrete_Tension();
    });
    const double cracking = (29000.0 * 3.16 + kEc4 * 116.84) * kEpsCr4;
    EXPECT_NEAR(g_Mat.CrackingLoad, cracking, 1e-9);
    EXPECT_NEAR(cracking, -59.1674, 1e-4);
    EXPECT_EQ(report,
              "\n"
              "Axial Structural Capacities:\n"
              "----------------------------\n"
              "\n"
              "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =      586.856 kips    \n"
              "Tensile Load for Cracking of Concrete                  =      -59.167 kips    \n"
              "Nominal Axial Tensile Capacity                         =     -189.600 kips    \n"
              "\n"
              "\n");
}

TEST_F(SectionAnalysisTest, StrandPropertiesSetTheModelAndStrengthInSectionUnits) {
    SectionRecord& rec = g_Input.Sections.SectionData[1];
    rec.i_SecStrandType = 1;
    rec.SecStrandFpu = 270000.0;
    rec.SecBarE = 28000000.0;
    rec.i_SecNumStrands = 2;
    rec.SecStrandArea = 0.153;
    rec.SecStrandCover = 3.0;
    rec.b_SecAutoStrands = true;
    rec.SecBarDiameter[1] = rec.SecBarDiameter[2] = 0.5;
    rec.SecBarY[1] = 5.0;
    rec.SecBarY[2] = -5.0;
    rec.SecPrestressForce = 200000.0;
    rec.SecPrestressLoss = 0.2;
    const std::string report = Capture_Channel(g_Files.report, [] { Setup_Strand_Properties(); });
    EXPECT_EQ(g_Section.i_SteelModel, 5);
    EXPECT_DOUBLE_EQ(g_Section.CurRebarFy, 270.0);
    EXPECT_DOUBLE_EQ(g_Section.CurRebarE, 28000.0);
    EXPECT_EQ(g_Section.i_CurNumBars, 2);
    EXPECT_DOUBLE_EQ(g_Section.CurBarArea[2], 0.153);
    EXPECT_DOUBLE_EQ(g_Section.CurBarY[2], -5.0);
    EXPECT_DOUBLE_EQ(g_Mat.PrestressForce, 200000.0);
    EXPECT_NE(report.find("Strand Type                                            =    PCI 270\n"), std::string::npos);
    EXPECT_NE(report.find("Yield Stress, fpu                                      =       270. ksi     \n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("   2         0.500         0.153         0.000        -5.000\n"), std::string::npos);

    // SI: the record holds kPa already (the reader converts the table's psi).
    test::Fresh_Section_State(2);
    SectionRecord& si = g_Input.Sections.SectionData[1];
    si.i_SecStrandType = 6;
    si.SecStrandFpu = 2500000.0;
    si.SecBarE = 1.67e8;
    Capture_Channel(g_Files.report, [] { Setup_Strand_Properties(); });
    EXPECT_EQ(g_Section.CurRebarFy, 2500000.0);
    EXPECT_EQ(g_Section.CurRebarE, 1.67e8);
    EXPECT_EQ(g_Section.i_SteelModel, 10);
}

// Square prestressed pile: concrete 140 in2 net, strands 1.224 in2 (8 x
// 0.153), f'c 6 ksi (Ec = 57 sqrt(6000) = 4415.20 ksi), Es 28000 ksi, fpu 270
// ksi, 200 kips initial force and 20 % loss: Pe = 160 kips, eps_c = Pe /
// (Ac Ec) = 2.58846e-4, eps_s = -Pe/(As Es) = -4.66853e-3, f_pc = 1.14286
// ksi, Pn = (0.85 * 6 - 0.6 * 1.14286) * 141.224 = 623.403 kips, Nt = -330.48
// kips, cracking = Ac Ec eps_t + (eps_t + eps_s) As Es with eps_t from
// fr = 4 sqrt(6000) psi.
void Set_Prestressed_Pile() {
    g_Section.i_SectionType = SectionTypes::SquarePile;
    g_Section.i_SectionKind = 8;
    g_Section.CurFc = 6.0;
    g_Section.CurRebarE = 28000.0;
    g_Section.CurRebarFy = 270.0;
    g_Section.i_SteelModel = 5;
    int32_t model = ConcreteModels::ConcreteLaw;
    Set_Concrete_Constants(model);
    g_Mat.PrestressForce = 200000.0;
    g_Mat.PrestressLossFraction = 0.2;
    g_Input.Sections.SectionData[1].i_SecType = 7;
    g_Input.Sections.SectionData[1].SecPrestressLoss = 0.2;
    g_Slices.SectionDepth = 12.0;
    for (int i = 1; i <= kNumSlices; ++i) g_Slices.SliceAreaConcrete[i] = 1.4;
    g_Slices.SliceAreaRebar[10] = 0.612;
    g_Slices.SliceAreaRebar[90] = 0.612;
}

TEST_F(SectionAnalysisTest, PrestressStrainsAndCapacities) {
    Set_Prestressed_Pile();
    const std::string report = Capture_Channel(g_Files.report, [] { Calc_Bending_Strains_Due_To_Prestressing(); });
    const double ec = 57.0 * std::sqrt(6000.0);
    EXPECT_NEAR(g_Prestress.ConcretePrestrain, 160.0 / (140.0 * ec), 1e-15);
    EXPECT_NEAR(g_Prestress.ConcretePrestrain, 2.58846e-4, 1e-9);
    EXPECT_NEAR(g_Prestress.StrandPrestrain, -4.66853e-3, 1e-8);
    EXPECT_NEAR(g_Section.NomAxialCompCap, 623.4031, 1e-4);
    EXPECT_NEAR(g_Section.NomAxialTensCap, -330.48, 1e-9);
    const double eps_t = g_Mat.ConcEpsCrack;
    EXPECT_NEAR(g_Mat.CrackingLoad, 140.0 * ec * eps_t + (eps_t - 160.0 / (1.224 * 28000.0)) * 1.224 * 28000.0, 1e-9);
    EXPECT_DOUBLE_EQ(g_Prestress.PrestressSteelArea, 1.224);
    // Mn = 0.37 D As fpu for a square pile: 0.37 * 12 * 1.224 * 270 = 1467.33 in-kips.
    EXPECT_NE(report.find("Nom. Moment Capacity, Mn = 0.37 D As fpu               =     1467.331 in-kip"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("Initial Prestressing Force                             =      200.000 kips"),
              std::string::npos);
    // The report is written once per section; the values at every call.
    g_Prestress.ConcretePrestrain = 0.0;
    EXPECT_TRUE(Capture_Channel(g_Files.report, [] { Calc_Bending_Strains_Due_To_Prestressing(); }).empty());
    EXPECT_NEAR(g_Prestress.ConcretePrestrain, 2.58846e-4, 1e-9);
}

TEST_F(SectionAnalysisTest, PrestressWithoutConcreteOrStrandAreaIsARuntimeError) {
    Set_Prestressed_Pile();
    g_Slices.SliceAreaRebar.fill(0.0);
    std::string report = Capture_Channel(g_Files.report, [] { Calc_Bending_Strains_Due_To_Prestressing(); });
    EXPECT_EQ(g_Run.i_ErrorStatus, 215);
    EXPECT_NE(report.find("The computed area of steel in the section is less than 0.0.\nThe computed value is 0.00000"),
              std::string::npos)
        << report;
    g_Run.i_ErrorStatus = 0;
    g_Slices.SliceAreaConcrete.fill(0.0);
    report = Capture_Channel(g_Files.report, [] { Calc_Bending_Strains_Due_To_Prestressing(); });
    EXPECT_EQ(g_Run.i_ErrorStatus, 214);
    EXPECT_NE(report.find("**** Runtime Error No. 14 ****"), std::string::npos);
}

}  // namespace
}  // namespace torvi
