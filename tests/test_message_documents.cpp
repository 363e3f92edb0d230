// docs/messages.md lists every warning, input error and runtime error number
// the engine can report.  The numbers come from the catalogue of texts (keys
// "Wnnnn", "INPnnn", "RUNnnn") and from the codes the engine stores without a
// catalogued text (a runtime error named in the source as
// Runtime_Error_Name(N) or "RUN00NNN", or a status stored directly); every one
// must have a row in its section of the page, and the page lists no number
// the engine does not have.  A failure names the numbers plainly.
//
// The inputs of tests/data that the pages name for an error or a figure are
// run again: each ends with the status the page gives and prints what the
// page quotes, in the file the page says it stands in; the figures are
// checked against hand values from the input's own numbers.  The pages give
// the status codes in the README's words, and the README's synopsis every
// option that `torvi --help` lists.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "tests/harness.h"

namespace torvi {
namespace {

namespace fs = std::filesystem;

struct Numbers {
    std::set<int> warnings, input, runtime;
};

std::string List(const std::set<int>& numbers) {
    std::string text;
    for (int n : numbers) text += (text.empty() ? "" : ", ") + std::to_string(n);
    return text;
}

std::set<int> Minus(const std::set<int>& a, const std::set<int>& b) {
    std::set<int> d;
    for (int n : a)
        if (!b.count(n)) d.insert(n);
    return d;
}

// The whole number written at text[pos...] (digits only), or -1; *end is set
// to the position after it.
int Number_At(const std::string& text, std::size_t pos, std::size_t* end = nullptr) {
    std::size_t e = pos;
    while (e < text.size() && std::isdigit(static_cast<unsigned char>(text[e]))) ++e;
    if (end) *end = e;
    return e == pos || e - pos > 6 ? -1 : std::stoi(text.substr(pos, e - pos));
}

// Every number of at least `digits` digits written right after `lead` and
// followed by `tail` in text.
void Collect(const std::string& text, const std::string& lead, const std::string& tail, std::set<int>* into,
             std::size_t digits = 1) {
    for (std::size_t at = text.find(lead); at != std::string::npos; at = text.find(lead, at + 1)) {
        std::size_t end = 0;
        const std::size_t from = at + lead.size();
        const int n = Number_At(text, from, &end);
        if (n >= 0 && end - from >= digits && text.compare(end, tail.size(), tail) == 0) into->insert(n);
    }
}

// The numbers of the catalogue keys: "W3072", "W354/echo/US" (a warning),
// "INP058/value" (an input error), "RUN028/es" (a runtime error).  Keys of
// other texts ("WSUM/none", "WGAMMA/min", "END/input") carry no number.
Numbers Catalogue_Numbers() {
    Numbers n;
    for (const CatalogueEntry& e : Catalogue()) {
        const std::string k(e.key);
        const struct {
            const char* prefix;
            std::set<int>* into;
        } kinds[] = {{"W", &n.warnings}, {"INP", &n.input}, {"RUN", &n.runtime}};
        for (const auto& kind : kinds) {
            if (!k.starts_with(kind.prefix)) continue;
            std::size_t end = 0;
            const int number = Number_At(k, std::string(kind.prefix).size(), &end);
            if (number >= 0 && (end == k.size() || k[end] == '/')) kind.into->insert(number);
        }
    }
    return n;
}

// Codes stored without a catalogued block: the names passed to the error stop
// and the statuses set directly, in the engine's sources.
Numbers Source_Numbers() {
    Numbers n;
    for (const char* floor : {"core", "input", "section", "pile", "soil", "report", "run"}) {
        for (const fs::directory_entry& f : fs::directory_iterator(fs::path(TORVI_SOURCE_DIR) / floor)) {
            if (f.path().extension() != ".cpp") continue;
            const std::string text = test::Read_File(f.path());
            Collect(text, "Runtime_Error_Name(", ")", &n.runtime);
            Collect(text, "Input_Error_Name(", ")", &n.input);
            // Error names of eight characters, "RUN00999".
            Collect(text, "\"RUN", "\"", &n.runtime, 5);
            Collect(text, "\"INP", "\"", &n.input, 5);
            std::set<int> status;
            Collect(text, "i_ErrorStatus = ", ";", &status);
            for (int code : status) {
                if (code > 100 && code < 200) n.input.insert(code - 100);
                if (code > 200 && code < 300) n.runtime.insert(code - 200);
            }
        }
    }
    return n;
}

// The numbers in the first column of the tables of each section of the page
// ("| 3072 | ...").  Sections are told by their headings.
Numbers Documented_Numbers(const std::string& page) {
    Numbers n;
    std::set<int>* into = nullptr;
    std::istringstream lines(page);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.starts_with("## ")) {
            into = line == "## Warnings"            ? &n.warnings
                   : line == "## Input data errors" ? &n.input
                   : line == "## Runtime errors"    ? &n.runtime
                                                    : nullptr;
            continue;
        }
        std::size_t end = 0;
        const int number = line.starts_with("| ") ? Number_At(line, 2, &end) : -1;
        if (into && number >= 0 && line.compare(end, 2, " |") == 0) into->insert(number);
    }
    return n;
}

