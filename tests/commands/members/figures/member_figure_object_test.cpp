// The member figure object: its life, the label record, the base points of
// the nine anchors and the ordering of the lines collected for signs.

#include "member_figure_fixture.h"

#include "kernel/geometry/points.h"

#include <QString>

#include <cmath>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

namespace member_figure_object_test {

namespace {

using membertest::IsLine;
using membertest::MemberFigure;

TEST_F(MemberFigure, CreateStartsEmptyAndKeepsAGuardedScale)
{
    // Both index fields are -1 while nothing is held, and the two separate line records carry the
    // kind Drno until something fills them.
    EXPECT_EQ(obj.MaesenkiBan, -1);
    EXPECT_EQ(obj.furenkazu, -1);
    EXPECT_EQ(obj.SenkiData1.ztyp, Drno);
    EXPECT_EQ(obj.SenkiData2.ztyp, Drno);
    EXPECT_TRUE(obj.FBuzaiData.empty());
    EXPECT_EQ(obj.MoziRetu[2].Haba, 30);

    // A group of scale 0 would make every worker that divides by the scale
    // store infinite coordinates: the object takes 1.
    TBuzaidanmenobj zero(styles, 0);
    EXPECT_EQ(zero.Scale, 1);
    // The guard covers more than an exact zero: 1e-8 is replaced by 1 as well, and syokika applies
    // it just as the constructor does.
    zero.syokika(styles, 1e-8);
    EXPECT_EQ(zero.Scale, 1);
    // These offsets are paper-bound sizes that get divided by the scale. They must not be zero
    // here, or the figure would not show what a tiny divisor does to its coordinates.
    BuzaiSettei.BuzaiZureX = 100;
    BuzaiSettei.BuzaiZureY = 50;
    zero.Keisan(0, 0, 0, 0, 6, 3, 0.13, 0.18, 0.26, 0, 0);
    for (const Rdata& r : zero.FBuzaiData)
        EXPECT_TRUE(std::isfinite(r.x1) && std::isfinite(r.y1) && std::isfinite(r.ex1));
}

TEST_F(MemberFigure, StylesAreCopiedWithoutTheirUseMark)
{
    // The mark is set on the source styles before the copy, so the 0 read below can only come from
    // syokika clearing it, while the font name passes through unchanged.
    styles[5].mozi_ari = 1;
    styles[5].fontname = QStringLiteral("ＭＳ ゴシック");
    obj.syokika(styles, 1);
    EXPECT_EQ(obj.MoziRetu[5].fontname, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(obj.MoziRetu[5].mozi_ari, 0);
}

TEST_F(MemberFigure, SyokikaAsksForTheFittingAgainOnlyWhenTheScaleMovedByMoreThanOne)
{
    // The limit is strict and works in both directions: from 50 to 51 the scale moves by exactly 1
    // and the flag stays false, while 51.5 and 48.5 move it by 1.5 and set it.
    struct Case {
        double from, to;
        bool rebuild;
    } const cases[] = {{50, 51, false}, {50, 49, false}, {50, 51.5, true}, {50, 48.5, true}};
    for (const Case& c : cases) {
        TBuzaidanmenobj o(styles, c.from);
        // Cleared after the constructor has run, so the value checked below is the work of the
        // second syokika call alone.
        RFirstData5.TaFileHen = false;
        o.syokika(styles, c.to);
        EXPECT_EQ(RFirstData5.TaFileHen, c.rebuild) << c.from << " to " << c.to;
        // The new scale is taken in every case, including those that leave the flag alone.
        EXPECT_EQ(o.Scale, c.to);
    }
}

TEST_F(MemberFigure, KeisanIsRepeatableAndAKindWithoutWorkerKeepsTheFigure)
{
    keisan(0, 0, 10, 20, 300, 150, 6.5, 9, 13, 0);
    // This has to be a copy, since the next Keisan rebuilds FBuzaiData in place. Equal sizes
    // afterwards show that the records are replaced and not appended.
    const std::vector<Rdata> first = obj.FBuzaiData;
    ASSERT_EQ(first.size(), 16u);
    keisan(0, 0, 10, 20, 300, 150, 6.5, 9, 13, 0);
    ASSERT_EQ(obj.FBuzaiData.size(), first.size());
    // The comparison is by bytes, so it also notices a field that the worker leaves unset, not
    // just differing coordinates.
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(std::memcmp(&obj.FBuzaiData[i], &first[i], sizeof(Rdata)), 0) << i;

    // For these kinds the records of the earlier kind 0 figure remain, yet SiteiTyp already names
    // the new kind. SiteiTyp alone therefore does not tell which figure FBuzaiData holds.
    for (uint8_t kind : {12, 19, 23, 255}) {
        keisan(kind, 0, 0, 0, 1, 1, 1, 1, 1, 1);
        EXPECT_EQ(obj.FBuzaiData.size(), first.size()) << int(kind);
        EXPECT_EQ(obj.SiteiTyp, kind) << "the kind is stored all the same";
        EXPECT_EQ(obj.FBuzaiData[2].x1, first[2].x1) << int(kind);
    }
}

// ---- Labels ----

TEST_F(MemberFigure, ALabelIsMeasuredByItsStyleAndPlacedByItsAnchor)
{
    // H (full width, with its gap), a hyphen (half, with half a gap), a
    // digit (half, no gap): 3.5 + 1.75 + 1.5 wide, 3.5 high.
    const QString text = QStringLiteral(u"Ｈ-1");
    const double w = 6.75, h = 3.5;
    // Anchors 0 to 5 run from the start point along the bottom, up the right side and back to the
    // top middle; 6 is the centre, 7 and 8 are on the left side, and 9 acts like 0. With anchor 6
    // the text starts at 20 - 3.375 = 16.625 and 10 - 1.75 = 8.25.
    struct Case {
        uint8_t anchor;
        double dx, dy; // the anchor from the text's start point
    } const cases[] = {
        {0, 0, 0},         {1, w / 2, 0},     {2, w, 0},     {3, w, h / 2}, {4, w, h},
        {5, w / 2, h},     {6, w / 2, h / 2}, {7, 0, h},     {8, 0, h / 2}, {9, 0, 0},
    };
    for (const Case& c : cases) {
        Rdata r;
        obj.FugoMoziSaku(r, text, 20, 10, 0, 3, c.anchor, 2);
        EXPECT_EQ(r.ztyp, DrMozi);
        EXPECT_EQ(r.typ, 1);
        EXPECT_EQ(r.col, 1);
        EXPECT_EQ(r.glp, 0);
        EXPECT_EQ(r.lay, 0);
        EXPECT_EQ(r.s, 3);
        EXPECT_EQ(r.no, 2);
        EXPECT_EQ(r.y_t, 0);
        EXPECT_NEAR(r.mx1, 20 - c.dx, 1e-12) << int(c.anchor);
        EXPECT_NEAR(r.my1, 10 - c.dy, 1e-12) << int(c.anchor);
        EXPECT_NEAR(r.mx2, r.mx1 + w, 1e-12) << int(c.anchor);
        EXPECT_EQ(r.my2, r.my1) << int(c.anchor);
    }
}

TEST_F(MemberFigure, ALabelAtAnAngleTurnsItsOffsetAndItsBaseLine)
{
    const QString text = QStringLiteral(u"Ｈ-1");
    Rdata r;
    // The centre lies (3.375, 1.75) from the start. A quarter turn makes that (-1.75, 3.375),
    // which is subtracted from (20, 10), and the 6.75 long base line then runs straight up.
    obj.FugoMoziSaku(r, text, 20, 10, 90, 0, 6, 2);
    EXPECT_NEAR(r.mx1, 20 + 1.75, 1e-12);
    EXPECT_NEAR(r.my1, 10 - 3.375, 1e-12);
    EXPECT_NEAR(r.mx2, r.mx1, 1e-12);
    EXPECT_NEAR(r.my2, r.my1 + 6.75, 1e-12);
    EXPECT_EQ(r.kakudo, 90);

    // 360 counts as no angle: the end point lies straight to the right.
    obj.FugoMoziSaku(r, text, 20, 10, 360, 0, 6, 2);
    EXPECT_NEAR(r.mx1, 20 - 3.375, 1e-12);
    // Exact equality holds here because no sine or cosine enters the end point; a turn by a
    // computed 360 degrees could leave a rounding residue in my2.
    EXPECT_EQ(r.mx2, r.mx1 + 6.75);
    EXPECT_EQ(r.my2, r.my1);
}

TEST_F(MemberFigure, ACharacterBeyondTheBasicPlaneCountsOnceAsFullWidth)
{
    // The second text starts with a surrogate pair, two QChar units for one character. Measuring
    // each unit would widen it by another character, where both texts should be 6.75 wide.
    Rdata plain, pair;
    obj.FugoMoziSaku(plain, QStringLiteral(u"Ｈ-1"), 0, 0, 0, 0, 0, 2);
    obj.FugoMoziSaku(pair, QStringLiteral(u"\U0002000B-1"), 0, 0, 0, 0, 0, 2);
    EXPECT_NEAR(pair.mx2 - pair.mx1, plain.mx2 - plain.mx1, 1e-12);
}

TEST_F(MemberFigure, ALabelStyleAbove60CountsAs60)
{
    // Width 50 is 5 mm, and a digit takes half of it with no gap, giving 2.5. The other styles
    // would give 1.25, so the width proves that style 60 was really used and not just stored in
    // the record.
    styles[60].Haba = 50;
    obj.syokika(styles, 1);
    Rdata r;
    obj.FugoMoziSaku(r, QStringLiteral("1"), 0, 0, 0, 0, 0, 200);
    EXPECT_EQ(r.no, 60);
    EXPECT_NEAR(r.mx2, 2.5, 1e-12);
}

// ---- Base points ----

TEST_F(MemberFigure, TheNineAnchorsOfEachBox)
{
    // W 10, H 4, clearance 1 (KitenIchi); the member box sb 10 x sh 4 with
    // the offsets C 2, B 1 (BuzaiKitenIchi); the fitting box with EX 1,
    // EY 0.5 (KitenIchiTategu).
    struct Case {
        // Anchors go by columns, left, middle, right, and within each from top to bottom. Anchor 6
        // is the upper right corner, so KitenIchi gives -(10 + 1) = -11 and -4.
        uint8_t anchor;
        double kx, ky;     // KitenIchi
        double bx, by;     // BuzaiKitenIchi, figure
        double nx, ny;     // BuzaiKitenIchi, member name
        double tx, ty;     // KitenIchiTategu
        uint8_t labelCode; // FugoKitenNo
    } const cases[] = {
        {0, 1, -4, 2, -5, 2, -1, 1, -5, 7},       {1, 1, -2, 2, -2, 2, 0, 1, -2, 8},
        {2, 1, 0, 2, 1, 2, 1, 1, 0.5, 0},         {3, -5, -4, -5, -5, 0, -1, -5, -5, 5},
        {4, -5, -2, -5, -2, 0, 0, -5, -2, 6},     {5, -5, 0, -5, 1, 0, 1, -5, 0.5, 1},
        {6, -11, -4, -12, -5, -2, -1, -11, -5, 4}, {7, -11, -2, -12, -2, -2, 0, -11, -2, 3},
        {8, -11, 0, -12, 1, -2, 1, -11, 0.5, 2},
    };
    // At scale 50 the offsets 100 and 50 set below become the 2 and 1 that the table uses.
    obj.Scale = 50;
    obj.sb = 10;
    obj.sh = 4;
    BuzaiSettei.BuzaiZureX = 100;
    BuzaiSettei.BuzaiZureY = 50;
    for (const Case& c : cases) {
        BuzaiSettei.BuzaiKiten = c.anchor;
        obj.KitenIchi(10, 4, 1);
        EXPECT_EQ(obj.Ki_x, c.kx) << int(c.anchor);
        EXPECT_EQ(obj.Ki_y, c.ky) << int(c.anchor);
        // BuzaiMeiHan decides whether the box size counts. For anchor 6 the figure gets (-10 - 2,
        // -4 - 1) = (-12, -5), the name just the offsets (-2, -1).
        BuzaiSettei.BuzaiMeiHan = 0;
        obj.BuzaiKitenIchi();
        EXPECT_EQ(obj.Ki_x, c.bx) << int(c.anchor);
        EXPECT_EQ(obj.Ki_y, c.by) << int(c.anchor);
        BuzaiSettei.BuzaiMeiHan = 1;
        obj.BuzaiKitenIchi();
        EXPECT_EQ(obj.Ki_x, c.nx) << int(c.anchor);
        EXPECT_EQ(obj.Ki_y, c.ny) << int(c.anchor);
        obj.KitenIchiTategu(1, 10, 4, 1, 0.5);
        EXPECT_EQ(obj.Ki_x, c.tx) << int(c.anchor);
        EXPECT_EQ(obj.Ki_y, c.ty) << int(c.anchor);
        // The code is the FugoMoziSaku anchor for the same spot of the text box, as the two
        // numberings differ: upper left is 0 here and 7 there, the centre 4 here and 6 there.
        EXPECT_EQ(obj.FugoKitenNo(), c.labelCode) << int(c.anchor);
    }
}

TEST_F(MemberFigure, TheOffsetTurnsWithTheFigureAndAnAnchorBeyond8ChangesNothing)
{
    BuzaiSettei.BuzaiKiten = 6;
    obj.katamuki = 90;
    obj.KitenIchi(10, 4, 1);
    // Unturned, the offset is (-11, -4); a quarter turn maps (x, y) to (-y, x), hence (4, -11).
    EXPECT_EQ(obj.Ki_x, 4);
    EXPECT_EQ(obj.Ki_y, -11);
    // The fitting box turns by K times the angle.
    obj.KitenIchiTategu(-1, 10, 4, 1, 0.5);
    // K = -1 turns by -90 degrees, which maps (x, y) to (y, -x): the table's (-11, -5) becomes
    // (-5, 11).
    EXPECT_NEAR(obj.Ki_x, -5, 1e-12);
    EXPECT_NEAR(obj.Ki_y, 11, 1e-12);

    BuzaiSettei.BuzaiKiten = 9;
    for (auto routine : {&TBuzaidanmenobj::KitenIchiBH, &TBuzaidanmenobj::KitenIchiMaru,
                         &TBuzaidanmenobj::BuzaiKitenIchi}) {
        // Values that no routine would produce by itself here, so that leaving them untouched can
        // be told from writing zeros.
        obj.Ki_x = 7;
        obj.Ki_y = 8;
        (obj.*routine)();
        EXPECT_EQ(obj.Ki_x, 7);
        EXPECT_EQ(obj.Ki_y, 8);
    }
    EXPECT_EQ(obj.FugoKitenNo(), 0);
}

TEST_F(MemberFigure, TheSquareAndTheMemberBoxes)
{
    obj.sb = 10;
    obj.sh = 4;
    BuzaiSettei.BuzaiKiten = 8;
    obj.KitenIchiBH();
    EXPECT_EQ(obj.Ki_x, -10);
    EXPECT_EQ(obj.Ki_y, 0);
    // The lower right anchor shifts by the full width of the box. KitenIchiBH takes sb = 10 for
    // it, KitenIchiMaru takes sh = 4.
    obj.KitenIchiMaru();
    EXPECT_EQ(obj.Ki_x, -4);
    EXPECT_EQ(obj.Ki_y, 0);
}

// ---- Lines collected for numbered signs ----

Rdata Line(double x1, double y1, double x2, double y2)
{
    Rdata r{};
    r.ztyp = DrSen;
    r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
    return r;
}

TEST_F(MemberFigure, OnlyLinesAreCollectedAndTheyComeUnmarked)
{
    Rdata circle{};
    circle.ztyp = Dren;
    circle.r = 3;
    obj.FurenAdd(circle);
    // furenkazu is the index of the last collected line, not a count: -1 when empty, 0 after one
    // line.
    EXPECT_EQ(obj.furenkazu, -1);
    EXPECT_TRUE(obj.fugorensenData.empty());

    Rdata marked = Line(0, 0, 5, 5);
    marked.flg = 1;
    marked.col = 4;
    obj.FurenAdd(marked);
    ASSERT_EQ(obj.fugorensenData.size(), 1u);
    EXPECT_EQ(obj.furenkazu, 0);
    EXPECT_EQ(obj.fugorensenData[0].flg, 0);
    EXPECT_EQ(obj.fugorensenData[0].col, 4);

    // Furencls also empties the figure records and both text lists, so it must not run while the
    // figure is still needed.
    obj.FBuzaiData.assign(3, Rdata{});
    obj.FBStrData = {QStringLiteral("1")};
    obj.BMyTateText = {QStringLiteral("#")};
    obj.Furencls();
    EXPECT_EQ(obj.furenkazu, -1);
    EXPECT_TRUE(obj.fugorensenData.empty());
    EXPECT_TRUE(obj.FBuzaiData.empty());
    EXPECT_TRUE(obj.FBStrData.isEmpty());
    EXPECT_TRUE(obj.BMyTateText.isEmpty());
}

TEST_F(MemberFigure, CollectedLinesSortByTheDistanceOfTheirCarrier)
{
    struct Case {
        const char* what;
        std::vector<Rdata> lines;
        // Lines are recognised by x1, so it has to differ within a case. In the third case the
        // nearest line swaps places with the first, which puts -2 ahead of 2 although both lie at
        // distance 2.
        std::vector<double> firstX1; // x1 of each line after sorting
    } const cases[] = {
        {"a vertical line at 5 and a horizontal at 2: the horizontal first",
         {Line(5, 10, 5, 20), Line(7, 2, 9, 2)}, {7, 5}},
        {"equal distances keep their order", {Line(3, -4, 3, 9), Line(-3, 8, -3, 1)}, {3, -3}},
        {"2, 2 and 1: the third, the second, the first",
         {Line(2, 0, 2, 1), Line(-2, 5, -2, 6), Line(11, 1, 12, 1)}, {11, -2, 2}},
        // The foot lies on the infinite line, beyond the segment's ends.
        {"a slanted line is measured to its carrier",
         {Line(10, 0, 10, 1), Line(20, 18, 21, 19)}, {20, 10}},
        {"a line of no length sorts by its first end",
         {Line(6, 0, 6, 1), Line(-3, 4, -3 + 1e-7, 4 + 1e-7)}, {-3, 6}},
        {"one line", {Line(1, 1, 2, 2)}, {1}},
    };
    for (const Case& c : cases) {
        // Without this the lines of the previous case would stay in the collection and be sorted
        // along.
        obj.Furencls();
        for (const Rdata& l : c.lines)
            obj.FurenAdd(l);
        obj.Furennarabekae(0, 0);
        ASSERT_EQ(obj.fugorensenData.size(), c.firstX1.size()) << c.what;
        for (size_t i = 0; i < c.firstX1.size(); ++i)
            EXPECT_EQ(obj.fugorensenData[i].x1, c.firstX1[i]) << c.what << ", line " << i;
    }
}

// The collection is ordered as a selection sort orders it: the first
// nearest of the rest swapped to the front, so the swaps reorder lines of
// equal distance. Axis-parallel lines on whole numbers near the origin tie
// often; a line of no length counts as upright; a coordinate that is not a
// number never sorts as nearer.
TEST_F(MemberFigure, CollectedLinesKeepTheSelectionSortsOrderTiesIncluded)
{
    // The fixed seed repeats the same run with a given standard library. The distribution's
    // numbers may differ between libraries, which does no harm because the expected order is
    // computed from the same lines.
    std::mt19937 rng(95);
    std::uniform_int_distribution<int> c(-4, 4);
    for (int round = 0; round < 60; ++round) {
        const int n = 2 + round * 3;
        std::vector<Rdata> lines;
        std::vector<double> key;
        for (int i = 0; i < n; ++i) {
            const double x = c(rng), y = c(rng);
            // Every fifth line, from index 3 on, is a point whatever its parity; of the rest, even
            // indices are upright and odd ones level.
            Rdata l = i % 5 == 3 ? Line(x, y, x, y) : i % 2 == 0 ? Line(x, y, x, y + 5) : Line(x, y, x + 3, y);
            // The line has a NaN key and stands first. No comparison with it is true, so it keeps
            // place 0 and the others are sorted behind it.
            if (round % 10 == 9 && i == 0) // upright
                l.x1 = l.x2 = std::nan("");
            // The original index travels in s, since lines of equal distance could not be told
            // apart by their distance.
            l.s = i;
            lines.push_back(l);
            // The key is the distance to the foot on the carrier: (0, y) for a level line, (x, 0)
            // otherwise. A level line at y = -3 gets 3 wherever its ends lie.
            key.push_back(i % 5 != 3 && i % 2 != 0 ? PointDistance(0, 0, 0, l.y1)
                                                   : PointDistance(0, 0, l.x1, 0));
        }
        std::vector<Rdata> expected = lines;
        for (size_t i = 0; i + 1 < expected.size(); ++i) {
            size_t m = i;
            for (size_t j = i + 1; j < expected.size(); ++j)
                if (key[j] < key[m])
                    m = j;
            std::swap(expected[i], expected[m]);
            // The keys must move with their lines, or the next pass would compare distances
            // belonging to other lines.
            std::swap(key[i], key[m]);
        }
        obj.Furencls();
        for (const Rdata& l : lines)
            obj.FurenAdd(l);
        obj.Furennarabekae(0, 0);
        ASSERT_EQ(obj.fugorensenData.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(obj.fugorensenData[i].s, expected[i].s) << "round " << round << ", place " << i;
    }
}

} // namespace

} // namespace member_figure_object_test
