// Input data model of the keyword input file.
//
// Plain aggregates that the keyword reader fills and that run control, the
// p-y criteria, the section analysis and the report writers read.  One static
// instance, g_Input, holds the whole model; Reset_Input_Model() puts every
// field back to its default at the start of every LGO call.
//
// Units: values are stored as the reader leaves them, in the input units of
// the run, until the one-time conversion to internal units that follows the
// input echo.  "US" below is US customary input (IUNITS = 1), "SI" is SI input
// (IUNITS = 2).  Lengths along the pile and depths are in feet (US) until the
// conversion makes them inches; SI lengths are in metres throughout (section
// dimensions given in millimetres are divided by 1000 when read).  Internal
// units are pounds and inches (psi) for US runs, kilonewtons and metres (kPa)
// for SI runs.
//
// Indexing: arrays are indexed as the engine indexes them.  A 1-based array
// is sized largest index + 1 and slot 0 is unused unless a comment says
// otherwise.  A table X(i, j) is X[i][j], each dimension sized largest
// index + 1.
//
// Texts are std::string without trailing blanks (at most kInputLineLength
// characters); writers pad where a width is needed.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/slot_array.h"

namespace torvi {

// ---------------------------------------------------------------------------
// Capacities
// ---------------------------------------------------------------------------

inline constexpr int32_t kInputLineLength = 256;     // characters of one input line or text
inline constexpr int32_t kNumTitleLines = 5;         // title lines of the TITLE block

inline constexpr int32_t kMaxLayers = 40;            // soil layers (two property points each)
inline constexpr int32_t kMaxLayerSlots = 80;        // slots of the per-layer arrays
inline constexpr int32_t kMaxPropertyPoints = 80;    // points of the layered soil property table
inline constexpr int32_t kMaxUserPYPoints = 50;      // points of one user-input p-y curve

inline constexpr int32_t kMaxLoadCases = 100;        // pile-head load cases of the input
inline constexpr int32_t kMaxCaseSlots = 204;        // slots of the per-case arrays (driver runs reuse them)
inline constexpr int32_t kMaxDistLoadProfiles = 100; // distributed-load profiles 1..100 (0 = all cases)
inline constexpr int32_t kMaxDistLoadPoints = 50;    // points of one distributed-load profile
inline constexpr int32_t kMaxSoilMoveProfiles = 100; // soil-movement profiles 1..100 (0 = all cases)
inline constexpr int32_t kMaxSoilMovePoints = 100;   // points of one soil-movement profile

inline constexpr int32_t kMaxTipPoints = 52;         // points of the tip shear and tip moment curves
inline constexpr int32_t kMaxPYModPoints = 80;       // points of the p- and y-multiplier table
inline constexpr int32_t kMaxPYOutputDepths = 100;   // depths of printed p-y curves
inline constexpr int32_t kMaxPYOutputYValues = 50;   // optional y-values per printed-curve depth

inline constexpr int32_t kMaxDriverSteps = 101;      // largest stiffness-run, pushover or buckling count accepted without a message
inline constexpr int32_t kMaxPushoverUserDefl = 204; // user-defined pushover head deflections

inline constexpr int32_t kMaxLRFDLoads = 100;        // LRFD unfactored loads
inline constexpr int32_t kMaxLRFDCases = 100;        // LRFD load combinations
inline constexpr int32_t kNumLRFDLoadTypes = 13;     // LRFD load types (load factors per combination)

inline constexpr int32_t kMaxThrusts = 100;          // axial thrusts of the moment-curvature list

inline constexpr int32_t kMaxSections = 20;          // pile sections
inline constexpr int32_t kMaxPilePropPoints = 40;    // points of the pile-property table (two per section)
inline constexpr int32_t kMaxBars = 300;             // longitudinal bars or strands of one section
inline constexpr int32_t kMaxStrands = 150;          // strand size codes of one section
inline constexpr int32_t kMaxConcCurvePoints = 100;  // points of a user concrete stress-strain curve
inline constexpr int32_t kNumHardeningValues = 3;    // strain-hardening values of the bars
inline constexpr int32_t kMaxUserMEIThrusts = 100;   // thrusts of the user moment-curvature curves
inline constexpr int32_t kMaxMEIPoints = 150;        // points of one user moment-curvature curve

inline constexpr int32_t kNumStrandTypes = 7;        // strand type codes 0..6
inline constexpr int32_t kMaxStrandSizeCodes = 11;   // strand size codes 0..10

// ---------------------------------------------------------------------------
// TITLE block
// ---------------------------------------------------------------------------

struct TitleData {
    std::array<std::string, kNumTitleLines + 1> c_Title{};  // title lines 1..5 as read
};

// ---------------------------------------------------------------------------
// Reader working state and conversion flag
// ---------------------------------------------------------------------------

// Blocks whose stored values depend on the unit system in force when they are
// read (US distributed-load depths are multiplied by 12, SI soil movements and
// section dimensions divided by 1000 as they are read, strands take the
// strand table's values of the unit system).
inline constexpr int32_t kUnitBlockDistLoads = 0;      // LOADING, distributed-load points
inline constexpr int32_t kUnitBlockSoilMovements = 1;  // SOIL MOVEMENTS, movement points
inline constexpr int32_t kUnitBlockSections = 2;       // SECTIONS
inline constexpr int32_t kUnitBlockStrands = 3;        // SECTIONS with prestressing strands
inline constexpr int32_t kNumUnitBlocks = 4;
inline constexpr int32_t kNumUnitValues = 3;           // IUNITS values the phrases give: 0 (none yet), 1, 2

struct ReaderStateData {
    std::string c_InputLine{};      // last whole line read by the keyword loop or a block reader
    bool b_UnitsConverted = false;  // input already converted to internal units in this run

    // i_UnitBlockLine[b][u]: line number of the first keyword line of block
    // kind b whose unit-dependent values were read while IUNITS was u (0: none).
    std::array<std::array<int32_t, kNumUnitValues>, kNumUnitBlocks> i_UnitBlockLine{};

