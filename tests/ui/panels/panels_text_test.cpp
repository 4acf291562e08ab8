// The text panel on a canvas: the angle tools and boxes, the move direction,
// the serial step and the calculation on the text box, the canvas's notices
// (a text placed, read back, an angle taken, a style picked), the base-point
// picker and the command list after right clicks on the paper; and from the
// user's side through the main window: a text typed and placed, undone, and
// the history kept across another command.

#include "ui/mainwindow_file_fixture.h"
#include "ui/panel_canvas_fixture.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/text/text_base_point.h"
#include "model/main_settings_records.h"
#include "platform/message_box.h"
#include "ui/canvas_widget.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/picker_boxes.h"
#include "ui/controls/text_edit_menu.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/text_panel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <memory>
#include <vector>

namespace panels_text_test {

namespace {

using ui::TFrame5;

// The base-point picker and the command list from a script; a menu answers
// with its next scripted tag.
class TextPopups : public uitest::ScriptedBasePointPopups {
public:
    // Row number that CommandList hands back. With -1 or 1 the panel runs no action; 0 and 2 each
    // lead to one.
    int listAnswer = -1;
    // Keeps the number passed in the latest call and is not reset between calls.
    int listMno = 0;
    // Tags for the coming menus, used up from the front, one for each call of Menu. Fill it before
    // the click that opens the menu.
    std::vector<int> menuAnswers;
    // The tag shown as checked in each menu, in call order. Its length also tells how often a menu
    // was opened.
    std::vector<int> menuChecked;
    int CommandList(QPoint, int mno) override
    {
        listMno = mno;
        return listAnswer;
    }
    // The offered rows are ignored, so a scripted tag is returned even if the menu does not
    // contain it. With no answers left the result is -1, and the call is recorded all the same.
    int Menu(QPoint, std::span<const ui::PopupItem>, int checkedTag) override
    {
        menuChecked.push_back(checkedTag);
        if (menuAnswers.empty())
            return -1;
        const int a = menuAnswers.front();
        // The answer is copied out first, because erasing the front element ends its life.
        menuAnswers.erase(menuAnswers.begin());
        return a;
    }
};

// Lists the rows of the box, not its edit line: a text that is typed but not yet taken into the
// history does not appear here.
QStringList items(const QComboBox* b)
{
    QStringList l;
    for (int i = 0; i < b->count(); ++i)
        l << b->itemText(i);
    return l;
}

// Sends the press alone, so that a test can look at the state before the release. Some buttons act
// on the press, as the angle step does.
void Press(QWidget* w, Qt::MouseButton b, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::mousePress(w, b, m);
}
// Sends the release alone. Several tests use it without a press, for buttons whose work is done
// when the mouse button comes up.
void Release(QWidget* w, Qt::MouseButton b, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::mouseRelease(w, b, m);
}

// Opens the panel on a canvas with known text styles. The lists, the history and the input width
// belong to the fixture and are reached by the panel through pointers, so a test can set them
// before open() and read them back afterwards.
class TextPanel : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        PanelCanvasTest::SetUp();
        // open() passes this store to FirstLayout, so its defaults have to be in place before a
        // test opens the panel.
        store.combo_data_default();
        // The host offers this plain widget as its tool bar area, and the wheel test turns the
        // wheel over it. It has no parent, so the pointer alone owns it.
        bar = std::make_unique<QWidget>();
        bar->resize(2000, 40);
        // This flag and KomandoSettei are globals that outlive the fixture, so both are set here
        // and put back in TearDown.
        MoziKakuKotei = false;
        KomandoSettei.atr_keta = 0;
        // Style numbers count from 1 and the rows of ComboBox3 from 0: style 3 is shown at index
        // 2.
        box().FMozi_No = 3;
        box().FGrupe_Scale[0] = 1;
        // Starts at 1 because entry 0 is no style of the list: row 0 shows the values of entry 1.
        for (int n = 1; n < TextStyleCount; ++n) {
            // Sizes are in tenths of a millimetre: 100 is listed as 10.0 and a pitch of 10 as 1.0
            // mm. clickInto counts on this height of 10 mm.
            box().FMyMoziRetu[size_t(n)].Haba = 100;
            box().FMyMoziRetu[size_t(n)].takasa = 100;
            box().FMyMoziRetu[size_t(n)].Pitch = 10;
        }
    }
    // Without this a kept angle or a number of decimals set by one test would change the results
    // of tests that run later in the same process.
    void TearDown() override
    {
        MoziKakuKotei = false;
        KomandoSettei.atr_keta = 0;
    }

