// Plot-file records in the unit system of the input.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/plot_file.h"

namespace torvi {

// Writes a catalogue record to the plot file with the texts of the input's
// unit system (g_Input.Options.IUNITS: SI texts for 2, US texts otherwise
// where a record has both).  No failure.
void Write_Plot(PlotRecord record, std::initializer_list<PlotValue> values,
                std::initializer_list<long long> labels = {});

}  // namespace torvi
