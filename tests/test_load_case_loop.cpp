// The load-case loop through the entry point: convergence rules, the lines
// of the last five iterations, the per-case failures (deflection limit,
// iterations exhausted) and the next case after a failure.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/harness.h"
#include "tests/results_fixture.h"

namespace torvi {
namespace {

struct PileCase {
    int type;
    double c1, c2;
};

// A 60 ft steel pipe (24 in x 0.5 in) in one soil layer, US units, 100
// increments.  soil: "clay" (soft clay, c = 500 psf, e50 = 0.02) or
// "elastic" (elastic subgrade, 100 pci).
std::string Pile_Input(const std::string& soil, int iterations, const std::string& tolerance, double defl_limit,
                       const std::vector<PileCase>& cases) {
    std::string s =
        "TORVIP10\nTITLE\nLoad-case loop\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\n"
        "NumberPileIncrements\n100\nIterationsLimit\n" +
        std::to_string(iterations) + "\nMaxDeflectionLimit\n" + std::to_string(defl_limit) +
        "\nConvergenceTolerance\n" + tolerance +
        "\nPrintSummaryOnly NO\n10\nEND OPTIONS\n"
        "SECTIONS\n1\n1\n11\n60.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91371368\n36.91371368\n2549.353351\n"
        "2549.353351\nSOIL LAYERS\n1\n";
    s += soil == "clay" ? "1 0.0 60.0\n50.0 500.0 0.02\n50.0 500.0 0.02\n" : "16 0.0 60.0\n62.4 100.0\n62.4 100.0\n";
    s += "LOADING\n" + std::to_string(cases.size()) + "\n";
    int k = 0;
    for (const PileCase& c : cases)
        s += std::to_string(++k) + " " + std::to_string(c.type) + " " + std::to_string(c.c1) + " " +
             std::to_string(c.c2) + " 0.0 1\n";
    return s + "END\n";
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(LoadCaseLoop, ALinearCaseMeetsTheToleranceEarlyButConvergesAtIterationSix) {
    // The elastic subgrade gives the same deflections from the second
    // iteration on; the case still runs six iterations.
    const test::RunResult r = test::Run_LGO(Pile_Input("elastic", 30, "0.00001", 100.0, {{1, 20000.0, 0.0}}));
    EXPECT_NE(r.messages.find("Iteration 6,"), std::string::npos) << r.messages;
    EXPECT_EQ(r.messages.find("Iteration 7,"), std::string::npos);
    EXPECT_NE(r.messages.find("Iteration 6,    Y(top) =  1.58"), std::string::npos) << r.messages;
    EXPECT_NE(r.messages.find("\nThe convergence criteria have been met for load case 1\n"), std::string::npos);
    EXPECT_NE(r.messages.find("\nCompleted Analysis for Load Case 1\n"), std::string::npos);
}

TEST(LoadCaseLoop, LastFiveIterationLinesOnlyForACaseThatFailed) {
    // Soft clay under 20 kips: 32 iterations to 1e-6 in, 43 to 1e-8 in.
    const test::RunResult converged = test::Run_LGO(Pile_Input("clay", 34, "0.000001", 100.0, {{1, 20000.0, 0.0}}));
    EXPECT_NE(converged.messages.find("The convergence criteria have been met for load case 1"), std::string::npos);
    EXPECT_EQ(converged.report.find("has failed to converge"), std::string::npos) << converged.report;

    const test::RunResult failed = test::Run_LGO(Pile_Input("clay", 30, "0.00000001", 100.0, {{1, 20000.0, 0.0}}));
    const std::string heading =
        "\n\nAnalysis Case 1 has failed to converge within 30 iterations.\n\n"
        "The following lines are a few of the results from the last five iterations.\n\n";
    const std::size_t at = failed.report.find(heading);
    ASSERT_NE(at, std::string::npos) << failed.report;
    const std::string after = failed.report.substr(at + heading.size());
    // The report's trace lines carry one more blank before "Y(top) =".
    for (int it = 26; it <= 30; ++it)
        EXPECT_NE(after.find("Iteration " + std::to_string(it) + ",    Y(top) ="), std::string::npos) << it;
    EXPECT_EQ(failed.report.find("Iteration 25,"), std::string::npos);
    EXPECT_NE(failed.report.find("  ****  Runtime Error No. 10  ****  \n"), std::string::npos);
    EXPECT_NE(failed.report.find("The analysis failed to converge within the limit of 30 iterations.\n"),
              std::string::npos);
    EXPECT_NE(failed.report.find("Specified convergence tolerance on nodal deflections     =   1.0000E-08  in\n"),
              std::string::npos)
        << failed.report;
    // Runtime Error No. 10 records no status and prints no ending line.
    EXPECT_EQ(failed.messages.find("The analysis ended due to runtime error No. 10"), std::string::npos);
    EXPECT_EQ(Count(failed.plot, "Line 9a:"), 1);
    EXPECT_NE(failed.plot.find("    1    0"), std::string::npos);
}

TEST(LoadCaseLoop, DeflectionLimitFailsTheCaseAndTheNextCaseRuns) {
    // 100 kips pushes the head about 13 in: beyond a 5 in limit after the
    // tenth iteration.  Case 2 (20 kips) is analysed and converges.
    const test::RunResult r =
        test::Run_LGO(Pile_Input("clay", 100, "0.00001", 5.0, {{1, 100000.0, 0.0}, {1, 20000.0, 0.0}}));
    EXPECT_NE(r.report.find("**** Runtime Error No. 9 ****"), std::string::npos);
    EXPECT_NE(r.report.find("          The specified deflection iteration limit is      5.0000E+00 in \n"),
              std::string::npos)
        << r.report;
    EXPECT_NE(r.messages.find("\nThe analysis ended due to runtime error No. 9.\n"), std::string::npos);
    const std::string case1 = r.messages.substr(0, r.messages.find("for load number 2"));
    EXPECT_NE(case1.find("Iteration 11,"), std::string::npos);
    EXPECT_EQ(case1.find("Iteration 12,"), std::string::npos);
    EXPECT_NE(r.messages.find("Computing lateral response of pile for load number 2"), std::string::npos);
    EXPECT_NE(r.messages.find("The convergence criteria have been met for load case 2"), std::string::npos);
}

TEST(LoadCaseLoop, HeadLoadTypeOutsideOneToFiveIsAnInputError) {
    const test::RunResult r = test::Run_LGO(Pile_Input("elastic", 30, "0.00001", 100.0, {{7, 20000.0, 0.0}}));
    EXPECT_GT(r.status, 100);
    EXPECT_LT(r.status, 200);
}

}  // namespace
}  // namespace torvi

namespace torvi {
namespace {

// Field k (0-based) of the Line 10 record of node 1 in load case lc.
double Head_Value_In_Plot(const std::string& plot, int lc, int k) {
    int current = 0;
    for (const std::string& line : test::Lines(plot)) {
        if (line.find("Line 9a:") != std::string::npos) current = std::atoi(line.substr(0, 5).c_str());
        if (current == lc && line.find("Line 10(  1)") != std::string::npos)
            return std::strtod(line.substr(15 * k, 15).c_str(), nullptr);
    }
    return std::nan("");
}

struct ElasticPileUnits {
    const char* name;
    const char* units;       // option phrase
    double length;           // pile length, ft | m
    const char* section;     // E, D twice, t twice, A twice, I twice (input units)
    double gamma, ks;        // unit weight and subgrade modulus, input units
    double shear;            // head shear, lb | kN
    double E, I, b;          // internal units: psi, in^4, in | kPa, m^4, m
    double length_internal;  // in | m
};

// A long steel pipe in an elastic subgrade of constant modulus, run from
// an input file: the head deflection of a free head (2 V lambda / k) and the
// head deflection and moment of a fixed head (V lambda / k, -V / (2 lambda))
// of a beam on an elastic foundation, k = ks b and lambda = (k / 4EI)^(1/4),
// within (lambda h)^2 relative, in US and in SI units.
TEST(LoadCaseLoop, ElasticPileMatchesTheBeamOnElasticFoundation) {
    const double in = 0.0254, pci = 4.4482216152605 / (in * in * in) / 1000.0, lbf = 4.4482216152605e-3;
    const double I_us = 2549.353351;
    const ElasticPileUnits cases[] = {
        {"US", "Units USCS", 90.0,
         "29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91371368\n36.91371368\n2549.353351\n2549.353351\n", 62.4, 100.0,
         20000.0, 29.0e6, I_us, 24.0, 90.0 * 12.0},
        {"SI", "Units SI", 90.0 * 12.0 * in,
         "199947961.5\n609.6\n609.6\n12.7\n12.7\n23815.28\n23815.28\n1061126455.0\n1061126455.0\n", 9.8,
         100.0 * pci, 20000.0 * lbf, 199947961.5, 1061126455.0e-12, 0.6096, 90.0 * 12.0 * in},
    };
    for (const ElasticPileUnits& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string input =
            std::string("TORVIP10\nTITLE\nElastic pile\n\n\n\n\nOPTIONS\n") + c.units +
            "\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nNumberPileIncrements\n360\nIterationsLimit\n100\n"
            "MaxDeflectionLimit\n10.0\nConvergenceTolerance\n" + (c.units[6] == 'U' ? "0.00001" : "0.0000001") +
            "\nPrintSummaryOnly NO\n10\nEND OPTIONS\nSECTIONS\n1\n1\n11\n" + std::to_string(c.length) + "\n3\n" +
            c.section + "SOIL LAYERS\n1\n16 0.0 " + std::to_string(c.length) + "\n" + std::to_string(c.gamma) + " " +
            std::to_string(c.ks) + "\n" + std::to_string(c.gamma) + " " + std::to_string(c.ks) + "\nLOADING\n2\n1 1 " +
            std::to_string(c.shear) + " 0.0 0.0 1\n2 2 " + std::to_string(c.shear) + " 0.0 0.0 1\nEND\n";
        const test::RunResult r = test::Run_LGO(input);
        ASSERT_NE(r.messages.find("The convergence criteria have been met for load case 2"), std::string::npos)
            << r.report << r.messages;
        const double k = c.ks * c.b;
        const double lambda = std::pow(k / (4.0 * c.E * c.I), 0.25);
        const double h = c.length_internal / 360.0;
        const double tol = (lambda * h) * (lambda * h);
        const double y_free = 2.0 * c.shear * lambda / k;
        const double y_fixed = c.shear * lambda / k;
        const double m_fixed = -c.shear / (2.0 * lambda);
        EXPECT_NEAR(Head_Value_In_Plot(r.plot, 1, 1), y_free, tol * y_free);
        EXPECT_NEAR(Head_Value_In_Plot(r.plot, 2, 1), y_fixed, tol * y_fixed);
        EXPECT_NEAR(Head_Value_In_Plot(r.plot, 2, 2), m_fixed, tol * std::fabs(m_fixed));
        EXPECT_TRUE(r.plot_problems.empty());
    }
}

}  // namespace
}  // namespace torvi
