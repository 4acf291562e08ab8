#include "model/draw_list.h"

#include <algorithm>

namespace model {

namespace {
// More runs than this and a search by run costs more than it saves; the
// list is then walked whole.
constexpr size_t RunsKept = 64;
// Every this many entries one goes into the sample: 32 entries of four
// bytes are two lines of memory.
constexpr size_t SampleStride = 32;
// A run's bits span at most this many figure indices per entry, plus a few
// lines: a run sparser than that (or one ending in entries past the figure
// list) is searched beyond the part that fits.
constexpr int64_t BitsPerEntry = 64;
constexpr int64_t BitsSlack = 4096;

bool WithinBudget(int64_t span, size_t entries)
{
    return span <= BitsPerEntry * static_cast<int64_t>(entries) + BitsSlack;
}
} // namespace

template <class It>
void DrawList::assign(It first, It last)
{
    list_.assign(first, last);
    sample_.clear();
    extendSample(0);
    runs_.clear();
    tooManyRuns_ = false;
    runsKnown_ = true;
    extendRuns(0);
    places_.clear();
    placesReady_ = false;
}

DrawList& DrawList::operator=(std::initializer_list<Rsakuga> entries)
{
    assign(entries.begin(), entries.end());
    return *this;
}

DrawList& DrawList::operator=(const TRsakuga& entries)
{
    assign(entries.begin(), entries.end());
    return *this;
}

void DrawList::extendRuns(size_t from)
{
    if (!runsKnown_ || tooManyRuns_)
        return;
    for (size_t i = from; i < list_.size(); ++i) {
        if (i > 0 && list_[i].DataBan > list_[i - 1].DataBan)
            continue;
        if (runs_.size() == RunsKept) {
            tooManyRuns_ = true;
            runs_.clear();
            return;
        }
        runs_.push_back(i);
    }
}

void DrawList::extendSample(size_t from)
{
    for (size_t i = (from + SampleStride - 1) / SampleStride * SampleStride; i < list_.size();
         i += SampleStride)
        sample_.push_back(list_[i].DataBan);
}

void DrawList::push_back(Rsakuga e)
{
    list_.push_back(e);
    extendRuns(list_.size() - 1);
    extendSample(list_.size() - 1);
    extendPlaces(list_.size() - 1);
}

void DrawList::append(const TRsakuga& entries)
{
    const size_t from = list_.size();
    list_.insert(list_.end(), entries.begin(), entries.end());
    extendRuns(from);
    extendSample(from);
    extendPlaces(from);
}

void DrawList::clear()
{
    list_.clear();
    sample_.clear();
    runs_.clear();
    tooManyRuns_ = false;
    runsKnown_ = true;
    places_.clear();
    placesReady_ = false;
}

void DrawList::set(size_t i, Rsakuga e)
{
    list_.at(i) = e;
    if (i % SampleStride == 0)
        sample_[i / SampleStride] = e.DataBan;
    runsKnown_ = false;
    places_.clear();
    placesReady_ = false;
}

void DrawList::recountRuns() const
{
    runs_.clear();
    tooManyRuns_ = false;
    runsKnown_ = true;
    const_cast<DrawList*>(this)->extendRuns(0);
}

bool DrawList::runStarts(std::vector<size_t>& starts, size_t maxRuns) const
{
    if (!runsKnown_)
        recountRuns();
    if (tooManyRuns_ || runs_.size() > maxRuns)
        return false;
    starts = runs_;
    return true;
}

} // namespace model

namespace model {

size_t DrawList::lowerBoundInRun(size_t first, size_t last, int32_t k) const
{
    // The sampled places within [first, last) are j * SampleStride for j in
    // [j0, j1); their figure indices ascend with the run.
    const size_t j0 = (first + SampleStride - 1) / SampleStride;
    const size_t j1 = std::max(j0, (last + SampleStride - 1) / SampleStride);
    // Galloping from `first`: a caller looking up ascending figures starts
    // each search at the place of the one before, and the next place is
    // mostly near, within the lines of the sample the last search read.
    size_t lo = j0, hi = j0;
    for (size_t step = 1; hi < j1 && sample_[hi] < k; step *= 2) {
        lo = hi + 1;
        hi = j0 + step;
    }
    hi = std::min(hi, j1);
    const size_t j = static_cast<size_t>(
        std::lower_bound(sample_.begin() + static_cast<std::ptrdiff_t>(lo),
                         sample_.begin() + static_cast<std::ptrdiff_t>(hi), k) -
        sample_.begin());
    // The answer lies after the last sampled place below k and at or before
    // the first sampled place not below it.
    const size_t from = j > j0 ? (j - 1) * SampleStride + 1 : first;
    const size_t to = j < j1 ? j * SampleStride : last;
    const auto byFigure = [](const Rsakuga& e, int32_t v) { return e.DataBan < v; };
    return static_cast<size_t>(
        std::lower_bound(list_.begin() + static_cast<std::ptrdiff_t>(from),
                         list_.begin() + static_cast<std::ptrdiff_t>(to), k, byFigure) -
        list_.begin());
}

} // namespace model

