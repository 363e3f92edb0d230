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

    // ---- Pile solution ----

    // ---- Soil and rock p-y models ----
    // Soil properties at a depth.
    {"INP003", {"**** Input Data Error No. 3 ****", "",
                "An error was detected that is related to an incompatibility",
                "between the input data defining the embedment of the pile and",
                "the maximum depth of the soil shear strength data.", "",
                "Problem:  The value for a pile station depth is {}",
                "          This depth is {} below the deepest extent of the ",
                "          input data for soil shear strength versus depth.", "",
                "Solution: Please revise the input data by either extending the maximum",
                "          depth for soil shear strength or shorten the pile to correct",
                "          this problem.", ""}},
    {"INP004", {"", "**** Input Data Error No. 4 ****", "",
                "An error was detected that is related to an incompatibility                 ",
                "between the input data defining the embedment of the pile and",
                "the maximum depth of the soil shear strength data.", "",
                "Problem:  The value for a pile station depth is {}",
                "This depth is below the deepest extent of the input data for",
                "soil friction angle versus depth.", "",
                "Solution:  Please revise the input data by either extending ",
                "the maximum depth for soil friction angle or shorten the ",
                "pile to correct this problem.", ""}},
    {"INP004/msg", {"", "**** Input Data Error No. 4 ****", "",
                    "An error was detected that is related to an incompatibility",
                    "between the input data defining the embedment of the pile and",
                    "the maximum depth of the soil shear strength data.", "",
                    "Problem:  The value for a pile station depth is {}",
                    "This depth is below the deepest extent of the input data for",
                    "soil friction angle versus depth.", "",
                    "Solution:  Please revise the input data by either extending ",
                    "the maximum depth for soil friction angle or shorten the ",
                    "pile to correct this problem.", ""}},
    {"INP005", {"**** Input Data Error No. 5 ****", "",
                "An error was detected that is related to an incompatibility between ",
                "the input data defining pile embedment depth and values of shear ",
                "strength of soil versus depth.", "",
                "Problem:  The value for a pile station depth is {}",
                "          This depth is below the deepest extent of the input curve for ",
                "          shear strength of soil versus depth at {}", "",
                "Solution: Please revise the input data by either extending the ",
                "          maximum depth for shear strength of soil or shorten the ",
                "          pile to be entirely within the defined soil layers.", ""}},
    {"INP005/qu", {"**** Input Data Error No. 5 ****", "",
                   "An error was detected that is related to an incompatibility between ",
                   "the input data defining pile embedment depth and values of uniaxial ",
                   "compressive strength of rock versus depth.", "",
                   "Problem:  The value for a pile station depth is {}",
                   "This depth is below the deepest extent of the input curve for ",
                   "uniaxial compressive strength versus depth at {}", "",
                   "Solution:  Please revise the input data by either extending the ",
                   "maximum depth for uniaxial compressive strength or shorten the ",
                   "pile to be entirely within the defined soil layers.", ""}},
    {"INP005/qu-msg", {"**** Input Data Error No. 5 ****", "",
                       "An error was detected that is related to an incompatibility ",
                       "between the input data defining pile embedment depth and rock ",
                       "uniaxial compressive strength values versus depth.", "",
                       "Problem:  The value for a pile station depth is {}",
                       "This depth is below the deepest extent of the input curve for ",
                       "uniaxial compressive strength versus depth at {}", "",
                       "Solution:  Please revise the input data by either extending ",
                       "the maximum depth for uniaxial compressive strength or shorten the ",
                       "pile to be entirely within the defined soil layers.", ""}},
    {"INP015", {"", "**** Input Data Error No. 15 ****", "",
                "An error was encountered due to an incompatibility between the data ",
                "defining pile penetration depth and effective unit weights versus depth. ", "",
                "Problem:  The value for a pile nodal depth is {}",
                "          The pile penetration depth is below the deepest extent of the input ",
                "          data for effective unit weight versus depth.", "",
                "Solution: Please revise the input data by either extending the maximum",
                "          depth for effective unit weight or shorten the length of pile",
                "          to be within the range of defined soil layers.", ""}},
    {"INP015/msg", {"", "**** Input Data Error No. 15 ****", "",
                    "An error was encountered due to an incompatibility between the data ",
                    "defining pile penetration depth and effective unit weights versus depth. ", "",
                    "Problem:  The value for a pile nodal depth is {}",
                    "          This depth is below the deepest extent of the input data for",
                    "          effective unit weight versus depth.", "",
                    "Solution: Please revise the input data by either extending the maximum",
                    "          depth for effective unit weight or shorten the length of pile",
                    "          to be within the range of defined soil layers.", ""}},
    {"INP031", {"**** Input Data Error No. 31 ****", "",
                "An error was detected that is related to an incompatibility",
                "between the input data defining the embedment of the pile and",
                "the maximum depth of the soil shear strength data.", "",
                "Problem:  The value for a pile station depth is {}",
                "This depth is below the deepest extent of the input data for",
                "RQD versus depth.", "",
                "Solution:  Revise the input data by either extending the ",
                "maximum depth for RQD or shorten the pile to correct this ",
                "problem.", ""}},
    {"INP049", {"**** Input Data Error No. 49 ****", "",
                "Problem:  The interpolated value of RQD used for p-y curves in weak rock ",
                "was found to be invalid because it was either less than zero or more than ",
                "100 percent.", "",
                "Solution:  Check your input data and revise in the data for RQD.", "",
                "The interpolated value of RQD = {} %", ""}},
    {"INP060", {"**** Input Data Error No. 60 ****", "",
                "An error was found in the strength of soil input data when interpolating ",
                "to obtain values of cohesion or uniaxial compressive strength.", "",
                "Problem:  The depth increment between the upper and lower soil depths in a ",
                "          layer is zero. The depth of computation is {}", "",
                "Solution: Examine the program output file to find the depth in question",
                "          and correct the soil layer depth values. ", ""}},
    {"INP060/qu", {"**** Input Data Error No. 60 ****", "",
                   "An error was found in the strength of soil input data when interpolating ",
                   "to obtain values of cohesion or uniaxial compressive strength.", "",
                   "Problem:  The depth increment between the upper and lower soil depths in a ",
                   "layer is zero. The depth of computation is {}", "",
                   "Solution:  Examine the program output file to find the depth in question",
                   "and correct the soil layer depth values. ", ""}},
    // Soft clay criteria.
    {"INP012", {"**** Input Data Error No. 12 ****", "",
                "An error was detected that is related to an incompatibility between the input ",
                "data defining soil layering and soil shear strength values when computing a ",
                "p-y curve using the soft clay criteria.", "",
                "Problem:  A negative or zero value of cohesion was input for a soft clay soil.", "",
                "Solution:  Please check the depth values for soil layering and soil shear ",
                "strength values and revise the input data.", ""}},
    {"INP012/msg", {"**** Input Data Error No. 12 ****", "",
                    "An error was detected that is related to an incompatibility between the input ",
                    "data defining soil layering and soil shear strength values when computing a ",
                    "p-y curve using the Matlock soft clay criteria.", "",
                    "Problem:  A negative or zero value of cohesion was input for a soft clay soil.", "",
                    "Solution:  Please check the depth values for soil layering and soil shear ",
                    "strength values and revise the input data.", ""}},
    {"INP071", {"**** Input Data Error No. 71 ****", "",
                "An error was detected that is related to an incompatibility between the input ",
                "data defining soil layering and soil shear strength values when computing a ",
                "p-y curve using the API soft clay criteria.",
                "Problem:  A negative or zero value of cohesion was input for a soft clay with J.",
                "Solution: Please compare the depth values for soil layering and soil shear ",
                "          strength values and revise the input data.", ""}},
    {"RUN033", {"**** Runtime Error No. 33 ****", "",
                "The default value of soil modulus computed in soft clay is not-a-number for node number {}", "",
                "This problem is usually due to a required soil property or a y-multiplier equal to zero."}},
    {"RUN034", {"**** Runtime Error No. 34 ****", "",
                "The computed value of soil modulus computed in soft clay is not-a-number for node number {}", "",
                "This problem is usually due to a required soil property or a y-multiplier equal to zero."}},
    {"RUN035", {"**** Runtime Error No. 35 ****", "",
                "The default value of soil modulus computed in API soft clay is not-a-number for node number {}", "",
                "This problem is usually due to a required soil property or a y-multiplier equal to zero."}},
    {"RUN036", {"**** Runtime Error No 36. ****", "",
                "The computed value of soil modulus computed in API soft clay is not-a-number for node number {}", "",
                "This problem is usually due to a required soil property or a y-multiplier equal to zero."}},
    // Group-action multipliers, sloping ground, layer properties, layer dispatch.
    {"INP044/p", {"", "", "**** Input Data Error No. 44 ****", "",
                  "Problem:  The p-multiplier of the p-y modification factors is {} at a depth of {}.",
                  "          A p-multiplier scales the soil resistance and must not be negative.",
                  "Solution: Please revise the p-multipliers of the p-y modification factors.", ""}},
    {"INP044/y", {"", "", "**** Input Data Error No. 44 ****", "",
                  "Problem:  The y-multiplier of the p-y modification factors is {} at a depth of {}.",
                  "          The deflection of a p-y curve is divided by the y-multiplier, so it must",
                  "          be greater than zero.",
                  "Solution: Please revise the y-multipliers of the p-y modification factors.", ""}},
    {"INP044/slope", {"", "", "**** Input Data Error No. 44 ****", "",
                      "Problem:  The effective slope angle (ground slope angle minus pile batter angle)",
                      "          is {} degrees. The wedge resistance of the clay p-y criteria has no",
                      "          finite positive value at 45 degrees or more.",
                      "Solution: Please revise the ground slope angle or the pile batter angle.", ""}},
    {"INP045/vuggy", {"", "", "**** Input Data Error No. 45 ****", "",
                      "Problem:  The uniaxial compressive strength of vuggy limestone layer {} is {} {}",
                      "          at a depth of {} below the pile head. The strong rock p-y criterion",
                      "          needs a strength greater than zero.",
                      "Solution: Please revise the uniaxial compressive strength of this layer.", ""}},
    {"INP045/subgrade", {"", "", "**** Input Data Error No. 45 ****", "",
                         "Problem:  The top and the bottom of elastic subgrade layer {} lie at the same",
                         "          depth, {} below the pile head, so the subgrade modulus cannot be",
                         "          interpolated with depth.",
                         "Solution: Please revise the depths of this soil layer.", ""}},
    {"INP045/nolayer", {"", "", "**** Input Data Error No. 45 ****", "",
                        "Problem:  A pile node at a depth of {} below the pile head lies below the",
                        "          ground surface but in no soil layer; the deepest soil layer ends",
                        "          at {}.",
                        "Solution: Please extend the soil layers down to the pile tip or shorten the pile.", ""}},
    {"RUN066", {"", "", "**** Runtime Error No. 66 ****", "",
                "An error in the analysis was detected by the program. ",
                "Problem:  Soil layer {} has the p-y model number {}, which names no p-y criterion.",
                "Solution: Please give every soil layer a model number from 1 to 17.", ""}},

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

