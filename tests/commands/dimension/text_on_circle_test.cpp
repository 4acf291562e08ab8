// Text on a circle (the chain's sub-type 12): where each character of the
// leader text stands, how it is turned, which way round it runs, and what
// builds nothing.

#include "commands/dimension/chain_dimension_object.h"

#include "kernel/geometry/points.h"
#include "model/command_settings.h"
#include "model/dimension_settings.h"
#include "model/main_settings_records.h"
#include "model/store_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace text_on_circle_test {

namespace {

using storetest::Circle;
using storetest::Line;
using storetest::Point;

constexpr double kH = 4;  // text height of style 1
constexpr double kWc = 3; // its character width

// The point a text record was anchored at: the middle of its base for
// anchor 1, of the whole text for anchor 6.
Tpointdbl AnchorOf(const Rdata& t, uint8_t anchor)
{
    Tpointdbl p{(t.mx1 + t.mx2) / 2, (t.my1 + t.my2) / 2};
    if (anchor == 6) {
        const double a = t.kakudo * std::numbers::pi / 180;
        p.x -= kH / 2 * std::sin(a);
        p.y += kH / 2 * std::cos(a);
    }
    return p;
}

// Two angles that agree within 1e-9 degrees, also across 0 and 360.
::testing::AssertionResult AngleNear(double a, double b)
{
    const double d = std::remainder(a - b, 360.0);
    if (std::fabs(d) <= 1e-9)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " is not " << b;
}

Tpointdbl OnCircle(double r, double deg)
{
    const double a = deg * std::numbers::pi / 180;
    return {r * std::cos(a), r * std::sin(a)};
}

class TextOnCircle : public ::testing::Test {
protected:
    void SetUp() override
    {
        model::ResetCommandSettings();
        RFirstData11 = RFirstData11Record{};
        styles[1].Haba = 30;
        styles[1].takasa = 40;
        RFirstData11.HikiMoziNo = 1;
        RFirstData11.Enmozi_Aki = 2;
    }
    void TearDown() override
    {
        RFirstData11 = RFirstData11Record{};
        model::ResetCommandSettings();
    }

    // The curve `curve` picked, the start at `a1` degrees on it, a pass point
    // a little beyond it (counter-clockwise or not), the end in direction
    // `a3` at the cursor.
    TRenSunpoSenobj& run(const Rdata& curve, double a1, bool ccw, double a3)
    {
        KomandSet1.RenSunpoKinou = RenSunpoEnMozi;
        obj = std::make_unique<TRenSunpoSenobj>(styles);
        obj->Add(curve.ex1, curve.ey1, true, true, curve);
        obj->Keisan(1, 1, 0, 0, 0, 1);
        const Tpointdbl s = OnCircle(10, a1);
        obj->Add(s.x, s.y, false, false, Rdata{});
        obj->Keisan(3, 3, 0, 0, 0, 1);
        const Tpointdbl p = OnCircle(10, a1 + (ccw ? 5 : -5));
        obj->Add(p.x, p.y, false, false, Rdata{});
        const Tpointdbl e = OnCircle(20, a3);
        obj->Keisan(e.x, e.y, 0, 0, 0, 1);
        return *obj;
    }

    TRRmoziretu2 styles{};
    std::unique_ptr<TRenSunpoSenobj> obj;
};

// Each placement over the same quarter turn, counter-clockwise from 0° to
// 90°: radius, anchor and the turn of the characters.
TEST_F(TextOnCircle, ThePlacementsOutsideAndInside)
{
    struct Case {
        uint8_t type;
        double radius;
        uint8_t anchor;
        double turn; // added to the radial direction
    };
    RFirstData11.HikiMozi = QStringLiteral("ABCD");
    for (const Case& k : {Case{0, 12, 1, -90}, Case{1, 8, 1, 90}, Case{2, 10 + kWc + 2, 6, 0},
                          Case{3, 10 - kWc - 2, 6, 0}, Case{7, 10, 0, 0}}) {
        SCOPED_TRACE(int(k.type));
        RFirstData11.Enmozi_Type = k.type;
        const TRenSunpoSenobj& o = run(Circle(0, 0, 10), 0, true, 90);
        ASSERT_EQ(o.SenData.size(), 4u);
        EXPECT_EQ(o.StrData, (QStringList{"A", "B", "C", "D"}));
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const Rdata& t = o.SenData[i];
            EXPECT_EQ(t.ztyp, DrMozi);
            EXPECT_EQ(t.s, i);
            EXPECT_EQ(t.no, 1);
            const double theta = 30.0 * i;
            EXPECT_TRUE(AngleNear(t.kakudo, theta + k.turn));
            if (k.anchor == 0) {
                const Tpointdbl want = OnCircle(k.radius, theta);
                EXPECT_NEAR(t.mx1, want.x, 1e-9);
                EXPECT_NEAR(t.my1, want.y, 1e-9);
                continue;
            }
            const Tpointdbl at = AnchorOf(t, k.anchor);
            const Tpointdbl want = OnCircle(k.radius, theta);
            EXPECT_NEAR(at.x, want.x, 1e-9);
            EXPECT_NEAR(at.y, want.y, 1e-9);
        }
    }
}

