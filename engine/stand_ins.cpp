// Stand-ins for the parts of the engine that this version does not provide
// yet.  Each ends the run with Runtime Error No. 53 naming the missing
// feature as soon as it is asked to do real work, so a run never reports
// success for an analysis it did not perform.
#include "engine/error_stop.h"
#include "engine/pile_solution.h"
#include "engine/run_state.h"
#include "input/reader.h"
#include "report/echo.h"
#include "section/section_builders.h"
#include "soil/layering.h"

namespace torvi {

void Read_Input_File() { Stop_Feature_Not_Available("The keyword input reader"); }
void Echo_Input_Data() { Stop_Feature_Not_Available("The input echo"); }
void Write_Pile_Head_Summary() { Stop_Feature_Not_Available("The pile-head summary"); }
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

// Section analysis.  The property report and
// the material routines write nothing and leave the material constants and
// capacities at zero, which no built routine reads: every section then
// reaches a curve builder below, and each of those ends the run.
void Write_Section_Property_Report() {}
void Write_Rebar_Table() {}
void Compute_Confined_Concrete() {}
void Compute_Axial_Structural_Capacity() {}
void Compute_Concrete_Tension() {}
void Setup_Strand_Properties() {}
void Set_Concrete_Constants(int32_t) {}
void Calc_Bending_Strains_Due_To_Prestressing() {}
void Compute_Moment_Curvature_Curves(int32_t) { Stop_Feature_Not_Available("The moment-curvature computation"); }
void Compute_Elastic_Section_MEI(int32_t) { Stop_Feature_Not_Available("The elastic section curves"); }
void Compute_Elastic_Plastic_Section(int32_t) { Stop_Feature_Not_Available("The elastic-plastic section curves"); }
void Build_Input_MEI_Curves() { Stop_Feature_Not_Available("The input M-EI curves"); }

NodeState g_Nodes;
void Reset_Node_State() { g_Nodes = NodeState{}; }

}  // namespace torvi