    // Builds the panel with its links and lays it out. Canvas parameters, history and input width
    // meant to be seen at opening must be set before this call. The result is a local of the test,
    // so it is gone before the fixture members it points to.
    std::unique_ptr<TFrame5> open()
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.popups = &popups;
        // An action counts as enabled only if its number is in the list, so with an empty list the
        // host reports each one as disabled.
        c.host.actionEnabled = [this](int n) { return std::find(enabled.begin(), enabled.end(), n) != enabled.end(); };
        c.host.runAction = [this](int n) { ran.push_back(n); };
        c.host.toolBarArea = bar.get();
        ui::TextPanelLinks links;
        links.history = &history;
        links.memo = &memo;
        links.inputWidth = &inputWidth;
        // Recorded apart from runAction, so that a test can tell by which of the two ways the
        // panel started an action.
        links.runActionPlainKeys = [this](int n) { ranPlain.push_back(n); };
        auto p = std::make_unique<TFrame5>(c, links);
        p->FirstLayout(store);
        return p;
    }
    // Replaces the whole text through the line edit's editing calls. An empty string leaves the
    // box empty, since the old text is deleted before the insert. The canvas follows:
    // SunPo.MoziRetu holds the new text right afterwards.
    static void typeText(TFrame5& p, const QString& t)
    {
        // As typed: the key clicks of the test tool take ASCII only.
        p.ComboBox1->lineEdit()->selectAll();
        p.ComboBox1->lineEdit()->del();
        p.ComboBox1->lineEdit()->insert(t);
    }

    // The texts placed into the view's draw list, which the picks walk.
    void listPlaced()
    {
        // Takes the view rectangle and scale as they are now, so it has to run after the text is
        // placed and before clickInto.
        box().MyDraw1->sakugaahan_kei(box().left_x, box().left_y, box().Right_x, box().Right_y,
                                      box().Fbairitu, false);
    }
    // A click inside the body of horizontal text `i` (10 mm high).
    void clickInto(int i)
    {
        const Rdata& t = box().MyDraw1->Fdata[size_t(i)];
        const double a = t.kakudo * kDegToRad;
        // Starts from the middle of the base line and goes 5 mm at right angles to it, half the
        // text height. At 0 degrees the shift is (0, 5), at 45 degrees about (-3.5, 3.5), so
        // slanted texts are hit too.
        const double x = (t.mx1 + t.mx2) / 2 - 5 * std::sin(a);
        const double y = (t.my1 + t.my2) / 2 + 5 * std::cos(a);
        click(int(std::lround(box().WorldToPixelX(x))), int(std::lround(box().WorldToPixelY(y))));
    }

    TextPopups popups;
    std::unique_ptr<QWidget> bar;
    QStringList history;
    QStringList memo;
    uint16_t inputWidth = 0;
    std::vector<int> enabled;
    std::vector<int> ran;
    std::vector<int> ranPlain;
};

// The canvas gets values that differ from those of a fresh command, so the checks show which ones
// the opening resets (angle, frame) and which it keeps (base point).
TEST_F(TextPanel, StartsTheTextCommandWithItsParameters)
{
    history = {QStringLiteral("前1"), QStringLiteral("前2")};
    // M_kiten and the rows of ComboBox2 are numbered differently: 6 is the centre, which sits at
    // index 4. TFrame5::KitenOfListIndex translates from the index.
    box().SunPo.M_kiten = 6;
    box().SunPo.H_kakudo = 45;
    box().SunPo.Mozi_Waku = 1;
    inputWidth = 200;
    auto p = open();
    EXPECT_EQ(box().FButonType, dtMozi);
    EXPECT_EQ(box().SunPo.H_kakudo, 0);
    EXPECT_EQ(p->ComboBox4->currentText(), QStringLiteral("0"));
    EXPECT_EQ(box().SunPo.Mozi_Waku, 0);
    EXPECT_FALSE(p->SpeedButton6->isChecked());
    EXPECT_EQ(p->ComboBox2->currentIndex(), 4) << "centre";
    EXPECT_EQ(items(p->ComboBox1), history);
    EXPECT_TRUE(p->ComboBox1->currentText().isEmpty());
    // The text box is 4 pixels narrower than the stored width: 200 gives 196 here, and the same
    // difference appears after the drag below.
    EXPECT_EQ(p->ComboBox1->width(), 196);
    // The grip beside the text area drags its width.
    p->layout()->activate();
    // The grip's place as seen from the left of the scroll area. The layout is activated just
    // before, because pending geometry would leave old positions in x().
    const int gripLeft = p->Splitter1->x() - p->ScrollBox2->x();
    // Events are built by hand so that the move can carry a held left button while naming no
    // changed button, which is how Qt reports a drag.
    auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButton b, Qt::MouseButtons held) {
        QMouseEvent e(type, at, p->Splitter1->mapToGlobal(at), b, held, Qt::NoModifier);
        QApplication::sendEvent(p->Splitter1, &e);
    };
    send(QEvent::MouseButtonPress, QPointF(1, 5), Qt::LeftButton, Qt::LeftButton);
    // From x = 1 to x = 51 is a drag of 50 pixels, so the stored width becomes the grip's place
    // plus 50.
    send(QEvent::MouseMove, QPointF(51, 5), Qt::NoButton, Qt::LeftButton);
    // The new width is written through the link into the fixture's variable, where another opening
    // would find it.
    EXPECT_EQ(inputWidth, gripLeft + 50);
    EXPECT_EQ(p->ComboBox1->width(), gripLeft + 46);
    ASSERT_EQ(p->ComboBox3->count(), 60);
    EXPECT_EQ(p->ComboBox3->currentIndex(), 2);
    EXPECT_EQ(p->ComboBox3->itemText(0), QStringLiteral(" 1  W=10.0  H=10.0  間隔=1.0 mm"));
}

