// Control data of the stiffness-matrix, pushover and buckling analyses,
// checked before any of their pile solutions is set up or stored.
#pragma once

#include <cstdint>

#include "input/input_model.h"

namespace torvi {

// Largest number of stiffness values of each kind, of pushover deflections
// per series and of buckling loads (the input reader's announced maximum;
// the result arrays hold two stiffness runs per value and two pushover
// series).
inline constexpr int32_t kMaxStiffnessValues = kMaxDriverSteps;
inline constexpr int32_t kMaxPushoverSteps = kMaxDriverSteps;
inline constexpr int32_t kMaxBucklingLoads = kMaxDriverSteps;

// Each returns false after Input Data Error No. 73 (status set):
// stiffness matrix: more values than kMaxStiffnessValues, a mode outside
// 0..2 or a spacing outside 0..1;
bool Check_Stiffness_Matrix_Controls();
// pushover: more steps than kMaxPushoverSteps, a pile-head condition or a
// deflection distribution outside 0..2;
bool Check_Pushover_Controls();
// buckling: more loads than kMaxBucklingLoads, a pile-head condition outside
// 0..2, or no lateral load at the pile head (zero shear with zero moment
// or slope, or zero shear against a rotational restraint).
bool Check_Buckling_Controls();

// The checks of the analyses the input asks for, before the pile analysis.
bool Check_Driver_Controls();

}  // namespace torvi
