// Soil and rock properties at a depth below the pile head (see the header
// for units and errors).  The tables are scanned linearly: at most 80 points,
// no allocation, called for every node of every iteration.
#include "soil/soil_properties.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "core/unit_labels.h"
#include "input/input_model.h"
#include "pile/pile_solution.h"

namespace torvi {

// Shared lookup state: each call of fn_c, fn_HB_qu_at_Depth_X or fn_Strength_If_Defined rewrites
// b_AtNode for its own X, so a reader must take it before the next strength lookup.
constinit SoilPropertyState g_SoilProps;

// Assigning a default-built state puts b_AtNode back to false.
void Reset_Soil_Property_State() { g_SoilProps = SoilPropertyState{}; }

namespace {

using Column = std::array<double, kMaxPropertyPoints + 1>;

// Tolerance in internal depth units for matching X against strength points and layer boundaries;
// the exact-match functions below compare with == and do not use it.
constexpr double kDepthTolerance = 1e-6;
const char* const kSupportAddress = "Malvex support";

bool Comma() { return g_Files.report.comma; }
std::string Sci12_4(double x) { return Format_Scientific(x, 12, 4, Comma()); }
std::string F0(double x, int d) { return Format_Fixed(x, 0, d, Comma()); }
std::string Unit_Length() { return Trim_Right(g_Units.c_UnitLength); }

// The count is clamped so that a negative or oversized input count never indexes outside a Column,
// whose points are numbered from 1 to kMaxPropertyPoints.
int32_t Num_Strength_Points() {
    return std::clamp(g_Input.SoilProfile.i_NumStrengthPoints, 0, kMaxPropertyPoints);
}
// Clamped like the point count, so loops over layers stay within the layer arrays.
int32_t Num_Layers() { return std::clamp(g_Input.SoilProfile.i_Number_of_Layers, 0, kMaxLayers); }

// ---- Errors -------------------------------------------------------------

void Error_5_c(double X) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const int32_t n = Num_Strength_Points();
    // An empty table reports a last depth of 0 so the message can still be built.
    const double last = n >= 1 ? s.StrengthDepth[n] : 0.0;
    Write_Catalogue_Block("INP005", {F0(X, 4) + " " + Unit_Length(), F0(last, 4) + " " + Unit_Length()},
                          {&g_Files.report, &g_Files.messages});
    // After the stop the caller goes on and returns 0; Strength_At_Depth relies on this.
    Stop_Run_With_Error(Input_Error_Name(5), 105);
}

void Error_5_qu(double X) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const int32_t n = Num_Strength_Points();
    const double last = n >= 1 ? s.StrengthDepth[n] : 0.0;
    const std::string x = F0(X, 4) + " " + Unit_Length(), d = F0(last, 4) + " " + Unit_Length();
    // The qu variant sends different catalogue texts to the report and to the message file, with
    // the same two depth arguments.
    Write_Catalogue_Block("INP005/qu", {x, d}, {&g_Files.report});
    Write_Catalogue_Block("INP005/qu-msg", {x, d}, {&g_Files.messages});
    Stop_Run_With_Error(Input_Error_Name(5), 105);
}

void Error_60(double X, bool rock) {
    if (rock) {
        // The rock text carries no length unit after the depth.
        Write_Catalogue_Block("INP060/qu", {F0(X, 3)}, {&g_Files.report, &g_Files.messages});
    } else {
        Write_Catalogue_Block("INP060", {F0(X, 3) + " " + Unit_Length()}, {&g_Files.report, &g_Files.messages});
    }
    Stop_Run_With_Error(Input_Error_Name(60), 160);
}

