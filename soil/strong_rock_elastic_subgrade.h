// Vuggy limestone (strong rock) and elastic subgrade p-y criteria, layer k
// in solve or print mode (soil/py_frame.h); failures set the run status.
#pragma once

#include <cstdint>

namespace torvi {

void Compute_PY_Vuggy_Limestone(int32_t k);   // 11 "Vuggy LS"
void Compute_PY_Elastic_Subgrade(int32_t k);  // 16 "Elast SG"

}  // namespace torvi
