// LRFD runs: the factored loads and the thrust list of the loads echo, the
// batter transformation, the input checks of an LRFD run, the factored
// distributed loads at the nodes, the performance of the sections (factored
// capacities, Pass/FAIL, warning -400, sections without a capacity,
// combinations without a solution) and whole LRFD runs through the entry
// point: a drilled shaft in soft clay, and an elastic pile whose combination
// deflects as the closed form and as the plain load case of its factored
// loads.
//
// Expected values are worked by hand from the loads and factors in each
// test (sums of factor times load, thrust = axial force / resistance factor,
// linear interpolation of the nominal capacity, exact integrals of linear
// load profiles).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "core/fortran_format.h"
#include "core/run_state.h"
#include "core/unit_labels.h"
#include "core/warnings.h"
#include "input/input_model.h"
#include "section/mc_tables.h"
#include "pile/lrfd_distributed_loads.h"
#include "pile/nodes.h"
#include "pile/pile_solution.h"
#include "report/load_case_results.h"
#include "report/lrfd_echo.h"
#include "report/lrfd_performance.h"
#include "tests/drivers_fixture.h"
#include "tests/harness.h"
#include "tests/pile_test_state.h"
#include "tests/reader_fixture.h"
#include "tests/results_fixture.h"

namespace torvi {
namespace {

constexpr double kPi = 3.141592653589793;

// ---------------------------------------------------------------------------
// Loads echo: factored loads, thrust list, batter
// ---------------------------------------------------------------------------

// Two loading groups (dead and live) and three combinations; the third
// gives both resistance factors as 0, which the run takes as 0.75.
const char* const kTwoGroupsThreeCombinations =
    "LRFD LOADS\n2\n"
    "1  1  10000.0       0.0  200000.0  0\n"
    "2  2  20000.0  600000.0  100000.0  0\n"
    "LRFD FACTORS AND CASES\n3\n"
    "1  1.25 1.75 0 0 0 0 0 0 0 0 0 0 0  0.9 0.9\nStrength I\n"
    "2  0.9 1.75 11*0  0.75 0.9\nStrength I minimum dead\n"
    "3  1.4 12*0  0 0\nDead only\n";

struct Group {
    double shear, moment, axial;
};
const Group kDead = {10000.0, 0.0, 200000.0}, kLive = {20000.0, 600000.0, 100000.0};
struct Combination {
    double dead, live, phi_moment, phi_shear;
};
const Combination kCombinations[3] = {{1.25, 1.75, 0.9, 0.9}, {0.9, 1.75, 0.75, 0.9}, {1.4, 0.0, 0.75, 0.75}};

std::string Lrfd_Options(const char* extra = "") {
    return std::string(test::kOptionsUS) + "OPTIONS\nUseLRFD YES\n" + extra + "END OPTIONS\n";
}

test::WriterOutput Read_And_Echo(const std::string& blocks, const char* extra_options = "") {
    const test::ReadResult r = test::Read_Text(Lrfd_Options(extra_options) + blocks + "END\n");
    EXPECT_EQ(r.status, 0) << r.report;
    return test::Capture_Outputs([] { Write_LRFD_Loads_Echo(); });
}

bool Has_Line(const std::string& text, const std::string& line) {
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

TEST(LRFDEcho, FactoredLoadsAndThrustListOfTwoGroupsAndThreeCombinations) {
    const test::WriterOutput out = Read_And_Echo(kTwoGroupsThreeCombinations);
    ASSERT_EQ(g_Run.i_ErrorStatus, 0) << out.report;
    const LRFDData& l = g_Input.LRFD;

    // Factored loads: the sum of factor x group load (no batter).
    std::vector<double> thrusts;
    for (int32_t c = 1; c <= 3; ++c) {
        SCOPED_TRACE(c);
        const Combination& f = kCombinations[c - 1];
        const double h = f.dead * kDead.shear + f.live * kLive.shear;
        const double m = f.dead * kDead.moment + f.live * kLive.moment;
        const double v = f.dead * kDead.axial + f.live * kLive.axial;
        EXPECT_DOUBLE_EQ(l.LRFD_FactoredShear[c], h);
        EXPECT_DOUBLE_EQ(l.LRFD_FactoredMoment[c], m);
        EXPECT_DOUBLE_EQ(l.LRFD_FactoredAxial[c], v);
        EXPECT_TRUE(Has_Line(out.report, "Factored Horizontal Force = " + Format_Fixed(h, 24, 2) + " lbs"));
        EXPECT_TRUE(Has_Line(out.report, "Factored Vertical Force   = " + Format_Fixed(v, 24, 2) + " lbs"));
        EXPECT_TRUE(Has_Line(out.report, "Factored Moment           = " + Format_Fixed(m, 24, 2) + " in-lbs"));
        // The resistance factor used, 0.75 for the one given as 0, is the
        // one printed in both tables and the one the thrust is divided by.
        EXPECT_TRUE(Has_Line(out.report, "Structural Resistance Factor for Flexure = " +
                                             Format_Fixed(f.phi_moment, 5, 3)));
        thrusts.push_back(v / f.phi_moment);
    }
    // 425000 / 0.9, 355000 / 0.75, 280000 / 0.75 lb: ascending and distinct.
    std::vector<double> sorted = thrusts;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(l.i_NumLRFDThrusts, 3);
    ASSERT_EQ(g_Input.Thrusts.i_NumEIThrusts, 3);
    for (int32_t k = 1; k <= 3; ++k) {
        EXPECT_NEAR(l.LRFDThrustList[k], sorted[k - 1] / 1000.0, 1e-9);  // kips
        EXPECT_EQ(g_Input.Thrusts.EIThrustList[k], l.LRFDThrustList[k]);
        EXPECT_TRUE(Has_Line(out.report, Format_Integer(k, 4) + Format_Fixed(sorted[k - 1], 16, 3)));  // lb
    }
    EXPECT_EQ(l.LRFDCaseThrustIndex[1], 2);  // 472222.2
    EXPECT_EQ(l.LRFDCaseThrustIndex[2], 3);  // 473333.3
    EXPECT_EQ(l.LRFDCaseThrustIndex[3], 1);  // 373333.3

    EXPECT_TRUE(Has_Line(out.report, "Factored Load =  1.25*DL + 1.75*LL "));
    EXPECT_TRUE(Has_Line(out.report, "Factored Load =  1.40*DL "));
    std::string dead_only = "  3    1.40";
    for (int k = 0; k < 12; ++k) dead_only += "    -- ";
    EXPECT_TRUE(Has_Line(out.report, dead_only + "   0.75   0.75   Dead only"));
    EXPECT_TRUE(Has_Line(out.report, "   2    Live Load   (LL)      20000.00     600000.00     100000.00        0"));
    EXPECT_TRUE(Has_Line(out.report, "Live Loads   (LL)      20000.00     600000.00     100000.00         1"));
}

// Two combinations with the same nominal thrust share one entry and its
// position; a combination without a dead-load factor starts its line " +".
TEST(LRFDEcho, RepeatedThrustIsKeptOnceAndBothCombinationsPointToIt) {
    const test::WriterOutput out = Read_And_Echo(
        "LRFD LOADS\n1\n1  2  1000.0  0.0  90000.0  0\n"
        "LRFD FACTORS AND CASES\n2\n1  0 1.0 11*0  0.9 0.9\nA\n2  0 2.0 11*0  1.8 0.9\nB\n");
    const LRFDData& l = g_Input.LRFD;
    EXPECT_EQ(l.i_NumLRFDThrustsRaw, 2);
    ASSERT_EQ(l.i_NumLRFDThrusts, 1);
    EXPECT_DOUBLE_EQ(l.LRFDThrustList[1], 100.0);  // 90000 / 0.9 lb = 180000 / 1.8 lb = 100 kips
    EXPECT_EQ(l.LRFDCaseThrustIndex[1], 1);
    EXPECT_EQ(l.LRFDCaseThrustIndex[2], 1);
    EXPECT_TRUE(Has_Line(out.report, "Factored Load =  + 1.00*LL "));
}

// A batter of 10 degrees: H = 1000, V = 0 becomes the transverse shear
// H cos 10 = 984.81 and the axial force -H sin 10 = -173.65; a batter of
// 0.5e-6 rad leaves the loads as they are and prints no transformation.
TEST(LRFDEcho, BatterTurnsHorizontalForceIntoShearAndAxialForce) {
    const char* blocks =
        "LRFD LOADS\n1\n1  5  1000.0  0.0  0.0  0\n"
        "LRFD FACTORS AND CASES\n1\n1  0 0 0 0 1.0 8*0  0.9 0.9\nWind\n";
    struct Case {
        const char* batter_block;
        double shear, axial;
        bool section;
    };
    const double ten = 10.0 * kPi / 180.0;
    for (const Case& c : {Case{"PILE BATTER AND SLOPE\n0.0\n10.0\n", 1000.0 * std::cos(ten), -1000.0 * std::sin(ten), true},
                          Case{"PILE BATTER AND SLOPE\n0.0\n0.0000286\n", 1000.0, 0.0, false}}) {
        SCOPED_TRACE(c.batter_block);
        const test::WriterOutput out = Read_And_Echo(std::string(c.batter_block) + blocks);
        const LRFDData& l = g_Input.LRFD;
        EXPECT_NEAR(l.LRFD_FactoredShear[1], c.shear, 1e-9);
        EXPECT_NEAR(l.LRFD_FactoredAxial[1], c.axial, 1e-9);
        EXPECT_EQ(out.report.find("Factored Loads Transformed for Pile Batter") != std::string::npos, c.section);
        if (c.section) {
            // Unlike the table of factored loads, the transformed table
            // puts the name right after the axial force.
            EXPECT_TRUE(Has_Line(out.report, "        1                    984.81               0.00            -173.65Wind"));
            EXPECT_TRUE(Has_Line(out.report, "Pile PileBatter =  10.000 degrees"));
            // The thrust list is built from the transformed axial force.
            EXPECT_NEAR(l.LRFDThrustList[1], -1000.0 * std::sin(ten) / 0.9 / 1000.0, 1e-12);
        }
    }
}

// Input faults of an LRFD run, each refused with its numbered error.
TEST(LRFDEcho, InputFaultsEndTheRunWithTheirInputErrors) {
    struct Case {
        const char* name;
        std::string blocks;
        int32_t status;
        const char* text;
    };
    // A 10 ft steel pipe, so that the pile itself passes the echo's checks.
    const std::string kPipeSection = "SECTIONS\n1\n1\n4\n10.0\n0\n24.0\n0.5\n36000.0\n29000000.0\n";
    const std::string factors = "LRFD FACTORS AND CASES\n1\n1  1.0 12*0  0.9 0.9\nOne\n";
    const std::string loads = "LRFD LOADS\n1\n1  1  1000.0  0.0  0.0  0\n";
    const std::vector<Case> cases = {
        {"no LRFD LOADS", factors, 180, "holds no unfactored LRFD loads."},
        {"no LRFD FACTORS AND CASES", loads, 180, "holds no LRFD load combinations."},
        {"decreasing depths", "LRFD LOADS\n1\n1  1  1000.0  0.0  0.0  3\n1 0.0 5.0\n2 60.0 5.0\n3 48.0 5.0\n" + factors,
         126, "The depths of the distributed load of LRFD load 1 decrease from point 2 to point 3."},
        {"load type 14", "LRFD LOADS\n1\n1  14  1000.0  0.0  0.0  0\n" + factors, 124, "the LRFD load types are 1 to 13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::RunResult r = test::Run_LGO("TORVIP10\n" + Lrfd_Options() +
                                                kPipeSection + "SOIL LAYERS\n1\n16 0 10\n60 100\n60 200\n" +
                                                c.blocks + "END\n");
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.report.find(c.text), std::string::npos) << r.report;
        EXPECT_NE(r.messages.find(c.text), std::string::npos);
    }
    // A bending-properties-only run has no loads to factor: refused rather
    // than run without a single thrust.
    const test::RunResult eionly = test::Run_LGO(
        "TORVIP10\n" + std::string(test::kOptionsEI) + "OPTIONS\nUseLRFD YES\nEND OPTIONS\n" + kPipeSection + loads +
        factors + "END\n");
    EXPECT_EQ(eionly.status, 180);
    EXPECT_NE(eionly.report.find("(ComputeEIOnly YES); such a run analyses no loads."), std::string::npos);
}

// ---------------------------------------------------------------------------
// Distributed loads at the nodes
// ---------------------------------------------------------------------------

// Pile of 100 in in 10 increments (h = 10 in).  Type 1: two uniform groups
// of 5 and 2 lb/in over the whole pile; type 2: 10 lb/in from 27 in down;
// type 3: zero down to a step at 48 in, then 6 lb/in.
void Three_Load_Types() {
    test::Reset_Pile_Run();
    Reset_LRFD_Nodal_Loads();
    Reset_Unit_Labels();
    g_Input.Options.IUNITS = 1;
    Set_Unit_Labels(1);
    g_Input.Options.NumPileIncrements = 10;
    g_Input.Sections.PileLength = 100.0;
    Place_Nodes();
    LRFDData& l = g_Input.LRFD;
    struct Profile {
        int32_t type;
        std::vector<double> z, p;
    };
    const std::vector<Profile> groups = {{1, {0, 100}, {5, 5}},
                                         {2, {27, 100}, {10, 10}},
                                         {3, {0, 48, 48, 100}, {0, 0, 6, 6}},
                                         {1, {0, 100}, {2, 2}}};
    l.i_NumLRFDLoads = static_cast<int32_t>(groups.size());
    for (int32_t j = 1; j <= l.i_NumLRFDLoads; ++j) {
        const Profile& g = groups[static_cast<std::size_t>(j - 1)];
        l.LRFDLoadType[j] = g.type;
        l.LRFDNumDistPoints[j] = static_cast<int32_t>(g.z.size());
        for (std::size_t m = 0; m < g.z.size(); ++m) {
            l.LRFDDistDepth[m + 1][j] = g.z[m];
            l.LRFDDistLoad[m + 1][j] = g.p[m];
        }
    }
    l.i_NumLRFDCases = 1;
    l.LRFDFactors[1][1] = 1.5;
    l.LRFDFactors[2][1] = 2.0;
    l.LRFDFactors[3][1] = 0.5;
}

TEST(LRFDDistributedLoads, NodalAveragesAndFactoredSumsMatchTheExactIntegrals) {
    Three_Load_Types();
    // Called once per combination, as the load-case loop does: the second
    // call must give the same nodal loads, not add to the first.
    test::Capture_Outputs([] {
        Compute_LRFD_Distributed_Loads();
        Compute_LRFD_Distributed_Loads();
    });
    const auto& q = g_LRFDNodalLoads.LRFD_UnfactoredNodalLoad;
    // Node i lies at 10 (i - 1) in.
    struct Row {
        int32_t node;
        double type1, type2, type3;
    };
    const std::vector<Row> rows = {
        {1, 7.0, 0.0, 0.0},   // head: half interval [0, 5]; 5 + 2 uniform
        {3, 7.0, 0.0, 0.0},   // [15, 25]: above the first point of type 2
        {4, 7.0, 8.0, 0.0},   // [25, 35]: 10 lb/in over 8 of 10 in
        {5, 7.0, 10.0, 0.0},  // [35, 45]
        {6, 7.0, 10.0, 4.2},  // [45, 55]: 0 over 3 in, 6 over 7 in (the step)
        {7, 7.0, 10.0, 6.0},
        {11, 7.0, 10.0, 6.0},  // tip: half interval [95, 100]
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.node);
        EXPECT_NEAR(q[r.node][1], r.type1, 1e-12);
        EXPECT_NEAR(q[r.node][2], r.type2, 1e-12);
        EXPECT_NEAR(q[r.node][3], r.type3, 1e-12);
        EXPECT_NEAR(fn_LRFD_Factored_Load(r.node, 1), 1.5 * r.type1 + 2.0 * r.type2 + 0.5 * r.type3, 1e-12);
    }

