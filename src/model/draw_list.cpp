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
}

void DrawList::append(const TRsakuga& entries)
{
    const size_t from = list_.size();
    list_.insert(list_.end(), entries.begin(), entries.end());
    extendRuns(from);
    extendSample(from);
}

void DrawList::clear()
{
    list_.clear();
    sample_.clear();
    runs_.clear();
    tooManyRuns_ = false;
    runsKnown_ = true;
}

void DrawList::set(size_t i, Rsakuga e)
{
    list_.at(i) = e;
    if (i % SampleStride == 0)
        sample_[i / SampleStride] = e.DataBan;
    runsKnown_ = false;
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
