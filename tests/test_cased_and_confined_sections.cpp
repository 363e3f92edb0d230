// Two section types through the whole analysis: the drilled shaft with a
// permanent steel casing and the confined rectangular pile.
// - The moment-curvature points (moment and neutral axis) and nominal
//   capacities of the cased shaft, of cased shafts with an H core bent
//   about either axis and of cased shafts with a pipe core, filled and
//   empty, against the independent strip integration of
//   tests/data/cased_shaft_and_confined_rectangle_strip_integration.py
//   (concrete, bars, casing and core from their stress-strain laws).
// - A pile of each type (tests/data/cased_shaft_pile.lp10,
//   tests/data/confined_rectangle_pile.lp10) in an elastic subgrade: the
//   stiffness of the first curve point against the transformed section, the
//   pile head against the closed form of a long beam on an elastic
//   foundation, the rectangle's curve and capacity against the strip
//   integration.
// - For these runs and the section reports of tests/data/section_reports.lp10:
//   every printed nominal capacity at 0.003 is the moment of the printed
//   curve interpolated linearly in the compression-face strain between the
//   two points around 0.003.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "section/mphi_state.h"
#include "tests/harness.h"
#include "tests/plot_file_parser.h"
#include "tests/results_fixture.h"
#include "tests/section_analysis_fixture.h"
#include "tests/section_report_fixture.h"

