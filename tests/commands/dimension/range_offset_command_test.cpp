// The range offsets driven through the canvas: the start takes the marked
// lines and arcs and ends their highlight, the preview follows the cursor,
// a click stores the offsets as one undo step and tells the panel; a
// cancel, a selection without lines and a second start leave the operation
// before undoable and nothing on the screen.

#include "commands/dimension/chain_dimension_commands.h"
#include "commands/dimension/chain_dimension_object.h"
#include "commands/dimension/range_offset_command.h"
#include "commands/undo/undo_delete.h"
#include "dimension_fixture.h"
#include "canvas/slots/dimension_slots.h"
#include "model/command_settings.h"
#include "model/store_fixtures.h"
#include "platform/input_probe.h"
#include "platform/notification_bus.h"
#include "support/canvas_view.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

namespace range_offset_command_test {

using namespace dimensiontest;

namespace {

constexpr int kOffsetsStored = platform::WM_USER + 114;
constexpr TColor kOwn = 0x00FF00, kMarked = 0x0000FF, kPen = 0xFF00FF, kPreview = 0xFFFF00;

class RangeOffsetCanvas : public DimensionCanvas {
protected:
    void SetUp() override
    {
        DimensionCanvas::SetUp();
        kept1 = KomandSet1;
        kept2 = KomandSet2;
        KomandSet1.Fukusen_kankaku = 5;
        KomandSet2.Fukusen_ryomen = 0;
        box->Fmessage_name = QStringLiteral("TFrame4");
        hook = c.bus->installHook([this](const QString&, int m) { posted.push_back(m); });
        box->Pen_color[3] = kOwn;
        box->Pen_color[4] = kPen;
        box->FSentakucol = kMarked;
        box->FSentakucol2 = kPreview;
        box->FPencol = 4;
        box->FPentyp = 1;
        // The square (10, 10)-(60, 60), counter-clockwise, and beside it a
        // line on a display-only layer, a circle, a text and a line left
        // unmarked; the last figure placed is the operation before.
        for (const Ends& e : kSquare)
            square.push_back(placeLine(e[0], e[1], e[2], e[3]));
        store().FRead_Check[0][1] = 1;
        shownOnly = placeLine(70, 10, 90, 10, 0, 1);
        Rdata circle = storetest::Circle(80, 50, 5);
        circle.col = 3;
        store().BeginOperation();
        circleNo = store().data_add(circle);
        store().BeginOperation();
        textNo = store().data_add(storetest::Text(store(), QStringLiteral("文字")));
        lastPlaced = placeLine(70, 70, 90, 70);
        cull();
        before = count();
    }
    void TearDown() override
    {
        hook.release();
        KomandSet1 = kept1;
        KomandSet2 = kept2;
        DimensionCanvas::TearDown();
    }

    void mark(int32_t i) { store().Fdata[static_cast<size_t>(i)].flg = 1; }
    void markAll()
    {
        for (int32_t i : square)
            mark(i);
        for (int32_t i : {shownOnly, circleNo, textNo})
            mark(i);
    }
    // As the panel's 確定: the mode, the start, the sub-type.
    void kakutei()
    {
        box->FButonType = dtFukusenHaniSen;
        box->services.dimension().FukusenHaniKakutei(*box);
        KomandSet1.RenSunpoKinou = 7;
        c.bus->flush();
    }
    void move(double x, double y)
    {
        box->MouseMove(ShiftState(0), box->WorldToPixelX(x), box->WorldToPixelY(y));
        c.bus->flush();
    }
    void press(uint8_t shift, double x, double y)
    {
        move(x, y);
        click(shift, x, y);
        c.bus->flush();
    }
    TRenSunpoSenobj* chain() { return RenSunpoSenOf(*box); }
    std::vector<Ends> added()
    {
        std::vector<Ends> out;
        for (int32_t i = before; i < count(); ++i)
            out.push_back(EndsOf(fig(i)));
        return out;
    }

    static constexpr std::array<Ends, 4> kSquare = {
        Ends{10, 10, 60, 10}, Ends{60, 10, 60, 60}, Ends{60, 60, 10, 60}, Ends{10, 60, 10, 10}};
    const std::vector<Ends> kInner = {
        {15, 15, 55, 15}, {55, 15, 55, 55}, {55, 55, 15, 55}, {15, 55, 15, 15}};

