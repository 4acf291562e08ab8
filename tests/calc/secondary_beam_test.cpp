// The secondary-beam calculator without its dialog: loads, the member
// picked and stepped up, the labels and the report.

#include "calc/secondary_beam.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

namespace secondary_beam_test {

using namespace calc;

namespace {

// The worked example: span 6, one uniform load of 5 kN/m² over 2 m.
BeamInput Example(uint16_t series = 1)
{
    BeamInput in;
    in.Fgo = QStringLiteral("B1");
    in.Spn = 6;
    in.loads[0] = {1, 5, 2};
    in.Keizyou = series;
    in.kozainame = QStringLiteral("SS400");
    return in;
}

struct BeamRun {
    calccore::kozaiobj steel;
    calccore::tetuobj check;
    DataCmq d;
    explicit BeamRun(const BeamInput& in, int grade = 0, RhanteiTW limits = {})
    {
        steel.inputkou(grade);
        d = ComputeBeam(in, limits, steel, check);
    }
    QStringList report() const
    {
        QStringList lines;
        EXPECT_TRUE(WriteBeamReport(d, lines));
        return lines;
    }
};

} // namespace

TEST(SecondaryBeam, TheWorkedExamplePicksTheNarrowSection)
{
    BeamRun r(Example());
    EXPECT_EQ(r.d.Lb, 6); // an empty Lb reads as the span
    EXPECT_EQ(FormatStressLabel(r.d),
              QStringList({u"応力計算結果"_qs, u"M=45.00  QL=30.00  QR=30.00 "_qs,
                           u"δ*EI=1.7E+008(kN･cm3)"_qs}));
    EXPECT_EQ(FormatMemberLabel(r.d),
              QStringList({u"使用部材  H -346 x 174 x 6.0 x  9"_qs, QString(),
                           u"Ix=11000.0 Zx=638.0  fb=7.93  KN/cm2 W=404.10N/m"_qs,
                           u"M/(Zx*fb)=0.89  Q/(h*tw*fs)=0.17"_qs, u"たわみ=0.73  (cm) (1/821 )"_qs}));
    const QStringList rep = r.report();
    ASSERT_EQ(rep.size(), 20);
    EXPECT_EQ(rep[0], u" 符号【B1                       】   スパンＬ=  6.00m"_qs);
    EXPECT_EQ(rep[1], u" 鋼材:SS400     荷重(長期荷重      ) 支持(単純梁       )  Lb=6.00  m "_qs);
    EXPECT_EQ(rep[5], u" ①  1   5.000  2.000    45.00    30.00    30.00     1.69E+008"_qs);
    EXPECT_EQ(rep[6], u" ②  0   0.000  0.000     0.00     0.00     0.00     0.00E+000"_qs);
    EXPECT_EQ(rep[11], u" |             *TOTAL    45.00    30.00    30.00     1.69E+008"_qs);
    EXPECT_EQ(rep[13], u"  ●使用部材:H -346 x 174 x 6.0 x  9     "_qs);
    EXPECT_TRUE(rep[17].endsWith(u"=0.89      < 1.0   ∴OK "_qs)) << rep[17].toStdString();
    EXPECT_TRUE(rep[18].endsWith(u"=0.17      < 1.0   ∴OK "_qs)) << rep[18].toStdString();
    EXPECT_TRUE(rep[19].endsWith(u"δ=0.73 cm     (L /821 )     ∴OK "_qs)) << rep[19].toStdString();
    // fb1 prints the slenderness value, fb2 the flange value.
    EXPECT_EQ(rep[16], QStringLiteral("               C =1.0 fb1=%1 fb2=%2 fs=%3(kN/cm2)")
                           .arg(QString::number(r.d._fb2, 'f', 2).leftJustified(8))
                           .arg(QString::number(r.d._fb1, 'f', 2).leftJustified(8))
                           .arg(QString::number(r.d._fs, 'f', 2)));
}

// The deflection terms of the rows add up to the deflection of one point,
// mid-span: 5 kN/m² over 2 m on 6 m gives 5·10·1296/384 = 168.75 kN·m³
// (times 10⁶ in kN·cm³), 20 kN at 1 m gives 20·1·(3·36 − 4)/48 = 43.333.
TEST(SecondaryBeam, TheDeflectionTermsOfTheRowsAreAtMidSpan)
{
    BeamInput in = Example();
    in.loads[1] = {2, 20, 1};
    in.loads[2] = {2, 20, 5}; // its mirror: the same at mid-span
    BeamRun r(in);
    EXPECT_NEAR(r.d.TWKE[0], 168.75e6, 1e-3);
    EXPECT_NEAR(r.d.TWKE[1], 43.3333333e6, 0.05);
    EXPECT_NEAR(r.d.TWKE[2], r.d.TWKE[1], 1e-6);
    EXPECT_NEAR(r.d.TTWKE, 255.4166667e6, 0.05);
    const QStringList rep = r.report();
    EXPECT_TRUE(rep[6].endsWith(u"     4.33E+007"_qs)) << rep[6].toStdString();
    EXPECT_TRUE(rep[11].endsWith(u"     2.55E+008"_qs)) << rep[11].toStdString();
    EXPECT_EQ(FormatStressLabel(r.d).value(2), u"δ*EI=2.6E+008(kN･cm3)"_qs);
}

TEST(SecondaryBeam, TheWideSeriesAndTheStepUp)
{
    BeamRun wide(Example(3));
    EXPECT_EQ(wide.d.Member, "H -200 x 200 x 8.0 x 12");
    const QStringList label = FormatMemberLabel(wide.d);
    ASSERT_EQ(label.size(), 5);
    EXPECT_EQ(label[3], "M/(Zx*fb)=0.62  Q/(h*tw*fs)=0.24");
    EXPECT_EQ(label[4], u"たわみ=1.70  (cm) (1/352 )"_qs);

    BeamRun narrow(Example());
    narrow.check.Danmen_UP(narrow.d.Keizyou);
    TakeMemberResults(narrow.check, narrow.d);
    EXPECT_EQ(narrow.d.Member, "H -350 x 175 x 7.0 x 11");
    EXPECT_EQ(narrow.d.TM, 45); // the loads stay as they were
}

// A beam that H-250x125x6x9 (r 8) carries first of the narrow series:
// 23 kN/m on a 4 m span braced every metre. M = 23·4²/8 = 46 kN·m; with
// Lb 1 m the flange term 900·11.25/(25·100)·9.80665 = 39.7 is above ft, so
// fb = 15.6; H-248x124 (Zx 278) fails by 4600/(15.6·278) = 1.06. The
// section's own Zx 317 gives 4600/(15.6·317) = 0.9302, printed 0.93 (its
// excess over a hundredth below 0.001; Zx 324 gave 0.91, 2 % short); its
// Ix 3960 a deflection of 5·23·4⁴/384·10⁶/(21000·3960) = 0.92 cm.
TEST(SecondaryBeam, TheMemberIsCheckedWithItsOwnModulus)
{
    BeamInput in = Example();
    in.Spn = 4;
    in.Lb = 1;
    in.loads[0] = {1, 11.5, 2};
    BeamRun r(in);
    EXPECT_EQ(r.d.Member, "H -250 x 125 x 6.0 x  9");
    EXPECT_EQ(r.d.TM, 46);
    EXPECT_EQ(r.d.fb, 15.6);
    EXPECT_EQ(r.d.M_keka, 0.93);
    const QStringList label = FormatMemberLabel(r.d);
    const QStringList rep = r.report();
    ASSERT_EQ(label.size(), 5);
    ASSERT_EQ(rep.size(), 20);
    EXPECT_EQ(label[2], u"Ix=3960.0 Zx=317.0  fb=15.60 KN/cm2 W=284.40N/m"_qs);
    EXPECT_EQ(label[3], u"M/(Zx*fb)=0.93  Q/(h*tw*fs)=0.37"_qs);
    EXPECT_EQ(label[4], u"たわみ=0.92  (cm) (1/434 )"_qs);
    EXPECT_EQ(rep[15], u"               Zx=317.0    Ix=3960.0   A=36.97    W=284.40 N/m"_qs);
    EXPECT_EQ(rep[17], u"               *σ/fb= M/(Zx*fb)  =0.93      < 1.0   ∴OK "_qs);
}

TEST(SecondaryBeam, EachCheckLinePrintsItsOwnVerdict)
{
    // Far too heavy for the wide series: no section is left.
    BeamInput in = Example(3);
    in.loads[0] = {1, 60, 3};
    BeamRun r(in);
    EXPECT_EQ(r.d.Member, u"断面がもう有りません！"_qs);
    const QStringList rep = r.report();
    EXPECT_TRUE(rep[17].endsWith(u"∴NG "_qs)) << rep[17].toStdString();
    EXPECT_TRUE(rep[19].endsWith(u"∴NG "_qs)) << rep[19].toStdString();

    // A stepped-up section still judged by its values: the stiff beam
    // with limits made strict enough to fail only the deflection.
    RhanteiTW strict;
    strict.tw2 = 0.5;
    BeamRun s(Example(), 0, strict);
    const QStringList lines = s.report();
    EXPECT_TRUE(lines[17].endsWith(u"∴OK "_qs));
    EXPECT_TRUE(lines[19].endsWith(u"∴OK "_qs)); // the picked section meets 0.5 cm
    s.check.Twamikeka = 0.6; // as a section that does not
    TakeMemberResults(s.check, s.d);
    EXPECT_FALSE(s.d.Twami_pass);
    EXPECT_TRUE(s.d.M_pass);
}

TEST(SecondaryBeam, TheShearCheckedIsTheLargerMagnitude)
{
    // A downward load near the left end and an uplift near the right give
    // end shears of opposite sign.
    BeamInput in = Example();
    in.loads[0] = {2, 60, 1};
    in.loads[1] = {2, -30, 5};
    BeamRun r(in);
    ASSERT_LT(std::min(r.d.TQL, r.d.TQR), 0);
    ASSERT_GT(std::max(r.d.TQL, r.d.TQR), 0);
    EXPECT_EQ(r.check.Sendan, std::max(std::fabs(r.d.TQL), std::fabs(r.d.TQR)));
    EXPECT_EQ(LargerShear(-45, 15), 45);
    EXPECT_EQ(LargerShear(10, -12), 12);
}

TEST(SecondaryBeam, LbGradeAndSupportInTheRecord)
{
    for (double lb : {0.0, -1.0}) {
        BeamInput in = Example();
        in.Lb = lb;
        BeamRun r(in);
        EXPECT_EQ(r.d.Lb, 6) << lb;
        EXPECT_TRUE(r.report()[1].endsWith(u"Lb=6.00  m "_qs));
    }
    // SN400 computes with SS400's strengths and is printed as chosen.
    BeamInput sn = Example();
    sn.kozainame = QStringLiteral("SN400");
    BeamRun r(sn, 0);
    EXPECT_EQ(r.d.Member, "H -346 x 174 x 6.0 x  9");
    EXPECT_TRUE(r.report()[1].startsWith(u" 鋼材:SN400 "_qs));
    // A cantilever and short-term loads are named in the report.
    BeamInput c = Example();
    c.sizi = 1;
    c.cyouki_tanki = 1;
    c.loads[0] = {11, 10, 0};
    c.Spn = 2;
    BeamRun k(c);
    EXPECT_EQ(k.d.sitenname, u"片持梁"_qs);
    EXPECT_EQ(k.d.kazyuname, u"短期荷重"_qs);
}

TEST(SecondaryBeam, NoLoadsGiveZerosAndNoReport)
{
    BeamInput in = Example();
    in.loads = {};
    BeamRun r(in);
    EXPECT_EQ(r.d.TM, 0);
    EXPECT_EQ(FormatStressLabel(r.d)[1], "M=0.00   QL=0.00   QR=0.00  ");
    // Without loads the first section passes with no deflection, so there is
    // no report and no member label.
    ASSERT_EQ(r.d.Twamikeka, 0);
    QStringList lines = {QStringLiteral("kept")};
    EXPECT_FALSE(WriteBeamReport(r.d, lines));
    EXPECT_EQ(lines, QStringList{"kept"});
    EXPECT_TRUE(FormatMemberLabel(r.d).isEmpty());
    BeamInput none;
    BeamRun z(none);
    EXPECT_TRUE(FormatStressLabel(z.d).isEmpty());
    EXPECT_TRUE(FormatMemberLabel(z.d).isEmpty());
}

} // namespace secondary_beam_test
