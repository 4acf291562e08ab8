// A long print as the user meets it: 印刷, the frame placed over a large
// drawing, 印刷実行 into a PDF file. The progress window is drawn at once and
// its bar moves while the figures go out; 中止 (or Esc) a second later ends
// the job within a second, leaves no file that claims to be a whole print
// (a file there before stays byte for byte), and the main window takes input
// again.
//
// The drawing holds 4 x 10^5 figures, which take several seconds to print
// even optimised; only the first second of them goes out before the stop.
// RYCAD_LONG_PRINT_FIGURES sets another size.

#include "ui/mainwindow_file_fixture.h"
#include "ui/print_window_fixture.h"
#include "ui/user_script.h"

#include "canvas/tcadbox.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "platform/printer_unit.h"
#include "print/print_jobs.h"
#include "ui/canvas_widget.h"
#include "ui/dialogs/print_dialogs.h"
#include "ui/panels/print_panel.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <memory>
#include <vector>

namespace long_print_window_test {

namespace {

using ui::TFrame8;
using ui::Tprichk;

// The sizes of the files of `folder` this process holds open, those with
// no name yet or removed among them.
std::vector<qint64> OpenFilesIn(const QString& folder)
{
    const QString prefix = QDir(folder).canonicalPath() + QLatin1Char('/');
    const QDir fds(QStringLiteral("/proc/self/fd"));
    std::vector<qint64> sizes;
    for (const QString& fd : fds.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System))
        if (QFile::symLinkTarget(fds.filePath(fd)).startsWith(prefix))
            sizes.push_back(QFileInfo(fds.filePath(fd)).size());
    return sizes;
}

// The paint events of the progress window, and when the first came.
class ProgressPaints : public QObject {
public:
    explicit ProgressPaints(const QElapsedTimer& clock) : clock_(clock) { qApp->installEventFilter(this); }
    ~ProgressPaints() override { qApp->removeEventFilter(this); }
    int paints = 0;
    qint64 firstAt = -1;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(o);
            if (qobject_cast<Tprichk*>(widget->window())) {
                if (paints++ == 0)
                    firstAt = clock_.elapsed();
            }
        }
        return false;
    }

private:
    const QElapsedTimer& clock_;
};

struct LongPrintTest : filetest::FileWindowTest {
    TFrame8* panel = nullptr;
    QString pdf;

    // 印刷 with the program's printer into out.pdf confirmed, the frame
    // placed at the middle of the view, and the drawing filled within it:
    // lines mostly, every 20th an arc, every 50th a text.
    void placeFrameOverALargeDrawing(int n)
    {
        exposeWindow();
        w->t_time = 0.01;
        w->Action[18]->trigger(); // "印刷"
        settle();
        panel = dynamic_cast<TFrame8*>(w->MyFrame[7]);
        ASSERT_NE(panel, nullptr);
        pdf = at(QStringLiteral("out.pdf"));
        printwindow::NewUsersPrinter(ui::ProgramPrinter(), pdf);
        uitest::WhenShown<QPrintDialog>([](QPrintDialog& d) { d.done(QDialog::Accepted); });
        panel->SpeedButton2->click();
        ASSERT_EQ(ui::ProgramPrinter().PdfFile(), pdf);
        TcadBox& cad = *w->cadBox1;
        filetest::LeftClickAt(w->canvasWidget, QPoint(cad.Width / 2, cad.Height / 2));
        ASSERT_TRUE(panel->SpeedButton1->isEnabled());
        printwindow::FillFrame(cad, n);
    }
};

struct StopCase {
    const char* how;  // "中止" or "Esc"
    bool fileBefore;  // a print of yesterday lies where the PDF goes
};

} // namespace

