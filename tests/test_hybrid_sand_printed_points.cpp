// Printed points of the hybrid liquefied-sand curve where the two curves
// cross in the less common ways.  Expected values from the criterion's
// formulas, computed independently in python3 (SI, layer 1, so z_n = x):
//   A = 3e-7 (z_n + 1)^6.05, B = 2.8 (z_n + 1)^0.11, C = 2.85 (z_n + 1)^-0.41,
//   Pd = 3.81 ln b + 5.6 (b >= 0.3 m), pu_d = Pd min(15, A (150 B)^C),
//   pu_r = min(Sr b (3 + gamma z / Sr + 0.5 z / b), 9 Sr b), y50 = 2.5 b e50,
//   yu_r = 8 y50, y4 = y50 (2 pu_d / pu_r)^3 (where the residual parabola
//   reaches pu_d), y3 = exp(ln(pu_r / (Pd A B^C)) / C) / 1000 (where the
//   dilative curve reaches pu_r).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pile/nodes.h"
#include "pile/pile_solution.h"
#include "soil/hybrid_liquefied_sand.h"
#include "soil/py_frame.h"
#include "tests/soil_fixture.h"

namespace torvi {
namespace {

using test::Labeled;

constexpr int32_t kHybrid = 9;

class HybridSandPoints : public test::SoilTest {
protected:
    // SI hybrid sand from the ground surface to 200 m, gamma' 9 kN/m3, the
    // residual strength and epsilon-50 given; curve printed at depth z.
    std::string Print(double b, double Sr, double e50, double z) {
        Use_Units(2);
        Uniform_Pile(b, 200.0);
        const int32_t k = Add_Layer(kHybrid, 0.0, 200.0, {.gamma = 9.0, .e50 = e50}, {.gamma = 9.0, .e50 = e50});
        SoilProfileData& s = g_Input.SoilProfile;
        s.StrengthSr[1] = s.StrengthSr[2] = Sr;
        s.StrengthSPT[1] = s.StrengthSPT[2] = 10.0;
        Print_Depth(1, z);
        Range(1, 1);
        Compute_PY_Hybrid_Liquefied_Sand(k);
        EXPECT_EQ(g_Run.i_ErrorStatus, 0);
        return Report();
    }
};

// The 17 (y, p) rows of the printed table.
std::vector<std::pair<double, double>> Rows(const std::string& report) {
    std::vector<std::pair<double, double>> rows;
    std::size_t at = report.find("---------------   ---------------\n");
    if (at == std::string::npos) return rows;
    at = report.find('\n', at) + 1;
    while (rows.size() < 17 && at < report.size() && report[at] != '\n') {
        rows.emplace_back(std::stod(report.substr(at, 14)), std::stod(report.substr(at + 14, 18)));
        at = report.find('\n', at) + 1;
    }
    return rows;
}

TEST_F(HybridSandPoints, TwoCrossingsWithoutAFirstSectionStillGiveSeventeenIncreasingPoints) {
    // b = 2.9257 m at z = 176.59 m (z_n far beyond the criterion's 6 m):
    // C = 0.340864, so close to 1/3 that the first crossing
    // y_int = exp(ln(...) / (C - 1/3)) underflows to 0, and the dilative
    // curve is flat from yu_d = 9.27e-22 m.  The crossing test gives case 4
    // (yu_r > yu_d, pu_d 145.353 <= pu_r 168.432, y_int <= yu_d); with no
    // first section the points run in even steps to the second crossing
    // y4 = 0.0067496 (2 x 145.353 / 168.432)^3 = 0.0347027 m and on to 1.5 y4:
    //   point 2: y4 / 15 = 0.00231 m, p = R(y) = 0.5 (168.432)(0.00231 / 0.0067496)^(1/3) = 58.93763
    //   point 16: y4 = 0.03470, p = pu_d = 145.35270; point 17: 0.05205, 145.35270.
    const std::string report = Print(2.9257127927172144, 6.396607067990259, 0.000922790947940012, 176.59249584218256);
    const auto rows = Rows(report);
    ASSERT_EQ(rows.size(), 17u) << report;
    EXPECT_EQ(rows[0].first, 0.0);
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_GT(rows[i].first, rows[i - 1].first) << i << "\n" << report;
    EXPECT_NE(report.find("       0.00231          58.93763\n"), std::string::npos) << report;
    EXPECT_NE(report.find("       0.03470         145.35270\n       0.05205         145.35270\n"), std::string::npos);
    EXPECT_NE(report.find(Labeled("Second intersection point y_2i ", "     0.03470 m")), std::string::npos);
}

TEST_F(HybridSandPoints, TwoCrossingsOfAnOrdinaryCurve) {
    // b = 0.6 m at 1 m, Sr 20 kPa, e50 0.04, 9 kN/m3:
    //   Pd = 3.81 ln 0.6 + 5.6 = 3.653754, z_n = 1: A = 1.987709e-5,
    //   B = 3.021839, C = 2.144977, p150 = 9.912618 (below 15), so
    //   pu_d = 36.21827 kN/m from yu_d = 0.15 m;
    //   pu_r = min(20 (0.6)(3 + 9 / 20 + 0.5 / 0.6), 9 (20)(0.6)) = 51.4 kN/m,
    //   y50 = 2.5 (0.6)(0.04) = 0.06 m, yu_r = 0.48 m.
    // yu_r > yu_d, pu_d <= pu_r and the rising parts cross at
    // y_int = 0.1469154 m (p_int = 34.63952), before yu_d: case 4.  The
    // residual parabola then reaches pu_d at y4 = 0.06 (2 x 36.21827 / 51.4)^3
    // = 0.1679326 m.  Points: 0; (i - 1) y_int / 8 for i = 2..8 on the
    // dilative curve; y_int; six even steps to y4 on the residual parabola;
    // y4 and 1.5 y4 at pu_d.
    const std::string report = Print(0.6, 20.0, 0.04, 1.0);
    EXPECT_NE(report.find("Number of intersection points between curves           =            2\n" +
                          Labeled("First intersection point y_1i ", "     0.14692 m") +
                          Labeled("First intersection point p_1i ", "      34.640 kN/m") +
                          Labeled("Second intersection point y_2i ", "     0.16793 m") +
                          Labeled("Second intersection point p_2i ", "      36.218 kN/m")),
              std::string::npos)
        << report;
    EXPECT_NE(report.find(Labeled("Upper limit for Pu", "      36.218 kN/m")), std::string::npos) << report;
    const double hand[17][2] = {
        {0.0, 0.0},
        {0.0183644305, 0.4003731580},   {0.0367288610, 1.7707907911},   {0.0550932914, 4.2255076040},
        {0.0734577219, 7.8319436826},   {0.0918221524, 12.6397728002},  {0.1101865829, 18.6887902012},
        {0.1285510134, 26.0124037888},  {0.1469154438, 34.6395193360},  {0.1499178952, 34.8739011266},
        {0.1529203465, 35.1051740831},  {0.1559227978, 35.3334392875},  {0.1589252491, 35.5587926636},
        {0.1619277005, 35.7813253322},  {0.1649301518, 36.0011239356},  {0.1679326031, 36.2182709348},
        {0.2518989047, 36.2182709348},
    };
    const auto rows = Rows(report);
    ASSERT_EQ(rows.size(), 17u) << report;
    for (std::size_t i = 0; i < 17; ++i) {
        EXPECT_NEAR(rows[i].first, hand[i][0], 0.6e-5) << "point " << i + 1;
        EXPECT_NEAR(rows[i].second, hand[i][1], 0.6e-5) << "point " << i + 1;
    }
    EXPECT_NE(report.find("NOTE: The dilative and residual stress curves used to compute this p-y curve \n"
                          "cross twice and the hybrid p-y curve is defined by the lower portions of the \n"),
              std::string::npos);
}

TEST_F(HybridSandPoints, ResidualPlateauBelowTheRisingCrossingIsMetByTheDilativeCurve) {
    // b = 1.2 m at 1.1 m, Sr 2.2 kPa, e50 0.0005: yu_r = 8 (2.5)(1.2)(0.0005) = 0.012 m
    // is not beyond yu_d = 0.15 m; pu_r = min(2.2 (1.2)(3 + 9 (1.1) / 2.2 + 0.5 (1.1) / 1.2),
    // 9 (2.2)(1.2)) = min(21.01, 23.76) = 21.01 kN/m lies below pu_d = 65.3745;
    // the rising parts cross at y_int = 0.12709 m, not beyond yu_d: the
    // combination (no, yes, no).  The residual curve is already flat when
    // the rising parts would cross, so the dilative curve meets its plateau
    // at y3 = 0.0874211 m (D(y3) = pu_r): one intersection (y3, pu_r) and the
    // points (i - 1) y3 / 15, the last at 1.5 y3.
    const std::string report = Print(1.2, 2.2, 0.0005, 1.1);
    EXPECT_NE(report.find("Number of intersection points between curves           =            1\n" +
                          Labeled("Intersection point y_i ", "     0.08742 m") +
                          Labeled("Intersection point p_i ", "      21.010 kN/m")),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("       0.00583           0.07075\n"), std::string::npos);
    EXPECT_NE(report.find("       0.08742          21.01000\n       0.13113          21.01000\n"), std::string::npos);
    EXPECT_NE(report.find("NOTE: The dilative curve for liquefied sand intercepts the residual stress \n"
                          "curve at a pile displacement less than 0.150 meters (150 mm).\n"),
              std::string::npos);
}

}  // namespace
}  // namespace torvi
