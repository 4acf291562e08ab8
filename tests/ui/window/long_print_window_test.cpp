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
#include "support/file_size_limit.h"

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

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>

#include <unistd.h>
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

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file at `path` is `bytes`; else its size, which is what tells.
::testing::AssertionResult HoldsBytes(const QString& path, const QByteArray& bytes)
{
    const QByteArray now = ReadAll(path);
    if (now == bytes)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << path.toStdString() << " holds " << now.size() << " bytes, not the "
                                         << bytes.size() << " there before";
}

// What the link `path` names, as it was made.
QByteArray LinkText(const QString& path)
{
    char text[4096];
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), text, sizeof text);
    return n < 0 ? QByteArray() : QByteArray(text, n);
}

// A whole PDF document, as far as its ends tell: its header and, after its
// cross-reference table, the end mark.
bool WholePdf(const QByteArray& bytes)
{
    return bytes.startsWith("%PDF-") && bytes.contains("startxref") &&
           bytes.trimmed().endsWith("%%EOF");
}

struct LongPrintTest : filetest::FileWindowTest {
    TFrame8* panel = nullptr;
    QString pdf;

    // 印刷実行, and the print waited for to its end (two minutes at most).
    void printToItsEnd()
    {
        QElapsedTimer clock;
        clock.start();
        panel->SpeedButton1->click(); // "印刷実行"
        while (clock.elapsed() < 120000 && panel->Job())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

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

// The print of yesterday, a mebibyte or `bytes` long, where the PDF goes.
QByteArray PutPrintOfYesterday(const QString& pdf, qint64 bytes = 1 << 20)
{
    QByteArray before("%PDF-1.4 the print of yesterday\n");
    before.append(QByteArray(std::max<qint64>(bytes - before.size(), 0), 'y'));
    QFile old(pdf);
    if (!old.open(QIODevice::WriteOnly) || old.write(before) != before.size())
        return {};
    return before;
}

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

// A painted plan: 25 000 rectangles over the frame on layer D in hollow
// paint, each reaching into its neighbours, shown by ﾍﾟｲﾝﾄ. The page's fills
// are composed over many slices, so the print answers 中止 within a second
// while they are, as in its other phases.
TEST_F(LongPrintTest, APaintedPrintStopsWithinASecondWhileItsFillsAreComposed)
{
    // 250 x 100 rectangles, or four times as many where a fast build has
    // printed those within the second the user looks.
    Tprichk* progress = nullptr;
    QElapsedTimer clock;
    for (const int scale : {1, 2}) {
        makeWindow();
        placeFrameOverALargeDrawing(0);
        if (HasFatalFailure())
            return;
        TcadBox& cad = *w->cadBox1;
        cad.Betanuri[0] = Rbetanuri{};
        cad.Betanuri[0].leiya_d = 0x0000FF;
        const int columns = 250 * scale, rows = 100 * scale;
        const double x0 = std::min(cad.Pleft_x, cad.PRight_x), y0 = std::min(cad.Pleft_y, cad.PRight_y);
        const double cw = std::abs(cad.PRight_x - cad.Pleft_x) / columns;
        const double ch = std::abs(cad.PRight_y - cad.Pleft_y) / rows;
        for (int i = 0; i < columns; ++i)
            for (int j = 0; j < rows; ++j) {
                const double ax = x0 + i * cw, ay = y0 + j * ch, bx = ax + 1.3 * cw, by = ay + 1.3 * ch;
                for (const auto& [p, q, r, t] : {std::array{ax, ay, bx, ay}, std::array{bx, ay, bx, by},
                                                 std::array{bx, by, ax, by}, std::array{ax, by, ax, ay}}) {
                    Rdata d = storetest::Line(p, q, r, t);
                    d.lay = 13;
                    cad.MyDraw1->Fdata.push_back(d);
                }
            }
        w->paintSpeedButton->click(); // "ﾍﾟｲﾝﾄ"
        settle();
        ASSERT_EQ(cad.MyDraw1->Fironuri.size(), size_t(columns) * size_t(rows) * 5u);

        clock.start();
        panel->SpeedButton1->click(); // "印刷実行"
        while (clock.elapsed() < 1000 && panel->Job())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_LT(clock.elapsed(), 1500) << "the event loop turned while the fills were composed";
        progress = printwindow::ShownProgress();
        if (progress)
            break;
        settle();
    }
    ASSERT_NE(progress, nullptr) << "the painted print ended within a second: make the plan denser";
    const qint64 stoppedAt = clock.elapsed();
    QTest::mouseClick(progress->CancelButton, Qt::LeftButton);
    while (clock.elapsed() < stoppedAt + 5000 && panel->Job())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(panel->Job(), nullptr);
    EXPECT_LT(clock.elapsed() - stoppedAt, 1000) << "中止 ends the job within a second";
    settle();
    EXPECT_TRUE(boxes.boxes().empty()) << "a stop is no error";
    EXPECT_EQ(printwindow::ShownProgress(), nullptr);
}

// A disk that fills while the page is written (a file stops growing half
// way between the print of yesterday, half as large as the print, and the
// print's own size, as that print shows where the disk has room): the print
// fails with the system's reason, the print of yesterday stays byte for
// byte and nothing is left beside it.
TEST_F(LongPrintTest, APrintOntoAFullDiskFailsAndKeepsTheFileThereBefore)
{
    makeWindow();
    placeFrameOverALargeDrawing(100000);
    if (HasFatalFailure())
        return;
    printToItsEnd();
    ASSERT_EQ(panel->Job(), nullptr);
    settle();
    ASSERT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
    const qint64 whole = QFileInfo(pdf).size();
    ASSERT_GT(whole, 1 << 18) << "a print large enough to be cut short";
    const QByteArray before = PutPrintOfYesterday(pdf, whole / 2);
    ASSERT_FALSE(before.isEmpty());
    {
        const testsupport::FileSizeLimit full(before.size() + (whole - before.size()) / 2);
        printToItsEnd();
        ASSERT_EQ(panel->Job(), nullptr);
    }
    settle();
    ASSERT_EQ(boxes.boxes().size(), 1u) << messages().join('|').toStdString();
    EXPECT_EQ(boxes.boxes()[0].kind, platform::MsgKind::Error);
    EXPECT_EQ(messages()[0], QDir::toNativeSeparators(pdf) + QStringLiteral(u" に書き込めません。\n") +
                                 qt_error_string(EFBIG));
    EXPECT_TRUE(HoldsBytes(pdf, before));
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("out.pdf")});
    EXPECT_TRUE(OpenFilesIn(work.path()).empty());
    EXPECT_EQ(printwindow::ShownProgress(), nullptr);
}

