// The chamfer panel: the kinds with their modes and rows, the size box and
// its fractions, the L's two legs, the wheel and Space, the canvas's notice;
// and, through the main window, a corner chamfered with two clicks that F4
// takes back.

#include "ui/mainwindow_file_fixture.h"
#include "ui/panel_canvas_fixture.h"
#include "ui/user_script.h"

#include "canvas/tcadbox.h"
#include "kernel/format.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "platform/message_box.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/panels/chamfer_panel.h"

#include <QAction>
#include <QApplication>
#include <QTest>

#include <memory>
#include <vector>

namespace panels_chamfer_test {

namespace {

using ui::TFrame21;

// Opens the chamfer panel on the test canvas. Both legs of the L start at 0, and a test that needs
// other values sets them before open().
class ChamferPanel : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        uitest::PanelCanvasTest::SetUp();
        barWidget = std::make_unique<QWidget>();
        barWidget->resize(600, 30);
        set2.Mentori_L_B = 0;
        set2.Mentori_L_D = 0;
    }
    // The panel gets the addresses of the fixture's slots and settings, so it starts from what the
    // test has written there, and its own changes can be read back from the same places.
    std::unique_ptr<TFrame21> open()
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.set2 = &set2;
        c.host.toolBarArea = barWidget.get();
        auto p = std::make_unique<TFrame21>(c);
        p->FirstLayout(store);
        return p;
    }
    // Calls the button's release handler directly, which lets a test pass any mouse button without
    // placing a pointer over the widget.
    static void release(ui::AnyMouseButton* b, Qt::MouseButton button)
    {
        b->onRelease(button, QPoint());
    }

    std::unique_ptr<QWidget> barWidget;
    RKomandSet2 set2{};
};

// The six kinds share two canvas modes: slots 0 and 3 use dtMentori, the rest dtMentori2, and
// MentoriType tells them apart. Only slot 4, the L, swaps the size box and its fractions for the
// pair box.
TEST_F(ChamferPanel, EachKindSetsItsModeKindAndRow)
{
    struct Case {
        int slot;
        // A pointer to member, because each turn of the loop builds a new panel and the table has
        // to outlast them all.
        QToolButton* TFrame21::*button;
        Sbuttontype mode;
        bool lRow;
    } const cases[] = {
        {0, &TFrame21::SpeedButton1, dtMentori, false},
        {1, &TFrame21::SpeedButton2, dtMentori2, false},
        {2, &TFrame21::SpeedButton3, dtMentori2, false},
        {3, &TFrame21::SpeedButton4, dtMentori, false},
        {4, &TFrame21::SpeedButton5, dtMentori2, true},
        {5, &TFrame21::SpeedButton10, dtMentori2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // Opened with the kind remembered ...
        kioku[7] = static_cast<uint8_t>(c.slot);
        // Neither this mode nor kind 9 occurs in the table, so the checks below hold only if
        // opening the panel writes both.
        box().FButonType = dtDraf;
        box().SunPo.MentoriType = 9;
        auto panel = open();
        EXPECT_EQ(c.slot, panel->Kinds().Current());
        EXPECT_TRUE((panel.get()->*c.button)->isChecked());
        EXPECT_EQ(c.mode, box().FButonType);
        EXPECT_EQ(c.slot, box().SunPo.MentoriType);
        EXPECT_EQ(c.lRow, ui::InStrip(panel->ComboBCalc2));
        EXPECT_EQ(!c.lRow, ui::InStrip(panel->ComboCalc1));
        EXPECT_EQ(!c.lRow, ui::InStrip(panel->SpeedButton6));
        // ... and chosen by a click from another kind.
        panel->Kinds().Press(c.slot == 0 ? 1 : 0);
        (panel.get()->*c.button)->click();
        // Another kind was pressed first, slot 1 for slot 0 and slot 0 for the others, so the
        // click is a real change and must write the mode, the kind and the remembered slot anew.
        EXPECT_EQ(c.mode, box().FButonType);
        EXPECT_EQ(c.slot, box().SunPo.MentoriType);
        EXPECT_EQ(c.slot, kioku[7]);
    }
}

// The size passes from the canvas to the box on opening, so a size in use is not lost when the
// panel is built again.
TEST_F(ChamferPanel, ANewPanelShowsTheSizeLastUsedOnTheCanvas)
{
    box().SunPo.MentoriSunpo = 37.5;
    auto panel = open();
    EXPECT_EQ(QStringLiteral("37.5"), panel->ComboCalc1->currentText());
}

// A new size typed between the two clicks must drop the line already picked: the switch goes off,
// the line loses its mark and the canvas moves on to dtMentori2 with the new size.
TEST_F(ChamferPanel, TypingASizeLetsAPickedFirstLineGo)
{
    auto panel = open();
    box().MyDraw1->data_add(storetest::Line(10, 20, 190, 20));
    box().MyDraw1->sakugaahan_kei(box().left_x, box().left_y, box().Right_x, box().Right_y,
                                  box().Fbairitu, false);
    box().FButonType = dtMentori;
    click(100, 80); // the line at y 20 is pixel row 80
    // Without a line really picked here, the later check that the switch is off would say nothing.
    ASSERT_EQ(_Bswitch::on1, box().FB_Switch);
    type(panel->ComboCalc1, QStringLiteral("25"));
    EXPECT_EQ(_Bswitch::_off, box().FB_Switch);
    EXPECT_EQ(dtMentori2, box().FButonType);
    EXPECT_EQ(25.0, box().SunPo.MentoriSunpo);
    EXPECT_NE(FlgMarked, box().MyDraw1->Fdata[0].flg);
}

// Left divides the size and right multiplies it: from 100, 1/2 gives 50 or 200, and 1/4 with the
// right button gives 400. The middle button on 1/2 clears to 0, as the clear button does.
TEST_F(ChamferPanel, FractionButtonsScaleOrClearTheSize)
{
    struct Case {
        const char* name;
        ui::AnyMouseButton* TFrame21::*button;
        Qt::MouseButton mouse;
        QString text;
    } const cases[] = {
        {"1/2 left", &TFrame21::SpeedButton6, Qt::LeftButton, QStringLiteral("50")},
        {"1/2 right", &TFrame21::SpeedButton6, Qt::RightButton, QStringLiteral("200")},
        {"1/3 left", &TFrame21::SpeedButton7, Qt::LeftButton, FloatToStr(100.0 / 3)},
        {"1/4 right", &TFrame21::SpeedButton8, Qt::RightButton, QStringLiteral("400")},
        {"1/2 middle", &TFrame21::SpeedButton6, Qt::MiddleButton, QStringLiteral("0")},
        {"clear", &TFrame21::SpeedButton9, Qt::LeftButton, QStringLiteral("0")},
    };
    auto panel = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from 100 again because the buttons work on the text now in the box;
        // otherwise the 50 of the first row would make the second give 100.
        panel->ComboCalc1->setEditText(QStringLiteral("100"));
        release(panel.get()->*c.button, c.mouse);
        EXPECT_EQ(c.text, panel->ComboCalc1->currentText());
        // The canvas must hold exactly the number that the shown text reads as, which matters for
        // 1/3, where the text cannot give every digit.
        EXPECT_EQ(c.text.toDouble(), box().SunPo.MentoriSunpo);
    }

    platform::MessageBoxRecorder boxes;
    // A size other than the 0 left by the last row, so that a refused text can be seen to leave it
    // alone. "abc" has no value: one message quotes it, and the box keeps it for correction.
    box().SunPo.MentoriSunpo = 12;
    panel->ComboCalc1->setEditText(QStringLiteral("abc"));
    release(panel->SpeedButton6, Qt::LeftButton);
    ASSERT_EQ(1u, boxes.boxes().size());
    EXPECT_TRUE(boxes.boxes()[0].text.contains(QStringLiteral("abc")));
    EXPECT_EQ(QStringLiteral("abc"), panel->ComboCalc1->currentText());
    EXPECT_EQ(12.0, box().SunPo.MentoriSunpo);
}

