// Every warning of the catalogue is recorded by a small input that should
// raise it, and not by a near miss of the same input on the safe side of the
// limit.  Each run goes through the entry point: a single kind of warning
// returns its negative number, and the summary of warning messages carries
// the warning's text.  The limits are those of the warning texts (friction
// angle 20 to 48 degrees, 29 to 41 without k; soft clay c up to 1250 psf or
// 59.85 kPa; stiff clays 500 to 8000 psf, 23.94 to 383.04 kPa; weak rock qu
// 100 to 500 psi, 689.5 to 3447.5 kPa, krm 0.00005 to 0.0005; vuggy
// limestone 1000 to 2500 psi; massive rock Erm/qu 10 to 350, Ei/qu 75 to
// 350; liquefied sand to 6 m below the ground surface; concrete capacity at
// a compressive strain of 0.003; a moment-curvature curve of fewer than 150
// points; LRFD moments within phi Mp; buckling loads within the axial
// capacity; a usable reference deflection of the stiffness matrix).
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "tests/drivers_fixture.h"
#include "tests/harness.h"
#include "tests/pile_inputs.h"

namespace torvi {
namespace {

// A pile in the soil layers given (the lines after "SOIL LAYERS"), one load
// case of head shear `shear` (lb | kN) and thrust 100 kips | 500 kN.
std::string US(const std::string& layers, double shear = 20000.0) {
    return "TORVIP10\n" + test::Pile_Options_US() + test::kElasticPipeUS + "SOIL LAYERS\n" + layers +
           "LOADING\n1\n1 1 " + std::to_string(shear) + " 0.0 100000.0 1\nEND\n";
}
std::string SI(const std::string& layers, double shear = 50.0) {
    return "TORVIP10\n" + test::Pile_Options_SI() + test::kElasticPipeSI + "SOIL LAYERS\n" + layers +
           "LOADING\n1\n1 1 " + std::to_string(shear) + " 0.0 500.0 1\nEND\n";
}
// One layer of `model` from 0 to 70 ft (US) or 21 m (SI) with the same
// property line at its top and bottom.
std::string Layer_US(int model, const std::string& values, double shear = 20000.0) {
    return US("1\n" + std::to_string(model) + " 0.0 70.0\n" + values + "\n" + values + "\n", shear);
}
std::string Layer_SI(int model, const std::string& values, double shear = 50.0) {
    return SI("1\n" + std::to_string(model) + " 0.0 21.0\n" + values + "\n" + values + "\n", shear);
}

// A 36-in drilled shaft with six 0.5-in bars (0.2 in2) on a circle: so
// little steel that the moment-curvature curve of a small compression runs
// to its 150 points before the concrete reaches a strain of 0.003.  Bending
// properties only, at the thrusts given as fractions of the capacity.
std::string Light_Shaft(const std::string& bars_and_area, const std::string& thrust, bool summary_only) {
    return std::string("TORVIP10\nOPTIONS\nUnits USCS\nComputeEIOnly YES\n") +
           (summary_only ? "PrintSummaryOnly YES\n" : "") +
           "END OPTIONS\nSECTIONS\n1\n1\n1\n60.0\n0\n36.0\n4000\n0.75\nUse default concrete tensile strength\n"
           "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
           "Rebar in circle\n60000\n29000000\n" +
           bars_and_area +
           "\n3.0\n0\nUnconfined Section\nDo not Compute ElastoPlastic Moment Curvature\n"
           "Do not Adjust Softening of Moment Curvature\nAXIAL THRUST LOADS\n1\n1 " +
           thrust + "\nEND\n";
}
const char* const kSixLightBars = "6\n1\n0\n0.5\n0.2";     // 6 bundles of one bar, 0.5 in, 0.2 in2
const char* const kTwelveNo9Bars = "12\n1\n0\n1.128\n1.0";  // 12 #9 bars

// A round prestressed pile, 24 in, f'c 6000 psi, eight 0.5-in 270-ksi
// strands (0.153 in2) on a circle, 200 kips less 20 % = 160 kips of
// prestress; bending properties only at one thrust given as a fraction of
// the capacities: a tensile fraction t is |t| x 8 x 0.153 x 270 =
// |t| x 330.48 kips of tension.
std::string Prestressed_Pile(const std::string& thrust) {
    return "TORVIP10\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nPrintSummaryOnly YES\nEND OPTIONS\n"
           "SECTIONS\n1\n1\n5\n40.0\n0\n24.0\n6000\n0.75\nUse default concrete tensile strength\n"
           "Use internal stress-strain curve for concrete\nAutoposition strands\n1\n3\n8\n200000\n0.2\n3.0\n0\n"
           "Adjust Softening of Moment Curvature\nAXIAL THRUST LOADS\n1\n1 " +
           thrust + "\nEND\n";
}

std::string Example(const char* name) { return test::Read_File(std::string(TORVI_SOURCE_DIR) + "/examples/" + name); }


// The LRFD example (36-in shaft, axial capacity 0.85 x 4000 x (1017.9 - 12)
// + 60000 x 12 = 4,139,978 lb) with a buckling analysis up to `max_load` lb.
std::string LRFD_Buckling(const char* max_load) {
    std::string text = test::Replaced(Example("lrfd_drilled_shaft.lp10"), "ComputePileBuckling NO", "ComputePileBuckling YES");
    return test::Replaced(text, "\nEND\n",
                   std::string("\nDATA PILE BUCKLING ANALYSIS\n0\n5\n10000.0\n0.0\n0.0\n0.0\n0.0\n") + max_load +
                       "\nEND\n");
}

// An elastic-plastic pipe of Mp = 6e6 in-lb in one LRFD combination of a
// dead load (factor 1.0, phi 0.9) with the head moment given: the moment
// capacity is 0.9 x 6e6 = 5.4e6 in-lb, and under a head moment alone the
// largest moment of the pile is the head moment.
std::string LRFD_Moment(const char* moment) {
    return "TORVIP10\n" + test::Pile_Options_US("UseLRFD YES\n") +
           "SECTIONS\n1\n1\n12\n60.0\n0\n0\n2\n29000000\n6.0E6\n6.0E6\n24.0\n24.0\n36.91\n36.91\n2549.4\n2549.4\n"
           "SOIL LAYERS\n1\n1 0.0 70.0\n50.0 500.0 0.02\n60.0 1000.0 0.01\nLRFD LOADS\n1\n1 1 0.0 " +
           moment + " 0.0 0\nLRFD FACTORS AND CASES\n1\n1 1.0 12*0 0.9 0.9\nDead load only\nEND\n";
}

// The stiffness matrix between given limits; a largest deflection of 0
// leaves the deflection runs without a reference.
std::string Stiffness_Matrix(const char* deflection) {
    return "TORVIP10\n" + test::Pile_Options_US("ComputeKmatrix YES\n") + test::kElasticPipeUS +
           "SOIL LAYERS\n1\n1 0.0 70.0\n50.0 500.0 0.02\n60.0 1000.0 0.01\nLOADING\n1\n1 1 20000.0 0.0 100000.0 1\n"
           "FOUNDATION STIFFNESS\n2\n5\n0\n" +
           deflection + "\n0.01\nEND\n";
}

// A fixed head on a 60 ft pipe in stiff clay with free water under 30 kips,
// with (`sweep` "0") or without ("1") the head deflection versus pile length:
// the 3 ft trial pile has no support that could carry the shear, and its
// solution meets a small pivot.
std::string Length_Sweep(const char* sweep) {
    test::DriverPile p;
    p.length_ft = 60.0;
    p.increments = 100;
    p.soil = "1\n3 0.0 70.0\n60.0 1000.0 0.007 500.0\n60.0 3000.0 0.005 1000.0\n";
    p.cases = {std::string("2 30000.0 0.0 0.0 ") + sweep};
    return test::Driver_Input(p);
}

struct WarningCase {
    int32_t number;
    std::string raises;     // an input that records the warning (and no other)
    std::string near_miss;  // the same kind of input on the safe side: no warning at all
};

std::vector<WarningCase> Cases() {
    return {
        // Reese sand (model 6): gamma, phi, k.
        {302, Layer_US(6, "60.0 50.0 90.0"), Layer_US(6, "60.0 47.0 90.0")},
        {3020, Layer_US(6, "60.0 28.0 0.0"), Layer_US(6, "60.0 29.0 0.0")},
        // API sand (model 7).
        {303, Layer_US(7, "60.0 19.0 90.0"), Layer_US(7, "60.0 21.0 90.0")},
        {3030, Layer_US(7, "60.0 42.0 0.0"), Layer_US(7, "60.0 41.0 0.0")},
        // Soft clay (model 1): gamma, c, e50.
        {3041, Layer_US(1, "50.0 1300.0 0.02"), Layer_US(1, "50.0 1250.0 0.02")},
        {3042, Layer_SI(1, "8.0 60.0 0.02"), Layer_SI(1, "8.0 59.8 0.02")},
        // Stiff clay with free water (model 3): gamma, c, e50, k.
        {3051, Layer_US(3, "60.0 400.0 0.005 500.0"), Layer_US(3, "60.0 500.0 0.005 500.0")},
        {3052, Layer_US(3, "60.0 9000.0 0.005 2000.0"), Layer_US(3, "60.0 8000.0 0.005 2000.0")},
        {3053, Layer_SI(3, "9.0 20.0 0.005 100000.0"), Layer_SI(3, "9.0 24.0 0.005 100000.0")},
        {3054, Layer_SI(3, "9.0 400.0 0.005 500000.0"), Layer_SI(3, "9.0 383.0 0.005 500000.0")},
        // Stiff clay without free water (model 4): gamma, c, e50.
        {3061, Layer_US(4, "60.0 400.0 0.005"), Layer_US(4, "60.0 500.0 0.005")},
        {3062, Layer_US(4, "60.0 9000.0 0.005"), Layer_US(4, "60.0 8000.0 0.005")},
        {3063, Layer_SI(4, "9.0 20.0 0.005"), Layer_SI(4, "9.0 24.0 0.005")},
        {3064, Layer_SI(4, "9.0 400.0 0.005"), Layer_SI(4, "9.0 383.0 0.005")},
        // Stiff clay without free water with k (model 5).
        {3261, Layer_US(5, "60.0 400.0 0.005 500.0"), Layer_US(5, "60.0 500.0 0.005 500.0")},
        {3262, Layer_US(5, "60.0 9000.0 0.005 2000.0"), Layer_US(5, "60.0 8000.0 0.005 2000.0")},
        {3263, Layer_SI(5, "9.0 20.0 0.005 100000.0"), Layer_SI(5, "9.0 24.0 0.005 100000.0")},
        {3264, Layer_SI(5, "9.0 400.0 0.005 500000.0"), Layer_SI(5, "9.0 383.0 0.005 500000.0")},
        // Weak rock (model 10): gamma, qu, Eir, RQD, krm.
        {3071, Layer_US(10, "130.0 90.0 50000.0 60.0 0.0001", 50000.0),
         Layer_US(10, "130.0 100.0 50000.0 60.0 0.0001", 50000.0)},
        {3072, Layer_US(10, "130.0 600.0 50000.0 60.0 0.0001", 50000.0),
         Layer_US(10, "130.0 500.0 50000.0 60.0 0.0001", 50000.0)},
        {3073, Layer_SI(10, "20.0 600.0 350000.0 60.0 0.0001", 200.0),
         Layer_SI(10, "20.0 700.0 350000.0 60.0 0.0001", 200.0)},
        {3074, Layer_SI(10, "20.0 3500.0 350000.0 60.0 0.0001", 200.0),
         Layer_SI(10, "20.0 3400.0 350000.0 60.0 0.0001", 200.0)},
        {316, Layer_US(10, "130.0 300.0 50000.0 60.0 0.00004", 50000.0),
         Layer_US(10, "130.0 300.0 50000.0 60.0 0.00005", 50000.0)},
        {317, Layer_US(10, "130.0 300.0 50000.0 60.0 0.0006", 50000.0),
         Layer_US(10, "130.0 300.0 50000.0 60.0 0.0005", 50000.0)},
        // Vuggy limestone (model 11): gamma, qu.
        {308, Layer_US(11, "130.0 3000.0"), Layer_US(11, "130.0 2500.0")},
        // Massive rock (model 13): gamma, qu, type, Poisson, GSI, Ei, Erm.
        // Erm / qu = 10000 / 5000 = 2; Ei / qu = 1e7 / 5000 = 2000; the near
        // misses 50000 / 5000 = 10 and 1e6 / 5000 = 200.
        {330, Layer_US(13, "150.0 5000.0 10 0.25 50.0 1000000.0 10000.0"),
         Layer_US(13, "150.0 5000.0 10 0.25 50.0 1000000.0 50000.0")},
        {331, Layer_US(13, "150.0 5000.0 10 0.25 50.0 10000000.0 0.0"),
         Layer_US(13, "150.0 5000.0 10 0.25 50.0 1000000.0 0.0")},
        // Liquefied sand (model 8) down to 7 m and to 6 m over soft clay.
        {354, SI("2\n8 0.0 7.0\n8.0\n8.0\n1 7.0 25.0\n7.0 40.0 0.01\n7.0 40.0 0.01\n"),
         SI("2\n8 0.0 6.0\n8.0\n8.0\n1 6.0 25.0\n7.0 40.0 0.01\n7.0 40.0 0.01\n")},
        // The light shaft at zero thrust: 150 points (305); with twelve #9
        // bars the curve ends at the crushing strain first.
        {305, Light_Shaft(kSixLightBars, "0.0", false), Light_Shaft(kTwelveNo9Bars, "0.0", false)},
        // The light shaft at 0.1 % of its capacity reaches its largest
        // moment below a strain of 0.003 (355; the long-curve warning 305 is
        // not given in a summary-only report); at zero thrust the same
        // capacity strain is no warning.
        {355, Light_Shaft(kSixLightBars, "0.001", true), Light_Shaft(kSixLightBars, "0.0", true)},
        // The same warning under tension: 198 kips of tension against 160 kips
        // of prestress leave the concrete in net tension, and the curve
        // stops at its first point, long before a strain of 0.003; 9.9 kips
        // of tension leave it compressed, and the capacity is reached.
        {355, Prestressed_Pile("-0.6"), Prestressed_Pile("-0.03")},
        {356, LRFD_Buckling("1.0E8"), LRFD_Buckling("1.0E6")},
        // 5.5e6 / 5.4e6 = 1.019 fails; 5.3e6 / 5.4e6 = 0.981 passes.
        {400, LRFD_Moment("5.5E6"), LRFD_Moment("5.3E6")},
        {891, Stiffness_Matrix("0.0"), Stiffness_Matrix("1.0")},
        // The first of five deflection runs up to 600 in imposes 120 in,
        // beyond the deflection limit of 100 in of the options: the run fails.
        {892, Stiffness_Matrix("600.0"), Stiffness_Matrix("1.0")},
        {893, Length_Sweep("0"), Length_Sweep("1")},
    };
}

// The warning numbers of the catalogue: keys "W" followed by digits only.
std::set<int32_t> Catalogued_Warnings() {
    std::set<int32_t> numbers;
    for (const CatalogueEntry& e : Catalogue()) {
        const std::string_view key = e.key;
        if (key.size() < 2 || key[0] != 'W') continue;
        bool digits = true;
        for (std::size_t k = 1; k < key.size(); ++k) digits = digits && std::isdigit(static_cast<unsigned char>(key[k]));
        if (digits) numbers.insert(std::stoi(std::string(key.substr(1))));
    }
    return numbers;
}

std::string Warning_Text(int32_t n) {
    std::string text;
    for (std::string_view line : *Catalogue_Find("W" + std::to_string(n))) {
        text.append(line);
        text += '\n';
    }
    return text;
}

TEST(WarningCatalogue, EveryWarningHasAnInputThatRaisesIt) {
    const std::vector<WarningCase> cases = Cases();
    std::set<int32_t> covered;
    for (const WarningCase& c : cases) covered.insert(c.number);
    EXPECT_EQ(covered, Catalogued_Warnings()) << "a warning of the catalogue without a row here, or the reverse";
}

TEST(WarningCatalogue, EachWarningIsRecordedByItsInputAndNotByItsNearMiss) {
    for (const WarningCase& c : Cases()) {
        SCOPED_TRACE("warning " + std::to_string(c.number));
        ASSERT_FALSE(c.raises.empty());
        ASSERT_FALSE(c.near_miss.empty());
        const test::RunResult hit = test::Run_LGO(c.raises);
        EXPECT_EQ(hit.status, -c.number) << hit.report;
        const std::size_t summary = hit.report.find("Summary of Warning Messages");
        ASSERT_NE(summary, std::string::npos) << hit.report;
        EXPECT_NE(hit.report.find("The following warning was reported ", summary), std::string::npos);
        EXPECT_NE(hit.report.find(Warning_Text(c.number), summary), std::string::npos) << hit.report.substr(summary);
        EXPECT_NE(hit.messages.find("The analysis ended with one or more warning messages."), std::string::npos);

        const test::RunResult miss = test::Run_LGO(c.near_miss);
        EXPECT_EQ(miss.status, 0) << miss.report;
        EXPECT_EQ(miss.report.find("Summary of Warning Messages"), std::string::npos);
        // Some near misses hold a plausibility note of the input (a rock unit
        // weight of 150 pcf), which is not counted either.
        EXPECT_TRUE(miss.report.find("No error or warning messages were generated by this analysis.") !=
                        std::string::npos ||
                    miss.report.find("No error messages and no counted warning messages were generated by this "
                                     "analysis.\nWarnings on possible input data errors are printed with the input "
                                     "data.\n") != std::string::npos);
    }
}

// The capacity line of the summary of every thrust: a curve that ends
// before its compression face reaches 0.003 records warning -355 under
// compression and under tension (at zero thrust the long-curve warning of a
// full report speaks for it), and under tension its line says that the
// capacity was not reached, for the moment shown is only the largest moment
// computed.  The light shaft has Pc = 0.85 x 4 x (1017.88 - 1.2) + 60 x 1.2
// = 3528.7 kips and Pt = -1.2 x 60 = -72 kips.
TEST(WarningCatalogue, CapacityNotReachedIsWarnedUnderTensionAndSaidOnItsLine) {
    struct Case {
        const char* name;
        std::string input;
        bool below_0003;  // the curve ends before its compression face reaches 0.003
        int32_t status;
        bool said_on_line;
    };
    const Case cases[] = {
        {"light shaft, 7.2 kips of tension", Light_Shaft(kSixLightBars, "-0.1", true), true, -355, true},
        {"light shaft, zero thrust", Light_Shaft(kSixLightBars, "0.0", true), true, 0, false},
        {"light shaft, 3.5 kips of compression", Light_Shaft(kSixLightBars, "0.001", true), true, -355, false},
        {"twelve #9 bars, 72 kips of tension", Light_Shaft(kTwelveNo9Bars, "-0.1", true), false, 0, false},
        {"prestressed pile, 198 kips of tension", Prestressed_Pile("-0.6"), true, -355, true},
        {"prestressed pile, 9.9 kips of tension", Prestressed_Pile("-0.03"), false, 0, false},
    };
    const std::string note = "  capacity not reached";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::RunResult r = test::Run_LGO(c.input);
        EXPECT_EQ(r.status, c.status) << r.report;
        const std::size_t table = r.report.find(" ----         ----------------     ------------------     ------------\n");
        ASSERT_NE(table, std::string::npos) << r.report;
        const std::size_t start = r.report.find('\n', table) + 1;
        const std::string line = r.report.substr(start, r.report.find('\n', start) - start);
        // Load number (I4), thrust and capacity (F22.3), strain (F21.8), and
        // the note when there is one.
        ASSERT_GE(line.size(), 69u) << line;
        EXPECT_EQ(std::stod(line.substr(48, 21)) < 0.003, c.below_0003) << line;
        EXPECT_EQ(line.substr(69), c.said_on_line ? note : "") << line;
    }
}

}  // namespace
}  // namespace torvi
