// Test fixture for the load-case results writer: an elastic pile of constant
// EI in a subgrade of constant modulus, filled directly into the input model
// and the node arrays, solved by the beam-column solver, and the writer run
// with the report, plot and run-message channels captured.  Also the closed
// form of a long beam on an elastic foundation loaded at its head.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "core/plot_file.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "core/unit_labels.h"
#include "input/input_model.h"
#include "section/mc_tables.h"
#include "pile/beam_column.h"
#include "pile/nodes.h"
#include "pile/pile_solution.h"
#include "report/load_case_results.h"
#include "tests/harness.h"
#include "tests/pile_test_state.h"
#include "tests/plot_file_parser.h"

namespace torvi::test {

// An elastic pile: one or two sections of type 11 with the same properties.
struct ElasticPile {
    int32_t units = 1;        // 1 US (lb, in), 2 SI (kN, m)
    int32_t increments = 40;
    double length = 1080.0;   // in | m
    double E = 29.0e6;        // psi | kPa
    double I = 2549.3533;     // in^4 | m^4
    double A = 36.9137;       // in^2 | m^2
    double width = 24.0;      // in | m
    double k = 2400.0;        // subgrade modulus Es b (lb/in^2 | kN/m^2)
    int32_t sections = 1;     // 2: split at mid-length
};

inline ElasticPile SI_Pile() {
    ElasticPile p;
    p.units = 2;
    p.length = 30.0;
    p.E = 2.0e8;
    p.width = 0.6;
    const double d = 0.6, t = 0.0125, pi = 3.141592653589793;
    p.I = pi / 64.0 * (std::pow(d, 4) - std::pow(d - 2 * t, 4));
    p.A = pi / 4.0 * (d * d - (d - 2 * t) * (d - 2 * t));
    p.k = 30000.0;
    return p;
}

// Clean run state, the pile, its sections and its nodes.
inline void Setup_Elastic_Pile(const ElasticPile& p) {
    Reset_Pile_Run();
    Reset_Load_Case_Results();
    Reset_Unit_Labels();
    g_Input.Options.IUNITS = p.units;
    Set_Unit_Labels(p.units);
    g_Input.Options.i_Analysis_Type = 3;
    g_Input.Options.PrintIncrement = 1;
    Uniform_Pile(p.increments, p.length, p.E * p.I, p.k);
    SectionsData& sec = g_Input.Sections;
    sec.i_NumSections = p.sections;
    sec.NumDiameterPoints = 2 * p.sections;
    for (int32_t s = 1; s <= p.sections; ++s) {
        const double top = p.length * (s - 1) / p.sections, bottom = p.length * s / p.sections;
        sec.PilePropX[2 * s - 1] = top;
        sec.PilePropX[2 * s] = bottom;
        for (int32_t j : {2 * s - 1, 2 * s}) {
            sec.PilePropWidth[j] = p.width;
            sec.PilePropI[j] = p.I;
            sec.PilePropE[j] = p.E;
            sec.PilePropA[j] = p.A;
        }
        sec.SectionData[s].i_SecType = 11;
    }
    Assign_Nodes_To_Sections(g_Nodes.i_NumNodes);
}

// Load case lc of the input and the head condition of the solver.
inline void Set_Load_Case(int32_t lc, int32_t type, double c1, double c2, double axial = 0.0) {
    PileHeadLoadData& loads = g_Input.PileHeadLoads;
    if (loads.i_NumLoadCases < lc) loads.i_NumLoadCases = lc;
    loads.i_LoadType[lc] = type;
    loads.HeadCondition1[lc] = c1;
    loads.HeadCondition2[lc] = c2;
    loads.AxialThrust[lc] = axial;
    PileSolutionState& s = g_Solution;
    s.i_PileHeadLoadType = type;
    s.PileHeadAxialLoad = axial;
    (type <= 3 ? s.PileHeadShear : s.PileHeadDefl) = c1;
    if (type == 1 || type == 4) s.PileHeadMoment = c2;
    if (type == 2 || type == 5) s.PileHeadSlope = c2;
    if (type == 3) s.PileHeadRotStiffness = c2;
}

// Solves the linear pile (one pass is exact for constant EI and Es).
inline void Solve_Case() { Solve_Beam_Column(1); }

struct WriterOutput {
    std::string report, plot, messages;
};

// Runs body with the three output channels captured (report and run-message
// file in the decimal mode `comma`).
template <typename Body>
WriterOutput Capture_Outputs(Body body, bool comma = false) {
    WriterOutput out;
    out.report = Capture_Channel(
        g_Files.report,
        [&] {
            out.messages = Capture_Channel(
                g_Files.messages, [&] { out.plot = Capture_Channel(g_Files.plot, [&] { body(); }, false); }, comma);
        },
        comma);
    return out;
}

// The plot records a run writes before its load cases: Line 1, 2, the
// elastic sections' Line 3e/4e/5e and Line 6.
inline std::string Plot_Prefix(int32_t units, int32_t sections);

// The writer of case lc with the channels captured.  The plot records of
// case 1, after the records a run writes before them, go through the
// plot-file checker.
inline WriterOutput Report_Case(int32_t lc, int32_t iterations, bool solved, bool comma = false) {
    WriterOutput out = Capture_Outputs([&] { Report_Load_Case_Results(lc, iterations, solved); }, comma);
    if (lc == 1) {
        const std::string plot = Plot_Prefix(g_Input.Options.IUNITS, g_Input.Sections.i_NumSections) + out.plot;
        EXPECT_EQ(Problems_Text(Check_Plot_File(plot, false)), "");
    }
    return out;
}

// The records a run writes around its load-case records (the run control
// and the pile-head summary in a run): Plot_Prefix before them, Line 11
// after each solved case, Plot_Suffix (Line 13 per solved case, Line 16 and
// Line 18) after the last.
inline std::string Plot_Prefix(int32_t units, int32_t sections) {
    std::string s;
    auto add = [&](PlotRecord r, std::initializer_list<PlotValue> v, std::initializer_list<long long> l = {}) {
        s += Plot_Text(r, v, l, units) + "\n";
    };
    add(PlotRecord::Line1, {3, units, 0});
    add(PlotRecord::Line2, {sections});
    for (int32_t sec = 1; sec <= sections; ++sec) {
        add(PlotRecord::Line3e, {1});
        add(PlotRecord::Line4e, {2, 0.0, 1.0e7});
        add(PlotRecord::Line5e, {1.0e3, 7.4e7, 1.35e-5}, {sec, 1, 1});
        add(PlotRecord::Line5e, {2.0e3, 7.4e7, 2.7e-5}, {sec, 1, 2});
    }
    add(PlotRecord::Line6, {0});
    return s;
}

inline std::string Plot_Line11(int32_t units, int32_t lc) {
    return Plot_Text(PlotRecord::Line11, {}, {lc}, units) + "\n";
}

inline std::string Plot_Suffix(int32_t units, const std::vector<int32_t>& solved_cases) {
    std::string s;
    for (int32_t lc : solved_cases) {
        const LoadCaseResults& r = g_CaseResults;
        s += Plot_Text(PlotRecord::Line13,
                       {r.SummaryTopShear[lc], r.SummaryTopY[lc], r.SummaryMaxMoment[lc], r.SummaryMaxShear[lc],
                        r.SummaryTopSlope[lc]},
                       {}, units) +
             "\n";
    }
    s += Plot_Text(PlotRecord::Line16None, {0, 0, 0}, {}, units) + "\n";
    s += Plot_Text(PlotRecord::Line18Count, {0, 0.0, 0.0}, {}, units) + "\n";
    return s;
}

// Lines of a text.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// The number after "label" on the first line that starts with it (decimal
// comma read as a point); NaN when there is none.
inline double Value_After(const std::string& text, const std::string& label) {
    for (std::string line : Lines(text)) {
        if (line.compare(0, label.size(), label) != 0) continue;
        std::string rest = line.substr(label.size());
        for (char& c : rest)
            if (c == ',') c = '.';
        return std::strtod(rest.c_str(), nullptr);
    }
    return std::nan("");
}

// Long beam on an elastic foundation (EI y'''' + k y = 0), loaded at its
// head by a shear V, with a free head (zero moment), a fixed head (zero
// slope) or a given head moment M0.  Signs as the engine prints them: y and V
// positive in the direction of the head shear, M = EI y'', V = EI y''',
// slope y' (x downward), soil reaction p = -k y.
struct Winkler_Head {
    double lambda;  // (k / 4EI)^(1/4)
    double V, k;
    explicit Winkler_Head(double EI, double k_, double V_) : lambda(std::pow(k_ / (4.0 * EI), 0.25)), V(V_), k(k_) {}
    double Free_Deflection() const { return 2.0 * V * lambda / k; }
    // Largest moment of the free head: V/lambda e^(-pi/4) sin(pi/4) at pi/(4 lambda).
    double Free_Max_Moment() const {
        return V / lambda * std::exp(-std::numbers::pi / 4.0) * std::sin(std::numbers::pi / 4.0);
    }
    double Free_Depth_Max_Moment() const { return std::numbers::pi / 4.0 / lambda; }
    double Fixed_Deflection() const { return V * lambda / k; }
    double Fixed_Head_Moment() const { return -V / (2.0 * lambda); }

