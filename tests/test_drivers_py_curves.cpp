// p-y curves printed at requested depths through the entry point: the
// points of the soft clay, vuggy limestone and elastic subgrade criteria
// against the criteria's formulas, the curve count of level and sloping
// ground, the depth checks (Input Data Errors 29, 30 and 73), a figure of a
// curve that is not a finite number (Runtime Error No. 89), and curves
// stretched to the largest deflection of the load cases, read along a
// battered pile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/drivers_fixture.h"
#include "tests/plot_file_parser.h"

namespace torvi {
namespace {

using test::DriverPile;
using test::Plot_Rows;
using test::PlotRow;

// Soft clay (c = 500 psf, gamma' = 50 pcf, e50 = 0.02) to 30 ft, vuggy
// limestone (qu = 2000 psi) to 60 ft, elastic subgrade (100 pci) to 100 ft.
const char* const kThreeLayers =
    "3\n1 0.0 30.0\n50.0 500.0 0.02\n50.0 500.0 0.02\n11 30.0 60.0\n60.0 2000.0\n60.0 2000.0\n"
    "16 60.0 100.0\n62.4 100.0\n62.4 100.0\n";

std::string Depths_Block(const std::vector<double>& ft) {
    std::string s = "DEPTHS OF PRINTED P-Y CURVES\n" + std::to_string(ft.size()) + "\n";
    for (std::size_t k = 0; k < ft.size(); ++k) s += std::to_string(k + 1) + " " + std::to_string(ft[k]) + "\n";
    return s;
}

// The 17 points (y, p) of curve `curve` (1-based) from the Line 8 records.
std::vector<std::pair<double, double>> Curve_Points(const std::string& plot, int curve) {
    const std::vector<PlotRow> rows = Plot_Rows(plot, "Line 8(");
    std::vector<std::pair<double, double>> points;
    for (int k = 0; k < 17; ++k) {
        const PlotRow& r = rows.at(static_cast<std::size_t>((curve - 1) * 17 + k));
        points.emplace_back(r.v[0], r.v[1]);
    }
    return points;
}

TEST(PrintedPYCurves, PointsOfTheCriteriaAtTheRequestedDepths) {
    DriverPile p;
    p.soil = kThreeLayers;
    p.options = "PrintPYCurves YES\n";
    p.blocks = Depths_Block({10.0, 20.0, 40.0, 70.0});
    const test::RunResult r = test::Run_LGO(test::Driver_Input(p));
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_TRUE(r.plot_problems.empty()) << test::Problems_Text(r.plot_problems);
    const std::vector<PlotRow> count = Plot_Rows(r.plot, "Line 6");
    ASSERT_EQ(count.size(), 1u);
    EXPECT_EQ(count[0].v[0], 4);
    const std::vector<PlotRow> curves = Plot_Rows(r.plot, "Line 7");
    ASSERT_EQ(curves.size(), 4u);
    const double depth_in[4] = {120.0, 240.0, 480.0, 840.0};
    for (int j = 0; j < 4; ++j) EXPECT_EQ(curves[j].v[0], depth_in[j]) << j;
    EXPECT_NE(curves[0].text.find("Soft clay"), std::string::npos);
    EXPECT_NE(curves[2].text.find("Vuggy limestone"), std::string::npos);
    EXPECT_NE(curves[3].text.find("elastic subgrade"), std::string::npos);

    // Soft clay, b = 24 in, c = 500/144 psi, gamma' = 50/1728 pci, J = 0.5:
    // pu = c b (3 + gamma' x / c + J x / b), at most 9 c b = 750 lb/in:
    // 541.67 lb/in at x = 120 in, 833.3 -> 750 lb/in at x = 240 in.
    // y50 = 2.5 e50 b = 1.2 in; y = (2(k-1)/15)^3 y50 for k <= 15, then 8
    // and 8.5 y50; p = 0.5 pu (y / y50)^(1/3), pu from 8 y50 on.
    const double c = 500.0 / 144.0, b = 24.0, y50 = 1.2;
    for (int j = 0; j < 2; ++j) {
        const double x = depth_in[j];
        const double pu = std::min(c * b * (3.0 + (50.0 / 1728.0) * x / c + 0.5 * x / b), 9.0 * c * b);
        const auto points = Curve_Points(r.plot, j + 1);
        for (int k = 1; k <= 17; ++k) {
            const double m = k <= 15 ? std::pow(2.0 * (k - 1) / 15.0, 3) : (k == 16 ? 8.0 : 8.5);
            const double y = m * y50, p_hand = k <= 15 ? 0.5 * pu * 2.0 * (k - 1) / 15.0 : pu;
            EXPECT_NEAR(points[k - 1].first, y, 1e-6 * y + 1e-12) << "curve " << j + 1 << " point " << k;
            EXPECT_NEAR(points[k - 1].second, p_hand, 1e-6 * pu) << "curve " << j + 1 << " point " << k;
        }
    }
    // Vuggy limestone, s_u = qu / 2 = 1000 psi: p = 2000 s_u y below
    // y_s = 0.0004 b = 0.0096 in, then 0.8 b s_u + 100 s_u (y - y_s) up to
    // b s_u = 24000 lb/in at y_u = 0.0024 b = 0.0576 in; points at 0, then
    // y_s + (k-2)(y_u - y_s)/15, the last at y_u.
    const auto vuggy = Curve_Points(r.plot, 3);
    for (int k = 1; k <= 17; ++k) {
        const double y = k == 1 ? 0.0 : 0.0096 + (k - 2) * (0.0576 - 0.0096) / 15.0;
        const double p_hand = k == 1 ? 0.0 : 0.8 * 24.0 * 1000.0 + 100.0 * 1000.0 * (y - 0.0096);
        EXPECT_NEAR(vuggy[k - 1].first, y, 1e-9) << k;
        EXPECT_NEAR(vuggy[k - 1].second, p_hand, 1e-3) << k;
    }
    EXPECT_NEAR(vuggy[16].second, 24000.0, 1e-3);
    // Elastic subgrade: p = ks b y = 2400 y, y = (k-1) 0.0125 b.
    const auto elastic = Curve_Points(r.plot, 4);
    for (int k = 1; k <= 17; ++k) {
        EXPECT_NEAR(elastic[k - 1].first, (k - 1) * 0.3, 1e-9) << k;
        EXPECT_NEAR(elastic[k - 1].second, 2400.0 * (k - 1) * 0.3, 1e-6) << k;
    }
    EXPECT_NE(r.report.find("p-y Curves Reported for Specified Depths"), std::string::npos);
}

TEST(PrintedPYCurves, SlopingGroundCountsTwoDirectionsForClays) {
    // Ground sloping at 10 degrees: the soft clay depth prints a curve for
    // each direction, the rock and subgrade depths one each.
    DriverPile p;
    p.soil = kThreeLayers;
    p.options = "PrintPYCurves YES\n";
    p.blocks = Depths_Block({10.0, 40.0, 70.0}) + "PILE BATTER AND SLOPE\n10.0\n0.0\n";
    const test::RunResult r = test::Run_LGO(test::Driver_Input(p));
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_TRUE(r.plot_problems.empty()) << test::Problems_Text(r.plot_problems);
    EXPECT_EQ(Plot_Rows(r.plot, "Line 6")[0].v[0], 4);
    EXPECT_EQ(Plot_Rows(r.plot, "Line 7").size(), 4u);
    EXPECT_EQ(Plot_Rows(r.plot, "Line 8(").size(), 4u * 17u);
}

TEST(PrintedPYCurves, DepthsOutsideThePileOrTheSoilAreInputErrors) {
    struct Case {
        const char* name;
        std::string soil, batter;
        std::vector<double> depths;
        int status;
        const char* text;
    } cases[] = {
        {"negative depth", "1\n16 0.0 100.0\n62.4 100.0\n62.4 100.0\n", "", {-1.0, 10.0}, 129,
         "Problem:  A depth above the ground surface was specified for the printing \n          of a p-y curve."},
        {"above the ground surface", "1\n16 5.0 100.0\n62.4 100.0\n62.4 100.0\n", "", {2.0}, 129,
         "**** Input Data Error No. 29 ****"},
        {"below the tip", "1\n16 0.0 100.0\n62.4 100.0\n62.4 100.0\n", "", {10.0, 95.0}, 130,
         "Input Point 2 at 95.00 ft was not printed because it is below the pile tip, at 90.00 ft"},
        // 90 ft at a batter of 20 degrees reaches 90 cos 20 = 84.57 ft.
        {"below the tip of a battered pile", "1\n16 0.0 100.0\n62.4 100.0\n62.4 100.0\n",
         "PILE BATTER AND SLOPE\n0.0\n20.0\n", {88.0}, 130,
         "Input Point 1 at 88.00 ft was not printed because it is below the pile tip, at 84.57 ft"},
        // A soil profile that ends above the tip is refused by the echo's
        // check of the profile before any depth is looked at.
        {"below the deepest layer", "1\n16 0.0 60.0\n62.4 100.0\n62.4 100.0\n", "", {10.0, 70.0}, 118,
         "**** Input Data Error No. 18 ****"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriverPile p;
        p.soil = c.soil;
        p.options = "PrintPYCurves YES\n";
        p.blocks = Depths_Block(c.depths) + c.batter;
        const test::RunResult r = test::Run_LGO(test::Driver_Input(p));
        EXPECT_EQ(r.status, c.status) << r.report;
        EXPECT_NE(r.report.find(c.text), std::string::npos) << r.report;
        EXPECT_TRUE(r.plot_problems.empty()) << test::Problems_Text(r.plot_problems);
    }
}

TEST(PrintedPYCurves, UserCurvesAtThePileTip) {
    // Elastic subgrade to 40 ft over a User p-y layer from 40 ft to the tip of
    // a 60-ft pile.  Top curve (0, 0), (0.5, 100), (2, 200) at 40 ft, bottom
    // curve (0, 0), (0.5, 300), (2, 600) at 60 ft.  At the bottom curve's
    // depth the interpolated curve is the bottom curve itself:
    //   p = 600 y to 0.5 in, 300 + 200 (y - 0.5) to 2 in, 600 beyond,
    // printed at y = 0, 0.0002 b, 0.00125 b .. 0.015 b (steps of 0.00125 b),
    // 0.04 b, 0.075 b, 0.1 b with b = 24 in.
    DriverPile p;
    p.length_ft = 60.0;
    p.soil = "2\n16 0.0 40.0\n62.4 100.0\n62.4 100.0\n"
             "17 40.0 60.0\n62.4 3\n0.0 0.0\n0.5 100.0\n2.0 200.0\n62.4 3\n0.0 0.0\n0.5 300.0\n2.0 600.0\n";
    p.options = "PrintPYCurves YES\n";
    p.blocks = Depths_Block({60.0});
    const test::RunResult r = test::Run_LGO(test::Driver_Input(p));
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_TRUE(r.plot_problems.empty()) << test::Problems_Text(r.plot_problems);
    const std::vector<PlotRow> curves = Plot_Rows(r.plot, "Line 7");
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0].v[0], 720.0);
    EXPECT_NE(curves[0].text.find("User-input"), std::string::npos) << curves[0].text;
    const auto bottom_curve = [](double y) {
        return y <= 0.5 ? 600.0 * y : y <= 2.0 ? 300.0 + 200.0 * (y - 0.5) : 600.0;
    };
    const double multiple[17] = {0.0,     0.0002, 0.00125, 0.0025,  0.00375, 0.005, 0.00625, 0.0075, 0.00875,
                                 0.01,    0.01125, 0.0125, 0.01375, 0.015,   0.04,  0.075,   0.1};
    const auto points = Curve_Points(r.plot, 1);
    for (int k = 0; k < 17; ++k) {
        const double y = multiple[k] * 24.0;
        EXPECT_NEAR(points[k].first, y, 1e-9 + 1e-7 * y) << "point " << k + 1;
        EXPECT_NEAR(points[k].second, bottom_curve(y), 1e-7 * bottom_curve(y) + 1e-9) << "point " << k + 1;
    }
    // Last points: 0.96 in gives 300 + 200 (0.46) = 392, 1.8 in 560, 2.4 in 600.
    EXPECT_NEAR(points[14].second, 392.0, 1e-6);
    EXPECT_NEAR(points[16].second, 600.0, 1e-6);

