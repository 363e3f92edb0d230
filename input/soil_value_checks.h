// Checks of soil-layer values that no p-y criterion can use, made once the
// input has been read and echoed (values as input: c and Sr psf | kPa; rock
// strengths and moduli, qc, Edmt, Epmt psi | kPa; unit weight pcf | kN/m3;
// Es pci | kN/m3; user p lb/in | kN/m; angles in degrees; blows per foot |
// per 0.3 m).
#pragma once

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
// Refuse_Pending_Negative_Value.
bool Check_Layer_Moduli_Signs(bool criteria_will_run);

// When a kept value is refused, which the block tells the user.
enum class PendingRefusal {
    // Every layer's criterion has been through its nodes without meeting the
    // value where it checks it: it lies below the pile tip, above the pile
    // head, between two nodes, or at a node where the criterion takes another
    // value or does not check it: a node on a layer boundary takes the
    // boundary's value formed from both layers (the other layer's angle,
    // where one of the two friction angles is not above 0; the mean of two
    // clays' c), soft clay does not check c at its top node, and massive
    // rock uses Ei only where Erm is not above 0.
    NoNodeMeetsIt,
    // The end of a pile analysis that never took the criteria through the
    // nodes (no load case, and no stiffness-matrix, pushover or buckling
    // run got there): a node may well meet the value.
    NodesNeverSearched,
};

// Input Data Error No. 58 for the value kept by Check_Layer_Moduli_Signs,
// with the lines that say why the criterion did not refuse it; returns false
// (status 158).  True when none was kept.
bool Refuse_Pending_Negative_Value(PendingRefusal when);

// Forgets the kept value (start of every LGO call).
void Reset_Soil_Value_Checks();

}  // namespace torvi
