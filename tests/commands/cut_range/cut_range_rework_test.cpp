// The drag box's range edits and the fixed box's envelope: the range
// cut-erase (what it deletes, the outer pieces it keeps, what it leaves
// alone, its undo and the copy data it must not touch), and the envelope of
// the lines at a range or a placed box (what it takes, its limits, the
// result lines and their undo).

#include "canvas/slots/selection_slots.h"
#include "commands/line_construction/envelope_processing.h"
#include "commands/undo/undo_delete.h"
#include "platform/message_box.h"

#include "commands/select/select_fixture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cut_range_rework_test {

namespace {

using namespace selecttest;

const QString kTooMany = QStringLiteral(u"ﾃﾞ-ﾀ-が多すぎます。再選択してください");

// A segment with its ends in a fixed order, to compare pieces whatever way
// round they run.
Ends Unordered(const Rdata& f)
{
    if (std::make_pair(f.x1, f.y1) <= std::make_pair(f.x2, f.y2))
        return {f.x1, f.y1, f.x2, f.y2};
    return {f.x2, f.y2, f.x1, f.y1};
}

struct RangeRework : SelectFixture {
    platform::MessageBoxRecorder messages;

    void cutErase(bool zensen, double x1, double y1, double x2, double y2, double kakudo = 0)
    {
        box->services.selection().Hani_Kiritorikesi(*box, zensen, x1, y1, x2, y2, kakudo);
    }
    void envelope(bool zensen, double x1, double y1, double x2, double y2, double kakudo = 0)
    {
        box->services.selection().Houraku_Hani(*box, zensen, x1, y1, x2, y2, kakudo);
    }

