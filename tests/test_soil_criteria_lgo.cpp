// Piles in the soils of the weak and massive rock, liquefied sand, loess,
// residual soil and user-input p-y criteria, run end to end through the
// entry point.
#include <gtest/gtest.h>

#include <string>

#include "core/py_table.h"
#include "tests/harness.h"

namespace torvi {
namespace {

// Both option blocks share one layout and differ in units and in the limits. 2.54 is 100 in metres
// under SI, and 2.54E-7 is the US tolerance of 0.00001 in metres.
const char* const kOptionsUS =
    "OPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nNumberPileIncrements\n100\n"
    "IterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n0.00001\nPrintSummaryOnly NO\n10\n"
    "END OPTIONS\n";
const char* const kOptionsSI =
    "OPTIONS\nUnits SI\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nNumberPileIncrements\n100\n"
    "IterationsLimit\n100\nMaxDeflectionLimit\n2.54\nConvergenceTolerance\n2.54E-7\nPrintSummaryOnly NO\n10\n"
    "END OPTIONS\n";

// A 60 ft steel pipe, 24 in x 0.5 in, E = 29e6 psi, head shear `shear` lb.
std::string US_Pile(const std::string& soil_layers, double shear) {
    // The section lines give the pile's area and moment of inertia for top and bottom. They come
    // from the stated size: pi*(12^2 - 11.5^2) = 36.91 in^2, and pi/64*(24^4 - 23^4) = 2549.35
    // in^4. The caller's layers are spliced between SOIL LAYERS and one load case whose head shear
    // is `shear`.
    return std::string("TORVIP10\nTITLE\nSoil criteria\n\n\n\n\n") + kOptionsUS +
           "SECTIONS\n1\n1\n11\n60.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91371368\n36.91371368\n2549.353351\n"
           "2549.353351\nSOIL LAYERS\n" +
           soil_layers + "LOADING\n1\n1 1 " + std::to_string(shear) + " 0.0 100000.0 1\nEND\n";
}

// A 20 m steel pipe, 610 mm x 12.7 mm, E = 2e8 kPa, head shear `shear` kN.
std::string SI_Pile(const std::string& soil_layers, double shear) {
    // The same layout in SI. The area pi*(305^2 - 292.3^2) = 23831 mm^2 and the moment of inertia
    // follow from the 610 mm by 12.7 mm section.
    return std::string("TORVIP10\nTITLE\nSoil criteria\n\n\n\n\n") + kOptionsSI +
           "SECTIONS\n1\n1\n11\n20.0\n3\n200000000.0\n610.0\n610.0\n12.7\n12.7\n23831.2\n23831.2\n1063255000.0\n"
           "1063255000.0\nSOIL LAYERS\n" +
           soil_layers + "LOADING\n1\n1 1 " + std::to_string(shear) + " 0.0 500.0 1\nEND\n";
}

// Pile-head deflection of the last iteration, as the run-message trace
// prints it (ES12.4).
std::string Last_Head_Deflection(const std::string& messages) {
    // rfind takes the last occurrence, so the value is from the final iteration, not the first.
    const std::size_t at = messages.rfind("Y(top) =");
    // 8 is the length of "Y(top) =", and 12 is the ES12.4 field width. An empty string means the
    // trace held no deflection line.
    return at == std::string::npos ? std::string() : messages.substr(at + 8, 12);
}

// Each pile must load, converge on load case 1 and leave no plot problems. The case name is
// streamed so a failure shows which criterion broke.
TEST(SoilCriteriaThroughLGO, EveryCriterionAnalysesItsPile) {
    // Each entry pairs a readable name with a whole input file built by US_Pile or SI_Pile.
    const struct {
        const char* name;
        std::string input;
    } runs[] = {
        // Soft clay over massive rock (sandstone, mi 17): a rock socket.
        {"massive rock socket under soft clay",
         US_Pile("2\n1 0.0 10.0\n50.0 500.0 0.02\n50.0 500.0 0.02\n"
                 "13 10.0 70.0\n150.0 5000.0 10 0.25 50.0 1000000.0 0.0\n150.0 5000.0 10 0.25 50.0 1000000.0 0.0\n",
                 20000.0)},
        {"massive rock with the input rock mass modulus, SI",
         SI_Pile("2\n1 0.0 3.0\n7.0 30.0 0.01\n7.0 30.0 0.01\n"
                 "13 3.0 25.0\n14.0 30000.0 35 0.25 60.0 6000000.0 1500000.0\n"
                 "14.0 30000.0 35 0.25 60.0 6000000.0 1500000.0\n",
                 100.0)},
        {"liquefied sand over soft clay",
         SI_Pile("2\n8 0.0 5.0\n8.0\n8.0\n1 5.0 25.0\n7.0 40.0 0.01\n7.0 40.0 0.01\n", 50.0)},
        {"hybrid liquefied sand over soft clay",
         SI_Pile("2\n9 0.0 5.0\n9.0 10.0 0.0 0.0\n9.0 14.0 0.0 0.0\n1 5.0 25.0\n7.0 40.0 0.01\n7.0 40.0 0.01\n", 50.0)},
        {"weak rock", US_Pile("1\n10 0.0 70.0\n130.0 300.0 50000.0 60.0 0.0001\n130.0 300.0 50000.0 60.0 0.0001\n", 50000.0)},
        {"loess", US_Pile("1\n14 0.0 70.0\n100.0 500.0\n100.0 800.0\n", 20000.0)},
        {"Piedmont residual soil, SPT", US_Pile("1\n12 0.0 70.0\n110.0 1 15.0 0 0 0\n110.0 1 25.0 0 0 0\n", 20000.0)},
        {"Piedmont residual soil, pressuremeter",
         US_Pile("1\n12 0.0 70.0\n110.0 4 0 0 0 1500.0\n110.0 4 0 0 0 3000.0\n", 20000.0)},
        {"user-input p-y curves",
         US_Pile("1\n17 0.0 70.0\n60.0 3\n0.0 0.0\n0.2 800.0\n2.0 2000.0\n60.0 3\n0.0 0.0\n0.2 4000.0\n2.0 8000.0\n",
                 20000.0)},
    };
    // Every run is independent. A failing EXPECT does not stop the later criteria from being
    // tried.
    for (const auto& r : runs) {
        const test::RunResult out = test::Run_LGO(r.input);
        // On failure the full report and messages are printed to show where the run stopped.
        EXPECT_EQ(out.status, 0) << r.name << "\n" << out.report << out.messages;
        EXPECT_NE(out.messages.find("The convergence criteria have been met for load case 1"), std::string::npos)
            << r.name;
        EXPECT_TRUE(out.plot_problems.empty()) << r.name;
    }
}

TEST(SoilCriteriaThroughLGO, StraightUserCurvesAnalyseLikeTheElasticSubgrade) {
    // p = 2400 y (100 pci on a 24 in pile) given as user-input curves gives
    // the deflections of the elastic subgrade of 100 pci, which match the
    // beam on an elastic foundation (checked by the elastic-pile tests).
    const test::RunResult user =
        test::Run_LGO(US_Pile("1\n17 0.0 70.0\n60.0 2\n0.0 0.0\n10.0 24000.0\n60.0 2\n0.0 0.0\n10.0 24000.0\n", 20000.0));
    // Model 16 with 100 at top and bottom is the elastic subgrade that the user curves above
    // reproduce. The curve slope is 24000 / 10 = 2400.
    const test::RunResult subgrade = test::Run_LGO(US_Pile("1\n16 0.0 70.0\n60.0 100.0\n60.0 100.0\n", 20000.0));
    ASSERT_EQ(user.status, 0) << user.report;
    ASSERT_EQ(subgrade.status, 0);
    // This guards the equality below. Two traces without a head deflection would otherwise compare
    // equal as two empty strings.
    EXPECT_FALSE(Last_Head_Deflection(user.messages).empty());
    EXPECT_EQ(Last_Head_Deflection(user.messages), Last_Head_Deflection(subgrade.messages));
    // The reports agree from the results of the load case on (the soil echo
    // differs).
    const std::string results = "Computed Values of Pile Loading and Deflection";
    // The soil echo differs between the two inputs, so only the text from the results heading
    // onward is compared.
    const std::size_t u = user.report.find(results), e = subgrade.report.find(results);
    ASSERT_NE(u, std::string::npos) << user.report;
    ASSERT_NE(e, std::string::npos);
    // Clock lines are stripped because run times differ between the two runs.
    EXPECT_EQ(test::Without_Clock_Lines(user.report.substr(u)), test::Without_Clock_Lines(subgrade.report.substr(e)));
}

TEST(SoilCriteriaThroughLGO, MassiveRockNeedsARockTypeOfTheTable) {
    // Only the rock type differs from the first massive-rock run: 72 in place of 10.
    const test::RunResult r = test::Run_LGO(US_Pile("2\n1 0.0 10.0\n50.0 500.0 0.02\n50.0 500.0 0.02\n"
                                                    "13 10.0 70.0\n150.0 5000.0 72 0.25 50.0 1000000.0 0.0\n"
                                                    "150.0 5000.0 72 0.25 50.0 1000000.0 0.0\n",
                                                    20000.0));
    // The run must be refused with status 161 before any analysis starts. The check that follows
    // confirms that the computation message never appears.
    EXPECT_EQ(r.status, 161);
    EXPECT_NE(r.report.find("Problem:  Massive rock layer 2 has the rock type 72, which is not one of the"),
              std::string::npos)
        << r.report;
    EXPECT_EQ(r.messages.find("Computing lateral response of pile"), std::string::npos);
}

TEST(SoilCriteriaThroughLGO, FrozenSoilIsRefusedWhenRead) {
    // Layer 2 uses model 18 and gives no property lines. The refusal comes as the model number is
    // read, with status 106.
    const test::RunResult r = test::Run_LGO(US_Pile("2\n1 0.0 10.0\n50.0 500.0 0.02\n50.0 500.0 0.02\n18 10.0 70.0\n", 20000.0));
    EXPECT_EQ(r.status, 106);
    EXPECT_NE(r.report.find("          frozen soil, for which this program has no p-y criterion."), std::string::npos)
        << r.report;
}

// Every heading line is 19 characters wide, so the report columns stay aligned. Loess leaves its
// second line blank.
TEST(SoilCriteriaThroughLGO, ColumnHeadingsOfTheseModels) {
    const struct {
        int32_t model;
        const char* line1;
        const char* line2;
    } cases[] = {
        {8, "     Liquefied     ", "       Sand        "},  {9, "     Liq. Sand     ", "    Hybrid Model   "},
        {10, "       Weak        ", "       Rock        "}, {12, "     Piedmont      ", "   Residual Soil   "},
        {13, "      Massive      ", "       Rock        "}, {14, "       Loess       ", "                   "},
        {17, "     User Input    ", "     p-y Curves    "},
    };
    for (const auto& t : cases) {
        // The first argument picks the heading line, 1 or 2.
        EXPECT_EQ(Soil_Model_Heading(1, t.model), t.line1) << t.model;
        EXPECT_EQ(Soil_Model_Heading(2, t.model), t.line2) << t.model;
    }
}

}  // namespace
}  // namespace torvi
