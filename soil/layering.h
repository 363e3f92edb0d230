// Layering correction by equivalent depths.
//
// The equivalent depth of the top of layer k (below the ground surface,
// in | m) is the depth at which the layer's own soil would have built up the
// resistance of the layers above it.  This version gives every layer its
// physical depth; the correction itself is not built yet.
#pragma once

#include <array>

#include "input/input_model.h"

namespace torvi {

// Mark of a layer without an equivalent depth.
inline constexpr double kNoEquivalentDepth = -10000.0;

struct LayeringState {
    // XLayerTopEquiv[k]: equivalent depth of the top of layer k below the
    // ground surface; 0 for layer 1, kNoEquivalentDepth until computed.
    std::array<double, kMaxLayerSlots + 1> XLayerTopEquiv{};
};

extern LayeringState g_Layering;

void Reset_Layering_State();

// Sets the equivalent depth of every layer to its physical depth below the
// ground surface.  With the option b_LayeringCorrection on, the run ends with
// Runtime Error No. 53 (the correction is not available yet).
void Compute_Layering_Corrections();

}  // namespace torvi
