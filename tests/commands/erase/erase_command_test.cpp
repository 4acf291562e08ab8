// The erase command through the canvas's mouse dispatchers: which click
// erases, picks, takes a point or nothing, what each phase says, and that
// a cut never lands on a figure other than the one picked. The view is one
// pixel per millimetre from (0, 0) to (200, 100).

#include "canvas/slots/text_slots.h"
#include "commands/erase/erase_command.h"
#include "commands/undo/undo_delete.h"
#include "commands/line_edit/line_edit_fixture.h"

#include <QString>

#include <algorithm>
#include <tuple>
#include <vector>

namespace erase_command_test {

namespace {

using storetest::Line;

struct Seg {
    double x1, y1, x2, y2;
    bool operator==(const Seg&) const = default;
};

class EraseCommand : public lineedittest::LineEditCanvas {
protected:
    void SetUp() override
    {
        LineEditCanvas::SetUp();
        box->SunPo.SyoukyoTyp.reset(SakNanameSen);
        box->SunPo.SyoukyoTyp.reset(SakMoziMei);
        services.text().Mozi_Sakuzyo = [this](TcadBox&, double, double) {
            ++textTries;
            return textUnderCursor;
        };
        box->FButonType = dtSenDel;
        // The main window reads the code in its mouse-up handler; the
        // canvas clears it afterwards.
        box->FMouse_up = [this](TcadBox& b, MouseButton, ShiftState, double, double) {
            code = b.FMhan1;
        };
    }

    // A press and its release at world (x, y) through the dispatchers.
    void click(ShiftState s, double x, double y)
    {
        const int px = box->WorldToPixelX(x), py = box->WorldToPixelY(y);
        const MouseButton b = s.has(ssRight) ? MouseButton::Right : MouseButton::Left;
        box->MouseDown(b, s, px, py);
        box->MouseUp(b, 0, px, py);
    }
    void hover(double x, double y)
    {
        box->MouseMove(0, box->WorldToPixelX(x), box->WorldToPixelY(y));
    }

    std::vector<Seg> lines()
    {
        std::vector<Seg> out;
        for (const Rdata& r : store().Fdata)
            if (r.ztyp == DrSen)
                out.push_back({r.x1, r.y1, r.x2, r.y2});
        std::sort(out.begin(), out.end(), [](const Seg& a, const Seg& b) {
            return std::tie(a.x1, a.y1, a.x2, a.y2) < std::tie(b.x1, b.y1, b.x2, b.y2);
        });
        return out;
    }

