// Closed-form moment-curvature tables of elastic and elastic-plastic pile
// sections.  Section record values: E psi | kPa, inertia in4 | m4, plastic
// moment in-lb | kN-m, shear lb | kN, depths in | m.  Tables: kip-in2,
// in-kips (US, record values divided by 1000) or kN-m2, kN-m (SI).
#include "section/elastic_sections.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/plot_file.h"
#include "core/run_files.h"
#include "input/input_model.h"
#include "section/section_state.h"
#include "section/section_tables.h"
#include "section/slice_grid.h"

namespace torvi {

namespace {

// Moments smaller than this in magnitude are stored as exactly zero.
constexpr double kTinyMoment = 9.9999e-99;
// Every table row of these sections is filled to the full point capacity.
constexpr int32_t kElasticPoints = kMaxMCPoints;

bool Us_Units() { return g_Section.i_SectionUnits == 1; }

// The clamp keeps the row loops inside the tables; a negative thrust count gives no rows at all.
int32_t Thrust_Count() { return std::clamp(g_Section.i_NumThrusts, 0, kMaxMCRows); }

// For example, s = 3, j = 2 and k = 7 append "3, AxLd#=2, CurvPnt#=7" to the heading (with the
// elastic label).
std::string Point_Text(const char* head, int32_t s, int32_t j, const char* point_label, int32_t k) {
    return std::string(head) + Format_Integer(s, 0) + ", AxLd#=" + Format_Integer(j, 0) + point_label +
           Format_Integer(k, 0);
}

// Refuses a section whose bending stiffness or plastic moment is undefined.
bool Properties_Positive(int32_t s, bool plastic) {
    const SectionRecord& rec = g_Input.Sections.SectionData[s];
    const char* problem = nullptr;
    // The !(x > 0) form also rejects NaN. Only the first failing property is named. The bottom
    // plastic moment is checked only for shapes 7 and up, the only shapes whose node plastic
    // moment is interpolated to it.
    if (!(rec.SecElasticE > 0.0)) problem = "the modulus of elasticity is not greater than zero";
    else if (!(rec.SecInertiaTop > 0.0)) problem = "the moment of inertia at the top is not greater than zero";
    else if (plastic && !(rec.SecInertiaBottom > 0.0))
        problem = "the moment of inertia at the bottom is not greater than zero";
    else if (plastic && !(rec.SecPlasticMomentTop > 0.0))
        problem = "the plastic moment at the top is not greater than zero";
    else if (plastic && rec.i_SecShape >= 7 && !(rec.SecPlasticMomentBottom > 0.0))
        problem = "the plastic moment at the bottom is not greater than zero";
    if (problem == nullptr) return true;
    // The block goes to both the report and the messages file. The run is then stopped, and false
    // makes the caller write no tables.
    Write_Catalogue_Block("RUN077", {Format_Integer(s, 0), problem}, {&g_Files.report, &g_Files.messages});
    Stop_Run_With_Error(Runtime_Error_Name(77), 277);
    return false;
}

// Writes the Line 3/4/5 records of the tables of section s.
void Write_Table_Records(int32_t s, bool plastic) {
    const bool us = Us_Units();
    const int32_t n = Thrust_Count();
    Write_Plot_Record({PlotField::Int(n)}, plastic ? "Line 3f : Number of axial thrusts for elastic-plastic section"
                                                   : "Line 3e : Number of axial thrusts for elastic section");
    const char* head4 =
        plastic ? (us ? "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at top of section"
                      : "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at top of section")
                : (us ? "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section"
                      : "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at top of section");
    const char* head5 =
        plastic ? (us ? "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#="
                      : "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=")
                : (us ? "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
                      : "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=");
    const char* point_label = plastic ? ", Pnt#=" : ", CurvPnt#=";
    const MomentCurvatureTables& t = g_MC;
    for (int32_t j = 1; j <= n; ++j) {
        const int32_t points = t.i_NumMEIPoints[s][j];
        Write_Plot_Record({PlotField::Int(points), PlotField::Gap(), PlotField::Real(g_Section.ThrustList[j]),
                           PlotField::Real(t.SectionMoment[s][j][points])},
                          head4);
        for (int32_t k = 1; k <= points; ++k)
            Write_Plot_Record({PlotField::Real(t.SectionMoment[s][j][k]), PlotField::Real(t.SectionEI[s][j][k]),
                               PlotField::Real(t.SectionCurvature[s][j][k])},
                              Point_Text(head5, s, j, point_label, k));
    }
}

// Value at depth x of a property that runs linearly from `top` at the top of
// the section to `bottom` at its bottom.
double Linear_In_Depth(double top, double bottom, double x, const SectionRecord& rec) {
    // A length that is not positive returns the top value instead of dividing by it.
    if (!(rec.SecLength > 0.0)) return top;
    // The line passes through `bottom` at the bottom depth and through `top` one section length
    // above it. Example: top 10, bottom 20, length 100, bottom depth 300 and x = 250 give 20 + 0.1
    // × (-50) = 15.
    return bottom + (bottom - top) / rec.SecLength * (x - rec.SecBottomDepth);
}

}  // namespace

void Compute_Elastic_Section_MEI(int32_t section) {
    const int32_t s = section;
    if (s < 1 || s > kMaxSections) return;
    if (!Properties_Positive(s, false)) return;
    const SectionRecord& rec = g_Input.Sections.SectionData[s];
    // US tables are in kips, so record values are divided by 1000; the capacity is multiplied back
    // to record units.
    const double scale = Us_Units() ? 1000.0 : 1.0;
    const double ei = rec.SecElasticE * rec.SecInertiaTop;
    MomentCurvatureTables& t = g_MC;
    // Every thrust row gets the same straight line, so axial thrust has no effect on an elastic
    // section.
    for (int32_t j = 1; j <= Thrust_Count(); ++j) {
        for (int32_t k = 1; k <= kElasticPoints; ++k) {
            // Curvatures 10, 20, 30, and so on, with moment = EI × curvature. The capacity is
            // therefore EI × 10 × kElasticPoints.
            const double phi = 10.0 * k;
            double m = phi * ei;
            if (std::fabs(m) < kTinyMoment) m = 0.0;
            t.SectionCurvature[s][j][k] = phi;
            t.SectionEI[s][j][k] = ei / scale;
            t.SectionMoment[s][j][k] = m / scale;
        }
        t.i_NumMEIPoints[s][j] = kElasticPoints;
        t.NomMomentCapacity[s][j] = t.SectionMoment[s][j][kElasticPoints] * scale;
        t.i_YieldPointFlag[s][j] = 0;
        t.i_YieldPointIndex[s][j] = 0;
    }
    Write_Table_Records(s, false);
    Report_Line("Moment-curvature properties were derived from elastic section properties");
    Report_Blank(2);
}

void Compute_Elastic_Plastic_Section(int32_t section) {
    const int32_t s = section;
    if (s < 1 || s > kMaxSections) return;
    Message_Line("Start of computing elastic-plastic stiffness and moment capacity of Section " + Format_Integer(s, 0));
    if (!Properties_Positive(s, true)) return;
    const SectionRecord& rec = g_Input.Sections.SectionData[s];
    const bool us = Us_Units();
    const double scale = us ? 1000.0 : 1.0;
    const double pi = g_Section.PI;
    const double e_mod = rec.SecElasticE;
    const double ei_top = e_mod * rec.SecInertiaTop;
    const double ei_bottom = e_mod * rec.SecInertiaBottom;
    const double mp_top = rec.SecPlasticMomentTop;
    const int32_t shape = rec.i_SecShape;

    // Yield stress of the shape from its top values.
    double c_top = 0.0;
    // c_top is the extreme-fibre distance used in sigma = Mp c / I. Shapes other than 1, 2, 3 and
    // 6 leave it 0, which makes sigma 0. sigma is only used by those four shapes.
    if (shape == 1) c_top = rec.SecWallTop / 2.0;
    else if (shape == 2 || shape == 3 || shape == 6) c_top = rec.SecWidthTop / 2.0;
    const double sigma = mp_top * c_top / rec.SecInertiaTop;

    const double xt = rec.SecTopDepth, xb = rec.SecBottomDepth;
    const PlasticNodeView& nd = kPileNodeView;
    // Clamping to node 1, the node count and the array size keeps bad section node indices inside
    // the arrays.
    const int32_t first = std::max(1, nd.i_TopNodeInSection[s]);
    const int32_t last = std::min({nd.i_BottomNodeInSection[s], *nd.i_NumNodes, nd.i_NodeSlots});
    for (int32_t i = first; i <= last; ++i) {
        const double x = nd.XNode[i];
        // Node 1 always takes the top values. Any other node outside (xt, xb], including one
        // exactly at xt, keeps its values and is not listed.
        if (i == 1) {
            nd.MpNode[1] = mp_top;
            nd.ShearCapNode[1] = rec.SecShearCapacity;
            nd.EINode[1] = ei_top;
        } else if (x > xt && x <= xb) {
            nd.EINode[i] = Linear_In_Depth(ei_top, ei_bottom, x, rec);
            nd.ShearCapNode[i] = rec.b_SecTapered
                                                 ? Linear_In_Depth(rec.SecShearCapacity, rec.SecShearCapacityBottom, x, rec)
                                                 : rec.SecShearCapacity;
            const double mp_linear = Linear_In_Depth(mp_top, rec.SecPlasticMomentBottom, x, rec);
            const double w = Linear_In_Depth(rec.SecWidthTop, rec.SecWidthBottom, x, rec);
            const double d = Linear_In_Depth(rec.SecWallTop, rec.SecWallBottom, x, rec);
            double mp = mp_top;
            // Shapes 7 and up interpolate Mp along the section. Tapered shapes 1, 2, 3 and 6 use
            // sigma times the elastic section modulus at the interpolated size: a w by d
            // rectangle, a solid circle of diameter w, or a ring of outer diameter w and wall d.
            // Anything else, or a non-positive size, keeps mp_top.
            if (shape >= 7) {
                mp = mp_linear;
            } else if (rec.b_SecTapered) {
                if (shape == 1 && d > 0.0) mp = sigma * w * d * d * d / 12.0 / (d / 2.0);
                else if ((shape == 2 || shape == 6) && w > 0.0) mp = sigma * pi / 64.0 * std::pow(w, 4) / (w / 2.0);
                else if (shape == 3 && w > 0.0)
                    mp = sigma * pi / 64.0 * (std::pow(w, 4) - std::pow(w - 2.0 * d, 4)) / (w / 2.0);
            }
            nd.MpNode[i] = mp;
        } else {
            continue;
        }
        Message_Line(New_Line(g_Files.messages)
                         .Put("Node ")
                         .Int(i, 3)
                         .Put("   Mom. Cap. = ")
                         .Fixed(nd.MpNode[i], 15, 1)
                         .Put("   EI = ")
                         .Sci(nd.EINode[i], 15, 6)
                         .Str());
    }

    // After 100 elastic steps the curvature reaches mp_top / ei_top, with moment exactly mp_top.
    const double dphi = mp_top / ei_top / 100.0;
    MomentCurvatureTables& t = g_MC;
    for (int32_t j = 1; j <= Thrust_Count(); ++j) {
        for (int32_t k = 1; k <= kElasticPoints; ++k) {
            double phi, m, ei;
            if (k <= 100) {
                phi = k * dphi;
                m = phi * ei_top;
                if (std::fabs(m) < kTinyMoment) m = 0.0;
                ei = ei_top;
            } else {
                const int32_t extra = k - 100;
                // Beyond point 100, curvature grows by 20 dphi per point. The moment rises by 2e-8
                // mp_top per point, so it keeps increasing, and EI is the secant m / phi. For
                // example, k = 101 gives phi = 1.2 mp_top / ei_top and EI of about ei_top / 1.2.
                phi = 100.0 * dphi + 20.0 * extra * dphi;
                m = mp_top * (1.0 + 2e-8 * extra);
                ei = m / phi;
            }
            t.SectionCurvature[s][j][k] = phi;
            t.SectionEI[s][j][k] = ei / scale;
            t.SectionMoment[s][j][k] = m / scale;
        }
        t.i_NumMEIPoints[s][j] = kElasticPoints;
        // The capacity is the last moment, slightly above mp_top, in record units. Every thrust
        // row is the same curve, built from the top values only.
        t.NomMomentCapacity[s][j] = t.SectionMoment[s][j][kElasticPoints] * scale;
        t.i_YieldPointFlag[s][j] = 0;
        t.i_YieldPointIndex[s][j] = 0;
    }
    Write_Table_Records(s, true);
    Report_Line("Moment-curvature properties were derived from elastic-plastic section properties");
    Report_Blank(2);
    Message_Line("Completed computing elastic-plastic stiffness of Section " + Format_Integer(s, 0));
}

}  // namespace torvi
