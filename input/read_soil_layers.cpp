// SOIL LAYERS block: layer a owns property point 2a-1 (its top line) and 2a
// (its bottom line).
//
// Units: values are stored as read.  Depths ft | m; unit weight pcf | kN/m3;
// c psf | kPa (WeakRock and Vuggy LS: rock strength psi | kPa); k pci | kN/m3;
// rock moduli psi | kPa; user p-y curves y in | m and p lb/in | kN/m.
#include "input/read_soil_layers.h"

#include <string>

#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "input/block_support.h"
#include "input/input_file.h"
#include "input/input_model.h"
#include "input/item_reader.h"

namespace torvi {

namespace {

constexpr int32_t kLastSoilModel = 17;  // models 1..17 have a p-y criterion
constexpr int32_t kFrozenSoilModel = 18;

// One property line of layer a into point p (top: 2a-1, bottom: 2a).  `k`
// receives the k item of models that have one.  Returns false after an
// input error.
bool Read_Property_Line(int32_t model, int32_t p, double& k) {
    SoilProfileData& s = g_Input.SoilProfile;
    using T = ItemTarget;
    if (Soil_Model_Is(model, "SoftClay") || Soil_Model_Is(model, "StfClyAW"))
        return Read_Items({T::Real(&s.GammaEff[p]), T::Real(&s.StrengthC[p]), T::Real(&s.StrengthE50[p])});
    if (Soil_Model_Is(model, "SoftClyJ"))
        return Read_Items({T::Real(&s.GammaEff[p]), T::Real(&s.StrengthC[p]), T::Real(&s.StrengthE50[p]),
                           T::Real(&s.StrengthJ[p])});
    if (Soil_Model_Is(model, "StfClyBW") || Soil_Model_Is(model, "StfClyAK"))
        return Read_Items(
            {T::Real(&s.GammaEff[p]), T::Real(&s.StrengthC[p]), T::Real(&s.StrengthE50[p]), T::Real(&k)});
    if (Soil_Model_Is(model, "Sand") || Soil_Model_Is(model, "API Sand"))
        return Read_Items({T::Real(&s.GammaEff[p]), T::Real(&s.StrengthPhi[p]), T::Real(&k)});
    if (Soil_Model_Is(model, "Liq Sand")) return Read_Items({T::Real(&s.GammaEff[p])});
    if (Soil_Model_Is(model, "HyLiqSnd"))
        return Read_Items({T::Real(&s.GammaEff[p]), T::Real(&s.StrengthSPT[p]), T::Real(&s.StrengthSr[p]),
                           T::Real(&s.StrengthE50[p])});
    if (Soil_Model_Is(model, "WeakRock"))
        return Read_Items({T::Real(&s.GammaEff[p]), T::Real(&s.StrengthC[p]), T::Real(&k),
                           T::Real(&s.StrengthRQD[p]), T::Real(&s.StrengthKrm[p])});
    if (Soil_Model_Is(model, "Vuggy LS")) return Read_Items({T::Real(&s.GammaEff[p]), T::Real(&s.StrengthC[p])});
    if (Soil_Model_Is(model, "Piedmont"))
        return Read_Items({T::Real(&s.GammaEff[p]), T::Int(&s.i_PiedmontTestType[p]), T::Real(&s.StrengthSPT[p]),
                           T::Real(&s.StrengthQc[p]), T::Real(&s.StrengthDMT[p]), T::Real(&s.StrengthPMT[p])});
    if (Soil_Model_Is(model, "MassRock"))
        return Read_Items({T::Real(&s.GammaEff[p]), T::Real(&s.StrengthQu[p]), T::Int(&s.i_MassRockType[p]),
                           T::Real(&s.StrengthPoisson[p]), T::Real(&s.StrengthGSI[p]), T::Real(&s.StrengthEi[p]),
                           T::Real(&s.StrengthErm[p])});
    if (Soil_Model_Is(model, "KS Loess")) return Read_Items({T::Real(&s.GammaEff[p]), T::Real(&s.StrengthQc[p])});
    if (Soil_Model_Is(model, "Cem Silt"))
        return Read_Items({T::Real(&s.GammaEff[p]), T::Real(&s.StrengthC[p]), T::Real(&s.StrengthPhi[p]),
                           T::Real(&s.StrengthE50[p]), T::Real(&k)});
    if (Soil_Model_Is(model, "Elast SG")) return Read_Items({T::Real(&s.GammaEff[p]), T::Real(&s.StrengthEs[p])});
    return true;
}

// User p-y curve of point F: the property line (unit weight, number of
// points np) and np lines of y and p.  depth: depth of the curve (ft | m).
bool Read_User_Curve(int32_t f, double depth) {
    SoilProfileData& s = g_Input.SoilProfile;
    s.UserPY_p[f][0] = depth;
    int32_t np = 0;
    if (!Read_Items({ItemTarget::Real(&s.GammaEff[f]), ItemTarget::Int(&np)})) return false;
    if (!Count_Fits(np, kMaxUserPYPoints, "points of a user-input p-y curve")) return false;
    s.i_NumUserPYPoints[f] = np;
    for (int32_t i = 1; i <= np; ++i)
        if (!Read_Items({ItemTarget::Real(&s.UserPY_y[f][i]), ItemTarget::Real(&s.UserPY_p[f][i])})) return false;
    return true;
}

}  // namespace

void Read_Soil_Layers() {
    SoilProfileData& s = g_Input.SoilProfile;
    Message_Line("Reading soil layering data");
    int32_t nl = 0;
    if (!Read_Int(nl)) return;
    if (!Count_Fits(nl, kMaxLayers, "soil layers")) return;
    s.i_Number_of_Layers = nl;
    if (nl <= 0) Note_Count_Without_Lines("soil layers", nl);
    int32_t p = 0;
    for (int32_t a = 1; a <= nl; ++a) {
        int32_t model = 0;
        double top = 0.0, bottom = 0.0;
        if (!Read_Items({ItemTarget::Int(&model), ItemTarget::Real(&top), ItemTarget::Real(&bottom)})) return;
        if (model < 1 || model > kLastSoilModel) {
            // Without a criterion the layer could not be analysed: refuse it
            // here, where the line is known.
            const std::string layer = Format_Integer(a, 0);
            if (model == kFrozenSoilModel)
                Stop_With_Input_Error(6, "INP006/frozen", {layer, Line_Number_I0()});
            else
                Stop_With_Input_Error(6, "INP006", {layer, Line_Number_I0(), Format_Integer(model, 0)});
            return;
        }
        s.i_SoilLayer_py_Type[a] = model;
        s.XLayerTop[a] = top;
        s.XLayerBottom[a] = bottom;
        const int32_t pt = 2 * a - 1, pb = 2 * a;
        if (Soil_Model_Is(model, "User p-y")) {
            if (!Read_User_Curve(pt, top)) return;
            if (!Read_User_Curve(pb, bottom)) return;
        } else {
            if (!Read_Property_Line(model, pt, s.kTop[a])) return;
            if (!Read_Property_Line(model, pb, s.kBottom[a])) return;
        }
        if (Soil_Model_Is(model, "MassRock")) {
            // One rock type and one GSI per layer: the top values.
            s.i_MassRockType[pb] = s.i_MassRockType[pt];
            s.StrengthGSI[pb] = s.StrengthGSI[pt];
        }
        p += 2;
        s.StrengthDepth[p - 1] = top;
        s.GammaDepth[p - 1] = top;
        s.StrengthDepth[p] = bottom;
        s.GammaDepth[p] = bottom;
    }
    s.i_NumStrengthPoints = p;
    s.i_NumGammaPoints = p;
    s.i_Number_of_Layers = p / 2;
    s.GroundSurfaceDepth = s.XLayerTop[1];
}

}  // namespace torvi
