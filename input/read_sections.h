// SECTIONS block of the keyword input file: the pile sections, their
// sub-blocks (concrete, rebar, confinement, options, prestressing strands,
// elastic properties), the pile length and the pile-property table.
//
// Every reader works on g_Input.Sections and on the record of section
// g_Run.i_CurrentSection, reads from the input file with the free-format item
// reader, writes progress lines to the run-message file and, after an input
// error or a layout error, returns with g_Run.i_ErrorStatus above 0.
//
// Units as stored: section lengths in ft (US; in after the unit conversion)
// or m; section dimensions in in or m (SI input in mm is divided by 1000,
// mm2 by 1e6, mm4 by 1e12, mm3 by 1e9 when read); stresses and moduli in psi
// or kPa; forces in lb or kN; moments in in-lb or kN-m.
#pragma once

#include <cstdint>

namespace torvi {

// Reads the block from the line after "SECTIONS".  Input errors: 99 section
// out of order, 90 count beyond capacity, 32 unknown section type, 33 section
// type 14, 93 zero EI or curvature of a user curve; and those of the
// sub-readers below.
void Read_Sections();

// Concrete sub-block: f'c, aggregate size, tensile strength, stress-strain
// curve.  Input errors 99 (phrase or line sequence), 90 (curve points).
void Read_Concrete_Properties();

// Rebar sub-block: "No rebar" or a circle, rectangular or manual layout.
// Input errors 95 (first line), 35 (layout line), 90 (bar count), 92 (bar
// outside the concrete); Runtime Errors 39 to 44, 55, 56 of the layouts.
void Read_Rebar_Arrangement();

// Confinement sub-block and strain hardening.  Input error 95.
void Read_Confinement();

// One-line options.  Input error 95.
void Read_Elastoplastic_Option();
void Read_Softening_Option();

// Strand sub-block of prestressed sections.  Input errors 95 (first line,
// strand order), 36 strand type, 37 strand size, 38 strand pattern, 90 strand
// count, 92 strand outside the concrete; Runtime Errors 39 to 44, 55, 57, 58
// of the layouts.
void Read_Prestressing_Strands();

// Strength, modulus, diameter and area of strand k (1..150) of the current
// section from the strand table, by i_SecStrandType, i_SecStrandSizes(k) and
// IUNITS.  Strength and modulus in psi (US) or kPa (SI); diameter and area
// in in, in2 or m, m2.  A type or size outside the table sets nothing.
void Set_Strand_Properties(int32_t k);

// Elastic (type 11) and elastic-plastic (type 12) sections: shape, modulus,
// plastic moments, top and bottom properties, and the section's two points of
// the pile-property table.  Input error 34 (shape code).
void Read_Elastic_Section();
void Read_Elastic_Plastic_Section();

}  // namespace torvi
