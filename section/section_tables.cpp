// Equivalent elastoplastic curves of the pile sections and their reset.
#include "section/section_tables.h"

#include <memory>

namespace torvi {

constinit SectionEPTables g_SectionEP;

void Reset_Section_EP_Tables() {
    std::destroy_at(&g_SectionEP);
    std::construct_at(&g_SectionEP);
}

}  // namespace torvi
