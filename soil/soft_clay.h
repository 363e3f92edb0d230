// Soft clay p-y criteria after Matlock, layer k in solve or print mode
// (soil/py_frame.h); failures set the run status.
#pragma once

#include <cstdint>

namespace torvi {

void Compute_PY_Soft_Clay(int32_t k);    // 1  "SoftClay", J = 0.5
void Compute_PY_Soft_Clay_J(int32_t k);  // 2  "SoftClyJ", J from the input

}  // namespace torvi
