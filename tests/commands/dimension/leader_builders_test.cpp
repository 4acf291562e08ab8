// The chain's leaders: the leader line with shelf, mark, balloon and text
// (sub-type 9) and the leader between two points (sub-type 8), computed
// from their picks, the cursor and the leader settings.

#include "commands/dimension/chain_dimension_helpers.h"
#include "commands/dimension/chain_dimension_object.h"
#include "commands/dimension/chain_value_texts.h"

#include "kernel/geometry/points.h"
#include "model/command_settings.h"
#include "model/dimension_settings.h"
#include "model/main_settings_records.h"
#include "model/store_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

namespace leader_builders_test {

namespace {

using storetest::Point;

// Builds leaders from picks and a cursor position and checks the records in SenData and the texts
// in StrData. The settings live in globals, so a test sets them before it calls leader() or
// twoPoint(), which make a new object and run its computations. A plain leader holds the leader
// line, the shelf and two mark slots, then, if there is text, a balloon, the branch lines and the
// texts. A two-point leader holds two lines, their connecting line, four arrow slots and the text.
// Tests read these records by fixed index, so unused slots must keep their place.
constexpr double kEps = 1e-9;

// An unused slot is a line with both ends at the origin. A line shrunk to some other point does
// not count, so this fails on slots that have been turned.
bool Empty(const Rdata& r)
{
    return r.ztyp == DrSen && r.x1 == 0 && r.y1 == 0 && r.x2 == 0 && r.y2 == 0;
}

// The ends are compared in order, so a line drawn the other way round fails.
void ExpectLine(const Rdata& l, double x1, double y1, double x2, double y2)
{
    EXPECT_EQ(l.ztyp, DrSen);
    EXPECT_NEAR(l.x1, x1, 1e-6);
    EXPECT_NEAR(l.y1, y1, 1e-6);
    EXPECT_NEAR(l.x2, x2, 1e-6);
    EXPECT_NEAR(l.y2, y2, 1e-6);
}

// Prepares the global settings and one text style, and restores or resets them afterwards. The
// object made last is kept in `obj`.
class Leader : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The command settings and the leader record start from their defaults, so that no value
        // of an earlier test gets into the results.
        model::ResetCommandSettings();
        RFirstData11 = RFirstData11Record{};
        saved = model::SunpoSettei();
        RSunpoSettei s = saved;
        s.YaNagasa = 2;
        s.YaKakudo = 15;
        model::SetSunpoSettei(s);
        styles[1].Haba = 30;
        styles[1].takasa = 40; // H = 4
        RFirstData11.HikiMoziNo = 1;
        // The shelf length: from a cursor at x 40 the shelf runs to x 45.
        RFirstData11.Hikidasi_L2 = 5;
    }
    void TearDown() override
    {
        model::SetSunpoSettei(saved);
        RFirstData11 = RFirstData11Record{};
        model::ResetCommandSettings();
    }

    // A leader from P1 (10, 10) to the cursor: the first computation
    // prepares, the second draws.
    TRenSunpoSenobj& leader(double x, double y, double kakudo = 0)
    {
        KomandSet1.RenSunpoKinou = RenSunpoHikidasi;
        // Replaces the object of the call before. References into that one, even to a single
        // record, must not be used afterwards.
        obj = std::make_unique<TRenSunpoSenobj>(styles);
        obj->Add(10, 10, false, false, Point(10, 10));
        obj->Keisan(x, y, kakudo, 0, 0, 1);
        obj->Keisan(x, y, kakudo, 0, 0, 1);
        return *obj;
    }

    // A two-point leader over the point picks (0, 0) and (10, 0), arrow
    // level at y 10, text level at the cursor.
    TRenSunpoSenobj& twoPoint(double x, double y)
    {
        KomandSet1.RenSunpoKinou = RenSunpoHikidasi2ten;
        obj = std::make_unique<TRenSunpoSenobj>(styles);
        // After each of the first two picks the object computes at the place of the next one
        // before that is added. The text level is then computed twice, as in leader().
        obj->Add(0, 0, true, false, Point(0, 0));
        obj->Keisan(10, 0, 0, 0, 0, 1);
        obj->Add(10, 0, true, false, Point(10, 0));
        obj->Keisan(5, 10, 0, 0, 0, 1);
        obj->Add(5, 10, true, false, Point(5, 10));
        obj->Keisan(x, y, 0, 0, 0, 1);
        obj->Keisan(x, y, 0, 0, 0, 1);
        return *obj;
    }

