// Equivalent elastoplastic curves of the pile sections, kept for the whole
// run beside the moment-curvature tables of section/mc_tables.h.
//
// Section s = 1..20, thrust row j = 1..100, point p = 1..4.  Units:
// curvature rad/in | rad/m, moment in-kips | kN-m, EI kip-in2 | kN-m2.
#pragma once

#include <array>
#include <cstdint>

#include "input/input_model.h"
#include "section/mc_tables.h"

namespace torvi {

inline constexpr int32_t kNumEPPoints = 4;  // points of an equivalent elastoplastic curve

using EPRows = std::array<std::array<double, kNumEPPoints + 1>, kMaxMCRows + 1>;

struct SectionEPTables {
    MCCount i_NumEPPoints{};  // points of the equivalent elastoplastic curve of (s, j)
    std::array<EPRows, kMaxSections + 1> SectionEPCurvature{}, SectionEPMoment{}, SectionEPEI{};
};

extern SectionEPTables g_SectionEP;

void Reset_Section_EP_Tables();

}  // namespace torvi
