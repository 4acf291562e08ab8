// The tatami layout (draw type 19) of continuous drawing.

#include "continuous_fixture.h"
#include "continuous_pen_checks.h"

#include <algorithm>
#include <map>

namespace draw_continuous_tatami_test {

namespace {

using namespace continuoustest;

class TatamiLayout : public DrawTypeFixture<19> {
protected:
    // The room from (0, 0) to the cursor, at scale 1 unless given.
    void room(uint8_t kind, Tpointdbl cursor, double kakudo = 0, double scale = 1)
    {
        KomandSet2.Tatami_index = kind; // KankyoSet.Tatami_Syurui
        obj.Cls();
        pick({{0, 0}});
        keisan(cursor.x, cursor.y, kakudo, 0, 0, scale);
    }
};

// "4.5帖（2）" in a room of 270 x 270: half-mat cells of 90, edging 30 in.
const std::vector<Ends> kHalfMatInTheMiddle = {
    // seams
    {0, 90, 180, 90},
    {90, 180, 270, 180},
    {90, 90, 90, 270},
    {180, 0, 180, 180},
    // edging
    {0, 30, 180, 30},
    {180, 60, 0, 60},
    {90, 210, 270, 210},
    {270, 240, 90, 240},
    {30, 270, 30, 90},
    {60, 90, 60, 270},
    {210, 180, 210, 0},
    {240, 0, 240, 180},
    {90, 120, 180, 120},
    {180, 150, 90, 150},
};

TEST_F(TatamiLayout, SeamsAndEdgingOfARoomInOrder)
{
    room(1, {270, 270});
    EXPECT_TRUE(LinesAre(records(), kHalfMatInTheMiddle));
    EXPECT_TRUE(LeftToTheCommit(records()));
    EXPECT_EQ(obj.FLast_point.x, 270);
    EXPECT_EQ(obj.FLast_point.y, 270);

    // The edging is a real length: at 1:50 it lies 0.6 mm in on the paper.
    room(1, {270, 270}, 0, 50);
    ASSERT_EQ(records().size(), 14u);
    EXPECT_TRUE(LinesAre({records()[4], records()[13]}, {{0, 0.6, 180, 0.6}, {180, 179.4, 90, 179.4}}));

    // Neither the angle step nor the fixed length moves the corner.
    KomandSet2.Tatami_index = 1;
    keisan(270, 270, 0, 90, 20, 1);
    EXPECT_TRUE(LinesAre(records(), kHalfMatInTheMiddle));
}

TEST_F(TatamiLayout, TheEdgingStaysInsideWhicheverCornerIsPickedFirst)
{
    // The room mirrored into each quadrant is the first room mirrored: the
    // edging does not swap to the outside of the mats.
    const double signs[][2] = {{-1, 1}, {-1, -1}, {1, -1}};
    for (const auto& s : signs) {
        room(1, {270 * s[0], 270 * s[1]});
        std::vector<Ends> want;
        for (const Ends& e : kHalfMatInTheMiddle)
            want.push_back({e[0] * s[0], e[1] * s[1], e[2] * s[0], e[3] * s[1]});
        EXPECT_TRUE(LinesAre(records(), want)) << "quadrant " << s[0] << ", " << s[1];
    }
}

TEST_F(TatamiLayout, ATurnedRoomIsTheRoomTurned)
{
    const double k = 30 * kDegToRad, c = std::cos(k), s = std::sin(k);
    auto turn = [&](double x, double y) { return Tpointdbl{x * c - y * s, x * s + y * c}; };
    const Tpointdbl corner = turn(270, 270);
    room(1, corner, 30);
    std::vector<Ends> want;
    for (const Ends& e : kHalfMatInTheMiddle) {
        const Tpointdbl a = turn(e[0], e[1]), b = turn(e[2], e[3]);
        want.push_back({a.x, a.y, b.x, b.y});
    }
    EXPECT_TRUE(LinesAre(records(), want));
}

// A mat of a layout: cells [c0, c1] x [r0, r1].
struct Mat {
    int c0, c1, r0, r1;
};

struct Layout {
    int nc, nr;
    std::vector<Mat> mats;
    size_t records;
};

// The layouts by the mats they hold; the test derives from them where every
// seam and every edging line must lie.
const Layout kLayouts[] = {
    {4, 4, {{0, 1, 0, 1}, {1, 3, 0, 1}, {0, 2, 1, 2}, {0, 2, 2, 3}, {2, 3, 1, 3}}, 12},
    {4, 4, {{0, 2, 0, 1}, {2, 3, 0, 2}, {1, 3, 2, 3}, {0, 1, 1, 3}, {1, 2, 1, 2}}, 14},
    {5, 4, {{0, 2, 0, 1}, {2, 4, 0, 1}, {0, 1, 1, 3}, {3, 4, 1, 3}, {1, 3, 1, 2}, {1, 3, 2, 3}}, 15},
    {5, 5,
     {{0, 2, 0, 1}, {2, 4, 0, 1}, {0, 1, 1, 3}, {3, 4, 1, 3}, {1, 3, 1, 2}, {1, 3, 2, 3},
      {0, 2, 3, 4}, {2, 4, 3, 4}},
     19},
    {6, 5,
     {{0, 1, 0, 2}, {0, 1, 2, 4}, {1, 3, 0, 1}, {3, 5, 0, 1}, {1, 2, 1, 3}, {2, 4, 1, 2},
      {2, 4, 2, 3}, {4, 5, 1, 3}, {1, 3, 3, 4}, {3, 5, 3, 4}},
     23},
};

// Some record runs along x = a (or y = a when `alongX`) and covers [lo, hi].
bool Covered(const std::vector<Rdata>& recs, bool alongX, double a, double lo, double hi)
{
    return std::any_of(recs.begin(), recs.end(), [&](const Rdata& r) {
        const double u1 = alongX ? r.x1 : r.y1, u2 = alongX ? r.x2 : r.y2;
        const double v1 = alongX ? r.y1 : r.x1, v2 = alongX ? r.y2 : r.x2;
        return std::fabs(v1 - a) < 1e-9 && std::fabs(v2 - a) < 1e-9 &&
               std::min(u1, u2) <= lo + 1e-9 && std::max(u1, u2) >= hi - 1e-9;
    });
}

TEST_F(TatamiLayout, EveryLayoutSeparatesItsMatsAndEdgesTheirLongSides)
{
    // Cells of 90 at scale 1, so the edging lies a third of a cell in.
    const double cell = 90, in = 30;
    for (uint8_t kind = 0; kind < std::size(kLayouts); ++kind) {
        const Layout& L = kLayouts[kind];
        room(kind, {(L.nc - 1) * cell, (L.nr - 1) * cell});
        const std::vector<Rdata>& recs = records();
        EXPECT_EQ(recs.size(), L.records) << "kind " << int(kind);

        // Cells of different mats meet at a seam; cells of one mat do not.
        std::map<std::pair<int, int>, size_t> matOf;
        for (size_t m = 0; m < L.mats.size(); ++m)
            for (int c = L.mats[m].c0; c < L.mats[m].c1; ++c)
                for (int r = L.mats[m].r0; r < L.mats[m].r1; ++r)
                    matOf[{c, r}] = m;
        ASSERT_EQ(matOf.size(), size_t((L.nc - 1) * (L.nr - 1))) << "kind " << int(kind);
        auto apart = [&](int c1, int r1, int c2, int r2) {
            return matOf[std::make_pair(c1, r1)] != matOf[std::make_pair(c2, r2)];
        };
        for (int c = 0; c < L.nc - 1; ++c)
            for (int r = 0; r < L.nr - 1; ++r) {
                if (c + 1 < L.nc - 1) {
                    EXPECT_EQ(Covered(recs, false, (c + 1) * cell, r * cell, (r + 1) * cell),
                              apart(c, r, c + 1, r))
                        << "kind " << int(kind) << " edge right of cell " << c << ", " << r;
                }
                if (r + 1 < L.nr - 1) {
                    EXPECT_EQ(Covered(recs, true, (r + 1) * cell, c * cell, (c + 1) * cell),
                              apart(c, r, c, r + 1))
                        << "kind " << int(kind) << " edge above cell " << c << ", " << r;
                }
            }

        // Each mat is edged inside both long sides (a half mat along c).
        for (const Mat& m : L.mats) {
            const bool alongC = m.c1 - m.c0 >= m.r1 - m.r0;
            const double lo = (alongC ? m.c0 : m.r0) * cell, hi = (alongC ? m.c1 : m.r1) * cell;
            const double a0 = (alongC ? m.r0 : m.c0) * cell, a1 = (alongC ? m.r1 : m.c1) * cell;
            EXPECT_TRUE(Covered(recs, alongC, a0 + in, lo, hi) && Covered(recs, alongC, a1 - in, lo, hi))
                << "kind " << int(kind) << " mat " << m.c0 << "-" << m.c1 << " x " << m.r0 << "-" << m.r1;
        }

        // No record is drawn twice.
        for (size_t i = 0; i < recs.size(); ++i)
            for (size_t j = i + 1; j < recs.size(); ++j) {
                const Ends a = EndsOf(recs[i]), b = EndsOf(recs[j]);
                const bool same = (a == b) || (Ends{a[2], a[3], a[0], a[1]} == b);
                EXPECT_FALSE(same) << "kind " << int(kind) << " records " << i << " and " << j;
            }
    }
}

TEST_F(TatamiLayout, AnUnknownKindDrawsNothing)
{
    room(5, {270, 270});
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(obj.FLast_point.x, 270);
}

TEST_F(TatamiLayout, ARoomWithoutWidthKeepsItsRecordsUnshiftedWhereTheyCollapse)
{
    room(1, {270, 0});
    ASSERT_EQ(records().size(), 14u);
    // The seam (0,1)-(2,1) lies on the base; its edging (0,0)-(2,0) moves up
    // by 30 although the room has no height.
    EXPECT_TRUE(LinesAre({records()[0], records()[4]}, {{0, 0, 180, 0}, {0, 30, 180, 30}}));
    // (0,3)-(0,1) collapses to the first corner and stays there.
    EXPECT_TRUE(LinesAre({records()[8]}, {{0, 0, 0, 0}}));
}

TEST_F(TatamiLayout, ACursorOnTheLastPointLeavesThePreview)
{
    room(1, {270, 270});
    keisan(0.00005, 0, 0, 0, 0, 1);
    EXPECT_TRUE(LinesAre(records(), kHalfMatInTheMiddle));
    EXPECT_EQ(obj.FLast_point.x, 270);
    EXPECT_EQ(obj.FLast_point.y, 270);
}

TEST_F(TatamiLayout, RoomsChainFromPointToPointAndAllAreCommitted)
{
    KomandSet2.Tatami_index = 1;
    pick({{0, 0}, {270, 270}});
    keisan(500, 500, 0, 0, 0, 1);
    EXPECT_TRUE(LinesAre(records(), kHalfMatInTheMiddle)) << "no room toward the cursor";
    EXPECT_EQ(obj.FLast_point.x, 500);

    // A third click closes a room from the second point.
    keisan(540, 540, 0, 0, 0, 1);
    pick({obj.FLast_point});
    keisan(600, 600, 0, 0, 0, 1);
    ASSERT_EQ(records().size(), 28u);
    std::vector<Ends> second;
    for (const Ends& e : kHalfMatInTheMiddle)
        second.push_back({e[0] + 270, e[1] + 270, e[2] + 270, e[3] + 270});
    EXPECT_TRUE(LinesAre({records().begin() + 14, records().end()}, second));

    // Back drops the last point; the next move rebuilds the first room only.
    obj.Back();
    EXPECT_EQ(records().size(), 28u) << "Back alone drops no record";
    keisan(600, 600, 0, 0, 0, 1);
    EXPECT_TRUE(LinesAre(records(), kHalfMatInTheMiddle));

    obj.FTan_Ren = true;
    obj.Hozon_Kakutei();
    EXPECT_TRUE(LinesAre(records(), kHalfMatInTheMiddle)) << "the commit keeps every fixed room";
}

class TatamiOnTheCanvas : public CanvasFixture {};

TEST_F(TatamiOnTheCanvas, TwoClicksStoreOneRoomInThePenAsOneOperation)
{
    KomandSet1.DrafRenTyp = 19;
    KomandSet2.Tatami_index = 1;
    const Tpointdbl p = at(0, 0), q = at(27, 27);
    drawAndCommit(p, q);
    const std::vector<Rdata> got = figures();
    ASSERT_EQ(got.size(), 14u);
    // At 1:100 the cells are 9 mm and the edging 0.3 mm in.
    EXPECT_TRUE(LinesAre({got[0], got[4]}, {{p.x, p.y + 9, p.x + 18, p.y + 9},
                                            {p.x, p.y + 0.3, p.x + 18, p.y + 0.3}}));
    EXPECT_TRUE(StoredWith(got, 1, 1, box->FWriteGrupe_No));
    EXPECT_EQ(box->MyDraw1->FDdata.Count(), 14) << "one operation";
    EXPECT_EQ(posted, std::vector<int>{canvas_notice::StepDone});
    EXPECT_EQ(RenZokuSen(*box)->kazu, 0);
}

} // namespace

} // namespace draw_continuous_tatami_test