TEST(MessageDocuments, EveryWarningAndErrorNumberIsDocumented) {
    const std::string page = test::Read_File(fs::path(TORVI_SOURCE_DIR) / "docs" / "messages.md");
    ASSERT_FALSE(page.empty()) << "docs/messages.md is missing";
    const Numbers doc = Documented_Numbers(page), cat = Catalogue_Numbers(), src = Source_Numbers();
    // Sanity of the three readings: numbers every one of them must see.
    ASSERT_TRUE(cat.warnings.count(3072) && cat.input.count(58) && cat.runtime.count(28));
    ASSERT_TRUE(src.runtime.count(30) && src.runtime.count(37) && src.runtime.count(999));
    ASSERT_TRUE(doc.warnings.count(302) && doc.input.count(1) && doc.runtime.count(2));

    Numbers engine = cat;
    engine.input.insert(src.input.begin(), src.input.end());
    engine.runtime.insert(src.runtime.begin(), src.runtime.end());
    // 999 is a status of its own, described in the text of the page.
    engine.runtime.erase(999);

    const struct {
        const char* what;
        const std::set<int>& engine;
        const std::set<int>& doc;
    } kinds[] = {{"warning", engine.warnings, doc.warnings},
                 {"input data error", engine.input, doc.input},
                 {"runtime error", engine.runtime, doc.runtime}};
    for (const auto& k : kinds) {
        const std::set<int> missing = Minus(k.engine, k.doc), stray = Minus(k.doc, k.engine);
        EXPECT_TRUE(missing.empty()) << "docs/messages.md does not document " << k.what << " number(s) "
                                     << List(missing) << ": add a row to its table";
        EXPECT_TRUE(stray.empty()) << "docs/messages.md documents " << k.what << " number(s) " << List(stray)
                                   << " that the engine does not report";
    }
    EXPECT_NE(page.find("Status 999"), std::string::npos);
}

enum class Stands { InReport, OnlyInMessages, InBoth };

struct NamedInput {
    const char* page;   // the page that names the input (from the source tree)
    const char* input;  // the input, from the source tree
    int32_t status;
    Stands where;
    const char* text;  // what the page quotes, as the file prints it
};

