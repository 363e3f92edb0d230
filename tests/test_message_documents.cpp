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
// page quotes, in the file the page says it stands in.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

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

enum class Stands { InReport, OnlyInMessages };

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
    };
    for (const NamedInput& c : cases) {
        SCOPED_TRACE(std::string(c.page) + ": " + c.input);
        const fs::path root = TORVI_SOURCE_DIR;
        const std::string page = test::Read_File(root / c.page);
        EXPECT_NE(page.find(fs::path(c.input).filename().string()), std::string::npos)
            << c.page << " does not name the input";
        const test::RunResult r = test::Run_LGO(test::Read_File(root / c.input));
        EXPECT_EQ(r.status, c.status) << r.report;
        if (c.where == Stands::InReport) {
            EXPECT_NE(r.report.find(c.text), std::string::npos) << r.report;
        } else {
            EXPECT_NE(r.messages.find(c.text), std::string::npos) << r.messages;
            EXPECT_EQ(r.report.find(c.text), std::string::npos) << r.report;
        }
    }
}

// The value of the first report line that starts with `lead`, read after it
// (NaN if none).
double Value_After(const std::string& report, std::size_t from, const std::string& lead) {
    const std::size_t at = report.find("\n" + lead, from);
    return at == std::string::npos ? std::nan("") : std::stod(report.substr(at + 1 + lead.size()));
}

TEST(MessageDocuments, AnElasticSubgradeSpringIsEsTimesThePileWidth) {
    // The layer of examples/elastic_pile.lp10: Es from 100 pci at 0 ft to
    // 500 pci at 70 ft, a 24-in pile of 100 increments over 60 ft (7.2 in).
    const double es = 100.0 + 400.0 * 0.6 / 70.0, b = 24.0, h = 7.2;
    const fs::path root = TORVI_SOURCE_DIR;
    const std::string page = test::Read_File(root / "docs/input-format.md");
    EXPECT_NE(page.find("examples/elastic_pile.lp10"), std::string::npos);
    EXPECT_NE(page.find("tests/data/elastic_subgrade_printed_curve.lp10"), std::string::npos);
    // The node 0.6 ft deep of load case 1: Es*h = Es b h.
    const test::RunResult pile = test::Run_LGO(test::Read_File(root / "examples/elastic_pile.lp10"));
    ASSERT_EQ(pile.status, 0) << pile.report;
    const std::size_t table = pile.report.find("Computed Values of Pile Loading and Deflection");
    ASSERT_NE(table, std::string::npos);
    const std::size_t row = pile.report.find("\n    0.6000 ", table);
    ASSERT_NE(row, std::string::npos);
    std::istringstream cells(pile.report.substr(row, pile.report.find('\n', row + 1) - row));
    double cell[10] = {};
    for (double& v : cell) cells >> v;
    EXPECT_NEAR(cell[8], es * b * h, 1.0);  // printed to the whole lb/in
    EXPECT_NEAR(-cell[7] / cell[1], es * b, 1e-3 * es * b);  // p / y
    // The curve printed at 0.6 ft: the modulus is Es, the points p = Es b y.
    const test::RunResult curve = test::Run_LGO(test::Read_File(root / "tests/data/elastic_subgrade_printed_curve.lp10"));
    ASSERT_EQ(curve.status, 0) << curve.report;
    const std::size_t block = curve.report.find("p-y Curve for Elastic Subgrade");
    ASSERT_NE(block, std::string::npos);
    EXPECT_NEAR(Value_After(curve.report, block, "Elastic subgrade modulus                               = "), es,
                5e-4);
    EXPECT_NEAR(Value_After(curve.report, block, "       0.30000 "), es * b * 0.3, 5e-5);
}

}  // namespace
}  // namespace torvi
