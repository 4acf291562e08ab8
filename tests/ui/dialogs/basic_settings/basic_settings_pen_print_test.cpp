/*
 * Drives the pen and print page through its controls and compares what reaches the settings
 * record, the working copy and the canvas. The fixture fills a canvas and the window fields with
 * distinct values, builds the working copy from them and lets the page fill itself. From there
 * edits go to the record through Check and Apply, while leaving a width box also writes straight
 * to the canvas. Load takes the opposite way, from a record into the controls. A scripted hook
 * answers in place of the colour chooser, so no dialog opens.
 */
#include "ui/dialogs/basic_settings/pen_print_page.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "model/program_records.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/value_edit.h"
#include "ui/dialogs/basic_settings/colour_box.h"
#include "ui/mainwindow/main_window_fields.h"
#include "ui/widget_app.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace basic_settings_pen_print_test {

namespace {

using ui::ColourBox;
using ui::ColourChooser;
using ui::PenPrintPage;

// Stands in for the colour chooser: notes the colour each call opens on, then returns the scripted
// answer, or acts as cancelled when there is none.
struct ScriptedColours {
    std::vector<TColor> openedOn;
    std::optional<TColor> answer;
    ColourChooser::ShowFunction previous;
    ScriptedColours()
    {
        // The hook captures this object, so it must stay in place until the destructor puts the
        // previous hook back.
        previous = ColourChooser::SetShowHook([this](QWidget*, TColor& colour) {
            // Noted before the answer is written, since the same reference carries the colour in
            // and out.
            openedOn.push_back(colour);
            if (!answer) return false;
            colour = *answer;
            return true;
        });
    }
    ~ScriptedColours() { ColourChooser::SetShowHook(previous); }
};

// Members are destroyed in reverse order, so the page goes before the working copy, and that
// before the records, fields and canvas it was built on.
struct PenPrintPageTest : ::testing::Test {
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
    ui::MainWindowFields win;
    model::ProgramRecords records;
    std::unique_ptr<ui::BasicSettingsWork> work;
    std::unique_ptr<PenPrintPage> page;
    ScriptedColours colours;

    void SetUp() override
    {
        // Widgets need a running application object, so set-up stops here without one.
        ASSERT_TRUE(uitest::EnsureWidgetApp());
        box = std::make_unique<TcadBox>(registry, services);
        for (size_t p = 1; p <= 10; ++p) {
            // Each colour column uses a byte of its own: pen 5 is 0x050000 on screen, 0x000500 for
            // print and 0x000005 for dots. A value in the wrong column is then easy to recognise.
            box->Pen_color[p] = 0x010000u * p;
            box->PrPen_color[p] = 0x000100u * p;
            box->Prdot_color[p] = 0x000001u * p;
            box->Pen_Tenkei[p] = static_cast<float>(p) / 10.0f;
        }
        // Thirty widths make three sets of ten. Pen p of set s, counted from 0, sits at s * 10 + p
        // - 1, so set 1 holds 11 to 20.
        for (size_t i = 0; i < 30; ++i)
            win.pen_w[i] = static_cast<uint8_t>(i + 1);
        win.ppen_wno = 1;
        // The canvas carries the widths of the set in use, here the second one.
        for (size_t p = 1; p <= 10; ++p)
            box->Pen_width[p] = win.pen_w[10 + p - 1];
        win.t_time = 2.5;
        // Mode 3 has its number box enabled and the text mode 1 below does not, so both states are
        // present from the start.
        box->FPrintSeniro = 3;
        box->FPrintSenno = 4;
        box->FPrintMoziiro = 1;
        box->FPrintMozino = 12;
        box->FpriMoziOkime = true;
        work = std::make_unique<ui::BasicSettingsWork>(win, *box, records);
        page = std::make_unique<PenPrintPage>(*work, nullptr);
        page->Fill();
    }

    // Check and Apply as the dialog's OK runs them.
    bool ok(Tsyoki_data& sd, ui::BasicSettingsRefusal* refusal = nullptr)
    {
        ui::BasicSettingsRefusal r;
        // Apply runs only after Check agrees, so a refusal leaves the caller's record as it was.
        if (!page->Check(r)) {
            if (refusal) *refusal = r;
            return false;
        }
        page->Apply(sd);
        return true;
    }

