// SECTIONS block: one fixture per section type read into the section record
// and the pile-property table, checked against values worked by hand; the
// SI millimetre conversions; and the block-level edge cases.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "tests/section_fixture.h"

namespace torvi {
namespace {

using test::SectionReaderTest;

// Concrete lines shared by the concrete section types. 4000 lands in SecFc, and the second line
// lands in SecAggregateSize, as the SI test shows when it reads 20 mm there as 0.02 m. The two
// phrases then set b_SecDefaultFt true and b_SecUserConcCurve false.
const std::string kConcrete =
    "4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
// Last line of a concrete section. It sets b_SecAdjustSoftening; the "Do not Adjust Softening"
// variant leaves it false.
const std::string kSoftening = "Adjust Softening of Moment Curvature\n";

// One reader case. The name goes into SCOPED_TRACE, the text is passed to Read, and check gets the
// one section record and the property table filled from it.
struct TypeCase {
    const char* name;
    std::string text;  // the block after "SECTIONS", one section
    std::function<void(const SectionRecord&, const SectionsData&)> check;
};

// A one-section block yields two pile-property points: index 1 at the section top and index 2 at
// its bottom.
void Expect_Points(const SectionsData& t, double width_top, double width_bottom) {
    EXPECT_DOUBLE_EQ(t.PilePropWidth[1], width_top);
    EXPECT_DOUBLE_EQ(t.PilePropWidth[2], width_bottom);
}

void Expect_Steel_Points(const SectionsData& t, double width, double inertia, double area, double E) {
    Expect_Points(t, width, width);
    for (int p : {1, 2}) {
        EXPECT_NEAR(t.PilePropI[p], inertia, 1e-9 * inertia) << p;
        EXPECT_NEAR(t.PilePropA[p], area, 1e-12 * area) << p;
        EXPECT_DOUBLE_EQ(t.PilePropE[p], E) << p;
    }
}

// Each case reads a block holding one section. The loop checks what every single section gives:
// one section, two diameter points at 0 and SecLength, a pile as long as the section, and the
// input fully consumed.
TEST_F(SectionReaderTest, EverySectionTypeFillsItsRecordAndItsPilePropertyPoints) {
    const TypeCase cases[] = {
        {"type 0, circle layout in a 12 x 18 section",
         "1\n1\n0\n10\n0\n18\n12\n" + kConcrete +
             "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n8\n1\n8\n1.0\n0.79\n2.0\n0\n"
             "Unconfined Section\nDo not Compute ElastoPlastic Moment Curvature\n" + kSoftening,
         [](const SectionRecord& r, const SectionsData& t) {
             // The first line is the section count, then the section number, then the type. The
             // type is followed here by the length 10, a shear capacity of 0, the depth 18 and the
             // width 12.
             EXPECT_EQ(r.i_SecType, 0);
             EXPECT_DOUBLE_EQ(r.SecDepth, 18.0);
             EXPECT_DOUBLE_EQ(r.SecDiameter, 12.0);  // the width
             Expect_Points(t, 12.0, 12.0);
             EXPECT_DOUBLE_EQ(r.SecTopDepth, 0.0);
             EXPECT_DOUBLE_EQ(r.SecBottomDepth, 10.0);
             EXPECT_DOUBLE_EQ(r.SecFc, 4000.0);
             EXPECT_TRUE(r.b_SecDefaultFt);
             EXPECT_FALSE(r.b_SecUserConcCurve);
             // Circle of the smaller side: R = (12 - 1)/2 - 2 = 3.5.
             EXPECT_EQ(r.i_SecNumBars, 8);
             EXPECT_TRUE(r.b_SecRebarCircle);
             // Eight bars step by 45 degrees from the x axis. Bar 1 sits at (3.5, 0) and bar 3, a
             // quarter turn on, sits at (0, 3.5).
             EXPECT_NEAR(r.SecBarX[1], 3.5, 1e-12);
             EXPECT_NEAR(r.SecBarY[3], 3.5, 1e-12);
             // Every bar of a circle layout takes the single layout diameter and area, so the last
             // bar shows it as well as the first.
             EXPECT_DOUBLE_EQ(r.SecBarArea[8], 0.79);
             EXPECT_DOUBLE_EQ(r.SecBarDiameter[8], 1.0);
             EXPECT_FALSE(r.b_SecConfined);
             EXPECT_FALSE(r.b_SecElastoPlastic);
             EXPECT_TRUE(r.b_SecAdjustSoftening);
         }},
        {"type 0, rectangular layout, confined with hoops and strain hardening",
         "1\n1\n0\n10\n0\n30\n20\n" + kConcrete +
             "Rebar Arrangement Same As Section Above\nRebar in Rectangular Layout\n60000\n29000000\n10\n1\n4\n3\n10\n1.0\n"
             "0.79\n2.0\n0\nConfined Section\n2\n0\n2\n3\n4\n60000\n0.5\n0.2\n4\n"
             "Strain Hardening for Longitudinal Reinforcement\n1.5\n0.01\n0.1\n"
             "Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n",
         [](const SectionRecord& r, const SectionsData& t) {
             Expect_Points(t, 20.0, 20.0);
             EXPECT_TRUE(r.b_SecRebarSameAsAbove);
             EXPECT_TRUE(r.b_SecRebarRectangular);
             EXPECT_FALSE(r.b_SecRebarCircle);
             EXPECT_EQ(r.i_SecNumBars, 10);
             // a = (20 - 1)/2 - 2 = 7.5, b = (30 - 1)/2 - 2 = 12.5.
             EXPECT_NEAR(r.SecBarX[1], -7.5, 1e-12);
             EXPECT_NEAR(r.SecBarY[1], -12.5, 1e-12);
             EXPECT_NEAR(r.SecBarX[6], 7.5, 1e-12);
             EXPECT_NEAR(r.SecBarY[6], 0.0, 1e-12);
             EXPECT_NEAR(r.SecBarY[10], 12.5, 1e-12);
             EXPECT_TRUE(r.b_SecConfined);
             // The counts after "Confined Section" land in the confinement type and the transverse
             // bar fields. The diameter 0.5, area 0.2 and spacing 4 come last in the block.
             EXPECT_EQ(r.i_SecConfineType, 2);
             EXPECT_EQ(r.i_SecNumTransBars, 2);
             EXPECT_EQ(r.i_SecTransLegsWidth, 3);
             EXPECT_EQ(r.i_SecTransLegsDepth, 4);
             EXPECT_DOUBLE_EQ(r.SecTransBarDiameter, 0.5);
             EXPECT_DOUBLE_EQ(r.SecTransBarArea, 0.2);
             EXPECT_DOUBLE_EQ(r.SecTransBarSpacing, 4.0);
             EXPECT_TRUE(r.b_SecStrainHardening);
             // The three lines after the hardening phrase, 1.5, 0.01 and 0.1, fill
             // SecHardening[1..3] in order.
             EXPECT_DOUBLE_EQ(r.SecHardening[1], 1.5);
             EXPECT_DOUBLE_EQ(r.SecHardening[3], 0.1);
             EXPECT_TRUE(r.b_SecElastoPlastic);
             EXPECT_FALSE(r.b_SecAdjustSoftening);
         }},
        {"type 1, bundles of 2 with cage offset, user concrete curve, spiral",
         "1\n1\n1\n20\n150000\n36\n4000\n0.75\nOverride concrete tensile strength\n500\n"
         "Input stress-strain curve for concrete\n2\n1 0.001 2000\n2 0.003 4000\n"
         "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n8\n2\n16\n1.0\n0.79\n3.0\n2.0\n"
         "Confined Section\n1\n0\n1\n60000\n0.5\n0.2\n3\nNo strain hardening\n"
         "Compute ElastoPlastic Moment Curvature\n" + kSoftening,
         [](const SectionRecord& r, const SectionsData& t) {
             Expect_Points(t, 36.0, 36.0);
             EXPECT_DOUBLE_EQ(r.SecShearCapacity, 150000.0);
             // The fifth line, 150000, is the shear capacity, and giving it sets the flag.
             EXPECT_TRUE(r.b_ShearCapacityGiven);
             EXPECT_FALSE(r.b_SecDefaultFt);
             // "Override concrete tensile strength" makes the reader take the next line, 500, as
             // SecFt.
             EXPECT_DOUBLE_EQ(r.SecFt, 500.0);
             // The user curve is a point count followed by rows of index, strain and stress.
             EXPECT_EQ(r.i_SecConcCurvePoints, 2);
             EXPECT_DOUBLE_EQ(r.SecConcStrain[2], 0.003);
             EXPECT_DOUBLE_EQ(r.SecConcStress[2], 4000.0);
             EXPECT_EQ(r.i_SecNumBars, 16);
             // R = (36 - 1)/2 - 3 = 14.5; the pair of bundle 1 at -+phi/2, phi = 1/14.5; Y moved by 2.
             const double half = 0.5 / 14.5;
             // The arc length R phi = 14.5 x (1/14.5) = 1.0 equals the bar diameter, so the two
             // bars of a bundle touch. The cage offset of 2.0 shifts only Y, which is why X has no
             // offset term.
             EXPECT_NEAR(r.SecBarX[1], 14.5 * std::cos(half), 1e-12);
             EXPECT_NEAR(r.SecBarY[1], -14.5 * std::sin(half) + 2.0, 1e-12);
             EXPECT_NEAR(r.SecBarY[2], 14.5 * std::sin(half) + 2.0, 1e-12);
             EXPECT_TRUE(r.b_SecConfined);
             EXPECT_EQ(r.i_SecConfineType, 1);
             EXPECT_FALSE(r.b_SecStrainHardening);  // any other text: no hardening, no error
         }},
        {"type 2, bars inside the casing",
         "1\n1\n2\n30\n0\n36\n0.5\n36000\n29000000\n" + kConcrete +
             "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n8\n1\n8\n1.0\n0.79\n3.0\n0\n" +
             kSoftening,
         [](const SectionRecord& r, const SectionsData& t) {
             Expect_Points(t, 36.0, 36.0);
             // The wall thickness 0.5 and the steel Fy follow the 36 in casing diameter, before
             // the concrete lines.
             EXPECT_DOUBLE_EQ(r.SecWallThickness, 0.5);
             EXPECT_DOUBLE_EQ(r.SecSteelFy, 36000.0);
             // Circle inside the casing, 35 in: R = (35 - 1)/2 - 3 = 14.
             EXPECT_NEAR(r.SecBarX[1], 14.0, 1e-12);
         }},
        {"type 3, H core on the strong axis, no rebar",
         "1\n1\n3\n30\n0\n36\n0.5\n36000\n29000000\nSteel H Strong Axis Section Core\n10\n10\n1\n0.5\n50000\n29000000\n" +
             kConcrete + "No rebar\n" + kSoftening,
         [](const SectionRecord& r, const SectionsData& t) {
             Expect_Points(t, 36.0, 36.0);
             // "Steel H Strong Axis Section Core" gives core kind 1. The core lines that follow
             // are width, depth, flange, web, Fy and E.
             EXPECT_EQ(r.i_SecCoreKind, 1);
             EXPECT_FALSE(r.b_SecAISCPipe);
             EXPECT_FALSE(r.b_SecCoreFilled);
             EXPECT_DOUBLE_EQ(r.SecWidth, 10.0);
             EXPECT_DOUBLE_EQ(r.SecFlangeThickness, 1.0);
             EXPECT_DOUBLE_EQ(r.SecCoreFy, 50000.0);
             // "No rebar" skips the whole rebar sub-block, leaving zero bars.
             EXPECT_EQ(r.i_SecNumBars, 0);
         }},
        {"type 4, steel pipe 24 x 0.5",
         "1\n1\n4\n40\n0\n24\n0.5\n36000\n29000000\n",
         [](const SectionRecord&, const SectionsData& t) {
             // I = pi (24^4 - 23^4)/64 = pi 51935/64, A = pi (24^2 - 23^2)/4 = pi 47/4.
             Expect_Steel_Points(t, 24.0, std::numbers::pi * 51935.0 / 64.0, std::numbers::pi * 47.0 / 4.0, 29e6);
         }},
        {"type 5, eight auto-positioned 270 ksi strands of 1/2 in on a circle",
         "1\n1\n5\n40\n0\n24\n" + kConcrete + "Autoposition strands\n1\n3\n8\n200000\n0.2\n3\n0\n" + kSoftening,
         [](const SectionRecord& r, const SectionsData& t) {
             // The strand lines are, in order: strand type, size, count, prestress force, a
             // further value, cover 3 and pattern 0.
             Expect_Points(t, 24.0, 24.0);
             EXPECT_TRUE(r.b_SecAutoStrands);
             EXPECT_EQ(r.i_SecNumStrands, 8);
             // Strand type 1 gives fpu 270000 psi and the strand E. Size 3 gives the 0.5 in, 0.153
             // in2 strand.
             EXPECT_DOUBLE_EQ(r.SecStrandFpu, 270000.0);
             EXPECT_DOUBLE_EQ(r.SecBarE, 28.0e6);  // 28000 ksi in psi
             // Each auto-positioned strand is copied into the bar arrays, so later code sees the
             // strands as bars.
             for (int k = 1; k <= 8; ++k) {
                 EXPECT_DOUBLE_EQ(r.SecBarDiameter[k], 0.5) << k;
                 EXPECT_DOUBLE_EQ(r.SecBarArea[k], 0.153) << k;
             }
             EXPECT_DOUBLE_EQ(r.SecStrandDiameter, 0.5);
             EXPECT_DOUBLE_EQ(r.SecStrandArea, 0.153);
             EXPECT_DOUBLE_EQ(r.SecPrestressForce, 200000.0);
             // R = (24 - 0.5)/2 - 3 = 8.75.
             EXPECT_NEAR(r.SecBarX[1], 8.75, 1e-12);
             // Eight strands step by 45 degrees, so strand 3 lies on the y axis at the same
             // radius.
             EXPECT_NEAR(r.SecBarY[3], 8.75, 1e-12);
         }},
        {"type 6, two manual strands of two sizes",
         "1\n1\n6\n40\n0\n36\n18\n" + kConcrete + "Manually-positioned strands\n1\n2\n100000\n0.2\n1 3 0 15\n2 5 0 -15\n" +
             kSoftening,
         [](const SectionRecord& r, const SectionsData& t) {
             Expect_Points(t, 36.0, 36.0);
             // The 18 after the 36 in diameter is the void diameter of this type.
             EXPECT_DOUBLE_EQ(r.SecVoidDiameter, 18.0);
             EXPECT_FALSE(r.b_SecAutoStrands);
             // Manual strand rows hold index, size, x and y. Strand 2, of size 5, gets 0.5625 in
             // and 0.192 in2, while strand 1 keeps the size-3 values.
             EXPECT_EQ(r.i_SecStrandSizes[2], 5);
             EXPECT_DOUBLE_EQ(r.SecBarDiameter[1], 0.5);
             EXPECT_DOUBLE_EQ(r.SecBarDiameter[2], 0.5625);
             EXPECT_DOUBLE_EQ(r.SecBarArea[2], 0.192);
             EXPECT_DOUBLE_EQ(r.SecBarY[2], -15.0);
         }},
        {"type 7, chamfered square, pattern 1 with 12 strands",
         "1\n1\n7\n40\n0\n14\n1\n" + kConcrete + "Autoposition strands\n1\n3\n12\n200000\n0.2\n2\n1\n" + kSoftening,
         [](const SectionRecord& r, const SectionsData& t) {
             Expect_Points(t, 14.0, 14.0);
             EXPECT_DOUBLE_EQ(r.SecChamfer, 1.0);
             // Here a = 13.5/2 - 2 = 4.75. Twelve strands place four on each side at -a, -a/3, a/3
             // and a, so strand 5 is on the +x side at y = -1.5833.
             const double a = (14.0 - 0.5) / 2.0 - 2.0;
             EXPECT_NEAR(r.SecBarX[5], a, 1e-12);
             EXPECT_NEAR(r.SecBarY[5], -a / 3.0, 1e-12);
         }},
        {"type 8, hollow square, pattern 2 with 8 strands",
         "1\n1\n8\n40\n0\n20\n8\n0\n" + kConcrete + "Autoposition strands\n1\n3\n8\n200000\n0.2\n2\n2\n" + kSoftening,
         [](const SectionRecord& r, const SectionsData& t) {
             Expect_Points(t, 20.0, 20.0);
             EXPECT_DOUBLE_EQ(r.SecVoidDiameter, 8.0);
             // Here a = (20 - 0.5)/2 - 2 = 7.75. Pattern 2 with eight strands puts strand 2 at the
             // midpoint of the -y side.
             EXPECT_NEAR(r.SecBarX[2], 0.0, 1e-12);
             EXPECT_NEAR(r.SecBarY[2], -7.75, 1e-12);
         }},
        {"type 9, octagon, strands on a circle",
         "1\n1\n9\n40\n0\n24\n" + kConcrete + "Autoposition strands\n0\n5\n8\n200000\n0.2\n3\n0\n" + kSoftening,
         [](const SectionRecord& r, const SectionsData& t) {
             Expect_Points(t, 24.0, 24.0);
             // Strand type 0 gives fpu 250000 psi, where type 1 gave 270000.
             EXPECT_DOUBLE_EQ(r.SecStrandFpu, 250000.0);
             EXPECT_NEAR(r.SecBarX[1], 8.75, 1e-12);
         }},
        {"type 10, hollow octagon",
         "1\n1\n10\n40\n0\n24\n10\n" + kConcrete + "Autoposition strands\n1\n3\n8\n200000\n0.2\n3\n0\n" + kSoftening,
         [](const SectionRecord& r, const SectionsData& t) {
             Expect_Points(t, 24.0, 24.0);
             EXPECT_DOUBLE_EQ(r.SecVoidDiameter, 10.0);
         }},
        {"type 11, tapered rectangle 12 wide, 24 to 18 deep",
         "1\n1\n11\n20\n1\n3000000\n12\n12\n24\n18\n288\n216\n13824\n5832\n",
         [](const SectionRecord& r, const SectionsData& t) {
             // Type 11 reads no shear capacity. Its fifth line is the shape, so
             // b_ShearCapacityGiven stays false.
             EXPECT_EQ(r.i_SecShape, 1);
             EXPECT_TRUE(r.b_SecTapered);
             EXPECT_FALSE(r.b_ShearCapacityGiven);
             Expect_Points(t, 12.0, 12.0);
             // 12 x 24^3 / 12 and 12 x 18^3 / 12.
             EXPECT_DOUBLE_EQ(t.PilePropI[1], 13824.0);
             EXPECT_DOUBLE_EQ(t.PilePropI[2], 5832.0);
             EXPECT_DOUBLE_EQ(t.PilePropA[2], 216.0);
             EXPECT_DOUBLE_EQ(t.PilePropE[2], 3e6);
             EXPECT_DOUBLE_EQ(r.SecTopDepth, 0.0);
             EXPECT_DOUBLE_EQ(r.SecBottomDepth, 20.0);
         }},
        {"type 12, AISC pipe on the weak axis",
         "1\n1\n12\n20\n50000\n40000\n8\n29000000\n3000000\n12\n3\nPIPE24\nPipe 24 x 0.5\n24\n0.5\n36.91\n2549.4\n",
         [](const SectionRecord& r, const SectionsData& t) {
             Expect_Points(t, 24.0, 24.0);
             // Type 12 reads shear capacity and plastic moment for top and bottom. These are the
             // bottom values, 40000 and 3e6.
             EXPECT_DOUBLE_EQ(r.SecShearCapacityBottom, 40000.0);
             EXPECT_DOUBLE_EQ(r.SecPlasticMomentBottom, 3e6);
             EXPECT_TRUE(r.b_SecMpGiven);
             EXPECT_FALSE(r.b_SecTapered);
             EXPECT_DOUBLE_EQ(r.SecWallBottom, 0.5);
             // Area and inertia come from the listed shape properties and are not computed from
             // the 24 x 0.5 dimensions.
             EXPECT_DOUBLE_EQ(t.PilePropI[2], 2549.4);
             EXPECT_DOUBLE_EQ(t.PilePropA[2], 36.91);
             EXPECT_EQ(r.c_SecAISCName2, "Pipe 24 x 0.5");
         }},
        {"type 13, curves of moment and EI",
         "1\n1\n13\n20\n0\n24\n1\n100\n2\n1000000\n1e10\n2000000\n5e9\n",
         [](const SectionRecord& r, const SectionsData& t) {
             Expect_Points(t, 24.0, 24.0);
             EXPECT_TRUE(r.b_SecUserMEI);
             EXPECT_TRUE(r.b_SecUserEIPairs);
             EXPECT_EQ(r.i_SecUserNumPoints[1], 2);
             EXPECT_DOUBLE_EQ(r.SecUserThrust[1], 100.0);
             // EI pairs are turned into curvature = M/EI. For example, 1e6/1e10 = 1e-4 and 2e6/5e9
             // = 4e-4.
             EXPECT_DOUBLE_EQ(r.SecUserCurvature[1][1], 1e-4);
             EXPECT_DOUBLE_EQ(r.SecUserCurvature[2][1], 4e-4);
         }},
        {"type -13, curves of moment and curvature",
         "1\n1\n-13\n20\n0\n24\n1\n0\n2\n1000000\n0.0001\n2000000\n0.0004\n",
         [](const SectionRecord& r, const SectionsData&) {
             // A negative type is stored as 13 with the curvature flag.
             EXPECT_EQ(r.i_SecType, 13);
             EXPECT_TRUE(r.b_SecUserCurvPairs);
             EXPECT_FALSE(r.b_SecUserEIPairs);
             // EI is then derived as M/curvature, so 1e6/1e-4 = 1e10.
             EXPECT_DOUBLE_EQ(r.SecUserEI[1][1], 1e10);
         }},
        {"type 15, H pile 10 x 10, flanges 1, web 0.5, strong axis",
         "1\n1\n15\n30\n0\n10\n10\n1\n0.5\n36000\n29000000\n",
         [](const SectionRecord&, const SectionsData& t) {
             // 10 x 10^3/12 - 9.5 x 8^3/12 = 428; area 2 x 10 x 1 + 0.5 x 8 = 24.
             Expect_Steel_Points(t, 10.0, 428.0, 24.0, 29e6);
         }},
        {"type 16, the same H pile on the weak axis",
         "1\n1\n16\n30\n0\n10\n10\n1\n0.5\n36000\n29000000\n",
         [](const SectionRecord&, const SectionsData& t) {
             // 2 x 1 x 10^3/12 + 8 x 0.5^3/12 = 166.75.
             Expect_Steel_Points(t, 10.0, 166.75, 24.0, 29e6);
         }},
        {"type 17, AISC W shape",
         "1\n1\n17\n30\n0\n1\n25\nW14X90\nW-shape\n14.5\n14.0\n0.71\n0.44\n26.5\n999\n157\n50000\n29000000\n",
         [](const SectionRecord& r, const SectionsData& t) {
             EXPECT_FALSE(r.b_SecAISCPipe);
             EXPECT_EQ(r.c_SecAISCName1, "W14X90");
             EXPECT_DOUBLE_EQ(r.SecPlasticModulus, 157.0);
             Expect_Steel_Points(t, 14.5, 999.0, 26.5, 29e6);
         }},
        {"type 18, AISC pipe",
         "1\n1\n18\n30\n0\n12\n3\nPIPE24\nPipe\n24\n0.5\n36.91\n2549.4\n90\n35000\n29000000\n",
         [](const SectionRecord& r, const SectionsData& t) {
             EXPECT_TRUE(r.b_SecAISCPipe);
             EXPECT_DOUBLE_EQ(r.SecWallThickness, 0.5);
             Expect_Steel_Points(t, 24.0, 2549.4, 36.91, 29e6);
         }},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each Read starts a new block, so a case is not affected by the section read before it.
        Read(c.text);
        ASSERT_EQ(g_Run.i_ErrorStatus, 0) << report << messages;
        EXPECT_EQ(Table().i_NumSections, 1);
        EXPECT_EQ(Table().NumDiameterPoints, 2);
        EXPECT_DOUBLE_EQ(Table().PilePropX[1], 0.0);
        EXPECT_DOUBLE_EQ(Table().PilePropX[2], Sec(1).SecLength);
        EXPECT_DOUBLE_EQ(Table().PileLength, Sec(1).SecLength);
        EXPECT_NE(messages.find("Reading section properties for Section 1\n"), std::string::npos);
        // The type-specific checks run after the shared ones, so a failure in the table layout
        // shows first.
        c.check(Sec(1), Table());
        // The whole block was read: nothing is left in the file.
        EXPECT_EQ(std::fgetc(g_Files.input), EOF);
    }
}

// Section 1 is an unreinforced type 1 of 10 in length, and section 2 is a type 4 pipe of 30 in
// length.
TEST_F(SectionReaderTest, SectionLengthsAddUpAlongThePile) {
    Read("2\n1\n1\n10\n0\n36\n" + kConcrete +
         "No rebar\nUnconfined Section\nDo not Compute ElastoPlastic Moment Curvature\n" + kSoftening +
         "2\n4\n30\n0\n24\n0.5\n36000\n29000000\n");
    ASSERT_EQ(g_Run.i_ErrorStatus, 0) << report;
    // The pile length is the sum of the section lengths, 10 + 30 = 40.
    EXPECT_DOUBLE_EQ(Table().PileLength, 40.0);
    // Each section adds its own top and bottom point, so the joint at 10 appears twice. This lets
    // the properties step from 36 to 24 without any interpolation between the sections.
    const double x[] = {0.0, 10.0, 10.0, 40.0};
    for (int p = 1; p <= 4; ++p) EXPECT_DOUBLE_EQ(Table().PilePropX[p], x[p - 1]) << p;
    EXPECT_EQ(Table().NumDiameterPoints, 4);
    EXPECT_NE(messages.find("Reading section properties for Section 2"), std::string::npos);
    // This message is written for section 1 even though its rebar line is "No rebar".
    EXPECT_NE(messages.find("Reading rebar property data for Section 1"), std::string::npos);

    // A count of zero leaves a pile of zero length with no property points, even right after a
    // two-section read.
    Read("0\n");
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
    EXPECT_DOUBLE_EQ(Table().PileLength, 0.0);
    EXPECT_EQ(Table().NumDiameterPoints, 0);
}

TEST_F(SectionReaderTest, PipeCoreLinesAndOptionalLines) {
    // Any core text other than the H and AISC phrases is a pipe core.
    Read("1\n1\n3\n30\n0\n36\n0.5\n36000\n29000000\nSteel Pipe Section core\n12\n0.5\n36000\n29000000\n"
         "Core filled with concrete\n" + kConcrete + "No rebar\n" + kSoftening);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0) << report;
    // Any text other than the H and AISC phrases gives core kind 0 and sets b_SecAISCPipe. The 12
    // that follows is the core diameter.
    EXPECT_EQ(Sec(1).i_SecCoreKind, 0);
    EXPECT_TRUE(Sec(1).b_SecAISCPipe);
    // "Core filled with concrete" sets the filled flag, and the concrete lines follow it.
    EXPECT_TRUE(Sec(1).b_SecCoreFilled);
    EXPECT_DOUBLE_EQ(Sec(1).SecCoreDiameter, 12.0);

