// Fuzz target: a valid input file with one or two of its numeric fields
// replaced by an extreme value (zero, negative, 1e308, 1e-308, NaN text, huge
// counts, ...), so that the solver, the p-y criteria and the section analysis
// meet the values that the reader lets through.
//
// The valid inputs are the files of fuzz/valid/ (read at start).  The fuzz
// data chooses: bytes 0-1 the input, bytes 2-3 the numeric field (counted
// through the file after the format tag), byte 4 the replacement (an entry of
// kExtremes, or for larger values the text of the remaining bytes, up to 24
// printable characters), byte 5 the decimal mode; bytes 6-8, when present,
// a second field and its replacement.  The faults are those of the input
// file target (fuzz/fuzz_support.h), a non-finite number printed by a run
// that ended normally or with warnings among them.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"

namespace {

const char* const kExtremes[] = {
    "0", "-0", "-1", "1", "-1.0", "0.0", "1e308", "-1e308", "1.7976931348623157e308", "1e-308", "-1e-308",
    "4.9e-324", "1e-30", "1e30", "-1e30", "NaN", "nan", "Inf", "-Infinity", "2147483647", "-2147483648",
    "2147483648", "99999", "100000", "1000000", "500", "501", "101", "102", "1e5", "3*", "/", "1e", ".", "-",
};
constexpr std::size_t kNumExtremes = sizeof(kExtremes) / sizeof(kExtremes[0]);

struct Field {
    std::size_t begin, end;  // byte range of a numeric item in the text
};

struct Base {
    std::string text;
    std::vector<Field> fields;
};

std::vector<Base> g_Bases;

bool Separator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\n' || c == '\r'; }

bool Numeric_Item(const std::string& item) {
    if (item.empty()) return false;
    bool digit = false;
    for (char c : item) {
        if (std::isdigit(static_cast<unsigned char>(c))) digit = true;
        else if (!std::strchr("+-.eEdD", c)) return false;
    }
    return digit;
}

std::vector<Field> Numeric_Fields(const std::string& text) {
    std::vector<Field> fields;
    std::size_t k = text.find('\n');  // the format tag line is kept
    k = k == std::string::npos ? text.size() : k + 1;
    while (k < text.size()) {
        while (k < text.size() && Separator(text[k])) ++k;
        std::size_t end = k;
        while (end < text.size() && !Separator(text[end])) ++end;
        if (end > k && Numeric_Item(text.substr(k, end - k))) fields.push_back({k, end});
        k = end;
    }
    return fields;
}

void Load_Bases() {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(TORVI_FUZZ_VALID_DIR, ec))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& p : files) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        Base b{s.str(), {}};
        b.fields = Numeric_Fields(b.text);
        if (!b.fields.empty()) g_Bases.push_back(std::move(b));
    }
    if (g_Bases.empty()) {
        std::fprintf(stderr, "fuzz: no valid inputs in %s\n", TORVI_FUZZ_VALID_DIR);
        std::abort();
    }
}

std::string Replacement(uint8_t choice, const uint8_t* rest, std::size_t rest_size) {
    if (choice < kNumExtremes) return kExtremes[choice];
    std::string text;
    for (std::size_t k = 0; k < rest_size && text.size() < 24; ++k) {
        const char c = static_cast<char>(rest[k]);
        if (std::isprint(static_cast<unsigned char>(c)) && !Separator(c)) text.push_back(c);
    }
    return text.empty() ? std::string("0") : text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Load_Bases();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 5) return 0;
    const Base& base = g_Bases[(data[0] | (data[1] << 8)) % g_Bases.size()];
    struct Change {
        Field field;
        std::string text;
    };
    std::vector<Change> changes;
    const std::size_t tail = size > 9 ? 9 : size;
    changes.push_back({base.fields[(data[2] | (data[3] << 8)) % base.fields.size()],
                       Replacement(data[4], data + tail, size - tail)});
    if (size >= 9) {
        changes.push_back({base.fields[(data[6] | (data[7] << 8)) % base.fields.size()],
                           Replacement(data[8], data + tail, size - tail)});
    }
    // Replace from the end of the text so that earlier ranges stay valid.
    std::sort(changes.begin(), changes.end(),
              [](const Change& a, const Change& b) { return a.field.begin > b.field.begin; });
    std::string text = base.text;
    std::size_t last_begin = text.size() + 1;
    for (const Change& c : changes) {
        if (c.field.begin >= last_begin) continue;  // the same field twice
        text.replace(c.field.begin, c.field.end - c.field.begin, c.text);
        last_begin = c.field.begin;
    }
    const int32_t mode = size > 5 && (data[5] & 1) ? 2 : 1;
    torvi::fuzz::Run_Input(reinterpret_cast<const uint8_t*>(text.data()), text.size(), mode);
    return 0;
}