    // The sums write their block of every loaded type at every call.
    const test::WriterOutput out = test::Capture_Outputs([] { Compute_LRFD_Distributed_Loads(); });
    EXPECT_EQ(test::Count_Of(out.report, "Distributed Lateral Loads for LRFD:"), 3);
    // The type-2 block lists the loaded nodes only, from 30 in down.
    const std::string live = out.report.substr(out.report.find("due to Live Loads"));
    EXPECT_EQ(live.find("     20.00"), std::string::npos);
    EXPECT_NE(live.find("     30.00         8.00\n"), std::string::npos) << live;
}

// ---------------------------------------------------------------------------
// Performance of the sections
// ---------------------------------------------------------------------------

// Clean state for the table writer: n combinations, the wide layout of
// moment columns (or with shear columns), US units.
void Performance_State(int32_t combinations, int32_t sections, bool shear_columns = false) {
    test::Reset_Pile_Run();
    Reset_Load_Case_Results();
    Reset_LRFD_Performance();
    Reset_Warnings();
    g_Input.Options.IUNITS = 1;
    g_Input.Options.b_LRFD = true;
    g_Input.LRFD.i_NumLRFDCases = combinations;
    g_Input.PileHeadLoads.i_NumLoadCases = combinations;
    g_Input.Sections.i_NumSections = sections;
    for (int32_t c = 1; c <= combinations; ++c) g_CaseResults.b_CaseSolved[c] = -1;
    LRFDPerformanceState& p = g_LRFDPerformance;
    p.LRFD_ColumnCodes.fill(kLRFDNoColumn);
    const std::vector<int32_t> codes = shear_columns
                                           ? std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11}
                                           : std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    std::copy(codes.begin(), codes.end(), p.LRFD_ColumnCodes.begin() + 1);
    p.Table_Column_Width = 12;
    p.Table_Indent = 1;
}