    // The drawing as a sorted list of records' kinds and ends, to compare
    // states across deletions that reorder the figure list.
    std::vector<std::array<double, 5>> picture()
    {
        std::vector<std::array<double, 5>> out;
        for (const Rdata& f : store().Fdata) {
            if (f.ztyp == DrTen) {
                out.push_back({double(f.ztyp), f.tx1, f.ty1, f.tx1, f.ty1});
            } else {
                const Ends e = Unordered(f);
                out.push_back({double(f.ztyp), e[0], e[1], e[2], e[3]});
            }
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    std::vector<Ends> linesAt(double y)
    {
        std::vector<Ends> out;
        for (const Rdata& f : store().Fdata)
            if (f.ztyp == DrSen && f.y1 == y && f.y2 == y)
                out.push_back(Unordered(f));
        std::sort(out.begin(), out.end());
        return out;
    }

    // The lines the last operation deleted, as its journal holds them.
    std::set<Ends> deleted()
    {
        std::set<Ends> out;
        for (const Rdata& r : store().FDdata)
            if (r.UndoTyp == BDcopy && r.ztyp == DrSen)
                out.insert(Unordered(r));
        return out;
    }

    int count(double y)
    {
        return static_cast<int>(linesAt(y).size());
    }
};

// ---- The range cut-erase ----

using CutErase = RangeRework;

TEST_F(CutErase, KeepsWhatLiesOutsideTheRangeAndDeletesWhatLiesInside)
{
    // The range (50, 20)-(150, 80).
    Rdata across = Line(0, 50, 200, 50, 1, 2);
    across.col = 3;
    across.typ = 1;
    across.z1 = 5;
    across.z2 = 6;
    across.sflg2 = 7;
    store().FRead_Check[1][2] = 2;
    add(across);
    add(Line(100, 60, 180, 60));                 // one end inside
    add(Line(60, 30, 80, 30));                   // inside
    // Points drawn with the solid pen.
    Rdata inner = Point(100, 40);
    inner.typ = 1;
    add(inner);
    Rdata onBorder = Point(50.00005, 70);        // within 0.0001 of the border
    onBorder.typ = 1;
    add(onBorder);
    add(Line(160, 30, 190, 30));                 // outside
    add(Line(50 - 5e-6, 35, 100, 35));           // its outer piece is too short to keep
    Rdata dashed = Line(60, 25, 80, 25);
    dashed.typ = 2;
    add(dashed);
    Rdata exempt = Line(60, 75, 80, 75);
    exempt.sflg2 = 0x9000;
    add(exempt);
    add(Line(60, 45, 80, 45, 0, 1));             // display only
    store().FRead_Check[0][1] = 1;
    store().BeginOperation();
    store().cdata_add(Line(60, 55, 80, 55));     // not in the draw list
    // A copy waiting to be placed by the command under the drag box.
    store().Copydata_add(Line(1, 1, 2, 2), 200);
    const FigureList copyData = store().FCopydata;

    cutErase(false, 50, 20, 150, 80);

    EXPECT_EQ(linesAt(50), (std::vector<Ends>{{0, 50, 50, 50}, {150, 50, 200, 50}}));
    for (const Rdata& f : store().Fdata) {
        if (f.y1 != 50)
            continue;
        EXPECT_EQ(f.col, 3);
        EXPECT_EQ(f.typ, 1);
        EXPECT_EQ(f.glp, 1);
        EXPECT_EQ(f.lay, 2);
        EXPECT_EQ(f.z1, 0);
        EXPECT_EQ(f.z2, 0);
        EXPECT_EQ(f.sflg2, 7) << "everything else as the cut line had it";
    }
    EXPECT_EQ(linesAt(60), (std::vector<Ends>{{150, 60, 180, 60}}));
    EXPECT_EQ(count(30), 1) << "only the line outside";
    EXPECT_EQ(count(35), 0) << "the tiny outer piece is not kept";
    for (double y : {25.0, 75.0, 45.0, 55.0})
        EXPECT_EQ(count(y), 1) << y;
    int points = 0;
    for (const Rdata& f : store().Fdata)
        if (f.ztyp == DrTen) {
            ++points;
            EXPECT_EQ(f.tx1, 50.00005);
        }
    EXPECT_EQ(points, 1);
    EXPECT_EQ(store().FCopydata.size(), copyData.size());
    EXPECT_EQ(EndsOf(store().FCopydata[0]), EndsOf(copyData[0])) << "the copy data is untouched";
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(CutErase, OneUndoGivesTheDrawingBack)
{
    add(Line(0, 50, 200, 50));
    add(Line(100, 60, 180, 60));
    add(Line(60, 30, 80, 30));
    Rdata point = Point(100, 40);
    point.typ = 1;
    add(point);
    const auto before = picture();
    cutErase(false, 50, 20, 150, 80);
    ASSERT_NE(picture(), before);
    Undo2(*box);
    EXPECT_EQ(picture(), before);
}

TEST_F(CutErase, DashedLinesGoWithEveryTypeOrTheSettingOnly)
{
    Rdata dashed = Line(0, 50, 200, 50);
    dashed.typ = 2;
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way);
        store().All_clear();
        add(dashed);
        box->FHorakuHanDel = way == 1;
        cutErase(way == 0, 50, 20, 150, 80);
        EXPECT_EQ(count(50), 2);
    }
    box->FHorakuHanDel = false;
    store().All_clear();
    add(dashed);
    cutErase(false, 50, 20, 150, 80);
    EXPECT_EQ(linesAt(50), (std::vector<Ends>{{0, 50, 200, 50}}));
}

TEST_F(CutErase, ATurnedRangeIsItsOwnBoxNotItsBoundingRectangle)
{
    // 80 along 30 degrees and 40 across from (50, 10).
    const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
    const Tpointdbl far{50 + 80 * c - 40 * s, 10 + 80 * s + 40 * c};
    add(Line(90, 15, 95, 15));       // beside the box, inside its bounding rectangle
    add(Line(100, 62, 101, 62.5));   // inside the box
    cutErase(false, 50, 10, far.x, far.y, 30);
    EXPECT_EQ(count(15), 1);
    EXPECT_EQ(store().Fdata.Count(), 1);
}

TEST_F(CutErase, ARangeThatTakesNothingChangesNothing)
{
    add(Line(160, 30, 190, 30));
    store().BeginOperation();
    store().data_add(Line(10, 90, 20, 90)); // the operation to keep undoable
    cutErase(false, 50, 20, 150, 80);
    cutErase(false, 50, 20, 50, 80);         // no width: no range at all
    add(Line(60, 30, 80, 30));
    store().BeginOperation();
    store().data_add(Line(10, 95, 20, 95));
    cutErase(false, 50, 20, 50, 80);
    EXPECT_EQ(count(30), 2);
    Undo2(*box);
    EXPECT_EQ(count(95), 0) << "the last real operation is still the one undone";
}

// ---- The envelope in a range ----

using RangeEnvelope = RangeRework;

// What the envelope object makes of the lines, read from the last result to
// the first, as the range envelope adds them.
std::vector<Ends> EnvelopeOf(const std::vector<Rdata>& lines, double x1, double y1, double x2,
                             double y2, double bairitu)
{
    THourakukei2 obj(x1, y1, x2, y2, bairitu);
    for (const Rdata& l : lines)
        obj.Add(l);
    obj.HoKeiAll();
    std::vector<Ends> out;
    for (auto it = obj.KakogoData().rbegin(); it != obj.KakogoData().rend(); ++it)
        out.push_back(EndsOf(*it));
    return out;
}

TEST_F(RangeEnvelope, ReplacesTheLinesInTheRangeByTheirEnvelopeAsOneUndoStep)
{
    // A wall of two lines ending at a wall that crosses the range.
    Rdata a = Line(20, 40, 100, 40);
    Rdata b = Line(20, 50, 100, 50);
    Rdata c = Line(90, 20, 90, 80);
    Rdata d = Line(110, 20, 110, 80);
    for (Rdata* r : {&a, &b, &c, &d}) {
        r->col = 5;
        r->z1 = 3;
        r->sflg2 = 2;
        r->atu = 9;
        add(*r);
    }
    add(Line(160, 90, 190, 90));
    const auto before = picture();
    const std::vector<Ends> expected = EnvelopeOf({d, c, b, a}, 60, 10, 140, 90, 1);
    ASSERT_FALSE(expected.empty());

    envelope(false, 60, 10, 140, 90);
    const int n = store().Fdata.Count();
    ASSERT_EQ(n, 1 + static_cast<int>(expected.size()));
    EXPECT_EQ(EndsOf(fig(0)), (Ends{160, 90, 190, 90})) << "the line outside stays";
    for (int k = 0; k < static_cast<int>(expected.size()); ++k) {
        const Rdata& f = fig(1 + k);
        EXPECT_EQ(EndsOf(f), expected[static_cast<size_t>(k)]) << k;
        EXPECT_EQ(f.col, 5);
        EXPECT_EQ(f.typ, 1);
        EXPECT_EQ(f.z1, 0);
        EXPECT_EQ(f.sflg2, 0);
        EXPECT_EQ(f.atu, 0);
        EXPECT_EQ(f.sflg11, 0);
        EXPECT_EQ(f.flg, 0);
    }
    Undo2(*box);
    EXPECT_EQ(picture(), before);
}

TEST_F(RangeEnvelope, FiftyLinesAreTakenAndAFiftyFirstChangesNothing)
{
    for (int i = 0; i < 50; ++i)
        add(Line(70, 15 + i, 90, 15 + i));
    add(Line(10, 95, 20, 95));
    envelope(false, 60, 10, 140, 90);
    EXPECT_TRUE(messages.boxes().empty());
    EXPECT_EQ(deleted().size(), 50u) << "every line went to the envelope object";
    EXPECT_EQ(count(95), 1);

    store().All_clear();
    for (int i = 0; i < 51; ++i)
        add(Line(70, 15 + i, 90, 15 + i));
    store().BeginOperation();
    store().data_add(Line(10, 95, 20, 95));
    const auto before = picture();
    envelope(false, 60, 10, 140, 90);
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text, kTooMany);
    EXPECT_EQ(messages.boxes()[0].buttons, unsigned(platform::MbOK));
    EXPECT_EQ(picture(), before);
    Undo2(*box);
    EXPECT_EQ(count(95), 0) << "the journal is the one before";
}

TEST_F(RangeEnvelope, WhatTheRangeNeverTakes)
{
    // Four lines the range envelope must leave alone, each with a partner
    // it would otherwise be joined to.
    Rdata dashed = Line(70, 30, 130, 30);
    dashed.typ = 2;
    Rdata exempt = Line(70, 40, 130, 40);
    exempt.sflg2 = 0x9000;
    const Rdata shownOnly = Line(70, 50, 130, 50, 0, 1);
    store().FRead_Check[0][1] = 1;
    const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
    for (const Rdata& r : {dashed, exempt, shownOnly})
        add(r);
    store().BeginOperation();
    store().cdata_add(Line(70, 60, 130, 60)); // not drawn in the view
    const auto before = picture();
    envelope(false, 60, 10, 140, 90);
    EXPECT_EQ(picture(), before);

    // A line beside a turned range, within its bounding rectangle.
    store().All_clear();
    add(Line(90, 15, 95, 15));
    const auto beside = picture();
    envelope(true, 50, 10, 50 + 80 * c - 40 * s, 10 + 80 * s + 40 * c, 30);
    EXPECT_EQ(picture(), beside);
}

TEST_F(RangeEnvelope, DashedLinesWithShiftOrTheSetting)
{
    Rdata dashed = Line(70, 30, 130, 30);
    dashed.typ = 2;
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way);
        store().All_clear();
        add(dashed);
        const int before = store().FDdata.Count();
        box->FHorakuHan = way == 1;
        envelope(way == 0, 60, 10, 140, 90);
        EXPECT_GT(store().FDdata.Count(), before) << "the line was taken and journalled";
    }
}

