// Checker of plot files for the tests.
#include "tests/plot_file_parser.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>

namespace torvi::test {

namespace {

// ---------------------------------------------------------------------------
// Record kinds: fields (I = I5, E = ES15.7, X = 10X, Z = "    0") and the
// description, US and SI, with {} an integer label (I0) and {3} one in I3.
// ---------------------------------------------------------------------------

struct Kind {
    // Variant name copied into Record::kind; it tells records apart that share a line number but
    // differ in wording or layout, such as "16 pushover" and "16 none".
    const char* name;    // the variant
    const char* layout;
    // Description pattern for US runs (units 1), and for every run when si is nullptr.
    const char* us;
    const char* si;      // nullptr: one text for every run
};

// Read_Record takes the first entry whose pattern matches the whole description. Full-text
// matching keeps near-identical entries apart, such as "11" and "11 LRFD".
const Kind kKinds[] = {
    {"2", "I", "Line 2 : Total number of sections", nullptr},
    {"3a", "I", "Line 3a : Number of axial thrusts for conventional analysis", nullptr},
    {"3c", "I", "Line 3c : Number of axial thrusts for LRFD analyses", nullptr},
    {"3d", "I", "Line 3d : Number of axial thrusts for EI-only computations", nullptr},
    {"3e", "I", "Line 3e : Number of axial thrusts for elastic section", nullptr},
    {"3f", "I", "Line 3f : Number of axial thrusts for elastic-plastic section", nullptr},
    {"3b", "I", "Line 3b : Number of axial thrusts for input M-EI section", nullptr},
    {"4acd", "IXEE",
     "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section {}, Thrust {}",
     "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section {}, Thrust {}"},
    {"5acd", "EEE", "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#={}, AxLd#={}, CurvPnt#={}",
     "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#={}, AxLd#={}, CurvPnt#={}"},
    {"4ace", "IX", "Line 4ace : Num. ElastoPlastic M-EI-Crv Points Section {}, Thrust {}", nullptr},
    {"5ace", "EEE", "Line 5ace : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#={}, AxLd#={}, CurvPnt#={}",
     "Line 5ace : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#={}, AxLd#={}, CurvPnt#={}"},
    {"4e", "IXEE",
     "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at "
     "top of section",
     "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at top "
     "of section"},
    {"5e", "EEE", "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#={}, AxLd#={}, CurvPnt#={}",
     "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#={}, AxLd#={}, CurvPnt#={}"},
    {"4f", "IXEE", "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at top of section",
     "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at top of section"},
    {"5f", "EEE", "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#={}, AxLd#={}, Pnt#={}",
     "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#={}, AxLd#={}, Pnt#={}"},
    {"4b", "IXEE",
     "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section {}",
     "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section {}"},
    {"5b", "EEE", "Line 5b : Input M-EI Moment (in-kips), EI (kip-in2), Curvature (rad/in) for Sect#={}, AxLd#={}, CurvPnt#={}",
     "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#={}, AxLd#={}, CurvPnt#={}"},
    {"6", "I", "Line 6 : number of output p-y curves", nullptr},
    {"9", "III", "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI", nullptr},
    {"9a", "II", "Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed", nullptr},
    {"10", "EEEEEE", "Line 10({3}) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)",
     "Line 10({3}) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)"},
    {"11", "Z", "Line 11: Num. points on Ytop vs. Length curve for load case {}", nullptr},
    {"11 LRFD", "Z", "Line 11: Num. points on Ytop vs. Length curve for LRFD load case {}", nullptr},
    {"11a", "I", "Line 11a: Num. points on Ytop vs. pile length curve for load case {}", nullptr},
    {"12", "EEEE", "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)",
     "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)"},
    {"11b", "I", "Line 11b: Num. points on Ytop vs. pile length curve for load case {}", nullptr},
    {"13", "EEEEE", "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)",
     "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)"},
    {"14", "I", "Line 14: Number of stiffness matrix K-values computed", nullptr},
    {"16 pushover", "III",
     "Line 16: # pinned-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type", nullptr},
    {"16 none", "III", "Line 16: Number pushover steps computed, pushover BC type", nullptr},
    {"17", "IIEEEEEE", "Line 17: point#, BC#, Top Y(in), Top V(lb), Mmax(in-lb), PO Shear(lb), X Mmax(in), X MaxV(in)",
     "Line 17: point#, BC#, Top Y(m), Top V(kN), Mmax(kN-m), PO Shear(kN), X Mmax(m), X MaxV(m)"},
    {"17a pushover", "I", "Line 17a: yieldpoint#", nullptr},
    {"17a buckling", "IEEE", "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept",
     "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept"},
    {"18 point", "EEEE", "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)",
     "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)"},
    {"17b", "I", "Line 17b: Num. points on pile buckling curve for load case {}", nullptr},
    {"18 count", "IEE", "Line 18: Number of buckling points computed, Vtop, Mtop", nullptr},
};

// One record as read.
struct Record {
    int line = 0;          // line number in the file (1-based)
    // Either a kKinds name or a kind that Read_Record, Parse_Line7 or Parse_Line8 sets themselves.
    std::string kind;      // variant name ("10", "16 none", "7", "7 none", "8", "1", "15")
    std::vector<double> v; // numeric fields in order (I5 as integers)
    std::vector<long long> labels;  // integer labels of the description
    // Set only by Parse_Line7 from a "(+) " or "(-) " prefix, and checked against the third field
    // of the record.
    int direction = 0;     // Line 7: 0 single direction, 1 (+), 2 (-)
};

// ---------------------------------------------------------------------------
// Fields
// ---------------------------------------------------------------------------

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// An integer right-justified in its field: blanks, an optional minus sign,
// at least one digit.
bool Is_Right_Justified_Integer(const std::string& f) {
    // Leading blanks are skipped; a field that is all blanks has no digits and fails.
    std::size_t k = f.find_first_not_of(' ');
    if (k == std::string::npos) return false;
    // A lone "-" leaves k at the end and is rejected by the next check.
    if (f[k] == '-') ++k;
    if (k == f.size()) return false;
    // Every character after the sign must be a digit, so a trailing or inner blank fails: "  -12"
    // passes, " 12 " does not.
    for (; k < f.size(); ++k)
        if (!Is_Digit(f[k])) return false;
    return true;
}

// The width must be exactly 5, so a number that overflows into the next field is caught here.
bool Parse_I5(const std::string& f, double& v) {
    if (f.size() != 5 || !Is_Right_Justified_Integer(f)) return false;
    // strtoll skips the leading blanks; the value is stored as double to share Record::v with the
    // E fields.
    v = static_cast<double>(std::strtoll(f.c_str(), nullptr, 10));
    return true;
}

// ES15.7: blanks, an optional minus sign, one digit (non-zero unless the
// value is a true zero, 0.0000000E+00), the point, seven digits and the
// exponent E+dd / E-dd, or +ddd / -ddd for three exponent digits.
bool Parse_ES15_7(const std::string& f, double& v) {
    // The sign-and-body arithmetic below fixes the padding: a positive value has two leading
    // blanks, a negative one has one blank and the minus sign in column 2.
    if (f.size() != 15) return false;
    std::size_t k = f.find_first_not_of(' ');
    if (k == std::string::npos) return false;
    if (f[k] == '-') ++k;
    // After the sign exactly 13 characters must remain: nine for d.ddddddd and four for the
    // exponent. " -1.2345678E+03" leaves k at 2, 15 - 2 = 13.
    if (f.size() - k != 13) return false;  // d.ddddddd and four exponent characters
    const std::string body = f.substr(k);
    // The mantissa has one digit before the point, so "12.345678E+01" is rejected.
    if (!Is_Digit(body[0]) || body[1] != '.') return false;
    for (std::size_t j = 2; j < 9; ++j)
        if (!Is_Digit(body[j])) return false;
    const std::string exponent = body.substr(9);
    // Two-digit exponent form, for example E-05.
    const bool two = exponent[0] == 'E' && (exponent[1] == '+' || exponent[1] == '-') && Is_Digit(exponent[2]) &&
                     Is_Digit(exponent[3]);
    // Three-digit exponent form drops the letter and keeps the sign, for example 1.2345678+123.
    const bool three = (exponent[0] == '+' || exponent[0] == '-') && Is_Digit(exponent[1]) && Is_Digit(exponent[2]) &&
                       Is_Digit(exponent[3]);
    if (!two && !three) return false;
    // A leading zero is accepted only for zero itself, so an unnormalised value such as
    // 0.1234567E+01 fails.
    if (body[0] == '0' && !(body.substr(0, 9) == "0.0000000" && exponent == "E+00")) return false;
    std::string s = f;
    // strtod would stop at the bare sign and return only the mantissa. Inserting E before the last
    // four characters turns "  1.2345678+123" into "  1.2345678E+123".
    if (three) s.insert(s.size() - 4, "E");
    v = std::strtod(s.c_str(), nullptr);
    return true;
}

// Reads the fields of `layout` from the start of `region`; the rest of the
// region must be blank.  Returns an empty text or the problem.
std::string Parse_Fields(const std::string& region, const std::string& layout, std::vector<double>& v) {
    std::size_t pos = 0;
    for (char k : layout) {
        // Example: layout "IXEE" spans 5 + 10 + 15 + 15 = 45 columns, and the rest of the
        // 104-column region must then be blank.
        const std::size_t width = k == 'E' ? 15 : k == 'X' ? 10 : 5;
        // A region shorter than its layout fails here instead of reading past its end.
        if (pos + width > region.size()) return "line too short for its fields";
        const std::string f = region.substr(pos, width);
        double x = 0.0;
        if (k == 'I' && !Parse_I5(f, x)) return "field at column " + std::to_string(pos + 1) + " is not I5: '" + f + "'";
        if (k == 'E' && !Parse_ES15_7(f, x))
            return "field at column " + std::to_string(pos + 1) + " is not ES15.7: '" + f + "'";
        // The 10X gap must be entirely blank, so a value written into the gap is reported.
        if (k == 'X' && f != std::string(10, ' ')) return "10X gap at column " + std::to_string(pos + 1) + " not blank";
        // Z is a fixed count text that carries no value and is not pushed into v.
        if (k == 'Z' && f != "    0") return "fixed text '    0' expected, found '" + f + "'";
        if (k == 'I' || k == 'E') v.push_back(x);
        pos += width;
    }
    // Any non-blank character after the last field is an error, so an extra or shifted value
    // cannot pass unnoticed.
    if (region.find_first_not_of(' ', pos) != std::string::npos)
        return "characters after the fields: '" + region.substr(pos) + "'";
    return "";
}

// Matches a description against a pattern with {} and {3} labels.
bool Match_Description(const std::string& pattern, const std::string& text, std::vector<long long>& labels) {
    // Cleared because Read_Record reuses the same vector for the SI attempt after a failed US
    // attempt.
    labels.clear();
    std::size_t p = 0, t = 0;
    while (p < pattern.size()) {
        // {} takes an optional minus and one or more digits of any width; the number ends at the
        // first non-digit.
        if (pattern.compare(p, 2, "{}") == 0) {
            std::size_t e = t;
            if (e < text.size() && text[e] == '-') ++e;
            const std::size_t digits = e;
            while (e < text.size() && std::isdigit(static_cast<unsigned char>(text[e]))) ++e;
            // At least one digit is required, so "Section , Thrust" does not match.
            if (e == digits) return false;
            // The label text runs from t, so the minus sign is kept: "-3" gives -3.
            labels.push_back(std::strtoll(text.substr(t, e - t).c_str(), nullptr, 10));
            t = e;
            p += 2;
        } else if (pattern.compare(p, 3, "{3}") == 0) {
            // {3} takes exactly three characters right-justified, for example "  7" or " 42"; "7
            // " fails.
            if (t + 3 > text.size() || !Is_Right_Justified_Integer(text.substr(t, 3))) return false;
            labels.push_back(std::strtoll(text.substr(t, 3).c_str(), nullptr, 10));
            t += 3;
            p += 3;
        } else {
            // Literal characters, blanks included, must match one for one, so double spaces in the
            // patterns are significant.
            if (t >= text.size() || text[t] != pattern[p]) return false;
            ++t;
            ++p;
        }
    }
    // The whole description must be used up, so trailing text after a pattern makes the match
    // fail.
    return t == text.size();
}

// ---------------------------------------------------------------------------
// The p-y curve records of the soil and rock criteria
// ---------------------------------------------------------------------------

struct PYName {
    const char* name;
    bool directions;  // the criterion prints one curve per loading direction on sloping ground
};

// Parse_Line7 accepts only these names; any other criterion text is reported as unknown.
const PYName kPYNames[] = {
    {"Soft clay", true},        {"API soft clay", true},     {"Stiff clay with free water", true},
    {"Stiff clay w/o free water", true}, {"Stiff clay w/o free water with k", true},
    {"Reese sand", true},       {"API sand", true},          {"Weak rock", false},
    {"Vuggy limestone", false}, {"Piedmont residual", false}, {"Massive rock", false},
    {"Loess", false},           {"Cemented silt", true},     {"elastic subgrade", false},
    {"User-input", false},
};

// Line 7 description: sets the curve number and the direction; "7 none" for
// the form of a depth without a curve.  Returns an empty text or a problem.
std::string Parse_Line7(const std::string& desc, int units, Record& r) {
    // Exact text of a depth without a curve. It is read with layout "EI", must give 0 points, and
    // is allowed only as the last record of an incomplete file.
    if (desc == "Line 7:  p-y curve depth, no. p-y points") {
        r.kind = "7 none";
        return "";
    }
    r.kind = "7";
    std::vector<long long> labels;
    // The two liquefied-sand forms have their own wording with no criterion name or unit; they
    // keep direction 0 and take only the curve number.
    for (const char* single : {"Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. {}",
                               "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. {}"}) {
        if (Match_Description(single, desc, labels)) {
            r.labels = labels;
            return "";
        }
    }
    // "Line 7:  " [direction] name " p-y curve depth (" unit ")" [" "] ", no. " wording " no. " curve
    std::string rest = desc.substr(0, 9) == "Line 7:  " ? desc.substr(9) : std::string();
    if (rest.empty()) return "unknown Line 7 description '" + desc + "'";
    int direction = 0;
    if (rest.compare(0, 4, "(+) ") == 0) direction = 1;
    if (rest.compare(0, 4, "(-) ") == 0) direction = 2;
    if (direction != 0) rest = rest.substr(4);
    // The criterion name is everything before this 18-character marker, so names may contain
    // blanks.
    const std::size_t at = rest.find(" p-y curve depth (");
    if (at == std::string::npos) return "unknown Line 7 description '" + desc + "'";
    const std::string name = rest.substr(0, at);
    rest = rest.substr(at + 18);
    // Only "in)" or "m)" may follow the parenthesis.
    const std::string unit = rest.compare(0, 3, "in)") == 0 ? "in" : rest.compare(0, 2, "m)") == 0 ? "m" : "";
    if (unit.empty()) return "unknown Line 7 unit in '" + desc + "'";
    // Skips the unit and its closing parenthesis.
    rest = rest.substr(unit.size() + 1);
    const bool blank_before_comma = rest.compare(0, 1, " ") == 0;
    if (blank_before_comma) rest = rest.substr(1);
    std::string wording;
    for (const char* w : {", no. p-y points on curve no. ", ", no. points on p-y curve no. "})
        if (rest.compare(0, std::string(w).size(), w) == 0) wording = w;
    if (wording.empty()) return "unknown Line 7 description '" + desc + "'";
    const std::string number = rest.substr(wording.size());
    // The curve number must be all digits with nothing after it.
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
        return "Line 7 without its curve number: '" + desc + "'";
    const PYName* found = nullptr;
    for (const PYName& n : kPYNames)
        if (name == n.name) found = &n;
    if (!found) return "unknown criterion in Line 7: '" + name + "'";
    if (direction != 0 && !found->directions) return "Line 7 of " + name + " with a loading direction";
    // Units 1 expects "in"; every other unit system expects "m".
    if ((unit == "in") != (units == 1)) return "Line 7 unit (" + unit + ") does not match the run's units";
    if (blank_before_comma && !(units == 1 && (name == "Massive rock" || name == "elastic subgrade")))
        return "Line 7 of " + name + " with a blank before the comma";
    if (wording == ", no. points on p-y curve no. " && (name != "API soft clay" || direction != 0))
        return "Line 7 of " + name + " with the wording of the plain API soft clay form";
    r.direction = direction;
    // The curve number becomes the only label; PY_Curves checks its sequence.
    r.labels = {std::strtoll(number.c_str(), nullptr, 10)};
    return "";
}

std::string Parse_Line8(const std::string& desc, int units, Record& r) {
    const std::size_t close = desc.find("): ");
    const std::string number = close == std::string::npos || close < 8 ? std::string() : desc.substr(7, close - 7);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
        return "unknown Line 8 description '" + desc + "'";
    // Kind and label are set before the wording is checked; on failure the record is dropped by
    // Read anyway.
    r.kind = "8";
    r.labels = {std::strtoll(number.c_str(), nullptr, 10)};
    const std::string rest = desc.substr(close + 3);
    static const std::set<std::string> kEndings = {
        "for soft clay", "for API soft clay", "for static stiff clay w/free water",
        "for cyclic stiff clay w/free water", "for stiff clay w/o water", "for stiff clay w/o water with k",
        "for sand", "for API sand", "for liquefied sand", "hybrid model for liquefied sand", "for weak rock",
        "for vuggy limestone rock", "for Piedmont residual soil", "for Massive Rock", "for Loess",
        "for cemented c-phi", "for elastic subgrade", "for user-input p-y curve"};
    // Accepted spacing variants of the y and p headings; they differ only in blanks.
    const std::vector<std::string> us = {"y(in), p(lb/in), ", "y (in), p (lb/in), "};
    const std::vector<std::string> si = {"y(m),  p(kN/m),  ", "y(m), p(kN/m), ", "y (m),  p (kN/m),  "};
    // The prefix list is chosen by the run's units, so SI wording in a US run, or the reverse,
    // fails.
    for (const std::string& prefix : units == 1 ? us : si)
        if (rest.compare(0, prefix.size(), prefix) == 0 && kEndings.count(rest.substr(prefix.size())) != 0) return "";
    return "unknown Line 8 description '" + desc + "' for the run's units";
}

// ---------------------------------------------------------------------------
// Reading the records
// ---------------------------------------------------------------------------

class Checker {
public:
    // All lines are read and classified at construction; Run then checks their order.
    Checker(const std::string& text, bool complete) : complete_(complete) { Read(text); }

