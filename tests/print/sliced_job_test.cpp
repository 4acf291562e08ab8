// What the print jobs and the picture output share, on a job of one sheet
// onto a page image: "中止" ends it within a second while a long sheet goes
// out, the bar moves over its share of the step, and an error ends it
// failed with its own text, the window closed and nothing run after.

#include "print_fixture.h"

#include "canvas/slots/picture_slots.h"
#include "print/sliced_job.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <stdexcept>

namespace sliced_job_test {

using namespace printtest;

namespace {

// Sheet 0 of the canvas onto a page image as a job of its own, with a step
// before it and one after it.
class SheetJob : public print::SlicedJob {
public:
    SheetJob(TcadBox& box, platform::GdiCanvas& canvas, print::PrintProgress& progress)
        : SlicedJob(progress), box_(box), canvas_(canvas)
    {
    }
    void Start(double from, double to, std::function<void()> before = [] {})
    {
        prepare();
        add(std::move(before));
        add([this, from, to] {
            beginSheet(std::make_unique<print::SheetRun>(box_, canvas_, 0, print::PenWidths{},
                                                         false),
                       from, to, [this](print::SheetRun& run) {
                           ++sheetsDone;
                           sheetWasDone = run.Done();
                       });
        });
        add([this] { ++stepsAfter; });
        launch();
    }
    int sheetsDone = 0, stepsAfter = 0, ends = 0, stopsSeen = 0;
    bool sheetWasDone = false, endedFailed = false, endedStopping = false;

private:
    void ended() override
    {
        ++ends;
        endedFailed = failed_;
        endedStopping = Stopping();
    }
    void stopSeen() override { ++stopsSeen; }

    TcadBox& box_;
    platform::GdiCanvas& canvas_;
};

struct Bench {
    PrintCanvas pc;
    PageImage page{int(40 * kPmm), int(30 * kPmm)};
    FakeProgress progress;
    SheetJob job{*pc.box, page.canvas, progress};
    int finished = 0;
    // `lines` lines criss-crossing the sheet of 40 x 30 mm.
    explicit Bench(int lines)
    {
        pc.page(40, 30);
        for (int i = 0; i < lines; ++i)
            pc.add(storetest::Line(i % 40, 0, 40 - i % 37, 30));
        QObject::connect(&job, &print::SlicedJob::Finished, [this] { ++finished; });
    }
};

} // namespace

TEST(SlicedJob, AStopEndsTheJobWithinASecondWhileALongSheetGoesOut)
{
    // The real timer of the turns; "中止" comes from the event loop between
    // two slices, as the window's click does, once the bar has moved (on a
    // clock of its own, a fast build may be through the sheet first).
    Bench b(200000);
    QElapsedTimer clock;
    clock.start();
    qint64 stopAt = -1, finishedAt = -1;
    QObject::connect(&b.job, &print::SlicedJob::Finished, [&] { finishedAt = clock.elapsed(); });
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (stopAt >= 0 || b.progress.parts.empty())
            return;
        stopAt = clock.elapsed();
        b.progress.cancel_han = true;
    });
    user.start(0);
    b.job.Start(0, 1);
    EXPECT_TRUE(b.job.Running());
    EXPECT_TRUE(b.progress.shown);
    EXPECT_TRUE(b.progress.parts.empty()) << "the window is drawn before the first figure";
    while (clock.elapsed() < 60000 && b.job.Running())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_FALSE(b.job.Running());
    ASSERT_GE(stopAt, 0) << "the sheet of 200 000 lines ended before the stop: make it larger";
    EXPECT_LT(finishedAt - stopAt, 1000) << "the stop ends the job within a second";
    EXPECT_EQ(b.finished, 1);
    EXPECT_TRUE(b.job.Cancelled());
    EXPECT_FALSE(b.job.Failed());
    EXPECT_EQ(b.job.stopsSeen, 1);
    EXPECT_EQ(b.job.ends, 1);
    EXPECT_TRUE(b.job.endedStopping);
    EXPECT_EQ(b.job.sheetsDone, 0);
    EXPECT_EQ(b.job.stepsAfter, 0) << "no step runs after a stop";
    EXPECT_TRUE(b.progress.closed);
    ASSERT_FALSE(b.progress.parts.empty()) << "the bar moved while the sheet went out";
    EXPECT_LT(b.progress.parts.back(), 1);

    // Stopped at once from outside (the main window closing): nothing more
    // of the job runs at the turns still queued.
    Bench a(2000);
    HeldPauses pauses;
    a.job.SetPause(pauses.pause());
    a.job.Start(0, 1);
    a.job.Abort();
    EXPECT_FALSE(a.job.Running());
    EXPECT_TRUE(a.job.Cancelled());
    EXPECT_EQ(a.finished, 1);
    pauses.all();
    EXPECT_EQ(a.finished, 1);
    EXPECT_EQ(a.job.sheetsDone, 0);
    EXPECT_EQ(a.job.stopsSeen, 0) << "no stop of the user's";
}

