// The index of where the figures lie and the draw list's runs: the index
// gives every figure whose box meets the window of its kind, through every
// way the list changes; the draw list knows its ascending runs.
#include "model/draw_list.h"
#include "model/figure_index.h"
#include "model/figure_list.h"
#include "model/store_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <vector>

namespace figure_index_test {

using storetest::Circle;
using storetest::Line;
using storetest::Point;

Rdata TextLine(double x1, double y1, double x2, double y2)
{
    Rdata r;
    r.ztyp = DrMozi;
    r.mx1 = x1;
    r.my1 = y1;
    r.mx2 = x2;
    r.my2 = y2;
    return r;
}

model::NearQuery SameWindow(double x0, double y0, double x1, double y1)
{
    model::NearQuery q;
    for (auto& w : q.window)
        w = {x0, y0, x1, y1};
    return q;
}

// What the index must give at least: every figure whose box meets the window
// of its kind, or whose box is not finite.
std::set<int32_t> Needed(const FigureList& list, const model::NearQuery& q)
{
    std::set<int32_t> need;
    for (size_t k = 0; k < list.size(); ++k) {
        model::NearClass cls;
        model::NearWindow b;
        if (!model::NearBox(list[k], cls, b))
            continue;
        const model::NearWindow& w = q.window[static_cast<size_t>(cls)];
        if (w.empty())
            continue;
        const bool finite = std::isfinite(b.x0) && std::isfinite(b.y0) && std::isfinite(b.x1) &&
                            std::isfinite(b.y1);
        if (!finite || w.meets(b))
            need.insert(static_cast<int32_t>(k));
    }
    return need;
}

// The index's answer: each figure once, every needed one among them.
void ExpectCovers(model::FigureIndex& index, const FigureList& list, const model::NearQuery& q,
                  const char* when)
{
    std::vector<int32_t> got;
    index.Near(list, q, got);
    const std::set<int32_t> unique(got.begin(), got.end());
    ASSERT_EQ(unique.size(), got.size()) << when << ": a figure given twice";
    for (const int32_t k : got)
        ASSERT_LT(static_cast<size_t>(k), list.size()) << when;
    for (const int32_t k : Needed(list, q))
        ASSERT_TRUE(unique.count(k)) << when << ": figure " << k << " missed";
}

Rdata RandomFigure(std::mt19937& rng)
{
    std::uniform_real_distribution<double> pos(-50, 450);
    std::uniform_real_distribution<double> step(-30, 30);
    std::uniform_int_distribution<int> kind(0, 19);
    const int k = kind(rng);
    const double x = pos(rng), y = pos(rng);
    if (k < 8)
        return Line(x, y, x + step(rng), y + step(rng));
    if (k < 10)
        return Line(x, y, x + 40 * step(rng), y + step(rng)); // long ones
    if (k < 13) {
        Rdata c = Circle(x, y, 0.5 + std::fabs(step(rng)));
        c.henpei = k == 12 ? 0.3 : 1;
        c.katamuki = k == 12 ? 33 : 0;
        return c;
    }
    if (k < 16)
        return TextLine(x, y, x + step(rng), y + step(rng) / 4);
    if (k < 19)
        return Point(x, y);
    Rdata box = Line(x, y, x + 1, y + 1);
    box.ztyp = DrBox; // a kind the index does not keep
    return box;
}

TEST(FigureIndex, GivesEveryFigureNearTheWindowThroughEveryChange)
{
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> pos(-60, 460);
    std::uniform_real_distribution<double> size(0, 40);
    FigureList list;
    model::FigureIndex index;
    const auto askAround = [&](const char* when) {
        for (int i = 0; i < 12; ++i) {
            const double x = pos(rng), y = pos(rng), w = size(rng), h = size(rng);
            model::NearQuery q = SameWindow(x, y, x + w, y + h);
            if (i % 4 == 1) // kinds asked with windows of their own, one not at all
                q.window[static_cast<size_t>(model::NearClass::Texts)] = {};
            if (i % 4 == 2)
                q.window[static_cast<size_t>(model::NearClass::Circles)] = {x - 5, y, x, y + 1};
            ExpectCovers(index, list, q, when);
        }
        // A window taking in everything, and a point.
        ExpectCovers(index, list, SameWindow(-1e9, -1e9, 1e9, 1e9), when);
        const double px = pos(rng), py = pos(rng);
        ExpectCovers(index, list, SameWindow(px, py, px, py), when);
    };

    askAround("empty");
    for (int i = 0; i < 3000; ++i)
        list.push_back(RandomFigure(rng));
    askAround("filled");

    for (int round = 0; round < 40; ++round) {
        std::uniform_int_distribution<int> what(0, 9);
        const int w = what(rng);
        const int n = list.Count();
        std::uniform_int_distribution<int> at(0, std::max(0, n - 1));
        if (w < 3) { // appends, a few or many
            const int adds = w == 0 ? 2000 : 3;
            for (int i = 0; i < adds; ++i)
                list.push_back(RandomFigure(rng));
        } else if (w < 6 && n > 0) { // swap-with-last removals
            for (int i = 0; i < 5 && list.Count() > 0; ++i)
                list.swapRemove(std::uniform_int_distribution<int>(0, list.Count() - 1)(rng));
        } else if (w < 8 && n > 0) { // figures moved in place, and said so
            for (int i = 0; i < 4; ++i) {
                const int k = at(rng);
                Rdata& r = list[static_cast<size_t>(k)];
                r = RandomFigure(rng);
                list.touched(k);
            }
        } else if (w == 8 && n > 10) { // removals keeping the order
            list.removeKeepOrder(at(rng));
            list.removeIfKeepOrder([](const Rdata& r) { return r.ztyp == DrTen && r.tx1 < 0; });
        } else if (w == 9) { // the whole list replaced
            std::vector<Rdata> recs;
            for (int i = 0; i < 500 + round * 50; ++i)
                recs.push_back(RandomFigure(rng));
            if (round % 2)
                list.adopt(std::move(recs));
            else {
                FigureList other;
                for (const Rdata& r : recs)
                    other.push_back(r);
                list = other;
            }
        }
        askAround("after a change");
    }
}

TEST(FigureIndex, FiguresBeyondTheNumbersAndOnOnePoint)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<Rdata> figures;
    };
    const std::vector<Case> cases = {
        {"all on one point", {Point(5, 5), Point(5, 5), Line(5, 5, 5, 5), Circle(5, 5, 1)}},
        {"a line without end", {Line(0, 0, inf, 3), Point(1, 1), Line(nan, 0, 1, 1)}},
        {"a vast spread", {Point(-1e300, -1e300), Point(1e300, 1e300), Point(0, 0),
                           Circle(1e300, 0, 1e300), TextLine(-1e308, 0, 1e308, 0)}},
        {"a flat row", {Point(0, 0), Point(1e6, 0), Line(3, 0, 4, 0), Point(5e5, 0)}},
    };
    for (const Case& c : cases) {
        FigureList list;
        for (const Rdata& r : c.figures)
            list.push_back(r);
        model::FigureIndex index;
        for (const auto& q : {SameWindow(4, 4, 6, 6), SameWindow(-1, -1, 1, 1),
                              SameWindow(4.5e5, -1, 5.5e5, 1), SameWindow(-inf, -inf, inf, inf),
                              SameWindow(1e300, 0, 1e300, 0)})
            ExpectCovers(index, list, q, c.name);
    }
}

