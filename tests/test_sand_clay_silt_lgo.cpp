// Piles in each of the sand, stiff clay and cemented silt soils run end to
// end through LGO; after each run its converted input prints, through the
// print mode of the criterion, the curves whose points were worked out by
// hand (the same soils as the criterion tests, whose comments hold the
// arithmetic).  Layered profiles run with the layering correction on.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/run_files.h"
#include "core/run_state.h"
#include "input/input_model.h"
#include "pile/pile_solution.h"
#include "soil/api_sand.h"
#include "soil/cemented_silt.h"
#include "soil/py_frame.h"
#include "soil/reese_sand.h"
#include "soil/stiff_clay_free_water.h"
#include "soil/stiff_clay_no_water.h"
#include "tests/harness.h"
#include "tests/soil_fixture.h"

namespace torvi {
namespace {

// A 60 ft steel pipe (24 in x 0.5 in), US units, 100 increments, free-head
// load of 20 kips, in the soil layers given (SOIL LAYERS block body).
std::string US_Pile(const std::string& layers, bool cyclic = false, bool layering = false) {
    return std::string("TORVIP10\nTITLE\nSoil criteria\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\n") +
           (cyclic ? "Loading CYCLIC\n100\n" : "Loading STATIC\n") +
           (layering ? "UseLayeringCorrection YES\n" : "UseLayeringCorrection NO\n") +
           "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n0.00001\n"
           "PrintSummaryOnly NO\n10\nEND OPTIONS\n"
           "SECTIONS\n1\n1\n11\n60.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91371368\n36.91371368\n2549.353351\n"
           "2549.353351\nSOIL LAYERS\n" +
           layers + "LOADING\n1\n1 1 20000.0 0.0 0.0 1\nEND\n";
}

// The printed curve of layer 1 at depth z from the input the last run left
// behind (converted to internal units).
std::string Printed_Curve(void (*criterion)(int32_t), double z) {
    g_Files.report.file = std::tmpfile();
    g_Files.plot.file = std::tmpfile();
    g_Files.messages.file = std::tmpfile();
    g_Run.i_ErrorStatus = 0;
    g_Input.Options.b_PrintPYCurves = 1;
    g_Input.PYOutputDepths.SpecifiedPYDepth[1].Depth = z;
    g_PY.PYOutputDepth[1] = z;
    g_Nodes.XNode[1] = g_Nodes.ZNode[1] = z;
    g_Nodes.YNode[1] = 0.0;
    g_PY.i_LayerTopNode = g_PY.i_LayerBottomNode = 1;
    g_PY.i_Num_py_Directions = 1;
    g_PY.i_RockLayersAbove = 0;
    criterion(1);
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
    const std::string report = test::Read_Scratch(g_Files.report.file);
    Close_Run_Files();
    Reset_Run_Files();
    return report;
}

struct SoilRun {
    const char* name;
    std::string layers;
    bool cyclic;
    void (*criterion)(int32_t);
    double z;
    std::vector<const char*> rows;  // hand-calculated points of the printed curve
};

TEST(SoilCriteriaLGO, EachSoilRunsAndPrintsItsHandCalculatedCurve) {
    const SoilRun runs[] = {
        // Reese sand, phi 30, 64 pcf, k 40 pci: the static curve at 3 ft
        // (yk, 13b/480 halfway along the line, 1.4 yu).
        {"Reese sand", "1\n6 0.0 60.0\n64.0 30.0 40.0\n64.0 30.0 40.0\n", false, Compute_PY_Reese_Sand, 36.0,
         {"       0.10264         147.79745\n", "       0.65000         268.29915\n", "       1.26000         311.68747\n"}},
        // API sand, the same soil at 1 ft: A = 3 - 0.8 (12/24) = 2.6, dy =
        // 0.082192 in; C1 = 1.91170, C2 = 2.66667, C3 = 28.7451 for phi 30
        // (wedge formulas, K0 = 0.4), pu = min((C1 z + C2 b) gamma z, C3 b gamma z)
        // = min(38.6402, 306.615); p = A pu tanh(k z y / (A pu)): 37.541 at
        // 0.08219 in, 100.0900 at 0.65754, 100.4638 at 1.31508.
        {"API sand", "1\n7 0.0 60.0\n64.0 30.0 40.0\n64.0 30.0 40.0\n", false, Compute_PY_API_Sand, 12.0,
         {"       0.08219          37.54206\n", "       0.65754         100.09000\n", "       1.31508         100.46382\n"}},
        // Stiff clay with free water, 1500 psf, 60 pcf, default e50 and k.
        {"stiff clay with free water", "1\n3 0.0 60.0\n60.0 1500.0 0.0 0.0\n60.0 1500.0 0.0 0.0\n", false,
         Compute_PY_Stiff_Clay_Free_Water, 36.0,
         {"       0.04408         407.52993\n", "       0.88154         548.97898\n", "       1.67492         131.49425\n"}},
        // Stiff clay without free water, 2500 psf, 60 pcf: p = t pu at
        // y = 16 t^4 y50.
        {"stiff clay without free water", "1\n4 0.0 60.0\n60.0 2500.0 0.0\n60.0 2500.0 0.0\n", false,
         Compute_PY_Stiff_Clay_No_Water, 60.0, {"       0.05926         606.94444\n", "       6.00000        1820.83333\n"}},
        // With k (default 1000 pci): the initial line 60000 y caps the first
        // point, 16 (1/15)^4 (0.3) = 0.0000948 in: 5.689 lb/in.
        {"stiff clay without free water, with k", "1\n5 0.0 60.0\n60.0 2500.0 0.0 0.0\n60.0 2500.0 0.0 0.0\n", false,
         Compute_PY_Stiff_Clay_No_Water_K, 60.0,
         {"    0.00009481           5.68889\n", "       0.00152          91.02222\n", "       4.80000        1820.83333\n"}},
        // Cemented silt, c 432 psf, phi 30, 69.12 pcf, default k 270 pci.
        {"cemented silt", "1\n15 0.0 60.0\n69.12 432.0 30.0 0.0 0.0\n69.12 432.0 30.0 0.0 0.0\n", false,
         Compute_PY_Cemented_Silt, 60.0,
         {"       0.01977         320.30573\n", "       0.40000        1006.92818\n", "       0.94500         527.52911\n"}},
        // Cyclic stiff clay with free water (k 200 pci).
        {"cyclic stiff clay with free water", "1\n3 0.0 60.0\n60.0 1500.0 0.0 0.0\n60.0 1500.0 0.0 0.0\n", true,
         Compute_PY_Stiff_Clay_Free_Water, 36.0, {"       0.162644       477.375000\n"}},
    };
    for (const SoilRun& run : runs) {
        const test::RunResult r = test::Run_LGO(US_Pile(run.layers, run.cyclic));
        EXPECT_EQ(r.status, 0) << run.name << r.messages;
        EXPECT_NE(r.messages.find("The convergence criteria have been met for load case 1"), std::string::npos)
            << run.name;
        EXPECT_NE(r.report.find("The analysis ended normally."), std::string::npos) << run.name;
        EXPECT_TRUE(r.plot_problems.empty()) << run.name;
        const std::string curve = Printed_Curve(run.criterion, run.z);
        for (const char* row : run.rows) EXPECT_NE(curve.find(row), std::string::npos) << run.name << row << curve;
    }
}

TEST(SoilCriteriaLGO, APISandInSIUnits) {
    // 610 mm pipe, 20 m, API sand phi 32, 19 kN/m3, k 16000 kN/m3, cyclic:
    // at 1 m, A = 0.9, pu = Pus = (C1 z + C2 b) gamma z = 77.505 kN/m (C1, C2
    // of phi 32 by the wedge formulas), dy = (pi/8) A pu / (k x) = 0.0017120 m;
    // p = A pu tanh(k z y / (A pu)): 26.066 at 0.001712 m, 69.4949 at 0.0137,
    // 69.7540 at 0.02739.
    const std::string input =
        "TORVIP10\nTITLE\nAPI sand, SI\n\n\n\n\nOPTIONS\nUnits SI\nComputeEIOnly NO\nUseLRFD NO\nLoading CYCLIC\n100\n"
        "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n2.54\nConvergenceTolerance\n2.54E-7\n"
        "PrintSummaryOnly NO\n1\nEND OPTIONS\n"
        "SECTIONS\n1\n1\n11\n20.0\n3\n200000000.0\n610.0\n610.0\n12.7\n12.7\n23831.2\n23831.2\n1063255000.0\n"
        "1063255000.0\nSOIL LAYERS\n1\n7 0.0 25.0\n19.0 32.0 16000.0\n19.0 32.0 16000.0\n"
        "LOADING\n1\n1 1 100.0 0.0 0.0 1\nEND\n";
    const test::RunResult r = test::Run_LGO(input);
    EXPECT_EQ(r.status, 0) << r.messages;
    const std::string curve = Printed_Curve(Compute_PY_API_Sand, 1.0);
    for (const char* row : {"       0.00171          26.06621\n", "       0.01370          69.49450\n",
                            "       0.02739          69.75405\n"})
        EXPECT_NE(curve.find(row), std::string::npos) << row << curve;
}

TEST(SoilCriteriaLGO, LayeredProfilesRunWithTheLayeringCorrection) {
    const std::string profiles[] = {
        // Sand 0..10 ft over soft clay (500 psf); soft clay over sand; sand,
        // stiff clay, cemented silt, API sand.
        "2\n6 0.0 10.0\n64.0 30.0 40.0\n64.0 30.0 40.0\n1 10.0 60.0\n50.0 500.0 0.02\n50.0 500.0 0.02\n",
        "2\n1 0.0 10.0\n50.0 500.0 0.02\n50.0 500.0 0.02\n6 10.0 60.0\n64.0 30.0 40.0\n64.0 30.0 40.0\n",
        "4\n6 0.0 10.0\n64.0 30.0 0.0\n64.0 30.0 0.0\n4 10.0 20.0\n60.0 2500.0 0.0\n60.0 2500.0 0.0\n"
        "15 20.0 35.0\n69.12 432.0 30.0 0.0 0.0\n69.12 432.0 30.0 0.0 0.0\n7 35.0 60.0\n64.0 32.0 0.0\n64.0 32.0 0.0\n",
    };
    for (const std::string& layers : profiles) {
        const test::RunResult r = test::Run_LGO(US_Pile(layers, false, true));
        EXPECT_EQ(r.status, 0) << layers << r.messages;
        EXPECT_NE(r.report.find("Layering Correction Equivalent Depths of Soil & Rock Layers"), std::string::npos);
        EXPECT_NE(r.report.find("The analysis ended normally."), std::string::npos) << layers;
    }
}

}  // namespace
}  // namespace torvi
