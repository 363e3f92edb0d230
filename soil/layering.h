// Layering correction by equivalent depths (the method of Georgiadis).
//
// In layered soil the ultimate resistance near the top of a lower layer
// depends on the layers above it.  The equivalent depth of the top of layer k
// (below the ground surface, in | m) is the depth at which the layer's own
// soil, starting at the ground surface, would have built up the integral of
// ultimate resistance per unit length (F0, lb | kN) of the layers that lie
// above it.  The criteria of clays, sands and cemented c-phi soil evaluate a
// node of layer k at XLayerTopEquiv(k) + (z - XLayerTop(k)).  Rock layers,
// the layers below the first rock layer and every other model keep their
// physical depth.
#pragma once

#include <array>
#include <cstdint>

#include "input/input_model.h"

namespace torvi {

// Mark of a layer without an equivalent depth.
inline constexpr double kNoEquivalentDepth = -10000.0;

struct LayeringState {
    // XLayerTopEquiv[k]: equivalent depth of the top of layer k below the
    // ground surface; 0 for layer 1, kNoEquivalentDepth until computed.
    std::array<double, kMaxLayerSlots + 1> XLayerTopEquiv{};
    // F0_Integral[k]: integral of ultimate resistance of the layers above
    // layer k; F1_Integral[k]: that of layer k itself, from its top to its
    // bottom or to the pile tip, whichever is shallower (lb | kN).
    std::array<double, kMaxLayerSlots + 2> F0_Integral{};
    std::array<double, kMaxLayerSlots + 2> F1_Integral{};
    std::array<bool, kMaxLayerSlots + 1> b_SameTypeAsAbove{};  // model of layer k equals that of layer k-1
    std::array<bool, kMaxLayerSlots + 1> b_BelowRockLayer{};   // layer k is the first rock layer or lies below it
};

extern LayeringState g_Layering;

void Reset_Layering_State();

// Equivalent depths of every layer, once per analysis before any p-y curve:
// the physical depths, and with the option b_LayeringCorrection on (and more
// than one layer) the corrected depths and the report table "Layering
// Correction Equivalent Depths of Soil & Rock Layers".  Status: Input Data
// Errors 8, 1 and 10 (a sand, API sand or cemented-silt layer without a
// friction angle) and the errors of the soil lookups.
void Compute_Layering_Corrections();

// F1_Integral[k] by Simpson's rule over 100 panels of the layer.  Status:
// the errors of the soil lookups.
void Compute_F1(int32_t k);

// Equivalent depth of the top of a sand, API sand or cemented-silt layer k
// from F0_Integral[k].  Status: Input Data Error 8, 1 or 10 when the layer
// has no friction angle at its top or bottom point.
void Solve_Equivalent_Depth_Sand(int32_t k);
void Solve_Equivalent_Depth_API_Sand(int32_t k);
void Solve_Equivalent_Depth_Cemented_Silt(int32_t k);

}  // namespace torvi
