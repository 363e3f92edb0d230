// Stand-ins for the parts of the engine that this version does not provide
// yet.  Each ends the run with Runtime Error No. 53 naming the missing
// feature as soon as it is asked to do real work, so a run never reports
// success for an analysis it did not perform.
#include <algorithm>
#include <string>

#include "engine/error_stop.h"
#include "engine/fortran_format.h"
#include "engine/load_case_loop.h"
#include "engine/pile_solution.h"
#include "engine/run_files.h"
#include "engine/run_state.h"
#include "input/input_model.h"
#include "input/reader.h"
#include "report/echo.h"
#include "section/mc_tables.h"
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
void Write_Pile_Head_Summary() { Stop_Feature_Not_Available("The pile-head summary"); }
void Compute_Ytop_vs_Pile_Length(int32_t) { Stop_Feature_Not_Available("The pile-head deflection versus pile length"); }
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

// ---------------------------------------------------------------------------
// Stand-in for the curves of elastic and elastic-plastic sections.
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
namespace {

void Elastic_Table_Stand_In() {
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

}  // namespace

// Elastic and elastic-plastic sections get the straight-line table above
// until their closed-form curves are built.
void Compute_Elastic_Section_MEI(int32_t) { Elastic_Table_Stand_In(); }
void Compute_Elastic_Plastic_Section(int32_t) { Elastic_Table_Stand_In(); }

}  // namespace torvi
