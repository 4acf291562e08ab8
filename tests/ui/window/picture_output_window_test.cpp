// ｸﾘｯﾌﾟ出力 of a large drawing as the user meets it: 印刷, the frame placed
// over the drawing, then the button. The click gives the window back at
// once and the progress window is drawn within a second, its bar moving;
// 中止 or Esc ends the picture within a second and the clipboard keeps what
// it held (a save into a file keeps the file there before, nothing beside
// it); left to its end, the clipboard holds the frame's picture as the
// metafile of the print range draws it.
//
// The drawing holds 4 x 10^5 figures (RYCAD_LONG_PRINT_FIGURES sets another
// size), more where the picture of those outlasts a second.

#include "ui/mainwindow_file_fixture.h"
#include "ui/print_window_fixture.h"
#include "ui/user_script.h"
#include "support/svg_pictures.h"

#include "canvas/tcadbox.h"
#include "platform/clipboard.h"
#include "platform/gdi_canvas.h"
#include "platform/printer_unit.h"
#include "ui/canvas_widget.h"
#include "ui/dialogs/print_dialogs.h"
#include "ui/mainwindow/clipboard_exchange.h"
#include "ui/panels/panel_tools.h"
#include "ui/panels/print_panel.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace picture_output_window_test {

namespace {

using ui::TFrame8;
using ui::Tprichk;

// The first paint of the progress window, in the clock's time.
class FirstProgressPaint : public QObject {
public:
    explicit FirstProgressPaint(const QElapsedTimer& clock) : clock_(clock)
    {
        qApp->installEventFilter(this);
    }
    ~FirstProgressPaint() override { qApp->removeEventFilter(this); }
    qint64 at = -1;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (at < 0 && e->type() == QEvent::Paint && o->isWidgetType() &&
            qobject_cast<Tprichk*>(static_cast<QWidget*>(o)->window()))
            at = clock_.elapsed();
        return false;
    }

private:
    const QElapsedTimer& clock_;
};

struct LongPictureOutput : filetest::FileWindowTest {
    platform::MemoryClipboardBackend memory;
    platform::Clipboard clip{memory};
    TFrame8* panel = nullptr;
    QElapsedTimer clock;
    std::unique_ptr<FirstProgressPaint> painted;

    void SetUp() override
    {
        FileWindowTest::SetUp();
        clip.SetText(QStringLiteral("copied before"));
    }

    // 印刷 with the program's printer set up, the frame placed at the
    // middle of the view, and `n` figures within it.
    void placeFrameOverALargeDrawing(int n)
    {
        makeWindow();
        w->ExchangeClipboard = &clip;
        exposeWindow();
        w->Action[18]->trigger(); // "印刷"
        settle();
        panel = dynamic_cast<TFrame8*>(w->MyFrame[7]);
        ASSERT_NE(panel, nullptr);
        printwindow::NewUsersPrinter(ui::ProgramPrinter(), at(QStringLiteral("out.pdf")));
        uitest::WhenShown<QPrintDialog>([](QPrintDialog& d) { d.done(QDialog::Accepted); });
        panel->SpeedButton2->click();
        TcadBox& cad = *w->cadBox1;
        filetest::LeftClickAt(w->canvasWidget, QPoint(cad.Width / 2, cad.Height / 2));
        ASSERT_TRUE(panel->SpeedButton4->isEnabled());
        printwindow::FillFrame(cad, n);
    }