TEST(MessageDocuments, TheInputsThePagesNameEndAsThePagesSay) {
    const NamedInput cases[] = {
        // 1.5E307 ft x 12 = 1.8E308 in, beyond the largest double (1.797E308).
        {"docs/messages.md", "tests/data/runtime_error_90_bending_only_long_section.lp10", 290, Stands::InReport,
         "Problem:  Line 118 of the output report holds a figure that is not a finite number:\n"
         "          Length of Section                                      =     Infinity ft\n"},
        {"README.md", "tests/data/runtime_error_90_bending_only_long_section.lp10", 290, Stands::InReport,
         "**** Runtime Error No. 90 ****"},
        // 50,000 psi x 4E306 in^3 = 2E311 in-lb, 2E308 in-kips.
        {"docs/messages.md", "tests/data/runtime_error_90_aisc_plastic_moment.lp10", 290, Stands::InReport,
         "          Plastic Moment Capacity = Fy Z                         =     Infinityin-kip\n"},
        {"README.md", "tests/data/runtime_error_90_aisc_plastic_moment.lp10", 290, Stands::InReport,
         "**** Runtime Error No. 90 ****"},
        // The same section length in a pile analysis cannot be divided into
        // increments: the error of its own comes first.
        {"docs/messages.md", "tests/data/input_error_43_pile_analysis_long_section.lp10", 143, Stands::InReport,
         "Problem:  The pile cannot be divided into 100 increments over a length of     Infinity.\n"},
        {"README.md", "tests/data/input_error_43_pile_analysis_long_section.lp10", 143, Stands::InReport,
         "**** Input Data Error No. 43 ****"},
        // An LRFD distributed load takes 0 or 2 to 50 points; 51 to 100 meet
        // the limit of the profile, the rest the range check of the count.
        {"docs/input-format.md", "tests/data/lrfd_distributed_load_50_points.lp10", 0, Stands::InReport,
         "Number of Distributed Loading Points Input for Load Group 1 = 50\n"},
        {"docs/input-format.md", "tests/data/lrfd_distributed_load_60_points.lp10", 151, Stands::InReport,
         "Problem:  The number of distributed-load points of an LRFD load given in line 57 of the input file is 60,\n"
         "          more than the limit of 50.\n"},
        {"docs/input-format.md", "tests/data/lrfd_distributed_load_150_points.lp10", 195, Stands::InReport,
         "is outside of the valid range of 0 or 2 to 100.\n\nThe input number of distributed load points is 150\n"},
        // User pushover deflections leave the two fields of the spaced series
        // unread.
        {"docs/input-format.md", "tests/data/behaviour_shaft_not_adjusted.lp10", 0, Stands::InReport,
         "\nMinimum pushover deflection                            =       0.0000 in\n"
         "Maximum pushover deflection                            =       0.0000 in\n"},
        // The smallest and the largest of the smallest changes of deflection
        // of the cases that reach no tolerance of 1E-10 in.
        {"docs/input-format.md", "tests/data/tolerance_floor_1e-10.lp10", -500, Stands::InReport,
         "\nMinimum change in nodal deflections in all interations   =   1.0179E-10 in\n"},
        {"docs/input-format.md", "tests/data/tolerance_floor_1e-10.lp10", -500, Stands::InReport,
         "\nMinimum change in nodal deflections in all interations   =   2.7029E-10 in\n"},
        // The first solution of a pile without lateral support: traced in the
        // run messages only (warning 354: the layer reaches 70 ft).
        {"docs/behaviour.md", "tests/data/behaviour_liquefied_small_thrust.lp10", -354, Stands::OnlyInMessages,
         "1.8094E+10"},
        {"docs/behaviour.md", "tests/data/behaviour_liquefied_small_thrust.lp10", -354, Stands::InReport,
         "\nNumber of iterations             =             30\n"},
        // A Reese sand refused at a node: the block in the run messages
        // only, the report with the line of the premature end.
        {"docs/messages.md", "tests/data/input_error_8_reese_sand_negative_friction_angle.lp10", 108,
         Stands::OnlyInMessages, "**** Input Data Error No. 8 ****"},
        {"docs/input-format.md", "tests/data/input_error_8_reese_sand_negative_friction_angle.lp10", 108,
         Stands::OnlyInMessages, "Problem:  Zero was input for the friction angle for a sand when computing "},
        {"docs/messages.md", "tests/data/input_error_8_reese_sand_negative_friction_angle.lp10", 108,
         Stands::InReport,
         "\nTorvi ended prematurely due to input error number INP00008\n\n"
         "The analysis ended due to input error No. 8.\n"},
        // The same sand refused by the search of the layering correction:
        // the block, naming the layer, in both files.
        {"docs/messages.md", "tests/data/input_error_8_layering_correction.lp10", 108, Stands::InBoth,
         "**** Input Data Error No. 8 ****\n\n"
         "Problem:  A negative or zero value was input for the friction angle for Reese sand criteria.\n"
         "          Layer =          2\n"},
        // The LRFD distributed load of 15, 10 and 0 kN/m at 0, 1.5 and
        // 3.0 m, averaged over the nodes' shares (hand values below).
        {"docs/input-format.md", "tests/data/lrfd_distributed_load_node_means.lp10", 0, Stands::InReport,
         "\n      0.00        14.87\n"},
        {"docs/input-format.md", "tests/data/lrfd_distributed_load_node_means.lp10", 0, Stands::InReport,
         "\n      1.50         9.94\n"},
        {"docs/input-format.md", "tests/data/lrfd_distributed_load_node_means.lp10", 0, Stands::InReport,
         "\n      3.00         0.13\n"},
    };
    for (const NamedInput& c : cases) {
        SCOPED_TRACE(std::string(c.page) + ": " + c.input);
        const fs::path root = TORVI_SOURCE_DIR;
        const std::string page = test::Read_File(root / c.page);
        EXPECT_NE(page.find(fs::path(c.input).filename().string()), std::string::npos)
            << c.page << " does not name the input";
        const test::RunResult r = test::Run_LGO(test::Read_File(root / c.input));
        EXPECT_EQ(r.status, c.status) << r.report;
        const bool in_report = r.report.find(c.text) != std::string::npos;
        const bool in_messages = r.messages.find(c.text) != std::string::npos;
        EXPECT_EQ(in_report, c.where != Stands::OnlyInMessages) << r.report;
        if (c.where != Stands::InReport) {
            EXPECT_TRUE(in_messages) << r.messages;
        }
    }
}

