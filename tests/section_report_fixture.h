// Shared pieces of the section report tests: a drilled shaft of 36 in with
// 12 bars of 1 in2 in a circle (cover 3 in, f'c 4 ksi) and a bending-only
// analysis of section 1 with its report and plot file captured.
#pragma once

#include <vector>
#include <string>

#include "core/run_files.h"
#include "core/run_state.h"
#include "input/input_model.h"
#include "section/section_setup.h"
#include "tests/harness.h"

namespace torvi::test {

// Drilled shaft 36 in, cover 3 in, 12 bars of 1 in2 (1.128 in) in a circle
// layout, bars of yield stress fy_ksi and E 29000 ksi, f'c 4 ksi, aggregate
// 0.75 in, softening adjusted.
inline void Fill_Circle_Shaft(SectionRecord& r, double fy_ksi = 60.0) {
    r.i_SecType = 1;
    r.SecDiameter = 36.0;
    r.SecCover = 3.0;
    r.SecFc = 4000.0;
    r.SecAggregateSize = 0.75;
    r.SecBarFy = 1000.0 * fy_ksi;
    r.SecBarE = 29.0e6;
    r.b_SecAdjustSoftening = true;
    r.b_SecRebarCircle = true;
    r.i_SecNumBars = 12;
    r.i_SecBarsPerBundle = 1;
    r.SecLayoutBarDiameter = 1.128;
    r.SecLayoutBarArea = 1.0;
}

struct SectionOutput {
    std::string report, plot;
};

// Section 1 of a bending-only run with the given thrusts (kips | kN, not
// fractions).
inline SectionOutput Analyse_Bending_Only(const std::vector<double>& thrusts) {
    g_Input.Options.i_Analysis_Type = 2;
    g_Input.Sections.i_NumSections = 1;
    g_Input.Thrusts.i_AxialThrustMode = 2;
    int32_t n = 0;
    for (double t : thrusts) g_Input.Thrusts.EIThrustList[++n] = t;
    g_Input.Thrusts.i_NumEIThrusts = n;
    g_Run.i_CurrentSection = 1;
    SectionOutput out;
    Capture_Channel(g_Files.messages, [&] {
        out.plot = Capture_Channel(g_Files.plot, [&] {
            out.report = Capture_Channel(g_Files.report, [] { Setup_Section_Properties(); });
        });
    });
    return out;
}

}  // namespace torvi::test