// The pass point chooses the way round; clockwise turns vertical characters
// over. The end on the start ray takes the whole circle, the last
// character on the first.
TEST_F(TextOnCircle, WhichWayRoundAndHowFar)
{
    struct Case {
        double a1;
        bool ccw;
        double a3;
        double step; // degrees between characters
        double flip;
    };
    RFirstData11.HikiMozi = QStringLiteral("ABCDE");
    RFirstData11.Enmozi_Type = 2;
    for (const Case& k : {Case{0, true, 120, 30, 0}, Case{300, true, 60, 30, 0},
                          Case{0, false, 240, -30, 180}, Case{60, false, 300, -30, 180},
                          Case{45, true, 45, 90, 0}, Case{45, false, 45, 90, 180}}) {
        SCOPED_TRACE(testing::Message() << k.a1 << (k.ccw ? " ccw " : " cw ") << k.a3);
        const TRenSunpoSenobj& o = run(Circle(0, 0, 10), k.a1, k.ccw, k.a3);
        ASSERT_EQ(o.SenData.size(), 5u);
        for (int i = 0; i < 5; ++i) {
            EXPECT_TRUE(AngleNear(o.SenData[i].kakudo, k.a1 + i * k.step + k.flip)) << i;
        }
    }
    const TRenSunpoSenobj& whole = run(Circle(0, 0, 10), 45, true, 45);
    EXPECT_NEAR(whole.SenData.front().mx1, whole.SenData.back().mx1, 1e-9);
    EXPECT_NEAR(whole.SenData.front().my1, whole.SenData.back().my1, 1e-9);
}

TEST_F(TextOnCircle, OneCharacterNoCircleOrTheWrongPickCountBuildNothing)
{
    RFirstData11.HikiMozi = QStringLiteral("A");
    EXPECT_TRUE(run(Circle(0, 0, 10), 0, true, 90).SenData.empty());
    // A pair of surrogates is one character, too.
    RFirstData11.HikiMozi = QString::fromUcs4(U"\U0001F600");
    EXPECT_TRUE(run(Circle(0, 0, 10), 0, true, 90).SenData.empty());

    RFirstData11.HikiMozi = QStringLiteral("AB");
    for (const Rdata& notACircle : {Line(0, 0, 10, 0), Point(0, 0)}) {
        SCOPED_TRACE(int(notACircle.ztyp));
        EXPECT_TRUE(run(notACircle, 0, true, 90).SenData.empty());
    }

    // Two picks leave what there was; one pick empties it.
    TRenSunpoSenobj& o = run(Circle(0, 0, 10), 0, true, 90);
    ASSERT_EQ(o.SenData.size(), 2u);
    o.Back();
    o.Keisan(0, 20, 0, 0, 0, 1);
    EXPECT_EQ(o.SenData.size(), 2u);
    o.Back();
    o.Keisan(0, 20, 0, 0, 0, 1);
    EXPECT_TRUE(o.SenData.empty());
    EXPECT_TRUE(o.StrData.isEmpty());
    EXPECT_EQ(o.K_j, -1);
}

TEST_F(TextOnCircle, AnEmptyTextIsUntitled)
{
    const TRenSunpoSenobj& o = run(Circle(0, 0, 10), 0, true, 90);
    EXPECT_EQ(o.StrData, (QStringList{QStringLiteral(u"無"), QStringLiteral(u"題")}));
    EXPECT_EQ(o.SenData.size(), 2u);
}

// Outside the Basic Multilingual Plane a character is two UTF-16 units; it
// stays one character with one record, and counts once for the spacing.
TEST_F(TextOnCircle, ACharacterBeyondTheBasicPlaneStaysWhole)
{
    const QString face = QString::fromUcs4(U"\U0001F600");
    RFirstData11.HikiMozi = QStringLiteral("A") + face + QStringLiteral("B");
    const TRenSunpoSenobj& o = run(Circle(0, 0, 10), 0, true, 90);
    ASSERT_EQ(o.SenData.size(), 3u);
    EXPECT_EQ(o.StrData, (QStringList{"A", face, "B"}));
    EXPECT_EQ(o.SenData[1].s, 1);
    EXPECT_TRUE(AngleNear(o.SenData[1].kakudo, 45 - 90)) << "halfway: two steps of 45";
}

// On an ellipse the characters stand on the rays from its centre, not on
// the normals of the curve.
TEST_F(TextOnCircle, OnAnEllipseTheCharactersStandRadial)
{
    Rdata e = Circle(0, 0, 10);
    e.henpei = 0.5;
    RFirstData11.HikiMozi = QStringLiteral("ABCD");
    RFirstData11.Enmozi_Aki = 0;
    const TRenSunpoSenobj& o = run(e, 0, true, 90);
    ASSERT_EQ(o.SenData.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Tpointdbl at = AnchorOf(o.SenData[i], 1);
        const double dir = VectorAngleDeg(0, 0, at.x, at.y);
        EXPECT_NEAR(dir, 30.0 * i, 1e-6) << "on the ray of its step";
        EXPECT_TRUE(AngleNear(o.SenData[i].kakudo, dir - 90));
        // On the ellipse x²/100 + y²/25 = 1.
        EXPECT_NEAR(at.x * at.x / 100 + at.y * at.y / 25, 1, 1e-9);
    }
}

} // namespace

} // namespace text_on_circle_test
