// Fuzz target: arbitrary bytes as the keyword input file of a whole run
// through the entry point, in a private temporary folder that is removed at
// exit.  A crash, a hang, a sanitizer report, status 254 (an exception caught
// at the entry point), a status outside the documented codes, or a run
// ending normally or with warnings whose report or plot file holds a
// non-finite number is a fault.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    torvi::fuzz::Run_Input(data, size, (size % 2) ? 2 : 1);
    return 0;
}
