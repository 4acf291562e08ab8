// The pen choice at the mouse, the right-click command list and the quick
// command window: what they show, how the wheel, the mouse and the mouse
// leaving choose, and the main window's opener of the pen choice and the
// quick window's life through the settings file.

#include "ui/dialogs/command_list_popup.h"
#include "ui/dialogs/pen_choice_popup.h"
#include "ui/dialogs/quick_command_window.h"

#include "ui/mainwindow_fixtures.h"
#include "ui/user_script.h"

#include "platform/cp932.h"
#include "ui/controls/pen_button.h"
#include "ui/mainwindow/main_window.h"
#include "ui/panels/panel_popups.h"

#include <QAction>
#include <QCursor>
#include <QListWidget>
#include <QScreen>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <memory>

namespace popups_pen_and_commands_test {

namespace {

// The pen tests work on a canvas and a write-pen button without a main window. As the pop-ups get
// pointers and references to both, these must outlast every pop-up a test makes.
class PenPopups : public ::testing::Test {
protected:
    void SetUp() override
    {
        mainwindow_test::EnsureApp();
        box = std::make_unique<TcadBox>(registry, services);
        // Every colour is different and carries its own index, so a button that takes its
        // neighbour's colour fails the comparison.
        for (size_t i = 0; i < box->Pen_color.size(); ++i)
            box->Pen_color[i] = static_cast<TColor>(0x10000 + i);
        box->FPencol = 3;
        box->FPentyp = 1;
        pen = std::make_unique<TMSpeedButton>();
        // Colour 0 is none of the canvas's colours, so a test can tell whether the button was
        // really written.
        pen->FSencolor = 0;
        pen->Fpstyle = 0;
    }

    // Takes a screen position because the choice looks at where the cursor stands. A delta of -120
    // is one notch down, towards the later entries.
    static void Wheel(QWidget& w, QPoint global, int delta)
    {
        const QPointF local = w.mapFromGlobal(QPointF(global));
        QWheelEvent e(local, QPointF(global), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&w, &e);
    }

    // The pop-up opened on the canvas's pen, as its openers do.
    std::unique_ptr<ui::TS_Erabu> penChoice()
    {
        auto d = std::make_unique<ui::TS_Erabu>(nullptr, *box, pen.get());
        // Pen and line type count from 1 on the canvas and from 0 on the buttons. A pen of 0 wraps
        // to 255 in the byte, which matches no button, so nothing goes down.
        d->irocopy(box->Pen_color, uint8_t(box->FPencol - 1), uint8_t(box->FPentyp - 1));
        d->move(300, 200);
        d->show();
        return d;
    }