// Figures far larger than the spread of their lower corners: the grid's
// steps end at that spread, so the cells of its last level must still hold
// every box on it, or a window a cell above a corner misses the figure.
TEST(FigureIndex, FiguresLargerThanTheSpreadOfTheirCorners)
{
    // The crossings of the circles r 500 round (0, 0) and (0, 200) lie at
    // y 100, x = +-sqrt(500^2 - 100^2) = +-489.898 (by hand).
    const double cross = std::sqrt(500.0 * 500 - 100.0 * 100);
    struct Case {
        const char* name;
        std::vector<Rdata> figures;
        model::NearQuery window;
    };
    const std::vector<Case> cases = {
        {"two great circles round one place",
         {Circle(0, 0, 500), Circle(0, 200, 500)},
         SameWindow(cross - 4, 96, cross + 4, 104)},
        // The two circles left of the random use's run that stopped.
        {"two great circles a little apart",
         {Point(2380.31, 1234.58), Point(2380.31, 1234.58), Circle(24.0985, 11.9705, 500),
          Circle(38.4324, 219.596, 500)},
         SameWindow(473.516, 218.482, 486.649, 231.615)},
        {"a long line and a short one", {Line(0, 0, 3000, 3000), Line(0, 20, 5, 25)},
         SameWindow(2990, 2990, 3000, 3000)},
    };
    for (const Case& c : cases) {
        FigureList list;
        for (const Rdata& r : c.figures)
            list.push_back(r);
        model::FigureIndex index;
        ExpectCovers(index, list, c.window, c.name);
    }
}

