// Distributed lateral loads of an LRFD run at the nodes: the unfactored load
// profiles of the loading groups summed by load type into one average load
// per unit length at every node, and the factored nodal load of a load
// combination.
//
// Units: internal units of the run; positions along the pile in | m, loads
// per unit length lb/in | kN/m.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "input/input_model.h"
#include "pile/pile_solution.h"

namespace torvi {

// Names of the 13 load types, by type 1..13.
inline constexpr std::array<const char*, kNumLRFDLoadTypes + 1> kLRFDLoadTypeNames = {
    "",           "Dead Loads",      "Live Loads", "Earthquake Loads",          "Impact Loads",
    "Wind Loads", "Water Loads",     "Ice Loads",  "Horizontal Soil Pressures", "Live Roof Loads",
    "Rain Loads", "Snow Loads",      "Temperature Loads", "Special Loads"};

struct LRFDNodalLoadState {
    // LoadTypeName[k]: name of load type k, blank-padded to 30 characters.
    std::array<std::string, kNumLRFDLoadTypes + 1> LoadTypeName{};
    // LRFD_UnfactoredNodalLoad[i][k]: average distributed load per unit
    // length over the tributary length of node i due to every unfactored
    // group of load type k.
    std::array<std::array<double, kNumLRFDLoadTypes + 1>, kNodeSlots + 1> LRFD_UnfactoredNodalLoad{};
};

extern LRFDNodalLoadState g_LRFDNodalLoads;

// Clears the state; part of the reset of every LGO call.
void Reset_LRFD_Nodal_Loads();

// Sums the distributed-load profiles of the LRFD loading groups, type by
// type, into LRFD_UnfactoredNodalLoad for the nodes now placed (XNode,
// PileIncrement, i_NumNodes, the pile length).  Each value is the exact
// integral of the group's piecewise-linear profile over the node's
// tributary interval (half an increment at the head and the tip node),
// divided by that interval's length; outside its first and last points a
// profile is zero.  Then writes the report block of
// Write_LRFD_Distributed_Loads, at every call: once for every LRFD
// combination and once for every run of a driver.  No failure.
void Compute_LRFD_Distributed_Loads();

// Report block of every load type with at least one nonzero nodal value:
// the nodes' positions and average loads (internal units, labelled by the
// run's unit texts).
void Write_LRFD_Distributed_Loads();

// Factored distributed load of node i (1..501) in combination c (1..100):
// the sum over the 13 load types of the combination's factor times the
// node's unfactored load of that type.  0 outside those ranges.
double fn_LRFD_Factored_Load(int32_t i, int32_t c);

}  // namespace torvi
