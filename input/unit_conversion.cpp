// One-time conversion of the input to internal units, run after the input
// echo.  US customary input (IUNITS = 1) gives lengths along the pile and
// depths in ft, undrained shear strengths in psf and unit weights in pcf; the
// engine computes in lb and in (psi, pci).  SI input is already in kN and m
// (millimetre inputs were converted when read), so its routine converts
// nothing.  Every other value of the input is already in internal units.
#include <algorithm>

#include "core/unit_factors.h"
#include "input/input_model.h"
#include "input/unit_conversion.h"

namespace torvi {

namespace {

template <typename Array>
void Scale_Slots(Array& values, int first, int last, double factor) {
    for (int i = first; i <= last; ++i) values[i] *= factor;
}

// Division, not multiplication by the reciprocal: 500 psf must become
// exactly 500 / 144 psi, the bound that the clay criteria compare with.
template <typename Array>
void Divide_Slots(Array& values, int first, int last, double divisor) {
    for (int i = first; i <= last; ++i) values[i] /= divisor;
}

// ft -> in, psf -> psi, pcf -> pci, in the order of the engine's table.
void Convert_US_Customary() {
    SoilProfileData& soil = g_Input.SoilProfile;
    SectionsData& sections = g_Input.Sections;

    sections.PileLength *= kInchesPerFoot;
    soil.GroundSurfaceDepth *= kInchesPerFoot;
    Scale_Slots(soil.XLayerTop, 1, kMaxLayerSlots, kInchesPerFoot);
    Scale_Slots(soil.XLayerBottom, 1, kMaxLayerSlots, kInchesPerFoot);
    Scale_Slots(soil.StrengthDepth, 1, kMaxPropertyPoints, kInchesPerFoot);
    Scale_Slots(soil.GammaDepth, 1, kMaxPropertyPoints, kInchesPerFoot);
    Divide_Slots(soil.StrengthC, 1, kMaxPropertyPoints, kSquareInchesPerSquareFoot);
    Divide_Slots(soil.StrengthSr, 1, kMaxPropertyPoints, kSquareInchesPerSquareFoot);
    Divide_Slots(soil.GammaEff, 1, kMaxPropertyPoints, kCubicInchesPerCubicFoot);

    // Rock strength of WeakRock (10) and Vuggy LS (11) layers is given in psi:
    // undo the division above.
    const int32_t layers = std::clamp(soil.i_Number_of_Layers, 0, kMaxLayers);
    for (int32_t a = 1; a <= layers; ++a) {
        const int32_t model = soil.i_SoilLayer_py_Type[a];
        if (model != 10 && model != 11) continue;
        soil.StrengthC[2 * a - 1] *= kSquareInchesPerSquareFoot;
        soil.StrengthC[2 * a] *= kSquareInchesPerSquareFoot;
    }

    // SoilMoveDepth[k][b]: points 1..100 of profiles 0..100.
    for (int k = 1; k <= kMaxSoilMovePoints; ++k)
        Scale_Slots(g_Input.SoilMovements.SoilMoveDepth[k], 0, kMaxSoilMoveProfiles, kInchesPerFoot);

    Scale_Slots(sections.PilePropX, 1, kMaxPilePropPoints, kInchesPerFoot);

    PYOutputDepthData& py = g_Input.PYOutputDepths;
    const int32_t depths = std::clamp(py.i_NumPYOutputDepths, 0, kMaxPYOutputDepths);
    for (int32_t k = 1; k <= depths; ++k) py.SpecifiedPYDepth[k].Depth *= kInchesPerFoot;

    Scale_Slots(g_Input.PYModifiers.PMultDepth, 1, kMaxPYModPoints, kInchesPerFoot);
    for (int f = 1; f <= kMaxPropertyPoints; ++f) soil.UserPY_p[f][0] *= kInchesPerFoot;

    for (int s = 1; s <= kMaxSections; ++s) {
        SectionRecord& r = sections.SectionData[s];
        r.SecLength *= kInchesPerFoot;
        r.SecTopDepth *= kInchesPerFoot;
        r.SecBottomDepth *= kInchesPerFoot;
    }
}

}  // namespace

void Convert_Input_Units_English() {
    if (g_Input.Reader.b_UnitsConverted) return;
    if (g_Input.Options.IUNITS == 1) Convert_US_Customary();
    g_Input.Reader.b_UnitsConverted = true;
}

void Convert_Input_Units_SI() {
    // SI input is in internal units already; other unit codes convert nothing.
    g_Input.Reader.b_UnitsConverted = true;
}

}  // namespace torvi
