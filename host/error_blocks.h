// The error blocks of a report or run-message file, for standard error:
// each block's heading ("**** Input Data Error No. 46 ****") and its lines,
// such as "Problem:" and "Solution:".  The file is read line by line and
// only the blocks are kept, so that a report of many megabytes costs no
// more memory than its blocks.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace torvi::host {

struct ErrorBlocks {
    std::vector<std::vector<std::string>> blocks;  // in the order of the file
    bool cut = false;   // more blocks than are kept: the file holds the rest
    int error = 0;      // errno when the file could not be opened or read; 0 else
};

// Every error block of the file, in the order of the file: the block of
// each load case without solution, ending with the line that names the case
// ("Load case 3 has no solution due to runtime error No. 10; ..."), that of
// the error that ended the run, and every input error that the checks of
// the input listed before it.
ErrorBlocks Error_Blocks(const std::filesystem::path& file);

}  // namespace torvi::host
