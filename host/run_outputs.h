// Which output files a run wrote, told from what the run did to them rather
// than from their times: on a file system that keeps whole seconds (ext2 or
// ext3 with small inodes, FAT, some network mounts) a file that a run
// rewrites within the second of the run before keeps its time, and with the
// same size it looks untouched.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <vector>

namespace torvi::host {

// Set up just before the run, read just after it.
//
// An output file that is not a regular file before the run was written by
// it when it is one after (the engine removes a file it created when it
// cannot go on).  For one that is, the host watches it (inotify, which
// follows a symbolic link to the file): a run that empties it or writes into
// it is seen, whatever the clock; one that only opens and closes it is not.
// Without a watch (no inotify instance to be had, say) the file's
// modification time is set to a sentinel that no write of the run leaves
// there, and given back after a run that did not write the file; where even
// that is refused (a file of another user), the time and size before and
// after are compared.
class OutputWatch {
public:
    explicit OutputWatch(const std::vector<std::filesystem::path>& outputs);
    ~OutputWatch();
    OutputWatch(const OutputWatch&) = delete;
    OutputWatch& operator=(const OutputWatch&) = delete;

    // After the run: for each output file, in the order given, true when the
    // run wrote it and it is a regular file.  Gives back the time of each
    // file that carries the sentinel and was not written.  Call once.
    std::vector<bool> Written();

private:
    enum class Witness { NewFile, Watch, Sentinel, Stamp };
    struct File {
        std::filesystem::path path;
        Witness witness = Witness::NewFile;
        bool regular_before = false;
        struct stat before {};   // the file before the run (when regular_before)
        int watch = -1;          // the inotify watch (Witness::Watch)
        timespec sentinel{};     // the sentinel time as the file system keeps it (Witness::Sentinel)
        bool modified = false;   // an event of the watch said so
    };
    void Read_Events(bool* overflow);

    int inotify_ = -1;
    std::vector<File> files_;
    bool read_ = false;  // Written() was called
};

}  // namespace torvi::host
