// Test fixture of the soil-layer echo: the echo run on a profile read from an
// input text by the keyword reader, or on a profile written straight into
// the input model, with the report and the run-message file captured.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/run_files.h"
#include "core/run_state.h"
#include "core/unit_labels.h"
#include "core/warnings.h"
#include "input/input_model.h"
#include "report/echo_soil_layers.h"
#include "tests/harness.h"
#include "tests/reader_fixture.h"

namespace torvi::test {

struct SoilEcho {
    int32_t status = 0;
    std::string report, messages;
    std::vector<std::string> lines;  // lines of the report
};

inline std::vector<std::string> Text_Lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// The echo of the profile in the input model, as the entry point runs it:
// unit texts of the run set, then the echo.
inline SoilEcho Run_Soil_Echo(bool comma = false) {
    Set_Unit_Labels(g_Input.Options.IUNITS);
    SoilEcho e;
    e.report = Capture_Channel(
        g_Files.report, [&] { e.messages = Capture_Channel(g_Files.messages, [] { Echo_Soil_Layers(); }, comma); },
        comma);
    e.status = g_Run.i_ErrorStatus;
    e.lines = Text_Lines(e.report);
    return e;
}

// The echo of the profile of an input text (after the format tag), read by
// the keyword reader.
inline SoilEcho Soil_Echo_Of_Input(const std::string& body) {
    const ReadResult r = Read_Text(body);
    EXPECT_EQ(r.status, 0) << r.report;
    return Run_Soil_Echo();
}

// A fresh run state with an empty profile in unit system `units`.
inline void Fresh_Profile(int32_t units) {
    Reset_Run_Control();
    Reset_Warnings();
    Reset_Input_Model();
    g_Input.Options.IUNITS = units;
    g_Input.Options.i_Analysis_Type = 3;
}

// Appends a layer of `model` from `top` to `bottom` with the given effective
// unit weights; returns its number.
inline int32_t Add_Layer(int32_t model, double top, double bottom, double gamma_top, double gamma_bottom) {
    SoilProfileData& s = g_Input.SoilProfile;
    const int32_t a = ++s.i_Number_of_Layers;
    s.i_SoilLayer_py_Type[a] = model;
    s.XLayerTop[a] = top;
    s.XLayerBottom[a] = bottom;
    s.GammaEff[2 * a - 1] = gamma_top;
    s.GammaEff[2 * a] = gamma_bottom;
    if (a == 1) s.GroundSurfaceDepth = top;
    return a;
}

// Index of the first line at or after `from` where `block` stands line by
// line; -1 when it does not.
inline int Find_Block(const std::vector<std::string>& lines, const std::vector<std::string>& block, int from = 0) {
    for (int i = from; i + static_cast<int>(block.size()) <= static_cast<int>(lines.size()); ++i) {
        bool all = true;
        for (std::size_t k = 0; k < block.size() && all; ++k) all = lines[i + k] == block[k];
        if (all) return i;
    }
    return -1;
}

}  // namespace torvi::test
