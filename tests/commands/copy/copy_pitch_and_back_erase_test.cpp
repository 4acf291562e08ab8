// Placements of the copy data beyond the plain copy: the continuous copy at
// the division points between two points, as one operation for undo; the
// back-erase of the drawing's lines under a placed copy's outline.

#include "commands/copy/back_erase.h"
#include "commands/copy/free_copy.h"
#include "commands/copy/pitch_copies.h"
#include "commands/copy/range_hatch.h"
#include "commands/hatch/hatch_boundary.h"
#include "commands/undo/undo_delete.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/slots/copy_slots.h"
#include "canvas/tcadbox.h"
#include "commands/register_all_families.h"
#include "model/command_settings.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "platform/message_box.h"
#include "support/canvas_view.h"
#include "support/canvas_with_bus.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <array>
#include <memory>
#include <tuple>
#include <utility>
#include <cmath>
#include <string>
#include <vector>

namespace copy_pitch_and_back_erase_test {

namespace {

class Placing : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        register_all_families(c.registry, c.services);
        c.MakeCanvas([](const QString&, int) {});
        box().Resize(400, 300);
        box().All_Esc(false);
        box().FRing_han = 0;
        box().FGridview = 0;
        box().FPencol = 1;
        box().FPentyp = 1;
        box().FWriteGrupe_No = 0;
        box().FWriteReiya_No = 0;
        box().FGrupe_Scale[0] = 1;
        box().SunPo.b_x = box().SunPo.b_y = 1;
        canvastest::SetView(box(), 4, 1, -20, -20);
    }
    void TearDown() override { c.FreeCanvas(); }

    TcadBox& box() { return *c.box; }
    Tdrawinp& store() { return *box().MyDraw1; }

    static Rdata PenLine(double x1, double y1, double x2, double y2)
    {
        Rdata r = storetest::Line(x1, y1, x2, y2);
        r.typ = 1;
        r.col = 1;
        return r;
    }
    // The copy data: the given figures about the base point (0, 0).
    void take(const std::vector<Rdata>& figures)
    {
        store().cls();
        for (Rdata r : figures) {
            r.flg = FlgMarked;
            store().data_add(r);
        }
        store().CopyData_cls();
        store().Copy_add(0, 0);
        store().cls();
        store().Dcls();
        box().Dstart = {0, 0};
    }
    // The copy data: one line from the base point (0, 0) to (1, 0); the
    // source itself is no longer in the drawing, so every figure there is a
    // placed copy.
    void takeUnitLine() { take({PenLine(0, 0, 1, 0)}); }
    // An earlier operation of its own: one line far away.
    void earlierOperation()
    {
        store().BeginOperation();
        store().cdata_add(PenLine(100, 100, 110, 100));
    }
    // The start points of the placed copies, along x.
    std::vector<double> placedAt()
    {
        std::vector<double> out;
        for (const Rdata& f : store().Fdata)
            if (f.y1 == 0 || std::fabs(f.y1) < 1e-9)
                out.push_back(f.x1);
        std::sort(out.begin(), out.end());
        return out;
    }

    canvastest::CanvasWithBus c;
};

// ---- Pitch copies ----

