#include "snap/snap_fork.h"

#include <QRunnable>
#include <QThreadPool>

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

namespace snap {

namespace {

class PartTask final : public QRunnable {
public:
    explicit PartTask(const std::function<void(int)>& fn) : fn_(fn) { setAutoDelete(false); }

    // The caller may return and end this task as soon as the part is seen
    // done: the signal it waits on outlives the task while it is given.
    void run() override
    {
        const std::shared_ptr<Signal> signal = signal_;
        runPart();
        {
            const std::lock_guard<std::mutex> lock(signal->m);
            signal->done = true;
        }
        signal->cv.notify_all();
    }

    // The part on whichever thread takes it.
    void runPart()
    {
        try {
            fn_(1);
        } catch (...) {
            error_ = std::current_exception();
        }
    }

    void wait()
    {
        std::unique_lock<std::mutex> lock(signal_->m);
        signal_->cv.wait(lock, [&] { return signal_->done; });
    }
    const std::exception_ptr& error() const { return error_; }

private:
    const std::function<void(int)>& fn_;
    std::exception_ptr error_;
    struct Signal {
        std::mutex m;
        std::condition_variable cv;
        bool done = false;
    };
    std::shared_ptr<Signal> signal_ = std::make_shared<Signal>();
};

} // namespace

void ForkTwo(const std::function<void(int part)>& fn)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    PartTask helper(fn);
    pool->start(&helper);
    std::exception_ptr first;
    try {
        fn(0);
    } catch (...) {
        first = std::current_exception();
    }
    // Not started yet: the task is ours again, and it is run here.
    if (pool->tryTake(&helper))
        helper.runPart();
    else
        helper.wait();
    if (first)
        std::rethrow_exception(first);
    if (helper.error())
        std::rethrow_exception(helper.error());
}

} // namespace snap
