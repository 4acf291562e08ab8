// Ctrl+A in the boxes that edit text: the whole text is selected as the A
// goes down, whichever of the two keys comes up first, and what is typed next
// replaces it. The main window's Ctrl+A (文特) acts only where no text box
// has the focus. The keys come as the X11 platform sends them: each press and
// release on its own, the shortcut check before a press, Ctrl with a letter
// typing its control character.

#include "ui/mainwindow_file_fixture.h"
#include "ui/platform_keys.h"

#include "canvas/tcadbox.h"
#include "model/main_settings_records.h"
#include "ui/canvas_widget.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/custom_combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/controls/value_edit.h"
#include "ui/dialogs/rc_member_dialog.h"
#include "ui/panels/rectangle_panel.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace value_box_select_all_test {

namespace {

using uitest::CaretToEnd;
using uitest::CtrlA;
using uitest::PlatformKey;
using uitest::TapKey;

// Sends the keys through the platform path, one press and release after another, so they land in
// whatever control has the focus. A caller has to give the box its focus first.
void Type(const QString& text) { uitest::TypeKeys(text); }

// The fatal check ends this helper, not its caller, so a test goes on after a failed activation.
// The window must be active before a box is focused, since a widget in an inactive window does not
// get the keyboard focus.
void Activate(QWidget& w)
{
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// ---- Each kind of box on its own ----

struct SelectAll : ::testing::Test {
    // A QWidget cannot be built without an application object. The fatal check here keeps the test
    // body from running when there is none.
    void SetUp() override { ASSERT_TRUE(uitest::EnsureWidgetApp()); }
};

// Five boxes, each run with both release orders, make ten passes. With Ctrl up first, A comes up
// without its modifier, so a box that waited for the release would see a plain A and select
// nothing.
TEST_F(SelectAll, OnThePressInEveryBoxWhicheverKeyComesUpFirst)
{
    struct Box {
        const char* name;
        // The argument is the parent, so the box is deleted with the window of its pass.
        std::function<QWidget*(QWidget*)> make; // holding its first text
        std::function<QLineEdit*(QWidget*)> edit;
        const char* typed;
        const char* want;
    };
    // Neither cast is checked at run time: a row must pair an edit with this one and a combo with
    // the next.
    auto asEdit = [](QWidget* w) { return static_cast<QLineEdit*>(w); };
    auto comboEdit = [](QWidget* w) { return static_cast<QComboBox*>(w)->lineEdit(); };
    const Box boxes[] = {
        {"numbers-only edit of four digits",
         [](QWidget* p) {
             auto* e = new TSaEdit(p);
             e->setNumberOnly(true);
             e->setLimitEnabled(true);
             // With 300 already in the box, four digits leave room for one more: 600 fits whole
             // when it replaces the text, not when it is added to it.
             e->setLimitInteger(4);
             e->setText(QStringLiteral("300"));
             return e;
         },
         asEdit, "600", "600"},
        {"text edit",
         [](QWidget* p) {
             auto* e = new TSaEdit(p);
             e->setText(QStringLiteral("abc"));
             return e;
         },
         asEdit, "xy", "xy"},
        {"value box",
         [](QWidget* p) {
             auto* b = new TComboCalc(p);
             b->setEditText(QStringLiteral("300"));
             return b;
         },
         comboEdit, "600", "600"},
        {"pair box",
         [](QWidget* p) {
             auto* b = new TComboBCalc(p);
             b->setEditText(QStringLiteral("300,300"));
             return b;
         },
         comboEdit, "600,400", "600,400"},
        {"custom value box",
         [](QWidget* p) {
             auto* b = new TCustomCombocalc(p);
             b->setEditText(QStringLiteral("300"));
             return b;
         },
         comboEdit, "600", "600"},
    };
    for (const Box& b : boxes)
        for (const bool ctrlUpFirst : {true, false}) {
            SCOPED_TRACE(std::string(b.name) + (ctrlUpFirst ? ", Ctrl up first" : ", A up first"));
            QWidget window;
            auto* layout = new QVBoxLayout(&window);
            QWidget* box = b.make(&window);
            layout->addWidget(box);
            Activate(window);
            // A line edit selects its text by itself when focus comes by Tab. The mouse reason
            // avoids that, so a selection found later is the work of Ctrl+A.
            box->setFocus(Qt::MouseFocusReason);
            QLineEdit* edit = b.edit(box);
            CaretToEnd(edit);
            CtrlA(ctrlUpFirst);
            EXPECT_EQ(edit->selectedText(), edit->text()) << "selected on the press";
            Type(QString::fromLatin1(b.typed));
            EXPECT_EQ(edit->text(), QString::fromLatin1(b.want));
        }
}

TEST_F(SelectAll, TheOtherControlKeysOfTheNumbersOnlyEditStayOnTheRelease)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* e = new TSaEdit(&window);
    e->setNumberOnly(true);
    layout->addWidget(e);
    Activate(window);
    e->setFocus(Qt::MouseFocusReason);
    e->setText(QStringLiteral("55"));
    CtrlA(true);
    // A known text that differs from 55, so finding 55 on the clipboard afterwards proves that
    // this cut put it there.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // Ctrl+X: copied and cleared as X comes up with Ctrl still held.
    PlatformKey(true, Qt::Key_Control, Qt::ControlModifier);
    // X is the 24th letter, hence control character 24 as the text of the key.
    PlatformKey(true, Qt::Key_X, Qt::ControlModifier, QString(QChar(24)));
    EXPECT_EQ(e->text(), QStringLiteral("55")) << "nothing on the press";
    PlatformKey(false, Qt::Key_X, Qt::ControlModifier, QString(QChar(24)));
    PlatformKey(false, Qt::Key_Control, Qt::NoModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("55"));
    EXPECT_EQ(e->text(), QString());
}

// ---- Where the user meets it ----

TEST_F(SelectAll, CtrlAThenTheNewWidthIsTheRcColumnWidthStored)
{
    // The column width is stored in a program-wide record. Resetting before and after keeps
    // earlier values out of this test and its 600 out of later ones.
    mainwindow_test::ResetProgramWideSettings();
    CommandRegistry registry;
    CanvasServices services;
    TcadBox canvas(registry, services);
    ui::TFRcbuzai1 d(nullptr, canvas, false);
    d.SetActivePage(ui::RcColumnPage);
    d.ColumnB->setText(QStringLiteral("300"));
    d.ColumnD->setText(QStringLiteral("300"));
    Activate(d);
    // A click into the box: the caret at the end of its text.
    QTest::mouseClick(d.ColumnB, Qt::LeftButton, Qt::NoModifier, QPoint(d.ColumnB->width() - 4, 6));
    ASSERT_TRUE(d.ColumnB->hasFocus());
    // The click alone must leave nothing selected. Otherwise 600 would replace 300 even if Ctrl+A
    // did nothing; with neither, the box would read 300600.
    ASSERT_FALSE(d.ColumnB->hasSelectedText());
    CtrlA(true);
    Type(QStringLiteral("600"));
    EXPECT_EQ(d.ColumnB->text(), QStringLiteral("600"));
    EXPECT_TRUE(d.SpeedButton8Click());
    EXPECT_EQ(RFirstData3.H_B, 600);
    mainwindow_test::ResetProgramWideSettings();
}

struct WindowSelectAll : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
        // A fatal failure in here still lets the rest of SetUp run, but the test body is then
        // skipped.
        Activate(*w);
        settle();
    }
    // Null when slot 1 is empty or holds another kind of panel, so tests check it before use.
    ui::TFrame2* rectangle() const { return dynamic_cast<ui::TFrame2*>(w->MyFrame[1]); }
    bool textToolsOpen() const { return w->MyFrame[28] != nullptr; }
};

