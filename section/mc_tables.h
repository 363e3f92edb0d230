// Moment-curvature tables of the pile sections.
//
// For every pile section s (1..20) and every row j (1..100) of the axial
// thrust list EIThrustList, the section analysis stores one moment -
// bending-stiffness curve of at most 150 points, ascending in curvature.
// The pile solution reads them back when it sets the bending stiffness of the
// nodes (Update_Nodal_EI).
//
// Units of the tables: US runs: curvature 1/in, EI kip-in^2, moment kip-in;
// SI runs: curvature 1/m, EI kN-m^2, moment kN-m.  NomMomentCapacity is in
// the internal unit (in-lb | kN-m).
#pragma once

#include <array>
#include <cstdint>

#include "core/slot_array.h"
#include "input/input_model.h"

namespace torvi {

inline constexpr int32_t kMaxMCRows = 100;    // thrust rows of one section
inline constexpr int32_t kMaxMCPoints = 150;  // points of one moment-curvature curve

using MCCurve = std::array<double, kMaxMCPoints + 1>;  // points 1..150
using MCRows = SlotArray<MCCurve, kMaxMCRows + 1>;     // rows 1..100, each curve made when first reached
using MCTable = SlotArray<MCRows, kMaxSections + 1>;   // sections 1..20, each made when first reached
using MCCount = std::array<std::array<int32_t, kMaxMCRows + 1>, kMaxSections + 1>;
using MCValue = std::array<std::array<double, kMaxMCRows + 1>, kMaxSections + 1>;

struct MomentCurvatureTables {
    MCTable SectionCurvature{};   // SectionCurvature[s][j][k]: curvature of point k
    MCTable SectionEI{};          // SectionEI[s][j][k]: secant bending stiffness of point k
    MCTable SectionMoment{};      // SectionMoment[s][j][k]: bending moment of point k
    MCCount i_NumMEIPoints{};     // valid points of curve (s, j), 0..150
    MCCount i_YieldPointFlag{};   // > 0 when curve (s, j) has a marked yield point
    MCCount i_YieldPointIndex{};  // point number of that yield point
    MCValue NomMomentCapacity{};  // nominal moment capacity of (s, j): at a compression-face strain of 0.003
                                  // (concrete), the last point (steel), the last point of a closed-form curve,
                                  // or the largest moment of an input curve

    // Rows of a section whose curves carry thrusts of their own (input M-EI
    // curves): the thrust of each row (kips | kN, ascending) and their
    // number.  The rows of every other section follow the run's thrust list
    // EIThrustList, and their count here stays 0.
    MCValue SectionThrust{};
    std::array<int32_t, kMaxSections + 1> i_NumSectionThrusts{};
};

// The tables of the run (the curves of the sections a run reaches).
extern MomentCurvatureTables g_MC;

// Clears every table; called at the start of every LGO call.  No failure.
void Reset_Moment_Curvature_Tables();

}  // namespace torvi
