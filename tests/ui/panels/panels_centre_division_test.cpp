// The centre-line and division panel: the fraction buttons and the count
// box, the spacing measured for the pitch, the tools that Space and the
// wheel step, the construction mode with the circle row restored on
// reopening, the command list; and through the main window
// a division between two lines that " Back  " takes away whole.

#include "ui/mainwindow_file_fixture.h"
#include "ui/panel_canvas_fixture.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "model/main_settings_records.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "platform/message_box.h"
#include "ui/canvas_widget.h"
#include "ui/controls/combo_calc.h"
#include "ui/panels/centre_division_panel.h"
#include "ui/panels/panel_popups.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace panels_centre_division_test {

namespace {

using ui::TFrame9;

// Answers the panel's popup requests without opening a window. CommandList returns whatever row
// the test has put in listRow and notes the list number it was asked for; Keypad returns false and
// leaves the string as it was.
class ScriptedCentrePopups : public ui::PanelPopups {
public:
    int listRow = -1;
    std::vector<int> listsAsked;
    bool Keypad(QPoint, QString&) override { return false; }
    int CommandList(QPoint, int mno) override
    {
        listsAsked.push_back(mno);
        return listRow;
    }
};

// The records, the popups and the bar belong to the fixture, while each test holds its panel in a
// local variable. The panel therefore goes first, and the raw pointers it was given stay valid for
// its whole life.
class CentreDivisionPanel : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        PanelCanvasTest::SetUp();
        bar = std::make_unique<QWidget>();
        bar->resize(400, 29);
    }
    // Builds a panel on the fixture's records, so a test that wants a particular starting state
    // writes it before calling this. A second call within one test sees whatever the first panel
    // left in the records.
    std::unique_ptr<TFrame9> open()
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.set1 = &set1;
        c.set2 = &set2;
        c.popups = &popups;
        c.host.toolBarArea = bar.get();
        auto p = std::make_unique<TFrame9>(c);
        p->FirstLayout(store);
        return p;
    }
    // Sends one wheel turn straight to the panel. The global position is taken from the bar, at a
    // point inside its 400 by 29 pixels, and delta is the vertical angle: 120 goes back a tool,
    // -120 goes forward.
    void turn(TFrame9& panel, int delta)
    {
        QWheelEvent e(QPointF(5, 5), QPointF(bar->mapToGlobal(QPoint(5, 5))), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&panel, &e);
    }
    // Hands the key to the box directly, so the box needs neither focus nor a visible window.
    void space(TComboCalc* box)
    {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        box->processKeyPress(&e);
    }

    RKomandSet1 set1{};
    RKomandSet2 set2{};
    ScriptedCentrePopups popups;
    std::unique_ptr<QWidget> bar; // the tool bar the wheel turns over
};

// Left gives the fraction itself and right its counterpart: 1/3 turns into 2/3, 1/4 into 3/4 and
// 1/2 into 2. The shared ratio is compared with the box's evaluated value, not with the text,
// because the text is rounded to fifteen digits.
TEST_F(CentreDivisionPanel, FractionButtonsWriteTheRatioWithFifteenDigits)
{
    auto p = open();
    struct {
        ui::AnyMouseButton* button;
        Qt::MouseButton mouse;
        const char* text;
    } const cases[] = {
        {p->SpeedButton16, Qt::LeftButton, "0.333333333333333"},
        {p->SpeedButton16, Qt::RightButton, "0.666666666666667"},
        {p->SpeedButton17, Qt::RightButton, "0.75"},
        {p->SpeedButton15, Qt::RightButton, "2"},
    };
    for (const auto& c : cases) {
        QTest::mouseClick(c.button, c.mouse);
        EXPECT_EQ(p->ComboCalc3->currentText(), QString::fromLatin1(c.text)) << c.text;
        EXPECT_DOUBLE_EQ(set2.Cyusin_wariai, p->ComboCalc3->Anser) << c.text;
    }
    // "1/2" also raises 全数.
    p->SpeedButton18->click();
    // Has to hold before the click on 1/2, or the two checks for a cleared 全数 would pass without
    // anything having been cleared.
    ASSERT_TRUE(set2.Zensu_han);
    QTest::mouseClick(p->SpeedButton15, Qt::LeftButton);
    EXPECT_FALSE(p->SpeedButton18->isChecked());
    EXPECT_FALSE(set2.Zensu_han);
    EXPECT_DOUBLE_EQ(set2.Cyusin_wariai, 0.5);
}

