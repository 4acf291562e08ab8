// The point lattice between two points (draw types 21 and 22) of
// continuous drawing.

#include "continuous_fixture.h"

#include "canvas/slots/copy_slots.h"
#include "canvas/slots/prompt_slots.h"
#include "commands/undo/undo_delete.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"

#include <cmath>
#include <cstring>
#include <span>

namespace draw_continuous_point_lattice_test {

namespace {

using namespace continuoustest;

// The records are points at these places, in this order, within 1e-9.
::testing::AssertionResult PointsAre(const std::vector<Rdata>& records,
                                     const std::vector<Tpointdbl>& want)
{
    // The sizes must agree before the loop, which indexes the records by the wanted points.
    if (records.size() != want.size())
        return ::testing::AssertionFailure() << records.size() << " records, not " << want.size();
    for (size_t i = 0; i < want.size(); ++i) {
        const Rdata& r = records[i];
        // A fresh record gets just the kind and the found position, then is compared byte for
        // byte. A colour, layer or other field that the lattice set by mistake therefore shows up,
        // even where the position is right.
        Rdata bare;
        bare.ztyp = DrTen;
        bare.tx1 = r.tx1;
        bare.ty1 = r.ty1;
        if (std::memcmp(&bare, &r, sizeof r) != 0)
            return ::testing::AssertionFailure() << "record " << i << " is more than a point";
        if (std::fabs(r.tx1 - want[i].x) > 1e-9 || std::fabs(r.ty1 - want[i].y) > 1e-9)
            return ::testing::AssertionFailure()
                   << "point " << i << " at (" << r.tx1 << ", " << r.ty1 << "), not ("
                   << want[i].x << ", " << want[i].y << ")";
    }
    return ::testing::AssertionSuccess();
}

class PointLattice : public ObjectFixture {
protected:
    // The lattice of draw type `typ` from (0, 0) to the cursor.
    void lattice(uint8_t typ, Tpointdbl cursor, double scale = 100)
    {
        // The type and the pitches are read when the lattice is built, so pitch() has to be called
        // before this. Cls makes (0, 0) the first picked point again.
        KomandSet1.DrafRenTyp = typ;
        obj.Cls();
        pick({{0, 0}});
        keisan(cursor.x, cursor.y, 0, 0, 0, scale);
    }
    void pitch(double x, double y, bool staggered = false)
    {
        // Pitches are real lengths and are divided by the scale: 910 at 1:100 is 9.1 on paper.
        // Leaving out the last argument turns staggering off again.
        KomandSet2.Ten_Pitch.Haba_pitch = x;
        KomandSet2.Ten_Pitch.Taka_pitch = y;
        KomandSet2.Ten_Tidori = staggered;
    }
};

TEST_F(PointLattice, PointsRunColumnByColumnTowardTheCursor)
{
    const double p = 9.1; // 910 at 1:100
    // Columns and rows are counted in whole pitches that fit up to the cursor, plus the one at the
    // picked point. 30 / 9.1 gives 3 + 1 columns and 20 / 9.1 gives 2 + 1 rows, so 12 points.
    // Staggered, even columns take rows 0 and 2 and odd columns row 1, so 6 points.
    struct Case {
        const char* what;
        uint8_t typ;
        bool staggered;
        Tpointdbl cursor;
        double scale;
        std::vector<Tpointdbl> want;
    } const cases[] = {
        {"straight", 21, false, {30, 20}, 100,
         {{0, 0}, {0, p}, {0, 2 * p}, {p, 0}, {p, p}, {p, 2 * p}, {2 * p, 0}, {2 * p, p},
          {2 * p, 2 * p}, {3 * p, 0}, {3 * p, p}, {3 * p, 2 * p}}},
        {"staggered", 21, true, {30, 20}, 100,
         {{0, 0}, {0, 2 * p}, {p, p}, {2 * p, 0}, {2 * p, 2 * p}, {3 * p, p}}},
        {"toward -x, -y", 21, false, {-30, -20}, 100,
         {{0, 0}, {0, -p}, {0, -2 * p}, {-p, 0}, {-p, -p}, {-p, -2 * p}, {-2 * p, 0},
          {-2 * p, -p}, {-2 * p, -2 * p}, {-3 * p, 0}, {-3 * p, -p}, {-3 * p, -2 * p}}},
        {"toward -x, +y", 22, false, {-10, 10}, 100, {{0, 0}, {0, p}, {-p, 0}, {-p, p}}},
        {"straight above the first point: one column", 21, false, {0, 20}, 100,
         {{0, 0}, {0, p}, {0, 2 * p}}},
        {"straight below it", 21, false, {0, -10}, 100, {{0, 0}, {0, -p}}},
        {"lower than a pitch, staggered: odd columns keep one point beyond", 21, true, {30, 5},
         100, {{0, 0}, {p, p}, {2 * p, 0}, {3 * p, p}}},
        {"type 22 is never staggered", 22, true, {10, 10}, 100, {{0, 0}, {0, p}, {p, 0}, {p, p}}},
        {"1:1000 (paper pitch 0.91): type 21 builds", 21, false, {2, 1}, 1000,
         {{0, 0}, {0, 0.91}, {0.91, 0}, {0.91, 0.91}, {1.82, 0}, {1.82, 0.91}}},
        {"1:1000: type 22 wants 3 mm", 22, false, {2, 1}, 1000, {}},
    };
    for (const Case& c : cases) {
        pitch(910, 910, c.staggered);
        lattice(c.typ, c.cursor, c.scale);
        EXPECT_TRUE(PointsAre(records(), c.want)) << c.what;
        // Where no lattice is wanted the last point is not checked, since such a move does not
        // take the cursor over.
        if (!c.want.empty()) {
            EXPECT_EQ(obj.FLast_point.x, c.cursor.x) << c.what;
            EXPECT_EQ(obj.FLast_point.y, c.cursor.y) << c.what;
        }
        // A paper pitch too small for type 22 gives no message, unlike a lattice past the bound.
        EXPECT_TRUE(obj.FKeisanMsg.isEmpty()) << c.what;
    }
}

TEST_F(PointLattice, WhatBuildsNoLatticeLeavesTheLastOneAsItWas)
{
    pitch(910, 910);
    lattice(21, {20, 10});
    const std::vector<Rdata> before = records();
    const Tpointdbl last = obj.FLast_point;
    // 20 / 9.1 gives 3 columns and 10 / 9.1 gives 2 rows.
    ASSERT_EQ(before.size(), 6u);
    // Compares with the lattice built at the start, so the calls below can follow one another
    // without rebuilding it: if one of them changed anything, that check and the later ones would
    // report it.
    auto unchanged = [&](const char* what) {
        EXPECT_EQ(records().size(), before.size()) << what;
        EXPECT_EQ(std::memcmp(records().data(), before.data(), before.size() * sizeof(Rdata)), 0)
            << what;
        EXPECT_EQ(obj.FLast_point.x, last.x) << what;
        EXPECT_EQ(obj.FLast_point.y, last.y) << what;
    };

    keisan(0.00005, 0.00005);
    unchanged("a cursor on the picked point");
    // 4 at 1:100 is 0.04 on paper, just below the least pitch. NaN is included because comparisons
    // with it are false, so a test for "too small" alone would let it through.
    for (double bad : {0.0, -910.0, 4.0, std::nan("")}) {
        pitch(bad, 910);
        keisan(30, 20);
        unchanged("a pitch below 0.05 mm on paper");
        pitch(910, bad);
        keisan(30, 20);
        unchanged("a row pitch below 0.05 mm on paper");
    }
    // Valid pitches again, so that the scale of 0 is the one reason left for refusing.
    pitch(910, 910);
    keisan(30, 20, 0, 0, 0, 0);
    unchanged("a group without a scale");
    // The point is added straight to the object, as a second click would, and from then on a
    // cursor elsewhere must not rebuild the lattice.
    obj.Add(20, 10, false, Rdata{});
    keisan(40, 40);
    unchanged("a second picked point fixed the lattice");
}

TEST_F(PointLattice, ALatticePastTheBoundBuildsNothingAndSaysWhy)
{
    const QString tooMany = QStringLiteral(u"点が100000個を超えるため配置できません");
    // With a pitch of 1 at 1:1 a cursor at 399 gives 400 columns, and 400 * 250 is exactly the
    // bound. Staggered to 498, even columns hold 250 points and odd ones 249: 200 * 250 + 200 *
    // 249 = 99 800. At 500 they hold 251 and 250, which makes 100 200.
    struct Case {
        const char* what;
        bool staggered;
        Tpointdbl cursor;
        size_t points; // 0: past the bound
    } const cases[] = {
        {"400 columns of 250 points", false, {399, 249}, 100000},
        {"one column more", false, {400, 249}, 0},
        {"staggered: 200 columns of 250 and 200 of 249", true, {399, 498}, 99800},
        {"staggered, one row more", true, {399, 500}, 0},
        {"a kilometre of paper at the least pitch", false, {1e6, 1e6}, 0},
    };
    for (const Case& c : cases) {
        pitch(1, 1, c.staggered);
        lattice(21, c.cursor, 1);
        if (c.points > 0) {
            EXPECT_EQ(records().size(), c.points) << c.what;
            EXPECT_TRUE(obj.FKeisanMsg.isEmpty()) << c.what;
        } else {
            EXPECT_TRUE(records().empty()) << c.what;
            EXPECT_EQ(obj.FKeisanMsg, tooMany) << c.what;
            // The refused cursor is not taken over as the last point.
            EXPECT_EQ(obj.FLast_point.x, 0) << c.what;
        }
    }

    // A lattice built, then the cursor past the bound: nothing is left to
    // commit, and back within it the lattice follows again.
    pitch(1, 1);
    lattice(21, {99, 99}, 1);
    ASSERT_EQ(records().size(), 10000u);
    // Unlike a pitch or a cursor that is refused, this empties the records. A kept lattice would
    // be placed by a click at a position it does not belong to.
    keisan(500, 500, 0, 0, 0, 1);
    EXPECT_TRUE(records().empty());
    EXPECT_TRUE(obj.PreviewRecords().empty()) << "no preview of what cannot be placed";
    EXPECT_EQ(obj.FKeisanMsg, tooMany);
    keisan(4, 4, 0, 0, 0, 1);
    EXPECT_EQ(records().size(), 25u);
}

TEST_F(PointLattice, ALargeLatticeIsPreviewedByItsOutlineAndTheCornerAtThePickedPoint)
{
    const int most = TRenzokuSenobj::kMostPreviewPoints;
    // The sample is a square of points at the picked point whose side is the whole part of the
    // square root, so its points cannot outnumber the bound.
    const int block = static_cast<int>(std::sqrt(double(most))); // columns and rows of the sample
    // Up to the bound the preview is the lattice itself.
    pitch(1, 1);
    lattice(21, {27, 24}, 1);
    // 28 columns of 25 points. This case needs a bound of at least 700, and the single row of 1000
    // below needs one under 1000, so a new value of the constant outside that range means new
    // cases.
    ASSERT_EQ(records().size(), 700u);
    // The same address shows that a small lattice is handed out as it is, without a second set of
    // records.
    EXPECT_EQ(obj.PreviewRecords().data(), records().data());
    EXPECT_EQ(obj.PreviewRecords().size(), 700u);

    // In the staggered case odd columns fill the gaps between the even columns' points, at rows 1
    // to 97. That gives 50 * 50 + 50 * 49 = 4950 points, and the outermost row is 98 rather than
    // 99.
    struct Case {
        const char* what;
        bool staggered;
        Tpointdbl cursor;
        size_t points, sample;
        Tpointdbl far; // the outline's corner across from the picked point
    } const cases[] = {
        {"100 by 100", false, {99.5, 99.5}, 10000, size_t(block * block), {99, 99}},
        {"toward -x, -y", false, {-99.5, -49.5}, 5000, size_t(block * block), {-99, -49}},
        {"staggered: half the points of the corner", true, {99.5, 99.5}, 4950,
         size_t(block * block / 2), {99, 98}},
        {"one row: the corner is one row long", false, {999.5, 0.5}, 1000, size_t(block),
         {999, 0}},
    };
    for (const Case& c : cases) {
        pitch(1, 1, c.staggered);
        lattice(21, c.cursor, 1);
        ASSERT_EQ(records().size(), c.points) << c.what;
        const std::span<const Rdata> shown = obj.PreviewRecords();
        size_t points = 0;
        std::vector<Rdata> lines;
        // Points and outline sides come in one span and are told apart by their kind, whatever
        // their order.
        for (const Rdata& r : shown) {
            if (r.ztyp == DrSen) {
                lines.push_back(r);
                continue;
            }
            ASSERT_EQ(r.ztyp, DrTen) << c.what;
            ++points;
            // The absolute value serves the lattice drawn toward -x, -y as well; a point a full
            // block away would lie outside the sampled corner.
            EXPECT_LT(std::fabs(r.tx1), block) << c.what;
            EXPECT_LT(std::fabs(r.ty1), block) << c.what;
        }
        EXPECT_EQ(points, c.sample) << c.what;
        EXPECT_LE(points, size_t(most)) << c.what;
        // The outline: the rectangle through the outermost points, closed.
        ASSERT_EQ(lines.size(), 4u) << c.what;
        const Tpointdbl corners[] = {{0, 0}, {c.far.x, 0}, {c.far.x, c.far.y}, {0, c.far.y}};
        // Side i runs from corner i to the next, and the remainder brings the last side back to
        // the picked point.
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(lines[i].x1, corners[i].x) << c.what << " side " << i;
            EXPECT_EQ(lines[i].y1, corners[i].y) << c.what << " side " << i;
            EXPECT_EQ(lines[i].x2, corners[(i + 1) % 4].x) << c.what << " side " << i;
            EXPECT_EQ(lines[i].y2, corners[(i + 1) % 4].y) << c.what << " side " << i;
        }
    }
    // Fixed by the second click, the preview stays the one on the screen.
    pitch(1, 1);
    lattice(21, {99.5, 99.5}, 1);
    // A copy, because the span refers to records the object may change.
    const std::vector<Rdata> shown(obj.PreviewRecords().begin(), obj.PreviewRecords().end());
    obj.Add(99.5, 99.5, false, Rdata{});
    keisan(10, 10, 0, 0, 0, 1);
    ASSERT_EQ(obj.PreviewRecords().size(), shown.size());
    EXPECT_EQ(std::memcmp(obj.PreviewRecords().data(), shown.data(), shown.size() * sizeof(Rdata)), 0);
}

class PointLatticeOnCanvas : public CanvasFixture {
protected:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        KomandSet1.DrafRenTyp = 21;
    }
    // Asks the box for its object at each use, so the tests keep no reference over a commit or an
    // Esc.
    TRenzokuSenobj& obj() { return *RenZokuSen(*box); }
};

