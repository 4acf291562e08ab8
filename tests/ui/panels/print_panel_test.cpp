// The print panel on a canvas: its set-up, the scale from the menu and the
// box, the angle from the box, "度" and a measurement, the frame type and its
// sheet counts, the anchor picker, the paper set-up, the buttons that
// release the frame, a placed frame drawn again after a change under it,
// and its output: printed into a PDF file, one drawing or a list of files,
// copied as a picture or saved as one, and the whole drawing saved.

#include "ui/panel_canvas_fixture.h"
#include "print/print_fixture.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "model/layer_bar_state.h"
#include "model/native_file/ry_open_save.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "platform/printer_unit.h"
#include "print/print_services.h"
#include "print/sheet_printers.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/picker_boxes.h"
#include "ui/panels/panel_tools.h"
#include "ui/panels/print_panel.h"

#include <QFile>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMimeData>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <functional>
#include <memory>
#include <vector>

namespace print_panel_test {

namespace {

using ui::TFrame8;

// The base-point picker, the menus, the frame-type dialog, the printer
// set-up and the file chooser from a script.
class PrintPopups : public uitest::ScriptedBasePointPopups {
public:
    // The tag that Menu returns. A test sets it ahead of the click that opens the menu, as the
    // scale menu's test does with 70.
    int menuAnswer = -1;
    std::vector<QString> menuCaptions;
    std::vector<int> menuTags;
    int Menu(QPoint, std::span<const ui::PopupItem> items, int) override
    {
        // Separators are recorded like any other item, so an index in the lists is the item's
        // place in the menu. The lists are only added to: a second menu in the same test would
        // follow the first one's items.
        for (const ui::PopupItem& it : items) {
            menuCaptions.push_back(it.caption.toString());
            menuTags.push_back(it.tag);
        }
        return menuAnswer;
    }

    bool frameConfirmed = true;
    // The order is type, gap across, gap down, sheets across, sheets down. {3, 7, 9, 60, 40} asks
    // for type 3 with gaps of 7 and 9 and for 60 by 40 sheets.
    PrintFrameKind frameAnswer{0, 5, 5, 3, 3};
    PrintFrameKind frameSeen{};
    bool PrintFrameCount(QWidget*, QPoint, PrintFrameKind& kind) override
    {
        // Kept before the answer overwrites it, because kind goes both ways: it comes in with the
        // values the dialog opens with and goes out with the user's. Cancelled, it goes back
        // untouched.
        frameSeen = kind;
        if (frameConfirmed)
            kind = frameAnswer;
        return frameConfirmed;
    }

    // The set-up: confirmed, it prints into `pdf` on A4 at 600 dpi with
    // margins of 10 mm (a printable area of 190 by 277 mm).
    bool setupConfirmed = true;
    // Read when the set-up is confirmed, not when the panel opens, so a test may change the path
    // up to its click on the set-up button.
    QString pdf;
    int setups = 0;
    bool PrinterSetup(QWidget*, platform::TNkPrinter& printer) override
    {
        ++setups;
        if (!setupConfirmed)
            return false;
        // Nothing of the printer is touched before this point, so a cancelled set-up leaves it as
        // it was.
        printer.SetPdfFile(pdf);
        printer.SetResolution(600);
        printer.SetPageSize(QPageSize(QPageSize::A4));
        printer.SetLandscape(false);
        printer.SetMargins(QMarginsF(10, 10, 10, 10));
        return true;
    }

    // As it stands by default, the answer counts as a cancelled chooser. {true, path} is a
    // confirmed choice.
    ui::FileChooserAnswer fileAnswer;
    ui::FileChooserRequest fileSeen;
    ui::FileChooserAnswer ChooseFile(QWidget*, const ui::FileChooserRequest& request) override
    {
        fileSeen = request;
        return fileAnswer;
    }
};

// Holds what a panel borrows: the printer, the clipboard and the popups are handed over as plain
// pointers. The tests keep the panel in a local variable, so it is gone before these members are.
// Links and canvas settings a test wants the panel to start with must be set before open().
class PrintPanel : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the lines below already work on its canvas and store.
        PanelCanvasTest::SetUp();
        print::RegisterPrintPrimitives(canvas.services);
        // The print job's title comes from this name. The printing test reads it back from the
        // PDF.
        QGuiApplication::setApplicationDisplayName(QStringLiteral("RyCAD"));
        // Fills the store with the lists that the scale and angle boxes take over in FirstLayout.
        // The set-up test counts on their entries.
        store.combo_data_default();
        // A fatal failure in SetUp keeps the test body from running, so no test writes to a path
        // in a folder that could not be made.
        ASSERT_TRUE(dir.isValid());
        popups.pdf = dir.filePath(QStringLiteral("out.pdf"));
        printer = std::make_unique<platform::TNkPrinter>();
        links.printer = printer.get();
        links.clipboard = &clip;
        // Pauses end as soon as the event loop comes round.
        links.pause = [](int, std::function<void()> next) { QTimer::singleShot(0, next); };
    }

