// Golden run of an elastic pile in an elastic subgrade, end to end from the
// input file tests/data/elastic_pile_golden.lp10: a steel pipe (24 in by
// 0.5 in, E = 29e6 psi) 90 ft long in a subgrade of Es = 100 pci, so
// k = Es b = 2400 lb/in^2 and lambda = (k / 4EI)^(1/4) = 0.0094914 /in,
// lambda L = 10.25 (a long pile), 360 increments (lambda h = 0.028).
// Case 1 is a free head, case 2 a fixed head, both under a head shear of
// 20000 lb.  The key numbers of the report and the whole deflection,
// moment, shear and soil-reaction profiles of the plot file are checked
// against the closed form of a long beam on an elastic foundation; the whole
// report and plot file are compared with the golden files
// (tests/data/elastic_pile_golden.out and .plt).
//
// TORVI_FREEZE_GOLDEN=1 writes the golden files from this run, and only
// after the same run has passed every closed-form check in the same test:
// ctest runs each test in a process of its own, so the freeze cannot rely on
// another test having run first.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "tests/harness.h"
#include "tests/plot_file_parser.h"
#include "tests/results_fixture.h"

namespace torvi {
namespace {

const std::string kData = std::string(TORVI_SOURCE_DIR) + "/tests/data/";

// The pile and its loads, as the golden input gives them.
constexpr double kE = 29.0e6;          // psi
constexpr double kDiameter = 24.0;     // in
constexpr double kWall = 0.5;          // in
constexpr double kEs = 100.0;          // pci
constexpr double kHeadShear = 20000.0; // lb
constexpr double kLength = 90.0 * 12.0;  // in
constexpr int kIncrements = 360;
constexpr double kSpacing = kLength / kIncrements;  // h = 3 in

// The summary of case lc: the report from its heading on.
std::string Summary_Of(const std::string& report, int lc) {
    const std::size_t at = report.find("Output Summary for Load Case No. " + std::to_string(lc) + ":");
    return at == std::string::npos ? std::string() : report.substr(at);
}

// One Line 10 record: node depth (in), y (in), M (in-lb), V (lb), p (lb/in).
struct NodeRecord {
    double x, y, M, V, p;
};

// The Line 10 records of case lc, in node order (six ES15.7 fields each).
std::vector<NodeRecord> Node_Records(const std::string& plot, int lc) {
    std::vector<NodeRecord> nodes;
    int current = 0;
    for (const std::string& line : test::Lines(plot)) {
        if (line.find("Line 9a:") != std::string::npos) current = std::atoi(line.substr(0, 5).c_str());
        if (current != lc || line.find("Line 10(") == std::string::npos) continue;
        double f[5];
        for (int k = 0; k < 5; ++k) f[k] = std::strtod(line.substr(15 * k, 15).c_str(), nullptr);
        nodes.push_back({f[0], f[1], f[2], f[3], f[4]});
    }
    return nodes;
}

std::string Text_Of(double v) {
    std::ostringstream s;
    s.precision(8);
    s << v;
    return s.str();
}

// The checks of a run against the closed form, each failure kept as a line
// of text so that the freeze can refuse on them.
struct ClosedFormChecks {
    std::vector<std::string> failures;
    void Expect(bool ok, const std::string& what) {
        if (!ok) failures.push_back(what);
    }
    void Near(const std::string& what, double value, double expected, double tolerance) {
        Expect(std::fabs(value - expected) <= tolerance,
               what + " is " + Text_Of(value) + ", the closed form " + Text_Of(expected) + " (allowed " +
                   Text_Of(tolerance) + ")");
    }
    void Ratio(const std::string& what, double value, double expected, double tolerance) {
        Near(what + " / closed form", value / expected, 1.0, tolerance);
    }
};

// Every profile of case lc node by node: the difference from the closed
// form must stay within 1.5 (lambda h)^2 of the profile's peak.  The
// beam-column solver replaces EI y'''' by second-order central differences,
// whose error goes with (lambda h)^2: on this pile the largest differences
// measured are 0.25 (lambda h)^2 of the peak for y, p and the fixed-head
// moment and 0.38 (lambda h)^2 for the free-head moment, so 1.5 (lambda h)^2
// (0.12 %) leaves room for rounding yet catches a soil stiffness off by 5 %,
// which moves the head deflection (k^(-3/4)) by 3.6 % and the moments
// (1 / lambda, k^(-1/4)) by 1.2 %.
void Check_Profiles(ClosedFormChecks& checks, const std::string& plot, int lc, const test::Winkler_Head& exact) {
    const std::vector<NodeRecord> nodes = Node_Records(plot, lc);
    const std::string name = lc == 1 ? "free head" : "fixed head";
    checks.Expect(nodes.size() == kIncrements + 1,
                  name + ": " + std::to_string(nodes.size()) + " Line 10 records, not " +
                      std::to_string(kIncrements + 1));
    if (nodes.size() != kIncrements + 1) return;
    const double lambda_h = exact.lambda * kSpacing;
    const double relative = 1.5 * lambda_h * lambda_h;
    std::vector<test::Winkler_Head::Point> closed;
    for (const NodeRecord& n : nodes) closed.push_back(lc == 1 ? exact.Free_At(n.x) : exact.Fixed_At(n.x));

    struct Profile {
        const char* what;
        double NodeRecord::*computed;
        double test::Winkler_Head::Point::*expected;
    };
    const Profile profiles[] = {{"deflection y (in)", &NodeRecord::y, &test::Winkler_Head::Point::y},
                                {"moment M (in-lb)", &NodeRecord::M, &test::Winkler_Head::Point::M},
                                {"shear V (lb)", &NodeRecord::V, &test::Winkler_Head::Point::V},
                                {"soil reaction p (lb/in)", &NodeRecord::p, &test::Winkler_Head::Point::p}};
    for (const Profile& f : profiles) {
        double peak = 0.0;
        for (const auto& c : closed) peak = std::max(peak, std::fabs(c.*f.expected));
        std::size_t worst = 0;
        double worst_difference = -1.0;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const double d = std::fabs(nodes[i].*f.computed - closed[i].*f.expected);
            if (d > worst_difference) worst_difference = d, worst = i;
        }
        checks.Near(name + " " + f.what + " at x = " + Text_Of(nodes[worst].x) + " in", nodes[worst].*f.computed,
                    closed[worst].*f.expected, relative * peak);
    }
    for (std::size_t i = 0; i < nodes.size(); ++i)
        checks.Expect(nodes[i].x == kSpacing * static_cast<double>(i),
                      name + ": node " + std::to_string(i + 1) + " at depth " + Text_Of(nodes[i].x) + " in");
}

// Every closed-form check of the golden run; empty when all pass.
std::vector<std::string> Closed_Form_Failures(const test::RunResult& r) {
    ClosedFormChecks checks;
    checks.Expect(r.status == 0, "the run ended with status " + std::to_string(r.status) + "\n" + r.messages);
    checks.Expect(r.plot_problems.empty(), "plot file: " + test::Problems_Text(r.plot_problems));

    const double I = std::numbers::pi / 64.0 * (std::pow(kDiameter, 4) - std::pow(kDiameter - 2 * kWall, 4));
    const test::Winkler_Head exact(kE * I, kEs * kDiameter, kHeadShear);
    checks.Near("lambda (1/in)", exact.lambda, 0.0094914, 1e-7);

    // Head deflection, largest moment and its depth of the free head, head
    // deflection and head moment of the fixed head: within 0.2 % (the
    // profiles' 1.5 (lambda h)^2 and the sampling of the largest moment at
    // the nodes); the depth of the largest moment within one node spacing.
    const std::string free_head = Summary_Of(r.report, 1), fixed_head = Summary_Of(r.report, 2);
    checks.Expect(!free_head.empty() && !fixed_head.empty(), "the report lacks an output summary");
    constexpr double kKey = 2e-3;
    checks.Ratio("free head: pile-head deflection",
                 test::Value_After(free_head, "Pile-head deflection             = "), exact.Free_Deflection(), kKey);
    checks.Ratio("free head: maximum bending moment",
                 test::Value_After(free_head, "Maximum bending moment           = "), exact.Free_Max_Moment(), kKey);
    checks.Near("free head: depth of maximum bending moment (ft)",
                test::Value_After(free_head, "Depth of maximum bending moment  = "),
                exact.Free_Depth_Max_Moment() / 12.0, kSpacing / 12.0);
    checks.Ratio("fixed head: pile-head deflection",
                 test::Value_After(fixed_head, "Pile-head deflection             = "), exact.Fixed_Deflection(), kKey);
    checks.Ratio("fixed head: maximum bending moment",
                 test::Value_After(fixed_head, "Maximum bending moment           = "), exact.Fixed_Head_Moment(),
                 kKey);
    checks.Expect(test::Value_After(fixed_head, "Depth of maximum bending moment  = ") == 0.0,
                  "fixed head: the largest moment is not at the head");
    std::size_t confirmations = 0;
    for (std::size_t p = r.report.find("Output Verification: Computed forces and moments are within");
         p != std::string::npos; p = r.report.find("Output Verification: Computed forces", p + 1))
        ++confirmations;
    checks.Expect(confirmations == 2, std::to_string(confirmations) + " output verifications confirmed, not 2");

    Check_Profiles(checks, r.plot, 1, exact);
    Check_Profiles(checks, r.plot, 2, exact);
    return checks.failures;
}

// The run's text with its working directory and clock lines taken out.
std::string Normalized(const std::string& text, const std::string& dir) {
    std::string s = test::Without_Clock_Lines(text);
    for (std::size_t p = s.find(dir); p != std::string::npos; p = s.find(dir, p)) s.replace(p, dir.size(), "<run>");
    return s;
}

// The run of the golden input, once per process.
const test::RunResult& Golden_Run() {
    static const test::RunResult r = test::Run_LGO(test::Read_File(kData + "elastic_pile_golden.lp10"));
    return r;
}

TEST(GoldenElasticPile, KeyNumbersAndWholeProfilesMatchTheClosedForm) {
    for (const std::string& failure : Closed_Form_Failures(Golden_Run())) ADD_FAILURE() << failure;
}

// The whole report and plot file against the golden files, or, with
// TORVI_FREEZE_GOLDEN=1, the golden files written from this run once it has
// passed every closed-form check.
TEST(GoldenElasticPile, ReportAndPlotFileMatchTheGoldenFiles) {
    const test::RunResult& r = Golden_Run();
    const std::string dir = r.dir.string();
    const std::string report = Normalized(r.report, dir), plot = Normalized(r.plot, dir);
    const char* freeze = std::getenv("TORVI_FREEZE_GOLDEN");
    if (freeze && std::string(freeze) == "1") {
        const std::vector<std::string> failures = Closed_Form_Failures(r);
        for (const std::string& failure : failures) ADD_FAILURE() << failure;
        ASSERT_TRUE(failures.empty()) << "the run failed its closed-form checks: the golden files are not written";
        std::ofstream(kData + "elastic_pile_golden.out", std::ios::binary) << report;
        std::ofstream(kData + "elastic_pile_golden.plt", std::ios::binary) << plot;
        EXPECT_EQ(test::Read_File(kData + "elastic_pile_golden.out"), report);
        EXPECT_EQ(test::Read_File(kData + "elastic_pile_golden.plt"), plot);
        return;
    }
    ASSERT_EQ(r.status, 0) << r.messages;
    ASSERT_EQ(test::Problems_Text(r.plot_problems), "");
    const std::string golden_report = test::Read_File(kData + "elastic_pile_golden.out");
    const std::string golden_plot = test::Read_File(kData + "elastic_pile_golden.plt");
    ASSERT_FALSE(golden_report.empty()) << "golden files not frozen yet";
    EXPECT_EQ(report, golden_report);
    EXPECT_EQ(plot, golden_plot);
}

}  // namespace
}  // namespace torvi