const std::vector<CatalogueEntry>& Catalogue() { return kCatalogue; }

const std::vector<std::string_view>* Catalogue_Find(std::string_view key) {
    for (const CatalogueEntry& e : kCatalogue)
        if (e.key == key) return &e.lines;
    return nullptr;
}

namespace {

std::string Fill_From(std::string_view line, const std::string_view* values, std::size_t count,
                      std::size_t& next) {
    std::string out;
    out.reserve(line.size());
    for (std::size_t k = 0; k < line.size(); ++k) {
        if (line[k] == '{' && k + 1 < line.size() && line[k + 1] == '}') {
            if (next < count) out.append(values[next]);
            ++next;
            ++k;
        } else {
            out.push_back(line[k]);
        }
    }
    return out;
}

}  // namespace

std::string Fill_Placeholders(std::string_view line, std::initializer_list<std::string_view> values) {
    std::size_t next = 0;
    return Fill_From(line, values.begin(), values.size(), next);
}

void Write_Catalogue_Block(std::string_view key, std::initializer_list<std::string_view> values,
                           std::initializer_list<OutputChannel*> channels) {
    const std::vector<std::string_view>* lines = Catalogue_Find(key);
    std::vector<std::string> filled;
    if (!lines) {
        filled.push_back("Message " + std::string(key) + " is missing from the message catalogue.");
    } else {
        std::size_t next = 0;
        for (std::string_view l : *lines) filled.push_back(Fill_From(l, values.begin(), values.size(), next));
    }
    for (OutputChannel* ch : channels)
        for (const std::string& l : filled) Channel_Line(*ch, l);
}

}  // namespace torvi
