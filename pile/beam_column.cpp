// Finite-difference beam-column solver and its small dense solver.
//
// The central-difference equation of node m,
//   R[m-1] y[m-2] + (-2R[m-1] - 2R[m] + Q h^2) y[m-1]
//     + (R[m-1] + 4R[m] + R[m+1] - 2Q h^2 + k[m] h^4) y[m]
//     + (-2R[m] - 2R[m+1] + Q h^2) y[m+1] + R[m+1] y[m+2] = W[m] h^4,
// is reduced from the tip upward to the recursion
//   y[m] = b[m] y[m-1] - a[m] y[m-2] + c[m] + e[m]
// (c from the nodal loads, e from the tip shear and tip moment).  The tip
// rows eliminate the two imaginary nodes beyond the tip through
//   R[N] (y[N+1] - 2y[N] + y[N-1]) / h^2 = TipMoment  and
//   R y''' + Q y' = TipShearForce at the tip;
// the head condition closes the recursion through a 4 or 5 unknown system
// over y[3], y[2], y[1] and the imaginary nodes y[0], y[-1] above the head.
//
// Units: internal units of the run (lb, in | kN, m).
#include "pile/beam_column.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "input/input_model.h"
#include "pile/pile_solution.h"

namespace torvi {

namespace {

constexpr double kSmallPivot = 1e-50;

// Work storage of the solver, rebuilt on every pass; x keeps the last
// solution of the head system (shown by the small-pivot dump).
struct BeamColumnWork {
    NodeReals a{}, b{}, c{}, e{}, d{};
    GaussMatrix A{};
    GaussVector rhs{}, x{};
};

constinit BeamColumnWork g_Work;

std::string Es(double v, int w, int d) { return Format_Scientific(v, w, d, g_Files.report.comma); }

// The Runtime Error No. 11 block with its three dumps, to one channel.
void Write_Pivot_Block(OutputChannel& ch, std::string_view key, int32_t k, double pivot, const GaussMatrix& A,
                       const GaussVector& b, const GaussVector& x) {
    Write_Catalogue_Block(key, {Format_Integer(k, 0), Es(pivot, 12, 5)}, {&ch});
    std::array<std::string, 25> a;
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j) a[(i - 1) * 5 + (j - 1)] = Es(A[i][j], 12, 4);
    Write_Catalogue_Block("RUN011/A",
                          {a[0],  a[1],  a[2],  a[3],  a[4],  a[5],  a[6],  a[7],  a[8],  a[9],  a[10], a[11], a[12],
                           a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24]},
                          {&ch});
    Write_Catalogue_Block("RUN011/b",
                          {Es(b[1], 12, 4), Es(b[2], 12, 4), Es(b[3], 12, 4), Es(b[4], 12, 4), Es(b[5], 12, 4)}, {&ch});
    Write_Catalogue_Block("RUN011/x",
                          {Es(x[1], 12, 4), Es(x[2], 12, 4), Es(x[3], 12, 4), Es(x[4], 12, 4), Es(x[5], 12, 4)}, {&ch});
}

// Value of a tip resistance curve (points 1..n, n >= 2, abscissae
// increasing) at t >= 0: linear between points, the last value beyond the
// last point.
double Tip_Curve_Value(const std::array<double, kMaxTipPoints + 1>& D, const std::array<double, kMaxTipPoints + 1>& V,
                       int32_t n, double t) {
    if (t > D[n]) return V[n];
    for (int32_t j = 2; j <= n; ++j) {
        if (t <= D[j]) {
            if (!(D[j] > D[j - 1])) return V[j - 1];
            return V[j - 1] + (t - D[j - 1]) * (V[j] - V[j - 1]) / (D[j] - D[j - 1]);
        }
    }
    return V[n];
}

// False (after Input Data Error No. 41) when a tip curve in use cannot be
// interpolated.
bool Tip_Curves_Usable() {
    const InputOptions& opt = g_Input.Options;
    const TipCurveData& tc = g_Input.TipCurves;
    struct Curve {
        bool used;
        int32_t points;
        const char* kind;
    } curves[2] = {{opt.b_TipShearCurve, tc.i_NumTipShearPoints, "shear"},
                   {opt.b_TipMomentCurve, tc.i_NumTipMomentPoints, "moment"}};
    for (const Curve& cv : curves) {
        if (cv.used && (cv.points < 2 || cv.points > kMaxTipPoints)) {
            Stop_With_Input_Error(41, "INP041", {cv.kind, Format_Integer(cv.points, 0), cv.kind});
            return false;
        }
    }
    return true;
}

}  // namespace

void Reset_Beam_Column_Work() {
    std::destroy_at(&g_Work);
    std::construct_at(&g_Work);
}

