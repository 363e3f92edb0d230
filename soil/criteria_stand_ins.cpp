// Stand-ins for the p-y criteria not built yet: a layer of such a model ends
// the run with Runtime Error No. 53 naming the model.
#include "soil/criteria_stand_ins.h"

#include "core/error_stop.h"

namespace torvi {

void Compute_PY_Stiff_Clay_Free_Water(int32_t) { Stop_Feature_Not_Available("The p-y criterion StfClyBW"); }
void Compute_PY_Stiff_Clay_No_Water(int32_t) { Stop_Feature_Not_Available("The p-y criterion StfClyAW"); }
void Compute_PY_Stiff_Clay_No_Water_K(int32_t) { Stop_Feature_Not_Available("The p-y criterion StfClyAK"); }
void Compute_PY_Reese_Sand(int32_t) { Stop_Feature_Not_Available("The p-y criterion Sand"); }
void Compute_PY_API_Sand(int32_t) { Stop_Feature_Not_Available("The p-y criterion API Sand"); }
void Compute_PY_Cemented_Silt(int32_t) { Stop_Feature_Not_Available("The p-y criterion Cem Silt"); }

}  // namespace torvi
