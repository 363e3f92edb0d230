// Keyword input file: the top-level loop over keyword lines, the short
// blocks it reads itself, and the checks and thrust list that follow "END".
//
// Units: values are stored as read, in the input units of the run (depths
// ft | m; deflections in | m; forces lb | kN; moments in-lb | kN-m); angles
// of PILE BATTER AND SLOPE are given in degrees and stored in radians.
#include <algorithm>
#include <cmath>
#include <numbers>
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
#include "input/keyword_reader.h"
#include "input/read_loads.h"
#include "input/read_options.h"
#include "input/read_sections.h"
#include "input/read_soil_layers.h"
#include "input/thrust_list.h"

namespace torvi {

namespace {

constexpr double kPi = std::numbers::pi;  // 3.141592653589793
constexpr double kNearSameDepth = 1e-6;  // printed-curve depths closer than this are one depth (ft | m)
constexpr int32_t kElasticSectionType = 11, kInputCurveSectionType = 13;  // input -13 is stored as 13
constexpr int kInteractionWithoutThrustsError = 74, kThrustBlockInPileError = 77;

void Read_Title() {
    Message_Line("Reading title data");
    for (int k = 1; k <= kNumTitleLines; ++k)
        if (!Read_Whole_Line(g_Input.Title.c_Title[k])) return;
}

// Thrust lines of the two thrust blocks for a count n already read: a count
// below 1 keeps one load case and reads nothing.
void Read_Thrust_Values(int32_t n) {
    PileHeadLoadData& h = g_Input.PileHeadLoads;
    if (n < 1) {
        Note_Count_Without_Lines("axial thrust loads", n);
        h.i_NumLoadCases = 1;  // AxialThrust(1) keeps its value
        return;
    }
    if (!Count_Fits(n, kMaxThrusts, "axial thrust loads")) return;
    h.i_NumLoadCases = n;
    Message_Line("Reading axial thrust force data for EI-only computations");
    int32_t index = 0;
    for (int32_t i = 1; i <= n; ++i)
        if (!Read_Items({ItemTarget::Int(&index), ItemTarget::Real(&h.AxialThrust[i])})) return;
    std::sort(h.AxialThrust.begin() + 1, h.AxialThrust.begin() + 1 + n);
}

// Records the thrust block as the last block that set the load cases.
void Note_Thrust_Block(const char* keyword) {
    g_Input.Reader.c_LoadCaseBlock = keyword;
    g_Input.Reader.i_LoadCaseBlockLine = g_InputCursor.line_number;
}

void Read_Axial_Thrust_Loads() {
    Note_Thrust_Block("AXIAL THRUST LOADS");
    g_Input.Thrusts.EIThrustList.fill(0.0);
    int32_t n = 0;
    if (!Read_Int(n)) return;
    Read_Thrust_Values(n);
}

// Older form: the mode line, the count line and, for modes 0 and 2, three
// lines of one real each that are not used.
void Read_Axial_Thrust_Loading() {
    Note_Thrust_Block("AXIAL THRUST LOADING");
    ThrustListData& t = g_Input.Thrusts;
    t.EIThrustList.fill(0.0);
    if (!Read_Int(t.i_AxialThrustMode)) return;
    int32_t n = 0;
    if (!Read_Int(n)) return;
    if (t.i_AxialThrustMode == 0 || t.i_AxialThrustMode == 2) {
        double unused = 0.0;
        for (int k = 0; k < 3; ++k)
            if (!Read_Real(unused)) return;
    }
    Read_Thrust_Values(n);
}

void Read_Tip_Shear() {
    TipCurveData& t = g_Input.TipCurves;
    int32_t n = 0;
    if (!Read_Int(n)) return;
    if (!Count_Fits(n, kMaxTipPoints, "points of the tip shear curve")) return;
    t.i_NumTipShearPoints = n;
    if (n < 1) return;
    Message_Line("Reading tip shear data");
    int32_t index = 0;
    for (int32_t i = 1; i <= n; ++i)
        if (!Read_Items({ItemTarget::Int(&index), ItemTarget::Real(&t.TipShearDefl[i]),
                         ItemTarget::Real(&t.TipShearValue[i])}))
            return;
}

void Read_Tip_Moment() {
    TipCurveData& t = g_Input.TipCurves;
    int32_t n = 0;
    if (!Read_Int(n)) return;
    if (!Count_Fits(n, kMaxTipPoints, "points of the tip moment curve")) return;
    t.i_NumTipMomentPoints = n;
    if (n < 1) return;
    Message_Line("Reading tip moment data");
    int32_t index = 0;
    for (int32_t i = 1; i <= n; ++i)
        if (!Read_Items({ItemTarget::Int(&index), ItemTarget::Real(&t.TipMomentRotation[i]),
                         ItemTarget::Real(&t.TipMomentValue[i])}))
            return;
}

void Read_Batter_And_Slope() {
    BatterSlopeData& b = g_Input.BatterSlope;
    Message_Line("Reading pile batter and ground slope angles");
    double slope = 0.0, batter = 0.0;
    if (!Read_Real(slope)) return;
    if (!Read_Real(batter)) return;
    b.SlopeAngle = slope * kPi / 180.0;
    b.BatterAngle = batter * kPi / 180.0;
    b.EffectiveSlopeAngle = b.SlopeAngle - b.BatterAngle;
}

void Read_Group_Effect_Factors() {
    PYModifierData& g = g_Input.PYModifiers;
    int32_t n = 0;
    if (!Read_Int(n)) return;
    if (!Count_Fits(n, kMaxPYModPoints, "p-y modifier points")) return;
    g.i_NumPYModPoints = n;
    // With the option off the point lines are not read: they reach the top
    // loop as unrecognized lines.
    if (!g_Input.Options.b_pyModifiers) return;
    Message_Line("Reading p-y multiplier data");
    int32_t index = 0;
    for (int32_t i = 1; i <= n; ++i)
        if (!Read_Items({ItemTarget::Int(&index), ItemTarget::Real(&g.PMultDepth[i]), ItemTarget::Real(&g.PMultiplier[i]),
                         ItemTarget::Real(&g.YMultiplier[i])}))
            return;
}

void Read_Printed_PY_Depths() {
    PYOutputDepthData& d = g_Input.PYOutputDepths;
    for (int32_t k = 1; k <= kMaxPYOutputDepths; ++k) {
        d.SpecifiedPYDepth[k].YValue.fill(0.0);
        d.SpecifiedPYDepth[k].i_NumYValues = 0;
        d.SpecifiedPYDepth[k].i_Spare = 0;
    }
    if (g_Input.Options.b_PrintPYCurves >= 1) {
        Message_Line("Reading p-y output depths and optional y-values data");
        int32_t n = 0;
        if (!Read_Int(n)) return;
        if (!Count_Fits(n, kMaxPYOutputDepths, "depths of printed p-y curves")) return;
        d.i_NumPYOutputDepths = n;
        int32_t index = 0;
        for (int32_t i = 1; i <= n; ++i) {
            if (!Read_Items({ItemTarget::Int(&index), ItemTarget::Real(&d.SpecifiedPYDepth[i].Depth)})) return;
            d.SpecifiedPYDepth[i].i_Spare = 0;
        }
    }
    // Ascending depths, then one record for depths closer than 1e-6.
    int32_t n = std::clamp(d.i_NumPYOutputDepths, 0, kMaxPYOutputDepths);
    auto first = d.SpecifiedPYDepth.begin() + 1;
    std::stable_sort(first, first + n,
                     [](const PYOutputDepthRecord& a, const PYOutputDepthRecord& b) { return a.Depth < b.Depth; });
    for (int32_t i = 1; i <= n; ++i) {
        int32_t j = i + 1;
        while (j <= n) {
            if (std::abs(d.SpecifiedPYDepth[j].Depth - d.SpecifiedPYDepth[i].Depth) < kNearSameDepth) {
                for (int32_t k = j; k < n; ++k) d.SpecifiedPYDepth[k] = d.SpecifiedPYDepth[k + 1];
                --n;
            } else {
                ++j;
            }
        }
    }
    if (d.i_NumPYOutputDepths > 0) d.i_NumPYOutputDepths = n;
}

void Read_Foundation_Stiffness() {
    DriverControlData& dr = g_Input.Drivers;
    if (!Read_Int(dr.i_StiffMatrixMode)) return;
    if (!Read_Int(dr.i_NumStiffMatrixRuns)) return;
    if (dr.i_NumStiffMatrixRuns > kMaxDriverSteps)
        Write_Catalogue_Block("INPCOUNT/stiffness", {Format_Integer(dr.i_NumStiffMatrixRuns, 0)}, {&g_Files.report});
    if (!Read_Int(dr.i_StiffMatrixDistribution)) return;
    if (dr.i_StiffMatrixMode == 2) {
        if (!Read_Real(dr.KMaxHeadDefl)) return;
        Read_Real(dr.KMaxHeadRotation);
    }
}

void Read_Pushover_Data() {
    if (!g_Input.Options.b_ComputePushover) return;  // data lines then end the run with Input Error 99
    DriverControlData& dr = g_Input.Drivers;
    if (!Read_Int(dr.i_PushoverMode)) return;
    if (!Read_Int(dr.i_PushoverDeflDistribution)) return;
    int32_t n = 0;
    if (!Read_Int(n)) return;
    if (n > kMaxDriverSteps)
        Write_Catalogue_Block("INPCOUNT/pushover", {Format_Integer(n, 0), Format_Integer(kMaxDriverSteps, 0)},
                              {&g_Files.report});
    if (dr.i_PushoverDeflDistribution == 2 && !Count_Fits(n, kMaxPushoverUserDefl, "pushover deflections")) return;
    dr.i_NumPushoverSteps = n;
    if (dr.i_PushoverDeflDistribution == 0 || dr.i_PushoverDeflDistribution == 1) {
        if (!Read_Real(dr.PushoverMaxDefl)) return;
        if (!Read_Real(dr.PushoverMinDefl)) return;
    } else if (dr.i_PushoverDeflDistribution == 2) {
        for (int32_t k = 1; k <= n; ++k)
            if (!Read_Real(dr.PushoverUserDefl[k])) return;
    }
    Read_Real(dr.PushoverAxialLoad);
}

void Read_Buckling_Data() {
    if (!g_Input.Options.b_ComputeBuckling) return;  // data lines then end the run with Input Error 99
    DriverControlData& dr = g_Input.Drivers;
    if (!Read_Int(dr.i_BucklingFixity)) return;
    if (!Read_Int(dr.NumBucklingLoads)) return;
    if (dr.NumBucklingLoads > kMaxDriverSteps)
        Write_Catalogue_Block("INPCOUNT/buckling",
                              {Format_Integer(dr.NumBucklingLoads, 0), Format_Integer(kMaxDriverSteps, 0)},
                              {&g_Files.report});
    for (double* v : {&dr.BucklingHeadShear, &dr.BucklingHeadMoment, &dr.BucklingHeadSlope, &dr.BucklingRotStiffness,
                      &dr.BucklingMinLoad, &dr.BucklingMaxLoad})
        if (!Read_Real(*v)) return;
}

// A section of the prestressed types 5 to 10, which read a strand sub-block.
bool Section_Has_Strands(const SectionRecord& r) {
    constexpr int32_t kFirstPrestressedType = 5, kLastPrestressedType = 10;
    return r.i_SecType >= kFirstPrestressedType && r.i_SecType <= kLastPrestressedType;
}

// SECTIONS converts SI dimensions as it reads them, and its strands take
// the strand table's values of the unit system in force: that unit system is
// noted at the block's keyword line for the check after END, for the
// sections and, when a section has strands, for the strands.
void Dispatch_Sections() {
    const int32_t u = g_Input.Options.IUNITS;
    const int32_t keyword_line = g_InputCursor.line_number;
    auto note = [&](int32_t kind) {
        if (u < 0 || u >= kNumUnitValues) return;
        int32_t& line = g_Input.Reader.i_UnitBlockLine[kind][u];
        if (line == 0) line = keyword_line;
    };
    note(kUnitBlockSections);
    Read_Sections();
    const SectionsData& sec = g_Input.Sections;
    const int32_t n = std::clamp(sec.i_NumSections, 0, kMaxSections);
    for (int32_t s = 1; s <= n; ++s)
        if (Section_Has_Strands(sec.SectionData[s])) {
            note(kUnitBlockStrands);
            break;
        }
}

struct Keyword {
    std::string_view text;
    void (*read)();  // nullptr: the last line of the file
};

// Every keyword line and the reader of its block.  "END" is the last line.
constexpr std::array kKeywords = {
    Keyword{"TITLE", Read_Title},
    Keyword{"OPTIONS", Read_Options},
    Keyword{"SECTIONS", Dispatch_Sections},
    Keyword{"AXIAL THRUST LOADS", Read_Axial_Thrust_Loads},
    Keyword{"AXIAL THRUST LOADING", Read_Axial_Thrust_Loading},
    Keyword{"SOIL LAYERS", Read_Soil_Layers},
    Keyword{"TIP SHEAR", Read_Tip_Shear},
    Keyword{"TIP MOMENT", Read_Tip_Moment},
    Keyword{"PILE BATTER AND SLOPE", Read_Batter_And_Slope},
    Keyword{"GROUPEFF", Read_Group_Effect_Factors},
    Keyword{"LRFD LOADS", Read_LRFD_Loads},
    Keyword{"LRFD FACTORS AND CASES", Read_LRFD_Factors_And_Cases},
    Keyword{"LOADING", Read_Pile_Head_Loads},
    Keyword{"SOIL MOVEMENTS", Read_Soil_Movements},
    Keyword{"GROUP EFFECT FACTORS", Read_Group_Effect_Factors},
    Keyword{"DEPTHS OF PRINTED P-Y CURVES", Read_Printed_PY_Depths},
    Keyword{"FOUNDATION STIFFNESS", Read_Foundation_Stiffness},
    Keyword{"PILE PUSHOVER ANALYSIS DATA", Read_Pushover_Data},
    Keyword{"DATA PILE BUCKLING ANALYSIS", Read_Buckling_Data},
    Keyword{"END", nullptr},
};

// --- checks after END: every value the analysis needs is set, in the units
// of the run ---

bool Check_Required_Options() {
    const InputOptions& o = g_Input.Options;
    const ReaderStateData& r = g_Input.Reader;
    auto missing = [](std::string_view what, std::string_view phrase) {
        Stop_With_Input_Error(23, "INP023", {what, phrase});
        return false;
    };
    if (o.IUNITS != 1 && o.IUNITS != 2) return missing("the unit system", "Units USCS or Units SI");
    if (o.i_Analysis_Type != g_Run.i_AnalysisEIOnly && o.i_Analysis_Type != g_Run.i_AnalysisPile)
        return missing("the type of analysis", "ComputeEIOnly YES or ComputeEIOnly NO");
    if (o.i_Analysis_Type == g_Run.i_AnalysisPile) {
        // The iteration controls serve the pile analysis only.
        if (!r.b_IncrementsGiven) return missing("the number of pile increments", "NumberPileIncrements");
        if (!r.b_IterationsGiven) return missing("the iterations limit", "IterationsLimit");
        if (!r.b_DeflLimitGiven) return missing("the limiting pile deflection", "MaxDeflectionLimit");
        if (!r.b_ToleranceGiven) return missing("the convergence tolerance", "ConvergenceTolerance");
    }
    return true;
}

// How block kind b stores the values it reads while IUNITS is u: two unit
// systems with one key store them alike.  Distributed-load depths are
// multiplied by 12 under US units only; soil movements and section
// dimensions are divided by 1000 under SI units only; the strand table gives
// US values under US units, converted SI values under SI units, and a mix of
// the two (SI strengths and moduli, diameters in inches) before any Units
// line.
int32_t Stored_Form(int32_t b, int32_t u) {
    constexpr int32_t kUS = 1, kSI = 2, kNeither = 0;
    switch (b) {
        case kUnitBlockDistLoads: return u == kUS ? kUS : kNeither;
        case kUnitBlockSoilMovements:
        case kUnitBlockSections: return u == kSI ? kSI : kNeither;
        default: return u;
    }
}

// A block read under a unit system that stores its values otherwise than
// the final one is refused; a block read earlier in a way the final unit
// system shares (a US SECTIONS block without strands before OPTIONS) is kept.
bool Check_Unit_Dependent_Blocks() {
    static constexpr std::array<std::string_view, kNumUnitBlocks> kNames = {"LOADING", "SOIL MOVEMENTS", "SECTIONS",
                                                                            "SECTIONS"};
    const int32_t final_units = g_Input.Options.IUNITS;
    for (int32_t b = 0; b < kNumUnitBlocks; ++b) {
        if ((b == kUnitBlockSections || b == kUnitBlockStrands) && g_Input.Sections.i_NumSections < 1) continue;
        int32_t first_line = 0;
        for (int32_t u = 0; u < kNumUnitValues; ++u) {
            const int32_t line = g_Input.Reader.i_UnitBlockLine[b][u];
            if (Stored_Form(b, u) != Stored_Form(b, final_units) && line != 0 && (first_line == 0 || line < first_line))
                first_line = line;
        }
        if (first_line != 0) {
            Stop_With_Input_Error(7, b == kUnitBlockStrands ? "INP007/strands" : "INP007",
                                  {kNames[b], Format_Integer(first_line, 0)});
            return false;
        }
    }
    return true;
}

// Sections whose bending stiffness comes from moment-curvature tables
// computed for the thrust list (all but elastic sections and sections with
// input bending curves, which carry their own thrusts).
int32_t First_Section_Needing_Thrusts() {
    const SectionsData& sec = g_Input.Sections;
    const int32_t n = std::clamp(sec.i_NumSections, 0, kMaxSections);
    for (int32_t s = 1; s <= n; ++s) {
        const int32_t type = sec.SectionData[s].i_SecType;
        if (type != kElasticSectionType && type != kInputCurveSectionType) return s;
    }
    return 0;
}

// The load cases and thrust list the analysis needs: a pile analysis whose
// load cases were replaced by an axial-thrust block, and a run whose thrust
// list "ComputeInteraction YES" keeps empty, are refused here, where the
// cause is known, rather than later by their consequences.
bool Check_Load_Case_Source() {
    const InputOptions& o = g_Input.Options;
    const ReaderStateData& r = g_Input.Reader;
    const bool pile = o.i_Analysis_Type == g_Run.i_AnalysisPile;
    if (pile && !o.b_LRFD && !r.c_LoadCaseBlock.empty() && r.c_LoadCaseBlock != "LOADING") {
        Stop_With_Input_Error(kThrustBlockInPileError, "INP077",
                              {r.c_LoadCaseBlock, Format_Integer(r.i_LoadCaseBlockLine, 0)});
        return false;
    }
    if (o.b_ComputeInteraction && !o.b_LRFD) {
        const int32_t s = First_Section_Needing_Thrusts();
        if (s > 0) {
            Stop_With_Input_Error(kInteractionWithoutThrustsError, pile ? "INP074" : "INP074/eionly",
                                  {Format_Integer(s, 0)});
            return false;
        }
    }
    return true;
}

void After_End() {
    if (!Check_Required_Options()) return;
    if (!Check_Unit_Dependent_Blocks()) return;
    Check_Option_Limits();
    if (Run_Failed()) return;
    if (!Check_Load_Case_Source()) return;
    const InputOptions& o = g_Input.Options;
    // An LRFD run takes its thrust list from the factored loads (input echo).
    if (!o.b_ComputeInteraction && g_Input.Sections.i_NumSections >= 1 && !o.b_LRFD) Build_EI_Thrust_List();
}

}  // namespace

void Read_Input_File() {
    Message_Line("Input of data begun");
    Message_Blank(1);
    g_Input.Reader.c_InputLine.clear();
    g_Input.Options.b_OppositeDirectionLoad = true;
    std::string line;
    for (;;) {
        if (!Read_Keyword_Line(line)) return;
        const Keyword* found = nullptr;
        for (const Keyword& k : kKeywords)
            if (line == k.text) {
                found = &k;
                break;
            }
        if (!found) {
            Write_Unrecognized_Line_Error(line);
            return;
        }
        if (!found->read) break;
        found->read();
        if (Run_Failed()) return;
    }
    After_End();
}

}  // namespace torvi
