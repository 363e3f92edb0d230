// Prestress strains after losses, capacities of the prestressed section and
// the PCI estimate of its moment capacity.  Section units: ksi, in, kips,
// in-kips (US) or kPa, m, kN, kN-m (SI); the prestressing force is in lb (US)
// or kN (SI).
#include "section/prestress.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "core/unit_labels.h"
#include "input/input_model.h"
#include "section/material_constants.h"
#include "section/section_report_lines.h"
#include "section/section_state.h"
#include "section/slice_grid.h"
#include "section/stress_laws.h"

namespace torvi {

constinit PrestressState g_Prestress;

// Destroys and re-constructs the global, restoring every field to its default of 0.
void Reset_Prestress_State() {
    std::destroy_at(&g_Prestress);
    std::construct_at(&g_Prestress);
}

namespace {

// Writes the label and value in a 12-wide field with the given decimals, followed by the tail
// text.
void Value_Line(const std::string& label, double value, int decimals, const std::string& tail) {
    Write_Labelled_Fixed(label, value, 12, decimals, tail);
}

// Coefficient k of Mn = k D As fpu and the equation text printed with it.
struct MomentEstimate {
    double k;
    const char* text;
};

// PCI coefficient of the moment estimate by construction kind and input code.
MomentEstimate Estimate_For(int32_t kind, int32_t code) {
    // Any kind and code pair other than these six gives k = 0, so the estimate is 0 with empty
    // text.
    if (kind == 6 && code == 5) return {0.32, "Mn = 0.32 D As fpu "};
    if (kind == 7 && code == 6) return {0.34, "Mn = 0.34 D As fpu"};
    if (kind == 8 && code == 9) return {0.32, "Mn = 0.32 D As fpu"};
    if (kind == 8 && code == 7) return {0.37, "Mn = 0.37 D As fpu"};
    if (kind == 9 && code == 10) return {0.34, "Mn = 0.34 D As fpu"};
    if (kind == 9 && code == 8) return {0.38, "Mn = 0.38 D As fpu"};
    return {0.0, ""};
}

}  // namespace

void Calc_Bending_Strains_Due_To_Prestressing() {
    // The slice count is clamped to 0..kNumSlices before summing the concrete and strand areas.
    const int32_t n = std::clamp(g_Section.NumSlices, 0, kNumSlices);
    double ac = 0.0, as = 0.0;
    for (int32_t i = 1; i <= n; ++i) {
        ac += g_Slices.SliceAreaConcrete[i];
        as += g_Slices.SliceAreaRebar[i];
    }
    // Stored before the checks, so it is set even when the run stops with error 15.
    g_Prestress.PrestressSteelArea = as;
    if (ac <= 0.0) {
        Write_Catalogue_Block("RUN014", {Format_Fixed(ac, 0, 5, g_Files.report.comma)}, {&g_Files.report});
        Stop_Run_With_Error(Runtime_Error_Name(14), 214);
        return;
    }
    if (as <= 0.0) {
        Write_Catalogue_Block("RUN015", {Format_Fixed(as, 0, 5, g_Files.report.comma)}, {&g_Files.report});
        Stop_Run_With_Error(Runtime_Error_Name(15), 215);
        return;
    }
    g_SliceStates.SliceStrain.fill(0.0);

    const bool us = g_Section.i_SectionUnits == 1;
    // The record's force is in lb under US units, and dividing by 1000 gives kips. SI forces are
    // already kN.
    const double force_factor = us ? 1000.0 : 1.0;  // lb per kip under US units
    const double ec = g_Mat.ConcEc;
    const double es = g_Section.CurRebarE;
    const double fpu = g_Section.CurRebarFy;
    const double fc = g_Section.CurFc;
    // The effective force loads the concrete in compression and the strands in equal tension. For
    // example, 500000 lb with a loss of 0.2 gives 400 kips. With Ac 200 in2 and Ec 4000 ksi the
    // concrete prestrain is 0.0005; with As 3 in2 and Es 28500 ksi the strand prestrain is about
    // -0.00468.
    const double pe = (1.0 - g_Mat.PrestressLossFraction) * g_Mat.PrestressForce;
    g_Prestress.ConcretePrestrain = pe / (force_factor * ac * ec);
    g_Prestress.StrandPrestrain = -pe / (force_factor * as * es);
    const double eps_c = g_Prestress.ConcretePrestrain;
    const double eps_s = g_Prestress.StrandPrestrain;
    const double fpc = eps_c * ec;
    const double ag = ac + as;
    // Prestress lowers the compression capacity. With fc 6 ksi, fpc 2 ksi and Ag 203 in2: (5.1 -
    // 1.2) * 203 = 791.7 kips. The tension capacity is the strand breaking force, negative.
    g_Section.NomAxialCompCap = (0.85 * fc - 0.60 * fpc) * ag;
    g_Section.NomAxialTensCap = -as * fpu;
    const double eps_t = g_Mat.ConcEpsCrack;
    // Cracking load is the concrete force at the cracking strain plus the strand force at the
    // cracking strain shifted by the strand prestrain.
    g_Mat.CrackingLoad = ac * ec * eps_t + (eps_t + eps_s) * as * es;

    // The section record index is clamped into 1..kMaxSections.
    const SectionRecord& rec = g_Input.Sections.SectionData[std::clamp(g_Run.i_CurrentSection, 1, kMaxSections)];
    const MomentEstimate estimate = Estimate_For(g_Section.i_SectionKind, rec.i_SecType);
    const double mn = estimate.k * g_Slices.SectionDepth * as * fpu;

    // Everything above is recomputed on every call. Once b_PrestressStrainsDone is set, the report
    // below is skipped.
    if (g_Section.b_PrestressStrainsDone) return;
    const std::string force = " " + Pad_Right(g_Section.c_SectUnitForce, 8);
    const std::string force_trim = " " + Trim_Right(g_Section.c_SectUnitForce);
    const std::string stress_trim = " " + Trim_Right(g_Section.c_SectUnitStress);
    const std::string area = " sq." + Pad_Right(g_Section.c_SectUnitLength, 8);
    Report_Blank(1);
    Report_Line("Computation of Loss of Prestress:");
    Report_Line(std::string(33, '-'));
    Report_Blank(1);
    // Forces are divided by force_factor, so they print in kips under US units.
    Value_Line("Initial Prestressing Force", g_Mat.PrestressForce / force_factor, 3, force);
    Value_Line("Fraction of Loss of Prestress", rec.SecPrestressLoss, 3, "");
    Value_Line("Effective Prestressing Force After Losses", pe / force_factor, 3, force);
    Value_Line("Area of Concrete, Ac      ", ac, us ? 3 : 6, area);
    Value_Line("Area of Steel, As         ", as, us ? 3 : 6, area);
    Value_Line("Stress in Concrete After Losses, f_pc", fpc, 3, stress_trim);
    Value_Line("Stress in Steel After Losses", eps_s * es, 3, stress_trim);
    Value_Line("Compressive Strain in Concrete After Losses", eps_c, 7, "");
    Value_Line("Tensile Strain in Steel After Losses", eps_s, 7, "");
    Value_Line("Axial Tension Load for Cracking of Concrete", g_Mat.CrackingLoad, 3, force_trim);
    Report_Blank(1);
    Report_Line("Estimated Structural Capacities Computed Using PCI Equations:");
    Report_Line(std::string(61, '-'));
    Report_Blank(1);
    Value_Line("Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag", g_Section.NomAxialCompCap, 3, force);
    // The unfactored load capacity is computed only for this line and is not stored.
    Value_Line("Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag", ag * (0.33 * fc - 0.27 * fpc), 3, force);
    Value_Line("Axial Capacity in Tension, Nt = As fpu", g_Section.NomAxialTensCap, 3, force);
    Value_Line("Nom. Moment Capacity, " + Trim_Right(estimate.text), mn, 3,
               " " + Trim_Right(g_Units.c_UnitMomentSection));
    Report_Blank(1);
    Report_Line("Note:  The estimate of nominal moment capacity is based on equations that    ");
    Report_Line("assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   ");
    Report_Line("of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   ");
    Report_Line("zero. When input values for these factors are different, the estimated value ");
    Report_Line("of nominal moment capacity will differ from the capacity computed by Torvi   ");
    Report_Line("and should be considered only as an approximate check.");
    Report_Blank(1);
    // Set only after the full report, so an error stop above leaves it unset.
    g_Section.b_PrestressStrainsDone = true;
}

}  // namespace torvi
