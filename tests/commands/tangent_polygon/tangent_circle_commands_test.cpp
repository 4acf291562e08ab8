// The three-point circle modes of the tangent panel on a canvas: the circle
// through three points and the inscribed circle, their same-point rules,
// prompts, rubber circle and undo.

#include "commands/tangent_polygon/tangent_circle_commands.h"

#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "commands/undo/undo_delete.h"
#include "tangent_polygon_fixture.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cmath>
#include <vector>

namespace tangent_circle_commands_test {

namespace {

class TangentCircles : public TangentPolygonCanvas {
protected:
    void SetUp() override
    {
        TangentPolygonCanvas::SetUp();
        services.prompt().Gamen_Msg = [this](TcadBox&, const QString& text, bool) {
            said.push_back(text);
        };
    }
    void enter(Sbuttontype mode)
    {
        box->All_Esc(false);
        box->FButonType = mode;
    }
    std::vector<Rdata> circles()
    {
        std::vector<Rdata> out;
        for (const Rdata& d : figures())
            if (d.ztyp == Dren)
                out.push_back(d);
        return out;
    }

    QStringList said;
};

} // namespace

TEST_F(TangentCircles, EachModeAddsItsFullCircleAsOneUndoStep)
{
    struct Case {
        Sbuttontype mode;
        Tpointdbl p1, p2, p3;
        double cx, cy, r;
    } cases[] = {
        {dtEnSeSen3ten, {0, 0}, {10, 0}, {0, 10}, 5, 5, std::sqrt(50.0)},
        {dtEnSeSen3tenN, {0, 0}, {30, 0}, {0, 40}, 10, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        box->FPencol = 2;
        box->FPentyp = 3;
        enter(c.mode);
        move(c.p1.x, c.p1.y);
        EXPECT_EQ(box->Hint,
                  QStringLiteral(u"  1点目指示    [左クリック（自由）：右クリック（点読取り）]"));
        click(c.p1.x, c.p1.y);
        move(c.p2.x, c.p2.y);
        EXPECT_EQ(box->Hint,
                  QStringLiteral(u"  2点目指示    [左クリック（自由）：右クリック（点読取り）]"));
        click(c.p2.x, c.p2.y);
        move(c.p3.x, c.p3.y);
        EXPECT_EQ(box->Hint,
                  QStringLiteral(u"  3点目指示    [左クリック：（自由）  右クリック：（点読取り）]"));
        click(c.p3.x, c.p3.y);
        ASSERT_EQ(circles().size(), 1u);
        const Rdata e = circles()[0];
        EXPECT_NEAR(e.ex1, c.cx, 1e-9);
        EXPECT_NEAR(e.ey1, c.cy, 1e-9);
        EXPECT_NEAR(e.r, c.r, 1e-9);
        EXPECT_EQ(e.henpei, 1);
        EXPECT_EQ(e.kaisikaku, 0);
        EXPECT_EQ(e.syurokaku, 0);
        EXPECT_EQ(e.katamuki, 0);
        EXPECT_EQ(e.col, 2);
        EXPECT_EQ(e.typ, 3);
        EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
        EXPECT_EQ(box->FButonType, c.mode);
        Undo2(*box);
        EXPECT_TRUE(figures().empty());
    }
}

TEST_F(TangentCircles, PointsThatGiveNoCircleAddNothing)
{
    struct Case {
        Sbuttontype mode;
        Tpointdbl p1, p2, p3;
    } cases[] = {
        {dtEnSeSen3ten, {0, 0}, {10, 0}, {20, 0}},         // on one line
        {dtEnSeSen3ten, {0, 0}, {0, 0}, {0, 0}},           // one point thrice
        {dtEnSeSen3ten, {0, 0}, {10, 0}, {10.005, 0.005}}, // third on the second
        {dtEnSeSen3tenN, {0, 0}, {10, 0}, {20, 0}},        // radius 0 about the second
        {dtEnSeSen3tenN, {0, 0}, {20, 0}, {10, 0}},        // third between
        {dtEnSeSen3tenN, {5, 5}, {5, 5}, {20, 0}},         // first two the same
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p3.x);
        enter(c.mode);
        said.clear();
        click(c.p1.x, c.p1.y);
        click(c.p2.x, c.p2.y);
        click(c.p3.x, c.p3.y);
        EXPECT_TRUE(figures().empty());
        EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
        EXPECT_TRUE(said.isEmpty());
    }
}

TEST_F(TangentCircles, ReadPointsAndTheSamePointRules)
{
    // The first point is a free click at (20, 20); the second is read, with
    // a click beside it, from a drawing that holds only that point.
    struct Case {
        Sbuttontype mode;
        Tpointdbl second;
        bool taken;
    } cases[] = {
        {dtEnSeSen3ten, {20, 20.00005}, false},
        {dtEnSeSen3ten, {20.00002, 20}, true},
        {dtEnSeSen3tenN, {20, 20.00005}, false},
        {dtEnSeSen3tenN, {20.00002, 20}, false},
        {dtEnSeSen3tenN, {20.0002, 20}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second.x);
        box->Ten_Add(*box->MyDraw1, c.second.x, c.second.y);
        enter(c.mode);
        said.clear();
        click(20, 20);
        click(c.second.x + 0.5, c.second.y + 0.5, ssRight);
        EXPECT_EQ(box->FB_Switch, c.taken ? _Bswitch::on2 : _Bswitch::on1);
        EXPECT_EQ(said.isEmpty() ? QString() : said.back(),
                  c.taken ? QString() : QStringLiteral(u"同一点"));
        if (c.taken) {
            EXPECT_EQ(box->Kold.y, c.second.y);
        }
        box->MyDraw1->data_del(0);
    }

    // In the third step the circle through three points compares a read
    // point with the second within 1e-5 both ways: 0.00005 above is taken;
    // the inscribed circle refuses it.
    box->Ten_Add(*box->MyDraw1, 30, 20.00005);
    enter(dtEnSeSen3ten);
    click(20, 30);
    click(30, 20);
    said.clear();
    down(30.5, 20.5, ssRight);
    EXPECT_TRUE(said.isEmpty());
    EXPECT_EQ(box->Dold.y, 20.00005);
    enter(dtEnSeSen3tenN);
    click(20, 30);
    click(30, 20);
    down(30.5, 20.5, ssRight);
    EXPECT_EQ(said.back(), QStringLiteral(u"同一点"));

    // Nothing to read: the click is void and the step stays.
    box->MyDraw1->data_del(0);
    enter(dtEnSeSen3tenN);
    click(-60, -60, ssRight);
    EXPECT_EQ(said.back(), QStringLiteral(u"点無"));
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
}

TEST_F(TangentCircles, TheRubberCircleGoesWithACancel)
{
    for (Sbuttontype mode : {dtEnSeSen3ten, dtEnSeSen3tenN}) {
        SCOPED_TRACE(mode);
        enter(mode);
        box->Paint_original(false);
        const QByteArray before = screenHash();
        // Away from the origin and its mark: the cancel paints the circle in
        // the paper colour.
        click(-50, -40);
        click(-10, -40);
        EXPECT_EQ(screenHash(), before) << "two clicks draw nothing";
        move(-30, -20);
        EXPECT_NE(screenHash(), before) << "the rubber circle is shown";
        move(-32, -22);
        move(-28, -18);
        box->All_Esc(false);
        EXPECT_EQ(screenHash(), before);

        // After a repaint the next move draws afresh and erases nothing.
        enter(mode);
        click(-50, -40);
        click(-10, -40);
        move(-30, -20);
        box->Paint_original(false);
        const QByteArray repainted = screenHash();
        move(-32, -22);
        box->All_Esc(false);
        EXPECT_EQ(screenHash(), repainted);
    }
}

TEST_F(TangentCircles, ADragTheDragMenuTakesVoidsTheReleaseAndLeavesTheScreenConsistent)
{
    box->FDridoL1 = 30;
    box->FDridoL2 = 60;
    struct Case {
        Sbuttontype mode;
        // The circle through three points stays on the screen through the
        // drag (the next move takes it away); the inscribed one goes at once.
        bool erases;
    } const cases[] = {{dtEnSeSen3ten, false}, {dtEnSeSen3tenN, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        enter(c.mode);
        box->Paint_original(false);
        const QByteArray before = screenHash();
        click(-50, -40);
        click(-10, -40);
        move(-30, -20);
        const QByteArray shown = screenHash();
        ASSERT_NE(shown, before);
        // The third press dragged up and to the right into the inner ring,
        // where the menu offers the line command.
        down(-30, -20);
        box->DNstart = {-30, -20};
        move(-16, -6, ssLeft);
        EXPECT_EQ(box->S_button, _M_button::none);
        EXPECT_EQ(screenHash(), c.erases ? before : shown);
        up(-16, -6);
        EXPECT_TRUE(circles().empty()) << "the release adds nothing";
        EXPECT_EQ(box->FB_Switch, _Bswitch::on2) << "the third point is still asked";
        move(-30, -20);
        EXPECT_EQ(screenHash(), shown) << "one rubber circle again, none left behind";
        click(-30, -20);
        EXPECT_EQ(circles().size(), 1u);
        Undo2(*box);
    }
}

TEST_F(TangentCircles, TouchingThreeFiguresPointsOrAFixedRadius)
{
    // Three read points: their circumcircle.
    for (Tpointdbl p : std::initializer_list<Tpointdbl>{{20, 20}, {40, 20}, {20, 40}})
        box->Ten_Add(*box->MyDraw1, p.x, p.y);
    enter(dtEnSeSen3sen);
    move(0, 0);
    EXPECT_EQ(box->Hint, QStringLiteral(
                             u"  [1]　線、円、点指示  [左クリック（線、円読取り）：右クリック（点読取り）]"));
    click(20.5, 20.5, ssRight);
    EXPECT_EQ(said.back(), QStringLiteral(u"点ﾋｯﾄ"));
    move(0, 0);
    EXPECT_EQ(box->Hint, QStringLiteral(
                             u"  [2]　線、円、点指示  [左クリック（線、円読取り）：右クリック（点読取り）]"));
    click(20.4, 20.4, ssRight);
    EXPECT_EQ(said.back(), QStringLiteral(u"同一点"));
    click(40.5, 20.5, ssRight);
    move(21, 41);
    EXPECT_EQ(box->Hint, QStringLiteral(
                             u"  [3]　線、円、点指示  [左クリック（線、円読取り）：右クリック（点読取り）]"));
    click(20.5, 40.5, ssRight);
    ASSERT_EQ(circles().size(), 1u);
    EXPECT_NEAR(circles()[0].ex1, 30, 1e-9);
    EXPECT_NEAR(circles()[0].ey1, 30, 1e-9);
    EXPECT_NEAR(circles()[0].r, std::sqrt(200.0), 1e-9);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    Undo2(*box);
    EXPECT_TRUE(circles().empty());

    // Radius 1000 at scale 100: the circle of radius 10 in the angle of the
    // two lines that holds the third click.
    box->SenData_Add(*box->MyDraw1, -100, 0, 100, 0);
    box->SenData_Add(*box->MyDraw1, 0, 100, 0, -100);
    box->FGrupe_Scale[0] = 100;
    box->SunPo.EnSets_r = 1000;
    box->FButonType = dtEnSeSen3sen;
    click(10, 0.3);
    click(0.3, 10);
    click(25, 15);
    ASSERT_EQ(circles().size(), 1u);
    EXPECT_NEAR(circles()[0].ex1, 10, 1e-4);
    EXPECT_NEAR(circles()[0].ey1, 10, 1e-4);
    EXPECT_NEAR(circles()[0].r, 10, 1e-9);

    // A miss in the second step starts again at the first.
    click(-10, 0.3);
    click(-60, 60);
    EXPECT_EQ(box->Hint, QStringLiteral(u"  図形がありません"));
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(circles().size(), 1u);
}

} // namespace tangent_circle_commands_test
