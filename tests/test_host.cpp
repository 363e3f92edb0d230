// The command-line host as a user meets it, run through the real torvi
// program: --help and --version (each alone), the exit status of each kind
// of run and of each command line (the table of the README and of --help:
// 0 clean or warnings only, 1 input error, 2 runtime error, 3 a load case
// without solution, 4 engine not run, 64 command-line error), every error
// block of the report on standard error, the system's reason for a folder
// or file that cannot be used, normalised paths, the input's folder left as
// it was, one run at a time in a working folder, an input that is the
// control file refused, closed standard descriptors, and the output files a
// run wrote told whatever the clock's resolution (with a stand-in engine).
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "include/torvi.h"
#include "tests/harness.h"

namespace torvi {
namespace {

namespace fs = std::filesystem;

const std::string kData = std::string(TORVI_SOURCE_DIR) + "/tests/data/";

struct HostRun {
    int exit = -1;
    std::string out, err;
};

// Runs `torvi args` in the folder cwd, after the shell commands `before`
// (limits, say); standard output and error are caught in a folder of their
// own so that cwd holds only what the host writes.
HostRun Run_Host(const std::string& args, const fs::path& cwd, const std::string& before = "") {
    const fs::path catch_dir = test::Fresh_Directory();
    const std::string command = "cd '" + cwd.string() + "' && " + before + "'" + TORVI_HOST_PATH + "' " + args + " >'" +
                                (catch_dir / "out").string() + "' 2>'" + (catch_dir / "err").string() + "'";
    const int raw = std::system(command.c_str());
    HostRun r;
    r.exit = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = test::Read_File(catch_dir / "out");
    r.err = test::Read_File(catch_dir / "err");
    fs::remove_all(catch_dir);
    return r;
}

// Runs the program `host` (a torvi) with the arguments in the folder cwd, in
// a child process that first calls `prepare` (a limit, another user) and
// then starts the program with the signals at their defaults, as a shell
// would.  Standard output and error come back through pipes, which no
// file-size limit reaches.  `prepare` returns a word on what failed, or
// nullptr; a failure of it or of the start is told on standard error with
// exit 125.
struct ChildHostRun {
    int exit = -1;    // the exit status, -1 when a signal ended the host
    int signal = 0;   // the signal that ended the host, 0 when it exited
    std::string out, err;
};

// A host started in a child process, not yet waited for.
struct StartedHost {
    pid_t pid = -1;
    int out = -1, err = -1;  // the reading ends of its standard output and error
};

StartedHost Start_Host_In_Child(const std::string& host, const std::vector<std::string>& args, const fs::path& cwd,
                                const std::function<const char*()>& prepare) {
    std::vector<std::string> words = {host};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    int out[2], err[2];
    if (::pipe(out) != 0 || ::pipe(err) != 0) return {};
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        for (const int fd : {out[0], out[1], err[0], err[1]}) ::close(fd);
        const auto fail = [](const char* what) {
            const std::string text = std::string("child: ") + what + ": " + std::strerror(errno) + "\n";
            if (::write(STDERR_FILENO, text.data(), text.size()) < 0) {
            }
            ::_exit(125);
        };
        for (const int sig : {SIGXFSZ, SIGPIPE}) ::signal(sig, SIG_DFL);
        // No core file of an engine that a test makes crash.
        const rlimit no_core{0, 0};
        ::setrlimit(RLIMIT_CORE, &no_core);
        if (::chdir(cwd.c_str()) != 0) fail("chdir");
        if (const char* failed = prepare()) fail(failed);
        ::execv(argv[0], argv.data());
        fail("execv");
    }
    ::close(out[1]);
    ::close(err[1]);
    return {pid, out[0], err[0]};
}

// Reads the started host's standard output and error to their ends and
// waits for it.
ChildHostRun Finish_Host_In_Child(const StartedHost& started) {
    ChildHostRun r;
    if (started.pid < 0) return r;
    std::string* texts[2] = {&r.out, &r.err};
    pollfd fds[2] = {{started.out, POLLIN, 0}, {started.err, POLLIN, 0}};
    for (int open = 2; open > 0;) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int k = 0; k < 2; ++k) {
            if (fds[k].fd < 0 || fds[k].revents == 0) continue;
            char buf[4096];
            const ssize_t n = ::read(fds[k].fd, buf, sizeof buf);
            if (n > 0) {
                texts[k]->append(buf, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                ::close(fds[k].fd);
                fds[k].fd = -1;
                --open;
            }
        }
    }
    int raw = 0;
    while (::waitpid(started.pid, &raw, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(raw)) r.exit = WEXITSTATUS(raw);
    if (WIFSIGNALED(raw)) r.signal = WTERMSIG(raw);
    return r;
}

ChildHostRun Run_Host_In_Child(const std::string& host, const std::vector<std::string>& args, const fs::path& cwd,
                               const std::function<const char*()>& prepare) {
    return Finish_Host_In_Child(Start_Host_In_Child(host, args, cwd, prepare));
}

const char* No_Preparation() { return nullptr; }

std::set<std::string> Listing(const fs::path& dir) {
    std::set<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// Every file and folder below dir, by its path from dir.
std::set<std::string> Tree(const fs::path& dir) {
    std::set<std::string> names;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir))
        names.insert(fs::relative(e.path(), dir).string());
    return names;
}

// The number of times the text holds the closing line of a run that ended
// with runtime error No. n, the engine's ("The analysis ended due to runtime
// error No. 52.") or torvi's ("torvi: the analysis ended due to ...").
int Closing_Lines(const std::string& text, int n) {
    const std::string line = "he analysis ended due to runtime error No. " + std::to_string(n);
    int count = 0;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
        const std::size_t end = at + line.size();
        if (end == text.size() || !std::isdigit(static_cast<unsigned char>(text[end]))) ++count;
    }
    return count;
}

// The text with every occurrence of the folder's path written "<dir>".
std::string In_Folder(std::string text, const fs::path& dir) {
    const std::string path = dir.string();
    for (std::size_t at = text.find(path); at != std::string::npos; at = text.find(path, at))
        text.replace(at, path.size(), "<dir>");
    return text;
}

// A 60 ft steel pipe (24 in x 0.5 in) in soft clay of strength c (psf),
// a load case for each head shear (lb) with a free head, deflection limit
// in inches.
std::string Soft_Clay_Pile(double c, const std::vector<double>& shears, double deflection_limit) {
    const std::string clay = "50.0 " + std::to_string(c) + " 0.02\n";
    std::string loading = "LOADING\n" + std::to_string(shears.size()) + "\n";
    for (std::size_t k = 0; k < shears.size(); ++k)
        loading += std::to_string(k + 1) + " 1 " + std::to_string(shears[k]) + " 0.0 0.0 1\n";
    return "TORVIP10\nTITLE\nHost test pile\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\n"
           "Loading STATIC\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n" +
           std::to_string(deflection_limit) +
           "\nConvergenceTolerance\n0.00001\nPrintSummaryOnly NO\n10\nEND OPTIONS\n"
           "SECTIONS\n1\n1\n11\n60.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91371368\n36.91371368\n"
           "2549.353351\n2549.353351\nSOIL LAYERS\n1\n1 0.0 60.0\n" +
           clay + clay + loading + "END\n";
}

std::string Soft_Clay_Pile(double c, double V, double deflection_limit) {
    return Soft_Clay_Pile(c, std::vector<double>{V}, deflection_limit);
}

TEST(HostCommandLine, HelpPrintsUsageOptionsFilesAndEveryStatus) {
    const fs::path cwd = test::Fresh_Directory();
    for (const std::string flag : {"--help", "-h"}) {
        const HostRun r = Run_Host(flag, cwd);
        EXPECT_EQ(r.exit, 0) << flag;
        EXPECT_EQ(r.err, "") << flag;
        EXPECT_TRUE(r.out.starts_with("usage: torvi")) << r.out;
        for (const char* text :
             {"--workdir DIR", "--comma", "--version", "NAME.out", "NAME.plt", "NAME.msg", "NAMES.DAT",
              // every status the engine returns, with its meaning
              "the analysis ended normally", "-N       warning N was the only kind of warning reported",
              "-300       more than one kind of warning was reported",
              "-500       at least one load case has no solution", "100 + N    input data error No. N",
              "200 + N    runtime error No. N", "999       internal error of the soil-property lookups",
              "99       wrong interface version",
              // every exit status of the host
              "   0   the analysis ended normally, or with warnings only", "   1   input data error",
              "   2   runtime error", "   3   at least one load case has no solution",
              "   4   the engine could not be run", "   5   the engine's process ended before it returned a status",
              "   6   standard output could not be written", "  64   command-line error",
              // what is printed of the output files
              "prints \"No output file was written.\""})
            EXPECT_NE(r.out.find(text), std::string::npos) << flag << ": " << text << "\n" << r.out;
    }
    EXPECT_TRUE(Listing(cwd).empty());
}

TEST(HostCommandLine, VersionIsTheProjectAndInterfaceVersion) {
    const fs::path cwd = test::Fresh_Directory();
    const HostRun r = Run_Host("--version", cwd);
    EXPECT_EQ(r.exit, 0);
    EXPECT_EQ(r.out, std::string("torvi ") + TORVI_VERSION + " (Torvi10CE engine, interface version " +
                         std::to_string(TORVI_INTERFACE_VERSION) + ")\n");
    EXPECT_EQ(r.err, "");
    // The project version 10.0.8 written as the interface number 10008.
    EXPECT_EQ(std::string(TORVI_VERSION), std::to_string(TORVI_INTERFACE_VERSION / 1000) + "." +
                                              std::to_string(TORVI_INTERFACE_VERSION / 100 % 10) + "." +
                                              std::to_string(TORVI_INTERFACE_VERSION % 100));
}

TEST(HostCommandLine, CommandLineErrorsExit64AndWriteNothing) {
    const fs::path cwd = test::Fresh_Directory();
    std::ofstream(cwd / "a.lp10") << "TORVIP10\n";
    for (const std::string& args : {std::string(""), std::string("--bogus a.lp10"), std::string("a.lp10 b.lp10"),
                                    std::string("missing.lp10"), std::string("a.lp10 --workdir"),
                                    std::string("--workdir '' a.lp10")}) {
        const HostRun r = Run_Host(args, cwd);
        EXPECT_EQ(r.exit, 64) << args;
        EXPECT_EQ(r.out, "") << args;
        EXPECT_NE(r.err.find("usage: torvi"), std::string::npos) << args << ": " << r.err;
        EXPECT_EQ(Listing(cwd), std::set<std::string>{"a.lp10"}) << args;
    }
}

