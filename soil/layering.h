// Layering correction by equivalent depths.
#pragma once

namespace torvi {

// Computes the equivalent depth of the top of every layer; may set
// i_ErrorStatus.
void Compute_Layering_Corrections();

}  // namespace torvi
