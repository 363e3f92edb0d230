// Fuzz target: arbitrary bytes as the keyword input file of a whole run
// through the entry point, in a private temporary folder.  Any crash, hang,
// sanitizer report or status outside the documented codes is a fault.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "include/torvi.h"


extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char dir[] = "/tmp/torvi-fuzz-XXXXXX";
    if (!::mkdtemp(dir) || ::chdir(dir) != 0) std::abort();
    std::FILE* names = std::fopen("NAMES.DAT", "w");
    if (!names) std::abort();
    std::fputs("input.dat\nreport.out\nplot.plt\nmessages.msg\n", names);
    std::fclose(names);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::FILE* input = std::fopen("input.dat", "wb");
    if (!input) std::abort();
    if (size > 0) std::fwrite(data, 1, size, input);
    std::fclose(input);
    const int32_t status = LGO(TORVI_INTERFACE_VERSION, (size % 2) ? 2 : 1);
    // Documented codes: 0, 100..199, 200..299, 999, -500, -300 and warnings.
    const bool known = status == 0 || (status >= 100 && status <= 299) || status == 999 || status == -500 ||
                       status == -300 || (status < 0 && status >= -10000);
    if (!known) std::abort();
    return 0;
}
