// Moment-curvature working tables of the current section, their reset, and
// the table-row interpolation.
#include "section/mphi_state.h"

#include <algorithm>
#include <memory>

namespace torvi {

constinit MPhiState g_MPhi;

void Reset_MPhi_State() {
    std::destroy_at(&g_MPhi);
    std::construct_at(&g_MPhi);
}

void Interpolate_Section_Table_Row(const int32_t& j, const double& x, double& y, const CurveTable<double>& X,
                                   const CurveTable<double>& Y, const int32_t& n) {
    const int32_t row = std::clamp(j, 1, kMaxSectionThrusts);
    const int32_t points = std::clamp(n, 1, kMaxCurvePoints);
    const auto& xs = X[row];
    const auto& ys = Y[row];
    if (points == 1) {
        y = ys[1];
        return;
    }
    // Beyond the last point the table holds its last value.
    if (x > xs[points]) {
        y = ys[points];
        return;
    }
    int32_t k = 1;
    while (k < points - 1 && x > xs[k + 1]) ++k;
    const double width = xs[k + 1] - xs[k];
    if (width == 0.0) {
        y = ys[k];
        return;
    }
    y = ys[k] + (x - xs[k]) * (ys[k + 1] - ys[k]) / width;
}

}  // namespace torvi
