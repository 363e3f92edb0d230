// Golden run of an elastic pile in an elastic subgrade, end to end from the
// input file tests/data/elastic_pile_golden.lp10: a steel pipe (24 in by
// 0.5 in, E = 29e6 psi) 90 ft long in a subgrade of Es = 100 pci, so
// k = Es b = 2400 lb/in^2 and lambda = (k / 4EI)^(1/4) = 0.0094914 /in,
// lambda L = 10.25 (a long pile), 360 increments (lambda h = 0.028).
// Case 1 is a free head, case 2 a fixed head, both under a head shear of
// 20000 lb.  The key numbers of the report and the plot file are checked
// against the closed form of a long beam on an elastic foundation; the whole
// report and plot file are compared with the golden files
// (tests/data/elastic_pile_golden.out and .plt), which
// TORVI_FREEZE_GOLDEN=1 writes once the closed-form checks pass.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/harness.h"
#include "tests/plot_file_parser.h"
#include "tests/results_fixture.h"

namespace torvi {
namespace {

const std::string kData = std::string(TORVI_SOURCE_DIR) + "/tests/data/";

// The output summary of case lc: the report from its heading on.
std::string Summary_Of(const std::string& report, int lc) {
    const std::size_t at = report.find("Output Summary for Load Case No. " + std::to_string(lc) + ":");
    return at == std::string::npos ? std::string() : report.substr(at);
}

// Moment field (third ES15.7) of the Line 10 record of node 1 in case lc.
double Head_Moment_In_Plot(const std::string& plot, int lc) {
    int current = 0;
    for (const std::string& line : test::Lines(plot)) {
        if (line.find("Line 9a:") != std::string::npos) current = std::atoi(line.substr(0, 5).c_str());
        if (current == lc && line.find("Line 10(  1)") != std::string::npos)
            return std::strtod(line.substr(30, 15).c_str(), nullptr);
    }
    return std::nan("");
}

// The run's text with its working directory and clock lines taken out.
std::string Normalized(const std::string& text, const std::string& dir) {
    std::string s = test::Without_Clock_Lines(text);
    for (std::size_t p = s.find(dir); p != std::string::npos; p = s.find(dir, p)) s.replace(p, dir.size(), "<run>");
    return s;
}

// The run of the golden input, once per test.
const test::RunResult& Golden_Run() {
    static const test::RunResult r = test::Run_LGO(test::Read_File(kData + "elastic_pile_golden.lp10"));
    return r;
}

// Head deflection, largest moment and its depth of the free head, head
// deflection and head moment of the fixed head, against the closed form.
// Second-order differences with lambda h = 0.028 are within 0.2 % of it
// (1.5 (lambda h)^2 at most); the depth of the largest moment within one
// node spacing.
TEST(GoldenElasticPile, KeyNumbersMatchTheClosedForm) {
    const test::RunResult& r = Golden_Run();
    ASSERT_EQ(r.status, 0) << r.messages;
    EXPECT_EQ(test::Problems_Text(r.plot_problems), "");

    const double E = 29.0e6, D = 24.0, t = 0.5, Es = 100.0, V = 20000.0;
    const double I = 3.141592653589793 / 64.0 * (std::pow(D, 4) - std::pow(D - 2 * t, 4));
    const test::Winkler_Head exact(E * I, Es * D, V);
    const double h = 90.0 * 12.0 / 360.0;
    ASSERT_NEAR(exact.lambda, 0.0094914, 1e-7);

    const std::string free_head = Summary_Of(r.report, 1), fixed_head = Summary_Of(r.report, 2);
    ASSERT_FALSE(free_head.empty());
    ASSERT_FALSE(fixed_head.empty());
    EXPECT_NEAR(test::Value_After(free_head, "Pile-head deflection             = ") / exact.Free_Deflection(), 1.0, 2e-3);
    EXPECT_NEAR(test::Value_After(free_head, "Maximum bending moment           = ") / exact.Free_Max_Moment(), 1.0, 2e-3);
    EXPECT_NEAR(test::Value_After(free_head, "Depth of maximum bending moment  = "),
                exact.Free_Depth_Max_Moment() / 12.0, h / 12.0);
    EXPECT_NEAR(test::Value_After(fixed_head, "Pile-head deflection             = ") / exact.Fixed_Deflection(), 1.0,
                2e-3);
    EXPECT_NEAR(Head_Moment_In_Plot(r.plot, 2) / exact.Fixed_Head_Moment(), 1.0, 2e-3);
    EXPECT_NEAR(test::Value_After(fixed_head, "Maximum bending moment           = ") / exact.Fixed_Head_Moment(), 1.0,
                2e-3);
    EXPECT_EQ(test::Value_After(fixed_head, "Depth of maximum bending moment  = "), 0.0);
    std::size_t confirmations = 0;
    for (std::size_t p = r.report.find("Output Verification: Computed forces and moments are within");
         p != std::string::npos; p = r.report.find("Output Verification: Computed forces", p + 1))
        ++confirmations;
    EXPECT_EQ(confirmations, 2u);
}

// The whole report and plot file against the golden files.  The golden
// files are written (TORVI_FREEZE_GOLDEN=1) only by a run that ended normally
// and whose key numbers passed the closed-form test; they are frozen again,
// the same way, when the report gains its input echo.
TEST(GoldenElasticPile, ReportAndPlotFileMatchTheGoldenFiles) {
    const test::RunResult& r = Golden_Run();
    ASSERT_EQ(r.status, 0) << r.messages;
    ASSERT_EQ(test::Problems_Text(r.plot_problems), "");
    const std::string dir = r.dir.string();
    const std::string report = Normalized(r.report, dir), plot = Normalized(r.plot, dir);
    const char* freeze = std::getenv("TORVI_FREEZE_GOLDEN");
    if (freeze && std::string(freeze) == "1") {
        // The closed-form test runs first (same suite, declared first).
        ASSERT_FALSE(::testing::UnitTest::GetInstance()->current_test_suite()->failed_test_count() > 0)
            << "the key numbers failed their closed-form checks: nothing is frozen";
        std::ofstream(kData + "elastic_pile_golden.out", std::ios::binary) << report;
        std::ofstream(kData + "elastic_pile_golden.plt", std::ios::binary) << plot;
        return;
    }
    const std::string golden_report = test::Read_File(kData + "elastic_pile_golden.out");
    const std::string golden_plot = test::Read_File(kData + "elastic_pile_golden.plt");
    ASSERT_FALSE(golden_report.empty()) << "golden files not frozen yet";
    EXPECT_EQ(report, golden_report);
    EXPECT_EQ(plot, golden_plot);
}

}  // namespace
}  // namespace torvi