    // Builds a new panel over the same canvas at each call. Scale, anchor, frame type and sheet
    // counts live on the canvas and pass from one panel to the next; the frame's angle starts at 0
    // again.
    std::unique_ptr<TFrame8> open()
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.popups = &popups;
        auto p = std::make_unique<TFrame8>(c, links);
        p->FirstLayout(store);
        return p;
    }

    // A small page: 40 by 30 millimetres at scale 1, so the frame lies on
    // the 200 by 100 millimetre canvas.
    void smallPage() { print::PrintSet(box(), 600, 600, 40, 30, 1, 709); }

    // The pointer comes to world (x, y) and clicks: the frame is placed there.
    void place(double x, double y, ShiftState s = ssLeft)
    {
        // The move comes first so that the frame hangs at the point when the click arrives there.
        // With ssRight the same steps release a frame already placed.
        canvas.Move(x, y);
        canvas.Click(x, y, s);
    }

    // copy() gives an image with its own pixels, so drawing into the back buffer later does not
    // change a picture taken for comparison.
    QImage screen() { return box().backBuffer.copy(); }

    // This and outputsDisabled each ask about all four buttons and are not each other's negation.
    // With three buttons on and one off both return false, so a half-switched row fails whichever
    // of them a test expects.
    static bool outputsEnabled(const TFrame8& p)
    {
        return p.SpeedButton1->isEnabled() && p.SpeedButton8->isEnabled() &&
               p.SpeedButton4->isEnabled() && p.SpeedButton16->isEnabled();
    }
    static bool outputsDisabled(const TFrame8& p)
    {
        return !p.SpeedButton1->isEnabled() && !p.SpeedButton8->isEnabled() &&
               !p.SpeedButton4->isEnabled() && !p.SpeedButton16->isEnabled();
    }
    bool framePlaced() { return box().FB_Switch == _Bswitch::on1; }

    // Runs the event loop until the job is gone, for at most 20 seconds. The loop has to turn
    // because the pauses end through timers. After a timeout the test is marked failed but goes
    // on.
    void waitForJob(const TFrame8& p)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return p.Job() == nullptr; }, 20000));
    }

    // Declared first and so destroyed last: the folder and the PDF in it are removed after the
    // printer and the links are gone.
    QTemporaryDir dir;
    PrintPopups popups;
    std::unique_ptr<platform::TNkPrinter> printer;
    // Must stand ahead of clip, which is built on it; members are constructed in the order of
    // their declaration.
    platform::MemoryClipboardBackend memory;
    platform::Clipboard clip{memory};
    ui::PrintPanelLinks links;
    platform::MessageBoxRecorder messages;
};

TEST_F(PrintPanel, SetUpShowsTheCanvasSettingsAndStartsTheFrameCommand)
{
    // These are set before open() because the panel takes its first values from the canvas. None
    // of them is what an untouched box would be expected to show, and the 30 degrees are there to
    // be reset.
    box().FPrintbairitu = 0.7;
    box().SunPo.P_kiten = 6;
    box().SunPo.pri_kakudo = 30;
    box().FPrintKaiten = true;
    auto p = open();

    EXPECT_EQ(box().FButonType, dtprintsen);
    EXPECT_EQ(box().SunPo.pri_kakudo, 0) << "every panel starts with an upright frame";
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("70"));
    EXPECT_EQ(p->SpinEdit1->value(), 70);
    EXPECT_EQ(p->ComboCalc2->currentText(), QStringLiteral("0"));
    EXPECT_EQ(p->ComboBox1->currentIndex(), 6);
    EXPECT_TRUE(p->SpeedButton3->isChecked());
    EXPECT_TRUE(p->HookInstalled());
    EXPECT_FALSE(p->ren_pri_han);
    EXPECT_TRUE(outputsDisabled(*p));
    EXPECT_FALSE(p->SpeedButton5->isEnabled()) << "範囲変更 waits for a paper set-up";
    // The box lists of the store's defaults.
    ASSERT_EQ(p->ComboCalc1->count(), 10); // the value committed stands first
    EXPECT_EQ(p->ComboCalc1->itemText(0), QStringLiteral("70"));
    EXPECT_EQ(p->ComboCalc2->itemText(p->ComboCalc2->count() - 1), QStringLiteral("-60"));

    // The visible row in its order, and the hidden controls.
    const std::vector<std::pair<QWidget*, const char*>> row = {
        {p->SpeedButton15, "F選択"},  {p->SpeedButton14, "枠"},
        {p->SpeedButton12, "ﾋﾟｯﾁ"},  {p->SpeedButton9, "線幅"},
        {p->SpeedButton2, "用紙ｻｲｽﾞ設定"}, {p->SpeedButton1, "印刷実行"},
        {p->SpeedButton5, "範囲変更"}, {p->SpeedButton3, "90°回転"},
        {p->SpeedButton13, "倍率"},   {p->ComboCalc1, ""},
        {p->Label1, "%"},             {p->Label3, "基点"},
        {p->ComboBox1, ""},           {p->SpeedButton8, "枠書込"},
        {p->SpeedButton10, "角度取得"}, {p->ComboCalc2, ""},
        {p->SpeedButton11, "度"},     {p->SpeedButton4, "ｸﾘｯﾌﾟ出力"}};
    // The panel is never shown, so its layout is run by hand. Without this the controls would not
    // have the positions compared below.
    p->resize(p->sizeHint());
    p->layout()->activate();
    int left = -1;
    for (const auto& [w, caption] : row) {
        // The casts sort the row by kind: only tool buttons and labels have their text compared.
        // The two boxes match neither and carry an empty caption.
        if (auto* b = qobject_cast<QToolButton*>(w)) {
            EXPECT_EQ(b->text(), QString::fromUtf8(caption));
        }
        if (auto* l = qobject_cast<QLabel*>(w)) {
            EXPECT_EQ(l->text(), QString::fromUtf8(caption));
        }
        // Each control must start strictly to the right of the one before, which checks the order
        // without fixing a position in pixels.
        EXPECT_GT(w->x(), left) << caption;
        left = w->x();
        // isHidden() tells whether the control itself was hidden. isVisible() would be false for
        // every one of them, as the panel has no window on the screen.
        EXPECT_FALSE(w->isHidden()) << caption;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{p->SpeedButton16, p->SpeedButton7, p->SpeedButton6})
        EXPECT_TRUE(w->isHidden());
    // The spin box is still there and keeps the scale, but it is no part of the strip.
    EXPECT_FALSE(ui::InStrip(p->SpinEdit1));
    // A hint with a leading bar goes to the status bar only.
    EXPECT_TRUE(p->SpeedButton1->toolTip().isEmpty());
    EXPECT_EQ(p->SpeedButton1->statusTip(), QStringLiteral("印刷実行"));
    EXPECT_EQ(p->SpeedButton13->toolTip(), QStringLiteral("倍率選択"));
}

