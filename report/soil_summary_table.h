// Summary table of the input soil properties, the last part of the echo of
// the soil and rock layering.
#pragma once

namespace torvi {

// Writes "Summary of Input Soil Properties": per layer two lines with its
// number, the two-line name of its p-y criterion, the depths and effective
// unit weights of its top and bottom, and a column for each kind of property
// that a layer of the profile has (values as input: ft | m, pcf | kN/m3, psf
// or psi | kPa, pci | kN/m3).  The narrow report layout writes one empty line
// instead; generic units write the rows without title and header.  Reads the
// Hoek-Brown constants the massive-rock echo has set.  No failure.
void Write_Soil_Property_Summary();

}  // namespace torvi
