// Results of each load case: the report section of a solved case, its plot
// records, the force and moment balance check, and the per-case results that
// later summaries read.
//
// Units: the run's internal units (in, lb, in-lb, lb/in, lb-in^2 | m, kN,
// kN-m, kN/m, kN-m^2; slopes in radians).  Only the printed depths differ:
// feet in US reports.
#pragma once

#include <array>
#include <cstdint>

#include "core/slot_array.h"
#include "input/input_model.h"
#include "pile/pile_solution.h"

namespace torvi {

constexpr int32_t kResultsColumnSlots = 11;  // positions of the node table
constexpr int32_t kResultsColumnCodes = 12;  // column codes 1..10 and 12 (no column)

using CaseReals = std::array<double, kMaxCaseSlots + 1>;
using NodeByCase = ColumnTable<double, kNodeSlots + 1, kMaxLoadCases + 1>;  // [node][case], by case
using SectionByCase = std::array<std::array<double, kMaxLoadCases + 1>, kMaxSections + 1>;  // [section][case]
using SectionNodeByCase = std::array<std::array<int32_t, kMaxLoadCases + 1>, kMaxSections + 1>;
using HeaderCells = std::array<const char*, kResultsColumnCodes + 1>;

// Everything the results writer keeps.  Per-case values are 1-based by load
// case: the scalars have 204 slots, the node and section tables 100 cases.
// Readers test b_CaseSolved(lc) first: the slots of a case without a solution
// hold 0 and are no result.
struct LoadCaseResults {
    std::array<int32_t, kMaxCaseSlots + 1> b_CaseSolved{};  // -1 solved, 0 no solution (or not analysed)

    CaseReals SummaryTopY{};            // pile-head deflection YNode(1)
    CaseReals SummaryTopSlope{};        // pile-head slope (rad)
    CaseReals SummaryTopShear{};        // shear at node 1
    CaseReals SummaryMaxMoment{};       // moment of largest magnitude (signed)
    CaseReals SummaryMaxShear{};        // shear of largest magnitude (signed)
    CaseReals SummaryDepthMaxMoment{};  // XNode of that moment
    CaseReals SummaryDepthMaxShear{};   // XNode of that shear
    CaseReals HeadDeflection{};         // deflection at node 1 (the stiffness matrix reuses slots 1..2N)
    CaseReals HeadSlope{};              // slope at node 1 (rad)
    CaseReals HeadMoment{};             // moment at node 1
    CaseReals HeadShear{};              // shear at node 1

    NodeByCase YByCase{};             // deflection of node i in case lc
    NodeByCase MomentByCase{};        // moment
    NodeByCase ShearByCase{};         // shear
    NodeByCase SoilReactionByCase{};  // soil reaction p
    NodeByCase EIByCase{};            // bending stiffness

    SectionByCase MaxMomentBySection{};                // moment of largest magnitude among the nodes of section s
    SectionByCase MaxShearBySection{};                 // shear likewise
    SectionNodeByCase i_NodeMaxMomentBySection{};      // its node
    SectionNodeByCase i_NodeMaxShearBySection{};       // its node

    NodeReals MaxDeflEnvelope{};  // largest |deflection| of node i over the solved cases so far

    // Working values of the case being reported.
    double DepthMaxMoment = 0.0;
    double DepthMaxShear = 0.0;
    double CurNodeSoilReaction = 0.0;
    NodeReals SoilReactionNode{};

    // Layout of the node table, set for every solved case.
    std::array<int32_t, kResultsColumnSlots + 1> ResultsColumns{};
    int32_t ResultsTable_Width = 10;
    int32_t ResultsTable_Gap = 1;
    HeaderCells ResultsHeaderRow1{};
    HeaderCells ResultsHeaderRow2{};
    HeaderCells ResultsHeaderUnitsUS{};
    HeaderCells ResultsHeaderUnitsSI{};
};

extern LoadCaseResults g_CaseResults;

// Clears every result; part of the reset of every LGO call.
void Reset_Load_Case_Results();

// lc: load case (1-based); iterations: iterations used; solved: the case
// converged.  For a solved case the node arrays still hold its solution:
// writes the report section of the case (unless summary only), the plot
// records "Line 9" (case 1), "Line 9a" and one "Line 10" per node, runs the
// force and moment balance check and stores the per-case results.  A failed
// case writes only "Line 9" (case 1) and "Line 9a" with code 0 and leaves its
// per-case slots at 0.  No failure; the per-case scalars are kept for cases
// 1..204, the node and section tables for cases 1..100 only.
void Report_Load_Case_Results(int32_t lc, int32_t iterations, bool solved);

// True when load case lc (1..204) was reported as solved.
bool fn_Case_Solved(int32_t lc);

// The first result of a converged case that is not a finite number.
struct NonFiniteResult {
    int32_t node = 0;            // its node; 0 when every result is finite
    const char* quantity = "";   // what it is: "bending moment", "total stress", ...
};

// Looks, node by node from the head, at every result that the report of the
// converged case in the node arrays can print, whatever its print options,
// and that the plot file carries: depth, deflection, moment, shear, slope,
// total stress, bending stiffness, soil reaction, soil spring and
// distributed load of each node, and then the moment and force imbalances
// of the balance check.  The node results are computed in order as the
// report computes them; nothing is written or stored.  No failure.
NonFiniteResult fn_First_Non_Finite_Result();

}  // namespace torvi