// --help and --version stand alone: with any other argument, before or
// after, they are a command-line error like any extra argument.  A name
// that a line of NAMES.DAT cannot hold (the input's path from the working
// folder, shorter than its absolute path, or the report's name) is one too;
// a path of exactly 256 characters, the most a line holds, runs.
TEST(HostCommandLine, EachCommandLineExitsWithItsStatus) {
    const fs::path dir = fs::canonical(test::Fresh_Directory());
    std::ofstream(dir / "a.lp10") << "TORVIP10\n";
    const fs::path deep = fs::path(std::string(100, 'd')) / std::string(100, 'e') / std::string(100, 'f');
    fs::create_directories(dir / deep);
    std::ofstream(dir / deep / "a.lp10") << "TORVIP10\n";
    const std::string no_extension(255, 'b');  // gives a report name of 259 characters
    std::ofstream(dir / no_extension) << "TORVIP10\n";
    // Paths from the working folder of 256 characters, the most a line holds,
    // and of 257: 100 + 1 + 100 + 1 + 54 and 55.
    const fs::path longest = deep.parent_path() / (std::string(49, 'g') + ".lp10");
    const fs::path one_more = deep.parent_path() / (std::string(50, 'g') + ".lp10");
    EXPECT_EQ(longest.string().size(), 256u);
    EXPECT_EQ(one_more.string().size(), 257u);
    std::ofstream(dir / longest) << Soft_Clay_Pile(500.0, 20000.0, 100.0);
    std::ofstream(dir / one_more) << Soft_Clay_Pile(500.0, 20000.0, 100.0);
    // Names a line of NAMES.DAT would give back as others: "a.lp10 " read
    // as a.lp10, a line break splitting the name.
    for (const char* name : {"a.lp10 ", "a.lp10\r", "a\nb.lp10", "it's\na.lp10 ", "a\x7f" "b.lp10 ", "a\tb.lp10 "})
        std::ofstream(dir / name) << "TORVIP10\n";
    // The refusal says which character it is and quotes the name as a shell
    // reads it back, a control character written $'\r'.
    const auto lost = [&](const std::string& which, const std::string& quoted_name) {
        return "torvi: the name of the input file " + which + ", which a line of NAMES.DAT cannot hold: '" +
               dir.string() + "/" + quoted_name + "\n";
    };
    const std::string alone = " takes no other argument\n";
    const struct {
        std::string args;
        int exit;
        std::string out;  // the start of standard output
        std::string err;  // the start of standard error
        bool runs = false;  // the analysis is run: NAMES.DAT and the output files are written
    } cases[] = {
        {"--help", 0, "usage: torvi", ""},
        {"-h", 0, "usage: torvi", ""},
        {"--version", 0, "torvi " + std::string(TORVI_VERSION), ""},
        {"--help a.lp10", 64, "", "torvi: option --help" + alone},
        {"a.lp10 --help", 64, "", "torvi: option --help" + alone},
        {"a.lp10 -h", 64, "", "torvi: option -h" + alone},
        {"--version a.lp10", 64, "", "torvi: option --version" + alone},
        {"a.lp10 --version", 64, "", "torvi: option --version" + alone},
        {"--comma --version", 64, "", "torvi: option --version" + alone},
        {"--workdir out --help", 64, "", "torvi: option --help" + alone},
        {"-h --version", 64, "", "torvi: option -h" + alone},
        {"--version --version", 64, "", "torvi: option --version" + alone},
        {"-- --version", 64, "", "torvi: input file not found: " + (dir / "--version").string() + "\n"},
        {(deep / "a.lp10").string(), 64, "",
         "torvi: a file name is longer than 256 characters: " + (deep / "a.lp10").string() + "\n"},
        {no_extension, 64, "", "torvi: a file name is longer than 256 characters: " + no_extension + ".out\n"},
        {longest.string(), 0, "Status 0: the analysis ended normally\n", "", true},
        {one_more.string(), 64, "", "torvi: a file name is longer than 256 characters: " + one_more.string() + "\n"},
        {"'a.lp10 '", 64, "", lost("ends in a blank", "a.lp10 '")},
        {"'a.lp10\r'", 64, "", lost("ends in a carriage return", "a.lp10'$'\\r'")},
        {"'a\nb.lp10'", 64, "", lost("holds a line break", "a'$'\\n''b.lp10'")},
        {"\"it's\na.lp10 \"", 64, "", lost("holds a line break and ends in a blank", "it'\\''s'$'\\n''a.lp10 '")},
        // A delete character and a tab are shown, never printed raw.
        {"'a\x7f" "b.lp10 '", 64, "", lost("ends in a blank", "a'$'\\177''b.lp10 '")},
        {"'a\tb.lp10 '", 64, "", lost("ends in a blank", "a'$'\\t''b.lp10 '")},
    };
    const std::set<std::string> before = Listing(dir);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.substr(0, 60));
        const HostRun r = Run_Host(c.args, dir);
        EXPECT_EQ(r.exit, c.exit) << r.err;
        EXPECT_TRUE(r.out.starts_with(c.out)) << r.out;
        EXPECT_TRUE(r.err.starts_with(c.err)) << r.err;
        if (c.exit == 64) {
            EXPECT_EQ(r.out, "");
            EXPECT_NE(r.err.find("usage: torvi"), std::string::npos) << r.err;
        } else {
            EXPECT_EQ(r.err, "");
        }
        if (c.runs) {
            const std::string stem = fs::path(c.args).stem().string();
            EXPECT_EQ(test::Read_File(dir / "NAMES.DAT"),
                      c.args + "\n" + stem + ".out\n" + stem + ".plt\n" + stem + ".msg\n");
            for (const std::string& written : {std::string("NAMES.DAT"), stem + ".out", stem + ".plt", stem + ".msg"})
                EXPECT_TRUE(fs::remove(dir / written)) << written;
        }
        EXPECT_EQ(Listing(dir), before);
    }
}

// An input that exists but is no file is named as what it is, with the exit
// status of a missing input; the host writes nothing and never opens it (a
// pipe without a writer would block an open).
TEST(HostCommandLine, InputThatIsNoFileIsNamedAsWhatItIs) {
    const fs::path cwd = test::Fresh_Directory();
    fs::create_directory(cwd / "folder.lp10");
    ASSERT_EQ(std::system(("mkfifo '" + (cwd / "pipe.lp10").string() + "'").c_str()), 0);
    fs::create_symlink(cwd / "folder.lp10", cwd / "link.lp10");
    const std::set<std::string> before = Listing(cwd);
    const struct {
        std::string args;
        std::string message;
    } cases[] = {
        {"folder.lp10", "torvi: the input is a folder, not a file: " + (cwd / "folder.lp10").string() + "\n"},
        {"folder.lp10/", "torvi: the input is a folder, not a file: " + (cwd / "folder.lp10").string() + "\n"},
        {"link.lp10", "torvi: the input is a folder, not a file: " + (cwd / "link.lp10").string() + "\n"},
        {"pipe.lp10", "torvi: the input is a pipe (FIFO), not a file: " + (cwd / "pipe.lp10").string() + "\n"},
        {"/dev/null", "torvi: the input is a device, not a file: /dev/null\n"},
        {"missing.lp10", "torvi: input file not found: " + (cwd / "missing.lp10").string() + "\n"},
    };
    for (const auto& c : cases) {
        const HostRun r = Run_Host(c.args + " --workdir out", cwd);
        EXPECT_EQ(r.exit, 64) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
        EXPECT_TRUE(r.err.starts_with(c.message)) << c.args << ": " << r.err;
        EXPECT_EQ(Listing(cwd), before) << c.args;
    }
}

struct RunCase {
    const char* name;
    std::string input;
    bool report_is_a_folder;  // the report's name taken by a folder: the report cannot be created
    int exit;
    std::string status_line;
    std::vector<std::string> stderr_holds;
};

