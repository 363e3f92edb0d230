// Cemented c-phi soil (cemented silt) p-y criterion.
//
//   Pu,phi = min(p_st, p_sd): the sand wedge (weight at the physical depth
//            x_g, geometry at the equivalent depth x) and flow resistances
//   Pu,c   = c b min(3 + gamma x_g / c + J x / b, 9) (the side factor on the
//            wedge form on sloping ground)                  (lb/in | kN/m)
//   Pm = 1.5 Pu,phi + Pu,c at ym = b/60,  Pu = A Pu,phi at yu = 3b/80
//   p  = E y with E = k x, then by where that line meets the others: a
//        parabola C y^(1/n) and the line from m to u (type 1), the line from
//        m to u alone (type 2), or nothing before Pu (type 3); Pu beyond.
//        At the ground surface, where E and Pu vanish, the curve is the limit
//        of the curves just below it (no resistance).
#include "soil/cemented_silt.h"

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
#include "pile/pile_properties.h"
#include "pile/pile_solution.h"
#include "soil/criteria_common.h"
#include "soil/layering.h"
#include "soil/py_frame.h"
#include "soil/sand_resistance.h"
#include "soil/soil_properties.h"

namespace torvi {

namespace {

constexpr double kPi = 3.141592653589793;

// Default k: a cohesive part by c (bands at 1000, 2000, 4000 psf) ...
constexpr std::array<double, 3> kBandsKPa = {47.8803, 95.7606, 191.5212};
constexpr std::array<double, 4> kCohesiveStaticSI = {67861.8, 135723.6, 271447.2, 542894.4};
constexpr std::array<double, 4> kCohesiveCyclicSI = {27144.71, 54289.4, 108578.9, 217157.7};
// ... and a frictional part by phi (up to 30, up to 36, above 36 degrees)
// and the unit weight (above or at most 77.88 pcf, 12.225 kN/m3).
constexpr double kWetGammaUS = 0.04507112268518519, kWetGammaSI = 12.225;
constexpr std::array<double, 3> kFrictionDryUS = {25.0, 90.0, 225.0};
constexpr std::array<double, 3> kFrictionWetUS = {20.0, 60.0, 125.0};
constexpr std::array<double, 3> kFrictionDrySI = {6786.18, 24430.24, 61075.6};
constexpr std::array<double, 3> kFrictionWetSI = {5428.94, 16286.83, 33930.9};

struct CementedSiltSoil {
    double b = 0.0, gamma = 0.0, c = 0.0, phi = 0.0, k = 0.0;
    double x = 0.0;      // equivalent depth below the ground surface
    double x_g = 0.0;    // physical depth below the ground surface
    double sign = 0.0;   // direction of movement
    double J = 0.5;
    bool cyclic = false;
};

struct CementedSiltCurve {
    double A = 0.0, B = 0.0;
    double p_st = 0.0, p_sd = 0.0, Pu_phi = 0.0, Pu_c = 0.0, Pm = 0.0, Pu = 0.0;
    double ym = 0.0, yu = 0.0, m = 0.0, c0 = 0.0;
    double n = 0.0, C = 0.0, yk = 0.0, E = 0.0;
    double y_mu = 0.0, P_mu = 0.0, y_ur = 0.0;
    int32_t type = 0;  // 1 with the parabola, 2 tri-linear, 3 bi-linear, 0 none fits
};

double Default_k(double c, double phi_deg, double gamma, bool cyclic) {
    const bool us = g_Input.Options.IUNITS == 1;
    const int32_t band = Strength_Band(c, us ? kClayBandsPsi : kBandsKPa);
    const double cohesive =
        (us ? (cyclic ? kClayCyclicKPci : kClayStaticKPci) : (cyclic ? kCohesiveCyclicSI : kCohesiveStaticSI))[band];
    const bool dry = gamma > (us ? kWetGammaUS : kWetGammaSI);
    const int32_t row = phi_deg <= 30.0 ? 0 : phi_deg <= 36.0 ? 1 : 2;
    const double frictional = (us ? (dry ? kFrictionDryUS : kFrictionWetUS) : (dry ? kFrictionDrySI : kFrictionWetSI))[row];
    return cohesive + frictional;
}

// A curve this close to the ground surface (in pile widths, of its depth
// and of its equivalent depth) is the curve at the surface.
constexpr double kAtGroundSurface = 1e-9;

// Frictional resistances of the sand wedge (*p_st) and of the flow around
// the pile (*p_sd) with the weight of the soil at the depth x_g below the
// ground surface and the geometry of the wedge at the depth x; returns
// Pu,phi, the smaller one (lb/in | kN/m).
double Frictional_Resistance(const CementedSiltSoil& s, const SandAngles& a, double x_g, double x, double* p_st,
                             double* p_sd) {
    const double beta = g_Input.BatterSlope.EffectiveSlopeAngle;
    const double theta = std::fabs(beta);
    const double Ka_wedge = theta > 1e-10 ? Sloped_Active_Coefficient(a, theta) : a.Ka;
    *p_sd = Sand_Flow_Resistance(a, s.gamma, x_g, s.b);
    if (theta <= 1e-20) {
        *p_st = Sand_Wedge_Resistance(a, s.gamma, x_g, x, s.b, Ka_wedge);
    } else {
        const double T = a.tan_beta * std::tan(theta);
        double G = 1.0;
        if (s.sign != 1e-14 && beta != 1e-14) G = ((s.sign > 1e-14) == (beta > 1e-14)) ? 1.0 + T : 1.0 - T;
        if (G > 1e-20) {
            const double v3 = T / G;
            WedgeFactors f;
            f.F = (4.0 * v3 - 3.0) * v3 * v3 + 1.0;
            f.G = f.G2 = 1.0 / G;
            *p_st = Sand_Wedge_Resistance(a, s.gamma, x_g, x, s.b, Ka_wedge, f);
        } else {
            // No wedge can form on the uphill side of so steep a slope; the
            // flow resistance stands, as in the sand criteria.
            *p_st = *p_sd;
        }
    }
    return std::min(*p_st, *p_sd);
}

// The curve at the ground surface, v with its values there, as the limit of
// the curves just below.  There the initial line E = k x and the ultimate
// resistance Pu = A Pu,phi both vanish, and y_mu, which decides the type,
// equals yu in exact arithmetic (c0 = Pm yu / (yu - ym), -m = Pm / (yu - ym)),
// so that rounding alone would choose between the curves.  Just below, at a
// depth d, Pu - yu E = d (A Pu,phi' - yu k), with Pu,phi' the frictional
// resistance per unit depth: y_mu lies below yu exactly when y_ur = Pu / E
// does, which makes the curve type 2 (from ym up to yu); otherwise it is
// type 3.  As d goes to 0, y_mu goes to yu and y_ur to A Pu,phi' / k, and
// the resistance to zero at every deflection.
//
// This departs from the published criterion on purpose.  Its rule, worked
// exactly at the surface (y_mu = yu, so neither type 2 nor type 3; y_ur = 0/0;
// yk = 0 below ym), gives a type 1 curve there, whose parabola rises to
// Pm = Pu,c = 3 c b at ym and falls to Pu = 0 at yu.  The limit is kept: the
// curve no longer depends on rounding, and it is continuous with the curves
// below it.  It leaves the surface node without resistance and so moves the
// pile-head deflection: tests/data/behaviour_cemented_silt.lp10 (24-in pipe,
// c 500 psf, phi 30 degrees) gives 0.4476 in at 52 kips and 0.6529 in at
// 64 kips, 2.6 % and 1.5 % more than the 0.4362 and 0.6431 in of the type 1
// curve (see docs/behaviour.md).
void Surface_Curve(const CementedSiltSoil& s, const SandAngles& a, CementedSiltCurve& v) {
    double p_st = 0.0, p_sd = 0.0;
    const double y_ur = v.A * Frictional_Resistance(s, a, 1.0, 0.0, &p_st, &p_sd) / s.k;
    if (y_ur >= v.yu) {
        v.type = 3;
        v.y_ur = y_ur;
    } else if (y_ur < v.yu) {
        v.type = 2;
        v.y_mu = v.yu;
        v.P_mu = v.E * v.y_mu;
    }
    // (A value that is not a number fits no type.)
}

// The curve of one depth; the side factor f acts on the cohesive wedge.
CementedSiltCurve Cemented_Silt_Curve(const CementedSiltSoil& s, double side) {
    CementedSiltCurve v;
    const SandAngles a = Sand_Angles(s.phi);
    const double theta = std::fabs(g_Input.BatterSlope.EffectiveSlopeAngle);
    v.A = fn_Interpolate_Ratio_Table(s.x, s.b, s.cyclic ? kSandACyclic : kSandAStatic, kSandRatios);
    v.B = fn_Interpolate_Ratio_Table(s.x, s.b, s.cyclic ? kSandBCyclic : kSandBStatic, kSandRatios);
    v.Pu_phi = Frictional_Resistance(s, a, s.x_g, s.x, &v.p_st, &v.p_sd);

    // Without cohesion there is no cohesive part (and no 0/0).
    if (s.c > 0.0) {
        double Np = 3.0 + s.gamma * s.x_g / s.c + s.J * s.x / s.b;
        if (theta > 1e-20) Np *= side;
        v.Pu_c = std::min(s.c * s.b * Np, 9.0 * s.c * s.b);
    }
    v.Pm = 1.5 * v.Pu_phi + v.Pu_c;
    v.Pu = v.A * v.Pu_phi;
    v.ym = s.b / 60.0;
    v.yu = 3.0 * s.b / 80.0;
    v.E = s.k * s.x;
    if (s.x_g < 0.0) {
        v.yk = 2.0 * s.b;
        v.c0 = v.Pm;
    } else {
        v.m = (v.Pu - v.Pm) / (v.yu - v.ym);
        v.c0 = v.Pm - v.m * v.ym;
        // No resistance at all (no cohesion at the ground surface) leaves the
        // parabola at zero; a line from m to u without slope flattens it to
        // the constant Pm.
        const double slope_ym = std::fabs(v.m) * v.ym;
        if (v.Pm != 0.0 && slope_ym == 0.0) {
            v.n = HUGE_VAL;
            v.C = v.Pm;
            if (v.E != 0.0) v.yk = v.Pm / v.E;
        } else if (v.Pm != 0.0) {
            v.n = v.Pm / slope_ym;
            v.C = v.Pm / std::pow(v.ym, 1.0 / v.n);
            if (v.E != 0.0) v.yk = std::pow(v.C / v.E, v.n / (v.n - 1.0));
        }
    }
    v.y_mu = fn_Slope_Between_Points(v.E, 0.0, v.m, v.c0);
    v.P_mu = v.E * v.y_mu;
    v.y_ur = fn_Slope_Between_Points(v.E, 0.0, 0.0, v.Pu);
    // (Without cohesion at the surface Pm vanishes as well: y_mu and y_ur are
    // 0 / 0 and the curve of zeros of type 1 stands, with no tie to break.)
    const double near_surface = kAtGroundSurface * s.b;
    if (std::fabs(s.x_g) <= near_surface && std::fabs(s.x) <= near_surface && v.Pm > 0.0) Surface_Curve(s, a, v);
    else if (v.ym <= v.y_mu && v.y_mu < v.yu) v.type = v.y_ur >= v.yu ? 3 : 2;
    else if (v.y_ur >= v.yu) v.type = 3;
    else if (0.0 <= v.yk && v.yk < v.ym) v.type = 1;
    return v;
}

// Soil resistance at deflection y >= 0.
double Cemented_Silt_p(const CementedSiltCurve& v, double y) {
    switch (v.type) {
        case 1:
            if (y < v.yk) return v.E * y;
            if (y <= v.ym) return (v.n == 0.0 || v.C == 0.0) ? 0.0 : v.C * std::pow(y, 1.0 / v.n);
            if (y <= v.yu) return v.Pm + v.m * (y - v.ym);
            return v.Pu;
        case 2:
            if (y < v.y_mu) return v.E * y;
            if (y < v.yu) return v.P_mu + v.m * (y - v.y_mu);
            return v.Pu;
        default:
            return y < v.y_ur ? v.E * y : v.Pu;
    }
}

// Printed point n (1..17) of the curve.
double Printed_Deflection(const CementedSiltCurve& v, int32_t n) {
    if (v.type == 3) return n <= 16 ? (n - 1) * v.y_ur / 15.0 : 1.05 * v.y_ur;
    if (n == 17) return 1.05 * v.yu;
    if (n == 16) return v.yu;
    if (v.type == 2) return n <= 14 ? (n - 1) * v.y_mu / 14.0 : v.y_mu;
    if (n == 1) return 0.0;
    if (n == 15) return v.ym;
    return v.yk + (n - 2) * (v.ym - v.yk) / 13.0;
}

// The parameter lines of the report block; `full` adds the equivalent depth
// of the layer top, the angles, the curve type and the multipliers (the
// error block of an undetermined curve leaves them out).
void Write_Cemented_Silt_Parameters(int32_t k, const CementedSiltSoil& s, const CementedSiltCurve& v, double z,
                                    double pmult, double ymult, bool full) {
    const UnitLabels& u = g_Units;
    const bool si = g_Input.Options.IUNITS == 2;
    const std::string& ft = u.c_UnitFeet;
    const std::string fpl = u.c_UnitForcePerLength, len = u.c_UnitLength;
    const std::string layer = Format_Integer(k, 0);
    const double equivalent_top = g_Layering.XLayerTopEquiv[k];
    Write_PY_Int_Line("Soil Layer Number", k, 12);
    Write_PY_Real_Line("Depth of top of Layer " + layer + " below pile head",
                       PY_Report_Depth(g_Input.SoilProfile.XLayerTop[k]), 12, 3, ft);
    Write_PY_Real_Line("Depth of p-y curve below pile head", PY_Report_Depth(z), 12, 3, ft);
    Write_PY_Real_Line("Depth of p-y curve below ground surface", PY_Report_Depth(s.x_g), 12, 3, ft);
    if (full) {
        Write_PY_Real_Line("Equiv. depth of top of Layer " + layer + " below pile head",
                           PY_Report_Depth(g_Input.SoilProfile.GroundSurfaceDepth + equivalent_top), 12, 3, ft);
        Write_PY_Real_Line("Equiv. depth of top of Layer " + layer + " below ground surface",
                           PY_Report_Depth(equivalent_top), 12, 3, ft);
    }
    Write_PY_Real_Line("Equiv. depth of p-y curve below ground surface", PY_Report_Depth(s.x), 12, 3, ft);
    if (si) Write_PY_Real_Line("Pile diameter", 1000.0 * s.b, 12, 3, u.c_UnitInch);
    else Write_PY_Real_Line("Pile diameter", s.b, 12, 3, len);
    Write_PY_Real_Line("Avg. eff. unit weight to depth", s.gamma, 12, 5, u.c_UnitSubgradeModulus);
    if (!si) Write_PY_Real_Line("Average Effective Unit Weight", 1728.0 * s.gamma, 12, 3, u.c_UnitWeight);
    Write_PY_Real_Line("Undrained cohesion", s.c, 12, 3, u.c_UnitStress);
    if (!si) Write_PY_Real_Line("Undrained cohesion", 144.0 * s.c, 12, 3, u.c_UnitPressure);
    Write_PY_Real_Line("Angle of friction, phi", s.phi * 180.0 / kPi, 12, 3, " deg.");
    Write_PY_Real_Line("k (interp. from input)", s.k, 12, 3, u.c_UnitSubgradeModulus);
    if (full) Write_PY_Angle_Lines();
    Write_PY_Real_Line("x/B ratio", s.x / s.b, 12, 3);
    Write_PY_Real_Line("A parameter = fn(x/B)", v.A, 12, 5);
    Write_PY_Real_Line("B parameter = fn(x/B)", v.B, 12, 5);
    Write_PY_Real_Line("ym = b/60", v.ym, 12, 5, len);
    Write_PY_Real_Line("yu = 3b/80", v.yu, 12, 5, len);
    Write_PY_Real_Line("Pu,phi", v.Pu_phi, 12, 3, fpl);
    Write_PY_Real_Line("Pu,c", v.Pu_c, 12, 3, fpl);
    Write_PY_Real_Line("Pm = 1.5 Pu,phi + 1.0 Pu,c", v.Pm, 12, 3, fpl);
    Write_PY_Real_Line("Pu = A Pu,phi", v.Pu, 12, 3, fpl);
    if (!full) return;
    if (v.type == 1) {
        Report_Line("This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.");
        Write_PY_Real_Line("Slope m from point m to point u", v.m, 12, 5);
        Write_PY_Real_Line("Parabola exponent n", v.n, 12, 5);
        Write_PY_Real_Line("S", v.C, 12, 5);
        Write_PY_Real_Line("yk", v.yk, 12, 5, len);
        Write_PY_Real_Line("Pk", v.E * v.yk, 12, 3, fpl);
    } else if (v.type == 2) {
        Report_Line("This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.");
        Write_PY_Real_Line("Ymu", v.y_mu, 12, 5, len);
        Write_PY_Real_Line("Pmu", v.P_mu, 12, 5, fpl);
    } else {
        Report_Line("This is a type 3 (bi-linear) curve with Yu < Yur.");
        Write_PY_Real_Line("Yur", v.y_ur, 12, 5, len);
        Write_PY_Real_Line("Pur", v.Pu, 12, 5, fpl);
    }
    Write_PY_Real_Line("p-multiplier", pmult, 12, 5);
    Write_PY_Real_Line("y-multiplier", ymult, 12, 5);
}

void Print_Cemented_Silt(int32_t k, int32_t j, const CementedSiltSoil& s, const CementedSiltCurve& v, double z,
                         double pmult, double ymult) {
    Begin_PY_Printed_Curve(j);
    Write_PY_Title(s.cyclic ? "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt"
                            : "p-y Curve Computed Using the Static Criteria for Cemented Silt");
    Write_Cemented_Silt_Parameters(k, s, v, z, pmult, ymult, true);
    Write_PY_Table_Heading(g_Input.Options.IUNITS);
    Write_PY_Named_Line_7(j, "Cemented silt");
    const double stretch = PY_Stretch_Factor(j, Printed_Deflection(v, 17));
    const std::string line8 = PY_Line_8_Text("cemented c-phi");
    for (int32_t n = 1; n <= 17; ++n) {
        const double y = Printed_Deflection(v, n) * stretch;
        const double p = Cemented_Silt_p(v, y);
        Write_PY_Table_Row(ymult * y, pmult * p);
        Write_PY_Line_8(n, ymult * y, pmult * p, line8);
    }
}

// One curve of index i in the current direction; false when the run must end.
bool Cemented_Silt_Node(int32_t k, int32_t i) {
    const InputOptions& o = g_Input.Options;
    SoilProfileData& layers = g_Input.SoilProfile;
    CementedSiltSoil s;
    s.cyclic = o.b_CyclicLoading;
    s.J = o.DefaultJ;
    const double z = PY_Curve_Depth(i);
    s.x_g = z - layers.GroundSurfaceDepth;
    s.x = fn_PY_Formula_Depth(k, z, -1e-8);
    const bool comma = g_Files.report.comma;

    Get_Pile_Properties_At_X(g_Nodes.XNode[i]);
    s.b = g_PileAtX.PileWidthAtX;
    const double pmult = fn_P_Multiplier_At_Depth(z);
    if (Run_Failed()) return false;
    const double ymult = fn_Y_Multiplier_At_Depth(z);
    if (Run_Failed()) return false;
    s.gamma = fn_Avg_Eff_Unit_Weight(z);
    if (Run_Failed()) return false;
    s.c = fn_c(z);
    if (Run_Failed()) return false;

    // No cohesion below the top of the layer, or a negative one anywhere.
    if ((s.c < 1e-10 && z > layers.XLayerTop[k]) || s.c < 0.0) {
        Write_Catalogue_Block("INP048",
                              {Format_Integer(k, 0), Format_Integer(k, 0), Format_Fixed(z, 0, 3, comma),
                               Pad_Right(g_Units.c_UnitLength, 3), Format_Fixed(s.c, 0, 4, comma),
                               Pad_Right(g_Units.c_UnitStress, 4)},
                              {&g_Files.messages, &g_Files.report});
        Stop_Run_With_Error(Input_Error_Name(48), 148);
        return false;
    }
    const double phi_deg = fn_Phi_At_Depth(z);
    if (Run_Failed()) return false;
    s.phi = phi_deg * kPi / 180.0;
    if (s.phi < 1e-10) {
        Write_Catalogue_Block("INP010", {}, {&g_Files.messages, &g_Files.report});
        Stop_Run_With_Error(Input_Error_Name(10), 110);
        return false;
    }

    if (layers.kTop[k] > 0.0) {
        if (layers.kBottom[k] <= 0.0) layers.kBottom[k] = layers.kTop[k];
        s.k = fn_Layer_k_At_Depth(k, z);
    } else if (Units_Have_Defaults()) {
        s.k = Default_k(s.c, phi_deg, s.gamma, s.cyclic);
    } else {
        Stop_No_Default_In_Generic_Units("Cem Silt", "The default modulus of subgrade reaction k");
        return false;
    }

    const double theta = std::fabs(g_Input.BatterSlope.EffectiveSlopeAngle);
    if (theta > s.phi) {
        Write_Catalogue_Block("RUN023", {Format_Integer(k, 0)}, {&g_Files.messages, &g_Files.report});
        Stop_Run_With_Error(Runtime_Error_Name(23), 223);
        return false;
    }
    const double ct = std::cos(theta), cp = std::cos(s.phi);
    if (ct * ct - cp * cp < 1e-10 && s.c <= 0.0) {
        Write_Catalogue_Block("INP011", {Format_Integer(k, 0)}, {&g_Files.messages, &g_Files.report});
        Stop_Run_With_Error(Input_Error_Name(11), 111);
        return false;
    }

    s.sign = PY_Direction_Sign(i);
    double side = 1.0;
    if (!Side_Factor_Zero_As_Negative(s.sign, &side)) return false;
    const CementedSiltCurve v = Cemented_Silt_Curve(s, side);

    if (v.type == 0) {
        Write_Catalogue_Block("RUN046", {}, {&g_Files.report});
        Write_Cemented_Silt_Parameters(k, s, v, z, pmult, ymult, false);
        Write_Catalogue_Block("RUN046/msg", {}, {&g_Files.messages});
        Stop_Run_With_Error(Runtime_Error_Name(46), 246);
        return false;
    }
    if (PY_Print_Mode()) {
        Print_Cemented_Silt(k, i, s, v, z, pmult, ymult);
        return true;
    }
    const double y = std::fabs(g_Nodes.YNode[i] - g_Nodes.SoilMovementAtNode[i]) / ymult;
    const double es = y < 1e-14 ? v.E : pmult * Cemented_Silt_p(v, y) / (y * ymult);
    if (!(es >= 0.0) || !std::isfinite(es)) {
        Stop_With_Runtime_Error(84, "RUN084", {Format_Integer(i, 0), Format_Fixed(es, 0, 3, comma)});
        return false;
    }
    g_Nodes.EsNode[i] = es;
    Set_PY_Nodal_Load(i);
    return true;
}

}  // namespace

double fn_Slope_Between_Points(double a, double b, double c, double d) { return (d - b) / (a - c); }

// Cemented c-phi soil, layer k.  Status: Input Data Errors 48 (no cohesion
// below the layer top, or a negative one), 10 (no friction angle), 11 (slope
// steeper than the friction angle without cohesion), 44 and those of the
// lookups; Runtime Errors 23 (slope steeper than the friction angle), 46 (no
// curve type fits), 83 (default k in generic units), 84 (a modulus that is
// negative or not a number).
void Compute_PY_Cemented_Silt(int32_t k) {
    if (k < 1 || k > kMaxLayers) return;
    For_Each_PY_Curve([k](int32_t i) { return Cemented_Silt_Node(k, i); });
}

}  // namespace torvi
