// Benchmark of complete analyses through the entry point LGO in a warm
// process: the soft-clay pile of 500 increments under five load cases and
// under three loads, and an elastic pile with the analysis drivers (stiffness
// matrix, pushover, buckling).  Each iteration is one LGO call that reads the
// input and writes the report, plot and run-message files.
//
//   bench_lgo --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_support.h"

namespace {

using torvi::bench::Run_LGO;
using torvi::bench::ScratchRun;

// 90 ft steel pipe on an elastic subgrade, 200 increments, one load case,
// with the pile-head stiffness matrix (2 x 5 runs), a 10-step pushover and a
// 10-trial buckling analysis.
const char* const kDriversPile =
    "TORVIP10\nTITLE\nBenchmark: 24 in steel pipe, 200 increments, stiffness matrix, pushover and buckling\n\n\n\n\n"
    "OPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nComputeKmatrix YES\nComputePushover YES\n"
    "ComputePileBuckling YES\nNumberPileIncrements\n200\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
    "ConvergenceTolerance\n0.00001\nPrintSummaryOnly NO\n10\nEND OPTIONS\n"
    "SECTIONS\n1\n1\n11\n90.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91371368\n36.91371368\n2549.353351\n"
    "2549.353351\nSOIL LAYERS\n1\n16 0.0 100.0\n62.4 100.0\n62.4 100.0\nLOADING\n1\n1 1 20000.0 0.0 0.0 1\n"
    "FOUNDATION STIFFNESS\n0\n5\n1\n"
    "PILE PUSHOVER ANALYSIS DATA\n1\n1\n10\n1.0\n0.1\n0.0\n"
    "DATA PILE BUCKLING ANALYSIS\n0\n10\n20000.0\n0.0\n0.0\n0.0\n0.0\n10000000.0\nEND\n";

void Time_Runs(benchmark::State& state, const std::string& input) {
    ScratchRun run(input);
    if (!run.Ready()) {
        state.SkipWithError("no scratch folder");
        return;
    }
    int32_t status = Run_LGO();  // the first call of the process is not timed
    for (auto _ : state) {
        status = Run_LGO();
        benchmark::DoNotOptimize(status);
    }
    state.counters["status"] = status;
    if (status != 0) state.SkipWithError("the analysis did not end normally");
}

void BM_SoftClay_500_Increments_Five_Cases(benchmark::State& state) {
    Time_Runs(state, torvi::bench::Soft_Clay_Five_Cases());
}
void BM_SoftClay_500_Increments_Three_Loads(benchmark::State& state) {
    Time_Runs(state, torvi::bench::Soft_Clay_Three_Loads());
}
void BM_Elastic_Pile_With_Drivers(benchmark::State& state) { Time_Runs(state, kDriversPile); }

}  // namespace

BENCHMARK(BM_SoftClay_500_Increments_Five_Cases)->Unit(benchmark::kMillisecond)->Repetitions(10);
BENCHMARK(BM_SoftClay_500_Increments_Three_Loads)->Unit(benchmark::kMillisecond)->Repetitions(10);
BENCHMARK(BM_Elastic_Pile_With_Drivers)->Unit(benchmark::kMillisecond)->Repetitions(5);

BENCHMARK_MAIN();
