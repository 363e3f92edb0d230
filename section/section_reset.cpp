// Reset of the section-analysis state.
#include "section/section_reset.h"

#include "section/material_constants.h"
#include "section/mphi_state.h"
#include "section/prestress.h"
#include "section/section_tables.h"
#include "section/stress_laws.h"

namespace torvi {

// Runs five resets, one per piece of section-analysis state; any new piece of that state needs its
// own reset call here to be cleared.
void Reset_Section_Analysis() {
    Reset_Material_Constants();
    Reset_Slice_Stress_State();
    Reset_Prestress_State();
    Reset_MPhi_State();
    Reset_Section_EP_Tables();
}

}  // namespace torvi
