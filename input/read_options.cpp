// OPTIONS block: one phrase per line, a few with a value on the next line.
//
// Units: MaxAllowDefl and DeflTolerance are lengths in the input unit (in | m);
// NumCycles is a count of load cycles.
#include "input/read_options.h"

#include <array>
#include <string>
#include <string_view>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "input/block_support.h"
#include "input/input_file.h"
#include "input/input_model.h"
#include "input/item_reader.h"

namespace torvi {

namespace {

// Shorthand for the option record that every phrase effect below writes.
InputOptions& Opt() { return g_Input.Options; }

// --- checks of the iteration controls; each returns false after its error ---

bool Check_Increments(int32_t n) {
    // Accepted counts run from 40 to 500; for example 30 stops with Input Error 55 and 600 with
    // 56.
    if (n < 40) {
        Stop_Input_Error_To(55, "INP055", {}, {&g_Files.messages, &g_Files.report});
        return false;
    }
    if (n > 500) {
        Stop_Input_Error_To(56, "INP056", {}, {&g_Files.messages, &g_Files.report});
        return false;
    }
    return true;
}

bool Check_Iterations(int32_t n) {
    // Accepted limits run from 30 to 1000; both sides use Input Error 81, and only the catalogue
    // key tells low from high.
    if (n < 30 || n > 1000) {
        Stop_Input_Error_To(81, n < 30 ? "INP081/low" : "INP081/high", {Format_Integer(n, 0)},
                            {&g_Files.report, &g_Files.messages});
        return false;
    }
    return true;
}

bool Check_Deflection_Limit(double limit) {
    // Zero or negative limits are rejected, and any positive value passes.
    if (limit <= 0.0) {
        Stop_Input_Error_To(75, "INP075", {}, {&g_Files.report, &g_Files.messages});
        return false;
    }
    return true;
}

// The tolerance range depends on the unit system in force; any other unit
// value leaves the tolerance unchecked.
bool Check_Tolerance(double tol, int32_t units) {
    // Number 0 means no error; US tolerances must lie from 1e-10 to 0.1 and SI tolerances from
    // 2.5e-12 to 0.00254, and the key is built from the number, so 66 gives "INP066".
    int number = 0;
    if (units == 1) {
        if (tol < 1e-10) number = 65;
        else if (tol > 0.1) number = 66;
    } else if (units == 2) {
        if (tol < 2.5e-12) number = 67;
        else if (tol > 0.00254) number = 68;
    }
    if (number == 0) return true;
    const std::string key = "INP0" + std::to_string(number);
    Stop_Input_Error_To(number, key, {}, {&g_Files.messages, &g_Files.report});
    return false;
}

// --- phrase effects ---

void Set_Units_USCS() { Opt().IUNITS = 1; }
void Set_Units_SI() { Opt().IUNITS = 2; }
void LRFD_Yes() { Opt().b_LRFD = true; }
void LRFD_No() { Opt().b_LRFD = false; }
void Layering_Yes() { Opt().b_LayeringCorrection = true; }
void Layering_No() { Opt().b_LayeringCorrection = false; }
void Same_Type_Yes() { Opt().b_UseInSoilsOfSameType = true; }
void Same_Type_No() { Opt().b_UseInSoilsOfSameType = false; }
void Opposite_Yes() { Opt().b_OppositeDirectionLoad = true; }
void Opposite_No() { Opt().b_OppositeDirectionLoad = false; }
// The analysis type takes its code from the run-state values rather than a literal.
void EI_Only_Yes() { Opt().i_Analysis_Type = g_Run.i_AnalysisEIOnly; }
void EI_Only_No() { Opt().i_Analysis_Type = g_Run.i_AnalysisPile; }
void Loading_Static() { Opt().b_CyclicLoading = false; }
// The cycle count is read from the line after the phrase.
void Loading_Cyclic() {
    Opt().b_CyclicLoading = true;
    Read_Real(Opt().NumCycles);
}
void PY_Modifiers_Yes() {
    // Turning the modifiers on also sets their point count to 1, and turning them off sets it to
    // 0.
    Opt().b_pyModifiers = true;
    g_Input.PYModifiers.i_NumPYModPoints = 1;
}
void PY_Modifiers_No() {
    Opt().b_pyModifiers = false;
    g_Input.PYModifiers.i_NumPYModPoints = 0;
}
void Tip_Shear_Yes() { Opt().b_TipShearCurve = true; }
void Tip_Shear_No() { Opt().b_TipShearCurve = false; }
void Tip_Moment_Yes() { Opt().b_TipMomentCurve = true; }
void Tip_Moment_No() { Opt().b_TipMomentCurve = false; }
// Each pair of distributed-load flags is set together so that at most one is true; the last phrase
// read wins.
void Dist_Load_One() {
    Opt().b_DistLoadAllCases = true;
    Opt().b_DistLoadByCase = false;
}
void Dist_Load_All() {
    Opt().b_DistLoadAllCases = false;
    Opt().b_DistLoadByCase = true;
}
void Dist_Load_No() {
    Opt().b_DistLoadAllCases = false;
    Opt().b_DistLoadByCase = false;
}
// The soil-movement flags follow the same rule, so Read_Soil_Movements reads either one shared
// profile or one per load case.
void Soil_Move_One() {
    Opt().b_SoilMoveAllCases = true;
    Opt().b_SoilMoveByCase = false;
}
void Soil_Move_All() {
    Opt().b_SoilMoveAllCases = false;
    Opt().b_SoilMoveByCase = true;
}
void Soil_Move_No() {
    Opt().b_SoilMoveAllCases = false;
    Opt().b_SoilMoveByCase = false;
}
// The K-matrix flag is an integer, stored as -1 for YES and 0 for NO.
void K_Matrix_Yes() { Opt().ib_ComputeKmatrix = -1; }
void K_Matrix_No() { Opt().ib_ComputeKmatrix = 0; }
void Pushover_Yes() { Opt().b_ComputePushover = true; }
void Pushover_No() { Opt().b_ComputePushover = false; }
void Buckling_Yes() { Opt().b_ComputeBuckling = true; }
void Buckling_No() { Opt().b_ComputeBuckling = false; }

void Pile_Increments() {
    int32_t n = 0;
    if (!Read_Int(n)) return;
    // The value and its given-flag are stored before the check, so Check_Option_Limits can repeat
    // the check when the block ends.
    Opt().NumPileIncrements = n;
    g_Input.Reader.b_IncrementsGiven = true;
    Check_Increments(n);
}
void Iterations_Limit() {
    int32_t n = 0;
    if (!Read_Int(n)) return;
    Opt().MaxIterations = n;
    g_Input.Reader.b_IterationsGiven = true;
    Check_Iterations(n);
}
void Deflection_Limit() {
    double x = 0.0;
    if (!Read_Real(x)) return;
    Opt().MaxAllowDefl = x;
    g_Input.Reader.b_DeflLimitGiven = true;
    Check_Deflection_Limit(x);
}
void Convergence_Tolerance() {
    double x = 0.0;
    if (!Read_Real(x)) return;
    Opt().DeflTolerance = x;
    g_Input.Reader.b_ToleranceGiven = true;
    // The check uses the unit system in force when this line is read; a Units line that comes
    // later is caught only by Check_Option_Limits.
    Check_Tolerance(x, Opt().IUNITS);
}

void Print_PY_Yes() { Opt().b_PrintPYCurves = 1; }
void Print_PY_No() { Opt().b_PrintPYCurves = 0; }
// There is no NO phrase; Read_Options sets this to 0 at the start of each block, so it stays off
// unless the YES phrase appears.
void Extend_PY_Yes() { Opt().b_ExtendPYCurves = 1; }
void Summary_Only_Yes() {
    Opt().b_SummaryOnly = true;
    Opt().b_FullReport = false;
}
void Summary_Only_No() {
    Opt().b_SummaryOnly = false;
    Opt().b_FullReport = true;
    // Turning full reports on also reads the print increment from the next line.
    Read_Int(Opt().PrintIncrement);
}
void Narrow_Yes() { Opt().b_NarrowReport = true; }
void Narrow_No() { Opt().b_NarrowReport = false; }
// Shear-capacity phrases match the table and change nothing, so their lines are accepted.
void No_Effect() {}

// The code line after "ComputeInteraction YES": one word of up to 11
// characters that must name a known design code.
void Interaction_Yes() {
    // Copied before the code line is read, and it is this copy that the unrecognized-line error
    // quotes.
    const std::string option_line = g_Input.Reader.c_InputLine;
    std::string word;
    if (!Read_Items({ItemTarget::Text(&word)})) return;
    // The word is cut to 11 characters and then right-trimmed before the comparison, and the case
    // must match; "Eurocode2" matches, while a 14-character word is compared by its first 11
    // characters.
    if (word.size() > 11) word.resize(11);
    word = Trim_Right(word);
    if (word == "AASHTO" || word == "ACI318" || word == "Eurocode2") {
        Opt().b_ComputeInteraction = true;
        return;
    }
    // An unknown code leaves b_ComputeInteraction unchanged and writes the catalogue block to the
    // report before the unrecognized-line error.
    Write_Catalogue_Block("INP099/interaction", {}, {&g_Files.report});
    Write_Unrecognized_Line_Error(option_line);
}
void Interaction_No() { Opt().b_ComputeInteraction = false; }

struct OptionPhrase {
    std::string_view phrase;
    void (*apply)();
};

// Lines are compared whole and exactly, with case and spacing as written, against each phrase in
// order; the first match applies.
constexpr std::array kPhrases = {
    OptionPhrase{"Units USCS", Set_Units_USCS},
    OptionPhrase{"Units SI", Set_Units_SI},
    OptionPhrase{"UseLRFD YES", LRFD_Yes},
    OptionPhrase{"UseLRFD NO", LRFD_No},
    OptionPhrase{"UseLayeringCorrection YES", Layering_Yes},
    OptionPhrase{"UseLayeringCorrection NO", Layering_No},
    OptionPhrase{"UseinSoilsofSameType YES", Same_Type_Yes},
    OptionPhrase{"UseinSoilsofSameType NO", Same_Type_No},
    OptionPhrase{"UseOpppositeDirectionLoadforBatterandSoilMovement YES", Opposite_Yes},
    OptionPhrase{"UseOpppositeDirectionLoadforBatterandSoilMovement NO", Opposite_No},
    OptionPhrase{"ComputeEIOnly YES", EI_Only_Yes},
    OptionPhrase{"ComputeEIOnly NO", EI_Only_No},
    OptionPhrase{"Loading STATIC", Loading_Static},
    OptionPhrase{"Loading CYCLIC", Loading_Cyclic},
    OptionPhrase{"UsePYModifiers YES", PY_Modifiers_Yes},
    OptionPhrase{"UsePYModifiers NO", PY_Modifiers_No},
    OptionPhrase{"UseTipShear YES", Tip_Shear_Yes},
    OptionPhrase{"UseTipShear NO", Tip_Shear_No},
    OptionPhrase{"UseTipMoment YES", Tip_Moment_Yes},
    OptionPhrase{"UseTipMoment NO", Tip_Moment_No},
    OptionPhrase{"UseDistributedLoading ONE", Dist_Load_One},
    OptionPhrase{"UseDistributedLoading ALL", Dist_Load_All},
    OptionPhrase{"UseDistributedLoading NO", Dist_Load_No},
    OptionPhrase{"UseSoilMovement ONE", Soil_Move_One},
    OptionPhrase{"UseSoilMovement ALL", Soil_Move_All},
    OptionPhrase{"UseSoilMovement NO", Soil_Move_No},
    OptionPhrase{"ComputeKmatrix YES", K_Matrix_Yes},
    OptionPhrase{"ComputeKmatrix NO", K_Matrix_No},
    OptionPhrase{"ComputePushover YES", Pushover_Yes},
    OptionPhrase{"ComputePushover NO", Pushover_No},
    OptionPhrase{"ComputePileBuckling YES", Buckling_Yes},
    OptionPhrase{"ComputePileBuckling NO", Buckling_No},
    OptionPhrase{"NumberPileIncrements", Pile_Increments},
    OptionPhrase{"IterationsLimit", Iterations_Limit},
    OptionPhrase{"MaxDeflectionLimit", Deflection_Limit},
    OptionPhrase{"ConvergenceTolerance", Convergence_Tolerance},
    OptionPhrase{"PrintPYCurves YES", Print_PY_Yes},
    OptionPhrase{"PrintPYCurves NO", Print_PY_No},
    OptionPhrase{"ExtendPYCurvesMaximumDisp YES", Extend_PY_Yes},
    OptionPhrase{"PrintSummaryOnly YES", Summary_Only_Yes},
    OptionPhrase{"PrintSummaryOnly NO", Summary_Only_No},
    OptionPhrase{"PrintNarrowReport YES", Narrow_Yes},
    OptionPhrase{"PrintNarrowReport NO", Narrow_No},
    OptionPhrase{"ComputeShearCapacity YES", No_Effect},
    OptionPhrase{"ComputeShearCapacity NO", No_Effect},
    OptionPhrase{"ComputeInteraction YES", Interaction_Yes},
    OptionPhrase{"ComputeInteraction NO", Interaction_No},
};

}  // namespace

void Read_Options() {
    Message_Line("Reading analysis options");
    // Reset on every OPTIONS block, since only a YES phrase sets it.
    Opt().b_ExtendPYCurves = 0;
    std::string line;
    for (;;) {
        if (!Read_Keyword_Line(line, "INP091/options")) return;
        // The block ends at "END OPTIONS", or when no keyword line can be read, in which case
        // Read_Keyword_Line reports with the options key.
        if (line == "END OPTIONS") return;
        for (const OptionPhrase& p : kPhrases) {
            if (line != p.phrase) continue;
            p.apply();
            // Checked after each phrase, so a failed check or read stops the block at once instead
            // of reading further lines.
            if (Run_Failed()) return;
            break;
        }
        // A line that matches no phrase is passed over.
    }
}

// Repeats the checks only for values the input gave and stops at the first failure; for example a
// tolerance of 0.05 read before "Units SI" passes the US range inside Read_Options but fails here
// against the SI upper bound of 0.00254.
void Check_Option_Limits() {
    const InputOptions& o = Opt();
    const ReaderStateData& r = g_Input.Reader;
    if (r.b_IncrementsGiven && !Check_Increments(o.NumPileIncrements)) return;
    if (r.b_IterationsGiven && !Check_Iterations(o.MaxIterations)) return;
    if (r.b_DeflLimitGiven && !Check_Deflection_Limit(o.MaxAllowDefl)) return;
    if (r.b_ToleranceGiven) Check_Tolerance(o.DeflTolerance, o.IUNITS);
}

}  // namespace torvi
