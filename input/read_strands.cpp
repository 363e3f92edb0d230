// Prestressing strands of prestressed sections and their properties from the
// built-in strand table.
//
// Units as stored: strand strength fpu and modulus E in psi (US) or kPa (SI),
// the same unit as the bar strengths and moduli; diameters and areas in in
// and in2 (US) or m and m2 (SI); prestressing force lb | kN; cover and
// positions in | m (SI input in mm).
#include <string>

#include "core/catalogue.h"
#include "core/error_stop.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/run_state.h"
#include "core/unit_factors.h"
#include "input/bar_layouts.h"
#include "input/item_reader.h"
#include "input/read_strands.h"
#include "input/section_reading.h"

namespace torvi {

namespace {

constexpr double kKsiToPsi = 1000.0;

bool Strand_Type_Known(int32_t type) { return type >= 0 && type < kNumStrandTypes; }

bool Strand_Size_Known(int32_t type, int32_t size) {
    return Strand_Type_Known(type) && size >= 0 && size <= kStrandTable.i_LargestSize[type];
}

// Strand type on its own line; Input Error No. 36 for an unknown type.
bool Read_Strand_Type(SectionRecord& r) {
    int32_t type = 0;
    if (!Read_Int(type)) return false;
    if (!Strand_Type_Known(type)) {
        Stop_With_Input_Error(36, "INP036", {Format_Integer(type, 0), Line_Number_Text(), Line_Text()});
        return false;
    }
    r.i_SecStrandType = type;
    return true;
}

// Input Error No. 37 unless `size` is a size of the section's strand type.
bool Check_Strand_Size(const SectionRecord& r, int32_t size) {
    if (Strand_Size_Known(r.i_SecStrandType, size)) return true;
    Stop_With_Input_Error(37, "INP037",
                          {Format_Integer(size, 0), Line_Number_Text(), Format_Integer(r.i_SecStrandType, 0), Line_Text(),
                           Format_Integer(kStrandTable.i_LargestSize[r.i_SecStrandType], 0)});
    return false;
}

void Read_Auto_Strands(SectionRecord& r) {
    r.b_SecAutoStrands = true;
    if (!Read_Strand_Type(r)) return;
    int32_t size = 0;
    if (!Read_Int(size) || !Check_Strand_Size(r, size)) return;
    r.i_SecStrandSize = size;
    if (!Read_Count(r.i_SecNumStrands, kMaxStrands, "number of strands")) return;
    if (!Read_Real(r.SecPrestressForce) || !Read_Real(r.SecPrestressLoss) || !Read_Dimension(r.SecStrandCover)) return;
    int32_t pattern = 0;
    if (!Read_Int(pattern)) return;
    if (pattern < 0 || pattern > 2) {
        Stop_With_Input_Error(38, "INP038", {Format_Integer(pattern, 0), Line_Number_Text(), Line_Text()});
        return;
    }
    r.i_SecStrandPattern = pattern;

    const int32_t n = r.i_SecNumStrands;
    for (int32_t k = 1; k <= n; ++k) {
        r.i_SecStrandSizes[k] = size;
        Set_Strand_Properties(k);
    }
    r.SecStrandDiameter = r.SecBarDiameter[1];
    r.SecStrandArea = r.SecBarArea[1];

    bool ok = false;
    if (pattern == 0) {
        Compute_Circular_Bar_Layout(r.SecBarX, r.SecBarY, r.SecDiameter, r.SecStrandCover, r.SecStrandDiameter, n, 1, ok);
    } else if (pattern == 1) {
        Autoposition_Strands_Pattern_1(r.SecBarX, r.SecBarY, r.SecDiameter, r.SecStrandCover, r.SecStrandDiameter, n, ok);
    } else {
        Autoposition_Strands_Pattern_2(r.SecBarX, r.SecBarY, r.SecDiameter, r.SecStrandCover, r.SecStrandDiameter, n, ok);
    }
    if (!ok) return;
    Check_Bars_Inside_Concrete(n, true);
}

void Read_Manual_Strands(SectionRecord& r) {
    r.b_SecAutoStrands = false;
    if (!Read_Strand_Type(r)) return;
    if (!Read_Count(r.i_SecNumStrands, kMaxStrands, "number of strands")) return;
    if (!Read_Real(r.SecPrestressForce) || !Read_Real(r.SecPrestressLoss)) return;
    const double mm = Section_Input_Is_SI() ? 1000.0 : 1.0;
    for (int32_t k = 1; k <= r.i_SecNumStrands; ++k) {
        int32_t j = 0, size = 0;
        double x = 0.0, y = 0.0;
        if (!Read_Items({ItemTarget::Int(&j), ItemTarget::Int(&size), ItemTarget::Real(&x), ItemTarget::Real(&y)})) return;
        if (!Check_Strand_Size(r, size)) return;
        r.i_SecStrandSizes[k] = size;
        r.SecBarX[k] = x / mm;
        r.SecBarY[k] = y / mm;
        Set_Strand_Properties(k);
        if (j != k) {
            Write_Catalogue_Block("INP095/strand-order", {Format_Integer(k, 0)}, {&g_Files.report});
            Stop_Run_With_Error(Input_Error_Name(95), 195);
            return;
        }
    }
    Check_Bars_Inside_Concrete(r.i_SecNumStrands, true);
}

}  // namespace

void Set_Strand_Properties(int32_t k) {
    if (k < 1 || k > kMaxStrands) return;
    SectionRecord& r = Current_Section();
    const StrandTable& t = kStrandTable;
    const bool us = g_Input.Options.IUNITS == 1;
    const int32_t type = r.i_SecStrandType;
    const int32_t size = r.i_SecStrandSizes[k];
    const bool size_known = Strand_Size_Known(type, size);
    // Strength and modulus in the run's stress unit: psi for US input, kPa
    // otherwise (the table's fpu of types 0..5 is in psi in both systems).
    const double fpu_unit = us ? 1.0 : kPsiInKPa;
    if (type >= 0 && type <= 4) {
        r.SecStrandFpu = t.TypeFpu[type] * fpu_unit;
        r.SecBarE = us ? t.TypeE_US[type] * kKsiToPsi : t.TypeE_SI[type];
        if (size_known) {
            r.SecBarDiameter[k] = t.Diameter[type][size];
            r.SecBarArea[k] = t.Area[type][size];
        }
    } else if (type == 5) {
        r.SecBarE = us ? t.TypeE_US[5] * kKsiToPsi : t.TypeE_SI[5];
        if (size_known) {
            r.SecStrandFpu = t.Type5Fpu[size] * fpu_unit;
            r.SecBarDiameter[k] = t.Diameter[5][size];
            r.SecBarArea[k] = t.Area[5][size];
        }
    } else if (type == 6) {
        if (size_known) {
            r.SecStrandFpu = us ? t.CfccFpuUS[size] : t.CfccFpuSI[size];
            r.SecBarE = us ? t.CfccE_US[size] * kKsiToPsi : t.CfccE_SI[size];
            r.SecBarDiameter[k] = us ? t.CfccDiameterUS[size] : t.CfccDiameterSI[size];
            r.SecBarArea[k] = us ? t.CfccAreaUS[size] : t.CfccAreaSI[size];
        }
        return;
    } else {
        return;
    }
    if (g_Input.Options.IUNITS == 2) {
        r.SecBarDiameter[k] *= kMetresPerInch;
        // in2 -> m2 one factor at a time: area x 0.0254 x 0.0254.
        r.SecBarArea[k] = r.SecBarArea[k] * kMetresPerInch * kMetresPerInch;
    }
}

void Read_Prestressing_Strands() {
    SectionRecord& r = Current_Section();
    Section_Message("Reading prestressing strand data for Section ");
    std::string text;
    if (!Read_Whole_Line(text)) return;
    if (text == "Autoposition strands") {
        Read_Auto_Strands(r);
    } else if (text == "Manually-positioned strands") {
        Read_Manual_Strands(r);
    } else {
        // No strand has been read yet: the notice names the first one.
        Write_Catalogue_Block("INP095/strand-input", {Format_Integer(1, 0)}, {&g_Files.report});
        Stop_Run_With_Error(Input_Error_Name(95), 195);
    }
}

}  // namespace torvi
