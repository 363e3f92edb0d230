// Block of a massive-rock layer in the soil-layer echo.  Not written yet.
#include "report/echo_massive_rock.h"

namespace torvi {

void Echo_Massive_Rock_Layer(int32_t) {}

}  // namespace torvi
