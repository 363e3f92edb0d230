// SOIL LAYERS block: layers, layered property table and user p-y curves.
#pragma once

namespace torvi {

// Reads the layer count and, per layer, the layer line and the property
// lines of its p-y model.  Status it may set: Input Error 51 (more than 40
// layers, more than 50 points of a user p-y curve), 6 (model number that is
// not one of the models 1 to 17), 91 (file ends early), 46, 47 (bad item).
void Read_Soil_Layers();

}  // namespace torvi
