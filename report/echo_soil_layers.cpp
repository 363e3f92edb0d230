// Echo of the soil and rock layering: one block per layer naming its p-y
// criterion and restating its input values, notes where a criterion will
// compute defaults, the depth warnings of liquefied sand, the reach of the
// profile below the pile tip; then the unit-weight checks and the summary.
//
// Units: the input as read, before the conversion to internal units.  US:
// depths ft, unit weights pcf, soil strengths psf, rock strengths, rock moduli
// and field-test values psi, subgrade moduli pci, user p-y curves in and
// lb/in.  SI: m, kN/m3, kPa, kN/m3, m and kN/m.
#include "report/echo_soil_layers.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "core/unit_labels.h"
#include "core/warnings.h"
#include "input/block_support.h"
#include "input/input_model.h"
#include "report/echo_massive_rock.h"
#include "report/soil_summary_table.h"
#include "report/soil_unit_weight_check.h"

namespace torvi {

namespace {

using Column = std::array<double, kMaxPropertyPoints + 1> SoilProfileData::*;

// Depth below the ground surface beyond which the liquefied-sand criteria
// are not recommended: 6 m, in feet for US input.
constexpr double kLiquefiedDepthLimitM = 6.0;
constexpr double kLiquefiedDepthLimitFt = 6.0 / 0.3048;

// A value at or below this magnitude asks the criterion for its default.
constexpr double kDefaultValueZero = 1e-10;

enum class Unit { None, Depth, Weight, SoilStrength, RockStrength, Subgrade, Degrees, Percent, Blows };

// One property of a model block: two value lines, "at top of layer" and "at
// bottom of layer".  A null column takes the layer's k pair (kTop, kBottom).
struct Property {
    const char* label;
    Column column;
    Unit unit;
};

constexpr Property kCohesion{"Undrained cohesion", &SoilProfileData::StrengthC, Unit::SoilStrength};
constexpr Property kEpsilon50{"Epsilon-50", &SoilProfileData::StrengthE50, Unit::None};
constexpr Property kJFactor{"p-y J factor", &SoilProfileData::StrengthJ, Unit::None};
constexpr Property kSubgradeK{"Subgrade k", nullptr, Unit::Subgrade};
constexpr Property kFriction{"Friction angle", &SoilProfileData::StrengthPhi, Unit::Degrees};
constexpr Property kResidual{"Residual Strength", &SoilProfileData::StrengthSr, Unit::SoilStrength};
constexpr Property kSptCs{"SPT (N1)60-cs", &SoilProfileData::StrengthSPT, Unit::Blows};
constexpr Property kRockQu{"Uniaxial compressive strength", &SoilProfileData::StrengthC, Unit::RockStrength};
constexpr Property kRockModulus{"Initial modulus of rock", nullptr, Unit::RockStrength};
constexpr Property kRQD{"RQD of rock", &SoilProfileData::StrengthRQD, Unit::Percent};
constexpr Property kKrm{"k rm of rock", &SoilProfileData::StrengthKrm, Unit::None};
constexpr Property kConeTip{"Cone tip resistance", &SoilProfileData::StrengthQc, Unit::RockStrength};
constexpr Property kElasticSubgrade{"Elastic subgrade", &SoilProfileData::StrengthEs, Unit::Subgrade};
constexpr Property kSptN60{"SPT N60", &SoilProfileData::StrengthSPT, Unit::Blows};
constexpr Property kDilatometer{"Dilatometer modulus", &SoilProfileData::StrengthDMT, Unit::RockStrength};
constexpr Property kPressuremeter{"Pressuremeter modulus", &SoilProfileData::StrengthPMT, Unit::RockStrength};

// Notes a model's block may carry after its value lines.
enum Note : unsigned {
    kNoteE50WithBlank = 1u << 0,  // default epsilon-50, followed by an empty line
    kNoteE50 = 1u << 1,           // default epsilon-50, no empty line
    kNoteSubgradeK = 1u << 2,     // default subgrade k
    kNoteLiquefied = 1u << 3,     // depth warning of liquefied sand
    kNoteHybrid = 1u << 4,        // depth warning and input notes of hybrid liquefied sand
};

// The block of each p-y criterion: its code, the phrase of its layer line,
// its properties in order and its notes.  HyLiqSnd chooses its first
// property from the input; Piedmont writes its field-test lines; User p-y
// tabulates its curves; MassRock has a block of its own.
struct ModelBlock {
    const char* code;
    const char* phrase;
    std::array<const Property*, 4> properties;
    unsigned notes;
};

constexpr ModelBlock kModelBlocks[] = {
    {"SoftClay", " is soft clay, p-y criteria by Matlock, 1970", {&kCohesion, &kEpsilon50}, kNoteE50WithBlank},
    {"SoftClyJ", " is soft clay with user-defined J, p-y criteria by Matlock, 1970",
     {&kCohesion, &kEpsilon50, &kJFactor}, kNoteE50WithBlank},
    {"StfClyBW", " is stiff clay with water-induced erosion", {&kCohesion, &kEpsilon50, &kSubgradeK},
     kNoteE50WithBlank | kNoteSubgradeK},
    {"StfClyAW", " is stiff clay without free water", {&kCohesion, &kEpsilon50}, kNoteE50},
    {"StfClyAK", " is stiff clay with user-defined k-value", {&kCohesion, &kEpsilon50, &kSubgradeK},
     kNoteE50 | kNoteSubgradeK},
    {"Sand", " is sand, p-y criteria by Reese et al., 1974", {&kFriction, &kSubgradeK}, kNoteSubgradeK},
    {"API Sand", " is sand, p-y criteria by API RP-2A, 1987", {&kFriction, &kSubgradeK}, kNoteSubgradeK},
    {"Liq Sand", " is liquefiable sand, by Rollins et al., 2004", {}, kNoteLiquefied},
    {"HyLiqSnd", " is hybrid liquefied sand, by Franke & Rollins, 2013", {}, kNoteHybrid},
    {"WeakRock", " is weak rock, p-y criteria by Reese, 1997", {&kRockQu, &kRockModulus, &kRQD, &kKrm}, 0},
    {"Vuggy LS", " is strong rock (vuggy limestone)", {&kRockQu}, 0},
    {"Cem Silt", " is cemented silt with cohesion and friction", {&kCohesion, &kFriction, &kEpsilon50, &kSubgradeK},
     kNoteE50 | kNoteSubgradeK},
    {"KS Loess", " is loess silt", {&kConeTip}, 0},
    {"Piedmont", " is Piedmont residual soil", {}, 0},
    {"Elast SG", " is modelled using an elastic subgrade modulus", {&kElasticSubgrade}, 0},
    {"User p-y", " is modelled using user-specified p-y curves", {}, 0},
    {"MassRock", " is massive rock, p-y criteria by Liang et al., 2009", {}, 0},
};

const ModelBlock* Block_Of(int32_t model) {
    for (const ModelBlock& b : kModelBlocks)
        if (Soil_Model_Is(model, b.code)) return &b;
    return nullptr;
}

bool Is(const ModelBlock& b, std::string_view code) { return code == b.code; }

bool US_Units() { return g_Input.Options.IUNITS == 1; }

std::string Unit_Text(Unit u) {
    switch (u) {
        case Unit::None: return "";
        case Unit::Depth: return Trim_Right(g_Units.c_UnitFeet);
        case Unit::Weight: return Trim_Right(g_Units.c_UnitWeight);
        case Unit::SoilStrength: return Trim_Right(g_Units.c_UnitPressure);
        case Unit::RockStrength: return Trim_Right(g_Units.c_UnitStress);
        case Unit::Subgrade: return Trim_Right(g_Units.c_UnitSubgradeModulus);
        case Unit::Degrees: return "deg.";
        case Unit::Percent: return "%";
        case Unit::Blows: return US_Units() ? "blows/ft" : "blows/0.3 m";
    }
    return "";
}

// A real in fixed point in a field of `width` columns, left-adjusted, its
// trailing blanks dropped.
std::string Left_Adjusted_Fixed(double value, int width, int decimals) {
    const std::string field = Format_Fixed(value, width, decimals, g_Files.report.comma);
    const std::size_t first = field.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : Trim_Right(field.substr(first));
}

// The layer being listed and the first of its values that is not a finite
// number (its label), which makes the layer an input error.
struct LayerEcho {
    int32_t a = 0;
    std::string bad_value;

