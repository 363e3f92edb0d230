// Why no criterion refused a kept negative soil value (depths in | m; the
// texts in ft | m).
#include "soil/unmet_negative_value.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/fortran_format.h"
#include "core/run_state.h"
#include "input/input_model.h"
#include "input/soil_value_checks.h"
#include "pile/nodes.h"
#include "pile/pile_solution.h"
#include "soil/massive_rock.h"
#include "soil/py_frame.h"
#include "soil/soil_properties.h"
#include "soil/weak_rock.h"

namespace torvi {

namespace {

// Depths print with three decimals, and a short span with as many more as its
// two ends need to differ, up to six.
constexpr int kDepthDecimals = 3;
constexpr int kMostSpanDecimals = 6;

// What a node does with the kept value, top to bottom of the pile.
enum class NodeRole {
    Away,             // the value is not negative there
    Refuses,          // the criterion checks the value there, and it is negative
    TopNode,          // soft clay's top node, where it does not check c
    UsesErm,          // massive rock with Erm above 0 there, which does not use Ei
    BoundaryValue,    // on the layer's top boundary: the value it takes there, not negative
    NoBoundaryValue,  // on the layer's top boundary, where no rule forms a value
    OtherLayer,       // on the layer's bottom boundary, a node of the layer below
};

struct NodeFinding {
    NodeRole role = NodeRole::Away;
    double value = 0.0;   // the value the node takes (BoundaryValue)
    int32_t layer = 0;    // the other layer (BoundaryValue, NoBoundaryValue, OtherLayer)
    // Where a value on the top boundary comes from (BoundaryValue).
    StrengthSource source = StrengthSource::Both;
};

// The depths of layer k over which the kept value, linear from its top to
// its bottom, is negative.
struct Span {
    double from = 0.0, to = 0.0;
};

Span Negative_Span(const KeptNegativeValue& v) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const double top = s.XLayerTop[v.layer], bottom = s.XLayerBottom[v.layer];
    if (v.top < 0.0 && v.bottom < 0.0) return {top, bottom};
    const double zero = top + (0.0 - v.top) * (bottom - top) / (v.bottom - v.top);
    return v.top < 0.0 ? Span{top, zero} : Span{zero, bottom};
}

// The value the criterion of layer k takes at depth z through the lookup it
// uses, and which layers it comes from there; false where that lookup would
// stop the run.  On the layer's top boundary, where the kept value is
// negative, the strengths take the value their interface rule forms; the
// friction angle and krm take the value of the layer above (a value of 0 or
// less gives way to the other layer's, and krm takes the lower layer's only
// when it is above 0); the moduli are the layer's own.
bool Value_At(KeptKind kind, int32_t k, double z, double* value, StrengthSource* source) {
    *source = StrengthSource::Below;
    switch (kind) {
        case KeptKind::Cohesion:
        case KeptKind::RockStrength: return fn_Strength_If_Defined(z, false, value, source);
        case KeptKind::MassiveRockStrength: return fn_Strength_If_Defined(z, true, value, source);
        case KeptKind::FrictionAngle:
            *value = fn_Phi_At_Depth(z);
            *source = StrengthSource::Above;
            return true;
        case KeptKind::StrainFactorKrm:
            *value = fn_krm_at_Depth(z, k);
            *source = StrengthSource::Above;
            return true;
        case KeptKind::InitialModulusEir: *value = fn_Weak_Rock_Property_At_Depth(k, z); return true;
        case KeptKind::IntactModulusEi: *value = fn_Soil_Prop18_At_Depth(k, z); return true;
        case KeptKind::RockMassModulusErm: *value = fn_Rock_Mass_Modulus_As_Given(k, z); return true;
        case KeptKind::None: break;
    }
    return false;
}

// The layer whose nodes include node j (0: none).
int32_t Layer_Of_Node(int32_t j) {
    const int32_t layers = std::clamp(g_Input.SoilProfile.i_Number_of_Layers, 0, kMaxLayers);
    for (int32_t m = 1; m <= layers; ++m)
        if (g_Nodes.i_TopNodeInLayer[m] > 0 && g_Nodes.i_TopNodeInLayer[m] <= j && j <= g_Nodes.i_BottomNodeInLayer[m])
            return m;
    return 0;
}

// What node j does with the kept value v, negative over `span`.  The nodes of
// the layer are looked up as its criterion looks them up; a node of the
// layer below the deepest layer's bottom (refused with Input Data Error No.
// 45 in an analysis) and the nodes of a layer of no thickness are left out.
NodeFinding Find_Node(const KeptNegativeValue& v, const Span& span, int32_t j) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const int32_t k = v.layer;
    const double z = g_Nodes.ZNode[j];
    const bool in_span = span.from <= z && z <= span.to;
    const int32_t top_node = g_Nodes.i_TopNodeInLayer[k];
    const bool of_layer = top_node > 0 && top_node <= j && j <= g_Nodes.i_BottomNodeInLayer[k] &&
                          s.XLayerTop[k] <= z && z <= s.XLayerBottom[k] && s.XLayerTop[k] < s.XLayerBottom[k];
    if (!of_layer) {
        const int32_t owner = in_span ? Layer_Of_Node(j) : 0;
        return owner > 0 ? NodeFinding{NodeRole::OtherLayer, 0.0, owner} : NodeFinding{};
    }
    // A node on the top boundary of the layer takes the value its lookup
    // gives there (the node maps give a node on a boundary to the layer
    // below).
    const bool on_top_boundary =
        k > 1 && j == top_node && std::fabs(z - s.XLayerTop[k]) <= 1e-6 * g_Nodes.PileIncrement;
    double value = 0.0;
    StrengthSource source = StrengthSource::Below;
    if (!Value_At(v.kind, k, z, &value, &source))
        return in_span && on_top_boundary ? NodeFinding{NodeRole::NoBoundaryValue, 0.0, k - 1} : NodeFinding{};
    if (!(value < 0.0)) {
        return in_span && on_top_boundary ? NodeFinding{NodeRole::BoundaryValue, value, k - 1, source}
                                          : NodeFinding{};
    }
    const int32_t model = s.i_SoilLayer_py_Type[k];
    const bool soft_clay = Soil_Model_Is(model, "SoftClay") || Soil_Model_Is(model, "SoftClyJ");
    if (v.kind == KeptKind::Cohesion && soft_clay && j == top_node) return {NodeRole::TopNode, value, 0};
    if (v.kind == KeptKind::IntactModulusEi && fn_Rock_Mass_Modulus_As_Given(k, z) > 0.0)
        return {NodeRole::UsesErm, value, 0};
    return {NodeRole::Refuses, value, 0};
}