    // Gives the index of the button that is down, or -1 for none. It also fails the test when two
    // are down, so each use checks that the buttons exclude each other.
    static int Down(std::span<TMSpeedButton* const> buttons)
    {
        int down = -1;
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isChecked()) {
                EXPECT_EQ(down, -1) << "two buttons down";
                down = int(i);
            }
        return down;
    }

    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
    std::unique_ptr<TMSpeedButton> pen; // the main window's write-pen button
    TMSpeedButton& writePen() { return *pen; }
};

// ---- The pen choice ----

TEST_F(PenPopups, PenChoiceShowsTheCanvasPenAndItsColours)
{
    auto d = penChoice();
    EXPECT_EQ(d->windowTitle(), "線色線種選択");
    EXPECT_TRUE(d->windowFlags() & Qt::FramelessWindowHint);
    // Pen 3 is button index 2, and the button names count from 1 again, hence MSpeedButton3.
    EXPECT_EQ(Down(d->ColourButtons), 2) << "MSpeedButton3";
    EXPECT_EQ(Down(d->TypeButtons), 0) << "MSpeedButton7";
    for (size_t i = 0; i < d->ColourButtons.size(); ++i) {
        // The buttons begin with the second entry of the colour table, since pens count from 1:
        // button 0 shows `Pen_color[1]`.
        EXPECT_EQ(d->ColourButtons[i]->FSencolor, box->Pen_color[i + 1]) << i;
        EXPECT_EQ(d->ColourButtons[i]->Fpstyle, -1);
    }
    for (size_t i = 0; i < d->TypeButtons.size(); ++i)
        EXPECT_EQ(d->TypeButtons[i]->Fpstyle, int(i));

    // A pen or line type beyond the buttons puts none down, and the wheel
    // then does nothing.
    box->FPencol = 0;
    // Type 12 becomes index 11, past the last line type button, so this side has nothing down
    // either.
    box->FPentyp = 12;
    auto none = penChoice();
    EXPECT_EQ(Down(none->ColourButtons), -1);
    EXPECT_EQ(Down(none->TypeButtons), -1);
    Wheel(*none, uitest::FramePoint(*none, 20, 40), -120);
    EXPECT_EQ(Down(none->ColourButtons), -1);
}

TEST_F(PenPopups, PenChoiceWheelStepsThroughTheListUnderTheCursor)
{
    auto d = penChoice();
    // 20 pixels in from the left edge lies over the colours, 20 in from the right over the line
    // types. The side decides which list the wheel moves.
    const QPoint left = uitest::FramePoint(*d, 20, 40);
    const QPoint right = uitest::FramePoint(*d, -20, 40);

    Wheel(*d, left, -120);
    Wheel(*d, left, -120);
    // Opened at index 2; two notches down lead to 4.
    EXPECT_EQ(Down(d->ColourButtons), 4) << "MSpeedButton5";
    EXPECT_EQ(d->FPcolNo, 4);
    EXPECT_EQ(Down(d->TypeButtons), 0) << "the left half moves only the colour";

    Wheel(*d, right, -120);
    Wheel(*d, right, -120);
    Wheel(*d, right, 120);
    // Two notches down and one up from index 0 end at 1.
    EXPECT_EQ(Down(d->TypeButtons), 1);
    EXPECT_EQ(d->FPStylNo, 1);
    EXPECT_EQ(Down(d->ColourButtons), 4) << "the right half moves only the line type";

    d->MouseLeft(d->frameGeometry().topLeft() - QPoint(3, 3));
    EXPECT_FALSE(d->isVisible());
    // Leaving writes the choice back with 1 added again: colour index 4 becomes pen 5 and type
    // index 1 becomes type 2. The write-pen button keeps the type counted from 0.
    EXPECT_EQ(box->FPencol, 5);
    EXPECT_EQ(box->FPentyp, 2);
    EXPECT_EQ(writePen().FSencolor, box->Pen_color[5]);
    EXPECT_EQ(writePen().Fpstyle, 1);
}

TEST_F(PenPopups, PenChoiceWheelStopsAtTheEndsAndClicksChoose)
{
    struct Case {
        int pen, type;    // on opening
        int delta;
        int colour, kind; // the buttons down afterwards
    };
    // The last pen is 10 and the last type 9, so their buttons have the indexes 9 and 8. The wheel
    // stops there and does not wrap round to the first.
    const Case cases[] = {
        {1, 1, 120, 0, 0},   // up at the first colour: stays
        {10, 9, -120, 9, 8}, // down at the last: stays
    };
    for (const Case& c : cases) {
        box->FPencol = uint8_t(c.pen);
        box->FPentyp = uint8_t(c.type);
        auto d = penChoice();
        Wheel(*d, uitest::FramePoint(*d, 20, 40), c.delta);
        Wheel(*d, uitest::FramePoint(*d, -20, 40), c.delta);
        EXPECT_EQ(Down(d->ColourButtons), c.colour);
        EXPECT_EQ(Down(d->TypeButtons), c.kind);
    }

    auto d = penChoice();
    d->ColourButtons[7]->click();
    d->TypeButtons[5]->click();
    d->ColourButtons[7]->click(); // the button down stays down
    EXPECT_EQ(Down(d->ColourButtons), 7);
    EXPECT_EQ(d->FPcolNo, 7);
    EXPECT_EQ(d->FPStylNo, 5);
}

TEST_F(PenPopups, PenChoiceLeavingWritesThePenOnlyOutsideItsMargins)
{
    // `dx` and `dy` count from the left and top, or from the right and bottom when negative. The
    // limit itself still counts as inside: 10,5 stays open, while 9 from the left or 4 from the
    // top closes.
    struct Case {
        int dx, dy;
        bool closes;
    };
    // 10 pixels inside the left, right and bottom edges, 5 inside the top.
    const Case cases[] = {
        {10, 5, false},  {-10, -10, false}, {9, 20, true},  {20, 4, true},
        {-9, 20, true},  {20, -9, true},    {40, 40, false},
    };
    for (const Case& c : cases) {
        box->FPencol = 3;
        box->FPentyp = 1;
        // 7 marks the button as untouched. Type 1 is style 0, so a 0 afterwards proves that
        // closing wrote the pen, and a 7 that staying open did not.
        writePen().Fpstyle = 7;
        auto d = penChoice();
        d->MouseLeft(uitest::FramePoint(*d, c.dx, c.dy));
        EXPECT_EQ(d->isVisible(), !c.closes) << c.dx << "," << c.dy;
        // Nothing clicked: the pen stays as it was, and is written.
        EXPECT_EQ(box->FPencol, 3);
        EXPECT_EQ(writePen().Fpstyle, c.closes ? 0 : 7) << c.dx << "," << c.dy;
    }
}

// ---- The command list ----

TEST_F(PenPopups, CommandListShowsTheLinesOfItsSet)
{
    struct Case {
        int mno;
        QStringList rows;
    };
    // The lines shown for set 0 and also for 6, a number without lines of its own.
    const QStringList own = {"  一括線伸縮", "    取り消し", " 一括線部分消"};
    const Case cases[] = {
        {0, own},
        {6, own},
        {1, {"  文　特 ", "  取　消 ", "  整　理 "}},
        {2, {"   線数分割", "   取　消", "   数値分割"}},
        {5, {"   文字消", "   取　消", "   文字連結"}},
    };
    for (const Case& c : cases) {
        ui::TForm_migi1 m;
        m.Fcomando_mno = c.mno;
        m.show();
        QStringList rows;
        for (int i = 0; i < m.ListBox1->count(); ++i)
            rows.push_back(m.ListBox1->item(i)->text());
        EXPECT_EQ(rows, c.rows) << c.mno;
        EXPECT_EQ(m.size(), QSize(115, 77));
        EXPECT_TRUE(m.windowFlags() & Qt::FramelessWindowHint);
    }
}

TEST_F(PenPopups, CommandListRowUnderTheMouse)
{
    struct Case {
        int y, row;
    };
    // Both limits of every row: the first takes 0 to 25, the second 26 to 50, the third 51 to 75.
    // Anything above or below gives -1.
    const Case cases[] = {{0, 0}, {25, 0}, {26, 1}, {50, 1}, {51, 2}, {75, 2}, {76, -1}, {-1, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(ui::TForm_migi1::RowAt(c.y), c.row) << c.y;

    ui::TForm_migi1 m;
    m.show();
    m.ListMouseMove(26);
    EXPECT_EQ(m.ListBox1->currentRow(), 1);
    m.ListMouseMove(76); // below the lines: the selection stays
    EXPECT_EQ(m.ListBox1->currentRow(), 1);
    m.ListMouseMove(25);
    EXPECT_EQ(m.ListBox1->currentRow(), 0);
}

TEST_F(PenPopups, CommandListOpenerReturnsTheLineUnderTheMouseWhenItLeft)
{
    struct Case {
        int y;         // the last mouse move over the list; -1 none
        int leaveDx;   // the cursor when it leaves, from the left edge
        int row;
    };
    // A y of -1 leaves out the mouse move, so no line was ever chosen and the opener returns -1.
    const Case cases[] = {{60, -2, 2}, {10, -2, 0}, {30, -2, 1}, {-1, -2, -1}};
    for (const Case& c : cases) {
        uitest::WhenShown<ui::TForm_migi1>([&](ui::TForm_migi1& m) {
            EXPECT_EQ(m.pos(), QPoint(500 - m.width() / 2 + 6, 400 - m.height() / 2 + 6));
            EXPECT_EQ(m.ListBox1->item(0)->text(), "   範　囲");
            if (c.y >= 0)
                m.ListMouseMove(c.y);
            // Inside the frame the list stays open, so the selection made by the mouse move is
            // still there when the real leaving follows.
            m.MouseLeft(uitest::FramePoint(m, 10, 10)); // 10 pixels inside: stays
            EXPECT_TRUE(m.isVisible());
            // Two pixels left of the frame. This closes the list, and the opener then returns the
            // line selected last.
            m.MouseLeft(m.frameGeometry().topLeft() + QPoint(c.leaveDx, 30));
        });
        EXPECT_EQ(ui::DefaultPanelPopups().CommandList(QPoint(500, 400), 3), c.row) << c.y;
    }
}

// ---- The quick command window ----

class QuickWindow : public PenPopups {
protected:
    // Each action is named after the number at the same place in the list of quick commands, so
    // order matters: button, action and number share one index.
    void SetUp() override
    {
        PenPopups::SetUp();
        for (size_t i = 0; i < actions.size(); ++i) {
            owned[i] = std::make_unique<QAction>(QString::number(ui::QuickCommandActions[i]));
            actions[i] = owned[i].get();
        }
    }
    // `owned` keeps the actions alive and `actions` holds the bare pointers for the window, which
    // does not own them. Both must stay in step.
    std::array<std::unique_ptr<QAction>, ui::QuickCommandActions.size()> owned;
    std::array<QAction*, ui::QuickCommandActions.size()> actions{};
};

TEST_F(QuickWindow, ShrinksToThePenRowAndGrowsWhenTheMouseComesIn)
{
    box->FPencol = 4;
    box->FPentyp = 3;
    ui::Tmquick2 q(nullptr, *box, pen.get(), actions);
    // The window opens shrunk to the pen row, while `_height` remembers the full height it returns
    // to when the mouse comes in.
    EXPECT_EQ(q.height(), 32);
    EXPECT_GT(q._height, 32);
    EXPECT_EQ(q.MSpeedButton2->FSencolor, box->Pen_color[4]);
    EXPECT_EQ(q.MSpeedButton2->Fpstyle, 2);
    EXPECT_TRUE(q.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(q.windowFlags() & Qt::FramelessWindowHint);
    q.move(400, 300);
    q.show();

    // Leaving by the top up to 15 pixels keeps it full; by another edge,
    // less than 15 pixels inside it, it shrinks.
    enum Edge { Top15, Top16, Left14, Right14, Bottom14, Inside15 };
    for (Edge e : {Top15, Top16, Left14, Right14, Bottom14, Inside15}) {
        // Makes it full again for every point, since most of the points before have shrunk it.
        q.MouseEntered();
        ASSERT_EQ(q.height(), q._height);
        const QRect f = q.frameGeometry();
        // Worked out from the width and height because QRect's own right() and bottom() give the
        // last pixel, one less than the edge.
        const int right = f.left() + f.width(), bottom = f.top() + f.height();
        // In the order of the enum, which serves as the index. The last point is exactly 15 pixels
        // inside the left and bottom edges and still counts as inside.
        const QPoint at[] = {{f.left() + 40, f.top() - 15}, {f.left() + 40, f.top() - 16},
                             {f.left() + 14, f.top() + 10}, {right - 14, f.top() + 10},
                             {f.left() + 40, bottom - 14},  {f.left() + 15, bottom - 15}};
        q.MouseLeft(at[e]);
        EXPECT_EQ(q.height(), e == Top15 || e == Inside15 ? q._height : 32) << e;
    }
}

TEST_F(QuickWindow, RightReleaseOnThePenButtonSwitchesBetweenTypesOneAndTwo)
{
    struct Case {
        int from, to;
    };
    // Type 1 goes to 2 and every other type tried here goes to 1, so 5 and 9 need a second click
    // to reach 2. The canvas, this button and the write-pen button must all follow.
    for (const Case c : {Case{5, 1}, Case{1, 2}, Case{2, 1}, Case{9, 1}}) {
        box->FPentyp = uint8_t(c.from);
        ui::Tmquick2 q(nullptr, *box, pen.get(), actions);
        q.show();
        uitest::PressAndRelease(q.MSpeedButton2, Qt::RightButton);
        EXPECT_EQ(box->FPentyp, c.to) << c.from;
        EXPECT_EQ(q.MSpeedButton2->Fpstyle, c.to - 1);
        EXPECT_EQ(writePen().Fpstyle, c.to - 1);
    }
}

TEST_F(QuickWindow, CommandButtonsRunTheMainWindowActions)
{
    ui::Tmquick2 q(nullptr, *box, pen.get(), actions);
    const std::array<int, 18> numbers = {18, 25, 27, 35, 32, 23, 24, 36, 6,
                                         33, 34, 58, 39, 38, 57, 37, 40, 59};
    EXPECT_EQ(ui::QuickCommandActions, numbers);
    int ran = -1;
    // `i` is captured by value, so each action reports its own index; captured by reference it
    // would be gone after the loop.
    for (size_t i = 0; i < actions.size(); ++i)
        QObject::connect(actions[i], &QAction::triggered, [&ran, i] { ran = int(i); });
    q.ToolButtons[11]->click();
    EXPECT_EQ(ran, 11);
    EXPECT_EQ(q.ToolButtons[0]->defaultAction(), actions[0]);
}

TEST_F(QuickWindow, PenButtonClickOpensThePenChoiceAndBothButtonsFollowIt)
{
    box->Width = 1000;
    ui::Tmquick2 q(nullptr, *box, pen.get(), actions);
    // One place on either side of the middle of a canvas 1000 wide. Left of 500 the choice opens
    // at the window's own left edge; at 700 it moves 90 to the left, to 610.
    for (int left : {200, 700}) {
        q.move(left, 300);
        q.show();
        q.MouseEntered();
        uitest::WhenShown<ui::TS_Erabu>([&](ui::TS_Erabu& d) {
            EXPECT_EQ(q.height(), 32) << "it shrinks first";
            EXPECT_EQ(d.x(), left < 500 ? left : left - 90);
            EXPECT_EQ(d.y(), QCursor::pos().y() - 30);
            d.ColourButtons[6]->click();
            d.TypeButtons[3]->click();
            d.MouseLeft(d.frameGeometry().topLeft() - QPoint(5, 5));
        });
        q.MSpeedButton2->click();
        // Colour index 6 is pen 7 and type index 3 is type 4. The window's own pen button has to
        // be refreshed as well as the write-pen button.
        EXPECT_EQ(box->FPencol, 7);
        EXPECT_EQ(box->FPentyp, 4);
        EXPECT_EQ(q.MSpeedButton2->FSencolor, box->Pen_color[7]);
        EXPECT_EQ(q.MSpeedButton2->Fpstyle, 3);
        EXPECT_EQ(writePen().FSencolor, box->Pen_color[7]);
        EXPECT_EQ(writePen().Fpstyle, 3);
    }
}

// ---- The main window ----

struct MainWindowPens : mainwindow_test::ProgramFolderTest {
    // Opens the settings file anew at each call, so a test reads what a window has just written
    // and not an earlier state.
    static platform::IniFile Settings() { return platform::IniFile(ui::TFRycad1::SettingsFileName()); }
};

TEST_F(MainWindowPens, LineChoiceActionOpensThePenChoiceAtTheCursor)
{
    ui::TFRycad1 w;
    TcadBox& b = *w.cadBox1;
    b.FPencol = 2;
    b.FPentyp = 1;
    QAction* a = w.Action[50];
    ASSERT_TRUE(a->isEnabled());
    uitest::WhenShown<ui::TS_Erabu>([&](ui::TS_Erabu& d) {
        // Centred on the cursor as far as the screen allows: a cursor in a
        // corner of the screen does not take the choice off it.
        const QPoint c = QCursor::pos();
        const QRect room = d.screen()->availableGeometry();
        const QSize frame = d.frameGeometry().size();
        // The wished place, half the size to the left and above the cursor, is held between the
        // screen's edges. 1 is added because right() and bottom() name the last pixel.
        const QPoint onScreen(
            std::clamp(c.x() - d.width() / 2, room.left(), room.right() + 1 - frame.width()),
            std::clamp(c.y() - d.height() / 2, room.top(), room.bottom() + 1 - frame.height()));
        EXPECT_EQ(d.pos(), onScreen);
        EXPECT_EQ(d.FPcolNo, 1);
        d.ColourButtons[8]->click();
        d.TypeButtons[2]->click();
        // Leaves past the opposite corner from the other tests; closing must write the pen from
        // there too.
        d.MouseLeft(d.frameGeometry().bottomRight() + QPoint(5, 5));
    });
    a->trigger();
    EXPECT_EQ(b.FPencol, 9);
    EXPECT_EQ(b.FPentyp, 3);
    EXPECT_EQ(w.MSpeedButton1->FSencolor, b.Pen_color[9]);
    EXPECT_EQ(w.MSpeedButton1->Fpstyle, 2);
}

TEST_F(MainWindowPens, QuickWindowFollowsTheSettingsFileAndThePen)
{
    // The file has to be there before the main window is made, since its constructor decides from
    // it whether to make the quick window and where.
    mainwindow_test::WriteFile(ui::TFRycad1::SettingsFileName(),
                               "[dmenu]\r\ndmenu13=1\r\ndleft=120\r\ndTop=140\r\n");
    {
        ui::TFRycad1 w;
        ASSERT_FALSE(w.mquick2.isNull()) << "dmenu13 asks for the quick window";
        EXPECT_EQ(w.mquick2->pos(), QPoint(120, 140));
        EXPECT_TRUE(w.Action[47]->isChecked());

        // "線選択" keeps the quick window's pen button with the write pen.
        uitest::WhenShown<ui::TS_Erabu>([](ui::TS_Erabu& d) {
            d.ColourButtons[5]->click();
            d.MouseLeft(d.frameGeometry().topLeft() - QPoint(5, 5));
        });
        w.Action[50]->trigger();
        EXPECT_EQ(w.mquick2->MSpeedButton2->FSencolor, w.cadBox1->Pen_color[6]);

        // Moved but not closed. The main window goes at the end of this block, and that is when
        // the new place and the open state get written.
        w.mquick2->move(300, 320);
    }
    platform::IniFile after = Settings();
    EXPECT_EQ(after.readString("dmenu", "dmenu13"), "1");
    EXPECT_EQ(after.readString("dmenu", "dleft"), "300");
    EXPECT_EQ(after.readString("dmenu", "dTop"), "320");

    // Closed before the end: recorded as closed, and not made at the next
    // start.
    {
        ui::TFRycad1 w;
        ASSERT_FALSE(w.mquick2.isNull());
        w.QuickWindowClose();
        // The closed window is deleted by a posted event, delivered here by hand. Only after that
        // does the main window's pointer read as null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.mquick2.isNull());
        EXPECT_FALSE(w.Action[47]->isChecked());
    }
    EXPECT_EQ(Settings().readString("dmenu", "dmenu13"), "0");
    // A third start, with the 0 now in the file: no quick window is made.
    ui::TFRycad1 w;
    EXPECT_TRUE(w.mquick2.isNull());
}

} // namespace

} // namespace popups_pen_and_commands_test