// The text before the comma is Mentori_L_B and the text after it Mentori_L_D, in both directions:
// 3 and 4 open as "3,4", and "20,5" is stored as 20 and 5.
TEST_F(ChamferPanel, ThePairBoxWritesBothLegs)
{
    kioku[7] = TFrame21::LGata;
    set2.Mentori_L_B = 3;
    set2.Mentori_L_D = 4;
    auto panel = open();
    EXPECT_EQ(QStringLiteral("3,4"), panel->ComboBCalc2->currentText());
    type(panel->ComboBCalc2, QStringLiteral("20,5"));
    enter(panel->ComboBCalc2);
    EXPECT_EQ(20.0, set2.Mentori_L_B);
    EXPECT_EQ(5.0, set2.Mentori_L_D);
}

// Six presses of Space pass through every kind and end at the first again. The key goes to the box
// that is in the row at the time, which for the L is the pair box.
TEST_F(ChamferPanel, SpaceWrapsAndTheWheelSteps)
{
    auto panel = open();
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        int key = Qt::Key_Space;
        if (panel->Kinds().Current() == TFrame21::LGata)
            panel->ComboBCalc2->KeyDown(key, Qt::NoModifier);
        else
            panel->ComboCalc1->KeyDown(key, Qt::NoModifier);
        seen.push_back(panel->Kinds().Current());
    }
    EXPECT_EQ((std::vector<int>{TFrame21::Men, TFrame21::EnTotu, TFrame21::EnHankei,
                                TFrame21::EnOu, TFrame21::LGata, TFrame21::Hen}),
              seen);

    panel->WheelOverBar(120); // back at the first kind: the same again
    EXPECT_EQ(TFrame21::Hen, panel->Kinds().Current());
    panel->WheelOverBar(0);   // zero steps forward
    EXPECT_EQ(TFrame21::Men, panel->Kinds().Current());
    // A negative turn goes forward and a positive one back, so these two go from Men to EnTotu and
    // return.
    panel->WheelOverBar(-120);
    EXPECT_EQ(TFrame21::EnTotu, panel->Kinds().Current());
    panel->WheelOverBar(120);
    EXPECT_EQ(TFrame21::Men, panel->Kinds().Current());
}

