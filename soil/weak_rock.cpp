// Weak rock p-y criterion after Reese (1997).
//
//   alpha_r = 1 - RQD / 150 (strength reduction, 1 at RQD 0, 1/3 at RQD 100)
//   x_r     = depth below the top of the rock (of an unbroken stack of rock
//             layers)
//   shallow (x_r <= 3b): k_ir = 100 + 400 x_r / (3b),
//                        p_ur = alpha_r q_ur b (1 + 1.4 x_r / b)
//   deep (x_r > 3b):     k_ir = 500, p_ur = 5.2 alpha_r q_ur b
//   K_ir = k_ir E_ir;  y_rm = k_rm b;  y_A = (p_ur / (2 y_rm^0.25 K_ir))^1.333
//   p = K_ir y                                   for y < y_A
//   p = min(p_ur, 0.5 p_ur (y / y_rm)^0.25)      beyond (p_ur from 16 y_rm)
// One curve for static and cyclic loading; no direction, no sloping ground
// and no equivalent depth.  Units: lb, in, psi | kN, m, kPa.
#include "soil/weak_rock.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/py_table.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "core/unit_labels.h"
#include "core/warnings.h"
#include "input/input_model.h"
#include "pile/pile_properties.h"
#include "pile/pile_solution.h"
#include "soil/py_frame.h"
#include "soil/soil_properties.h"

