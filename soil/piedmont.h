// Piedmont residual soil p-y criterion, model "Piedmont", layer k in solve
// or print mode (soil/py_frame.h); failures set the run status.
#pragma once

#include <cstdint>

namespace torvi {

// Piedmont residual soil, layer k.  Status: Input Data Error No. 64 for a
// field test type outside 1..4 (raised once per call, before any node), 44.
void Compute_PY_Piedmont(int32_t k);

}  // namespace torvi
