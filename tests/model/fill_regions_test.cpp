// The colour-fill regions rebuilt from the outlines on the paint layers: how
// lines and arcs join into closed polygons, which figures take part, the
// coincidence of end points, and an outline left open.

#include "model/fill_regions.h"
#include "model/tdrawinp.h"

#include <gtest/gtest.h>

#include <cmath>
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