    // Order is checked only when every line read cleanly, because dropped lines would leave gaps
    // that cause spurious order problems.
    std::vector<std::string> Run() {
        if (problems_.empty()) Walk();
        return problems_;
    }

private:
    // Only records that read without a problem, in file order.
    std::vector<Record> rec_;
    std::vector<std::string> problems_;
    // When false the file may stop anywhere, as after a run that ended in error, so running out of
    // records is not reported.
    bool complete_;
    // Cursor into rec_, moved forward only by Take and by the direct increments in Section,
    // Pushover and Buckling.
    std::size_t at_ = 0;
    int units_ = 0;
    int analysis_ = 0;

    void Problem(int line, const std::string& what) {
        problems_.push_back((line > 0 ? "line " + std::to_string(line) + ": " : std::string()) + what);
    }

    void Read(const std::string& text) {
        // A file that ends without a line end is reported, but its last line is still read.
        if (!text.empty() && text.back() != '\n') Problem(0, "the file does not end with a line end");
        std::istringstream in(text);
        std::string line;
        int no = 0;
        // getline splits on '\n' only, so a CR before it stays in the line and is caught just
        // below.
        while (std::getline(in, line)) {
            ++no;
            if (line.find('\r') != std::string::npos) Problem(no, "carriage return in the record");
            const bool line15 = line.size() > 120 && line.compare(120, 10, "  Line 15:") == 0;
            if (line.substr(0, line15 ? 120 : 104).find(',') != std::string::npos)
                Problem(no, "decimal comma in the fields");
            Record r;
            r.line = no;
            const std::string err = Read_Record(line, no, r);
            // A bad line is reported and skipped, and reading goes on so that every format problem
            // in the file is listed.
            if (!err.empty()) {
                Problem(no, err);
                continue;
            }
            rec_.push_back(r);
        }
    }

