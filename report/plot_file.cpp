// Typed writer of plot-file records.
#include "report/plot_file.h"

#include "engine/fortran_format.h"
#include "engine/run_files.h"

namespace torvi {

// Fields are appended in list order, each with its fixed width. The description is tabbed to
// `column` only when it is not empty, so a record without one ends after its last field.
std::string Plot_Record_Text(std::initializer_list<PlotField> fields, std::string_view description, int column) {
    FormattedLine line(false);
    for (const PlotField& f : fields) {
        switch (f.kind) {
            case PlotField::Kind::I5: line.Int(f.i, 5); break;
            case PlotField::Kind::ES15_7: line.Sci(f.x, 15, 7); break;
            case PlotField::Kind::Gap10: line.Blanks(10); break;
            case PlotField::Kind::Fixed: line.Put(f.text); break;
        }
    }
    if (!description.empty()) line.Tab(column).Put(description);
    return line.Str();
}

// Writes the same text Plot_Record_Text builds, as one line on the plot channel.
void Write_Plot_Record(std::initializer_list<PlotField> fields, std::string_view description, int column) {
    Channel_Line(g_Files.plot, Plot_Record_Text(fields, description, column));
}

}  // namespace torvi
