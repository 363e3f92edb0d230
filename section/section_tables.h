// Moment-curvature and bending-stiffness tables of every pile section, kept
// for the whole run: the pile solution reads them to set the stiffness of
// each node for the axial thrust of a load case, the LRFD tables read the
// nominal moment capacities.
//
// Section s = 1..20, thrust row j = 1..100 (the row of EIThrustList), point
// k = 1..150.  Units: curvature rad/in | rad/m, moment in-kips | kN-m, EI
// kip-in2 | kN-m2; NomMomentCapacity in in-lb (US) | kN-m (SI).
#pragma once

#include <array>
#include <cstdint>

#include "engine/pile_solution.h"
#include "input/input_model.h"
#include "section/mphi_state.h"

namespace torvi {

inline constexpr int32_t kNumEPPoints = 4;  // points of an equivalent elastoplastic curve

template <typename T, int N>
using SectionCurveTable =
    std::array<std::array<std::array<T, N + 1>, kMaxSectionThrusts + 1>, kMaxSections + 1>;
template <typename T>
using SectionRowTable = std::array<std::array<T, kMaxSectionThrusts + 1>, kMaxSections + 1>;

struct SectionTables {
    SectionCurveTable<double, kMaxCurvePoints> SectionCurvature{}, SectionMoment{}, SectionEI{};
    SectionRowTable<int32_t> i_NumMEIPoints{};
    SectionRowTable<double> NomMomentCapacity{};
    SectionRowTable<int32_t> i_YieldPointFlag{}, i_YieldPointIndex{};
    SectionRowTable<int32_t> i_NumEPPoints{};
    SectionCurveTable<double, kNumEPPoints> SectionEPCurvature{}, SectionEPMoment{}, SectionEPEI{};
};

// Values of the nodes of elastic-plastic sections and the node range of each
// section (filled by the node-to-section assignment).
struct SectionNodeValues {
    std::array<double, kNodeSlots + 1> MpNode{};        // plastic moment (in-lb | kN-m)
    std::array<double, kNodeSlots + 1> ShearCapNode{};  // nominal shear capacity (lb | kN)
    std::array<int32_t, kMaxSections + 1> i_TopNodeInSection{}, i_BottomNodeInSection{};
};

extern SectionTables g_SectionTables;
extern SectionNodeValues g_SectionNodes;

void Reset_Section_Tables();

}  // namespace torvi
