// The RC beam design: the worked beam at its ends and centre, the
// short-term moments and shears, the rounding, the stirrup pitch, and the
// warnings of a section too small for its moment.

#include "calccore/rc_beam_design.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <cmath>

namespace rc_beam_design_test {

using namespace calccore;

struct Materials {
    Tconckyoudo con;
    Ttekinkyoudo main, stirrup;
    explicit Materials(uint8_t concreteKind = 1)
    {
        con.Setcon(2, concreteKind, 0); // FC-21
        main.Settetu(1);                // SD295
        stirrup.Settetu(1);
    }
};

Rgdan WorkedBeam()
{
    Rgdan g;
    g.b = 30, g.d = 60, g.dt = 7;
    g.ML = {100, 60, 100};
    g.QL = {80, 80};
    g.warimasi = 1.5;
    return g;
}

struct Design {
    bool ok = false;
    Rgdan g;
    QStringList warnings;
};

Design DesignBeam(Rgdan g, const Materials& m = Materials())
{
    Design out;
    Trcg rc([&](const QString& w) { out.warnings << w; });
    out.ok = rc.G_keisan(m.main, m.stirrup, m.con, g);
    out.g = g;
    return out;
}

TEST(RcBeamDesign, WorkedBeamGivesItsFactorsBarsAndStirrups)
{
    const Design r = DesignBeam(WorkedBeam());
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.warnings.isEmpty());
    const Rgdan& g = r.g;
    EXPECT_DOUBLE_EQ(g.dd, 53.0);
    EXPECT_DOUBLE_EQ(g.j, 46.375);
    EXPECT_NEAR(g.CL[0] / 100, 1.19, 0.005);
    EXPECT_DOUBLE_EQ(g.CL[0], g.CL[2]);
    EXPECT_NEAR(g.ganma_L[0], 0.25, 1e-9);
    EXPECT_NEAR(g.pt_u[0], 0.69, 1e-9);
    EXPECT_NEAR(g.at_u[0], 10.98, 1e-9);
    EXPECT_NEAR(g.at_u[2], 10.98, 1e-9);
    EXPECT_EQ(g.hon_u19[0], 4);
    EXPECT_EQ(g.hon_u19[2], 4);
    EXPECT_GE(g.hon_d19[1], 2);
    EXPECT_FLOAT_EQ(g.pwk, 0.2f);
    EXPECT_EQ(g.stpitch10, 236);
    EXPECT_EQ(g.stpitch13, 250);
    EXPECT_EQ(g.conmei, QStringLiteral("FC-21"));
    EXPECT_EQ(g.tekin_syu, QStringLiteral("SD295"));
    // No seismic values: no short-term moments, shears or α.
    EXPECT_EQ(g.Ms_u, (std::array<double, 2>{0, 0}));
    EXPECT_EQ(g.Qs, (std::array<double, 2>{0, 0}));
    EXPECT_EQ(g.alfa_s, (std::array<double, 2>{0, 0}));
}

TEST(RcBeamDesign, ShortTermMomentsFollowTheSignOfTheLongTermOne)
{
    struct Case {
        double ML, Mk, Ms_u, Ms_d;
    };
    const Case cases[] = {
        {10, 4, 14, 0}, {10, 12, 22, -2}, {-10, 4, 0, -14}, {10, 0, 0, 0}, {10, -4, 14, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ML << " " << c.Mk);
        Rgdan g = WorkedBeam();
        g.ML[0] = c.ML;
        g.Mk[0] = c.Mk;
        g.Qk = 10;
        const Design r = DesignBeam(g);
        ASSERT_TRUE(r.ok);
        EXPECT_DOUBLE_EQ(r.g.Mk[0], std::abs(c.Mk));
        EXPECT_DOUBLE_EQ(r.g.Ms_u[0], c.Ms_u);
        EXPECT_DOUBLE_EQ(r.g.Ms_d[0], c.Ms_d);
        EXPECT_DOUBLE_EQ(r.g.Qs[0], 80 + 1.5 * 10);
        EXPECT_DOUBLE_EQ(r.g.Qd[0], 90);
    }
}

