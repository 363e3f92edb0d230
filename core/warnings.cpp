// Warning recorder and the summary of warning messages.
#include "core/warnings.h"

#include <cstdlib>
#include <string>

#include "core/catalogue.h"
#include "core/fortran_format.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"

namespace torvi {

constinit WarningState g_Warnings;

void Reset_Warnings() {
    g_Warnings.WarnCount.fill(0);
    g_Warnings.b_WarningPrinted.fill(false);
    g_Warnings.i_NumWarnings = 0;
    g_Warnings.b_BalanceWarningPrinted = false;
    g_Warnings.b_InputNotePrinted = false;
    // The list of recorded numbers is overwritten as warnings come in; it is
    // cleared too, so no call ever sees an earlier call's entries.
    g_Warnings.WarnList.fill(0);
}

void Record_Warning(int32_t w) {
    // The magnitude is taken in 64 bits, so -2147483648 does not overflow. A positive n is counted
    // the same as -n.
    const long long n = std::llabs(static_cast<long long>(w));
    if (n < 1 || n > kMaxWarningNumber) return;
    int32_t c = g_Warnings.WarnCount[n];
    // A number already counted 10000 times is not counted further, but i_NumWarnings still reports
    // its count.
    if (c >= kWarningCountLimit) {
        g_Warnings.i_NumWarnings = c;
        return;
    }
    ++c;
    g_Warnings.WarnCount[n] = c;
    // i_NumWarnings holds the count of the number just recorded, not a total;
    // Write_Warning_Summary later replaces it with the distinct count.
    g_Warnings.i_NumWarnings = c;
    // Slot c keeps the latest w recorded for the c-th time: -302, -302, -305 leaves WarnList[1] =
    // -305 and WarnList[2] = -302.
    g_Warnings.WarnList[c] = w;
}

void Write_Warning_Summary() {
    int32_t distinct = 0;
    for (int n = 1; n <= kMaxWarningNumber; ++n)
        if (g_Warnings.WarnCount[n] != 0) ++distinct;
    g_Warnings.i_NumWarnings = distinct;
    // With nothing counted, the closing text depends on whether uncounted balance warnings or
    // input notes were printed.
    if (distinct == 0) {
        const bool balance = g_Warnings.b_BalanceWarningPrinted, notes = g_Warnings.b_InputNotePrinted;
        if (!balance && !notes) {
            Write_Catalogue_Block("WSUM/none", {}, {&g_Files.report});
            return;
        }
        Write_Catalogue_Block("WSUM/uncounted", {}, {&g_Files.report});
        if (balance) Write_Catalogue_Block("WSUM/uncounted/balance", {}, {&g_Files.report});
        if (notes) Write_Catalogue_Block("WSUM/uncounted/notes", {}, {&g_Files.report});
        Write_Catalogue_Block("WSUM/uncounted/end", {}, {&g_Files.report});
        return;
    }
    Write_Section_Heading("Summary of Warning Messages");
    for (int n = 1; n <= kMaxWarningNumber; ++n) {
        const int32_t count = g_Warnings.WarnCount[n];
        if (count == 0) continue;
        Write_Catalogue_Block("WSUM/count", {Format_Integer(count, 0)}, {&g_Files.report});
        const std::string key = "W" + std::to_string(n);
        // The count line is written for every counted number. The text is written only if the
        // catalogue has the key "W<n>" (3041 gives "W3041") and it was not printed before in this
        // call, so a missing key never yields the catalogue's missing-message line.
        if (Catalogue_Find(key) && !g_Warnings.b_WarningPrinted[n]) {
            Write_Catalogue_Block(key, {}, {&g_Files.report});
            g_Warnings.b_WarningPrinted[n] = true;
        }
    }
}

}  // namespace torvi
