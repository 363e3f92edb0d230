// Stand-ins for the analysis drivers not built yet: each ends the run with
// Runtime Error No. 53 naming the analysis as soon as it is asked for.
#include "run/driver_stand_ins.h"

#include "core/error_stop.h"

namespace torvi {

void Compute_Ytop_vs_Pile_Length(int32_t) { Stop_Feature_Not_Available("The pile-head deflection versus pile length"); }
void Compute_PY_Curves_At_Output_Depths(int32_t) { Stop_Feature_Not_Available("The printing of p-y curves"); }
void Compute_Pile_Head_Stiffness_Matrix() { Stop_Feature_Not_Available("The pile-head stiffness matrix"); }
void Print_Pile_Head_Stiffness_Matrix() {}
void Run_Pushover_Analysis() { Stop_Feature_Not_Available("The pushover analysis"); }
void Pile_Buckling_Analysis() { Stop_Feature_Not_Available("The buckling analysis"); }

}  // namespace torvi
