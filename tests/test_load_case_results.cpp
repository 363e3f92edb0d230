// Results per load case: the node table in its wide and narrow layouts, the
// printing increment, summary-only, SI and decimal-comma reports; the output
// summary against the closed form of a long pile on an elastic foundation;
// the pile-head condition lines; failed cases; the per-case results that the
// later summaries read; zero deflection points.  Every plot file written here
// goes through the plot-file checker.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/run_files.h"
#include "input/input_model.h"
#include "pile/nodal_results.h"
#include "pile/nodes.h"
#include "pile/pile_solution.h"
#include "report/load_case_results.h"
#include "tests/plot_file_parser.h"
#include "tests/results_fixture.h"

namespace torvi {
namespace {

using test::Lines;

// The header cells of the node table, 10 characters each, by column code.
const char* const kRow1[11] = {"", "   Depth  ", " Deflect. ", "  Bending ", "   Shear  ", "   Slope  ",
                               "   Total  ", "  Bending ", " Soil Res.", " Soil Spr.", " Distrib. "};
const char* const kUnitsUS[11] = {"", "   feet   ", "  inches  ", "  in-lbs  ", "    lbs   ", "  radians ",
                                  "   psi*   ", "  in-lb^2 ", "  lb/inch ", "  lb/inch ", "  lb/inch "};
const char* const kUnitsSI[11] = {"", "  meters  ", "  meters  ", "   kN-m   ", "    kN    ", "  radians ",
                                  "   kPa*   ", "  kN-m^2  ", "   kN/m   ", "   kN/m   ", "   kN/m   "};

// A header row: wide cells of 10 with one blank after each; narrow cells of
// 11 (one blank before the 10 characters) with two blanks after each.
std::string Header(const char* const cells[11], bool narrow) {
    const std::vector<int> wide = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, thin = {1, 2, 3, 4, 8, 7};
    std::string s;
    for (int code : narrow ? thin : wide) s += narrow ? " " + std::string(cells[code]) + "  " : std::string(cells[code]) + " ";
    return s;
}

// Lines of the node table: those after the dashed underline up to the
// first empty line.
std::vector<std::string> Table_Rows(const std::string& report) {
    std::vector<std::string> rows;
    bool in = false;
    for (const std::string& l : Lines(report)) {
        if (!in) {
            in = l.compare(0, 10, "----------") == 0 && l.find(" -") != std::string::npos;
            continue;
        }
        if (l.empty()) break;
        rows.push_back(l);
    }
    return rows;
}

std::string Header_Line(const std::string& report, int offset) {
    const std::vector<std::string> lines = Lines(report);
    for (std::size_t k = 0; k + 4 < lines.size(); ++k)
        if (lines[k].find("Deflect.") != std::string::npos) return lines[k + static_cast<std::size_t>(offset)];
    return "";
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

// The plot records of the writer, framed by the records a run writes
// around them, checked by the plot-file checker.
std::string Framed_Plot(int32_t units, int32_t sections, const std::string& cases_plot) {
    return test::Plot_Prefix(units, sections) + cases_plot;
}

struct LayoutCase {
    const char* name;
    int32_t units;
    bool narrow, summary_only, comma;
    int32_t print_increment, increments;
    std::vector<int32_t> printed;  // nodes of the table rows
};

std::vector<int32_t> Every(int32_t step, int32_t last) {
    std::vector<int32_t> v;
    for (int32_t i = 1; i <= last; i += step) v.push_back(i);
    return v;
}

TEST(LoadCaseReport, TableLayoutsIncrementsUnitsAndDecimalComma) {
    const LayoutCase cases[] = {
        {"US wide, every 5th of 41 nodes", 1, false, false, false, 5, 40, Every(5, 41)},
        {"US wide, 42 nodes: the last is not reached", 1, false, false, false, 5, 41, Every(5, 41)},
        {"US narrow, every 10th", 1, true, false, false, 10, 40, {1, 11, 21, 31, 41}},
        {"SI wide with decimal comma, every 4th", 2, false, false, true, 4, 40, Every(4, 41)},
        {"SI narrow, every node", 2, true, false, false, 1, 40, Every(1, 41)},
        {"US wide, an increment at the integer limit prints node 1 only", 1, false, false, false, 2147483647, 40, {1}},
        {"US wide, an increment below 1 prints node 1 only", 1, false, false, false, -3, 40, {1}},
        {"US summary only", 1, false, true, false, 5, 40, {}},
        {"SI summary only with decimal comma", 2, true, true, true, 1, 40, {}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::ElasticPile p = c.units == 1 ? test::ElasticPile{} : test::SI_Pile();
        p.increments = c.increments;
        test::Setup_Elastic_Pile(p);
        InputOptions& opt = g_Input.Options;
        opt.b_NarrowReport = c.narrow;
        opt.b_SummaryOnly = c.summary_only;
        opt.PrintIncrement = c.print_increment;
        test::Set_Load_Case(1, 1, c.units == 1 ? 20000.0 : 80.0, 0.0);
        test::Solve_Case();
        const test::WriterOutput out = test::Report_Case(1, 6, true, c.comma);
        const int32_t n = g_Nodes.i_NumNodes;

        // Plot records: one Line 10 per node, whatever is printed.
        EXPECT_EQ(Count(out.plot, "Line 10("), n);
        EXPECT_EQ(test::Problems_Text(test::Check_Plot_File(Framed_Plot(c.units, 1, out.plot), false)), "");
        // The stored results do not depend on the report.
        EXPECT_EQ(g_CaseResults.SummaryTopY[1], g_Nodes.YNode[1]);
        EXPECT_NE(g_CaseResults.SummaryTopY[1], 0.0);
        EXPECT_TRUE(fn_Case_Solved(1));

        if (c.summary_only) {
            EXPECT_EQ(out.report, "");
            EXPECT_EQ(out.messages, "");
            continue;
        }
        const std::string title = c.units == 1 ? "   feet   " : "  meters  ";
        EXPECT_EQ(Header_Line(out.report, 0), Header(kRow1, c.narrow));
        EXPECT_EQ(Header_Line(out.report, 2), Header(c.units == 1 ? kUnitsUS : kUnitsSI, c.narrow)) << title;
        const std::vector<std::string> rows = Table_Rows(out.report);
        ASSERT_EQ(rows.size(), c.printed.size());
        for (std::size_t k = 0; k < rows.size(); ++k) {
            // Wide rows: ten cells of 10 with a blank after all but the last;
            // narrow rows: six cells of 11 with two blanks after each.
            EXPECT_EQ(rows[k].size(), c.narrow ? 78u : 109u) << rows[k];
            std::string depth = rows[k].substr(0, c.narrow ? 11 : 10);
            EXPECT_EQ(depth.find(c.comma ? '.' : ','), std::string::npos) << depth;
            for (char& ch : depth)
                if (ch == ',') ch = '.';
            const double x = (c.printed[k] - 1) * p.length / c.increments;
            EXPECT_NEAR(std::strtod(depth.c_str(), nullptr), c.units == 1 ? x / 12.0 : x, 1e-4) << rows[k];
        }
        EXPECT_NE(out.report.find("Output Verification: Computed forces and moments are within specified "
                                  "convergence limits."),
                  std::string::npos);
        EXPECT_NE(out.report.find("Output Summary for Load Case No. 1:"), std::string::npos);
        const bool note = out.report.find("* The above values of total stress are combined axial and bending stresses.") !=
                          std::string::npos;
        EXPECT_EQ(note, !c.narrow);
        EXPECT_EQ(out.report.find(c.units == 1 ? " meters" : " inches"), std::string::npos);
        EXPECT_NE(out.report.find(c.units == 1 ? " feet below pile head" : " meters below pile head"), std::string::npos);
        EXPECT_EQ(out.messages, "");
    }
}

// Head deflection, largest moment and its depth of a free head, and the
// deflection and head moment of a fixed head, against the closed form of a
// long pile (lambda L above 10) with lambda h at most 0.033: the
// second-order differences are then within 0.2 % of the exact values (1.5
// (lambda h)^2 at most), the depth within one node spacing.  The report prints them with at least five significant
// digits.
TEST(LoadCaseReport, OutputSummaryMatchesTheElasticFoundationSolution) {
    for (int32_t units : {1, 2}) {
        test::ElasticPile p = units == 1 ? test::ElasticPile{} : test::SI_Pile();
        p.increments = 400;
        const double V = units == 1 ? 20000.0 : 80.0;
        const test::Winkler_Head exact(p.E * p.I, p.k, V);
        ASSERT_GT(exact.lambda * p.length, 10.0);
        const double h = p.length / p.increments;
        const double to_depth = units == 1 ? 1.0 / 12.0 : 1.0;  // report depths in feet or metres

        test::Setup_Elastic_Pile(p);
        test::Set_Load_Case(1, 1, V, 0.0);
        test::Solve_Case();
        std::string report = test::Report_Case(1, 6, true).report;
        const double y0 = test::Value_After(report, "Pile-head deflection             = ");
        const double m_max = test::Value_After(report, "Maximum bending moment           = ");
        const double depth = test::Value_After(report, "Depth of maximum bending moment  = ");
        EXPECT_NEAR(y0 / exact.Free_Deflection(), 1.0, 2e-3) << units;
        EXPECT_NEAR(m_max / exact.Free_Max_Moment(), 1.0, 2e-3) << units;
        EXPECT_NEAR(depth, exact.Free_Depth_Max_Moment() * to_depth, h * to_depth) << units;

        test::Setup_Elastic_Pile(p);
        test::Set_Load_Case(1, 2, V, 0.0);
        test::Solve_Case();
        report = test::Report_Case(1, 6, true).report;
        EXPECT_NEAR(test::Value_After(report, "Pile-head deflection             = ") / exact.Fixed_Deflection(), 1.0,
                    2e-3);
        EXPECT_NEAR(test::Value_After(report, "Maximum bending moment           = ") / exact.Fixed_Head_Moment(), 1.0,
                    2e-3);
        EXPECT_EQ(test::Value_After(report, "Depth of maximum bending moment  = "), 0.0);
        EXPECT_NEAR(g_CaseResults.HeadMoment[1] / exact.Fixed_Head_Moment(), 1.0, 2e-3);
        EXPECT_NE(report.find("(Zero slope for this load indicates fixed-head conditions)"), std::string::npos);
    }
}

// The label, "= " at column 56, the value text and the unit.
std::string Labelled(const std::string& label, const std::string& value, const std::string& unit) {
    return label + std::string(55 - label.size(), ' ') + "= " + value + unit;
}

TEST(LoadCaseReport, PileHeadConditionsOfEveryLoadingType) {
    struct Case {
        int32_t units, type;
        double c1, c2, axial;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {1, 1, 20000.0, 0.0, 0.0,
         {"Pile-head conditions are Shear and Moment (Loading Type 1)", "",
          Labelled("Shear force at pile head", "     20000.0", " lbs"),
          Labelled("Applied moment at pile head", "         0.0", " in-lbs"),
          Labelled("Axial thrust load on pile head", "         0.0", " lbs"), ""}},
        {2, 2, 100.0, 0.0, 0.0,
         {"Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)", "",
          Labelled("Shear force at pile head", "       100.0", " kN"),
          Labelled("Rotation of pile head", "   0.000E+00", " radians"),
          Labelled("Axial load at pile head", "         0.0", " kN"), "",
          "(Zero slope for this load indicates fixed-head conditions)", ""}},
        {1, 2, 20000.0, -0.001, 0.0,
         {Labelled("Rotation of pile head", "  -1.000E-03", " radians"),
          Labelled("Axial load at pile head", "         0.0", " lbs"), "",
          "(Non-zero slope for this load does indicates rotated pile-head condition)", ""}},
        {1, 3, 20000.0, 5.0e9, 0.0,
         {"Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)",
          Labelled("Shear force at pile head", "     20000.0", " lb"),
          Labelled("Rotational stiffness", "5000000000.0", " in-lb/rad"),
          Labelled("Axial load at pile head", "         0.0", " lbs"), ""}},
        {2, 4, 0.01, 0.0, 10.0,
         {"Pile-head conditions are Displacement and Moment (Loading Type 4)",
          Labelled("Displacement of pile head", "    0.010000", " meters"),
          Labelled("Moment at pile head", "       0.000", " kN-m"),
          Labelled("Axial load at pile head", "      10.000", " kN"), ""}},
        {1, 5, 0.5, -0.001, 1000.0,
         {"Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)",
          Labelled("Displacement of pile head", "    0.500000", " inches"),
          Labelled("Rotation of pile head", "  -1.000E-03", " radians"),
          Labelled("Axial load on pile head", "      1000.0", " lbs"), ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("load type " + std::to_string(c.type) + ", units " + std::to_string(c.units));
        test::Setup_Elastic_Pile(c.units == 1 ? test::ElasticPile{} : test::SI_Pile());
        test::Set_Load_Case(1, c.type, c.c1, c.c2, c.axial);
        test::Solve_Case();
        const std::vector<std::string> lines = Lines(test::Report_Case(1, 6, true).report);
        std::size_t first = 0;
        while (first < lines.size() && lines[first] != c.lines[0]) ++first;
        ASSERT_LT(first, lines.size()) << c.lines[0];
        for (std::size_t k = 0; k < c.lines.size(); ++k) {
            ASSERT_LT(first + k, lines.size());
            EXPECT_EQ(lines[first + k], c.lines[k]);
        }
    }
}

TEST(LoadCaseReport, HeadingOfAnLRFDCombinationNamesIt) {
    test::Setup_Elastic_Pile(test::ElasticPile{});
    g_Input.Options.b_LRFD = true;
    g_Input.LRFD.LRFD_CaseName[1] = "Strength I, 1.25 DC + 1.75 LL   ";
    test::Set_Load_Case(1, 1, 20000.0, 0.0);
    test::Solve_Case();
    const std::vector<std::string> lines = Lines(test::Report_Case(1, 6, true).report);
    const std::vector<std::string> expected = {
        "", "", std::string(80, '-'), std::string(17, ' ') + "Computed Values of Pile Loading and Deflection",
        std::string(17, ' ') + "for Lateral Loading for LRFD Load Case Number 1", std::string(80, '-'), "", "",
        "Load Case No. 1:  Strength I, 1.25 DC + 1.75 LL", "", ""};
    ASSERT_GE(lines.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(lines[k], expected[k]) << k;
}

// A failed case writes "Line 9" (case 1) and "Line 9a" with code 0 and
// nothing else; its slots hold no value, and the deflections it left in the
// node arrays reach neither its slots nor the deflection envelope.
TEST(LoadCaseResults, AFailedCaseWritesOnlyItsFailureRecordsAndStoresNothing) {
    test::ElasticPile p;
    p.increments = 40;
    test::Setup_Elastic_Pile(p);
    g_Input.PileHeadLoads.i_NumLoadCases = 3;
    for (int32_t i = 1; i <= 42; ++i) g_Nodes.YNode[i] = std::nan("");
    const test::WriterOutput failed1 = test::Report_Case(1, 100, false);
    EXPECT_EQ(failed1.report, "");
    EXPECT_EQ(failed1.messages, "");
    const std::vector<std::string> records = Lines(failed1.plot);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].substr(0, 15), "    3   41    1");
    EXPECT_EQ(records[1].substr(0, 10), "    1    0");

    test::Set_Load_Case(2, 1, 20000.0, 0.0);
    test::Solve_Case();
    const test::WriterOutput solved2 = test::Report_Case(2, 6, true);
    std::vector<double> envelope(42);
    for (int32_t i = 1; i <= 41; ++i) envelope[i] = std::fabs(g_Nodes.YNode[i]);

    for (int32_t i = 1; i <= 42; ++i) g_Nodes.YNode[i] = 1.0e3;  // what a diverged case leaves
    const test::WriterOutput failed3 = test::Report_Case(3, 100, false);
    EXPECT_EQ(failed3.report, "");
    ASSERT_EQ(Lines(failed3.plot).size(), 1u);
    EXPECT_EQ(failed3.plot.substr(0, 10), "    3    0");

    EXPECT_FALSE(fn_Case_Solved(1));
    EXPECT_TRUE(fn_Case_Solved(2));
    EXPECT_FALSE(fn_Case_Solved(3));
    for (int32_t lc : {1, 3}) {
        EXPECT_EQ(g_CaseResults.SummaryTopY[lc], 0.0);
        EXPECT_EQ(g_CaseResults.HeadDeflection[lc], 0.0);
        EXPECT_EQ(g_CaseResults.YByCase[1][lc], 0.0);
        EXPECT_EQ(g_CaseResults.MaxMomentBySection[1][lc], 0.0);
    }
    for (int32_t i = 1; i <= 41; ++i) EXPECT_EQ(g_CaseResults.MaxDeflEnvelope[i], envelope[i]) << i;

    const std::string plot = test::Plot_Prefix(1, 1) + failed1.plot + solved2.plot + test::Plot_Line11(1, 2) +
                             failed3.plot + test::Plot_Suffix(1, {2});
    EXPECT_EQ(test::Problems_Text(test::Check_Plot_File(plot)), "");
}

// Two solved cases, the second with twice the load of the first, on a pile
// of two sections: the stored head values, node results, section maxima and
// the envelope (the second case everywhere, a linear pile deflecting twice as
// much).
TEST(LoadCaseResults, StoresThePerCaseResultsOfEverySolvedCase) {
    test::ElasticPile p;
    p.increments = 40;
    p.sections = 2;
    test::Setup_Elastic_Pile(p);
    std::string plot = test::Plot_Prefix(1, 2);
    double head_y[3] = {};
    for (int32_t lc : {1, 2}) {
        test::Set_Load_Case(lc, 1, 10000.0 * lc, 0.0);
        g_Input.PileHeadLoads.i_NumLoadCases = 2;
        test::Solve_Case();
        head_y[lc] = g_Nodes.YNode[1];
        plot += test::Report_Case(lc, 6, true).plot + test::Plot_Line11(1, lc);
    }
    plot += test::Plot_Suffix(1, {1, 2});
    EXPECT_EQ(test::Problems_Text(test::Check_Plot_File(plot)), "");

    const LoadCaseResults& r = g_CaseResults;
    EXPECT_NEAR(head_y[2] / head_y[1], 2.0, 1e-12);
    for (int32_t lc : {1, 2}) {
        EXPECT_EQ(r.SummaryTopY[lc], head_y[lc]);
        EXPECT_EQ(r.HeadDeflection[lc], head_y[lc]);
        EXPECT_EQ(r.YByCase[1][lc], head_y[lc]);
        EXPECT_NEAR(r.SummaryTopShear[lc], 10000.0 * lc, 1e-6);
        // The largest moment lies in the upper section, at its depth.
        EXPECT_EQ(r.MaxMomentBySection[1][lc], r.SummaryMaxMoment[lc]);
        const int32_t node = r.i_NodeMaxMomentBySection[1][lc];
        EXPECT_EQ(g_Nodes.XNode[node], r.SummaryDepthMaxMoment[lc]);
        // The lower section holds a smaller moment at one of its own nodes.
        const int32_t node2 = r.i_NodeMaxMomentBySection[2][lc];
        EXPECT_GE(node2, g_Nodes.i_TopNodeInSection[2]);
        EXPECT_LE(node2, g_Nodes.i_BottomNodeInSection[2]);
        EXPECT_LT(std::fabs(r.MaxMomentBySection[2][lc]), std::fabs(r.MaxMomentBySection[1][lc]));
        EXPECT_EQ(r.MaxMomentBySection[2][lc], r.MomentByCase[node2][lc]);
    }
    for (int32_t i = 1; i <= 41; ++i) EXPECT_EQ(r.MaxDeflEnvelope[i], std::fabs(r.YByCase[i][2])) << i;
    EXPECT_NEAR(r.SummaryMaxMoment[2] / r.SummaryMaxMoment[1], 2.0, 1e-9);
}

// Deflections 1, 2, -1, 0, 1, 1 and the image -3 below the tip: the signs
// change strictly between nodes 2 and 3 and between the tip and its image;
// the zero at node 4 between -1 and 1 is no crossing.
TEST(LoadCaseReport, CountsZeroDeflectionPointsOnlyAtStrictSignChanges) {
    test::ElasticPile p;
    p.increments = 5;
    test::Setup_Elastic_Pile(p);
    test::Set_Load_Case(1, 1, 20000.0, 0.0);
    const double y[8] = {0, 1, 2, -1, 0, 1, 1, -3};
    for (int32_t i = 1; i <= 7; ++i) g_Nodes.YNode[i] = y[i];
    const std::string report = test::Report_Case(1, 6, true).report;
    EXPECT_EQ(test::Value_After(report, "Number of zero deflection points = "), 2.0);
    EXPECT_EQ(test::Value_After(report, "Number of iterations             = "), 6.0);
}

// A deflection the node table prints as 0.00 (below 1e-12 in the units of
// the run) counts as zero, however large or small the case, and so does one
// within 1e-14 of the largest deflection (floating-point round-off); a
// deflection the table shows counts with its sign.  The image below the tip
// takes part as any node.
TEST(LoadCaseReport, ZeroDeflectionPointsLeaveOutRoundOffRelativeToTheLargestDeflection) {
    struct Case {
        const char* name;
        double y[8];  // nodes 1..6 and the image below the tip (slot 0 unused)
        double expected;
    } cases[] = {
        {"two waves, then values printed as 0.00", {0, 1.0, -0.5, 0.2, -1e-13, 5e-13, -9.9e-13, 2e-14}, 2.0},
        {"the same waves at 1e-12 and more are printed", {0, 1.0, -0.5, 0.2, -1e-12, 5e-12, -1e-11, 2e-12}, 6.0},
        {"a large case: its round-off is above 1e-12", {0, 1e4, -5e3, 2e3, -1e-10, 1e-10, -1e-11, 5e-11}, 2.0},
        {"a small case: waves just above 1e-12 count", {0, 1e-6, -0.5e-6, 0.2e-6, -2e-12, 2e-12, -3e-12, 3e-12}, 6.0},
        {"a zero between two signs", {0, 1.0, -0.5, 5e-13, 0.2, 0.1, 0.05, 0.0}, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ElasticPile p;
        p.increments = 5;
        test::Setup_Elastic_Pile(p);
        test::Set_Load_Case(1, 1, 20000.0, 0.0);
        for (int32_t i = 1; i <= 7; ++i) g_Nodes.YNode[i] = c.y[i];
        const std::string report = test::Report_Case(1, 6, true).report;
        EXPECT_EQ(test::Value_After(report, "Number of zero deflection points = "), c.expected);
    }
}

// Deflections 0 everywhere but -1 at nodes 4 and 8 (h = 108 in, constant
// EI = R): the moments are 2R/h^2 at nodes 4 and 8 and -R/h^2 beside them,
// the shears (M(i+1) - M(i-1)) / 2h are +R/h^3 at nodes 3 and 7 and -R/h^3 at
// nodes 5 and 9.  Equal magnitudes: the node nearer the head keeps the
// maximum, node 4 at 3h = 27 ft for the moment, node 3 at 2h = 18 ft for the
// shear.
TEST(LoadCaseReport, EqualLargestValuesKeepTheNodeNearerTheHead) {
    test::ElasticPile p;
    p.increments = 10;
    test::Setup_Elastic_Pile(p);
    test::Set_Load_Case(1, 1, 20000.0, 0.0);
    g_Nodes.YNode[4] = g_Nodes.YNode[8] = -1.0;
    const std::string report = test::Report_Case(1, 6, true).report;
    const std::vector<std::string> lines = Lines(report);
    auto has = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
    EXPECT_TRUE(has("Depth of maximum bending moment  =    27.00000000 feet below pile head")) << report;
    EXPECT_TRUE(has("Depth of maximum shear force     =    18.00000000 feet below pile head")) << report;
    const LoadCaseResults& r = g_CaseResults;
    const double R = p.E * p.I, h = 108.0;
    EXPECT_NEAR(r.SummaryMaxMoment[1] / (2.0 * R / (h * h)), 1.0, 1e-12);
    EXPECT_NEAR(r.SummaryMaxShear[1] / (R / (h * h * h)), 1.0, 1e-12);
    EXPECT_EQ(r.i_NodeMaxMomentBySection[1][1], 4);
    EXPECT_EQ(r.i_NodeMaxShearBySection[1][1], 3);
}

// The results of a converged case looked at before it is reported, on the
// deflections of the test above with y = -Y at node 4 alone (h = 108 in,
// R = EI): the moments R (y(i-1) - 2y(i) + y(i+1)) / h^2 are M(3) = -R Y/h^2
// and M(4) = 2 R Y/h^2, and with R Y = 1.5e308 the product 2 R Y of M(4)
// leaves the range of doubles (1.797e308) while R Y does not: the shear of
// node 3, (M(4) - M(2)) / 2h, is the first value that is not finite.  The
// stress |M| c / I of node 3 (M(1) and M(2) are 0) is the first when the
// half-width c is 5e307 in, the soil reaction -Es y of node 4 when its
// modulus is infinite.  The look writes nothing and leaves the report as it
// is without it.
TEST(LoadCaseResults, TheFirstResultThatIsNotAFiniteNumber) {
    const double R = 29.0e6 * 2549.3533;
    struct Case {
        const char* name;
        double Y, width, es4;
        int32_t node;
        std::string quantity;
    } cases[] = {
        {"every result finite", 1.0, 24.0, 0.0, 0, ""},
        {"product 2 R Y of the moment of node 4 beyond the doubles", 1.5e308 / R, 24.0, 0.0, 3, "shear force"},
        {"stress of a half-width of 5e307 in", 1.0, 1.0e308, 0.0, 3, "total stress"},
        {"infinite soil modulus", 1.0, 24.0, HUGE_VAL, 4, "soil reaction"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ElasticPile p;
        p.increments = 10;
        p.width = c.width;
        const auto plant = [&] {
            test::Setup_Elastic_Pile(p);
            test::Set_Load_Case(1, 1, 20000.0, 0.0);
            g_Nodes.YNode[4] = -c.Y;
            g_Nodes.EsNode[4] = c.es4;
        };
        plant();
        NonFiniteResult bad;
        const test::WriterOutput looked = test::Capture_Outputs([&] { bad = fn_First_Non_Finite_Result(); });
        EXPECT_EQ(bad.node, c.node);
        EXPECT_EQ(bad.quantity, c.quantity);
        EXPECT_EQ(looked.report + looked.plot + looked.messages, "");
        if (c.node != 0) continue;
        const test::WriterOutput after = test::Report_Case(1, 6, true);
        plant();
        const test::WriterOutput alone = test::Report_Case(1, 6, true);
        EXPECT_EQ(after.report, alone.report);
        EXPECT_EQ(after.plot, alone.plot);
    }
}

// A pile with a section that is not elastic gets the note on nonlinear
// bending instead of the note on total stress; the narrow report has
// neither.
TEST(LoadCaseReport, StressNoteOfAPileWithANonlinearSection) {
    const std::string nonlinear =
        "\n\n* This analysis computed pile response using nonlinear moment-curvature rela-\n"
        "  tionships. Values of total stress due to combined axial and bending stresses\n"
        "  are computed only for elastic sections only and do not equal the actual\n"
        "  stresses in concrete and steel. Stresses in concrete and steel may be inter-\n"
        "  polated from the output for nonlinear bending properties relative to the\n"
        "  magnitude of bending moment developed in the pile.\n\n";
    for (bool narrow : {false, true}) {
        SCOPED_TRACE(narrow ? "narrow" : "wide");
        test::ElasticPile p;
        p.sections = 2;
        test::Setup_Elastic_Pile(p);
        g_Input.Options.b_NarrowReport = narrow;
        test::Set_Load_Case(1, 1, 20000.0, 0.0);
        test::Solve_Case();
        g_Input.Sections.SectionData[2].i_SecType = 2;  // a sliced section below the elastic one
        const std::string report = test::Report_Case(1, 6, true).report;
        EXPECT_EQ(report.find(nonlinear) != std::string::npos, !narrow) << report;
        EXPECT_EQ(report.find("* The above values of total stress"), std::string::npos);
    }
}

}  // namespace
}  // namespace torvi