// Table rows of a report, split into their items.
std::vector<std::vector<std::string>> Table_Rows(const std::string& report) {
    std::vector<std::vector<std::string>> rows;
    bool in = false;
    for (const std::string& line : test::Lines(report)) {
        if (!in) {
            in = line.compare(0, 5, "---- ") == 0;
            continue;
        }
        if (line.empty()) break;
        std::istringstream items(line);
        std::vector<std::string> row;
        for (std::string item; items >> item;) row.push_back(item);
        rows.push_back(row);
    }
    return rows;
}

// A reinforced section (type 1) with nominal capacities 1.0e7 and 1.2e7
// in-lb at 100 and 200 kips, and an elastic section (type 11) that carries
// an enormous moment.  phi = 0.75.  Combination 1 lies below the first
// factored thrust (0.75 x 100000 lb), combination 2 above the last, and
// combination 3 at 112500 lb, halfway: 0.75 x 1.1e7 = 8.25e6 in-lb, which
// its moment of -8.25e6 in-lb reaches exactly.
TEST(LRFDPerformance, CapacityByThrustAndAFractionOfExactlyOneFails) {
    Performance_State(3, 2);
    LRFDData& l = g_Input.LRFD;
    l.i_NumLRFDThrusts = 2;
    l.LRFDThrustList[1] = 100.0;
    l.LRFDThrustList[2] = 200.0;
    g_Input.Sections.SectionData[1].i_SecType = 1;
    g_Input.Sections.SectionData[2].i_SecType = 11;
    g_MC.NomMomentCapacity[1][1] = 1.0e7;
    g_MC.NomMomentCapacity[1][2] = 1.2e7;
    const double axial[4] = {0, 60000.0, 160000.0, 112500.0}, moment[4] = {0, 5.0e6, 8.9e6, -8.25e6};
    const double capacity[4] = {0, 0.75 * 1.0e7, 0.75 * 1.2e7, 0.75 * 1.1e7};
    for (int32_t c = 1; c <= 3; ++c) {
        l.ResistFactorMoment[c] = l.ResistFactorShear[c] = 0.75;
        l.LRFD_FactoredAxial[c] = axial[c];
        g_CaseResults.MaxMomentBySection[1][c] = moment[c];
        g_CaseResults.MaxMomentBySection[2][c] = 1.0e15;
    }
    const test::WriterOutput out = test::Capture_Outputs([] { Print_LRFD_Performance_Table(); });
    const LRFDPerformanceState& p = g_LRFDPerformance;
    for (int32_t c = 1; c <= 3; ++c) {
        SCOPED_TRACE(c);
        EXPECT_DOUBLE_EQ(p.LRFD_FactoredMomentCap[c][1], capacity[c]);
        EXPECT_DOUBLE_EQ(p.LRFD_MomentFraction[c][1], std::fabs(moment[c]) / capacity[c]);
    }
    const auto rows = Table_Rows(out.report);
    ASSERT_EQ(rows.size(), 6u) << out.report;
    EXPECT_EQ(rows[0][6], "Pass");
    EXPECT_EQ(rows[2][6], "Pass");  // 8.9 / 9.0
    EXPECT_EQ(rows[4][6], "FAIL");  // exactly 1.0
    // The elastic section never fails: no capacity, no fraction.
    // (Its rows carry no combination number: section, factor, capacity...)
    for (int32_t r : {1, 3, 5}) {
        const auto& row = rows[static_cast<std::size_t>(r)];
        EXPECT_EQ(row[0], "2");
        EXPECT_EQ(row[2], "Infinite");
        EXPECT_EQ(row[4], "N/A");
        EXPECT_EQ(row[5], "N/A");
    }
    EXPECT_EQ(g_Warnings.WarnCount[400], 1);
    EXPECT_NE(out.report.find("\n1 LRFD load combinations have failed.\n"), std::string::npos);
    EXPECT_EQ(p.i_GovMomentCase, 3);
    EXPECT_EQ(p.i_GovMomentSection, 1);
}