// The value of the first report line that starts with `lead`, read after it
// (NaN if none).
double Value_After(const std::string& report, std::size_t from, const std::string& lead) {
    const std::size_t at = report.find("\n" + lead, from);
    return at == std::string::npos ? std::nan("") : std::stod(report.substr(at + 1 + lead.size()));
}

// The numbers of the first line after `from` that starts with `lead` (its
// first number included); empty if there is none.
std::vector<double> Row_After(const std::string& report, std::size_t from, const std::string& lead) {
    const std::size_t at = report.find("\n" + lead, from);
    if (from == std::string::npos || at == std::string::npos) return {};
    std::istringstream cells(report.substr(at + 1, report.find('\n', at + 1) - at - 1));
    std::vector<double> row;
    for (double v = 0.0; cells >> v;) row.push_back(v);
    return row;
}

// The text with every run of blanks and line breaks made one blank, so that
// a quoted phrase is found wherever the page breaks its lines.
std::string Flat(const std::string& text) {
    std::string flat;
    for (char c : text) {
        const bool blank = std::isspace(static_cast<unsigned char>(c));
        if (!blank) flat += c;
        else if (!flat.empty() && flat.back() != ' ') flat += ' ';
    }
    return flat;
}

TEST(MessageDocuments, AnElasticSubgradeSpringIsEsTimesThePileWidth) {
    // The layer of examples/elastic_pile.lp10: Es from 100 pci at 0 ft to
    // 500 pci at 70 ft, a 24-in pile of 100 increments over 60 ft (7.2 in).
    const auto es_at = [](double depth_ft) { return 100.0 + 400.0 * depth_ft / 70.0; };
    const double es = es_at(0.6), b = 24.0, h = 7.2;
    const fs::path root = TORVI_SOURCE_DIR;
    const std::string page = test::Read_File(root / "docs/input-format.md");
    EXPECT_NE(page.find("examples/elastic_pile.lp10"), std::string::npos);
    EXPECT_NE(page.find("tests/data/elastic_subgrade_printed_curve.lp10"), std::string::npos);
    // The figures the page gives for the head and the tip node.
    EXPECT_NE(Flat(page).find("at the head (0 ft) 8,640 lb/in: 100 pci × 24 in × 3.6 in; at the tip (60 ft) "
                              "38,263 lb/in: 442.86 pci × 24 in × 3.6 in"),
              std::string::npos);
    // Load case 1: Es*h = Es b h at the node 0.6 ft deep; the head and the
    // tip node carry half an increment, Es b h/2.
    const test::RunResult pile = test::Run_LGO(test::Read_File(root / "examples/elastic_pile.lp10"));
    ASSERT_EQ(pile.status, 0) << pile.report;
    const std::size_t table = pile.report.find("Computed Values of Pile Loading and Deflection");
    ASSERT_NE(table, std::string::npos);
    const std::vector<double> inner = Row_After(pile.report, table, "    0.6000 ");
    ASSERT_EQ(inner.size(), 10u);
    EXPECT_NEAR(inner[8], es * b * h, 1.0);  // printed to the whole lb/in
    EXPECT_NEAR(-inner[7] / inner[1], es * b, 1e-3 * es * b);  // p / y
    const std::vector<double> head = Row_After(pile.report, table, "      0.00 ");
    const std::vector<double> tip = Row_After(pile.report, table, "   60.0000 ");
    ASSERT_EQ(head.size(), 10u);
    ASSERT_EQ(tip.size(), 10u);
    EXPECT_NEAR(head[8], 100.0 * b * h / 2.0, 1.0);  // 8,640 lb/in
    EXPECT_NEAR(tip[8], es_at(60.0) * b * h / 2.0, 1.0);  // 38,262.9 lb/in
    // The curve printed at 0.6 ft: the modulus is Es, the points p = Es b y.
    const test::RunResult curve = test::Run_LGO(test::Read_File(root / "tests/data/elastic_subgrade_printed_curve.lp10"));
    ASSERT_EQ(curve.status, 0) << curve.report;
    const std::size_t block = curve.report.find("p-y Curve for Elastic Subgrade");
    ASSERT_NE(block, std::string::npos);
    EXPECT_NEAR(Value_After(curve.report, block, "Elastic subgrade modulus                               = "), es,
                5e-4);
    EXPECT_NEAR(Value_After(curve.report, block, "       0.30000 "), es * b * 0.3, 5e-5);
}

