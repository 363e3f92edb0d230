// SOIL LAYERS block: the property line of every p-y model, the layered
// property table, user p-y curves, and the errors for models without a
// criterion and for profiles larger than the table.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "input/input_model.h"
#include "tests/reader_fixture.h"

namespace torvi {
namespace {

using test::kOptionsEI;
using test::Read_Text;

// The accessor reads the profile that the last Read_Text call stored in g_Input.
const SoilProfileData& S() { return g_Input.SoilProfile; }

// Each case holds the model number, its top and bottom property lines, and a lambda run after
// reading to check the model's own fields.
struct ModelCase {
    int model;
    const char* top;     // top property line(s)
    const char* bottom;  // bottom property line(s)
    std::function<void()> check;
};

// One layer of each model: every item lands in its column, at the top point
// (1) and the bottom point (2); k items go to the layer's k pair.
TEST(SoilLayersBlock, EveryModelReadsItsPropertyLines) {
    // Point-indexed arrays, such as GammaEff or StrengthC, hold the top at index 1 and the bottom
    // at index 2. Layer-indexed arrays, such as kTop and kBottom, hold index 1.
    const ModelCase cases[] = {
        {1, "60 500 0.01", "61 700 0.02",
         [] {
             EXPECT_EQ(S().GammaEff[1], 60.0);
             EXPECT_EQ(S().StrengthC[1], 500.0);
             EXPECT_EQ(S().StrengthE50[2], 0.02);
             EXPECT_EQ(S().GammaEff[2], 61.0);
         }},
        {2, "60 500 0.01 0.25", "61 700 0.02 0.5",
         [] {
             EXPECT_EQ(S().StrengthJ[1], 0.25);
             EXPECT_EQ(S().StrengthJ[2], 0.5);
             EXPECT_EQ(S().StrengthC[2], 700.0);
         }},
        {3, "62 2000 0.005 500", "63 3000 0.004 1000",
         [] {
             EXPECT_EQ(S().StrengthC[1], 2000.0);
             EXPECT_EQ(S().kTop[1], 500.0);
             EXPECT_EQ(S().kBottom[1], 1000.0);
         }},
        {4, "62 2000 0.005", "63 3000 0.004",
         [] {
             EXPECT_EQ(S().StrengthE50[1], 0.005);
             // Model 4 reads no k, and kTop stays at 0.
             EXPECT_EQ(S().kTop[1], 0.0);
         }},
        {5, "62 2000 0.005 400", "63 3000 0.004 800",
         [] {
             EXPECT_EQ(S().kTop[1], 400.0);
             EXPECT_EQ(S().kBottom[1], 800.0);
         }},
        {6, "60 35 90", "65 37 120",
         [] {
             EXPECT_EQ(S().StrengthPhi[1], 35.0);
             EXPECT_EQ(S().StrengthPhi[2], 37.0);
             EXPECT_EQ(S().kTop[1], 90.0);
             EXPECT_EQ(S().kBottom[1], 120.0);
             // The sand models store no cohesion, so StrengthC is 0 at the points.
             EXPECT_EQ(S().StrengthC[1], 0.0);
         }},
        {7, "60 32 60", "60 34 80",
         [] {
             EXPECT_EQ(S().StrengthPhi[2], 34.0);
             EXPECT_EQ(S().kBottom[1], 80.0);
         }},
        {8, "55", "56", [] { EXPECT_EQ(S().GammaEff[2], 56.0); }},
        {9, "55 12 200 0.02", "56 14 250 0.03",
         [] {
             EXPECT_EQ(S().StrengthSPT[1], 12.0);
             EXPECT_EQ(S().StrengthSr[1], 200.0);
             EXPECT_EQ(S().StrengthE50[2], 0.03);
         }},
        {10, "130 800 50000 60 0.0005", "131 900 60000 70 0.0004",
         [] {
             EXPECT_EQ(S().StrengthC[1], 800.0);
             EXPECT_EQ(S().kTop[1], 50000.0);
             EXPECT_EQ(S().kBottom[1], 60000.0);
             EXPECT_EQ(S().StrengthRQD[2], 70.0);
             EXPECT_EQ(S().StrengthKrm[1], 0.0005);
         }},
        {11, "140 1500", "141 1600", [] { EXPECT_EQ(S().StrengthC[2], 1600.0); }},
        {12, "110 1 20 100 200 300", "111 2 25 150 250 350",
         [] {
             EXPECT_EQ(S().i_PiedmontTestType[1], 1);
             EXPECT_EQ(S().i_PiedmontTestType[2], 2);
             EXPECT_EQ(S().StrengthSPT[1], 20.0);
             EXPECT_EQ(S().StrengthQc[1], 100.0);
             EXPECT_EQ(S().StrengthDMT[1], 200.0);
             EXPECT_EQ(S().StrengthPMT[2], 350.0);
         }},
        {13, "150 5000 10 0.25 40 2000000 1000000", "151 6000 20 0.3 60 3000000 -1",
         [] {
             EXPECT_EQ(S().StrengthQu[1], 5000.0);
             EXPECT_EQ(S().StrengthQu[2], 6000.0);
             EXPECT_EQ(S().StrengthPoisson[2], 0.3);
             EXPECT_EQ(S().StrengthEi[1], 2000000.0);
             // A modulus of -1 on the bottom line is stored as given, with no check on reading.
             EXPECT_EQ(S().StrengthErm[2], -1.0);
             // One rock type and one GSI per layer: the top values.
             EXPECT_EQ(S().i_MassRockType[1], 10);
             // The bottom line's 20 and 60 are not stored. Both points carry the top line's rock
             // type and GSI.
             EXPECT_EQ(S().i_MassRockType[2], 10);
             EXPECT_EQ(S().StrengthGSI[1], 40.0);
             EXPECT_EQ(S().StrengthGSI[2], 40.0);
         }},
        {14, "100 150", "101 175", [] { EXPECT_EQ(S().StrengthQc[2], 175.0); }},
        {15, "110 300 30 0.007 150", "111 400 32 0.006 250",
         [] {
             EXPECT_EQ(S().StrengthC[1], 300.0);
             EXPECT_EQ(S().StrengthPhi[1], 30.0);
             EXPECT_EQ(S().StrengthE50[2], 0.006);
             EXPECT_EQ(S().kTop[1], 150.0);
             EXPECT_EQ(S().kBottom[1], 250.0);
         }},
        {16, "60 100", "61 500",
         [] {
             EXPECT_EQ(S().StrengthEs[1], 100.0);
             EXPECT_EQ(S().StrengthEs[2], 500.0);
         }},
        {17, "60 2\n0 0\n0.5 100", "61 1\n0.3 50",
         [] {
             // A user curve's line gives its gamma and point count, followed by that many y-p
             // pairs. The bottom curve here has one point.
             EXPECT_EQ(S().i_NumUserPYPoints[1], 2);
             EXPECT_EQ(S().i_NumUserPYPoints[2], 1);
             EXPECT_EQ(S().UserPY_y[1][2], 0.5);
             EXPECT_EQ(S().UserPY_p[1][2], 100.0);
             EXPECT_EQ(S().UserPY_p[2][1], 50.0);
             // Index 0 of a curve holds no point. It holds the depth of the curve, which is the
             // layer top or bottom.
             EXPECT_EQ(S().UserPY_p[1][0], 2.5);   // depth of the top curve
             EXPECT_EQ(S().UserPY_p[2][0], 12.5);  // depth of the bottom curve
             EXPECT_EQ(S().GammaEff[2], 61.0);
         }},
    };
    // Each model is read on its own as a single layer from 2.5 to 12.5. The common checks before
    // c.check() therefore hold for every model.
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(c.model);
        // c.top and c.bottom may hold embedded newlines, which model 17 needs for its curve lines.
        const std::string body = std::string(kOptionsEI) + "SOIL LAYERS\n1\n" + std::to_string(c.model) +
                                 " 2.5 12.5\n" + c.top + "\n" + c.bottom + "\nEND\n";
        const test::ReadResult r = Read_Text(body);
        ASSERT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(S().i_Number_of_Layers, 1);
        EXPECT_EQ(S().i_SoilLayer_py_Type[1], c.model);
        EXPECT_EQ(S().XLayerTop[1], 2.5);
        EXPECT_EQ(S().XLayerBottom[1], 12.5);
        EXPECT_EQ(S().StrengthDepth[1], 2.5);
        EXPECT_EQ(S().StrengthDepth[2], 12.5);
        EXPECT_EQ(S().GammaDepth[2], 12.5);
        EXPECT_EQ(S().i_NumStrengthPoints, 2);
        EXPECT_EQ(S().i_NumGammaPoints, 2);
        // The ground surface is the top of the first layer, 2.5, not zero.
        EXPECT_EQ(S().GroundSurfaceDepth, 2.5);
        c.check();
    }
}

// Layer 2 writes points 3 and 4, since each layer adds a top and a bottom point. Its k values
// still go to layer index 2.
TEST(SoilLayersBlock, SoftClayOverSand) {
    const test::ReadResult r = Read_Text(std::string(kOptionsEI) +
                                         "SOIL LAYERS\n2\n1 0 10\n110 500 0.02\n112 800 0.01\n"
                                         "6 10 30\n120 34\n  90\n125 36 110\nEND\n");
    ASSERT_EQ(r.status, 0) << r.report;
    // The message log must match exactly: one line per block read, with nothing extra for the
    // layers.
    EXPECT_EQ(r.messages, "Input of data begun\n\nReading analysis options\nReading soil layering data\n");
    EXPECT_EQ(S().i_Number_of_Layers, 2);
    EXPECT_EQ(S().StrengthC[1], 500.0);
    EXPECT_EQ(S().StrengthC[2], 800.0);
    EXPECT_EQ(S().StrengthE50[2], 0.01);
    // The sand top line holds two numbers: its k comes from the next line.
    EXPECT_EQ(S().StrengthPhi[3], 34.0);
    EXPECT_EQ(S().StrengthPhi[4], 36.0);
    EXPECT_EQ(S().kTop[2], 90.0);
    EXPECT_EQ(S().kBottom[2], 110.0);
    EXPECT_EQ(S().GammaEff[4], 125.0);
    EXPECT_EQ(S().StrengthC[3], 0.0);
    EXPECT_EQ(S().StrengthC[4], 0.0);
    EXPECT_EQ(S().StrengthDepth[3], 10.0);
    EXPECT_EQ(S().StrengthDepth[4], 30.0);
    EXPECT_EQ(S().i_NumStrengthPoints, 4);
}

// Each curve takes one count line plus three pairs, so with the layer line the layer uses nine
// lines. The TITLE block after it must still be read from the right line.
TEST(SoilLayersBlock, UserCurvesOfThreePointsTakeNineLines) {
    const test::ReadResult r = Read_Text(std::string(kOptionsEI) +
                                         "SOIL LAYERS\n1\n17 0 5\n60 3\n0 0\n0.1 50\n1 80\n"
                                         "62 3\n0 0\n0.2 70\n2 90\nTITLE\na\nb\nc\nd\ne\nEND\n");
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(S().i_NumUserPYPoints[1], 3);
    EXPECT_EQ(S().i_NumUserPYPoints[2], 3);
    EXPECT_EQ(S().UserPY_y[2][3], 2.0);
    EXPECT_EQ(S().UserPY_p[2][3], 90.0);
    // The bottom curve's depth is the layer bottom, 5.
    EXPECT_EQ(S().UserPY_p[2][0], 5.0);
    // The title's first line reaches index 1. This shows the reader stopped right after the ninth
    // line.
    EXPECT_EQ(g_Input.Title.c_Title[1], "a");
}

TEST(SoilLayersBlock, LayerCountOfZeroReadsNoLayer) {
    // A count of zero is valid. No layer or strength point is stored.
    const test::ReadResult r = Read_Text(std::string(kOptionsEI) + "SOIL LAYERS\n0\nEND\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(S().i_Number_of_Layers, 0);
    EXPECT_EQ(S().i_NumStrengthPoints, 0);
}

struct BadProfileCase {
    const char* name;
    std::string layers;
    int32_t status;
    const char* problem;
};

TEST(SoilLayersBlock, ModelsWithoutACriterionAndOversizedProfilesAreRefused) {
    // This builds 41 one-unit-thick model 8 layers. Each has a header and two single-value
    // property lines, one past the limit of 40.
    std::string forty_one = "41\n";
    for (int a = 1; a <= 41; ++a) forty_one += "8 " + std::to_string(a - 1) + " " + std::to_string(a) + "\n55\n55\n";
    // This builds a single user curve that declares 51 points, one past the limit of 50. The
    // points run from y = 0.01 to 0.51.
    std::string long_curve = "1\n17 0 5\n60 51\n";
    // std::to_string writes each y with six decimals, for example 0.010000, which the reader must
    // accept.
    for (int i = 1; i <= 51; ++i) long_curve += std::to_string(0.01 * i) + " " + std::to_string(i) + "\n";
    // The OPTIONS block takes lines 2 to 5; SOIL LAYERS is line 6.
    const BadProfileCase cases[] = {
        {"frozen soil", "2\n1 0 5\n60 500 0.01\n60 500 0.01\n18 5 10\n", 106,
         "Problem:  Soil layer 2 in line 11 of the input file has the p-y model number 18,\n"
         "          frozen soil, for which this program has no p-y criterion.\n"
         "Solution: Describe this layer with one of the p-y models 1 to 17.\n"},
        {"model 0", "1\n0 0 5\n", 106,
         "Problem:  Soil layer 1 in line 8 of the input file has the p-y model number 0,\n"
         "          which is not a soil or rock model of this program.\n"},
        {"model 19", "1\n19 0 5\n", 106, "has the p-y model number 19,\n"},
        {"model -3", "1\n-3 0 5\n", 106, "has the p-y model number -3,\n"},
        {"41 layers", forty_one, 151,
         "Problem:  The number of soil layers given in line 7 of the input file is 41,\n"
         "          more than the limit of 40.\n"},
        {"51 points of a user curve", long_curve, 151,
         "Problem:  The number of points of a user-input p-y curve given in line 9 of the input file is 51,\n"
         "          more than the limit of 50.\n"},
    };
    for (const BadProfileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const test::ReadResult r = Read_Text(std::string(kOptionsEI) + "SOIL LAYERS\n" + c.layers + "END\n");
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.report.find(c.problem), std::string::npos) << r.report;
        // Each problem text must appear both in the report and in the message log.
        EXPECT_NE(r.messages.find(c.problem), std::string::npos);
    }
    // Nothing of the refused profile is stored.
    Read_Text(std::string(kOptionsEI) + "SOIL LAYERS\n" + forty_one);
    EXPECT_EQ(S().i_Number_of_Layers, 0);
    EXPECT_EQ(S().GammaEff[1], 0.0);
    // These reads stop at the refused count, without END. The checks that follow expect an empty
    // profile, so a refusal must leave no partial layers or curve points behind.
    Read_Text(std::string(kOptionsEI) + "SOIL LAYERS\n" + long_curve);
    EXPECT_EQ(S().i_NumUserPYPoints[1], 0);
    EXPECT_EQ(S().UserPY_y[1][1], 0.0);
}

}  // namespace
}  // namespace torvi