// A pipe of plastic moment 2e6 in-lb with phi = 0.9: capacity 1.8e6.  The
// section has no shear capacity: its shear check is N/A, never Pass, and
// the closing lines do not claim that everything passed.  Combination 2 has
// no solution: it is listed as failed, with none of the values left in its
// slots.  A node kept from an earlier table is cleared.
TEST(LRFDPerformance, MissingCapacityAndUnsolvedCombinationAreNeverPass) {
    Performance_State(2, 1, true);
    LRFDData& l = g_Input.LRFD;
    SectionRecord& rec = g_Input.Sections.SectionData[1];
    rec.i_SecType = 12;
    rec.i_SecShape = 3;
    g_Nodes.MpNode[5] = 2.0e6;
    for (int32_t c = 1; c <= 2; ++c) {
        l.ResistFactorMoment[c] = l.ResistFactorShear[c] = 0.9;
        g_CaseResults.MaxMomentBySection[1][c] = 1.0e6;
        g_CaseResults.MaxShearBySection[1][c] = 5.0e4;
        g_CaseResults.i_NodeMaxMomentBySection[1][c] = 5;
        g_CaseResults.i_NodeMaxShearBySection[1][c] = 3;
    }
    g_CaseResults.b_CaseSolved[2] = 0;
    g_CaseResults.MaxMomentBySection[1][2] = 7.77e7;  // stale: must not show
    g_LRFDPerformance.LRFD_MomentNode[1][1] = 9;       // stale: must be cleared

    const test::WriterOutput out = test::Capture_Outputs([] { Print_LRFD_Performance_Table(); });
    const LRFDPerformanceState& p = g_LRFDPerformance;
    EXPECT_DOUBLE_EQ(p.LRFD_FactoredMomentCap[1][1], 0.9 * 2.0e6);
    EXPECT_EQ(p.LRFD_MomentNode[1][1], 0);
    EXPECT_EQ(p.LRFD_ShearNode[1][1], 3);
    const auto rows = Table_Rows(out.report);
    ASSERT_EQ(rows.size(), 2u) << out.report;
    EXPECT_EQ(rows[0][6], "Pass");
    EXPECT_EQ(rows[0][8], "N/A");   // shear capacity
    EXPECT_EQ(rows[0][10], "N/A");  // shear fraction
    EXPECT_EQ(rows[0][11], "N/A");  // shear Pass/Fail
    EXPECT_EQ(rows[1][0], "2");
    EXPECT_EQ(rows[1][1], "FAIL");
    EXPECT_EQ(out.report.find("7.77"), std::string::npos);
    EXPECT_EQ(out.report.find("All LRFD load combinations have passed"), std::string::npos);
    EXPECT_NE(out.report.find("\n1 LRFD load combinations have failed.\n"), std::string::npos);
    EXPECT_NE(out.report.find("\n1 checks could not be made"), std::string::npos);
    EXPECT_EQ(g_Warnings.WarnCount[400], 0);
}

