// Pile-head stiffness matrix.
//
// Runs 1..N hold the head against rotation and push it sideways (mode 0: a
// growing shear, modes 1 and 2: a growing deflection); runs N+1..2N hold it
// against deflection and turn it (mode 0: a growing moment, modes 1 and 2: a
// growing rotation).  The stiffness values are the head reactions divided by
// the head deflection or rotation, as absolute values:
//   K22 = |V / y|, K32 = |M / y| (runs 1..N),
//   K23 = |V / theta|, K33 = |M / theta| (runs N+1..2N).
// For a long elastic pile on a subgrade of modulus k these tend to
// 4 EI beta^3, 2 EI beta^2, 2 EI beta^2 and 2 EI beta, beta = (k / 4EI)^(1/4).
#include "run/stiffness_matrix.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/plot_file.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "core/warnings.h"
#include "input/plot_units.h"
#include "pile/nodal_results.h"
#include "pile/pile_solution.h"
#include "report/load_case_results.h"
#include "run/driver_controls.h"
#include "run/driver_run.h"

namespace torvi {

constinit StiffnessMatrixState g_Stiffness;

void Reset_Stiffness_Matrix() {
    std::destroy_at(&g_Stiffness);
    std::construct_at(&g_Stiffness);
}

namespace {

constexpr int32_t kZeroReferenceWarning = -891;
constexpr int32_t kFailedRunWarning = -892;

std::string I0(long long v) { return Format_Integer(v, 0); }

// Value k (1..N) of a curve whose largest value is x_max: x_max / N first,
// then uniform (k x_max / N) or logarithmic spacing.
double Step_Value(double x_max, int32_t k, int32_t N, int32_t distribution) {
    const double x1 = x_max / N;
    if (k <= 1) return x1;
    if (distribution == 1) return k * x_max / N;
    return x1 + (x_max - x1) * std::log10(static_cast<double>(k)) / std::log10(static_cast<double>(N));
}

// A reference displacement the runs can be scaled to.
bool Usable_Reference(double x) { return x != 0.0 && std::isfinite(x); }

void Set_Up_Runs() {
    StiffnessMatrixState& st = g_Stiffness;
    const DriverControlData& d = g_Input.Drivers;
    const bool us = g_Input.Options.IUNITS == 1;
    const int32_t N = std::max(d.i_NumStiffMatrixRuns, 0);
    const int32_t mode = d.i_StiffMatrixMode;
    st.i_NumValues = N;

    double first_max = 0.0, second_max = 0.0;
    if (mode == 0) {
        // Load case 1 without a shear or a moment: a small one, so that the
        // pile still deflects and turns: 10 lb and 1 in-lb, in SI their
        // rounded values 0.0444822 kN and 0.0001129848 kN-m.
        first_max = std::fabs(st.KMaxHeadShear) < 1e-7 ? (us ? 10.0 : 0.0444822) : st.KMaxHeadShear;
        second_max = std::fabs(st.KMaxHeadMoment) < 1e-7 ? (us ? 1.0 : 0.0001129848) : st.KMaxHeadMoment;
    } else {
        const bool case1 = mode == 2 || fn_Case_Solved(1);
        first_max = mode == 2 ? d.KMaxHeadDefl : case1 ? g_CaseResults.SummaryTopY[1] : 0.0;
        second_max = mode == 2 ? d.KMaxHeadRotation : case1 ? g_CaseResults.SummaryTopSlope[1] : 0.0;
        st.b_DeflectionRunsRefused = !Usable_Reference(first_max);
        st.b_RotationRunsRefused = !Usable_Reference(second_max);
    }
    const int32_t push = mode == 0 ? 2 : 5, turn = mode == 0 ? 4 : 5;
    for (int32_t k = 1; k <= N; ++k) {
        const double x = Step_Value(first_max, k, N, d.i_StiffMatrixDistribution);
        const double t = Step_Value(second_max, k, N, d.i_StiffMatrixDistribution);
        st.i_RunLoadType[k] = push;
        st.RunValue1[k] = x;
        st.RunValue2[k] = 0.0;
        st.i_RunLoadType[N + k] = turn;
        st.RunValue1[N + k] = 0.0;
        st.RunValue2[N + k] = t;
    }
}

void Store_Run(int32_t r) {
    StiffnessMatrixState& st = g_Stiffness;
    Compute_Node_Results(1);
    const PileSolutionState& sol = g_Solution;
    st.b_RunSolved[r] = true;
    st.HeadSlope[r] = sol.HeadSlopeComputed;
    st.HeadShear[r] = sol.CurNodeShear;
    st.HeadMoment[r] = sol.CurNodeMoment;
    st.HeadDeflection[r] = g_Nodes.YNode[1];
    const bool comma = g_Files.messages.comma;
    Message_Line("   i_Type_BC             = " + Format_Integer(sol.i_PileHeadLoadType, 12));
    Message_Line("   Pile-head deflection  = " + Format_Scientific(st.HeadDeflection[r], 12, 3, comma));
    Message_Line("   Pile-head moment      = " + Format_Scientific(st.HeadMoment[r], 12, 3, comma));
    Message_Line("   Pile-head shear force = " + Format_Scientific(st.HeadShear[r], 12, 3, comma));
    Message_Line("   Pile-head rotation    = " + Format_Scientific(st.HeadSlope[r], 12, 3, comma));
}

// The report of a run that failed: the stop when its iterations ran out;
// otherwise (the deflection limit) the run's pile-head condition, each value
// under its own name, and warning 892, so that the run does not end as a
// normal one.
void Report_Failed_Run(int32_t r, int32_t iteration) {
    const StiffnessMatrixState& st = g_Stiffness;
    Write_Catalogue_Block("STIFF/failed", {I0(r), I0(iteration)}, {&g_Files.report});
    if (iteration >= g_Input.Options.MaxIterations) {
        Write_Catalogue_Block("RUN045", {}, {&g_Files.report});
        Stop_Run_With_Error(Runtime_Error_Name(45), 245);
        return;
    }
    // The run's two head values by its load type (2 shear and slope, 4
    // deflection and moment, 5 deflection and slope): shears and moments
    // with two decimals, deflections and slopes with five.
    const int32_t type = st.i_RunLoadType[r] == 2 || st.i_RunLoadType[r] == 4 ? st.i_RunLoadType[r] : 5;
    const bool comma = g_Files.report.comma;
    auto value = [&](double x, bool force) { return Format_Fixed(x, 15, force ? 2 : 5, comma); };
    Write_Catalogue_Block("STIFF/failed-values/" + I0(type),
                          {value(st.RunValue1[r], type == 2), value(st.RunValue2[r], type == 4)}, {&g_Files.report});
    Record_Warning(kFailedRunWarning);
}

// Run r holds a stiffness value: solved, and its deflection (runs 1..N) or
// rotation (runs N+1..2N) is not zero.
bool Has_Value(int32_t r) {
    const StiffnessMatrixState& st = g_Stiffness;
    if (r < 1 || r > 2 * st.i_NumValues || !st.b_RunSolved[r]) return false;
    return (r <= st.i_NumValues ? st.HeadDeflection[r] : st.HeadSlope[r]) != 0.0;
}

double Shear_Per(int32_t r) {
    const StiffnessMatrixState& st = g_Stiffness;
    return std::fabs(st.HeadShear[r] / (r <= st.i_NumValues ? st.HeadDeflection[r] : st.HeadSlope[r]));
}

double Moment_Per(int32_t r) {
    const StiffnessMatrixState& st = g_Stiffness;
    return std::fabs(st.HeadMoment[r] / (r <= st.i_NumValues ? st.HeadDeflection[r] : st.HeadSlope[r]));
}

void Write_Table_Row(int32_t r) {
    const StiffnessMatrixState& st = g_Stiffness;
    Write_Real_Field(st.HeadDeflection[r], 13);
    Write_Real_Field(std::fabs(st.HeadSlope[r]), 13);
    Write_Real_Field(std::fabs(st.HeadShear[r]), 13);
    Write_Real_Field(std::fabs(st.HeadMoment[r]), 13);
    Write_Real_Field(Shear_Per(r), 13);
    Write_Real_Field(Moment_Per(r), 13);
    End_Report_Line();
}

void Write_Table(int32_t first, bool refused, const char* refusal_key) {
    if (refused) {
        Write_Catalogue_Block(refusal_key, {}, {&g_Files.report});
        return;
    }
    for (int32_t r = first; r < first + g_Stiffness.i_NumValues; ++r)
        if (Has_Value(r)) Write_Table_Row(r);
}

void Write_Deflection_Header(bool us) {
    Report_Line("    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,2]       K[3,2]  ");
    Report_Line("   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ");
    Report_Line(us ? "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. "
                   : "     meters       radians       kN          kN-m          kN/m        kN-m/m  ");
    Report_Line("  -----------  -----------  -----------  -----------  -----------  -----------");
}

void Write_Rotation_Header(bool us) {
    Report_Line("    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,3]       K[3,3]  ");
    if (us) {
        Report_Line("   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  ");
        Report_Line("     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad ");
    } else {
        Report_Line("   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  ");
        Report_Line("     meters       radians       kN           kN-m        kN/rad      kN-m/rad ");
    }
    Report_Line("  -----------  -----------  -----------  -----------  -----------  -----------");
}

void Write_Plot_Records() {
    const StiffnessMatrixState& st = g_Stiffness;
    const int32_t N = st.i_NumValues;
    int32_t count = 0;
    for (int32_t k = 1; k <= N; ++k)
        if (Has_Value(k) && Has_Value(N + k)) ++count;
    Write_Plot(PlotRecord::Line14, {count});
    for (int32_t k = 1; k <= N; ++k) {
        if (!Has_Value(k) || !Has_Value(N + k)) continue;
        Write_Plot(PlotRecord::Line15,
                   {std::fabs(st.HeadShear[k]), std::fabs(st.HeadMoment[N + k]), Shear_Per(k), Shear_Per(N + k),
                    Moment_Per(k), Moment_Per(N + k), std::fabs(st.HeadDeflection[k]), std::fabs(st.HeadSlope[N + k])});
    }
}

}  // namespace

void Compute_Pile_Head_Stiffness_Matrix() {
    if (g_Input.Options.ib_ComputeKmatrix == 0) return;
    if (!Check_Stiffness_Matrix_Controls()) return;
    StiffnessMatrixState& st = g_Stiffness;
    Set_Up_Runs();
    st.i_StiffnessLoadCase = 1;
    const int32_t N = st.i_NumValues;
    if (2 * N < 1) return;
    if (st.b_DeflectionRunsRefused || st.b_RotationRunsRefused) Record_Warning(kZeroReferenceWarning);
    for (int32_t r = 1; r <= 2 * N; ++r) {
        if (r <= N ? st.b_DeflectionRunsRefused : st.b_RotationRunsRefused) continue;
        st.i_StiffnessLoadCase = r;
        DriverRun run;
        run.kind = DriverKind::StiffnessMatrix;
        run.load_type = st.i_RunLoadType[r];
        run.value1 = st.RunValue1[r];
        run.value2 = st.RunValue2[r];
        run.axial_load = st.KAxialThrust;
        run.pile_length = g_Nodes.SavedPileLength;
        run.progress_line = "Computing pile response for pile-head stiffness matrix case " + I0(r);
        const DriverRunResult result = Solve_Driver_Run(run);
        switch (result.outcome) {
            case DriverRunOutcome::Stopped: return;
            case DriverRunOutcome::NotFinite:
                Write_Catalogue_Block("RUN028/stiffness", {I0(result.iteration)}, {&g_Files.report});
                g_Run.i_ErrorStatus = 228;
                return;
            case DriverRunOutcome::Failed: Report_Failed_Run(r, result.iteration); return;
            case DriverRunOutcome::Converged: Store_Run(r); break;
        }
    }
    st.i_StiffnessLoadCase = 2 * N + 1;
}

void Print_Pile_Head_Stiffness_Matrix() {
    const StiffnessMatrixState& st = g_Stiffness;
    const int32_t mode = g_Input.Drivers.i_StiffMatrixMode;
    const bool us = g_Input.Options.IUNITS == 1;
    const std::string dashes(80, '-');
    Report_Blank(2);
    Report_Line(dashes);
    Report_Line(std::string(19, ' ') + "Computed Pile-head Stiffness Matrix Values");
    Report_Line(std::string(18, ' ') + "K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head");
    Report_Line(dashes);
    Report_Blank(1);
    if (mode == 0) {
        Report_Line("Computations are based on the pile-head loads defined in Load Case 1");
    } else if (mode == 1) {
        Report_Line("Computations are based on the maximum displacements computed in Load Case 1");
    } else if (mode == 2) {
        Report_Line("Computations are based on input pile-head deflection and rotation values.");
    }
    if (mode >= 0 && mode <= 2) {
        Report_Blank(2);
        Report_Line(mode == 0 ? "The K[2,2] and K[3,2] stiffnesses are computed using the specified pile-head "
                              : "The K[2,2] and K[3,2] stiffnesses are computed using the specified deflection ");
        Report_Line(mode == 0 ? "shear force and rotation (Type 2) pile-head condition. "
                              : "and rotation (Type 5) pile-head condition. ");
    }
    Write_Plot_Records();

    Report_Blank(1);
    Report_Line("  K[2,2] = abs(Shear Reaction/Top y)       K[3,2] = abs(Moment Reaction/Top y)");
    Report_Blank(1);
    Write_Deflection_Header(us);
    Write_Table(1, st.b_DeflectionRunsRefused, "STIFF/no-deflection");
    if (mode >= 0 && mode <= 2) {
        Report_Blank(1);
        Report_Line("The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ");
        Report_Line(mode == 0 ? "and moment (Type 4) pile-head condition. " : "and rotation (Type 5) pile-head condition. ");
    }
    Report_Blank(1);
    Report_Line("  K[2,3] = abs(Shear Force/Top Rotation)     K[3,3] = abs(Moment/Top Rotation)");
    Report_Blank(1);
    Write_Rotation_Header(us);
    Write_Table(st.i_NumValues + 1, st.b_RotationRunsRefused, "STIFF/no-rotation");
    End_Report_Line();
}

}  // namespace torvi
