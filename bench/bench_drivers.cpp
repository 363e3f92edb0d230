// Benchmark: time of complete analyses through the entry point LGO of a
// 90 ft steel pipe on an elastic subgrade, 200 increments, one load case,
// with the pile-head stiffness matrix (2 x 5 runs), a 10-step pushover and a
// 10-trial buckling analysis.  Prints the time of one run and the mean of
// repeated runs; no pass/fail.
#include <cstdlib>

#include "bench/lgo_timing.h"

namespace {

const char* const kInput =
    "TORVIP10\nTITLE\nBenchmark: 24 in steel pipe, 200 increments, stiffness matrix, pushover and buckling\n\n\n\n\n"
    "OPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nComputeKmatrix YES\nComputePushover YES\n"
    "ComputePileBuckling YES\nNumberPileIncrements\n200\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
    "ConvergenceTolerance\n0.00001\nPrintSummaryOnly NO\n10\nEND OPTIONS\n"
    "SECTIONS\n1\n1\n11\n90.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91371368\n36.91371368\n2549.353351\n"
    "2549.353351\nSOIL LAYERS\n1\n16 0.0 100.0\n62.4 100.0\n62.4 100.0\nLOADING\n1\n1 1 20000.0 0.0 0.0 1\n"
    "FOUNDATION STIFFNESS\n0\n5\n1\n"
    "PILE PUSHOVER ANALYSIS DATA\n1\n1\n10\n1.0\n0.1\n0.0\n"
    "DATA PILE BUCKLING ANALYSIS\n0\n10\n20000.0\n0.0\n0.0\n0.0\n0.0\n10000000.0\nEND\n";

}  // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::atoi(argv[1]) : 20;
    return torvi::bench::Time_LGO_Runs(kInput, "Elastic pile, 200 increments, stiffness matrix + 10-step pushover + 10-trial buckling", repeats);
}
