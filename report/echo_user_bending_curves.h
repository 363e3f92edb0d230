// Echo and completion of the input bending curves of a section of input
// type 13 (moment-EI pairs) or -13 (moment-curvature pairs).
#pragma once

namespace torvi {

// Writes the block of section g_Run.i_CurrentSection and completes each of
// its curves (the curvature or the EI of every point).
void Echo_User_Bending_Curves();

}  // namespace torvi
