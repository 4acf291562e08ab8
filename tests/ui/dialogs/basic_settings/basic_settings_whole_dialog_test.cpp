// The basic-settings dialog with the program's own pages: its sheets, the
// pages that work together (the style page's print colour column, a file of
// the older layout), the refusals of OK, the print modes that only OK puts
// into the running canvas, and the settings file saved and opened again.
// Then through the main window: "基本設定", "ﾍﾟｲﾝﾄ色変更" and the image
// panel's "設定".

#include "ui/mainwindow_fixtures.h"
#include "ui/mainwindow_status_fixture.h"

#include "canvas/canvas_host.h"
#include "model/basic_settings_file.h"
#include "model/basic_settings_fixtures.h"
#include "model/program_records.h"
#include "model/tdrawinp.h"
#include "support/fake_canvas_host.h"
#include "ui/canvas_widget.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/controls/pen_button.h"
#include "ui/controls/value_edit.h"
#include "ui/dialogs/basic_settings/basic_settings_dialog.h"
#include "ui/dialogs/basic_settings/colour_box.h"
#include "ui/dialogs/basic_settings/exchange_page.h"
#include "ui/dialogs/basic_settings/paint_page.h"
#include "ui/dialogs/basic_settings/pen_print_page.h"
#include "ui/dialogs/basic_settings/picture_page.h"
#include "ui/dialogs/basic_settings/screen_page.h"
#include "ui/dialogs/basic_settings/settings_file_page.h"
#include "ui/dialogs/basic_settings/text_style_page.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/mainwindow/actions_table.h"
#include "ui/mainwindow/settings_record_transfer.h"
#include "ui/panels/image_panel.h"
#include "ui/user_script.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace basic_settings_whole_dialog_test {

namespace {

using ui::BasicSettingsMode;
using ui::TPagesDlg;

// Hidden pages stay in the tab widget and still count, so the loop asks each tab whether it is
// visible. The captions come back in tab order, which lets a test compare the whole list at once.
QStringList VisibleTabs(const TPagesDlg& d)
{
    QStringList r;
    for (int i = 0; i < d.PageControl1->count(); ++i)
        if (d.PageControl1->isTabVisible(i))
            r << d.PageControl1->tabText(i);
    return r;
}

// What the settings record holds, as the settings file writes it: two
// records alike write the same bytes.
struct Image {
    QByteArray bytes;
    // Comparing through the file writer means that a field the writer does not put out would go
    // unnoticed here. Tests that care about a particular field therefore compare it directly as
    // well, as with DridoL1 or syo_yosiNo.
    explicit Image(const Tsyoki_data& sd) : bytes(model::WriteBasicSettingsFile(sd)) {}
    bool operator==(const Image&) const = default;
};
// The offset where two images part, so a failure says which field.
void PrintTo(const Image& i, std::ostream* os)
{
    *os << i.bytes.size() << " bytes, hash " << qHash(i.bytes);
}
std::string FirstDifference(const Image& a, const Image& b)
{
    // Only the shared length is walked, so neither array is read past its end. If one image is
    // merely the start of the other, the loop finds nothing and the sizes decide: "ab" against
    // "abc" gives "lengths differ".
    const qsizetype n = std::min(a.bytes.size(), b.bytes.size());
    for (qsizetype i = 0; i < n; ++i)
        if (a.bytes[i] != b.bytes[i])
            return "differ at offset " + std::to_string(i);
    return a.bytes.size() == b.bytes.size() ? "same" : "lengths differ";
}

// The colour chooser answered by the test, counting its openings.
struct ScriptedColours {
    // Tests expect exactly 1 after a single click, which proves that the choice was asked for once
    // and not once for each box it colours.
    int opened = 0;
    TColor answer = 0;
    ui::ColourChooser::ShowFunction previous;
    ScriptedColours()
    {
        // The hook holds this object's address, so the object must stay in place and alive while
        // the hook is set. Returning true stands for a colour the user accepted; the old hook is
        // kept for the destructor.
        previous = ui::ColourChooser::SetShowHook([this](QWidget*, TColor& colour) {
            ++opened;
            colour = answer;
            return true;
        });
    }
    // Puts the earlier hook back, so that a later test does not call into a destroyed object.
    ~ScriptedColours() { ui::ColourChooser::SetShowHook(previous); }
};

template <class P>
P& PageOf(TPagesDlg& d, int sheet)
{
    // The number is the dialog's own sheet number, counted from 1, and not the tab index: sheet 1
    // sits at tab index 0. The cast also checks that the sheet has the expected page class.
    auto* p = dynamic_cast<P*>(d.sheet(sheet));
    EXPECT_NE(p, nullptr) << sheet;
    return *p;
}

// A field that OK cannot take, the page it is on and the message it gets.
struct Refusal {
    const char* name;
    // Runs on a dialog that is already built and leaves exactly one bad field in it. It must not
    // press OK itself, because the tests take their snapshots or switch pages around that step.
    std::function<void(TPagesDlg&)> spoil;
    const char16_t* sheet;
    QString message;
};

// The three cases sit on three different pages (2, 6 and 1) and cover an edit box, a cell typed
// through the grid's editor and a cell set directly. None uses sheet 7, which the tests select as
// a neutral starting page.
std::vector<Refusal> Refusals()
{
    return {
        {"empty radius",
         [](TPagesDlg& d) { PageOf<ui::PenPrintPage>(d, 2).SaEdit[4]->setText(QString()); },
         u"ペン・印刷", ui::NotARealNumberMessage(QString())},
        {"JWC pen cell",
         [](TPagesDlg& d) {
             // The text is typed at cell (1, 3) and the current cell is then moved to (1, 1). OK
             // thus has to find the bad value in a cell that is no longer being edited.
             auto& p = PageOf<ui::ExchangePage>(d, 6);
             p.CtrlGrid2->SetCurrent(1, 3);
             p.CtrlGrid2Edit->setCurrentText(QStringLiteral("x"));
             p.CtrlGrid2->SetCurrent(1, 1);
         },
         u"Ryj･jw・dxf", ui::NotAnIntegerMessage(QStringLiteral("x"))},
        {"style width",
         [](TPagesDlg& d) {
             // 70000 is a whole number, yet the not-an-integer message is expected. This case is
             // about a value too large for the field, not about text that fails to parse.
             PageOf<ui::TextStylePage>(d, 1).CtrlGrid1->SetCells(1, 4, QStringLiteral("70000"));
         },
         u"文字・印刷", ui::NotAnIntegerMessage(QStringLiteral("70000"))},
    };
}

// Runs the dialog without a main window: `win` carries the settings record and `box` is a canvas
// on a fake host. Message boxes are recorded instead of shown, so a test can read what the user
// would have been told.
struct WholeDialog : mainwindow_test::SettingsFixture {
    FakeCanvasHost host;
    platform::MessageBoxRecorder messages;
    std::unique_ptr<platform::ProgramFolderOverride> folder;
    std::unique_ptr<TPagesDlg> dlg;

