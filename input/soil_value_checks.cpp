// Checks of soil-layer values that no p-y criterion can use.
#include "input/soil_value_checks.h"

#include <algorithm>
#include <string>

#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "input/input_model.h"

namespace torvi {

namespace {

constexpr int32_t kNegativeValueError = 58;

// Writes the error of layer k and returns false.  `where` tells where in the
// layer the value was given.
bool Refuse(int32_t k, const char* model, const std::string& what, const std::string& where, double v,
            const char* unit) {
    Stop_With_Input_Error(kNegativeValueError, "INP058",
                          {Format_Integer(k, 0), model, what, where,
                           Format_Message_Real(v, 3, g_Files.report.comma), unit});
    return false;
}

}  // namespace

bool Check_Layer_Moduli_Signs() {
    const SoilProfileData& s = g_Input.SoilProfile;
    const bool si = g_Input.Options.IUNITS == 2;
    const char* stress = si ? "kPa" : "psi";
    const int32_t layers = std::clamp(s.i_Number_of_Layers, 0, kMaxLayers);
    for (int32_t k = 1; k <= layers; ++k) {
        const int32_t model = s.i_SoilLayer_py_Type[k];
        for (const int32_t point : {2 * k - 1, 2 * k}) {
            const std::string where = point == 2 * k - 1 ? "at the top of the layer" : "at the bottom of the layer";
            if (Soil_Model_Is(model, "KS Loess") && s.StrengthQc[point] < 0.0)
                return Refuse(k, "loess", "cone tip resistance qc", where, s.StrengthQc[point], stress);
            if (Soil_Model_Is(model, "Elast SG") && s.StrengthEs[point] < 0.0)
                return Refuse(k, "elastic subgrade", "subgrade modulus Es", where, s.StrengthEs[point],
                              si ? "kN/m3" : "pci");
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
                    return Refuse(k, "residual soil of the Piedmont", t.what, where, t.value, t.unit);
                }
            }
            if (Soil_Model_Is(model, "User p-y")) {
                const int32_t np = std::clamp(s.i_NumUserPYPoints[point], 0, kMaxUserPYPoints);
                for (int32_t i = 1; i <= np; ++i)
                    if (s.UserPY_p[point][i] < 0.0)
                        return Refuse(k, "user-input p-y curve", "soil resistance p of point " + Format_Integer(i, 0),
                                      "of the p-y curve " + where, s.UserPY_p[point][i], si ? "kN/m" : "lb/in");
            }
        }
    }
    return true;
}

}  // namespace torvi