    void Check(double v, std::string_view label) {
        if (bad_value.empty() && !std::isfinite(v)) bad_value = Trim_Right(label.substr(label.find_first_not_of(' ')));
    }
};

// Label, "= " in columns 56-57, the value in 12 columns, a blank and the unit.
void Value_Line(std::string_view label, double value, Unit unit, LayerEcho& echo) {
    Channel_Put(g_Files.report, New_Line(g_Files.report).Put(label).Tab(56).Put("= ").Str());
    Write_Real_Field(value, 12);
    const std::string u = Unit_Text(unit);
    if (!u.empty()) Channel_Put(g_Files.report, " " + u);
    End_Report_Line();
    echo.Check(value, label);
}

void Property_Lines(const Property& prop, LayerEcho& echo) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const int32_t a = echo.a;
    const double top = prop.column ? (s.*prop.column)[2 * a - 1] : s.kTop[a];
    const double bottom = prop.column ? (s.*prop.column)[2 * a] : s.kBottom[a];
    const std::string label = std::string("   ") + prop.label;
    Value_Line(label + " at top of layer", top, prop.unit, echo);
    Value_Line(label + " at bottom of layer", bottom, prop.unit, echo);
}

// Conditions on input values; a not-a-number meets none of them.
bool Near_Zero(double v) { return std::fabs(v) <= kDefaultValueZero; }
bool Not_Zero(double v) { return v > 0.0 || v < 0.0; }

// Field-test lines of a Piedmont layer, chosen by the test of its top point.
void Piedmont_Lines(LayerEcho& echo) {
    struct Test {
        const char* line;
        const Property* property;
    };
    static const Test kTests[] = {
        {"   The type of field test is the Standard Penetration Test (SPT)", &kSptN60},
        {"   The type of field test is the Cone Penetration Test (CPT)", &kConeTip},
        {"   The type of field test is the Dilatometer Test (DMT)", &kDilatometer},
        {"   The type of field test is the Pressuremeter Test (PMT)", &kPressuremeter},
    };
    const int32_t type = g_Input.SoilProfile.i_PiedmontTestType[2 * echo.a - 1];
    if (type < 1 || type > 4) return;
    Report_Line(kTests[type - 1].line);
    Property_Lines(*kTests[type - 1].property, echo);
}

void Model_Value_Lines(const ModelBlock& block, LayerEcho& echo) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const int32_t t = 2 * echo.a - 1, b = 2 * echo.a;
    if (Is(block, "HyLiqSnd")) {
        // The residual strength, when given at either end, is used in lieu of
        // the blow count.
        Property_Lines(Not_Zero(s.StrengthSr[t]) || Not_Zero(s.StrengthSr[b]) ? kResidual : kSptCs, echo);
        Property_Lines(kEpsilon50, echo);
        return;
    }
    if (Is(block, "Piedmont")) return Piedmont_Lines(echo);
    for (const Property* prop : block.properties)
        if (prop) Property_Lines(*prop, echo);
}