TEST(MessageDocuments, TheLRFDDistributedLoadTableHoldsTheMeanOverEachNodesShare) {
    // tests/data/lrfd_distributed_load_node_means.lp10: 15 m in 100
    // increments (h = 0.15 m); a dead load of 15, 10 and 0 kN/m at 0, 1.5
    // and 3.0 m, factored by 1.25.  The mean of a linear load over an
    // interval is the mean of its two ends.
    const double h = 0.15;
    const auto load = [](double z) { return z <= 1.5 ? 15.0 - 5.0 / 1.5 * z : 10.0 - 10.0 / 1.5 * (z - 1.5); };
    const auto mean = [](double a, double b) { return (a + b) / 2.0; };
    const fs::path root = TORVI_SOURCE_DIR;
    const std::string page = Flat(test::Read_File(root / "docs/input-format.md"));
    EXPECT_NE(page.find("prints 14.87, 9.94 and 0.13 kN/m at 0, 1.5 and 3.0 m"), std::string::npos);
    EXPECT_NE(page.find("(18.5937, 12.4219 and 0.1563 kN/m there"), std::string::npos);
    const test::RunResult r = test::Run_LGO(test::Read_File(root / "tests/data/lrfd_distributed_load_node_means.lp10"));
    ASSERT_EQ(r.status, 0) << r.report;
    const std::size_t sums = r.report.find("Sums of Distributed Lateral Load Per Unit Length due to Dead Loads");
    ASSERT_NE(sums, std::string::npos) << r.report;
    std::istringstream rows(r.report.substr(r.report.find("----------   ----------------\n", sums) + 30));
    std::vector<std::pair<double, double>> printed;
    for (std::string line; std::getline(rows, line) && !line.empty();) {
        std::istringstream cells(line);
        double depth = 0.0, value = 0.0;
        ASSERT_TRUE(cells >> depth >> value) << line;
        printed.emplace_back(depth, value);
    }
    // Nodes 0 to 3.0 m; the nodes below, whose share the load misses, are
    // left out.
    ASSERT_EQ(printed.size(), 21u) << r.report.substr(sums, 1500);
    const double at_head = mean(load(0.0), load(h / 2.0));                                // 14.875
    const double at_break = (mean(load(1.5 - h / 2), 10.0) + mean(10.0, load(1.5 + h / 2))) / 2.0;  // 9.9375
    const double at_end = mean(load(3.0 - h / 2), 0.0) * (h / 2) / h;                     // 0.125
    for (std::size_t k = 0; k < printed.size(); ++k) {
        const double z = 0.15 * static_cast<double>(k);
        SCOPED_TRACE(z);
        EXPECT_NEAR(printed[k].first, z, 0.005);
        // Between these nodes the load is linear over the whole share: the
        // mean is the load at the node.
        const double expected = k == 0 ? at_head : k == 10 ? at_break : k == 20 ? at_end : load(z);
        EXPECT_NEAR(printed[k].second, expected, 0.005 + 1e-9);  // printed to 0.01 kN/m
    }
    // The node table of the combination: the factored means.
    const std::size_t table = r.report.find("Computed Values of Pile Loading and Deflection");
    ASSERT_NE(table, std::string::npos);
    const struct {
        const char* lead;
        double mean;
    } nodes[] = {{"      0.00 ", at_head}, {"    1.5000 ", at_break}, {"    3.0000 ", at_end}};
    for (const auto& n : nodes) {
        const std::vector<double> row = Row_After(r.report, table, n.lead);
        ASSERT_EQ(row.size(), 10u) << n.lead;
        EXPECT_NEAR(row[9], 1.25 * n.mean, 5e-5 + 1e-9) << n.lead;  // printed to 1E-4 kN/m
    }
}

