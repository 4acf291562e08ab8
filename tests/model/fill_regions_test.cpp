// The colour-fill regions rebuilt from the outlines on the paint layers: how
// lines and arcs join into closed polygons, which figures take part, the
// coincidence of end points, and an outline left open.

#include "model/fill_regions.h"
#include "model/tdrawinp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

namespace fill_regions_test {

namespace {

Rdata Line(double x1, double y1, double x2, double y2, uint8_t lay = 13, uint8_t glp = 0)
{
    Rdata d;
    d.ztyp = DrSen;
    d.typ = 1;
    d.col = 1;
    d.glp = glp;
    d.lay = lay;
    d.x1 = x1, d.y1 = y1, d.x2 = x2, d.y2 = y2;
    return d;
}

Rdata Arc(double cx, double cy, double r, double from, double to, uint8_t lay = 13)
{
    Rdata d;
    d.ztyp = Dren;
    d.typ = 1;
    d.col = 1;
    d.lay = lay;
    d.ex1 = cx, d.ey1 = cy, d.r = r, d.henpei = 1, d.kaisikaku = from, d.syurokaku = to;
    return d;
}

void AddRectangle(Tdrawinp& st, double x0, double y0, double x1, double y1, uint8_t lay = 13)
{
    st.Fdata.push_back(Line(x0, y0, x1, y0, lay));
    st.Fdata.push_back(Line(x1, y0, x1, y1, lay));
    st.Fdata.push_back(Line(x1, y1, x0, y1, lay));
    st.Fdata.push_back(Line(x0, y1, x0, y0, lay));
}

std::vector<uint32_t> Numbers(const Tdrawinp& st)
{
    std::vector<uint32_t> out;
    for (const Rironuri& v : st.Fironuri)
        out.push_back(v.iro_no);
    return out;
}

// The regions of lines on one layer as joined one candidate after another:
// a chain takes the first unused line, in the lines' order, with an end
// meeting the chain's end, and a chain left open leaves nothing.
std::vector<Rironuri> JoinedOneByOne(const std::vector<Rdata>& lines)
{
    std::vector<Rironuri> out;
    std::vector<bool> used(lines.size());
    uint32_t region = 0;
    size_t chainFirst = 0;
    auto put = [&](double x, double y, uint32_t no) { out.push_back(Rironuri{x, y, no, 0, 13}); };
    for (size_t first = 0; first < lines.size(); ++first) {
        if (used[first])
            continue;
        used[first] = true;
        const Rdata& f = lines[first];
        put(f.x1, f.y1, region);
        put(f.x2, f.y2, region);
        const Tpointdbl start{f.x1, f.y1};
        Tpointdbl end{f.x2, f.y2};
        for (;;) {
            size_t k = 0;
            while (k < lines.size() && (used[k] || (!FillPointsMeet(end, {lines[k].x1, lines[k].y1}) &&
                                                    !FillPointsMeet(end, {lines[k].x2, lines[k].y2}))))
                ++k;
            if (k == lines.size()) {
                out.resize(chainFirst);
                break;
            }
            used[k] = true;
            const bool forward = FillPointsMeet(end, {lines[k].x1, lines[k].y1});
            const Tpointdbl far = forward ? Tpointdbl{lines[k].x2, lines[k].y2}
                                          : Tpointdbl{lines[k].x1, lines[k].y1};
            if (FillPointsMeet(start, far)) {
                put(far.x, far.y, ++region);
                chainFirst = out.size();
                break;
            }
            put(far.x, far.y, region);
            end = far;
        }
    }
    out.resize(chainFirst);
    return out;
}

} // namespace

TEST(FillRegions, FullCircleIsARegionOfFiftyVerticesAndItsClosingOne)
{
    Tdrawinp st;
    st.Fdata.push_back(Arc(10, 20, 5, 0, 0));
    st.iro_out();
    ASSERT_EQ(st.Fironuri.size(), 51u);
    for (size_t k = 0; k < 50; ++k)
        EXPECT_EQ(st.Fironuri[k].iro_no, 0u) << k;
    EXPECT_EQ(st.Fironuri[50].iro_no, 1u);
    EXPECT_DOUBLE_EQ(st.Fironuri[50].x, st.Fironuri[0].x);
    EXPECT_DOUBLE_EQ(st.Fironuri[50].y, st.Fironuri[0].y);
    EXPECT_DOUBLE_EQ(st.Fironuri[0].x, 15);
    EXPECT_EQ(st.Fironuri[0].lay, 13);
}

TEST(FillRegions, FourLinesInAnyOrderAndDirectionCloseOneRectangle)
{
    const Rdata sides[4] = {Line(0, 0, 10, 0), Line(10, 0, 10, 5), Line(10, 5, 0, 5),
                            Line(0, 5, 0, 0)};
    const std::vector<std::vector<int>> orders = {{0, 1, 2, 3}, {3, 1, 0, 2}, {2, 0, 3, 1}};
    for (const auto& order : orders)
        for (int flip = 0; flip < 16; ++flip) {
            Tdrawinp st;
            for (int k : order) {
                Rdata d = sides[k];
                if (flip >> k & 1) {
                    std::swap(d.x1, d.x2);
                    std::swap(d.y1, d.y2);
                }
                st.Fdata.push_back(d);
            }
            st.iro_out();
            EXPECT_EQ(Numbers(st), (std::vector<uint32_t>{0, 0, 0, 0, 1}))
                << order[0] << order[1] << order[2] << order[3] << " flip " << flip;
            EXPECT_DOUBLE_EQ(st.Fironuri.back().x, st.Fironuri.front().x);
            EXPECT_DOUBLE_EQ(st.Fironuri.back().y, st.Fironuri.front().y);
        }
}

TEST(FillRegions, LineAndArcSharingBothEndsFormOneRegion)
{
    // A half disc: the diameter first, then the arc over it.
    Tdrawinp st;
    st.Fdata.push_back(Line(-5, 0, 5, 0));
    st.Fdata.push_back(Arc(0, 0, 5, 0, 180));
    st.iro_out();
    // The line's two ends, the arc's points 0 .. 49 (the first repeating the
    // line's end) and its far end as the closing vertex.
    ASSERT_EQ(st.Fironuri.size(), 2u + 50u + 1u);
    EXPECT_EQ(st.Fironuri.back().iro_no, 1u);
    EXPECT_EQ(st.Fironuri[51].iro_no, 0u);
    EXPECT_NEAR(st.Fironuri.back().x, -5, 1e-9);
    EXPECT_NEAR(st.Fironuri[2].x, 5, 1e-9);
    EXPECT_NEAR(st.Fironuri[27].y, 5, 0.1); // over the top
}

TEST(FillRegions, OutlinesThroughTheAxesClose)
{
    Tdrawinp st;
    AddRectangle(st, 0, 0, 30, 20);
    AddRectangle(st, -10, -10, 0, 0);
    st.iro_out();
    EXPECT_EQ(Numbers(st), (std::vector<uint32_t>{0, 0, 0, 0, 1, 1, 1, 1, 1, 2}));
}

TEST(FillRegions, AnOpenOutlineIsDroppedAndTheNextRegionStandsAlone)
{
    // A stray line first: the rectangle after it keeps exactly its own five
    // vertices, numbered 0 and the closing one 1.
    Tdrawinp st;
    st.Fdata.push_back(Line(100, 100, 120, 130));
    AddRectangle(st, 0, 0, 10, 5);
    st.iro_out();
    ASSERT_EQ(Numbers(st), (std::vector<uint32_t>{0, 0, 0, 0, 1}));
    for (const Rironuri& v : st.Fironuri)
        EXPECT_LT(v.x, 11);

    // An open arc before, and an open chain at the end, leave nothing either.
    Tdrawinp st2;
    st2.Fdata.push_back(Arc(200, 200, 5, 0, 90));
    AddRectangle(st2, 0, 0, 10, 5);
    st2.Fdata.push_back(Line(300, 300, 310, 300));
    st2.Fdata.push_back(Line(310, 300, 310, 320));
    st2.iro_out();
    EXPECT_EQ(Numbers(st2), (std::vector<uint32_t>{0, 0, 0, 0, 1}));
}

TEST(FillRegions, OnlyOutlinesOfEditablePaintLayersOfPaintedGroupsTakePart)
{
    struct Case {
        const char* what;
        void (*change)(Tdrawinp&);
        size_t records;
    };
    const Case cases[] = {
        {"as drawn", [](Tdrawinp&) {}, 5},
        {"layer 12", [](Tdrawinp& st) { for (Rdata& d : st.Fdata) d.lay = 12; }, 0},
        {"layer 14", [](Tdrawinp& st) { for (Rdata& d : st.Fdata) d.lay = 14; }, 5},
        {"layer 15 of group 9", [](Tdrawinp& st) { for (Rdata& d : st.Fdata) d.lay = 15, d.glp = 9; }, 5},
        {"paint method 2", [](Tdrawinp& st) { st.ironuri_Typ[0] = 2; }, 0},
        {"paint method 2 elsewhere", [](Tdrawinp& st) { st.ironuri_Typ[1] = 2; }, 5},
        {"display only", [](Tdrawinp& st) { st.FRead_Check[0][13] = LayerDisplayOnly; }, 0},
        {"hidden", [](Tdrawinp& st) { st.FRead_Check[0][13] = LayerHidden; }, 0},
        {"texts and points", [](Tdrawinp& st) {
             for (Rdata& d : st.Fdata) d.ztyp = DrMozi;
             st.Fdata[0].ztyp = DrTen;
         }, 0},
    };
    for (const Case& c : cases) {
        Tdrawinp st;
        AddRectangle(st, 0, 0, 10, 5);
        c.change(st);
        st.iro_out();
        EXPECT_EQ(st.Fironuri.size(), c.records) << c.what;
    }
}

TEST(FillRegions, PaintLayersAndGroupsJoinAndEachVertexKeepsItsFigure)
{
    Tdrawinp st;
    st.Fdata.push_back(Line(0, 0, 10, 0, 13, 2));
    st.Fdata.push_back(Line(10, 0, 10, 5, 14, 0));
    st.Fdata.push_back(Line(10, 5, 0, 5, 15, 0));
    st.Fdata.push_back(Line(0, 5, 0, 0, 13, 0));
    st.iro_out();
    ASSERT_EQ(st.Fironuri.size(), 5u);
    // Collected by group, then layer: group 0's line on D starts the chain,
    // group 2's line continues it, the line on F closes it.
    EXPECT_EQ(st.Fironuri[0].lay, 13);
    EXPECT_EQ(st.Fironuri[2].glp, 2);
    EXPECT_DOUBLE_EQ(st.Fironuri[2].x, 10);
    EXPECT_EQ(st.Fironuri.back().glp, 0);
    EXPECT_EQ(st.Fironuri.back().lay, 15);
}

TEST(FillRegions, CoincidenceIsRelativeWithAFloorNearZero)
{
    struct Case {
        double a, b;
        bool meet;
    };
    const Case cases[] = {
        {0.001, 0.0011, false}, {1000, 1000.1, true},  {1000, 1000.2, false},
        {0, 0, true},           {0, 5e-7, true},       {0, 1e-5, false},
        {-3, 3, false},         {-1000, -1000.1, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FillPointsMeet({c.a, 7}, {c.b, 7}), c.meet) << c.a << " " << c.b;
        EXPECT_EQ(FillPointsMeet({7, c.a}, {7, c.b}), c.meet) << c.a << " " << c.b;
    }
    // Through the rebuild: a triangle whose last end comes back to x = 0.0011
    // for a start at 0.001 stays open, one at 1000.1 for 1000 closes.
    auto closes = [](double start, double back) {
        Tdrawinp st;
        st.Fdata.push_back(Line(start, 1, start + 5, 1));
        st.Fdata.push_back(Line(start + 5, 1, start + 5, 2));
        st.Fdata.push_back(Line(start + 5, 2, back, 1));
        st.iro_out();
        return !st.Fironuri.empty();
    };
    EXPECT_FALSE(closes(0.001, 0.0011));
    EXPECT_TRUE(closes(1000, 1000.1));
}

TEST(FillRegions, ManyLinesMeetingAtSharedEndsJoinAsOneAfterAnotherWould)
{
    // Ends on a coarse lattice, some moved within or just beyond the meeting
    // distance, some at zero where the floor decides, many lines meeting at
    // one end: wherever several candidates continue a chain, the first in
    // the drawing's order is taken.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        auto coordinate = [&] {
            const double v = double(int(random() % 7) - 2) * 1000;
            switch (random() % 6) {
            case 0: return v + (v == 0 ? 5e-7 : 0.15);   // meets
            case 1: return v + (v == 0 ? 1e-5 : 0.25);   // just apart
            default: return v;
            }
        };
        std::vector<Rdata> lines;
        const int count = 40 + int(random() % 200);
        for (int i = 0; i < count; ++i)
            lines.push_back(Line(coordinate(), coordinate(), coordinate(), coordinate()));
        Tdrawinp st;
        for (const Rdata& d : lines)
            st.Fdata.push_back(d);
        st.iro_out();
        const std::vector<Rironuri> expected = JoinedOneByOne(lines);
        ASSERT_EQ(st.Fironuri.size(), expected.size()) << "seed " << seed;
        for (size_t k = 0; k < expected.size(); ++k) {
            EXPECT_EQ(st.Fironuri[k].x, expected[k].x) << "seed " << seed << " vertex " << k;
            EXPECT_EQ(st.Fironuri[k].y, expected[k].y) << "seed " << seed << " vertex " << k;
            EXPECT_EQ(st.Fironuri[k].iro_no, expected[k].iro_no) << "seed " << seed << " vertex " << k;
        }
    }
}

