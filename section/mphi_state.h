// Moment-curvature working tables of the current pile section: the curve of
// every axial thrust point by point, the per-point extremes and run codes,
// and the state of the neutral-axis search.  Rows j = 1..100 are the thrusts
// of the section, points k = 1..150 the curvature steps.  Units of the
// section analysis (in, kips, ksi, rad/in | m, kN, kPa, rad/m).
#pragma once

#include <array>
#include <cstdint>

#include "input/input_model.h"
#include "section/section_state.h"
#include "section/section_tables.h"

namespace torvi {

inline constexpr int32_t kMaxCurvePoints = kMaxMEIPoints;  // points of one moment-curvature curve (150)
inline constexpr int32_t kMaxSectionThrusts = kMaxThrusts;  // thrust rows of one section (100)
inline constexpr int32_t kMaxTableColumns = 14;              // positions of a moment-curvature report table

template <typename T>
using CurveTable = SlotArray<std::array<T, kMaxCurvePoints + 1>, kMaxSectionThrusts + 1>;  // rows made when first reached

struct MPhiState {
    int32_t i_ThrustIndex = 1;  // row j of the thrust being computed
    int32_t i_CurvPoint = 1;    // point k being computed
    double NeutralAxisDepth = 0.0;  // trial, then accepted, depth below the compression face
    double PreviousNADepth = 0.0;   // start depth of the next search

    CurveTable<double> MPhiCurvature{}, MPhiNADepth{}, MPhiMoment{}, MPhiEI{};
    CurveTable<double> MPhiStrainTop{}, MPhiStrainBottom{};

    // Extremes of the accepted state of each point.
    CurveTable<double> MPhiMaxConcStress{}, MPhiMaxSteelStress{}, MPhiMaxCasingStress{};
    CurveTable<double> MPhiMaxCoreStress{}, MPhiMaxConfStress{}, MPhiMaxCoverStress{};
    CurveTable<double> MPhiBarTensStrain{};  // most tensile bar strain
    CurveTable<std::array<char, 3>> MPhiRunMsg{};  // 'C'/' ', 'Y'/'Z'/' ', 'T'/' '

    std::array<int32_t, kMaxSectionThrusts + 1> i_MPhiNumPoints{};
    std::array<double, kMaxSectionThrusts + 1> MPhiNomCapacity{};
    std::array<double, kMaxSectionThrusts + 1> MPhiCapStrain{};
    // The curve of row j ended before its compression face reached the
    // strain of the nominal capacity (0.003): the capacity is the largest
    // moment computed, not the capacity of the section.
    std::array<bool, kMaxSectionThrusts + 1> b_MPhiCapNotReached{};
    std::array<int32_t, kMaxSectionThrusts + 1> i_MPhiYieldPoint{};
    bool b_StopCurve = false;

    // Equivalent elastoplastic curve of each thrust row (points 1..4) and
    // whether the row has one (its steel yielded on the computed curve).
    std::array<std::array<double, kNumEPPoints + 1>, kMaxSectionThrusts + 1> EPCurvature{}, EPMoment{}, EPEI{};
    std::array<bool, kMaxSectionThrusts + 1> b_EPCurve{};

    // Column layout of the report table being written: the column code of
    // positions 1..14 (0 none), the cell width and the blanks after a cell.
    std::array<int32_t, kMaxTableColumns + 1> MPhiColumns{};
    int32_t MPhiTable_Width = 13;
    int32_t MPhiTable_Indent = 1;
};

extern MPhiState g_MPhi;

// Clears every table (start of a run and of every section's curves).
void Reset_MPhi_State();

// Curvature of the point being computed.
inline double Current_Curvature() { return g_MPhi.MPhiCurvature[g_MPhi.i_ThrustIndex][g_MPhi.i_CurvPoint]; }

// Value at abscissa x read from row j of the curve tables X and Y over their
// first n points: linear within the points, the first interval extended below
// X(1), Y(n) at and beyond X(n); a one-point row gives Y(1).  No failure.
void Interpolate_Section_Table_Row(const int32_t& j, const double& x, double& y, const CurveTable<double>& X,
                                   const CurveTable<double>& Y, const int32_t& n);

}  // namespace torvi
