// Block of a massive-rock layer in the soil-layer echo: the rock's input
// values in input units (stresses psi | kPa) and its rock type, which gives
// the Hoek-Brown constant mi that the massive-rock p-y criterion uses.
#include "report/echo_massive_rock.h"

#include <string>
#include <string_view>

#include "core/fortran_format.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "core/unit_labels.h"
#include "input/hoek_brown_rock_types.h"
#include "input/input_model.h"

namespace torvi {

namespace {

// label, "= " at columns 56-57, the value in 12 columns and, when given, a
// blank and the unit.
void Value_Line(std::string_view label, double value, bool with_stress_unit) {
    FormattedLine line = New_Line(g_Files.report);
    line.Put(label).Tab(56).Put("= ");
    Channel_Put(g_Files.report, line.Str());
    Write_Real_Field(value, 12);
    if (with_stress_unit) Write_Text(g_Units.c_UnitStress);
    else End_Report_Line();
}

}  // namespace

void Echo_Massive_Rock_Layer(int32_t layer) {
    if (layer < 1 || layer > kMaxLayers) return;
    SoilProfileData& s = g_Input.SoilProfile;
    const int32_t t = 2 * layer - 1, b = 2 * layer;
    Value_Line("   Uniaxial compressive strength at top of layer", s.StrengthQu[t], true);
    Value_Line("   Uniaxial compressive strength at bottom of layer", s.StrengthQu[b], true);
    Value_Line("   Poisson's ratio at top of layer", s.StrengthPoisson[t], false);
    Value_Line("   Poisson's ratio at bottom of layer", s.StrengthPoisson[b], false);
    Value_Line("   Option 1: Intact rock modulus at top of layer", s.StrengthEi[t], true);
    Value_Line("             Intact rock modulus at bottom of layer", s.StrengthEi[b], true);
    Value_Line("   Option 1: Geologic Strength Index for layer", s.StrengthGSI[t], false);
    Value_Line("   Option 2: Rock mass modulus at top of layer", s.StrengthErm[t], true);
    Value_Line("             Rock mass modulus at bottom of layer", s.StrengthErm[b], true);
    Report_Line(s.StrengthErm[t] <= 0.0
                    ? "   Option 1 will be used to compute values of rock mass modulus for the p-y curve "
                    : "   Option 2 will use the input value of rock mass modulus to compute the p-y curve ");
    Report_Line("            in massive rock.");

    const int32_t type = s.i_MassRockType[t];
    if (const HoekBrownRockType* rock = fn_HB_Rock_Type(type)) {
        Set_Massive_Rock_Layer_Mi(layer);
        const std::string mi = Format_Integer(static_cast<long long>(rock->mi), 0);
        if (type >= kFirstUserDefinedRockType)
            Report_Line("   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = " + mi);
        else
            Report_Line(std::string("   The rock type is (") + rock->rock_class + ") " + rock->name +
                        ", Hoek-Brown Material Constant mi = " + mi);
    }
    s.StrengthMi[b] = s.StrengthMi[t];
    Report_Blank(2);
}

}  // namespace torvi
