// The snap's two-part passes: both parts run once, a failure comes back in
// part order, and a pool with no thread free leaves the calling thread to
// do the helper's part instead of waiting for one.

#include "snap/snap_fork.h"

#include <QRunnable>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace snap_fork_test {

TEST(SnapForkTwo, RunsEachPartOnceAndRethrowsTheFirstFailureInPartOrder)
{
    std::atomic<int> ran[2] = {0, 0};
    snap::ForkTwo([&](int part) { ++ran[part]; });
    EXPECT_EQ(ran[0], 1);
    EXPECT_EQ(ran[1], 1);

    const struct {
        bool fail0, fail1;
        const char* expected;
    } cases[] = {{true, false, "0"}, {false, true, "1"}, {true, true, "0"}};
    for (const auto& c : cases) {
        std::atomic<int> ended{0};
        try {
            snap::ForkTwo([&](int part) {
                ++ended;
                if ((part == 0 && c.fail0) || (part == 1 && c.fail1))
                    throw std::runtime_error(part == 0 ? "0" : "1");
            });
            ADD_FAILURE() << "no failure came back";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.expected);
        }
        // Both parts ended before the failure came back.
        EXPECT_EQ(ended, 2);
    }
}

TEST(SnapForkTwo, TheCallingThreadTakesOverAPartNoPoolThreadHasStarted)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    // Every pool thread busy until released.
    QSemaphore release, started;
    struct Blocker final : QRunnable {
        QSemaphore& release;
        QSemaphore& started;
        Blocker(QSemaphore& r, QSemaphore& s) : release(r), started(s) {}
        void run() override
        {
            started.release();
            release.acquire();
        }
    };
    for (int i = 0; i < threads; ++i)
        pool->start(new Blocker(release, started));
    started.acquire(threads);

    std::vector<QThread*> ranOn(2, nullptr);
    snap::ForkTwo([&](int part) { ranOn[static_cast<size_t>(part)] = QThread::currentThread(); });
    release.release(threads);
    pool->waitForDone();
    EXPECT_EQ(ranOn[0], QThread::currentThread());
    EXPECT_EQ(ranOn[1], QThread::currentThread());
}

} // namespace snap_fork_test