bool Gauss_Solver(GaussMatrix& A, GaussVector& b, GaussVector& x, int32_t n, SmallPivot small_pivot) {
    n = std::clamp<int32_t>(n, 1, 5);
    for (int32_t k = 1; k <= n; ++k) {
        if (!std::isfinite(A[k][k])) {
            // Coefficients that are not finite numbers come from a stiffness
            // or modulus that is not one: the solution is not a number, and
            // the caller's test fails this load case or driver step alone.
            for (int32_t i = 1; i <= n; ++i) x[i] = std::numeric_limits<double>::quiet_NaN();
            return true;
        }
        if (!(std::fabs(A[k][k]) >= kSmallPivot)) {
            if (small_pivot == SmallPivot::FailsPass) return false;
            Write_Pivot_Block(g_Files.report, "RUN011/report", k, A[k][k], A, b, x);
            Write_Pivot_Block(g_Files.messages, "RUN011/messages", k, A[k][k], A, b, x);
            Stop_Run_With_Error(Runtime_Error_Name(11), 211);
            return false;
        }
        for (int32_t i = k + 1; i <= n; ++i) {
            double f = A[i][k];
            if (f == 0.0) continue;
            f /= A[k][k];
            for (int32_t j = k; j <= n; ++j) A[i][j] -= f * A[k][j];
            b[i] -= f * b[k];
        }
    }
    x[n] = b[n] / A[n][n];
    for (int32_t i = n - 1; i >= 1; --i) {
        double sum = b[i];
        for (int32_t j = i + 1; j <= n; ++j) sum -= A[i][j] * x[j];
        x[i] = sum / A[i][i];
    }
    return true;
}

