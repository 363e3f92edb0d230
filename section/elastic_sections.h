// Elastic and elastic-plastic pile sections: closed-form moment-curvature
// tables from the input bending stiffness and plastic moment, and the nodal
// plastic moment, shear capacity and stiffness of elastic-plastic sections.
// Tables in kips and inches (US) or kN and metres (SI); node values in lb and
// inches or kN and metres.
#pragma once

#include <cstdint>

namespace torvi {

// The node arrays of the pile that an elastic-plastic section fills: node
// positions along the pile (in | m), the first and last node of each section
// (by section number), and the plastic moment (in-lb | kN-m), bending
// stiffness (lb-in2 | kN-m2) and shear capacity (lb | kN) of each node.  The
// pile analysis owns the arrays and defines this view of them (pile/nodes.cpp),
// so the section set-up writes node values without depending on the pile.
struct PlasticNodeView {
    const int32_t* i_NumNodes;
    int32_t i_NodeSlots;  // highest node index the arrays hold
    const double* XNode;
    const int32_t* i_TopNodeInSection;
    const int32_t* i_BottomNodeInSection;
    double* MpNode;
    double* EINode;
    double* ShearCapNode;
};
extern const PlasticNodeView kPileNodeView;

// Tables of elastic section `section` (EI = E I at its top).  Sets Runtime
// Error No. 77 when E or the moment of inertia at the top is not above zero.
void Compute_Elastic_Section_MEI(int32_t section);

// Tables and node values of elastic-plastic section `section`.  Sets Runtime
// Error No. 77 when E, the moments of inertia at the top and bottom or the
// plastic moment at the top (and at the bottom for shapes whose plastic
// moment varies linearly along the section) are not above zero.
void Compute_Elastic_Plastic_Section(int32_t section);

}  // namespace torvi
