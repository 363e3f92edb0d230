// Which output files a run wrote (see run_outputs.h).
#include "host/run_outputs.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace torvi::host {

namespace fs = std::filesystem;

namespace {

bool Same_Time(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool Same_File(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// True when the modification time or the size of one file differ between
// two looks at it (the comparison that a coarse clock can fool).
bool Stamp_Changed(const struct stat& after, const struct stat& before) {
    return !Same_Time(after.st_mtim, before.st_mtim) || after.st_size != before.st_size;
}

}  // namespace

OutputWatch::OutputWatch(const std::vector<fs::path>& outputs) {
    inotify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    for (const fs::path& p : outputs) {
        File f;
        f.path = p;
        f.regular_before = ::stat(p.c_str(), &f.before) == 0 && S_ISREG(f.before.st_mode);
        if (f.regular_before) {
            // One event is enough: the watch ends with the first change, so
            // that a long run's writes never fill the queue of events.
            if (inotify_ >= 0) f.watch = ::inotify_add_watch(inotify_, p.c_str(), IN_MODIFY | IN_ONESHOT);
            f.witness = f.watch >= 0 ? Witness::Watch : Witness::Stamp;
        }
        files_.push_back(f);
    }
}

OutputWatch::~OutputWatch() {
    if (inotify_ >= 0) ::close(inotify_);
}

void OutputWatch::Read_Events(bool* overflow) {
    alignas(inotify_event) char buf[4096];
    for (;;) {
        const ssize_t n = ::read(inotify_, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // no event left (EAGAIN)
        for (std::size_t at = 0; at + sizeof(inotify_event) <= static_cast<std::size_t>(n);) {
            inotify_event event;
            std::memcpy(&event, buf + at, sizeof event);
            if (event.mask & IN_Q_OVERFLOW) *overflow = true;
            if (event.mask & IN_MODIFY) {
                for (File& f : files_)
                    if (f.witness == Witness::Watch && f.watch == event.wd) f.modified = true;
            }
            at += sizeof(inotify_event) + event.len;
        }
    }
}

std::vector<WrittenState> OutputWatch::Written() {
    // Events lost to a full queue leave the watched files to the comparison.
    bool overflow = false;
    if (inotify_ >= 0) Read_Events(&overflow);
    std::vector<WrittenState> written;
    for (const File& f : files_) {
        struct stat after {};
        const bool regular = ::stat(f.path.c_str(), &after) == 0 && S_ISREG(after.st_mode);
        // Another file than before at the name: made by the run.
        const bool replaced = !f.regular_before || !Same_File(after, f.before);
        const bool compared = f.witness == Witness::Stamp || (f.witness == Witness::Watch && overflow);
        WrittenState state = WrittenState::No;
        if (!regular) state = WrittenState::No;
        else if (replaced || (f.witness == Witness::Watch && f.modified)) state = WrittenState::Yes;
        else if (compared) state = Stamp_Changed(after, f.before) ? WrittenState::Yes : WrittenState::Unknown;
        written.push_back(state);
    }
    return written;
}

}  // namespace torvi::host
