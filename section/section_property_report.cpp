// Section property report: the block of dimensions, materials and derived
// values (areas, inertias, plastic modulus, steel ratio, clear bar spacing)
// of the current section, written when the section is set up, and the table
// of the bars used in the computations.
//
// Values come from the section record (in | m, psi | kPa after the unit
// conversion) and the working values of the set-up (ksi | kPa).  Concrete
// sections print their stresses in the input unit (psi | kPa), steel
// sections in the section unit (ksi | kPa).
#include "section/section_property_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/fortran_format.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "core/unit_labels.h"
#include "input/input_model.h"
#include "section/section_report_lines.h"
#include "section/section_state.h"
#include "section/slice_areas.h"

namespace torvi {

namespace {

// Kilopascals per ksi.  In SI the working strength in kPa is turned into psi by 1000 fc /
// 6894.757291 (that is, fc / 6.894757291) before the square root of the rupture modulus is taken.
constexpr double kKPaPerKsi = 6894.757291;
// 7.5 sqrt(psi) written in kPa: 7.5 times 6.894757291 kPa per psi.
constexpr double kRuptureSI = 51.7106796825;
constexpr double kZeroCoordinate = 9.9999e-6;  // bar coordinates printed as 0 at or below this magnitude

// The current section index is clamped to 1..kMaxSections.  An index out of range therefore reads
// the first or the last record instead of a slot outside SectionData.
const SectionRecord& Record() {
    return g_Input.Sections.SectionData[std::clamp(g_Run.i_CurrentSection, 1, kMaxSections)];
}

// Every US/SI branch of the report turns on this flag: IUNITS 1 is US, and any other value takes
// the SI branch.
bool Us() { return g_Input.Options.IUNITS == 1; }

std::string L() { return g_Section.c_SectUnitLength; }
std::string A() { return g_Section.c_SectUnitArea; }
std::string I() { return g_Section.c_SectUnitInertia; }

// Stress of a concrete section in the input unit: the ksi working value
// times 1000 in psi (US), the kPa value (SI).
void Concrete_Stress_Line(const char* label, double working) {
    // In US the bar or concrete value in ksi is scaled to psi and labelled with the run's input
    // stress unit, so 60 ksi prints as 60000.  In SI the kPa value is printed as it stands, with
    // the section's stress label.
    if (Us()) Write_Labelled_Real(label, 1000.0 * working, g_Units.c_UnitStress);
    else Write_Labelled_Real(label, working, g_Section.c_SectUnitStress);
}

// Stress of a steel section in the section unit (ksi | kPa).
void Steel_Stress_Line(const char* label, double working) {
    Write_Labelled_Real(label, working, g_Section.c_SectUnitStress);
}

// Blank line, title, dashes, blank line.
void Heading(const char* title, int dashes) {
    Report_Blank(1);
    Report_Line(title);
    // Callers pass a dash count equal to the title's length, for example 55 for the 55-character
    // rectangular pile title.
    Report_Line(std::string(static_cast<std::size_t>(dashes), '-'));
    Report_Blank(1);
}

// SecLength is in inches for US and is divided by 12 to print feet (480 in prints 40 ft).  In SI
// the metres are printed unchanged.  `width` is the width of the real field.
void Length_Line(int width) {
    Write_Label("Length of Section");
    const double length = Record().SecLength;
    Write_Real_Field(Us() ? length / 12.0 : length, width);
    Write_Text_End_Line(Us() ? " ft" : " m");
}

// The unit text is "bar" only for exactly one bar and "bars" otherwise, including 0.  It is padded
// to 8 characters so the lines of the block stay aligned.
void Count_Line(const char* label, int32_t n) {
    Write_Label(label);
    Write_Integer_Field(n, 12);
    Write_Text_End_Line(Pad_Right(n == 1 ? " bar" : " bars", 8));
}

// The ratio is printed fixed with width 12 and 2 decimals, followed by " percent".
void Percent_Line(const char* label, double percent) { Write_Labelled_Fixed(label, percent, 12, 2, " percent"); }

// The count is clamped to 0..kMaxBars, so the bar loops of this file never index past the bar
// arrays, even for a negative or oversized i_CurNumBars.
int32_t Bar_Count() { return std::clamp(g_Section.i_CurNumBars, 0, kMaxBars); }

// Sum of the bar areas used in the computations.
double Bar_Area_Sum() {
    // An empty or zero-count bar set gives 0.
    double as = 0.0;
    for (int32_t k = 1; k <= Bar_Count(); ++k) as += g_Section.CurBarArea[k];
    return as;
}

// Annulus of outer diameter D and wall t, with inner diameter D - 2t.  For D = 24 and t = 0.5 the
// area is pi/4 (576 - 529), about 36.91.  Ring_Inertia uses the same inner diameter with fourth
// powers over 64.
double Ring_Area(double D, double t) { return g_Section.PI / 4.0 * (D * D - (D - 2.0 * t) * (D - 2.0 * t)); }
double Ring_Inertia(double D, double t) {
    const double Di = D - 2.0 * t;
    return g_Section.PI / 64.0 * (D * D * D * D - Di * Di * Di * Di);
}
// Two flanges of bf by tf plus a web of height d - 2tf and thickness tw.  For bf = d = 10, tf =
// 0.5 and tw = 0.4 the area is 10 + 9 x 0.4 = 13.6.
double H_Area(double bf, double d, double tf, double tw) { return 2.0 * bf * tf + (d - 2.0 * tf) * tw; }

// Clear spacing of the bars of a circle layout, from the layout positions
// of the record: between neighbouring bundles.  Returns false when the
// layout has too few bars for a neighbour.
bool Circle_Bar_Spacing(double& s) {
    const SectionRecord& r = Record();
    // Bars a and b of the record's layout are taken as neighbours: 1 and 2 for single bars, 2 and
    // 3 for two per bundle, 2 and 4 for three per bundle.  The current bar count must reach b
    // before they are read.
    int32_t a = 1, b = 2;  // one bar per bundle
    if (r.i_SecBarsPerBundle == 2) a = 2, b = 3;
    else if (r.i_SecBarsPerBundle == 3) a = 2, b = 4;
    if (Bar_Count() < b) return false;
    // The distance between the two bar centres minus the layout bar diameter gives the clear gap.
    // Centres 6 apart with 1-inch bars give 5.
    s = std::hypot(r.SecBarX[b] - r.SecBarX[a], r.SecBarY[b] - r.SecBarY[a]) - r.SecLayoutBarDiameter;
    return true;
}

// Spacing, aggregate size and their ratio of a circle layout.
void Circle_Spacing_Lines() {
    const SectionRecord& r = Record();
    // Only circle layouts get spacing lines; user-placed bars and rectangular layouts write
    // nothing here.
    if (!r.b_SecRebarCircle) return;
    double s = 0.0;
    if (!Circle_Bar_Spacing(s)) return;
    Write_Labelled_Real("Edge-to-Edge Bar Spacing", s, L());
    Write_Labelled_Real("Maximum Concrete Aggregate Size", r.SecAggregateSize, L());
    // The ratio is written only for a positive aggregate size, so a zero or negative size never
    // divides.
    if (r.SecAggregateSize > 0.0)
        Write_Labelled_Fixed("Ratio of Bar Spacing to Aggregate Size", s / r.SecAggregateSize, 12, 2, "");
}

void Bar_Material_Lines() {
    // The bar yield stress and modulus go through the concrete stress line, so in US the ksi
    // working values are printed in psi.
    Concrete_Stress_Line("Yield Stress of Reinforcing Bars", g_Section.CurRebarFy);
    Concrete_Stress_Line("Modulus of Elasticity of Reinforcing Bars", g_Section.CurRebarE);
}

void Cage_Offset_Line() { Write_Labelled_Real("Offset of Center of Rebar Cage from Center of Pile", Record().SecCageOffset, L()); }

// Transverse reinforcement of a confined rectangular pile or shaft.
void Confinement_Lines() {
    const SectionRecord& r = Record();
    Report_Line("Confined Section");
    // Confinement type 1 is a spiral; every other value is reported as a hoop.
    Report_Line(r.i_SecConfineType == 1 ? "Type: Spiral" : "Type: Hoop");
    Write_Label("Number of Transverse Bars (per spacing)");
    Write_Integer_Field(r.i_SecNumTransBars, 12);
    End_Report_Line();
    Write_Labelled_Real("Spacing of Transverse Bars", r.SecTransBarSpacing, L());
    // The transverse yield stress comes straight from the record, which already holds psi or kPa,
    // so it is printed without the factor 1000.
    if (Us()) Write_Labelled_Real("Yield Stress of Transverse Bars", r.SecTransBarFy, g_Units.c_UnitStress);
    else Write_Labelled_Real("Yield Stress of Transverse Bars", r.SecTransBarFy, g_Section.c_SectUnitStress);
    // The total is the count times the single transverse bar area; for example 2 bars of 0.2 give
    // 0.4.
    Write_Labelled_Real("Total Area of Confinement Steel", r.i_SecNumTransBars * r.SecTransBarArea, A());
}

void Rectangular_Pile_Block() {
    const SectionRecord& r = Record();
    const SectionWork& w = g_Section;
    Heading("Dimensions and Properties of Rectangular Concrete Pile:", 55);
    Length_Line(12);
    Write_Labelled_Real("Depth of Section", r.SecDepth, L());
    Write_Labelled_Real("Width of Section", r.SecWidth, L());
    // Cover is shown only when the bar positions were laid out from a circle or rectangle pattern.
    if (r.b_SecRebarCircle || r.b_SecRebarRectangular)
        Write_Labelled_Real("Concrete Cover Thickness (to edge of long. rebar)", r.SecCover, L());
    Count_Line("Number of Reinforcing Bars", w.i_CurNumBars);
    Bar_Material_Lines();
    Concrete_Stress_Line("Compressive Strength of Concrete", w.CurFc);
    // The rupture modulus is printed as a negative (tensile) stress.  US: 4 ksi gives 4000 psi and
    // -7.5 x 63.25, about -474 psi.  SI: 27580 kPa gives about 4000 psi and -51.71 x 63.25, about
    // -3270 kPa.
    const double rupture = Us() ? -7.5 * std::sqrt(1000.0 * w.CurFc)
                                : -kRuptureSI * std::sqrt(1000.0 * w.CurFc / kKPaPerKsi);
    if (Us()) Write_Labelled_Real("Modulus of Rupture of Concrete", rupture, g_Units.c_UnitStress);
    else Write_Labelled_Real("Modulus of Rupture of Concrete", rupture, g_Section.c_SectUnitStress);
    const double ag = r.SecDepth * r.SecWidth;
    const double as = Bar_Area_Sum();
    Write_Labelled_Real("Gross Area of Pile", ag, A());
    Write_Labelled_Real("Total Area of Reinforcing Steel", as, A());
    Write_Label("Area Ratio of Steel Reinforcement");
    // Dividing by one percent of the gross area yields a percentage directly.  For example 4 /
    // (0.01 x 400) = 1 percent.
    Write_Real_Field(as / (0.01 * ag), 12);
    Write_Text("percent");
    if (r.b_SecConfined) Confinement_Lines();
}

void Drilled_Shaft_Block() {
    const SectionRecord& r = Record();
    const double D = r.SecDiameter;
    Heading("Dimensions and Properties of Drilled Shaft (Bored Pile):", 56);
    Length_Line(12);
    Write_Labelled_Real("Shaft Diameter ", D, L());
    if (r.b_SecRebarCircle) Write_Labelled_Real("Concrete Cover Thickness (to edge of long. rebar)", r.SecCover, L());
    Count_Line("Number of Reinforcing Bars", g_Section.i_CurNumBars);
    Bar_Material_Lines();
    // The gross area is the full circle.  With D = 36, ag is about 1017.9, and 10 of steel gives
    // about 0.98 percent.
    const double ag = g_Section.PI / 4.0 * D * D;
    const double as = Bar_Area_Sum();
    Write_Labelled_Real("Gross Area of Shaft", ag, A());
    Write_Labelled_Real("Total Area of Reinforcing Steel", as, A());
    Percent_Line("Area Ratio of Steel Reinforcement ", 100.0 * as / ag);
    Circle_Spacing_Lines();
    Cage_Offset_Line();
    if (r.b_SecConfined) Confinement_Lines();
    // The note line appears only when the record asks for the equivalent elastoplastic curve.
    if (r.b_SecElastoPlastic) Report_Line("Compute Equivalent Elastoplastic (CALTRANS) Moment Curvature");
}

void Casing_Block() {
    const SectionRecord& r = Record();
    const SectionWork& w = g_Section;
    const double D = r.SecDiameter, t = r.SecWallThickness;
    Heading("Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:", 78);
    Length_Line(12);
    Write_Labelled_Real("Outer Diameter of Casing", D, L());
    if (r.b_SecRebarCircle) Write_Labelled_Real("Concrete Cover Thickness Inside Casing", r.SecCover, L());
    Write_Labelled_Real("Casing Wall Thickness", t, L());
    // For a casing alone, the casing inertia is computed here from its diameter and wall thickness
    // rather than taken from the working values.
    Write_Labelled_Real("Moment of Inertia of Steel Casing", Ring_Inertia(D, t), I());
    Concrete_Stress_Line("Yield Stress of Casing", w.CurSteelFy);
    Concrete_Stress_Line("Elastic Modulus of Casing", w.CurSteelE);
    Count_Line("Number of Reinforcing Bars", w.i_CurNumBars);
    Write_Labelled_Real("Area of Single Reinforcing Bar", w.CurSingleBarArea, A());
    Circle_Spacing_Lines();
    Cage_Offset_Line();
    Bar_Material_Lines();
    const double ag = g_Section.PI / 4.0 * D * D;
    const double as = Bar_Area_Sum();
    const double acas = Ring_Area(D, t);
    Write_Labelled_Real("Gross Area of Pile", ag, A());
    // The concrete area is what remains of the circle after the casing ring and the bar areas are
    // taken out.
    Write_Labelled_Real("Area of Concrete", ag - acas - as, A());
    Write_Labelled_Real("Cross-sectional Area of Steel Casing", acas, A());
    Write_Labelled_Real("Area of All Steel (Casing and Bars)", as + acas, A());
    Percent_Line("Area Ratio of All Steel to Gross Area of Pile", 100.0 * (as + acas) / ag);
}

void Casing_And_Core_Block() {
    const SectionRecord& r = Record();
    const SectionWork& w = g_Section;
    static const char* const kTitles[5] = {
        "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Pipe Core:",
        "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and H Strong Axis Core/Insert:",
        "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and H Weak Axis Core/Insert:",
        "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and AISC Strong Axis Core/Insert:",
        "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and AISC Weak Axis Core/Insert:"};
    const int32_t kind = r.i_SecCoreKind;
    // Core kinds 0 to 4 select a title.  Any other kind still gets the dashed rule and blank line,
    // but no title.
    if (kind >= 0 && kind <= 4) {
        Heading(kTitles[kind], 84);
    } else {
        Report_Line(std::string(84, '-'));
        Report_Blank(1);
    }
    const double D = r.SecDiameter;
    const bool pipe = r.b_SecAISCPipe;
    const double Dc = r.SecCoreDiameter, tc = r.SecCoreWall;
    const double bf = r.SecWidth, d = r.SecDepth, tf = r.SecFlangeThickness, tw = r.SecWebThickness;
    const int32_t n = w.i_CurNumBars;
    Length_Line(12);
    Write_Labelled_Real("Outside Diameter of Casing", D, L());
    if (r.b_SecRebarCircle) Write_Labelled_Real("Concrete Cover Thickness Inside Casing", r.SecCover, L());
    Write_Labelled_Real("Casing Wall Thickness", r.SecWallThickness, L());
    Write_Labelled_Real("Moment of Inertia of Steel Casing", w.CasingInertia, I());
    if (pipe) {
        Write_Labelled_Real("Outside Diameter of Core", Dc, L());
        Write_Labelled_Real("Core Wall Thickness", tc, L());
    } else {
        Write_Labelled_Real("Width Flange of Core/Insert", bf, L());
        Write_Labelled_Real("Depth of Core/Insert       ", d, L());
        Write_Labelled_Real("Flange Thickness of Core/Insert", tf, L());
        Write_Labelled_Real("Web Thickness of Core/Insert", tw, L());
    }
    Write_Labelled_Real("Moment of Inertia of Steel Core/Insert", w.CoreInertia, I());
    Concrete_Stress_Line("Yield Stress of Casing", w.CurSteelFy);
    Concrete_Stress_Line("Elastic Modulus of Casing", w.CurSteelE);
    Concrete_Stress_Line("Yield Stress of Core/Insert", w.ShapeFy);
    Concrete_Stress_Line("Elastic Modulus of Core/Insert", w.ShapeE);
    Count_Line("Number of Reinforcing Bars", n);
    const double as = Bar_Area_Sum();
    // Bar details and spacing are written only when there is at least one bar; the zero count line
    // is still printed above.
    if (n >= 1) {
        Write_Labelled_Real("Area of Single Reinforcing Bar", w.CurSingleBarArea, A());
        Write_Labelled_Real("Area of All Reinforcing Bars", as, A());
        Circle_Spacing_Lines();
        Cage_Offset_Line();
        Bar_Material_Lines();
    }
    // Steel of the core from its dimensions; the concrete it displaces is
    // the steel alone when the core is filled, the whole pipe circle when a
    // pipe core is void.
    const double score = pipe ? Ring_Area(Dc, tc) : H_Area(bf, d, tf, tw);
    const double ccore = w.b_FillCoreWithConcrete || !pipe ? score : g_Section.PI / 4.0 * Dc * Dc;
    const double ag = g_Section.PI / 4.0 * D * D;
    const double acas = w.CasingArea;
    Write_Labelled_Real("Gross Area of Pile", ag, A());
    // The concrete area subtracts bars, casing and the displaced core area.  With a void pipe core
    // the whole pipe circle is removed, not only its wall.
    Write_Labelled_Real("Area of Concrete", ag - as - acas - ccore, A());
    Write_Labelled_Real("Cross-sectional Area of Steel Casing", acas, A());
    Write_Labelled_Real("Cross-sectional Area of Steel Core/Insert", w.CoreArea, A());
    Write_Labelled_Real("Area of All Steel (Casing, Core/Insert, and Bars)", as + acas + score, A());
    // The percentage uses the core steel computed from the dimensions, together with the bars and
    // the casing.
    Percent_Line("Area Ratio of All Steel to Gross Area", 100.0 * (as + acas + score) / ag);
    Report_Blank(1);
    Report_Line(w.b_FillCoreWithConcrete ? "Note that the core is assumed to be filled with concrete."
                                         : "Note that the core is assumed to be void of concrete.");
}

// Elastic properties and plastic moment of a steel shape: Z is followed by
// the length unit and "^3", Fy Z by the moment unit, both without a blank.
void Steel_Shape_Lines(double area, double inertia, double z) {
    // Steel sections print their stresses in the section unit without scaling, unlike the concrete
    // blocks.
    const SectionWork& w = g_Section;
    Steel_Stress_Line("Yield Stress of Pipe", w.CurSteelFy);
    Steel_Stress_Line("Elastic Modulus", w.CurSteelE);
    Write_Labelled_Real("Cross-sectional Area", area, A());
    Write_Labelled_Real("Moment of Inertia", inertia, I());
    // EI is the working modulus times the inertia passed in, e.g. 29000 x 100 = 2,900,000 in the
    // section EI unit.
    Write_Labelled_Real("Elastic Bending Stiffness", w.CurSteelE * inertia, g_Units.c_UnitEISection);
    Write_Label("Plastic Modulus, Z");
    Write_Real_Field(z, 12);
    Write_Text_End_Line(Trim_Right(L()) + "^3");
    Write_Label("Plastic Moment Capacity = Fy Z");
    // The plastic moment is Fy times Z; for example 36 x 66.17 is about 2382 in the section moment
    // unit.
    Write_Real_Field(w.CurSteelFy * z, 12);
    Write_Text_End_Line(Trim_Right(g_Units.c_UnitMomentSection));
}

void Pipe_Dimension_Lines(const SectionRecord& r) {
    Write_Labelled_Real("Outer Diameter of Pipe", r.SecDiameter, L());
    Write_Labelled_Real("Pipe Wall Thickness", r.SecWallThickness, L());
}

void H_Dimension_Lines(const SectionRecord& r) {
    Write_Labelled_Real("Flange Width       ", r.SecWidth, L());
    Write_Labelled_Real("Section Depth      ", r.SecDepth, L());
    Write_Labelled_Real("Flange Thickness   ", r.SecFlangeThickness, L());
    Write_Labelled_Real("Web Thickness      ", r.SecWebThickness, L());
}

void Steel_Pipe_Block() {
    const SectionRecord& r = Record();
    const double D = r.SecDiameter, t = r.SecWallThickness, Di = D - 2.0 * t;
    Heading("Dimensions and Properties of Steel Pipe Pile:", 45);
    Length_Line(12);
    Pipe_Dimension_Lines(r);
    // The plastic modulus of a thin-walled pipe is (D^3 - Di^3) / 6.  For D = 12 and t = 0.5 (Di =
    // 11) this is (1728 - 1331) / 6, about 66.17.
    Steel_Shape_Lines(Ring_Area(D, t), Ring_Inertia(D, t), (D * D * D - Di * Di * Di) / 6.0);
}

void Steel_H_Block(bool strong) {
    const SectionRecord& r = Record();
    const double bf = r.SecWidth, d = r.SecDepth, tf = r.SecFlangeThickness, tw = r.SecWebThickness;
    const double web = d - 2.0 * tf;
    Heading(strong ? "Dimensions and Properties of Steel H Strong Axis:" : "Dimensions and Properties of Steel H Weak Axis:",
            45);
    Length_Line(12);
    H_Dimension_Lines(r);
    // Strong axis: the full bf by d rectangle minus the two voids beside the web, each (bf - tw)
    // wide and web high.  Weak axis: the two flanges about their own centre plus the thin web.
    const double inertia = strong ? bf * d * d * d / 12.0 - (bf - tw) * web * web * web / 12.0
                                  : 2.0 * tf * bf * bf * bf / 12.0 + web * tw * tw * tw / 12.0;
    // Strong axis Z: the flanges bf tf at lever arm d - tf plus the web tw web^2 / 4.  Weak axis
    // Z: two flange halves, tf bf^2 / 2, plus web tw^2 / 4.
    const double z = strong ? bf * tf * (d - tf) + tw * web * web / 4.0 : tf * bf * bf / 2.0 + web * tw * tw / 4.0;
    Steel_Shape_Lines(H_Area(bf, d, tf, tw), inertia, z);
}

void AISC_Block(bool strong) {
    const SectionRecord& r = Record();
    // The pipe flag takes precedence over the strong/weak choice.  Area, inertia and Z come from
    // the record rather than from the dimensions.
    const char* title = r.b_SecAISCPipe ? "Dimensions and Properties of Steel AISC Pipe:"
                        : strong       ? "Dimensions and Properties of Steel AISC Strong Axis:"
                                       : "Dimensions and Properties of Steel AISC Weak Axis:";
    Heading(title, 45);
    Length_Line(12);
    if (r.b_SecAISCPipe) Pipe_Dimension_Lines(r);
    else H_Dimension_Lines(r);
    Steel_Shape_Lines(r.SecAreaTop, r.SecInertiaTop, r.SecPlasticModulus);
}

// Blocks of the prestressed piles (codes 5 to 10): title, dashes, width of
// the length field and up to three dimension lines, each in F10.3 with the
// run's length unit and an empty line after it where marked; the circular
// pile writes its diameter by the real field of width 12.
enum class PrestressedValue { None, Diameter, Void, Chamfer };

// One dimension line of a prestressed block: its label, which record value it prints, and whether
// an empty line follows it.
struct PrestressedLine {
    const char* label;
    PrestressedValue value;
    bool blank_after;
};

// Unused line slots are filled with kNoLine, whose value None is skipped when the block is
// written.
struct PrestressedBlock {
    const char* title;
    int dashes;
    int length_width;
    std::array<PrestressedLine, 3> lines;
};

constexpr PrestressedLine kNoLine{"", PrestressedValue::None, false};
// Entries are in code order, so entry k serves section type 5 + k.  The square and octagonal piles
// print their width from SecDiameter.
constexpr std::array<PrestressedBlock, 6> kPrestressedBlocks = {{
    {"Dimensions and Properties of Circular Prestressed Pile:", 55, 12,
     {{{"Diameter", PrestressedValue::Diameter, false}, kNoLine, kNoLine}}},
    {"Dimensions and Properties of Hollow Core Circular Prestressed Pile:", 67, 12,
     {{{"Outside Diameter", PrestressedValue::Diameter, false}, {"Inside Diameter ", PrestressedValue::Void, true}, kNoLine}}},
    {"Dimensions of Square Prestressed Pile Section:", 46, 10,
     {{{"Pile Width    ", PrestressedValue::Diameter, false}, {"Corner Chamfer", PrestressedValue::Chamfer, true}, kNoLine}}},
    {"Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:", 78, 10,
     {{{"Pile Width", PrestressedValue::Diameter, false}, {"Corner Chamfer", PrestressedValue::Chamfer, true},
       {"Inside Void Diameter", PrestressedValue::Void, false}}}},
    {"Dimensions and Properties of Octagonal Prestressed Pile:", 56, 10,
     {{{"Pile Width", PrestressedValue::Diameter, false}, kNoLine, kNoLine}}},
    {"Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:", 81, 10,
     {{{"Pile Width", PrestressedValue::Diameter, false}, {"Inside Void Diameter", PrestressedValue::Void, false}, kNoLine}}},
}};

void Prestressed_Block(int32_t code) {
    // Codes outside 5..10 return at once, which keeps code - 5 inside the six-entry table.
    if (code < 5 || code > 10) return;
    const SectionRecord& r = Record();
    const PrestressedBlock& b = kPrestressedBlocks[static_cast<std::size_t>(code - 5)];
    Heading(b.title, b.dashes);
    Length_Line(b.length_width);
    for (const PrestressedLine& line : b.lines) {
        if (line.value == PrestressedValue::None) continue;
        // Diameter reads SecDiameter, Void reads SecVoidDiameter, and any other value (Chamfer)
        // reads SecChamfer.
        const double value = line.value == PrestressedValue::Diameter ? r.SecDiameter
                             : line.value == PrestressedValue::Void   ? r.SecVoidDiameter
                                                                      : r.SecChamfer;
        if (code == 5) Write_Labelled_Real(line.label, value, g_Units.c_UnitLength);
        else Write_Labelled_Fixed(line.label, value, 10, 3, " " + Trim_Right(g_Units.c_UnitLength));
        if (line.blank_after) Report_Blank(1);
    }
}

// One bar coordinate of the rebar table: zero in F12.5 when it is at most
// 1e-5 in magnitude, else the real field.
void Bar_Coordinate(double x) {
    if (std::fabs(x) > kZeroCoordinate) Write_Real_Field(x, 12);
    else Channel_Put(g_Files.report, Format_Fixed(0.0, 12, 5, g_Files.report.comma));
}

}  // namespace

// The block is chosen by the record's section type.  Types 11 to 14 and any unlisted code write
// nothing.
void Write_Section_Property_Report() {
    switch (Record().i_SecType) {
        case 0: Rectangular_Pile_Block(); break;
        case 1: Drilled_Shaft_Block(); break;
        case 2: Casing_Block(); break;
        case 3: Casing_And_Core_Block(); break;
        case 4: Steel_Pipe_Block(); break;
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10: Prestressed_Block(Record().i_SecType); break;
        case 15: Steel_H_Block(true); break;
        case 16: Steel_H_Block(false); break;
        case 17: AISC_Block(true); break;
        case 18: AISC_Block(false); break;
        default: break;
    }
}

void Write_Rebar_Table() {
    const SectionWork& w = g_Section;
    const int32_t n = Bar_Count();
    // A section without bars writes no table and no note.
    if (n < 1) return;
    const bool us = w.i_SectionUnits == 1;
    // The title and column heads are written only for section units 1 (US) or 2 (SI); any other
    // value gets rows without heads.
    if (us || w.i_SectionUnits == 2) {
        Report_Line("Reinforcing Bar Dimensions and Positions Used in Computations:");
        Report_Blank(1);
        Report_Line("     Bar          Bar Diam.      Bar Area          X              Y     ");
        Report_Line(us ? "    Number         inches         sq. in.        inches         inches  "
                       : "    Number         meters         sq. m.         meters         meters  ");
        Report_Line("  ----------     ----------     ----------     ----------     ----------");
    }
    for (int32_t k = 1; k <= n; ++k) {
        Write_Integer_Field(k, 7);
        Write_Blanks(8);
        Write_Real_Field(w.CurBarDiameter[k], 12);
        Write_Blanks(3);
        // Circle layouts print the single bar area on every row; other layouts print each bar's
        // own area.
        Write_Real_Field(w.b_CurRebarCircle ? w.CurSingleBarArea : w.CurBarArea[k], 12);
        Write_Blanks(3);
        Bar_Coordinate(w.CurBarX[k]);
        Write_Blanks(3);
        Bar_Coordinate(w.CurBarY[k]);
        End_Report_Line();
    }
    Report_Blank(2);
    // The note reflects where the positions came from: a generated layout comes first, then a user
    // layout with a cage offset, then a plain user layout.
    if (w.b_CurRebarCircle || w.b_CurRebarRectangular)
        Report_Line("NOTE: The positions of the above rebars were computed by Torvi");
    else if (w.b_CurCageOffset)
        Report_Line("NOTE: The positions of the above rebars were input by the user and offset was applied");
    else
        Report_Line("NOTE: The positions of the above rebars were input by the user");
    Report_Blank(1);
    // A spacing needs at least two bars, so a single bar ends the table after the note.
    if (n < 2) return;
    double s = 0.0;
    int32_t i = 0, j = 0;
    // The call fills the spacing s and the two bar numbers i and j that are printed below.
    Compute_Min_Bar_Spacing(s, i, j);
    const bool comma = g_Files.report.comma;
    // In SI, s in metres is printed in millimetres.  For example 0.0254 m prints as 25.40 mm.
    if (w.i_SectionUnits == 1)
        Report_Line("Minimum spacing between any two bars not equal to zero = " + Format_Fixed(s, 6, 3, comma) + " inches");
    else
        Report_Line("Minimum spacing between any two bars not equal to zero = " + Format_Fixed(1000.0 * s, 6, 2, comma) +
                    " millimeters");
    Report_Line("between bars " + Format_Integer(i, 0) + " and " + Format_Integer(j, 0) + ".");
    Report_Blank(1);
    // The ratio line is skipped for a zero aggregate size, so the division never sees zero.
    if (w.CurAggregateSize != 0.0) {
        Report_Line("Ratio of bar spacing to maximum aggregate size = " +
                    Format_Fixed(s / w.CurAggregateSize, 0, 2, comma));
        Report_Blank(1);
    }
}

}  // namespace torvi
