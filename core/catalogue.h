// The one catalogue of error, warning and console message texts.
//
// Every block of lines the engine writes for an error or a warning is stored
// here under a key ("RUN002", "INP025", "W302", ...), line by line, blank
// lines included.  A "{}" in a line is filled, in order, by the values the
// caller passes, each already rendered by the Fortran formatter.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/run_files.h"

namespace torvi {

struct CatalogueEntry {
    std::string_view key;
    std::vector<std::string_view> lines;
};

// The whole catalogue, for tests that check it.
const std::vector<CatalogueEntry>& Catalogue();

// Lines of a key, or nullptr when the key is missing.
const std::vector<std::string_view>* Catalogue_Find(std::string_view key);

// One line with its "{}" placeholders filled in order (missing values leave
// the placeholder empty; surplus values are ignored).
std::string Fill_Placeholders(std::string_view line, std::initializer_list<std::string_view> values);

// Writes the block of a key, filled with values, to each channel in order.
// The values are shared by all lines of the block, consumed in order.
void Write_Catalogue_Block(std::string_view key, std::initializer_list<std::string_view> values,
                           std::initializer_list<OutputChannel*> channels);

}  // namespace torvi
