// LRFD loads echo: load groups, factors and combinations, the factored loads
// of every combination and the LRFD thrust list of the section analysis.
#pragma once

namespace torvi {

// Echo of the LRFD loads and combinations; computes the factored loads and
// the thrust list.  Run by the input echo in LRFD runs.
void Write_LRFD_Loads_Echo();

}  // namespace torvi
