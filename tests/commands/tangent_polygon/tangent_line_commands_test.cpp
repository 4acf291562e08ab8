// The tangent line modes on a canvas: from a point to a circle and common
// to two circles, their picks, prompts and messages, and undo. The view is
// about the origin, one pixel per millimetre.

#include "commands/tangent_polygon/tangent_commands.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "commands/register_all_families.h"
#include "commands/undo/undo_delete.h"
#include "kernel/geometry/points.h"
#include "tangent_polygon_fixture.h"
#include "support/canvas_view.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <QCryptographicHash>
#include <QImage>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace tangent_line_commands_test {

namespace {

class TangentLines : public TangentPolygonCanvas {
protected:
    void SetUp() override
    {
        TangentPolygonCanvas::SetUp();
        services.prompt().Gamen_Msg = [this](TcadBox&, const QString& text, bool) {
            said.push_back(text);
        };
    }

    void circle(double x, double y, double r, uint8_t lay = 0)
    {
        box->FWriteReiya_No = lay;
        box->EnData_Add(*box->MyDraw1, x, y, r, 1, 0, 0, 0);
        box->FWriteReiya_No = 0;
    }
    std::vector<Rdata> lines()
    {
        std::vector<Rdata> out;
        for (const Rdata& d : figures())
            if (d.ztyp == DrSen)
                out.push_back(d);
        return out;
    }
    void enter(Sbuttontype mode)
    {
        box->All_Esc(false);
        box->FButonType = mode;
    }
    static void expectLine(const Rdata& d, std::array<double, 4> want)
    {
        EXPECT_EQ(d.ztyp, DrSen);
        EXPECT_NEAR(d.x1, want[0], 1e-6);
        EXPECT_NEAR(d.y1, want[1], 1e-6);
        EXPECT_NEAR(d.x2, want[2], 1e-6);
        EXPECT_NEAR(d.y2, want[3], 1e-6);
    }

    QStringList said;
};

} // namespace

TEST_F(TangentLines, FromAPointAddsOneLineInTheCurrentPenThatOneUndoRemoves)
{
    circle(10, 0, 5);
    box->FPencol = 2;
    box->FPentyp = 3;
    enter(dtSeSenTenEn);
    move(0, 0);
    EXPECT_EQ(box->Hint, QStringLiteral(u"  点指示    [左クリック（自由）：右クリック（指定）]"));
    click(0, 0);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    move(9, 5);
    EXPECT_EQ(box->Hint, QStringLiteral(u"  円指示    [左クリック]"));
    click(9, 5);
    ASSERT_EQ(lines().size(), 1u);
    expectLine(lines()[0], {0, 0, 7.5, 4.330127});
    EXPECT_EQ(lines()[0].col, 2);
    EXPECT_EQ(lines()[0].typ, 3);
    EXPECT_EQ(box->Hint, QStringLiteral(u"  2線目ヒット"));
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    Undo2(*box);
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(figures().size(), 1u) << "the circle stays";

    // A start point inside the circle gives nothing, still ending the step.
    click(9, 0);
    click(14, 1);
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
}

TEST_F(TangentLines, FromASnappedPointAndWhatAMissMeans)
{
    circle(10, 0, 5);
    enter(dtSeSenTenEn);
    // A right click with nothing to read voids the press.
    click(-60, -60, ssRight);
    EXPECT_EQ(said.back(), QStringLiteral(u"点無し"));
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    // A point inside the circle read by a right click: no tangent.
    box->Ten_Add(*box->MyDraw1, 12, 1);
    click(12.5, 1.5, ssRight);
    EXPECT_EQ(said.back(), QStringLiteral(u"点ﾋｯﾄ"));
    EXPECT_EQ(box->Dstart.x, 12);
    EXPECT_EQ(box->Dstart.y, 1);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    // Nothing under the second click: silent, the step stays.
    click(60, 60);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    click(15, 0.2);
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
}

