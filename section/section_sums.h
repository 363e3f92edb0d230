// Axial force and moment sums of the current section: for a trial
// neutral-axis depth, the slice strains, the stresses of every material of
// the section type and the total axial force; after the neutral-axis search,
// the bending moment of each material about mid-depth.
//
// Forces in kips (US) or kN (SI), compression positive; moments in in-kips
// or kN-m, a compressive force above mid-depth giving a positive moment.
#pragma once

#include <array>
#include <string_view>

#include "section/section_state.h"

namespace torvi {

struct SectionForceState {
    SliceArray SliceForceConcrete{}, SliceForceCover{}, SliceForceConfined{}, SliceForceInsideCore{};
    SliceArray SliceForceRebar{}, SliceForceCasing{}, SliceForceCore{};

    double ConcreteForce = 0.0, CoverConcreteForce = 0.0, ConfinedConcreteForce = 0.0;
    double InnerConcreteForce = 0.0, RebarForce = 0.0, CasingForce = 0.0, CoreForce = 0.0, HPileForce = 0.0;
    double TotalAxialForce = 0.0;

    double ConcreteMoment = 0.0, CoverConcreteMoment = 0.0, ConfinedConcreteMoment = 0.0;
    double InnerConcreteMoment = 0.0, RebarMoment = 0.0, CasingMoment = 0.0, CoreMoment = 0.0, HPileMoment = 0.0;
};

extern SectionForceState g_SectionForces;

void Reset_Section_Force_State();

// Strains, stresses and forces of every material of the section type for a
// neutral axis `depth` below the compression face at the current curvature;
// the total in TotalAxialForce.  A section type without materials here (see
// Refuse_Section_Type) throws std::logic_error.
void Compute_Axial_Thrust_Force(const double& depth);

// Ends a force or moment sum (`sum` names it in the text) asked for a
// section type whose materials it does not know: the two types the set-up
// never produces (a drilled shaft with an H-pile insert, with or without
// casing, for which no slice grid or slice areas are laid) and codes outside
// the table.  Throws std::logic_error with the text of the catalogue, which
// the entry point reports as Runtime Error No. 54; a total left at its value
// of an earlier section would pass for this section's.
[[noreturn]] void Refuse_Section_Type(std::string_view sum);

// Force sums of one material from its slice areas and stresses.
void Compute_Rebar_Force();
void Compute_Casing_Force();
void Compute_Concrete_Force();  // cover and confined concrete of confined sections
void Compute_Core_Force();
void Compute_Concrete_Force_Inside_Core();

// Moment sums about mid-depth from the state of the last force evaluation.
void Compute_Concrete_Moment();
void Compute_Confined_Concrete_Moment();
void Compute_Core_Concrete_Moment();
void Compute_Rebar_Moment();
void Compute_Core_Moment();
void Compute_Casing_Moment();
void Compute_HPile_Moment();
void Compute_Steel_Pipe_Moment();

}  // namespace torvi
