// Pile properties at a station and nodal distributed loads.
//
// TO BE REPLACED AT MERGE by the pile solver's version (see the header).
#include "soil/pile_properties.h"

#include <algorithm>

#include "engine/pile_solution.h"
#include "input/input_model.h"

namespace torvi {

PilePropertiesAtX g_PileAtX;

void Reset_Pile_Properties_At_X() { g_PileAtX = PilePropertiesAtX{}; }

namespace {

void Take_Station(int32_t i) {
    const SectionsData& s = g_Input.Sections;
    g_PileAtX.PileWidthAtX = s.PilePropWidth[i];
    g_PileAtX.PileInertiaAtX = s.PilePropI[i];
    g_PileAtX.PileAreaAtX = s.PilePropA[i];
    g_PileAtX.PileAuxAtX = s.PilePropAux[i];
    g_PileAtX.PileEIAtX = s.PilePropE[i] * s.PilePropI[i];
}

}  // namespace

// Stations are searched from the second on for the first at or below X. When there is none, or X
// is the last station's depth, the last station is taken. An exact hit or a segment with no length
// takes station `found`. Otherwise every value is linear between stations found-1 and found:
// stations at 0 and 100 with X = 25 give t = 0.25.
void Get_Pile_Properties_At_X(double X) {
    const SectionsData& s = g_Input.Sections;
    const int32_t n = std::min(s.NumDiameterPoints, kMaxPilePropPoints);
    if (n < 1) {
        g_PileAtX = PilePropertiesAtX{};
        return;
    }
    int32_t found = 0;
    for (int32_t i = 2; i <= n && found == 0; ++i)
        if (X <= s.PilePropX[i]) found = i;
    // A table of one station leaves `found` at 0, so that station is used.
    if (found == 0 || X == s.PilePropX[n]) {
        Take_Station(n);
        return;
    }
    if (X == s.PilePropX[found] || s.PilePropX[found] <= s.PilePropX[found - 1]) {
        Take_Station(found);
        return;
    }
    const int32_t a = found - 1, b = found;
    const double t = (X - s.PilePropX[a]) / (s.PilePropX[b] - s.PilePropX[a]);
    auto lerp = [t](double va, double vb) { return va + t * (vb - va); };
    g_PileAtX.PileWidthAtX = lerp(s.PilePropWidth[a], s.PilePropWidth[b]);
    g_PileAtX.PileInertiaAtX = lerp(s.PilePropI[a], s.PilePropI[b]);
    g_PileAtX.PileAreaAtX = lerp(s.PilePropA[a], s.PilePropA[b]);
    g_PileAtX.PileAuxAtX = lerp(s.PilePropAux[a], s.PilePropAux[b]);
    g_PileAtX.PileEIAtX = lerp(s.PilePropE[a] * s.PilePropI[a], s.PilePropE[b] * s.PilePropI[b]);
}

// The tributary interval [X-h/2, X+h/2] is clipped to the pile and to the profile's depth range.
// The profile is integrated over it by trapezoids and the result is divided by the tributary
// length.
double fn_Distributed_Load_At_Node(double X, int32_t c) {
    if (c < 0 || c > kMaxDistLoadProfiles) return 0.0;
    const DistributedLoadData& d = g_Input.DistLoads;
    const int32_t n = std::min(d.NumDistLoadPoints[c], kMaxDistLoadPoints);
    const double h = g_Nodes.PileIncrement;
    const double L = g_Input.Sections.PileLength;
    if (n <= 0 || h <= 0.0) return 0.0;
    auto Z = [&](int32_t i) { return d.DistLoadDepth[i][c]; };
    auto P = [&](int32_t i) { return d.DistLoad[i][c]; };
    auto Lin = [&](int32_t i, double x) {  // linear between points i-1 and i
        const double dz = Z(i) - Z(i - 1);
        return dz > 0.0 ? P(i - 1) + (x - Z(i - 1)) * (P(i) - P(i - 1)) / dz : P(i);
    };

    double a = std::max(0.0, X - h / 2.0);
    double b = std::min(L, X + h / 2.0);
    // An interval wholly above or below the profile carries no load.
    if (Z(1) >= b || a > Z(n)) return 0.0;

    // Value at the upper end a of the interval.
    int32_t e = n;
    for (int32_t i = 1; i <= n; ++i)
        if (Z(i) >= a) {
            e = i;
            break;
        }
    double pa = (a == Z(e) || e < 2) ? P(e) : Lin(e, a);
    // A profile that starts inside the interval is integrated only from its first point.
    if (Z(1) > a && Z(1) < b) {
        a = Z(1);
        pa = P(1);
    }
    // At a step, where two points share a depth, the second point's value holds from that depth
    // down.
    if (a == Z(e) && e < n && Z(e + 1) == Z(e)) {
        ++e;
        pa = P(e);
    }

    // Value at the lower end b.
    int32_t dd = n;
    for (int32_t i = 1; i <= n; ++i)
        if (Z(i) >= b) {
            dd = i;
            break;
        }
    double pb;
    if (b > Z(n)) {
        b = Z(n);
        dd = n;
        pb = P(n);
    } else if (b == Z(dd) || dd < 2) {
        pb = P(dd);
    } else {
        pb = Lin(dd, b);
    }

    double F = 0.0;
    // The three cases are: both ends in one segment, ends in adjacent segments, or whole segments
    // summed up to dd minus the part below b.
    if (dd <= e) {
        F = (b - a) * (pa + pb) / 2.0;
    } else if (dd == e + 1) {
        F = ((Z(e) - a) * (pa + P(e)) + (P(e) + pb) * (b - Z(e))) / 2.0;
    } else {
        F = (Z(e) - a) * (pa + P(e)) / 2.0;
        for (int32_t i = e + 1; i <= dd; ++i) F += (Z(i) - Z(i - 1)) * (P(i - 1) + P(i)) / 2.0;
        F -= (Z(dd) - b) * (pb + P(dd)) / 2.0;
    }
    // A node at the pile head or tip has only half a tributary length. For example, h = 10 at X =
    // 0 integrates over 0..5 and divides by 5.
    if (X == 0.0 || X == L) return F / (h / 2.0);
    return F / h;
}

}  // namespace torvi
