// Material constants, confinement, strand values and nominal axial
// capacities of the current pile section, with their report lines.
// Units: ksi, in, kips (US) or kPa, m, kN (SI).
#include "section/material_constants.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/catalogue.h"
#include "core/constant_init.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "core/unit_factors.h"
#include "core/unit_labels.h"
#include "input/input_model.h"
#include "section/section_report_lines.h"
#include "section/section_state.h"

namespace torvi {

TORVI_CONSTINIT_WITH_TEXT MaterialConstants g_Mat;

// Destroys and rebuilds g_Mat in place, so every field, including the c_ConfinementProblem string,
// returns to its default before the next section is analysed.
void Reset_Material_Constants() {
    std::destroy_at(&g_Mat);
    std::construct_at(&g_Mat);
}

namespace {

// ksi to kPa factor; Concrete_Constants does its arithmetic in ksi and converts SI input and
// output with it.
constexpr double kKsiToKPa = 6894.757291;
// Ec = 57000 sqrt(fc) in psi (fc in psi; 57 sqrt(1000 fc) in ksi): with fc
// in kPa, Ec = 57000 (psi in kPa) sqrt(fc in psi) kPa.
constexpr double kEcFactorSI = 57000.0 * kPsiInKPaTwelveDecimals;  // 393001.165710576
constexpr double kPsiPerKPa = 0.145037738;  // 1 kPa in psi, to nine digits

// Section unit code 1 is US (ksi, in, kips); any other code takes the SI branches below.
bool Us_Units() { return g_Section.i_SectionUnits == 1; }

// Clamping keeps the index inside SectionData, which this code reads from 1 to kMaxSections, even
// when the current section number is out of range.
SectionRecord& Current_Record() {
    const int32_t s = std::clamp(g_Run.i_CurrentSection, 1, kMaxSections);
    return g_Input.Sections.SectionData[s];
}

// The bar loops read CurBarArea[1..count], so a negative count reads no bars and a count above
// kMaxBars stops at that capacity.
int32_t Bar_Count() { return std::clamp(g_Section.i_CurNumBars, 0, kMaxBars); }

double Sum_Of_Bar_Areas() {
    double sum = 0.0;
    // Sum over the current bar list; it is 0 when the section has no bars.
    for (int32_t k = 1; k <= Bar_Count(); ++k) sum += g_Section.CurBarArea[k];
    return sum;
}

// "label<tab 56>= value unit" with the value in Fw.d.
void Write_Value_Line(const std::string& label, double value, int w, int d, const std::string& unit) {
    Write_Labelled_Fixed(label, value, w, d, " " + unit);
}

// Force unit padded to 8 characters so the unit text lines up after every value line.
std::string Force_Unit() { return Pad_Right(g_Section.c_SectUnitForce, 8); }

// Concrete constants of the ordinary concrete law from fc (section units).
// rupture_coefficient is 7.5 for bar-reinforced and 4 for prestressed
// concrete (times the square root of f'c in psi).
void Concrete_Constants(double rupture_coefficient) {
    const double fc_units = g_Section.CurFc;
    // The negated test also catches a NaN f'c; all four constants are then zero, not undefined.
    if (!(fc_units > 0.0)) {
        g_Mat.ConcEc = 0.0;
        g_Mat.ConcFr = 0.0;
        g_Mat.ConcEps0 = 0.0;
        g_Mat.ConcEpsCrack = 0.0;
        return;
    }
    // The formulas take f'c in ksi: SI input in kPa is first brought to ksi, then results are
    // converted back below.
    const double fc = Us_Units() ? fc_units : fc_units / kKsiToKPa;  // ksi
    // 1000 fc is f'c in psi; for fc = 4 ksi, root = sqrt(4000) = 63.25.
    const double root = std::sqrt(1000.0 * fc);                          // sqrt(psi)
    // Ec = 57 sqrt(psi) in ksi; for fc = 4 ksi, ec = 57 * 63.25 = 3605 ksi.
    double ec = 57.0 * root;                                             // ksi
    // Rupture stress is negative (tension); for fc = 4 ksi and coefficient 7.5, fr = -7.5 * 63.25
    // / 1000 = -0.474 ksi.
    double fr = -rupture_coefficient / 1000.0 * root;                    // ksi
    // For fc = 4 ksi, eps0 = 1.7 * 4 / 3605 = 0.00189; the ratio is dimensionless, so it does not
    // depend on the unit system.
    g_Mat.ConcEps0 = 1.7 * fc / ec;
    // Because fr is negative, 1 + fr/fc is below 1 and the strain comes out negative; for fc = 4
    // ksi, -(1 - sqrt(1 - 0.1186)) * 0.00189 = -0.000115.
    g_Mat.ConcEpsCrack = -(1.0 - std::sqrt(1.0 + fr / fc)) * g_Mat.ConcEps0;
    // Conversion to kPa happens only after both strains are computed, so the strains always use
    // the consistent ksi values of ec, fr and fc.
    if (!Us_Units()) {
        ec *= kKsiToKPa;
        fr *= kKsiToKPa;
    }
    g_Mat.ConcEc = ec;
    g_Mat.ConcFr = fr;
}

}  // namespace

void Set_Concrete_Constants(int32_t model) {
    // With no concrete, only the modulus is cleared; the other concrete constants keep whatever
    // they held.
    if (model == ConcreteModels::NoConcrete) {
        g_Mat.ConcEc = 0.0;
        return;
    }
    // Models other than the ordinary concrete law leave g_Mat unchanged.
    if (model != ConcreteModels::ConcreteLaw) return;
    // Bar-reinforced sections use rupture coefficient 7.5; any other steel model, such as strands,
    // uses 4.
    Concrete_Constants(g_Section.i_SteelModel == SteelModels::ReinforcingBars ? 7.5 : 4.0);
}

void Compute_Concrete_Tension() {
    using namespace SectionTypes;
    // Recomputes the concrete constants with coefficient 7.5 before the cracking strain is read,
    // so ConcEc, ConcFr and ConcEpsCrack are overwritten here whatever steel model the section
    // has.
    Concrete_Constants(7.5);
    const int32_t type = g_Section.i_SectionType;
    const double pi = g_Section.PI;
    const double d = g_Section.StationDepth[1];
    const double b = g_Section.StationWidth[1];
    const double t = g_Section.CurWallThickness;
    // Area of the casing ring between the outer diameter d and the inner diameter d - 2t; only the
    // cased branches use it.
    const double casing_area = pi / 4.0 * (d * d - (d - 2.0 * t) * (d - 2.0 * t));
    const double ec = g_Mat.ConcEc;
    const double eps = g_Mat.ConcEpsCrack;
    // Section types that match no branch below keep a zero cracking load; the square pile gets its
    // value in the first branch.
    if (type != SquarePile) g_Mat.CrackingLoad = 0.0;

    bool concrete_lines = false;
    bool tension_line = false;
    const bool plain_bars = g_Section.i_SteelModel == SteelModels::ReinforcingBars;
    const double bar_ea = g_Section.CurRebarE, bar_fy = g_Section.CurRebarFy;
    const double cas_e = g_Section.CurSteelE, cas_fy = g_Section.CurSteelFy;
    const double core_e = g_Section.ShapeE, core_fy = g_Section.ShapeFy, core_a = g_Section.ShapeArea;

    // Each branch that calls this also stores the bar area in g_Mat.TotalBarArea; steel-only types
    // never call it and leave the stored total unchanged.
    auto bars = [&]() {
        g_Mat.TotalBarArea = Sum_Of_Bar_Areas();
        return g_Mat.TotalBarArea;
    };
    if (type == SquarePile || type == RectangularPileConfined) {
        const double as = bars();
        const double ac = b * d - as;
        // Cracking load is the transformed axial stiffness times the (negative) cracking strain,
        // so it is negative; concrete area is the rectangle minus the bars.
        g_Mat.CrackingLoad = (bar_ea * as + ec * ac) * eps;
        // Tension capacity assumes all steel yields and the concrete carries nothing, hence the
        // negative sign.
        g_Section.NomAxialTensCap = -(bar_fy * as);
        concrete_lines = true;
    } else if ((type == DrilledShaft || type == DrilledShaftConfined) && plain_bars) {
        const double as = bars();
        const double ac = pi / 4.0 * d * d - as;
        g_Mat.CrackingLoad = (bar_ea * as + ec * ac) * eps;
        g_Section.NomAxialTensCap = -(bar_fy * as);
        concrete_lines = true;
    } else if (type == DrilledShaftWithPermanentCasing) {
        const double as = bars();
        // Concrete inside a cased shaft is the gross circle less the casing ring and the bars.
        const double ac = pi / 4.0 * d * d - casing_area - as;
        g_Mat.CrackingLoad = (cas_e * casing_area + bar_ea * as + ec * ac) * eps;
        g_Section.NomAxialTensCap = -(cas_fy * casing_area + bar_fy * as);
        concrete_lines = true;
    } else if (type == DrilledShaftWithCasingAndCore) {
        const double as = bars();
        const double dc = g_Section.StationInnerDiameter[1];
        const double ac = g_Section.b_FillCoreWithConcrete ? pi / 4.0 * d * d - core_a - casing_area - as
                                                        : pi / 4.0 * (d * d - dc * dc) - casing_area - as;
        g_Mat.CrackingLoad = (core_e * core_a + cas_e * casing_area + bar_ea * as + ec * ac) * eps;
        g_Section.NomAxialTensCap = -(core_fy * core_a + cas_fy * casing_area + bar_fy * as);
        concrete_lines = true;
    } else if (type == DrilledShaftWithCasingAndHStrongCore || type == DrilledShaftWithCasingAndHWeakCore) {
        const double as = bars();
        const double ac = pi / 4.0 * d * d - core_a - casing_area - as;
        g_Mat.CrackingLoad = (core_e * core_a + cas_e * casing_area + bar_ea * as + ec * ac) * eps;
        g_Section.NomAxialTensCap = -(core_fy * core_a + cas_fy * casing_area + bar_fy * as);
        concrete_lines = true;
    } else if (type == SteelPipePile || type == SteelHStrongPile || type == SteelHWeakPile) {
        // Steel piles have no concrete: only the tension capacity is set, from the shape area and
        // casing yield stress.
        g_Section.NomAxialTensCap = -core_a * g_Section.CurSteelFy;
        tension_line = true;
    }
    // The cracking line is written only for sections with concrete; the tension line for every
    // section that matched a branch.
    if (concrete_lines) Write_Value_Line("Tensile Load for Cracking of Concrete", g_Mat.CrackingLoad, 12, 3, Force_Unit());
    if (concrete_lines || tension_line) {
        Write_Value_Line("Nominal Axial Tensile Capacity", g_Section.NomAxialTensCap, 12, 3, Force_Unit());
        Report_Blank(2);
    }
}

void Compute_Axial_Structural_Capacity() {
    using namespace SectionTypes;
    // Reset first so that steel-only types, which never sum their bars here, report zero bar area.
    g_Mat.TotalBarArea = 0.0;
    Report_Blank(1);
    Report_Line("Axial Structural Capacities:");
    Report_Line(std::string(28, '-'));
    Report_Blank(1);

    const int32_t type = g_Section.i_SectionType;
    const double pi = g_Section.PI;
    const double d = g_Section.StationDepth[1];
    const double b = g_Section.StationWidth[1];
    const double t = g_Section.CurWallThickness;
    const double fc = g_Section.CurFc;
    const double fy = g_Section.CurRebarFy;
    // Area inside the casing (diameter d - 2t); the concrete and bars of cased shafts are taken
    // from this area.
    const double a_in = pi / 4.0 * (d - 2.0 * t) * (d - 2.0 * t);
    const double a_gross = pi / 4.0 * d * d;
    const double casing_fy = g_Section.CurSteelFy;
    const char* const kConcreteLabel = "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As";
    const char* label = nullptr;

    auto bars = [&]() {
        g_Mat.TotalBarArea = Sum_Of_Bar_Areas();
        return g_Mat.TotalBarArea;
    };
    if (type == SquarePile || type == RectangularPileConfined) {
        const double as = bars();
        // For example b = d = 12 in, As = 4 sq in, fc = 5 ksi, fy = 60 ksi: 0.85 * 5 * 140 + 60 *
        // 4 = 835 kips.
        g_Section.NomAxialCompCap = 0.85 * fc * (b * d - as) + fy * as;
        label = kConcreteLabel;
    } else if ((type == DrilledShaft || type == DrilledShaftConfined) && g_Section.i_SteelModel == SteelModels::ReinforcingBars) {
        const double as = bars();
        g_Section.NomAxialCompCap = 0.85 * fc * (a_gross - as) + fy * as;
        label = kConcreteLabel;
    } else if (type == DrilledShaftWithPermanentCasing) {
        const double as = bars();
        // The casing ring yields at the casing stress; concrete fills the inside of the casing
        // less the bars.
        g_Section.NomAxialCompCap = (a_gross - a_in) * casing_fy + 0.85 * fc * (a_in - as) + fy * as;
        label = kConcreteLabel;
    } else if (type == DrilledShaftWithCasingAndCore) {
        const double as = bars();
        const double dc = g_Section.StationInnerDiameter[1];
        // a_c is the area taken out of the concrete: the core steel when the core is filled, the
        // whole inner circle of diameter dc when it is hollow.
        const double a_c = g_Section.b_FillCoreWithConcrete ? g_Section.ShapeArea : pi / 4.0 * dc * dc;
        g_Section.NomAxialCompCap = (a_gross - a_in) * casing_fy + g_Section.ShapeFy * g_Section.ShapeArea + fy * as +
                                0.85 * fc * (a_in - a_c - as);
        label = kConcreteLabel;
    } else if (type == DrilledShaftWithCasingAndHStrongCore || type == DrilledShaftWithCasingAndHWeakCore) {
        const double as = bars();
        g_Section.NomAxialCompCap = (a_gross - a_in) * casing_fy + g_Section.ShapeFy * g_Section.ShapeArea +
                                0.85 * fc * (a_in - g_Section.ShapeArea - as) + fy * as;
        label = kConcreteLabel;
    } else if (type == SteelPipePile || type == SteelHStrongPile || type == SteelHWeakPile) {
        // Steel piles: the whole shape area yields at the casing yield stress.
        g_Section.NomAxialCompCap = g_Section.ShapeArea * casing_fy;
        label = "Nom. Axial Structural Capacity = Fy As";
    }
    // No line is written for section types that match no branch.
    if (label != nullptr) Write_Value_Line(label, g_Section.NomAxialCompCap, 12, 3, Force_Unit());
}

void Compute_Confined_Concrete() {
    const SectionRecord& rec = Current_Record();
    const bool us = Us_Units();
    const double ah = rec.SecTransBarArea;
    const double dh = rec.SecTransBarDiameter;
    // Record stresses are in psi under US units; dividing by 1000 gives the ksi used here.
    const double fyh = us ? rec.SecTransBarFy / 1000.0 : rec.SecTransBarFy;
    const double s = rec.SecTransBarSpacing;
    const double n = rec.i_SecNumTransBars;
    const double nx = rec.i_SecTransLegsWidth;
    const double ny = rec.i_SecTransLegsDepth;
    const double c = rec.SecCover;
    const double fc = us ? rec.SecFc / 1000.0 : rec.SecFc;

    g_Mat.TotalBarArea = Sum_Of_Bar_Areas();
    const double as = g_Mat.TotalBarArea;
    // The three hardening values come from the record's hardening array entries 1 to 3.
    g_Mat.HardStressRatio = rec.SecHardening[1];
    g_Mat.HardEpsSh = rec.SecHardening[2];
    g_Mat.HardEpsSu = rec.SecHardening[3];
    g_Mat.b_HardeningGiven = rec.b_SecStrainHardening;

    // Half the clear spacing between transverse bars: for s = 4, n = 1 and dh = 0.5, (4 - 0.5) / 2
    // = 1.75.
    const double half_clear = (s - n * dh) / 2.0;  // s'/2
    double ke = 0.0, rho_s = 0.0;
    // Each later check runs only while the values are still defined, so the first failing check
    // decides the message.
    bool defined = s > 0.0 && fc > 0.0;
    const char* problem = "the spacing of the transverse bars or f'c is not greater than zero";
    // Record type 0 with bars not placed on a circle takes the rectangular-hoop branch; type 0
    // with a bar circle and type 1 take the circular branch.
    if (rec.i_SecType == 0 && !rec.b_SecRebarCircle) {
        // Rectangular hoops with nx legs across the width and ny across the depth.
        const double bc = rec.SecWidth + dh - 2.0 * c;
        const double dc = rec.SecDepth + dh - 2.0 * c;
        if (defined && !(nx > 0.0 && ny > 0.0)) {
            defined = false;
            problem = "the numbers of hoop legs across the width and the depth are not both greater than zero";
        } else if (defined && !(bc > 0.0 && dc > 0.0 && bc * dc > as)) {
            defined = false;
            problem = "the confined core inside the hoops is not larger than the bars it holds";
        }
        if (defined) {
            // With nx = ny = 2 the first factor is 1 - (8/6)/4 = 0.667; the denominator removes
            // the longitudinal bars from the core area.
            ke = (1.0 - (2.0 * (nx + ny) / 6.0) / nx / ny) * (1.0 - half_clear / bc) * (1.0 - half_clear / dc) /
                 (1.0 - as / (bc * dc));
            // Volumetric ratio from the legs in both directions; for n = 1, ah = 0.2, s = 4, nx =
            // ny = 2 and bc = dc = 10: 0.05 * 0.4 = 0.02.
            rho_s = n * ah / s * (nx / bc + ny / dc);
        }
    } else if (rec.i_SecType == 0 || rec.i_SecType == 1) {
        // Circular hoops or spiral of centreline diameter ds.
        const double ds = rec.i_SecType == 0 ? dh - 2.0 * c + std::min(rec.SecDiameter, rec.SecDepth)
                                             : dh - 2.0 * c + rec.SecDiameter;
        const double core_area = g_Section.PI / 4.0 * ds * ds;
        if (defined && !(ds > 0.0 && core_area > as)) {
            defined = false;
            problem = "the confined core inside the spiral or hoops is not larger than the bars it holds";
        }
        if (defined) {
            const double k1 = 1.0 - half_clear / ds;
            // Mander: a continuous spiral keeps one factor (1 - s'/2ds); circular
            // hoops, whose arching acts both at the hoop and between hoops, two.
            ke = k1 / (1.0 - as / core_area);
            if (rec.i_SecConfineType != 1) ke *= k1;
            // For ah = 0.2, n = 1, ds = 20 and s = 4: 4 * 0.2 / 80 = 0.01.
            rho_s = 4.0 * ah * n / (ds * s);
        }
    }

    double fl = 0.0;
    if (defined) {
        // Effective lateral pressure: half of fyh * rho_s scaled by ke.
        fl = 0.5 * fyh * rho_s * ke;
        const double x = fl / fc;
        // With x = 0 the bracket is 2.254 - 1.254 = 1 and f'cc = f'c; with x = 0.1 it is 2.254 *
        // 1.339 - 1.254 - 0.2 = 1.565, so f'cc = 1.565 f'c.
        g_Mat.ConfFcc = fc * (2.254 * std::sqrt(1.0 + 7.94 * x) - 1.254 - 2.0 * x);
        // An ultimate steel strain of 0.09 is used when no hardening values were given.
        const double eps_su = g_Mat.b_HardeningGiven ? g_Mat.HardEpsSu : 0.09;
        g_Mat.ConfEpsCU = 1.4 * rho_s * fyh * eps_su / g_Mat.ConfFcc + 0.004;
        g_Mat.ConfEpsCC = 0.002 * (1.0 + 5.0 * (g_Mat.ConfFcc / fc - 1.0));
        // Initial modulus with f'c in psi: 57 sqrt(psi) gives ksi under US units; the SI factor
        // with f'c converted to psi gives kPa.
        const double ec = us ? 57.0 * std::sqrt(1000.0 * fc) : kEcFactorSI * std::sqrt(kPsiPerKPa * fc);
        // The exponent r exceeds 1 only while Ec is larger than the secant modulus f'cc / eps_cc
        // and that secant is positive; the check below enforces this.
        g_Mat.ConfR = ec / (ec - g_Mat.ConfFcc / g_Mat.ConfEpsCC);
        if (!(std::isfinite(g_Mat.ConfR) && g_Mat.ConfR > 1.0 && std::isfinite(g_Mat.ConfEpsCU) &&
              g_Mat.ConfFcc > 0.0)) {
            defined = false;
            problem = "the confined-concrete curve has no finite exponent r above 1";
        }
    }
    // An empty string marks the confinement as defined; otherwise the first failing check's text
    // is kept for the error message.
    g_Mat.c_ConfinementProblem = defined ? "" : problem;
    // On failure no confinement values are written to the report.
    if (!defined) return;

    Write_Labelled_Real("rho_s", rho_s, "");
    Write_Labelled_Real("ke", ke, "");
    if (us) {
        // The US values are scaled back from ksi to psi for the report.
        Write_Labelled_Real("f'cc", g_Mat.ConfFcc * 1000.0, g_Units.c_UnitStress);
        Write_Labelled_Real("f'l", fl * 1000.0, g_Units.c_UnitStress);
    } else {
        Write_Labelled_Real("f'cc", g_Mat.ConfFcc, g_Section.c_SectUnitStress);
        Write_Labelled_Real("f'l", fl, g_Section.c_SectUnitStress);
    }
    Write_Labelled_Real("Epsilon cc", g_Mat.ConfEpsCC, "");
    Write_Labelled_Real("Epsilon cu", g_Mat.ConfEpsCU, "");
    Write_Labelled_Real("r", g_Mat.ConfR, "");
}

void Setup_Strand_Properties() {
    SectionRecord& rec = Current_Record();
    const bool us = Us_Units();
    // The strand reader keeps fpu and the modulus in the run's stress unit
    // (psi | kPa): ksi for the section analysis under US units.
    g_Section.CurRebarE = us ? rec.SecBarE / 1000.0 : rec.SecBarE;
    g_Section.CurRebarFy = us ? rec.SecStrandFpu / 1000.0 : rec.SecStrandFpu;
    g_Section.CurCover = rec.SecStrandCover;
    g_Mat.PrestressForce = rec.SecPrestressForce;
    g_Mat.PrestressLossFraction = rec.SecPrestressLoss;

    static const char* const kTypeText[7] = {"=    PCI 250",
                                             "=    PCI 270",
                                             "=    PCI 300",
                                             "= Smooth 145 ksi bars",
                                             "= Smooth 160 ksi bars",
                                             "= Deformed bars (150-160 ksi)",
                                             "= Cable Fiber Composite Cable (CFCC)"};
    const int32_t type = rec.i_SecStrandType;
    const bool known = type >= 0 && type <= 6;
    // Strand types 0 to 6 map to steel models 4 to 10; an unknown type keeps the previous steel
    // model and writes no strand-type line.
    if (known) g_Section.i_SteelModel = type + 4;

    Report_Blank(1);
    Report_Line("Prestressing Strand Details:");
    Report_Line(std::string(28, '-'));
    Report_Blank(1);
    if (known) Report_Line(New_Line(g_Files.report).Put("Strand Type").Tab(56).Put(kTypeText[type]).Str());
    const std::string stress_unit = Pad_Right(g_Section.c_SectUnitStress, 8);
    // Stress lines are written with no decimals, in the padded section stress unit.
    Write_Value_Line("Yield Stress, fpu", g_Section.CurRebarFy, 10, 0, stress_unit);
    Write_Value_Line("Elasticity Modulus, Es", g_Section.CurRebarE, 10, 0, stress_unit);
    // Only models 4 to 6 (PCI 250, 270 and 300) have curve text; the other known types write none.
    if (known && g_Section.i_SteelModel == 4) {
        Report_Line("Stress-strain curve defined using PCI 250 7-wire Lo-lax equation");
        Report_Line("If eps > 0.0076, fps (ksi) = 250 - 0.04/(eps-0.0064)");
    } else if (known && g_Section.i_SteelModel == 5) {
        Report_Line("Stress-strain curve defined using PCI 270 7-wire Lo-lax equation");
        Report_Line("If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)");
    } else if (known && g_Section.i_SteelModel == 6) {
        Report_Line("Stress-strain curve defined using grade 300 equation");
        Report_Line("If eps > 0.0088846 fpu (ksi) = 300 - (0.0835/(eps-0.0071)))");
    }

    // The reported count is the record value, written before the clamping below.
    Report_Line(New_Line(g_Files.report).Put("Number of Reinforcing Strands").Tab(56).Put("= ").Int(rec.i_SecNumStrands, 10).Str());
    // The strand arrays hold kMaxBars entries; a larger count is kept
    // to that capacity.
    g_Section.i_CurNumBars = std::clamp(rec.i_SecNumStrands, 0, kMaxBars);
    Write_Value_Line("Cross-sectional Area of Single Strand", rec.SecStrandArea, 10, us ? 3 : 7,
                     Pad_Right(g_Section.c_SectUnitArea, 8));
    Write_Value_Line("Concrete Cover Thickness Over Strands", rec.SecStrandCover, 10, us ? 3 : 5,
                     Pad_Right(g_Section.c_SectUnitLength, 8));

    Report_Blank(1);
    Report_Line("Prestressing Strand Geometry:");
    Report_Line(std::string(29, '-'));
    Report_Blank(1);
    Report_Line("Strand     Diameter       Area            X             Y");
    const std::string unit = g_Units.c_UnitLength;
    Report_Line(New_Line(g_Files.report)
                    .Put("  No.")
                    .Tab(12)
                    .Put(unit)
                    .Tab(29)
                    .Put("sq. " + unit)
                    .Tab(43)
                    .Put(unit)
                    .Tab(57)
                    .Put(unit)
                    .Str());
    Report_Line("------    ---------    ----------    ----------    ----------");
    // Geometry columns use 3 decimals under US units and 6 under SI.
    const int decimals = us ? 3 : 6;
    for (int32_t k = 1; k <= g_Section.i_CurNumBars; ++k) {
        g_Section.CurBarDiameter[k] = rec.SecBarDiameter[k];
        g_Section.CurBarX[k] = rec.SecBarX[k];
        g_Section.CurBarY[k] = rec.SecBarY[k];
        // With automatic strands every strand takes the single-strand area; otherwise each keeps
        // its own bar area.
        g_Section.CurBarArea[k] = rec.b_SecAutoStrands ? rec.SecStrandArea : rec.SecBarArea[k];
        Report_Line(New_Line(g_Files.report)
                        .Int(k, 4)
                        .Fixed(g_Section.CurBarDiameter[k], 14, decimals)
                        .Fixed(g_Section.CurBarArea[k], 14, decimals)
                        .Fixed(g_Section.CurBarX[k], 14, decimals)
                        .Fixed(g_Section.CurBarY[k], 14, decimals)
                        .Str());
    }
}

}  // namespace torvi