TEST_F(Placing, PitchCopiesLandAtTheDivisionPointsOfEachRule)
{
    struct Case {
        const char* name;
        uint8_t typ;      // 1 by count, 0 by pitch
        uint16_t count;
        double pitch;     // real size
        uint8_t rule;
        double scale;     // of the write group
        double length;    // of the segment along x
        std::vector<double> at;
    } const cases[] = {
        {"rule 0, spacing at most the pitch", 0, 0, 3, 0, 1, 10, {2.5, 5, 7.5}},
        {"rule 1, spacing at least the pitch", 0, 0, 3, 1, 1, 10, {10.0 / 3, 20.0 / 3}},
        {"rule 2, from the start", 0, 0, 3, 2, 1, 10, {3, 6, 9}},
        {"rule 3, remainder at both ends", 0, 0, 3, 3, 1, 10, {2, 5, 8}},
        {"rule 2, exact multiple ends on the end point", 0, 0, 3, 2, 1, 9, {3, 6, 9}},
        {"real pitch over the group scale", 0, 0, 300, 2, 100, 10, {3, 6, 9}},
        {"pitch above the length", 0, 0, 12, 0, 1, 10, {}},
        {"one part only", 0, 0, 6, 1, 1, 10, {}},
        {"by count", 1, 4, 0, 0, 1, 10, {2.5, 5, 7.5}},
        {"count 1", 1, 1, 0, 0, 1, 10, {}},
        {"count 0", 1, 0, 0, 0, 1, 10, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        takeUnitLine();
        earlierOperation();
        box().FGrupe_Scale[0] = k.scale;
        box().SunPo.Bun_typ = k.typ;
        box().SunPo.Bunkazu = k.count;
        box().SunPo.BunPitch = k.pitch;
        box().SunPo.Bunika_izyo = k.rule;
        EXPECT_EQ(CopyPitch_Add(box(), 0, 0, k.length, 0), static_cast<int>(k.at.size()));
        const std::vector<double> got = placedAt();
        ASSERT_EQ(got.size(), k.at.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], k.at[i], 1e-9) << i;
        // One undo takes every copy away, or, when nothing was placed, the
        // earlier operation, which the call left alone.
        Undo2(box());
        EXPECT_EQ(store().Fdata.Count(), k.at.empty() ? 0 : 1);
        if (!k.at.empty()) {
            EXPECT_EQ(store().Fdata[0].x1, 100);
        }
    }
}

TEST_F(Placing, PitchCopiesTurnByTheSegmentAndShiftByThePanelsOffset)
{
    takeUnitLine();
    auto& S = box().SunPo;
    S.Bun_typ = 0;
    S.BunPitch = 6; // real size: 3 on the paper of scale 2
    S.Bunika_izyo = 2;
    S.SenKaku_Han = true;
    S.H_kakudo = 30;
    S.zuzure_x = 2; // 1 on the paper
    S.zuzure_y = -4;
    box().FGrupe_Scale[0] = 2;
    // Leftwards: every copy turns by 180 + 30.
    ASSERT_EQ(CopyPitch_Add(box(), 10, 0, 0, 0), 3);
    std::vector<Rdata> copies(store().Fdata.begin(), store().Fdata.end());
    ASSERT_EQ(copies.size(), 3u);
    const double c = std::cos(210 * kDegToRad), s = std::sin(210 * kDegToRad);
    const double at[] = {7, 4, 1};
    // The copy turns about its division point, and the offset (1, -2)
    // turns with it.
    const double ox = c * 1 - s * -2, oy = s * 1 + c * -2;
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(copies[i].x1, at[i] + ox, 1e-9);
        EXPECT_NEAR(copies[i].y1, oy, 1e-9);
        EXPECT_NEAR(copies[i].x2 - copies[i].x1, c, 1e-9);
        EXPECT_NEAR(copies[i].y2 - copies[i].y1, s, 1e-9);
    }
    // The displacement of the last copy stays for the next placement.
    EXPECT_NEAR(box().su_x, 2, 1e-9);
    EXPECT_NEAR(box().su_y, -2, 1e-9);
}

TEST_F(Placing, APitchAskingForTooManyCopiesPlacesNoneAndSaysWhy)
{
    takeUnitLine();
    earlierOperation();
    box().SunPo.Bun_typ = 0;
    box().SunPo.Bunika_izyo = 2;
    box().SunPo.BunPitch = 10.0 / 10001.5; // Trunc(10 / pitch) = 10 001
    EXPECT_EQ(CopyPitch_Add(box(), 0, 0, 10, 0), 0);
    EXPECT_EQ(store().Fdata.Count(), 1);
    EXPECT_TRUE(box().Hint.contains(QString::number(kMaxDivisions))) << box().Hint.toStdString();
    Undo2(box());
    EXPECT_EQ(store().Fdata.Count(), 0) << "the earlier operation is still the one undone";

    // The bound itself still places.
    box().SunPo.BunPitch = 10.0 / 10000.5;
    EXPECT_EQ(CopyPitch_Add(box(), 0, 0, 10, 0), kMaxDivisions);
}

