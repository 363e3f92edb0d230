// Hardening of the run files: failed writes end the run with Runtime Error
// No. 60 naming the file; named pipes and other special files are refused
// without waiting on them; NAMES.DAT is never an output file; a run that
// fails before its outputs are open leaves no earlier run's success behind.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "include/torvi.h"
#include "tests/harness.h"

namespace torvi {
namespace {

namespace fs = std::filesystem;

std::string Example() { return test::Read_File(std::string(TORVI_SOURCE_DIR) + "/examples/elastic_pile.lp10"); }

struct Outcome {
    int32_t status = 0;
    std::string console;  // standard error of the run
    bool finished = true;  // false: the run did not end within the time allowed, or was not made
};

// What the child does in the run's folder before the run: nullptr when done,
// else the step that failed (the run is not made, and the test fails).
using Preparation = std::function<const char*()>;

// Runs LGO in `dir` (which holds NAMES.DAT and the input) in a child process,
// so that a run that hangs on a named pipe cannot hold the test for ever and
// a file-size limit or a change of user stays in the child.
// fsize_limit_bytes > 0 sets RLIMIT_FSIZE with SIGXFSZ ignored, as a host
// under `ulimit -f` that wants to hear about it does.  Standard error goes
// through a pipe, which no file-size limit cuts.
Outcome Run_In_Child(const fs::path& dir, long fsize_limit_bytes = 0, unsigned seconds = 60,
                     const Preparation& prepare = {}) {
    Outcome out;
    const std::string status_path = dir.string() + ".status";
    int err[2];
    if (::pipe(err) != 0) {
        out.finished = false;
        return out;
    }
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(err[1], STDERR_FILENO);
        ::close(err[0]);
        ::close(err[1]);
        ::alarm(seconds);
        // An exit code holds 0 .. 255 only: the status goes to a file beside
        // the run, opened before the run's user and limit are set.
        std::FILE* status_file = std::fopen(status_path.c_str(), "w");
        if (!status_file) ::_exit(5);
        if (::chdir(dir.c_str()) != 0) ::_exit(3);
        if (prepare) {
            if (const char* failed = prepare()) {
                std::fprintf(stderr, "child: %s: %s\n", failed, std::strerror(errno));
                ::_exit(6);
            }
        }
        if (fsize_limit_bytes > 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            rlimit lim{static_cast<rlim_t>(fsize_limit_bytes), static_cast<rlim_t>(fsize_limit_bytes)};
            if (::setrlimit(RLIMIT_FSIZE, &lim) != 0) ::_exit(4);
        }
        const int32_t status = LGO(TORVI_INTERFACE_VERSION, 1);
        std::fflush(stderr);
        std::fprintf(status_file, "%d\n", status);
        std::fclose(status_file);
        ::_exit(0);
    }
    ::close(err[1]);
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(err[0], buf, sizeof buf);
        if (n > 0) out.console.append(buf, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR) break;
    }
    ::close(err[0]);
    int wstatus = 0;
    while (::waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
    }
    out.finished = WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0;
    std::ifstream status_file(status_path);
    if (!(status_file >> out.status)) out.finished = false;
    fs::remove(status_path);
    return out;
}

// The number of times `text` holds `part`.
int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

fs::path Run_Folder(const std::string& input, const std::string& names) {
    const fs::path dir = test::Fresh_Directory();
    std::ofstream(dir / "input.dat", std::ios::binary) << input;
    std::ofstream(dir / "NAMES.DAT", std::ios::binary) << names;
    return dir;
}

