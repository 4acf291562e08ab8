// From the user's side, through the main window: centre lines between two
// picked lines (one undo step; the same line twice refused; boundaries by
// Shift+right), a circle divided in four clicks, two sides of a triangle in
// three from the polygon panel, and Esc halfway. The leaders, started as
// the leader panel starts them: the leader line in two clicks, the
// two-point leader in four and the text on a circle. A diameter from the
// dimension panel, in two clicks, reads upright wherever the cursor is.

#include "ui/mainwindow_file_fixture.h"

#include "canvas/tcadbox.h"
#include "commands/dimension/chain_dimension_commands.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "ui/canvas_widget.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/panels/centre_division_panel.h"
#include "ui/panels/dimension_panel.h"
#include "ui/panels/polygon_panel.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include <cmath>

namespace centre_line_window_test {

namespace {

using ui::TFrame25;
using ui::TFrame9;

void Send(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button,
          Qt::MouseButtons held, Qt::KeyboardModifiers keys)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, keys);
    QApplication::sendEvent(w, &e);
}

struct CentreLineWindow : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        kept2 = KomandSet2;
        keptLeader = RFirstData11;
        RFirstData11 = RFirstData11Record{};
        w->resize(1000, 700);
        w->show();
        b = w->cadBox1.get();
    }
    void TearDown() override
    {
        KomandSet2 = kept2;
        RFirstData11 = keptLeader;
        FileWindowTest::TearDown();
    }

    QPointF pixel(double x, double y) const
    {
        // The middle of the pixel the world point falls in.
        return {b->WorldToPixelX(x) + 0.5, b->WorldToPixelY(y) + 0.5};
    }
    // A move to the world point and a click there with `button`, Shift held
    // when asked; the posted notices handed over.
    void clickAt(double x, double y, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QWidget* canvas = w->canvasWidget;
        const QPointF at = pixel(x, y);
        Send(canvas, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, keys);
        Send(canvas, QEvent::MouseButtonPress, at, button, button, keys);
        Send(canvas, QEvent::MouseButtonRelease, at, button, Qt::NoButton, keys);
        QCoreApplication::sendPostedEvents();
    }
    void moveTo(double x, double y)
    {
        Send(w->canvasWidget, QEvent::MouseMove, pixel(x, y), Qt::NoButton, Qt::NoButton,
             Qt::NoModifier);
        QCoreApplication::sendPostedEvents();
    }
    QString status() const { return b->Hint.mid(2); }
    const Rdata& last() const { return b->MyDraw1->Fdata[b->MyDraw1->Fdata.size() - 1]; }

    // World lengths of the view: the figures sit in its middle, at a size
    // that the view shows well whatever the window's first zoom.
    double cx() const { return (b->left_x + b->Right_x) / 2; }
    double cy() const { return (b->left_y + b->Right_y) / 2; }
    double unit() const { return (b->Right_y - b->left_y) / 20; }

    // Figures added as one operation of their own, shown at once.
    void place(std::initializer_list<Rdata> figures)
    {
        Tdrawinp& s = *b->MyDraw1;
        s.BeginOperation();
        for (const Rdata& f : figures)
            s.data_add(f);
        s.sakugaahan_kei(b->left_x, b->left_y, b->Right_x, b->Right_y, b->Fbairitu, false);
        b->Paint_original(false);
    }
    // Two horizontal lines 4 units apart, 12 units long.
    void twoParallels()
    {
        const double u = unit();
        place({storetest::Line(cx() - 6 * u, cy() - 2 * u, cx() + 6 * u, cy() - 2 * u),
               storetest::Line(cx() - 6 * u, cy() + 2 * u, cx() + 6 * u, cy() + 2 * u)});
    }
    // A circle of pen 1 in the middle of the view.
    void placeCircle(double r)
    {
        Rdata circle;
        circle.ztyp = Dren;
        circle.typ = 1;
        circle.col = 1;
        circle.ex1 = cx();
        circle.ey1 = cy();
        circle.r = r;
        circle.henpei = 1;
        place({circle});
    }
    TFrame9* centrePanel()
    {
        w->Action[11]->trigger(); // 中分
        return dynamic_cast<TFrame9*>(w->MyFrame[8]);
    }

    // As the leader panel starts a leader: the running command cancelled,
    // the mode, the sub-function and the chain sub-type set.
    void startLeader(Sbuttontype mode, uint8_t subFunction, uint8_t subType)
    {
        settle(); // the window's first panel has taken its command
        b->All_Esc(false);
        b->FButonType = mode;
        b->SunPo.Ebunkatu_Typ = subFunction;
        KomandSet1.RenSunpoKinou = subType;
    }

    RKomandSet2 kept2;
    RFirstData11Record keptLeader;
    TcadBox* b = nullptr;
};