TEST_F(Placing, TheFreeCopyPlacesPitchCopiesThroughItsSlot)
{
    takeUnitLine();
    box().SunPo.Bun_typ = 1;
    box().SunPo.Bunkazu = 2;
    box().Kold = {0, 0};
    box().Eold = {8, 0};
    EXPECT_TRUE(c.services.copy().CopyPitch_Add(box(), 0, 0, 8, 0));
    EXPECT_EQ(placedAt(), std::vector<double>{4});
    // Handled also when no position results: the caller places nothing.
    box().SunPo.Bunkazu = 1;
    EXPECT_TRUE(c.services.copy().CopyPitch_Add(box(), 0, 0, 8, 0));
    EXPECT_EQ(store().Fdata.Count(), 1);
}

// ---- Back-erase ----

class BackErase : public Placing {
protected:
    void SetUp() override
    {
        Placing::SetUp();
        box().SunPo.UraSenDelsenTyp = 2;
        box().FSenUrakesicol = 1u << 3;
        box().FHorakuHanDel = false;
        box().SunPo.BoxnaiHan = false;
        box().DelsenNo = box().DelsenNo2 = -1;
    }
    // A 10 x 10 square of back-erase lines (line type 2, colour 3).
    static std::vector<Rdata> Square(int extraPoints = 0)
    {
        std::vector<Rdata> out;
        const double c[5][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
        for (int i = 0; i < 4; ++i) {
            Rdata r = PenLine(c[i][0], c[i][1], c[i + 1][0], c[i + 1][1]);
            r.typ = 2;
            r.col = 3;
            out.push_back(r);
        }
        for (int i = 0; i < extraPoints; ++i)
            out.push_back(storetest::Point(50 + i, 50));
        return out;
    }
    void drawing(const std::vector<Rdata>& figures)
    {
        for (const Rdata& r : figures)
            store().data_add(r);
        store().Dcls();
    }
    // The lines of the drawing, their ends as placed.
    std::vector<std::array<double, 4>> lines()
    {
        std::vector<std::array<double, 4>> out;
        for (const Rdata& f : store().Fdata)
            if (f.ztyp == DrSen)
                out.push_back({f.x1, f.y1, f.x2, f.y2});
        std::sort(out.begin(), out.end());
        return out;
    }
    void backErase(double x0 = 0, double y0 = 0, int heiko = 0)
    {
        SenUrakesi_Zikou(box(), heiko, x0, y0, x0, y0, 0, 1, 1);
    }
};

TEST_F(BackErase, LinesUnderTheOutlineAreCutAtItsEdges)
{
    using L = std::array<double, 4>;
    Rdata dashed = PenLine(2, 5, 8, 5);
    dashed.typ = 3;
    struct Case {
        const char* name;
        Rdata line;
        bool boxnai;
        std::vector<L> after;
    } const cases[] = {
        {"start outside keeps the start side", PenLine(-5, 5, 5, 5), false, {{0, 5, -5, 5}}},
        {"start inside keeps the end side", PenLine(5, 5, 15, 5), false, {{10, 5, 15, 5}}},
        {"two edges keep both outer parts", PenLine(-5, 5, 15, 5), false,
         {{0, 5, -5, 5}, {10, 5, 15, 5}}},
        {"inside without crossing stays", PenLine(2, 2, 8, 8), false, {{2, 2, 8, 8}}},
        {"inside goes with the box rule", PenLine(2, 2, 8, 8), true, {}},
        {"a dashed line stays while only solid lines are cut", dashed, false, {{2, 5, 8, 5}}},
        {"a line away from the outline stays", PenLine(20, 0, 30, 0), false, {{20, 0, 30, 0}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        take(Square());
        drawing({k.line});
        box().SunPo.BoxnaiHan = k.boxnai;
        backErase();
        const auto got = lines();
        std::vector<L> want = k.after;
        std::sort(want.begin(), want.end());
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i)
            for (int j = 0; j < 4; ++j)
                EXPECT_NEAR(got[i][j], want[i][j], 1e-9) << i << "," << j;
    }
}

TEST_F(BackErase, OnlyOutlineLinesOfTheChosenColoursAndLineTypeCut)
{
    for (auto [colours, lineType, cuts] : {std::tuple{1u << 3, 2, true}, std::tuple{1u << 4, 2, false},
                                           std::tuple{1u << 3, 1, false}}) {
        SCOPED_TRACE(std::to_string(colours) + " " + std::to_string(lineType));
        take(Square());
        drawing({PenLine(-5, 5, 5, 5)});
        box().FSenUrakesicol = static_cast<_ColBan>(colours);
        box().SunPo.UraSenDelsenTyp = static_cast<uint8_t>(lineType);
        backErase();
        EXPECT_EQ(lines().front()[2], cuts ? -5 : 5);
    }
}

TEST_F(BackErase, TheOutlineLiesExactlyWhereTheCopyLandsUnderAConstraintAndAxisAngle)
{
    take(Square());
    auto& S = box().SunPo;
    S.Zikukaku = 30;
    const double x0 = 7, y0 = 3, kx = 7, ky = 3;
    for (int heiko : {0, 1, 2}) {
        SCOPED_TRACE(heiko);
        const double z = S.Zikukaku;
        const model::CopyPlacement pl = model::MakeCopyPlacement(
            x0, y0, heiko, kx, ky, model::CopyTurnAngle(15, z, 1, -1, true), z, 1, -1);
        const BackEraseOutline outline =
            UrakesiOutline({store().FCopydata.begin(), store().FCopydata.end()}, pl, 2, 1u << 3);
        ASSERT_EQ(outline.edges.size(), 4u);
        store().cls();
        store().Copy_Mainadd2(x0, y0, heiko, kx, ky, 15, z, 1, -1, 0, 0, 0, true, 0, true, false,
                              0, 0, false);
        ASSERT_EQ(store().Fdata.Count(), 4);
        for (size_t i = 0; i < 4; ++i) {
            const Rdata& f = store().Fdata[i];
            EXPECT_NEAR(outline.edges[i].x1, f.x1, 1e-9);
            EXPECT_NEAR(outline.edges[i].y1, f.y1, 1e-9);
            EXPECT_NEAR(outline.edges[i].x2, f.x2, 1e-9);
            EXPECT_NEAR(outline.edges[i].y2, f.y2, 1e-9);
            EXPECT_EQ(outline.edges[i].typ, 3);
        }
    }
}

TEST_F(BackErase, ACircleOfTheCopyCutsByItsChords)
{
    Rdata ring = storetest::Circle(0, 0, 5);
    ring.typ = 2;
    ring.col = 3;
    take({ring});
    drawing({PenLine(10, 0.5, 30, 0.5)});
    backErase(20, 0);
    const auto got = lines();
    ASSERT_EQ(got.size(), 2u);
    // The circle about (20, 0) meets y = 0.5 at 20 -+ 4.975; its chords a
    // little inside that.
    EXPECT_NEAR(got[0][0], 15.03, 0.02);
    EXPECT_EQ(got[0][2], 10);
    EXPECT_NEAR(got[1][0], 24.97, 0.02);
    EXPECT_EQ(got[1][2], 30);
}

TEST_F(BackErase, ThreeHundredItemsAreRefusedAndTheCopyIsStillItsOwnOperation)
{
    platform::MessageBoxRecorder boxes;
    for (auto [extra, refused] : {std::pair{295, false}, std::pair{296, true}}) {
        SCOPED_TRACE(extra);
        boxes.clear();
        take(Square(extra));
        ASSERT_EQ(store().FCopydata.Count(), 4 + extra);
        drawing({PenLine(-5, 5, 5, 5)});
        earlierOperation();
        backErase();
        EXPECT_EQ(lines().front()[2], refused ? 5 : -5);
        // The copy added after it, as the callers add it, and one undo: the
        // earlier line stays whether or not anything was cut.
        store().Copy_Mainadd2(0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, true, 0, false, false, 0, 0,
                              false);
        Undo2(box());
        const auto left = lines();
        EXPECT_NE(std::find(left.begin(), left.end(), std::array<double, 4>{100, 100, 110, 100}),
                  left.end());
        ASSERT_EQ(boxes.boxes().size(), refused ? 1u : 0u);
        if (refused) {
            EXPECT_EQ(boxes.boxes()[0].text,
                      QStringLiteral(u"図形線総数300本以上は裏消は実行できません!"));
        }
    }
}

// Through the free copy: the cuts and the copy are one operation; a copy
// that cut nothing is its own, and the operation before it stays.
class BackEraseByFreeCopy : public BackErase {
protected:
    void place(double x, double y)
    {
        const ModeHandlers& h = c.registry.handlers(dtCopyFree);
        box().FButonType = dtCopyFree;
        box().FB_Switch = _Bswitch::_off;
        box().P_Switch = true;
        for (auto [px, py] : {std::pair{0.0, 0.0}, std::pair{x, y}}) {
            h.Move(box(), 0, px, py);
            h.Down(box(), ssLeft, px, py);
            h.Up(box(), 0, px, py);
        }
    }
};

TEST_F(BackEraseByFreeCopy, OneUndoTakesCutsAndCopyBackTogether)
{
    box().FSenUrakesi = 1;
    // The square as marked figures of the drawing, the line to cut apart.
    for (Rdata r : Square()) {
        r.flg = FlgMarked;
        store().data_add(r);
    }
    store().data_add(PenLine(15, 25, 35, 25));
    store().Dcls();
    const auto before = lines();
    place(20, 20);
    EXPECT_EQ(store().Fdata.Count(), 4 + 2 + 4) << "the square, two pieces, the copy";
    Undo2(box());
    EXPECT_EQ(lines(), before);

    // Nothing under the copy: the undo takes the copy alone, and the
    // operation before it stays in the drawing. (The undo's cancel turned
    // the back-erase off: turned on again, as the user would.)
    ASSERT_EQ(box().FSenUrakesi, 0);
    box().FSenUrakesi = 1;
    store().BeginOperation();
    store().cdata_add(PenLine(100, 100, 110, 100));
    place(60, 60);
    ASSERT_EQ(store().Fdata.Count(), 5 + 1 + 4);
    Undo2(box());
    EXPECT_EQ(store().Fdata.Count(), 6);
    const auto left = lines();
    EXPECT_NE(std::find(left.begin(), left.end(), std::array<double, 4>{100, 100, 110, 100}),
              left.end());
}

// ---- Range hatch ----

TEST_F(BackErase, TheRangeHatchClipsTheCopysLinesToTheSquare)
{
    // The square as back-erase lines of the drawing, or as the boundary the
    // hatch command holds (a line of the drawing then stands apart).
    for (bool held : {false, true}) {
        SCOPED_TRACE(held);
        // Three lines across the square's place, and one that misses it.
        take({PenLine(-5, 2, 15, 2), PenLine(-5, 5, 15, 5), PenLine(-5, 8, 15, 8),
              PenLine(-5, 30, 15, 30)});
        box().MyHachiTen.reset();
        if (held) {
            auto boundary = std::make_unique<THachiTenobj>();
            for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0},
                                {0.0, 0.0}})
                boundary->FMyhachiData.push_back({x, y, true});
            boundary->FMyhachiData.back().tunagi = false;
            box().MyHachiTen = std::move(boundary);
            drawing({PenLine(50, 50, 60, 50)});
        } else {
            drawing(Square());
        }
        const int drawn = store().Fdata.Count();
        earlierOperation();
        box().FWriteReiya_No = 3;
        box().FPencol = 5;
        if (held)
            UrakesiHachi_Zikou2(box(), 0, 0, 0, 0, 0, 0, 1, 1);
        else
            UrakesiHachi_Zikou(box(), 0, 0, 0, 0, 0, 0, 1, 1);
        std::vector<std::array<double, 4>> added;
        for (const Rdata& f : store().Fdata)
            if (f.lay == 3) {
                added.push_back({std::min(f.x1, f.x2), f.y1, std::max(f.x1, f.x2), f.y2});
                EXPECT_EQ(f.col, 5);
            }
        std::sort(added.begin(), added.end(),
                  [](const auto& a, const auto& b) { return a[1] < b[1]; });
        ASSERT_EQ(added.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(added[i][0], 0, 1e-9);
            EXPECT_NEAR(added[i][2], 10, 1e-9);
            EXPECT_NEAR(added[i][1], 2 + 3.0 * i, 1e-9);
        }
        // One operation of their own: the undo takes them and leaves the
        // earlier line.
        Undo2(box());
        EXPECT_EQ(store().Fdata.Count(), drawn + 1);
        box().FWriteReiya_No = 0;
    }
    box().MyHachiTen.reset();
}

