// Shared steps of the fuzz targets: a private working folder with its
// NAMES.DAT, removed when the process exits, and one run of LGO on an input
// text with the checks every target applies to its status.
#pragma once

#include <cstddef>
#include <cstdint>

namespace torvi::fuzz {

// Writes the input file and runs LGO(version, decimal_mode) on it; aborts on
// status 254 or a status outside the documented codes, when a file other
// than the four run files and NAMES.DAT appears in the folder, and when a run
// that ended normally or with warnings left a non-finite number in its
// report or plot file (fuzz/non_finite.h).  The first
// call creates a temporary folder, enters it, writes NAMES.DAT there (naming
// input.dat, report.out, plot.plt and messages.msg) and has the folder
// removed at process exit.  (Not at start: the process that only starts the
// jobs of a -jobs run keeps its folder, where the job logs go.)  When the
// environment names a file in TORVI_FUZZ_WRITE_INPUT, the input text is
// written there before the run, so that a crashing input of a target that
// builds its text from the fuzz data can be kept as an input file.
void Run_Input(const uint8_t* data, std::size_t size, int32_t decimal_mode);

}  // namespace torvi::fuzz