    // Deflection, slope, moment, shear and soil reaction at depth x below the head.
    struct Point {
        double y, slope, M, V, p;
    };
    // Head shear V and head moment M0: y = e^(-lambda x) (C1 cos(lambda x) +
    // C2 sin(lambda x)) with C1 = 2 (V lambda + M0 lambda^2) / k and
    // C2 = -2 M0 lambda^2 / k, so that EI y''(0) = M0 and EI y'''(0) = V;
    // with k = 4 EI lambda^4, M = k / (2 lambda^2) e^(-lambda x) (C1 sin - C2 cos)
    // and V(x) = k / (2 lambda) e^(-lambda x) (C1 (cos - sin) + C2 (cos + sin)).
    Point At(double x, double M0) const {
        const double C1 = 2.0 * (V * lambda + M0 * lambda * lambda) / k, C2 = -2.0 * M0 * lambda * lambda / k;
        const double e = std::exp(-lambda * x), c = std::cos(lambda * x), s = std::sin(lambda * x);
        const double y = e * (C1 * c + C2 * s);
        return {y, lambda * e * ((C2 - C1) * c - (C1 + C2) * s), k / (2.0 * lambda * lambda) * e * (C1 * s - C2 * c),
                k / (2.0 * lambda) * e * (C1 * (c - s) + C2 * (c + s)), -k * y};
    }
    // Free head: y = 2 V lambda / k e^(-lambda x) cos(lambda x),
    // M = V / lambda e^(-lambda x) sin(lambda x), V(x) = V e^(-lambda x) (cos - sin).
    Point Free_At(double x) const { return At(x, 0.0); }
    // Fixed head: y = V lambda / k e^(-lambda x) (cos + sin),
    // M = V / (2 lambda) e^(-lambda x) (sin - cos), V(x) = V e^(-lambda x) cos.
    Point Fixed_At(double x) const { return At(x, Fixed_Head_Moment()); }
};

}  // namespace torvi::test