TEST_F(TangentLines, CommonTangentFollowsThePicksAndOneUndoRemovesIt)
{
    circle(0, 0, 1);
    circle(10, 0, 3);
    enter(dtSeSenEnEn);
    move(0, 1.2);
    EXPECT_EQ(box->Hint, QStringLiteral(u"  円1指示    [左クリック]"));
    click(0, 1.2);
    EXPECT_EQ(said.back(), QStringLiteral(u"円ﾋｯﾄ1"));
    move(10, -3.5);
    EXPECT_EQ(box->Hint, QStringLiteral(u"  円2指示    [左クリック]"));
    click(10, -3.5);
    ASSERT_EQ(lines().size(), 1u);
    expectLine(lines()[0], {0.4, 0.916515, 8.8, -2.749545});
    Undo2(*box);
    EXPECT_TRUE(lines().empty());
    // The larger circle first: the line still starts on the smaller.
    box->FButonType = dtSeSenEnEn;
    click(10, 3.5);
    click(0, 1.2);
    ASSERT_EQ(lines().size(), 1u);
    expectLine(lines()[0], {-0.2, 0.979796, 9.4, 2.939388});
}

TEST_F(TangentLines, CommonTangentMissesLinesAndRefusals)
{
    enter(dtSeSenEnEn);
    click(0, 0);
    EXPECT_EQ(said.back(), QStringLiteral(u"円無し"));
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);

    circle(0, 0, 1);
    circle(10, 0, 3);
    box->SenData_Add(*box->MyDraw1, -20, 30, 20, 30);
    click(0, 1.2);
    click(50, 50);
    EXPECT_EQ(box->Hint, QStringLiteral(u"  線がありません"));
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1) << "the first circle stays chosen";
    click(10, 3.5);
    EXPECT_EQ(lines().size(), 2u) << "the line at y 30 and the tangent";

    // A line picked first counts as found; the tangent is refused.
    click(0, 30);
    EXPECT_EQ(said.back(), QStringLiteral(u"円ﾋｯﾄ1"));
    click(10, 3.5);
    EXPECT_EQ(box->Hint, QStringLiteral(u"  2線目ヒット"));
    EXPECT_EQ(lines().size(), 2u);

    // Nested circles have no outer tangent.
    circle(10, 0, 1.5);
    click(10, 1.6);
    click(10, 3.1);
    EXPECT_EQ(lines().size(), 2u);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
}

TEST_F(TangentLines, LayersAndAFirstCircleThatWentAway)
{
    circle(0, 0, 1, 1);   // display only
    circle(10, 0, 3, 2);  // hidden
    circle(10, 20, 3, 0); // editable
    box->MyDraw1->FRead_Check[0][1] = 1;
    box->MyDraw1->FRead_Check[0][2] = 0;
    enter(dtSeSenEnEn);
    click(0, 1.2);
    EXPECT_EQ(said.back(), QStringLiteral(u"円ﾋｯﾄ1")) << "display-only layers are picked";
    click(10, 3.5);
    EXPECT_EQ(box->Hint, QStringLiteral(u"  線がありません")) << "hidden layers are not";
    click(10, 23.5);
    EXPECT_EQ(lines().size(), 1u);

    // The first circle removed between the clicks (the tangent takes its
    // index): the command starts again and reads no line in its place.
    click(10, 23.5);
    box->MyDraw1->data_del(2);
    click(0, 1.2);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(lines().size(), 1u);
}

// ---- At a position or an angle ----

TEST_F(TangentLines, AtAnAngleTheDirectionAndTheSideFollowTheSettings)
{
    struct Case {
        const char* name;
        Sbuttontype mode;
        double kakudo, axis;
        Tpointdbl position;
        double direction; // of the committed line, from the start's foot
        Tpointdbl touch;  // the foot of the centre on it
    } cases[] = {
        {"350 on axis 20 is 10", dtSesenKakuSitei, 350, 20, {0, 20}, 10,
         {10 * std::cos(100 * kDegToRad), 10 * std::sin(100 * kDegToRad)}},
        {"800 is 80", dtSesenKakuSitei, 800, 0, {-20, 0}, 80,
         {10 * std::cos(170 * kDegToRad), 10 * std::sin(170 * kDegToRad)}},
        {"0 above", dtSesenKakuSitei, 0, 0, {3, 20}, 0, {0, 10}},
        {"0 below", dtSesenKakuSitei, 0, 0, {3, -20}, 0, {0, -10}},
        {"position on the centre", dtSesentenSitei, 0, 0, {0, 0}, 90, {10, 0}},
    };
    circle(0, 0, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->SunPo.H_kakudo = c.kakudo;
        box->SunPo.Zikukaku = c.axis;
        enter(c.mode);
        move(10.3, 0);
        EXPECT_EQ(box->Hint, QStringLiteral(u"  (1) 円指示　[左クリック]"));
        click(10.3, 0);
        EXPECT_EQ(said.back(), QStringLiteral(u"円ﾋｯﾄ"));
        click(c.position.x, c.position.y);
        EXPECT_EQ(said.back(), QStringLiteral(u"1点目"));
        // Start and end along the line's own direction, far either side.
        const double a = c.direction * kDegToRad;
        click(c.touch.x - 30 * std::cos(a), c.touch.y - 30 * std::sin(a));
        EXPECT_EQ(said.back(), QStringLiteral(u"2点目"));
        move(0, 0);
        EXPECT_EQ(box->Hint,
                  QStringLiteral(u"  (4) 線終点指示    [左クリック（自由）：右クリック（点読取り）]"));
        click(c.touch.x + 30 * std::cos(a), c.touch.y + 30 * std::sin(a));
        ASSERT_EQ(lines().size(), 1u);
        const Rdata d = lines()[0];
        EXPECT_NEAR(VectorAngleDeg(d.x1, d.y1, d.x2, d.y2), c.direction, 1e-6);
        const Tpointdbl foot = LineFoot(d.x1, d.y1, d.x2, d.y2, 0, 0);
        EXPECT_NEAR(foot.x, c.touch.x, 1e-6);
        EXPECT_NEAR(foot.y, c.touch.y, 1e-6);
        Undo2(*box);
        EXPECT_TRUE(lines().empty());
    }
}

