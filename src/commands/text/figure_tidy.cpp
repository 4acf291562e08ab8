#include "commands/text/figure_tidy.h"

#include "commands/text/batch_attribute_change.h"

#include "canvas/canvas_services.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/tcadbox.h"
#include "kernel/geometry/points.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

bool TenSenHaniNai(double px, double py, double x1, double y1, double x2, double y2)
{
    const double xmin = std::min(x1, x2), xmax = std::max(x1, x2);
    const double ymin = std::min(y1, y2), ymax = std::max(y1, y2);
    if (std::fabs(px - xmin) < 0.001 && std::fabs(py - ymin) < 0.001) {
        px = xmin;
        py = ymin;
    }
    if (std::fabs(px - xmax) < 0.001 && std::fabs(py - ymax) < 0.001) {
        px = xmax;
        py = ymax;
    }
    return xmin <= px && px <= xmax && ymin <= py && py <= ymax;
}

bool SenKasanari(double ax1, double ay1, double ax2, double ay2, double bx1, double by1,
                 double bx2, double by2)
{
    const double dxa = ax2 - ax1, dya = ay2 - ay1, dxb = bx2 - bx1, dyb = by2 - by1;
    if (!(std::fabs(dxa * dyb - dya * dxb) < 1e-7))
        return false;
    const double a1 = VectorAngleDeg(ax1, ay1, ax2, ay2);
    const double a2 = VectorAngleDeg(ax2, ay2, ax1, ay1);
    const double b2 = VectorAngleDeg(ax1, ay1, bx2, by2);
    const double b1 = VectorAngleDeg(ax1, ay1, bx1, by1);
    if (!(std::fabs(a1 - b2) < 1e-4 || std::fabs(a2 - b1) < 1e-4 || std::fabs(a1 - b1) < 1e-4))
        return false;
    return (TenSenHaniNai(ax1, ay1, bx1, by1, bx2, by2) &&
            TenSenHaniNai(ax2, ay2, bx1, by1, bx2, by2)) ||
           (TenSenHaniNai(bx1, by1, ax1, ay1, ax2, ay2) &&
            TenSenHaniNai(bx2, by2, ax1, ay1, ax2, ay2));
}

