// Run-level state of one analysis: status word, decimal mode, run-file names,
// soil-model code table, named code constants, clocks and case counters.
// One static instance lives as long as the library is loaded; every call of
// LGO resets it (and every other subsystem's state) before anything is read.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "include/torvi.h"

namespace torvi {

constexpr int32_t kInterfaceVersion = TORVI_INTERFACE_VERSION;
constexpr int kNumSoilModelCodes = 20;

struct RunControl {
    // Run status: 0 sound, 100+N input error N, 200+N runtime error N,
    // 999 internal error of the soil-property lookups.
    int32_t i_ErrorStatus = 0;

    std::string c_DecimalSymbol = "POINT";  // "COMMA" or "POINT"
    std::string c_VersionLabel = "2018-10.008";
    std::string c_InputFileName, c_ReportFileName, c_PlotFileName, c_RunMessageFileName;
    std::string c_FormatTag;  // first item of the input file, 8 characters

    // Soil-model codes by model number 1..20, blank-padded to 10 characters.
    std::array<std::string, kNumSoilModelCodes + 1> SoilModelCode{};

    // Named constants written on every call.
    int32_t i_UnitsUSCS = 1, i_UnitsSI = 2;
    int32_t i_AnalysisEIOnly = 2, i_AnalysisPile = 3;
    std::array<int32_t, 8> ConcreteModelCodes{};    // 1..7
    std::array<int32_t, 4> SectionMaterialCodes{};  // 1..3
    std::array<int32_t, 11> SteelModelCodes{};      // 1..10
    std::array<int32_t, 18> SectionTypeCodes{};     // 17 values, slots 1..17

    int32_t i_NumAnalysisCases = 0;
    int32_t i_CurrentSection = 0;
    int32_t i_NumConvergedCases = 0;  // converged load cases of this run
    bool b_EIOnlyRun = false;         // the run took the bending-properties-only branch
    bool b_RunMessages = false;
    bool b_StiffnessMode = false;

    double t0 = 0.0;   // wall clock at entry, seconds
    double MCSeconds = 0.0;  // wall time spent in the section computations (moment-curvature), seconds
};

extern RunControl g_Run;

// Resets the run-level state and fills the code tables and constants.
void Reset_Run_Control();

// Wall-clock time in seconds.
double Wall_Clock_Seconds();

// Soil-model code of a layer's model number compared on its 8 significant
// characters (trailing blanks ignored); false for numbers outside 1..20.
bool Soil_Model_Is(int32_t model_number, const char* code);

}  // namespace torvi
