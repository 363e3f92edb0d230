// Stress-strain laws of concrete, bars, strands and steel shapes for one
// trial state of the current section.  Stresses in ksi (US) or kPa (SI),
// compression positive.
#include "section/stress_laws.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/run_state.h"
#include "input/input_model.h"
#include "section/material_constants.h"
#include "section/mphi_state.h"
#include "section/prestress.h"

namespace torvi {

// One trial state of slice strains, stresses and yield flags. The functions below fill it in
// place, and each stress routine overwrites only the entries it computes.
constinit SliceStressState g_SliceStates;

// Destroying and rebuilding the object in place returns every member to its default initializer,
// without assigning each array by hand.
void Reset_Slice_Stress_State() {
    std::destroy_at(&g_SliceStates);
    std::construct_at(&g_SliceStates);
}

namespace {

constexpr double kKsiToKPa = 6894.757291;
constexpr double kCrushingStrain = 0.0038;  // ordinary concrete carries no stress beyond it
constexpr double kCrushedStress = 0.001;    // stress left in crushed concrete

// Every slice loop runs 1..Slice_Count(), and the arrays are sized kNumSlices + 1. The clamp keeps
// loops inside the arrays, and a negative NumSlices gives no iterations at all.
int32_t Slice_Count() { return std::clamp(g_Section.NumSlices, 0, kNumSlices); }

// Strain of the extreme tension fibre at the current neutral-axis depth.
double Extreme_Tension_Strain() {
    // This uses the same linear law as Compute_Slice_Strains, evaluated at the bottom face.
    // Example: curvature 0.001, neutral axis 0.2 and depth 0.5 give -0.0003, a tension strain
    // because compression is positive.
    return Current_Curvature() * (g_MPhi.NeutralAxisDepth - g_Slices.SectionDepth);
}

// Tension branch shared by the concrete laws: the parabola until it passes
// the modulus of rupture, then zero for this slice and every deeper one.
double Tension_Branch(double e, bool* cracked, bool axial_tension_test) {
    // The flag is shared across the loop of the calling routine, which runs from slice 1 at the
    // top downward. Once one slice cracks, every deeper tension slice in the same pass returns
    // zero.
    if (*cracked) return 0.0;
    if (axial_tension_test && g_SliceStates.b_AxialTensionCracked) {
        *cracked = true;
        return 0.0;
    }
    const double x = std::fabs(e) / g_Mat.ConcEps0;
    // t is negative in tension. At x = 0.5 it is -0.75 f'c, and cracking is decided by comparing t
    // with ConcFr.
    const double t = -g_Section.CurFc * (2.0 * x - x * x);
    if (t < g_Mat.ConcFr) {
        *cracked = true;
        return 0.0;
    }
    return t;
}

// Compression branch of the ordinary concrete: parabola to f'c at ConcEps0,
// straight line to 0.85 f'c at 0.0038, crushed beyond.
double Ordinary_Compression(double e) {
    const double fc = g_Section.CurFc;
    const double eps0 = g_Mat.ConcEps0;
    // Example with f'c = 4 and ConcEps0 = 0.002, at e = 0.003: x = 1.5, so the straight line gives
    // 4 - 0.6 × 0.001 / 0.0018 ≈ 3.67. At e = 0.0038 the line reaches 3.4, which is 0.85 f'c.
    if (e > kCrushingStrain) return kCrushedStress;
    const double x = e / eps0;
    if (x < 1.0) return fc * (2.0 * x - x * x);
    if (kCrushingStrain > eps0) return fc - 0.15 * fc * (e - eps0) / (kCrushingStrain - eps0);
    // If ConcEps0 is at least 0.0038 there is no falling line, and the stress stays at f'c up to
    // crushing.
    return fc;
}

// Ordinary concrete law over all slices into `stress`.
void Ordinary_Concrete_Law(std::array<double, kNumSlices + 1>& stress) {
    // If the bottom fibre, with the concrete prestrain added, is already past the cracking strain,
    // the pass starts cracked and every tension slice gets zero.
    bool cracked = Extreme_Tension_Strain() + g_Prestress.ConcretePrestrain < g_Mat.ConcEpsCrack;
    for (int32_t i = 1; i <= Slice_Count(); ++i) {
        const double e = g_SliceStates.SliceStrain[i];
        stress[i] = e <= 0.0 ? Tension_Branch(e, &cracked, true) : Ordinary_Compression(e);
    }
    g_SliceStates.b_ConcreteCracked = cracked;
}

// Elastic-perfectly plastic steel over slices first..last.
void Elastic_Plastic_Steel(double e_mod, double fy, int32_t first, int32_t last,
                           std::array<double, kNumSlices + 1>& stress, std::array<bool, kNumSlices + 1>& at_yield) {
    // Clamping to 1..Slice_Count() makes unset ranges harmless. With top and bottom both 0, last
    // becomes 0 and no slice is written.
    first = std::max(first, 1);
    last = std::min(last, Slice_Count());
    for (int32_t i = first; i <= last; ++i) {
        double s = e_mod * g_SliceStates.SliceStrain[i];
        at_yield[i] = false;
        if (s > fy) {
            s = fy;
            at_yield[i] = true;
        }
        if (s < -fy) {
            s = -fy;
            at_yield[i] = true;
        }
        stress[i] = s;
    }
}

// strict_lower only decides whether e = -limit itself falls in the linear band. Beyond the band,
// the tension side mirrors the compression side, but only the positive side can be capped at the
// plateau. Example, case 5 at ep = 0.01: 270 - 0.04 / 0.003 ≈ 256.7 ksi.
double Symmetric_Curve(double e, double limit, bool strict_lower, double plateau, double offset, double coef,
                       bool cap_positive) {
    // Linear 28500 e' within the band, the PCI hyperbola beyond it.
    const bool in_band = strict_lower ? (e > -limit && e <= limit) : (e >= -limit && e <= limit);
    if (in_band) return 28500.0 * e;
    if (e > limit) {
        const double s = plateau - coef / (e - offset);
        return cap_positive ? std::min(plateau, s) : s;
    }
    return -(plateau - coef / (std::fabs(e) - offset));
}

// Size code of the first strand of the section record.
int32_t First_Strand_Size() {
    // Clamping the section number keeps the lookup inside SectionData even when no section is
    // current.
    const int32_t s = std::clamp(g_Run.i_CurrentSection, 1, kMaxSections);
    return g_Input.Sections.SectionData[s].i_SecStrandSizes[1];
}

}  // namespace

void Compute_Slice_Strains(const double& curvature, const double& depth) {
    // Strain grows linearly with height above the neutral axis and is positive (compression) above
    // it. Example: depth 0.2, centre 0.05 and curvature 0.01 give 0.0015.
    for (int32_t i = 1; i <= Slice_Count(); ++i)
        g_SliceStates.SliceStrain[i] = (depth - g_Slices.SliceCenterY[i]) * curvature;
}

void Compute_Concrete_Stress() {
    // Concrete models other than these two leave SliceStress as it was.
    if (g_Section.i_ConcreteModel == ConcreteModels::ConcreteLaw) {
        Ordinary_Concrete_Law(g_SliceStates.SliceStress);
    } else if (g_Section.i_ConcreteModel == ConcreteModels::NoConcrete) {
        g_SliceStates.SliceStress.fill(0.0);
    }
}

void Compute_Cover_Concrete_Stress() { Ordinary_Concrete_Law(g_SliceStates.SliceStressCover); }

void Compute_Confined_Core_Stress() {
    // Unlike the ordinary law, the crack test here ignores the concrete prestrain. A first pass
    // sets the tension slices, so the crack flag spreads downward before the compression pass. The
    // two passes write disjoint sets of slices.
    bool cracked = Extreme_Tension_Strain() < g_Mat.ConcEpsCrack;
    auto& stress = g_SliceStates.SliceStressConfined;
    for (int32_t i = 1; i <= Slice_Count(); ++i) {
        const double e = g_SliceStates.SliceStrain[i];
        if (e <= 0.0) stress[i] = Tension_Branch(e, &cracked, true);
    }
    g_SliceStates.b_ConcreteCracked = cracked;
    const double r = g_Mat.ConfR;
    for (int32_t i = 1; i <= Slice_Count(); ++i) {
        const double e = g_SliceStates.SliceStrain[i];
        if (e <= 0.0) continue;
        if (e <= g_Mat.ConfEpsCU) {
            const double x = e / g_Mat.ConfEpsCC;
            // Confined curve: x = e / ConfEpsCC, shaped by ConfR. At x = 1 it gives exactly
            // ConfFcc. Past ConfEpsCU the slice is crushed.
            stress[i] = g_Mat.ConfFcc * x * r / (r - 1.0 + std::pow(x, r));
        } else {
            stress[i] = kCrushedStress;
        }
    }
}

void Compute_Core_Concrete_Stress() {
    if (g_Section.i_CoreConcreteModel != ConcreteModels::ConcreteLaw) return;
    // This starts from the crack flag left by the concrete law that ran last. It therefore has to
    // be called after that law for the same strains, or it would use a stale state.
    bool cracked = g_SliceStates.b_ConcreteCracked;
    if (Extreme_Tension_Strain() + g_Prestress.ConcretePrestrain < g_Mat.ConcEpsCrack) cracked = true;
    const double fc = g_Section.CurFc;
    const double eps0 = g_Mat.ConcEps0;
    auto& stress = g_SliceStates.SliceStressInsideCore;
    for (int32_t i = 1; i <= Slice_Count(); ++i) {
        const double e = g_SliceStates.SliceStrain[i];
        if (e <= 0.0) {
            // Passing false skips the axial-tension flag, so only the strain test and the flag
            // carried in can crack the core.
            stress[i] = Tension_Branch(e, &cracked, false);
        } else if (e <= kCrushingStrain && e <= 2.0 * eps0) {
            const double x = e / eps0;
            stress[i] = fc * (2.0 * x - x * x);
        } else {
            // Past the end of the parabola (2 ConcEps0) the concrete in the
            // core is taken as crushed, like any concrete beyond 0.0038: the
            // continued parabola would pull in compression.
            stress[i] = kCrushedStress;
        }
    }
    g_SliceStates.b_ConcreteCracked = cracked;
}

// at_yield is only ever set to true here, so the caller must clear it first. Models 4 to 10 act on
// the strain plus the strand prestrain.
double Reinforcement_Stress_At(double e, bool* at_yield) {
    const int32_t model = g_Section.i_SteelModel;
    const bool si = g_Section.i_SectionUnits == 2;
    if (model == SteelModels::ReinforcingBars) {
        double s = g_Section.CurRebarE * e;
        const double fy = g_Section.CurRebarFy;
        if (s > fy) {
            s = fy;
            *at_yield = true;
        }
        if (s < -fy) {
            s = -fy;
            *at_yield = true;
        }
        return s;
    }
    if (model < 4 || model > 10) return 0.0;
    const double ep = e + g_Prestress.StrandPrestrain;
    double ksi = 0.0;
    switch (model) {
        case 4: ksi = Symmetric_Curve(ep, 0.0076, true, 250.0, 0.0064, 0.04, false); break;
        case 5: ksi = Symmetric_Curve(ep, 0.0086, false, 270.0, 0.007, 0.04, true); break;
        case 6: ksi = Symmetric_Curve(ep, 0.0088846, true, 300.0, 0.0071, 0.0835, true); break;
        // Example: ep = 0.006 gives 174 ksi, which clamps to 145 ksi. Under SI this becomes about
        // 999,740 kPa.
        case 7: ksi = std::clamp(29000.0 * ep, -145.0, 145.0); break;
        case 8: ksi = std::clamp(29000.0 * ep, -160.0, 160.0); break;
        case 9: {
            // Deformed high-strength bars: yield stress of the size of the
            // first bar, from the strand table.
            const int32_t size = First_Strand_Size();
            // Sizes 0 to 5 index the table, and the value read is divided by 1000. Any other size
            // falls back to 150.
            const double fy = size >= 0 && size <= 5 ? kStrandTable.Type5Fpu[static_cast<std::size_t>(size)] / 1000.0
                                                     : 150.0;
            ksi = std::clamp(29000.0 * ep, -fy, fy);
            break;
        }
        case 10: {
            // Fibre-composite cable: linear to rupture in either direction.
            const int32_t size = First_Strand_Size();
            double e_mod = 0.0, fu = 0.0;
            // Out-of-range sizes leave the modulus at zero, and the function then returns zero
            // stress.
            if (size >= 0 && size < kMaxStrandSizeCodes) {
                const auto k = static_cast<std::size_t>(size);
                e_mod = si ? kStrandTable.CfccE_SI[k] : kStrandTable.CfccE_US[k];
                fu = si ? kStrandTable.CfccFpuSI[k] : kStrandTable.CfccFpuUS[k] / 1000.0;
            }
            if (e_mod <= 0.0) return 0.0;
            const double limit = fu / e_mod;
            // This value is returned without the ksi-to-kPa conversion. Its units are those of the
            // table entries picked for the current unit system.
            return ep > -limit && ep <= limit ? e_mod * ep : 0.0;
        }
        default: break;
    }
    return si ? ksi * kKsiToKPa : ksi;
}

void Compute_Reinforcement_Stress() {
    // Both arrays are cleared first, so an unsupported model leaves zero stress and no yield.
    g_SliceStates.SliceStressRebar.fill(0.0);
    g_SliceStates.RebarAtYield.fill(false);
    const int32_t model = g_Section.i_SteelModel;
    if (model != SteelModels::ReinforcingBars && (model < 4 || model > 10)) return;
    for (int32_t i = 1; i <= Slice_Count(); ++i) {
        bool at_yield = false;
        g_SliceStates.SliceStressRebar[i] = Reinforcement_Stress_At(g_SliceStates.SliceStrain[i], &at_yield);
        g_SliceStates.RebarAtYield[i] = at_yield;
    }
}

void Compute_Rebar_Stress_Strain_Hardening() {
    g_SliceStates.SliceStressRebar.fill(0.0);
    g_SliceStates.RebarAtYield.fill(false);
    // Without hardening data, the same bilinear law is used over every slice.
    if (!g_Mat.b_HardeningGiven) {
        Elastic_Plastic_Steel(g_Section.CurRebarE, g_Section.CurRebarFy, 1, Slice_Count(), g_SliceStates.SliceStressRebar,
                              g_SliceStates.RebarAtYield);
        return;
    }
    const double fy = g_Section.CurRebarFy;
    const double e_mod = g_Section.CurRebarE;
    const double eps_y = fy / e_mod;
    const double sh = g_Mat.HardEpsSh, su = g_Mat.HardEpsSu, ratio = g_Mat.HardStressRatio;
    const double r = su - sh;
    for (int32_t i = 1; i <= Slice_Count(); ++i) {
        const double e = g_SliceStates.SliceStrain[i];
        const double a = std::fabs(e);
        const double sign = e < 0.0 ? -1.0 : 1.0;
        double s;
        // A slice counts as yielded from eps_y on, including the exact yield strain and every
        // hardening region.
        if (a >= eps_y) g_SliceStates.RebarAtYield[i] = true;
        if (a <= eps_y) {
            s = e_mod * e;
        } else if (a <= sh) {
            s = sign * fy;
        } else if (a <= su) {
            // Park's strain-hardening curve from the onset of hardening to the
            // ultimate strain.
            const double d = a - sh;
            const double q = 30.0 * r + 1.0;
            const double m = (ratio * q * q - 60.0 * r - 1.0) / (15.0 * r * r);
            // At d = 0 this gives fy × (2 / 2) = fy, so the curve starts where the plateau ends.
            s = sign * fy * ((m * d + 2.0) / (60.0 * d + 2.0) + d * (60.0 - m) / (2.0 * q * q));
        } else {
            // Past the ultimate strain the stress stays at ratio × fy, with no drop.
            s = sign * ratio * fy;
        }
        g_SliceStates.SliceStressRebar[i] = s;
    }
}

void Compute_Core_Stress() {
    // A pipe core with no wall keeps its old stresses and flags.
    if (g_Section.CoreWallThickness <= 0.0) return;
    Elastic_Plastic_Steel(g_Section.ShapeE, g_Section.ShapeFy, g_Slices.i_CoreTopSlice, g_Slices.i_CoreBottomSlice,
                          g_SliceStates.SliceStressCore, g_SliceStates.CoreAtYield);
}

void Compute_HPile_Stress() {
    // The H shape shares SliceStressCore and CoreAtYield with the pipe core, and only one of the
    // two is ever computed for a section.
    Elastic_Plastic_Steel(g_Section.ShapeE, g_Section.ShapeFy, g_Slices.i_HPTopSlice, g_Slices.i_HPBottomSlice,
                          g_SliceStates.SliceStressCore, g_SliceStates.CoreAtYield);
}

void Compute_Casing_Stress() {
    Elastic_Plastic_Steel(g_Section.CurSteelE, g_Section.CurSteelFy, 1, Slice_Count(), g_SliceStates.SliceStressCasing,
                          g_SliceStates.CasingAtYield);
}

// This reads the flags of the last stress computation. A flag counts only in slices that actually
// hold that steel, so yield in an empty slice is ignored.
bool Steel_At_Yield_In_Last_State() {
    using namespace SectionTypes;
    const int32_t type = g_Section.i_SectionType;
    const bool casing = type == DrilledShaftWithPermanentCasing || type == DrilledShaftWithCasingAndCore || type == SteelPipePile ||
                        type == DrilledShaftWithCasingAndHStrongCore || type == DrilledShaftWithCasingAndHWeakCore;
    const bool pipe_core = type == SquarePileWithCore || type == DrilledShaftWithPipeInsert ||
                           type == DrilledShaftWithCasingAndCore || type == CompositePile;
    const bool h_shape = type == DrilledShaftWithCasingAndHStrongCore || type == DrilledShaftWithCasingAndHWeakCore || type == SteelHStrongPile ||
                         type == SteelHWeakPile;
    for (int32_t i = 1; i <= Slice_Count(); ++i) {
        if (g_SliceStates.RebarAtYield[i] && g_Slices.SliceAreaRebar[i] > 0.0 && g_Section.i_CurNumBars >= 1) return true;
        if (casing && g_SliceStates.CasingAtYield[i] && g_Slices.SliceAreaCasing[i] > 0.0 &&
            g_Section.CurWallThickness > 0.0)
            return true;
    }
    // Only the slices of the core range are scanned, clamped to the grid as in
    // Elastic_Plastic_Steel.
    if (pipe_core && g_Section.CoreWallThickness > 0.0) {
        for (int32_t i = std::max(1, g_Slices.i_CoreTopSlice); i <= std::min(Slice_Count(), g_Slices.i_CoreBottomSlice); ++i)
            if (g_SliceStates.CoreAtYield[i] && g_Slices.SliceAreaCore[i] > 0.0) return true;
    }
    if (h_shape) {
        for (int32_t i = std::max(1, g_Slices.i_HPTopSlice); i <= std::min(Slice_Count(), g_Slices.i_HPBottomSlice); ++i)
            if (g_SliceStates.CoreAtYield[i] && g_Slices.HPSliceArea[i] > 0.0) return true;
    }
    return false;
}

}  // namespace torvi
