// The solids of a JWW file: opened as solid triangles in their colours,
// group and layer, and saved back as the same solid records.

#include "exchange/jww_solid_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace jww_solids_test {

namespace {

using namespace jwwdraw;

double Area(const Rdata& t)
{
    return ((t.px2 - t.px1) * (t.py3 - t.py1) - (t.px3 - t.px1) * (t.py2 - t.py1)) / 2;
}

// The A2 paper's half sizes: the file's origin is the paper's centre.
constexpr double Hx = 297, Hy = 210;

void ExpectCorners(const Rdata& t, Corner a, Corner b, Corner c)
{
    EXPECT_NEAR(t.px1, a.x + Hx, 1e-9);
    EXPECT_NEAR(t.py1, a.y + Hy, 1e-9);
    EXPECT_NEAR(t.px2, b.x + Hx, 1e-9);
    EXPECT_NEAR(t.py2, b.y + Hy, 1e-9);
    EXPECT_NEAR(t.px3, c.x + Hx, 1e-9);
    EXPECT_NEAR(t.py3, c.y + Hy, 1e-9);
}

void ExpectSameSolid(const CDataSolid& now, const CDataSolid& was)
{
    EXPECT_NEAR(now.m_start_x, was.m_start_x, 0.01);
    EXPECT_NEAR(now.m_start_y, was.m_start_y, 0.01);
    EXPECT_NEAR(now.m_end_x, was.m_end_x, 0.01);
    EXPECT_NEAR(now.m_end_y, was.m_end_y, 0.01);
    EXPECT_NEAR(now.m_DPoint2_x, was.m_DPoint2_x, 0.01);
    EXPECT_NEAR(now.m_DPoint2_y, was.m_DPoint2_y, 0.01);
    EXPECT_NEAR(now.m_DPoint3_x, was.m_DPoint3_x, 0.01);
    EXPECT_NEAR(now.m_DPoint3_y, was.m_DPoint3_y, 0.01);
    EXPECT_EQ(now.Root.m_nPenColor, was.Root.m_nPenColor);
    EXPECT_EQ(now.Root.m_nPenStyle, was.Root.m_nPenStyle);
    EXPECT_EQ(now.Root.m_nPenWidth, was.Root.m_nPenWidth) << "a width of 0 comes back as 0";
    EXPECT_EQ(now.Root.m_nLayer, was.Root.m_nLayer);
    EXPECT_EQ(now.Root.m_nGLayer, was.Root.m_nGLayer);
    EXPECT_EQ(now.m_Color, was.m_Color);
}

void ExpectSameTriangles(const Drawing& now, const Drawing& was)
{
    const std::vector<Rdata> a = now.of(Drsankaku), b = was.of(Drsankaku);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        for (const auto& [x, y] : {std::pair{a[i].px1, b[i].px1}, {a[i].py1, b[i].py1},
                                   {a[i].px2, b[i].px2}, {a[i].py2, b[i].py2},
                                   {a[i].px3, b[i].px3}, {a[i].py3, b[i].py3}})
            EXPECT_NEAR(x, y, 0.01);
        EXPECT_EQ(a[i].col, b[i].col);
        EXPECT_EQ(a[i].psolid, b[i].psolid);
        EXPECT_EQ(a[i].pdmy1, b[i].pdmy1);
        EXPECT_EQ(a[i].glp, b[i].glp);
        EXPECT_EQ(a[i].lay, b[i].lay);
    }
}

} // namespace

TEST(JwwSolids, OpenAsSolidTrianglesInTheirColourGroupAndLayer)
{
    Drawing d;
    OpenBytes(FileOf(SolidPlan()), d);
    const std::vector<Rdata> t = d.of(Drsankaku);
    ASSERT_EQ(t.size(), 7u);
    // Under the lines: the fills come first in the list, the order drawn.
    for (size_t i = 0; i < t.size(); ++i)
        EXPECT_EQ(d.store->Fdata[i].ztyp, Drsankaku) << i;
    EXPECT_EQ(d.of(DrSen).size(), 1u);

    // The wall: two halves across A C, grey of its own, group 1 layer 3.
    ExpectCorners(t[0], {0, 0}, {100, 0}, {100, 12});
    ExpectCorners(t[1], {0, 0}, {100, 12}, {0, 12});
    for (const Rdata& half : {t[0], t[1]}) {
        EXPECT_EQ(half.psolid, SolidOwnColour);
        EXPECT_EQ(half.pdmy1, SolidGrey);
        EXPECT_EQ(SolidRgb(half), SolidGrey);
        EXPECT_EQ(half.glp, 1);
        EXPECT_EQ(half.lay, 3);
        EXPECT_EQ(half.atu, 2);
    }
    EXPECT_EQ(t[0].pflg1, SolidFirstHalf);
    EXPECT_EQ(t[1].pflg1, SolidSecondHalf);

    // The triangle is one figure, in pen 3.
    ExpectCorners(t[2], {10, 20}, {30, 20}, {20, 40});
    EXPECT_EQ(t[2].col, 3);
    EXPECT_EQ(t[2].psolid, 0);
    EXPECT_EQ(t[2].pflg1, 0);
    EXPECT_EQ(t[2].lay, 2);

    // Corners given zig-zag: the halves cover the rectangle between them.
    EXPECT_EQ(t[3].col, 5);
    EXPECT_EQ(t[3].glp, 4);
    EXPECT_EQ(t[3].lay, 5);
    EXPECT_NEAR(std::abs(Area(t[3])) + std::abs(Area(t[4])), 20 * 10, 1e-9);
    EXPECT_NEAR(std::abs(Area(t[3])), 100, 1e-9);

    // The block's solid: twice as large, a quarter turn, at the insertion
    // point; group and layer of the insertion.
    ExpectCorners(t[5], {-50, -50}, {-50, -30}, {-60, -30});
    ExpectCorners(t[6], {-50, -50}, {-60, -30}, {-60, -50});
    EXPECT_EQ(t[5].col, 4);
    EXPECT_EQ(t[5].glp, 2);
    EXPECT_EQ(t[5].lay, 7);
}