TEST(FillRegions, ShuffledRectanglesJoinAtTheCostOfTheirLines)
{
    // 25 000 rectangles of a 250 x 100 grid, their 100 000 sides in a
    // shuffled order, and 100 000 lines that close nothing: each looked for
    // among the ends near it, not among all, so the rebuild takes a moment
    // where a scan of every remaining line took many seconds.
    std::mt19937 random(7);
    Tdrawinp st;
    for (int i = 0; i < 250; ++i)
        for (int j = 0; j < 100; ++j)
            AddRectangle(st, i * 400.0, j * 400.0, i * 400.0 + 300, j * 400.0 + 250);
    std::shuffle(st.Fdata.begin(), st.Fdata.end(), random);
    Tdrawinp open;
    std::uniform_real_distribution<double> at(0, 100000);
    for (int i = 0; i < 100000; ++i)
        open.Fdata.push_back(Line(at(random), at(random), at(random), at(random)));
    for (Tdrawinp* drawing : {&st, &open}) {
        const auto begun = std::chrono::steady_clock::now();
        drawing->iro_out();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        EXPECT_LT(seconds, 2.0);
    }
    ASSERT_EQ(st.Fironuri.size(), 25000u * 5u);
    EXPECT_EQ(st.Fironuri.back().iro_no, 25000u);
}

