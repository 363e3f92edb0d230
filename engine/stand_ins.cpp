// Stand-ins for the parts of the engine that this version does not provide
// yet.  Each ends the run with Runtime Error No. 53 naming the missing
// feature as soon as it is asked to do real work, so a run never reports
// success for an analysis it did not perform.
#include <algorithm>
#include <string>

#include "engine/error_stop.h"
#include "engine/fortran_format.h"
#include "engine/pile_solution.h"
#include "engine/run_state.h"
#include "input/reader.h"
#include "report/echo.h"
#include "section/mc_tables.h"
#include "section/section_setup.h"
#include "soil/layering.h"

namespace torvi {

void Read_Input_File() { Stop_Feature_Not_Available("The keyword input reader"); }
void Convert_Input_Units_English() { Stop_Feature_Not_Available("The conversion of input units"); }
void Convert_Input_Units_SI() { Stop_Feature_Not_Available("The conversion of input units"); }
void Echo_Input_Data() { Stop_Feature_Not_Available("The input echo"); }
void Write_Pile_Head_Summary() { Stop_Feature_Not_Available("The pile-head summary"); }
void Compute_Layering_Corrections() { Stop_Feature_Not_Available("The layering correction"); }
void Run_Load_Case_Loop() {
    if (g_Run.i_NumAnalysisCases >= 1) Stop_Feature_Not_Available("The lateral load analysis");
}
void Compute_PY_Curves_At_Output_Depths(int32_t) { Stop_Feature_Not_Available("The printing of p-y curves"); }
void Compute_Pile_Head_Stiffness_Matrix() { Stop_Feature_Not_Available("The pile-head stiffness matrix"); }
void Print_Pile_Head_Stiffness_Matrix() {}
void Run_Pushover_Analysis() { Stop_Feature_Not_Available("The pushover analysis"); }
void Pile_Buckling_Analysis() { Stop_Feature_Not_Available("The buckling analysis"); }

// ---------------------------------------------------------------------------
// Stand-in for the section analysis (moment-curvature tables).
//
// Only sections given by their elastic bending properties get a table here:
// input type 11 (elastic) and type 12 (elastic-plastic) of uniform plastic
// moment.  Their curve is a straight line of constant EI = E x I(top) for
// every thrust row, so the pile solution sees the elastic stiffness; a type
// 12 section also gives its nodes the plastic moment Mp(top) and the shear
// capacity of its top, which is all the nodal stiffness update reads of it.
// Every other section, and a type 12 section whose plastic moment varies
// along it, ends the run with Runtime Error No. 53: the run never goes on
// with a made-up stiffness.  No report lines or plot records are written.
// Units: E psi | kPa, I in^4 | m^4, Mp in-lb | kN-m; tables in kip-in^2 and
// kip-in (US) or kN-m^2 and kN-m (SI).
// ---------------------------------------------------------------------------
void Setup_Section_Properties() {
    const int32_t s = g_Run.i_CurrentSection;
    if (s < 1 || s > kMaxSections) {
        Stop_Feature_Not_Available("The section analysis");
        return;
    }
    const SectionRecord& rec = g_Input.Sections.SectionData[s];
    const int32_t type = rec.i_SecType;
    if (type != 11 && type != 12) {
        Stop_Feature_Not_Available("The moment-curvature analysis of section type " + Format_Integer(type, 0));
        return;
    }
    const double mp = rec.SecPlasticMomentTop;
    if (type == 12 && (rec.b_SecTapered || (rec.SecPlasticMomentBottom != 0.0 && rec.SecPlasticMomentBottom != mp))) {
        Stop_Feature_Not_Available("The elastic-plastic analysis of a section with varying plastic moment");
        return;
    }
    const double scale = g_Input.Options.IUNITS == g_Run.i_UnitsUSCS ? 1000.0 : 1.0;
    const double ei = rec.SecElasticE * rec.SecInertiaTop;
    // Curvature step: type 12 reaches Mp at point 100, type 11 uses a scale
    // on which M / curvature is the constant EI.
    const double step = type == 12 && mp > 0.0 && ei > 0.0 ? mp / ei / 100.0 : 10.0;
    const int32_t rows = std::clamp<int32_t>(g_Input.Thrusts.i_NumEIThrusts, 1, kMaxMCRows);
    for (int32_t j = 1; j <= rows; ++j) {
        for (int32_t k = 1; k <= kMaxMCPoints; ++k) {
            const double phi = k * step;
            g_MC.SectionCurvature[s][j][k] = phi;
            g_MC.SectionEI[s][j][k] = ei / scale;
            g_MC.SectionMoment[s][j][k] = phi * ei / scale;
        }
        g_MC.i_NumMEIPoints[s][j] = kMaxMCPoints;
        g_MC.i_YieldPointFlag[s][j] = 0;
        g_MC.i_YieldPointIndex[s][j] = 0;
        g_MC.NomMomentCapacity[s][j] = g_MC.SectionMoment[s][j][kMaxMCPoints] * scale;
    }
    if (type == 12) {
        for (int32_t i = 1; i <= g_Nodes.i_NumNodes && i <= kNodeSlots; ++i) {
            if (g_Nodes.i_NodeSection[i] != s) continue;
            g_Nodes.MpNode[i] = mp;
            g_Nodes.ShearCapNode[i] = rec.SecShearCapacity;
        }
    }
}

}  // namespace torvi
