// Unit label texts of the report.
#include "report/unit_labels.h"

namespace torvi {

// This is the single label set the report writers read; it keeps its texts until the next reset or
// Set_Unit_Labels.
UnitLabels g_Units;

// Restores every label to the defaults of a fresh UnitLabels.
void Reset_Unit_Labels() { g_Units = UnitLabels{}; }

void Set_Unit_Labels(int32_t units) {
    g_Units.c_UnitSlash = "/";
    g_Units.c_UnitDash = "-";
    g_Units.c_UnitSquared = "2";
    g_Units.c_UnitCubed = "3";
    g_Units.c_UnitFourth = "4";
    g_Units.c_UnitPower = "**";
    struct Row {
        const char *feet, *inch, *length, *force, *stress, *pressure, *per_length, *weight, *subgrade,
            *moment, *moment_section;
    };
    // Row units-1 holds US (1), SI (2) and generic (3) texts, padded so each label kind has one
    // width across the rows.
    static const Row kRows[3] = {
        {"ft", "in", "in ", "lbs", "psi ", "psf ", "lb/in", "pcf  ", "pci  ", "in-lb", "in-lb   "},
        {"m ", "mm", "m  ", "kN ", "kPa ", "kPa ", "kN/m ", "kN/m3", "kN/m3", "kN-m ", "kN-m    "},
        {"L ", "L ", "L  ", "F  ", "F/L2", "F/L2", "F/L  ", "F/L3 ", "F/L3 ", "F-L  ", "F-L     "}};
    // The symbol texts above are set first, so an out-of-range value changes only them and leaves
    // the unit words untouched.
    if (units < 1 || units > 3) return;
    const Row& r = kRows[units - 1];
    g_Units.c_UnitFeet = r.feet;
    g_Units.c_UnitInch = r.inch;
    g_Units.c_UnitLength = r.length;
    g_Units.c_UnitForce = r.force;
    g_Units.c_UnitStress = r.stress;
    g_Units.c_UnitPressure = r.pressure;
    g_Units.c_UnitForcePerLength = r.per_length;
    g_Units.c_UnitWeight = r.weight;
    g_Units.c_UnitSubgradeModulus = r.subgrade;
    g_Units.c_UnitMoment = r.moment;
    g_Units.c_UnitMomentSection = r.moment_section;
}

}  // namespace torvi