    void SetUp() override
    {
        // The order matters. The canvas needs the base fixture's registry and services, the
        // settings record is filled from the canvas, and the dialog is built last so that its
        // pages start from that record.
        SettingsFixture::SetUp();
        box = std::make_unique<TcadBox>(registry, services, &host);
        // Points the program folder at the temporary directory, so that the settings written by
        // registration land there and not beside the real program.
        folder = std::make_unique<platform::ProgramFolderOverride>(dir.path());
        win.DriveKakikomi = true;
        // Pens count from 1, so entry 0 is left alone. Pen 3 gets 0.3 and pen 10 gets 1.0; one
        // decimal is what the radius fields are given as text, so no digits are lost on the way
        // through.
        for (size_t p = 1; p <= 10; ++p)
            box->Pen_Tenkei[p] = static_cast<float>(p) / 10.0f;
        ui::ini_load_set(win, *box); // `sd` as at start-up
        open();
    }
    void TearDown() override
    {
        // The dialog was built on `win` and the canvas, so it goes first, then the canvas, then
        // the folder override. The base fixture is torn down last because the others were set up
        // on top of it.
        dlg.reset();
        box.reset();
        folder.reset();
        SettingsFixture::TearDown();
    }
    void open()
    {
        // The new dialog is constructed before the old one is destroyed by the assignment.
        // References taken from page() belong to the old dialog and dangle afterwards, so they
        // must be fetched again after each open().
        dlg = std::make_unique<TPagesDlg>(nullptr, win, *box, model::ProgramWideRecords(),
                                          QPoint(10, 20));
    }
    template <class P>
    P& page(int sheet)
    {
        return PageOf<P>(*dlg, sheet);
    }
    QString currentCaption() const
    {
        return dlg->PageControl1->tabText(dlg->PageControl1->currentIndex());
    }
    void answer(const QString& name)
    {
        // An empty name stands for a cancelled chooser. The answer is stored in the current dialog
        // only, so it has to be given again after open(). The name is captured by value and may be
        // a temporary.
        dlg->chooser = [name](QWidget*, const ui::FileChooserRequest&) {
            return ui::FileChooserAnswer{!name.isEmpty(), name};
        };
    }
};

TEST_F(WholeDialog, EverySheetAtItsNumberAndCaption)
{
    const std::pair<int, const char16_t*> sheets[] = {
        {1, u"文字・印刷"}, {2, u"ペン・印刷"}, {3, u"画面"}, {4, u"ペイント"},
        {5, u"旧形式設定ファイル"}, {6, u"Ryj･jw・dxf"}, {7, u"コマンド"}, {8, u"画像"},
        {9, u"設定ファイル"}};
    // Stops the test if the count is wrong, since the loop below reads nine tabs by index. Tab
    // index i belongs to sheet number i + 1: index 4 is sheet 5.
    ASSERT_EQ(dlg->PageControl1->count(), 9);
    for (int i = 0; i < 9; ++i) {
        const auto [number, caption] = sheets[i];
        EXPECT_EQ(dlg->PageControl1->tabText(i), QString::fromUtf16(caption)) << number;
        EXPECT_EQ(dlg->PageControl1->widget(i), dlg->sheet(number)) << number;
        EXPECT_TRUE(ui::HasBasicSettingsSheet(number));
    }
    EXPECT_NE(dynamic_cast<ui::TextStylePage*>(dlg->sheet(1)), nullptr);
    EXPECT_NE(dynamic_cast<ui::PenPrintPage*>(dlg->sheet(2)), nullptr);
    EXPECT_NE(dynamic_cast<ui::ScreenPage*>(dlg->sheet(3)), nullptr);
    EXPECT_NE(dynamic_cast<ui::PaintPage*>(dlg->sheet(4)), nullptr);
    EXPECT_NE(dynamic_cast<ui::ExchangePage*>(dlg->sheet(6)), nullptr);
    EXPECT_NE(dynamic_cast<ui::PicturePage*>(dlg->sheet(8)), nullptr);

    struct Case {
        BasicSettingsMode mode;
        QStringList tabs;
        const char16_t* current;
        const char16_t* caption;
    };
    // Each row gives the tabs a mode leaves visible, the page it starts on and the window title.
    // The full dialog hides sheet 5, the older settings file, which appears only among the paint
    // colours.
    const Case modes[] = {
        {BasicSettingsMode::All,
         {u"文字・印刷"_qs, u"ペン・印刷"_qs, u"画面"_qs, u"ペイント"_qs, u"Ryj･jw・dxf"_qs,
          u"コマンド"_qs, u"画像"_qs, u"設定ファイル"_qs},
         u"文字・印刷", u"基本設定"},
        {BasicSettingsMode::PaintColours,
         {u"ペイント"_qs, u"旧形式設定ファイル"_qs, u"設定ファイル"_qs}, u"ペイント", u"ﾍﾟｲﾝﾄ色"},
        {BasicSettingsMode::PenWidths, {u"ペン・印刷"_qs}, u"ペン・印刷", u"線幅設定"},
        {BasicSettingsMode::Pictures, {u"画像"_qs}, u"画像", u"画像設定"},
    };
    // Set before the dialogs are built. The value differs from the first tab, so finding index 6
    // shows that the paint page follows the canvas's write group, even in modes where that page is
    // hidden.
    box->FWriteGrupe_No = 6;
    for (const Case& c : modes) {
        // A fresh dialog for each mode keeps the tabs hidden by one mode from affecting the next.
        open();
        dlg->OpenAs(c.mode);
        EXPECT_EQ(VisibleTabs(*dlg), c.tabs);
        EXPECT_EQ(currentCaption(), QString::fromUtf16(c.current));
        EXPECT_EQ(dlg->windowTitle(), QString::fromUtf16(c.caption));
        EXPECT_EQ(page<ui::PaintPage>(4).TabControl1->currentIndex(), 6); // the write group
    }
}

// Placed where the screen leaves less room than the pages take (700 x 560
// to its right and below), the pages scroll and the dialog with OK and
// Cancel stays on the screen; the place is kept.
TEST_F(WholeDialog, StaysWithinTheScreenAtItsPlace)
{
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect's bottom right corner is the last pixel inside it. On an available area of 1920 x 1080
    // at the origin that is (1919, 1079), so the dialog is placed at (1219, 519).
    const QPoint place = avail.bottomRight() - QPoint(700, 560);
    dlg = std::make_unique<TPagesDlg>(nullptr, win, *box, model::ProgramWideRecords(), place);
    dlg->OpenAs(BasicSettingsMode::All);
    const QSize pages = dlg->PageControl1->sizeHint();
    // If the pages fitted into the space, the checks below would pass without any scrolling, so
    // the test insists on its own precondition.
    ASSERT_TRUE(pages.width() > 700 || pages.height() > 560);
    dlg->show();
    // The window system may still move or resize the window while it is being shown, so positions
    // are read only after it is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    EXPECT_EQ(dlg->pos(), place);
    // In Qt pos() includes the window frame while geometry() is the client area without it, which
    // is why the place and the containment are checked with different calls.
    EXPECT_TRUE(avail.contains(dlg->geometry()))
        << dlg->geometry().right() << "," << dlg->geometry().bottom() << " in " << avail.right()
        << "," << avail.bottom();
    // The dialog can lie inside the screen while a button is pushed out of its layout, so both
    // buttons are measured in screen coordinates. The casts give the two pointers one common type
    // for the list.
    for (QWidget* button : {static_cast<QWidget*>(dlg->OKBtn), static_cast<QWidget*>(dlg->Button1)})
        EXPECT_TRUE(avail.contains(QRect(button->mapToGlobal(QPoint()), button->size())));
    dlg->reject();
}

TEST_F(WholeDialog, StylePrintColourButtonColoursItsColumnWithOneChoice)
{
    ScriptedColours colours;
    colours.answer = 0x2468AC;
    auto& styles = page<ui::TextStylePage>(1);
    // A colour on the pen page, noted before the click. It must be the same afterwards, so the
    // style page's button is shown to leave its neighbour alone.
    const auto pens = page<ui::PenPrintPage>(2).Shape34[0]->Colour();
    styles.SpeedButton31->click();
    EXPECT_EQ(colours.opened, 1);
    for (ui::ColourBox* b : styles.PrintColour)
        EXPECT_EQ(b->Colour(), 0x2468ACu);
    EXPECT_EQ(page<ui::PenPrintPage>(2).Shape34[0]->Colour(), pens);
}

// Registration and the settings-file save fill a record of their own: only
// OK puts the print modes into the running canvas.
TEST_F(WholeDialog, OnlyOkPutsThePrintModesIntoTheCanvas)
{
    // Both modes start at 0 and the dialog is opened again to read them, so that the 1 and 3
    // chosen below are real changes.
    box->FPrintSeniro = 0;
    box->FPrintMoziiro = 0;
    open();
    auto& pens = page<ui::PenPrintPage>(2);
    pens.RadioGroup3->button(1)->click();
    pens.RadioGroup2->button(3)->click();
    // The combo box counts from 0 and the canvas from 1: index 19 has to arrive as 20 in
    // FPrintMozino.
    pens.ComboBox16->setCurrentIndex(19);
    // Taken after the page edits but before the two button handlers, so the later comparison shows
    // what those handlers do to the record.
    const Image before(win.sd);

    dlg->Button6Click();
    dlg->Button7Click();
    ASSERT_TRUE(messages.boxes().empty());
    // Any *.ini in the temporary folder is accepted, so the test does not depend on the exact name
    // of the registration file.
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("rycad.ini")) ||
                !QDir(dir.path()).entryList({"*.ini"}).isEmpty());
    EXPECT_EQ(box->FPrintSeniro, 0);
    EXPECT_EQ(box->FPrintMoziiro, 0);
    EXPECT_EQ(Image(win.sd), before) << FirstDifference(Image(win.sd), before);

    // The same edits that the two handlers above left out of the canvas now reach it, which shows
    // that the earlier zeros were not due to the edits being lost.
    dlg->OKBtnClick();
    EXPECT_EQ(box->FPrintSeniro, 1);
    EXPECT_EQ(box->FPrintMoziiro, 3);
    EXPECT_EQ(box->FPrintMozino, 20);
}