    // ｸﾘｯﾌﾟ出力 released with `button` on the drawing of the first size
    // whose picture the user still waits for after a second; the progress
    // window then shown, or null. A save goes into `file`, which holds
    // `fileBefore` when the button is released.
    Tprichk* startALongPicture(Qt::MouseButton button, const QString& file = {},
                               const QByteArray& fileBefore = {})
    {
        for (const int n : printwindow::LongPrintFigureCounts()) {
            placeFrameOverALargeDrawing(n);
            if (HasFatalFailure())
                return nullptr;
            if (!file.isEmpty()) {
                QFile old(file);
                EXPECT_TRUE(old.open(QIODevice::WriteOnly));
                old.write(fileBefore);
                old.close();
                // The chooser given the file, its question whether to
                // replace it answered yes.
                uitest::WhenShown<QFileDialog>([file](QFileDialog& d) {
                    d.selectFile(file);
                    static_cast<QDialog&>(d).accept(); // as its save button
                });
                uitest::WhenShown<QMessageBox>([](QMessageBox& b) {
                    if (QAbstractButton* yes = b.button(QMessageBox::Yes))
                        yes->click();
                });
            }
            clock.start();
            painted = std::make_unique<FirstProgressPaint>(clock);
            QTest::mouseClick(panel->SpeedButton4, button);
            const qint64 clickReturned = clock.elapsed();
            EXPECT_LT(clickReturned, 500) << "the click returns to the event loop";
            while (clock.elapsed() < 1000 && busy())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (Tprichk* progress = printwindow::ShownProgress())
                return progress;
            painted.reset();
            waitForTheEnd(120000);
        }
        return nullptr;
    }

    bool busy() const { return printwindow::ShownProgress() != nullptr; }
    void waitForTheEnd(int ms)
    {
        while (clock.elapsed() < ms && busy())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        settle();
    }
    void expectShownAtOnceAndMoving(Tprichk& progress)
    {
        EXPECT_GE(painted->at, 0);
        EXPECT_LT(painted->at, 1000) << "the progress window drawn within a second";
        const int bar = progress.ProgressBar1->value();
        EXPECT_GT(bar, progress.ProgressBar1->minimum()) << "the bar moved";
        EXPECT_LT(bar, progress.ProgressBar1->maximum()) << "before the end";
    }
    // Stops the picture as the user does; the milliseconds until it ended.
    qint64 stopBy(const char* how, Tprichk& progress)
    {
        const qint64 stoppedAt = clock.elapsed();
        if (QByteArray(how) == "Esc")
            QTest::keyClick(&progress, Qt::Key_Escape);
        else
            QTest::mouseClick(progress.CancelButton, Qt::LeftButton);
        waitForTheEnd(int(stoppedAt) + 5000);
        return clock.elapsed() - stoppedAt;
    }
    void expectTheWindowTakesInputAgain()
    {
        EXPECT_EQ(printwindow::ShownProgress(), nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(panel->SpeedButton4->isEnabled()) << "the frame is still placed";
        EXPECT_TRUE(boxes.boxes().empty()) << "a stop is no error";
    }
};

} // namespace

TEST_F(LongPictureOutput, AStopEndsThePictureWithinASecondAndTheClipboardKeepsWhatItHeld)
{
    for (const char* how : {"中止", "Esc"}) {
        SCOPED_TRACE(how);
        Tprichk* progress = startALongPicture(Qt::LeftButton);
        ASSERT_NE(progress, nullptr) << "the picture ended within a second: make the drawing larger";
        expectShownAtOnceAndMoving(*progress);
        const qint64 took = stopBy(how, *progress);
        std::printf("picture output: progress painted at %lld ms, stop took %lld ms\n",
                    static_cast<long long>(painted->at), static_cast<long long>(took));
        EXPECT_LT(took, 1000) << "the stop ends the picture within a second";
        ASSERT_NE(memory.contents(), nullptr);
        EXPECT_EQ(memory.contents()->formats(), QStringList{QStringLiteral("text/plain")});
        EXPECT_EQ(clip.GetText(), QStringLiteral("copied before"));
        expectTheWindowTakesInputAgain();
    }
}

