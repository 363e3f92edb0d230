// Pile-head response summary: the wide and narrow tables in US, SI and
// generic units, failed cases left out of the rows, the maxima and the
// "Line 13" records, the maxima lines, a run without any solved case, the
// LRFD summary, and the end of a whole run after the summary.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/fortran_format.h"
#include "core/plot_file.h"
#include "core/report_toolbox.h"
#include "core/run_state.h"
#include "input/input_model.h"
#include "pile/nodes.h"
#include "pile/pile_solution.h"
#include "report/echo.h"
#include "report/load_case_results.h"
#include "report/pile_head_summary.h"
#include "tests/harness.h"
#include "tests/pile_test_state.h"
#include "tests/plot_file_parser.h"
#include "tests/reader_fixture.h"
#include "tests/results_fixture.h"

namespace torvi {
namespace {

using test::Lines;

// One load case: its input and the results the case writer stored.
struct CaseData {
    int32_t type;
    double c1, c2, axial;
    double top_shear, top_y, top_slope, max_shear, max_moment;
    bool solved;
};

// Clean state, then the cases 1..n as the load-case loop leaves them.
void Fill(int32_t units, bool narrow, const std::vector<CaseData>& cases) {
    // Resets the pile run, the stored case results and the summary state in that order before any
    // option is set, so maxima, flags or counts from an earlier loop pass cannot leak into the
    // next one.
    test::Reset_Pile_Run();
    Reset_Load_Case_Results();
    Reset_Pile_Head_Summary();
    g_Input.Options.IUNITS = units;
    g_Input.Options.b_NarrowReport = narrow;
    PileHeadLoadData& loads = g_Input.PileHeadLoads;
    LoadCaseResults& r = g_CaseResults;
    // The load and result arrays are indexed from 1, so case lc sits in slot lc and slot 0 is
    // never written.
    loads.i_NumLoadCases = static_cast<int32_t>(cases.size());
    for (int32_t lc = 1; lc <= loads.i_NumLoadCases; ++lc) {
        const CaseData& c = cases[static_cast<std::size_t>(lc - 1)];
        loads.i_LoadType[lc] = c.type;
        loads.HeadCondition1[lc] = c.c1;
        loads.HeadCondition2[lc] = c.c2;
        loads.AxialThrust[lc] = c.axial;
        // A failed case keeps values here on purpose: they must not show.
        r.b_CaseSolved[lc] = c.solved ? -1 : 0;
        r.SummaryTopShear[lc] = c.top_shear;
        r.SummaryTopY[lc] = c.top_y;
        r.SummaryTopSlope[lc] = c.top_slope;
        r.SummaryMaxShear[lc] = c.max_shear;
        r.SummaryMaxMoment[lc] = c.max_moment;
    }
}

// Runs one Write_Pile_Head_Summary call and returns what it wrote to the report, the plot file and
// the messages; comma set to true gives numbers with a decimal comma, as the maxima test shows.
test::WriterOutput Run_Summary(bool comma = false) {
    return test::Capture_Outputs([] { Write_Pile_Head_Summary(); }, comma);
}

// The record takes the values in a different order from CaseData: top shear, top deflection, max
// moment, max shear, then slope. The trailing newline lets the expected records of several cases
// be joined end to end.
std::string Line13(int32_t units, const CaseData& c) {
    return Plot_Text(PlotRecord::Line13, {c.top_shear, c.top_y, c.max_moment, c.max_shear, c.top_slope}, {}, units) +
           "\n";
}

// Heading and loading-type definitions of a conventional run.
std::vector<std::string> Opening(int32_t units) {
    // The 80 dashes frame the title line above and below.
    const std::string dashes(80, '-');
    std::vector<std::string> lines = {"", dashes,
                                      "            Summary of Pile-head Responses for Conventional Analyses", dashes,
                                      "", "Definitions of Pile-head Loading Conditions:", ""};
    // Units 1 and 2 add five definition lines each; any other code, such as 3 for generic units,
    // adds none. The first SI line keeps its trailing blank because lines are compared exactly.
    if (units == 1) {
        lines.insert(lines.end(),
                     {"Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs",
                      "Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians",
                      "Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.",
                      "Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs",
                      "Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians"});
    } else if (units == 2) {
        lines.insert(lines.end(),
                     {"Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ",
                      "Load Type 2: Load 1 = Shear, V, kN, and Load 2 = Slope, S, radians",
                      "Load Type 3: Load 1 = Shear, V, kN, and Load 2 = Rot. Stiffness, R, kN-m/rad.",
                      "Load Type 4: Load 1 = Top Deflection, y, m, and Load 2 = Moment, M, kN-m",
                      "Load Type 5: Load 1 = Top Deflection, y, m, and Load 2 = Slope, S, radians"});
    }
    // Two blank lines separate the definitions from the table header.
    lines.insert(lines.end(), {"", ""});
    return lines;
}

// a is taken by value, so the caller's vector is not changed; b is appended and the copy returned.
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Wide header: Case 4, Type 5, then 10-wide cells, one blank before each
// cell but the first.  Narrow header: Case 4, Type 4, 12-wide cells, three
// blanks.
const std::string kWideRow1 = "Load" " " "Load " " " "          " " " "   Load   " " " "          " " " "   Axial  "
                              " " " Pile-head" " " " Pile-head" " " " Max Shear" " " "Max Moment";
const std::string kWideRow2 = "Case" " " "Type " " " " Pile-head" " " "   Type   " " " " Pile-head" " " "  Loading "
                              " " "Deflection" " " " Rotation " " " "  in Pile " " " "  in Pile ";
// The units row is the only row that changes between US and SI; the generic-units table leaves it
// out.
const std::string kWideUS = " No." " " " 1   " " " "  Load 1  " " " "    2     " " " "  Load 2  " " " "    lbs   "
                            " " "  inches  " " " "  radians " " " "    lbs   " " " "  in-lbs  ";
const std::string kWideSI = " No." " " " 1   " " " "  Load 1  " " " "    2     " " " "  Load 2  " " " "    kN    "
                            " " "  meters  " " " "  radians " " " "    kN    " " " "   kN-m   ";
const std::string kWideDashes = "----" " " "-----" " " "----------" " " "----------" " " "----------" " "
                                "----------" " " "----------" " " "----------" " " "----------" " " "----------";
// The narrow table has no load columns and no axial column, only case, type, the two pile-head
// responses and the two pile maxima.
const std::string kNarrowRow1 =
    "Load" "   " "    " "   " "  Pile-head " "   " "  Pile-head " "   " "  Max Shear " "   " " Max Moment ";
const std::string kNarrowRow2 =
    "Case" "   " "Load" "   " " Deflection " "   " "  Rotation  " "   " "   in Pile  " "   " "   in Pile  ";
const std::string kNarrowUS =
    " No." "   " "Type" "   " "   inches   " "   " "   radians  " "   " "     lbs    " "   " "   in-lbs   ";
const std::string kNarrowDashes =
    "----" "   " "----" "   " "------------" "   " "------------" "   " "------------" "   " "------------";

// Case 1: shear and moment; case 2: deflection and slope.
const std::vector<CaseData> kTwoCases = {
    {1, 20000.0, 0.0, 100000.0, 20000.0, 0.5, -0.0123456, -20000.0, 1234567.8, true},
    {5, 0.25, 0.0, 50000.0, 31000.0, 0.25, 0.0, -35000.0, 2.5e7, true},
};

// maxima holds the closing lines: both for US and SI, only the rotation line for generic units.
struct LayoutCase {
    const char* name;
    int32_t units;
    bool narrow;
    std::vector<std::string> table;  // header, units and dash rows, then the rows
    std::vector<std::string> maxima;
};

TEST(PileHeadSummary, TableLayoutsByUnitsAndWidth) {
    const std::vector<LayoutCase> cases = {
        {"wide US", 1, false,
         {kWideRow1, kWideRow2, kWideUS, kWideDashes,
          "  1 " " " "V, lb" " " "    20000." " " " M, in-lb " " " "      0.00" " " "   100000." " " "    0.5000"
          " " "  -0.01235" " " "   -20000." " " "  1234568.",
          "  2 " " " "y, in" " " "    0.2500" " " "  S, rad  " " " "      0.00" " " "    50000." " " "    0.2500"
          " " "      0.00" " " "   -35000." " " "  2.50E+07"},
         {"Maximum pile-head deflection = 0.5000000000 inches",
          "Maximum pile-head rotation   = -0.0123456000 radians = -0.707351 deg. "}},
        {"narrow US", 1, true,
         {kNarrowRow1, kNarrowRow2, kNarrowUS, kNarrowDashes,
          "  1 " "   " "  1 " "   " "    0.500000" "   " "   -0.012346" "   " "     -20000." "   " "    1234568.",
          "  2 " "   " "  5 " "   " "    0.250000" "   " "      0.0000" "   " "     -35000." "   " "   25000000."},
         {"Maximum pile-head deflection = 0.5000000000 inches",
          "Maximum pile-head rotation   = -0.0123456000 radians = -0.707351 deg. "}},
        {"wide SI", 2, false,
         {kWideRow1, kWideRow2, kWideSI, kWideDashes,
          "  1 " " " "V, kN" " " "    20000." " " "  M, kN-m " " " "      0.00" " " "   100000." " " "    0.5000"
          " " "  -0.01235" " " "   -20000." " " "  1234568.",
          "  2 " " " "y, m " " " "    0.2500" " " "  S, rad  " " " "      0.00" " " "    50000." " " "    0.2500"
          " " "      0.00" " " "   -35000." " " "  2.50E+07"},
         {"Maximum pile-head deflection = 0.5000000000 meters",
          "Maximum pile-head rotation   = -0.0123456000 radians = -0.707351 deg. "}},
        // Generic units: no definitions, no units row, blank label cells
        // that keep the columns in place, no deflection line.
        {"wide generic units", 3, false,
         {kWideRow1, kWideRow2, kWideDashes,
          "  1 " " " "     " " " "    20000." " " "          " " " "      0.00" " " "   100000." " " "    0.5000"
          " " "  -0.01235" " " "   -20000." " " "  1234568.",
          "  2 " " " "     " " " "    0.2500" " " "          " " " "      0.00" " " "    50000." " " "    0.2500"
          " " "      0.00" " " "   -35000." " " "  2.50E+07"},
         {"Maximum pile-head rotation   = -0.0123456000 radians = -0.707351 deg. "}},
    };
    for (const LayoutCase& t : cases) {
        SCOPED_TRACE(t.name);
        Fill(t.units, t.narrow, kTwoCases);
        // Zeroed so the test can see that the summary sets it: it ends up as the load type of the
        // last solved case, here 5 from case 2.
        g_Solution.i_PileHeadLoadType = 0;
        const test::WriterOutput out = Run_Summary();
        const std::vector<std::string> expected =
            Joined(Joined(Joined(Opening(t.units), t.table), {"", ""}), t.maxima);
        EXPECT_EQ(Lines(out.report), expected);
        // One record per solved case, in case order.
        EXPECT_EQ(out.plot, Line13(t.units, kTwoCases[0]) + Line13(t.units, kTwoCases[1]));
        EXPECT_EQ(out.messages, "");
        EXPECT_EQ(g_Run.i_ErrorStatus, 0);
        EXPECT_EQ(g_Solution.i_PileHeadLoadType, 5);
        // Each maximum is the value with the largest magnitude and keeps its sign: deflection 0.5
        // beats 0.25, and rotation -0.0123456 beats 0.0. It is shown as -0.707351 degrees, which
        // is -0.0123456 x 180 / pi.
        EXPECT_DOUBLE_EQ(g_HeadSummary.MaxHeadDeflection, 0.5);
        EXPECT_DOUBLE_EQ(g_HeadSummary.MaxHeadRotation, -0.0123456);
    }
}

// The rows between the table's dash row ("----" and a blank, unlike the
// dashes of the heading) and the first empty line after it.
std::vector<std::string> Rows(const std::string& report) {
    std::vector<std::string> rows;
    bool in = false;
    for (const std::string& l : Lines(report)) {
        if (!in) {
            in = l.compare(0, 5, "---- ") == 0;
            continue;
        }
        // Stops at the first empty line. If no dash row is found at all, the result is empty.
        if (l.empty()) break;
        rows.push_back(l);
    }
    return rows;
}

// Case 2 fails with values far above the others (deflection -9, moment 9e9). They must not reach a
// row, a record or a maximum, and case 3 keeps its own number in the rows.
TEST(PileHeadSummary, FailedCaseHasNoRowNoRecordAndNoShareInTheMaxima) {
    const std::vector<CaseData> cases = {
        kTwoCases[0],
        {4, -9.0, 5.0e6, 0.0, 9.0e5, -9.0, 0.5, 9.0e5, 9.0e9, false},
        {2, 15000.0, 0.002, 0.0, 15000.0, -0.3, 0.002, 15000.0, -987654.3, true},
    };
    Fill(1, false, cases);
    const test::WriterOutput out = Run_Summary();
    // Case 3 is type 2, so its labels are shear and slope. Its load 2 of 0.002 prints as "
    // 0.00200" and its zero axial load as "      0.00".
    EXPECT_EQ(Rows(out.report),
              (std::vector<std::string>{
                  "  1 " " " "V, lb" " " "    20000." " " " M, in-lb " " " "      0.00" " " "   100000." " "
                  "    0.5000" " " "  -0.01235" " " "   -20000." " " "  1234568.",
                  "  3 " " " "V, lb" " " "    15000." " " "  S, rad  " " " "   0.00200" " " "      0.00" " "
                  "   -0.3000" " " "   0.00200" " " "    15000." " " "  -987654."}));
    EXPECT_EQ(out.plot, Line13(1, cases[0]) + Line13(1, cases[2]));
    const std::vector<std::string> lines = Lines(out.report);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "Maximum pile-head deflection = 0.5000000000 inches");
    EXPECT_EQ(lines.back(), "Maximum pile-head rotation   = -0.0123456000 radians = -0.707351 deg. ");
    // Case 3 of type 2 is the last solved case, so its type is left behind rather than type 4 of
    // the failed case.
    EXPECT_EQ(g_Solution.i_PileHeadLoadType, 2);
}

struct MaximaCase {
    const char* name;
    int32_t units;
    bool comma;
    double y1, y2, slope1, slope2;
    const char* deflection_line;
    const char* rotation_line;
};

// Case 1 of type 1 and case 2 of type 3 solved; case 3 (type 4) failed with
// the largest values of all.
TEST(PileHeadSummary, MaximaLinesAreLeftJustified) {
    // The first case picks -0.7 over 0.5 by magnitude. The second has deflections of equal
    // magnitude, and the earlier 0.5 is kept. The third repeats the first with a decimal comma.
    const std::vector<MaximaCase> cases = {
        {"larger negative deflection", 1, false, 0.5, -0.7, 0.01, -0.005,
         "Maximum pile-head deflection = -0.7000000000 inches",
         "Maximum pile-head rotation   = 0.0100000000 radians = 0.572958 deg. "},
        {"a tie keeps the earlier case", 2, false, 0.5, -0.5, -0.01, 0.01,
         "Maximum pile-head deflection = 0.5000000000 meters",
         "Maximum pile-head rotation   = -0.0100000000 radians = -0.572958 deg. "},
        {"decimal comma", 1, true, 0.5, -0.7, 0.01, -0.005, "Maximum pile-head deflection = -0,7000000000 inches",
         "Maximum pile-head rotation   = 0,0100000000 radians = 0,572958 deg. "},
    };
    for (const MaximaCase& t : cases) {
        SCOPED_TRACE(t.name);
        // The failed third case has deflection -5 and slope 1.0, larger than either solved case,
        // so the expected lines prove it is ignored.
        Fill(t.units, false,
             {{1, 100.0, 0.0, 0.0, 100.0, t.y1, t.slope1, 100.0, 500.0, true},
              {3, 100.0, 1.0e6, 0.0, 100.0, t.y2, t.slope2, 100.0, 500.0, true},
              {4, -5.0, 0.0, 0.0, 100.0, -5.0, 1.0, 100.0, 500.0, false}});
        const std::vector<std::string> lines = Lines(Run_Summary(t.comma).report);
        ASSERT_GE(lines.size(), 4u);
        // The last four report lines are the two blank separators and the two maxima lines.
        EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
                  (std::vector<std::string>{"", "", t.deflection_line, t.rotation_line}));
        // Type 3 comes from case 2, the last solved case, not from type 4 of the failed case 3.
        EXPECT_EQ(g_Solution.i_PileHeadLoadType, 3);
    }
}