// A bad field shows its page, focuses it, tells the message and applies
// nothing; the dialog stays open.
TEST_F(WholeDialog, ARefusedFieldShowsItsPageAndChangesNothing)
{
    const std::vector<Refusal> cases = Refusals();
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new dialog; otherwise the field spoiled by the case before would
        // be refused first and give the wrong message.
        open();
        dlg->OpenAs(BasicSettingsMode::All);
        // Sheet 7 is not the page of any refusal, so the caption checked after OK can only be
        // right if the dialog itself switched pages.
        dlg->PageControl1->setCurrentWidget(dlg->sheet(7));
        c.spoil(*dlg);
        // Snapshots are taken after spoiling and just before OK. They cover the record and the
        // canvas separately, since OK writes to both.
        const Image sd(win.sd);
        const TRRmoziretu2 styles = box->FMyMoziRetu;
        const auto radii = box->Pen_Tenkei;
        messages.clear();
        dlg->OKBtnClick();
        ASSERT_EQ(messages.boxes().size(), 1u);
        EXPECT_EQ(messages.boxes()[0].text, c.message);
        EXPECT_EQ(currentCaption(), QString::fromUtf16(c.sheet));
        // QDialog::Accepted is 1, so a result of 0 shows that OK did not accept the dialog.
        EXPECT_EQ(dlg->result(), 0); // still open
        EXPECT_EQ(Image(win.sd), sd) << FirstDifference(Image(win.sd), sd);
        EXPECT_EQ(box->FMyMoziRetu, styles);
        EXPECT_EQ(box->Pen_Tenkei, radii);
        // The save and the registration refuse it likewise, writing nothing.
        answer(dir.filePath("x.rop2"));
        EXPECT_FALSE(page<ui::SettingsFilePage>(9).Button9Click());
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("x.rop2")));
        EXPECT_EQ(Image(win.sd), sd) << FirstDifference(Image(win.sd), sd);
    }
}

