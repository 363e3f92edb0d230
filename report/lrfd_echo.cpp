// LRFD loads echo: the unfactored loading groups, their totals by load type,
// the load and resistance factors of the combinations, the factored pile-head
// loads of every combination (transformed for the pile batter), and the
// sorted list of axial thrusts for which the section analysis computes its
// moment-curvature curves.
//
// Units: the LRFD loads are in internal units as read (lb, in-lb, in | kN,
// kN-m, m); the stored thrust list is in kips (US) or kN (SI), its printout
// in lb | kN.
#include "report/lrfd_echo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "input/block_support.h"
#include "input/input_model.h"

namespace torvi {

namespace {

using TypeTexts = std::array<const char*, kNumLRFDLoadTypes + 1>;

// Labels of the groups table (16 characters) and of the totals table (17).
constexpr TypeTexts kGroupTypeLabels = {"",
                                        "Dead Load   (DL)", "Live Load   (LL)", "Earthquake  (EQ)",
                                        "Impact Load (IM)", "Wind Load    (W)", "Water Load  (HW)",
                                        "Ice Load   (Ice)", "Horiz. Soil (Hs)", "Live Roof   (Lr)",
                                        "Rain Load   (Rn)", "Snow Load   (Sn)", "Temperature (Tm)",
                                        "Special     (Sp)"};
// Both label tables are indexed by load type 1..kNumLRFDLoadTypes, and slot 0 is an empty
// placeholder so the type code can be used as the index directly.
constexpr TypeTexts kTotalTypeLabels = {"",
                                        "Dead Loads   (DL)", "Live Loads   (LL)", "Earthquake   (EQ)",
                                        "Impact Load  (IM)", "Wind Loads    (W)", "Water Loads  (HW)",
                                        "Ice Loads   (Ice)", "Horiz. Soil  (Hs)", "Live Roof    (Lr)",
                                        "Rain Loads   (Rn)", "Snow Loads   (Sn)", "Temperature  (Tm)",
                                        "Special      (Sp)"};
// Terms of the factored-load line after each factor.
constexpr TypeTexts kFactorTerms = {"",    "*DL", "*LL", "*EQ", "*IM", "*W ", "*HW",
                                    "*Ice", "*Hs", "*Lr", "*Rn", "*Sn", "*Tm", "*Sp"};

// Two thrusts closer than this are one thrust of the list.
constexpr double kThrustRepeat = 1.0e-15;
// A batter angle at or below this (rad) leaves the loads untransformed.
constexpr double kBatterNegligible = 1.0e-6;
// Used only in US runs, to turn the printed thrusts in lb into the stored thrusts in kips. For
// example, 200000 lb is stored as 200.
constexpr double kPoundsPerKip = 1000.0;

// Any IUNITS other than 1 takes the SI labels in most tables; only the factored-totals table
// prints a units line just for 1 or 2.
bool US_Run() { return g_Input.Options.IUNITS == 1; }

// Starts a formatted line bound to the report channel; each table row is built on one of these and
// then passed to Report_Line as text.
FormattedLine Line() { return New_Line(g_Files.report); }

// The loops below use the clamped counts, so a negative count gives no rows and a count above the
// array size stops at its last slot. The printed "Number of ..." lines show the raw input counts
// instead.
int32_t Groups() { return std::clamp(g_Input.LRFD.i_NumLRFDLoads, 0, kMaxLRFDLoads); }
int32_t Combinations() { return std::clamp(g_Input.LRFD.i_NumLRFDCases, 0, kMaxLRFDCases); }

// Input checks of an LRFD run: a pile analysis, both LRFD blocks given, and
// every distributed load given with depths that do not decrease.  Each fault writes its block
// to the run-message file and the report and records the input error.
bool LRFD_Input_Sound() {
    const LRFDData& l = g_Input.LRFD;
    // Every fault below is written to both channels, the run-message file first.
    const std::initializer_list<OutputChannel*> to = {&g_Files.messages, &g_Files.report};
    // A bending-properties-only run analyses no loads: its thrusts are those
    // of its input, and factored loads have nothing to act on.
    if (g_Input.Options.i_Analysis_Type == 2) {
        // Returns at once, so a bending-properties-only run reports only this fault even if the
        // LRFD blocks are also missing.
        Stop_Input_Error_To(80, "INP080/eionly", {}, to);
        return false;
    }
    bool sound = true;
    // The two count checks are independent, so a run missing both blocks gets both messages.
    if (l.i_NumLRFDLoads < 1) {
        Stop_Input_Error_To(80, "INP080", {"unfactored LRFD loads", "LRFD LOADS"}, to);
        sound = false;
    }
    if (l.i_NumLRFDCases < 1) {
        Stop_Input_Error_To(80, "INP080", {"LRFD load combinations", "LRFD FACTORS AND CASES"}, to);
        sound = false;
    }
    for (int32_t j = 1; j <= Groups(); ++j) {
        // The point count is clamped to the table size, so points beyond kMaxDistLoadPoints are
        // never checked.
        const int32_t n = std::min(l.LRFDNumDistPoints[j], kMaxDistLoadPoints);
        for (int32_t k = 2; k <= n; ++k) {
            // Only a strict decrease is a fault; equal depths pass. For depths 0, 10, 5 in group
            // 3, the message names group 3 and points 2 and 3.
            if (l.LRFDDistDepth[k][j] < l.LRFDDistDepth[k - 1][j]) {
                Stop_Input_Error_To(26, "INP026",
                                    {Format_Integer(j, 0), Format_Integer(k - 1, 0), Format_Integer(k, 0)}, to);
                sound = false;
                // Only the first descending pair of a group is reported, but the other groups are
                // still checked.
                break;
            }
        }
    }
    // A false result makes the caller skip all of the echo tables and the thrust list.
    return sound;
}

// Step 2: the unfactored loading groups.
void Write_Groups_Table() {
    const LRFDData& l = g_Input.LRFD;
    Write_Section_Heading("Unfactored Loading Groups for LRFD Analysis");
    Report_Line("Number of Loading Groups = " + Format_Integer(l.i_NumLRFDLoads, 0));
    Report_Blank(1);
    Report_Line("Load           Load        Horiz. Force    Moment      Axial Force   Number of  ");
    Report_Line(US_Run() ? "Group          Type            lbs         in-lbs          lbs       Dist. Lds. "
                         : "Group          Type            kN           kN-m           kN        Dist. Lds. ");
    Report_Line("-----  -----------------  ------------  ------------  ------------  ------------");
    for (int32_t j = 1; j <= Groups(); ++j) {
        const int32_t type = l.LRFDLoadType[j];
        // A type code out of range still gets its row, with a blank label. The totals below leave
        // such a group out.
        const char* label = type >= 1 && type <= kNumLRFDLoadTypes ? kGroupTypeLabels[type] : "";
        Report_Line(Line()
                        .Int(j, 4)
                        .Blanks(4)
                        .Put(Pad_Right(label, 16))
                        .Fixed(l.LRFDLoadShear[j], 14, 2)
                        .Fixed(l.LRFDLoadMoment[j], 14, 2)
                        .Fixed(l.LRFDLoadAxial[j], 14, 2)
                        .Int(l.LRFDNumDistPoints[j], 9)
                        .Str());
    }
}

// Step 3: the distributed loads of the groups that have them.
void Write_Group_Distributed_Loads() {
    const LRFDData& l = g_Input.LRFD;
    for (int32_t j = 1; j <= Groups(); ++j) {
        const int32_t n = std::min(l.LRFDNumDistPoints[j], kMaxDistLoadPoints);
        // Groups without distributed loads get no sub-table at all.
        if (n < 1) continue;
        Report_Blank(2);
        Report_Line("Number of Distributed Loading Points Input for Load Group " + Format_Integer(j, 0) + " = " +
                    Format_Integer(n, 0));
        Report_Blank(1);
        Report_Line("Point           Depth          Distributed Load");
        Report_Line(US_Run() ? "                  in               lb/inch   "
                             : "                  m                kN/m      ");
        Report_Line("-----     ----------------     ----------------");
        for (int32_t k = 1; k <= n; ++k)
            Report_Line(Line().Int(k, 4).Fixed(l.LRFDDistDepth[k][j], 21, 2).Fixed(l.LRFDDistLoad[k][j], 21, 2).Str());
    }
}

// Steps 4 and 5: totals of the unfactored loads by load type.
void Sum_And_Write_Type_Totals() {
    LRFDData& l = g_Input.LRFD;
    for (int32_t j = 1; j <= Groups(); ++j) {
        const int32_t t = l.LRFDLoadType[j];
        if (t < 1 || t > kNumLRFDLoadTypes) continue;
        // The sums accumulate with +=, so the caller must zero them first. Write_LRFD_Loads_Echo
        // does this before each echo.
        l.LRFDTypeTotalShear[t] += l.LRFDLoadShear[j];
        l.LRFDTypeTotalMoment[t] += l.LRFDLoadMoment[j];
        l.LRFDTypeTotalAxial[t] += l.LRFDLoadAxial[j];
        // Counts how many groups fell under each type, for the last column of the totals table.
        ++l.LRFDTypeLoadCount[t];
    }
    Report_Blank(2);
    Report_Line("Totals of Unfactored Loads by Load Type for LRFD Analyses:");
    Report_Line(std::string(58, '-'));
    Report_Blank(1);
    Report_Line("Number of Defined Unfactored Load Cases = " + Format_Integer(l.i_NumLRFDLoads, 0));
    Report_Blank(1);
    Report_Line("This table presents the sum of unfactored pile-head loads for each load type.");
    Report_Blank(1);
    Report_Line("      Load         Horiz. Force     Moment      Axial Force    Number of ");
    Report_Line(US_Run() ? "      Type              lbs         in-lbs         lbs           Loads   "
                         : "      Type              kN           kN-M           kN           Loads   ");
    Report_Line("-----------------  ------------  ------------  ------------  ------------");
    // Every load type gets a row, including types with no groups, which show zeros.
    for (int32_t t = 1; t <= kNumLRFDLoadTypes; ++t)
        Report_Line(Line()
                        .Put(kTotalTypeLabels[t])
                        .Fixed(l.LRFDTypeTotalShear[t], 14, 2)
                        .Fixed(l.LRFDTypeTotalMoment[t], 14, 2)
                        .Fixed(l.LRFDTypeTotalAxial[t], 14, 2)
                        .Int(l.LRFDTypeLoadCount[t], 10)
                        .Str());
    Report_Blank(3);
}

// Step 6: load and resistance factors of the combinations.
void Write_Factors_Table() {
    const LRFDData& l = g_Input.LRFD;
    Report_Line(std::string(77, '-'));
    Report_Line("     Load and Resistance Factors by Load Combinations for LRFD Analyses      ");
    Report_Line(std::string(77, '-'));
    Report_Blank(1);
    Report_Line("Number of Factored Load Combinations = " + Format_Integer(l.i_NumLRFDCases, 0));
    Report_Blank(1);
    // A narrow report stops after the combination count. The factors are still printed per
    // combination in the next section.
    if (g_Input.Options.b_NarrowReport) return;
    Report_Line("Summary of Load and Resistance Factors:");
    Report_Line(std::string(39, '-'));
    Report_Blank(1);
    Report_Line(" No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow   Temp   Spec   "
                "M Rf   V Rf   Name");
    Report_Line("----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   "
                "----   ----   ---------------------");
    for (int32_t c = 1; c <= Combinations(); ++c) {
        FormattedLine row = Line();
        row.Int(c, 3).Blanks(1);
        for (int32_t t = 1; t <= kNumLRFDLoadTypes; ++t) {
            const double f = l.LRFDFactors[t][c];
            // A factor that is zero, negative or not a number shows as "--" in its column.
            if (f > 0.0) row.Fixed(f, 7, 2);
            else row.Put("    -- ");
        }
        // The resistance factors are shown after the default is substituted, so an unset factor
        // prints as 0.75.
        row.Fixed(fn_Resistance_Factor_Used(l.ResistFactorMoment[c]), 7, 2)
            .Fixed(fn_Resistance_Factor_Used(l.ResistFactorShear[c]), 7, 2)
            .Blanks(3);
        row.Put(Trim_Right(l.LRFD_CaseName[c]));
        Report_Line(row.Str());
    }
}

// Step 7: the factored loads of every combination.
void Compute_And_Write_Factored_Loads() {
    LRFDData& l = g_Input.LRFD;
    const bool us = US_Run();
    Report_Blank(3);
    Report_Line(std::string(78, '-'));
    Report_Line(std::string(18, ' ') + "Computed Factored Loads for LRFD Analyses");
    Report_Line(std::string(78, '-'));
    Report_Blank(1);
    for (int32_t c = 1; c <= Combinations(); ++c) {
        Report_Line("Factored Load Combination No. " + Format_Integer(c, 0));
        Report_Line(std::string(33, '-'));
        Report_Blank(1);
        Report_Line("Load Combination Name = " + Trim_Right(l.LRFD_CaseName[c]));
        Report_Blank(1);
        Report_Line(Line().Put("Structural Resistance Factor for Flexure = ").Fixed(fn_Resistance_Factor_Used(l.ResistFactorMoment[c]), 5, 3).Str());
        Report_Line(Line().Put("Structural Resistance Factor for Shear   = ").Fixed(fn_Resistance_Factor_Used(l.ResistFactorShear[c]), 5, 3).Str());
        Report_Blank(1);
        FormattedLine terms = Line();
        terms.Put("Factored Load = ");
        for (int32_t t = 1; t <= kNumLRFDLoadTypes; ++t) {
            const double f = l.LRFDFactors[t][c];
            // The formula text lists only positive factors. The sum below multiplies every stored
            // factor, so it also includes any negative one.
            if (!(f > 0.0)) continue;
            // The " +" depends on the type index, not on whether a term has already been written.
            // For example, if the first positive factor is on LL (t = 2), the text starts
            // "Factored Load =  + 1.75*LL".
            if (t > 1) terms.Put(" +");
            terms.Fixed(f, 5, 2).Put(kFactorTerms[t]);
        }
        terms.Put(" ");
        Report_Line(terms.Str());
        Report_Blank(1);

        // Each combination's loads are the factor-weighted sums of the per-type totals. For
        // example, 1.25 on 1000 lb DL plus 1.75 on 400 lb LL gives a shear of 1950 lb.
        double shear = 0.0, moment = 0.0, axial = 0.0;
        for (int32_t t = 1; t <= kNumLRFDLoadTypes; ++t) {
            shear += l.LRFDFactors[t][c] * l.LRFDTypeTotalShear[t];
            moment += l.LRFDFactors[t][c] * l.LRFDTypeTotalMoment[t];
            axial += l.LRFDFactors[t][c] * l.LRFDTypeTotalAxial[t];
        }
        // These stored values are later overwritten by the batter transform and then read by the
        // thrust list.
        l.LRFD_FactoredShear[c] = shear;
        l.LRFD_FactoredMoment[c] = moment;
        l.LRFD_FactoredAxial[c] = axial;
        Report_Line(Line().Put("Factored Horizontal Force = ").Fixed(shear, 24, 2).Put(us ? " lbs" : " kN").Str());
        Report_Line(Line().Put("Factored Vertical Force   = ").Fixed(axial, 24, 2).Put(us ? " lbs" : " kN").Str());
        Report_Line(Line().Put("Factored Moment           = ").Fixed(moment, 24, 2).Put(us ? " in-lbs" : " kN-m").Str());
        Report_Blank(1);
    }
}

// Step 8: the factored loads of all combinations in one table.
void Write_Factored_Totals() {
    const LRFDData& l = g_Input.LRFD;
    // Kept as a raw code here because this table prints a units line only for codes 1 and 2.
    const int32_t units = g_Input.Options.IUNITS;
    const bool wide = !g_Input.Options.b_NarrowReport;
    Report_Blank(1);
    Report_Line("Totals of Factored Loads by Load Combination:");
    Report_Line(std::string(45, '-'));
    Report_Blank(2);
    if (wide) {
        Report_Line("      Load             Factored           Factored           Factored      ");
        Report_Line("   Combination       Horiz. Force          Moment           Vert. Force     Load Combination Name  ");
        if (units == 1) Report_Line("     Number               lbs              in-lbs               lbs        ");
        else if (units == 2) Report_Line("     Number               kN                kN-m                kN         ");
        Report_Line("----------------   ----------------   ----------------   ----------------   "
                    "--------------------------------------------------------------");
    } else {
        Report_Line("      Load             Factored           Factored           Factored    ");
        Report_Line("   Combination       Horiz. Force          Moment           Vert. Force  ");
        if (units == 1) Report_Line("     Number               lbs              in-lbs               lbs      ");
        else if (units == 2) Report_Line("     Number               kN                kN-m                kN       ");
        Report_Line("----------------   ----------------   ----------------   ----------------");
    }
    for (int32_t c = 1; c <= Combinations(); ++c) {
        FormattedLine row = Line();
        row.Int(c, 9).Blanks(7).Fixed(l.LRFD_FactoredShear[c], 19, 2).Fixed(l.LRFD_FactoredMoment[c], 19, 2)
            .Fixed(l.LRFD_FactoredAxial[c], 19, 2);
        // Only the wide layout appends the combination name.
        if (wide) row.Blanks(3).Put(Trim_Right(l.LRFD_CaseName[c]));
        Report_Line(row.Str());
    }
}

// Step 9: horizontal and vertical forces become the transverse shear and the
// axial force of a battered pile.
void Transform_For_Batter() {
    LRFDData& l = g_Input.LRFD;
    const double batter = g_Input.BatterSlope.BatterAngle;
    // The negated test also returns when the angle is not a number, so the loads then stay
    // horizontal and vertical.
    if (!(std::fabs(batter) > kBatterNegligible)) return;
    constexpr double kPi = 3.141592653589793;
    const double s = std::sin(batter), k = std::cos(batter);
    Report_Blank(2);
    Report_Line("Factored Loads Transformed for Pile Batter by Load Combination:");
    Report_Line(std::string(63, '-'));
    Report_Blank(1);
    Report_Line("Horizontal and vertical loads are transformed into transverse shear and axial loads");
    Report_Line("using the following:");
    Report_Blank(1);
    // The angle is stored in radians and printed in degrees. For example, 0.5236 rad prints as
    // 30.000.
    Report_Line(Line().Put("Pile PileBatter = ").Fixed(batter * 180.0 / kPi, 7, 3).Put(" degrees").Str());
    Report_Blank(1);
    Report_Line("Transformation Matrix and Equations:");
    Report_Blank(1);
    Report_Line(Line().Put("   T(1,1) =  Cos(PileBatter) = ").Fixed(k, 8, 4).Put("   T(1,2) = Sin(PileBatter) = ")
                    .Fixed(s, 8, 4).Str());
    Report_Blank(1);
    Report_Line(Line().Put("   T(2,1) = -Sin(PileBatter) = ").Fixed(-s, 8, 4).Put("   T(2,2) = Cos(PileBatter) = ")
                    .Fixed(k, 8, 4).Str());
    Report_Blank(2);
    Report_Line("   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force");
    Report_Line("   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force");
    Report_Blank(2);
    Report_Line("      Load             Factored           Factored          Factored");
    Report_Line("  Combination         Shear Force          Moment          Axial Force      Load Combination Name  ");
    Report_Line("----------------   ----------------   ----------------   ----------------   "
                "--------------------------------------------------------------");
    // The name follows the axial force with no gap in this table.
    for (int32_t c = 1; c <= Combinations(); ++c) {
        // Both inputs are copied before either is overwritten, because the new axial force needs
        // the original horizontal force.
        const double h = l.LRFD_FactoredShear[c], v = l.LRFD_FactoredAxial[c];
        // This rotates (horizontal, vertical) into (shear, axial). At 30 degrees (sin 0.5, cos
        // 0.866), h = 1000 and v = 10000 give a shear of 5866 and an axial force of 8160. The
        // moment is unchanged.
        l.LRFD_FactoredShear[c] = k * h + s * v;
        l.LRFD_FactoredAxial[c] = -s * h + k * v;
        Report_Line(Line()
                        .Int(c, 9)
                        .Blanks(7)
                        .Fixed(l.LRFD_FactoredShear[c], 19, 2)
                        .Fixed(l.LRFD_FactoredMoment[c], 19, 2)
                        .Fixed(l.LRFD_FactoredAxial[c], 19, 2)
                        .Put(Trim_Right(l.LRFD_CaseName[c]))
                        .Str());
    }
}

// Step 10: the ascending list of distinct nominal thrusts, factored axial
// force over the flexure resistance factor, the position of every
// combination's thrust in it, and its copy as the moment-curvature list.
void Build_LRFD_Thrust_List() {
    LRFDData& l = g_Input.LRFD;
    const int32_t n = Combinations();
    std::array<double, kMaxLRFDCases + 1> own{};
    std::array<double, kMaxThrusts + 1> list{};
    for (int32_t c = 1; c <= n; ++c) {
        // The nominal thrust is the factored axial force divided by the flexure resistance factor.
        // For example, 150000 lb with a factor of 0.75 gives 200000 lb.
        own[c] = l.LRFD_FactoredAxial[c] / fn_Resistance_Factor_Used(l.ResistFactorMoment[c]);
        list[c] = own[c];
    }
    // Keeps the count before duplicates are removed; i_NumLRFDThrusts below is the count after.
    l.i_NumLRFDThrustsRaw = n;
    // Exchange sort: each position takes the smallest of the entries after it.
    for (int32_t i = 1; i < n; ++i)
        for (int32_t j = i + 1; j <= n; ++j)
            if (list[j] < list[i]) std::swap(list[i], list[j]);
    // Compacts the sorted list in place, comparing each entry with the last one kept. For example,
    // sorted values 100, 100, 250 leave kept = 2 with the list 100, 250.
    int32_t kept = 0;
    for (int32_t i = 1; i <= n; ++i) {
        if (kept > 0 && std::fabs(list[i] - list[kept]) < kThrustRepeat) continue;
        list[++kept] = list[i];
    }
    // The slots past the distinct values are zeroed, so the copied lists carry no leftover
    // entries.
    for (int32_t i = kept + 1; i <= kMaxThrusts; ++i) list[i] = 0.0;
    l.i_NumLRFDThrusts = kept;

    Report_Blank(2);
    Report_Line("Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:");
    Report_Line(std::string(66, '-'));
    Report_Blank(1);
    Report_Line("Number of Unique Axial Thrust Values = " + Format_Integer(kept, 0));
    Report_Blank(1);
    Report_Line("Number   Factored Axial Thrust");
    Report_Line("------   ---------------------");
    // Printed in lb or kN, before the US conversion to kips.
    for (int32_t k = 1; k <= kept; ++k) Report_Line(Line().Int(k, 4).Fixed(list[k], 16, 3).Str());

    // Each combination gets the position of its own thrust in the distinct list. The matching uses
    // the unconverted values, since own[] is still in lb, and the first match stops the search.
    for (int32_t c = 1; c <= n; ++c) {
        l.LRFDCaseThrustIndex[c] = 0;
        for (int32_t k = 1; k <= kept && l.LRFDCaseThrustIndex[c] == 0; ++k)
            if (std::fabs(list[k] - own[c]) < kThrustRepeat) l.LRFDCaseThrustIndex[c] = k;
    }
    // The conversion comes after the printout and the index lookup, so only the stored lists are
    // in kips.
    if (US_Run())
        for (int32_t k = 1; k <= kept; ++k) list[k] /= kPoundsPerKip;
    l.LRFDThrustList = list;
    // The moment-curvature thrust list is replaced by the LRFD list, along with its count.
    g_Input.Thrusts.EIThrustList = list;
    g_Input.Thrusts.i_NumEIThrusts = kept;
}

}  // namespace

double fn_Resistance_Factor_Used(double phi) {
    constexpr double kResistFactorDefault = 0.75;
    // Any factor that is not positive, including a value that is not a number, is replaced by
    // 0.75. For example, 0.9 stays 0.9, while 0 or -1 becomes 0.75.
    return phi > 0.0 ? phi : kResistFactorDefault;
}

void Write_LRFD_Loads_Echo() {
    LRFDData& l = g_Input.LRFD;
    // Everything the echo computes is zeroed first. This means a run that fails the input checks
    // leaves zero totals, zero factored loads and no thrust indices, and it keeps the type sums
    // from accumulating across calls.
    l.LRFDTypeTotalShear.fill(0.0);
    l.LRFDTypeTotalMoment.fill(0.0);
    l.LRFDTypeTotalAxial.fill(0.0);
    l.LRFDTypeLoadCount.fill(0);
    l.LRFD_FactoredShear.fill(0.0);
    l.LRFD_FactoredMoment.fill(0.0);
    l.LRFD_FactoredAxial.fill(0.0);
    l.LRFDCaseThrustIndex.fill(0);
    l.i_NumLRFDThrustsRaw = 0;
    // On unsound input, only the error blocks are written.
    if (!LRFD_Input_Sound()) return;

    Write_Groups_Table();
    Write_Group_Distributed_Loads();
    // Must run before the factored loads, which are built from these per-type totals.
    Sum_And_Write_Type_Totals();
    Write_Factors_Table();
    Compute_And_Write_Factored_Loads();
    // The totals table comes before the batter transform, so it shows horizontal and vertical
    // forces.
    Write_Factored_Totals();
    Transform_For_Batter();
    // Runs last, so the thrusts come from the axial forces after the batter transform.
    Build_LRFD_Thrust_List();
}

}  // namespace torvi