// The Runtime Error No. 60 block names the file that failed first.  It
// stands in the run-message file; the console carries it once when the
// run-message file cannot, and then the closing line as well when the
// report cannot carry the block either.
TEST(WriteFailure, OutputOnAFullDeviceIsRuntimeError60NamingTheFile) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this machine";
    struct Case {
        const char* names;
        const char* kind;
        bool report_carries, messages_carries;
    };
    const Case cases[] = {
        {"input.dat\n/dev/full\nplot.plt\nmessages.msg\n", "output report", false, true},
        {"input.dat\nreport.out\n/dev/full\nmessages.msg\n", "plot", true, true},
        {"input.dat\nreport.out\nplot.plt\n/dev/full\n", "run-message", true, false},
        // The report fills a stream buffer long before the run-message file does.
        {"input.dat\n/dev/full\nplot.plt\n/dev/full\n", "output report", false, false},
    };
    const std::string closing = "The analysis ended due to runtime error No. 60.\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        const fs::path dir = Run_Folder(Example(), c.names);
        const Outcome r = Run_In_Child(dir);
        ASSERT_TRUE(r.finished) << r.console;
        EXPECT_EQ(r.status, 260);
        const std::string problem = std::string("Problem:  The ") + c.kind +
                                    " file could not be written completely:\n          /dev/full\n"
                                    "          (No space left on device).\n";
        // The message reaches the run-message file, or the console when that
        // is the file that failed; nowhere does the run claim success.
        const std::string messages = test::Read_File(dir / "messages.msg");
        const std::string report = test::Read_File(dir / "report.out");
        EXPECT_EQ(Count(messages, problem), c.messages_carries ? 1 : 0) << messages;
        EXPECT_EQ(Count(report, problem), c.report_carries ? 1 : 0) << report;
        EXPECT_EQ(Count(r.console, problem), c.messages_carries ? 0 : 1) << r.console;
        EXPECT_EQ(Count(r.console, closing), c.report_carries || c.messages_carries ? 0 : 1) << r.console;
        EXPECT_EQ(messages.find("ended normally"), std::string::npos);
        EXPECT_EQ(report.find("ended normally"), std::string::npos);
        EXPECT_EQ(Count(messages, closing), c.messages_carries ? 1 : 0);
    }
}

// Under a file-size limit of 1 KiB (as `ulimit -f 1`) neither the report nor
// the run-message file can hold the block: it goes to the console with the
// closing line, once.  The plot file of the example (about 70 kB) is the
// only one to fill the 64-kB stream buffer of its channel before the ending
// flushes the others, so it fails first.
TEST(WriteFailure, WhenNoOutputFileCanHoldTheBlockTheConsoleHasIt) {
    const fs::path dir = Run_Folder(Example(), "input.dat\nreport.out\nplot.plt\nmessages.msg\n");
    const Outcome r = Run_In_Child(dir, 1024);
    ASSERT_TRUE(r.finished) << r.console;
    EXPECT_EQ(r.status, 260);
    const std::string block = "\n\n**** Runtime Error No. 60 ****\n\n"
                              "Problem:  The plot file could not be written completely:\n          plot.plt\n"
                              "          (File too large).\n"
                              "Solution: ";
    EXPECT_EQ(Count(r.console, block), 1) << r.console;
    EXPECT_EQ(Count(r.console, "The analysis ended due to runtime error No. 60.\n"), 1) << r.console;
    EXPECT_LT(r.console.find(block), r.console.find("The analysis ended due to runtime error No. 60."));
    for (const char* file : {"report.out", "plot.plt", "messages.msg"}) {
        EXPECT_EQ(fs::file_size(dir / file), 1024u) << file;
        EXPECT_EQ(test::Read_File(dir / file).find("Runtime Error No. 60"), std::string::npos) << file;
    }
}

TEST(WriteFailure, FileSizeLimitCutsTheRunWithRuntimeError60) {
    const fs::path dir = Run_Folder(Example(), "input.dat\nreport.out\nplot.plt\nmessages.msg\n");
    const Outcome r = Run_In_Child(dir, 16 * 1024);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.status, 260);
    // The plot file of the example is the first to reach 16 KB.
    const std::string messages = test::Read_File(dir / "messages.msg");
    EXPECT_NE(messages.find("Problem:  The plot file could not be written completely:\n          plot.plt\n"
                            "          (File too large)."),
              std::string::npos)
        << messages;
    EXPECT_EQ(messages.find("ended normally"), std::string::npos);
    EXPECT_LE(fs::file_size(dir / "plot.plt"), 16u * 1024u);
}

