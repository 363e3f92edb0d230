// Working values of the current section and the reset of the section analysis.
#include "section/section_state.h"

#include "section/slice_grid.h"

namespace torvi {

constinit SectionWork g_Section;

void Reset_Section_State() {
    g_Section = SectionWork{};
    g_Slices = SliceData{};
}

}  // namespace torvi
