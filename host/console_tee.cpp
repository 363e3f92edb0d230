// Standard error during the engine's run (see console_tee.h).
#include "host/console_tee.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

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
// closed it, keeping in *kept the lines that start with kEnding or
// kHeadingFrame.  A console that cannot be written any more does not stop
// the reading: the engine must never wait on a full pipe.
void Pass_On(int from, int to, std::vector<std::string>* kept) {
    char buf[4096];
    std::string line;
    bool writable = true;
    const auto end_line = [&] {
        const std::string_view s = Without_Trailing_Blanks(line);
        if (Kept_Kind(s) && kept->size() < kMostKept) kept->emplace_back(s);
        line.clear();
    };
    for (;;) {
        const ssize_t n = ::read(from, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        for (ssize_t done = 0; writable && done < n;) {
            const ssize_t w = ::write(to, buf + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) writable = false;
            else done += w;
        }
        for (ssize_t k = 0; k < n; ++k) {
            if (buf[k] == '\n') end_line();
            else if (line.size() <= kLongestLine) line.push_back(buf[k]);
        }
    }
    end_line();
}

// dup2, again when interrupted (or when the target is being opened).
bool Duplicate_Onto(int from, int to) {
    int r;
    while ((r = ::dup2(from, to)) < 0 && (errno == EINTR || errno == EBUSY)) {
    }
    return r >= 0;
}

}  // namespace

ConsoleTee::ConsoleTee() {
    std::fflush(stderr);
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return;
    console_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (console_ < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return;
    }
    try {
        reader_ = std::thread(Pass_On, ends[0], console_, &kept_);
    } catch (const std::system_error&) {
        for (const int fd : {ends[0], ends[1], console_}) ::close(fd);
        console_ = -1;
        return;
    }
    pipe_read_ = ends[0];
    if (!Duplicate_Onto(ends[1], STDERR_FILENO)) {
        ::close(ends[1]);  // the reader sees the end at once
        reader_.join();
        for (const int fd : {pipe_read_, console_}) ::close(fd);
        pipe_read_ = console_ = -1;
        return;
    }
    ::close(ends[1]);  // descriptor 2 is now the pipe's only writing end
}

ConsoleTee::~ConsoleTee() { Stop(); }

void ConsoleTee::Stop() {
    if (!reader_.joinable()) return;
    std::fflush(stderr);
    // Closes the pipe's writing end: the reader passes on what is left in
    // the pipe and ends.
    Duplicate_Onto(console_, STDERR_FILENO);
    reader_.join();
    ::close(pipe_read_);
    ::close(console_);
    pipe_read_ = console_ = -1;
    stopped_ = true;
}

bool ConsoleTee::Passed(std::string_view line) const {
    const std::string_view wanted = Without_Trailing_Blanks(line);
    const bool heading = Without_Leading_Blanks(wanted).starts_with(kHeadingFrame);
    for (const std::string& k : kept_) {
        if (k == wanted) return true;
        if (heading && Without_Leading_Blanks(k) == Without_Leading_Blanks(wanted)) return true;
    }
    return false;
}

}  // namespace torvi::host
