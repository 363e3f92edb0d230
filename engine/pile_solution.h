// Pile solution: nodes, the load-case loop and the drivers that repeat it.
#pragma once

#include <array>
#include <cstdint>

namespace torvi {

constexpr int kMaxIncrements = 500;
constexpr int kNodeSlots = 505;  // nodes 1..501 and the image slots beyond the tip
constexpr int kLayerMapSlots = 80;  // slots of the layer-to-node maps

// Node arrays of the current solution, 1-based by node number from the head.
struct NodeState {
    int32_t i_NumNodes = 0;
    double PileIncrement = 0.0;    // node spacing h (in or m)
    double SavedPileLength = 0.0;  // pile length of the run, restored per load case
    std::array<double, kNodeSlots + 1> XNode{}, ZNode{}, YNode{}, EsNode{}, EINode{}, NodalLoad{};
    std::array<double, kNodeSlots + 1> SoilMovementAtNode{};  // lateral soil movement at the node (in | m)
    // First and last node of soil layer k; 0 in i_TopNodeInLayer: the layer
    // holds no node.
    std::array<int32_t, kLayerMapSlots + 1> i_TopNodeInLayer{}, i_BottomNodeInLayer{};
    int32_t i_CaseForDistLoad = 0;  // distributed-load profile of the current case (0: all cases)
};

extern NodeState g_Nodes;

void Reset_Node_State();

// Divides the pile into NumPileIncrements equal increments; node N lies
// exactly at the pile length.
void Generate_Nodes();

// Assigns every node to the pile section that holds it.
void Assign_Nodes_To_Sections();

// Runs load cases 1..g_Run.i_NumAnalysisCases; counts converged cases in
// g_Run.i_NumConvergedCases.  A run-ending error leaves i_ErrorStatus > 0.
void Run_Load_Case_Loop();

// p-y curves at the requested depths (mode: 0 or 1 before the load cases,
// 2 extended curves after them).
void Compute_PY_Curves_At_Output_Depths(int32_t mode);

// Optional drivers run after the load cases.
void Compute_Pile_Head_Stiffness_Matrix();
void Print_Pile_Head_Stiffness_Matrix();
void Run_Pushover_Analysis();
void Pile_Buckling_Analysis();

}  // namespace torvi
