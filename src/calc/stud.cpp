/*
 * Runs the stud through the same steps as the secondary beam: load rows are summed, the totals go
 * to the member check, and its results are copied into a record that the labels and report read.
 * What differs is the input of the check, which also takes the axial force, two further lengths
 * and a slenderness limit. There is no choice of support, so a single pair of deflection limits
 * applies.
 */
#include "calc/stud.h"

#include "kernel/format.h"

namespace calc {

namespace {


// A length left at 0 means the full span, and a longer one is cut back to it: on a 3 m span, 0 and
// 3.5 both give 3, while 2 stays 2.
double WithinSpan(double length, double span) { return length <= 0 || length > span ? span : length; }

} // namespace

// Adds the two values that the beam's record has no fields for. The shared copy also sets the
// verdicts, so M_pass here judges the ratio that includes the axial force.
void TakeMemberResults(const calccore::tetuobj& check, DataCmqStud& d)
{
    TakeCommonResults(check, d);
    d.fc = check._fc;
    d.Lamda = check.Lamda;
}

DataCmqStud ComputeStud(const StudInput& in, const RhanteiTWStud& limits,
                        const calccore::kozaiobj& steel, calccore::tetuobj& check)
{
    DataCmqStud d;
    d.Fgo = in.Fgo;
    d.Spn = in.Spn;
    // All three lengths are settled against the span before the check sees them, and the report
    // prints these adjusted values, not the ones entered.
    d.Lb = WithinSpan(in.Lb, in.Spn);
    d.Lkx = WithinSpan(in.Lkx, in.Spn);
    d.Lky = WithinSpan(in.Lky, in.Spn);
    d.NN = in.NN;
    // The flag selects the stud's load form, in which a uniform load of type 1 needs its width:
    // data2 of 0 gives no load. The axial force is not part of these sums and reaches the check
    // separately.
    SumLoadRows(d, in.loads, true);
    d.cyouki_tanki = in.cyouki_tanki;
    d.Keizyou = in.Keizyou;
    // This longer argument list selects the check's stud input. The lengths follow the span as Lb,
    // Lkx, Lky, and all are plain doubles, so a swapped pair would compile unnoticed.
    check.inputData(d.Spn, d.Lb, d.Lkx, d.Lky, d.TM, LargerShear(d.TQL, d.TQR), d.NN, d.TTWKE,
                    steel.YangKeisu, steel.F1, steel.Lft1, steel.Lfs1, steel.Ramda1,
                    d.cyouki_tanki, limits.tw2, limits.tw1, limits.lamdaHandan);
    // Must follow inputData and precede the copying of the results.
    check.Tetu_Kentei(d.Keizyou);
    TakeMemberResults(check, d);
    d.kozainame = in.kozainame;
    d.kazyuname = d.cyouki_tanki == 0 ? QStringLiteral("長期荷重") : QStringLiteral("短期荷重");
    return d;
}

QStringList FormatStressLabel(const DataCmqStud& d)
{
    return StressLabel(d.Spn, d.TM, d.TQL, d.TQR, d.TTWKE);
}

QStringList FormatMemberLabel(const DataCmqStud& d)
{
    // A zero deflection would be divided by in the last line. With 3 m and 0.5 cm that line shows
    // 300/0.5 as 1/600.
    if (d.Spn == 0 || d.Twamikeka == 0)
        return {};
    return {Format(QStringLiteral("部材断面  %-s"), d.Member), QString(),
            Format(QStringLiteral("Ix=%-6.1f  Zx=%-6.1f   A=%-6.1f  fb=%-6.2f "), d.Ix, d.Zx, d.A,
                   d.fb),
            Format(QStringLiteral("ix=%-4.1f     iy=%-4.1f      λ=%-4.1f   fc=%-4.3f"), d._ix,
                   d._iy, d.Lamda, d.fc),
            Format(QStringLiteral("M/(Zx*fb)+N/(A*fc)=%-4.2f     Q/(h*tw*fs)=%-4.2f"), d.M_keka,
                   d.Q_keka),
            Format(QStringLiteral("たわみ=%-6.2f(cm) (1/%-4.0f)"), d.Twamikeka,
                   d.Spn * 100 / d.Twamikeka)};
}

bool WriteStudReport(const DataCmqStud& d, QStringList& lines)
{
    // Refuses before anything is built, so the caller's list keeps its old contents.
    if (d.Twamikeka == 0)
        return false;
    // Indexed by load row like the record's arrays; the entries must keep pace with kLoadRows.
    static const char16_t* const marks[kLoadRows] = {u"①", u"②", u"③", u"④", u"⑤"};
    QStringList r;
    r << Format(QStringLiteral("符号【%-25S】   スパンＬ=%6.2fm"), d.Fgo, d.Spn)
      << Format(QStringLiteral("鋼材:%-8S 荷重(%-10S)"), d.kozainame, d.kazyuname) << QString::fromUtf16(kReportRule)
      << QStringLiteral("NO.TYPE DATA1   DATA2   M(kN･m)  QL(kN)  QR(kN) δ*EI(kN/cm2*cm4)") << QString::fromUtf16(kReportRule);
    for (int k = 0; k < kLoadRows; ++k)
        r << Format(QStringLiteral("%s %2d  %6.3f  %6.3f   %6.2f   %6.2f  %6.2f     %6.3e"), marks[k],
                    d.GTYPE[k], d.GNO[k][0], d.GNO[k][1], d.M[k], d.QL[k], d.QR[k], d.TWKE[k]);
    // The totals come from the record and are not added up from the printed rows, so they can
    // differ in the last digit from a sum of the rounded figures above. In the combined line, a
    // bending share of 0.70 and an axial share of 0.35 give 1.05 and the verdict NG, though each
    // alone is below 1.
    r << QString::fromUtf16(kReportRule)
      << Format(QStringLiteral("               *TOTAL   %6.2f   %6.2f  %6.2f     %6.3e"), d.TM, d.TQL,
                d.TQR, d.TTWKE)
      << QString::fromUtf16(kReportRule) << Format(QStringLiteral("●使用部材:%-28s"), d.Member)
      << QStringLiteral("────────────────────────")
      << Format(QStringLiteral("              Lb=%-6.2fm  Lkx=%-6.2fm  Lky=%-6.2fm  N =%-4.2fKN"),
                d.Lb, d.Lkx, d.Lky, d.NN)
      << Format(QStringLiteral("              Zx=%-8.1f Ix=%-8.1f A=%-8.2f W=%-6.2fN/m"), d.Zx, d.Ix,
                d.A, d.W)
      << Format(QStringLiteral("              C=1.0  fb1=%-6.2f fb2=%-6.2f fs=%-4.2fKN/cm2"), d._fb2,
                d._fb1, d._fs)
      << Format(QStringLiteral("              ix=%-6.2f iy=%-6.2f λ=%-6.2f   fc=%-6.2f"), d._ix,
                d._iy, d.Lamda, d.fc)
      << Format(QStringLiteral("              *σb/fb+σc/fc=M/(Zx*fb)+N/(A*fc)=%-4.2f < 1.0 %s "),
                d.M_keka, Verdict(d.M_pass))
      << Format(QStringLiteral("              *γ/fs=Q/(h*tw*fs) =%-4.2f < 1.0    %s "), d.Q_keka,
                Verdict(d.Q_pass))
      << Format(QStringLiteral("              *たわみδ=%-4.3f cm    (L /%-4.0f)   %s "),
                d.Twamikeka, d.Spn * 100 / d.Twamikeka, Verdict(d.Twami_pass));
    lines = r;
    return true;
}

} // namespace calc
