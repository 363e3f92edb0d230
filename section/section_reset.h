// Reset of every piece of section-analysis state at the start of a run.
#pragma once

namespace torvi {

// Puts the material constants, stress states,
// prestress values, moment-curvature working tables and elastoplastic curves back to
// their starting values.  No failure.
void Reset_Section_Analysis();

}  // namespace torvi
