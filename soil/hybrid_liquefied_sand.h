// Hybrid liquefied-sand p-y criterion (Franke and Rollins 2013), model
// "HyLiqSnd", layer k in solve or print mode (soil/py_frame.h); failures
// set the run status.
#pragma once

#include <cstdint>

namespace torvi {

// Hybrid liquefied sand, layer k: at every deflection the smaller of the
// dilative curve of liquefied sand and a soft-clay curve on the residual
// strength.  Status: Runtime Error No. 85 in generic units (neither US nor
// SI), 44 and those of the soil lookups.
void Compute_PY_Hybrid_Liquefied_Sand(int32_t k);

}  // namespace torvi
