// Line access to the keyword input file and the format tag.
#include "input/input_file.h"

#include <cstdio>

#include "core/catalogue.h"
#include "core/constant_init.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/run_files.h"

namespace torvi {

TORVI_CONSTINIT_WITH_TEXT InputCursor g_InputCursor;

namespace {

// The UTF-8 byte-order mark that some editors write before the first line.
constexpr int kByteOrderMark[3] = {0xEF, 0xBB, 0xBF};

}  // namespace

bool Read_Input_Line(std::string& line) {
    line.clear();
    if (!g_Files.input) return false;
    // At the start of the file, up to three bytes are read ahead: a
    // byte-order mark is dropped; any other bytes begin the first line.  A
    // byte that ends the look-ahead early is its last, so the line below
    // always takes every byte read ahead.
    int ahead[3] = {0, 0, 0};
    int num_ahead = 0, num_taken = 0;
    if (g_InputCursor.line_number == 0) {
        bool mark = true;
        while (mark && num_ahead < 3) {
            const int b = std::fgetc(g_Files.input);
            if (b == EOF) break;
            ahead[num_ahead] = b;
            mark = b == kByteOrderMark[num_ahead];
            ++num_ahead;
        }
        if (mark && num_ahead == 3) num_ahead = 0;
    }
    auto next_byte = [&]() { return num_taken < num_ahead ? ahead[num_taken++] : std::fgetc(g_Files.input); };
    int c = 0;
    bool any = false, cut = false;
    while ((c = next_byte()) != EOF) {
        any = true;
        if (c == '\n') break;
        if (line.size() < kInputLineWidth) {
            line.push_back(static_cast<char>(c));
        } else if (c != ' ' && c != '\t' && c != '\r') {
            cut = true;  // text beyond the record width is dropped
        }
    }
    if (!any) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ++g_InputCursor.line_number;
    g_InputCursor.last_line = line;
    g_InputCursor.last_line_cut = cut;
    return true;
}

std::string Read_Format_Tag(std::string* line_read) {
    std::string line;
    while (Read_Input_Line(line)) {
        // Blanks and tabs separate free-format items; a list-directed read
        // passes over lines that hold nothing else.
        std::size_t k = line.find_first_not_of(" \t");
        if (k == std::string::npos) continue;
        if (line_read) *line_read = line;
        std::string item;
        if (line[k] == '\'' || line[k] == '"') {
            const char quote = line[k];
            const std::size_t end = line.find(quote, k + 1);
            item = line.substr(k + 1, end == std::string::npos ? std::string::npos : end - k - 1);
        } else {
            const std::size_t end = line.find_first_of(" ,/\t", k);
            item = line.substr(k, end == std::string::npos ? std::string::npos : end - k);
        }
        return Pad_Right(item, 8);
    }
    if (line_read) *line_read = line;
    return Pad_Right("3", 8);
}

void Note_Count_Without_Lines(const char* item, int count) {
    g_InputCursor.empty_count_line = g_InputCursor.line_number;
    g_InputCursor.empty_count = count;
    g_InputCursor.empty_count_item = item;
}

void Write_Unrecognized_Line_Error(const std::string& line) {
    const InputCursor& c = g_InputCursor;
    if (c.empty_count_line > 0 && c.line_number == c.empty_count_line + 1) {
        Write_Catalogue_Block("INP099/count",
                              {c.empty_count_item, Format_Integer(c.empty_count_line, 0), Format_Integer(c.empty_count, 0),
                               Format_Integer(c.line_number, 0)},
                              {&g_Files.report, &g_Files.messages});
    }
    // All 256 columns as read; bytes a reader cannot see are escaped.
    const std::string as_read = Printable_Text(Pad_Right(line, kInputLineWidth));
    Write_Catalogue_Block("INP099", {as_read}, {&g_Files.report, &g_Files.messages});
    Stop_Run_With_Error(Input_Error_Name(99), 199);
}

void Stop_Line_Beyond_Record_Width() {
    const std::string width = Format_Integer(static_cast<long long>(kInputLineWidth), 0);
    Stop_With_Input_Error(46, "INP046/width", {width, Format_Integer(g_InputCursor.line_number, 0), width, width});
}

}  // namespace torvi
