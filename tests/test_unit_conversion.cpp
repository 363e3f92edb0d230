// One-time conversion of US customary input to internal units (ft -> in,
// psf -> psi, pcf -> pci), the SI path that converts nothing, a US and an SI
// version of the same pile reading to the same internal values, every row
// of the strand table giving one strand in both unit systems, and a
// cable-prestressed pile with one capacity in both.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "input/unit_conversion.h"
#include "tests/section_fixture.h"

namespace torvi {
namespace {

using test::SectionReaderTest;

// A soft clay layer 0..10 ft and a weak rock layer 10..20 ft, and one value
// in every other converted table.
void Fill_US_Model() {
    Reset_Input_Model();
    InputModel& m = g_Input;
    m.Options.IUNITS = 1;
    SoilProfileData& s = m.SoilProfile;
    s.i_Number_of_Layers = 2;
    s.i_SoilLayer_py_Type[1] = 1;   // SoftClay
    s.i_SoilLayer_py_Type[2] = 10;  // WeakRock
    s.XLayerTop[1] = 0.0;
    s.XLayerBottom[1] = 10.0;
    s.XLayerTop[2] = 10.0;
    s.XLayerBottom[2] = 20.0;
    const double depth[] = {0.0, 10.0, 10.0, 20.0};
    for (int p = 1; p <= 4; ++p) {
        s.StrengthDepth[p] = depth[p - 1];
        s.GammaDepth[p] = depth[p - 1];
        s.StrengthC[p] = 1440.0;
        s.GammaEff[p] = 120.0;
    }
    s.StrengthSr[80] = 288.0;
    s.GroundSurfaceDepth = 2.0;
    s.kTop[1] = 100.0;
    s.UserPY_p[80][0] = 3.0;
    s.UserPY_p[80][1] = 50.0;
    m.SoilMovements.SoilMoveDepth[1][0] = 5.0;
    m.SoilMovements.SoilMoveDepth[100][100] = 1.0;
    m.PYOutputDepths.i_NumPYOutputDepths = 2;
    m.PYOutputDepths.SpecifiedPYDepth[1].Depth = 5.0;
    m.PYOutputDepths.SpecifiedPYDepth[2].Depth = 6.0;
    m.PYOutputDepths.SpecifiedPYDepth[3].Depth = 7.0;
    m.PYModifiers.PMultDepth[80] = 2.0;
    m.DistLoads.DistLoadDepth[1][0] = 24.0;
    m.Sections.PileLength = 40.0;
    m.Sections.PilePropX[40] = 3.0;
    m.Sections.SectionData[20].SecLength = 1.0;
    m.Sections.SectionData[20].SecTopDepth = 2.0;
    m.Sections.SectionData[20].SecBottomDepth = 3.0;
    m.Sections.SectionData[1].SecDiameter = 24.0;
}

TEST(UnitConversion, USCustomaryInputBecomesPoundsAndInches) {
    Fill_US_Model();
    Convert_Input_Units_English();
    const InputModel& m = g_Input;
    const SoilProfileData& s = m.SoilProfile;
    EXPECT_TRUE(m.Reader.b_UnitsConverted);
    EXPECT_DOUBLE_EQ(s.XLayerBottom[1], 120.0);
    EXPECT_DOUBLE_EQ(s.XLayerTop[2], 120.0);
    EXPECT_DOUBLE_EQ(s.StrengthDepth[2], 120.0);
    EXPECT_DOUBLE_EQ(s.GammaDepth[4], 240.0);
    EXPECT_DOUBLE_EQ(s.StrengthC[1], 10.0);     // 1440 psf = 10 psi
    EXPECT_DOUBLE_EQ(s.StrengthC[2], 10.0);
    EXPECT_DOUBLE_EQ(s.StrengthC[3], 1440.0);   // rock strength is given in psi
    EXPECT_DOUBLE_EQ(s.StrengthC[4], 1440.0);
    EXPECT_DOUBLE_EQ(s.GammaEff[1], 120.0 / 1728.0);
    EXPECT_DOUBLE_EQ(s.StrengthSr[80], 2.0);
    EXPECT_DOUBLE_EQ(s.GroundSurfaceDepth, 24.0);
    EXPECT_DOUBLE_EQ(s.UserPY_p[80][0], 36.0);
    EXPECT_DOUBLE_EQ(s.UserPY_p[80][1], 50.0);  // a resistance, not a depth
    EXPECT_DOUBLE_EQ(s.kTop[1], 100.0);
    EXPECT_DOUBLE_EQ(m.SoilMovements.SoilMoveDepth[1][0], 60.0);
    EXPECT_DOUBLE_EQ(m.SoilMovements.SoilMoveDepth[100][100], 12.0);
    EXPECT_DOUBLE_EQ(m.PYOutputDepths.SpecifiedPYDepth[2].Depth, 72.0);
    EXPECT_DOUBLE_EQ(m.PYOutputDepths.SpecifiedPYDepth[3].Depth, 7.0);  // beyond the count
    EXPECT_DOUBLE_EQ(m.PYModifiers.PMultDepth[80], 24.0);
    EXPECT_DOUBLE_EQ(m.DistLoads.DistLoadDepth[1][0], 24.0);  // converted when read
    EXPECT_DOUBLE_EQ(m.Sections.PileLength, 480.0);
    EXPECT_DOUBLE_EQ(m.Sections.PilePropX[40], 36.0);
    EXPECT_DOUBLE_EQ(m.Sections.SectionData[20].SecLength, 12.0);
    EXPECT_DOUBLE_EQ(m.Sections.SectionData[20].SecTopDepth, 24.0);
    EXPECT_DOUBLE_EQ(m.Sections.SectionData[20].SecBottomDepth, 36.0);
    EXPECT_DOUBLE_EQ(m.Sections.SectionData[1].SecDiameter, 24.0);  // section dimensions are in inches

    // A second call in the same run changes nothing.
    Convert_Input_Units_English();
    EXPECT_DOUBLE_EQ(s.XLayerBottom[1], 120.0);
    EXPECT_DOUBLE_EQ(s.StrengthC[1], 10.0);
    EXPECT_DOUBLE_EQ(s.StrengthC[3], 1440.0);
    Reset_Input_Model();
}

TEST(UnitConversion, SIAndOtherUnitsAreLeftAsTheyAre) {
    for (int32_t iunits : {2, 3}) {
        SCOPED_TRACE(iunits);
        Fill_US_Model();
        g_Input.Options.IUNITS = iunits;
        g_Input.Reader.b_UnitsConverted = iunits == 2;  // as the entry point leaves it
        Convert_Input_Units_SI();
        EXPECT_TRUE(g_Input.Reader.b_UnitsConverted);
        g_Input.Reader.b_UnitsConverted = false;
        Convert_Input_Units_English();  // converts only US customary input
        EXPECT_TRUE(g_Input.Reader.b_UnitsConverted);
        EXPECT_DOUBLE_EQ(g_Input.SoilProfile.XLayerBottom[1], 10.0);
        EXPECT_DOUBLE_EQ(g_Input.SoilProfile.StrengthC[1], 1440.0);
        EXPECT_DOUBLE_EQ(g_Input.SoilProfile.GammaEff[1], 120.0);
        EXPECT_DOUBLE_EQ(g_Input.Sections.PileLength, 40.0);
    }
    Reset_Input_Model();
}

// Strengths and unit weights are divided by 144 and 1728, not multiplied by
// the reciprocals, which differ in the last bit for many inputs: a clay of
// exactly 500 psf must hold the 500 psf bound of the epsilon-50 defaults
// (500 / 144 = 3.4722222222222223 psi), not the next double below it.
TEST(UnitConversion, StrengthsAndUnitWeightsAreDividedExactly) {
    struct Case {
        int32_t model;      // p-y model of layer 1
        double c, gamma;    // as input: psf (rock: psi) and pcf
        double c_internal;  // expected psi
    };
    const Case cases[] = {
        {1, 500.0, 110.0, 3.4722222222222223},   // 500 / 144
        {1, 1000.0, 115.0, 6.9444444444444446},  // 1000 / 144
        {4, 2000.0, 120.0, 13.888888888888889},  // 2000 / 144
        {4, 4000.0, 125.0, 27.777777777777779},  // 4000 / 144
        {5, 8000.0, 130.0, 55.555555555555557},  // 8000 / 144
        {10, 500.0, 140.0, 500.0},               // rock strength stays psi
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.c);
        Reset_Input_Model();
        SoilProfileData& s = g_Input.SoilProfile;
        g_Input.Options.IUNITS = 1;
        s.i_Number_of_Layers = 1;
        s.i_SoilLayer_py_Type[1] = k.model;
        s.StrengthC[1] = s.StrengthC[2] = k.c;
        s.StrengthSr[1] = k.c;
        s.GammaEff[1] = s.GammaEff[2] = k.gamma;
        Convert_Input_Units_English();
        EXPECT_EQ(s.StrengthC[1], k.c_internal);
        EXPECT_EQ(s.StrengthC[2], k.c_internal);
        EXPECT_EQ(s.StrengthSr[1], k.c / 144.0);
        EXPECT_EQ(s.GammaEff[1], k.gamma / 1728.0);
    }
    Reset_Input_Model();
}

// The same pile in both unit systems: a steel pipe 24 x 0.5 in, 40 ft; a
// round prestressed section with eight 1/2 in 270 ksi strands; a square
// section with four 3/4 in smooth 145 ksi bars.  SI values were converted by
// hand: 1 in = 25.4 mm, 1 ft = 0.3048 m, 1 psi = 6.894757293168 kPa.
const char* kUSPile =
    "3\n"
    "1\n4\n40\n0\n24\n0.5\n36000\n29000000\n"
    "2\n5\n40\n0\n24\n6000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
    "Autoposition strands\n1\n3\n8\n200000\n0.2\n3\n0\nAdjust Softening of Moment Curvature\n"
    "3\n7\n20\n0\n14\n0\n6000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
    "Autoposition strands\n3\n0\n4\n100000\n0.2\n2\n1\nAdjust Softening of Moment Curvature\n";
const char* kSIPile =
    "3\n"
    "1\n4\n12.192\n0\n609.6\n12.7\n248211.262554\n199947961.50188\n"
    "2\n5\n12.192\n0\n609.6\n41368.543759\n19.05\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\n"
    "Autoposition strands\n1\n3\n8\n889.644\n0.2\n76.2\n0\nAdjust Softening of Moment Curvature\n"
    "3\n7\n6.096\n0\n355.6\n0\n41368.543759\n19.05\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\n"
    "Autoposition strands\n3\n0\n4\n444.822\n0.2\n50.8\n1\nAdjust Softening of Moment Curvature\n";

TEST_F(SectionReaderTest, AUSAndAnSIPileReadToTheSameInternalValues) {
    Read(kUSPile, 1);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0) << report;
    Convert_Input_Units_English();
    const auto us = std::make_unique<SectionsData>(g_Input.Sections);
    Read(kSIPile, 2);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0) << report;
    g_Input.Reader.b_UnitsConverted = true;
    Convert_Input_Units_SI();
    const SectionsData& si = g_Input.Sections;

    const double m = 0.0254, kpa = 6.894757293168361;
    auto same = [](double us_value, double factor, double si_v, const char* what) {
        EXPECT_NEAR(us_value * factor, si_v, 1e-8 * std::fabs(si_v) + 1e-15) << what;
    };
    same(us->PileLength, m, si.PileLength, "pile length");
    for (int p = 1; p <= 6; ++p) {
        SCOPED_TRACE(p);
        same(us->PilePropX[p], m, si.PilePropX[p], "depth");
        same(us->PilePropWidth[p], m, si.PilePropWidth[p], "width");
    }
    same(us->PilePropI[1], m * m * m * m, si.PilePropI[1], "pipe inertia");
    same(us->PilePropA[2], m * m, si.PilePropA[2], "pipe area");
    same(us->PilePropE[1], kpa, si.PilePropE[1], "pipe modulus");
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE(s);
        const SectionRecord& a = us->SectionData[s];
        const SectionRecord& b = si.SectionData[s];
        same(a.SecLength, m, b.SecLength, "section length");
        same(a.SecDiameter, m, b.SecDiameter, "diameter");
        same(a.SecSteelFy, kpa, b.SecSteelFy, "steel yield stress");
        same(a.SecFc, kpa, b.SecFc, "f'c");
        same(a.SecAggregateSize, m, b.SecAggregateSize, "aggregate");
        same(a.SecStrandCover, m, b.SecStrandCover, "strand cover");
        same(a.SecStrandFpu, kpa, b.SecStrandFpu, "strand fpu");
        same(a.SecBarE, kpa, b.SecBarE, "strand modulus");
        for (int k = 1; k <= a.i_SecNumStrands; ++k) {
            SCOPED_TRACE(k);
            same(a.SecBarDiameter[k], m, b.SecBarDiameter[k], "strand diameter");
            same(a.SecBarArea[k], m * m, b.SecBarArea[k], "strand area");
            same(a.SecBarX[k], m, b.SecBarX[k], "strand X");
            same(a.SecBarY[k], m, b.SecBarY[k], "strand Y");
        }
    }
    // The strand strengths and moduli are in psi and kPa like those of steel.
    EXPECT_DOUBLE_EQ(us->SectionData[2].SecStrandFpu, 270000.0);
    EXPECT_DOUBLE_EQ(us->SectionData[3].SecBarE, 29.0e6);
    EXPECT_NEAR(si.SectionData[3].SecStrandFpu, 145000.0 * kpa, 1e-6);
}

