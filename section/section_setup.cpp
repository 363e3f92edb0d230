// Section set-up: turns the section record of the current pile section into
// the working values of the section analysis (internal section type,
// construction kind, dimensions, materials, model codes, bars, thrust list),
// has the section's property report and material constants written, stores
// its nominal axial capacities and hands it to the builder of its bending
// curves.
//
// Record units: in and psi (US) or m and kPa (SI).  Working units: under US
// units stresses are divided by 1000 once (psi to ksi) and capacities are
// kips; the capacities stored back into the record are lb (US) or kN (SI).
#include "section/section_setup.h"

#include <cmath>

#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/run_state.h"
#include "core/unit_labels.h"
#include "input/bar_layouts.h"
#include "input/input_model.h"
#include "section/elastic_sections.h"
#include "section/input_mei_curves.h"
#include "section/material_constants.h"
#include "section/moment_curvature.h"
#include "section/prestress.h"
#include "section/section_property_report.h"
#include "section/section_state.h"
#include "section/slice_areas.h"
#include "section/slice_grid.h"

namespace torvi {

namespace {

using namespace SectionTypes;

// Input section type codes of the section record.
enum InputSectionCode : int32_t {
    kRectangularConcrete = 0,
    kDrilledShaftCode = 1,
    kShaftWithCasing = 2,
    kShaftWithCasingAndCore = 3,
    kSteelPipe = 4,
    kRoundPrestressed = 5,
    kHollowRoundPrestressed = 6,
    kSquarePrestressed = 7,
    kHollowSquarePrestressed = 8,
    kOctagonalPrestressed = 9,
    kHollowOctagonalPrestressed = 10,
    kElasticSection = 11,
    kElasticPlasticSection = 12,
    kInputMEICurves = 13,
    kMicropile = 14,
    kSteelHStrong = 15,
    kSteelHWeak = 16,
    kAISCStrong = 17,
    kAISCWeak = 18,
};

// Core kinds of a shaft with casing and core.
constexpr int32_t kCorePipe = 0, kCoreHStrong = 1, kCoreHWeak = 2, kCoreAISCStrong = 3, kCoreAISCWeak = 4;
constexpr int32_t kAISCPipeFamily = 12;

// Areas and inertias of the steel shapes (any consistent unit).
double Ring_Area(double D, double t) { return kPi / 4.0 * (D * D - (D - 2.0 * t) * (D - 2.0 * t)); }
double Ring_Inertia(double D, double t) {
    const double Di = D - 2.0 * t;
    return kPi / 64.0 * (D * D * D * D - Di * Di * Di * Di);
}
double H_Area(double bf, double d, double tf, double tw) { return 2.0 * bf * tf + (d - 2.0 * tf) * tw; }

// Step 2: internal type and construction kind from the input code; the type
// of codes 3, 7 to 10, 17 and 18 is refined with the dimensions later.
void Select_Type_And_Kind(const SectionRecord& rec) {
    SectionWork& w = g_Section;
    const bool aisc_pipe_family = rec.i_SecAISCFamily == kAISCPipeFamily;
    switch (rec.i_SecType) {
        case kRectangularConcrete:
            w.i_SectionType = rec.b_SecConfined ? RectangularPileConfined : SquarePile;
            w.i_SectionKind = 1;
            break;
        case kDrilledShaftCode:
            w.i_SectionType = rec.b_SecConfined ? DrilledShaftConfined : DrilledShaft;
            w.i_SectionKind = 2;
            break;
        case kShaftWithCasing:
            w.i_SectionType = DrilledShaftWithPermanentCasing;
            w.i_SectionKind = 3;
            break;
        case kShaftWithCasingAndCore:
            w.i_SectionKind = 4;
            // A pipe core, and any core kind without a shape of its own, is a pipe.
            if (rec.b_SecAISCPipe || rec.i_SecCoreKind <= kCorePipe || rec.i_SecCoreKind > kCoreAISCWeak)
                w.i_SectionType = DrilledShaftWithCasingAndCore;
            else if (rec.i_SecCoreKind == kCoreHStrong || rec.i_SecCoreKind == kCoreAISCStrong)
                w.i_SectionType = DrilledShaftWithCasingAndHStrongCore;
            else
                w.i_SectionType = DrilledShaftWithCasingAndHWeakCore;
            break;
        case kSteelPipe:
            w.i_SectionType = SteelPipePile;
            w.i_SectionKind = 5;
            break;
        case kRoundPrestressed:
            w.i_SectionType = DrilledShaft;
            w.i_SectionKind = 6;
            break;
        case kHollowRoundPrestressed:
            w.i_SectionType = DrilledShaftWithPipeInsert;
            w.i_SectionKind = 7;
            break;
        case kSquarePrestressed:
            w.i_SectionType = rec.SecChamfer == 0.0 ? SquarePile : NoncircularPile;
            w.i_SectionKind = 8;
            break;
        case kHollowSquarePrestressed:
            w.i_SectionType = rec.SecChamfer == 0.0 ? SquarePileWithCore : CompositePile;
            w.i_SectionKind = 9;
            break;
        case kOctagonalPrestressed: w.i_SectionKind = 8; break;
        case kHollowOctagonalPrestressed: w.i_SectionKind = 9; break;
        case kElasticSection: w.i_SectionKind = 11; break;
        case kElasticPlasticSection: w.i_SectionKind = 12; break;
        case kInputMEICurves: w.i_SectionKind = 13; break;
        case kMicropile: w.i_SectionKind = 14; break;
        case kSteelHStrong:
            w.i_SectionType = SteelHStrongPile;
            w.i_SectionKind = 15;
            break;
        case kSteelHWeak:
            w.i_SectionType = SteelHWeakPile;
            w.i_SectionKind = 16;
            break;
        case kAISCStrong:
            w.i_SectionType = aisc_pipe_family ? SteelPipePile : SteelHStrongPile;
            w.i_SectionKind = aisc_pipe_family ? 5 : 15;
            break;
        case kAISCWeak:
            w.i_SectionType = aisc_pipe_family ? SteelPipePile : SteelHWeakPile;
            w.i_SectionKind = aisc_pipe_family ? 5 : 16;
            break;
        default: break;
    }

    switch (rec.i_SecType) {
        case kRectangularConcrete:
        case kDrilledShaftCode:
            w.b_ComputeElastoPlastic = rec.b_SecElastoPlastic;
            w.b_AdjustSoftening = rec.b_SecAdjustSoftening;
            break;
        case kShaftWithCasing:
        case kShaftWithCasingAndCore:
        case kRoundPrestressed:
        case kHollowRoundPrestressed:
        case kSquarePrestressed:
        case kHollowSquarePrestressed:
        case kOctagonalPrestressed:
        case kHollowOctagonalPrestressed:
            w.b_AdjustSoftening = rec.b_SecAdjustSoftening;
            break;
        default: break;
    }

    // Reference values of the first curvature step of steel sections, in
    // record units.
    const double D = rec.SecDiameter, t = rec.SecWallThickness;
    const double bf = rec.SecWidth, d = rec.SecDepth, tf = rec.SecFlangeThickness, tw = rec.SecWebThickness;
    const int32_t code = rec.i_SecType;
    bool steel_reference = true;
    if (code == kSteelPipe || ((code == kAISCStrong || code == kAISCWeak) && aisc_pipe_family)) {
        w.SteelCurvRefArea = Ring_Area(D, t);
        w.SteelCurvRefHalfDepth = D / 2.0;
    } else if (code == kSteelHStrong || code == kAISCStrong) {
        w.SteelCurvRefArea = H_Area(bf, d, tf, tw);
        w.SteelCurvRefHalfDepth = bf / 2.0;
    } else if (code == kSteelHWeak || code == kAISCWeak) {
        w.SteelCurvRefArea = H_Area(bf, d, tf, tw);
        w.SteelCurvRefHalfDepth = d / 2.0;
    } else {
        steel_reference = false;
    }
    if (steel_reference) {
        w.SteelCurvRefE = rec.SecSteelE;
        w.SteelCurvRefFy = rec.SecSteelFy;
    }

    w.b_CurRebarCircle = rec.b_SecRebarCircle;
    w.b_CurRebarRectangular = rec.b_SecRebarRectangular;
    w.b_CurCageOffset = std::fabs(rec.SecCageOffset) > 1e-6;
}

// Step 3: unit system and unit texts of the section reports.
void Set_Section_Units() {
    SectionWork& w = g_Section;
    const int32_t units = g_Input.Options.IUNITS;
    if (units == 1) w.i_SectionUnits = 1;
    else if (units == 2) w.i_SectionUnits = 2;
    if (w.i_SectionUnits != 1 && w.i_SectionUnits != 2) return;
    const bool us = w.i_SectionUnits == 1;
    w.c_SectUnitLength = Pad_Right(us ? "in" : "m", 8);
    w.c_SectUnitStress = Pad_Right(us ? "ksi" : "kPa", 8);
    w.c_SectUnitForce = Pad_Right(us ? "kips" : "kN", 8);
    w.c_SectUnitCurvature = Pad_Right(us ? "rad/in" : "rad/m", 8);
    w.c_SectUnitArea = Pad_Right(us ? "sq. in." : "sq. m", 8);
    w.c_SectUnitInertia = Pad_Right(us ? "in^4" : "m^4", 8);
    g_Units.c_UnitForce = Pad_Right(us ? "lbs" : "kN", 3);
    g_Units.c_UnitStress = Pad_Right(us ? "psi" : "kPa", 4);
    g_Units.c_UnitMomentSection = Pad_Right(us ? "in-kip" : "kN-m", 8);
    g_Units.c_UnitEISection = Pad_Right(us ? "kip-in^2" : "kN-m^2", 8);
}

// Stresses of the record in working units: psi to ksi under US units.
double Stress(double record_value) { return g_Section.i_SectionUnits == 1 ? record_value / 1000.0 : record_value; }

// Bar count of the record within the capacity of the bar arrays; Runtime
// Error 71 otherwise.
bool Record_Bar_Count_Is_Valid(const SectionRecord& rec) {
    if (rec.i_SecNumBars >= 0 && rec.i_SecNumBars <= kMaxBars) return true;
    Stop_With_Runtime_Error(71, "RUN071", {Format_Integer(g_Run.i_CurrentSection, 0), Format_Integer(rec.i_SecNumBars, 0)});
    return false;
}

// Concrete with reinforcing bars: material family, models and the rebar
// values shared by codes 0 to 3.
void Set_Reinforced_Concrete_Values(const SectionRecord& rec) {
    SectionWork& w = g_Section;
    w.i_SectionMaterial = SectionMaterials::Concrete;
    w.i_ConcreteModel = ConcreteModels::ConcreteLaw;
    w.i_CoreConcreteModel = ConcreteModels::NoConcrete;
    w.i_SteelModel = SteelModels::ReinforcingBars;
    w.CurAggregateSize = rec.SecAggregateSize;
    w.CurCover = rec.SecCover;
    w.CurSingleBarArea = rec.SecLayoutBarArea;
    w.i_CurNumBars = rec.i_SecNumBars;
    w.i_CurBarsPerBundle = rec.i_SecBarsPerBundle;
    w.i_CurLayoutNumBars = rec.i_SecLayoutExtra;
    w.CurRebarFy = Stress(rec.SecBarFy);
    w.CurRebarE = Stress(rec.SecBarE);
    w.CurFc = Stress(rec.SecFc);
}

// Bars of a section whose circle layout has the given boundary diameter:
// a circle layout is placed again into the record's positions (the cage
// offset added to Y); any other layout is used as the record holds it.
// Returns false when the layout was rejected (status set).
bool Set_Bars_On_Circle(SectionRecord& rec, double circle_diameter) {
    SectionWork& w = g_Section;
    const int32_t n = rec.i_SecNumBars;
    if (!rec.b_SecRebarCircle) {
        for (int32_t k = 1; k <= n; ++k) {
            w.CurBarDiameter[k] = rec.SecBarDiameter[k];
            w.CurBarArea[k] = rec.SecBarArea[k];
            w.CurBarX[k] = rec.SecBarX[k];
            w.CurBarY[k] = rec.SecBarY[k];
        }
        return true;
    }
    for (int32_t k = 1; k <= n; ++k) {
        w.CurBarDiameter[k] = rec.SecLayoutBarDiameter;
        w.CurBarArea[k] = rec.SecLayoutBarArea;
    }
    const int32_t per_bundle = rec.i_SecBarsPerBundle;
    // A bundle size of 0 is passed on as 0 bundles, which the layout rejects.
    const int32_t bundles = per_bundle != 0 ? n / per_bundle : 0;
    bool ok = false;
    Compute_Circular_Bar_Layout(rec.SecBarX, rec.SecBarY, circle_diameter, rec.SecCover, rec.SecLayoutBarDiameter,
                                bundles, per_bundle, ok);
    if (!ok || Run_Failed()) return false;
    for (int32_t k = 1; k <= n; ++k) {
        w.CurBarX[k] = rec.SecBarX[k];
        w.CurBarY[k] = rec.SecBarY[k] + rec.SecCageOffset;
    }
    return true;
}

// Bars of the rectangular concrete pile: positions and diameters always from
// the record, one area for every bar of a layout.
void Set_Bars_Of_Rectangle(const SectionRecord& rec) {
    SectionWork& w = g_Section;
    const bool layout = rec.b_SecRebarCircle || rec.b_SecRebarRectangular;
    for (int32_t k = 1; k <= rec.i_SecNumBars; ++k) {
        w.CurBarDiameter[k] = rec.SecBarDiameter[k];
        w.CurBarArea[k] = layout ? rec.SecLayoutBarArea : rec.SecBarArea[k];
        w.CurBarX[k] = rec.SecBarX[k];
        w.CurBarY[k] = rec.SecBarY[k];
    }
}

// Step 6: capacities of the material routines into the record (lb | kN).
void Store_Axial_Capacities(SectionRecord& rec) {
    const double to_record = g_Section.i_SectionUnits == 1 ? 1000.0 : 1.0;
    rec.SecAxialCapacity = g_Section.NomAxialCompCap * to_record;
    rec.SecTensionCapacity = g_Section.NomAxialTensCap * to_record;
}

// Report, material constants and capacities of sections with bars or steel
// shapes.  Returns false after an error (status set).
bool Report_And_Capacities(SectionRecord& rec, bool confined, bool rebar_table) {
    Write_Section_Property_Report();
    if (Run_Failed()) return false;
    if (confined) {
        Compute_Confined_Concrete();
        if (Run_Failed()) return false;
    }
    Compute_Axial_Structural_Capacity();
    if (Run_Failed()) return false;
    Compute_Concrete_Tension();
    if (Run_Failed()) return false;
    Store_Axial_Capacities(rec);
    if (rebar_table) {
        Write_Rebar_Table();
        if (Run_Failed()) return false;
    }
    return true;
}

// Outline of a square pile of width a with its corners chamfered by
// `chamfer`, or of an octagonal pile of width a, counter-clockwise from the
// bottom edge.
void Set_Polygon_Outline(double a, double chamfer, bool octagon) {
    SectionWork& w = g_Section;
    const double h = a / 2.0;
    const double e = octagon ? 0.2071 * a : h - chamfer;
    const double px[8] = {e, h, h, e, -e, -h, -h, -e};
    const double py[8] = {-h, -e, e, h, h, e, -e, -h};
    w.OutlineX.fill(0.0);
    w.OutlineY.fill(0.0);
    w.i_NumOutlinePoints = 8;
    for (int32_t k = 1; k <= 8; ++k) {
        w.OutlineX[k] = px[k - 1];
        w.OutlineY[k] = py[k - 1];
    }
}

// Step 5 for the prestressed piles (codes 5 to 10).
void Set_Prestressed_Section(const SectionRecord& rec) {
    SectionWork& w = g_Section;
    const int32_t code = rec.i_SecType;
    const double a = rec.SecDiameter;
    w.i_ConcreteModel = ConcreteModels::ConcreteLaw;
    w.i_CoreConcreteModel = ConcreteModels::NoConcrete;
    w.i_SectionMaterial = SectionMaterials::Concrete;
    w.CurAggregateSize = rec.SecAggregateSize;
    w.CurFc = Stress(rec.SecFc);
    w.StationDepth[1] = a;
    w.CoreWallThickness = 0.0;
    w.InnerX[1] = 0.0;
    w.InnerY[1] = 0.0;
    const bool hollow =
        code == kHollowRoundPrestressed || code == kHollowSquarePrestressed || code == kHollowOctagonalPrestressed;
    w.i_NumInnerPoints = hollow ? 1 : 0;
    w.StationInnerDiameter[1] = hollow ? rec.SecVoidDiameter : 0.0;
    switch (code) {
        case kRoundPrestressed: w.i_SectionType = DrilledShaft; break;
        case kHollowRoundPrestressed: w.i_SectionType = DrilledShaftWithPipeInsert; break;
        case kSquarePrestressed:
        case kHollowSquarePrestressed: {
            w.StationWidth[1] = a;
            const bool plain = rec.SecChamfer == 0.0;
            if (code == kSquarePrestressed) w.i_SectionType = plain ? SquarePile : NoncircularPile;
            else w.i_SectionType = plain ? SquarePileWithCore : CompositePile;
            if (!plain) Set_Polygon_Outline(a, rec.SecChamfer, false);
            break;
        }
        case kOctagonalPrestressed:
        case kHollowOctagonalPrestressed:
            w.StationWidth[1] = a;
            w.i_SectionType = code == kOctagonalPrestressed ? NoncircularPile : CompositePile;
            Set_Polygon_Outline(a, 0.0, true);
            break;
        default: break;
    }
}

// Step 5 for the shaft with casing and core (code 3): casing, core and
// materials; the bars are set by the caller.
void Set_Casing_And_Core(const SectionRecord& rec) {
    SectionWork& w = g_Section;
    const double D = rec.SecDiameter, t = rec.SecWallThickness;
    w.StationDepth[1] = D;
    w.CurWallThickness = t;
    w.CurSteelFy = Stress(rec.SecSteelFy);
    w.CurSteelE = Stress(rec.SecSteelE);
    w.CasingArea = kPi / 4.0 * (D * D - (D - 2.0 * t) * (D - 2.0 * t));
    w.CasingInertia = Ring_Inertia(D, t);
    w.b_FillCoreWithConcrete = rec.b_SecCoreFilled;
    w.i_ConcreteModel = ConcreteModels::ConcreteLaw;
    w.i_CoreConcreteModel = ConcreteModels::ConcreteLaw;
    w.i_SectionMaterial = SectionMaterials::Concrete;
    w.i_SteelModel = SteelModels::ReinforcingBars;
    w.CurCoreFc = w.b_FillCoreWithConcrete ? w.CurFc : 0.0;
    w.ShapeFy = Stress(rec.SecCoreFy);
    w.ShapeE = Stress(rec.SecCoreE);
    w.i_NumInnerPoints = 1;
    w.InnerX[1] = 0.0;
    w.InnerY[1] = 0.0;

    const int32_t kind = rec.i_SecCoreKind;
    if (rec.b_SecAISCPipe) {
        w.i_SectionType = DrilledShaftWithCasingAndCore;
        const double Dc = rec.SecCoreDiameter, tc = rec.SecCoreWall;
        w.StationInnerDiameter[1] = Dc;
        w.CoreWallThickness = tc;
        if (kind == kCoreHWeak || kind == kCoreAISCWeak) {
            w.CoreArea = rec.SecCoreArea;
            w.CoreInertia = rec.SecCoreInertia;
        } else {
            w.CoreArea = kPi / 4.0 * (Dc * Dc - (Dc - 2.0 * tc) * (Dc - 2.0 * tc));
            w.CoreInertia = Ring_Inertia(Dc, tc);
        }
    } else {
        const double bf = rec.SecWidth, d = rec.SecDepth, tf = rec.SecFlangeThickness, tw = rec.SecWebThickness;
        w.StationCoreWidth[1] = bf;
        w.StationCoreDepth[1] = d;
        w.ShapeWebThickness = tw;
        w.ShapeFlangeThickness = tf;
        const double web = d - 2.0 * tf;
        if (kind == kCoreHStrong) {
            w.i_SectionType = DrilledShaftWithCasingAndHStrongCore;
            w.CoreArea = H_Area(bf, d, tf, tw);
            w.CoreInertia = bf * d * d * d / 12.0 - (bf - tw) * web * web * web / 12.0;
        } else if (kind == kCoreAISCStrong) {
            w.i_SectionType = DrilledShaftWithCasingAndHStrongCore;
            w.CoreArea = rec.SecCoreArea;
            w.CoreInertia = rec.SecCoreInertia;
        } else if (kind == kCoreHWeak || kind == kCoreAISCWeak) {
            w.i_SectionType = DrilledShaftWithCasingAndHWeakCore;
            w.CoreArea = H_Area(bf, d, tf, tw);
            w.CoreInertia = 2.0 * tf * bf * bf * bf / 12.0 + web * tw * tw * tw / 12.0;
        } else {
            w.i_SectionType = DrilledShaftWithCasingAndCore;
        }
    }
    w.ShapeArea = w.CoreArea;
}

// Step 5 for the steel sections (codes 4 and 15 to 18).
void Set_Steel_Section(const SectionRecord& rec) {
    SectionWork& w = g_Section;
    const int32_t code = rec.i_SecType;
    const bool pipe = code == kSteelPipe || ((code == kAISCStrong || code == kAISCWeak) && rec.b_SecAISCPipe);
    if (pipe) {
        w.i_SectionType = SteelPipePile;
        w.StationDepth[1] = rec.SecDiameter;
        w.CurWallThickness = rec.SecWallThickness;
    } else {
        const bool strong = code == kSteelHStrong || code == kAISCStrong;
        w.i_SectionType = strong ? SteelHStrongPile : SteelHWeakPile;
        w.StationDepth[1] = rec.SecDepth;
        w.StationWidth[1] = rec.SecWidth;
        w.ShapeFlangeThickness = rec.SecFlangeThickness;
        w.ShapeWebThickness = rec.SecWebThickness;
    }
    if (code == kSteelPipe) w.ShapeArea = Ring_Area(rec.SecDiameter, rec.SecWallThickness);
    else if (code == kSteelHStrong || code == kSteelHWeak)
        w.ShapeArea = H_Area(rec.SecWidth, rec.SecDepth, rec.SecFlangeThickness, rec.SecWebThickness);
    else w.ShapeArea = rec.SecAreaTop;  // AISC shapes: the tabulated area
    w.CurSteelE = Stress(rec.SecSteelE);
    w.CurSteelFy = Stress(rec.SecSteelFy);
    if (code != kSteelPipe) {
        w.ShapeE = w.CurSteelE;
        w.ShapeFy = w.CurSteelFy;
    }
    w.i_SectionMaterial = SectionMaterials::Steel;
    w.i_ConcreteModel = ConcreteModels::NoConcrete;
    w.i_CoreConcreteModel = ConcreteModels::NoConcrete;
    w.i_SteelModel = SteelModels::SteelShape;
}

// Step 5: working values, report and material routines by input code.
// Returns false when the set-up must end (status set).
bool Set_Working_Values(SectionRecord& rec) {
    SectionWork& w = g_Section;
    switch (rec.i_SecType) {
        case kRectangularConcrete:
            if (!Record_Bar_Count_Is_Valid(rec)) return false;
            w.StationDepth[1] = rec.SecDepth;
            w.StationWidth[1] = rec.SecWidth;
            Set_Reinforced_Concrete_Values(rec);
            Set_Bars_Of_Rectangle(rec);
            return Report_And_Capacities(rec, rec.b_SecConfined, true);
        case kDrilledShaftCode:
            if (!Record_Bar_Count_Is_Valid(rec)) return false;
            w.StationDepth[1] = rec.SecDiameter;
            Set_Reinforced_Concrete_Values(rec);
            if (!Set_Bars_On_Circle(rec, rec.SecDiameter)) return false;
            return Report_And_Capacities(rec, rec.b_SecConfined, true);
        case kShaftWithCasing:
            if (!Record_Bar_Count_Is_Valid(rec)) return false;
            w.StationDepth[1] = rec.SecDiameter;
            Set_Reinforced_Concrete_Values(rec);
            w.CurWallThickness = rec.SecWallThickness;
            w.CurSteelFy = Stress(rec.SecSteelFy);
            w.CurSteelE = Stress(rec.SecSteelE);
            if (!Set_Bars_On_Circle(rec, rec.SecDiameter - 2.0 * rec.SecWallThickness)) return false;
            return Report_And_Capacities(rec, false, true);
        case kShaftWithCasingAndCore:
            if (!Record_Bar_Count_Is_Valid(rec)) return false;
            Set_Reinforced_Concrete_Values(rec);
            Set_Casing_And_Core(rec);
            if (!Set_Bars_On_Circle(rec, rec.SecDiameter - 2.0 * rec.SecWallThickness)) return false;
            return Report_And_Capacities(rec, false, true);
        case kSteelPipe:
        case kSteelHStrong:
        case kSteelHWeak:
        case kAISCStrong:
        case kAISCWeak:
            Set_Steel_Section(rec);
            return Report_And_Capacities(rec, false, false);
        case kRoundPrestressed:
        case kHollowRoundPrestressed:
        case kSquarePrestressed:
        case kHollowSquarePrestressed:
        case kOctagonalPrestressed:
        case kHollowOctagonalPrestressed:
            Set_Prestressed_Section(rec);
            Write_Section_Property_Report();
            if (Run_Failed()) return false;
            Setup_Strand_Properties();
            return !Run_Failed();
        default:
            return true;
    }
}

// Step 7: the thrusts of the section's curves.
void Copy_Thrust_List() {
    SectionWork& w = g_Section;
    if (g_Input.Options.b_LRFD) {
        w.ThrustList = g_Input.LRFD.LRFDThrustList;
        w.i_NumThrusts = g_Input.LRFD.i_NumLRFDThrusts;
    } else {
        w.ThrustList = g_Input.Thrusts.EIThrustList;
        w.i_NumThrusts = g_Input.Thrusts.i_NumEIThrusts;
    }
    w.i_MPhiMode = 1;
}

}  // namespace

void Setup_Section_Properties() {
    const int32_t s = g_Run.i_CurrentSection;
    if (s < 1 || s > kMaxSections) {
        Stop_With_Runtime_Error(54, "RUN054", {"pile section number " + Format_Integer(s, 0) + " out of range"});
        return;
    }
    SectionRecord& rec = g_Input.Sections.SectionData[s];

    // 1. Constants and flags; every working value of the previous section is
    //    cleared, with its material constants and prestrains (a section
    //    without strands has no prestrain).
    Reset_Section_State();
    Reset_Material_Constants();
    Reset_Prestress_State();
    SectionWork& w = g_Section;
    w.NumSlices = kNumSlices;
    w.NumSlicesReal = 100.0;
    w.PI = kPi;
    w.i_MaxMPhiPoints = 150;
    w.b_DebugSection = false;
    w.b_PrestressStrainsDone = false;
    w.b_ComputeElastoPlastic = false;
    w.b_AdjustSoftening = true;
    w.i_AngleIndex = 1;

    // 2. Type and kind; 3. units.
    Select_Type_And_Kind(rec);
    Set_Section_Units();

    // 4. Defaults.
    w.LoadingAngleList[1] = 0.0;
    w.PileStationPosition = 0.0;
    w.i_NumStations = 1;
    w.i_ConcreteModel = ConcreteModels::ConcreteLaw;
    w.CurFc = rec.SecFc;
    rec.SecAxialCapacity = 0.0;
    rec.SecTensionCapacity = 0.0;

    // 5. and 6. Working values, report, materials and capacities.
    if (!Set_Working_Values(rec)) return;

    // 7. Thrust list.
    Copy_Thrust_List();

    // 8. Hand-over to the builder of the bending curves.
    switch (rec.i_SecType) {
        case kElasticSection:
            Compute_Elastic_Section_MEI(s);
            return;
        case kElasticPlasticSection:
            Compute_Elastic_Plastic_Section(s);
            return;
        case kInputMEICurves:
            Build_Input_MEI_Curves();
            return;
        default:
            break;
    }
    if (rec.i_SecType < kRectangularConcrete || rec.i_SecType > kAISCWeak || rec.i_SecType == kMicropile) {
        Stop_With_Runtime_Error(75, "RUN075", {Format_Integer(s, 0), Format_Integer(rec.i_SecType, 0)});
        return;
    }
    // The section must be sliceable before its curves are built.
    if (!Check_Section_Geometry()) return;
    Compute_Moment_Curvature_Curves(w.i_MPhiMode);
}

}  // namespace torvi