TEST_F(TextPanel, AngleButtonsAndBoxes)
{
    auto p = open();
    // For vertical text both axis buttons give an angle 90 lower than for horizontal text: 0
    // becomes 270 and 90 becomes 0. The last two rows add 90 within one turn: 300 + 90 = 390 gives
    // 30, and 45 gives 135.
    struct Case {
        const char* what;
        QToolButton* button;
        bool vertical;
        double before, after;
    } const cases[] = {
        {"X axis", p->SpeedButton26, false, 12, 0},
        {"Y axis", p->SpeedButton3, false, 12, 90},
        {"X axis, vertical", p->SpeedButton26, true, 12, 270},
        {"Y axis, vertical", p->SpeedButton3, true, 12, 0},
        {"度", p->SpeedButton10, false, 300, 30},
        {"度", p->SpeedButton10, false, 45, 135},
    };
    for (const Case& c : cases) {
        // The direction is set on the canvas and not with the "横"/"縦" button, because that button
        // sets the angle as well.
        box().SunPo.y_t = c.vertical ? 32 : 0;
        box().SunPo.H_kakudo = c.before;
        c.button->click();
        EXPECT_EQ(box().SunPo.H_kakudo, c.after) << c.what;
        EXPECT_EQ(p->ComboBox4->currentText(), QString::number(c.after)) << c.what;
        // The new angle must also be the first row of the list, not just text in the edit line.
        EXPECT_EQ(p->ComboBox4->itemText(0), QString::number(c.after)) << c.what << ": committed";
    }

    // The right click on the angle box turns the angle round the axis.
    type(p->ComboBox4, QStringLiteral("30"));
    enter(p->ComboBox4);
    ASSERT_EQ(box().SunPo.H_kakudo, 30);
    // The sign is simply turned, so 30 becomes -30 and not 330, and a second right click brings 30
    // back.
    rightClick(p->ComboBox4);
    EXPECT_EQ(box().SunPo.H_kakudo, -30);
    EXPECT_EQ(p->ComboBox4->currentText(), QStringLiteral("-30"));
    rightClick(p->ComboBox4);
    EXPECT_EQ(box().SunPo.H_kakudo, 30);
    EXPECT_EQ(p->ComboBox4->currentText(), QStringLiteral("30"));

    // "角度毎" steps by the box's number, left up and right down.
    type(p->ComboBox4, QStringLiteral("15"));
    enter(p->ComboBox4);
    // Only the canvas angle changes here; the box still holds 15. The box is thus the step and the
    // canvas the start: 100 + 15 = 115.
    box().SunPo.H_kakudo = 100;
    Press(p->SpeedButton8, Qt::LeftButton);
    EXPECT_EQ(box().SunPo.H_kakudo, 115) << p->ComboBox4->currentText().toStdString();
    // The step was made on the press, so the release must not add another 15.
    Release(p->SpeedButton8, Qt::LeftButton);
    EXPECT_EQ(box().SunPo.H_kakudo, 115);
    Press(p->SpeedButton8, Qt::RightButton);
    Release(p->SpeedButton8, Qt::RightButton);
    Press(p->SpeedButton8, Qt::RightButton);
    Release(p->SpeedButton8, Qt::RightButton);
    // Two right clicks take off 15 each: 115 - 30 = 85.
    EXPECT_EQ(box().SunPo.H_kakudo, 85);
    p->ComboBox4->setEditText(QStringLiteral("abc"));
    Press(p->SpeedButton8, Qt::LeftButton);
    EXPECT_EQ(box().SunPo.H_kakudo, 85) << "no number, no change";

    // "横"/"縦".
    p->SpeedButton2->click();
    EXPECT_EQ(box().SunPo.y_t, 32);
    EXPECT_EQ(p->SpeedButton2->text(), QStringLiteral("縦"));
    // Each direction brings its own starting angle whatever was set before: here 85 gives way to
    // 270, and turning back gives 0, not 85.
    EXPECT_EQ(box().SunPo.H_kakudo, 270);
    p->SpeedButton2->click();
    EXPECT_EQ(box().SunPo.y_t, 0);
    EXPECT_EQ(p->SpeedButton2->text(), QStringLiteral("横"));
    EXPECT_EQ(box().SunPo.H_kakudo, 0);
}