TEST_F(PointLatticeOnCanvas, TheSecondClickFixesTheLatticeCommittedAsOneStep)
{
    const Tpointdbl p0 = at(-20, -10);
    click(p0);
    move(at(0, 0));
    const Tpointdbl p1 = at(10, 20);
    click(p1);
    EXPECT_EQ(posted, std::vector<int>{canvas_notice::StepDone});
    // Copied before the further moves, to compare with afterwards.
    const std::vector<Rdata> fixed = obj().FSenData;
    ASSERT_EQ(fixed.size(), 16u); // 4 by 4 at 9.1 mm over 30 by 30
    // Two moves in different directions, one of them beyond the second point: either would give
    // another number of points if the lattice still followed the cursor.
    move(at(-10, -5));
    move(at(40, 30));
    ASSERT_EQ(obj().FSenData.size(), fixed.size()) << "a move after the second click changes nothing";
    EXPECT_EQ(std::memcmp(obj().FSenData.data(), fixed.data(), fixed.size() * sizeof(Rdata)), 0);

    DrafRen_Zikou(*box, false, 0);
    const std::vector<Rdata> drawn = figures();
    ASSERT_EQ(drawn.size(), fixed.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].ztyp, DrTen);
        EXPECT_EQ(drawn[i].tx1, fixed[i].tx1);
        EXPECT_EQ(drawn[i].ty1, fixed[i].ty1);
        EXPECT_EQ(drawn[i].col, 1);
    }
    // The count of the operation equals the number of points, which is what lets the single undo
    // below remove the whole lattice.
    EXPECT_EQ(box->MyDraw1->FDdata.Count(), 16) << "one operation";
    // The commit also clears the picked points, so the next click starts a new lattice.
    EXPECT_EQ(obj().kazu, 0);
    Undo2(*box);
    EXPECT_EQ(figures().size(), 0u);
}

