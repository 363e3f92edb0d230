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

// Material constants of concrete model `model` of the current section.
void Set_Concrete_Constants(int32_t model);

// Tensile strength and cracking values of the section's concrete.
void Compute_Concrete_Tension();

// Nominal axial capacities of the current section (g_Section.NomAxialCompCap,
// g_Section.NomAxialTensCap in kips | kN) and their report lines.
void Compute_Axial_Structural_Capacity();

// Confined-concrete strength and strains.  Records in c_ConfinementProblem
// when the transverse reinforcement leaves the confinement undefined, and
// then writes no values.
void Compute_Confined_Concrete();

// Strengths and moduli of the section's prestressing strands.
void Setup_Strand_Properties();

}  // namespace torvi