    // Iteration controls given by an OPTIONS line of this file.
    bool b_IncrementsGiven = false;  // "NumberPileIncrements"
    bool b_IterationsGiven = false;  // "IterationsLimit"
    bool b_DeflLimitGiven = false;   // "MaxDeflectionLimit"
    bool b_ToleranceGiven = false;   // "ConvergenceTolerance"

    // LOADING and the two axial-thrust blocks share the load-case count and
    // thrusts: the keyword of the block read last of them ("" for none) and
    // the line number of that keyword.
    std::string c_LoadCaseBlock{};
    int32_t i_LoadCaseBlockLine = 0;
};

// ---------------------------------------------------------------------------
// OPTIONS block and run controls
// ---------------------------------------------------------------------------

struct InputOptions {
    int32_t IUNITS = 0;                   // unit system: 1 US customary, 2 SI (other values: generic units)
    int32_t i_Analysis_Type = 0;          // 2 bending properties of the sections only, 3 pile analysis
    bool b_LRFD = false;                  // analyse LRFD load combinations instead of the load cases
    bool b_LayeringCorrection = false;    // equivalent-depth correction for layered soil
    bool b_UseInSoilsOfSameType = false;  // apply the layering correction between layers of the same model
    bool b_OppositeDirectionLoad = true;  // also load in the opposite direction for batter and soil movement
    bool b_CyclicLoading = false;         // cyclic (true) or static (false) p-y curves
    double NumCycles = 0.0;               // number of load cycles (real, as input)
    double DefaultJ = 0.5;                // soft-clay factor J of the SoftClay criterion (dimensionless)
    bool b_pyModifiers = false;           // p- and y-multiplier table in use
    bool b_TipShearCurve = false;         // tip shear resistance curve in use
    bool b_TipMomentCurve = false;        // tip moment resistance curve in use
    bool b_DistLoadAllCases = false;      // one distributed-load profile (profile 0) for all load cases
    bool b_DistLoadByCase = false;        // one distributed-load profile per load case
    bool b_SoilMoveAllCases = false;      // one soil-movement profile (profile 0) for all load cases
    bool b_SoilMoveByCase = false;        // one soil-movement profile per load case
    int32_t ib_ComputeKmatrix = 0;        // pile-head stiffness matrix wanted: -1 true, 0 false
    bool b_ComputePushover = false;       // pushover analysis wanted
    bool b_ComputeBuckling = false;       // pile buckling analysis wanted
    bool b_ComputeInteraction = false;    // interaction diagram code given (the thrust list is then not built)
    int32_t NumPileIncrements = 0;        // number of pile increments, 40..500
    int32_t MaxIterations = 0;            // iteration limit per load case, 30..1000
    double MaxAllowDefl = 0.0;            // pile-head deflection that abandons a load case (in | m)
    double DeflTolerance = 0.0;           // convergence tolerance on the largest deflection change (in | m)
    int32_t b_PrintPYCurves = 0;          // print p-y curves at the requested depths: 1 yes, 0 no
    int32_t b_ExtendPYCurves = 0;         // extend printed p-y curves to the maximum deflection: 1 yes, 0 no
    bool b_SummaryOnly = false;           // report only the summary tables
    bool b_FullReport = true;             // full report of every load case
    int32_t PrintIncrement = 0;           // nodes between printed rows of the node tables
    bool b_NarrowReport = false;          // narrow report layout
};

// ---------------------------------------------------------------------------
// SOIL LAYERS block: layers, layered property table, user p-y curves
// ---------------------------------------------------------------------------

// Layer a owns property point 2a-1 (its top line) and 2a (its bottom line).
// Property values are as input: unit weight pcf | kN/m3, strengths and
// moduli psf or psi | kPa as noted, subgrade moduli pci | kN/m3.
struct SoilProfileData {
    int32_t i_Number_of_Layers = 0;  // number of layers
    std::array<int32_t, kMaxLayerSlots + 1> i_SoilLayer_py_Type{};  // p-y model number 1..18 of layer a
    std::array<double, kMaxLayerSlots + 1> XLayerTop{};     // depth of the top of layer a below the pile head (ft | m)
    std::array<double, kMaxLayerSlots + 1> XLayerBottom{};  // depth of the bottom of layer a below the pile head (ft | m)
    std::array<double, kMaxLayerSlots + 1> kTop{};     // k at the top of layer a: subgrade modulus (pci | kN/m3) or weak-rock initial modulus (psi | kPa); 0 asks for a default
    std::array<double, kMaxLayerSlots + 1> kBottom{};  // k at the bottom of layer a, as kTop

    int32_t i_NumStrengthPoints = 0;  // points of the strength columns, 2 x layers
    int32_t i_NumGammaPoints = 0;     // points of the unit-weight column, 2 x layers
    double GroundSurfaceDepth = 0.0;  // depth of the ground surface below the pile head, top of layer 1 (ft | m)

