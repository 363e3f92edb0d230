// Figures that a run prints twice, checked against each other through the
// entry point: the pile-head shear of a deflection-and-slope head against
// the statics of its own node records and against a shear-and-slope case;
// the count of zero deflection points against the printed node table; the
// closing line of a report that holds a balance warning; the labels of the
// pushover and buckling plot records and of the pile-length table against
// the values they carry; every printed depth against the plot file's depth
// of the same point.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/drivers_fixture.h"
#include "tests/harness.h"
#include "tests/pile_inputs.h"
#include "tests/plot_file_parser.h"

namespace torvi {
namespace {

using test::DriverPile;
using test::Plot_Rows;
using test::PlotRow;

// The first line of the text that starts with `start` ("" when none).
std::string Line_Starting(const std::string& text, const std::string& start) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, start.size(), start) == 0) return line;
    return "";
}

// The number after "= " of a labelled report line, and its unit after it.
double Labelled_Value(const std::string& line, std::string* unit = nullptr) {
    const std::size_t at = line.find("= ");
    if (at == std::string::npos) return std::nan("");
    std::istringstream rest(line.substr(at + 2));
    double value = std::nan("");
    rest >> value;
    if (unit) rest >> *unit;
    return value;
}

// The "Line 10" records (x, y, M, V, p, EI) of load case lc.
std::vector<std::vector<double>> Node_Records(const std::string& plot, int lc) {
    std::vector<std::vector<double>> nodes;
    int current = 0;
    std::istringstream in(plot);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find("Line 9a:") != std::string::npos) current = std::atoi(line.substr(0, 5).c_str());
        if (current != lc || line.find("Line 10(") == std::string::npos) continue;
        std::vector<double> v;
        for (int k = 0; k < 6; ++k) v.push_back(std::strtod(line.substr(15 * k, 15).c_str(), nullptr));
        nodes.push_back(v);
    }
    return nodes;
}

// A deflection-and-slope head (load type 5) prints the head shear that
// balances the soil reactions of its own node records: with no distributed
// load, V(head) = V(tip) - integral of p (trapezoids over the nodes, the
// integration of the difference equations).  The same shear applied as a
// shear-and-slope head (load type 2, slope 0) gives back the deflection of
// the type-5 case.  A one-sided difference of the moments at the head
// printed 1.3 % (stiff clay) and 10 % (vuggy limestone) more.
TEST(PrintedFigures, HeadShearOfADeflectionAndSlopeHeadBalancesItsSoilReactions) {
    struct Soil {
        const char* name;
        std::string layers;
        double deflection;  // in
    } soils[] = {
        {"stiff clay with free water", "1\n3 0.0 100.0\n62.4 2000.0 0.005 500.0\n62.4 4000.0 0.005 500.0\n", 0.05},
        {"vuggy limestone", "1\n11 0.0 100.0\n140.0 1500.0\n140.0 1500.0\n", 0.01},
    };
    for (const Soil& s : soils) {
        SCOPED_TRACE(s.name);
        DriverPile p;
        p.soil = s.layers;
        p.cases = {"5 " + std::to_string(s.deflection) + " 0.0 0.0 1"};
        const test::RunResult fixed = test::Run_LGO(test::Driver_Input(p));
        ASSERT_EQ(fixed.status, 0) << fixed.report;
        const std::vector<std::vector<double>> nodes = Node_Records(fixed.plot, 1);
        ASSERT_EQ(nodes.size(), 201u);
        double integral = 0.0;
        for (std::size_t i = 0; i + 1 < nodes.size(); ++i)
            integral += 0.5 * (nodes[i + 1][0] - nodes[i][0]) * (nodes[i][4] + nodes[i + 1][4]);
        const double head_shear = nodes.front()[3];
        EXPECT_GT(head_shear, 0.0);
        // Seven significant digits of each record: a few in 1e7 of the shear.
        EXPECT_NEAR(head_shear, nodes.back()[3] - integral, 1e-6 * head_shear);
        // The summary record carries the same shear.
        ASSERT_EQ(Plot_Rows(fixed.plot, "Line 13").size(), 1u);
        EXPECT_EQ(Plot_Rows(fixed.plot, "Line 13")[0].v[0], head_shear);

        std::ostringstream shear;
        shear.precision(9);
        shear << head_shear;
        p.cases = {"2 " + shear.str() + " 0.0 0.0 1"};
        const test::RunResult free_to_move = test::Run_LGO(test::Driver_Input(p));
        ASSERT_EQ(free_to_move.status, 0) << free_to_move.report;
        const std::vector<std::vector<double>> moved = Node_Records(free_to_move.plot, 1);
        ASSERT_FALSE(moved.empty());
        // Within the convergence tolerance of 1e-5 in and the digits of the
        // shear.
        EXPECT_NEAR(moved.front()[1] / s.deflection, 1.0, 1e-3);
    }
}

