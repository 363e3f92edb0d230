// Timing of complete analyses through the entry point LGO for the benchmark
// programs: the input is written to a fresh temporary folder with its
// NAMES.DAT, run once and then `repeats` times, and the figures printed.
#pragma once

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "include/torvi.h"

namespace torvi::bench {

inline double Seconds_Of_One_Run(int32_t* status) {
    const auto t0 = std::chrono::steady_clock::now();
    *status = LGO(TORVI_INTERFACE_VERSION, 1);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Prints the title with the status, the time of the first run and the mean
// of the repeated runs.  Returns 0, or 1 when no folder could be made.
inline int Time_LGO_Runs(const char* input, const char* title, int repeats) {
    char pattern[] = "/tmp/torvi-bench-XXXXXX";
    if (!::mkdtemp(pattern)) return 1;
    const std::filesystem::path dir(pattern);
    std::ofstream(dir / "input.dat") << input;
    std::ofstream(dir / "NAMES.DAT") << "input.dat\nreport.out\nplot.plt\nmessages.msg\n";
    std::filesystem::current_path(dir);

    int32_t status = 0;
    const double first = Seconds_Of_One_Run(&status);
    double total = 0.0;
    for (int k = 0; k < repeats; ++k) total += Seconds_Of_One_Run(&status);
    std::printf("%s (status %d)\n", title, status);
    std::printf("  first run            %10.3f ms\n", first * 1e3);
    std::printf("  mean of %3d runs     %10.3f ms\n", repeats, repeats > 0 ? total / repeats * 1e3 : 0.0);
    std::filesystem::current_path("/");
    std::filesystem::remove_all(dir);
    return 0;
}

}  // namespace torvi::bench
