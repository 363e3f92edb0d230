// Stress-strain laws of the section analysis: slice strains for one trial
// state (curvature, neutral-axis depth), stresses of the ordinary, cover,
// confined and core-filling concrete, and of the bars, strands, casing or
// pipe wall, steel core and H shape.
//
// Sign convention: strain and stress positive in compression.  Stresses in
// ksi (US) or kPa (SI); strains dimensionless; depths below the compression
// face.  Slice 1 is at the compression face.
#pragma once

#include <array>
#include <cstdint>

#include "section/section_state.h"
#include "section/slice_grid.h"

namespace torvi {

struct SliceStressState {
    std::array<double, kNumSlices + 1> SliceStrain{};
    std::array<double, kNumSlices + 1> SliceStress{};            // ordinary concrete
    std::array<double, kNumSlices + 1> SliceStressCover{};       // cover concrete of confined sections
    std::array<double, kNumSlices + 1> SliceStressConfined{};    // confined core concrete
    std::array<double, kNumSlices + 1> SliceStressInsideCore{};  // concrete filling a steel core
    std::array<double, kNumSlices + 1> SliceStressRebar{};       // bars or strands
    std::array<double, kNumSlices + 1> SliceStressCore{};        // steel core or H shape
    std::array<double, kNumSlices + 1> SliceStressCasing{};      // casing or pipe wall

    // Slices whose steel reached its yield (or limit) stress in the last
    // evaluation; the moment-curvature driver turns them into the yield flag
    // of the accepted state of a point, counting only slices that carry area
    // of that steel.
    std::array<bool, kNumSlices + 1> RebarAtYield{}, CoreAtYield{}, CasingAtYield{};

    bool b_ConcreteCracked = false;      // run flag C of the last evaluation
    bool b_SteelYielded = false;         // run flag Y, accumulated over the accepted points of a thrust
    bool b_AxialTensionCracked = false;  // the thrust alone cracks the section
};

extern SliceStressState g_SliceStates;

void Reset_Slice_Stress_State();

// SliceStrain(i) = (depth - SliceCenterY(i)) * curvature for every slice.
void Compute_Slice_Strains(const double& curvature, const double& depth);

// Concrete laws; each fills its array for every slice from SliceStrain and
// updates b_ConcreteCracked.  The strain of the extreme tension fibre is
// formed from the current curvature and NeutralAxisDepth.
void Compute_Concrete_Stress();
void Compute_Cover_Concrete_Stress();
void Compute_Confined_Core_Stress();
void Compute_Core_Concrete_Stress();

// Steel laws; each fills its array (the core and H laws over their slice
// ranges only) and marks the slices at yield.
void Compute_Reinforcement_Stress();
void Compute_Rebar_Stress_Strain_Hardening();
void Compute_Core_Stress();
void Compute_HPile_Stress();
void Compute_Casing_Stress();

// Stress of one bar or strand at strain e by the section's steel model
// (models 2 and 4..10; 0 for any other code), in section units.  Sets
// *at_yield when an elastic-perfectly plastic bar is clipped.
double Reinforcement_Stress_At(double e, bool* at_yield);

// True when a slice that carries bar, casing, core or H-shape area was at
// yield in the last evaluation.
bool Steel_At_Yield_In_Last_State();

}  // namespace torvi
