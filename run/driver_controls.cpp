// Control data of the stiffness-matrix, pushover and buckling analyses.
#include "run/driver_controls.h"

#include <string>

#include "core/error_stop.h"
#include "core/fortran_format.h"

namespace torvi {

namespace {

std::string I0(long long v) { return Format_Integer(v, 0); }

}  // namespace

// Checks the count before the mode and spacing, so input that breaks both rules reports only the
// count.
bool Check_Stiffness_Matrix_Controls() {
    const DriverControlData& d = g_Input.Drivers;
    if (d.i_NumStiffMatrixRuns > kMaxStiffnessValues) {
        Stop_With_Input_Error(73, "INP073/stiffness-count", {I0(d.i_NumStiffMatrixRuns), I0(kMaxStiffnessValues)});
        return false;
    }
    // Mode and spacing are tested together and share one message that quotes both values,
    // whichever one is out of range.
    if (d.i_StiffMatrixMode < 0 || d.i_StiffMatrixMode > 2 || d.i_StiffMatrixDistribution < 0 ||
        d.i_StiffMatrixDistribution > 1) {
        Stop_With_Input_Error(73, "INP073/stiffness-mode", {I0(d.i_StiffMatrixMode), I0(d.i_StiffMatrixDistribution)});
        return false;
    }
    return true;
}

bool Check_Pushover_Controls() {
    const DriverControlData& d = g_Input.Drivers;
    if (d.i_NumPushoverSteps > kMaxPushoverSteps) {
        Stop_With_Input_Error(73, "INP073/pushover-count", {I0(d.i_NumPushoverSteps), I0(kMaxPushoverSteps)});
        return false;
    }
    if (d.i_PushoverMode < 0 || d.i_PushoverMode > 2 || d.i_PushoverDeflDistribution < 0 ||
        d.i_PushoverDeflDistribution > 2) {
        Stop_With_Input_Error(73, "INP073/pushover-mode", {I0(d.i_PushoverMode), I0(d.i_PushoverDeflDistribution)});
        return false;
    }
    return true;
}

bool Check_Buckling_Controls() {
    const DriverControlData& d = g_Input.Drivers;
    // The count is tested first, then the fixity, then the head load, so only the first broken
    // rule is reported.
    if (d.NumBucklingLoads > kMaxBucklingLoads) {
        Stop_With_Input_Error(73, "INP073/buckling-count", {I0(d.NumBucklingLoads), I0(kMaxBucklingLoads)});
        return false;
    }
    if (d.i_BucklingFixity < 0 || d.i_BucklingFixity > 2) {
        Stop_With_Input_Error(73, "INP073/buckling-fixity", {I0(d.i_BucklingFixity)});
        return false;
    }
    // A head held against rotation by a spring takes no load of its own.
    const bool no_shear = d.BucklingHeadShear == 0.0;
    // The message names what is missing. For example, fixity 0 with zero shear and zero moment
    // gives " and moment are". Fixity 2 needs only a nonzero shear. The tests compare exactly with
    // 0.0, so any tiny nonzero value passes.
    const char* what = nullptr;
    if (d.i_BucklingFixity == 0 && no_shear && d.BucklingHeadMoment == 0.0) what = " and moment are";
    else if (d.i_BucklingFixity == 1 && no_shear && d.BucklingHeadSlope == 0.0) what = " and slope are";
    else if (d.i_BucklingFixity == 2 && no_shear) what = " is";
    if (what != nullptr) {
        Stop_With_Input_Error(73, "INP073/buckling-load", {what});
        return false;
    }
    return true;
}

bool Check_Driver_Controls() {
    const InputOptions& o = g_Input.Options;
    // Only the analyses the input asks for are checked, in this fixed order. The first check that
    // fails skips the rest, so at most one Input Data Error No. 73 is raised.
    if (o.ib_ComputeKmatrix != 0 && !Check_Stiffness_Matrix_Controls()) return false;
    if (o.b_ComputePushover && !Check_Pushover_Controls()) return false;
    if (o.b_ComputeBuckling && !Check_Buckling_Controls()) return false;
    return true;
}

}  // namespace torvi