    // "Rebar in layout manual" reads and applies a cage offset; "Rebar in
    // manual layout" reads none.
    const std::string head = "1\n1\n1\n20\n0\n36\n" + kConcrete + "Rebar Arrangement Not Same As Section Above\n";
    const std::string tail = "Unconfined Section\nDo not Compute ElastoPlastic Moment Curvature\n" + kSoftening;
    // The layout-manual form has one extra line before the bar rows, the cage offset 2. Bar rows
    // hold index, code, diameter, area, x and y.
    Read(head + "Rebar in layout manual\n60000\n29000000\n2\n2\n1 4 1.0 0.79 10 5\n2 4 1.0 0.79 -10 -5\n" + tail);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0) << report;
    EXPECT_EQ(Sec(1).i_SecBarCode[1], 4);
    // The offset of 2 shifts the Y values: 5 becomes 7 and -5 becomes -3.
    EXPECT_DOUBLE_EQ(Sec(1).SecBarY[1], 7.0);
    EXPECT_DOUBLE_EQ(Sec(1).SecBarY[2], -3.0);
    Read(head + "Rebar in manual layout\n60000\n29000000\n2\n1 4 1.0 0.79 10 5\n2 4 1.0 0.79 -10 -5\n" + tail);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0) << report;
    // Without an offset line, bar 1 keeps its input y of 5.
    EXPECT_DOUBLE_EQ(Sec(1).SecBarY[1], 5.0);
    EXPECT_FALSE(Sec(1).b_SecRebarCircle);
}

