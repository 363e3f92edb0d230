// Every input fixture the project has, run again through the entry point and
// judged by how the run ends: the inputs that the tests of the suite run
// (harvested into tests/data/suite_inputs/ by scripts/harvest_test_inputs.sh),
// the examples and test data files, the fuzz regression fixtures, and the
// fuzz seeds and valid bases.
//
// Each run happens in a child process of its own, in a fresh folder, with a
// time limit, so that a crash, a sanitizer report or a hang is caught and
// named instead of ending the test program.  A run must end with a status
// the entry point may return for an input (0; 100 + N or 200 + N with the
// numbered error named in the report; -500; -300; or minus the number of a
// catalogued warning), never with 999 (the soil-property lookup's internal
// error, which no input may reach), 254 (an exception caught at the entry
// point) or 99 (wrong interface version); a run that ends without an error
// code holds no error block in its report; no file besides the input, the
// control file and the three outputs is written; the plot file is sound.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "include/torvi.h"

#include "core/catalogue.h"
#include "tests/harness.h"
#include "tests/plot_file_parser.h"

namespace torvi {
namespace {

namespace fs = std::filesystem;

// The largest fixture runs in well under a second, also in the sanitizer
// build: a run still going after a minute is a hang.
constexpr auto kRunLimit = std::chrono::seconds(60);

// Children run side by side, one per core and at least four: over a
// thousand fixtures run serially in the sanitizer build would take minutes.
std::size_t Parallel_Runs() {
    return std::max<std::size_t>(4, std::thread::hardware_concurrency());
}

// Every input file of the folders, relative to the source tree, sorted.
std::vector<fs::path> Fixture_Files() {
    const fs::path root = TORVI_SOURCE_DIR;
    struct Folder {
        const char* path;
        const char* extension;  // "" for every file
    };
    const Folder folders[] = {{"tests/data/suite_inputs", ""}, {"tests/data", ".lp10"}, {"examples", ".lp10"},
                              {"tests/fuzz_regressions", ""},  {"fuzz/seeds", ""},       {"fuzz/valid", ""}};
    std::vector<fs::path> files;
    for (const Folder& f : folders) {
        std::error_code ec;
        for (const fs::directory_entry& e : fs::directory_iterator(root / f.path, ec)) {
            if (!e.is_regular_file()) continue;
            if (*f.extension && e.path().extension() != f.extension) continue;
            files.push_back(fs::relative(e.path(), root));
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::set<int32_t> Catalogued_Warnings() {
    std::set<int32_t> numbers;
    for (const CatalogueEntry& e : Catalogue()) {
        const std::string_view key = e.key;
        if (key.size() < 2 || key[0] != 'W') continue;
        if (std::all_of(key.begin() + 1, key.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            numbers.insert(std::stoi(std::string(key.substr(1))));
    }
    return numbers;
}

// The headings of the error blocks: "**** Input Data Error No. 25 ****",
// "***** Input Error No. 99 *****", "**** Runtime Error No. 11 ****",
// "**** RUNTIME ERROR NO. 44 ****", "**** Runtime Error No 36. ****",
// "  ****  Runtime Error No. 10  ****  ", "**** INPUT ERROR ****".
const char* const kInputHeadings[] = {"Input Data Error No", "Input Error No"};
const char* const kRuntimeHeadings[] = {"Runtime Error No", "RUNTIME ERROR NO"};

bool Has_Error_Heading(const std::string& report) {
    for (std::size_t at = report.find("****"); at != std::string::npos; at = report.find("****", at + 4)) {
        const std::size_t text = report.find_first_not_of("* ", at);
        if (text == std::string::npos) break;
        for (const char* h : {"Input Data Error", "Input Error", "Runtime Error", "RUNTIME ERROR", "INPUT ERROR"})
            if (report.compare(text, std::strlen(h), h) == 0) return true;
    }
    return false;
}

// A heading of input error (or runtime error) n: the heading's words, then
// an optional "." and blank, then exactly the number n.
bool Has_Numbered_Heading(const std::string& report, bool input_error, int32_t n) {
    const std::string number = std::to_string(n);
    for (const char* h : input_error ? kInputHeadings : kRuntimeHeadings) {
        for (std::size_t at = report.find(h); at != std::string::npos; at = report.find(h, at + 1)) {
            std::size_t k = at + std::strlen(h);
            if (k < report.size() && report[k] == '.') ++k;
            if (k < report.size() && report[k] == ' ') ++k;
            if (report.compare(k, number.size(), number) == 0 &&
                (k + number.size() >= report.size() || !std::isdigit(static_cast<unsigned char>(report[k + number.size()]))))
                return true;
        }
    }
    return false;
}

struct ChildRun {
    fs::path input;  // relative to the source tree
    fs::path dir;
    pid_t pid = -1;
    int pipe_read = -1;
    std::chrono::steady_clock::time_point started;
};

// Starts LGO on the input in a child process working in a fresh folder;
// the child writes the status to the pipe and ends without running any
// exit handler of the test program.
ChildRun Start(const fs::path& input) {
    ChildRun r;
    r.input = input;
    r.dir = test::Fresh_Directory();
    const std::string text = test::Read_File(fs::path(TORVI_SOURCE_DIR) / input);
    std::ofstream(r.dir / "input.dat", std::ios::binary) << text;
    std::ofstream(r.dir / "NAMES.DAT", std::ios::binary) << "input.dat\nreport.out\nplot.plt\nmessages.msg\n";
    int fds[2];
    if (::pipe(fds) != 0) return r;
    std::fflush(nullptr);
    r.started = std::chrono::steady_clock::now();
    r.pid = ::fork();
    if (r.pid == 0) {
        ::close(fds[0]);
        int32_t status = 255;
        if (::chdir(r.dir.c_str()) == 0) status = LGO(TORVI_INTERFACE_VERSION, 1);
        const ssize_t written = ::write(fds[1], &status, sizeof status);
        ::_exit(written == sizeof status ? 0 : 3);
    }
    ::close(fds[1]);
    r.pipe_read = fds[0];
    return r;
}

// What was wrong with a finished (or killed) run; empty when nothing was.
std::string Judge(const ChildRun& r, int wait_status, bool hung, const std::set<int32_t>& warnings) {
    const std::string name = r.input.string() + ": ";
    int32_t status = 0;
    const bool got = ::read(r.pipe_read, &status, sizeof status) == sizeof status;
    if (hung) return name + "no end within " + std::to_string(kRunLimit.count()) + " s (a hang)";
    if (WIFSIGNALED(wait_status)) return name + "crashed with signal " + std::to_string(WTERMSIG(wait_status));
    if (!WIFEXITED(wait_status) || WEXITSTATUS(wait_status) != 0 || !got)
        return name + "the run ended abnormally (exit code " + std::to_string(WEXITSTATUS(wait_status)) +
               ", a sanitizer report above)";

    const std::string report = test::Read_File(r.dir / "report.out");
    const std::string messages = test::Read_File(r.dir / "messages.msg");
    const bool input_error = status > 100 && status < 200, runtime_error = status > 200 && status < 300;
    const bool warning = status < 0 && (status == -300 || status == -500 || warnings.count(-status) == 1);
    if (!(status == 0 || input_error || runtime_error || warning))
        return name + "status " + std::to_string(status) + " is not one an input may produce";

    if ((status == 0 || (status < 0 && status != -500)) && Has_Error_Heading(report))
        return name + "status " + std::to_string(status) + " with an error block in the report";
    if (input_error || runtime_error) {
        // The report names the error: its numbered heading, or the line of
        // the error stop with its name (INP00025, RUN00045).
        const int32_t n = status % 100;
        char stop_name[16];
        std::snprintf(stop_name, sizeof stop_name, "%s%05d", input_error ? "INP" : "RUN", n);
        if (!Has_Numbered_Heading(report, input_error, n) && report.find(stop_name) == std::string::npos)
            return name + "status " + std::to_string(status) + " but the report does not name that error";
    }
    const std::set<std::string> expected = {"input.dat", "NAMES.DAT", "report.out", "plot.plt", "messages.msg"};
    for (const fs::directory_entry& e : fs::directory_iterator(r.dir))
        if (expected.count(e.path().filename().string()) == 0)
            return name + "wrote a file besides the three named ones: " + e.path().filename().string();
    if (messages.empty()) return name + "no run messages";
    std::vector<std::string> problems = test::Check_Plot_File(test::Read_File(r.dir / "plot.plt"), status <= 0);
    if (status > 0) {
        // A run whose numbers overflowed (an elastic modulus of 1e306 psi
        // makes E I infinite) ends with an error, and its records may carry
        // the formatter's words for values that are not finite; the host
        // takes no number of a failed run.
        std::erase_if(problems, [](const std::string& p) {
            const std::size_t at = p.find("is not ES15.7: '");
            if (at == std::string::npos) return false;
            const std::string field = p.substr(at + 16);
            return field.find("Infinity'") != std::string::npos || field.find("Inf'") != std::string::npos ||
                   field.find("NaN'") != std::string::npos;
        });
    }
    if (!problems.empty())
        return name + "status " + std::to_string(status) + ", plot file with " + std::to_string(problems.size()) +
               " problems, the first: " + problems.front();
    return "";
}

TEST(FixtureStatuses, EveryFixtureEndsWithAStatusItsInputMayHave) {
    const std::vector<fs::path> files = Fixture_Files();
    // The harvested inputs of the suite are there (a missing folder must not
    // pass unnoticed).
    const auto harvested = std::count_if(files.begin(), files.end(), [](const fs::path& p) {
        return p.string().starts_with("tests/data/suite_inputs/");
    });
    ASSERT_GE(harvested, 100) << "tests/data/suite_inputs/ is missing: run scripts/harvest_test_inputs.sh";
    const std::set<int32_t> warnings = Catalogued_Warnings();

    std::vector<std::string> faults;
    std::vector<ChildRun> running;
    std::size_t next = 0;
    while (next < files.size() || !running.empty()) {
        while (next < files.size() && running.size() < Parallel_Runs()) {
            ChildRun r = Start(files[next++]);
            if (r.pid < 0) {
                faults.push_back(r.input.string() + ": could not start a child process");
                continue;
            }
            running.push_back(r);
        }
        bool finished_one = false;
        for (std::size_t k = 0; k < running.size();) {
            ChildRun& r = running[k];
            int wait_status = 0;
            bool hung = false;
            pid_t done = ::waitpid(r.pid, &wait_status, WNOHANG);
            if (done == 0 && std::chrono::steady_clock::now() - r.started > kRunLimit) {
                ::kill(r.pid, SIGKILL);
                done = ::waitpid(r.pid, &wait_status, 0);
                hung = true;
            }
            if (done == 0) {
                ++k;
                continue;
            }
            const std::string fault = Judge(r, wait_status, hung, warnings);
            if (!fault.empty()) faults.push_back(fault);
            ::close(r.pipe_read);
            std::error_code ec;
            fs::remove_all(r.dir, ec);
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(k));
            finished_one = true;
        }
        if (!finished_one && !running.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::string listed;
    for (std::size_t k = 0; k < faults.size() && k < 30; ++k) listed += faults[k] + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " of " << files.size() << " fixtures:\n" << listed;
    RecordProperty("fixtures", static_cast<int>(files.size()));
}

}  // namespace
}  // namespace torvi
