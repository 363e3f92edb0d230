// Pile buckling analysis.
//
// Trial t of T has the thrust P_t = P_min + (P_max - P_min)(t - 1)/(T - 1)
// (P_min alone when T = 1).  The fit regresses Z_i = X_i / (P_i+1 - P_1) on
// X_i = y_i+1 - y_1 over the stored trials after the first:
//   Z = b + a X,  so  P - P_1 = X / (b + a X)  ->  P_1 + 1/a  as X grows;
// the capacity is P_1 + 1/a, limited by the largest thrust reached and the
// largest thrust of the ladder.  For a pile whose head deflection grows as
// y_0 / (1 - P / P_cr) the fit returns P_cr exactly.
#include "run/buckling.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/ladder.h"
#include "core/plot_file.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "core/unit_labels.h"
#include "core/warnings.h"
#include "input/input_model.h"
#include "input/plot_units.h"
#include "section/mc_tables.h"
#include "pile/pile_solution.h"
#include "run/driver_run.h"

namespace torvi {

constinit BucklingState g_Buckling;

void Reset_Buckling() {
    std::destroy_at(&g_Buckling);
    std::construct_at(&g_Buckling);
}

namespace {

constexpr int32_t kCapacityWarning = -356;
constexpr int32_t kMinFitTrials = 3;

std::string I0(long long v) { return Format_Integer(v, 0); }
std::string Force_Unit() { return Trim_Right(g_Units.c_UnitForce); }
std::string Length_Unit() { return Trim_Right(g_Units.c_UnitLength); }
std::string Moment_Unit() { return Length_Unit() + Trim_Right(g_Units.c_UnitDash) + Force_Unit(); }

// Sections of input type below 11 have an axial capacity from the section
// analysis; elastic sections have none.
bool Section_1_Has_Capacity() { return g_Input.Sections.SectionData[1].i_SecType < 11; }

// label, the value in a real field of width 12, a blank and the unit.
void Write_Value_Line(std::string_view label, double value, std::string_view unit, bool tab = false) {
    FormattedLine head;
    head.Put(label);
    if (tab) head.Tab(56).Put("= ");
    Channel_Put(g_Files.report, head.Str());
    Write_Real_Field(value, 12);
    Channel_Line(g_Files.report, unit.empty() ? std::string() : " " + std::string(unit));
}

void Limit_Loads_To_Capacity() {
    BucklingState& b = g_Buckling;
    if (!Section_1_Has_Capacity()) return;
    const double C = g_Input.Sections.SectionData[1].SecAxialCapacity;
    if (b.MinLoad > C) {
        Write_Catalogue_Block("W356/minimum-report", {}, {&g_Files.report});
        b.MinLoad = C;
        b.MaxLoad = C;
        Record_Warning(kCapacityWarning);
    }
    if (b.MaxLoad > C) {
        Write_Catalogue_Block("W356/maximum-report", {}, {&g_Files.report});
        b.MaxLoad = C;
        Record_Warning(kCapacityWarning);
    }
}

void Store_Buckling_Trial(int32_t t) {
    BucklingState& b = g_Buckling;
    const int32_t c = ++b.i_NumStored;
    Largest_Node_Moment_And_Shear(&b.BucklingMaxMoment[c], &b.BucklingMaxShear[c]);
    b.StoredThrust[c] = b.BucklingThrust[t];
    b.BucklingTopY[c] = g_Nodes.YNode[1];
}

// The ladder of trials; returns false when the run must end.
bool Run_Trials() {
    BucklingState& b = g_Buckling;
    const DriverControlData& d = g_Input.Drivers;
    const InputOptions& o = g_Input.Options;
    const int32_t T = std::max(d.NumBucklingLoads, 0);
    const double second = d.i_BucklingFixity == 0   ? d.BucklingHeadMoment
                          : d.i_BucklingFixity == 1 ? d.BucklingHeadSlope
                                                    : d.BucklingRotStiffness;
    for (int32_t t = 1; t <= T; ++t) {
        const double P = T == 1 ? b.MinLoad : Ladder_Value(b.MinLoad, b.MaxLoad, t - 1, T - 1);
        b.BucklingThrust[t] = P;
        DriverRun run;
        run.kind = DriverKind::Buckling;
        run.load_type = d.i_BucklingFixity + 1;
        run.value1 = d.BucklingHeadShear;
        run.value2 = second;
        run.axial_load = P;
        run.pile_length = g_Nodes.SavedPileLength;
        run.progress_line = "Computing lateral response of pile buckling trial " + I0(t);
        const DriverRunResult result = Solve_Driver_Run(run);
        switch (result.outcome) {
            case DriverRunOutcome::Stopped: return false;
            case DriverRunOutcome::Failed: return true;
            case DriverRunOutcome::NotFinite:
                Write_Catalogue_Block("TRIAL/buckling/not-finite",
                                      {I0(t), Format_Message_Real(P, 3, g_Files.report.comma), Force_Unit(),
                                       I0(result.iteration)},
                                      {&g_Files.report});
                Record_Warning(kTrialWithoutSolutionWarning);
                return true;
            case DriverRunOutcome::Converged:
                if (std::fabs(g_Nodes.YNode[1]) <= o.MaxAllowDefl && o.DeflTolerance > std::fabs(g_Solution.dYmax))
                    Store_Buckling_Trial(t);
                break;
        }
    }
    return true;
}

void Write_Report_Head() {
    const BucklingState& b = g_Buckling;
    const DriverControlData& d = g_Input.Drivers;
    const bool comma = g_Files.report.comma;
    Write_Section_Heading("Results of Pile Buckling Analysis");
    Write_Value_Line("Minimum Compression Loading for Pile Buckling Analysis = ", b.MinLoad, Force_Unit());
    Report_Blank(1);
    Write_Value_Line("Maximum Compression Loading for Pile Buckling Analysis = ", b.MaxLoad, Force_Unit());
    Report_Blank(1);
    const std::string shear = "Shear      = " + Format_Fixed(d.BucklingHeadShear, 15, 0, comma) + " " + Force_Unit();
    switch (d.i_BucklingFixity) {
        case 0:
            Report_Line("Pile-head Condition 0, Shear Force and Moment");
            Report_Blank(1);
            Report_Line(shear);
            Report_Line("Moment     = " + Format_Fixed(d.BucklingHeadMoment, 15, 0, comma) + " " + Moment_Unit());
            break;
        case 1:
            Report_Line("Pile-head Condition 1, Shear Force and Pile-head Slope");
            Report_Blank(1);
            Report_Line(shear);
            Report_Line("Slope      = " + Format_Fixed(d.BucklingHeadSlope, 15, 5, comma));
            break;
        case 2:
            Report_Line("Pile-head Condition 2, Shear Force and Rotational Restraint");
            Report_Blank(1);
            Report_Line(shear);
            Report_Line("Rot. Rest. = " + Format_Scientific(d.BucklingRotStiffness, 15, 7, comma) + " " +
                        Moment_Unit() + "/Radian");
            break;
        default: break;
    }
}

void Write_Trial_Table() {
    const BucklingState& b = g_Buckling;
    const bool us = g_Input.Options.IUNITS == 1;
    Report_Blank(2);
    Report_Line("   Trial          Axial        Pile Head        Maximum        Maximum  ");
    Report_Line("   Thrust         Thrust       Deflection       Moment          Shear   ");
    Report_Line(us ? "   Number           lbs          inches         in-lbs           lbs    "
                   : "   Number           kN           meters          kN-m            kN     ");
    Report_Line("------------   ------------   ------------   ------------   ------------");
    for (int32_t j = 1; j <= b.i_NumStored; ++j) {
        Write_Integer_Field(j, 8);
        Write_Blanks(7);
        const double values[4] = {b.StoredThrust[j], b.BucklingTopY[j], b.BucklingMaxMoment[j], b.BucklingMaxShear[j]};
        for (int32_t v = 0; v < 4; ++v) {
            if (v > 0) Write_Blanks(3);
            Write_Real_Field(values[v], 12);
        }
        End_Report_Line();
    }
    // The largest moment of the trials against the nominal capacity of
    // section 1 (both in the internal unit).
    const double capacity = g_MC.NomMomentCapacity[1][1];
    if (Section_1_Has_Capacity() && capacity != 0.0) {
        double largest = 0.0;
        for (int32_t j = 1; j <= b.i_NumStored; ++j) largest = std::max(largest, std::fabs(b.BucklingMaxMoment[j]));
        Report_Blank(1);
        Report_Line("Maximum moment is " + Format_Fixed(std::fabs(100.0 * largest / capacity), 6, 2, g_Files.report.comma) +
                    "% of the plastic moment capacity of pile section 1");
        Report_Blank(1);
    }
}

// Number of stored trials the fit may use: up to the first whose deflection
// does not have the sign of the first trial's.
int32_t Trials_Of_One_Sign() {
    const BucklingState& b = g_Buckling;
    for (int32_t j = 2; j <= b.i_NumStored; ++j)
        if (b.BucklingTopY[j] * b.BucklingTopY[1] <= 0.0) return j - 1;
    return b.i_NumStored;
}

// Regression of Z on X over trials 2..n.
void Fit_Hyperbola(int32_t n) {
    BucklingState& b = g_Buckling;
    const double P1 = b.StoredThrust[1], y1 = b.BucklingTopY[1];
    const int32_t m = n - 1;
    BucklingReals X{}, Z{};
    double mean_x = 0.0, mean_z = 0.0;
    for (int32_t i = 1; i <= m; ++i) {
        X[i] = b.BucklingTopY[i + 1] - y1;
        Z[i] = X[i] / (b.StoredThrust[i + 1] - P1);
        mean_x += X[i] / m;
        mean_z += Z[i] / m;
    }
    double sxx = 0.0, sxz = 0.0, szz = 0.0;
    for (int32_t i = 1; i <= m; ++i) {
        sxx += (X[i] - mean_x) * (X[i] - mean_x);
        sxz += (X[i] - mean_x) * (Z[i] - mean_z);
        szz += (Z[i] - mean_z) * (Z[i] - mean_z);
    }
    double a = sxz / sxx;
    double bb = mean_z - a * mean_x;
    b.BucklingCapacity = 0.0;
    if (std::isnan(a)) a = 0.0;
    else b.BucklingCapacity = 1.0 / a + P1;
    if (std::isnan(bb)) bb = 1.0;
    const double r2 = sxz * sxz / (sxx * szz);
    b.BucklingFitA = a;
    b.BucklingFitB = bb;
    b.RSquared = std::isnan(r2) ? 0.0 : r2;
    b.b_Fitted = true;
}

// The fit over the first n of the stored trials.  The thrust reached is that
// of every stored trial, as the table lists them; the capacity is limited by
// the peak thrust of the trials the fit used, and where these are fewer the
// report says which.
void Write_Fit_Report(int32_t n) {
    BucklingState& b = g_Buckling;
    const int32_t stored = b.i_NumStored;
    const bool comma = g_Files.report.comma;
    Report_Blank(2);
    Report_Line("Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)] + TF(y(1))");
    Report_Blank(1);
    Write_Value_Line("Pile buckling capacity estimated from hyperbolic curve = ", b.BucklingCapacity, Force_Unit());
    Write_Value_Line("Maximum axial thrust from analysis", b.StoredThrust[stored], Force_Unit(), true);
    const double reached = b.StoredThrust[n];
    if (n < stored) {
        Write_Catalogue_Block("BUCKLING/fit-trials",
                              {I0(n + 1), I0(n), Format_Message_Real(reached, 3, comma), Force_Unit()},
                              {&g_Files.report});
    }

    if (b.MaxLoad > reached) b.BucklingCapacity = reached;
    else b.BucklingCapacity = std::min(b.MaxLoad, b.BucklingCapacity);
    if (b.BucklingCapacity == b.MaxLoad) {
        Report_Blank(1);
        Report_Line("Axial Buckling capacity is limited by the axial structural capacity of the ");
        Report_Line("pile.");
        Report_Blank(1);
    }
    if (b.BucklingCapacity == reached) {
        Report_Blank(1);
        if (n < stored) {
            Report_Line("Axial Buckling capacity is limited by the peak axial thrust of the trials used ");
            Report_Line("in the hyperbolic fit.");
        } else {
            Report_Line("Axial Buckling capacity is limited by the peak axial thrust reached in the ");
            Report_Line("buckling analysis.");
        }
        Report_Blank(1);
    }
    // Z = b + a X with X a deflection and Z a deflection per thrust: a is
    // per force, b a length per force.
    const std::string per_force = "1" + std::string(g_Units.c_UnitSlash) + Force_Unit();
    const std::string length_per_force = Length_Unit() + std::string(g_Units.c_UnitSlash) + Force_Unit();
    Write_Value_Line("Fitting parameter a (slope)", b.BucklingFitA, per_force, true);
    Write_Value_Line("Fitting parameter b (intercept)", b.BucklingFitB, length_per_force, true);
    Write_Value_Line("Lateral pile deflection at minimum axial thrust, y(1)", b.BucklingTopY[1], Length_Unit(), true);
    Write_Value_Line("R-squared for fitted curve", b.RSquared, "", true);
    Report_Blank(2);
    for (const char* line :
         {"Note: The axial buckling capacity is a function of pile-head loading, pile-head ",
          "fixity conditions, pile embedment, pile dimensions and stiffness, and local soil",
          "conditions. It is recommended that all analyses of pile buckling be performed ",
          "using the maximum pile-head loads expected for the structure in order to compute",
          "the most conservative estimate of pile buckling capacity.", "",
          "The pile buckling capacity estimated from the hyperbolic curve fitting method ",
          "usually over-estimates the pile buckling capacity for nonlinear piles because ",
          "buckling capacity may be controlled by the development of a plastic hinge in ",
          "the pile. Please check the magnitude of maximum moment developed in the pile ",
          "and compare the value to the plastic moment capacity for the pile. If the ",
          "values are close, report the buckling capacity as the last computed value of ",
          "axial thrust for which a solution was reported. ", ""})
        Report_Line(line);
}

// "Line 17a" with the number of stored trials, the capacity and the fitting
// parameters (zeros when no fit was made), and one "Line 18" per stored
// trial: the trials of the report's table.
void Write_Plot_Records() {
    const BucklingState& b = g_Buckling;
    const int32_t stored = b.i_NumStored;
    Write_Plot(PlotRecord::Line17aBuckling, {stored, b.BucklingCapacity, b.BucklingFitA, b.BucklingFitB});
    for (int32_t j = 1; j <= stored; ++j)
        Write_Plot(PlotRecord::Line18, {b.StoredThrust[j], b.BucklingTopY[j], b.BucklingMaxMoment[j], b.BucklingMaxShear[j]});
}

}  // namespace

void Pile_Buckling_Analysis() {
    if (!Check_Buckling_Controls()) return;
    BucklingState& b = g_Buckling;
    b.MinLoad = g_Input.Drivers.BucklingMinLoad;
    b.MaxLoad = g_Input.Drivers.BucklingMaxLoad;
    b.i_NumStored = 0;
    b.b_Fitted = false;
    Limit_Loads_To_Capacity();
    if (!Run_Trials()) return;

    Write_Report_Head();
    if (b.i_NumStored == 0) {
        Write_Catalogue_Block("RUN047", {}, {&g_Files.report});
        g_Run.i_ErrorStatus = 247;
        Write_Plot(PlotRecord::Line18Count, {0, 0.0, 0.0});
        return;
    }
    Write_Trial_Table();

    // The fit needs three stored trials at growing thrusts; without it the
    // stored trials are still reported and plotted.
    const int32_t stored = b.i_NumStored;
    if (stored < kMinFitTrials || !(b.StoredThrust[stored] > b.StoredThrust[1])) {
        Write_Catalogue_Block("BUCKLING/no-fit", {I0(stored >= 2 ? Trials_Of_One_Sign() : stored)}, {&g_Files.report});
        Write_Value_Line("Maximum axial thrust from analysis", b.StoredThrust[stored], Force_Unit(), true);
        Report_Blank(1);
    } else {
        // Only the trials before the first change of sign of the head
        // deflection enter the fit.  With one or two of them the fit has no
        // slope (a = 0, b = 1) and the capacity is the largest of their
        // thrusts.
        const int32_t n = Trials_Of_One_Sign();
        Fit_Hyperbola(n);
        Write_Fit_Report(n);
    }
    Write_Plot_Records();
}

}  // namespace torvi
