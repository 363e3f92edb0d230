// Hardening of what a user is told: a soil profile with a gap is analysed on
// its contiguous layers (no internal error 999), a layer that ends above its
// top is Input Data Error 39 naming the layers, a block count of 0 or less
// is named before the unrecognised line it leads to, and Runtime Error 77
// and Input Data Error 81 reach the run-message file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "input/input_model.h"
#include "soil/soil_properties.h"
#include "tests/harness.h"

namespace torvi {
namespace {

std::string Example_SI() { return test::Read_File(std::string(TORVI_SOURCE_DIR) + "/examples/soft_clay_si.lp10"); }

// The SI example with its SOIL LAYERS block replaced.
std::string With_Layers(const std::string& layers) {
    std::string text = Example_SI();
    const std::size_t at = text.find("SOIL LAYERS\n");
    const std::size_t end = text.find("LOADING\n");
    return text.substr(0, at) + "SOIL LAYERS\n" + layers + text.substr(end);
}

std::string Replace_Line(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find("\n" + from + "\n");
    if (at == std::string::npos) {
        ADD_FAILURE() << "no line \"" << from << "\" to replace";
        return text;
    }
    return text.replace(at + 1, from.size(), to);
}

TEST(SoilProfileDepths, GapBetweenLayersIsClosedNotAnInternalError) {
    // Soft clay from 1 to 5 m over vuggy limestone given from 10 to 25 m: the
    // limestone starts at 5 m, where the clay ends.  Its strength points keep
    // the values of its lines, now at 5 m and 25 m.
    const test::RunResult r = test::Run_LGO(With_Layers("2\n1 1.0 5.0\n6.0 15.0 0.02\n7.0 40.0 0.02\n"
                                                         "11 10.0 25.0\n9.0 17000.0\n9.0 17200.0\n"));
    EXPECT_EQ(r.status, 0) << r.messages;
    EXPECT_EQ(r.report.find("The layer interface cannot be located"), std::string::npos);
    // The state of the run is still there: qu half way down the limestone's
    // upper part, 7.5 m, is 17000 + (7.5 - 5) / (25 - 5) x 200 = 17025 kPa.
    // Interpolated from the clay's bottom (40 kPa at 5 m) to the limestone's
    // top as input (17000 kPa at 10 m) it would have been 8520 kPa.
    EXPECT_NEAR(fn_c(7.5), 17025.0, 1e-9);
    EXPECT_EQ(g_Input.SoilProfile.StrengthDepth[3], 5.0);
    EXPECT_EQ(g_Input.SoilProfile.GammaDepth[3], 5.0);
    // Above the ground surface at 1 m the pile has no soil.
    EXPECT_EQ(fn_Avg_c_Above_Depth(0.5), 0.0);
}

TEST(SoilProfileDepths, ReportedProfileRunsWithItsStrengthWarningOnly) {
    // 20000 kPa lies outside the range of the field tests of the criterion:
    // the run ends with that warning only.
    const test::RunResult r = test::Run_LGO(With_Layers("2\n1 1.0 5.0\n6.0 15.0 0.02\n7.0 40.0 0.02\n"
                                                         "11 10.0 25.0\n9.0 20000.0\n9.0 20000.0\n"));
    EXPECT_EQ(r.status, -308) << r.report;
}

struct LayerOrderCase {
    const char* layers;
    const char* text;
};

TEST(SoilProfileDepths, LayerEndingAboveItsTopIsInputError39NamingTheLayers) {
    const LayerOrderCase cases[] = {
        {"3\n1 0.0 10.0\n6.0 15.0 0.02\n7.0 40.0 0.02\n1 12.0 8.0\n7.0 40.0 0.02\n8.0 50.0 0.02\n"
         "1 8.0 25.0\n8.0 50.0 0.02\n9.0 60.0 0.02\n",
         "Problem:  Soil layer 2 ends at a depth of 8.000 m below the pile head, above its top:\n"
         "          layer 2 starts where layer 1 ends, at 10.000 m.\n"},
        {"2\n1 5.0 2.0\n6.0 15.0 0.02\n7.0 40.0 0.02\n1 2.0 25.0\n7.0 40.0 0.02\n8.0 50.0 0.02\n",
         "Problem:  Soil layer 1 ends at a depth of 2.000 m below the pile head, above its top\n"
         "          (the ground surface) at 5.000 m.\n"},
    };
    for (const LayerOrderCase& c : cases) {
        SCOPED_TRACE(c.layers);
        const test::RunResult r = test::Run_LGO(With_Layers(c.layers));
        EXPECT_EQ(r.status, 139);
        EXPECT_NE(r.report.find(c.text), std::string::npos) << r.report;
        EXPECT_NE(r.messages.find(c.text), std::string::npos) << r.messages;
    }
}

struct CountCase {
    const char* input;  // after the tag line
    const char* note;
};

TEST(CountNotes, ACountOfZeroOrLessIsNamedBeforeTheLineItLeftUnread) {
    const CountCase cases[] = {
        {"LOADING\n0\n1 1 100.0 0.0 0.0 0\nEND\n", "Note:  The number of load cases in line 3 of the input file is 0:"},
        {"SOIL LAYERS\n-2\n1 0.0 10.0\nEND\n", "Note:  The number of soil layers in line 3 of the input file is -2:"},
        {"SECTIONS\n0\n1\nEND\n", "Note:  The number of pile sections in line 3 of the input file is 0:"},
        {"AXIAL THRUST LOADS\n0\n1 100.0\nEND\n",
         "Note:  The number of axial thrust loads in line 3 of the input file is 0:"},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.input);
        const test::RunResult r = test::Run_LGO(std::string("TORVIP10\n") + c.input);
        EXPECT_EQ(r.status, 199);
        const std::string note = std::string(c.note) +
                                 " no data lines of this\n       block were read, and line 4 below was taken for the "
                                 "next keyword line.\n\n\n***** Input Error No. 99 *****\n";
        EXPECT_NE(r.report.find(note), std::string::npos) << r.report;
        EXPECT_NE(r.messages.find(note), std::string::npos) << r.messages;
    }
    // A count of 0 followed by a keyword line is no error, and a later
    // unrecognised line gets no note.
    const test::RunResult later = test::Run_LGO("TORVIP10\nAXIAL THRUST LOADS\n0\nTITLE\na\nb\nc\nd\ne\nbad\nEND\n");
    EXPECT_EQ(later.status, 199);
    EXPECT_EQ(later.report.find("Note:"), std::string::npos);
}

TEST(RunMessages, Errors77And81ReachTheRunMessageFile) {
    const test::RunResult r81 = test::Run_LGO(Replace_Line(Example_SI(), "100\nMaxDeflectionLimit", "10\nMaxDeflectionLimit"));
    EXPECT_EQ(r81.status, 181);
    const std::string block81 = "***** Input Data Error No. 81 *****\n\n"
                                "Problem: Input value for iterations limit = 10 and is less than 30 iteractions\n";
    EXPECT_NE(r81.report.find(block81), std::string::npos) << r81.report;
    EXPECT_NE(r81.messages.find(block81), std::string::npos) << r81.messages;

    const test::RunResult r77 = test::Run_LGO(Replace_Line(Example_SI(), "200000000.0", "0.0"));
    EXPECT_EQ(r77.status, 277);
    const std::string block77 = "**** Runtime Error No. 77 ****\n\n"
                                "Problem:  The bending properties of section 1 cannot be computed:\n"
                                "          the modulus of elasticity is not greater than zero.\n";
    EXPECT_NE(r77.report.find(block77), std::string::npos) << r77.report;
    EXPECT_NE(r77.messages.find(block77), std::string::npos) << r77.messages;
}

}  // namespace
}  // namespace torvi
