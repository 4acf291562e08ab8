// The rectangle range modes driven through the canvas's mouse dispatch:
// two clicks give the rectangle, its band follows the pointer, the second
// button decides between marking and unmarking, a right click alone picks
// one figure, the drag menu and the cancel drop an open rectangle.

#include "canvas/slots/selection_slots.h"
#include "commands/select/range_modes.h"

#include "select_fixture.h"

#include <tuple>

namespace select_range_modes_test {

namespace {

using namespace selecttest;

const QString kAwaitingFirst = QStringLiteral(u"範囲指示 [始点左->終点左ｸﾘｯｸ(範囲選択)/始点左->終点右ｸﾘｯｸ(範囲ｷｬﾝｾﾙ)/個別選択 右ｸﾘｯｸで選択・解除]");
const QString kAwaitingSecond = QStringLiteral(u"範囲開始　[左->左ｸﾘｯｸ（範囲選択)/左->右ｸﾘｯｸ(範囲ｷｬﾝｾﾙ）]");

struct RangeModes : SelectFixture {
    void SetUp() override
    {
        SelectFixture::SetUp();
        box->FButonType = dtHani;
    }

    static MouseButton ButtonOf(ShiftState s)
    {
        return s.has(ssRight) ? MouseButton::Right : MouseButton::Left;
    }
    int px(double x) const { return box->WorldToPixelX(x); }
    int py(double y) const { return box->WorldToPixelY(y); }