TEST(FigureIndex, CircleBoxHoldsTheOutlineAtAnyTilt)
{
    model::NearClass cls;
    model::NearWindow b;
    Rdata e = Circle(10, 20, 4);
    e.henpei = 2.5; // the y semi-axis, 10, is the larger
    e.katamuki = 30;
    ASSERT_TRUE(model::NearBox(e, cls, b));
    EXPECT_EQ(cls, model::NearClass::Circles);
    EXPECT_LE(b.x0, 0.0);
    EXPECT_GE(b.x1, 20.0);
    EXPECT_LE(b.y0, 10.0);
    EXPECT_GE(b.y1, 30.0);
    EXPECT_LT(b.x1, 20.001);
    Rdata box = Line(0, 0, 1, 1);
    box.ztyp = DrBox;
    EXPECT_FALSE(model::NearBox(box, cls, b));
}

std::vector<size_t> Runs(const model::DrawList& l, size_t max = 64)
{
    std::vector<size_t> starts;
    if (!l.runStarts(starts, max))
        return {999};
    return starts;
}

TEST(DrawList, KnowsItsAscendingRuns)
{
    model::DrawList l;
    EXPECT_EQ(Runs(l), std::vector<size_t>{});
    // As the culling leaves it: display-only figures, then editable ones.
    l.append({{1}, {4}, {9}});
    l.append({{0}, {2}, {3}, {12}});
    EXPECT_EQ(Runs(l), (std::vector<size_t>{0, 3}));
    // A newer figure extends the last run; an older one starts a run.
    l.push_back({13});
    EXPECT_EQ(Runs(l), (std::vector<size_t>{0, 3}));
    l.push_back({13});
    EXPECT_EQ(Runs(l), (std::vector<size_t>{0, 3, 8}));
    // A rewritten entry: counted again.
    l.set(4, {20});
    EXPECT_EQ(Runs(l), (std::vector<size_t>{0, 3, 5, 8}));
    EXPECT_EQ(Runs(l, 3), std::vector<size_t>{999});
    l = {{5}, {4}, {3}, {2}};
    EXPECT_EQ(Runs(l), (std::vector<size_t>{0, 1, 2, 3}));
    l.clear();
    EXPECT_TRUE(l.empty());
    EXPECT_EQ(Runs(l), std::vector<size_t>{});
    // Past the runs it keeps, it only says there are too many.
    for (int i = 0; i < 200; ++i)
        l.push_back({i % 2});
    EXPECT_EQ(Runs(l), std::vector<size_t>{999});
    l = TRsakuga{{1}, {2}};
    EXPECT_EQ(Runs(l), std::vector<size_t>{0});
    EXPECT_EQ(l.entries(), (TRsakuga{{1}, {2}}));
}