    std::string Read_Record(const std::string& line, int no, Record& r) {
        if (no == 1) {
            r.kind = "1";
            if (line.size() != 15) return "Line 1 must be 15 characters long, found " + std::to_string(line.size());
            const std::string e = Parse_Fields(line, "III", r.v);
            if (!e.empty()) return e;
            // Field order is analysis type, unit system, stiffness-matrix flag.
            units_ = static_cast<int>(r.v[1]);
            analysis_ = static_cast<int>(r.v[0]);
            if (analysis_ != 2 && analysis_ != 3) return "Line 1 analysis type must be 2 or 3";
            if (units_ < 1 || units_ > 3) return "Line 1 unit system must be 1, 2 or 3";
            if (r.v[2] != 0 && r.v[2] != 1) return "Line 1 stiffness-matrix flag must be 0 or 1";
            return "";
        }
        if (line.size() > 120 && line.compare(120, 10, "  Line 15:") == 0) {
            r.kind = "15";
            if (line.substr(120) != "  Line 15: V, M, K22, K23, K32, K33, ytop, theta")
                return "unknown Line 15 description '" + line.substr(120) + "'";
            return Parse_Fields(line.substr(0, 120), "EEEEEEEE", r.v);
        }
        // Every other record has its description from column 105; the size test requires "Line "
        // plus at least one character.
        if (line.size() < 110 || line.compare(104, 5, "Line ") != 0)
            return "no record description at column 105: '" + line + "'";
        const std::string desc = line.substr(104);
        const std::string region = line.substr(0, 104);
        if (desc.compare(0, 7, "Line 7:") == 0) {
            const std::string e = Parse_Line7(desc, units_, r);
            if (!e.empty()) return e;
            const std::string layout = r.kind == "7 none" ? "EI" : r.direction != 0 ? "EII" : "EI";
            const std::string f = Parse_Fields(region, layout, r.v);
            if (!f.empty()) return f;
            if (r.kind == "7 none" && r.v[1] != 0) return "Line 7 of a depth without a curve must give 0 points";
            if (r.kind == "7" && r.v[1] != 17) return "Line 7 must give 17 points per curve";
            if (r.direction != 0 && r.v[2] != r.direction) return "Line 7 direction field does not match its text";
            return "";
        }
        if (desc.compare(0, 7, "Line 8(") == 0) {
            const std::string e = Parse_Line8(desc, units_, r);
            return e.empty() ? Parse_Fields(region, "EE", r.v) : e;
        }
        for (const Kind& k : kKinds) {
            std::vector<long long> labels;
            const bool us = Match_Description(k.us, desc, labels);
            // The SI pattern is tried only when the US one fails and exists; kinds with one text
            // skip the units check below.
            const bool si = !us && k.si && Match_Description(k.si, desc, labels);
            if (!us && !si) continue;
            r.kind = k.name;
            r.labels = labels;
            if (k.si && us != (units_ == 1))
                return std::string("Line ") + k.name + " has the " + (us ? "US" : "SI") + " text in a run of units " +
                       std::to_string(units_);
            return Parse_Fields(region, k.layout, r.v);
        }
        return "unknown record description '" + desc + "'";
    }

