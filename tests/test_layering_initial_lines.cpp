// The initial straight line of a p-y curve in a layer under another, with
// the layering correction.  Below a dissimilar layer the criteria evaluate
// their ultimate resistances at the equivalent depth of the node, but the
// initial line of stiff clay with free water, of stiff clay without free
// water with k, of Reese sand and of API sand stays k times the node's depth
// below the ground surface, x_g.  A deep node whose deflection lies on that
// line therefore has the secant modulus k x_g, and the report's node table
// prints Es*h = k x_g h for it (h = 7.2 in: the 60 ft pipe of 100
// increments), whether the correction is on or off.
//
// Each row is a two-layer profile with the criterion in the lower layer,
// the 24-in elastic pipe and 60 kips at a free head.  The node lies so deep
// in the lower layer that the curve's ultimate resistance is the same at any
// formula depth from its distance below the layer's top downwards, so the
// deflection where the curve leaves its initial line (y_line) is worked out
// by hand without the equivalent depth, and holds in both runs.  Unit
// weights are 62.4 pcf (0.036111 pci) unless a row says otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/harness.h"
#include "tests/pile_inputs.h"

namespace torvi {
namespace {

constexpr double kIncrement = 60.0 * 12.0 / 100.0;  // h, in

// The pipe in the given layers (SOIL LAYERS body), with or without the
// layering correction.
std::string Layered_Pile(const std::string& layers, bool correction) {
    const std::string options =
        std::string("PrintSummaryOnly NO\n1\nUseLayeringCorrection ") + (correction ? "YES\n" : "NO\n");
    return "TORVIP10\n" + test::Pile_Options_US(options) + test::kElasticPipeUS + "SOIL LAYERS\n" + layers +
           "LOADING\n1\n1 1 60000.0 0.0 0.0 1\nEND\n";
}

// The ten cells of the node table row of the node `depth_ft` below the pile
// head (depth, deflection, moment, shear, slope, stress, EI, p, Es*h,
// distributed load); empty when the report has no such row.
std::vector<std::string> Node_Cells(const std::string& report, double depth_ft) {
    const std::size_t table = report.find("Computed Values of Pile Loading and Deflection");
    if (table == std::string::npos) return {};
    char lead[32];
    std::snprintf(lead, sizeof lead, "\n%10.4f ", depth_ft);
    const std::size_t row = report.find(lead, table);
    if (row == std::string::npos) return {};
    std::istringstream line(report.substr(row + 1, report.find('\n', row + 1) - row - 1));
    std::vector<std::string> cells;
    for (std::string cell; line >> cell;) cells.push_back(cell);
    return cells;
}

// The equivalent top depth below the ground surface (ft) that the layering
// table gives layer 2; NaN when the report has no such table.
double Equivalent_Top_Of_Layer_2(const std::string& report) {
    const std::size_t table = report.find("Layering Correction Equivalent Depths of Soil & Rock Layers");
    if (table == std::string::npos) return std::nan("");
    const std::size_t row = report.find("\n  2  ", table);
    if (row == std::string::npos) return std::nan("");
    std::istringstream line(report.substr(row + 1, 40));
    double layer = 0.0, top = 0.0, equivalent = std::nan("");
    line >> layer >> top >> equivalent;
    return equivalent;
}

// Reese sand 0..8 ft (60 pcf, phi 30, k 20 pci) over stiff clay with free
// water 8..70 ft, c from 1000 to 4000 psf, default k and e50.
constexpr const char* kSandOverFreeWater =
    "2\n6 0.0 8.0\n60.0 30.0 20.0\n60.0 30.0 20.0\n3 8.0 70.0\n62.4 1000.0 0.0 0.0\n62.4 4000.0 0.0 0.0\n";

struct InitialLineCase {
    const char* name;
    std::string layers;
    double ground_ft;  // depth of the ground surface below the pile head
    double top_ft;     // depth of the lower layer's top below the pile head
    double node_ft;    // depth of the node below the pile head
    double k;          // modulus of subgrade reaction at the node, pci
    double y_line;     // deflection (in) below which the node is on its initial line
};

TEST(LayeringInitialLines, ADeepNodeOnTheInitialLinePrintsKTimesItsDepthBelowTheGround) {
    const InitialLineCase cases[] = {
        // Sand over stiff clay with free water.  At 30 ft c = 1000 + 3000
        // (22/62) = 2064.5 psf (14.337 psi): k = 1000 pci, e50 = 0.005, y50 =
        // e50 b = 0.12 in.  The wedge 2 ca b + gamma b x + 2.83 ca x passes
        // the flow 11 c b beyond x = 76 in, and the node lies 264 in below the
        // clay's top, so pc = 11 c b = 3784.9 lb/in and As = 0.6 (x/b > 3.3)
        // at any formula depth.  The line k x_g y meets 0.5 pc sqrt(y / y50)
        // at y = (0.5 pc / (k x_g))^2 / y50 = 2.30E-4 in (below As y50 =
        // 0.072 in).  Es*h = 1000 x 360 x 7.2 = 2,592,000 lb/in.
        {"stiff clay with free water, 30 ft", kSandOverFreeWater, 0.0, 8.0, 30.0, 1000.0, 2.30e-4},
        // The same at 40.2 ft: c = 2558.1 psf, k = 1000 pci, pc = 4689.8
        // lb/in, y_line = 1.97E-4 in; Es*h = 1000 x 482.4 x 7.2 = 3,473,280.
        {"stiff clay with free water, 40.2 ft", kSandOverFreeWater, 0.0, 8.0, 40.2, 1000.0, 1.97e-4},
        // Stiff clay without free water 0..8 ft (3600 psf) over stiff clay
        // without free water with k 8..70 ft: c = 1200 psf (8.3333 psi), e50
        // = 0.007, k = 500 pci.  Pct = (0.5 x + 3 b) c + gamma x b reaches
        // 9 c b = 1800 lb/in at x = 238 in; the node at 36 ft lies 336 in
        // below the layer's top, so pu = 1800 lb/in.  y50 = 2.5 e50 b = 0.42
        // in; the line k x_g y meets 0.5 pu (y / y50)^0.25 at y = (0.5 pu /
        // (k x_g y50^0.25))^(4/3) = 8.95E-4 in.  Es*h = 500 x 432 x 7.2 =
        // 1,555,200 lb/in.
        {"stiff clay without free water with k, 36 ft",
         "2\n4 0.0 8.0\n62.4 3600.0 0.0\n62.4 3600.0 0.0\n"
         "5 8.0 70.0\n62.4 1200.0 0.007 500.0\n62.4 1200.0 0.007 500.0\n",
         0.0, 8.0, 36.0, 500.0, 8.95e-4},
        // Stiff clay without free water 0..5 ft (3000 psf) over Reese sand
        // 5..70 ft, phi 35, default k below the water table (gamma below
        // 0.045 pci): k = 0.0166 (35^3) - 1.55262 (35^2) + 58.42955 (35) -
        // 769.18353 = 85.61622 pci.  At 45 ft (x_g = 540 in) the formula
        // depth H is at least 480 in (the node's distance below the sand's
        // top): H/b >= 20 gives A = 0.88 and B = 0.5, and the wedge Pst(480)
        // = 26136.5 lb/in exceeds the flow Psd(x_g) = b gamma x_g [Ka (tan^8
        // beta - 1) + K0 tan phi tan^4 beta] = 25175.3 lb/in, so ps = Psd.
        // pu = 0.88 ps, pm = 0.5 ps, ym = b/60 = 0.4 in, yu = 3b/80 = 0.9 in,
        // m = (pu - pm)/(yu - ym), n = pm/(m ym) = 1.64474, C = pm/ym^(1/n):
        // the parabola leaves the line k x_g y at yk = (C/(k x_g))^(n/(n-1))
        // = 0.1499 in.  Es*h = 85.61622 x 540 x 7.2 = 332,875.9 lb/in.
        {"Reese sand, 45 ft",
         "2\n4 0.0 5.0\n62.4 3000.0 0.0\n62.4 3000.0 0.0\n6 5.0 70.0\n62.4 35.0 0.0\n62.4 35.0 0.0\n", 0.0, 5.0, 45.0,
         0.0166 * 42875.0 - 1.55262 * 1225.0 + 58.42955 * 35.0 - 769.18353, 0.1499},
        // The ground 2 ft below the pile head: soft clay 2..10 ft (1200 psf)
        // over API sand 10..70 ft, phi 32, k 90 pci.  At 45 ft x_g = 43 ft =
        // 516 in and H >= 420 in, so A = 0.9 (static, d >= 2.625 b), and pu =
        // min((C1 H + C2 b) gamma H, C3 b gamma x_g) >= min(15605, 16463)
        // lb/in (C1 = 2.28134, C2 = 2.94733, C3 = 36.81400).  The curve A pu
        // tanh(k x_g y / (A pu)) has the initial line k x_g y as its tangent;
        // its secant falls below k x_g by less than t^2/3 of it, t = k x_g y /
        // (A pu), which is under 0.05 lb/in of Es*h for y below 2.0E-4 in.
        // Es*h = 90 x 516 x 7.2 = 334,368 lb/in.
        {"API sand, 45 ft, ground 2 ft below the head",
         "2\n1 2.0 10.0\n62.4 1200.0 0.01\n62.4 1200.0 0.01\n7 10.0 70.0\n62.4 32.0 90.0\n62.4 32.0 90.0\n", 2.0, 10.0,
         45.0, 90.0, 2.0e-4},
    };
    for (const InitialLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const double x_g = (c.node_ft - c.ground_ft) * 12.0;
        const double es_h = c.k * x_g * kIncrement;
        const test::RunResult on = test::Run_LGO(Layered_Pile(c.layers, true));
        const test::RunResult off = test::Run_LGO(Layered_Pile(c.layers, false));
        ASSERT_EQ(on.status, 0) << on.report;
        ASSERT_EQ(off.status, 0) << off.report;
        // The correction moves the lower layer's top by feet, so the
        // formula depth of the node is not x_g.
        const double equivalent = Equivalent_Top_Of_Layer_2(on.report);
        ASSERT_FALSE(std::isnan(equivalent)) << on.report;
        EXPECT_GT(std::fabs(equivalent - (c.top_ft - c.ground_ft)), 2.0) << equivalent;
        const std::vector<std::string> with = Node_Cells(on.report, c.node_ft);
        const std::vector<std::string> without = Node_Cells(off.report, c.node_ft);
        ASSERT_EQ(with.size(), 10u) << on.report;
        ASSERT_EQ(without.size(), 10u) << off.report;
        // On the initial line in both runs.
        EXPECT_LT(std::fabs(std::stod(with[1])), c.y_line) << with[1];
        EXPECT_LT(std::fabs(std::stod(without[1])), c.y_line) << without[1];
        // Es*h = k x_g h, printed to the whole lb/in, and the same text
        // with the correction off.
        EXPECT_NEAR(std::stod(with[8]), es_h, 1.0);
        EXPECT_EQ(with[8], without[8]);
    }
}

}  // namespace
}  // namespace torvi
