// Echo of the soil and rock layering on a profile with a layer of every p-y
// model (US input) and one of several models (SI input, end to end through
// the entry point): every line against the texts of the layer listing and
// the values of the input file.  The expected value cells were rendered
// independently (python3, Fortran Fw.d / ESw.d rules of the report cells)
// from the numbers of the input text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/report_toolbox.h"
#include "input/input_model.h"
#include "tests/harness.h"
#include "tests/soil_echo_fixture.h"

namespace torvi {
namespace {

using test::Find_Block;

// Elastic steel pipe, 24 in x 0.5 in, 90 ft long (the pile length that the
// lowest-layer line measures against).
const char* const kSectionUS =
    "SECTIONS\n1\n1\n11\n90.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91371368\n36.91371368\n"
    "2549.353351\n2549.353351\n";

// One layer of each of the 17 models, 0 to 95 ft.
const char* const kAllModelsUS =
    "SOIL LAYERS\n17\n"
    "1 0 5\n110 500 0\n112 800 0.01\n"
    "2 5 10\n100 600 0.02 0.25\n105 700 0.01 0.5\n"
    "3 10 15\n115 2000 0.005 0\n116 3000 0.004 0\n"
    "4 15 18\n117 2500 0\n118 3500 0.004\n"
    "5 18 20\n119 4000 0.004 400\n120 4500 0.003 800\n"
    "6 20 25\n60 35 90\n65 37 120\n"
    "7 25 30\n62 32 0\n63 34 0\n"
    "8 30 35\n55\n56\n"
    "9 35 40\n55 12 0 0.02\n56 14 0 0.03\n"
    "10 40 50\n130 800 50000 60 0.0005\n131 900 60000 70 0.0004\n"
    "11 50 55\n140 1500\n141 1600\n"
    "12 55 60\n110 1 20 100 200 300\n111 1 25 150 250 350\n"
    "13 60 70\n150 5000 10 0.25 40 2000000 1000000\n151 6000 20 0.3 60 3000000 -1\n"
    "14 70 75\n100 150\n101 175\n"
    "15 75 80\n110 300 30 0.007 150\n111 400 32 0.006 250\n"
    "16 80 85\n60 100\n61 500\n"
    "17 85 95\n60 2\n0 0\n0.5 100\n61 1\n0.3 50\n";

// The block of each layer, in order.  The massive-rock layer shows the lines
// the listing writes around its own block: its layer line and common lines.
const std::vector<std::vector<std::string>> kBlocksUS = {
        {"Layer 1 is soft clay, p-y criteria by Matlock, 1970",
         "",
         "   Distance from top of pile to top of layer           =       0.0000 ft",
         "   Distance from top of pile to bottom of layer        =     5.000000 ft",
         "   Effective unit weight at top of layer               =   110.000000 pcf",
         "   Effective unit weight at bottom of layer            =   112.000000 pcf",
         "   Undrained cohesion at top of layer                  =   500.000000 psf",
         "   Undrained cohesion at bottom of layer               =   800.000000 psf",
         "   Epsilon-50 at top of layer                          =       0.0000",
         "   Epsilon-50 at bottom of layer                       =     0.010000",
         "",
         "   NOTE: Default values for Epsilon-50 will be computed for this layer.",
         "",
         ""},
        {"Layer 2 is soft clay with user-defined J, p-y criteria by Matlock, 1970",
         "",
         "   Distance from top of pile to top of layer           =     5.000000 ft",
         "   Distance from top of pile to bottom of layer        =    10.000000 ft",
         "   Effective unit weight at top of layer               =   100.000000 pcf",
         "   Effective unit weight at bottom of layer            =   105.000000 pcf",
         "   Undrained cohesion at top of layer                  =   600.000000 psf",
         "   Undrained cohesion at bottom of layer               =   700.000000 psf",
         "   Epsilon-50 at top of layer                          =     0.020000",
         "   Epsilon-50 at bottom of layer                       =     0.010000",
         "   p-y J factor at top of layer                        =     0.250000",
         "   p-y J factor at bottom of layer                     =     0.500000",
         "",
         ""},
        {"Layer 3 is stiff clay with water-induced erosion",
         "",
         "   Distance from top of pile to top of layer           =    10.000000 ft",
         "   Distance from top of pile to bottom of layer        =    15.000000 ft",
         "   Effective unit weight at top of layer               =   115.000000 pcf",
         "   Effective unit weight at bottom of layer            =   116.000000 pcf",
         "   Undrained cohesion at top of layer                  =        2000. psf",
         "   Undrained cohesion at bottom of layer               =        3000. psf",
         "   Epsilon-50 at top of layer                          =     0.005000",
         "   Epsilon-50 at bottom of layer                       =     0.004000",
         "   Subgrade k at top of layer                          =       0.0000 pci",
         "   Subgrade k at bottom of layer                       =       0.0000 pci",
         "",
         "   NOTE: Default values for subgrade k will be computed for this layer.",
         ""},
        {"Layer 4 is stiff clay without free water",
         "",
         "   Distance from top of pile to top of layer           =    15.000000 ft",
         "   Distance from top of pile to bottom of layer        =    18.000000 ft",
         "   Effective unit weight at top of layer               =   117.000000 pcf",
         "   Effective unit weight at bottom of layer            =   118.000000 pcf",
         "   Undrained cohesion at top of layer                  =        2500. psf",
         "   Undrained cohesion at bottom of layer               =        3500. psf",
         "   Epsilon-50 at top of layer                          =       0.0000",
         "   Epsilon-50 at bottom of layer                       =     0.004000",
         "",
         "   NOTE: Default values for Epsilon-50 will be computed for this layer.",
         ""},
        {"Layer 5 is stiff clay with user-defined k-value",
         "",
         "   Distance from top of pile to top of layer           =    18.000000 ft",
         "   Distance from top of pile to bottom of layer        =    20.000000 ft",
         "   Effective unit weight at top of layer               =   119.000000 pcf",
         "   Effective unit weight at bottom of layer            =   120.000000 pcf",
         "   Undrained cohesion at top of layer                  =        4000. psf",
         "   Undrained cohesion at bottom of layer               =        4500. psf",
         "   Epsilon-50 at top of layer                          =     0.004000",
         "   Epsilon-50 at bottom of layer                       =     0.003000",
         "   Subgrade k at top of layer                          =   400.000000 pci",
         "   Subgrade k at bottom of layer                       =   800.000000 pci",
         "",
         ""},
        {"Layer 6 is sand, p-y criteria by Reese et al., 1974",
         "",
         "   Distance from top of pile to top of layer           =    20.000000 ft",
         "   Distance from top of pile to bottom of layer        =    25.000000 ft",
         "   Effective unit weight at top of layer               =    60.000000 pcf",
         "   Effective unit weight at bottom of layer            =    65.000000 pcf",
         "   Friction angle at top of layer                      =    35.000000 deg.",
         "   Friction angle at bottom of layer                   =    37.000000 deg.",
         "   Subgrade k at top of layer                          =    90.000000 pci",
         "   Subgrade k at bottom of layer                       =   120.000000 pci",
         "",
         ""},
        {"Layer 7 is sand, p-y criteria by API RP-2A, 1987",
         "",
         "   Distance from top of pile to top of layer           =    25.000000 ft",
         "   Distance from top of pile to bottom of layer        =    30.000000 ft",
         "   Effective unit weight at top of layer               =    62.000000 pcf",
         "   Effective unit weight at bottom of layer            =    63.000000 pcf",
         "   Friction angle at top of layer                      =    32.000000 deg.",
         "   Friction angle at bottom of layer                   =    34.000000 deg.",
         "   Subgrade k at top of layer                          =       0.0000 pci",
         "   Subgrade k at bottom of layer                       =       0.0000 pci",
         "",
         "   NOTE: Default values for subgrade k will be computed for this layer.",
         ""},
        {"Layer 8 is liquefiable sand, by Rollins et al., 2004",
         "",
         "   Distance from top of pile to top of layer           =    30.000000 ft",
         "   Distance from top of pile to bottom of layer        =    35.000000 ft",
         "   Effective unit weight at top of layer               =    55.000000 pcf",
         "   Effective unit weight at bottom of layer            =    56.000000 pcf",
         "",
         "   Warning : The depth of this layer is deeper than the recommended depth limit ",
         "             for using the p-y criteria for liquefied sand.",
         "",
         "   Please consult the Torvi Technical Manual for additional background ",
         "   information regarding limitations on the use of the liquefied sand criteria.",
         "",
         ""},
        {"Layer 9 is hybrid liquefied sand, by Franke & Rollins, 2013",
         "",
         "   Distance from top of pile to top of layer           =    35.000000 ft",
         "   Distance from top of pile to bottom of layer        =    40.000000 ft",
         "   Effective unit weight at top of layer               =    55.000000 pcf",
         "   Effective unit weight at bottom of layer            =    56.000000 pcf",
         "   SPT (N1)60-cs at top of layer                       =    12.000000 blows/ft",
         "   SPT (N1)60-cs at bottom of layer                    =    14.000000 blows/ft",
         "   Epsilon-50 at top of layer                          =     0.020000",
         "   Epsilon-50 at bottom of layer                       =     0.030000",
         "",
         "   Warning: The depth of this layer is deeper than the recommended depth ",
         "             limit for using the p-y criteria for liquefied sand.",
         "",
         "   Please consult the Torvi Technical Manual for additional background ",
         "   information regarding limitations on the use of the hybrid liquefied ",
         "   sand model.",
         "",
         "   Note:  Non-zero values were input for epsilon-50. In this case, the input ",
         "          values of epsilon-50 will be used in lieu of SPT blowcount when ",
         "          computing the hybrid p-y curves for liquefied sand. ",
         "",
         ""},
        {"Layer 10 is weak rock, p-y criteria by Reese, 1997",
         "",
         "   Distance from top of pile to top of layer           =    40.000000 ft",
         "   Distance from top of pile to bottom of layer        =    50.000000 ft",
         "   Effective unit weight at top of layer               =   130.000000 pcf",
         "   Effective unit weight at bottom of layer            =   131.000000 pcf",
         "   Uniaxial compressive strength at top of layer       =   800.000000 psi",
         "   Uniaxial compressive strength at bottom of layer    =   900.000000 psi",
         "   Initial modulus of rock at top of layer             =       50000. psi",
         "   Initial modulus of rock at bottom of layer          =       60000. psi",
         "   RQD of rock at top of layer                         =    60.000000 %",
         "   RQD of rock at bottom of layer                      =    70.000000 %",
         "   k rm of rock at top of layer                        =    0.0005000",
         "   k rm of rock at bottom of layer                     =    0.0004000",
         "",
         ""},
        {"Layer 11 is strong rock (vuggy limestone)",
         "",
         "   Distance from top of pile to top of layer           =    50.000000 ft",
         "   Distance from top of pile to bottom of layer        =    55.000000 ft",
         "   Effective unit weight at top of layer               =   140.000000 pcf",
         "   Effective unit weight at bottom of layer            =   141.000000 pcf",
         "   Uniaxial compressive strength at top of layer       =        1500. psi",
         "   Uniaxial compressive strength at bottom of layer    =        1600. psi",
         "",
         ""},
        {"Layer 12 is Piedmont residual soil",
         "",
         "   Distance from top of pile to top of layer           =    55.000000 ft",
         "   Distance from top of pile to bottom of layer        =    60.000000 ft",
         "   Effective unit weight at top of layer               =   110.000000 pcf",
         "   Effective unit weight at bottom of layer            =   111.000000 pcf",
         "   The type of field test is the Standard Penetration Test (SPT)",
         "   SPT N60 at top of layer                             =    20.000000 blows/ft",
         "   SPT N60 at bottom of layer                          =    25.000000 blows/ft",
         "",
         ""},
        {"Layer 13 is massive rock, p-y criteria by Liang et al., 2009",
         "",
         "   Distance from top of pile to top of layer           =    60.000000 ft",
         "   Distance from top of pile to bottom of layer        =    70.000000 ft",
         "   Effective unit weight at top of layer               =   150.000000 pcf",
         "   Effective unit weight at bottom of layer            =   151.000000 pcf"},
        {"Layer 14 is loess silt",
         "",
         "   Distance from top of pile to top of layer           =    70.000000 ft",
         "   Distance from top of pile to bottom of layer        =    75.000000 ft",
         "   Effective unit weight at top of layer               =   100.000000 pcf",
         "   Effective unit weight at bottom of layer            =   101.000000 pcf",
         "   Cone tip resistance at top of layer                 =   150.000000 psi",
         "   Cone tip resistance at bottom of layer              =   175.000000 psi",
         "",
         ""},
        {"Layer 15 is cemented silt with cohesion and friction",
         "",
         "   Distance from top of pile to top of layer           =    75.000000 ft",
         "   Distance from top of pile to bottom of layer        =    80.000000 ft",
         "   Effective unit weight at top of layer               =   110.000000 pcf",
         "   Effective unit weight at bottom of layer            =   111.000000 pcf",
         "   Undrained cohesion at top of layer                  =   300.000000 psf",
         "   Undrained cohesion at bottom of layer               =   400.000000 psf",
         "   Friction angle at top of layer                      =    30.000000 deg.",
         "   Friction angle at bottom of layer                   =    32.000000 deg.",
         "   Epsilon-50 at top of layer                          =     0.007000",
         "   Epsilon-50 at bottom of layer                       =     0.006000",
         "   Subgrade k at top of layer                          =   150.000000 pci",
         "   Subgrade k at bottom of layer                       =   250.000000 pci",
         "",
         ""},
        {"Layer 16 is modelled using an elastic subgrade modulus",
         "",
         "   Distance from top of pile to top of layer           =    80.000000 ft",
         "   Distance from top of pile to bottom of layer        =    85.000000 ft",
         "   Effective unit weight at top of layer               =    60.000000 pcf",
         "   Effective unit weight at bottom of layer            =    61.000000 pcf",
         "   Elastic subgrade at top of layer                    =   100.000000 pci",
         "   Elastic subgrade at bottom of layer                 =   500.000000 pci",
         "",
         ""},
        {"Layer 17 is modelled using user-specified p-y curves",
         "",
         "   Distance from top of pile to top of layer           =    85.000000 ft",
         "   Distance from top of pile to bottom of layer        =    95.000000 ft",
         "   Effective unit weight at top of layer               =    60.000000 pcf",
         "   Effective unit weight at bottom of layer            =    61.000000 pcf",
         "",
         "",
         "",
         "User-specified p-y curve at top of layer 17 at depth = 85.0000 ft",
         "",
         "Point                y                     p     ",
         " No.              inches                lb/inch  ",
         "-----          ------------          ------------",
         "  1                  0.0000                0.0000",
         "  2                0.500000            100.000000",
         "",
         "User-specified p-y curve at bottom of layer 17 at depth = 95.0000 ft",
         "",
         "Point                y                     p     ",
         " No.              inches                lb/inch  ",
         "-----          ------------          ------------",
         "  1                0.300000             50.000000",
         "",
         ""},
};

// Runs only the soil echo on a US input made of the shared options, the 90 ft pipe section and the
// 17-layer profile. It then checks, in order, the section heading, every layer block, the pile-tip
// note, the rock unit-weight warning, the summary table, and that the stored layer tops and
// bottoms join up.
TEST(SoilLayerEcho, EveryModelUSInput) {
    // The input is one text: the options, then the section, then the layers, closed by END. The
    // returned echo holds a status, the report, the messages and the report split into lines, and
    // the test reads all four.
    const test::SoilEcho e =
        test::Soil_Echo_Of_Input(std::string(test::kOptionsUS) + kSectionUS + kAllModelsUS + "END\n");
    // A nonzero status stops the test here, since no layer line could be trusted after that. The
    // report is streamed into the failure text so the reason for the refusal can be seen.
    ASSERT_EQ(e.status, 0) << e.report;
    // An 80-character rule frames both section titles, the layering heading and the summary
    // heading. It is built once and reused in each expected block.
    const std::string dashes(80, '-');
    // The heading is required at index 0, so the captured echo must begin with the layering
    // section itself. Its six lines are the rule, the centred title, the rule, a blank, the layer
    // count and a blank.
    EXPECT_EQ(Find_Block(e.lines, {dashes, std::string(23, ' ') + "Soil and Rock Layering Information", dashes, "",
                                   "The soil profile is modelled using 17 layers", ""}),
              0);
    // The cursor starts at 6, the length of the heading block just matched. The first layer block
    // must therefore start on the line right after the blank that follows the layer count.
    int at = 6;
    // Blocks are matched in input order, and each search starts where the previous block ended. A
    // block that shows up too early, or twice, cannot satisfy a later search.
    for (const std::vector<std::string>& block : kBlocksUS) {
        // Each failure inside the loop is tagged with the layer's title line, which names the
        // layer number and its model. The failing block can then be told apart without counting
        // iterations.
        SCOPED_TRACE(block.front());
        // The search begins at the cursor. The test treats a negative result as not found, and any
        // other value as the index where the whole block matches line for line.
        const int found = Find_Block(e.lines, block, at);
        // This stops the test when a block is missing, because the cursor arithmetic below would
        // otherwise go on from a negative index.
        ASSERT_GE(found, 0);
        // Blocks follow each other directly, except that the massive-rock
        // block continues after its common lines.
        if (block.front().rfind("Layer 14 ", 0) != 0) {
            // The prefix test `rfind(..., 0) == 0` exempts only the block that starts with "Layer
            // 14 ". The lines printed after the massive-rock block push that block further down,
            // so there the test only requires that it is found after the cursor.
            EXPECT_EQ(found, at);
        }
        // The cursor moves past the block just matched. For layer 13 it lands right after the
        // bottom unit-weight line, so the layer 14 search skips over that layer's common lines.
        // After layer 17 it points at the pile-tip note.
        at = found + static_cast<int>(block.size());
    }
    // 95 ft of profile below a 90 ft pile.
    EXPECT_EQ(Find_Block(e.lines, {" (Depth of the lowest soil layer extends 5.000 ft below the pile tip)", ""}, at), at);

    // Rock unit weights reach 151 pcf (bottom of layer 13), not below 50 pcf;
    // the soil values stay within 20 to 140 pcf.
    EXPECT_GE(Find_Block(e.lines, {"", "**** Warning - Possible Input Data Error ****", "",
                                   "Values entered for effective unit weight of rock were outside the limits of ",
                                   "50 pcf to 150 pcf.", "",
                                   "The maximum input value, in layer  13, for effective unit weight = 151.00 pcf", "",
                                   "This data may be erroneous. Please check your data.", ""},
                         at),
              0);
    // No soil warning may appear. The soil unit weights in the input run from 55 pcf (layers 8 and
    // 9) to 120 pcf (layer 5), inside the limits the rock comment quotes.
    EXPECT_EQ(e.report.find("of soil were outside"), std::string::npos);
    // The messages must equal this text exactly. This short form of the rock warning has no line
    // naming the layer or the maximum value, unlike the report form matched above.
    EXPECT_EQ(e.messages, "\n**** Warning - Possible Input Data Error ****\n\n"
                          "Values entered for effective unit weight of rock were outside the limits of \n"
                          "50 pcf or 150 pcf.\n\nThis data may be erroneous. Please check your data.\n\n");
    // Two liquefied-sand layers deeper than 6 m (19.685 ft): two counts.
    EXPECT_EQ(g_Warnings.WarnCount[354], 2);

    // Summary: every optional column is on.  The Hoek-Brown constant of the
    // massive-rock layer is the one its own block has stored.
    const std::vector<std::string> header = {
        "Layer         Soil Type          Layer      Effective    Undrained    Angle of     Uniaxial                     E50                                 Rock Mass    Geologic      In-situ      In-situ      Elastic     Int. Rock   Hoek-Brown                ",
        "Layer           Name             Depth       Unit Wt.    Cohesion     Friction        qu          RQD %         or            J           kpy        Modulus     Strength       Test         Test       Subgrade      Modulus     Material     Poisson's   ",
        " Num.     (p-y Curve Type)        ft           pcf          psf          deg.         psi                       krm        Factor         pci          psi         Index        Type       Property     Mod. pci        psi       Index, mi      Ratio     ",
        "-----   -------------------   ----------   ----------   ----------   ----------   ----------   ----------   ----------   ----------   ----------   ----------   ----------   ----------   ----------   ----------   ----------   ----------   ----------   ",
    };
    // The summary heading may sit anywhere in the echo, so it is searched from the start. The six
    // lines are two blanks, a rule, the centred title, a rule and a blank, which puts the column
    // header at table + 6.
    const int table = Find_Block(e.lines, {"", "", dashes, std::string(24, ' ') + "Summary of Input Soil Properties",
                                           dashes, ""});
    // Later positions are all offsets from `table`, so a missing heading ends the test instead of
    // producing a cascade of meaningless mismatches.
    ASSERT_GE(table, 0);
    // The four header lines must follow the heading directly. With all 17 models present, the
    // header carries the J factor, the geologic strength index, the elastic subgrade, the rock
    // modulus, Hoek-Brown and Poisson's ratio columns.
    EXPECT_EQ(Find_Block(e.lines, header, table + 6), table + 6);
    // Each layer takes two rows, top values then bottom values, with its model name split across
    // them. A zero input shows as "default" in that cell: layer 1 has epsilon-50 of 0 at the top
    // and 0.01 at the bottom, giving "default" and "0.01000". "{mi}" marks a cell filled in below.
    std::vector<std::string> rows = {
        "  1            Soft                 0.00     110.0000     500.0000       --           --           --         default        --           --           --           --           --           --           --             0.00         0.00         0.00",
        "               Clay               5.0000     112.0000     800.0000       --           --           --          0.01000       --           --           --           --           --           --           --             0.00         0.00         0.00",
        "  2          Soft Clay            5.0000     100.0000     600.0000       --           --           --           --           0.2500       --           --           --           --           --           --             0.00         0.00         0.00",
        "        with User-defined J      10.0000     105.0000     700.0000       --           --           --           --           0.5000       --           --           --           --           --           --             0.00         0.00         0.00",
        "  3         Stiff Clay           10.0000     115.0000        2000.       --           --           --          0.00500       --         default        --           --           --           --           --             0.00         0.00         0.00",
        "          with Free Water        15.0000     116.0000        3000.       --           --           --          0.00400       --         default        --           --           --           --           --             0.00         0.00         0.00",
        "  4         Stiff Clay           15.0000     117.0000        2500.       --           --           --         default        --           --           --           --           --           --           --             0.00         0.00         0.00",
        "          w/o Free Water         18.0000     118.0000        3500.       --           --           --          0.00400       --           --           --           --           --           --           --             0.00         0.00         0.00",
        "  5       Stiff Clay w/o         18.0000     119.0000        4000.       --           --           --          0.00400       --         400.0000       --           --           --           --           --             0.00         0.00         0.00",
        "        Free Water, using k      20.0000     120.0000        4500.       --           --           --          0.00300       --         800.0000       --           --           --           --           --             0.00         0.00         0.00",
        "  6            Sand              20.0000      60.0000       --          35.0000       --           --           --           --          90.0000       --           --           --           --           --             0.00         0.00         0.00",
        "          (Reese, et al.)        25.0000      65.0000       --          37.0000       --           --           --           --         120.0000       --           --           --           --           --             0.00         0.00         0.00",
        "  7            API               25.0000      62.0000       --          32.0000       --           --           --           --         default        --           --           --           --           --             0.00         0.00         0.00",
        "               Sand              30.0000      63.0000       --          34.0000       --           --           --           --         default        --           --           --           --           --             0.00         0.00         0.00",
        "  8          Liquefied           30.0000      55.0000       --           --           --           --           --           --           --           --           --           --           --           --             0.00         0.00         0.00",
        "               Sand              35.0000      56.0000       --           --           --           --           --           --           --           --           --           --           --           --             0.00         0.00         0.00",
        "  9          Liq. Sand           35.0000      55.0000         0.00       --           --           --          0.02000       --           --           --           --        (N1)60-cs      12.0000       --             0.00         0.00         0.00",
        "            Hybrid Model         40.0000      56.0000         0.00       --           --           --          0.03000       --           --           --           --        (N1)60-cs      14.0000       --             0.00         0.00         0.00",
        " 10            Weak              40.0000     130.0000       --           --         800.0000      60.0000     5.00E-04       --           --           50000.       --           --           --           --             0.00         0.00         0.00",
        "               Rock              50.0000     131.0000       --           --         900.0000      70.0000     4.00E-04       --           --           60000.       --           --           --           --             0.00         0.00         0.00",
        " 11         Strong Rock          50.0000     140.0000       --           --            1500.       --           --           --           --           --           --           --           --           --             0.00         0.00         0.00",
        "         (Vuggy Limestone)       55.0000     141.0000       --           --            1600.       --           --           --           --           --           --           --           --           --             0.00         0.00         0.00",
        " 12          Piedmont            55.0000     110.0000       --           --           --           --           --           --           --           --           --           SPT         20.0000       --             0.00         0.00         0.00",
        "           Residual Soil         60.0000     111.0000       --           --           --           --           --           --           --           --           --           SPT         25.0000       --             0.00         0.00         0.00",
        " 13           Massive            60.0000     150.0000       --           --            5000.       --           --           --           --         1000000.      40.0000       --           --           --         2000000.   {mi}       0.2500",
        "               Rock              70.0000     151.0000       --           --            6000.       --           --           --           --                       40.0000       --           --           --         3000000.   {mi}       0.3000",
        " 14            Loess             70.0000     100.0000       --           --           --           --           --           --           --           --           --           CPT        150.0000       --             0.00         0.00         0.00",
        "                                 75.0000     101.0000       --           --           --           --           --           --           --           --           --           CPT        175.0000       --             0.00         0.00         0.00",
        " 15          Cemented            75.0000     110.0000     300.0000      30.0000       --           --          0.00700       --         150.0000       --           --           --           --           --             0.00         0.00         0.00",
        "               Silt              80.0000     111.0000     400.0000      32.0000       --           --          0.00600       --         250.0000       --           --           --           --           --             0.00         0.00         0.00",
        " 16           Elastic            80.0000      60.0000       --           --           --           --           --           --           --           --           --           --           --         100.0000         0.00         0.00         0.00",
        "              Subgrade           85.0000      61.0000       --           --           --           --           --           --           --           --           --           --           --         500.0000         0.00         0.00         0.00",
        " 17          User Input          85.0000      60.0000       --           --           --           --           --           --           --           --           --           --           --           --             0.00         0.00         0.00",
        "             p-y Curves          95.0000      61.0000       --           --           --           --           --           --           --           --           --           --           --           --             0.00         0.00         0.00",
    };
    // The echo leaves the parsed profile in the global input. The summary check reads one stored
    // value from it, and the contiguity loop at the end compares stored tops and bottoms.
    const SoilProfileData& s = g_Input.SoilProfile;
    // The loop runs over every expected row, but only rows that contain the placeholder are
    // changed, and in this table those are the two massive-rock rows.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The search is per row. A row without "{mi}" returns npos and stays as written.
        const std::size_t mi = rows[r].find("{mi}");
        // The four placeholder characters are replaced by the stored StrengthMi entry at the
        // 1-based row number, rendered 10 characters wide by Real_Field_Text. The expected cell
        // thus follows the stored value instead of a fixed number.
        if (mi != std::string::npos) rows[r].replace(mi, 4, Real_Field_Text(s.StrengthMi[r + 1], 10, false));
    }
    // A single blank line closes the summary table in the echo, so it belongs to the expected
    // block.
    rows.push_back("");
    // The data rows must start right after the four header lines, at table + 10, and must match in
    // order with no line between them.
    EXPECT_EQ(Find_Block(e.lines, rows, table + 10), table + 10);
    // The line count must equal the table end exactly. This proves the summary plus its closing
    // blank is the last thing in the echo and that no stray lines follow it.
    EXPECT_EQ(static_cast<int>(e.lines.size()), table + 10 + static_cast<int>(rows.size()));
    // The listing makes the profile contiguous.
    for (int a = 1; a <= 17; ++a) EXPECT_EQ(s.XLayerTop[a + 1], s.XLayerBottom[a]);
}

// Several models in SI units, end to end through the entry point: the pages
// stand in the report of the run whatever happens after the echo (a model
// whose criterion is missing ends the run at its first analysis).
const char* const kSeveralModelsSI =
    "TORVIP10\nTITLE\nSoil echo, SI\n\n\n\n\n"
    "@OPTIONS@"
    // Elastic steel pipe 0.6 m x 12.5 mm, 20 m long.
    "SECTIONS\n1\n1\n11\n20.0\n3\n200000000.0\n0.6\n0.6\n0.0125\n0.0125\n0.02307107\n0.02307107\n"
    "0.000995841\n0.000995841\n"
    "SOIL LAYERS\n7\n"
    "1 0 2\n8 25 0.02\n9 30 0.01\n"
    "6 2 4\n3.0 35 0\n10 36 0\n"
    "9 4 7\n9 10 15 0\n9.5 12 20 0\n"
    "8 7 8\n9\n9\n"
    "12 8 10\n18 2 10 5000 200 300\n19 3 12 6000 7000 350\n"
    "10 10 15\n20 3000 0 50 0.0001\n21 3500 0 60 0.0001\n"
    "17 15 22\n18 2\n0 0\n0.01 50\n22 0\n"
    "LOADING\n1\n1 1 100.0 0.0 0.0 1\nEND\n";

// The SI run's expected layer blocks, all in metres, kN/m3 and kPa. There is no massive-rock
// layer, so every block follows the previous one directly. Layer 7's bottom curve was given 0
// points, so its table ends after the rule line with no data rows. The SI curve title lines end in
// a space, unlike the US ones.
const std::vector<std::vector<std::string>> kBlocksSI = {
        {"Layer 1 is soft clay, p-y criteria by Matlock, 1970",
         "",
         "   Distance from top of pile to top of layer           =       0.0000 m",
         "   Distance from top of pile to bottom of layer        =     2.000000 m",
         "   Effective unit weight at top of layer               =     8.000000 kN/m3",
         "   Effective unit weight at bottom of layer            =     9.000000 kN/m3",
         "   Undrained cohesion at top of layer                  =    25.000000 kPa",
         "   Undrained cohesion at bottom of layer               =    30.000000 kPa",
         "   Epsilon-50 at top of layer                          =     0.020000",
         "   Epsilon-50 at bottom of layer                       =     0.010000",
         "",
         ""},
        {"Layer 2 is sand, p-y criteria by Reese et al., 1974",
         "",
         "   Distance from top of pile to top of layer           =     2.000000 m",
         "   Distance from top of pile to bottom of layer        =     4.000000 m",
         "   Effective unit weight at top of layer               =     3.000000 kN/m3",
         "   Effective unit weight at bottom of layer            =    10.000000 kN/m3",
         "   Friction angle at top of layer                      =    35.000000 deg.",
         "   Friction angle at bottom of layer                   =    36.000000 deg.",
         "   Subgrade k at top of layer                          =       0.0000 kN/m3",
         "   Subgrade k at bottom of layer                       =       0.0000 kN/m3",
         "",
         "   NOTE: Default values for subgrade k will be computed for this layer.",
         ""},
        {"Layer 3 is hybrid liquefied sand, by Franke & Rollins, 2013",
         "",
         "   Distance from top of pile to top of layer           =     4.000000 m",
         "   Distance from top of pile to bottom of layer        =     7.000000 m",
         "   Effective unit weight at top of layer               =     9.000000 kN/m3",
         "   Effective unit weight at bottom of layer            =     9.500000 kN/m3",
         "   Residual Strength at top of layer                   =    15.000000 kPa",
         "   Residual Strength at bottom of layer                =    20.000000 kPa",
         "   Epsilon-50 at top of layer                          =       0.0000",
         "   Epsilon-50 at bottom of layer                       =       0.0000",
         "",
         "   Warning: The depth of this layer is deeper than the recommended depth ",
         "             limit for using the p-y criteria for liquefied sand.",
         "",
         "   Please consult the Torvi Technical Manual for additional background ",
         "   information regarding limitations on the use of the hybrid liquefied ",
         "   sand model.",
         "",
         "   Note:  Non-zero values were input for both SPT blowcount and residual ",
         "          shear strength. In this case, the input values for residual shear ",
         "          will be used in lieu of the values of SPT blowcount in computation ",
         "          of the hybrid p-y curves for the liquefied sand. ",
         "",
         ""},
        {"Layer 4 is liquefiable sand, by Rollins et al., 2004",
         "",
         "   Distance from top of pile to top of layer           =     7.000000 m",
         "   Distance from top of pile to bottom of layer        =     8.000000 m",
         "   Effective unit weight at top of layer               =     9.000000 kN/m3",
         "   Effective unit weight at bottom of layer            =     9.000000 kN/m3",
         "",
         "   Warning : The depth of this layer is deeper than the recommended depth ",
         "             limit for using the p-y criteria for liquefied sand.",
         "",
         "   Please consult the Torvi Technical Manual for additional background ",
         "   information regarding limitations on the use of the liquefied sand ",
         "   criteria.",
         "",
         ""},
        {"Layer 5 is Piedmont residual soil",
         "",
         "   Distance from top of pile to top of layer           =     8.000000 m",
         "   Distance from top of pile to bottom of layer        =    10.000000 m",
         "   Effective unit weight at top of layer               =    18.000000 kN/m3",
         "   Effective unit weight at bottom of layer            =    19.000000 kN/m3",
         "   The type of field test is the Cone Penetration Test (CPT)",
         "   Cone tip resistance at top of layer                 =        5000. kPa",
         "   Cone tip resistance at bottom of layer              =        6000. kPa",
         "",
         ""},
        {"Layer 6 is weak rock, p-y criteria by Reese, 1997",
         "",
         "   Distance from top of pile to top of layer           =    10.000000 m",
         "   Distance from top of pile to bottom of layer        =    15.000000 m",
         "   Effective unit weight at top of layer               =    20.000000 kN/m3",
         "   Effective unit weight at bottom of layer            =    21.000000 kN/m3",
         "   Uniaxial compressive strength at top of layer       =        3000. kPa",
         "   Uniaxial compressive strength at bottom of layer    =        3500. kPa",
         "   Initial modulus of rock at top of layer             =       0.0000 kPa",
         "   Initial modulus of rock at bottom of layer          =       0.0000 kPa",
         "   RQD of rock at top of layer                         =    50.000000 %",
         "   RQD of rock at bottom of layer                      =    60.000000 %",
         "   k rm of rock at top of layer                        =    0.0001000",
         "   k rm of rock at bottom of layer                     =    0.0001000",
         "",
         ""},
        {"Layer 7 is modelled using user-specified p-y curves",
         "",
         "   Distance from top of pile to top of layer           =    15.000000 m",
         "   Distance from top of pile to bottom of layer        =    22.000000 m",
         "   Effective unit weight at top of layer               =    18.000000 kN/m3",
         "   Effective unit weight at bottom of layer            =    22.000000 kN/m3",
         "",
         "",
         "",
         "User-specified p-y curve at top of layer 7 at depth = 15.0000 m ",
         "",
         "Point                y                     p     ",
         " No.              meters                  kN/m   ",
         "-----          ------------          ------------",
         "  1                  0.0000                0.0000",
         "  2                0.010000             50.000000",
         "",
         "User-specified p-y curve at bottom of layer 7 at depth = 22.0000 m ",
         "",
         "Point                y                     p     ",
         " No.              meters                  kN/m   ",
         "-----          ------------          ------------",
         "",
         ""},
};

// Runs a whole SI input through the program's entry point rather than the soil echo alone. It
// checks that the layering pages, the soil unit-weight warning and the summary table are in the
// report even though the run itself stops later.
TEST(SoilLayerEcho, SeveralModelsSIInputEndToEnd) {
    // The input is copied into a mutable string so the options placeholder can be swapped in
    // place.
    std::string input = kSeveralModelsSI;
    // The 9 characters replaced are exactly "@OPTIONS@". If the placeholder were absent, find
    // would return npos and std::string::replace would throw out_of_range, so the constant must
    // keep it.
    input.replace(input.find("@OPTIONS@"), 9, test::kOptionsSI);
    // The run's status is not checked, because the run is expected to stop at an analysis. Only
    // the report and messages it produced are examined.
    const test::RunResult r = test::Run_LGO(input);
    // The echo runs to its end (the weak rock without an initial modulus and
    // the empty user curve of layer 7 are refused later, by their criteria).
    EXPECT_NE(r.messages.find("Output of input data completed"), std::string::npos) << r.messages;
    // The report is split into lines so that Find_Block can match blocks by line index.
    const std::vector<std::string> lines = test::Text_Lines(r.report);
    // This is the same 80-character rule that frames both section titles in the US test.
    const std::string dashes(80, '-');
    // Here the heading is searched from the start of the report rather than required at index 0. A
    // full run writes its earlier input pages before the layering section.
    int at = Find_Block(lines, {dashes, std::string(23, ' ') + "Soil and Rock Layering Information", dashes, "",
                                "The soil profile is modelled using 7 layers", ""});
    // Without the heading, every later index would be meaningless, so the test stops and streams
    // the whole report into the failure message.
    ASSERT_GE(at, 0) << r.report;
    // The cursor skips the six heading lines, so the first layer block must begin right after the
    // blank that follows the layer count.
    at += 6;
    // Blocks are checked in input order, each against the line where the previous one ended.
    for (const std::vector<std::string>& block : kBlocksSI) {
        // The layer title line tags any failure inside this iteration.
        SCOPED_TRACE(block.front());
        // EXPECT is used rather than ASSERT, so a misplaced block is reported and the loop goes
        // on. The cursor still advances by the expected size, so one shifted block also makes
        // every later block fail.
        EXPECT_EQ(Find_Block(lines, block, at), at);
        // The cursor advances by the block's line count. After layer 7 it points at the pile-tip
        // note.
        at += static_cast<int>(block.size());
    }
    // 22 m of profile below a 20 m pile.
    EXPECT_EQ(Find_Block(lines, {" (Depth of the lowest soil layer extends 2.000 m below the pile tip)", ""}, at), at);
    // Steps past the pile-tip note and its blank line, to where the unit-weight warning must
    // start.
    at += 2;
    // Soil unit weights from 3.0 (top of layer 2) to 22 kN/m3 (bottom of
    // layer 7): both limits of 3.15 and 22 kN/m3 are reached.  Rock (weak
    // rock, 20 and 21 kN/m3) lies within 7.9 to 23.6 kN/m3.
    const std::vector<std::string> report_warning = {
        "", "**** Warning - Possible Input Data Error ****", "",
        "Values entered for effective unit weights of soil were outside the limits of ", "3.15 kN/m3 to 22 kN/m3.",
        "The input data may be erroneous. Please check your data.", "",
        "The minimum input value, in layer   2, for effective unit weight = 3.00 kN/m3", "",
        "The maximum input value, in layer   7, for effective unit weight = 22.00 kN/m3", ""};
    // The soil warning must follow the pile-tip note directly. Its report form names both
    // extremes: layer 2's top value of 3.00 kN/m3 below the 3.15 limit, and layer 7's bottom value
    // of 22.00 kN/m3 at the upper limit.
    EXPECT_EQ(Find_Block(lines, report_warning, at), at);
    // The cursor moves past the report warning, to where the summary heading must begin.
    at += static_cast<int>(report_warning.size());
    // The messages carry a shorter form of the warning with no minimum or maximum lines. It is
    // searched anywhere in the split messages, since other messages from the run come before and
    // after it.
    EXPECT_GE(Find_Block(test::Text_Lines(r.messages),
                         {"", "**** Warning - Possible Input Data Error ****", "",
                          "Values entered for effective unit weight of soil were outside the limits of ",
                          "3.15 kN/m3 to 22 kN/m3.", "The input data may be erroneous. Please check your data.", ""}),
              0);
    // No rock warning may be written. The weak-rock layer's 20 and 21 kN/m3 lie inside the rock
    // limits, and no other layer in this profile is rock.
    EXPECT_EQ(r.report.find("of rock were outside"), std::string::npos);

    // The SI summary has fewer columns than the US one: no J factor, geologic strength, elastic
    // subgrade, rock modulus, Hoek-Brown or Poisson's ratio, none of whose models is among these
    // seven layers. Each end's test type picks its own cell: type 2 with 10 5000 200 gives CPT
    // 5000., and type 3 with 12 6000 7000 gives DMT 7000.
    const std::vector<std::string> table = {
        "", "", dashes, std::string(24, ' ') + "Summary of Input Soil Properties", dashes, "",
        "Layer         Soil Type          Layer      Effective    Undrained    Angle of     Uniaxial                     E50                    Rock Mass     In-situ      In-situ    ",
        "Layer           Name             Depth       Unit Wt.    Cohesion     Friction        qu          RQD %         or           kpy        Modulus       Test         Test      ",
        " Num.     (p-y Curve Type)         m          kN/m3         kPa         deg.          kPa                       krm         kN/m3         kPa         Type       Property    ",
        "-----   -------------------   ----------   ----------   ----------   ----------   ----------   ----------   ----------   ----------   ----------   ----------   ----------   ",
"  1            Soft                 0.00       8.0000      25.0000       --           --           --          0.02000       --           --           --           --       ",
        "               Clay               2.0000       9.0000      30.0000       --           --           --          0.01000       --           --           --           --       ",
        "  2            Sand               2.0000       3.0000       --          35.0000       --           --           --         default        --           --           --       ",
        "          (Reese, et al.)         4.0000      10.0000       --          36.0000       --           --           --         default        --           --           --       ",
        "  3          Liq. Sand            4.0000       9.0000         0.00       --           --           --         default        --           --        (N1)60-cs      10.0000   ",
        "            Hybrid Model          7.0000       9.5000         0.00       --           --           --         default        --           --        (N1)60-cs      12.0000   ",
        "  4          Liquefied            7.0000       9.0000       --           --           --           --           --           --           --           --           --       ",
        "               Sand               8.0000       9.0000       --           --           --           --           --           --           --           --           --       ",
        "  5          Piedmont             8.0000      18.0000       --           --           --           --           --           --           --           CPT           5000.   ",
        "           Residual Soil         10.0000      19.0000       --           --           --           --           --           --           --           DMT           7000.   ",
        "  6            Weak              10.0000      20.0000       --           --            3000.      50.0000     1.00E-04       --         default        --           --       ",
        "               Rock              15.0000      21.0000       --           --            3500.      60.0000     1.00E-04       --         default        --           --       ",
        "  7          User Input          15.0000      18.0000       --           --           --           --           --           --           --           --           --       ",
        "             p-y Curves          22.0000      22.0000       --           --           --           --           --           --           --           --           --       ",
        ""};
    // The whole table, from its two leading blanks to the closing blank, must start exactly where
    // the soil warning ended. Lines after it are not checked, because the run goes on to its
    // analysis output.
    EXPECT_EQ(Find_Block(lines, table, at), at);
}

}  // namespace
}  // namespace torvi
