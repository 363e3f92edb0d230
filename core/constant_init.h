// Constant initialisation of the static run state.
//
// Every state object of the engine is constant-initialised, so loading the
// library does no work.  Clang with the GNU C++ library (release 12 on our
// machines) cannot constant-initialise a std::string: the library's
// short-string buffer is not usable in a constant expression there.  So the
// objects that hold texts are constant-initialised by the compilers that can
// (GCC, the build of the library and the tests) and otherwise initialised
// when the library loads, as any static (the clang fuzz build).
#pragma once

#if defined(__clang__) && defined(_GLIBCXX_RELEASE)
#define TORVI_CONSTINIT_WITH_TEXT
#else
#define TORVI_CONSTINIT_WITH_TEXT constinit
#endif