// Bottom of the layer deeper below the ground surface than the limit of the
// liquefied-sand criteria (no check with generic units).
bool Below_Liquefied_Depth_Limit(int32_t a) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const double depth = s.XLayerBottom[a] - s.GroundSurfaceDepth;
    switch (g_Input.Options.IUNITS) {
        case 1: return depth > kLiquefiedDepthLimitFt;
        case 2: return depth > kLiquefiedDepthLimitM;
        default: return false;
    }
}

void Depth_Warning(std::string_view key) {
    Write_Catalogue_Block(key, {}, {&g_Files.report});
    Record_Warning(-354);
}

void Notes(const ModelBlock& block, int32_t a) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const int32_t t = 2 * a - 1, b = 2 * a;
    if ((block.notes & (kNoteE50WithBlank | kNoteE50)) && Near_Zero(s.StrengthE50[t])) {
        Report_Line("   NOTE: Default values for Epsilon-50 will be computed for this layer.");
        if (block.notes & kNoteE50WithBlank) Report_Blank(1);
    }
    if ((block.notes & kNoteSubgradeK) && Near_Zero(s.kTop[a]) && Near_Zero(s.kBottom[a]))
        Report_Line("   NOTE: Default values for subgrade k will be computed for this layer.");
    if ((block.notes & kNoteLiquefied) && Below_Liquefied_Depth_Limit(a))
        Depth_Warning(US_Units() ? "W354/echo/US" : "W354/echo/SI");
    if (!(block.notes & kNoteHybrid)) return;
    if (Below_Liquefied_Depth_Limit(a)) Depth_Warning("W354/echo/hybrid");
    if (s.StrengthSPT[t] <= 0.0 && s.StrengthSPT[b] <= 0.0) {
        Report_Line("   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.");
        Report_Line("          so values of residual strength and epsilon-50 will be computed ");
        Report_Line("          from the correlations documented in the Torvi Technical Manual. ");
        Report_Blank(1);
    }
    if (s.StrengthSPT[t] > 0.0 && s.StrengthSPT[b] > 0.0 && s.StrengthSr[t] > 0.0 && s.StrengthSr[b] > 0.0) {
        Report_Line("   Note:  Non-zero values were input for both SPT blowcount and residual ");
        Report_Line("          shear strength. In this case, the input values for residual shear ");
        Report_Line("          will be used in lieu of the values of SPT blowcount in computation ");
        Report_Line("          of the hybrid p-y curves for the liquefied sand. ");
        Report_Blank(1);
    }
    if (s.StrengthE50[t] > 0.0) {
        Report_Line("   Note:  Non-zero values were input for epsilon-50. In this case, the input ");
        Report_Line("          values of epsilon-50 will be used in lieu of SPT blowcount when ");
        Report_Line("          computing the hybrid p-y curves for liquefied sand. ");
        Report_Blank(1);
    }
}

