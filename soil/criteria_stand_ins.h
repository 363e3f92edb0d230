// p-y criteria not built yet, layer k: each ends the run with Runtime Error
// No. 53 naming its soil model rather than leaving the layer's nodes with a
// modulus that no soil property produced.
#pragma once

#include <cstdint>

namespace torvi {

void Compute_PY_Liquefied_Sand(int32_t k);           // 8  "Liq Sand"
void Compute_PY_Hybrid_Liquefied_Sand(int32_t k);    // 9  "HyLiqSnd"
void Compute_PY_Weak_Rock(int32_t k);                // 10 "WeakRock"
void Compute_PY_Piedmont(int32_t k);                 // 12 "Piedmont"
void Compute_PY_Massive_Rock(int32_t k);             // 13 "MassRock"
void Compute_PY_Loess(int32_t k);                    // 14 "KS Loess"
void Compute_PY_User_Input(int32_t k);               // 17 "User p-y"

}  // namespace torvi