    // Measured in style 1, which HikiMoziNo selects for the leader text.
    double width(const QString& t) const { return Mozi_Nagasa(t, styles[1]); }

    RSunpoSettei saved;
    TRRmoziretu2 styles{};
    std::unique_ptr<TRenSunpoSenobj> obj;
};

TEST_F(Leader, StartValuesOfTheUnstoredSettings)
{
    // A fresh record, because SetUp has already changed the global one.
    const RFirstData11Record r;
    EXPECT_TRUE(r.HikiMozi.isEmpty());
    EXPECT_EQ(r.Hikidasi_sunType, 2);
    EXPECT_EQ(r.Enmozi_Type, 0);
    EXPECT_EQ(r.Enmozi_Aki, 2.0);
}

// Every side (and automatic), branch setting and end mark with three pieces
// of text: the leader, shelf, mark, two branch lines and three texts.
TEST_F(Leader, ThreePiecesOverSidesBranchesAndMarks)
{
    // Two dots separate the pieces.
    RFirstData11.HikiMozi = QStringLiteral("A..BB..CCC");
    RFirstData11.Hikidasi_r = 1;
    // Side 0 is automatic, 1 right, 2 left, 3 up and 4 down. With three branch settings and five
    // marks this makes 75 combinations.
    for (int side = 0; side <= 4; ++side)
        for (int moichi = 0; moichi <= 2; ++moichi)
            for (int mark = 0; mark <= 4; ++mark) {
                SCOPED_TRACE(testing::Message() << "side " << side << " branch " << moichi
                                                << " mark " << mark);
                RFirstData11.Hikidasi_Muki = static_cast<uint8_t>(side);
                RFirstData11.Hikidasi_Moichi = static_cast<uint8_t>(moichi);
                RFirstData11.Hikidasi_Type = static_cast<uint8_t>(mark);
                const TRenSunpoSenobj& o = leader(40, 30);
                // Leader, shelf, two mark slots, balloon, two branch lines and three texts. An
                // ASSERT, because indices up to 9 are read below.
                ASSERT_EQ(o.SenData.size(), 10u);
                EXPECT_EQ(o.StrData, (QStringList{"A", "BB", "CCC"}));
                const Rdata& lead = o.SenData[0];
                const Rdata& shelf = o.SenData[1];
                EXPECT_NEAR(lead.x2, 40, kEps);
                EXPECT_NEAR(lead.y2, 30, kEps);
                EXPECT_EQ(shelf.x1, lead.x2);
                EXPECT_EQ(shelf.y1, lead.y2);
                const int s = side == 0 ? 1 : side; // the cursor lies up and right
                // Of these four comparisons exactly one may hold, so the shelf is also checked to
                // be level or upright. The small margin keeps rounding from counting as a
                // direction.
                EXPECT_EQ(shelf.x2 > shelf.x1 + kEps, s == 1);
                EXPECT_EQ(shelf.x2 < shelf.x1 - kEps, s == 2);
                EXPECT_EQ(shelf.y2 > shelf.y1 + kEps, s == 3);
                EXPECT_EQ(shelf.y2 < shelf.y1 - kEps, s == 4);
                const Rdata &m2 = o.SenData[2], &m3 = o.SenData[3];
                switch (mark) {
                case 0: EXPECT_TRUE(Empty(m2) && Empty(m3)); break;
                case 1:
                    EXPECT_EQ(m2.ztyp, DrSen);
                    EXPECT_NEAR(PointDistance(m2.x1, m2.y1, 10, 10), 0, kEps);
                    EXPECT_NEAR(PointDistance(m3.x1, m3.y1, 10, 10), 0, kEps);
                    // Both arrow lines start at the pick, and their far ends lie 2 x 2 x sin(15
                    // degrees), about 1.04 mm, apart.
                    EXPECT_NEAR(PointDistance(m2.x2, m2.y2, m3.x2, m3.y2),
                                2 * 2 * std::sin(15 * std::numbers::pi / 180), 1e-9);
                    break;
                case 2:
                    EXPECT_NEAR(PointDistance(m2.x1, m2.y1, m2.x2, m2.y2), 2, 1e-9);
                    EXPECT_TRUE(Empty(m3));
                    break;
                case 3:
                    EXPECT_EQ(m2.ztyp, Dren);
                    EXPECT_EQ(m2.r, 1);
                    // The leader starts on the circle's rim, one radius (Hikidasi_r = 1) from the
                    // pick.
                    EXPECT_NEAR(PointDistance(lead.x1, lead.y1, 10, 10), 1, 1e-9);
                    EXPECT_TRUE(Empty(m3));
                    break;
                case 4:
                    EXPECT_EQ(m2.ztyp, DrTen);
                    EXPECT_TRUE(Empty(m3));
                    break;
                }
                EXPECT_EQ(o.SenData[4].ztyp, Dren);
                // Without a balloon the slot still holds a circle, of radius 0, and the records
                // after it keep their index.
                EXPECT_EQ(o.SenData[4].r, 0);
                for (int i = 5; i <= 6; ++i) {
                    const Rdata& b = o.SenData[i];
                    EXPECT_EQ(b.ztyp, DrSen);
                    // Branch setting 2 draws no branch lines. Their slots stay as lines of no
                    // length at the pick, so the texts still start at index 7.
                    if (moichi == 2)
                        ExpectLine(b, 10, 10, 10, 10);
                    else
                        EXPECT_GT(PointDistance(b.x1, b.y1, b.x2, b.y2), 0);
                }
                for (int i = 0; i < 3; ++i) {
                    EXPECT_EQ(o.SenData[7 + i].ztyp, DrMozi);
                    // The text's index in StrData.
                    EXPECT_EQ(o.SenData[7 + i].s, i);
                    EXPECT_EQ(o.SenData[7 + i].no, 1);
                    // Beside an upright shelf the texts run upwards.
                    EXPECT_EQ(o.SenData[7 + i].kakudo, (s >= 3 ? 90 : 0));
                }
            }
}