namespace {

constexpr double TidyNear = 0.001;

struct TidyBox {
    double xmin, ymin, xmax, ymax;
};

TidyBox LineBoxOf(const Rdata& f)
{
    return {std::min(f.x1, f.x2), std::min(f.y1, f.y2), std::max(f.x1, f.x2),
            std::max(f.y1, f.y2)};
}

bool LineBoxFinite(const TidyBox& b)
{
    return std::isfinite(b.xmin) && std::isfinite(b.ymin) && std::isfinite(b.xmax) &&
           std::isfinite(b.ymax);
}

// Lines of at least this length have a direction bin: two of them can only
// pass the parallel test of SenKasanari (|A x B| < 1e-7) when their
// directions differ by less than 1e-7 / 0.05^2 = 4e-5 radians, well inside
// one bin of pi / 16384 (1.9e-4 radians), so they lie in the same or
// neighbouring bins. A shorter line may meet a line of any direction.
constexpr double TidyLongLine = 0.05;
constexpr int32_t TidyDirectionBins = 16384;
constexpr int32_t TidyAnyDirection = -1;

// The direction bin of a line, its direction taken modulo a half turn.
int32_t TidyDirectionOf(const Rdata& f)
{
    const double dx = f.x2 - f.x1, dy = f.y2 - f.y1;
    const double length2 = dx * dx + dy * dy;
    if (!(length2 >= TidyLongLine * TidyLongLine) || !std::isfinite(length2))
        return TidyAnyDirection;
    double t = std::atan2(dy, dx);
    if (t < 0)
        t += std::numbers::pi;
    if (t >= std::numbers::pi)
        t -= std::numbers::pi;
    const auto k = static_cast<int32_t>(t / std::numbers::pi * TidyDirectionBins);
    return std::clamp(k, 0, TidyDirectionBins - 1);
}

bool TidyDirectionsMeet(int32_t a, int32_t b)
{
    if (a == TidyAnyDirection || b == TidyAnyDirection)
        return true;
    const int32_t d = a > b ? a - b : b - a;
    return d <= 1 || d == TidyDirectionBins - 1;
}

// The offset of a point across a direction bin: its distance along the
// normal of the bin's lower edge. Two lines that can merge lie on nearly one
// carrier line, so their offsets across any bin near their direction differ
// by little (see TidyOffsetReach).
struct TidyNormal {
    double nx, ny;
};

const TidyNormal& TidyNormalOf(int32_t direction)
{
    static const std::vector<TidyNormal> normals = [] {
        std::vector<TidyNormal> out(TidyDirectionBins);
        for (int32_t d = 0; d < TidyDirectionBins; ++d) {
            const double t = std::numbers::pi * d / TidyDirectionBins;
            out[static_cast<size_t>(d)] = {-std::sin(t), std::cos(t)};
        }
        return out;
    }();
    return normals[static_cast<size_t>(direction)];
}

double TidyOffset(const TidyNormal& n, const Rdata& f)
{
    return n.nx * (f.x1 + f.x2) * 0.5 + n.ny * (f.y1 + f.y2) * 0.5;
}

// The extent of a box along both axes, which bounds its diagonal.
double TidyExtent(const TidyBox& b)
{
    return (b.xmax - b.xmin) + (b.ymax - b.ymin);
}

// How far apart the offsets of two lines of at least TidyLongLine, whose
// boxes meet within TidyNear and whose extents add to `extents`, can lie
// when SenKasanari holds for them. The pair's test puts an end of one line
// within 1e-4 degrees (1.75e-6 radians) of the other's carrier as seen from
// its first end, at most D = extents + 2 TidyNear away, and the two parallel
// to 1e-7 / 0.05 = 2e-6 across the length of the other: both ends, and so
// the midpoint, lie within 1.75e-6 D + 2e-6 of the carrier. Measured across
// a bin up to two bins (3.84e-4 radians) off the line's own direction, the
// two midpoints, at most D apart, differ by 3.84e-4 D more. Twice that, and
// the rounding of offsets as large as `magnitude`.
double TidyOffsetReach(double extents, double magnitude)
{
    const double d = extents + 2 * TidyNear;
    return 2 * ((3.84e-4 + 1.75e-6) * d + 2e-6) + 1e-12 * magnitude;
}

// A line covering another holds both its ends within 0.001 of its box, so
// only lines whose boxes meet (widened by that much) and whose directions
// meet can merge. The boxes are binned in a grid of square cells, each
// cell's entries in order of direction and, within a direction, of their
// offset across it, so a query reads only the entries of its own and the
// neighbouring directions that lie near its own carrier line; a line
// spanning too many cells is kept apart and offered to every query.
class TidyLineGrid {
public:
    TidyLineGrid(const std::vector<Rdata>& lines) : lines_(lines)
    {
        bool any = false;
        double extent = 0;
        size_t boxes = 0;
        for (const Rdata& f : lines) {
            if (f.ztyp != DrSen)
                continue;
            const TidyBox b = LineBoxOf(f);
            if (!LineBoxFinite(b))
                continue;
            if (!any)
                all_ = b;
            all_ = {std::min(all_.xmin, b.xmin), std::min(all_.ymin, b.ymin),
                    std::max(all_.xmax, b.xmax), std::max(all_.ymax, b.ymax)};
            any = true;
            extent += (b.xmax - b.xmin) + (b.ymax - b.ymin);
            ++boxes;
        }
        // Square cells about twice the extent of a line's box, so that a
        // line sits in one or two cells; a cell's many lines of one direction
        // are told apart by their offsets. Never finer than a grid of one
        // cell per line.
        const double n = static_cast<double>(lines.size());
        const double w = all_.xmax - all_.xmin, h = all_.ymax - all_.ymin;
        double cell = boxes ? 2 * extent / static_cast<double>(boxes) : 0;
        cell = std::max({cell, std::sqrt(w * h / std::max(n, 1.0)), 1e-6});
        if (!std::isfinite(cell))
            cell = std::max({w, h, 1e-6});
        cols_ = static_cast<int>(std::clamp(std::floor(w / cell) + 1, 1.0, 1024.0));
        rows_ = static_cast<int>(std::clamp(std::floor(h / cell) + 1, 1.0, 1024.0));
        cw_ = std::max(w / cols_, 1e-6);
        ch_ = std::max(h / rows_, 1e-6);
        seen_.assign(lines.size(), -1);
        kept_.resize(lines.size());
        // The cells as one list: count each cell's entries, then place them.
        const size_t cellCount = static_cast<size_t>(cols_) * rows_;
        start_.assign(cellCount + 1, 0);
        std::vector<uint8_t> gridded(lines.size(), 0);
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].ztyp != DrSen)
                continue;
            const TidyBox b = LineBoxOf(lines[i]);
            kept_[i] = keptOf(lines[i], b);
            if (!LineBoxFinite(b))
                continue;
            int c0, r0, c1, r1;
            span(b, c0, r0, c1, r1);
            if (static_cast<int64_t>(c1 - c0 + 1) * (r1 - r0 + 1) > MaxCells) {
                wide_.push_back(entryOf(i));
                wideExtent_ = std::max(wideExtent_, TidyExtent(b));
                continue;
            }
            gridded[i] = 1;
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c)
                    ++start_[static_cast<size_t>(r) * cols_ + c + 1];
        }
        for (size_t c = 0; c < cellCount; ++c)
            start_[c + 1] += start_[c];
        entries_.resize(start_[cellCount]);
        extent_.assign(cellCount, 0);
        // Filled in order of direction (lines of one direction in list
        // order, which reads the lines in turn): a count over the bins for
        // many lines, a sort for a few. Each cell's entries of one direction
        // are then put in order of offset.
        std::vector<int32_t> order;
        if (lines.size() > TidyDirectionBins) {
            std::vector<size_t> byDirection(TidyDirectionBins + 2, 0);
            for (size_t i = 0; i < lines.size(); ++i)
                if (gridded[i])
                    ++byDirection[static_cast<size_t>(kept_[i].direction + 2)];
            for (size_t d = 1; d < byDirection.size(); ++d)
                byDirection[d] += byDirection[d - 1];
            order.resize(byDirection.back());
            for (size_t i = 0; i < lines.size(); ++i)
                if (gridded[i])
                    order[byDirection[static_cast<size_t>(kept_[i].direction + 1)]++] =
                        static_cast<int32_t>(i);
        } else {
            for (size_t i = 0; i < lines.size(); ++i)
                if (gridded[i])
                    order.push_back(static_cast<int32_t>(i));
            std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
                return kept_[static_cast<size_t>(a)].direction <
                       kept_[static_cast<size_t>(b)].direction;
            });
        }
        std::vector<size_t> fill(start_.begin(), start_.end() - 1);
        for (const int32_t line : order) {
            const size_t i = static_cast<size_t>(line);
            int c0, r0, c1, r1;
            span(kept_[i].box, c0, r0, c1, r1);
            const Entry e = entryOf(i);
            const double extent = TidyExtent(kept_[i].box);
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c) {
                    const size_t cell = static_cast<size_t>(r) * cols_ + c;
                    entries_[fill[cell]++] = e;
                    if (e.direction != TidyAnyDirection)
                        extent_[cell] = std::max(extent_[cell], extent);
                }
        }
        for (size_t c = 0; c < cellCount; ++c)
            sortRuns(entries_.data() + start_[c], entries_.data() + start_[c + 1]);
        std::sort(wide_.begin(), wide_.end());
    }

    // The lines after `from` whose boxes and directions meet those of `p`,
    // ascending. Only the line being grown changes, and it comes before
    // every line it asks about, so the boxes and directions of the lines
    // asked about are taken once.
    const std::vector<int32_t>& candidates(const Rdata& p, int32_t from)
    {
        std::vector<int32_t>& out = found_;
        out.clear();
        TidyBox b = LineBoxOf(p);
        if (!LineBoxFinite(b))
            return out;
        b = {b.xmin - TidyNear, b.ymin - TidyNear, b.xmax + TidyNear, b.ymax + TidyNear};
        const int32_t direction = TidyDirectionOf(p);
        ++stamp_;
        const auto take = [&](int32_t q) {
            if (q < from || seen_[q] == stamp_)
                return;
            seen_[q] = stamp_;
            const Kept& k = kept_[static_cast<size_t>(q)];
            if (k.col != p.col || k.typ != p.typ)
                return;
            const TidyBox& o = k.box;
            if (o.xmax < b.xmin || o.xmin > b.xmax || o.ymax < b.ymin || o.ymin > b.ymax)
                return;
            if (!TidyDirectionsMeet(direction, k.direction))
                return;
            if (lines_[static_cast<size_t>(q)].ztyp != DrSen)
                return;
            out.push_back(q);
        };
        // The bins round the direction, the first and the last neighbouring
        // each other, and the query's offset across each.
        int32_t bins[3];
        int binCount = 0;
        if (direction != TidyAnyDirection) {
            bins[binCount++] = direction == 0 ? TidyDirectionBins - 1 : direction - 1;
            bins[binCount++] = direction;
            bins[binCount++] = direction == TidyDirectionBins - 1 ? 0 : direction + 1;
        }
        double offsets[3];
        for (int k = 0; k < binCount; ++k)
            offsets[k] = TidyOffset(TidyNormalOf(bins[k]), p);
        const double extent = TidyExtent(b);
        const double magnitude = std::max(std::fabs(b.xmin), std::fabs(b.xmax)) +
                                 std::max(std::fabs(b.ymin), std::fabs(b.ymax));
        // The entries of one cell (or of the wide lines), the longest of
        // them `longest`, that may meet the query: those of any direction,
        // then those of the bins round it near its offset.
        const auto visit = [&](const Entry* first, const Entry* last, double longest) {
            if (direction == TidyAnyDirection) {
                for (const Entry* e = first; e != last; ++e)
                    take(e->line);
                return;
            }
            const Entry* e = first;
            for (; e != last && e->direction == TidyAnyDirection; ++e)
                take(e->line);
            const double reach = TidyOffsetReach(extent + longest, magnitude + longest);
            // The bins are mostly sparse and ascend but where the half turn
            // wraps, so each search gallops on from where the last stopped.
            const Entry* from = e;
            for (int k = 0; k < binCount; ++k) {
                if (k > 0 && bins[k] < bins[k - 1])
                    from = e;
                // The kept offsets and the key are rounded to single
                // precision, each by less than 2^-24 of its size.
                const double wide = reach + (std::fabs(offsets[k]) + reach) * 0x1p-21;
                const double hi = offsets[k] + wide;
                const double lo = std::clamp(offsets[k] - wide,
                                             -static_cast<double>(std::numeric_limits<float>::max()),
                                             static_cast<double>(std::numeric_limits<float>::max()));
                const Entry* f = gallop(from, last, Entry{bins[k], -1, static_cast<float>(lo)});
                for (; f != last && f->direction == bins[k] && f->offset <= hi; ++f)
                    take(f->line);
                from = f;
            }
        };
        int c0, r0, c1, r1;
        span(b, c0, r0, c1, r1);
        if (static_cast<int64_t>(c1 - c0 + 1) * (r1 - r0 + 1) > MaxCells) {
            for (int32_t q = from; q < static_cast<int32_t>(lines_.size()); ++q)
                take(q);
        } else {
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c) {
                    const size_t cell = static_cast<size_t>(r) * cols_ + c;
                    visit(entries_.data() + start_[cell], entries_.data() + start_[cell + 1],
                          extent_[cell]);
                }
            visit(wide_.data(), wide_.data() + wide_.size(), wideExtent_);
        }
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    static constexpr int64_t MaxCells = 4096;

    static int cellOf(double v, double lo, double size, int count)
    {
        const double k = std::floor((v - lo) / size);
        return static_cast<int>(std::clamp(k, 0.0, static_cast<double>(count - 1)));
    }
    void span(const TidyBox& b, int& c0, int& r0, int& c1, int& r1) const
    {
        c0 = cellOf(b.xmin, all_.xmin, cw_, cols_);
        c1 = cellOf(b.xmax, all_.xmin, cw_, cols_);
        r0 = cellOf(b.ymin, all_.ymin, ch_, rows_);
        r1 = cellOf(b.ymax, all_.ymin, ch_, rows_);
    }

    // Lines of any direction carry no offset and come first. The offset is
    // kept in single precision, which keeps a cell's entries in fewer cache
    // lines; a query widens its reach by the rounding.
    struct Entry {
        int32_t direction, line;
        float offset;
        bool operator<(const Entry& o) const
        {
            if (direction != o.direction)
                return direction < o.direction;
            if (offset != o.offset)
                return offset < o.offset;
            return line < o.line;
        }
    };

    Entry entryOf(size_t i) const
    {
        return {kept_[i].direction, static_cast<int32_t>(i), kept_[i].offset};
    }

    // The first entry in [first, last) not before `key`, found by steps
    // doubling from `first`: cheap when it lies near.
    static const Entry* gallop(const Entry* first, const Entry* last, const Entry& key)
    {
        size_t step = 1;
        while (static_cast<size_t>(last - first) > step && first[step - 1] < key) {
            first += step;
            step *= 2;
        }
        return std::lower_bound(first, std::min(first + step, last), key);
    }

    // Puts a cell's entries, already in order of direction, in order of
    // offset within each direction.
    static void sortRuns(Entry* first, Entry* last)
    {
        while (first != last) {
            Entry* end = first + 1;
            while (end != last && end->direction == first->direction)
                ++end;
            if (end - first > 1)
                std::sort(first, end);
            first = end;
        }
    }

    const std::vector<Rdata>& lines_;
    TidyBox all_{0, 0, 0, 0};
    int cols_ = 1, rows_ = 1;
    double cw_ = 1, ch_ = 1;
    std::vector<size_t> start_;
    std::vector<Entry> entries_;
    std::vector<Entry> wide_;
    // The largest extent of a line with a direction in each cell, and among
    // the wide lines.
    std::vector<double> extent_;
    double wideExtent_ = 0;
    std::vector<int32_t> seen_;
    int32_t stamp_ = 0;
    // Each line's box, direction, pen and line type as the grid was built.
    struct Kept {
        TidyBox box;
        int32_t direction;
        float offset;
        uint8_t col, typ;
    };

    static Kept keptOf(const Rdata& f, const TidyBox& b)
    {
        Kept k{b, TidyDirectionOf(f), 0, f.col, f.typ};
        if (k.direction != TidyAnyDirection) {
            const double offset = TidyOffset(TidyNormalOf(k.direction), f);
            // An offset beyond single precision has no place in the order:
            // such a line is offered to every query, as a short one is.
            if (std::fabs(offset) < 1e30)
                k.offset = static_cast<float>(offset);
            else
                k.direction = TidyAnyDirection;
        }
        return k;
    }
    std::vector<Kept> kept_;
    std::vector<int32_t> found_;
};

