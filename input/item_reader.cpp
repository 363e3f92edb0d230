// Free-format (list-directed) reads of the keyword input file.
#include "input/item_reader.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "input/input_file.h"

namespace torvi {

namespace {

// State of the read in progress: the current line and the next column.
struct ReadState {
    std::string line;
    std::size_t pos = 0;
    bool comma_taken = false;  // the separator after the last item was a comma
    bool ended = false;        // a "/" ended the read
    int repeat_left = 0;       // items still to come from an "r*c" group
    std::optional<std::string> repeat_value;  // c of that group (nullopt: null items)
};

constinit ReadState g_Read;

std::string Line_Number_Text() { return Format_Integer(g_InputCursor.line_number, 0); }

void Stop_End_Of_File() { Stop_With_Input_Error(91, "INP091", {Line_Number_Text()}); }

bool Next_Line() {
    if (!Read_Input_Line(g_Read.line)) {
        Stop_End_Of_File();
        return false;
    }
    g_Read.pos = 0;
    return true;
}

bool Is_Blank(char c) { return c == ' ' || c == '\t'; }

// After an item: pass blanks and at most one comma.
void Take_Separator() {
    std::string& l = g_Read.line;
    while (g_Read.pos < l.size() && Is_Blank(l[g_Read.pos])) ++g_Read.pos;
    g_Read.comma_taken = false;
    if (g_Read.pos < l.size() && l[g_Read.pos] == ',') {
        ++g_Read.pos;
        g_Read.comma_taken = true;
    }
}

enum class ItemStatus { Value, Null, Slash, Failed };

// The next item of the read; reads on to later lines as needed.
ItemStatus Next_Item(std::string& item) {
    if (g_Read.ended) return ItemStatus::Slash;
    if (g_Read.repeat_left > 0) {
        --g_Read.repeat_left;
        if (!g_Read.repeat_value) return ItemStatus::Null;
        item = *g_Read.repeat_value;
        return ItemStatus::Value;
    }
    for (;;) {
        std::string& l = g_Read.line;
        while (g_Read.pos < l.size() && Is_Blank(l[g_Read.pos])) ++g_Read.pos;
        if (g_Read.pos >= l.size()) {
            if (!Next_Line()) return ItemStatus::Failed;
            continue;
        }
        break;
    }
    std::string& l = g_Read.line;
    const char c = l[g_Read.pos];
    if (c == ',') {
        // A comma right after a separating comma: a null item.
        ++g_Read.pos;
        g_Read.comma_taken = true;
        return ItemStatus::Null;
    }
    if (c == '/') {
        g_Read.ended = true;
        return ItemStatus::Slash;
    }
    item.clear();
    if (c == '\'' || c == '"') {
        ++g_Read.pos;
        while (g_Read.pos < l.size()) {
            if (l[g_Read.pos] == c) {
                if (g_Read.pos + 1 < l.size() && l[g_Read.pos + 1] == c) {
                    item.push_back(c);
                    g_Read.pos += 2;
                    continue;
                }
                ++g_Read.pos;
                break;
            }
            item.push_back(l[g_Read.pos++]);
        }
    } else {
        while (g_Read.pos < l.size() && !Is_Blank(l[g_Read.pos]) && l[g_Read.pos] != ',' && l[g_Read.pos] != '/')
            item.push_back(l[g_Read.pos++]);
        // A repeat group r*c or r*.
        const std::size_t star = item.find('*');
        if (star != std::string::npos && star > 0 &&
            item.find_first_not_of("0123456789") == star) {
            const long r = std::strtol(item.substr(0, star).c_str(), nullptr, 10);
            if (r >= 1 && r <= 100000) {
                const std::string value = item.substr(star + 1);
                g_Read.repeat_left = static_cast<int>(r);
                g_Read.repeat_value = value.empty() ? std::nullopt : std::optional<std::string>(value);
                Take_Separator();
                return Next_Item(item);
            }
        }
    }
    Take_Separator();
    return ItemStatus::Value;
}

// A real in any fixed or exponent form (E or D exponent letter, or a signed
// exponent without a letter as in 1.5+3).  Infinity and not-a-number are
// refused: they have no place in engineering input.
bool Parse_Real(const std::string& text, double& value) {
    std::string t = text;
    std::size_t k = 0;
    if (k < t.size() && (t[k] == '+' || t[k] == '-')) ++k;
    std::size_t digits = 0;
    while (k < t.size() && std::isdigit(static_cast<unsigned char>(t[k]))) ++k, ++digits;
    if (k < t.size() && t[k] == '.') {
        ++k;
        while (k < t.size() && std::isdigit(static_cast<unsigned char>(t[k]))) ++k, ++digits;
    }
    if (digits == 0) return false;
    if (k < t.size()) {
        if (t[k] == 'e' || t[k] == 'E' || t[k] == 'd' || t[k] == 'D') {
            t[k] = 'E';
            ++k;
        } else if (t[k] == '+' || t[k] == '-') {
            t.insert(k, 1, 'E');
            ++k;
        } else {
            return false;
        }
        if (k < t.size() && (t[k] == '+' || t[k] == '-')) ++k;
        std::size_t exp_digits = 0;
        while (k < t.size() && std::isdigit(static_cast<unsigned char>(t[k]))) ++k, ++exp_digits;
        if (exp_digits == 0 || k != t.size()) return false;
    }
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

bool Parse_Integer(const std::string& text, int32_t& value, bool& looks_real) {
    looks_real = false;
    std::size_t k = 0;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
    if (k == text.size() || text.find_first_not_of("0123456789", k) != std::string::npos) {
        double ignored = 0.0;
        looks_real = Parse_Real(text, ignored);
        return false;
    }
    errno = 0;
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE || v < INT32_MIN || v > INT32_MAX) {
        looks_real = true;  // a number, but not a 32-bit integer
        return false;
    }
    value = static_cast<int32_t>(v);
    return true;
}

}  // namespace

bool Read_Items(std::initializer_list<ItemTarget> targets) {
    g_Read = ReadState{};
    if (!Next_Line()) return false;
    for (const ItemTarget& target : targets) {
        std::string item;
        const ItemStatus status = Next_Item(item);
        if (status == ItemStatus::Failed) return false;
        if (status == ItemStatus::Slash) break;
        if (status == ItemStatus::Null) continue;
        switch (target.kind) {
            case ItemTarget::Kind::Integer: {
                int32_t v = 0;
                bool looks_real = false;
                if (!Parse_Integer(item, v, looks_real)) {
                    Stop_With_Input_Error(looks_real ? 47 : 46, looks_real ? "INP047" : "INP046",
                                          {Line_Number_Text(), Trim_Right(g_InputCursor.last_line)});
                    return false;
                }
                *static_cast<int32_t*>(target.where) = v;
                break;
            }
            case ItemTarget::Kind::Real: {
                double v = 0.0;
                if (!Parse_Real(item, v)) {
                    Stop_With_Input_Error(46, "INP046", {Line_Number_Text(), Trim_Right(g_InputCursor.last_line)});
                    return false;
                }
                *static_cast<double*>(target.where) = v;
                break;
            }
            case ItemTarget::Kind::Text:
                *static_cast<std::string*>(target.where) = item;
                break;
            case ItemTarget::Kind::Skip:
                break;
        }
    }
    // The rest of the last line used is skipped: the next read starts anew.
    g_Read = ReadState{};
    return true;
}

bool Read_Int(int32_t& value) { return Read_Items({ItemTarget::Int(&value)}); }
bool Read_Real(double& value) { return Read_Items({ItemTarget::Real(&value)}); }

bool Read_Whole_Line(std::string& line) {
    if (!Read_Input_Line(line)) {
        Stop_End_Of_File();
        return false;
    }
    if (line.size() > kInputLineWidth) line.resize(kInputLineWidth);
    line = Trim_Right(line);
    return true;
}

int Current_Line_Number() { return g_InputCursor.line_number; }
const std::string& Current_Line_Text() { return g_InputCursor.last_line; }

void Reset_Item_Reader() {
    g_Read = ReadState{};
    g_InputCursor = InputCursor{};
}

}  // namespace torvi