TEST_F(RangeEnvelope, TurnedTJunctionsAreOpenedAtEveryWholeDegree)
{
    // The T junction of two walls (a tenth of the envelope object's own
    // fixture) turned about the middle of the view, every stem ending where
    // the passes compute it: the wall the stems join is opened at every
    // angle, and the five lines take the place of the four.
    const Tpointdbl c{100, 50};
    auto turned = [&](const Ends& e, double degrees) {
        Ends t{};
        OffsetRotatePoint(t[0], t[1], degrees, e[0], e[1], c.x, c.y);
        OffsetRotatePoint(t[2], t[3], degrees, e[2], e[3], c.x, c.y);
        return t;
    };
    const Ends walls[] = {{-100, 0, 100, 0}, {-100, 10, 100, 10}, {0, -100, 0, 5},
                          {10, -100, 10, 5}};
    const Ends want[] = {{-100, 10, 100, 10}, {0, 0, 0, -100}, {10, 0, 10, -100},
                         {-100, 0, 0, 0}, {10, 0, 100, 0}};
    for (int degrees = 0; degrees < 360; ++degrees) {
        SCOPED_TRACE(degrees);
        store().All_clear();
        for (const Ends& w : walls) {
            const Ends t = turned(w, degrees);
            add(Line(t[0], t[1], t[2], t[3]));
        }
        envelope(false, c.x - 20, c.y - 21, c.x + 31, c.y + 30);
        EXPECT_EQ(store().Fdata.Count(), 5);
        for (const Ends& w : want) {
            const Ends t = turned(w, degrees);
            auto near = [](double a, double b) { return std::fabs(a - b) < 1e-9; };
            const bool found = std::any_of(
                store().Fdata.begin(), store().Fdata.end(), [&](const Rdata& f) {
                    return (near(f.x1, t[0]) && near(f.y1, t[1]) && near(f.x2, t[2]) &&
                            near(f.y2, t[3])) ||
                           (near(f.x1, t[2]) && near(f.y1, t[3]) && near(f.x2, t[0]) &&
                            near(f.y2, t[1]));
                });
            EXPECT_TRUE(found) << w[0] << "," << w[1] << " - " << w[2] << "," << w[3];
        }
    }
}

