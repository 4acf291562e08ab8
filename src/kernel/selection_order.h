#pragma once
// The order a selection sort leaves, in n log n. Several passes order their
// entries with a selection sort whose ties are settled by where the swaps
// happened to leave the entries; the pieces and pairs they make depend on
// that order, so a faster sort must reproduce it exactly, ties included.

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace kernel {

// Takes, for each position i from `first` on, the first entry from i on
// whose key is least and swaps it with entry i. A key that is not a number
// is never less, and an entry at i whose key is not a number stays there.
// A tournament over the positions not yet in place keeps the first least
// key; each step swaps it into place and re-enters the displaced entry at
// its new position.
template <class T, class Key>
void SelectionSortFrom(std::vector<T>& c, std::size_t first, Key key)
{
    const std::size_t m = c.size();
    if (first + 1 >= m)
        return;
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t leaves = 1;
    while (leaves < m)
        leaves *= 2;
    thread_local std::vector<std::size_t> winner;
    winner.assign(2 * leaves, kNone);
    const auto better = [&](std::size_t a, std::size_t b) {
        if (a == kNone)
            return b;
        if (b == kNone)
            return a;
        const double ka = key(c[a]), kb = key(c[b]);
        if (kb < ka || (!(ka < kb) && b < a))
            return b;
        return a;
    };
    const auto set = [&](std::size_t pos, bool live) {
        std::size_t n = leaves + pos;
        winner[n] = live && !std::isnan(key(c[pos])) ? pos : kNone;
        for (n /= 2; n >= 1; n /= 2)
            winner[n] = better(winner[2 * n], winner[2 * n + 1]);
    };
    for (std::size_t pos = first; pos < m; ++pos)
        winner[leaves + pos] = std::isnan(key(c[pos])) ? kNone : pos;
    for (std::size_t n = leaves - 1; n >= 1; --n)
        winner[n] = better(winner[2 * n], winner[2 * n + 1]);
    for (std::size_t i = first; i + 1 < m; ++i) {
        const std::size_t least = winner[1];
        const std::size_t best =
            std::isnan(key(c[i])) || least == kNone || !(key(c[least]) < key(c[i])) ? i : least;
        std::swap(c[i], c[best]);
        set(i, false);
        if (best != i)
            set(best, true);
    }
}

} // namespace kernel
