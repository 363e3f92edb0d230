// Shared set-up of the soil tests: a soil profile, a uniform pile, nodes and
// layer maps written straight into the run state, with the report, the plot
// file and the run-message file sent to scratch files.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/run_files.h"
#include "core/run_state.h"
#include "core/unit_labels.h"
#include "core/warnings.h"
#include "input/input_model.h"
#include "input/soil_value_checks.h"
#include "pile/nodes.h"
#include "pile/pile_solution.h"
#include "soil/layering.h"
#include "soil/py_frame.h"

namespace torvi::test {

// Property values at one end (top or bottom) of a layer, internal units.
struct LayerEnd {
    double gamma = 0.0;  // effective unit weight
    double c = 0.0;      // undrained strength (rock: uniaxial compressive strength)
    double e50 = 0.0;
    double J = 0.0;
    double Es = 0.0;     // elastic subgrade modulus
    double phi = 0.0;
    double rqd = 0.0;
    double qu = 0.0;     // massive-rock strength
};

inline std::string Read_Scratch(std::FILE* f) {
    std::string text;
    if (!f) return text;
    std::fflush(f);
    std::rewind(f);
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    return text;
}

class SoilTest : public testing::Test {
protected:
    void SetUp() override {
        Reset_Run_Control();
        Reset_Warnings();
        Reset_Input_Model();
        Reset_Soil_Value_Checks();
        Reset_Node_State();
        Reset_Soil_State();
        Reset_Unit_Labels();
        Use_Units(1);
        g_Files.report.file = std::tmpfile();
        g_Files.plot.file = std::tmpfile();
        g_Files.messages.file = std::tmpfile();
    }
    void TearDown() override {
        Close_Run_Files();
        Reset_Run_Files();
        g_Run.i_ErrorStatus = 0;
    }

    void Use_Units(int32_t units) {
        g_Input.Options.IUNITS = units;
        Set_Unit_Labels(units);
    }

    // Appends layer k (the next one) of `model` from `top` to `bottom`.
    int32_t Add_Layer(int32_t model, double top, double bottom, const LayerEnd& t, const LayerEnd& b) {
        SoilProfileData& s = g_Input.SoilProfile;
        const int32_t k = ++s.i_Number_of_Layers;
        s.i_SoilLayer_py_Type[k] = model;
        s.XLayerTop[k] = top;
        s.XLayerBottom[k] = bottom;
        const LayerEnd* ends[2] = {&t, &b};
        for (int e = 0; e < 2; ++e) {
            const int32_t p = 2 * k - 1 + e;
            s.StrengthDepth[p] = s.GammaDepth[p] = e == 0 ? top : bottom;
            s.GammaEff[p] = ends[e]->gamma;
            s.StrengthC[p] = ends[e]->c;
            s.StrengthE50[p] = ends[e]->e50;
            s.StrengthJ[p] = ends[e]->J;
            s.StrengthEs[p] = ends[e]->Es;
            s.StrengthPhi[p] = ends[e]->phi;
            s.StrengthRQD[p] = ends[e]->rqd;
            s.StrengthQu[p] = ends[e]->qu;
        }
        s.i_NumStrengthPoints = s.i_NumGammaPoints = 2 * k;
        s.GroundSurfaceDepth = s.XLayerTop[1];
        return k;
    }

    // A uniform pile of width b and the given length.
    void Uniform_Pile(double b, double length) {
        SectionsData& s = g_Input.Sections;
        s.PileLength = length;
        s.NumDiameterPoints = 2;
        s.PilePropX[1] = 0.0;
        s.PilePropX[2] = length;
        s.PilePropWidth[1] = s.PilePropWidth[2] = b;
    }

    // n increments over the pile length, no batter.
    void Place_Nodes(int32_t n) {
        const double L = g_Input.Sections.PileLength;
        g_Nodes.i_NumNodes = n + 1;
        g_Nodes.PileIncrement = L / n;
        for (int32_t i = 1; i <= n + 1; ++i) g_Nodes.XNode[i] = g_Nodes.ZNode[i] = (i - 1) * L / n;
        g_Nodes.XNode[n + 1] = g_Nodes.ZNode[n + 1] = L;
    }

    // Nodes first..last belong to layer k.
    void Map_Layer(int32_t k, int32_t first, int32_t last) {
        g_Nodes.i_TopNodeInLayer[k] = first;
        g_Nodes.i_BottomNodeInLayer[k] = last;
    }

    // Index range of the next criterion call.
    void Range(int32_t first, int32_t last) {
        g_PY.i_LayerTopNode = first;
        g_PY.i_LayerBottomNode = last;
        g_PY.i_py_Direction = 0;
        g_PY.i_Num_py_Directions = 1;
    }

    // p- and y-multipliers constant from depth 0 to `bottom`.
    void Multipliers(double pm, double ym, double bottom) {
        g_Input.Options.b_pyModifiers = true;
        PYModifierData& t = g_Input.PYModifiers;
        t.i_NumPYModPoints = 2;
        t.PMultDepth[1] = 0.0;
        t.PMultDepth[2] = bottom;
        t.PMultiplier[1] = t.PMultiplier[2] = pm;
        t.YMultiplier[1] = t.YMultiplier[2] = ym;
    }

    // Printed curve j at depth z (print mode on).
    void Print_Depth(int32_t j, double z) {
        g_Input.Options.b_PrintPYCurves = 1;
        g_Input.PYOutputDepths.i_NumPYOutputDepths = std::max(g_Input.PYOutputDepths.i_NumPYOutputDepths, j);
        g_Input.PYOutputDepths.SpecifiedPYDepth[j].Depth = z;
        g_PY.PYOutputDepth[j] = z;
        g_Nodes.XNode[j] = g_Nodes.ZNode[j] = z;
    }

    std::string Report() { return Read_Scratch(g_Files.report.file); }
    std::string Plot() { return Read_Scratch(g_Files.plot.file); }
    std::string Messages() { return Read_Scratch(g_Files.messages.file); }
};

// A report line: the label, "= " at column 56, then the rest.
inline std::string Labeled(const std::string& label, const std::string& rest) {
    std::string line = label;
    line.resize(55, ' ');
    return line + "= " + rest + "\n";
}

}  // namespace torvi::test
