// Echo and completion of input bending curves.  Not built yet: a section of
// input type 13 or -13 ends the run with Runtime Error No. 53.
#include "report/echo_user_bending_curves.h"

#include "core/error_stop.h"

namespace torvi {

void Echo_User_Bending_Curves() { Stop_Feature_Not_Available("The completion of input M-EI curves"); }

}  // namespace torvi