TEST_F(PrintPanel, TheScaleMenuSetsTheScaleAndReleasesTheFrame)
{
    smallPage();
    auto p = open();
    place(60, 50);
    ASSERT_TRUE(framePlaced());
    ASSERT_TRUE(outputsEnabled(*p));

    // The tag of a menu item is the percentage itself, so this answer picks the item at index 3.
    popups.menuAnswer = 70;
    p->SpeedButton13->click();
    // Twelve with the separator counted. The assertion also guards the indexing below, which goes
    // up to 8.
    ASSERT_EQ(popups.menuCaptions.size(), 12u);
    EXPECT_EQ(popups.menuCaptions[3], QStringLiteral("A2→A3  A3→A4  70%"));
    EXPECT_EQ(popups.menuTags[3], 70);
    EXPECT_EQ(popups.menuTags[7], ui::SeparatorTag);
    EXPECT_EQ(popups.menuCaptions[8], QStringLiteral("A4→A2  B5→A3  200%"));

    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("70"));
    EXPECT_EQ(p->ComboCalc1->itemText(0), QStringLiteral("70")) << "committed to the list";
    EXPECT_EQ(box().FPrintbairitu, 0.7);
    EXPECT_EQ(p->SpinEdit1->value(), 70);
    // A frame placed at the old scale would no longer match what prints, so the menu lets it go
    // and the outputs wait for a new one.
    EXPECT_FALSE(framePlaced());
    EXPECT_TRUE(outputsDisabled(*p));
}

