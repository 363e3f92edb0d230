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

// The first non-finite number in `text`, the run file of a run on the input
// `input`: "<form> on line <n>: <the line>", or "" when there is none.  A
// form that the input text holds itself is not looked for: the report
// echoes input texts (title lines, combination and shape names) as they are.
// The short form "Inf" counts only as a whole item (after a blank or a sign,
// before a blank or the end of the line), never inside a word.
inline std::string Find_Non_Finite_Number(std::string_view text, std::string_view input) {
    struct Form {
        std::string_view name;
        bool whole_item;
    };
    constexpr Form kForms[] = {{"NaN", false}, {"Infinity", false}, {"Not-a-Number", false}, {"Inf", true}};
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    for (const Form& form : kForms) {
        if (input.find(form.name) != std::string_view::npos) continue;
        for (std::size_t at = text.find(form.name); at != std::string_view::npos; at = text.find(form.name, at + 1)) {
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