// Free-format diagnostic of an interface pair the interface rules do not
// allow (Runtime Error No. 30).
void Error_30(double X, int32_t class_above, int32_t class_below, int32_t i, bool tip, bool rock) {
    const SoilProfileData& s = g_Input.SoilProfile;
    // Each layer owns two table points (top 2k-1, bottom 2k), so the point index i at an interface
    // is a layer bottom and i/2 is the layer above; for example, i = 6 gives layers 3 and 4.
    const int32_t ka = std::clamp(i / 2, 0, kMaxLayerSlots), kb = std::clamp(i / 2 + 1, 0, kMaxLayerSlots);
    // Also limited to the layer count so that code() names a layer that is in the input.
    const int32_t layer_above = std::clamp(std::min(ka, Num_Layers()), 0, kMaxLayerSlots);
    const int32_t layer_below = std::clamp(std::min(kb, Num_Layers()), 0, kMaxLayerSlots);
    // Gives the model code of the layer's p-y type, or ten blanks when the type is outside the
    // code table.
    auto code = [&](int32_t k) {
        const int32_t m = s.i_SoilLayer_py_Type[k];
        return (m >= 1 && m <= kNumSoilModelCodes) ? g_Run.SoilModelCode[m] : std::string(10, ' ');
    };
    // In the rock layout every shared line is indented by one space.
    const std::string lead = rock ? " " : "";
    Report_Blank(2);
    Report_Line(" ***** Runtime Error No. 30 *****");
    Report_Blank(1);
    if (rock) {
        Report_Line(std::string(" Error in fn_HB_qu_at_Depth_X, please report this error and your data file by email to ") +
                    kSupportAddress);
        Report_Blank(1);
        Report_Line(" X value for f(qu) = " + F0(X, 6));
        Report_Line(" Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)");
        Report_Line(" Soil type above        = " + Format_Integer(class_above, 0));
        Report_Line(" Soil type below        = " + Format_Integer(class_below, 0));
    } else {
        Report_Line(std::string("Error in fn_c, please report by email to ") + kSupportAddress);
        Report_Blank(1);
        Report_Line("X depth value for f(c) = " + Format_Fixed(X, 6, 2, Comma()) + " inches = " +
                    Format_Fixed(X / 12.0, 6, 2, Comma()) + " ft");
        Report_Line("Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4 = user input p-y curve)");
        Report_Line("Soil type above        = " + Format_Integer(class_above, 0) + " = " + code(layer_above));
        Report_Line("Soil type below        = " + Format_Integer(class_below, 0) + " = " + code(layer_below));
    }
    Report_Line(lead + "cohesionless           = 2");
    Report_Line(lead + "cohesive               = 1");
    Report_Line(lead + "JBOT index             = " + Format_Integer(i, 0) +
                " = index number of strength value below depth in question");
    Report_Line(lead + "At tip condition       = " + (tip ? "T" : "F") + ", T = true, F = false");
    if (rock) {
        Report_Line(" i_SoilLayer_py_Type(JBOT/2)          = " + Format_Integer(s.i_SoilLayer_py_Type[ka], 0));
        Report_Line(" i_SoilLayer_py_Type(JBOT/2+1)        = " + Format_Integer(s.i_SoilLayer_py_Type[kb], 0));
    } else {
        Report_Line("i_SoilLayer_py_Type(JBOT/2)   = " + Format_Integer(s.i_SoilLayer_py_Type[ka], 0));
        Report_Line("i_SoilLayer_py_Type(JBOT/2+1) = " + Format_Integer(s.i_SoilLayer_py_Type[kb], 0));
    }
    Stop_Run_With_Error(Runtime_Error_Name(30), 230);
}

