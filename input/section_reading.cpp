// Shared helpers of the SECTIONS block readers.  Lengths in in | m.
#include "input/section_reading.h"

#include <algorithm>
#include <cmath>

#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "input/item_reader.h"

namespace torvi {

int32_t Current_Section_Number() { return std::clamp(g_Run.i_CurrentSection, 1, kMaxSections); }

SectionRecord& Current_Section() { return g_Input.Sections.SectionData[Current_Section_Number()]; }

bool Section_Input_Is_SI() { return g_Input.Options.IUNITS == 2; }

// A failed read leaves `value` unchanged. For SI input 250 with the default divisor gives 0.25; US
// input is stored as read.
bool Read_Dimension(double& value, double si_divisor) {
    double v = 0.0;
    if (!Read_Real(v)) return false;
    value = Section_Input_Is_SI() ? v / si_divisor : v;
    return true;
}

std::string Line_Number_Text() { return Format_Integer(Current_Line_Number(), 0); }
std::string Line_Text() { return Printable_Text(Trim_Right(Current_Line_Text())); }

// `limit` is passed twice because the error block uses the capacity in two places.
void Stop_Count_Beyond_Capacity(const char* what, long long count, int32_t max) {
    const std::string limit = Format_Integer(max, 0);
    Stop_With_Input_Error(90, "INP090", {what, Line_Number_Text(), Format_Integer(count, 0), limit, Line_Text(), limit});
}

// Negative counts are refused as well as counts above `max`. On any failure `count` keeps its old
// value.
bool Read_Count(int32_t& count, int32_t max, const char* what) {
    int32_t v = 0;
    if (!Read_Int(v)) return false;
    if (v < 0 || v > max) {
        Stop_Count_Beyond_Capacity(what, v, max);
        return false;
    }
    count = v;
    return true;
}

void Section_Message(const char* text) {
    Message_Line(std::string(text) + Format_Integer(g_Run.i_CurrentSection, 0));
}

namespace {

// Room of a bar of diameter d at (x, y) inside a circle of diameter D.
bool Inside_Circle(double x, double y, double d, double D, double tol) {
    // A bar fits when its centre distance plus its radius reaches no further than the circle's
    // radius. For example, x=3, y=4, d=2, D=12 gives 5+1 ≤ 6, so the bar fits.
    return std::hypot(x, y) + d / 2.0 <= D / 2.0 + tol;
}

// Outside a central circular void of diameter Dv (no void when Dv <= 0).
bool Clear_Of_Void(double x, double y, double d, double Dv, double tol) {
    return Dv <= 0.0 || std::hypot(x, y) - d / 2.0 >= Dv / 2.0 - tol;
}

// Inside the octagonal outline of width a whose corner cuts run from
// (e, h) to (h, e), h = a/2 (a chamfered square or a regular octagon).
bool Inside_Octagon(double x, double y, double d, double a, double e, double tol) {
    // Taking absolute values folds every bar into the first quadrant. The third test is the
    // distance from the bar centre to the corner cut x+y = h+e, which must be at least the bar
    // radius.
    const double h = a / 2.0;
    const double ax = std::fabs(x), ay = std::fabs(y);
    return ax + d / 2.0 <= h + tol && ay + d / 2.0 <= h + tol &&
           (h + e - ax - ay) / std::sqrt(2.0) >= d / 2.0 - tol;
}

bool Bar_Inside(const SectionRecord& r, double x, double y, double d) {
    // The tolerance scales with the largest dimension so that a bar touching a face is not lost to
    // rounding. The 1e-30 floor keeps it above zero when every dimension is zero.
    const double size = std::max({std::fabs(r.SecDiameter), std::fabs(r.SecWidth), std::fabs(r.SecDepth), 1e-30});
    const double tol = 1e-9 * size;
    // Type 0 is a width by depth rectangle centred on the origin. Types 2 and 3 use the circle
    // inside the wall. Types 8, 10 and 6 also test the void. Any other type accepts every bar.
    switch (r.i_SecType) {
        case 0:
            return std::fabs(x) + d / 2.0 <= r.SecWidth / 2.0 + tol && std::fabs(y) + d / 2.0 <= r.SecDepth / 2.0 + tol;
        case 1:
        case 5:
            return Inside_Circle(x, y, d, r.SecDiameter, tol);
        case 2:
        case 3:
            return Inside_Circle(x, y, d, r.SecDiameter - 2.0 * r.SecWallThickness, tol);
        case 6:
            return Inside_Circle(x, y, d, r.SecDiameter, tol) && Clear_Of_Void(x, y, d, r.SecVoidDiameter, tol);
        case 7:
        case 8: {
            const double a = r.SecDiameter;
            const bool in = Inside_Octagon(x, y, d, a, a / 2.0 - r.SecChamfer, tol);
            return in && (r.i_SecType == 7 || Clear_Of_Void(x, y, d, r.SecVoidDiameter, tol));
        }
        case 9:
        case 10: {
            const double a = r.SecDiameter;
            const bool in = Inside_Octagon(x, y, d, a, 0.2071 * a, tol);
            return in && (r.i_SecType == 9 || Clear_Of_Void(x, y, d, r.SecVoidDiameter, tol));
        }
        default:
            return true;
    }
}

}  // namespace

bool Check_Bars_Inside_Concrete(int32_t n, bool strands) {
    const SectionRecord& r = Current_Section();
    // Bars numbered above kMaxBars are never checked.
    const int32_t last = std::min(n, kMaxBars);
    for (int32_t k = 1; k <= last; ++k) {
        if (Bar_Inside(r, r.SecBarX[k], r.SecBarY[k], r.SecBarDiameter[k])) continue;
        // Checking stops at the first bar outside, so only that bar is reported.
        Stop_With_Input_Error(92, "INP092",
                              {strands ? "Strand" : "Bar", Format_Integer(k, 0), Format_Integer(g_Run.i_CurrentSection, 0),
                               Format_Fixed(r.SecBarX[k], 0, 4), Format_Fixed(r.SecBarY[k], 0, 4),
                               Format_Fixed(r.SecBarDiameter[k], 0, 4)});
        return false;
    }
    return true;
}

}  // namespace torvi
