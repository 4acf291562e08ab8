#pragma once
// A main window in a program folder of its own, with a scripted file chooser,
// a fixed-disk drive test and recorded message boxes, for the tests of
// opening, saving, backing up and the recent-file list.

#include "mainwindow_fixtures.h"
#include "model/native_file_fixtures.h"

#include "canvas/tcadbox.h"
#include "commands/copy/clip_stock.h"
#include "model/native_file/ry_open_save.h"
#include "platform/message_box.h"
#include "platform/printer_unit.h"
#include "ui/canvas_widget.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/recent_files.h"
#include "ui/panels/print_panel.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMarginsF>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPrinter>
#include <QRect>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <deque>
#include <initializer_list>
#include <memory>
#include <vector>

namespace filetest {

// The sentence of the message line after a save whose file lacks
// something, with the number of the report's lines.
inline const QString kReportSentence =
    QStringLiteral("書き出せなかった内容 %1 項目（保存の報告）");

// A native drawing of `lines` lines on paper `paper`, every group at 1:100
// (a scale of 0 is no drawing's: no DXF is written at it).
inline void WriteDrawing(const QString& path, int lines, uint8_t paper = 2)
{
    ryjtest::Canvas c;
    c.settings.FPapa_No = paper;
    c.settings.FGrupe_Scale.fill(100);
    for (int i = 0; i < lines; ++i)
        c.store.Fdata.push_back(ryjtest::Line(i, 0, i, 10));
    model::ProgramRecords records;
    TRyOpenSaveobj obj(path, records);
    ASSERT_TRUE(obj.Ry_save_bk(c.rc(), c.bar));
}

// The figure count of a native drawing file; -1 when it cannot be read.
inline int FiguresIn(const QString& path)
{
    platform::MessageBoxRecorder quiet;
    ryjtest::Canvas c;
    model::ProgramRecords records;
    TRyOpenSaveobj obj(path, records);
    if (!obj.Ry_Open(c.rc(), c.bar, 0, false, 0))
        return -1;
    return c.store.Fdata.Count();
}

// The program's printer with these margins while it lives.
struct PrinterMarginsFor {
    explicit PrinterMarginsFor(const QMarginsF& millimetres) : kept(ui::ProgramPrinter().printer().pageLayout())
    {
        ui::ProgramPrinter().SetMargins(millimetres);
    }
    ~PrinterMarginsFor() { ui::ProgramPrinter().printer().setPageLayout(kept); }
    PrinterMarginsFor(const PrinterMarginsFor&) = delete;
    PrinterMarginsFor& operator=(const PrinterMarginsFor&) = delete;
    QPageLayout kept;
};

struct FileWindowTest : ::testing::Test {
    QTemporaryDir program; // the program folder
    QTemporaryDir work;    // where the drawings lie
    std::unique_ptr<platform::ProgramFolderOverride> folder;
    platform::MessageBoxRecorder boxes;
    std::unique_ptr<ui::TFRycad1> w;
    std::deque<ui::FileChooserAnswer> answers;   // the chooser's next answers
    std::vector<ui::FileChooserRequest> asked;   // what the chooser was asked
    ui::DriveKind drive = ui::DriveKind::Fixed;  // the kind of every drive

    void SetUp() override
    {
        mainwindow_test::EnsureApp();
        mainwindow_test::ResetProgramWideSettings();
        folder = std::make_unique<platform::ProgramFolderOverride>(program.path());
        makeWindow();
    }
    void TearDown() override
    {
        w.reset();
        folder.reset();
        mainwindow_test::ResetProgramWideSettings();
        QGuiApplication::setApplicationDisplayName(QStringLiteral("RyCAD"));
    }

    // The window on the screen at a working size, once it is exposed.
    void exposeWindow()
    {
        w->setWindowState(Qt::WindowNoState);
        w->resize(1100, 700);
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }

    // Lets the window do what it queued (repaints included), as between two
    // inputs; the mouse does not move.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // The window then waits for the user a moment, and does what waits for
    // that (a step's busy cursor given back): its event loop idles, as it
    // does between two inputs, rather than being asked for what is queued.
    static void waitForTheUser()
    {
        QEventLoop idle;
        QTimer::singleShot(30, &idle, &QEventLoop::quit);
        idle.exec();
    }

    void makeWindow(const QStringList& arguments = {})
    {
        w.reset();
        w = std::make_unique<ui::TFRycad1>(arguments);
        script();
    }
    void script()
    {
        w->DriveKindOfPath = [this](const QString&) { return drive; };
        w->ChooseFile = [this](QWidget*, const ui::FileChooserRequest& r) {
            asked.push_back(r);
            if (answers.empty())
                return ui::FileChooserAnswer{};
            const ui::FileChooserAnswer a = answers.front();
            answers.pop_front();
            // As the browser: its question comes before it hands the file
            // back, and the user's No leaves nothing chosen.
            if (a.chosen && !r.save && r.confirmOpen && !r.confirmOpen())
                return ui::FileChooserAnswer{};
            return a;
        };
    }

