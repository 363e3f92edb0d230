// Negative soil and rock values in the SOIL LAYERS block.  A strength,
// strain, modulus or unit weight below zero means nothing to any p-y
// criterion and ends the run with Input Data Error No. 58 before the
// analysis, naming the layer, the value and where it was given (several of
// these values were taken without a word, or were interpolated through zero
// so that part of the layer used values near zero).  Where a criterion gives
// 0 or less a meaning of its own (a default epsilon-50 or Sr where both ends
// of the layer give 0 or less, a default k for a k of 0 or less, the top k at
// the bottom), that rule stands.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "tests/harness.h"
#include "tests/pile_inputs.h"

namespace torvi {
namespace {

std::string Pile_US(const std::string& layers) {
    return "TORVIP10\n" + test::Pile_Options_US() + test::kElasticPipeUS + "SOIL LAYERS\n" + layers +
           "LOADING\n1\n1 1 20000.0 0.0 100000.0 1\nEND\n";
}
std::string Pile_SI(const std::string& layers) {
    return "TORVIP10\n" + test::Pile_Options_SI() + test::kElasticPipeSI + "SOIL LAYERS\n" + layers +
           "LOADING\n1\n1 1 50.0 0.0 500.0 1\nEND\n";
}
// One layer of `model` from the pile head to 70 ft (or `bottom`) with the
// given top and bottom property lines.
std::string One_Layer(int model, const std::string& top, const std::string& bottom,
                      const std::string& bottom_depth = "70.0") {
    return "1\n" + std::to_string(model) + " 0.0 " + bottom_depth + "\n" + top + "\n" + bottom + "\n";
}

// The error block of a value with no meaning below zero, and of one whose
// zero asks for a default.
std::string No_Meaning(const std::string& layer, const std::string& what, const std::string& value) {
    return "**** Input Data Error No. 58 ****\n\nProblem:  Soil layer " + layer + ":\n          the " + what +
           "\n          is negative, " + value +
           ".\n          This property of a soil or rock cannot be negative.\n"
           "Solution: Enter a value of zero or more.\n";
}
std::string Zero_Is_Default(const std::string& layer, const std::string& what, const std::string& value) {
    return "**** Input Data Error No. 58 ****\n\nProblem:  Soil layer " + layer + ":\n          the " + what +
           "\n          is negative, " + value +
           ", and the other end of the layer is positive.\n"
           "          A value of 0 or less asks the p-y criterion for its default, but\n"
           "          between a negative and a positive end the values pass through zero\n"
           "          and have no meaning.\n"
           "Solution: Enter 0 at both ends for the default, or positive values at both ends.\n";
}

struct NegativeCase {
    const char* name;  // with the status the input had before it was refused
    std::string input;
    std::string block;
};

TEST(NegativeSoilValues, AreInputError58NamingLayerAndValue) {
    const NegativeCase cases[] = {
        // From -0.02 to 0.02: the nodes near mid-depth took strains near zero,
        // a soil many times stiffer than either end.
        {"soft clay, epsilon-50 of -0.02 at the top, 0.02 at the bottom (ran with status 0)",
         Pile_US(One_Layer(1, "50.0 500.0 -0.02", "60.0 1000.0 0.02")),
         Zero_Is_Default("1 (soft clay)", "strain epsilon-50 at the top of the layer", "-0.02000")},
        {"stiff clay without free water, a small negative epsilon-50 (0)",
         Pile_US(One_Layer(4, "60.0 2000.0 0.005", "60.0 2000.0 -0.0005")),
         Zero_Is_Default("1 (stiff clay without free water)", "strain epsilon-50 at the bottom of the layer",
                         "-5.0000E-04")},
        {"soft clay with J, cohesion at the bottom (71)",
         Pile_US(One_Layer(2, "50.0 500.0 0.02 0.5", "60.0 -100.0 0.01 0.5")),
         No_Meaning("1 (soft clay with J)", "undrained shear strength c at the bottom of the layer", "-100.000 psf")},
        {"stiff clay without free water with k, cohesion at the top (13)",
         Pile_US(One_Layer(5, "60.0 -2000.0 0.005 500.0", "60.0 2000.0 0.005 500.0")),
         No_Meaning("1 (stiff clay without free water, with k)",
                    "undrained shear strength c at the top of the layer", "-2000.000 psf")},
        {"stiff clay with free water under soft clay, unit weight (0)",
         Pile_US("2\n1 0.0 10.0\n50.0 500.0 0.02\n50.0 500.0 0.02\n3 10.0 70.0\n60.0 2000.0 0.005 500.0\n"
                 "-60.0 2000.0 0.005 500.0\n"),
         No_Meaning("2 (stiff clay with free water)", "effective unit weight at the bottom of the layer",
                    "-60.000 pcf")},
        // The top of the lower layer meets the upper layer's 35 degrees at the
        // interface, and the nodes below interpolate to positive angles.
        {"sand under sand, friction angle just below zero at its top (-302)",
         Pile_US("2\n6 0.0 10.0\n60.0 35.0 90.0\n60.0 35.0 90.0\n6 10.0 70.0\n60.0 -0.01 90.0\n62.0 36.0 90.0\n"),
         No_Meaning("2 (sand, Reese criterion)", "friction angle at the top of the layer", "-0.010 degrees")},
        {"API sand, friction angle (1)", Pile_US(One_Layer(7, "60.0 -35.0 90.0", "60.0 35.0 90.0")),
         No_Meaning("1 (sand, API criterion)", "friction angle at the top of the layer", "-35.000 degrees")},
        {"liquefied sand, unit weight (-354)", Pile_US(One_Layer(8, "-60.0", "60.0")),
         No_Meaning("1 (liquefied sand)", "effective unit weight at the top of the layer", "-60.000 pcf")},
        {"hybrid liquefied sand, blow count (-500)",
         Pile_US(One_Layer(9, "60.0 -10.0 0.0 0.0", "60.0 10.0 0.0 0.0")),
         No_Meaning("1 (hybrid liquefied sand)", "blow count (N1)60-cs at the top of the layer", "-10.000 blows/ft")},
        {"hybrid liquefied sand, residual strength, SI (-500)",
         Pile_SI(One_Layer(9, "9.0 10.0 20.0 0.0", "9.0 10.0 -20.0 0.0", "21.0")),
         Zero_Is_Default("1 (hybrid liquefied sand)", "residual shear strength Sr at the bottom of the layer",
                         "-20.000 kPa")},
        {"hybrid liquefied sand, epsilon-50 (-354)",
         Pile_US(One_Layer(9, "60.0 10.0 0.0 -0.01", "60.0 10.0 0.0 0.01")),
         Zero_Is_Default("1 (hybrid liquefied sand)", "strain epsilon-50 at the top of the layer", "-0.01000")},
        {"weak rock, compressive strength (62)",
         Pile_US(One_Layer(10, "140.0 300.0 100000.0 50.0 0.0005", "140.0 -300.0 100000.0 50.0 0.0005")),
         No_Meaning("1 (weak rock)", "uniaxial compressive strength at the bottom of the layer", "-300.000 psi")},
        {"weak rock, initial modulus (59)",
         Pile_US(One_Layer(10, "140.0 300.0 -100000.0 50.0 0.0005", "140.0 300.0 100000.0 50.0 0.0005")),
         No_Meaning("1 (weak rock)", "initial rock modulus Eir at the top of the layer", "-100000.000 psi")},
        {"weak rock, strain factor, SI (63)",
         Pile_SI(One_Layer(10, "22.0 2000.0 700000.0 50.0 0.0005", "22.0 2000.0 700000.0 50.0 -0.0005", "21.0")),
         No_Meaning("1 (weak rock)", "strain factor krm at the bottom of the layer", "-5.0000E-04")},
        {"vuggy limestone, compressive strength (45)", Pile_US(One_Layer(11, "140.0 1500.0", "140.0 -1500.0")),
         No_Meaning("1 (vuggy limestone)", "uniaxial compressive strength at the bottom of the layer",
                    "-1500.000 psi")},
        {"massive rock, compressive strength (59)",
         Pile_US(One_Layer(13, "150 -5000 10 0.25 40 2000000 0", "150 5000 10 0.25 40 2000000 0")),
         No_Meaning("1 (massive rock)", "uniaxial compressive strength at the top of the layer", "-5000.000 psi")},
        {"massive rock, intact modulus (82)",
         Pile_US(One_Layer(13, "150 5000 10 0.25 40 2000000 0", "150 5000 10 0.25 40 -2000000 0")),
         No_Meaning("1 (massive rock)", "intact rock modulus Ei at the bottom of the layer", "-2000000.000 psi")},
        // Interpolated from 1000000 psi to -1: no node of the pile reaches the
        // negative part, and the layer ran on tiny moduli near its bottom.
        {"massive rock, rock mass modulus of -1 at the bottom (0)",
         Pile_US(One_Layer(13, "150 5000 10 0.25 40 2000000 1000000", "150 5000 10 0.25 40 2000000 -1")),
         No_Meaning("1 (massive rock)", "rock mass modulus Erm at the bottom of the layer", "-1.000 psi")},
        {"cemented silt, cohesion (48)",
         Pile_US(One_Layer(15, "110.0 -500.0 30.0 0.0 0.0", "110.0 500.0 30.0 0.0 0.0")),
         No_Meaning("1 (cemented silt)", "undrained shear strength c at the top of the layer", "-500.000 psf")},
        {"cemented silt, friction angle (10)",
         Pile_US(One_Layer(15, "110.0 500.0 30.0 0.0 0.0", "110.0 500.0 -30.0 0.0 0.0")),
         No_Meaning("1 (cemented silt)", "friction angle at the bottom of the layer", "-30.000 degrees")},
        {"user-input p-y curves, unit weight (0)",
         Pile_US("1\n17 0.0 70.0\n-60.0 2\n0.0 0.0\n2.0 2000.0\n60.0 2\n0.0 0.0\n2.0 8000.0\n"),
         No_Meaning("1 (user-input p-y curve)", "effective unit weight at the top of the layer", "-60.000 pcf")},
    };
    for (const NegativeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const test::RunResult r = test::Run_LGO(c.input);
        EXPECT_EQ(r.status, 158);
        EXPECT_NE(r.report.find(c.block), std::string::npos);
        EXPECT_NE(r.messages.find(c.block), std::string::npos) << r.messages;
        // Refused before any analysis: no load case was computed.
        EXPECT_EQ(r.report.find("Computed Values of Pile Loading"), std::string::npos);
    }
}

// The results of a run, from the first load case on (the echo shows the
// values as input and differs).
std::string Results(const test::RunResult& r) {
    const std::size_t from = r.report.find("Computed Values of Pile Loading");
    return from == std::string::npos ? std::string() : r.report.substr(from);
}

// Zeros, values a criterion gives a meaning to, and values a criterion does
// not use are taken; each such run gives exactly the results of the input
// that says the same thing without the negative value.
TEST(NegativeSoilValues, RulesForZeroOrLessStand) {
    const struct {
        const char* name;
        std::string input, same_as;
        int32_t status;
    } cases[] = {
        // A k of 0 or less at the top asks the sand criteria for the default k.
        {"sand, k of -5 at the top", Pile_US(One_Layer(6, "60.0 35.0 -5.0", "60.0 35.0 200.0")),
         Pile_US(One_Layer(6, "60.0 35.0 0.0", "60.0 35.0 0.0")), 0},
        // A k of 0 or less at the bottom takes the k of the top.
        {"stiff clay with free water, k of -100 at the bottom",
         Pile_US(One_Layer(3, "60.0 2000.0 0.005 500.0", "60.0 2000.0 0.005 -100.0")),
         Pile_US(One_Layer(3, "60.0 2000.0 0.005 500.0", "60.0 2000.0 0.005 500.0")), 0},
        {"stiff clay without free water with k, k of -500",
         Pile_US(One_Layer(5, "60.0 2000.0 0.005 -500.0", "60.0 2000.0 0.005 -500.0")),
         Pile_US(One_Layer(5, "60.0 2000.0 0.005 0.0", "60.0 2000.0 0.005 0.0")), 0},
        {"cemented silt, k of -50", Pile_US(One_Layer(15, "110.0 500.0 30.0 0.0 -50.0", "110.0 500.0 30.0 0.0 -50.0")),
         Pile_US(One_Layer(15, "110.0 500.0 30.0 0.0 0.0", "110.0 500.0 30.0 0.0 0.0")), 0},
        // An epsilon-50 of 0 or less at both ends asks for the default all
        // through the layer.
        {"soft clay, epsilon-50 of -0.02 at both ends",
         Pile_US(One_Layer(1, "50.0 500.0 -0.02", "60.0 1000.0 -0.02")),
         Pile_US(One_Layer(1, "50.0 500.0 0.0", "60.0 1000.0 0.0")), 0},
        {"hybrid liquefied sand, Sr of -20 and 0",
         Pile_US(One_Layer(9, "60.0 10.0 -20.0 0.0", "60.0 10.0 0.0 0.0")),
         Pile_US(One_Layer(9, "60.0 10.0 0.0 0.0", "60.0 10.0 0.0 0.0")), -354},
        // Cemented silt reads an epsilon-50 but does not use it.
        {"cemented silt, epsilon-50 of -0.01",
         Pile_US(One_Layer(15, "110.0 500.0 30.0 -0.01 0.0", "110.0 500.0 30.0 -0.01 0.0")),
         Pile_US(One_Layer(15, "110.0 500.0 30.0 0.02 0.0", "110.0 500.0 30.0 0.02 0.0")), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const test::RunResult r = test::Run_LGO(c.input), same = test::Run_LGO(c.same_as);
        EXPECT_EQ(r.status, c.status) << r.report;
        EXPECT_EQ(same.status, c.status);
        EXPECT_FALSE(Results(r).empty());
        EXPECT_TRUE(Results(r) == Results(same));
    }
    // Zeros are no error: a zero epsilon-50 is the default, zeros of Sr ask for
    // the residual strength from the blow count, a zero Erm for option 1.
    const std::string zeros[] = {
        Pile_US(One_Layer(1, "50.0 500.0 0.0", "60.0 1000.0 0.0")),
        Pile_US(One_Layer(9, "60.0 10.0 0.0 0.0", "60.0 10.0 0.0 0.0")),
        Pile_US(One_Layer(13, "150 5000 10 0.25 40 2000000 0", "150 5000 10 0.25 40 2000000 0")),
    };
    for (const std::string& input : zeros) {
        const test::RunResult r = test::Run_LGO(input);
        EXPECT_TRUE(r.status <= 0) << r.status;
        EXPECT_FALSE(Results(r).empty());
    }
}

}  // namespace
}  // namespace torvi
