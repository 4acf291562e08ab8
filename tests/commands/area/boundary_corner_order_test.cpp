// Selected boundary lines chained into ordered corners, the boundary cut
// into triangles, and the triangles of a drawn network of lines.

#include "commands/area/boundary_corner_order.h"

#include "model/store_fixtures.h"
#include "platform/message_box.h"
#include "site_area_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

namespace boundary_corner_order_test {

using sitearea_test::SiteAreaSettings;
using storetest::Line;
using Pts = std::vector<std::pair<double, double>>;

struct BoundaryCornerOrder : SiteAreaSettings {
    platform::MessageBoxRecorder boxes;

    // The closed outline through the points, one line per side.
    static void AddOutline(Tskoten_zyunbanobj& b, const Pts& p)
    {
        for (size_t i = 0; i < p.size(); ++i) {
            const auto& a = p[i];
            const auto& c = p[(i + 1) % p.size()];
            b.Add(Line(a.first, a.second, c.first, c.second));
        }
    }
    static Rdata Pen6Point(double x, double y)
    {
        Rdata p = storetest::Point(x, y);
        p.col = 6;
        return p;
    }
    static Pts Corners(const Tskoten_zyunbanobj& b)
    {
        Pts out;
        for (const Rarray_za2& c : b.za())
            out.push_back({c.x, c.y});
        return out;
    }
    static double TriangleArea(const Rarray_heron& t)
    {
        return std::fabs((t.x2 - t.x1) * (t.y3 - t.y1) - (t.x3 - t.x1) * (t.y2 - t.y1)) / 2;
    }
    static double AreaOf(const Tarray_heron& ts)
    {
        double a = 0;
        for (const Rarray_heron& t : ts)
            a += TriangleArea(t);
        return a;
    }
    static double PolygonArea(const Pts& p)
    {
        double a = 0;
        for (size_t i = 0; i < p.size(); ++i) {
            const auto& q = p[(i + 1) % p.size()];
            a += p[i].first * q.second - q.first * p[i].second;
        }
        return std::fabs(a) / 2;
    }
    std::vector<QString> said() const
    {
        std::vector<QString> out;
        for (const auto& b : boxes.boxes())
            out.push_back(b.text);
        return out;
    }
};

TEST_F(BoundaryCornerOrder, ASquareInAnyOrderAndDirection)
{
    // The sides shuffled and some reversed; the first collected line starts
    // at (10, 0).
    auto square = [](Tskoten_zyunbanobj& b) {
        b.Add(Line(10, 0, 10, 10));
        b.Add(Line(0, 10, 0, 0));
        b.Add(Line(0, 10, 10, 10));
        b.Add(Line(10, 0, 0, 0));
    };
    struct Row {
        uint8_t zatyp;
        Pts want;
    } rows[] = {
        {0, {{10, 0}, {0, 0}, {0, 10}, {10, 10}}}, // clockwise on the drawing
        {1, {{10, 0}, {10, 10}, {0, 10}, {0, 0}}}, // counter-clockwise
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.zatyp));
        RFirstData22.susiki_zatyp = r.zatyp;
        Tskoten_zyunbanobj b;
        square(b);
        EXPECT_EQ(b.LastNo, 3);
        ASSERT_TRUE(b.Keisan_za(false));
        EXPECT_EQ(Corners(b), r.want);
        EXPECT_TRUE(b.FSdata.empty());
        EXPECT_EQ(b.LastNo, 3);
        ASSERT_EQ(b.DFza2.size(), 4u);
        for (size_t i = 0; i < 4; ++i) // each segment runs on from the one before
            EXPECT_TRUE(b.DFza2[i].x1 == b.DFza2[(i + 3) % 4].x2 &&
                        b.DFza2[i].y1 == b.DFza2[(i + 3) % 4].y2);
    }
    // A point of pen 6 on a corner starts the list there; one of another pen
    // or on no corner changes nothing.
    RFirstData22.susiki_zatyp = 1;
    for (auto [pen, x, y, first] : {std::tuple{6, 0.0, 10.0, std::pair{0.0, 10.0}},
                                    std::tuple{5, 0.0, 10.0, std::pair{10.0, 0.0}},
                                    std::tuple{6, 5.0, 5.0, std::pair{10.0, 0.0}}}) {
        Tskoten_zyunbanobj b;
        Rdata p = Pen6Point(x, y);
        p.col = static_cast<uint8_t>(pen);
        b.Add(p);
        square(b);
        ASSERT_TRUE(b.Keisan_za(true));
        EXPECT_EQ(Corners(b).front(), first) << pen << " " << x;
        EXPECT_EQ(Corners(b).size(), 4u);
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(BoundaryCornerOrder, StrayLinesGoAGapRefuses)
{
    Tskoten_zyunbanobj b;
    AddOutline(b, {{0, 0}, {20, 0}, {20, 10}, {0, 10}});
    b.Add(Line(50, 50, 60, 60)); // touches nothing
    b.FSdata[1].x1 += 0.00009;   // ends within 1e-4 in x and y count as joined
    b.FSdata[1].y1 -= 0.00009;
    ASSERT_TRUE(b.Keisan_za(false));
    EXPECT_EQ(b.za().size(), 4u);
    EXPECT_TRUE(boxes.boxes().empty());

    Tskoten_zyunbanobj g;
    g.Fza = {{1, 1, false}}; // kept on failure
    AddOutline(g, {{0, 0}, {20, 0}, {20, 10}});
    g.FSdata.back().x2 = 0.0002; // the closing side stops short
    EXPECT_FALSE(g.Keisan_za(false));
    EXPECT_EQ(said(), std::vector<QString>{QStringLiteral(u"連結されていない線分があります!\r\n処理を中断します。")});
    ASSERT_EQ(g.za().size(), 1u);
    EXPECT_EQ(g.za()[0].x, 1);

    // Nothing collected: no corners and no message.
    boxes.clear();
    Tskoten_zyunbanobj none;
    none.Add(storetest::Point(1, 1));
    EXPECT_FALSE(none.Keisan_za(false));
    none.Keisan_heron();
    EXPECT_TRUE(none.za().empty());
    EXPECT_TRUE(none.heron().empty());
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(BoundaryCornerOrder, SmallPolygonsCutIntoTheirTriangles)
{
    struct Row {
        const char* what;
        Pts outline;
        size_t triangles;
    } rows[] = {
        {"convex quadrilateral", {{0, 0}, {30, 0}, {35, 20}, {-5, 25}}, 2},
        {"L-shaped hexagon", {{0, 0}, {40, 0}, {40, 10}, {10, 10}, {10, 30}, {0, 30}}, 4},
        // Between two triangles it goes without one; at a triangle's end it
        // is a corner like any other.
        {"a corner on a straight run", {{0, 0}, {10, 0}, {20, 0}, {20, 10}, {0, 10}}, 0},
        // A notch whose tip (5, 1) lies in the triangle of the first three
        // corners, entering it near the diagonal's end, where the test of
        // the diagonal's inner part does not look.
        {"a notch near a diagonal's end", {{0, 0}, {100, 0}, {100, 100}, {1, 4}, {5, 1}, {-1, 3}},
         4},
    };
    for (uint8_t zatyp : {0, 1}) {
        RFirstData22.susiki_zatyp = zatyp;
        for (const Row& r : rows) {
            SCOPED_TRACE(r.what);
            Tskoten_zyunbanobj b;
            AddOutline(b, r.outline);
            b.Keisan_heron();
            if (r.triangles != 0) {
                EXPECT_EQ(b.heron().size(), r.triangles);
            }
            EXPECT_NEAR(AreaOf(b.heron()), PolygonArea(r.outline), 1e-9) << "none outside";
            for (size_t i = 1; i < b.heron().size(); ++i) {
                const Rarray_heron &p = b.heron()[i - 1], &q = b.heron()[i];
                EXPECT_TRUE(p.cx1 < q.cx1 || (p.cx1 == q.cx1 && p.cy1 >= q.cy1));
            }
            for (const Rarray_heron& t : b.heron()) {
                EXPECT_GT(TriangleArea(t), 1) << "no flat triangle";
                EXPECT_DOUBLE_EQ(t.cx1, (t.x1 + t.x2 + t.x3) / 3);
                // The longest side comes first.
                const double d12 = std::hypot(t.x2 - t.x1, t.y2 - t.y1);
                EXPECT_GE(d12 + 1e-12, std::hypot(t.x3 - t.x2, t.y3 - t.y2));
                EXPECT_GE(d12 + 1e-12, std::hypot(t.x1 - t.x3, t.y1 - t.y3));
            }
        }
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(BoundaryCornerOrder, AComb1402CornersIsCutWhole)
{
    // 350 teeth 10 wide and 30 high, 10 apart, on a strip 7000 x 10.
    Pts comb{{0, 0}, {7000, 0}, {7000, 10}};
    for (int i = 349; i >= 0; --i) {
        const double l = 20.0 * i, r = l + 10;
        comb.push_back({r, 10});
        comb.push_back({r, 40});
        comb.push_back({l, 40});
        if (i > 0)
            comb.push_back({l, 10});
    }
    ASSERT_EQ(comb.size(), 1402u);
    ASSERT_EQ(PolygonArea(comb), 175000);
    Tskoten_zyunbanobj b;
    AddOutline(b, comb);
    b.Keisan_heron();
    // Corners that end up on a straight run of the base go without a
    // triangle; the triangles cover the comb.
    EXPECT_GT(b.heron().size(), 700u);
    EXPECT_NEAR(AreaOf(b.heron()), 175000, 1e-6);
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(BoundaryCornerOrder, ABoundaryOfWideCornersIsRefusedWhole)
{
    // A regular 36-gon: every corner 170 degrees, none cut now or later.
    Pts gon;
    for (int i = 0; i < 36; ++i)
        gon.push_back({100 * std::cos(i * 10 * M_PI / 180), 100 * std::sin(i * 10 * M_PI / 180)});
    Tskoten_zyunbanobj b;
    b.Fheron = {Rarray_heron{}}; // kept
    AddOutline(b, gon);
    b.Keisan_heron();
    EXPECT_EQ(said(), std::vector<QString>{QStringLiteral(u"三角形に分割できない部分があります!\r\n処理を中断します。")});
    EXPECT_EQ(b.heron().size(), 1u);
    EXPECT_EQ(b.za().size(), 36u);
}

TEST_F(BoundaryCornerOrder, StarShapedBoundariesGiveExactlyTheirArea)
{
    // Random radii about the origin: deep notches near the diagonals' ends
    // used to let a triangle take a corner in.
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> radius(20, 100);
    for (int n : {200, 400}) {
        for (int round = 0; round < 5; ++round) {
            SCOPED_TRACE(n * 100 + round);
            Pts star;
            for (int i = 0; i < n; ++i) {
                const double a = 2 * M_PI * i / n, r = radius(random);
                star.push_back({r * std::cos(a), r * std::sin(a)});
            }
            Tskoten_zyunbanobj b;
            AddOutline(b, star);
            b.Keisan_heron();
            EXPECT_TRUE(boxes.boxes().empty());
            EXPECT_EQ(b.heron().size(), static_cast<size_t>(n - 2));
            EXPECT_NEAR(AreaOf(b.heron()), PolygonArea(star), 1e-7 * PolygonArea(star));
        }
    }
}

TEST(BoundaryCornerOrderParts, CrossingsAndCornerOrder)
{
    double x = -1, y = -1;
    EXPECT_TRUE(Tskoten_zyunbanobj::Sen_Kousa(0, 0, 10, 0, 5, -5, 5, 5, x, y));
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 0);
    EXPECT_TRUE(Tskoten_zyunbanobj::Sen_Kousa(0, 0, 10, 0, 10, 0, 10, 5, x, y)) << "ends count";
    EXPECT_FALSE(Tskoten_zyunbanobj::Sen_Kousa(0, 0, 10, 0, 0, 1, 10, 1, x, y)) << "parallel";
    EXPECT_FALSE(Tskoten_zyunbanobj::Sen_Kousa(0, 0, 10, 0, 11, -5, 11, 5, x, y));

    struct Row {
        Rarray_heron in;
        double x1, y1, x2, y2;
    } rows[] = {
        {{0, 10, 5, 0, 0, 1}, 0, 0, 10, 0}, // P1 P2 longest: kept
        {{5, 0, 10, 1, 0, 0}, 0, 0, 10, 0}, // P2 P3 longest: P2 P3 P1
        {{0, 5, 10, 0, 1, 0}, 0, 0, 10, 0}, // P3 P1 longest: P1 P3 P2
        {{0, 2, 1, 0, 0, 5}, 0, 0, 1, 5},   // P2 P3 and P3 P1 tie: P1 P3 P2
        {{0, 1, 2, 5, 0, 5}, 0, 5, 2, 5},   // P1 P2 and P2 P3 tie: P1 P3 P2
    };
    for (const Row& r : rows) {
        Rarray_heron t = r.in;
        Tskoten_zyunbanobj::Kado_Narabe(t);
        EXPECT_EQ(t.x1, r.x1);
        EXPECT_EQ(t.y1, r.y1);
        EXPECT_EQ(t.x2, r.x2);
        EXPECT_EQ(t.y2, r.y2);
    }
}

TEST_F(BoundaryCornerOrder, DrawnTrianglesAreFoundInTheirNetwork)
{
    // A point inside a triangle joined to its corners: three triangles, the
    // outer one not counted again.
    {
        Tskoten_zyunbanobj b;
        AddOutline(b, {{0, 0}, {30, 0}, {15, 30}});
        for (auto [x, y] : Pts{{0, 0}, {30, 0}, {15, 30}})
            b.Add(Line(15, 10, x, y));
        b.Keisan_hanzi_heron();
        EXPECT_EQ(b.heron().size(), 3u);
        EXPECT_NEAR(AreaOf(b.heron()), 450, 1e-9);
    }
    // A point on a side joined to the opposite corner: two.
    {
        Tskoten_zyunbanobj b;
        b.Add(Line(0, 0, 15, 0));
        b.Add(Line(15, 0, 30, 0));
        b.Add(Line(30, 0, 15, 30));
        b.Add(Line(15, 30, 0, 0));
        b.Add(Line(15, 0, 15, 30));
        b.Keisan_hanzi_heron();
        ASSERT_EQ(b.heron().size(), 2u);
        EXPECT_NEAR(AreaOf(b.heron()), 450, 1e-9);
        EXPECT_LT(b.heron()[0].cx1, b.heron()[1].cx1) << "left to right";
        EXPECT_EQ(b.FSdata.size(), 5u) << "the collected lines stay";
    }
    // A square of four triangles round its centre, and a strip of two
    // squares cut by their diagonals.
    {
        Tskoten_zyunbanobj b;
        AddOutline(b, {{0, 0}, {20, 0}, {20, 20}, {0, 20}});
        for (auto [x, y] : Pts{{0, 0}, {20, 0}, {20, 20}, {0, 20}})
            b.Add(Line(10, 10, x, y));
        b.Keisan_hanzi_heron();
        EXPECT_EQ(b.heron().size(), 4u);
        EXPECT_NEAR(AreaOf(b.heron()), 400, 1e-9);
    }
    EXPECT_TRUE(boxes.boxes().empty());

    // 85 x 85 squares with one diagonal each: every one of the 14 450
    // triangles, however many examinations the network takes (more than
    // its 7 396 vertices).
    {
        constexpr int n = 85;
        Tskoten_zyunbanobj b;
        for (int i = 0; i <= n; ++i)
            for (int j = 0; j < n; ++j) {
                b.Add(Line(10.0 * j, 10.0 * i, 10.0 * (j + 1), 10.0 * i));
                b.Add(Line(10.0 * i, 10.0 * j, 10.0 * i, 10.0 * (j + 1)));
            }
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                b.Add(Line(10.0 * j, 10.0 * i, 10.0 * (j + 1), 10.0 * (i + 1)));
        b.Keisan_hanzi_heron();
        EXPECT_EQ(b.heron().size(), 2u * n * n);
        EXPECT_NEAR(AreaOf(b.heron()), 100.0 * n * n, 1e-6);
    }
    EXPECT_TRUE(boxes.boxes().empty());

    // A dangling line end: the warning, the triangles as they were.
    Tskoten_zyunbanobj d;
    d.Fheron = {Rarray_heron{}, Rarray_heron{}};
    AddOutline(d, {{0, 0}, {30, 0}, {15, 30}});
    d.Add(Line(15, 30, 15, 50));
    d.Keisan_hanzi_heron();
    EXPECT_EQ(said(), std::vector<QString>{QStringLiteral(u"連結されていない線分があります!\r\n処理を中断します。")});
    EXPECT_EQ(d.heron().size(), 2u);

    // No line: nothing and no message.
    boxes.clear();
    Tskoten_zyunbanobj none;
    none.Fheron = {Rarray_heron{}};
    none.Keisan_hanzi_heron();
    EXPECT_EQ(none.heron().size(), 1u);
    EXPECT_TRUE(boxes.boxes().empty());

    none.cls();
    EXPECT_EQ(none.LastNo, -1);
    EXPECT_TRUE(none.heron().empty());
}

} // namespace boundary_corner_order_test
