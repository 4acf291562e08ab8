/*
 * Holds figure records and their serials in two vectors that grow and shrink together, and notes
 * which places changed for an index that follows the list. An edit to a single place goes through
 * noteChange, which adds that place to changed_. An edit that moves or replaces many records draws
 * a new generation and drops the notes instead. A follower that remembers a generation and a
 * number of notes can thus catch up from changed_ while the generation stands, and has to start
 * over once it differs.
 */
#include "model/figure_list.h"

#include "kernel/numbers.h"
#include "platform/piece_io.h"

#include <algorithm>
#include <atomic>
#include <string>

namespace {
void CheckIndex(int64_t i, size_t size, const char* what)
{
    if (i < 0 || static_cast<uint64_t>(i) >= size)
        throw RangeError(std::string(what) + ": list index out of bounds (" + std::to_string(i) +
                         ")");
}

// Generations are drawn from one counter for every list, so a list that is
// replaced by another (or by a copy) never looks unchanged to an index.
uint64_t NewGeneration()
{
    // The first value handed out is 1, so a default ChangeMark, whose generation is 0, matches no
    // list.
    static std::atomic<uint64_t> counter{0};
    return ++counter;
}

// Beyond this many noted places a rebuilt index is cheaper than following
// them one by one.
size_t MaxNotedChanges(size_t listSize) { return std::max<size_t>(4096, listSize / 16); }
} // namespace

FigureList::FigureList() : generation_(NewGeneration()) {}

FigureList::FigureList(const FigureList& other)
    : recs_(other.recs_), serials_(other.serials_), next_(other.next_),
      generation_(NewGeneration())
{
}

FigureList::FigureList(FigureList&& other) noexcept
    : recs_(std::move(other.recs_)), serials_(std::move(other.serials_)), next_(other.next_),
      generation_(NewGeneration())
{
    // The source stays usable as an empty list. Its next_ is left alone, so what is appended to it
    // later does not repeat the serials that went with the records.
    other.recs_.clear();
    other.serials_.clear();
    other.changed_.clear();
    other.generation_ = NewGeneration();
}

FigureList& FigureList::operator=(const FigureList& other)
{
    if (this != &other) {
        recs_ = other.recs_;
        serials_ = other.serials_;
        next_ = other.next_;
        changed_.clear();
        generation_ = NewGeneration();
    }
    return *this;
}

FigureList& FigureList::operator=(FigureList&& other) noexcept
{
    // Without this test a list moved onto itself would reach the clears below and lose its
    // records.
    if (this != &other) {
        recs_ = std::move(other.recs_);
        serials_ = std::move(other.serials_);
        next_ = other.next_;
        changed_.clear();
        generation_ = NewGeneration();
        other.recs_.clear();
        other.serials_.clear();
        other.changed_.clear();
        other.generation_ = NewGeneration();
    }
    return *this;
}

void FigureList::noteChange(size_t i)
{
    // Up to 65,536 records the limit is 4096 notes; 1,600,000 records allow 100,000. At the limit
    // this change needs no note, since the new generation covers it.
    if (changed_.size() >= MaxNotedChanges(recs_.size())) {
        touchedAll();
        return;
    }
    // The list has already changed by now, so a failed allocation must not lose the note. A new
    // generation says the same more coarsely and needs no memory.
    try {
        changed_.push_back(static_cast<int32_t>(i));
    } catch (...) {
        touchedAll();
    }
}

void FigureList::touched(int64_t i)
{
    CheckIndex(i, recs_.size(), "FigureList::touched");
    noteChange(static_cast<size_t>(i));
}

void FigureList::touchedAll()
{
    changed_.clear();
    generation_ = NewGeneration();
}

Rdata& FigureList::at(int64_t i)
{
    CheckIndex(i, recs_.size(), "FigureList::at");
    return recs_[static_cast<size_t>(i)];
}

const Rdata& FigureList::at(int64_t i) const
{
    CheckIndex(i, recs_.size(), "FigureList::at");
    return recs_[static_cast<size_t>(i)];
}

FigureSerial FigureList::push_back(const Rdata& r)
{
    const FigureSerial serial = next_;
    push_back(r, serial);
    return serial;
}

void FigureList::push_back(const Rdata& r, FigureSerial serial)
{
    recs_.push_back(r);
    // A record without its serial would put the two vectors out of step, so the record is taken
    // back before the exception goes on.
    try {
        serials_.push_back(serial);
    } catch (...) {
        recs_.pop_back();
        throw;
    }
    // Keeps new serials above any given one: with next_ at 5, a record given 9 moves it to 10, and
    // one given 3 leaves it at 5.
    if (serial >= next_)
        next_ = serial + 1;
    noteChange(recs_.size() - 1);
}

void FigureList::swapRemove(int64_t i)
{
    CheckIndex(i, recs_.size(), "FigureList::swapRemove");
    const size_t k = static_cast<size_t>(i);
    const size_t last = recs_.size() - 1;
    // The serial moves with its record. Of five records, removing 1 brings 4 into its place and
    // notes 1.
    if (k != last) {
        recs_[k] = recs_[last];
        serials_[k] = serials_[last];
    }
    recs_.pop_back();
    serials_.pop_back();
    // The last record going moves none, but its place changed all the same:
    // a mark taken before must not match the list without it.
    noteChange(k);
}

void FigureList::removeKeepOrder(int64_t i)
{
    CheckIndex(i, recs_.size(), "FigureList::removeKeepOrder");
    const auto k = static_cast<std::ptrdiff_t>(i);
    recs_.erase(recs_.begin() + k);
    serials_.erase(serials_.begin() + k);
    touchedAll();
}

void FigureList::pop_back()
{
    if (recs_.empty())
        throw RangeError("FigureList::pop_back: empty list");
    recs_.pop_back();
    serials_.pop_back();
    // After the pop the size equals the index of the record that went.
    noteChange(recs_.size());
}

void FigureList::clear()
{
    recs_.clear();
    serials_.clear();
    touchedAll();
}

void FigureList::adopt(std::vector<Rdata>&& recs)
{
    // The new serials are built before any member changes, so running out of memory here leaves
    // the list as it was.
    std::vector<FigureSerial> serials;
    serials.reserve(recs.size());
    platform::PreferLargePages(serials.data(), serials.capacity() * sizeof(FigureSerial));
    for (size_t k = 0; k < recs.size(); ++k)
        serials.push_back(next_ + k);
    next_ += serials.size();
    recs_ = std::move(recs);
    serials_ = std::move(serials);
    touchedAll();
}

void FigureList::reserve(size_t n)
{
    recs_.reserve(n);
    serials_.reserve(n);
}

int64_t FigureList::indexOfSerial(FigureSerial serial, int64_t hint) const
{
    if (serial != NoFigureSerial && hint >= 0 && hint < static_cast<int64_t>(serials_.size()) &&
        serials_[static_cast<size_t>(hint)] == serial)
        return hint;
    return indexOfSerial(serial);
}

int64_t FigureList::indexOfSerial(FigureSerial serial) const
{
    if (serial == NoFigureSerial)
        return -1;
    // Testing before the decrement lets the unsigned index end at 0 without wrapping.
    for (size_t k = serials_.size(); k-- > 0;)
        if (serials_[k] == serial)
            return static_cast<int64_t>(k);
    return -1;
}
