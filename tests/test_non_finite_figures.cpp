// A run that finds no error of its own yet writes a figure that is not a
// finite number (input values whose product or unit conversion goes beyond
// the largest double, 1.797E308) ends with Runtime Error No. 90, which
// quotes the first such line; just below the limit the same input runs.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

#include "core/fortran_format.h"
#include "core/py_table.h"
#include "core/report_toolbox.h"
#include "tests/harness.h"

namespace torvi {
namespace {

// Bending properties only of a 36-in drilled shaft whose length is given in
// feet: the report prints it in feet from the length held in inches, 12
// times the input.
std::string Shaft_Length_Input(const char* length_ft) {
    return std::string("TORVIP10\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\nSECTIONS\n1\n1\n1\n") +
           length_ft +
           "\n0\n36.0\n4000\n0.75\nUse default concrete tensile strength\n"
           "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
           "Rebar in circle\n60000\n29000000\n12\n2\n0\n1.128\n1.0\n3.0\n0\nUnconfined Section\n"
           "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n"
           "AXIAL THRUST LOADS\n1\n1 0.0\nEND\n";
}

// A 60-ft HP14x73 (AISC shape, strong axis) in soft clay whose input plastic
// modulus Z is given; the report prints Fy Z with Fy = 50 ksi.
std::string AISC_Plastic_Modulus_Input(const char* z_in3) {
    return std::string("TORVIP10\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
                       "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n0.00001\nEND OPTIONS\nSECTIONS\n1\n1\n17\n60.0\n0\n"
                       "1\n100\nHP14X73\nHP14X73\n14.6\n13.6\n0.505\n0.505\n21.4\n729\n") +
           z_in3 +
           "\n50000\n29000000\nSOIL LAYERS\n1\n1  0.0  70.0\n50.0  500.0  0.02\n60.0  1000.0  0.01\n"
           "LOADING\n1\n1  1  20000.0  0.0  100000.0  1\nEND\n";
}

// Number (from 1) of the first line of text that holds `what`; 0 if none.
std::size_t Line_Number_Of(const std::string& text, const std::string& what) {
    std::istringstream in(text);
    std::string line;
    for (std::size_t n = 1; std::getline(in, line); ++n)
        if (line.find(what) != std::string::npos) return n;
    return 0;
}

struct FigureCase {
    const char* name;
    std::string input;
    const char* line;  // the line of the figure, as the report prints it
};

TEST(NonFiniteFigures, AFigureBeyondTheLargestDoubleEndsTheRunWithRuntimeError90) {
    const FigureCase cases[] = {
        // 1.5E307 ft is 1.8E308 in.
        {"section length in feet", Shaft_Length_Input("1.5e307"),
         "Length of Section                                      =     Infinity ft"},
        // 50 ksi times 4E306 in^3 is 2E308 in-kips.
        {"Fy Z of an AISC shape", AISC_Plastic_Modulus_Input("4e306"),
         "Plastic Moment Capacity = Fy Z                         =     Infinityin-kip"},
    };
    for (const FigureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const test::RunResult r = test::Run_LGO(c.input);
        EXPECT_EQ(r.status, 290) << r.report;
        const std::size_t n = Line_Number_Of(r.report, c.line);
        ASSERT_GT(n, 0u) << r.report;
        const std::string block = "**** Runtime Error No. 90 ****\n\nProblem:  Line " + std::to_string(n) +
                                  " of the output report holds a figure that is not a finite number:\n          " +
                                  c.line + "\n";
        EXPECT_NE(r.report.find(block), std::string::npos) << r.report;
        EXPECT_NE(r.messages.find(block), std::string::npos) << r.messages;
        EXPECT_NE(r.report.find("Torvi ended prematurely due to runtime error number RUN00090"), std::string::npos);
    }
    // Nothing of those runs reaches the next call.
    EXPECT_EQ(test::Run_LGO(Shaft_Length_Input("1.4e307")).status, 0);
}

TEST(NonFiniteFigures, FiguresJustBelowTheLargestDoubleRunNormally) {
    const FigureCase cases[] = {
        // 1.4E307 ft is 1.68E308 in, and prints back as 1.4E307 ft.
        {"section length in feet", Shaft_Length_Input("1.4e307"),
         "Length of Section                                      =   1.4000+307 ft"},
        // 50 ksi times 3E306 in^3 is 1.5E308 in-kips.
        {"Fy Z of an AISC shape", AISC_Plastic_Modulus_Input("3e306"),
         "Plastic Moment Capacity = Fy Z                         =   1.5000+308in-kip"},
    };
    for (const FigureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const test::RunResult r = test::Run_LGO(c.input);
        EXPECT_EQ(r.status, 0) << r.report;
        EXPECT_NE(r.report.find(std::string("\n") + c.line + "\n"), std::string::npos) << r.report;
        EXPECT_EQ(r.report.find("Runtime Error No. 90"), std::string::npos);
    }
}

TEST(NonFiniteFigures, EveryWriterOfANumberFlagsAValueThatIsNotFinite) {
    // Each way a number reaches the report or the plot file, with the forms
    // it prints for NaN and an infinity: the flag that Runtime Error 90
    // rests on is set by these, and by no finite value.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Writer {
        const char* name;
        std::function<std::string(double)> render;
    } writers[] = {
        {"F field", [](double v) { return Format_Fixed(v, 12, 3); }},
        {"ES field", [](double v) { return Format_Scientific(v, 12, 4); }},
        {"narrow F field (asterisks)", [](double v) { return Format_Fixed(v, 2, 0); }},
        {"message real", [](double v) { return Format_Message_Real(v, 3); }},
        {"report real field", [](double v) { return Real_Field_Text(v, 12, false); }},
        {"p-y table cell", [](double v) { return PY_Table_Cell(v, false); }},
    };
    Take_Non_Finite_Rendered();
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.name);
        for (double v : {nan, inf, -inf}) {
            const std::string text = w.render(v);
            EXPECT_TRUE(Take_Non_Finite_Rendered()) << v << " printed as '" << text << "'";
        }
        for (double v : {0.0, -1.5, 1.797e308, 4.9e-324}) {
            const std::string text = w.render(v);
            EXPECT_FALSE(Take_Non_Finite_Rendered()) << v << " printed as '" << text << "'";
        }
    }
}

}  // namespace
}  // namespace torvi
