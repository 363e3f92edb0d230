// The four run files and the line channels that write to them.
#include "core/run_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "core/constant_init.h"

namespace torvi {

TORVI_CONSTINIT_WITH_TEXT RunFiles g_Files;

namespace {

void Mark_Failed(OutputChannel& ch, int error) {
    if (ch.failed) return;
    ch.failed = true;
    ch.error = error;
    ch.failure_order = ++g_Files.failures;
}

// Keeps the line as the first one of the report or the plot file with a
// figure that is not a finite number, when it is.
void Note_Non_Finite_Line(const OutputChannel& ch, long long line, std::string_view text) {
    NonFiniteLine& first = g_Files.first_non_finite;
    if (first.file != 0) return;
    const int file = &ch == &g_Files.report ? 1 : &ch == &g_Files.plot ? 2 : 0;
    if (file == 0) return;
    first = NonFiniteLine{file, line, std::string(text)};
}

// Writes text and an end of line.  A run file belongs to the one thread of
// the run, so its stream is written without taking the stream's lock.
void Emit(OutputChannel& ch, std::string_view text) {
    // A figure rendered since the last line belongs to this line.
    if (Take_Non_Finite_Rendered()) Note_Non_Finite_Line(ch, ch.lines + 1, text);
    ++ch.lines;
    if (ch.failed) return;  // the file is incomplete already: nothing more goes to it
    errno = 0;
    ch.written = true;
    if (!ch.file) {
        // One write for the whole line: another writer to the same stream
        // cannot split it.
        const std::string line = std::string(text) + '\n';
        std::fwrite(line.data(), 1, line.size(), stderr);
        return;
    }
#if defined(__GLIBC__)
    const bool ok = ::fwrite_unlocked(text.data(), 1, text.size(), ch.file) == text.size() &&
                    ::putc_unlocked('\n', ch.file) != EOF;
#else
    const bool ok =
        std::fwrite(text.data(), 1, text.size(), ch.file) == text.size() && std::fputc('\n', ch.file) != EOF;
#endif
    if (!ok) Mark_Failed(ch, errno);
}

}  // namespace

void Channel_Put(OutputChannel& ch, std::string_view text) {
    ch.line.append(text);
    ch.line_open = true;
}

void Channel_End_Line(OutputChannel& ch) {
    Emit(ch, ch.line);
    ch.line.clear();
    ch.line_open = false;
}

void Channel_Line(OutputChannel& ch, std::string_view text) {
    if (!ch.line.empty()) {
        Channel_Put(ch, text);
        Channel_End_Line(ch);
        return;
    }
    Emit(ch, text);
    ch.line_open = false;
}

void Channel_Blank_Lines(OutputChannel& ch, int n) {
    for (int k = 0; k < n; ++k) Channel_End_Line(ch);
}

FormattedLine New_Line(const OutputChannel& ch) { return FormattedLine(ch.comma); }

namespace {

struct FileId {
    bool known = false;  // a regular file whose identity is below
    dev_t dev{};
    ino_t ino{};
    bool Same(const FileId& other) const { return known && other.known && dev == other.dev && ino == other.ino; }
};

FileId Id_Of(const struct stat& st) {
    FileId id;
    if (S_ISREG(st.st_mode)) {
        id.known = true;
        id.dev = st.st_dev;
        id.ino = st.st_ino;
    }
    return id;
}

FileId Id_Of_Name(const std::string& name) {
    struct stat st {};
    if (name.empty() || ::stat(name.c_str(), &st) != 0) return FileId{};
    return Id_Of(st);
}

// Opens a file without blocking on it (a named pipe without a partner would
// otherwise hold the run for ever) and checks its kind.  Output files are
// opened for appending, so nothing is truncated yet.  *existed tells whether
// the name was taken before the call, *id is the identity of the open file,
// *error the errno of a failure to open (EISDIR for a folder).
std::FILE* Open_Checked(const std::string& name, bool output, OpenFailure* why, bool* existed = nullptr,
                        FileId* id = nullptr, int* error = nullptr) {
    *why = OpenFailure::CannotOpen;
    int failure = ENOENT;
    auto refuse = [&](int err) -> std::FILE* {
        if (error) *error = err;
        return nullptr;
    };
    if (existed) *existed = false;
    if (name.empty()) return refuse(failure);
    struct stat st {};
    if (::stat(name.c_str(), &st) == 0) {
        if (existed) *existed = true;
        const bool accepted = S_ISREG(st.st_mode) || (output && S_ISCHR(st.st_mode)) || S_ISDIR(st.st_mode);
        if (!accepted) {
            *why = OpenFailure::NotRegular;
            return refuse(0);
        }
        // A folder cannot be read or written as a text file.
        if (S_ISDIR(st.st_mode)) return refuse(EISDIR);
    }
    const int flags = output ? (O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC)
                             : (O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int fd = ::open(name.c_str(), flags, 0666);
    if (fd < 0) return refuse(errno);
    // The kind again on the open file, which may have been replaced since.
    if (::fstat(fd, &st) != 0 || !(S_ISREG(st.st_mode) || (output && S_ISCHR(st.st_mode)))) {
        failure = errno;
        if (::fstat(fd, &st) == 0) {
            if (S_ISDIR(st.st_mode)) failure = EISDIR;
            else *why = OpenFailure::NotRegular;
        }
        ::close(fd);
        return refuse(failure);
    }
    // Ordinary blocking writes and reads from here on (some file systems
    // pass the flag on for regular files too).
    const int fl = ::fcntl(fd, F_GETFL);
    if (fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
    std::FILE* f = ::fdopen(fd, output ? "a" : "r");
    if (!f) {
        failure = errno;
        ::close(fd);
        return refuse(failure);
    }
    if (id) *id = Id_Of(st);
    return f;
}

// The file a symbolic link of this name points to, as a name that reads
// from the run's folder (a relative target is relative to the folder of the
// link); empty when the name is no symbolic link or cannot be read.
std::string Link_Target(const std::string& name) {
    struct stat st {};
    if (name.empty() || ::lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return {};
    std::string target(PATH_MAX, '\0');
    const ssize_t n = ::readlink(name.c_str(), target.data(), target.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return {};
    target.resize(static_cast<std::size_t>(n));
    const std::size_t slash = name.rfind('/');
    if (target.front() == '/' || slash == std::string::npos) return target;
    return name.substr(0, slash + 1) + target;
}

// Stream buffers of the three output channels (report, plot, messages).  A
// run writes hundreds of kilobytes; with the C library's page-sized default
// every 4 kB cost a write call.  Static storage: every file of a channel is
// closed before its buffer is given to the channel's file of the next call.
constexpr std::size_t kChannelBufferBytes = std::size_t{64} * 1024;
constinit char g_ChannelBuffers[3][kChannelBufferBytes] = {};

// Gives the output file of channel k (0 report, 1 plot, 2 messages), opened
// just now and not yet written, its buffer when it is a regular file (a
// device keeps the library's buffering).
void Use_Channel_Buffer(std::FILE* f, int k, const FileId& id) {
    if (!id.known || k < 0 || k > 2) return;
    std::setvbuf(f, g_ChannelBuffers[k], _IOFBF, kChannelBufferBytes);
}

}  // namespace

OpenResult Open_Run_Files(const std::string& input, const std::string& report, const std::string& plot,
                          const std::string& messages, const std::string& control_file) {
    OpenResult result;
    OpenFailure why = OpenFailure::None;
    FileId input_id;
    g_Files.input = Open_Checked(input, false, &why, nullptr, &input_id, &result.error);
    if (!g_Files.input) {
        result.failed = 1;
        result.why = why;
        return result;
    }
    const std::string* names[3] = {&report, &plot, &messages};
    OutputChannel* channels[3] = {&g_Files.report, &g_Files.plot, &g_Files.messages};
    bool existed[3] = {false, false, false};
    // Undoes the opening of output files 0..count-1 and of the input file.
    auto close_opened = [&](int count) {
        for (int j = 0; j < count; ++j) {
            std::fclose(channels[j]->file);
            channels[j]->file = nullptr;
            if (!existed[j]) std::remove(names[j]->c_str());
        }
        std::fclose(g_Files.input);
        g_Files.input = nullptr;
    };
    const FileId control = Id_Of_Name(control_file);
    FileId ids[4] = {input_id, {}, {}, {}};
    for (int k = 0; k < 3; ++k) {
        channels[k]->file = Open_Checked(*names[k], true, &why, &existed[k], &ids[k + 1], &result.error);
        if (!channels[k]->file) {
            close_opened(k);
            result.failed = k + 2;
            result.why = why;
            result.existed = existed[k];
            if (why == OpenFailure::CannotOpen) result.link_target = Link_Target(*names[k]);
            return result;
        }
        Use_Channel_Buffer(channels[k]->file, k, ids[k + 1]);
    }
    // An output file that is the input file or the control file would
    // destroy it, and another output file under a second name would mix two
    // files' lines: refuse it before anything is truncated.
    for (int k = 1; k < 4; ++k) {
        if (ids[k].Same(control)) {
            close_opened(3);
            result.failed = k + 1;
            result.why = OpenFailure::ControlFile;
            return result;
        }
        for (int j = 0; j < k; ++j) {
            if (!ids[k].Same(ids[j])) continue;
            close_opened(3);
            result.failed = k + 1;
            result.same_as = j + 1;
            result.why = OpenFailure::SameFile;
            return result;
        }
    }
    // A regular file that may only be appended to (the append-only
    // attribute) cannot be emptied, and this run's lines would follow an
    // earlier run's: refuse it before any file is emptied.  A truncation to
    // the file's own length tells, without changing a byte: the system
    // refuses it for such a file before it looks at the length.
    for (int k = 0; k < 3; ++k) {
        if (!ids[k + 1].known) continue;  // a device is written on, never emptied
        const int fd = ::fileno(channels[k]->file);
        struct stat st {};
        if (::fstat(fd, &st) == 0 && ::ftruncate(fd, st.st_size) == 0) continue;
        result.error = errno;
        close_opened(3);
        result.failed = k + 2;
        result.why = OpenFailure::CannotOpen;
        result.existed = existed[k];
        result.not_emptied = true;
        result.link_target = Link_Target(*names[k]);
        return result;
    }
    for (OutputChannel* ch : channels) {
        // Rewritten from its start: truncate now that every file is available.
        if (::ftruncate(::fileno(ch->file), 0) != 0) { /* a device: write on */ }
    }
    return result;
}

std::FILE* Open_Regular_File_For_Reading(const std::string& name) {
    OpenFailure why = OpenFailure::None;
    return Open_Checked(name, false, &why);
}

void Clear_Stale_Outputs(const std::string& input, const std::string& report, const std::string& plot,
                         const std::string& messages, const std::string& control_file) {
    const FileId protect[2] = {Id_Of_Name(input), Id_Of_Name(control_file)};
    const std::string* names[3] = {&report, &plot, &messages};
    OutputChannel* channels[3] = {&g_Files.report, &g_Files.plot, &g_Files.messages};
    FileId taken[3];
    for (int k = 0; k < 3; ++k) {
        if (channels[k]->file) continue;
        const FileId id = Id_Of_Name(*names[k]);
        if (!id.known || id.Same(protect[0]) || id.Same(protect[1])) continue;
        bool twice = false;  // a second name of a file already taken
        for (int j = 0; j < k; ++j) twice = twice || id.Same(taken[j]);
        if (twice) continue;
        OpenFailure why = OpenFailure::None;
        FileId opened;
        std::FILE* f = Open_Checked(*names[k], true, &why, nullptr, &opened);
        if (!f) continue;
        if (!opened.Same(id) || ::ftruncate(::fileno(f), 0) != 0) {
            std::fclose(f);
            continue;
        }
        Use_Channel_Buffer(f, k, id);
        channels[k]->file = f;
        taken[k] = id;
    }
}

long long Input_File_Size() {
    if (!g_Files.input) return -1;
    struct stat st {};
    if (::fstat(::fileno(g_Files.input), &st) != 0) return -1;
    return static_cast<long long>(st.st_size);
}

void Rewind_Report() {
    OutputChannel& ch = g_Files.report;
    ch.line.clear();
    ch.line_open = false;
    ch.lines = 0;
    if (g_Files.first_non_finite.file == 1) g_Files.first_non_finite = NonFiniteLine{};
    // A report that nothing was written to since it was opened (and
    // truncated) is empty already.
    if (!ch.file || !ch.written) return;
    errno = 0;
    if (!ch.failed && std::fflush(ch.file) != 0) Mark_Failed(ch, errno);
    if (::ftruncate(::fileno(ch.file), 0) != 0) { /* not a regular file */ }
    std::rewind(ch.file);
    ch.written = false;
}

void Flush_Output_Channel(OutputChannel& ch) {
    if (!ch.file || ch.failed) return;
    errno = 0;
    if (std::fflush(ch.file) != 0 || std::ferror(ch.file)) Mark_Failed(ch, errno);
}

void Flush_Output_Files() {
    for (OutputChannel* ch : {&g_Files.report, &g_Files.plot, &g_Files.messages}) Flush_Output_Channel(*ch);
}

bool Close_Output_Channel(OutputChannel& ch) {
    if (ch.line_open) Channel_End_Line(ch);
    if (ch.file) {
        errno = 0;
        const bool flushed = ch.failed || (std::fflush(ch.file) == 0 && !std::ferror(ch.file));
        const int flush_error = errno;
        errno = 0;
        const bool closed = std::fclose(ch.file) == 0;
        if (!flushed) Mark_Failed(ch, flush_error);
        else if (!closed) Mark_Failed(ch, errno);
        ch.file = nullptr;
    }
    return !ch.failed;
}

const OutputChannel* First_Failed_Channel() {
    const OutputChannel* first = nullptr;
    for (const OutputChannel* ch : {&g_Files.report, &g_Files.plot, &g_Files.messages})
        if (ch->failed && (!first || ch->failure_order < first->failure_order)) first = ch;
    return first;
}

void Close_Run_Files() {
    if (g_Files.input) std::fclose(g_Files.input);
    g_Files.input = nullptr;
    for (OutputChannel* ch : {&g_Files.report, &g_Files.plot, &g_Files.messages}) Close_Output_Channel(*ch);
}

NonFiniteLine First_Non_Finite_Line() {
    if (Take_Non_Finite_Rendered()) {
        // Rendered into a line that no writer has ended yet.
        if (g_Files.report.line_open) Note_Non_Finite_Line(g_Files.report, g_Files.report.lines + 1, g_Files.report.line);
        else if (g_Files.plot.line_open) Note_Non_Finite_Line(g_Files.plot, g_Files.plot.lines + 1, g_Files.plot.line);
    }
    return g_Files.first_non_finite;
}

void Reset_Run_Files() {
    Close_Run_Files();
    g_Files = RunFiles{};
    Take_Non_Finite_Rendered();  // nothing of an earlier run carries over
}

}  // namespace torvi
