// Prestress of a prestressed pile section: uniform concrete prestrain and
// strand prestrain after losses, the axial capacities and cracking load of
// the prestressed section, and the PCI estimate of its moment capacity, with
// their report.  Units of the section analysis (ksi, in, kips | kPa, m, kN);
// the prestressing force of the record is in lb (US) or kN (SI).
#pragma once


namespace torvi {

struct PrestressState {
    double PrestressSteelArea = 0.0;  // strand area summed over the slices
    double ConcretePrestrain = 0.0;   // uniform compressive strain of the concrete (positive)
    double StrandPrestrain = 0.0;     // initial strain of the strands (negative, tension)
};

extern PrestressState g_Prestress;

void Reset_Prestress_State();

// Computes these values, the capacities and the estimate of the current
// prestressed section from its slice areas; sets Runtime Error No. 14 (no
// concrete area) or No. 15 (no strand area).
void Calc_Bending_Strains_Due_To_Prestressing();

}  // namespace torvi
