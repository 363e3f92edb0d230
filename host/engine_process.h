// The engine's run in a process of its own, a child of the host.
//
// The host outlives whatever becomes of the engine: an abort, a segmentation
// fault, an exit of the process from inside the library, a sanitizer's
// report (written just before the process ends), or a failure of the
// library's own start-up when it is loaded (memory that runs out, say) ends
// the child, not the host: the child loads the library itself.  The host
// keeps the lock of the working folder and the console; the child's
// standard error is a pipe that the host reads, byte for byte, onto the
// console, so that every byte the engine wrote reaches it however the
// child ended (the pipe keeps them for its reader).  LGO's status comes back
// through a page of memory shared with the child, so that a child ended by a
// signal is told from one that returned.
//
// On the way to the console the host keeps the engine's closing line ("The
// analysis ended due to input error No. 58.") and the headings of its error
// blocks ("**** Runtime Error No. 60 ****"): the host adds its own account
// of the status exactly when the engine gave none there, and does not copy
// from the report a block that the console holds already.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace torvi::host {

// The lines of standard error that the host keeps on the way.
class ConsoleLines {
public:
    // Keeps one line as it came (its end of line removed) when it is a
    // closing line or an error block's heading.
    void Take(std::string_view line);

    // Standard error was followed: the lines kept are all that came through.
    void Set_Followed() { followed_ = true; }

    // True when standard error was followed and one of the lines that came
    // through it was `line`: a closing line, from its first character, or
    // the heading of an error block, wherever it starts (blanks and a
    // carriage return at the end aside).
    bool Passed(std::string_view line) const;

private:
    bool followed_ = false;
    std::vector<std::string> kept_;
};

// How the engine's process ended.
struct EngineEnd {
    enum class How {
        Returned,    // LGO returned `status`
        Signalled,   // a signal (`signal`) ended the process before LGO returned
        Exited,      // the process exited (`exit_code`) before LGO returned
        NotStarted,  // no process could be had (`why`, the system's reason)
        NotLoaded,   // the library could not be loaded, or has no LGO (`why`)
    };
    How how = How::NotStarted;
    int32_t status = 0;
    int signal = 0;
    int exit_code = 0;
    std::string why;
};

// Loads the engine library at `library` in a child process and calls its
// LGO(version, decimal_mode) there, in the current folder; waits for it,
// passing the child's standard error on to the host's and keeping its
// closing lines and headings in *seen.  The child ends with the host: a host
// that is killed takes its engine with it.
EngineEnd Run_Engine(const std::string& library, int32_t version, int32_t decimal_mode, ConsoleLines* seen);

}  // namespace torvi::host
