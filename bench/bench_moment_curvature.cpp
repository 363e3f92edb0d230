// Times the moment-curvature tables of a reinforced-concrete drilled shaft
// (36 in, f'c 4 ksi, 12 bars of 1 in2) for ten axial thrusts, through the
// section set-up of a bending-properties-only run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <cstdio>

#include "core/run_files.h"
#include "core/run_state.h"
#include "core/unit_labels.h"
#include "input/input_model.h"
#include "section/mphi_state.h"
#include "section/section_reset.h"
#include "section/section_setup.h"
#include "section/section_state.h"
#include "section/section_tables.h"

using namespace torvi;

namespace {

void Fill_Shaft() {
    SectionRecord& r = g_Input.Sections.SectionData[1];
    r.i_SecType = 1;
    r.SecDiameter = 36.0;
    r.SecCover = 3.0;
    r.SecFc = 4000.0;
    r.SecBarFy = 60000.0;
    r.SecBarE = 29.0e6;
    r.b_SecAdjustSoftening = true;
    r.i_SecNumBars = 12;
    const double radius = (36.0 - 1.128) / 2.0 - 3.0;
    for (int k = 1; k <= 12; ++k) {
        const double a = 2.0 * std::numbers::pi * (k - 1) / 12.0;
        r.SecBarX[k] = radius * std::cos(a);
        r.SecBarY[k] = radius * std::sin(a);
        r.SecBarDiameter[k] = 1.128;
        r.SecBarArea[k] = 1.0;
    }
    g_Input.Options.IUNITS = 1;
    g_Input.Options.i_Analysis_Type = 2;
    g_Input.Sections.i_NumSections = 1;
    g_Input.Thrusts.i_AxialThrustMode = 2;
    g_Input.Thrusts.i_NumEIThrusts = 10;
    for (int j = 1; j <= 10; ++j) g_Input.Thrusts.EIThrustList[j] = -500.0 + 400.0 * (j - 1);  // -500 .. 3100 kips
}

// One set-up of the section's bending properties per iteration; the state
// is reset outside the timed part.
void BM_Moment_Curvature_RC_Shaft(benchmark::State& state) {
    // Report, plot and run-message lines go to scratch files.
    g_Files.report.file = std::tmpfile();
    g_Files.plot.file = std::tmpfile();
    g_Files.messages.file = std::tmpfile();
    for (auto _ : state) {
        state.PauseTiming();
        Reset_Run_Control();
        Reset_Input_Model();
        Reset_Section_State();
        Reset_Section_Analysis();
        Set_Unit_Labels(1);
        Fill_Shaft();
        g_Run.i_CurrentSection = 1;
        std::rewind(g_Files.report.file);
        state.ResumeTiming();
        Setup_Section_Properties();
        if (g_Run.i_ErrorStatus != 0) {
            state.SkipWithError("the section analysis failed");
            break;
        }
    }
    int points = 0;
    for (int j = 1; j <= 10; ++j) points += g_MC.i_NumMEIPoints[1][j];
    state.counters["points"] = points;
    for (std::FILE* f : {g_Files.report.file, g_Files.plot.file, g_Files.messages.file}) std::fclose(f);
    g_Files.report.file = g_Files.plot.file = g_Files.messages.file = nullptr;
}

}  // namespace

BENCHMARK(BM_Moment_Curvature_RC_Shaft)->Unit(benchmark::kMillisecond)->Repetitions(5);

BENCHMARK_MAIN();