// The report and the plot file on /dev/null and a file-size limit 20 bytes
// below the run-message file of a normal run: every write of the run goes
// through up to the ending lines, which stay in the stream's buffer until
// the file is closed.  The flush at the close fails (File too large); the
// run must say so on the console, once, the run-message file being the one
// that failed and the report closed, with the closing line of the status
// it returns: 260 rather than 0.
TEST(WriteFailure, FailedFlushAtTheCloseOfTheRunMessageFileIsRuntimeError60) {
    const std::string names = "input.dat\n/dev/null\n/dev/null\nmessages.msg\n";
    const fs::path normal = Run_Folder(Example(), names);
    const Outcome full = Run_In_Child(normal);
    ASSERT_TRUE(full.finished);
    ASSERT_EQ(full.status, 0);
    const auto size = static_cast<long>(fs::file_size(normal / "messages.msg"));
    ASSERT_GT(size, 200);

    const fs::path dir = Run_Folder(Example(), names);
    const Outcome r = Run_In_Child(dir, size - 20);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.status, 260);
    EXPECT_EQ(Count(r.console, "Problem:  The run-message file could not be written completely:\n"
                               "          messages.msg\n          (File too large).\n"),
              1)
        << r.console;
    EXPECT_EQ(Count(r.console, "The analysis ended due to runtime error No. 60.\n"), 1) << r.console;
    EXPECT_EQ(static_cast<long>(fs::file_size(dir / "messages.msg")), size - 20);
}

TEST(WriteFailure, HostSaysSoUnderAFileSizeLimit) {
    const fs::path dir = test::Fresh_Directory();
    std::ofstream(dir / "pile.lp10") << Example();
    // The run's files go into the test's own folder, not the folder the tests run from.
    const std::string command = "ulimit -f 16; " + std::string(TORVI_HOST_PATH) + " --workdir " + dir.string() + " " +
                                (dir / "pile.lp10").string() + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> host(::popen(command.c_str(), "r"), ::pclose);
    ASSERT_NE(host, nullptr);
    std::string out;
    std::array<char, 512> buf{};
    while (std::fgets(buf.data(), buf.size(), host.get())) out += buf.data();
    EXPECT_NE(out.find("Status 260: the analysis ended due to runtime error No. 60: an output file could not be "
                       "written completely"),
              std::string::npos)
        << out;
}

struct RefusedOutputCase {
    const char* name;
    const char* names;                             // NAMES.DAT
    std::function<void(const fs::path&)> lay_out;  // the run's folder before the run
    const char* barred;                            // a path the run may not write (nullptr: none)
    const char* block;                             // the Problem and Solution lines
};

