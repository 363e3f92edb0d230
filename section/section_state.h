// Working values of the pile section being analysed, and its slice grid.
//
// The section set-up fills g_Sect from the section record (dimensions,
// materials, bars, thrust list, unit texts); the geometry routine lays the
// slice grid and the slice areas in g_Slices.  The material laws, the force
// and moment sums, the neutral-axis search and the moment-curvature driver
// read them.  Units of the section analysis: inches, ksi, kips, in-kips and
// rad/in under US units (i_SectionUnits 1); metres, kPa, kN, kN-m and rad/m
// under SI units (i_SectionUnits 2).  Frame: y from the centre of the
// section, positive toward the compression face (slice 1).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace torvi {

inline constexpr int32_t kNumSlices = 100;       // slices of every sliced section
inline constexpr int32_t kMaxSectionBars = 300;  // bars or strands of one section
inline constexpr int32_t kMaxPolygonPoints = 300;
inline constexpr int32_t kMaxStations = 12;
inline constexpr int32_t kMaxSectionThrusts = 100;
inline constexpr int32_t kMaxCurvePoints = 150;  // points of one moment-curvature curve

// Internal section types (i_SectionType).
namespace SectionTypes {
inline constexpr int32_t SquarePile = 1;
inline constexpr int32_t SquarePileWithCore = 2;
inline constexpr int32_t DrilledShaft = 3;             // drilled shaft or round pile
inline constexpr int32_t DrilledShaftHPileInsert = 4;  // never produced by the set-up
inline constexpr int32_t DrilledShaftPipeInsert = 5;
inline constexpr int32_t DrilledShaftCasing = 6;       // with permanent casing
inline constexpr int32_t DrilledShaftCasingCore = 7;   // with casing and pipe core
inline constexpr int32_t DrilledShaftCasingHPile = 8;  // never produced by the set-up
inline constexpr int32_t SteelPipePile = 9;
inline constexpr int32_t NoncircularPile = 10;
inline constexpr int32_t CompositePile = 11;
inline constexpr int32_t RectangularConfined = 12;
inline constexpr int32_t DrilledShaftConfined = 13;
inline constexpr int32_t CasingHStrongCore = 14;
inline constexpr int32_t CasingHWeakCore = 15;
inline constexpr int32_t SteelHStrong = 16;
inline constexpr int32_t SteelHWeak = 17;
}  // namespace SectionTypes

// Material families (i_SectionMaterial) and model codes.
inline constexpr int32_t kSteelSection = 1;        // i_SectionMaterial of steel pipe and H sections
inline constexpr int32_t kNoConcrete = 1;          // i_ConcreteModel / i_CoreConcreteModel: no concrete
inline constexpr int32_t kConcreteLaw = 2;         // the concrete law of the section analysis
inline constexpr int32_t kSteelShapeModel = 1;     // i_SteelModel of steel pipe and H sections
inline constexpr int32_t kElasticPlasticBars = 2;  // i_SteelModel of ordinary reinforcing bars

struct SectionWorkingValues {
    // Constants fixed at every set-up.
    int32_t NumSlices = kNumSlices;
    double NumSlicesReal = 100.0;
    int32_t i_MaxMPhiPoints = kMaxCurvePoints;
    double PI = 3.141592653589793;

    int32_t i_SectionType = 0;      // internal type 1..17
    int32_t i_SectionKind = 0;      // construction kind 1..16
    int32_t i_SectionUnits = 0;     // 1 US, 2 SI
    int32_t i_SectionMaterial = 0;  // 1 steel section, 2 concrete
    int32_t i_ConcreteModel = 0;
    int32_t i_CoreConcreteModel = 0;
    int32_t i_SteelModel = 0;  // 1 steel shapes, 2 bars, 4..10 strands and high-strength bars

    bool b_ComputeElastoPlastic = false;
    bool b_AdjustSoftening = true;
    bool b_PrestressStrainsDone = false;
    bool b_DebugSection = false;