TEST(JwwSolids, ComeBackFromAJwwSaveAsTheyWereRead)
{
    const JwwDocument doc = SolidPlan();
    Drawing d;
    OpenBytes(FileOf(doc), d);
    // Both ways of saving: straight to the file and through a document.
    JwwDocument viaDocument;
    TJww_OpSaobj obj(QStringLiteral("t.jww"));
    ASSERT_TRUE(obj.Save(viaDocument, d.source(), 0));
    for (const JwwDocument& back : {SavedBack(d), viaDocument}) {
        // The three solids and the block's, placed: one record each again.
        ASSERT_EQ(back.JwwSolid.size(), 4u);
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            ExpectSameSolid(back.JwwSolid[i], doc.JwwSolid[i]);
        }
        CDataSolid placed =
            Solid({-50, -50}, {-50, -30}, {-60, -30}, {-60, -50}, Head(4, 1, 2, 7));
        ExpectSameSolid(back.JwwSolid[3], placed);
        EXPECT_EQ(back.JwwSen.size(), 1u);
    }
    Drawing again;
    OpenBytes(FileOf(viaDocument), again);
    ExpectSameTriangles(again, d);
}

TEST(JwwSolids, ComeBackFromADrawingOfManyRecords)
{
    // The solids follow the lines written as they come.
    JwwDocument doc = SolidPlan();
    AddLinesForTheLongForm(doc);
    Drawing d;
    OpenBytes(FileOf(doc), d);
    const JwwDocument back = SavedBack(d);
    ASSERT_EQ(back.JwwSolid.size(), 4u);
    for (size_t i = 0; i < 3; ++i)
        ExpectSameSolid(back.JwwSolid[i], doc.JwwSolid[i]);
    EXPECT_EQ(back.JwwSen.size(), doc.JwwSen.size());
}

TEST(JwwSolids, AHalfLeftAloneIsSavedAsATriangle)
{
    Drawing d;
    OpenBytes(FileOf(SolidPlan()), d);
    // The wall's first half gone: the second is a triangle of its own.
    const Rdata second = d.of(Drsankaku)[1];
    d.store->data_del(0);
    const JwwDocument back = SavedBack(d);
    ASSERT_EQ(back.JwwSolid.size(), 4u);
    bool found = false;
    for (const CDataSolid& s : back.JwwSolid) {
        if (s.Root.m_nPenColor != JwwSolidOwnColourPen)
            continue;
        found = true;
        EXPECT_NEAR(s.m_start_x + Hx, second.px1, 1e-9);
        EXPECT_NEAR(s.m_DPoint2_y + Hy, second.py3, 1e-9);
        EXPECT_EQ(s.m_DPoint3_x, s.m_DPoint2_x);
        EXPECT_EQ(s.m_DPoint3_y, s.m_DPoint2_y);
        EXPECT_EQ(s.m_Color, SolidGrey);
    }
    EXPECT_TRUE(found);
}

TEST(JwwSolids, ASolidOfACornerNoNumberHoldsMakesNoFigure)
{
    JwwDocument doc = NewDoc();
    doc.JwwSolid.push_back(Solid({0, 0}, {NAN, 0}, {5, 5}, {0, 5}));
    doc.JwwSolid.push_back(Solid({0, 0}, {5, 0}, {5, 5}, {0, INFINITY}));
    // One of no area shows nothing but goes back with the next save.
    doc.JwwSolid.push_back(Solid({1, 1}, {1, 1}, {1, 1}, {1, 1}));
    Drawing d;
    OpenBytes(FileOf(doc), d);
    ASSERT_EQ(d.of(Drsankaku).size(), 1u);
    const JwwDocument back = SavedBack(d);
    ASSERT_EQ(back.JwwSolid.size(), 1u);
    ExpectSameSolid(back.JwwSolid[0], doc.JwwSolid[2]);
}

TEST(JwwSolids, APenChangedHereIsTheOneSaved)
{
    // A solid of pen 3, one of pen 9 (shown in 2) and one of pen 300.
    JwwDocument doc = NewDoc();
    for (const uint16_t pen : {uint16_t(3), uint16_t(9), uint16_t(300)})
        doc.JwwSolid.push_back(Solid({0, 0}, {10, 0}, {5, 8}, {5, 8}, Head(pen)));
    Drawing d;
    OpenBytes(FileOf(doc), d);
    ASSERT_EQ(d.store->Fdata.size(), 3u);
    // Unchanged, each goes back in its own pen.
    JwwDocument back = SavedBack(d);
    ASSERT_EQ(back.JwwSolid.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(back.JwwSolid[i].Root.m_nPenColor, doc.JwwSolid[i].Root.m_nPenColor) << i;
    // Given pen 5 here, each goes back in pen 5.
    for (size_t i = 0; i < 3; ++i)
        d.store->Fdata[i].col = 5;
    back = SavedBack(d);
    ASSERT_EQ(back.JwwSolid.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(back.JwwSolid[i].Root.m_nPenColor, 5) << i;
}

} // namespace jww_solids_test
