// Neutral-axis search (Newton iteration on the axial force sum) and section
// moment of one moment-curvature point.  Lengths in | m, forces kips | kN,
// moments in-kips | kN-m.
#include "section/neutral_axis.h"

#include <cmath>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/run_files.h"
#include "section/mphi_state.h"
#include "section/prestress.h"
#include "section/section_state.h"
#include "section/section_sums.h"
#include "section/slice_grid.h"

namespace torvi {

namespace {

// Cap on Newton iterations per point; reaching it stops the run with Runtime Error No. 16 instead
// of accepting a depth.
constexpr int32_t kMaxSearchIterations = 1000;
// Relative to the scale built in Neutral_Axis_Force_Tolerance: capacities of 2000 and -500 kips
// with a thrust of 100 kips give 1e-5 * 2600 = 0.026 kips.
constexpr double kRelativeForceTolerance = 1e-5;

// Force imbalance at trial depth y. Each call re-evaluates every slice at y, so the section's
// stress state afterwards is that of the last depth passed in.
double Residual_At(double y, double thrust) {
    Compute_Axial_Thrust_Force(y);
    return g_SectionForces.TotalAxialForce - thrust;
}

}  // namespace

// Scale is the sum of the absolute compression capacity, tension capacity and current thrust, so
// the tolerance grows with the section. A row index outside 1..kMaxThrusts reads row 1's thrust. A
// zero scale is floored at 1e-9 so that the test can still pass.
double Neutral_Axis_Force_Tolerance() {
    const int32_t j = g_MPhi.i_ThrustIndex;
    const double scale = std::fabs(g_Section.NomAxialCompCap) + std::fabs(g_Section.NomAxialTensCap) +
                         std::fabs(g_Section.ThrustList[static_cast<std::size_t>(j >= 1 && j <= kMaxThrusts ? j : 1)]);
    const double tol = kRelativeForceTolerance * scale;
    return tol > 0.0 ? tol : 1e-9;
}

void Find_Neutral_Axis(const int32_t& j) {
    const int32_t k = g_MPhi.i_CurvPoint;
    const double depth = g_Slices.SectionDepth;
    const double thrust = g_Section.ThrustList[static_cast<std::size_t>(g_MPhi.i_ThrustIndex)];

    Compute_Axial_Thrust_Force(depth / 2.0);
    const bool us = g_Section.i_SectionUnits == 1;
    // The central-difference half-width d and the step tolerance are the same lengths in both unit
    // systems: 1e-7 in is 2.54e-9 m.
    const double d = us ? 1e-7 : 2.54e-9;
    const double step_tol = us ? 1e-6 : 2.54e-8;
    const double force_tol = Neutral_Axis_Force_Tolerance();

    // Warm start from the depth left by the previous search. A stored depth larger in magnitude
    // than the section depth restarts at mid-depth.
    double y = g_MPhi.PreviousNADepth;
    if (std::fabs(y) > depth) {
        y = depth / 2.0;
        g_MPhi.PreviousNADepth = y;
    }
    g_MPhi.NeutralAxisDepth = y;
    // y_best and f_best track the trial with the smallest residual so far. The first iteration
    // always seeds them.
    double y_best = y, f_best = 0.0;
    for (int32_t i = 1;; ++i) {
        const double f = Residual_At(y, thrust);
        const double f_minus = Residual_At(y - d, thrust);
        const double f_plus = Residual_At(y + d, thrust);
        // Central-difference slope of the residual. A zero slope takes a fixed 1e-8 step instead
        // of dividing by zero.
        const double slope = (f_plus - f_minus) * 0.5 / d;
        if (i == 1 || std::fabs(f_best) > std::fabs(f)) {
            y_best = y;
            f_best = f;
        }
        const double step = slope != 0.0 ? f / -slope : 1e-8;
        const double y_new = y + step;
        // Both depths follow every Newton update, so after an error stop they hold the last trial,
        // not an accepted one.
        g_MPhi.NeutralAxisDepth = y_new;
        g_MPhi.PreviousNADepth = y_new;
        // The limit is tested before convergence, so the 1000th iteration stops the run even if
        // its step is small.
        if (i >= kMaxSearchIterations) {
            Write_Catalogue_Block("RUN016", {}, {&g_Files.report});
            Stop_Run_With_Error(Runtime_Error_Name(16), 216);
            return;
        }
        // A small step whose residual is worse than the best seen sends the search back to the
        // best depth. For example, f = 0.5 against f_best = 0.1 restarts there through continue,
        // which still counts toward the iteration cap.
        if (std::fabs(step) <= step_tol) {
            if (std::fabs(f) > std::fabs(f_best)) {
                y = y_best;
                g_MPhi.NeutralAxisDepth = y;
                continue;
            }
            if (std::fabs(f) <= force_tol) {
                // The accepted state: every material evaluated at the accepted
                // depth, with the tension-fibre tests at that same depth.
                Compute_Axial_Thrust_Force(y_new);
                // The stored depth is y_new, within step_tol of y, matching the state just
                // evaluated.
                g_MPhi.MPhiNADepth[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)] = y_new;
                return;
            }
            // A small step with a large residual is no root: keep searching.
        }
        y = y_new;
        g_MPhi.NeutralAxisDepth = y;
    }
}