    // ---- the order of a run ----

    const Record* Peek() const { return at_ < rec_.size() ? &rec_[at_] : nullptr; }
    // False at the end of the records, so optional blocks are simply absent at the end.
    bool Next_Is(const char* kind) const { return Peek() && Peek()->kind == kind; }

    // Takes the next record, which must be of `kind`; false (with a problem
    // when the file is complete or the record is wrong) otherwise.
    bool Take(const char* kind, const Record*& r) {
        // On any failure the cursor stays put, so the offending record is not consumed.
        r = Peek();
        if (!r) {
            // The end of the records is a problem only for a complete file; a wrong kind is always
            // reported.
            if (complete_) Problem(0, std::string("the file ends where Line ") + kind + " is expected");
            return false;
        }
        if (r->kind != kind) {
            Problem(r->line, "Line " + r->kind + " out of order: Line " + kind + " expected");
            return false;
        }
        ++at_;
        return true;
    }

    // True once every record has been taken.
    bool Ended() const { return at_ >= rec_.size(); }

    // Fields are held as doubles; llround turns the integer ones back exactly.
    int Int(const Record& r, std::size_t k) const { return static_cast<int>(std::llround(r.v[k])); }

    void Walk() {
        const Record* r = nullptr;
        if (!Take("1", r)) return;
        if (!Take("2", r)) return;
        const int sections = Int(*r, 0);
        if (sections < 0 || sections > 20) return Problem(r->line, "Line 2 section count outside 0..20");
        for (int s = 1; s <= sections; ++s)
            if (!Section(s)) return;
        // Analysis type 2 computes bending properties only, so the file must end after the
        // sections.
        if (analysis_ == 2) {
            if (!Ended()) Problem(Peek()->line, "records after the sections of a bending-properties-only run");
            return;
        }
        if (!PY_Curves()) return;
        int solved = 0;
        if (!Load_Cases(solved)) return;
        for (int c = 1; c <= solved; ++c)
            if (!Take("13", r)) return;
        // The second p-y block is optional and has the same layout as the first.
        if (Next_Is("6") && !PY_Curves()) return;
        if (Next_Is("14")) {
            // Cannot fail here because Next_Is has just checked the kind.
            Take("14", r);
            const int K = Int(*r, 0);
            for (int k = 1; k <= K; ++k)
                if (!Take("15", r)) return;
        }
        if (!Pushover()) return;
        if (!Buckling()) return;
        if (!Ended()) Problem(Peek()->line, "records after the last record of a run");
    }