TEST_F(Leader, SingleLineSitsBeyondTheShelfEnd)
{
    RFirstData11.HikiMozi = QStringLiteral("AB");
    const TRenSunpoSenobj& o = leader(40, 30);
    ASSERT_EQ(o.SenData.size(), 6u);
    ExpectLine(o.SenData[0], 10, 10, 40, 30);
    ExpectLine(o.SenData[1], 40, 30, 45, 30);
    const Rdata& t = o.SenData[5];
    EXPECT_EQ(t.ztyp, DrMozi);
    EXPECT_NEAR(t.mx1, 46, 1e-9); // anchor 8, 1.0 beyond the shelf
    // Half the text height below the shelf: 30 - 4 / 2 = 28, so the text is centred on the shelf's
    // level.
    EXPECT_NEAR(t.my1, 28, 1e-9);
    EXPECT_EQ(o.StrData, QStringList{"AB"});
}

// Three lines to the right of the shelf (pitch 4, text height 4): the
// branch lines stop at the leader line, and the line at the shelf has none.
TEST_F(Leader, MultiLinePlacement)
{
    struct Case {
        double cy;         // cursor (40, cy)
        uint8_t branches;  // Hikidasi_Moichi
        double textY[3];   // base y of the three texts
        double branchY[2]; // y of the two branch lines
    };
    RFirstData11.HikiMozi = QStringLiteral("A..BB..CCC");
    // With the cursor above the pick the first text is centred on the shelf (30 - 2 = 28) and the
    // others go down from it. Below the pick the last one is at the shelf (-10 - 2 = -12) and the
    // others stand above it. The stack thus grows back toward the pick. Setting 2 centres the
    // whole stack, so the middle text gets 28. Branch lines run at the middle height of their
    // text: 24 + 2 = 26.
    for (const Case& k : {Case{30, 0, {28, 24, 20}, {26, 22}},
                          Case{-10, 0, {-4, -8, -12}, {-2, -6}},
                          Case{30, 2, {32, 28, 24}, {10, 10}}}) {
        SCOPED_TRACE(testing::Message() << k.cy << " " << int(k.branches));
        RFirstData11.Hikidasi_Moichi = k.branches;
        const TRenSunpoSenobj& o = leader(40, k.cy);
        ASSERT_EQ(o.SenData.size(), 10u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(o.SenData[7 + i].mx1, 46, 1e-9) << i;
            EXPECT_NEAR(o.SenData[7 + i].my1, k.textY[i], 1e-9) << i;
        }
        for (int i = 0; i < 2; ++i) {
            const double y = k.branchY[i];
            if (k.branches == 2) {
                ExpectLine(o.SenData[5 + i], 10, 10, 10, 10);
                continue;
            }
            // Where the leader line from (10, 10) to (40, cy) crosses y.
            const double x = 10 + (y - 10) / (k.cy - 10) * 30;
            // For the first case at y 26, x is 10 + 16 / 20 x 30 = 34. The branch ends at x 45,
            // level with the end of the shelf.
            ExpectLine(o.SenData[5 + i], x, y, 45, y);
        }
    }
}