namespace model {

namespace {
// One bit more, at `offset` from a run's first figure; the count before a
// word is that of the bits set when the word is added, as the figures come
// in ascending order.
void AddBit(std::vector<uint64_t>& words, std::vector<uint32_t>& before, size_t covered,
            int64_t offset)
{
    const size_t w = static_cast<size_t>(offset >> 6);
    while (words.size() <= w) {
        before.push_back(static_cast<uint32_t>(covered));
        words.push_back(0);
    }
    words[w] |= uint64_t(1) << (offset & 63);
}

// The bits set in v, without the processor's own count (not every target
// this is built for has one).
size_t BitsSet(uint64_t v)
{
    v = v - ((v >> 1) & 0x5555555555555555ull);
    v = (v & 0x3333333333333333ull) + ((v >> 2) & 0x3333333333333333ull);
    v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<size_t>((v * 0x0101010101010101ull) >> 56);
}
} // namespace

void DrawList::bitsOfRun(RunBits& b, size_t first, size_t last) const
{
    b = RunBits{};
    b.first = first;
    b.last = last;
    size_t from = first;
    while (from < last && list_[from].DataBan < 0)
        ++from;
    b.from = b.coveredTo = from;
    if (from == last)
        return;
    b.base = list_[from].DataBan;
    const size_t entries = last - from;
    size_t to = from;
    while (to < last &&
           WithinBudget(int64_t(list_[to].DataBan) - b.base + 1, entries))
        ++to;
    const int64_t span = int64_t(list_[to - 1].DataBan) - b.base + 1;
    const size_t words = static_cast<size_t>((span + 63) / 64);
    b.words.assign(words, 0);
    for (size_t i = from; i < to; ++i) {
        const int64_t offset = int64_t(list_[i].DataBan) - b.base;
        b.words[static_cast<size_t>(offset >> 6)] |= uint64_t(1) << (offset & 63);
    }
    b.before.resize(words);
    uint32_t count = 0;
    for (size_t w = 0; w < words; ++w) {
        b.before[w] = count;
        count += static_cast<uint32_t>(BitsSet(b.words[w]));
    }
    b.coveredTo = to;
    b.end = list_[to - 1].DataBan + 1;
}

void DrawList::preparePlaces() const
{
    if (placesReady_)
        return;
    if (!runsKnown_)
        recountRuns();
    places_.clear();
    if (!tooManyRuns_) {
        places_.resize(runs_.size());
        for (size_t j = 0; j < runs_.size(); ++j)
            bitsOfRun(places_[j], runs_[j], j + 1 < runs_.size() ? runs_[j + 1] : list_.size());
    }
    placesReady_ = true;
}

void DrawList::extendPlaces(size_t from)
{
    if (!placesReady_)
        return;
    if (runsKnown_ && !tooManyRuns_) {
        for (size_t i = from; i < list_.size(); ++i) {
            const int32_t k = list_[i].DataBan;
            if (i == 0 || k <= list_[i - 1].DataBan) {
                RunBits fresh;
                fresh.first = fresh.last = fresh.from = fresh.coveredTo = i;
                places_.push_back(std::move(fresh));
            }
            RunBits& b = places_.back();
            b.last = i + 1;
            if (k < 0) { // entries naming no figure open a run
                b.from = b.coveredTo = i + 1;
                continue;
            }
            if (b.coveredTo != i)
                continue; // past the covered part: searched
            if (b.coveredTo == b.from)
                b.base = k;
            if (!WithinBudget(int64_t(k) - b.base + 1, b.last - b.from))
                continue;
            AddBit(b.words, b.before, i - b.from, int64_t(k) - b.base);
            b.coveredTo = i + 1;
            b.end = k + 1;
        }
        if (places_.size() == runs_.size())
            return;
    }
    // The runs are no longer followed: made afresh when next asked.
    places_.clear();
    placesReady_ = false;
}

size_t DrawList::placeInRun(size_t j, int32_t k) const
{
    const RunBits& b = places_[j];
    if (k < b.base && b.coveredTo > b.from)
        return npos;
    if (k >= b.end || b.coveredTo == b.from) {
        const size_t at = lowerBoundInRun(b.coveredTo, b.last, k);
        return at < b.last && list_[at].DataBan == k ? at : npos;
    }
    const int64_t offset = int64_t(k) - b.base;
    const size_t w = static_cast<size_t>(offset >> 6);
    const uint64_t bit = uint64_t(1) << (offset & 63);
    if (!(b.words[w] & bit))
        return npos;
    return b.from + b.before[w] + BitsSet(b.words[w] & (bit - 1));
}

} // namespace model
