// Stand-ins for the parts of the engine that this version does not provide
// yet.  Each ends the run with Runtime Error No. 53 naming the missing
// feature as soon as it is asked to do real work, so a run never reports
// success for an analysis it did not perform.

#include "engine/error_stop.h"
#include "engine/pile_solution.h"
#include "engine/run_state.h"
#include "input/reader.h"
#include "report/echo.h"
#include "report/load_case_results.h"
#include "section/moment_curvature.h"
#include "section/section_builders.h"
#include "soil/py_criteria.h"

namespace torvi {

void Read_Input_File() { Stop_Feature_Not_Available("The keyword input reader"); }
void Echo_Input_Data() { Stop_Feature_Not_Available("The input echo"); }
void Write_Pile_Head_Summary() { Stop_Feature_Not_Available("The pile-head summary"); }
void Report_Load_Case_Results(int32_t, int32_t, bool) { Stop_Feature_Not_Available("The report of load-case results"); }
void Run_Load_Case_Loop() {
    if (g_Run.i_NumAnalysisCases >= 1) Stop_Feature_Not_Available("The lateral load analysis");
}
void Compute_PY_Curves_At_Output_Depths(int32_t) { Stop_Feature_Not_Available("The printing of p-y curves"); }
void Compute_Pile_Head_Stiffness_Matrix() { Stop_Feature_Not_Available("The pile-head stiffness matrix"); }
void Print_Pile_Head_Stiffness_Matrix() {}
void Run_Pushover_Analysis() { Stop_Feature_Not_Available("The pushover analysis"); }
void Pile_Buckling_Analysis() { Stop_Feature_Not_Available("The buckling analysis"); }

// Section analysis: the property report writes nothing yet; the parts not
// built end the run.
void Write_Section_Property_Report() {}
void Write_Rebar_Table() {}
void Compute_Equivalent_Elastoplastic_Curve(int32_t) {
    Stop_Feature_Not_Available("The equivalent elastoplastic moment-curvature curve");
}
void Build_Input_MEI_Curves() { Stop_Feature_Not_Available("The input M-EI curves"); }

// p-y criteria not built yet: a layer of such a model ends the run rather
// than leaving its nodes with a modulus that no soil property produced.
void Compute_PY_Stiff_Clay_Free_Water(int32_t) { Stop_Feature_Not_Available("The p-y criterion StfClyBW"); }
void Compute_PY_Stiff_Clay_No_Water(int32_t) { Stop_Feature_Not_Available("The p-y criterion StfClyAW"); }
void Compute_PY_Stiff_Clay_No_Water_K(int32_t) { Stop_Feature_Not_Available("The p-y criterion StfClyAK"); }
void Compute_PY_Reese_Sand(int32_t) { Stop_Feature_Not_Available("The p-y criterion Sand"); }
void Compute_PY_API_Sand(int32_t) { Stop_Feature_Not_Available("The p-y criterion API Sand"); }
void Compute_PY_Liquefied_Sand(int32_t) { Stop_Feature_Not_Available("The p-y criterion Liq Sand"); }
void Compute_PY_Hybrid_Liquefied_Sand(int32_t) { Stop_Feature_Not_Available("The p-y criterion HyLiqSnd"); }
void Compute_PY_Weak_Rock(int32_t) { Stop_Feature_Not_Available("The p-y criterion WeakRock"); }
void Compute_PY_Piedmont(int32_t) { Stop_Feature_Not_Available("The p-y criterion Piedmont"); }
void Compute_PY_Massive_Rock(int32_t) { Stop_Feature_Not_Available("The p-y criterion MassRock"); }
void Compute_PY_Loess(int32_t) { Stop_Feature_Not_Available("The p-y criterion KS Loess"); }
void Compute_PY_Cemented_Silt(int32_t) { Stop_Feature_Not_Available("The p-y criterion Cem Silt"); }
void Compute_PY_User_Input(int32_t) { Stop_Feature_Not_Available("The p-y criterion User p-y"); }

}  // namespace torvi
