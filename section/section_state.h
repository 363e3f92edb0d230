// Working values of the pile section being analysed.
//
// The section set-up fills one SectionWork record from the section record of
// the input (g_Input.Sections.SectionData[i_CurrentSection]) and every later
// routine of the section analysis (slicing, stress laws, force and moment
// sums, neutral axis, moment-curvature curves, section reports) reads it until
// the next section is set up.  The record is cleared at every LGO call and at
// the start of every section, so no value of one section reaches the next.
//
// Units inside the section analysis: under US units (i_SectionUnits = 1)
// inches, kips, ksi, kip-in and kip-in^2; under SI units metres, kN, kPa,
// kN-m and kN-m^2.  The steel reference values of the first curvature step
// keep the units of the section record (psi under US units).
//
// Arrays are 1-based as the section analysis indexes them (slot 0 unused).
#pragma once

#include <array>
#include <cstdint>
#include <numbers>
#include <string>

#include "input/input_model.h"

namespace torvi {

// ---------------------------------------------------------------------------
// Capacities and fixed constants of the section analysis
// ---------------------------------------------------------------------------

inline constexpr int32_t kNumSlices = 100;         // slices of every section
inline constexpr int32_t kMaxPolygonPoints = 300;  // vertices of one polygon (outline, H shape)
inline constexpr int32_t kMaxStations = 12;        // stations of the dimension table
inline constexpr int32_t kMaxLoadingAngles = 1;    // loading angles of the rotated-loading mode
inline constexpr double kPi = std::numbers::pi;  // 3.141592653589793

// One coordinate (x or y) of a polygon or point set: vertex k in slot k.
using PolygonArray = std::array<double, kMaxPolygonPoints + 1>;
static_assert(kMaxPolygonPoints == kMaxBars, "bar coordinates are rotated as polygons");

// One value per slice, slice i in slot i (1 = top slice).
using SliceArray = std::array<double, kNumSlices + 1>;

// ---------------------------------------------------------------------------
// Named codes compared by the section routines
// ---------------------------------------------------------------------------

// Internal section types (i_SectionType).
namespace SectionTypes {
inline constexpr int32_t SquarePile = 1;
inline constexpr int32_t SquarePileWithCore = 2;
inline constexpr int32_t DrilledShaft = 3;                 // Drilled Shaft or Round Pile
inline constexpr int32_t DrilledShaftWithHPileInsert = 4;  // never produced by the set-up
inline constexpr int32_t DrilledShaftWithPipeInsert = 5;
inline constexpr int32_t DrilledShaftWithPermanentCasing = 6;
inline constexpr int32_t DrilledShaftWithCasingAndCore = 7;
inline constexpr int32_t DrilledShaftWithCasingAndHPile = 8;  // never produced by the set-up
inline constexpr int32_t SteelPipePile = 9;
inline constexpr int32_t NoncircularPile = 10;  // Noncircular_Pile Shaft
inline constexpr int32_t CompositePile = 11;
inline constexpr int32_t RectangularPileConfined = 12;
inline constexpr int32_t DrilledShaftConfined = 13;
inline constexpr int32_t DrilledShaftWithCasingAndHStrongCore = 14;
inline constexpr int32_t DrilledShaftWithCasingAndHWeakCore = 15;
inline constexpr int32_t SteelHStrongPile = 16;
inline constexpr int32_t SteelHWeakPile = 17;
}  // namespace SectionTypes

// Concrete stress-strain models (i_ConcreteModel, i_CoreConcreteModel).
namespace ConcreteModels {
inline constexpr int32_t NoConcrete = 1;
inline constexpr int32_t ConcreteLaw = 2;
}  // namespace ConcreteModels

// Section material families (i_SectionMaterial).
namespace SectionMaterials {
inline constexpr int32_t Steel = 1;
inline constexpr int32_t Concrete = 2;  // reinforced or prestressed concrete
}  // namespace SectionMaterials

// Steel stress-strain models (i_SteelModel); strands use 4..10.
namespace SteelModels {
inline constexpr int32_t SteelShape = 1;         // steel pipe and H sections
inline constexpr int32_t ReinforcingBars = 2;    // elastic-plastic bars
inline constexpr int32_t FirstPrestressedModel = 3;  // models from here on are strands with prestress
}  // namespace SteelModels

// ---------------------------------------------------------------------------
// Working values of the current section
// ---------------------------------------------------------------------------

struct SectionWork {
    // Constants, set again at every set-up.
    int32_t NumSlices = kNumSlices;          // number of slices
    double NumSlicesReal = 100.0;            // the same number as a real
    int32_t i_MaxMPhiPoints = 150;           // largest number of points of one moment-curvature curve
    double PI = kPi;

    // Flags of the section analysis.
    bool b_DebugSection = false;             // section debug lines
    bool b_PrestressStrainsDone = false;     // prestress strains of the section already computed
    bool b_ComputeElastoPlastic = false;     // compute the equivalent elastoplastic curve
    bool b_AdjustSoftening = true;           // keep the moment non-decreasing along the curvature steps