// Opening alone must set the count: both boxes show 2, both have it evaluated, and the canvas
// already holds it before anything is typed or pressed.
TEST_F(CentreDivisionPanel, AFreshRunOpensTheCountBoxesAtTheirFirstCount)
{
    auto p = open();
    for (TComboCalc* b : {p->ComboCalc1, p->ComboCalc7}) {
        EXPECT_EQ(b->currentText(), QStringLiteral("2"));
        EXPECT_DOUBLE_EQ(b->Anser, 2);
    }
    EXPECT_EQ(box().SunPo.Bunkatu, 2);
}

// The count is the value plus 0.1 with the fraction cut off: 4.95 gives 5.05 and so 5, 4.85 gives
// 4.95 and so 4. At the bound, 10000.85 still comes to 10000, while 10000.9 reaches 10001 and is
// refused.
TEST_F(CentreDivisionPanel, ACountIsTheValuePlusATenthTruncatedAndRefusedAboveTheBound)
{
    auto p = open();
    platform::MessageBoxRecorder messages;
    // The message says that the number of divisions must be 10000 or less.
    const QString told = QStringLiteral(u"分割数は10000以下にしてください。");
    // Either count box; a count above the bound is refused where it is
    // typed: told once, the count kept, and the box shows it again.
    struct {
        TComboCalc* in;
        const char* typed;
        int want;
        const char* shown; // after the click; null: as typed
    } const cases[] = {
        {p->ComboCalc1, "4.95", 5, nullptr},    {p->ComboCalc1, "4.85", 4, nullptr},
        {p->ComboCalc1, "2*3", 6, nullptr},     {p->ComboCalc1, "10000.85", 10000, nullptr},
        {p->ComboCalc1, "10000.9", 10000, "10000"}, {p->ComboCalc1, "70000", 10000, "10000"},
        {p->ComboCalc7, "7", 7, nullptr},       {p->ComboCalc7, "20000", 7, "7"},
    };
    // The rows share one panel and depend on their order, since a refused row expects the count
    // kept from the row before it: 70000 leaves 10000, and 20000 in the second box leaves the 7
    // typed there just before.
    for (const auto& c : cases) {
        messages.clear();
        c.in->setEditText(QString::fromLatin1(c.typed));
        c.in->Click();
        EXPECT_EQ(box().SunPo.Bunkatu, c.want) << c.typed;
        EXPECT_EQ(set2.Bunkatu, c.want) << c.typed;
        if (c.shown) {
            EXPECT_EQ(c.in->currentText(), QString::fromLatin1(c.shown)) << c.typed;
            EXPECT_EQ(messages.boxes().size(), 1u) << c.typed;
            // The size check above does not stop the test when it fails, so this guard keeps the
            // index from reaching into an empty list.
            if (!messages.boxes().empty()) {
                EXPECT_EQ(messages.boxes()[0].text, told);
            }
        } else {
            EXPECT_TRUE(messages.boxes().empty()) << c.typed;
        }
    }
    // Typed key by key, every release takes the count so far: the fifth
    // digit of 20000 is refused and 2000 stays, as the box shows.
    messages.clear();
    // The releases give 2, 20, 200, 2000 and then 20000. Only the last is above the bound, and
    // Enter on the restored 2000 must not bring a second message.
    type(p->ComboCalc1, QStringLiteral("20000"));
    enter(p->ComboCalc1);
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(box().SunPo.Bunkatu, 2000);
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("2000"));

    // The tool takes the box's value as evaluated; a text that evaluates to
    // nothing leaves the count as it was, one above the bound is refused.
    p->ComboCalc1->setEditText(QStringLiteral("3+4"));
    p->PressTool(TFrame9::Sensu);
    EXPECT_EQ(box().FButonType, dtsenbunkatu);
    EXPECT_EQ(box().SunPo.Bunkatu, 7);
    // An unfinished expression has no value, so the tool is pressed with the 7 from 3+4 still in
    // place.
    p->ComboCalc1->setEditText(QStringLiteral("3+"));
    p->PressTool(TFrame9::Sensu);
    EXPECT_EQ(box().SunPo.Bunkatu, 7);
    messages.clear();
    // The shared count is put level with the canvas's 7, so that there is one kept count for the
    // box to go back to. 100*300 evaluates to 30000, which is refused at the press just as it is
    // when typed.
    set2.Bunkatu = 7;
    p->ComboCalc1->setEditText(QStringLiteral("100*300"));
    p->PressTool(TFrame9::Sensu);
    EXPECT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(box().SunPo.Bunkatu, 7);
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("7"));
}

