// The input echo.  Its report pages are not written yet: this stand-in does
// the data work every run needs and refuses the inputs whose analysis data
// only the echo completes (Runtime Error No. 53 naming what is missing).
#include "report/echo.h"

#include "core/error_stop.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "input/input_model.h"
#include "report/echo_soil_layers.h"
#include "report/echo_user_bending_curves.h"
#include "report/lrfd_echo.h"

namespace torvi {

// The input echo's report pages are not written yet.  The echo also
// completes analysis data; this stand-in does the one part every run needs
// (the reset of a zero convergence tolerance) and ends the run for the
// inputs whose data only the echo completes.
void Echo_Input_Data() {
    InputOptions& opt = g_Input.Options;
    if (opt.b_PrintPYCurves != 0) return Stop_Feature_Not_Available("The echo of the depths of printed p-y curves");
    const SoilProfileData& soil = g_Input.SoilProfile;
    for (int32_t k = 1; k <= soil.i_Number_of_Layers && k <= kMaxLayers; ++k)
        if (Soil_Model_Is(soil.i_SoilLayer_py_Type[k], "MassRock"))
            return Stop_Feature_Not_Available("The echo of massive rock layers");
    const SectionsData& sections = g_Input.Sections;
    for (int32_t s = 1; s <= sections.i_NumSections && s <= kMaxSections; ++s) {
        const int32_t type = sections.SectionData[s].i_SecType;
        if (type == 13 || type == -13) {
            g_Run.i_CurrentSection = s;
            Echo_User_Bending_Curves();
            if (Run_Failed()) return;
        }
    }
    if (opt.i_Analysis_Type != 2) Echo_Soil_Layers();
    if (opt.b_LRFD) {
        Write_LRFD_Loads_Echo();
        if (Run_Failed()) return;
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

}  // namespace torvi