TEST(DrawList, FindsAFigureInEachRunAsABinarySearchDoes)
{
    // Runs long and short, sampled places on and off their ends, built by
    // every way of writing; every figure index (and those between, before
    // and after) is looked up in every run.
    std::mt19937 rng(7);
    model::DrawList l;
    TRsakuga run;
    for (const int length : {700, 100, 33, 32, 31, 1}) {
        run.clear();
        int32_t k = -3;
        for (int i = 0; i < length; ++i) {
            k += 1 + static_cast<int32_t>(rng() % 3);
            run.push_back({k});
        }
        if (length % 2)
            l.append(run);
        else
            for (const Rsakuga e : run)
                l.push_back(e);
    }
    l.set(96, {l[95].DataBan + 1}); // a sampled place rewritten, still ascending
    std::vector<size_t> runs;
    ASSERT_TRUE(l.runStarts(runs, 64));
    ASSERT_EQ(runs.size(), 6u);
    runs.push_back(l.size());
    const auto byFigure = [](const Rsakuga& e, int32_t v) { return e.DataBan < v; };
    // From the run's start and from places inside it, on and off the
    // sampled ones, as a lookup of ascending figures starts each search.
    for (size_t j = 0; j + 1 < runs.size(); ++j)
        for (const size_t skip : {0, 1, 31, 32, 33, 70, 200}) {
            const size_t first = std::min(runs[j] + skip, runs[j + 1]);
            for (int32_t k = -5; k < 1500; ++k) {
                const size_t expected = static_cast<size_t>(
                    std::lower_bound(l.begin() + static_cast<std::ptrdiff_t>(first),
                                     l.begin() + static_cast<std::ptrdiff_t>(runs[j + 1]), k,
                                     byFigure) -
                    l.begin());
                ASSERT_EQ(l.lowerBoundInRun(first, runs[j + 1], k), expected)
                    << "run " << j << " from " << first << " figure " << k;
            }
        }
}

// Every figure's place in every run, as a walk of the run finds it.
void ExpectPlacesAsAWalk(const model::DrawList& l, int32_t upTo, const char* step)
{
    l.preparePlaces();
    std::vector<size_t> runs;
    ASSERT_TRUE(l.runStarts(runs, 64)) << step;
    runs.push_back(l.size());
    for (size_t j = 0; j + 1 < runs.size(); ++j)
        for (int32_t k = 0; k < upTo; ++k) {
            size_t expected = model::DrawList::npos;
            for (size_t i = runs[j]; i < runs[j + 1]; ++i)
                if (l[i].DataBan == k)
                    expected = i;
            ASSERT_EQ(l.placeInRun(j, k), expected)
                << step << ": run " << j << " figure " << k;
        }
}

TEST(DrawList, CountsAFiguresPlaceInEachRunAsAWalkFindsIt)
{
    // The culling's two runs, with entries naming no figure at a run's
    // start and past the figure list at its end; a sparse run whose far
    // figures lie beyond what its bits cover; every way of writing, with
    // the table made before the appends so that they extend it.
    std::mt19937 rng(11);
    TRsakuga first, second;
    for (int32_t k = 0; k < 3000; ++k)
        (rng() % 8 == 0 ? first : second).push_back({k});
    first.insert(first.begin(), {{-7}, {-1}});
    second.push_back({1 << 30});
    model::DrawList l;
    l.append(first);
    l.append(second);
    ExpectPlacesAsAWalk(l, 3100, "two runs");

    // Newer figures extend the last run, one by one and a batch at once;
    // an older one opens a run; far ones go past the covered part.
    l = first;
    ExpectPlacesAsAWalk(l, 3100, "one run");
    for (const Rsakuga e : TRsakuga(second.begin(), second.begin() + 700))
        l.push_back(e);
    l.append(TRsakuga(second.begin() + 700, second.end() - 1));
    ExpectPlacesAsAWalk(l, 3100, "extended");
    l.push_back({3000 + 64 * 3000 + 9000});
    l.push_back({3000 + 64 * 3000 + 9001});
    l.push_back({5});
    l.push_back({-2});
    l.push_back({3});
    l.append({{-1}, {0}, {17}, {2990}});
    ExpectPlacesAsAWalk(l, 3100, "new runs");
    // Far figures in their own run, searched.
    EXPECT_EQ(l.placeInRun(1, 3000 + 64 * 3000 + 9001), l.size() - 8);

    // A rewritten entry, a run of one sparse pair, and a list emptied.
    l.set(3, {l[3].DataBan + 1});
    ExpectPlacesAsAWalk(l, 3100, "rewritten");
    l = {{2}, {900000}, {900001}, {1}};
    ExpectPlacesAsAWalk(l, 10, "sparse");
    EXPECT_EQ(l.placeInRun(0, 900001), 2u);
    EXPECT_EQ(l.placeInRun(0, 900002), model::DrawList::npos);
    l.clear();
    ExpectPlacesAsAWalk(l, 10, "empty");
    l.push_back({-3});
    l.push_back({4});
    ExpectPlacesAsAWalk(l, 10, "from empty");
}

