// LRFD performance of the pile sections: factored moment and shear
// capacities of every section for every load combination, compared with the
// largest moment and shear developed in the section, Pass or FAIL, and the
// combinations and sections that govern.
//
// Units: the run's internal units (lb, in-lb | kN, kN-m); node depths are
// printed in ft | m.
#pragma once

#include <array>
#include <cstdint>

#include "input/input_model.h"

namespace torvi {

inline constexpr int32_t kLRFDColumnSlots = 16;  // positions of the table layout
inline constexpr int32_t kLRFDNoColumn = 17;     // a position without a column

// What a check of one combination and section found.
enum class LRFDCheck : int32_t {
    None = 0,     // not computed (no such combination or section)
    Unsolved,     // the combination has no solution: listed as failed
    Elastic,      // elastic section (input type 11): no capacity, never fails
    NoCapacity,   // factored capacity zero or undefined: printed as N/A, never Pass
    Checked,      // capacity defined; fraction = |demand / capacity|
};

using LRFDCaseSectionReals = std::array<std::array<double, kMaxSections + 1>, kMaxLRFDCases + 1>;   // [c][s]
using LRFDCaseSectionInts = std::array<std::array<int32_t, kMaxSections + 1>, kMaxLRFDCases + 1>;   // [c][s]
using LRFDCaseSectionChecks = std::array<std::array<LRFDCheck, kMaxSections + 1>, kMaxLRFDCases + 1>;

struct LRFDPerformanceState {
    // Layout, set by the pile-head summary before each table.
    std::array<int32_t, kLRFDColumnSlots + 1> LRFD_ColumnCodes{};  // code of each position, 1..15 (else none)
    int32_t Table_Column_Width = 12;
    int32_t Table_Indent = 1;  // blanks before every column but the first

    // Capacities and fractions, rebuilt at every table call.
    LRFDCaseSectionReals LRFD_FactoredMomentCap{};
    LRFDCaseSectionReals LRFD_MaxMoment{};
    LRFDCaseSectionReals LRFD_MomentFraction{};
    LRFDCaseSectionInts LRFD_MomentNode{};  // node of a tapered section's governing fraction (0: none)
    LRFDCaseSectionChecks LRFD_MomentCheck{};
    LRFDCaseSectionReals LRFD_FactoredShearCap{};
    LRFDCaseSectionReals LRFD_MaxShear{};
    LRFDCaseSectionReals LRFD_ShearFraction{};
    LRFDCaseSectionInts LRFD_ShearNode{};  // node of the largest shear (tapered: of the largest fraction)
    LRFDCaseSectionChecks LRFD_ShearCheck{};

    int32_t i_GovMomentCase = 0, i_GovMomentSection = 0;  // 0: no solved combination
    int32_t i_GovShearCase = 0, i_GovShearSection = 0;
    int32_t i_NumLRFDFailures = 0;  // combinations failing in the last table (unsolved ones included)
    int32_t i_NumLRFDUnchecked = 0;  // checks of the last table without a capacity (N/A)
};

extern LRFDPerformanceState g_LRFDPerformance;

// Clears the state; part of the reset of every LGO call.
void Reset_LRFD_Performance();

// Computes the factored capacities and fractions of every combination and
// section, the governing pairs, and writes one table in the current layout
// with its closing line.  A FAIL (fraction 1 or more, or not a number)
// records warning -400.  No failure.
void Print_LRFD_Performance_Table();

// Writes the combination and section of the largest moment fraction and,
// when section 1 has a shear capacity, of the largest shear fraction, as
// found by the last table call.  No failure.
void Print_LRFD_Governing_Case_Summary();

}  // namespace torvi
