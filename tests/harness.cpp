// Test harness: runs LGO in a fresh temporary directory.
#include "tests/harness.h"

#include "tests/plot_file_parser.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>


namespace torvi::test {

namespace fs = std::filesystem;

namespace {

// Every temporary folder of this test process, removed when it ends.
struct TemporaryFolders {
    std::vector<fs::path> paths;
    // Runs at normal process exit; the error_code overload keeps a folder that cannot be removed
    // from throwing inside a destructor.
    ~TemporaryFolders() {
        for (const fs::path& p : paths) {
            std::error_code ec;
            fs::remove_all(p, ec);
        }
    }
};

// Built on first use, so folders made by any test are registered with the same list.
TemporaryFolders& Folders() {
    static TemporaryFolders folders;
    return folders;
}

}  // namespace

void Harvest_Input(const std::string& text) {
    const char* folder = std::getenv("TORVI_HARVEST_INPUTS");
    // Does nothing unless the variable names a non-empty folder and the text is non-empty.
    if (!folder || !*folder || text.empty()) return;
    std::uint64_t hash = 1469598103934665603ULL;  // FNV-1a of the text names the file
    // Equal texts hash to the same 16-hex-digit name, so a repeated input overwrites its file
    // instead of adding another.
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ULL;
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.lp10", static_cast<unsigned long long>(hash));
    std::ofstream(fs::path(folder) / name, std::ios::binary) << text;
}

fs::path Fresh_Directory() {
    std::string pattern = (fs::temp_directory_path() / "torvi-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place with a unique suffix and creates the folder; with no
    // folder no test can run, so the process aborts.
    if (!::mkdtemp(pattern.data())) std::abort();
    Folders().paths.emplace_back(pattern);
    return fs::path(pattern);
}

std::string Read_File(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // An absent or unreadable file reads as "", the same as an empty one.
    if (!in) return "";
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

RunResult Run_LGO_With_Names(const std::optional<std::string>& input, const std::optional<std::string>& names,
                             int32_t decimal_mode, int32_t version) {
    RunResult r;
    r.dir = Fresh_Directory();
    // The input is written before NAMES.DAT, so both exist when LGO opens them.
    if (input) {
        std::ofstream(r.dir / "input.dat", std::ios::binary) << *input;
        Harvest_Input(*input);
    }
    if (names) std::ofstream(r.dir / "NAMES.DAT", std::ios::binary) << *names;
    const fs::path previous = fs::current_path();
    // LGO opens NAMES.DAT and the files it names by relative path, so it runs inside the run
    // folder; the previous directory is restored afterwards.
    fs::current_path(r.dir);
    r.status = LGO(version, decimal_mode);
    fs::current_path(previous);
    // 254: an exception reached the entry point, a fault whatever the test expects.
    if (r.status == 254) ADD_FAILURE() << "LGO ended with status 254 (internal failure):\n" << Read_File(r.dir / "messages.msg");
    // The outputs are read under the default names whatever NAMES.DAT said, so other names leave
    // these texts empty.
    r.report = Read_File(r.dir / "report.out");
    r.plot = Read_File(r.dir / "plot.plt");
    r.messages = Read_File(r.dir / "messages.msg");
    // A status of 0 or below means the run ended normally, so the plot file is checked as
    // complete.
    r.plot_problems = Check_Plot_File(r.plot, r.status <= 0);
    return r;
}

RunResult Run_LGO(const std::optional<std::string>& input, int32_t decimal_mode, int32_t version) {
    return Run_LGO_With_Names(input, std::string("input.dat\nreport.out\nplot.plt\nmessages.msg\n"), decimal_mode,
                              version);
}

namespace {

// The line with every path to a run's working folder (made by
// Fresh_Directory: ".../torvi-test-XXXXXX") written as "<run>".
std::string Without_Run_Folder(const std::string& line) {
    const std::string mark = "torvi-test-";
    // The length of the unique suffix mkdtemp put in place of XXXXXX.
    constexpr std::size_t kSuffix = 6;
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = line.find(mark); at != std::string::npos; at = line.find(mark, at + 1)) {
        const std::size_t end = at + mark.size() + kSuffix;
        // A mark too close to the end to hold the suffix stops the scan, and the rest of the line
        // is copied unchanged.
        if (end > line.size()) break;
        std::size_t start = at;
        while (start > from && line[start - 1] != ' ') --start;  // the path leading to the folder
        out.append(line, from, start - from);
        out += "<run>";
        from = end;
    }
    out.append(line, from, std::string::npos);
    return out;
}

}  // namespace

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "no \"" << from << "\" to replace";
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Groups and group id are dropped before the user id, because once the user is no longer root,
// setgroups and setgid would be refused.
const char* As_Nobody() {
    constexpr uid_t kNobody = 65534;
    if (::setgroups(0, nullptr) != 0) return "setgroups";
    if (::setgid(kNobody) != 0) return "setgid";
    if (::setuid(kNobody) != 0) return "setuid";
    return nullptr;
}

std::string Without_Clock_Lines(const std::string& text) {
    const std::string date_line = std::string(15, ' ') + "Date:  ";
    std::istringstream in(text);
    std::string line, out;
    while (std::getline(in, line)) {
        if (line.find("Runtime in moment-curvature computations") != std::string::npos) continue;
        if (line.find("Total runtime for analysis") != std::string::npos) continue;
        // Only a line of 15 blanks and "Date:  " that also holds "Time:  " is replaced.
        if (line.starts_with(date_line) && line.find("Time:  ") != std::string::npos)
            line = date_line + "<date and time of the run>";
        out += Without_Run_Folder(line);
        // Every line gets a newline, so a text without a final newline gains one.
        out += '\n';
    }
    return out;
}

}  // namespace torvi::test

#include <cstdio>

#include "include/torvi.h"
#include "core/run_files.h"

namespace torvi::test {

std::string Capture_Channel(OutputChannel& channel, const std::function<void()>& body, bool comma) {
    const OutputChannel saved = channel;
    // A default channel writing to a scratch file replaces the saved one until body returns; the
    // saved channel is then restored.
    channel = OutputChannel{};
    channel.file = std::tmpfile();
    channel.comma = comma;
    body();
    // A line left open by body is ended so that its text is captured too.
    if (channel.line_open) Channel_End_Line(channel);
    std::fflush(channel.file);
    // The scratch file is read back from its start once its buffer is flushed.
    std::rewind(channel.file);
    std::string text;
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, channel.file)) > 0) text.append(buf, n);
    // Closing a tmpfile also deletes it.
    std::fclose(channel.file);
    channel = saved;
    return text;
}

}  // namespace torvi::test
