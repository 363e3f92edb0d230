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

// The sentinel modification time: 1980-01-02 00:00:00 UTC, a day into the
// range of every file system's dates (FAT's begin in 1980), and a time that
// no write of a run leaves on a file.
constexpr time_t kSentinelSecond = 315532800 + 24 * 60 * 60;

bool Same_Time(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool Same_File(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// True when the modification time or the size of one file differ between
// two looks at it (the comparison that a coarse clock can fool).
bool Stamp_Changed(const struct stat& after, const struct stat& before) {
    return !Same_Time(after.st_mtim, before.st_mtim) || after.st_size != before.st_size;
}

// Sets the modification time of the file at p (a symbolic link followed),
// leaving its access time.  Needs the file's owner (or privilege).
bool Set_Modification_Time(const fs::path& p, const timespec& t) {
    const timespec times[2] = {{0, UTIME_OMIT}, t};
    return ::utimensat(AT_FDCWD, p.c_str(), times, 0) == 0;
}

}  // namespace

OutputWatch::OutputWatch(const std::vector<fs::path>& outputs) {
    inotify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // Every file as it is before any of them gets a sentinel (two names of
    // one file would otherwise see it twice).
    for (const fs::path& p : outputs) {
        File f;
        f.path = p;
        f.regular_before = ::stat(p.c_str(), &f.before) == 0 && S_ISREG(f.before.st_mode);
        files_.push_back(f);
    }
    for (File& f : files_) {
        if (!f.regular_before) continue;
        // One event is enough: the watch ends with the first change, so that
        // a long run's writes never fill the queue of events.
        if (inotify_ >= 0) f.watch = ::inotify_add_watch(inotify_, f.path.c_str(), IN_MODIFY | IN_ONESHOT);
        struct stat marked {};
        if (f.watch >= 0) {
            f.witness = Witness::Watch;
        } else if (!Set_Modification_Time(f.path, timespec{kSentinelSecond, 0})) {
            f.witness = Witness::Stamp;
        } else if (::stat(f.path.c_str(), &marked) == 0 && Same_File(marked, f.before)) {
            // The time as the file system keeps it (whole seconds, two
            // seconds, a limited range of dates).
            f.witness = Witness::Sentinel;
            f.sentinel = marked.st_mtim;
        } else {
            Set_Modification_Time(f.path, f.before.st_mtim);
            f.witness = Witness::Stamp;
        }
    }
}

OutputWatch::~OutputWatch() {
    if (!read_) Written();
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

std::vector<bool> OutputWatch::Written() {
    read_ = true;
    // Events lost to a full queue leave the watched files to the comparison.
    bool overflow = false;
    if (inotify_ >= 0) Read_Events(&overflow);
    std::vector<bool> written;
    std::vector<bool> untouched;  // the same file as before, with the sentinel still on it
    for (const File& f : files_) {
        struct stat after {};
        const bool regular = ::stat(f.path.c_str(), &after) == 0 && S_ISREG(after.st_mode);
        // Another file than before at the name: made by the run.
        const bool replaced = !f.regular_before || !Same_File(after, f.before);
        bool wrote = false;
        switch (f.witness) {
            case Witness::NewFile: wrote = regular; break;
            case Witness::Watch:
                wrote = regular && (f.modified || replaced || (overflow && Stamp_Changed(after, f.before)));
                break;
            case Witness::Sentinel: wrote = regular && (replaced || !Same_Time(after.st_mtim, f.sentinel)); break;
            case Witness::Stamp: wrote = regular && (replaced || Stamp_Changed(after, f.before)); break;
        }
        written.push_back(wrote);
        untouched.push_back(f.witness == Witness::Sentinel && regular && !wrote);
    }
    // A file the run left as it was gets its time back, once every file is
    // judged (two names of one file share the sentinel).
    for (std::size_t k = 0; k < files_.size(); ++k)
        if (untouched[k]) Set_Modification_Time(files_[k].path, files_[k].before.st_mtim);
    return written;
}

}  // namespace torvi::host
