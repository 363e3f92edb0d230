// Axial force and bending-moment sums of the current section over its 100
// slices.  Forces in kips | kN (compression positive), moments in in-kips |
// kN-m about mid-depth.
#include "section/section_sums.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "core/catalogue.h"
#include "core/fortran_format.h"
#include "section/mphi_state.h"
#include "section/slice_grid.h"
#include "section/stress_laws.h"

namespace torvi {

// Shared by the force and moment functions. The force sums write the per-slice forces here, and
// the rebar, core, casing and H-pile moments read those stored arrays back. A moment is therefore
// only meaningful after Compute_Axial_Thrust_Force has run for the same section and depth.
constinit SectionForceState g_SectionForces;

// Destroying and re-constructing in place returns every slice array and every total to its zero
// member initializer.
void Reset_Section_Force_State() {
    std::destroy_at(&g_SectionForces);
    std::construct_at(&g_SectionForces);
}

namespace {

// Clamping the count to 0..kNumSlices keeps every loop below within the slice arrays. A negative
// count gives 0, so every sum over it is 0.0.
int32_t Slice_Count() { return std::clamp(g_Section.NumSlices, 0, kNumSlices); }

// Lever arm of slice i about mid-depth, positive above it.
double Arm(int32_t i) { return g_Slices.SectionDepth / 2.0 - g_Slices.SliceCenterY[i]; }

// The range is clamped to 1..Slice_Count(). Only slices inside it receive area × stress, and
// slices outside keep whatever force they held before. If first > last after clamping, nothing is
// written and 0.0 is returned. Example: area 2 in2 at stress 3 ksi stores 6 kips and adds 6 to the
// total.
double Sum_Forces(const SliceArray& area, const SliceArray& stress, SliceArray& force, int32_t first, int32_t last) {
    double total = 0.0;
    first = std::max(first, 1);
    last = std::min(last, Slice_Count());
    for (int32_t i = first; i <= last; ++i) {
        force[i] = area[i] * stress[i];
        total += force[i];
    }
    return total;
}

// Recomputes stress × area × arm over all slices rather than reading a stored force array.
// Example: depth 20 in with slice 1 centred 0.1 in below the top gives an arm of 9.9 in, so a
// 6-kip compression there adds 59.4 in-kips.
double Moment_Of_Stresses(const SliceArray& area, const SliceArray& stress) {
    double total = 0.0;
    for (int32_t i = 1; i <= Slice_Count(); ++i) total += stress[i] * area[i] * Arm(i);
    return total;
}

// Reads the forces left by the last Sum_Forces call into `force`, over the same clamped range
// rule.
double Moment_Of_Forces(const SliceArray& force, int32_t first, int32_t last) {
    double total = 0.0;
    first = std::max(first, 1);
    last = std::min(last, Slice_Count());
    for (int32_t i = first; i <= last; ++i) total += force[i] * Arm(i);
    return total;
}

// Plain concrete uses the single SliceStress array over every slice.
void Ordinary_Concrete_Force() {
    g_SectionForces.ConcreteForce = Sum_Forces(g_Slices.SliceAreaConcrete, g_SliceStates.SliceStress,
                                               g_SectionForces.SliceForceConcrete, 1, Slice_Count());
}

// Writes into SliceForceCore and reads SliceStressCore, the same arrays the pipe core uses. No
// case of Compute_Axial_Thrust_Force calls both this and Compute_Core_Force. Compute_HPile_Moment
// reads SliceForceCore back over the H slice range.
void HPile_Force() {
    g_SectionForces.HPileForce = Sum_Forces(g_Slices.HPSliceArea, g_SliceStates.SliceStressCore,
                                            g_SectionForces.SliceForceCore, g_Slices.i_HPTopSlice,
                                            g_Slices.i_HPBottomSlice);
}

}  // namespace

// A missing catalogue entry is filled from an empty text. The filled values are the name of the
// sum and the section type code.
void Refuse_Section_Type(std::string_view sum) {
    const std::vector<std::string_view>* text = Catalogue_Find("RUN054/section-type");
    throw std::logic_error(
        Fill_Placeholders(text ? text->front() : "", {sum, Format_Integer(g_Section.i_SectionType, 0)}));
}

void Compute_Rebar_Force() {
    g_SectionForces.RebarForce = Sum_Forces(g_Slices.SliceAreaRebar, g_SliceStates.SliceStressRebar,
                                            g_SectionForces.SliceForceRebar, 1, Slice_Count());
}

// With no wall, the total and every slice force are set to zero, so Compute_Casing_Moment, which
// reads SliceForceCasing, also gives zero.
void Compute_Casing_Force() {
    if (g_Section.CurWallThickness <= 0.0) {
        g_SectionForces.CasingForce = 0.0;
        g_SectionForces.SliceForceCasing.fill(0.0);
        return;
    }
    g_SectionForces.CasingForce = Sum_Forces(g_Slices.SliceAreaCasing, g_SliceStates.SliceStressCasing,
                                             g_SectionForces.SliceForceCasing, 1, Slice_Count());
}

// ConcreteForce is filled as cover plus confined, so confined section types can total with
// ConcreteForce like the other types.
void Compute_Concrete_Force() {
    SectionForceState& f = g_SectionForces;
    f.ConfinedConcreteForce =
        Sum_Forces(g_Slices.SliceAreaConfined, g_SliceStates.SliceStressConfined, f.SliceForceConfined, 1, Slice_Count());
    f.CoverConcreteForce =
        Sum_Forces(g_Slices.SliceAreaCover, g_SliceStates.SliceStressCover, f.SliceForceCover, 1, Slice_Count());
    f.ConcreteForce = f.CoverConcreteForce + f.ConfinedConcreteForce;
}

// When the first inner diameter is not positive, there is no core and only the total is zeroed.
void Compute_Core_Force() {
    SectionForceState& f = g_SectionForces;
    if (g_Section.StationInnerDiameter[1] <= 0.0) {
        f.CoreForce = 0.0;
        return;
    }
    // The same clamping Sum_Forces applies, done here so that the void branch zeroes only real
    // slices.
    const int32_t first = std::max(g_Slices.i_CoreTopSlice, 1);
    const int32_t last = std::min(g_Slices.i_CoreBottomSlice, Slice_Count());
    if (g_Section.CoreWallThickness <= 0.0) {
        // A void: its stress array is never written, so it carries nothing.
        f.CoreForce = 0.0;
        // Zeroing exactly the core range lets Compute_Core_Moment, which sums that range, give
        // zero for a void.
        for (int32_t i = first; i <= last; ++i) f.SliceForceCore[i] = 0.0;
        return;
    }
    f.CoreForce = Sum_Forces(g_Slices.SliceAreaCore, g_SliceStates.SliceStressCore, f.SliceForceCore, first, last);
}

void Compute_Concrete_Force_Inside_Core() {
    SectionForceState& f = g_SectionForces;
    // Matches Compute_Core_Slice_Areas, which leaves SliceAreaInsideCore zero unless a core
    // concrete model is set and the core is filled.
    if (g_Section.i_CoreConcreteModel == ConcreteModels::NoConcrete || !g_Section.b_FillCoreWithConcrete) {
        f.InnerConcreteForce = 0.0;
        return;
    }
    f.InnerConcreteForce = Sum_Forces(g_Slices.SliceAreaInsideCore, g_SliceStates.SliceStressInsideCore,
                                      f.SliceForceInsideCore, 1, Slice_Count());
}

void Compute_Axial_Thrust_Force(const double& depth) {
    using namespace SectionTypes;
    SectionForceState& f = g_SectionForces;
    // Strains come first because every stress law below reads them. Within each case, a material's
    // stress is computed before its force, because Sum_Forces reads the stress array.
    Compute_Slice_Strains(Current_Curvature(), depth);
    // Each case sums only the materials whose slice areas Compute_Slice_Areas lays for that type.
    // Any other material keeps its earlier total and is left out of TotalAxialForce.
    switch (g_Section.i_SectionType) {
        case SquarePile:
        case DrilledShaft:
        case NoncircularPile:
        case CompositePile:
            Compute_Concrete_Stress();
            Ordinary_Concrete_Force();
            Compute_Reinforcement_Stress();
            Compute_Rebar_Force();
            f.TotalAxialForce = f.ConcreteForce + f.RebarForce;
            break;
        // The core's stress and force come in addition to the plain concrete, which has already
        // lost the core circle from its slice areas.
        case SquarePileWithCore:
            Compute_Concrete_Stress();
            Compute_Reinforcement_Stress();
            Compute_Core_Stress();
            Ordinary_Concrete_Force();
            Compute_Rebar_Force();
            Compute_Core_Force();
            f.TotalAxialForce = f.ConcreteForce + f.RebarForce + f.CoreForce;
            break;
        // The pipe insert adds the core wall and the concrete filling it. The filling's force is
        // zero unless the core is filled and has a concrete model.
        case DrilledShaftWithPipeInsert:
            Compute_Concrete_Stress();
            Ordinary_Concrete_Force();
            Compute_Reinforcement_Stress();
            Compute_Rebar_Force();
            Compute_Core_Stress();
            Compute_Core_Force();
            Compute_Core_Concrete_Stress();
            Compute_Concrete_Force_Inside_Core();
            f.TotalAxialForce = f.ConcreteForce + f.RebarForce + f.CoreForce + f.InnerConcreteForce;
            break;
        case DrilledShaftWithPermanentCasing:
            Compute_Concrete_Stress();
            Ordinary_Concrete_Force();
            Compute_Casing_Stress();
            Compute_Casing_Force();
            Compute_Reinforcement_Stress();
            Compute_Rebar_Force();
            f.TotalAxialForce = f.ConcreteForce + f.CasingForce + f.RebarForce;
            break;
        case DrilledShaftWithCasingAndCore:
            Compute_Concrete_Stress();
            Ordinary_Concrete_Force();
            Compute_Casing_Stress();
            Compute_Casing_Force();
            Compute_Reinforcement_Stress();
            Compute_Rebar_Force();
            Compute_Core_Stress();
            Compute_Core_Force();
            Compute_Core_Concrete_Stress();
            Compute_Concrete_Force_Inside_Core();
            f.TotalAxialForce = f.CasingForce + f.CoreForce + f.InnerConcreteForce + f.ConcreteForce + f.RebarForce;
            break;
        // A bare pipe is laid entirely in the casing arrays, so the casing alone carries the
        // thrust.
        case SteelPipePile:
            Compute_Casing_Stress();
            Compute_Casing_Force();
            f.TotalAxialForce = f.CasingForce;
            break;
        // Confined types use the confined and cover concrete laws and the strain-hardening rebar
        // law. Their concrete total comes from Compute_Concrete_Force.
        case RectangularPileConfined:
        case DrilledShaftConfined:
            Compute_Confined_Core_Stress();
            Compute_Cover_Concrete_Stress();
            Compute_Rebar_Stress_Strain_Hardening();
            Compute_Concrete_Force();
            Compute_Rebar_Force();
            f.TotalAxialForce = f.ConcreteForce + f.RebarForce;
            break;
        // The strong-axis and weak-axis H cores share one path. They differ only in the H outline
        // that produced their slice areas.
        case DrilledShaftWithCasingAndHStrongCore:
        case DrilledShaftWithCasingAndHWeakCore:
            Compute_Concrete_Stress();
            Ordinary_Concrete_Force();
            Compute_Casing_Stress();
            Compute_Casing_Force();
            Compute_Reinforcement_Stress();
            Compute_Rebar_Force();
            Compute_HPile_Stress();
            HPile_Force();
            f.TotalAxialForce = f.ConcreteForce + f.CasingForce + f.RebarForce + f.HPileForce;
            break;
        case SteelHStrongPile:
        case SteelHWeakPile:
            Compute_HPile_Stress();
            HPile_Force();
            f.TotalAxialForce = f.HPileForce;
            break;
        // Never produced by the set-up: no slice grid or slice areas are
        // laid for them, so there is nothing of theirs to sum.
        case DrilledShaftWithHPileInsert:
        case DrilledShaftWithCasingAndHPile:
        // Any code outside the table throws, rather than leaving a TotalAxialForce from an earlier
        // section.
        default:
            Refuse_Section_Type("axial force sum");
    }
}

// Concrete moments are taken from stresses directly, so they need no stored force array.
void Compute_Concrete_Moment() {
    g_SectionForces.ConcreteMoment = Moment_Of_Stresses(g_Slices.SliceAreaConcrete, g_SliceStates.SliceStress);
}

// The confined-type concrete moment is the sum of confined and cover moments, just as
// ConcreteForce is the sum of their forces.
void Compute_Confined_Concrete_Moment() {
    SectionForceState& f = g_SectionForces;
    f.ConfinedConcreteMoment = Moment_Of_Stresses(g_Slices.SliceAreaConfined, g_SliceStates.SliceStressConfined);
    f.CoverConcreteMoment = Moment_Of_Stresses(g_Slices.SliceAreaCover, g_SliceStates.SliceStressCover);
    f.ConcreteMoment = f.ConfinedConcreteMoment + f.CoverConcreteMoment;
}

void Compute_Core_Concrete_Moment() {
    g_SectionForces.InnerConcreteMoment =
        Moment_Of_Stresses(g_Slices.SliceAreaInsideCore, g_SliceStates.SliceStressInsideCore);
}

// Reads SliceForceRebar from the last force evaluation.
void Compute_Rebar_Moment() {
    g_SectionForces.RebarMoment = Moment_Of_Forces(g_SectionForces.SliceForceRebar, 1, Slice_Count());
}

// Summed over the core's slice range, which Moment_Of_Forces clamps to the valid slices.
void Compute_Core_Moment() {
    g_SectionForces.CoreMoment =
        Moment_Of_Forces(g_SectionForces.SliceForceCore, g_Slices.i_CoreTopSlice, g_Slices.i_CoreBottomSlice);
}

void Compute_Casing_Moment() {
    g_SectionForces.CasingMoment = Moment_Of_Forces(g_SectionForces.SliceForceCasing, 1, Slice_Count());
}

// A steel pipe's wall is laid in the casing arrays, so its moment is the casing moment.
void Compute_Steel_Pipe_Moment() { Compute_Casing_Moment(); }

// Uses SliceForceCore, which HPile_Force filled for the H-pile slice range.
void Compute_HPile_Moment() {
    g_SectionForces.HPileMoment =
        Moment_Of_Forces(g_SectionForces.SliceForceCore, g_Slices.i_HPTopSlice, g_Slices.i_HPBottomSlice);
}

}  // namespace torvi