// The limits are 25 and 500 percent: 20 becomes 25 and 600 becomes 500, while 82 passes as typed.
// A sum is worked out first, so 40+30 gives 70, and a fraction is rounded, so 99.6 gives 100. The
// box then shows the value kept, not the text typed.
TEST_F(PrintPanel, TypedScalesAreKeptWithinWhatThePrinterTakes)
{
    struct Case {
        const char* typed;
        int percent;
        const char* shown;
    } const cases[] = {
        {"20", 25, "25"},    {"600", 500, "500"}, {"82", 82, "82"},
        {"40+30", 70, "70"}, {"99.6", 100, "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new panel for each case, while the canvas still has the scale of the case before.
        auto p = open();
        type(p->ComboCalc1, QString::fromUtf8(c.typed));
        enter(p->ComboCalc1);
        EXPECT_EQ(p->SpinEdit1->value(), c.percent);
        // This comparison allows a difference in the last places. 70 * 0.01 comes out as
        // 0.7000000000000001 and not as 0.7, so an exact one would depend on how the scale was
        // worked out.
        EXPECT_DOUBLE_EQ(box().FPrintbairitu, c.percent * 0.01);
        EXPECT_EQ(p->ComboCalc1->currentText(), QString::fromUtf8(c.shown));
    }
}

TEST_F(PrintPanel, TheSpinBoxSetsTheScaleWithoutReleasingTheFrame)
{
    smallPage();
    auto p = open();
    place(60, 50);
    p->SpinEdit1->setValue(150);
    // setValue() does not emit editingFinished, which a user causes by Enter or by leaving the
    // box, so the test emits it.
    emit p->SpinEdit1->editingFinished();
    EXPECT_EQ(box().FPrintbairitu, 1.5);
    // Unlike the scale menu, this way to the scale keeps the frame in place and the outputs on.
    EXPECT_TRUE(framePlaced());
    EXPECT_TRUE(outputsEnabled(*p));
}

TEST_F(PrintPanel, TheAngleFromTheBoxTheButtonAndAMeasurement)
{
    auto p = open();
    type(p->ComboCalc2, QStringLiteral("30"));
    EXPECT_EQ(box().SunPo.pri_kakudo, 30) << "taken on every key release";
    enter(p->ComboCalc2);
    EXPECT_EQ(box().SunPo.pri_kakudo, 30);

    p->SpeedButton11->click(); // 度
    EXPECT_EQ(box().SunPo.pri_kakudo, 0);
    EXPECT_EQ(p->ComboCalc2->currentText(), QStringLiteral("0"));

    // A measured angle is folded into [0, 360) once.
    box().SunPo.H_kakudo = 370;
    notice(canvas_notice::ValueTaken);
    // One full turn is taken off or added: 370 - 360 gives 10, and below -30 + 360 gives 330. The
    // result is also committed to the head of the box's list.
    EXPECT_EQ(p->ComboCalc2->currentText(), QStringLiteral("10"));
    EXPECT_EQ(p->ComboCalc2->itemText(0), QStringLiteral("10"));
    EXPECT_EQ(box().SunPo.pri_kakudo, 10);
    // The measurement is used up once taken, so a later notice cannot apply it again.
    EXPECT_EQ(box().SunPo.H_kakudo, 0);
    box().SunPo.H_kakudo = -30;
    notice(canvas_notice::ValueTaken);
    EXPECT_EQ(box().SunPo.pri_kakudo, 330);
}

TEST_F(PrintPanel, AFrameOfSheetsAcrossAndDownIsNeverTurned)
{
    // Type 3 is the frame with sheet counts. It is set before the panel opens, so the rule must
    // hold without the dialog having been used.
    box().Fprint_htyp = 3;
    auto p = open();
    type(p->ComboCalc2, QStringLiteral("30"));
    enter(p->ComboCalc2);
    // The typed 30 is refused by falling back to 0, in the canvas and in the box alike, so the two
    // never disagree.
    EXPECT_EQ(box().SunPo.pri_kakudo, 0);
    EXPECT_EQ(p->ComboCalc2->currentText(), QStringLiteral("0"));

    box().SunPo.H_kakudo = 45;
    notice(canvas_notice::ValueTaken);
    EXPECT_EQ(box().SunPo.pri_kakudo, 0);
    EXPECT_EQ(p->ComboCalc2->currentText(), QStringLiteral("0"));
    // The measured 45 is used up although it was not applied. Left standing, it would turn the
    // next frame of another type.
    EXPECT_EQ(box().SunPo.H_kakudo, 0);

    // Choosing the type turns the frame upright, also when the dialog is
    // cancelled.
    box().Fprint_htyp = 0;
    type(p->ComboCalc2, QStringLiteral("30"));
    // The order matters here. The angle of 30 is typed while the type is still 0, which accepts
    // it. Only then is type 3 set directly on the canvas, so the button finds a turned frame of a
    // type that is never turned.
    popups.frameConfirmed = false;
    box().Fprint_htyp = 3;
    p->SpeedButton14->click();
    EXPECT_EQ(box().SunPo.pri_kakudo, 0);
    EXPECT_EQ(p->ComboCalc2->currentText(), QStringLiteral("0"));
}

// Sheets across are kept within 1 to 50 and sheets down within 1 to 30. Both limits are tried from
// outside, as 60, 40 becomes 50, 30 and 0, 0 becomes 1, 1, and 50, 30 itself passes unchanged.
// Each count is limited by itself: -3, 7 gives 1, 7.
TEST_F(PrintPanel, TheFrameTypeDialogKeepsTheSheetCountsInRange)
{
    struct Case {
        int32_t across, down;
        int32_t keptAcross, keptDown;
    } const cases[] = {{0, 0, 1, 1}, {60, 40, 50, 30}, {-3, 7, 1, 7}, {50, 30, 50, 30}};
    auto p = open();
    // Type and gap start with values other than the answer's, so the first case shows that they
    // were written.
    box().Fprint_htyp = 1;
    box().Fpaki_x = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.across << "," << c.down);
        popups.frameAnswer = {3, 7, 9, c.across, c.down};
        p->SpeedButton14->click();
        EXPECT_EQ(box().Fprint_htyp, 3);
        EXPECT_EQ(box().Fpaki_x, 7);
        EXPECT_EQ(box().Fpaki_y, 9);
        EXPECT_EQ(box().Fpr_mai_x, c.keptAcross);
        EXPECT_EQ(box().Fpr_mai_y, c.keptDown);
    }
    // The dialog opens with the canvas's values; cancelled, it changes none.
    box().Fprint_htyp = 2;
    popups.frameConfirmed = false;
    p->SpeedButton14->click();
    // Type 2 comes from the canvas, and the gap of 7 and the 50 sheets across were left by the
    // last case. The scripted answer still says type 3, so finding 2 afterwards shows that a
    // cancelled answer is dropped.
    EXPECT_EQ(popups.frameSeen.Fh_typ, 2);
    EXPECT_EQ(popups.frameSeen.aki_x, 7);
    EXPECT_EQ(popups.frameSeen.Fmaisu_x, 50);
    EXPECT_EQ(box().Fprint_htyp, 2);
    EXPECT_EQ(box().Fpr_mai_y, 30);
}

TEST_F(PrintPanel, TheAnchorFromThePickerTheBoxAndTheLabel)
{
    auto p = open();
    // A right click that snaps nowhere asks for the anchor.
    // (The window hands the click's kind over after the release.)
    box().FMouse_up = [&p](TcadBox& b, MouseButton, ShiftState, double, double) {
        // Only a click of a kind other than 0 is passed on to the panel.
        if (b.FMhan1 != 0)
            p->AfterCanvasClick(b.FMhan1);
    };
    box().SunPo.P_kiten = 2;
    popups.kitenAnswer = 7;
    // The press carries ssRight but the release an empty state, because by then the button is no
    // longer down.
    box().MouseDown(MouseButton::Right, ShiftState(ssRight), 150, 20);
    box().MouseUp(MouseButton::Right, ShiftState(), 150, 20);
    // The hook holds a reference to the local p, so it must be gone before p is. Taking it off
    // here also leaves the direct call below as the only one to reach the panel.
    box().FMouse_up = nullptr;
    EXPECT_EQ(popups.basePointCalls, 1);
    EXPECT_EQ(popups.kitenSeen, 2);
    // This panel asks for the anchor alone, without an angle.
    EXPECT_FALSE(popups.withAngleSeen);
    EXPECT_EQ(p->ComboBox1->currentIndex(), 7);
    EXPECT_EQ(box().SunPo.P_kiten, 7);
    // Other clicks leave it.
    p->AfterCanvasClick(0);
    EXPECT_EQ(popups.basePointCalls, 1);

    // The label chooses the centre.
    QTest::mouseClick(p->Label3, Qt::LeftButton);
    EXPECT_EQ(p->ComboBox1->currentIndex(), 4);
    EXPECT_EQ(box().SunPo.P_kiten, 4);
    // A pick in the box.
    p->ComboBox1->setCurrentIndex(8);
    // The index is set from code, so Change() is called to pass the pick on as a user's choice
    // would.
    p->ComboBox1->Change();
    EXPECT_EQ(box().SunPo.P_kiten, 8);
}