TEST_F(CentreLineWindow, TwoLinesAndTwoClicksStoreOneCentreLineAsOneUndoStep)
{
    twoParallels();
    KomandSet2.Cyusin_wariai = 0.5;
    TFrame9* panel = centrePanel();
    ASSERT_NE(panel, nullptr);
    panel->SpeedButton5->click(); // 中心線
    ASSERT_EQ(b->FButonType, dtRenSunpoCyusin);
    EXPECT_EQ(b->SunPo.Ebunkatu_Typ, 0);
    EXPECT_EQ(KomandSet1.RenSunpoKinou, 6);
    panel->ComboCalc3->setEditText(QStringLiteral("0.5"));
    panel->ComboCalc3->Atai_Set();

    const double u = unit();
    clickAt(cx() - 3 * u, cy() - 2 * u);
    // The same line again: refused, the second pick is still asked for.
    clickAt(cx() + 3 * u, cy() - 2 * u);
    EXPECT_EQ(b->FB_Switch, _Bswitch::on1);
    moveTo(cx(), cy());
    EXPECT_TRUE(status().startsWith(QStringLiteral(u"2点目: 線指示(左クリック)")))
        << status().toStdString();
    clickAt(cx() + 3 * u, cy() + 2 * u);
    EXPECT_EQ(b->FB_Switch, _Bswitch::on2);
    clickAt(cx() - 5 * u, cy() + u);
    moveTo(cx(), cy() - u);
    clickAt(cx() + 5 * u, cy() - u);

    ASSERT_EQ(figures(), 3);
    const Rdata& c = last();
    EXPECT_EQ(c.ztyp, DrSen);
    EXPECT_NEAR(c.y1, cy(), 1e-9);
    EXPECT_NEAR(c.y2, cy(), 1e-9);
    EXPECT_LT(c.x1, cx() - 4 * u);
    EXPECT_GT(c.x2, cx() + 4 * u);
    EXPECT_EQ(RenSunpoSenOf(*b), nullptr);
    EXPECT_EQ(b->FButonType, dtRenSunpoCyusin) << "ready for the next one";

    w->Action[1]->trigger(); // Back
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(figures(), 2) << "the centre line alone is taken back";
}

TEST_F(CentreLineWindow, ShiftRightNamesTheBoundariesAtTheStartAndTheEnd)
{
    const double u = unit();
    twoParallels();
    place({storetest::Line(cx() - 4 * u, cy() - 5 * u, cx() - 4 * u, cy() + 5 * u),
           storetest::Line(cx() + 4 * u, cy() - 5 * u, cx() + 4 * u, cy() + 5 * u)});
    KomandSet2.Cyusin_wariai = 0.5;
    TFrame9* panel = centrePanel();
    ASSERT_NE(panel, nullptr);
    panel->SpeedButton5->click();
    panel->ComboCalc3->setEditText(QStringLiteral("0.5"));
    panel->ComboCalc3->Atai_Set();

    clickAt(cx() + u, cy() - 2 * u);
    clickAt(cx() + u, cy() + 2 * u);
    clickAt(cx() - 4 * u, cy() + 4 * u, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(b->FB_Switch, _Bswitch::on3);
    moveTo(cx(), cy() - 3 * u);
    clickAt(cx() + 4 * u, cy() - 4 * u, Qt::RightButton, Qt::ShiftModifier);

    ASSERT_EQ(figures(), 5);
    const Rdata& c = last();
    EXPECT_NEAR(c.x1, cx() - 4 * u, 1e-9);
    EXPECT_NEAR(c.x2, cx() + 4 * u, 1e-9);
    EXPECT_NEAR(c.y1, cy(), 1e-9);
    EXPECT_NEAR(c.y2, cy(), 1e-9);
}

TEST_F(CentreLineWindow, FourClicksDivideACircleIntoPointsAndLeaveNoBand)
{
    const double u = unit();
    placeCircle(4 * u);
    KomandSet2.Enbun_Typ = 0;
    KomandSet2.Bunkatu = 4;
    TFrame9* panel = centrePanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->SpeedButton12->isEnabled()) << "円分割";
    panel->ComboCalc7->setEditText(QStringLiteral("4"));
    panel->ComboCalc7->Atai_Set();
    panel->SpeedButton12->click();
    ASSERT_EQ(b->FButonType, dtRenSunpoCyusin);
    EXPECT_EQ(b->SunPo.Ebunkatu_Typ, 1);
    EXPECT_EQ(KomandSet1.RenSunpoKinou, 10);
    EXPECT_EQ(b->SunPo.Bunkatu, 4);

    clickAt(cx() + 4 * u, cy());         // the circle
    clickAt(cx() + 4 * u, cy());         // the start, on the +x ray
    clickAt(cx() + 4 * u, cy() + u / 2); // the way round: counter-clockwise
    moveTo(cx(), cy() + 5 * u);
    clickAt(cx() + 4 * u, cy());         // the end on the start ray: all round

    ASSERT_EQ(figures(), 5) << "the circle and four points, none doubled on the start";
    for (int i = 1; i < figures(); ++i)
        EXPECT_EQ(b->MyDraw1->Fdata[static_cast<size_t>(i)].ztyp, DrTen);
    EXPECT_EQ(RenSunpoSenOf(*b), nullptr);
    // The last click repainted the canvas: a fresh repaint shows the same,
    // so no band is left.
    const QImage shown = b->backBuffer.copy();
    b->Paint_original(false);
    EXPECT_EQ(b->backBuffer, shown);
}

