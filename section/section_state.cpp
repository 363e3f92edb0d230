// Working values and slice grid of the section being analysed, and their reset.
#include "section/section_state.h"

#include <memory>

namespace torvi {

SectionWorkingValues g_Sect;
SliceGeometry g_Slices;

void Reset_Section_Working_Values() {
    std::destroy_at(&g_Sect);
    std::construct_at(&g_Sect);
    std::destroy_at(&g_Slices);
    std::construct_at(&g_Slices);
}

}  // namespace torvi