// The lead of a labelled line of a printed p-y curve: the label, then "= "
// at column 56.
std::string Label(const std::string& label) { return label + std::string(55 - label.size(), ' ') + "= "; }

TEST(MessageDocuments, SoftClayAloneLeavesCUncheckedAtTheFirstDepthPrintedInItsLayer) {
    // Both inputs: c from 1000 psf at the head to -1000 psf at 30 ft, the
    // curve printed at 25 ft; a 24-in pile, gamma' 50 pcf.  The soft clay's
    // wedge there, c b (3 + gamma' x / c + 0.5 x / b), in lb and in.
    const double c = (1000.0 - 2000.0 * 25.0 / 30.0) / 144.0, gamma = 50.0 / 1728.0, b = 24.0, x = 300.0;
    const double pu_s = c * b * (3.0 + gamma * x / c + 0.5 * x / b);  // -819.444 lb/in
    const fs::path root = TORVI_SOURCE_DIR;
    const std::string page = Flat(test::Read_File(root / "docs/input-format.md"));
    EXPECT_NE(page.find("`tests/data/input_error_12_soft_clay_printed_depth.lp10`, the same profile in soft clay "
                        "(γ' 50 pcf), prints the curve at 25 ft in full, \"Undrained cohesion = −666.667 psf\" and a "
                        "negative pu, \"Static pu_s for flat ground = −819.444 lb/in\""),
              std::string::npos);
    EXPECT_NE(page.find("`tests/data/input_error_13_stiff_clay_printed_depth.lp10` (stiff clay without free water"),
              std::string::npos);

    // Soft clay: the curve in full, then load case 1 meets c at a node.
    const test::RunResult soft =
        test::Run_LGO(test::Read_File(root / "tests/data/input_error_12_soft_clay_printed_depth.lp10"));
    EXPECT_EQ(soft.status, 112);
    const std::size_t curve = soft.report.find("p-y Curve Computed Using the Soft Clay Criteria for Static Loading");
    ASSERT_NE(curve, std::string::npos) << soft.report;
    EXPECT_NEAR(Value_After(soft.report, curve, Label("Depth of p-y curve below pile head")), 25.0, 5e-4);
    EXPECT_NEAR(Value_After(soft.report, curve, Label("Undrained cohesion")), c, 5e-4);  // psi, the first line
    EXPECT_NEAR(Value_After(soft.report, curve, Label("Static pu_s for flat ground")), pu_s, 5e-4);
    EXPECT_NEAR(Value_After(soft.report, curve, Label("Positive-y, static pu")), pu_s, 5e-4);
    EXPECT_NEAR(Value_After(soft.report, curve, "       4.80000 "), pu_s, 5e-5);  // p at 8 y50 = 4.8 in
    EXPECT_GT(soft.report.find("**** Input Data Error No. 12 ****"), curve);
    const std::size_t load_1 = soft.messages.find("Computing lateral response of pile for load number 1\n");
    ASSERT_NE(load_1, std::string::npos) << soft.messages;
    EXPECT_GT(soft.messages.find("**** Input Data Error No. 12 ****"), load_1);

    // Stiff clay without free water refuses c at the printed depth: no
    // curve, no load case.
    const test::RunResult stiff =
        test::Run_LGO(test::Read_File(root / "tests/data/input_error_13_stiff_clay_printed_depth.lp10"));
    EXPECT_EQ(stiff.status, 113);
    const std::size_t curves = stiff.report.find("p-y Curves Reported for Specified Depths");
    ASSERT_NE(curves, std::string::npos) << stiff.report;
    EXPECT_GT(stiff.report.find("**** Input Data Error No. 13 ****"), curves);
    EXPECT_EQ(stiff.report.find("p-y Curve Computed Using"), std::string::npos);
    EXPECT_EQ(stiff.messages.find("Computing lateral response of pile for load number 1"), std::string::npos);
}