TEST_F(CentreLineWindow, TwoSidesFromThePolygonPanelInThreeClicks)
{
    w->Action[35]->trigger(); // △
    auto* panel = dynamic_cast<TFrame25*>(w->MyFrame[24]);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->SpeedButton12->isEnabled()) << "2辺 is no longer greyed";
    panel->SpeedButton12->click();
    ASSERT_EQ(b->FButonType, dtRenSunpoCyusin);
    EXPECT_EQ(b->SunPo.Ebunkatu_Typ, 2);
    EXPECT_EQ(KomandSet1.RenSunpoKinou, 11);
    panel->SpeedButton13->click(); // 距離
    // A base of ten units and sides of six and eight, typed in real lengths
    // (paper lengths times the write group's scale): the apex makes a right
    // angle.
    const double s = b->FGrupe_Scale[b->FWriteGrupe_No & 15];
    const double k = std::round(unit() * s); // a unit in whole real millimetres
    const double u = k / s;
    panel->ComboBCalc1->setEditText(QStringLiteral("%1,%2").arg(6 * k).arg(8 * k));
    panel->ComboBCalc1->Atai_Set();
    QTest::keyClick(panel->ComboBCalc1->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(KomandSet2.Nihen_B, 6 * k);
    ASSERT_EQ(KomandSet2.Nihen_H, 8 * k);

    const double x0 = cx() - 5 * u, y0 = cy() - 2 * u;
    clickAt(x0, y0);
    clickAt(x0 + 10 * u, y0);
    moveTo(cx(), cy() + 2 * u);
    clickAt(cx(), cy() + 2 * u);

    ASSERT_EQ(figures(), 2) << "two sides, no base";
    const Rdata& a = b->MyDraw1->Fdata[0];
    const Rdata& c = b->MyDraw1->Fdata[1];
    EXPECT_NEAR(std::hypot(a.x2 - a.x1, a.y2 - a.y1), KomandSet2.Nihen_B / s, 1e-9);
    EXPECT_NEAR(std::hypot(c.x2 - c.x1, c.y2 - c.y1), KomandSet2.Nihen_H / s, 1e-9);
    EXPECT_NEAR(a.x2, c.x2, 1e-9) << "both sides end at the apex";
    EXPECT_NEAR(a.y2, c.y2, 1e-9);
    EXPECT_GT(a.y2, y0) << "on the side of the third click";
    // The clicked base is ten units to a pixel: the angle at the apex is
    // right within what a pixel moves it.
    const double cosine = ((a.x1 - a.x2) * (c.x1 - c.x2) + (a.y1 - a.y2) * (c.y1 - c.y2)) /
                          (48 * u * u);
    EXPECT_NEAR(cosine, 0, 0.02);
}

