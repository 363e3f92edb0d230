// docs/messages.md lists every warning, input error and runtime error number
// the engine can report.  The numbers come from the catalogue of texts (keys
// "Wnnnn", "INPnnn", "RUNnnn") and from the codes the engine stores without a
// catalogued text (a runtime error named in the source as
// Runtime_Error_Name(N) or "RUN000NN", or a status stored directly); every one
// must have a row in its section of the page, and the page lists no number
// the engine does not have.  A failure names the numbers plainly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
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

// The numbers of the catalogue keys: "W3072", "W354/echo/US" (a warning),
// "INP058/value" (an input error), "RUN028/es" (a runtime error).  Keys of
// other texts ("WSUM/none", "WGAMMA/min", "END/input") carry no number.
Numbers Catalogue_Numbers() {
    Numbers n;
    const std::regex key(R"(^(W|INP|RUN)(\d+)(/.*)?$)");
    for (const CatalogueEntry& e : Catalogue()) {
        std::smatch m;
        const std::string k(e.key);
        if (!std::regex_match(k, m, key)) continue;
        const int number = std::stoi(m[2]);
        (m[1] == "W" ? n.warnings : m[1] == "INP" ? n.input : n.runtime).insert(number);
    }
    return n;
}

// Codes stored without a catalogued block: the names passed to the error stop
// and the statuses set directly, in the engine's sources.
Numbers Source_Numbers() {
    Numbers n;
    const std::regex runtime_name(R"re(Runtime_Error_Name\((\d+)\)|"RUN(\d{5})")re");
    const std::regex input_name(R"re(Input_Error_Name\((\d+)\)|"INP(\d{5})")re");
    const std::regex status(R"(i_ErrorStatus = ([12])(\d\d);)");
    for (const char* floor : {"core", "input", "section", "pile", "soil", "report", "run"}) {
        for (const fs::directory_entry& f : fs::directory_iterator(fs::path(TORVI_SOURCE_DIR) / floor)) {
            if (f.path().extension() != ".cpp") continue;
            const std::string text = test::Read_File(f.path());
            auto collect = [&](const std::regex& r, std::set<int>* into) {
                for (std::sregex_iterator it(text.begin(), text.end(), r), end; it != end; ++it)
                    into->insert(std::stoi((*it)[1].matched ? (*it)[1].str() : (*it)[2].str()));
            };
            collect(runtime_name, &n.runtime);
            collect(input_name, &n.input);
            for (std::sregex_iterator it(text.begin(), text.end(), status), end; it != end; ++it)
                ((*it)[1] == "1" ? n.input : n.runtime).insert(std::stoi((*it)[2]));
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
    const std::regex row(R"(^\| (\d+) \|)");
    while (std::getline(lines, line)) {
        if (line.starts_with("## ")) {
            into = line == "## Warnings"            ? &n.warnings
                   : line == "## Input data errors" ? &n.input
                   : line == "## Runtime errors"    ? &n.runtime
                                                    : nullptr;
            continue;
        }
        std::smatch m;
        if (into && std::regex_search(line, m, row)) into->insert(std::stoi(m[1]));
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
