// The retaining-wall calculation and its report, without the dialog: a T
// wall worked through, the L wall, the contact pressure branches (partial
// contact, a resultant toward the heel, outside the middle third) and the
// inputs that cannot be computed.

#include "calc/retaining_wall.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <cmath>

namespace retaining_wall_test {

using namespace calc;

calc::Theki WorkedWall()
{
    Theki t;
    t.fugo = QStringLiteral("Y1");
    t.w_t1 = 0.2, t.w_t2 = 0.3, t.B1 = 0.5, t.B2 = 1.2;
    t.H_t1 = 0.3, t.H_t2 = 0.35, t.H1 = 0.8, t.H2 = 2.0;
    t.con_W = 24, t.to_W = 18, t.Masatu = 0.449999988079071, t.M_kaku = 30, t.Chitai = 50;
    t.w1 = 10, t.w2 = 0;
    t.kabe_kaburi = 7, t.yuka_kaburi = 7, t.anzenritu = 1.5;
    t.tekin_No1 = t.tekin_No2 = t.tekin_No3 = t.tekin_No4 = 2; // D13
    return t;
}

struct WallRun {
    bool ok = false;
    RetainingWallResults r;
    RetainingWallReport report;
};

WallRun Compute(const Theki& t, double requiredOverturning = 1.5)
{
    calccore::Tconckyoudo con;
    con.Setcon(1, 1, 0); // FC-18
    calccore::Ttekinkyoudo steel;
    steel.Settetu(1); // SD295
    WallRun run;
    run.ok = ComputeRetainingWall(t, requiredOverturning, {con, steel}, run.r, run.report);
    return run;
}

bool HasLine(const QStringList& lines, const QString& line) { return lines.contains(line); }

int IndexOfPrefix(const QStringList& lines, const QString& prefix, int from = 0)
{
    for (int i = from; i < lines.size(); ++i)
        if (lines[i].startsWith(prefix))
            return i;
    return -1;
}

TEST(RetainingWall, TWallGivesItsWeightsPressuresFactorsAndStemBars)
{
    const WallRun run = Compute(WorkedWall());
    ASSERT_TRUE(run.ok);
    const RetainingWallResults& r = run.r;
    EXPECT_TRUE(r.L_t);
    EXPECT_NEAR(r._B, 2.0, 1e-12);
    EXPECT_NEAR(r._h, 2.8, 1e-12);
    EXPECT_NEAR(r.Wc, 30.48, 1e-9);
    EXPECT_NEAR(r.Wt1, 55.665, 1e-9);
    EXPECT_NEAR(r.all_w, 102.42, 0.005);
    EXPECT_NEAR(r._ka, 1.0 / 3.0, 1e-12);
    EXPECT_NEAR(r.doatu, 23.52, 1e-9);
    EXPECT_NEAR(r.Ws, 9.3333333, 1e-6);
    EXPECT_NEAR(r.tm, 84.28, 0.005);
    EXPECT_NEAR(r._e, 0.177, 0.0005);
    EXPECT_NEAR(r.max_s, 78.41, 0.005);
    EXPECT_NEAR(r.min_s, 24.01, 0.005);
    EXPECT_DOUBLE_EQ(r.xn, 2.0);
    EXPECT_FALSE(r.bearingPass);
    EXPECT_TRUE(r.overturningPass);
    EXPECT_FALSE(r.slidingPass);
    EXPECT_NEAR(r.mh3, 24.72, 1e-9);
    EXPECT_NEAR(r.qh3, 26.18, 1e-9);

    const QStringList& lines = run.report.lines;
    // The overturning factor is the resisting moment over the overturning one.
    EXPECT_EQ(run.report.overturning,
              QStringLiteral("     *転倒安全率=119.30/35.02=3.41 >  1.50 判定 OK"));
    EXPECT_TRUE(HasLine(lines, run.report.overturning));
    EXPECT_EQ(run.report.bearing,
              QStringLiteral("*最大接地圧σmax=78.41(KN/m2)  > 50.00(KN/m2) 判定 NG"));
    EXPECT_EQ(run.report.sliding,
              QStringLiteral("*すべり出し安全率 Fs=0.45x102.42/32.85=1.40 <  1.50 判定 NG"));
    EXPECT_TRUE(HasLine(lines, QStringLiteral("*最大接地圧σmax=78.41(KN/m2)        > 50.00(KN/m2) 判定 NG")));
    EXPECT_TRUE(HasLine(lines, QStringLiteral("*最小接地圧σmin=24.01(KN/m2)")));
    EXPECT_EQ(IndexOfPrefix(lines, QStringLiteral("xn=")), -1);

    const int a3 = IndexOfPrefix(lines, QStringLiteral("算定位置     壁< a3"));
    ASSERT_GE(a3, 0);
    EXPECT_EQ(lines[a3 + 3], QStringLiteral("曲げﾓ-ﾒﾝﾄ M= 24.72(KN･m)  せん断力 Q= 26.18(KN)"));
    EXPECT_EQ(lines[a3 + 4], QStringLiteral("D= 30.00   dt=  7.00   d= 23.00   j= 20.13"));
    EXPECT_TRUE(lines[a3 + 5].contains(QStringLiteral("=  6.27cm2")));
    EXPECT_TRUE(lines[a3 + 5].endsWith(QStringLiteral("配筋 D13-@ 203mm")));
    // The bond needs a perimeter, in cm per metre: ψ = 1000·26.18/(180·20.125)
    // = 7.23 with fa of FC-18's other bars; one D13 of 4.0 cm every
    // 4.0·1000/7.227 = 553 mm.
    EXPECT_TRUE(lines[a3 + 6].startsWith(
        QStringLiteral("φ= 26.18x1000/(180.00x20.13)=  7.23cm        配筋 D13-@ 55")))
        << lines[a3 + 6].toStdString();
    EXPECT_GE(IndexOfPrefix(lines, QStringLiteral("算定位置     ベースつま先< b1")), 0);
    EXPECT_GE(IndexOfPrefix(lines, QStringLiteral("*つま先土")), 0);
    EXPECT_TRUE(HasLine(lines, QStringLiteral("コンクリート <FC-18  普通ｺﾝｸﾘｰﾄ>")));
    // The concrete table has a row per vertex of the eight.
    EXPECT_GE(IndexOfPrefix(lines, QStringLiteral("       8 ")), 0);
    EXPECT_EQ(IndexOfPrefix(lines, QStringLiteral("       9 ")), -1);
}

TEST(RetainingWall, LWallHasSixVerticesNoToeSoilAndNoToeSection)
{
    Theki t = WorkedWall();
    t.B1 = 0;
    const WallRun run = Compute(t);
    ASSERT_TRUE(run.ok);
    EXPECT_FALSE(run.r.L_t);
    EXPECT_DOUBLE_EQ(run.r.Wt2, 0);
    const QStringList& lines = run.report.lines;
    EXPECT_GE(IndexOfPrefix(lines, QStringLiteral("       6 ")), 0);
    EXPECT_EQ(IndexOfPrefix(lines, QStringLiteral("       7 ")), -1);
    EXPECT_EQ(IndexOfPrefix(lines, QStringLiteral("*つま先土")), -1);
    EXPECT_EQ(IndexOfPrefix(lines, QStringLiteral("算定位置     ベースつま先")), -1);
    EXPECT_GE(IndexOfPrefix(lines, QStringLiteral("算定位置     ベースかかと< b2")), 0);
}

// A wall whose resultant lies between a sixth and a third of L off the
// middle: no contact beyond xn, and the heel carries its full downward load
// against only the pressure in contact.
TEST(RetainingWall, PartialContactGivesNoPressureBeyondXnAndTheFullHeelMoment)
{
    Theki t = WorkedWall();
    t.w1 = 0;
    t.to_W = 18;
    t.H2 = 3.2;
    t.M_kaku = 20;
    const WallRun run = Compute(t, 1.0);
    ASSERT_TRUE(run.ok);
    const RetainingWallResults& r = run.r;
    ASSERT_GT(r.eL, 1.0 / 6.0);
    ASSERT_LE(r.eL, 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(r.min_s, 0);
    const double xn = 3 * (0.5 - r.eL) * r._B;
    EXPECT_NEAR(r.xn, xn, 1e-12);
    const double heelMid = t.B1 + t.w_t2 + t.B2 / 2;
    ASSERT_GT(heelMid, xn);
    EXPECT_DOUBLE_EQ(r.mid3_s, 0);
    // No upward pressure reaches the middle of the heel: its moment is that
    // of the downward load alone.
    EXPECT_DOUBLE_EQ(r.mb4, 0);
    EXPECT_DOUBLE_EQ(r.qb4, 0);
    // The heel root: the part in contact only, so the design moment exceeds
    // that of a pressure spread linearly to the heel end.
    const double root = t.B1 + t.w_t2;
    ASSERT_LT(root, xn);
    const double pRoot = r.max_s * (xn - root) / xn;
    EXPECT_NEAR(r.mid2_s, pRoot, 1e-9);
    const double c = xn - root;
    const double contactMoment = pRoot * c * c / 6;
    EXPECT_NEAR(r.mb2, contactMoment, 0.02);
    // Spread linearly to the heel end, the same pressure would hold up
    // pRoot·B2²/6.
    const double spread = pRoot * t.B2 * t.B2 / 6;
    EXPECT_GT(r.mb3 - r.mb2, r.mb3 - spread + 0.5);
    EXPECT_GE(IndexOfPrefix(run.report.lines, QStringLiteral("xn=")), 0);
}

TEST(RetainingWall, ResultantTowardTheHeelPutsSigmaMaxAtTheHeel)
{
    Theki t = WorkedWall();
    t.B1 = 0.2; // a long heel under heavy backfill, little earth pressure
    t.B2 = 4.0;
    t.M_kaku = 50;
    t.w1 = 20;
    const WallRun run = Compute(t);
    ASSERT_TRUE(run.ok);
    const RetainingWallResults& r = run.r;
    ASSERT_LT(r._e, 0);
    EXPECT_GE(r.max_s, r.min_s);
    const double unit = r.all_w / r._B;
    EXPECT_NEAR(r.max_s, unit * (1 + 6 * std::abs(r.eL)), 1e-9);
    // The toe root is nearer the toe, where the pressure is the smaller.
    EXPECT_LT(r.mid1_s, r.mid2_s);
    EXPECT_LT(r.mid2_s, r.max_s);
    const int b2 = IndexOfPrefix(run.report.lines, QStringLiteral("算定位置     ベースかかと< b2"));
    ASSERT_GE(b2, 0);
    EXPECT_TRUE(run.report.lines[b2 + 2].startsWith(
        QStringLiteral("荷重 wb2=") + QStringLiteral("%1").arg(r.max_s, 6, 'f', 2)));
}

TEST(RetainingWall, ResultantOutsideTheMiddleThirdFailsTheBearingAndDesignsNoBase)
{
    Theki t = WorkedWall();
    t.B2 = 0.2;
    t.B1 = 0.2;
    t.w1 = 30;
    t.Chitai = 5000; // no allowable value passes a wall that cannot bear
    const WallRun run = Compute(t, 0.1);
    ASSERT_TRUE(run.ok);
    ASSERT_GT(std::abs(run.r.eL), 1.0 / 3.0);
    EXPECT_FALSE(run.r.bearingPass);
    EXPECT_TRUE(run.report.bearing.endsWith(QStringLiteral("判定 NG")));
    EXPECT_EQ(run.report.lines.count(QStringLiteral("接地圧が求まらないため計算できません。")), 3);
    EXPECT_EQ(IndexOfPrefix(run.report.lines, QStringLiteral("荷重 wb")), -1);
}

TEST(RetainingWall, InputsThatLeaveADivisorZeroGiveNoReport)
{
    struct Case {
        const char* what;
        void (*change)(Theki&);
    };
    const Case cases[] = {
        {"no concrete", [](Theki& t) { t = Theki{}; }},
        {"no height", [](Theki& t) { t.H1 = t.H2 = 0; }},
        {"no base width", [](Theki& t) { t.B1 = 0, t.w_t2 = 0, t.B2 = 0; }},
        {"no earth pressure", [](Theki& t) { t.to_W = 0, t.w1 = 0; }},
        {"stem depth at the cover", [](Theki& t) { t.kabe_kaburi = 30; }},
        {"base depth below the cover", [](Theki& t) { t.yuka_kaburi = 40; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Theki t = WorkedWall();
        c.change(t);
        const WallRun run = Compute(t);
        EXPECT_FALSE(run.ok);
        EXPECT_TRUE(run.report.lines.isEmpty());
    }
}

TEST(RetainingWall, SectionWithoutMomentPrintsNoPitch)
{
    Theki t = WorkedWall();
    t.w1 = 0;
    t.to_W = 0.0001; // earth pressure, but too little to round to a moment
    t.H2 = 0.2;
    t.H1 = 0.5;
    const WallRun run = Compute(t, 0);
    ASSERT_TRUE(run.ok);
    const int a1 = IndexOfPrefix(run.report.lines, QStringLiteral("算定位置     壁< a1"));
    ASSERT_GE(a1, 0);
    EXPECT_TRUE(run.report.lines[a1 + 5].endsWith(QStringLiteral("配筋 D13-@----mm")));
}

} // namespace retaining_wall_test