TEST_F(TextPanel, AnAngleTakenFromALineAgainstTheAxisAngle)
{
    auto p = open();
    box().SunPo.Zikukaku = 10;
    // The line leaves (20, 20) at 40 degrees. Measured from the axis angle of 10, the angle taken
    // is 40 - 10 = 30.
    lineAt(20, 20, 150, 40);
    p->SpeedButton1->click();
    ASSERT_EQ(box().FButonType, dtkakudo);
    // A point on the line, near its start.
    const double a = 40 * kDegToRad;
    // The point lies 30 mm along the line, so that the pick falls on the line itself.
    const double x = 20 + 30 * std::cos(a), y = 20 + 30 * std::sin(a);
    const int px = int(std::lround(box().WorldToPixelX(x)));
    const int py = int(std::lround(box().WorldToPixelY(y)));
    box().MouseDown(MouseButton::Left, ShiftState(ssLeft), px, py);
    box().MouseUp(MouseButton::Left, ShiftState(), px, py);
    // Flushed before the checks, so that a notice still waiting in the bus reaches the panel and
    // its angle box.
    canvas.bus->flush();
    EXPECT_EQ(box().FButonType, dtMozi);
    // Compared with a tolerance, since the angle is worked out from coordinates in floating point.
    EXPECT_NEAR(p->ComboBox4->currentText().toDouble(), 30, 1e-9);
    EXPECT_NEAR(box().SunPo.H_kakudo, 30, 1e-9);
}

TEST_F(TextPanel, MoveDirectionFrameAndKeptAngleButtons)
{
    auto p = open();
    // List and canvas both start on the last row, so the three right clicks pass through the wrap
    // from 2 to 0 and then through 1 back to 2.
    p->ComboBox5->setCurrentIndex(2);
    box().SunPo.MHeikoEncyoku = 2;
    const QStringList steps = {QStringLiteral("自由"), QStringLiteral("X"), QStringLiteral("Y")};
    for (int k = 0; k < 3; ++k) {
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(3, 3), p->ComboBox5->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(p->ComboBox5, &e);
        EXPECT_EQ(p->ComboBox5->currentText(), steps[k]);
        EXPECT_EQ(box().SunPo.MHeikoEncyoku, k);
    }

    // The frame and "固" exclude each other; each keeps its setting until
    // its own click.
    p->SpeedButton6->click();
    EXPECT_EQ(box().SunPo.Mozi_Waku, 1);
    p->SpeedButton13->click();
    EXPECT_TRUE(MoziKakuKotei);
    EXPECT_FALSE(p->SpeedButton6->isChecked());
    EXPECT_EQ(box().SunPo.Mozi_Waku, 1) << "raised by the other, not clicked";
    p->SpeedButton13->click();
    EXPECT_FALSE(MoziKakuKotei);

    // A frame kind from the right click's menu sets the frame on.
    p->SpeedButton6->click();
    // The button was raised while its setting stayed at 1, so this click presses it again and the
    // setting remains 1. The second click raises it and brings the 0 that the menu check starts
    // from.
    EXPECT_EQ(box().SunPo.Mozi_Waku, 1);
    p->SpeedButton6->click();
    ASSERT_EQ(box().SunPo.Mozi_Waku, 0);
    // The current kind is what the menu shows as checked, hence the single 0 expected in
    // menuChecked.
    box().SunPo.Mozi_Waku_syu = 0;
    popups.menuAnswers = {2};
    Press(p->SpeedButton6, Qt::RightButton);
    Release(p->SpeedButton6, Qt::RightButton);
    // One entry proves that press and release together opened the menu once.
    EXPECT_EQ(popups.menuChecked, std::vector<int>{0});
    EXPECT_EQ(box().SunPo.Mozi_Waku_syu, 2);
    EXPECT_EQ(box().SunPo.Mozi_Waku, 1);
    EXPECT_TRUE(p->SpeedButton6->isChecked());

    // A special character goes in at the caret.
    typeText(*p, QStringLiteral("1020"));
    // Typing leaves the caret at the end, so it is moved between "10" and "20" to show that the
    // character is inserted there and not appended.
    p->ComboBox1->lineEdit()->setCursorPosition(2);
    popups.menuAnswers = {4};
    Release(p->SpeedButton9, Qt::RightButton);
    EXPECT_EQ(p->ComboBox1->currentText(), QStringLiteral("10坪20"));
    EXPECT_EQ(box().SunPo.MoziRetu, QStringLiteral("10坪20"));

    // "基点" right: the centre.
    box().SunPo.M_kiten = 0;
    // The release alone sets the centre. Index 4 in the list and 6 on the canvas are the same
    // point.
    Release(p->SpeedButton7, Qt::RightButton);
    EXPECT_EQ(p->ComboBox2->currentIndex(), 4);
    EXPECT_EQ(box().SunPo.M_kiten, 6);
}

