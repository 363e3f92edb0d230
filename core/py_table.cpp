// Soil-model column headings and the lines of printed p-y tables.
#include "core/py_table.h"

#include <cmath>

#include "core/fortran_format.h"
#include "core/run_files.h"

namespace torvi {

namespace {

// Indexed by soil model number, like kHeading2 below; entry 0 is the blank heading that any number
// outside 1..17 falls back to, and every entry is 19 characters so the columns line up.
const char* const kHeading1[18] = {
    "                   ", "       Soft        ", "     Soft Clay     ", "    Stiff Clay     ",
    "    Stiff Clay     ", "  Stiff Clay w/o   ", "       Sand        ", "       API         ",
    "     Liquefied     ", "     Liq. Sand     ", "       Weak        ", "    Strong Rock    ",
    "     Piedmont      ", "      Massive      ", "       Loess       ", "     Cemented      ",
    "      Elastic      ", "     User Input    "};
const char* const kHeading2[18] = {
    "                   ", "       Clay        ", "with User-defined J", "  with Free Water  ",
    "  w/o Free Water   ", "Free Water, using k", "  (Reese, et al.)  ", "       Sand        ",
    "       Sand        ", "    Hybrid Model   ", "       Rock        ", " (Vuggy Limestone) ",
    "   Residual Soil   ", "       Rock        ", "                   ", "       Silt        ",
    "      Subgrade     ", "     p-y Curves    "};

}  // namespace

std::string Soil_Model_Heading(int line, int32_t k) {
    // Frozen soil and the undefined codes have no heading: 19 blanks.
    if (k < 1 || k > 17) k = 0;
    return line == 1 ? kHeading1[k] : kHeading2[k];
}

void Write_Soil_Model_Heading_1(int32_t k) { Channel_Put(g_Files.report, Soil_Model_Heading(1, k)); }
void Write_Soil_Model_Heading_2(int32_t k) { Channel_Put(g_Files.report, Soil_Model_Heading(2, k)); }

void Write_PY_Table_Heading(int32_t units) {
    // Units other than 1 or 2 get only the underline, with no titles and no line ended first.
    if (units == 1) {
        // Ends any open line, or writes an empty line when none is open, so the titles start on a
        // line of their own.
        Channel_End_Line(g_Files.report);
        Report_Line("   y, inches         p, lbs/in   ");
    } else if (units == 2) {
        Channel_End_Line(g_Files.report);
        Report_Line("   y, meters          p, kN/m    ");
    }
    Report_Line("---------------   ---------------");
}

// Each branch yields 12 columns: a leading blank and 11 fixed columns, or 12 scientific. Example:
// 123456.7 passes 99999.99999 and is written with no decimals, 0.0005 gets 8 decimals, 2e-6 goes
// scientific, and infinity passes 99999999.99 and also goes scientific.
std::string PY_Table_Cell(double v, bool comma) {
    if (std::isnan(v)) {
        // Flags the figure so the line that carries it can be recorded as the first non-finite
        // line when it is emitted.
        Note_Non_Finite_Rendered();
        return "Not-a-Number";
    }
    const double a = std::fabs(v);
    if (a < 1e-12) return " " + Format_Fixed(0.0, 11, 5, comma);
    if (a > 99999999.99) return Format_Scientific(v, 12, 5, comma);
    if (a > 99999.99999) return " " + Format_Fixed(v, 11, 0, comma);
    if (a > 0.001) return " " + Format_Fixed(v, 11, 5, comma);
    if (a >= 0.00001) return " " + Format_Fixed(v, 11, 8, comma);
    return Format_Scientific(v, 12, 5, comma);
}

void Write_PY_Table_Row(double y, double p) {
    // The report's decimal mode, taken once for both cells.
    const bool comma = g_Files.report.comma;
    Report_Line("  " + PY_Table_Cell(y, comma) + "      " + PY_Table_Cell(p, comma));
}

}  // namespace torvi
