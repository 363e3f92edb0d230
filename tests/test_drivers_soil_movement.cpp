// Analysis drivers of a pile whose load cases each have their own soil
// movement profile.  The stiffness-matrix, pushover and buckling runs use
// only a profile given for all load cases; with profiles given per case they
// must push the pile through soil that does not move, and so print exactly
// what the same pile prints without any soil movement.  The movements the
// last load case placed at the nodes must not reach them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/drivers_fixture.h"
#include "tests/plot_file_parser.h"

namespace torvi {
namespace {

using test::DriverPile;
using test::Plot_Rows;
using test::PlotRow;

// The report from the driver's heading up to the warning summary.
std::string Driver_Section(const std::string& report, const std::string& heading) {
    const std::size_t from = report.find(heading);
    if (from == std::string::npos) return {};
    std::size_t to = report.find("Summary of Warning Messages", from);
    if (to == std::string::npos) to = report.find("No error or warning messages", from);
    return report.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// The plot records of the driver, in file order, as their fields.
std::vector<std::vector<double>> Driver_Records(const std::string& plot, const std::vector<std::string>& names) {
    std::vector<std::vector<double>> out;
    for (const std::string& name : names)
        for (const PlotRow& row : Plot_Rows(plot, name)) out.push_back(row.v);
    return out;
}

struct DriverCase {
    const char* name;
    std::string option;                   // OPTIONS line that asks for the driver
    std::string block;                    // its data block
    std::string heading;                  // its report section
    std::vector<std::string> records;     // its plot records
};

// The fixture's pipe (90 ft, elastic subgrade of 100 pci) under two load
// cases of 20 kips.  Case 1 moves the soil 0.2 in at the head, case 2 2 in,
// both falling to zero at 30 ft: on this subgrade a movement of 2 in pushes
// the head by more than the 20 kips do (0.36 in without movement, 2.16 in
// with it).  Each driver is run on the pile with these per-case profiles
// and on the same pile without soil movement.
TEST(DriverSoilMovement, PerCaseProfilesLeaveEveryDriverAsWithoutSoilMovement) {
    const DriverCase drivers[] = {
        {"stiffness matrix", "ComputeKmatrix YES\n", "FOUNDATION STIFFNESS\n0\n3\n1\n",
         "Computed Pile-head Stiffness Matrix Values", {"Line 14", "Line 15"}},
        {"pushover", "ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n2\n1\n3\n1.5\n0.5\n0.0\n",
         "Results of Push-over Analysis", {"Line 16", "Line 17"}},
        {"buckling", "ComputePileBuckling YES\n",
         "DATA PILE BUCKLING ANALYSIS\n0\n5\n20000.0\n0.0\n0.0\n0.0\n0.0\n10000000.0\n",
         "Results of Pile Buckling Analysis", {"Line 17a", "Line 18"}},
    };
    const std::string profiles = "SOIL MOVEMENTS\n2\n1 0.0 0.2\n2 30.0 0.0\n2\n1 0.0 2.0\n2 30.0 0.0\n";
    for (const DriverCase& d : drivers) {
        SCOPED_TRACE(d.name);
        DriverPile still;
        still.cases = {"1 20000.0 0.0 0.0 1", "1 20000.0 0.0 0.0 1"};
        still.options = d.option;
        still.blocks = d.block;
        DriverPile moving = still;
        moving.options = "UseSoilMovement ALL\n" + d.option;
        moving.blocks = profiles + d.block;
        const test::RunResult a = test::Run_LGO(test::Driver_Input(still));
        const test::RunResult b = test::Run_LGO(test::Driver_Input(moving));
        ASSERT_EQ(a.status, 0) << a.report;
        ASSERT_EQ(b.status, 0) << b.report;
        EXPECT_TRUE(b.plot_problems.empty()) << test::Problems_Text(b.plot_problems);

        // The movements act on the load cases: case 2 deflects far more.
        const std::vector<PlotRow> still_cases = Plot_Rows(a.plot, "Line 13"), moving_cases = Plot_Rows(b.plot, "Line 13");
        ASSERT_EQ(still_cases.size(), 2u);
        ASSERT_EQ(moving_cases.size(), 2u);
        EXPECT_GT(moving_cases[1].v[1], 2.0 * still_cases[1].v[1]);

        const std::string section = Driver_Section(a.report, d.heading);
        ASSERT_FALSE(section.empty());
        EXPECT_EQ(Driver_Section(b.report, d.heading), section);
        const std::vector<std::vector<double>> records = Driver_Records(a.plot, d.records);
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(Driver_Records(b.plot, d.records), records);
    }
}

}  // namespace
}  // namespace torvi
