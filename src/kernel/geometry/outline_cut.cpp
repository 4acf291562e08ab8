#include "kernel/geometry/outline_cut.h"

#include "kernel/geometry/segments.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kernel {

void OutlineCut::Start(double x1, double y1, double x2, double y2, double parallel, bool bounded)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    dx_ = x2 - x1;
    dy_ = y2 - y1;
    len2_ = dx_ * dx_ + dy_ * dy_;
    parallel_ = parallel;
    bounded_ = bounded;
    // A line of no length, or not a number, meets nothing.
    valid_ = len2_ > 0 && std::isfinite(len2_) && std::isfinite(x1) && std::isfinite(y1);
    edges_ = 0;
    found_.clear();
    places_.clear();
    stretches_.clear();
}

int OutlineCut::Side(double px, double py) const
{
    const double c = dx_ * (py - y1_) - dy_ * (px - x1_);
    // |c| is the distance from the line times the segment's length.
    const double limit = kOnSegmentTolerance * len2_;
    if (c > limit)
        return 1;
    if (c < -limit)
        return -1;
    if (std::fabs(c) <= limit)
        return 0;
    return 2;
}

double OutlineCut::Along(double px, double py) const
{
    return (dx_ * (px - x1_) + dy_ * (py - y1_)) / len2_;
}

int32_t OutlineCut::AddPlace(double px, double py, int tag)
{
    const double along = Along(px, py);
    if (bounded_ && !(along >= 0 && along <= 1))
        return -1;
    const auto index = static_cast<uint32_t>(places_.size());
    places_.push_back({{px, py}, along, tag, edges_ - 1, index});
    return static_cast<int32_t>(index);
}

void OutlineCut::Edge(double ax, double ay, double bx, double by)
{
    ++edges_;
    if (!valid_)
        return;
    const int sa = Side(ax, ay), sb = Side(bx, by);
    if (sa == 2 || sb == 2)
        return;
    if (sa == 0 && sb == 0) {
        // Lying along the line: no crossing of its own, it joins its ends.
        const int32_t ia = AddPlace(ax, ay, 0);
        const int32_t ib = AddPlace(bx, by, 0);
        if (ia >= 0 && ib >= 0)
            stretches_.emplace_back(static_cast<uint32_t>(ia), static_cast<uint32_t>(ib));
        return;
    }
    if (sa == 0) {
        AddPlace(ax, ay, sb);
        return;
    }
    if (sb == 0) {
        AddPlace(bx, by, sa);
        return;
    }
    if (sa == sb)
        return;
    const IntersectionParams c = ComputeIntersectionParams(x1_, y1_, x2_, y2_, ax, ay, bx, by);
    if (!(std::fabs(c.d) > parallel_))
        return;
    if (bounded_ && !(c.t >= 0 && c.t <= 1))
        return;
    const Tpointdbl p{x1_ + dx_ * c.t, y1_ + dy_ * c.t};
    found_.push_back({edges_ - 1, {p, p}});
}

uint32_t OutlineCut::Root(uint32_t i)
{
    while (places_[i].root != i) {
        places_[i].root = places_[places_[i].root].root;
        i = places_[i].root;
    }
    return i;
}

const std::vector<OutlineCrossing>& OutlineCut::Crossings()
{
    out_.clear();
    if (places_.empty()) {
        // No corner on the line: the crossings as the edges gave them.
        for (const Ordered& f : found_)
            out_.push_back(f.c);
        return out_;
    }
    ordered_ = found_;
    auto unite = [&](uint32_t a, uint32_t b) {
        a = Root(a);
        b = Root(b);
        if (a != b)
            places_[std::max(a, b)].root = std::min(a, b);
    };
    // Places closer together along the line than the tolerance are one
    // corner; an edge along the line makes its two ends one place.
    byPosition_.resize(places_.size());
    std::iota(byPosition_.begin(), byPosition_.end(), 0u);
    std::sort(byPosition_.begin(), byPosition_.end(),
              [&](uint32_t a, uint32_t b) { return places_[a].along < places_[b].along; });
    for (std::size_t k = 1; k < byPosition_.size(); ++k) {
        const Place& a = places_[byPosition_[k - 1]];
        const Place& b = places_[byPosition_[k]];
        if (b.along - a.along <= kOnSegmentTolerance)
            unite(byPosition_[k - 1], byPosition_[k]);
    }
    for (const auto& [a, b] : stretches_)
        unite(a, b);

    struct Group {
        int over = 0, under = 0;
        uint32_t first = 0; // the place of the earliest edge
        uint32_t lo = 0, hi = 0;
        bool any = false;
    };
    std::vector<Group> groups(places_.size());
    for (uint32_t i = 0; i < places_.size(); ++i) {
        Group& g = groups[Root(i)];
        const Place& p = places_[i];
        if (!g.any) {
            g.first = g.lo = g.hi = i;
            g.any = true;
        }
        if (p.order < places_[g.first].order)
            g.first = i;
        if (p.along < places_[g.lo].along)
            g.lo = i;
        if (p.along > places_[g.hi].along)
            g.hi = i;
        g.over += p.tag == 1;
        g.under += p.tag == -1;
    }
    for (const Group& g : groups) {
        if (!g.any)
            continue;
        // Every pass of the outline through the place gives one crossing
        // when it goes on to the other side and two when it turns back, so
        // the larger of the two counts has the parity of the crossings.
        const int count = std::max(g.over, g.under);
        if (count == 0)
            continue;
        const uint32_t order = places_[g.first].order;
        const Tpointdbl lo = places_[g.lo].p, hi = places_[g.hi].p;
        const bool stretch = places_[g.hi].along - places_[g.lo].along > kOnSegmentTolerance;
        if (!stretch) {
            const Tpointdbl at = places_[g.first].p;
            for (int k = 0; k < count; ++k)
                ordered_.push_back({order, {at, at}});
        } else if (count == 1) {
            ordered_.push_back({order, {lo, hi}});
        } else {
            ordered_.push_back({order, {lo, lo}});
            ordered_.push_back({order, {hi, hi}});
            for (int k = 2; k < count; ++k)
                ordered_.push_back({order, {lo, lo}});
        }
    }
    std::stable_sort(ordered_.begin(), ordered_.end(),
                     [](const Ordered& a, const Ordered& b) { return a.order < b.order; });
    for (const Ordered& f : ordered_)
        out_.push_back(f.c);
    return out_;
}

} // namespace kernel