TEST_F(TextPanel, SerialStepOnTheTextBox)
{
    auto p = open();
    // Left counts up and right counts down, on the number at the end. With Shift the number at the
    // start is stepped, and it may grow by a digit, as 9 to 10 does.
    struct Case {
        const char* text;
        Qt::MouseButton button;
        Qt::KeyboardModifiers held;
        const char* after;
    } const cases[] = {
        {"A1", Qt::LeftButton, Qt::NoModifier, "A2"},
        {"A1", Qt::RightButton, Qt::NoModifier, "A0"},
        {"9階", Qt::LeftButton, Qt::ShiftModifier, "10階"}, // the number at the start
        {"9階", Qt::LeftButton, Qt::NoModifier, "9階"},     // nothing at the end to step
    };
    for (const Case& c : cases) {
        typeText(*p, QString::fromUtf8(c.text));
        Press(p->SpeedButton12, c.button, c.held);
        Release(p->SpeedButton12, c.button, c.held);
        EXPECT_EQ(p->ComboBox1->currentText(), QString::fromUtf8(c.after)) << c.text;
        EXPECT_EQ(box().SunPo.MoziRetu, QString::fromUtf8(c.after)) << c.text;
        // The whole text is left selected after the step, also when nothing changed, so the next
        // typed key replaces it.
        EXPECT_EQ(p->ComboBox1->lineEdit()->selectedText(), QString::fromUtf8(c.after)) << c.text;
    }
}

TEST_F(TextPanel, CalculationOnTheTextBox)
{
    auto p = open();
    // Catches the message boxes, so that no modal dialog holds up the test and their texts can be
    // read.
    platform::MessageBoxRecorder boxes;
    // Left writes "= " and the result after the formula, while right leaves the result alone. An
    // equals sign already there is kept and what follows it is replaced: "1+1＝5" becomes "1+1＝ 2".
    struct Case {
        const char* text;
        int decimals;
        Qt::MouseButton button;
        Qt::KeyboardModifiers held;
        const char* after;
        bool message;
    } const cases[] = {
        {"1+2", 0, Qt::LeftButton, Qt::NoModifier, "1+2= 3", false},
        {"1+2", 0, Qt::RightButton, Qt::NoModifier, "3", false},
        {"10/3", 2, Qt::LeftButton, Qt::NoModifier, "10/3= 3.33", false},
        {"1+1＝5", 0, Qt::LeftButton, Qt::NoModifier, "1+1＝ 2", false},
        {"2-2", 0, Qt::LeftButton, Qt::NoModifier, "2-2= 0", false}, // 0 is a result
        {"abc", 0, Qt::LeftButton, Qt::NoModifier, "abc", true},
        {"1+2", 0, Qt::LeftButton, Qt::ShiftModifier, "1+2", false}, // another combination
    };
    for (const Case& c : cases) {
        boxes.clear();
        // Number of decimals of the result: with 2, 10/3 is written as 3.33.
        KomandoSettei.atr_keta = uint8_t(c.decimals);
        typeText(*p, QString::fromUtf8(c.text));
        Press(p->SpeedButton4, c.button, c.held);
        Release(p->SpeedButton4, c.button, c.held);
        EXPECT_EQ(p->ComboBox1->currentText(), QString::fromUtf8(c.after)) << c.text;
        EXPECT_EQ(box().SunPo.MoziRetu, QString::fromUtf8(c.after)) << c.text;
        // Looks for this one message by its text and does not count boxes; the recorder was
        // cleared at the top of the loop, so it belongs to this row.
        const bool told = std::any_of(boxes.boxes().begin(), boxes.boxes().end(), [](const auto& b) {
            return b.text == QStringLiteral("計算式が間違っていきます！");
        });
        EXPECT_EQ(told, c.message) << c.text;
    }
    // An empty box: nothing at all.
    boxes.clear();
    // Unlike "abc", which is told as a wrong formula, an empty text brings no message.
    typeText(*p, QString());
    Press(p->SpeedButton4, Qt::LeftButton);
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_TRUE(p->ComboBox1->currentText().isEmpty());
}

TEST_F(TextPanel, APlacedTextGoesFirstInTheHistoryOnce)
{
    // "ABC" is there twice. After placing, both rows give way to one at the top, and "B" and "C"
    // keep their order.
    history = {QStringLiteral("B"), QStringLiteral("ABC"), QStringLiteral("C"), QStringLiteral("ABC")};
    auto p = open();
    typeText(*p, QStringLiteral("ABC"));
    EXPECT_EQ(box().SunPo.MoziRetu, QStringLiteral("ABC"));
    click(50, 50);
    ASSERT_EQ(figures(), 1);
    // Placing uses up the text: the box and the canvas's string are both emptied.
    EXPECT_TRUE(p->ComboBox1->currentText().isEmpty());
    EXPECT_TRUE(box().SunPo.MoziRetu.isEmpty());
    EXPECT_EQ(items(p->ComboBox1),
              (QStringList{QStringLiteral("ABC"), QStringLiteral("B"), QStringLiteral("C")}));

}

