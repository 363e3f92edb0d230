// Beam-column solver against closed-form solutions: a long elastic pile on a
// constant subgrade (beam on an elastic foundation, with and without axial
// thrust and a uniform lateral load) for the five pile-head conditions, a
// cantilever loaded by a tip moment and a tip shear, and the small-pivot
// and input-error paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/error_stop.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "input/input_model.h"
#include "pile/beam_column.h"
#include "pile/nodal_results.h"
#include "pile/nodes.h"
#include "pile/pile_solution.h"
#include "tests/harness.h"
#include "tests/pile_test_state.h"

namespace torvi {
namespace {

// Closed-form solution of EI y'''' + Q y'' + k y = w on x >= 0 that decays
// with depth: y = w/k + exp(-a x) (C1 cos b x + C2 sin b x), where
// a^2 = lambda^2 - Q/(4 EI), b^2 = lambda^2 + Q/(4 EI), lambda^4 = k/(4 EI).
// Head conditions: moment M = EI y'', shear V = EI y''' + Q y', slope y'.
struct Winkler {
    double EI, k, Q, w;
    double lambda, a, b, C1 = 0.0, C2 = 0.0;

    Winkler(double EI_, double k_, double Q_, double w_) : EI(EI_), k(k_), Q(Q_), w(w_) {
        lambda = std::pow(k / (4.0 * EI), 0.25);
        a = std::sqrt(lambda * lambda - Q / (4.0 * EI));
        b = std::sqrt(lambda * lambda + Q / (4.0 * EI));
    }
    // Coefficients of C1 and C2 in y, y', y'', y''' at the head.
    double D[4][2] = {};
    void Derivatives() {
        D[0][0] = 1.0, D[0][1] = 0.0;
        D[1][0] = -a, D[1][1] = b;
        D[2][0] = a * a - b * b, D[2][1] = -2.0 * a * b;
        D[3][0] = a * (3.0 * b * b - a * a), D[3][1] = b * (3.0 * a * a - b * b);
    }
    // Rows of the head conditions: [coef C1, coef C2, right side].
    void Shear(double V, double* r) { r[0] = EI * D[3][0] + Q * D[1][0], r[1] = EI * D[3][1] + Q * D[1][1], r[2] = V; }
    void Moment(double M, double* r) { r[0] = EI * D[2][0], r[1] = EI * D[2][1], r[2] = M; }
    void Slope(double S, double* r) { r[0] = D[1][0], r[1] = D[1][1], r[2] = S; }
    void Deflection(double yt, double* r) { r[0] = 1.0, r[1] = 0.0, r[2] = yt - w / k; }
    void RotStiffness(double Kr, double* r) {
        r[0] = EI * D[2][0] - Kr * D[1][0], r[1] = EI * D[2][1] - Kr * D[1][1], r[2] = 0.0;
    }
    void Solve(int type, double c1, double c2) {
        Derivatives();
        double r1[3], r2[3];
        if (type <= 3)
            Shear(c1, r1);
        else
            Deflection(c1, r1);
        if (type == 1 || type == 4)
            Moment(c2, r2);
        else if (type == 3)
            RotStiffness(c2, r2);
        else
            Slope(c2, r2);
        const double det = r1[0] * r2[1] - r1[1] * r2[0];
        C1 = (r1[2] * r2[1] - r1[1] * r2[2]) / det;
        C2 = (r1[0] * r2[2] - r1[2] * r2[0]) / det;
    }
    double HeadDeflection() const { return w / k + C1; }
    double HeadSlope() const { return -a * C1 + b * C2; }
    double HeadMoment() const { return EI * ((a * a - b * b) * C1 - 2.0 * a * b * C2); }
    double HeadShear() const {
        const double d3 = a * (3.0 * b * b - a * a) * C1 + b * (3.0 * a * a - b * b) * C2;
        return EI * d3 + Q * HeadSlope();
    }
    double MomentAt(double x) const {
        const double A2 = (a * a - b * b) * C1 - 2.0 * a * b * C2, B2 = 2.0 * a * b * C1 + (a * a - b * b) * C2;
        return EI * std::exp(-a * x) * (A2 * std::cos(b * x) + B2 * std::sin(b * x));
    }
    // Largest |moment|, sampled finely over the depth where it can occur.
    double MaxMoment() const {
        double m = 0.0;
        for (int j = 0; j <= 40000; ++j) m = std::max(m, std::fabs(MomentAt(j * (8.0 / lambda) / 40000)));
        return m;
    }
};

// A steel pile (E = 29e6 psi, I = 1000 in^4) in a subgrade of 2000 lb/in^2:
// lambda = 0.01146 /in; the pile is 16 / lambda long, so the tip changes the
// head values by less than exp(-16).
constexpr double kEI = 2.9e10;
constexpr double kEs = 2000.0;
const double kLambda = std::pow(kEs / (4.0 * kEI), 0.25);
const double kLength = 16.0 / kLambda;
const double kQ = 0.3 * 2.0 * std::sqrt(kEs * kEI);  // 30 % of the thrust at which the decay vanishes

TEST(WinklerClosedForm, ReproducesTheTextbookFormulas) {
    const double V = 10000.0, M = 1.0e6, l = kLambda;
    Winkler free_v(kEI, kEs, 0, 0), free_m(kEI, kEs, 0, 0), fixed(kEI, kEs, 0, 0);
    free_v.Solve(1, V, 0.0);
    free_m.Solve(1, 0.0, M);
    fixed.Solve(2, V, 0.0);
    EXPECT_NEAR(free_v.HeadDeflection(), 2 * V * l / kEs, 1e-12);
    EXPECT_NEAR(free_v.MaxMoment() / (0.3224 * V / l), 1.0, 1e-4);
    EXPECT_NEAR(free_m.HeadDeflection(), 2 * M * l * l / kEs, 1e-12);
    EXPECT_NEAR(fixed.HeadDeflection(), V * l / kEs, 1e-12);
    EXPECT_NEAR(fixed.HeadMoment() / (-V / (2 * l)), 1.0, 1e-12);
}

struct HeadCase {
    const char* name;
    int type;
    double c1, c2, Q, w;
};

const HeadCase kHeadCases[] = {
    {"free head, shear", 1, 10000.0, 0.0, 0.0, 0.0},
    {"free head, moment", 1, 0.0, 1.0e6, 0.0, 0.0},
    {"fixed head, shear", 2, 10000.0, 0.0, 0.0, 0.0},
    {"shear and slope", 2, 10000.0, -0.002, 0.0, 0.0},
    {"shear and rotational stiffness", 3, 10000.0, 3.0e9, 0.0, 0.0},
    {"deflection and moment", 4, 0.5, 2.0e6, 0.0, 0.0},
    {"deflection and slope", 5, 0.5, -0.004, 0.0, 0.0},
    {"shear and moment with axial thrust", 1, 10000.0, 1.0e6, kQ, 0.0},
    {"fixed head with axial thrust", 2, 10000.0, 0.0, kQ, 0.0},
    {"free head with distributed load", 1, 10000.0, 0.0, 0.0, 5.0},
    {"deflection and slope with distributed load", 5, 0.1, -0.001, kQ, 5.0},
};

// Head values of the finite-difference solution of one case.
struct Solved {
    double y0, slope, moment, shear, max_moment;
};

Solved Solve_Case(const HeadCase& c, int increments) {
    test::Reset_Pile_Run();
    test::Uniform_Pile(increments, kLength, kEI, kEs, c.w);
    PileSolutionState& s = g_Solution;
    s.i_PileHeadLoadType = c.type;
    s.PileHeadAxialLoad = c.Q;
    switch (c.type) {
        case 1:
            s.PileHeadShear = c.c1, s.PileHeadMoment = c.c2;
            break;
        case 2:
            s.PileHeadShear = c.c1, s.PileHeadSlope = c.c2;
            break;
        case 3:
            s.PileHeadShear = c.c1, s.PileHeadRotStiffness = c.c2;
            break;
        case 4:
            s.PileHeadDefl = c.c1, s.PileHeadMoment = c.c2;
            break;
        default:
            s.PileHeadDefl = c.c1, s.PileHeadSlope = c.c2;
            break;
    }
    Solve_Beam_Column(1);
    EXPECT_EQ(g_Run.i_ErrorStatus, 0) << c.name;
    Solved r{g_Nodes.YNode[1], 0, 0, 0, 0};
    for (int32_t i = 1; i <= g_Nodes.i_NumNodes; ++i) {
        Compute_Node_Results(i);
        r.max_moment = std::max(r.max_moment, std::fabs(g_Nodes.MomentNode[i]));
    }
    r.slope = g_Solution.HeadSlopeComputed;
    r.moment = g_Nodes.MomentNode[1];
    r.shear = g_Nodes.ShearNode[1];
    // The head values the load type leaves free are filled in.
    if (c.type == 2 || c.type == 3 || c.type == 5) {
        EXPECT_EQ(g_Solution.PileHeadMoment, r.moment) << c.name;
    }
    if (c.type == 4 || c.type == 5) {
        EXPECT_EQ(g_Solution.PileHeadShear, r.shear) << c.name;
    }
    return r;
}

// Error of a value relative to its own size, or to the natural size of its
// kind when the exact value is zero (a free head has no moment).
double Relative(double fd, double exact, double natural) {
    return std::fabs(fd - exact) / std::max(std::fabs(exact), natural);
}

// Central differences are second-order accurate, so with (lambda h)^2, the
// node spacing measured against the decay length, as the yardstick every
// head value and the largest moment stay within 1.5 (lambda h)^2 relative of
// the exact solution: the leading error coefficients of these cases lie
// between 0.1 and 1.1 (the largest is the head moment under a prescribed
// deflection and slope, where the moment comes from a second difference of
// deflections that are themselves in error).  The head values converge with
// an observed order of 2 between 100 and 500 increments; the largest moment
// is sampled at the nodes, so it only has to improve.
TEST(BeamColumnSolver, MatchesTheElasticFoundationSolutionForEveryHeadCondition) {
    const int kIncrements[3] = {40, 100, 500};
    for (const HeadCase& c : kHeadCases) {
        Winkler exact(kEI, kEs, c.Q, c.w);
        exact.Solve(c.type, c.c1, c.c2);
        const double want[5] = {exact.HeadDeflection(), exact.HeadSlope(), exact.HeadMoment(), exact.HeadShear(),
                                exact.MaxMoment()};
        const char* what[5] = {"head deflection", "head slope", "head moment", "head shear", "largest moment"};
        const double y_size = std::fabs(want[0]), m_size = want[4];
        const double natural[5] = {y_size, y_size * kLambda, m_size, m_size * kLambda, m_size};
        double err[3][5];
        for (int n = 0; n < 3; ++n) {
            const Solved r = Solve_Case(c, kIncrements[n]);
            const double got[5] = {r.y0, r.slope, r.moment, r.shear, r.max_moment};
            const double lh = kLambda * kLength / kIncrements[n];
            for (int q = 0; q < 5; ++q) {
                err[n][q] = Relative(got[q], want[q], natural[q]);
                EXPECT_LT(err[n][q], 1.5 * lh * lh)
                    << c.name << ", " << what[q] << ", " << kIncrements[n] << " increments";
            }
        }
        for (int q = 0; q < 5; ++q) {
            // A value the head condition prescribes is exact at every spacing.
            if (err[0][q] < 1e-9) {
                EXPECT_LT(err[2][q], 1e-9) << c.name << ", " << what[q];
                continue;
            }
            EXPECT_LT(err[2][q], err[0][q]) << c.name << ", " << what[q];
            if (q == 4) continue;
            EXPECT_LT(err[1][q], err[0][q]) << c.name << ", " << what[q];
            const double order = std::log(err[1][q] / err[2][q]) / std::log(5.0);
            EXPECT_NEAR(order, 2.0, 0.25) << c.name << ", " << what[q];
        }
    }
}

// A cantilever without soil, fixed at the head (deflection and slope 0),
// loaded at the tip through flat tip resistance curves.
void Cantilever(int32_t increments, double length, double EI) {
    test::Reset_Pile_Run();
    test::Uniform_Pile(increments, length, EI, 0.0);
    g_Solution.i_PileHeadLoadType = 5;
}

void Flat_Tip_Curve(bool moment, double value) {
    TipCurveData& tc = g_Input.TipCurves;
    if (moment) {
        g_Input.Options.b_TipMomentCurve = true;
        tc.i_NumTipMomentPoints = 2;
        tc.TipMomentRotation[1] = 0.0, tc.TipMomentRotation[2] = 1.0;
        tc.TipMomentValue[1] = value, tc.TipMomentValue[2] = value;
    } else {
        g_Input.Options.b_TipShearCurve = true;
        tc.i_NumTipShearPoints = 2;
        tc.TipShearDefl[1] = 0.0, tc.TipShearDefl[2] = 10.0;
        tc.TipShearValue[1] = value, tc.TipShearValue[2] = value;
    }
}

// A tip moment M bends the cantilever into y = M x^2 / (2 EI) with the
// constant moment M; central differences are exact for this quadratic, so
// every spacing must reproduce it to rounding (without the tip-moment term
// in the row of node N-1 the error would grow as the spacing shrinks).
TEST(BeamColumnSolver, TipMomentBendsACantileverExactly) {
    const double L = 480.0, EI = 2.9e10, M = 5.0e6;
    for (int32_t increments : {40, 100, 500}) {
        Cantilever(increments, L, EI);
        Flat_Tip_Curve(true, M);
        Solve_Beam_Column(1);
        ASSERT_EQ(g_Run.i_ErrorStatus, 0);
        EXPECT_EQ(g_Solution.TipMoment, M);  // no rotation yet: the curve's value as it stands
        const int32_t N = g_Nodes.i_NumNodes;
        for (int32_t i = 1; i <= N; ++i) {
            const double x = g_Nodes.XNode[i];
            EXPECT_NEAR(g_Nodes.YNode[i], M * x * x / (2.0 * EI), 1e-9 * M * L * L / (2.0 * EI))
                << increments << " increments, node " << i;
        }
        for (int32_t i = 1; i <= N; ++i) Compute_Node_Results(i);
        for (int32_t i : {1, N / 2, N - 1, N}) {
            EXPECT_NEAR(g_Nodes.MomentNode[i], M, 1e-6 * M) << increments << " increments, node " << i;
            EXPECT_NEAR(g_Nodes.ShearNode[i], 0.0, 1e-6 * M / L) << increments << " increments, node " << i;
        }
    }
}

// A tip shear V (the resistance of the tip, acting against a positive
// deflection) gives y(L) = -V L^3 / (3 EI), M(x) = V (x - L) and the shear V
// along the pile.  The slope row at the head is a central difference, exact
// only to second order for this cubic: the tip deflection is in error by
// (h/L)^2 / 2 relative.
TEST(BeamColumnSolver, TipShearLoadsACantileverToSecondOrder) {
    const double L = 480.0, EI = 2.9e10, V = 20000.0;
    const double exact = -V * L * L * L / (3.0 * EI);
    double err[3];
    const int32_t kIncrements[3] = {40, 100, 500};
    for (int n = 0; n < 3; ++n) {
        Cantilever(kIncrements[n], L, EI);
        Flat_Tip_Curve(false, V);
        Solve_Beam_Column(1);
        ASSERT_EQ(g_Run.i_ErrorStatus, 0);
        const int32_t N = g_Nodes.i_NumNodes;
        const double h = g_Nodes.PileIncrement;
        err[n] = std::fabs(g_Nodes.YNode[N] - exact) / std::fabs(exact);
        EXPECT_NEAR(err[n], 0.5 * (h / L) * (h / L), 0.05 * (h / L) * (h / L)) << kIncrements[n];
        for (int32_t i = 1; i <= N; ++i) Compute_Node_Results(i);
        EXPECT_EQ(g_Nodes.ShearNode[N], V);
        EXPECT_EQ(g_Nodes.MomentNode[N], 0.0);
        for (int32_t i : {2, N / 2, N - 1}) {
            EXPECT_NEAR(g_Nodes.MomentNode[i], V * (g_Nodes.XNode[i] - L), 1e-3 * V * L) << i;
            EXPECT_NEAR(g_Nodes.ShearNode[i], V, 1e-6 * V) << i;
        }
    }
    EXPECT_NEAR(err[1] / err[2], 25.0, 0.5);
}

struct TipCase {
    double yN, yN1;        // deflections of the tip and the node above before the pass
    double shear, moment;  // tip values of the pass
};

// Tip curves: shear (0, 0) - (1, 100) - (2, 150); moment (0, 0) - (0.01, 50).
// The values oppose the tip deflection and rotation and stay at the last
// point beyond the curve.
TEST(BeamColumnSolver, TipResistanceFollowsItsCurvesWithSigns) {
    const double h = 12.0;
    const TipCase cases[] = {
        {0.25, 0.25, 25.0, 0.0},           // rotation 0
        {-0.25, -0.25, -25.0, 0.0},        // negative deflection, negative shear
        {1.5, 1.5 - 0.06, 125.0, -25.0},   // rotation 0.005, moment against it
        {-3.0, -3.0 + 0.6, -150.0, 50.0},  // beyond both curves, negative rotation
    };
    for (const TipCase& c : cases) {
        test::Reset_Pile_Run();
        test::Uniform_Pile(40, 40 * h, 2.9e10, 2000.0);
        g_Solution.i_PileHeadLoadType = 1;
        InputOptions& opt = g_Input.Options;
        TipCurveData& tc = g_Input.TipCurves;
        opt.b_TipShearCurve = opt.b_TipMomentCurve = true;
        tc.i_NumTipShearPoints = 3;
        tc.TipShearDefl[1] = 0, tc.TipShearDefl[2] = 1, tc.TipShearDefl[3] = 2;
        tc.TipShearValue[1] = 0, tc.TipShearValue[2] = 100, tc.TipShearValue[3] = 150;
        tc.i_NumTipMomentPoints = 2;
        tc.TipMomentRotation[1] = 0, tc.TipMomentRotation[2] = 0.01;
        tc.TipMomentValue[1] = 0, tc.TipMomentValue[2] = 50;
        g_Nodes.YNode[41] = c.yN;
        g_Nodes.YNode[40] = c.yN1;
        Solve_Beam_Column(2);
        ASSERT_EQ(g_Run.i_ErrorStatus, 0);
        EXPECT_NEAR(g_Solution.TipShearForce, c.shear, 1e-9) << c.yN;
        EXPECT_NEAR(g_Solution.TipMoment, c.moment, 1e-9) << c.yN;
    }
}

// Pass bookkeeping: the first pass of a case starts from nothing of the
// previous case, the largest change of deflection is found with its node,
// and the image node beyond the tip is extrapolated.
TEST(BeamColumnSolver, PassBookkeeping) {
    test::Reset_Pile_Run();
    test::Uniform_Pile(100, kLength, kEI, kEs);
    g_Solution.i_PileHeadLoadType = 1;
    g_Solution.PileHeadShear = 10000.0;
    g_Solution.dYmaxPrevious = 7.0;
    g_Solution.TipShearForce = 3.0;
    g_Solution.TipMoment = 4.0;
    Solve_Beam_Column(1);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0);
    const int32_t N = g_Nodes.i_NumNodes;
    EXPECT_EQ(g_Solution.TipShearForce, 0.0);
    EXPECT_EQ(g_Solution.TipMoment, 0.0);
    // From rest the largest change is the head deflection, reported at node 2.
    EXPECT_EQ(g_Solution.dYmax, std::fabs(g_Nodes.YNode[1]));
    EXPECT_EQ(g_Solution.i_dYmaxNode, 2);
    EXPECT_EQ(g_Solution.Delta_dYmax, g_Solution.dYmax);
    EXPECT_EQ(g_Nodes.YNode[N + 1], 2.0 * g_Nodes.YNode[N] - g_Nodes.YNode[N - 1]);

