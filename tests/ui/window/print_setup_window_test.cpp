// The print command's set-up as the user meets it in the main window: the
// printer set-up opens at the drawing's paper and orientation and offers no
// copies; "印刷" and a confirmed set-up bring a frame larger than the view
// into view; after "F選択" has loaded the first file the frame command goes
// on at once with the set-up in force; after a set-up that changes the
// paper only the new frame is on the canvas, following the pointer, then
// placed.

#include "ui/mainwindow_file_fixture.h"
#include "ui/print_window_fixture.h"
#include "ui/user_script.h"

#include "canvas/tcadbox.h"
#include "commands/print_frame/print_frame_geometry.h"
#include "platform/printer_unit.h"
#include "print/sheet_printers.h"
#include "ui/canvas_widget.h"
#include "ui/dialogs/file_list_dialog.h"
#include "ui/panels/print_panel.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <utility>

namespace print_setup_window_test {

namespace {

using ui::TFrame8;

constexpr uint8_t kA3 = 3; // the drawing's paper: 420 x 298 mm, landscape

std::pair<int, int> Lines(int down, int across) { return {down, across}; }

struct PrintSetupWindowTest : filetest::FileWindowTest {
    platform::TNkPrinter* printerOf = nullptr;

    void SetUp() override
    {
        FileWindowTest::SetUp();
        printerOf = &ui::ProgramPrinter(); // once the application is made
        // The printer as a new user finds it: A4 portrait, into a PDF file.
        printwindow::NewUsersPrinter(*printerOf, at(QStringLiteral("out.pdf")));
        exposeWindow();
        w->cadBox1->FPapa_No = kA3;
    }

    TFrame8* openPanel()
    {
        w->Action[18]->trigger(); // "印刷"
        settle();
        return dynamic_cast<TFrame8*>(w->MyFrame[7]);
    }

    // "用紙ｻｲｽﾞ設定", the toolkit's dialog confirmed or cancelled.
    void paperSetUp(TFrame8& panel, bool confirm)
    {
        uitest::WhenShown<QPrintDialog>(
            [confirm](QPrintDialog& d) { d.done(confirm ? QDialog::Accepted : QDialog::Rejected); });
        panel.SpeedButton2->click();
        settle();
    }

    // The canvas's set-up of an A3 landscape page at 300 dpi, as a confirmed
    // set-up of an earlier print left it.
    void a3SetUp()
    {
        platform::TNkPrinter& printer = *printerOf;
        printer.SetPageSize(QPageSize(QPageSize::A3));
        printer.SetLandscape(true);
        const QSize mm10 = printer.MMPageExtent();
        print::PrintSet(*w->cadBox1, 300, 300, mm10.width() / 10.0, mm10.height() / 10.0, 1,
                        printer.PageExtent().height());
    }

    // The frame's size in the drawing at the print scale.
    QSizeF frameSize() const
    {
        const TcadBox& b = *w->cadBox1;
        const double across = b.FPrintKaiten ? b.Print_Height : b.Print_width;
        const double down = b.FPrintKaiten ? b.Print_width : b.Print_Height;
        return {across / b.FPrintbairitu, down / b.FPrintbairitu};
    }
    bool frameFitsTheView() const
    {
        const TcadBox& b = *w->cadBox1;
        const QSizeF f = frameSize();
        return b.Right_x - b.left_x >= f.width() && b.Right_y - b.left_y >= f.height();
    }

    // The mouse moved over the canvas to a pixel.
    void moveTo(QPoint spot) { filetest::MoveOver(w->canvasWidget, spot); }
    QPoint viewCentre() const { return {w->cadBox1->Width / 2, w->cadBox1->Height / 2}; }