TEST_F(TextPanel, TheWheelOverTheToolBarBringsThePreviousText)
{
    history = {QStringLiteral("ONE")};
    auto p = open();
    typeText(*p, QStringLiteral("X"));
    wheelOver(*p, *bar, -120);
    EXPECT_EQ(p->ComboBox1->currentText(), QStringLiteral("X")) << "one entry: nothing";
    // Now there are two rows, "TWO" above "ONE". The wheel brings the second row, not the top one.
    p->ComboBox1->insertItem(0, QStringLiteral("TWO"));
    wheelOver(*p, *bar, -120);
    EXPECT_EQ(p->ComboBox1->currentText(), QStringLiteral("ONE"));
    EXPECT_EQ(box().SunPo.MoziRetu, QStringLiteral("ONE"));
    EXPECT_EQ(p->ComboBox1->lineEdit()->selectedText(), QStringLiteral("ONE"));
}

// Reads the same text twice, with the angle kept and not kept. Before each read the panel is set
// to values unlike the text's own, so a match afterwards can only come from the read.
TEST_F(TextPanel, ATextReadBackFillsThePanel)
{
    auto p = open();
    // A text at 45 degrees in style 5.
    box().FMozi_No = 5;
    box().SunPo.H_kakudo = 45;
    typeText(*p, QStringLiteral("READ"));
    click(60, 40);
    ASSERT_EQ(figures(), 1);
    listPlaced();

    for (const bool kept : {true, false}) {
        box().All_Esc(false);
        box().FButonType = dtMozi;
        box().FMozi_No = 3;
        // The box has to be empty here: with a text waiting, as in the first click of this test,
        // the click places it.
        typeText(*p, QString());
        type(p->ComboBox4, QStringLiteral("0"));
        enter(p->ComboBox4);
        p->SpeedButton2->setChecked(true); // shown vertical: the text read is not
        // A click toggles, so it is made only when the button is not yet in the wanted state.
        if (p->SpeedButton13->isChecked() != kept)
            p->SpeedButton13->click();
        ASSERT_EQ(MoziKakuKotei, kept);
        clickInto(0);
        EXPECT_EQ(p->ComboBox1->currentText(), QStringLiteral("READ")) << kept;
        // Reading the text again must not add a second row for it.
        EXPECT_EQ(items(p->ComboBox1), QStringList{QStringLiteral("READ")}) << kept;
        EXPECT_EQ(p->ComboBox1->lineEdit()->selectedText(), QStringLiteral("READ")) << kept;
        // Index 4 is style 5, the style the text was placed with.
        EXPECT_EQ(p->ComboBox3->currentIndex(), 4) << kept;
        EXPECT_FALSE(p->SpeedButton2->isChecked()) << kept;
        EXPECT_EQ(p->SpeedButton2->text(), QStringLiteral("横")) << kept;
        // "固" keeps the panel's angle; otherwise the text's own shows.
        EXPECT_EQ(box().SunPo.H_kakudo, kept ? 0 : 45) << kept;
        EXPECT_EQ(p->ComboBox4->currentText(), kept ? QStringLiteral("0") : QStringLiteral("45")) << kept;
    }
}

TEST_F(TextPanel, RightClicksOnThePaper)
{
    auto p = open();
    // With a text pending and no point to snap to: the base-point picker,
    // from the list's index, with the angle buttons.
    p->ComboBox2->setCurrentIndex(2);
    box().SunPo.H_kakudo = 20;
    // The picker answers with a list index. Index 6 is the top right point, which the canvas knows
    // as 4.
    popups.kitenAnswer = 6;
    popups.angleAnswer = 90;
    // Calls the panel's step after a canvas click directly. Code 1 opens the base-point picker, 11
    // further down opens the command list, and 2 runs no action.
    p->AfterCanvasClick(1);
    EXPECT_EQ(popups.kitenSeen, 2);
    EXPECT_TRUE(popups.withAngleSeen);
    EXPECT_EQ(p->ComboBox2->currentIndex(), 6);
    EXPECT_EQ(box().SunPo.M_kiten, 4) << "top right";
    EXPECT_EQ(box().SunPo.H_kakudo, 90);
    EXPECT_EQ(p->ComboBox4->currentText(), QStringLiteral("90"));
    popups.angleAnswer = ui::NoAngleChosen;
    p->AfterCanvasClick(1);
    EXPECT_EQ(box().SunPo.H_kakudo, 90) << "no angle chosen: it stays";

    // The base point one row down in its column, round.
    const int after[] = {1, 2, 0, 4, 5, 3, 7, 8, 6};
    // The list runs down the columns, three rows each, so the step goes 0, 1, 2 and back to 0, and
    // likewise within 3 to 5 and 6 to 8. It does not cross into the next column.
    for (int i = 0; i < 9; ++i) {
        p->ComboBox2->setCurrentIndex(i);
        p->kiten_shift_r_hen();
        EXPECT_EQ(p->ComboBox2->currentIndex(), after[i]) << i;
        EXPECT_EQ(box().SunPo.M_kiten, TFrame5::KitenOfListIndex(after[i])) << i;
    }

    // With nothing pending: the command list, whose rows move on to the
    // text tools or the tidy panel.
    const struct {
        int row;
        std::vector<int> actions;
    } rows[] = {{0, {39}}, {1, {}}, {2, {36}}, {-1, {}}};
    for (const auto& r : rows) {
        // Cleared for each row, so the comparison shows just the actions that this answer started.
        ranPlain.clear();
        popups.listAnswer = r.row;
        p->AfterCanvasClick(11);
        EXPECT_EQ(popups.listMno, 1);
        EXPECT_EQ(p->menu_no, r.row);
        EXPECT_EQ(ranPlain, r.actions) << r.row;
    }
    ranPlain.clear();
    p->AfterCanvasClick(2);
    EXPECT_TRUE(ranPlain.empty());
}

