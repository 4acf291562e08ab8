// The floor area's four-point figures: the boundary order of the corners as
// picked, the shape (rectangle, trapezoid either way, general
// quadrilateral), the texts, lines, sign and area of each, the tolerance of
// a right corner, and a concave figure refused.

#include "commands/area/four_point_figures.h"

#include "commands/area/floor_area_object.h"
#include "floor_area_fixture.h"
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace four_point_figures_test {

using floorarea_test::Empty;
using floorarea_test::FloorAreaObject;

struct FourPointFigures : FloorAreaObject {
    platform::MessageBoxRecorder boxes;
    static void AddFigure(TYukaMenobj& o, const FourCorners& p)
    {
        o.Add(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y, YukaSikaku);
    }
};

struct Text {
    const char* str;
    double kakudo;
};

TEST_F(FourPointFigures, ShapesTextsLinesAndAreas)
{
    struct Row {
        const char* what;
        uint8_t keta;
        FourCorners p;
        uint8_t shape, heikou;
        Text yoko, tate, tate2;
        const char* area;
        std::vector<Tpointdbl> lines; // YaSen, YaSen2, YaSen3 as end pairs
        Tpointdbl sign;               // where the sign's anchor lies
        uint8_t signCode;
    } rows[] = {
        {"rectangle", 0, {{{0, 0}, {4, 0}, {4, 3}, {0, 3}}}, YukaRectangle, 0,
         {"4", 0}, {"3", 90}, {"", 0}, "12.00", {}, {2, 1.5}, 6},
        // The first two orders cross; the third, (0,0) (0,3) (4,3) (4,0), is
        // the boundary.
        {"crossing order", 0, {{{0, 0}, {4, 3}, {4, 0}, {0, 3}}}, YukaRectangle, 0,
         {"3", 90}, {"4", 0}, {"", 0}, "12.00", {}, {2, 1.5}, 6},
        // The foot of (0, 0) on y = 4 lies left of the top side.
        {"trapezoid", 0, {{{0, 0}, {10, 0}, {7, 4}, {3, 4}}}, YukaTrapezoid, 0,
         {"4", 270}, {"10", 0}, {"4", 180}, "28.00", {{0, 4}, {0, 0}}, {5, 2}, 1},
        {"parallelogram", 0, {{{0, 0}, {6, 0}, {8, 3}, {2, 3}}}, YukaTrapezoid, 0,
         {"3", 270}, {"6", 0}, {"6", 180}, "18.00", {{0, 3}, {0, 0}}, {4, 1.5}, 1},
        // Parallel sides P2P3 and P4P1: the height from P2 onto P1P4.
        {"trapezoid the other way", 0, {{{0, 0}, {4, 1}, {4, 5}, {0, 7}}}, YukaTrapezoid, 1,
         {"4", 0}, {"4", 90}, {"7", 90}, "22.00", {{0, 1}, {4, 1}}, {2, 3.25}, 1},
        {"general quadrilateral", 2, {{{0, 0}, {4, 0}, {5, 3}, {1, 4}}}, YukaQuadrilateral, 0,
         {"5.83", 30.963756532073521}, {"2.05", 120.96375653207352}, {"2.91", 120.96375653207352},
         "14.4584", {}, {2.5, 1.75}, 1},
        {"general quadrilateral, no decimals", 0, {{{0, 0}, {4, 0}, {5, 3}, {1, 4}}},
         YukaQuadrilateral, 0, {"5", 30.963756532073521}, {"2", 120.96375653207352},
         {"2", 120.96375653207352}, "10.00", {}, {2.5, 1.75}, 1},
        // Corners in order along one line: a trapezoid of height 0.
        {"on one line", 0, {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}}, YukaTrapezoid, 0,
         {"0", 0}, {"1", 0}, {"1", 0}, "0.00", {{0, 0}, {0, 0}}, {1.5, 0}, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        RFirstData22.Sikichi_hyouziketa = r.keta;
        TYukaMenobj o = make();
        o.Heikou_ichi = 1 - r.heikou;
        AddFigure(o, r.p);
        ASSERT_EQ(o.Fichi, 1);
        const RYukaData& e = o.YukaData()[0];
        EXPECT_EQ(e.KType, YukaSikaku);
        EXPECT_EQ(e.Box_Type, r.shape);
        if (r.shape == YukaTrapezoid) {
            EXPECT_EQ(o.Heikou_ichi, r.heikou);
        }
        EXPECT_EQ(e.Yokostr.str, QString::fromUtf8(r.yoko.str));
        EXPECT_NEAR(e.Yokostr.kakudo, r.yoko.kakudo, 1e-9);
        EXPECT_EQ(e.Tatestr.str, QString::fromUtf8(r.tate.str));
        EXPECT_NEAR(e.Tatestr.kakudo, r.tate.kakudo, 1e-9);
        EXPECT_EQ(e.Tate2str.str, QString::fromUtf8(r.tate2.str));
        if (*r.tate2.str) {
            EXPECT_NEAR(e.Tate2str.kakudo, r.tate2.kakudo, 1e-9);
        }
        EXPECT_EQ(e.syoukei, QString::fromUtf8(r.area));
        if (r.shape == YukaRectangle) {
            EXPECT_TRUE(Empty(e.YaSen));
        } else if (r.shape == YukaTrapezoid) {
            EXPECT_AT(e.YaSen.x1, e.YaSen.y1, r.lines[0].x, r.lines[0].y);
            EXPECT_AT(e.YaSen.x2, e.YaSen.y2, r.lines[1].x, r.lines[1].y);
            EXPECT_TRUE(Empty(e.YaSen2));
        }
        EXPECT_AT(Anchor(e.Fugostr, r.signCode).x, Anchor(e.Fugostr, r.signCode).y, r.sign.x,
                  r.sign.y);
        EXPECT_EQ(e.FugoEn.r, 3.0);
        EXPECT_AT(e.FugoEn.x, e.FugoEn.y, Anchor(e.Fugostr, 6).x, Anchor(e.Fugostr, 6).y);
        EXPECT_EQ(o.Kakudo, 0);
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

// The diagonal P1P3 and the heights of the two triangles on it, both read
// across the diagonal from P2's side to P4's.
TEST_F(FourPointFigures, GeneralQuadrilateralDiagonalAndHeights)
{
    TYukaMenobj o = make();
    AddFigure(o, {{{0, 0}, {4, 0}, {5, 3}, {1, 4}}});
    const RYukaData& e = o.YukaData()[0];
    const double L = 34;
    EXPECT_AT(e.YaSen.x1, e.YaSen.y1, 0, 0);
    EXPECT_AT(e.YaSen.x2, e.YaSen.y2, 5, 3);
    // Feet on the diagonal: t = (P . (5, 3)) / 34.
    EXPECT_AT(e.YaSen2.x1, e.YaSen2.y1, 4, 0);
    EXPECT_AT(e.YaSen2.x2, e.YaSen2.y2, 5 * 20 / L, 3 * 20 / L);
    EXPECT_AT(e.YaSen3.x1, e.YaSen3.y1, 1, 4);
    EXPECT_AT(e.YaSen3.x2, e.YaSen3.y2, 5 * 17 / L, 3 * 17 / L);
    for (const RSendata* l : {&e.YaSen, &e.YaSen2, &e.YaSen3})
        EXPECT_EQ(l->typ, 2) << "SYa_Typ";
    EXPECT_TRUE(Empty(e.YaSen4));
}

TEST_F(FourPointFigures, ACornerOff4ThousandthsIsRightOff6IsNot)
{
    for (auto [off, shape] : {std::pair{0.004, YukaRectangle}, {0.006, YukaTrapezoid},
                              {-0.004, YukaRectangle}, {-0.006, YukaTrapezoid}}) {
        SCOPED_TRACE(off);
        const double a = (90 + off) * kDegToRad;
        const Tpointdbl v{5 * std::cos(a), 5 * std::sin(a)};
        TYukaMenobj o = make();
        AddFigure(o, {{{0, 0}, {10, 0}, {10 + v.x, v.y}, v}});
        ASSERT_EQ(o.Fichi, 1);
        EXPECT_EQ(o.YukaData()[0].Box_Type, shape);
    }
}

TEST_F(FourPointFigures, AConcaveFigureIsRefusedAndAddsNothing)
{
    TYukaMenobj o = make();
    AddFigure(o, {{{0, 0}, {4, 0}, {4, 3}, {0, 3}}});
    AddFigure(o, {{{0, 0}, {4, 0}, {1, 1}, {0, 4}}});
    EXPECT_EQ(o.Fichi, 1);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text,
              QStringLiteral(u"凹形の四角形は計算できません！三角形に分けて指示してください。"));
    EXPECT_EQ(boxes.boxes()[0].buttons, platform::MbOK);
    // The next figure takes the next number.
    AddFigure(o, {{{0, 0}, {4, 0}, {4, 3}, {0, 3}}});
    EXPECT_EQ(o.YukaData()[1].Fugostr.str, "2");
}

TEST(FourPointOrder, OrdersTriedAndPointsOfTheSign)
{
    // Either way round passes the first order.
    FourCorners p{{{0, 0}, {0, 3}, {4, 3}, {4, 0}}};
    ASSERT_TRUE(Zyunban_Kakutei(p));
    EXPECT_AT(p[1].x, p[1].y, 0, 3);
    // The second order: (P1, P3, P4, P2).
    p = {{{0, 0}, {4, 0}, {0, 3}, {4, 3}}};
    ASSERT_TRUE(Zyunban_Kakutei(p));
    EXPECT_AT(p[1].x, p[1].y, 0, 3);
    EXPECT_AT(p[3].x, p[3].y, 4, 0);
    // A concave figure keeps its corners.
    p = {{{0, 0}, {4, 0}, {1, 1}, {0, 4}}};
    uint8_t heikou = 7;
    EXPECT_EQ(Sikaku_Hantei(p, heikou), -1);
    EXPECT_EQ(heikou, 7);
    EXPECT_AT(p[2].x, p[2].y, 1, 1);

    // The longest side's middle; of two equal ones the first.
    const Tpointdbl m = Tyouhen_Tyuuten({0, 0}, {4, 0}, {4, 3});
    EXPECT_AT(m.x, m.y, 2, 1.5);
    const Tpointdbl e = Tyouhen_Tyuuten({0, 0}, {5, 0}, {2, 4});
    EXPECT_AT(e.x, e.y, 2.5, 0);
    const Tpointdbl z = Zusin4({{{0, 0}, {10, 0}, {7, 4}, {3, 4}}});
    EXPECT_AT(z.x, z.y, 5, 2);
}

} // namespace four_point_figures_test