    // Line 3 of section s with its thrust curves.
    bool Section(int s) {
        const Record* r = Peek();
        if (!r) {
            if (complete_) Problem(0, "the file ends before the records of section " + std::to_string(s));
            return false;
        }
        const std::string k3 = r->kind;
        std::string k4, k5;
        if (k3 == "3a" || k3 == "3c" || k3 == "3d") {
            if ((k3 == "3d") != (analysis_ == 2)) {
                Problem(r->line, "Line " + k3 + " does not belong to this kind of run");
                return false;
            }
            k4 = "4acd", k5 = "5acd";
        } else if (k3 == "3e") {
            k4 = "4e", k5 = "5e";
        } else if (k3 == "3f") {
            k4 = "4f", k5 = "5f";
        } else if (k3 == "3b") {
            k4 = "4b", k5 = "5b";
        } else {
            Problem(r->line, "Line " + k3 + " out of order: the Line 3 record of section " + std::to_string(s) + " expected");
            return false;
        }
        // The cursor is moved by hand because the expected kind varies, so Take cannot be used.
        ++at_;
        const int thrusts = Int(*r, 0);
        for (int j = 1; j <= thrusts; ++j) {
            if (!Take(k4.c_str(), r)) return false;
            const int points = Int(*r, 0);
            // Label mismatches are reported but do not stop the walk; only a wrong or absent
            // record does.
            if (k4 == "4acd" && r->labels != std::vector<long long>{s, j})
                Problem(r->line, "Line 4acd labels are not section " + std::to_string(s) + ", thrust " + std::to_string(j));
            if (k4 == "4b" && r->labels != std::vector<long long>{s})
                Problem(r->line, "Line 4b label is not section " + std::to_string(s));
            if (!Curve_Points(k5.c_str(), points, s, j)) return false;
            // After each 4acd curve an elasto-plastic 4ace curve for the same section and thrust
            // may follow.
            if (k4 == "4acd" && Next_Is("4ace")) {
                Take("4ace", r);
                if (r->labels != std::vector<long long>{s, j})
                    Problem(r->line, "Line 4ace labels are not section " + std::to_string(s) + ", thrust " + std::to_string(j));
                if (!Curve_Points("5ace", Int(*r, 0), s, j)) return false;
            }
        }
        return true;
    }