// Notice 100 makes the panel write its box's value to the canvas and report the notice as handled;
// 101 is not handled.
TEST_F(ChamferPanel, TheCanvasNoticeTakesTheBoxValue)
{
    auto panel = open();
    panel->ComboCalc1->setEditText(QStringLiteral("42"));
    // Evaluates the edited text into the box's value. The canvas is then set to 1, so that the 42
    // found afterwards can only have come through the notice.
    panel->ComboCalc1->Atai_Set();
    box().SunPo.MentoriSunpo = 1;
    EXPECT_TRUE(panel->onNotify(100));
    EXPECT_EQ(42.0, box().SunPo.MentoriSunpo);
    EXPECT_FALSE(panel->onNotify(101));
}

// ---- Through the main window ----

using filetest::FileWindowTest;

// Posted events are delivered before returning, so a test can look at the result at once.
void ClickAt(QWidget* w, QPoint at)
{
    uitest::PressAndRelease(w, Qt::LeftButton, QPointF(at));
    QCoreApplication::sendPostedEvents();
}

struct ChamferFromTheWindow : FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        w->resize(1000, 700);
        w->show();
        // Qt fires window shortcuts only in the active window, and one test below presses F4.
        QApplication::setActiveWindow(w.get());
    }
    // Takes pixels and stores world coordinates, so a later click at a pixel on the segment meets
    // the line. Opening the operation and redrawing are left to the caller.
    void lineBetween(QPoint a, QPoint z)
    {
        TcadBox& b = *w->cadBox1;
        const Tpointdbl wa = b.PixelToWorld(a.x(), a.y()), wz = b.PixelToWorld(z.x(), z.y());
        b.MyDraw1->data_add(storetest::Line(wa.x, wa.y, wz.x, wz.y));
    }
    // Returns a copy, which stays as it was while the drawing changes.
    std::vector<Rdata> drawing() const
    {
        const FigureList& f = w->cadBox1->MyDraw1->Fdata;
        return {f.begin(), f.end()};
    }
};

TEST_F(ChamferFromTheWindow, TwoClicksChamferAnLCornerAndF4RestoresIt)
{
    // The remembered kind has to be set before the action runs, since the panel reads it on
    // opening. Slot 0 is the kind that gives dtMentori.
    ButonKioku[7] = 0;
    QAction* chamfer = w->Action[31];
    ASSERT_TRUE(chamfer->isEnabled());
    chamfer->trigger();
    auto* panel = dynamic_cast<TFrame21*>(w->MyFrame[20]);
    ASSERT_NE(panel, nullptr);
    TcadBox& b = *w->cadBox1;
    ASSERT_EQ(dtMentori, b.FButonType);
    // Written after the panel is open, so that its opening cannot replace the value.
    b.SunPo.MentoriSunpo = 1;
    b.FGrupe_Scale.fill(1);

    // Both lines belong to one operation and the chamfer comes after it, so a single F4 takes back
    // the chamfer and leaves the two lines standing.
    b.MyDraw1->BeginOperation();
    lineBetween({200, 400}, {500, 400});
    lineBetween({200, 400}, {200, 150});
    b.MyDraw1->sakugaahan_kei(b.left_x, b.left_y, b.Right_x, b.Right_y, b.Fbairitu, false);
    const std::vector<Rdata> before = drawing();
    ClickAt(w->canvasWidget, {400, 400});
    ClickAt(w->canvasWidget, {200, 250});
    ASSERT_EQ(3, b.MyDraw1->Fdata.Count()) << "two shortened lines and the chamfer";
    EXPECT_EQ(_Bswitch::_off, b.FB_Switch);

    QTest::keyClick(w.get(), Qt::Key_F4);
    const std::vector<Rdata> after = drawing();
    ASSERT_EQ(before.size(), after.size());
    // Each old line is looked for anywhere in the list, so the order after F4 is free. Its ends,
    // colour and type must be exactly equal, with the ends in the same direction.
    for (const Rdata& r : before) {
        bool found = false;
        for (const Rdata& a : after)
            found = found || (a.x1 == r.x1 && a.y1 == r.y1 && a.x2 == r.x2 && a.y2 == r.y2 &&
                              a.col == r.col && a.typ == r.typ);
        EXPECT_TRUE(found);
    }
}

// Entry 23 must lead to the same panel and mode as the action does. The posted events are
// delivered first, so that the frame is there when it is checked.
TEST_F(ChamferFromTheWindow, TheDragMenusChamferEntryOpensThePanel)
{
    ButonKioku[7] = 0;
    int32_t GenBan = 23;
    w->cadBox1BanGo_Click(dtDraf, GenBan, 0, 0);
    QCoreApplication::sendPostedEvents();
    EXPECT_NE(nullptr, dynamic_cast<TFrame21*>(w->MyFrame[20]));
    EXPECT_EQ(dtMentori, w->cadBox1->FButonType);
}

} // namespace

} // namespace panels_chamfer_test
