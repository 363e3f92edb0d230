// Run-level state of one analysis and its reset.
#include "core/run_state.h"

#include <chrono>
#include <string_view>

#include "core/constant_init.h"
#include "core/fortran_format.h"

namespace torvi {

TORVI_CONSTINIT_WITH_TEXT RunControl g_Run;

void Reset_Run_Control() {
    g_Run = RunControl{};
    static const char* const kCodes[kNumSoilModelCodes] = {
        "SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK", "Sand",     "API Sand",
        "Liq Sand", "HyLiqSnd", "WeakRock", "Vuggy LS", "Piedmont", "MassRock", "KS Loess",
        "Cem Silt", "Elast SG", "User p-y", "Frz Soil", "Undefined", "Undefined"};
    for (int k = 1; k <= kNumSoilModelCodes; ++k) g_Run.SoilModelCode[k] = Pad_Right(kCodes[k - 1], 10);
    for (int k = 1; k <= 7; ++k) g_Run.ConcreteModelCodes[k] = k;
    for (int k = 1; k <= 3; ++k) g_Run.SectionMaterialCodes[k] = k;
    for (int k = 1; k <= 10; ++k) g_Run.SteelModelCodes[k] = k;
    // Section type codes are stored out of numerical order: 1..11, 16, 17, 14, 15, 12, 13.
    static const int32_t kTypes[17] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 14, 15, 12, 13};
    for (int k = 1; k <= 17; ++k) g_Run.SectionTypeCodes[k] = kTypes[k - 1];
}

double Wall_Clock_Seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool Soil_Model_Is(int32_t model_number, const char* code) {
    if (model_number < 1 || model_number > kNumSoilModelCodes) return false;
    const std::string stored = Trim_Right(g_Run.SoilModelCode[model_number]);
    const std::string wanted = Trim_Right(code);
    // Codes are compared on their first 8 characters; a 9-character code such
    // as "Undefined" never matches an 8-character dispatch code.
    if (stored.size() > 8 || wanted.size() > 8) return false;
    return stored == wanted;
}

}  // namespace torvi