// Measuring borrows the canvas: the button switches it to dtDrafRen with type 18, and the StepDone
// notice brings the division tool back, clears the type and moves the measured width into the
// pitch box and the canvas.
TEST_F(CentreDivisionPanel, AMeasuredSpacingBecomesThePitchOfTheDivision)
{
    set2.BunPitch = 150;
    // This slot remembers the panel's tool and is read on opening, so it has to be filled before
    // open().
    kioku[12] = TFrame9::Suti;
    auto p = open();
    ASSERT_EQ(box().FButonType, dtsenbunkatupitch);
    p->SpeedButton11->click();
    EXPECT_EQ(box().FButonType, dtDrafRen);
    EXPECT_EQ(set1.DrafRenTyp, 18);

    const double saved = RFirstData15.W;
    // The measured width must be in place before the notice. It is put back as soon as the notice
    // returns, so the panel has to take 1234.5 during the notice and not later.
    RFirstData15.W = 1234.5;
    notice(canvas_notice::StepDone);
    RFirstData15.W = saved;
    EXPECT_EQ(box().FButonType, dtsenbunkatupitch);
    EXPECT_EQ(set1.DrafRenTyp, 0);
    EXPECT_EQ(p->ComboCalc2->currentText(), QStringLiteral("1234.5"));
    EXPECT_DOUBLE_EQ(box().SunPo.BunPitch, 1234.5);
    EXPECT_DOUBLE_EQ(set2.BunPitch, 150) << "the shared pitch waits until the box is used";
}

// Space goes round the four tools, from Enbun on to Cyusin. The wheel stops at either end instead.
TEST_F(CentreDivisionPanel, SpaceAndTheWheelStepTheTools)
{
    kioku[12] = TFrame9::Enbun;
    auto p = open();
    EXPECT_EQ(p->Tools().Current(), TFrame9::Enbun) << "the remembered tool";
    EXPECT_EQ(box().FButonType, dtRenSunpoCyusin);

    const int spaced[] = {TFrame9::Cyusin, TFrame9::Sensu, TFrame9::Suti, TFrame9::Enbun};
    for (int want : spaced) {
        space(p->ComboCalc1);
        EXPECT_EQ(p->Tools().Current(), want);
    }
    EXPECT_EQ(kioku[12], TFrame9::Enbun);

    turn(*p, -120);
    EXPECT_EQ(p->Tools().Current(), TFrame9::Enbun) << "the last tool again";
    turn(*p, 120);
    EXPECT_EQ(p->Tools().Current(), TFrame9::Suti);
    // From Suti the first of these three turns reaches Sensu and the second Cyusin; the third has
    // nowhere further to go.
    turn(*p, 120);
    turn(*p, 120);
    turn(*p, 120);
    EXPECT_EQ(p->Tools().Current(), TFrame9::Cyusin) << "the first tool again";
}

// The first panel is destroyed at the end of the inner block before the second opens, so what the
// second shows can only have come from the records they share.
TEST_F(CentreDivisionPanel, WithTheConstructionModeTheCircleRowIsKeptAndRestored)
{
    {
        auto p = open();
        ASSERT_TRUE(p->SpeedButton12->isEnabled());
        // Cyusin and Enbun put the canvas in the same mode, dtRenSunpoCyusin. RenSunpoKinou is
        // what tells them apart: 6 for Cyusin, 10 for Enbun.
        p->PressTool(TFrame9::Cyusin);
        EXPECT_EQ(box().FButonType, dtRenSunpoCyusin);
        EXPECT_EQ(set1.RenSunpoKinou, 6);

        // 全数 is switched on before the circle row opens, so that the button going up and the
        // setting staying on can be seen separately.
        p->SpeedButton18->click(); // 全数
        p->PressTool(TFrame9::Enbun);
        EXPECT_EQ(set1.RenSunpoKinou, 10);
        EXPECT_FALSE(p->SpeedButton18->isChecked()) << "opening the circle row raises 全数";
        EXPECT_TRUE(set2.Zensu_han) << "without changing its setting";
        // Line and spacing together are stored as kind 3. Dividing by spacing has no use for a
        // count, so the count box goes off.
        p->SpeedButton21->click(); // 線
        p->SpeedButton14->click(); // 間隔
        EXPECT_EQ(set2.Enbun_Typ, 3);
        EXPECT_FALSE(p->ComboCalc7->isEnabled());
    }
    // No tool is pressed on this panel: the tool, both buttons and the enabled boxes must all
    // follow from opening it.
    auto p = open();
    EXPECT_EQ(p->Tools().Current(), TFrame9::Enbun);
    EXPECT_TRUE(p->SpeedButton21->isChecked());
    EXPECT_TRUE(p->SpeedButton14->isChecked());
    EXPECT_FALSE(p->ComboCalc7->isEnabled());
    EXPECT_TRUE(p->ComboCalc8->isEnabled());
}