// An output file that cannot be created or opened for writing ends the run
// with Runtime Error No. 52: the block names the file and the system's
// reason, and its solution speaks of that cause.  A path the run may not
// write loses its write permissions; as root, who writes any file, the run
// is made as the user nobody as well (the folder is open to everyone for it,
// and what the test laid out belongs to root).  The child checks that its
// user indeed may not write the path, so a setup that fails to bar it fails
// the test.
TEST(OutputFileRefused, TheBlockGivesTheReasonAndASolutionForIt) {
    const auto folder = [](const char* name) { return [=](const fs::path& d) { fs::create_directory(d / name); }; };
    const auto nothing = [](const fs::path&) {};
    const std::string names = "input.dat\nreport.out\nplot.plt\nmessages.msg\n";
    std::vector<RefusedOutputCase> cases = {
        {"the report's name taken by a folder", names.c_str(), folder("report.out"), nullptr,
         "Problem:  The output report file could not be created or opened for writing:\n          report.out\n          (Is a directory).\n"
         "Solution: A folder has the name of this file: remove or rename the folder, and run the analysis again.\n"},
        {"the run-message file's name taken by a folder", names.c_str(), folder("messages.msg"), nullptr,
         "Problem:  The run-message file could not be created or opened for writing:\n          messages.msg\n          (Is a directory).\n"
         "Solution: A folder has the name of this file: remove or rename the folder, and run the analysis again.\n"},
        {"an earlier report that the run may not write", names.c_str(),
         [](const fs::path& d) { std::ofstream(d / "report.out") << "an earlier run\n"; }, "report.out",
         "Problem:  The output report file could not be created or opened for writing:\n          report.out\n          (Permission denied).\n"
         "Solution: This user may not write this file (a read-only file, or one of another user): remove it\n"
         "          or make it writable for this user, and run the analysis again.\n"},
        {"a folder that the run may not write", names.c_str(), nothing, ".",
         "Problem:  The output report file could not be created or opened for writing:\n          report.out\n          (Permission denied).\n"
         "Solution: This user may not create a file in the folder of this file: make the folder writable\n"
         "          for this user, or run the analysis in a folder of this user's own.\n"},
        {"a folder that does not exist", "input.dat\nreport.out\nno/such/plot.plt\nmessages.msg\n", nothing, nullptr,
         "Problem:  The plot file could not be created or opened for writing:\n          no/such/plot.plt\n"
         "          (No such file or directory).\n"
         "Solution: The folder of this file does not exist (or a part of its path is not a folder): create\n"
         "          the folder, or correct the name on line 3 of NAMES.DAT.\n"},
        {"a file in the place of a folder", "input.dat\nreport.out\nplot.plt\ninput.dat/messages.msg\n", nothing,
         nullptr,
         "Problem:  The run-message file could not be created or opened for writing:\n          input.dat/messages.msg\n"
         "          (Not a directory).\n"
         "Solution: The folder of this file does not exist (or a part of its path is not a folder): create\n"
         "          the folder, or correct the name on line 4 of NAMES.DAT.\n"},
    };
    // A name of 256 characters, beyond the 255 that a folder entry takes.
    const std::string long_name(256, 'r');
    const std::string long_names = "input.dat\n" + long_name + "\nplot.plt\nmessages.msg\n";
    const std::string long_block = "Problem:  The output report file could not be created or opened for writing:\n          " + long_name +
                                   "\n          (File name too long).\n"
                                   "Solution: Mend the cause given above, or name another file on line 2 of NAMES.DAT, "
                                   "and run the\n          analysis again.\n";
    cases.push_back({"a name too long for a folder entry", long_names.c_str(), nothing, nullptr, long_block.c_str()});
    const bool root = ::geteuid() == 0;
    for (const RefusedOutputCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = Run_Folder(Example(), c.names);
        c.lay_out(dir);
        Preparation prepare;
        if (c.barred) {
            if (root) fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                               fs::perms::others_read | fs::perms::others_exec);
            fs::permissions(dir / c.barred, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove);
            const std::string barred = c.barred;
            prepare = [root, barred]() -> const char* {
                if (root) {
                    if (const char* failed = test::As_Nobody()) return failed;
                }
                errno = 0;
                return ::access(barred.c_str(), W_OK) == 0 ? "the run's user may write what the case bars" : nullptr;
            };
        }
        const std::set<std::string> before = [&] {
            std::set<std::string> files;
            for (const auto& e : fs::directory_iterator(dir)) files.insert(e.path().filename().string());
            return files;
        }();
        const Outcome r = Run_In_Child(dir, 0, 60, prepare);
        ASSERT_TRUE(r.finished) << r.console;
        EXPECT_EQ(r.status, 252);
        EXPECT_NE(r.console.find(std::string("\n\n**** Runtime Error No. 52 ****\n\n") + c.block), std::string::npos)
            << r.console;
        std::set<std::string> after;
        for (const auto& e : fs::directory_iterator(dir)) after.insert(e.path().filename().string());
        EXPECT_EQ(after, before);
        if (c.barred && std::string(c.barred) == "report.out") {
            EXPECT_EQ(test::Read_File(dir / "report.out"), "an earlier run\n");
        }
        if (c.barred) fs::permissions(dir / c.barred, fs::perms::owner_all);
    }
}

