// Echo of the soil and rock layering, the effective-unit-weight plausibility
// warnings and the summary of input soil properties, in input units.
#pragma once

namespace torvi {

// Writes the soil-layer sections of the input echo.  May record warnings;
// input errors through the run status.
void Echo_Soil_Layers();

}  // namespace torvi