// Left of the shelf the lines are right-aligned, unless the alignment
// setting asks for left alignment whatever the side.
TEST_F(Leader, AlignmentLeftOfTheShelf)
{
    RFirstData11.HikiMozi = QStringLiteral("A..BB");
    // Width of the longest piece, which sets the common left edge when the texts are left-aligned.
    const double W = width(QStringLiteral("BB"));
    for (const uint8_t soroe : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(int(soroe));
        RFirstData11.Hikidasi_Soroe = soroe;
        const TRenSunpoSenobj& o = leader(-20, 30);
        ASSERT_EQ(o.SenData.size(), 8u);
        ExpectLine(o.SenData[1], -20, 30, -25, 30);
        for (int i = 0; i < 2; ++i) {
            const Rdata& t = o.SenData[6 + i];
            const double w = width(o.StrData[i]);
            // The text block ends 1 mm beyond the shelf end, at x -26. Right-aligned, "A" is 1.5
            // mm wide and starts at -27.5. Left-aligned, both pieces start at -26 - W.
            EXPECT_NEAR(t.mx1, -26 - (soroe == 1 ? W : w), 1e-9) << i;
            EXPECT_NEAR(t.my1, 28 - 4 * i, 1e-9) << i;
        }
    }
}

TEST_F(Leader, ABalloonCentresTheSingleLine)
{
    RFirstData11.HikiMozi = QStringLiteral("AB");
    RFirstData11.Hikidasi_Brunr = 3;
    const TRenSunpoSenobj& o = leader(40, 30);
    const Rdata& balloon = o.SenData[4];
    EXPECT_EQ(balloon.ztyp, Dren);
    // The circle touches the end of the shelf: 45 + 3 = 48.
    EXPECT_NEAR(balloon.ex1, 48, 1e-9);
    EXPECT_NEAR(balloon.ey1, 30, 1e-9);
    EXPECT_EQ(balloon.r, 3);
    const Rdata& t = o.SenData[5];
    // The text is centred on the balloon, instead of starting 1 mm beyond the shelf as it does
    // without one.
    EXPECT_NEAR((t.mx1 + t.mx2) / 2, 48, 1e-9);
    EXPECT_NEAR(t.my1, 28, 1e-9);
}

TEST_F(Leader, TextSplitting)
{
    struct Case {
        const char* text;
        QStringList placed;
        size_t records;
    };
    // Placing stops at the first empty or blank piece: "..A..B" places nothing and "A.. ..B" just
    // the A. A dollar sign does not split. Without text there are four records; n texts make 4 +
    // 2n, for the balloon, n - 1 branch lines and the texts.
    for (const Case& k : {Case{"A$B", {"A$B"}, 6}, Case{"..A..B", {}, 4},
                          Case{"A.. ..B", {"A"}, 6}, Case{"A..B", {"A", "B"}, 8}}) {
        SCOPED_TRACE(k.text);
        RFirstData11.HikiMozi = QString::fromUtf8(k.text);
        const TRenSunpoSenobj& o = leader(40, 30);
        EXPECT_EQ(o.StrData, k.placed);
        EXPECT_EQ(o.SenData.size(), k.records);
        // Without text the last record is a mark slot, so the check would not apply.
        if (k.records > 4) {
            EXPECT_EQ(o.SenData.back().ztyp, DrMozi);
        }
    }
}