namespace torvi {

namespace {

constexpr double kRQDReduction = 0.006666666667;  // 1/150 per percent of RQD, as the criterion states it
constexpr double kYAExponent = 1.333;             // exponent of y_A, written as 1.333 (not 4/3)

// Working values of one curve (internal units).
struct WeakRockCurve {
    double b = 0.0;       // pile width
    double qur = 0.0;     // uniaxial compressive strength
    double Eir = 0.0;     // initial modulus of rock
    double rqd = 0.0;     // percent
    double krm = 0.0;
    double alpha = 0.0;   // strength reduction alpha_r
    double xr = 0.0;      // depth below the top of the rock
    double kir = 0.0;     // dimensionless modulus factor
    double Kir = 0.0;     // initial slope
    double pur = 0.0;     // ultimate resistance
    double yrm = 0.0;
    double yA = 0.0;      // end of the straight line
    double gamma = 0.0;   // average effective unit weight (printed only)
    double pm = 1.0, ym = 1.0;
};

// Soil resistance at deflection y >= 0.
double Weak_Rock_p(const WeakRockCurve& v, double y) {
    if (y < v.yA) return v.Kir * y;
    if (y / v.yrm <= 0.0) Message_Line(" ERROR 3");
    return std::min(v.pur, 0.5 * v.pur * std::pow(y / v.yrm, 0.25));
}

bool Is_Rock_Model(int32_t model) {
    return Soil_Model_Is(model, "WeakRock") || Soil_Model_Is(model, "Vuggy LS") || Soil_Model_Is(model, "MassRock");
}

// Depth below the top of the rock: from the top of layer k, plus every rock
// layer directly above it up to the first layer of another model.
double Depth_Below_Rock_Top(int32_t k, double z) {
    const SoilProfileData& s = g_Input.SoilProfile;
    double xr = z + 1e-8 - s.XLayerTop[k];
    for (int32_t i = k - 1; i >= 1 && Is_Rock_Model(s.i_SoilLayer_py_Type[i]); --i)
        xr += s.XLayerBottom[i] - s.XLayerTop[i];
    return xr;
}

// Error blocks written to the run-message file and then to the report, then
// the error stop.
void Stop_Weak_Rock_Input_Error(int number, std::string_view key, std::initializer_list<std::string_view> values) {
    Write_Catalogue_Block(key, values, {&g_Files.messages, &g_Files.report});
    Stop_Run_With_Error(Input_Error_Name(number), 100 + number);
}

// Input Data Error No. 63 with the k_rm column of the strength table.
void Stop_Krm_Error(int32_t k, double z) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const bool comma = g_Files.report.comma;
    const std::string depth = Format_Fixed(z, 0, 3, comma) + " " + Trim_Right(g_Units.c_UnitLength);
    Write_Catalogue_Block("INP063/msg", {depth}, {&g_Files.messages});
    Write_Catalogue_Block("INP063", {depth, Format_Integer(k, 0), Pad_Right(g_Units.c_UnitLength, 3)},
                          {&g_Files.report});
    const int32_t n = std::clamp(s.i_NumStrengthPoints, 0, kMaxPropertyPoints);
    for (int32_t i = 1; i <= n; ++i) {
        Write_Real_Field(s.StrengthDepth[i], 10);
        Write_Blanks(3);
        Write_Real_Field(s.StrengthKrm[i], 10);
        End_Report_Line();
    }
    Report_Blank(1);
    Stop_Run_With_Error(Input_Error_Name(63), 163);
}

// Strength checks of step 3 and the warnings; false after an error.
bool Check_Strength(int32_t k, const WeakRockCurve& v, bool at_interface) {
    const int32_t units = g_Input.Options.IUNITS;
    if (!at_interface) {
        if (units == 1) {
            if (v.qur < 100.0) Record_Warning(-3071);
            if (v.qur > 500.0) Record_Warning(-3072);
        } else if (units == 2 && v.qur > 0.0) {
            if (v.qur < 689.5) Record_Warning(-3073);
            if (v.qur > 3447.5) Record_Warning(-3074);
        }
    }
    // A strength of zero or less has no curve, at an interface as well (the
    // interface value is the one the curve is built from).
    if (!(v.qur > 0.0)) {
        Stop_Weak_Rock_Input_Error(62, "INP062", {Format_Integer(k, 0)});
        return false;
    }
    return true;
}

void Print_Curve(int32_t k, int32_t j, const WeakRockCurve& v, double z, double x_g) {
    Begin_PY_Printed_Curve(j);
    const InputOptions& o = g_Input.Options;
    const bool si = o.IUNITS == 2;
    const bool comma = g_Files.report.comma;
    const UnitLabels& u = g_Units;
    const std::string length = Trim_Right(u.c_UnitLength), stress = Trim_Right(u.c_UnitStress);

    Write_PY_Title("p-y Curve Computed Using Weak Rock Criteria");
    Write_PY_Int_Line("Soil Layer Number", k, 12);
    Write_PY_Depth_Lines(k, z, x_g);
    if (si) Write_PY_Real_Line("Pile diameter", 1000.0 * v.b, 12, 3, u.c_UnitInch);
    else Write_PY_Text_Line("Pile diameter", v.b, Format_Fixed(v.b, 12, 3, comma) + " in ");
    if (si) Write_PY_Real_Line("Average effective unit weight", v.gamma, 12, 5, u.c_UnitSubgradeModulus);
    else Write_PY_Real_Line("Average effective unit weight", 1728.0 * v.gamma, 12, 3, u.c_UnitWeight);
    Write_PY_Real_Line("Unconfined compressive strength", v.qur, 12, 3, stress);
    Write_PY_Real_Line("Eir", v.Eir, 12, 0, stress);
    Write_PY_Real_Line("RQD", v.rqd, 12, 3, "%");
    Write_PY_Real_Line("k_rm", v.krm, 12, 5);
    Write_PY_Real_Line("Alpha_r", v.alpha, 12, 3);
    Write_PY_Text_Line("Xr", v.xr, Format_Fixed(v.xr, 12, 3, comma) + " " + Pad_Right(u.c_UnitLength, 3));
    Write_PY_Real_Line("kir", v.kir, 12, 0);
    Write_PY_Text_Line("Mir", v.Kir, Format_Scientific(v.Kir, 12, 5, comma) + " " + stress);
    Write_PY_Real_Line("Yu", 3.0 * v.b / 80.0, 12, 5, length);
    Write_PY_Real_Line("Yrm", v.yrm, 12, 5, length);
    Write_PY_Text_Line("Y_A", v.yA, Format_Scientific(v.yA, 12, 5, comma) + " " + length);
    Write_PY_Real_Line("Pu", v.pur, 12, 3, u.c_UnitForcePerLength);
    Write_PY_Real_Line("p-multiplier", v.pm, 12, 5);
    Write_PY_Real_Line("y-multiplier", v.ym, 12, 5);

    Write_PY_Table_Heading(o.IUNITS);
    Write_PY_Line_7(j,
                    si ? "Line 7:  Weak rock p-y curve depth (m), no. p-y points on curve no. "
                       : "Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. ",
                    false);
    static const double kFraction[13] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
    const double y16 = 16.0 * v.yrm, y17 = 20.0 * v.yrm;
    const double stretch = PY_Stretch_Factor(j, y17);
    for (int32_t n = 1; n <= 17; ++n) {
        double y = n == 1 ? 0.0 : n == 2 ? v.yA : n <= 15 ? v.yA + kFraction[n - 3] * (y16 - v.yA) : n == 16 ? y16 : y17;
        y *= stretch;
        const double p = Weak_Rock_p(v, y);
        Write_PY_Table_Row(v.ym * y, v.pm * p);
        Write_PY_Line_8(n, v.ym * y, v.pm * p,
                        si ? "): y(m),  p(kN/m),  for weak rock" : "): y(in), p(lb/in), for weak rock");
    }
    Report_Blank(1);
}

// One curve of index j.  False when the run must end (status set).
bool Weak_Rock_Curve(int32_t k, int32_t j) {
    const SoilProfileData& s = g_Input.SoilProfile;
    WeakRockCurve v;
    const double z = PY_Curve_Depth(j);
    const double x_g = z - s.GroundSurfaceDepth;
    if (!PY_Multipliers_And_Width(z, g_Nodes.XNode[j], &v.pm, &v.ym, &v.b)) return false;

    v.qur = fn_c(z);
    if (Run_Failed()) return false;
    if (!Check_Strength(k, v, g_SoilProps.b_AtNode)) return false;
    v.rqd = fn_RQD_At_Depth(z);
    if (Run_Failed()) return false;
    v.Eir = fn_Weak_Rock_Property_At_Depth(k, z);
    if (Run_Failed()) return false;
    v.alpha = 1.0 - kRQDReduction * v.rqd;
    if (j > g_PY.i_LayerTopNode && v.qur < 1e-10) {
        Stop_Weak_Rock_Input_Error(16, "INP016", {});
        return false;
    }
    v.gamma = fn_Avg_Eff_Unit_Weight(z);
    if (Run_Failed()) return false;

    v.krm = fn_krm_at_Depth(z, k);
    if (!(v.krm > 0.0 && v.krm <= 0.01)) {
        Stop_Krm_Error(k, z);
        return false;
    }
    if (v.krm < 0.00005) Record_Warning(-316);
    if (v.krm > 0.0005) Record_Warning(-317);

    // Without a positive initial modulus the straight line has no slope and
    // the curve no meaning.
    if (!(v.Eir > 0.0)) {
        Stop_With_Input_Error(59, "INP059/weak-rock",
                              {Format_Integer(k, 0), Format_Fixed(v.Eir, 0, 3, g_Files.report.comma),
                               Trim_Right(g_Units.c_UnitStress), PY_Depth_Text(z)});
        return false;
    }

    v.xr = Depth_Below_Rock_Top(k, z);
    if (v.xr <= 3.0 * v.b) {
        v.kir = 100.0 + 400.0 * v.xr / (3.0 * v.b);
        v.pur = v.alpha * v.qur * v.b * (1.0 + 1.4 * v.xr / v.b);
    } else {
        v.kir = 500.0;
        v.pur = 5.2 * v.alpha * v.qur * v.b;
    }
    v.Kir = v.kir * v.Eir;
    v.yrm = v.krm * v.b;
    if (v.yrm <= 0.0) {
        Write_Catalogue_Block("RUN022", {Format_Integer(k, 0)}, {&g_Files.report, &g_Files.messages});
        Stop_Run_With_Error(Runtime_Error_Name(22), 222);
        return false;
    }
    const double r = v.pur / (2.0 * std::pow(v.yrm, 0.25)) / v.Kir;
    if (r <= 0.0) Message_Line(" ERROR 2 BEFORE EQN 11");
    v.yA = std::pow(v.pur / (2.0 * std::pow(v.yrm, 0.25) * v.Kir), kYAExponent);

    if (PY_Print_Mode()) {
        Print_Curve(k, j, v, z, x_g);
        return true;
    }
    const double y = std::fabs(g_Nodes.YNode[j] - g_Nodes.SoilMovementAtNode[j]) / v.ym;
    // The straight line keeps its initial slope, without multipliers.
    g_Nodes.EsNode[j] = y >= v.yA ? v.pm * Weak_Rock_p(v, y) / (y * v.ym) : v.Kir;
    Set_PY_Nodal_Load(j);
    return true;
}

}  // namespace