// On a drawing without figures the range hatch has no boundary: nothing is
// added, and its notice of the end takes the place of its " 計算中 ", as
// after a hatch that ran.
TEST_F(BackErase, TheRangeHatchOnAnEmptyDrawingEndsWithItsNotice)
{
    take(Square());
    ASSERT_EQ(store().Fdata.Count(), 0);
    box().Paint_original(false);
    UrakesiHachi_Zikou(box(), 0, 0, 0, 0, 0, 0, 1, 1);
    EXPECT_EQ(store().Fdata.Count(), 0);
    const QImage shown = box().backBuffer.copy();
    box().Paint_original(false);
    box().CornerNotice(QStringLiteral(u" 完  了 "));
    EXPECT_TRUE(shown == box().backBuffer) << "the notice of the end, not the one of the work";
}

TEST_F(BackErase, TheRangeHatchesRefuseTheirItemLimits)
{
    platform::MessageBoxRecorder boxes;
    struct Case {
        bool held;
        int items;
        const char* box;
    } const cases[] = {
        {false, 20000, "図形線総数20000本以上は範囲ﾊｯﾁは実行できません!"},
        {true, 8000, "図形線総数8000本以上は範囲ﾊｯﾁは実行できません!"},
        {true, 7999, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.items);
        boxes.clear();
        std::vector<Rdata> many(static_cast<size_t>(k.items), PenLine(-5, 5, 15, 5));
        take(many);
        drawing(Square());
        const int before = store().Fdata.Count();
        if (k.held)
            UrakesiHachi_Zikou2(box(), 0, 0, 0, 0, 0, 0, 1, 1);
        else
            UrakesiHachi_Zikou(box(), 0, 0, 0, 0, 0, 0, 1, 1);
        EXPECT_EQ(store().Fdata.Count(), before);
        if (!k.box) {
            EXPECT_TRUE(boxes.boxes().empty());
            continue;
        }
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, QString::fromUtf8(k.box));
        EXPECT_TRUE(box().Hint.contains(QStringLiteral(u"裏消去できません")));
    }
}

} // namespace

} // namespace copy_pitch_and_back_erase_test
