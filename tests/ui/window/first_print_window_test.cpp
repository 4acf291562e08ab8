// The first print of a session on a machine without a printer, as a new
// user meets it: "印刷" straight after start-up shows the frame of the
// drawing's paper at once, and "印刷実行" writes the PDF file the set-up
// offers; a set-up confirmed later stands for the next "印刷".

#include "ui/mainwindow_file_fixture.h"
#include "ui/print_window_fixture.h"
#include "print/print_fixture.h"

#include "canvas/tcadbox.h"
#include "platform/printer_unit.h"
#include "ui/canvas_widget.h"
#include "ui/panels/print_panel.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace first_print_window_test {

namespace {

using ui::TFrame8;

constexpr uint8_t kA3 = 3; // 420 x 298 mm, landscape
constexpr uint8_t kA4 = 4; // 297 x 210 mm, landscape

// The bounding box of the pixels of an image that `match`.
template <class Match>
QRect PixelsWhere(const QImage& image, Match match)
{
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (match(image.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

struct FirstPrintWindowTest : filetest::FileWindowTest {
    QTemporaryDir home; // the user's home folder
    QByteArray homeBefore;

    void SetUp() override
    {
        FileWindowTest::SetUp();
        if (!platform::TNkPrinter::Printers().isEmpty())
            GTEST_SKIP() << "this machine has a printer: the case is of a machine without one";
        ASSERT_TRUE(home.isValid());
        homeBefore = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        // The program's printer as a session finds it on a machine without
        // a printer: into a PDF file not yet named, A4 portrait; margins of
        // 10 mm make the printable area of A3 landscape 400 by 277 mm.
        printwindow::NewUsersPrinter(ui::ProgramPrinter(), QString());
        exposeWindow();
        choosePaper("A3");
        ASSERT_EQ(w->cadBox1->FPapa_No, kA3);
    }
    void TearDown() override
    {
        if (!homeBefore.isNull())
            qputenv("HOME", homeBefore);
        FileWindowTest::TearDown();
    }

    // The drawing's paper, chosen in the status bar.
    void choosePaper(const char* name)
    {
        w->Papabox1->setCurrentIndex(w->Papabox1->findText(QString::fromLatin1(name)));
        w->Papabox1Change();
        settle();
    }
    TFrame8* openPanel()
    {
        w->Action[18]->trigger(); // "印刷"
        settle();
        return dynamic_cast<TFrame8*>(w->MyFrame[7]);
    }
    void moveTo(QPoint spot) { filetest::MoveOver(w->canvasWidget, spot); }
    QPoint viewCentre() const { return {w->cadBox1->Width / 2, w->cadBox1->Height / 2}; }

    // A line between two pixels of the canvas, shown.
    void addLine(QPoint from, QPoint to)
    {
        TcadBox& b = *w->cadBox1;
        const Tpointdbl p = b.PixelToWorld(from.x(), from.y());
        const Tpointdbl q = b.PixelToWorld(to.x(), to.y());
        b.SenData_Add(*b.MyDraw1, p.x, p.y, q.x, q.y);
    }

    QImage shownNow() const
    {
        return w->canvasWidget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The pointer moved from the view's centre a pixel on: what it drew
    // (the rubber frame, and the cursor ring within it) against `before`.
    QRect drawnByMove(const QImage& before)
    {
        moveTo(viewCentre() + QPoint(1, 1));
        settle();
        const QImage after = shownNow();
        QRect changed;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != before.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
        return changed;
    }

    // A frame of `across` by `down` paper millimetres at print scale 1, in
    // pixels of the view: a millimetre of the drawing is `mm` pixels at
    // zoom 1 (96 dpi), times the view's zoom.
    QSizeF framePixels(double across, double down) const
    {
        const TcadBox& b = *w->cadBox1;
        const double k = 96 / 25.4 * b.Fbairitu;
        return {across * k, down * k};
    }
};

TEST_F(FirstPrintWindowTest, PrintStraightAfterStartUpShowsTheA3FrameAndPrintsThePdf)
{
    // A rectangle about the middle of the view.
    const QPoint c = viewCentre();
    const QPoint a = c + QPoint(-60, -40), d = c + QPoint(60, 40);
    addLine(a, {d.x(), a.y()});
    addLine({d.x(), a.y()}, d);
    addLine(d, {a.x(), d.y()});
    addLine({a.x(), d.y()}, a);
    w->FullRepaint();
    settle();

    moveTo(c);
    TFrame8* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // A3 landscape less 10 mm all round: 400 by 277 mm, centred on the
    // pointer; the outline's pixels span the size plus the pixel it is on.
    const QRect shown = drawnByMove(shownNow());
    const QSizeF expected = framePixels(400, 277);
    ASSERT_FALSE(shown.isNull()) << "no frame follows the pointer";
    EXPECT_NEAR(shown.width() - 1, expected.width(), 1.5);
    EXPECT_NEAR(shown.height() - 1, expected.height(), 1.5);
    EXPECT_NEAR(shown.center().x(), c.x() + 1, 1.5);
    EXPECT_NEAR(shown.center().y(), c.y() + 1, 1.5);
    EXPECT_TRUE(w->canvasWidget->rect().contains(shown)) << "the view holds the frame";

    // Placed and printed: the PDF the set-up offers, in the home folder.
    filetest::LeftClickAt(w->canvasWidget, c + QPoint(1, 1));
    ASSERT_TRUE(panel->SpeedButton1->isEnabled());
    panel->SpeedButton1->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->Job() == nullptr; }, 30000));
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    const QString pdf = QDir(home.path()).filePath(QStringLiteral("print.pdf"));
    ASSERT_EQ(printtest::PdfPages(pdf), 1);
    // A3 landscape at 10 dpi: 165 by 117 pixels; the rectangle, 120 by 80
    // pixels of the view, lies about the middle of the printable area.
    const QImage page = printtest::PdfRaster(pdf, 1, 10);
    EXPECT_NEAR(page.width(), 420 / 25.4 * 10, 1);
    EXPECT_NEAR(page.height(), 297 / 25.4 * 10, 1);
    const QRect ink = PixelsWhere(page, [](QRgb p) { return qGray(p) < 128; });
    ASSERT_FALSE(ink.isNull()) << "the rectangle is printed";
    EXPECT_NEAR(ink.center().x(), page.width() / 2.0, 2);
    EXPECT_NEAR(ink.center().y(), page.height() / 2.0, 2);
}

TEST_F(FirstPrintWindowTest, TheNextPrintStartsAtTheDrawingsPaperUntilASetUpIsConfirmed)
{
    platform::TNkPrinter& printer = ui::ProgramPrinter();
    auto otherCommand = [this] {
        w->Action[3]->trigger(); // "消去"
        settle();
    };
    ASSERT_NE(openPanel(), nullptr);
    otherCommand();

    // No set-up confirmed: the next print takes the drawing's paper again.
    choosePaper("A4");
    ASSERT_EQ(w->cadBox1->FPapa_No, kA4);
    moveTo(viewCentre());
    TFrame8* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(printer.printer().pageLayout().pageSize().id(), QPageSize::A4);
    const QSizeF a4 = framePixels(277, 190);
    EXPECT_NEAR(drawnByMove(shownNow()).width() - 1, a4.width(), 1.5);

    // The set-up offers the file the print took; confirmed (on A3) it
    // stands for the next print, whatever the drawing's paper then.
    const QString pdf = QDir(home.path()).filePath(QStringLiteral("print.pdf"));
    choosePaper("A3");
    QString offered;
    uitest::WhenShown<QPrintDialog>([&offered](QPrintDialog& d) {
        if (auto* file = d.findChild<QLineEdit*>(QStringLiteral("filename")))
            offered = file->text();
        d.done(QDialog::Accepted);
    });
    panel->SpeedButton2->click();
    settle();
    EXPECT_EQ(offered, pdf);
    EXPECT_EQ(printer.PdfFile(), pdf);
    ASSERT_EQ(printer.printer().pageLayout().pageSize().id(), QPageSize::A3);
    otherCommand();
    choosePaper("A4");
    ASSERT_NE(openPanel(), nullptr);
    EXPECT_EQ(printer.printer().pageLayout().pageSize().id(), QPageSize::A3);
    EXPECT_NEAR(w->cadBox1->Print_width, 400, 0.2);
    EXPECT_NEAR(w->cadBox1->Print_Height, 277, 0.2);
}

} // namespace

} // namespace first_print_window_test