double fn_Weak_Rock_Property_At_Depth(int32_t k, double z) {
    if (k < 1 || k > kMaxLayers) return 0.0;
    const SoilProfileData& s = g_Input.SoilProfile;
    const double thickness = s.XLayerBottom[k] - s.XLayerTop[k];
    if (thickness == 0.0) {
        Stop_Run_With_Error(Runtime_Error_Name(20), 220);
        Write_Catalogue_Block("RUN020", {}, {&g_Files.report, &g_Files.messages});
        return 0.0;
    }
    return s.kTop[k] + (z - s.XLayerTop[k]) * (s.kBottom[k] - s.kTop[k]) / thickness;
}

double fn_krm_at_Depth(double z, int32_t k) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const auto& D = s.StrengthDepth;
    const auto& K = s.StrengthKrm;
    const int32_t n = std::clamp(s.i_NumStrengthPoints, 0, kMaxPropertyPoints);
    auto layer_value = [&]() {
        if (k < 1 || k > kMaxLayers) return 0.0;
        const int32_t t = 2 * k - 1, b = 2 * k;
        return K[t] + (K[b] - K[t]) / (D[b] - D[t]) * (z - D[t]);
    };
    if (n < 1) return layer_value();
    int32_t i = n;
    if (n < 2) {
        i = 1;
    } else {
        for (int32_t m = 1; m <= n - 1; ++m)
            if (D[m] < z && z <= D[m + 1]) {
                i = m + 1;
                break;
            }
    }
    if (z == D[n]) return K[n];
    if (i < n && z != g_Input.Sections.PileLength) {
        if (z != D[i]) return layer_value();
        if (D[i + 1] == D[i] && K[i + 1] > 0.0) return K[i + 1];
        return K[i];
    }
    if (z != D[i]) return layer_value();
    return K[i];
}

void Compute_PY_Weak_Rock(int32_t k) {
    if (k < 1 || k > kMaxLayers) return;
    // The number of cycles does not enter the curve; a value of zero or less
    // is taken as one for the rest of the run.
    if (g_Input.Options.NumCycles <= 0.0) g_Input.Options.NumCycles = 1.0;
    const int32_t first = PY_First_Index(), last = PY_Last_Index();
    if (g_PY.i_LayerBottomNode < g_PY.i_LayerTopNode || last < first) return;
    for (int32_t j = first; j <= last; ++j)
        if (!Weak_Rock_Curve(k, j)) return;
}

}  // namespace torvi
