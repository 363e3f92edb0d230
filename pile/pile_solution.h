// Pile solution state: the node arrays shared by the whole engine, the maps
// of the nodes to pile sections, soil layers and printed p-y depths, and the
// head condition and solver values of the current load case.
//
// Units: internal units of the run, pounds and inches (US) or kilonewtons
// and metres (SI).  Lengths and deflections in | m; soil modulus lb/in^2 |
// kN/m^2 (force per length per length); bending stiffness lb-in^2 | kN-m^2;
// nodal loads lb/in | kN/m; moments in-lb | kN-m; forces lb | kN.
#pragma once

#include <array>
#include <cstdint>

#include "input/input_model.h"

namespace torvi {

constexpr int kMaxIncrements = 500;
constexpr int kMaxNodes = kMaxIncrements + 1;  // node N = 501 at most
constexpr int kNodeSlots = 505;                // nodes 1..501 and the image slots beyond the tip

using NodeReals = std::array<double, kNodeSlots + 1>;
using NodeInts = std::array<int32_t, kNodeSlots + 1>;

// Node arrays of the current solution, 1-based by node number from the head.
struct NodeState {
    int32_t i_NumNodes = 0;        // N, nodes of the pile (increments + 1)
    double PileIncrement = 0.0;    // node spacing h (in | m)
    double SavedPileLength = 0.0;  // pile length of the run, restored per load case (in | m)

    NodeReals XNode{};               // distance of the node from the head along the pile
    NodeReals ZNode{};               // vertical depth of the node, XNode cos(BatterAngle)
    NodeReals YNode{};               // lateral deflection; YNode[N+1] is extrapolated beyond the tip
    NodeReals EsNode{};              // secant soil modulus
    NodeReals EINode{};              // bending stiffness
    NodeReals EINodeInitial{};       // first-point or elastic bending stiffness of the node
    NodeReals NodalLoad{};           // load term W (distributed load and soil-movement term)
    NodeReals DistLoadNode{};        // distributed lateral load of the node alone
    NodeReals SoilMovementAtNode{};  // lateral soil movement at the node
    NodeReals MomentNode{};          // bending moment (always in the internal unit)
    NodeReals ShearNode{};           // shear
    NodeReals SlopeNode{};           // slope (rad)
    NodeReals MpNode{};              // plastic moment of a node of an elastic-plastic section
    NodeReals ShearCapNode{};        // shear capacity of a node of an elastic-plastic section
    NodeInts i_NodeSection{};        // pile section of the node, 1..20

    std::array<int32_t, kMaxSections + 1> i_TopNodeInSection{};     // first node of section s (0: none)
    std::array<int32_t, kMaxSections + 1> i_BottomNodeInSection{};  // last node of section s (0: none)
    std::array<int32_t, kMaxLayerSlots + 1> i_TopNodeInLayer{};     // first node of layer k (0: the layer holds no node)
    std::array<int32_t, kMaxLayerSlots + 1> i_BottomNodeInLayer{};  // last node of layer k
    int32_t i_CaseForDistLoad = 0;  // distributed-load profile of the current case (0: all cases)
};

extern NodeState g_Nodes;

// Head condition of the current load case, the values the beam-column solver
// leaves behind, and the results of the node last computed.
struct PileSolutionState {
    // Head condition, set by the load-case set-up before the first solve.
    int32_t i_PileHeadLoadType = 0;     // 1 V+M, 2 V+S, 3 V+Kr, 4 yt+M, 5 yt+S
    double PileHeadShear = 0.0;         // V (lb | kN); filled for types 4 and 5 by the node results
    double PileHeadMoment = 0.0;        // M (in-lb | kN-m); filled for types 2, 3 and 5 by the node results
    double PileHeadSlope = 0.0;         // S (rad)
    double PileHeadRotStiffness = 0.0;  // Kr (in-lb/rad | kN-m/rad)
    double PileHeadDefl = 0.0;          // yt (in | m)
    double PileHeadAxialLoad = 0.0;     // Q, axial load of the case, compression positive (lb | kN)

    // Values of the last pass of the solver.
    double YAboveHead1 = 0.0;    // deflection of the imaginary node one increment above the head
    double YAboveHead2 = 0.0;    // deflection of the imaginary node two increments above the head
    double TipShearForce = 0.0;  // tip shear of the pass (lb | kN)
    double TipMoment = 0.0;      // tip moment of the pass (in-lb | kN-m)
    double dYmax = 0.0;          // largest change of nodal deflection in the pass
    int32_t i_dYmaxNode = 0;     // its node
    double Delta_dYmax = 0.0;    // |dYmax - dYmaxPrevious|
    double dYmaxPrevious = 0.0;  // dYmax of the previous pass

    // Results of the node last computed and the case maxima.
    double CurNodeMoment = 0.0;
    double CurNodeShear = 0.0;
    double CurNodeSlope = 0.0;
    double CurNodeStress = 0.0;      // combined axial and bending stress (psi | kPa)
    double MaxNodeStress = 0.0;      // running maximum of CurNodeStress, cleared by the callers
    double MaxMoment = 0.0;          // case maxima kept by the results writer
    double MaxShear = 0.0;
    double HeadSlopeComputed = 0.0;  // head slope of node 1 (the specified slope under type 5)
    bool b_PlasticHinge = false;     // a node reached the yield point of its curve
};

extern PileSolutionState g_Solution;

}  // namespace torvi
