// Depths of the soil profile as the analysis uses them (feet | metres as
// input, inches | metres after the conversion to internal units).
//
// The layers are made contiguous: layer 1 starts at the ground surface and
// every later layer at the bottom of the layer above.  The property table
// follows: a layer's top point takes the layer's top depth, so that the
// interface rules of the soil values at a depth find the pair of layers that
// meets at every interior point of the table.
#pragma once

namespace torvi {

// Sets XLayerTop of every layer and the depths of the top points of the
// property table (StrengthDepth, GammaDepth, and the depth of a user p-y
// curve) from the ground surface and the layer bottoms.  No error.
void Make_Layers_Contiguous();

// Input Data Error No. 39 for a layer whose bottom lies above its top once
// the profile is contiguous (a bottom above the bottom of the layer above, or
// above the ground surface for layer 1).  Writes the block to the report and
// the run-message file and returns false (status 139).
bool Check_Layer_Depths();

}  // namespace torvi
