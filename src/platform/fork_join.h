#pragma once
// The fork-and-join passes: a fixed number of parts run as tasks on the
// shared thread pool, and the caller waits for all of them. The number of
// parts is always the caller's (never the machine's core count), and results
// come back in part order, so every result is the same on every machine.

#include <exception>
#include <functional>
#include <vector>

namespace platform {

// Runs fn(0) .. fn(parts - 1) concurrently and returns when all have ended.
// An exception thrown by a part is rethrown here after all parts ended (the
// first in part order).
void forkJoin(int parts, const std::function<void(int part)>& fn);

// The same, collecting each part's result in part order.
template <class R, class F>
std::vector<R> forkJoinResults(int parts, F&& fn)
{
    std::vector<R> results(parts > 0 ? static_cast<size_t>(parts) : 0);
    forkJoin(parts, [&](int part) { results[static_cast<size_t>(part)] = fn(part); });
    return results;
}

// Splits [0, count) into `parts` contiguous ranges of nearly equal size, the
// earlier ones taking the remainder; part p covers [begin(p), begin(p + 1)).
struct PartRange {
    long long begin;
    long long end;
};
PartRange splitRange(long long count, int parts, int part);

} // namespace platform