TEST_F(TangentLines, AtAPositionMissesAndTheRubberLine)
{
    circle(0, 0, 10);
    box->SenData_Add(*box->MyDraw1, -40, 30, 40, 30);
    box->Paint_original(false);
    enter(dtSesentenSitei);
    click(0, 30.2);
    EXPECT_EQ(said.back(), QStringLiteral(u"円無")) << "a line is no circle";
    EXPECT_EQ(box->DelsenNo, -100);
    click(10.3, 0);
    click(-60, -60, ssRight);
    EXPECT_EQ(said.back(), QStringLiteral(u"点無"));
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);

    for (Sbuttontype mode : {dtSesentenSitei, dtSesenKakuSitei}) {
        SCOPED_TRACE(mode);
        box->SunPo.H_kakudo = 30;
        enter(mode);
        box->Paint_original(false);
        const QByteArray before = screenHash();
        click(10.3, 0);
        click(20, 20);
        click(-20, 40);
        move(30, 0);
        EXPECT_NE(screenHash(), before) << "the rubber line is shown";
        move(40, -10);
        move(0, -50);
        box->All_Esc(false);
        EXPECT_EQ(screenHash(), before) << "the cancel takes it away";

        // After a repaint (a wheel zoom repaints too) the next move draws
        // afresh and erases nothing: a cancel then restores the repaint.
        enter(mode);
        click(10.3, 0);
        click(20, 20);
        click(-20, 40);
        move(30, 0);
        box->Paint_original(false);
        const QByteArray repainted = screenHash();
        move(40, -10);
        box->All_Esc(false);
        EXPECT_EQ(screenHash(), repainted);
    }
}


TEST_F(TangentLines, ADragTheDragMenuTakesErasesTheRubberTangentAndVoidsTheRelease)
{
    circle(0, 0, 10);
    box->FDridoL1 = 30;
    box->FDridoL2 = 60;
    for (Sbuttontype mode : {dtSesentenSitei, dtSesenKakuSitei}) {
        SCOPED_TRACE(mode);
        box->SunPo.H_kakudo = 30;
        enter(mode);
        box->Paint_original(false);
        click(10.3, 0);
        click(20, 20);
        click(-20, 40);
        const QByteArray before = screenHash();
        move(30, 0);
        const QByteArray shown = screenHash();
        ASSERT_NE(shown, before);
        // The end point's press dragged up and to the right into the inner
        // ring, where the menu offers the line command.
        down(30, 0);
        box->DNstart = {30, 0};
        move(44, 14, ssLeft);
        EXPECT_EQ(box->S_button, _M_button::none);
        EXPECT_EQ(screenHash(), before) << "the rubber tangent is taken away";
        up(44, 14);
        EXPECT_TRUE(lines().empty()) << "the release adds nothing";
        EXPECT_EQ(box->FB_Switch, _Bswitch::on3) << "the end point is still asked";
        move(30, 0);
        EXPECT_EQ(screenHash(), shown) << "the next move shows it again";
        click(30, 0);
        EXPECT_EQ(lines().size(), 1u);
        Undo2(*box);
    }
}

} // namespace tangent_line_commands_test
