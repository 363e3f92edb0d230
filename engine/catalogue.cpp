// The one catalogue of error, warning and console message texts.
#include "engine/catalogue.h"

namespace torvi {

namespace {

// Keys: "RUNnnn" runtime errors, "INPnnn" input errors, "Wnnnn" warnings;
// a suffix after "/" distinguishes variants of one number.
const std::vector<CatalogueEntry> kCatalogue = {
    // ---- Run control: control file, run files, stand-ins, internal failures ----
    {"RUN002", {"", "", "**** Runtime Error No. 2 ****", "", "Contents of file NAMES.DAT is corrupted."}},
    {"RUN003", {"", "", "**** Runtime Error No. 3 ****", "", "The name of the input data file is corrupted."}},
    {"RUN004", {"", "", "**** Runtime Error No. 4 ****", "", "The name of the output report file is corrupted."}},
    {"RUN005", {"", "", "**** Runtime Error No. 5 ****", "", "The name of the plot output file is corrupted."}},
    {"RUN006", {"", "", "**** Runtime Error No. 6 ****", "", "Name of runtime message file is corrupted"}},
    {"RUN017/1", {"**** Runtime Error No. 17 ****", "", "Input data filename information corrupted. No analysis was performed."}},
    {"RUN017/2", {"**** Runtime Error No. 17 ****", "", "Output filename information is corrupted. No analysis was performed."}},
    {"RUN017/3", {"**** Runtime Error No. 17 ****", "", "Plot output filename information is corrupted. No analysis was performed."}},
    {"RUN017/4", {"**** Runtime Error No. 17 ****", "", "Run message filename information is corrupted. No analysis performed."}},
    {"INP025", {"", "", "**** Input Data Error No. 25 ****", "",
                "Size of the input data file is 0 bytes. No analysis could be performed.", ""}},
    {"INP025/stop", {"", "**** Input Data Error No. 25 ****", "",
                     "Length of input file is 0 bytes. No analysis can be performed."}},
    {"RUN051", {"", "", "**** Runtime Error No. 51 ****", "",
                "Problem:  The input data file could not be opened for reading:",
                "          {}",
                "Solution: Check that the file named on line 1 of NAMES.DAT exists and can be read."}},
    {"RUN052", {"", "", "**** Runtime Error No. 52 ****", "",
                "Problem:  The {} file could not be created:",
                "          {}",
                "Solution: Check that the folder named on line {} of NAMES.DAT exists and can be written."}},
    {"RUN053", {"", "", "**** Runtime Error No. 53 ****", "",
                "An error in the analysis was detected by the program. ",
                "Problem:  {} is not available yet in this version of the engine.",
                "Solution: This analysis cannot be performed with this version."}},
    {"RUN054", {"", "", "**** Runtime Error No. 54 ****", "",
                "An error in the analysis was detected by the program. ",
                "Problem:  An internal failure stopped the analysis ({}).",
                "Solution: Please send the input file to the program's developers."}},

    // ---- Keyword input reader ----
    {"INP086", {"", "", "**** Input Data Error No. 86 ****", "",
                "Problem:  The input file ends before the line END (last line read: {}).",
                "Solution: Complete the data of the last block and end the file with the line END."}},
    {"INP087", {"", "", "**** Input Data Error No. 87 ****", "",
                "Problem:  A number is expected but not found in line {} of the input file:",
                "          {}",
                "Solution: Correct the data in this line."}},
    {"INP088", {"", "", "**** Input Data Error No. 88 ****", "",
                "Problem:  A whole number is expected in line {} of the input file:",
                "          {}",
                "Solution: Write this value as an integer without a decimal point or exponent."}},
    {"INP099", {"", "", "***** Input Error No. 99 *****", "", "The following line is unrecognized or is out-of-order", "",
                "{}", "", ""}},
    {"INP086/options", {"", "", "**** Input Data Error No. 86 ****", "",
                        "Problem:  The input file ends before the line END OPTIONS (last line read: {}).",
                        "Solution: End the OPTIONS block with the line END OPTIONS and the file with the line END."}},
    {"INP089", {"", "", "**** Input Data Error No. 89 ****", "",
                "Problem:  The number of {} given in line {} of the input file is {},",
                "          more than the limit of {}.",
                "Solution: Reduce the number of {} to {} or less."}},
    {"INP006", {"", "", "**** Input Data Error No. 6 ****", "",
                "Problem:  Soil layer {} in line {} of the input file has the p-y model number {},",
                "          which is not a soil or rock model of this program.",
                "Solution: Give each layer a p-y model number from 1 to 17."}},
    {"INP006/frozen", {"", "", "**** Input Data Error No. 6 ****", "",
                       "Problem:  Soil layer {} in line {} of the input file has the p-y model number 18,",
                       "          frozen soil, for which this program has no p-y criterion.",
                       "Solution: Describe this layer with one of the p-y models 1 to 17."}},
    {"INP007", {"", "", "**** Input Data Error No. 7 ****", "",
                "Problem:  The {} block in line {} of the input file was read before the",
                "          unit system in force at END was set: its values were read in other units.",
                "Solution: Put the OPTIONS block with its Units line before this block."}},
    {"INP023", {"", "", "**** Input Data Error No. 23 ****", "",
                "Problem:  The input file does not set {}:",
                "          the OPTIONS block has no line {}.",
                "Solution: Add this line to the OPTIONS block."}},
    {"INP024", {"", "", "**** Input Data Error No. 24 ****", "",
                "Problem:  Load case {} in line {} of the input file has the load type {},",
                "          but the pile-head load types are 1 to 5.",
                "Solution: Correct the load type of this load case."}},
    {"INP024/lrfd", {"", "", "**** Input Data Error No. 24 ****", "",
                     "Problem:  LRFD load {} in line {} of the input file has the load type {},",
                     "          but the LRFD load types are 1 to 13.",
                     "Solution: Correct the load type of this LRFD load."}},
    {"INP099/interaction", {"INPUT ERROR - Unrecognized command for interaction code option"}},
    {"INPCOUNT/stiffness", {"**** INPUT ERROR ****", "",
                            "Problem:  The number of point for K matrix  = {} and exceeds the maximum of 101"}},
    {"INPCOUNT/pushover", {"**** INPUT ERROR ****", "",
                           "Problem:  The number of pushover steps = {} and exceeds the maximum of {}"}},
    {"INPCOUNT/buckling", {"**** INPUT ERROR ****", "",
                           "Problem:  The number of pile buckling steps = {} and exceeds the maximum of {}"}},
    {"INP055", {"**** Input Data Error No. 55 ****", "", "Problem:  The number of pile increments is less than 40.", "",
                "Solution: Increase the number of pile increments to more than 40, preferably more than 100 increments."}},
    {"INP056", {"**** Input Data Error No. 56 ****", "", "Problem:  The number of pile increments is more than 500.", "",
                "Solution: Limit the number of pile increments to 500 or less."}},
    {"INP081/low", {"***** Input Data Error No. 81 *****", "",
                    "Problem: Input value for iterations limit = {} and is less than 30 iteractions",
                    "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""}},
    {"INP081/high", {"***** Input Data Error No. 81 *****", "",
                     "Problem: Input value for iterations limit = {} and is more than 1,000 iteractions",
                     "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""}},
    {"INP075", {"", "**** Input Data Error No. 75 ****", "",
                "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.",
                "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.", ""}},
    {"INP065", {"", "**** Input Data Error No. 65 ****", "",
                "Input value for convergence tolerance is too small (less than 1E-10 inches).",
                "The recommended value for convergence tolerance is 0.00001 inches.", ""}},
    {"INP066", {"", "**** Input Data Error No. 66 ****", "",
                "Input value for convergence tolerance is too large (more than 0.1 inches). ",
                "The recommended value for convergence tolerance is 0.00001 inches.", ""}},
    {"INP067", {"", "**** Input Data Error No. 67 ****", "",
                "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ",
                "The recommended value for convergence tolerance is 2.54E-7 meters.", ""}},
    {"INP068", {"", "**** Input Data Error No. 68 ****", "",
                "Input value of convergence tolerance too large (more than 2.54E-3 meters). ",
                "The recommended value for convergence tolerance is 2.54E-7 meters.", ""}},
    {"INP053", {"**** Input Data Error No. 53 ****", "", "Number of lines specified for soil movement data = {}",
                "The number of lines of soil movement data cannot be less than 2 or exceed 100.", ""}},
    {"INP094", {"", "", "***** Input Data Error No. 94 *****", "",
                "Number of LRFD load combinations outside of the valid range of 1 to 100.", "",
                "Number of LRFD load combinations input is {}", "", ""}},
    {"INP072", {"", "", "***** Input Data Error No. 72 *****", "", "All input load factors for LRFD analysis are zero.", "",
                "The number of the LRFD load combination in error is {}", "", ""}},
    {"INP098", {"", "", "***** Input Data Error No. 98 *****", "", "Number of LRFD loads specified is {}",
                "This is outside of the valid range to 1 to 100", "", ""}},
    {"INP097", {"", "", "***** Input Data Error No. 97 *****", "", "Input appears to be out-of-order for LRFD loading", "",
                "Input load number is {} and the expected load number is {}", "", ""}},
    {"INP095", {"", "", "***** Input Data Error No. 95 *****", "",
                "Number of distributed load points for LRFD load number {} is outside of the valid range of 0 or 2 to 100.",
                "", "The input number of distributed load points is {}", "", ""}},
    {"INP096", {"", "", "***** Input Data Error No. 96 *****", "",
                "Input appears to be out-of-order for LRFD distributed load {}", "", "Input distributed load point is {}",
                " and the expected point number is {}", "", ""}},

    // ---- Pile solution ----

    // ---- Soil and rock p-y models ----

    // ---- Section analysis ----

    // ---- Report writers ----

    // ---- Warnings (counted by the warning recorder, printed once in the summary) ----
    {"W302", {"", "**** Warning ****", "", "An unreasonable value was input for friction angle has been specified", "for a soil layer defined using the sand criteria. The input value is", "either smaller than 20 degrees or higher than 48 degrees. The input", "data should be checked for correctness.", ""}},
    {"W303", {"**** Warning ****", "", "An unreasonable value was input for friction angle has been specified for a", "soil layer defined using the API sand criteria. The input value is either", "smaller than 20 degrees or higher than 48 degrees. The input data should", "be checked for correctness.", ""}},
    {"W305", {"***** Warning *****", "", "Too many values were calculated for moment-curvature.", "This may indicate that the pile is too weak or is under-reinforced, ", "where all reinforcing steel has yielded. Please examine your input ", "data and increase the amount of steel reinforcement if necessary."}},
    {"W308", {"", "**** Warning ****", "", "This warning is for an input value for uniaxial compressive strength that ", "has been specified for a soil defined using the vuggy limestone criteria.", "The input value is outside of the range of 1,000 to 2,500 psi ", "(6,895 to 17,237 kPa) which were used in actual field tests", "on which this theory is based. Higher or lower values may be applicable", "but the user is warned about the theoretical and testing limitations.", ""}},
    {"W316", {"***** Warning *****", "", "The input value for k_rm used by the weak rock criteria is smaller than ", "0.00005. This value is outside the recommended range of 0.00005 to 0.0005.", "Please check your input data for accuracy.", ""}},
    {"W317", {"**** Warning - Possible Input Data Error ****", "", "The input value for k_rm used by the weak rock criteria is greater than ", "0.0005. This value is outside the recommended range of 0.00005 to 0.0005.", "Please check your input data for accuracy.", ""}},
    {"W330", {"WARNING:  The ratio of rock mass modulus to uniaxial compressive strength ", "          for massive rock appears to be outside the usual range of values. ", ""}},
    {"W331", {"WARNING:  The ratio of intact rock modulus to uniaxial compressive strength ", "          for massive rock appears to be outside the usual range of values. ", ""}},
    {"W354", {"**** Warning - Possible Modelling Error ****", "", "The depth of this liquefied sand layer is deeper than the recommended depth ", "limit of 6 meters for using the p-y criteria for liquefied sand.", "Please consult the Torvi Technical Manual for additional background ", "information regarding limitations on the use of the liquefied sand criteria.", ""}},
    {"W355", {"", "**** Warning - Possible Design Error ****", "", "Maximum moment capacity was reached at maximum compressive strains that are", "smaller than 0.003. This usually indicates that the pile section is under-", "reinforced. The user should carefully examine the moment-curve results to", "determine if additional reinforcement or higher prestressing force is needed", "to achieve the necessary moment capacity.", ""}},
    {"W356", {"WARNING:  The maximum compression loading specified for the pile buckling ", "          analysis exceeds the structural capacity of the pile. The maximum ", "          compression loading has been reduced to the axial compression ", "          capacity of the pile.", ""}},
    {"W400", {"", "**** Warning - Failure for One or More LRFD Load Cases ****", "", "This warning message is provided to alert the user that one or more of ", "LRFD load cases has overloaded the moment capacity of the pile."}},
    {"W3020", {"**** Warning ****", "", "The input value for friction angle is either smaller than 29 degrees or", "higher than 41 degrees and no value of k has been specified for a soil layer ", "defined using the sand criteria. Program will assume an internal default value, ", "for k, but the friction angle is outside the range of data available. ", "Please check your input data for correctness.", ""}},
    {"W3030", {"**** Warning ****", "", "The input value for friction angle is either smaller than 29 degrees or", "higher than 41 degrees and no value of k has been specified for a soil layer ", "defined using the API sand criteria. Program will assume an internal default value, ", "for k, but the friction angle is outside the range of data available. ", "Please check your input data for correctness.", ""}},
    {"W3041", {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a soil", "defined using the soft clay criteria. The input value is greater than 1250 psf. ", "Please check your input data for correctness.", ""}},
    {"W3042", {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a soil", "defined using the soft clay criteria. The input value is greater than 59.85 kPa. ", "Please check your input data for correctness.", ""}},
    {"W3051", {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay with free water criteria. The input value is ", "less than 500 psf. Please check your input data for correctness.", ""}},
    {"W3052", {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay with free water criteria. The input value is ", "greater than 8000 psf. Please check your input data for", "correctness.", ""}},
    {"W3053", {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay with free water criteria. The input value is ", "less than 23.94kPa. Please check your input data for correctness.", ""}},
    {"W3054", {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer. ", "defined using the stiff clay with free water criteria. The input value is ", "greater than 383.04 kPa. Please check your input data for correctness.", ""}},
    {"W3061", {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer. ", "defined using the stiff clay without free water criteria. The input value is ", "less than 500 psf. Please check your input data for correctness.", ""}},
    {"W3062", {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria. The input value is ", "greater than 8000 psf. Please check your input data for correctness.", ""}},
    {"W3063", {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria. The input value is ", "less than 23.94 kPa. Please check your input data for correctness.", ""}},
    {"W3064", {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria. The input value is ", "greater than 383.04 kPa. Please check your input data for correctness.", ""}},
    {"W3071", {"", "**** Warning ****", "", "An unreasonable input value for compressive strength has been specified", "for a soil defined using the weak rock criteria. The input value is less ", "than 100 psi. Please check your input data for correctness.", ""}},
    {"W3072", {"", "**** Warning ****", "", "An unreasonable input value for unconfined compressive strength has been ", "specified for a soil defined using the weak rock criteria. The input value", "is greater than 500 psi. Please check your input data for correctness.", ""}},
    {"W3073", {"", "**** Warning ****", "", "An unreasonable input value for unconfined compressive strength has been ", "specified for a soil defined using the weak rock criteria. The input value", "is less than 689.5 kPa. Please check your input data for correctness.", ""}},
    {"W3074", {"", "**** Warning ****", "", "An unreasonable input value for unconfined compressive strength has been", "specified for a soil defined using the weak rock criteria. The input value", "is greater than 3447.5 kPa. Please check your input data for correctness.", ""}},
    {"W3261", {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria using k.", "The input value is less than 500 psf.", "Please check your input data for correctness.", ""}},
    {"W3262", {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria using k.", "The input value is greater than 8,000 psf.", "Please check your input data for correctness.", ""}},
    {"W3263", {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria using k.", "The input value is less than 23.94 kPa.", "Please check your input data for correctness.", ""}},
    {"W3264", {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria using k.", "The input value is greater than 383.04 kPa.", "Please check your input data for correctness.", ""}},
};

}  // namespace

// Gives read access to the whole table in declaration order; the table is a namespace-scope
// object, so the reference stays valid for the life of the program.
const std::vector<CatalogueEntry>& Catalogue() { return kCatalogue; }

// Does a linear search over every entry, comparing the exact key with case and suffix included:
// "RUN017/2" and "RUN017" are different keys, and "W3041" is found only when written without
// leading zeros. The first entry with the key wins, so a later duplicate would never be returned.
// An unknown key returns nullptr, which lets callers such as the warning summary test for a text
// before writing it.
const std::vector<std::string_view>* Catalogue_Find(std::string_view key) {
    for (const CatalogueEntry& e : kCatalogue)
        if (e.key == key) return &e.lines;
    // A found result points into the table's own entry, not into a copy, and needs no freeing.
    return nullptr;
}

namespace {

// Copies line into a new string, replacing each "{}" pair by values[next] and advancing next. The
// caller owns next and carries it from line to line, so the placeholders of a whole block are
// numbered in reading order. In RUN052 the three values fill "The {} file", the lone "{}" name
// line and "line {} of NAMES.DAT" in turn.
std::string Fill_From(std::string_view line, const std::string_view* values, std::size_t count,
                      std::size_t& next) {
    std::string out;
    // Reserving the template length covers the copied text; values longer than two characters grow
    // the string further.
    out.reserve(line.size());
    for (std::size_t k = 0; k < line.size(); ++k) {
        // A "{" counts as a placeholder only when the next character is "}". The k + 1 < size test
        // keeps a "{" at the very end from reading past the text. A lone "{" or "}", or "{x}", is
        // copied unchanged.
        if (line[k] == '{' && k + 1 < line.size() && line[k + 1] == '}') {
            // When there are too few values, the placeholder is dropped and nothing is appended,
            // so "line {} of" becomes "line  of" with two blanks. Surplus values are ignored.
            if (next < count) out.append(values[next]);
            // next advances even for a missing value, so each later placeholder keeps its position
            // in the count instead of taking a value meant for an earlier one.
            ++next;
            // This skips the "}" of the pair; the loop's own increment then moves past it.
            ++k;
        } else {
            out.push_back(line[k]);
        }
    }
    return out;
}

}  // namespace

// Fills a single template line with a counter of its own that starts at zero, so the first "{}"
// takes the first value. For example, "          {}" with {"run.out"} yields ten blanks followed
// by run.out.
std::string Fill_Placeholders(std::string_view line, std::initializer_list<std::string_view> values) {
    std::size_t next = 0;
    return Fill_From(line, values.begin(), values.size(), next);
}

// Looks up key, fills every line of its entry with one shared counter, and writes the block as
// whole lines to each channel in turn. All lines are filled before any writing, so each channel
// receives identical text. An empty channel list writes nothing, though the lookup still happens.
void Write_Catalogue_Block(std::string_view key, std::initializer_list<std::string_view> values,
                           std::initializer_list<OutputChannel*> channels) {
    const std::vector<std::string_view>* lines = Catalogue_Find(key);
    std::vector<std::string> filled;
    // An unknown key still leaves a trace: one line naming the key takes the place of the block,
    // and the values are not used.
    if (!lines) {
        filled.push_back("Message " + std::string(key) + " is missing from the message catalogue.");
    } else {
        // One counter serves the whole block. INP089 has six placeholders over three lines, and
        // they take the six values in order.
        std::size_t next = 0;
        // Empty template lines, such as the leading "" entries, become empty lines in the output,
        // which is how most blocks open with blank lines.
        for (std::string_view l : *lines) filled.push_back(Fill_From(l, values.begin(), values.size(), next));
    }
    // Channels are written in the order given. Channel_Line appends to any line a writer left open
    // on that channel and then ends it, so the first line of a block continues an open line. A
    // channel whose file is not open sends these lines to standard error.
    for (OutputChannel* ch : channels)
        for (const std::string& l : filled) Channel_Line(*ch, l);
}

}  // namespace torvi
