#pragma once
// Fixed-end moments, the simple-beam (or cantilever) moment, end shears and
// the deflection term of one span under one load, by load type: types 1-7
// are beams, 10-14 cantilevers. Spans, widths and positions in m, point
// loads in kN, area loads in kN/m², line loads in kN/m; moments in kN·m,
// shears in kN. `Tawami` is the deflection times E·I with kN and m, times
// 10^6: divided by E in kN/cm² and I in cm⁴ it gives the deflection in cm.
//
// One set of formulas serves every calculator; what differs between them is
// a `CMQForm`: the load function of the sheet and the secondary beam take an
// additional uniform load, the retaining wall computes a zero first value,
// refuses misplaced loads and knows the varying cantilever loads 13 and 14;
// the C, Mo, Q table refuses point loads off its span.

#include "kernel/expr/formula_calc.h"

#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>

namespace calccore {

enum class CMQForm {
    Full,          // CMQTNObj: additional uniform load, DATA2 0 of types 1 and 10 counts as 1
    RetainingWall, // types 13 and 14, position checks, DATA1 0 computed
    Stud,          // the stud calculator's loads
    Table,         // the C, Mo, Q table's loads, point loads within the span
};

struct CMQResults {
    double CL = 0, CR = 0; // fixed-end moments, left and right (beams only)
    double M = 0;          // simple-beam moment; cantilever: at the fixed end
    double QL = 0, QR = 0; // end shears
    double Tawami = 0;     // deflection term, not rounded
};

// The six results of load type `_Type` on span `_SPN`; DATA[1] is the first
// data value (DATA[0] is not used). A refusal of the retaining-wall or the
// table form goes to `sink` and leaves six zeros.
CMQResults ComputeLoadCase(CMQForm form, double _SPN, int _Type, const std::array<double, 7>& DATA,
                           const kernel::FormulaMessageSink& sink = {});

// The message refusing a load that `form` cannot place on a span `L` with
// `position` (DATA2), or an empty text.
QString LoadPositionRefusal(CMQForm form, int type, double L, double position);

// The load function of the calculation sheet and the secondary beam.
class CMQTNObj {
public:
    // At most six data values are taken; the first is DATA1.
    void inputData(double _SPN, int _Type, std::initializer_list<double> _Data);

    double SPN = 0;
    std::array<double, 7> DATA{};
    double CL = 0, CR = 0, M = 0, QL = 0, QR = 0, Tawami = 0;
};

// A load row of the retaining wall (`Data3` is carried, not used) and of the
// C, Mo, Q table (without `Data3`).
struct RGriddata {
    int32_t _Type = 0;
    double Data1 = 0, Data2 = 0, Data3 = 0;
};

// The copies of the retaining wall, the stud calculator and the C, Mo, Q
// table, by their form.
class CMQObj {
public:
    explicit CMQObj(CMQForm form, kernel::FormulaMessageSink sink = {})
        : form_(form), sink_(std::move(sink))
    {
    }

    // The retaining wall's and the table's row.
    void inputData(double _SPN, const RGriddata& _Data);
    // The stud calculator's row: the formulas use DATA1 and DATA2.
    void inputData(double _SPN, int _Type, std::initializer_list<double> _Data);

    std::array<double, 6> DATA{};
    double CL = 0, CR = 0, M = 0, QL = 0, QR = 0, Tawami = 0;
    double SPN = 0;

private:
    void compute(double _SPN, int _Type, const std::array<double, 7>& data);

    CMQForm form_;
    kernel::FormulaMessageSink sink_;
};

// The results of one load row, and their sums.
struct RKekadata {
    double _Cl = 0, _Cr = 0, _Mo = 0, _Ql = 0, _Qr = 0, _Twa = 0;
};

// One beam of the C, Mo, Q table: its mark, span and five load rows, and
// what they give.
struct Rinputdata {
    QString fgo; // beam mark, at most 60 bytes, carried for the report
    double Spn = 0;
    std::array<RGriddata, 5> inpData{};
    std::array<RKekadata, 5> kakukeka{};
    RKekadata Totalkeka;
};

class Tkeisancmq {
public:
    // Takes the beam and fills `kakukeka` and `Totalkeka` of its copy.
    void _input(const Rinputdata& _CmqD);
    const Rinputdata& CMQData() const { return CMQAlldata; }

private:
    Rinputdata CMQAlldata;
};

} // namespace calccore
