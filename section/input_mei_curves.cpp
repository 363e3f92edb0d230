// Input M-EI curves of a section: refinement of each curve, the section's
// moment-curvature tables and thrusts, the report note and plot records.
// Units: input in-lb, lb-in^2, lb (US) or kN-m, kN-m^2, kN (SI); tables in
// kip-in, kip-in^2, rad/in, kips | kN-m, kN-m^2, rad/m, kN.
#include "section/input_mei_curves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/plot_file.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "input/input_model.h"
#include "section/mc_tables.h"
#include "section/section_tables.h"

namespace torvi {

namespace {

// A working curve: the input points after an optional leading zero point.
struct WorkingCurve {
    std::array<double, kMaxMEIPoints + 2> moment{}, ei{};
    int32_t count = 0;
};

int32_t Point_Count(const SectionRecord& rec, int32_t t) { return std::clamp(rec.i_SecUserNumPoints[t], 0, kMaxMEIPoints); }

// Every curve has two points or more, each with a finite positive EI (so
// that every refined point has one too);
// otherwise Runtime Error No. 79 naming the curve.
bool Curves_Are_Usable(const SectionRecord& rec, int32_t s, int32_t nt) {
    for (int32_t t = 1; t <= nt; ++t) {
        const int32_t np = Point_Count(rec, t);
        const char* problem = np < 2 ? "has fewer than 2 points" : nullptr;
        for (int32_t p = 1; p <= np && !problem; ++p)
            if (!(rec.SecUserEI[p][t] > 0.0 && std::isfinite(rec.SecUserEI[p][t]) && std::isfinite(rec.SecUserMoment[p][t])))
                problem = "has a point whose bending stiffness is not a positive number";
        if (problem) {
            Stop_With_Runtime_Error(79, "RUN079", {Format_Integer(t, 0), Format_Integer(s, 0), problem});
            return false;
        }
    }
    return true;
}

// Curve t in table units, with a leading point of zero moment and the first
// point's EI when the curve does not start at zero moment.
WorkingCurve Working_Curve(const SectionRecord& rec, int32_t t, double scale) {
    WorkingCurve c;
    const int32_t np = Point_Count(rec, t);
    if (rec.SecUserMoment[1][t] != 0.0) {
        c.moment[1] = 0.0;
        c.ei[1] = rec.SecUserEI[1][t] / scale;
        c.count = 1;
    }
    for (int32_t p = 1; p <= np; ++p) {
        ++c.count;
        c.moment[c.count] = rec.SecUserMoment[p][t] / scale;
        c.ei[c.count] = rec.SecUserEI[p][t] / scale;
    }
    return c;
}

// Stores curve t of the record as row r of section s: refined with k - 1
// points in every interval (linear in moment and in EI) when k =
// (150 - np) div (m - 1) is at least 1, else the input points as given.
void Store_Curve(const SectionRecord& rec, int32_t t, int32_t s, int32_t r, double scale) {
    MomentCurvatureTables& tab = g_MC;
    const int32_t np = Point_Count(rec, t);
    const WorkingCurve c = Working_Curve(rec, t, scale);
    const int32_t m = c.count;
    const int32_t k = (kMaxMEIPoints - np) / (m - 1);
    int32_t n = 0;
    auto store = [&](double moment, double ei) {
        ++n;
        tab.SectionMoment[s][r][n] = moment;
        tab.SectionEI[s][r][n] = ei;
        tab.SectionCurvature[s][r][n] = moment / ei;
    };
    if (k >= 1) {
        for (int32_t i = 1; i <= m - 1; ++i) {
            const double dm = (c.moment[i + 1] - c.moment[i]) / k, dei = (c.ei[i + 1] - c.ei[i]) / k;
            for (int32_t step = 0; step < k; ++step) store(c.moment[i] + step * dm, c.ei[i] + step * dei);
        }
        store(c.moment[m], c.ei[m]);
    } else {
        for (int32_t p = 1; p <= np; ++p) store(rec.SecUserMoment[p][t] / scale, rec.SecUserEI[p][t] / scale);
    }
    tab.i_NumMEIPoints[s][r] = n;
    double largest = tab.SectionMoment[s][r][1];
    for (int32_t i = 2; i <= n; ++i) largest = std::max(largest, tab.SectionMoment[s][r][i]);
    tab.NomMomentCapacity[s][r] = largest * scale;
    tab.i_YieldPointFlag[s][r] = 0;
    tab.i_YieldPointIndex[s][r] = 0;
    g_SectionEP.i_NumEPPoints[s][r] = 0;
}

}  // namespace

void Build_Input_MEI_Curves() {
    const int32_t s = g_Run.i_CurrentSection;
    if (s < 1 || s > kMaxSections) return;
    const SectionRecord& rec = g_Input.Sections.SectionData[s];
    const int32_t units = g_Input.Options.IUNITS;
    const double scale = units == 1 ? 1000.0 : 1.0;
    const int32_t nt = std::clamp(rec.i_SecUserNumThrusts, 0, kMaxUserMEIThrusts);
    if (!Curves_Are_Usable(rec, s, nt)) return;
    Write_Plot_In_Units(PlotRecord::Line3b, {nt}, {}, units);
    MomentCurvatureTables& tab = g_MC;
    tab.i_NumSectionThrusts[s] = nt;
    if (nt < 1) return;

    // Rows in ascending order of thrust (curves of equal thrust in input
    // order), so that the pile solution can bracket a thrust between rows.
    std::array<int32_t, kMaxUserMEIThrusts> order{};
    std::iota(order.begin(), order.begin() + nt, 1);
    std::stable_sort(order.begin(), order.begin() + nt,
                     [&](int32_t a, int32_t b) { return rec.SecUserThrust[a] < rec.SecUserThrust[b]; });

    Report_Line("Moment-Curvature properties for Section " + Format_Integer(s, 0) +
                " were determined from input nonlinear ");
    Report_Line("M-EI properties. Bending stiffness values for computations will be determined by ");
    Report_Line("interpolation along and in between curves using curvature and axial thrust values. ");
    Report_Blank(1);
    for (int32_t r = 1; r <= nt; ++r) {
        const int32_t t = order[r - 1];
        tab.SectionThrust[s][r] = rec.SecUserThrust[t] / scale;
        Store_Curve(rec, t, s, r, scale);
    }
    for (int32_t r = 1; r <= nt; ++r) {
        const int32_t n = tab.i_NumMEIPoints[s][r];
        Write_Plot_In_Units(PlotRecord::Line4b, {n, tab.SectionThrust[s][r], tab.NomMomentCapacity[s][r] / scale}, {s},
                            units);
        for (int32_t k = 1; k <= n; ++k)
            Write_Plot_In_Units(PlotRecord::Line5b,
                                {tab.SectionMoment[s][r][k], tab.SectionEI[s][r][k], tab.SectionCurvature[s][r][k]},
                                {s, r, k}, units);
    }
}

}  // namespace torvi