// Table of the user p-y curve of point p (2a-1 top, 2a bottom).  Returns
// false after a runtime error (a point count beyond the table).
bool User_Curve_Table(int32_t p, LayerEcho& echo) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const bool top = p == 2 * echo.a - 1;
    const std::string layer = Format_Integer(echo.a, 0);
    const double depth = s.UserPY_p[p][0];
    if (top) {
        Report_Blank(2);
        Report_Line("User-specified p-y curve at top of layer " + layer + " at depth = " +
                    Left_Adjusted_Fixed(depth, 15, 4) + " " + g_Units.c_UnitFeet);
    } else {
        Report_Blank(1);
        Report_Line("User-specified p-y curve at bottom of layer " + layer + " at depth = " +
                    Format_Fixed(depth, 0, 4, g_Files.report.comma) + " " + g_Units.c_UnitFeet);
    }
    Report_Blank(1);
    echo.Check(depth, top ? "depth of the p-y curve at top of layer" : "depth of the p-y curve at bottom of layer");
    const int32_t n = s.i_NumUserPYPoints[p];
    if (n > kMaxUserPYPoints) {
        Stop_With_Runtime_Error(93, "RUN093/curve", {top ? "top" : "bottom", layer, Format_Integer(n, 0),
                                                     Format_Integer(kMaxUserPYPoints, 0)});
        return false;
    }
    Report_Line("Point                y                     p     ");
    if (g_Input.Options.IUNITS == 1) Report_Line(" No.              inches                lb/inch  ");
    if (g_Input.Options.IUNITS == 2) Report_Line(" No.              meters                  kN/m   ");
    Report_Line("-----          ------------          ------------");
    for (int32_t i = 1; i <= n; ++i) {
        Write_Integer_Field(i, 3);
        Write_Blanks(12);
        Write_Real_Field(s.UserPY_y[p][i], 12);
        Write_Blanks(10);
        Write_Real_Field(s.UserPY_p[p][i], 12);
        End_Report_Line();
        const std::string point = "point " + Format_Integer(i, 0) + " of the p-y curve at " +
                                  (top ? "top" : "bottom") + " of layer";
        echo.Check(s.UserPY_y[p][i], "y of " + point);
        echo.Check(s.UserPY_p[p][i], "p of " + point);
    }
    return true;
}

