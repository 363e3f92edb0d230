// Checker of plot files for the tests: walks a plot file record by record
// and reports every record whose layout (I5 / ES15.7 / 10X fields, blanks,
// description at column 105, the Line 1 and Line 15 exceptions, no decimal
// comma) or whose place in the order of a run is wrong, and every count that
// does not match the records that follow it (sections and thrusts, curve
// points, p-y curves, load cases and nodes, solved cases, stiffness values,
// pushover steps, buckling points).
//
// The record layouts are written down here from the description of the plot
// file, independently of the engine's own catalogue.
#pragma once

#include <string>
#include <vector>

namespace torvi::test {

// Problems found in `text`, one readable line each ("line 12: ..."); empty
// when the file is sound.  complete: the run ended normally, so the file
// must run to its last record; false for a run that ended with an error,
// whose file may stop after any record (a p-y depth without a curve then
// being the last record).
std::vector<std::string> Check_Plot_File(const std::string& text, bool complete = true);

// The problems joined into one text for a test message.
std::string Problems_Text(const std::vector<std::string>& problems);

}  // namespace torvi::test