// Steps that undo what a case laid out, made whatever way the case ends (an
// attribute or a mount left behind would keep the temporary folder).
struct Undo {
    std::vector<std::function<void()>> steps;
    Undo() = default;
    Undo(const Undo&) = delete;
    Undo& operator=(const Undo&) = delete;
    ~Undo() {
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) (*step)();
    }
};

// Sets or clears the append-only attribute of a file; false where the file
// system or the user's rights do not allow it.
bool Set_Append_Only(const fs::path& p, bool on) {
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_APPEND_FL) : (flags & ~FS_APPEND_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// The bytes and the modification time of a file.
struct FileState {
    std::string bytes;
    timespec modified{};
    bool operator==(const FileState& o) const {
        return bytes == o.bytes && modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
    }
};

FileState State_Of(const fs::path& p) {
    FileState state;
    state.bytes = test::Read_File(p);
    struct stat st {};
    if (::stat(p.c_str(), &st) == 0) state.modified = st.st_mtim;
    return state;
}

// Every name under a folder (symbolic links not followed).
std::set<std::string> Tree_Of(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(dir)) names.insert(fs::relative(e.path(), dir).string());
    return names;
}

struct EarlyStopCase {
    const char* name;
    const char* names;  // NAMES.DAT
    // Lays out the run's folder after the earlier run's files; returns why
    // the case cannot be made on this machine (empty: made).
    std::function<std::string(const fs::path&, Undo&)> lay_out;
    int number;              // the runtime error that ends the run
    std::string block;       // its lines after the heading; "{dir}" stands for the run's folder
    bool report_holds;       // report.out holds the block (else it is not this run's report, or as it was)
    bool messages_holds;     // messages.msg holds the block (else the console has it)
    const char* unchanged;   // a file the run must leave byte for byte and time as it was (nullptr: none)
};