// The PDF named is a link, to a file not there yet, to a link to one, or to
// a print of yesterday: every link stays as it was and the file at the end
// of them is the print.
TEST_F(LongPrintTest, APrintIntoALinkWritesTheFileAtItsEnd)
{
    struct LinkCase {
        const char* what;
        std::vector<std::pair<const char*, const char*>> links; // name, what it names
        const char* end;
        bool endThere;
    };
    const LinkCase cases[] = {
        {"a link to a file not there yet", {{"out.pdf", "prints/plan.pdf"}}, "prints/plan.pdf", false},
        {"a link to a link", {{"out.pdf", "latest.pdf"}, {"latest.pdf", "prints/plan.pdf"}},
         "prints/plan.pdf", false},
        {"a link to a print there", {{"out.pdf", "prints/plan.pdf"}}, "prints/plan.pdf", true},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.what);
        makeWindow();
        placeFrameOverALargeDrawing(200);
        if (HasFatalFailure())
            return;
        QDir(work.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("prints"))));
        for (const auto& [name, names] : c.links) {
            ASSERT_EQ(::symlink(names, QFile::encodeName(at(QString::fromUtf8(name))).constData()), 0);
        }
        const QString end = at(QString::fromUtf8(c.end));
        if (c.endThere) {
            ASSERT_FALSE(PutPrintOfYesterday(end).isEmpty());
        }

        printToItsEnd();
        ASSERT_EQ(panel->Job(), nullptr);
        settle();
        EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
        for (const auto& [name, names] : c.links) {
            const QString link = at(QString::fromUtf8(name));
            EXPECT_TRUE(QFileInfo(link).isSymLink()) << name << " is still a link";
            EXPECT_EQ(LinkText(link), QByteArray(names)) << name;
        }
        EXPECT_TRUE(WholePdf(ReadAll(end))) << "the print is at the links' end";
        EXPECT_EQ(QDir(at(QStringLiteral("prints"))).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("plan.pdf")});
        boxes.clear();
    }
}