// A shear designs the stirrups by its magnitude: a negative end shear (the
// usual sign of a frame's right end) needs what the positive one needs.
// Worked by hand for B 30, D 60, dt 7, FC-21, SD295: d = 53, j = 46.375,
// fs·b·j = R2(0.070 · 30 · 46.375 = 97.3875) = 97.39 long term and
// R2(0.105 · 30 · 46.375 = 146.08125) = 146.09 short term; b·j = 1391.25.
TEST(RcBeamDesign, AShearOfEitherSignDesignsTheSameStirrups)
{
    struct Case {
        double ML, Q, Mk;
        float Qk;
        double alfaL, alfaS, pw;
        uint16_t pitch10, pitch13;
    };
    const Case cases[] = {
        // α = 4/(100·100/(250·53) + 1) = 2.28, kept at 2: α·fs·b·j = 194.78;
        // pw = ((250 − 194.78)·1000/1391.25 · 2/19600 + 0.002)·100 = 0.605;
        // D10: 1420/(0.605·30) = 78.2, D13: 2540/(0.605·30) = 139.9.
        {100, 250, 0, 0, 2.0, 0, 0.605009, 78, 139},
        // α = 4/(200·100/(250·53) + 1) = 1.5940, raised to 1.60 (the
        // long-term α is rounded up, the short-term one is not):
        // α·fs·b·j = 155.824; pw = (94.176·1000/1391.25 · 2/19600 + 0.002)·100
        // = 0.8907; D10: 1420/(0.8907·30) = 53.1, D13: 95.05.
        {200, 250, 0, 0, 1.60, 0, 0.890731, 53, 95},
        // Seismic Mk 50 and Qk 80 with 1.5: the short-term shear is
        // 150 + 1.5·80 = 270 of the same sign as QL, Qd 150 + 80 = 230 and
        // Ms 150; α = 4/(150·100/(230·53) + 1) = 1.793306, α·fs·b·j =
        // 261.984; pw = (8.016·1000/1391.25 · 2/29400 + 0.002)·100 = 0.23919
        // (the long-term α 4/(100·100/(150·53) + 1) = 1.7716 → 1.78 gives
        // 173.35 > 150: 0.2); D10: 1420/(0.23919·30) = 197.9, D13: half
        // the depth 300, at most 250.
        {100, 150, 50, 80, 1.78, 1.793306, 0.239195, 197, 250},
    };
    for (const Case& c : cases) {
        for (const double sign : {1.0, -1.0}) {
            SCOPED_TRACE(testing::Message() << c.ML << " " << sign * c.Q);
            Rgdan g = WorkedBeam();
            g.ML = {c.ML, 60, c.ML};
            g.QL = {sign * c.Q, sign * c.Q};
            g.Mk = {c.Mk, c.Mk};
            g.Qk = c.Qk;
            const Design r = DesignBeam(g);
            ASSERT_TRUE(r.ok);
            EXPECT_TRUE(r.warnings.isEmpty());
            for (size_t k = 0; k < 2; ++k) {
                EXPECT_NEAR(r.g.alfa_L[k], c.alfaL, 1e-9) << k;
                EXPECT_NEAR(r.g.alfa_s[k], c.alfaS, 1e-6) << k;
                if (c.Qk != 0) {
                    EXPECT_DOUBLE_EQ(r.g.Qd[k], sign * (c.Q + c.Qk)) << k;
                    EXPECT_DOUBLE_EQ(r.g.Qs[k], sign * (c.Q + 1.5 * c.Qk)) << k;
                }
            }
            EXPECT_NEAR(r.g.pwk, c.pw, 1e-5);
            EXPECT_EQ(r.g.stpitch10, c.pitch10);
            EXPECT_EQ(r.g.stpitch13, c.pitch13);
        }
    }
}

// The right end of a frame's beam usually carries the negative shear.
TEST(RcBeamDesign, OppositeEndShearsDesignAsEqualOnes)
{
    // The left end: α = 4/(200·100/(100·53) + 1) = 0.84, raised to 1, and
    // 100 > 97.39 needs pw 0.219; the right end's −250 needs 0.8907 as in
    // the table above.
    Rgdan g = WorkedBeam();
    g.ML = {200, 60, 200};
    g.QL = {100, -250};
    const Design r = DesignBeam(g);
    ASSERT_TRUE(r.ok);
    EXPECT_DOUBLE_EQ(r.g.alfa_L[0], 1);
    EXPECT_NEAR(r.g.alfa_L[1], 1.60, 1e-9);
    EXPECT_NEAR(r.g.pwk, 0.890731, 1e-5);
    EXPECT_EQ(r.g.stpitch10, 53);
    EXPECT_EQ(r.g.stpitch13, 95);
}

