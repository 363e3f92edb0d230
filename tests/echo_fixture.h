// Test fixture for the sections of the input echo: a fresh run state with the
// unit labels of the run, the input model filled directly by the test, and
// the report and run-message file captured while one echo routine runs.
#pragma once

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/error_stop.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "core/unit_labels.h"
#include "core/warnings.h"
#include "input/input_model.h"
#include "section/section_state.h"
#include "tests/harness.h"

namespace torvi::test {

struct EchoOutput {
    int32_t status = 0;
    std::string report, messages;
};

// Fresh run state and input model; IUNITS and the unit labels of `units`
// (1 US customary, 2 SI); a pile analysis.
inline void Fresh_Echo_State(int32_t units) {
    Reset_Run_Control();
    Reset_Warnings();
    Reset_Input_Model();
    Reset_Section_State();
    Reset_Unit_Labels();
    g_Input.Options.IUNITS = units;
    g_Input.Options.i_Analysis_Type = 3;
    Set_Unit_Labels(units);
}

// Runs body with the report and the run-message file captured.
inline EchoOutput Capture_Echo(const std::function<void()>& body, bool comma = false) {
    EchoOutput out;
    out.report = Capture_Channel(g_Files.report, [&] {
        out.messages = Capture_Channel(g_Files.messages, body, comma);
    }, comma);
    out.status = g_Run.i_ErrorStatus;
    return out;
}

// The lines of a text.
inline std::vector<std::string> Split_Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The lines joined, each ended by a newline.
inline std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

// A labelled line: the label, blanks to column 55, "= " and the rest.
inline std::string Labelled(const std::string& label, const std::string& rest) {
    std::string line = label;
    if (line.size() < 55) line.append(55 - line.size(), ' ');
    return line + "= " + rest;
}

// A value line: label, "= ", the 12-column field as given, a blank and the unit.
inline std::string Value_Line(const std::string& label, const std::string& field, const std::string& unit) {
    return Labelled(label, field + " " + unit);
}

// The common section heading of the report.
inline std::string Heading(const std::string& title) {
    const std::string dashes(80, '-');
    return "\n" + dashes + "\n" + std::string(40 - title.size() / 2, ' ') + title + "\n" + dashes + "\n\n";
}

}  // namespace torvi::test
