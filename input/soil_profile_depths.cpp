// Depths of the soil profile as the analysis uses them.
#include "input/soil_profile_depths.h"

#include <algorithm>
#include <string>

#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "input/input_model.h"

namespace torvi {

// Layer tops are first copied from the bottoms above, and then layer 1 is set to the ground
// surface. Only after that are the property-table top points set, so they see the final tops.
void Make_Layers_Contiguous() {
    SoilProfileData& soil = g_Input.SoilProfile;
    // This loop also writes the top of the slot after the last layer, within kMaxLayerSlots. For
    // example, bottoms 10 and 25 make the tops of layers 2 and 3 equal 10 and 25.
    for (int k = 1; k <= soil.i_Number_of_Layers && k + 1 <= kMaxLayerSlots; ++k)
        soil.XLayerTop[k + 1] = soil.XLayerBottom[k];
    soil.XLayerTop[1] = soil.GroundSurfaceDepth;
    const int32_t layers = std::clamp(soil.i_Number_of_Layers, 0, kMaxLayers);
    for (int32_t k = 1; k <= layers; ++k) {
        // Layer k's top point is 2k-1, so layer 2 uses point 3. The bottom points 2k are left as
        // input.
        const int32_t top = 2 * k - 1;
        soil.StrengthDepth[top] = soil.XLayerTop[k];
        soil.GammaDepth[top] = soil.XLayerTop[k];
        if (Soil_Model_Is(soil.i_SoilLayer_py_Type[k], "User p-y")) soil.UserPY_p[top][0] = soil.XLayerTop[k];
    }
}

bool Check_Layer_Depths() {
    const SoilProfileData& soil = g_Input.SoilProfile;
    const int32_t layers = std::clamp(soil.i_Number_of_Layers, 0, kMaxLayers);
    const bool comma = g_Files.report.comma;
    const std::string unit = g_Input.Options.IUNITS == 2 ? " m" : " ft";
    auto depth = [&](double x) { return Format_Fixed(x, 0, 3, comma) + unit; };
    for (int32_t k = 1; k <= layers; ++k) {
        // A bottom equal to its top passes. Only a bottom at a smaller depth than its top is
        // refused.
        if (!(soil.XLayerBottom[k] < soil.XLayerTop[k])) continue;
        const std::string layer = Format_Integer(k, 0);
        // Layer 1's block names only the two depths, since its top is the ground surface.
        if (k == 1) {
            Stop_With_Input_Error(39, "INP039/first", {depth(soil.XLayerBottom[k]), depth(soil.XLayerTop[k])});
        } else {
            Stop_With_Input_Error(39, "INP039", {layer, depth(soil.XLayerBottom[k]), layer,
                                                 Format_Integer(k - 1, 0), depth(soil.XLayerTop[k]), layer});
        }
        // Checking stops at the first bad layer.
        return false;
    }
    return true;
}

}  // namespace torvi
