// Drives the free-format item reader on an input text: the input file is a
// scratch file holding the text, the report and the run-message file go to
// scratch files too, and every file is closed after the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/run_files.h"
#include "core/run_state.h"
#include "input/item_reader.h"

namespace torvi::test {

class ItemReaderTest : public testing::Test {
protected:
    // The whole text, embedded NUL bytes included.
    void Load(const std::string& text) {
        g_Files.input = std::tmpfile();
        std::fwrite(text.data(), 1, text.size(), g_Files.input);
        std::rewind(g_Files.input);
        g_Files.report.file = std::tmpfile();
        g_Files.messages.file = std::tmpfile();
        Reset_Item_Reader();
        g_Run.i_ErrorStatus = 0;
    }
    void TearDown() override {
        Close_Run_Files();
        Reset_Run_Files();
        g_Run.i_ErrorStatus = 0;
    }
};

}  // namespace torvi::test
