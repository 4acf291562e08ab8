// Offset lines on the canvas: the corner that chains successive
// right-click offsets, and the offset-line mode driven by its handlers.

#include "commands/line_edit/offset_lines.h"
#include "canvas/notifications.h"
#include "commands/undo/undo_delete.h"
#include "platform/notification_bus.h"

#include "line_edit_fixture.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace line_edit_offset_lines_test {

using storetest::Line;

class OffsetCornerOnCanvas : public lineedittest::LineEditCanvas {
protected:
    // A committed offset: the new line appended by the appender as the
    // start of a new operation, then the corner of the two newest figures.
    void commitOffset(const Rdata& copy, double baseX, double baseY, double clickX,
                      double clickY)
    {
        box->SenData_cAdd(store(), 1, copy.x1, copy.y1, copy.x2, copy.y2);
        const int32_t n = store().Fdata.Count();
        Rdata& added = store().Fdata[static_cast<size_t>(n - 1)];
        added.col = copy.col;
        added.glp = copy.glp;
        added.lay = copy.lay;
        added.sflg11 = copy.sflg11;
        FukuSen_Treming(*box, n - 2, n - 1, baseX, baseY, clickX, clickY);
    }
    void expectLine(int32_t i, double x1, double y1, double x2, double y2)
    {
        const Rdata& r = store().Fdata[static_cast<size_t>(i)];
        EXPECT_EQ(DrSen, r.ztyp);
        EXPECT_DOUBLE_EQ(x1, r.x1) << "figure " << i;
        EXPECT_DOUBLE_EQ(y1, r.y1) << "figure " << i;
        EXPECT_DOUBLE_EQ(x2, r.x2) << "figure " << i;
        EXPECT_DOUBLE_EQ(y2, r.y2) << "figure " << i;
    }
};

TEST_F(OffsetCornerOnCanvas, SuccessiveOffsetsChainAtTheirCornersAndAnUndoTakesTheLastOne)
{
    Rdata older = Line(0, 20, 100, 20, 1, 2);
    older.col = 3;
    older.typ = 2;
    draw({older});
    box->Kiri_sen1 = {0, 0, 0, 0}; // as after a cancel

    Rdata first = Line(60, 5, 60, 60, 3, 4);
    first.col = 5;
    commitOffset(first, 20, 21, 62, 50);
    ASSERT_EQ(2, store().Fdata.Count()) << "the corner keeps the figure count";
    expectLine(0, 100, 20, 60, 20);
    expectLine(1, 60, 60, 60, 20);
    EXPECT_EQ(0, store().Fdata[0].sflg11);
    EXPECT_EQ(2, store().Fdata[1].sflg11) << "the newest line is held at its corner";
    // Each line keeps its own pen, group and layer.
    EXPECT_EQ(1, store().Fdata[0].glp);
    EXPECT_EQ(2, store().Fdata[0].lay);
    EXPECT_EQ(3, store().Fdata[0].col);
    EXPECT_EQ(2, store().Fdata[0].typ);
    EXPECT_EQ(3, store().Fdata[1].glp);
    EXPECT_EQ(4, store().Fdata[1].lay);
    EXPECT_EQ(5, store().Fdata[1].col);
    EXPECT_EQ(62, box->Kiri_sen1.x1) << "the newer line's pick is kept for the next corner";
    EXPECT_EQ(50, box->Kiri_sen1.y1);

    // The next offset chains from the first: its held end stays.
    commitOffset(Line(0, 55, 100, 55), 20, 21, 30, 56);
    ASSERT_EQ(3, store().Fdata.Count());
    expectLine(0, 100, 20, 60, 20);
    expectLine(1, 60, 55, 60, 20);
    expectLine(2, 0, 55, 60, 55);
    EXPECT_EQ(0, store().Fdata[1].sflg11);
    EXPECT_EQ(2, store().Fdata[2].sflg11);
    EXPECT_EQ(30, box->Kiri_sen1.x1);

    // One undo takes the copy and its corner together.
    Undo2(*box);
    ASSERT_EQ(2, store().Fdata.Count());
    expectLine(0, 100, 20, 60, 20);
    expectLine(1, 60, 60, 60, 20);
    EXPECT_EQ(0, box->Kiri_sen1.x1) << "the undo forgets the kept pick";
}

TEST_F(OffsetCornerOnCanvas, OneUndoTakesTheFirstCopyAndItsCornerTogether)
{
    draw({Line(0, 20, 100, 20)});
    commitOffset(Line(60, 5, 60, 60), 20, 21, 62, 50);
    ASSERT_EQ(2, store().Fdata.Count());
    Undo2(*box);
    ASSERT_EQ(1, store().Fdata.Count());
    expectLine(0, 0, 20, 100, 20);
}

