// Axial thrust list of the moment-curvature computations.
//
// Units: input thrusts lb | kN; the list holds kips | kN (see the header).
#include "input/thrust_list.h"

#include <algorithm>
#include <cstdint>

#include "core/ladder.h"
#include "core/run_state.h"
#include "input/input_model.h"

namespace torvi {

namespace {

// One value as the list holds it.
double List_Value(double thrust) {
    const InputOptions& o = g_Input.Options;
    if (o.IUNITS != 1) return thrust;
    if (o.i_Analysis_Type == g_Run.i_AnalysisEIOnly && g_Input.Thrusts.i_AxialThrustMode <= 1) return thrust;
    return thrust / 1000.0;
}

}  // namespace

void Build_EI_Thrust_List() {
    ThrustListData& t = g_Input.Thrusts;
    const DriverControlData& dr = g_Input.Drivers;
    const InputOptions& o = g_Input.Options;
    t.i_NumEIThrusts = 0;
    t.EIThrustList.fill(0.0);

    // Load-case thrusts (the reader holds the count to 0..100).
    int32_t m = std::clamp(g_Input.PileHeadLoads.i_NumLoadCases, 0, kMaxThrusts);
    for (int32_t i = 1; i <= m; ++i) t.EIThrustList[i] = List_Value(g_Input.PileHeadLoads.AxialThrust[i]);

    if (o.b_ComputePushover && m < kMaxThrusts) {
        ++m;
        t.EIThrustList[m] = List_Value(dr.PushoverAxialLoad);
    }

    if (o.b_ComputeBuckling && m < kMaxThrusts) {
        // Ladder of NB loads from the smallest to the largest, thinned to
        // every c-th value when it would not fit.  Counts are taken in 64
        // bits so that no count overflows.
        const int64_t nb = dr.NumBucklingLoads;
        const int64_t room = kMaxThrusts - m;
        int64_t c = 1;
        if (m + nb > kMaxThrusts) c = nb / room;
        if (c < 1) c = 1;
        int64_t l = (nb + c - 1) / c;
        // A step that still leaves more values than room is widened until
        // the ladder fits.
        while (l > room) {
            ++c;
            l = (nb + c - 1) / c;
        }
        for (int64_t k = 0; k < l; ++k) {
            const double value = nb == 1 ? dr.BucklingMinLoad
                                         : Ladder_Value(dr.BucklingMinLoad, dr.BucklingMaxLoad,
                                                        static_cast<double>(k * c), static_cast<double>(nb - 1));
            ++m;
            t.EIThrustList[m] = List_Value(value);
        }
    }

    t.i_NumEIThrusts = m;
    std::sort(t.EIThrustList.begin() + 1, t.EIThrustList.begin() + 1 + m);
    if (m > 1) {
        int32_t kept = 1;
        for (int32_t i = 2; i <= m; ++i)
            if (t.EIThrustList[i] != t.EIThrustList[kept]) t.EIThrustList[++kept] = t.EIThrustList[i];
        for (int32_t i = kept + 1; i <= m; ++i) t.EIThrustList[i] = 0.0;
        t.i_NumEIThrusts = kept;
    }
}

}  // namespace torvi