// The strength table says X is at an interior point but no pair of layers
// meets there: the strength depths and the layer depths disagree.
void Internal_Error_Interface(double X, bool tip, bool rock) {
    const SoilProfileData& s = g_Input.SoilProfile;
    // These are the layer count and the slot below it, not a located pair; they only give the
    // distances printed below a reference.
    const int32_t ktop = Num_Layers(), kbot = std::min(ktop + 1, kMaxLayerSlots);
    auto flag = [](bool b) { return std::string(b ? "T" : "F"); };
    Report_Blank(2);
    Report_Line("Internal error in function C (undrained shear strength)");
    Report_Line("The layer interface cannot be located");
    Report_Line("Please contact Malvex for support");
    Report_Blank(1);
    Report_Line("Elevation             = " + F0(X, 6));
    // b_AtNode holds the result of the lookup that just failed for this X; "middle" is printed as
    // its negation.
    const bool at = g_SoilProps.b_AtNode;
    if (rock) {
        Report_Line("b_XElevAtLayerInterface         = " + flag(at));
        Report_Line("b_XElevInPileMiddle            = " + flag(!at));
        Report_Line("b_XElevAtPileTip               = " + flag(tip));
    } else {
        Report_Line("b_AtInterface         = " + flag(at));
        Report_Line("b_InMiddle            = " + flag(!at));
        Report_Line("b_AtTip               = " + flag(tip));
    }
    Report_Line("b_AtNode              = " + flag(at));
    Report_Line("Layer index above     = " + Format_Integer(ktop, 0));
    Report_Line("Layer index below     = " + Format_Integer(kbot, 0));
    Report_Line("DABS(X-XLayerBottom(KTOP))    = " + F0(std::fabs(X - s.XLayerBottom[ktop]), 6));
    Report_Line("DABS(X-XLayerTop(KBOT))    = " + F0(std::fabs(X - s.XLayerTop[kbot]), 6));
    Stop_Run_With_Error("RUN00999", 999);
}

// ---- Interface rules of fn_c and fn_HB_qu_at_Depth_X ---------------------

enum class Rule { Mean, Upper, UpperPlusHalf, Lower, Zero, LowerPlusHalf, Error };

// Rule by the class of the layer above (row) and below (column), classes 0..5.
constexpr Rule kInterfaceRule[6][6] = {
    // below: 0            1                     2             3                     4             5
    {Rule::Error, Rule::Error, Rule::Error, Rule::Error, Rule::Error, Rule::Error},              // above 0
    {Rule::Error, Rule::Mean, Rule::Upper, Rule::UpperPlusHalf, Rule::Upper, Rule::Upper},       // above 1
    {Rule::Error, Rule::Lower, Rule::Zero, Rule::Lower, Rule::Error, Rule::Error},               // above 2
    {Rule::Error, Rule::LowerPlusHalf, Rule::Upper, Rule::Mean, Rule::Upper, Rule::Upper},       // above 3
    {Rule::Error, Rule::Lower, Rule::Error, Rule::Lower, Rule::Error, Rule::Error},              // above 4
    {Rule::Error, Rule::Lower, Rule::Error, Rule::Lower, Rule::Error, Rule::Error},              // above 5
};

// What stops a strength lookup, each with its own error block.
enum class StrengthFault {
    None,
    BelowTable,     // Input Data Error No. 5
    ZeroThickness,  // Input Data Error No. 60
    NoInterface,    // internal error 999: no pair of layers meets at the point
    NoRule,         // Runtime Error No. 30: no rule for the two classes
};

// Result of one lookup: either a value with its source, or a fault plus the details its error
// block prints. Nothing is written here, which lets fn_Strength_If_Defined reuse the lookup
// silently.
struct StrengthLookup {
    double value = 0.0;
    StrengthFault fault = StrengthFault::None;
    // For the error texts: the table index below the depth, the classes of
    // the layers above and below an interface, the depth is the pile tip.
    int32_t i = 0;
    int32_t class_above = 0, class_below = 0;
    bool tip = false;
    // Below is the default because a value inside a layer is counted as Below.
    StrengthSource source = StrengthSource::Below;
};