// Copies whose compared points lie within 0.001 in both coordinates fall
// into cells of 0.002 at most one apart each way, so a query reads the two
// or three cells each way its tolerance reaches. The cells are kept in a
// table of their own keys (open addressing) over one list of entries,
// ascending in each cell; points that are not finite never compare equal
// and stay out.
class TidyPointGrid {
public:
    template <class PointOf>
    TidyPointGrid(const std::vector<Rdata>& copies, ZuDrawType ztyp, PointOf pointOf)
    {
        std::vector<std::pair<uint64_t, int32_t>> keyed; // cell key, copy
        for (size_t i = 0; i < copies.size(); ++i) {
            if (copies[i].ztyp != ztyp)
                continue;
            const auto [x, y] = pointOf(copies[i]);
            int64_t cx, cy;
            if (cellOf(x, cx) && cellOf(y, cy))
                keyed.push_back({key(cx, cy), static_cast<int32_t>(i)});
        }
        size_t capacity = 16;
        while (capacity < 2 * keyed.size())
            capacity *= 2;
        mask_ = capacity - 1;
        slots_.assign(capacity, Slot{});
        std::vector<uint32_t> slotOf(keyed.size());
        for (size_t k = 0; k < keyed.size(); ++k) {
            const size_t s = find(keyed[k].first, true);
            slotOf[k] = static_cast<uint32_t>(s);
            ++slots_[s].count;
        }
        uint32_t at = 0;
        for (Slot& s : slots_) {
            s.start = at;
            at += s.count;
            s.count = 0;
        }
        entries_.resize(keyed.size());
        for (size_t k = 0; k < keyed.size(); ++k) {
            Slot& s = slots_[slotOf[k]];
            entries_[s.start + s.count++] = keyed[k].second;
        }
    }