    RKomandSet1 kept1;
    RKomandSet2 kept2;
    platform::NotificationBus::HookToken hook;
    std::vector<int> posted;
    std::vector<int32_t> square;
    int32_t shownOnly = -1, circleNo = -1, textNo = -1, lastPlaced = -1, before = 0;
};

void ExpectEnds(const std::vector<Ends>& got, const std::vector<Ends>& want, const char* what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i)
        for (size_t k = 0; k < 4; ++k)
            EXPECT_NEAR(got[i][k], want[i][k], 1e-9) << what << ", line " << i;
}

} // namespace

TEST_F(RangeOffsetCanvas, TheStartTakesMarkedLinesAndArcsOfEditableLayersAndEndsTheirHighlight)
{
    markAll();
    // A line too short to offset: unmarked all the same.
    const int32_t tiny = placeLine(30, 30, 30.00005, 30);
    mark(tiny);
    before = count();
    box->Paint_original(false);
    const int row = box->WorldToPixelY(10);
    ASSERT_GT(colourInRow(box->backBuffer, row, kMarked), 100) << "the selection shows";

    kakutei();
    TRenSunpoSenobj* obj = chain();
    ASSERT_NE(obj, nullptr);
    ASSERT_EQ(obj->kazu, 5) << "the four lines and the circle";
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(EndsOf(obj->HiroiData[k + 1].HitRdata), kSquare[k]);
    EXPECT_EQ(obj->HiroiData[5].HitRdata.ztyp, Dren);
    for (int32_t i : {square[0], square[1], square[2], square[3], circleNo, tiny})
        EXPECT_EQ(fig(i).flg, 0) << "figure " << i;
    EXPECT_EQ(fig(textNo).flg, 1) << "a text stays marked";
    EXPECT_EQ(fig(shownOnly).flg, 1) << "so does a line of a layer not editable";
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    EXPECT_EQ(colourInRow(box->backBuffer, row, kMarked), 0) << "the highlight is gone at once";
    EXPECT_GT(colourInRow(box->backBuffer, row, kOwn), 100);
    const int circleRow = box->WorldToPixelY(50);
    EXPECT_EQ(colourInColumn(box->backBuffer, box->WorldToPixelX(85), kMarked), 0);
    EXPECT_GT(colourInRow(box->backBuffer, circleRow, kOwn), 0) << "the circle in its own pen";
    EXPECT_EQ(count(), before);
}

TEST_F(RangeOffsetCanvas, AClickStoresTheOffsetsAsOneUndoStepAndTellsThePanel)
{
    markAll();
    box->Paint_original(false);
    kakutei();
    const QImage started = box->backBuffer.copy();
    move(35, 35);
    EXPECT_NE(box->backBuffer, started) << "the preview follows the cursor";
    ASSERT_EQ(chain()->SenData.size(), 4u);
    move(100, 35);
    ExpectEnds([&] {
        std::vector<Ends> e;
        for (const Rdata& r : chain()->SenData)
            e.push_back(EndsOf(r));
        return e;
    }(),
               {{5, 5, 65, 5}, {65, 5, 65, 65}, {65, 65, 5, 65}, {5, 65, 5, 5}},
               "outside, the outer offsets");
    EXPECT_TRUE(posted.empty());

    press(L, 35, 36);
    ExpectEnds(added(), kInner, "the inner offsets stored");
    for (int32_t i = before; i < count(); ++i) {
        EXPECT_EQ(fig(i).col, 4);
        EXPECT_EQ(fig(i).typ, 1);
        EXPECT_EQ(fig(i).glp, box->FWriteGrupe_No);
        EXPECT_EQ(fig(i).lay, box->FWriteReiya_No);
    }
    EXPECT_EQ(chain(), nullptr);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(posted, std::vector<int>{kOffsetsStored});
    // Nothing of the preview is left: the window shows what a repaint
    // shows, but for the end pixels the stored lines' own drawing sets.
    const QImage shown = box->backBuffer.copy();
    box->Paint_original(false);
    const QRgb pen = platform::TColorToRgb(kPen) & 0xFFFFFFu;
    int differ = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != box->backBuffer.pixel(x, y)) {
                ++differ;
                EXPECT_EQ(shown.pixel(x, y) & 0xFFFFFFu, pen) << x << ", " << y;
                EXPECT_EQ(box->backBuffer.pixel(x, y) & 0xFFFFFFu, 0u) << x << ", " << y;
            }
    EXPECT_LE(differ, 4);

    // Further clicks store nothing until the panel starts again.
    press(L, 35, 36);
    EXPECT_EQ(count(), before + 4);

    Undo2(*box);
    EXPECT_EQ(count(), before) << "one undo step takes exactly the four";
    EXPECT_EQ(EndsOf(fig(lastPlaced)), (Ends{70, 70, 90, 70}));
}