// Takes over the style of a placed text while another text is waiting in the box; the waiting text
// must survive the pick.
TEST_F(TextPanel, StyleFromATextOnTheDrawing)
{
    auto p = open();
    box().FMozi_No = 7;
    typeText(*p, QStringLiteral("S7"));
    click(40, 40);
    ASSERT_EQ(figures(), 1);
    listPlaced();
    // Canvas and list go back to style 3, so that 7 and index 6 at the end can only come from the
    // picked text.
    box().FMozi_No = 3;
    p->ComboBox3->setCurrentIndex(2);
    typeText(*p, QStringLiteral("KEEP"));

    // click() does nothing on a disabled button; this check tells that case apart from a wrong
    // command.
    ASSERT_TRUE(p->SpeedButton17->isEnabled());
    p->SpeedButton17->click();
    // The pick lasts for one click: afterwards the text command runs again.
    ASSERT_EQ(box().FButonType, dtMoziyomu2);
    clickInto(0);
    EXPECT_EQ(box().FButonType, dtMozi);
    EXPECT_EQ(box().FMozi_No, 7);
    EXPECT_EQ(p->ComboBox3->currentIndex(), 6);
    EXPECT_EQ(p->ComboBox1->currentText(), QStringLiteral("KEEP"));
    EXPECT_EQ(box().SunPo.MoziRetu, QStringLiteral("KEEP"));
}

TEST_F(TextPanel, TheTextBoxKeys)
{
    auto p = open();
    typeText(*p, QStringLiteral("abcd"));
    QLineEdit* edit = p->ComboBox1->lineEdit();
    // The caret stands after "a". Overwriting then puts X and Y over "b" and "c" and leaves the
    // caret before "d", which is where Z is inserted once the mode is off.
    edit->setCursorPosition(1);
    QTest::keyClick(edit, Qt::Key_Insert);
    EXPECT_TRUE(p->Overwriting());
    QTest::keyClicks(edit, QStringLiteral("XY"));
    EXPECT_EQ(p->ComboBox1->currentText(), QStringLiteral("aXYd"));
    QTest::keyClick(edit, Qt::Key_Insert);
    EXPECT_FALSE(p->Overwriting());
    QTest::keyClicks(edit, QStringLiteral("Z"));
    EXPECT_EQ(p->ComboBox1->currentText(), QStringLiteral("aXYZd"));
    EXPECT_EQ(box().SunPo.MoziRetu, QStringLiteral("aXYZd"));
}

TEST_F(TextPanel, TheDialogsOfTheButtons)
{
    auto p = open();
    // "単": the string chosen replaces the text, or goes before or after it.
    const struct {
        const char* chosen;
        bool confirmed;
        uint8_t placement;
        const char* after;
    } cases[] = {
        {"NEW", true, 0, "NEW"},
        {"NEW", true, 1, "NEWold"},
        {"NEW", true, 2, "oldNEW"},
        {"NEW", false, 0, "old"}, // cancelled
        {"", true, 0, "old"},     // nothing chosen
    };
    QString shown;
    for (const auto& c : cases) {
        // The hook takes the place of the dialog and returns its answer at once. It is set anew in
        // each round because it reads the row of that round.
        p->RegisteredStrings = [&](QPoint, const QString& boxText) {
            shown = boxText;
            // The dialog's base-point list moved the base point.
            box().SunPo.M_kiten = 2;
            return TFrame5::RegisteredAnswer{QString::fromUtf8(c.chosen), c.confirmed, c.placement};
        };
        typeText(*p, QStringLiteral("old"));
        // The left release opens the dialog; the right release on the same button opens the
        // special characters.
        Release(p->SpeedButton9, Qt::LeftButton);
        EXPECT_EQ(shown, QStringLiteral("old"));
        EXPECT_EQ(p->ComboBox1->currentText(), QString::fromUtf8(c.after)) << c.after;
        EXPECT_EQ(box().SunPo.MoziRetu, QString::fromUtf8(c.after)) << c.after;
        // The base point is shown anew for each row, the cancelled one included: 2 on the canvas
        // is index 8 in the list.
        EXPECT_EQ(p->ComboBox2->currentIndex(), 8) << "bottom right";
    }

    // "基点" left: the base point and frame settings; "▽" right: the list.
    std::vector<QPoint> settings;
    int lists = 0;
    p->BaseFrameSettings = [&](QPoint at) { settings.push_back(at); };
    p->TextList = [&] { ++lists; };
    Release(p->SpeedButton7, Qt::LeftButton);
    EXPECT_EQ(settings.size(), 1u);
    Release(p->SpeedButton14, Qt::RightButton);
    EXPECT_EQ(lists, 1);
    EXPECT_TRUE(p->SpeedButton14->isEnabled());
    EXPECT_TRUE(ran.empty()) << "the line-text input is not built";

    // "削除" of the edit menu empties the text and its history.
    typeText(*p, QStringLiteral("X"));
    // Placing "X" gives the history its one row, so that Delete has both a row and a waiting text
    // to remove.
    click(30, 30);
    ASSERT_EQ(p->ComboBox1->count(), 1);
    typeText(*p, QStringLiteral("Y"));
    p->PopupMenu3->Delete();
    EXPECT_EQ(p->ComboBox1->count(), 0);
    EXPECT_TRUE(p->ComboBox1->currentText().isEmpty());
    EXPECT_TRUE(box().SunPo.MoziRetu.isEmpty());
}

