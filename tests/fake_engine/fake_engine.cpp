// A stand-in for the engine library, built for the host's tests only: a
// copy of torvi beside it (under the engine library's file name) runs this
// LGO instead of an analysis.  It plays a run on a file system whose clock
// keeps whole seconds and reads the same second at every run: each output
// file it writes gets one fixed modification time, so that a file
// rewritten with the same size looks exactly as it did before the run.
//
// The input file named on line 1 of NAMES.DAT says what the run does:
//   line 1: how the run ends: the status LGO returns (a whole number), or,
//           after the files are written, an end of the process inside the
//           library: "abort" (SIGABRT), "segfault" (SIGSEGV, a write through
//           a null pointer) or "_exit N" (the process exits with N); then,
//           optionally, "sleep MS": the run first waits MS milliseconds
//   line 2: the output files written, by extension ("out plt msg", any of
//           them); another output file that exists is opened for appending
//           and closed without a byte written, as the engine does with the
//           files it opened before one that it cannot open
//   line 3 and after: lines written to standard error
// A report written for a status of an error (100 + N, 200 + N) holds that
// error's block.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "include/torvi.h"

namespace {

// The one second of the clock of every run: 2001-01-01 00:00:00 UTC.
constexpr time_t kRunSecond = 978307200;

std::string Report_Text(int32_t status) {
    std::string text = "Fake report of a run with status " + std::to_string(status) + "\n";
    if (status > 100 && status < 200)
        text += "\n\n**** Input Data Error No. " + std::to_string(status - 100) + " ****\n\n";
    else if (status > 200 && status < 300)
        text += "\n\n**** Runtime Error No. " + std::to_string(status - 200) + " ****\n\n";
    else
        return text;
    return text + "Problem:  A fault the fake engine was asked for.\nSolution: None needed.\n";
}

// Writes the text as the whole file and gives it the run's time where it
// may: a file of another user keeps the time of its write (a file system
// that keeps whole seconds gives two writes within one second one time).
bool Write_File(const std::string& name, const std::string& text) {
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    const bool closed = ::close(fd) == 0;
    const timespec times[2] = {{kRunSecond, 0}, {kRunSecond, 0}};
    return written && closed && (::utimensat(AT_FDCWD, name.c_str(), times, 0) == 0 || errno == EPERM);
}

}  // namespace

extern "C" int32_t LGO(int32_t version, int32_t /*decimal_mode*/) {
    if (version != TORVI_INTERFACE_VERSION) return 99;
    std::ifstream names("NAMES.DAT");
    std::string input, report, plot, messages;
    if (!std::getline(names, input) || !std::getline(names, report) || !std::getline(names, plot) ||
        !std::getline(names, messages))
        return 202;
    std::ifstream in(input);
    std::string end_line, kinds;
    if (!std::getline(in, end_line) || !std::getline(in, kinds)) return 251;
    std::istringstream end_words(end_line);
    std::string end, word;
    int exit_code = 0;
    end_words >> end;
    if (end == "_exit") end_words >> exit_code;
    for (int ms = 0; end_words >> word;) {
        if (word == "sleep" && end_words >> ms) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    const bool crash = end == "abort" || end == "segfault" || end == "_exit";
    const int32_t status = crash ? 0 : std::stoi(end);
    for (std::string line; std::getline(in, line);) std::fprintf(stderr, "%s\n", line.c_str());
    std::istringstream listed(kinds);
    std::string kind;
    bool write_report = false, write_plot = false, write_messages = false;
    while (listed >> kind) {
        write_report = write_report || kind == "out";
        write_plot = write_plot || kind == "plt";
        write_messages = write_messages || kind == "msg";
    }
    const struct {
        const std::string& name;
        bool write;
        std::string text;
    } files[] = {{report, write_report, Report_Text(status)},
                 {plot, write_plot, "Fake plot file\n"},
                 {messages, write_messages, "Fake run messages\n"}};
    for (const auto& f : files) {
        if (f.write) {
            if (!Write_File(f.name, f.text)) return 260;
        } else if (const int fd = ::open(f.name.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC); fd >= 0) {
            ::close(fd);
        }
    }
    if (end == "abort") std::abort();
    if (end == "segfault") {
        // A write through a null pointer, as a fault of the engine would be;
        // raised as well where the compiler makes the write something else.
        volatile int* nowhere = nullptr;
        *nowhere = 1;
        ::raise(SIGSEGV);
    }
    if (end == "_exit") ::_exit(exit_code);
    return status;
}
