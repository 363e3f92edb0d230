// Shared pieces of the benchmark programs: the inputs of the timed piles and
// a scratch folder in which the entry point LGO runs them.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "include/torvi.h"

namespace torvi::bench {

// 60 ft steel pipe (24 in, 0.5 in wall) in soft clay, 500 increments; the
// load lines follow.
inline const char* const kSoftClayPile =
    "OPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nNumberPileIncrements\n500\n"
    "IterationsLimit\n200\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n0.00001\nPrintSummaryOnly NO\n10\n"
    "END OPTIONS\nSECTIONS\n1\n1\n11\n60.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91371368\n36.91371368\n"
    "2549.353351\n2549.353351\nSOIL LAYERS\n1\n1 0.0 60.0\n50.0 500.0 0.02\n60.0 1200.0 0.01\n";

// The five-case soft-clay pile: three shears, a shear with a fixed head and
// a shear with a moment and an axial thrust.
inline std::string Soft_Clay_Five_Cases() {
    return std::string("TORVIP10\nTITLE\nBenchmark: 24 in steel pipe in soft clay, 500 increments, five load cases\n"
                       "\n\n\n\n") +
           kSoftClayPile +
           "LOADING\n5\n1 1 10000.0 0.0 0.0 1\n2 1 20000.0 0.0 0.0 1\n3 1 30000.0 0.0 0.0 1\n"
           "4 2 20000.0 0.0 0.0 1\n5 1 20000.0 100000.0 50000.0 1\nEND\n";
}

// The same pile under three lateral loads of 10, 20 and 30 kips.
inline std::string Soft_Clay_Three_Loads() {
    return std::string("TORVIP10\nTITLE\nBenchmark: 24 in steel pipe in soft clay, 500 increments, three loads\n"
                       "\n\n\n\n") +
           kSoftClayPile + "LOADING\n3\n1 1 10000.0 0.0 0.0 1\n2 1 20000.0 0.0 0.0 1\n3 1 30000.0 0.0 0.0 1\nEND\n";
}

// A fresh temporary folder holding the input file and its NAMES.DAT; the
// process works in it while the object lives, and it is removed afterwards.
class ScratchRun {
public:
    explicit ScratchRun(const std::string& input) {
        char pattern[] = "/tmp/torvi-bench-XXXXXX";
        if (::mkdtemp(pattern) == nullptr) return;
        dir_ = pattern;
        std::ofstream(dir_ / "input.lp10") << input;
        std::ofstream(dir_ / "NAMES.DAT") << "input.lp10\nreport.out\nplot.plt\nmessages.msg\n";
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    ~ScratchRun() {
        if (dir_.empty()) return;
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
        std::filesystem::remove_all(dir_, ec);
    }
    ScratchRun(const ScratchRun&) = delete;
    ScratchRun& operator=(const ScratchRun&) = delete;

    bool Ready() const { return !dir_.empty(); }
    const std::filesystem::path& Folder() const { return dir_; }

private:
    std::filesystem::path dir_, previous_;
};

// One complete analysis of the folder's input; the status LGO returns.
inline int32_t Run_LGO() { return LGO(TORVI_INTERFACE_VERSION, 1); }

}  // namespace torvi::bench
