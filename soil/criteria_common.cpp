// Shared pieces of the clay and sand p-y criteria.  Units: lb, in | kN, m.
#include "soil/criteria_common.h"

#include <cmath>

#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/unit_labels.h"
#include "input/input_model.h"
#include "pile/pile_properties.h"
#include "pile/pile_solution.h"
#include "soil/py_frame.h"
#include "soil/soil_properties.h"

namespace torvi {

// Interpolates linearly in z between the top and bottom moduli over the layer's depth span, e.g.
// kTop 100, kBottom 200, layer 10..30, z 15 gives 100 + 100 * 5 / 20 = 125.
double fn_Layer_k_At_Depth(int32_t k, double z) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const double top = s.kTop[k], bottom = s.kBottom[k];
    const double thickness = s.XLayerBottom[k] - s.XLayerTop[k];
    // Equal end values or a layer of zero thickness return kTop and skip the division by zero.
    if (top == bottom || !(thickness != 0.0)) return top;
    return top + (bottom - top) * (z - s.XLayerTop[k]) / thickness;
}

// Each lookup can stop the run, so the status is checked after each one and the later fields stay
// unread.
bool Read_Clay_Curve_Soil(int32_t k, int32_t i, ClayCurveSoil* s) {
    s->cyclic = g_Input.Options.b_CyclicLoading;
    s->z = PY_Curve_Depth(i);
    s->x_g = s->z - g_Input.SoilProfile.GroundSurfaceDepth;
    s->x = fn_PY_Formula_Depth(k, s->z, -1e-8);
    s->pmult = fn_P_Multiplier_At_Depth(s->z);
    if (Run_Failed()) return false;
    s->ymult = fn_Y_Multiplier_At_Depth(s->z);
    if (Run_Failed()) return false;
    // Fills g_PileAtX at the node's position, which the width read on the next line depends on.
    Get_Pile_Properties_At_X(g_Nodes.XNode[i]);
    s->b = g_PileAtX.PileWidthAtX;
    s->c = fn_c(s->z);
    if (Run_Failed()) return false;
    s->at_interface = g_SoilProps.b_AtNode;
    return true;
}

// A zero strength passes only at the layer's top node, e.g. i == i_LayerTopNode with c = 0 is not
// missing.
bool Cohesion_Missing(int32_t i, double c) { return (i > g_PY.i_LayerTopNode && c < 1e-10) || c < 0.0; }

bool Check_Layer_k_Bottom(int32_t k) {
    const SoilProfileData& s = g_Input.SoilProfile;
    if (!(s.kTop[k] > 0.0) || !(s.kBottom[k] < 0.0)) return true;
    const bool comma = g_Files.report.comma;
    Stop_With_Input_Error(57, "INP057",
                          {Format_Integer(k, 0), Format_Fixed(s.kBottom[k], 0, 3, comma),
                           Trim_Right(g_Units.c_UnitSubgradeModulus), Format_Fixed(s.kTop[k], 0, 3, comma)});
    return false;
}

// With kClayBandsPsi, c = 10 psi lies between 6.94 and 13.89 and falls in band 1.
int32_t Strength_Band(double c, const std::array<double, 3>& bounds) {
    if (c < bounds[0]) return 0;
    if (c < bounds[1]) return 1;
    if (c < bounds[2]) return 2;
    return 3;
}

bool Units_Have_Defaults() {
    const int32_t u = g_Input.Options.IUNITS;
    return u == 1 || u == 2;
}

bool Side_Factor_Zero_As_Negative(double s, double* factor) {
    const double beta = g_Input.BatterSlope.EffectiveSlopeAngle;
    *factor = 1.0;
    // Flat ground returns with the factor left at 1.
    if (!(std::fabs(beta) > 1e-20)) return true;
    SideFactors f;
    if (!Compute_Side_Factors(1.0, &f)) return false;
    // A movement of zero counts as not above 1e-20, so it lies on the same side as a negative
    // beta.
    const bool same_side = (s > 1e-20) == (beta > 1e-20);
    *factor = same_side ? f.f_down : f.f_up;
    return true;
}

void Stop_No_Default_In_Generic_Units(const char* criterion, const char* what) {
    Stop_With_Runtime_Error(83, "RUN083", {what, criterion});
}

}  // namespace torvi
