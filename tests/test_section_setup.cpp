// Section set-up: internal type and construction kind of every input code,
// working values in section-analysis units, unit texts, steel reference
// values, thrust list, the hand-over to the curve builders, the values that
// must not survive from one section to the next, and the numbered errors for
// sections that cannot be sliced.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/run_state.h"
#include "section/section_setup.h"
#include "section/slice_areas.h"
#include "section/slice_grid.h"
#include "tests/harness.h"
#include "tests/section_test_fixture.h"

namespace torvi {
namespace {

using test::SectionTest;
// Alias used to write the expected circle values as pi/4*(D^2 - d^2) for areas and pi/64*(D^4 -
// d^4) for inertias.
constexpr double pi = kPi;

// A record of the given input code with dimensions that every section type
// can use: a 36 in circle with a 0.5 in wall, a 14.5 x 14 H shape, a 20 in
// pipe core, an 8 in void (in, psi).
void Fill_Valid(SectionRecord& r, int32_t code) {
    r.i_SecType = code;
    // With the 0.5 in wall, the 36 in outer diameter gives an inner diameter of 35. The casing and
    // pipe checks below use this as pi/4*(1296 - 1225).
    r.SecDiameter = 36;
    r.SecWallThickness = 0.5;
    r.SecWidth = 14.5;
    r.SecDepth = 14;
    r.SecFlangeThickness = 0.75;
    r.SecWebThickness = 0.5;
    r.SecVoidDiameter = 8;
    // With its 0.5 in wall, the 20 in core has an inner diameter of 19. The pipe core checks
    // therefore expect pi/4*(400 - 361) and pi/64*(160000 - 130321).
    r.SecCoreDiameter = 20;
    r.SecCoreWall = 0.5;
    r.SecFc = 4000;
    r.SecBarFy = 60000;
    r.SecBarE = 29e6;
    r.SecSteelFy = 36000;
    r.SecSteelE = 29e6;
    r.SecCoreFy = 50000;
    r.SecCoreE = 29e6;
    // The tabulated values 21, 20 and 700 differ from anything computed from the dimensions. A
    // test can therefore tell whether a section took the input value or derived its own.
    r.SecAreaTop = 21.0;
    r.SecCoreArea = 20.0;
    r.SecCoreInertia = 700.0;
}

// One row per input code and tweak. type and kind are the expected internal section type and
// construction kind. status is the expected run error status, with 0 for none. builder is a text
// that must appear somewhere in the report.
struct TypeCase {
    const char* name;
    int32_t code;
    std::function<void(SectionRecord&)> tweak;
    int32_t type, kind;
    int32_t status;
    const char* builder;  // text of the hand-over, or nullptr
};

TEST_F(SectionTest, EveryInputCodeGetsItsTypeKindAndCurveBuilder) {
    // The builders run: a concrete or steel section with no thrust in the
    // list gets its (empty) moment-curvature set; records that give no
    // strands, no transverse steel or no elastic properties end in the
    // builder's own numbered error.
    const char* mc = "Number of Axial Thrust Force Values Determined from Pile-head Loadings = 0";
    // The builders' numbered errors appear in the report as the status minus 200. The table
    // expects status 215, 276 and 277 alongside No. 15, 76 and 77.
    const char* no_strands = "**** Runtime Error No. 15 ****";
    const char* no_confinement = "**** Runtime Error No. 76 ****";
    const char* no_stiffness = "**** Runtime Error No. 77 ****";
    auto none = [](SectionRecord&) {};
    // The rows show several mappings. Confinement moves types 1 and 3 to 12 and 13. Any positive
    // chamfer, even 1e-9, moves type 1 to 10. An unknown core kind falls back to type 7, as a pipe
    // core does. A family 12 pipe under code 17 or 18 becomes the plain steel pipe, type 9 and
    // kind 5. Codes 19 and -1 leave type and kind at 0 with status 275.
    const TypeCase cases[] = {
        {"rectangular concrete", 0, none, 1, 1, 0, mc},
        {"rectangular concrete, confined", 0, [](SectionRecord& r) { r.b_SecConfined = true, r.SecCover = 2; }, 12, 1, 276, no_confinement},
        {"drilled shaft", 1, none, 3, 2, 0, mc},
        {"drilled shaft, confined", 1, [](SectionRecord& r) { r.b_SecConfined = true, r.SecCover = 3; }, 13, 2, 276, no_confinement},
        {"shaft with casing", 2, none, 6, 3, 0, mc},
        {"casing and pipe core", 3, [](SectionRecord& r) { r.b_SecAISCPipe = true; }, 7, 4, 0, mc},
        {"casing and H strong core", 3, [](SectionRecord& r) { r.i_SecCoreKind = 1; }, 14, 4, 0, mc},
        {"casing and H weak core", 3, [](SectionRecord& r) { r.i_SecCoreKind = 2; }, 15, 4, 0, mc},
        {"casing and AISC strong core", 3, [](SectionRecord& r) { r.i_SecCoreKind = 3; }, 14, 4, 0, mc},
        {"casing and AISC weak core", 3, [](SectionRecord& r) { r.i_SecCoreKind = 4; }, 15, 4, 0, mc},
        {"casing and a core of no known kind", 3, [](SectionRecord& r) { r.i_SecCoreKind = 7; }, 7, 4, 0, mc},
        {"steel pipe", 4, none, 9, 5, 0, mc},
        {"round prestressed", 5, none, 3, 6, 215, no_strands},
        {"hollow round prestressed", 6, none, 5, 7, 215, no_strands},
        {"square prestressed, no chamfer", 7, none, 1, 8, 215, no_strands},
        {"square prestressed, tiny chamfer", 7, [](SectionRecord& r) { r.SecChamfer = 1e-9; }, 10, 8, 215, no_strands},
        {"hollow square prestressed, no chamfer", 8, none, 2, 9, 215, no_strands},
        {"hollow square prestressed, chamfer", 8, [](SectionRecord& r) { r.SecChamfer = 1; }, 11, 9, 215, no_strands},
        {"octagonal prestressed", 9, none, 10, 8, 215, no_strands},
        {"hollow octagonal prestressed", 10, none, 11, 9, 215, no_strands},
        {"elastic", 11, none, 0, 11, 277, no_stiffness},
        {"elastic-plastic", 12, none, 0, 12, 277, no_stiffness},
        {"input M-EI curves", 13,
         [](SectionRecord& r) {
             // The user curve arrays are indexed [point][thrust] from 1: points 1 and 2 both
             // belong to thrust 1, matching i_SecUserNumPoints[1] = 2.
             r.i_SecUserNumThrusts = 1;
             r.i_SecUserNumPoints[1] = 2;
             r.SecUserMoment[1][1] = 0.0, r.SecUserEI[1][1] = 1e10;
             r.SecUserMoment[2][1] = 1e6, r.SecUserEI[2][1] = 5e9;
         },
         0, 13, 0, "Moment-Curvature properties for Section 1 were determined from input nonlinear \n"},
        {"micropile", 14, none, 0, 14, 275, "**** Runtime Error No. 75 ****"},
        {"steel H strong axis", 15, none, 16, 15, 0, mc},
        {"steel H weak axis", 16, none, 17, 16, 0, mc},
        {"AISC strong axis", 17, [](SectionRecord& r) { r.i_SecAISCFamily = 5; }, 16, 15, 0, mc},
        {"AISC weak axis", 18, [](SectionRecord& r) { r.i_SecAISCFamily = 5; }, 17, 16, 0, mc},
        {"AISC pipe, strong-axis code", 17, [](SectionRecord& r) { r.i_SecAISCFamily = 12, r.b_SecAISCPipe = true; }, 9, 5, 0, mc},
        {"AISC pipe, weak-axis code", 18, [](SectionRecord& r) { r.i_SecAISCFamily = 12, r.b_SecAISCPipe = true; }, 9, 5, 0, mc},
        {"code above 18", 19, none, 0, 0, 275, "has section type code 19"},
        {"negative code", -1, none, 0, 0, 275, "has section type code -1"},
    };
    // SetUp and TearDown are called by hand around each row. The globals left by one row then
    // cannot reach the next, while the TEST_F frame still wraps the whole loop.
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Fill_Valid(Rec(), c.code);
        c.tweak(Rec());
        Setup_Section_Properties();
        EXPECT_EQ(g_Section.i_SectionType, c.type);
        EXPECT_EQ(g_Section.i_SectionKind, c.kind);
        EXPECT_EQ(g_Run.i_ErrorStatus, c.status);
        EXPECT_NE(Report_Text().find(c.builder), std::string::npos) << Report_Text();
        // Every row expects i_MPhiMode 1, including the rows that end in an error.
        EXPECT_EQ(g_Section.i_MPhiMode, 1);
        TearDown();
    }
}

// Under units 1, stresses are divided by 1000: 4000 becomes 4.0, 60000 becomes 60.0 and 36000
// becomes 36.0. Under units 2 they are kept as given.
TEST_F(SectionTest, StressesAreKsiUnderUSUnitsAndKeptUnderSI) {
    struct Case {
        int32_t units;
        double fc, fy, steel_fy;
        const char *length, *moment, *ei, *force, *stress;
    };
    // The unit texts are compared exactly, so their trailing spaces, and hence their widths, are
    // part of what is checked.
    const Case cases[] = {
        {1, 4.0, 60.0, 36.0, "in      ", "in-kip  ", "kip-in^2", "lbs", "psi "},
        {2, 4000.0, 60000.0, 36000.0, "m       ", "kN-m    ", "kN-m^2  ", "kN ", "kPa "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        SetUp();
        g_Input.Options.IUNITS = c.units;
        Fill_Valid(Rec(), 2);
        Setup_Section_Properties();
        EXPECT_EQ(g_Section.i_SectionUnits, c.units);
        EXPECT_DOUBLE_EQ(g_Section.CurFc, c.fc);
        EXPECT_DOUBLE_EQ(g_Section.CurRebarFy, c.fy);
        EXPECT_DOUBLE_EQ(g_Section.CurSteelFy, c.steel_fy);
        EXPECT_EQ(g_Section.c_SectUnitLength, c.length);
        EXPECT_EQ(g_Units.c_UnitMomentSection, c.moment);
        EXPECT_EQ(g_Units.c_UnitEISection, c.ei);
        EXPECT_EQ(g_Units.c_UnitForce, c.force);
        EXPECT_EQ(g_Units.c_UnitStress, c.stress);
        TearDown();
    }
}

TEST_F(SectionTest, SteelSectionsKeepTheirReferenceValuesAndShapeAreas) {
    struct Case {
        const char* name;
        int32_t code, family;
        double ref_area, half_depth, shape_area;
    };
    // Two flanges of 14.5 x 0.75 plus the web between them, (14 - 1.5) x 0.5, give 21.75 + 6.25 =
    // 28.0.
    const double H = 2 * 14.5 * 0.75 + (14 - 1.5) * 0.5;
    const double ring = pi / 4 * (36.0 * 36.0 - 35.0 * 35.0);
    // The reference area always comes from the dimensions, 28.0 or the 55.8 ring. ShapeArea takes
    // the tabulated 21.0 only for the AISC families. The half depth is the pipe radius of 18, or
    // 7.25 or 7.0 depending on the axis.
    const Case cases[] = {
        {"steel pipe", 4, 0, ring, 18.0, ring},
        {"H strong axis: half the flange width", 15, 0, H, 7.25, H},
        {"H weak axis: half the depth", 16, 0, H, 7.0, H},
        {"AISC strong axis: the tabulated area", 17, 5, H, 7.25, 21.0},
        {"AISC pipe", 18, 12, ring, 18.0, 21.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Fill_Valid(Rec(), c.code);
        Rec().i_SecAISCFamily = c.family;
        // The pipe flag is set only together with family 12, so the family 5 rows stay H shapes.
        Rec().b_SecAISCPipe = c.family == 12;
        Setup_Section_Properties();
        EXPECT_NEAR(g_Section.SteelCurvRefArea, c.ref_area, 1e-12);
        EXPECT_EQ(g_Section.SteelCurvRefHalfDepth, c.half_depth);
        EXPECT_EQ(g_Section.SteelCurvRefFy, 36000.0);  // record units
        EXPECT_EQ(g_Section.SteelCurvRefE, 29e6);
        EXPECT_NEAR(g_Section.ShapeArea, c.shape_area, 1e-12);
        EXPECT_EQ(g_Section.CurSteelFy, 36.0);
        EXPECT_EQ(g_Section.i_SectionMaterial, SectionMaterials::Steel);
        EXPECT_EQ(g_Section.i_SteelModel, SteelModels::SteelShape);
        TearDown();
    }
}

TEST_F(SectionTest, CasingAndCoreValuesOfEveryCoreKind) {
    // The web is the depth less both flanges: 14 - 1.5 = 12.5.
    const double bf = 14.5, d = 14, tf = 0.75, tw = 0.5, web = d - 2 * tf;
    const double H = 2 * bf * tf + web * tw;
    // The strong-axis inertia is the full bf x d rectangle less the two cut-outs beside the web:
    // (14.5*2744 - 14*1953.125)/12 = 1037.02.
    const double strong_I = (bf * d * d * d - (bf - tw) * web * web * web) / 12;
    // The weak-axis inertia is the two flanges about their centre plus the thin web:
    // (2*0.75*3048.625 + 12.5*0.125)/12 = 381.21.
    const double weak_I = (2 * tf * bf * bf * bf + web * tw * tw * tw) / 12;
    struct Case {
        const char* name;
        int32_t kind;
        bool pipe;
        double area, inertia;
    };
    // Only the AISC strong core takes the input area and inertia (20 and 700). The AISC weak core
    // is recomputed from the H dimensions like kinds 1 and 2.
    const Case cases[] = {
        {"pipe", 0, true, pi / 4 * (400 - 361), pi / 64 * (160000 - 130321)},
        {"H strong", 1, false, H, strong_I},
        {"H weak", 2, false, H, weak_I},
        {"AISC strong: input values", 3, false, 20.0, 700.0},
        {"AISC weak: from the dimensions", 4, false, H, weak_I},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Fill_Valid(Rec(), 3);
        Rec().i_SecCoreKind = c.kind;
        Rec().b_SecAISCPipe = c.pipe;
        Rec().b_SecCoreFilled = true;
        Setup_Section_Properties();
        const SectionWork& w = g_Section;
        // The casing is a 36 in ring with a 35 in bore, whatever the core kind is.
        EXPECT_NEAR(w.CasingArea, pi / 4 * (1296 - 1225), 1e-12);
        EXPECT_NEAR(w.CasingInertia, pi / 64 * (1679616.0 - 1500625.0), 1e-9);
        EXPECT_NEAR(w.CoreArea, c.area, 1e-12);
        EXPECT_NEAR(w.CoreInertia, c.inertia, 1e-9);
        // The core steel becomes the shape, with Fy 50000 psi giving 50.0 ksi. The filled core
        // gets the section's concrete at 4.0 ksi.
        EXPECT_EQ(w.ShapeArea, w.CoreArea);
        EXPECT_EQ(w.ShapeFy, 50.0);
        EXPECT_EQ(w.CurCoreFc, 4.0);
        EXPECT_EQ(w.i_CoreConcreteModel, ConcreteModels::ConcreteLaw);
        TearDown();
    }
}

TEST_F(SectionTest, ThrustListComesFromTheLRFDListWhenLRFDIsSelected) {
    // Both lists are filled in every slot from 1 to kMaxThrusts. The copied arrays can then be
    // checked beyond the counts.
    for (int k = 1; k <= kMaxThrusts; ++k) {
        g_Input.Thrusts.EIThrustList[k] = 10.0 * k;
        g_Input.LRFD.LRFDThrustList[k] = -1.0 * k;
    }
    g_Input.Thrusts.i_NumEIThrusts = 3;
    g_Input.LRFD.i_NumLRFDThrusts = 2;
    // Code 11 is the elastic type. It ends with status 277 when no stiffness is given, so the
    // status is cleared before the second call.
    Fill_Valid(Rec(), 11);
    Setup_Section_Properties();
    // The count comes from i_NumEIThrusts, but the whole array is copied, so slot kMaxThrusts
    // holds 10 * 100.
    EXPECT_EQ(g_Section.i_NumThrusts, 3);
    EXPECT_EQ(g_Section.ThrustList[kMaxThrusts], 1000.0);  // all 100 entries are copied

    g_Run.i_ErrorStatus = 0;
    // With b_LRFD set, both the count and the values come from the LRFD list instead.
    g_Input.Options.b_LRFD = true;
    Setup_Section_Properties();
    EXPECT_EQ(g_Section.i_NumThrusts, 2);
    EXPECT_EQ(g_Section.ThrustList[1], -1.0);
    EXPECT_EQ(g_Section.ThrustList[kMaxThrusts], -100.0);
}

TEST_F(SectionTest, NothingOfTheSectionBeforeRemains) {
    // Section 1: a cased shaft with a pipe core filled with concrete.
    // Section 2: a hollow square pile, whose void must stay a void.
    g_Input.Sections.i_NumSections = 2;
    Fill_Valid(Rec(1), 3);
    Rec(1).b_SecAISCPipe = true;
    Rec(1).b_SecCoreFilled = true;
    // The bar sits in the concrete between the casing and the core. Section 2 gives no bars, so
    // this one must not carry over.
    Add_Bar(0, 15, 1.0, 0.79, 1);
    Rec(2).i_SecType = 8;
    Rec(2).SecDiameter = 16;
    Rec(2).SecVoidDiameter = 8;
    Rec(2).SecFc = 6000;

    Setup_Section_Properties();
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    // Slice 50 having area inside the core shows that section 1 really filled its core, which
    // gives the second section something to clear.
    Lay_Section_On_Slice_Grid(0.0);
    ASSERT_GT(g_Slices.SliceAreaInsideCore[50], 0.0);

    // Only the current section index changes, with no fresh fixture. Every value checked below
    // must therefore have been reset by the set-up itself.
    g_Run.i_CurrentSection = 2;
    Setup_Section_Properties();
    ASSERT_EQ(g_Run.i_ErrorStatus, 215);  // set up, then stopped by the prestress step: no strands given
    const SectionWork& w = g_Section;
    // For section 1, each of these fields was non-zero or true.
    EXPECT_FALSE(w.b_FillCoreWithConcrete);
    EXPECT_EQ(w.CoreWallThickness, 0.0);
    EXPECT_EQ(w.CurWallThickness, 0.0);
    EXPECT_EQ(w.CasingArea, 0.0);
    EXPECT_EQ(w.CurCoreFc, 0.0);
    EXPECT_EQ(w.i_CurNumBars, 0);
    EXPECT_EQ(w.CurBarArea[1], 0.0);
    // The status is cleared so that the grid lay-out still runs after error 215.
    g_Run.i_ErrorStatus = 0;
    Lay_Section_On_Slice_Grid(0.0);
    double core = 0, inside = 0, concrete = 0;
    for (int i = 1; i <= kNumSlices; ++i) {
        core += g_Slices.SliceAreaCore[i];
        inside += g_Slices.SliceAreaInsideCore[i];
        concrete += g_Slices.SliceAreaConcrete[i];
    }
    // The 8 in void (area 16 pi, about 50.27) is counted as core with nothing inside it. Concrete
    // is the 16 x 16 square less the void: 256 - 50.27.
    EXPECT_NEAR(core, pi * 16, 1e-9);
    EXPECT_EQ(inside, 0.0);
    EXPECT_NEAR(concrete, 256 - pi * 16, 1e-9);
}

// A plain TEST with no fixture plants stale section and slice values, then runs the entry point on
// a one-line input. All three planted values must read zero afterwards.
TEST(SectionReset, EveryCallOfTheEntryPointStartsFromEmptySectionState) {
    g_Section.i_SectionType = SectionTypes::CompositePile;
    g_Section.CurBarArea[7] = 1.0;
    g_Slices.SliceAreaConcrete[5] = 3.0;
    test::Run_LGO(std::string("TORVIP10\n"));
    EXPECT_EQ(g_Section.i_SectionType, 0);
    EXPECT_EQ(g_Section.CurBarArea[7], 0.0);
    EXPECT_EQ(g_Slices.SliceAreaConcrete[5], 0.0);
}

// Each row gives the expected status and a fragment that must appear in the report.
struct ErrorCase {
    const char* name;
    int32_t code;
    std::function<void(SectionRecord&)> tweak;
    int32_t status;
    const char* text;
};

TEST_F(SectionTest, SectionsThatCannotBeSlicedEndTheRunWithANumberedError) {
    // The helper appends a bar after the current count, 1-based, with centre x, y, diameter and
    // area. The tweaks capture it by copy.
    auto bar = [](SectionRecord& r, double x, double y, double d, double a) {
        const int32_t k = ++r.i_SecNumBars;
        r.SecBarX[k] = x, r.SecBarY[k] = y, r.SecBarDiameter[k] = d, r.SecBarArea[k] = a;
    };
    // Each row sits just past a limit. A bar at x 6.9 with radius 0.5 reaches 7.4, beyond half the
    // 14.5 width. A bar at 17.2 reaches 17.7, past the 17.5 bore. Pipe-core bar 2, at 9.6, spans
    // 9.1 to 10.1, across the core wall at radius 10.
    const ErrorCase cases[] = {
        {"301 bars", 0, [](SectionRecord& r) { r.i_SecNumBars = 301; }, 271, "Number of bars = 301"},
        {"negative bar count", 1, [](SectionRecord& r) { r.i_SecNumBars = -2; }, 271, "Number of bars = -2"},
        {"bar beyond the side of a rectangle", 0, [=](SectionRecord& r) { bar(r, 6.9, 0, 1.0, 0.79); }, 272,
         "Bar 1 of pile section 1 does not lie within the concrete"},
        {"bar outside a drilled shaft", 1, [=](SectionRecord& r) { bar(r, 0, -18, 1.0, 0.79); }, 272,
         "Bar 1 of pile section 1"},
        {"bar in the casing wall", 2, [=](SectionRecord& r) { bar(r, 0, 17.2, 1.0, 0.79); }, 272, "Bar 1 of pile section 1"},
        {"bar inside a pipe core", 3,
         [=](SectionRecord& r) { r.b_SecAISCPipe = true, bar(r, 12, 0, 1.0, 0.79), bar(r, 9.6, 0, 1.0, 0.79); }, 272,
         "Bar 2 of pile section 1"},
        {"bar through the web of an H core", 3, [=](SectionRecord& r) { r.i_SecCoreKind = 1, bar(r, 0, 0, 1.0, 0.79); },
         272, "Bar 1 of pile section 1"},
        {"bar touching a flange of an H core", 3,
         [=](SectionRecord& r) { r.i_SecCoreKind = 2, bar(r, 7.2, 0, 1.0, 0.79); }, 272, "Bar 1 of pile section 1"},
        {"bar of negative area", 1, [=](SectionRecord& r) { bar(r, 0, 0, 1.0, -0.79); }, 272,
         "has a negative diameter or area"},
        {"void wider than the pile", 8, [](SectionRecord& r) { r.SecDiameter = 16, r.SecVoidDiameter = 16.5; }, 273,
         "core or void of pile section 1 does not fit"},
        {"core wall thicker than half the core", 3, [](SectionRecord& r) { r.b_SecAISCPipe = true, r.SecCoreWall = 10.5; },
         273, "core or void of pile section 1"},
        {"H core wider than the casing", 3, [](SectionRecord& r) { r.i_SecCoreKind = 1, r.SecWidth = 40; }, 273,
         "The steel H core of pile section 1 does not fit inside the casing."},
        {"cover reaching the centre of a confined rectangle", 0,
         [](SectionRecord& r) { r.b_SecConfined = true, r.SecCover = 7.25; }, 273, "Concrete cover = "},
        {"negative cover of a confined shaft", 1, [](SectionRecord& r) { r.b_SecConfined = true, r.SecCover = -1; }, 273,
         "The confined core of pile section 1"},
        {"casing wall thicker than the radius", 2, [](SectionRecord& r) { r.SecWallThickness = 18.5; }, 274,
         "wall thickness of the casing or pipe"},
        {"negative pipe wall", 4, [](SectionRecord& r) { r.SecWallThickness = -0.5; }, 274,
         "wall thickness of the casing or pipe"},
        {"H flanges thicker than half the depth", 15, [](SectionRecord& r) { r.SecFlangeThickness = 7.5; }, 274,
         "flanges or the web of the steel H shape"},
        {"H web wider than the flanges", 16, [](SectionRecord& r) { r.SecWebThickness = 15; }, 274,
         "flanges or the web of the steel H shape"},
        {"shaft of zero diameter", 1, [](SectionRecord& r) { r.SecDiameter = 0; }, 274,
         "depth, width or diameter of pile section 1 is not above zero"},
        {"chamfer beyond half the width", 7, [](SectionRecord& r) { r.SecChamfer = 18.5; }, 274,
         "The outline of pile section 1 is not a convex polygon"},
        {"negative chamfer", 8, [](SectionRecord& r) { r.SecChamfer = -1; }, 274, "pile width = 36"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Fill_Valid(Rec(), c.code);
        c.tweak(Rec());
        Setup_Section_Properties();
        EXPECT_EQ(g_Run.i_ErrorStatus, c.status);
        const std::string report = Report_Text();
        // The report must carry the number as the status minus 200; for example, 273 appears as
        // No. 73.
        EXPECT_NE(report.find("**** Runtime Error No. " + std::to_string(c.status - 200) + " ****"), std::string::npos)
            << report;
        EXPECT_NE(report.find(c.text), std::string::npos) << report;
        // Leaving out the hand-over text confirms that these errors stop the section before any
        // curve builder is reached.
        EXPECT_EQ(report.find("not available yet"), std::string::npos) << "the section was handed over";
        TearDown();
    }
}

TEST_F(SectionTest, ABarTouchingTheConcreteEdgeIsAccepted) {
    Fill_Valid(Rec(), 1);
    Add_Bar(17.5, 0, 1.0, 0.79);     // edge of the bar on the surface of the shaft
    // Both bar centres sit 17.5 from the axis with radius 0.5, so each bar's edge lies exactly on
    // the 18 in radius. Status 0 shows that the containment check accepts equality.
    Add_Bar(0, -17.5, 1.0, 0.79);
    Setup_Section_Properties();
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
}

}  // namespace
}  // namespace torvi