// The radius of every pen goes to the file and comes back on its own pen.
TEST_F(WholeDialog, SettingsFileKeepsEveryPensRadiusOnItsPen)
{
    auto& pens = page<ui::PenPrintPage>(2);
    // Gives each pen a value of its own, from 0.5 for pen 1 to 1.4 for pen 10, so a shift by one
    // would show. SaEdit counts from 0 and the record from 1: SaEdit[3] holds 0.8 and must be
    // found at Pen_tenkei[4].
    for (size_t k = 0; k < 10; ++k)
        pens.SaEdit[k]->setText(QString::number(0.5 + 0.1 * static_cast<double>(k), 'f', 1));
    answer(dir.filePath("radii.rop2"));
    ASSERT_TRUE(page<ui::SettingsFilePage>(9).Button9Click());
    const QByteArray bytes = mainwindow_test::ReadFile(dir.filePath("radii.rop2"));
    Tsyoki_data read;
    ASSERT_EQ(model::ReadBasicSettingsFile(bytes, read), model::BasicSettingsFileRead::Read);
    for (size_t p = 1; p <= 10; ++p)
        EXPECT_FLOAT_EQ(read.Pen_Tenkei[p], 0.5f + 0.1f * static_cast<float>(p - 1)) << p;

    // 0.1 is none of the saved values, so the fields can show the right text afterwards only if
    // opening the file put it there.
    for (TSaEdit* e : pens.SaEdit)
        e->setText(QStringLiteral("0.1"));
    ASSERT_TRUE(page<ui::SettingsFilePage>(9).Button8Click());
    for (size_t k = 0; k < 10; ++k)
        EXPECT_EQ(pens.SaEdit[k]->text(), QString::number(0.5 + 0.1 * static_cast<double>(k), 'f', 1))
            << "pen " << k + 1;
}

