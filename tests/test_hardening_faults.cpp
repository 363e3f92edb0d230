// Faults of the built engine found in review, each with the small input that
// showed it: negative soil values that would give negative soil moduli, the
// minimum clear bar spacing of bundled circle layouts, bundle counts at the
// integer limit, "ComputeInteraction
// YES" without a thrust list, a bending-properties-only run that computes
// nothing, and an axial-thrust block that replaces the load cases of a pile
// analysis.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <numbers>
#include <string>

#include "core/catalogue.h"
#include "core/fortran_format.h"
#include "tests/harness.h"
#include "tests/pile_inputs.h"

namespace torvi {
namespace {

using test::kElasticPipeSI;
using test::kElasticPipeUS;

// The same pipe as a nonlinear steel section (type 4, Fy 36 ksi).
const char* const kSteelPipeUS = "SECTIONS\n1\n1\n4\n60.0\n0\n24.0\n0.5\n36000\n29000000\n";
const char* const kSoftClayUS = "SOIL LAYERS\n1\n1 0.0 70.0\n50.0 500.0 0.02\n60.0 1000.0 0.01\n";
const char* const kLoadingUS = "LOADING\n1\n1 1 20000.0 0.0 100000.0 1\n";

// A pile analysis: options (with `extra` option lines), the blocks in order, END.
std::string Pile_US(const std::string& blocks, const std::string& extra = "") {
    return "TORVIP10\n" + test::Pile_Options_US(extra) + blocks + "END\n";
}
std::string Pile_SI(const std::string& blocks, const std::string& extra = "") {
    return "TORVIP10\n" + test::Pile_Options_SI(extra) + blocks + "END\n";
}

// A 36-in drilled shaft (f'c 4000 psi, cover 3 in) with `bundles` bundles of
// `per_bundle` #9 bars (1.128 in, 1.0 in2) on a circle; the layout's count
// line, which the reader does not use, holds 0 as the input description asks.
std::string Drilled_Shaft(int bundles, int per_bundle) {
    return "SECTIONS\n1\n1\n1\n60.0\n0\n36.0\n4000\n0.75\nUse default concrete tensile strength\n"
           "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
           "Rebar in circle\n60000\n29000000\n" +
           std::to_string(bundles) + "\n" + std::to_string(per_bundle) +
           "\n0\n1.128\n1.0\n3.0\n0\nUnconfined Section\nDo not Compute ElastoPlastic Moment Curvature\n"
           "Do not Adjust Softening of Moment Curvature\n";
}

// A bending-properties-only run of the blocks given.
std::string Bending_Only(const std::string& blocks, const std::string& extra = "") {
    return "TORVIP10\nOPTIONS\nUnits USCS\nComputeEIOnly YES\n" + extra + "END OPTIONS\n" + blocks + "END\n";
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct FaultCase {
    const char* name;
    std::string input;
    int32_t status;
    std::string expected;  // lines of the report (and of the run messages for an input error)
};

void Run_Cases(const FaultCase* begin, const FaultCase* end) {
    for (const FaultCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->name);
        const test::RunResult r = test::Run_LGO(c->input);
        EXPECT_EQ(r.status, c->status) << r.report;
        if (c->expected.empty()) continue;
        EXPECT_TRUE(Has(r.report, c->expected)) << r.report;
        if (c->status > 100 && c->status < 200) {
            EXPECT_TRUE(Has(r.messages, c->expected)) << r.messages;
        }
    }
}

// Each of these values enters its criterion's soil modulus linearly (loess:
// p_u = 0.409 q_c b / ...; Piedmont: k_i = 22 N60, 0.8136 qc, 0.076 Edmt,
// 0.235 Epmt; elastic subgrade: p = Es b y; user curves: Es = p / y), so a
// negative value is a negative modulus.  A value that the layer does not use
// (the cone value of a Piedmont layer tested by SPT) and a zero are accepted.
TEST(HardeningFaults, NegativeSoilValuesAreInputError58NamingLayerAndValue) {
    auto block = [](const std::string& lines) -> std::string {
        return "**** Input Data Error No. 58 ****\n\nProblem:  " + lines +
               "\n          A negative value would give the layer a negative soil modulus.\n"
               "Solution: Enter a value of zero or more.\n";
    };
    auto us = [](const std::string& layers) {
        return Pile_US(std::string(kElasticPipeUS) + "SOIL LAYERS\n" + layers + kLoadingUS);
    };
    const FaultCase cases[] = {
        {"loess, cone resistance at the bottom", us("1\n14 0.0 70.0\n100.0 500.0\n100.0 -800.0\n"), 158,
         block("Soil layer 1 (loess): the cone tip resistance qc\n"
               "          at the bottom of the layer is negative, -800.000 psi.")},
        {"Piedmont, CPT", us("1\n12 0.0 70.0\n110.0 2 0 -100.0 0 0\n110.0 2 0 300.0 0 0\n"), 158,
         block("Soil layer 1 (residual soil of the Piedmont): the cone tip resistance qc (CPT)\n"
               "          at the top of the layer is negative, -100.000 psi.")},
        {"Piedmont, SPT under soft clay",
         us("2\n1 0.0 10.0\n50.0 500.0 0.02\n50.0 500.0 0.02\n12 10.0 70.0\n110.0 1 15.0 0 0 0\n"
            "110.0 1 -2.5 0 0 0\n"),
         158,
         block("Soil layer 2 (residual soil of the Piedmont): the blow count N60 (SPT)\n"
               "          at the bottom of the layer is negative, -2.500 blows/ft.")},
        {"Piedmont, pressuremeter",
         us("1\n12 0.0 70.0\n110.0 4 0 0 0 -1500.0\n110.0 4 0 0 0 3000.0\n"), 158,
         block("Soil layer 1 (residual soil of the Piedmont): the pressuremeter modulus Epmt\n"
               "          at the top of the layer is negative, -1500.000 psi.")},
        {"elastic subgrade, SI",
         Pile_SI(std::string(kElasticPipeSI) + "SOIL LAYERS\n1\n16 0.0 21.0\n9.0 -27000.0\n9.0 27000.0\n" +
                 "LOADING\n1\n1 1 50.0 0.0 500.0 1\n"),
         158,
         block("Soil layer 1 (elastic subgrade): the subgrade modulus Es\n"
               "          at the top of the layer is negative, -27000.000 kN/m3.")},
        {"user p-y curve, third point of the bottom curve",
         us("1\n17 0.0 70.0\n60.0 3\n0.0 0.0\n0.2 800.0\n2.0 2000.0\n60.0 3\n0.0 0.0\n0.2 4000.0\n2.0 -8000.0\n"), 158,
         block("Soil layer 1 (user-input p-y curve): the soil resistance p of point 3\n"
               "          of the p-y curve at the bottom of the layer is negative, -8000.000 lb/in.")},
        // Near misses: a zero at one end, a value the layer does not use.
        {"loess from zero", us("1\n14 0.0 70.0\n100.0 0.0\n100.0 800.0\n"), 0, ""},
        {"Piedmont by SPT with a negative cone value", us("1\n12 0.0 70.0\n110.0 1 15.0 -100.0 0 0\n110.0 1 25.0 0 0 0\n"),
         0, ""},
        {"user p-y curve with a zero point", us("1\n17 0.0 70.0\n60.0 2\n0.0 0.0\n2.0 2000.0\n60.0 2\n0.0 0.0\n2.0 8000.0\n"),
         0, ""},
    };
    Run_Cases(std::begin(cases), std::end(cases));
}

// Twelve bundles of two #9 bars on the circle of a 36-in shaft with 3 in of
// cover: R = (36 - 1.128) / 2 - 3 = 14.436 in, the bars of a bundle at
// +-phi/2 with phi = 1.128 / R = 0.0781380 rad around 30-degree steps.  The
// closest bars of neighbouring bundles are 30 deg - phi apart on the circle:
// clear spacing 2 R sin((pi/6 - phi) / 2) - 1.128 = 5.2496 in (python3),
// the "Edge-to-Edge Bar Spacing" of the section block too.  The pair that
// starts the search, bars 1 and 3, is 6.3446 in apart and must not be the
// answer.  Every bundle gap is alike; the first pair in bar order with the
// smallest spacing is bars 1 and 24 (bundle 12 meets bundle 1).
TEST(HardeningFaults, BundledCircleLayoutPrintsTheTrueMinimumClearSpacing) {
    const double R = (36.0 - 1.128) / 2.0 - 3.0, phi = 1.128 / R;
    const double clear = 2.0 * R * std::sin((std::numbers::pi / 6.0 - phi) / 2.0) - 1.128;
    const test::RunResult r =
        test::Run_LGO(Bending_Only(Drilled_Shaft(12, 2) + "AXIAL THRUST LOADS\n1\n1 0.0\n"));
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_TRUE(Has(r.report, "Minimum spacing between any two bars not equal to zero = " +
                                  Format_Fixed(clear, 6, 3) + " inches\nbetween bars 1 and 24.\n"))
        << r.report;
    EXPECT_TRUE(Has(r.report, "Edge-to-Edge Bar Spacing                               =     5.249634 in"));
    // Bundles of three (a pair on the circle and a bar inside it): the
    // closest bars of two bundles are again the outer pairs' neighbours,
    // phi = 1.128 / R apart from their own bundle's centre line.
    const test::RunResult three =
        test::Run_LGO(Bending_Only(Drilled_Shaft(8, 3) + "AXIAL THRUST LOADS\n1\n1 0.0\n"));
    ASSERT_EQ(three.status, 0) << three.report;
    const double gap3 = 2.0 * R * std::sin((std::numbers::pi / 4.0 - phi) / 2.0) - 1.128;
    EXPECT_TRUE(Has(three.report, "Minimum spacing between any two bars not equal to zero = " +
                                      Format_Fixed(gap3, 6, 3) + " inches\n"))
        << three.report;
}

// Counts of bundles and bars per bundle far below zero: their product (the
// layout's bar count) is never formed in 32-bit arithmetic, and the layout
// refuses the count with its own error, the bundles before the bars.
TEST(HardeningFaults, BundleCountsAtTheIntegerLimitEndWithTheLayoutErrors) {
    const std::string thrust = "AXIAL THRUST LOADS\n1\n1 0.0\n";
    const FaultCase cases[] = {
        {"bundles -2147483648 of 2", Bending_Only(Drilled_Shaft(-2147483647 - 1, 2) + thrust), 242,
         "Problem:  Number of bar bundles is less than zero or greater than 300."},
        {"12 bundles of -2147483648", Bending_Only(Drilled_Shaft(12, -2147483647 - 1) + thrust), 243,
         "Problem:  Number of bars per bundle is less than zero or greater than 3."},
        {"bundles -1 of 2, the count the layout refused before", Bending_Only(Drilled_Shaft(-1, 2) + thrust), 242,
         "Problem:  Number of bar bundles is less than zero or greater than 300."},
    };
    Run_Cases(std::begin(cases), std::end(cases));
}

// "ComputeInteraction YES" builds no thrust list, so a section whose bending
// stiffness comes from moment-curvature tables has none: a numbered input
// error naming the option, before any analysis.  Elastic sections, and LRFD
// runs (whose list comes from the factored loads), still run.
TEST(HardeningFaults, ComputeInteractionWithoutThrustListIsInputError74) {
    const std::string interaction = "ComputeInteraction YES\nACI318\n";
    const std::string lrfd = test::Read_File(std::string(TORVI_SOURCE_DIR) + "/examples/lrfd_drilled_shaft.lp10");
    ASSERT_FALSE(lrfd.empty());
    std::string lrfd_interaction = lrfd;
    lrfd_interaction.replace(lrfd_interaction.find("UseLRFD YES\n"), 12, "UseLRFD YES\n" + interaction);
    const FaultCase cases[] = {
        {"steel pipe pile", Pile_US(std::string(kSteelPipeUS) + kSoftClayUS + kLoadingUS, interaction), 174,
         "**** Input Data Error No. 74 ****\n\n"
         "Problem:  The option ComputeInteraction YES keeps the axial thrusts of the load cases\n"
         "          out of the moment-curvature computations, and pile section 1 needs them for\n"
         "          its nonlinear bending stiffness: the pile cannot be analysed.\n"},
        {"bending properties only",
         Bending_Only(Drilled_Shaft(12, 1) + "AXIAL THRUST LOADS\n1\n1 0.1\n", interaction), 174,
         "**** Input Data Error No. 74 ****\n\n"
         "Problem:  The option ComputeInteraction YES keeps the axial thrusts of the input out\n"},
        {"elastic pile", Pile_US(std::string(kElasticPipeUS) + kSoftClayUS + kLoadingUS, interaction), 0, ""},
        {"LRFD drilled shaft", lrfd_interaction, 0, ""},
    };
    Run_Cases(std::begin(cases), std::end(cases));
}

// A bending-properties-only run takes the thrusts of LOADING, without a
// thrust block, as fractions of the capacity: 100000 (lb meant) is 100000
// times the capacity, outside it, and nothing was computed while the run
// ended normally.  Now a run that computes nothing for a section is refused
// and names the capacities (36-in shaft, twelve #9 bars: 0.85 x 4000 x
// (1017.876 - 12) + 60000 x 12 = 4,139,978 lb in compression, -60000 x 12 =
// -720,000 lb in tension).
TEST(HardeningFaults, BendingOnlyRunThatComputesNothingIsInputError76) {
    const std::string shaft = Drilled_Shaft(12, 1);
    const FaultCase cases[] = {
        {"load-case thrusts taken as fractions", Bending_Only(shaft + kLoadingUS), 176,
         "**** Input Data Error No. 76 ****\n\n"
         "Problem:  None of the axial thrusts of this bending-properties-only run (1 given)\n"
         "          lies strictly between the tension and the compression capacity of pile section 1:\n"
         "          Nominal axial tensile capacity     =        -720.000 kips    \n"
         "          Nominal axial compressive capacity =        4139.978 kips    \n"},
        {"forces beyond the capacity", Bending_Only(shaft + "AXIAL THRUST LOADING\n2\n1\n0\n0\n0\n1 5000000.0\n"), 176,
         "Problem:  None of the axial thrusts of this bending-properties-only run (1 given)\n"},
        {"no thrust at all", Bending_Only(shaft), 176,
         "Problem:  This bending-properties-only run gives no axial thrust: no moment-curvature\n"
         "          can be computed for pile section 1.\n"},
        // One thrust in range is enough; the others are left out as before.
        {"one fraction within the capacity", Bending_Only(shaft + "AXIAL THRUST LOADS\n2\n1 0.1\n2 1.5\n"), 0, ""},
    };
    Run_Cases(std::begin(cases), std::end(cases));
}

// LOADING and the axial-thrust blocks share the load-case count and thrusts
// and the last block read wins.  A thrust block read last in a pile analysis
// left load cases without a load type (Input Data Error 42, which did not
// name the cause): now the block is named.  LOADING read after it wins as
// before.
TEST(HardeningFaults, ThrustBlockReplacingTheLoadCasesIsInputError77) {
    const std::string pile = std::string(kElasticPipeUS) + kSoftClayUS;
    const FaultCase cases[] = {
        {"AXIAL THRUST LOADS after LOADING", Pile_US(pile + kLoadingUS + "AXIAL THRUST LOADS\n2\n1 0.0\n2 0.1\n"), 177,
         "**** Input Data Error No. 77 ****\n\n"
         "Problem:  The AXIAL THRUST LOADS block (line 37 of the input file) replaces the load cases\n"
         "          of LOADING by axial thrusts without pile-head loads.  Such a block serves a\n"
         "          bending-properties-only run (ComputeEIOnly YES); this is a pile analysis.\n"},
        {"AXIAL THRUST LOADING without LOADING", Pile_US(pile + "AXIAL THRUST LOADING\n1\n1\n1 0.0\n"), 177,
         "Problem:  The AXIAL THRUST LOADING block (line 34 of the input file) replaces the load cases\n"},
        {"LOADING after the thrust block", Pile_US(pile + "AXIAL THRUST LOADS\n1\n1 0.0\n" + kLoadingUS), 0, ""},
    };
    Run_Cases(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace torvi