    std::array<double, kMaxPropertyPoints + 1> StrengthDepth{};    // depth of point p (ft | m)
    std::array<double, kMaxPropertyPoints + 1> GammaDepth{};       // depth of point p for the unit-weight column (ft | m)
    std::array<double, kMaxPropertyPoints + 1> GammaEff{};         // effective unit weight (pcf | kN/m3)
    std::array<double, kMaxPropertyPoints + 1> StrengthC{};        // undrained shear strength c (psf | kPa); WeakRock and Vuggy LS: uniaxial compressive strength (psi | kPa)
    std::array<double, kMaxPropertyPoints + 1> StrengthPhi{};      // friction angle (degrees)
    std::array<double, kMaxPropertyPoints + 1> StrengthE50{};      // strain at half the maximum stress, epsilon-50 (0 asks for the default)
    std::array<double, kMaxPropertyPoints + 1> StrengthJ{};        // soft-clay factor J (dimensionless)
    std::array<double, kMaxPropertyPoints + 1> StrengthRQD{};      // rock quality designation (percent)
    std::array<double, kMaxPropertyPoints + 1> StrengthSPT{};      // blow count: N60 (Piedmont) or (N1)60-cs (HyLiqSnd)
    std::array<double, kMaxPropertyPoints + 1> StrengthQc{};       // cone tip resistance (psi | kPa)
    std::array<double, kMaxPropertyPoints + 1> StrengthDMT{};      // dilatometer modulus (psi | kPa)
    std::array<double, kMaxPropertyPoints + 1> StrengthPMT{};      // pressuremeter modulus (psi | kPa)
    std::array<double, kMaxPropertyPoints + 1> StrengthEs{};       // elastic subgrade modulus, p = Es b y (pci | kN/m3)
    std::array<double, kMaxPropertyPoints + 1> StrengthQu{};       // uniaxial compressive strength of massive rock (psi | kPa)
    std::array<double, kMaxPropertyPoints + 1> StrengthMi{};       // Hoek-Brown constant mi, filled from the rock type by the input echo
    std::array<double, kMaxPropertyPoints + 1> StrengthGSI{};      // geological strength index (top value at both points)
    std::array<double, kMaxPropertyPoints + 1> StrengthPoisson{};  // Poisson's ratio of the rock
    std::array<double, kMaxPropertyPoints + 1> StrengthErm{};      // rock mass modulus (psi | kPa; 0 or less: none given)
    std::array<double, kMaxPropertyPoints + 1> StrengthEi{};       // intact rock modulus (psi | kPa)
    std::array<double, kMaxPropertyPoints + 1> StrengthKrm{};      // strain factor krm of weak rock
    std::array<double, kMaxPropertyPoints + 1> StrengthSr{};       // residual undrained shear strength of liquefied sand (psf | kPa)
    std::array<int32_t, kMaxPropertyPoints + 1> i_PiedmontTestType{};  // field test of point p: 1 SPT, 2 CPT, 3 DMT, 4 PMT
    std::array<int32_t, kMaxPropertyPoints + 1> i_MassRockType{};      // rock type code of point p (top value at both points)

    // User-input p-y curve of point F (2a-1 top, 2a bottom of layer a).
    std::array<int32_t, kMaxPropertyPoints + 1> i_NumUserPYPoints{};  // points of curve F, at most 50
    std::array<std::array<double, kMaxUserPYPoints + 1>, kMaxPropertyPoints + 1> UserPY_y{};  // UserPY_y[F][i]: deflection of point i (in | m)
    std::array<std::array<double, kMaxUserPYPoints + 1>, kMaxPropertyPoints + 1> UserPY_p{};  // UserPY_p[F][i]: soil resistance of point i (lb/in | kN/m); UserPY_p[F][0]: depth of curve F (ft | m)
};

// ---------------------------------------------------------------------------
// LOADING block and thrust blocks: pile-head load cases
// ---------------------------------------------------------------------------

// Values in internal units (lb, in, in-lb, radians | kN, m, kN-m, radians),
// not converted.  The input gives at most kMaxLoadCases cases; the stiffness
// and pushover drivers reuse the arrays for up to kMaxCaseSlots runs.
struct PileHeadLoadData {
    int32_t i_NumLoadCases = 0;  // number of load cases
    std::array<int32_t, kMaxCaseSlots + 1> i_LoadType{};     // 1 shear+moment, 2 shear+slope, 3 shear+rotational stiffness, 4 deflection+moment, 5 deflection+slope
    std::array<double, kMaxCaseSlots + 1> HeadCondition1{};  // shear (types 1-3, lb | kN) or deflection (types 4, 5, in | m)
    std::array<double, kMaxCaseSlots + 1> HeadCondition2{};  // moment (types 1, 4, in-lb | kN-m), slope (types 2, 5, rad) or rotational stiffness (type 3, in-lb/rad | kN-m/rad)
    std::array<double, kMaxCaseSlots + 1> AxialThrust{};     // axial thrust, compression positive (lb | kN)
    std::array<bool, kMaxCaseSlots + 1> b_YtopVsLength{};    // compute pile-head deflection versus pile length for the case
};

// ---------------------------------------------------------------------------
// Distributed lateral loads (LOADING block)
// ---------------------------------------------------------------------------

// Profile c = 0 serves all cases, c = 1..100 is the profile of load case c.
struct DistributedLoadData {
    std::array<int32_t, kMaxDistLoadProfiles + 1> NumDistLoadPoints{};  // number of points of profile c
    std::array<std::array<double, kMaxDistLoadProfiles + 1>, kMaxDistLoadPoints + 1> DistLoadDepth{};  // DistLoadDepth[i][c]: depth of point i below the pile head (in | m; US feet x 12 when read)
    std::array<std::array<double, kMaxDistLoadProfiles + 1>, kMaxDistLoadPoints + 1> DistLoad{};       // DistLoad[i][c]: load per unit length at point i (lb/in | kN/m)
};

// ---------------------------------------------------------------------------
// SOIL MOVEMENTS block
// ---------------------------------------------------------------------------

// Profile b = 0 serves all cases, b = 1..100 is the profile of load case b.
struct SoilMovementData {
    std::array<int32_t, kMaxSoilMoveProfiles + 1> i_NumSoilMovePoints{};  // number of points of profile b, 2..100
    std::array<std::array<double, kMaxSoilMoveProfiles + 1>, kMaxSoilMovePoints + 1> SoilMoveDepth{};  // SoilMoveDepth[k][b]: depth of point k below the pile head (ft | m)
    std::array<std::array<double, kMaxSoilMoveProfiles + 1>, kMaxSoilMovePoints + 1> SoilMoveValue{};  // SoilMoveValue[k][b]: lateral soil movement at point k (in | m; SI input in mm divided by 1000)
};

// ---------------------------------------------------------------------------
// TIP SHEAR and TIP MOMENT blocks
// ---------------------------------------------------------------------------

struct TipCurveData {
    int32_t i_NumTipShearPoints = 0;                         // points of the tip shear curve
    std::array<double, kMaxTipPoints + 1> TipShearDefl{};    // tip deflection of point i (in | m)
    std::array<double, kMaxTipPoints + 1> TipShearValue{};   // tip shear of point i (lb | kN)
    int32_t i_NumTipMomentPoints = 0;                        // points of the tip moment curve
    std::array<double, kMaxTipPoints + 1> TipMomentRotation{};  // tip rotation of point i (rad)
    std::array<double, kMaxTipPoints + 1> TipMomentValue{};     // tip moment of point i (in-lb | kN-m)
};

// ---------------------------------------------------------------------------
// PILE BATTER AND SLOPE block
// ---------------------------------------------------------------------------

struct BatterSlopeData {
    double SlopeAngle = 0.0;           // ground slope angle (rad)
    double BatterAngle = 0.0;          // pile batter angle (rad)
    double EffectiveSlopeAngle = 0.0;  // SlopeAngle - BatterAngle (rad)
};

// ---------------------------------------------------------------------------
// GROUPEFF / GROUP EFFECT FACTORS block: p- and y-multipliers
// ---------------------------------------------------------------------------

struct PYModifierData {
    int32_t i_NumPYModPoints = 0;                             // points of the multiplier table
    std::array<double, kMaxPYModPoints + 1> PMultDepth{};     // depth of point i below the pile head (ft | m)
    std::array<double, kMaxPYModPoints + 1> PMultiplier{};    // p-multiplier at point i
    std::array<double, kMaxPYModPoints + 1> YMultiplier{};    // y-multiplier at point i
};

// ---------------------------------------------------------------------------
// DEPTHS OF PRINTED P-Y CURVES block
// ---------------------------------------------------------------------------

struct PYOutputDepthRecord {
    double Depth = 0.0;                                       // depth of the printed curve below the pile head (ft | m)
    std::array<double, kMaxPYOutputYValues + 1> YValue{};     // optional y-values 1..50 (in | m); not read from the file
    int32_t i_NumYValues = 0;                                 // number of optional y-values
    int32_t i_Spare = 0;                                      // second integer of the record, always cleared to 0
};

struct PYOutputDepthData {
    int32_t i_NumPYOutputDepths = 0;                                         // number of printed-curve depths
    std::array<PYOutputDepthRecord, kMaxPYOutputDepths + 1> SpecifiedPYDepth{};  // records 1..100, ascending depth
};

// ---------------------------------------------------------------------------
// FOUNDATION STIFFNESS, PILE PUSHOVER ANALYSIS DATA, DATA PILE BUCKLING ANALYSIS
// ---------------------------------------------------------------------------

struct DriverControlData {
    // Pile-head stiffness matrix.
    int32_t i_StiffMatrixMode = 0;          // 0 loads of case 1, 1 displacements of case 1, 2 user maxima
    int32_t i_NumStiffMatrixRuns = 0;       // K values per curve (2 x runs are solved)
    int32_t i_StiffMatrixDistribution = 0;  // 0 logarithmic, 1 arithmetic spacing
    double KMaxHeadDefl = 0.0;              // user largest head deflection (in | m)
    double KMaxHeadRotation = 0.0;          // user largest head rotation (rad)

