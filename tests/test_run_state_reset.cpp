// A run leaves no trace in the next: after large runs that fill many slots
// of the run state (five sections with moment-curvature tables, elastoplastic
// and input bending curves; a 500-increment pile under five load cases), a
// small run in the same process writes the same report, plot and run-message
// files as the small run alone in a fresh process of the host.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "include/torvi.h"
#include "tests/harness.h"

namespace torvi {
namespace {

namespace fs = std::filesystem;

struct RunFiles {
    std::string report, plot, messages;
};

std::string Source(const std::string& relative) { return test::Read_File(fs::path(TORVI_SOURCE_DIR) / relative); }

RunFiles Read_Outputs(const fs::path& dir) {
    return {test::Without_Clock_Lines(test::Read_File(dir / "run.out")),
            test::Without_Clock_Lines(test::Read_File(dir / "run.plt")),
            test::Without_Clock_Lines(test::Read_File(dir / "run.msg"))};
}

// The input as run.lp10 in a fresh folder, analysed by LGO in this process
// (the control file the host would write).
RunFiles Run_In_This_Process(const std::string& input) {
    const fs::path dir = test::Fresh_Directory();
    std::ofstream(dir / "run.lp10", std::ios::binary) << input;
    std::ofstream(dir / "NAMES.DAT") << "run.lp10\nrun.out\nrun.plt\nrun.msg\n";
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    LGO(TORVI_INTERFACE_VERSION, 1);
    fs::current_path(previous);
    RunFiles r = Read_Outputs(dir);
    fs::remove_all(dir);
    return r;
}

// The same input analysed by the host in a process of its own.
RunFiles Run_In_Fresh_Process(const std::string& input) {
    const fs::path dir = test::Fresh_Directory();
    std::ofstream(dir / "run.lp10", std::ios::binary) << input;
    const std::string command =
        "cd '" + dir.string() + "' && '" + TORVI_HOST_PATH + "' run.lp10 >/dev/null 2>&1";
    EXPECT_NE(std::system(command.c_str()), -1);
    RunFiles r = Read_Outputs(dir);
    fs::remove_all(dir);
    return r;
}

std::string Soft_Clay_Pile(int increments, const char* loads) {
    return std::string("TORVIP10\nTITLE\nSoft-clay pile\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\n"
                       "Loading STATIC\nNumberPileIncrements\n") +
           std::to_string(increments) +
           "\nIterationsLimit\n200\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n0.00001\nPrintSummaryOnly NO\n10\n"
           "END OPTIONS\nSECTIONS\n1\n1\n11\n60.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91371368\n36.91371368\n"
           "2549.353351\n2549.353351\nSOIL LAYERS\n1\n1 0.0 60.0\n50.0 500.0 0.02\n60.0 1200.0 0.01\n" +
           loads + "END\n";
}

TEST(RunStateReset, SmallRunsAfterLargeRunsMatchFreshProcesses) {
    const std::string large[] = {
        Source("tests/data/section_reports.lp10"),
        Soft_Clay_Pile(500, "LOADING\n5\n1 1 10000.0 0.0 0.0 1\n2 1 20000.0 0.0 0.0 1\n3 1 30000.0 0.0 0.0 1\n"
                            "4 2 20000.0 0.0 0.0 1\n5 1 20000.0 100000.0 50000.0 1\n"),
        Source("examples/lrfd_drilled_shaft.lp10"),
    };
    const std::string small[] = {
        Source("examples/elastic_pile.lp10"),
        Source("examples/soft_clay_si.lp10"),
        Soft_Clay_Pile(40, "LOADING\n1\n1 1 5000.0 0.0 0.0 1\n"),
        Source("examples/lrfd_drilled_shaft.lp10"),
    };
    for (const std::string& s : small) {
        const RunFiles alone = Run_In_Fresh_Process(s);
        ASSERT_FALSE(alone.report.empty());
        for (const std::string& l : large) Run_In_This_Process(l);
        const RunFiles after = Run_In_This_Process(s);
        EXPECT_EQ(after.report, alone.report);
        EXPECT_EQ(after.plot, alone.plot);
        EXPECT_EQ(after.messages, alone.messages);
    }
}

}  // namespace
}  // namespace torvi
