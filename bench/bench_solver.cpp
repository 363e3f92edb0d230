// Benchmark of the finite-difference beam-column solver: the time of one
// solution and of repeated solutions of a steel pile in an elastic subgrade
// for 100, 300 and 500 increments.  Prints microseconds per solution and
// solutions per second.  A figure to watch, not a test.
#include <chrono>
#include <cstdio>
#include <string>

#include "core/fortran_format.h"
#include "core/run_state.h"
#include "input/input_model.h"
#include "pile/beam_column.h"
#include "pile/nodes.h"
#include "pile/pile_solution.h"

using namespace torvi;

namespace {

// A pile of 1400 in (E I = 2.9e10 lb-in^2, Es = 2000 lb/in^2) under a head
// shear of 10 000 lb.
void Set_Up(int32_t increments) {
    Reset_Run_Control();
    Reset_Input_Model();
    Reset_Node_State();
    g_Input.Options.NumPileIncrements = increments;
    g_Input.Sections.PileLength = 1400.0;
    Place_Nodes();
    for (int32_t i = 1; i <= kNodeSlots; ++i) {
        g_Nodes.EINode[i] = 2.9e10;
        g_Nodes.EsNode[i] = 2000.0;
    }
    g_Solution.i_PileHeadLoadType = 1;
    g_Solution.PileHeadShear = 10000.0;
}

// Wall time in microseconds of `count` solutions.
double Time_Solutions(int count) {
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < count; ++k) Solve_Beam_Column(k == 0 ? 1 : 2);
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(end - start).count();
}

void Line(const std::string& text) { std::fputs((text + "\n").c_str(), stdout); }

}  // namespace

int main() {
    Line("Beam-column solver (one pass of the finite-difference solution)");
    Line("");
    Line(" increments   one solution (us)   100 solutions (us)   us per solution   solutions per second");
    constexpr int kRepeats = 20000;
    for (int32_t increments : {100, 300, 500}) {
        Set_Up(increments);
        const double one = Time_Solutions(1);
        const double hundred = Time_Solutions(100);
        const double many = Time_Solutions(kRepeats);
        if (g_Run.i_ErrorStatus != 0) {
            Line("The solver stopped with status " + Format_Integer(g_Run.i_ErrorStatus, 0));
            return 1;
        }
        const double per = many / kRepeats;
        Line(Format_Integer(increments, 11) + Format_Fixed(one, 20, 2) + Format_Fixed(hundred, 21, 1) +
             Format_Fixed(per, 18, 3) + Format_Fixed(1.0e6 / per, 23, 0));
    }
    return 0;
}
