// Load blocks: LOADING, LRFD LOADS, LRFD FACTORS AND CASES, SOIL MOVEMENTS.
#pragma once

namespace torvi {

// LOADING: pile-head load cases and, as the options ask, distributed loads.
// Status it may set: Input Errors 51 (more than 100 cases, more than 50
// distributed-load points), 24 (load type outside 1 to 5), 91, 46, 47.
void Read_Pile_Head_Loads();

// LRFD LOADS: unfactored loads by load type.  Status it may set: Input
// Errors 98, 97, 95, 96, 24 (load type outside 1 to 13), 51 (more than 50
// distributed-load points), 91, 46, 47.
void Read_LRFD_Loads();

// LRFD FACTORS AND CASES: load combinations.  Status it may set: Input
// Errors 94, 72 (after the whole block is read), 91, 46, 47.
void Read_LRFD_Factors_And_Cases();

// SOIL MOVEMENTS: lateral soil-movement profiles as the options ask.
// Status it may set: Input Error 53, 91, 46, 47.
void Read_Soil_Movements();

}  // namespace torvi
