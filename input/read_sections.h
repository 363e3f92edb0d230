// SECTIONS block of the keyword input file: the pile sections, their
// sub-blocks (concrete, rebar, confinement, options, prestressing strands,
// elastic properties), the pile length and the pile-property table.
//
// Every reader works on g_Input.Sections and on the record of section
// g_Run.i_CurrentSection, reads from the input file with the free-format item
// reader, writes progress lines to the run-message file and, after an input
// error or a layout error, returns with g_Run.i_ErrorStatus above 0.
//
// Units as stored: section lengths in ft (US; in after the unit conversion)
// or m; section dimensions in in or m (SI input in mm is divided by 1000,
// mm2 by 1e6, mm4 by 1e12, mm3 by 1e9 when read); stresses and moduli in psi
// or kPa; forces in lb or kN; moments in in-lb or kN-m.
#pragma once

#include <cstdint>

namespace torvi {

// Reads the block from the line after "SECTIONS".  Input errors: 99 section
// out of order, 90 count beyond capacity, 32 unknown section type, 33 section
// type 14, 93 zero EI or curvature of a user curve; and those of the
// sub-readers below.
void Read_Sections();

}  // namespace torvi
