// Moment-curvature driver: curvature schedule, neutral axis and moment of
// every point, per-point extremes and run codes, stop rules, nominal moment
// capacity, and the stored tables and plot records of every thrust of the
// current section.  Units: kips, in, ksi, rad/in (US) or kN, m, kPa, rad/m
// (SI).
#include "section/moment_curvature.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/plot_file.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "core/unit_factors.h"
#include "core/warnings.h"
#include "input/input_model.h"
#include "section/elastoplastic_curve.h"
#include "section/material_constants.h"
#include "section/mc_report.h"
#include "section/mphi_state.h"
#include "section/neutral_axis.h"
#include "section/prestress.h"
#include "section/section_state.h"
#include "section/section_sums.h"
#include "section/section_tables.h"
#include "section/slice_grid.h"
#include "section/stress_laws.h"

namespace torvi {

namespace {

constexpr double kConcreteStepUS = 1.25e-6;                  // rad/in for a pile up to 24 in
constexpr double kConcreteStepSI = kConcreteStepUS / kMetresPerInch;  // the same step in rad/m
constexpr double kCapacityStrain = 0.003;                    // compression-face strain of the nominal capacity
constexpr double kCrushingStrain = 0.0038;
constexpr double kTensionControlledStrain = -0.005;

bool Us() { return g_Section.i_SectionUnits == 1; }

bool Steel_Section() { return g_Section.i_SectionMaterial == SectionMaterials::Steel; }

bool Confined_Type() {
    return g_Section.i_SectionType == SectionTypes::RectangularPileConfined ||
           g_Section.i_SectionType == SectionTypes::DrilledShaftConfined;
}

SectionRecord& Record() { return g_Input.Sections.SectionData[std::clamp(g_Run.i_CurrentSection, 1, kMaxSections)]; }

int32_t Slice_Count() { return std::clamp(g_Section.NumSlices, 0, kNumSlices); }

std::string Force_Text(double value) {
    return Format_Fixed(value, 15, 3, g_Files.report.comma) + " " + Pad_Right(g_Section.c_SectUnitForce, 8);
}

void Stop_With_Capacity_Error(int number, int32_t j, double value, double capacity) {
    const std::string key = "RUN0" + std::to_string(number);
    if (j > 0)
        Write_Catalogue_Block(key, {Format_Integer(j, 0), Force_Text(value), Force_Text(capacity)}, {&g_Files.report});
    else
        Write_Catalogue_Block(key, {Force_Text(value), Force_Text(capacity)}, {&g_Files.report});
    Stop_Run_With_Error(Runtime_Error_Name(number), 200 + number);
}

void Stop_With_Undefined_Curve(const char* problem) {
    Write_Catalogue_Block("RUN078", {Format_Integer(g_Run.i_CurrentSection, 0), problem}, {&g_Files.report});
    Stop_Run_With_Error(Runtime_Error_Name(78), 278);
}

// Yield stress, modulus (section units), area and half depth of the steel
// shape for the first curvature step and the strain limit of steel sections.
struct SteelReference {
    double fy, e, a, c;
};

SteelReference Steel_Reference() {
    const double scale = Us() ? 1000.0 : 1.0;
    return {g_Section.SteelCurvRefFy / scale, g_Section.SteelCurvRefE / scale, g_Section.SteelCurvRefArea,
            g_Section.SteelCurvRefHalfDepth};
}

// A section whose materials leave the stress laws undefined (a zero
// strength or modulus divides by zero in them) is refused before its curves.
bool Materials_Define_The_Curve() {
    using namespace SectionTypes;
    const int32_t type = g_Section.i_SectionType;
    if (Steel_Section()) {
        const SteelReference ref = Steel_Reference();
        if (!(ref.fy > 0.0 && ref.e > 0.0)) {
            Stop_With_Undefined_Curve("the yield stress or the modulus of elasticity of the steel is not greater than zero");
            return false;
        }
        if (!(ref.a > 0.0 && ref.c > 0.0)) {
            Stop_With_Undefined_Curve("the steel area or the depth of the steel shape is not greater than zero");
            return false;
        }
        return true;
    }
    if (!(g_Section.CurFc > 0.0)) {
        Stop_With_Undefined_Curve("the compressive strength of the concrete is not greater than zero");
        return false;
    }
    if (g_Section.i_CurNumBars > 0 && !(g_Section.CurRebarE > 0.0 && g_Section.CurRebarFy > 0.0)) {
        Stop_With_Undefined_Curve("the yield stress or the modulus of elasticity of the bars is not greater than zero");
        return false;
    }
    const bool casing = type == DrilledShaftWithPermanentCasing || type == DrilledShaftWithCasingAndCore ||
                        type == DrilledShaftWithCasingAndHStrongCore || type == DrilledShaftWithCasingAndHWeakCore;
    if (casing && g_Section.CurWallThickness > 0.0 && !(g_Section.CurSteelE > 0.0 && g_Section.CurSteelFy > 0.0)) {
        Stop_With_Undefined_Curve("the yield stress or the modulus of elasticity of the casing is not greater than zero");
        return false;
    }
    const bool core = (type == DrilledShaftWithCasingAndCore && g_Section.CoreWallThickness > 0.0) ||
                      type == DrilledShaftWithCasingAndHStrongCore || type == DrilledShaftWithCasingAndHWeakCore;
    if (core && !(g_Section.ShapeE > 0.0 && g_Section.ShapeFy > 0.0)) {
        Stop_With_Undefined_Curve("the yield stress or the modulus of elasticity of the core is not greater than zero");
        return false;
    }
    return true;
}

double Concrete_Base_Step() {
    const double diameter = Record().SecDiameter;
    const double per_24 = Us() ? diameter / 24.0 : diameter / kMetresPerInch / 24.0;
    const double n = std::max(1.0, std::round(std::clamp(per_24, -1.0e9, 1.0e9)));
    return (Us() ? kConcreteStepUS : kConcreteStepSI) / n;
}

double Steel_Base_Step(double thrust) {
    const SteelReference ref = Steel_Reference();
    return (1.7 * ref.fy / ref.e - thrust / (ref.a * ref.e)) / (80.0 * ref.c);
}

// Thrust list of the section by analysis type: the fractions of a
// bending-only run become thrusts within the capacities; a pile run refuses
// thrusts beyond them, and a bending-only run left without any thrust is
// Input Data Error No. 76.  Returns false after an error.
bool Prepare_Thrust_List() {
    constexpr int kNoThrustInRangeError = 76;
    const InputOptions& opt = g_Input.Options;
    const double pc = g_Section.NomAxialCompCap;
    const double pt = g_Section.NomAxialTensCap;
    const int32_t count = std::clamp(g_Section.i_NumThrusts, 0, kMaxThrusts);
    auto& list = g_Section.ThrustList;
    if (opt.i_Analysis_Type == g_Run.i_AnalysisEIOnly) {
        const int32_t run_count = g_Input.Thrusts.i_NumEIThrusts;
        if (g_Input.Thrusts.i_AxialThrustMode <= 1 && run_count > 0) {
            for (int32_t j = 1; j <= count; ++j) list[j] = list[j] >= 0.0 ? list[j] * pc : std::fabs(list[j]) * pt;
        }
        int32_t n = 0;
        if (run_count >= 1) {
            for (int32_t j = 1; j <= count; ++j)
                if (list[j] > pt && list[j] < pc) list[++n] = list[j];
        }
        if (n != g_Section.i_NumThrusts) {
            Report_Blank(1);
            Report_Line("The following computations were performed only for the axial thrust values in the valid range.");
        }
        for (int32_t j = n + 1; j <= kMaxThrusts; ++j) list[j] = 0.0;
        g_Section.i_NumThrusts = n;
        g_Input.Thrusts.i_NumEIThrusts = n;
        Report_Blank(2);
        Report_Line("Input Axial Thrust Forces:");
        Report_Line(std::string(26, '-'));
        Report_Blank(1);
        Report_Line("Number of Axial Thrust Force Values Determined from Input Data = " + Format_Integer(n, 0));
        Report_Blank(1);
        Write_Plot_Record({PlotField::Int(n)}, "Line 3d : Number of axial thrusts for EI-only computations");
        // A bending-properties-only run that computes nothing for a section
        // is refused rather than ended normally without results.
        if (n == 0) {
            const std::string section = Format_Integer(g_Run.i_CurrentSection, 0);
            if (count == 0 || run_count < 1)
                Stop_With_Input_Error(kNoThrustInRangeError, "INP076/none", {section});
            else
                Stop_With_Input_Error(kNoThrustInRangeError, "INP076",
                                      {Format_Integer(count, 0), section, Force_Text(pt), Force_Text(pc)});
            return false;
        }
        return true;
    }
    if (opt.b_LRFD) {
        for (int32_t j = 1; j <= count; ++j) {
            if (list[j] > pc) {
                Stop_With_Capacity_Error(26, j, list[j], pc);
                return false;
            }
            if (list[j] < pt) {
                Stop_With_Capacity_Error(27, j, list[j], pt);
                return false;
            }
        }
        Report_Blank(2);
        Report_Line("Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = " +
                    Format_Integer(g_Section.i_NumThrusts, 0));
        Report_Blank(1);
        Write_Plot_Record({PlotField::Int(g_Section.i_NumThrusts)}, "Line 3c : Number of axial thrusts for LRFD analyses");
        return true;
    }
    if (opt.b_ComputeBuckling) {
        const double scale = Us() ? 1000.0 : 1.0;
        const double min_load = g_Input.Drivers.BucklingMinLoad / scale;
        const double max_load = g_Input.Drivers.BucklingMaxLoad / scale;
        if (min_load > pc) {
            Stop_With_Capacity_Error(49, 0, min_load, pc);
            return false;
        }
        if (max_load > pc) {
            Stop_With_Capacity_Error(50, 0, max_load, pc);
            return false;
        }
    }
    for (int32_t j = 1; j <= count; ++j) {
        if (list[j] > pc) {
            Stop_With_Capacity_Error(24, j, list[j], pc);
            return false;
        }
        if (list[j] < pt) {
            Stop_With_Capacity_Error(25, j, list[j], pt);
            return false;
        }
    }
    Report_Blank(2);
    Report_Line("Number of Axial Thrust Force Values Determined from Pile-head Loadings = " +
                Format_Integer(g_Section.i_NumThrusts, 0));
    Report_Blank(1);
    Write_Plot_Record({PlotField::Int(g_Section.i_NumThrusts)}, "Line 3a : Number of axial thrusts for conventional analysis");
    return true;
}

// Curvature of point k of row j from the base step and the schedule of step
// changes (doubled at 15 and 30 for confined sections; at 40, 80 and 120 for
// all).
void Set_Point_Curvature(int32_t j, int32_t k, double base, double* step) {
    if (k == 1) {
        *step = base;
        g_MPhi.MPhiCurvature[j][1] = base;
        return;
    }
    if ((k == 15 || k == 30) && Confined_Type()) *step *= 2.0;
    if (k == 40) *step *= 2.0;
    if (k == 80) *step *= 4.0;
    if (k == 120) *step *= 6.0;
    g_MPhi.MPhiCurvature[j][k] = g_MPhi.MPhiCurvature[j][k - 1] + *step;
}

// Largest signed value over the slices that carry area.
double Largest(const SliceArray& stress, const SliceArray& area, int32_t first, int32_t last) {
    double best = 0.0;
    bool any = false;
    for (int32_t i = std::max(first, 1); i <= std::min(last, Slice_Count()); ++i) {
        if (area[i] <= 0.0) continue;
        if (!any || stress[i] > best) best = stress[i];
        any = true;
    }
    return best;
}

// Value of largest magnitude (with its sign) over the slices that carry area.
double Largest_Magnitude(const SliceArray& stress, const SliceArray& area, int32_t first, int32_t last) {
    double best = 0.0;
    for (int32_t i = std::max(first, 1); i <= std::min(last, Slice_Count()); ++i)
        if (area[i] > 0.0 && std::fabs(stress[i]) > std::fabs(best)) best = stress[i];
    return best;
}

// Extremes of the accepted state of point (j, k), for every section type.
void Record_Point_Extremes(int32_t j, int32_t k) {
    using namespace SectionTypes;
    const int32_t type = g_Section.i_SectionType;
    const int32_t n = Slice_Count();
    const SliceStressState& st = g_SliceStates;
    const SliceData& sl = g_Slices;
    MPhiState& t = g_MPhi;
    t.MPhiMaxConcStress[j][k] = t.MPhiMaxSteelStress[j][k] = t.MPhiMaxCasingStress[j][k] = 0.0;
    t.MPhiMaxCoreStress[j][k] = t.MPhiMaxConfStress[j][k] = t.MPhiMaxCoverStress[j][k] = 0.0;
    t.MPhiBarTensStrain[j][k] = 0.0;
    if (type == SteelPipePile) {
        t.MPhiMaxCasingStress[j][k] = Largest_Magnitude(st.SliceStressCasing, sl.SliceAreaCasing, 1, n);
        return;
    }
    if (type == SteelHStrongPile || type == SteelHWeakPile) {
        t.MPhiMaxCasingStress[j][k] = Largest_Magnitude(st.SliceStressCore, sl.HPSliceArea, sl.i_HPTopSlice, sl.i_HPBottomSlice);
        return;
    }
    if (Confined_Type()) {
        t.MPhiMaxConfStress[j][k] = Largest(st.SliceStressConfined, sl.SliceAreaConfined, 1, n);
        t.MPhiMaxCoverStress[j][k] = Largest(st.SliceStressCover, sl.SliceAreaCover, 1, n);
    } else {
        t.MPhiMaxConcStress[j][k] = Largest(st.SliceStress, sl.SliceAreaConcrete, 1, n);
    }
    t.MPhiMaxSteelStress[j][k] = Largest_Magnitude(st.SliceStressRebar, sl.SliceAreaRebar, 1, n);
    if (type == DrilledShaftWithPermanentCasing || type == DrilledShaftWithCasingAndCore ||
        type == DrilledShaftWithCasingAndHStrongCore || type == DrilledShaftWithCasingAndHWeakCore)
        t.MPhiMaxCasingStress[j][k] = Largest_Magnitude(st.SliceStressCasing, sl.SliceAreaCasing, 1, n);
    if (g_Section.CoreWallThickness > 0.0 &&
        (type == DrilledShaftWithCasingAndCore || type == DrilledShaftWithPipeInsert || type == SquarePileWithCore))
        t.MPhiMaxCoreStress[j][k] = Largest_Magnitude(st.SliceStressCore, sl.SliceAreaCore, sl.i_CoreTopSlice, sl.i_CoreBottomSlice);
    if (type == DrilledShaftWithCasingAndHStrongCore || type == DrilledShaftWithCasingAndHWeakCore)
        t.MPhiMaxCoreStress[j][k] = Largest_Magnitude(st.SliceStressCore, sl.HPSliceArea, sl.i_HPTopSlice, sl.i_HPBottomSlice);

    // Most tensile bar strain: curvature times the distance of the bar below
    // the neutral axis, both measured from the compression face.
    const double phi = t.MPhiCurvature[j][k];
    const double c = t.MPhiNADepth[j][k];
    const int32_t bars = std::clamp(g_Section.i_CurNumBars, 0, kMaxBars);
    double most = 0.0;
    for (int32_t b = 1; b <= bars; ++b) {
        const double bar_depth = sl.SliceY[1] - sl.RotBarY[b];
        const double strain = (c - bar_depth) * phi;
        if (b == 1 || strain < most) most = strain;
    }
    t.MPhiBarTensStrain[j][k] = most;
}

// Run codes of point (j, k): C cracked, Y steel yielded, T tension-controlled.
// The tension-controlled test belongs to the concrete sections of internal
// types 1 to 8; the confined, composite and H-cored types never carry a T.
void Set_Run_Codes(int32_t j, int32_t k) {
    using namespace SectionTypes;
    std::array<char, 3>& code = g_MPhi.MPhiRunMsg[j][k];
    code = {' ', ' ', ' '};
    if (g_SliceStates.b_ConcreteCracked) code[0] = 'C';
    if (g_SliceStates.b_SteelYielded) code[1] = 'Y';
    const int32_t type = g_Section.i_SectionType;
    const bool tension_control_type = type >= SquarePile && type <= DrilledShaftWithCasingAndHPile;
    if (tension_control_type && g_Section.i_CurNumBars >= 1 && g_MPhi.MPhiBarTensStrain[j][k] < kTensionControlledStrain &&
        g_MPhi.MPhiStrainTop[j][k] >= kCapacityStrain)
        code[2] = 'T';
}

// Stop rules after point (j, k); true when the point ends the curve.
bool Curve_Stops(int32_t j, int32_t k) {
    MPhiState& t = g_MPhi;
    const double top = t.MPhiStrainTop[j][k];
    if (Steel_Section()) {
        const SteelReference ref = Steel_Reference();
        const double limit = 5.0 * ref.fy / ref.e - g_Section.ThrustList[j] / (ref.a * ref.e);
        if (std::max(std::fabs(top), std::fabs(t.MPhiStrainBottom[j][k])) >= limit) return true;
    } else {
        if (Confined_Type()) {
            if (top >= g_Mat.ConfEpsCU || top >= 2.0 * g_Mat.ConfEpsCC) return true;
        } else if (top >= kCrushingStrain) {
            return true;
        }
        if (g_Section.i_SteelModel >= SteelModels::FirstPrestressedModel &&
            t.MPhiNADepth[j][k] < 0.1 * g_Slices.SectionDepth) {
            t.MPhiRunMsg[j][k][1] = 'Z';
            return true;
        }
    }
    return t.MPhiMoment[j][k] <= 0.0;
}

// Nominal moment capacity of row j from its n points.  A concrete curve that
// ends before its compression face reaches 0.003 has no capacity at that
// strain: the largest moment computed stands in for it, the row is marked,
// and warning -355 is recorded under compression and under tension alike (a
// prestressed section in net tension may stop at its first point).  A zero
// thrust records none: there a curve that runs to its last point gets the
// long-curve warning instead.
void Set_Nominal_Capacity(int32_t j, int32_t n) {
    MPhiState& t = g_MPhi;
    t.b_MPhiCapNotReached[j] = false;
    if (n < 1) {
        t.MPhiNomCapacity[j] = 0.0;
        t.MPhiCapStrain[j] = 0.0;
        return;
    }
    if (Steel_Section()) {
        t.MPhiNomCapacity[j] = t.MPhiMoment[j][n];
        t.MPhiCapStrain[j] = t.MPhiStrainTop[j][n];
        return;
    }
    if (n < 2) {
        t.MPhiNomCapacity[j] = t.MPhiMoment[j][1];
        t.MPhiCapStrain[j] = t.MPhiStrainTop[j][1];
        t.b_MPhiCapNotReached[j] = !(t.MPhiStrainTop[j][1] >= kCapacityStrain);
    } else {
        int32_t m = n - 1;
        for (int32_t p = 1; p <= n - 1; ++p) {
            if (t.MPhiStrainTop[j][p + 1] >= kCapacityStrain) {
                m = p;
                break;
            }
        }
        m = std::min(m, kMaxCurvePoints - 1);
        const double s0 = t.MPhiStrainTop[j][m], s1 = t.MPhiStrainTop[j][m + 1];
        const double m0 = t.MPhiMoment[j][m], m1 = t.MPhiMoment[j][m + 1];
        if (s1 > kCapacityStrain && m1 > 0.0) {
            t.MPhiNomCapacity[j] = s1 != s0 ? m0 + (kCapacityStrain - s0) * (m1 - m0) / (s1 - s0) : m1;
            t.MPhiCapStrain[j] = kCapacityStrain;
            return;
        }
        t.MPhiNomCapacity[j] = m0;
        t.MPhiCapStrain[j] = s0;
        t.b_MPhiCapNotReached[j] = true;
    }
    if (t.b_MPhiCapNotReached[j] && g_Section.ThrustList[j] != 0.0) Record_Warning(-355);
}

// Axial tension that cracks the section by itself (concrete sections only).
void Set_Axial_Tension_State(int32_t j) {
    const double thrust = g_Section.ThrustList[j];
    if (!Steel_Section() && thrust < 0.0 && thrust < g_Mat.CrackingLoad) {
        g_SliceStates.b_ConcreteCracked = true;
        g_SliceStates.b_AxialTensionCracked = true;
        if (g_Mat.TotalBarArea > 0.0) g_Prestress.StrandPrestrain = thrust / g_Mat.TotalBarArea / g_Section.CurRebarE;
        if (g_Prestress.PrestressSteelArea > 0.0)
            g_Prestress.StrandPrestrain = thrust / g_Prestress.PrestressSteelArea / g_Section.CurRebarE;
    } else {
        g_SliceStates.b_ConcreteCracked = false;
        g_SliceStates.b_AxialTensionCracked = false;
    }
}

// Curve of thrust row j; returns false after a runtime error (the points
// accepted before it are kept in i_MPhiNumPoints).
bool Compute_Thrust_Curve(int32_t j, double base) {
    MPhiState& t = g_MPhi;
    t.b_StopCurve = false;
    g_SliceStates.b_SteelYielded = false;
    t.i_MPhiYieldPoint[j] = 0;
    t.i_MPhiNumPoints[j] = 0;
    Set_Axial_Tension_State(j);
    t.PreviousNADepth = g_Slices.SectionDepth / 2.0;
    t.i_ThrustIndex = j;
    Write_Moment_Curvature_Table(1, 0);
    double step = base;
    for (int32_t k = 1; k <= kMaxCurvePoints; ++k) {
        t.i_CurvPoint = k;
        Set_Point_Curvature(j, k, base, &step);
        Find_Neutral_Axis(j);
        if (Run_Failed()) return false;
        const bool yielded_before = g_SliceStates.b_SteelYielded;
        if (Steel_At_Yield_In_Last_State()) g_SliceStates.b_SteelYielded = true;
        if (g_SliceStates.b_SteelYielded && !yielded_before) t.i_MPhiYieldPoint[j] = k;
        Compute_Section_Moment(j);
        Record_Point_Extremes(j, k);
        Set_Run_Codes(j, k);
        t.i_MPhiNumPoints[j] = k;
        if (Curve_Stops(j, k)) {
            t.b_StopCurve = true;
            break;
        }
    }
    return true;
}

// Replaces the stored curve of row j of section s by its equivalent
// elastoplastic curve (four points, plateau from point 3) and writes its
// plot records.  A row without one keeps its computed curve.
void Store_Elastoplastic_Curve(int32_t s, int32_t j) {
    const MPhiState& t = g_MPhi;
    if (!t.b_EPCurve[j]) {
        g_SectionEP.i_NumEPPoints[s][j] = 0;
        return;
    }
    MomentCurvatureTables& tab = g_MC;
    g_SectionEP.i_NumEPPoints[s][j] = kNumEPPoints;
    const int32_t units = g_Section.i_SectionUnits == 1 ? 1 : 2;
    Write_Plot_In_Units(PlotRecord::Line4ace, {kNumEPPoints}, {s, j}, units);
    for (int32_t p = 1; p <= kNumEPPoints; ++p) {
        g_SectionEP.SectionEPMoment[s][j][p] = tab.SectionMoment[s][j][p] = t.EPMoment[j][p];
        g_SectionEP.SectionEPEI[s][j][p] = tab.SectionEI[s][j][p] = t.EPEI[j][p];
        g_SectionEP.SectionEPCurvature[s][j][p] = tab.SectionCurvature[s][j][p] = t.EPCurvature[j][p];
        Write_Plot_In_Units(PlotRecord::Line5ace, {t.EPMoment[j][p], t.EPEI[j][p], t.EPCurvature[j][p]}, {s, j, p},
                            units);
    }
    g_Run.b_RunMessages = true;
    tab.i_NumMEIPoints[s][j] = kNumEPPoints;
    tab.i_YieldPointFlag[s][j] = 1;
    tab.i_YieldPointIndex[s][j] = 3;
}

// Stores rows 1..last of the current section for the pile solution and
// writes their plot records.
void Store_Section_Curves(int32_t last) {
    const int32_t s = std::clamp(g_Run.i_CurrentSection, 1, kMaxSections);
    const bool us = Us();
    MomentCurvatureTables& tab = g_MC;
    const MPhiState& t = g_MPhi;
    const char* head4 = us ? "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section "
                           : "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section ";
    const char* head5 = us ? "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
                           : "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=";
    const std::string sect = Format_Integer(s, 0);
    for (int32_t j = 1; j <= last; ++j) {
        const int32_t n = t.i_MPhiNumPoints[j];
        g_Input.Thrusts.EIThrustList[j] = g_Section.ThrustList[j];
        tab.i_NumMEIPoints[s][j] = n;
        tab.NomMomentCapacity[s][j] = t.MPhiNomCapacity[j] * (us ? 1000.0 : 1.0);
        const std::string row = Format_Integer(j, 0);
        Write_Plot_Record({PlotField::Int(n), PlotField::Gap(), PlotField::Real(g_Section.ThrustList[j]),
                           PlotField::Real(t.MPhiNomCapacity[j])},
                          std::string(head4) + sect + ", Thrust " + row);
        for (int32_t k = 1; k <= n; ++k) {
            tab.SectionMoment[s][j][k] = t.MPhiMoment[j][k];
            tab.SectionEI[s][j][k] = t.MPhiEI[j][k];
            tab.SectionCurvature[s][j][k] = t.MPhiCurvature[j][k];
            Write_Plot_Record({PlotField::Real(t.MPhiMoment[j][k]), PlotField::Real(t.MPhiEI[j][k]),
                               PlotField::Real(t.MPhiCurvature[j][k])},
                              std::string(head5) + sect + ", AxLd#=" + row + ", CurvPnt#=" + Format_Integer(k, 0));
        }
        tab.i_YieldPointFlag[s][j] = 0;
        tab.i_YieldPointIndex[s][j] = 0;
        if (g_Section.b_ComputeElastoPlastic) Store_Elastoplastic_Curve(s, j);
    }
}

}  // namespace

void Compute_Moment_Curvature_Curves(int32_t mode) {
    (void)mode;  // the thrust list is the only mode
    Reset_MPhi_State();
    Reset_Slice_Stress_State();
    Reset_Section_Force_State();
    if (!Materials_Define_The_Curve()) return;

    const double theta = g_Section.LoadingAngleList[1] * kPi / 180.0;
    Initialize_EI_Vars(theta, g_Section.i_ConcreteModel, g_Section.i_CoreConcreteModel);
    if (Run_Failed()) return;
    if (Confined_Type() && !g_Mat.c_ConfinementProblem.empty()) {
        Write_Catalogue_Block("RUN076", {Format_Integer(g_Run.i_CurrentSection, 0), g_Mat.c_ConfinementProblem},
                              {&g_Files.report});
        Stop_Run_With_Error(Runtime_Error_Name(76), 276);
        return;
    }
    if (g_Section.i_SteelModel >= SteelModels::FirstPrestressedModel) {
        const double scale = Us() ? 1000.0 : 1.0;
        Record().SecAxialCapacity = g_Section.NomAxialCompCap * scale;
        Record().SecTensionCapacity = g_Section.NomAxialTensCap * scale;
    }
    Write_Concrete_Properties();
    if (!Prepare_Thrust_List()) return;
    Write_Thrust_Table();
    Write_Run_Message_Definitions(1);

    const int32_t count = std::clamp(g_Section.i_NumThrusts, 0, kMaxThrusts);
    double base = Steel_Section() ? 0.0 : Concrete_Base_Step();
    for (int32_t j = 1; j <= count; ++j) {
        if (j > 1 && g_Section.ThrustList[j] != g_Section.ThrustList[j - 1]) {
            Initialize_EI_Vars(theta, g_Section.i_ConcreteModel, g_Section.i_CoreConcreteModel);
            if (Run_Failed()) {
                Store_Section_Curves(j - 1);
                return;
            }
        }
        if (Steel_Section()) base = Steel_Base_Step(g_Section.ThrustList[j]);
        if (!(base > 0.0 && std::isfinite(base))) {
            Store_Section_Curves(j - 1);
            Stop_With_Undefined_Curve("the first curvature step is not a positive number");
            return;
        }
        const bool computed = Compute_Thrust_Curve(j, base);
        Set_Nominal_Capacity(j, g_MPhi.i_MPhiNumPoints[j]);
        if (!computed) {
            // The failing thrust keeps the points accepted before the error;
            // the error block ends the section's report.
            Store_Section_Curves(j);
            return;
        }
        if (!g_Input.Options.b_SummaryOnly) Write_Moment_Curvature_Rows(j, g_MPhi.i_MPhiNumPoints[j]);
        if (!Steel_Section() && !Confined_Type() && g_MPhi.i_MPhiNumPoints[j] >= kMaxCurvePoints &&
            g_Section.ThrustList[j] >= 0.0 && !g_Input.Options.b_SummaryOnly) {
            Write_Long_Curve_Warning(j);
            Record_Warning(-305);
        }
        if (g_Section.b_ComputeElastoPlastic) Compute_Equivalent_Elastoplastic_Curve(j);
    }
    Store_Section_Curves(count);
    Write_Section_Summary();
}

}  // namespace torvi