    // The copies after `from` that may lie near (x, y), ascending.
    const std::vector<int32_t>& candidates(double x, double y, int32_t from)
    {
        found_.clear();
        int64_t x0, x1, y0, y1;
        if (!cellOf(x - Reach, x0) || !cellOf(x + Reach, x1) || !cellOf(y - Reach, y0) ||
            !cellOf(y + Reach, y1))
            return found_;
        for (int64_t cy = y0; cy <= y1; ++cy)
            for (int64_t cx = x0; cx <= x1; ++cx) {
                const size_t s = find(key(cx, cy), false);
                if (s == NoSlot)
                    continue;
                const int32_t* first = entries_.data() + slots_[s].start;
                const int32_t* last = first + slots_[s].count;
                for (const int32_t* e = std::lower_bound(first, last, from); e != last; ++e)
                    found_.push_back(*e);
            }
        std::sort(found_.begin(), found_.end());
        return found_;
    }

private:
    static constexpr double Cell = 2 * TidyNear;
    // A little more than the tolerance, so rounding never loses a cell.
    static constexpr double Reach = TidyNear * 1.001;
    static constexpr size_t NoSlot = static_cast<size_t>(-1);

    static bool cellOf(double v, int64_t& c)
    {
        const double f = std::floor(v / Cell);
        // Beyond 2^52 cells they no longer tell points apart.
        constexpr double Limit = 4.0e15;
        if (!(std::fabs(f) < Limit))
            return false;
        c = static_cast<int64_t>(f);
        return true;
    }
    // A cell's key mixes its two numbers; two cells sharing a key only
    // share their entries, which the caller's comparison tells apart.
    static uint64_t key(int64_t cx, int64_t cy)
    {
        return static_cast<uint64_t>(cx) * 0x9E3779B97F4A7C15ull ^
               (static_cast<uint64_t>(cy) + 0x632BE59BD9B4E019ull);
    }
    size_t find(uint64_t k, bool insert)
    {
        uint64_t h = k ^ (k >> 29);
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 32;
        for (size_t s = h & mask_;; s = (s + 1) & mask_) {
            Slot& slot = slots_[s];
            if (slot.used && slot.key == k)
                return s;
            if (!slot.used) {
                if (!insert)
                    return NoSlot;
                slot.used = true;
                slot.key = k;
                return s;
            }
        }
    }

