// A stand-in for the engine library, built for the host's tests only, whose
// start-up runs out of memory: the constructor of its static data throws
// std::bad_alloc inside the loader, as the real library's tables of texts
// would under a tight limit of address space.  Its LGO is never reached.
#include <cstdint>
#include <new>

#include "include/torvi.h"

namespace {

struct StartUp {
    StartUp() { throw std::bad_alloc(); }
};
const StartUp kStartUp;

}  // namespace

extern "C" int32_t LGO(int32_t /*version*/, int32_t /*decimal_mode*/) { return 0; }