// A section with input moment-EI curves at its own thrusts of 0 and 100000
// lb, largest moments 5000 and 6000 kip-in in its tables.  With phi = 0.9
// and a factored axial force of 45000 lb (nominal 50000 lb) the capacity is
// 0.9 x 5500 kip-in = 4.95e6 in-lb, in the unit of the developed moments.
TEST(LRFDPerformance, InputCurveSectionIsComparedInTheUnitOfTheMoments) {
    Performance_State(1, 1);
    LRFDData& l = g_Input.LRFD;
    SectionRecord& rec = g_Input.Sections.SectionData[1];
    rec.i_SecType = 13;
    rec.i_SecUserNumThrusts = 2;
    rec.SecUserThrust[1] = 100000.0;  // given in either order
    rec.SecUserThrust[2] = 0.0;
    const double largest[3] = {0, 6000.0, 5000.0};
    g_MC.i_NumSectionThrusts[1] = 2;
    for (int32_t t = 1; t <= 2; ++t) {
        g_MC.SectionThrust[1][t] = rec.SecUserThrust[t] / 1000.0;  // the thrust of row t, kips
        g_MC.i_NumMEIPoints[1][t] = 3;
        g_MC.SectionMoment[1][t][1] = 0.0;
        g_MC.SectionMoment[1][t][2] = largest[t];
        g_MC.SectionMoment[1][t][3] = 0.9 * largest[t];
    }
    l.ResistFactorMoment[1] = l.ResistFactorShear[1] = 0.9;
    l.LRFD_FactoredAxial[1] = 45000.0;
    g_CaseResults.MaxMomentBySection[1][1] = 4.0e6;
    test::Capture_Outputs([] { Print_LRFD_Performance_Table(); });
    EXPECT_NEAR(g_LRFDPerformance.LRFD_FactoredMomentCap[1][1], 4.95e6, 1e-6);
    EXPECT_NEAR(g_LRFDPerformance.LRFD_MomentFraction[1][1], 4.0 / 4.95, 1e-12);
}

