// Hoek-Brown material constant mi by rock type (see the header).
#include "input/hoek_brown_rock_types.h"

#include <algorithm>

#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/run_state.h"
#include "input/input_model.h"

namespace torvi {

namespace {

// Filled at compile time: entry 0 stays empty, codes 1..42 take the named rocks in order, and
// codes 43..71 get mi from their code.
constexpr std::array<HoekBrownRockType, kNumHoekBrownRockTypes + 1> Build_Rock_Types() {
    std::array<HoekBrownRockType, kNumHoekBrownRockTypes + 1> t{};
    // Row 0 is the empty entry; the first loop copies rows 0..42, so this list needs
    // kFirstUserDefinedRockType rows in code order.
    const HoekBrownRockType named[] = {
        {"", "", 0.0},
        {"sedimentary", "anhydrite", 12},
        {"sedimentary", "breccias", 20},
        {"sedimentary", "chalk", 7},
        {"sedimentary", "claystones", 4},
        {"sedimentary", "conglomerates", 21},
        {"sedimentary", "dolomites", 9},
        {"sedimentary", "greywackes", 18},
        {"sedimentary", "gypsum", 10},
        {"sedimentary", "marls", 7},
        {"sedimentary", "sandstones", 17},
        {"sedimentary", "siltstones", 7},
        {"sedimentary", "shales", 6},
        {"sedimentary", "crystalline limestones", 12},
        {"sedimentary", "micritic limestones", 8},
        {"sedimentary", "sparitic limestones", 10},
        {"metamorphic", "amphibolites", 26},
        {"metamorphic", "gneiss", 28},
        {"metamorphic", "hornfels", 19},
        {"metamorphic", "marble", 9},
        {"metamorphic", "metasandstone", 19},
        {"metamorphic", "migmatite", 29},
        {"metamorphic", "phyllites", 7},
        {"metamorphic", "quartzites", 20},
        {"metamorphic", "schists", 10},
        {"metamorphic", "slates", 7},
        {"igneous", "agglomerate", 19},
        {"igneous", "andesite", 25},
        {"igneous", "basalt", 25},
        {"igneous", "breccia", 19},
        {"igneous", "dacite", 25},
        {"igneous", "diabase", 15},
        {"igneous", "diorite", 25},
        {"igneous", "dolerite", 16},
        {"igneous", "gabbro", 27},
        {"igneous", "granite", 32},
        {"igneous", "granodiorite", 29},
        {"igneous", "norite", 20},
        {"igneous", "obsidian", 19},
        {"igneous", "perioditite", 25},
        {"igneous", "porphyries", 20},
        {"igneous", "rhyolite", 25},
        {"igneous", "tuff", 13},
    };
    for (int32_t code = 0; code < kFirstUserDefinedRockType; ++code) t[code] = named[code];
    // User-defined mi = code - 39: code 43 gives 4, code 71 gives 32.
    for (int32_t code = kFirstUserDefinedRockType; code <= kNumHoekBrownRockTypes; ++code)
        t[code] = {"unclassified", "User-defined", static_cast<double>(code - 39)};
    return t;
}

}  // namespace

const std::array<HoekBrownRockType, kNumHoekBrownRockTypes + 1> HoekBrownRockTypes = Build_Rock_Types();

const HoekBrownRockType* fn_HB_Rock_Type(int32_t t) {
    // Code 0 is refused like any code outside 1..71, so the empty entry 0 is never handed out.
    if (t < 1 || t > kNumHoekBrownRockTypes) return nullptr;
    return &HoekBrownRockTypes[t];
}

bool Set_Massive_Rock_Layer_Mi(int32_t a) {
    if (a < 1 || a > kMaxLayers) return false;
    SoilProfileData& s = g_Input.SoilProfile;
    // Layer a's rock type is read at its top point 2a-1; layer 3, for example, reads point 5 and
    // writes mi to points 5 and 6.
    const HoekBrownRockType* rock = fn_HB_Rock_Type(s.i_MassRockType[2 * a - 1]);
    if (!rock) return false;
    s.StrengthMi[2 * a - 1] = rock->mi;
    s.StrengthMi[2 * a] = rock->mi;
    return true;
}

void Stop_Unknown_Rock_Type(int32_t a) {
    // A layer number outside 1..40 reports rock type 0 instead of reading the point array.
    const int32_t t = (a >= 1 && a <= kMaxLayers) ? g_Input.SoilProfile.i_MassRockType[2 * a - 1] : 0;
    Stop_With_Input_Error(61, "INP061", {Format_Integer(a, 0), Format_Integer(t, 0)});
}

void Set_Massive_Rock_Mi() {
    const SoilProfileData& s = g_Input.SoilProfile;
    // The count is clamped to 0..40, so a bad layer count never indexes past the layer arrays.
    const int32_t layers = std::clamp(s.i_Number_of_Layers, 0, kMaxLayers);
    for (int32_t a = 1; a <= layers; ++a) {
        // Layers of any other p-y model keep whatever mi they already have.
        if (!Soil_Model_Is(s.i_SoilLayer_py_Type[a], "MassRock")) continue;
        if (!Set_Massive_Rock_Layer_Mi(a)) {
            // The first layer whose rock type is outside the table stops the run; later layers are
            // not set.
            Stop_Unknown_Rock_Type(a);
            return;
        }
    }
}

}  // namespace torvi
