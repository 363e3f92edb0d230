// Checks of soil-layer values that no p-y criterion can use.
#include "input/soil_value_checks.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "core/unit_factors.h"
#include "input/input_model.h"

namespace torvi {

namespace {

constexpr int32_t kNegativeValueError = 58;

// Why a negative value is refused, which selects the text of the block.
enum class Reason {
    NegativeModulus,  // the value enters the soil modulus linearly
    NoMeaning,        // a strength, strain, modulus or unit weight below zero
    ZeroIsDefault,    // 0 or less asks the criterion for its default, but the other
                      // end of the layer is positive: the values pass through zero
};

// The value as the reader of the report can check it against the input:
// F0.3, or ES12.4 where F0.3 would need more than a dozen digits.  Strains
// (`strain`) keep five decimals, or ES12.4 below 0.001, so that a strain of a
// few thousandths is not rounded away.
std::string Value_Text(double v, bool strain = false) {
    const bool comma = g_Files.report.comma;
    if (strain && std::fabs(v) < 1.0e-3) {
        const std::string field = Format_Scientific(v, 12, 4, comma);
        return field.substr(std::min(field.find_first_not_of(' '), field.size()));
    }
    return Format_Message_Real(v, strain ? 5 : 3, comma);
}

// Writes the error of layer k and returns false.  `where` tells where in the
// layer the value was given; `unit` is the unit text (empty for a
// dimensionless value).  `why`, the blocks that tell why a value with no
// meaning below zero is refused only in the analysis, goes between the
// problem and the solution.
bool Refuse(int32_t k, const char* model, const std::string& what, const std::string& where, double v,
            const char* unit, Reason reason = Reason::NegativeModulus, bool strain = false,
            const std::vector<CatalogueLines>& why = {}) {
    if (reason == Reason::NegativeModulus) {
        Stop_With_Input_Error(kNegativeValueError, "INP058",
                              {Format_Integer(k, 0), model, what, where, Value_Text(v), unit});
        return false;
    }
    const std::string unit_text = *unit ? std::string(" ") + unit : std::string();
    if (reason == Reason::ZeroIsDefault) {
        Stop_With_Input_Error(kNegativeValueError, "INP058/default",
                              {Format_Integer(k, 0), model, what, where, Value_Text(v, strain), unit_text});
        return false;
    }
    const std::initializer_list<OutputChannel*> both = {&g_Files.report, &g_Files.messages};
    Write_Catalogue_Block("INP058/value", {Format_Integer(k, 0), model, what, where, Value_Text(v, strain), unit_text},
                          both);
    for (const CatalogueLines& lines : why)
        Write_Catalogue_Block(lines.key, {lines.values[0], lines.values[1], lines.values[2], lines.values[3]}, both);
    Write_Catalogue_Block("INP058/value/solution", {}, both);
    Stop_Run_With_Error(Input_Error_Name(kNegativeValueError), 100 + kNegativeValueError);
    return false;
}

// One value of a property line that must not be negative.  `own_check`:
// the layer's p-y criterion refuses the value itself, with an input error of
// its own, at the first node or printed depth where the value it uses is
// negative (or zero).
struct LayerValue {
    double value;
    const char* what;
    const char* unit;
    Reason reason;
    bool strain;
    bool own_check;
    KeptKind kind;  // what the value is, for a value with an own check
};

// The first negative value that the layer's own criterion refuses where it
// meets it (layer by layer, top line first): layer 0 for none.  Kept as input
// (with its point and its place in the line) until the criteria have been
// through every layer once; none of them met it when the run gets there.
struct PendingNegativeValue {
    int32_t layer = 0;
    int32_t point = 0;
    int32_t item = 0;
    double value = 0.0;
};
constinit PendingNegativeValue g_PendingNegative;

// The name of a model in the error text.
const char* Model_Name(int32_t model) {
    static constexpr struct {
        const char* code;
        const char* name;
    } kNames[] = {{"SoftClay", "soft clay"},
                  {"SoftClyJ", "soft clay with J"},
                  {"StfClyBW", "stiff clay with free water"},
                  {"StfClyAW", "stiff clay without free water"},
                  {"StfClyAK", "stiff clay without free water, with k"},
                  {"Sand", "sand, Reese criterion"},
                  {"API Sand", "sand, API criterion"},
                  {"Liq Sand", "liquefied sand"},
                  {"HyLiqSnd", "hybrid liquefied sand"},
                  {"WeakRock", "weak rock"},
                  {"Vuggy LS", "vuggy limestone"},
                  {"Piedmont", "residual soil of the Piedmont"},
                  {"MassRock", "massive rock"},
                  {"KS Loess", "loess"},
                  {"Cem Silt", "cemented silt"},
                  {"Elast SG", "elastic subgrade"},
                  {"User p-y", "user-input p-y curve"}};
    for (const auto& n : kNames)
        if (Soil_Model_Is(model, n.code)) return n.name;
    return "soil";
}

// The strengths, strains, moduli and unit weight of layer k at `point`
// (2k-1 its top line, 2k its bottom line) that its criterion uses and for
// which a negative value has no meaning, in the order of the line.  Values
// whose criterion gives 0 or less a meaning of its own are left out: the
// modulus k of the sands, of the stiff clays and of cemented silt (a default
// k, or the top value at the bottom) and the Poisson's ratio, GSI and RQD of
// the rocks (each with its own range error).
int32_t Layer_Values(int32_t k, int32_t point, LayerValue* out) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const bool si = g_Input.Options.IUNITS == 2;
    const char* const clay_strength = si ? "kPa" : "psf";
    const char* const stress = si ? "kPa" : "psi";
    const char* const weight = si ? "kN/m3" : "pcf";
    const int32_t model = s.i_SoilLayer_py_Type[k];
    const bool top = point == 2 * k - 1;
    int32_t n = 0;
    auto add = [&](double v, const char* what, const char* unit, Reason reason = Reason::NoMeaning,
                   bool strain = false) { out[n++] = {v, what, unit, reason, strain, false, KeptKind::None}; };
    // A strength or modulus whose criterion refuses a negative value itself.
    auto add_checked = [&](KeptKind kind, double v, const char* what, const char* unit, bool strain = false) {
        out[n++] = {v, what, unit, Reason::NoMeaning, strain, true, kind};
    };