TEST_F(WholeDialog, SettingsFileSavedThenOpenedRestoresTheWholeDialog)
{
    auto& styles = page<ui::TextStylePage>(1);
    auto& pens = page<ui::PenPrintPage>(2);
    auto& screen = page<ui::ScreenPage>(3);
    auto& paint = page<ui::PaintPage>(4);
    styles.CtrlGrid1->SetCells(2, 3, QStringLiteral("44")); // height of style 3
    styles.ScreenFont[4]->setText(QStringLiteral(u"ＭＳ 明朝"));
    styles.ScreenColour[1]->SetColour(0x010203);
    styles.ScreenOwnFont[0]->setText(QStringLiteral("Own"));
    pens.Shape1[0]->SetColour(0x0A0B0C);
    // The width set is chosen before the width is typed, because the ten spin boxes show one set
    // at a time. With set 2 selected, SpinEdit[3] belongs to spen_w[2 * 10 + 3], that is entry 23.
    pens.RadioGroup6->button(2)->click();
    pens.SpinEdit[3]->setValue(17);
    screen.Shape21->SetColour(0x112233);
    screen.CheckBox9->setChecked(!screen.CheckBox9->isChecked());
    // Paint settings are written straight into the dialog's working record. Mykoment holds three
    // texts for each group, so the middle one of group 9 is entry 28.
    dlg->work().HBetanuri[9].leiya_e = 0x445566;
    dlg->work().Mykoment[9 * 3 + 1] = QStringLiteral("e9.png");
    answer(dir.filePath("all.rop2"));
    ASSERT_TRUE(page<ui::SettingsFilePage>(9).Button9Click());
    // Copied once the save has succeeded; this is the record that OK in the second dialog has to
    // reproduce.
    const Tsyoki_data saved = win.sd;

    // Another dialog from a different state opens the file.
    open();
    // The first dialog is gone after open(), and with it the pages behind `styles` and `pens`, so
    // the pages are fetched anew.
    auto& styles2 = page<ui::TextStylePage>(1);
    auto& pens2 = page<ui::PenPrintPage>(2);
    answer(dir.filePath("all.rop2"));
    ASSERT_TRUE(page<ui::SettingsFilePage>(9).Button8Click());
    EXPECT_EQ(styles2.CtrlGrid1->Cells(2, 3), QStringLiteral("44"));
    EXPECT_EQ(styles2.ScreenFont[4]->text(), QStringLiteral(u"ＭＳ 明朝"));
    EXPECT_EQ(styles2.ScreenColour[1]->Colour(), 0x010203u);
    EXPECT_EQ(dlg->work().MkobetuFont.fontname[1], QStringLiteral("Own"));
    EXPECT_EQ(pens2.Shape1[0]->Colour(), 0x0A0B0Cu);
    // The file brings the widths of every set, but the page shows set 0 again. The 17 typed into
    // set 2 is therefore looked for in the working record and not in a spin box.
    EXPECT_EQ(pens2.RadioGroup6->checkedId(), 0); // back at "設定 1"
    EXPECT_EQ(dlg->work().spen_w[2 * 10 + 3], 17);
    EXPECT_EQ(page<ui::ScreenPage>(3).Shape21->Colour(), 0x112233u);
    EXPECT_EQ(dlg->work().HBetanuri[9].leiya_e, 0x445566u);
    EXPECT_EQ(dlg->work().Mykoment[9 * 3 + 1], QStringLiteral("e9.png"));
    (void)paint;

    // OK with what was opened gives the record that was saved, but for the
    // width set in use, which a file opens on set 1.
    dlg->OKBtnClick();
    Tsyoki_data expected = saved;
    expected.pwno = 0;
    // With set 0 in use, pen k + 1 takes its width from spen_w[k]. Pen 4 thus gets entry 3, not
    // the 17 at entry 23.
    for (size_t k = 0; k < 10; ++k)
        expected.Pen_width[k + 1] = static_cast<uint8_t>(saved.spen_w[k]);
    EXPECT_EQ(Image(win.sd), Image(expected)) << FirstDifference(Image(win.sd), Image(expected));
    EXPECT_EQ(win.sd.DridoL1, saved.DridoL1);
}