    // The tip node lies on the bottom curve: it moves less than 0.5 in, on
    // the curve's first segment, so its modulus is 600 and its soil
    // reaction p = -600 y.
    const std::vector<PlotRow> nodes = Plot_Rows(r.plot, "Line 10");
    ASSERT_FALSE(nodes.empty());
    const PlotRow& tip = nodes.back();
    EXPECT_EQ(tip.v[0], 720.0);
    ASSERT_GT(std::fabs(tip.v[1]), 1e-8);
    ASSERT_LT(std::fabs(tip.v[1]), 0.5);
    EXPECT_NEAR(tip.v[4], -600.0 * tip.v[1], 1e-5 * std::fabs(600.0 * tip.v[1]));
}

TEST(PrintedPYCurves, AFigureThatIsNotANumberEndsTheRunWithRuntimeError89) {
    // Limits of the double: 1.797e308.
    //  - Soft clay of c = 500 psf (3.4722 psi), J = 0.5 and gamma' = 8e307
    //    pcf on the 24-in pile: pu_s = c b (gamma' x / c + 3 + J x / b)
    //    = gamma' b x + 3 c b + J c x is 1.333e308 lb/in at 10 ft (x = 120
    //    in, 8e307 / 1728 pci) but 2.667e308 at 20 ft, beyond the limit
    //    (the solution would use 9 c b, finite).
    //  - Elastic subgrade of 2e306 pci below 30 ft: point n of its table is
    //    y = 0.0125 b (n - 1) = 0.3 (n - 1) in, p = k b y = 1.44e307 (n - 1)
    //    lb/in, 1.728e308 at point 13 and beyond the limit at point 14.
    //  - Elastic subgrade of 1e308 pci: k b is beyond the limit, and times
    //    the deflection 0 of point 1 not a number.
    struct Case {
        const char* name;
        std::string soil;
        std::vector<double> depths;
        const char* layer_depth;  // "layer {} at a depth / of {}"
        const char* figure;
        std::size_t plot_points;  // Line 8 records: the points before the first figure
        const char* finite;       // a large figure printed before it, or ""
    } cases[] = {
        {"unit weight",
         "1\n1 0.0 100.0\n8e307 500.0 0.02\n8e307 500.0 0.02\n", {10.0, 20.0},
         "layer 1 at a depth\n          of 20.000 ft", "Static pu_s for flat ground = Infinity", 17,
         "\nStatic pu_s for flat ground                            = 1.333333+308 lb/in\n"},
        {"subgrade modulus in the second layer",
         "2\n1 0.0 30.0\n50.0 500.0 0.02\n50.0 500.0 0.02\n16 30.0 100.0\n62.4 2e306\n62.4 2e306\n",
         {10.0, 40.0}, "layer 2 at a depth\n          of 40.000 ft",
         "Soil resistance p of point 14 of the p-y table = Infinity", 17 + 13, ""},
        {"subgrade modulus at the limit", "1\n16 0.0 100.0\n62.4 1e308\n62.4 1e308\n", {10.0},
         "layer 1 at a depth\n          of 10.000 ft", "Soil resistance p of point 1 of the p-y table = NaN", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriverPile p;
        p.soil = c.soil;
        p.options = "PrintPYCurves YES\n";
        p.blocks = Depths_Block(c.depths);
        const test::RunResult r = test::Run_LGO(test::Driver_Input(p));
        EXPECT_EQ(r.status, 289) << r.report;
        const std::string block = std::string("**** Runtime Error No. 89 ****\n\n") +
                                  "Problem:  A figure of the p-y curve printed above for soil " + c.layer_depth +
                                  " below the pile head is not a finite number:\n          " + c.figure + "\n";
        EXPECT_NE(r.report.find(block), std::string::npos) << r.report;
        EXPECT_NE(r.messages.find(block), std::string::npos) << r.messages;
        EXPECT_NE(r.report.find("Torvi ended prematurely due to runtime error number RUN00089"), std::string::npos);
        EXPECT_NE(r.report.find(c.finite), std::string::npos) << r.report;
        // The plot file ends before the figure (and holds numbers only); no
        // load case is solved.
        EXPECT_EQ(Plot_Rows(r.plot, "Line 8(").size(), c.plot_points);
        EXPECT_EQ(r.report.find("Computed Values of Pile Loading"), std::string::npos);
        EXPECT_TRUE(r.plot_problems.empty()) << test::Problems_Text(r.plot_problems);
    }
}

// |deflection| of a solved case at position X along the pile, from its Line
// 10 records (x along the pile, y).
double Deflection_At(const std::vector<PlotRow>& nodes, double X) {
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        const double x0 = nodes[i - 1].v[0], x1 = nodes[i].v[0];
        if (X <= x1) {
            const double y0 = std::fabs(nodes[i - 1].v[1]), y1 = std::fabs(nodes[i].v[1]);
            return y0 + (y1 - y0) * (X - x0) / (x1 - x0);
        }
    }
    return std::fabs(nodes.back().v[1]);
}

TEST(PrintedPYCurves, ExtendedCurvesReachTheLargestDeflectionAlongABatteredPile) {
    // 1000 kips on the elastic pile deflects the head about 8 in; at a depth
    // of 2 ft the pile moves more than the last point of the subgrade curve
    // (0.2 b = 4.8 in), so the curve is stretched to that deflection.  On a
    // pile battered 20 degrees the depth lies 24 / cos 20 = 25.54 in along
    // the pile.
    for (const double batter : {0.0, 20.0}) {
        SCOPED_TRACE(batter);
        DriverPile p;
        p.options = "PrintPYCurves YES\nExtendPYCurvesMaximumDisp YES\n";
        p.cases = {"1 1000000.0 0.0 0.0 1"};
        p.blocks = Depths_Block({2.0}) + "PILE BATTER AND SLOPE\n0.0\n" + std::to_string(batter) + "\n";
        const test::RunResult r = test::Run_LGO(test::Driver_Input(p));
        ASSERT_EQ(r.status, 0) << r.report;
        EXPECT_TRUE(r.plot_problems.empty()) << test::Problems_Text(r.plot_problems);
        const std::vector<PlotRow> counts = Plot_Rows(r.plot, "Line 6");
        ASSERT_EQ(counts.size(), 2u);  // none before the load cases, one curve after them
        EXPECT_EQ(counts[0].v[0], 0);
        EXPECT_EQ(counts[1].v[0], 1);
        const double X = 24.0 / std::cos(batter * 3.141592653589793 / 180.0);
        const std::vector<PlotRow> nodes = Plot_Rows(r.plot, "Line 10(");
        const double expected = Deflection_At(nodes, X);
        ASSERT_GT(expected, 4.8);
        const auto points = Curve_Points(r.plot, 1);
        EXPECT_NEAR(points[16].first, expected, 1e-6 * expected);
        EXPECT_NEAR(points[16].second, 2400.0 * expected, 1e-6 * 2400.0 * expected);
        if (batter > 0.0) {
            EXPECT_GT(std::fabs(expected - Deflection_At(nodes, 24.0)), 1e-3 * expected);
        }
    }
}

TEST(PrintedPYCurves, TheDeflectionEnvelopeStartsAfreshEveryRun) {
    // A run under 1500 kips between two runs under 900 kips: the second
    // 900-kip run stretches its curve exactly as the first did.
    auto run = [](const char* load) {
        DriverPile p;
        p.options = "PrintPYCurves YES\nExtendPYCurvesMaximumDisp YES\n";
        p.cases = {std::string("1 ") + load + " 0.0 0.0 1"};
        p.blocks = Depths_Block({2.0});
        const test::RunResult r = test::Run_LGO(test::Driver_Input(p));
        EXPECT_EQ(r.status, 0) << r.report;
        return Curve_Points(r.plot, 1);
    };
    const auto first = run("900000.0");
    const auto big = run("1500000.0");
    const auto again = run("900000.0");
    EXPECT_GT(first[16].first, 4.8);  // stretched beyond 0.2 b
    EXPECT_GT(big[16].first, first[16].first);
    EXPECT_EQ(first, again);
}

}  // namespace
}  // namespace torvi