    // Whether the window shows `colour` on the left side of the frame
    // (Pleft_x .. PRight_y), within a pixel, at mid height.
    bool frameShown(QRgb colour) const
    {
        const TcadBox& b = *w->cadBox1;
        const QImage shown =
            w->canvasWidget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int x = b.WorldToPixelX(std::min(b.Pleft_x, b.PRight_x));
        const int y = b.WorldToPixelY((b.Pleft_y + b.PRight_y) / 2);
        for (int dx = -1; dx <= 1; ++dx)
            if (shown.rect().contains(x + dx, y) && (shown.pixel(x + dx, y) & 0xFFFFFFu) == colour)
                return true;
        return false;
    }
    // The frame's lines the window shows, placed or following the pointer,
    // (down, across): the columns, and the rows, that hold a run of 50
    // pixels or more of the frame's colours, neighbours counted as one line.
    std::pair<int, int> frameLines() const
    {
        const TcadBox& b = *w->cadBox1;
        const QImage shown =
            w->canvasWidget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb placed = platform::TColorToRgb(0xFFFF00) & 0xFFFFFFu;
        const QRgb rubber = platform::TColorToRgb(b.XorPenColor(0xFFFF00) ^ b.Color) & 0xFFFFFFu;
        const auto frameAt = [&](int x, int y) {
            const QRgb c = shown.pixel(x, y) & 0xFFFFFFu;
            return c == placed || c == rubber;
        };
        const auto lines = [](int count, int length, const auto& at) {
            int found = 0;
            bool before = false;
            for (int i = 0; i < count; ++i) {
                int run = 0, longest = 0;
                for (int j = 0; j < length; ++j) {
                    run = at(i, j) ? run + 1 : 0;
                    longest = std::max(longest, run);
                }
                const bool line = longest >= 50;
                found += line && !before;
                before = line;
            }
            return found;
        };
        const int across = lines(shown.height(), shown.width(), [&](int y, int x) { return frameAt(x, y); });
        const int down = lines(shown.width(), shown.height(), [&](int x, int y) { return frameAt(x, y); });
        return {down, across};
    }
    // The pointer off the canvas and onto it, as the canvas is told.
    void leaveCanvas()
    {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w->canvasWidget, &leave);
    }
    void enterCanvas(QPoint at)
    {
        const QPointF p(at);
        QEnterEvent enter(p, p, w->canvasWidget->mapToGlobal(p));
        QApplication::sendEvent(w->canvasWidget, &enter);
    }
};

} // namespace

TEST_F(PrintSetupWindowTest, TheSetUpStartsAtTheDrawingsPaperAndOffersNoCopies)
{
    platform::TNkPrinter& printer = *printerOf;
    // A set-up of A4 portrait was confirmed earlier in the session.
    w->cadBox1->FPrintSetUp = true;
    TFrame8* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    QPageLayout seen;
    bool copiesHidden = false;
    uitest::WhenShown<QPrintDialog>([&](QPrintDialog& d) {
        seen = d.printer()->pageLayout();
        auto* copies = d.findChild<QSpinBox*>(QStringLiteral("copies"));
        ASSERT_NE(copies, nullptr);
        copiesHidden = copies->isHidden();
        for (QLabel* l : d.findChildren<QLabel*>())
            if (l->buddy() == copies)
                copiesHidden = copiesHidden && l->isHidden();
        d.done(QDialog::Rejected);
    });
    panel->SpeedButton2->click();
    settle();
    EXPECT_EQ(seen.pageSize().id(), QPageSize::A3);
    EXPECT_EQ(seen.orientation(), QPageLayout::Landscape);
    EXPECT_TRUE(copiesHidden) << "the copies box and its label";
    // Cancelled: the printer is as it was.
    EXPECT_EQ(printer.printer().pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer.printer().pageLayout().orientation(), QPageLayout::Portrait);

    // Confirmed: the page set up is the drawing's.
    paperSetUp(*panel, true);
    EXPECT_EQ(printer.printer().pageLayout().pageSize().id(), QPageSize::A3);
    EXPECT_NEAR(w->cadBox1->Print_width, 400, 0.2);
    EXPECT_NEAR(w->cadBox1->Print_Height, 277, 0.2);
}

TEST_F(PrintSetupWindowTest, PrintAndAConfirmedSetUpBringALargeFrameIntoView)
{
    TcadBox& b = *w->cadBox1;
    // A view of 60 by 40 mm about a detail: an A3 frame is far larger.
    a3SetUp();
    b.Hani_Zoom(100, 140, 160, 100);
    w->FullRepaint();
    ASSERT_FALSE(frameFitsTheView());
    TFrame8* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(frameFitsTheView());
    EXPECT_NEAR((b.left_x + b.Right_x) / 2, 130, 1e-6) << "about the view's centre";
    EXPECT_NEAR((b.left_y + b.Right_y) / 2, 120, 1e-6);
    // The rubber frame follows the pointer and the window shows it.
    moveTo(viewCentre());
    EXPECT_FALSE(b.P_Switch);
    const QRgb frameOnWhite = platform::TColorToRgb(b.XorPenColor(0xFFFF00) ^ b.Color) & 0xFFFFFFu;
    EXPECT_TRUE(frameShown(frameOnWhite));

    // Zoomed in again, a confirmed set-up brings the frame back into view;
    // a view that holds the frame stays as it is.
    b.Hani_Zoom(100, 140, 160, 100);
    w->FullRepaint();
    ASSERT_FALSE(frameFitsTheView());
    paperSetUp(*panel, true);
    EXPECT_TRUE(frameFitsTheView());
    const double width = b.Right_x - b.left_x;
    paperSetUp(*panel, true);
    EXPECT_DOUBLE_EQ(b.Right_x - b.left_x, width);
}

