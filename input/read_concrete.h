// Concrete, rebar, confinement and one-line option sub-blocks of a section
// of the SECTIONS block (stresses psi | kPa, lengths in | m as read).
#pragma once

#include <cstdint>

namespace torvi {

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

}  // namespace torvi