TEST_F(PrintPanel, PlacedAndReleasedFramesSwitchTheOutputButtons)
{
    smallPage();
    auto p = open();
    place(60, 50);
    EXPECT_TRUE(outputsEnabled(*p));
    // A right click on the placed frame releases it.
    place(60, 50, ssRight);
    EXPECT_FALSE(framePlaced());
    EXPECT_TRUE(outputsDisabled(*p));

    // The button is named by a pointer to member, so the table does not depend on a panel and the
    // loop applies it to the one that is open.
    struct Case {
        const char* what;
        QToolButton* TFrame8::*button;
        int figuresAdded;
    } const cases[] = {
        {"範囲変更", &TFrame8::SpeedButton5, 0},
        {"90°回転", &TFrame8::SpeedButton3, 0},
        {"枠書込", &TFrame8::SpeedButton8, 4}, // the frame's four sides
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each pass needs its own frame, since the button before released the last one.
        place(60, 50);
        ASSERT_TRUE(outputsEnabled(*p));
        // Counted after the frame is placed, so the difference is what the button alone adds. The
        // button is then enabled by hand: click() does nothing on a disabled one, and 範囲変更 stays
        // disabled until a paper set-up.
        const int32_t before = figures();
        ((*p).*c.button)->setEnabled(true);
        ((*p).*c.button)->click();
        EXPECT_FALSE(framePlaced());
        EXPECT_TRUE(outputsDisabled(*p));
        EXPECT_EQ(figures() - before, c.figuresAdded);
    }
    EXPECT_TRUE(box().FPrintKaiten) << "90°回転 is down";
}

TEST_F(PrintPanel, AfterAConfirmedPaperSetUpPrintingWaitsForANewFrame)
{
    auto p = open();
    const double width = box().Print_width;
    popups.setupConfirmed = false;
    p->SpeedButton2->click();
    EXPECT_EQ(box().Print_width, width) << "a cancelled set-up changes nothing";
    EXPECT_FALSE(p->SpeedButton5->isEnabled());

    popups.setupConfirmed = true;
    p->SpeedButton2->click();
    // At 600 dpi a pixel is 25.4 / 600 = 0.042 mm wide. The tolerance of 0.05 lets the area be
    // rounded to whole pixels, but not be off by two.
    EXPECT_NEAR(box().Print_width, 190, 0.05);
    EXPECT_NEAR(box().Print_Height, 277, 0.05);
    // Pixels to the millimetre, here about 23.62.
    EXPECT_NEAR(box().Pmm_x, 600 / 25.4, 1e-9);
    EXPECT_EQ(box().Print_HeightPixel, printer->PageExtent().height());
    EXPECT_TRUE(p->SpeedButton5->isEnabled());

    place(30, 40);
    ASSERT_TRUE(p->SpeedButton1->isEnabled());
    // A second set-up with the same answers still releases the frame, as the page it was placed
    // for has been set anew. The frame command stays on, so the next click places one again.
    p->SpeedButton2->click();
    EXPECT_FALSE(framePlaced());
    EXPECT_FALSE(p->SpeedButton1->isEnabled());
    EXPECT_EQ(box().FButonType, dtprintsen);
    place(30, 40);
    EXPECT_TRUE(p->SpeedButton1->isEnabled());
}

TEST_F(PrintPanel, TheAngleMeasurementKeepsThePlacedFrame)
{
    smallPage();
    auto p = open();
    place(60, 50);
    p->SpeedButton10->click();
    // The measurement becomes the running command while FlgButonType keeps the frame command it
    // interrupted, and the frame stays placed underneath.
    EXPECT_EQ(box().FButonType, dtkakudo);
    EXPECT_EQ(box().FlgButonType, dtprintsen);
    EXPECT_TRUE(framePlaced());
    EXPECT_TRUE(outputsEnabled(*p));
}

