// p-y criteria not built yet, layer k: each ends the run with Runtime Error
// No. 53 naming its soil model rather than leaving the layer's nodes with a
// modulus that no soil property produced.
#pragma once

#include <cstdint>

namespace torvi {

void Compute_PY_Stiff_Clay_Free_Water(int32_t k);    // 3  "StfClyBW"
void Compute_PY_Stiff_Clay_No_Water(int32_t k);      // 4  "StfClyAW"
void Compute_PY_Stiff_Clay_No_Water_K(int32_t k);    // 5  "StfClyAK"
void Compute_PY_Reese_Sand(int32_t k);               // 6  "Sand"
void Compute_PY_API_Sand(int32_t k);                 // 7  "API Sand"
void Compute_PY_Cemented_Silt(int32_t k);            // 15 "Cem Silt"

}  // namespace torvi
