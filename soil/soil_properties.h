// Soil and rock properties at a depth below the pile head.
//
// Each property of a layer is given at its top and at its bottom and varies
// linearly in between; at an interface the layered table holds two points at
// one depth, and each function below has its own rule for the value there.
// Depths X are below the pile head in internal units (in | m); strengths in
// psi | kPa, unit weights in lb/in3 | kN/m3, angles in degrees, RQD in percent.
//
// Every error writes its numbered block, stops the run through the status
// word and makes the function return 0 (the two averages return the partial
// sum); callers test Run_Failed() before they use the result.
#pragma once

#include <cstdint>

namespace torvi {

struct SoilPropertyState {
    // Set by fn_c and fn_HB_qu_at_Depth_X: the depth lies within 1e-6 of an
    // interior point of the strength table (a layer interface).
    bool b_AtNode = false;
};

extern SoilPropertyState g_SoilProps;

void Reset_Soil_Property_State();

// Soil class of layer k at an interface, as the interface rules use it:
// 1 cohesive, 2 cohesionless, 3 rock, 4 user p-y curve, 5 elastic subgrade,
// 0 other.  c_at_interface decides a cemented silt (c > 0: cohesive).
int32_t fn_Soil_Class(int32_t k, double c_at_interface);

// Undrained shear strength c at X (psi | kPa; the uniaxial compressive
// strength for WeakRock and Vuggy LS layers).  Sets b_AtNode.
// Errors: Input Data Errors 5 and 60, Runtime Error 30, internal error 999.
double fn_c(double X);

// Uniaxial compressive strength of massive rock at X (psi | kPa).  Sets
// b_AtNode.  Errors as fn_c.
double fn_HB_qu_at_Depth_X(double X);

// Which layers a strength at X comes from: at an interface the rule of the
// two layers' classes takes the mean of both, one layer's value plus half
// the other's, the value of the layer above or of the layer below, or 0
// (two cohesionless layers); elsewhere the value is that of the layer X
// lies in (counted as Below).
enum class StrengthSource { Both, Above, Below, Zero };

// fn_c (rock false) or fn_HB_qu_at_Depth_X (rock true) without an error
// block or status: false, with *value 0, where they would stop the run.
// *source, when given, says where the value comes from.  Sets b_AtNode.
bool fn_Strength_If_Defined(double X, bool rock, double* value, StrengthSource* source = nullptr);

// Friction angle at X (degrees).  Error: Input Data Error 4 below the table.
double fn_Phi_At_Depth(double X);

// Soft-clay factor J at X; 0 below the table.  No error.
double fn_J_At_Depth(double X);

// Epsilon-50 at X; 0 below the table (0 or less asks the caller for its
// default).  No error.
double fn_E50_At_Depth(double X);

// RQD at X (percent).  Errors: Input Data Error 31 below the table, 49 for a
// value outside 0..100.
double fn_RQD_At_Depth(double X);

// Cone tip resistance of layer k at X, linear through the layer's two points
// (extrapolated outside the layer).  u is not used.  No error.
double fn_Soil_Prop9_At_Depth(int32_t k, int32_t u, double X);

// Mean c between the ground surface and X.  Error: Input Data Error 3.
double fn_Avg_c_Above_Depth(double X);

// Mean effective unit weight between the ground surface and X.  Error:
// Input Data Error 15.
double fn_Avg_Eff_Unit_Weight(double X);

}  // namespace torvi
