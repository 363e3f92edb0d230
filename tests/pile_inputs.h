// Pieces of small input files for tests that run whole piles through the
// entry point: the OPTIONS block of a pile analysis and an elastic steel pipe
// section, in US customary and SI units.
#pragma once

#include <string>

#include "core/catalogue.h"

namespace torvi::test {

// OPTIONS of a pile analysis (100 increments, 100 iterations, deflection
// limit 100 in | 2.54 m, tolerance 1e-5 in | 2.54e-7 m); `extra` option lines
// go before the iteration controls.
inline std::string Pile_Options_US(const std::string& extra = "") {
    return Fill_Placeholders("OPTIONS\nUnits USCS\nComputeEIOnly NO\n{}NumberPileIncrements\n100\nIterationsLimit\n"
                             "100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n0.00001\nEND OPTIONS\n",
                             {extra});
}
inline std::string Pile_Options_SI(const std::string& extra = "") {
    return Fill_Placeholders("OPTIONS\nUnits SI\nComputeEIOnly NO\n{}NumberPileIncrements\n100\nIterationsLimit\n"
                             "100\nMaxDeflectionLimit\n2.54\nConvergenceTolerance\n2.54E-7\nEND OPTIONS\n",
                             {extra});
}

// Elastic steel pipes (section type 11, shape 3): 60 ft, 24 in x 0.5 in,
// E = 29e6 psi (US); 20 m, 610 mm x 12.7 mm, E = 2e8 kPa (SI).
inline constexpr const char* kElasticPipeUS =
    "SECTIONS\n1\n1\n11\n60.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91371368\n36.91371368\n2549.353351\n"
    "2549.353351\n";
inline constexpr const char* kElasticPipeSI =
    "SECTIONS\n1\n1\n11\n20.0\n3\n200000000.0\n610.0\n610.0\n12.7\n12.7\n23831.2\n23831.2\n1063255000.0\n"
    "1063255000.0\n";

}  // namespace torvi::test
