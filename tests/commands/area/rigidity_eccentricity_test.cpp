// The centre of rigidity and the eccentricity: the plan whose every value is
// known, how stiffness and force texts are read, the refusals and the
// factor of the eccentricity ratio.

#include "commands/area/tabulation_object.h"

#include "platform/message_box.h"
#include "tabulation_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rigidity_eccentricity_test {

using tabulation_test::TabulationSettings;

// A text read at (x, y) in the direction of `deg` degrees.
struct PlanText {
    QString s;
    double x, y, deg = 0;
};

struct Rigidity : TabulationSettings {
    platform::MessageBoxRecorder boxes;

    static TKaberyouobj Run(const std::vector<PlanText>& texts, double scale = 100)
    {
        TKaberyouobj o = Make(KaberyouHensin, scale);
        QStringList strings;
        for (const PlanText& p : texts) {
            Rdata t = tabulation_test::Text(static_cast<int32_t>(strings.size()));
            const double a = p.deg * M_PI / 180;
            t.mx1 = p.x;
            t.my1 = p.y;
            t.mx2 = p.x + 5 * std::cos(a);
            t.my2 = p.y + 5 * std::sin(a);
            strings << p.s;
            o.input(t);
        }
        o.HyouSakuZu(0, 0, strings);
        return o;
    }
    // Loads 100 at (0, 0) and (10, 0); K10 across at (2, 0), (2, 10) and
    // upright at (0, 2), (10, 2).
    static std::vector<PlanText> Plan()
    {
        return {{"100", 0, 0},     {"100", 10, 0},     {"K10", 2, 0},
                {"K10", 2, 10},    {"K10", 0, 2, 90},  {"K10", 10, 2, 90}};
    }
    static QString Line(const TKaberyouobj& o, size_t i)
    {
        return i < o.Data.size() ? o.Data[i].Lstr.str : QString();
    }
};

TEST_F(Rigidity, KnownPlanGivesEveryValueAndItsPlace)
{
    const TKaberyouobj o = Run(Plan());
    EXPECT_TRUE(boxes.boxes().empty());
    ASSERT_EQ(o.Data.size(), 10u);
    EXPECT_TRUE(o.HyouData.empty());
    EXPECT_TRUE(o.HyouStrData.isEmpty());

    const QStringList want{
        u"重心"_qs,
        u"剛心"_qs,
        u"剛心(m) lx= 0.500 ly= 0.500"_qs,
        u"重心(m) Gx= 0.500 Gy= 0.000"_qs,
        u"偏心距離(m) ex=|lx-Gx|=0.000 ey=|ly-Gy|=0.500"_qs,
        u"水平剛性 ΣKx=20.000 ΣKy=20.000"_qs,
        u"ねじり剛性 kR=10.000"_qs,
        u"弾力半径 rex= 0.707 rey= 0.707"_qs,
        u"偏心率 Rex= 0.707 Rey= 0.000"_qs,
        u"X方向 Fe=1.500  Y方向 Fe=1.000"_qs,
    };
    for (qsizetype i = 0; i < want.size(); ++i)
        EXPECT_EQ(Line(o, static_cast<size_t>(i)), want[i]) << i;

    // The centres are where the points go: the text's lower-left corner.
    EXPECT_DOUBLE_EQ(o.Data[0].Lstr.mx1, 5);
    EXPECT_DOUBLE_EQ(o.Data[0].Lstr.my1, 0);
    EXPECT_DOUBLE_EQ(o.Data[1].Lstr.mx1, 5);
    EXPECT_DOUBLE_EQ(o.Data[1].Lstr.my1, 5);
    // The results stand at the origin, 15.5 mm down and then every 5.5 mm,
    // whatever their length; the end lies along the text's width.
    for (size_t i = 2; i < 10; ++i) {
        const RKabeRyouData& e = o.Data[i];
        EXPECT_DOUBLE_EQ(e.Lstr.mx1, 0) << i;
        EXPECT_DOUBLE_EQ(e.Lstr.my1, -15.5 - 5.5 * static_cast<double>(i - 2)) << i;
        EXPECT_GT(e.Lstr.mx2, e.Lstr.mx1) << i;
        EXPECT_DOUBLE_EQ(e.Lstr.my2, e.Lstr.my1) << i;
        EXPECT_EQ(e.Lstr.No, 1) << i;
        EXPECT_EQ(e.Sen_No, 1) << i;
        EXPECT_TRUE(e.bairituStr.str.isEmpty()) << i;
    }
}

