// Plot-file records: the layout of the catalogue records column by column,
// a whole run written through the catalogue writer and accepted by the plot
// file checker, and the checker finding each kind of fault.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/plot_file.h"
#include "core/run_files.h"
#include "input/input_model.h"
#include "input/plot_units.h"
#include "tests/harness.h"
#include "tests/plot_file_parser.h"

namespace torvi {
namespace {

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// Splits at each '\n'; a final newline adds no empty element, and a last piece without one is kept
// because substr with npos takes the rest. Empty text gives an empty vector.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        out.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

// Fields (written by hand) padded with blanks to column 104, then the text.
std::string At105(const std::string& fields, const std::string& text) {
    // The text starts at column 105 (index 104): 15 characters of fields get 89 blanks.
    return fields + Blanks(104 - fields.size()) + text;
}

TEST(PlotRecordCatalogue, WritesEachLayoutColumnByColumn) {
    // Zero as one 15-column ES15.7 field; the generic-units case expects -0.0 to print the same,
    // without a sign.
    const std::string es0 = "  0.0000000E+00";
    struct Case {
        const char* name;
        std::string actual, expected;
    };
    const Case cases[] = {
        {"Line 1: three I5 fields and nothing else", Plot_Text(PlotRecord::Line1, {3, 1, 1}, {}, 1), "    3    1    1"},
        {"Line 9", Plot_Text(PlotRecord::Line9, {2, 41, 1}, {}, 1),
         At105("    2   41    1", "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI")},
        {"Line 10, US, node number in I3", Plot_Text(PlotRecord::Line10, {72.0, -0.0123, 0.0, 1e5, 12.5, 7.3931e10}, {7}, 1),
         At105("  7.2000000E+01 -1.2300000E-02" + es0 + "  1.0000000E+05  1.2500000E+01  7.3931000E+10",
               "Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)")},
        {"Line 10, generic units take the SI text", Plot_Text(PlotRecord::Line10, {0.0, 0.0, 0.0, 0.0, 0.0, -0.0}, {123}, 3),
         At105(es0 + es0 + es0 + es0 + es0 + es0, "Line 10(123) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)")},
        {"Line 11: the fixed text in place of a count", Plot_Text(PlotRecord::Line11, {}, {3}, 1),
         At105("    0", "Line 11: Num. points on Ytop vs. Length curve for load case 3")},
        {"Line 4ace: count and a 10X gap", Plot_Text(PlotRecord::Line4ace, {12}, {2, 3}, 2),
         At105("   12", "Line 4ace : Num. ElastoPlastic M-EI-Crv Points Section 2, Thrust 3")},
        {"Line 13, SI", Plot_Text(PlotRecord::Line13, {-2.5, 0.01, 350.0, -2.5, 1e-120}, {}, 2),
         At105(" -2.5000000E+00  1.0000000E-02  3.5000000E+02 -2.5000000E+00  1.0000000-120",
               "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)")},
        {"Line 15: description right after eight fields",
         Plot_Text(PlotRecord::Line15, {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0}, {}, 1),
         "  1.0000000E+00  2.0000000E+00  3.0000000E+00  4.0000000E+00  5.0000000E+00  6.0000000E+00"
         "  7.0000000E+00  8.0000000E+00  Line 15: V, M, K22, K23, K32, K33, ytop, theta"},
        {"Line 17: two I5 fields and six reals", Plot_Text(PlotRecord::Line17, {1, 4, 0.5, 1e4, 2e6, 1e4, 84.0, 180.0}, {}, 1),
         At105("    1    4  5.0000000E-01  1.0000000E+04  2.0000000E+06  1.0000000E+04  8.4000000E+01  1.8000000E+02",
               "Line 17: point#, BC#, Top Y(in), Top V(lb), Mmax(in-lb), PO Shear(lb), X Mmax(in), X MaxV(in)")},
        {"Line 18 count record", Plot_Text(PlotRecord::Line18Count, {0, 0.0, 0.0}, {}, 2),
         At105("    0" + es0 + es0, "Line 18: Number of buckling points computed, Vtop, Mtop")},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
    // "Line 15" itself starts at column 123.
    EXPECT_EQ(cases[7].actual.find("Line 15"), 122u);
}

// A plot file of a whole pile analysis written through the catalogue: three
// sections of different kinds, one p-y curve, three load cases (the second
// without a solution, the third with a pile-length sweep), the stiffness
// matrix, a pushover in both head conditions and buckling points; the plot
// channel is set to the decimal comma of the report, which it must ignore.
std::string Whole_Run(int32_t units) {
    // IUNITS stays at `units` after the return; each test sets it back to 0.
    g_Input.Options.IUNITS = units;
    // Everything written to the plot channel inside the lambda is returned as the text.
    return test::Capture_Channel(g_Files.plot, [&] {
        Write_Plot(PlotRecord::Line1, {3, units, 1});
        Write_Plot(PlotRecord::Line2, {3});
        Write_Plot(PlotRecord::Line3a, {2});
        Write_Plot(PlotRecord::Line4acd, {3, 0.0, 5.0e3}, {1, 1});
        for (long long k = 1; k <= 3; ++k) Write_Plot(PlotRecord::Line5acd, {1.0e3 * k, 4.0e6, 2.5e-4 * k}, {1, 1, k});
        Write_Plot(PlotRecord::Line4ace, {2}, {1, 1});
        for (long long k = 1; k <= 2; ++k) Write_Plot(PlotRecord::Line5ace, {1.0e3 * k, 4.0e6, 2.5e-4 * k}, {1, 1, k});
        Write_Plot(PlotRecord::Line4acd, {1, 100.0, 6.0e3}, {1, 2});
        Write_Plot(PlotRecord::Line5acd, {1.0e3, 4.0e6, 2.5e-4}, {1, 2, 1});
        Write_Plot(PlotRecord::Line3e, {1});
        Write_Plot(PlotRecord::Line4e, {2, 0.0, 1.0e4});
        for (long long k = 1; k <= 2; ++k) Write_Plot(PlotRecord::Line5e, {1.0e3 * k, 7.0e7, 1.4e-5 * k}, {2, 1, k});
        Write_Plot(PlotRecord::Line3b, {1});
        Write_Plot(PlotRecord::Line4b, {1, 0.0, 1.0}, {3});
        Write_Plot(PlotRecord::Line5b, {1.0, 2.0, 0.5}, {3, 1, 1});
        Write_Plot(PlotRecord::Line6, {1});
        Write_Plot_Record({PlotField::Real(120.0), PlotField::Int(17)},
                          units == 1 ? "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. 1"
                                     : "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. 1");
        for (int k = 1; k <= 17; ++k)
            Write_Plot_Record({PlotField::Real(0.01 * k), PlotField::Real(24.0 * k)},
                              "Line 8(" + std::to_string(k) +
                                  (units == 1 ? "): y(in), p(lb/in), for elastic subgrade"
                                              : "): y(m),  p(kN/m),  for elastic subgrade"));
        // Three load cases of six nodes each, with the run's units as the third field.
        Write_Plot(PlotRecord::Line9, {3, 6, units});
        for (int32_t lc : {1, 2, 3}) {
            // The second field is 0 only for case 2, which then writes no node records. The fault
            // test finds this record by "    2    0".
            Write_Plot(PlotRecord::Line9a, {lc, lc == 2 ? 0 : 1});
            if (lc == 2) continue;
            // Node records are numbered 1 to 6 in order; deleting node 3 makes the checker report
            // "node number is not 3".
            for (int32_t i = 1; i <= 6; ++i)
                Write_Plot(PlotRecord::Line10, {10.0 * (i - 1), 0.1 / i, 1e3 * i, -50.0, -0.2, 7.0e10}, {i});
            if (lc == 1) {
                Write_Plot(PlotRecord::Line11, {}, {lc});
            } else {
                Write_Plot(PlotRecord::Line11a, {2}, {lc});
                Write_Plot(PlotRecord::Line12, {480.0, 0.2, 1e6, 1e4});
                Write_Plot(PlotRecord::Line12, {600.0, 0.1, 1e6, 1e4});
            }
        }
        for (int k = 0; k < 2; ++k) Write_Plot(PlotRecord::Line13, {1e4, 0.1, 1e6, 1e4, -0.001});
        Write_Plot(PlotRecord::Line14, {2});
        for (int k = 0; k < 2; ++k) Write_Plot(PlotRecord::Line15, {1e4, 1e6, 1, 2, 3, 4, 0.1, 0.01});
        Write_Plot(PlotRecord::Line16Pushover, {2, 1, 2});
        Write_Plot(PlotRecord::Line17, {1, 4, 0.1, 1e4, 1e6, 1e4, 84.0, 0.0});
        Write_Plot(PlotRecord::Line17, {2, 4, 0.2, 2e4, 2e6, 2e4, 84.0, 0.0});
        Write_Plot(PlotRecord::Line17aPushover, {2});
        Write_Plot(PlotRecord::Line17, {1, 5, 0.1, 3e4, 3e6, 3e4, 0.0, 0.0});
        Write_Plot(PlotRecord::Line17aBuckling, {2, 5e5, 1.0, 0.0});
        Write_Plot(PlotRecord::Line18, {1e5, 0.1, 1e6, 1e4});
        Write_Plot(PlotRecord::Line18, {2e5, 0.3, 2e6, 2e4});
    }, /*comma=*/true);  // a decimal-comma run: the plot file keeps the point
}

TEST(PlotFileChecker, AcceptsAWholeRunWrittenThroughTheCatalogue) {
    // Both the US and the SI text must pass.
    for (int32_t units : {1, 2}) {
        const std::string plot = Whole_Run(units);
        EXPECT_EQ(test::Problems_Text(test::Check_Plot_File(plot)), "") << "units " << units;
    }
    g_Input.Options.IUNITS = 0;
}

// Each case changes a sound US file in one way; the checker must name the
// fault (a part of its problem text) and the fault-free file passes.
TEST(PlotFileChecker, FindsEveryKindOfFault) {
    // One US run serves as the sound file that every fault copies.
    const std::vector<std::string> good = Lines(Whole_Run(1));
    g_Input.Options.IUNITS = 0;
    auto find = [&](const std::string& start) {
        for (std::size_t k = 0; k < good.size(); ++k)
            if (good[k].find(start) != std::string::npos) return k;
        ADD_FAILURE() << "no line with " << start;
        return std::size_t{0};
    };
    auto join = [](const std::vector<std::string>& lines) {
        std::string s;
        for (const std::string& l : lines) s += l + "\n";
        return s;
    };
    struct Fault {
        const char* name;
        std::function<void(std::vector<std::string>&)> change;
        const char* problem;
        // No fault below overrides this, so the checker treats each file as complete; a truncated
        // file is then a fault rather than an ended run.
        bool complete = true;
    };
    const Fault faults[] = {
        {"a Line 10 missing", [&](auto& f) { f.erase(f.begin() + find("Line 10(  3)")); }, "node number is not 3"},
        {"description one column late", [&](auto& f) { f[find("Line 9:")].insert(104, " "); },
         "no record description at column 105"},
        {"decimal comma", [&](auto& f) { f[find("Line 13:")][3] = ','; }, "decimal comma"},
        {"load cases out of sequence", [&](auto& f) { f[find("    2    0")].replace(0, 5, "    4"); },
         "Line 9a load number 4, expected 2"},
        {"SI text in a US run",
         [&](auto& f) {
             std::string& l = f[find("Line 12:")];
             l = l.substr(0, 104) + "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)";
         },
         "has the SI text"},
        {"a Line 13 missing", [&](auto& f) { f.erase(f.begin() + find("Line 13:")); },
         "Line 14 out of order: Line 13 expected"},
        {"Line 15 text without its two blanks",
         [&](auto& f) {
             std::string& l = f[find("Line 15:")];
             l.erase(120, 2);
         },
         "no record description"},
        {"Line 1 of 16 characters", [&](auto& f) { f[0] += " "; }, "15 characters"},
        {"the file stops after the load cases", [&](auto& f) { f.resize(find("Line 13:")); },
         "the file ends where Line 13 is expected"},
        {"a p-y point missing", [&](auto& f) { f.erase(f.begin() + find("Line 8(17)")); }, "Line 9 out of order"},
        {"a mantissa that starts with 0", [&](auto& f) { f[find("Line 12:")].replace(0, 15, "  0.4800000E+03"); },
         "is not ES15.7"},
        {"a curve point numbered twice", [&](auto& f) {
             std::string& l = f[find("CurvPnt#=3")];
             l.replace(l.size() - 1, 1, "2");
         },
         "labels are not 1, 1, 3"},
        {"a Line 17 of the fixed-head set in the pinned set",
         [&](auto& f) { f[find("    2    4")].replace(5, 5, "    5"); }, "head condition of the wrong set"},
    };
    // Each fault changes its own copy of the sound lines, so the faults never add up.
    for (const Fault& fault : faults) {
        std::vector<std::string> lines = good;
        fault.change(lines);
        // Only a part of the problem text is required, so other problems the change causes do not
        // fail the case.
        const std::string problems = test::Problems_Text(test::Check_Plot_File(join(lines), fault.complete));
        EXPECT_NE(problems.find(fault.problem), std::string::npos) << fault.name << ":\n" << problems;
    }
    // The unit of a p-y curve record follows the run.
    std::string si = Whole_Run(2);
    g_Input.Options.IUNITS = 0;
    // Nine characters, "depth (m)", of the first p-y record become the US text in an otherwise SI
    // file.
    si.replace(si.find("depth (m)"), 9, "depth (in)");
    EXPECT_NE(test::Problems_Text(test::Check_Plot_File(si)).find("does not match the run's units"), std::string::npos);
    // A run that ended with an error may stop after any record.
    std::vector<std::string> cut = good;
    // This is the same truncation that was a fault above, now checked as an incomplete run. It
    // yields no problems, and neither does an empty file.
    cut.resize(find("Line 13:"));
    EXPECT_EQ(test::Problems_Text(test::Check_Plot_File(join(cut), false)), "");
    EXPECT_EQ(test::Problems_Text(test::Check_Plot_File("", false)), "");
}

}  // namespace
}  // namespace torvi
