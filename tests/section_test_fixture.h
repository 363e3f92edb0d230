// Shared fixture of the section-analysis tests: a clean run state whose
// report and run-message file go to scratch files, and the section record of
// section 1 to fill.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "core/run_files.h"
#include "core/run_state.h"
#include "core/unit_labels.h"
#include "input/input_model.h"
#include "section/section_state.h"

namespace torvi::test {

class SectionTest : public testing::Test {
protected:
    // Also called again inside table tests to start a case afresh.
    void SetUp() override {
        Reset_Run_Files();
        Reset_Run_Control();
        Reset_Input_Model();
        Reset_Unit_Labels();
        Reset_Section_State();
        g_Files.report.file = std::tmpfile();
        g_Files.messages.file = std::tmpfile();
        g_Input.Options.IUNITS = 1;
        g_Input.Sections.i_NumSections = 1;
        g_Run.i_CurrentSection = 1;
    }
    void TearDown() override {
        Close_Run_Files();
        Reset_Run_Files();
        g_Run.i_ErrorStatus = 0;
    }

    SectionRecord& Rec(int32_t s = 1) { return g_Input.Sections.SectionData[s]; }

    // Everything written to the report so far.
    std::string Report_Text() {
        OutputChannel& ch = g_Files.report;
        if (ch.line_open) Channel_End_Line(ch);
        std::fflush(ch.file);
        std::rewind(ch.file);
        std::string text;
        char buf[4096];
        std::size_t n = 0;
        while ((n = std::fread(buf, 1, sizeof buf, ch.file)) > 0) text.append(buf, n);
        std::fseek(ch.file, 0, SEEK_END);
        return text;
    }

    // One manual bar of the record.
    void Add_Bar(double x, double y, double d, double area, int32_t s = 1) {
        SectionRecord& r = Rec(s);
        const int32_t k = ++r.i_SecNumBars;
        r.SecBarX[k] = x;
        r.SecBarY[k] = y;
        r.SecBarDiameter[k] = d;
        r.SecBarArea[k] = area;
    }

    // n manual bars of diameter d and area a evenly on a circle of radius R,
    // the first at angle 0.
    void Add_Bar_Circle(int32_t n, double R, double d, double a, int32_t s = 1) {
        for (int32_t k = 0; k < n; ++k) {
            const double t = 2.0 * kPi * k / n;
            Add_Bar(R * std::cos(t), R * std::sin(t), d, a, s);
        }
    }
};

}  // namespace torvi::test