TEST(FillRegions, ArcPointsSweepCounterClockwiseAndTurnWithTheTilt)
{
    std::vector<Tpointdbl> pts(5);
    EXPECT_TRUE(iro_ArcPoints(pts, 4, 0, 0, 2, 0.5, 0, 0, 0));
    EXPECT_NEAR(pts[1].x, 0, 1e-12);
    EXPECT_NEAR(pts[1].y, 1, 1e-12); // the flattened semi-axis
    EXPECT_FALSE(iro_ArcPoints(pts, 4, 0, 0, 1, 1, 350, 10, 0));
    EXPECT_NEAR(pts[0].x, std::cos(350 * kDegToRad), 1e-12);
    EXPECT_NEAR(pts[4].y, std::sin(10 * kDegToRad), 1e-12);
    iro_ArcPoints(pts, 4, 1, 1, 1, 1, 0, 90, 90);
    EXPECT_NEAR(pts[0].x, 1, 1e-12);
    EXPECT_NEAR(pts[0].y, 2, 1e-12);
}

TEST(FillRegions, ClearEmptiesAndManyRegionsKeepRisingNumbers)
{
    Tdrawinp st;
    for (int k = 0; k < 65540; ++k)
        st.Fdata.push_back(Arc(k * 3.0, 0, 1, 0, 0));
    st.iro_out();
    ASSERT_EQ(st.Fironuri.size(), 65540u * 51u);
    EXPECT_EQ(st.Fironuri.back().iro_no, 65540u);
    st.iro_clear();
    EXPECT_TRUE(st.Fironuri.empty());
}

} // namespace fill_regions_test
