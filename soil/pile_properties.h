// Pile properties at a station along the pile and the distributed lateral
// load of a node.
//
// Units are the internal units of the run: US lb and in, SI kN and m.
//
// TO BE REPLACED AT MERGE: the pile solver owns these two services.  This
// version interpolates the plain station table only (no shape rules for
// tapered elastic sections) so that the p-y criteria can be built and
// tested; the solver's full version takes its place.
#pragma once

#include <cstdint>

namespace torvi {

// Outputs of Get_Pile_Properties_At_X, overwritten by every call.
struct PilePropertiesAtX {
    double PileWidthAtX = 0.0;    // width or diameter b (in | m)
    double PileInertiaAtX = 0.0;  // moment of inertia I (in4 | m4)
    double PileAreaAtX = 0.0;     // cross-section area A (in2 | m2)
    double PileEIAtX = 0.0;       // bending stiffness E I (lb-in2 | kN-m2)
    double PileAuxAtX = 0.0;      // third station value
};

extern PilePropertiesAtX g_PileAtX;

void Reset_Pile_Properties_At_X();

// Properties at depth X along the pile below the pile head (in | m), linear
// between the two stations that bracket X; below the last station, the last
// station's values.  Never fails.
void Get_Pile_Properties_At_X(double X);

// Distributed lateral load of the node at X (in | m) from load profile c
// (0: the profile of all cases; 1..100: the profile of case c): the integral
// of the profile over the node's tributary length divided by that length
// (lb/in | kN/m).  0 for an empty profile.  Never fails.
double fn_Distributed_Load_At_Node(double X, int32_t c);

}  // namespace torvi
