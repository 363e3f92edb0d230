// Drives the keyword reader directly on an input text: fresh run state, the
// format tag consumed as the entry point does, then Read_Input_File, with the
// report and the run-message file captured.  The input model stays as read.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace torvi::test {

struct ReadResult {
    int32_t status = 0;
    std::string report, messages;
};

// `body` is the input file after the format-tag line (which is added);
// `prepare` runs on the fresh model before the read.
ReadResult Read_Text(const std::string& body, const std::function<void()>& prepare = {});

// OPTIONS blocks that satisfy the checks after END.
extern const char* const kOptionsUS;  // US units, pile analysis with all iteration controls
extern const char* const kOptionsSI;  // SI units, the same
extern const char* const kOptionsEI;  // US units, bending properties only

// Count of non-overlapping occurrences of `what` in `text`.
int Count_Of(const std::string& text, const std::string& what);

}  // namespace torvi::test