TEST_F(WindowSelectAll, TheRectangleSizeBoxTakesCtrlAAndTheSizeTypedAfterIt)
{
    w->Action[9]->trigger();
    settle();
    ui::TFrame2* p = rectangle();
    ASSERT_NE(p, nullptr);
    p->ToolButton2->click();
    settle();
    TComboBCalc* size = p->ComboBox1;
    ASSERT_TRUE(size->hasFocus());
    size->setEditText(QStringLiteral("300,300"));
    CaretToEnd(size->lineEdit());
    CtrlA(true);
    EXPECT_FALSE(textToolsOpen()) << "no 文特 from a box that edits text";
    // The same panel object must still be in the slot, because the size box used below belongs to
    // it.
    ASSERT_EQ(rectangle(), p);
    Type(QStringLiteral("600,400"));
    // Return enters the pair: 600,400 is split at the comma into x 600 and y 400 of the canvas's
    // size.
    TapKey(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(size->currentText(), QStringLiteral("600,400"));
    EXPECT_EQ(w->cadBox1->SunPo.Box_bd.x, 600);
    EXPECT_EQ(w->cadBox1->SunPo.Box_bd.y, 400);
}

TEST_F(WindowSelectAll, TheScaleBoxTakesCtrlAAndTheCanvasOpensTheTextTools)
{
    TComboCalc* scale = w->ScaleBox1;
    scale->setFocus(Qt::MouseFocusReason);
    settle();
    scale->setEditText(QStringLiteral("100"));
    CaretToEnd(scale->lineEdit());
    // A comes up first here, the other order from the rectangle test.
    CtrlA(false);
    // Closed at this point, so the tools found open at the end come from the second Ctrl+A, where
    // the focus is what has changed.
    EXPECT_FALSE(textToolsOpen());
    Type(QStringLiteral("50"));
    EXPECT_EQ(scale->currentText(), QStringLiteral("50"));

    // Where no box edits text, Ctrl+A is the window's 文特.
    w->canvasWidget->setFocus(Qt::MouseFocusReason);
    settle();
    CtrlA(true);
    settle();
    EXPECT_TRUE(textToolsOpen());
}

} // namespace

} // namespace value_box_select_all_test