namespace torvi {
namespace {

using test::SectionAnalysisTest;

const std::string kData = std::string(TORVI_SOURCE_DIR) + "/tests/data/";

// The concrete of every section here is f'c = 4 ksi: the parabola starts
// with the slope E0 = 2 f'c / eps0 = Ec / 0.85 on both sides of the neutral
// axis; Mander's curve of a confined core starts with Ec itself.
const double kEc = 57.0 * std::sqrt(4000.0);  // ksi
const double kE0 = kEc / 0.85;
constexpr double kEs = 29000.0;
constexpr double kPi = std::numbers::pi;

// ---------------------------------------------------------------------------
// Cased shaft, section by section
// ---------------------------------------------------------------------------

// The cased shaft of the strip integration: casing 36 in by 0.5 in, Fy 36
// ksi, E 29000 ksi, around the shaft of test::Fill_Circle_Shaft (f'c 4 ksi,
// 12 bars of 1 in2 with 3 in cover, now inside the casing); moments as
// computed, without the softening adjustment.
void Fill_Cased_Shaft(SectionRecord& r) {
    test::Fill_Circle_Shaft(r);
    r.i_SecType = 2;
    r.SecWallThickness = 0.5;
    r.SecSteelFy = 36000.0;
    r.SecSteelE = 29.0e6;
    r.b_SecAdjustSoftening = false;
}

// Curvature steps of a 36 in concrete section: 1.25e-6 / nint(36 / 24)
// rad/in up to point 39, twice that from point 40, eight times from 80.
constexpr double kShaftStep = 1.25e-6 / 2.0;
constexpr double Shaft_Curvature(int k) {
    return k < 40 ? k * kShaftStep : k < 80 ? (39 + 2 * (k - 39)) * kShaftStep : (119 + 8 * (k - 79)) * kShaftStep;
}

// A 36 in shaft with a 0.375 in casing around a 10 x 10 H core (flanges and
// web 0.5 in, Fy 50 ksi, E 29000 ksi) centred in it, bent about the core's
// strong axis (core kind 1) or weak axis (core kind 2); the bars of
// Fill_Cased_Shaft on their circle inside the thinner casing.
void Fill_Cased_Shaft_With_H_Core(SectionRecord& r, int32_t core_kind) {
    Fill_Cased_Shaft(r);
    r.i_SecType = 3;
    r.SecWallThickness = 0.375;
    r.b_SecAISCPipe = false;
    r.i_SecCoreKind = core_kind;
    r.SecWidth = 10.0;
    r.SecDepth = 10.0;
    r.SecFlangeThickness = 0.5;
    r.SecWebThickness = 0.5;
    r.SecCoreFy = 50000.0;
    r.SecCoreE = 29.0e6;
}

// The 36 in shaft with a 0.375 in casing around a pipe core 12.75 in by 0.5
// in (Fy 36 ksi, E 29000 ksi) centred in it, filled with the shaft's
// concrete or left empty; the bars as with the H core.
void Fill_Cased_Shaft_With_Pipe_Core(SectionRecord& r, bool filled) {
    Fill_Cased_Shaft(r);
    r.i_SecType = 3;
    r.SecWallThickness = 0.375;
    r.b_SecAISCPipe = true;
    r.i_SecCoreKind = 0;
    r.SecCoreDiameter = 12.75;
    r.SecCoreWall = 0.5;
    r.SecCoreFy = 36000.0;
    r.SecCoreE = 29.0e6;
    r.b_SecCoreFilled = filled;
}

struct StripPoint {
    int thrust, point;
    double moment, depth;  // in-kips; neutral axis below the compression face, in
};

// First point of the cased shaft with a pipe core at 100 kips, in closed
// form.  At phi = 6.25e-7 rad/in the whole section is compressed (nothing
// cracks), the steel is elastic and the concrete, inside the core or not,
// follows s = E0 (e - e^2 / (2 eps0)).  With e = em + phi y (y above
// mid-depth; Sum A y and Sum A y^3 vanish by symmetry) the thrust is
//   P = (E0 Ac + Es As) em - E0 / (2 eps0) (Ac em^2 + phi^2 Ic),
// whose smaller root em puts the neutral axis D/2 + em/phi below the
// compression face, and the moment about mid-depth is
//   M = phi (E0 Ic (1 - em / eps0) + Es Is).
// Areas (in2): casing pi/4 (36^2 - 35.25^2) = 41.970, pipe pi/4 (12.75^2 -
// 11.75^2) = 19.242, bars 12 (on R = (35.25 - 1.128)/2 - 3 = 14.061 in,
// Sum y^2 = 6 R^2), concrete between casing and pipe pi/4 (35.25^2 -
// 12.75^2) - 12 = 836.230 and, when filled, pi/4 11.75^2 = 108.434 inside
// the pipe.  Filled: EA = 4241.17 ksi x 944.664 + 29000 ksi x 73.212 =
// 6.1296e6 kips, em = 1.6366e-5 (1.6314e-5 at the initial slope), the axis
// at 44.1855 in, M = 343.83 in-kips; empty: em = 1.7695e-5, 46.3121 in,
// M = 341.24 in-kips.  Without the casing's force the axis would lie near
// 50.7 in.
StripPoint Pipe_Core_First_Point(bool filled) {
    constexpr double D = 36.0, Di = D - 2.0 * 0.375, Dc = 12.75, Dci = Dc - 2.0 * 0.5, P = 100.0;
    constexpr double phi = kShaftStep, R = (Di - 1.128) / 2.0 - 3.0, bars = 12.0, bar_y2 = 6.0 * R * R;
    const auto area = [](double d) { return kPi * d * d / 4.0; };
    const auto inertia = [](double d) { return kPi * std::pow(d, 4) / 64.0; };
    const double eps0 = 2.0 * 4.0 / kE0;
    const double Ac = area(Di) - area(Dc) - bars + (filled ? area(Dci) : 0.0);
    const double Ic = inertia(Di) - inertia(Dc) - bar_y2 + (filled ? inertia(Dci) : 0.0);
    const double As = area(D) - area(Di) + area(Dc) - area(Dci) + bars;
    const double Is = inertia(D) - inertia(Di) + inertia(Dc) - inertia(Dci) + bar_y2;
    const double a = kE0 * Ac / (2.0 * eps0), b = kE0 * Ac + kEs * As, c = P + kE0 * phi * phi * Ic / (2.0 * eps0);
    const double em = 2.0 * c / (b + std::sqrt(b * b - 4.0 * a * c));
    return {1, 1, phi * (kE0 * Ic * (1.0 - em / eps0) + kEs * Is), D / 2.0 + em / phi};
}

struct CasedCase {
    const char* name;
    void (*fill)(SectionRecord&);
    std::vector<double> thrusts;  // kips
    std::vector<StripPoint> points;
    std::vector<double> capacities;  // at 0.003, one per thrust
};

// Points of the curves and capacities at 0.003 from the strip integration
// (4000 strips).  The plain cased shaft at zero thrust: uncracked (point
// 1), cracked with all steel elastic (30, and 60 where the concrete's curve
// bends), bars and casing yielded (90); capacities at 0 and 1500 kips.
// Casing, bars and concrete each carry a large share of these moments (the
// casing's own moment is about 60 % of the capacity), so a section that
// lost any one of them is far outside 0.1 %; the 100 slices of the section
// meet the strips within 0.01 %.  The shafts with an H core at 100 kips:
// cracked (30) and yielded (90).  Leaving the casing out of the force
// balance moves their neutral axis up by 1.3 in and their moments by 4 to
// 6 %; leaving the core out of the balance or the moment moves the moments
// by 0.7 to 8 %.  Their flanges and web end inside slices of 0.36 in, whose
// centres stand up to 0.15 in from the centroid of the steel within them;
// the slices still meet the strips within 0.02 %.  The shafts with a pipe
// core, filled and empty, at 100 kips: uncracked (1, in closed form above),
// cracked (30) and yielded (90); leaving the casing out of the force
// balance moves the neutral axis of the first point down by 6.5 in.  The
// neutral axis of every point lies within 0.003 in of the strips' (a slice
// is 0.36 in thick): 0.005 in holds it.
TEST_F(SectionAnalysisTest, CasedShaftCurvesMatchTheStripIntegration) {
    const CasedCase cases[] = {
        {"cased shaft",
         Fill_Cased_Shaft,
         {0.0, 1500.0},
         {{1, 1, 372.161, 18.0000},
          {1, 30, 7135.430, 14.0412},
          {1, 60, 19002.329, 14.2108},
          {1, 90, 31866.415, 12.7617}},
         {34590.22, 39866.55}},
        {"cased shaft with an H core, strong axis",
         [](SectionRecord& r) { Fill_Cased_Shaft_With_H_Core(r, 1); },
         {100.0},
         {{1, 30, 6562.569, 15.5600}, {1, 90, 29650.250, 13.7899}},
         {33343.97}},
        {"cased shaft with an H core, weak axis",
         [](SectionRecord& r) { Fill_Cased_Shaft_With_H_Core(r, 2); },
         {100.0},
         {{1, 30, 6469.386, 15.5490}, {1, 90, 29001.336, 13.7850}},
         {32625.05}},
        {"cased shaft with a filled pipe core",
         [](SectionRecord& r) { Fill_Cased_Shaft_With_Pipe_Core(r, true); },
         {100.0},
         {Pipe_Core_First_Point(true), {1, 30, 6641.628, 15.6563}, {1, 90, 30375.492, 14.0555}},
         {33398.76}},
        {"cased shaft with an empty pipe core",
         [](SectionRecord& r) { Fill_Cased_Shaft_With_Pipe_Core(r, false); },
         {100.0},
         {Pipe_Core_First_Point(false), {1, 30, 6639.311, 15.7032}, {1, 90, 30376.102, 14.0738}},
         {33397.38}},
    };
    for (const CasedCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::Fresh_Section_State(1);
        c.fill(g_Input.Sections.SectionData[1]);
        const test::SectionOutput out = test::Analyse_Bending_Only(c.thrusts);
        ASSERT_EQ(g_Run.i_ErrorStatus, 0) << out.report;
        const MPhiState& t = g_MPhi;
        for (const StripPoint& p : c.points) {
            SCOPED_TRACE(p.point);
            const int k = p.point, j = p.thrust;
            ASSERT_LE(k, t.i_MPhiNumPoints[j]);
            EXPECT_NEAR(t.MPhiCurvature[j][k], Shaft_Curvature(k), 1e-12 * Shaft_Curvature(k));
            EXPECT_NEAR(t.MPhiMoment[j][k], p.moment, 0.001 * p.moment);
            EXPECT_NEAR(t.MPhiNADepth[j][k], p.depth, 0.005);
        }
        for (std::size_t j = 1; j <= c.capacities.size(); ++j) {
            SCOPED_TRACE(j);
            EXPECT_NEAR(t.MPhiNomCapacity[j], c.capacities[j - 1], 0.001 * c.capacities[j - 1]);
            EXPECT_EQ(t.MPhiCapStrain[j], 0.003);
        }
    }
}

// ---------------------------------------------------------------------------
// Whole pile runs
// ---------------------------------------------------------------------------

struct PlotCurves {
    // (section, thrust, point) -> moment, EI, curvature
    std::map<std::tuple<int, int, int>, std::vector<double>> points;
    // (section, thrust) -> nominal capacity (I5, 10X, thrust, capacity)
    std::map<std::pair<int, int>, double> capacity;
};

// The Line 4acd and Line 5acd records of a plot file.
PlotCurves Curves_Of(const std::string& plot) {
    PlotCurves c;
    for (const std::string& line : test::Lines(plot)) {
        int s = 0, j = 0, k = 0;
        const std::size_t point = line.find("Sect#=");
        if (line.find("Line 5acd") != std::string::npos && point != std::string::npos &&
            std::sscanf(line.c_str() + point, "Sect#=%d, AxLd#=%d, CurvPnt#=%d", &s, &j, &k) == 3) {
            std::vector<double>& v = c.points[{s, j, k}];
            for (int f = 0; f < 3; ++f) v.push_back(std::strtod(line.substr(15 * f, 15).c_str(), nullptr));
        }
        const std::size_t section = line.rfind("Section ");
        if (line.find("Line 4acd") != std::string::npos && section != std::string::npos &&
            std::sscanf(line.c_str() + section, "Section %d, Thrust %d", &s, &j) == 2)
            c.capacity[{s, j}] = std::strtod(line.substr(30, 15).c_str(), nullptr);
    }
    return c;
}

// Cased shaft: casing 36 by 0.5 in, concrete inside it (35 in), 12 bars of 1
// in2 on a radius of (35 - 1.128)/2 - 3 = 13.936 in, Sum y^2 = 6 R^2, each
// bar displacing its concrete:
//   EI = E0 (pi 35^4/64 - 6 R^2) + Es (pi (36^4 - 35^4)/64 + 6 R^2).
constexpr double kBarRadius = (35.0 - 1.128) / 2.0 - 3.0;
const double kCasedEI = kE0 * (kPi * std::pow(35.0, 4) / 64.0 - 6.0 * kBarRadius * kBarRadius) +
                        kEs * (kPi * (std::pow(36.0, 4) - std::pow(35.0, 4)) / 64.0 + 6.0 * kBarRadius * kBarRadius);

// Confined rectangle, D = 30 in deep by W = 24 in wide, cover a = 2.5 in:
// the core (W - 2a by D - 2a) compressed with Ec and stretched with E0, the
// cover with E0, the 10 bars (displacing nothing, As = 10 in2) at y1 =
// (D - 1.128)/2 - a = 11.936 in (3 + 3) and y1/3 (2 + 2) from mid-depth.
// With u = c - D/2 the neutral axis (c below the compression face) makes
// Sum E (c - depth) dA vanish:
//   (Ec - E0)(W - 2a)/2 (u + D/2 - a)^2 + (E0 W D + Es As) u = 0,
// the small root u = 0.2960 in; then about the neutral axis
//   EI = E0 W (c^3 + (D - c)^3)/3 + (Ec - E0)(W - 2a)(c - a)^3/3
//        + Es (As u^2 + Sum A y^2) = 2.475002e8 kip-in2.
double Confined_Rectangle_EI() {
    constexpr double D = 30.0, W = 24.0, a = 2.5, As = 10.0;
    constexpr double y1 = (D - 1.128) / 2.0 - a, y2 = y1 / 3.0;
    const double A = (kEc - kE0) * (W - 2.0 * a) / 2.0, h = D / 2.0 - a;
    const double B = 2.0 * A * h + kE0 * W * D + kEs * As, C = A * h * h;
    const double u = 2.0 * C / (-B - std::sqrt(B * B - 4.0 * A * C));
    const double c = D / 2.0 + u;
    return kE0 * W * (std::pow(c, 3) + std::pow(D - c, 3)) / 3.0 + (kEc - kE0) * (W - 2.0 * a) * std::pow(c - a, 3) / 3.0 +
           kEs * (As * u * u + 2.0 * (3.0 * y1 * y1 + 2.0 * y2 * y2));
}

constexpr double kSubgradeEs = 100.0;   // pci
constexpr double kHeadShear = 10000.0;  // lb
constexpr double kLbPerKip = 1000.0;

struct PileRun {
    const char* file;
    double ei;         // closed form of the first point, kip-in2
    double width;      // pile width for the subgrade, in
    double capacity;   // strip integration, in-kips
    std::vector<std::pair<int, double>> points;  // strip integration: point, moment
};

// Subgrade Es = 100 pci on the pile width b: k = Es b.  Head shear 10 kips,
// free head (case 1) and fixed head (case 2); 90 ft in 360 increments
// (lambda h < 0.022).  The moments stay below cracking (3688 and about 2000
// in-kips), where each stiffness stays within 1 % of its first point, and
// the finite differences meet the closed form within 0.05 %: 0.3 % holds
// both.  The first point lies within 0.3 % of the closed form: the
// parabola's and Mander's secants fall slightly below their initial slope.
TEST(CasedAndConfinedPiles, StiffnessHeadAndCapacityMatchTheirHandValues) {
    ASSERT_NEAR(kCasedEI, 5.960628e8, 100.0);
    ASSERT_NEAR(Confined_Rectangle_EI(), 2.475002e8, 100.0);
    const PileRun runs[] = {
        {"cased_shaft_pile.lp10", kCasedEI, 36.0, 34590.22, {}},
        {"confined_rectangle_pile.lp10", Confined_Rectangle_EI(), 24.0, 7560.69, {{1, 308.475}, {20, 1818.918}}},
    };
    for (const PileRun& run : runs) {
        SCOPED_TRACE(run.file);
        const test::RunResult r = test::Run_LGO(test::Read_File(kData + run.file));
        ASSERT_EQ(r.status, 0) << r.report << r.messages;
        EXPECT_EQ(test::Problems_Text(r.plot_problems), "");
        const PlotCurves curves = Curves_Of(r.plot);
        ASSERT_EQ(curves.points.count({1, 1, 1}), 1u);
        EXPECT_NEAR(curves.points.at({1, 1, 1})[1], run.ei, 0.003 * run.ei);
        for (const auto& [k, moment] : run.points) {
            ASSERT_EQ(curves.points.count({1, 1, k}), 1u) << k;
            EXPECT_NEAR(curves.points.at({1, 1, k})[0], moment, 0.001 * moment) << k;
        }
        EXPECT_NEAR(curves.capacity.at({1, 1}), run.capacity, 0.001 * run.capacity);

        const test::Winkler_Head exact(kLbPerKip * run.ei, kSubgradeEs * run.width, kHeadShear);
        const std::size_t free_at = r.report.find("Output Summary for Load Case No. 1:");
        const std::size_t fixed_at = r.report.find("Output Summary for Load Case No. 2:");
        ASSERT_NE(free_at, std::string::npos);
        ASSERT_NE(fixed_at, std::string::npos);
        const std::string free_head = r.report.substr(free_at, fixed_at - free_at);
        const std::string fixed_head = r.report.substr(fixed_at);
        const std::string deflection = "Pile-head deflection             = ";
        EXPECT_NEAR(test::Value_After(free_head, deflection) / exact.Free_Deflection(), 1.0, 0.003);
        EXPECT_NEAR(test::Value_After(fixed_head, deflection) / exact.Fixed_Deflection(), 1.0, 0.003);
        EXPECT_NEAR(test::Value_After(free_head, "Maximum bending moment           = ") / exact.Free_Max_Moment(), 1.0,
                    0.003);
    }
}

// ---------------------------------------------------------------------------
// Printed capacity against the printed curve
// ---------------------------------------------------------------------------

// Half a unit of the last digit of a printed number ("0.0030223",
// "6.25000E-07", "3.7217871E+02", "9797.194", "1114.").
double Half_Unit(const std::string& token) {
    const std::size_t e = token.find_first_of("Ee");
    const std::string mantissa = token.substr(0, e);
    const std::size_t point = mantissa.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    const int exponent = e == std::string::npos ? 0 : std::atoi(token.c_str() + e + 1);
    return 0.5 * std::pow(10.0, exponent - decimals);
}

struct Printed {
    double value, half_unit;
};
Printed Read_Printed(const std::string& token) { return {std::strtod(token.c_str(), nullptr), Half_Unit(token)}; }

std::vector<std::string> Fields(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string f; in >> f;) out.push_back(f);
    return out;
}

// The compression-face strains of the curve tables of section s, one
// vector per thrust: the fifth column of each row, from the table heading
// after "Axial Thrust Force =" to the first blank line.
std::vector<std::vector<Printed>> Printed_Strains(const std::string& section_report) {
    std::vector<std::vector<Printed>> tables;
    const std::vector<std::string> lines = test::Lines(section_report);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("Axial Thrust Force =", 0) != 0) continue;
        std::size_t row = i + 1;
        while (row < lines.size() && lines[row].rfind("-------------", 0) != 0) ++row;
        tables.emplace_back();
        for (++row; row < lines.size() && !lines[row].empty(); ++row) {
            const std::vector<std::string> f = Fields(lines[row]);
            if (f.size() > 4) tables.back().push_back(Read_Printed(f[4]));
        }
    }
    return tables;
}

