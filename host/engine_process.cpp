// The engine's run in a process of its own (see engine_process.h).
#include "host/engine_process.h"

#include "host/console_write.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

namespace torvi::host {

namespace {

constexpr std::string_view kEnding = "The analysis ended";
// The frame of an error block's heading: "**** Input Data Error No. 58 ****".
constexpr std::string_view kHeadingFrame = "****";
// Lines kept: a run ends once, with a few error blocks; more leave room for
// look-alikes.
constexpr std::size_t kMostKept = 64;
// The closing lines and headings are short: a longer line is none of them.
constexpr std::size_t kLongestLine = 256;

// The line without blanks and a carriage return at its end.
std::string_view Without_Trailing_Blanks(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::string_view Without_Leading_Blanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return s;
}

// A closing line counts from its first character (an indented one is the
// text of something else); a heading is framed wherever it stands.
bool Kept_Kind(std::string_view s) {
    return s.starts_with(kEnding) || Without_Leading_Blanks(s).starts_with(kHeadingFrame);
}

// Copies what comes from `from` to `to` until every writer of the pipe has
// closed it, handing each line to *seen.  A console that cannot be written
// any more (a reader that went away) does not stop the reading: the engine
// must never wait on a full pipe.  A console that takes no more for now (a
// pipe opened non-blocking whose reader is behind) is waited for, as a
// blocking one would be, rather than lose what the engine wrote.
void Pass_On(int from, int to, ConsoleLines* seen) {
    char buf[4096];
    std::string line;
    bool long_line = false;  // the line ran past kLongestLine: none of the kept kinds
    bool writable = true;
    const auto end_line = [&] {
        if (!long_line) seen->Take(line);
        line.clear();
        long_line = false;
    };
    for (;;) {
        const ssize_t n = ::read(from, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        if (writable && Write_All(to, std::string_view(buf, static_cast<std::size_t>(n))) != 0) writable = false;
        for (ssize_t k = 0; k < n; ++k) {
            if (buf[k] == '\n') end_line();
            else if (line.size() < kLongestLine) line.push_back(buf[k]);
            else long_line = true;
        }
    }
    if (!line.empty() || long_line) end_line();
}

using LgoFunction = int32_t (*)(int32_t, int32_t);

// The longest reason for a library that cannot be loaded that is passed on.
constexpr std::size_t kReasonBytes = 1024;

// What the child leaves for the host: whether LGO returned, and its status;
// or why the library could not be loaded.
struct SharedEnd {
    std::atomic<int32_t> returned{0};
    std::atomic<int32_t> status{0};
    std::atomic<int32_t> not_loaded{0};
    char why[kReasonBytes] = {};
};
static_assert(std::atomic<int32_t>::is_always_lock_free, "the status page is shared between processes");

// The child's report that the library could not be loaded, and its end.
[[noreturn]] void Not_Loaded(SharedEnd* end, const char* why) {
    std::strncpy(end->why, why ? why : "unknown reason", kReasonBytes - 1);
    end->not_loaded.store(1, std::memory_order_release);
    ::_exit(0);
}

// The child: standard error onto the pipe's writing end (when there is a
// pipe), the library loaded, LGO, its status into the shared page.  Never
// returns.
[[noreturn]] void Engine_Child(pid_t host, int pipe_write, int pipe_read, const std::string& library,
                               int32_t version, int32_t decimal_mode, SharedEnd* end) {
    // A host that is killed takes its engine with it, rather than leave it
    // writing the run's files with no one to tell the user how it ended.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != host) ::_exit(1);  // the host ended before the line above
    if (pipe_write >= 0) {
        while (::dup2(pipe_write, STDERR_FILENO) < 0 && (errno == EINTR || errno == EBUSY)) {
        }
        ::close(pipe_write);
        ::close(pipe_read);
    }
    // The library's start-up (its static data) runs inside dlopen; what it
    // throws there, memory that runs out say, ends the load, and never
    // returns into the host's code.  The C library declares dlopen as
    // throwing nothing, so it is called through a pointer the compiler
    // cannot see through, or the handlers below would be left out.
    void* (*volatile load)(const char*, int) = ::dlopen;
    void* handle = nullptr;
    try {
        handle = load(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    } catch (const std::bad_alloc&) {
        Not_Loaded(end, "out of memory while the library started");
    } catch (...) {
        Not_Loaded(end, "the library's start-up failed");
    }
    if (!handle) Not_Loaded(end, ::dlerror());
    const auto lgo = reinterpret_cast<LgoFunction>(::dlsym(handle, "LGO"));
    if (!lgo) Not_Loaded(end, "the library has no entry point LGO");
    const int32_t status = lgo(version, decimal_mode);
    end->status.store(status, std::memory_order_relaxed);
    end->returned.store(1, std::memory_order_release);
    // Whatever the engine left in the buffers of the C library (the host's
    // own were emptied before the fork).
    std::fflush(nullptr);
    ::_exit(0);
}

}  // namespace

void ConsoleLines::Take(std::string_view line) {
    const std::string_view s = Without_Trailing_Blanks(line);
    if (Kept_Kind(s) && kept_.size() < kMostKept) kept_.emplace_back(s);
}

bool ConsoleLines::Passed(std::string_view line) const {
    if (!followed_) return false;
    const std::string_view wanted = Without_Trailing_Blanks(line);
    const bool heading = Without_Leading_Blanks(wanted).starts_with(kHeadingFrame);
    for (const std::string& k : kept_) {
        if (k == wanted) return true;
        if (heading && Without_Leading_Blanks(k) == Without_Leading_Blanks(wanted)) return true;
    }
    return false;
}

EngineEnd Run_Engine(const std::string& library, int32_t version, int32_t decimal_mode, ConsoleLines* seen) {
    EngineEnd result;
    void* page = ::mmap(nullptr, sizeof(SharedEnd), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED) {
        result.why = std::strerror(errno);
        return result;
    }
    SharedEnd* end = new (page) SharedEnd;
    // Without a pipe (no descriptor left) the engine writes to the console
    // itself, and nothing of what it wrote is known.
    int ends[2] = {-1, -1};
    const bool piped = ::pipe2(ends, O_CLOEXEC) == 0;
    if (!piped) ends[0] = ends[1] = -1;
    std::fflush(nullptr);
    const pid_t host = ::getpid();
    const pid_t child = ::fork();
    if (child == 0) Engine_Child(host, ends[1], ends[0], library, version, decimal_mode, end);
    if (child < 0) {
        result.why = std::strerror(errno);
        for (const int fd : ends)
            if (fd >= 0) ::close(fd);
        ::munmap(page, sizeof(SharedEnd));
        return result;
    }
    if (piped) {
        ::close(ends[1]);
        Pass_On(ends[0], STDERR_FILENO, seen);
        ::close(ends[0]);
        seen->Set_Followed();
    }
    int raw = 0;
    while (::waitpid(child, &raw, 0) < 0 && errno == EINTR) {
    }
    if (end->not_loaded.load(std::memory_order_acquire) != 0) {
        result.how = EngineEnd::How::NotLoaded;
        result.why = end->why;
    } else if (end->returned.load(std::memory_order_acquire) != 0) {
        result.how = EngineEnd::How::Returned;
        result.status = end->status.load(std::memory_order_relaxed);
    } else if (WIFSIGNALED(raw)) {
        result.how = EngineEnd::How::Signalled;
        result.signal = WTERMSIG(raw);
    } else {
        result.how = EngineEnd::How::Exited;
        result.exit_code = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    end->~SharedEnd();
    ::munmap(page, sizeof(SharedEnd));
    return result;
}

}  // namespace torvi::host
