// The division marks on a line (draw type 11) of continuous drawing.

#include "continuous_fixture.h"

#include "platform/message_box.h"

#include <cmath>

namespace draw_continuous_division_line_test {

namespace {

using continuoustest::Ends;
using continuoustest::LinesAre;

// The two lengths give a mark 5 to the left of the segment and 5 to its right on paper. A test
// that changes the scale must set them again, because they are real lengths.
class DivisionLine : public continuoustest::DrawTypeFixture<11> {
protected:
    void SetUp() override
    {
        // The base class has to set up first, so that the two lengths assigned next are the ones
        // in force.
        DrawTypeFixture<11>::SetUp();
        KomandSet1.Wsen_kankaku1 = 5; // on paper at 1:1
        KomandSet1.Wsen_kankaku2 = 5;
    }
};

TEST_F(DivisionLine, MarksStandAtTheDivisionsOfTheSegment)
{
    // A pitch of 0 lets the count divide the segment: mark i stands at i/count of its length, so
    // count 4 on 100 gives 25, 50 and 75. A positive pitch takes over from the count. The wanted
    // ends run from the left of the drawing direction to its right.
    struct Case {
        const char* what;
        uint16_t count;
        // The ratio scales a mark's length linearly along the segment, from 1 at the start to the
        // ratio at the end. With 0.5, the mark a quarter of the way has 5 * (1 - 0.5 * 0.25) =
        // 4.375 on either side.
        double pitch, w1, ratio;
        Tpointdbl cursor;
        std::vector<Ends> want;
    } const cases[] = {
        {"count 4", 4, 0, 5, 1, {100, 0}, {{25, 5, 25, -5}, {50, 5, 50, -5}, {75, 5, 75, -5}}},
        {"converging to half", 4, 0, 5, 0.5, {100, 0},
         {{25, 4.375, 25, -4.375}, {50, 3.75, 50, -3.75}, {75, 3.125, 75, -3.125}}},
        {"growing", 2, 0, 5, 2, {100, 0}, {{50, 7.5, 50, -7.5}}},
        {"pitch 30", 3, 30, 5, 1, {100, 0}, {{30, 5, 30, -5}, {60, 5, 60, -5}, {90, 5, 90, -5}}},
        {"pitch 25: no mark on the end", 3, 25, 5, 1, {100, 0},
         {{25, 5, 25, -5}, {50, 5, 50, -5}, {75, 5, 75, -5}}},
        {"a pitch under 0.0001 is the count", 2, 0.0001, 5, 1, {100, 0}, {{50, 5, 50, -5}}},
        {"upwards: the left lies at -x", 2, 0, 5, 1, {0, 100}, {{-5, 50, 5, 50}}},
        {"no left length", 2, 0, 0, 1, {100, 0}, {{50, 0, 50, -5}}},
        {"a segment of no length: across +x", 3, 0, 5, 1, {0, 0}, {{0, 5, 0, -5}, {0, 5, 0, -5}}},
        {"count 1", 1, 0, 5, 1, {100, 0}, {}},
        {"count 0", 0, 0, 5, 1, {100, 0}, {}},
        {"a pitch longer than the segment", 3, 120, 5, 1, {100, 0}, {}},
        {"a negative pitch", 3, -20, 5, 1, {100, 0}, {}},
        {"pitch on a segment of no length", 3, 20, 5, 1, {0, 0}, {}},
    };
    for (const Case& c : cases) {
        KomandSet1.Bunkatu_su = c.count;
        KomandSet1.Bunkatu_pitch = c.pitch;
        // The right length stays at the 5 from SetUp, so the case with no left length still draws
        // its right half, from 0 to -5.
        KomandSet1.Wsen_kankaku1 = c.w1;
        KankyoSet.Syusokuhi = c.ratio;
        // Cls drops the points of the previous case; without it the pick would add a point to the
        // old chain.
        obj.Cls();
        pick({{0, 0}});
        keisan(c.cursor.x, c.cursor.y, 0, 0, 0, 1);
        EXPECT_TRUE(LinesAre(records(), c.want)) << c.what;
        EXPECT_TRUE(obj.FKeisanMsg.isEmpty()) << c.what;
    }
}

TEST_F(DivisionLine, LengthsAndPitchAreRealAndTheMarksMoveWithTheOffset)
{
    KomandSet1.Wsen_kankaku1 = KomandSet1.Wsen_kankaku2 = 50; // 5 at 1:10
    KomandSet1.Bunkatu_pitch = 300;                          // 30 at 1:10
    // The offset shifts a mark to the left of its own direction, not of the segment's. On a
    // segment along +x the mark runs towards -y, whose left is +x, so the mark at 30 moves to 31.
    KomandSet1.Kiten_zure = 10;                              // 1 at 1:10, to the left
    pick({{0, 0}});
    keisan(100, 0, 0, 0, 0, 10);
    EXPECT_TRUE(LinesAre(records(), {{31, 5, 31, -5}, {61, 5, 61, -5}, {91, 5, 91, -5}}))
        << "a mark points left to right: its left is forward along the segment";
    // Downwards the mark runs towards -x and its left is -y, so the shift is again forward, from
    // -30 to -31.
    keisan(0, -100, 0, 0, 0, 10);
    EXPECT_TRUE(LinesAre(records(), {{5, -31, -5, -31}, {5, -61, -5, -61}, {5, -91, -5, -91}}));
}

TEST_F(DivisionLine, EverySegmentIsMarkedAndThePendingOneFollowsTheAngleLock)
{
    KomandSet1.Bunkatu_su = 2;
    // Three picks make two finished segments; the cursor adds a pending third from (10, 20) to (0,
    // 20). That one runs towards -x, so its left is -y and its mark starts at y 15.
    pick({{0, 0}, {10, 0}, {10, 20}});
    keisan(0, 20, 0, 0, 0, 1);
    EXPECT_TRUE(LinesAre(records(), {{5, 5, 5, -5}, {5, 10, 15, 10}, {5, 15, 5, 25}}));
    // The count covers the marks of the two finished segments and leaves out the pending one.
    EXPECT_EQ(obj.KaidanHozonKazu, 2);
    EXPECT_EQ(obj.FLast_point.x, 0);

    // Steps of 45 degrees: the pending segment runs along 45, not to the cursor.
    obj.Cls();
    pick({{0, 0}});
    keisan(10, 9, 0, 45, 0, 1);
    const double h = std::sqrt(2) / 2;
    // The last point is the cursor projected on the 45 degree line: (10 + 9) / 2 = 9.5 for both
    // coordinates.
    const Tpointdbl e = obj.FLast_point;
    EXPECT_NEAR(e.x, e.y, 1e-9);
    EXPECT_NEAR(e.x, 9.5, 1e-9) << "the foot on the locked direction";
    const double mid = e.x / 2;
    // The left of the 45 degree direction is (-h, h), so the mark's ends lie 5h from the middle on
    // both axes.
    EXPECT_TRUE(LinesAre(records(), {{mid - 5 * h, mid + 5 * h, mid + 5 * h, mid - 5 * h}}));

    // With a fixed length too, the pending segment has exactly that length.
    keisan(10, 9, 0, 45, 8, 1);
    EXPECT_NEAR(std::hypot(obj.FLast_point.x, obj.FLast_point.y), 8, 1e-9);
    EXPECT_NEAR(obj.FLast_point.x, 8 * h, 1e-9);
    // A step of 0 ignores the fixed length.
    keisan(10, 9, 0, 0, 8, 1);
    EXPECT_EQ(obj.FLast_point.x, 10);
    EXPECT_EQ(obj.FLast_point.y, 9);
}

TEST_F(DivisionLine, MoreThanTenThousandDivisionsDrawNoMarksAndSayWhy)
{
    // Exactly the most: 9 999 marks on the segment.
    KomandSet1.Bunkatu_su = kMaxDivisions;
    pick({{0, 0}});
    keisan(100, 0, 0, 0, 0, 1);
    EXPECT_EQ(records().size(), size_t(kMaxDivisions - 1));
    EXPECT_TRUE(obj.FKeisanMsg.isEmpty());

    KomandSet1.Bunkatu_su = kMaxDivisions + 1;
    // The picked point is still there, so this move rebuilds the same segment with one division
    // too many and replaces the earlier marks.
    keisan(100, 0, 0, 0, 0, 1);
    EXPECT_TRUE(records().empty());
    EXPECT_FALSE(obj.FKeisanMsg.isEmpty());

    // By pitch only the segment that would get too many goes without.
    KomandSet1.Bunkatu_pitch = 0.01;
    obj.Cls();
    pick({{0, 0}, {0.03, 0}});
    // The finished segment of 0.03 needs 3 divisions and keeps its marks at 0.01 and 0.02. The
    // pending one, 500 long, would need 50 000 and gets none.
    keisan(0.03, 500, 0, 0, 0, 1);
    EXPECT_TRUE(LinesAre(records(), {{0.01, 5, 0.01, -5}, {0.02, 5, 0.02, -5}}));
    EXPECT_EQ(obj.KaidanHozonKazu, 2);
    EXPECT_FALSE(obj.FKeisanMsg.isEmpty());

    // Back within bounds, the message is gone.
    KomandSet1.Bunkatu_pitch = 1;
    keisan(0.03, 50, 0, 0, 0, 1);
    EXPECT_TRUE(obj.FKeisanMsg.isEmpty());
    // The pitch of 1 is longer than the finished segment, which now has no mark. The pending
    // segment of 50 has marks at 1 to 49.
    EXPECT_EQ(records().size(), 49u);
}

class DivisionLineOnCanvas : public continuoustest::CanvasFixture {};

TEST_F(DivisionLineOnCanvas, TwoClicksStoreTheMarksAndOnlyThePreviewTellsOfTooMany)
{
    KomandSet1.DrafRenTyp = 11;
    KomandSet1.Bunkatu_su = 4;
    KomandSet1.Wsen_kankaku1 = KomandSet1.Wsen_kankaku2 = 100; // 1 at 1:100
    const Tpointdbl a = at(-20, 0), b = at(20, 0);
    drawAndCommit(a, b);
    const std::vector<Rdata> stored = figures();
    EXPECT_TRUE(LinesAre(stored, {{a.x + 10, a.y + 1, a.x + 10, a.y - 1},
                                  {a.x + 20, a.y + 1, a.x + 20, a.y - 1},
                                  {a.x + 30, a.y + 1, a.x + 30, a.y - 1}}));
    for (const Rdata& r : stored) {
        EXPECT_EQ(r.col, 1);
        EXPECT_EQ(r.typ, 1);
    }

    // A pitch of 0.1 real millimetres asks for 40 000 divisions on 40 mm at
    // 1:100: the preview draws nothing and the prompt says why; the commit
    // stores nothing and raises no box.
    platform::MessageBoxRecorder boxes;
    KomandSet1.Bunkatu_pitch = 0.1;
    click(a);
    // Taken after the click and before the move, so the comparison isolates what the move draws.
    const QImage clean = screen();
    move(b);
    EXPECT_EQ(screen(), clean);
    EXPECT_TRUE(box->Hint.contains(QString::number(kMaxDivisions))) << box->Hint.toStdString();
    click(b);
    DrafRen_Zikou(*box, false, 0);
    EXPECT_EQ(figures().size(), 3u);
    EXPECT_TRUE(boxes.boxes().empty());

    // A pitch within bounds brings the end-point prompt back.
    KomandSet1.Bunkatu_pitch = 1000;
    click(a);
    move(b);
    EXPECT_TRUE(box->Hint.contains(QStringLiteral(u"終点指示")));
}

} // namespace

} // namespace draw_continuous_division_line_test
