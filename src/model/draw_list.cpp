#include "model/draw_list.h"

namespace model {

namespace {
// More runs than this and a search by run costs more than it saves; the
// list is then walked whole.
constexpr size_t RunsKept = 64;
} // namespace

template <class It>
void DrawList::assign(It first, It last)
{
    list_.assign(first, last);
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

void DrawList::push_back(Rsakuga e)
{
    list_.push_back(e);
    extendRuns(list_.size() - 1);
}

void DrawList::append(const TRsakuga& entries)
{
    const size_t from = list_.size();
    list_.insert(list_.end(), entries.begin(), entries.end());
    extendRuns(from);
}

void DrawList::clear()
{
    list_.clear();
    runs_.clear();
    tooManyRuns_ = false;
    runsKnown_ = true;
}

void DrawList::set(size_t i, Rsakuga e)
{
    list_.at(i) = e;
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