bool Solve_Beam_Column(int32_t pass, SmallPivot small_pivot) {
    NodeState& nd = g_Nodes;
    PileSolutionState& sol = g_Solution;
    BeamColumnWork& w = g_Work;
    const int32_t N = nd.i_NumNodes;
    const double h = nd.PileIncrement;

    if (N < 5 || N > kMaxNodes || !(h > 0.0) || !std::isfinite(h)) {
        Stop_With_Runtime_Error(62, "RUN062", {Format_Integer(N, 0), Es(h, 12, 4)});
        return false;
    }
    const int32_t type = sol.i_PileHeadLoadType;
    if (type < 1 || type > 5) {
        Stop_With_Input_Error(42, "INP042", {Format_Integer(type, 0)});
        return false;
    }
    if (!Tip_Curves_Usable()) return false;

    NodeReals& y = nd.YNode;
    NodeReals& R = nd.EINode;
    R[2] = R[1];
    if (pass == 1) {
        // A new load case: nothing of the previous case carries over.
        sol.dYmaxPrevious = 0.0;
        sol.TipShearForce = 0.0;
        sol.TipMoment = 0.0;
    }

    // Tip resistance from the deflection and rotation of the previous pass.
    const InputOptions& opt = g_Input.Options;
    const TipCurveData& tc = g_Input.TipCurves;
    sol.TipShearForce = opt.b_TipShearCurve ? Tip_Curve_Value(tc.TipShearDefl, tc.TipShearValue, tc.i_NumTipShearPoints,
                                                              std::fabs(y[N]))
                                            : 0.0;
    const double theta = (y[N] - y[N - 1]) / h;
    sol.TipMoment = opt.b_TipMomentCurve ? Tip_Curve_Value(tc.TipMomentRotation, tc.TipMomentValue,
                                                           tc.i_NumTipMomentPoints, std::fabs(theta))
                                         : 0.0;
    if (y[N] < 0.0) sol.TipShearForce = -sol.TipShearForce;
    if (theta > 0.0) sol.TipMoment = -sol.TipMoment;

    const double Q = sol.PileHeadAxialLoad;
    const double h2 = h * h, h3 = h2 * h, h4 = h2 * h2;
    const NodeReals& k = nd.EsNode;
    const NodeReals& W = nd.NodalLoad;

    // Tip node N.
    {
        const double RR = R[N] + R[N - 1];
        const double dN = k[N] * h4 + RR - 2.0 * Q * h2;
        w.d[N] = dN;
        w.a[N] = RR / dN;
        w.b[N] = 2.0 * (RR - Q * h2) / dN;
        w.c[N] = W[N] * h4 / dN;
        w.e[N] = (2.0 * h2 * sol.TipMoment - 2.0 * h3 * sol.TipShearForce) / dN;
    }
    // Node N-1: its equation holds the imaginary node N+1, which carries the
    // tip moment; eliminating it leaves -h^2 TipMoment on the right side.
    {
        const int32_t m = N - 1;
        const double g = 2.0 * R[m] - Q * h2;
        const double dm = 4.0 * R[m] + R[m - 1] + k[m] * h4 - 2.0 * Q * h2 - w.b[N] * g;
        w.d[m] = dm;
        w.a[m] = R[m - 1] / dm;
        w.b[m] = (2.0 * (R[m] * (1.0 - w.a[N]) + R[m - 1]) - (1.0 - w.a[N]) * Q * h2) / dm;
        w.c[m] = (W[m] * h4 + w.c[N] * g) / dm;
        w.e[m] = (w.e[N] * g - h2 * sol.TipMoment) / dm;
    }
    // General rows up to the head; R[0] is taken equal to R[1].
    for (int32_t m = N - 2; m >= 1; --m) {
        const double Rm = R[m], Rp = R[m + 1], Rmm = m > 1 ? R[m - 1] : R[1];
        const double f = 2.0 * Rm + (2.0 - w.b[m + 2]) * Rp - Q * h2;
        const double dm = (2.0 * Rm - Q * h2) * (2.0 - w.b[m + 1]) + k[m] * h4 + Rmm +
                          ((1.0 - w.a[m + 2]) - w.b[m + 1] * (2.0 - w.b[m + 2])) * Rp;
        w.d[m] = dm;
        w.a[m] = Rmm / dm;
        w.b[m] =
            (2.0 * (Rm + Rmm) - (1.0 - w.a[m + 1]) * Q * h2 - (2.0 * Rm + (2.0 - w.b[m + 2]) * Rp) * w.a[m + 1]) / dm;
        w.c[m] = (W[m] * h4 + f * w.c[m + 1] - Rp * w.c[m + 2]) / dm;
        w.e[m] = (f * w.e[m + 1] - Rp * w.e[m + 2]) / dm;
    }

    // Head condition.
    const double R1 = R[1];
    auto C = [&](int32_t m) { return w.c[m] + w.e[m]; };
    double y1 = 0.0, y2 = 0.0, y0 = 0.0, ym1 = 0.0;
    if (type == 5) {
        const double yt = sol.PileHeadDefl, S = sol.PileHeadSlope;
        y1 = yt;
        y2 = (C(2) + w.b[2] * yt + w.a[2] * 2.0 * h * S) / (w.a[2] + 1.0);
        y0 = y2 - 2.0 * h * S;
        ym1 = (w.b[1] * y0 + C(1) - yt) / w.a[1];
    } else {
        GaussMatrix& A = w.A;
        GaussVector& r = w.rhs;
        for (auto& row : A) row.fill(0.0);
        r.fill(0.0);
        int32_t n;
        if (type == 4) {
            // Unknowns y2, y1, y0, y-1.
            n = 4;
            A[1][1] = 1.0, A[1][2] = -2.0, A[1][3] = 1.0, r[1] = sol.PileHeadMoment * h2 / R1;
            A[2][2] = 1.0, r[2] = sol.PileHeadDefl;
            A[3][1] = 1.0, A[3][2] = -w.b[2], A[3][3] = w.a[2], r[3] = C(2);
            A[4][2] = 1.0, A[4][3] = -w.b[1], A[4][4] = w.a[1], r[4] = C(1);
        } else {
            // Unknowns y3, y2, y1, y0, y-1.
            n = 5;
            const double s = 2.0 - Q * h2 / R1;
            A[1][1] = 1.0, A[1][2] = -s, A[1][4] = s, A[1][5] = -1.0, r[1] = 2.0 * sol.PileHeadShear * h3 / R1;
            A[2][1] = 1.0, A[2][2] = -w.b[3], A[2][3] = w.a[3], r[2] = C(3);
            A[3][2] = 1.0, A[3][3] = -w.b[2], A[3][4] = w.a[2], r[3] = C(2);
            if (type == 1) {
                A[4][2] = 1.0, A[4][3] = -2.0, A[4][4] = 1.0, r[4] = sol.PileHeadMoment * h2 / R1;
            } else if (type == 2) {
                A[4][2] = 1.0, A[4][4] = -1.0, r[4] = 2.0 * h * sol.PileHeadSlope;
            } else {
                // The head moment equals Kr times the head slope.
                const double f = h * sol.PileHeadRotStiffness / (2.0 * R1);
                A[4][2] = 1.0 - f, A[4][3] = -2.0, A[4][4] = 1.0 + f, r[4] = 0.0;
            }
            A[5][3] = 1.0, A[5][4] = -w.b[1], A[5][5] = w.a[1], r[5] = C(1);
        }
        if (!Gauss_Solver(A, r, w.x, n, small_pivot)) return false;
        if (n == 4) {
            y2 = w.x[1], y1 = w.x[2], y0 = w.x[3], ym1 = w.x[4];
        } else {
            y2 = w.x[2], y1 = w.x[3], y0 = w.x[4], ym1 = w.x[5];
        }
    }

    // Back substitution from the head and the largest change of deflection
    // (a not-a-number change is kept, so the caller's test sees it).
    double dYmax = std::max(std::fabs(y[1] - y1), std::fabs(y[2] - y2));
    int32_t node = 2;
    y[1] = y1;
    y[2] = y2;
    sol.YAboveHead1 = y0;
    sol.YAboveHead2 = ym1;
    for (int32_t m = 3; m <= N; ++m) {
        const double v = w.b[m] * y[m - 1] - w.a[m] * y[m - 2] + C(m);
        const double change = std::fabs(y[m] - v);
        if (change > dYmax || (std::isnan(change) && !std::isnan(dYmax))) {
            dYmax = change;
            node = m;
        }
        y[m] = v;
    }
    if (std::isnan(y1) || std::isnan(y2)) dYmax = std::nan("");
    sol.dYmax = dYmax;
    sol.i_dYmaxNode = node;
    sol.Delta_dYmax = std::fabs(dYmax - sol.dYmaxPrevious);
    sol.dYmaxPrevious = dYmax;
    y[N + 1] = 2.0 * y[N] - y[N - 1];
    return true;
}

}  // namespace torvi