// An older-layout file reaches the pages its parts belong to; the parts the
// dialog's fixed choice leaves out change nothing.
TEST_F(WholeDialog, OlderLayoutFileReachesItsPages)
{
    mainwindow_test::WriteFile(dir.filePath("old.rop2"), basic_settings_test::OlderFile(true));
    // The same bytes are read separately by the model's reader, so the expected values come from
    // the file's contents and are not copied into the test.
    model::OlderBasicSettings file;
    ASSERT_TRUE(model::ReadOlderBasicSettingsFile(basic_settings_test::OlderFile(true), true, file));
    dlg->OpenAs(BasicSettingsMode::PaintColours);
    auto& styles = page<ui::TextStylePage>(1);
    auto& pens = page<ui::PenPrintPage>(2);
    // Style height, font and pen radius are noted before the file is opened; they are the parts
    // that must stay as they were.
    const QString height = styles.CtrlGrid1->Cells(2, 1);
    const QString font = styles.ScreenFont[0]->text();
    const QString radius = pens.SaEdit[0]->text();

    answer(dir.filePath("old.rop2"));
    ASSERT_TRUE(page<ui::SettingsFilePage>(5).Button3Click());
    for (size_t k = 0; k < 10; ++k) {
        EXPECT_EQ(styles.ScreenColour[k]->Colour(), file.styleColours[k]) << k;
        EXPECT_EQ(pens.Shape1[k]->Colour(), file.penColours[k]) << k;
        // The spin boxes are expected to hold 1 to 60, so file widths outside that range arrive at
        // the nearest limit: 0 would show as 1 and 75 as 60.
        EXPECT_EQ(pens.SpinEdit[k]->value(), std::clamp(file.printWidths[k], 1, 60)) << k;
    }
    EXPECT_EQ(page<ui::ScreenPage>(3).Shape21->Colour(), file.background);
    EXPECT_EQ(dlg->work().HBetanuri[15].leiya_f2, file.fills[15].leiya_f2);
    EXPECT_EQ(styles.CtrlGrid1->Cells(2, 1), height);
    EXPECT_EQ(styles.ScreenFont[0]->text(), font);
    EXPECT_EQ(pens.SaEdit[0]->text(), radius);

    // The page values now go on to the canvas, whose pens and styles count from 1: file entry 0 is
    // compared with entry 1 there.
    dlg->OKBtnClick();
    EXPECT_EQ(box->Color, file.background);
    EXPECT_EQ(box->Pen_color[1], file.penColours[0]);
    EXPECT_EQ(box->FMyMoziRetu[1].col, file.styleColours[0]);
}

// ---- Through the main window ----