TEST_F(Leader, ABlankPieceStillCountsForTheWidth)
{
    RFirstData11.HikiMozi = QStringLiteral("A.. ..BBBBBBBB");
    RFirstData11.Hikidasi_Moichi = 1; // the shelf runs to the end of the widest text
    const TRenSunpoSenobj& o = leader(40, 30);
    EXPECT_EQ(o.StrData, QStringList{"A"});
    // The eight letters stand after the blank piece and are not placed, yet their width still sets
    // the end of the shelf.
    EXPECT_NEAR(o.SenData[1].x2, 45 + width(QStringLiteral("BBBBBBBB")), 1e-9);
}

TEST_F(Leader, TwentyOnePiecesAtMost)
{
    QStringList pieces;
    // Four pieces more than are placed.
    for (int i = 0; i < 25; ++i)
        pieces << QString::number(i);
    RFirstData11.HikiMozi = pieces.join(QStringLiteral(".."));
    const TRenSunpoSenobj& o = leader(40, 30);
    EXPECT_EQ(o.StrData, pieces.mid(0, 21));
    // 4 + 2 x 21 = 46 records: the branch lines stop at the limit together with the texts.
    EXPECT_EQ(o.SenData.size(), 4u + 2 * 21);
}

TEST_F(Leader, AngleStepAndFixedLength)
{
    RFirstData11.Hikidasi_L1 = 10;
    EXPECT_NEAR(leader(40, 30).SenData[0].x2, 40, kEps) << "a step of 0 ignores the length";
    // The cursor lies at about 33.7 degrees from the pick. With a step of 45 the leader takes 45
    // degrees, and the length of 10 now applies, so it ends at about (17.07, 17.07).
    RFirstData11.Hikidasi_kakudo = 45;
    const Rdata& l = leader(40, 30).SenData[0];
    EXPECT_NEAR(l.x2, 10 + 10 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(l.y2, 10 + 10 / std::sqrt(2.0), 1e-9);
}

TEST_F(Leader, ACircleMarkLargerThanTheLeaderStartsBeyondItsEnd)
{
    RFirstData11.Hikidasi_Type = 3;
    // The leader is about 36 mm long, much less than this radius.
    RFirstData11.Hikidasi_r = 100;
    const Rdata& l = leader(40, 30).SenData[0];
    EXPECT_NEAR(PointDistance(l.x1, l.y1, 10, 10), 100, 1e-9);
    // The start is not held back at the leader's end: it lies 100 mm from the pick, past the end
    // at 36.
    EXPECT_GT(PointDistance(l.x1, l.y1, 10, 10), PointDistance(l.x2, l.y2, 10, 10));
}

TEST_F(Leader, TheDrawingAngleTurnsAllButPoints)
{
    RFirstData11.HikiMozi = QStringLiteral("AB");
    RFirstData11.Hikidasi_Type = 4;
    // Turned back by 90 degrees about the pick (10, 10), the cursor (10, 40) becomes (40, 10).
    const TRenSunpoSenobj& o = leader(10, 40, 90);
    // Turned frame: the cursor at (40, 10), the shelf to its right; back
    // in the drawing it points up.
    ExpectLine(o.SenData[0], 10, 10, 10, 40);
    ExpectLine(o.SenData[1], 10, 40, 10, 45);
    EXPECT_EQ(o.SenData[2].ztyp, DrTen);
    EXPECT_NEAR(o.SenData[2].tx1, 10, kEps);
    // The free slot turns too and keeps no length: the commit leaves it out.
    const Rdata& free = o.SenData[3];
    // The unused slot began at the origin. Turned by 90 degrees about (10, 10), it lands on (20,
    // 0), so Empty() would no longer recognise it.
    EXPECT_EQ(free.ztyp, DrSen);
    EXPECT_EQ(free.x1, free.x2);
    EXPECT_EQ(free.y1, free.y2);
    EXPECT_NEAR(free.x1, 20, 1e-9);
    EXPECT_NEAR(free.y1, 0, 1e-9);
    EXPECT_TRUE(RenSunpoDrawsNothing(free));
    EXPECT_EQ(o.SenData[5].kakudo, 90);
    // In the turned frame the text starts at (46, 8), which is 36 along and 2 below the pick. The
    // turn makes that 2 to the right and 36 up: (12, 46).
    EXPECT_NEAR(o.SenData[5].mx1, 12, 1e-9);
    EXPECT_NEAR(o.SenData[5].my1, 46, 1e-9);
}

TEST_F(Leader, TheFirstComputationOnlyPrepares)
{
    KomandSet1.RenSunpoKinou = RenSunpoHikidasi;
    RFirstData11.HikiMozi = QStringLiteral("AB");
    // Built by hand, because leader() runs both computations.
    TRenSunpoSenobj o(styles);
    o.Add(10, 10, false, false, Point(10, 10));
    o.Keisan(40, 30, 0, 0, 0, 1);
    // The count after preparing is not the final one: the drawn leader with this text has six
    // records. The text list, however, is already filled.
    ASSERT_EQ(o.SenData.size(), 5u);
    for (const Rdata& r : o.SenData)
        EXPECT_TRUE(Empty(r));
    EXPECT_EQ(o.StrData, QStringList{"AB"});
}

TEST_F(Leader, TurningALeaderLine)
{
    struct Case {
        double x1, y1, x2, y2, ang;
        double cx, cy, g; // the centre chosen and the new direction
    };
    for (const Case& k : {Case{0, 10, 0, 30, 10, 0, 0, 100},   // along its own pick: about it
                          Case{0, 30, 0, 10, 10, 10, 0, 145}}) { // pointing back: the other pick
        SCOPED_TRACE(k.g);
        double x1 = k.x1, y1 = k.y1, x2 = k.x2, y2 = k.y2;
        // The picks are (0, 0) and (10, 0). The line's ends go in and come back turned through the
        // same variables, with the second end passed last.
        TRenSunpoSenobj::HikisenKaiten(x1, y1, 0, 0, 10, 0, k.ang, x2, y2);
        // Measured from the case's own values, as x1 to y2 have already been changed by the call.
        const double d1 = PointDistance(k.cx, k.cy, k.x1, k.y1);
        const double d2 = PointDistance(k.cx, k.cy, k.x2, k.y2);
        // The new direction is the one from the centre to the line's second end, plus the angle.
        // From (10, 0) to (0, 10) that is 135 + 10 = 145. Both ends then lie on this one ray, at
        // their old distances from the centre.
        const double a = k.g * std::numbers::pi / 180;
        EXPECT_NEAR(x1, k.cx + d1 * std::cos(a), 1e-9);
        EXPECT_NEAR(y1, k.cy + d1 * std::sin(a), 1e-9);
        EXPECT_NEAR(x2, k.cx + d2 * std::cos(a), 1e-9);
        EXPECT_NEAR(y2, k.cy + d2 * std::sin(a), 1e-9);
    }
}

TEST_F(Leader, TwoPointLeaderAtAngleZeroRunsAlongTheExtensionLines)
{
    RFirstData11.Hikidasi_Type2 = 1;
    const TRenSunpoSenobj& o = twoPoint(5, 30);
    ASSERT_EQ(o.SenData.size(), 8u);
    const Rdata &a = o.SenData[0], &b = o.SenData[1];
    // Minimum and maximum, so that the test does not depend on which of the two lines comes first.
    EXPECT_NEAR(std::min(a.x1, b.x1), 0, 1e-9);
    EXPECT_NEAR(std::max(a.x1, b.x1), 10, 1e-9);
    for (const Rdata* l : {&a, &b}) {
        EXPECT_NEAR(l->x1, l->x2, 1e-9);
        // The lines start at the arrow level, y 10, and end at the text level, y 30.
        EXPECT_NEAR(l->y1, 10, 1e-9);
        EXPECT_NEAR(l->y2, 30, 1e-9);
    }
    // The third record joins the ends of the two lines at the text level.
    ExpectLine(o.SenData[2], a.x2, a.y2, b.x2, b.y2);
    // Setting 1 puts an arrow of two lines at both leader lines, which fills all four slots.
    for (int i = 3; i <= 6; ++i)
        EXPECT_FALSE(Empty(o.SenData[i])) << i;
    const Rdata& t = o.SenData[7];
    EXPECT_EQ(t.ztyp, DrMozi);
    EXPECT_EQ(t.kakudo, 0);
    EXPECT_EQ(t.s, 0);
    // sunType 2 with no leader text keeps the distance prepared at first.
    EXPECT_EQ(o.StrData, QStringList{SunpoAtai_Mozi(10, model::SunpoSettei())});
}

TEST_F(Leader, TwoPointLeaderLinesCloseInTowardTheText)
{
    RFirstData11.Hikidasi_kakudo = 10;
    const TRenSunpoSenobj& o = twoPoint(5, 20);
    const Rdata &a = o.SenData[0], &b = o.SenData[1];
    // Each line turns about its own pick at y 0. Its end 20 mm away moves inward by 20 x sin(10
    // degrees), about 3.47 mm.
    const double lean = 20 * std::sin(10 * std::numbers::pi / 180);
    EXPECT_NEAR(PointDistance(a.x2, a.y2, b.x2, b.y2), 10 - 2 * lean, 1e-9);
    // The arrow level is half as far from the picks, so each line has moved in by half as much
    // there: about 6.53 mm remain between them, against 3.05 at the text.
    EXPECT_NEAR(PointDistance(a.x1, a.y1, b.x1, b.y1), 10 - 2 * lean / 2, 1e-9);
}

TEST_F(Leader, TwoPointLeaderTextAndArrows)
{
    struct Case {
        uint8_t arrows;
        bool filled[4]; // slots 3-6
        uint8_t style;
    };
    RFirstData11.HikiMoziNo = 1;
    // Settings 2 and 3 fill two slots and leave the other two empty, though in place, so the text
    // stays at index 7.
    for (const Case& k : {Case{0, {false, false, false, false}, 0},
                          Case{1, {true, true, true, true}, 1},
                          Case{2, {true, true, false, false}, 1},
                          Case{3, {true, true, false, false}, 1}}) {
        SCOPED_TRACE(int(k.arrows));
        RFirstData11.Hikidasi_Type2 = k.arrows;
        RSunpoSettei s = model::SunpoSettei();
        // Differs from HikiMoziNo, so the style number of the text shows which setting was used: 0
        // without arrows, 1 with them.
        s.strNo = 0;
        model::SetSunpoSettei(s);
        const TRenSunpoSenobj& o = twoPoint(5, 30);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(!Empty(o.SenData[3 + i]), k.filled[i]) << 3 + i;
        EXPECT_EQ(o.SenData[7].no, k.style);
    }
    struct Text {
        uint8_t sunType;
        const char* mozi;
        QString shown;
    };
    // Formatted by the same function under the same settings, so the test does not depend on how
    // numbers are written.
    const QString value = SunpoAtai_Mozi(10, model::SunpoSettei());
    // Type 0 shows nothing, 1 the measured distance even when a leader text is set, and 2 the
    // leader text, or the distance when that text is empty.
    for (const Text& k : {Text{0, "X", QString()}, Text{1, "X", value}, Text{2, "X", "X"},
                          Text{2, "", value}}) {
        SCOPED_TRACE(k.mozi);
        RFirstData11.Hikidasi_sunType = k.sunType;
        RFirstData11.HikiMozi = QString::fromUtf8(k.mozi);
        // Even for type 0 the list has one entry, an empty string, which the text record can refer
        // to.
        EXPECT_EQ(twoPoint(5, 30).StrData, QStringList{k.shown});
    }
}

} // namespace

} // namespace leader_builders_test
