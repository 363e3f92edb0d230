// Every input kept by a fuzz campaign (tests/fuzz_regressions/, filled by
// scripts/run_fuzz.sh with each crash and hang it finds) runs through the
// entry point again: it must end within the time limit with a documented
// status, never 254 (an exception at the entry point), write no file
// besides the three output files, and, when it ends normally or with
// warnings, print no non-finite number.  The search for non-finite numbers
// that the fuzz targets share is checked on small texts.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "fuzz/non_finite.h"
#include "include/torvi.h"
#include "tests/harness.h"

namespace torvi {
namespace {

namespace fs = std::filesystem;

// 999 (the internal error of the soil-property lookups) is no status an
// input may reach.
bool Documented_Status(int32_t s) {
    return s == 0 || (s >= 100 && s <= 299 && s != 254) || s == -500 || s == -300 ||
           (s < 0 && s >= -10000);
}

TEST(FuzzRegressions, EveryKeptInputEndsInAnOrderlyWay) {
    const fs::path folder = fs::path(TORVI_SOURCE_DIR) / "tests" / "fuzz_regressions";
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file()) files.push_back(e.path());
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const fs::path dir = test::Fresh_Directory();
        fs::copy_file(file, dir / "input.dat");
        std::ofstream(dir / "NAMES.DAT") << "input.dat\nreport.out\nplot.plt\nmessages.msg\n";
        // A child process, so that a crash or a hang fails this case only.
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::alarm(120);
            if (::chdir(dir.c_str()) != 0) ::_exit(3);
            std::FILE* quiet = std::freopen("/dev/null", "w", stderr);
            (void)quiet;
            const int32_t status = LGO(TORVI_INTERFACE_VERSION, 1);
            std::FILE* f = std::fopen("status.txt", "w");
            if (!f) ::_exit(4);
            std::fprintf(f, "%d\n", status);
            std::fclose(f);
            ::_exit(0);
        }
        int wstatus = 0;
        ::waitpid(pid, &wstatus, 0);
        ASSERT_TRUE(WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0)
            << (WIFSIGNALED(wstatus) ? "ended by signal " + std::to_string(WTERMSIG(wstatus)) : "did not finish");
        int32_t status = 0;
        std::ifstream(dir / "status.txt") >> status;
        EXPECT_TRUE(Documented_Status(status)) << "status " << status;
        if (status <= 0 && status != -500) {
            const std::string input = test::Read_File(file);
            EXPECT_EQ(fuzz::Find_Non_Finite_Number(test::Read_File(dir / "report.out"), input), "");
            EXPECT_EQ(fuzz::Find_Non_Finite_Number(test::Read_File(dir / "plot.plt"), input), "");
        }
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
        EXPECT_EQ(names, (std::set<std::string>{"NAMES.DAT", "input.dat", "messages.msg", "plot.plt", "report.out",
                                                 "status.txt"}));
    }
}

TEST(FuzzRegressions, NonFiniteNumbersAreFoundInTheirPrintedFormsButNotInEchoedTexts) {
    struct Case {
        const char* text;   // a run file
        const char* input;  // the input of the run
        const char* found;
    };
    const Case cases[] = {
        {"Pile-head deflection    =     -Infinity in\n", "", "Infinity on line 1: Pile-head deflection    =     -Infinity in"},
        {"a\n   1.2345670E+00            NaN Line 5acd\n", "", "NaN on line 2:    1.2345670E+00            NaN Line 5acd"},
        {"x\ny\n  Not-a-Number  0.1\n", "", "Not-a-Number on line 3:   Not-a-Number  0.1"},
        {"  12.5   -Inf  3.0\n", "", "Inf on line 1:   12.5   -Inf  3.0"},
        {"     Inf\n", "", "Inf on line 1:      Inf"},
        // Words that hold a form, and forms that the input gives as text.
        {"Information on the Influence of the pile\n", "", ""},
        {"Title: NaN and Infinity\n", "TITLE\nNaN and Infinity\n", ""},
        {"Title: NaN\n  0.1  Not-a-Number\n", "TITLE\nNaN\n", "Not-a-Number on line 2:   0.1  Not-a-Number"},
        // A form inside an echoed word does not hide the same form printed as
        // a number.
        {"Title: Infinity-Pile\n  0.1  Infinity\n", "TITLE\nInfinity-Pile\n", "Infinity on line 2:   0.1  Infinity"},
        {"Title: A pile of NaNsen\n     NaN\n", "TITLE\nA pile of NaNsen\n", "NaN on line 2:      NaN"},
        {"  1.0  2.0\n", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(fuzz::Find_Non_Finite_Number(c.text, c.input), c.found) << c.text;
}

}  // namespace
}  // namespace torvi
