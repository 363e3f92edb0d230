// Echo of the soil and rock layering.  Not written yet: the report carries no
// soil-layer pages (the analysis data need nothing from them).
#include "report/echo_soil_layers.h"

namespace torvi {

void Echo_Soil_Layers() {}

}  // namespace torvi
