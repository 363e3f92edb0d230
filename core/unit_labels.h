// Unit label texts of the report: fixed-width texts chosen once per run from
// the unit system (1 US customary, 2 SI, 3 generic force F and length L).
#pragma once

#include <cstdint>
#include <string>

namespace torvi {

struct UnitLabels {
    std::string c_UnitSlash, c_UnitDash, c_UnitSquared, c_UnitCubed, c_UnitFourth, c_UnitPower;
    std::string c_UnitFeet;             // 2: depths US input gives in feet
    std::string c_UnitInch;             // 2: small lengths of printed p-y curves
    std::string c_UnitLength;           // 3
    std::string c_UnitForce;            // 3
    std::string c_UnitStress;           // 4
    std::string c_UnitPressure;         // 4
    std::string c_UnitForcePerLength;   // 5
    std::string c_UnitWeight;           // 5
    std::string c_UnitSubgradeModulus;  // 5
    std::string c_UnitMoment;           // 5
    std::string c_UnitMomentSection;    // 8
    std::string c_UnitEISection;        // 8, set by the section set-up only
};

extern UnitLabels g_Units;

// Fills the texts of unit system `units` (1, 2 or 3); any other value sets
// only the separators and leaves the rest as it was.
void Set_Unit_Labels(int32_t units);

// Sets every text to blanks of its width (start of a call).
void Reset_Unit_Labels();

}  // namespace torvi
