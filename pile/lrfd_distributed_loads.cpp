// Distributed lateral loads of an LRFD run at the nodes.
//
// Units: internal units of the run; positions along the pile in | m, loads
// per unit length lb/in | kN/m.
#include "pile/lrfd_distributed_loads.h"

#include <algorithm>
#include <string>

#include "core/constant_init.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/unit_labels.h"

namespace torvi {

// Holds each node's per-unit-length load for each LRFD load type ([node][type]) and the padded
// type names; Compute_LRFD_Distributed_Loads fills it, and Write_LRFD_Distributed_Loads and
// fn_LRFD_Factored_Load read it.
TORVI_CONSTINIT_WITH_TEXT LRFDNodalLoadState g_LRFDNodalLoads;

void Reset_LRFD_Nodal_Loads() { g_LRFDNodalLoads = LRFDNodalLoadState{}; }

namespace {

// Type names are padded to this width before they go into the report heading.
constexpr std::size_t kLoadTypeNameLength = 30;

// Integral over [a, b] of the piecewise-linear profile (z[1..n], p[1..n]),
// which is zero above z[1] and below z[n].  The depths do not decrease; two
// points at one depth form a step, whose zero-width segment adds nothing.
double Profile_Integral(const double* z, const double* p, int32_t n, double a, double b) {
    double sum = 0.0;
    // Each segment is clipped to [a, b] and integrated by the trapezoid rule: for p rising from 0
    // to 10 over depths 0..10, the interval [2, 4] gives p_lo = 2, p_hi = 4 and adds 0.5 * 6 * 2 =
    // 6.
    for (int32_t m = 1; m < n; ++m) {
        const double z0 = z[m], z1 = z[m + 1];
        if (!(z1 > z0)) continue;
        const double lo = std::max(a, z0), hi = std::min(b, z1);
        if (!(hi > lo)) continue;
        const double slope = (p[m + 1] - p[m]) / (z1 - z0);
        const double p_lo = p[m] + slope * (lo - z0);
        const double p_hi = p[m] + slope * (hi - z0);
        sum += 0.5 * (p_lo + p_hi) * (hi - lo);
    }
    return sum;
}

}  // namespace

void Compute_LRFD_Distributed_Loads() {
    LRFDNodalLoadState& st = g_LRFDNodalLoads;
    const LRFDData& l = g_Input.LRFD;
    const NodeState& nd = g_Nodes;
    for (int32_t k = 1; k <= kNumLRFDLoadTypes; ++k) st.LoadTypeName[k] = Pad_Right(kLRFDLoadTypeNames[k], kLoadTypeNameLength);
    // Loads of several groups of one type are summed with +=, so the table must start at zero on
    // every call.
    for (auto& row : st.LRFD_UnfactoredNodalLoad) row.fill(0.0);

    const int32_t nodes = std::clamp(nd.i_NumNodes, 0, kMaxNodes);
    const double h = nd.PileIncrement;
    const double length = g_Input.Sections.PileLength;
    const int32_t groups = std::clamp(l.i_NumLRFDLoads, 0, kMaxLRFDLoads);
    std::array<double, kMaxDistLoadPoints + 1> z{}, p{};
    for (int32_t k = 1; k <= kNumLRFDLoadTypes; ++k) {
        for (int32_t j = 1; j <= groups; ++j) {
            // A group of another type, or one with no points, adds nothing; the point count is
            // capped at the array size.
            const int32_t n = std::min(l.LRFDNumDistPoints[j], kMaxDistLoadPoints);
            if (l.LRFDLoadType[j] != k || n < 1) continue;
            z.fill(0.0);
            p.fill(0.0);
            for (int32_t m = 1; m <= n; ++m) {
                z[m] = l.LRFDDistDepth[m][j];
                p[m] = l.LRFDDistLoad[m][j];
            }
            for (int32_t i = 1; i <= nodes; ++i) {
                // Each node takes the profile over half a spacing on either side, cut at depth 0
                // and at the pile length, so the end nodes cover only half a spacing.
                const double a = std::max(0.0, nd.XNode[i] - 0.5 * h);
                const double b = std::min(length, nd.XNode[i] + 0.5 * h);
                st.LRFD_UnfactoredNodalLoad[i][k] += Profile_Integral(z.data(), p.data(), n, a, b);
            }
        }
    }
    // Dividing by the tributary width turns the integrals back into loads per unit length: with h
    // = 10 and a uniform 5, an interior node integrates 50 and gets 50 / 10 = 5, an end node 25 /
    // 5 = 5. With h not above 0 the integrals stay as they are.
    if (h > 0.0) {
        for (int32_t i = 1; i <= nodes; ++i) {
            const double tributary = i == 1 || i == nodes ? 0.5 * h : h;
            for (int32_t k = 1; k <= kNumLRFDLoadTypes; ++k) st.LRFD_UnfactoredNodalLoad[i][k] /= tributary;
        }
    }
    Write_LRFD_Distributed_Loads();
}

void Write_LRFD_Distributed_Loads() {
    const LRFDNodalLoadState& st = g_LRFDNodalLoads;
    const NodeState& nd = g_Nodes;
    const int32_t nodes = std::clamp(nd.i_NumNodes, 0, kMaxNodes);
    const bool comma = g_Files.report.comma;
    for (int32_t k = 1; k <= kNumLRFDLoadTypes; ++k) {
        // A not-a-number value counts as nonzero: it must be seen.
        bool any = false;
        for (int32_t i = 1; i <= nodes; ++i) any = any || st.LRFD_UnfactoredNodalLoad[i][k] != 0.0;
        if (!any) continue;
        Report_Blank(2);
        Report_Line("Distributed Lateral Loads for LRFD:");
        Report_Line(std::string(35, '-'));
        Report_Blank(1);
        Report_Blank(1);
        Report_Line("Sums of Distributed Lateral Load Per Unit Length due to " + st.LoadTypeName[k]);
        Report_Blank(1);
        Report_Line("   Depth     Distributed Load");
        Report_Line(FormattedLine(comma).Tab(5).Put(Pad_Right(g_Units.c_UnitLength, 3)).Tab(19)
                        .Put(Trim_Right(g_Units.c_UnitForcePerLength)).Str());
        Report_Line("----------   ----------------");
        for (int32_t i = 1; i <= nodes; ++i) {
            const double v = st.LRFD_UnfactoredNodalLoad[i][k];
            // Zero entries are left out of the table; a not-a-number entry is still printed.
            if (v == 0.0) continue;
            Report_Line(FormattedLine(comma).Fixed(nd.XNode[i], 10, 2).Blanks(3).Fixed(v, 10, 2).Str());
        }
        Report_Blank(2);
    }
}

double fn_LRFD_Factored_Load(int32_t i, int32_t c) {
    // A node or case index outside the table gives 0 instead of a read out of range.
    if (i < 1 || i > kNodeSlots || c < 1 || c > kMaxLRFDCases) return 0.0;
    double sum = 0.0;
    // The factored load is the sum over load types of the case factor times that type's unfactored
    // nodal load.
    for (int32_t k = 1; k <= kNumLRFDLoadTypes; ++k)
        sum += g_Input.LRFD.LRFDFactors[k][c] * g_LRFDNodalLoads.LRFD_UnfactoredNodalLoad[i][k];
    return sum;
}

}  // namespace torvi
