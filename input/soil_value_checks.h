// Checks of soil-layer values that no p-y criterion can use, made once the
// input has been read and echoed (values as input: c and Sr psf | kPa; rock
// strengths and moduli, qc, Edmt, Epmt psi | kPa; unit weight pcf | kN/m3;
// Es pci | kN/m3; user p lb/in | kN/m; angles in degrees; blows per foot |
// per 0.3 m).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace torvi {

// Input Data Error No. 58 for the first negative layer value, layer by
// layer, top line before bottom line, in the order of the line's items:
//  - a value that enters the soil modulus linearly, so that a negative value
//    is a negative modulus: the cone tip resistance of loess, the value of
//    the field test a Piedmont residual-soil layer uses (N60, qc, Edmt or
//    Epmt), the modulus of an elastic subgrade, the soil resistance p of a
//    point of a user-input p-y curve;
//  - a strength, strain, modulus or unit weight that cannot be negative: the
//    effective unit weight of every layer; J of soft clay with J; the blow
//    count of hybrid liquefied sand; the intact modulus Ei of massive rock
//    beside a rock mass modulus above 0 at both ends of the layer (no node
//    uses Ei there);
//  - epsilon-50 of the clays and of hybrid liquefied sand and Sr of hybrid
//    liquefied sand, for which 0 asks the criterion for its default, against
//    a positive value at the other end of the layer;
//  - with `criteria_will_run` false (a run of the bending properties only,
//    where no criterion sees the soil), also the values below.
// Values the criterion does not use, and values for which the criterion
// gives 0 or less a meaning (the modulus k of the sands, stiff clays and
// cemented silt), are not checked here.  The block names the layer, the
// value and where it was given, goes to the report and the run-message file,
// and the function returns false (status 158).
//
// A pile analysis leaves to the criteria the values they refuse themselves
// with an input error of their own, at the first node or printed depth where
// the value they use is negative: c of the clays and of cemented silt; the
// friction angle of the sands and of cemented silt; the uniaxial compressive
// strength, the initial modulus Eir and the strain factor krm of weak rock;
// the compressive strength of vuggy limestone; the compressive strength, the
// rock mass modulus and (where that modulus is not above 0 at both ends) the
// intact modulus of massive rock.  The first such value is kept for
// Refuse_Pending_Negative_Value, called when no criterion refused it: no
// node met it where the criterion checks it, or the run took no criterion
// through the nodes (soil/unmet_negative_value.h).
bool Check_Layer_Moduli_Signs(bool criteria_will_run);

// What a kept value is: which lookup gives the criterion of its layer the
// value at a node, and where the criterion checks it.
enum class KeptKind {
    None,
    Cohesion,             // c of the clays and of cemented silt (psf | kPa as input)
    FrictionAngle,        // of the sands and of cemented silt
    RockStrength,         // uniaxial compressive strength of weak rock and vuggy limestone
    MassiveRockStrength,  // uniaxial compressive strength of massive rock
    InitialModulusEir,    // of weak rock
    StrainFactorKrm,      // of weak rock
    IntactModulusEi,      // of massive rock, used where Erm is not above 0
    RockMassModulusErm,   // of massive rock
};

// The value kept by Check_Layer_Moduli_Signs (layer 0: none).
struct KeptNegativeValue {
    int32_t layer = 0;
    KeptKind kind = KeptKind::None;
    const char* model = "";  // the layer's model as the block names it ("soft clay")
    // The value at the layer's top and at its bottom as the input model holds
    // them now (in internal units once the input has been converted).
    double top = 0.0, bottom = 0.0;
};
KeptNegativeValue Kept_Negative_Value();

// A value of the kept kind held in internal units, as the block gives the
// input value: "497.500 psf" for a c of 3.455 psi.
std::string Kept_Value_Text(double value);

// One block of the catalogue with its values (at most four; unused ones are
// left empty).
struct CatalogueLines {
    std::string_view key;
    std::array<std::string, 4> values;
};

// Input Data Error No. 58 for the value kept by Check_Layer_Moduli_Signs,
// which the criterion of its layer did not refuse, with the blocks of `why`
// (the lines that say why) between the problem and the solution; returns
// false (status 158).  True when none was kept.
bool Refuse_Pending_Negative_Value(const std::vector<CatalogueLines>& why);

// Forgets the kept value (start of every LGO call).
void Reset_Soil_Value_Checks();

}  // namespace torvi