TEST(MessageDocuments, TheLayeringCorrectionGivesTheSandsTopItsEquivalentDepth) {
    // tests/data/layering_correction_clay_over_sand.lp10: a 24-in pile in
    // soft clay, c 400 psf, gamma' 50 pcf, to 10 ft over Reese sand, phi 35
    // degrees, gamma' 60 pcf, k 90 pci (lb, in).
    const double b = 24.0, c = 400.0 / 144.0, gamma_clay = 50.0 / 1728.0, top = 120.0;
    // F1 of the clay, the sand's F0: the linear wedge c b (3 + gamma' z / c +
    // 0.5 z / b) integrated over its 120 in.
    const double F0 = 3.0 * c * b * top + (gamma_clay * b + 0.5 * c) * top * top / 2.0;  // 39,000 lb
    // The sand's top: where the integral from the ground surface of A(z / b)
    // Pst(z), with the clay's gamma' (the average down to 10 ft), A the cubic
    // fit of the static A table and Pst = gamma' z (2.97045 z + 82.0604),
    // reaches F0; the polynomial integrated in closed form (python3) gives
    // 92.350241 in.  The search's 1-cm steps put it 0.0004 in higher.
    const double equivalent = 92.350241;
    // The curve printed at 15 ft: x = equivalent + 60 in; gamma' averaged
    // down to 15 ft.  Pst at x (the same closed form: 2513.8202 lb/in, 0.011
    // less with the search's depth); Psd and k x at 180 in.
    const double gamma = (50.0 * 10.0 + 60.0 * 5.0) / 15.0 / 1728.0, x_g = 180.0, k = 90.0;
    const double phi = 35.0 * std::numbers::pi / 180.0, beta = std::numbers::pi / 4.0 + phi / 2.0;
    const double Ka = std::pow(std::tan(std::numbers::pi / 4.0 - phi / 2.0), 2), t4 = std::pow(std::tan(beta), 4);
    const double Psd = b * gamma * x_g * (Ka * (t4 * t4 - 1.0) + 0.4 * std::tan(phi) * t4);  // 7172.460 lb/in
    const fs::path root = TORVI_SOURCE_DIR;
    const std::string page = Flat(test::Read_File(root / "docs/input-format.md"));
    for (const char* figure :
         {"`tests/data/layering_correction_clay_over_sand.lp10`", "F1 = 24,000 + 15,000 = 39,000 lb",
          "has the equivalent depth 7.696 ft (the table prints 7.6958", "x = 7.696 + 5 = 12.696 ft",
          "Pst = 2513.809 lb/in at x", "Psd = 1291.04 γ' x_g = 7172.460 lb/in",
          "k x_g = 90 × 180 = 16,200 lb/in/in"})
        EXPECT_NE(page.find(figure), std::string::npos) << figure;

    const test::RunResult r =
        test::Run_LGO(test::Read_File(root / "tests/data/layering_correction_clay_over_sand.lp10"));
    EXPECT_EQ(r.status, 0) << r.report;
    const std::size_t table = r.report.find("Layering Correction Equivalent Depths of Soil & Rock Layers");
    ASSERT_NE(table, std::string::npos) << r.report;
    // "  2       10.0000      7.6958      No          No          39000.      N.A.  "
    const std::size_t row = r.report.find("\n  2 ", table);
    ASSERT_NE(row, std::string::npos);
    std::istringstream cells(r.report.substr(row + 1, r.report.find('\n', row + 1) - row - 1));
    std::string layer, layer_top, equivalent_top, same, rock, f0, f1;
    ASSERT_TRUE(cells >> layer >> layer_top >> equivalent_top >> same >> rock >> f0 >> f1);
    EXPECT_NEAR(std::stod(layer_top), 10.0, 5e-5);
    EXPECT_NEAR(std::stod(equivalent_top), equivalent / 12.0, 1e-4);
    EXPECT_EQ(same + rock, "NoNo");
    EXPECT_NEAR(std::stod(f0), F0, 0.5);
    const std::size_t curve = r.report.find("p-y Curve in Sand for Static Loading Conditions", table);
    ASSERT_NE(curve, std::string::npos);
    EXPECT_NEAR(Value_After(r.report, curve, Label("Equiv. depth of p-y curve below ground surface")),
                (equivalent + 60.0) / 12.0, 5e-4);
    EXPECT_NEAR(Value_After(r.report, curve, Label("Average Effective Unit Weight")), gamma * 1728.0, 5e-4);
    EXPECT_NEAR(Value_After(r.report, curve, Label("Pst")), 2513.8202, 0.02);
    EXPECT_NEAR(Value_After(r.report, curve, Label("Psd")), Psd, 5e-4);
    EXPECT_NEAR(Value_After(r.report, curve, Label("Maximum Es value")), k * x_g, 5e-4);
}