// Common body of fn_c (rock = false, column StrengthC) and
// fn_HB_qu_at_Depth_X (rock = true, column StrengthQu with StrengthC on a
// cohesive side), without writing anything: sets b_AtNode alone.
StrengthLookup Look_Up_Strength(double X, bool rock) {
    const SoilProfileData& s = g_Input.SoilProfile;
    // For rock the own column is qu; the interface code below may still switch a cohesive side to
    // c.
    const Column& own = rock ? s.StrengthQu : s.StrengthC;
    const int32_t n = Num_Strength_Points();
    StrengthLookup r;

    // Only interior points 2..n-1 count, so the first and last table depths never mark an
    // interface.
    g_SoilProps.b_AtNode = false;
    for (int32_t j = 2; j <= n - 1; ++j)
        if (std::fabs(X - s.StrengthDepth[j]) <= kDepthTolerance) g_SoilProps.b_AtNode = true;
    // The tip test is exact equality with the pile length, with no tolerance.
    r.tip = X == g_Input.Sections.PileLength;

    // i is the first point from 2 with X <= depth + tolerance. With depths {0,120,120,240} and X =
    // 60, i = 2; with X = 120, i is also 2, the bottom of layer 1.
    for (int32_t j = 2; j <= n && r.i == 0; ++j)
        if (X <= s.StrengthDepth[j] + kDepthTolerance) r.i = j;
    const int32_t i = r.i;
    // This is also reached for any X when the table has fewer than two points, because the search
    // loop does not run.
    if (i == 0) {
        r.fault = StrengthFault::BelowTable;
        return r;
    }
    // The last point is handled before the interface test, so the bottom of the table returns its
    // own value.
    if (std::fabs(X - s.StrengthDepth[n]) <= kDepthTolerance) {
        r.value = own[n];
        return r;
    }

    if (!g_SoilProps.b_AtNode) {
        // Linear interpolation between points i-1 and i: depths 0 and 120 with c 10 and 20 give 10
        // + 30·10/120 = 12.5 at X = 30. A pair with no thickness, or in reverse order, is a fault.
        const double dz = s.StrengthDepth[i] - s.StrengthDepth[i - 1];
        if (dz <= 0.0) r.fault = StrengthFault::ZeroThickness;
        else r.value = own[i - 1] + (X - s.StrengthDepth[i - 1]) * (own[i] - own[i - 1]) / dz;
        return r;
    }

    // At an interface: find the pair of layers that meet at X.
    const int32_t nl = Num_Layers();
    // ktop is the first layer whose bottom, together with the next layer's top, lies within the
    // tolerance of X.
    int32_t ktop = 0;
    for (int32_t k = 1; k + 1 <= nl && ktop == 0; ++k)
        if (std::fabs(X - s.XLayerBottom[k]) < kDepthTolerance && std::fabs(X - s.XLayerTop[k + 1]) < kDepthTolerance)
            ktop = k;
    if (ktop == 0) {
        r.fault = StrengthFault::NoInterface;
        return r;
    }
    // i < n here (X is not the last point), so point i + 1 exists.
    r.class_above = fn_Soil_Class(ktop, s.StrengthC[i]);
    r.class_below = fn_Soil_Class(ktop + 1, s.StrengthC[i + 1]);
    // At the pile tip the layer above supplies the value and the interface rule is skipped.
    if (r.tip) {
        r.value = own[i];
        r.source = StrengthSource::Above;
        return r;
    }

    // In rock mode a cohesive side contributes its c rather than its qu; in fn_c mode both sides
    // are c.
    const double U = (rock && r.class_above != 1) ? s.StrengthQu[i] : s.StrengthC[i];
    const double L = (rock && r.class_below != 1) ? s.StrengthQu[i + 1] : s.StrengthC[i + 1];
    const auto from = [&](double value, StrengthSource source) {
        r.value = value;
        r.source = source;
        return r;
    };
    // fn_Soil_Class returns only 0..5, so the index stays in the table. UpperPlusHalf with U = 10
    // and L = 6 gives (20 + 6)/2 = 13, which is U + L/2.
    switch (kInterfaceRule[r.class_above][r.class_below]) {
        case Rule::Mean: return from((U + L) * 0.5, StrengthSource::Both);
        case Rule::Upper: return from(U, StrengthSource::Above);
        case Rule::UpperPlusHalf: return from((2.0 * U + L) * 0.5, StrengthSource::Both);
        case Rule::Lower: return from(L, StrengthSource::Below);
        case Rule::Zero: return from(0.0, StrengthSource::Zero);
        case Rule::LowerPlusHalf: return from((2.0 * L + U) * 0.5, StrengthSource::Both);
        // Every pair whose rule is Error, including any pair with class 0, falls through to
        // NoRule.
        case Rule::Error: break;
    }
    r.fault = StrengthFault::NoRule;
    return r;
}