struct MainWindowDialog : mainwindow_test::WindowTest {
    // Runs `script` on the basic-settings dialog once its modal loop runs.
    static void WhenShown(std::function<void(TPagesDlg&)> script)
    {
        // Must be called before the action is triggered. The trigger blocks in the dialog's modal
        // loop, and that loop fires the timer. Variables the script captures by reference stay
        // alive because the test function is still waiting in the trigger.
        QTimer::singleShot(0, [script] {
            TPagesDlg* d = nullptr;
            // The modal dialog is created inside the action, so the test has no pointer to it and
            // looks for a visible one among the top-level windows.
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* p = dynamic_cast<TPagesDlg*>(t); p && p->isVisible())
                    d = p;
            if (!d) {
                ADD_FAILURE() << "the dialog was not shown";
                return;
            }
            script(*d);
            // Without this the modal loop would never end and the test would hang instead of
            // failing.
            if (d->isVisible()) {
                ADD_FAILURE() << "the script left the dialog open";
                d->reject();
            }
        });
    }
    void SetUp() override
    {
        WindowTest::SetUp();
        w->resize(1000, 700);
        w->move(30, 40);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        QCoreApplication::processEvents(); // the canvas takes its size
    }
};

TEST_F(MainWindowDialog, BasicSettingsOkWithoutEditsChangesNothing)
{
    for (size_t p = 1; p <= 10; ++p)
        b->Pen_Tenkei[p] = static_cast<float>(p) / 10.0f; // one decimal
    // Comes after the radii are set, so that the record starts out agreeing with the canvas;
    // otherwise OK would rightly change something.
    ui::ini_load_set(*w, *b);
    // As the start-up reader leaves them.
    w->sd.syo_yosiNo = 7;
    w->sd.syo_MoziNo = 4;
    w->sd.Betanuri[3].filepath_f = QStringLiteral("f3.png");
    model::ProgramWideRecords().FillPicturePaths[3][2] = QStringLiteral("f3.png");
    const Image sd(w->sd);
    const TRRmoziretu2 styles = b->FMyMoziRetu;
    const auto colours = b->Pen_color;
    const auto widths = b->Pen_width;
    const auto radii = b->Pen_Tenkei;
    const TColor background = b->Color;
    const auto pictures = model::ProgramWideRecords().FillPicturePaths;
    const auto readOptions = model::ProgramWideRecords().ReadOptions;

    QPoint at;
    QString current, title;
    QPoint expected;
    WhenShown([&](TPagesDlg& d) {
        at = d.pos();
        // Worked out while the dialog is open, from where the main window really is; a window
        // manager need not have honoured the place asked for in SetUp.
        expected = QPoint(w->x() + 150, w->y() + 80);
        current = d.PageControl1->tabText(d.PageControl1->currentIndex());
        title = d.windowTitle();
        d.OKBtn->click();
    });
    w->Action[5]->trigger();
    EXPECT_EQ(at, expected);
    EXPECT_EQ(current, u"文字・印刷"_qs);
    EXPECT_EQ(title, u"基本設定"_qs);
    EXPECT_EQ(Image(w->sd), sd) << FirstDifference(Image(w->sd), sd);
    // These two numbers are checked by themselves, so the result does not depend on whether the
    // settings file carries them.
    EXPECT_EQ(w->sd.syo_yosiNo, 7);
    EXPECT_EQ(w->sd.syo_MoziNo, 4);
    EXPECT_EQ(b->FMyMoziRetu, styles);
    EXPECT_EQ(b->Pen_color, colours);
    EXPECT_EQ(b->Pen_width, widths);
    EXPECT_EQ(b->Pen_Tenkei, radii);
    EXPECT_EQ(b->Color, background);
    EXPECT_EQ(model::ProgramWideRecords().FillPicturePaths, pictures);
    EXPECT_EQ(model::ProgramWideRecords().ReadOptions.fontNames, readOptions.fontNames);
    EXPECT_EQ(model::ProgramWideRecords().ReadOptions.textColours, readOptions.textColours);
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(MainWindowDialog, NewScreenColourOfPenOneRepaintsCanvasAndWritePen)
{
    ui::ini_load_set(*w, *b);
    // Makes pen 1 the writing pen, so that its new colour must also appear on the main window's
    // pen button.
    b->FPencol = 1;
    ScriptedColours colours;
    colours.answer = 0x00FF00;
    // A line of pen 1 across the canvas.
    const double cy = mainwindow_test::LineAcrossTheView(*b);
    const int row = b->WorldToPixelY(cy);
    // Draws the line into the back buffer first, so that the old colour can be read there before
    // the dialog changes it.
    b->Paint_original(false);
    const QRgb green = qRgb(0, 255, 0);
    const int column = b->backBuffer.width() / 2;
    // TColor keeps red in the lowest byte and QRgb keeps it in the highest of its three, so the
    // bytes are taken apart: 0x0000FF becomes qRgb(255, 0, 0). The mask drops the alpha that qRgb
    // adds.
    ASSERT_EQ(b->backBuffer.pixel(column, row) & 0xFFFFFF,
              qRgb(b->Pen_color[1] & 0xFF, (b->Pen_color[1] >> 8) & 0xFF, b->Pen_color[1] >> 16) & 0xFFFFFF);
    WhenShown([&](TPagesDlg& d) {
        d.PageControl1->setCurrentWidget(d.sheet(2));
        auto* pens = dynamic_cast<ui::PenPrintPage*>(d.sheet(2));
        uitest::PressAndRelease(pens->Shape1[0], Qt::LeftButton);
        d.OKBtn->click();
    });
    w->Action[5]->trigger();
    EXPECT_EQ(colours.opened, 1);
    EXPECT_EQ(b->Pen_color[1], 0x00FF00u);
    EXPECT_EQ(w->MSpeedButton1->FSencolor, 0x00FF00u);
    // The pixel comparison means something only if the line still lies on the same row; a changed
    // view would make it read another place.
    ASSERT_EQ(b->WorldToPixelY(cy), row); // the same view
    EXPECT_EQ(b->backBuffer.pixel(column, row) & 0xFFFFFF, green & 0xFFFFFF);
}

TEST_F(MainWindowDialog, ARefusedFieldKeepsTheDialogOpenOnItsPage)
{
    ui::ini_load_set(*w, *b);
    for (const Refusal& c : Refusals()) {
        SCOPED_TRACE(c.name);
        const Image sd(w->sd);
        const TRRmoziretu2 styles = b->FMyMoziRetu;
        const auto radii = b->Pen_Tenkei;
        boxes.clear();
        QString current;
        bool open = false;
        WhenShown([&](TPagesDlg& d) {
            d.PageControl1->setCurrentWidget(d.sheet(7));
            c.spoil(d);
            d.OKBtn->click();
            // Read inside the script, right after OK was refused, because the dialog no longer
            // exists for the test once the trigger returns. Button1 then closes it so that the
            // modal loop can end.
            open = d.isVisible();
            current = d.PageControl1->tabText(d.PageControl1->currentIndex());
            d.Button1->click();
        });
        w->Action[5]->trigger();
        EXPECT_TRUE(open);
        EXPECT_EQ(current, QString::fromUtf16(c.sheet));
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, c.message);
        EXPECT_EQ(Image(w->sd), sd) << FirstDifference(Image(w->sd), sd);
        EXPECT_EQ(b->FMyMoziRetu, styles);
        EXPECT_EQ(b->Pen_Tenkei, radii);
    }
}

