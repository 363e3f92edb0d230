// Pile properties at a station along the pile and distributed lateral loads
// at the nodes.
//
// Units: internal units of the run.  Depths and widths in | m, areas in^2 |
// m^2, inertias in^4 | m^4, elastic moduli psi | kPa, bending stiffness
// lb-in^2 | kN-m^2, distributed loads lb/in | kN/m.
#pragma once

#include <cstdint>

namespace torvi {

// Results of the last Get_Pile_Properties_At_X call; read right after it.
struct PilePropertiesAtX {
    double PileWidthAtX = 0.0;    // width or diameter b
    double PileInertiaAtX = 0.0;  // moment of inertia I
    double PileAreaAtX = 0.0;     // cross-section area A
    double PileEIAtX = 0.0;       // bending stiffness E I
    double PileAuxAtX = 0.0;      // third station value (pole diameter of an embedded pole)
};

extern PilePropertiesAtX g_PileAtX;

void Reset_Pile_Properties_At_X();

// Width, inertia, area and bending stiffness at depth X (in | m) below the
// pile head, interpolated in the station table of the sections, with the
// shape rules of tapered elastic sections (types 11 and 12).  Results in
// g_PileAtX.  Never fails; all zero when the table is empty.
void Get_Pile_Properties_At_X(double X);

// True when section s (1..20) is an elastic (type 11) or elastic-plastic
// (type 12) section.
bool fn_Is_Tapered_Elastic_Section(int32_t s);

// Slope and intercept of the straight line through (x1, ya) and (x2, yb).
// Equal ordinates give slope 0 and intercept ya (so does x1 = x2).
void Line_Through_Two_Points(double x1, double x2, double ya, double yb, double& slope, double& intercept);

// Distributed lateral load of the node at depth X (in | m): the integral of
// load profile c (0..100) over the node's tributary length divided by that
// length (h, or h/2 at the head and the tip).  Reads PileIncrement and the
// pile length.  0 when the profile is empty or misses the interval; never
// fails.
double fn_Distributed_Load_At_Node(double X, int32_t c);

}  // namespace torvi