// Deflections of a rock socket keep changing sign down the pile in ever
// smaller waves (below 1e-20 in); the count takes as zero what the node
// table prints as 0.00 (below 1e-12 in), and so gives the sign changes that
// the table shows (every node printed), at a small and at a large head
// deflection alike.  Counting every strict sign change gave 31 at 0.05 in.
TEST(PrintedFigures, ZeroDeflectionPointsAreTheSignChangesOfTheTable) {
    for (const char* head : {"0.001", "0.05", "1.0"}) {
        SCOPED_TRACE(head);
        DriverPile p;
        p.soil = "1\n10 0.0 100.0\n140.0 500.0 50000.0 50.0 0.0005\n140.0 500.0 50000.0 50.0 0.0005\n";
        p.cases = {std::string("5 ") + head + " 0.0 0.0 1"};
        const std::string input =
            test::Replaced(test::Driver_Input(p), "PrintSummaryOnly NO\n10\n", "PrintSummaryOnly NO\n1\n");
        const test::RunResult r = test::Run_LGO(input);
        ASSERT_EQ(r.status, 0) << r.report;
        // The deflection column of the table rows (the lines after the dashed
        // underline of the table, up to the first empty line).
        std::vector<double> y;
        std::istringstream in(r.report);
        std::string line;
        bool rows = false;
        while (std::getline(in, line)) {
            if (!rows) {
                rows = line.compare(0, 21, "---------- ----------") == 0;
                continue;
            }
            if (line.empty()) break;
            std::istringstream cells(line);
            double depth = 0.0, deflection = 0.0;
            cells >> depth >> deflection;
            y.push_back(deflection);
        }
        ASSERT_EQ(y.size(), 201u);
        int changes = 0;
        for (std::size_t i = 0; i + 1 < y.size(); ++i)
            if (y[i] * y[i + 1] < 0.0) ++changes;
        EXPECT_GE(changes, 4);
        EXPECT_EQ(Labelled_Value(Line_Starting(r.report, "Number of zero deflection points")), changes);
    }
}

