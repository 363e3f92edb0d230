// Equivalent depths of the soil layers (physical depths until the layering
// correction is built).  Depths in in | m.
#include "soil/layering.h"

#include <algorithm>

#include "core/error_stop.h"
#include "core/run_files.h"

namespace torvi {

LayeringState g_Layering;

void Reset_Layering_State() {
    g_Layering.XLayerTopEquiv.fill(kNoEquivalentDepth);
    g_Layering.XLayerTopEquiv[0] = 0.0;
    g_Layering.XLayerTopEquiv[1] = 0.0;
}

void Compute_Layering_Corrections() {
    const SoilProfileData& soil = g_Input.SoilProfile;
    Message_Line("Starting computations of layering depth corrections");
    Message_Blank(1);
    g_Layering.XLayerTopEquiv[1] = 0.0;
    const int32_t n = std::clamp(soil.i_Number_of_Layers, 0, kMaxLayers);
    for (int32_t k = 2; k <= n; ++k) g_Layering.XLayerTopEquiv[k] = soil.XLayerTop[k] - soil.GroundSurfaceDepth;
    if (g_Input.Options.b_LayeringCorrection) Stop_Feature_Not_Available("The layering correction");
}

}  // namespace torvi