// SI input: section dimensions in mm, areas in mm2, inertias in mm4; lengths
// in m; strand sizes from the inch table converted to m.
TEST_F(SectionReaderTest, SIInputIsConvertedFromMillimetres) {
    // The second argument 2 selects SI input. The 20 m length, the 1500 mm diameter, 27600 kPa and
    // the 20 mm aggregate come first, then the bar block with a 25 mm, 491 mm2 bar and a 75 mm
    // cover.
    Read("1\n1\n1\n20\n0\n1500\n27600\n20\nUse default concrete tensile strength\n"
         "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\nRebar in circle\n"
         "414000\n200000000\n20\n1\n20\n25\n491\n75\n0\nUnconfined Section\n"
         "Do not Compute ElastoPlastic Moment Curvature\n" + kSoftening,
         2);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0) << report;
    const SectionRecord& r = Sec(1);
    EXPECT_DOUBLE_EQ(r.SecLength, 20.0);
    EXPECT_DOUBLE_EQ(r.SecDiameter, 1.5);
    EXPECT_DOUBLE_EQ(r.SecAggregateSize, 0.02);
    EXPECT_DOUBLE_EQ(r.SecLayoutBarDiameter, 0.025);
    EXPECT_DOUBLE_EQ(r.SecLayoutBarArea, 0.000491);
    EXPECT_DOUBLE_EQ(r.SecCover, 0.075);
    EXPECT_DOUBLE_EQ(r.SecBarE, 2e8);  // stresses stay in kPa
    // With every dimension now in metres, R = (1.5 - 0.025)/2 - 0.075 = 0.6625.
    EXPECT_NEAR(r.SecBarX[1], (1.5 - 0.025) / 2 - 0.075, 1e-12);
    EXPECT_DOUBLE_EQ(Table().PilePropWidth[1], 1.5);

    // Embedded pole: pole 300 to 250 mm in a 600 mm hole.
    Read("1\n1\n11\n12\n6\n10000000\n300\n250\n70686\n49087\n397607820\n191747598\n600\n", 2);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0) << report;
    // The table width is the 600 mm hole at both points, while the pole widths go to PilePropAux.
    EXPECT_DOUBLE_EQ(Table().PilePropWidth[1], 0.6);
    EXPECT_DOUBLE_EQ(Table().PilePropWidth[2], 0.6);
    EXPECT_DOUBLE_EQ(Table().PilePropAux[1], 0.3);
    EXPECT_DOUBLE_EQ(Table().PilePropAux[2], 0.25);
    // Areas scale by 1e-6 from mm2 to m2, so 70686 becomes 0.070686. Inertias scale by 1e-12 from
    // mm4 to m4.
    EXPECT_DOUBLE_EQ(Table().PilePropA[1], 0.070686);
    EXPECT_DOUBLE_EQ(Table().PilePropI[1], 397607820e-12);
    EXPECT_TRUE(Sec(1).b_SecTapered);

    // Strands: type 1 size 3 (1/2 in), cover 50 mm; composite cable size 0 in m.
    const std::string strands = "1\n1\n5\n12\n0\n600\n40000\n20\nUse default concrete tensile strength\n"
                                "Use internal stress-strain curve for concrete\nAutoposition strands\n";
    Read(strands + "1\n3\n8\n900\n0.2\n50\n0\n" + kSoftening, 2);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0) << report;
    // The strand cover of 50 mm is converted like any other dimension, to 0.05 m.
    EXPECT_DOUBLE_EQ(Sec(1).SecStrandCover, 0.05);
    // The half-inch strand gives 0.5 x 0.0254 = 0.0127 m.
    EXPECT_DOUBLE_EQ(Sec(1).SecBarDiameter[1], 0.0127);
    EXPECT_DOUBLE_EQ(Sec(1).SecBarArea[1], 0.153 * 0.0254 * 0.0254);
    EXPECT_DOUBLE_EQ(Sec(1).SecBarE, 193053204.0);
    Read(strands + "6\n0\n8\n900\n0.2\n50\n0\n" + kSoftening, 2);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0) << report;
    // Type 6 size 0 is already in metres and is taken without conversion.
    EXPECT_DOUBLE_EQ(Sec(1).SecBarDiameter[1], 0.005);
    EXPECT_DOUBLE_EQ(Sec(1).SecBarArea[1], 1.52e-5);
    EXPECT_DOUBLE_EQ(Sec(1).SecStrandFpu, 2500000.0);
}

