// Test helpers for the pile solution: a clean run state and a uniform pile
// filled directly into the node arrays (internal units).
#pragma once

#include <cstdint>

#include "core/run_files.h"
#include "core/run_state.h"
#include "input/input_model.h"
#include "section/mc_tables.h"
#include "pile/nodes.h"
#include "pile/pile_solution.h"

namespace torvi::test {

// Every piece of state the pile solution reads goes back to its start.
inline void Reset_Pile_Run() {
    Reset_Run_Control();
    Reset_Input_Model();
    Reset_Node_State();
    Reset_Moment_Curvature_Tables();
}

// A pile of `increments` increments over `length` with constant EI, soil
// modulus Es and nodal load W at every node; deflections cleared.
inline void Uniform_Pile(int32_t increments, double length, double EI, double Es, double W = 0.0) {
    g_Input.Options.NumPileIncrements = increments;
    g_Input.Sections.PileLength = length;
    Place_Nodes();
    for (int32_t i = 1; i <= kNodeSlots; ++i) {
        g_Nodes.EINode[i] = EI;
        g_Nodes.EsNode[i] = Es;
        g_Nodes.NodalLoad[i] = W;
        g_Nodes.YNode[i] = 0.0;
    }
}

}  // namespace torvi::test