// A tapered elastic-plastic section: the node with the largest fraction of
// its own factored plastic moment governs and is reported with its depth.
TEST(LRFDPerformance, TaperedSectionReportsTheNodeOfItsLargestFraction) {
    Performance_State(1, 1);
    g_Input.Options.NumPileIncrements = 10;
    g_Input.Sections.PileLength = 240.0;
    Place_Nodes();
    g_Nodes.i_TopNodeInSection[1] = 1;
    g_Nodes.i_BottomNodeInSection[1] = 11;
    SectionRecord& rec = g_Input.Sections.SectionData[1];
    rec.i_SecType = 12;
    rec.i_SecShape = 2;
    rec.b_SecTapered = true;
    g_Input.LRFD.ResistFactorMoment[1] = g_Input.LRFD.ResistFactorShear[1] = 0.8;
    for (int32_t i = 1; i <= 11; ++i) {
        g_Nodes.MpNode[i] = 1.0e6 * (2.0 - 0.1 * (i - 1));  // 2.0e6 at the head to 1.0e6 at the tip
        g_CaseResults.MomentByCase[i][1] = i == 4 ? 1.2e6 : 0.5e6;
    }
    // Node 4 (30 in down): 1.2e6 / (0.8 x 1.7e6) = 0.88235.
    const test::WriterOutput out = test::Capture_Outputs([] {
        Print_LRFD_Performance_Table();
        Print_LRFD_Governing_Case_Summary();
    });
    EXPECT_EQ(g_LRFDPerformance.LRFD_MomentNode[1][1], 4);
    EXPECT_TRUE(Has_Line(out.report, "Pile Section No.                      = 1  (Note this section is tapered)"));
    EXPECT_TRUE(Has_Line(out.report, "Node Number of Max. Developed Moment  = 4"));
    EXPECT_TRUE(Has_Line(out.report, "Depth of Maximum Developed Moment     = 6.00 ft"));
    EXPECT_TRUE(Has_Line(out.report, "Factored Moment Capacity at Node      = 1360000. in-lbs"));
    EXPECT_TRUE(Has_Line(out.report, "Fraction of Allowable Moment Capacity = " + Format_Fixed(1.2 / 1.36, 10, 4).substr(4)));
}

// ---------------------------------------------------------------------------
// Whole LRFD runs
// ---------------------------------------------------------------------------

// Drilled shaft D = 36 in, 60 ft, 12 bars of 1 in2, f'c = 4 ksi, shear
// capacity 300 kips, in soft clay; the two groups and three combinations
// above, the live load with a distributed load of 50 lb/in at the head
// falling to 0 at 120 in.  `extra_groups` and `extra_combinations` are
// appended to the LRFD blocks.
std::string Shaft_Input(const std::string& extra_group = "", const std::string& extra_combination = "",
                        const char* extra_options = "", const std::string& extra_blocks = "") {
    const int32_t groups = extra_group.empty() ? 2 : 3, combinations = extra_combination.empty() ? 3 : 4;
    return std::string("TORVIP10\n") + Lrfd_Options(extra_options) + extra_blocks +
           "SECTIONS\n1\n1\n1\n60.0\n300000\n36.0\n4000\n0.75\nUse default concrete tensile strength\n"
           "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
           "Rebar in circle\n60000\n29000000\n12\n1\n0\n1.128\n1.0\n3.0\n0\nUnconfined Section\n"
           "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n"
           "SOIL LAYERS\n1\n1  0.0  70.0\n50.0  500.0  0.02\n60.0  1000.0  0.01\n"
           "LRFD LOADS\n" + std::to_string(groups) + "\n"
           "1  1  10000.0       0.0  200000.0  0\n"
           "2  2  20000.0  600000.0  100000.0  2\n1    0.0  50.0\n2  120.0   0.0\n" + extra_group +
           "LRFD FACTORS AND CASES\n" + std::to_string(combinations) + "\n"
           "1  1.25 1.75 0 0 0 0 0 0 0 0 0 0 0  0.9 0.9\nStrength I\n"
           "2  0.9 1.75 11*0  0.75 0.9\nStrength I minimum dead\n"
           "3  1.4 12*0  0 0\nDead only\n" + extra_combination + "END\n";
}