    double CurFc = 0.0;             // f'c (ksi | kPa)
    double CurAggregateSize = 0.0;  // (in | m)
    double CurCoreFc = 0.0;         // f'c of the concrete filling a core, 0 for a void core
    bool b_FillCoreWithConcrete = false;
    double CurRebarFy = 0.0, CurRebarE = 0.0;     // bars or strands (ksi | kPa)
    double CurSteelFy = 0.0, CurSteelE = 0.0;     // casing, pipe or steel shape (ksi | kPa)
    double CurWallThickness = 0.0;                // casing or pipe wall (in | m)
    double ShapeFy = 0.0, ShapeE = 0.0;           // core or H steel (ksi | kPa)
    double ShapeArea = 0.0;                       // steel area of core, pipe or H (in2 | m2)
    double ShapeFlangeThickness = 0.0, ShapeWebThickness = 0.0;
    double CasingArea = 0.0, CasingInertia = 0.0;
    double CoreArea = 0.0, CoreInertia = 0.0;
    double CoreWallThickness = 0.0;  // wall of a pipe core; 0 otherwise

    int32_t i_NumStations = 1;
    std::array<double, kMaxStations + 1> StationDepth{}, StationWidth{}, StationInnerDiameter{};
    std::array<double, kMaxStations + 1> StationCoreWidth{}, StationCoreDepth{};

    int32_t i_NumOutlinePoints = 0;
    std::array<double, kMaxPolygonPoints + 1> OutlineX{}, OutlineY{};
    int32_t i_NumInnerPoints = 0;
    std::array<double, kMaxPolygonPoints + 1> InnerX{}, InnerY{};

    int32_t i_CurNumBars = 0;
    int32_t i_CurBarsPerBundle = 0, i_CurLayoutNumBars = 0;
    double CurCover = 0.0;
    double CurSingleBarArea = 0.0;
    std::array<double, kMaxSectionBars + 1> CurBarDiameter{}, CurBarArea{}, CurBarX{}, CurBarY{};
    bool b_CurRebarCircle = false, b_CurRebarRectangular = false, b_CurCageOffset = false;

    // Steel sections: reference values of the first curvature step, in the
    // units of the section record (psi | kPa, in | m).
    double SteelCurvRefArea = 0.0, SteelCurvRefHalfDepth = 0.0, SteelCurvRefE = 0.0, SteelCurvRefFy = 0.0;

    std::array<double, kMaxSectionThrusts + 1> ThrustList{};  // thrusts of the section's curves (kips | kN)
    int32_t i_NumThrusts = 0;
    int32_t i_MPhiMode = 1;
    std::array<double, 2> LoadingAngleList{};  // degrees; only entry 1 is used
    double PileStationPosition = 0.0;

    // Unit texts of the section reports, blank-padded to their widths.
    std::string c_SectUnitLength, c_SectUnitStress, c_SectUnitForce, c_SectUnitCurvature;
    std::string c_SectUnitArea, c_SectUnitInertia;
};

// Slice grid and slice areas (slice 1 at the compression face).
struct SliceGeometry {
    double SectionDepth = 0.0, SectionWidth = 0.0;
    double SectionYTop = 0.0, SectionYBottom = 0.0;
    double SliceThickness = 0.0;
    std::array<double, kNumSlices + 2> SliceY{};        // boundaries 1..101
    std::array<double, kNumSlices + 1> SliceCenterY{};  // depth of slice centre below the compression face

    std::array<double, kNumSlices + 1> SliceAreaConcrete{}, SliceAreaRebar{}, SliceAreaCasing{};
    std::array<double, kNumSlices + 1> SliceAreaCore{}, SliceAreaInsideCore{};
    std::array<double, kNumSlices + 1> SliceAreaCover{}, SliceAreaConfined{}, HPSliceArea{};
    int32_t i_CoreTopSlice = 0, i_CoreBottomSlice = 0;
    int32_t i_HPTopSlice = 0, i_HPBottomSlice = 0;

    std::array<double, kMaxSectionBars + 1> RotBarX{}, RotBarY{};  // bars in the sliced frame
};

extern SectionWorkingValues g_Sect;
extern SliceGeometry g_Slices;

void Reset_Section_Working_Values();

}  // namespace torvi