    // Each point must be labelled section, thrust, point. For example, the third point of thrust 1
    // in section 2 needs labels 2, 1, 3.
    bool Curve_Points(const char* kind, int points, int s, int j) {
        const Record* r = nullptr;
        for (int k = 1; k <= points; ++k) {
            if (!Take(kind, r)) return false;
            if (r->labels != std::vector<long long>{s, j, k})
                Problem(r->line, std::string("Line ") + kind + " labels are not " + std::to_string(s) + ", " +
                                     std::to_string(j) + ", " + std::to_string(k));
        }
        return true;
    }

    // Line 6 and its curves.
    bool PY_Curves() {
        const Record* r = nullptr;
        if (!Take("6", r)) return false;
        // Line 6 announces the curves (Line 7 records): one per depth, or one
        // per loading direction on sloping ground.
        const int curves = Int(*r, 0);
        int last_depth = 0, last_direction = 0, written = 0;
        while (Next_Is("7") || Next_Is("7 none")) {
            // The kind comes from Peek, so this Take always succeeds.
            Take(Peek()->kind.c_str(), r);
            if (r->kind == "7 none") {
                // A depth without a curve is accepted only as the final record of an incomplete
                // file. Either way the walk stops, because nothing can follow it.
                if (complete_ || !Ended())
                    Problem(r->line, "a depth without a curve must be the last record of a run that ended in error");
                return false;
            }
            const long long n = r->labels.empty() ? 0 : r->labels[0];
            int depth;
            // Without directions, curve numbers run 1, 2, 3 in order.
            if (r->direction == 0) {
                depth = static_cast<int>(n);
                if (depth != last_depth + 1) Problem(r->line, "Line 7 curve number " + std::to_string(n) + " out of sequence");
            } else {
                // With directions, odd numbers are (+) and even ones (-): n = 1 (+) and n = 2 (-)
                // are depth 1, n = 3 (+) is depth 2, using (n - direction) / 2 + 1.
                if ((n - r->direction) % 2 != 0) Problem(r->line, "Line 7 curve number does not match its direction");
                depth = static_cast<int>((n - r->direction) / 2 + 1);
                // A (-) curve must follow the (+) curve of the same depth; any (+) curve must open
                // the next depth.
                const bool second = depth == last_depth && r->direction == 2 && last_direction == 1;
                if (!second && !(depth == last_depth + 1 && r->direction == 1))
                    Problem(r->line, "Line 7 curve number " + std::to_string(n) + " out of sequence");
            }
            last_depth = depth;
            last_direction = r->direction;
            // Extra curves are reported but still read, so the count is checked again after the
            // loop.
            if (++written > curves) Problem(r->line, "more p-y curves than Line 6 announced");
            for (int k = 1; k <= 17; ++k) {
                if (!Take("8", r)) return false;
                if (r->labels != std::vector<long long>{k})
                    Problem(r->line, "Line 8 point number is not " + std::to_string(k));
            }
        }
        // The count mismatch is not reported when an incomplete file stopped right here.
        if (written != curves && (complete_ || !Ended()))
            Problem(Peek() ? Peek()->line : 0, "Line 6 announced " + std::to_string(curves) + " p-y curves, " +
                                                   std::to_string(written) + " were written");
        return true;
    }