// The depths of a span, with the decimals its two ends need to differ.
void Span_Texts(const Span& span, std::string* from, std::string* to) {
    int decimals = kDepthDecimals;
    do {
        *from = PY_Depth_Text(span.from, decimals);
        *to = PY_Depth_Text(span.to, decimals);
    } while (*from == *to && ++decimals <= kMostSpanDecimals);
}

// The lines that say where the value is negative and what the nodes there
// do, for a value that no node refuses.
std::vector<CatalogueLines> Reason(const KeptNegativeValue& v, const Span& span,
                                   const std::vector<NodeFinding>& nodes) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const int32_t n = std::clamp(g_Nodes.i_NumNodes, 1, kMaxNodes);
    const double head = g_Nodes.ZNode[1], tip = g_Nodes.ZNode[n];
    std::string from, to;
    Span_Texts(span, &from, &to);
    std::vector<CatalogueLines> why;

    int32_t shown = 0;  // nodes that tell why: found in the span
    for (int32_t j = 1; j <= n; ++j)
        if (nodes[j].role != NodeRole::Away && nodes[j].role != NodeRole::Refuses) ++shown;
    if (shown == 0) {
        if (s.XLayerTop[v.layer] > tip) {
            why.push_back({"INP058/why/layer-below-tip", {PY_Depth_Text(s.XLayerTop[v.layer]), PY_Depth_Text(tip)}});
        } else if (s.XLayerBottom[v.layer] < head) {
            why.push_back(
                {"INP058/why/layer-above-head", {PY_Depth_Text(s.XLayerBottom[v.layer]), PY_Depth_Text(head)}});
        } else if (span.from > tip) {
            why.push_back({"INP058/why/below-tip", {from, to, PY_Depth_Text(tip)}});
        } else if (span.to < head) {
            why.push_back({"INP058/why/above-head", {from, to, PY_Depth_Text(head)}});
        } else {
            // No node lies in the span, which lies within the pile: the last
            // node above it and the next one.
            int32_t above = 1;
            while (above < n - 1 && g_Nodes.ZNode[above + 1] < span.from) ++above;
            why.push_back({"INP058/why/between",
                           {from, to, PY_Depth_Text(g_Nodes.ZNode[above]), PY_Depth_Text(g_Nodes.ZNode[above + 1])}});
        }
        return why;
    }

    why.push_back({"INP058/why/span", {from, to}});
    for (int32_t j = 1; j <= n; ++j) {
        const NodeFinding& f = nodes[j];
        const std::string depth = PY_Depth_Text(g_Nodes.ZNode[j]);
        const std::string other = Format_Integer(f.layer, 0);
        switch (f.role) {
            case NodeRole::Away:
            case NodeRole::Refuses: break;
            case NodeRole::TopNode: why.push_back({"INP058/why/top-node", {depth, v.model}}); break;
            case NodeRole::BoundaryValue: {
                const std::string value = Kept_Value_Text(f.value);
                switch (f.source) {
                    case StrengthSource::Both: why.push_back({"INP058/why/boundary", {depth, other, value}}); break;
                    case StrengthSource::Above:
                        why.push_back({"INP058/why/boundary-layer", {depth, other, other, value}});
                        break;
                    case StrengthSource::Below:
                        why.push_back(
                            {"INP058/why/boundary-layer", {depth, other, Format_Integer(v.layer, 0), value}});
                        break;
                    case StrengthSource::Zero:
                        why.push_back({"INP058/why/boundary-zero", {depth, other, value}});
                        break;
                }
                break;
            }
            case NodeRole::NoBoundaryValue: why.push_back({"INP058/why/boundary-none", {depth, other}}); break;
            case NodeRole::OtherLayer: why.push_back({"INP058/why/other-layer", {depth, other}}); break;
            case NodeRole::UsesErm: {
                // One sentence for a run of such nodes.
                int32_t last = j;
                while (last < n && nodes[last + 1].role == NodeRole::UsesErm) ++last;
                if (last == j) why.push_back({"INP058/why/erm-node", {depth}});
                else why.push_back({"INP058/why/erm-nodes", {depth, PY_Depth_Text(g_Nodes.ZNode[last])}});
                j = last;
                break;
            }
        }
    }
    return why;
}

}  // namespace

