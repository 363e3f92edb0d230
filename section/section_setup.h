// Section analysis entry: set-up, moment-curvature and capacities of the
// section g_Run.i_CurrentSection.
#pragma once

namespace torvi {

// Sets i_ErrorStatus on a runtime error of the section analysis.
void Setup_Section_Properties();

}  // namespace torvi