    int textTries = 0;
    int code = -1;
    bool textUnderCursor = false;
};

constexpr ShiftState kL{ssLeft}, kR{ssRight}, kSL{ssLeft | ssShift}, kSR{ssRight | ssShift},
    kCL{ssLeft | ssCtrl}, kCR{ssRight | ssCtrl};

TEST_F(EraseCommand, ARightClickErasesOneFigureAsOneOperation)
{
    struct Case {
        const char* name;
        ShiftState shift;
        double x, y;
        bool textThere;
        std::vector<Seg> left;
        int fmhan1;
        bool textAsked;
        std::vector<Seg> afterUndo; // empty: not checked (the text is a fake)
    };
    const Seg low{20, 20, 180, 20}, high{20, 50, 180, 50};
    const std::vector<Case> cases = {
        // One undo brings the line back.
        {"right on the line", kR, 100, 51, false, {low}, 0, true, {low, high}},
        // Nothing erased: the undo takes back the operation before.
        {"right beside every figure", kR, 100, 35, false, {low, high}, 3, true, {low}},
        {"Shift+right on the line", kSR, 100, 51, false, {low}, 0, false, {low, high}},
        {"Shift+right beside every figure leaves no code", kSR, 100, 35, false, {low, high}, 0,
         false, {low}},
        {"right on a text erases the text", kR, 100, 51, true, {low, high}, 0, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        draw({Line(20, 20, 180, 20)});
        draw({Line(20, 50, 180, 50)}); // the previous operation
        textUnderCursor = c.textThere;
        textTries = 0;
        code = -1;
        click(c.shift, c.x, c.y);
        EXPECT_EQ(lines(), c.left);
        EXPECT_EQ(code, c.fmhan1);
        EXPECT_EQ(textTries > 0, c.textAsked);
        EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
        if (!c.afterUndo.empty()) {
            Undo2(*box);
            EXPECT_EQ(lines(), c.afterUndo);
        }
    }
}

TEST_F(EraseCommand, ALeftClickAndTwoPointsCutTheStretchOutAsOneOperation)
{
    draw({Line(20, 50, 180, 50)});
    click(kL, 100, 51);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    click(kL, 60, 55);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
    click(kSL, 140, 45); // Shift takes the same free point
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(lines(), (std::vector<Seg>{{20, 50, 60, 50}, {140, 50, 180, 50}}));
    Undo2(*box);
    EXPECT_EQ(lines(), (std::vector<Seg>{{20, 50, 180, 50}}));

    // The command stays; a left click beside every line picks nothing.
    click(kL, 100, 80);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(box->FButonType, dtSenDel);
}

TEST_F(EraseCommand, ARightClickReadsTheEndsAndAMissKeepsThePhase)
{
    draw({Line(20, 50, 180, 50), Line(70, 10, 70, 90), Line(130, 10, 130, 90)});
    click(kL, 100, 51);
    ASSERT_EQ(box->FB_Switch, _Bswitch::on1);
    click(kR, 100, 80); // nothing to read
    EXPECT_EQ(box->Hint, QStringLiteral(u"  図形がありません1"));
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    click(kR, 71, 89); // the end (70, 90)
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
    click(kSR, 100, 80);
    EXPECT_EQ(box->Hint, QStringLiteral(u"  図形がありません2"));
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
    click(kR, 129, 89); // the end (130, 90)
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(lines(), (std::vector<Seg>{{20, 50, 70, 50},
                                         {70, 10, 70, 90},
                                         {130, 10, 130, 90},
                                         {130, 50, 180, 50}}));
}

TEST_F(EraseCommand, CtrlTakesNoPointAndCancelGoesBackToThePick)
{
    draw({Line(20, 50, 180, 50)});
    // _off: a Ctrl+right click erases nothing and leaves no code.
    click(kCR, 100, 51);
    EXPECT_EQ(lines().size(), 1u);
    EXPECT_EQ(code, 0);
    click(kCL, 100, 51);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);

    click(kL, 100, 51);
    click(kL, 60, 50);
    ASSERT_EQ(box->FB_Switch, _Bswitch::on2);
    for (ShiftState s : {kCL, kCR}) {
        click(s, 150, 50); // neither ends the stretch nor reuses (60, 50)
        EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
        EXPECT_EQ(lines().size(), 1u);
    }
    box->All_Esc(true); // the mode stays
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(box->S_button, _M_button::none);
    click(kL, 100, 51);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1) << "the next left click picks a line again";

    // Another mode's cancel leaves the phase alone.
    box->FButonType = dtDraf;
    SenDel_Esc(*box);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
}

TEST_F(EraseCommand, EachPhaseShowsItsStatusText)
{
    draw({Line(20, 50, 180, 50)});
    const QString texts[] = {
        QStringLiteral(u"  左クリック[部分消去線始点指示]：右クリック[消去線指示]"),
        QStringLiteral(u"  部分消去線始点指示    [左クリック（自由）：右クリック（点読取り）]"),
        QStringLiteral(u"  部分消去線終点指示    [左クリック（自由）：右クリック（点読取り）]"),
    };
    hover(10, 10);
    EXPECT_EQ(box->Hint, texts[0]);
    click(kL, 100, 51);
    hover(10, 10);
    EXPECT_EQ(box->Hint, texts[1]);
    click(kL, 60, 50);
    hover(10, 10);
    EXPECT_EQ(box->Hint, texts[2]);
}

TEST_F(EraseCommand, ACutAfterThePickedLineLostItsPlaceCutsNothing)
{
    draw({Line(20, 50, 180, 50), Line(20, 20, 180, 20), Line(20, 80, 180, 80)});
    click(kL, 100, 51);
    ASSERT_EQ(box->FB_Switch, _Bswitch::on1);
    const int32_t picked = box->DelsenNo;
    click(kL, 60, 50);
    // Another deletion (an envelope from the drag menu) removes the picked
    // line; the last figure moves into its slot.
    store().BeginOperation();
    store().data_del(picked);
    cull();
    const std::vector<Seg> before = lines();
    ASSERT_EQ(before.size(), 2u);
    click(kL, 140, 50);
    EXPECT_EQ(lines(), before) << "the figure now at the picked index is not cut";
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    click(kL, 100, 21);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1) << "the command waits for a new line";
}

} // namespace

} // namespace erase_command_test
