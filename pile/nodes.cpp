// Nodes of the pile and their maps: node positions, nodes of each pile
// section, nodes of each soil layer, printed p-y depths of each layer, and
// the lateral soil movement at the nodes.
//
// Units: internal lengths (in | m) for XNode, ZNode, the section stations
// PilePropX, the layer depths and the soil-movement depths; soil movements
// in in | m.
#include <algorithm>
#include <cmath>
#include <memory>

#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "input/input_model.h"
#include "section/elastic_sections.h"
#include "pile/beam_column.h"
#include "pile/nodes.h"
#include "pile/pile_properties.h"
#include "pile/pile_solution.h"

namespace torvi {

constinit NodeState g_Nodes;
constinit PileSolutionState g_Solution;

// The node arrays an elastic-plastic section fills at its set-up.
constinit const PlasticNodeView kPileNodeView{&g_Nodes.i_NumNodes, kNodeSlots, g_Nodes.XNode.data(),
                                              g_Nodes.i_TopNodeInSection.data(), g_Nodes.i_BottomNodeInSection.data(),
                                              g_Nodes.MpNode.data(), g_Nodes.EINode.data(),
                                              g_Nodes.ShearCapNode.data()};

void Reset_Node_State() {
    std::destroy_at(&g_Nodes);
    std::construct_at(&g_Nodes);
    g_Solution = PileSolutionState{};
    Reset_Beam_Column_Work();
    Reset_Pile_Properties_At_X();
}

namespace {

constexpr int32_t kMinIncrements = 4;  // the five-point difference rows need at least five nodes

// The number of nodes a map may address: n clamped to 0..501.
int32_t Clamp_Nodes(int32_t n) { return std::clamp<int32_t>(n, 0, kMaxNodes); }

}  // namespace

// Places the nodes from Sections.PileLength (in | m) and NumPileIncrements.
// Sets Input Data Error No. 43 when the pile cannot be divided.
void Place_Nodes() {
    const int32_t increments = g_Input.Options.NumPileIncrements;
    const double length = g_Input.Sections.PileLength;
    if (increments < kMinIncrements || increments > kMaxIncrements || !(length > 0.0) || !std::isfinite(length)) {
        const bool comma = g_Files.report.comma;
        Stop_With_Input_Error(43, "INP043", {Format_Integer(increments, 0), Format_Scientific(length, 12, 4, comma)});
        return;
    }
    NodeState& nd = g_Nodes;
    nd.i_NumNodes = increments + 1;
    nd.PileIncrement = length / increments;
    const double cos_batter = std::cos(g_Input.BatterSlope.BatterAngle);
    for (int32_t i = 1; i <= nd.i_NumNodes; ++i) {
        nd.XNode[i] = (i - 1) * nd.PileIncrement;
        nd.ZNode[i] = nd.XNode[i] * cos_batter;
    }
    // Node N lies exactly at the pile length, and so does its depth: (N-1) h
    // can miss the length by a rounding step, and the soil lookups tell the
    // pile tip (and a layer interface there) by an exact comparison.
    nd.XNode[nd.i_NumNodes] = length;
    nd.ZNode[nd.i_NumNodes] = length * cos_batter;
}

double fn_Regular_Node_Depth(int32_t m) {
    const NodeState& nd = g_Nodes;
    const double along = m == nd.i_NumNodes ? g_Input.Sections.PileLength : (m - 1) * nd.PileIncrement;
    return along * std::cos(g_Input.BatterSlope.BatterAngle);
}

void Place_Nodes_With_Properties(int32_t c) {
    Place_Nodes();
    if (Run_Failed()) return;
    NodeState& nd = g_Nodes;
    nd.NodalLoad.fill(0.0);
    nd.DistLoadNode.fill(0.0);
    const bool lrfd = g_Input.Options.b_LRFD;
    for (int32_t i = 1; i <= nd.i_NumNodes; ++i) {
        if (!lrfd) {
            nd.NodalLoad[i] = fn_Distributed_Load_At_Node(nd.XNode[i], c);
            nd.DistLoadNode[i] = nd.NodalLoad[i];
        }
        Get_Pile_Properties_At_X(nd.XNode[i]);
        nd.EINode[i] = g_PileAtX.PileEIAtX;
        nd.EINodeInitial[i] = g_PileAtX.PileEIAtX;
    }
    Assign_Nodes_To_Sections(nd.i_NumNodes);
    Assign_Nodes_To_Layers(nd.i_NumNodes);
}

void Set_Starting_Soil_Moduli() {
    constexpr double kStartingModulus = 50000.0;
    NodeState& nd = g_Nodes;
    const double ground = g_Input.SoilProfile.GroundSurfaceDepth;
    for (int32_t i = 1; i <= nd.i_NumNodes; ++i) nd.EsNode[i] = ground > nd.ZNode[i] ? 0.0 : kStartingModulus;
}

void Generate_Nodes() {
    Place_Nodes();
    if (Run_Failed()) return;
    g_Nodes.SavedPileLength = g_Input.Sections.PileLength;
}

// Nodes 1..n to sections 1..S by the station depths PilePropX (point 2s-1
// the top, 2s the bottom of section s).  A section interval is open at the
// top and closed at the bottom, so a node at a boundary belongs to the upper
// section.
void Assign_Nodes_To_Sections(int32_t n) {
    NodeState& nd = g_Nodes;
    const SectionsData& sec = g_Input.Sections;
    n = Clamp_Nodes(n);
    const int32_t S = std::clamp<int32_t>(sec.i_NumSections, 0, kMaxSections);
    nd.i_TopNodeInSection.fill(0);
    nd.i_BottomNodeInSection.fill(0);
    if (S < 1 || n < 1) return;
    if (S == 1) {
        nd.i_NodeSection.fill(1);
        nd.i_NodeSection[0] = 0;
        nd.i_TopNodeInSection[1] = 1;
        nd.i_BottomNodeInSection[1] = n;
        return;
    }
    nd.i_NodeSection[1] = 1;
    for (int32_t j = 2; j <= n; ++j) {
        const double x = nd.XNode[j];
        int32_t found = 0;
        for (int32_t s = 1; s <= S; ++s)
            if (sec.PilePropX[2 * s - 1] < x && x <= sec.PilePropX[2 * s]) found = s;
        if (found == 0) {
            // Outside every interval (beyond the last station, or in a gap):
            // the nearest section, the upper one on a tie.
            double best = 0.0;
            for (int32_t s = 1; s <= S; ++s) {
                const double top = sec.PilePropX[2 * s - 1], bottom = sec.PilePropX[2 * s];
                const double distance = std::max({top - x, x - bottom, 0.0});
                if (found == 0 || distance < best) {
                    found = s;
                    best = distance;
                }
            }
        }
        nd.i_NodeSection[j] = found;
    }
    nd.i_TopNodeInSection[1] = 1;
    nd.i_BottomNodeInSection[S] = n;
    for (int32_t s = 2; s <= S; ++s) {
        for (int32_t j = 1; j <= n; ++j) {
            if (nd.i_NodeSection[j] == s) {
                nd.i_TopNodeInSection[s] = j;
                break;
            }
        }
    }
    if (n >= 2) {
        // The last node of each upper section: the node before the first
        // change of section.  Node 1 counts, so a first section shorter than
        // one increment ends at node 1.
        for (int32_t s = 1; s <= S - 1; ++s) {
            for (int32_t j = 1; j <= n - 1; ++j) {
                if (nd.i_NodeSection[j] == s && nd.i_NodeSection[j + 1] != s) {
                    nd.i_BottomNodeInSection[s] = j;
                    break;
                }
            }
        }
    }
}

namespace {

// Steps 1 to 3 of the layer map over the first n depths of ZNode.  A layer
// takes the first depth at or below its top when that depth is not below its
// bottom; a layer with no depth at or below its top (wholly below the last
// node) takes none.  The scan stops at the layer that reaches the last
// depth, or at the last layer that took a depth; that layer ends at entry n,
// each earlier layer one entry above the next layer that took one.
void Map_Depths_To_Layers(int32_t n) {
    NodeState& nd = g_Nodes;
    const SoilProfileData& soil = g_Input.SoilProfile;
    n = Clamp_Nodes(n);
    const int32_t K = std::clamp<int32_t>(soil.i_Number_of_Layers, 0, kMaxLayers);
    nd.i_TopNodeInLayer.fill(0);
    nd.i_BottomNodeInLayer.fill(0);
    if (n < 1) return;

    int32_t stop = 0;
    for (int32_t k = 1; k <= K; ++k) {
        int32_t i = 0;
        for (int32_t j = 1; j <= n; ++j) {
            if (soil.XLayerTop[k] <= nd.ZNode[j]) {
                i = j;
                break;
            }
        }
        if (i == 0) continue;  // the layer lies wholly below the last depth
        if (soil.XLayerBottom[k] >= nd.ZNode[i]) {
            nd.i_TopNodeInLayer[k] = i;
            stop = k;
            if (soil.XLayerBottom[k] >= nd.ZNode[n]) break;
        }
    }
    if (stop == 0) return;
    nd.i_BottomNodeInLayer[stop] = n;
    for (int32_t k = stop - 1; k >= 1; --k) {
        if (nd.i_TopNodeInLayer[k] == 0) continue;
        for (int32_t next = k + 1; next <= stop; ++next) {
            if (nd.i_TopNodeInLayer[next] > 0) {
                nd.i_BottomNodeInLayer[k] = nd.i_TopNodeInLayer[next] - 1;
                break;
            }
        }
        // A layer of no thickness whose only node begins the next layer holds none.
        if (nd.i_BottomNodeInLayer[k] < nd.i_TopNodeInLayer[k]) {
            nd.i_TopNodeInLayer[k] = 0;
            nd.i_BottomNodeInLayer[k] = 0;
        }
    }
}

}  // namespace

void Assign_Nodes_To_Layers(int32_t n) { Map_Depths_To_Layers(n); }

void Assign_PY_Output_Depths_To_Layers(int32_t n) { Map_Depths_To_Layers(n); }

// Soil movement at nodes 1..n, linear between the points of profile b; zero
// above the first and below the last point; the mean of the two values at a
// node exactly at a step (two points within 1e-5 of the same depth).
void Interpolate_Soil_Movements(int32_t n, int32_t b) {
    if (b < 0 || b > kMaxSoilMoveProfiles) return;
    const SoilMovementData& sm = g_Input.SoilMovements;
    const int32_t m = std::min<int32_t>(sm.i_NumSoilMovePoints[b], kMaxSoilMovePoints);
    if (m < 2) return;
    auto D = [&](int32_t j) { return sm.SoilMoveDepth[j][b]; };
    auto V = [&](int32_t j) { return sm.SoilMoveValue[j][b]; };
    constexpr double kStep = 1e-5;
    NodeState& nd = g_Nodes;
    n = Clamp_Nodes(n);
    int32_t j = 2;  // segment index; node depths increase, so it is never reset
    for (int32_t i = 1; i <= n; ++i) {
        const double x = nd.XNode[i];
        if (x < D(1) || x > D(m)) {
            nd.SoilMovementAtNode[i] = 0.0;
            continue;
        }
        while (j < m && D(j) < x) ++j;
        double value;
        if (std::fabs(D(j) - D(j - 1)) < kStep) {
            value = 0.5 * (V(j - 1) + V(j));
        } else if (j < m && std::fabs(x - D(j)) < kStep && std::fabs(D(j + 1) - D(j)) < kStep) {
            value = 0.5 * (V(j) + V(j + 1));  // a step deeper in the profile, at this node
        } else {
            value = V(j - 1) + (x - D(j - 1)) * (V(j) - V(j - 1)) / (D(j) - D(j - 1));
        }
        nd.SoilMovementAtNode[i] = value;
    }
}

int32_t fn_Dist_Load_Profile(int32_t lc) {
    if (!g_Input.Options.b_DistLoadByCase) return 0;
    return lc >= 1 && lc <= kMaxDistLoadProfiles ? lc : kNoProfile;
}

int32_t fn_Soil_Movement_Profile(int32_t lc) {
    const InputOptions& o = g_Input.Options;
    const SoilMovementData& sm = g_Input.SoilMovements;
    if (o.b_SoilMoveAllCases && sm.i_NumSoilMovePoints[0] > 1) return 0;
    if (o.b_SoilMoveByCase && lc >= 1 && lc <= kMaxSoilMoveProfiles && sm.i_NumSoilMovePoints[lc] > 1) return lc;
    return kNoProfile;
}

void Place_Soil_Movements(int32_t n, int32_t b) {
    g_Nodes.SoilMovementAtNode.fill(0.0);
    if (b != kNoProfile) Interpolate_Soil_Movements(n, b);
}

}  // namespace torvi