    QString at(const QString& name) const { return work.filePath(name); }
    void choose(const QString& path) { answers.push_back({true, path}); }
    // Opens the file by one of the user's ways: 0 the chooser, 1 the
    // recent-file list, 2 a drop on the window.
    void openBy(int route, const QString& path)
    {
        if (route == 0) {
            choose(path);
            w->Open1Click();
        } else if (route == 1) {
            w->FileNameKeep1Select(path);
        } else {
            w->AcceptFiles({path});
        }
    }
    int figures() const { return w->cadBox1->MyDraw1->Fdata.Count(); }
    // A click (left unless told) on the window's canvas at the pixel, after
    // a move there, with the posted notices handed over.
    void clickCanvas(QPoint spot, Qt::MouseButton button = Qt::LeftButton)
    {
        QWidget* canvas = w->canvasWidget;
        const QPointF global = canvas->mapToGlobal(QPointF(spot));
        QMouseEvent move(QEvent::MouseMove, QPointF(spot), global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(spot), global, button, button, Qt::NoModifier);
        QApplication::sendEvent(canvas, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(spot), global, button, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(canvas, &release);
        QCoreApplication::sendPostedEvents();
    }
    void addLines(int n)
    {
        TcadBox& b = *w->cadBox1;
        for (int i = 0; i < n; ++i)
            b.SenData_Add(*b.MyDraw1, i, 20, i + 5, 30);
    }
    // Whether a tick of the backup timer writes a backup now. The backup is
    // removed again, so that the next tick can be told as well.
    bool backsUpAtTheTick()
    {
        const QString name = model::PeriodicBackupName(w->SaveFileName, w->ExePath);
        QFile::remove(name);
        w->Timer1Timer();
        const bool written = QFile::exists(name);
        QFile::remove(name);
        return written;
    }
    // The notice `text` stands alone in the canvas's top band, where the
    // file message and the step prompt are written (the drawing with the
    // notice written there), and a few seconds later the band shows the
    // drawing alone again.
    void expectCornerNoticeGoesAfterAWhile(const QString& text)
    {
        TcadBox& cad = *w->cadBox1;
        const QRect corner(0, 0, cad.Width, 40);
        settle();
        const QImage shown = cad.backBuffer.copy(corner);
        QTest::qWait(3300);
        settle();
        const QImage later = cad.backBuffer.copy(corner);
        cad.Paint_original(false);
        const QImage drawing = cad.backBuffer.copy(corner);
        cad.file_Msg(text);
        EXPECT_TRUE(shown == cad.backBuffer.copy(corner)) << "the notice stands alone in the corner";
        cad.Paint_original(false);
        EXPECT_TRUE(later == drawing) << "a few seconds later the corner shows the drawing alone";
    }
    QStringList messages() const
    {
        QStringList texts;
        for (const platform::MessageRequest& m : boxes.boxes())
            texts << m.text;
        return texts;
    }
    // The application title; the title bar shows it at once, after the
    // window's own caption.
    QString title() const
    {
        const QString app = QGuiApplication::applicationDisplayName();
        EXPECT_TRUE(w->windowTitle().endsWith(app))
            << w->windowTitle().toStdString() << " does not show " << app.toStdString();
        return app;
    }
};

// The mouse moved over a widget to a pixel, with no button held, and the
// events it posted handed over.
inline void MoveOver(QWidget* w, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QCoreApplication::sendPostedEvents();
}

// One mouse event at a pixel of a widget: `button` the one pressed or
// released, `held` the buttons down after it.
inline void SendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A left click at a pixel of a widget as the user gives it: the move
// there, the press and the release, then the events they posted.
inline void LeftClickAt(QWidget* w, QPoint at)
{
    SendMouse(w, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    SendMouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    SendMouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    QCoreApplication::sendPostedEvents();
}

// The stock data on the clipboard as ｽﾄｯｸﾃﾞ-ﾀ読込 reads it: the figures
// about the base point (0, 0); the copy data is left empty.
inline void PutStock(TcadBox& b, std::initializer_list<Rdata> figures)
{
    b.MyDraw1->CopyData_cls();
    for (const Rdata& r : figures)
        b.MyDraw1->FCopydata.push_back(r);
    b.Dstart = {0, 0};
    Clip_Copy(b);
    b.MyDraw1->CopyData_cls();
}

} // namespace filetest
