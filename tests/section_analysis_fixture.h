// Common set-up of the section-analysis tests: a clean run state, section 1
// current, US or SI section units and the unit texts of the section reports.
#pragma once

#include <gtest/gtest.h>

#include "core/run_state.h"
#include "core/unit_labels.h"
#include "input/input_model.h"
#include "section/mc_tables.h"
#include "section/section_reset.h"
#include "section/section_state.h"
#include "section/slice_grid.h"
#include "pile/nodes.h"
#include "pile/pile_solution.h"

namespace torvi::test {

inline void Fresh_Section_State(int32_t units = 1) {
    Reset_Run_Control();
    Reset_Input_Model();
    Reset_Node_State();
    Reset_Moment_Curvature_Tables();
    Reset_Section_State();
    Reset_Section_Analysis();
    Reset_Unit_Labels();
    Set_Unit_Labels(units);
    g_Run.i_CurrentSection = 1;
    g_Input.Options.IUNITS = units;
    g_Section.i_SectionUnits = units;
    const bool us = units == 1;
    g_Section.c_SectUnitLength = us ? "in      " : "m       ";
    g_Section.c_SectUnitStress = us ? "ksi     " : "kPa     ";
    g_Section.c_SectUnitForce = us ? "kips    " : "kN      ";
    g_Section.c_SectUnitCurvature = us ? "rad/in  " : "rad/m   ";
    g_Section.c_SectUnitArea = us ? "sq. in. " : "sq. m   ";
    g_Section.c_SectUnitInertia = us ? "in^4    " : "m^4     ";
    g_Units.c_UnitMomentSection = us ? "in-kip  " : "kN-m    ";
    g_Units.c_UnitEISection = us ? "kip-in^2" : "kN-m^2  ";
}

class SectionAnalysisTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh_Section_State(1); }
};

// 14 in square pile, f'c 6 ksi, eight 0.5 in PCI 270 strands (0.153 in2)
// on a square of half-side 4.5 in, 200 kips initial force, 20 % loss.
inline void Fill_Prestressed_Square_Record(SectionRecord& r) {
    r.i_SecType = 7;
    r.SecDiameter = 14.0;
    r.SecFc = 6000.0;
    r.i_SecStrandType = 1;
    r.SecStrandFpu = 270000.0;
    r.SecBarE = 28.0e6;
    r.SecStrandCover = 2.25;
    r.SecStrandArea = 0.153;
    r.b_SecAutoStrands = true;
    r.i_SecNumStrands = 8;
    r.SecPrestressForce = 200000.0;
    r.SecPrestressLoss = 0.2;
    r.b_SecAdjustSoftening = true;
    const double at[8][2] = {{-4.5, -4.5}, {0, -4.5}, {4.5, -4.5}, {4.5, 0}, {4.5, 4.5}, {0, 4.5}, {-4.5, 4.5}, {-4.5, 0}};
    for (int k = 1; k <= 8; ++k) {
        r.i_SecStrandSizes[k] = 3;
        r.SecBarX[k] = at[k - 1][0];
        r.SecBarY[k] = at[k - 1][1];
        r.SecBarDiameter[k] = 0.5;
        r.SecBarArea[k] = 0.153;
    }
}

}  // namespace torvi::test
