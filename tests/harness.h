// Test harness: runs LGO in a fresh temporary directory with a given input
// file and returns the status and the three output texts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "include/torvi.h"

namespace torvi::test {

struct RunResult {
    int32_t status = 0;
    std::string report, plot, messages;
    std::filesystem::path dir;  // the working directory of the run
    // Problems of the plot file found by Check_Plot_File (tests/plot_file_parser.h),
    // the file taken as complete when the status is 0 or below.
    std::vector<std::string> plot_problems;
};

// Writes `input` as input.dat (when given) and a NAMES.DAT naming input.dat,
// report.out, plot.plt and messages.msg, then calls LGO(version, mode) there.
// Status 254 (an exception caught at the entry point) fails the calling test.
RunResult Run_LGO(const std::optional<std::string>& input, int32_t decimal_mode = 1,
                  int32_t version = TORVI_INTERFACE_VERSION);

// Like Run_LGO, but with the given NAMES.DAT text (nullopt: no control file).
RunResult Run_LGO_With_Names(const std::optional<std::string>& input, const std::optional<std::string>& names,
                             int32_t decimal_mode = 1, int32_t version = TORVI_INTERFACE_VERSION);

// When the environment names a folder in TORVI_HARVEST_INPUTS, every input
// file a test runs is copied there (one file per distinct text), to seed
// the fuzz corpus from the fixtures of the suite (scripts/make_fuzz_seeds.sh).
void Harvest_Input(const std::string& text);

// A fresh empty temporary directory, removed when the test process ends.
std::filesystem::path Fresh_Directory();

// Whole text of a file ("" when it does not exist).
std::string Read_File(const std::filesystem::path& path);

// The text without what differs from run to run: the run-time lines are
// removed, the date-and-time line of the report reads
// "<date and time of the run>" and the run's working folder reads "<run>".
std::string Without_Clock_Lines(const std::string& text);

// The text with the first occurrence of `from` replaced by `to`; a text
// without `from` fails the calling test (and comes back unchanged).
std::string Replaced(std::string text, const std::string& from, const std::string& to);

// In a child process about to run a test's program: makes it the
// unprivileged user and group nobody (65534), with no other group, so that
// file permissions hold for it as they do for a user (root passes them by).
// Returns the call that failed, or nullptr.
const char* As_Nobody();

}  // namespace torvi::test

#include <functional>

namespace torvi {
struct OutputChannel;
}

namespace torvi::test {

// Runs body with the channel writing to a scratch file; returns what body
// wrote (open lines ended).  The channel's decimal mode is set to `comma`.
std::string Capture_Channel(OutputChannel& channel, const std::function<void()>& body, bool comma = false);

}  // namespace torvi::test