// ---- Through the main window ----

struct TextWindow : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        // The window is exposed because the tests check the keyboard focus and send a key to its
        // window handle.
        exposeWindow();
        settle();
    }
    QWidget* canvas() const { return w->canvasWidget; }
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent e(type, QPointF(at), canvas()->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
        QApplication::sendEvent(canvas(), &e);
    }
    // Moves to the spot before pressing, as a real mouse would. On release no button counts as
    // held any more. The queue is settled once at the end, so the checks see the finished click.
    void leftClick(QPoint at)
    {
        mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        settle();
    }
    // Returns null if the action is disabled or the slot holds no text panel, so callers check it
    // first. The panel belongs to the window: once another command runs, the slot is empty and the
    // old pointer must not be used.
    TFrame5* openTextPanel()
    {
        QAction* text = w->Action[12];
        if (!text->isEnabled())
            return nullptr;
        text->trigger();
        settle();
        return dynamic_cast<TFrame5*>(w->MyFrame[4]);
    }
    int figures() const { return w->cadBox1->MyDraw1->Fdata.Count(); }
};

TEST_F(TextWindow, ATextTypedAndPlacedThenTakenBackWithF4)
{
    TFrame5* panel = openTextPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(w->cadBox1->FButonType, dtMozi);
    // The keys below go straight to the line edit and would arrive without focus too, so the focus
    // a user depends on is checked by itself.
    ASSERT_TRUE(panel->ComboBox1->hasFocus());
    QTest::keyClicks(panel->ComboBox1->lineEdit(), QStringLiteral("ABC"));
    leftClick(QPoint(300, 200));
    ASSERT_EQ(figures(), 1);
    const Rdata t = w->cadBox1->MyDraw1->Fdata[0];
    EXPECT_EQ(t.ztyp, DrMozi);
    EXPECT_EQ(w->cadBox1->MyDraw1->FStrList[t.s], QStringLiteral("ABC"));
    EXPECT_TRUE(panel->ComboBox1->currentText().isEmpty());
    // Makes sure there is a row before the first one is read.
    ASSERT_GT(panel->ComboBox1->count(), 0);
    EXPECT_EQ(panel->ComboBox1->itemText(0), QStringLiteral("ABC"));

    // Back (F4): while the text command runs, the window's letter keys take
    // Alt, so that plain letters reach the text box; F4 types nothing and
    // stays as it is.
    QTest::keyClick(w->windowHandle(), Qt::Key_F4);
    settle();
    EXPECT_EQ(figures(), 0);
}

TEST_F(TextWindow, TheHistoryKeepsItsFirstEntriesAcrossAnotherCommand)
{
    for (int i = 0; i < 25; ++i)
        w->Yazirusistr.push_back(QStringLiteral("T%1").arg(i));
    TFrame5* panel = openTextPanel();
    ASSERT_NE(panel, nullptr);
    // While the command runs the history is shown in full; it is shortened to 21 entries on
    // leaving.
    ASSERT_EQ(panel->ComboBox1->count(), 25);
    QTest::keyClicks(panel->ComboBox1->lineEdit(), QStringLiteral("T7"));
    leftClick(QPoint(300, 200));
    ASSERT_EQ(figures(), 1);

    w->Action[9]->trigger(); // the rectangle panel
    settle();
    ASSERT_EQ(w->MyFrame[4], nullptr);
    ASSERT_EQ(w->Yazirusistr.size(), 21);
    panel = openTextPanel();
    ASSERT_NE(panel, nullptr);
    QStringList expected{QStringLiteral("T7")};
    // "T7" was placed and so leads the list. Then come T0 to T20 without T7, which is 1 + 20 = 21
    // entries; T21 to T24 are dropped from the end.
    for (int i = 0; expected.size() < 21; ++i)
        if (i != 7)
            expected << QStringLiteral("T%1").arg(i);
    EXPECT_EQ(items(panel->ComboBox1), expected);
}

} // namespace

} // namespace panels_text_test
