// Free-format (list-directed) reads of the keyword input file.
#include "input/item_reader.h"

#include <clocale>
#include <locale.h>
#include <stdlib.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>
#include <optional>

#include "core/constant_init.h"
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

TORVI_CONSTINIT_WITH_TEXT ReadState g_Read;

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

// True, after Input Error No. 46, when the current line was cut at the
// record width with more than blanks beyond it.
bool Line_Cut() {
    if (!g_InputCursor.last_line_cut) return false;
    Stop_Line_Beyond_Record_Width();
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
            // More items are due, but the line held more than its record
            // width shows: going on to the next line would misplace them.
            if (Line_Cut()) return ItemStatus::Failed;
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
        if (g_Read.pos >= l.size() && Line_Cut()) return ItemStatus::Failed;
    } else {
        while (g_Read.pos < l.size() && !Is_Blank(l[g_Read.pos]) && l[g_Read.pos] != ',' && l[g_Read.pos] != '/')
            item.push_back(l[g_Read.pos++]);
        // An item that runs up to the record width may go on beyond it.
        if (g_Read.pos >= l.size() && Line_Cut()) return ItemStatus::Failed;
        // A repeat group r*c or r*.
        const std::size_t star = item.find('*');
        if (star != std::string::npos && star > 0 &&
            item.find_first_not_of("0123456789") == star) {
            int r = 0;
            const auto conv = std::from_chars(item.data(), item.data() + star, r);
            if (conv.ec == std::errc() && r >= 1 && r <= 100000) {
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

// strtod of a whole text in the C locale (a point as decimal symbol).
double C_Locale_Strtod(const std::string& text) {
    static const locale_t c_locale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return ::strtod_l(text.c_str(), nullptr, c_locale);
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
    // The digits are converted in the C locale whatever locale the host
    // process has set ("2.54" is two and a half under a decimal-comma locale
    // too); a value beyond the range of a double is refused below as not
    // finite, one below the smallest denormal becomes zero.
    const double v = C_Locale_Strtod(t);
    if (!std::isfinite(v)) return false;
    value = v;
    return true;
}

// An integer of at most 32 bits.  On failure *looks_real tells an item that
// is a real number (decimal point or exponent) and *out_of_range one of whole
// digits beyond the 32-bit range.
bool Parse_Integer(const std::string& text, int32_t& value, bool& looks_real, bool& out_of_range) {
    looks_real = false;
    out_of_range = false;
    std::size_t k = 0;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
    if (k == text.size() || text.find_first_not_of("0123456789", k) != std::string::npos) {
        double ignored = 0.0;
        looks_real = Parse_Real(text, ignored);
        return false;
    }
    const std::size_t first = text[0] == '+' ? 1 : 0;
    int32_t v = 0;
    const auto r = std::from_chars(text.data() + first, text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) {
        out_of_range = true;  // whole digits, but beyond the 32-bit range
        return false;
    }
    value = v;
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
                bool looks_real = false, out_of_range = false;
                if (!Parse_Integer(item, v, looks_real, out_of_range)) {
                    const char* key = out_of_range ? "INP047/range" : looks_real ? "INP047" : "INP046";
                    Stop_With_Input_Error(looks_real || out_of_range ? 47 : 46, key,
                                          {Line_Number_Text(), Printable_Text(Trim_Right(g_InputCursor.last_line))});
                    return false;
                }
                *static_cast<int32_t*>(target.where) = v;
                break;
            }
            case ItemTarget::Kind::Real: {
                double v = 0.0;
                if (!Parse_Real(item, v)) {
                    Stop_With_Input_Error(46, "INP046", {Line_Number_Text(), Printable_Text(Trim_Right(g_InputCursor.last_line))});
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