// A click reported as 1 asks for list 2, and the row it returns picks the tool: row 0 gives Sensu,
// rows 1 and 2 both end at Suti. A click reported as 2 asks for nothing, so the number of requests
// stays at three.
TEST_F(CentreDivisionPanel, TheCommandListPressesADivision)
{
    auto p = open();
    struct {
        int row;
        int tool;
    } const cases[] = {{0, TFrame9::Sensu}, {2, TFrame9::Suti}, {1, TFrame9::Suti}};
    for (const auto& c : cases) {
        popups.listRow = c.row;
        p->AfterCanvasClick(1);
        EXPECT_EQ(p->Tools().Current(), c.tool) << c.row;
    }
    EXPECT_EQ(popups.listsAsked, (std::vector<int>{2, 2, 2}));
    p->AfterCanvasClick(2);
    EXPECT_EQ(popups.listsAsked.size(), 3u) << "only a right click that read nothing asks";
}

// The placing buttons exclude one another even when the choice comes through Bunika_Set and not
// from a click: setting 1 raises the button pressed for 3.
TEST_F(CentreDivisionPanel, PlacingButtonsAndTheConvergenceListSetTheDivision)
{
    auto p = open();
    p->PressTool(TFrame9::Suti);
    p->SpeedButton8->click();
    EXPECT_EQ(box().SunPo.Bunika_izyo, 3);
    p->Bunika_Set(1);
    EXPECT_TRUE(p->SpeedButton6->isChecked());
    EXPECT_FALSE(p->SpeedButton8->isChecked());

    p->PressTool(TFrame9::Sensu);
    p->ComboBox1->setCurrentIndex(2);
    // Qt emits activated only when the user picks an entry, not on setCurrentIndex, so the test
    // emits it itself. Index 2 stands for the ratio 0.9.
    emit p->ComboBox1->activated(2);
    EXPECT_DOUBLE_EQ(box().SunPo.SyusokuHiritu, 0.9);
    EXPECT_EQ(set2.Syusoku_index, 2);
}

// ---- Through the main window ----

void Send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The pointer is moved to the place first, as a real mouse would be. The release carries no held
// button, because Qt reports the state after the button has gone up.
void LeftClick(QWidget* w, QPoint at)
{
    Send(w, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    Send(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Send(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

struct CentreDivisionEndToEnd : filetest::FileWindowTest {};

TEST_F(CentreDivisionEndToEnd, ADivisionBetweenTwoLinesIsTakenBackWholeByBack)
{
    w->resize(1000, 700);
    w->show();
    TcadBox& b = *w->cadBox1;
    Tdrawinp& s = *b.MyDraw1;
    // Two upright lines across the middle of the view, as one operation.
    const double cx = (b.left_x + b.Right_x) / 2, cy = (b.left_y + b.Right_y) / 2;
    const double h = (b.Right_y - b.left_y) / 4, d = (b.Right_x - b.left_x) / 8;
    s.BeginOperation();
    s.data_add(storetest::Line(cx - d, cy - h, cx - d, cy + h));
    s.data_add(storetest::Line(cx + d, cy - h, cx + d, cy + h));
    s.sakugaahan_kei(b.left_x, b.left_y, b.Right_x, b.Right_y, b.Fbairitu, false);
    // A copy, since the division and Back both change the drawing's own list.
    const std::vector<Rdata> before(s.Fdata.begin(), s.Fdata.end());

    QAction* cyubun = w->Action[11];
    ASSERT_TRUE(cyubun->isEnabled());
    cyubun->trigger();
    auto* panel = dynamic_cast<TFrame9*>(w->MyFrame[8]);
    ASSERT_NE(panel, nullptr);
    panel->SpeedButton2->click();
    ASSERT_EQ(b.FButonType, dtsenbunkatu);
    // Set after the tool is pressed, because the press takes the count from the panel's box and
    // would overwrite it.
    b.SunPo.Bunkatu = 4;

    QWidget* canvas = w->canvasWidget;
    // Each click lands a quarter of the way along its line, clear of both the ends and the middle.
    LeftClick(canvas, QPoint(b.WorldToPixelX(cx - d), b.WorldToPixelY(cy - h / 2)));
    LeftClick(canvas, QPoint(b.WorldToPixelX(cx + d), b.WorldToPixelY(cy - h / 2)));
    QCoreApplication::sendPostedEvents();
    // Four parts between two lines need three new lines, which makes five figures with the
    // original two.
    ASSERT_EQ(figures(), 5);

    w->Action[1]->trigger();
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(figures(), 2);
    // The old lines must be back at the same places in the list with exactly equal values. The
    // count of two checked above keeps the index in range.
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(s.Fdata[i].x1, before[i].x1);
        EXPECT_EQ(s.Fdata[i].y2, before[i].y2);
        EXPECT_EQ(s.Fdata[i].ztyp, before[i].ztyp);
    }
}

} // namespace

} // namespace panels_centre_division_test
