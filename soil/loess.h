// Loess p-y criterion, model "KS Loess", layer k in solve or print mode
// (soil/py_frame.h); failures set the run status.
#pragma once

#include <cstdint>

namespace torvi {

// Loess, layer k.  Status: Input Data Error No. 70 for more than 10.1 load
// cycles (raised once per call, before any node), 44.
void Compute_PY_Loess(int32_t k);

}  // namespace torvi