TEST_F(LongPictureOutput, AStoppedSaveKeepsTheFileThereBefore)
{
    const QString file = at(QStringLiteral("printdata.svg"));
    const QByteArray before("<svg>the picture of yesterday</svg>");
    Tprichk* progress = startALongPicture(Qt::RightButton, file, before);
    ASSERT_NE(progress, nullptr) << "the picture ended within a second: make the drawing larger";
    expectShownAtOnceAndMoving(*progress);
    EXPECT_LT(stopBy("中止", *progress), 1000);
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("printdata.svg")});
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_TRUE(old.readAll() == before) << "the file as it was";
    expectTheWindowTakesInputAgain();
}

// The main window closed while the picture is drawn: the picture stops
// before the window asks whether to save, and the clipboard keeps what it
// held.
TEST_F(LongPictureOutput, ClosingTheWindowStopsThePictureBeforeItAsks)
{
    Tprichk* progress = startALongPicture(Qt::LeftButton);
    ASSERT_NE(progress, nullptr) << "the picture ended within a second: make the drawing larger";
    w->update_data = true;
    bool stoppedWhenAsked = false;
    int asked = 0;
    const platform::MessageHandlerToken question =
        platform::InstallMessageHandler([&](const platform::MessageRequest& r) {
            if (r.text != QStringLiteral("現図面を保存しますか？"))
                return platform::DefaultAnswer(r);
            ++asked;
            stoppedWhenAsked = panel->PictureRun() == nullptr && !busy();
            return platform::MsgResult::Cancel;
        });
    w->close(); // the close box of the main window
    settle();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(stoppedWhenAsked) << "the picture stopped before the question";
    waitForTheEnd(int(clock.elapsed()) + 5000);
    EXPECT_EQ(panel->PictureRun(), nullptr);
    ASSERT_NE(memory.contents(), nullptr);
    EXPECT_EQ(memory.contents()->formats(), QStringList{QStringLiteral("text/plain")});
    EXPECT_EQ(clip.GetText(), QStringLiteral("copied before"));
    EXPECT_TRUE(w->isVisible()) << "cancelled: the window stays";
}

TEST_F(LongPictureOutput, ThePictureLeftToItsEndIsTheMetafileOfTheFrame)
{
    Tprichk* progress = startALongPicture(Qt::LeftButton);
    ASSERT_NE(progress, nullptr) << "the picture ended within a second: make the drawing larger";
    expectShownAtOnceAndMoving(*progress);
    waitForTheEnd(600000);
    ASSERT_EQ(printwindow::ShownProgress(), nullptr);
    EXPECT_TRUE(boxes.boxes().empty());

    // The picture as the print range's metafile draws it in one step: the
    // paper at the printer's resolution, its image the paper at 96 dpi.
    platform::TNkPrinter& printer = ui::ProgramPrinter();
    const QSize paper = printer.PaperExtent();
    TcadBox& cad = *w->cadBox1;
    const QByteArray metafile = ui::PictureSvg(paper, printer.DPI().x(), [&](platform::GdiCanvas& g) {
        cad.DrawitMeta2(g, 0, w->sd.kage_on);
    });
    const QMimeData* held = memory.contents();
    ASSERT_NE(held, nullptr);
    const QByteArray svg = held->data(QStringLiteral("image/svg+xml"));
    const QImage image = qvariant_cast<QImage>(held->imageData());
    const QSize atScreen(int(std::lround(paper.width() * 96.0 / printer.DPI().x())),
                         int(std::lround(paper.height() * 96.0 / printer.DPI().x())));
    ASSERT_EQ(image.size(), atScreen);
    const QImage expected = svgtest::Rendered(metafile, atScreen);
    EXPECT_LT(svgtest::Differing(svgtest::Rendered(svg, atScreen), expected, 64), 0.002) << "the SVG";
    EXPECT_LT(svgtest::Differing(image, expected, 64), 0.002) << "its image";
    QImage blank(atScreen, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    EXPECT_GT(svgtest::Differing(expected, blank, 0), 0.01) << "the frame holds figures";
}

} // namespace picture_output_window_test
