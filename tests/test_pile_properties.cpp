// Pile properties at a station (station interpolation and the shape rules
// of tapered elastic sections) and distributed loads at the nodes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "input/input_model.h"
#include "pile/nodes.h"
#include "pile/pile_properties.h"
#include "pile/pile_solution.h"
#include "tests/pile_test_state.h"

namespace torvi {
namespace {

struct Station {
    double x, width, I, E, A, aux;
};

// The station table: two stations per section.
void Stations(const std::vector<Station>& st) {
    SectionsData& sec = g_Input.Sections;
    sec.NumDiameterPoints = static_cast<int32_t>(st.size());
    sec.i_NumSections = sec.NumDiameterPoints / 2;
    for (std::size_t i = 1; i <= st.size(); ++i) {
        const Station& s = st[i - 1];
        sec.PilePropX[i] = s.x, sec.PilePropWidth[i] = s.width, sec.PilePropI[i] = s.I;
        sec.PilePropE[i] = s.E, sec.PilePropA[i] = s.A, sec.PilePropAux[i] = s.aux;
    }
}

struct PropertyCase {
    double X;
    double width, I, A, EI;
};

void Expect_Properties(const PropertyCase& c, const char* what) {
    Get_Pile_Properties_At_X(c.X);
    const double tol = 1e-9;
    EXPECT_NEAR(g_PileAtX.PileWidthAtX, c.width, tol * std::fabs(c.width) + 1e-12) << what << " at " << c.X;
    EXPECT_NEAR(g_PileAtX.PileInertiaAtX, c.I, tol * std::fabs(c.I) + 1e-12) << what << " at " << c.X;
    EXPECT_NEAR(g_PileAtX.PileAreaAtX, c.A, tol * std::fabs(c.A) + 1e-12) << what << " at " << c.X;
    EXPECT_NEAR(g_PileAtX.PileEIAtX, c.EI, tol * std::fabs(c.EI) + 1e-12) << what << " at " << c.X;
}

TEST(PileProperties, StationInterpolation) {
    test::Reset_Pile_Run();
    // Section 1: a uniform pipe of width 24; section 2 steps to width 36 and
    // changes modulus and inertia along its length.
    Stations({{0, 24, 1000, 29e6, 50, 0},
              {240, 24, 1000, 29e6, 50, 0},
              {240, 36, 2000, 4e6, 100, 0},
              {480, 36, 6000, 2e6, 300, 0}});
    const PropertyCase cases[] = {
        {0.0, 24, 1000, 50, 2.9e10},
        {100.0, 24, 1000, 50, 2.9e10},
        {240.0, 24, 1000, 50, 2.9e10},  // a section boundary: the upper section's bottom station
        // Mid-section 2: I and A linear, EI from the products 8e9 and 1.2e10
        // (not 3e6 x 4000).
        {360.0, 36, 4000, 200, 1.0e10},
        {480.0, 36, 6000, 300, 1.2e10},
        {500.0, 36, 6000, 300, 1.2e10},  // below the last station: the last station
    };
    for (const PropertyCase& c : cases) Expect_Properties(c, "two sections");
}

// One tapered elastic section (type 11) from 0 to 480 with the given shape
// and top and bottom values; the stations carry the same end values.
SectionRecord& Tapered(int32_t shape, double E, double wTop, double wBot, double tTop, double tBot, double ATop,
                       double ABot, double ITop, double IBot) {
    test::Reset_Pile_Run();
    Stations({{0, wTop, ITop, E, ATop, 0}, {480, wBot, IBot, E, ABot, 0}});
    SectionRecord& r = g_Input.Sections.SectionData[1];
    r.i_SecType = 11;
    r.i_SecShape = shape;
    r.SecElasticE = E;
    r.SecWidthTop = wTop, r.SecWidthBottom = wBot;
    r.SecWallTop = tTop, r.SecWallBottom = tBot;
    r.SecAreaTop = ATop, r.SecAreaBottom = ABot;
    r.SecInertiaTop = ITop, r.SecInertiaBottom = IBot;
    return r;
}

TEST(PileProperties, TaperedElasticSections) {
    const double E = 3.0e6;
    // Rectangle 24 x 36 at the top, 12 x 18 at the bottom, areas and
    // inertias consistent with b t and b t^3 / 12: at mid-length b = 18,
    // t = 27, A = 486 and I = 18 x 27^3 / 12 = 29524.5 (the mean of the end
    // inertias would be 49572).
    Tapered(1, E, 24, 12, 36, 18, 864, 216, 93312, 5832);
    Expect_Properties({240.0, 18, 29524.5, 486, E * 29524.5}, "consistent rectangle");

    // Circle of diameter 24 to 12 whose areas (500, 100) and inertias
    // (20000, 1000) do not match the solid circle: A and I follow the
    // equivalent diameters, linear in depth: at mid-length
    // D_A = (sqrt(2000/pi) + sqrt(400/pi)) / 2, A = pi/4 D_A^2 = 261.8034;
    // D_I = ((1280000/pi)^(1/4) + (64000/pi)^(1/4)) / 2, I = pi/64 D_I^4 =
    // 5882.5906.
    Tapered(2, E, 24, 12, 0, 0, 500, 100, 20000, 1000);
    Expect_Properties({240.0, 18, 5882.590637353063, 261.8033988749894, E * 5882.590637353063}, "circle");

    // Pipe 24 x 1 to 16 x 0.5, consistent: at mid-length D = 20, t = 0.75:
    // A = pi/4 (20^2 - 18.5^2) = 45.3567, I = pi/64 (20^4 - 18.5^4) = 2104.128.
    Tapered(3, E, 24, 16, 1, 0.5, 72.25663103256524, 24.347343065320896, 4787.001805907447, 731.9420009012094);
    Expect_Properties({240.0, 20, 2104.1276991654004, 45.35674393620264, E * 2104.1276991654004}, "pipe");

    // A uniform circle keeps the station values and the constant diameter.
    Tapered(2, E, 30, 30, 0, 0, 700, 700, 40000, 40000);
    Expect_Properties({123.0, 30, 40000, 700, E * 40000}, "uniform circle");

    // H-piles: the strong axis reports the flange width, the weak axis the
    // section depth, with the top inertia and area.
    Tapered(4, 29e6, 14.6, 14.6, 13.6, 13.6, 26.1, 26.1, 904, 904);
    Expect_Properties({100.0, 14.6, 904, 26.1, 29e6 * 904}, "H strong axis");
    Tapered(5, 29e6, 14.6, 14.6, 13.6, 13.6, 26.1, 26.1, 294, 294);
    Expect_Properties({100.0, 13.6, 294, 26.1, 29e6 * 294}, "H weak axis");

    // An embedded pole: the hole diameter is the width, the pole diameter
    // the third value.
    SectionRecord& pole = Tapered(6, 1.6e6, 10, 10, 0, 0, 78.5, 78.5, 490, 490);
    pole.SecDiameter = 30;
    Get_Pile_Properties_At_X(200.0);
    EXPECT_EQ(g_PileAtX.PileWidthAtX, 30.0);
    EXPECT_EQ(g_PileAtX.PileAuxAtX, 10.0);
    EXPECT_EQ(g_PileAtX.PileEIAtX, 1.6e6 * 490);
}

TEST(PileProperties, LineThroughTwoPoints) {
    double slope = 1, intercept = 1;
    Line_Through_Two_Points(2, 6, 10, 30, slope, intercept);
    EXPECT_EQ(slope, 5.0);
    EXPECT_EQ(intercept, 0.0);
    Line_Through_Two_Points(2, 6, 7, 7, slope, intercept);
    EXPECT_EQ(slope, 0.0);
    EXPECT_EQ(intercept, 7.0);
}

struct LoadCase {
    const char* what;
    std::vector<std::pair<double, double>> profile;    // (depth, load per length)
    std::vector<std::pair<int32_t, double>> expected;  // (node, nodal load); nodes at 0, 12, ..., 480
};

TEST(PileProperties, DistributedLoadAtNodes) {
    const LoadCase cases[] = {
        {"uniform over the pile", {{0, 5}, {480, 5}}, {{1, 5}, {2, 5}, {21, 5}, {41, 5}}},
        // The profile starts at 100: node 8 (78..90) gets nothing, node 9
        // (90..102) the 2 x 5 below 100 over its 12.
        {"starts below the head", {{100, 5}, {480, 5}}, {{8, 0}, {9, 10.0 / 12.0}, {10, 5}}},
        // A step from 2 to 8 at 27 inside node 3 (18..30): (9 x 2 + 3 x 8) / 12.
        {"step inside an interval", {{0, 2}, {27, 2}, {27, 8}, {480, 8}}, {{2, 2}, {3, 3.5}, {4, 8}}},
        // p = x / 10: the mean over each tributary length; the head and the
        // tip average over half an increment.
        {"linear", {{0, 0}, {480, 48}}, {{1, 0.3}, {21, 24}, {41, 47.7}}},
        {"none", {}, {{1, 0}, {20, 0}}},
    };
    for (const LoadCase& c : cases) {
        test::Reset_Pile_Run();
        g_Input.Options.NumPileIncrements = 40;
        g_Input.Sections.PileLength = 480.0;
        Generate_Nodes();
        const int32_t profile = 3;
        DistributedLoadData& dl = g_Input.DistLoads;
        dl.NumDistLoadPoints[profile] = static_cast<int32_t>(c.profile.size());
        for (std::size_t i = 1; i <= c.profile.size(); ++i) {
            dl.DistLoadDepth[i][profile] = c.profile[i - 1].first;
            dl.DistLoad[i][profile] = c.profile[i - 1].second;
        }
        for (auto [node, p] : c.expected)
            EXPECT_NEAR(fn_Distributed_Load_At_Node(g_Nodes.XNode[node], profile), p, 1e-12)
                << c.what << ", node " << node;
    }
}

}  // namespace
}  // namespace torvi
