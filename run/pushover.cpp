// Pushover analysis.
//
// Step deflections of a series of n steps between the smallest and the
// largest deflection: logarithmic y_k = y_1 + (y_max - y_1) log10(k) /
// log10(n), arithmetic y_k = y_min + (k - 1)(y_max - y_min) / (n - 1), or the
// user's values.  For a long elastic pile on a subgrade of modulus k the head
// shear per unit deflection is 2 EI beta^3 with a pinned head and 4 EI beta^3
// with a fixed head, beta = (k / 4EI)^(1/4).
#include "run/pushover.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "input/input_model.h"
#include "pile/nodal_results.h"
#include "pile/pile_solution.h"
#include "report/pushover_results.h"
#include "run/driver_controls.h"
#include "run/driver_run.h"

namespace torvi {

namespace {

constexpr int32_t kPinnedHead = 4;  // deflection and moment (zero)
constexpr int32_t kFixedHead = 5;   // deflection and slope (zero)

// Deflection of step k (1..n) of a series.
double Series_Deflection(int32_t k, int32_t n) {
    const DriverControlData& d = g_Input.Drivers;
    switch (d.i_PushoverDeflDistribution) {
        case 0:
            if (k == 1 || n < 2) return d.PushoverMinDefl;
            return d.PushoverMinDefl + (d.PushoverMaxDefl - d.PushoverMinDefl) * std::log10(static_cast<double>(k)) /
                                           std::log10(static_cast<double>(n));
        case 1:
            if (k == 1 || n < 2) return d.PushoverMinDefl;
            return d.PushoverMinDefl + (k - 1) * (d.PushoverMaxDefl - d.PushoverMinDefl) / (n - 1);
        default: return d.PushoverUserDefl[k];
    }
}

// Steps of the series; returns their number.
int32_t Set_Up_Steps() {
    PushoverResults& r = g_Pushover;
    const DriverControlData& d = g_Input.Drivers;
    const int32_t n = std::max(d.i_NumPushoverSteps, 0);
    const int32_t m = d.i_PushoverMode == 2 ? 2 * n : n;
    for (int32_t s = 1; s <= m; ++s) {
        const bool fixed = d.i_PushoverMode == 1 || (d.i_PushoverMode == 2 && s > n);
        r.i_StepLoadType[s] = fixed ? kFixedHead : kPinnedHead;
        r.StepDeflection[s] = Series_Deflection(s > n ? s - n : s, n);
    }
    r.i_NumSteps = m;
    r.i_NumPushoverFreeHead = 0;
    r.i_NumPushoverFixedHead = 0;
    return m;
}

// Results of the converged step s.
void Store_Pushover_Step_Maxima(int32_t s) {
    PushoverResults& r = g_Pushover;
    const PileSolutionState& sol = g_Solution;
    if (sol.i_PileHeadLoadType == kPinnedHead) ++r.i_NumPushoverFreeHead;
    if (sol.i_PileHeadLoadType == kFixedHead) ++r.i_NumPushoverFixedHead;
    r.PushoverMaxMoment[s] = 0.0;
    r.PushoverMaxShear[s] = 0.0;
    for (int32_t k = 1; k <= g_Nodes.i_NumNodes; ++k) {
        Compute_Node_Results(k);
        if (k == 1) {
            r.PushoverTopY[s] = g_Nodes.YNode[1];
            r.PushoverTopShear[s] = sol.CurNodeShear;
        }
        // Ties go to the deeper node.
        const double m = std::fabs(sol.CurNodeMoment), v = std::fabs(sol.CurNodeShear);
        if (m >= r.PushoverMaxMoment[s]) {
            r.PushoverMaxMoment[s] = m;
            r.PushoverDepthMaxMoment[s] = g_Nodes.XNode[k];
        }
        if (v >= r.PushoverMaxShear[s]) {
            r.PushoverMaxShear[s] = v;
            r.PushoverDepthMaxShear[s] = g_Nodes.XNode[k];
        }
    }
    r.b_StepPlasticHinge[s] = sol.b_PlasticHinge;
}

void Report_Failed_Step(int32_t iteration) {
    Write_Catalogue_Block(iteration < 1000 ? "RUN048/iterations" : "RUN048/tolerance", {}, {&g_Files.report});
    g_Run.i_ErrorStatus = 248;
}

}  // namespace

void Run_Pushover_Analysis() {
    if (!g_Input.Options.b_ComputePushover) return;
    if (!Check_Pushover_Controls()) return;
    const int32_t m = Set_Up_Steps();
    const PushoverResults& r = g_Pushover;
    for (int32_t s = 1; s <= m; ++s) {
        DriverRun run;
        run.kind = DriverKind::Pushover;
        run.load_type = r.i_StepLoadType[s];
        run.value1 = r.StepDeflection[s];
        run.value2 = 0.0;
        run.axial_load = g_Input.Drivers.PushoverAxialLoad;
        run.pile_length = g_Nodes.SavedPileLength;
        run.progress_line = "Computing pile response for pushover case " + Format_Integer(s, 0);
        const DriverRunResult result = Solve_Driver_Run(run);
        switch (result.outcome) {
            case DriverRunOutcome::Stopped: return;
            case DriverRunOutcome::NotFinite:
                Write_Catalogue_Block("RUN028/pushover", {Format_Integer(result.iteration, 0), Format_Integer(s, 0)},
                                      {&g_Files.report});
                g_Run.i_ErrorStatus = 228;
                return;
            case DriverRunOutcome::Failed: Report_Failed_Step(result.iteration); return;
            case DriverRunOutcome::Converged: Store_Pushover_Step_Maxima(s); break;
        }
    }
    Write_Pushover_Results();
}

}  // namespace torvi