TEST_F(Rigidity, StiffnessIsSplitByDirectionAndReadInAnyWidthOrCase)
{
    struct Case {
        PlanText extra;
        QString sums;
    } cases[] = {
        {{"K4", 4, 4, 45}, u"水平剛性 ΣKx=22.000 ΣKy=22.000"_qs},
        {{u"Ｋ１２"_qs, 4, 4}, u"水平剛性 ΣKx=32.000 ΣKy=20.000"_qs},
        {{"k12", 4, 4, 90}, u"水平剛性 ΣKx=20.000 ΣKy=32.000"_qs},
        // Neither a force nor a stiffness.
        {{"abc", 4, 4}, u"水平剛性 ΣKx=20.000 ΣKy=20.000"_qs},
    };
    for (const Case& c : cases) {
        std::vector<PlanText> plan = Plan();
        plan.push_back(c.extra);
        const TKaberyouobj o = Run(plan);
        EXPECT_EQ(Line(o, 5), c.sums) << c.extra.s.toStdString();
    }
}

TEST_F(Rigidity, ForceWithSeparatorsCountsButDoesNotMoveTheOrigin)
{
    std::vector<PlanText> plan = Plan();
    plan.push_back({"1,500", -10, -10});
    const TKaberyouobj o = Run(plan);
    ASSERT_EQ(o.Data.size(), 10u);
    // ΣN 1700: Gx = (100·10 − 1500·10) / 1700 · 0.1.
    EXPECT_EQ(Line(o, 3), u"重心(m) Gx=-0.824 Gy=-0.882"_qs);
    EXPECT_DOUBLE_EQ(o.Data[2].Lstr.mx1, 0);
    EXPECT_DOUBLE_EQ(o.Data[2].Lstr.my1, -15.5);
}

TEST_F(Rigidity, EachRefusalSaysWhyAndWritesNothing)
{
    const std::vector<PlanText> loads{{"100", 0, 0}, {"100", 10, 0}};
    const auto with = [&](std::vector<PlanText> more) {
        std::vector<PlanText> p = loads;
        p.insert(p.end(), more.begin(), more.end());
        return p;
    };
    struct Case {
        std::vector<PlanText> plan;
        QString message;
    } cases[] = {
        {{{"K10", 2, 0}, {"K10", 0, 2, 90}}, u"軸力ﾃﾞｰﾀｰがありません。"_qs},
        {loads, u"両方向の水平剛性ﾃﾞｰﾀｰがありません。"_qs},
        {with({{"K10", 2, 0}, {"K10", 2, 10}}), u"Ｙ方向の水平剛性ﾃﾞｰﾀｰがありません。"_qs},
        {with({{"K10", 0, 2, 90}, {"K10", 10, 2, 90}}), u"Ｘ方向の水平剛性ﾃﾞｰﾀｰがありません。"_qs},
        // One element per direction stands on the centre of rigidity.
        {with({{"K10", 2, 0}, {"K10", 0, 2, 90}}), u"ねじり剛性が計算できません。"_qs},
        // Totals of the wrong sign leave the elastic radii undefined.
        {with({{"K-10", 2, 0}, {"K-10", 2, 10}, {"K10", 0, 2, 90}, {"K10", 10, 2, 90}}),
         u"ねじり剛性が計算できません。"_qs},
    };
    for (const Case& c : cases) {
        boxes.clear();
        const TKaberyouobj o = Run(c.plan);
        EXPECT_TRUE(o.Data.empty()) << c.message.toStdString();
        ASSERT_EQ(boxes.boxes().size(), 1u) << c.message.toStdString();
        EXPECT_EQ(boxes.boxes()[0].text, c.message);
    }
}

TEST(RigidityFactor, RisesFromOneToOneAndAHalfBetweenTheLimits)
{
    const std::pair<double, double> cases[] = {
        {0.0, 1.0}, {0.15, 1.0}, {0.225, 1.25}, {0.3, 1.5}, {0.5, 1.5}};
    for (const auto& [R, Fe] : cases)
        EXPECT_NEAR(HensinFe(R), Fe, 1e-12) << R;
}

} // namespace rigidity_eccentricity_test
