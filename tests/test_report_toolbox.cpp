// Report toolbox, p-y table lines, soil-model headings, unit labels and the
// plot-record layout: exact strings worked out by hand from the edit rules.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/plot_file.h"
#include "core/py_table.h"
#include "core/report_toolbox.h"
#include "core/run_files.h"
#include "core/unit_labels.h"
#include "tests/harness.h"

namespace torvi {
namespace {

using test::Capture_Channel;

// Returns what the body writes to the report channel; comma set makes real numbers print with a
// decimal comma. Each expected text below carries one line end, which closes the line the body
// leaves open (a line the body already ended gets no second one).
std::string Report(const std::function<void()>& body, bool comma = false) {
    return Capture_Channel(g_Files.report, body, comma);
}

// The NaN cases check the "Not-a-Number" text, which is cut to fit the field: 10 letters at w =
// 12, all 12 at w = 14 and 16.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// One row of the table below: the value, the field width w, the decimal-comma flag and the
// w-character text expected without its line end.
struct RealFieldCase {
    double x;
    int w;
    bool comma;
    const char* expected;
};

// Each field is one blank followed by a descriptor of width w - 1. For example, 3.14159 at w = 12
// is a blank plus F11.6 "   3.141590", 12 characters in all.
TEST(WriteRealField, ChoosesTheEditDescriptorByMagnitude) {
    const RealFieldCase cases[] = {
        {3.14159, 12, false, "    3.141590"},        // ordinary: F11.6
        {0.0, 12, false, "      0.0000"},            // zero: F11.4
        {5e-13, 12, false, "      0.0000"},          // below 1e-12 counts as zero
        {-2.5e-7, 12, false, " -2.5000E-07"},        // tiny: ES11.4
        {1e10, 12, false, "  1.0000E+10"},           // large: ES11.4
        {1234.4, 12, false, "       1234."},         // thousands: F11.0
        {1000.0, 12, false, " 1000.000000"},         // exactly 1000 stays ordinary
        {1000.7, 12, false, "       1001."},         // just above 1000: thousands
        {0.0005, 12, false, "   0.0005000"},         // small: F11.7
        {-1000.0, 12, false, " -1.0000E+03"},        // F11.6 would overflow: same width in ES
        {0.0, 12, true, "      0,0000"},             // decimal comma
        {3.14159, 12, true, "    3,141590"},
        {0.5, 10, false, "    0.5000"},              // w = 10: F9.4
        {12345.0, 10, false, "    12345."},          // w = 10: F9.0
        {0.05, 10, false, "   0.05000"},             // w = 10: F9.5
        {5e-12, 20, false, "   0.000000000005000"},  // w = 20: F19.15 down to the zero cut
        {kNaN, 12, false, "  Not-a-Numb"},
        {kNaN, 14, false, "  Not-a-Number"},
        {kNaN, 16, false, "    Not-a-Number"},
    };
    for (const RealFieldCase& c : cases) {
        // Labels any failure with the value and width of its case, since the loop runs every case
        // under one test.
        SCOPED_TRACE(testing::Message() << "x=" << c.x << " w=" << c.w);
        EXPECT_EQ(Report([&] { Write_Real_Field(c.x, c.w); }, c.comma), std::string(c.expected) + "\n");
    }
}

TEST(ReportWriters, IntegerTextAndCellWriters) {
    // Width 3 cannot hold 12345, so the field is filled with asterisks. Widths 0 and 17 both give
    // a 10-character field here.
    EXPECT_EQ(Report([] { Write_Integer_Field(12345, 3); }), "***\n");
    EXPECT_EQ(Report([] { Write_Integer_Field(12345, 0); }), "     12345\n");
    EXPECT_EQ(Report([] { Write_Integer_Field(12345, 17); }), "     12345\n");
    EXPECT_EQ(Report([] { Write_Integer_Field(-7, 4); }), "  -7\n");
    // Write_Text10 keeps only the first 10 characters.
    EXPECT_EQ(Report([] { Write_Text10("abcdefghijklm"); }), "abcdefghij\n");
    // The text is padded to 10 characters, then the w - 10 spare blanks are split with the larger
    // half on the left: at 13, 2 blanks go left, "abc" plus 7 blanks fills the 10, and 1 blank
    // goes right. At 20, 5 go each side.
    EXPECT_EQ(Report([] { Write_Centered_Text10("abc", 13); }), "  abc" + std::string(8, ' ') + "\n");
    EXPECT_EQ(Report([] { Write_Centered_Text10("abc", 10); }), "abc       \n");
    EXPECT_EQ(Report([] { Write_Centered_Text10("x", 20); }), std::string(5, ' ') + "x" + std::string(14, ' ') + "\n");
    // Codes outside 10..20 write nothing and leave the line as it was.
    EXPECT_EQ(Report([] { Write_Blanks(2); Write_Centered_Text10("abc", 9); Write_Centered_Text10("abc", 21); }),
              "  \n");
    // Write_Text puts one blank before its text and drops the text's trailing blanks, so "psi "
    // follows the number as " psi".
    EXPECT_EQ(Report([] { Write_Real_Field(2.0, 12); Write_Text("psi "); }), "    2.000000 psi\n");
    // An all-blank text keeps only the one leading blank.
    EXPECT_EQ(Report([] { Write_Text("    "); }), " \n");
    // Write_Text_End_Line keeps its text's blanks as given.
    EXPECT_EQ(Report([] { Write_Text_End_Line("   "); }), "   \n");
    EXPECT_EQ(Report([] { Write_Blanks(1); Write_Text_End_Line(" inches"); }), "  inches\n");
    // A second line end with nothing open writes an empty line.
    EXPECT_EQ(Report([] { Write_Blanks(1); End_Report_Line(); End_Report_Line(); }), " \n\n");
}

// A heading is an empty line, 80 dashes, the indented title, 80 dashes and an empty line.
TEST(ReportWriters, SectionHeadingCentresTheTitle) {
    const std::string dashes(80, '-');
    const std::string title26(26, 'T');
    const std::string title27(27, 'U');
    // 41 - 26/2 = 28 and 41 - 27/2 = 28: both titles start in column 28.
    EXPECT_EQ(Report([&] { Write_Section_Heading(title26); }),
              "\n" + dashes + "\n" + std::string(27, ' ') + title26 + "\n" + dashes + "\n\n");
    EXPECT_EQ(Report([&] { Write_Section_Heading(title27); }),
              "\n" + dashes + "\n" + std::string(27, ' ') + title27 + "\n" + dashes + "\n\n");
    // An open line is ended by the heading: no empty line before the dashes.
    const std::string open_first = Report([&] { Write_Blanks(3); Write_Section_Heading(title26); });
    // The first 84 characters are the three open blanks, their line end and the first row of
    // dashes.
    EXPECT_EQ(open_first.substr(0, 4 + 80), "   \n" + dashes);
}

// One value and its expected 12-character table cell.
struct PYCellCase {
    double v;
    const char* expected;
};

TEST(PYTable, CellsFollowTheirMagnitudeRules) {
    const PYCellCase cases[] = {
        {0.0, "     0.00000"},
        {0.5, "     0.50000"},
        {0.0005, "  0.00050000"},
        {2.0e-6, " 2.00000E-06"},
        {1.5e9, " 1.50000E+09"},
        {250000.0, "     250000."},
        {-12.25, "   -12.25000"},
        {-50000.0, " -5.0000E+04"},  // F11.5 cannot hold it: ES of the same width
        {kNaN, "Not-a-Number"},
    };
    for (const PYCellCase& c : cases) {
        SCOPED_TRACE(c.v);
        // Each cell is exactly 12 characters, with no leading field blank. NaN fills the cell with
        // the full "Not-a-Number".
        EXPECT_EQ(PY_Table_Cell(c.v, false), c.expected);
    }
    // A row is two blanks, the y cell, six blanks and the p cell: 2 + 12 + 6 + 12 = 32 characters.
    EXPECT_EQ(Report([] { Write_PY_Table_Row(0.0, 0.0); }), "       0.00000           0.00000\n");
    EXPECT_EQ(Report([] { Write_PY_Table_Row(kNaN, 0.5); }), "  Not-a-Number" + std::string(11, ' ') + "0.50000\n");
    // The decimal comma applies to both cells.
    EXPECT_EQ(Report([] { Write_PY_Table_Row(0.5, 1.0); }, true), "       0,50000           1,00000\n");
}

// Code 1 gives the US heading and code 2 the SI heading, each after an empty line. Code 3 prints
// only the underline.
TEST(PYTable, HeadingsPerUnitSystem) {
    const std::string underline = "---------------   ---------------\n";
    EXPECT_EQ(Report([] { Write_PY_Table_Heading(1); }), "\n   y, inches         p, lbs/in   \n" + underline);
    EXPECT_EQ(Report([] { Write_PY_Table_Heading(2); }), "\n   y, meters          p, kN/m    \n" + underline);
    EXPECT_EQ(Report([] { Write_PY_Table_Heading(3); }), underline);
}

TEST(SoilModelHeadings, NineteenColumnsForEveryModel) {
    // Every model code from 0 to 21 yields a 19-character text for both heading lines, including
    // codes whose text is all blanks (14 and 18 below).
    for (int k = 0; k <= 21; ++k) {
        EXPECT_EQ(Soil_Model_Heading(1, k).size(), 19u) << k;
        EXPECT_EQ(Soil_Model_Heading(2, k).size(), 19u) << k;
    }
    EXPECT_EQ(Soil_Model_Heading(2, 2), "with User-defined J");
    EXPECT_EQ(Soil_Model_Heading(1, 17), "     User Input    ");
    EXPECT_EQ(Soil_Model_Heading(2, 14), std::string(19, ' '));
    EXPECT_EQ(Soil_Model_Heading(1, 18), std::string(19, ' '));
    // The two heading texts of code 11 are written one after the other on the same line: 19 + 19 =
    // 38 characters.
    EXPECT_EQ(Report([] { Write_Soil_Model_Heading_1(11); Write_Soil_Model_Heading_2(11); }),
              "    Strong Rock     (Vuggy Limestone) \n");
}

// Each label is padded with blanks to a fixed width, for example "pcf  " and "kN/m3" both take 5
// characters.
TEST(UnitLabels, TextsOfEachUnitSystem) {
    Set_Unit_Labels(1);
    EXPECT_EQ(g_Units.c_UnitForcePerLength, "lb/in");
    EXPECT_EQ(g_Units.c_UnitWeight, "pcf  ");
    EXPECT_EQ(g_Units.c_UnitFeet, "ft");
    EXPECT_EQ(g_Units.c_UnitMomentSection, "in-lb   ");
    Set_Unit_Labels(2);
    EXPECT_EQ(g_Units.c_UnitForcePerLength, "kN/m ");
    EXPECT_EQ(g_Units.c_UnitWeight, "kN/m3");
    EXPECT_EQ(g_Units.c_UnitFeet, "m ");
    EXPECT_EQ(g_Units.c_UnitInch, "mm");
    EXPECT_EQ(g_Units.c_UnitLength, "m  ");
    Set_Unit_Labels(3);
    EXPECT_EQ(g_Units.c_UnitStress, "F/L2");
    EXPECT_EQ(g_Units.c_UnitPressure, "F/L2");
    EXPECT_EQ(g_Units.c_UnitWeight, "F/L3 ");
    EXPECT_EQ(g_Units.c_UnitSubgradeModulus, "F/L3 ");
    // Another unit system keeps the texts already set.
    Set_Unit_Labels(1);
    // Code 7 changes nothing, so the psi text from code 1 remains.
    Set_Unit_Labels(7);
    EXPECT_EQ(g_Units.c_UnitStress, "psi ");
    EXPECT_EQ(g_Units.c_UnitDash, "-");
    // g_Units is shared state, so the blank labels are restored for later tests.
    Reset_Unit_Labels();
}

// A label of g_Units and the width it is expected to hold.
struct LabelWidthCase {
    const std::string* text;
    std::size_t width;
};

TEST(UnitLabels, StartBlankAtTheirFixedWidths) {
    Set_Unit_Labels(2);
    // Reset after code 2 shows that resetting clears texts that were filled in, not just the
    // initial state.
    Reset_Unit_Labels();
    const UnitLabels& u = g_Units;
    const LabelWidthCase cases[] = {
        {&u.c_UnitSlash, 1},          {&u.c_UnitDash, 1},          {&u.c_UnitSquared, 1},
        {&u.c_UnitCubed, 1},          {&u.c_UnitFourth, 1},        {&u.c_UnitPower, 2},
        {&u.c_UnitFeet, 2},           {&u.c_UnitInch, 2},          {&u.c_UnitLength, 3},
        {&u.c_UnitForce, 3},          {&u.c_UnitStress, 4},        {&u.c_UnitPressure, 4},
        {&u.c_UnitForcePerLength, 5}, {&u.c_UnitWeight, 5},        {&u.c_UnitSubgradeModulus, 5},
        {&u.c_UnitMoment, 5},         {&u.c_UnitMomentSection, 8}, {&u.c_UnitEISection, 8},
    };
    // After the reset, every label is blanks at its own width.
    for (const LabelWidthCase& c : cases) EXPECT_EQ(*c.text, std::string(c.width, ' '));
    // A unit system outside 1..3 fills only the separators.
    Set_Unit_Labels(0);
    EXPECT_EQ(u.c_UnitSlash, "/");
    EXPECT_EQ(u.c_UnitPower, "**");
    // Codes outside 1..3 leave unit texts such as the force label blank.
    EXPECT_EQ(u.c_UnitForce, "   ");
    Reset_Unit_Labels();
}

TEST(PlotRecords, FieldsThenDescriptionAtColumn105) {
    // With an empty description, the fields are not padded out to column 105.
    EXPECT_EQ(Plot_Record_Text({PlotField::Int(3), PlotField::Int(1), PlotField::Int(0)}, ""), "    3    1    0");
    const std::string line16 = Plot_Record_Text({PlotField::Int(0), PlotField::Int(0), PlotField::Int(0)},
                                                "Line 16: Number pushover steps computed, pushover BC type");
    EXPECT_EQ(line16, "    0    0    0" + std::string(89, ' ') +
                          "Line 16: Number pushover steps computed, pushover BC type");
    const std::string line18 = Plot_Record_Text({PlotField::Int(0), PlotField::Real(0.0), PlotField::Real(0.0)},
                                                "Line 18: Number of buckling points computed, Vtop, Mtop");
    EXPECT_EQ(line18, "    0  0.0000000E+00  0.0000000E+00" + std::string(69, ' ') +
                          "Line 18: Number of buckling points computed, Vtop, Mtop");
    // A negative value uses the leading blank for its sign within the 15 characters.
    EXPECT_EQ(Plot_Record_Text({PlotField::Real(-1234.5678)}, "x").substr(0, 15), " -1.2345678E+03");
}

}  // namespace
}  // namespace torvi
