// torvi: command-line host of the Torvi10CE engine.
//
// Plays the part of the host application: prepares a working folder with the
// control file NAMES.DAT, loads the engine library at run time, calls its one
// entry point LGO, then prints the status code with its meaning and the paths
// of the report, plot and run-message files it wrote, and exits with a status
// a shell script can test (see kHelp and Exit_Status).
//
//   torvi [--workdir DIR] [--comma] INPUT_FILE
//   torvi --help | --version     (alone)
//
// The output files are named after the input file (.out report, .plt plot
// file, .msg run messages) and written, with NAMES.DAT, into DIR (default:
// the current folder), never beside the input unless DIR is its folder.
// One run at a time works in DIR: the host locks its NAMES.DAT for the run
// (among the runs of one machine; see the lock below for network file
// systems).
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "include/torvi.h"
#include "host/console_tee.h"
#include "host/run_outputs.h"
#include "host/status_map.h"

namespace fs = std::filesystem;

namespace {

using namespace torvi::host;

using LgoFunction = int32_t (*)(int32_t, int32_t);

// Runtime Error No. 52: an output file could not be opened.
constexpr int32_t kStatusOutputNotOpened = 252;

// The longest name the engine reads from one line of NAMES.DAT.
constexpr std::size_t kNameColumns = 256;

constexpr std::string_view kUsage =
    "usage: torvi [-w DIR | --workdir DIR] [--comma] [--] INPUT_FILE\n"
    "       torvi -h | --help | --version\n";

constexpr std::string_view kHelp =
    "\n"
    "Analyses the single pile or drilled shaft described by INPUT_FILE by the p-y\n"
    "method with the Torvi10CE engine (the library libTorvi10CE.so beside this\n"
    "program or in the library folder of its installation).\n"
    "\n"
    "Options:\n"
    "  -w, --workdir DIR  write NAMES.DAT and the output files into DIR, created\n"
    "                     when missing (default: the current folder); also\n"
    "                     written --workdir=DIR\n"
    "  --comma            write the real numbers of the report and the run-message\n"
    "                     file with a decimal comma\n"
    "  -h, --help         print this help and exit\n"
    "  --version          print the version and exit\n"
    "  --                 end of the options: the next argument is the input file,\n"
    "                     even when its name begins with -\n"
    "\n"
    "Files written into DIR, named after INPUT_FILE (pile.lp10 gives pile.out, ...):\n"
    "  NAME.out    the output report\n"
    "  NAME.plt    the plot file\n"
    "  NAME.msg    the run messages\n"
    "  NAMES.DAT   the control file naming the input and the three output files\n"
    "\n"
    "Status of the analysis, printed as \"Status N: meaning\":\n"
    "     0       the analysis ended normally\n"
    "    -N       warning N was the only kind of warning reported\n"
    "  -300       more than one kind of warning was reported\n"
    "  -500       at least one load case has no solution\n"
    "  100 + N    input data error No. N\n"
    "  200 + N    runtime error No. N\n"
    "   999       internal error of the soil-property lookups\n"
    "    99       wrong interface version; nothing was done\n"
    "\n"
    "Exit status:\n"
    "   0   the analysis ended normally, or with warnings only (status 0, -N, -300)\n"
    "   1   input data error (status 100 + N)\n"
    "   2   runtime error (status 200 + N or 999)\n"
    "   3   at least one load case has no solution (status -500)\n"
    "   4   the engine could not be run (library not loaded, status 99 or a status\n"
    "       the engine never returns, working folder or its NAMES.DAT not usable:\n"
    "       the message gives the system's reason)\n"
    "  64   command-line error (unknown option, missing or extra argument, any\n"
    "       other argument with --help or --version, an empty folder name after\n"
    "       --workdir, input file not found or one that cannot be examined or\n"
    "       read, a folder, pipe, socket or device given as the input file, a name\n"
    "       longer than the 256 characters NAMES.DAT holds (the input's path,\n"
    "       absolute or from DIR, whichever is shorter, or the report's name), an\n"
    "       input name ending in a blank or a carriage return, or holding a line\n"
    "       break, which a line of NAMES.DAT cannot hold, or an input file that is\n"
    "       the NAMES.DAT of DIR or one of its own output files in DIR, NAME.out,\n"
    "       NAME.plt or NAME.msg); nothing is written\n"
    "\n"
    "After the status, the paths of the output files the run wrote are printed;\n"
    "a run that ended before it wrote any (an output name taken by a folder, say)\n"
    "prints \"No output file was written.\".  The lines meant for a report or\n"
    "run-message file that could not be opened go to standard error, and an\n"
    "output file that could not be opened is named there with the system's\n"
    "reason.\n"
    "\n"
    "On an error, or a load case without solution, every error block of the report\n"
    "(its heading and its lines, such as Problem: and Solution:) is also written to\n"
    "standard error: that of each load case without solution, which ends by naming\n"
    "the case and its runtime error, and that of the error that ended the run.\n"
    "\n"
    "One run at a time works in DIR: a second torvi started in the same folder\n"
    "waits until the first has finished (saying so once on standard error), then\n"
    "runs.  The lock holds among the runs of one machine; on a network file system\n"
    "(NFS, SMB) it may not reach the other machines that share DIR, so give each\n"
    "machine a DIR of its own.\n";

// The library beside the program (build tree), else in the library folder
// of an installation.
fs::path Library_Path() {
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    const fs::path dir =
        n > 0 ? fs::path(std::string(buf, static_cast<std::size_t>(n))).parent_path() : fs::current_path();
    const fs::path beside = dir / TORVI_LIBRARY_NAME;
    if (fs::exists(beside)) return beside;
    return (dir / TORVI_LIBDIR_FROM_BINDIR / TORVI_LIBRARY_NAME).lexically_normal();
}

int Usage_Error(const std::string& why) {
    std::fprintf(stderr, "torvi: %s\n%.*sTry 'torvi --help' for more information.\n", why.c_str(),
                 static_cast<int>(kUsage.size()), kUsage.data());
    return kExitUsage;
}

int Engine_Not_Run(const std::string& why) {
    std::fprintf(stderr, "torvi: %s\n", why.c_str());
    return kExitEngineNotRun;
}

// ---- The control file of the working folder and its lock ----
//
// Two hosts in one folder share its one NAMES.DAT, and with inputs of one
// name its output files too: each would write the control file that the
// other's engine then reads, and both engines the same report.  So a host
// holds an exclusive lock on NAMES.DAT itself from before it writes the file
// until its run is over and its files are read; another host in the folder
// waits for it.  A flock() lock belongs to the open file description, so the
// engine's own opening and closing of NAMES.DAT leave it in place (a POSIX
// record lock would be dropped by that close).
//
// The lock is advisory and kept by the kernel of the machine that takes it.
// On a network file system it may not reach the other machines that share
// the folder: NFS passes a flock() lock on to the server only when mounted
// with locking (not with nolock, local_lock=flock or local_lock=all), and an
// SMB mount may keep its locks local (nobrl).  There each host gets its
// lock, nothing is said, and hosts on two machines in one shared folder are
// not kept apart.

// The open control file; closing it releases the lock.
struct ControlFile {
    int fd = -1;
    ControlFile() = default;
    ControlFile(const ControlFile&) = delete;
    ControlFile& operator=(const ControlFile&) = delete;
    ~ControlFile() {
        if (fd >= 0) ::close(fd);
    }
};

// NAMES.DAT of the working folder, opened for reading and writing and
// created when missing, but not emptied: nothing is written to it before the
// identity check and the lock.  Returns why it cannot be used (it cannot be
// opened, or is not a regular file), or an empty text.
std::string Open_Control_File(const fs::path& names, ControlFile& control) {
    control.fd = ::open(names.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (control.fd < 0) return std::strerror(errno);
    struct stat st {};
    if (::fstat(control.fd, &st) != 0) return std::strerror(errno);
    return S_ISREG(st.st_mode) ? std::string() : "not a regular file";
}

// True when two identities are those of one file (by device and inode,
// whatever paths or links name it).
bool Same_File(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// True when the input file (its identity) is the open control file: writing
// the control file would overwrite the input.
bool Input_Is_Control_File(const struct stat& input, const ControlFile& control) {
    struct stat names {};
    return ::fstat(control.fd, &names) == 0 && Same_File(input, names);
}

// Takes the exclusive lock on the control file.  When another host holds it,
// says so once on standard error and waits until it is released.  On a file
// system that refuses locks the run goes on unguarded, with a word on
// standard error, rather than not at all; one whose locks do not reach the
// other machines (above) cannot be told from a local one.
void Lock_Control_File(const ControlFile& control, const fs::path& workdir) {
    int locked;
    while ((locked = ::flock(control.fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked == 0) return;
    if (errno == EWOULDBLOCK) {
        std::fprintf(stderr, "torvi: waiting for the other run in the working folder %s to end\n", workdir.c_str());
        while ((locked = ::flock(control.fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (locked == 0) return;
    }
    std::fprintf(stderr,
                 "torvi: warning: cannot lock %s (%s); a second run in this folder at the same time would spoil "
                 "this one\n",
                 (workdir / "NAMES.DAT").c_str(), std::strerror(errno));
}

// Writes the text over the whole of the control file.  Returns why it cannot
// all be written (a full disk, a file-size limit, ...), or an empty text.
std::string Write_Control_File(const ControlFile& control, const std::string& text) {
    if (::ftruncate(control.fd, 0) != 0) return std::strerror(errno);
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::pwrite(control.fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::strerror(errno);
        if (n == 0) return "no byte of the rest could be written";
        done += static_cast<std::size_t>(n);
    }
    return {};
}

// The absolute path of a folder without "." and ".." steps and with its
// symbolic links resolved (as far as it exists).
fs::path Normalised_Folder(const fs::path& p) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(p, ec);
    fs::path full = fs::weakly_canonical(absolute, ec);
    if (ec) full = absolute.lexically_normal();
    if (full.has_parent_path() && !full.has_filename()) full = full.parent_path();  // no trailing separator
    return full;
}

// The same for a file, whose own name stays as given (a link named pile.lp10
// still gives pile.out).
fs::path Normalised_File(const fs::path& p) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(p, ec);
    if (!absolute.has_filename()) return Normalised_Folder(absolute);
    return Normalised_Folder(absolute.parent_path()) / absolute.filename();
}

// Why INPUT cannot be read as an input file, or an empty text for a regular
// file (a symbolic link is followed).  A folder, a pipe, a socket or a device
// is named as what it is rather than reported as missing.
std::string Input_File_Problem(const fs::path& input) {
    std::error_code ec;
    const fs::file_status st = fs::status(input, ec);
    const std::string name = input.string();
    // "No such file" would only repeat "not found"; another reason (a step of
    // the path that is a file) is told.
    const std::string reason =
        ec ? " (" + ec.message() + ")" : std::string(" (a kind of file this program does not know)");
    switch (st.type()) {
        case fs::file_type::regular: return {};
        case fs::file_type::not_found:
            return "input file not found: " + name + (ec && ec != std::errc::no_such_file_or_directory ? reason : "");
        case fs::file_type::directory: return "the input is a folder, not a file: " + name;
        case fs::file_type::fifo: return "the input is a pipe (FIFO), not a file: " + name;
        case fs::file_type::socket: return "the input is a socket, not a file: " + name;
        case fs::file_type::block:
        case fs::file_type::character: return "the input is a device, not a file: " + name;
        default:
            return "the input file cannot be examined: " + name + reason;
    }
}

// Why the input file, known to be a regular file, cannot be opened for
// reading (no read permission, ...), or an empty text.  *id gets the
// identity of the file opened.  The open does not wait on a file replaced by
// a pipe since it was examined.
std::string Input_Read_Problem(const fs::path& input, struct stat* id) {
    const int fd = ::open(input.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    const std::string why = ::fstat(fd, id) == 0 ? std::string() : std::strerror(errno);
    ::close(fd);
    return why;
}

// True when the file at p is the input file (its identity).
bool Is_Input_File(const fs::path& p, const struct stat& input) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && Same_File(st, input);
}

// Why a line of NAMES.DAT would give the name back as another name, or an
// empty text: the engine reads a line up to its line break and drops the
// blanks (and a carriage return) at its end, so the file "pile.lp10 " would
// be read as "pile.lp10", and a line break would split the name over two
// lines.
std::string Lost_On_A_Line(const std::string& name) {
    std::string why;
    if (name.find('\n') != std::string::npos) why = "holds a line break";
    const char* end = name.ends_with(' ') ? "ends in a blank" : name.ends_with('\r') ? "ends in a carriage return" : "";
    if (*end != '\0') why += (why.empty() ? "" : " and ") + std::string(end);
    return why;
}

// The name as a shell reads it back, every character shown: in single
// quotes, a quote as \' and a control character as $'\n', $'\r', $'\t' or
// $'\ooo' between them ('pile.lp10'$'\r').
std::string Shell_Quoted(const std::string& name) {
    std::string out, plain;
    const auto flush = [&] {
        if (!plain.empty()) out += "'" + plain + "'";
        plain.clear();
    };
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\'') {
            flush();
            out += "\\'";
        } else if (u < 0x20 || u == 0x7f) {
            flush();
            char code[5];
            if (c == '\n') std::snprintf(code, sizeof code, "\\n");
            else if (c == '\r') std::snprintf(code, sizeof code, "\\r");
            else if (c == '\t') std::snprintf(code, sizeof code, "\\t");
            else std::snprintf(code, sizeof code, "\\%03o", static_cast<unsigned>(u));
            out += "$'" + std::string(code) + "'";
        } else {
            plain += c;
        }
    }
    flush();
    return out.empty() ? "''" : out;
}

// Creates the working folder when missing.  Returns why it cannot be used
// as one (a step of its path that is a file, a name too long, no permission,
// a read-only file system, ...), or an empty text.
std::string Working_Folder_Problem(const fs::path& workdir) {
    std::error_code made, ec;
    fs::create_directories(workdir, made);
    if (fs::is_directory(workdir, ec)) return {};
    if (made) return made.message();
    if (ec) return ec.message();
    return std::make_error_code(std::errc::not_a_directory).message();
}

std::vector<std::string> Lines_Of(const fs::path& p) {
    std::vector<std::string> lines;
    std::ifstream in(p, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string_view Trimmed_Front(std::string_view s) {
    const std::size_t at = s.find_first_not_of(' ');
    return at == std::string_view::npos ? std::string_view() : s.substr(at);
}

// The heading of an error block: "**** Input Data Error No. 46 ****",
// "  ****  Runtime Error No. 10  ****", "***** Input Error No. 99 *****".
bool Is_Error_Heading(const std::string& line) {
    const std::string_view s = Trimmed_Front(line);
    return s.starts_with("****") && s.find("Error No.") != std::string_view::npos;
}

// The line that a load case without solution ends with: "Load case 3 has no
// solution due to runtime error No. 10; the analysis goes on."
bool Names_Unsolved_Case(const std::string& line) {
    const std::string_view s = Trimmed_Front(line);
    return s.starts_with("Load case ") && s.find(" has no solution due to runtime error No. ") != std::string_view::npos;
}

// The lines of the error block whose heading is lines[heading], up to the
// next heading at lines[end], blank lines left out: its heading, its Problem:
// and Solution: lines and what they hold, up to the end of the run or a
// separator.  A frame of dashes around the heading is left out, and the
// line naming a load case without solution is taken where it comes after the
// block (Runtime Error No. 10 puts its advice on the iterations between).
std::vector<std::string> Block_At(const std::vector<std::string>& lines, std::size_t heading, std::size_t end) {
    constexpr std::size_t kMostLines = 40;
    std::vector<std::string> block{std::string(Trimmed_Front(lines[heading]))};
    std::size_t i = heading + 1;
    while (i < end && Trimmed_Front(lines[i]).starts_with("-----")) ++i;
    for (int blanks = 0; i < end && block.size() < kMostLines; ++i) {
        const std::string& line = lines[i];
        const std::string_view s = Trimmed_Front(line);
        if (s.empty()) {
            if (++blanks == 3) break;
            continue;
        }
        blanks = 0;
        if (s.starts_with("Torvi ended prematurely") || s.starts_with("The analysis ended") || s.starts_with("-----"))
            break;
        block.push_back(line);
    }
    if (!Names_Unsolved_Case(block.back())) {
        for (; i < end; ++i) {
            if (Names_Unsolved_Case(lines[i])) {
                block.push_back(lines[i]);
                break;
            }
        }
    }
    return block;
}

// Every error block of the file, in the order of the file: the block of
// each load case without solution, ending with the line that names the
// case, as well as that of the error that ended the run, and every input
// error that the checks of the input listed before it.
std::vector<std::vector<std::string>> Error_Blocks(const fs::path& file) {
    const std::vector<std::string> lines = Lines_Of(file);
    std::vector<std::size_t> headings;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (Is_Error_Heading(lines[i])) headings.push_back(i);
    }
    std::vector<std::vector<std::string>> blocks;
    for (std::size_t k = 0; k < headings.size(); ++k)
        blocks.push_back(Block_At(lines, headings[k], k + 1 < headings.size() ? headings[k + 1] : lines.size()));
    return blocks;
}

// The output files a run wrote: each one the engine created, emptied or
// wrote into (an earlier run's file left as it was is not this run's; see
// OutputWatch).
struct Written {
    bool report = false, plot = false, messages = false;
};

// The closing line the engine gives an error that ended the run ("The
// analysis ended due to runtime error No. 52."), or an empty text for a
// status that has none.
std::string Closing_Line(int32_t status) {
    switch (Kind_Of(status)) {
        case StatusKind::InputError:
            return "The analysis ended due to input error No. " + std::to_string(status - 100) + ".";
        case StatusKind::RuntimeError:
            return "The analysis ended due to runtime error No. " + std::to_string(status - 200) + ".";
        default: return {};
    }
}

// Why the output file at p cannot be opened for writing, in the system's
// words, or an empty text when nothing is found against it.  The file is
// opened as the engine opens it, but neither created nor emptied; one that
// does not exist (*missing) is judged by its folder (that of the target of
// a symbolic link that leads nowhere).
std::string Output_Problem(const fs::path& p, bool* missing) {
    *missing = false;
    struct stat st {};
    if (::stat(p.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
        // A device, a pipe or a socket: the engine's block says what it is.
        if (!S_ISREG(st.st_mode)) return {};
        const int fd = ::open(p.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) return std::strerror(errno);
        ::close(fd);
        return {};
    }
    if (errno != ENOENT) return std::strerror(errno);
    *missing = true;
    fs::path made = p;
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(p, ec))) {
        const fs::path target = fs::read_symlink(p, ec);
        if (!ec) made = target.is_absolute() ? target : p.parent_path() / target;
    }
    if (::faccessat(AT_FDCWD, made.parent_path().c_str(), W_OK | X_OK, AT_EACCESS) != 0) return std::strerror(errno);
    return {};
}

// After Runtime Error No. 52: the first output file, in the order the
// engine opens them, that the run did not write and that cannot be opened,
// with the system's reason ("torvi: cannot write the report
// /w/pile.out: Is a directory").  Nothing when none is found (two output
// names of one file, say: the engine's block tells).
void Name_Output_Not_Opened(const fs::path& report, const fs::path& plot, const fs::path& messages,
                            const Written& written) {
    for (const auto& [file, kind, was_written] :
         {std::tuple{report, "report", written.report}, std::tuple{plot, "plot file", written.plot},
          std::tuple{messages, "run-message file", written.messages}}) {
        if (was_written) continue;
        bool missing = false;
        if (const std::string why = Output_Problem(file, &missing); !why.empty()) {
            std::fprintf(stderr, "torvi: cannot %s the %s %s: %s\n", missing ? "create" : "write", kind,
                         file.c_str(), why.c_str());
            return;
        }
    }
}

// Standard error after a run that did not end normally: the meaning of the
// status, unless the engine's closing line of the error came through
// standard error already (the lines meant for a report or run-message file
// that it could not open go there); after Runtime Error No. 52, the output
// file that could not be opened with the system's reason; then on an error
// or a load case without solution every error block of the report (else of
// the run-message file) but those whose heading came through standard error
// already (a block that the run-message file could not hold, say).
void Explain_Status(int32_t status, const fs::path& report, const fs::path& plot, const fs::path& messages,
                    const Written& written, bool closing_line_given,
                    const std::function<bool(const std::string&)>& on_console) {
    if (status == 0) return;
    const StatusKind kind = Kind_Of(status);
    if (kind == StatusKind::Warning || kind == StatusKind::SeveralWarnings) {
        std::fprintf(stderr, "torvi: warning: %s; see the report %s\n", Status_Meaning(status).c_str(),
                     report.c_str());
        return;
    }
    if (!closing_line_given) std::fprintf(stderr, "torvi: %s\n", Status_Meaning(status).c_str());
    if (status == kStatusOutputNotOpened) Name_Output_Not_Opened(report, plot, messages, written);
    if (Exit_Status(status) == kExitClean || Exit_Status(status) == kExitEngineNotRun) return;
    for (const auto& [file, was_written] : {std::pair{report, written.report}, std::pair{messages, written.messages}}) {
        if (!was_written) continue;
        const std::vector<std::vector<std::string>> blocks = Error_Blocks(file);
        if (blocks.empty()) continue;
        bool copied = false;
        for (const std::vector<std::string>& block : blocks) {
            if (on_console(block.front())) continue;
            for (const std::string& line : block) std::fprintf(stderr, "%s\n", line.c_str());
            copied = true;
        }
        if (copied) std::fprintf(stderr, "(from %s)\n", file.c_str());
        return;
    }
}

// Opens /dev/null on each of the standard descriptors 0, 1 and 2 that is
// closed (a host started with >&- or 2>&-), before anything else is opened:
// a file opened later would otherwise get that descriptor, and what is meant
// for the console (the status lines, the "waiting" line, the engine's error
// lines) would land in it, NAMES.DAT first.  Returns false when a closed one
// cannot be opened.
bool Open_Closed_Standard_Descriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free descriptor: this one, as those below it are open.
        const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened == fd) continue;
        if (opened >= 0) ::close(opened);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Before anything at all is opened.  Without /dev/null (a bare chroot)
    // there is no safe console: the host does not run.
    if (!Open_Closed_Standard_Descriptors()) {
        if (::fcntl(STDERR_FILENO, F_GETFD) != -1)
            std::fprintf(stderr, "torvi: a standard descriptor is closed and /dev/null cannot stand in for it\n");
        return kExitEngineNotRun;
    }
    // A write beyond the file-size limit (ulimit -f) must fail with an error
    // that is reported, the host's own writes of NAMES.DAT as well as the
    // engine's, not end the process without a word.
    ::signal(SIGXFSZ, SIG_IGN);
    // Nor may a console that went away (standard error a pipe whose reader
    // has ended) kill the run half way through its files: a write there
    // fails and the run goes on to its end and its exit status.
    ::signal(SIGPIPE, SIG_IGN);
    fs::path input;
    fs::path workdir;
    int32_t decimal_mode = TORVI_DECIMAL_POINT;
    bool options_end = false, workdir_given = false;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        const bool help = arg == "-h" || arg == "--help";
        if (!options_end && (help || arg == "--version") && argc != 2)
            return Usage_Error("option " + arg + " takes no other argument");
        if (!options_end && help) {
            std::printf("%.*s%.*s", static_cast<int>(kUsage.size()), kUsage.data(), static_cast<int>(kHelp.size()),
                        kHelp.data());
            return kExitClean;
        }
        if (!options_end && arg == "--version") {
            std::printf("torvi %s (Torvi10CE engine, interface version %d)\n", TORVI_VERSION,
                        TORVI_INTERFACE_VERSION);
            return kExitClean;
        }
        if (!options_end && arg == "--") options_end = true;
        else if (!options_end && arg == "--comma") decimal_mode = TORVI_DECIMAL_COMMA;
        else if (!options_end && (arg == "--workdir" || arg == "-w")) {
            if (k + 1 >= argc) return Usage_Error("option " + arg + " needs a folder");
            workdir = argv[++k];
            workdir_given = true;
        } else if (!options_end && arg.starts_with("--workdir=")) {
            workdir = arg.substr(std::string_view("--workdir=").size());
            workdir_given = true;
        }
        else if (!options_end && arg.size() > 1 && arg[0] == '-') return Usage_Error("unknown option " + arg);
        else if (input.empty()) input = arg;
        else return Usage_Error("more than one input file: " + input.string() + ", " + arg);
    }
    if (input.empty()) return Usage_Error("no input file");
    if (workdir_given && workdir.empty()) return Usage_Error("an empty name of the working folder");
    input = Normalised_File(input);
    if (const std::string why = Input_File_Problem(input); !why.empty()) return Usage_Error(why);
    struct stat input_id {};
    if (const std::string why = Input_Read_Problem(input, &input_id); !why.empty())
        return Usage_Error("the input file cannot be read: " + input.string() + " (" + why + ")");
    std::error_code ec;
    const fs::path workdir_as_given = workdir.empty() ? fs::current_path(ec) : workdir;
    if (ec) return Engine_Not_Run("cannot use the current folder as the working folder: " + ec.message());
    // Every check of the command line comes before anything is written: the
    // working folder is created only after them.
    workdir = Normalised_Folder(workdir_as_given);

    const std::string base = input.stem().string();
    const fs::path report = workdir / (base + ".out");
    const fs::path plot = workdir / (base + ".plt");
    const fs::path messages = workdir / (base + ".msg");
    // An input named like one of its own output files (pile.out run in its
    // own folder) is refused here, before anything is written; the engine
    // would refuse it too, but only after the control file is written, and
    // as a runtime error of a run.
    for (const auto& [output, kind] :
         {std::pair{report, "report"}, std::pair{plot, "plot file"}, std::pair{messages, "run-message file"}}) {
        if (output == input || Is_Input_File(output, input_id))
            return Usage_Error("the input file " + input.string() + " is the " + kind + " " + output.string() +
                               " that the run writes; give the input another name or the run another folder "
                               "(--workdir)");
    }
    // The engine reads each name of NAMES.DAT as one field of 256 characters
    // and runs in DIR: the output files go by their bare names, the input by
    // the shorter of its absolute path and its path from DIR.
    std::string input_name = input.string();
    const fs::path from_workdir = fs::relative(input, workdir, ec);
    if (!ec && !from_workdir.empty() && from_workdir.string().size() < input_name.size())
        input_name = from_workdir.string();
    if (const std::string why = Lost_On_A_Line(input_name); !why.empty())
        return Usage_Error("the name of the input file " + why + ", which a line of NAMES.DAT cannot hold: " +
                           Shell_Quoted(input.string()));
    for (const std::string& name : {input_name, report.filename().string()}) {
        if (name.size() > kNameColumns)
            return Usage_Error("a file name is longer than " + std::to_string(kNameColumns) +
                               " characters: " + name);
    }
    if (const std::string why = Working_Folder_Problem(workdir_as_given); !why.empty())
        return Engine_Not_Run("cannot use the working folder " + workdir_as_given.string() + ": " + why);
    const fs::path names = workdir / "NAMES.DAT";
    ControlFile control;  // locked until the host ends
    if (const std::string why = Open_Control_File(names, control); !why.empty())
        return Engine_Not_Run("cannot write " + names.string() + ": " + why);
    if (Input_Is_Control_File(input_id, control))
        return Usage_Error("the input file " + input.string() +
                           " is the control file NAMES.DAT of the working folder, which the run writes; "
                           "give the input another name or the run another folder (--workdir)");
    Lock_Control_File(control, workdir);
    if (const std::string why =
            Write_Control_File(control, input_name + '\n' + report.filename().string() + '\n' +
                                            plot.filename().string() + '\n' + messages.filename().string() + '\n');
        !why.empty())
        return Engine_Not_Run("cannot write " + names.string() + ": " + why);

    const fs::path lib = Library_Path();
    void* handle = ::dlopen(lib.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return Engine_Not_Run("cannot load " + lib.string() + ": " + ::dlerror());
    auto lgo = reinterpret_cast<LgoFunction>(::dlsym(handle, "LGO"));
    if (!lgo) {
        ::dlclose(handle);
        return Engine_Not_Run(lib.string() + " has no entry point LGO");
    }
    if (::chdir(workdir.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        ::dlclose(handle);
        return Engine_Not_Run("cannot enter " + workdir.string() + ": " + why);
    }
    int32_t status;
    Written written;
    std::optional<ConsoleTee> console;  // kept after the run for what came through it
    {
        OutputWatch watch({report, plot, messages});
        console.emplace();
        status = lgo(TORVI_INTERFACE_VERSION, decimal_mode);
        console->Stop();
        const std::vector<bool> w = watch.Written();
        written = Written{w[0], w[1], w[2]};
    }
    // Where standard error could not be followed, the meaning is given
    // whatever the engine wrote there: never nothing at all.
    const std::string closing = Closing_Line(status);
    const auto on_console = [&console](const std::string& line) { return console->Started() && console->Passed(line); };
    const bool closing_line_given = !closing.empty() && on_console(closing);
    ::dlclose(handle);
    std::printf("Status %d: %s\n", status, Status_Meaning(status).c_str());
    // The paths of the files this run wrote, and only those: a run that ends
    // before it opens them (a control file the engine cannot read, an output
    // name taken by a folder, ...) writes none, and a file of that name from
    // an earlier run is not this run's.
    if (written.report) std::printf("Report:       %s\n", report.c_str());
    if (written.plot) std::printf("Plot file:    %s\n", plot.c_str());
    if (written.messages) std::printf("Run messages: %s\n", messages.c_str());
    if (!written.report && !written.plot && !written.messages) std::printf("No output file was written.\n");
    std::fflush(stdout);
    Explain_Status(status, report, plot, messages, written, closing_line_given, on_console);
    return Exit_Status(status);
}
