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

namespace torvi {

struct MaterialConstants {
    double ConcEc = 0.0;        // modulus of elasticity of the concrete
    double ConcFr = 0.0;        // modulus of rupture (negative)
    double ConcEps0 = 0.0;      // compressive strain at peak stress
    double ConcEpsCrack = 0.0;  // tensile strain (negative) at which the tension branch reaches ConcFr
    double TotalBarArea = 0.0;
    double NomAxialCompCap = 0.0;  // nominal axial compression capacity (kips | kN)
    double NomAxialTensCap = 0.0;  // nominal axial tension capacity, negative (kips | kN)
    double CrackingLoad = 0.0;     // tensile load that cracks the concrete, negative (kips | kN)

    // Confined concrete (confined rectangular sections and shafts).
    double ConfFcc = 0.0, ConfEpsCC = 0.0, ConfR = 0.0, ConfEpsCU = 0.0;

    // Strain hardening of the bars of a confined section.
    bool b_HardeningGiven = false;
    double HardStressRatio = 0.0, HardEpsSh = 0.0, HardEpsSu = 0.0;

    // Prestress of the strands, copied from the section record (lb | kN and a fraction).
    double PrestressForce = 0.0;
    double PrestressLossFraction = 0.0;
};

extern MaterialConstants g_Mat;

void Reset_Material_Constants();

// Concrete constants for concrete model code `model` (1 no concrete, 2 the
// concrete law) from CurFc.  No failure; a strength of zero or less leaves
// the constants at zero (the driver refuses such a section).
void Set_Concrete_Constants(const int32_t& model);

// Concrete constants, tensile cracking load and nominal tension capacity of
// the current section by its internal type, with their report lines.  No
// failure of its own.
void Compute_Concrete_Tension();

// Nominal axial compression capacity of the current section by its internal
// type, with the capacity heading and line.  No failure of its own.
void Compute_Axial_Structural_Capacity();

// Confinement of a confined rectangular section or drilled shaft (Mander
// model) and its report lines.  Sets Runtime Error No. 76 when the
// transverse reinforcement leaves the confinement undefined (spacing,
// confined core or hoop legs not above zero, or a curve exponent that is not
// a finite number above 1).
void Compute_Confined_Concrete();

// Strand values, steel model code and strand positions of a prestressed
// section, with the strand report.  No failure of its own.
void Setup_Strand_Properties();

}  // namespace torvi
