// Pile structural properties echo, with the elastic and elastic-plastic
// section blocks.
//
// Units (input units, before the conversion): US pile length, section
// lengths and depths in ft, dimensions in in, areas in2, inertias in4, moduli
// psi, moments in-lb, forces lb; SI in m, m2, m4, kPa, kN-m, kN.  The SI
// diameter column prints millimetres (the stored metres times 1000).
#include "report/echo_pile_properties.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "core/fortran_format.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "core/unit_labels.h"
#include "input/input_model.h"
#include "report/echo_lines.h"
#include "report/echo_user_bending_curves.h"

namespace torvi {

namespace {

// SI diameters are stored in metres, and the diameter table multiplies them by this factor to
// print millimetres: 0.61 m prints as 610.00.
constexpr double kMillimetresPerMetre = 1000.0;

// ---- Lines shared by the section blocks ----

void Write_Type_Line(int32_t s, std::string_view phrase) {
    // The phrase starts with its own blank, so section 3 reads "   Section 3 is a steel pipe
    // pile".
    Report_Line("   Section " + Format_Integer(s, 0) + std::string(phrase));
}

void Write_Length_Line(const SectionRecord& r) { Write_Value_Line("   Length of section", r.SecLength, EchoUnit::PileLength); }

// A shear capacity of zero or less (none given) prints as 0.
void Write_Shear_Line(const SectionRecord& r) {
    // A capacity that is not a number also fails the test and prints 0.
    Write_Value_Line("   Shear capacity of section", r.SecShearCapacity > 0.0 ? r.SecShearCapacity : 0.0,
                     EchoUnit::Force);
}

void Write_Dimension_Line(std::string_view label, double value) { Write_Value_Line(label, value, EchoUnit::Dimension); }

void Write_AISC_Name_Lines(const SectionRecord& r, std::string_view type_label, std::string_view name_label) {
    Write_Name_Line(type_label, r.c_SecAISCName1);
    Write_Name_Line(name_label, r.c_SecAISCName2);
}

// ---- Elastic and elastic-plastic sections ----

// Value-line groups of an elastic section block, by letter:
//   L length; W widths; D depths; T wall thicknesses; A areas; I inertias;
//   E modulus; M plastic moments; K bending stiffness top and bottom;
//   H flange width, depth, flange and web thickness; S area and inertia;
//   N AISC name lines; X the pipe (P) or H lines of an AISC shape by family;
//   Q embedded pole; m one plastic moment; k one bending stiffness;
//   p plastic moments of a pole.
void Write_Elastic_Group(char group, const SectionRecord& r, int32_t type) {
    // Both products are computed before the switch because groups K, Q and k use them. They are
    // inertia times modulus in input units: 1000 in4 at 29,000,000 psi gives 2.9e10.
    const double ei_top = r.SecInertiaTop * r.SecElasticE, ei_bottom = r.SecInertiaBottom * r.SecElasticE;
    // A letter with no case here falls to the default and writes nothing, so a group string with
    // an unknown letter only skips that letter.
    switch (group) {
        case 'L':
            Write_Length_Line(r);
            break;
        case 'W':
            Write_Dimension_Line("   Width of top of section", r.SecWidthTop);
            Write_Dimension_Line("   Width of bottom of section", r.SecWidthBottom);
            break;
        case 'D':
            Write_Dimension_Line("   Top Section Depth", r.SecWallTop);
            Write_Dimension_Line("   Bottom Section Depth", r.SecWallBottom);
            break;
        // These lines read the same wall fields as group D, under thickness labels, so which label
        // appears depends only on the shape's group string.
        case 'T':
            Write_Dimension_Line("   Wall Thickness at Top", r.SecWallTop);
            Write_Dimension_Line("   Wall Thickness at Bottom", r.SecWallBottom);
            break;
        case 'A':
            Write_Value_Line("   Top Area", r.SecAreaTop, EchoUnit::Area);
            Write_Value_Line("   Bottom Area", r.SecAreaBottom, EchoUnit::Area);
            break;
        case 'I':
            Write_Value_Line("   Moment of Inertia at Top", r.SecInertiaTop, EchoUnit::Inertia);
            Write_Value_Line("   Moment of Inertia at Bottom", r.SecInertiaBottom, EchoUnit::Inertia);
            break;
        case 'E':
            Write_Value_Line("   Elastic Modulus", r.SecElasticE, EchoUnit::Modulus);
            break;
        case 'M':
            Write_Value_Line("   Plastic Moment Capacity at Top", r.SecPlasticMomentTop, EchoUnit::Moment);
            Write_Value_Line("   Plastic Moment Capacity at Bottom", r.SecPlasticMomentBottom, EchoUnit::Moment);
            break;
        case 'K':
            Write_Value_Line("   Top Elastic Bending Stiffness", ei_top, EchoUnit::BendingStiffness);
            Write_Value_Line("   Bot Elastic Bending Stiffness", ei_bottom, EchoUnit::BendingStiffness);
            break;
        // The H lines take the flange width from SecWidthTop and the depth from SecWallTop, and
        // print no bottom values.
        case 'H':
            Write_Dimension_Line("   Flange Width", r.SecWidthTop);
            Write_Dimension_Line("   Section Depth", r.SecWallTop);
            Write_Dimension_Line("   Flange Thickness", r.SecFlangeThickness);
            Write_Dimension_Line("   Web Thickness", r.SecWebThickness);
            break;
        case 'S':
            // Only the top area and inertia print, once, without "top" in the label.
            Write_Value_Line("   Section Area", r.SecAreaTop, EchoUnit::Area);
            Write_Value_Line("   Moment of Inertia", r.SecInertiaTop, EchoUnit::Inertia);
            break;
        case 'N':
            Write_AISC_Name_Lines(r, "   AISC Section Type", "   AISC Section Name");
            break;
        case 'X':
            // Family code 12 is taken as a pipe here, as it is for section types 17 and 18. Every
            // other family gets the four H lines.
            if (r.i_SecAISCFamily == 12) {
                Write_Dimension_Line("   Width of section", r.SecWidthTop);
                Write_Dimension_Line("   Wall Thickness", r.SecWallTop);
            } else {
                // This recursion goes one level deep at most, because group H never calls back
                // into the group writer.
                Write_Elastic_Group('H', r, type);
            }
            break;
        case 'Q':
            Write_Dimension_Line("   Diameter of drilled hole", r.SecDiameter);
            Write_Dimension_Line("   Diameter of pole at top of section", r.SecWidthTop);
            Write_Dimension_Line("   Diameter of pole at bottom of section", r.SecWidthBottom);
            Write_Value_Line("   Area of pole at top of section", r.SecAreaTop, EchoUnit::Area);
            Write_Value_Line("   Area of pole area at bottom of section", r.SecAreaBottom, EchoUnit::Area);
            Write_Value_Line("   Moment of inertia of pole at top of section", r.SecInertiaTop, EchoUnit::Inertia);
            Write_Value_Line("   Moment of inertia of pole at bottom of section", r.SecInertiaBottom, EchoUnit::Inertia);
            // The modulus unit depends on the section type: ModulusForceArea for type 11 and
            // Modulus for type 12.
            Write_Value_Line("   Elastic modulus of pole", r.SecElasticE,
                             type == 11 ? EchoUnit::ModulusForceArea : EchoUnit::Modulus);
            Write_Value_Line("   Computed EI at top of section", ei_top, EchoUnit::BendingStiffness);
            Write_Value_Line("   Computed EI at bottom of section", ei_bottom, EchoUnit::BendingStiffness);
            break;
        case 'm':
            Write_Value_Line("   Plastic Moment Capacity", r.SecPlasticMomentTop, EchoUnit::Moment);
            break;
        case 'k':
            Write_Value_Line("   Elastic Bending Stiffness", ei_top, EchoUnit::BendingStiffness);
            break;
        case 'p':
            Write_Value_Line("   Plastic moment capacity at top of section", r.SecPlasticMomentTop, EchoUnit::Moment);
            Write_Value_Line("   Plastic moment capacity at bottom of section", r.SecPlasticMomentBottom,
                             EchoUnit::Moment);
            break;
        default:
            break;
    }
}

// shape_text is printed after column 56 of the shape line. The group letters are walked in order
// by Echo_Elastic_Section, which calls the group writer once per letter.
struct ElasticShapeBlock {
    const char* shape_text;  // from column 56, beginning with "="
    const char* groups;      // value-line groups in order
};

// Shape codes 1..9 index both block tables at shape - 1, so both tables must keep nine rows in the
// same shape order.
constexpr int32_t kNumElasticShapes = 9;

// Blocks by shape code 1..9: elastic sections (type 11) ...
constexpr ElasticShapeBlock kElasticBlocks[kNumElasticShapes] = {
    {"=     rectangular", "LWDAIE"},  {"=   Circular Pile", "LWAIE"},           {"=   Circular Pipe", "LWTAIE"},
    {"= Strong H-Pile", "LHSE"},      {"=   Weak H-Pile", "LHSE"},             {"= Embedded Pole", "LQ"},
    {"= Strong AISC Section Pile", "LNXSE"}, {"=   Weak AISC Section Pile", "LNXSE"}, {"=   General Section", "LWAIE"},
};

// ... and elastic sections with a specified moment capacity (type 12).
constexpr ElasticShapeBlock kElasticPlasticBlocks[kNumElasticShapes] = {
    {"=     rectangular", "LWDAIEMK"},        {"=        Circular", "LWAIEMK"},
    {"=   Circular Pipe", "LWTAIEMK"},        {"=   Strong H-Pile", "LHSEmK"},
    {"=     Weak H-Pile", "LHSEmK"},          {"=   Embedded Pole", "LQp"},
    {"= Strong AISC Section Pile", "LNXSEmk"}, {"=   Weak AISC Section Pile", "LNXSEmk"},
    {"=        General Section", "LWAIEMK"},
};

// ---- Blocks of the other section types ----

void Write_Section_Block(int32_t s, const SectionRecord& r) {
    // Types 11 and 12 hand over to the elastic block writer, and type 13 writes the user bending
    // curves. Every other known type writes its type line, its length and its main dimension, and
    // most of them also write the shear line.
    switch (r.i_SecType) {
        case 0:
            Write_Type_Line(s, " is a rectangular concrete pile");
            Write_Length_Line(r);
            Write_Shear_Line(r);
            break;
        case 1:
            Write_Type_Line(s, " is a round drilled shaft, bored pile, or CIDH pile");
            Write_Length_Line(r);
            Write_Dimension_Line("   Shaft Diameter", r.SecDiameter);
            Write_Shear_Line(r);
            break;
        case 2:
            Write_Type_Line(s, " is a drilled shaft with permanent casing");
            Write_Length_Line(r);
            Write_Dimension_Line("   Casing outside diameter", r.SecDiameter);
            Write_Shear_Line(r);
            break;
        case 3: {
            // Core kinds 0..4 choose the type line. Any other kind writes no type line but still
            // gets the length, diameter and shear lines.
            const int32_t core = r.i_SecCoreKind;
            if (core == 0) Write_Type_Line(s, " is a drilled shaft with casing and pipe core");
            else if (core == 1 || core == 2) Write_Type_Line(s, " is a drilled shaft with casing and H section core/insert");
            else if (core == 3 || core == 4) Write_Type_Line(s, " is a drilled shaft with casing and AISC section core/insert");
            Write_Length_Line(r);
            Write_Dimension_Line("   Section Diameter", r.SecDiameter);
            Write_Shear_Line(r);
            // Only the AISC cores (kinds 3 and 4) also print their section type and name.
            if (core == 3 || core == 4)
                Write_AISC_Name_Lines(r, "   Core/Insert AISC Section Type", "   Core/Insert AISC Section Name");
            break;
        }
        case 4:
            Write_Type_Line(s, " is a steel pipe pile");
            Write_Length_Line(r);
            Write_Dimension_Line("   Pile diameter", r.SecDiameter);
            Write_Shear_Line(r);
            break;
        case 5:
            Write_Type_Line(s, " is a round prestressed concrete pile");
            Write_Length_Line(r);
            Write_Dimension_Line("   Pile Diameter", r.SecDiameter);
            Write_Shear_Line(r);
            break;
        case 6:
            Write_Type_Line(s, " is a circular prestressed concrete pile with void");
            Write_Length_Line(r);
            Write_Dimension_Line("   Pile Diameter", r.SecDiameter);
            Write_Dimension_Line("   Void Diameter", r.SecVoidDiameter);
            Write_Shear_Line(r);
            break;
        case 7:
            Write_Type_Line(s, " is a square prestressed concrete pile");
            Write_Length_Line(r);
            Write_Dimension_Line("   Pile Width", r.SecDiameter);
            Write_Dimension_Line("   Corner Chamfer", r.SecChamfer);
            Write_Shear_Line(r);
            break;
        case 8:
            Write_Type_Line(s, " is a square prestressed concrete pile with void");
            Write_Length_Line(r);
            Write_Dimension_Line("   Pile Width", r.SecDiameter);
            Write_Dimension_Line("   Void Diameter", r.SecVoidDiameter);
            Write_Dimension_Line("   Corner Chamfer", r.SecChamfer);
            Write_Shear_Line(r);
            break;
        case 9:
            Write_Type_Line(s, " is an octagonal prestressed concrete pile");
            Write_Length_Line(r);
            Write_Dimension_Line("   Pile Width", r.SecDiameter);
            Write_Shear_Line(r);
            break;
        case 10:
            Write_Type_Line(s, " is an octagonal prestressed concrete pile with void");
            Write_Length_Line(r);
            Write_Dimension_Line("   Pile Width", r.SecDiameter);
            Write_Dimension_Line("   Void Diameter", r.SecVoidDiameter);
            Write_Shear_Line(r);
            break;
        case 11:
        case 12:
            // The section number is passed in, and the record is read again from g_Input by that
            // number.
            Echo_Elastic_Section(s);
            break;
        case 13:
            // No section is passed in. Echo_Pile_Properties has already set g_Run.i_CurrentSection
            // to this section number before the block is written.
            Echo_User_Bending_Curves();
            break;
        case 14:
            // The micropile line is built by hand rather than with the type-line writer, so it
            // carries no section number.
            Report_Line(FormattedLine().Put("   Section type").Tab(56).Put("= Micropile").Str());
            Write_Length_Line(r);
            Write_Dimension_Line("   Section Width", r.SecDiameter);
            break;
        case 15:
            Write_Type_Line(s, " is a H strong axis steel pile");
            Write_Length_Line(r);
            // The strong-axis width comes from SecWidth. The weak-axis case below prints SecDepth
            // under the same label.
            Write_Dimension_Line("   Pile width", r.SecWidth);
            Write_Shear_Line(r);
            break;
        case 16:
            Write_Type_Line(s, " is a H weak axis steel pile");
            Write_Length_Line(r);
            Write_Dimension_Line("   Pile width", r.SecDepth);
            Write_Shear_Line(r);
            break;
        case 17:
        case 18: {
            // An AISC section of family 12 is a pipe whatever its type, 17 or 18. It prints a
            // diameter instead of a width.
            const bool pipe = r.i_SecAISCFamily == 12;
            if (pipe) Write_Type_Line(s, " is a AISC pipe steel pile");
            else Write_Type_Line(s, r.i_SecType == 17 ? " is a AISC strong axis steel pile" : " is a AISC weak axis steel pile");
            Write_Length_Line(r);
            Write_AISC_Name_Lines(r, "   AISC Section Type", "   AISC Section Name");
            if (pipe) Write_Dimension_Line("   Pile diameter", r.SecDiameter);
            else Write_Dimension_Line("   Pile width", r.i_SecType == 17 ? r.SecWidth : r.SecDepth);
            Write_Shear_Line(r);
            break;
        }
        default:
            break;  // an unknown type code gets its section number lines only
    }
}

// The unit header line prints only for unit systems 1 and 2. With any other unit code, the header
// has no unit line and each row shows only the point number and the depth.
void Write_Diameter_Table() {
    const SectionsData& sd = g_Input.Sections;
    const int32_t units = g_Input.Options.IUNITS;
    Report_Line("            Depth Below           Pile    ");
    Report_Line("Point        Pile Head          Diameter  ");
    if (units == 1) Report_Line(" No.            feet             inches   ");
    else if (units == 2) Report_Line("               meters         millimeters ");
    Report_Line("-----      -------------     -------------");
    // The point count is clamped to the table size. A count of zero or less writes no rows.
    const int32_t n = std::min(sd.NumDiameterPoints, kMaxPilePropPoints);
    for (int32_t i = 1; i <= n; ++i) {
        FormattedLine row = New_Line(g_Files.report);
        // Each row has the point number in 3 columns and 8 blanks, then the depth in 10 columns
        // with 3 decimals.
        row.Int(i, 3).Blanks(8).Fixed(sd.PilePropX[i], 10, 3);
        if (units == 1) row.Blanks(5).Fixed(sd.PilePropWidth[i], 13, 4);
        else if (units == 2) row.Blanks(5).Fixed(sd.PilePropWidth[i] * kMillimetresPerMetre, 13, 2);
        Report_Line(row.Str());
    }
}

}  // namespace

void Echo_Elastic_Section(int32_t s) {
    // A section number outside 1..kMaxSections writes nothing at all, not even the type line.
    if (s < 1 || s > kMaxSections) return;
    const SectionRecord& r = g_Input.Sections.SectionData[s];
    const int32_t type = r.i_SecType;
    Write_Type_Line(s, type == 11 ? " is an elastic pile" : " is an elastic pile with a specified moment capacity");
    const int32_t shape = r.i_SecShape;
    // A shape code outside 1..9 skips the shape line and all value groups. A type 12 section still
    // writes its two shear lines below.
    if (shape >= 1 && shape <= kNumElasticShapes) {
        // Any type other than 11 takes the elastic-plastic table. Only types 11 and 12 are sent
        // here.
        const ElasticShapeBlock& block = (type == 11 ? kElasticBlocks : kElasticPlasticBlocks)[shape - 1];
        // The two labels differ only in the capital S. Type 11 with shape 1 keeps the lower-case
        // form.
        const char* label = (type == 11 && shape == 1) ? "   Cross-sectional shape" : "   Cross-sectional Shape";
        Report_Line(FormattedLine().Put(label).Tab(56).Put(block.shape_text).Str());
        // The group letters are written in string order up to the terminator. For rectangular type
        // 11, "LWDAIE" gives length, widths, depths, areas, inertias and then the modulus.
        for (const char* g = block.groups; *g != '\0'; ++g) Write_Elastic_Group(*g, r, type);
    }
    if (type == 12) {
        // Only the top capacity decides whether capacities were given. With top 0 and bottom 50,
        // both lines print 0, and with a positive top the bottom prints as stored.
        const bool given = r.SecShearCapacity > 0.0;
        Write_Value_Line("   Shear Capacity at top of section", given ? r.SecShearCapacity : 0.0, EchoUnit::Force);
        Write_Value_Line("   Shear Capacity at bottom of section", given ? r.SecShearCapacityBottom : 0.0,
                         EchoUnit::Force);
    }
}

// The check reads the same clamped range of points that the diameter table prints.
int32_t First_Bad_Pile_Diameter() {
    const SectionsData& sd = g_Input.Sections;
    const int32_t n = std::min(sd.NumDiameterPoints, kMaxPilePropPoints);
    for (int32_t i = 1; i <= n; ++i) {
        const double w = sd.PilePropWidth[i];
        // The test !(w > 0) catches zero, negative values and NaN, and isfinite adds positive
        // infinity. With diameters 24, 0 and 18, the result is 2.
        if (!(w > 0.0) || !std::isfinite(w)) return i;
    }
    return 0;
}

void Echo_Pile_Properties() {
    const SectionsData& sd = g_Input.Sections;
    const double ground = g_Input.SoilProfile.GroundSurfaceDepth;
    Write_Section_Heading("Pile Structural Properties and Geometry");
    Write_Count_Line("Number of pile sections defined ", sd.i_NumSections);
    // The pile length takes its unit text from c_UnitFeet. The ground depth just below takes it
    // from the PileLength echo unit.
    Report_Line(Labelled_Line("Total length of pile ").Fixed(sd.PileLength, 12, 3).Put(" ").Put(g_Units.c_UnitFeet).Str());
    Report_Line(Labelled_Line("Depth of ground surface below top of pile")
                    .Fixed(ground, 12, 4).Put(" ").Put(Echo_Unit_Text(EchoUnit::PileLength)).Str());
    Report_Blank(1);
    // This sentence prints the point count as input, while the table below prints at most
    // kMaxPilePropPoints rows.
    Report_Line("Pile diameters used for p-y curve computations are defined using " +
                Format_Integer(sd.NumDiameterPoints, 0) + " points.");
    Report_Blank(1);
    Report_Line("p-y curves are computed using pile diameter values interpolated with depth over ");
    Report_Line("the length of the pile. A summary of values of pile diameter vs. depth follows.");
    Report_Blank(1);
    Write_Diameter_Table();
    Report_Blank(2);
    Report_Line("Input Structural Properties for Pile Sections:");
    Report_Line(std::string(46, '-'));

    // Only the first kMaxSections sections are echoed, even when a larger count was read.
    const int32_t sections = std::min(sd.i_NumSections, kMaxSections);
    // With no sections, the loop does not run and the current section stays 1.
    g_Run.i_CurrentSection = 1;
    for (int32_t s = 1; s <= sections; ++s) {
        // The current section is set before the block so that the code called while writing it
        // sees this section. Afterwards it is moved one past, so after the loop it equals the last
        // section plus one.
        g_Run.i_CurrentSection = s;
        Report_Blank(1);
        Report_Line("Pile Section No. " + Format_Integer(s, 0) + ":");
        Report_Blank(1);
        Write_Section_Block(s, sd.SectionData[s]);
        g_Run.i_CurrentSection = s + 1;
    }

    // The diameter check runs only after every section block is written, so the error block comes
    // after the section list.
    if (First_Bad_Pile_Diameter() != 0) {
        // The error uses number 27 with key INP027 and no inserted values. The return that follows
        // skips the three closing blank lines.
        Echo_Input_Error(27, "INP027", {}, /*report_first=*/true);
        return;
    }
    Report_Blank(3);
}

}  // namespace torvi
