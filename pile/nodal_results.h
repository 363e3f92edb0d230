// Nodal bending stiffness from the moment-curvature tables of the sections,
// and moment, shear, slope and stress at every node.
//
// Units: node arrays in internal units (EI lb-in^2 | kN-m^2, moments in-lb |
// kN-m, shears lb | kN, stresses psi | kPa).  The moment-curvature tables
// and the thrust P' are in table units: kips, kip-in, kip-in^2 in US runs
// (IUNITS = 1), kN, kN-m, kN-m^2 in SI runs.
#pragma once

#include <cstdint>

namespace torvi {

// Row of the thrust list EIThrustList(1..n) for an axial load P' (kips |
// kN): the row j with T(j) <= P' < T(j+1), the last row when P' >= T(n),
// else row 1 (also when the list is empty).  Reads no row beyond n; two
// equal thrusts never bracket P'.
int32_t fn_Thrust_Row(double thrust);

// The axial load of the case in table units: PileHeadAxialLoad, divided by
// 1000 in US runs.
double fn_Thrust_In_Table_Units();

// Bending stiffness of every node 1..N for thrust row `row` (1..100) and the
// thrust P' (table units): elastic sections (type 11) keep their EI;
// elastic-plastic sections (type 12) keep the elastic EI below the plastic
// moment of the node and take Mp / curvature above it; other sections take
// the secant EI of their moment-curvature curve, interpolated linearly in
// the thrust between rows `row` and `row`+1 (`row` is the row of P' in the
// run's list; a section whose curves carry thrusts of their own, an input
// M-EI section, is read by the rows bracketing P' in its own list).  Sets
// b_PlasticHinge.
// Status it may set: Runtime Error No. 61 when a section has no curve for
// the row.
void Update_Nodal_EI(int32_t row, double thrust);

// Secant bending stiffness (internal unit) of node `node` on the curve of
// section `section`, thrust row `row`, at the node's moment (MomentNode) and
// curvature; sets EINodeInitial[node] to the curve's first-point EI.
// Runtime Error No. 61 (result 0) when the curve does not exist.
double fn_EI_at_Node(int32_t node, int32_t section, int32_t row);

// Moment, shear, slope and combined stress of node i (1..N) from the current
// deflections: MomentNode, ShearNode, SlopeNode and the CurNode values;
// raises MaxNodeStress; for node 1 also HeadSlopeComputed and the head
// values the load type leaves free (types 2 and 3 PileHeadMoment, type 4
// PileHeadShear, type 5 both).  Nodes are computed in order 1..N (the shear
// of node i uses the stored moment of node i-1).  No failure.
void Compute_Node_Results(int32_t i);

}  // namespace torvi
