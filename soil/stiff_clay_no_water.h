// Stiff clay without free water p-y criteria, layer k in solve or print mode
// (soil/py_frame.h); failures set the run status.
#pragma once

#include <cstdint>

namespace torvi {

void Compute_PY_Stiff_Clay_No_Water(int32_t k);    // 4  "StfClyAW"
void Compute_PY_Stiff_Clay_No_Water_K(int32_t k);  // 5  "StfClyAK", with an initial line k x

}  // namespace torvi
