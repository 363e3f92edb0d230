// Load-case loop: for every pile-head load case the nodes are placed, the
// load terms, starting stiffness and soil moduli set, and the beam-column
// solution and the p-y criteria alternated until the largest change of nodal
// deflection is within the tolerance.  A case that fails (deflection limit,
// not-a-number deflections or results, no convergence) is reported and the
// loop goes on.
//
// Units: internal units of the run (lb, in | kN, m); thrusts for the
// moment-curvature rows in kips | kN.
#include "run/load_case_loop.h"

#include <cmath>
#include <string>

#include "core/catalogue.h"
#include "core/constant_init.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/plot_file.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "core/unit_labels.h"
#include "input/input_model.h"
#include "input/plot_units.h"
#include "pile/beam_column.h"
#include "pile/head_condition.h"
#include "pile/lrfd_distributed_loads.h"
#include "pile/nodes.h"
#include "pile/pile_solution.h"
#include "soil/py_dispatch.h"
#include "report/load_case_results.h"
#include "run/ytop_vs_length.h"

namespace torvi {

TORVI_CONSTINIT_WITH_TEXT LoadCaseState g_Case;

void Reset_Load_Case_State() { g_Case = LoadCaseState{}; }

namespace {

// The runtime errors that fail one load case, after which the next case runs.
constexpr int32_t kDeflectionLimitError = 9;
constexpr int32_t kNoConvergenceError = 10;
constexpr int32_t kNotFiniteError = 28;

std::string I0(long long v) { return Format_Integer(v, 0); }
std::string ES(double x, bool comma) { return Format_Scientific(x, 12, 4, comma); }
std::string Length_Unit() { return Trim_Right(g_Units.c_UnitLength); }

// A line of the last five iterations, kept in the case state until the case
// ends: it reaches the report only when the case fails, since a case that
// converges within its last iterations is a converged case.
void Keep_Last_Iteration_Line(const std::string& line) {
    if (g_Case.i_NumLastIterationLines >= kMaxLastIterationLines) return;
    g_Case.LastIterationLines[g_Case.i_NumLastIterationLines++] = line;
}

std::string Trace_Line(bool report) {
    const bool comma = report ? g_Files.report.comma : g_Files.messages.comma;
    FormattedLine line(comma);
    line.Put("Iteration ").Int(g_Case.iteration, 0).Put(",").Tab(17);
    line.Put(report ? " Y(top) =" : "Y(top) =").Sci(g_Nodes.YNode[1], 12, 4);
    line.Put(", dYmax =").Sci(g_Solution.dYmax, 12, 4).Put(" at node ").Int(g_Solution.i_dYmaxNode, 0);
    line.Put(", Delta dYmax =").Sci(g_Solution.Delta_dYmax, 12, 4);
    return line.Str();
}

void Write_Case_Heading(int32_t lc) { Write_Catalogue_Block("CASE/heading", {I0(lc)}, {&g_Files.report}); }

void Flush_Last_Iteration_Lines() {
    for (int32_t i = 0; i < g_Case.i_NumLastIterationLines; ++i) Report_Line(g_Case.LastIterationLines[i]);
    g_Case.i_NumLastIterationLines = 0;
}

// The failure of a case whose deflections, or (bad given) whose results at
// convergence, are not all finite numbers.
void Report_Not_A_Number(int32_t lc, const NonFiniteResult* bad = nullptr) {
    Flush_Last_Iteration_Lines();
    Write_Case_Heading(lc);
    const std::string it = I0(g_Case.iteration);
    if (!std::isfinite(g_Nodes.YNode[1])) {
        Write_Catalogue_Block("RUN028/top", {it}, {&g_Files.report});
    } else if (bad) {
        Write_Catalogue_Block("RUN028/results", {bad->quantity, I0(bad->node), it}, {&g_Files.report});
        Write_Catalogue_Block("RUN028/result", {it, bad->quantity, I0(bad->node)}, {&g_Files.messages});
    } else {
        Write_Catalogue_Block("RUN028/change", {it}, {&g_Files.report});
    }
    for (int32_t j = 1; j <= g_Nodes.i_NumNodes; ++j) {
        const std::string node = I0(j);
        if (!std::isfinite(g_Nodes.YNode[j])) Write_Catalogue_Block("RUN028/y", {it, node}, {&g_Files.messages});
        if (!std::isfinite(g_Nodes.EsNode[j])) Write_Catalogue_Block("RUN028/es", {it, node}, {&g_Files.messages});
        if (!std::isfinite(g_Nodes.EINode[j])) Write_Catalogue_Block("RUN028/ei", {it, node}, {&g_Files.messages});
    }
    g_Run.i_ErrorStatus = 200 + kNotFiniteError;
}

void Report_Deflection_Limit(int32_t lc) {
    Flush_Last_Iteration_Lines();
    Write_Case_Heading(lc);
    const std::string unit = g_Units.c_UnitLength;
    Write_Catalogue_Block("RUN009/report",
                          {ES(g_Nodes.YNode[1], g_Files.report.comma), unit,
                           ES(g_Input.Options.MaxAllowDefl, g_Files.report.comma), unit},
                          {&g_Files.report});
    Write_Catalogue_Block("RUN009/messages",
                          {ES(g_Nodes.YNode[1], g_Files.messages.comma), unit,
                           ES(g_Input.Options.MaxAllowDefl, g_Files.messages.comma), unit},
                          {&g_Files.messages});
    // An error of this case alone: recorded without the error stop, whose
    // line would say that the run ended.
    g_Run.i_ErrorStatus = 200 + kDeflectionLimitError;
}

// Advice after a case that used up its iterations.
void Write_Convergence_Recommendations() {
    const InputOptions& opt = g_Input.Options;
    const double d = g_Solution.dYmax, tol = opt.DeflTolerance, dd = g_Solution.Delta_dYmax;
    const int32_t M = opt.MaxIterations;
    const bool us = opt.IUNITS == 1;
    const bool comma = g_Files.report.comma;
    const std::string unit = Length_Unit();
    const double e = std::fabs(M + (d - tol) / dd);
    // The estimate is printed only when it is a finite, representable count.
    if (!std::isfinite(e) || e > 1.0e15) {
        Write_Catalogue_Block("RUN010/no-estimate", {}, {&g_Files.report});
        if (us && tol < 0.0001 && M <= 1000 && d < 0.0001)
            Write_Catalogue_Block("RUN010/tolerance-us", {ES(d, comma), unit}, {&g_Files.report});
        else if (!us && tol < 2.54e-6 && d < 2.54e-6)
            Write_Catalogue_Block("RUN010/tolerance-si-no-estimate", {ES(d, comma), unit}, {&g_Files.report});
        return;
    }
    const long long n = static_cast<long long>(e);
    Write_Catalogue_Block("RUN010/estimate", {I0(n)}, {&g_Files.report});
    const double tol_limit = us ? 0.0001 : 2.54e-6;
    const bool first_advice = us ? (tol < 0.0001 && M <= 1000) : tol < 2.54e-6;
    if (first_advice) {
        if (n < 1000) Write_Catalogue_Block("RUN010/raise-limit", {}, {&g_Files.report});
        else if (n > 1000) Write_Catalogue_Block(us ? "RUN010/over-1000-us" : "RUN010/over-1000-si", {}, {&g_Files.report});
        if (d < tol_limit)
            Write_Catalogue_Block(us ? "RUN010/tolerance-us" : "RUN010/tolerance-si", {ES(d, comma), unit},
                                  {&g_Files.report});
    }
    if (d >= tol_limit) {
        if (n < 1000 && M < 1000) Write_Catalogue_Block("RUN010/raise-to-1000", {}, {&g_Files.report});
        else if (!(n == 1000 && M < 1000)) Write_Catalogue_Block("RUN010/overloaded", {}, {&g_Files.report});
    }
}

void Report_No_Convergence(int32_t lc) {
    Flush_Last_Iteration_Lines();
    Write_Case_Heading(lc);
    const bool comma = g_Files.report.comma;
    const std::string unit = Length_Unit();
    Write_Catalogue_Block("RUN010/head",
                          {I0(g_Input.Options.MaxIterations), ES(g_Solution.dYmax, comma), unit,
                           ES(g_Solution.Delta_dYmax, comma), unit, ES(g_Case.dYmaxMinimum, comma), unit,
                           ES(g_Input.Options.DeflTolerance, comma), unit},
                          {&g_Files.report});
    Write_Convergence_Recommendations();
}

// The ending of a case without a solution, failed by Runtime Error No.
// `error` (9, 10 or 28): the error is this case's alone, so the lines say
// that the case has no solution and that the analysis goes on (never that it
// ended), and the status is cleared.
void Failed_Case_Ending(int32_t lc, int32_t error) {
    Write_Catalogue_Block("CASE/no-solution", {I0(lc), I0(error)}, {&g_Files.messages, &g_Files.report});
    g_Run.i_ErrorStatus = 0;
    Report_Load_Case_Results(lc, g_Case.iteration, false);
}

void Converged_Case_Ending(int32_t lc) {
    g_Case.i_NumLastIterationLines = 0;
    Message_Blank(1);
    Message_Line("The convergence criteria have been met for load case " + I0(lc));
    ++g_Run.i_NumConvergedCases;
    Report_Load_Case_Results(lc, g_Case.iteration, true);
    if (Run_Failed()) return;
    if (g_Input.Options.b_LRFD) {
        Write_Plot(PlotRecord::Line11LRFD, {}, {lc});
    } else if (g_Input.PileHeadLoads.b_YtopVsLength[lc]) {
        Message_Blank(1);
        Message_Line("Computing top deflection vs. pile embedment length for load case " + I0(lc) + ".");
        Compute_Ytop_vs_Pile_Length(lc);
        if (Run_Failed()) return;
    } else {
        Write_Plot(PlotRecord::Line11, {}, {lc});
    }
    Message_Blank(1);
    Message_Line("Completed Analysis for Load Case " + I0(lc));
    Message_Blank(1);
}

// Bending stiffness of the nodes for the case's axial thrust (the tables
// exist only in a pile analysis that computed them).
void Update_Stiffness_For_Thrust() {
    if (g_Input.Options.i_Analysis_Type < g_Run.i_AnalysisPile) return;
    Update_Nodal_EI_For_Axial_Load();
}

// Nodes, loads and starting values of case lc.  Returns false when the run
// must end.
bool Set_Up_Case(int32_t lc) {
    const InputOptions& opt = g_Input.Options;
    NodeState& nd = g_Nodes;
    g_Input.Sections.PileLength = nd.SavedPileLength;
    nd.i_CaseForDistLoad = fn_Dist_Load_Profile(lc);
    Place_Nodes_With_Properties(nd.i_CaseForDistLoad);
    if (Run_Failed()) return false;
    // Every combination writes the block of its distributed loads.
    if (opt.b_LRFD) Compute_LRFD_Distributed_Loads();
    // The movements of an earlier case never stay behind at a case without
    // a profile of its own.
    Place_Soil_Movements(nd.i_NumNodes, fn_Soil_Movement_Profile(lc));

    Message_Line("Computing lateral response of pile for load number " + I0(lc));
    // Every deflection of the previous case goes, the two imaginary nodes
    // above the head included: the stiffness of node 1 before the first
    // solution is read from them.
    nd.YNode.fill(0.0);
    g_Solution.YAboveHead1 = 0.0;
    g_Solution.YAboveHead2 = 0.0;
    if (opt.b_LRFD) {
        nd.NodalLoad.fill(0.0);
        nd.DistLoadNode.fill(0.0);
        for (int32_t i = 1; i <= nd.i_NumNodes; ++i) {
            nd.NodalLoad[i] = fn_LRFD_Factored_Load(i, lc);
            nd.DistLoadNode[i] = nd.NodalLoad[i];
        }
    }
    Set_Starting_Soil_Moduli();
    Compute_PY_Rock_Starting_Moduli();
    if (Run_Failed()) return false;
    if (opt.b_LRFD) {
        // An LRFD combination is a shear and moment case with its factored loads.
        const LRFDData& l = g_Input.LRFD;
        const bool in_range = lc >= 1 && lc <= kMaxLRFDCases;
        Set_Pile_Head_Condition(1, in_range ? l.LRFD_FactoredShear[lc] : 0.0,
                                in_range ? l.LRFD_FactoredMoment[lc] : 0.0,
                                in_range ? l.LRFD_FactoredAxial[lc] : 0.0);
    } else {
        const PileHeadLoadData& loads = g_Input.PileHeadLoads;
        Set_Pile_Head_Condition(loads.i_LoadType[lc], loads.HeadCondition1[lc], loads.HeadCondition2[lc],
                                loads.AxialThrust[lc]);
    }
    if (opt.MaxIterations >= 1) {
        Update_Stiffness_For_Thrust();
        if (Run_Failed()) return false;
    }
    Compute_PY_All_Layers(1);
    return !Run_Failed();
}

// One load case.  Returns false when an error ends the run.
bool Analyse_Case(int32_t lc) {
    const InputOptions& opt = g_Input.Options;
    g_Run.i_ErrorStatus = 0;
    g_Case = LoadCaseState{};
    g_Case.i_CurrentLoadCase = lc;
    if (!Set_Up_Case(lc)) return false;

    const int32_t max_it = opt.MaxIterations;
    for (int32_t it = 1; it <= max_it; ++it) {
        g_Case.iteration = it;
        g_Solution.MaxMoment = g_Solution.MaxNodeStress = g_Solution.MaxShear = 0.0;
        Solve_Beam_Column(it);
        if (Run_Failed()) return false;
        if (!fn_Deflections_Finite()) {
            Report_Not_A_Number(lc);
            Failed_Case_Ending(lc, kNotFiniteError);
            return !Run_Failed();
        }
        Message_Line(Trace_Line(false));
        const double d = g_Solution.dYmax;
        g_Case.dYmaxMinimum = it == 1 ? d : std::min(g_Case.dYmaxMinimum, d);
        if (it > max_it - 5) {
            if (it == max_it - 4) {
                for (const std::string& line :
                     {std::string(), std::string(),
                      "Analysis Case " + I0(lc) + " has failed to converge within " + I0(max_it) + " iterations.",
                      std::string(), std::string("The following lines are a few of the results from the last five iterations."),
                      std::string()})
                    Keep_Last_Iteration_Line(line);
            }
            Keep_Last_Iteration_Line(Trace_Line(true));
        }
        if (std::fabs(d) <= opt.DeflTolerance) {
            if (it > 5) {
                // Converged deflections can still give results beyond the
                // range of numbers (a moment near the largest double makes
                // an infinite stress): such a case has no solution either.
                const NonFiniteResult bad = fn_First_Non_Finite_Result();
                if (bad.node != 0) {
                    Report_Not_A_Number(lc, &bad);
                    Failed_Case_Ending(lc, kNotFiniteError);
                    return !Run_Failed();
                }
                g_Case.b_Converged = true;
                Converged_Case_Ending(lc);
                return !Run_Failed();
            }
        } else if (it > 10 && std::fabs(g_Nodes.YNode[1]) >= opt.MaxAllowDefl) {
            Report_Deflection_Limit(lc);
            Failed_Case_Ending(lc, kDeflectionLimitError);
            return !Run_Failed();
        }
        Dispatch_PY_Layers();
        if (Run_Failed()) return false;
        Update_Stiffness_For_Thrust();
        if (Run_Failed()) return false;
    }
    Report_No_Convergence(lc);
    Failed_Case_Ending(lc, kNoConvergenceError);
    return !Run_Failed();
}

}  // namespace

void Run_Load_Case_Loop() {
    for (int32_t lc = 1; lc <= g_Run.i_NumAnalysisCases; ++lc) {
        if (!Analyse_Case(lc)) return;
    }
}

}  // namespace torvi