// ---- The envelope at a placed box ----

struct BoxEnvelope : RangeRework {
    void SetUp() override
    {
        RangeRework::SetUp();
        box->FPencol = 2;
        box->FPentyp = 1;
    }
    Rdata pen(Rdata r)
    {
        r.col = 2;
        r.typ = 1;
        return r;
    }
    void place(double x1, double y1, double x2, double y2, double kakudo = 0)
    {
        box->Boxsunpo_Add(store(), x1, y1, x2, y2, kakudo);
        box->services.selection().Houraku_Box(*box, x1, y1, x2, y2, kakudo);
    }
};

TEST_F(BoxEnvelope, TakesTheBoxSidesAndLinesOfTheCurrentPenAndUndoesWithThePlacement)
{
    const int wall = add(pen(Line(20, 50, 180, 50)));
    Rdata other = Line(20, 55, 180, 55); // another pen
    other.col = 3;
    add(other);
    Rdata dashed = pen(Line(20, 45, 180, 45));
    dashed.typ = 2;
    add(dashed);
    (void)wall;
    const auto before = picture();

    place(80, 30, 120, 70);
    // The wall line went to the envelope object (the box's sides too, but
    // they leave no trace in the journal: the operation added them); the
    // lines of another pen or type stay.
    EXPECT_EQ(deleted(), (std::set<Ends>{{20, 50, 180, 50}}));
    EXPECT_EQ(count(55), 1);
    EXPECT_EQ(count(45), 1);
    for (const Rdata& f : store().Fdata)
        EXPECT_TRUE(f.col != 2 || f.typ != 1 || f.sflg2 == 0);
    Undo2(*box);
    EXPECT_EQ(picture(), before) << "the box and its envelope go in one step";
}

