// Pile properties at a station and distributed lateral loads at the nodes.
//
// Units: internal units of the run (in, in^2, in^4, psi, lb-in^2, lb/in |
// m, m^2, m^4, kPa, kN-m^2, kN/m).
#include "pile/pile_properties.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "input/input_model.h"
#include "pile/pile_solution.h"

namespace torvi {

// Shared output of Get_Pile_Properties_At_X: each call overwrites every field it sets, so a caller
// reads it right after the call, before the next station is asked for.
constinit PilePropertiesAtX g_PileAtX;

// Value-initialisation zeroes every property until the next station lookup.
void Reset_Pile_Properties_At_X() { g_PileAtX = PilePropertiesAtX{}; }

namespace {

constexpr double kPi = std::numbers::pi;  // 3.141592653589793
constexpr double kPiOver4 = kPi / 4.0;    // 0.7853981633974483
constexpr double kPiOver64 = kPi / 64.0;  // 0.04908738521234052
// The tolerance is absolute, so it compares the input areas and inertias with the shape formulas
// in the run's own units.
constexpr double kMatch = 1e-6;  // absolute tolerance of the solid-shape consistency tests

// A straight line between the two stations of a section, evaluated at X.
struct Line {
    // Flat means a slope of exactly 0, which Line_Through_Two_Points gives for equal end values or
    // coincident stations.
    double slope = 0.0, intercept = 0.0;
    double At(double x) const { return slope * x + intercept; }
    bool Flat() const { return slope == 0.0; }
};

Line Line_Between(double x1, double x2, double ya, double yb) {
    Line l;
    Line_Through_Two_Points(x1, x2, ya, yb, l.slope, l.intercept);
    return l;
}

bool Near(double a, double b) { return std::fabs(a - b) <= kMatch; }

// Non-positive values give 0 instead of the NaN that pow returns for a negative base with a
// fractional power; Root(-4, 0.5) is 0.
double Root(double v, double p) { return v > 0.0 ? std::pow(v, p) : 0.0; }

void Take_Station(const SectionsData& t, int32_t i) {
    g_PileAtX.PileWidthAtX = t.PilePropWidth[i];
    g_PileAtX.PileInertiaAtX = t.PilePropI[i];
    g_PileAtX.PileAreaAtX = t.PilePropA[i];
    g_PileAtX.PileAuxAtX = t.PilePropAux[i];
    // At a station the stiffness is that station's own E times I, with no interpolation.
    g_PileAtX.PileEIAtX = t.PilePropE[i] * t.PilePropI[i];
}

// Shape rules of a tapered elastic or elastic-plastic section s between
// stations i-1 (x1) and i (x2), applied at X over the interpolated values.
void Apply_Shape_Rules(const SectionsData& t, int32_t s, int32_t i, double X) {
    const SectionRecord& r = t.SectionData[s];
    const double x1 = t.PilePropX[i - 1], x2 = t.PilePropX[i];
    const double E = r.SecElasticE;
    const Line ei = Line_Between(x1, x2, E * r.SecInertiaTop, E * r.SecInertiaBottom);
    const Line lb = Line_Between(x1, x2, r.SecWidthTop, r.SecWidthBottom);
    const Line lt = Line_Between(x1, x2, r.SecWallTop, r.SecWallBottom);
    PilePropertiesAtX& p = g_PileAtX;
    const double At = r.SecAreaTop, Ab = r.SecAreaBottom, It = r.SecInertiaTop, Ib = r.SecInertiaBottom;
    const double bt = r.SecWidthTop, bb = r.SecWidthBottom, tt = r.SecWallTop, tb = r.SecWallBottom;

    // Shapes 1 to 6 end by recomputing PileEIAtX from E and the final inertia, replacing the
    // interpolated product; the default case returns first and keeps it.
    switch (r.i_SecShape) {
        case 1: {  // rectangle: width b, depth t
            // A uniform section takes the first station's values, which equal the second's.
            if (ei.Flat() && lb.Flat() && lt.Flat()) {
                p.PileInertiaAtX = t.PilePropI[i - 1];
                p.PileWidthAtX = t.PilePropWidth[i - 1];
                p.PileAreaAtX = t.PilePropA[i - 1];
            } else if (Near(At, bt * tt) && Near(Ab, bb * tb) && Near(It, bt * tt * tt * tt / 12.0) &&
                       Near(Ib, bb * tb * tb * tb / 12.0)) {
                const double b = lb.At(X), d = lt.At(X);
                p.PileWidthAtX = b;
                p.PileAreaAtX = b * d;
                p.PileInertiaAtX = b * d * d * d / 12.0;
            } else {
                // Otherwise area per unit width and the equivalent depth cbrt(12 I / b) are
                // interpolated separately; a width of 0 or less zeroes area and inertia.
                const double b = lb.At(X);
                p.PileWidthAtX = b;
                if (b > 0.0) {
                    const Line la = Line_Between(x1, x2, At / b, Ab / b);
                    const Line lk = Line_Between(x1, x2, std::cbrt(12.0 * It / b), std::cbrt(12.0 * Ib / b));
                    const double k = lk.At(X);
                    p.PileAreaAtX = la.At(X) * b;
                    p.PileInertiaAtX = b * k * k * k / 12.0;
                } else {
                    p.PileAreaAtX = 0.0;
                    p.PileInertiaAtX = 0.0;
                }
            }
            break;
        }
        case 2: {  // solid circle of diameter b
            if (ei.Flat() && lb.Flat()) {
                p.PileInertiaAtX = t.PilePropI[i - 1];
                p.PileAreaAtX = t.PilePropA[i - 1];
                // For a flat line the intercept is the top width.
                p.PileWidthAtX = lb.intercept;
            } else if (Near(At, kPiOver4 * bt * bt) && Near(It, kPiOver64 * std::pow(bt, 4)) &&
                       Near(Ab, kPiOver4 * bb * bb) && Near(Ib, kPiOver64 * std::pow(bb, 4))) {
                const double D = lb.At(X);
                p.PileWidthAtX = D;
                p.PileAreaAtX = kPiOver4 * D * D;
                p.PileInertiaAtX = kPiOver64 * std::pow(D, 4);
            } else {
                p.PileWidthAtX = lb.At(X);
                // Equivalent diameters from the area, sqrt(4A/pi), and from the inertia,
                // (64I/pi)^(1/4), are interpolated separately, so area and inertia can follow
                // different diameters.
                const Line la = Line_Between(x1, x2, Root(4.0 * At / kPi, 0.5), Root(4.0 * Ab / kPi, 0.5));
                const Line li = Line_Between(x1, x2, Root(64.0 * It / kPi, 0.25), Root(64.0 * Ib / kPi, 0.25));
                const double dA = la.At(X), dI = li.At(X);
                p.PileAreaAtX = kPiOver4 * dA * dA;
                p.PileInertiaAtX = kPiOver64 * std::pow(dI, 4);
            }
            break;
        }
        case 3: {  // pipe of outside diameter b and wall t
            const auto ring_area = [](double D, double w) { return kPiOver4 * (D * D - (D - 2 * w) * (D - 2 * w)); };
            const auto ring_inertia = [](double D, double w) {
                return kPiOver64 * (std::pow(D, 4) - std::pow(D - 2 * w, 4));
            };
            if (ei.Flat() && lb.Flat() && lt.Flat()) {
                p.PileInertiaAtX = t.PilePropI[i - 1];
                p.PileAreaAtX = t.PilePropA[i - 1];
                p.PileWidthAtX = lb.intercept;
            } else if (Near(At, ring_area(bt, tt)) && Near(It, ring_inertia(bt, tt)) && Near(Ab, ring_area(bb, tb)) &&
                       Near(Ib, ring_inertia(bb, tb))) {
                const double D = lb.At(X), w = lt.At(X);
                p.PileWidthAtX = D;
                p.PileAreaAtX = ring_area(D, w);
                p.PileInertiaAtX = ring_inertia(D, w);
            } else {
                p.PileWidthAtX = lb.At(X);
                // Wall-to-diameter ratio, 0 when the diameter is not positive; q is then the ratio
                // of inner to outer diameter, since D - 2t = D(1 - 2r).
                const double rt = bt > 0.0 ? tt / bt : 0.0, rb = bb > 0.0 ? tb / bb : 0.0;
                const double qt = 1.0 - 2.0 * rt, qb = 1.0 - 2.0 * rb;
                // Equivalent outside diameters of a pipe of the given wall
                // ratio with the given area and inertia (0 for no wall).
                const auto dia_a = [](double A, double q) {
                    // Solves A = pi/4 D^2 (1 - q^2) for D.
                    const double f = 1.0 - q * q;
                    return f > 0.0 ? Root((4.0 * A / kPi) / f, 0.5) : 0.0;
                };
                const auto dia_i = [](double I, double q) {
                    // Solves I = pi/64 D^4 (1 - q^4) for D.
                    const double f = 1.0 - q * q * q * q;
                    return f > 0.0 ? Root((64.0 * I / kPi) / f, 0.25) : 0.0;
                };
                const Line lr = Line_Between(x1, x2, rt, rb);
                const Line la = Line_Between(x1, x2, dia_a(At, qt), dia_a(Ab, qb));
                const Line li = Line_Between(x1, x2, dia_i(It, qt), dia_i(Ib, qb));
                const double r_x = lr.At(X), Da = la.At(X), Di = li.At(X);
                // Da - 2 r Da is the inner diameter for the interpolated wall ratio.
                p.PileAreaAtX = kPiOver4 * (Da * Da - std::pow(Da - 2.0 * r_x * Da, 2));
                p.PileInertiaAtX = kPiOver64 * (std::pow(Di, 4) - std::pow(Di - 2.0 * r_x * Di, 4));
            }
            break;
        }
        // H-piles take the top values only, so they never taper.
        case 4:  // H-pile, strong axis: flange width
            p.PileWidthAtX = r.SecWidthTop;
            p.PileInertiaAtX = It;
            p.PileAreaAtX = At;
            break;
        case 5:  // H-pile, weak axis: section depth
            p.PileWidthAtX = r.SecWallTop;
            p.PileInertiaAtX = It;
            p.PileAreaAtX = At;
            break;
        case 6:  // embedded pole: hole diameter, pole diameter as the third value
            p.PileWidthAtX = r.SecDiameter;
            p.PileAuxAtX = r.SecWidthTop;
            if (ei.Flat() && lb.Flat()) {
                p.PileInertiaAtX = t.PilePropI[i - 1];
                p.PileAreaAtX = t.PilePropA[i - 1];
            }
            break;
        default:  // AISC shapes and the general shape keep the interpolation
            return;
    }
    p.PileEIAtX = E * p.PileInertiaAtX;
}

}  // namespace

// Out-of-range section numbers are never tapered; types 11 and 12 are the elastic and
// elastic-plastic sections.
bool fn_Is_Tapered_Elastic_Section(int32_t s) {
    if (s < 1 || s > kMaxSections) return false;
    const int32_t type = g_Input.Sections.SectionData[s].i_SecType;
    return type == 11 || type == 12;
}

void Line_Through_Two_Points(double x1, double x2, double ya, double yb, double& slope, double& intercept) {
    // Equal end values or a zero-length interval give the constant first value; stations 0 and 10
    // with values 2 and 4 give slope 0.2 and intercept 4 - 0.2 x 10 = 2.
    if (ya == yb || x1 == x2) {
        slope = 0.0;
        intercept = ya;
        return;
    }
    slope = (yb - ya) / (x2 - x1);
    intercept = yb - slope * x2;
}

void Get_Pile_Properties_At_X(double X) {
    const SectionsData& t = g_Input.Sections;
    const int32_t n = std::min<int32_t>(t.NumDiameterPoints, kMaxPilePropPoints);
    // With no stations every property is 0.
    if (n < 1) {
        g_PileAtX = PilePropertiesAtX{};
        return;
    }
    int32_t i = 0;
    // Finds the first station from 2 on at or below X; station 1 only begins the first interval.
    for (int32_t j = 2; j <= n; ++j) {
        if (X <= t.PilePropX[j]) {
            i = j;
            break;
        }
    }
    // Beyond the last station, or exactly at it, the last station's values apply.
    if (i == 0 || X == t.PilePropX[n]) {
        Take_Station(t, n);
        return;
    }
    const double x1 = t.PilePropX[i - 1], x2 = t.PilePropX[i];
    // X exactly at station i, or an interval of no length, takes station i's values and avoids
    // dividing by zero.
    if (X == x2 || !(x2 > x1)) {
        Take_Station(t, i);
        return;
    }
    // Fraction of the interval; stations 0 and 10 with X = 4 give f = 0.4.
    const double f = (X - x1) / (x2 - x1);
    const auto lerp = [f](double a, double b) { return a + f * (b - a); };
    g_PileAtX.PileWidthAtX = lerp(t.PilePropWidth[i - 1], t.PilePropWidth[i]);
    g_PileAtX.PileAuxAtX = lerp(t.PilePropAux[i - 1], t.PilePropAux[i]);
    g_PileAtX.PileAreaAtX = lerp(t.PilePropA[i - 1], t.PilePropA[i]);
    g_PileAtX.PileInertiaAtX = lerp(t.PilePropI[i - 1], t.PilePropI[i]);
    // The stiffness interpolates the products E I, not E and I apart.
    g_PileAtX.PileEIAtX = lerp(t.PilePropE[i - 1] * t.PilePropI[i - 1], t.PilePropE[i] * t.PilePropI[i]);

    // For an even i the interval is section i/2's own, from station 2s-1 to 2s; i = 4 gives
    // section 2.
    const int32_t s = i / 2;
    if (fn_Is_Tapered_Elastic_Section(s)) Apply_Shape_Rules(t, s, i, X);
}

double fn_Distributed_Load_At_Node(double X, int32_t c) {
    if (c < 0 || c > kMaxDistLoadProfiles) return 0.0;
    const DistributedLoadData& dl = g_Input.DistLoads;
    const int32_t n = std::min<int32_t>(dl.NumDistLoadPoints[c], kMaxDistLoadPoints);
    const double h = g_Nodes.PileIncrement;
    const double L = g_Input.Sections.PileLength;
    // No points, or no increment placed yet, gives no load.
    if (n < 1 || !(h > 0.0)) return 0.0;
    auto z = [&](int32_t i) { return dl.DistLoadDepth[i][c]; };
    auto p = [&](int32_t i) { return dl.DistLoad[i][c]; };

    // The tributary interval is half an increment each side, clipped to the pile, so the head and
    // tip nodes get half an increment.
    const double a = std::max(0.0, X - 0.5 * h);
    const double b = std::min(L, X + 0.5 * h);
    // A profile starting at or below the interval's bottom, or ending above its top, contributes
    // nothing.
    if (z(1) >= b || a > z(n)) return 0.0;

    // Integral of the piecewise-linear profile over [a, b]; the profile is
    // zero above its first and below its last point, and a step (two points
    // at one depth) is a segment of no length.
    double F = 0.0;
    for (int32_t j = 1; j < n; ++j) {
        const double z1 = z(j), z2 = z(j + 1);
        // Steps and reversed points add no length and are skipped.
        if (!(z2 > z1)) continue;
        const double lo = std::max(a, z1), hi = std::min(b, z2);
        if (!(hi > lo)) continue;
        const double slope = (p(j + 1) - p(j)) / (z2 - z1);
        const double p_lo = p(j) + slope * (lo - z1), p_hi = p(j) + slope * (hi - z1);
        // The trapezoid is exact because the profile is linear within the clipped segment.
        F += 0.5 * (hi - lo) * (p_lo + p_hi);
    }
    // The exact comparison holds because Place_Nodes puts node 1 at 0 and node N at L; with h = 2
    // and a uniform load of 3, an interior node gets 6/2 and the head 3/1, both 3.
    const bool end_node = X == 0.0 || X == L;
    return end_node ? F / (0.5 * h) : F / h;
}

}  // namespace torvi
