// Nodes of the pile and their maps: node positions, the nodes of each pile
// section, soil layer and printed p-y depth, and the soil movement at the
// nodes.  Lengths in | m (internal units of the run).
#pragma once

#include <cstdint>

namespace torvi {

// Resets the node arrays, the maps, the solution values, the solver's work
// storage and the pile properties at a station.  Called by every LGO call.
void Reset_Node_State();

// Divides the pile into NumPileIncrements equal increments (nodes 1..N,
// N = increments + 1; XNode, ZNode), node N exactly at the pile length, and
// saves the pile length for the load cases.  Input Data Error No. 43 when
// the increments are outside 4..500 or the pile length is not above 0.
void Generate_Nodes();

// Places the nodes again from the current pile length (Sections.PileLength)
// and NumPileIncrements: i_NumNodes, PileIncrement, XNode, ZNode =
// XNode cos(BatterAngle), then XNode[N] := the pile length exactly and
// ZNode[N] := the pile length times cos(BatterAngle).  The
// load-case set-up and the drivers call it; Input Data Error No. 43 as above.
void Place_Nodes();

// Vertical depth (in | m) of node m of the regular layout Place_Nodes makes
// for the current pile length, increment and batter: (m - 1) h cos(batter),
// node N at the pile length times cos(batter).  For callers whose ZNode
// slots hold something else (the printed p-y depths).
double fn_Regular_Node_Depth(int32_t m);

// The nodes of one pile solution: Place_Nodes, then for every node its
// distributed lateral load of profile c (NodalLoad and DistLoadNode, every
// slot cleared first; none in an LRFD run, whose factored loads are set
// apart) and its elastic bending stiffness (EINode, EINodeInitial), then the
// maps of the nodes to sections and layers.  Input Data Error No. 43 as
// Place_Nodes.
void Place_Nodes_With_Properties(int32_t c);

// Starting secant soil modulus of every node before a first solution: 0
// above the ground surface, 50000 (lb/in^2 | kN/m^2) at and below it.
void Set_Starting_Soil_Moduli();

// Assigns nodes 1..n to the pile sections (i_NodeSection, i_TopNodeInSection,
// i_BottomNodeInSection).  A node that falls in no section goes to the
// nearest one.  No failure.
void Assign_Nodes_To_Sections(int32_t n);

// Maps the soil layers to the nodes 1..n by the depths ZNode
// (i_TopNodeInLayer, i_BottomNodeInLayer; 0 = the layer holds no node).
// No failure.
void Assign_Nodes_To_Layers(int32_t n);

// The same map for the n depths of printed p-y curves that the caller has
// placed in ZNode[1..n].  No failure.
void Assign_PY_Output_Depths_To_Layers(int32_t n);

// Soil movement of profile b (0..100) at nodes 1..n into SoilMovementAtNode.
// No failure.
void Interpolate_Soil_Movements(int32_t n, int32_t b);

// "No profile": a distributed-load or soil-movement profile number that
// selects nothing (no load, no movement).
inline constexpr int32_t kNoProfile = -1;

// Distributed-load profile of load case lc (1..100), or of a driver run that
// belongs to no load case (lc = 0): the case's own profile when loads are
// given per case (kNoProfile for lc = 0), profile 0 otherwise.
int32_t fn_Dist_Load_Profile(int32_t lc);

// Soil-movement profile of load case lc, or of a driver run (lc = 0):
// profile 0 when one profile with two or more points applies to all cases;
// profile lc when profiles are given per case and lc's has two or more
// points; otherwise kNoProfile.
int32_t fn_Soil_Movement_Profile(int32_t lc);

// Soil movement of profile b at nodes 1..n; every slot is cleared first, so
// kNoProfile leaves no movement anywhere.  No failure.
void Place_Soil_Movements(int32_t n, int32_t b);

}  // namespace torvi