    // The same pass again changes nothing.
    const double first = g_Solution.dYmax;
    Solve_Beam_Column(2);
    EXPECT_LT(g_Solution.dYmax, 1e-12 * first);
    EXPECT_NEAR(g_Solution.Delta_dYmax, first, 1e-12 * first);

    // A change deep in the pile is found at its node.
    g_Nodes.YNode[60] += 1.0;
    Solve_Beam_Column(3);
    EXPECT_EQ(g_Solution.i_dYmaxNode, 60);
    EXPECT_NEAR(g_Solution.dYmax, 1.0, 1e-9);
}

struct BadInput {
    const char* what;
    int32_t nodes;
    double spacing;
    int32_t load_type;
    int32_t shear_points, moment_points;
    int32_t status;
};

// Faulty solver input ends the run with a numbered error and leaves the
// deflections of the previous pass untouched.
TEST(BeamColumnSolver, FaultyInputEndsTheRunWithANumberedError) {
    const BadInput cases[] = {
        {"load type 0", 41, 12.0, 0, 0, 0, 142},
        {"load type 6", 41, 12.0, 6, 0, 0, 142},
        {"tip shear curve of 1 point", 41, 12.0, 1, 1, 0, 141},
        {"tip moment curve of 0 points", 41, 12.0, 1, 0, -1, 141},
        {"tip shear curve of 53 points", 41, 12.0, 1, 53, 0, 141},
        {"four nodes", 4, 12.0, 1, 0, 0, 262},
        {"502 nodes", 502, 12.0, 1, 0, 0, 262},
        {"zero spacing", 41, 0.0, 1, 0, 0, 262},
    };
    for (const BadInput& c : cases) {
        test::Reset_Pile_Run();
        test::Uniform_Pile(40, 480.0, kEI, kEs);
        g_Nodes.YNode.fill(0.125);
        g_Nodes.i_NumNodes = c.nodes;
        g_Nodes.PileIncrement = c.spacing;
        g_Solution.i_PileHeadLoadType = c.load_type;
        g_Solution.PileHeadShear = 1000.0;
        g_Input.Options.b_TipShearCurve = c.shear_points != 0;
        g_Input.TipCurves.i_NumTipShearPoints = c.shear_points;
        g_Input.Options.b_TipMomentCurve = c.moment_points != 0;
        g_Input.TipCurves.i_NumTipMomentPoints = std::max(c.moment_points, 0);
        std::string messages;
        const std::string report = test::Capture_Channel(
            g_Files.report, [&] { messages = test::Capture_Channel(g_Files.messages, [&] { Solve_Beam_Column(1); }); });
        EXPECT_EQ(g_Run.i_ErrorStatus, c.status) << c.what;
        const std::string heading = c.status < 200
                                        ? "**** Input Data Error No. " + std::to_string(c.status - 100) + " ****"
                                        : "**** Runtime Error No. " + std::to_string(c.status - 200) + " ****";
        EXPECT_NE(report.find(heading), std::string::npos) << c.what << "\n" << report;
        EXPECT_NE(messages.find(heading), std::string::npos) << c.what;
        EXPECT_NE(report.find("Torvi ended prematurely"), std::string::npos) << c.what;
        for (int32_t i = 1; i <= 41; ++i) ASSERT_EQ(g_Nodes.YNode[i], 0.125) << c.what;
    }
}

// The last pivot is tested like the others: a system singular only in its
// last row is Runtime Error No. 11 with the dumps of the reduced system and
// of the solution as it stood, not a division by zero.
TEST(GaussSolver, SingularLastPivotIsRuntimeError11) {
    test::Reset_Pile_Run();
    GaussMatrix A{};
    GaussVector b{}, x{};
    A[1][1] = 2.0, A[2][2] = 1.0, A[3][3] = 1.0, A[4][4] = 1.0;
    A[5][1] = 2.0, A[5][2] = 1.0, A[5][3] = 1.0, A[5][4] = 1.0;
    b.fill(1.0);
    x.fill(7.0);
    std::string messages;
    const std::string report = test::Capture_Channel(g_Files.report, [&] {
        messages = test::Capture_Channel(g_Files.messages, [&] { EXPECT_FALSE(Gauss_Solver(A, b, x, 5)); });
    });
    EXPECT_EQ(g_Run.i_ErrorStatus, 211);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(x[i], 7.0);
    const std::string row =
        "A[1,1] =   2.0000E+00     A[1,2] =   0.0000E+00     A[1,3] =   0.0000E+00     "
        "A[1,4] =   0.0000E+00     A[1,5] =   0.0000E+00     \n";
    const std::string last =
        "A[5,1] =   0.0000E+00     A[5,2] =   0.0000E+00     A[5,3] =   0.0000E+00     "
        "A[5,4] =   0.0000E+00     A[5,5] =   0.0000E+00     \n";
    const std::string tail =
        "          Node number = 5\n"
        "          Pivot value =  0.00000E+00\n"
        "\n"
        "Solution: This error usually occurs when a lateral bearing capacity failure occurs. \n"
        "          Reduce the load on the pile and repeat the analysis.\n"
        "          You may also consider increasing pile diameter or pile length.\n"
        "\n\n[A] matrix \n\n" +
        row;
    const std::string vectors = last +
                                "\n\n\n{b} vector \n\nb{1} =   1.0000E+00     \nb{2} =   1.0000E+00     \n"
                                "b{3} =   1.0000E+00     \nb{4} =   1.0000E+00     \nb{5} =  -3.0000E+00     \n"
                                "\n\n\n{x} vector \n\nx{1} =   7.0000E+00     \n";
    EXPECT_EQ(report.rfind("\n\n**** Runtime Error No. 11 ****\n\n"
                           "Problem:  Solution failed due to small pivot value in Gauss solver.\n" +
                               tail,
                           0),
              0u)
        << report;
    EXPECT_NE(report.find(vectors), std::string::npos) << report;
    EXPECT_NE(report.find("Torvi ended prematurely due to runtime error number RUN00011"), std::string::npos);
    EXPECT_EQ(
        messages.rfind(
            "\n\n**** Runtime Error No. 11 ****\n\nProblem:  Solution failed due to small pivot value.\n" + tail, 0),
        0u)
        << messages;
    EXPECT_NE(messages.find(vectors), std::string::npos);
}

// A pile without soil under a free head has no stable solution: the solver
// stops with Runtime Error No. 11 and keeps the deflections of the last pass.
TEST(GaussSolver, PileWithoutSoilUnderShearIsRuntimeError11) {
    test::Reset_Pile_Run();
    test::Uniform_Pile(40, 480.0, kEI, 0.0);
    g_Nodes.YNode.fill(0.25);
    g_Solution.i_PileHeadLoadType = 1;
    g_Solution.PileHeadShear = 1000.0;
    const std::string report = test::Capture_Channel(
        g_Files.report, [&] { test::Capture_Channel(g_Files.messages, [&] { Solve_Beam_Column(1); }); });
    EXPECT_EQ(g_Run.i_ErrorStatus, 211);
    EXPECT_NE(report.find("**** Runtime Error No. 11 ****"), std::string::npos);
    for (int32_t i = 1; i <= 42; ++i) EXPECT_EQ(g_Nodes.YNode[i], 0.25) << i;
}

}  // namespace
}  // namespace torvi
