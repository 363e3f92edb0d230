// Typed writer of plot-file records.
//
// A record is a run of numeric fields from column 1 (I5 integers, ES15.7
// reals, 10X gaps, or a fixed five-character text such as "    0"), then its
// description starting at column 105.  The plot file always uses a decimal
// point.  Every subsystem emits its records through Write_Plot_Record.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace torvi {

struct PlotField {
    enum class Kind { I5, ES15_7, Gap10, Fixed } kind;
    long long i = 0;
    double x = 0.0;
    std::string_view text{};

    static PlotField Int(long long v) { return {Kind::I5, v, 0.0, {}}; }
    static PlotField Real(double v) { return {Kind::ES15_7, 0, v, {}}; }
    static PlotField Gap() { return {Kind::Gap10, 0, 0.0, {}}; }
    static PlotField Text(std::string_view t) { return {Kind::Fixed, 0, 0.0, t}; }
};

constexpr int kPlotDescriptionColumn = 105;

// The text of a record: fields, then (when description is not empty) the
// description from column `column`.
std::string Plot_Record_Text(std::initializer_list<PlotField> fields, std::string_view description,
                             int column = kPlotDescriptionColumn);

// Writes one record to the plot file.
void Write_Plot_Record(std::initializer_list<PlotField> fields, std::string_view description,
                       int column = kPlotDescriptionColumn);

}  // namespace torvi
