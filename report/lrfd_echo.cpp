// LRFD loads echo.  Not built yet: an LRFD run ends with Runtime Error No. 53,
// since its factored loads and thrust list are computed here.
#include "report/lrfd_echo.h"

#include "core/error_stop.h"

namespace torvi {

void Write_LRFD_Loads_Echo() { Stop_Feature_Not_Available("The echo of LRFD loads and load combinations"); }

}  // namespace torvi
