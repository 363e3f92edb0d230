// Load blocks of the keyword input file.
//
// Units: pile-head loads and LRFD loads are in internal units (lb, in, in-lb,
// rad | kN, m, kN-m, rad) and are not converted.  Distributed-load depths are
// given in ft (US, times 12 when read) or m; soil-movement depths in ft | m
// (converted later) and movements in in | mm (SI divided by 1000 when read).
#include "input/read_loads.h"

#include <string>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "input/block_support.h"
#include "input/input_file.h"
#include "input/input_model.h"
#include "input/item_reader.h"

namespace torvi {

namespace {

// Load types accepted on a LOADING case line run from 1 to this value; any other type stops the
// run with Input Error 24 before the case is stored.
constexpr int32_t kNumPileHeadLoadTypes = 5;

// Notes that a unit-dependent block kind was read under the unit system in
// force now; the line is the block's keyword line.
void Note_Unit_Dependent_Read(int32_t kind, int32_t keyword_line) {
    // Only unit values from 0 to kNumUnitValues - 1 index the table; any other value records
    // nothing.
    const int32_t u = g_Input.Options.IUNITS;
    if (u < 0 || u >= kNumUnitValues) return;
    int32_t& line = g_Input.Reader.i_UnitBlockLine[kind][u];
    // Only the first keyword line seen for a kind and unit system is kept, so a second block of
    // the same kind under the same units leaves the earlier line in place.
    if (line == 0) line = keyword_line;
}

// m points (index, depth, load) into distributed-load profile c; US depths
// are multiplied by 12.
bool Read_Dist_Load_Points(int32_t m, int32_t c) {
    DistributedLoadData& d = g_Input.DistLoads;
    int32_t index = 0;
    // Each line carries an index, a depth and a load; the index goes to a scratch variable and is
    // not checked, so points are stored in file order at rows 1 to m of column c.
    for (int32_t i = 1; i <= m; ++i)
        if (!Read_Items({ItemTarget::Int(&index), ItemTarget::Real(&d.DistLoadDepth[i][c]),
                         ItemTarget::Real(&d.DistLoad[i][c])}))
            return false;
    // Depths are scaled only after all m lines are read, and only for IUNITS 1; for example a
    // depth of 10 ft is stored as 120 in, while SI depths stay as read.
    if (g_Input.Options.IUNITS == 1)
        for (int32_t i = 1; i <= m; ++i) d.DistLoadDepth[i][c] *= 12.0;
    return true;
}

// Point count n of soil-movement profile b, checked to 2..100, then its n
// lines (index, depth, movement); SI movements are divided by 1000.
bool Read_Soil_Movement_Profile(int32_t b) {
    SoilMovementData& m = g_Input.SoilMovements;
    int32_t n = 0;
    if (!Read_Int(n)) return false;
    // The count is stored before its range check, so a rejected count stays in i_NumSoilMovePoints
    // when the run stops.
    m.i_NumSoilMovePoints[b] = n;
    if (n < 2 || n > kMaxSoilMovePoints) {
        Stop_Input_Error_To(53, "INP053", {Format_Integer(n, 0)}, {&g_Files.messages, &g_Files.report});
        return false;
    }
    int32_t index = 0;
    // As with distributed loads, the leading index of each line is read but never compared with k.
    for (int32_t k = 1; k <= n; ++k)
        if (!Read_Items({ItemTarget::Int(&index), ItemTarget::Real(&m.SoilMoveDepth[k][b]),
                         ItemTarget::Real(&m.SoilMoveValue[k][b])}))
            return false;
    // Only movements are converted here, and only under SI; for example 25 mm becomes 0.025 m,
    // while depths stay in the input unit.
    if (g_Input.Options.IUNITS == 2)
        for (int32_t k = 1; k <= n; ++k) m.SoilMoveValue[k][b] /= 1000.0;
    return true;
}

}  // namespace

void Read_Pile_Head_Loads() {
    PileHeadLoadData& h = g_Input.PileHeadLoads;
    DistributedLoadData& d = g_Input.DistLoads;
    const InputOptions& o = g_Input.Options;
    // Taken before any item is read, so it is the LOADING keyword line that every unit note in
    // this block records.
    const int32_t keyword_line = g_InputCursor.line_number;
    g_Input.Reader.c_LoadCaseBlock = "LOADING";
    g_Input.Reader.i_LoadCaseBlockLine = keyword_line;
    Message_Line("Reading pile head loading data");
    int32_t n = 0;
    if (!Read_Int(n)) return;
    // A zero or negative count passes, reads no case lines and is only noted; the loop below then
    // runs zero times.
    if (!Count_Fits(n, kMaxLoadCases, "load cases")) return;
    h.i_NumLoadCases = n;
    if (n <= 0) Note_Count_Without_Lines("load cases", n);
    for (int32_t lc = 1; lc <= n; ++lc) {
        int32_t index = 0, type = 0, flag = 0;
        double c1 = 0.0, c2 = 0.0, thrust = 0.0;
        // Each case line holds an index, a load type, two head conditions, an axial thrust and a
        // flag; the index is not compared with lc.
        if (!Read_Items({ItemTarget::Int(&index), ItemTarget::Int(&type), ItemTarget::Real(&c1), ItemTarget::Real(&c2),
                         ItemTarget::Real(&thrust), ItemTarget::Int(&flag)}))
            return;
        if (type < 1 || type > kNumPileHeadLoadTypes) {
            Stop_With_Input_Error(24, "INP024", {Format_Integer(lc, 0), Line_Number_I0(), Format_Integer(type, 0)});
            return;
        }
        h.i_LoadType[lc] = type;
        h.HeadCondition1[lc] = c1;
        h.HeadCondition2[lc] = c2;
        h.AxialThrust[lc] = thrust;
        // Only a flag of exactly 1 clears b_YtopVsLength; 0, 2 or any other value sets it.
        h.b_YtopVsLength[lc] = flag != 1;
    }
    if (o.b_DistLoadAllCases) {
        int32_t m = 0;
        if (!Read_Int(m)) return;
        if (!Count_Fits(m, kMaxDistLoadPoints, "distributed-load points")) return;
        // The shared profile lives in column 0, and columns 1 onward belong to the load cases.
        d.NumDistLoadPoints[0] = m;
        if (m <= 0) {
            // An empty shared profile zeroes every row of every column, per-case columns included.
            for (auto& row : d.DistLoadDepth) row.fill(0.0);
            for (auto& row : d.DistLoad) row.fill(0.0);
        } else {
            if (!Read_Dist_Load_Points(m, 0)) return;
            Note_Unit_Dependent_Read(kUnitBlockDistLoads, keyword_line);
        }
    }
    if (o.b_DistLoadByCase) {
        // One count line per load case, read after all case lines and after the shared profile
        // when both options are set.
        for (int32_t lc = 1; lc <= h.i_NumLoadCases; ++lc) {
            int32_t m = 0;
            if (!Read_Int(m)) return;
            if (!Count_Fits(m, kMaxDistLoadPoints, "distributed-load points")) return;
            d.NumDistLoadPoints[lc] = m;
            if (m <= 0) {
                // An empty per-case profile clears only rows 1 and 2 of that case's column.
                for (int32_t i = 1; i <= 2; ++i) {
                    d.DistLoadDepth[i][lc] = 0.0;
                    d.DistLoad[i][lc] = 0.0;
                }
            } else {
                if (!Read_Dist_Load_Points(m, lc)) return;
                Note_Unit_Dependent_Read(kUnitBlockDistLoads, keyword_line);
            }
        }
    }
}

void Read_LRFD_Loads() {
    LRFDData& l = g_Input.LRFD;
    Message_Line("Reading LRFD unfactored load data");
    int32_t n = 0;
    if (!Read_Int(n)) return;
    // The count must lie from 1 to kMaxLRFDLoads, and the error goes to the report only.
    if (n < 1 || n > kMaxLRFDLoads) {
        Stop_Input_Error_To(98, "INP098", {Format_Integer(n, 0)}, {&g_Files.report});
        return;
    }
    l.i_NumLRFDLoads = n;
    for (int32_t j = 1; j <= n; ++j) {
        int32_t k = 0, type = 0, nd = 0;
        double shear = 0.0, moment = 0.0, axial = 0.0;
        if (!Read_Items({ItemTarget::Int(&k), ItemTarget::Int(&type), ItemTarget::Real(&shear),
                         ItemTarget::Real(&moment), ItemTarget::Real(&axial), ItemTarget::Int(&nd)}))
            return;
        // Each load line must carry its own position; for example the third line must start with
        // 3, otherwise Input Error 97 reports the number found and the number expected.
        if (k != j) {
            Stop_Input_Error_To(97, "INP097", {Format_Integer(k, 0), Format_Integer(j, 0)}, {&g_Files.report});
            return;
        }
        // A count of 0 means no distributed points; any other count must be 2 to 100, checked
        // before the load type and before the count is checked against kMaxDistLoadPoints.
        if (nd != 0 && (nd < 2 || nd > 100)) {
            Stop_Input_Error_To(95, "INP095", {Format_Integer(j, 0), Format_Integer(nd, 0)}, {&g_Files.report});
            return;
        }
        if (type < 1 || type > kNumLRFDLoadTypes) {
            Stop_With_Input_Error(24, "INP024/lrfd", {Format_Integer(j, 0), Line_Number_I0(), Format_Integer(type, 0)});
            return;
        }
        if (!Count_Fits(nd, kMaxDistLoadPoints, "distributed-load points of an LRFD load")) return;
        l.LRFDLoadType[j] = type;
        l.LRFDLoadShear[j] = shear;
        l.LRFDLoadMoment[j] = moment;
        l.LRFDLoadAxial[j] = axial;
        l.LRFDNumDistPoints[j] = nd;
        for (int32_t i = 1; i <= nd; ++i) {
            int32_t k2 = 0;
            double depth = 0.0, load = 0.0;
            if (!Read_Items({ItemTarget::Int(&k2), ItemTarget::Real(&depth), ItemTarget::Real(&load)})) return;
            // Each point line must also carry its position within its load, and the error names
            // the load j as well.
            if (k2 != i) {
                Stop_Input_Error_To(96, "INP096",
                                    {Format_Integer(j, 0), Format_Integer(k2, 0), Format_Integer(i, 0)},
                                    {&g_Files.report});
                return;
            }
            l.LRFDDistDepth[i][j] = depth;
            l.LRFDDistLoad[i][j] = load;
        }
    }
}

void Read_LRFD_Factors_And_Cases() {
    LRFDData& l = g_Input.LRFD;
    Message_Line("Reading LRFD load and resistance factor data ");
    int32_t n = 0;
    if (!Read_Int(n)) return;
    if (n < 1 || n > kMaxLRFDCases) {
        Stop_Input_Error_To(94, "INP094", {Format_Integer(n, 0)}, {&g_Files.report});
        return;
    }
    l.i_NumLRFDCases = n;
    for (int32_t j = 1; j <= n; ++j) {
        int32_t index = 0;
        // Each f(t) points straight at factor t of combination j, so one line fills factors 1 to
        // 13 in place, followed by the moment and shear resistance factors.
        auto f = [&](int t) { return ItemTarget::Real(&l.LRFDFactors[t][j]); };
        if (!Read_Items({ItemTarget::Int(&index), f(1), f(2), f(3), f(4), f(5), f(6), f(7), f(8), f(9), f(10), f(11),
                         f(12), f(13), ItemTarget::Real(&l.ResistFactorMoment[j]),
                         ItemTarget::Real(&l.ResistFactorShear[j])}))
            return;
        // The line after the factors is taken whole as the combination's name.
        if (!Read_Whole_Line(l.LRFD_CaseName[j])) return;
        // A zero or negative resistance factor is replaced by 0.75, so leaving a factor at 0 takes
        // the default.
        if (l.ResistFactorMoment[j] <= 0.0) l.ResistFactorMoment[j] = 0.75;
        if (l.ResistFactorShear[j] <= 0.0) l.ResistFactorShear[j] = 0.75;
        double sum = 0.0;
        // Only the first kNumLRFDLoadTypes factors are summed; a combination whose factors are all
        // 0 sums to 0 and is reported.
        for (int t = 1; t <= kNumLRFDLoadTypes; ++t) sum += l.LRFDFactors[t][j];
        if (sum <= 0.0) {
            // Reported here; the block is read to its end and the run then ends.
            Stop_Input_Error_To(72, "INP072", {Format_Integer(j, 0)}, {&g_Files.report});
        }
    }
}

void Read_Soil_Movements() {
    const InputOptions& o = g_Input.Options;
    // Captured before any profile is read, so each unit note records the SOIL MOVEMENTS keyword
    // line.
    const int32_t keyword_line = g_InputCursor.line_number;
    if (o.b_SoilMoveAllCases) {
        Message_Line("Reading soil movement data");
        if (!Read_Soil_Movement_Profile(0)) return;
        Note_Unit_Dependent_Read(kUnitBlockSoilMovements, keyword_line);
    }
    if (o.b_SoilMoveByCase) {
        Message_Line("Reading multiple soil movement profile data");
        // The case count comes from LOADING, so that block must be read first; with no load cases
        // read, no per-case profile is read.
        for (int32_t lc = 1; lc <= g_Input.PileHeadLoads.i_NumLoadCases; ++lc) {
            if (!Read_Soil_Movement_Profile(lc)) return;
            Note_Unit_Dependent_Read(kUnitBlockSoilMovements, keyword_line);
        }
    }
}

}  // namespace torvi