    struct Slot {
        uint64_t key = 0;
        uint32_t start = 0, count = 0;
        bool used = false;
    };
    std::vector<Slot> slots_;
    size_t mask_ = 0;
    std::vector<int32_t> entries_;
    std::vector<int32_t> found_;
};

bool Near(double a, double b) { return std::fabs(a - b) < TidyNear; }

// The merged line of p and q (q's ends already in the order that covers):
// the first of the six candidate pairs with the greatest distance.
void MergeInto(Rdata& p, double q1x, double q1y, double q2x, double q2y)
{
    const double pairs[6][4] = {
        {p.x1, p.y1, q1x, q1y}, {p.x1, p.y1, q2x, q2y}, {p.x2, p.y2, q1x, q1y},
        {p.x2, p.y2, q2x, q2y}, {p.x1, p.y1, p.x2, p.y2}, {q1x, q1y, q2x, q2y},
    };
    int best = 0;
    double far = PointDistance(pairs[0][0], pairs[0][1], pairs[0][2], pairs[0][3]);
    for (int k = 1; k < 6; ++k) {
        const double d = PointDistance(pairs[k][0], pairs[k][1], pairs[k][2], pairs[k][3]);
        if (d > far) {
            far = d;
            best = k;
        }
    }
    p.x1 = pairs[best][0];
    p.y1 = pairs[best][1];
    p.x2 = pairs[best][2];
    p.y2 = pairs[best][3];
}

} // namespace

