// Dispatch of the soil layers to their p-y criteria (solve mode).
#include "soil/py_dispatch.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "core/unit_labels.h"
#include "input/input_model.h"
#include "pile/pile_solution.h"
#include "soil/api_sand.h"
#include "soil/cemented_silt.h"
#include "soil/hybrid_liquefied_sand.h"
#include "soil/liquefied_sand.h"
#include "soil/loess.h"
#include "soil/massive_rock.h"
#include "soil/piedmont.h"
#include "soil/py_frame.h"
#include "soil/reese_sand.h"
#include "soil/soft_clay.h"
#include "soil/stiff_clay_free_water.h"
#include "soil/stiff_clay_no_water.h"
#include "soil/strong_rock_elastic_subgrade.h"
#include "soil/unmet_negative_value.h"
#include "soil/user_py_curves.h"
#include "soil/weak_rock.h"

namespace torvi {

namespace {

// What the pass does with the rock-layer count after a criterion.
enum class RockCount {
    FlagOnly,       // flag the layer when rock lies above
    Nothing,        // user-input curves
    CountThenFlag,  // weak rock: counts itself, so it is always flagged
    FlagThenCount,  // the other rock-like models
};

struct DispatchEntry {
    const char* code;
    void (*criterion)(int32_t);
    RockCount after;
};

// In the order the codes are tested.
const DispatchEntry kDispatch[] = {
    {"SoftClay", Compute_PY_Soft_Clay, RockCount::FlagOnly},
    {"SoftClyJ", Compute_PY_Soft_Clay_J, RockCount::FlagOnly},
    {"StfClyBW", Compute_PY_Stiff_Clay_Free_Water, RockCount::FlagOnly},
    {"StfClyAW", Compute_PY_Stiff_Clay_No_Water, RockCount::FlagOnly},
    {"StfClyAK", Compute_PY_Stiff_Clay_No_Water_K, RockCount::FlagOnly},
    {"Sand", Compute_PY_Reese_Sand, RockCount::FlagOnly},
    {"API Sand", Compute_PY_API_Sand, RockCount::FlagOnly},
    {"Liq Sand", Compute_PY_Liquefied_Sand, RockCount::FlagOnly},
    {"HyLiqSnd", Compute_PY_Hybrid_Liquefied_Sand, RockCount::FlagOnly},
    {"Cem Silt", Compute_PY_Cemented_Silt, RockCount::FlagOnly},
    {"User p-y", Compute_PY_User_Input, RockCount::Nothing},
    {"WeakRock", Compute_PY_Weak_Rock, RockCount::CountThenFlag},
    {"Vuggy LS", Compute_PY_Vuggy_Limestone, RockCount::FlagThenCount},
    {"MassRock", Compute_PY_Massive_Rock, RockCount::FlagThenCount},
    {"KS Loess", Compute_PY_Loess, RockCount::FlagOnly},
    {"Piedmont", Compute_PY_Piedmont, RockCount::FlagThenCount},
    {"Elast SG", Compute_PY_Elastic_Subgrade, RockCount::FlagThenCount},
};

int32_t Num_Layers() { return std::clamp(g_Input.SoilProfile.i_Number_of_Layers, 0, kMaxLayers); }

void Flag_If_Below_Rock(int32_t k) {
    if (g_PY.i_RockLayersAbove > 0) g_PY.b_BelowRock_py[k] = true;
}

// Every node below the ground surface must lie in a layer and above the
// bottom of the deepest layer; otherwise it would get no soil at all.
bool Check_Nodes_In_Soil_Layers() {
    const SoilProfileData& s = g_Input.SoilProfile;
    const int32_t n = std::clamp(g_Nodes.i_NumNodes, 0, kNodeSlots);
    const int32_t layers = Num_Layers();
    const double deepest = layers >= 1 ? s.XLayerBottom[layers] : s.GroundSurfaceDepth;
    const double margin = 1e-6 * g_Nodes.PileIncrement;
    for (int32_t i = 1; i <= n; ++i) {
        const double z = g_Nodes.ZNode[i];
        if (z < s.GroundSurfaceDepth) continue;
        bool covered = false;
        for (int32_t k = 1; k <= layers && !covered; ++k) {
            const int32_t top = g_Nodes.i_TopNodeInLayer[k];
            covered = top > 0 && top <= i && i <= g_Nodes.i_BottomNodeInLayer[k];
        }
        if (!covered || layers < 1 || z > deepest + margin) {
            Stop_With_Input_Error(45, "INP045/nolayer", {PY_Depth_Text(z), PY_Depth_Text(deepest)});
            return false;
        }
    }
    return true;
}

void Set_Layer_Range(int32_t k) {
    g_PY.i_LayerTopNode = g_Nodes.i_TopNodeInLayer[k];
    g_PY.i_LayerBottomNode = g_Nodes.i_BottomNodeInLayer[k];
    g_PY.i_py_Direction = 0;
    g_PY.i_Num_py_Directions = 1;
}

}  // namespace

void Dispatch_PY_Layers() {
    g_PY.i_RockLayersAbove = 0;
    const bool checked = g_PY.i_SolveStarts != 0 && g_PY.i_LayersCheckedStart == g_PY.i_SolveStarts;
    if (!checked) {
        if (!Check_Nodes_In_Soil_Layers()) return;
        g_PY.i_LayersCheckedStart = g_PY.i_SolveStarts;
    }
    const int32_t layers = Num_Layers();
    for (int32_t k = 1; k <= layers; ++k) {
        if (g_Nodes.i_TopNodeInLayer[k] == 0) continue;
        Set_Layer_Range(k);
        const int32_t model = g_Input.SoilProfile.i_SoilLayer_py_Type[k];
        const DispatchEntry* entry = nullptr;
        for (const DispatchEntry& e : kDispatch)
            if (Soil_Model_Is(model, e.code)) {
                entry = &e;
                break;
            }
        if (entry == nullptr) {
            if (Soil_Model_Is(model, "Frz Soil")) {
                Stop_Feature_Not_Available("The p-y criterion Frz Soil");
            } else {
                Stop_With_Runtime_Error(66, "RUN066", {Format_Integer(k, 0), Format_Integer(model, 0)});
            }
            return;
        }
        entry->criterion(k);
        if (Run_Failed()) return;
        switch (entry->after) {
            case RockCount::FlagOnly: Flag_If_Below_Rock(k); break;
            case RockCount::Nothing: break;
            case RockCount::CountThenFlag:
                ++g_PY.i_RockLayersAbove;
                Flag_If_Below_Rock(k);
                break;
            case RockCount::FlagThenCount:
                Flag_If_Below_Rock(k);
                ++g_PY.i_RockLayersAbove;
                break;
        }
    }
    // Every criterion has been through the nodes of its layer without
    // meeting a negative value it refuses itself where it checks it: one
    // given below the pile tip, above the pile head, between two nodes, or
    // at a node that takes another value or is not checked for it (a layer
    // boundary, the top node of a soft clay, Ei of massive rock beside a
    // rock mass modulus) is refused now, before any load case is solved,
    // with the reason that holds.
    Refuse_Unmet_Negative_Value(UnmetNegativeValue::AfterEveryLayer);
}

void Compute_PY_All_Layers(int32_t pass) {
    if (pass == 1) Begin_PY_Solve();
    Dispatch_PY_Layers();
    if (Run_Failed() || pass != 1) return;
    const int32_t n = std::clamp(g_Nodes.i_NumNodes, 0, kNodeSlots);
    for (int32_t i = 1; i <= n; ++i)
        if (std::isnan(g_Nodes.EsNode[i])) g_Nodes.EsNode[i] = 0.0;
}

namespace {

// Starting moduli of the vuggy-limestone layers and, with massive_rock, of
// the massive-rock layers.
void Rock_Starting_Moduli(bool massive_rock) {
    Begin_PY_Solve();
    g_PY.i_RockLayersAbove = 0;
    const int32_t layers = Num_Layers();
    for (int32_t k = 1; k <= layers; ++k) {
        if (g_Nodes.i_TopNodeInLayer[k] == 0) continue;
        const int32_t model = g_Input.SoilProfile.i_SoilLayer_py_Type[k];
        const bool vuggy = Soil_Model_Is(model, "Vuggy LS");
        if (!vuggy && !(massive_rock && Soil_Model_Is(model, "MassRock"))) continue;
        Set_Layer_Range(k);
        if (vuggy) Compute_PY_Vuggy_Limestone(k);
        else Compute_PY_Massive_Rock(k);
        Flag_If_Below_Rock(k);
        if (Run_Failed()) return;
        ++g_PY.i_RockLayersAbove;
    }
}

// Print mode: the criteria in the order their codes are tested, and the
// number of curves (directions) each prints at a depth on sloping ground.
struct PrintEntry {
    const char* code;
    void (*criterion)(int32_t);
    int32_t curves_on_slope;
};

const PrintEntry kPrintOrder[] = {
    {"SoftClay", Compute_PY_Soft_Clay, 2},
    {"SoftClyJ", Compute_PY_Soft_Clay_J, 2},
    {"StfClyBW", Compute_PY_Stiff_Clay_Free_Water, 2},
    {"StfClyAW", Compute_PY_Stiff_Clay_No_Water, 2},
    {"StfClyAK", Compute_PY_Stiff_Clay_No_Water_K, 2},
    {"Sand", Compute_PY_Reese_Sand, 2},
    {"API Sand", Compute_PY_API_Sand, 2},
    {"Liq Sand", Compute_PY_Liquefied_Sand, 1},
    {"HyLiqSnd", Compute_PY_Hybrid_Liquefied_Sand, 1},
    {"WeakRock", Compute_PY_Weak_Rock, 1},
    {"Vuggy LS", Compute_PY_Vuggy_Limestone, 1},
    {"Cem Silt", Compute_PY_Cemented_Silt, 2},
    {"User p-y", Compute_PY_User_Input, 1},
    {"KS Loess", Compute_PY_Loess, 1},
    {"Piedmont", Compute_PY_Piedmont, 1},
    {"Elast SG", Compute_PY_Elastic_Subgrade, 1},
    {"MassRock", Compute_PY_Massive_Rock, 1},
};

const PrintEntry* Print_Entry(int32_t model) {
    for (const PrintEntry& e : kPrintOrder)
        if (Soil_Model_Is(model, e.code)) return &e;
    return nullptr;
}

}  // namespace

void Compute_PY_Rock_Starting_Moduli() { Rock_Starting_Moduli(true); }

void Compute_PY_Vuggy_Starting_Moduli() { Rock_Starting_Moduli(false); }

void Print_PY_Curves_Of_Layer(int32_t k) {
    if (k < 1 || k > Num_Layers()) return;
    g_PY.i_RockLayersAbove = g_PY.b_BelowRock_py[k] ? 1 : 0;
    const int32_t top = g_Nodes.i_TopNodeInLayer[k];
    if (top == 0) return;
    const PrintEntry* entry = Print_Entry(g_Input.SoilProfile.i_SoilLayer_py_Type[k]);
    if (entry == nullptr) return;
    g_PY.i_LayerTopNode = top;
    g_PY.i_LayerBottomNode = g_Nodes.i_BottomNodeInLayer[k];
    g_PY.i_py_Direction = 0;
    entry->criterion(k);
}

int32_t fn_Printed_Curves_Per_Depth(int32_t model, bool two_directions) {
    const PrintEntry* entry = Print_Entry(model);
    if (entry == nullptr) return 0;
    return two_directions ? entry->curves_on_slope : 1;
}

}  // namespace torvi