// Each kind of run, its input in a folder of its own (as in examples/), run
// from another folder with the default working folder.
TEST(HostCommandLine, ExitStatusOfEachKindOfRunAndTheInputFolderStaysClean) {
    const std::string golden = test::Read_File(kData + "elastic_pile_golden.lp10");
    ASSERT_FALSE(golden.empty());
    std::string not_a_number = golden;
    const std::size_t at = not_a_number.find("NumberPileIncrements\n360\n");
    ASSERT_NE(at, std::string::npos);
    not_a_number.replace(at, 25, "NumberPileIncrements\n3x0\n");

    const std::vector<RunCase> cases = {
        {"clean", golden, false, 0, "Status 0: the analysis ended normally\n", {}},
        // c = 2000 psf is above the 1250 psf of the soft clay criterion: a
        // warning, and every load case solved.
        {"warning", Soft_Clay_Pile(2000.0, 20000.0, 100.0), false, 0,
         "Status -3041: one kind of warning was reported (warning 3041)\n",
         {"torvi: warning: one kind of warning was reported (warning 3041)"}},
        {"input_error", not_a_number, false, 1, "Status 146: the analysis ended due to input error No. 46\n",
         {"**** Input Data Error No. 46 ****\n",
          "Problem:  A number is expected but not found in line 23 of the input file:\n", "          3x0\n",
          "Solution: Correct the data in this line.\n"}},
        {"runtime_error", golden, true, 2, "Status 252: the analysis ended due to runtime error No. 52\n",
         {"Problem:  The output report file could not be", "\nThe analysis ended due to runtime error No. 52.\n"}},
        // 100 kips on soft clay of 500 psf pushes the head about 12 in, past
        // the 5 in limit: Runtime Error No. 9 and no solution of the case.
        {"no_solution", Soft_Clay_Pile(500.0, 100000.0, 5.0), false, 3,
         "Status -500: at least one load case has no solution\n",
         {"torvi: at least one load case has no solution\n", "**** Runtime Error No. 9 ****\n",
          "Problem:  The computed deflection is larger than the specified deflection iteration limit.\n",
          "Solution: Please check input values"}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path root = fs::canonical(test::Fresh_Directory());
        const fs::path inputs = root / "examples", run = root / "run";
        fs::create_directories(inputs);
        fs::create_directories(run);
        const std::string file = std::string(c.name) + ".lp10";
        std::ofstream(inputs / file, std::ios::binary) << c.input;
        if (c.report_is_a_folder) fs::create_directories(run / (std::string(c.name) + ".out"));

        const HostRun r = Run_Host("../examples/" + file, run);
        EXPECT_EQ(r.exit, c.exit) << r.out << r.err;
        EXPECT_TRUE(r.out.starts_with(c.status_line)) << r.out;
        const std::string report = (run / (std::string(c.name) + ".out")).string();
        // A report that the run could not make is not named.
        EXPECT_EQ(r.out.find("\nReport:       " + report + "\n") != std::string::npos, !c.report_is_a_folder)
            << r.out;
        for (const std::string& text : c.stderr_holds) EXPECT_NE(r.err.find(text), std::string::npos) << r.err;
        if (c.exit == 0 && c.stderr_holds.empty()) {
            EXPECT_EQ(r.err, "");
        }
        if (c.exit != 0) {
            EXPECT_NE(r.err.find("Problem:"), std::string::npos) << r.err;
        }
        // The input's folder holds the input alone; NAMES.DAT and the output
        // files are in the working folder.
        EXPECT_EQ(Listing(inputs), std::set<std::string>{file});
        EXPECT_TRUE(Listing(run).contains("NAMES.DAT"));
        if (!c.report_is_a_folder) {
            EXPECT_TRUE(fs::is_regular_file(report));
        }
        fs::remove_all(root);
    }
}

// Three load cases on soft clay of 500 psf, with a deflection limit of 10 in
// and at most 30 iterations: 100 kips pushes the head 12.3 in, past the
// limit (Runtime Error No. 9); 20 kips is solved in 27 iterations; 70 kips
// would need 32 (Runtime Error No. 10, whose heading is framed by dashes and
// whose case is named only after the advice on the iterations).  Standard
// error holds the block of each case without solution, in order, each
// ending with the line that names the case and its error, and nothing of
// the solved case.
TEST(HostCommandLine, StandardErrorNamesEveryLoadCaseWithoutSolution) {
    const fs::path dir = fs::canonical(test::Fresh_Directory());
    std::ofstream(dir / "pile.lp10", std::ios::binary)
        << test::Replaced(Soft_Clay_Pile(500.0, {100000.0, 20000.0, 70000.0}, 10.0), "IterationsLimit\n100\n",
                          "IterationsLimit\n30\n");
    const HostRun r = Run_Host("pile.lp10", dir);
    EXPECT_EQ(r.exit, 3) << r.out << r.err;
    const std::string in_order[] = {
        "torvi: at least one load case has no solution\n",
        "**** Runtime Error No. 9 ****\n",
        "\nProblem:  The computed deflection is larger than the specified deflection iteration limit.\n",
        "\nSolution: Please check input values",
        "\nLoad case 1 has no solution due to runtime error No. 9; the analysis goes on.\n",
        "****  Runtime Error No. 10  ****\n",
        "The analysis failed to converge within the limit of 30 iterations.\n",
        "\nLoad case 3 has no solution due to runtime error No. 10; the analysis goes on.\n",
        "(from " + (dir / "pile.out").string() + ")\n",
    };
    std::size_t at = 0;
    for (const std::string& text : in_order) {
        at = r.err.find(text, at);
        ASSERT_NE(at, std::string::npos) << "missing in order: " << text << "\n" << r.err;
        at += text.size();
    }
    EXPECT_EQ(r.err.find("Load case 2"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("-----"), std::string::npos) << r.err;
}

// With no room to write (a file-size limit of 0, the limit's signal
// ignored so that the write fails instead), NAMES.DAT cannot be written:
// the engine is not run (exit 4), rather than run on an empty control file
// (which would end with a runtime error, exit 2).  The limit holds for the
// caught output too, so the exit status and the files tell.
TEST(HostCommandLine, ControlFileThatCannotBeWrittenStopsBeforeTheEngine) {
    const fs::path run = fs::canonical(test::Fresh_Directory());
    const std::string input = kData + "elastic_pile_golden.lp10";
    const HostRun r = Run_Host("'" + input + "'", run, "trap '' XFSZ && ulimit -f 0 && ");
    EXPECT_EQ(r.exit, 4) << r.out << r.err;
    EXPECT_EQ(fs::file_size(run / "NAMES.DAT"), 0u);
    EXPECT_FALSE(fs::exists(run / "elastic_pile_golden.out"));
    fs::remove_all(run);
}

// A working folder, a NAMES.DAT or an input that cannot be used is named
// with the system's reason, and nothing is written.  Root passes permission
// checks, so the rows that need them are left out when the tests run as root.
TEST(HostCommandLine, AFolderOrFileThatCannotBeUsedIsNamedWithTheReason) {
    const fs::path dir = fs::canonical(test::Fresh_Directory());
    std::ofstream(dir / "pile.lp10", std::ios::binary) << Soft_Clay_Pile(500.0, 20000.0, 100.0);
    std::ofstream(dir / "file") << "a file, not a folder\n";
    fs::create_directories(dir / "names_is_a_folder" / "NAMES.DAT");
    fs::create_directories(dir / "read_only");
    fs::create_directories(dir / "closed");
    std::ofstream(dir / "closed" / "pile.lp10") << "";
    fs::permissions(dir / "read_only", fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(dir / "closed", fs::perms::none);
    const std::string too_long(300, 'n');  // a name of a folder entry holds at most 255 bytes
    const auto reason = [](int error) { return std::string(std::strerror(error)); };
    const struct {
        const char* name;
        std::string args;
        int exit;
        std::string message;
        bool needs_permissions;
    } cases[] = {
        {"a working folder below a file", "pile.lp10 --workdir file/sub", 4,
         "torvi: cannot use the working folder file/sub: " + reason(ENOTDIR) + "\n", false},
        {"a working folder that is a file", "pile.lp10 --workdir file", 4,
         "torvi: cannot use the working folder file: " + reason(ENOTDIR) + "\n", false},
        {"a working folder name too long", "pile.lp10 --workdir " + too_long, 4,
         "torvi: cannot use the working folder " + too_long + ": " + reason(ENAMETOOLONG) + "\n", false},
        {"a working folder in a folder without write permission", "pile.lp10 --workdir read_only/sub", 4,
         "torvi: cannot use the working folder read_only/sub: " + reason(EACCES) + "\n", true},
        {"NAMES.DAT that is a folder", "pile.lp10 --workdir names_is_a_folder", 4,
         "torvi: cannot write " + (dir / "names_is_a_folder" / "NAMES.DAT").string() + ": " + reason(EISDIR) + "\n",
         false},
        {"NAMES.DAT in a folder without write permission", "pile.lp10 --workdir read_only", 4,
         "torvi: cannot write " + (dir / "read_only" / "NAMES.DAT").string() + ": " + reason(EACCES) + "\n", true},
        {"an input name too long", too_long + ".lp10", 64,
         "torvi: the input file cannot be examined: " + (dir / (too_long + ".lp10")).string() + " (" +
             reason(ENAMETOOLONG) + ")\n",
         false},
        {"an input below a file", "file/pile.lp10", 64,
         "torvi: input file not found: " + (dir / "file" / "pile.lp10").string() + " (" + reason(ENOTDIR) + ")\n",
         false},
        {"an input in a folder without search permission", "closed/pile.lp10", 64,
         "torvi: the input file cannot be examined: " + (dir / "closed" / "pile.lp10").string() + " (" +
             reason(EACCES) + ")\n",
         true},
    };
    const bool root = ::geteuid() == 0;
    const std::set<std::string> before = Listing(dir);
    for (const auto& c : cases) {
        if (c.needs_permissions && root) continue;
        SCOPED_TRACE(c.name);
        const HostRun r = Run_Host(c.args, dir);
        EXPECT_EQ(r.exit, c.exit) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(r.err.starts_with(c.message)) << r.err;
        EXPECT_EQ(Listing(dir), before);
    }
    fs::permissions(dir / "read_only", fs::perms::owner_all);
    fs::permissions(dir / "closed", fs::perms::owner_all);
}

// A copy of torvi and of the engine library (or of a library that stands
// in for it, under its name) in a folder that every user may enter and
// read, for a host run as nobody: the build tree may lie below a folder
// closed to other users.  Fails the calling test and returns "" when a
// folder above the copy is closed to them.
std::string Host_Copy_For_Everyone(const fs::path& library = TORVI_LIBRARY_PATH) {
    const fs::path dir = fs::canonical(test::Fresh_Directory());
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    fs::copy_file(TORVI_HOST_PATH, dir / "torvi");
    fs::copy_file(library, dir / fs::path(TORVI_LIBRARY_PATH).filename());
    for (fs::path p = dir; p.has_relative_path(); p = p.parent_path()) {
        struct stat st {};
        if (::stat(p.c_str(), &st) != 0 || (st.st_mode & S_IXOTH) == 0) {
            ADD_FAILURE() << "the folder " << p << " is closed to other users: the host cannot run as nobody";
            return "";
        }
    }
    return (dir / "torvi").string();
}

// An input its user may not read is refused before anything is written:
// exit 64 with the system's reason, rather than a control file handed to
// the engine (Runtime Error No. 51) and the paths of three files never
// written.  A working folder to be created is not created.  The input's
// folder is open to everyone, so that the input alone is closed.  Root
// reads any file: as root the host runs as the user nobody.
TEST(HostCommandLine, AnInputThatCannotBeReadIsRefusedBeforeAnythingIsWritten) {
    const fs::path dir = fs::canonical(test::Fresh_Directory());
    fs::permissions(dir, fs::perms::all);
    std::ofstream(dir / "pile.lp10", std::ios::binary) << Soft_Clay_Pile(500.0, 20000.0, 100.0);
    fs::permissions(dir / "pile.lp10", fs::perms::owner_write);
    std::string host = TORVI_HOST_PATH;
    std::function<const char*()> as_user = No_Preparation;
    if (::geteuid() == 0) {
        host = Host_Copy_For_Everyone();
        ASSERT_FALSE(host.empty());
        as_user = test::As_Nobody;
    } else if (::access((dir / "pile.lp10").c_str(), R_OK) == 0) {
        GTEST_SKIP() << "this user reads a file of mode 0200 (a capability that overrides permissions)";
    }
    const std::string message = "torvi: the input file cannot be read: " + (dir / "pile.lp10").string() + " (" +
                                std::strerror(EACCES) + ")\n";
    const struct {
        const char* name;
        std::vector<std::string> args;
    } cases[] = {{"in the current folder", {"pile.lp10"}},
                 {"with a working folder to be created", {"pile.lp10", "--workdir", "out"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ChildHostRun r = Run_Host_In_Child(host, c.args, dir, as_user);
        EXPECT_EQ(r.signal, 0);
        EXPECT_EQ(r.exit, 64) << r.out << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(r.err.starts_with(message)) << r.err;
        EXPECT_NE(r.err.find("usage: torvi"), std::string::npos) << r.err;
        EXPECT_EQ(Listing(dir), std::set<std::string>{"pile.lp10"});
    }
}

// Under a file-size limit of 0 (ulimit -f 0), with the limit's signal left
// at its default as a shell leaves it, NAMES.DAT cannot be written: the host
// exits 4 with the system's reason instead of being killed by the signal
// without a word.  NAMES.DAT is left empty (it is opened and locked before
// it is written), and no output file is made.
TEST(HostCommandLine, AFileSizeLimitOfZeroIsNamedWithTheReason) {
    const fs::path dir = fs::canonical(test::Fresh_Directory());
    std::ofstream(dir / "pile.lp10", std::ios::binary) << Soft_Clay_Pile(500.0, 20000.0, 100.0);
    const ChildHostRun r =
        Run_Host_In_Child(TORVI_HOST_PATH, {"pile.lp10", "--workdir", "w"}, dir, []() -> const char* {
            rlimit limit{};
            if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) return "getrlimit";
            limit.rlim_cur = 0;
            return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? nullptr : "setrlimit";
        });
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.exit, 4);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "torvi: cannot write " + (dir / "w" / "NAMES.DAT").string() + ": " + std::strerror(EFBIG) + "\n");
    EXPECT_EQ(Tree(dir), (std::set<std::string>{"pile.lp10", "w", "w/NAMES.DAT"}));
    EXPECT_EQ(test::Read_File(dir / "w" / "NAMES.DAT"), "");
}

// An output file that the user may not write, an earlier report of another
// user or a new file in a folder the user may not write (its NAMES.DAT
// may be), ends the run with Runtime Error No. 52, and torvi names the file
// with the system's reason; the earlier report keeps its text.  As root the
// host runs as the user nobody, the files and the folder belonging to root.
TEST(HostCommandLine, AnOutputFileThatCannotBeOpenedIsNamedWithTheReason) {
    std::string host = TORVI_HOST_PATH;
    std::function<const char*()> as_user = No_Preparation;
    const bool root = ::geteuid() == 0;
    if (root) {
        host = Host_Copy_For_Everyone();
        ASSERT_FALSE(host.empty());
        as_user = test::As_Nobody;
    }
    const std::string earlier = "the report of an earlier run\n";
    const std::string denied = std::strerror(EACCES);
    const struct {
        const char* name;
        fs::perms folder;            // the working folder's permissions
        bool earlier_report;         // a pile.out the user may not write
        std::string message;
    } cases[] = {
        {"an earlier report of another user", fs::perms::all, true,
         "torvi: cannot write the report <dir>/pile.out: " + denied + "\n"},
        {"a new report in a folder the user may not write", fs::perms::owner_all | fs::perms::group_read |
             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec, false,
         "torvi: cannot create the report <dir>/pile.out: " + denied + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = fs::canonical(test::Fresh_Directory());
        std::ofstream(dir / "pile.lp10", std::ios::binary) << Soft_Clay_Pile(500.0, 20000.0, 100.0);
        std::ofstream(dir / "NAMES.DAT");
        fs::permissions(dir / "NAMES.DAT", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                               fs::perms::group_write | fs::perms::others_read |
                                               fs::perms::others_write);
        if (c.earlier_report) {
            std::ofstream(dir / "pile.out") << earlier;
            // Not even its owner's to write, for a test that is not run as root.
            if (!root) fs::permissions(dir / "pile.out", fs::perms::owner_read | fs::perms::group_read);
        }
        fs::permissions(dir, root ? c.folder : c.folder & ~fs::perms::owner_write);
        if (!root && ::access((dir / (c.earlier_report ? "pile.out" : "")).c_str(), W_OK) == 0) {
            fs::permissions(dir, fs::perms::owner_all);
            GTEST_SKIP() << "this user writes what its permissions forbid (a capability that overrides them)";
        }
        const ChildHostRun r = Run_Host_In_Child(host, {"pile.lp10"}, dir, as_user);
        fs::permissions(dir, fs::perms::owner_all);
        EXPECT_EQ(r.signal, 0);
        EXPECT_EQ(r.exit, 2) << r.out << r.err;
        EXPECT_TRUE(r.out.starts_with("Status 252: the analysis ended due to runtime error No. 52\n")) << r.out;
        EXPECT_NE(r.out.find("\nNo output file was written.\n"), std::string::npos) << r.out;
        EXPECT_NE(In_Folder(r.err, dir).find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(Closing_Lines(r.err, 52), 1) << r.err;
        EXPECT_EQ(test::Read_File(dir / "pile.out"), c.earlier_report ? earlier : "");
    }
}

// Under a file-size limit of 1 KiB (ulimit -f 1) NAMES.DAT goes through and
// every output file is cut: neither the report nor the run-message file can
// carry the block of Runtime Error No. 60, which comes on standard error,
// once, with the closing line of the run once (the engine's or torvi's).
// With only the run-message file unable to hold it (a link to /dev/full),
// the engine gives the block on standard error and the report holds it too:
// torvi does not copy it there a second time.
TEST(HostCommandLine, TheBlockOfRuntimeError60ThatNoOutputFileHoldsComesOnStandardErrorOnce) {
    const struct {
        const char* name;
        rlim_t size_limit;          // bytes, 0: none
        bool messages_on_dev_full;  // pile.msg a link to /dev/full
        const char* problem;        // the Problem line of the block
    } cases[] = {
        {"a file-size limit of 1 KiB", 1024, false, "Problem:  The plot file could not be written completely:"},
        {"the run-message file on /dev/full", 0, true,
         "Problem:  The run-message file could not be written completely:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = fs::canonical(test::Fresh_Directory());
        std::ofstream(dir / "pile.lp10", std::ios::binary) << test::Read_File(kData + "elastic_pile_golden.lp10");
        if (c.messages_on_dev_full) fs::create_symlink("/dev/full", dir / "pile.msg");
        const rlim_t size_limit = c.size_limit;
        const ChildHostRun r = Run_Host_In_Child(TORVI_HOST_PATH, {"pile.lp10"}, dir, [size_limit]() -> const char* {
            if (size_limit == 0) return nullptr;
            rlimit limit{};
            if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) return "getrlimit";
            limit.rlim_cur = size_limit;
            return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? nullptr : "setrlimit";
        });
        EXPECT_EQ(r.signal, 0);
        EXPECT_EQ(r.exit, 2) << r.out << r.err;
        EXPECT_TRUE(r.out.starts_with("Status 260: ")) << r.out;
        const std::string heading = "**** Runtime Error No. 60 ****\n";
        const std::size_t first = r.err.find(heading);
        EXPECT_NE(first, std::string::npos) << r.err;
        EXPECT_EQ(r.err.find(heading, first + 1), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.problem), std::string::npos) << r.err;
        EXPECT_EQ(Closing_Lines(r.err, 60), 1) << r.err;
        if (size_limit != 0) {
            for (const char* file : {"pile.out", "pile.plt", "pile.msg"})
                EXPECT_EQ(fs::file_size(dir / file), size_limit) << file;
        }
    }
}

struct EarlyEndCase {
    const char* name;
    std::function<void(const fs::path&)> lay_out;  // the working folder before the run
    rlim_t size_limit;                             // bytes, 0: none
    int error;                                     // the runtime error that ends the run
    bool report, plot, messages;                   // the files the run writes
    std::string stderr_holds;
};

// A run that ends before it can open its output files, or some of them,
// leaves on standard error the engine's error block and its closing line
// "The analysis ended due to runtime error No. N.", once: torvi adds no
// closing line of its own then.  Where the closing line goes into the
// run-message file and the report, torvi gives it on standard error.
// Standard output names the files the run wrote and no other: an earlier
// run's file that the run empties and writes its lines into is named, a file
// it could not make is not, and when it wrote none it says so.  An output
// file that could not be opened is named by torvi with the system's reason.
TEST(HostCommandLine, ARunThatEndsEarlyGivesItsClosingLineOnceAndNamesOnlyTheFilesItWrote) {
    const auto folder = [](const char* name) { return [=](const fs::path& d) { fs::create_directory(d / name); }; };
    const auto earlier = [](const char* folder_name, const char* file) {
        return [=](const fs::path& d) {
            fs::create_directory(d / folder_name);
            std::ofstream(d / file) << "a file of an earlier run\n";
        };
    };
    const std::vector<EarlyEndCase> cases = {
        {"the report's name taken by a folder", folder("pile.out"), 0, 52, false, false, false,
         "torvi: cannot write the report <dir>/pile.out: " + std::string(std::strerror(EISDIR)) + "\n"},
        {"the run-message file's name taken by a folder, beside an earlier report", earlier("pile.msg", "pile.out"),
         0, 52, true, false, false,
         "torvi: cannot write the run-message file <dir>/pile.msg: " + std::string(std::strerror(EISDIR)) + "\n"},
        {"the plot file's name taken by a folder, beside an earlier run-message file",
         earlier("pile.plt", "pile.msg"), 0, 52, false, false, true,
         "torvi: cannot write the plot file <dir>/pile.plt: " + std::string(std::strerror(EISDIR)) + "\n"},
        // The engine opens the report, the plot file and the run-message
        // file in this order and names the first it cannot open: so does
        // torvi.
        {"the names of the plot file and of the run-message file taken by folders",
         [](const fs::path& d) {
             fs::create_directory(d / "pile.plt");
             fs::create_directory(d / "pile.msg");
         },
         0, 52, false, false, false,
         "torvi: cannot write the plot file <dir>/pile.plt: " + std::string(std::strerror(EISDIR)) + "\n"},
        // A report that is a symbolic link into a folder that does not
        // exist: the link's own folder does, the target's does not.
        {"a report that is a link into a missing folder",
         [](const fs::path& d) { fs::create_symlink("missing/pile.out", d / "pile.out"); }, 0, 52, false, false, false,
         "torvi: cannot create the report <dir>/pile.out (a symbolic link to missing/pile.out): " +
             std::string(std::strerror(ENOENT)) + "\n"},
        // 1024 bytes let NAMES.DAT through and cut every output file: the
        // block, which neither the report nor the run-message file can hold,
        // comes on standard error with the engine's closing line.
        {"a file-size limit of 1024 bytes", [](const fs::path&) {}, 1024, 60, true, true, true,
         "Problem:  The plot file could not be written completely:\n          pile.plt\n          (" +
             std::string(std::strerror(EFBIG)) + ")."},
    };
    for (const EarlyEndCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = fs::canonical(test::Fresh_Directory());
        std::ofstream(dir / "pile.lp10", std::ios::binary) << test::Read_File(kData + "elastic_pile_golden.lp10");
        c.lay_out(dir);
        const rlim_t size_limit = c.size_limit;
        const ChildHostRun r = Run_Host_In_Child(TORVI_HOST_PATH, {"pile.lp10"}, dir, [size_limit]() -> const char* {
            if (size_limit == 0) return nullptr;
            rlimit limit{};
            if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) return "getrlimit";
            limit.rlim_cur = size_limit;
            return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? nullptr : "setrlimit";
        });
        EXPECT_EQ(r.signal, 0);
        EXPECT_EQ(r.exit, 2) << r.out << r.err;
        const std::string n = std::to_string(c.error);
        EXPECT_TRUE(r.out.starts_with("Status 2" + n + ": the analysis ended due to runtime error No. " + n))
            << r.out;
        const struct {
            const char* line;
            const char* file;
            bool written;
        } files[] = {{"\nReport:       ", "pile.out", c.report},
                     {"\nPlot file:    ", "pile.plt", c.plot},
                     {"\nRun messages: ", "pile.msg", c.messages}};
        for (const auto& f : files) {
            EXPECT_EQ(r.out.find(f.line + (dir / f.file).string() + "\n") != std::string::npos, f.written)
                << f.file << "\n" << r.out;
            if (f.written) {
                EXPECT_EQ(test::Read_File(dir / f.file).find("earlier run"), std::string::npos) << f.file;
            }
        }
        const bool none = !c.report && !c.plot && !c.messages;
        EXPECT_EQ(r.out.find("\nNo output file was written.\n") != std::string::npos, none) << r.out;
        EXPECT_EQ(Closing_Lines(r.err, c.error), 1) << r.err;
        EXPECT_NE(In_Folder(r.err, dir).find(c.stderr_holds), std::string::npos) << r.err;
        if (c.error == 52) {
            EXPECT_NE(r.err.find("**** Runtime Error No. 52 ****\n"), std::string::npos) << r.err;
        }
    }
}

TEST(HostCommandLine, PrintedPathsAreNormalised) {
    const fs::path root = fs::canonical(test::Fresh_Directory());
    fs::create_directories(root / "in" / "sub");
    std::ofstream(root / "in" / "pile.lp10") << "";
    const HostRun r = Run_Host("./in/./sub/../pile.lp10 --workdir out/./a/../b", root);
    EXPECT_EQ(r.exit, 1) << r.err;  // an empty input file: Input Data Error No. 25
    EXPECT_NE(r.out.find("\nReport:       " + (root / "out" / "b" / "pile.out").string() + "\n"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\nPlot file:    " + (root / "out" / "b" / "pile.plt").string() + "\n"), std::string::npos);
    EXPECT_NE(r.out.find("\nRun messages: " + (root / "out" / "b" / "pile.msg").string() + "\n"),
              std::string::npos);
    EXPECT_EQ(r.out.find("/./"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("/../"), std::string::npos) << r.out;
    EXPECT_EQ(test::Read_File(root / "out" / "b" / "NAMES.DAT"), "../../in/pile.lp10\npile.out\npile.plt\npile.msg\n");
    EXPECT_EQ(Listing(root / "in"), (std::set<std::string>{"pile.lp10", "sub"}));
    fs::remove_all(root);
}

// ---- One working folder, one run at a time ----

// Waits up to a minute for `done`, looking every 20 ms.
bool Eventually(const std::function<bool()>& done) {
    for (int k = 0; k < 3000; ++k) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return done();
}

// The three output files of a run, without the lines that differ from run
// to run (clock, run folder).
std::string Outputs_Of(const fs::path& dir, const std::string& base) {
    std::string all;
    for (const char* ext : {".out", ".plt", ".msg"})
        all += ext + std::string(":\n") + test::Without_Clock_Lines(test::Read_File(dir / (base + ext)));
    return all;
}

// Hosts started together in one folder, on different inputs and on one
// input three times: each waits for the one before it, so every output file
// is whole and equal to that of its input run alone in a folder of its own.
TEST(HostWorkingFolder, HostsStartedTogetherInOneFolderEachGiveTheFilesOfARunAlone) {
    // 500 increments make each run long enough for the starts to overlap.
    const auto input = [](double c, double V) {
        return test::Replaced(Soft_Clay_Pile(c, V, 100.0), "NumberPileIncrements\n100\n",
                              "NumberPileIncrements\n500\n");
    };
    const std::vector<std::pair<std::string, std::string>> inputs = {
        {"a", input(500.0, 20000.0)}, {"b", input(800.0, 30000.0)}, {"c", input(1000.0, 40000.0)}};
    std::vector<std::string> alone;
    for (const auto& [base, text] : inputs) {
        const fs::path dir = fs::canonical(test::Fresh_Directory());
        std::ofstream(dir / (base + ".lp10"), std::ios::binary) << text;
        const HostRun r = Run_Host(base + ".lp10", dir);
        ASSERT_EQ(r.exit, 0) << r.out << r.err;
        alone.push_back(Outputs_Of(dir, base));
    }

    const fs::path shared = fs::canonical(test::Fresh_Directory());
    for (const auto& [base, text] : inputs) std::ofstream(shared / (base + ".lp10"), std::ios::binary) << text;
    const std::vector<std::string> runs = {"a", "b", "a", "c", "a"};
    std::string command = "cd '" + shared.string() + "' && (";
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const std::string n = std::to_string(k);
        command += "('" + std::string(TORVI_HOST_PATH) + "' " + runs[k] + ".lp10 >out" + n + " 2>err" + n +
                   "; echo $? >exit" + n + ") & ";
    }
    command += "wait)";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const std::string n = std::to_string(k);
        SCOPED_TRACE("host " + n + " on " + runs[k]);
        EXPECT_EQ(test::Read_File(shared / ("exit" + n)), "0\n") << test::Read_File(shared / ("err" + n));
        EXPECT_TRUE(test::Read_File(shared / ("out" + n)).starts_with("Status 0: the analysis ended normally\n"));
    }
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE(inputs[i].first);
        EXPECT_EQ(Outputs_Of(shared, inputs[i].first), alone[i]);
    }
}

// Plays another run in the folder: writes the text as its NAMES.DAT and
// takes the file's lock.  Returns the descriptor that holds the lock (close
// it to release the lock), or -1 when a step failed.
int Hold_Lock(const fs::path& dir, const std::string& text) {
    const int fd = ::open((dir / "NAMES.DAT").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || ::flock(fd, LOCK_EX) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A host that finds the folder's lock taken says so once on standard error
// and writes nothing, not even NAMES.DAT, until the lock is released; then
// it runs as usual.
TEST(HostWorkingFolder, ASecondHostWaitsForTheLockSayingSoOnce) {
    const fs::path dir = fs::canonical(test::Fresh_Directory());
    std::ofstream(dir / "pile.lp10", std::ios::binary) << Soft_Clay_Pile(500.0, 20000.0, 100.0);
    const std::string held = "held by another run\n";
    const int lock = Hold_Lock(dir, held);
    ASSERT_GE(lock, 0);

    const fs::path catch_dir = test::Fresh_Directory();
    const std::string command = "cd '" + dir.string() + "' && ('" + TORVI_HOST_PATH + "' pile.lp10 >'" +
                                (catch_dir / "out").string() + "' 2>'" + (catch_dir / "err").string() +
                                "'; echo $? >'" + (catch_dir / "exit").string() + "') &";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string waiting = "torvi: waiting for the other run in the working folder " + dir.string() + " to end\n";
    EXPECT_TRUE(Eventually([&] { return test::Read_File(catch_dir / "err") == waiting; }))
        << test::Read_File(catch_dir / "err");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(test::Read_File(dir / "NAMES.DAT"), held);
    EXPECT_EQ(Listing(dir), (std::set<std::string>{"NAMES.DAT", "pile.lp10"}));
    EXPECT_FALSE(fs::exists(catch_dir / "exit"));

    ::close(lock);
    EXPECT_TRUE(Eventually([&] { return test::Read_File(catch_dir / "exit") == "0\n"; }))
        << test::Read_File(catch_dir / "exit") << test::Read_File(catch_dir / "err");
    EXPECT_EQ(test::Read_File(catch_dir / "err"), waiting);
    EXPECT_TRUE(test::Read_File(catch_dir / "out").starts_with("Status 0: the analysis ended normally\n"));
    EXPECT_EQ(test::Read_File(dir / "NAMES.DAT"), "pile.lp10\npile.out\npile.plt\npile.msg\n");
    EXPECT_TRUE(fs::is_regular_file(dir / "pile.out"));
}

// An input that is the NAMES.DAT the host is about to write, by any path or
// link, is a command-line error: nothing is written and the input keeps its
// text.  A file named NAMES.DAT in another folder is an input like any other.
TEST(HostWorkingFolder, AnInputThatIsTheControlFileIsRefusedAndKeepsItsText) {
    const std::string text = Soft_Clay_Pile(500.0, 20000.0, 100.0);
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> lay_out;  // files in the folder the host starts in
        std::string args;
        bool refused;
        fs::path input;  // the input file, from that folder
    };
    const auto names_here = [&](const fs::path& d) { std::ofstream(d / "NAMES.DAT", std::ios::binary) << text; };
    const auto names_in = [&](const fs::path& d) {
        fs::create_directories(d / "in");
        std::ofstream(d / "in" / "NAMES.DAT", std::ios::binary) << text;
    };
    const std::vector<Case> cases = {
        {"the control file itself", names_here, "NAMES.DAT", true, "NAMES.DAT"},
        {"by its full path", names_here, "", true, "NAMES.DAT"},
        {"through a symbolic link",
         [&](const fs::path& d) {
             names_here(d);
             fs::create_symlink("NAMES.DAT", d / "pile.lp10");
         },
         "pile.lp10", true, "pile.lp10"},
        {"through a hard link",
         [&](const fs::path& d) {
             names_here(d);
             fs::create_hard_link(d / "NAMES.DAT", d / "pile.lp10");
         },
         "pile.lp10", true, "pile.lp10"},
        {"the control file of the folder given by --workdir", names_in, "in/NAMES.DAT --workdir in", true,
         "in/NAMES.DAT"},
        {"a NAMES.DAT of another folder", names_in, "in/NAMES.DAT", false, "in/NAMES.DAT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = fs::canonical(test::Fresh_Directory());
        c.lay_out(dir);
        const std::set<std::string> before = Listing(dir);
        const HostRun r = Run_Host(c.args.empty() ? "'" + (dir / "NAMES.DAT").string() + "'" : c.args, dir);
        EXPECT_EQ(test::Read_File(dir / c.input), text);
        if (c.refused) {
            EXPECT_EQ(r.exit, 64) << r.out << r.err;
            EXPECT_EQ(r.out, "");
            EXPECT_NE(r.err.find("is the control file NAMES.DAT of the working folder"), std::string::npos) << r.err;
            EXPECT_NE(r.err.find("usage: torvi"), std::string::npos) << r.err;
            EXPECT_EQ(Listing(dir), before);
            if (fs::is_directory(dir / "in")) {
                EXPECT_EQ(Listing(dir / "in"), std::set<std::string>{"NAMES.DAT"});
            }
        } else {
            EXPECT_EQ(r.exit, 0) << r.out << r.err;
            EXPECT_EQ(test::Read_File(dir / "NAMES.DAT"), "in/NAMES.DAT\nNAMES.out\nNAMES.plt\nNAMES.msg\n");
            EXPECT_TRUE(fs::is_regular_file(dir / "NAMES.out"));
        }
    }
}

// An input named like one of the output files of its own run (pile.out run
// in its own folder, w/pile.plt run with --workdir w, or an output name in
// the working folder that is a link to the input) is refused before
// anything is written: exit 64, the message names the input and the output
// file it would be, and the input keeps its text.  A pile.out in another
// folder than the working folder is an input like any other.
TEST(HostWorkingFolder, AnInputNamedLikeOneOfItsOutputFilesIsRefusedAndKeepsItsText) {
    const std::string text = Soft_Clay_Pile(500.0, 20000.0, 100.0);
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> lay_out;  // files in the folder the host starts in
        std::vector<std::string> args;
        fs::path input;   // the input file, from that folder
        const char* kind;  // of the output file it is ("": none, the run goes on)
        fs::path output;  // that output file, from that folder
    };
    const auto file = [&](const char* name) {
        return [=](const fs::path& d) {
            fs::create_directories((d / name).parent_path());
            std::ofstream(d / name, std::ios::binary) << text;
        };
    };
    const std::vector<Case> cases = {
        {"the report in the current folder", file("pile.out"), {"pile.out"}, "pile.out", "report", "pile.out"},
        {"the plot file of the folder given by --workdir", file("w/pile.plt"), {"w/pile.plt", "--workdir", "w"},
         "w/pile.plt", "plot file", "w/pile.plt"},
        {"the run-message file, by its full path", file("pile.msg"), {""}, "pile.msg", "run-message file",
         "pile.msg"},
        {"a report name that is a symbolic link to the input",
         [&](const fs::path& d) {
             file("in/pile.lp10")(d);
             fs::create_directory(d / "w");
             fs::create_symlink("../in/pile.lp10", d / "w" / "pile.out");
         },
         {"in/pile.lp10", "--workdir", "w"}, "in/pile.lp10", "report", "w/pile.out"},
        {"a run-message name that is a hard link to the input",
         [&](const fs::path& d) {
             file("in/pile.lp10")(d);
             fs::create_directory(d / "w");
             fs::create_hard_link(d / "in" / "pile.lp10", d / "w" / "pile.msg");
         },
         {"in/pile.lp10", "--workdir", "w"}, "in/pile.lp10", "run-message file", "w/pile.msg"},
        {"a pile.out of another folder", file("in/pile.out"), {"in/pile.out"}, "in/pile.out", "", "pile.out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = fs::canonical(test::Fresh_Directory());
        c.lay_out(dir);
        const std::set<std::string> before = Tree(dir);
        std::vector<std::string> args = c.args;
        if (args[0].empty()) args[0] = (dir / c.input).string();
        const ChildHostRun r = Run_Host_In_Child(TORVI_HOST_PATH, args, dir, No_Preparation);
        EXPECT_EQ(test::Read_File(dir / c.input), text);
        if (*c.kind != '\0') {
            EXPECT_EQ(r.exit, 64) << r.out << r.err;
            EXPECT_EQ(r.out, "");
            EXPECT_TRUE(r.err.starts_with("torvi: the input file " + (dir / c.input).string() + " is the " + c.kind +
                                          " " + (dir / c.output).string() + " that the run writes; "))
                << r.err;
            EXPECT_NE(r.err.find("usage: torvi"), std::string::npos) << r.err;
            EXPECT_EQ(Tree(dir), before);
        } else {
            EXPECT_EQ(r.exit, 0) << r.out << r.err;
            EXPECT_EQ(test::Read_File(dir / "NAMES.DAT"), "in/pile.out\npile.out\npile.plt\npile.msg\n");
            EXPECT_TRUE(r.out.find("\nReport:       " + (dir / "pile.out").string() + "\n") != std::string::npos)
                << r.out;
        }
    }
}

// ---- Closed standard descriptors ----

// Closes the given descriptors of the child before the host starts, as a
// shell does for >&- and 2>&-.
std::function<const char*()> Closing(std::vector<int> fds) {
    return [fds]() -> const char* {
        for (const int fd : fds)
            if (::close(fd) != 0) return "close";
        return nullptr;
    };
}

// The preparation of a child whose descriptors `fds` are a pipe that no one
// reads any more (a console that went away: `torvi ... 2>&1 | true`).
std::function<const char*()> Unread_Pipe(std::vector<int> fds) {
    return [fds]() -> const char* {
        int ends[2];
        if (::pipe(ends) != 0) return "pipe";
        ::close(ends[0]);
        for (const int fd : fds)
            if (::dup2(ends[1], fd) < 0) return "dup2";
        ::close(ends[1]);
        return nullptr;
    };
}

// A host started with standard output, standard error or both closed (and
// standard input with them) runs as usual: the control file holds exactly
// the four names the host wrote, the output files are those of a run with
// every descriptor open, and what goes to a descriptor left open is there.
// Nothing meant for the console lands in a file of the run.  A console that
// went away (a pipe no one reads) does not end the run half way either.
TEST(HostStandardDescriptors, AClosedStandardOutputOrErrorLeavesTheControlFileAsTheHostWroteIt) {
    const std::string clean = Soft_Clay_Pile(500.0, 20000.0, 100.0);
    const std::string error = test::Replaced(clean, "NumberPileIncrements\n100\n", "NumberPileIncrements\n1x0\n");
    const struct {
        const char* name;
        std::string input;
        int exit;
        std::string out;  // the start of standard output when it is open
        std::string err;  // a text of standard error when it is open
    } runs[] = {
        {"a clean run", clean, 0, "Status 0: the analysis ended normally\n", ""},
        {"an input error", error, 1, "Status 146: the analysis ended due to input error No. 46\n",
         "**** Input Data Error No. 46 ****\n"},
    };
    const struct {
        const char* name;
        std::vector<int> closed;
        bool unread_pipe;  // the descriptors are a pipe no one reads, not closed
    } closings[] = {{"standard output closed", {STDOUT_FILENO}, false},
                    {"standard error closed", {STDERR_FILENO}, false},
                    {"both closed", {STDOUT_FILENO, STDERR_FILENO}, false},
                    {"all three closed", {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}, false},
                    {"standard error a pipe no one reads", {STDERR_FILENO}, true},
                    {"standard output and error a pipe no one reads", {STDOUT_FILENO, STDERR_FILENO}, true}};
    const std::string names = "pile.lp10\npile.out\npile.plt\npile.msg\n";
    for (const auto& run : runs) {
        const fs::path open_dir = fs::canonical(test::Fresh_Directory());
        std::ofstream(open_dir / "pile.lp10", std::ios::binary) << run.input;
        const ChildHostRun open = Run_Host_In_Child(TORVI_HOST_PATH, {"pile.lp10"}, open_dir, No_Preparation);
        ASSERT_EQ(open.exit, run.exit) << open.out << open.err;
        for (const auto& closing : closings) {
            SCOPED_TRACE(std::string(run.name) + ", " + closing.name);
            const fs::path dir = fs::canonical(test::Fresh_Directory());
            std::ofstream(dir / "pile.lp10", std::ios::binary) << run.input;
            const ChildHostRun r =
                Run_Host_In_Child(TORVI_HOST_PATH, {"pile.lp10"}, dir,
                                  closing.unread_pipe ? Unread_Pipe(closing.closed) : Closing(closing.closed));
            EXPECT_EQ(r.signal, 0);
            EXPECT_EQ(r.exit, run.exit) << r.out << r.err;
            EXPECT_EQ(test::Read_File(dir / "NAMES.DAT"), names);
            EXPECT_EQ(Listing(dir), (std::set<std::string>{"NAMES.DAT", "pile.lp10", "pile.msg", "pile.out", "pile.plt"}));
            EXPECT_EQ(Outputs_Of(dir, "pile"), Outputs_Of(open_dir, "pile"));
            const auto closed = [&](int fd) {
                return std::find(closing.closed.begin(), closing.closed.end(), fd) != closing.closed.end();
            };
            EXPECT_EQ(In_Folder(r.out, dir), closed(STDOUT_FILENO) ? "" : In_Folder(open.out, open_dir));
            EXPECT_EQ(In_Folder(r.err, dir), closed(STDERR_FILENO) ? "" : In_Folder(open.err, open_dir));
            EXPECT_TRUE(closed(STDOUT_FILENO) || r.out.starts_with(run.out)) << r.out;
            EXPECT_TRUE(closed(STDERR_FILENO) || r.err.find(run.err) != std::string::npos) << r.err;
        }
    }
}

// True when a process waits for the flock() lock of the file `id` (a line
// "N: -> FLOCK ... dev:inode ..." of /proc/locks).
bool Someone_Waits_For_Lock(const struct stat& id) {
    std::ifstream locks("/proc/locks");
    const std::string inode = ":" + std::to_string(id.st_ino) + " ";
    for (std::string line; std::getline(locks, line);) {
        if (line.find("-> FLOCK") != std::string::npos && line.find(inode) != std::string::npos) return true;
    }
    return false;
}

// A second host with standard error closed, started while another run holds
// the folder's lock, waits without writing anything into the shared
// NAMES.DAT (its "waiting" line has no console to go to), then runs.
TEST(HostStandardDescriptors, AWaitingHostWithStandardErrorClosedLeavesTheControlFileAsItWas) {
    const fs::path dir = fs::canonical(test::Fresh_Directory());
    std::ofstream(dir / "pile.lp10", std::ios::binary) << Soft_Clay_Pile(500.0, 20000.0, 100.0);
    const std::string held = "held by another run\npile.out\npile.plt\npile.msg\n";
    const int lock = Hold_Lock(dir, held);
    ASSERT_GE(lock, 0);
    struct stat id {};
    ASSERT_EQ(::fstat(lock, &id), 0);

    ChildHostRun r;
    std::thread host([&] { r = Run_Host_In_Child(TORVI_HOST_PATH, {"pile.lp10"}, dir, Closing({STDERR_FILENO})); });
    const bool waiting = Eventually([&] { return Someone_Waits_For_Lock(id); });
    EXPECT_TRUE(waiting) << "the host never waited for the lock";
    EXPECT_EQ(test::Read_File(dir / "NAMES.DAT"), held);
    EXPECT_EQ(Listing(dir), (std::set<std::string>{"NAMES.DAT", "pile.lp10"}));
    ::close(lock);
    host.join();
    EXPECT_EQ(r.exit, 0) << r.out;
    EXPECT_TRUE(r.out.starts_with("Status 0: the analysis ended normally\n")) << r.out;
    EXPECT_EQ(test::Read_File(dir / "NAMES.DAT"), "pile.lp10\npile.out\npile.plt\npile.msg\n");
}

// ---- Which files a run wrote ----

// What a file looks like to a comparison of times: modification time (ns)
// and size; -1 when it is missing.
std::pair<long long, long long> Stamp(const fs::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return {-1, -1};
    return {st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec, static_cast<long long>(st.st_size)};
}

// A run of the stand-in engine (tests/fake_engine/fake_engine.cpp): the
// text of its input, what torvi exits with, the output files the run
// writes, and the whole of standard error ("<dir>" for the working folder),
// where the host watches the files and where it cannot (no watch to be
// had: every file looks as before the run, and the host cannot tell whether
// the run wrote it).
struct SameSecondCase {
    const char* name;
    std::string input;
    int exit;
    bool report, plot, messages;
    std::string err;            // with a watch
    std::string err_unwatched;  // without one
};

const std::string kFakeBlock58 =
    "**** Input Data Error No. 58 ****\nProblem:  A fault the fake engine was asked for.\nSolution: None needed.\n";
const std::string kFakeBlock10 =
    "**** Runtime Error No. 10 ****\nProblem:  A fault the fake engine was asked for.\nSolution: None needed.\n";
const std::string kMayNotHave = "(from <dir>/pile.out, which this run may not have written)\n";

const std::vector<SameSecondCase> kSameSecondCases = {
    {"a clean run", "0\nout plt msg\n", 0, true, true, true, "", ""},
    // The engine's closing line is not on standard error: torvi gives the
    // meaning, then the block of the report.
    {"an input error", "158\nout plt msg\n", 1, true, true, true,
     "torvi: the analysis ended due to input error No. 58\n" + kFakeBlock58 + "(from <dir>/pile.out)\n",
     "torvi: the analysis ended due to input error No. 58\n" + kFakeBlock58 + kMayNotHave},
    // Opened for writing and closed without a byte written: not this run's.
    {"a plot file opened and left as it was", "210\nout msg\n", 2, true, false, true,
     "torvi: the analysis ended due to runtime error No. 10\n" + kFakeBlock10 + "(from <dir>/pile.out)\n",
     "torvi: the analysis ended due to runtime error No. 10\n" + kFakeBlock10 + kMayNotHave},
    // The engine's closing line on standard error: given once.  Without a
    // watch the report that may be this run's is read too.
    {"no file written, the closing line on standard error",
     "158\n\nThe analysis ended due to input error No. 58.\n", 1, false, false, false,
     "The analysis ended due to input error No. 58.\n",
     "The analysis ended due to input error No. 58.\n" + kFakeBlock58 + kMayNotHave},
    // Lines that only look like it: an input line quoted in a block, the
    // closing line of another error.
    {"no file written, an indented closing line on standard error",
     "158\n\n          The analysis ended due to input error No. 58.\n", 1, false, false, false,
     "          The analysis ended due to input error No. 58.\ntorvi: the analysis ended due to input error No. 58\n",
     "          The analysis ended due to input error No. 58.\ntorvi: the analysis ended due to input error No. 58\n" +
         kFakeBlock58 + kMayNotHave},
    {"no file written, the closing line of another error on standard error",
     "158\n\nThe analysis ended due to input error No. 5.\n", 1, false, false, false,
     "The analysis ended due to input error No. 5.\ntorvi: the analysis ended due to input error No. 58\n",
     "The analysis ended due to input error No. 5.\ntorvi: the analysis ended due to input error No. 58\n" +
         kFakeBlock58 + kMayNotHave},
};

const char* const kOutputFiles[] = {"pile.out", "pile.plt", "pile.msg"};
const char* const kOutputLabels[] = {"\nReport:       ", "\nPlot file:    ", "\nRun messages: "};
const std::string kCannotTell = " (the host cannot tell whether this run wrote it)";

// Standard output after the status line: each output file named plainly
// when `written` says the run wrote it, named with kCannotTell when
// `unknown`, and "No output file was written." only when neither holds for
// any.
void Expect_Named_Files(const std::string& out, const fs::path& dir, const bool written[3], const bool unknown[3]) {
    bool any = false;
    for (int k = 0; k < 3; ++k) {
        const std::string line = kOutputLabels[k] + (dir / kOutputFiles[k]).string();
        EXPECT_EQ(out.find(line + "\n") != std::string::npos, written[k] && !unknown[k]) << kOutputFiles[k] << "\n"
                                                                                         << out;
        EXPECT_EQ(out.find(line + kCannotTell + "\n") != std::string::npos, unknown[k]) << kOutputFiles[k] << "\n"
                                                                                       << out;
        any = any || written[k] || unknown[k];
    }
    EXPECT_EQ(out.find("\nNo output file was written.\n") != std::string::npos, !any) << out;
}

// Runs each case as the second of two runs in one folder on a clock that
// keeps whole seconds and reads the same second at both: the first run
// writes all three files as the second would, so that each file the second
// run rewrites keeps its time and its size.  With a watch, standard output
// names exactly the files the second run wrote; without one, it names each
// file as one the host cannot tell, never as unwritten.  An error run always
// explains itself on standard error, with the closing line once.
void Check_Runs_Within_One_Second(const std::string& host, const std::function<const char*()>& as_user,
                                  bool watched) {
    for (const SameSecondCase& c : kSameSecondCases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = fs::canonical(test::Fresh_Directory());
        fs::permissions(dir, fs::perms::all);
        const std::string status = c.input.substr(0, c.input.find('\n'));
        std::ofstream(dir / "pile.lp10", std::ios::binary) << status + "\nout plt msg\n";
        const ChildHostRun first = Run_Host_In_Child(host, {"pile.lp10"}, dir, as_user);
        ASSERT_NE(first.out.find("\nRun messages: " + (dir / "pile.msg").string()), std::string::npos)
            << first.out << first.err;
        std::vector<std::pair<long long, long long>> before;
        for (const char* f : kOutputFiles) before.push_back(Stamp(dir / f));

        std::ofstream(dir / "pile.lp10", std::ios::binary) << c.input;
        const ChildHostRun r = Run_Host_In_Child(host, {"pile.lp10"}, dir, as_user);
        // The test's own condition: every file looks as it did before.
        for (std::size_t k = 0; k < 3; ++k) ASSERT_EQ(Stamp(dir / kOutputFiles[k]), before[k]) << kOutputFiles[k];
        EXPECT_EQ(r.signal, 0);
        EXPECT_EQ(r.exit, c.exit) << r.out << r.err;
        EXPECT_TRUE(r.out.starts_with("Status " + status + ": ")) << r.out;
        const bool written[3] = {c.report, c.plot, c.messages};
        const bool unknown[3] = {!watched, !watched, !watched};
        Expect_Named_Files(r.out, dir, written, unknown);
        EXPECT_EQ(In_Folder(r.err, dir), watched ? c.err : c.err_unwatched);
    }
}

TEST(HostWrittenFiles, RunsWithinOneSecondOfTheClockAreToldApartByWhatTheyWrote) {
    const std::string host = Host_Copy_For_Everyone(TORVI_FAKE_ENGINE_PATH);
    ASSERT_FALSE(host.empty());
    Check_Runs_Within_One_Second(host, No_Preparation, true);
}

// The preparation of a host run as the user `uid` (in the group nogroup)
// with every inotify instance of that user taken (kept open into the host),
// so that the host can have no file-system watch.  The limit of instances
// holds for each user: each test that uses them up has a user of its own,
// that no other test (run at the same time) takes or gives back instances
// of.  Returns a word on what failed, or nullptr.
std::function<const char*()> As_User_Without_Inotify(uid_t uid) {
    return [uid]() -> const char* {
        rlimit limit{};
        if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return "getrlimit";
        limit.rlim_cur = limit.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) return "setrlimit";
        constexpr gid_t kNogroup = 65534;
        if (::setgroups(0, nullptr) != 0) return "setgroups";
        if (::setgid(kNogroup) != 0) return "setgid";
        if (::setuid(uid) != 0) return "setuid";
        // Kept open into the host (no close-on-exec).
        for (int k = 0; k < 100000; ++k) {
            if (::inotify_init1(0) >= 0) continue;
            if (errno != EMFILE) return "inotify_init1";
            // The instances of the user ran out, not the descriptors.
            const int spare = ::open("/dev/null", O_RDONLY);
            if (spare < 0) return "no descriptor left beside the inotify instances";
            ::close(spare);
            return nullptr;
        }
        return "inotify instances without a limit";
    };
}

// Users of the tests that use up inotify instances, one a test: unused
// numbers below nobody's.
constexpr uid_t kUserWithoutWatch = 65101, kUserOfAnotherUsersFiles = 65102, kUserEndedEarly = 65103;

// Why the inotify instances of a user cannot be used up here, or an empty
// text.  Each instance the child takes is a descriptor, which the
// host inherits: the limit of instances must come well before the
// descriptor limit, or the host would start without a descriptor to spare.
std::string Cannot_Use_Up_Inotify() {
    if (::geteuid() != 0) return "needs root, to use up the inotify instances of another user alone";
    long instances = 0;
    std::ifstream("/proc/sys/fs/inotify/max_user_instances") >> instances;
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0) return "getrlimit";
    constexpr long kHostDescriptors = 64;  // what the host and its loader open, with room
    if (instances <= 0 ||
        (files.rlim_max != RLIM_INFINITY && static_cast<rlim_t>(instances + kHostDescriptors) > files.rlim_max))
        return "the descriptor limit " + std::to_string(files.rlim_max) + " does not leave room beyond the " +
               std::to_string(instances) + " inotify instances of a user";
    return {};
}

// The same where the host cannot have a file-system watch (the user's
// inotify instances are all taken): a file that looks as it did before the
// run is named as one the host cannot tell, never as unwritten, and the
// blocks of a report that may be this run's reach standard error.  The
// host changes no file's time to learn it.  As root the host runs as a
// user of its own, so that only that user's instances are used up.
TEST(HostWrittenFiles, WithoutAFileSystemWatchAFileThatLooksAsBeforeIsNeverSaidUnwritten) {
    if (const std::string why = Cannot_Use_Up_Inotify(); !why.empty()) GTEST_SKIP() << why;
    const std::string host = Host_Copy_For_Everyone(TORVI_FAKE_ENGINE_PATH);
    ASSERT_FALSE(host.empty());
    Check_Runs_Within_One_Second(host, As_User_Without_Inotify(kUserWithoutWatch), false);
}

// A folder on a file system that keeps whole seconds (ext2 with 128-byte
// inodes, on a loop device), mounted for one test and open to every user;
// unmounted when the value ends.  Empty `dir` with the reason in `why`
// where no such mount can be had (not root, no loop device, no mkfs.ext2).
struct WholeSecondMount {
    fs::path dir;
    std::string why;
    WholeSecondMount() {
        if (::geteuid() != 0) {
            why = "needs root, to mount a file system";
            return;
        }
        const fs::path base = fs::canonical(test::Fresh_Directory());
        const fs::path image = base / "ext2.img", mount_point = base / "mnt";
        fs::permissions(base, fs::perms::all);
        fs::create_directory(mount_point);
        const std::string command = "PATH=\"$PATH:/usr/sbin:/sbin\"; truncate -s 4M '" + image.string() +
                                    "' && mkfs.ext2 -q -F -I 128 '" + image.string() +
                                    "' >/dev/null 2>&1 && mount -o loop '" + image.string() + "' '" +
                                    mount_point.string() + "' 2>/dev/null";
        if (std::system(command.c_str()) != 0) {
            why = "no ext2 file system with whole seconds could be mounted (loop device, mkfs.ext2)";
            return;
        }
        dir = mount_point;
        fs::permissions(dir, fs::perms::all);
    }
    ~WholeSecondMount() {
        if (!dir.empty() && std::system(("umount '" + dir.string() + "'").c_str()) != 0)
            ADD_FAILURE() << "cannot unmount " << dir;
    }
};

// Another user's output files that this user may write, on a file system
// that keeps whole seconds, rewritten with the same size within the second
// of their last write: they look exactly as before.  Where the host can
// have no watch (files it may not read, mode 0622; or readable ones with
// every inotify instance of the user taken) it must not say that the run
// wrote nothing: each file is named as one it cannot tell, and the error
// run's block reaches standard error, read from the report, or, where the
// report cannot be read, its absence is said with the reason.  The files
// belong to root; the host runs as nobody or, where it uses up its inotify
// instances, as a user of its own.
TEST(HostWrittenFiles, AnotherUsersFilesRewrittenWithinOneSecondAreNeverSaidUnwritten) {
    if (const std::string why = Cannot_Use_Up_Inotify(); !why.empty()) GTEST_SKIP() << why;
    const WholeSecondMount mount;
    if (mount.dir.empty()) GTEST_SKIP() << mount.why;
    const std::string host = Host_Copy_For_Everyone(TORVI_FAKE_ENGINE_PATH);
    ASSERT_FALSE(host.empty());
    const std::string unreadable = "torvi: cannot read the report <dir>/pile.out (" + std::string(std::strerror(EACCES)) +
                                   "): its error blocks are not shown here\ntorvi: cannot read the run-message file "
                                   "<dir>/pile.msg (" + std::strerror(EACCES) + "): its error blocks are not shown here\n";
    const struct {
        const char* name;
        fs::perms mode;
        std::function<const char*()> as_user;
        std::string err;  // of an input error
    } cases[] = {
        {"files of mode 0622", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write |
             fs::perms::others_write, test::As_Nobody,
         "torvi: the analysis ended due to input error No. 58\n" + unreadable},
        {"files of mode 0666, no inotify instance left", fs::perms::owner_read | fs::perms::owner_write |
             fs::perms::group_read | fs::perms::group_write | fs::perms::others_read | fs::perms::others_write,
         As_User_Without_Inotify(kUserOfAnotherUsersFiles),
         "torvi: the analysis ended due to input error No. 58\n" + kFakeBlock58 + kMayNotHave},
    };
    for (const auto& c : cases) {
        for (const std::string status : {"0", "158"}) {
            SCOPED_TRACE(std::string(c.name) + ", status " + status);
            const fs::path dir = mount.dir / (std::string(status) + "-" + std::to_string(&c - cases));
            fs::create_directory(dir);
            fs::permissions(dir, fs::perms::all);
            std::ofstream(dir / "pile.lp10", std::ios::binary) << status + "\nout plt msg\n";
            // Root's files, as the run of a user nobody would write them.
            const ChildHostRun first = Run_Host_In_Child(host, {"pile.lp10"}, dir, No_Preparation);
            ASSERT_EQ(first.signal, 0);
            for (const char* f : kOutputFiles) fs::permissions(dir / f, c.mode);
            fs::remove(dir / "NAMES.DAT");
            // The second run within the second of the files' time: tried
            // again where the clock turned to the next second between.
            ChildHostRun r;
            bool same_second = false;
            for (int attempt = 0; attempt < 5 && !same_second; ++attempt) {
                for (const char* f : kOutputFiles) ASSERT_EQ(::utimensat(AT_FDCWD, (dir / f).c_str(), nullptr, 0), 0);
                std::vector<std::pair<long long, long long>> before;
                for (const char* f : kOutputFiles) before.push_back(Stamp(dir / f));
                r = Run_Host_In_Child(host, {"pile.lp10"}, dir, c.as_user);
                same_second = true;
                for (std::size_t k = 0; k < 3; ++k) same_second = same_second && Stamp(dir / kOutputFiles[k]) == before[k];
            }
            ASSERT_TRUE(same_second) << "no second run fell within the second of the files' time";
            EXPECT_EQ(r.signal, 0);
            EXPECT_EQ(r.exit, status == "0" ? 0 : 1) << r.out << r.err;
            EXPECT_TRUE(r.out.starts_with("Status " + status + ": ")) << r.out;
            const bool written[3] = {true, true, true}, unknown[3] = {true, true, true};
            Expect_Named_Files(r.out, dir, written, unknown);
            EXPECT_EQ(In_Folder(r.err, dir), status == "0" ? "" : c.err);
        }
    }
}

// Earlier output files of the user's own, with no file-system watch to be
// had: a host ended while its engine runs (by SIGKILL, SIGTERM or SIGHUP)
// leaves each of them byte for byte and time for time as it was, and its
// engine ends with it rather than go on writing them.
TEST(HostWrittenFiles, AHostEndedEarlyWithoutAWatchLeavesEarlierOutputsAsTheyWere) {
    if (const std::string why = Cannot_Use_Up_Inotify(); !why.empty()) GTEST_SKIP() << why;
    const std::string host = Host_Copy_For_Everyone(TORVI_FAKE_ENGINE_PATH);
    ASSERT_FALSE(host.empty());
    constexpr int kEngineSleepMs = 1500;
    for (const int sig : {SIGKILL, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(::strsignal(sig));
        const fs::path dir = fs::canonical(test::Fresh_Directory());
        fs::permissions(dir, fs::perms::all);
        std::ofstream(dir / "pile.lp10", std::ios::binary) << "158\nout plt msg\n";
        ASSERT_EQ(Run_Host_In_Child(host, {"pile.lp10"}, dir, As_User_Without_Inotify(kUserEndedEarly)).exit, 1);
        std::vector<std::pair<std::string, std::pair<long long, long long>>> before;
        for (const char* f : kOutputFiles) before.push_back({test::Read_File(dir / f), Stamp(dir / f)});
        fs::remove(dir / "NAMES.DAT");
        // A run that would write all three files after a while.
        std::ofstream(dir / "pile.lp10", std::ios::binary)
            << "0 sleep " + std::to_string(kEngineSleepMs) + "\nout plt msg\n";
        const StartedHost started =
            Start_Host_In_Child(host, {"pile.lp10"}, dir, As_User_Without_Inotify(kUserEndedEarly));
        ASSERT_GT(started.pid, 0);
        // The host has written NAMES.DAT before it looks at the outputs and
        // starts the engine.
        ASSERT_TRUE(Eventually([&] { return test::Read_File(dir / "NAMES.DAT").ends_with("pile.msg\n"); }));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ASSERT_EQ(::kill(started.pid, sig), 0);
        const ChildHostRun r = Finish_Host_In_Child(started);
        EXPECT_EQ(r.signal, sig) << r.out << r.err;
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(test::Read_File(dir / kOutputFiles[k]), before[k].first) << kOutputFiles[k];
            EXPECT_EQ(Stamp(dir / kOutputFiles[k]), before[k].second) << kOutputFiles[k];
        }
        // Past the engine's sleep: an engine that outlived its host would
        // have rewritten them by now.
        std::this_thread::sleep_for(std::chrono::milliseconds(kEngineSleepMs + 300));
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_EQ(test::Read_File(dir / kOutputFiles[k]), before[k].first) << kOutputFiles[k];
    }
}

// ---- An engine that dies ----

// The engine's process ends inside LGO (an abort, a segmentation fault, an
// exit of the process, each after lines on standard error): every byte it
// wrote to standard error reaches the console, in order, a long message as
// well as a short one; the host survives it, says how the engine ended and
// exits 5, and names the files the engine wrote.  In a build with the
// address sanitizer, the sanitizer takes the segmentation fault and ends
// the process with an exit after its report, which reaches the console too.
TEST(HostEngineEnd, AnEngineThatDiesLeavesEveryByteOnTheConsoleAndExits5) {
    const std::string host = Host_Copy_For_Everyone(TORVI_FAKE_ENGINE_PATH);
    ASSERT_FALSE(host.empty());
#if defined(__SANITIZE_ADDRESS__)
    const bool sanitized = true;
#else
    const bool sanitized = false;
#endif
    std::string long_message;
    for (int k = 0; k < 5000; ++k) long_message += "line " + std::to_string(k) + " of a long message before the end\n";
    const struct {
        const char* name;
        std::string end;       // line 1 of the stand-in's input
        std::string message;   // its lines to standard error
        std::string how;       // how the host says the engine ended
        bool slow_console = false;  // standard error a non-blocking pipe, read only after a while
        bool sigchld_ignored = false;  // the caller leaves SIGCHLD ignored, which children inherit
    } cases[] = {
        {"an abort", "abort", "the engine's first line\nthe engine's second line\n",
         "the engine ended abnormally by signal 6 (" + std::string(::strsignal(SIGABRT)) + ")"},
        {"a segmentation fault", "segfault", "the engine's first line\nthe engine's second line\n",
         sanitized ? "the engine ended its process with exit status 1 before it returned a status"
                   : "the engine ended abnormally by signal 11 (" + std::string(::strsignal(SIGSEGV)) + ")"},
        {"an exit of the process", "_exit 1", "the engine's first line\nthe engine's second line\n",
         "the engine ended its process with exit status 1 before it returned a status"},
        // An exit with status 0 is no status 0 of LGO: no figure of the
        // report may be taken for a finished run.
        {"an exit of the process with status 0", "_exit 0", "the engine's first line\n",
         "the engine ended its process with exit status 0 before it returned a status"},
        {"a long message, then an abort", "abort", long_message,
         "the engine ended abnormally by signal 6 (" + std::string(::strsignal(SIGABRT)) + ")"},
        // A console that takes no more for a while (a pipe opened
        // non-blocking, its reader behind) is waited for, as a blocking one.
        {"a long message to a slow non-blocking console, then an abort", "abort", long_message,
         "the engine ended abnormally by signal 6 (" + std::string(::strsignal(SIGABRT)) + ")", true},
        // A host whose caller ignores SIGCHLD still learns how its engine
        // ended (an ignored SIGCHLD would have the child reaped unseen).
        {"an abort, the host started with SIGCHLD ignored", "abort", "the engine's first line\n",
         "the engine ended abnormally by signal 6 (" + std::string(::strsignal(SIGABRT)) + ")", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = fs::canonical(test::Fresh_Directory());
        std::ofstream(dir / "pile.lp10", std::ios::binary) << c.end + "\nout plt msg\n" + c.message;
        const auto non_blocking_console = []() -> const char* {
            const int flags = ::fcntl(STDERR_FILENO, F_GETFL);
            return flags >= 0 && ::fcntl(STDERR_FILENO, F_SETFL, flags | O_NONBLOCK) == 0 ? nullptr : "fcntl";
        };
        const auto sigchld_ignored = []() -> const char* {
            return ::signal(SIGCHLD, SIG_IGN) == SIG_ERR ? "signal" : nullptr;
        };
        const StartedHost started =
            Start_Host_In_Child(host, {"pile.lp10"}, dir,
                                c.slow_console      ? non_blocking_console
                                : c.sigchld_ignored ? sigchld_ignored
                                                    : std::function<const char*()>(No_Preparation));
        // Long enough for the engine to fill the pipe many times over.
        if (c.slow_console) std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const ChildHostRun r = Finish_Host_In_Child(started);
        EXPECT_EQ(r.signal, 0);
        EXPECT_EQ(r.exit, 5) << r.out << r.err.substr(0, 2000);
        EXPECT_EQ(r.err.substr(0, c.message.size()), c.message);
        EXPECT_TRUE(r.err.ends_with("torvi: " + c.how + "; the output files it wrote may be incomplete\n"))
            << r.err.substr(r.err.size() > 2000 ? r.err.size() - 2000 : 0);
        EXPECT_TRUE(r.out.starts_with("No status: " + c.how + "\n")) << r.out;
        const bool written[3] = {true, true, true}, unknown[3] = {false, false, false};
        Expect_Named_Files(r.out, dir, written, unknown);
    }
}

// An engine library that cannot be loaded, one that is not there or one
// whose start-up runs out of memory inside the loader, is named with the
// reason and the host exits 4 (the engine could not be run), with NAMES.DAT
// written and no output file made: the host never goes on in the engine's
// process.
TEST(HostEngineEnd, ALibraryThatCannotBeLoadedIsNamedAndExits4) {
    const struct {
        const char* name;
        const char* library;  // the library beside the host's copy; nullptr: none
        std::string reason;   // the start of the reason given
    } cases[] = {
        {"no library", nullptr, ""},
        {"a library whose start-up runs out of memory", TORVI_FAKE_ENGINE_START_OUT_OF_MEMORY_PATH,
         "out of memory while the library started\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path copy = fs::canonical(test::Fresh_Directory());
        fs::copy_file(TORVI_HOST_PATH, copy / "torvi");
        const fs::path library = copy / fs::path(TORVI_LIBRARY_PATH).filename();
        if (c.library) fs::copy_file(c.library, library);
        const fs::path dir = fs::canonical(test::Fresh_Directory());
        std::ofstream(dir / "pile.lp10", std::ios::binary) << Soft_Clay_Pile(500.0, 20000.0, 100.0);
        const ChildHostRun r = Run_Host_In_Child((copy / "torvi").string(), {"pile.lp10"}, dir, No_Preparation);
        EXPECT_EQ(r.signal, 0);
        EXPECT_EQ(r.exit, 4) << r.out << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(r.err.starts_with("torvi: cannot load ")) << r.err;
        EXPECT_NE(r.err.find(library.filename().string()), std::string::npos) << r.err;
        EXPECT_TRUE(r.err.ends_with(": " + c.reason) || c.reason.empty()) << r.err;
        EXPECT_EQ(r.err.find("torvi: out of memory"), std::string::npos) << r.err;
        EXPECT_EQ(Listing(dir), (std::set<std::string>{"NAMES.DAT", "pile.lp10"}));
    }
}

// ---- What the console and NAMES.DAT are ----

// The preparation of a child whose descriptor fd is the file at p, opened
// for appending as a shell does for >>.
std::function<const char*()> Console_To(int fd, const fs::path& p) {
    return [fd, p]() -> const char* {
        const int opened = ::open(p.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0666);
        if (opened < 0) return "open";
        if (::dup2(opened, fd) < 0) return "dup2";
        ::close(opened);
        return nullptr;
    };
}

// Standard output or standard error that is one of the run's own files (the
// report, the plot file, the run-message file, NAMES.DAT; by any name) is
// refused before anything is written: exit 64, the message naming both,
// each file as it was (the refusal itself lands in the file that standard
// error is, as it was sent there).
TEST(HostStandardDescriptors, AConsoleThatIsOneOfTheRunsFilesIsRefusedBeforeAnythingIsWritten) {
    const std::string text = Soft_Clay_Pile(500.0, 20000.0, 100.0);
    const struct {
        const char* file;
        const char* kind;
    } files[] = {{"pile.out", "report"}, {"pile.plt", "plot file"}, {"pile.msg", "run-message file"},
                 {"NAMES.DAT", "control file"}};
    for (const auto& f : files) {
        for (const auto& [fd, console] :
             {std::pair{STDOUT_FILENO, "standard output"}, std::pair{STDERR_FILENO, "standard error"}}) {
            SCOPED_TRACE(std::string(console) + " as " + f.file);
            const fs::path dir = fs::canonical(test::Fresh_Directory());
            std::ofstream(dir / "pile.lp10", std::ios::binary) << text;
            const std::string earlier = "an earlier run's file\n";
            std::ofstream(dir / f.file) << earlier;
            // By another name: a link in another folder.
            fs::create_directory(dir / "elsewhere");
            fs::create_symlink(dir / f.file, dir / "elsewhere" / "console");
            const ChildHostRun r =
                Run_Host_In_Child(TORVI_HOST_PATH, {"pile.lp10"}, dir, Console_To(fd, dir / "elsewhere" / "console"));
            EXPECT_EQ(r.signal, 0);
            EXPECT_EQ(r.exit, 64) << r.out << r.err;
            const std::string message = "torvi: " + std::string(console) + " is the " + f.kind + " " +
                                        (dir / f.file).string() + " that the run writes; ";
            const std::string err = fd == STDERR_FILENO ? test::Read_File(dir / f.file).substr(earlier.size()) : r.err;
            EXPECT_TRUE(err.starts_with(message)) << err;
            EXPECT_NE(err.find("usage: torvi"), std::string::npos) << err;
            EXPECT_TRUE(test::Read_File(dir / f.file).starts_with(earlier));
            if (fd == STDOUT_FILENO) {
                EXPECT_EQ(test::Read_File(dir / f.file), earlier);
            }
            EXPECT_EQ(Listing(dir), (std::set<std::string>{"elsewhere", "pile.lp10", f.file}));
        }
    }
}

// Standard output that cannot be written (a full device) is said on
// standard error with the reason and the lines it would have held, and the
// host exits 6, after a run and after --version alike; a reader that went
// away is no failure of the run (the unread-pipe rows above).
TEST(HostStandardDescriptors, AStandardOutputThatCannotBeWrittenIsSaidAndExits6) {
    const fs::path dir = fs::canonical(test::Fresh_Directory());
    std::ofstream(dir / "pile.lp10", std::ios::binary) << Soft_Clay_Pile(500.0, 20000.0, 100.0);
    const std::string full = "torvi: cannot write to standard output (" + std::string(std::strerror(ENOSPC)) +
                             "); what it would have held:\n";
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string held;  // the start of what standard output would have held
    } cases[] = {
        {"a run", {"pile.lp10"}, "Status 0: the analysis ended normally\nReport:       " + (dir / "pile.out").string()},
        {"--version", {"--version"}, "torvi " + std::string(TORVI_VERSION) + " ("},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ChildHostRun r = Run_Host_In_Child(TORVI_HOST_PATH, c.args, dir, Console_To(STDOUT_FILENO, "/dev/full"));
        EXPECT_EQ(r.signal, 0);
        EXPECT_EQ(r.exit, 6) << r.err;
        EXPECT_TRUE(r.err.starts_with(full + c.held)) << r.err;
    }
}

// A NAMES.DAT that is not a file of its own, a symbolic link (to a file of
// the user's elsewhere, or to nothing) or a file with a second name (a hard
// link), is refused with exit 4 before anything is written: the file it
// leads to keeps its text, and no output file is made.
TEST(HostWorkingFolder, ANamesDatThatIsALinkIsRefusedAndWhatItLeadsToKeepsItsText) {
    const std::string precious = "a file of the user's that a planted link leads to\n";
    const struct {
        const char* name;
        bool hard;          // a hard link, not a symbolic one
        bool target_exists;
        std::string why;    // after "cannot write <dir>/w/NAMES.DAT: "
    } cases[] = {
        {"a symbolic link to a file elsewhere", false, true,
         "it is a symbolic link (to <dir>/precious.txt), not a file of its own"},
        {"a symbolic link to nothing", false, false,
         "it is a symbolic link (to <dir>/precious.txt), not a file of its own"},
        {"a hard link", true, true, "it is a file with 2 names (hard links), not a file of its own"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = fs::canonical(test::Fresh_Directory());
        std::ofstream(dir / "pile.lp10", std::ios::binary) << Soft_Clay_Pile(500.0, 20000.0, 100.0);
        fs::create_directory(dir / "w");
        if (c.target_exists) std::ofstream(dir / "precious.txt") << precious;
        if (c.hard) fs::create_hard_link(dir / "precious.txt", dir / "w" / "NAMES.DAT");
        else fs::create_symlink(dir / "precious.txt", dir / "w" / "NAMES.DAT");
        const HostRun r = Run_Host("pile.lp10 --workdir w", dir);
        EXPECT_EQ(r.exit, 4) << r.out << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(In_Folder(r.err, dir).starts_with("torvi: cannot write <dir>/w/NAMES.DAT: " + c.why)) << r.err;
        EXPECT_EQ(fs::exists(dir / "precious.txt"), c.target_exists);
        if (c.target_exists) {
            EXPECT_EQ(test::Read_File(dir / "precious.txt"), precious);
        }
        EXPECT_EQ(Listing(dir / "w"), std::set<std::string>{"NAMES.DAT"});
    }
}

// ---- Memory ----

// Under a limit of 20 MB of address space, a run of 100 load cases on a pile
// of 500 increments printed at every node (a report of 5.6 MB), the last
// case without solution, ends as it does without the limit: the host reads
// the report line by line for its error blocks, keeping only the blocks.
// (A sanitizer's shadow memory needs far more address space: not run there.)
TEST(HostMemory, AReportOfManyMegabytesIsReadForItsBlocksUnderAMemoryLimit) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer cannot run under a limit of address space";
#endif
    std::vector<double> shears(99, 20000.0);
    shears.push_back(100000.0);  // 12 in at the head, past the 5 in limit: Runtime Error No. 9
    const std::string input =
        test::Replaced(test::Replaced(Soft_Clay_Pile(500.0, shears, 5.0), "NumberPileIncrements\n100\n",
                                      "NumberPileIncrements\n500\n"),
                       "PrintSummaryOnly NO\n10\n", "PrintSummaryOnly NO\n1\n");
    const fs::path dir = fs::canonical(test::Fresh_Directory());
    std::ofstream(dir / "pile.lp10", std::ios::binary) << input;
    const ChildHostRun r = Run_Host_In_Child(TORVI_HOST_PATH, {"pile.lp10"}, dir, []() -> const char* {
        const rlimit limit{20000000, 20000000};
        return ::setrlimit(RLIMIT_AS, &limit) == 0 ? nullptr : "setrlimit";
    });
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.exit, 3) << r.out << r.err;
    EXPECT_GT(fs::file_size(dir / "pile.out"), 5000000u);
    EXPECT_NE(r.err.find("**** Runtime Error No. 9 ****\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("\nLoad case 100 has no solution due to runtime error No. 9; the analysis goes on.\n"),
              std::string::npos)
        << r.err;
}

}  // namespace
}  // namespace torvi