TEST_F(OffsetCornerOnCanvas, ParallelCopiesStayAndLoseTheirChainMarkers)
{
    Rdata older = Line(0, 20, 100, 20);
    older.sflg11 = 2;
    draw({older});
    Rdata copy = Line(0, 30, 100, 30);
    copy.sflg11 = 2;
    commitOffset(copy, 20, 21, 50, 31);
    ASSERT_EQ(2, store().Fdata.Count());
    expectLine(0, 0, 20, 100, 20);
    expectLine(1, 0, 30, 100, 30);
    EXPECT_EQ(0, store().Fdata[0].sflg11);
    EXPECT_EQ(0, store().Fdata[1].sflg11);
}

TEST_F(OffsetCornerOnCanvas, IndicesThatNameNoPairChangeNothing)
{
    draw({Line(0, 20, 100, 20), Line(60, 5, 60, 60)});
    const struct {
        int32_t i1, i2;
    } cases[] = {{1, 1}, {-1, -2}, {0, 2}, {-1, 1}};
    for (const auto& c : cases) {
        FukuSen_Treming(*box, c.i1, c.i2, 20, 21, 62, 50);
        expectLine(0, 0, 20, 100, 20);
        expectLine(1, 60, 5, 60, 60);
    }
}

class OffsetMode : public OffsetCornerOnCanvas {
protected:
    void SetUp() override
    {
        OffsetCornerOnCanvas::SetUp();
        bus = std::make_unique<platform::NotificationBus>();
        token = bus->installHook(
            [this](const QString&, int message) { posted.push_back(message - platform::WM_USER); });
        box->bus = bus.get();
        box->Fmessage_name = QStringLiteral("TFrame4");
        box->FGrupe_Scale[0] = 1;
        box->FWriteGrupe_No = 0;
        box->FButonType = dtFukusen;
        box->FB_Switch = _Bswitch::_off;
        box->SunPo.FukuSun = 10;
        box->SunPo.RenzokuSen = 1;
        draw({Line(0, 20, 100, 20)});
    }
    void TearDown() override
    {
        box.reset();
        token.release();
        bus.reset();
    }
    static constexpr uint8_t L = ssLeft, R = ssRight, SR = ssRight | ssShift;
    void click(uint8_t shift, double x, double y) { clickIn(dtFukusen, shift, x, y); }
    int32_t count() { return store().Fdata.Count(); }

    std::unique_ptr<platform::NotificationBus> bus;
    platform::NotificationBus::HookToken token;
    std::vector<int> posted;
};

