// LRFD performance of the pile sections by load combination.
//
// The factored moment capacity of a section for a combination is the
// resistance factor times the nominal capacity at the combination's nominal
// thrust (factored axial force over the resistance factor), interpolated in
// the section's thrust list; elastic-plastic sections use their plastic
// moment.  The factored shear capacity is the resistance factor times the
// section's nominal shear capacity.
//
// Units: the run's internal units (lb, in-lb | kN, kN-m); the thrust list is
// stored in kips (US) and taken in lb here; node depths print in ft | m.
#include "report/lrfd_performance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/fortran_format.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "core/warnings.h"
#include "pile/pile_solution.h"
#include "section/mc_tables.h"
#include "report/load_case_results.h"
#include "report/lrfd_echo.h"

namespace torvi {

constinit LRFDPerformanceState g_LRFDPerformance;

// About 200 kB: rebuilt in place rather than from a temporary.
void Reset_LRFD_Performance() {
    std::destroy_at(&g_LRFDPerformance);
    std::construct_at(&g_LRFDPerformance);
}

namespace {

constexpr int32_t kWarningLRFDFailure = -400;
constexpr int32_t kElasticType = 11;         // input section type: elastic, no capacity
constexpr int32_t kElasticPlasticType = 12;  // input section type: elastic with plastic moment
constexpr int32_t kUserCurveType = 13;       // input section type: moment-EI curves given
constexpr double kPoundsPerKip = 1000.0;
constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();

struct ColumnTexts {
    std::array<const char*, 4> header;
    const char* us;
    const char* si;
};

// Header cells of codes 3..10 and 12..15 (codes 1, 2 and 11 have fixed
// texts of their own widths).
constexpr ColumnTexts Column_Texts(int32_t code) {
    constexpr const char* b = "          ";
    switch (code) {
        case 3: return {{b, "Resistance", "  Factor  ", "for Moment"}, b, b};
        case 4: return {{" Factored ", "  Moment  ", " Capacity ", "of Section"}, "  in-lbs  ", "   kN-m   "};
        case 5: return {{"  Maximum ", "  Moment  ", " Developed", "in Section"}, "  in-lbs  ", "   kN-m   "};
        case 6: return {{"Fact. Mom.", " Fraction ", " Developed", "in Section"}, b, b};
        case 7: return {{" Pass/Fail", " for LRFD ", "  Moment  ", "of Section"}, b, b};
        case 8: return {{"  Maximum ", "   Shear  ", " Developed", "in Section"}, "    lbs   ", "    kN    "};
        case 9: return {{b, " Pile-top ", "Deflection", " Developed"}, "  inches  ", "  meters  "};
        case 10: return {{b, " Pile-top ", " Rotation ", " Developed"}, "  Radians ", "  Radians "};
        case 12: return {{b, "Resistance", "  Factor  ", " for Shear"}, b, b};
        case 13: return {{" Factored ", "   Shear  ", " Capacity ", "of Section"}, "    lbs   ", "    kN    "};
        case 14: return {{"Fac. Shear", " Fraction ", " Developed", "in Section"}, b, b};
        case 15: return {{" Pass/Fail", " for LRFD ", "   Shear  ", "in Section"}, b, b};
        default: return {{b, b, b, b}, b, b};
    }
}

bool US_Run() { return g_Input.Options.IUNITS == 1; }
int32_t Combinations() { return std::clamp(g_Input.LRFD.i_NumLRFDCases, 0, kMaxLRFDCases); }
int32_t Sections() { return std::clamp(g_Input.Sections.i_NumSections, 0, kMaxSections); }
const SectionRecord& Section(int32_t s) { return g_Input.Sections.SectionData[s]; }
void Put(std::string_view text) { Channel_Put(g_Files.report, text); }

bool Capacity_Defined(double capacity) { return std::isfinite(capacity) && capacity > 0.0; }

// Factored capacity at the factored axial force p of a section whose nominal
// capacities mn(1..n) belong to the nominal thrusts t(1..n) (ascending, in
// force units): below phi t(1) the first capacity, above phi t(n) the last,
// linear in between.  Undefined without a thrust.
double Interpolated_Capacity(double phi, double p, const double* t, const double* mn, int32_t n) {
    if (n < 1) return kUndefined;
    if (phi * t[1] >= p) return phi * mn[1];
    if (p >= phi * t[n]) return phi * mn[n];
    for (int32_t k = 1; k < n; ++k)
        if (p <= phi * t[k + 1]) return phi * mn[k] + (p - phi * t[k]) * (mn[k + 1] - mn[k]) / (t[k + 1] - t[k]);
    return phi * mn[n];
}

// Nominal capacities of section s at the thrusts of the LRFD list.
double Capacity_From_LRFD_List(int32_t s, double phi, double p) {
    const LRFDData& l = g_Input.LRFD;
    const int32_t n = std::clamp(l.i_NumLRFDThrusts, 0, kMaxThrusts);
    const double scale = US_Run() ? kPoundsPerKip : 1.0;
    std::array<double, kMaxThrusts + 1> t{}, mn{};
    for (int32_t k = 1; k <= n; ++k) {
        t[k] = l.LRFDThrustList[k] * scale;
        mn[k] = g_MC.NomMomentCapacity[s][k];
    }
    return Interpolated_Capacity(phi, p, t.data(), mn.data(), n);
}

// A section with input moment-EI curves: its rows belong to its own thrusts
// (g_MC.SectionThrust, kips | kN, ascending), brought here to lb | kN.  The
// nominal capacity of each curve is the largest
// moment of the stored curve, brought from the table unit (kip-in | kN-m) to
// the internal unit, so that it compares with the developed moments.
double Capacity_From_Input_Curves(int32_t s, double phi, double p) {
    const SectionRecord& rec = Section(s);
    const int32_t n = std::clamp(rec.i_SecUserNumThrusts, 0, std::min(kMaxUserMEIThrusts, kMaxMCRows));
    const double scale = US_Run() ? kPoundsPerKip : 1.0;
    std::array<std::pair<double, double>, kMaxUserMEIThrusts + 1> curves{};
    for (int32_t k = 1; k <= n; ++k) {
        const int32_t points = g_MC.i_NumMEIPoints[s][k];
        if (points < 1 || points > kMaxMCPoints) return kUndefined;
        double largest = g_MC.SectionMoment[s][k][1];
        for (int32_t q = 2; q <= points; ++q) largest = std::max(largest, g_MC.SectionMoment[s][k][q]);
        curves[k] = {g_MC.SectionThrust[s][k] * scale, largest * scale};
    }
    std::sort(curves.begin() + 1, curves.begin() + 1 + n);
    std::array<double, kMaxUserMEIThrusts + 1> t{}, mn{};
    int32_t m = 0;
    for (int32_t k = 1; k <= n; ++k) {
        if (m > 0 && curves[k].first == t[m]) continue;  // one capacity per thrust
        ++m;
        t[m] = curves[k].first;
        mn[m] = curves[k].second;
    }
    return Interpolated_Capacity(phi, p, t.data(), mn.data(), m);
}

// Node search of a tapered section: the node of the largest fraction
// |demand(i) / (phi capacity(i))|, the first one on ties.  Returns the node
// (0 when no node of the section has a capacity) with its demand and
// factored capacity.
struct NodeCheck {
    int32_t node = 0;
    double demand = 0.0;
    double capacity = kUndefined;
};

template <typename Demand, typename Capacity>
NodeCheck Tapered_Node_Search(int32_t s, double phi, Demand demand, Capacity capacity) {
    const NodeState& nd = g_Nodes;
    const int32_t top = std::max(1, nd.i_TopNodeInSection[s]);
    const int32_t bottom = std::min({nd.i_BottomNodeInSection[s], nd.i_NumNodes, kMaxNodes});
    NodeCheck best;
    double best_fraction = -1.0;
    for (int32_t i = top; i <= bottom; ++i) {
        const double cap = phi * capacity(i);
        if (!Capacity_Defined(cap)) continue;
        const double f = std::fabs(demand(i) / cap);
        if (f > best_fraction || best.node == 0) {
            best = {i, demand(i), cap};
            best_fraction = f;
        }
    }
    return best;
}

void Compute_Moment_Checks() {
    LRFDPerformanceState& st = g_LRFDPerformance;
    const LRFDData& l = g_Input.LRFD;
    const LoadCaseResults& r = g_CaseResults;
    for (int32_t c = 1; c <= Combinations(); ++c) {
        const double phi = fn_Resistance_Factor_Used(l.ResistFactorMoment[c]);
        const double p = l.LRFD_FactoredAxial[c];
        for (int32_t s = 1; s <= Sections(); ++s) {
            if (!fn_Case_Solved(c)) {
                st.LRFD_MomentCheck[c][s] = LRFDCheck::Unsolved;
                continue;
            }
            const SectionRecord& rec = Section(s);
            double m = r.MaxMomentBySection[s][c];
            double cap = kUndefined;
            if (rec.i_SecType == kElasticType) {
                st.LRFD_MaxMoment[c][s] = m;
                st.LRFD_MomentCheck[c][s] = LRFDCheck::Elastic;
                continue;
            }
            if (rec.i_SecType == kElasticPlasticType && rec.b_SecTapered) {
                const NodeCheck n = Tapered_Node_Search(
                    s, phi, [&](int32_t i) { return r.MomentByCase[i][c]; },
                    [&](int32_t i) { return g_Nodes.MpNode[i]; });
                st.LRFD_MomentNode[c][s] = n.node;
                if (n.node > 0) m = n.demand;
                cap = n.capacity;
            } else if (rec.i_SecType == kElasticPlasticType) {
                // H piles take the section's capacity, the other shapes the
                // plastic moment of the node of the largest moment.
                if (rec.i_SecShape == 4 || rec.i_SecShape == 5) {
                    const int32_t k = l.LRFDCaseThrustIndex[c];
                    if (k >= 1 && k <= kMaxMCRows) cap = phi * g_MC.NomMomentCapacity[s][k];
                } else {
                    const int32_t node = r.i_NodeMaxMomentBySection[s][c];
                    if (node >= 1 && node <= kNodeSlots) cap = phi * g_Nodes.MpNode[node];
                }
            } else if (rec.i_SecType == kUserCurveType) {
                cap = Capacity_From_Input_Curves(s, phi, p);
            } else {
                cap = Capacity_From_LRFD_List(s, phi, p);
            }
            st.LRFD_MaxMoment[c][s] = m;
            st.LRFD_FactoredMomentCap[c][s] = cap;
            if (!Capacity_Defined(cap)) {
                st.LRFD_MomentCheck[c][s] = LRFDCheck::NoCapacity;
                continue;
            }
            st.LRFD_MomentFraction[c][s] = std::fabs(m / cap);
            st.LRFD_MomentCheck[c][s] = LRFDCheck::Checked;
        }
    }
}

void Compute_Shear_Checks() {
    LRFDPerformanceState& st = g_LRFDPerformance;
    const LRFDData& l = g_Input.LRFD;
    const LoadCaseResults& r = g_CaseResults;
    for (int32_t c = 1; c <= Combinations(); ++c) {
        const double phi = fn_Resistance_Factor_Used(l.ResistFactorShear[c]);
        for (int32_t s = 1; s <= Sections(); ++s) {
            if (!fn_Case_Solved(c)) {
                st.LRFD_ShearCheck[c][s] = LRFDCheck::Unsolved;
                continue;
            }
            const SectionRecord& rec = Section(s);
            double v = r.MaxShearBySection[s][c];
            // The node of the largest shear; a tapered section reports the
            // node of its largest fraction instead.
            st.LRFD_ShearNode[c][s] = std::max(1, r.i_NodeMaxShearBySection[s][c]);
            st.LRFD_MaxShear[c][s] = v;
            if (rec.i_SecType == kElasticType) {
                st.LRFD_ShearCheck[c][s] = LRFDCheck::Elastic;
                continue;
            }
            double cap = phi * rec.SecShearCapacity;
            if (rec.i_SecType == kElasticPlasticType && rec.b_SecTapered) {
                const NodeCheck n = Tapered_Node_Search(
                    s, phi, [&](int32_t i) { return r.ShearByCase[i][c]; },
                    [&](int32_t i) { return g_Nodes.ShearCapNode[i]; });
                if (n.node > 0) {
                    st.LRFD_ShearNode[c][s] = n.node;
                    v = n.demand;
                }
                cap = n.capacity;
            }
            st.LRFD_MaxShear[c][s] = v;
            st.LRFD_FactoredShearCap[c][s] = cap;
            if (!Capacity_Defined(cap)) {
                st.LRFD_ShearCheck[c][s] = LRFDCheck::NoCapacity;
                continue;
            }
            st.LRFD_ShearFraction[c][s] = std::fabs(v / cap);
            st.LRFD_ShearCheck[c][s] = LRFDCheck::Checked;
        }
    }
}

// The solved pair with the largest fraction, the first one on ties; (0, 0)
// when no combination was solved.
void Find_Governing(const LRFDCaseSectionChecks& checks, const LRFDCaseSectionReals& fractions, int32_t& gov_case,
                    int32_t& gov_section) {
    gov_case = gov_section = 0;
    double best = -1.0;
    for (int32_t c = 1; c <= Combinations(); ++c) {
        for (int32_t s = 1; s <= Sections(); ++s) {
            if (checks[c][s] == LRFDCheck::Unsolved || checks[c][s] == LRFDCheck::None) continue;
            const double f = checks[c][s] == LRFDCheck::Checked ? fractions[c][s] : 0.0;
            // A fraction that is not a number governs: it is no pass.
            if (f > best || (std::isnan(f) && !std::isnan(best))) {
                best = f;
                gov_case = c;
                gov_section = s;
            }
        }
    }
}

void Compute_Checks() {
    LRFDPerformanceState& st = g_LRFDPerformance;
    for (LRFDCaseSectionReals* t : {&st.LRFD_FactoredMomentCap, &st.LRFD_MaxMoment, &st.LRFD_MomentFraction,
                                    &st.LRFD_FactoredShearCap, &st.LRFD_MaxShear, &st.LRFD_ShearFraction})
        for (auto& row : *t) row.fill(0.0);
    for (LRFDCaseSectionInts* t : {&st.LRFD_MomentNode, &st.LRFD_ShearNode})
        for (auto& row : *t) row.fill(0);
    for (LRFDCaseSectionChecks* t : {&st.LRFD_MomentCheck, &st.LRFD_ShearCheck})
        for (auto& row : *t) row.fill(LRFDCheck::None);
    Compute_Moment_Checks();
    Compute_Shear_Checks();
    Find_Governing(st.LRFD_MomentCheck, st.LRFD_MomentFraction, st.i_GovMomentCase, st.i_GovMomentSection);
    Find_Governing(st.LRFD_ShearCheck, st.LRFD_ShearFraction, st.i_GovShearCase, st.i_GovShearSection);
}

// ---- Table ----

template <typename Cell>
void Write_Table_Line(Cell cell) {
    const LRFDPerformanceState& st = g_LRFDPerformance;
    bool first = true;
    for (int32_t k = 1; k <= kLRFDColumnSlots; ++k) {
        const int32_t code = st.LRFD_ColumnCodes[k];
        if (code < 1 || code > 15) continue;
        if (!first) Write_Blanks(st.Table_Indent);
        first = false;
        cell(code);
    }
    End_Report_Line();
}

// Header line `row` 0..3, 4 the unit line, 5 the underline.
void Write_Header_Line(int32_t row) {
    const int32_t width = g_LRFDPerformance.Table_Column_Width;
    Write_Table_Line([&](int32_t code) {
        static constexpr std::array<const char*, 6> kCase = {"    ", "Load", "Case", " No.", "    ", "----"};
        static constexpr std::array<const char*, 6> kSection = {"       ", "       ", "Section", "  No.  ", "       ",
                                                                 "-------"};
        switch (code) {
            case 1: Put(kCase[row]); return;
            case 2: Put(kSection[row]); return;
            case 11:
                if (row == 3) Put("        Name of Load Case Combination        ");
                else if (row == 5) Put(std::string(45, '-'));
                else Put(std::string(44, ' '));
                return;
            default: break;
        }
        if (row == 5) {
            Put(std::string(static_cast<std::size_t>(width), '-'));
            return;
        }
        const ColumnTexts texts = Column_Texts(code);
        Write_Centered_Text10(row < 4 ? texts.header[row] : US_Run() ? texts.us : texts.si, width);
    });
}

void Write_Table_Heading() {
    for (int32_t row = 0; row < 4; ++row) Write_Header_Line(row);
    const int32_t units = g_Input.Options.IUNITS;
    if (units == 1 || units == 2) Write_Header_Line(4);
    Write_Header_Line(5);
}

// Counts of one table.
struct TableCounts {
    int32_t failed_combinations = 0;
    int32_t unchecked = 0;
};

// Pass/Fail cell of one check; a FAIL records warning -400.
void Write_Verdict(LRFDCheck check, double fraction, int32_t width, bool& failed, int32_t& unchecked) {
    if (check == LRFDCheck::Elastic) {
        Write_Centered_Text10("    N/A   ", width);
    } else if (check != LRFDCheck::Checked) {
        Write_Centered_Text10("    N/A   ", width);
        ++unchecked;
    } else if (!(fraction < 1.0)) {
        Write_Centered_Text10("   FAIL   ", width);
        Record_Warning(kWarningLRFDFailure);
        failed = true;
    } else {
        Write_Centered_Text10("   Pass   ", width);
    }
}

void Write_Combination_Rows(int32_t c, TableCounts& counts) {
    const LRFDPerformanceState& st = g_LRFDPerformance;
    const LRFDData& l = g_Input.LRFD;
    const LoadCaseResults& r = g_CaseResults;
    const int32_t width = st.Table_Column_Width;
    if (!fn_Case_Solved(c)) {
        // No results of this combination exist: it is listed as failed,
        // with no values.
        Put(Format_Integer(c, 3) + " ");
        Write_Blanks(st.Table_Indent);
        Put("FAIL - no solution was obtained for this load combination");
        End_Report_Line();
        ++counts.failed_combinations;
        return;
    }
    bool failed = false;
    for (int32_t s = 1; s <= Sections(); ++s) {
        Write_Table_Line([&](int32_t code) {
            const LRFDCheck mc = st.LRFD_MomentCheck[c][s], vc = st.LRFD_ShearCheck[c][s];
            switch (code) {
                case 1: Put(s == 1 ? Format_Integer(c, 3) + " " : std::string(4, ' ')); break;
                case 2: Put(Format_Integer(s, 4) + "   "); break;
                case 3:
                case 12: {
                    const double phi = fn_Resistance_Factor_Used(code == 3 ? l.ResistFactorMoment[c] : l.ResistFactorShear[c]);
                    Write_Centered_Text10(Format_Fixed(phi, 7, 2, g_Files.report.comma) + "   ", width);
                    break;
                }
                case 4:
                case 13: {
                    const LRFDCheck check = code == 4 ? mc : vc;
                    if (check == LRFDCheck::Elastic) Write_Centered_Text10(" Infinite ", width);
                    else if (check != LRFDCheck::Checked) Write_Centered_Text10("    N/A   ", width);
                    else Write_Real_Field(code == 4 ? st.LRFD_FactoredMomentCap[c][s] : st.LRFD_FactoredShearCap[c][s], width);
                    break;
                }
                case 5: Write_Real_Field(st.LRFD_MaxMoment[c][s], width); break;
                case 8: Write_Real_Field(st.LRFD_MaxShear[c][s], width); break;
                case 6:
                case 14: {
                    const LRFDCheck check = code == 6 ? mc : vc;
                    if (check != LRFDCheck::Checked) Write_Centered_Text10("    N/A   ", width);
                    else Write_Real_Field(code == 6 ? st.LRFD_MomentFraction[c][s] : st.LRFD_ShearFraction[c][s], width);
                    break;
                }
                case 7: Write_Verdict(mc, st.LRFD_MomentFraction[c][s], width, failed, counts.unchecked); break;
                case 15: Write_Verdict(vc, st.LRFD_ShearFraction[c][s], width, failed, counts.unchecked); break;
                case 9: Write_Real_Field(r.SummaryTopY[c], width); break;
                case 10: Write_Real_Field(r.SummaryTopSlope[c], width); break;
                case 11: Put(Pad_Right(Trim_Right(l.LRFD_CaseName[c]), 45)); break;
                default: break;
            }
        });
    }
    if (failed) ++counts.failed_combinations;
}

// ---- Governing summary ----

// Depth of a node below the pile head, in ft (US) or m, and its unit text.
std::string Depth_Text(int32_t node, std::string_view si_unit) {
    const double x = node >= 1 && node <= kNodeSlots ? g_Nodes.XNode[node] : 0.0;
    return US_Run() ? Left_Justified_Real(x / 12.0, 15, 2) + " ft" : Left_Justified_Real(x, 15, 2) + std::string(si_unit);
}

void Write_Pair_Lines(int32_t c, int32_t s) {
    Report_Line("LRFD Load Case No.                    = " + Format_Integer(c, 0));
    Report_Line("Pile Section No.                      = " + Format_Integer(s, 0) +
                (Section(s).b_SecTapered ? "  (Note this section is tapered)" : ""));
}

// Capacity and fraction of a governing check: "N/A" where no capacity exists.
std::string Capacity_Text(LRFDCheck check, double capacity, int32_t decimals, std::string_view unit) {
    if (check != LRFDCheck::Checked) return "N/A";
    return Left_Justified_Real(capacity, 15, decimals) + std::string(unit);
}

std::string Fraction_Text(LRFDCheck check, double fraction) {
    return check == LRFDCheck::Checked ? Left_Justified_Real(fraction, 10, 4) : "N/A";
}

}  // namespace

void Print_LRFD_Performance_Table() {
    LRFDPerformanceState& st = g_LRFDPerformance;
    Compute_Checks();
    Write_Table_Heading();
    TableCounts counts;
    for (int32_t c = 1; c <= Combinations(); ++c) Write_Combination_Rows(c, counts);
    st.i_NumLRFDFailures = counts.failed_combinations;
    st.i_NumLRFDUnchecked = counts.unchecked;
    Report_Blank(1);
    if (counts.failed_combinations == 0 && counts.unchecked == 0)
        Report_Line("All LRFD load combinations have passed for all pile sections.");
    if (counts.failed_combinations > 0)
        Report_Line(Format_Integer(counts.failed_combinations, 0) + " LRFD load combinations have failed.");
    if (counts.unchecked > 0)
        Report_Line(Format_Integer(counts.unchecked, 0) +
                    " checks could not be made: the factored capacity of the section is zero or undefined (N/A).");
}

void Print_LRFD_Governing_Case_Summary() {
    const LRFDPerformanceState& st = g_LRFDPerformance;
    const bool us = US_Run();
    Report_Blank(2);
    Report_Line("The load case and pile section with the greatest level of developed moment ");
    Report_Line("capacity:");
    Report_Blank(1);
    const int32_t mc = st.i_GovMomentCase, ms = st.i_GovMomentSection;
    if (mc < 1 || ms < 1) {
        Report_Line("No LRFD load combination has a solution.");
        return;
    }
    Write_Pair_Lines(mc, ms);
    const int32_t node = st.LRFD_MomentNode[mc][ms];
    const LRFDCheck check = st.LRFD_MomentCheck[mc][ms];
    if (node != 0) {
        Report_Line("Node Number of Max. Developed Moment  = " + Format_Integer(node, 0));
        Report_Line("Depth of Maximum Developed Moment     = " + Depth_Text(node, " m"));
        Report_Line("Maximum Developed Bending Moment      = " + Left_Justified_Real(st.LRFD_MaxMoment[mc][ms], 15, 0) +
                    (us ? " in-lbs" : " kN-m"));
        Report_Line("Factored Moment Capacity at Node      = " +
                    Capacity_Text(check, st.LRFD_FactoredMomentCap[mc][ms], 0, us ? " in-lbs" : " kN-m"));
        Report_Line("Fraction of Allowable Moment Capacity = " + Fraction_Text(check, st.LRFD_MomentFraction[mc][ms]));
    }
    if (!Section(1).b_ShearCapacityGiven) return;
    const int32_t vc = st.i_GovShearCase, vs = st.i_GovShearSection;
    const LRFDCheck vcheck = st.LRFD_ShearCheck[vc][vs];
    const int32_t vnode = st.LRFD_ShearNode[vc][vs];
    Report_Blank(2);
    Report_Line("The load case and pile section with the greatest level of developed shear ");
    Report_Line("capacity:");
    Report_Blank(1);
    Write_Pair_Lines(vc, vs);
    Report_Line("Node Number of Maximum Shear Force    = " + Format_Integer(vnode, 0));
    Report_Line("Depth of Maximum Developed Shear      = " + Depth_Text(vnode, " m "));
    Report_Line("Maximum Developed Shear Force         = " + Left_Justified_Real(st.LRFD_MaxShear[vc][vs], 15, 2) +
                (us ? " lbs" : " kN "));
    Report_Line("Factored Shear Capacity at Node       = " +
                Capacity_Text(vcheck, st.LRFD_FactoredShearCap[vc][vs], 2, us ? " lbs" : " kN "));
    Report_Line("Fraction of Allowable Shear Capacity  = " + Fraction_Text(vcheck, st.LRFD_ShearFraction[vc][vs]));
}

}  // namespace torvi