TEST_F(PointLatticeOnCanvas, ALargeLatticeIsPreviewedBoundedAndPlacedAsOneStep)
{
    KomandSet2.Ten_Pitch = {100, 100}; // 1 mm on paper at 1:100
    // 99.5 rather than 99 keeps the cursor clear of a point position, where rounding could drop
    // the last column or row.
    const Tpointdbl p0 = at(-60, -60), p1 = {p0.x + 99.5, p0.y + 99.5};
    click(p0);
    const QImage before = screen();
    // The smaller preview has to be erased by the next move; traces of it would show in the
    // comparison after Esc.
    move({p0.x + 50.5, p0.y + 30.5});
    move(p1);
    ASSERT_EQ(obj().FSenData.size(), 10000u) << "100 by 100";
    // At most the bound in sample points plus the four sides of the outline.
    EXPECT_LT(obj().PreviewRecords().size(), size_t(TRenzokuSenobj::kMostPreviewPoints) + 5);
    EXPECT_NE(screen(), before) << "the preview shows";
    // What Esc erases is what the moves drew.
    box->All_Esc(true);
    EXPECT_EQ(screen(), before);

    Tdrawinp& d = *box->MyDraw1;
    // A figure from an earlier operation, so that the undo can be seen to stop at the lattice and
    // leave one figure.
    d.BeginOperation();
    d.data_add(storetest::Line(0, 0, 1, 1)); // the previous operation
    click(p0);
    move(p1);
    click(p1);
    DrafRen_Zikou(*box, false, 0);
    ASSERT_EQ(figures().size(), 10001u);
    EXPECT_EQ(d.FDdata.Count(), 10000) << "one operation";
    Undo2(*box);
    EXPECT_EQ(figures().size(), 1u);

    // The stock figure at every point: a lattice places as many figures as
    // it may hold points, however many the stock holds.
    std::vector<QString> said;
    // Replaces the message slot, so that the refusal is collected here as text.
    services.prompt().Gamen_Msg = [&said](TcadBox&, const QString& text, bool) { said.push_back(text); };
    int items = 11;
    // Stands in for reading the stock and supplies as many lines as items says. It captures items
    // by reference, so the later change from 11 to 10 takes effect without setting the slot again.
    services.copy().Clip_Get = [&items](TcadBox& b, double, int32_t) {
        for (int i = 0; i < items; ++i)
            b.MyDraw1->FCopydata.push_back(storetest::Line(0, 0, 1 + i, 1));
    };
    click(p0);
    move(p1);
    click(p1);
    // With 1 as the last argument the stock figures are placed at the points instead of the points
    // themselves. 11 figures at 10 000 points make 110 000, so the whole placement is refused, not
    // cut short.
    DrafRen_Zikou(*box, false, 1);
    EXPECT_EQ(said, std::vector<QString>{QStringLiteral(u"配置する図形が100000個を超えるため配置しません")});
    EXPECT_EQ(figures().size(), 1u);
    items = 10;
    click(p0);
    move(p1);
    click(p1);
    DrafRen_Zikou(*box, false, 1);
    // 10 * 10 000 is exactly the bound and is accepted; the extra figure is the line drawn
    // earlier. The exact total also shows that none of the eleven refused lines were placed along
    // with these.
    EXPECT_EQ(figures().size(), 100001u) << "ten figures at each of 10 000 points";
    Undo2(*box);
    EXPECT_EQ(figures().size(), 1u);
}

TEST_F(PointLatticeOnCanvas, ThePromptSaysWhyALatticeIsNotBuilt)
{
    // This is the least pitch accepted at 1:100. Over 30 it gives about 600 columns and as many
    // rows, some 360 000 points, while over 1 it gives about 21 by 21.
    KomandSet2.Ten_Pitch = {5, 5}; // 0.05 mm on paper
    click(at(0, 0));
    move(at(1, 1));
    EXPECT_EQ(box->Hint, QStringLiteral(u"  終点指示    [左クリック：（自由）  右クリック：（点読取り）]"));
    move(at(30, 30));
    // The refusal takes the place of the end-point prompt, so the user sees it while still moving.
    EXPECT_EQ(box->Hint, QStringLiteral(u"  点が100000個を超えるため配置できません"));
    // The click there places nothing.
    click(at(30, 30));
    DrafRen_Zikou(*box, false, 0);
    EXPECT_TRUE(figures().empty());
}

} // namespace

} // namespace draw_continuous_point_lattice_test
