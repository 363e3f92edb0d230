// Benchmark of the finite-difference beam-column solver: one solution of a
// steel pile in an elastic subgrade for 100, 300 and 500 increments.
#include <benchmark/benchmark.h>

#include "core/run_state.h"
#include "input/input_model.h"
#include "pile/beam_column.h"
#include "pile/nodes.h"
#include "pile/pile_solution.h"

using namespace torvi;

namespace {

// A pile of 1400 in (E I = 2.9e10 lb-in^2, Es = 2000 lb/in^2) under a head
// shear of 10 000 lb.
void Set_Up(int32_t increments) {
    Reset_Run_Control();
    Reset_Input_Model();
    Reset_Node_State();
    g_Input.Options.NumPileIncrements = increments;
    g_Input.Sections.PileLength = 1400.0;
    Place_Nodes();
    for (int32_t i = 1; i <= kNodeSlots; ++i) {
        g_Nodes.EINode[i] = 2.9e10;
        g_Nodes.EsNode[i] = 2000.0;
    }
    g_Solution.i_PileHeadLoadType = 1;
    g_Solution.PileHeadShear = 10000.0;
}

}  // namespace

// One solution per iteration after the first (which sets up the band).
static void BM_Solve_Beam_Column(benchmark::State& state) {
    Set_Up(static_cast<int32_t>(state.range(0)));
    Solve_Beam_Column(1);
    for (auto _ : state) {
        Solve_Beam_Column(2);
        benchmark::ClobberMemory();
    }
    if (g_Run.i_ErrorStatus != 0) state.SkipWithError("the solver stopped with an error status");
}
BENCHMARK(BM_Solve_Beam_Column)->Arg(100)->Arg(300)->Arg(500)->Unit(benchmark::kMicrosecond)->Repetitions(5);

BENCHMARK_MAIN();