void TSenSeiriobj::Keisan()
{
    TidyLineGrid grid(FSdata);
    const int32_t n = static_cast<int32_t>(FSdata.size());
    for (int32_t i = 0; i + 1 < n; ++i) {
        Rdata& p = FSdata[static_cast<size_t>(i)];
        if (p.ztyp != DrSen)
            continue;
        int32_t from = i + 1;
        bool again = true;
        while (again) {
            again = false;
            for (int32_t j : grid.candidates(p, from)) {
                Rdata& q = FSdata[static_cast<size_t>(j)];
                if (q.ztyp != DrSen)
                    continue;
                const TidyBox before = LineBoxOf(p);
                if (SenKasanari(p.x1, p.y1, p.x2, p.y2, q.x1, q.y1, q.x2, q.y2))
                    MergeInto(p, q.x1, q.y1, q.x2, q.y2);
                else if (SenKasanari(p.x1, p.y1, p.x2, p.y2, q.x2, q.y2, q.x1, q.y1))
                    MergeInto(p, q.x2, q.y2, q.x1, q.y1);
                else
                    continue;
                q.ztyp = Drno;
                ++FDelkazu;
                const TidyBox after = LineBoxOf(p);
                // A grown line meets boxes it missed before: the later lines
                // are asked for again.
                if (after.xmin < before.xmin || after.ymin < before.ymin ||
                    after.xmax > before.xmax || after.ymax > before.ymax) {
                    from = j + 1;
                    again = true;
                    break;
                }
            }
        }
    }
}

