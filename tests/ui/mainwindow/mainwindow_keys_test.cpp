// The keys of the main window and the command positions of the canvas's
// drag-direction menu.

#include "canvas/slots/redraw_slots.h"
#include "ui/mainwindow_actions_fixture.h"

#include "canvas/tcadbox.h"
#include "model/tdrawinp.h"
#include "ui/canvas_widget.h"
#include "ui/controls/layer_bar.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QPushButton>

namespace mainwindow_keys_test {

namespace {

using KeysTest = mainwindow_test::WindowFixture;

QKeySequence Secondary(QAction* a)
{
    const QList<QKeySequence> k = a->shortcuts();
    return k.size() > 1 ? k[1] : QKeySequence();
}

// A key press as the platform delivers it: the shortcut check first, then
// the press to the widget with the focus.
void Press(QWidget* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
           const QString& text = {})
{
    QKeyEvent over(QEvent::ShortcutOverride, key, mods, text);
    over.setAccepted(false);
    QApplication::sendEvent(target, &over);
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &press);
}

void Activate(QWidget* w)
{
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QCoreApplication::processEvents();
}

TEST_F(KeysTest, TextCommandTurnsTheCommandKeysIntoAltKeysOnce)
{
    action(12)->trigger();
    EXPECT_TRUE(w->MozikaHan);
    EXPECT_EQ(Secondary(action(8)), QKeySequence("Alt+L"));
    EXPECT_EQ(Secondary(action(14)), QKeySequence("Ctrl+Alt+D"));
    EXPECT_EQ(Secondary(action(12)), QKeySequence("Alt+A"));
    action(12)->trigger(); // again: the prefix is not added twice
    EXPECT_EQ(Secondary(action(8)), QKeySequence("Alt+L"));
    action(13)->trigger();
    EXPECT_FALSE(w->MozikaHan);
    EXPECT_EQ(Secondary(action(8)), QKeySequence("L"));
    EXPECT_EQ(Secondary(action(14)), QKeySequence("Ctrl+D"));
    action(13)->trigger(); // and not removed twice
    EXPECT_EQ(Secondary(action(14)), QKeySequence("Ctrl+D"));
}

TEST_F(KeysTest, FunctionKeysAndEscKeepTheirFormDuringTheTextCommand)
{
    // Keys that type no character cannot reach the text box: they stay
    // as they are, and the others take Alt.
    action(12)->trigger();
    ASSERT_TRUE(w->MozikaHan);
    int functionKeys = 0;
    for (QAction* a : w->ActionList) {
        const QVariant plain = a->property("plainSecondaryShortcuts");
        const QKeySequence now = Secondary(a);
        if (!plain.isValid())
            continue;
        const QKeySequence was = plain.value<QList<QKeySequence>>().value(0);
        SCOPED_TRACE(was.toString().toStdString());
        const Qt::Key key = was[0].key();
        if ((key >= Qt::Key_F1 && key <= Qt::Key_F35) || key == Qt::Key_Escape) {
            ++functionKeys;
            EXPECT_EQ(now, was);
        } else {
            EXPECT_EQ(now[0].keyboardModifiers(), was[0].keyboardModifiers() | Qt::AltModifier);
            EXPECT_EQ(now[0].key(), key);
        }
    }
    EXPECT_GT(functionKeys, 0);
    EXPECT_EQ(Secondary(action(1)), QKeySequence("F4")); // Back
    action(8)->trigger();
    EXPECT_EQ(Secondary(action(1)), QKeySequence("F4"));
}

TEST_F(KeysTest, NoCommandIsEverOnAltF4)
{
    // Most desktops close the window on Alt+F4 before the program sees it.
    const QKeySequence altF4(QKeyCombination(Qt::AltModifier, Qt::Key_F4));
    const struct {
        const char* state;
        std::vector<int> actions; // run in order before the look
    } states[] = {
        {"at start", {}},
        {"text command", {12}},
        {"text command after Back", {12, 1}},
        {"after the text command", {12, 8}},
    };
    for (const auto& s : states) {
        SCOPED_TRACE(s.state);
        for (int n : s.actions)
            action(n)->trigger();
        for (QAction* a : w->ActionList)
            for (const QKeySequence& k : a->shortcuts())
                EXPECT_NE(k, altF4) << a->objectName().toStdString();
    }
}

TEST_F(KeysTest, TheAltFormStaysWhileTheTextPanelStays)
{
    Activate(w.get());
    action(12)->trigger();
    ASSERT_EQ(openSlot(), 4);
    QComboBox* input = panel(4)->input();

    // Back, and the drag menu's undo position, leave the text panel up: the
    // letters still type.
    action(1)->trigger();
    int32_t GenBan = 32;
    w->cadBox1BanGo_Click(dtMozi, GenBan, 0, 0);
    EXPECT_TRUE(w->MozikaHan);
    EXPECT_EQ(Secondary(action(9)), QKeySequence("Alt+B"));
    input->setFocus();
    Press(input, Qt::Key_A, Qt::ShiftModifier, "A");
    Press(input, Qt::Key_B, Qt::NoModifier, "b");
    EXPECT_EQ(openSlot(), 4);
    EXPECT_EQ(input->currentText(), "Ab");

    // F4 is Back there too.
    const int before = w->cadBox1->MyDraw1->Fdata.Count();
    w->cadBox1->MyDraw1->BeginOperation();
    w->cadBox1->SenData_Add(*w->cadBox1->MyDraw1, 0, 0, 10, 10);
    ASSERT_EQ(w->cadBox1->MyDraw1->Fdata.Count(), before + 1);
    Press(input, Qt::Key_F4);
    EXPECT_EQ(w->cadBox1->MyDraw1->Fdata.Count(), before);
    EXPECT_EQ(openSlot(), 4);
    EXPECT_EQ(input->currentText(), "Ab");

    // A command that replaces the panel takes the Alt form off.
    Press(input, Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(openSlot(), 1);
    EXPECT_FALSE(w->MozikaHan);
    EXPECT_EQ(Secondary(action(9)), QKeySequence("B"));
}

TEST_F(KeysTest, RestoringPlainKeysTouchesOnlyKeysInTheAltForm)
{
    // Without the Alt form nothing is stripped.
    w->key_plain_restore();
    EXPECT_EQ(Secondary(action(14)), QKeySequence("Ctrl+D"));
    EXPECT_EQ(Secondary(action(8)), QKeySequence("L"));

    // A key the settings file set while the Alt form was in force stays.
    action(12)->trigger();
    action(8)->setShortcuts({QKeySequence(), QKeySequence("Alt+K")});
    action(13)->trigger();
    EXPECT_EQ(Secondary(action(8)), QKeySequence("Alt+K"));
    EXPECT_EQ(Secondary(action(9)), QKeySequence("B"));

    // key_plain_restore does nothing while the text panel is open.
    action(12)->trigger();
    w->key_plain_restore();
    EXPECT_TRUE(w->MozikaHan);
    EXPECT_EQ(Secondary(action(9)), QKeySequence("Alt+B"));
}

TEST_F(KeysTest, CommandKeysComeBeforeTheEditBoxAndTheTextBoxTypesLetters)
{
    Activate(w.get());
    action(12)->trigger();
    ASSERT_EQ(openSlot(), 4);
    QComboBox* input = panel(4)->input();
    input->setFocus();
    Press(input, Qt::Key_L, Qt::NoModifier, "l");
    EXPECT_EQ(openSlot(), 4);
    EXPECT_EQ(input->currentText(), "l");
    Press(input, Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(openSlot(), 2); // Alt+L: the line command
    EXPECT_FALSE(w->MozikaHan);

    // In a value box of the line panel, L starts the line command again.
    QComboBox* box = panel(2)->box(0);
    box->setFocus();
    box->setEditText("");
    Press(box, Qt::Key_L, Qt::NoModifier, "l");
    EXPECT_EQ(made[2], 2);
    EXPECT_NE(panel(2)->box(0)->currentText(), "l");
}

TEST_F(KeysTest, EscCancelsAndRunsTheTickedCommandAgain)
{
    Activate(w.get());
    action(10)->trigger(); // the copy
    ASSERT_EQ(made[9], 1);
    w->cadBox1->FButonType = dtHaniCopy;
    EXPECT_TRUE(w->FormShortCut(Qt::Key_Escape, Qt::NoModifier));
    EXPECT_EQ(made[9], 2);
    EXPECT_EQ(openSlot(), 9);
    EXPECT_EQ(ticked(), 10);

    // After the corner only the button moved: Esc runs the line command.
    action(8)->trigger();
    action(41)->trigger();
    Press(w->canvasWidget, Qt::Key_Escape);
    EXPECT_EQ(openSlot(), 2);
    EXPECT_EQ(made[2], 2);
}

TEST_F(KeysTest, EscIsLeftAloneWhileAnotherWindowIsActive)
{
    QWidget other;
    Activate(w.get());
    action(8)->trigger();
    Activate(&other);
    if (w->isActiveWindow())
        GTEST_SKIP() << "the platform keeps the main window active";
    EXPECT_FALSE(w->FormShortCut(Qt::Key_Escape, Qt::NoModifier));
    EXPECT_EQ(made[2], 1);
}

TEST_F(KeysTest, F1AndF2ClickOnlyInsideTheProgramsWindows)
{
    Activate(w.get());
    QToolButton* rect = button(9);
    QCursor::setPos(rect->mapToGlobal(rect->rect().center()));
    if (QApplication::widgetAt(QCursor::pos()) != rect)
        GTEST_SKIP() << "the platform has no pointer position";
    // Shift does not matter; the basic settings (F2) and paint (F1) never run.
    EXPECT_TRUE(w->FormShortCut(Qt::Key_F1, Qt::ShiftModifier));
    EXPECT_EQ(openSlot(), 1);

    QCursor::setPos(QPoint(-5000, -5000));
    EXPECT_TRUE(w->FormShortCut(Qt::Key_F1, Qt::NoModifier));
    EXPECT_TRUE(w->FormShortCut(Qt::Key_F2, Qt::NoModifier));
    EXPECT_EQ(made[1], 1);
}

TEST_F(KeysTest, KeySettingsAreRefusedDuringTheTextCommand)
{
    int opened = 0;
    w->KeySettingsDialog = [&](ui::TFRycad1&, QPoint) { ++opened; };
    action(12)->trigger();
    w->Action52Execute(action(52));
    EXPECT_EQ(opened, 0);
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text,
              QStringLiteral(u"文字ｺﾏﾝﾄﾞ時にｷ-ｶｽﾀﾏｲｽﾞはできません！\n\r"
                             u"他のｺﾏﾝﾄに変更して再度行ってください。ﾞ"));
    action(8)->trigger();
    w->Action52Execute(action(52));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(messages.boxes().size(), 1u);
}

TEST_F(KeysTest, DragMenuPositionsRunTheirCommands)
{
    struct Case {
        int position;
        int kiokuCell = -1, kiokuBefore = 0, kiokuAfter = 0;
        int slot;
    };
    const Case cases[] = {
        {14, -1, 0, 0, 2},  {19, -1, 0, 0, 1}, {22, -1, 0, 0, 11}, {10, -1, 0, 0, 4},
        {12, 21, 4, 0, 5},  {37, 21, 0, 3, 5}, {28, 21, 0, 1, 5},  {28, 21, 5, 5, 5},
        {15, 13, 3, 3, 9},  {15, 13, 1, 0, 9}, {16, 14, 2, 0, 9},  {16, 14, 3, 3, 9},
        {18, -1, 0, 0, 3},  {24, -1, 0, 0, 17}, {50, -1, 0, 0, 17}, {30, -1, 0, 0, 15},
        {25, -1, 0, 0, 13}, {36, -1, 0, 0, 29}, {43, -1, 0, 0, 28}, {44, -1, 0, 0, 25},
        {45, -1, 0, 0, 17}, {46, -1, 0, 0, 17}, // the layer bar redrawn; 45 also changes attributes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        if (c.kiokuCell >= 0)
            Frame_Kioku[c.kiokuCell] = static_cast<uint8_t>(c.kiokuBefore);
        int32_t GenBan = c.position;
        w->LGButtonHan = true;
        w->cadBox1BanGo_Click(dtDraf, GenBan, 0, 0);
        EXPECT_EQ(GenBan, 0);
        EXPECT_FALSE(w->LGButtonHan);
        EXPECT_EQ(openSlot(), c.slot);
        if (c.kiokuCell >= 0) {
            EXPECT_EQ(Frame_Kioku[c.kiokuCell], c.kiokuAfter);
        }
        // Only the text position leaves the keys in their Alt form.
        EXPECT_EQ(w->MozikaHan, c.position == 10);
    }
    // A position without a step does nothing but reset it.
    const int before = made[17];
    int32_t GenBan = 34;
    w->cadBox1BanGo_Click(dtDraf, GenBan, 0, 0);
    EXPECT_EQ(GenBan, 0);
    EXPECT_EQ(openSlot(), 17);
    EXPECT_EQ(made[17], before);
}

TEST_F(KeysTest, ReleaseOnACommandOfTheDragMenuRunsItsAction)
{
    TcadBox& b = *w->cadBox1;
    b.Hit_Hantei = true; // the drag offered the line
    b.HitButonType = dtDraf;
    b.Dra_ichi = 1;
    b.MouseUp(MouseButton::Left, ShiftState(), 10, 10);
    EXPECT_EQ(openSlot(), 2);
    EXPECT_EQ(ticked(), 8);
    EXPECT_EQ(b.FKomand_ichi, 0);
}

TEST_F(KeysTest, DimensionPositionAlternatesItsRememberedMode)
{
    for (uint8_t expected : {1, 0, 1}) {
        int32_t GenBan = 33;
        w->cadBox1BanGo_Click(dtDraf, GenBan, 0, 0);
        EXPECT_EQ(Frame_Kioku[3], expected);
        EXPECT_EQ(openSlot(), 13);
    }
}

TEST_F(KeysTest, PickedFigureAttributesBecomeTheWriteAttributes)
{
    TcadBox& b = *w->cadBox1;
    int redraws = 0;
    b.services.redraw().Drawit = [&](TcadBox&, bool, bool) {
        ++redraws;
        return false;
    };
    b.Pen_color[4] = 0x123456;
    for (uint8_t state : {uint8_t(2), uint8_t(1)}) {
        SCOPED_TRACE(int(state));
        redraws = 0;
        Rdata& f = b.SunPo.ZokuSeiData;
        f.glp = 5;
        f.lay = 9;
        f.col = 4;
        f.typ = 3;
        b.MyDraw1->FRead_Check[5][9] = state;
        int32_t GenBan = 20;
        w->cadBox1BanGo_Click(dtDraf, GenBan, 0, 0);
        EXPECT_EQ(b.FWriteGrupe_No, 5);
        EXPECT_EQ(b.FWriteReiya_No, 9);
        EXPECT_EQ(b.MyDraw1->FRead_Check[5][9], 2);
        EXPECT_EQ(b.FPencol, 4);
        EXPECT_EQ(b.FPentyp, 3);
        EXPECT_EQ(w->FSencolor, 0x123456u);
        EXPECT_EQ(w->Fpstyle, 2);
        // Only a display-only layer needs the drawing repainted.
        EXPECT_EQ(redraws, state == 1 ? 1 : 0);
    }
}

} // namespace

} // namespace mainwindow_keys_test