TEST_F(RangeOffsetCanvas, WhatStoresNothingLeavesTheOperationBeforeUndoableAndTheScreenClean)
{
    struct Case {
        const char* what;
        bool squareMarked;
        std::function<void()> act;
        bool posts;
    };
    const Case cases[] = {
        {"a cancel", true,
         [this] {
             move(35, 35);
             box->All_Esc(false);
         },
         false},
        {"a selection without lines, clicked", false, [this] { press(L, 35, 35); }, true},
        {"a second 確定 with the offsets showing", true,
         [this] {
             move(35, 35);
             kakutei();
             EXPECT_EQ(chain(), nullptr);
             press(L, 35, 35);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.squareMarked)
            for (int32_t i : square)
                mark(i);
        mark(textNo);
        box->Paint_original(false);
        kakutei();
        const QImage started = box->backBuffer.copy();
        posted.clear();
        c.act();
        EXPECT_EQ(count(), before);
        EXPECT_EQ(posted.empty(), !c.posts);
        EXPECT_EQ(box->backBuffer, started) << "no offsets left on the screen";
        box->All_Esc(false);
        // The text's mark does not count: undo the line placed last.
        Undo2(*box);
        ASSERT_EQ(count(), before - 1) << "the operation before is undone";
        Undo2(*box); // and redone, for the next case
        ASSERT_EQ(count(), before);
        for (Rdata& f : store().Fdata)
            f.flg = 0;
    }
}

TEST_F(RangeOffsetCanvas, TheClickPointIsFreeOnTheLeftAndSnappedOnTheRight)
{
    struct Case {
        const char* what;
        uint8_t button;
        Tpointdbl at;
        std::vector<Ends> want;
    };
    const std::vector<Ends> outer = {
        {5, 5, 65, 5}, {65, 5, 65, 65}, {65, 65, 5, 65}, {5, 65, 5, 5}};
    const Case cases[] = {
        {"left, near the centre", L, {36, 34}, kInner},
        // Snapped to the corner (10, 10): outside the figure's reach.
        {"right, near a corner", R, {10.5, 10.5}, outer},
        {"right, where nothing is to read", R, {35, 35}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int32_t i : square)
            mark(i);
        kakutei();
        posted.clear();
        press(c.button, c.at.x, c.at.y);
        ExpectEnds(added(), c.want, c.what);
        EXPECT_EQ(posted.size(), c.want.empty() ? 0u : 1u);
        box->All_Esc(false);
        if (!c.want.empty())
            Undo2(*box);
        ASSERT_EQ(count(), before);
    }
}

TEST_F(RangeOffsetCanvas, ACanvasNamedFNOPostsNothingAndTheRingIsForgotten)
{
    box->Fmessage_name = QStringLiteral("FNO");
    box->FRing_han = 1;
    for (int32_t i : square)
        mark(i);
    kakutei();
    press(L, 35, 35);
    EXPECT_EQ(count(), before + 4);
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(box->Ringold.x, -50000);
    EXPECT_EQ(box->Ringold.y, -50000);
    EXPECT_EQ(chain(), nullptr);
}

TEST_F(RangeOffsetCanvas, OnAnEmptyDrawingTheFirstClickOnlyStartsThePreview)
{
    store().Fdata.clear();
    before = 0;
    kakutei();
    ASSERT_NE(chain(), nullptr);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    press(L, 35, 35);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    EXPECT_TRUE(posted.empty());
    press(L, 35, 35);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(posted, std::vector<int>{kOffsetsStored});
}

namespace {

// A regular polygon about C, its corners counter-clockwise from angle 0,
// every side marked for the range offsets; a view of 400 x 300 mm at a
// pixel a millimetre.
class RangeOffsetPolygon : public DimensionCanvas {
protected:
    static constexpr double Cx = 200, Cy = 150;

    void SetUp() override
    {
        DimensionCanvas::SetUp();
        kept1 = KomandSet1;
        kept2 = KomandSet2;
        KomandSet2.Fukusen_ryomen = 0;
        canvastest::SetView(*box, 1, 1, 0, 0);
        c.host.probe = &probe;
    }
    void TearDown() override
    {
        c.host.probe = nullptr;
        KomandSet1 = kept1;
        KomandSet2 = kept2;
        DimensionCanvas::TearDown();
    }

    void polygon(int n, double r)
    {
        store().cls();
        store().BeginOperation();
        for (int k = 0; k < n; ++k) {
            const Tpointdbl p = corner(k, n, r), q = corner(k + 1, n, r);
            Rdata l;
            l.ztyp = DrSen;
            l.typ = 1;
            l.col = 3;
            l.x1 = p.x, l.y1 = p.y, l.x2 = q.x, l.y2 = q.y;
            l.flg = 1;
            store().data_add(l);
        }
        cull();
    }
    static Tpointdbl corner(int k, int n, double r)
    {
        const double a = 2 * M_PI * (k % n) / n;
        return {Cx + r * std::cos(a), Cy + r * std::sin(a)};
    }
    // 確定 as the panel gives it, then the first move to (x, y): seconds.
    double kakuteiAndMove(double x, double y)
    {
        const auto t0 = std::chrono::steady_clock::now();
        box->FButonType = dtFukusenHaniSen;
        box->services.dimension().FukusenHaniKakutei(*box);
        KomandSet1.RenSunpoKinou = 7;
        move(x, y);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    // The least of three starts of the offsets over a fresh n-gon.
    double fastestStart(int n, double r)
    {
        double best = 1e9;
        for (int run = 0; run < 3; ++run) {
            box->All_Esc(false);
            polygon(n, r);
            best = std::min(best, kakuteiAndMove(Cx, Cy));
        }
        return best;
    }
    // Every shown parallel of the n-gon of radius r: n of them, the k-th
    // from corner k's direction to corner k+1's at distance `at` from C
    // (to a hundred-thousandth), each end within `along` of its place.
    // Sides that come within twice the joining reach of each other are
    // joined too, and of those the later in the list wins: about the first
    // corner an end may be set by a side two or more sides on, whose
    // parallel meets it a little farther out.
    void expectOnCircle(int n, double r, double at, double along, const char* what)
    {
        TRenSunpoSenobj* o = RenSunpoSenOf(*box);
        ASSERT_NE(o, nullptr) << what;
        ASSERT_EQ(o->SenData.size(), static_cast<size_t>(n)) << what;
        int off = 0;
        for (int k = 0; k < n && off < 5; ++k) {
            const Rdata& s = o->SenData[static_cast<size_t>(k)];
            const Tpointdbl p = corner(k, n, at), q = corner(k + 1, n, at);
            const double r1 = PointDistance(s.x1, s.y1, Cx, Cy);
            const double r2 = PointDistance(s.x2, s.y2, Cx, Cy);
            const bool on = std::fabs(r1 - at) < 1e-5 * at && std::fabs(r2 - at) < 1e-5 * at &&
                            PointDistance(s.x1, s.y1, p.x, p.y) < along &&
                            PointDistance(s.x2, s.y2, q.x, q.y) < along;
            if (!on)
                ++off;
            EXPECT_TRUE(on) << what << ": side " << k << " of " << n << " from (" << s.x1
                            << ", " << s.y1 << ") at " << r1 << " to (" << s.x2 << ", " << s.y2
                            << ") at " << r2 << ", not on the circle of " << at;
        }
        (void)r;
    }

    RKomandSet1 kept1;
    RKomandSet2 kept2;
    platform::ScriptedInputProbe probe;
};

} // namespace

// A round wall of 9 m radius at 1:100 (90 mm on the paper), offset by 1 m
// (10 mm): the parallels of side k run between the directions of corners k
// and k + 1, their ends where the neighbours' parallels meet, on the
// bisector of the corner: R cos(pi/n) -+ d from C across the sides, so
// R -+ d / cos(pi/n) from C at the corners, the circles of 8 and 10 m.
TEST_F(RangeOffsetPolygon, ARoundWallOfManySidesIsOffsetInStepWithItsSidesOnTheTwoCircles)
{
    for (double& s : box->FGrupe_Scale)
        s = 100;
    KomandSet1.Fukusen_kankaku = 1000;
    const double R = 90, d = 10;
    const double few = fastestStart(2000, R);
    const double many = fastestStart(16000, R);
    RecordProperty("seconds_2000", std::to_string(few));
    RecordProperty("seconds_16000", std::to_string(many));
    EXPECT_LT(many, 24 * few) << "16 000 sides " << many << " s, 2 000 sides " << few << " s";

    for (int n : {2000, 16000}) {
        box->All_Esc(false);
        polygon(n, R);
        const double k = 1 / std::cos(M_PI / n);
        kakuteiAndMove(Cx, Cy);
        const double side = 2 * M_PI * R / n;
        expectOnCircle(n, R, R - d * k, side, "the cursor at the centre: inside");
        move(395, Cy);
        expectOnCircle(n, R, R + d * k, side, "the cursor beyond the wall: outside");
    }
}

// At 1:1000 the same wall is 9 mm on the paper: 10 000 sides of 0.0057 mm,
// shorter than the reach within which ends join, so both ends of a side
// meet its neighbour's. The parallels still meet their neighbours', on the
// circles of 8 and 10 m; none runs off across the canvas.
TEST_F(RangeOffsetPolygon, SidesShorterThanTheJoiningReachStillMeetTheirNeighbours)
{
    for (double& s : box->FGrupe_Scale)
        s = 1000;
    KomandSet1.Fukusen_kankaku = 1000;
    const int n = 10000;
    const double R = 9, d = 1, k = 1 / std::cos(M_PI / n);
    polygon(n, R);
    kakuteiAndMove(Cx, Cy);
    // Where several short sides meet within the reach, a join with one a
    // few sides on may win: the end stays on the circle, a few sides along.
    const double side = 2 * M_PI * R / n;
    expectOnCircle(n, R, R - d * k, 8 * side, "inside");
    move(395, Cy);
    expectOnCircle(n, R, R + d * k, 8 * side, "outside");
}

// Esc held while the offsets are worked out ends the command as the key
// does: nothing on the screen, nothing stored.
TEST_F(RangeOffsetPolygon, EscHeldWhileTheOffsetsAreWorkedOutEndsTheCommand)
{
    KomandSet1.Fukusen_kankaku = 5;
    polygon(20000, 90);
    box->Paint_original(false);
    const int32_t before = count();
    probe.setDown(platform::VK_ESCAPE, true);
    box->FButonType = dtFukusenHaniSen;
    box->services.dimension().FukusenHaniKakutei(*box);
    KomandSet1.RenSunpoKinou = 7;
    const QImage started = box->backBuffer.copy();
    move(Cx, Cy);
    EXPECT_EQ(RenSunpoSenOf(*box), nullptr) << "the command ended";
    EXPECT_EQ(box->backBuffer, started) << "no preview";
    probe.setDown(platform::VK_ESCAPE, false);
    move(Cx + 1, Cy);
    click(L, Cx + 1, Cy);
    EXPECT_EQ(count(), before) << "nothing stored";

    // Without Esc the same start works the offsets out.
    box->All_Esc(false);
    polygon(20000, 90);
    kakuteiAndMove(Cx, Cy);
    ASSERT_NE(RenSunpoSenOf(*box), nullptr);
    EXPECT_EQ(RenSunpoSenOf(*box)->SenData.size(), 20000u);
}

} // namespace range_offset_command_test
