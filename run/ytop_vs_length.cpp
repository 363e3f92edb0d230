// Pile-head deflection versus pile length.
//
// Trial M = 1..20 has the length L_M = (21 - M)/20 L0 and runs while its
// embedment L_M - G is at least 0.05 L0, that is while 20 G <= (20 - M) L0:
// an integer count of 5 % steps, so the last trial (0.05 L0 with the head at
// the ground surface) is not lost to rounding.  For an elastic pile on a
// subgrade of modulus k under a free-head shear V the head deflection tends
// to 2 V beta / k for a long pile and to 4 V / (k L) for a short rigid one.
#include "run/ytop_vs_length.h"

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
#include "core/unit_labels.h"
#include "core/warnings.h"
#include "input/plot_units.h"
#include "pile/nodes.h"
#include "pile/pile_solution.h"
#include "run/driver_run.h"

namespace torvi {

// Holds the stored trials of a sweep. The per-case counts are indexed by load case, but the four
// trial arrays are shared by all cases. Each sweep therefore writes over the trials of the one
// before it, from slot 1 up. Slot 0 is never used.
constinit YtopVsLengthState g_YtopVsLength;

// Destroying and reconstructing in place brings every member back to its default initializer,
// which means zero counts and zeroed trial arrays.
void Reset_Ytop_Vs_Length() {
    std::destroy_at(&g_YtopVsLength);
    std::construct_at(&g_YtopVsLength);
}

namespace {

std::string I0(long long v) { return Format_Integer(v, 0); }

// A line of free-format values.
std::string Free_Real(double x) { return Format_Scientific(x, 25, 16, g_Files.report.comma); }

// Puts the full pile back: its length, node spacing and regular nodes.
struct FullPileRestorer {
    // The full length L0 as it was before the trials ran; the destructor writes it back to
    // g_Input.Sections.PileLength.
    double length;
    // Runs on every return from Compute_Ytop_vs_Pile_Length, including a stopped run. After a
    // failed run only the node spacing is rebuilt. Otherwise the regular node layout is placed
    // again.
    ~FullPileRestorer() {
        g_Input.Sections.PileLength = length;
        if (Run_Failed()) {
            // The max with 1 keeps a zero increment count from dividing by zero. For example,
            // length 600 with 100 increments gives 6; with 0 increments it gives 600.
            g_Nodes.PileIncrement = length / std::max(g_Input.Options.NumPileIncrements, 1);
            return;
        }
        // Nodes must be placed first, because both assignments use the node count that the
        // placement leaves.
        Place_Nodes();
        Assign_Nodes_To_Sections(g_Nodes.i_NumNodes);
        Assign_Nodes_To_Layers(g_Nodes.i_NumNodes);
    }
};

// The count of case lc is raised before the write, so trials fill slots 1, 2, and so on. A sweep
// stores at most kMaxLengthTrials trials and the count was reset beforehand, so the index stays
// inside the kMaxLengthTrials + 1 slots.
void Store_Ytop_vs_Length_Trial(int32_t lc) {
    YtopVsLengthState& st = g_YtopVsLength;
    const int32_t c = ++st.YtopLengthCount[lc];
    Largest_Node_Moment_And_Shear(&st.YtopTrialMaxMoment[c], &st.YtopTrialMaxShear[c]);
    // The x of the last node, i.e. the tip position, is stored as the trial length. The deflection
    // is taken at node 1, the pile head.
    st.YtopTrialLength[c] = g_Nodes.XNode[g_Nodes.i_NumNodes];
    st.YtopTrialY[c] = g_Nodes.YNode[1];
}

// The trials; false when the run must end.
bool Run_Trials(int32_t lc, double L0) {
    const PileHeadLoadData& loads = g_Input.PileHeadLoads;
    const InputOptions& o = g_Input.Options;
    const double G = g_Input.SoilProfile.GroundSurfaceDepth;
    // This absolute slack keeps the integer-step test from dropping the last allowed trial to
    // rounding in G or L0.
    const double tolerance = 1e-9 * L0;
    for (int32_t M = 1; M <= kMaxLengthTrials; ++M) {
        // With kMaxLengthTrials = 20: M = 1 gives L0, and M = 20 gives L0 / 20.
        const double L = L0 * (kMaxLengthTrials + 1 - M) / kMaxLengthTrials;
        Report_Line(" i_Length" + Format_Integer(M, 12) + Free_Real(L));
        Report_Line(Free_Real(L0) + Free_Real(G + 0.05 * L0));
        // Example with L0 = 600 and G = 60 (20 G = 1200): at M = 18, 1200 > 1200 is false, so the
        // trial runs with L = 90 and an embedment of 30 = 0.05 L0. At M = 19, 1200 > 600, so the
        // sweep ends. Ending here returns true, and the report is still written.
        if (kMaxLengthTrials * G > (kMaxLengthTrials - M) * L0 + tolerance) {
            Report_Line(" exit 180");
            return true;
        }
        Report_Line(" before 180");
        DriverRun run;
        run.kind = DriverKind::PileLength;
        run.load_type = loads.i_LoadType[lc];
        run.value1 = loads.HeadCondition1[lc];
        run.value2 = loads.HeadCondition2[lc];
        run.axial_load = loads.AxialThrust[lc];
        run.pile_length = L;
        run.load_case = lc;
        run.progress_line = "Computing lateral response of pile for load case number " + I0(lc) + ", trial length " + I0(M);
        const DriverRunResult result = Solve_Driver_Run(run);
        switch (result.outcome) {
            // Returning false makes the caller skip the report; the restorer still puts the pile
            // back.
            case DriverRunOutcome::Stopped: return false;
            case DriverRunOutcome::NotFinite:
            case DriverRunOutcome::Failed:
                // A trial without a solution ends the sweep; the trials
                // before it are reported and the run goes on.
                if (result.outcome == DriverRunOutcome::NotFinite || result.small_pivot) {
                    Write_Catalogue_Block(result.small_pivot ? "TRIAL/length/small-pivot" : "TRIAL/length/not-finite",
                                          {Format_Fixed(o.IUNITS == 1 ? L / 12.0 : L, 0, 3, g_Files.report.comma),
                                           Trim_Right(g_Units.c_UnitFeet), I0(result.iteration)},
                                          {&g_Files.report});
                    Record_Warning(kTrialWithoutSolutionWarning);
                }
                Report_Line(" exit 180");
                return true;
            case DriverRunOutcome::Converged:
                Report_Line(" after 180");
                // A converged trial is stored only if its head deflection is within MaxAllowDefl
                // and its last deflection change dYmax is under DeflTolerance. Otherwise it is
                // skipped, the sweep continues, and stored slot numbers stop matching M.
                if (std::fabs(g_Nodes.YNode[1]) <= o.MaxAllowDefl && o.DeflTolerance > std::fabs(g_Solution.dYmax))
                    Store_Ytop_vs_Length_Trial(lc);
                break;
        }
    }
    return true;
}

// c1 is printed as a shear with 0 decimals for types 1 to 3, and as a deflection with 5 decimals
// for types 4 and 5. Any other type returns before writing anything, including the axial-load
// line.
void Write_Head_Condition(int32_t lc) {
    const PileHeadLoadData& loads = g_Input.PileHeadLoads;
    const bool comma = g_Files.report.comma;
    const double c1 = loads.HeadCondition1[lc], c2 = loads.HeadCondition2[lc];
    const std::string force = Trim_Right(g_Units.c_UnitForce), length = Trim_Right(g_Units.c_UnitLength);
    const std::string moment = length + Trim_Right(g_Units.c_UnitDash) + force;
    const std::string shear = "Shear      = " + Format_Fixed(c1, 15, 0, comma) + " " + force;
    const std::string deflection = "Deflection = " + Format_Fixed(c1, 15, 5, comma) + " " + length;
    switch (loads.i_LoadType[lc]) {
        case 5:
            Report_Line("Boundary Condition Type 5, Deflection and Slope");
            Report_Blank(1);
            Report_Line(deflection);
            Report_Line("Slope      = " + Format_Fixed(c2, 15, 5, comma));
            break;
        case 4:
            Report_Line("Boundary Condition Type 4, Deflection and Moment");
            Report_Blank(1);
            Report_Line(deflection);
            Report_Line("Moment     = " + Format_Fixed(c2, 15, 0, comma) + " " + moment);
            break;
        case 3:
            Report_Line("Boundary Condition Type 3, Shear and Rotational Restraint");
            Report_Blank(1);
            Report_Line(shear);
            Report_Line("Rot. Rest. = " + Format_Scientific(c2, 15, 7, comma) + " " + moment + "/Radian");
            break;
        case 2:
            Report_Line("Boundary Condition Type 2, Shear and Slope");
            Report_Blank(1);
            Report_Line(shear);
            Report_Line("Slope      = " + Format_Fixed(c2, 15, 5, comma));
            break;
        case 1:
            Report_Line("Boundary Condition Type 1, Shear and Moment");
            Report_Blank(1);
            Report_Line(shear);
            Report_Line("Moment     = " + Format_Fixed(c2, 15, 0, comma) + " " + moment);
            break;
        default: return;
    }
    Report_Line("Axial Load = " + Format_Fixed(loads.AxialThrust[lc], 15, 0, comma) + " " + force);
}

void Write_Report(int32_t lc) {
    const YtopVsLengthState& st = g_YtopVsLength;
    const bool us = g_Input.Options.IUNITS == 1;
    const std::string dashes(80, '-');
    Report_Blank(2);
    Report_Line(dashes);
    Report_Line(std::string(12, ' ') + "Pile-head Deflection vs. Pile Length for Load Case " + I0(lc));
    Report_Line(dashes);
    Report_Blank(1);
    Write_Head_Condition(lc);
    const int32_t count = st.YtopLengthCount[lc];
    if (count == 0) {
        Write_Catalogue_Block("YTOP/none", {}, {&g_Files.report});
        Write_Plot(PlotRecord::Line11b, {0}, {lc});
        return;
    }
    Report_Blank(2);
    Report_Line("    Pile       Pile Head       Maximum       Maximum");
    Report_Line("   Length      Deflection      Moment         Shear ");
    Report_Line(us ? "    feet         inches        in-lbs          lbs " : "   meters        meters         kN-m           kN  ");
    Report_Line("------------  ------------  ------------  ------------");
    for (int32_t c = 1; c <= count; ++c) {
        Write_Real_Field(us ? st.YtopTrialLength[c] / 12.0 : st.YtopTrialLength[c], 11);
        Write_Real_Field(st.YtopTrialY[c], 14);
        Write_Real_Field(st.YtopTrialMaxMoment[c], 14);
        Write_Real_Field(st.YtopTrialMaxShear[c], 14);
        End_Report_Line();
    }
    Write_Plot(PlotRecord::Line11a, {count}, {lc});
    for (int32_t c = 1; c <= count; ++c)
        Write_Plot(PlotRecord::Line12,
                   {st.YtopTrialLength[c], st.YtopTrialY[c], st.YtopTrialMaxMoment[c], st.YtopTrialMaxShear[c]});
}

}  // namespace

void Compute_Ytop_vs_Pile_Length(int32_t lc) {
    // An out-of-range case returns before the restorer exists, so nothing is changed.
    if (lc < 1 || lc > kMaxLoadCases) return;
    const double L0 = g_Input.Sections.PileLength;
    // Constructed before the trials, so its destructor runs on both returns below.
    const FullPileRestorer restore{L0};
    // Resetting the count keeps a repeated sweep of the same case from appending to its earlier
    // trials.
    g_YtopVsLength.YtopLengthCount[lc] = 0;
    if (!Run_Trials(lc, L0)) return;
    Write_Report(lc);
}

}  // namespace torvi
