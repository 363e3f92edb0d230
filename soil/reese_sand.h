// Reese sand p-y criterion (model 6, "Sand"), layer k in solve or print mode
// (soil/py_frame.h); failures set the run status.
#pragma once

#include <cstdint>

namespace torvi {

void Compute_PY_Reese_Sand(int32_t k);

// Direction sign s of the sloping-ground wedge of curve i (node, or printed
// curve in print mode): the frame's sign (PY_Direction_Sign) in solve mode
// and for printed curves of two directions; for a printed curve of one
// direction the pile's present deflection at the curve's own vertical depth,
// YNode interpolated linearly between the first node at or below that depth
// and the node above it (the head node's value above the head, the tip
// node's below the tip; 0 without nodes).  No failure.
double fn_Reese_Sand_Direction_Sign(int32_t i);

}  // namespace torvi