// Warnings that are not counted: the balance warning 5501, which a pile of
// enormous bending stiffness (2e17 lb-in^2) prints (its moment imbalance is
// rounding, yet above 1 in-lb), and the plausibility note of the input echo
// on a unit weight outside its range (10 pcf, below 20 pcf for soil).  The
// status stays 0, and the closing lines do not say that no warning was
// generated: they name each kind the report holds.
TEST(PrintedFigures, AReportWithWarningsThatAreNotCountedDoesNotCloseWithoutWarnings) {
    const std::string balance =
        "Warnings on the force and moment balance (5501) are printed with the load-case results.\n";
    const std::string notes = "Warnings on possible input data errors are printed with the input data.\n";
    const struct {
        const char* name;
        const char* section_length;  // ft; 18 ft of a 2e17 lb-in^2 pipe prints 5501
        const char* unit_weight;     // pcf, at both ends of the layer
        bool balance_warning, input_note;
    } cases[] = {
        {"balance warning", "18.0", "50.0", true, false},
        {"plausibility note", "60.0", "10.0", false, true},
        {"both", "18.0", "10.0", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string input =
            "TORVIP10\n" + test::Pile_Options_US() + "SECTIONS\n1\n1\n11\n" + c.section_length +
            "\n3\n200000000\n610.0\n610.0\n12.7\n12.7\n23831.2\n23831.2\n1063255000.0\n1063255000.0\n"
            "SOIL LAYERS\n1\n1 0.0 70.0\n" +
            c.unit_weight + " 500.0 0.02\n" + c.unit_weight +
            " 1000.0 0.01\nLOADING\n1\n1 1 20000.0 0.0 100000.0 1\nEND\n";
        const test::RunResult r = test::Run_LGO(input);
        EXPECT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(r.report.find("**** Warning - POSSIBLE Solution ERROR 5501 ****") != std::string::npos,
                  c.balance_warning);
        EXPECT_EQ(r.report.find("**** Warning - Possible Input Data Error ****") != std::string::npos, c.input_note);
        EXPECT_EQ(r.report.find("No error or warning messages were generated by this analysis."), std::string::npos);
        const std::string closing = "\n\nNo error messages and no counted warning messages were generated by this "
                                    "analysis.\n" +
                                    (c.balance_warning ? balance : "") + (c.input_note ? notes : "") +
                                    "\n\nThe analysis ended normally. ";
        EXPECT_NE(r.report.find(closing), std::string::npos) << r.report.substr(r.report.size() - 400);
    }
}

// The pushover steps' "Line 17" names its fourth field the pile-head shear
// and its depths in inches, as they are: the report table prints the same
// shear and the depths in feet.  The buckling fit's parameters carry their
// own units (a per force, b a length per force), and the pile-length table
// heads its moments in in-lbs.
TEST(PrintedFigures, LabelsNameTheirValuesAndUnits) {
    DriverPile p;
    p.options = "ComputePushover YES\nComputePileBuckling YES\n";
    p.cases = {"1 20000.0 0.0 0.0 0"};
    p.blocks = "PILE PUSHOVER ANALYSIS DATA\n0\n1\n3\n1.5\n0.5\n0.0\n"
               "DATA PILE BUCKLING ANALYSIS\n0\n5\n20000.0\n0.0\n0.0\n0.0\n0.0\n10000000.0\n";
    const test::RunResult r = test::Run_LGO(test::Driver_Input(p));
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_TRUE(r.plot_problems.empty()) << test::Problems_Text(r.plot_problems);

    const std::vector<PlotRow> steps = Plot_Rows(r.plot, "Line 17:");
    ASSERT_EQ(steps.size(), 3u);
    const std::size_t table = r.report.find("Results of Push-over Analysis");
    ASSERT_NE(table, std::string::npos);
    for (const PlotRow& step : steps) {
        EXPECT_EQ(step.text,
                  "Line 17: point#, BC#, Top Y(in), Top V(lb), Mmax(in-lb), PO Shear(lb), X Mmax(in), X MaxV(in)");
        // Row "    k     Pin-head  ytop  Vtop  Mmax  Vmax  x(Mmax) x(Vmax)".
        const std::string start = "\n    " + std::to_string(static_cast<int>(step.v[0])) + "     Pin-head ";
        const std::size_t at = r.report.find(start, table);
        ASSERT_NE(at, std::string::npos);
        std::istringstream row(r.report.substr(at + start.size(), r.report.find('\n', at + 1) - at - start.size()));
        double ytop = 0.0, shear = 0.0, moment = 0.0, max_shear = 0.0, depth_moment = 0.0;
        row >> ytop >> shear >> moment >> max_shear >> depth_moment;
        EXPECT_NEAR(step.v[3], shear, 0.5);                  // printed to the pound
        EXPECT_NEAR(step.v[6] / 12.0, depth_moment, 1e-4);   // inches in the plot, feet in the report
        EXPECT_GT(step.v[6], 12.0);
    }

    const std::vector<PlotRow> fit = Plot_Rows(r.plot, "Line 17a");
    ASSERT_EQ(fit.size(), 1u);
    std::string a_unit, b_unit;
    const double a = Labelled_Value(Line_Starting(r.report, "Fitting parameter a (slope)"), &a_unit);
    const double b = Labelled_Value(Line_Starting(r.report, "Fitting parameter b (intercept)"), &b_unit);
    EXPECT_NEAR(a / fit[0].v[2], 1.0, 1e-4);
    EXPECT_NEAR(b / fit[0].v[3], 1.0, 1e-4);
    EXPECT_EQ(a_unit, "1/lbs");
    EXPECT_EQ(b_unit, "in/lbs");

    EXPECT_NE(r.report.find("\n    feet         inches        in-lbs          lbs \n"), std::string::npos);
    EXPECT_EQ(r.report.find("ln-lbs"), std::string::npos);
}

// ---------------------------------------------------------------------------
// Printed depths
// ---------------------------------------------------------------------------

// The cells of the rows of the first table at or after `from` whose
// underline starts with `underline`: the lines after it up to the first
// empty line.
std::vector<std::vector<std::string>> Rows_Under(const std::string& report, std::size_t from,
                                                 const std::string& underline) {
    std::vector<std::vector<std::string>> rows;
    if (from == std::string::npos) return rows;
    const std::size_t at = report.find("\n" + underline, from);
    if (at == std::string::npos) return rows;
    std::istringstream in(report.substr(report.find('\n', at + 1) + 1));
    std::string line;
    while (std::getline(in, line) && !line.empty()) {
        std::istringstream cells(line);
        std::vector<std::string> row;
        for (std::string cell; cells >> cell;) row.push_back(cell);
        rows.push_back(row);
    }
    return rows;
}

// The first line holding `start` at or after `from`, from there on.
std::string Line_After(const std::string& text, std::size_t from, const std::string& start) {
    if (from == std::string::npos) return "";
    const std::size_t at = text.find(start, from);
    if (at == std::string::npos) return "";
    return text.substr(at, text.find('\n', at) - at);
}

// The depth (in) of the node record whose column `c` (2 moment, 3 shear)
// is largest in magnitude, the node nearer the head on ties.
double Depth_Of_Largest(const std::vector<std::vector<double>>& nodes, std::size_t c) {
    double largest = -1.0, depth = std::nan("");
    for (const std::vector<double>& n : nodes)
        if (std::fabs(n[c]) > largest) {
            largest = std::fabs(n[c]);
            depth = n[0];
        }
    return depth;
}

// A depth as the report prints it (ft) and the plot file's depth of the same
// point (in).
struct DepthPair {
    double report_ft, plot_in;
    std::string where;
};

// Pushover rows against their "Line 17" records: cell 6 or 7, counted from
// 0, of the row (step, fixity, y, V, M, V, depth of M, depth of V) and field
// 6 or 7 of the record (step, type, y, V, M, V, depth of M, depth of V).
std::vector<DepthPair> Pushover_Depths(const test::RunResult& r, std::size_t column) {
    std::vector<DepthPair> out;
    const auto rows = Rows_Under(r.report, r.report.find("Results of Push-over Analysis"), "-------- ----------");
    const std::vector<PlotRow> steps = Plot_Rows(r.plot, "Line 17:");
    if (rows.size() != steps.size()) return out;
    for (std::size_t s = 0; s < rows.size(); ++s)
        out.push_back({std::stod(rows[s].at(column)), steps[s].v.at(column), "step " + rows[s][0]});
    return out;
}

// The output summary of every solved case against the node records of the
// case: the depth of the largest moment (c = 2) or shear (c = 3).
std::vector<DepthPair> Summary_Depths(const test::RunResult& r, const std::string& label, std::size_t c) {
    std::vector<DepthPair> out;
    for (int lc = 1; lc <= 3; ++lc) {
        const std::size_t at = r.report.find("Output Summary for Load Case No. " + std::to_string(lc) + ":");
        if (at == std::string::npos) continue;
        std::string unit;
        const double depth = Labelled_Value(Line_After(r.report, at, label), &unit);
        EXPECT_EQ(unit, "feet") << label;
        out.push_back({depth, Depth_Of_Largest(Node_Records(r.plot, lc), c), "case " + std::to_string(lc)});
    }
    return out;
}

// Every row of the node tables (every tenth node, the print increment of the
// driver pile) against its node record.
std::vector<DepthPair> Node_Table_Depths(const test::RunResult& r) {
    std::vector<DepthPair> out;
    const std::string heading = "Computed Values of Pile Loading and Deflection";
    int lc = 0;
    for (std::size_t at = r.report.find(heading); at != std::string::npos; at = r.report.find(heading, at + 1)) {
        const std::vector<std::vector<double>> nodes = Node_Records(r.plot, ++lc);
        const auto rows = Rows_Under(r.report, at, "---------- ----------");
        for (std::size_t k = 0; k < rows.size() && 10 * k < nodes.size(); ++k)
            out.push_back({std::stod(rows[k][0]), nodes[10 * k][0],
                           "case " + std::to_string(lc) + " node " + std::to_string(10 * k + 1)});
    }
    return out;
}

// The governing block of an LRFD run ("developed moment" or "developed
// shear"): its printed depth against the node record of the node it names
// (whose moment or shear it prints as the developed one), or, when
// `largest` is set, against the node of the largest shear of its
// combination.
std::vector<DepthPair> LRFD_Depths(const test::RunResult& r, const std::string& block, const std::string& node_label,
                                   const std::string& depth_label, const std::string& value_label, std::size_t c,
                                   bool largest) {
    const std::size_t at = r.report.find("The load case and pile section with the greatest level of " + block);
    const int combination = static_cast<int>(Labelled_Value(Line_After(r.report, at, "LRFD Load Case No.")));
    const int node = static_cast<int>(Labelled_Value(Line_After(r.report, at, node_label)));
    const std::vector<std::vector<double>> nodes = Node_Records(r.plot, combination);
    if (node < 1 || node > static_cast<int>(nodes.size())) return {};
    const std::vector<double>& record = nodes[static_cast<std::size_t>(node - 1)];
    // The value printed beside the depth is that of the node record, to the
    // digits printed (F15.2 or F15.0).
    EXPECT_NEAR(std::fabs(Labelled_Value(Line_After(r.report, at, value_label))), std::fabs(record[c]),
                1e-6 * std::fabs(record[c]) + 0.5)
        << block;
    std::string unit;
    const double depth = Labelled_Value(Line_After(r.report, at, depth_label), &unit);
    EXPECT_EQ(unit, "ft") << block;
    return {{depth, largest ? Depth_Of_Largest(nodes, c) : record[0],
             "combination " + std::to_string(combination) + " node " + std::to_string(node)}};
}

// Every depth column of a US report (the pushover table, the output summary
// of each case, the node table, the governing LRFD combinations) prints in
// feet the depth that the plot file holds in inches for the same point, and
// that depth lies on the 60-ft pile.  Soil moving 1 in (3 in for the
// shaft) down to 15 ft and not at all below 20 ft drives the largest shear
// of the piles well below the head (17.4 ft in the first pushover step), so
// that a depth printed in the wrong unit shows: 208.8 "ft" there.
TEST(PrintedFigures, EveryPrintedDepthIsThePlotDepthInFeetAndLiesOnThePile) {
    // Soil moving m in from the head to 15 ft, nothing below 20 ft.
    const auto movement = [](const char* m) {
        return std::string("SOIL MOVEMENTS\n3\n1 0.0 ") + m + "\n2 15.0 " + m + "\n3 20.0 0.0\n";
    };
    // The driver pipe, 60 ft on the elastic subgrade, under a shear and a
    // shear with a fixed head, pushed with both heads from 1.0 to 1.4 in.
    DriverPile pile;
    pile.length_ft = 60.0;
    pile.options = "UseSoilMovement ONE\nComputePushover YES\n";
    pile.cases = {"1 1000.0 0.0 0.0 1", "2 5000.0 0.0 0.0 1"};
    pile.blocks = movement("1.0") + "PILE PUSHOVER ANALYSIS DATA\n2\n1\n3\n1.4\n1.0\n0.0\n";
    // The LRFD drilled shaft of the examples, 60 ft in soft clay, with 3 in
    // of movement; and the same run with a tapered elastic-plastic pipe
    // (24 in, wall 0.5 in at the head to 0.375 in at the tip; shear capacity
    // 400 to 300 kips) and 1 in, for which the governing moment is also
    // reported at its node.
    const std::string example =
        test::Replaced(test::Read_File(std::string(TORVI_SOURCE_DIR) + "/examples/lrfd_drilled_shaft.lp10"),
                       "UseSoilMovement NO", "UseSoilMovement ONE");
    const std::string shaft = test::Replaced(example, "\nEND\n", "\n" + movement("3.0") + "END\n");
    std::string tapered = test::Replaced(example, "\nEND\n", "\n" + movement("1.0") + "END\n");
    const std::size_t sections = tapered.find("SECTIONS\n"), soil = tapered.find("SOIL LAYERS\n");
    tapered.replace(sections, soil - sections,
                    "SECTIONS\n1\n1\n12\n60.0\n400000.0\n300000.0\n3\n29000000.0\n9940000.0\n7535000.0\n24.0\n24.0\n"
                    "0.5\n0.375\n36.91371368\n27.83\n2549.353351\n1942.6\n");

    std::vector<test::RunResult> runs;
    for (const std::string& input : {test::Driver_Input(pile), shaft, tapered}) {
        runs.push_back(test::Run_LGO(input));
        ASSERT_EQ(runs.back().status, 0) << runs.back().messages;
    }
    const struct {
        const char* name;
        std::size_t run;
        std::function<std::vector<DepthPair>(const test::RunResult&)> depths;
    } columns[] = {
        {"pushover, depth to the largest moment", 0, [](const test::RunResult& r) { return Pushover_Depths(r, 6); }},
        {"pushover, depth to the largest shear", 0, [](const test::RunResult& r) { return Pushover_Depths(r, 7); }},
        {"output summary, depth of the largest moment", 0,
         [](const test::RunResult& r) { return Summary_Depths(r, "Depth of maximum bending moment", 2); }},
        {"output summary, depth of the largest shear", 0,
         [](const test::RunResult& r) { return Summary_Depths(r, "Depth of maximum shear force", 3); }},
        {"LRFD output summary, depth of the largest shear", 1,
         [](const test::RunResult& r) { return Summary_Depths(r, "Depth of maximum shear force", 3); }},
        {"node table, depth", 0, Node_Table_Depths},
        {"LRFD governing shear of the shaft", 1,
         [](const test::RunResult& r) {
             return LRFD_Depths(r, "developed shear", "Node Number of Maximum Shear Force",
                                "Depth of Maximum Developed Shear", "Maximum Developed Shear Force", 3, true);
         }},
        {"LRFD governing moment of the tapered pipe", 2,
         [](const test::RunResult& r) {
             return LRFD_Depths(r, "developed moment", "Node Number of Max. Developed Moment",
                                "Depth of Maximum Developed Moment", "Maximum Developed Bending Moment", 2, false);
         }},
        {"LRFD governing shear of the tapered pipe", 2,
         [](const test::RunResult& r) {
             return LRFD_Depths(r, "developed shear", "Node Number of Maximum Shear Force",
                                "Depth of Maximum Developed Shear", "Maximum Developed Shear Force", 3, false);
         }},
    };
    const double pile_ft = 60.0;
    for (const auto& column : columns) {
        SCOPED_TRACE(column.name);
        const std::vector<DepthPair> depths = column.depths(runs[column.run]);
        ASSERT_FALSE(depths.empty());
        bool below_head = false;
        for (const DepthPair& d : depths) {
            SCOPED_TRACE(d.where);
            // Two decimals at the least are printed: within 0.005 ft, which
            // no neighbouring node (0.3 ft or 0.6 ft away) meets.
            EXPECT_NEAR(d.report_ft, d.plot_in / 12.0, 0.005 + 1e-9);
            EXPECT_GE(d.report_ft, 0.0);
            EXPECT_LE(d.report_ft, pile_ft);
            EXPECT_GE(d.plot_in, 0.0);
            EXPECT_LE(d.plot_in, 12.0 * pile_ft);
            below_head = below_head || d.plot_in > 0.0;
        }
        EXPECT_TRUE(below_head) << "no depth of this column lies below the head";
    }
}

}  // namespace
}  // namespace torvi
