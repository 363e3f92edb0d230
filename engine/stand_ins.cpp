// Stand-ins for the parts of the engine that this version does not provide
// yet.  Each ends the run with Runtime Error No. 53 naming the missing
// feature as soon as it is asked to do real work, so a run never reports
// success for an analysis it did not perform.

#include "engine/error_stop.h"
#include "engine/fortran_format.h"
#include "engine/load_case_loop.h"
#include "engine/pile_solution.h"
#include "engine/run_files.h"
#include "engine/run_state.h"
#include "input/input_model.h"
#include "input/reader.h"
#include "report/echo.h"
#include "section/moment_curvature.h"
#include "section/section_builders.h"
#include "soil/py_criteria.h"

namespace torvi {

// The input echo's report pages are not written yet.  The echo also
// completes analysis data; this stand-in does the one part every run needs
// (the reset of a zero convergence tolerance) and ends the run for the
// inputs whose data only the echo completes.
void Echo_Input_Data() {
    InputOptions& opt = g_Input.Options;
    if (opt.b_LRFD) return Stop_Feature_Not_Available("The echo of LRFD loads and load combinations");
    if (opt.b_PrintPYCurves != 0) return Stop_Feature_Not_Available("The echo of the depths of printed p-y curves");
    const SoilProfileData& soil = g_Input.SoilProfile;
    for (int32_t k = 1; k <= soil.i_Number_of_Layers && k <= kMaxLayers; ++k)
        if (Soil_Model_Is(soil.i_SoilLayer_py_Type[k], "MassRock"))
            return Stop_Feature_Not_Available("The echo of massive rock layers");
    const SectionsData& sections = g_Input.Sections;
    for (int32_t s = 1; s <= sections.i_NumSections && s <= kMaxSections; ++s) {
        const int32_t type = sections.SectionData[s].i_SecType;
        if (type == 13 || type == -13) return Stop_Feature_Not_Available("The completion of input M-EI curves");
    }
    if (opt.DeflTolerance <= 0.0) {
        if (opt.IUNITS == 1) {
            opt.DeflTolerance = 1.0e-6;
            Report_Line("(Specified convergence tolerance of 0 reset by program to 0.000001 inches)");
        } else {
            opt.DeflTolerance = 2.54e-8;
            Report_Line("(Specified convergence tolerance of 0 reset by program to 2.54E-8 meters)");
        }
        Report_Blank(1);
    }
}
void Compute_Ytop_vs_Pile_Length(int32_t) { Stop_Feature_Not_Available("The pile-head deflection versus pile length"); }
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
