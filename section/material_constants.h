// Material constants of the current pile section: concrete modulus, rupture
// and peak strains, confined-concrete values, strand values, nominal axial
// capacities and the tensile cracking load, with their report lines.
//
// Units of the section analysis: ksi, inches and kips under US units; kPa,
// metres and kN under SI units.  Strains are dimensionless; tensile values
// (rupture stress, cracking strain, tension capacity, cracking load) are
// negative.
#pragma once

#include <cstdint>
#include <string>

#include "section/section_builders.h"

namespace torvi {

struct MaterialConstants {
    double ConcEc = 0.0;        // modulus of elasticity of the concrete
    double ConcFr = 0.0;        // modulus of rupture (negative)
    double ConcEps0 = 0.0;      // compressive strain at peak stress
    double ConcEpsCrack = 0.0;  // tensile strain (negative) at which the tension branch reaches ConcFr
    double TotalBarArea = 0.0;
    double CrackingLoad = 0.0;     // tensile load that cracks the concrete, negative (kips | kN)

    // Confined concrete (confined rectangular sections and shafts).
    double ConfFcc = 0.0, ConfEpsCC = 0.0, ConfR = 0.0, ConfEpsCU = 0.0;

    // Empty when the confinement values are defined; otherwise what leaves
    // them undefined (the moment-curvature driver then ends the run with
    // Runtime Error No. 76, after the section's geometry checks).
    std::string c_ConfinementProblem;

    // Strain hardening of the bars of a confined section.
    bool b_HardeningGiven = false;
    double HardStressRatio = 0.0, HardEpsSh = 0.0, HardEpsSu = 0.0;

    // Prestress of the strands, copied from the section record (lb | kN and a fraction).
    double PrestressForce = 0.0;
    double PrestressLossFraction = 0.0;
};

extern MaterialConstants g_Mat;

void Reset_Material_Constants();

// The material routines of the section (Set_Concrete_Constants,
// Compute_Concrete_Tension, Compute_Axial_Structural_Capacity,
// Compute_Confined_Concrete, Setup_Strand_Properties) are declared with the
// other routines the set-up calls, in section/section_builders.h.  Compute_
// Confined_Concrete records in c_ConfinementProblem when the transverse
// reinforcement leaves the confinement undefined, and then writes no values.

}  // namespace torvi