// The meanings of the README's status table ("| -500 | at least one load
// case has no solution |") for the statuses that input-format.md lists in
// its opening, where "-500: at least one load case has no solution" must
// stand, never a negative status read as a warning.
TEST(MessageDocuments, TheInputFormatGivesEachStatusTheREADMEsMeaning) {
    const fs::path root = TORVI_SOURCE_DIR;
    const std::string readme = test::Read_File(root / "README.md");
    const std::string page = test::Read_File(root / "docs/input-format.md");
    const std::string opening = Flat(page.substr(0, page.find("\n## 1.")));
    const std::size_t table = readme.find("| status | meaning |\n|---|---|\n");
    ASSERT_NE(table, std::string::npos);
    std::istringstream rows(readme.substr(table));
    std::string line;
    std::getline(rows, line);
    std::getline(rows, line);
    int listed = 0;
    for (; std::getline(rows, line) && line.starts_with("| ");) {
        const std::size_t bar = line.find(" | ", 2);
        ASSERT_NE(bar, std::string::npos) << line;
        const std::string status = line.substr(2, bar - 2);
        const std::string meaning = line.substr(bar + 3, line.size() - bar - 5);
        if (status == "999" || status == "99") continue;  // left to the README's table
        ++listed;
        EXPECT_NE(opening.find(status + ": " + meaning), std::string::npos) << status << ": " << meaning;
    }
    EXPECT_EQ(listed, 6);
    EXPECT_NE(opening.find("-500: at least one load case has no solution, exit status 3 of `torvi`"),
              std::string::npos);
}

// The README's synopsis names every option that `torvi --help` lists, and
// its exit-status table gives 0 for the help and the version.
TEST(MessageDocuments, TheREADMESynopsisGivesEveryOptionOfTheHelp) {
    std::string help;
    {
        FILE* pipe = ::popen((std::string("'") + TORVI_HOST_PATH + "' --help").c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        char chunk[4096];
        for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) help.append(chunk, n);
        ASSERT_EQ(::pclose(pipe), 0);
    }
    // "  -w, --workdir DIR  write ...": the words before the two blanks of
    // each line of "Options:" that starts with a dash.
    std::set<std::string> options;
    std::istringstream lines(help.substr(help.find("\nOptions:\n")));
    std::string line;
    std::getline(lines, line);
    std::getline(lines, line);
    for (; std::getline(lines, line) && !line.empty();) {
        if (!line.starts_with("  -")) continue;
        std::istringstream words(line.substr(2, line.find("  ", 2) - 2));
        for (std::string w; words >> w;)
            if (w.starts_with("-")) options.insert(w.ends_with(",") ? w.substr(0, w.size() - 1) : w);
    }
    ASSERT_TRUE(options.count("--workdir") && options.count("-h")) << help;

    const std::string readme = test::Read_File(fs::path(TORVI_SOURCE_DIR) / "README.md");
    const std::size_t section = readme.find("## Running an analysis\n");
    ASSERT_NE(section, std::string::npos);
    std::set<std::string> synopsis;
    std::istringstream readme_lines(readme.substr(section));
    for (; std::getline(readme_lines, line);) {
        if (!line.starts_with("    build-example/torvi ")) continue;
        for (char& c : line)
            if (c == '[' || c == ']' || c == '|') c = ' ';
        std::istringstream words(line);
        for (std::string w; words >> w;) synopsis.insert(w);
    }
    for (const std::string& option : options)
        EXPECT_TRUE(synopsis.count(option)) << "the README's synopsis lacks " << option;
    const std::size_t exit0 = readme.find("\n| 0 | the analysis ended normally, or with warnings only");
    ASSERT_NE(exit0, std::string::npos);
    const std::string row = readme.substr(exit0, readme.find('\n', exit0 + 1) - exit0);
    for (const char* option : {"`-h`", "`--help`", "`--version`"})
        EXPECT_NE(row.find(option), std::string::npos) << row;
}

}  // namespace
}  // namespace torvi
