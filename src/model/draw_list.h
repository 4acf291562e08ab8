#pragma once
// The draw list of a store: the figure indices the last view culling listed,
// in drawing order, with the figures added since appended. It reads like a
// vector of entries; besides, it knows how it is made up of ascending runs
// (the culling gives two, the figures of display-only layers and then the
// editable ones, each in index order, and appending a newer figure extends
// the last), so a figure's places in it are found by binary search instead
// of a walk over every entry. The search first looks through every 32nd
// entry, kept apart in a small array that stays in the cache, and then
// reads one short stretch of the list: on a list of a million entries it
// touches two or three lines of memory instead of some twenty.
//
// A question that looks up many figures (the snaps) asks placeInRun
// instead: each run dense enough in figure indices keeps one bit per figure
// index it spans, with the count of the bits set before each word, so a
// figure's place is a count of the bits of one word, not a search. The table is made at
// the first such question after the list changed, and extended as figures are appended.
//
// Entries are read in place but written only through the members below, so
// the runs are always known.

#include "model/rdata.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace model {

class DrawList {
public:
    using value_type = Rsakuga;
    using const_iterator = TRsakuga::const_iterator;
    using const_reverse_iterator = TRsakuga::const_reverse_iterator;

    DrawList() = default;
    DrawList(std::initializer_list<Rsakuga> entries) { assign(entries.begin(), entries.end()); }
    DrawList& operator=(std::initializer_list<Rsakuga> entries);
    DrawList& operator=(const TRsakuga& entries);

    // ---- Reading, as a vector ----
    size_t size() const { return list_.size(); }
    bool empty() const { return list_.empty(); }
    const Rsakuga& operator[](size_t i) const { return list_[i]; }
    const Rsakuga& back() const { return list_.back(); }
    const Rsakuga* data() const { return list_.data(); }
    const_iterator begin() const { return list_.begin(); }
    const_iterator end() const { return list_.end(); }
    const_reverse_iterator rbegin() const { return list_.rbegin(); }
    const_reverse_iterator rend() const { return list_.rend(); }
    const TRsakuga& entries() const { return list_; }
    operator const TRsakuga&() const { return list_; }

    // ---- Writing ----
    void push_back(Rsakuga e);
    void append(const TRsakuga& entries);
    void clear();
    void reserve(size_t n) { list_.reserve(n); }
    // Rewrites entry i; the runs are counted again when next asked.
    void set(size_t i, Rsakuga e);

    // ---- Runs ----

    // The first position of every ascending run, in order (the first is 0),
    // when the list is made of at most `maxRuns` runs; false otherwise.
    bool runStarts(std::vector<size_t>& starts, size_t maxRuns) const;
    // The first place in [first, last), which lies within one ascending run,
    // whose figure index is not below k; `last` when there is none.
    size_t lowerBoundInRun(size_t first, size_t last, int32_t k) const;

    static constexpr size_t npos = static_cast<size_t>(-1);
    // Makes placeInRun ready for the list as it is. Call it on one thread;
    // placeInRun may then be asked from many, until the next write.
    void preparePlaces() const;
    // The place of figure k (not below 0) in run j of those runStarts
    // gives, or npos when the run does not hold it. Needs preparePlaces
    // after the last write.
    size_t placeInRun(size_t j, int32_t k) const;

private:
    template <class It>
    void assign(It first, It last);
    void extendRuns(size_t from);
    void recountRuns() const;
    void extendSample(size_t from);
    void extendPlaces(size_t from);
    struct RunBits;
    void bitsOfRun(RunBits& b, size_t first, size_t last) const;

    TRsakuga list_;
    // Where each run begins, while `runsKnown_`; the list beyond the limit
    // of runs kept here is marked as having too many.
    mutable std::vector<size_t> runs_;
    mutable bool runsKnown_ = true;
    mutable bool tooManyRuns_ = false;
    // The figure index of every SampleStride-th entry, from the first.
    std::vector<int32_t> sample_;

    // One run's bits: the figures of [base, end) that the run holds, from
    // place `from` on (the entries before it name no figure).
    struct RunBits {
        size_t first = 0, last = 0; // the run, [first, last)
        size_t from = 0;            // the place of the first figure covered
        size_t coveredTo = 0;       // one past the place of the last one
        int32_t base = 0, end = 0;  // the figure indices covered
        std::vector<uint64_t> words;
        std::vector<uint32_t> before; // bits set before each word
    };
    // While `placesReady_`, one per run, in order.
    mutable std::vector<RunBits> places_;
    mutable bool placesReady_ = false;
};

} // namespace model
