// Benchmark of the number formatter that writes every report, plot and
// run-message field: F and ES fields of values spread over many magnitudes
// and signs, and a whole results-table line.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/fortran_format.h"

namespace {

// 4096 values from 1e-9 to 1e9 in magnitude, either sign (a fixed
// linear-congruential sequence, the same in every run).
std::vector<double> Values() {
    std::vector<double> v;
    uint64_t s = 12345;
    for (int k = 0; k < 4096; ++k) {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        const double mantissa = static_cast<double>(s >> 11) / 9007199254740992.0;
        const int exponent = static_cast<int>((s >> 3) % 19) - 9;
        v.push_back((k % 2 ? -1.0 : 1.0) * mantissa * std::pow(10.0, exponent));
    }
    return v;
}

void BM_Format_Fixed_F12_3(benchmark::State& state) {
    const std::vector<double> v = Values();
    std::size_t k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(torvi::Format_Fixed(v[k++ & 4095], 12, 3));
}

void BM_Format_Scientific_ES12_4(benchmark::State& state) {
    const std::vector<double> v = Values();
    std::size_t k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(torvi::Format_Scientific(v[k++ & 4095], 12, 4));
}

// The real field of the plot records.
void BM_Format_Scientific_ES15_7(benchmark::State& state) {
    const std::vector<double> v = Values();
    std::size_t k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(torvi::Format_Scientific(v[k++ & 4095], 15, 7));
}

void BM_Results_Table_Line(benchmark::State& state) {
    const std::vector<double> v = Values();
    std::size_t k = 0;
    torvi::FormattedLine line;
    for (auto _ : state) {
        line.Clear();
        line.Fixed(v[k++ & 4095], 9, 3);
        for (int c = 0; c < 8; ++c) line.Blanks(1).Sci(v[k++ & 4095], 10, 3);
        benchmark::DoNotOptimize(line.Str().data());
    }
}

}  // namespace

BENCHMARK(BM_Format_Fixed_F12_3)->Repetitions(5);
BENCHMARK(BM_Format_Scientific_ES12_4)->Repetitions(5);
BENCHMARK(BM_Format_Scientific_ES15_7)->Repetitions(5);
BENCHMARK(BM_Results_Table_Line)->Repetitions(5);

BENCHMARK_MAIN();
