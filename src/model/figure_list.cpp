#include "model/figure_list.h"

#include "kernel/numbers.h"

#include <string>

namespace {
void CheckIndex(int64_t i, size_t size, const char* what)
{
    if (i < 0 || static_cast<uint64_t>(i) >= size)
        throw RangeError(std::string(what) + ": list index out of bounds (" + std::to_string(i) +
                         ")");
}
} // namespace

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
    try {
        serials_.push_back(serial);
    } catch (...) {
        recs_.pop_back();
        throw;
    }
    if (serial >= next_)
        next_ = serial + 1;
}

void FigureList::swapRemove(int64_t i)
{
    CheckIndex(i, recs_.size(), "FigureList::swapRemove");
    const size_t k = static_cast<size_t>(i);
    const size_t last = recs_.size() - 1;
    if (k != last) {
        recs_[k] = recs_[last];
        serials_[k] = serials_[last];
    }
    recs_.pop_back();
    serials_.pop_back();
}

void FigureList::removeKeepOrder(int64_t i)
{
    CheckIndex(i, recs_.size(), "FigureList::removeKeepOrder");
    const auto k = static_cast<std::ptrdiff_t>(i);
    recs_.erase(recs_.begin() + k);
    serials_.erase(serials_.begin() + k);
}

void FigureList::pop_back()
{
    if (recs_.empty())
        throw RangeError("FigureList::pop_back: empty list");
    recs_.pop_back();
    serials_.pop_back();
}

void FigureList::clear()
{
    recs_.clear();
    serials_.clear();
}

void FigureList::reserve(size_t n)
{
    recs_.reserve(n);
    serials_.reserve(n);
}

int64_t FigureList::indexOfSerial(FigureSerial serial) const
{
    if (serial == NoFigureSerial)
        return -1;
    for (size_t k = serials_.size(); k-- > 0;)
        if (serials_[k] == serial)
            return static_cast<int64_t>(k);
    return -1;
}