TEST_F(LongPrintTest, TheProgressShowsAtOnceAndAStopEndsThePrintWithinASecond)
{
    for (const StopCase c : {StopCase{"中止", false}, StopCase{"Esc", true}}) {
        SCOPED_TRACE(c.how);
        const QByteArray before("%PDF-1.4 the print of yesterday");
        const std::vector<int> counts = printwindow::LongPrintFigureCounts();
        Tprichk* progress = nullptr;
        QElapsedTimer clock;
        std::unique_ptr<ProgressPaints> paints;
        int figures = 0;
        for (const int n : counts) {
            figures = n;
            makeWindow();
            placeFrameOverALargeDrawing(n);
            if (HasFatalFailure())
                return;
            QFile::remove(pdf);
            if (c.fileBefore) {
                QFile old(pdf);
                ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                old.write(before);
            }

            clock.start();
            paints = std::make_unique<ProgressPaints>(clock);
            panel->SpeedButton1->click(); // "印刷実行"
            const qint64 clickReturned = clock.elapsed();
            EXPECT_LT(clickReturned, 500) << "the click returns to the event loop";
            // The user looks for a second.
            while (clock.elapsed() < 1000 && panel->Job())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            progress = printwindow::ShownProgress();
            if (progress)
                break;
            paints.reset();
            settle();
        }
        ASSERT_NE(progress, nullptr) << "the print of " << figures
                                     << " figures ended within a second: make the drawing larger";
        ASSERT_NE(panel->Job(), nullptr);
        EXPECT_GT(paints->paints, 0);
        EXPECT_GE(paints->firstAt, 0);
        EXPECT_LT(paints->firstAt, 1000) << "the progress window drawn within a second";
        const int bar = progress->ProgressBar1->value();
        EXPECT_GT(bar, progress->ProgressBar1->minimum()) << "the bar moved";
        EXPECT_LT(bar, progress->ProgressBar1->maximum()) << "before the end";

        const qint64 stoppedAt = clock.elapsed();
        if (QByteArray(c.how) == "Esc")
            QTest::keyClick(progress, Qt::Key_Escape);
        else
            QTest::mouseClick(progress->CancelButton, Qt::LeftButton);
        while (clock.elapsed() < stoppedAt + 5000 && panel->Job())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const qint64 stopTook = clock.elapsed() - stoppedAt;
        std::printf("long print of %d figures: progress painted at %lld ms, stop took %lld ms\n",
                    figures, static_cast<long long>(paints->firstAt),
                    static_cast<long long>(stopTook));
        EXPECT_EQ(panel->Job(), nullptr);
        EXPECT_LT(stopTook, 1000) << "the stop ends the job within a second";
        settle();

        // No file claims to be the print; one there before is as it was,
        // and nothing is left beside it.
        const QStringList files = QDir(work.path()).entryList(QDir::Files | QDir::Hidden);
        if (c.fileBefore) {
            EXPECT_EQ(files, QStringList{QStringLiteral("out.pdf")});
            QFile old(pdf);
            ASSERT_TRUE(old.open(QIODevice::ReadOnly));
            EXPECT_EQ(old.readAll(), before);
        } else {
            EXPECT_EQ(files, QStringList());
        }
        EXPECT_TRUE(boxes.boxes().empty()) << "a stop is no error";
        EXPECT_TRUE(OpenFilesIn(work.path()).empty()) << "the stopped document holds no file open";

        // The main window takes input again: the progress window is gone,
        // nothing modal stands over the window, the frame is still placed.
        EXPECT_EQ(printwindow::ShownProgress(), nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(panel->SpeedButton1->isEnabled());
    }
}

// Once the figures are all on the page the toolkit compresses it, seconds
// for a large drawing: the progress window is still painted meanwhile, and
// 中止 then throws the print away once the compression is done, the file
// there before kept.
TEST_F(LongPrintTest, AStopWhileThePageIsWrittenThrowsThePrintAway)
{
    makeWindow();
    placeFrameOverALargeDrawing(printwindow::LongPrintFigureCounts().front());
    if (HasFatalFailure())
        return;
    const QByteArray before("%PDF-1.4 the print of yesterday");
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(before);
    }
    QElapsedTimer clock;
    clock.start();
    ProgressPaints paints(clock);
    // The user clicks 中止 once the bar is full and the page is being
    // written (the part file in the folder grows).
    const auto writing = [&] {
        for (const qint64 size : OpenFilesIn(work.path()))
            if (size > 65536)
                return true;
        return false;
    };
    int paintsWhenFull = -1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        Tprichk* p = printwindow::ShownProgress();
        if (!p || paintsWhenFull >= 0 || p->ProgressBar1->value() < p->ProgressBar1->maximum() ||
            !writing())
            return;
        paintsWhenFull = paints.paints;
        p->update();
        QTest::mouseClick(p->CancelButton, Qt::LeftButton);
    });
    watch.start(0);
    panel->SpeedButton1->click(); // "印刷実行"
    while (clock.elapsed() < 60000 && panel->Job())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    watch.stop();
    ASSERT_EQ(panel->Job(), nullptr);
    ASSERT_GE(paintsWhenFull, 0) << "the bar was full while the page was written";
    EXPECT_GT(paints.paints, paintsWhenFull) << "the progress window painted while the page was written";
    settle();

    EXPECT_TRUE(OpenFilesIn(work.path()).empty());
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("out.pdf")});
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), before);
    EXPECT_TRUE(boxes.boxes().empty()) << "a stop is no error";
    EXPECT_EQ(printwindow::ShownProgress(), nullptr);
}

} // namespace long_print_window_test