// Every change of the angle, type, gaps or counts under a placed frame shows
// the frame as it will print, and releasing it afterwards leaves the screen
// as it was before the frame was placed.
TEST_F(PrintPanel, AChangeUnderAPlacedFrameRedrawsItAndLeavesNoResidue)
{
    // before brings the panel to the state the change starts from and is null where none is
    // needed. change is the step under test. Taking the panel as an argument lets the same case
    // run on two panels.
    struct Case {
        const char* what;
        std::function<void(TFrame8&)> before; // ahead of the panel
        std::function<void(TFrame8&)> change;
    } const cases[] = {
        {"angle box", nullptr,
         [](TFrame8& p) {
             type(p.ComboCalc2, QStringLiteral("30"));
             enter(p.ComboCalc2);
         }},
        {"度", [](TFrame8& p) {
             type(p.ComboCalc2, QStringLiteral("30"));
             enter(p.ComboCalc2);
         },
         [](TFrame8& p) { p.SpeedButton11->click(); }},
        {"measured angle", nullptr,
         [this](TFrame8&) {
             box().SunPo.H_kakudo = 45;
             notice(canvas_notice::ValueTaken);
         }},
        {"two sheets", nullptr,
         [this](TFrame8& p) {
             popups.frameAnswer = {1, 5, 5, 1, 1};
             p.SpeedButton14->click();
         }},
        {"four sheets and gaps", nullptr,
         [this](TFrame8& p) {
             popups.frameAnswer = {2, 12, 3, 1, 1};
             p.SpeedButton14->click();
         }},
        {"sheet counts", [this](TFrame8& p) {
             popups.frameAnswer = {3, 5, 5, 1, 1};
             p.SpeedButton14->click();
         },
         [this](TFrame8& p) {
             popups.frameAnswer = {3, 5, 5, 2, 2};
             p.SpeedButton14->click();
         }},
    };
    // A frame placed with the settings the change leads to, and released,
    // leaves what the screen must show after the change and the release.
    // (The anchor is corner 1, about which a placed frame turns.)
    const auto run = [this](const Case& c, bool changeFirst) {
        // Both runs and all cases share one canvas, so type, anchor and page are put back here.
        // The angle needs no line, because open() sets it to 0.
        box().Fprint_htyp = 0;
        box().SunPo.P_kiten = 2;
        smallPage();
        auto p = open();
        if (c.before)
            c.before(*p);
        if (changeFirst)
            c.change(*p);
        // A full redraw before the frame is placed gives both runs the same picture to start from.
        box().Paint_original(false);
        place(40, 60);
        EXPECT_TRUE(framePlaced());
        if (!changeFirst) {
            // Taken just before the change, so repaints from opening and placing do not count.
            const int repaints = canvas.host.invalidateAllCount;
            c.change(*p);
            EXPECT_GT(canvas.host.invalidateAllCount, repaints) << "the window shows it";
            // HHkakudo is the angle of the placed frame. It must follow the panel's setting, or
            // the frame would stay drawn at the old one.
            EXPECT_EQ(box().HHkakudo, box().SunPo.pri_kakudo);
            // The picture the change itself left is compared with one drawn from scratch. A side
            // of the old frame still standing, or a new one missing, would make them differ.
            const QImage shown = screen();
            box().Paint_original(false); // as any later redraw draws it
            EXPECT_EQ(shown, screen()) << "the screen shows the frame as it prints";
        }
        const QImage placed = screen();
        // No paper was set up in this test, so the release button has to be enabled before click()
        // can work.
        p->SpeedButton5->setEnabled(true);
        p->SpeedButton5->click(); // 範囲変更
        return std::pair{placed, screen()};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first run gives the pictures to match: changed first, then placed. The second places
        // first and changes under the frame, and must end with the same pixels both before and
        // after the release.
        const auto [placed, released] = run(c, true);
        const auto [changed, after] = run(c, false);
        EXPECT_EQ(changed, placed) << "the frame lies as if placed so";
        EXPECT_EQ(after, released) << "the frame went without residue";
    }
}

TEST_F(PrintPanel, NothingIsRedrawnWhileNoFrameIsPlaced)
{
    smallPage();
    auto p = open();
    // Counted from here because opening the panel may itself repaint.
    const int repaints = canvas.host.invalidateAllCount;
    type(p->ComboCalc2, QStringLiteral("30"));
    enter(p->ComboCalc2);
    // The dialog is confirmed with the default answer, so the settings are written; even so,
    // without a frame there is nothing to draw again.
    p->SpeedButton14->click();
    EXPECT_EQ(canvas.host.invalidateAllCount, repaints);
}

// A line 90 mm long, 10 mm above and right of the frame's lower-left corner,
// printed on A4 with margins of 10 mm.
class PrintedPanel : public PrintPanel {
protected:
    void SetUp() override
    {
        PrintPanel::SetUp();
        // The drawing gets its line before any panel opens, so the later tests find one figure in
        // it.
        Tdrawinp& d = *box().MyDraw1;
        d.BeginOperation();
        d.data_add(storetest::Line(10, 10, 100, 10));
    }
    // Set up the PDF printer and place the frame with its lower-left
    // corner at the origin.
    std::unique_ptr<TFrame8> ready()
    {
        // Set before open(), as the panel reads the anchor from the canvas. It makes the point
        // clicked the lower-left corner of the frame.
        box().SunPo.P_kiten = 2;
        auto p = open();
        // The set-up must come before the placing, because a confirmed set-up releases a placed
        // frame.
        p->SpeedButton2->click();
        place(0, 0);
        EXPECT_TRUE(p->SpeedButton1->isEnabled());
        return p;
    }
    // Dark pixels in page 1 of the PDF at 72 dpi within the rectangle given
    // in paper millimetres from the top left.
    static int inkAt(const QImage& page, double left, double top, double right, double bottom)
    {
        // About 2.83 pixels to the millimetre. The edges are cut to whole pixels and both ends are
        // counted, so the rectangle must lie within the page of some 595 by 842 pixels.
        const double k = 72 / 25.4;
        int n = 0;
        for (int y = int(top * k); y <= int(bottom * k); ++y)
            for (int x = int(left * k); x <= int(right * k); ++x)
                n += qGray(page.pixel(x, y)) < 128;
        return n;
    }
};

TEST_F(PrintedPanel, PrintingPutsTheLinesOfTheFrameOnOnePage)
{
    auto p = ready();
    p->SpeedButton1->click();
    // The job exists as soon as the click returns. Without this check the wait below would also
    // pass for a print that never started.
    ASSERT_NE(p->Job(), nullptr);
    waitForJob(*p);
    EXPECT_TRUE(messages.boxes().empty());
    EXPECT_EQ(printtest::PdfPages(popups.pdf), 1);
    EXPECT_EQ(printtest::PdfTitle(popups.pdf), QStringLiteral("RyCAD"));
    // The frame's lower-left corner prints at the margins, 10 mm from the left and 287 mm down, so
    // the line at 10, 10 lands 20 mm across and 277 mm down. Between 25 and 105 mm it crosses
    // about 228 pixel columns, well over the 150 asked for.
    const QImage page = printtest::PdfRaster(popups.pdf, 1, 72);
    ASSERT_FALSE(page.isNull());
    // The line lies 277 mm down the paper, from 20 to 110 mm across.
    EXPECT_GT(inkAt(page, 25, 275, 105, 279), 150);
    // Above the line and, in the next check, beyond its right end the paper must stay white, which
    // rules out a line that is shifted, too long or drawn twice.
    EXPECT_EQ(inkAt(page, 0, 0, 200, 260), 0);
    EXPECT_EQ(inkAt(page, 120, 270, 200, 290), 0);
}

