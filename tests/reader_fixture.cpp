// Drives the keyword reader directly on an input text.
#include "tests/reader_fixture.h"

#include <cstdio>

#include "core/run_files.h"
#include "core/run_state.h"
#include "core/warnings.h"
#include "input/input_file.h"
#include "input/input_model.h"
#include "input/item_reader.h"
#include "input/keyword_reader.h"
#include "tests/harness.h"

namespace torvi::test {

const char* const kOptionsUS =
    "OPTIONS\nUnits USCS\nComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
    "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n0.00001\nEND OPTIONS\n";
// The SI limits are the US ones converted from inches to metres: 100.0 in is 2.54 m and 0.00001 in
// is 2.54E-7 m.
const char* const kOptionsSI =
    "OPTIONS\nUnits SI\nComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
    "MaxDeflectionLimit\n2.54\nConvergenceTolerance\n2.54E-7\nEND OPTIONS\n";
const char* const kOptionsEI = "OPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\n";

ReadResult Read_Text(const std::string& body, const std::function<void()>& prepare) {
    // All four resets run before `prepare`, so whatever it sets lands on an empty model and is not
    // wiped by the read set-up.
    Reset_Run_Control();
    Reset_Warnings();
    Reset_Input_Model();
    Reset_Item_Reader();
    if (prepare) prepare();
    const std::string text = "TORVIP10\n" + body;
    Harvest_Input(text);
    // The whole text, tag included, goes to a scratch file and is rewound, so the reader starts at
    // the tag line just as it would on a real input file.
    g_Files.input = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), g_Files.input);
    std::rewind(g_Files.input);
    ReadResult r;
    r.report = Capture_Channel(g_Files.report, [&] {
        r.messages = Capture_Channel(g_Files.messages, [&] {
            Read_Format_Tag(nullptr);
            Read_Input_File();
        });
    });
    std::fclose(g_Files.input);
    // Nulled after closing, so later code finds no input file rather than a closed handle.
    g_Files.input = nullptr;
    r.status = g_Run.i_ErrorStatus;
    return r;
}

int Count_Of(const std::string& text, const std::string& what) {
    int n = 0;
    // The search resumes after the end of each match, so "aa" in "aaaa" counts 2 and in "aaa"
    // counts 1.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

}  // namespace torvi::test
