// One repeated pile solution of an analysis driver.
//
// The run is solved like a load case: nodes, loads and starting moduli, the
// head condition and the stiffness for its axial load, then solution and p-y
// update in turn until the largest change of deflection is within the
// tolerance after more than five iterations.  Where the kinds differ:
//
//   item                                   S      P      B      L
//   progress line before the node set-up   yes    yes    no     no
//   distributed load                       none   none   all    case
//   soil movement profile                  all    all    all    case
//   p-y pass before the first solution     no     no     yes    yes
//   deflection limit tested after iter.    5      10     10     10
//   a small pivot of the solver ends the   run    run    run    trial
//
// ("all": the profile given for all load cases; "case": the profile of the
// load case the pile-length sweep belongs to.)  Only the vuggy-limestone
// criterion sets starting moduli before the first solution.
#include "run/driver_run.h"

#include <algorithm>
#include <cmath>

#include "core/error_stop.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "input/input_model.h"
#include "pile/beam_column.h"
#include "pile/head_condition.h"
#include "pile/lrfd_distributed_loads.h"
#include "pile/nodal_results.h"
#include "pile/nodes.h"
#include "pile/pile_solution.h"
#include "soil/py_dispatch.h"

namespace torvi {

namespace {

bool Load_Free(DriverKind kind) { return kind == DriverKind::StiffnessMatrix || kind == DriverKind::Pushover; }

// Nodes, loads, starting moduli, head condition and stiffness of the run.
// False when the run must end.
bool Set_Up_Run(const DriverRun& run) {
    NodeState& nd = g_Nodes;
    PileSolutionState& sol = g_Solution;
    sol.MaxMoment = sol.MaxNodeStress = sol.MaxShear = 0.0;
    sol.YAboveHead1 = sol.YAboveHead2 = 0.0;
    sol.b_PlasticHinge = false;
    // An LRFD run's drivers carry no factored loads: the node placement sets
    // no load terms in an LRFD run.
    const bool load_free = Load_Free(run.kind);
    if (load_free) Message_Line(run.progress_line);

    g_Input.Sections.PileLength = run.pile_length;
    const int32_t own_case = run.kind == DriverKind::PileLength ? run.load_case : 0;
    nd.i_CaseForDistLoad = load_free ? kNoProfile : fn_Dist_Load_Profile(own_case);
    Place_Nodes_With_Properties(nd.i_CaseForDistLoad);
    if (Run_Failed()) return false;
    // The distributed loads of an LRFD run are summed (and their block
    // written) for the run's nodes, though no factored load is applied.
    if (g_Input.Options.b_LRFD) Compute_LRFD_Distributed_Loads();
    Place_Soil_Movements(nd.i_NumNodes, fn_Soil_Movement_Profile(own_case));
    if (!load_free) Message_Line(run.progress_line);

    nd.YNode.fill(0.0);
    Set_Starting_Soil_Moduli();
    Compute_PY_Vuggy_Starting_Moduli();
    if (Run_Failed()) return false;
    if (!load_free) {
        Compute_PY_All_Layers(1);
        if (Run_Failed()) return false;
    }
    Set_Pile_Head_Condition(run.load_type, run.value1, run.value2, run.axial_load);
    return true;
}

// Bending stiffness for the run's axial load (tables exist in a pile
// analysis that computed them).  False when the run must end.
bool Update_Stiffness() {
    if (g_Input.Options.i_Analysis_Type < g_Run.i_AnalysisPile) return true;
    Update_Nodal_EI_For_Axial_Load();
    return !Run_Failed();
}

}  // namespace

DriverRunResult Solve_Driver_Run(const DriverRun& run) {
    constexpr int32_t kMinIterations = 5;
    DriverRunResult result;
    if (!Set_Up_Run(run) || !Update_Stiffness()) return result;

    const InputOptions& opt = g_Input.Options;
    const int32_t limit_after = run.kind == DriverKind::StiffnessMatrix ? 5 : 10;
    const SmallPivot small_pivot = run.kind == DriverKind::PileLength ? SmallPivot::FailsPass : SmallPivot::StopsRun;
    PileSolutionState& sol = g_Solution;
    for (int32_t it = 1; it <= opt.MaxIterations; ++it) {
        result.iteration = it;
        sol.MaxMoment = sol.MaxNodeStress = sol.MaxShear = 0.0;
        const bool solved = Solve_Beam_Column(it, small_pivot);
        if (Run_Failed()) return result;
        if (!solved) {
            result.outcome = DriverRunOutcome::Failed;
            result.small_pivot = true;
            return result;
        }
        if (!fn_Deflections_Finite()) {
            result.outcome = DriverRunOutcome::NotFinite;
            return result;
        }
        if (sol.dYmax <= opt.DeflTolerance) {
            if (it > kMinIterations) {
                result.outcome = DriverRunOutcome::Converged;
                return result;
            }
        } else if (it > limit_after && std::fabs(g_Nodes.YNode[1]) >= opt.MaxAllowDefl) {
            result.outcome = DriverRunOutcome::Failed;
            return result;
        }
        Dispatch_PY_Layers();
        if (Run_Failed()) return result;
        if (!Update_Stiffness()) return result;
    }
    result.outcome = DriverRunOutcome::Failed;
    result.iteration = std::max(opt.MaxIterations, 0) + 1;
    return result;
}

void Largest_Node_Moment_And_Shear(double* moment, double* shear) {
    double m = 0.0, v = 0.0;
    for (int32_t k = 1; k <= g_Nodes.i_NumNodes; ++k) {
        Compute_Node_Results(k);
        if (std::fabs(g_Solution.CurNodeMoment) > std::fabs(m)) m = g_Solution.CurNodeMoment;
        if (std::fabs(g_Solution.CurNodeShear) > std::fabs(v)) v = g_Solution.CurNodeShear;
    }
    *moment = m;
    *shear = v;
}

}  // namespace torvi