void Compute_Section_Moment(const int32_t& j) {
    using namespace SectionTypes;
    const auto row = static_cast<std::size_t>(j);
    const auto k = static_cast<std::size_t>(g_MPhi.i_CurvPoint);
    SectionForceState& f = g_SectionForces;
    // Component moments are zeroed first, so materials a type does not sum carry nothing over from
    // an earlier point.
    f.ConcreteMoment = f.RebarMoment = f.CasingMoment = f.CoreMoment = f.InnerConcreteMoment = f.HPileMoment = 0.0;
    double m = 0.0;
    switch (g_Section.i_SectionType) {
        case SquarePile:
        case DrilledShaft:
        case NoncircularPile:
        case CompositePile:
            Compute_Concrete_Moment();
            Compute_Rebar_Moment();
            m = f.ConcreteMoment + f.RebarMoment;
            break;
        case SquarePileWithCore:
            Compute_Concrete_Moment();
            Compute_Rebar_Moment();
            Compute_Core_Moment();
            m = f.ConcreteMoment + f.RebarMoment + f.CoreMoment;
            break;
        case DrilledShaftWithPipeInsert:
            Compute_Concrete_Moment();
            Compute_Rebar_Moment();
            Compute_Core_Moment();
            Compute_Core_Concrete_Moment();
            m = f.ConcreteMoment + f.RebarMoment + f.CoreMoment + f.InnerConcreteMoment;
            break;
        case DrilledShaftWithPermanentCasing:
            Compute_Concrete_Moment();
            Compute_Rebar_Moment();
            Compute_Casing_Moment();
            m = f.ConcreteMoment + f.RebarMoment + f.CasingMoment;
            break;
        case DrilledShaftWithCasingAndCore:
            Compute_Concrete_Moment();
            Compute_Rebar_Moment();
            Compute_Casing_Moment();
            Compute_Core_Moment();
            Compute_Core_Concrete_Moment();
            m = f.ConcreteMoment + f.RebarMoment + f.CasingMoment + f.CoreMoment + f.InnerConcreteMoment;
            break;
        case SteelPipePile:
            Compute_Steel_Pipe_Moment();
            // The pipe's moment is read from CasingMoment.
            m = f.CasingMoment;
            break;
        case RectangularPileConfined:
        case DrilledShaftConfined:
            Compute_Confined_Concrete_Moment();
            Compute_Rebar_Moment();
            m = f.ConcreteMoment + f.RebarMoment;
            break;
        case DrilledShaftWithCasingAndHStrongCore:
        case DrilledShaftWithCasingAndHWeakCore:
            Compute_Concrete_Moment();
            Compute_Rebar_Moment();
            Compute_Casing_Moment();
            Compute_HPile_Moment();
            m = f.ConcreteMoment + f.RebarMoment + f.CasingMoment + f.HPileMoment;
            break;
        case SteelHStrongPile:
        case SteelHWeakPile:
            Compute_HPile_Moment();
            m = f.HPileMoment;
            break;
        // Never produced by the set-up: no slice grid or slice areas are
        // laid for them, so there is nothing of theirs to sum.
        case DrilledShaftWithHPileInsert:
        case DrilledShaftWithCasingAndHPile:
        default:
            Refuse_Section_Type("section moment");
    }
    const int32_t type = g_Section.i_SectionType;
    g_MPhi.MPhiMoment[row][k] = m;
    const bool steel_shape = type == SteelPipePile || type == SteelHStrongPile || type == SteelHWeakPile;
    // With b_AdjustSoftening, non-steel sections keep the stored moment non-decreasing along the
    // curve. For example, a computed 1180 after a stored 1200 stores 1200, and EI below uses the
    // stored value.
    if (!steel_shape && k > 1 && g_Section.b_AdjustSoftening)
        g_MPhi.MPhiMoment[row][k] = std::fmax(g_MPhi.MPhiMoment[row][k - 1], m);
    const double phi = g_MPhi.MPhiCurvature[row][k];
    const double c = g_MPhi.MPhiNADepth[row][k];
    // EI is the stored moment divided by the curvature: 1200 in-kips at 1e-4 rad/in gives 1.2e7
    // kip-in2.
    g_MPhi.MPhiEI[row][k] = g_MPhi.MPhiMoment[row][k] / phi;
    g_MPhi.MPhiStrainTop[row][k] = phi * c;
    // The compression-face strain includes the uniform concrete prestrain for concrete sections.
    // The bottom-fibre strain below does not.
    if (g_Section.i_SectionMaterial != SectionMaterials::Steel) g_MPhi.MPhiStrainTop[row][k] += g_Prestress.ConcretePrestrain;
    // Negative, that is tensile, when the neutral axis lies above the bottom face: phi 1e-4, c 10
    // and depth 24 give -0.0014.
    g_MPhi.MPhiStrainBottom[row][k] = phi * (c - g_Slices.SectionDepth);
}

}  // namespace torvi
