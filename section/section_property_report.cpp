// Section property report.  Not written yet: both writers leave the report
// without these pages.
#include "section/section_property_report.h"

namespace torvi {

void Write_Section_Property_Report() {}
void Write_Rebar_Table() {}

}  // namespace torvi
