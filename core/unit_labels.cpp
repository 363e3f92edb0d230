// Unit label texts of the report.
#include "core/unit_labels.h"

#include <initializer_list>
#include <string>

#include "core/constant_init.h"

namespace torvi {

// Constant-initialised, so the labels exist before any call; Reset_Unit_Labels then gives each
// text its blank width.
TORVI_CONSTINIT_WITH_TEXT UnitLabels g_Units;

// Every text starts blank at its fixed width, as a fixed-length text that no
// unit system has filled yet.
void Reset_Unit_Labels() {
    UnitLabels& u = g_Units;
    // Start from empty texts. The loops below then set each text to blanks of the width that
    // Set_Unit_Labels writes for it, e.g. 5 for c_UnitMoment ("in-lb", "kN-m ").
    u = UnitLabels{};
    for (std::string* t : {&u.c_UnitSlash, &u.c_UnitDash, &u.c_UnitSquared, &u.c_UnitCubed, &u.c_UnitFourth})
        t->assign(1, ' ');
    for (std::string* t : {&u.c_UnitPower, &u.c_UnitFeet, &u.c_UnitInch}) t->assign(2, ' ');
    for (std::string* t : {&u.c_UnitLength, &u.c_UnitForce}) t->assign(3, ' ');
    for (std::string* t : {&u.c_UnitStress, &u.c_UnitPressure}) t->assign(4, ' ');
    for (std::string* t : {&u.c_UnitForcePerLength, &u.c_UnitWeight, &u.c_UnitSubgradeModulus, &u.c_UnitMoment})
        t->assign(5, ' ');
    // c_UnitEISection is blanked here, but Set_Unit_Labels never writes it.
    for (std::string* t : {&u.c_UnitMomentSection, &u.c_UnitEISection}) t->assign(8, ' ');
}

void Set_Unit_Labels(int32_t units) {
    // The separators are written before the range check, so they are set for any value of units.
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
    static const Row kRows[3] = {
        {"ft", "in", "in ", "lbs", "psi ", "psf ", "lb/in", "pcf  ", "pci  ", "in-lb", "in-lb   "},
        {"m ", "mm", "m  ", "kN ", "kPa ", "kPa ", "kN/m ", "kN/m3", "kN/m3", "kN-m ", "kN-m    "},
        {"L ", "L ", "L  ", "F  ", "F/L2", "F/L2", "F/L  ", "F/L3 ", "F/L3 ", "F-L  ", "F-L     "}};
    // Row units-1 is used: 1 is the US row, 2 the SI row, 3 the generic F and L row. For example,
    // units 2 gives c_UnitMoment "kN-m " and c_UnitMomentSection "kN-m    ", padded to 8
    // characters.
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