namespace {

// Drops every copy of `ztyp` that `same` finds equal to an earlier copy
// still kept, comparing only copies whose anchor points (`pointOf`) are near.
template <class PointOf, class Same, class Dropped>
int DropRepeats(std::vector<Rdata>& copies, ZuDrawType ztyp, PointOf pointOf, Same same,
                Dropped dropped)
{
    int count = 0;
    TidyPointGrid grid(copies, ztyp, pointOf);
    for (size_t i = 0; i < copies.size(); ++i) {
        const Rdata& p = copies[i];
        if (p.ztyp != ztyp)
            continue;
        const auto [x, y] = pointOf(p);
        for (int32_t j : grid.candidates(x, y, static_cast<int32_t>(i) + 1)) {
            Rdata& q = copies[static_cast<size_t>(j)];
            if (q.ztyp == ztyp && same(p, q)) {
                dropped(q);
                q.ztyp = Drno;
                ++count;
            }
        }
    }
    return count;
}

} // namespace

void TSenSeiriobj::TenKeisan()
{
    FDelkazu += DropRepeats(
        FSdata, DrTen, [](const Rdata& f) { return std::pair{f.tx1, f.ty1}; },
        [](const Rdata& p, const Rdata& q) {
            return q.col == p.col && Near(p.tx1, q.tx1) && Near(p.ty1, q.ty1);
        },
        [](const Rdata&) {});
}

void TSenSeiriobj::EnKeisan()
{
    FDelkazu += DropRepeats(
        FSdata, Dren, [](const Rdata& f) { return std::pair{f.ex1, f.ey1}; },
        [](const Rdata& p, const Rdata& q) {
            return q.col == p.col && q.typ == p.typ && Near(p.ex1, q.ex1) &&
                   Near(p.ey1, q.ey1) && Near(p.r, q.r) && Near(p.henpei, q.henpei) &&
                   Near(p.katamuki, q.katamuki) && Near(p.kaisikaku, q.kaisikaku) &&
                   Near(p.syurokaku, q.syurokaku);
        },
        [](const Rdata&) {});
}

void TSenSeiriobj::MoziKeisan(const QStringList& _strdata)
{
    Mdeldata_.clear();
    const auto text = [&](const Rdata& f) {
        return f.s >= 0 && f.s < _strdata.size() ? _strdata[f.s] : QString();
    };
    FDelkazu += DropRepeats(
        FSdata, DrMozi, [](const Rdata& f) { return std::pair{f.mx1, f.my1}; },
        [&](const Rdata& p, const Rdata& q) {
            return Near(p.mx1, q.mx1) && Near(p.my1, q.my1) && Near(p.mx2, q.mx2) &&
                   Near(p.my2, q.my2) && text(p) == text(q);
        },
        [&](const Rdata& q) { Mdeldata_.push_back(q.Bs); });
    std::sort(Mdeldata_.begin(), Mdeldata_.end());
}