// The lookup, with the error block of its fault (the status set, 0 returned).
double Strength_At_Depth(double X, bool rock) {
    // On a fault the matching error block is written and the status is set, then the function
    // returns 0.
    const StrengthLookup r = Look_Up_Strength(X, rock);
    switch (r.fault) {
        case StrengthFault::None: return r.value;
        case StrengthFault::BelowTable:
            if (rock) Error_5_qu(X);
            else Error_5_c(X);
            break;
        case StrengthFault::ZeroThickness: Error_60(X, rock); break;
        case StrengthFault::NoInterface: Internal_Error_Interface(X, r.tip, rock); break;
        case StrengthFault::NoRule: Error_30(X, r.class_above, r.class_below, r.i, r.tip, rock); break;
    }
    return 0.0;
}

// ---- Exact-match functions (J, phi, epsilon-50, RQD) ----------------------

double Interface_Value(double u, double l) {
    // Values below 1e-20, negatives included, count as empty. u = 0 and l = 5 gives 5; u = 4 and l
    // = 6 gives 5; two empty values give u.
    const bool u_zero = u < 1e-20, l_zero = l < 1e-20;
    if (u_zero && l_zero) return u;
    if (u_zero) return l;
    if (l_zero) return u;
    return (u + l) * 0.5;
}

// Value of `col` at X; `upper_at_tip` returns the upper layer's value when X
// is exactly the pile tip.  A depth below the table sets *below_table and
// gives 0.
double Exact_Match_Value(double X, const Column& col, bool upper_at_tip, bool* below_table) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const int32_t n = Num_Strength_Points();
    *below_table = false;
    int32_t i = 0;
    // There is no tolerance here: i is the first point from 2 whose depth is >= X.
    for (int32_t j = 2; j <= n && i == 0; ++j)
        if (s.StrengthDepth[j] >= X) i = j;
    if (i == 0) {
        *below_table = true;
        return 0.0;
    }
    // The last point returns its own value, before any interface pairing.
    if (X == s.StrengthDepth[n]) return col[n];
    if (X == s.StrengthDepth[i]) {
        // X exactly at a point repeated in the next one is an interface. At the pile tip with
        // upper_at_tip the upper layer's value is used; otherwise Interface_Value combines both.
        if (i < n && s.StrengthDepth[i + 1] == s.StrengthDepth[i]) {
            if (upper_at_tip && X == g_Input.Sections.PileLength) return col[i];
            return Interface_Value(col[i], col[i + 1]);
        }
        // A point that is not shared, such as a layer boundary without a repeated depth, returns
        // its own value.
        return col[i];
    }
    const double dz = s.StrengthDepth[i] - s.StrengthDepth[i - 1];
    if (dz <= 0.0) return col[i];  // a zero-thickness pair cannot be interpolated
    return col[i - 1] + (X - s.StrengthDepth[i - 1]) * (col[i] - col[i - 1]) / dz;
}

// Depth of a problem line of Input Data Error No. 4: feet in US runs.
std::string Phi_Depth_Text(double X, bool report) {
    // IUNITS 1 keeps depths in inches, so they are divided by 12 for feet. Only the report text
    // ends with a period.
    if (g_Input.Options.IUNITS == 1) return F0(X / 12.0, 3) + (report ? " feet." : " feet");
    return F0(X, 3) + (report ? " meters." : " meters");
}

}  // namespace

int32_t fn_Soil_Class(int32_t k, double c_at_interface) {
    // An index outside the slots gives class 0, and every interface rule with class 0 is an error.
    if (k < 1 || k > kMaxLayerSlots) return 0;
    const int32_t m = g_Input.SoilProfile.i_SoilLayer_py_Type[k];
    for (const char* code : {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "SoftClyJ"})
        if (Soil_Model_Is(m, code)) return 1;
    // A cemented silt with c = 0 at the interface is treated as cohesionless.
    if (Soil_Model_Is(m, "Cem Silt")) return c_at_interface > 0.0 ? 1 : 2;
    for (const char* code : {"Sand", "API Sand", "Liq Sand", "KS Loess", "HyLiqSnd", "Piedmont"})
        if (Soil_Model_Is(m, code)) return 2;
    for (const char* code : {"WeakRock", "Vuggy LS", "MassRock"})
        if (Soil_Model_Is(m, code)) return 3;
    if (Soil_Model_Is(m, "User p-y")) return 4;
    if (Soil_Model_Is(m, "Elast SG")) return 5;
    return 0;
}

