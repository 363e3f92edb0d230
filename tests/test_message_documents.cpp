// docs/messages.md lists every warning, input error and runtime error number
// the engine can report.  The numbers come from the catalogue of texts (keys
// "Wnnnn", "INPnnn", "RUNnnn") and from the codes the engine stores without a
// catalogued text (a runtime error named in the source as
// Runtime_Error_Name(N) or "RUN00NNN", or a status stored directly); every one
// must have a row in its section of the page, and the page lists no number
// the engine does not have.  A failure names the numbers plainly.
#include <gtest/gtest.h>

#include <cctype>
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

}  // namespace
}  // namespace torvi