namespace {

enum class TidyKind { Line, Point, Circle };

bool TidyEditable(const Tdrawinp& store, const Rdata& f)
{
    return f.glp < 16 && f.lay < 16 && store.FRead_Check[f.glp][f.lay] == LayerEditable;
}

// The new record of a kept copy: only the figure's own geometry and
// attributes, every mark and work value cleared.
Rdata TidyRecord(const Rdata& c)
{
    Rdata f{};
    f.ztyp = c.ztyp;
    f.typ = c.typ;
    f.col = c.col;
    f.glp = c.glp;
    f.lay = c.lay;
    switch (c.ztyp) {
    case DrSen:
        f.x1 = c.x1, f.y1 = c.y1, f.x2 = c.x2, f.y2 = c.y2;
        break;
    case DrTen:
        f.tx1 = c.tx1, f.ty1 = c.ty1;
        break;
    default:
        f.ex1 = c.ex1, f.ey1 = c.ey1, f.kaisikaku = c.kaisikaku, f.syurokaku = c.syurokaku;
        f.katamuki = c.katamuki, f.henpei = c.henpei, f.r = std::fabs(c.r);
        break;
    }
    return f;
}

void TidyFigures(TcadBox& b, TidyKind kind)
{
    Tdrawinp& store = *b.MyDraw1;
    if (store.Fdata.empty())
        return;
    // The step's journal opens at its first change: a selection without
    // figures of the kind leaves the previous operation undoable.
    store.BeginOperation();
    const ZuDrawType ztyp = kind == TidyKind::Line ? DrSen : kind == TidyKind::Point ? DrTen : Dren;
    TSenSeiriobj obj;
    std::vector<int32_t> taken;
    for (int32_t i = 0; i < store.Fdata.Count(); ++i) {
        Rdata& f = store.Fdata[static_cast<size_t>(i)];
        if (f.ztyp != ztyp) {
            if (f.flg == FlgMarked)
                f.flg = FlgNone;
            continue;
        }
        if (kind == TidyKind::Line)
            f.sflg10 = 0, f.sflg11 = 0;
        else if (kind == TidyKind::Point)
            f.tflg1 = 0, f.tflg2 = 0;
        else
            f.eflg1 = 0, f.eflg2 = 0, f.eflg3 = 0;
        if (f.flg == FlgMarked && TidyEditable(store, f)) {
            f.flg = 0;
            f.Pflg = 0;
            obj.Add(f);
            taken.push_back(i);
        }
        store.Fdata.touched(i);
    }
    const QString busyText = kind == TidyKind::Line ? QStringLiteral(" 実行中 ")
                                                    : QStringLiteral("実行中");
    b.services.prompt().Gamen_Msg(b, busyText, false);
    switch (kind) {
    case TidyKind::Line: obj.Keisan(); break;
    case TidyKind::Point: obj.TenKeisan(); break;
    case TidyKind::Circle: obj.EnKeisan(); break;
    }
    for (const Rdata& c : obj.KekaData()) {
        if (c.ztyp != ztyp)
            continue;
        if (kind == TidyKind::Line && PointDistance(c.x1, c.y1, c.x2, c.y2) < 1e-5)
            continue;
        store.cdata_add(TidyRecord(c), 0);
    }
    if (kind == TidyKind::Line)
        store.data_sakuzyo(taken);
    else
        store.data_sakuzyo_a(taken);
    if (store.OperationPending())
        store.DropPendingOperation();
    // Deletions moved the last figures into the freed indices.
    store.sakugaahan_kei(b.left_x, b.left_y, b.Right_x, b.Right_y, b.Fbairitu, false);
    b.services.redraw().Drawit(b, true, true);
    b.services.prompt().CornerNotice(b, QStringLiteral("完 了[%1]").arg(obj.Delkazu()));
}

} // namespace

void SenSeiriRenketu(TcadBox& b) { TidyFigures(b, TidyKind::Line); }
void TenSeiriRenketu(TcadBox& b) { TidyFigures(b, TidyKind::Point); }
void EnSeiriRenketu(TcadBox& b) { TidyFigures(b, TidyKind::Circle); }

void MoziSeiriRenketu(TcadBox& b)
{
    Tdrawinp& store = *b.MyDraw1;
    TSenSeiriobj obj;
    {
        for (int32_t i = store.Fdata.Count() - 1; i >= 0; --i) {
            Rdata& f = store.Fdata[static_cast<size_t>(i)];
            if (f.ztyp != DrMozi) {
                if (f.flg == FlgMarked)
                    f.flg = FlgNone;
                continue;
            }
            f.mflg1 = 0;
            if (f.flg == FlgMarked && TidyEditable(store, f)) {
                f.Pflg = 0;
                f.flg = 0;
                Rdata copy = f;
                copy.Bs = i;
                obj.Add(copy);
            }
        }
        store.Fdata.touchedAll();
        b.services.prompt().Gamen_Msg(b, QStringLiteral("実行中"), false);
        obj.MoziKeisan(store.FStrList);
        if (!obj.Mdeldata().empty())
            store.BeginOperation();
        const std::vector<int32_t>& gone = obj.Mdeldata();
        for (auto it = gone.rbegin(); it != gone.rend(); ++it)
            store.data_del(*it);
        store.sakugaahan_kei(b.left_x, b.left_y, b.Right_x, b.Right_y, b.Fbairitu, false);
    }
    RedrawAfterBatch(b);
    b.services.prompt().CornerNotice(b, QStringLiteral("完 了[%1]").arg(obj.Delkazu()));
}

void SenSaitekika(TcadBox& b)
{
    Tdrawinp& store = *b.MyDraw1;
    store.Mozi_seiri();
    b.Moziokosahen();
    b.services.prompt().Gamen_Msg(b, QStringLiteral("実行中"), false);
    store.yoso_seiri();
}
