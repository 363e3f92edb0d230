// Non-finite numbers in the report or the plot file of a run.  A run that
// ends normally or with warnings must print finite numbers only: the
// formatters write a value that is not finite as "NaN", "Infinity" or
// "-Infinity" (or "Inf" and "-Inf" in a narrow field), and the report's
// real-number cells write NaN as "Not-a-Number".  Shared by the fuzz targets
// and the replay of the inputs they kept.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace torvi::fuzz {

inline bool Is_Blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// True when `input` holds `item` at the start of one of its own items (after
// a blank or at its start), and with `whole` also at the end of one (before a
// blank or at its end).
inline bool Input_Holds_Item(std::string_view input, std::string_view item, bool whole) {
    for (std::size_t at = input.find(item); at != std::string_view::npos; at = input.find(item, at + 1)) {
        const std::size_t after = at + item.size();
        if ((at == 0 || Is_Blank(input[at - 1])) && (!whole || after == input.size() || Is_Blank(input[after])))
            return true;
    }
    return false;
}

// The first non-finite number in `text`, the run file of a run on the input
// `input`: "<form> on line <n>: <the line>", or "" when there is none.  An
// occurrence is passed over when it is an echoed input text (title lines,
// combination and shape names, echoed as they are or cut short): when its
// item (the run of non-blank characters around it) is the form alone, with
// or without a sign, and the input holds that as an item of its own; or when
// its item is longer (a word, not a printed number) and the input holds it at
// the start of an item.  The short
// form "Inf" counts only as a whole item (after a blank or a sign, before a
// blank or the end of the line), never inside a word.
inline std::string Find_Non_Finite_Number(std::string_view text, std::string_view input) {
    struct Form {
        std::string_view name;
        bool whole_item;
    };
    constexpr Form kForms[] = {{"NaN", false}, {"Infinity", false}, {"Not-a-Number", false}, {"Inf", true}};
    const auto blank = Is_Blank;
    for (const Form& form : kForms) {
        for (std::size_t at = text.find(form.name); at != std::string_view::npos; at = text.find(form.name, at + 1)) {
            std::size_t item_begin = at, item_end = at + form.name.size();
            while (item_begin > 0 && !blank(text[item_begin - 1])) --item_begin;
            while (item_end < text.size() && !blank(text[item_end])) ++item_end;
            const std::string_view item = text.substr(item_begin, item_end - item_begin);
            const bool signed_form = item_end - at == form.name.size() && at - item_begin <= 1 &&
                                     (at == item_begin || text[item_begin] == '-' || text[item_begin] == '+');
            if (Input_Holds_Item(input, item, signed_form)) continue;
            if (form.whole_item) {
                std::size_t before = at;
                if (before > 0 && (text[before - 1] == '-' || text[before - 1] == '+')) --before;
                const std::size_t after = at + form.name.size();
                if ((before > 0 && !blank(text[before - 1])) || (after < text.size() && !blank(text[after]))) continue;
            }
            const std::size_t begin = text.rfind('\n', at) == std::string_view::npos ? 0 : text.rfind('\n', at) + 1;
            const std::size_t end = std::min(text.find('\n', at), text.size());
            std::size_t line = 1;
            for (std::size_t k = 0; k < begin; ++k) line += text[k] == '\n';
            return std::string(form.name) + " on line " + std::to_string(line) + ": " +
                   std::string(text.substr(begin, std::min<std::size_t>(end - begin, 200)));
        }
    }
    return "";
}

}  // namespace torvi::fuzz
