// Shared steps of the keyword block readers.
#include "input/block_support.h"

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "input/input_file.h"
#include "input/input_model.h"

namespace torvi {

std::string Line_Number_I0() { return Format_Integer(g_InputCursor.line_number, 0); }

bool Read_Keyword_Line(std::string& line, std::string_view eof_key) {
    if (!Read_Input_Line(line)) {
        Stop_With_Input_Error(91, eof_key, {Line_Number_I0()});
        return false;
    }
    // Keeps at most kInputLineWidth columns; trailing blanks are removed after the cut.
    if (line.size() > kInputLineWidth) line.resize(kInputLineWidth);
    line = Trim_Right(line);
    g_Input.Reader.c_InputLine = line;
    return true;
}

bool Count_Fits(int32_t count, int32_t limit, std::string_view item) {
    // A count equal to the limit passes; 120 against a limit of 100 stops here with "120" and
    // "100" in the block.
    if (count <= limit) return true;
    const std::string n = Format_Integer(count, 0), l = Format_Integer(limit, 0);
    Stop_With_Input_Error(51, "INP051", {item, Line_Number_I0(), n, l, item, l});
    return false;
}

void Stop_Input_Error_To(int number, std::string_view key, std::initializer_list<std::string_view> values,
                         std::initializer_list<OutputChannel*> channels) {
    Write_Catalogue_Block(key, values, channels);
    // The stop status is 100 + number, so Input Error No. 51 ends the run with 151.
    Stop_Run_With_Error(Input_Error_Name(number), 100 + number);
}

}  // namespace torvi