TEST_F(MainWindowDialog, PaintColoursAndImagePanelOpenTheirPages)
{
    b->FWriteGrupe_No = 3;
    QStringList tabs;
    QString current, title;
    // Starts at -1, which is no tab for the write group, so a script that did not run cannot pass
    // the check for 3.
    int group = -1;
    WhenShown([&](TPagesDlg& d) {
        tabs = VisibleTabs(d);
        current = d.PageControl1->tabText(d.PageControl1->currentIndex());
        title = d.windowTitle();
        group = dynamic_cast<ui::PaintPage*>(d.sheet(4))->TabControl1->currentIndex();
        d.Button1->click();
    });
    w->Action[65]->trigger();
    // Each tab named for what it holds: the older layout's files apart.
    EXPECT_EQ(tabs, (QStringList{u"ペイント"_qs, u"旧形式設定ファイル"_qs, u"設定ファイル"_qs}));
    EXPECT_EQ(current, u"ペイント"_qs);
    EXPECT_EQ(title, u"ﾍﾟｲﾝﾄ色"_qs);
    EXPECT_EQ(group, 3);

    // The image panel's "設定".
    int action = -1;
    // Finds the action that opens the panel in slot 14 from the program's own table, so the test
    // does not fix the action's number. The -1 shows whether one was found.
    for (const ui::PanelActionDef& p : ui::PanelActionTable())
        if (p.slot == 14)
            action = p.action;
    ASSERT_GE(action, 0);
    w->Action[static_cast<size_t>(action)]->trigger();
    auto* panel = dynamic_cast<ui::TFrame15*>(w->MyFrame[14]);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->SpeedButton9->isEnabled());
    // Emptied so that the tabs seen in the paint-colour dialog cannot be mistaken for those of the
    // next one.
    tabs.clear();
    WhenShown([&](TPagesDlg& d) {
        tabs = VisibleTabs(d);
        title = d.windowTitle();
        d.OKBtn->click();
    });
    panel->SpeedButton9->click();
    EXPECT_EQ(tabs, QStringList{u"画像"_qs});
    EXPECT_EQ(title, u"画像設定"_qs);
}

} // namespace

} // namespace basic_settings_whole_dialog_test