TEST(SlicedJob, TheBarMovesOverTheSheetsShareOfItsStep)
{
    // The pictures under the figures take longer than a slice, so the sheet
    // goes out in more than one.
    Bench b(5000);
    b.pc.services.picture().Picture_Print = [](TcadBox&, platform::GdiCanvas&, uint8_t) {
        QThread::msleep(40);
    };
    HeldPauses pauses;
    b.job.SetPause(pauses.pause());
    b.job.Start(0.25, 0.75);
    int turns = 0;
    while (pauses.step())
        ++turns;
    EXPECT_EQ(b.finished, 1);
    EXPECT_FALSE(b.job.Running());
    EXPECT_FALSE(b.job.Cancelled());
    EXPECT_FALSE(b.job.Failed());
    EXPECT_EQ(b.job.sheetsDone, 1);
    EXPECT_TRUE(b.job.sheetWasDone);
    EXPECT_EQ(b.job.stepsAfter, 1);
    EXPECT_EQ(b.job.ends, 1);
    EXPECT_FALSE(b.job.endedStopping);
    EXPECT_TRUE(b.progress.shown && b.progress.closed);
    const std::vector<double>& parts = b.progress.parts;
    ASSERT_GE(parts.size(), 2u);
    EXPECT_GE(turns, int(parts.size())) << "a turn of the event loop between two slices";
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_GE(parts[i], 0.25) << i;
        EXPECT_LE(parts[i], 0.75) << i;
        if (i > 0) {
            EXPECT_GE(parts[i], parts[i - 1]) << i;
        }
    }
    EXPECT_LT(parts.front(), 0.75);
    EXPECT_EQ(parts.back(), 0.75);
    b.page.canvas.end();
    EXPECT_GT(b.page.inked(), 0);
}

TEST(SlicedJob, AnErrorEndsTheJobFailedWithItsText)
{
    // Thrown by a step of the job's own, or by the sheet as it goes out.
    for (const bool inSheet : {false, true}) {
        Bench b(100);
        std::function<void()> before = [] {};
        if (inSheet)
            b.pc.services.picture().Picture_Print = [](TcadBox&, platform::GdiCanvas&, uint8_t) {
                throw std::runtime_error("picture");
            };
        else
            before = [] { throw std::runtime_error("picture"); };
        HeldPauses pauses;
        b.job.SetPause(pauses.pause());
        b.job.Start(0, 1, before);
        pauses.all();
        EXPECT_EQ(b.finished, 1) << inSheet;
        EXPECT_FALSE(b.job.Running()) << inSheet;
        EXPECT_TRUE(b.job.Failed()) << inSheet;
        EXPECT_FALSE(b.job.Cancelled()) << inSheet;
        EXPECT_EQ(b.job.ErrorText(), QStringLiteral("picture")) << inSheet;
        EXPECT_EQ(b.job.ends, 1) << inSheet;
        EXPECT_TRUE(b.job.endedFailed) << inSheet;
        EXPECT_EQ(b.job.sheetsDone, 0) << inSheet;
        EXPECT_EQ(b.job.stepsAfter, 0) << inSheet;
        EXPECT_TRUE(b.progress.closed) << inSheet;

        // Started again, the job begins anew: no error of the last run.
        b.pc.services.picture().Picture_Print = [](TcadBox&, platform::GdiCanvas&, uint8_t) {};
        b.job.Start(0, 1);
        pauses.all();
        EXPECT_EQ(b.finished, 2) << inSheet;
        EXPECT_FALSE(b.job.Failed()) << inSheet;
        EXPECT_TRUE(b.job.ErrorText().isEmpty()) << inSheet;
        EXPECT_EQ(b.job.sheetsDone, 1) << inSheet;
    }
}

} // namespace sliced_job_test