// Values of a massive-rock layer that its own block echoes.
void Check_Massive_Rock_Values(LayerEcho& echo) {
    struct Item {
        const char* label;
        Column column;
    };
    static const Item kItems[] = {
        {"Uniaxial compressive strength", &SoilProfileData::StrengthQu},
        {"Poisson's ratio", &SoilProfileData::StrengthPoisson},
        {"Intact rock modulus", &SoilProfileData::StrengthEi},
        {"Geologic Strength Index", &SoilProfileData::StrengthGSI},
        {"Rock mass modulus", &SoilProfileData::StrengthErm},
    };
    const SoilProfileData& s = g_Input.SoilProfile;
    for (const Item& item : kItems) {
        echo.Check((s.*item.column)[2 * echo.a - 1], std::string(item.label) + " at top of layer");
        echo.Check((s.*item.column)[2 * echo.a], std::string(item.label) + " at bottom of layer");
    }
}

// Input error block of the echo: run-message file first, then the report.
void Echo_Input_Error(int number, std::string_view key, std::initializer_list<std::string_view> values) {
    Stop_Input_Error_To(number, key, values, {&g_Files.messages, &g_Files.report});
}

// Block of layer a.  Returns false after a runtime error.
bool Layer_Block(int32_t a) {
    SoilProfileData& s = g_Input.SoilProfile;
    s.XLayerTop[a + 1] = s.XLayerBottom[a];
    const int32_t model = s.i_SoilLayer_py_Type[a];
    const ModelBlock* block = Block_Of(model);
    if (!block) {
        // Frozen soil and the undefined codes have no p-y criterion: such a
        // layer cannot be analysed.
        Echo_Input_Error(79, "INP079/model", {Format_Integer(a, 0), Format_Integer(model, 0)});
        return true;
    }
    LayerEcho echo;
    echo.a = a;
    Report_Line("Layer " + Format_Integer(a, 0) + block->phrase);
    Report_Blank(1);
    Value_Line("   Distance from top of pile to top of layer", s.XLayerTop[a], Unit::Depth, echo);
    Value_Line("   Distance from top of pile to bottom of layer", s.XLayerBottom[a], Unit::Depth, echo);
    Value_Line("   Effective unit weight at top of layer", s.GammaEff[2 * a - 1], Unit::Weight, echo);
    Value_Line("   Effective unit weight at bottom of layer", s.GammaEff[2 * a], Unit::Weight, echo);
    if (Is(*block, "MassRock")) {
        // The massive-rock block goes on from here (its value lines, the
        // option and rock-type lines, its Hoek-Brown constant) and closes
        // itself with its two empty lines.
        Echo_Massive_Rock_Layer(a);
        Check_Massive_Rock_Values(echo);
    } else {
        Model_Value_Lines(*block, echo);
        Report_Blank(1);
        if (Is(*block, "User p-y")) {
            if (!User_Curve_Table(2 * a - 1, echo) || !User_Curve_Table(2 * a, echo)) return false;
            Report_Blank(2);
        } else {
            Notes(*block, a);
            Report_Blank(1);
        }
    }
    if (!echo.bad_value.empty()) Echo_Input_Error(79, "INP079/value", {Format_Integer(a, 0), echo.bad_value});
    return true;
}

}  // namespace

void Echo_Soil_Layers() {
    const SoilProfileData& s = g_Input.SoilProfile;
    const int32_t n = s.i_Number_of_Layers;
    if (n > kMaxLayers) {
        Stop_With_Runtime_Error(93, "RUN093/layers", {Format_Integer(n, 0), Format_Integer(kMaxLayers, 0)});
        return;
    }
    Report_Line(std::string(80, '-'));
    Report_Line(New_Line(g_Files.report).Tab(24).Put("Soil and Rock Layering Information").Str());
    Report_Line(std::string(80, '-'));
    Report_Blank(1);
    Report_Line("The soil profile is modelled using " + Format_Integer(n < 0 ? 0 : n, 0) + " layers");
    Report_Blank(1);
    if (n < 1) {
        // A pile analysis needs soil or rock around the pile.
        Echo_Input_Error(78, "INP078", {});
        return;
    }
    for (int32_t a = 1; a <= n; ++a)
        if (!Layer_Block(a)) return;
    const double below_tip = s.XLayerBottom[n] - g_Input.Sections.PileLength;
    Report_Line(" (Depth of the lowest soil layer extends " + Left_Adjusted_Fixed(below_tip, 15, 3) + " " +
                Trim_Right(g_Units.c_UnitFeet) + " below the pile tip)");
    Report_Blank(1);
    Check_Soil_Unit_Weights();
    Write_Soil_Property_Summary();
}

}  // namespace torvi
