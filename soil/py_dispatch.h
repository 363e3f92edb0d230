// Dispatch of every soil layer to its p-y criterion by the layer's model
// code, in solve mode: after each solution of the beam-column equations the
// secant modulus EsNode of every node below the ground surface is brought up
// to date from the criterion of its layer.
//
// Reads the layer-to-node maps g_Nodes.i_TopNodeInLayer /
// i_BottomNodeInLayer (set by the node maps for the current nodes) and
// g_Nodes.ZNode; counts the rock layers met from the top in
// g_PY.i_RockLayersAbove and flags the layers below rock in
// g_PY.b_BelowRock_py.
#pragma once

#include <cstdint>

namespace torvi {

// One pass over all layers, without touching moduli that are not numbers:
// the update after each solution.  Status: Input Data Error 45 for a node
// below the ground surface outside every layer or below the deepest layer,
// Runtime Error 53 for a criterion not available yet, 66 for a layer whose
// model number names no criterion, and every error of the criteria.
void Dispatch_PY_Layers();

// One pass (pass = iteration number; 1 for the initial moduli of a case).
// After pass 1 every modulus that is not a number is set to 0.  Status as
// Dispatch_PY_Layers.
void Compute_PY_All_Layers(int32_t pass);

// Starting moduli of the rock criteria that depend on the starting
// deflections ("Vuggy LS" and "MassRock"): each such layer's criterion is
// called once, with the rock-layer count starting at 0.  Called by the
// load-case set-up after the common starting moduli are in place.  Status
// as Dispatch_PY_Layers.
void Compute_PY_Rock_Starting_Moduli();

// Starting moduli of the vuggy-limestone layers alone (the starting pass of
// the repeated pile solutions of the analysis drivers).  Status as
// Compute_PY_Rock_Starting_Moduli.
void Compute_PY_Vuggy_Starting_Moduli();

// Print mode, layer k: the criterion of the layer's model prints the curves
// of the printed-curve indices i_LayerTopNode .. i_LayerBottomNode (set by
// the caller, with i_Num_py_Directions).  The rock-layer count is 1 when a
// rock layer lies above layer k (b_BelowRock_py), else 0.  A model without
// a criterion prints nothing.  Status: the errors of the criterion.
void Print_PY_Curves_Of_Layer(int32_t k);

// Number of printed curves a depth in a layer of model `model` gives: 1 on
// level ground; on sloping ground (two directions) 2 for the clay, sand and
// cemented-silt criteria, 1 for the others; 0 for a model without a
// criterion.
int32_t fn_Printed_Curves_Per_Depth(int32_t model, bool two_directions);

}  // namespace torvi
