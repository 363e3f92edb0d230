// SECTIONS block: section records by section type, the core block of cased
// shafts, user moment-curvature curves, the pile length and the table of pile
// properties along the pile (two points per section).
//
// Units: section lengths and pile-property depths in ft (US, until the unit
// conversion) or m; dimensions in in or m (SI input in mm, mm2, mm4, mm3
// converted when read); stresses psi | kPa; forces lb | kN.

#include <string>
#include <numbers>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "input/input_file.h"
#include "input/item_reader.h"
#include "input/read_concrete.h"
#include "input/read_elastic.h"
#include "input/read_sections.h"
#include "input/read_strands.h"
#include "input/section_reading.h"

namespace torvi {

namespace {

constexpr double kPiOver64 = std::numbers::pi / 64.0;  // 0.04908738521234052
constexpr double kPiOver4 = std::numbers::pi / 4.0;    // 0.7853981633974483

// The shear line: SecShearCapacity and its flag.
bool Read_Shear_Line(SectionRecord& r) {
    if (!Read_Real(r.SecShearCapacity)) return false;
    r.b_ShearCapacityGiven = r.SecShearCapacity > 0.0;
    return true;
}

// Length, shear line and the given dimensions, each on its own line.
bool Read_Length_And_Shear(SectionRecord& r) { return Read_Real(r.SecLength) && Read_Shear_Line(r); }

// Casing or pipe: diameter, wall, steel yield stress and modulus.
bool Read_Casing_Lines(SectionRecord& r) {
    return Read_Dimension(r.SecDiameter) && Read_Dimension(r.SecWallThickness) && Read_Real(r.SecSteelFy) &&
           Read_Real(r.SecSteelE);
}

// Flange width, depth, flange and web thickness of an H shape.
bool Read_H_Dimensions(SectionRecord& r) {
    return Read_Dimension(r.SecWidth) && Read_Dimension(r.SecDepth) && Read_Dimension(r.SecFlangeThickness) &&
           Read_Dimension(r.SecWebThickness);
}

// AISC family, shape number and the two name lines.
bool Read_AISC_Names(SectionRecord& r) {
    return Read_Int(r.i_SecAISCFamily) && Read_Int(r.i_SecAISCShape) && Read_Whole_Line(r.c_SecAISCName1) &&
           Read_Whole_Line(r.c_SecAISCName2);
}

// Core block of a shaft with casing and core (type 3).
bool Read_Core_Block(SectionRecord& r) {
    Section_Message("Reading core property data for Section ");
    std::string text;
    if (!Read_Whole_Line(text)) return false;
    r.i_SecCoreKind = 0;
    if (text == "Steel H Strong Axis Section Core") r.i_SecCoreKind = 1;
    else if (text == "Steel H Weak Axis Section Core") r.i_SecCoreKind = 2;
    else if (text == "Steel AISC Strong Axis Section Core") r.i_SecCoreKind = 3;
    else if (text == "Steel AISC Weak Axis Section Core") r.i_SecCoreKind = 4;
    // "Steel Pipe Section Core" and any other text: a pipe core.

    bool pipe = false;
    if (r.i_SecCoreKind == 0) {
        pipe = true;
        if (!Read_Dimension(r.SecCoreDiameter) || !Read_Dimension(r.SecCoreWall)) return false;
    } else if (r.i_SecCoreKind <= 2) {
        if (!Read_H_Dimensions(r)) return false;
    } else {
        if (!Read_AISC_Names(r)) return false;
        if (r.i_SecAISCFamily == 12) {
            pipe = true;
            if (!Read_Dimension(r.SecCoreDiameter) || !Read_Dimension(r.SecCoreWall)) return false;
        } else if (!Read_H_Dimensions(r)) {
            return false;
        }
        if (!Read_Dimension(r.SecCoreArea, 1e6) || !Read_Dimension(r.SecCoreInertia, 1e12) ||
            !Read_Dimension(r.SecCoreModulus, 1e9))
            return false;
    }
    if (!Read_Real(r.SecCoreFy) || !Read_Real(r.SecCoreE)) return false;
    r.b_SecCoreFilled = false;
    if (pipe) {
        if (!Read_Whole_Line(text)) return false;
        r.b_SecCoreFilled = text == "Core filled with concrete";
    }
    r.b_SecAISCPipe = pipe;
    return true;
}

// User moment-curvature curves of type 13: moments with EI, or moments with
// curvatures; the third quantity is their quotient.  A curve needs 2 points
// or more (Input Error 52), a nonzero EI or curvature at every point (93)
// and a nonzero moment at every point after the first (54).  The one zero
// allowed is the origin (0, 0) as the first point of a moment-curvature
// curve: its EI is stored as 0 and the input echo completes it with the EI
// of the second point.  A nonzero moment at zero curvature (an infinite
// stiffness) is refused like any other zero curvature.
bool Read_User_Curves(SectionRecord& r) {
    if (!Read_Count(r.i_SecUserNumThrusts, kMaxUserMEIThrusts, "number of thrusts of the user curves")) return false;
    for (int32_t t = 1; t <= r.i_SecUserNumThrusts; ++t) {
        if (!Read_Real(r.SecUserThrust[t])) return false;
        if (!Read_Count(r.i_SecUserNumPoints[t], kMaxMEIPoints, "number of points of a user curve")) return false;
        if (r.i_SecUserNumPoints[t] < 2) {
            Stop_With_Input_Error(52, "INP052",
                                  {Format_Integer(t, 0), Format_Integer(g_Run.i_CurrentSection, 0),
                                   Format_Integer(r.i_SecUserNumPoints[t], 0), Line_Number_Text(), Line_Text()});
            return false;
        }
        for (int32_t p = 1; p <= r.i_SecUserNumPoints[t]; ++p) {
            double moment = 0.0, second = 0.0;
            if (!Read_Real(moment)) return false;
            // A curve starts at zero moment or above it; a later point of
            // zero moment would have a zero curvature (moment-EI pairs) or a
            // zero EI (moment-curvature pairs).
            if (p >= 2 && moment == 0.0) {
                Stop_With_Input_Error(54, "INP054",
                                      {Format_Integer(p, 0), Format_Integer(t, 0), Format_Integer(g_Run.i_CurrentSection, 0),
                                       r.b_SecUserEIPairs ? "curvature" : "bending stiffness", Line_Number_Text(),
                                       Line_Text()});
                return false;
            }
            if (!Read_Real(second)) return false;
            const bool origin = r.b_SecUserCurvPairs && p == 1 && moment == 0.0;
            if (second == 0.0 && !origin) {
                Stop_With_Input_Error(93, "INP093",
                                      {r.b_SecUserEIPairs ? "EI" : "curvature", Format_Integer(p, 0), Format_Integer(t, 0),
                                       Format_Integer(g_Run.i_CurrentSection, 0), Line_Number_Text(), Line_Text()});
                return false;
            }
            r.SecUserMoment[p][t] = moment;
            if (r.b_SecUserEIPairs) {
                r.SecUserEI[p][t] = second;
                r.SecUserCurvature[p][t] = moment / second;
            } else {
                r.SecUserCurvature[p][t] = second;
                r.SecUserEI[p][t] = second != 0.0 ? moment / second : 0.0;
            }
        }
    }
    return true;
}

// AISC shape of types 17 and 18.
bool Read_AISC_Section(SectionRecord& r) {
    if (!Read_Length_And_Shear(r) || !Read_AISC_Names(r)) return false;
    r.b_SecAISCPipe = r.i_SecAISCFamily == 12;
    if (r.b_SecAISCPipe) {
        if (!Read_Dimension(r.SecDiameter) || !Read_Dimension(r.SecWallThickness)) return false;
    } else if (!Read_H_Dimensions(r)) {
        return false;
    }
    return Read_Dimension(r.SecAreaTop, 1e6) && Read_Dimension(r.SecInertiaTop, 1e12) &&
           Read_Dimension(r.SecPlasticModulus, 1e9) && Read_Real(r.SecSteelFy) && Read_Real(r.SecSteelE);
}

// Runs the sub-readers in order; false as soon as one fails.
bool Run_Sub_Readers(std::initializer_list<void (*)()> readers) {
    for (void (*reader)() : readers) {
        reader();
        if (Run_Failed()) return false;
    }
    return true;
}

// The lines and sub-blocks of section type `code` (validated).
bool Read_Section_Of_Type(SectionRecord& r, int32_t code) {
    switch (code) {
        case 0:
            if (!Read_Length_And_Shear(r) || !Read_Dimension(r.SecDepth) || !Read_Dimension(r.SecWidth)) return false;
            r.SecDiameter = r.SecWidth;
            return Run_Sub_Readers({Read_Concrete_Properties, Read_Rebar_Arrangement, Read_Confinement,
                                    Read_Elastoplastic_Option, Read_Softening_Option});
        case 1:
            if (!Read_Length_And_Shear(r) || !Read_Dimension(r.SecDiameter)) return false;
            return Run_Sub_Readers({Read_Concrete_Properties, Read_Rebar_Arrangement, Read_Confinement,
                                    Read_Elastoplastic_Option, Read_Softening_Option});
        case 2:
        case 3:
            if (!Read_Length_And_Shear(r) || !Read_Casing_Lines(r)) return false;
            if (code == 3 && !Read_Core_Block(r)) return false;
            return Run_Sub_Readers({Read_Concrete_Properties, Read_Rebar_Arrangement, Read_Softening_Option});
        case 4:
            return Read_Length_And_Shear(r) && Read_Casing_Lines(r);
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
            if (!Read_Length_And_Shear(r) || !Read_Dimension(r.SecDiameter)) return false;
            if ((code == 6 || code == 8 || code == 10) && !Read_Dimension(r.SecVoidDiameter)) return false;
            if ((code == 7 || code == 8) && !Read_Dimension(r.SecChamfer)) return false;
            return Run_Sub_Readers({Read_Concrete_Properties, Read_Prestressing_Strands, Read_Softening_Option});
        case 11:
            if (!Read_Real(r.SecLength)) return false;
            return Run_Sub_Readers({Read_Elastic_Section});
        case 12:
            if (!Read_Length_And_Shear(r) || !Read_Real(r.SecShearCapacityBottom)) return false;
            return Run_Sub_Readers({Read_Elastic_Plastic_Section});
        case 13:
            return Read_Length_And_Shear(r) && Read_Dimension(r.SecDiameter) && Read_User_Curves(r);
        case 15:
        case 16:
            return Read_Length_And_Shear(r) && Read_H_Dimensions(r) && Read_Real(r.SecSteelFy) &&
                   Read_Real(r.SecSteelE);
        case 17:
        case 18:
            return Read_AISC_Section(r);
        default:
            return false;
    }
}

// Width, inertia, modulus and area of points 2s-1 and 2s for the types whose
// properties this block computes (elastic sections fill their own).
void Set_Pile_Property_Points(const SectionRecord& r, int32_t s) {
    SectionsData& sd = g_Input.Sections;
    const int32_t top = 2 * s - 1, bottom = 2 * s;
    auto both = [&](auto& column, double value) {
        column[top] = value;
        column[bottom] = value;
    };
    switch (r.i_SecType) {
        case 0:
            both(sd.PilePropWidth, r.SecWidth);
            break;
        case 1: case 2: case 3: case 5: case 6: case 7: case 8: case 9: case 10: case 13:
            both(sd.PilePropWidth, r.SecDiameter);
            break;
        case 4: {
            const double D = r.SecDiameter, Di = r.SecDiameter - 2.0 * r.SecWallThickness;
            both(sd.PilePropWidth, D);
            both(sd.PilePropI, (D * D * D * D - Di * Di * Di * Di) * kPiOver64);
            both(sd.PilePropE, r.SecSteelE);
            both(sd.PilePropA, (D * D - Di * Di) * kPiOver4);
            break;
        }
        case 15:
        case 16: {
            const double b = r.SecWidth, d = r.SecDepth, tf = r.SecFlangeThickness, tw = r.SecWebThickness;
            const double web = d - 2.0 * tf;
            both(sd.PilePropWidth, b);
            if (r.i_SecType == 15) both(sd.PilePropI, (b * d * d * d) / 12.0 - ((b - tw) * web * web * web) / 12.0);
            else both(sd.PilePropI, (b * b * b * (2.0 * tf)) / 12.0 + (tw * tw * tw * web) / 12.0);
            both(sd.PilePropE, r.SecSteelE);
            both(sd.PilePropA, 2.0 * b * tf + tw * web);
            break;
        }
        case 17:
        case 18:
            both(sd.PilePropWidth, r.i_SecAISCFamily == 12 ? r.SecDiameter : r.SecWidth);
            both(sd.PilePropI, r.SecInertiaTop);
            both(sd.PilePropE, r.SecSteelE);
            both(sd.PilePropA, r.SecAreaTop);
            break;
        default:
            break;
    }
}

// Section number line: Input Error 99 when it is not s.
bool Read_Section_Number(int32_t s) {
    int32_t n = 0;
    if (!Read_Int(n)) return false;
    if (n == s) return true;
    Write_Catalogue_Block("INP099/section-order", {Format_Integer(s, 0), Format_Integer(n, 0)}, {&g_Files.report});
    Write_Catalogue_Block("INP099/section", {}, {&g_Files.report, &g_Files.messages});
    Stop_Run_With_Error(Input_Error_Name(99), 199);
    return false;
}

// Type code line: the code, or an input error for codes without a section
// model (14, the micropile) and unknown codes.
bool Read_Section_Type(SectionRecord& r) {
    int32_t code = 0;
    if (!Read_Int(code)) return false;
    if (code == 14) {
        Stop_With_Input_Error(33, "INP033", {Line_Number_Text()});
        return false;
    }
    if (code != -13 && (code < 0 || code > 18)) {
        Stop_With_Input_Error(32, "INP032", {Format_Integer(code, 0), Line_Number_Text(), Line_Text()});
        return false;
    }
    if (code == 13) {
        r.b_SecUserMEI = true;
        r.b_SecUserEIPairs = true;
        r.b_SecUserCurvPairs = false;
    } else if (code == -13) {
        r.b_SecUserMEI = true;
        r.b_SecUserCurvPairs = true;
        r.b_SecUserEIPairs = false;
        code = 13;
    }
    r.i_SecType = code;
    return true;
}

}  // namespace

void Read_Sections() {
    SectionsData& sd = g_Input.Sections;
    int32_t ns = 0;
    if (!Read_Count(ns, kMaxSections, "number of pile sections")) return;
    sd.i_NumSections = ns;
    if (ns < 1) Note_Count_Without_Lines("pile sections", ns);
    sd.PileLength = 0.0;
    sd.PilePropX[1] = 0.0;
    sd.NumDiameterPoints = 2 * ns;
    g_Run.i_CurrentSection = 1;
    for (int32_t s = 1; s <= ns; ++s) {
        g_Run.i_CurrentSection = s;
        Section_Message("Reading section properties for Section ");
        SectionRecord& r = sd.SectionData[s];
        if (!Read_Section_Number(s) || !Read_Section_Type(r)) return;
        if (!Read_Section_Of_Type(r, r.i_SecType)) return;
        if (Run_Failed()) return;

        sd.PileLength += r.SecLength;
        sd.PilePropX[2 * s] = sd.PileLength;
        sd.PilePropX[2 * s - 1] = sd.PileLength - r.SecLength;
        Set_Pile_Property_Points(r, s);
        if (r.i_SecType == 0 || r.i_SecType == 11 || r.i_SecType == 12) {
            r.SecTopDepth = sd.PilePropX[2 * s - 1];
            r.SecBottomDepth = sd.PilePropX[2 * s];
        }
    }
}

}  // namespace torvi