// Rows of the summary table of nominal capacities: capacity and strain.
std::vector<std::pair<Printed, std::string>> Printed_Capacities(const std::string& section_report) {
    std::vector<std::pair<Printed, std::string>> rows;
    const std::size_t at = section_report.find("Summary of Results for Nominal (Unfactored) Moment Capacity");
    if (at == std::string::npos) return rows;
    const std::vector<std::string> lines = test::Lines(section_report.substr(at));
    std::size_t i = 0;
    while (i < lines.size() && lines[i].rfind(" ----", 0) != 0) ++i;
    for (++i; i < lines.size() && !lines[i].empty(); ++i) {
        const std::vector<std::string> f = Fields(lines[i]);
        if (f.size() > 3) rows.push_back({Read_Printed(f[2]), f[3]});
    }
    return rows;
}

// Linear interpolation in the compression-face strain at 0.003 between the
// last printed point below 0.003 and the first above, for every curve whose
// printed capacity strain is 0.003; the moments of the points from the plot
// file (eight digits), the strains and capacity from the report.  The
// allowance is what the printed digits leave open: half a unit of each
// strain, moment and the capacity, carried through the interpolation.
TEST(NominalCapacity, PrintedCapacityIsThePrintedCurveInterpolatedAtTheStrain0003) {
    int checked = 0;
    for (const char* file : {"section_reports.lp10", "cased_shaft_pile.lp10", "confined_rectangle_pile.lp10"}) {
        SCOPED_TRACE(file);
        const test::RunResult r = test::Run_LGO(test::Read_File(kData + file));
        ASSERT_EQ(r.status, 0) << r.report << r.messages;
        const PlotCurves curves = Curves_Of(r.plot);
        const std::size_t computations =
            r.report.find("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
        ASSERT_NE(computations, std::string::npos);
        for (int s = 1;; ++s) {
            const std::size_t at = r.report.find("Pile Section No. " + std::to_string(s) + ":", computations);
            if (at == std::string::npos) break;
            const std::size_t end = r.report.find("Pile Section No. " + std::to_string(s + 1) + ":", at);
            const std::string section = r.report.substr(at, end == std::string::npos ? std::string::npos : end - at);
            const auto strains = Printed_Strains(section);
            const auto capacities = Printed_Capacities(section);
            for (std::size_t j = 1; j <= capacities.size(); ++j) {
                if (capacities[j - 1].second != "0.00300000") continue;
                SCOPED_TRACE("section " + std::to_string(s) + ", thrust " + std::to_string(j));
                ASSERT_LE(j, strains.size());
                const std::vector<Printed>& e = strains[j - 1];
                std::size_t k = 1;  // first point at or beyond 0.003
                while (k < e.size() && e[k].value < 0.003) ++k;
                ASSERT_LT(k, e.size());
                ASSERT_GT(e[k].value, 0.003);
                const auto point = [&](std::size_t p) {
                    const auto key = std::make_tuple(s, static_cast<int>(j), static_cast<int>(p + 1));
                    EXPECT_EQ(curves.points.count(key), 1u) << p + 1;
                    return curves.points.count(key) ? curves.points.at(key)[0] : 0.0;
                };
                const double m0 = point(k - 1), m1 = point(k), s0 = e[k - 1].value, s1 = e[k].value;
                const double interpolated = m0 + (0.003 - s0) * (m1 - m0) / (s1 - s0);
                const double allowance = std::fabs(m1 - m0) * (e[k - 1].half_unit + e[k].half_unit) / (s1 - s0) +
                                         5e-8 * (std::fabs(m0) + std::fabs(m1)) + capacities[j - 1].first.half_unit;
                EXPECT_NEAR(capacities[j - 1].first.value, interpolated, allowance)
                    << "between " << s0 << " and " << s1;
                ++checked;
            }
        }
    }
    // Confined shaft (two thrusts) and prestressed square of the reports,
    // the cased shaft and the confined rectangle.
    EXPECT_EQ(checked, 5);
}

}  // namespace
}  // namespace torvi