TEST_F(CentreLineWindow, EscHalfwayStoresNothingAndLeavesTheCanvasAsItWas)
{
    exposeWindow();
    twoParallels();
    TFrame9* panel = centrePanel();
    ASSERT_NE(panel, nullptr);
    panel->SpeedButton5->click();
    settle();
    const QImage before = b->backBuffer.copy();
    const double u = unit();
    clickAt(cx() - 3 * u, cy() - 2 * u);
    clickAt(cx() + 3 * u, cy() + 2 * u);
    clickAt(cx() - 5 * u, cy() + u);
    moveTo(cx(), cy() - u);
    ASSERT_NE(RenSunpoSenOf(*b), nullptr);
    ASSERT_NE(b->backBuffer, before) << "the picks and the band are shown";

    QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(figures(), 2) << "nothing stored";
    EXPECT_EQ(RenSunpoSenOf(*b), nullptr);
    EXPECT_EQ(b->FButonType, dtRenSunpoCyusin) << "the command starts again";
    EXPECT_EQ(b->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(b->backBuffer, before);
    w->Action[1]->trigger(); // Back takes the two lines: the last operation is theirs
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(figures(), 0);
}

// ---- Leaders ----

TEST_F(CentreLineWindow, ALeaderWithTwoLinesOfTextInTwoClicks)
{
    const double u = unit();
    RFirstData11.HikiMozi = QStringLiteral("A..B");
    RFirstData11.HikiMoziNo = 3;
    RFirstData11.Hikidasi_L2 = 2 * u;
    RFirstData11.Hikidasi_Type = 1; // two wings
    startLeader(dtRenSunpoCyusin2, 0, 9);
    moveTo(cx(), cy());
    EXPECT_EQ(status(), QStringLiteral(u" 始点指示    [左クリック：（自由）  右クリック：（点読取り）]"));
    clickAt(cx(), cy());
    moveTo(cx() + 2 * u, cy() + u);
    EXPECT_EQ(status(), QStringLiteral(u" 終点指示    [左クリック：（自由）  右クリック：（点読取り）]"));
    moveTo(cx() + 3 * u, cy() + 2 * u);
    clickAt(cx() + 4 * u, cy() + 2 * u);

    // The leader line, its shelf, two wings, one branch line and two texts.
    ASSERT_EQ(figures(), 7);
    const Rdata& lead = b->MyDraw1->Fdata[0];
    EXPECT_NEAR(lead.x1, cx(), u / 10);
    EXPECT_NEAR(lead.y1, cy(), u / 10);
    EXPECT_NEAR(lead.x2, cx() + 4 * u, u / 10);
    EXPECT_NEAR(lead.y2, cy() + 2 * u, u / 10);
    int texts = 0;
    for (const Rdata& f : b->MyDraw1->Fdata) {
        texts += f.ztyp == DrMozi;
        if (f.ztyp == DrSen) {
            EXPECT_GT(std::hypot(f.x2 - f.x1, f.y2 - f.y1), 0) << "no line without length";
        }
    }
    EXPECT_EQ(texts, 2);
    EXPECT_EQ(RenSunpoSenOf(*b), nullptr);
    EXPECT_EQ(b->FButonType, dtRenSunpoCyusin2) << "ready for the next leader";
    const QImage shown = b->backBuffer.copy();
    b->Paint_original(false);
    EXPECT_EQ(b->backBuffer, shown) << "the canvas was repainted: no band is left";

    w->Action[1]->trigger(); // Back
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(figures(), 0) << "the leader is one undo step";
}

TEST_F(CentreLineWindow, EscHalfwayThroughALeaderStoresNothing)
{
    exposeWindow();
    twoParallels();
    RFirstData11.HikiMozi = QStringLiteral("AB");
    startLeader(dtRenSunpoCyusin2, 0, 9);
    settle();
    const QImage before = b->backBuffer.copy();
    const double u = unit();
    clickAt(cx(), cy());
    moveTo(cx() + u, cy() + u);
    moveTo(cx() + 3 * u, cy() + u);
    ASSERT_NE(b->backBuffer, before) << "the band is shown";
    QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(figures(), 2);
    EXPECT_EQ(RenSunpoSenOf(*b), nullptr);
    EXPECT_EQ(b->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(b->backBuffer, before);
}

TEST_F(CentreLineWindow, ATwoPointLeaderBetweenTwoLinesInFourClicks)
{
    const double u = unit();
    place({storetest::Line(cx() - 2 * u, cy() - 6 * u, cx() - 2 * u, cy() + 6 * u),
           storetest::Line(cx() + 2 * u, cy() - 6 * u, cx() + 2 * u, cy() + 6 * u)});
    RFirstData11.Hikidasi_kakudo = 0;
    RFirstData11.Hikidasi_Type2 = 0; // no arrows
    RFirstData11.Hikidasi_sunType = 1;
    startLeader(dtRenSunpoCyusin, 3, 8);
    clickAt(cx() - 2 * u, cy() - 3 * u);
    EXPECT_EQ(b->MyDraw1->Fdata[0].flg, 1) << "the first line is highlighted";
    clickAt(cx() - 2 * u, cy()); // the same line again
    EXPECT_EQ(b->FB_Switch, _Bswitch::on1);
    clickAt(cx() + 2 * u, cy() - 3 * u);
    EXPECT_EQ(b->FB_Switch, _Bswitch::on2);
    clickAt(cx(), cy() + u);     // the arrow level
    moveTo(cx(), cy() + 3 * u);
    moveTo(cx(), cy() + 4 * u);
    clickAt(cx(), cy() + 4 * u); // the text level

    ASSERT_EQ(figures(), 6) << "the two lines, two leader lines, the join and the value";
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(b->MyDraw1->Fdata[static_cast<size_t>(i)].flg, 1) << "highlight ended";
    const Rdata& join = b->MyDraw1->Fdata[4];
    EXPECT_NEAR(std::fabs(join.x2 - join.x1), 4 * u, u / 10);
    EXPECT_EQ(last().ztyp, DrMozi);
    EXPECT_EQ(b->FButonType, dtRenSunpoCyusin);
    w->Action[1]->trigger(); // Back
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(figures(), 2);
}

TEST_F(CentreLineWindow, TextOnACircleInFourClicks)
{
    const double u = unit();
    placeCircle(4 * u);
    RFirstData11.HikiMozi = QStringLiteral(u"円上文字");
    RFirstData11.HikiMoziNo = 3;
    startLeader(dtRenSunpoCyusin, 1, 12);
    clickAt(cx() + 4 * u, cy());         // the circle
    clickAt(cx() + 4 * u, cy());         // the start, on the +x ray
    clickAt(cx() + 4 * u, cy() + u / 2); // the way round: counter-clockwise
    moveTo(cx(), cy() + 5 * u);
    clickAt(cx(), cy() + 5 * u);         // the end, a quarter turn on

    ASSERT_EQ(figures(), 5) << "the circle and one text per character";
    QString placed;
    for (int i = 1; i < figures(); ++i) {
        const Rdata& t = b->MyDraw1->Fdata[static_cast<size_t>(i)];
        ASSERT_EQ(t.ztyp, DrMozi);
        placed += b->MyDraw1->FStrList.value(t.s);
    }
    EXPECT_EQ(placed, QStringLiteral(u"円上文字"));
    const QImage shown = b->backBuffer.copy();
    b->Paint_original(false);
    EXPECT_EQ(b->backBuffer, shown);
}

TEST_F(CentreLineWindow, ADiameterDimensionedBelowLeftOfItsCentreReadsUpright)
{
    const double u = unit();
    placeCircle(4 * u);
    w->Action[7]->trigger(); // 寸法
    auto* panel = dynamic_cast<ui::TFrame14*>(w->MyFrame[13]);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->SpeedButton14->isEnabled()) << "φ";
    panel->SpeedButton14->click();
    ASSERT_EQ(b->FButonType, dtRenSunpoKei);
    clickAt(cx() + 4 * u, cy()); // the circle
    moveTo(cx() - 3 * u, cy() - 3 * u);
    clickAt(cx() - 3 * u, cy() - 3 * u); // below-left of the centre: done
    EXPECT_EQ(RenSunpoSenOf(*b), nullptr);

    ASSERT_EQ(last().ztyp, DrMozi);
    const Rdata& value = last();
    EXPECT_FALSE(b->MyDraw1->FStrList.value(value.s).isEmpty());
    // The line runs through the centre towards the cursor, at 225 degrees
    // give or take the pixel; the value along it, turned to read from the
    // bottom: at 45 degrees, not 225.
    const double a = value.kakudo * kDegToRad;
    EXPECT_NEAR(value.kakudo, 45, 1.5);
    // Beside the line: both ends of the text the same way off it and its
    // middle at the centre.
    auto across = [&](double x, double y) {
        return -(x - cx()) * std::sin(a) + (y - cy()) * std::cos(a);
    };
    auto along = [&](double x, double y) {
        return (x - cx()) * std::cos(a) + (y - cy()) * std::sin(a);
    };
    EXPECT_GT(across(value.mx1, value.my1), 0);
    EXPECT_NEAR(across(value.mx1, value.my1), across(value.mx2, value.my2), 1e-9);
    EXPECT_NEAR(along(value.mx1, value.my1), -along(value.mx2, value.my2), 1e-9);
}

} // namespace

} // namespace centre_line_window_test
