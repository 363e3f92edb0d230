// Results of the pushover analysis and their report: the section "Results of
// Push-over Analysis" and the plot records "Line 16", "Line 17" and
// "Line 17a".  The pushover driver fills the step results; the writer reads
// them.
//
// Units: internal units of the run (lb, in, in-lb | kN, m, kN-m); the report
// prints depths in feet in US runs, the plot records keep inches.
#pragma once

#include <array>
#include <cstdint>

#include "input/input_model.h"

namespace torvi {

inline constexpr int32_t kMaxPushoverSlots = kMaxCaseSlots;  // steps of both series
inline constexpr int32_t kPushoverColumnSlots = 9;           // positions of the report table

using PushoverReals = std::array<double, kMaxPushoverSlots + 1>;
using PushoverCells = std::array<const char*, kPushoverColumnSlots + 1>;  // by column code 1..9

struct PushoverResults {
    int32_t i_NumSteps = 0;              // steps set up (both series in mode 2)
    int32_t i_NumPushoverFreeHead = 0;   // converged steps with a pinned head (load type 4)
    int32_t i_NumPushoverFixedHead = 0;  // converged steps with a fixed head (load type 5)

    // Step s: head condition and imposed head deflection.
    std::array<int32_t, kMaxPushoverSlots + 1> i_StepLoadType{};
    PushoverReals StepDeflection{};

    // Results of the converged step s.
    PushoverReals PushoverTopY{};            // head deflection
    PushoverReals PushoverTopShear{};        // shear at the head
    PushoverReals PushoverMaxMoment{};       // largest absolute moment over the nodes
    PushoverReals PushoverDepthMaxMoment{};  // its position along the pile (the deeper node on a tie)
    PushoverReals PushoverMaxShear{};        // largest absolute shear over the nodes
    PushoverReals PushoverDepthMaxShear{};   // its position along the pile
    std::array<bool, kMaxPushoverSlots + 1> b_StepPlasticHinge{};  // "P.Hinge": a plastic hinge formed

    // Layout of the report table, set at every report.
    std::array<int32_t, kPushoverColumnSlots + 1> PushoverColumns{};  // column code by position, 0 none
    int32_t PushoverTable_Width = 10;
    int32_t PushoverTable_Gap = 1;
};

extern PushoverResults g_Pushover;

// Part of the reset of every LGO call.
void Reset_Pushover_Results();

// The report section and the plot records of the solved steps.  Writes
// nothing unless the pushover analysis was asked for.  No failure.
void Write_Pushover_Results();

}  // namespace torvi