double fn_c(double X) { return Strength_At_Depth(X, false); }

double fn_HB_qu_at_Depth_X(double X) { return Strength_At_Depth(X, true); }

bool fn_Strength_If_Defined(double X, bool rock, double* value, StrengthSource* source) {
    const StrengthLookup r = Look_Up_Strength(X, rock);
    *value = r.value;
    if (source != nullptr) *source = r.source;
    // Unlike fn_c, no block is written and the status is untouched, but b_AtNode is still updated.
    return r.fault == StrengthFault::None;
}

double fn_J_At_Depth(double X) {
    bool below = false;
    // The below-table flag is ignored, so a depth below the table silently gives 0.
    return Exact_Match_Value(X, g_Input.SoilProfile.StrengthJ, true, &below);
}

double fn_E50_At_Depth(double X) {
    bool below = false;
    return Exact_Match_Value(X, g_Input.SoilProfile.StrengthE50, true, &below);
}

double fn_Phi_At_Depth(double X) {
    bool below = false;
    // Uses the upper layer's value at a tip interface, like J and epsilon-50.
    const double v = Exact_Match_Value(X, g_Input.SoilProfile.StrengthPhi, true, &below);
    if (below) {
        Write_Catalogue_Block("INP004", {Phi_Depth_Text(X, true)}, {&g_Files.report});
        Write_Catalogue_Block("INP004/msg", {Phi_Depth_Text(X, false)}, {&g_Files.messages});
        Stop_Run_With_Error(Input_Error_Name(4), 104);
        return 0.0;
    }
    return v;
}

double fn_RQD_At_Depth(double X) {
    bool below = false;
    // upper_at_tip is false, so at a tip interface RQD still takes the Interface_Value of both
    // layers.
    const double v = Exact_Match_Value(X, g_Input.SoilProfile.StrengthRQD, false, &below);
    if (below) {
        Stop_With_Input_Error(31, "INP031", {Sci12_4(X)});
        return 0.0;
    }
    // A NaN fails both comparisons, so it is tested separately.
    if (v < 0.0 || v > 100.0 || std::isnan(v)) {
        Write_Catalogue_Block("INP049", {Sci12_4(v)}, {&g_Files.messages, &g_Files.report});
        Stop_Run_With_Error(Input_Error_Name(49), 149);
        return 0.0;
    }
    return v;
}

double fn_Soil_Prop9_At_Depth(int32_t k, int32_t u, double X) {
    (void)u;
    if (k < 1 || k > kMaxLayers) return 0.0;
    const SoilProfileData& s = g_Input.SoilProfile;
    // Layer k uses points 2k-1 and 2k; k = 2 reads points 3 and 4. X outside the layer
    // extrapolates the same line.
    const int32_t top = 2 * k - 1, bot = 2 * k;
    const double dz = s.StrengthDepth[bot] - s.StrengthDepth[top];
    // A layer of zero thickness returns its top value rather than dividing by zero.
    if (dz == 0.0) return s.StrengthQc[top];
    return s.StrengthQc[top] + (X - s.StrengthDepth[top]) * (s.StrengthQc[bot] - s.StrengthQc[top]) / dz;
}