// Every row of the strand table describes one strand in both unit systems:
// a strand read from US input and the same strand read from SI input agree
// in strength and modulus (1 psi = 6.894757293168 kPa), in area and in
// breaking load (strength x area; 1 lbf = 4.4482216152605 N), and in
// diameter: exactly for the inch-sized types 0 to 5, and for the composite
// cables (type 6) the US diameter is the metric one in inches to the
// nearest 0.1 in (5 mm = 0.197 in is the 0.2-in cable) and the US area the
// metric one in in2 to its printed four decimals.
TEST_F(SectionReaderTest, EveryRowOfTheStrandTableIsOneStrandInBothUnitSystems) {
    constexpr double kIn = 0.0254, kPsi = 6.894757293168361, kLbf = 4.4482216152605e-3;  // m, kPa, kN
    const int largest_size[7] = {6, 7, 4, 5, 5, 5, 10};
    struct Strand {
        double fpu, e, diameter, area;
    };
    auto read = [&](int type, int size, int32_t units) {
        const std::string section = units == 1 ? "1\n1\n5\n40\n0\n24\n6000\n0.75\n" : "1\n1\n5\n12\n0\n600\n41000\n20\n";
        Read(section + "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
                       "Manually-positioned strands\n" +
                 std::to_string(type) + "\n1\n900\n0.2\n1 " + std::to_string(size) + " 0 0\n" +
                 "Adjust Softening of Moment Curvature\n",
             units);
        EXPECT_EQ(g_Run.i_ErrorStatus, 0) << report;
        return Strand{Sec(1).SecStrandFpu, Sec(1).SecBarE, Sec(1).SecBarDiameter[1], Sec(1).SecBarArea[1]};
    };
    for (int type = 0; type <= 6; ++type) {
        for (int size = 0; size <= largest_size[type]; ++size) {
            SCOPED_TRACE("type " + std::to_string(type) + ", size " + std::to_string(size));
            const Strand us = read(type, size, 1);  // psi, psi, in, in2
            const Strand si = read(type, size, 2);  // kPa, kPa, m, m2
            ASSERT_GT(us.area, 0.0);
            EXPECT_NEAR(si.fpu, us.fpu * kPsi, 1e-5 * si.fpu);
            EXPECT_NEAR(si.e, us.e * kPsi, 1e-5 * si.e);
            const double us_breaking_kN = us.fpu * us.area * kLbf;
            EXPECT_NEAR(si.fpu * si.area, us_breaking_kN, 0.002 * us_breaking_kN);
            if (type < 6) {
                EXPECT_NEAR(si.diameter, us.diameter * kIn, 1e-12 * si.diameter);
                EXPECT_NEAR(si.area, us.area * kIn * kIn, 1e-12 * si.area);
            } else {
                EXPECT_NEAR(us.diameter, std::round(si.diameter / kIn * 10.0) / 10.0, 1e-12);
                EXPECT_NEAR(us.area, si.area / (kIn * kIn), 0.00005);
            }
        }
    }
}