    bool Load_Cases(int& solved) {
        const Record* r = nullptr;
        if (!Next_Is("9")) {
            if (!Next_Is("9a")) return true;  // no load case was analysed
            Problem(Peek()->line, "Line 9a without Line 9");
            return false;
        }
        Take("9", r);
        const int cases = Int(*r, 0), nodes = Int(*r, 1);
        if (Int(*r, 2) != units_) Problem(r->line, "Line 9 unit system differs from Line 1");
        if (nodes < 5 || nodes > 501) Problem(r->line, "Line 9 node count outside 5..501");
        for (int lc = 1; lc <= cases; ++lc) {
            if (!Take("9a", r)) return false;
            if (Int(*r, 0) != lc) Problem(r->line, "Line 9a load number " + std::to_string(Int(*r, 0)) + ", expected " + std::to_string(lc));
            const int code = Int(*r, 1);
            if (code != 0 && code != 1) Problem(r->line, "Line 9a completion code must be 0 or 1");
            if (code != 1) continue;
            ++solved;
            double last_x = 0.0;
            for (int i = 1; i <= nodes; ++i) {
                if (!Take("10", r)) return false;
                if (r->labels != std::vector<long long>{i})
                    Problem(r->line, "Line 10 node number is not " + std::to_string(i));
                const double x = r->v[0];
                if (i == 1 && x != 0.0) Problem(r->line, "Line 10 of node 1 is not at depth 0");
                if (i > 1 && !(x > last_x)) Problem(r->line, "Line 10 depths do not increase");
                last_x = x;
            }
            const Record* e = Peek();
            if (!e) {
                if (complete_) Problem(0, "the file ends before the Line 11 record of load case " + std::to_string(lc));
                return false;
            }
            if (e->kind == "11" || e->kind == "11 LRFD" || e->kind == "11b") {
                Take(e->kind.c_str(), r);
                if (r->labels != std::vector<long long>{lc}) Problem(r->line, "Line 11 load case is not " + std::to_string(lc));
                if (r->kind == "11b" && Int(*r, 0) != 0) Problem(r->line, "Line 11b must give 0 points");
            } else if (e->kind == "11a") {
                Take("11a", r);
                if (r->labels != std::vector<long long>{lc}) Problem(r->line, "Line 11a load case is not " + std::to_string(lc));
                const int points = Int(*r, 0);
                for (int k = 1; k <= points; ++k)
                    if (!Take("12", r)) return false;
            } else {
                Problem(e->line, "Line " + e->kind + " out of order: Line 11, 11a or 11b expected after load case " +
                                     std::to_string(lc));
                return false;
            }
        }
        return true;
    }

