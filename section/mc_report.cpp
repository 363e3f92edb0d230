// Report pages of the moment-curvature driver.  Units of the section
// analysis (kips, in, ksi, rad/in, in-kip, kip-in^2 | kN, m, kPa, rad/m,
// kN-m, kN-m^2); concrete properties in psi under US units.
#include "section/mc_report.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/catalogue.h"
#include "core/fortran_format.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "core/unit_labels.h"
#include "input/input_model.h"
#include "section/material_constants.h"
#include "section/mphi_state.h"
#include "section/section_report_lines.h"
#include "section/section_state.h"

namespace torvi {

namespace {

using namespace SectionTypes;

// Positions holding this code write the three raw run-message characters, with no number and no
// gap after them.
constexpr int32_t kRunMessageColumn = 9;  // column code of the three run-message characters

// Heading texts by column code 1..14: two heading rows, the US and the SI
// unit row; every entry exactly 10 characters.
constexpr std::array<std::array<const char*, 4>, kMaxTableColumns + 1> kHeadings = {{
    {"", "", "", ""},
    {"  Bending ", " Curvature", "  rad/in. ", "   rad/m  "},
    {"  Bending ", "  Moment  ", "  in-kip  ", "   kN-m   "},
    {"  Bending ", " Stiffness", "  kip-in2 ", "   kN-m2  "},
    {" Depth to ", "  N Axis  ", "    in    ", "    m     "},
    {" Max Comp ", "  Strain  ", "   in/in  ", "   m/m    "},
    {" Max Tens ", "  Strain  ", "   in/in  ", "    m/m   "},
    {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Steel", "  Stress  ", "    ksi   ", "    kPa   "},
    {"Run       ", "Msg       ", "          ", "          "},
    {"Max Casing", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Core ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Total", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Conf ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "},
}};

// Steel sections get the steel summary and run-message text and skip the concrete properties.
bool Steel_Section() { return g_Section.i_SectionMaterial == SectionMaterials::Steel; }

// Clamped so loops over ThrustList and the tables stay within 1..kMaxSectionThrusts.
int32_t Thrust_Count() { return std::clamp(g_Section.i_NumThrusts, 0, kMaxSectionThrusts); }

// Column codes of the table of the current section.  Every section type has
// a layout of its own: the casing, core, total-stress or confined-concrete
// columns where the section has that material, the concrete and steel
// columns otherwise; the narrow report shows curvature, moment, EI,
// neutral-axis depth and run messages.
void Set_Column_Layout() {
    using Layout = std::array<int32_t, 12>;  // column codes, 0 after the last
    // Each layout lists column codes in print order; the rest of the 12 entries are 0, and code 0
    // is skipped by every writer.
    static constexpr Layout kNarrow = {1, 2, 3, 4, 9};
    static constexpr Layout kSteel = {1, 2, 3, 4, 12, 9};
    static constexpr Layout kConfined = {1, 2, 3, 4, 5, 6, 13, 14, 8, 9};
    static constexpr Layout kCasingAndCore = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9};
    static constexpr Layout kCasing = {1, 2, 3, 4, 5, 6, 7, 8, 10, 9};
    static constexpr Layout kInsert = {1, 2, 3, 4, 5, 6, 7, 8, 11, 9};
    static constexpr Layout kConcrete = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    MPhiState& t = g_MPhi;
    const int32_t type = g_Section.i_SectionType;
    const Layout* codes = &kConcrete;
    // Default wide table: fields 13 wide with one blank after each.
    t.MPhiTable_Width = 13;
    t.MPhiTable_Indent = 1;
    // The narrow report takes precedence over the section type and uses wider fields with three
    // blanks between them.
    if (g_Input.Options.b_NarrowReport) {
        codes = &kNarrow;
        t.MPhiTable_Width = 16;
        t.MPhiTable_Indent = 3;
    } else if (type == SteelPipePile || type == SteelHStrongPile || type == SteelHWeakPile) {
        codes = &kSteel;
    } else if (type == RectangularPileConfined || type == DrilledShaftConfined) {
        codes = &kConfined;
    } else if (type == DrilledShaftWithCasingAndCore || type == DrilledShaftWithCasingAndHStrongCore ||
               type == DrilledShaftWithCasingAndHWeakCore || type == DrilledShaftWithCasingAndHPile) {
        codes = &kCasingAndCore;
    } else if (type == DrilledShaftWithPermanentCasing) {
        codes = &kCasing;
    } else if (type == DrilledShaftWithHPileInsert) {
        codes = &kInsert;
    }
    // Clearing first removes codes left over from a longer layout of an earlier section.
    t.MPhiColumns.fill(0);
    // Layout entry p goes to position p + 1, since table positions count from 1.
    for (std::size_t p = 0; p < codes->size(); ++p) t.MPhiColumns[p + 1] = (*codes)[p];
}

// Heading rows over positions 1..3 (elastoplastic table) or 1..14.
void Write_MPhi_Column_Headings(int32_t elastoplastic) {
    const MPhiState& t = g_MPhi;
    // The elastoplastic table prints positions 1 to 3, which in every layout are curvature, moment
    // and bending stiffness.
    const int32_t last = elastoplastic == 1 ? 3 : kMaxTableColumns;
    const int32_t w = t.MPhiTable_Width, gap = t.MPhiTable_Indent;
    const int32_t units = g_Input.Options.IUNITS;
    // text_row 0 and 1 are the two heading rows, 2 the US unit row and 3 the SI unit row; run_text
    // is the three-character text for the message column.
    auto row = [&](int32_t text_row, const char* run_text) {
        for (int32_t p = 1; p <= last; ++p) {
            const int32_t code = t.MPhiColumns[p];
            // Zero and out-of-range codes are skipped, so trailing layout slots print nothing.
            if (code < 1 || code > kMaxTableColumns) continue;
            if (code == kRunMessageColumn) {
                Channel_Put(g_Files.report, run_text);
            } else {
                // Each heading text is 10 characters, centred in the current field width, then
                // followed by the gap.
                Write_Centered_Text10(kHeadings[code][text_row], w);
                Write_Blanks(gap);
            }
        }
        End_Report_Line();
    };
    row(0, "Run");
    row(1, "Msg");
    // Under unit codes other than 1 and 2 no unit row is written.
    if (units == 1) row(2, "   ");
    else if (units == 2) row(3, "   ");
    // Dash underline: three dashes for the message column, a field-width run of dashes plus gap
    // for each other column.
    for (int32_t p = 1; p <= last; ++p) {
        const int32_t code = t.MPhiColumns[p];
        if (code < 1 || code > kMaxTableColumns) continue;
        if (code == kRunMessageColumn) {
            Channel_Put(g_Files.report, "---");
        } else {
            Channel_Put(g_Files.report, std::string(static_cast<std::size_t>(w), '-'));
            Write_Blanks(gap);
        }
    }
    End_Report_Line();
}

// Value of column code `code` at point (j, k).
double Column_Value(int32_t code, int32_t j, int32_t k) {
    const MPhiState& t = g_MPhi;
    // Code 9 and unknown codes give 0; code 9 never arrives here because the writers print run
    // messages directly.
    switch (code) {
        case 1: return t.MPhiCurvature[j][k];
        case 2: return t.MPhiMoment[j][k];
        case 3: return t.MPhiEI[j][k];
        case 4: return t.MPhiNADepth[j][k];
        case 5: return t.MPhiStrainTop[j][k];
        case 6: return t.MPhiStrainBottom[j][k];
        case 7: return t.MPhiMaxConcStress[j][k];
        case 8: return t.MPhiMaxSteelStress[j][k];
        case 10: return t.MPhiMaxCasingStress[j][k];
        case 11: return t.MPhiMaxCoreStress[j][k];
        case 12: return t.MPhiMaxCasingStress[j][k];
        case 13: return t.MPhiMaxConfStress[j][k];
        case 14: return t.MPhiMaxCoverStress[j][k];
        default: return 0.0;
    }
}

void Write_Concrete_Summary() {
    const MPhiState& t = g_MPhi;
    const int32_t n = Thrust_Count();
    const bool comma = g_Files.report.comma;
    // These lines describe how MPhiNomCapacity and MPhiCapStrain were obtained; this function only
    // prints them.
    Report_Line("Moment values interpolated at maximum compressive strain = 0.003");
    Report_Line("or maximum developed moment if pile fails at smaller strains.");
    Report_Blank(1);
    Report_Line(" Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp.");
    Report_Line(FormattedLine(comma)
                    .Put("  No.")
                    .Tab(20)
                    .Put(Trim_Right(g_Section.c_SectUnitForce))
                    .Tab(41)
                    .Put(Trim_Right(g_Units.c_UnitMomentSection))
                    .Tab(62)
                    .Put("Strain")
                    .Str());
    Report_Line(" ----         ----------------     ------------------     ------------");
    // One summary row per thrust: thrust, nominal capacity and the strain at which it was taken.
    for (int32_t j = 1; j <= n; ++j) {
        const std::string row = FormattedLine(comma)
                                    .Int(j, 4)
                                    .Fixed(g_Section.ThrustList[j], 22, 3)
                                    .Fixed(t.MPhiNomCapacity[j], 22, 3)
                                    .Fixed(t.MPhiCapStrain[j], 21, 8)
                                    .Str();
        // Under tension the curve may stop long before the section fails
        // (a prestressed section in net tension stops at its first point):
        // its line says that the moment shown is no capacity.
        if (t.b_MPhiCapNotReached[j] && g_Section.ThrustList[j] < 0.0)
            Write_Catalogue_Block("NOTE/capacity-not-reached", {row}, {&g_Files.report});
        else
            Report_Line(row);
    }
    Report_Blank(1);
    for (const char* line : {"Note that the values of moment capacity in the table above are not ",
                             "factored by a strength reduction factor (phi-factor).", "",
                             "In ACI 318, the value of the strength reduction factor depends on whether ",
                             "the transverse reinforcing steel bars are tied hoops (0.65) or spirals (0.70).", "",
                             "The above values should be multiplied by the appropriate strength reduction ",
                             "factor to compute ultimate moment capacity according to ACI 318, Section ",
                             "9.3.2.2 or the value required by the design standard being followed.", "",
                             "The following table presents factored moment capacities and corresponding ",
                             "bending stiffnesses computed for common resistance factor values used for ",
                             "reinforced concrete sections."})
        Report_Line(line);

    // Factored capacities for three resistance factors, with the bending
    // stiffness of the computed curve at the factored moment.
    Report_Blank(1);
    Report_Line("Axial     Resist.       Nominal     Ult. (Fac)    Ult. (Fac)   Bend. Stiff.");
    Report_Line("Load      Factor      Moment Cap    Ax. Thrust    Moment Cap    at Ult Mom ");
    if (g_Input.Options.IUNITS == 1)
        Report_Line(" No.    for Moment      in-kips        kips         in-kips      kip-in^2  ");
    else if (g_Input.Options.IUNITS == 2)
        Report_Line(" No.    for Moment       kN-m           kN            kN-m        kN-m^2   ");
    Report_Line("-----  ------------  ------------  ------------  ------------  ------------");
    // Each factor gives a block of rows, one per thrust.
    constexpr double kFactors[3] = {0.65, 0.70, 0.75};
    for (int32_t f = 0; f < 3; ++f) {
        const double r = kFactors[f];
        for (int32_t j = 1; j <= n; ++j) {
            const double mn = t.MPhiNomCapacity[j];
            double ei = 0.0;
            // Reads the bending stiffness on row j's moment-EI curve at the factored moment r *
            // mn, using the row's own point count.
            Interpolate_Section_Table_Row(j, r * mn, ei, t.MPhiMoment, t.MPhiEI, t.i_MPhiNumPoints[j]);
            Channel_Put(g_Files.report, FormattedLine(comma).Int(j, 4).Tab(11).Fixed(r, 5, 2).Blanks(6).Str());
            Write_Real_Field(mn, 12);
            Write_Blanks(2);
            // The axial thrust is scaled by the same factor as the moment.
            Write_Real_Field(r * g_Section.ThrustList[j], 12);
            Write_Blanks(2);
            Write_Real_Field(r * mn, 12);
            Write_Blanks(2);
            Write_Real_Field(ei, 12);
            End_Report_Line();
        }
        // A blank separator follows the first two factor blocks only.
        if (f < 2) Report_Line(" ");
    }
    Report_Blank(2);
}

void Write_Steel_Summary() {
    const MPhiState& t = g_MPhi;
    Report_Line("                                            Nominal    ");
    Report_Line("Load               Axial                    Moment     ");
    Report_Line(" No.              Thrust                   Capacity    ");
    if (g_Input.Options.IUNITS == 1) Report_Line("                   kips                     in-kips    ");
    else if (g_Input.Options.IUNITS == 2) Report_Line("                    kN                       kN-m      ");
    Report_Line("----         ----------------          ----------------");
    for (int32_t j = 1; j <= Thrust_Count(); ++j) {
        Write_Integer_Field(j, 3);
        Write_Blanks(10);
        Write_Real_Field(g_Section.ThrustList[j], 16);
        Write_Blanks(10);
        Write_Real_Field(t.MPhiNomCapacity[j], 16);
        End_Report_Line();
    }
    Report_Blank(1);
    for (const char* line : {"Note that the values in the above table are not factored by a strength",
                             "reduction factor for LRFD.", "",
                             "The value of the strength reduction factor depends on the provisions of the ",
                             "LRFD code being followed.", "",
                             "The above values should be multiplied by the appropriate strength reduction ",
                             "factor to compute ultimate moment capacity according to the LRFD structural ",
                             "design standard being followed."})
        Report_Line(line);
    Report_Blank(4);
}

}  // namespace

void Write_Concrete_Properties() {
    // Steel sections write no concrete block at all.
    if (Steel_Section()) return;
    Report_Blank(1);
    Report_Line("Concrete Properties:");
    Report_Line(std::string(20, '-'));
    Report_Blank(1);
    // Only the ordinary concrete law has these constants; other models get the heading with no
    // values.
    if (g_Section.i_ConcreteModel != ConcreteModels::ConcreteLaw) return;
    const bool us = g_Section.i_SectionUnits == 1;
    // Under US units ksi values are multiplied by 1000 and shown in psi.
    const double scale = us ? 1000.0 : 1.0;
    const std::string unit = us ? g_Units.c_UnitStress : g_Section.c_SectUnitStress;
    Write_Labelled_Real("Compressive Strength of Concrete", scale * g_Section.CurFc, unit);
    Write_Labelled_Real("Modulus of Elasticity of Concrete", scale * g_Mat.ConcEc, unit);
    Write_Labelled_Real(g_Section.i_SteelModel == SteelModels::ReinforcingBars ? "Modulus of Rupture of Concrete"
                                                                              : "Modulus of Rupture of Prestressed Concrete",
                        scale * g_Mat.ConcFr, unit);
    Write_Labelled_Real("Compression Strain at Peak Stress", g_Mat.ConcEps0, "");
    Write_Labelled_Real("Tensile Strain at Fracture of Concrete", g_Mat.ConcEpsCrack, "");
    Write_Labelled_Real("Maximum Coarse Aggregate Size", g_Section.CurAggregateSize, g_Section.c_SectUnitLength);
}

void Write_Thrust_Table() {
    Report_Line("   Number     Axial Thrust Force");
    Report_Line(FormattedLine().Tab(20).Put(Trim_Right(g_Section.c_SectUnitForce)).Str());
    Report_Line("   ------     ------------------");
    for (int32_t j = 1; j <= Thrust_Count(); ++j)
        Report_Line(FormattedLine(g_Files.report.comma).Int(j, 7).Blanks(9).Fixed(g_Section.ThrustList[j], 12, 3).Str());
}

void Write_Run_Message_Definitions(int32_t mode) {
    // Written only in mode 1 and never in summary-only reports.
    if (mode != 1 || g_Input.Options.b_SummaryOnly) return;
    if (Steel_Section()) {
        Report_Blank(1);
        Report_Line("Definition of Run Messages:");
        Report_Blank(1);
        Report_Line("   Y = part of pipe section has yielded.");
        return;
    }
    Report_Blank(2);
    Report_Line("Definitions of Run Messages and Notes:");
    Report_Line(std::string(38, '-'));
    Report_Blank(1);
    for (const char* line : {"  C = concrete in section has cracked in tension.",
                             "  Y = stress in reinforcing steel has reached yield stress.",
                             "  T = ACI 318 criteria for tension-controlled section met, tensile strain in ",
                             "      reinforcement exceeds 0.005 while simultaneously compressive strain in ",
                             "      concrete more than 0.003. See ACI 318, Section 10.3.4.",
                             "  Z = depth of tensile zone in concrete section is less than 10 percent of ",
                             "      section depth.", "",
                             "Bending Stiffness (EI) = Computed Bending Moment / Curvature.",
                             "Position of neutral axis is measured from edge of compression side of pile.",
                             "Compressive stresses and strains are positive in sign.",
                             "Tensile stresses and strains are negative in sign."})
        Report_Line(line);
}

void Write_Moment_Curvature_Table(int32_t mode, int32_t elastoplastic) {
    if (g_Input.Options.b_SummaryOnly) return;
    // The elastoplastic table gets its own title instead of the thrust line; modes other than 1
    // get neither title.
    if (elastoplastic == 1) {
        Report_Blank(1);
        Report_Line("Equivalent Elastoplastic (CALTRANS) Moment Curvature ");
        Report_Blank(1);
    } else if (mode == 1) {
        // Clamped so that an out-of-range thrust index still reads a valid ThrustList entry.
        const int32_t j = std::clamp(g_MPhi.i_ThrustIndex, 1, kMaxSectionThrusts);
        Report_Blank(2);
        Report_Line(FormattedLine(g_Files.report.comma)
                        .Put("Axial Thrust Force = ")
                        .Fixed(g_Section.ThrustList[j], 10, 3)
                        .Put(" ")
                        .Put(Pad_Right(g_Section.c_SectUnitForce, 8))
                        .Str());
        Report_Blank(1);
    }
    // The layout is rebuilt before every heading, so Write_Moment_Curvature_Rows always uses the
    // columns of the section whose headings were just printed.
    Set_Column_Layout();
    Write_MPhi_Column_Headings(elastoplastic);
}

void Write_Moment_Curvature_Rows(int32_t j, int32_t n) {
    const MPhiState& t = g_MPhi;
    const int32_t row = std::clamp(j, 1, kMaxSectionThrusts);
    // Point count clamped to the table capacity; a zero or negative count writes no rows.
    const int32_t last = std::clamp(n, 0, kMaxCurvePoints);
    for (int32_t k = 1; k <= last; ++k) {
        // Every position is scanned, and unused positions hold code 0 and are skipped, so each row
        // follows the layout set by the last heading call.
        for (int32_t p = 1; p <= kMaxTableColumns; ++p) {
            const int32_t code = t.MPhiColumns[p];
            if (code < 1 || code > kMaxTableColumns) continue;
            if (code == kRunMessageColumn) {
                const std::array<char, 3>& m = t.MPhiRunMsg[row][k];
                Channel_Put(g_Files.report, std::string(m.begin(), m.end()));
            } else {
                Write_Real_Field(Column_Value(code, row, k), t.MPhiTable_Width);
                Write_Blanks(t.MPhiTable_Indent);
            }
        }
        End_Report_Line();
    }
}

void Write_Elastoplastic_Row(double curvature, double moment, double ei) {
    const MPhiState& t = g_MPhi;
    // The three values use the same field width and gap as the first three table columns.
    for (double value : {curvature, moment, ei}) {
        Write_Real_Field(value, t.MPhiTable_Width);
        Write_Blanks(t.MPhiTable_Indent);
    }
    End_Report_Line();
}

void Write_Long_Curve_Warning(int32_t j) {
    // The warning block is given the point limit and the thrust number as its two fields.
    Write_Catalogue_Block("W305/report", {Format_Integer(kMaxCurvePoints, 0), Format_Integer(j, 0)}, {&g_Files.report});
}

void Write_Section_Summary() {
    Report_Blank(2);
    Report_Line(std::string(80, '-'));
    Report_Line("   Summary of Results for Nominal (Unfactored) Moment Capacity for Section " +
                Format_Integer(g_Run.i_CurrentSection, 0));
    Report_Line(std::string(80, '-'));
    Report_Blank(1);
    // Steel sections get the thrust and nominal-capacity table only; all others get the concrete
    // summary with factored capacities.
    if (Steel_Section()) Write_Steel_Summary();
    else Write_Concrete_Summary();
}

}  // namespace torvi