// Without a solved case there is no maximum to give: no maxima lines that
// would read as results, but a line that says so.
TEST(PileHeadSummary, NoSolvedCaseGivesHeaderOnlyAndNoMaxima) {
    Fill(1, false,
         {{1, 100.0, 0.0, 0.0, 100.0, 0.4, 0.01, 100.0, 500.0, false},
          {2, 100.0, 0.0, 0.0, 100.0, -0.6, 0.02, 100.0, 500.0, false}});
    g_Solution.i_PileHeadLoadType = 0;
    const test::WriterOutput out = Run_Summary();
    // The header, units and dash rows are written with no data rows under them, followed by two
    // blank lines and the no-solution line.
    EXPECT_EQ(Lines(out.report),
              Joined(Opening(1), {kWideRow1, kWideRow2, kWideUS, kWideDashes, "", "",
                                  "No load case has a solution, so there is no maximum pile-head deflection or rotation."}));
    EXPECT_EQ(out.plot, "");
    // No case was solved, so the load type keeps the zero set above.
    EXPECT_EQ(g_Solution.i_PileHeadLoadType, 0);
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
}

// An LRFD run lists its solved combinations only, each with its factored
// loads (14-wide cells, two blanks between), one "Line 13" per solved
// combination, and then the performance of the sections, where the
// combination without a solution is listed as failed, without values.
TEST(PileHeadSummary, LRFDRunListsSolvedCombinationsWithTheirFactoredLoads) {
    // The head conditions and axial load are zero here because the rows take their loads from the
    // factored LRFD values set below. Only the stored results and the solved flags matter.
    const std::vector<CaseData> cases = {
        {1, 0, 0, 0, 47500.0, 1.25, -0.008, 47500.0, 6.5e6, true},
        {1, 0, 0, 0, 44000.0, 9.0, -0.05, 44000.0, 9.9e6, false},
        {1, 0, 0, 0, 14000.0, 0.1, -0.0006, 14000.0, 1.1e6, true},
    };
    Fill(1, false, cases);
    // LRFD mode, with one section of type 11, makes the summary write the LRFD table and the
    // section performance part.
    g_Input.Options.b_LRFD = true;
    g_Input.Sections.i_NumSections = 1;
    g_Input.Sections.SectionData[1].i_SecType = 11;
    LRFDData& l = g_Input.LRFD;
    l.i_NumLRFDCases = 3;
    // Slot 0 of each array is unused, so the index matches the 1-based combination number.
    const double shear[4] = {0, 47500.0, 44000.0, 14000.0}, moment[4] = {0, 1.05e6, 1.05e6, 0.0},
                 axial[4] = {0, 425000.0, 355000.0, 280000.0};
    for (int32_t c = 1; c <= 3; ++c) {
        l.LRFD_FactoredShear[c] = shear[c];
        l.LRFD_FactoredMoment[c] = moment[c];
        l.LRFD_FactoredAxial[c] = axial[c];
        l.ResistFactorMoment[c] = l.ResistFactorShear[c] = 0.9;
        l.LRFD_CaseName[c] = "Combination " + std::to_string(c);
    }
    const test::WriterOutput out = Run_Summary();
    EXPECT_EQ(g_Run.i_ErrorStatus, 0);
    ASSERT_NE(out.report.find("Summary of Pile Responses for LRFD Analyses"), std::string::npos);
    // Builds an expected row: the combination number in 3 columns and a blank. Then each of seven
    // values follows with two blanks and a 14-wide field: factored shear, moment and axial, then
    // deflection, max moment, max shear and slope from the stored results.
    auto row = [&](int32_t c) {
        std::string text = Format_Integer(c, 3) + " ";
        for (double x : {shear[c], moment[c], axial[c], cases[static_cast<std::size_t>(c - 1)].top_y,
                         cases[static_cast<std::size_t>(c - 1)].max_moment, cases[static_cast<std::size_t>(c - 1)].max_shear,
                         cases[static_cast<std::size_t>(c - 1)].top_slope})
            text += "  " + Real_Field_Text(x, 14, false);
        return text;
    };
    // Combination 2 has no solution, so only rows 1 and 3 appear.
    EXPECT_EQ(Rows(out.report), (std::vector<std::string>{row(1), row(3)}));
    EXPECT_EQ(out.plot, Line13(1, cases[0]) + Line13(1, cases[2]));
    // The maximum deflection is 1.25 from combination 1, not the 9.0 stored for the failed
    // combination 2.
    EXPECT_NE(out.report.find("Maximum pile-head deflection = 1.2500000000 inches"), std::string::npos);

    const std::string perf = out.report.substr(out.report.find("LRFD Performance by Load Case Combination"));
    EXPECT_NE(perf.find("  2  FAIL - no solution was obtained for this load combination"), std::string::npos) << perf;
    EXPECT_NE(perf.find("1 LRFD load combinations have failed."), std::string::npos) << perf;
    EXPECT_EQ(test::Count_Of(perf, " Infinite "), 2);
}

