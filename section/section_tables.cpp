// All-section moment-curvature tables and elastic-plastic node values, and
// their reset at the start of every run.
#include "section/section_tables.h"

#include <memory>

namespace torvi {

SectionTables g_SectionTables;
SectionNodeValues g_SectionNodes;

// The tables are several megabytes: rebuilt in place, never through a
// temporary on the stack.
void Reset_Section_Tables() {
    std::destroy_at(&g_SectionTables);
    std::construct_at(&g_SectionTables);
    std::destroy_at(&g_SectionNodes);
    std::construct_at(&g_SectionNodes);
}

}  // namespace torvi
