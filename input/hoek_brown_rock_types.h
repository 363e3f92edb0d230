// Hoek-Brown material constant mi of massive rock by rock type.
//
// The input names a massive-rock layer's rock by a code 1..71; the constant
// mi that the Hoek-Brown strength envelope needs exists only in this table.
// Codes 1..42 are named rocks (sedimentary, metamorphic, igneous); codes
// 43..71 are user-defined constants mi = code - 39 (4..32).  mi is
// dimensionless.
#pragma once

#include <array>
#include <cstdint>

namespace torvi {

struct HoekBrownRockType {
    const char* rock_class;  // "sedimentary", "metamorphic", "igneous" or "unclassified"
    const char* name;        // rock name as printed; "User-defined" for codes 43..71
    double mi;               // Hoek-Brown material constant (a whole number)
};

inline constexpr int32_t kNumHoekBrownRockTypes = 71;
inline constexpr int32_t kFirstUserDefinedRockType = 43;

// Entries 1..71 by rock-type code (entry 0 unused).
extern const std::array<HoekBrownRockType, kNumHoekBrownRockTypes + 1> HoekBrownRockTypes;

// Entry of rock-type code t, or nullptr for a code outside 1..71.
const HoekBrownRockType* fn_HB_Rock_Type(int32_t t);

// Stores mi of massive-rock layer a (by the rock type of its top point) at
// both of its points.  Returns false, storing nothing, when the rock type is
// outside the table.  No error of its own.
bool Set_Massive_Rock_Layer_Mi(int32_t a);

// Input Data Error No. 61 for the rock type of massive-rock layer a that is
// outside the table (report, then run-message file; status 161).
void Stop_Unknown_Rock_Type(int32_t a);

// Sets mi of every massive-rock layer of the profile from its rock type, so
// that the criterion never works with a constant the input did not give.
// Status: Input Data Error No. 61 for a rock type outside 1..71.
void Set_Massive_Rock_Mi();

}  // namespace torvi
