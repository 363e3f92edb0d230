// Axial thrust list of the moment-curvature computations: units, the
// pushover thrust, the buckling ladder and its thinning, sorting and repeats.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "core/run_state.h"
#include "input/input_model.h"
#include "input/thrust_list.h"

namespace torvi {
namespace {

std::vector<double> List() {
    const ThrustListData& t = g_Input.Thrusts;
    return std::vector<double>(t.EIThrustList.begin() + 1, t.EIThrustList.begin() + 1 + t.i_NumEIThrusts);
}

void Set_Cases(std::initializer_list<double> thrusts) {
    PileHeadLoadData& h = g_Input.PileHeadLoads;
    h.i_NumLoadCases = static_cast<int32_t>(thrusts.size());
    int32_t i = 0;
    for (double t : thrusts) h.AxialThrust[++i] = t;
}

struct ThrustCase {
    const char* name;
    std::function<void()> setup;  // on a model of US units, pile analysis
    std::vector<double> expected;
};

TEST(ThrustList, ListsOfTheInput) {
    const ThrustCase cases[] = {
        {"US pounds become kips, repeats removed", [] { Set_Cases({100000, 0, 100000}); }, {0, 100}},
        {"bending properties only, mode 0: as input",
         [] {
             g_Input.Options.i_Analysis_Type = 2;
             Set_Cases({500, 250});
         },
         {250, 500}},
        {"bending properties only, mode 1: as input",
         [] {
             g_Input.Options.i_Analysis_Type = 2;
             g_Input.Thrusts.i_AxialThrustMode = 1;
             Set_Cases({0.5, 0.25});
         },
         {0.25, 0.5}},
        {"bending properties only, mode 2: kips",
         [] {
             g_Input.Options.i_Analysis_Type = 2;
             g_Input.Thrusts.i_AxialThrustMode = 2;
             Set_Cases({250000, 500000});
         },
         {250, 500}},
        {"SI: kN as input",
         [] {
             g_Input.Options.IUNITS = 2;
             Set_Cases({300, -50});
         },
         {-50, 300}},
        {"pushover thrust equal to a case thrust",
         [] {
             Set_Cases({100000, 200000, 300000});
             g_Input.Options.b_ComputePushover = true;
             g_Input.Drivers.PushoverAxialLoad = 200000;
         },
         {100, 200, 300}},
        {"pushover thrust added",
         [] {
             Set_Cases({100000, 200000, 300000});
             g_Input.Options.b_ComputePushover = true;
             g_Input.Drivers.PushoverAxialLoad = 50000;
         },
         {50, 100, 200, 300}},
        {"buckling ladder of 5 loads from 0 to 400 kips",
         [] {
             Set_Cases({50000, 150000});
             g_Input.Options.b_ComputeBuckling = true;
             g_Input.Drivers.NumBucklingLoads = 5;
             g_Input.Drivers.BucklingMinLoad = 0;
             g_Input.Drivers.BucklingMaxLoad = 400000;
         },
         {0, 50, 100, 150, 200, 300, 400}},
        {"ladder of one load is the smallest load",
         [] {
             Set_Cases({});
             g_Input.Options.b_ComputeBuckling = true;
             g_Input.Drivers.NumBucklingLoads = 1;
             g_Input.Drivers.BucklingMinLoad = 7000;
             g_Input.Drivers.BucklingMaxLoad = 9000;
         },
         {7}},
        {"no load cases", [] { Set_Cases({}); }, {}},
        {"negative load-case count reads as none", [] { g_Input.PileHeadLoads.i_NumLoadCases = -4; }, {}},
    };
    for (const ThrustCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_Run_Control();
        Reset_Input_Model();
        g_Input.Options.IUNITS = 1;
        g_Input.Options.i_Analysis_Type = 3;
        c.setup();
        Build_EI_Thrust_List();
        EXPECT_EQ(List(), c.expected);
        EXPECT_EQ(g_Input.Thrusts.EIThrustList[0], 0.0);
    }
}

TEST(ThrustList, LadderIsThinnedToFitOneHundredThrusts) {
    Reset_Run_Control();
    Reset_Input_Model();
    g_Input.Options.IUNITS = 1;
    g_Input.Options.i_Analysis_Type = 3;
    g_Input.Options.b_ComputeBuckling = true;
    DriverControlData& d = g_Input.Drivers;

    // 60 cases and 80 loads: every second value of the ladder, 40 values.
    PileHeadLoadData& h = g_Input.PileHeadLoads;
    h.i_NumLoadCases = 60;
    for (int i = 1; i <= 60; ++i) h.AxialThrust[i] = -1000.0 * i;  // -1 .. -60 kips
    d.NumBucklingLoads = 80;
    d.BucklingMinLoad = 0;
    d.BucklingMaxLoad = 79000;  // step of the full ladder: 1 kip
    Build_EI_Thrust_List();
    std::vector<double> list = List();
    ASSERT_EQ(list.size(), 100u);
    EXPECT_EQ(list.front(), -60.0);
    EXPECT_EQ(list[59], -1.0);
    for (int k = 0; k < 40; ++k) EXPECT_DOUBLE_EQ(list[60 + k], 2.0 * k);

    // 100 cases: neither the pushover thrust nor the ladder fits.
    h.i_NumLoadCases = 100;
    for (int i = 1; i <= 100; ++i) h.AxialThrust[i] = 1000.0 * i;
    g_Input.Options.b_ComputePushover = true;
    g_Input.Drivers.PushoverAxialLoad = 500;
    Build_EI_Thrust_List();
    list = List();
    ASSERT_EQ(list.size(), 100u);
    EXPECT_EQ(list.front(), 1.0);
    EXPECT_EQ(list.back(), 100.0);
    g_Input.Options.b_ComputePushover = false;

    // 2 cases and 99 loads: the step of 99 / 98 = 1 would give 101 values;
    // a step of 2 gives the 50 values 0, 2, ..., 98 of the ladder.
    Set_Cases({-5000, -3000});
    d.NumBucklingLoads = 99;
    d.BucklingMinLoad = 0;
    d.BucklingMaxLoad = 98000;
    Build_EI_Thrust_List();
    list = List();
    ASSERT_EQ(list.size(), 52u);
    EXPECT_EQ(list[0], -5.0);
    for (int k = 0; k < 50; ++k) EXPECT_DOUBLE_EQ(list[2 + k], 2.0 * k);

    // The largest count the file can hold: no count overflows, 100 values.
    Set_Cases({});
    d.NumBucklingLoads = 2147483647;
    d.BucklingMaxLoad = 1.0e6;
    Build_EI_Thrust_List();
    EXPECT_EQ(g_Input.Thrusts.i_NumEIThrusts, 100);
    EXPECT_EQ(g_Input.Thrusts.EIThrustList[1], 0.0);

    // A count of 0 or less appends nothing.
    d.NumBucklingLoads = -7;
    Build_EI_Thrust_List();
    EXPECT_EQ(g_Input.Thrusts.i_NumEIThrusts, 0);
}

TEST(ThrustList, LadderBetweenTheLargestLoadsStaysFinite) {
    // Every value of a ladder lies between its limits, so it is a number
    // whenever they are, although (max - min) or k (max - min) may not be:
    // 5 loads up to 1e308 lb are k 1e308 / 4 lb, k = 0 .. 4 (k 2.5e304
    // kips); from -1e308 lb, (2 k - 4) 1e308 / 4 lb.  Loads near the
    // largest double below 1.8e308 lb.
    struct Case {
        double min_load, max_load;
        std::vector<double> kips;
    };
    const Case cases[] = {
        {0.0, 1.0e308, {0.0, 2.5e304, 5.0e304, 7.5e304, 1.0e305}},
        {-1.0e308, 1.0e308, {-1.0e305, -5.0e304, 0.0, 5.0e304, 1.0e305}},
        {1.0e308, 1.7e308, {1.0e305, 1.175e305, 1.35e305, 1.525e305, 1.7e305}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.min_load);
        Reset_Run_Control();
        Reset_Input_Model();
        g_Input.Options.IUNITS = 1;
        g_Input.Options.i_Analysis_Type = 3;
        g_Input.Options.b_ComputeBuckling = true;
        g_Input.Drivers.NumBucklingLoads = 5;
        g_Input.Drivers.BucklingMinLoad = c.min_load;
        g_Input.Drivers.BucklingMaxLoad = c.max_load;
        Build_EI_Thrust_List();
        const std::vector<double> list = List();
        ASSERT_EQ(list.size(), c.kips.size());
        for (std::size_t k = 0; k < list.size(); ++k) EXPECT_DOUBLE_EQ(list[k], c.kips[k]) << k;
    }
}

}  // namespace
}  // namespace torvi
