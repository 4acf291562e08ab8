// The stud calculator without its dialog: buckling lengths, the square
// tubes, the labels and the report.

#include "calc/stud.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

namespace stud_test {

using namespace calc;

namespace {

// A wall stud of 4 m span under one uniform load: 1.5 kN/m² over a width of 3 m is 4.5 kN/m, so M
// = 4.5·16/8 = 9 kN·m, with an axial load of 20 kN. The buckling lengths stay unset here; a test
// that needs them sets them itself.
StudInput Example(int32_t shape = 1)
{
    StudInput in;
    in.Fgo = QStringLiteral("P1");
    in.Spn = 4;
    in.NN = 20;
    in.loads[0] = {1, 1.5, 3};
    in.Keizyou = shape;
    in.kozainame = QStringLiteral("SS400");
    return in;
}

// Keeps both section objects next to the result, because the tests read values from them after the
// calculation that the result alone does not show, such as check.Lkx and steel.Lft1.
struct StudRun {
    calccore::kozaiobj steel{calccore::SteelVariant::Stud};
    calccore::tetuobj check{calccore::SteelVariant::Stud};
    DataCmqStud d;
    explicit StudRun(const StudInput& in, int grade = 0, RhanteiTWStud limits = {})
    {
        // The grade has to be set before ComputeStud, which takes its strengths from this object.
        // The kozainame of the input stays SS400 for any grade and does not choose them.
        steel.inputkou(grade);
        d = ComputeStud(in, limits, steel, check);
    }
};

} // namespace

TEST(Stud, LengthsNotWithinTheSpanReadAsTheSpan)
{
    struct Case {
        double given, taken;
    };
    // A length is kept only when it is above 0 and at most the span: 3 and 4 stay, while 0, −2 and
    // 5 become 4.
    for (const Case c : {Case{0, 4}, Case{-2, 4}, Case{5, 4}, Case{3, 3}, Case{4, 4}}) {
        StudInput in = Example();
        in.Lb = in.Lkx = in.Lky = c.given;
        StudRun r(in);
        EXPECT_EQ(r.d.Lb, c.taken) << c.given;
        EXPECT_EQ(r.d.Lkx, c.taken) << c.given;
        EXPECT_EQ(r.d.Lky, c.taken) << c.given;
        // The check object must have the corrected length too, or the buckling check would run on
        // the raw input.
        EXPECT_EQ(r.check.Lkx, c.taken);
        QStringList lines;
        ASSERT_TRUE(WriteStudReport(r.d, lines));
        ASSERT_EQ(lines.size(), 22);
        const QString l = QString::number(c.taken, 'f', 2).leftJustified(6);
        EXPECT_EQ(lines[15], QStringLiteral("              Lb=%1m  Lkx=%1m  Lky=%1m  N =20.00KN").arg(l));
    }
}

TEST(Stud, EveryTubeBendsAtItsFullAllowableStress)
{
    StudInput in = Example(4);
    StudRun r(in);
    ASSERT_EQ(r.d.Keizyou, 4);
    ASSERT_TRUE(r.d.Member.startsWith(u"□"_qs)) << r.d.Member.toStdString();
    // Step through the whole series: no tube buckles sideways.
    for (int i = 0; i < 18 && r.check.Member.startsWith(u"□"_qs); ++i) {
        // The equality is exact: fb is the unreduced value itself, with no lateral buckling factor
        // applied to it.
        EXPECT_EQ(r.check.fb, r.steel.Lft1) << r.check.Member.toStdString();
        r.check.Danmen_UP(4);
    }
}

TEST(Stud, TheReportAndTheLabelsCarryTheAxialCheck)
{
    StudRun r(Example());
    const QStringList label = FormatMemberLabel(r.d);
    ASSERT_EQ(label.size(), 6);
    EXPECT_TRUE(label[0].startsWith(u"部材断面  H -"_qs));
    EXPECT_TRUE(label[4].startsWith(u"M/(Zx*fb)+N/(A*fc)="_qs));
    QStringList lines;
    ASSERT_TRUE(WriteStudReport(r.d, lines));
    EXPECT_EQ(lines[0], u"符号【P1                       】   スパンＬ=  4.00m"_qs);
    EXPECT_EQ(lines[1], u"鋼材:SS400    荷重(長期荷重      )"_qs);
    EXPECT_EQ(lines[6], u"②  0   0.000   0.000     0.00     0.00    0.00     0.00E+000"_qs);
    EXPECT_TRUE(lines[19].endsWith(u"< 1.0 ∴OK "_qs)) << lines[19].toStdString();
    EXPECT_TRUE(lines[20].endsWith(u"< 1.0    ∴OK "_qs));
    EXPECT_TRUE(lines[21].endsWith(u"∴OK "_qs));
    EXPECT_GT(r.d.fc, 0);
    EXPECT_GT(r.d.Lamda, 0);

    // Running out of sections is judged NG.
    StudInput heavy = Example(3);
    // 60 kN/m² over 6 m is 360 kN/m, so M = 360·16/8 = 720 kN·m, beyond the last section of this
    // shape.
    heavy.loads[0] = {1, 60, 6};
    StudRun h(heavy);
    // The message takes the place of the section's name, and the report is still written, with its
    // verdicts on the same lines.
    EXPECT_EQ(h.d.Member, u"断面がもう有りません！"_qs);
    ASSERT_TRUE(WriteStudReport(h.d, lines));
    EXPECT_TRUE(lines[19].endsWith(u"∴NG "_qs));
    EXPECT_TRUE(lines[21].endsWith(u"∴NG "_qs));
}

// The stud's rows add their deflections at mid-span too: 1.5 kN/m² over
// 3 m on 4 m gives 5·4.5·256/384 = 15 kN·m³, 2 kN at 1 m gives
// 2·1·(3·16 − 4)/48 = 1.8333 and at 3 m (b = 1) the same.
TEST(Stud, TheDeflectionTermsOfTheRowsAreAtMidSpan)
{
    StudInput in = Example();
    in.loads[1] = {2, 2, 1};
    in.loads[2] = {2, 2, 3};
    StudRun r(in);
    // The terms are held at 10⁶ times their kN·m³ value, so 15 reads as 15e6.
    EXPECT_NEAR(r.d.TWKE[0], 15e6, 1e-3);
    EXPECT_NEAR(r.d.TWKE[1], 1.8333333e6, 0.05);
    EXPECT_NEAR(r.d.TWKE[2], r.d.TWKE[1], 1e-6);
    EXPECT_NEAR(r.d.TTWKE, 18.6666667e6, 0.05);
}

TEST(Stud, TheGradeChangesTheStrengths)
{
    StudRun ss(Example(), 0), sm(Example(), 2);
    EXPECT_GT(sm.check._Ft, ss.check._Ft);
    EXPECT_GT(sm.check.FF, ss.check.FF);
}

} // namespace stud_test
