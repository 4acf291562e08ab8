#include "calccore/beam_load_cases.h"

#include "calccore/round_up.h"

#include <algorithm>
#include <cmath>

namespace calccore {

namespace {

constexpr double kTawamiFactor = 1e6;

bool IsBeamType(int t) { return t >= 1 && t <= 7; }

bool KnownType(CMQForm form, int t)
{
    if (IsBeamType(t) || (t >= 10 && t <= 12))
        return true;
    return form == CMQForm::RetainingWall && (t == 13 || t == 14);
}

QString Refusal(const char16_t* first, int blanks, const char16_t* second)
{
    return QString::fromUtf16(first) + u'\n' + QString(blanks, u' ') + QString::fromUtf16(second);
}

} // namespace

// The retaining wall and the C, Mo, Q table refuse a point load at or
// beyond the end of the span, where the formulas tabulate moments and
// shears of a load the beam does not carry; the wall also a trapezoid
// wider than its span.
QString LoadPositionRefusal(CMQForm form, int type, double L, double position)
{
    if (form != CMQForm::RetainingWall && form != CMQForm::Table)
        return {};
    if (type == 2 && position >= L)
        return Refusal(u"TYPE2:荷重位置(DATA2)がスパン以上です！", 6,
                       u"計算不可能! 位置を変更してください。");
    if (type == 6 && position >= L && form == CMQForm::RetainingWall)
        return Refusal(u"TYPE6:Ｌｘ(DATA2)がスパン以上です！", 6,
                       u"計算不可能! 寸法を変更してください。");
    if (type == 12 && position > L)
        return Refusal(u"TYPE12:荷重位置(DATA2)がスパン以上です！", 7,
                       u"計算不可能! 位置を変更してください。");
    return {};
}

namespace {

bool PositionRefused(CMQForm form, int t, double L, const std::array<double, 7>& D,
                     const kernel::FormulaMessageSink& sink)
{
    const QString message = LoadPositionRefusal(form, t, L, D[2]);
    if (message.isEmpty())
        return false;
    if (sink)
        sink(message);
    return true;
}

// The type's own load, each term rounded before terms are added.
CMQResults OwnLoad(CMQForm form, int t, double L, const std::array<double, 7>& D)
{
    const auto R = RoundUp100;
    CMQResults r;
    const double L2 = L * L;
    const double L3 = L2 * L;
    const double L4 = L2 * L2;
    const double P = D[1];
    // Types 1 and 10: the full form reads a missing width as 1.
    const double width = form == CMQForm::Full && D[2] == 0 ? 1.0 : D[2];
    switch (t) {
    case 1: {
        const double w = D[1] * width;
        r.CL = r.CR = R(w * L2 / 12);
        r.M = R(w * L2 / 8);
        r.QL = r.QR = R(w * L / 2);
        r.Tawami = 5 * w * L4 / 384;
        break;
    }
    case 2: {
        const double a = D[2];
        const double b = L - a;
        // The end nearer the load takes the larger fixed-end moment.
        r.CL = R(P * a * b * b / L2);
        r.CR = R(P * a * a * b / L2);
        r.M = R(P * a * b / L);
        r.QL = R(P * b / L);
        r.QR = R(P * a / L);
        // At mid-span, where the other beam types take theirs, so that the
        // terms of several loads add up to the deflection of one point.
        const double n = a <= L / 2 ? a : b;
        r.Tawami = P * n * (3 * L2 - 4 * n * n) / 48;
        break;
    }
    case 3:
        r.CL = r.CR = R(P * L / 8);
        r.M = R(P * L / 4);
        r.QL = r.QR = R(P / 2);
        r.Tawami = P * L3 / 48;
        break;
    case 4:
        r.CL = r.CR = R(2 * P * L / 9);
        r.M = R(P * L / 3);
        r.QL = r.QR = P;
        r.Tawami = 23 * P * L3 / 648;
        break;
    case 5:
        r.CL = r.CR = R(5 * P * L / 16);
        r.M = R(P * L / 2);
        r.QL = r.QR = R(1.5 * P);
        r.Tawami = 19 * P * L3 / 384;
        break;
    case 6: {
        const double w = D[1] * D[2] / 2;
        const double c = D[2] / 2;
        r.CL = r.CR = R((L2 - 2 * c * c + c * c * c / L) * w / 12);
        r.M = R((3 * L2 - 4 * c * c) * w / 24);
        r.QL = r.QR = R(w * (L - c) / 2);
        const double k = 5 * L2 - 4 * c * c;
        r.Tawami = k * k * w / 1920;
        break;
    }
    case 7: {
        const double w = D[1] * L / 2;
        r.CL = r.CR = R(5 * w * L2 / 96);
        r.M = R(w * L2 / 12);
        r.QL = r.QR = R(w * L / 4);
        r.Tawami = w * L4 / 120;
        break;
    }
    case 10: {
        const double w = D[1] * width;
        r.M = R(w * L2 / 2);
        r.QL = r.QR = R(w * L);
        r.Tawami = w * L4 / 8;
        break;
    }
    case 11:
        r.M = R(P * L);
        r.QL = r.QR = P;
        r.Tawami = P * L3 / 3;
        break;
    case 12: {
        const double a = D[2];
        r.M = R(a * P);
        r.QL = r.QR = P;
        r.Tawami = P * a * a * (3 * L - a) / 6;
        break;
    }
    case 13: // D1 at the free end, D2 at the fixed end
        r.M = R(D[1] * L2 / 2) + R((D[2] - D[1]) * L2 / 6);
        r.QL = r.QR = R(D[1] * L) + R((D[2] - D[1]) * L / 2);
        return r;
    case 14: // D1 at the fixed end, D2 at the free end
        r.M = R(D[1] * L2 / 2) + R((D[2] - D[1]) * L2 / 3);
        r.QL = r.QR = R(D[1] * L) + R((D[2] - D[1]) * L / 2);
        return r;
    default:
        break;
    }
    r.Tawami *= kTawamiFactor;
    return r;
}

// The full form's uniform line load over the whole span, in the first data
// slot after the type's own data.
void AddUniformLoad(int t, double L, const std::array<double, 7>& D, CMQResults& r)
{
    const bool twoValues = t == 1 || t == 2 || t == 6 || t == 10 || t == 12;
    const double E = twoValues ? D[3] : D[2];
    if (E == 0)
        return;
    const auto R = RoundUp100;
    const double L2 = L * L;
    const double L4 = L2 * L2;
    if (IsBeamType(t)) {
        r.CL += R(E * L2 / 12);
        r.CR += R(E * L2 / 12);
        r.M += R(E * L2 / 8);
        r.QL += R(E * L / 2);
        r.QR += R(E * L / 2);
        r.Tawami += 5 * E * L4 / 384 * kTawamiFactor;
    } else {
        r.M += R(E * L2 / 2);
        r.QL += R(E * L);
        r.QR += R(E * L);
        r.Tawami += E * L4 / 8 * kTawamiFactor;
    }
}

template <class Obj>
void TakeResults(Obj& o, const CMQResults& r)
{
    o.CL = r.CL;
    o.CR = r.CR;
    o.M = r.M;
    o.QL = r.QL;
    o.QR = r.QR;
    o.Tawami = r.Tawami;
}

std::array<double, 7> DataSlots(std::initializer_list<double> values, size_t count)
{
    std::array<double, 7> D{};
    size_t i = 1;
    for (const double v : values) {
        if (i > count)
            break;
        D[i++] = v;
    }
    return D;
}

} // namespace

CMQResults ComputeLoadCase(CMQForm form, double _SPN, int _Type, const std::array<double, 7>& DATA,
                           const kernel::FormulaMessageSink& sink)
{
    if (!KnownType(form, _Type))
        return {};
    if (PositionRefused(form, _Type, _SPN, DATA, sink))
        return {};
    if (form != CMQForm::RetainingWall && DATA[1] == 0)
        return {};
    // Types 2 and 6 divide by the span: a span of no length carries no load.
    if (!(_SPN > 0))
        return {};
    CMQResults r = OwnLoad(form, _Type, _SPN, DATA);
    if (form == CMQForm::Full)
        AddUniformLoad(_Type, _SPN, DATA, r);
    return r;
}

void CMQTNObj::inputData(double _SPN, int _Type, std::initializer_list<double> _Data)
{
    SPN = _SPN;
    DATA = DataSlots(_Data, 6);
    TakeResults(*this, ComputeLoadCase(CMQForm::Full, SPN, _Type, DATA));
}

void CMQObj::compute(double _SPN, int _Type, const std::array<double, 7>& data)
{
    SPN = _SPN;
    DATA.fill(0);
    std::copy_n(data.begin(), DATA.size(), DATA.begin());
    TakeResults(*this, ComputeLoadCase(form_, SPN, _Type, data, sink_));
}

void CMQObj::inputData(double _SPN, const RGriddata& _Data)
{
    // The table's row has no third value.
    const double third = form_ == CMQForm::Table ? 0.0 : _Data.Data3;
    compute(_SPN, _Data._Type, DataSlots({_Data.Data1, _Data.Data2, third}, 3));
}

void CMQObj::inputData(double _SPN, int _Type, std::initializer_list<double> _Data)
{
    compute(_SPN, _Type, DataSlots(_Data, 5));
}

void Tkeisancmq::_input(const Rinputdata& _CmqD)
{
    CMQAlldata = _CmqD;
    CMQObj row(CMQForm::Table);
    RKekadata& total = CMQAlldata.Totalkeka;
    total = {};
    for (size_t i = 0; i < CMQAlldata.inpData.size(); ++i) {
        row.inputData(CMQAlldata.Spn, CMQAlldata.inpData[i]);
        RKekadata& k = CMQAlldata.kakukeka[i];
        k = {row.CL, row.CR, row.M, row.QL, row.QR, row.Tawami};
        total._Cl += k._Cl;
        total._Cr += k._Cr;
        total._Mo += k._Mo;
        total._Ql += k._Ql;
        total._Qr += k._Qr;
        total._Twa += k._Twa;
    }
}

} // namespace calccore
