// The p-y criteria, one routine per soil model, each called with the layer
// number k for the indices g_PY.i_LayerTopNode .. g_PY.i_LayerBottomNode in
// solve or print mode (see soil/py_frame.h).  Failures set the run status;
// the caller tests Run_Failed() after every call.
#pragma once

#include <cstdint>

namespace torvi {

void Compute_PY_Soft_Clay(int32_t k);                // 1  "SoftClay"
void Compute_PY_Soft_Clay_J(int32_t k);              // 2  "SoftClyJ"
void Compute_PY_Stiff_Clay_Free_Water(int32_t k);    // 3  "StfClyBW"
void Compute_PY_Stiff_Clay_No_Water(int32_t k);      // 4  "StfClyAW"
void Compute_PY_Stiff_Clay_No_Water_K(int32_t k);    // 5  "StfClyAK"
void Compute_PY_Reese_Sand(int32_t k);               // 6  "Sand"
void Compute_PY_API_Sand(int32_t k);                 // 7  "API Sand"
void Compute_PY_Liquefied_Sand(int32_t k);           // 8  "Liq Sand"
void Compute_PY_Hybrid_Liquefied_Sand(int32_t k);    // 9  "HyLiqSnd"
void Compute_PY_Weak_Rock(int32_t k);                // 10 "WeakRock"
void Compute_PY_Vuggy_Limestone(int32_t k);          // 11 "Vuggy LS"
void Compute_PY_Piedmont(int32_t k);                 // 12 "Piedmont"
void Compute_PY_Massive_Rock(int32_t k);             // 13 "MassRock"
void Compute_PY_Loess(int32_t k);                    // 14 "KS Loess"
void Compute_PY_Cemented_Silt(int32_t k);            // 15 "Cem Silt"
void Compute_PY_Elastic_Subgrade(int32_t k);         // 16 "Elast SG"
void Compute_PY_User_Input(int32_t k);               // 17 "User p-y"

}  // namespace torvi
