// Summary of pile-head responses written after the last load case: the
// table of all solved cases (in an LRFD run with the factored loads of each
// combination), the largest pile-head deflection and rotation, one plot
// record "Line 13" per solved case, and in an LRFD run the performance of
// the sections by load combination.
//
// Units: the run's internal units (in, lb, in-lb | m, kN, kN-m); rotations
// in radians, the largest rotation also in degrees.
#pragma once

#include <array>
#include <cstdint>

namespace torvi {

constexpr int32_t kSummaryColumnSlots = 10;  // positions of the summary table
constexpr int32_t kSummaryColumnCodes = 11;  // column codes 1..11 (0: no column)
constexpr int32_t kPileHeadLoadTypes = 5;    // pile-head loading types 1..5

using SummaryCells = std::array<const char*, kSummaryColumnCodes + 1>;  // 10-character cells by code
using LoadTypeLabels = std::array<const char*, kPileHeadLoadTypes + 1>;  // 10-character labels by type

// Everything the summary writer keeps; recomputed at every call.
struct PileHeadSummaryState {
    double MaxHeadDeflection = 0.0;  // signed head deflection of largest magnitude over the solved cases
    double MaxHeadRotation = 0.0;    // signed head rotation of largest magnitude (rad)

    // Layout of the conventional summary table.
    std::array<int32_t, kSummaryColumnSlots + 1> SummaryColumns{};  // column code of each position, 0 none
    int32_t SummaryTable_Width = 10;                                // cell width of real values
    int32_t SummaryTable_Gap = 1;                                   // blanks before every cell but the first
    SummaryCells SummaryHeaderRow1{};
    SummaryCells SummaryHeaderRow2{};
    SummaryCells SummaryHeaderUnitsUS{};
    SummaryCells SummaryHeaderUnitsSI{};
    LoadTypeLabels LoadCondition1LabelUS{};
    LoadTypeLabels LoadCondition1LabelSI{};
    LoadTypeLabels LoadCondition2LabelUS{};
    LoadTypeLabels LoadCondition2LabelSI{};
};

extern PileHeadSummaryState g_HeadSummary;

// Back to the starting values; part of the reset of every LGO call.
void Reset_Pile_Head_Summary();

// Summary tables of pile-head responses after all load cases, and one plot
// record "Line 13" per solved case.
void Write_Pile_Head_Summary();

}  // namespace torvi
