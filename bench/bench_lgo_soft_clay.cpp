// Benchmark: time of complete analyses through the entry point LGO of a
// 60 ft steel pipe in soft clay, 500 increments, five lateral load cases.
// Prints the time of one run and the mean of repeated runs; no pass/fail.
#include <cstdlib>

#include "bench/lgo_timing.h"

namespace {

const char* const kInput =
    "TORVIP10\nTITLE\nBenchmark: 24 in steel pipe in soft clay, 500 increments, five load cases\n\n\n\n\n"
    "OPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nNumberPileIncrements\n500\n"
    "IterationsLimit\n200\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n0.00001\nPrintSummaryOnly NO\n10\n"
    "END OPTIONS\nSECTIONS\n1\n1\n11\n60.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91371368\n36.91371368\n"
    "2549.353351\n2549.353351\nSOIL LAYERS\n1\n1 0.0 60.0\n50.0 500.0 0.02\n60.0 1200.0 0.01\nLOADING\n5\n"
    "1 1 10000.0 0.0 0.0 1\n2 1 20000.0 0.0 0.0 1\n3 1 30000.0 0.0 0.0 1\n4 2 20000.0 0.0 0.0 1\n"
    "5 1 20000.0 100000.0 50000.0 1\nEND\n";

}  // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::atoi(argv[1]) : 20;
    return torvi::bench::Time_LGO_Runs(kInput, "Soft-clay pile, 500 increments, 5 load cases", repeats);
}