TEST_F(OffsetMode, ACommitDrawsTheCopiesOnTheClickedSideAtTheSpacing)
{
    const struct {
        const char* what;
        double scale;
        int32_t copies; // the panel's count
        double clickY;
        std::vector<double> ys; // the copies drawn, in order
    } cases[] = {
        {"one copy above", 1, 1, 33, {30}},
        {"one copy below", 1, 1, 2, {10}},
        {"the spacing is a real length: at 1/2 it is 5 on paper", 2, 1, 33, {25}},
        {"count 3", 1, 3, 33, {30, 40, 50}},
        {"count 0: as many as fit up to the click", 1, 0, 55, {30, 40, 50}},
        {"count 0: a click within one spacing draws one", 1, 0, 25, {30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store().Fdata.clear();
        draw({Line(0, 20, 100, 20)});
        box->FGrupe_Scale[0] = c.scale;
        box->SunPo.RenzokuSen = c.copies;
        click(R, 50, 20);
        ASSERT_EQ(_Bswitch::on1, box->FB_Switch) << "the base line was picked";
        click(R, 50, c.clickY);
        ASSERT_EQ(static_cast<int32_t>(c.ys.size()) + 1, count());
        for (size_t i = 0; i < c.ys.size(); ++i)
            expectLine(static_cast<int32_t>(i + 1), 0, c.ys[i], 100, c.ys[i]);
        EXPECT_EQ(c.copies, box->SunPo.RenzokuSen) << "a derived count is not kept";
        EXPECT_EQ(_Bswitch::_off, box->FB_Switch);
        Undo2(*box);
        EXPECT_EQ(1, count()) << "one undo takes the whole commit";
        box->FButonType = dtFukusen;
    }
}

TEST_F(OffsetMode, ALeftPickTakesTheSpacingFromTheNextClick)
{
    box->FGrupe_Scale[0] = 3;
    click(L, 50, 20);
    ASSERT_EQ(_Bswitch::on1, box->FB_Switch);
    click(L, 50, 45);
    EXPECT_DOUBLE_EQ(75, box->SunPo.FukuSun) << "25 on paper at 1/3";
    EXPECT_EQ(_Bswitch::on1, box->FB_Switch);
    EXPECT_EQ(1, count());
    click(L, 50, 10);
    ASSERT_EQ(2, count());
    expectLine(1, 0, -5, 100, -5);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ((std::vector<int>{canvas_notice::PlacementFinished, canvas_notice::ValueTaken,
                                canvas_notice::StepDone}),
              posted);
}

TEST_F(OffsetMode, ContinuousAddsTheNextMultipleAsItsOwnUndoStep)
{
    box->SunPo.RenzokuSen = 3;
    click(R, 50, 20);
    click(R, 50, 33);
    ASSERT_EQ(4, count());
    FukuSenRenzoku(*box);
    FukuSenRenzoku(*box);
    ASSERT_EQ(6, count());
    expectLine(4, 0, 60, 100, 60);
    expectLine(5, 0, 70, 100, 70);
    Undo2(*box);
    ASSERT_EQ(5, count());
    expectLine(4, 0, 60, 100, 60);
}

TEST_F(OffsetMode, ASpacingThatWouldDrawWithoutEndDrawsNothingAndSaysWhy)
{
    const struct {
        const char* what;
        double spacing;
        int32_t copies;
    } cases[] = {
        {"count 0 and spacing 0", 0, 0},
        {"count 0 and a spacing of 1e-12", 1e-12, 0},
        {"count 0 giving more than 10000 copies", 0.001, 0},
        {"a typed count above 10000", 10, 10001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        box->FB_Switch = _Bswitch::_off;
        box->SunPo.FukuSun = c.spacing;
        box->SunPo.RenzokuSen = c.copies;
        click(R, 50, 20);
        click(R, 50, 50);
        EXPECT_EQ(1, count());
        EXPECT_EQ(c.copies, box->SunPo.RenzokuSen);
    }
    // The largest count allowed still draws.
    box->FB_Switch = _Bswitch::_off;
    box->SunPo.FukuSun = 0.01;
    box->SunPo.RenzokuSen = 0;
    click(R, 50, 20);
    click(R, 50, 120);
    EXPECT_EQ(10001, count());
}

TEST_F(OffsetMode, TheBandAndThePromptsFollowTheStep)
{
    EXPECT_TRUE(promptIn(dtFukusen).startsWith(QStringLiteral(u"線指示[左ｸﾘｯｸ-間隔取得")));
    click(R, 50, 20);
    registry.handlers(dtFukusen).Move(*box, 0, 50, 20);
    // A cursor on the base shows the copy on its left.
    EXPECT_EQ(0, box->Dstart.x);
    EXPECT_EQ(30, box->Dstart.y);
    EXPECT_EQ(100, box->Dold.x);
    EXPECT_EQ(30, box->Dold.y);
    EXPECT_FALSE(box->P_Switch);
    EXPECT_EQ(QStringLiteral(u"方向指示"), box->Hint.trimmed());
    Fukusen_esc(*box);
    EXPECT_TRUE(box->P_Switch);

    box->FB_Switch = _Bswitch::_off;
    draw({Line(50, 60, 80, 60)});
    click(SR, 99, 21); // snaps to the base's end
    ASSERT_EQ(_Bswitch::on10, box->FB_Switch);
    EXPECT_TRUE(promptIn(dtFukusen).startsWith(QStringLiteral(u"2点間複線")));
    click(R, 30, 40); // no point here
    EXPECT_EQ(_Bswitch::on10, box->FB_Switch);
    click(R, 51, 59); // the other line's end
    ASSERT_EQ(_Bswitch::on1, box->FB_Switch);
    EXPECT_EQ(100, box->Hit_sen.x1);
    EXPECT_EQ(20, box->Hit_sen.y1);
    EXPECT_EQ(50, box->Hit_sen.x2);
    EXPECT_EQ(60, box->Hit_sen.y2);
    EXPECT_FALSE(box->Hazime_button);
}

// A right-click offset joins its copy only to the copy the previous commit
// made, found again by its serial and still as it was made.
class OffsetChain : public OffsetMode {
protected:
    // An L of two bases: h along y = 20 and v along x = 20.
    void drawBases()
    {
        store().Fdata.clear();
        draw({Line(20, 20, 120, 20), Line(20, 20, 20, 90)});
        box->All_Esc(false);
        box->FButonType = dtFukusen;
    }
    // One copy of h 10 above it, then one of v 10 right of it, each by a
    // right-click pick and a right-click commit.
    void offsetH()
    {
        click(R, 70, 20);
        click(R, 70, 34);
    }
    void offsetV()
    {
        click(R, 20, 60);
        click(R, 34, 50);
    }
};

TEST_F(OffsetChain, TheFirstRightClickOffsetLeavesLinesDrawnBeforeItWhole)
{
    store().Fdata.clear();
    // Two unrelated lines, the one across drawn last.
    draw({Line(20, 20, 120, 20), Line(60, 5, 60, 60)});
    box->All_Esc(false);
    box->FButonType = dtFukusen;
    click(R, 90, 20);
    click(R, 90, 34);
    EXPECT_EQ(lines(), sorted({{20, 20, 120, 20}, {60, 5, 60, 60}, {20, 30, 120, 30}}));
}

TEST_F(OffsetChain, SuccessiveRightClickOffsetsJoinTheirOwnCopiesOnly)
{
    drawBases();
    offsetH();
    ASSERT_EQ(3, count());
    // A line drawn in between, across the first copy, is no part of the chain.
    draw({Line(50, 10, 50, 95)});
    box->FButonType = dtFukusen;
    offsetV();
    EXPECT_EQ(lines(), sorted({{20, 20, 120, 20},
                               {20, 20, 20, 90},
                               {50, 10, 50, 95},
                               {30, 30, 120, 30},
                               {30, 30, 30, 90}}));
    // The chain goes on from the newest copy: a copy of h 20 above meets it,
    // and v's copy keeps the end held at its first corner.
    box->SunPo.FukuSun = 20;
    click(R, 70, 20);
    click(R, 70, 45);
    EXPECT_EQ(lines(), sorted({{20, 20, 120, 20},
                               {20, 20, 20, 90},
                               {50, 10, 50, 95},
                               {30, 30, 120, 30},
                               {30, 30, 30, 40},
                               {30, 40, 120, 40}}));
    // One undo takes the last copy and its corner together.
    Undo2(*box);
    EXPECT_EQ(lines(), sorted({{20, 20, 120, 20},
                               {20, 20, 20, 90},
                               {50, 10, 50, 95},
                               {30, 30, 120, 30},
                               {30, 30, 30, 90}}));
}

TEST_F(OffsetChain, ACopyUndoneEditedOrReplacedSinceLeavesTheNextCopyAlone)
{
    const struct {
        const char* what;
        std::function<void()> between;
        std::vector<LineEnds> want;
    } cases[] = {
        {"nothing between: the copies meet", [] {},
         {{20, 20, 120, 20}, {20, 20, 20, 90}, {30, 30, 120, 30}, {30, 30, 30, 90}}},
        {"the first copy undone",
         [this] {
             Undo2(*box);
             box->FButonType = dtFukusen;
         },
         {{20, 20, 120, 20}, {20, 20, 20, 90}, {30, 20, 30, 90}}},
        {"the first copy shortened where it lies",
         [this] {
             const int32_t last = count() - 1;
             store().Fdata[static_cast<size_t>(last)].x2 = 110;
             store().Fdata.touched(last);
         },
         {{20, 20, 120, 20}, {20, 20, 20, 90}, {20, 30, 110, 30}, {30, 20, 30, 90}}},
        {"the first copy deleted and drawn again",
         [this] {
             const Rdata copy = store().Fdata.back();
             store().data_del(count() - 1);
             draw({copy});
         },
         {{20, 20, 120, 20}, {20, 20, 20, 90}, {20, 30, 120, 30}, {30, 20, 30, 90}}},
        {"the command cancelled",
         [this] {
             box->All_Esc(true);
         },
         {{20, 20, 120, 20}, {20, 20, 20, 90}, {20, 30, 120, 30}, {30, 20, 30, 90}}},
        {"one more copy by the panel between: the outermost is joined",
         [this] { FukuSenRenzoku(*box); },
         {{20, 20, 120, 20}, {20, 20, 20, 90}, {20, 30, 120, 30}, {30, 40, 120, 40},
          {30, 40, 30, 90}}},
        {"a left-click commit between: its copy is the one joined",
         [this] {
             click(L, 70, 20);
             click(L, 70, 60); // the spacing, 40
             click(L, 70, 61);
             box->SunPo.FukuSun = 10;
         },
         {{20, 20, 120, 20}, {20, 20, 20, 90}, {20, 30, 120, 30}, {30, 60, 120, 60},
          {30, 20, 30, 60}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        drawBases();
        offsetH();
        c.between();
        offsetV();
        EXPECT_EQ(lines(), sorted(c.want));
    }
}

TEST_F(OffsetMode, APreviewCanvasPostsNothing)
{
    box->Fmessage_name = QStringLiteral("FNO");
    click(L, 50, 20);
    click(L, 50, 45);
    click(R, 50, 30);
    EXPECT_EQ(2, count());
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(posted.empty());
}

} // namespace line_edit_offset_lines_test
