// Report pages of the moment-curvature driver: the concrete properties, the
// thrust table, the legend of the run messages, the heading and rows of the
// table of every thrust (and of its equivalent elastoplastic curve), the
// long-curve warning and the summary of nominal and factored moment
// capacities of the current section.
//
// Units of the section analysis: kips, in, ksi, rad/in, in-kip, kip-in^2
// (US) or kN, m, kPa, rad/m, kN-m, kN-m^2 (SI); concrete properties in the
// input unit of stress (psi | kPa).
#pragma once

#include <cstdint>

namespace torvi {

// Concrete block of a concrete section (title only unless the concrete
// follows the ordinary concrete law); nothing for a steel section.
void Write_Concrete_Properties();

// Numbered list of the section's axial thrusts.
void Write_Thrust_Table();

// Legend of the run-message codes (mode 1, full reports only).
void Write_Run_Message_Definitions(int32_t mode);

// Heading of one table: the table of thrust g_MPhi.i_ThrustIndex (mode 1,
// elastoplastic 0) or the equivalent elastoplastic table (elastoplastic 1).
// Sets the column layout of the rows that follow; writes nothing, and sets
// no layout, in summary-only reports.
void Write_Moment_Curvature_Table(int32_t mode, int32_t elastoplastic);

// Rows of points 1..n of thrust row j in the current column layout.
void Write_Moment_Curvature_Rows(int32_t j, int32_t n);

// One row of the equivalent elastoplastic table.
void Write_Elastoplastic_Row(double curvature, double moment, double ei);

// Report text of a curve of thrust row j that ran to its last point.
void Write_Long_Curve_Warning(int32_t j);

// Summary of the nominal moment capacities of every thrust, with the
// factored capacities of concrete sections.
void Write_Section_Summary();

}  // namespace torvi