TEST(RcBeamDesign, NoMomentAtAnEndGivesNoSteelAndTwoBars)
{
    Rgdan g = WorkedBeam();
    g.ML[0] = 0;
    const Design r = DesignBeam(g);
    ASSERT_TRUE(r.ok);
    EXPECT_DOUBLE_EQ(r.g.pt_u[0], 0);
    EXPECT_DOUBLE_EQ(r.g.at_d[0], 0);
    EXPECT_DOUBLE_EQ(r.g.fcyaku[0], 0);
    for (const RcBarSize& s : kRcBarSizes) {
        EXPECT_EQ((r.g.*s.top)[0], 2) << QString::fromUtf16(s.name).toStdString();
        EXPECT_EQ((r.g.*s.bottom)[0], 2);
    }
    EXPECT_DOUBLE_EQ(r.g.alfa_L[0], 2) << "no moment with a shear is the largest α";
}

TEST(RcBeamDesign, RoundUpHundredthsRaisesAwayFromZero)
{
    const std::pair<double, double> cases[] = {
        {0.3312, 0.34}, {0.33, 0.33}, {0.33005, 0.33}, {-0.3312, -0.34}, {0, 0}};
    for (const auto& [x, want] : cases)
        EXPECT_DOUBLE_EQ(RoundUpHundredths(x), want) << x;
}

// A moment far beyond the section: the pt warning once, the 2 % limit at
// every position, and nothing of an earlier calculation kept.
TEST(RcBeamDesign, HugeMomentWarnsOnceAndGoesOnWithTheLimit)
{
    Rgdan g = WorkedBeam();
    g.ML = {1000, 1000, 1000};
    g.hon_d19 = {99, 99, 99};
    g.at_d = {-1, -1, -1};
    g.stpitch10 = 9999;
    const Design r = DesignBeam(g);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.warnings.count(QStringLiteral("ｐｔが２％を超えています！  断面を変更してください。")), 1);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(r.g.pt_d[i] > r.g.pt_u[i] ? r.g.pt_d[i] : r.g.pt_u[i], 2.0) << i;
        EXPECT_GT(r.g.at_d[i], 0) << i;
        EXPECT_NE(r.g.hon_d19[i], 99) << i;
    }
    EXPECT_NE(r.g.stpitch10, 9999);
}

TEST(RcBeamDesign, LargeShearWarnsOnceForPw)
{
    Rgdan g = WorkedBeam();
    g.QL = {900, 900};
    const Design r = DesignBeam(g);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.warnings.count(QStringLiteral("ｐｗが１．２％をこえました！")), 1);
    EXPECT_GE(r.g.pwk, 1.2f);
}

TEST(RcBeamDesign, EmptyKindIsNormalConcreteAndLightWeightStartsHigher)
{
    const Design normal = DesignBeam(WorkedBeam(), Materials(1));
    const Design empty = DesignBeam(WorkedBeam(), Materials(0));
    const Design light = DesignBeam(WorkedBeam(), Materials(2));
    EXPECT_DOUBLE_EQ(empty.g.ganma_L[0], normal.g.ganma_L[0]);
    EXPECT_NEAR(light.g.ganma_L[0], 0.40, 1e-9);
}

TEST(RcBeamDesign, ACountBeyondItsFieldLeavesTheRecordUnchanged)
{
    Rgdan g = WorkedBeam();
    g.b = 3000;
    g.d = 3000;
    g.dt = 7;
    g.ML = {1e9, 1e9, 1e9}; // 2 % of a wall-sized section: thousands of bars
    g.fgo = QStringLiteral("before");
    const Rgdan before = g;
    Design r;
    Trcg rc([&](const QString& w) { r.warnings << w; });
    Materials m;
    EXPECT_FALSE(rc.G_keisan(m.main, m.stirrup, m.con, g));
    EXPECT_TRUE(r.warnings.contains(QString::fromUtf16(kRcBarRangeMessage)));
    EXPECT_EQ(g.hon_u13, before.hon_u13);
    EXPECT_DOUBLE_EQ(g.dd, before.dd);
}

} // namespace rc_beam_design_test
