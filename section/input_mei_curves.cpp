// Input M-EI curves.  Not built yet: a section of this kind ends the run with
// Runtime Error No. 53.
#include "section/input_mei_curves.h"

#include "core/error_stop.h"

namespace torvi {

void Build_Input_MEI_Curves() { Stop_Feature_Not_Available("The input M-EI curves"); }

}  // namespace torvi