    // Type, kind, units and material models.
    int32_t i_SectionType = 0;               // internal section type 1..17 (SectionTypes)
    int32_t i_SectionKind = 0;               // construction kind 1..16
    int32_t i_SectionUnits = 0;              // 1 US, 2 SI
    int32_t i_SectionMaterial = 0;           // SectionMaterials
    int32_t i_ConcreteModel = 0;             // ConcreteModels, concrete of the section
    int32_t i_CoreConcreteModel = 0;         // ConcreteModels, concrete inside a core
    int32_t i_SteelModel = 0;                // SteelModels

    // Materials (ksi | kPa) and steel dimensions (in | m).
    double CurFc = 0.0;                      // f'c of the concrete
    double CurAggregateSize = 0.0;           // maximum aggregate size
    double CurCoreFc = 0.0;                  // f'c of the concrete filling a core; 0 for a void core
    bool b_FillCoreWithConcrete = false;     // the core is filled with concrete
    double CurRebarFy = 0.0;                 // yield stress of the bars
    double CurRebarE = 0.0;                  // elastic modulus of the bars
    double CurSteelFy = 0.0;                 // yield stress of the casing, pipe or steel shape
    double CurSteelE = 0.0;                  // elastic modulus of the casing, pipe or steel shape
    double CurWallThickness = 0.0;           // wall thickness of the casing or pipe
    double ShapeFy = 0.0;                    // yield stress of the core or H/AISC steel
    double ShapeE = 0.0;                     // elastic modulus of the core or H/AISC steel
    double ShapeArea = 0.0;                  // steel area of the core, pipe or H/AISC shape
    double ShapeFlangeThickness = 0.0;       // flange thickness of the H/AISC shape or core
    double ShapeWebThickness = 0.0;          // web thickness of the H/AISC shape or core
    double CasingArea = 0.0;                 // casing of a shaft with casing and core (area)
    double CasingInertia = 0.0;              // casing of a shaft with casing and core (moment of inertia)
    double CoreArea = 0.0;                   // core of a shaft with casing and core (area)
    double CoreInertia = 0.0;                // core of a shaft with casing and core (moment of inertia)
    double CoreWallThickness = 0.0;          // wall thickness of a pipe core; 0 otherwise

    // Dimension table (station 1 only is used).
    int32_t i_NumStations = 0;
    std::array<double, kMaxStations + 1> StationDepth{};          // depth, diameter or pile width
    std::array<double, kMaxStations + 1> StationWidth{};          // width or flange width
    std::array<double, kMaxStations + 1> StationInnerDiameter{};  // void diameter or outside diameter of a pipe core; 0 solid
    std::array<double, kMaxStations + 1> StationCoreWidth{};      // flange width of an H/AISC core
    std::array<double, kMaxStations + 1> StationCoreDepth{};      // depth of an H/AISC core

    // Outline polygon (counter-clockwise, origin at the centre of the section)
    // and the centres of the voids or cores.
    int32_t i_NumOutlinePoints = 0;
    PolygonArray OutlineX{}, OutlineY{};
    int32_t i_NumInnerPoints = 0;            // 0 solid; 1 one circular void or pipe core
    PolygonArray InnerX{}, InnerY{};

    // Longitudinal bars or strands.
    int32_t i_CurNumBars = 0;                // number of bars
    int32_t i_CurBarsPerBundle = 0;          // bars per bundle of a layout
    int32_t i_CurLayoutNumBars = 0;          // bar count given by the layout line
    double CurCover = 0.0;                   // concrete cover to the edge of the bars
    double CurSingleBarArea = 0.0;           // area of one bar of a circle or rectangular layout
    PolygonArray CurBarDiameter{};           // diameter of bar k
    PolygonArray CurBarArea{};               // area of bar k
    PolygonArray CurBarX{}, CurBarY{};       // centre of bar k
    bool b_CurRebarCircle = false;           // bars in a circle layout
    bool b_CurRebarRectangular = false;      // bars in a rectangular layout
    bool b_CurCageOffset = false;            // the rebar cage is offset from the centre of the pile

    // Reference values of steel sections for the first curvature step
    // (record units: psi and in | kPa and m).
    double SteelCurvRefArea = 0.0;
    double SteelCurvRefHalfDepth = 0.0;
    double SteelCurvRefE = 0.0;
    double SteelCurvRefFy = 0.0;

    // Axial thrusts of the section's curves (kips | kN).
    std::array<double, kMaxThrusts + 1> ThrustList{};
    int32_t i_NumThrusts = 0;
    int32_t i_MPhiMode = 0;                  // moment-curvature mode; 1 = thrust list

    // Loading angle (degrees) and pile station handed to the slice grid.
    std::array<double, kMaxLoadingAngles + 1> LoadingAngleList{};
    double PileStationPosition = 0.0;
    int32_t i_AngleIndex = 1;                // index into LoadingAngleList used by the curve builder

    // Nominal axial capacities left by the axial capacity routines
    // (kips | kN; tension negative).
    double NomAxialCompCap = 0.0;
    double NomAxialTensCap = 0.0;

    // Unit texts of the section reports, blank-padded to 8 characters.
    std::string c_SectUnitLength, c_SectUnitStress, c_SectUnitForce, c_SectUnitCurvature, c_SectUnitArea,
        c_SectUnitInertia;
};

extern SectionWork g_Section;

// Clears the working values, the slice grid and the slice areas (start of
// every LGO call).  No failure.
void Reset_Section_State();

}  // namespace torvi