// A run that ends before its output files are open, in a folder that holds
// an earlier run's report.out, plot.plt and messages.msg.  The block of the
// error stands once in each earlier output file that NAMES.DAT names and
// that the run could empty, the report as in any other error run (block,
// the "ended prematurely" line and the closing line), and on the console
// once when the run-message file does not hold it.  An earlier output that
// may only be appended to is left byte for byte as it was, and the run
// never appends to it.  An output name that is a symbolic link into a
// missing folder names the file the link points to, and a folder on a
// file system mounted read-only is told as such.  Nothing is created.
TEST(OutputFileRefused, EarlierFilesLinksAndReadOnlyPlaces) {
    const auto append_only = [](const char* file) {
        return [=](const fs::path& d, Undo& undo) -> std::string {
            if (!Set_Append_Only(d / file, true)) return std::string("cannot set the append-only attribute: ") + std::strerror(errno);
            undo.steps.push_back([=] { Set_Append_Only(d / file, false); });
            return {};
        };
    };
    const std::string names = "input.dat\nreport.out\nplot.plt\nmessages.msg\n";
    const std::string append_only_solution =
        "Solution: This file may only be appended to (its append-only attribute is set), so it cannot be\n"
        "          emptied for this run: remove the attribute (chattr -a), or name another file on line ";
    const std::string link_solution =
        "Solution: The folder of the file this symbolic link points to does not exist (or a part of its path\n"
        "          is not a folder): create the folder, remove or replace the link, or correct the name on\n"
        "          line ";
    const std::vector<EarlyStopCase> cases = {
        {"an earlier report that is append-only", names.c_str(), append_only("report.out"), 52,
         "Problem:  The output report file could not be created or opened for writing:\n          report.out\n"
         "          (Operation not permitted).\n" + append_only_solution + "2\n          of NAMES.DAT, and run the analysis again.\n",
         false, true, "report.out"},
        {"an earlier run-message file that is append-only", names.c_str(), append_only("messages.msg"), 52,
         "Problem:  The run-message file could not be created or opened for writing:\n          messages.msg\n"
         "          (Operation not permitted).\n" + append_only_solution + "4\n          of NAMES.DAT, and run the analysis again.\n",
         true, false, "messages.msg"},
        // Stopped before the outputs are open for another cause: the earlier
        // outputs are emptied, but for the one that cannot be.
        {"an earlier report that is append-only, and no input file",
         "missing.dat\nreport.out\nplot.plt\nmessages.msg\n", append_only("report.out"), 51,
         "Problem:  The input data file could not be opened for reading:\n          missing.dat\n"
         "Solution: Check that the file named on line 1 of NAMES.DAT exists and can be read.\n",
         false, true, "report.out"},
        {"the plot file's name taken by a folder", names.c_str(),
         [](const fs::path& d, Undo&) {
             fs::remove(d / "plot.plt");
             fs::create_directory(d / "plot.plt");
             return std::string();
         },
         52,
         "Problem:  The plot file could not be created or opened for writing:\n          plot.plt\n          (Is a directory).\n"
         "Solution: A folder has the name of this file: remove or rename the folder, and run the analysis again.\n",
         true, true, nullptr},
        {"the report a relative symbolic link into a missing folder", "input.dat\nw/pile.out\nplot.plt\nmessages.msg\n",
         [](const fs::path& d, Undo&) {
             fs::create_directory(d / "w");
             fs::create_symlink("../gone/pile.out", d / "w" / "pile.out");
             return std::string();
         },
         52,
         "Problem:  The output report file could not be created or opened for writing:\n"
         "          w/pile.out (a symbolic link to w/../gone/pile.out)\n          (No such file or directory).\n" +
             link_solution + "2 of NAMES.DAT.\n",
         false, true, nullptr},
        {"the plot file an absolute symbolic link into a missing folder", names.c_str(),
         [](const fs::path& d, Undo&) {
             fs::remove(d / "plot.plt");
             fs::create_symlink(d / "gone" / "plot.plt", d / "plot.plt");
             return std::string();
         },
         52,
         "Problem:  The plot file could not be created or opened for writing:\n"
         "          plot.plt (a symbolic link to {dir}/gone/plot.plt)\n          (No such file or directory).\n" +
             link_solution + "3 of NAMES.DAT.\n",
         true, true, nullptr},
        {"a report in a folder on a file system mounted read-only", "input.dat\nro/report.out\nplot.plt\nmessages.msg\n",
         [](const fs::path& d, Undo& undo) -> std::string {
             if (::geteuid() != 0) return "mounting a file system needs root";
             const fs::path ro = d / "ro";
             fs::create_directory(ro);
             if (::mount("none", ro.c_str(), "tmpfs", MS_RDONLY, nullptr) != 0)
                 return std::string("cannot mount a read-only tmpfs: ") + std::strerror(errno);
             undo.steps.push_back([ro] {
                 if (::umount(ro.c_str()) != 0) ADD_FAILURE() << "cannot unmount " << ro << ": " << std::strerror(errno);
             });
             return {};
         },
         52,
         "Problem:  The output report file could not be created or opened for writing:\n          ro/report.out\n"
         "          (Read-only file system).\n"
         "Solution: The folder of this file is on a file system mounted read-only: run the analysis in a\n"
         "          folder that can be written.\n",
         false, true, nullptr},
    };
    std::vector<std::string> not_made;
    for (const EarlyStopCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = Run_Folder(Example(), c.names);
        for (const char* file : {"report.out", "plot.plt", "messages.msg"})
            std::ofstream(dir / file, std::ios::binary) << "an earlier run's " << file << "\n";
        Undo undo;
        if (const std::string why = c.lay_out(dir, undo); !why.empty()) {
            not_made.push_back(std::string(c.name) + " (" + why + ")");
            continue;
        }
        const std::set<std::string> tree = Tree_Of(dir);
        const FileState before = c.unchanged ? State_Of(dir / c.unchanged) : FileState{};
        const Outcome r = Run_In_Child(dir);
        ASSERT_TRUE(r.finished) << r.console;
        EXPECT_EQ(r.status, 200 + c.number);
        std::string block = "\n\n**** Runtime Error No. " + std::to_string(c.number) + " ****\n\n" + c.block;
        if (const std::size_t at = block.find("{dir}"); at != std::string::npos) block.replace(at, 5, dir.string());
        const std::string report = test::Read_File(dir / "report.out");
        if (c.report_holds) {
            EXPECT_EQ(report, block + "\n\nTorvi ended prematurely due to runtime error number RUN000" +
                                  std::to_string(c.number) + "\n\nThe analysis ended due to runtime error No. " +
                                  std::to_string(c.number) + ".\n\n");
        } else {
            EXPECT_EQ(Count(report, block), 0) << report;
        }
        const std::string messages = test::Read_File(dir / "messages.msg");
        EXPECT_EQ(Count(messages, block), c.messages_holds ? 1 : 0) << messages;
        EXPECT_EQ(Count(r.console, block), c.messages_holds ? 0 : 1) << r.console;
        // No earlier output that the run could empty keeps an earlier line.
        for (const char* file : {"report.out", "plot.plt", "messages.msg"}) {
            if (c.unchanged && std::string(file) == c.unchanged) continue;
            if (std::string(c.names).find(std::string("\n") + file + "\n") == std::string::npos) continue;
            EXPECT_EQ(test::Read_File(dir / file).find("an earlier run"), std::string::npos) << file;
        }
        if (c.unchanged) {
            EXPECT_TRUE(State_Of(dir / c.unchanged) == before) << c.unchanged << ":\n" << test::Read_File(dir / c.unchanged);
        }
        EXPECT_EQ(Tree_Of(dir), tree);
    }
    if (!not_made.empty()) {
        std::string list;
        for (const std::string& n : not_made) list += "\n  " + n;
        GTEST_SKIP() << "cases not made on this machine:" << list;
    }
}

