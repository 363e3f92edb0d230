// Slice grid of the current section (storage only in this version).
#include "section/slice_grid.h"

namespace torvi {

SliceData g_Slices;

}  // namespace torvi
