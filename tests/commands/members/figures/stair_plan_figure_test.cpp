// The stair plans as records: the riser count, the three kinds, the base
// point of the landing box, the turn, and the sizes no stair is drawn from.

#include "member_figure_fixture.h"

#include <QString>

#include <vector>

namespace stair_plan_figure_test {

namespace {

using membertest::IsLine;
using membertest::MemberFigure;

class StairPlan : public MemberFigure {
protected:
    void SetUp() override
    {
        MemberFigure::SetUp();
        BuzaiSettei.BuzaiKiten = 2;
    }
    // Riser R, tread T 10, flight 50, landing 30, gap 5 (paper), storey
    // height Hs (metres of the same units: R and Hs are scaled alike).
    void stair(uint8_t kind, double R, double Hs, double angle = 0, double x = 0, double y = 0)
    {
        keisan(kind, 0, x, y, R, 10, 50, 30, Hs, 5, angle);
    }
    // The x of every line that runs across the flight (a riser).
    std::vector<double> risersFrom(double y1, double y2) const
    {
        std::vector<double> xs;
        for (const Rdata& r : obj.FBuzaiData)
            if (r.x1 == r.x2 && r.y1 == y1 && r.y2 == y2)
                xs.push_back(r.x1);
        return xs;
    }
};

TEST_F(StairPlan, TheRiserCountOfAStorey)
{
    struct Case {
        double Hs;
        size_t lines; // kind 21: N + 2
    } const cases[] = {{2.9, 17}, {3.0, 17}, {3.0001, 18}, {0.2, 3}};
    for (const Case& c : cases) {
        stair(21, 200, c.Hs);
        EXPECT_EQ(count(), c.lines) << c.Hs;
        EXPECT_TRUE(obj.FKeisanMsg.isEmpty()) << c.Hs;
    }
    // Scaled alike, the count does not change.
    stair(21, 200 / 50.0, 3.0 / 50);
    EXPECT_EQ(count(), 17u);
}

TEST_F(StairPlan, StraightStairWithoutLanding)
{
    stair(21, 200, 2.9); // N = 15
    ASSERT_EQ(count(), 17u);
    for (int i = 0; i < 15; ++i)
        EXPECT_TRUE(IsLine(line(i + 1), i * 10, 0, i * 10, 50)) << i;
    EXPECT_TRUE(IsLine(line(16), 0, 0, 140, 0));
    EXPECT_TRUE(IsLine(line(17), 0, 50, 140, 50));
    // The box the anchor takes is the run (N - 1) T by the flight.
    BuzaiSettei.BuzaiKiten = 6;
    stair(21, 200, 2.9);
    EXPECT_TRUE(IsLine(line(16), -140, -50, 0, -50));
}

TEST_F(StairPlan, StraightStairWithALandingHalfWay)
{
    stair(22, 200, 2.9); // N = 15, h = 7
    ASSERT_EQ(count(), 17u);
    std::vector<double> want;
    for (int i = 0; i < 7; ++i)
        want.push_back(i * 10);
    for (int i = 7; i < 15; ++i)
        want.push_back(30 + (i - 1) * 10);
    EXPECT_EQ(risersFrom(0, 50), want);
    EXPECT_TRUE(IsLine(line(16), 0, 0, 30 + 13 * 10, 0));
    EXPECT_TRUE(IsLine(line(17), 0, 50, 160, 50));
}

TEST_F(StairPlan, StairTurningBackAtALanding)
{
    stair(20, 200, 2.9); // N = 15
    ASSERT_EQ(count(), 21u);
    EXPECT_TRUE(IsLine(line(1), 0, 0, 0, 105));
    EXPECT_EQ(risersFrom(0, 50), (std::vector<double>{30, 40, 50, 60, 70, 80, 90, 100}));
    EXPECT_EQ(risersFrom(55, 105), (std::vector<double>{30, 40, 50, 60, 70, 80, 90}));
    EXPECT_TRUE(IsLine(line(17), 0, 0, 100, 0));
    EXPECT_TRUE(IsLine(line(18), 0, 105, 90, 105));
    EXPECT_TRUE(IsLine(line(19), 30, 50, 100, 50));
    EXPECT_TRUE(IsLine(line(20), 30, 55, 90, 55));
    EXPECT_TRUE(IsLine(line(21), 30, 50, 30, 55));

    // An even count ends both flights at the same riser.
    stair(20, 200, 2.8); // N = 14
    ASSERT_EQ(count(), 20u);
    EXPECT_TRUE(IsLine(line(16), 0, 0, 90, 0));
    EXPECT_TRUE(IsLine(line(17), 0, 105, 90, 105));

    // The anchor takes the landing's box, not the whole stair's.
    BuzaiSettei.BuzaiKiten = 4;
    stair(20, 200, 2.9);
    EXPECT_TRUE(IsLine(line(1), -15, -52.5, -15, 52.5));
}

TEST_F(StairPlan, TheDialogsStairAtOneToFifty)
{
    // Tread and riser 200, flight and landing 1000, gap 200, storey 2.9 m.
    const double s = 50;
    keisan(20, 0, 0, 0, 200 / s, 200 / s, 1000 / s, 1000 / s, 2.9 / s, 200 / s);
    ASSERT_EQ(count(), 21u);
    EXPECT_TRUE(IsLine(line(1), 0, 0, 0, 44));
    EXPECT_EQ(risersFrom(0, 20), (std::vector<double>{20, 24, 28, 32, 36, 40, 44, 48}));
    EXPECT_EQ(risersFrom(24, 44), (std::vector<double>{20, 24, 28, 32, 36, 40, 44}));
}

TEST_F(StairPlan, TheWholePlanTurnsAboutTheAnchoredCorner)
{
    stair(21, 200, 2.9, 90, 100, 50);
    // The run points along +y, the flight's width to -x.
    EXPECT_TRUE(IsLine(line(2), 100, 60, 50, 60));
    EXPECT_TRUE(IsLine(line(16), 100, 50, 100, 190));
    BuzaiSettei.BuzaiKiten = 8; // the corner at the run's far end
    stair(21, 200, 2.9, 90, 100, 50);
    EXPECT_TRUE(IsLine(line(16), 100, -90, 100, 50));
}

TEST_F(StairPlan, SizesNoStairIsDrawnFrom)
{
    struct Case {
        uint8_t kind;
        double R, Hs;
        const char16_t* why;
    } const cases[] = {
        {21, 0, 2.9, u"蹴上が0以下のため階段を作図できません"},
        {22, -5, 2.9, u"蹴上が0以下のため階段を作図できません"},
        {21, 200, 0, u"階高が0以下のため階段を作図できません"},
        {20, 200, -1, u"階高が0以下のため階段を作図できません"},
        // A riser far below the storey would ask for millions of lines.
        {21, 1e-6, 2.9, u"段数が10000を超えるため階段を作図できません"},
        {21, 0.2, 2.0001, u"段数が10000を超えるため階段を作図できません"},
        {21, 1e9, 2.9, u"段数が1未満のため階段を作図できません"},
        // A stair turning back has a riser in each flight.
        {20, 200, 0.2, u"段数が2未満のため折り返り階段を作図できません"},
    };
    for (const Case& c : cases) {
        stair(21, 200, 2.9);
        ASSERT_GT(count(), 0u);
        stair(c.kind, c.R, c.Hs);
        EXPECT_EQ(count(), 0u) << int(c.kind) << " " << c.R << " " << c.Hs;
        EXPECT_EQ(obj.FKeisanMsg, QString::fromUtf16(c.why)) << int(c.kind) << " " << c.R;
    }
    // 10000 risers exactly are still drawn.
    stair(21, 0.2, 2.0);
    EXPECT_EQ(count(), 10002u);
    EXPECT_TRUE(obj.FKeisanMsg.isEmpty());
}

} // namespace

} // namespace stair_plan_figure_test
