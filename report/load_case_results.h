// Results of each load case: the report section of a solved case, its plot
// records, the force and moment balance check, and the per-case results that
// later summaries read.
#pragma once

#include <cstdint>

namespace torvi {

// lc: load case (1-based); iterations: iterations used; solved: the case
// converged.  For a solved case the node arrays still hold its solution.
// A failed case writes only its failure records.
void Report_Load_Case_Results(int32_t lc, int32_t iterations, bool solved);

}  // namespace torvi