    void press(double x, double y, ShiftState s = ssLeft)
    {
        box->MouseDown(ButtonOf(s), s, px(x), py(y));
    }
    void move(double x, double y, ShiftState s = 0) { box->MouseMove(s, px(x), py(y)); }
    void release(double x, double y, ShiftState s = ssLeft)
    {
        box->MouseUp(ButtonOf(s), 0, px(x), py(y));
    }
    void click(double x, double y, ShiftState s = ssLeft)
    {
        move(x, y);
        press(x, y, s);
        release(x, y, s);
    }
    // Two clicks: a rectangle from (x1, y1) to (x2, y2), the second click
    // with the shift state s.
    void rectangle(double x1, double y1, double x2, double y2, ShiftState s = ssLeft)
    {
        click(x1, y1);
        move(x2, y2);
        click(x2, y2, s);
    }
    QImage shot() const { return box->backBuffer.copy(); }
};

TEST_F(RangeModes, TwoLeftClicksMarkTheRectangleInEveryRangeMode)
{
    for (Sbuttontype mode : {dtHani, dtHaniCopy, dtHaniMove, dtHaniGaibu, dtHachiHani}) {
        SCOPED_TRACE(mode);
        store().All_clear();
        box->All_Esc(false);
        box->FButonType = mode;
        box->Paramet_Han = true;
        const int inside = add(Line(30, 30, 50, 30));
        add(Line(70, 30, 90, 30));
        rectangle(20, 20, 60, 50);
        EXPECT_EQ(marked(), std::set<int>{inside});
        EXPECT_EQ(at(40, 30), kRed) << "shown at once";
        EXPECT_FALSE(box->S_Switch);
        EXPECT_FALSE(box->Paramet_Han);
        EXPECT_EQ(box->FButonType, mode);
        EXPECT_EQ(flush(), std::vector<int>{106});
    }
}

TEST_F(RangeModes, TheSecondCornerIsTheSecondPress)
{
    const int inside = add(Line(30, 30, 50, 30));
    const int beyond = add(Line(30, 45, 63, 45)); // inside up to the release point only
    click(20, 20);
    move(60, 50);
    press(60, 50);
    move(65, 50, ssLeft); // under the drag threshold
    release(65, 50);
    EXPECT_EQ(marked(), std::set<int>{inside});
    EXPECT_EQ(fig(beyond).flg, 0);
}

TEST_F(RangeModes, TheBandFollowsThePointerAndLeavesNoTrace)
{
    const QImage clean = shot();
    move(20, 20);
    EXPECT_EQ(box->Hint, "  " + kAwaitingFirst);
    click(20, 20);
    EXPECT_TRUE(box->S_Switch);
    EXPECT_EQ(shot(), clean) << "a first corner alone draws nothing";
    move(60, 50);
    EXPECT_EQ(box->Hint, "  " + kAwaitingSecond);
    EXPECT_EQ(at(40, 50), kRed);
    move(80, 60);
    EXPECT_NE(at(40, 50), kRed);
    EXPECT_EQ(at(40, 60), kRed);
    EXPECT_EQ(at(80, 40), kRed);

    // A repaint takes the band away: the next move only draws.
    box->Paint_original(false);
    const QImage repainted = shot();
    move(70, 55);
    EXPECT_NE(at(40, 60), kRed);
    EXPECT_EQ(at(40, 55), kRed);
    move(75, 45);
    move(70, 55);
    // And a repaint just before the second click leaves nothing to erase.
    box->Paint_original(false);
    press(70, 55);
    release(70, 55);
    EXPECT_FALSE(box->S_Switch);
    EXPECT_EQ(shot(), repainted);
}

TEST_F(RangeModes, ARightClickAlonePicksOneFigure)
{
    std::vector<std::tuple<bool, double, double>> picks;
    bool found = true;
    services.selection().HaniSentaku_Hit = [&](TcadBox&, int32_t& No, bool texts, double X, double Y) {
        picks.emplace_back(texts, X, Y);
        No = found ? 5 : -1;
        return found;
    };
    click(30, 40, ssRight);
    click(32, 42, ssRight | ssShift);
    using Pick = std::tuple<bool, double, double>;
    EXPECT_EQ(picks, (std::vector<Pick>{{true, 30, 40}, {false, 32, 42}}));
    EXPECT_EQ(box->DelsenNo, 5);
    EXPECT_EQ(flush(), (std::vector<int>{106, 106}));
    EXPECT_FALSE(box->S_Switch) << "a right click never opens a rectangle";

    found = false;
    click(30, 40, ssRight);
    EXPECT_EQ(box->DelsenNo, -1);
    EXPECT_TRUE(flush().empty());
}

TEST_F(RangeModes, ARightSecondClickUnmarksWithTheSnappedCorner)
{
    std::vector<std::array<double, 6>> unmarks;
    std::vector<bool> partial;
    services.selection().Hani_Sentaku2 = [&](TcadBox&, double X1, double Y1, double X2, double Y2,
                                 double angle, bool Bubun) {
        unmarks.push_back({X1, Y1, X2, Y2, angle, 0});
        partial.push_back(Bubun);
    };
    add(Line(60, 40, 90, 40));
    store().sakugaahan_kei(box->left_x, box->left_y, box->Right_x, box->Right_y, box->Fbairitu,
                           false);
    click(20, 20);
    move(61, 41);
    press(61, 41, ssRight);
    EXPECT_EQ(box->Kold.x, 60);
    EXPECT_EQ(box->Kold.y, 40);
    EXPECT_EQ(box->Dold.x, 61) << "the band keeps the pointer";
    release(61, 41, ssRight);
    ASSERT_EQ(unmarks.size(), 1u);
    EXPECT_EQ(unmarks[0], (std::array<double, 6>{20, 20, 60, 40, 0, 0}));
    EXPECT_FALSE(box->S_Switch);

    // Shift, or the panels' partial option, takes crossing figures too; the
    // snapped corner carries the offset while offsets are on.
    rectangle(20, 20, 70, 70, ssRight | ssShift);
    box->Fbubunhan = true;
    box->FOfsetRen = true;
    box->FGrupe_Scale[box->FWriteGrupe_No] = 100;
    box->SunPo.ofs_x = 200;
    rectangle(20, 20, 89, 41, ssRight);
    EXPECT_EQ(partial, (std::vector<bool>{false, true, true}));
    ASSERT_EQ(unmarks.size(), 3u);
    EXPECT_EQ(unmarks[2][2], 92);
    EXPECT_EQ(unmarks[2][3], 40);
}

TEST_F(RangeModes, ShiftOrThePartialOptionTakeCrossingFigures)
{
    struct Case {
        ShiftState second;
        bool option;
        bool takesCrossing;
    } const cases[] = {
        {ssLeft, false, false}, {ssLeft | ssShift, false, true}, {ssLeft, true, true}};
    for (const Case& c : cases) {
        store().All_clear();
        const int crossing = add(Line(10, 30, 70, 30));
        box->Fbubunhan = c.option;
        rectangle(20, 20, 60, 50, c.second);
        EXPECT_EQ(fig(crossing).flg == FlgMarked, c.takesCrossing) << c.second.bits << c.option;
    }
}

TEST_F(RangeModes, TheParametricModeMarksSingleEnds)
{
    box->FButonType = dtHaniParamet;
    const int line = add(Line(20, 25, 80, 25));
    rectangle(10, 10, 60, 40);
    EXPECT_EQ(fig(line).flg, FlgMarked);
    EXPECT_EQ(fig(line).Pflg, 1);
    EXPECT_EQ(EndsOf(fig(line)), (Ends{80, 25, 20, 25}));
    EXPECT_TRUE(box->Paramet_Han);
    EXPECT_EQ(flush(), std::vector<int>{106});

    rectangle(10, 10, 60, 40); // the same end again: the whole line
    EXPECT_EQ(fig(line).Pflg, 0);

    box->FButonType = dtHani;
    rectangle(100, 60, 150, 90);
    EXPECT_FALSE(box->Paramet_Han);
}

TEST_F(RangeModes, TheRectangleTurnsWithTheAxisAngle)
{
    // At 45 degrees the corners (10, 10) and (20, 60) span the rectangle
    // (10, 10), (40, 40), (20, 60), (-10, 30).
    box->SunPo.Zikukaku = 45;
    for (Sbuttontype mode : {dtHani, dtHaniParamet}) {
        SCOPED_TRACE(mode);
        store().All_clear();
        box->FButonType = mode;
        const int turned = add(Point(30, 35));
        add(Point(12, 55)); // inside the unturned rectangle only
        rectangle(10, 10, 20, 60);
        EXPECT_EQ(marked(), std::set<int>{turned});
    }
}

TEST_F(RangeModes, PressesWithoutAButtonCodeDoNothing)
{
    const int inside = add(Line(30, 30, 50, 30));
    for (ShiftState s : {ShiftState(ssLeft | ssRight), ShiftState(ssLeft | ssAlt),
                         ShiftState(ssMiddle), ShiftState(ssLeft | ssShift | ssCtrl)}) {
        click(20, 20, s);
        EXPECT_FALSE(box->S_Switch) << s.bits;
    }
    click(20, 20);
    move(60, 50);
    click(60, 50, ssLeft | ssRight);
    EXPECT_TRUE(box->S_Switch) << "the rectangle stays open";
    EXPECT_EQ(fig(inside).flg, 0);
}

TEST_F(RangeModes, CtrlClicksActAsPlainClicks)
{
    box->Dstart = {150, 80}; // left over from an earlier command
    const int inside = add(Line(30, 30, 50, 30));
    const int early = add(Line(120, 60, 140, 70));
    click(20, 20, ssLeft | ssCtrl);
    move(60, 50);
    click(60, 50, ssLeft | ssCtrl);
    EXPECT_EQ(marked(), std::set<int>{inside});
    EXPECT_EQ(fig(early).flg, 0);
    click(20, 20, ssLeft | ssCtrl);
    EXPECT_EQ(box->Dstart.x, 20);
    EXPECT_EQ(box->Dstart.y, 20);
}

TEST_F(RangeModes, ADragTakenByTheMenuDropsTheRectangle)
{
    const int inside = add(Line(30, 30, 50, 30));
    click(20, 20);
    const QImage before = shot();
    move(60, 50);
    press(60, 50);
    move(190, 50, ssLeft); // far to the right: the menu offers a command
    EXPECT_FALSE(box->S_Switch);
    EXPECT_TRUE(box->P_Switch);
    EXPECT_EQ(box->S_button, _M_button::none);
    EXPECT_EQ(shot(), before) << "the band is gone";
    release(190, 50);
    EXPECT_EQ(fig(inside).flg, 0);
    EXPECT_TRUE(flush().empty());
}

TEST_F(RangeModes, TheCancelDropsTheBandAndClearsAShownSelection)
{
    const int line = add(Line(30, 30, 50, 30));
    const QImage clean = shot();
    click(20, 20);
    move(60, 50);
    box->All_Esc(false);
    EXPECT_EQ(shot(), clean);
    EXPECT_FALSE(box->S_Switch);
    EXPECT_EQ(box->FButonType, dtNo);

    box->FButonType = dtHani;
    rectangle(20, 20, 60, 50);
    ASSERT_TRUE(box->FHaniAka_Cyu);
    Hani_Esc(*box, false); // no rectangle open: the selection alone
    EXPECT_EQ(fig(line).flg, FlgWasMarked);
    EXPECT_EQ(at(40, 30), kGreen) << "shown in its own colour again";
    EXPECT_FALSE(box->FHaniAka_Cyu);

    // Marks of a selection not shown stay, forced or not.
    fig(line).flg = FlgMarked;
    Hani_Esc(*box, false);
    Hani_Esc(*box, true);
    EXPECT_EQ(fig(line).flg, FlgMarked);

    // Outside the range-like modes the cancel leaves everything alone.
    box->FHaniAka_Cyu = true;
    box->FButonType = dtSen;
    Hani_Esc(*box, false);
    EXPECT_EQ(fig(line).flg, FlgMarked);

    // The waiting mode after a confirmed range clears through the central cancel.
    box->FButonType = dtkakutei;
    box->All_Esc(false);
    EXPECT_EQ(fig(line).flg, FlgWasMarked);
}

} // namespace

} // namespace select_range_modes_test