    std::vector<int> shownWidths() const
    {
        std::vector<int> w;
        for (QSpinBox* s : page->SpinEdit) w.push_back(s->value());
        return w;
    }
};

TEST_F(PenPrintPageTest, OkWithoutEditsGivesBackWhatTheFillShowed)
{
    box->Pen_Tenkei[3] = 0.34f; // shown to one decimal, stored as shown
    box->FPrintSenno = 0;       // a number the list has no item for is kept
    // Filled again, because the fill in SetUp ran before the two values above were changed.
    page->Fill();
    EXPECT_EQ(page->SaEdit[2]->text(), "0.3");
    EXPECT_EQ(page->SaEdit[9]->text(), "1.0");
    EXPECT_EQ(page->ComboCalc1->Text(), "2.5");
    EXPECT_TRUE(page->RadioGroup6->button(1)->isChecked());

    Tsyoki_data sd{};
    ASSERT_TRUE(ok(sd));
    for (size_t p = 1; p <= 10; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(sd.Pen_color[p], box->Pen_color[p]);
        EXPECT_EQ(sd.PrPen_color[p], box->PrPen_color[p]);
        EXPECT_EQ(sd.Prdot_color[p], box->Prdot_color[p]);
        EXPECT_EQ(sd.Pen_width[p], box->Pen_width[p]);
        // Pen 3 is left out because 0.34 comes back as the displayed 0.3, which is checked on its
        // own below.
        if (p != 3) {
            EXPECT_EQ(sd.Pen_Tenkei[p], box->Pen_Tenkei[p]);
        }
    }
    EXPECT_EQ(sd.Pen_Tenkei[3], 0.3f);
    for (size_t i = 0; i < 30; ++i)
        EXPECT_EQ(sd.spen_w[i], win.pen_w[i]);
    EXPECT_EQ(sd.pwno, 1);
    EXPECT_EQ(sd.Printseniro, 3);
    EXPECT_EQ(sd.PrintSenno, 0);
    EXPECT_EQ(sd.PrintMoziiro, 1);
    EXPECT_EQ(sd.PrintMozino, 12);
    EXPECT_TRUE(sd.PriMOkime);
    EXPECT_EQ(sd.T_time, 2.5);
}

TEST_F(PenPrintPageTest, WidthSetsKeepEditsAndLeavingABoxWritesTheCanvas)
{
    // Set 2 is shown; an edit reaches the canvas and the set when the box is left.
    EXPECT_EQ(shownWidths(), (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    page->SpinEdit[0]->setValue(40);
    // Called directly, as the page is not shown here and no focus change would trigger it.
    page->SpinEdit1Exit();
    EXPECT_EQ(box->Pen_width[1], 40);

    page->RadioGroup6->button(2)->click();
    EXPECT_EQ(shownWidths(), (std::vector<int>{21, 22, 23, 24, 25, 26, 27, 28, 29, 30}));
    page->RadioGroup6->button(1)->click();
    EXPECT_EQ(shownWidths().front(), 40);

    // A preset only sets the boxes; a set switch or the apply takes them
    // into the shown set, and the canvas waits for a box to be left.
    page->WidthPresets[2]->trigger();
    EXPECT_EQ(shownWidths(), std::vector<int>(10, 3));
    // Index 10 is pen 1 of the second set. It still holds the earlier 40, since the preset has
    // only changed the boxes.
    EXPECT_EQ(work->spen_w[10], 40);
    page->RadioGroup6->button(0)->click();
    EXPECT_EQ(shownWidths().front(), 1);
    page->RadioGroup6->button(1)->click();
    EXPECT_EQ(shownWidths(), std::vector<int>(10, 3));
    // Pen 2 keeps its original 12 on the canvas: neither the preset nor the set switches write
    // there.
    EXPECT_EQ(box->Pen_width[2], 12);
    Tsyoki_data sd{};
    ASSERT_TRUE(ok(sd));
    EXPECT_EQ(sd.spen_w[10], 3);
    EXPECT_EQ(sd.spen_w[0], 1);
    EXPECT_EQ(sd.spen_w[29], 30);
    // Apply takes the current widths from the set shown, so pen 10 gets the preset's 3 although
    // the canvas was never given it.
    EXPECT_EQ(sd.Pen_width[10], 3);
    EXPECT_EQ(sd.pwno, 1);

    // Typed widths stay within 1-60: "70000" cannot get past the box.
    QSpinBox* s = page->SpinEdit[4];
    s->selectAll();
    QTest::keyClicks(s, "70000");
    s->clearFocus();
    page->SpinEdit1Exit();
    EXPECT_GE(s->value(), 1);
    EXPECT_LE(s->value(), 60);
    EXPECT_EQ(box->Pen_width[5], s->value());
}

// Clicking a radio button takes the focus from the width box and switches the set in one go. The
// typed 45 must be stored in the second set before the third is shown.
TEST_F(PenPrintPageTest, TypedWidthGoesToTheSetShownWhenARadioButtonIsClicked)
{
    page->show();
    // Focus only moves between widgets in an active window, and the test depends on the box losing
    // it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    QSpinBox* s = page->SpinEdit[2];
    s->setFocus();
    s->selectAll();
    QTest::keyClicks(s, "45");
    QAbstractButton* set3 = page->RadioGroup6->button(2);
    // Clicks near the left edge at half height, where the button's indicator is.
    QTest::mouseClick(set3, Qt::LeftButton, {}, QPoint(5, set3->height() / 2));
    EXPECT_TRUE(set3->isChecked());
    // 23 is the third set's own width for pen 3. The typed value belongs at index 10 + 2 = 12 of
    // the working copy.
    EXPECT_EQ(shownWidths()[2], 23);
    EXPECT_EQ(work->spen_w[12], 45);
    EXPECT_EQ(box->Pen_width[3], 45);
}

TEST_F(PenPrintPageTest, RadiusPresetsWriteOneDecimal)
{
    // Item i stands for (i + 2) / 10. The last case leaves 0.5 in the boxes, which is the radius
    // applied after the loop.
    const struct {
        size_t item;
        const char* caption;
    } cases[] = {{8, "1.0"}, {0, "0.2"}, {3, "0.5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        QAction* a = page->RadiusPresets[c.item];
        EXPECT_EQ(a->text(), c.caption);
        a->trigger();
        for (TSaEdit* e : page->SaEdit) EXPECT_EQ(e->text(), c.caption);
    }
    Tsyoki_data sd{};
    ASSERT_TRUE(ok(sd));
    EXPECT_EQ(sd.Pen_Tenkei[7], 0.5f);
    QStringList widths;
    for (QAction* a : page->WidthPresets) widths << a->text();
    EXPECT_EQ(widths, (QStringList{"幅1", "幅2", "幅3", "幅4", "幅5", "幅6"}));
}

TEST_F(PenPrintPageTest, CopyMenusTakeTheNamedColumn)
{
    // The cases run on one page and build on each other. N20 comes first because N11 later makes
    // the print column equal to the screen column, after which a copy from the wrong source would
    // go unnoticed.
    const struct {
        QAction* PenPrintPage::*item;
        std::array<ColourBox*, 10> PenPrintPage::*from;
        std::array<ColourBox*, 10> PenPrintPage::*to;
    } cases[] = {
        {&PenPrintPage::N20, &PenPrintPage::Shape34, &PenPrintPage::Shape54}, // print, not screen
        {&PenPrintPage::N12, &PenPrintPage::Shape1, &PenPrintPage::Shape54},
        {&PenPrintPage::N11, &PenPrintPage::Shape1, &PenPrintPage::Shape34},
    };
    for (const auto& c : cases) {
        (page.get()->*c.item)->trigger();
        for (size_t k = 0; k < 10; ++k)
            EXPECT_EQ(((*page).*c.to)[k]->Colour(), ((*page).*c.from)[k]->Colour()) << k;
    }
    EXPECT_EQ(page->N20->text(), "線の印刷色をコピー");
    EXPECT_EQ(page->Shape54[4]->Colour(), 0x050000u); // after N12: the screen colours
}

TEST_F(PenPrintPageTest, ColumnButtonsColourTheirColumnWithOneChoice)
{
    // A fixed size makes sure the click at (3, 3) lands inside the box.
    page->Shape1[0]->setFixedSize(20, 10);
    colours.answer = 0x00ABCD;
    QTest::mouseClick(page->Shape1[0], Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(page->Shape1[0]->Colour(), 0x00ABCDu);

    colours.answer = 0x777777;
    page->SpeedButton34->click();
    // The chooser opens on the colour picked last, even though that pick was made in another
    // column.
    EXPECT_EQ(colours.openedOn.back(), 0x00ABCDu); // what the chooser showed last
    for (ColourBox* b : page->Shape34) EXPECT_EQ(b->Colour(), 0x777777u);
    EXPECT_EQ(page->Shape1[1]->Colour(), 0x020000u);

    // The style page's "印刷色" colours that page's column the same way.
    QToolButton styleButton;
    std::array<ColourBox*, 10> styleColumn{};
    QWidget stylePage;
    for (auto& b : styleColumn) b = new ColourBox(&stylePage);
    page->ConnectStyleColumnButton(&styleButton, styleColumn);
    colours.answer = 0x123123;
    styleButton.click();
    // The last choice is shared between the pages: this button opens on the colour picked for the
    // print column.
    EXPECT_EQ(colours.openedOn.back(), 0x777777u);
    for (ColourBox* b : styleColumn) EXPECT_EQ(b->Colour(), 0x123123u);

    // Without an answer the hook returns false, which counts as a cancel.
    colours.answer.reset();
    page->SpeedButton32->click();
    EXPECT_EQ(page->Shape54[0]->Colour(), 0x000001u); // cancelled: unchanged
}

// The number boxes follow their mode: 3 enables them and 1 disables them. Disabling does not stop
// Apply from writing the number.
TEST_F(PenPrintPageTest, ModesEnableTheirNumbersAndReachTheRecordOnApply)
{
    EXPECT_TRUE(page->ComboBox15->isEnabled());
    EXPECT_TRUE(page->Label79->isEnabled());
    EXPECT_FALSE(page->ComboBox16->isEnabled());
    EXPECT_EQ(page->ComboBox15->currentText(), "4");
    EXPECT_EQ(page->ComboBox16->currentText(), "12");

    page->RadioGroup3->button(1)->click(); // "カラー印刷"
    EXPECT_FALSE(page->ComboBox15->isEnabled());
    EXPECT_FALSE(page->Label79->isEnabled());
    page->RadioGroup2->button(3)->click();
    EXPECT_TRUE(page->ComboBox16->isEnabled());
    // The lists start at 1, so index 6 means number 7 and index 49 means 50.
    page->ComboBox15->setCurrentIndex(6);
    page->ComboBox16->setCurrentIndex(49);
    page->CheckBox1->setChecked(false);

    Tsyoki_data sd{};
    ASSERT_TRUE(ok(sd));
    EXPECT_EQ(sd.Printseniro, 1);
    EXPECT_EQ(sd.PrintSenno, 7); // disabled, still written
    EXPECT_EQ(sd.PrintMoziiro, 3);
    EXPECT_EQ(sd.PrintMozino, 50);
    EXPECT_FALSE(sd.PriMOkime);
    // The page fills a record only: the dialog's OK alone puts the modes
    // into the running canvas, so a registration leaves them there as they
    // were.
    EXPECT_EQ(box->FPrintSeniro, 3);
    EXPECT_EQ(box->FPrintSenno, 4);
    EXPECT_EQ(box->FPrintMoziiro, 1);
    EXPECT_EQ(box->FPrintMozino, 12);
}

TEST_F(PenPrintPageTest, UnreadableRadiusOrWaitingTimeIsRefusedAndNothingApplied)
{
    // The waiting time takes a plain number, so the sum "1+2" is refused, while "-3" is accepted
    // and stored as 3.
    const struct {
        const char* radius;
        const char* waiting;
        bool refused;
        double seconds;
    } cases[] = {
        {"", "1", true, 0},     {".", "1", true, 0},        {"0.5", "", true, 0},
        {"0.5", "x", true, 0},  {"0.5", "1+2", true, 0},    {"0.5", "-3", false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.radius) + " / " + c.waiting);
        page->SaEdit[6]->setText(QString::fromUtf8(c.radius));
        page->ComboCalc1->setEditText(QString::fromUtf8(c.waiting));
        Tsyoki_data sd{};
        // A value no case produces, so finding it afterwards shows that Apply did not run.
        sd.T_time = 99;
        ui::BasicSettingsRefusal refusal;
        EXPECT_EQ(ok(sd, &refusal), !c.refused);
        if (c.refused) {
            // The refusal must name the box that holds the bad text. Each refused case has just
            // one, and the radius is good only when it reads 0.5.
            const bool radius = QString::fromUtf8(c.radius) != "0.5";
            EXPECT_EQ(refusal.field, radius ? static_cast<QWidget*>(page->SaEdit[6])
                                            : static_cast<QWidget*>(page->ComboCalc1));
            EXPECT_EQ(refusal.message, QStringLiteral("'%1' は数値ではありません。")
                                           .arg(QString::fromUtf8(radius ? c.radius : c.waiting)));
            EXPECT_EQ(sd.T_time, 99);
            // The page shows 0x010000 for pen 1, so a zero here means that no colour was written
            // either.
            EXPECT_EQ(sd.Pen_color[1], 0u);
        } else {
            EXPECT_EQ(sd.T_time, c.seconds);
        }
    }
}

TEST_F(PenPrintPageTest, SettingsRecordLoadsIntoTheControlsOnWidthSetOne)
{
    Tsyoki_data r{};
    // Gives 31 to 60, which ends on the largest width the boxes allow and shares no value with the
    // first thirty.
    for (size_t i = 0; i < 30; ++i)
        r.spen_w[i] = static_cast<int32_t>(31 + i);
    // Names the third set on purpose: loading shows the first set whatever the record says.
    r.pwno = 2;
    for (size_t p = 1; p <= 10; ++p) {
        r.Pen_color[p] = 0x0A0000u + p;
        r.PrPen_color[p] = 0x0B0000u + p;
        r.Prdot_color[p] = 0x0C0000u + p;
        r.Pen_Tenkei[p] = 0.9f;
        r.Pen_width[p] = 55; // the file's current widths are not taken
    }
    r.Printseniro = 2;
    r.PrintSenno = 10;
    r.PrintMoziiro = 3;
    r.PrintMozino = 1;
    r.T_time = 7;
    page->Load(r);

    EXPECT_TRUE(page->RadioGroup6->button(0)->isChecked());
    EXPECT_EQ(shownWidths(), (std::vector<int>{31, 32, 33, 34, 35, 36, 37, 38, 39, 40}));
    EXPECT_EQ(work->spen_w[29], 60);
    // Pen 10 is the last box: 0x0B0000 + 10 is 0x0B000A.
    EXPECT_EQ(page->Shape34[9]->Colour(), 0x0B000Au);
    EXPECT_EQ(page->SaEdit[0]->text(), "0.9");
    EXPECT_EQ(page->ComboBox15->currentText(), "10");
    EXPECT_FALSE(page->ComboBox15->isEnabled());
    EXPECT_TRUE(page->ComboBox16->isEnabled());
    EXPECT_FALSE(page->CheckBox1->isChecked());
    EXPECT_EQ(page->ComboCalc1->Text(), "7");
    EXPECT_EQ(box->Pen_width[1], 11); // the canvas waits for OK

    Tsyoki_data sd{};
    ASSERT_TRUE(ok(sd));
    // The record now follows the set shown after loading. Its number is 0 rather than the file's
    // 2, and pen 1 gets 31 rather than 55.
    EXPECT_EQ(sd.pwno, 0);
    EXPECT_EQ(sd.Pen_width[1], 31);
    EXPECT_EQ(sd.Prdot_color[2], 0x0C0002u);
}

TEST_F(PenPrintPageTest, RadiusBoxUnderTheMouseSelectsItsText)
{
    TSaEdit* e = page->SaEdit[3];
    // Clears any selection first, so the one found below can only come from the enter event.
    e->deselect();
    QEvent enter(QEvent::Enter);
    // Delivered directly and handled before the call returns, so neither a real pointer nor a
    // visible window is needed.
    QCoreApplication::sendEvent(e, &enter);
    EXPECT_EQ(e->selectedText(), e->text());
}

} // namespace

} // namespace basic_settings_pen_print_test