namespace {

// Mean of a piecewise-linear column from the first table point down to X,
// divided by the depth below the ground surface (see fn_Avg_c_Above_Depth).
// Returns false after the error of a depth below the table.
bool Average_Above(double X, const Column& depth, const Column& value, int32_t n, double* sum_out) {
    // z is the depth below the ground surface. Dividing every area by z turns the integral from
    // the first point down to X into a mean over that depth.
    const double z = X - g_Input.SoilProfile.GroundSurfaceDepth;
    double sum = 0.0;
    for (int32_t i = 2; i <= n; ++i) {
        const double d0 = depth[i - 1], d1 = depth[i];
        // A whole segment above X adds its trapezoid area: values 10 and 20 over 120 add 1800/z.
        if (X >= d1) {
            sum += (value[i - 1] + value[i]) * 0.5 * (d1 - d0) / z;
            continue;
        }
        // The partial segment adds the area from d0 to X: v0 = 10, slope 1/12 and X - d0 = 60 give
        // (20 + 5)/2·60 = 750, then /z. Interface pairs thinner than 1e-6 add nothing.
        if (d1 - d0 >= 1e-6) {
            const double slope = (value[i] - value[i - 1]) / (d1 - d0);
            sum += (2.0 * value[i - 1] + slope * (X - d0)) * 0.5 * (X - d0) / z;
        }
        *sum_out = sum;
        return true;
    }
    *sum_out = sum;
    // X at or below the last point: a depth below it by more than a
    // rounding margin is beyond the soil data.
    const double last = n >= 1 ? depth[n] : 0.0;
    const double excess = X - last;
    // The margin scales with the pile increment; an empty table always fails.
    if (n < 1 || (excess > 0.0 && excess >= 1e-6 * g_Nodes.PileIncrement)) return false;
    return true;
}

}  // namespace

double fn_Avg_c_Above_Depth(double X) {
    const SoilProfileData& s = g_Input.SoilProfile;
    // Depths above the ground surface average nothing and give 0.
    if (X < s.GroundSurfaceDepth) return 0.0;
    const int32_t n = Num_Strength_Points();
    // At the ground surface there is no interval to average, so the point value of c is returned.
    if (n >= 2 && X - s.GroundSurfaceDepth < 1e-6) return fn_c(X);
    double sum = 0.0;
    // With fewer than two points, 0 or 1 is passed, so only the below-table test runs; the result
    // is then forced to 0.
    if (!Average_Above(X, s.StrengthDepth, s.StrengthC, n < 2 ? std::min(n, 1) : n, &sum)) {
        const double last = n >= 1 ? s.StrengthDepth[n] : 0.0;
        Stop_With_Input_Error(3, "INP003", {Sci12_4(X), Sci12_4(X - last)});
        // After the error the partial sum is returned, as the header states.
        return sum;
    }
    return n < 2 ? 0.0 : sum;
}

double fn_Avg_Eff_Unit_Weight(double X) {
    const SoilProfileData& s = g_Input.SoilProfile;
    if (X < s.GroundSurfaceDepth) return 0.0;
    const int32_t m = std::clamp(s.i_NumGammaPoints, 0, kMaxPropertyPoints);
    // At the ground surface the first positive unit weight in the table is used, or the last entry
    // when none is positive.
    if (m >= 2 && X - s.GroundSurfaceDepth < 1e-6) {
        for (int32_t i = 1; i <= m; ++i)
            if (s.GammaEff[i] > 0.0) return s.GammaEff[i];
        return s.GammaEff[m];
    }
    double sum = 0.0;
    if (!Average_Above(X, s.GammaDepth, s.GammaEff, m < 2 ? std::min(m, 1) : m, &sum)) {
        const bool us = g_Input.Options.IUNITS == 1;
        // Message and report texts differ in unit spelling and trailing punctuation; US depths are
        // converted from inches to feet.
        const std::string msg_depth = us ? F0(X / 12.0, 4) + " feet." : F0(X, 4) + " meters. ";
        const std::string rep_depth = us ? F0(X / 12.0, 4) + " ft" : F0(X, 4) + " m ";
        Write_Catalogue_Block("INP015/msg", {msg_depth}, {&g_Files.messages});
        Write_Catalogue_Block("INP015", {rep_depth}, {&g_Files.report});
        Stop_Run_With_Error(Input_Error_Name(15), 115);
        return sum;
    }
    return m < 2 ? 0.0 : sum;
}

}  // namespace torvi