    // The pushover block is either one "16 none" record or a "16 pushover" record with pinned-head
    // steps, then fixed-head steps.
    bool Pushover() {
        const Record* r = Peek();
        if (!r) {
            if (complete_) Problem(0, "the file ends where Line 16 is expected");
            return false;
        }
        // A pushover analysis that ended the run in error wrote no records;
        // the empty buckling record of a run without buckling still follows.
        if (!complete_ && (r->kind == "17a buckling" || r->kind == "17b" || r->kind == "18 count")) return true;
        if (r->kind == "16 none") {
            ++at_;
            // "16 none" has layout "III", so all three fields must be zero.
            if (r->v != std::vector<double>{0, 0, 0}) Problem(r->line, "Line 16 without pushover must give 0, 0, 0");
            return true;
        }
        if (!Take("16 pushover", r)) return false;
        const int pinned = Int(*r, 0), fixed = Int(*r, 1), type = Int(*r, 2);
        if (type < 0 || type > 2) Problem(r->line, "Line 16 pushover type outside 0..2");
        // Type 0 may have no fixed-head steps and type 1 no pinned-head steps.
        if ((type == 0 && fixed != 0) || (type == 1 && pinned != 0))
            Problem(r->line, "Line 16 step counts do not match the pushover type");
        for (int set = 0; set < 2; ++set) {
            const int steps = set == 0 ? pinned : fixed;
            for (int k = 1; k <= steps; ++k) {
                if (!Take("17", r)) return false;
                // The BC field, v[1], must be 4 in the pinned-head set and 5 in the fixed-head
                // set.
                if (Int(*r, 1) != (set == 0 ? 4 : 5)) Problem(r->line, "Line 17 head condition of the wrong set");
            }
            // Each set that has steps may be followed by one yield-point record naming a step from
            // 1 to its count.
            if (steps > 0 && Next_Is("17a pushover")) {
                Take("17a pushover", r);
                if (Int(*r, 0) < 1 || Int(*r, 0) > steps) Problem(r->line, "Line 17a yield point outside its set");
            }
        }
        return true;
    }

    bool Buckling() {
        const Record* r = Peek();
        if (!r) {
            if (complete_) Problem(0, "the file ends where the buckling records are expected");
            return false;
        }
        if (r->kind == "17a buckling") {
            ++at_;
            const int points = Int(*r, 0);
            for (int k = 1; k <= points; ++k)
                if (!Take("18 point", r)) return false;
            return true;
        }
        if (r->kind == "17b") {
            ++at_;
            if (Int(*r, 0) != 0) Problem(r->line, "Line 17b must give 0 points");
            return true;
        }
        if (!Take("18 count", r)) return false;
        // "18 count" has layout "IEE", so all three values must be zero.
        if (r->v != std::vector<double>{0, 0, 0}) Problem(r->line, "Line 18 without buckling points must give zeros");
        return true;
    }
};

}  // namespace

// Returns the problems found; an empty list means the file passed.
std::vector<std::string> Check_Plot_File(const std::string& text, bool complete) {
    // An empty file is accepted only for an incomplete run; a complete run must have written
    // something.
    if (text.empty()) return complete ? std::vector<std::string>{"the plot file is empty"} : std::vector<std::string>{};
    return Checker(text, complete).Run();
}

// One problem per line, each ending in a line end; no problems give an empty text.
std::string Problems_Text(const std::vector<std::string>& problems) {
    std::string out;
    for (const std::string& p : problems) out += p + "\n";
    return out;
}

}  // namespace torvi::test
