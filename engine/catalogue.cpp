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

    // SECTIONS block: section records, strands, concrete and rebar, elastic sections.
    {"INP099/section-order", {"SECTION DATA OUT-OF-ORDER", "", "Expecting section number {}, but section number {} was found"}},
    {"INP099/section", {"", "", "***** Input Error No. 99 *****", "", "The input line was unrecognized or is out-of-order", "", ""}},
    {"INP099/tensile", {"", "INPUT ERROR - Unrecognized command for concrete tensile strength option"}},
    {"INP099/curve-sequence", {"", "INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve", "",
                               "Expecting line no. {} but line no. {} was read", "", ""}},
    {"INP099/stress-strain", {"", "INPUT ERROR - Unrecognized input for concrete stress-strain option"}},
    {"INP095/strand-order", {"INPUT ERROR - Input lines out-of-order for strand no. {}"}},
    {"INP095/strand-input", {"INPUT ERROR - Unrecognized input for strand no. {}", ""}},
    {"INP095/rebar", {"", "INPUT ERROR - Unrecognized command for rebar continuation from section above option"}},
    {"INP095/confined", {"", "INPUT ERROR - Unrecognized command for confined option"}},
    {"INP095/elastoplastic", {"", "INPUT ERROR - Unrecognized command for elastoplastic option"}},
    {"INP095/softening", {"", "INPUT ERROR - Unrecognized command for adjust softening option"}},
    {"INP032", {"", "", "**** Input Data Error No. 32 ****", "",
                "Problem:  Section type {} in line {} of the input file is not a known section type:",
                "          {}",
                "Solution: Use a section type code 0 to 13 or 15 to 18, or -13."}},
    {"INP033", {"", "", "**** Input Data Error No. 33 ****", "",
                "Problem:  Section type 14 (micropile) in line {} of the input file is not supported",
                "          by this version of the engine.",
                "Solution: Model the micropile with a supported section type."}},
    {"INP034", {"", "", "**** Input Data Error No. 34 ****", "",
                "Problem:  Shape code {} in line {} of the input file is not a shape of section type {}:",
                "          {}",
                "Solution: Use shape codes 1 to 9 for section type 11 and 1 to 8 for section type 12."}},
    {"INP035", {"", "", "**** Input Data Error No. 35 ****", "",
                "Problem:  The rebar layout in line {} of the input file is not recognized:",
                "          {}",
                "Solution: Use \"Rebar in circle\", \"Rebar in Rectangular Layout\",",
                "          \"Rebar in manual layout\" or \"Rebar in layout manual\"."}},
    {"INP036", {"", "", "**** Input Data Error No. 36 ****", "",
                "Problem:  Strand type {} in line {} of the input file is not a known strand type:",
                "          {}",
                "Solution: Use a strand type code 0 to 6."}},
    {"INP037", {"", "", "**** Input Data Error No. 37 ****", "",
                "Problem:  Strand size {} in line {} of the input file is not a size of strand type {}:",
                "          {}",
                "Solution: Use a size code 0 to {} for this strand type."}},
    {"INP038", {"", "", "**** Input Data Error No. 38 ****", "",
                "Problem:  Strand pattern {} in line {} of the input file is not a known pattern:",
                "          {}",
                "Solution: Use pattern 0 (circle), 1 or 2 (square)."}},
    {"INP090", {"", "", "**** Input Data Error No. 90 ****", "",
                "Problem:  The {} in line {} of the input file is {}, outside the range 0 to {}:",
                "          {}",
                "Solution: Correct the count; at most {} can be stored."}},
    {"INP092", {"", "", "**** Input Data Error No. 92 ****", "",
                "Problem:  {} {} of section {} lies outside the concrete of the section",
                "          (X = {}, Y = {}, diameter = {}).",
                "Solution: Correct the positions, the cover, the cage offset or the section dimensions."}},
    {"INP093", {"", "", "**** Input Data Error No. 93 ****", "",
                "Problem:  The {} of point {} of the user curve for thrust {} of section {} is zero",
                "          in line {} of the input file:",
                "          {}",
                "Solution: Give every point a nonzero bending stiffness and a nonzero curvature."}},

    // ---- Pile solution ----

    // ---- Soil and rock p-y models ----

    // ---- Section analysis ----
    // Bar and strand layouts: written to the report only, code stored directly.
    {"RUN039/circle", {"**** Runtime Error No. 39 ****", "", "Problem:  Input value for rebar diameter is greater than pile diameter.", "Solution: Correct the pile geometry data.", ""}},
    {"RUN039/width", {"**** Runtime Error No. 39 ****", "", "Problem:  Input value for rebar diameter is greater than pile width.", "Solution: Correct the pile geometry data.", ""}},
    {"RUN039/depth", {"**** Runtime Error No. 39 ****", "", "Problem:  Input value for rebar diameter is greater than pile depth.", "Solution: Correct the pile geometry data.", ""}},
    {"RUN040/circle", {"**** Runtime Error No. 40 ****", "", "Problem:  Input pile diameter is less than zero.", "Solution: Correct the pile geometry data.", ""}},
    {"RUN040/width", {"**** Runtime Error No. 40 ****", "", "Problem:  Input pile width is less than zero.", "Solution: Correct the pile geometry data.", ""}},
    {"RUN040/depth", {"**** Runtime Error No. 40 ****", "", "Problem:  Input pile depth is less than zero.", "Solution: Correct the pile geometry data.", ""}},
    {"RUN041", {"**** Runtime Error No. 41 ****", "", "Problem:  Clear cover over rebar is less than zero.", "Solution: Correct pile geometry data.", ""}},
    {"RUN042", {"**** Runtime Error No. 42 ****", "", "Problem:  Number of bar bundles is less than zero or greater than 300.", "Solution: Correct pile geometry data.", ""}},
    {"RUN043", {"**** Runtime Error No. 43 ****", "", "Problem:  Number of bars per bundle is less than zero or greater than 3.", "Solution: Correct pile geometry data.", ""}},
    {"RUN044/circle", {"**** RUNTIME ERROR NO. 44 ****", "", "Problem:  Computed diameter of rebar circle is less than or equal to zero.", "Solution: Correct pile geometry data.", ""}},
    {"RUN044/width", {"**** RUNTIME ERROR NO. 44 ****", "", "Problem:  Computed width of rebar layout is less than or equal to zero.", "Solution: Correct pile geometry data.", ""}},
    {"RUN044/depth", {"**** RUNTIME ERROR NO. 44 ****", "", "Problem:  Computed depth of rebar layout is less than or equal to zero.", "Solution: Correct pile geometry data.", ""}},
    {"RUN055/bars", {"**** Runtime Error No. 55 ****", "", "Problem:  Number of bars of the layout (bundles times bars per bundle) is greater than 300.", "Solution: Correct pile geometry data.", ""}},
    {"RUN055/strands", {"**** Runtime Error No. 55 ****", "", "Problem:  Number of strands is less than zero or greater than 300.", "Solution: Correct pile geometry data.", ""}},
    {"RUN056", {"**** Runtime Error No. 56 ****", "", "Problem:  Number of bar bundles differs from the number of bar positions on the perimeter of the rectangular layout.", "Solution: Correct the number of bundles or the bar positions along the width and the depth.", ""}},
    {"RUN057", {"**** Runtime Error No. 57 ****", "", "Problem:  Strand pattern 2 cannot place 2 or 3 strands on the sides of a square.", "Solution: Use strand pattern 1 or the circular pattern for fewer than 4 strands.", ""}},
    {"RUN058", {"**** Runtime Error No. 58 ****", "", "Problem:  Computed half-side of the square of strands is less than or equal to zero.", "Solution: Correct pile geometry data.", ""}},
    {"RUN059", {"**** Runtime Error No. 59 ****", "", "Problem:  Number of bars is not a multiple of the number of bars per bundle.", "Solution: Correct the rebar data.", ""}},
    {"RUN071", {"", "", "**** Runtime Error No. 71 ****", "",
                "Problem:  The number of longitudinal bars or strands of pile section {} is out of range.",
                "          Number of bars = {} (a section holds 0 to 300 bars or strands)",
                "Solution: Correct the reinforcement data of the section."}},
    {"RUN072", {"", "", "**** Runtime Error No. 72 ****", "",
                "Problem:  Bar {} of pile section {} does not lie within the concrete of the section.",
                "          Bar position X = {}, Y = {}, bar diameter = {}",
                "Solution: Correct the bar positions, the bar size or the cover of the section."}},
    {"RUN072/size", {"", "", "**** Runtime Error No. 72 ****", "",
                     "Problem:  Bar {} of pile section {} has a negative diameter or area.",
                     "          Bar diameter = {}, bar area = {}",
                     "Solution: Correct the reinforcement data of the section."}},
    {"RUN073", {"", "", "**** Runtime Error No. 73 ****", "",
                "Problem:  The core or void of pile section {} does not fit within the concrete of the section.",
                "          Outside diameter of the core or void = {}, core wall thickness = {}",
                "Solution: Correct the core or void dimensions of the section."}},
    {"RUN073/h", {"", "", "**** Runtime Error No. 73 ****", "",
                  "Problem:  The steel H core of pile section {} does not fit inside the casing.",
                  "          Flange width = {}, depth = {}, inside diameter of casing = {}",
                  "Solution: Correct the core or casing dimensions of the section."}},
    {"RUN073/confined", {"", "", "**** Runtime Error No. 73 ****", "",
                         "Problem:  The confined core of pile section {} does not fit within the section.",
                         "          Concrete cover = {}",
                         "Solution: Correct the cover or the dimensions of the section."}},
    {"RUN074/dims", {"", "", "**** Runtime Error No. 74 ****", "",
                     "Problem:  The depth, width or diameter of pile section {} is not above zero.",
                     "          Depth or diameter = {}, width = {}",
                     "Solution: Correct the pile geometry data."}},
    {"RUN074/wall", {"", "", "**** Runtime Error No. 74 ****", "",
                     "Problem:  The wall thickness of the casing or pipe of pile section {} is negative",
                     "          or larger than half the outside diameter.",
                     "          Outside diameter = {}, wall thickness = {}",
                     "Solution: Correct the pile geometry data."}},
    {"RUN074/flange", {"", "", "**** Runtime Error No. 74 ****", "",
                       "Problem:  The flanges or the web of the steel H shape of pile section {} do not fit",
                       "          its flange width and depth.",
                       "          Flange width = {}, depth = {}, flange thickness = {}, web thickness = {}",
                       "Solution: Correct the pile geometry data."}},
    {"RUN074/chamfer", {"", "", "**** Runtime Error No. 74 ****", "",
                        "Problem:  The outline of pile section {} is not a convex polygon: its corner chamfer is",
                        "          negative or larger than half the pile width (pile width = {}).",
                        "Solution: Correct the pile geometry data."}},
    {"RUN075", {"", "", "**** Runtime Error No. 75 ****", "",
                "Problem:  Pile section {} has section type code {}, for which no bending properties",
                "          can be computed (micropile sections, code 14, and codes outside 0 to 18).",
                "Solution: Describe the section with one of the other section types."}},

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
