// Plot-file records in the unit system of the input.
#include "input/plot_units.h"

#include "input/input_model.h"

namespace torvi {

void Write_Plot(PlotRecord record, std::initializer_list<PlotValue> values, std::initializer_list<long long> labels) {
    Write_Plot_In_Units(record, values, labels, g_Input.Options.IUNITS);
}

}  // namespace torvi