// The capacity of a 36-in round pile prestressed by eight 40-mm composite
// cables (800 kips less 20 %, cover 3 in) at zero thrust, from a US and an
// SI input of the same pile: in-kips x 0.11298483 = kN-m.  The cables'
// nominal diameters differ by 1.6 % (1.6 in against 40 mm), which moves
// their circle by 0.1 % of its radius; nothing else differs.
TEST(UnitConversion, ACablePrestressedPileHasOneCapacityInUSAndSIInput) {
    const std::string us =
        "TORVIP10\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nPrintSummaryOnly YES\nEND OPTIONS\nSECTIONS\n1\n1\n5\n"
        "40.0\n0\n36.0\n6000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
        "Autoposition strands\n6\n10\n8\n800000\n0.2\n3.0\n0\nAdjust Softening of Moment Curvature\n"
        "AXIAL THRUST LOADS\n1\n1 0.0\nEND\n";
    std::string si = test::Replaced(us, "Units USCS", "Units SI");
    si = test::Replaced(si, "40.0\n0\n36.0\n6000\n0.75\n", "12.192\n0\n914.4\n41368.543759\n19.05\n");
    si = test::Replaced(si, "8\n800000\n0.2\n3.0\n", "8\n3558.577\n0.2\n76.2\n");
    auto capacity = [](const std::string& input) {
        const test::RunResult r = test::Run_LGO(input);
        EXPECT_EQ(r.status, 0) << r.report;
        const std::size_t table = r.report.find(" ----         ----------------     ------------------     ------------\n");
        if (table == std::string::npos) return 0.0;
        const std::size_t row = r.report.find('\n', table) + 1;
        return std::stod(r.report.substr(row + 26, 22));  // after the load number (I4) and the thrust (F22.3)
    };
    const double us_kNm = capacity(us) * 1000.0 * 0.0254 * 4.4482216152605e-3;
    const double si_kNm = capacity(si);
    ASSERT_GT(us_kNm, 0.0);
    EXPECT_NEAR(si_kNm, us_kNm, 0.005 * us_kNm);
}

}  // namespace
}  // namespace torvi
