// Negative soil and rock values in the SOIL LAYERS block.  A strength,
// strain, modulus or unit weight below zero means nothing to any p-y
// criterion.  Where the criterion refuses the value itself it does, with its
// own input error; every other such value ends the run with Input Data Error
// No. 58, naming the layer, the value and where it was given (these values
// were taken without a word, or were interpolated through zero so that part
// of the layer used values near zero).  Where a criterion gives
// 0 or less a meaning of its own (a default epsilon-50 or Sr where both ends
// of the layer give 0 or less, a default k for a k of 0 or less, the top k at
// the bottom), that rule stands.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <string>

#include "tests/harness.h"
#include "tests/pile_inputs.h"

namespace torvi {
namespace {

// One load case of 20 kips; its last field 2 asks for the pile-head
// deflection versus pile length.
const std::string kOneLoadUS = "LOADING\n1\n1 1 20000.0 0.0 100000.0 1\n";
const std::string kOneLoadWithLengthsUS = "LOADING\n1\n1 1 20000.0 0.0 100000.0 2\n";

// The elastic pipe in the given layers, with `loading` (none: a pile
// analysis without load cases).
std::string Pile_US(const std::string& layers, const std::string& loading = kOneLoadUS) {
    return "TORVIP10\n" + test::Pile_Options_US() + test::kElasticPipeUS + "SOIL LAYERS\n" + layers + loading +
           "END\n";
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

// Why a value that the layer's criterion refuses where a node meets it is
// refused in the analysis with Input Data Error No. 58 instead.  No node met
// it: the first line, the lines of the reason that holds (where the value is
// negative, and what the nodes there do), and when it is refused.  Or the run
// never took the criteria through the nodes: where a node would meet it, the
// node; otherwise the reason, as above, and the end of the analysis.
const std::string kNoNodeMeetsIt =
    "          No node of the pile meets this value where the criterion of the layer checks it.\n";
const std::string kRefusedAfterTheLayers =
    "          It is refused once the p-y criterion of every layer has been through the layer's nodes.\n";
const std::string kRefusedAtTheEnd =
    "          It is refused at the end of the analysis: this run solved no load case, and no other\n"
    "          analysis took the p-y criteria through the nodes of the pile.\n";
// The inputs of tests/data that the input format (docs/input-format.md, SOIL
// LAYERS) names for the reasons of a late Input Data Error No. 58: each is
// the input of a row below, given a title.
const char* const kDocumentedInputs[] = {
    "input_error_58_below_pile_tip.lp10",      "input_error_58_erm_below_pile_tip.lp10",
    "input_error_58_between_nodes.lp10",       "input_error_58_boundary_node.lp10",
    "input_error_58_boundary_node_friction_angle.lp10",
    "input_error_58_soft_clay_top_node.lp10",  "input_error_58_soft_clay_top_node_no_load_case.lp10",
    "input_error_58_massive_rock_ei.lp10",     "input_error_58_no_load_case.lp10",
};
std::string Documented(const std::string& name) {
    return test::Read_File(std::filesystem::path(TORVI_SOURCE_DIR) / "tests" / "data" / name);
}

// Lines of the block, each indented as the problem's lines.
std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += "          " + line + "\n";
    return text;
}
std::string No_Node(std::initializer_list<std::string> reason) {
    return kNoNodeMeetsIt + Lines(reason) + kRefusedAfterTheLayers;
}
std::string No_Node_Never_Searched(std::initializer_list<std::string> reason) {
    return kNoNodeMeetsIt + Lines(reason) + kRefusedAtTheEnd;
}
std::string Never_Searched(const std::string& node) {
    return Lines({"This run solved no load case, and no other analysis took the p-y criteria through the",
                  "nodes of the pile, so the criterion of the layer, which would refuse this value at the node",
                  "at " + node + ", never checked it."});
}
// The error block of a value with no meaning below zero (with the lines of
// `why` for a value refused in the analysis), and of one whose zero asks for
// a default.
std::string No_Meaning(const std::string& layer, const std::string& what, const std::string& value,
                       const std::string& why = "") {
    return "**** Input Data Error No. 58 ****\n\nProblem:  Soil layer " + layer + ":\n          the " + what +
           "\n          is negative, " + value +
           ".\n          This property of a soil or rock cannot be negative.\n" + why +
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
    const char* name;
    std::string input;
    int32_t status;
    // The whole block of Input Data Error No. 58 (status 158), or a line of
    // the criterion's own block.
    std::string block;
    // Refused once the analysis has begun (after the section analysis), or
    // before it.
    bool in_analysis = true;
};

// Every criterion's negative values and how each run ends.  A value that the
// layer's criterion refuses itself (c of the clays and of cemented silt, the
// friction angle of the sands and of cemented silt, the strengths and moduli
// of the rocks) ends the run with the criterion's own input error, at the
// first node where the value it uses is negative: after the echo and the
// section analysis, in the first pass of the criteria through the layers
// (that of the first load case, or of the first analysis that solves the
// pile).  Every other negative value, and one of those that no node meets,
// is Input Data Error No. 58; the block of one of those says why the
// criterion did not refuse it.
TEST(NegativeSoilValues, EachEndsWithTheCriterionsOwnErrorOrInputError58) {
    const NegativeCase cases[] = {
        // ---- The criteria's own errors ----
        {"soft clay, cohesion at the top", Pile_US(One_Layer(1, "50.0 -500.0 0.01", "60.0 1000.0 0.01")), 112,
         "Problem:  A negative or zero value of cohesion was input for a soft clay soil."},
        {"soft clay with J, cohesion at the bottom", Pile_US(One_Layer(2, "50.0 500.0 0.02 0.5", "60.0 -100.0 0.01 0.5")),
         171, "Problem:  A negative or zero value of cohesion was input for a soft clay with J."},
        {"stiff clay with free water, cohesion, SI",
         Pile_SI(One_Layer(3, "9.0 -100.0 0.005 135000.0", "9.0 -100.0 0.005 135000.0", "21.0")), 114,
         "Problem:  A zero was input for the cohesion of a stiff clay."},
        {"stiff clay without free water, cohesion at the bottom",
         Pile_US(One_Layer(4, "60.0 2000.0 0.005", "60.0 -2000.0 0.005")), 113,
         "Problem:  Zero was input for cohesion of stiff clay without free water."},
        {"stiff clay without free water with k, cohesion at the top",
         Pile_US(One_Layer(5, "60.0 -2000.0 0.005 500.0", "60.0 2000.0 0.005 500.0")), 113,
         "Problem:  Zero was input for cohesion of stiff clay without free water."},
        {"sand, friction angle at the top", Pile_US(One_Layer(6, "60.0 -35.0 90.0", "60.0 35.0 90.0")), 108,
         "Problem:  Zero was input for the friction angle for a sand when computing"},
        {"API sand, friction angle at the bottom, SI",
         Pile_SI(One_Layer(7, "9.0 35.0 24000.0", "9.0 -35.0 24000.0", "21.0")), 101,
         "Problem:  A zero was input for the friction angle for sand."},
        {"weak rock, compressive strength at the bottom",
         Pile_US(One_Layer(10, "140.0 300.0 100000.0 50.0 0.0005", "140.0 -300.0 100000.0 50.0 0.0005")), 162,
         "Problem:   The input value for compressive strength is less than or equal to zero."},
        {"weak rock, initial modulus at the top",
         Pile_US(One_Layer(10, "140.0 300.0 -100000.0 50.0 0.0005", "140.0 300.0 100000.0 50.0 0.0005")), 159,
         "Problem:  The initial modulus of weak rock layer 1 is -100000.000 psi at a depth of"},
        {"weak rock, strain factor at the bottom, SI",
         Pile_SI(One_Layer(10, "22.0 2000.0 700000.0 50.0 0.0005", "22.0 2000.0 700000.0 50.0 -0.0005", "21.0")), 163,
         "Problem:  The input value for k_rm for weak rock is less than or equal to zero"},
        {"vuggy limestone, compressive strength", Pile_US(One_Layer(11, "140.0 -1500.0", "140.0 -1500.0")), 145,
         "Problem:  The uniaxial compressive strength of vuggy limestone layer 1 is -1500.000 psi"},
        {"massive rock, compressive strength at the top",
         Pile_US(One_Layer(13, "150 -5000 10 0.25 40 2000000 0", "150 5000 10 0.25 40 2000000 0")), 159,
         "Problem:  The uniaxial compressive strength of massive rock layer 1 is -5000.000 psi"},
        {"massive rock, intact modulus without a rock mass modulus",
         Pile_US(One_Layer(13, "150 5000 10 0.25 40 -2000000 0", "150 5000 10 0.25 40 2000000 0")), 182,
         "          for massive rock properties are both equal to zero."},
        {"massive rock, rock mass modulus at the bottom, SI",
         Pile_SI(One_Layer(13, "23 34000 10 0.25 40 14000000 7000000", "23 34000 10 0.25 40 14000000 -7000000",
                           "21.0")),
         189, "The interpolated value for rock mass modulus is less than zero for layer 1."},
        {"cemented silt, cohesion at the top", Pile_US(One_Layer(15, "110.0 -500.0 30.0 0.0 0.0", "110.0 500.0 30.0 0.0 0.0")),
         148, "Problem:  A negative or zero value of cohesion was input for Layer 1,"},
        {"cemented silt, friction angle at the bottom",
         Pile_US(One_Layer(15, "110.0 500.0 30.0 0.0 0.0", "110.0 500.0 -30.0 0.0 0.0")), 110,
         "Problem:  A negative or zero value was input for the friction angle for a silt."},

        // Without load cases the criteria first meet the layers in the
        // analyses of the pile-head stiffness matrix and of the pushover.
        {"soft clay, cohesion at the top, stiffness matrix without load cases",
         "TORVIP10\n" + test::Pile_Options_US("ComputeKmatrix YES\n") + test::kElasticPipeUS + "SOIL LAYERS\n" +
             One_Layer(1, "50.0 -500.0 0.01", "60.0 1000.0 0.01") + "LOADING\n0\nFOUNDATION STIFFNESS\n0\n5\n1\nEND\n",
         112, "Problem:  A negative or zero value of cohesion was input for a soft clay soil."},
        {"weak rock, strain factor at the bottom, pushover without load cases",
         "TORVIP10\n" + test::Pile_Options_US("ComputePushover YES\n") + test::kElasticPipeUS + "SOIL LAYERS\n" +
             One_Layer(10, "140.0 300.0 100000.0 50.0 0.0005", "140.0 300.0 100000.0 50.0 -0.0005") +
             "LOADING\n0\nPILE PUSHOVER ANALYSIS DATA\n0\n1\n5\n1.0\n0.1\n0.0\nEND\n",
         163, "Problem:  The input value for k_rm for weak rock is less than or equal to zero"},

        // ---- Input Data Error No. 58, before the analysis ----
        {"soft clay with J, a negative J", Pile_US(One_Layer(2, "50.0 500.0 0.02 -0.5", "60.0 1000.0 0.01 0.5")), 158,
         No_Meaning("1 (soft clay with J)", "soft-clay factor J at the top of the layer", "-0.500"), false},
        // From -0.02 to 0.02: the nodes near mid-depth would take strains
        // near zero, a soil many times stiffer than either end.
        {"soft clay, epsilon-50 of -0.02 at the top, 0.02 at the bottom",
         Pile_US(One_Layer(1, "50.0 500.0 -0.02", "60.0 1000.0 0.02")), 158,
         Zero_Is_Default("1 (soft clay)", "strain epsilon-50 at the top of the layer", "-0.02000"), false},
        {"stiff clay without free water, a small negative epsilon-50",
         Pile_US(One_Layer(4, "60.0 2000.0 0.005", "60.0 2000.0 -0.0005")), 158,
         Zero_Is_Default("1 (stiff clay without free water)", "strain epsilon-50 at the bottom of the layer",
                         "-5.0000E-04"), false},
        {"stiff clay with free water under soft clay, unit weight",
         Pile_US("2\n1 0.0 10.0\n50.0 500.0 0.02\n50.0 500.0 0.02\n3 10.0 70.0\n60.0 2000.0 0.005 500.0\n"
                 "-60.0 2000.0 0.005 500.0\n"),
         158,
         No_Meaning("2 (stiff clay with free water)", "effective unit weight at the bottom of the layer",
                    "-60.000 pcf"), false},
        // A negative unit weight also comes before a negative value that the
        // criterion would refuse itself.
        {"sand, unit weight and friction angle at the top", Pile_US(One_Layer(6, "-60.0 -35.0 90.0", "60.0 35.0 90.0")),
         158, No_Meaning("1 (sand, Reese criterion)", "effective unit weight at the top of the layer", "-60.000 pcf"), false},
        {"liquefied sand, unit weight", Pile_US(One_Layer(8, "-60.0", "60.0")), 158,
         No_Meaning("1 (liquefied sand)", "effective unit weight at the top of the layer", "-60.000 pcf"), false},
        {"hybrid liquefied sand, blow count", Pile_US(One_Layer(9, "60.0 -10.0 0.0 0.0", "60.0 10.0 0.0 0.0")), 158,
         No_Meaning("1 (hybrid liquefied sand)", "blow count (N1)60-cs at the top of the layer", "-10.000 blows/ft"), false},
        {"hybrid liquefied sand, residual strength, SI",
         Pile_SI(One_Layer(9, "9.0 10.0 20.0 0.0", "9.0 10.0 -20.0 0.0", "21.0")), 158,
         Zero_Is_Default("1 (hybrid liquefied sand)", "residual shear strength Sr at the bottom of the layer",
                         "-20.000 kPa"), false},
        {"hybrid liquefied sand, epsilon-50", Pile_US(One_Layer(9, "60.0 10.0 0.0 -0.01", "60.0 10.0 0.0 0.01")), 158,
         Zero_Is_Default("1 (hybrid liquefied sand)", "strain epsilon-50 at the top of the layer", "-0.01000"), false},
        {"cemented silt, unit weight at the top, SI",
         Pile_SI(One_Layer(15, "-17.0 25.0 30.0 0.0 0.0", "17.0 25.0 30.0 0.0 0.0", "21.0")), 158,
         No_Meaning("1 (cemented silt)", "effective unit weight at the top of the layer", "-17.000 kN/m3"), false},
        // Beside a positive rock mass modulus at both ends no node uses Ei.
        {"massive rock, intact modulus beside a rock mass modulus, which is used",
         Pile_US(One_Layer(13, "150 5000 10 0.25 40 -2000000 1000000", "150 5000 10 0.25 40 2000000 1000000")), 158,
         No_Meaning("1 (massive rock)", "intact rock modulus Ei at the top of the layer", "-2000000.000 psi"), false},
        {"loess, cone tip resistance", Pile_US(One_Layer(14, "100.0 200.0", "100.0 -200.0")), 158,
         "          at the bottom of the layer is negative, -200.000 psi.", false},
        {"user-input p-y curves, unit weight",
         Pile_US("1\n17 0.0 70.0\n-60.0 2\n0.0 0.0\n2.0 2000.0\n60.0 2\n0.0 0.0\n2.0 8000.0\n"), 158,
         No_Meaning("1 (user-input p-y curve)", "effective unit weight at the top of the layer", "-60.000 pcf"), false},

        // ---- Input Data Error No. 58 for a value the criterion refuses, but
        // which no node meets: refused once every layer has been through
        // its criterion, before any load case is solved.  The block says
        // where the value is negative and why no node there refuses it.  The
        // value is linear in depth over its layer, so it passes through zero
        // at top + (0 - v_top) (bottom - top) / (v_bottom - v_top); the US
        // pile has its nodes every 60 / 100 = 0.6 ft from the head, the SI
        // pile every 20 / 100 = 0.2 m.  Depths print with three decimals, or
        // with as many more (up to six) as the two ends of a short span need
        // to differ. ----
        // Interpolated from 1000000 psi to -1: the nodes would run on tiny
        // moduli near the bottom of the layer.  Erm passes through zero at
        // 70 x 1000000 / 1000001 = 69.99993 ft, under the 60-ft tip.
        {"massive rock, rock mass modulus of -1 at the bottom", Documented("input_error_58_erm_below_pile_tip.lp10"), 158,
         No_Meaning("1 (massive rock)", "rock mass modulus Erm at the bottom of the layer", "-1.000 psi",
                    No_Node({"The value is negative only from 69.9999 ft to 70.0000 ft,",
                             "below the pile tip at 60.000 ft."}))},
        // The top of the lower layer meets the upper layer's 35 degrees at the
        // interface, and its first node, 0.2 ft lower, has a positive angle:
        // the angle passes through zero at 10 + 0.01 x 60 / 36.01 = 10.017 ft,
        // between the nodes at 16 x 0.6 = 9.6 and 17 x 0.6 = 10.2 ft.
        {"sand under sand, friction angle just below zero at its top", Documented("input_error_58_between_nodes.lp10"),
         158,
         No_Meaning("2 (sand, Reese criterion)", "friction angle at the top of the layer", "-0.010 degrees",
                    No_Node({"The value is negative only from 10.000 ft to 10.017 ft,",
                             "between the nodes at 9.600 ft and 10.200 ft."}))},
        // The same on a node: the interface at 6 ft is node 11 (10 x 7.2 in),
        // which takes the 35 degrees of the layer above alone, as a value of
        // 0 or less at an interface gives way to the other layer's; node 12,
        // at 6.6 ft, has -0.1 + 36.1 x 0.6 / 64 = 0.238 degrees.  Zero at
        // 6 + 0.1 x 64 / 36.1 = 6.177 ft.
        {"sand under sand, friction angle just below zero at its top, on a node",
         Documented("input_error_58_boundary_node_friction_angle.lp10"), 158,
         No_Meaning("2 (sand, Reese criterion)", "friction angle at the top of the layer", "-0.100 degrees",
                    No_Node({"The value is negative from 6.000 ft to 6.177 ft.",
                             "The node at 6.000 ft, on the boundary with layer 1, takes the value of layer 1",
                             "there, 35.000 degrees."}))},
        // Between clays the node on the interface, node 11, is the lower
        // layer's top node; it takes the mean of the two cohesions there,
        // (1000 - 5) / 2 = 497.5 psf (and soft clay does not check c at its
        // top node); node 12 has -5 + 1005 x 0.6 / 64 = 4.4 psf.  Zero at
        // 6 + 5 x 64 / 1005 = 6.318 ft.
        {"soft clay under soft clay, cohesion just below zero at its top, on a node",
         Documented("input_error_58_boundary_node.lp10"), 158,
         No_Meaning("2 (soft clay)", "undrained shear strength c at the top of the layer", "-5.000 psf",
                    No_Node({"The value is negative from 6.000 ft to 6.318 ft.",
                             "The node at 6.000 ft, on the boundary with layer 1, takes the value formed from both layers",
                             "there, 497.500 psf."}))},
        // The other rules of the strengths at an interface, on the same
        // 6-ft node.  Clay of 1000 psf (6.944 psi) over weak rock whose
        // strength is -1 psi at its top and 300 psi at 70 ft: the clay's
        // value plus half the rock's, 6.944 - 0.5 = 6.444 psi; node 12 has
        // -1 + 301 x 0.6 / 64 = 1.82 psi, zero at 6 + 64 / 301 = 6.213 ft.
        {"weak rock under soft clay, compressive strength just below zero at its top, on a node",
         Pile_US("2\n1 0.0 6.0\n50.0 1000.0 0.01\n50.0 1000.0 0.01\n10 6.0 70.0\n"
                 "140.0 -1.0 100000.0 50.0 0.0005\n140.0 300.0 100000.0 50.0 0.0005\n"),
         158,
         No_Meaning("2 (weak rock)", "uniaxial compressive strength at the top of the layer", "-1.000 psi",
                    No_Node({"The value is negative from 6.000 ft to 6.213 ft.",
                             "The node at 6.000 ft, on the boundary with layer 1, takes the value formed from both layers",
                             "there, 6.444 psi."}))},
        // A cemented silt whose c is not above 0 at the interface counts as
        // cohesionless there: under a clay the node takes the clay's c
        // alone, 1000 psf; under a sand, 0.  Its c, -0.5 psf at 6 ft and
        // 500 psf at 70 ft, is 4.19 psf at node 12 and zero at
        // 6 + 0.5 x 64 / 500.5 = 6.064 ft.
        {"cemented silt under soft clay, cohesion just below zero at its top, on a node",
         Pile_US("2\n1 0.0 6.0\n50.0 1000.0 0.01\n50.0 1000.0 0.01\n15 6.0 70.0\n"
                 "110.0 -0.5 30.0 0.0 0.0\n110.0 500.0 30.0 0.0 0.0\n"),
         158,
         No_Meaning("2 (cemented silt)", "undrained shear strength c at the top of the layer", "-0.500 psf",
                    No_Node({"The value is negative from 6.000 ft to 6.064 ft.",
                             "The node at 6.000 ft, on the boundary with layer 1, takes the value of layer 1",
                             "there, 1000.000 psf."}))},
        {"cemented silt under sand, cohesion just below zero at its top, on a node",
         Pile_US("2\n6 0.0 6.0\n60.0 35.0 90.0\n60.0 35.0 90.0\n15 6.0 70.0\n"
                 "110.0 -0.5 30.0 0.0 0.0\n110.0 500.0 30.0 0.0 0.0\n"),
         158,
         No_Meaning("2 (cemented silt)", "undrained shear strength c at the top of the layer", "-0.500 psf",
                    No_Node({"The value is negative from 6.000 ft to 6.064 ft.",
                             "The node at 6.000 ft, on the boundary with layer 1, takes 0.000 psf there: neither layer",
                             "is cohesive at the boundary."}))},
        // A single clay: the value lies on node 1, the layer's top node,
        // where soft clay does not check c; node 2, at 0.6 ft, has
        // -5 + 1005 x 0.6 / 70 = 3.6 psf.  Zero at 5 x 70 / 1005 = 0.348 ft.
        {"soft clay, cohesion just below zero at its top node", Documented("input_error_58_soft_clay_top_node.lp10"),
         158,
         No_Meaning("1 (soft clay)", "undrained shear strength c at the top of the layer", "-5.000 psf",
                    No_Node({"The value is negative from 0.000 ft to 0.348 ft.",
                             "The node at 0.000 ft is the layer's top node, where soft clay does not check c."}))},
        // Erm falls from 1000000 psi at the head to 0 at 70 ft, and is still
        // 1000000 x 10 / 70 = 142857 psi at the 60-ft tip: every node uses
        // Erm, none the Ei of -1 psi at the head.  Ei is zero at
        // 70 x 1 / 2000001 = 0.000035 ft, which prints 0.00003 with five
        // decimals.
        {"massive rock, intact modulus beside a rock mass modulus above 0 at the top only",
         Documented("input_error_58_massive_rock_ei.lp10"), 158,
         No_Meaning("1 (massive rock)", "intact rock modulus Ei at the top of the layer", "-1.000 psi",
                    No_Node({"The value is negative from 0.00000 ft to 0.00003 ft.",
                             "The node at 0.000 ft uses the rock mass modulus Erm, which is above 0 there: massive rock",
                             "uses Ei only where Erm is not above 0."}))},
        // The same with Ei negative all through the layer: every node, from
        // the head to the tip, uses Erm.
        {"massive rock, intact modulus negative through the layer beside a rock mass modulus above 0 at the top",
         Pile_US(One_Layer(13, "150 5000 10 0.25 40 -1 1000000", "150 5000 10 0.25 40 -1 0")), 158,
         No_Meaning("1 (massive rock)", "intact rock modulus Ei at the top of the layer", "-1.000 psi",
                    No_Node({"The value is negative from 0.000 ft to 70.000 ft.",
                             "The nodes from 0.000 ft to 60.000 ft use the rock mass modulus Erm, which is above 0 there: massive",
                             "rock uses Ei only where Erm is not above 0."}))},
        // The ground surface 2 ft above the buried pile head: the head, the
        // first node, has -0.1 + 36.1 x 2 / 72 = 0.903 degrees; zero at
        // -2 + 0.1 x 72 / 36.1 = -1.801 ft.
        {"sand, friction angle just below zero at the ground surface above the pile head",
         Pile_US("1\n6 -2.0 70.0\n60.0 -0.1 90.0\n60.0 36.0 90.0\n"), 158,
         No_Meaning("1 (sand, Reese criterion)", "friction angle at the top of the layer", "-0.100 degrees",
                    No_Node({"The value is negative only from -2.000 ft to -1.801 ft,",
                             "above the pile head at 0.000 ft."}))},
        // A whole layer above the buried pile head.
        {"sand above the pile head, friction angle below zero through the layer",
         Pile_US("2\n6 -4.0 -2.0\n60.0 -0.1 90.0\n60.0 -0.1 90.0\n6 -2.0 70.0\n60.0 35.0 90.0\n60.0 36.0 90.0\n"), 158,
         No_Meaning("1 (sand, Reese criterion)", "friction angle at the top of the layer", "-0.100 degrees",
                    No_Node({"The layer's bottom at -2.000 ft lies above the pile head at 0.000 ft."}))},
        // Pile-head deflection versus pile length: the nodes of the 60-ft pile
        // lie 0.6 ft apart, at 6.6 and 7.2 ft around the ground surface at
        // 6.8 ft, and the angle, -0.1 degrees there and 36 at 70 ft, is
        // -0.1 + 36.1 x 0.4 / 63.2 = 0.128 degrees at 7.2 ft (zero at
        // 6.8 + 0.1 x 63.2 / 36.1 = 6.975 ft).  The second trial pile, 57 ft,
        // has a node at 12 x 0.57 = 6.84 ft, where the angle is
        // -0.1 + 36.1 x 0.04 / 63.2 = -0.077 degrees.  The search of the pile
        // as given refuses the value before load case 1 is solved, not the
        // sand criterion at that trial once load case 1 has been reported.
        {"sand, friction angle just below zero at the ground surface, met by a shorter trial pile only",
         Pile_US("1\n6 6.8 70.0\n60.0 -0.1 90.0\n60.0 36.0 90.0\n", kOneLoadWithLengthsUS),
         158,
         No_Meaning("1 (sand, Reese criterion)", "friction angle at the top of the layer", "-0.100 degrees",
                    No_Node({"The value is negative only from 6.800 ft to 6.975 ft,",
                             "between the nodes at 6.600 ft and 7.200 ft."}))},
        // Negative at the bottom of the upper layer: the node on the
        // interface, node 11 at 6 ft, is the lower layer's top node (and
        // takes the lower layer's 35 degrees, the other being below 0).
        // Zero at 6 - 0.1 x 6 / 35.1 = 5.983 ft.
        {"sand over sand, friction angle just below zero at its bottom, on a node",
         Pile_US("2\n6 0.0 6.0\n60.0 35.0 90.0\n60.0 -0.1 90.0\n6 6.0 70.0\n60.0 35.0 90.0\n60.0 36.0 90.0\n"), 158,
         No_Meaning("1 (sand, Reese criterion)", "friction angle at the bottom of the layer", "-0.100 degrees",
                    No_Node({"The value is negative from 5.983 ft to 6.000 ft.",
                             "The node at 6.000 ft, on the boundary with layer 2, is a node of that layer."}))},
        // The strain factor of weak rock at an interface takes the lower
        // layer's value only when it is above 0, here the upper layer's
        // 0.0005; node 12, at 6.6 ft, has -0.000001 + 0.000501 x 0.6 / 64 =
        // 0.0000037.  Zero at 6 + 0.000001 x 64 / 0.000501 = 6.128 ft.
        {"weak rock under weak rock, strain factor just below zero at its top, on a node",
         Pile_US("2\n10 0.0 6.0\n140.0 300.0 100000.0 50.0 0.0005\n140.0 300.0 100000.0 50.0 0.0005\n"
                 "10 6.0 70.0\n140.0 300.0 100000.0 50.0 -0.000001\n140.0 300.0 100000.0 50.0 0.0005\n"),
         158,
         No_Meaning("2 (weak rock)", "strain factor krm at the top of the layer", "-1.0000E-06",
                    No_Node({"The value is negative from 6.000 ft to 6.128 ft.",
                             "The node at 6.000 ft, on the boundary with layer 1, takes the value of layer 1",
                             "there, 5.0000E-04."}))},
        {"soft clay below the pile tip, cohesion", Documented("input_error_58_below_pile_tip.lp10"), 158,
         No_Meaning("2 (soft clay)", "undrained shear strength c at the top of the layer", "-500.000 psf",
                    No_Node({"The layer's top at 65.000 ft lies below the pile tip at 60.000 ft."}))},
        {"API sand below the pile tip, friction angle, SI",
         Pile_SI("2\n7 0.0 20.5\n9.0 35.0 24000.0\n9.0 35.0 24000.0\n7 20.5 21.0\n9.0 -35.0 24000.0\n"
                 "9.0 35.0 24000.0\n"),
         158,
         No_Meaning("2 (sand, API criterion)", "friction angle at the top of the layer", "-35.000 degrees",
                    No_Node({"The layer's top at 20.500 m lies below the pile tip at 20.000 m."}))},

        // Without a load case, nor any other analysis, no pass of the
        // criteria comes: refused at the end of the analysis.  Where no node
        // would meet the value, the block says why, as above.
        {"massive rock, rock mass modulus of -1 at the bottom, no load case",
         Pile_US(One_Layer(13, "150 5000 10 0.25 40 2000000 1000000", "150 5000 10 0.25 40 2000000 -1"), ""),
         158,
         No_Meaning("1 (massive rock)", "rock mass modulus Erm at the bottom of the layer", "-1.000 psi",
                    No_Node_Never_Searched({"The value is negative only from 69.9999 ft to 70.0000 ft,",
                                            "below the pile tip at 60.000 ft."}))},
        // Soft clay does not check c at its top node: with a load case this
        // is the row "soft clay, cohesion just below zero at its top node".
        {"soft clay, cohesion just below zero at its top node, no load case",
         Documented("input_error_58_soft_clay_top_node_no_load_case.lp10"), 158,
         No_Meaning("1 (soft clay)", "undrained shear strength c at the top of the layer", "-5.000 psf",
                    No_Node_Never_Searched(
                        {"The value is negative from 0.000 ft to 0.348 ft.",
                         "The node at 0.000 ft is the layer's top node, where soft clay does not check c."}))},
        // Here node 2, at 0.6 ft, would meet the value (-500 + 1500 x 0.6 /
        // 70 = -487.1 psf), node 1 being the top node: the block names it and
        // must not say that no node meets the value.
        {"soft clay, cohesion at the top, no load case", Documented("input_error_58_no_load_case.lp10"), 158,
         No_Meaning("1 (soft clay)", "undrained shear strength c at the top of the layer", "-500.000 psf",
                    Never_Searched("0.600 ft"))},
        // No rule forms a value at the interface of a user-input p-y curve
        // over cemented silt whose c is not above 0 there: with a load case
        // this input ends with Runtime Error No. 30 at node 11.  The value
        // passes through zero at 6 + 0.5 x 64 / 500.5 = 6.064 ft, above node
        // 12 at 6.6 ft.
        {"cemented silt under a user-input p-y curve, cohesion just below zero at its top, no load case",
         Pile_US("2\n17 0.0 6.0\n60.0 2\n0.0 0.0\n2.0 2000.0\n60.0 2\n0.0 0.0\n2.0 8000.0\n15 6.0 70.0\n"
                 "110.0 -0.5 30.0 0.0 0.0\n110.0 500.0 30.0 0.0 0.0\n",
                 ""),
         158,
         No_Meaning("2 (cemented silt)", "undrained shear strength c at the top of the layer", "-0.500 psf",
                    No_Node_Never_Searched({"The value is negative from 6.000 ft to 6.064 ft.",
                                            "The node at 6.000 ft, on the boundary with layer 1, takes no value there: no rule forms one",
                                            "from these two kinds of layer."}))},
    };
    for (const NegativeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const test::RunResult r = test::Run_LGO(c.input);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.messages.find(c.block), std::string::npos) << r.messages;
        // No load case was solved.
        EXPECT_EQ(r.report.find("Computed Values of Pile Loading"), std::string::npos);
        EXPECT_EQ(r.report.find("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness") !=
                      std::string::npos,
                  c.in_analysis);
        if (c.status == 158) {
            EXPECT_NE(r.report.find(c.block), std::string::npos) << r.report;
            // The lines that say why the criterion did not refuse the value
            // belong to the blocks of the values refused in the analysis
            // alone, in both files.
            for (const std::string& why :
                 {kNoNodeMeetsIt, kRefusedAfterTheLayers, kRefusedAtTheEnd, std::string("never checked it")}) {
                const bool expected = c.block.find(why) != std::string::npos;
                EXPECT_EQ(r.report.find(why) != std::string::npos, expected);
                EXPECT_EQ(r.messages.find(why) != std::string::npos, expected);
            }
            // Finding the reason looks the values up at the nodes, and writes
            // nothing of its own.
            EXPECT_EQ(r.report.find("Runtime Error"), std::string::npos);
            EXPECT_EQ(r.messages.find("Runtime Error"), std::string::npos);
            // A value no node meets is refused in the first pass of the
            // criteria through the layers, under the first load case.
            if (c.block.find(kRefusedAfterTheLayers) != std::string::npos) {
                const std::size_t load_1 = r.messages.find("Computing lateral response of pile for load number 1\n");
                EXPECT_NE(load_1, std::string::npos);
                EXPECT_GT(r.messages.find("**** Input Data Error No. 58 ****"), load_1);
            }
        } else {
            // The criterion stopped the run with no block of error 58.
            EXPECT_EQ(r.report.find("Input Data Error No. 58"), std::string::npos);
            EXPECT_EQ(r.messages.find("Input Data Error No. 58"), std::string::npos);
        }
    }
}

// The input format names an input for each reason it quotes; the table
// above runs them.
TEST(NegativeSoilValues, TheInputFormatNamesTheInputsOfItsReasons) {
    const std::string page = test::Read_File(std::filesystem::path(TORVI_SOURCE_DIR) / "docs" / "input-format.md");
    for (const char* name : kDocumentedInputs)
        EXPECT_NE(page.find(std::string("tests/data/") + name), std::string::npos) << name;
}

// No criterion sees the soil in a run of the bending properties only: a
// negative value of any kind is Input Data Error No. 58 there.
TEST(NegativeSoilValues, BendingPropertiesOnlyRunRefusesEveryKind) {
    const std::string input =
        test::Replaced(Pile_US(One_Layer(6, "60.0 -35.0 90.0", "60.0 35.0 90.0"), "AXIAL THRUST LOADS\n1\n1 0.1\n"),
                       "ComputeEIOnly NO", "ComputeEIOnly YES");
    const test::RunResult r = test::Run_LGO(input);
    EXPECT_EQ(r.status, 158);
    EXPECT_NE(r.report.find(No_Meaning("1 (sand, Reese criterion)", "friction angle at the top of the layer",
                                       "-35.000 degrees")),
              std::string::npos)
        << r.report;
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