// The elastic golden pile now runs to its normal end: both cases in the
// summary, one "Line 13" each, a plot file the checker accepts.
TEST(PileHeadSummary, GoldenElasticPileRunEndsNormally) {
    // Runs the whole program on the golden input file and collects the status, messages, report,
    // plot checks and any problems found in the plot file.
    const test::RunResult r =
        test::Run_LGO(test::Read_File(std::string(TORVI_SOURCE_DIR) + "/tests/data/elastic_pile_golden.lp10"));
    // Streams the run's messages when the status is not 0.
    EXPECT_EQ(r.status, 0) << r.messages;
    EXPECT_TRUE(r.plot_problems.empty()) << test::Problems_Text(r.plot_problems);
    // Rows are taken from the summary heading onward, so dash rows of earlier report tables are
    // not matched first.
    const std::vector<std::string> rows = Rows(r.report.substr(r.report.find("Summary of Pile-head Responses")));
    ASSERT_EQ(rows.size(), 2u);
    // The first 10 characters hold the case number and the type-1 shear label.
    EXPECT_EQ(rows[0].substr(0, 10), "  1  V, lb");
    EXPECT_EQ(rows[1].substr(0, 10), "  2  V, lb");
    EXPECT_NE(r.report.find("Maximum pile-head deflection = "), std::string::npos);
}

}  // namespace
}  // namespace torvi
