// The error blocks of a report or run-message file (see error_blocks.h).
#include "host/error_blocks.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>

namespace torvi::host {

namespace {

// A block's heading and its lines are short; the rest of a longer line is
// left out.
constexpr std::size_t kLongestLine = 4096;
// Lines of one block, and blocks of one file, that are kept.
constexpr std::size_t kMostLines = 40;
constexpr std::size_t kMostBlocks = 1000;

std::string_view Trimmed_Front(std::string_view s) {
    const std::size_t at = s.find_first_not_of(' ');
    return at == std::string_view::npos ? std::string_view() : s.substr(at);
}

// The heading of an error block: "**** Input Data Error No. 46 ****",
// "  ****  Runtime Error No. 10  ****", "***** Input Error No. 99 *****".
bool Is_Error_Heading(std::string_view line) {
    const std::string_view s = Trimmed_Front(line);
    return s.starts_with("****") && s.find("Error No.") != std::string_view::npos;
}

// The line that a load case without solution ends with: "Load case 3 has no
// solution due to runtime error No. 10; the analysis goes on."
bool Names_Unsolved_Case(std::string_view line) {
    const std::string_view s = Trimmed_Front(line);
    return s.starts_with("Load case ") && s.find(" has no solution due to runtime error No. ") != std::string_view::npos;
}

// Reads one line (without its line break, blanks and carriage returns at
// its end, and anything past kLongestLine).  Returns false at the end of the
// file.
bool Next_Line(std::FILE* f, std::string& line) {
    line.clear();
    int c;
    bool any = false;
    while ((c = std::getc(f)) != EOF) {
        any = true;
        if (c == '\n') break;
        if (line.size() < kLongestLine) line.push_back(static_cast<char>(c));
    }
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return any;
}

// The blocks of a file as its lines come.  A block runs from its heading to
// the next heading: a frame of dashes around the heading is left out, then
// its lines are taken, blank lines left out, up to the end of the run, a
// separator or three blank lines in a row.  The line naming a load case
// without solution is taken where it comes after the block (Runtime Error
// No. 10 puts its advice on the iterations between).
class BlockReader {
public:
    explicit BlockReader(ErrorBlocks* out) : out_(out) {}

    void Line(const std::string& line) {
        if (Is_Error_Heading(line)) {
            Finish();
            if (out_->blocks.size() >= kMostBlocks) {
                out_->cut = true;
                state_ = State::Idle;
                return;
            }
            block_.assign(1, std::string(Trimmed_Front(line)));
            state_ = State::Frame;
            blanks_ = 0;
            return;
        }
        const std::string_view s = Trimmed_Front(line);
        if (state_ == State::Frame) {
            if (s.starts_with("-----")) return;
            state_ = State::Lines;
        }
        if (state_ == State::Lines) {
            if (s.empty()) {
                if (++blanks_ == 3) Seek();
                return;
            }
            blanks_ = 0;
            if (s.starts_with("Torvi ended prematurely") || s.starts_with("The analysis ended") ||
                s.starts_with("-----")) {
                Seek();
                return;
            }
            block_.push_back(line);
            if (block_.size() >= kMostLines) Seek();
            return;
        }
        if (state_ == State::Seek && Names_Unsolved_Case(line)) {
            block_.push_back(line);
            state_ = State::Done;
        }
    }

    // The block under way joins the others.
    void Finish() {
        if (state_ != State::Idle) out_->blocks.push_back(std::move(block_));
        block_.clear();
        state_ = State::Idle;
    }

private:
    enum class State { Idle, Frame, Lines, Seek, Done };
    // The block's own lines are over: the line naming its load case follows,
    // unless the block ends with it.
    void Seek() { state_ = Names_Unsolved_Case(block_.back()) ? State::Done : State::Seek; }

    ErrorBlocks* out_;
    std::vector<std::string> block_;
    State state_ = State::Idle;
    int blanks_ = 0;
};

}  // namespace

ErrorBlocks Error_Blocks(const std::filesystem::path& file) {
    ErrorBlocks result;
    // Never waits on a file that a pipe has replaced since the run.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    std::FILE* f = fd >= 0 ? ::fdopen(fd, "rb") : nullptr;
    if (!f) {
        result.error = errno;
        if (fd >= 0) ::close(fd);
        return result;
    }
    BlockReader reader(&result);
    for (std::string line; Next_Line(f, line);) reader.Line(line);
    reader.Finish();
    if (std::ferror(f)) result.error = errno != 0 ? errno : EIO;
    std::fclose(f);
    return result;
}

}  // namespace torvi::host