    // Pushover analysis.
    int32_t i_PushoverMode = 0;              // 0 deflection with zero moment, 1 deflection with zero slope, 2 both
    int32_t i_PushoverDeflDistribution = 0;  // 0 logarithmic, 1 arithmetic, 2 user-defined
    int32_t i_NumPushoverSteps = 0;          // steps per series
    double PushoverMaxDefl = 0.0;            // last head deflection of a series (in | m)
    double PushoverMinDefl = 0.0;            // first head deflection of a series (in | m)
    std::array<double, kMaxPushoverUserDefl + 1> PushoverUserDefl{};  // user-defined head deflection of step k (in | m)
    double PushoverAxialLoad = 0.0;          // axial thrust of every pushover step (lb | kN)

    // Pile buckling analysis.
    int32_t i_BucklingFixity = 0;       // 0 shear and moment, 1 shear and slope, 2 shear and rotational stiffness
    int32_t NumBucklingLoads = 0;       // number of buckling thrusts
    double BucklingHeadShear = 0.0;     // pile-head shear (lb | kN)
    double BucklingHeadMoment = 0.0;    // pile-head moment (in-lb | kN-m)
    double BucklingHeadSlope = 0.0;     // pile-head slope (rad)
    double BucklingRotStiffness = 0.0;  // pile-head rotational stiffness (in-lb/rad | kN-m/rad)
    double BucklingMinLoad = 0.0;       // smallest buckling thrust (lb | kN)
    double BucklingMaxLoad = 0.0;       // largest buckling thrust (lb | kN)
};

// ---------------------------------------------------------------------------
// LRFD LOADS and LRFD FACTORS AND CASES blocks
// ---------------------------------------------------------------------------

// All values in internal units (lb, in, in-lb | kN, m, kN-m), not converted.
struct LRFDData {
    // Unfactored loads.
    int32_t i_NumLRFDLoads = 0;                                  // number of unfactored loads, 1..100
    std::array<int32_t, kMaxLRFDLoads + 1> LRFDLoadType{};       // load type 1..13 of load j
    std::array<double, kMaxLRFDLoads + 1> LRFDLoadShear{};       // pile-head shear of load j (lb | kN)
    std::array<double, kMaxLRFDLoads + 1> LRFDLoadMoment{};      // pile-head moment of load j (in-lb | kN-m)
    std::array<double, kMaxLRFDLoads + 1> LRFDLoadAxial{};       // pile-head axial load of load j (lb | kN)
    std::array<int32_t, kMaxLRFDLoads + 1> LRFDNumDistPoints{};  // distributed-load points of load j: 0, or 2..100 as input (50 fit)
    std::array<std::array<double, kMaxLRFDLoads + 1>, kMaxDistLoadPoints + 1> LRFDDistDepth{};  // LRFDDistDepth[i][j]: depth of point i (in | m)
    std::array<std::array<double, kMaxLRFDLoads + 1>, kMaxDistLoadPoints + 1> LRFDDistLoad{};   // LRFDDistLoad[i][j]: load per unit length at point i (lb/in | kN/m)

