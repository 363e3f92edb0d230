// Test fixture for the SECTIONS block readers: the input file is a scratch
// file holding the block's lines; the report and the run-message file are
// captured.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/run_files.h"
#include "core/run_state.h"
#include "input/input_model.h"
#include "input/item_reader.h"
#include "input/read_sections.h"
#include "tests/harness.h"

namespace torvi::test {

class SectionReaderTest : public testing::Test {
protected:
    // Fresh model and status; the lines of `text` become the input file.
    void Load(const std::string& text, int32_t iunits = 1) {
        Close_Run_Files();
        Reset_Run_Files();
        Reset_Input_Model();
        Reset_Item_Reader();
        g_Run.i_ErrorStatus = 0;
        g_Run.i_CurrentSection = 0;
        g_Input.Options.IUNITS = iunits;
        g_Files.input = std::tmpfile();
        std::fputs(text.c_str(), g_Files.input);
        std::rewind(g_Files.input);
    }

    // Runs Read_Sections on `text`, keeping the report and message texts.
    void Read(const std::string& text, int32_t iunits = 1) {
        Load(text, iunits);
        report = Capture_Channel(g_Files.report, [&] { messages = Capture_Channel(g_Files.messages, [] { Read_Sections(); }); });
    }

    void TearDown() override {
        Close_Run_Files();
        Reset_Run_Files();
        g_Run.i_ErrorStatus = 0;
    }

    static SectionRecord& Sec(int s) { return g_Input.Sections.SectionData[s]; }
    static SectionsData& Table() { return g_Input.Sections; }

    std::string report, messages;
};

}  // namespace torvi::test
