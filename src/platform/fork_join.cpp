/*
 * Runs numbered parts on the global thread pool and the calling thread, and cuts a count into
 * ranges for such parts.
 */
#include "platform/fork_join.h"

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace platform {

void forkJoin(int parts, const std::function<void(int part)>& fn)
{
    if (parts <= 0)
        return;
    std::vector<std::exception_ptr> errors(static_cast<size_t>(parts));
    // Catching here keeps a throw from part 0 from destroying the error slots while pool tasks
    // still refer to them. Each part writes only its own slot, so no lock is needed.
    auto guarded = [&](int part) {
        try {
            fn(part);
        } catch (...) {
            errors[static_cast<size_t>(part)] = std::current_exception();
        }
    };
    if (parts == 1) {
        guarded(0);
    } else {
        std::vector<QFuture<void>> futures;
        futures.reserve(static_cast<size_t>(parts) - 1);
        for (int p = 1; p < parts; ++p)
            futures.push_back(QtConcurrent::run(QThreadPool::globalInstance(), guarded, p));
        // The calling thread does part 0 itself rather than sit idle.
        guarded(0);
        for (auto& f : futures)
            f.waitForFinished();
    }
    for (auto& e : errors)
        if (e)
            std::rethrow_exception(e);
}

PartRange splitRange(long long count, int parts, int part)
{
    if (parts <= 0 || count <= 0)
        return {0, 0};
    const long long base = count / parts;
    const long long extra = count % parts;
    // The parts before this one have taken min(part, extra) of the spare items: 10 items in 3
    // parts give [0, 4), [4, 7) and [7, 10).
    const long long begin = part * base + (part < extra ? part : extra);
    const long long len = base + (part < extra ? 1 : 0);
    return {begin, begin + len};
}

} // namespace platform