TEST_F(PrintedPanel, APrintThatCannotBeginIsToldWhy)
{
    // Changed before ready(), whose set-up hands the path to the printer.
    popups.pdf = dir.filePath(QStringLiteral("no such folder/out.pdf"));
    auto p = ready();
    p->SpeedButton1->click();
    waitForJob(*p);
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text,
              QStringLiteral("印刷を開始できませんでした。\nフォルダ %1 がありません。")
                  .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("no such folder")))));
    EXPECT_EQ(messages.boxes()[0].kind, platform::MsgKind::Error);
}

TEST_F(PrintedPanel, ContinuousPrintingLoadsTheFirstFileAndPrintsEveryFileInOrder)
{
    std::vector<QString> loaded;
    bool armed = false;
    // Captured by reference, so setting armed later changes the answer for a panel already open.
    links.chooseFiles = [&] { return armed; };
    links.files = [] {
        return std::vector<print::ContinuousPrintFile>{{QStringLiteral("a.ryj"), QStringLiteral("/d/a.ryj")},
                                                       {QStringLiteral("b.ryj"), QStringLiteral("/d/b.ryj")},
                                                       {QStringLiteral("c.ryj"), QStringLiteral("/d/c.ryj")}};
    };
    // Keeps the order in which files are loaded. Returning true reports each as loaded, so the run
    // goes on to the next.
    links.renzokuPrint = [&](const QString& path) {
        loaded.push_back(path);
        return true;
    };
    auto p = ready();

    p->SpeedButton15->click(); // F選択, nothing chosen
    EXPECT_FALSE(p->ren_pri_han);
    EXPECT_TRUE(loaded.empty());
    armed = true;
    p->SpeedButton15->click();
    EXPECT_TRUE(p->ren_pri_han);
    // Choosing the files loads the first one at once, so the frame can be placed on it before
    // printing.
    EXPECT_EQ(loaded, std::vector<QString>{QStringLiteral("/d/a.ryj")});

    messages.answerWith(platform::MsgResult::Cancel);
    p->SpeedButton1->click();
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text, QStringLiteral("ファイル連続印刷を開始します。\n\r\n\r"));
    EXPECT_EQ(messages.boxes()[0].kind, platform::MsgKind::Confirmation);
    EXPECT_EQ(messages.boxes()[0].buttons, unsigned(platform::MbYes | platform::MbCancel));
    EXPECT_EQ(p->Job(), nullptr) << "Cancel prints nothing";

    messages.answerWith(platform::MsgResult::Yes);
    p->SpeedButton1->click();
    waitForJob(*p);
    // Three loads, not four: a.ryj was loaded by the button and is not loaded again when printing
    // begins. The cancelled attempt before added none either.
    EXPECT_EQ(loaded, (std::vector<QString>{QStringLiteral("/d/a.ryj"), QStringLiteral("/d/b.ryj"),
                                            QStringLiteral("/d/c.ryj")}));
    // One page for each file, all in the same PDF.
    EXPECT_EQ(printtest::PdfPages(popups.pdf), 3);
    EXPECT_TRUE(p->ren_pri_han) << "stays armed";
}

