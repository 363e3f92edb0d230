// Benchmark of whole processes of the command-line host: each iteration
// starts `torvi INPUT --workdir DIR`, which loads the library, runs one
// analysis and writes the files, and waits for it.  Timed from outside (wall
// time of the child process); the counter peak_rss_kB is the largest peak
// resident memory of one child (getrusage of the child, in kB).
//
// Inputs: every example input of the source tree and the soft-clay pile of
// 500 increments under three loads.
//
//   bench_host_process --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_support.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the host on `input` (a file in `folder`); false when it could not be
// started.  *status: its exit status; *peak_kb: its peak resident memory.
bool Run_Host(const fs::path& input, const fs::path& folder, int* status, long* peak_kb) {
    const std::string host = TORVI_HOST_PATH, in = input.string(), dir = folder.string();
    std::vector<char*> argv = {const_cast<char*>(host.c_str()), const_cast<char*>(in.c_str()),
                               const_cast<char*>("--workdir"), const_cast<char*>(dir.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, host.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    int wstatus = 0;
    struct rusage usage {};
    if (::wait4(pid, &wstatus, 0, &usage) != pid) return false;
    *status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    *peak_kb = usage.ru_maxrss;
    return true;
}

void Time_Host(benchmark::State& state, const fs::path& source) {
    torvi::bench::ScratchRun scratch("");
    if (!scratch.Ready()) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const fs::path input = scratch.Folder() / source.filename();
    fs::copy_file(source, input, fs::copy_options::overwrite_existing);
    long peak = 0;
    int status = 0;
    for (auto _ : state) {
        long kb = 0;
        if (!Run_Host(input, scratch.Folder(), &status, &kb)) {
            state.SkipWithError("the host could not be started");
            return;
        }
        peak = std::max(peak, kb);
    }
    state.counters["peak_rss_kB"] = static_cast<double>(peak);
    state.counters["exit_status"] = status;
}

}  // namespace

int main(int argc, char** argv) {
    // The three-load soft-clay pile is written next to the examples' copies.
    const fs::path pile = fs::temp_directory_path() / "torvi-bench-soft-clay-three-loads.lp10";
    std::ofstream(pile) << torvi::bench::Soft_Clay_Three_Loads();
    std::vector<fs::path> inputs = {pile};
    for (const auto& entry : fs::directory_iterator(fs::path(TORVI_SOURCE_DIR) / "examples"))
        if (entry.path().extension() == ".lp10") inputs.push_back(entry.path());
    std::sort(inputs.begin() + 1, inputs.end());
    for (const fs::path& input : inputs) {
        benchmark::RegisterBenchmark(("BM_Host_Process/" + input.stem().string()).c_str(),
                                     [input](benchmark::State& state) { Time_Host(state, input); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Repetitions(10);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove(pile);
    return 0;
}