TEST(FigureList, NotesWhatChangedForTheIndex)
{
    FigureList a;
    const uint64_t g0 = a.generation();
    a.push_back(Point(0, 0));
    a.push_back(Point(1, 1));
    a.push_back(Point(2, 2));
    EXPECT_EQ(a.changedPlaces(), (std::vector<int32_t>{0, 1, 2}));
    a.swapRemove(0);
    a.swapRemove(1); // the last: nothing moved, its place went
    a.touched(0);
    EXPECT_EQ(a.changedPlaces(), (std::vector<int32_t>{0, 1, 2, 0, 1, 0}));
    EXPECT_EQ(a.generation(), g0);
    EXPECT_THROW(a.touched(5), RangeError);
    a.touchedAll();
    EXPECT_NE(a.generation(), g0);
    EXPECT_TRUE(a.changedPlaces().empty());
    // A copy, or a list moved in, is never taken for the list it replaced.
    const uint64_t g1 = a.generation();
    FigureList b = a;
    EXPECT_NE(b.generation(), g1);
    a = std::move(b);
    EXPECT_NE(a.generation(), g1);
    EXPECT_EQ(a.size(), 1u);
    // Records taken over whole keep getting new serials.
    const FigureSerial next = a.nextSerial();
    a.adopt({Point(3, 3), Point(4, 4)});
    EXPECT_EQ(a.size(), 2u);
    EXPECT_EQ(a.serial(0), next);
    EXPECT_EQ(a.serial(1), next + 1);
    EXPECT_EQ(a.nextSerial(), next + 2);
}

// The mark tells whoever keeps one (the close question, the periodic
// backup) that the records changed: every removal changes it, the last
// record's too, and what leaves the records as they are does not.
TEST(FigureList, EveryRemovalChangesTheMark)
{
    struct Case {
        const char* change;
        void (*make)(FigureList&);
        bool changes;
    };
    const Case cases[] = {
        {"none", [](FigureList&) {}, false},
        {"reserved", [](FigureList& l) { l.reserve(100); }, false},
        {"a mark set in place", [](FigureList& l) { l[2].flg = 1; }, false},
        {"the first swapped out", [](FigureList& l) { l.swapRemove(0); }, true},
        {"the last swapped out", [](FigureList& l) { l.swapRemove(2); }, true},
        {"the last popped", [](FigureList& l) { l.pop_back(); }, true},
        {"the last removed in order", [](FigureList& l) { l.removeKeepOrder(2); }, true},
        {"the last removed by a test",
         [](FigureList& l) { l.removeIfKeepOrder([](const Rdata& r) { return r.tx1 == 2; }); },
         true},
        {"none removed by a test",
         [](FigureList& l) { l.removeIfKeepOrder([](const Rdata&) { return false; }); }, false},
        {"cleared", [](FigureList& l) { l.clear(); }, true},
        {"one appended", [](FigureList& l) { l.push_back(Point(5, 5)); }, true},
        {"one moved in place", [](FigureList& l) { l.touched(1); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        FigureList l;
        for (int i = 0; i < 3; ++i)
            l.push_back(Point(i, i));
        const FigureList::ChangeMark before = l.changeMark();
        c.make(l);
        EXPECT_EQ(l.changeMark() != before, c.changes);
    }
    // Popped one by one to empty and filled again to the same count: no
    // mark taken on the way comes back.
    FigureList l;
    l.push_back(Point(0, 0));
    l.push_back(Point(1, 1));
    std::vector<FigureList::ChangeMark> seen{l.changeMark()};
    l.pop_back();
    seen.push_back(l.changeMark());
    l.swapRemove(0);
    seen.push_back(l.changeMark());
    l.push_back(Point(0, 0));
    l.push_back(Point(1, 1));
    for (size_t k = 0; k < seen.size(); ++k)
        for (size_t j = k + 1; j < seen.size(); ++j)
            EXPECT_FALSE(seen[k] == seen[j]) << k << " " << j;
    for (const FigureList::ChangeMark& m : seen)
        EXPECT_FALSE(m == l.changeMark());
    EXPECT_THROW(FigureList().pop_back(), RangeError);
}

} // namespace figure_index_test
