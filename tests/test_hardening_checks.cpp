// Checks that close gaps where a planted fault went unnoticed:
// - the layer map when the last layer holds only the tip node;
// - a prestressed pile against a hand-calculated decompression moment, a
//   strain-compatibility capacity and bounds from its strand force and depth;
// - an elastic pile under axial thrust, end to end through LGO, against the
//   exact beam-column on an elastic foundation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/run_files.h"
#include "core/run_state.h"
#include "input/input_model.h"
#include "pile/nodes.h"
#include "pile/pile_solution.h"
#include "section/mphi_state.h"
#include "section/prestress.h"
#include "section/section_setup.h"
#include "section/section_state.h"
#include "section/section_tables.h"
#include "tests/harness.h"
#include "tests/pile_test_state.h"
#include "tests/section_analysis_fixture.h"

namespace torvi {
namespace {

// ---- Layer map --------------------------------------------------------------

struct TipLayerCase {
    const char* what;
    double second_top;  // top of layer 2 (bottom of layer 1), in
    int32_t top1, bottom1, top2, bottom2;
};

TEST(HardeningLayerMap, LastLayerHoldingOnlyTheTipNode) {
    // 480 in pile, 40 increments of 12 in: nodes 1..41 at 0, 12, ..., 480.
    const TipLayerCase cases[] = {
        // Layer 2 starts between nodes 40 (468 in) and 41 (480 in): it holds
        // the tip node alone, and layer 1 ends at node 40.
        {"layer 2 from 474 in", 474.0, 1, 40, 41, 41},
        // Layer 2 starts just above the tip node.
        {"layer 2 from 479.9 in", 479.9, 1, 40, 41, 41},
    };
    for (const TipLayerCase& c : cases) {
        SCOPED_TRACE(c.what);
        test::Reset_Pile_Run();
        g_Input.Options.NumPileIncrements = 40;
        g_Input.Sections.PileLength = 480.0;
        Generate_Nodes();
        ASSERT_EQ(g_Nodes.i_NumNodes, 41);
        SoilProfileData& soil = g_Input.SoilProfile;
        soil.i_Number_of_Layers = 2;
        soil.XLayerTop[1] = 0.0;
        soil.XLayerBottom[1] = c.second_top;
        soil.XLayerTop[2] = c.second_top;
        soil.XLayerBottom[2] = 600.0;
        Assign_Nodes_To_Layers(41);
        EXPECT_EQ(g_Nodes.i_TopNodeInLayer[1], c.top1);
        EXPECT_EQ(g_Nodes.i_BottomNodeInLayer[1], c.bottom1);
        EXPECT_EQ(g_Nodes.i_TopNodeInLayer[2], c.top2);
        EXPECT_EQ(g_Nodes.i_BottomNodeInLayer[2], c.bottom2);
    }
}

// ---- Prestressed pile -------------------------------------------------------

// Hand calculation by strain compatibility over 20000 strips of the depth
// (tests/data/prestressed_square_strip_integration.py), with the laws of
// the section analysis: concrete fc (2x - x^2), x = eps / eps0,
// eps0 = 1.7 fc / Ec, Ec = 57 sqrt(6000 psi) = 4415.2 ksi, 0.85 fc falling to
// 0.0038, no tension; strands 28500 ksi x (eps + prestrain) in their linear
// band and the PCI 270 hyperbola beyond 0.0086, prestrain
// -160 / (8 x 0.153 x 28000) = -4.6685e-3.  Strand rows at 2.5, 7 and 11.5 in
// above the tension face (3, 2 and 3 strands), each strand's area on its
// equivalent circle (0.4414 in) from the top of its 0.5-in circle, as the
// slices hold it (0.0293 in above the strand's centre), displacing concrete.
//
// Decompression (strain 0 at the tension face, zero resultant force):
// phi = 2.32852e-5 / in, moment about mid-depth 365.50 in-kips.  (Elastic
// check: P/A x I_tr / c with P = 160 kips, A = 194.78 in2,
// I_tr = 14^4/12 + (28000/4415 - 1) x 0.153 x 6 x 4.5^2 = 3300.6 in4 and
// c = 7 in gives 387 in-kips with the initial modulus Ec; the parabola's
// secant is softer.)  A strand prestrain taken with the law's 28500 ksi
// instead of Es would give 2.2857e-5 / in (1.8 % less).
//
// Capacity: the section analysis prints the compression-face strain with
// the concrete prestrain 1.86e-4 counted once more, so its 0.003 is a
// strain of 0.003 - 1.86e-4 in the section: 1569.31 in-kips.  At 0.003 in
// the section itself the capacity would be 1583.53 in-kips, 0.9 % higher.
//
// Bounds from the strand force and the depth: upper, every strand at fpu
// with its lever arm to the compression face,
//   270 x 0.153 x (3 x 11.5 + 2 x 7 + 3 x 2.5) = 2313.4 in-kips;
// lower, the tension row alone at its effective stress
// fse = 160 / 1.224 = 130.72 ksi, T = 3 x 0.153 x 130.72 = 60.0 kips, on a
// stress block a = T / (0.85 x 6 x 14) = 0.840 in:
//   60.0 x (11.5 - 0.840 / 2) = 664.8 in-kips.
class HardeningPrestress : public test::SectionAnalysisTest {};

TEST_F(HardeningPrestress, DecompressionMomentAndCapacity) {
    SectionRecord& r = g_Input.Sections.SectionData[1];
    test::Fill_Prestressed_Square_Record(r);
    g_Input.Options.IUNITS = 1;
    g_Input.Options.i_Analysis_Type = 2;
    g_Input.Sections.i_NumSections = 1;
    g_Input.Thrusts.i_AxialThrustMode = 2;
    g_Input.Thrusts.EIThrustList[1] = 0.0;
    g_Input.Thrusts.i_NumEIThrusts = 1;
    g_Run.i_CurrentSection = 1;
    const std::string report = test::Capture_Channel(g_Files.report, [] {
        test::Capture_Channel(g_Files.plot, [] {
            test::Capture_Channel(g_Files.messages, [] { Setup_Section_Properties(); });
        });
    });
    ASSERT_EQ(g_Run.i_ErrorStatus, 0) << report;

    // The tension-face strain of the solved points (prestress compression
    // included) crosses zero at the decompression curvature; the moment
    // there, interpolated linearly, is the decompression moment.
    const int32_t n = g_MPhi.i_MPhiNumPoints[1];
    double phi_dec = 0.0, m_dec = 0.0;
    for (int32_t k = 2; k <= n && phi_dec == 0.0; ++k) {
        const double b0 = g_MPhi.MPhiStrainBottom[1][k - 1], b1 = g_MPhi.MPhiStrainBottom[1][k];
        if (b0 > 0.0 && b1 <= 0.0) {
            const double t = b0 / (b0 - b1);
            phi_dec = g_MPhi.MPhiCurvature[1][k - 1] + t * (g_MPhi.MPhiCurvature[1][k] - g_MPhi.MPhiCurvature[1][k - 1]);
            m_dec = g_MPhi.MPhiMoment[1][k - 1] + t * (g_MPhi.MPhiMoment[1][k] - g_MPhi.MPhiMoment[1][k - 1]);
        }
    }
    ASSERT_GT(phi_dec, 0.0) << "the tension face never decompresses";
    // 100 slices and moments interpolated between the curve's points: within
    // 0.2 % and 0.3 %, well inside the 1.8 % of the other strand prestrain.
    EXPECT_NEAR(phi_dec, 2.32852e-5, 0.002 * 2.32852e-5);
    EXPECT_NEAR(m_dec, 365.50, 0.003 * 365.50);

    // Within 0.2 %: the capacity at 0.003 in the section itself (0.9 %
    // higher) is refused.
    const double mn = g_MC.NomMomentCapacity[1][1] / 1000.0;  // in-kips
    EXPECT_NEAR(mn, 1569.31, 0.002 * 1569.31);
    EXPECT_GT(mn, 664.8);
    EXPECT_LT(mn, 2313.4);
    EXPECT_GT(mn, m_dec);
}

// ---- Elastic pile under axial thrust ----------------------------------------

// Head value k of load case lc in the plot file (record Line 10(  1)).
double Plot_Head_Value(const std::string& plot, int lc, int k) {
    int current = 0;
    std::size_t start = 0;
    while (start < plot.size()) {
        std::size_t end = plot.find('\n', start);
        if (end == std::string::npos) end = plot.size();
        const std::string line = plot.substr(start, end - start);
        if (line.find("Line 9a:") != std::string::npos) current = std::atoi(line.substr(0, 5).c_str());
        if (current == lc && line.find("Line 10(  1)") != std::string::npos)
            return std::strtod(line.substr(15 * static_cast<std::size_t>(k), 15).c_str(), nullptr);
        start = end + 1;
    }
    return std::nan("");
}

// Beam-column on an elastic foundation, x down the pile, y lateral,
// compressive thrust P, subgrade reaction k y (k = Es b):
//     EI y'''' + P y'' + k y = 0.
// With y = exp(r x):  EI r^4 + P r^2 + k = 0.  Put lambda^4 = k / (4 EI).  For
// P < 2 sqrt(k EI) the roots are complex, r = -+alpha -+ i beta, and matching
//     (r^2 + 2 alpha r + alpha^2 + beta^2)(r^2 - 2 alpha r + alpha^2 + beta^2)
//       = r^4 + (2 (alpha^2 + beta^2) - 4 alpha^2) r^2 + (alpha^2 + beta^2)^2
// with r^4 + (P / EI) r^2 + 4 lambda^4 gives
//     alpha^2 + beta^2 = 2 lambda^2,  alpha^2 = lambda^2 - P / (4 EI),
//     beta^2 = lambda^2 + P / (4 EI).
// A long pile keeps the decaying part, y = exp(-alpha x)(A cos beta x + B sin beta x):
//     y'(0)   = -alpha A + beta B
//     y''(0)  = (alpha^2 - beta^2) A - 2 alpha beta B
//     y'''(0) = -alpha y''(0)-part + beta (2 alpha beta A + (alpha^2 - beta^2) B).
// Free head, zero moment: y''(0) = 0, so B = (alpha^2 - beta^2) A / (2 alpha beta);
// then y'(0) = -A lambda^2 / alpha and y'''(0) = 2 lambda^4 A / alpha.  The
// head shear V is the horizontal force EI y''' + P y' at the head:
//     V = (A lambda^2 / alpha)(2 EI lambda^2 - P),
// so the head deflection is
//     y0 = A = V alpha / (lambda^2 (2 EI lambda^2 - P)),
// which is 2 V lambda / k at P = 0 and grows without bound as P reaches
// sqrt(k EI), the buckling load of a long free-headed pile.
TEST(HardeningBeamColumn, ElasticPileUnderThrustMatchesTheExactBeamColumn) {
    // 24 in x 0.5 in steel pipe, 90 ft, E I = 29e6 x 2549.353351 lb-in2, in an
    // elastic subgrade of 100 pci (k = 100 x 24 = 2400 lb/in2); 360
    // increments (h = 3 in); head shear 20 kips.
    const double E = 29.0e6, I = 2549.353351, k = 100.0 * 24.0, V = 20000.0, h = 1080.0 / 360.0;
    const double EI = E * I;
    const double lambda = std::pow(k / (4.0 * EI), 0.25);
    const double p_buckle = std::sqrt(k * EI);
    const double fractions[] = {0.0, 0.3, 0.6};
    std::string loads = "LOADING\n3\n";
    for (int c = 0; c < 3; ++c)
        loads += std::to_string(c + 1) + " 1 20000.0 0.0 " + std::to_string(fractions[c] * p_buckle) + " 1\n";
    const std::string input =
        "TORVIP10\nTITLE\nElastic pile under thrust\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\n"
        "Loading STATIC\nNumberPileIncrements\n360\nIterationsLimit\n100\nMaxDeflectionLimit\n10.0\n"
        "ConvergenceTolerance\n0.00001\nPrintSummaryOnly NO\n10\nEND OPTIONS\nSECTIONS\n1\n1\n11\n90.0\n3\n"
        "29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91371368\n36.91371368\n2549.353351\n2549.353351\n"
        "SOIL LAYERS\n1\n16 0.0 90.0\n62.4 100.0\n62.4 100.0\n" + loads + "END\n";
    const test::RunResult r = test::Run_LGO(input);
    ASSERT_EQ(r.status, 0) << r.report << r.messages;
    const double tol = 1.5 * (lambda * h) * (lambda * h);
    double previous = 0.0;
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(fractions[c]);
        const double P = fractions[c] * p_buckle;
        const double alpha = std::sqrt(lambda * lambda - P / (4.0 * EI));
        const double y0 = V * alpha / (lambda * lambda * (2.0 * EI * lambda * lambda - P));
        const double head = Plot_Head_Value(r.plot, c + 1, 1);
        EXPECT_NEAR(head, y0, tol * y0);
        EXPECT_GT(head, previous);  // thrust makes the pile softer
        previous = head;
    }
    // At 60 % of the buckling load the deflection is far from its value
    // without thrust: the check above sees the thrust.
    const double y_free = 2.0 * V * lambda / k;
    EXPECT_GT(Plot_Head_Value(r.plot, 3, 1), 1.3 * y_free);
}

}  // namespace
}  // namespace torvi
