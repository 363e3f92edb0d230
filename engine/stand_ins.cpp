// Stand-ins for the parts of the engine that this version does not provide
// yet.  Each ends the run with Runtime Error No. 53 naming the missing
// feature as soon as it is asked to do real work, so a run never reports
// success for an analysis it did not perform.
#include "engine/error_stop.h"
#include "engine/pile_solution.h"
#include "engine/run_state.h"
#include "input/read_sections.h"
#include "input/reader.h"
#include "report/echo.h"
#include "section/section_setup.h"
#include "soil/layering.h"

namespace torvi {

void Read_Sections() { Stop_Feature_Not_Available("The SECTIONS block reader"); }
void Convert_Input_Units_English() { Stop_Feature_Not_Available("The conversion of input units"); }
void Convert_Input_Units_SI() { Stop_Feature_Not_Available("The conversion of input units"); }
void Echo_Input_Data() { Stop_Feature_Not_Available("The input echo"); }
void Write_Pile_Head_Summary() { Stop_Feature_Not_Available("The pile-head summary"); }
void Setup_Section_Properties() { Stop_Feature_Not_Available("The section analysis"); }
void Compute_Layering_Corrections() { Stop_Feature_Not_Available("The layering correction"); }
void Generate_Nodes() { Stop_Feature_Not_Available("The division of the pile into nodes"); }
void Assign_Nodes_To_Sections() { Stop_Feature_Not_Available("The assignment of nodes to sections"); }
void Run_Load_Case_Loop() {
    if (g_Run.i_NumAnalysisCases >= 1) Stop_Feature_Not_Available("The lateral load analysis");
}
void Compute_PY_Curves_At_Output_Depths(int32_t) { Stop_Feature_Not_Available("The printing of p-y curves"); }
void Compute_Pile_Head_Stiffness_Matrix() { Stop_Feature_Not_Available("The pile-head stiffness matrix"); }
void Print_Pile_Head_Stiffness_Matrix() {}
void Run_Pushover_Analysis() { Stop_Feature_Not_Available("The pushover analysis"); }
void Pile_Buckling_Analysis() { Stop_Feature_Not_Available("The buckling analysis"); }

NodeState g_Nodes;
void Reset_Node_State() { g_Nodes = NodeState{}; }

}  // namespace torvi
