// Stand-ins for the p-y criteria not built yet: a layer of such a model ends
// the run with Runtime Error No. 53 naming the model.
#include "soil/criteria_stand_ins.h"

#include "core/error_stop.h"

namespace torvi {

void Compute_PY_Liquefied_Sand(int32_t) { Stop_Feature_Not_Available("The p-y criterion Liq Sand"); }
void Compute_PY_Hybrid_Liquefied_Sand(int32_t) { Stop_Feature_Not_Available("The p-y criterion HyLiqSnd"); }
void Compute_PY_Weak_Rock(int32_t) { Stop_Feature_Not_Available("The p-y criterion WeakRock"); }
void Compute_PY_Piedmont(int32_t) { Stop_Feature_Not_Available("The p-y criterion Piedmont"); }
void Compute_PY_Massive_Rock(int32_t) { Stop_Feature_Not_Available("The p-y criterion MassRock"); }
void Compute_PY_Loess(int32_t) { Stop_Feature_Not_Available("The p-y criterion KS Loess"); }
void Compute_PY_User_Input(int32_t) { Stop_Feature_Not_Available("The p-y criterion User p-y"); }

}  // namespace torvi
