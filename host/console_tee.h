// Standard error during the engine's run: passed on to the console as it
// comes, and read on the way for the engine's closing line ("The analysis
// ended due to input error No. 58.") and the headings of its error blocks
// ("**** Runtime Error No. 60 ****"), so that the host adds its own account
// of the status exactly when the engine gave none there, and does not copy
// from the report a block the console holds already.
#pragma once

#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace torvi::host {

class ConsoleTee {
public:
    // Routes descriptor 2 through a pipe that a thread of the host reads and
    // copies, byte for byte as they come, to the console.  When the pipe or
    // the thread cannot be had, descriptor 2 is left as it is (Started()
    // is false).
    ConsoleTee();
    ~ConsoleTee();
    ConsoleTee(const ConsoleTee&) = delete;
    ConsoleTee& operator=(const ConsoleTee&) = delete;

    bool Started() const { return reader_.joinable() || stopped_; }

    // Gives descriptor 2 back to the console once every byte written before
    // it has been passed on.
    void Stop();

    // After Stop: true when one of the lines that came through was `line`:
    // a closing line, from its first character, or the heading of an error
    // block, wherever it starts (blanks and a carriage return at the end
    // aside).
    bool Passed(std::string_view line) const;

private:
    int console_ = -1;       // the console's standard error, kept aside
    int pipe_read_ = -1;
    std::thread reader_;
    bool stopped_ = false;
    std::vector<std::string> kept_;  // the closing lines and block headings that came through
};

}  // namespace torvi::host