    add(s.GammaEff[point], "effective unit weight", weight);
    const bool clay = Soil_Model_Is(model, "SoftClay") || Soil_Model_Is(model, "SoftClyJ") ||
                      Soil_Model_Is(model, "StfClyBW") || Soil_Model_Is(model, "StfClyAW") ||
                      Soil_Model_Is(model, "StfClyAK");
    if (clay) {
        add_checked(KeptKind::Cohesion, s.StrengthC[point], "undrained shear strength c", clay_strength);
        add(s.StrengthE50[point], "strain epsilon-50", "", Reason::ZeroIsDefault, true);
        // A negative J would take its share off the wedge resistance.
        if (Soil_Model_Is(model, "SoftClyJ")) add(s.StrengthJ[point], "soft-clay factor J", "");
    } else if (Soil_Model_Is(model, "Sand") || Soil_Model_Is(model, "API Sand")) {
        add_checked(KeptKind::FrictionAngle, s.StrengthPhi[point], "friction angle", "degrees");
    } else if (Soil_Model_Is(model, "HyLiqSnd")) {
        add(s.StrengthSPT[point], "blow count (N1)60-cs", si ? "blows/0.3 m" : "blows/ft");
        add(s.StrengthSr[point], "residual shear strength Sr", clay_strength, Reason::ZeroIsDefault);
        add(s.StrengthE50[point], "strain epsilon-50", "", Reason::ZeroIsDefault, true);
    } else if (Soil_Model_Is(model, "WeakRock")) {
        add_checked(KeptKind::RockStrength, s.StrengthC[point], "uniaxial compressive strength", stress);
        add_checked(KeptKind::InitialModulusEir, top ? s.kTop[k] : s.kBottom[k], "initial rock modulus Eir", stress);
        add_checked(KeptKind::StrainFactorKrm, s.StrengthKrm[point], "strain factor krm", "", true);
    } else if (Soil_Model_Is(model, "Vuggy LS")) {
        add_checked(KeptKind::RockStrength, s.StrengthC[point], "uniaxial compressive strength", stress);
    } else if (Soil_Model_Is(model, "MassRock")) {
        add_checked(KeptKind::MassiveRockStrength, s.StrengthQu[point], "uniaxial compressive strength", stress);
        // Ei is used, and refused by the criterion, only where the rock mass
        // modulus is not above 0; beside a positive one at both ends of the
        // layer no node uses it.
        const bool erm_given = s.StrengthErm[2 * k - 1] > 0.0 && s.StrengthErm[2 * k] > 0.0;
        if (erm_given) add(s.StrengthEi[point], "intact rock modulus Ei", stress);
        else add_checked(KeptKind::IntactModulusEi, s.StrengthEi[point], "intact rock modulus Ei", stress);
        add_checked(KeptKind::RockMassModulusErm, s.StrengthErm[point], "rock mass modulus Erm", stress);
    } else if (Soil_Model_Is(model, "Cem Silt")) {
        // Its epsilon-50 is read but not used.
        add_checked(KeptKind::Cohesion, s.StrengthC[point], "undrained shear strength c", clay_strength);
        add_checked(KeptKind::FrictionAngle, s.StrengthPhi[point], "friction angle", "degrees");
    }
    return n;
}

// Input Data Error No. 58 for value `item` of the line at `point` of layer k,
// given as `value`, with the blocks of `why`; returns false.
bool Refuse_Layer_Value(int32_t k, int32_t point, int32_t item, double value,
                        const std::vector<CatalogueLines>& why = {}) {
    LayerValue values[8];
    const int32_t n = Layer_Values(k, point, values);
    if (item < 0 || item >= n) return true;  // not a value of this layer's model
    const LayerValue& v = values[item];
    const char* where = point == 2 * k - 1 ? "at the top of the layer" : "at the bottom of the layer";
    return Refuse(k, Model_Name(g_Input.SoilProfile.i_SoilLayer_py_Type[k]), v.what, where, value, v.unit, v.reason,
                  v.strain, why);
}

// The kept value of layer k at both ends of the layer, as held now; false
// when the item is not a value of the layer's model.
bool Kept_Layer_Values(const PendingNegativeValue& p, LayerValue* top, LayerValue* bottom) {
    LayerValue values[2][8];
    const int32_t n = Layer_Values(p.layer, 2 * p.layer - 1, values[0]);
    Layer_Values(p.layer, 2 * p.layer, values[1]);
    if (p.item < 0 || p.item >= n) return false;
    *top = values[0][p.item];
    *bottom = values[1][p.item];
    return true;
}

// The values of layer k at `point` that enter its soil modulus linearly.
bool Check_Modulus_Values(int32_t k, int32_t point, const std::string& where) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const bool si = g_Input.Options.IUNITS == 2;
    const char* stress = si ? "kPa" : "psi";
    const int32_t model = s.i_SoilLayer_py_Type[k];
    if (Soil_Model_Is(model, "KS Loess") && s.StrengthQc[point] < 0.0)
        return Refuse(k, Model_Name(model), "cone tip resistance qc", where, s.StrengthQc[point], stress);
    if (Soil_Model_Is(model, "Elast SG") && s.StrengthEs[point] < 0.0)
        return Refuse(k, Model_Name(model), "subgrade modulus Es", where, s.StrengthEs[point], si ? "kN/m3" : "pci");
    if (Soil_Model_Is(model, "Piedmont")) {
        // The test of the layer's top line decides which value is used
        // (an unknown test is refused by the criterion).
        const int32_t test = s.i_PiedmontTestType[2 * k - 1];
        const struct {
            double value;
            const char* what;
            const char* unit;
        } tests[] = {{s.StrengthSPT[point], "blow count N60 (SPT)", si ? "blows/0.3 m" : "blows/ft"},
                     {s.StrengthQc[point], "cone tip resistance qc (CPT)", stress},
                     {s.StrengthDMT[point], "dilatometer modulus Edmt", stress},
                     {s.StrengthPMT[point], "pressuremeter modulus Epmt", stress}};
        if (test >= 1 && test <= 4 && tests[test - 1].value < 0.0) {
            const auto& t = tests[test - 1];
            return Refuse(k, Model_Name(model), t.what, where, t.value, t.unit);
        }
    }
    if (Soil_Model_Is(model, "User p-y")) {
        const int32_t np = std::clamp(s.i_NumUserPYPoints[point], 0, kMaxUserPYPoints);
        for (int32_t i = 1; i <= np; ++i)
            if (s.UserPY_p[point][i] < 0.0)
                return Refuse(k, Model_Name(model), "soil resistance p of point " + Format_Integer(i, 0),
                              "of the p-y curve " + where, s.UserPY_p[point][i], si ? "kN/m" : "lb/in");
    }
    return true;
}

}  // namespace