// SI strand sizes from the inch table: diameter x 0.0254 and area
// x 0.0254 x 0.0254, one factor at a time (the product 0.0254 x 0.0254 taken
// first rounds differently, for example for the 0.153 in2 half-inch strand).
TEST_F(SectionReaderTest, SIStrandSizesAreConvertedFromTheInchTable) {
    // One strand table entry: the type and size to read, and the inch values the reader must
    // convert.
    struct Case {
        int type, size;
        double diameter, area;  // in, in2 from the strand table
    };
    const Case cases[] = {
        {1, 3, 0.5, 0.153}, {0, 3, 0.375, 0.08}, {2, 0, 0.375, 0.085},
        {3, 1, 0.875, 0.601}, {4, 2, 1.0, 0.785}, {5, 0, 0.625, 0.28},
    };
    for (const Case& c : cases) {
        // The trace shows type x 10 + size, so type 1 size 3 appears as 13.
        SCOPED_TRACE(c.type * 10 + c.size);
        Read("1\n1\n5\n12\n0\n600\n40000\n20\nUse default concrete tensile strength\n"
             "Use internal stress-strain curve for concrete\nManually-positioned strands\n" +
                 std::to_string(c.type) + "\n1\n900\n0.2\n1 " + std::to_string(c.size) + " 0 0\n" + kSoftening,
             2);
        ASSERT_EQ(g_Run.i_ErrorStatus, 0) << report;
        // These use EXPECT_EQ rather than EXPECT_DOUBLE_EQ, so even a last-bit difference from the
        // one-factor-at-a-time rounding fails the test.
        EXPECT_EQ(Sec(1).SecBarDiameter[1], c.diameter * 0.0254);
        EXPECT_EQ(Sec(1).SecBarArea[1], c.area * 0.0254 * 0.0254);
    }
}

}  // namespace
}  // namespace torvi
