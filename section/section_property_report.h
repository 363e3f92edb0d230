// Section property report: the block of a section's dimensions, materials
// and reinforcement, and the table of the bars used in the computations.
#pragma once

namespace torvi {

// Dimensions and materials of the current section.
void Write_Section_Property_Report();

// Table of the bars of the current section.
void Write_Rebar_Table();

}  // namespace torvi
