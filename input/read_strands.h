// Prestressing-strand sub-block of a section of the SECTIONS block, and the
// strand table (strength and modulus psi | kPa, diameter in | m, area
// in2 | m2).
#pragma once

#include <cstdint>

namespace torvi {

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

}  // namespace torvi
