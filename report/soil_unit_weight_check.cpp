// Plausibility check of the effective unit weights of the soil profile,
// once for the soil layers and once for the rock layers.
//
// Units: unit weights as input, pcf (US) or kN/m3 (SI).
#include "report/soil_unit_weight_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/catalogue.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "core/warnings.h"
#include "input/input_model.h"

namespace torvi {

namespace {

// Plausible effective unit weights; a value equal to a limit is outside.
struct Band {
    double lower, upper;
};
constexpr Band kSoilUS{20.0, 140.0};  // pcf
constexpr Band kSoilSI{3.15, 22.0};   // kN/m3
constexpr Band kRockUS{50.0, 150.0};  // pcf
constexpr Band kRockSI{7.9, 23.6};    // kN/m3

bool Is_Rock_Layer(int32_t model) {
    return Soil_Model_Is(model, "WeakRock") || Soil_Model_Is(model, "Vuggy LS") || Soil_Model_Is(model, "MassRock");
}

// Extremes of the unit weights of one class of layers.  Ties keep the
// earlier layer.  A value that is not a number has no place in the order:
// the first layer holding one is kept apart and reported as the minimum.
struct Extremes {
    bool present = false;  // the profile has a layer of the class
    bool any = false;      // a value that is a number was seen
    double gmin = 0.0, gmax = 0.0;
    int32_t kmin = 0, kmax = 0;
    int32_t nan_layer = 0;

    void Take(double x, int32_t a) {
        if (std::isnan(x)) {
            if (nan_layer == 0) nan_layer = a;
        } else if (!any) {
            any = true;
            gmin = gmax = x;
            kmin = kmax = a;
        } else {
            if (x > gmax) {
                gmax = x;
                kmax = a;
            }
            if (x < gmin) {
                gmin = x;
                kmin = a;
            }
        }
    }
};

Extremes Extremes_Of(bool rock) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const int32_t n = std::clamp(s.i_Number_of_Layers, 0, kMaxLayers);
    Extremes e;
    for (int32_t a = 1; a <= n; ++a) {
        if (Is_Rock_Layer(s.i_SoilLayer_py_Type[a]) != rock) continue;
        e.present = true;
        e.Take(s.GammaEff[2 * a - 1], a);
        e.Take(s.GammaEff[2 * a], a);
    }
    return e;
}

void Extreme_Line(const char* key, int32_t layer, double value, bool us) {
    const std::string k = Format_Integer(layer, 3);
    const std::string v = Format_Fixed(value, 0, 2, g_Files.report.comma);
    Write_Catalogue_Block(key, {k, v, us ? "pcf" : "kN/m3"}, {&g_Files.report});
}

void Check_Class(bool rock) {
    const Extremes e = Extremes_Of(rock);
    if (!e.present) return;
    const int32_t units = g_Input.Options.IUNITS;
    if (units == 3) {
        Write_Catalogue_Block("WGAMMA/generic", {}, {&g_Files.messages, &g_Files.report});
        g_Warnings.b_InputNotePrinted = true;
        return;
    }
    if (units != 1 && units != 2) return;
    const bool us = units == 1;
    const Band band = rock ? (us ? kRockUS : kRockSI) : (us ? kSoilUS : kSoilSI);
    const bool low = e.nan_layer > 0 || (e.any && e.gmin <= band.lower);
    const bool high = e.any && e.gmax >= band.upper;
    if (!low && !high) return;
    const std::string key = std::string("WGAMMA/") + (rock ? "rock/" : "soil/") + (us ? "US/" : "SI/");
    Write_Catalogue_Block(key + "msg", {}, {&g_Files.messages});
    Write_Catalogue_Block(key + "report", {}, {&g_Files.report});
    if (low) {
        if (e.nan_layer > 0) Extreme_Line("WGAMMA/min", e.nan_layer, std::nan(""), us);
        else Extreme_Line("WGAMMA/min", e.kmin, e.gmin, us);
    }
    if (high) Extreme_Line("WGAMMA/max", e.kmax, e.gmax, us);
    if (us) Write_Catalogue_Block("WGAMMA/US/report-end", {}, {&g_Files.report});
    g_Warnings.b_InputNotePrinted = true;
}

}  // namespace

void Check_Soil_Unit_Weights() {
    Check_Class(false);
    Check_Class(true);
}

}  // namespace torvi