TEST_F(PrintedPanel, ThePictureOfTheFrameGoesToTheClipboardOrIntoAFile)
{
    auto p = ready();
    const auto drawn = [&] {
        // The picture is made by a run of its own, apart from the print job, so it is PictureRun()
        // and not Job() that is waited for.
        EXPECT_TRUE(QTest::qWaitFor([&] { return p->PictureRun() == nullptr; }, 20000));
    };
    // A real mouse click and not click(), because this button does different things for the left
    // and the right mouse button.
    QTest::mouseClick(p->SpeedButton4, Qt::LeftButton);
    drawn();
    const QMimeData* held = memory.contents();
    ASSERT_NE(held, nullptr);
    const QByteArray svg = held->data(QStringLiteral("image/svg+xml"));
    EXPECT_TRUE(svg.contains("<svg"));
    const QImage image = qvariant_cast<QImage>(held->imageData());
    ASSERT_FALSE(image.isNull());
    // The paper, A4, at 96 dpi.
    EXPECT_NEAR(image.width(), 794, 1);
    // 210 mm at 96 dpi is 793.7 pixels and 297 mm is 1122.5, so one pixel either way is allowed
    // for rounding.
    EXPECT_NEAR(image.height(), 1123, 1);
    // The line as the page canvas draws it, from the paper's corner: 267 mm
    // down, from 10 to 100 mm across.
    const double k = 96 / 25.4;
    // Counts pixels that are not transparent. The picture has no paper colour behind it, so a test
    // for dark pixels as in the PDF would not do.
    const auto ink = [&](double left, double top, double right, double bottom) {
        int n = 0;
        for (int y = int(top * k); y <= int(bottom * k); ++y)
            for (int x = int(left * k); x <= int(right * k); ++x)
                n += qAlpha(image.pixel(x, y)) > 0;
        return n;
    };
    // Each distance is 10 mm less than in the PDF, as the margins are not added: 277 becomes 267.
    // From 15 to 95 mm the line covers about 303 columns.
    EXPECT_GT(ink(15, 265, 95, 269), 250);
    EXPECT_EQ(ink(0, 0, 200, 260), 0);

    // The right button asks for a file: cancelled, nothing; chosen without
    // an extension, ".svg" is added.
    QTest::mouseClick(p->SpeedButton4, Qt::RightButton);
    // fileAnswer is still the default here, so this first right click is the cancelled one.
    EXPECT_TRUE(popups.fileSeen.save);
    EXPECT_EQ(popups.fileSeen.presetName, QStringLiteral("printdata"));
    ASSERT_EQ(popups.fileSeen.filters.size(), 1);
    EXPECT_TRUE(popups.fileSeen.filters[0].endsWith(QStringLiteral("(*.svg)")));
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.svg")}).isEmpty());
    popups.fileAnswer = {true, dir.filePath(QStringLiteral("frame"))};
    QTest::mouseClick(p->SpeedButton4, Qt::RightButton);
    drawn();
    QFile f(dir.filePath(QStringLiteral("frame.svg")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file must match the clipboard's SVG byte for byte, so both ways out give the same
    // picture.
    EXPECT_EQ(f.readAll(), svg);
}

TEST_F(PrintedPanel, TheHiddenSaveWritesTheWholeDrawing)
{
    auto p = ready();
    Tdrawinp& d = *box().MyDraw1;
    // The frame would leave this line out. Finding two figures in the file at the end shows that
    // the save does not stop at the frame.
    d.data_add(storetest::Line(500, 500, 600, 600)); // outside the frame
    popups.fileAnswer = {true, dir.filePath(QStringLiteral("part"))};
    // Called directly, as its button is hidden. The name was given without an extension, and
    // ".ryj" is expected to be added.
    p->Bunkatu_Hozon();
    const QString file = dir.filePath(QStringLiteral("part.ryj"));
    ASSERT_TRUE(QFile::exists(file));
    // The file is read into a second canvas, so what is counted comes from the file and not from
    // the drawing still in memory. The figure families are registered before the canvas is made
    // and the file opened.
    canvastest::CanvasWithBus other;
    register_all_families(other.registry, other.services);
    other.MakeCanvas([](const QString&, int) {});
    LayerBarState bar;
    TRyOpenSaveobj reader(file);
    ASSERT_TRUE(reader.Ry_Open(RyCanvas{*other.box, *other.box->MyDraw1}, bar, 0, false, 0));
    EXPECT_EQ(other.box->MyDraw1->Fdata.Count(), 2);
}

// Both saves of the panel, into a file the user made read-only and into a
// folder that is gone: each is told with the system's reason, and the file
// there before stays as it was.
TEST_F(PrintedPanel, ASaveThatFailsSaysWhyAndLeavesTheFileThere)
{
    auto p = ready();
    const QString kept = dir.filePath(QStringLiteral("kept"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("kept")));
    struct Case {
        const char* name;
        std::function<void()> save;
        QString file;
        QString reason;
    };
    // Each save is tried against both causes. The reasons come from qt_error_string, so the
    // expected text follows the system's own wording and language.
    const std::vector<Case> cases = {
        {"hidden save, read-only file", [&] { p->Bunkatu_Hozon(); },
         kept + QStringLiteral("/part.ryj"), qt_error_string(EACCES)},
        {"hidden save, folder gone", [&] { p->Bunkatu_Hozon(); },
         dir.filePath(QStringLiteral("gone/part.ryj")), qt_error_string(ENOENT)},
        {"picture, read-only file", [&] { QTest::mouseClick(p->SpeedButton4, Qt::RightButton); },
         kept + QStringLiteral("/frame.svg"), qt_error_string(EACCES)},
        {"picture, folder gone", [&] { QTest::mouseClick(p->SpeedButton4, Qt::RightButton); },
         dir.filePath(QStringLiteral("gone/frame.svg")), qt_error_string(ENOENT)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray before("the file there before");
        // Only the cases in the kept folder get a file beforehand. The folder "gone" is never
        // made, which is what lets those saves fail.
        if (c.file.startsWith(kept)) {
            QFile f(c.file);
            // Makes a file already there writable for the next step. For one that does not exist
            // the call fails, and its result is left aside.
            QFile::setPermissions(c.file, QFile::ReadOwner | QFile::WriteOwner);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(before);
            f.close();
            ASSERT_TRUE(QFile::setPermissions(c.file, QFile::ReadOwner | QFile::ReadGroup |
                                                          QFile::ReadOther));
        }
        // Cleared for each case, so the single box expected below can only come from this save.
        messages.clear();
        popups.fileAnswer = {true, c.file};
        c.save();
        // Waits for the message as well as for the job, because the picture is drawn while the
        // event loop runs and its failure may only be told after the click has returned.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return p->Job() == nullptr && !messages.boxes().empty(); }, 20000));
        ASSERT_EQ(messages.boxes().size(), 1u);
        EXPECT_EQ(messages.boxes()[0].text,
                  c.file + QStringLiteral(" に保存できませんでした。\n") + c.reason);
        EXPECT_EQ(messages.boxes()[0].kind, platform::MsgKind::Error);
        QFile f(c.file);
        if (c.file.startsWith(kept)) {
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), before);
        } else {
            // A failed save must not leave a file behind where there was none.
            EXPECT_FALSE(f.exists());
        }
    }
}

} // namespace

} // namespace print_panel_test
