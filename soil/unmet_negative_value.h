// The late refusal of a negative soil value that the criterion of its layer
// refuses itself where a node meets it, but that no criterion refused: the
// block of Input Data Error No. 58 says why, with the depths (ft | m as the
// report prints them) of the span where the value is negative and of the
// nodes around it or in it.  Depths are computed in internal units (in | m).
#pragma once

namespace torvi {

// When the kept value is refused.
enum class UnmetNegativeValue {
    // Every layer's criterion has been through the nodes of its layer (the
    // first pass of an analysis) without meeting the value where it checks
    // it.
    AfterEveryLayer,
    // At the end of a pile analysis that took no criterion through the nodes
    // (no load case, and no stiffness-matrix, pushover or buckling run got
    // there).
    AtTheEnd,
};

// Input Data Error No. 58 for the value kept by Check_Layer_Moduli_Signs
// (input/soil_value_checks.h), when one was kept, with the lines that say why
// the criterion did not refuse it.  No node of the layer where the value is
// negative is one where the criterion checks it: where the value is
// negative (only below the pile tip, only above the pile head, only between
// two nodes), or what each node there does instead (a node on the layer's
// top boundary takes the value the lookup of the kind forms there, from both
// layers or from one, or none; a node on its bottom boundary belongs to the
// layer below; soft clay does not check c
// at its top node; massive rock uses Ei only where Erm is not above 0).  At
// the end of a run that never searched the nodes, a node where the criterion
// would refuse the value is named instead, when there is one.  The lookups of
// the values at the nodes write nothing.  The node maps are made again for
// the nodes as placed at the end of a run.  Status: 158 when a value was
// kept; unchanged otherwise.
void Refuse_Unmet_Negative_Value(UnmetNegativeValue when);

}  // namespace torvi
