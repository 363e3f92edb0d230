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

}  // namespace torvi::test
