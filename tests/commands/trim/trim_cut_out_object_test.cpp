// The cut-out object on its own: the part of a picked line between the
// crossings next to a click, and the cut of the lines through a box at
// their mutual intersections.

#include "commands/trim/cut_out_object.h"

#include "model/store_fixtures.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace trim_cut_out_object_test {

namespace {

using storetest::Circle;
using storetest::Line;

struct Seg {
    double x1, y1, x2, y2;
};

std::string Describe(const TRRData& out)
{
    std::string s;
    for (const Rdata& r : out)
        s += "(" + std::to_string(r.x1) + "," + std::to_string(r.y1) + ")-(" +
             std::to_string(r.x2) + "," + std::to_string(r.y2) + ") flg " +
             std::to_string(r.flg) + "; ";
    return s;
}

void ExpectPieces(const TRRData& out, std::initializer_list<Seg> want, double tol = 1e-9)
{
    ASSERT_EQ(out.size(), want.size()) << Describe(out);
    size_t i = 0;
    for (const Seg& w : want) {
        const Rdata& r = out[i++];
        EXPECT_EQ(r.ztyp, DrSen);
        EXPECT_NEAR(r.x1, w.x1, tol) << Describe(out);
        EXPECT_NEAR(r.y1, w.y1, tol) << Describe(out);
        EXPECT_NEAR(r.x2, w.x2, tol) << Describe(out);
        EXPECT_NEAR(r.y2, w.y2, tol) << Describe(out);
    }
}

Rdata Vertical(double x) { return Line(x, -3, x, 3); }

// The picked line (0, 0)-(10, 0) clicked at (5, 0.1), so the foot is (5, 0).
TRRData CutOut(uint8_t LR, std::initializer_list<Rdata> cutters)
{
    Rdata picked = Line(0, 0, 10, 0);
    picked.typ = 3;
    picked.col = 5;
    picked.glp = 2;
    picked.lay = 7;
    TSennakanukiobj cut(5, 0.1, picked, LR);
    EXPECT_TRUE(cut.Hantei());
    for (const Rdata& c : cutters)
        cut.Add(c);
    cut.KeiSan();
    return cut.NSenData();
}

TEST(CutOutBetweenCrossings, KeepsOrCutsOutThePartBetweenTheNearestCrossings)
{
    ExpectPieces(CutOut(0, {Vertical(2), Vertical(8)}), {{2, 0, 8, 0}});
    ExpectPieces(CutOut(1, {Vertical(2), Vertical(8)}), {{2, 0, 0, 0}, {8, 0, 10, 0}});
    // The nearer crossing of a side bounds it, in any order of offering.
    ExpectPieces(CutOut(0, {Vertical(2), Vertical(3)}), {{10, 0, 3, 0}});
    ExpectPieces(CutOut(0, {Vertical(3), Vertical(2)}), {{10, 0, 3, 0}});
    // A crossing through the foot counts for the first side only.
    ExpectPieces(CutOut(0, {Vertical(5)}), {{10, 0, 5, 0}});
    // No crossing: the left button keeps the line, the right one removes it.
    ExpectPieces(CutOut(0, {}), {{0, 0, 10, 0}});
    ExpectPieces(CutOut(1, {}), {});
    // A line lying along the picked one does not cross it.
    ExpectPieces(CutOut(1, {Line(1, 0, 9, 0)}), {});
    // Texts and points are no cutters.
    ExpectPieces(CutOut(1, {storetest::Point(5, 0)}), {});

    // The pieces are copies of the picked line with new ends.
    const TRRData out = CutOut(1, {Vertical(2), Vertical(8)});
    for (const Rdata& r : out) {
        EXPECT_EQ(r.typ, 3);
        EXPECT_EQ(r.col, 5);
        EXPECT_EQ(r.glp, 2);
        EXPECT_EQ(r.lay, 7);
    }
}

TEST(CutOutBetweenCrossings, CrossingsOnTheEndsLeaveTheLineWholeAndNoPieceOfLengthZero)
{
    // Only a crossing through the first end: the line stays whole.
    ExpectPieces(CutOut(1, {Line(0, -3, 0, 3)}), {{0, 0, 10, 0}});
    // Crossings through both ends: the line stays as it was.
    ExpectPieces(CutOut(1, {Line(0, -3, 0, 3), Line(10, -3, 10, 3)}), {{0, 0, 10, 0}});
    // A crossing at x = 2 and one through the second end: the outer piece
    // on the second side would have length 0 and is left out.
    ExpectPieces(CutOut(1, {Vertical(2), Line(10, -3, 10, 3)}), {{2, 0, 0, 0}});
}

TEST(CutOutBetweenCrossings, CirclesAndEllipsesCutWhereTheyCrossEachSide)
{
    // A circle meeting the line at x = 1 and x = 9.
    ExpectPieces(CutOut(0, {Circle(5, 3, 5)}), {{1, 0, 9, 0}}, 1e-9);
    // A circle round a point of the line, which crosses it where the circle
    // starts: each crossing counts once.
    ExpectPieces(CutOut(0, {Circle(5, 0, 3)}), {{2, 0, 8, 0}}, 1e-9);
    ExpectPieces(CutOut(1, {Circle(5, 0, 3)}), {{2, 0, 0, 0}, {8, 0, 10, 0}}, 1e-9);
    ExpectPieces(CutOut(0, {Circle(4, 0, 3)}), {{1, 0, 7, 0}}, 1e-9);
    // An ellipse of radii 5 and 4 round (5, 3): x = 5 -+ 5 sqrt(7) / 4.
    Rdata ellipse = Circle(5, 3, 5);
    ellipse.henpei = 0.8;
    const double off = 5 * std::sqrt(7.0) / 4;
    ExpectPieces(CutOut(0, {ellipse}), {{5 - off, 0, 5 + off, 0}}, 1e-3);

    // A tiny circle just beyond the first end, within the allowance of 5 %
    // of the side: the side counts a crossing though its bound stays on the
    // end, so the right button keeps the whole line instead of removing it.
    Rdata tiny = Circle(-0.2, 0, 0.04);
    tiny.kaisikaku = tiny.syurokaku = 10;
    ExpectPieces(CutOut(1, {tiny}), {{0, 0, 10, 0}});
}

TEST(CutOutBetweenCrossings, AnArcCrossingBehindTheFootBoundsOnlyTheSideItLiesOn)
{
    // A circle round (6, 0) of radius 0.9 crosses the line at 5.1, just
    // beside the foot on the second side, and at 6.9. The first side's
    // allowance behind the foot reaches 5.25: the crossing at 5.1 must not
    // bound the first side there, or the left button would leave a piece
    // of length 0.
    ExpectPieces(CutOut(0, {Circle(6, 0, 0.9)}), {{5.1, 0, 0, 0}}, 1e-9);
    ExpectPieces(CutOut(1, {Circle(6, 0, 0.9)}), {{10, 0, 5.1, 0}}, 1e-9);
}

TEST(CutOutBetweenCrossings, APickThatIsNoLineCannotBeCut)
{
    TSennakanukiobj arc(5, 0, Circle(5, 0, 3), 0);
    EXPECT_FALSE(arc.Hantei());
    // A slanted line too short for a foot.
    TSennakanukiobj dot(5, 0, Line(1, 1, 1 + 1e-7, 1 + 1e-7), 0);
    EXPECT_FALSE(dot.Hantei());
    // A line with equal ends counts as vertical and has a foot.
    TSennakanukiobj point(5, 0, Line(1, 1, 1, 1), 0);
    EXPECT_TRUE(point.Hantei());
}

// ---- Cut at mutual intersections: click (0, 0), box of half side 1 ----

TRRData CutAtIntersections(const std::vector<Rdata>& lines)
{
    TSennakanukiobj cut(0, 0, Rdata{}, 3);
    cut.KoHani_a = 1;
    for (const Rdata& l : lines)
        cut.KoAdd(l);
    cut.kosetuKeiSan();
    EXPECT_EQ(cut.MoKazu, -1);
    EXPECT_TRUE(cut.motoData.empty());
    return cut.NSenData();
}

std::vector<int> Flags(const TRRData& out)
{
    std::vector<int> f;
    for (const Rdata& r : out)
        f.push_back(r.flg);
    return f;
}

TEST(CutAtIntersections, LinesThroughTheBoxAreCutAtTheirCrossing)
{
    const TRRData two = CutAtIntersections({Line(-5, 0, 5, 0), Line(0, -5, 0, 5)});
    ExpectPieces(two, {{0, 0, 5, 0}, {-5, 0, 0, 0}, {0, 0, 0, 5}, {0, -5, 0, 0}});
    EXPECT_EQ(Flags(two), (std::vector<int>{2, 2, 2, 2}));

    // Three lines through the click: six pieces.
    const TRRData three =
        CutAtIntersections({Line(-5, 0, 5, 0), Line(0, -5, 0, 5), Line(-5, -5, 5, 5)});
    EXPECT_EQ(Flags(three), (std::vector<int>(6, 2)));

    // Parallel lines, or one alone, come back as they were, unmarked.
    ExpectPieces(CutAtIntersections({Line(-5, 0.5, 5, 0.5), Line(-5, -0.5, 5, -0.5)}),
                 {{-5, 0.5, 5, 0.5}, {-5, -0.5, 5, -0.5}});
    EXPECT_EQ(Flags(CutAtIntersections({Line(-5, 0, 5, 0)})), (std::vector<int>{0}));

    // A line beside the box whose extent overlaps it is cut too, outside
    // the box.
    ExpectPieces(CutAtIntersections({Line(-5, 0, 5, 0), Line(0.5, -5, 2.5, 5)}),
                 {{1.5, 0, 5, 0}, {-5, 0, 1.5, 0}, {1.5, 0, 2.5, 5}, {0.5, -5, 1.5, 0}});
}

TEST(CutAtIntersections, APartnerMeetingALineOffItOrAtItsEndDoesNotCutIt)
{
    // Left of the box, the second line is only a partner; it meets the
    // first line's extension at (-5.5, 0), beyond its end: no cut, and no
    // pieces reaching past the end.
    const TRRData beyond = CutAtIntersections({Line(-5, 0, 5, 0), Line(-9, -9, -2, 9)});
    ExpectPieces(beyond, {{-5, 0, 5, 0}, {-9, -9, -2, 9}});
    EXPECT_EQ(Flags(beyond), (std::vector<int>{0, 0}));

    // A T: the stem starts on the bar. The bar is cut; the stem is met at
    // its end and stays whole, with no piece of length 0.
    const TRRData tee = CutAtIntersections({Line(-5, 0, 5, 0), Line(0, 0, 0, 5)});
    ExpectPieces(tee, {{0, 0, 5, 0}, {-5, 0, 0, 0}, {0, 0, 0, 5}});
    EXPECT_EQ(Flags(tee), (std::vector<int>{2, 2, 0}));
}

TEST(CutAtIntersections, FromTwelveLinesOnThePartnersAreTakenFromTheUpperHalf)
{
    // A vertical line first, then horizontal ones through the box.
    auto lines = [](int horizontals) {
        std::vector<Rdata> v{Line(0, -5, 0, 5)};
        for (int k = 1; k <= horizontals; ++k)
            v.push_back(Line(-5, -0.5 + 0.1 * k, 5, -0.5 + 0.1 * k));
        return v;
    };
    // Eleven lines: each horizontal one is cut by the vertical one.
    const TRRData eleven = CutAtIntersections(lines(10));
    EXPECT_EQ(eleven.size(), 22u) << Describe(eleven);
    // Twelve lines: partners from index 4 up only. The vertical line is cut
    // by the last horizontal one; no horizontal line finds a partner.
    const TRRData twelve = CutAtIntersections(lines(11));
    ASSERT_EQ(twelve.size(), 13u) << Describe(twelve);
    EXPECT_EQ(twelve[0].flg, 2);
    EXPECT_EQ(twelve[1].flg, 2);
    EXPECT_NEAR(twelve[0].y1, 0.6, 1e-12);
    for (size_t i = 2; i < twelve.size(); ++i)
        EXPECT_EQ(twelve[i].flg, 0) << i;
}

TEST(CutAtIntersections, OnlyLinesAreCollected)
{
    TSennakanukiobj cut(0, 0, Rdata{}, 3);
    cut.KoHani_a = 1;
    cut.KoAdd(Circle(0, 0, 3));
    EXPECT_EQ(cut.MoKazu, -1);
    cut.KoAdd(Line(-5, 0, 5, 0));
    EXPECT_EQ(cut.MoKazu, 0);
    // A line of length 0 only serves as a partner.
    cut.KoAdd(Line(0, 0, 0, 0));
    EXPECT_EQ(cut.motoData[1].flg, 1);
}

} // namespace

} // namespace trim_cut_out_object_test
