// Working values of the current section and the reset of the section analysis.
#include "section/section_state.h"

#include "core/constant_init.h"
#include "section/slice_grid.h"

namespace torvi {

TORVI_CONSTINIT_WITH_TEXT SectionWork g_Section;

void Reset_Section_State() {
    g_Section = SectionWork{};
    g_Slices = SliceData{};
}

}  // namespace torvi