void Refuse_Unmet_Negative_Value(UnmetNegativeValue when) {
    const KeptNegativeValue v = Kept_Negative_Value();
    if (v.layer == 0) return;
    // A run that never searched the nodes may not have mapped them.
    if (when == UnmetNegativeValue::AtTheEnd) Assign_Nodes_To_Layers(g_Nodes.i_NumNodes);
    const int32_t n = std::clamp(g_Nodes.i_NumNodes, 1, kMaxNodes);
    const Span span = Negative_Span(v);
    std::vector<NodeFinding> nodes(static_cast<std::size_t>(n) + 1);
    int32_t refusing = 0;  // the first node where the criterion would refuse the value
    for (int32_t j = 1; j <= n; ++j) {
        nodes[j] = Find_Node(v, span, j);
        if (nodes[j].role == NodeRole::Refuses && refusing == 0) refusing = j;
    }

    std::vector<CatalogueLines> why;
    if (when == UnmetNegativeValue::AtTheEnd && refusing > 0) {
        why.push_back({"INP058/value/no-search", {PY_Depth_Text(g_Nodes.ZNode[refusing])}});
    } else {
        // After every layer's criterion has been through its nodes none of
        // them refuses the value: `refusing` is 0.
        why.push_back({"INP058/value/no-node", {}});
        for (CatalogueLines& lines : Reason(v, span, nodes)) why.push_back(std::move(lines));
        why.push_back({when == UnmetNegativeValue::AtTheEnd ? "INP058/value/no-search/when"
                                                              : "INP058/value/no-node/when",
                       {}});
    }
    Refuse_Pending_Negative_Value(why);
}

}  // namespace torvi