TEST_F(PrintSetupWindowTest, AfterChoosingFilesTheFrameCommandGoesOnAtOnce)
{
    filetest::WriteDrawing(at(QStringLiteral("sheet1.ryj")), 3, kA3);
    filetest::WriteDrawing(at(QStringLiteral("sheet2.ryj")), 2, kA3);
    TFrame8* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    paperSetUp(*panel, true);
    TcadBox& b = *w->cadBox1;
    auto chooseBothFiles = [&] {
        uitest::WhenShown<ui::TFpri1>([this](ui::TFpri1& d) {
            d.SetFolder(work.path());
            d.AddAllClick();
            d.OKClick();
        });
        panel->SpeedButton15->click();
        settle();
        ASSERT_TRUE(panel->ren_pri_han);
        ASSERT_EQ(figures(), 3) << "the first file is on the canvas";
    };

    // No frame placed: the rubber frame follows the next move.
    chooseBothFiles();
    EXPECT_EQ(b.FButonType, dtprintsen);
    moveTo(viewCentre());
    EXPECT_FALSE(b.P_Switch) << "the rubber frame is drawn";
    const double px = b.Pleft_x;
    moveTo(viewCentre() + QPoint(40, 0));
    EXPECT_GT(b.Pleft_x, px) << "and follows the pointer";

    // A placed frame stays placed and shown, with the outputs it enabled.
    filetest::LeftClickAt(w->canvasWidget, viewCentre());
    ASSERT_EQ(b.FB_Switch, _Bswitch::on1);
    ASSERT_TRUE(panel->SpeedButton1->isEnabled());
    const double placedX = b.Pleft_x, placedY = b.Pleft_y;
    chooseBothFiles();
    EXPECT_EQ(b.FButonType, dtprintsen);
    EXPECT_EQ(b.FB_Switch, _Bswitch::on1);
    EXPECT_DOUBLE_EQ(b.Pleft_x, placedX);
    EXPECT_DOUBLE_EQ(b.Pleft_y, placedY);
    EXPECT_TRUE(panel->SpeedButton1->isEnabled());
    EXPECT_TRUE(frameShown(platform::TColorToRgb(0xFFFF00) & 0xFFFFFFu));
    moveTo(viewCentre() + QPoint(40, 0));
    EXPECT_DOUBLE_EQ(b.Pleft_x, placedX) << "a placed frame does not follow the pointer";
}

// 印刷 opens at the drawing's A3 landscape: a frame of 400 by 277 mm follows
// the pointer. The pointer goes to "用紙ｻｲｽﾞ設定", which takes the frame
// off the canvas; in the printer's dialog, which lies over the canvas, A4
// portrait is chosen, 190 by 277 mm; OK leaves the pointer over the canvas.
// The next move shows the new frame alone and a click places it: the
// window shows two lines across and two down, the placed frame's.
TEST_F(PrintSetupWindowTest, ASetUpLeavesOnlyTheFrameOfTheNewPaper)
{
    TcadBox& b = *w->cadBox1;
    TFrame8* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(frameFitsTheView());
    moveTo(viewCentre());
    ASSERT_FALSE(b.P_Switch);
    EXPECT_NEAR(b.Print_width, 400, 0.2);
    EXPECT_EQ(frameLines(), Lines(2, 2)) << "the frame following the pointer";

    leaveCanvas();
    EXPECT_EQ(frameLines(), Lines(0, 0)) << "the pointer over the panel";
    const QPoint okOverTheCanvas = viewCentre() + QPoint(60, 40);
    uitest::WhenShown<QPrintDialog>([&](QPrintDialog& d) {
        d.printer()->setPageSize(QPageSize(QPageSize::A4));
        d.printer()->setPageOrientation(QPageLayout::Portrait);
        d.done(QDialog::Accepted);
        enterCanvas(okOverTheCanvas);
    });
    panel->SpeedButton2->click();
    settle();
    EXPECT_NEAR(b.Print_width, 190, 0.2);
    EXPECT_NEAR(b.Print_Height, 277, 0.2);
    EXPECT_EQ(frameLines(), Lines(0, 0)) << "nothing of the frame before a move";

    const QPoint spot = viewCentre() + QPoint(80, 30);
    moveTo(okOverTheCanvas + QPoint(5, 0));
    moveTo(spot);
    EXPECT_EQ(frameLines(), Lines(2, 2)) << "the new frame following the pointer";
    filetest::LeftClickAt(w->canvasWidget, spot);
    settle();
    ASSERT_EQ(b.FB_Switch, _Bswitch::on1);
    EXPECT_EQ(frameLines(), Lines(2, 2)) << "the placed frame alone";
    EXPECT_NEAR(std::fabs(b.PRight_x - b.Pleft_x), 190, 0.2);
}

} // namespace print_setup_window_test