bool Check_Layer_Moduli_Signs(bool criteria_will_run) {
    g_PendingNegative = PendingNegativeValue{};
    const SoilProfileData& s = g_Input.SoilProfile;
    const int32_t layers = std::clamp(s.i_Number_of_Layers, 0, kMaxLayers);
    for (int32_t k = 1; k <= layers; ++k) {
        // The same values at both ends of the layer, in the same order.
        LayerValue ends[2][8];
        const int32_t n = Layer_Values(k, 2 * k - 1, ends[0]);
        Layer_Values(k, 2 * k, ends[1]);
        for (const int32_t end : {0, 1}) {
            const int32_t point = 2 * k - 1 + end;
            const std::string where = end == 0 ? "at the top of the layer" : "at the bottom of the layer";
            for (int32_t i = 0; i < n; ++i) {
                const LayerValue& v = ends[end][i];
                // A value whose 0 or less asks for the criterion's default is
                // taken so when the layer's other end asks for it too (or gives
                // 0); against a positive other end the interpolated values
                // would pass through zero, near which they mean nothing.
                const bool refused =
                    v.value < 0.0 && (v.reason != Reason::ZeroIsDefault || ends[1 - end][i].value > 0.0);
                if (!refused) continue;
                if (v.own_check && criteria_will_run) {
                    if (g_PendingNegative.layer == 0) g_PendingNegative = {k, point, i, v.value};
                    continue;
                }
                return Refuse_Layer_Value(k, point, i, v.value);
            }
            if (!Check_Modulus_Values(k, point, where)) return false;
        }
    }
    return true;
}

