// Depths of printed p-y curves kept for the analysis.
#include "report/py_output_depths.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/unit_labels.h"
#include "input/input_model.h"

namespace torvi {

void Keep_PY_Output_Depths() {
    InputOptions& opt = g_Input.Options;
    PYOutputDepthData& d = g_Input.PYOutputDepths;
    const double ground = g_Input.SoilProfile.GroundSurfaceDepth;
    const double tip = std::cos(g_Input.BatterSlope.BatterAngle) * g_Input.Sections.PileLength;
    const int32_t n = std::clamp(d.i_NumPYOutputDepths, 0, kMaxPYOutputDepths);
    opt.b_PrintPYCurves = 0;
    d.i_NumPYOutputDepths = 0;
    for (int32_t k = 1; k <= n; ++k) {
        const double depth = d.SpecifiedPYDepth[k].Depth;
        if (depth >= ground && depth >= 0.0 && depth <= tip) {
            d.SpecifiedPYDepth[++d.i_NumPYOutputDepths] = d.SpecifiedPYDepth[k];
            opt.b_PrintPYCurves = 1;
            continue;
        }
        if (depth > tip) {
            const bool comma = g_Files.report.comma;
            const std::string unit = Trim_Right(g_Units.c_UnitFeet);
            Write_Catalogue_Block("INP030",
                                  {Format_Integer(k, 0), Format_Fixed(depth, 0, 2, comma), unit,
                                   Format_Fixed(tip, 0, 2, comma), unit},
                                  {&g_Files.messages, &g_Files.report});
            Stop_Run_With_Error(Input_Error_Name(30), 130);
            return;
        }
        Write_Catalogue_Block("INP029/messages", {}, {&g_Files.messages});
        Write_Catalogue_Block("INP029/report", {}, {&g_Files.report});
        Stop_Run_With_Error(Input_Error_Name(29), 129);
        return;
    }
}

}  // namespace torvi