// The governing combination is the one whose developed moment over its
// factored capacity, both as the report prints them, is largest; the
// capacity of each combination is phi times the nominal capacity of the
// curve at its own thrust.
TEST(LRFDRun, DrilledShaftInSoftClayRunsToItsEndAndItsGoverningCombinationIsTheLargestRatio) {
    const test::RunResult r = test::Run_LGO(Shaft_Input());
    ASSERT_EQ(r.status, 0) << r.messages;
    EXPECT_TRUE(r.plot_problems.empty()) << test::Problems_Text(r.plot_problems);
    // The distributed loads are written for each of the three combinations.
    EXPECT_EQ(test::Count_Of(r.report, "Distributed Lateral Loads for LRFD:"), 3);
    EXPECT_EQ(test::Count_Of(r.plot, "Line 13:"), 3);

    // Summary rows: the factored loads of each combination.
    const std::string summary = r.report.substr(r.report.find("Summary of Pile Responses for LRFD Analyses"));
    const auto summary_rows = Table_Rows(summary);
    ASSERT_EQ(summary_rows.size(), 3u);
    for (int32_t c = 1; c <= 3; ++c) {
        const Combination& f = kCombinations[c - 1];
        const auto& row = summary_rows[static_cast<std::size_t>(c - 1)];
        EXPECT_DOUBLE_EQ(std::stod(row[1]), f.dead * kDead.shear + f.live * kLive.shear);
        EXPECT_DOUBLE_EQ(std::stod(row[2]), f.dead * kDead.moment + f.live * kLive.moment);
        EXPECT_DOUBLE_EQ(std::stod(row[3]), f.dead * kDead.axial + f.live * kLive.axial);
    }

    // Wide table with shear columns: No., Section, phiM, capacity, moment,
    // fraction, Pass, phiV, shear capacity, shear, fraction, Pass, ...
    const std::string perf = r.report.substr(r.report.find("LRFD Performance by Load Case Combination"));
    const auto rows = Table_Rows(perf);
    ASSERT_EQ(rows.size(), 3u) << perf;
    int32_t governing = 0;
    double largest = -1.0;
    for (int32_t c = 1; c <= 3; ++c) {
        SCOPED_TRACE(c);
        const auto& row = rows[static_cast<std::size_t>(c - 1)];
        const double capacity = std::stod(row[3]), moment = std::stod(row[4]);
        const double ratio = std::fabs(moment / capacity);
        EXPECT_NEAR(std::stod(row[5]), ratio, 1e-5);
        EXPECT_EQ(row[6], ratio < 1.0 ? "Pass" : "FAIL");
        if (ratio > largest) {
            largest = ratio;
            governing = c;
        }
        const int32_t k = g_Input.LRFD.LRFDCaseThrustIndex[c];
        EXPECT_NEAR(capacity, kCombinations[c - 1].phi_moment * g_MC.NomMomentCapacity[1][k], 1.0);
        // Shear: phi x 300000 lb.
        EXPECT_DOUBLE_EQ(std::stod(row[8]), kCombinations[c - 1].phi_shear * 300000.0);
    }
    EXPECT_TRUE(Has_Line(perf, "LRFD Load Case No.                    = " + std::to_string(governing)));

    // Each combination is reported as a shear and moment case under its
    // factored loads.
    EXPECT_TRUE(Has_Line(r.report, "Shear force at pile head                               =      47500.0 lbs"));
    EXPECT_TRUE(Has_Line(r.report, "Axial thrust load on pile head                         =     355000.0 lbs"));

    // A second call starts afresh: the same files.
    const test::RunResult again = test::Run_LGO(Shaft_Input());
    EXPECT_EQ(test::Without_Clock_Lines(again.report), test::Without_Clock_Lines(r.report));
    EXPECT_EQ(again.plot, r.plot);
}

