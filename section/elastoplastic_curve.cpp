// Equivalent elastoplastic moment-curvature curve of one thrust of the
// current section.  Units of the section analysis (rad/in, in-kip, kip-in^2
// | rad/m, kN-m, kN-m^2).
#include "section/elastoplastic_curve.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/catalogue.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "input/input_model.h"
#include "section/mc_report.h"
#include "section/mphi_state.h"

namespace torvi {

namespace {

constexpr double kAreaTolerance = 0.0001;  // accepted |area difference| / area under the computed curve
constexpr int32_t kMaxBisections = 50;

using CurveRow = std::array<double, kMaxCurvePoints + 1>;

// Sum over the points k = ky+2..n of (phi(k) - phi(k-1)) / 2 times the
// bilinear moment at phi(k) (ei phi(k) below the plateau curvature mp / ei,
// mp from there on) less the computed moment m(k); positive when the
// bilinear curve lies above the computed one.
double Bilinear_Area_Difference(const CurveRow& phi, const CurveRow& m, int32_t ky, int32_t n, double ei, double mp) {
    const double phi_p = mp / ei;
    double d = 0.0;
    for (int32_t k = ky + 2; k <= n; ++k) {
        const double bilinear = phi[k] < phi_p ? ei * phi[k] : mp;
        d += 0.5 * (phi[k] - phi[k - 1]) * (bilinear - m[k]);
    }
    return d;
}

}  // namespace

void Compute_Equivalent_Elastoplastic_Curve(int32_t j) {
    MPhiState& t = g_MPhi;
    const int32_t row = std::clamp(j, 1, kMaxSectionThrusts);
    const int32_t n = std::clamp(t.i_MPhiNumPoints[row], 0, kMaxCurvePoints);
    const int32_t ky = t.i_MPhiYieldPoint[row];
    const auto& phi = t.MPhiCurvature[row];
    const auto& m = t.MPhiMoment[row];
    t.b_EPCurve[row] = false;

    // No first-yield point on the curve (or none with a positive moment):
    // the computed curve stays the curve of this thrust.
    if (ky < 1 || ky > n || !(m[ky] > 0.0) || !(phi[ky] > 0.0)) {
        Write_Catalogue_Block("NOTE/elastoplastic", {Format_Integer(row, 0)}, {&g_Files.report});
        return;
    }

    // First yield and the elastic stiffness through it; the ultimate
    // curvature is the last of the curve.
    const double phi_y = phi[ky], m_y = m[ky];
    const double ei_e = m_y / phi_y;
    const double phi_u = phi[n];

    // Moments of the first-yield point and of points ky+2..n: their mean,
    // smallest and largest bracket the plateau; the area under the computed
    // curve is taken from point ky+1 to the last point.
    double sum = m_y, lo = m_y, hi = m_y, area = 0.0;
    for (int32_t k = ky + 2; k <= n; ++k) {
        sum += m[k];
        lo = std::min(lo, m[k]);
        hi = std::max(hi, m[k]);
        area += 0.5 * (m[k - 1] + m[k]) * (phi[k] - phi[k - 1]);
    }
    double mp = n > ky + 1 ? sum / (n - ky) : m_y;

    // Bisection on Mp: the bilinear curve, taken at the computed curvatures
    // beyond point ky + 1, balances the computed moments there, measured
    // against the area under the computed curve.
    if (n > ky + 1 && area > 0.0) {
        for (int32_t pass = 1; pass <= kMaxBisections; ++pass) {
            const double d = Bilinear_Area_Difference(phi, m, ky, n, ei_e, mp);
            if (std::fabs(d) / area < kAreaTolerance || pass == kMaxBisections) break;
            if (d > 0.0) {
                hi = mp;
                mp = 0.5 * (mp + lo);
            } else {
                lo = mp;
                mp = 0.5 * (mp + hi);
            }
        }
    }

    // The plateau starts no later than the last curvature, so that the
    // four points keep ascending curvatures.
    mp = std::min(mp, ei_e * phi_u);
    t.EPCurvature[row] = {0.0, 0.0, phi_y, mp / ei_e, phi_u};
    t.EPMoment[row] = {0.0, 0.0, m_y, mp, mp};
    t.EPEI[row] = {0.0, ei_e, ei_e, ei_e, mp / phi_u};
    t.b_EPCurve[row] = true;

    if (g_Input.Options.b_SummaryOnly) return;
    Write_Moment_Curvature_Table(1, 1);
    for (int32_t p = 1; p <= kNumEPPoints; ++p)
        Write_Elastoplastic_Row(t.EPCurvature[row][p], t.EPMoment[row][p], t.EPEI[row][p]);
}

}  // namespace torvi
