/*
 * Turns the load rows of one span into moments, shears and deflection terms, sums them, and hands
 * the totals to a member check whose answers go back into the same record. Labels and report are
 * then formatted from that record alone, so they can be rebuilt without the check object. The
 * summing, copying, label and verdict helpers also serve the stud; its record type goes through
 * the two templates. Order matters: the sums must exist before the check gets its input, and the
 * check must run before its results are copied.
 */
#include "calc/secondary_beam.h"

#include "calc/stud.h"
#include "calccore/beam_load_cases.h"
#include "kernel/format.h"

#include <algorithm>
#include <cmath>

namespace calc {

namespace {

// The load-duration factor of the short-term checks.
constexpr double kShortTermFactor = 1.5;


} // namespace

// Adds to the record's totals without clearing them, so the record must come in fresh; a second
// call on it would double TM, TQL, TQR and TTWKE. The span must already be set in it.
template <class Record>
void SumLoadRows(Record& d, const std::array<LoadRow, kLoadRows>& loads, bool stud)
{
    // One object can serve all rows because each inputData call overwrites all its results, with
    // zeros for a row of type 0.
    calccore::CMQObj studLoads(calccore::CMQForm::Stud);
    for (size_t k = 0; k < loads.size(); ++k) {
        const LoadRow& r = loads[k];
        d.GTYPE[k] = r.type;
        d.GNO[k] = {r.data1, r.data2, 0};
        if (stud) {
            studLoads.inputData(d.Spn, r.type, {r.data1, r.data2, 0});
            d.M[k] = studLoads.M;
            d.QL[k] = studLoads.QL;
            d.QR[k] = studLoads.QR;
            d.TWKE[k] = studLoads.Tawami;
        } else {
            // This form reads the rows differently from the stud's. A width of 0 in types 1 and 10
            // counts as 1: type 1 with data1 3 on a 4 m span gives M = 3*16/8 = 6, where the stud
            // form gives 0. For types 3, 4, 5, 7 and 11 data2 acts as an additional uniform line
            // load, which the stud form ignores.
            calccore::CMQTNObj o;
            o.inputData(d.Spn, r.type, {r.data1, r.data2, 0});
            d.M[k] = o.M;
            d.QL[k] = o.QL;
            d.QR[k] = o.QR;
            d.TWKE[k] = o.Tawami;
        }
        // Each row brings its own largest moment, wherever it falls on the span, so the sum can
        // exceed the true maximum. On 4 m, 8 kN at 1 m gives 6 and 8 kN at mid-span gives 8: TM is
        // 14, though the moment at mid-span is 12. The deflection terms of beam types all belong
        // to mid-span and add up exactly.
        d.TM += d.M[k];
        d.TQL += d.QL[k];
        d.TQR += d.QR[k];
        d.TTWKE += d.TWKE[k];
    }
}

// The template bodies are visible only in this source file, so the instantiation for the stud
// record is what lets calc/stud.cpp link. A further record type needs its own line here.
template void SumLoadRows<DataCmq>(DataCmq&, const std::array<LoadRow, kLoadRows>&, bool);
template void SumLoadRows<DataCmqStud>(DataCmqStud&, const std::array<LoadRow, kLoadRows>&, bool);

double LargerShear(double QL, double QR) { return std::max(std::fabs(QL), std::fabs(QR)); }

QString Verdict(bool pass) { return pass ? QStringLiteral("∴OK") : QStringLiteral("∴NG"); }

bool DeflectionPasses(const calccore::tetuobj& check)
{
    // With MaxTwami 2.0 a deflection of 2.5 fails long-term but passes short-term, where the limit
    // becomes 3.0. A deflection equal to the limit fails.
    const double limit = check.TanCyo == 0 ? check.MaxTwami : kShortTermFactor * check.MaxTwami;
    return std::fabs(check.Twamikeka) < limit;
}

template <class Record>
void TakeCommonResults(const calccore::tetuobj& check, Record& d)
{
    d.Member = check.Member;
    d.Ix = check.Ix;
    d.Iy = check.Iy;
    d.Zx = check.Zx;
    d.Zy = check.Zy;
    d.A = check.A;
    d._ix = check._ix;
    d._iy = check._iy;
    d.ii = check.ii;
    d.W = check.W;
    d.n = check.n;
    d.fb = check.fb;
    d._fb1 = check._fb1;
    d._fb2 = check._fb2;
    d._fs = check._Fs;
    d.Twamikeka = check.Twamikeka;
    d.M_keka = check.M_keka;
    d.Q_keka = check.Q_keka;
    // Both ratios must stay strictly below 1. The unrounded value decides, so 0.996 passes
    // although the report prints it as 1.00.
    d.M_pass = check.M_keka < 1;
    d.Q_pass = check.Q_keka < 1;
    d.Twami_pass = DeflectionPasses(check);
}

template void TakeCommonResults<DataCmq>(const calccore::tetuobj&, DataCmq&);
template void TakeCommonResults<DataCmqStud>(const calccore::tetuobj&, DataCmqStud&);

void TakeMemberResults(const calccore::tetuobj& check, DataCmq& d) { TakeCommonResults(check, d); }

DataCmq ComputeBeam(const BeamInput& in, const RhanteiTW& limits, const calccore::kozaiobj& steel,
                    calccore::tetuobj& check)
{
    DataCmq d;
    d.Fgo = in.Fgo;
    d.Spn = in.Spn;
    // Only a missing length is replaced; one longer than the span is kept, unlike in the stud
    // calculation.
    d.Lb = in.Lb <= 0 ? in.Spn : in.Lb;
    SumLoadRows(d, in.loads, false);
    d.cyouki_tanki = in.cyouki_tanki;
    d.Keizyou = in.Keizyou;
    d.sizi = in.sizi;
    // The support selects the deflection limits and the caption, nothing else. Whether a moment is
    // that of a beam or a cantilever follows from each row's load type.
    const bool simple = d.sizi == 0;
    // The limit in cm goes in before the n of span/n, the reverse of their order in RhanteiTW.
    check.inputData(d.Spn, d.Lb, d.TM, LargerShear(d.TQL, d.TQR), d.TTWKE, steel.YangKeisu,
                    steel.Lft1, steel.Lfs1, steel.Ramda1, d.cyouki_tanki,
                    simple ? limits.tw2 : limits.kw2, simple ? limits.tw1 : limits.kw1);
    // Works on the input given just above and leaves its answers in the caller's check object,
    // from which they are copied next.
    check.Tetu_Kentei(d.Keizyou);
    TakeMemberResults(check, d);
    d.kozainame = in.kozainame;
    d.kazyuname = d.cyouki_tanki == 0 ? QStringLiteral("長期荷重") : QStringLiteral("短期荷重");
    d.sitenname = simple ? QStringLiteral("単純梁") : QStringLiteral("片持梁");
    return d;
}

QStringList StressLabel(double Spn, double TM, double TQL, double TQR, double TTWKE)
{
    if (Spn == 0)
        return {};
    return {QStringLiteral("応力計算結果"),
            Format(QStringLiteral("M=%-6.2f QL=%-6.2f QR=%-6.2f"), TM, TQL, TQR),
            Format(QStringLiteral("δ*EI=%-6.2e(kN･cm3)"), TTWKE)};
}

QStringList FormatStressLabel(const DataCmq& d)
{
    return StressLabel(d.Spn, d.TM, d.TQL, d.TQR, d.TTWKE);
}

QStringList FormatMemberLabel(const DataCmq& d)
{
    // The deflection is the divisor of the 1/n figure below. A 6 m span with 1.5 cm gives 600/1.5,
    // shown as 1/400.
    if (d.Spn == 0 || d.Twamikeka == 0)
        return {};
    return {Format(QStringLiteral("使用部材  %-s"), d.Member), QString(),
            Format(QStringLiteral("Ix=%-6.1f Zx=%-6.1f fb=%-6.2fKN/cm2 W=%-6.2fN/m"), d.Ix, d.Zx,
                   d.fb, d.W),
            Format(QStringLiteral("M/(Zx*fb)=%-4.2f  Q/(h*tw*fs)=%-4.2f"), d.M_keka, d.Q_keka),
            Format(QStringLiteral("たわみ=%-6.2f(cm) (1/%-4.0f)"), d.Twamikeka,
                   d.Spn * 100 / d.Twamikeka)};
}

bool WriteBeamReport(const DataCmq& d, QStringList& lines)
{
    if (d.Twamikeka == 0)
        return false;
    // One mark per load row: if kLoadRows grows without new marks, the remaining entries are null
    // pointers that the row loop would pass to Format.
    static const char16_t* const marks[kLoadRows] = {u"①", u"②", u"③", u"④", u"⑤"};
    QStringList r;
    r << Format(QStringLiteral(" 符号【%-25S】   スパンＬ=%6.2fm"), d.Fgo, d.Spn)
      << Format(QStringLiteral(" 鋼材:%-8S  荷重(%-10S) 支持(%-10S)  Lb=%-6.2fm "), d.kozainame,
                d.kazyuname, d.sitenname, d.Lb)
      << QString::fromUtf16(kReportRule) << QStringLiteral(" NO.TYPE DATA1  DATA2   M(kN･m)   QL(kN)   QR(kN)  δ*EI(kN/cm2*cm4)")
      << QString::fromUtf16(kReportRule);
    // Unused rows are printed too, with type 0 and zeros, so the table keeps a fixed number of
    // lines.
    for (int k = 0; k < kLoadRows; ++k)
        r << Format(QStringLiteral(" %s %2d  %6.3f %6.3f   %6.2f   %6.2f   %6.2f     %6.3e"),
                    marks[k], d.GTYPE[k], d.GNO[k][0], d.GNO[k][1], d.M[k], d.QL[k], d.QR[k],
                    d.TWKE[k]);
    r << QString::fromUtf16(kReportRule)
      << Format(QStringLiteral(" |             *TOTAL   %6.2f   %6.2f   %6.2f     %6.3e"), d.TM, d.TQL,
                d.TQR, d.TTWKE)
      << QString::fromUtf16(kReportRule) << Format(QStringLiteral("  ●使用部材:%-28s"), d.Member)
      << QStringLiteral("────────────────────────")
      << Format(QStringLiteral("               Zx=%-8.1f Ix=%-8.1f A=%-8.2f W=%-6.2f N/m"), d.Zx,
                d.Ix, d.A, d.W)
      << Format(QStringLiteral("               C =1.0 fb1=%-8.2f fb2=%-8.2f fs=%-4.2f(kN/cm2)"),
                d._fb2, d._fb1, d._fs)
      << Format(QStringLiteral("               *σ/fb= M/(Zx*fb)  =%-4.2f      < 1.0   %s "),
                d.M_keka, Verdict(d.M_pass))
      << Format(QStringLiteral("               *γ/fs= Q/(h*tw*fs)=%-4.2f      < 1.0   %s "),
                d.Q_keka, Verdict(d.Q_pass))
      << Format(QStringLiteral("               *たわみ   δ=%-4.2f cm     (L /%-4.0f)     %s "),
                d.Twamikeka, d.Spn * 100 / d.Twamikeka, Verdict(d.Twami_pass));
    // Assigned only once the report is complete, replacing whatever the caller's list held.
    lines = r;
    return true;
}

} // namespace calc
