// Depths of printed p-y curves: filter and echo.
//
// Units: depths below the pile head and the ground-surface depth in ft (US
// input) or m; user y-values in in | m.
#include "report/py_output_depths.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "core/unit_labels.h"
#include "input/input_model.h"
#include "report/echo_lines.h"

namespace torvi {

// Checks the depths in input order and stops at the first one refused. Accepted depths stay at the
// front of SpecifiedPYDepth. Example: ground 2 ft, tip 40 ft, depths 5, 10 and 50 keep records 1
// and 2 (count 2, printing on), and record 3 gives error 30 with Depth 50.
PYDepthFilter Keep_Valid_PY_Output_Depths() {
    InputOptions& opt = g_Input.Options;
    PYOutputDepthData& py = g_Input.PYOutputDepths;
    const double ground = g_Input.SoilProfile.GroundSurfaceDepth;
    // The stored count is clamped to the array bound, so a bad count cannot index past
    // SpecifiedPYDepth.
    const int32_t n = std::clamp(py.i_NumPYOutputDepths, 0, kMaxPYOutputDepths);
    PYDepthFilter f;
    // The tip depth is the vertical projection of the pile length, and std::cos takes the batter
    // angle in radians. A length of 40 with angle 0 gives 40.
    f.TipDepth = std::cos(g_Input.BatterSlope.BatterAngle) * g_Input.Sections.PileLength;
    // Both outputs are cleared before the loop and only raised by accepted depths, so a refusal at
    // record 1 leaves p-y printing off and the count at zero.
    opt.b_PrintPYCurves = 0;
    py.i_NumPYOutputDepths = 0;
    for (int32_t k = 1; k <= n; ++k) {
        const double d = py.SpecifiedPYDepth[k].Depth;
        if (d >= ground && d >= 0.0 && d <= f.TipDepth) {
            ++f.i_Accepted;
            if (f.i_Accepted != k) py.SpecifiedPYDepth[f.i_Accepted] = py.SpecifiedPYDepth[k];
            py.i_NumPYOutputDepths = f.i_Accepted;
            opt.b_PrintPYCurves = 1;
            continue;
        }
        // A depth that is not a number lies nowhere on the pile: it is
        // refused like one above the ground surface.
        f.i_Rejected = k;
        // Only a depth below the tip gives 30; a negative depth or one above the ground surface
        // gives 29.
        f.i_Error = d > f.TipDepth ? 30 : 29;
        f.Depth = d;
        break;
    }
    return f;
}

// This runs the filter itself, so it also rewrites i_NumPYOutputDepths and b_PrintPYCurves. The
// section heading is written before any error message.
void Echo_py_Output_Depths() {
    const PYOutputDepthData& py = g_Input.PYOutputDepths;
    const double ground = g_Input.SoilProfile.GroundSurfaceDepth;
    const bool comma = g_Files.report.comma;
    const std::string feet = Unit_Word(g_Units.c_UnitFeet);
    Write_Section_Heading("Specified Depths for Output of p-y Curves");
    const PYDepthFilter f = Keep_Valid_PY_Output_Depths();
    // Error 30 echoes the record number, the refused depth and the tip depth, each with two
    // decimals and the feet label. It returns without writing the table.
    if (f.i_Error == 30) {
        Echo_Input_Error(30, "INP030",
                         {Format_Integer(f.i_Rejected, 0), Format_Fixed(f.Depth, 0, 2, comma), feet,
                          Format_Fixed(f.TipDepth, 0, 2, comma), feet});
        return;
    }
    // Error 29 goes to both files and ends the run with status 129; the return keeps the table
    // from being written after it.
    if (f.i_Error == 29) {
        // The two files carry different wordings of this block.
        Write_Catalogue_Block("INP029/messages", {}, {&g_Files.messages});
        Write_Catalogue_Block("INP029", {}, {&g_Files.report});
        Stop_Run_With_Error(Input_Error_Name(29), 129);
        return;
    }

    const int32_t n = py.i_NumPYOutputDepths;
    Report_Line("Lateral load-transfer (p-y) curves are computed and output at " + Format_Integer(n, 0) + " depths.");
    Report_Line("(Note that load-transfer values are computeded at the specified depths and ");
    Report_Line("may differ from values computed at nodal points )");
    Report_Blank(2);
    Report_Line("Depth      Depth Below Pile Head      Depth Below Ground Surface");
    Report_Line(FormattedLine().Put(" No.").Tab(22).Put(feet).Tab(49).Put(feet).Str());
    Report_Line("-----      ---------------------      --------------------------");
    for (int32_t k = 1; k <= n; ++k) {
        const double d = py.SpecifiedPYDepth[k].Depth;
        // Each row gives the depth below the pile head and, after subtracting the ground-surface
        // depth, below the ground. A depth of 10 with ground at 2 prints 10.000 and 8.000.
        Report_Line(New_Line(g_Files.report).Int(k, 3).Fixed(d, 22, 3).Fixed(d - ground, 27, 3).Str());
    }
    Report_Blank(1);
    Report_Line("Depth of ground surface below top of pile = " + Left_Justified_Real(ground, 15, 4) + " " + feet);

    const std::string length = Unit_Word(g_Units.c_UnitLength);
    for (int32_t k = 1; k <= n; ++k) {
        const PYOutputDepthRecord& rec = py.SpecifiedPYDepth[k];
        // The y-value count is clamped to 0..kMaxPYOutputYValues; a depth with no user y-values
        // gets no sub-table.
        const int32_t values = std::clamp(rec.i_NumYValues, 0, kMaxPYOutputYValues);
        if (values == 0) continue;
        Report_Line("User-specified y-values for p-y curve " + Format_Integer(k, 0) + " at " +
                    Format_Fixed(rec.Depth, 0, 3, comma) + " " + feet);
        Report_Blank(1);
        Report_Line("Point          y-value    ");
        Report_Line(" No.              " + length);
        Report_Line("-----     ----------------");
        for (int32_t j = 1; j <= values; ++j)
            Report_Line(New_Line(g_Files.report).Int(j, 3).Blanks(7).Put(Real_Field(rec.YValue[j], 12)).Str());
        Report_Blank(1);
    }
    Report_Blank(3);
}

}  // namespace torvi
