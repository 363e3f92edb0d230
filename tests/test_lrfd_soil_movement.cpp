// LRFD runs with a soil-movement profile: the factored distributed loads of
// the combinations stay on the pile while the soil criteria add the load of
// the soil movement to the nodal load terms.
#include <gtest/gtest.h>

#include <string>

#include "tests/harness.h"

namespace torvi {
namespace {

// The lines of `text` from the first line holding `from` up to (not
// including) the first line holding `to` after it.
std::string Section_Between(const std::string& text, const std::string& from, const std::string& to) {
    const std::size_t a = text.find(from);
    if (a == std::string::npos) return {};
    const std::size_t b = text.find(to, a);
    return text.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

using test::Replaced;

// The drilled shaft of the LRFD example in soft clay; its live-load group
// carries a distributed load of 50 lb/in at the head falling to 0 at 120 in.
// A soil-movement profile of zero movement everywhere adds nothing to the
// nodal loads (movement x modulus = 0), so every result of every
// combination must be that of the run without soil movement; before the
// fix the soil criteria rebuilt the nodal loads from the (empty)
// conventional distributed loads and the factored distributed load of the
// live-load group was lost.
TEST(LRFDSoilMovement, ZeroMovementKeepsTheFactoredDistributedLoads) {
    const std::string base =
        test::Read_File(std::string(TORVI_SOURCE_DIR) + "/examples/lrfd_drilled_shaft.lp10");
    const std::string moved =
        Replaced(Replaced(base, "UseSoilMovement NO", "UseSoilMovement ONE"), "\nEND\n",
                 "\nSOIL MOVEMENTS\n2\n1  0.0  0.0\n2  70.0  0.0\nEND\n");
    const test::RunResult plain = test::Run_LGO(base);
    const test::RunResult with_movement = test::Run_LGO(moved);
    ASSERT_EQ(plain.status, 0) << plain.messages;
    ASSERT_EQ(with_movement.status, 0) << with_movement.messages;

    const std::string from = "Summary of Pile Responses for LRFD Analyses", to = "Maximum pile-head rotation";
    const std::string summary = Section_Between(plain.report, from, to);
    ASSERT_FALSE(summary.empty());
    EXPECT_EQ(Section_Between(with_movement.report, from, to), summary);
    EXPECT_EQ(Section_Between(with_movement.plot, "Line 13:", "Line 16"),
              Section_Between(plain.plot, "Line 13:", "Line 16"));
}

}  // namespace
}  // namespace torvi
