// API sand p-y criterion (model 7, "API Sand"), layer k in solve or print
// mode (soil/py_frame.h); failures set the run status.
#pragma once

#include <cstdint>

namespace torvi {

void Compute_PY_API_Sand(int32_t k);

}  // namespace torvi
