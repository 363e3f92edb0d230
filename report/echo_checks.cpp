// Cross-block input checks of the input echo.
//
// Every comparison is written so that a value that is not a number fails it:
// such a value cannot pass for a sound depth or count.
#include "report/echo_checks.h"

#include <algorithm>
#include <string>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "input/input_model.h"
#include "report/echo_lines.h"

namespace torvi {

namespace {

constexpr int32_t kMinPilePropPoints = 2;
constexpr double kMinCycles = 2.0;

// No. 17: the pile-property table needs 2 to 40 points.
bool Pile_Property_Points_Fail() {
    const int32_t n = g_Input.Sections.NumDiameterPoints;
    if (n >= kMinPilePropPoints && n <= kMaxPilePropPoints) return false;
    const std::string count = Format_Integer(n, 0);
    for (OutputChannel* ch : {&g_Files.messages, &g_Files.report}) {
        Write_Catalogue_Block("INP017", {count}, {ch});
        if (n == 1) Write_Catalogue_Block("INP017/one", {}, {ch});
    }
    Stop_Run_With_Error(Input_Error_Name(17), 117);
    return true;
}

// No. 18: the soil profile must reach the pile tip.  A profile without
// layers has no lowermost layer to compare: the soil-layer echo has already
// refused it with an error of its own.
bool Soil_Profile_Short_Of_Tip() {
    const SoilProfileData& soil = g_Input.SoilProfile;
    const double length = g_Input.Sections.PileLength;
    const int32_t layers = std::min(soil.i_Number_of_Layers, kMaxLayers);
    if (layers < 1) return false;
    const double bottom = soil.XLayerBottom[layers];
    if (length <= bottom) return false;
    const bool comma = g_Files.report.comma;
    Echo_Input_Error(18, "INP018", {Format_Scientific(bottom, 12, 4, comma), Format_Scientific(length, 12, 4, comma)});
    return true;
}

// No. 19 and No. 20: the unit-weight data start at the ground surface.
bool Unit_Weight_Start_Fails() {
    const SoilProfileData& soil = g_Input.SoilProfile;
    const double g = soil.GammaDepth[1], s = soil.GroundSurfaceDepth;
    const bool comma = g_Files.report.comma;
    if (g > s) {
        Echo_Input_Error(19, "INP019", {Format_Fixed(g, 12, 4, comma), Format_Fixed(s, 12, 4, comma)});
        return true;
    }
    if (!(g == s)) {
        Echo_Input_Error(20, "INP020", {Format_Fixed(g, 0, 4, comma), Format_Fixed(s, 0, 4, comma)});
        return true;
    }
    return false;
}

// No. 21: the p-multipliers start at or below the ground surface.
bool PY_Modifiers_Start_Above_Ground() {
    if (!g_Input.Options.b_pyModifiers) return false;
    const double first = g_Input.PYModifiers.PMultDepth[1], s = g_Input.SoilProfile.GroundSurfaceDepth;
    if (first >= s) return false;
    const bool comma = g_Files.report.comma;
    Echo_Input_Error(21, "INP021", {Format_Scientific(first, 12, 4, comma), Format_Scientific(s, 12, 4, comma)});
    return true;
}

// No. 22: cyclic loading needs at least 2 cycles.
bool Too_Few_Cycles() {
    const InputOptions& opt = g_Input.Options;
    if (!opt.b_CyclicLoading || opt.NumCycles >= kMinCycles) return false;
    Echo_Input_Error(22, "INP022", {Truncated_Count_Text(opt.NumCycles, 12)});
    return true;
}

}  // namespace

bool Run_Cross_Block_Checks() {
    if (Pile_Property_Points_Fail()) return false;
    if (g_Input.Options.i_Analysis_Type == g_Run.i_AnalysisEIOnly) return true;
    return !Soil_Profile_Short_Of_Tip() && !Unit_Weight_Start_Fails() && !PY_Modifiers_Start_Above_Ground() &&
           !Too_Few_Cycles();
}

}  // namespace torvi
