// Fixture of the analysis-driver tests: keyword input of a steel pipe pile
// (24 in x 0.5 in, E = 29000 ksi) in one soil layer, run through the entry
// point, and the plot records of the run read back by name.  Also the
// closed forms of a long elastic beam on a subgrade of modulus k (force per
// length per length): beta = (k / 4EI)^(1/4).
#pragma once

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "tests/harness.h"

namespace torvi::test {

constexpr double kPipeE = 29.0e6;          // psi
constexpr double kPipeI = 2549.353351;     // in^4
constexpr double kPipeEI = kPipeE * kPipeI;  // lb-in^2
constexpr double kPipeWidth = 24.0;        // in

struct DriverPile {
    double length_ft = 90.0;
    int increments = 200;
    int iterations = 100;
    double defl_limit = 100.0;         // in
    std::string tolerance = "0.00001";  // in
    // Soil layer lines after the layer count: the default is an elastic
    // subgrade of 100 pci from the pile head to 100 ft.
    std::string soil = "1\n16 0.0 100.0\n62.4 100.0\n62.4 100.0\n";
    std::vector<std::string> cases = {"1 20000.0 0.0 0.0 1"};  // load type, c1, c2, axial, length-sweep flag (0: sweep)
    std::string options;               // extra OPTIONS lines
    std::string blocks;                // extra blocks before END
    bool summary_only = false;
};

inline std::string Driver_Input(const DriverPile& p) {
    std::ostringstream s;
    s << "TORVIP10\nTITLE\nDriver test pile\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\n"
         "Loading STATIC\nNumberPileIncrements\n"
      << p.increments << "\nIterationsLimit\n" << p.iterations << "\nMaxDeflectionLimit\n" << p.defl_limit
      << "\nConvergenceTolerance\n" << p.tolerance << "\n"
      << (p.summary_only ? "PrintSummaryOnly YES\n" : "PrintSummaryOnly NO\n10\n") << p.options
      << "END OPTIONS\nSECTIONS\n1\n1\n11\n" << p.length_ft
      << "\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91371368\n36.91371368\n2549.353351\n2549.353351\n"
         "SOIL LAYERS\n"
      << p.soil << "LOADING\n" << p.cases.size() << "\n";
    int k = 0;
    for (const std::string& c : p.cases) s << ++k << " " << c << "\n";
    s << p.blocks << "END\n";
    return s.str();
}

// One plot record: its numeric fields and its description.
struct PlotRow {
    std::vector<double> v;
    std::string text;
};

// Every record whose description starts with `name` ("Line 15", "Line 8(").
inline std::vector<PlotRow> Plot_Rows(const std::string& plot, const std::string& name) {
    std::vector<PlotRow> rows;
    std::istringstream in(plot);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t at = line.find("Line ");
        if (at == std::string::npos) continue;
        std::string text = line.substr(at);
        if (text.compare(0, name.size(), name) != 0) continue;
        PlotRow row;
        row.text = text;
        std::istringstream fields(line.substr(0, at));
        double x;
        while (fields >> x) row.v.push_back(x);
        rows.push_back(row);
    }
    return rows;
}

inline int Count_Text(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// beta of the pipe on a subgrade of modulus k (lb/in^2), 1/in.
inline double Beta(double k) { return std::pow(k / (4.0 * kPipeEI), 0.25); }

// Head deflection of the pipe as a semi-infinite beam on a subgrade of
// modulus k under a head shear V and an axial compression P with a free head
// (zero moment): with lambda^4 = k / 4EI and a^2 = lambda^2 - P / 4EI,
//   y0 = V a / (lambda^2 (2 EI lambda^2 - P)),
// which grows without bound at P = 2 EI lambda^2 = sqrt(k EI).
inline double Free_Head_Deflection(double V, double P, double k) {
    const double EI = kPipeEI, lambda = Beta(k);
    const double a = std::sqrt(lambda * lambda - P / (4.0 * EI));
    return V * a / (lambda * lambda * (2.0 * EI * lambda * lambda - P));
}

}  // namespace torvi::test