    // Load combinations.
    int32_t i_NumLRFDCases = 0;  // number of combinations, 1..100
    std::array<std::array<double, kMaxLRFDCases + 1>, kNumLRFDLoadTypes + 1> LRFDFactors{};  // LRFDFactors[f][j]: load factor of load type f in combination j
    std::array<double, kMaxLRFDCases + 1> ResistFactorMoment{};  // resistance factor for moment (0 or less read as 0.75)
    std::array<double, kMaxLRFDCases + 1> ResistFactorShear{};   // resistance factor for shear (0 or less read as 0.75)
    std::array<std::string, kMaxLRFDCases + 1> LRFD_CaseName{};  // name of combination j

    // Axial thrusts of the moment-curvature curves of an LRFD run, built from
    // the factored loads by the input echo.
    std::array<double, kMaxThrusts + 1> LRFDThrustList{};  // ascending distinct thrusts 1..n (kips | kN)
    int32_t i_NumLRFDThrusts = 0;                           // number of thrusts in the list

    // Computed by the LRFD loads echo (cleared and recomputed at every call).
    std::array<double, kNumLRFDLoadTypes + 1> LRFDTypeTotalShear{};   // sum of the group shears of type t (lb | kN)
    std::array<double, kNumLRFDLoadTypes + 1> LRFDTypeTotalMoment{};  // sum of the group moments of type t (in-lb | kN-m)
    std::array<double, kNumLRFDLoadTypes + 1> LRFDTypeTotalAxial{};   // sum of the group axial loads of type t (lb | kN)
    std::array<int32_t, kNumLRFDLoadTypes + 1> LRFDTypeLoadCount{};   // groups of type t
    std::array<double, kMaxLRFDCases + 1> LRFD_FactoredShear{};   // transverse shear of combination c, after the batter transformation (lb | kN)
    std::array<double, kMaxLRFDCases + 1> LRFD_FactoredMoment{};  // moment of combination c (in-lb | kN-m)
    std::array<double, kMaxLRFDCases + 1> LRFD_FactoredAxial{};   // axial force of combination c, after the batter transformation (lb | kN)
    std::array<int32_t, kMaxLRFDCases + 1> LRFDCaseThrustIndex{};  // position of combination c's thrust in LRFDThrustList
    int32_t i_NumLRFDThrustsRaw = 0;                                // thrusts before the repeats are removed
};

// ---------------------------------------------------------------------------
// Axial thrust list of the moment-curvature computations
// ---------------------------------------------------------------------------

struct ThrustListData {
    int32_t i_AxialThrustMode = 0;  // first item of AXIAL THRUST LOADING; 1 or less keeps EI-only thrusts undivided
    int32_t i_NumEIThrusts = 0;     // number of thrusts in the list
    std::array<double, kMaxThrusts + 1> EIThrustList{};  // ascending distinct thrusts 1..n (kips | kN; EI-only runs with mode <= 1: as input)
};

// ---------------------------------------------------------------------------
// SECTIONS block: section records and pile-property table
// ---------------------------------------------------------------------------

// One pile section.  Section length in ft (US; in after conversion) or m;
// every other dimension in in | m; areas in2 | m2; inertias in4 | m4;
// section moduli in3 | m3; stresses and moduli psi | kPa, forces lb | kN and
// moments in-lb | kN-m, as input, unless noted.
// Points 1..150 of the user moment-curvature curves of a section, each row
// the values of curves 1..100 at one point (rows made when first reached).
using UserMEITable = SlotArray<std::array<double, kMaxUserMEIThrusts + 1>, kMaxMEIPoints + 1>;

struct SectionRecord {
    double SecLength = 0.0;               // length of the section (ft | m)
    double SecWidth = 0.0;                // width of a rectangular section; flange width of an H or AISC section or core
    double SecDepth = 0.0;                // depth of a rectangular section; depth of an H or AISC section or core
    double SecDiameter = 0.0;             // diameter; outside diameter of casing or pipe; width of square and octagonal prestressed sections; hole of an embedded pole; type 0: its width
    double SecChamfer = 0.0;              // corner chamfer of square prestressed sections
    double SecTopDepth = 0.0;             // depth of the top of the section below the pile head (ft | m)
    double SecBottomDepth = 0.0;          // depth of the bottom of the section below the pile head (ft | m)
    double SecSteelFy = 0.0;              // yield stress of the casing, pipe, H or AISC steel
    double SecSteelE = 0.0;               // elastic modulus of that steel
    double SecWallThickness = 0.0;        // wall thickness of the casing, pipe or AISC pipe
    double SecCoreDiameter = 0.0;         // outside diameter of a pipe core
    double SecCoreWall = 0.0;             // wall thickness of a pipe core
    double SecVoidDiameter = 0.0;         // inside void diameter of hollow prestressed sections
    double SecCoreFy = 0.0;               // yield stress of the core steel
    double SecCoreE = 0.0;                // elastic modulus of the core steel
    double SecBarFy = 0.0;                // yield stress of the longitudinal bars
    double SecBarE = 0.0;                 // elastic modulus of the longitudinal bars or of the strands (psi | kPa)
    double SecLayoutBarDiameter = 0.0;    // bar diameter of the circle and rectangular layouts
    double SecLayoutBarArea = 0.0;        // area of one bar of those layouts
    double SecCover = 0.0;                // concrete cover to the edge of the longitudinal bars
    double SecTransBarArea = 0.0;         // area of one transverse (confining) bar
    double SecTransBarDiameter = 0.0;     // diameter of the transverse bars
    double SecTransBarFy = 0.0;           // yield stress of the transverse bars
    std::array<double, kNumHardeningValues + 1> SecHardening{};  // 1: ultimate/yield stress ratio, 2: strain at onset of hardening, 3: ultimate strain
    double SecTransBarSpacing = 0.0;      // spacing of the transverse bars
    double SecStrandFpu = 0.0;            // ultimate strength of the strand type (psi | kPa)
    double SecStrandDiameter = 0.0;       // diameter of strand 1 of auto-positioned strands
    double SecStrandArea = 0.0;           // area of strand 1 of auto-positioned strands
    double SecStrandCover = 0.0;          // concrete cover over auto-positioned strands
    std::array<double, kMaxBars + 1> SecBarDiameter{};  // diameter of bar or strand k
    std::array<double, kMaxBars + 1> SecBarArea{};      // area of bar or strand k
    std::array<double, kMaxBars + 1> SecBarX{};         // X of bar or strand k from the section centre
    std::array<double, kMaxBars + 1> SecBarY{};         // Y of bar or strand k from the section centre
    double SecCageOffset = 0.0;           // offset of the rebar-cage centre from the pile centre (added to Y)
    double SecFc = 0.0;                   // concrete compressive strength f'c
    double SecFt = 0.0;                   // concrete tensile strength given by the user
    double SecAggregateSize = 0.0;        // maximum coarse-aggregate size
    std::array<double, kMaxConcCurvePoints + 1> SecConcStrain{};  // strain of point k of the user concrete curve
    std::array<double, kMaxConcCurvePoints + 1> SecConcStress{};  // stress of point k of the user concrete curve
    double SecPrestressForce = 0.0;       // initial prestressing force (lb | kN)
    double SecPrestressLoss = 0.0;        // fraction of loss of prestress
    double SecWallTop = 0.0;              // elastic sections: section depth (H, AISC, rectangle) or wall thickness (pipe) at the top
    double SecWallBottom = 0.0;           // the same at the bottom
    double SecFlangeThickness = 0.0;      // flange thickness of an H or AISC section, core or elastic shape
    double SecWebThickness = 0.0;         // web thickness of the same
    double SecElasticE = 0.0;             // elastic modulus of an elastic or elastic-plastic section
    double SecWidthTop = 0.0;             // width, flange width or diameter at the top of an elastic section
    double SecWidthBottom = 0.0;          // the same at the bottom
    double SecAreaTop = 0.0;              // area at the top of an elastic shape; area of an AISC section
    double SecAreaBottom = 0.0;           // area at the bottom of an elastic shape
    double SecInertiaTop = 0.0;           // moment of inertia at the top of an elastic shape; inertia of an AISC section
    double SecInertiaBottom = 0.0;        // moment of inertia at the bottom of an elastic shape
    double SecCoreInertia = 0.0;          // moment of inertia of an AISC core
    double SecCoreArea = 0.0;             // area of an AISC core
    double SecCoreModulus = 0.0;          // section modulus of an AISC core (stored only)
    double SecPlasticModulus = 0.0;       // plastic section modulus of an AISC section
    double SecPlasticMomentTop = 0.0;     // plastic moment capacity at the top of an elastic-plastic section (in-lb | kN-m)
    double SecPlasticMomentBottom = 0.0;  // plastic moment capacity at the bottom (in-lb | kN-m)
    double SecShearCapacity = 0.0;        // nominal shear capacity, 0 = not given; top value of an elastic-plastic section (lb | kN)
    double SecShearCapacityBottom = 0.0;  // shear capacity at the bottom of an elastic-plastic section (lb | kN)
    UserMEITable SecUserEI{};         // SecUserEI[p][t]: EI of point p of user curve t, as input
    UserMEITable SecUserMoment{};     // SecUserMoment[p][t]: moment of point p of user curve t, as input
    std::array<double, kMaxUserMEIThrusts + 1> SecUserThrust{};                                    // axial thrust of user curve t, as input
    UserMEITable SecUserCurvature{};  // SecUserCurvature[p][t]: curvature of point p of user curve t
    double SecAxialCapacity = 0.0;        // nominal axial compression capacity, set by the section analysis (lb | kN)
    double SecTensionCapacity = 0.0;      // nominal axial tension capacity, set by the section analysis (lb | kN)
    int32_t i_SecType = 0;                // section type code 0..18 (input -13 stored as 13)
    int32_t i_SecShape = 0;               // shape code 1..9 of an elastic or elastic-plastic section
    int32_t i_SecCoreKind = 0;            // core of type 3: 0 pipe, 1 H strong, 2 H weak, 3 AISC strong, 4 AISC weak axis
    int32_t i_SecNumBars = 0;             // number of longitudinal bars
    int32_t i_SecLayoutExtra = 0;         // last integer of the circle and rectangular layout lines (stored only)
    int32_t i_SecBarsPerBundle = 0;       // bars per bundle, 1..3
    int32_t i_SecBarsAlongWidth = 0;      // bar positions along the width (rectangular layout)
    int32_t i_SecBarsAlongDepth = 0;      // bar positions along the depth (rectangular layout)
    int32_t i_SecNumBundles = 0;          // number of bar bundles
    std::array<int32_t, kMaxBars + 1> i_SecBarCode{};  // second integer of manual bar line k (stored only)
    int32_t i_SecAISCFamily = 0;          // AISC shape family; 12 = pipe
    int32_t i_SecAISCShape = 0;           // AISC shape number within the family
    int32_t i_SecConfineType = 0;         // confinement: 1 spiral, any other value hoops
    int32_t i_SecConfineExtra = 0;        // second integer of the confinement block (stored only)
    int32_t i_SecNumTransBars = 0;        // transverse bars per spacing
    int32_t i_SecTransLegsWidth = 0;      // transverse legs across the width (rectangular layout)
    int32_t i_SecTransLegsDepth = 0;      // transverse legs across the depth (rectangular layout)
    int32_t i_SecNumStrands = 0;          // number of prestressing strands
    int32_t i_SecStrandType = 0;          // strand type code 0..6
    int32_t i_SecStrandSize = 0;          // size code of auto-positioned strands
    int32_t i_SecStrandPattern = 0;       // auto-positioning pattern: 0 circle, 1 and 2 square
    std::array<int32_t, kMaxStrands + 1> i_SecStrandSizes{};  // size code of strand k
    int32_t i_SecConcCurvePoints = 0;     // points of the user concrete curve
    int32_t i_SecUserNumThrusts = 0;      // number of user moment-curvature curves
    std::array<int32_t, kMaxUserMEIThrusts + 1> i_SecUserNumPoints{};  // points of user curve t
    bool b_SecAutoStrands = false;        // strands placed by "Autoposition strands"
    bool b_SecCoreFilled = false;         // pipe core filled with concrete
    bool b_SecUserConcCurve = false;      // concrete stress-strain curve given by the user
    bool b_SecMpGiven = false;            // plastic moment at the top above 0 (stored only)
    bool b_ShearCapacityGiven = false;    // SecShearCapacity above 0
    bool b_SecUserCurvPairs = false;      // user curves given as moment and curvature (input -13)
    bool b_SecUserMEI = false;            // user curves given (input 13 or -13)
    bool b_SecUserEIPairs = false;        // user curves given as moment and EI (input 13)
    bool b_SecRebarSameAsAbove = false;   // "Rebar Arrangement Same As Section Above" given (stored only)
    bool b_SecConfined = false;           // "Confined Section"
    bool b_SecStrainHardening = false;    // strain hardening of the longitudinal bars given
    bool b_SecRebarRectangular = false;   // bars in the rectangular layout
    bool b_SecAISCPipe = false;           // the AISC section or the core is a pipe
    bool b_SecRebarCircle = false;        // bars in the circle layout
    bool b_SecTapered = false;            // elastic shape 1, 2, 3 or 6 with different top and bottom inertias
    bool b_SecDefaultFt = false;          // default concrete tensile strength
    bool b_SecElastoPlastic = false;      // equivalent elastoplastic moment-curvature requested
    bool b_SecAdjustSoftening = false;    // softening of the moment-curvature curve adjusted
    std::string c_SecAISCName2{};         // second AISC name line
    std::string c_SecAISCName1{};         // first AISC name line
};

// Point 2s-1 is the top and point 2s the bottom of section s.
struct SectionsData {
    int32_t i_NumSections = 0;      // number of sections, as read
    double PileLength = 0.0;        // total pile length, sum of the section lengths (ft | m)
    int32_t NumDiameterPoints = 0;  // points of the pile-property table, 2 x sections
    std::array<double, kMaxPilePropPoints + 1> PilePropX{};      // depth of point i below the pile head (ft | m)
    std::array<double, kMaxPilePropPoints + 1> PilePropWidth{};  // width or diameter at point i (in | m)
    std::array<double, kMaxPilePropPoints + 1> PilePropAux{};    // second width at point i: pole diameter of an embedded pole (in | m)
    std::array<double, kMaxPilePropPoints + 1> PilePropI{};      // moment of inertia at point i (in4 | m4)
    std::array<double, kMaxPilePropPoints + 1> PilePropE{};      // elastic modulus at point i (psi | kPa)
    std::array<double, kMaxPilePropPoints + 1> PilePropA{};      // cross-section area at point i (in2 | m2)
    std::array<SectionRecord, kMaxSections + 1> SectionData{};   // section records 1..20
};

// ---------------------------------------------------------------------------
// Built-in strand table (by strand type code and size code)
// ---------------------------------------------------------------------------

// Types 0..4 have one fpu and one modulus per type; type 5 has one modulus and
// fpu by size; type 6 has every value by size and unit system.  fpu in psi
// for types 0..5; modulus in ksi (US) or kPa (SI); diameters and areas of
// types 0..5 in inches and square inches; type 6 SI values in kPa, m and m2.
// The strand reader (Set_Strand_Properties) stores every strength and modulus
// in the run's stress unit, psi (US) or kPa (SI), like those of the bars, and
// converts diameters and areas to metres for SI input.  The SI moduli are the
// US ones times 6894.757293 kPa per ksi (to 0.1 kPa or better).
struct StrandTable {
    std::array<int32_t, kNumStrandTypes> i_LargestSize;  // largest valid size code of each type
    std::array<double, 5> TypeFpu;                       // fpu of types 0..4 (psi)
    std::array<double, 6> TypeE_US;                      // modulus of types 0..5, US (ksi)
    std::array<double, 6> TypeE_SI;                      // modulus of types 0..5, SI (kPa)
    std::array<std::array<double, 8>, 6> Diameter;       // Diameter[type][size], types 0..5 (in)
    std::array<std::array<double, 8>, 6> Area;           // Area[type][size], types 0..5 (in2)
    std::array<double, 6> Type5Fpu;                      // fpu of type 5 by size (psi)
    std::array<double, kMaxStrandSizeCodes> CfccFpuUS;       // type 6 fpu by size (psi)
    std::array<double, kMaxStrandSizeCodes> CfccE_US;        // type 6 modulus by size (ksi)
    std::array<double, kMaxStrandSizeCodes> CfccDiameterUS;  // type 6 diameter by size (in)
    std::array<double, kMaxStrandSizeCodes> CfccAreaUS;      // type 6 area by size (in2)
    std::array<double, kMaxStrandSizeCodes> CfccFpuSI;       // type 6 fpu by size (kPa)
    std::array<double, kMaxStrandSizeCodes> CfccE_SI;        // type 6 modulus by size (kPa)
    std::array<double, kMaxStrandSizeCodes> CfccDiameterSI;  // type 6 diameter by size (m)
    std::array<double, kMaxStrandSizeCodes> CfccAreaSI;      // type 6 area by size (m2)
};

inline constexpr StrandTable kStrandTable{
    // i_LargestSize, types 0..6
    {6, 7, 4, 5, 5, 5, 10},
    // TypeFpu, types 0..4
    {250000.0, 270000.0, 300000.0, 145000.0, 160000.0},
    // TypeE_US, types 0..5
    {28000.0, 28000.0, 28000.0, 29000.0, 29000.0, 29000.0},
    // TypeE_SI, types 0..5
    {193053204.0, 193053204.0, 193053204.0, 199947961.5, 199947961.5, 199947961.5},
    // Diameter[type][size]
    {{
        {0.34, 0.25, 0.3125, 0.375, 0.4375, 0.5, 0.6, 0.0},
        {0.34, 0.375, 0.4375, 0.5, 0.5, 0.5625, 0.6, 0.7},
        {0.375, 0.438, 0.5, 0.5, 0.6, 0.0, 0.0, 0.0},
        {0.75, 0.875, 1.0, 1.125, 1.25, 1.375, 0.0, 0.0},
        {0.75, 0.875, 1.0, 1.125, 1.25, 1.375, 0.0, 0.0},
        {0.625, 1.0, 1.0, 1.25, 1.25, 1.375, 0.0, 0.0},
    }},
    // Area[type][size]
    {{
        {0.058, 0.036, 0.058, 0.08, 0.108, 0.144, 0.216, 0.0},
        {0.058, 0.085, 0.115, 0.153, 0.167, 0.192, 0.217, 0.294},
        {0.085, 0.115, 0.153, 0.167, 0.217, 0.0, 0.0, 0.0},
        {0.442, 0.601, 0.785, 0.994, 1.227, 1.485, 0.0, 0.0},
        {0.442, 0.601, 0.785, 0.994, 1.227, 1.485, 0.0, 0.0},
        {0.28, 0.85, 0.85, 1.25, 1.25, 1.58, 0.0, 0.0},
    }},
    // Type5Fpu, sizes 0..5
    {157000.0, 150000.0, 160000.0, 150000.0, 160000.0, 150000.0},
    // CfccFpuUS
    {362596.0, 354435.0, 353813.0, 351146.0, 338758.0, 335959.0, 222270.0, 222294.0, 214845.0,
     206322.0, 217912.0},
    // CfccE_US
    {24221.42, 22480.96, 22480.96, 22480.96, 22480.96, 22480.96, 19870.26, 19870.26, 19870.26,
     18419.88, 21030.57},
    // CfccDiameterUS
    {0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 1.0, 1.1, 1.4, 1.6},
    // CfccAreaUS
    {0.0236, 0.0482, 0.0896, 0.1178, 0.1792, 0.2342, 0.3196, 0.4723, 0.6216, 0.9164, 1.238},
    // CfccFpuSI
    {2500000.0, 2443730.0, 2439446.0, 2421053.0, 2335640.0, 2316347.0, 1532493.0, 1532655.0,
     1481297.0, 1422530.0, 1502441.0},
    // CfccE_SI
    {167000000.0, 155000000.0, 155000000.0, 155000000.0, 155000000.0, 155000000.0, 137000000.0,
     137000000.0, 137000000.0, 127000000.0, 145000000.0},
    // CfccDiameterSI
    {0.005, 0.0075, 0.0105, 0.0125, 0.0152, 0.0172, 0.0205, 0.0255, 0.0285, 0.0355, 0.04},
    // CfccAreaSI.  Every row's strength is its breaking load over its area
    // (38 kN / 15.2 mm2 = 2500 MPa, ...); the 40-mm cable's 1502.441 MPa
    // is 1200 kN over 798.7 mm2, the 1.238 in2 of the US row, so its area
    // is 7.987e-4 m2 (7.087e-4, 1.0985 in2, would make the breaking load
    // 1064.8 kN in SI against 1200 kN in US units).
    {1.52e-5, 3.11e-5, 5.78e-5, 7.6e-5, 1.156e-4, 1.511e-4, 2.062e-4, 3.047e-4, 4.01e-4, 5.912e-4,
     7.987e-4},
};

// ---------------------------------------------------------------------------
// The whole input model
// ---------------------------------------------------------------------------

struct InputModel {
    TitleData Title{};                     // TITLE
    ReaderStateData Reader{};              // reader working line, conversion flag
    InputOptions Options{};                // OPTIONS
    SoilProfileData SoilProfile{};         // SOIL LAYERS
    PileHeadLoadData PileHeadLoads{};      // LOADING, AXIAL THRUST LOADS / LOADING
    DistributedLoadData DistLoads{};       // LOADING (distributed loads)
    SoilMovementData SoilMovements{};      // SOIL MOVEMENTS
    TipCurveData TipCurves{};              // TIP SHEAR, TIP MOMENT
    BatterSlopeData BatterSlope{};         // PILE BATTER AND SLOPE
    PYModifierData PYModifiers{};          // GROUPEFF, GROUP EFFECT FACTORS
    PYOutputDepthData PYOutputDepths{};    // DEPTHS OF PRINTED P-Y CURVES
    DriverControlData Drivers{};           // FOUNDATION STIFFNESS, PILE PUSHOVER ANALYSIS DATA, DATA PILE BUCKLING ANALYSIS
    LRFDData LRFD{};                       // LRFD LOADS, LRFD FACTORS AND CASES
    ThrustListData Thrusts{};              // moment-curvature thrust list
    SectionsData Sections{};               // SECTIONS
};

// The one input model of the library (static storage; several megabytes).
extern InputModel g_Input;

// Puts every field of g_Input back to its default: zero, false or empty,
// except b_OppositeDirectionLoad (true), b_FullReport (true) and DefaultJ
// (0.5).  Called at the start of every LGO call.  No failure.
void Reset_Input_Model();

}  // namespace torvi