TEST_F(BoxEnvelope, AHundredLinesAreTakenAndAHundredAndFirstChangesNothing)
{
    // With the box's four sides: 96 and 97 lines of the pen inside.
    for (int extra : {96, 97}) {
        SCOPED_TRACE(extra);
        store().All_clear();
        messages.clear();
        for (int i = 0; i < extra; ++i)
            add(pen(Line(85, 31 + i * 0.3, 95, 31 + i * 0.3)));
        box->Boxsunpo_Add(store(), 80, 30, 120, 70, 0);
        const auto placed = picture();
        box->services.selection().Houraku_Box(*box, 80, 30, 120, 70, 0);
        if (extra == 96) {
            EXPECT_TRUE(messages.boxes().empty());
        } else {
            ASSERT_EQ(messages.boxes().size(), 1u);
            EXPECT_EQ(messages.boxes()[0].text, kTooMany);
            EXPECT_EQ(picture(), placed) << "the four sides stay as placed";
        }
    }
}

TEST_F(BoxEnvelope, ATurnedBoxTakesWhatMeetsItsBoundingRectangle)
{
    add(pen(Line(90, 15, 95, 15))); // beside the turned box, within its bounding rectangle
    add(pen(Line(10, 95, 20, 95))); // far off
    place(50, 10, 130, 50, 30);
    const std::set<Ends> gone = deleted();
    EXPECT_EQ(gone.count(Ends{90, 15, 95, 15}), 1u);
    EXPECT_EQ(gone.count(Ends{10, 95, 20, 95}), 0u);
    EXPECT_EQ(count(95), 1);
}

} // namespace

} // namespace cut_range_rework_test
