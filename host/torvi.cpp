// torvi: command-line host of the Torvi10CE engine.
//
// Plays the part of the host application: prepares a working folder with the
// control file NAMES.DAT, loads the engine library at run time, calls its one
// entry point LGO in a process of its own (see engine_process.h), then prints
// the status code with its meaning and the paths of the report, plot and
// run-message files it wrote, and exits with a status a shell script can test
// (see kHelp and Exit_Status).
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
#include "host/console_write.h"
#include "host/engine_process.h"
#include "host/error_blocks.h"
#include "host/run_outputs.h"
#include "host/status_map.h"

namespace fs = std::filesystem;

namespace {

using namespace torvi::host;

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
    "       the message gives the system's reason; a NAMES.DAT that is a symbolic\n"
    "       link or has a second name is refused and left as it is)\n"
    "   5   the engine's process ended before it returned a status (a signal such\n"
    "       as a segmentation fault, or an exit from inside the library); what it\n"
    "       wrote to standard error is on the console\n"
    "   6   standard output could not be written (the reason is given on standard\n"
    "       error), or torvi ran out of memory\n"
    "  64   command-line error (unknown option, missing or extra argument, any\n"
    "       other argument with --help or --version, an empty folder name after\n"
    "       --workdir, input file not found or one that cannot be examined or\n"
    "       read, a folder, pipe, socket or device given as the input file, a name\n"
    "       longer than the 256 characters NAMES.DAT holds (the input's path,\n"
    "       absolute or from DIR, whichever is shorter, or the report's name), an\n"
    "       input name ending in a blank or a carriage return, or holding a line\n"
    "       break, which a line of NAMES.DAT cannot hold, or an input file that is\n"
    "       the NAMES.DAT of DIR or one of its own output files in DIR, NAME.out,\n"
    "       NAME.plt or NAME.msg, or a standard output or error that is one of\n"
    "       those four files); nothing is written\n"
    "\n"
    "After the status, the paths of the output files the run wrote are printed;\n"
    "a run that ended before it wrote any (an output name taken by a folder, say)\n"
    "prints \"No output file was written.\".  A file that no file-system watch\n"
    "could follow and that looks as before the run is named with \"(the host\n"
    "cannot tell whether this run wrote it)\".  The lines meant for a report or\n"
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

// Writes the text to standard error; a failure there has nowhere to be told.
void Say(std::string_view text) { Write_All(STDERR_FILENO, text); }

int Usage_Error(const std::string& why) {
    Say("torvi: " + why + "\n" + std::string(kUsage) + "Try 'torvi --help' for more information.\n");
    return kExitUsage;
}

int Engine_Not_Run(const std::string& why) {
    Say("torvi: " + why + "\n");
    return kExitEngineNotRun;
}

// The target of the symbolic link at p as the link gives it, or an empty
// text when p is no symbolic link.
std::string Link_Target(const fs::path& p) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec))) return {};
    const fs::path target = fs::read_symlink(p, ec);
    return ec ? std::string() : target.string();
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
// opened, or is not a regular file of its own), or an empty text.  A
// symbolic link is not followed and a file with other names (hard links) is
// not taken: in a folder that others may write, a planted NAMES.DAT that
// leads to a file of the user's elsewhere would have the run overwrite it.
std::string Open_Control_File(const fs::path& names, ControlFile& control) {
    control.fd = ::open(names.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (control.fd < 0) {
        const int error = errno;
        if (const std::string target = Link_Target(names); !target.empty())
            return "it is a symbolic link (to " + target +
                   "), not a file of its own; remove the link, and the run makes a NAMES.DAT of its own";
        return std::strerror(error);
    }
    struct stat st {};
    if (::fstat(control.fd, &st) != 0) return std::strerror(errno);
    if (!S_ISREG(st.st_mode)) return "not a regular file";
    if (st.st_nlink > 1)
        return "it is a file with " + std::to_string(st.st_nlink) +
               " names (hard links), not a file of its own; remove this name, and the run makes a NAMES.DAT of "
               "its own";
    return {};
}

// True when two identities are those of one file (by device and inode,
// whatever paths or links name it).
bool Same_File(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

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
        Say("torvi: waiting for the other run in the working folder " + workdir.string() + " to end\n");
        while ((locked = ::flock(control.fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (locked == 0) return;
    }
    const int error = errno;
    Say("torvi: warning: cannot lock " + (workdir / "NAMES.DAT").string() + " (" + std::strerror(error) +
        "); a second run in this folder at the same time would spoil this one\n");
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

// What is known of each output file after the run: whether the run
// created, emptied or wrote into it (see OutputWatch).
struct Written {
    WrittenState report = WrittenState::No, plot = WrittenState::No, messages = WrittenState::No;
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
    if (const std::string target = Link_Target(p); !target.empty())
        made = fs::path(target).is_absolute() ? fs::path(target) : p.parent_path() / target;
    if (::faccessat(AT_FDCWD, made.parent_path().c_str(), W_OK | X_OK, AT_EACCESS) != 0) return std::strerror(errno);
    return {};
}

// After Runtime Error No. 52: the first output file, in the order the
// engine opens them (report, plot file, run-message file), that the run did
// not write and that cannot be opened, with the system's reason ("torvi:
// cannot write the report /w/pile.out: Is a directory"); a symbolic link is
// named with its target, whose folder is the one that counts.  Nothing when
// none is found (two output names of one file, say: the engine's block
// tells).
void Name_Output_Not_Opened(const fs::path& report, const fs::path& plot, const fs::path& messages,
                            const Written& written) {
    for (const auto& [file, kind, state] :
         {std::tuple{report, "report", written.report}, std::tuple{plot, "plot file", written.plot},
          std::tuple{messages, "run-message file", written.messages}}) {
        if (state == WrittenState::Yes) continue;
        bool missing = false;
        if (const std::string why = Output_Problem(file, &missing); !why.empty()) {
            const std::string target = Link_Target(file);
            Say("torvi: cannot " + std::string(missing ? "create" : "write") + " the " + kind + " " + file.string() +
                (target.empty() ? "" : " (a symbolic link to " + target + ")") + ": " + why + "\n");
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
// already (a block that the run-message file could not hold, say).  A file
// that the run may not have written is read too, and said to be such; one
// that cannot be read is named with the reason.
void Explain_Status(int32_t status, const fs::path& report, const fs::path& plot, const fs::path& messages,
                    const Written& written, const ConsoleLines& seen) {
    if (status == 0) return;
    const StatusKind kind = Kind_Of(status);
    if (kind == StatusKind::Warning || kind == StatusKind::SeveralWarnings) {
        Say("torvi: warning: " + Status_Meaning(status) + "; see the report " + report.string() + "\n");
        return;
    }
    const std::string closing = Closing_Line(status);
    if (closing.empty() || !seen.Passed(closing)) Say("torvi: " + Status_Meaning(status) + "\n");
    if (status == kStatusOutputNotOpened) Name_Output_Not_Opened(report, plot, messages, written);
    if (Exit_Status(status) == kExitClean || Exit_Status(status) == kExitEngineNotRun) return;
    for (const auto& [file, kind_of_file, state] : {std::tuple{report, "report", written.report},
                                                    std::tuple{messages, "run-message file", written.messages}}) {
        if (state == WrittenState::No) continue;
        const ErrorBlocks found = Error_Blocks(file);
        if (found.error != 0) {
            Say("torvi: cannot read the " + std::string(kind_of_file) + " " + file.string() + " (" +
                std::strerror(found.error) + "): its error blocks are not shown here\n");
            continue;
        }
        if (found.blocks.empty()) continue;
        std::string copied;
        for (const std::vector<std::string>& block : found.blocks) {
            if (seen.Passed(block.front())) continue;
            for (const std::string& line : block) copied += line + "\n";
        }
        if (found.cut) copied += "(more error blocks in " + file.string() + ")\n";
        if (!copied.empty())
            Say(copied + "(from " + file.string() +
                (state == WrittenState::Unknown ? ", which this run may not have written" : "") + ")\n");
        return;
    }
}

// The line of a file in the list of the files a run wrote.
std::string File_Line(const char* label, const fs::path& file, WrittenState state) {
    if (state == WrittenState::No) return {};
    return label + file.string() +
           (state == WrittenState::Unknown ? " (the host cannot tell whether this run wrote it)" : "") + "\n";
}

// How the engine's process ended when LGO did not return: "the engine ended
// abnormally by signal 11 (Segmentation fault)".
std::string Abnormal_End(const EngineEnd& end) {
    if (end.how == EngineEnd::How::Signalled) {
        const char* name = ::strsignal(end.signal);
        return "the engine ended abnormally by signal " + std::to_string(end.signal) + " (" +
               (name ? name : "unknown signal") + ")";
    }
    return "the engine ended its process with exit status " + std::to_string(end.exit_code) +
           " before it returned a status";
}

// Standard output that cannot be written: a reader that went away (a pipe
// closed at its other end) wanted nothing more, and the run ends with its
// own exit status; any other failure (a full disk, a file-size limit) is
// said on standard error with the text that was lost, and ends the host
// with kExitHostFailed.  Returns whether the failure counts.
bool Standard_Output_Failed(int error, std::string_view lost) {
    if (error == 0 || error == EPIPE) return false;
    Say("torvi: cannot write to standard output (" + std::string(std::strerror(error)) +
        "); what it would have held:\n" + std::string(lost));
    return true;
}

// Which of the run's files the open descriptor fd is (by identity), as "the
// report /w/pile.out"; an empty text when none.  Only a regular file counts:
// /dev/null as the console and as an output file harms neither.
std::string Run_File_Of_Descriptor(int fd, const std::vector<std::pair<fs::path, std::string>>& files) {
    struct stat console {};
    if (::fstat(fd, &console) != 0 || !S_ISREG(console.st_mode)) return {};
    for (const auto& [file, kind] : files) {
        struct stat st {};
        if (::stat(file.c_str(), &st) == 0 && Same_File(st, console)) return kind + " " + file.string();
    }
    return {};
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

// The host's work from its command line to its exit status.
int Run(int argc, char** argv) {
    fs::path input;
    fs::path workdir;
    int32_t decimal_mode = TORVI_DECIMAL_POINT;
    bool options_end = false, workdir_given = false;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        const bool help = arg == "-h" || arg == "--help";
        if (!options_end && (help || arg == "--version") && argc != 2)
            return Usage_Error("option " + arg + " takes no other argument");
        if (!options_end && (help || arg == "--version")) {
            const std::string text =
                help ? std::string(kUsage) + std::string(kHelp)
                     : "torvi " + std::string(TORVI_VERSION) + " (Torvi10CE engine, interface version " +
                           std::to_string(TORVI_INTERFACE_VERSION) + ")\n";
            return Standard_Output_Failed(Write_All(STDOUT_FILENO, text), text) ? kExitHostFailed : kExitClean;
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
    const fs::path names = workdir / "NAMES.DAT";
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
    // A console that is one of the run's files (torvi pile.lp10 > pile.out)
    // would mix the status lines into the report, or the engine's report
    // into the console's lines: refused before anything is written.
    const std::vector<std::pair<fs::path, std::string>> run_files = {
        {report, "report"}, {plot, "plot file"}, {messages, "run-message file"}, {names, "control file"}};
    for (const auto& [fd, console] :
         {std::pair{STDOUT_FILENO, "standard output"}, std::pair{STDERR_FILENO, "standard error"}}) {
        if (const std::string file = Run_File_Of_Descriptor(fd, run_files); !file.empty())
            return Usage_Error(std::string(console) + " is the " + file +
                               " that the run writes; send it to another file, or give the run another folder "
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
    // NAMES.DAT, which the run writes, may not be the input (by any name): a
    // link there is refused below, and a file of its own with one name is
    // the input only by this name.
    if (Is_Input_File(names, input_id))
        return Usage_Error("the input file " + input.string() +
                           " is the control file NAMES.DAT of the working folder, which the run writes; "
                           "give the input another name or the run another folder (--workdir)");
    if (const std::string why = Working_Folder_Problem(workdir_as_given); !why.empty())
        return Engine_Not_Run("cannot use the working folder " + workdir_as_given.string() + ": " + why);
    ControlFile control;  // locked until the host ends
    if (const std::string why = Open_Control_File(names, control); !why.empty())
        return Engine_Not_Run("cannot write " + names.string() + ": " + why);
    Lock_Control_File(control, workdir);
    if (const std::string why =
            Write_Control_File(control, input_name + '\n' + report.filename().string() + '\n' +
                                            plot.filename().string() + '\n' + messages.filename().string() + '\n');
        !why.empty())
        return Engine_Not_Run("cannot write " + names.string() + ": " + why);

    const fs::path lib = Library_Path();
    if (::chdir(workdir.c_str()) != 0)
        return Engine_Not_Run("cannot enter " + workdir.string() + ": " + std::strerror(errno));
    ConsoleLines seen;  // what came through standard error
    EngineEnd end;
    Written written;
    {
        OutputWatch watch({report, plot, messages});
        end = Run_Engine(lib.string(), TORVI_INTERFACE_VERSION, decimal_mode, &seen);
        const std::vector<WrittenState> w = watch.Written();
        written = Written{w[0], w[1], w[2]};
    }
    if (end.how == EngineEnd::How::NotStarted) return Engine_Not_Run("cannot start the engine: " + end.why);
    if (end.how == EngineEnd::How::NotLoaded) return Engine_Not_Run("cannot load " + lib.string() + ": " + end.why);
    const bool returned = end.how == EngineEnd::How::Returned;
    const int32_t status = end.status;
    std::string out = returned ? "Status " + std::to_string(status) + ": " + Status_Meaning(status) + "\n"
                               : "No status: " + Abnormal_End(end) + "\n";
    // The paths of the files this run wrote, and only those: a run that ends
    // before it opens them (a control file the engine cannot read, an output
    // name taken by a folder, ...) writes none, and a file of that name from
    // an earlier run is not this run's.  A file that nothing could watch and
    // that looks as before is named as such: it may have been rewritten.
    out += File_Line("Report:       ", report, written.report) + File_Line("Plot file:    ", plot, written.plot) +
           File_Line("Run messages: ", messages, written.messages);
    if (written.report == WrittenState::No && written.plot == WrittenState::No &&
        written.messages == WrittenState::No)
        out += "No output file was written.\n";
    const int out_error = Write_All(STDOUT_FILENO, out);
    if (returned) {
        Explain_Status(status, report, plot, messages, written, seen);
    } else {
        Say("torvi: " + Abnormal_End(end) + "; the output files it wrote may be incomplete\n");
    }
    if (Standard_Output_Failed(out_error, out)) return kExitHostFailed;
    return returned ? Exit_Status(status) : kExitEngineDied;
}

}  // namespace

int main(int argc, char** argv) {
    // Before anything at all is opened.  Without /dev/null (a bare chroot)
    // there is no safe console: the host does not run.
    if (!Open_Closed_Standard_Descriptors()) {
        if (::fcntl(STDERR_FILENO, F_GETFD) != -1)
            Say("torvi: a standard descriptor is closed and /dev/null cannot stand in for it\n");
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
    // The engine's process is waited for: a caller that ignores SIGCHLD
    // (whose children are then reaped unseen) must not hide how it ended.
    ::signal(SIGCHLD, SIG_DFL);
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        Say("torvi: out of memory\n");  // no allocation on the way out
        return kExitHostFailed;
    } catch (const std::exception& e) {
        Say("torvi: " + std::string(e.what()) + "\n");
        return kExitHostFailed;
    }
}