TEST(WriteFailure, NullDeviceIsAcceptedAsOutput) {
    const test::RunResult r =
        test::Run_LGO_With_Names(Example(), std::string("input.dat\n/dev/null\n/dev/null\nmessages.msg\n"));
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.messages.find("The analysis ended normally."), std::string::npos);
}

TEST(FileKinds, NamedPipesAndSocketsAreRefusedWithoutWaiting) {
    struct Case {
        const char* names;
        int32_t status;
        const char* text;
    };
    const Case cases[] = {
        {"pipe\nreport.out\nplot.plt\nmessages.msg\n", 251,
         "Problem:  The input data file is not a regular file (a named pipe, a device or a socket):\n          pipe\n"},
        {"input.dat\npipe\nplot.plt\nmessages.msg\n", 252,
         "Problem:  The output report file is not a regular file or a character device (a named pipe,\n"
         "          a block device or a socket): pipe\n"},
        {"input.dat\nreport.out\npipe\nmessages.msg\n", 252, "Problem:  The plot file is not a regular file"},
        {"input.dat\nreport.out\nplot.plt\npipe\n", 252, "Problem:  The run-message file is not a regular file"},
        // A character device that never ends would read for ever as input.
        {"/dev/zero\nreport.out\nplot.plt\nmessages.msg\n", 251, "Problem:  The input data file is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        const fs::path dir = Run_Folder(Example(), c.names);
        ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
        const Outcome r = Run_In_Child(dir, 0, 20);
        ASSERT_TRUE(r.finished) << "the run hung on the named pipe";
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.console.find(c.text), std::string::npos) << r.console;
        EXPECT_FALSE(fs::exists(dir / "report.out") && fs::file_size(dir / "report.out") > 0);
    }
}

