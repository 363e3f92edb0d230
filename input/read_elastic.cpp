// Elastic (type 11) and elastic-plastic (type 12) sections: shape, modulus,
// plastic moments and the properties at the top and bottom of the section,
// and the section's two points of the pile-property table.
//
// Units: widths, depths, thicknesses and diameters in | m (SI input in mm);
// areas in2 | m2 (mm2); inertias in4 | m4 (mm4); modulus psi | kPa and
// plastic moments in-lb | kN-m as input.
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/run_state.h"
#include "input/item_reader.h"
#include "input/read_elastic.h"
#include "input/section_reading.h"

namespace torvi {

namespace {

bool Read_Top_Bottom(double& top, double& bottom, double si_divisor = 1000.0) {
    return Read_Dimension(top, si_divisor) && Read_Dimension(bottom, si_divisor);
}

bool Read_Area_Inertia_Pairs(SectionRecord& r) {
    return Read_Top_Bottom(r.SecAreaTop, r.SecAreaBottom, 1e6) && Read_Top_Bottom(r.SecInertiaTop, r.SecInertiaBottom, 1e12);
}

// Single-valued shapes (H and AISC): the top values serve the bottom too.
void Copy_Top_To_Bottom(SectionRecord& r, bool plastic) {
    r.SecWallBottom = r.SecWallTop;
    r.SecAreaBottom = r.SecAreaTop;
    r.SecInertiaBottom = r.SecInertiaTop;
    if (plastic) r.SecPlasticMomentBottom = r.SecPlasticMomentTop;
}

bool Read_H_Values(SectionRecord& r) {
    return Read_Dimension(r.SecWidthTop) && Read_Dimension(r.SecWallTop) && Read_Dimension(r.SecFlangeThickness) &&
           Read_Dimension(r.SecWebThickness);
}

// The values of a shape after the modulus and plastic moments.
bool Read_Shape_Values(SectionRecord& r, bool plastic) {
    switch (r.i_SecShape) {
        case 1:
            return Read_Top_Bottom(r.SecWidthTop, r.SecWidthBottom) && Read_Top_Bottom(r.SecWallTop, r.SecWallBottom) &&
                   Read_Area_Inertia_Pairs(r);
        case 2:
        case 9:
            return Read_Top_Bottom(r.SecWidthTop, r.SecWidthBottom) && Read_Area_Inertia_Pairs(r);
        case 3:
            return Read_Top_Bottom(r.SecWidthTop, r.SecWidthBottom) && Read_Top_Bottom(r.SecWallTop, r.SecWallBottom) &&
                   Read_Area_Inertia_Pairs(r);
        case 4:
        case 5:
            if (!Read_H_Values(r) || !Read_Dimension(r.SecAreaTop, 1e6) || !Read_Dimension(r.SecInertiaTop, 1e12))
                return false;
            Copy_Top_To_Bottom(r, plastic);
            return true;
        case 6:
            return Read_Top_Bottom(r.SecWidthTop, r.SecWidthBottom) && Read_Area_Inertia_Pairs(r) &&
                   Read_Dimension(r.SecDiameter);
        case 7:
        case 8:
            if (!Read_Int(r.i_SecAISCFamily) || !Read_Int(r.i_SecAISCShape) || !Read_Whole_Line(r.c_SecAISCName1) ||
                !Read_Whole_Line(r.c_SecAISCName2))
                return false;
            if (r.i_SecAISCFamily == 12) {
                if (!Read_Dimension(r.SecWidthTop) || !Read_Dimension(r.SecWallTop)) return false;
            } else if (!Read_H_Values(r)) {
                return false;
            }
            if (!Read_Dimension(r.SecAreaTop, 1e6) || !Read_Dimension(r.SecInertiaTop, 1e12)) return false;
            Copy_Top_To_Bottom(r, plastic);
            return true;
        default:
            return false;
    }
}

// Width, pole width, inertia, modulus and area of points 2s-1 and 2s.
void Set_Elastic_Property_Points(const SectionRecord& r, int32_t s) {
    SectionsData& sd = g_Input.Sections;
    const int32_t top = 2 * s - 1, bottom = 2 * s;
    switch (r.i_SecShape) {
        case 4:
        case 7:
            sd.PilePropWidth[top] = sd.PilePropWidth[bottom] = r.SecWidthTop;
            break;
        case 5:
        case 8: {
            const double w = (r.i_SecShape == 8 && r.i_SecAISCFamily == 12) ? r.SecWidthTop : r.SecWallTop;
            sd.PilePropWidth[top] = sd.PilePropWidth[bottom] = w;
            break;
        }
        case 6:
            sd.PilePropWidth[top] = sd.PilePropWidth[bottom] = r.SecDiameter;
            sd.PilePropAux[top] = r.SecWidthTop;
            sd.PilePropAux[bottom] = r.SecWidthBottom;
            break;
        default:  // 1, 2, 3, 9
            sd.PilePropWidth[top] = r.SecWidthTop;
            sd.PilePropWidth[bottom] = r.SecWidthBottom;
            break;
    }
    sd.PilePropI[top] = r.SecInertiaTop;
    sd.PilePropI[bottom] = r.SecInertiaBottom;
    sd.PilePropE[top] = sd.PilePropE[bottom] = r.SecElasticE;
    sd.PilePropA[top] = r.SecAreaTop;
    sd.PilePropA[bottom] = r.SecAreaBottom;
}

// Both section types; `plastic` for type 12.
void Read_Elastic(bool plastic) {
    SectionRecord& r = Current_Section();
    Section_Message(plastic ? "Reading elastic-plastic section properties for Section "
                            : "Reading elastic section properties for Section ");
    int32_t shape = 0;
    if (!Read_Int(shape)) return;
    const int32_t last_shape = plastic ? 8 : 9;
    if (shape < 1 || shape > last_shape) {
        Stop_With_Input_Error(34, "INP034",
                              {Format_Integer(shape, 0), Line_Number_Text(), plastic ? "12" : "11", Line_Text()});
        return;
    }
    r.i_SecShape = shape;
    if (!Read_Real(r.SecElasticE)) return;
    if (plastic) {
        if (!Read_Real(r.SecPlasticMomentTop)) return;
        const bool tapered_shape = shape == 1 || shape == 2 || shape == 3 || shape == 6;
        if (tapered_shape && !Read_Real(r.SecPlasticMomentBottom)) return;
    }
    if (!Read_Shape_Values(r, plastic)) return;
    if (plastic) r.b_SecMpGiven = r.SecPlasticMomentTop > 0.0;
    Set_Elastic_Property_Points(r, Current_Section_Number());
    r.b_SecTapered = (shape == 1 || shape == 2 || shape == 3 || shape == 6) && r.SecInertiaTop != r.SecInertiaBottom;
}

}  // namespace

void Read_Elastic_Section() { Read_Elastic(false); }

void Read_Elastic_Plastic_Section() { Read_Elastic(true); }

}  // namespace torvi
