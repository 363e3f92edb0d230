// Summary table of the input soil properties.  Four fixed columns (layer,
// p-y criterion, depth, effective unit weight) and the optional columns that
// the models of the profile switch on, each a 10-character cell followed by
// three blanks.
//
// Units: values as input.  US: ft, pcf, psf (cohesion), psi (rock strengths
// and moduli, field-test values), pci; SI: m, kN/m3, kPa.
#include "report/soil_summary_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "core/fortran_format.h"
#include "core/py_table.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "input/input_model.h"

namespace torvi {

namespace {

// These are indices into kColumns. Their order is the left-to-right order of the optional columns
// in the header and in every row, and kNumColumns sizes the tables.
enum Column { kCohesion, kFriction, kQu, kRQD, kE50OrKrm, kJ, kKpy, kRockMass, kGSI, kTest, kElasticSG, kMassRockGroup,
              kNumColumns };

// A header cell: lines 1, 2 and 3 (US and SI), 10 characters each.
struct HeaderCell {
    const char* line1;
    const char* line2;
    const char* line3_us;
    const char* line3_si;
};

// Models that switch a column on and its header cells (the in-situ test
// takes two cells, the massive-rock group three).
struct ColumnSpec {
    // Holds up to seven criterion codes; slots left out of the initializer are null pointers,
    // which Model_In skips.
    std::array<const char*, 7> models;
    // Only the first num_cells entries are filled and written; the rest are null.
    std::array<HeaderCell, 3> cells;
    int num_cells;
};

// Each layer's criterion is compared against a column's models list. The column is shown when any
// layer of the profile matches.
const ColumnSpec kColumns[kNumColumns] = {
    {{"SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK", "HyLiqSnd", "Cem Silt"},
     {{{" Undrained", " Cohesion ", "    psf   ", "    kPa   "}}}, 1},
    {{"Sand", "API Sand", "Cem Silt"}, {{{" Angle of ", " Friction ", "    deg.  ", "   deg.   "}}}, 1},
    {{"Vuggy LS", "WeakRock", "MassRock"}, {{{" Uniaxial ", "    qu    ", "    psi   ", "    kPa   "}}}, 1},
    {{"WeakRock"}, {{{"          ", "   RQD %  ", "          ", "          "}}}, 1},
    {{"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "HyLiqSnd", "WeakRock"},
     {{{"    E50   ", "    or    ", "    krm   ", "    krm   "}}}, 1},
    {{"SoftClyJ"}, {{{"          ", "     J    ", "  Factor  ", "  Factor  "}}}, 1},
    {{"Sand", "API Sand", "StfClyBW", "StfClyAK", "Cem Silt"},
     {{{"          ", "    kpy   ", "    pci   ", "   kN/m3  "}}}, 1},
    {{"WeakRock", "MassRock"}, {{{" Rock Mass", "  Modulus ", "    psi   ", "    kPa   "}}}, 1},
    {{"MassRock"}, {{{" Geologic ", " Strength ", "   Index  ", "   Index  "}}}, 1},
    {{"Piedmont", "KS Loess", "HyLiqSnd"},
     {{{"  In-situ ", "   Test   ", "   Type   ", "   Type   "}, {"  In-situ ", "   Test   ", " Property ", " Property "}}},
     2},
    {{"Elast SG"}, {{{"  Elastic ", " Subgrade ", " Mod. pci ", "Mod. kN/m3"}}}, 1},
    {{"MassRock"},
     {{{" Int. Rock", "  Modulus ", "    psi   ", "    kPa   "},
       {"Hoek-Brown", " Material ", " Index, mi", " Index, mi"},
       {"          ", " Poisson's", "   Ratio  ", "   Ratio  "}}},
     3},
};

// Written where a shown column does not apply to the layer of the row.
constexpr const char* kDashCell = "    --    ";
constexpr const char* kDefaultCell = "  default ";

// Tests the model against each non-null code of the column through Soil_Model_Is.
bool Model_In(int32_t model, const ColumnSpec& col) {
    for (const char* code : col.models)
        if (code && Soil_Model_Is(model, code)) return true;
    return false;
}

// The layer count is clamped to 0..kMaxLayers for every loop over layers.
int32_t Num_Layers() { return std::clamp(g_Input.SoilProfile.i_Number_of_Layers, 0, kMaxLayers); }

// A value cell is a 10-character real field plus three blanks, 13 characters in all. This matches
// the header cells, which are joined with three blanks.
void Value_Cell(double v) {
    Write_Real_Field(v, 10);
    Write_Blanks(3);
}

void Text_Cell(const char* text) {
    Write_Text10(text);
    Write_Blanks(3);
}

// A value the criterion computes when the input gives exactly zero.
void Value_Or_Default_Cell(double v) {
    // Only an exact zero prints "default": an E50 of 0 shows the text, while 0.005 shows the
    // value.
    if (v == 0.0) Text_Cell(kDefaultCell);
    else Value_Cell(v);
}

// The two in-situ test cells (23 characters) and their three blanks.
void Test_Cells(int32_t model, int32_t p) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const char* text = nullptr;
    double value = 0.0;
    if (Soil_Model_Is(model, "Piedmont")) {
        switch (s.i_PiedmontTestType[p]) {
            case 1: text = "    SPT      ", value = s.StrengthSPT[p]; break;
            case 2: text = "    CPT      ", value = s.StrengthQc[p]; break;
            case 3: text = "    DMT      ", value = s.StrengthDMT[p]; break;
            case 4: text = "    PMT      ", value = s.StrengthPMT[p]; break;
            default: break;  // no test: the cells stay empty ("--")
        }
    } else if (Soil_Model_Is(model, "KS Loess")) {
        text = "    CPT      ";
        value = s.StrengthQc[p];
    } else if (Soil_Model_Is(model, "HyLiqSnd")) {
        text = " (N1)60-cs   ";
        value = s.StrengthSPT[p];
    }
    if (text) {
        // The 13-character label stands for the first cell and its three blanks, so a test cell
        // pair takes 23 characters like the two dash cells.
        Channel_Put(g_Files.report, text);
        Write_Real_Field(value, 10);
    } else {
        Write_Text10(kDashCell);
        Write_Blanks(3);
        Write_Text10(kDashCell);
    }
    Write_Blanks(3);
}

// The cell(s) of column c on line 1 (top, point 2a-1) or 2 (bottom, 2a) of
// layer a.
void Cells(int c, int32_t a, int line) {
    const SoilProfileData& s = g_Input.SoilProfile;
    const int32_t model = s.i_SoilLayer_py_Type[a];
    const int32_t p = line == 1 ? 2 * a - 1 : 2 * a;
    // kTop and kBottom are indexed by layer, not by point.
    const double k = line == 1 ? s.kTop[a] : s.kBottom[a];
    const bool on = Model_In(model, kColumns[c]);
    switch (c) {
        // Test_Cells writes the dash cells itself for a layer without a test, so it runs before
        // the general on/off check.
        case kTest: return Test_Cells(model, p);
        case kMassRockGroup:
            Value_Cell(s.StrengthEi[p]);
            Value_Cell(s.StrengthMi[p]);
            // This cell has no trailing blanks; kMassRockGroup is the last column, so nothing
            // follows it on the line.
            Write_Real_Field(s.StrengthPoisson[p], 10);
            return;
        default: break;
    }
    if (!on) return Text_Cell(kDashCell);
    const bool weak_rock = Soil_Model_Is(model, "WeakRock");
    switch (c) {
        case kCohesion: return Value_Cell(s.StrengthC[p]);
        case kFriction: return Value_Cell(s.StrengthPhi[p]);
        // Massive rock prints its own qu; the other criteria of this column print their StrengthC
        // value.
        case kQu: return Value_Cell(Soil_Model_Is(model, "MassRock") ? s.StrengthQu[p] : s.StrengthC[p]);
        case kRQD: return Value_Cell(s.StrengthRQD[p]);
        // Weak rock puts krm in the shared column and never shows "default"; the clay-type
        // criteria show E50, or "default" for zero.
        case kE50OrKrm: return weak_rock ? Value_Cell(s.StrengthKrm[p]) : Value_Or_Default_Cell(s.StrengthE50[p]);
        case kJ: return Value_Cell(s.StrengthJ[p]);
        // kpy uses the layer's top or bottom k, not a point value, and a zero prints "default".
        case kKpy: return Value_Or_Default_Cell(k);
        case kRockMass: {
            // For weak rock, the rock mass modulus is the layer's kTop or kBottom.
            if (weak_rock) return Value_Or_Default_Cell(k);
            // Massive rock: the input rock mass modulus (its top value), or a
            // note that the criterion computes it.
            const double erm = s.StrengthErm[2 * a - 1];
            if (line == 1) return erm > 0.0 ? Value_Cell(erm) : Text_Cell("Internally");
            return Text_Cell(erm > 0.0 ? "          " : " Computed ");
        }
        case kGSI: return Value_Cell(s.StrengthGSI[p]);
        case kElasticSG: return Value_Cell(s.StrengthEs[p]);
        default: return;
    }
}

void Header_Line(const std::string& fixed, const std::array<bool, kNumColumns>& on, int line, bool us) {
    std::string text = fixed;
    for (int c = 0; c < kNumColumns; ++c) {
        if (!on[c]) continue;
        for (int k = 0; k < kColumns[c].num_cells; ++k) {
            const HeaderCell& h = kColumns[c].cells[k];
            const char* t = line == 1 ? h.line1 : line == 2 ? h.line2 : line == 3 ? (us ? h.line3_us : h.line3_si)
                                                                                 : "----------";
            text += std::string(t) + "   ";
        }
    }
    Report_Line(text);
}

}  // namespace

void Write_Soil_Property_Summary() {
    const InputOptions& opt = g_Input.Options;
    // The narrow layout writes one blank line and no table at all.
    if (opt.b_NarrowReport) {
        Report_Blank(1);
        return;
    }
    const SoilProfileData& s = g_Input.SoilProfile;
    const int32_t n = Num_Layers();
    std::array<bool, kNumColumns> on{};
    // All layers share one set of columns, so a layer that fits none of a shown column's models
    // gets a dash cell there.
    for (int32_t a = 1; a <= n; ++a)
        for (int c = 0; c < kNumColumns; ++c)
            if (Model_In(s.i_SoilLayer_py_Type[a], kColumns[c])) on[c] = true;

    // Title and header appear only for IUNITS 1 (US) or 2 (SI); any other value writes the rows
    // alone.
    if (opt.IUNITS == 1 || opt.IUNITS == 2) {
        const bool us = opt.IUNITS == 1;
        Report_Blank(2);
        Report_Line(std::string(80, '-'));
        Report_Line(New_Line(g_Files.report).Tab(25).Put("Summary of Input Soil Properties").Str());
        Report_Line(std::string(80, '-'));
        Report_Blank(1);
        Header_Line("Layer         Soil Type          Layer      Effective   ", on, 1, us);
        Header_Line("Layer           Name             Depth       Unit Wt.   ", on, 2, us);
        Header_Line(us ? " Num.     (p-y Curve Type)        ft           pcf      "
                       : " Num.     (p-y Curve Type)         m          kN/m3     ",
                    on, 3, us);
        Header_Line("-----   -------------------   ----------   ----------   ", on, 4, us);
    }
    for (int32_t a = 1; a <= n; ++a) {
        const int32_t model = s.i_SoilLayer_py_Type[a];
        for (int line = 1; line <= 2; ++line) {
            if (line == 1) {
                Write_Integer_Field(a, 3);
                Write_Blanks(5);
                Write_Soil_Model_Heading_1(model);
            } else {
                Write_Blanks(8);
                Write_Soil_Model_Heading_2(model);
            }
            Write_Blanks(3);
            // The depth is indexed by layer, while the unit weight on the next line is indexed by
            // point.
            Value_Cell(line == 1 ? s.XLayerTop[a] : s.XLayerBottom[a]);
            Value_Cell(s.GammaEff[line == 1 ? 2 * a - 1 : 2 * a]);
            for (int c = 0; c < kNumColumns; ++c)
                if (on[c]) Cells(c, a, line);
            // Closes the row that the preceding Write_ calls have built up.
            End_Report_Line();
        }
    }
    Report_Blank(1);
}

}  // namespace torvi
