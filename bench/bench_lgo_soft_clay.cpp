// Benchmark: time of complete analyses through the entry point LGO of a
// 60 ft steel pipe in soft clay, 500 increments, five lateral load cases.
// Prints the time of one run and the mean of repeated runs; no pass/fail.
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "include/torvi.h"


namespace {

const char* const kInput =
    "TORVIP10\nTITLE\nBenchmark: 24 in steel pipe in soft clay, 500 increments, five load cases\n\n\n\n\n"
    "OPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nNumberPileIncrements\n500\n"
    "IterationsLimit\n200\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n0.00001\nPrintSummaryOnly NO\n10\n"
    "END OPTIONS\nSECTIONS\n1\n1\n11\n60.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91371368\n36.91371368\n"
    "2549.353351\n2549.353351\nSOIL LAYERS\n1\n1 0.0 60.0\n50.0 500.0 0.02\n60.0 1200.0 0.01\nLOADING\n5\n"
    "1 1 10000.0 0.0 0.0 1\n2 1 20000.0 0.0 0.0 1\n3 1 30000.0 0.0 0.0 1\n4 2 20000.0 0.0 0.0 1\n"
    "5 1 20000.0 100000.0 50000.0 1\nEND\n";

double Seconds_Of_One_Run(int32_t* status) {
    const auto t0 = std::chrono::steady_clock::now();
    *status = LGO(TORVI_INTERFACE_VERSION, 1);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::atoi(argv[1]) : 20;
    char pattern[] = "/tmp/torvi-bench-XXXXXX";
    if (!::mkdtemp(pattern)) return 1;
    const std::filesystem::path dir(pattern);
    std::ofstream(dir / "input.dat") << kInput;
    std::ofstream(dir / "NAMES.DAT") << "input.dat\nreport.out\nplot.plt\nmessages.msg\n";
    std::filesystem::current_path(dir);

    int32_t status = 0;
    const double first = Seconds_Of_One_Run(&status);
    double total = 0.0;
    for (int k = 0; k < repeats; ++k) total += Seconds_Of_One_Run(&status);
    std::printf("Soft-clay pile, 500 increments, 5 load cases (status %d)\n", status);
    std::printf("  first run            %10.3f ms\n", first * 1e3);
    std::printf("  mean of %3d runs     %10.3f ms\n", repeats, total / repeats * 1e3);
    std::filesystem::current_path("/");
    std::filesystem::remove_all(dir);
    return 0;
}
