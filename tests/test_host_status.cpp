// The host's map from the status of an analysis to its meaning and to the
// exit status of torvi, every kind of status the engine returns and values
// it never returns, against the status and exit tables of the README and
// include/torvi.h.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "host/status_map.h"

namespace torvi {
namespace {

TEST(HostStatusMap, EveryKindOfStatusHasItsMeaningAndExitStatus) {
    constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
    constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();
    const std::string unknown = "unknown status";
    const std::string input = "the analysis ended due to input error No. ";
    const std::string runtime = "the analysis ended due to runtime error No. ";
    const std::string warning = "one kind of warning was reported (warning ";
    const struct {
        int32_t status;
        int exit;
        std::string meaning;
    } cases[] = {
        // 0: normal end.
        {0, 0, "the analysis ended normally"},
        // -N: warning N (1 to 10000) the only kind of warning; -300 several
        // kinds; every load case solved.
        {-1, 0, warning + "1)"},
        {-302, 0, warning + "302)"},
        {-1000, 0, warning + "1000)"},
        {-3041, 0, warning + "3041)"},
        {-10000, 0, warning + "10000)"},
        {-300, 0, "more than one kind of warning was reported"},
        // -500: a load case without solution.
        {-500, 3, "at least one load case has no solution"},
        // 100 + N: input data error N (1 to 99).
        {101, 1, input + "1"},
        {158, 1, input + "58"},
        {199, 1, input + "99"},
        // 200 + N: runtime error N (1 to 99); 60 says what it means for the files.
        {201, 2, runtime + "1"},
        {252, 2, runtime + "52"},
        {260, 2,
         runtime + "60: an output file could not be written completely (disk full or file-size limit); the report, "
                   "plot or run-message file is incomplete"},
        {299, 2, runtime + "99"},
        // 999: internal error of the lookups; 99: wrong interface version.
        {999, 2, "internal error of the soil-property lookups"},
        {99, 4, "wrong interface version; nothing was done"},
        // Values the engine never returns: the engine was not run as it should
        // have been, never a clean exit.
        {1, 4, unknown},
        {50, 4, unknown},
        {98, 4, unknown},
        {100, 4, unknown},
        {200, 4, unknown},
        {300, 4, unknown},
        {998, 4, unknown},
        {1000, 4, unknown},
        {kHighest, 4, unknown},
        {-10001, 4, unknown},
        {kLowest, 4, unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(host::Exit_Status(c.status), c.exit);
        EXPECT_EQ(host::Status_Meaning(c.status), c.meaning);
    }
}

}  // namespace
}  // namespace torvi
