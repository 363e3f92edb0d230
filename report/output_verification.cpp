// Force and moment balance of a solved load case and its verdict.
//
// The element between nodes a = i-2 and b = i-1 of length h is in balance
// when, with the total shear Vt = V + P S (V from the moments, P the axial
// load, S the slope) and the net lateral load q = W - Es y per length,
//   force:  Vt(a) - Vt(b) + h/2 (q(a) + q(b)) = 0
//   moment: h Vt(a) + h^2/2 q(a) + P (y(a) - y(b)) + M(a) - M(b) = 0.
// The head element takes its shear and slope from the deflections of the
// two imaginary nodes above the head and its moment from the head moment;
// the tip element takes the tip shear and tip moment of the tip resistance
// curves (both 0 without them).
//
// Units: the run's internal units (lb, in | kN, m).
#include "report/output_verification.h"

#include <cmath>
#include <string>

#include "core/catalogue.h"
#include "core/fortran_format.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "core/unit_labels.h"
#include "core/warnings.h"
#include "input/input_model.h"
#include "pile/pile_solution.h"

namespace torvi {

constinit BalanceCheckState g_Balance;

void Reset_Balance_Check() { g_Balance = BalanceCheckState{}; }

namespace {

// The warning block on the report and on the run-message file, in the
// order and wording of the unit system (1 US, 2 SI).
void Write_Balance_Warning(int32_t units) {
    const BalanceCheckState& b = g_Balance;
    const std::string moment_unit = Trim_Right(g_Units.c_UnitLength) + g_Units.c_UnitDash + Trim_Right(g_Units.c_UnitForce);
    const std::string force_unit = Trim_Right(g_Units.c_UnitForce);
    const bool us = units == 1;
    auto report = [&]() {
        const bool comma = g_Files.report.comma;
        Write_Catalogue_Block(us ? "W5501/US" : "W5501/SI",
                              {Real_Field_Text(b.MomentImbalanceMax, 12, comma), moment_unit,
                               Real_Field_Text(b.ForceImbalanceMax, 12, comma), force_unit},
                              {&g_Files.report});
    };
    auto messages = [&]() {
        const bool comma = g_Files.messages.comma;
        Write_Catalogue_Block(us ? "W550/US" : "W550/SI",
                              {Format_Scientific(b.MomentImbalanceMax, 12, 5, comma), moment_unit,
                               Format_Integer(b.i_MomentImbalanceNode, 0),
                               Format_Scientific(b.ForceImbalanceMax, 12, 5, comma), force_unit,
                               Format_Integer(b.i_ForceImbalanceNode, 0)},
                              {&g_Files.messages});
    };
    if (us) {
        report();
        messages();
    } else {
        messages();
        report();
    }
    g_Warnings.b_BalanceWarningPrinted = true;
}

// Confirmation or warning after the element at the tip.
void Print_Verdict(int32_t print) {
    const InputOptions& opt = g_Input.Options;
    const int32_t units = opt.IUNITS;
    if (units != 1 && units != 2) return;  // generic units: no limits
    const double moment_limit = units == 1 ? kMomentImbalanceLimitUS : kMomentImbalanceLimitSI;
    // The moment imbalance decides; the force imbalance is printed with it
    // but not tested.  A not-a-number imbalance is never within the limit.
    const bool within = std::fabs(g_Balance.MomentImbalanceMax) <= moment_limit &&
                        !std::isnan(g_Balance.ForceImbalanceMax);
    if (within) {
        if (!opt.b_SummaryOnly && (opt.ib_ComputeKmatrix & 1) == 0) {
            Report_Blank(1);
            Report_Line("Output Verification: Computed forces and moments are within specified convergence limits.");
            Report_Blank(1);
        }
    } else if (print == 1) {
        Write_Balance_Warning(units);
    }
}

// Replaces the kept value when the new magnitude is strictly larger, or when
// the new value is not a number and the kept one is (a not-a-number
// imbalance must not hide behind a finite one).
void Keep_Largest(double value, int32_t node, double& kept, int32_t& kept_node) {
    if (std::fabs(value) > std::fabs(kept) || (std::isnan(value) && !std::isnan(kept))) {
        kept = value;
        kept_node = node;
    }
}

}  // namespace

void Verify_Force_Moment_Balance(int32_t i, int32_t print) {
    const NodeState& nd = g_Nodes;
    const PileSolutionState& sol = g_Solution;
    BalanceCheckState& b = g_Balance;
    const int32_t n = nd.i_NumNodes;
    if (n < 3 || n > kMaxNodes || i < 3 || i > n + 1) return;
    const double h = nd.PileIncrement;
    const double P = sol.PileHeadAxialLoad;

    // Deflection of node k, k = -1 and 0 being the imaginary nodes above the head.
    auto Y = [&](int32_t k) { return k == 0 ? sol.YAboveHead1 : k == -1 ? sol.YAboveHead2 : nd.YNode[k]; };
    // Net lateral load per length of node k.
    auto q = [&](int32_t k) { return nd.NodalLoad[k] - nd.EsNode[k] * nd.YNode[k]; };

    if (i <= 3) {
        b.SlopeCarried = (Y(2) - Y(0)) / (2.0 * h);
        b.ShearCarried = nd.EINode[1] * (Y(3) - 2.0 * Y(2) + 2.0 * Y(0) - Y(-1)) / (2.0 * h * h * h);
        b.MomentTwoBack = sol.PileHeadMoment;
    }
    double V = (sol.CurNodeMoment - b.MomentTwoBack) / (2.0 * h);
    double S;
    if (i <= n) {
        S = (Y(i) - Y(i - 2)) / (2.0 * h);
    } else {
        // Past the tip: the shear of the pile itself vanishes there (the tip
        // shear curve enters below) and the moment is the tip moment.
        S = (Y(n) - Y(n - 1)) / h;
        V = -P * S;
    }
    const double Mn = b.PileHeadNodeValue;  // M(i-1); at i = n+1 the tip moment M(n)

    const double head_shear = b.ShearCarried + P * b.SlopeCarried;
    double F = head_shear - (P * S + V) + 0.5 * h * (q(i - 2) + q(i - 1));
    if (i == n + 1) F -= sol.TipShearForce;
    const double Mi = h * head_shear + 0.5 * h * h * q(i - 2) + P * (Y(i - 2) - Y(i - 1)) + (b.MomentTwoBack - Mn);

    Keep_Largest(Mi, i, b.MomentImbalanceMax, b.i_MomentImbalanceNode);
    Keep_Largest(F, i, b.ForceImbalanceMax, b.i_ForceImbalanceNode);

    if (i > n && print != kBalanceNoVerdict) Print_Verdict(print);

    b.MomentTwoBack = Mn;
    b.PileHeadNodeValue = sol.CurNodeMoment;
    b.ShearCarried = V;
    b.SlopeCarried = S;
}

}  // namespace torvi
