// p-y curves printed at the requested depths.
//
// While the curves are printed the first entries of XNode and ZNode hold the
// requested depths (vertical depth, and its position along a battered pile)
// instead of finite-difference nodes, and the layer maps point to them; the
// regular nodes are put back afterwards.
#include "run/py_curves_at_depths.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "core/unit_labels.h"
#include "input/input_model.h"
#include "input/plot_units.h"
#include "pile/nodes.h"
#include "pile/pile_solution.h"
#include "soil/py_dispatch.h"
#include "soil/py_frame.h"
#include "report/load_case_results.h"

namespace torvi {

namespace {

int32_t Num_Depths() { return std::clamp(g_Input.PYOutputDepths.i_NumPYOutputDepths, 0, kMaxPYOutputDepths); }

int32_t Num_Layers() { return std::clamp(g_Input.SoilProfile.i_Number_of_Layers, 0, kMaxLayers); }

// Largest deflection at curve j over the solved load cases: the envelope of
// the regular nodes interpolated at the curve's position X along the pile.
double Envelope_At(double X) {
    const NodeReals& E = g_CaseResults.MaxDeflEnvelope;
    const int32_t N = std::clamp(g_Input.Options.NumPileIncrements + 1, 2, kMaxNodes);
    const double h = g_Nodes.SavedPileLength / (N - 1);
    for (int32_t u = 0; u <= N - 2; ++u)
        if (u * h <= X && X <= (u + 1) * h) return E[u + 1] + (E[u + 2] - E[u + 1]) / h * (X - u * h);
    return X <= 0.0 ? E[1] : E[N];
}

std::string Depth_Text(double depth) {
    const double shown = g_Input.Options.IUNITS == 1 ? depth / 12.0 : depth;
    return Format_Fixed(shown, 0, 3, g_Files.report.comma) + " " + Trim_Right(g_Units.c_UnitFeet);
}

// Every depth must lie in a soil layer (the depths are at or below the
// ground surface already): a depth below the deepest layer has no criterion.
// Returns false after Input Data Error No. 73, with the depth's plot record
// written as a curve of no points after the count record.
bool Depths_In_Soil_Layers(int32_t n) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const int32_t layers = Num_Layers();
    const double deepest = layers >= 1 ? s.XLayerBottom[layers] : s.GroundSurfaceDepth;
    for (int32_t j = 1; j <= n; ++j) {
        const double depth = g_PY.PYOutputDepth[j];
        if (layers >= 1 && depth <= deepest) continue;
        Write_Plot(PlotRecord::Line7NoCurve, {depth, 0});
        Stop_With_Input_Error(73, "INP073/py-depth", {Depth_Text(depth), Depth_Text(deepest)});
        return false;
    }
    return true;
}

// Number of curves the layers will print.
int32_t Count_Curves() {
    const bool two = g_PY.i_Num_py_Directions == 2;
    int32_t count = 0;
    for (int32_t k = 1; k <= Num_Layers(); ++k) {
        const int32_t top = g_Nodes.i_TopNodeInLayer[k];
        if (top == 0) continue;
        const int32_t depths = g_Nodes.i_BottomNodeInLayer[k] - top + 1;
        count += depths * fn_Printed_Curves_Per_Depth(g_Input.SoilProfile.i_SoilLayer_py_Type[k], two);
    }
    return count;
}

// The regular nodes and their maps, as the node generation places them.
void Restore_Regular_Nodes() {
    g_Input.Sections.PileLength = g_Nodes.SavedPileLength;
    Place_Nodes();
    if (Run_Failed()) return;
    Assign_Nodes_To_Layers(g_Nodes.i_NumNodes);
    Assign_Nodes_To_Sections(g_Nodes.i_NumNodes);
}

}  // namespace

void Compute_PY_Curves_At_Output_Depths(int32_t mode) {
    const int32_t n = Num_Depths();
    g_PY.i_py_Direction = 0;
    g_PY.i_Num_py_Directions = std::fabs(g_Input.BatterSlope.EffectiveSlopeAngle) > 1e-14 ? 2 : 1;
    if (mode != 1) {
        Message_Blank(1);
        Message_Line("Computing p-y curves for output at user-specified depths.");
        Write_Section_Heading("p-y Curves Reported for Specified Depths");
    }
    const double cos_batter = std::cos(g_Input.BatterSlope.BatterAngle);
    for (int32_t j = 1; j <= n; ++j) {
        const double depth = g_Input.PYOutputDepths.SpecifiedPYDepth[j].Depth;
        g_Nodes.ZNode[j] = depth;
        g_Nodes.XNode[j] = depth / cos_batter;
        g_PY.PYOutputDepth[j] = depth;
    }
    if (mode == 1) return;
    if (mode == 2) {
        // The envelope belongs to the nodes along the pile: a battered
        // pile's curve reads it at its own position along the pile.
        for (int32_t j = 1; j <= n; ++j) g_PY.PYOutputMaxDefl[j] = Envelope_At(g_Nodes.XNode[j]);
    }

    Assign_PY_Output_Depths_To_Layers(n);
    Write_Plot(PlotRecord::Line6, {Count_Curves()});
    if (!Depths_In_Soil_Layers(n)) return;
    for (int32_t k = 1; k <= Num_Layers(); ++k) {
        Print_PY_Curves_Of_Layer(k);
        if (Run_Failed() || !PY_Printed_Figures_Finite(k)) return;
        if (g_Nodes.i_TopNodeInLayer[k] != 0) Report_Blank(3);
    }
    Restore_Regular_Nodes();
}

}  // namespace torvi