// The main window closed during a print, while the figures go out or while
// the page is written (where half a second into a large print falls): the
// print stops before the window asks whether to save (the print of
// yesterday kept, nothing beside it, no job left), and the question is
// asked once.
TEST_F(LongPrintTest, ClosingTheWindowStopsThePrintBeforeItAsks)
{
    for (const bool whileWritten : {false, true}) {
        SCOPED_TRACE(whileWritten ? "while the page is written" : "while the figures go out");
        makeWindow();
        placeFrameOverALargeDrawing(printwindow::LongPrintFigureCounts().front());
        if (HasFatalFailure())
            return;
        w->update_data = true;
        const QByteArray before = PutPrintOfYesterday(pdf);
        ASSERT_FALSE(before.isEmpty());

        struct Asked {
            bool jobGone = false;
            QStringList files;
            QByteArray pdf;
        };
        std::vector<Asked> asked;
        const platform::MessageHandlerToken question =
            platform::InstallMessageHandler([&](const platform::MessageRequest& r) {
                if (r.text != QStringLiteral("現図面を保存しますか？"))
                    return platform::DefaultAnswer(r);
                // The user reads the question a while: nothing goes on behind it.
                QElapsedTimer reading;
                reading.start();
                while (reading.elapsed() < 300)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                asked.push_back({panel->Job() == nullptr,
                                 QDir(work.path()).entryList(QDir::Files | QDir::Hidden), ReadAll(pdf)});
                return platform::MsgResult::Cancel;
            });
        const auto writing = [&] {
            for (const qint64 size : OpenFilesIn(work.path()))
                if (size > 65536)
                    return true;
            return false;
        };
        QElapsedTimer clock;
        bool closed = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            Tprichk* p = printwindow::ShownProgress();
            if (closed || !p)
                return;
            const bool full = p->ProgressBar1->value() >= p->ProgressBar1->maximum();
            // While the figures go out: as soon as the progress shows, which
            // an optimised build of this drawing ends within half a second.
            if (whileWritten ? !(full && writing()) : full)
                return;
            closed = true;
            w->close(); // the close box of the main window
        });
        clock.start();
        watch.start(0);
        panel->SpeedButton1->click(); // "印刷実行"
        while (clock.elapsed() < 60000 && (panel->Job() || (closed && asked.empty())))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        watch.stop();
        settle();
        ASSERT_TRUE(closed) << "the close came during the print";
        ASSERT_EQ(asked.size(), 1u) << "the question asked once";
        EXPECT_TRUE(asked[0].jobGone) << "the print stopped before the question";
        EXPECT_EQ(asked[0].files, QStringList{QStringLiteral("out.pdf")});
        EXPECT_TRUE(asked[0].pdf == before) << asked[0].pdf.size() << " bytes when asked";
        EXPECT_EQ(panel->Job(), nullptr);
        EXPECT_TRUE(HoldsBytes(pdf, before)) << "the print of yesterday stays";
        EXPECT_EQ(QDir(work.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("out.pdf")});
        EXPECT_TRUE(OpenFilesIn(work.path()).empty());
        EXPECT_TRUE(w->isVisible()) << "cancelled: the window stays";
    }
}

} // namespace long_print_window_test
