// Routines the section set-up and the slice grid hand the current section to:
// the circle bar layout, the section property report, the material constants
// and axial capacities, the prestress strains, and the builders of the
// bending curves.  Every routine works on g_Section (and the section record
// g_Input.Sections.SectionData[g_Run.i_CurrentSection]) and reports a
// failure only through g_Run.i_ErrorStatus.
#pragma once

#include <array>
#include <cstdint>

#include "input/input_model.h"

namespace torvi {

// Section property report: the block of the section's dimensions and
// materials, and the table of the bars used in the computations.
void Write_Section_Property_Report();
void Write_Rebar_Table();

// Material constants and nominal axial capacities (g_Section.NomAxialCompCap,
// g_Section.NomAxialTensCap in kips | kN).
void Compute_Confined_Concrete();
void Compute_Axial_Structural_Capacity();
void Compute_Concrete_Tension();
void Setup_Strand_Properties();
void Set_Concrete_Constants(int32_t model);

// Prestress strains of sections with strands.
void Calc_Bending_Strains_Due_To_Prestressing();

// Builders of the bending curves of the current section.
void Compute_Moment_Curvature_Curves(int32_t mode);
void Compute_Elastic_Section_MEI(int32_t section);
void Compute_Elastic_Plastic_Section(int32_t section);
void Build_Input_MEI_Curves();

}  // namespace torvi
