// Stiff clay without free water p-y criteria (Welch and Reese, 1972):
// "StfClyAW", and "StfClyAK" with an initial straight line from the input k.
//
//   pu  = min(Pct, Pcd): wedge c b (3 + gamma x / c + 0.5 x / b) (times the
//         side factor on sloping ground), flow 9 c b          (lb/in | kN/m)
//   y50 = 2.5 e50 b
//   static: p = 0.5 pu (y / y50)^(1/4) up to pu at 16 y50
//   cyclic: the static curve with every deflection stretched by
//           y_c = y_s + 9.6 (p/pu)^4 y50 log10 N, i.e.
//           p = min(pu, 0.5 pu (y / ((1 + 0.6 log10 N) y50))^(1/4))
//   StfClyAK caps both by its initial line k x_g y (physical depth).
#include "soil/stiff_clay_no_water.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/py_table.h"
#include "core/run_files.h"
#include "core/unit_labels.h"
#include "core/warnings.h"
#include "pile/pile_solution.h"
#include "soil/criteria_common.h"
#include "soil/py_frame.h"
#include "soil/soil_properties.h"

namespace torvi {

namespace {

enum class Variant { NoWater, WithK };

// Bands of c at 1000, 2000 and 4000 psf in kPa.
constexpr std::array<double, 3> kBandsKPa = {47.88025694, 95.76051388, 191.5210278};
// Default k of StfClyAK (kN/m3).
constexpr std::array<double, 4> kStaticSI = {67861.8, 135723.6, 271447.2, 542894.4};
constexpr std::array<double, 4> kCyclicSI = {27144.71, 54289.4, 108578.9, 217157.7};
// Strength warnings: 500 and 8000 psf in kPa.
constexpr double kLowSI = 23.94, kHighSI = 383.04;

struct StiffClaySoil : ClayCurveSoil {
    double gamma = 0.0, e50 = 0.0;
    double k = 0.0;     // StfClyAK: modulus of subgrade reaction
    double side = 1.0;  // side factor of the wedge
    double L = 0.0;     // log10 of the number of cycles
};

struct StiffClayCurve {
    Variant variant = Variant::NoWater;
    double Pct = 0.0, Pcd = 0.0, pu = 0.0, y50 = 0.0;
    double Ei = 0.0;    // StfClyAK: slope of the initial line
    double L = 0.0;
    bool cyclic = false;
};

StiffClayCurve Stiff_Clay_Curve(Variant variant, const StiffClaySoil& s) {
    StiffClayCurve v;
    v.variant = variant;
    v.cyclic = s.cyclic;
    v.L = s.L;
    v.Pct = (0.5 * s.x + 3.0 * s.b) * s.c + s.gamma * s.x * s.b;
    if (std::fabs(g_Input.BatterSlope.EffectiveSlopeAngle) > 1e-20) v.Pct *= s.side;
    v.Pcd = 9.0 * s.c * s.b;
    v.pu = std::min(v.Pct, v.Pcd);
    v.y50 = 2.5 * s.e50 * s.b;
    v.Ei = s.k * s.x_g;
    return v;
}

// Soil resistance at deflection y >= 0.
double Stiff_Clay_p(const StiffClayCurve& v, double y) {
    const bool capped = v.variant == Variant::WithK;
    if (!v.cyclic) {
        if (y > 16.0 * v.y50) return v.pu;
        const double p = 0.5 * v.pu * std::pow(y / v.y50, 0.25);
        return capped ? std::min(p, v.Ei * y) : p;
    }
    double p = 0.5 * v.pu * std::pow(y / ((1.0 + 0.6 * v.L) * v.y50), 0.25);
    if (capped) p = std::min(p, v.Ei * y);
    return std::min(v.pu, p);
}

// Printed point n: where the static curve reaches p/pu = (n - 1)/15, moved by
// the cyclic stretch; the 17th a quarter beyond the 16th.
double Printed_Deflection(const StiffClayCurve& v, int32_t n) {
    const double reach = (16.0 + 9.6 * v.L) * v.y50;
    if (n >= 17) return 1.25 * reach;
    const double t = (n - 1) / 15.0;
    return reach * t * t * t * t;
}

void Cohesion_Error(Variant variant) {
    if (variant == Variant::NoWater)
        Write_Catalogue_Block("INP013", {}, {&g_Files.report, &g_Files.messages});
    else Write_Catalogue_Block("INP013/k", {}, {&g_Files.messages, &g_Files.report});
    Stop_Run_With_Error(Input_Error_Name(13), 113);
}

void Print_Stiff_Clay(Variant variant, int32_t k, int32_t j, const StiffClaySoil& s, const StiffClayCurve& v, double z,
                      double pmult, double ymult) {
    Begin_PY_Printed_Curve(j);
    const InputOptions& o = g_Input.Options;
    const UnitLabels& u = g_Units;
    const bool si = o.IUNITS == 2;
    const std::string fpl = u.c_UnitForcePerLength;
    const std::string top_label = "Depth of top of Layer " + Format_Integer(k, 0) + " below pile head";
    const double top = PY_Report_Depth(g_Input.SoilProfile.XLayerTop[k]);
    const char* title = s.cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                                 : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water";
    if (variant == Variant::NoWater) {
        Write_PY_Title(title);
        Write_PY_Int_Line("Soil Layer Number", k, 12);
        Write_PY_Real_Line("Depth of p-y curve below pile head", PY_Report_Depth(z), 12, 3, u.c_UnitFeet);
        Write_PY_Real_Line("Depth of p-y curve below ground surface", PY_Report_Depth(s.x_g), 12, 3, u.c_UnitFeet);
        Write_PY_Real_Line("Depth of top of layer " + Format_Integer(k, 0) + " below pile head", top, 12, 3,
                           u.c_UnitFeet);
        Write_PY_Real_Line("Equiv. depth of p-y curve below ground surface",
                           PY_Report_Depth(v.pu == v.Pcd ? s.x_g : s.x), 12, 3, u.c_UnitFeet);
        if (si) Write_PY_Real_Line("Pile diameter", 1000.0 * s.b, 12, 3, u.c_UnitInch);
        else Write_PY_Real_Line("Pile diameter", s.b, 12, 3, u.c_UnitLength);
        Write_PY_Angle_Lines();
        Write_PY_Real_Line("Undrained cohesion", s.c, 12, 3, u.c_UnitStress);
        if (!si) Write_PY_Real_Line("Undrained cohesion", 144.0 * s.c, 12, 3, u.c_UnitPressure);
        Write_PY_Real_Line("Average effective unit weight", s.gamma, 12, 5, u.c_UnitSubgradeModulus);
        if (!si) Write_PY_Real_Line("Average effective unit weight", 1728.0 * s.gamma, 12, 3, u.c_UnitWeight);
        Write_PY_Real_Line("Epsilon-50", s.e50, 12, 5);
        Write_PY_Real_Line("Pct", v.Pct, 12, 3, fpl);
        Write_PY_Real_Line("Pcd", v.Pcd, 12, 3, fpl);
        Write_PY_Real_Line("Pu", v.pu, 12, 3, fpl);
        Write_PY_Real_Line("y50", v.y50, 12, 5, u.c_UnitLength);
        Write_PY_Real_Line("p-multiplier", pmult, 12, 5);
        Write_PY_Real_Line("y-multiplier", ymult, 12, 5);
        Write_PY_Real_Line("Sloping Ground Factor", s.side, 12, 3);
        if (s.cyclic) Write_PY_Real_Line("Number of cycles of loading", o.NumCycles, 12, 0, "cycles");
    } else {
        Report_Blank(2);
        Report_Line(title);
        Report_Line("with Option of Defining Initial k");
        Report_Blank(1);
        const std::string depth_unit = si ? u.c_UnitLength : u.c_UnitFeet;
        Write_PY_Int_Line("Soil Layer Number", k, 12);
        Write_PY_Real_Line(top_label, top, 12, 3, u.c_UnitFeet);
        Write_PY_Real_Line("Depth of p-y curve below pile head", PY_Report_Depth(z), 12, 3, depth_unit);
        Write_PY_Real_Line("Depth of p-y curve below ground surface", PY_Report_Depth(s.x_g), 12, 3, depth_unit);
        Write_PY_Real_Line(s.cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve",
                           PY_Report_Depth(s.x), 12, 3, depth_unit);
        if (si) {
            Write_PY_Real_Line("Pile diameter", 1000.0 * s.b, 12, 3, u.c_UnitInch);
            Write_PY_Real_Line("Undrained cohesion", s.c, 12, 3, u.c_UnitStress);
        } else {
            Write_PY_Real_Line("Pile diameter", s.b, 12, 3, u.c_UnitLength);
            Write_PY_Real_Line("Undrained cohesion", 144.0 * s.c, 12, 3, u.c_UnitPressure);
        }
        const char* gamma_label = s.cyclic ? "Average Eff. Unit Weight" : "Average eff. unit weight";
        if (si) Write_PY_Real_Line(gamma_label, s.gamma, 12, 5, u.c_UnitSubgradeModulus);
        else Write_PY_Real_Line(gamma_label, 1728.0 * s.gamma, 12, 3, u.c_UnitWeight);
        Write_PY_Angle_Lines();
        Write_PY_Real_Line(s.cyclic ? "kpy" : "k_py", s.k, 12, 0, u.c_UnitSubgradeModulus);
        Write_PY_Real_Line(s.cyclic ? "Epsilon-50" : "Epsilon_50", s.e50, 12, 5);
        Write_PY_Real_Line("Pct", v.Pct, 12, 3, fpl);
        Write_PY_Real_Line("Pcd", v.Pcd, 12, 3, fpl);
        Write_PY_Real_Line("Pu", v.pu, 12, 3, fpl);
        Write_PY_Real_Line("y50", v.y50, 12, 3, u.c_UnitLength);
        Write_PY_Real_Line("p-multiplier", pmult, 12, 5);
        Write_PY_Real_Line("y-multiplier", ymult, 12, 5);
        Write_PY_Real_Line("Sloping Ground Factor", s.side, 12, 3);
        if (s.cyclic) Write_PY_Real_Line("Number of Cycles of Loading", std::trunc(o.NumCycles), 12, 0, "cycles");
    }

    Write_PY_Table_Heading(o.IUNITS);
    const bool with_k = variant == Variant::WithK;
    Write_PY_Named_Line_7(j, with_k ? "Stiff clay w/o free water with k" : "Stiff clay w/o free water");
    const std::string line8 = PY_Line_8_Text(with_k ? "stiff clay w/o water with k" : "stiff clay w/o water");
    const double stretch = PY_Stretch_Factor(j, Printed_Deflection(v, 17));
    for (int32_t n = 1; n <= 17; ++n) {
        const double y = Printed_Deflection(v, n) * stretch;
        const double p = Stiff_Clay_p(v, y);
        Write_PY_Table_Row(ymult * y, pmult * p);
        Write_PY_Line_8(n, ymult * y, pmult * p, line8);
    }
}

const char* Model_Code(Variant variant) { return variant == Variant::NoWater ? "StfClyAW" : "StfClyAK"; }

// One curve of index i in the current direction; false when the run must end.
bool Stiff_Clay_Node(Variant variant, int32_t k, int32_t i) {
    const InputOptions& o = g_Input.Options;
    SoilProfileData& layers = g_Input.SoilProfile;
    StiffClaySoil s;
    if (!Read_Clay_Curve_Soil(k, i, &s)) return false;
    const double z = s.z, pmult = s.pmult, ymult = s.ymult;
    const bool at_interface = s.at_interface;

    if (Cohesion_Missing(i, s.c)) {
        Cohesion_Error(variant);
        return false;
    }
    if (!at_interface) {
        const int32_t base = variant == Variant::NoWater ? 3060 : 3260;
        if (o.IUNITS == 1) {
            if (s.c < kStiffClayLowPsi) Record_Warning(-(base + 1));
            if (s.c > kStiffClayHighPsi) Record_Warning(-(base + 2));
        } else if (o.IUNITS == 2) {
            if (s.c < kLowSI) Record_Warning(-(base + 3));
            if (s.c > kHighSI) Record_Warning(-(base + 4));
        }
    }
    s.gamma = fn_Avg_Eff_Unit_Weight(z);
    if (Run_Failed()) return false;
    s.e50 = fn_E50_At_Depth(z);

    const bool us = o.IUNITS == 1;
    const int32_t band = Strength_Band(s.c, us ? kClayBandsPsi : kBandsKPa);
    if (s.e50 <= 0.0) {
        if (!Units_Have_Defaults()) {
            Stop_No_Default_In_Generic_Units(Model_Code(variant), "The default epsilon-50");
            return false;
        }
        s.e50 = kStiffClayE50[band];
    }
    if (variant == Variant::WithK) {
        if (layers.kBottom[k] <= 0.0) layers.kBottom[k] = layers.kTop[k];
        if (layers.kTop[k] > 0.0) {
            s.k = fn_Layer_k_At_Depth(k, z);
        } else if (Units_Have_Defaults()) {
            // A k of zero asks for the default; so does a negative one, which
            // would make the initial line, and the modulus, negative.
            s.k = (us ? (s.cyclic ? kClayCyclicKPci : kClayStaticKPci) : (s.cyclic ? kCyclicSI : kStaticSI))[band];
        } else {
            Stop_No_Default_In_Generic_Units(Model_Code(variant), "The default modulus of subgrade reaction k");
            return false;
        }
    }
    // The cyclic stretch grows with log10 N; fewer than one cycle is one.
    s.L = o.NumCycles >= 1.0 ? std::log10(o.NumCycles) : 0.0;
    if (!Side_Factor_Zero_As_Negative(PY_Direction_Sign(i), &s.side)) return false;
    const StiffClayCurve v = Stiff_Clay_Curve(variant, s);

    if (PY_Print_Mode()) {
        Print_Stiff_Clay(variant, k, i, s, v, z, pmult, ymult);
        return true;
    }
    const double y = std::fabs(g_Nodes.YNode[i] - g_Nodes.SoilMovementAtNode[i]) / ymult;
    if (variant == Variant::NoWater) {
        // Below 0.00002 b the secant of the static curve at that deflection.
        const double y0 = 0.00002 * s.b;
        g_Nodes.EsNode[i] = y >= y0 ? (pmult / ymult) * Stiff_Clay_p(v, y) / y
                                    : (pmult / ymult) * 0.5 * v.pu * std::pow(v.y50 / y0, 0.75) / v.y50;
    } else {
        g_Nodes.EsNode[i] = y >= 1e-14 ? (pmult / ymult) * Stiff_Clay_p(v, y) / y : v.Ei;
    }
    Set_PY_Nodal_Load(i);
    return true;
}

void Stiff_Clay(Variant variant, int32_t k) {
    if (k < 1 || k > kMaxLayers) return;
    double& cycles = g_Input.Options.NumCycles;
    if (variant == Variant::NoWater ? !(cycles >= 1.0) : cycles == 0.0) cycles = 1.0;
    For_Each_PY_Curve([variant, k](int32_t i) { return Stiff_Clay_Node(variant, k, i); });
}

}  // namespace

// Stiff clay without free water, layer k.  Sets a number of cycles below 1
// to 1.  Records warnings 3061..3064 (strength outside 500..8000 psf,
// 23.94..383.04 kPa, away from layer interfaces).  Status: Input Data Errors
// 13 (no cohesion below the layer top, or a negative one), 44 and those of
// the lookups; Runtime Error 83 (no default e50 in generic units).
void Compute_PY_Stiff_Clay_No_Water(int32_t k) { Stiff_Clay(Variant::NoWater, k); }

// Stiff clay without free water with an initial line k x, layer k.  Sets a
// number of cycles of 0 to 1.  Warnings 3261..3264; errors as above, and
// Runtime Error 83 also for a default k in generic units.
void Compute_PY_Stiff_Clay_No_Water_K(int32_t k) { Stiff_Clay(Variant::WithK, k); }

}  // namespace torvi
