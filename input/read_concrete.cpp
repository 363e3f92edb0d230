// Concrete, rebar, confinement and option sub-blocks of reinforced-concrete
// and prestressed sections.
//
// Units: f'c, tensile strength, bar and transverse-bar yield stresses and
// moduli psi | kPa; dimensions in | m (SI input in mm, areas in mm2).
#include <cstdint>
#include <string>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "input/bar_layouts.h"
#include "input/input_file.h"
#include "input/item_reader.h"
#include "input/read_concrete.h"
#include "input/section_reading.h"

namespace torvi {

namespace {

// Notice lines of an INP095 error on the report, then the stop.
void Stop_Input_Error_95(const char* key) {
    Write_Catalogue_Block(key, {}, {&g_Files.report});
    Stop_Run_With_Error(Input_Error_Name(95), 195);
}

// User concrete stress-strain curve: count, then lines "j strain stress".
void Read_Concrete_Curve(SectionRecord& r, const std::string& phrase_line) {
    if (!Read_Count(r.i_SecConcCurvePoints, kMaxConcCurvePoints, "number of points of the concrete stress-strain curve"))
        return;
    for (int32_t k = 1; k <= r.i_SecConcCurvePoints; ++k) {
        int32_t j = 0;
        if (!Read_Items({ItemTarget::Int(&j), ItemTarget::Real(&r.SecConcStrain[k]), ItemTarget::Real(&r.SecConcStress[k])}))
            return;
        if (j != k) {
            Write_Catalogue_Block("INP099/curve-sequence", {Format_Integer(k, 0), Format_Integer(j, 0)},
                                  {&g_Files.report, &g_Files.messages});
            Write_Unrecognized_Line_Error(phrase_line);
            return;
        }
    }
}

// Bar diameters and areas 1..n of a circle or rectangular layout.
void Fill_Layout_Bars(SectionRecord& r) {
    for (int32_t k = 1; k <= r.i_SecNumBars; ++k) {
        r.SecBarDiameter[k] = r.SecLayoutBarDiameter;
        r.SecBarArea[k] = r.SecLayoutBarArea;
    }
}

// Bundles and bars per bundle of a layout; the bar count they make must fit
// the bar arrays (Input Error No. 90 naming the bars-per-bundle line).
bool Read_Bundles(SectionRecord& r) {
    if (!Read_Int(r.i_SecNumBundles) || !Read_Int(r.i_SecBarsPerBundle)) return false;
    const long long bars = static_cast<long long>(r.i_SecNumBundles) * r.i_SecBarsPerBundle;
    if (bars > kMaxBars) {
        Stop_Count_Beyond_Capacity("number of bars (bundles times bars per bundle)", bars, kMaxBars);
        return false;
    }
    return true;
}

// Bars of a layout, bundles times bars per bundle.  The reader has bounded
// the product above by the bar capacity; a negative count, which the layout
// refuses with its own error, is held at the lower end of the integer range
// instead of overflowing.
int32_t Layout_Bar_Count(const SectionRecord& r) {
    const long long bars = static_cast<long long>(r.i_SecNumBundles) * r.i_SecBarsPerBundle;
    return bars < INT32_MIN ? INT32_MIN : static_cast<int32_t>(bars);
}

// The cage offset moves every bar in Y.
void Apply_Cage_Offset(SectionRecord& r) {
    if (r.SecCageOffset == 0.0) return;
    for (int32_t k = 1; k <= r.i_SecNumBars; ++k) r.SecBarY[k] += r.SecCageOffset;
}

// Diameter of the circle of a circle layout: the smaller side of a
// rectangular section, the inside of the casing of a cased shaft.
double Circle_Layout_Diameter(const SectionRecord& r) {
    if (r.i_SecType == 0) return r.SecDiameter < r.SecDepth ? r.SecDiameter : r.SecDepth;
    if (r.i_SecType == 2 || r.i_SecType == 3) return r.SecDiameter - 2.0 * r.SecWallThickness;
    return r.SecDiameter;
}

void Read_Circle_Layout(SectionRecord& r) {
    r.b_SecRebarCircle = true;
    r.b_SecRebarRectangular = false;
    if (!Read_Real(r.SecBarFy) || !Read_Real(r.SecBarE) || !Read_Bundles(r) || !Read_Int(r.i_SecLayoutExtra) ||
        !Read_Dimension(r.SecLayoutBarDiameter) || !Read_Dimension(r.SecLayoutBarArea, 1e6) ||
        !Read_Dimension(r.SecCover) || !Read_Dimension(r.SecCageOffset))
        return;
    r.i_SecNumBars = Layout_Bar_Count(r);
    Fill_Layout_Bars(r);
    bool ok = false;
    Compute_Circular_Bar_Layout(r.SecBarX, r.SecBarY, Circle_Layout_Diameter(r), r.SecCover, r.SecLayoutBarDiameter,
                                r.i_SecNumBundles, r.i_SecBarsPerBundle, ok);
    if (!ok) return;
    Apply_Cage_Offset(r);
    Check_Bars_Inside_Concrete(r.i_SecNumBars, false);
}

void Read_Rectangular_Layout(SectionRecord& r) {
    r.b_SecRebarCircle = false;
    r.b_SecRebarRectangular = true;
    if (!Read_Real(r.SecBarFy) || !Read_Real(r.SecBarE) || !Read_Bundles(r) || !Read_Int(r.i_SecBarsAlongWidth) ||
        !Read_Int(r.i_SecBarsAlongDepth) || !Read_Int(r.i_SecLayoutExtra) || !Read_Dimension(r.SecLayoutBarDiameter) ||
        !Read_Dimension(r.SecLayoutBarArea, 1e6) || !Read_Dimension(r.SecCover) || !Read_Dimension(r.SecCageOffset))
        return;
    r.i_SecNumBars = Layout_Bar_Count(r);
    Fill_Layout_Bars(r);
    bool ok = false;
    Compute_Rectangular_Bar_Layout(r.SecBarX, r.SecBarY, r.SecWidth, r.SecDepth, r.SecCover, r.SecLayoutBarDiameter,
                                   r.i_SecNumBundles, r.i_SecBarsAlongWidth, r.i_SecBarsAlongDepth,
                                   r.i_SecBarsPerBundle, ok);
    if (!ok) return;
    Apply_Cage_Offset(r);
    Check_Bars_Inside_Concrete(r.i_SecNumBars, false);
}

// Manual layouts: one line per bar "k code diameter area X Y"; with
// `offset_line` the cage offset precedes the count and is applied.
void Read_Manual_Layout(SectionRecord& r, bool offset_line) {
    r.b_SecRebarCircle = false;
    r.b_SecRebarRectangular = false;
    if (!Read_Real(r.SecBarFy) || !Read_Real(r.SecBarE)) return;
    if (offset_line && !Read_Dimension(r.SecCageOffset)) return;
    if (!Read_Count(r.i_SecNumBars, kMaxBars, "number of bars")) return;
    const double mm = Section_Input_Is_SI() ? 1000.0 : 1.0;
    for (int32_t k = 1; k <= r.i_SecNumBars; ++k) {
        double d = 0.0, a = 0.0, x = 0.0, y = 0.0;
        if (!Read_Items({ItemTarget::Skip(), ItemTarget::Int(&r.i_SecBarCode[k]), ItemTarget::Real(&d),
                         ItemTarget::Real(&a), ItemTarget::Real(&x), ItemTarget::Real(&y)}))
            return;
        r.SecBarDiameter[k] = d / mm;
        r.SecBarArea[k] = a / (mm * mm);
        r.SecBarX[k] = x / mm;
        r.SecBarY[k] = y / mm;
    }
    if (offset_line) Apply_Cage_Offset(r);
    Check_Bars_Inside_Concrete(r.i_SecNumBars, false);
}

}  // namespace

void Read_Concrete_Properties() {
    SectionRecord& r = Current_Section();
    Section_Message("Reading concrete property data for Section ");
    if (!Read_Real(r.SecFc) || !Read_Dimension(r.SecAggregateSize)) return;

    std::string text;
    if (!Read_Whole_Line(text)) return;
    if (text == "Use default concrete tensile strength") {
        r.b_SecDefaultFt = true;
    } else if (text == "Override concrete tensile strength") {
        r.b_SecDefaultFt = false;
        if (!Read_Real(r.SecFt)) return;
    } else {
        Write_Catalogue_Block("INP099/tensile", {}, {&g_Files.report});
        Write_Unrecognized_Line_Error(text);
        return;
    }

    if (!Read_Whole_Line(text)) return;
    if (text == "Use internal stress-strain curve for concrete") {
        r.b_SecUserConcCurve = false;
    } else if (text == "Input stress-strain curve for concrete") {
        r.b_SecUserConcCurve = true;
        Read_Concrete_Curve(r, text);
    } else {
        Write_Catalogue_Block("INP099/stress-strain", {}, {&g_Files.report, &g_Files.messages});
        Write_Unrecognized_Line_Error(text);
    }
}

void Read_Rebar_Arrangement() {
    SectionRecord& r = Current_Section();
    Section_Message("Reading rebar property data for Section ");
    std::string text;
    if (!Read_Whole_Line(text)) return;
    if (text == "No rebar") {
        r.i_SecNumBars = 0;
        return;
    }
    if (text == "Rebar Arrangement Same As Section Above") {
        r.b_SecRebarSameAsAbove = true;
    } else if (text == "Rebar Arrangement Not Same As Section Above") {
        r.b_SecRebarSameAsAbove = false;
    } else {
        Stop_Input_Error_95("INP095/rebar");
        return;
    }

    if (!Read_Whole_Line(text)) return;
    if (text == "Rebar in circle") {
        Read_Circle_Layout(r);
    } else if (text == "Rebar in Rectangular Layout") {
        Read_Rectangular_Layout(r);
    } else if (text == "Rebar in manual layout") {
        Read_Manual_Layout(r, false);
    } else if (text == "Rebar in layout manual") {
        Read_Manual_Layout(r, true);
    } else {
        Stop_With_Input_Error(35, "INP035", {Line_Number_Text(), Line_Text()});
    }
}

void Read_Confinement() {
    SectionRecord& r = Current_Section();
    Section_Message("Reading confined property data for Section ");
    std::string text;
    if (!Read_Whole_Line(text)) return;
    if (text == "Unconfined Section") {
        r.b_SecConfined = false;
        return;
    }
    if (text != "Confined Section") {
        Stop_Input_Error_95("INP095/confined");
        return;
    }
    r.b_SecConfined = true;
    if (!Read_Int(r.i_SecConfineType) || !Read_Int(r.i_SecConfineExtra) || !Read_Int(r.i_SecNumTransBars)) return;
    if (r.b_SecRebarRectangular && (!Read_Int(r.i_SecTransLegsWidth) || !Read_Int(r.i_SecTransLegsDepth))) return;
    if (!Read_Real(r.SecTransBarFy) || !Read_Dimension(r.SecTransBarDiameter) ||
        !Read_Dimension(r.SecTransBarArea, 1e6) || !Read_Dimension(r.SecTransBarSpacing))
        return;

    if (!Read_Whole_Line(text)) return;
    r.b_SecStrainHardening = text == "Strain Hardening for Longitudinal Reinforcement";
    if (r.b_SecStrainHardening) {
        for (int32_t i = 1; i <= kNumHardeningValues; ++i)
            if (!Read_Real(r.SecHardening[i])) return;
    }
}

void Read_Elastoplastic_Option() {
    SectionRecord& r = Current_Section();
    Section_Message("Reading elastoplastic property data for Section ");
    std::string text;
    if (!Read_Whole_Line(text)) return;
    if (text == "Compute ElastoPlastic Moment Curvature") r.b_SecElastoPlastic = true;
    else if (text == "Do not Compute ElastoPlastic Moment Curvature") r.b_SecElastoPlastic = false;
    else Stop_Input_Error_95("INP095/elastoplastic");
}

void Read_Softening_Option() {
    SectionRecord& r = Current_Section();
    Section_Message("Reading adjust softening property data for Section ");
    std::string text;
    if (!Read_Whole_Line(text)) return;
    if (text == "Adjust Softening of Moment Curvature") r.b_SecAdjustSoftening = true;
    else if (text == "Do not Adjust Softening of Moment Curvature") r.b_SecAdjustSoftening = false;
    else Stop_Input_Error_95("INP095/softening");
}

}  // namespace torvi