// The steel pipe of the driver tests (elastic, 90 ft, subgrade 2400 lb/in2)
// under a dead load of 10 kips, 100 kips axial and 200 lb/in along the whole
// pile, and a live load of 20 kips; combinations 1.25 D + 1.75 L and
// 0.9 D + 1.75 L.  Combination 2 is V = 44000 lb, P = 90000 lb and
// q = 180 lb/in from head to tip.  A uniform q adds the constant q / k to
// the deflection of the free-headed long pile (y = q / k meets
// EI y'''' + P y'' + k y = q and leaves the ends free of moment and shear):
//   y0 = V a / (lambda^2 (2 EI lambda^2 - P)) + q / k
//      = 0.34979 + 0.075 = 0.42479 in.
// The same pile with these loads as a plain load case (the distributed load
// given for all cases) must deflect alike.  Combination 2 keeping any of
// the nodal loads of combination 1 would deflect more.
TEST(LRFDRun, CombinationDeflectsAsThePlainLoadCaseOfItsFactoredLoads) {
    const double k = 2400.0, V = 44000.0, P = 90000.0, q = 180.0;
    test::DriverPile lrfd;
    lrfd.options = "UseLRFD YES\n";
    lrfd.blocks =
        "LRFD LOADS\n2\n"
        "1  1  10000.0  0.0  100000.0  2\n1     0.0  200.0\n2  1080.0  200.0\n"
        "2  2  20000.0  0.0       0.0  0\n"
        "LRFD FACTORS AND CASES\n2\n"
        "1  1.25 1.75 11*0  0.9 0.9\nStrength I\n"
        "2  0.9 1.75 11*0  0.9 0.9\nStrength I minimum dead\n";
    test::DriverPile plain;
    plain.options = "UseDistributedLoading ONE\n";
    // The profile follows the load case in the LOADING block (depths in ft).
    plain.cases = {"1 44000.0 0.0 90000.0 1"};
    plain.blocks = "2\n1  0.0  180.0\n2  90.0  180.0\n";
    const test::RunResult a = test::Run_LGO(test::Driver_Input(lrfd));
    const test::RunResult b = test::Run_LGO(test::Driver_Input(plain));
    ASSERT_EQ(a.status, 0) << a.report;
    ASSERT_EQ(b.status, 0) << b.report;
    const std::vector<test::PlotRow> combinations = test::Plot_Rows(a.plot, "Line 13"),
                                     cases = test::Plot_Rows(b.plot, "Line 13");
    ASSERT_EQ(combinations.size(), 2u);
    ASSERT_EQ(cases.size(), 1u);
    const double y0 = test::Free_Head_Deflection(V, P, k) + q / k;
    EXPECT_NEAR(combinations[1].v[1] / y0, 1.0, 0.005) << combinations[1].v[1];
    EXPECT_NEAR(combinations[1].v[1], cases[0].v[1], 1e-7 * y0);
}

// Every solution of an LRFD run sums the distributed loads for its nodes and
// writes their block: the three combinations and the three pushover runs of
// a free head (the pushover applies no factored load).  The live load falls
// from 50 lb/in at the head to 0 at 120 in; with h = 720 / 100 = 7.2 in the
// head node averages it over [0, 3.6]: (50 + 48.5) / 2 = 49.25 lb/in, and
// node 2 over [3.6, 10.8] takes its value at 7.2 in, 50 (1 - 0.06) = 47 lb/in.
TEST(LRFDRun, EveryCombinationAndEveryDriverRunWritesTheDistributedLoads) {
    const test::RunResult r = test::Run_LGO(
        Shaft_Input("", "", "ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n0\n1\n3\n0.5\n0.1\n100000.0\n"));
    ASSERT_EQ(r.status, 0) << r.messages;
    const std::string block = "Distributed Lateral Loads for LRFD:";
    EXPECT_EQ(test::Count_Of(r.report, block), 6);
    EXPECT_EQ(test::Count_Of(r.report, "\n      0.00        49.25\n      7.20        47.00\n"), 6);
    // The last three come after the load combinations, with the pushover runs.
    const std::size_t summary = r.report.find("Summary of Pile Responses for LRFD Analyses");
    ASSERT_NE(summary, std::string::npos);
    EXPECT_EQ(test::Count_Of(r.report.substr(summary), block), 3);
}

// The LRFD example of the project runs to its normal end.
TEST(LRFDRun, ExampleInputEndsNormally) {
    const test::RunResult r =
        test::Run_LGO(test::Read_File(std::string(TORVI_SOURCE_DIR) + "/examples/lrfd_drilled_shaft.lp10"));
    EXPECT_EQ(r.status, 0) << r.messages;
    EXPECT_TRUE(r.plot_problems.empty()) << test::Problems_Text(r.plot_problems);
    EXPECT_NE(r.report.find("All LRFD load combinations have passed for all pile sections."), std::string::npos);
}

// A fourth combination of 2000 kips of wind cannot be solved: the summary
// lists the three solved combinations only, the performance table lists the
// fourth as failed, and the run returns -500.
TEST(LRFDRun, UnsolvedCombinationIsLeftOutOfTheSummaryAndListedAsFailed) {
    const test::RunResult r = test::Run_LGO(Shaft_Input("3  5  2000000.0  0.0  0.0  0\n",
                                                        "4  1.0 0 0 0 1.0 8*0  0.9 0.9\nHurricane\n"));
    EXPECT_EQ(r.status, -500) << r.messages;
    const std::string summary = r.report.substr(r.report.find("Summary of Pile Responses for LRFD Analyses"));
    const auto rows = Table_Rows(summary);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2][0], "3");
    EXPECT_EQ(test::Count_Of(r.plot, "Line 13:"), 3);
    const std::string perf = summary.substr(summary.find("LRFD Performance by Load Case Combination"));
    EXPECT_NE(perf.find("\n  4  FAIL - no solution was obtained for this load combination\n"), std::string::npos) << perf;
    EXPECT_NE(perf.find("\n1 LRFD load combinations have failed.\n"), std::string::npos);
}

}  // namespace
}  // namespace torvi
