#include "snap/snap_fork.h"

#include <QRunnable>
#include <QSemaphore>
#include <QThreadPool>

#include <exception>

namespace snap {

namespace {

class PartTask final : public QRunnable {
public:
    explicit PartTask(const std::function<void(int)>& fn) : fn_(fn) { setAutoDelete(false); }

    void run() override
    {
        runPart();
        done_.release();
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

    void wait() { done_.acquire(); }
    const std::exception_ptr& error() const { return error_; }

private:
    const std::function<void(int)>& fn_;
    std::exception_ptr error_;
    QSemaphore done_;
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
