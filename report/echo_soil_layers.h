// Echo of the soil and rock layering, the effective-unit-weight plausibility
// warnings and the summary of input soil properties, in input units.
#pragma once

namespace torvi {

// Writes the report section "Soil and Rock Layering Information": one block
// per layer with its p-y criterion, its input values (as read: ft | m, pcf |
// kN/m3, psf or psi | kPa, pci | kN/m3), notes and liquefied-sand depth
// warnings (recorded as warning -354); then the unit-weight checks and the
// summary table.  Sets XLayerTop(a+1) := XLayerBottom(a) for every layer.
// Called once per pile-analysis run, before the conversion to internal units.
// May set i_ErrorStatus: Input Data Error No. 78 (no layer), No. 79 (a layer
// whose model has no echo block, or a value that is not finite), Runtime
// Error No. 93 (a profile larger than the layer tables).  The input errors do
// not end the listing; the entry point ends the run after the echo.
void Echo_Soil_Layers();

}  // namespace torvi