KeptNegativeValue Kept_Negative_Value() {
    const PendingNegativeValue& p = g_PendingNegative;
    LayerValue top{}, bottom{};
    if (p.layer == 0 || !Kept_Layer_Values(p, &top, &bottom)) return {};
    return {p.layer, top.kind, Model_Name(g_Input.SoilProfile.i_SoilLayer_py_Type[p.layer]), top.value, bottom.value};
}

std::string Kept_Value_Text(double value) {
    const PendingNegativeValue& p = g_PendingNegative;
    LayerValue top{}, bottom{};
    if (p.layer == 0 || !Kept_Layer_Values(p, &top, &bottom)) return std::string();
    // The clays' c is given in psf and held in psi once converted.
    if (top.kind == KeptKind::Cohesion && g_Input.Options.IUNITS == 1 && g_Input.Reader.b_UnitsConverted)
        value *= kSquareInchesPerSquareFoot;
    const std::string text = Value_Text(value, top.strain);
    return *top.unit ? text + " " + top.unit : text;
}

bool Refuse_Pending_Negative_Value(const std::vector<CatalogueLines>& why) {
    const PendingNegativeValue p = g_PendingNegative;
    if (p.layer == 0) return true;
    g_PendingNegative = PendingNegativeValue{};
    return Refuse_Layer_Value(p.layer, p.point, p.item, p.value, why);
}

void Reset_Soil_Value_Checks() { g_PendingNegative = PendingNegativeValue{}; }

}  // namespace torvi
