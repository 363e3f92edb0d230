// Which output files a run wrote, told from what the run did to them rather
// than from their times: on a file system that keeps whole seconds (ext2 or
// ext3 with small inodes, FAT, some network mounts) a file that a run
// rewrites within the second of the run before keeps its time, and with the
// same size it looks untouched.  A user's file is never changed to learn it.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <vector>

namespace torvi::host {

// What is known of one output file after the run.
enum class WrittenState {
    No,       // the run did not write it (or it is not a regular file)
    Yes,      // the run created, emptied or wrote into it
    Unknown,  // it looks as before, and nothing saw whether the run rewrote it
};

// Set up just before the run, read just after it.
//
// An output file that is not a regular file before the run was written by
// it when it is one after (the engine removes a file it created when it
// cannot go on).  For one that is, the host watches it (inotify, which
// follows a symbolic link to the file): a run that empties it or writes into
// it is seen, whatever the clock; one that only opens and closes it is not.
// Where no watch can be had (no inotify instance left, or a file of another
// user that this user may write but not read), the time and size before and
// after are compared: a change says the file was written, but a file that
// looks as before may have been rewritten within the same tick of a coarse
// clock, and is Unknown.
class OutputWatch {
public:
    explicit OutputWatch(const std::vector<std::filesystem::path>& outputs);
    ~OutputWatch();
    OutputWatch(const OutputWatch&) = delete;
    OutputWatch& operator=(const OutputWatch&) = delete;

    // After the run: for each output file, in the order given, what is known
    // of whether the run wrote it.
    std::vector<WrittenState> Written();

private:
    enum class Witness { NewFile, Watch, Stamp };
    struct File {
        std::filesystem::path path;
        Witness witness = Witness::NewFile;
        bool regular_before = false;
        struct stat before {};   // the file before the run (when regular_before)
        int watch = -1;          // the inotify watch (Witness::Watch)
        bool modified = false;   // an event of the watch said so
    };
    void Read_Events(bool* overflow);

    int inotify_ = -1;
    std::vector<File> files_;
};

}  // namespace torvi::host
