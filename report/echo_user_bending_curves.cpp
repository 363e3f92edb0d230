// Echo and completion of input bending curves, in the input units: moments
// in-lbs | kN-m, EI lb-in2 | kN-m2, curvature rad/in | rad/m, thrusts lbs |
// kN, the section length in ft | m and its diameter in in | m.
#include "report/echo_user_bending_curves.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/fortran_format.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "core/unit_labels.h"
#include "input/input_model.h"
#include "section/section_report_lines.h"

namespace torvi {

namespace {

// Count line: label, "= " at column 56 and the count in `width` columns.
void Count_Line(std::string_view label, int32_t count, int32_t width) {
    Report_Line(New_Line(g_Files.report).Put(label).Tab(56).Put("= ").Int(count, width).Str());
}

// Heading of a curve's table: the second column is the given pair's
// quantity, the third the computed one.
void Table_Heading(bool ei_pairs) {
    const bool us = g_Input.Options.IUNITS == 1;
    if (ei_pairs) {
        Report_Line("   Point         Bending Moment         Bending Stiffness        Computed Curvature ");
        Report_Line(us ? "    No.              in-lbs                  lb-in2                  radians/inch   "
                       : "    No.            kN-meters                 kN-m2                  radians/meter   ");
    } else {
        Report_Line("   Point         Bending Moment            Computed EI            Bending Curvature ");
        Report_Line(us ? "    No.              in-lbs                   lb-in2                 radians/inch   "
                       : "    No.            kN-meters                  kN-m2                 radians/meter   ");
    }
    Report_Line("   -----      --------------------     --------------------     --------------------");
}

void Point_Row(int32_t p, double moment, double ei, double curvature) {
    Write_Blanks(3);
    Write_Integer_Field(p, 4);
    Write_Blanks(7);
    Write_Real_Field(moment, 20);
    Write_Blanks(5);
    Write_Real_Field(ei, 20);
    Write_Blanks(5);
    Write_Real_Field(curvature, 20);
    End_Report_Line();
}

}  // namespace

void Echo_User_Bending_Curves() {
    const int32_t s = g_Run.i_CurrentSection;
    if (s < 1 || s > kMaxSections) return;
    SectionRecord& r = g_Input.Sections.SectionData[s];
    const std::string length_unit = Trim_Right(g_Units.c_UnitFeet);
    const std::string dimension_unit = Trim_Right(g_Units.c_UnitLength);
    const std::string force_unit = Trim_Right(g_Units.c_UnitForce);

    Report_Line("   Section " + Format_Integer(s, 0) + " is a pile with user-defined nonlinear bending properties");
    Write_Labelled_Real("   Length of section", r.SecLength, length_unit);
    Write_Labelled_Real("   Section diameter", r.SecDiameter, dimension_unit);
    Write_Labelled_Real("   Shear capacity of section", r.SecShearCapacity > 0.0 ? r.SecShearCapacity : 0.0, force_unit);
    Count_Line("   Number of axial thrust force values", r.i_SecUserNumThrusts, 12);

    // The reader holds the counts to the record's 100 curves of 150 points.
    const int32_t nt = std::clamp(r.i_SecUserNumThrusts, 0, kMaxUserMEIThrusts);
    for (int32_t t = 1; t <= nt; ++t) {
        const int32_t n = std::clamp(r.i_SecUserNumPoints[t], 0, kMaxMEIPoints);
        const std::string curve = Format_Integer(t, 0);
        Report_Blank(1);
        Write_Labelled_Real("   Axial Thrust Force No. (" + curve + ")", r.SecUserThrust[t], force_unit);
        // Moment-EI pairs get the curvature of each point, moment-curvature
        // pairs the EI of each point (0 where the curvature is 0); a curve
        // that starts at zero moment takes the EI of its second point as its
        // initial stiffness.
        const bool ei_pairs = r.b_SecUserEIPairs;
        if (!ei_pairs && !r.b_SecUserCurvPairs) continue;
        for (int32_t p = 1; p <= n; ++p) {
            const double m = r.SecUserMoment[p][t];
            if (ei_pairs) r.SecUserCurvature[p][t] = r.SecUserEI[p][t] != 0.0 ? m / r.SecUserEI[p][t] : 0.0;
            else r.SecUserEI[p][t] = r.SecUserCurvature[p][t] != 0.0 ? m / r.SecUserCurvature[p][t] : 0.0;
        }
        if (!ei_pairs && r.SecUserEI[1][t] == 0.0 && n >= 2) r.SecUserEI[1][t] = r.SecUserEI[2][t];
        const char* count_label =
            ei_pairs ? "   Number of Moment-vs.-EI Points on Curve " : "   Number of Moment-vs.-Curvature Points on Curve ";
        Count_Line(count_label + curve, n, 15);
        Report_Blank(1);
        Table_Heading(ei_pairs);
        for (int32_t p = 1; p <= n; ++p) Point_Row(p, r.SecUserMoment[p][t], r.SecUserEI[p][t], r.SecUserCurvature[p][t]);
    }
    Report_Blank(2);
}

}  // namespace torvi