TEST(FileKinds, ControlFileIsNeverAnOutputFile) {
    for (const char* names : {"input.dat\nNAMES.DAT\nplot.plt\nmessages.msg\n",
                              "input.dat\nreport.out\n./NAMES.DAT\nmessages.msg\n",
                              "input.dat\nreport.out\nplot.plt\nNAMES.DAT\n"}) {
        SCOPED_TRACE(names);
        testing::internal::CaptureStderr();
        const test::RunResult r = test::Run_LGO_With_Names(Example(), std::string(names));
        const std::string console = testing::internal::GetCapturedStderr();
        EXPECT_EQ(r.status, 252);
        EXPECT_NE(console.find("of NAMES.DAT) is the control file NAMES.DAT itself:"), std::string::npos) << console;
        EXPECT_EQ(test::Read_File(r.dir / "NAMES.DAT"), names);
    }
}

// The outputs of a successful run, then a second run in the same folder that
// fails before the outputs are open.
struct StaleCase {
    const char* names;    // NAMES.DAT of the second run
    bool remove_input;    // the second run finds no input file
    int32_t status;
};

TEST(StaleOutputs, ARunThatFailsEarlyLeavesNoEarlierSuccess) {
    const std::string good = "input.dat\nreport.out\nplot.plt\nmessages.msg\n";
    const StaleCase cases[] = {
        {"input.dat\nreport.out\nplot.plt\nmessages.msg\n", true, 251},           // input file missing
        {"in\x01put.dat\nreport.out\nplot.plt\nmessages.msg\n", false, 251},      // input not found under this name
        {"input.dat\nreport.out\nno/such/folder/plot.plt\nmessages.msg\n", false, 252},  // plot cannot be created
        {"input.dat\nreport.out\nplot.plt\nmessages.msg\ninput.dat\n", false, 0},   // a fifth line changes nothing
        {"input.dat\nreport.out\n   \nmessages.msg\n", false, 217},              // blank plot name
        {"input.dat\nreport.out\n", false, 217},                                  // names missing
        {"input.dat\nreport.out\nreport.out\nmessages.msg\n", false, 252},        // same file twice
    };
    for (const StaleCase& c : cases) {
        SCOPED_TRACE(c.names);
        const test::RunResult first = test::Run_LGO_With_Names(Example(), good);
        ASSERT_EQ(first.status, 0);
        ASSERT_NE(first.messages.find("The analysis ended normally."), std::string::npos);
        std::ofstream(first.dir / "NAMES.DAT", std::ios::binary) << c.names;
        if (c.remove_input) fs::remove(first.dir / "input.dat");
        const fs::path previous = fs::current_path();
        fs::current_path(first.dir);
        testing::internal::CaptureStderr();
        const int32_t status = LGO(TORVI_INTERFACE_VERSION, 1);
        testing::internal::GetCapturedStderr();
        fs::current_path(previous);
        EXPECT_EQ(status, c.status);
        if (c.status == 0) continue;
        // The files this run names (an earlier run's file under a name this
        // run does not give is not this run's to touch).
        const std::string named = std::string("\n") + c.names;
        for (const char* file : {"report.out", "plot.plt", "messages.msg"}) {
            if (named.find(std::string("\n") + file + "\n") == std::string::npos) continue;
            const std::string text = test::Read_File(first.dir / file);
            EXPECT_EQ(text.find("ended normally"), std::string::npos) << file << ":\n" << text;
            EXPECT_EQ(text.find("Line 1"), std::string::npos) << file;  // no plot record of the first run
        }
        const std::string messages = test::Read_File(first.dir / "messages.msg");
        if (named.find("\nmessages.msg\n") != std::string::npos) {
            EXPECT_NE(messages.find("The analysis ended due to runtime error No. " + std::to_string(c.status - 200) + "."),
                      std::string::npos)
                << messages;
        }
    }
}

}  // namespace
}  // namespace torvi
