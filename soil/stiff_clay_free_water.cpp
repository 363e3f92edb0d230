// Stiff clay with free water p-y criterion (Reese, Cox and Koop, 1975).
//
//   pc  = min(pct, pcd): wedge 2 ca b + gamma b x + 2.83 ca x (times the side
//         factor on sloping ground), flow 11 c b              (lb/in | kN/m)
//   y50 = e50 b;  initial line E_i y with E_i = k x_g (physical depth)
//   static: 0.5 pc sqrt(y/y50) to As y50, less 0.055 pc (y/(As y50) - 1)^1.25
//           to 6 As y50, a straight decline to 18 As y50, then the residual
//   cyclic: Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5) to 0.6 yp (yp = 4.1 As
//           y50), a straight decline to 1.8 yp, then the residual
//   Every curve is capped by the initial line.
#include "soil/stiff_clay_free_water.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/py_table.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "core/unit_labels.h"
#include "core/warnings.h"
#include "pile/pile_solution.h"
#include "soil/criteria_common.h"
#include "soil/py_frame.h"
#include "soil/soil_properties.h"

namespace torvi {

namespace {

// Bands of c at 1000, 2000 and 4000 psf in kPa.
constexpr std::array<double, 3> kBandsKPa = {47.88025898033334, 95.76051796066668, 191.52103592133335};
// Default k (kN/m3) by band.
constexpr std::array<double, 4> kStaticSI = {67861.775, 135723.55, 271447.1, 542894.2};
constexpr std::array<double, 4> kCyclicSI = {27144.71, 54289.42, 108578.84, 217157.68};
// Strength warnings: 500 and 8000 psf in kPa.
constexpr double kLowSI = 23.940129, kHighSI = 383.04206667;

// Soil values of one curve (internal units).
struct StiffClayWaterSoil : ClayCurveSoil {
    double ca = 0.0, gamma = 0.0;
    double k = 0.0, e50 = 0.0;
    double side = 1.0;  // side factor of the wedge
};

struct StiffClayWaterCurve {
    double As = 0.0, Ac = 0.0;
    double pct = 0.0, pcd = 0.0, pc = 0.0;
    double y50 = 0.0, Ei = 0.0, pu = 0.0, yp = 0.0;
    bool cyclic = false;
};

StiffClayWaterCurve Stiff_Clay_Water_Curve(const StiffClayWaterSoil& s) {
    StiffClayWaterCurve v;
    v.cyclic = s.cyclic;
    const double r = s.x / s.b;
    v.As = fn_As_Stiff_Clay_Free_Water(r);
    v.Ac = fn_Ac_Stiff_Clay_Free_Water(r);
    v.pct = Stiff_Clay_Free_Water_Wedge(s.ca, s.gamma, s.b, s.x);
    if (std::fabs(g_Input.BatterSlope.EffectiveSlopeAngle) > 1e-20) v.pct *= s.side;
    v.pcd = 11.0 * s.c * s.b;
    v.pc = std::min(v.pct, v.pcd);
    v.y50 = s.e50 * s.b;
    v.Ei = s.k * s.x_g;
    v.pu = Stiff_Clay_Free_Water_Residual(v.pc, v.As, v.Ac, s.cyclic);
    v.yp = 4.1 * v.As * v.y50;
    return v;
}

// Soil resistance at deflection y >= 0.
double Stiff_Clay_Water_p(const StiffClayWaterCurve& v, double y) {
    double p = 0.0;
    if (!v.cyclic) {
        const double ay = v.As * v.y50;
        if (y <= ay) p = 0.5 * v.pc * std::sqrt(y / v.y50);
        else if (y <= 6.0 * ay) p = 0.5 * v.pc * std::sqrt(y / v.y50) - 0.055 * v.pc * std::pow(y / ay - 1.0, 1.25);
        else if (y <= 18.0 * ay)
            p = 0.5 * v.pc * std::sqrt(6.0 * v.As) - 0.411 * v.pc - 0.0625 * v.pc * (y - 6.0 * ay) / v.y50;
        else p = v.pu;
    } else {
        const double peak = 0.45 * v.yp;
        if (y <= 0.6 * v.yp) p = v.Ac * v.pc * (1.0 - std::pow(std::fabs((y - peak) / peak), 2.5));
        else if (y <= 1.8 * v.yp) p = 0.936 * v.Ac * v.pc - 0.085 * v.pc * (y - 0.6 * v.yp) / v.y50;
        else p = v.pu;
    }
    return std::min(p, v.Ei * y);
}

// Deflection of printed point n: static in steps of As y50, cyclic of yp.
double Printed_Deflection(const StiffClayWaterCurve& v, int32_t n) {
    if (!v.cyclic) {
        static const double kLast[4] = {10.0, 14.0, 18.0, 19.0};
        const double multiple = n <= 13 ? 0.5 * (n - 1) : kLast[n - 14];
        return multiple * v.As * v.y50;
    }
    static const double kLast[4] = {1.0, 1.4, 1.8, 1.9};
    return (n <= 13 ? 0.05 * (n - 1) : kLast[n - 14]) * v.yp;
}

void Print_Stiff_Clay_Water(int32_t k, int32_t j, const StiffClayWaterSoil& s, const StiffClayWaterCurve& v, double z,
                            double pmult, double ymult) {
    Begin_PY_Printed_Curve(j);
    const InputOptions& o = g_Input.Options;
    const UnitLabels& u = g_Units;
    const bool si = o.IUNITS == 2;
    const std::string depth_unit = si ? u.c_UnitLength : u.c_UnitFeet;
    Write_PY_Title(s.cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"
                            : "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water");
    Write_PY_Int_Line("Soil Layer Number", k, 12);
    Write_PY_Real_Line("Depth of top of Layer " + Format_Integer(k, 0) + " below pile head",
                       PY_Report_Depth(g_Input.SoilProfile.XLayerTop[k]), 12, 3, u.c_UnitFeet);
    Write_PY_Real_Line("Depth of p-y curve below pile head", PY_Report_Depth(z), 12, 3, depth_unit);
    Write_PY_Real_Line("Depth of p-y curve below ground surface", PY_Report_Depth(s.x_g), 12, 3, depth_unit);
    Write_PY_Real_Line(s.cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve",
                       PY_Report_Depth(s.x), 12, 3, depth_unit);
    if (si) Write_PY_Real_Line("Pile diameter", 1000.0 * s.b, 12, 3, u.c_UnitInch);
    else Write_PY_Real_Line("Pile diameter", s.b, 12, 3, u.c_UnitLength);
    const char* c_label = s.cyclic ? "c (at curve depth)" : "Undrained cohesion at curve depth";
    const char* ca_label = "Average cohesion between ground surface and depth";
    if (si) {
        Write_PY_Real_Line(c_label, s.c, 12, 3, u.c_UnitStress);
        Write_PY_Real_Line(ca_label, s.ca, 12, s.cyclic ? 3 : 5, u.c_UnitStress);
        Write_PY_Real_Line("Average Eff. Unit Weight", s.gamma, 12, 5, u.c_UnitSubgradeModulus);
    } else {
        Write_PY_Real_Line(c_label, 144.0 * s.c, 12, 3, u.c_UnitPressure);
        Write_PY_Real_Line(ca_label, 144.0 * s.ca, 12, 5, u.c_UnitPressure);
        Write_PY_Real_Line("Average Eff. Unit Weight", 1728.0 * s.gamma, 12, 3, u.c_UnitWeight);
    }
    Write_PY_Angle_Lines();
    Write_PY_Real_Line("k", s.k, 12, 3, u.c_UnitSubgradeModulus);
    Write_PY_Real_Line("Epsilon50", s.e50, 12, 5);
    Write_PY_Real_Line("y50", v.y50, 12, 3, u.c_UnitLength);
    if (s.cyclic) {
        Write_PY_Real_Line("As", v.As, 12, 3);
        Write_PY_Real_Line("Ac", v.Ac, 12, 5);
    } else {
        Write_PY_Real_Line("As", v.As, 12, 5);
        Write_PY_Real_Line("Ac (not used)", v.Ac, 12, 5);
    }
    Write_PY_Real_Line("pct", v.pct, 12, 3, u.c_UnitForcePerLength);
    Write_PY_Real_Line("pcd", v.pcd, 12, 3, u.c_UnitForcePerLength);
    Write_PY_Real_Line("pc", v.pc, 12, 3, u.c_UnitForcePerLength);
    Write_PY_Real_Line("pu", v.pu, 12, 3, u.c_UnitForcePerLength);
    Write_PY_Real_Line("p-multiplier", pmult, 12, 5);
    Write_PY_Real_Line("y-multiplier", ymult, 12, 5);
    Write_PY_Real_Line("Sloping Ground Factor", s.side, 12, 3);
    if (s.cyclic) Write_PY_Real_Line("Number of Cycles of Loading", std::trunc(o.NumCycles), 12, 0, "cycles");

    Write_PY_Table_Heading(o.IUNITS);
    Write_PY_Named_Line_7(j, "Stiff clay with free water");
    const std::string line8 = PY_Line_8_Text(s.cyclic ? "cyclic stiff clay w/free water" : "static stiff clay w/free water");
    const double stretch = s.cyclic ? 1.0 : PY_Stretch_Factor(j, Printed_Deflection(v, 17));
    for (int32_t n = 1; n <= 17; ++n) {
        const double y = Printed_Deflection(v, n) * stretch;
        const double p = Stiff_Clay_Water_p(v, y);
        if (s.cyclic) {
            Write_Blanks(3);
            Write_Real_Field(ymult * y, 12);
            Write_Blanks(5);
            Write_Real_Field(pmult * p, 12);
            End_Report_Line();
        } else {
            Write_PY_Table_Row(ymult * y, pmult * p);
        }
        Write_PY_Line_8(n, ymult * y, pmult * p, line8);
    }
}

// Default k and e50 by the strength band; false in generic units.
bool Stiff_Clay_Water_Defaults(double c, bool cyclic, double* k, double* e50) {
    if (!Units_Have_Defaults()) return false;
    const bool us = g_Input.Options.IUNITS == 1;
    const int32_t band = Strength_Band(c, us ? kClayBandsPsi : kBandsKPa);
    if (k) *k = (us ? (cyclic ? kClayCyclicKPci : kClayStaticKPci) : (cyclic ? kCyclicSI : kStaticSI))[band];
    if (e50) *e50 = kStiffClayE50[band];
    return true;
}

// Working values carried along the curves of one call.
struct CallState {
    int32_t k = 0;
    bool have_previous = false;
    double c_previous = 0.0;  // c of the curve computed just before
};

// A node this close to the top of its layer (in pile increments) lies on
// the top: the rounding of a depth must not move it out of the layer.
constexpr double kOnLayerTop = 1e-9;

// Average strength ca (psi | kPa) of a printed curve at vertical depth z in
// layer k (not the first), strength c there: the ca the analysis gives a node
// at z, the mean of c and the strength of the node one pile increment above
// (along a battered pile) when that node lies in the layer, c alone when the
// node at z would be the layer's first.  The curve thus does not depend on
// which other depths are printed.  False when the lookup stopped the run.
bool Printed_Curve_Average_c(int32_t k, double z, double c, double* ca) {
    const double h = g_Nodes.PileIncrement;
    const double above = z - h * std::cos(g_Input.BatterSlope.BatterAngle);
    const double top = g_Input.SoilProfile.XLayerTop[k];
    if (!(above >= top - kOnLayerTop * h)) {
        *ca = c;
        return true;
    }
    const double c_above = fn_c(std::max(above, top));
    if (Run_Failed()) return false;
    *ca = 0.5 * (c_above + c);
    return true;
}

// One curve of index i in the current direction; false when the run must end.
bool Stiff_Clay_Water_Node(CallState& call, int32_t i) {
    const int32_t k = call.k;
    const InputOptions& o = g_Input.Options;
    SoilProfileData& layers = g_Input.SoilProfile;
    StiffClayWaterSoil s;
    if (!Read_Clay_Curve_Soil(k, i, &s)) return false;
    const double z = s.z, pmult = s.pmult, ymult = s.ymult;
    const bool at_interface = s.at_interface;

    if (Cohesion_Missing(i, s.c)) {
        Write_Catalogue_Block("INP014", {}, {&g_Files.report, &g_Files.messages});
        Stop_Run_With_Error(Input_Error_Name(14), 114);
        return false;
    }
    if (!at_interface) {
        if (o.IUNITS == 1) {
            if (s.c < kStiffClayLowPsi) Record_Warning(-3051);
            if (s.c > kStiffClayHighPsi) Record_Warning(-3052);
        } else if (o.IUNITS == 2) {
            if (s.c < kLowSI) Record_Warning(-3053);
            if (s.c > kHighSI) Record_Warning(-3054);
        }
    }

    s.gamma = fn_Avg_Eff_Unit_Weight(z);
    if (Run_Failed()) return false;
    if (k == 1) {
        s.ca = fn_Avg_c_Above_Depth(z);
        if (Run_Failed()) return false;
    } else if (PY_Print_Mode()) {
        if (!Printed_Curve_Average_c(k, z, s.c, &s.ca)) return false;
    } else {
        // The nodes of the layer in order: the node just before is the one
        // above.
        s.ca = call.have_previous ? 0.5 * (call.c_previous + s.c) : s.c;
    }
    call.have_previous = true;
    call.c_previous = s.c;

    if (layers.kBottom[k] <= 0.0) layers.kBottom[k] = layers.kTop[k];
    if (layers.kTop[k] > 0.0) {
        s.k = fn_Layer_k_At_Depth(k, z);
    } else if (!Stiff_Clay_Water_Defaults(s.c, s.cyclic, &s.k, nullptr)) {
        Stop_No_Default_In_Generic_Units("StfClyBW", "The default modulus of subgrade reaction k");
        return false;
    }
    s.e50 = fn_E50_At_Depth(z);
    if (s.e50 <= 0.0 && !Stiff_Clay_Water_Defaults(s.c, s.cyclic, nullptr, &s.e50)) {
        Stop_No_Default_In_Generic_Units("StfClyBW", "The default epsilon-50");
        return false;
    }
    if (!Side_Factor_Zero_As_Negative(PY_Direction_Sign(i), &s.side)) return false;
    const StiffClayWaterCurve v = Stiff_Clay_Water_Curve(s);

    if (PY_Print_Mode()) {
        Print_Stiff_Clay_Water(k, i, s, v, z, pmult, ymult);
        return true;
    }
    const double y = std::fabs(g_Nodes.YNode[i] - g_Nodes.SoilMovementAtNode[i]) / ymult;
    g_Nodes.EsNode[i] = y >= 1e-14 ? pmult * Stiff_Clay_Water_p(v, y) / y / ymult : v.Ei;
    if (!std::isfinite(g_Nodes.EsNode[i])) {
        Stop_With_Runtime_Error(82, "RUN082", {Format_Integer(i, 0)});
        return false;
    }
    Set_PY_Nodal_Load(i);
    return true;
}

}  // namespace

double fn_As_Stiff_Clay_Free_Water(double r) {
    if (r > 3.3) return 0.6;
    return std::min(0.6, ((0.0068981 * r - 0.0786111) * r + 0.2958796) * r + 0.2345);
}

double fn_Ac_Stiff_Clay_Free_Water(double r) {
    if (r > 1.5) return 0.3;
    return std::min(0.3, ((0.011667 * r - 0.075) * r + 0.153333) * r + 0.2);
}

double Stiff_Clay_Free_Water_Wedge(double ca, double gamma, double b, double x) {
    return 2.0 * ca * b + gamma * b * x + 2.83 * ca * x;
}

double Stiff_Clay_Free_Water_Residual(double pc, double As, double Ac, bool cyclic) {
    if (cyclic) return pc * (0.936 * Ac - 0.4182 * As);
    return pc * (0.5 * std::sqrt(6.0 * As) - 0.411 - 0.75 * As);
}

// Stiff clay with free water, layer k.  Records warnings 3051..3054 (strength
// outside 500..8000 psf, 23.94..383.04 kPa, away from layer interfaces).
// Status: Input Data Errors 14 (no cohesion below the layer top, or a
// negative one), 44 and those of the lookups; Runtime Errors 82 (modulus not
// a finite number) and 83 (no default k or e50 in generic units).
void Compute_PY_Stiff_Clay_Free_Water(int32_t k) {
    if (k < 1 || k > kMaxLayers) return;
    CallState call;
    call.k = k;
    For_Each_PY_Curve([&call](int32_t i) { return Stiff_Clay_Water_Node(call, i); });
}

}  // namespace torvi
