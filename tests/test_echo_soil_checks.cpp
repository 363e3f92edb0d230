// Soil-layer echo on profiles written straight into the input model: the
// notes and depth warnings of the layer blocks at their limits, the
// unit-weight plausibility bands, the special cells of the summary table,
// and the errors of the listing (no layer, a model without a block, a value
// that is not finite, a profile larger than the tables).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/run_files.h"
#include "core/run_state.h"
#include "core/warnings.h"
#include "input/input_model.h"
#include "report/soil_unit_weight_check.h"
#include "tests/harness.h"
#include "tests/soil_echo_fixture.h"

namespace torvi {
namespace {

using test::Add_Layer;
using test::Find_Block;
using test::Fresh_Profile;
using test::Run_Soil_Echo;

// Shorthand for the soil profile inside the global input model. Each test rebuilds it with
// Fresh_Profile and then writes values straight into its arrays. Per-point arrays such as
// StrengthE50 hold two entries per layer: layer n uses index 2n-1 at its top and 2n at its bottom,
// so layer 2 uses 3 and 4.
SoilProfileData& S() { return g_Input.SoilProfile; }

// Lines of the block of layer a: from its layer line up to the next layer
// line or the lowest-layer line.
std::vector<std::string> Block_Of_Layer(const test::SoilEcho& e, int a) {
    // The trailing space keeps layer 1 from matching layer 10 or 12. With a = 1 the head is "Layer
    // 1 ", and a line "Layer 12 is ..." does not start with it.
    const std::string head = "Layer " + std::to_string(a) + " ";
    std::vector<std::string> block;
    bool in = false;
    // rfind(x, 0) == 0 is a starts-with test. The block begins at the layer's own line and stops
    // before the next line that opens another layer or the lowest-layer depth line. If layer a
    // never appears, the result is empty.
    for (const std::string& line : e.lines) {
        if (line.rfind(head, 0) == 0) in = true;
        else if (in && (line.rfind("Layer ", 0) == 0 || line.rfind(" (Depth of the lowest", 0) == 0)) break;
        // The layer line itself is kept, so index 0 of the block is the layer line. The tests
        // below treat the first 6 lines as the common part of every block.
        if (in) block.push_back(line);
    }
    return block;
}

// Compares whole lines for exact equality, so a line that only contains the text does not count.
bool Has_Line(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& l : lines)
        if (l == text) return true;
    return false;
}

// Each note and warning line starts with three spaces. The US warning line ends in "limit " and
// the SI one does not, so the two texts cannot stand for each other.
const std::string kE50Note = "   NOTE: Default values for Epsilon-50 will be computed for this layer.";
const std::string kKNote = "   NOTE: Default values for subgrade k will be computed for this layer.";
const std::string kLiqWarningUS = "   Warning : The depth of this layer is deeper than the recommended depth limit ";
const std::string kLiqWarningSI = "   Warning : The depth of this layer is deeper than the recommended depth ";

// ---------------------------------------------------------------------------
// Notes and depth warnings of the layer blocks
// ---------------------------------------------------------------------------

TEST(SoilLayerEchoNotes, EpsilonFiftyAndSubgradeNotesAtTheirLimits) {
    // Each case gives one layer of the given model with its e50 and subgrade k at both ends, and
    // the lines that must close its block.
    struct Case {
        const char* what;
        int32_t model;
        // The e50 values go to point indices 1 and 2, and k goes to kTop and kBottom of layer 1.
        double e50_top, e50_bottom, k_top, k_bottom;
        std::vector<std::string> tail;  // the block's last lines, after the value lines
    };
    // Read together, these cases expect the e50 note when the top e50 is within 1e-10 of zero,
    // including exactly 1e-10 and -1e-11, whatever the bottom holds. They expect the k note only
    // when both k ends are within 1e-10, since a k of 5 at the bottom or 20 at the top suppresses
    // it. Soft clay adds an empty line after its note that stiff clay without free water does not.
    const std::vector<Case> cases = {
        // Soft clay: the note and an empty line, then the block's closing line.
        {"e50 of exactly 1e-10 at the top", 1, 1e-10, 0.01, 0, 0, {"", kE50Note, "", ""}},
        {"e50 slightly above 1e-10", 1, 1.0000001e-10, 0.0, 0, 0, {"0.0000", "", ""}},
        {"e50 of 0 at the top and not at the bottom", 1, 0.0, 0.01, 0, 0, {"", kE50Note, "", ""}},
        {"negative e50 within 1e-10", 2, -1e-11, 0.01, 0, 0, {"", kE50Note, "", ""}},
        // Stiff clay without free water: the note without its empty line.
        {"stiff clay w/o free water", 4, 0.0, 0.0, 0, 0, {"", kE50Note, ""}},
        // Stiff clay with k: both notes, the e50 note first.
        {"stiff clay with k, both defaults", 5, 0.0, 0.0, 0, 0, {"", kE50Note, kKNote, ""}},
        {"stiff clay with k, k at the bottom only", 5, 0.0, 0.0, 0, 5, {"", kE50Note, ""}},
        {"free-water stiff clay, k only", 3, 0.005, 0.005, 0, 0, {"", kKNote, ""}},
        {"sand without k", 6, 0, 0, 1e-10, -1e-10, {"", kKNote, ""}},
        {"API sand with k at the top only", 7, 0, 0, 20, 0, {"pci", "", ""}},
        {"cemented silt, both defaults", 15, 0.0, 0.0, 0, 0, {"", kE50Note, kKNote, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Units 1 are US, as the depth and unit-weight tests below show. The unit weights of 100
        // at both ends lie inside the soil band checked further down.
        Fresh_Profile(1);
        Add_Layer(c.model, 0.0, 10.0, 100.0, 100.0);
        S().StrengthE50[1] = c.e50_top;
        S().StrengthE50[2] = c.e50_bottom;
        S().kTop[1] = c.k_top;
        S().kBottom[1] = c.k_bottom;
        const std::vector<std::string> block = Block_Of_Layer(Run_Soil_Echo(), 1);
        // Six common lines must precede the tail. Otherwise the tail would index into the layer
        // line and the comparison would be meaningless.
        ASSERT_GE(block.size(), c.tail.size() + 6);
        for (std::size_t k = 0; k < c.tail.size(); ++k) {
            const std::string& got = block[block.size() - c.tail.size() + k];
            // A tail entry that is not a whole line is the end of the last value line.
            if (k == 0 && c.tail[0] != "" && c.tail[0][0] != ' ')
                EXPECT_TRUE(got.size() >= c.tail[0].size() &&
                            got.compare(got.size() - c.tail[0].size(), c.tail[0].size(), c.tail[0]) == 0)
                    << got;
            else
                EXPECT_EQ(got, c.tail[k]) << "tail line " << k;
        }
    }
}

// Liquefied sand (model 8) and hybrid liquefied sand (model 9) must warn once when the layer
// bottom lies deeper than 6 m below the layer top. A bottom exactly at 6 m must stay silent, and
// generic units (3) skip the check.
TEST(SoilLayerEchoNotes, LiquefiedSandDepthLimit) {
    struct Case {
        const char* what;
        int32_t units, model;
        double ground, bottom;
        // When set, this line must be present in the block. Either way, the number of warning
        // lines must be 1 or 0.
        const char* first_warning_line;  // nullptr: no warning
    };
    // The US cases use this value as the exact limit, so a bottom of 19.6851 ft lies just past it.
    const double limit_ft = 6.0 / 0.3048;  // 19.68503937007874 ft
    // With the layer top at 3.0 ft, a bottom of 22.6 gives 19.6 ft of depth, under the limit. A
    // bottom of 22.7 gives 19.7 ft, over it, so the depth is measured from the layer top rather
    // than from the pile head. The hybrid text reads "Warning:" with no space before the colon.
    const std::vector<Case> cases = {
        {"US, bottom exactly 6 m below the ground", 1, 8, 0.0, limit_ft, nullptr},
        {"US, bottom deeper", 1, 8, 0.0, 19.6851, kLiqWarningUS.c_str()},
        {"US, ground below the pile head", 1, 8, 3.0, 3.0 + 19.6, nullptr},
        {"US, ground below the pile head, deeper", 1, 8, 3.0, 22.7, kLiqWarningUS.c_str()},
        {"SI, exactly 6 m", 2, 8, 0.0, 6.0, nullptr},
        {"SI, deeper", 2, 8, 0.0, 6.001, kLiqWarningSI.c_str()},
        {"generic units, no check", 3, 8, 0.0, 100.0, nullptr},
        {"hybrid, US, deeper", 1, 9, 0.0, 20.0,
         "   Warning: The depth of this layer is deeper than the recommended depth "},
        {"hybrid, SI, deeper", 2, 9, 0.0, 6.5,
         "   Warning: The depth of this layer is deeper than the recommended depth "},
        {"hybrid, SI, exactly 6 m", 2, 9, 0.0, 6.0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh_Profile(c.units);
        // 9 kN/m3 and 60 pcf both lie inside the soil unit-weight bands tested below, so no
        // unit-weight warning can enter the count.
        Add_Layer(c.model, c.ground, c.bottom, c.units == 2 ? 9.0 : 60.0, c.units == 2 ? 9.0 : 60.0);
        S().StrengthSPT[1] = S().StrengthSPT[2] = 10.0;
        const std::vector<std::string> block = Block_Of_Layer(Run_Soil_Echo(), 1);
        int warnings = 0;
        // The prefix "   Warning" matches both the "Warning :" and the "Warning:" spellings, so a
        // second warning of either kind would raise the count above 1.
        for (const std::string& line : block) warnings += line.rfind("   Warning", 0) == 0 ? 1 : 0;
        if (c.first_warning_line) {
            EXPECT_TRUE(Has_Line(block, c.first_warning_line));
            EXPECT_EQ(warnings, 1);
            // The global warning counter at index 354 must rise exactly when the depth warning is
            // printed, and stay at 0 otherwise.
            EXPECT_EQ(g_Warnings.WarnCount[354], 1);
        } else {
            EXPECT_EQ(warnings, 0);
            EXPECT_EQ(g_Warnings.WarnCount[354], 0);
        }
    }
    // The full texts: liquefied sand in US input.
    Fresh_Profile(1);
    // A 25 ft bottom is past the 19.69 ft limit. SPT is left at 0 here, and the block must be
    // exactly the 6 common lines plus this 8-line tail.
    Add_Layer(8, 0.0, 25.0, 60.0, 60.0);
    const std::vector<std::string> block = Block_Of_Layer(Run_Soil_Echo(), 1);
    const std::vector<std::string> tail = {
        "", kLiqWarningUS, "             for using the p-y criteria for liquefied sand.", "",
        "   Please consult the Torvi Technical Manual for additional background ",
        "   information regarding limitations on the use of the liquefied sand criteria.", "", ""};
    ASSERT_EQ(block.size(), 6 + tail.size());
    EXPECT_EQ(std::vector<std::string>(block.begin() + 6, block.end()), tail);
}

// Hybrid liquefied sand shows residual-strength lines in place of SPT lines when either
// residual-strength end is non-zero. It adds separate notes for zero SPT at both ends, for SPT and
// residual strength both given, and for a non-zero epsilon-50.
TEST(SoilLayerEchoNotes, HybridLiquefiedSandLinesAndNotes) {
    const std::string spt_zero = "   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.";
    const std::string both = "   Note:  Non-zero values were input for both SPT blowcount and residual ";
    const std::string e50 = "   Note:  Non-zero values were input for epsilon-50. In this case, the input ";
    struct Case {
        const char* what;
        // Top and bottom SPT, top and bottom residual strength, and the top epsilon-50 of layer 1.
        double spt_t, spt_b, sr_t, sr_b, e50_t;
        const char* first_property;  // label of the first property lines
        bool spt_zero_note, both_note, e50_note;
    };
    // A zero SPT at only one end gives no zero note. The both-given note needs non-zero values at
    // both ends of both properties. The last case shows that the zero-SPT note and the epsilon-50
    // note can appear together.
    const std::vector<Case> cases = {
        {"residual strength at the bottom only", 10, 12, 0, 300, 0, "Residual Strength", false, false, false},
        {"no residual strength", 10, 12, 0, 0, 0, "SPT (N1)60-cs", false, false, false},
        {"zero blow counts", 0, 0, 0, 0, 0, "SPT (N1)60-cs", true, false, false},
        {"blow count at one end only", 0, 12, 0, 0, 0, "SPT (N1)60-cs", false, false, false},
        {"both given at both ends", 10, 12, 200, 300, 0, "Residual Strength", false, true, false},
        {"epsilon-50 given", 0, 0, 200, 300, 0.02, "Residual Strength", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh_Profile(1);
        Add_Layer(9, 0.0, 10.0, 60.0, 60.0);
        S().StrengthSPT[1] = c.spt_t;
        S().StrengthSPT[2] = c.spt_b;
        S().StrengthSr[1] = c.sr_t;
        S().StrengthSr[2] = c.sr_b;
        S().StrengthE50[1] = c.e50_t;
        const std::vector<std::string> block = Block_Of_Layer(Run_Soil_Echo(), 1);
        ASSERT_GE(block.size(), 11u);
        EXPECT_EQ(block[6].rfind(std::string("   ") + c.first_property + " at top of layer", 0), 0u) << block[6];
        EXPECT_EQ(block[7].rfind(std::string("   ") + c.first_property + " at bottom of layer", 0), 0u);
        EXPECT_EQ(block[8].rfind("   Epsilon-50 at top of layer", 0), 0u);
        EXPECT_EQ(Has_Line(block, spt_zero), c.spt_zero_note);
        EXPECT_EQ(Has_Line(block, both), c.both_note);
        EXPECT_EQ(Has_Line(block, e50), c.e50_note);
    }
    // Residual strength 0 at the top, 300 psf at the bottom: both lines.
    Fresh_Profile(1);
    Add_Layer(9, 0.0, 10.0, 60.0, 60.0);
    S().StrengthSr[2] = 300.0;
    const std::vector<std::string> block = Block_Of_Layer(Run_Soil_Echo(), 1);
    ASSERT_GE(block.size(), 8u);
    // Zero is printed with four decimals while 300 is printed with six, so a zero and a non-zero
    // value of the same property look different in the echo.
    EXPECT_EQ(block[6], "   Residual Strength at top of layer                   =       0.0000 psf");
    EXPECT_EQ(block[7], "   Residual Strength at bottom of layer                =   300.000000 psf");
}

// For the Piedmont model (12) only the test type of the top point picks the lines. Top types 1, 3
// and 4 give SPT, DMT and PMT lines whatever the bottom type says. Types 5 and 0 give no test
// lines and still leave the status at 0.
TEST(SoilLayerEchoNotes, PiedmontTestOfTheTopPointAndUnknownTests) {
    struct Case {
        int32_t type_top, type_bottom;
        std::vector<std::string> lines;  // the block after its common lines
    };
    const std::vector<Case> cases = {
        {1, 2,
         {"   The type of field test is the Standard Penetration Test (SPT)",
          "   SPT N60 at top of layer                             =    20.000000 blows/ft",
          "   SPT N60 at bottom of layer                          =    25.000000 blows/ft", "", ""}},
        {3, 3,
         {"   The type of field test is the Dilatometer Test (DMT)",
          "   Dilatometer modulus at top of layer                 =   200.000000 psi",
          "   Dilatometer modulus at bottom of layer              =   250.000000 psi", "", ""}},
        {4, 1,
         {"   The type of field test is the Pressuremeter Test (PMT)",
          "   Pressuremeter modulus at top of layer               =   300.000000 psi",
          "   Pressuremeter modulus at bottom of layer            =   350.000000 psi", "", ""}},
        {5, 1, {"", ""}},
        {0, 2, {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type_top);
        Fresh_Profile(1);
        Add_Layer(12, 0.0, 10.0, 110.0, 111.0);
        S().i_PiedmontTestType[1] = c.type_top;
        S().i_PiedmontTestType[2] = c.type_bottom;
        // Every test's values are filled in, so each case shows which arrays its type reads. SPT
        // is printed in blows/ft and the moduli in psi.
        S().StrengthSPT[1] = 20.0;
        S().StrengthSPT[2] = 25.0;
        S().StrengthQc[1] = 100.0;
        S().StrengthQc[2] = 150.0;
        S().StrengthDMT[1] = 200.0;
        S().StrengthDMT[2] = 250.0;
        S().StrengthPMT[1] = 300.0;
        S().StrengthPMT[2] = 350.0;
        const test::SoilEcho e = Run_Soil_Echo();
        const std::vector<std::string> block = Block_Of_Layer(e, 1);
        // Exact size: 6 common lines plus the expected lines, so any extra note or error line
        // would fail here.
        ASSERT_EQ(block.size(), 6 + c.lines.size());
        EXPECT_EQ(std::vector<std::string>(block.begin() + 6, block.end()), c.lines);
        EXPECT_EQ(e.status, 0);
    }
}

// ---------------------------------------------------------------------------
// Unit-weight plausibility bands
// ---------------------------------------------------------------------------

// The warning blocks of the report and the run-message file, before the
// minimum and maximum lines.
const std::vector<std::string> kHead = {"", "**** Warning - Possible Input Data Error ****", ""};

// Takes the first vector by value, so the caller's vectors stay unchanged. Nested calls can build
// the expected line lists.
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// For each band, a value at or past a limit must be reported in both the report and the
// run-message file, and a value just inside must print nothing. The two outputs differ in wording,
// as the band entries show.
TEST(SoilUnitWeightCheck, ValuesJustInsideAndOutsideEachBand) {
    const std::string soil_us = "Values entered for effective unit weights of soil were outside the limits of ";
    const std::string rock = "Values entered for effective unit weight of rock were outside the limits of ";
    const std::string soil_si_msg = "Values entered for effective unit weight of soil were outside the limits of ";
    const std::string us_end = "This data may be erroneous. Please check your data.";
    const std::string si_end = "The input data may be erroneous. Please check your data.";
    struct Band {
        const char* what;
        // Units 1 or 2 and a model that selects soil (1, 6) or rock (10, 13).
        int32_t units, model;
        // report_head holds the report's lines before the value line. The US report says "to" and
        // adds the closing sentence after the value line, while the US messages say "or" and carry
        // the closing sentence in their head. In SI the report uses the plural "weights" text and
        // the messages the singular one.
        std::vector<std::string> report_head, messages;
        bool us;
    };
    const std::vector<Band> bands = {
        {"soil, US", 1, 1, Joined(kHead, {soil_us, "20 pcf to 140 pcf.", ""}),
         Joined(kHead, {soil_us, "20 pcf or 140 pcf.", "", us_end, ""}), true},
        {"rock, US", 1, 10, Joined(kHead, {rock, "50 pcf to 150 pcf.", ""}),
         Joined(kHead, {rock, "50 pcf or 150 pcf.", "", us_end, ""}), true},
        {"soil, SI", 2, 6, Joined(kHead, {soil_us, "3.15 kN/m3 to 22 kN/m3.", si_end, ""}),
         Joined(kHead, {soil_si_msg, "3.15 kN/m3 to 22 kN/m3.", si_end, ""}), false},
        {"rock, SI", 2, 13, Joined(kHead, {rock, "7.9 kN/m3 to 23.6 kN/m3.", si_end, ""}),
         Joined(kHead, {rock, "7.9 kN/m3 to 23.6 kN/m3.", si_end, ""}), false},
    };
    struct Value {
        double gamma;
        const char* text;  // F0.2 of the value
        int side;          // -1 at or below the lower limit, +1 at or above the upper, 0 inside
    };
    // One row per band. A value equal to a limit is reported, so 20.0 pcf counts as the minimum,
    // while 0.01 inside either limit is silent. A negative weight falls below the lower limit.
    const std::vector<std::vector<Value>> values = {
        {{20.0, "20.00", -1}, {20.01, "", 0}, {139.99, "", 0}, {140.0, "140.00", 1}, {-5.0, "-5.00", -1}},
        {{50.0, "50.00", -1}, {50.01, "", 0}, {149.99, "", 0}, {150.0, "150.00", 1}},
        {{3.15, "3.15", -1}, {3.16, "", 0}, {21.99, "", 0}, {22.0, "22.00", 1}},
        {{7.9, "7.90", -1}, {7.91, "", 0}, {23.59, "", 0}, {23.6, "23.60", 1}},
    };
    for (std::size_t b = 0; b < bands.size(); ++b) {
        const Band& band = bands[b];
        for (const Value& v : values[b]) {
            SCOPED_TRACE(std::string(band.what) + " " + std::to_string(v.gamma));
            Fresh_Profile(band.units);
            // The value at the bottom of the layer, a mid-band value at its top.
            const double mid = band.us ? 100.0 : 15.0;
            Add_Layer(band.model, 0.0, 10.0, mid, v.gamma);
            std::string messages;
            // The inner capture takes the run-message file and the outer one the report, so each
            // text holds only its own channel's output from the check.
            const std::string report = test::Capture_Channel(g_Files.report, [&] {
                messages = test::Capture_Channel(g_Files.messages, [] { Check_Soil_Unit_Weights(); });
            });
            if (v.side == 0) {
                EXPECT_EQ(report, "");
                EXPECT_EQ(messages, "");
                continue;
            }
            const std::string unit = band.us ? " pcf" : " kN/m3";
            const std::string which = v.side < 0 ? "minimum" : "maximum";
            std::vector<std::string> expected = Joined(
                band.report_head,
                {"The " + which + " input value, in layer   1, for effective unit weight = " + v.text + unit, ""});
            if (band.us) expected = Joined(expected, {us_end, ""});
            EXPECT_EQ(test::Text_Lines(report), expected);
            EXPECT_EQ(test::Text_Lines(messages), band.messages);
            // The plausibility check writes text only: it must leave the error status at 0 and add
            // nothing to the warning count.
            EXPECT_EQ(g_Run.i_ErrorStatus, 0);
            EXPECT_EQ(g_Warnings.i_NumWarnings, 0);
        }
    }
}

// The report text of the check (the run-message file captured apart).
std::string Check_Report() {
    std::string report;
    test::Capture_Channel(g_Files.messages, [&] {
        report = test::Capture_Channel(g_Files.report, [] { Check_Soil_Unit_Weights(); });
    });
    return report;
}

TEST(SoilUnitWeightCheck, ExtremesKeepTheirLayersAndClasses) {
    // Layers 1 and 3 are soil, layer 2 rock: the soil minimum at the bottom of
    // layer 3 names layer 3, the rock value never enters the soil extremes.
    Fresh_Profile(1);
    Add_Layer(1, 0, 10, 100, 100);
    // A rock top of 10 pcf lies below the rock band's 50 pcf, and its 120 pcf bottom lies inside
    // it.
    Add_Layer(10, 10, 20, 10, 120);  // rock: 10 pcf is below the rock band
    Add_Layer(6, 20, 30, 90, 15);
    std::string report = Check_Report();
    EXPECT_NE(report.find("The minimum input value, in layer   3, for effective unit weight = 15.00 pcf"),
              std::string::npos);
    EXPECT_NE(report.find("The minimum input value, in layer   2, for effective unit weight = 10.00 pcf"),
              std::string::npos);
    // Neither class reaches its upper limit. The soil block must also come before the rock block
    // in the report.
    EXPECT_EQ(report.find("maximum"), std::string::npos);
    EXPECT_LT(report.find("of soil"), report.find("of rock"));

    // Equal minima at the top of layer 1 and the bottom of layer 4: layer 1.
    Fresh_Profile(2);
    // In SI both 3.0 values lie below the 3.15 kN/m3 soil limit. On this tie the layer met first,
    // layer 1, must be named, not layer 4.
    Add_Layer(1, 0, 1, 3.0, 10);
    Add_Layer(1, 1, 2, 10, 10);
    Add_Layer(1, 2, 3, 10, 10);
    Add_Layer(1, 3, 4, 10, 3.0);
    report = Check_Report();
    EXPECT_NE(report.find("The minimum input value, in layer   1, for effective unit weight = 3.00 kN/m3"),
              std::string::npos);

    // A unit weight that is not a number is outside every band.
    Fresh_Profile(1);
    Add_Layer(1, 0, 10, 100, 100);
    // NaN fails every comparison with the band and must still be reported, as a minimum printed
    // "NaN".
    Add_Layer(1, 10, 20, std::nan(""), 100);
    report = Check_Report();
    EXPECT_NE(report.find("The minimum input value, in layer   2, for effective unit weight = NaN pcf"),
              std::string::npos);
    // An infinite one too.
    Fresh_Profile(2);
    // Rock in SI with a top of 20 kN/m3 inside its band and an infinite bottom, which must be
    // reported as the maximum printed "Infinity".
    Add_Layer(13, 0, 10, 20, HUGE_VAL);
    report = Check_Report();
    EXPECT_NE(report.find("The maximum input value, in layer   1, for effective unit weight = Infinity kN/m3"),
              std::string::npos);
}

// With generic units (3) nothing is compared. One notice must be printed per class present, here
// once for model 1 and once for model 11, even at 1000. With units 4 the check must print nothing
// at all, even for values far outside the bands.
TEST(SoilUnitWeightCheck, GenericUnitsGiveANoticePerClassOtherUnitsNothing) {
    const std::vector<std::string> notice = {"", "**** Warning ****", "",
                                             "Values of effective unit weight cannot be checked because ",
                                             "generic units have been selected.", ""};
    Fresh_Profile(3);
    Add_Layer(1, 0, 10, 1000, 1000);
    Add_Layer(11, 10, 20, 100, 100);
    std::string messages;
    std::string report = test::Capture_Channel(g_Files.report, [&] {
        messages = test::Capture_Channel(g_Files.messages, [] { Check_Soil_Unit_Weights(); });
    });
    EXPECT_EQ(test::Text_Lines(report), Joined(notice, notice));
    EXPECT_EQ(test::Text_Lines(messages), Joined(notice, notice));

    Fresh_Profile(4);
    Add_Layer(1, 0, 10, 1000, 1000);
    report = test::Capture_Channel(g_Files.report, [&] {
        messages = test::Capture_Channel(g_Files.messages, [] { Check_Soil_Unit_Weights(); });
    });
    EXPECT_EQ(report, "");
    EXPECT_EQ(messages, "");
}

// ---------------------------------------------------------------------------
// Summary table
// ---------------------------------------------------------------------------

// The summary rows of the report (after the header's dash line).
std::vector<std::string> Summary_Rows(const test::SoilEcho& e) {
    // The title line is matched with its 24 leading spaces. The rows begin 7 lines below it, past
    // the header and its dash line. With no title the result is empty.
    const int title = Find_Block(e.lines, {std::string(24, ' ') + "Summary of Input Soil Properties"});
    if (title < 0) return {};
    return std::vector<std::string>(e.lines.begin() + title + 7, e.lines.end());
}

// The rock mass modulus cell depends on the top value. A top at or below zero prints "Internally"
// and " Computed " on the layer's two rows, while a positive top prints its own value and a blank
// cell on the second row, even when the bottom is negative.
TEST(SoilPropertySummary, MassiveRockModulusCellsAndOtherLayersUnderTheRockGroup) {
    struct Case {
        double erm_top, erm_bottom;
        const char* top_cell;
        const char* bottom_cell;
    };
    const std::vector<Case> cases = {
        {0.0, 500.0, "Internally", " Computed "},
        {-1.0, 0.0, "Internally", " Computed "},
        {0.002, -1.0, "   0.00200", "          "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.erm_top);
        Fresh_Profile(1);
        Add_Layer(1, 0, 10, 100, 100);
        S().StrengthC[1] = S().StrengthC[2] = 500.0;
        S().StrengthE50[1] = S().StrengthE50[2] = 0.01;
        Add_Layer(13, 10, 20, 140, 140);
        S().StrengthQu[3] = S().StrengthQu[4] = 5000.0;
        S().StrengthGSI[3] = S().StrengthGSI[4] = 50.0;
        S().StrengthEi[3] = 2.0e6;
        S().StrengthEi[4] = 3.0e6;
        S().StrengthPoisson[3] = S().StrengthPoisson[4] = 0.25;
        S().StrengthErm[3] = c.erm_top;
        S().StrengthErm[4] = c.erm_bottom;
        // Five rows: two per layer and a closing empty line. Row 1, the second row of the soil
        // layer, is not checked.
        const std::vector<std::string> rows = Summary_Rows(Run_Soil_Echo());
        ASSERT_EQ(rows.size(), 5u);
        // Columns: cohesion, qu, E50, rock mass modulus, GSI, then intact
        // rock modulus, mi (no rock type given: 0) and Poisson's ratio.
        const std::string fixed1 = "  1     " + std::string("       Soft        ") + "   " + "      0.00   " + "  100.0000   ";
        // The first layer's row shows its top depth of 0.00 and its unit weight of 100, with "--"
        // in the columns that do not apply to soft clay.
        EXPECT_EQ(rows[0], fixed1 + "  500.0000   " + "    --       " + "   0.01000   " + "    --       " +
                               "    --       " + "      0.00   " + "      0.00   " + "      0.00");
        const std::string rock = "    --       " + std::string("     5000.   ") + "    --       ";
        // The massive rock layer spreads its name over two rows, and only its first row carries
        // the layer number. The second row starts with blanks and shows the bottom depth of 20.
        EXPECT_EQ(rows[2], "  2     " + std::string("      Massive      ") + "   " + "   10.0000   " + "  140.0000   " +
                               rock + c.top_cell + "   " + "   50.0000   " + "  2000000.   " + "      0.00   " +
                               "    0.2500");
        EXPECT_EQ(rows[3], "        " + std::string("       Rock        ") + "   " + "   20.0000   " + "  140.0000   " +
                               rock + c.bottom_cell + "   " + "   50.0000   " + "  3000000.   " + "      0.00   " +
                               "    0.2500");
        EXPECT_EQ(rows[4], "");
    }
}

TEST(SoilPropertySummary, NarrowLayoutAndGenericUnits) {
    // Narrow layout: one empty line in place of the table.
    Fresh_Profile(1);
    // In the narrow layout the table is left out: only one empty line must follow the lowest-layer
    // depth line and its empty line.
    g_Input.Options.b_NarrowReport = true;
    Add_Layer(16, 0, 10, 60, 60);
    S().StrengthEs[1] = S().StrengthEs[2] = 100.0;
    test::SoilEcho e = Run_Soil_Echo();
    int at = Find_Block(e.lines, {" (Depth of the lowest soil layer extends 10.000 ft below the pile tip)", ""});
    ASSERT_GE(at, 0);
    // Elastic subgrade (16) with 100 at both ends.
    EXPECT_EQ(std::vector<std::string>(e.lines.begin() + at + 2, e.lines.end()), std::vector<std::string>{""});

    // Generic units: the rows without title and header, after the notice.
    Fresh_Profile(3);
    Add_Layer(16, 0, 10, 60, 60);
    S().StrengthEs[1] = S().StrengthEs[2] = 100.0;
    e = Run_Soil_Echo();
    EXPECT_EQ(e.report.find("Summary of Input Soil Properties"), std::string::npos);
    at = Find_Block(e.lines, {"generic units have been selected.", ""});
    ASSERT_GE(at, 0);
    // In generic units the title and header are dropped. The two rows, with the top depth in the
    // first and the bottom in the second, must follow the generic-units notice and its empty line
    // directly.
    EXPECT_EQ(std::vector<std::string>(e.lines.begin() + at + 2, e.lines.end()),
              (std::vector<std::string>{"  1           Elastic               0.00      60.0000     100.0000   ",
                                        "              Subgrade           10.0000      60.0000     100.0000   ", ""}));
    // Depths in generic length units.
    EXPECT_NE(e.report.find("Distance from top of pile to top of layer           =       0.0000 L"),
              std::string::npos);
}

// ---------------------------------------------------------------------------
// Errors of the listing
// ---------------------------------------------------------------------------

const char* const kPileUS =
    "TORVIP10\nTITLE\nNo soil\n\n\n\n\n"
    "OPTIONS\nUnits USCS\nComputeEIOnly @EI@\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
    "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n0.00001\nEND OPTIONS\n"
    "SECTIONS\n1\n1\n11\n90.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91371368\n36.91371368\n"
    "2549.353351\n2549.353351\n"
    "LOADING\n1\n1 1 20000.0 0.0 0.0 1\nEND\n";

TEST(SoilLayerEchoErrors, PileAnalysisWithoutLayersIsInputError78) {
    std::string input = kPileUS;
    // "@EI@" is four characters long. Replacing it with NO asks for a full lateral analysis while
    // the input has no SOIL LAYERS block.
    input.replace(input.find("@EI@"), 4, "NO");
    const test::RunResult r = test::Run_LGO(input);
    // Within this file, input error 78 goes with status 178, input error 79 with 179, and runtime
    // error 93 with 293.
    EXPECT_EQ(r.status, 178);
    const std::vector<std::string> block = {"", "", "**** Input Data Error No. 78 ****", "",
                                            "Problem:  The input gives no soil or rock layer, so the lateral response of the",
                                            "          pile cannot be computed.",
                                            "Solution: Describe the soil and rock profile along the pile in the SOIL LAYERS block.",
                                            ""};
    const std::vector<std::string> lines = test::Text_Lines(r.report);
    // The error block must follow directly after the line that reports 0 layers and its empty
    // line.
    const int at = Find_Block(lines, Joined({"The soil profile is modelled using 0 layers", ""}, block));
    ASSERT_GE(at, 0) << r.report;
    // The closing message must start 10 lines after the match: 2 lines for the layer count and its
    // empty line, plus the 8 lines of the error block.
    EXPECT_EQ(Find_Block(lines, {"", "", "Torvi ended prematurely due to input error number INP00078"}, at), at + 10);
    EXPECT_GE(Find_Block(test::Text_Lines(r.messages), block), 0);
    EXPECT_EQ(r.report.find("Summary of Input Soil Properties"), std::string::npos);

    // Bending properties only: no soil echo and no error.
    input = kPileUS;
    // With only bending properties requested, the soil echo must not appear, and a missing profile
    // must not count as an error.
    input.replace(input.find("@EI@"), 4, "YES");
    const test::RunResult ei = test::Run_LGO(input);
    EXPECT_LT(ei.status, 100) << ei.messages;
    EXPECT_EQ(ei.report.find("Soil and Rock Layering"), std::string::npos);
}

TEST(SoilLayerEchoErrors, LayerWithoutModelBlockIsInputError79AndTheListingGoesOn) {
    // Models 18 and 19 are past the highest model 17, and 0 and -3 are below 1. Each must raise
    // error 79 for layer 2.
    for (int32_t model : {18, 19, 0, -3}) {
        SCOPED_TRACE(model);
        Fresh_Profile(1);
        Add_Layer(16, 0, 10, 60, 60);
        Add_Layer(model, 10, 20, 60, 60);
        Add_Layer(16, 20, 30, 60, 60);
        const test::SoilEcho e = Run_Soil_Echo();
        EXPECT_EQ(e.status, 179);
        const std::vector<std::string> block = {
            "", "", "**** Input Data Error No. 79 ****", "",
            "Problem:  Soil layer 2 has the p-y model number " + std::to_string(model) +
                ", which is not a soil or rock",
            "          model of this program.", "Solution: Give each layer a p-y model number from 1 to 17.", ""};
        EXPECT_GE(Find_Block(e.lines, block), 0) << e.report;
        EXPECT_GE(Find_Block(test::Text_Lines(e.messages), block), 0);
        // The listing goes on after the bad layer: layer 3 is still echoed, layer 2 gets no block
        // of its own, and the summary table is still printed.
        EXPECT_GE(Find_Block(e.lines, {"Layer 3 is modelled using an elastic subgrade modulus"}), 0);
        EXPECT_EQ(e.report.find("Layer 2 "), std::string::npos);
        EXPECT_NE(e.report.find("Summary of Input Soil Properties"), std::string::npos);
    }
}

TEST(SoilLayerEchoErrors, ValueThatIsNotFiniteIsInputError79) {
    struct Case {
        const char* what;
        int32_t model;
        // A captureless lambda that changes one value of the profile after the layer is added, so
        // it overrides what Add_Layer wrote.
        void (*set)();
        const char* named;
    };
    const std::vector<Case> cases = {
        {"cohesion", 1, [] { S().StrengthC[1] = std::nan(""); }, "Undrained cohesion at top of layer"},
        {"unit weight", 6, [] { S().GammaEff[2] = HUGE_VAL; }, "Effective unit weight at bottom of layer"},
        {"layer bottom", 16, [] { S().XLayerBottom[1] = std::nan(""); }, "Distance from top of pile to bottom of layer"},
        {"subgrade k", 7, [] { S().kBottom[1] = -HUGE_VAL; }, "Subgrade k at bottom of layer"},
        {"user p-y value", 17,
         [] {
             // Index 2 is the bottom point of layer 1. Two points are declared, so point 2 of its
             // p-y curve lies within the declared count.
             S().i_NumUserPYPoints[2] = 2;
             S().UserPY_p[2][2] = std::nan("");
         },
         "p of point 2 of the p-y curve at bottom of layer"},
        {"massive rock strength", 13, [] { S().StrengthQu[1] = std::nan(""); },
         "Uniaxial compressive strength at top of layer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh_Profile(1);
        Add_Layer(c.model, 0, 10, 100, 100);
        // Must run after Add_Layer, which writes every value of the layer.
        c.set();
        const test::SoilEcho e = Run_Soil_Echo();
        EXPECT_EQ(e.status, 179);
        const std::vector<std::string> block = {"", "", "**** Input Data Error No. 79 ****", "",
                                                "Problem:  An input value of soil layer 1 is not a finite number:",
                                                std::string("          ") + c.named,
                                                "Solution: Correct the data of this layer in the SOIL LAYERS block.", ""};
        // The error names the item that is not finite, as its top or bottom label, and must appear
        // in both the report and the run-message file.
        EXPECT_GE(Find_Block(e.lines, block), 0) << e.report;
        EXPECT_GE(Find_Block(test::Text_Lines(e.messages), block), 0);
    }
}

TEST(SoilLayerEchoErrors, ProfileLargerThanTheTablesIsRuntimeError93) {
    Fresh_Profile(1);
    // Forty one-foot elastic layers fill the tables exactly and must echo without error.
    for (int k = 0; k < 40; ++k) Add_Layer(16, k, k + 1, 60, 60);
    test::SoilEcho e = Run_Soil_Echo();
    EXPECT_EQ(e.status, 0);
    // Entry 41 must hold 40.0 after the echo, the bottom of the last layer.
    EXPECT_EQ(S().XLayerTop[41], 40.0);

    // The layer count now exceeds the tables without a 41st layer being added. Runtime error 93
    // must be raised before any layer block is printed, since the test expects no "Layer 1 " line.
    S().i_Number_of_Layers = 41;
    e = Run_Soil_Echo();
    EXPECT_EQ(e.status, 293);
    EXPECT_NE(e.report.find("Problem:  The soil profile holds 41 layers; its tables hold at most 40 layers."),
              std::string::npos);
    EXPECT_EQ(e.report.find("Layer 1 "), std::string::npos);

    Fresh_Profile(1);
    Add_Layer(17, 0, 10, 60, 60);
    // The top point of layer 1 declares 51 user p-y points, which must also end with runtime error
    // 93 and name the point count.
    S().i_NumUserPYPoints[1] = 51;
    e = Run_Soil_Echo();
    EXPECT_EQ(e.status, 293);
    EXPECT_NE(e.report.find("Problem:  The user-specified p-y curve at the top of soil layer 1 holds 51 points;"),
              std::string::npos);
}

}  // namespace
}  // namespace torvi
