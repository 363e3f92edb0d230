// Nodal bending stiffness from the moment-curvature tables, and moment,
// shear, slope and stress at the nodes.
//
// Units: node arrays in internal units; moment-curvature tables and thrusts
// in table units (kips, kip-in, kip-in^2 in US runs; kN, kN-m, kN-m^2 in SI
// runs).  Moments are converted to table units in local values only: the
// stored MomentNode stays in the internal unit for the shear of the next
// node and for every later reader.
#include "pile/nodal_results.h"

#include <algorithm>
#include <cmath>

#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/run_state.h"
#include "input/input_model.h"
#include "section/mc_tables.h"
#include "pile/pile_properties.h"
#include "pile/pile_solution.h"

namespace torvi {

namespace {

// Factor from table units to internal units: 1000 in US runs (kips to
// pounds), 1 otherwise.
double Table_Scale() { return g_Input.Options.IUNITS == g_Run.i_UnitsUSCS ? 1000.0 : 1.0; }

// Curvature magnitude of node b from the deflections; 0 at the tip.
double Node_Curvature(int32_t b) {
    const NodeState& nd = g_Nodes;
    const int32_t N = nd.i_NumNodes;
    const double h2 = nd.PileIncrement * nd.PileIncrement;
    if (b >= N) return 0.0;
    const double above = b == 1 ? g_Solution.YAboveHead1 : nd.YNode[b - 1];
    return std::fabs(nd.YNode[b + 1] - 2.0 * nd.YNode[b] + above) / h2;
}

// True when curve (section, row) holds points; otherwise Runtime Error No. 61.
bool Curve_Exists(int32_t section, int32_t row) {
    const bool ok = section >= 1 && section <= kMaxSections && row >= 1 && row <= kMaxMCRows &&
                    g_MC.i_NumMEIPoints[section][row] >= 1 && g_MC.i_NumMEIPoints[section][row] <= kMaxMCPoints;
    if (!ok) Stop_With_Runtime_Error(61, "RUN061", {Format_Integer(section, 0), Format_Integer(row, 0)});
    return ok;
}

// Section whose bottom station is the first at or below the node.
int32_t Section_Of_Station(int32_t b) {
    const SectionsData& sec = g_Input.Sections;
    const int32_t S = std::clamp<int32_t>(sec.i_NumSections, 0, kMaxSections);
    for (int32_t s = 1; s <= S; ++s)
        if (g_Nodes.XNode[b] <= sec.PilePropX[2 * s]) return s;
    return S;  // below the last station (0 when there is no section)
}

// Row of the ascending thrusts list(1..n) for the thrust: the row j with
// list(j) <= thrust < list(j+1), the last row at or beyond list(n), else row 1.
int32_t Row_In_List(const double* list, int32_t n, double thrust) {
    if (n < 1) return 1;
    for (int32_t j = 1; j <= n - 1; ++j)
        if (list[j] <= thrust && thrust < list[j + 1]) return j;
    return thrust >= list[n] ? n : 1;
}

// The thrust rows of the curves of one section: the list of thrusts the rows
// follow, their number, and the row of the case's thrust.
struct SectionRows {
    const double* list;
    int32_t count;
    int32_t row;
};

// Rows of section `sec`: its own thrusts when its curves carry them (input
// M-EI curves), else the run's list with the row of the load case.
SectionRows Rows_Of_Section(int32_t sec, int32_t run_row, double thrust) {
    if (sec >= 1 && sec <= kMaxSections && g_MC.i_NumSectionThrusts[sec] > 0) {
        const double* own = g_MC.SectionThrust[sec].data();
        const int32_t n = std::min<int32_t>(g_MC.i_NumSectionThrusts[sec], kMaxMCRows);
        return {own, n, Row_In_List(own, n, thrust)};
    }
    const ThrustListData& tl = g_Input.Thrusts;
    return {tl.EIThrustList.data(), std::clamp<int32_t>(tl.i_NumEIThrusts, 0, kMaxThrusts), run_row};
}

}  // namespace

int32_t fn_Thrust_Row(double thrust) {
    const ThrustListData& t = g_Input.Thrusts;
    return Row_In_List(t.EIThrustList.data(), std::clamp<int32_t>(t.i_NumEIThrusts, 0, kMaxThrusts), thrust);
}

double fn_Thrust_In_Table_Units() { return g_Solution.PileHeadAxialLoad / Table_Scale(); }

double fn_EI_at_Node(int32_t node, int32_t section, int32_t row) {
    if (node < 1 || node > g_Nodes.i_NumNodes || node > kMaxNodes) return 0.0;
    if (!Curve_Exists(section, row)) return 0.0;
    const double scale = Table_Scale();
    const MCCurve& phi = g_MC.SectionCurvature[section][row];
    const MCCurve& EI = g_MC.SectionEI[section][row];
    const MCCurve& M = g_MC.SectionMoment[section][row];
    const int32_t n = g_MC.i_NumMEIPoints[section][row];

    g_Nodes.EINodeInitial[node] = EI[1] * scale;
    const double moment = std::fabs(g_Nodes.MomentNode[node]) / scale;
    if (M[1] >= moment) return EI[1] * scale;
    const double c = Node_Curvature(node);
    if (phi[1] >= c) return EI[1] * scale;

    const int32_t yield = g_MC.i_YieldPointIndex[section][row];
    if (g_MC.i_YieldPointFlag[section][row] > 0 && yield >= 1 && yield <= n && c >= phi[yield])
        g_Solution.b_PlasticHinge = true;

    if (c >= phi[n]) return M[n] / c * scale;
    for (int32_t k = 1; k <= n - 1; ++k) {
        if (phi[k] < c && c <= phi[k + 1]) {
            const double m = M[k] == M[k + 1] ? M[k] : M[k] + (M[k + 1] - M[k]) * (c - phi[k]) / (phi[k + 1] - phi[k]);
            return m / c * scale;
        }
    }
    return M[n] / c * scale;  // curvatures not ascending: the last point
}

void Update_Nodal_EI(int32_t row, double thrust) {
    NodeState& nd = g_Nodes;
    g_Solution.b_PlasticHinge = false;
    const double scale = Table_Scale();
    const int32_t N = std::clamp<int32_t>(nd.i_NumNodes, 0, kMaxNodes);

    // Every node lies in one of sections 1..S: when all of them are elastic
    // every node keeps its elastic EI and there is nothing to update.
    const int32_t S = std::clamp<int32_t>(g_Input.Sections.i_NumSections, 0, kMaxSections);
    bool all_elastic = S >= 1;
    for (int32_t s = 1; s <= S && all_elastic; ++s) all_elastic = g_Input.Sections.SectionData[s].i_SecType == 11;
    if (all_elastic) return;

    for (int32_t b = 1; b <= N; ++b) {
        const int32_t s = nd.i_NodeSection[b];
        const int32_t type = s >= 1 && s <= kMaxSections ? g_Input.Sections.SectionData[s].i_SecType : 0;
        if (type == 11) continue;  // elastic section: the node keeps its elastic EI

        const int32_t sec = Section_Of_Station(b);
        const SectionRows rows = Rows_Of_Section(sec, row, thrust);
        Compute_Node_Results(b);
        if (!Curve_Exists(sec, rows.row)) return;
        const double moment = std::fabs(nd.MomentNode[b]) / scale;
        const double m_abs = std::max(g_MC.SectionMoment[sec][rows.row][1], moment);

        if (type == 12) {
            Get_Pile_Properties_At_X(nd.XNode[b]);
            const double elastic = g_PileAtX.PileEIAtX;
            const double c = Node_Curvature(b);
            if (nd.MpNode[b] / scale > m_abs || c == 0.0) {
                nd.EINode[b] = elastic;
                nd.EINodeInitial[b] = elastic;
            } else {
                nd.EINode[b] = std::fabs(nd.MpNode[b] / c);
            }
            continue;
        }

        double ei = fn_EI_at_Node(b, sec, rows.row);
        if (Run_Failed()) return;
        if (rows.row < rows.count && thrust > rows.list[1]) {
            const double t1 = rows.list[rows.row], t2 = rows.list[rows.row + 1];
            if (t2 > t1) {
                const double ei2 = fn_EI_at_Node(b, sec, rows.row + 1);
                if (Run_Failed()) return;
                ei = ei2 - (ei2 - ei) * (t2 - thrust) / (t2 - t1);
            }
        }
        nd.EINode[b] = ei;
    }
}

void Compute_Node_Results(int32_t i) {
    NodeState& nd = g_Nodes;
    PileSolutionState& sol = g_Solution;
    const int32_t N = nd.i_NumNodes;
    if (N < 5 || N > kMaxNodes || i < 1 || i > N) return;
    NodeReals& R = nd.EINode;
    const NodeReals& y = nd.YNode;
    const double h = nd.PileIncrement, h2 = h * h;
    const double P = sol.PileHeadAxialLoad;
    if (i <= 2) R[2] = R[1];

    double M, V, S;
    if (i == 1) {
        const double y0 = sol.YAboveHead1, ym1 = sol.YAboveHead2;
        M = R[1] * (y[2] - 2.0 * y[1] + y0) / h2;
        // Head shear by the central difference of the moments about node 1,
        // (M2 - M0) / 2h with M0 = R1 (y-1 - 2 y0 + y1) / h^2, the difference
        // of the solver's own equations: node by node the shears then step
        // by h/2 (q(i) + q(i+1)), so the head shear balances the soil
        // reactions and distributed loads down to the tip.  Under load type
        // 5 the slope is the given one, from which the solver placed the
        // imaginary nodes above the head.
        const int32_t type = sol.i_PileHeadLoadType;
        S = type == 5 ? sol.PileHeadSlope : (y[2] - y0) / (2.0 * h);
        V = R[1] * (y[3] - 2.0 * y[2] + 2.0 * y0 - ym1) / (2.0 * h2 * h) + P * S;
        sol.HeadSlopeComputed = S;
        if (type == 2 || type == 3 || type == 5) sol.PileHeadMoment = M;
        if (type == 4 || type == 5) sol.PileHeadShear = V;
    } else if (i == N) {
        // The tip carries the moment and shear of its resistance curves
        // (both 0 without them).
        M = sol.TipMoment;
        V = sol.TipShearForce;
        S = (y[N] - y[N - 1]) / h;
    } else {
        M = R[i] * (y[i - 1] - 2.0 * y[i] + y[i + 1]) / h2;
        S = (y[i + 1] - y[i - 1]) / (2.0 * h);
        const double M_next = i + 1 == N ? sol.TipMoment : R[i + 1] * (y[i] - 2.0 * y[i + 1] + y[i + 2]) / h2;
        V = P * S + (M_next - nd.MomentNode[i - 1]) / (2.0 * h);
    }
    nd.MomentNode[i] = M;
    nd.ShearNode[i] = V;
    nd.SlopeNode[i] = S;
    sol.CurNodeMoment = M;
    sol.CurNodeShear = V;
    sol.CurNodeSlope = S;

    // Combined axial and bending stress.
    Get_Pile_Properties_At_X(nd.XNode[i]);
    const double I = g_PileAtX.PileInertiaAtX, A = g_PileAtX.PileAreaAtX;
    double stress = 0.0;
    if (I != 0.0 && A != 0.0) {
        const int32_t s = nd.i_NodeSection[i];
        const SectionRecord* rec = s >= 1 && s <= kMaxSections ? &g_Input.Sections.SectionData[s] : nullptr;
        const bool pole = rec && (rec->i_SecType == 11 || rec->i_SecType == 12) && rec->i_SecShape == 6;
        const double c = 0.5 * (pole ? g_PileAtX.PileAuxAtX : g_PileAtX.PileWidthAtX);
        stress = std::fabs(P) / A + std::fabs(M) * c / I;
    }
    sol.CurNodeStress = stress;
    if (std::fabs(stress) > std::fabs(sol.MaxNodeStress)) sol.MaxNodeStress = stress;
}

}  // namespace torvi
