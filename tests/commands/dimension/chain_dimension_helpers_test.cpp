// The geometry the chain dimensions share: arrow wings, extension lines,
// radius and diameter lines of circles and ellipses, the angles and text of
// a dimension arc, and lengths along an ellipse.

#include "commands/dimension/chain_dimension_helpers.h"

#include "kernel/geometry/arcs.h"
#include "kernel/geometry/points.h"

#include <gtest/gtest.h>

#include <cmath>

namespace chain_dimension_helpers_test {

namespace {

constexpr double kEps = 1e-9;

Rdata Circle(double cx, double cy, double r, double henpei = 1, double katamuki = 0)
{
    Rdata c;
    c.ztyp = Dren;
    c.ex1 = cx;
    c.ey1 = cy;
    c.r = r;
    c.henpei = henpei;
    c.katamuki = katamuki;
    return c;
}

Tpointdbl Polar(double x0, double y0, double angle, double d)
{
    return {x0 + d * std::cos(angle * kDegToRad), y0 + d * std::sin(angle * kDegToRad)};
}

void ExpectPoint(double x, double y, Tpointdbl want, double tol = kEps)
{
    EXPECT_NEAR(x, want.x, tol);
    EXPECT_NEAR(y, want.y, tol);
}

RSunpoSettei Arrows(float length = 1.5f)
{
    RSunpoSettei s;
    s.YaNagasa = length;
    s.YaKakudo = 15;
    s.Tanbustori = 1;
    return s;
}

} // namespace

TEST(ChainHelpers, WingsByTipOfSubType)
{
    const RSunpoSettei s = Arrows();
    Rdata line = RenSunpoLine(0, 0, 10, 0, 1);
    struct Case {
        uint8_t sub;
        double tx, ty, w1, w2;
    } cases[] = {
        {3, 10, 0, 195, 165}, // tip at the end, opening back to the start
        {2, 0, 0, 15, 345},   // tip at the start
        {9, 0, 0, 15, 345},
        {0, 0, 0, 15, 345},   // other sub-types: at the origin towards +x
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.sub));
        Rdata w1, w2;
        w1.col = 7;
        YaSenKeisan(c.sub, line, w1, w2, s);
        ExpectPoint(w1.x1, w1.y1, {c.tx, c.ty});
        ExpectPoint(w1.x2, w1.y2, Polar(c.tx, c.ty, c.w1, 1.5));
        ExpectPoint(w2.x2, w2.y2, Polar(c.tx, c.ty, c.w2, 1.5));
        EXPECT_EQ(w1.col, 7); // only the coordinates are written
    }
    // A line elsewhere: sub-type 0 still puts the wings at the origin.
    line = RenSunpoLine(5, 5, 6, 9, 1);
    Rdata w1, w2;
    YaSenKeisan(0, line, w1, w2, s);
    ExpectPoint(w1.x1, w1.y1, {0, 0});
}

TEST(ChainHelpers, ExtensionLinesWithAndWithoutOvershoot)
{
    RSunpoSettei s;
    const Rdata A = Circle(0, 0, 5), B = Circle(0, 0, 10);
    Rdata over, plain;
    HikidasiKeisan(A, B, 0, 3, over, plain, s);
    EXPECT_EQ(over.ztyp, DrSen);
    ExpectPoint(plain.x1, plain.y1, {0, 5});
    ExpectPoint(plain.x2, plain.y2, {0, 10});
    EXPECT_EQ(over.x2, plain.x2);
    EXPECT_EQ(over.y2, plain.y2);

    s.AtaiDe = 2;
    HikidasiKeisan(A, B, -1, 0, over, plain, s);
    ExpectPoint(over.x1, over.y1, {-5, 0});
    ExpectPoint(over.x2, over.y2, {-12, 0});
    ExpectPoint(plain.x2, plain.y2, {-10, 0});
}

TEST(ChainHelpers, RadiusAndDiameterLines)
{
    Rdata L;
    double ang = -1;
    ChokkeiSenKeisan(Circle(0, 0, 5), L, 0, 3, ang);
    EXPECT_DOUBLE_EQ(ang, 90);
    ExpectPoint(L.x1, L.y1, {0, 5});
    ExpectPoint(L.x2, L.y2, {0, -5});

    HankeiSenKeisan(Circle(0, 0, 5), L, 3, 0, ang);
    EXPECT_DOUBLE_EQ(ang, 0);
    ExpectPoint(L.x1, L.y1, {0, 0});
    ExpectPoint(L.x2, L.y2, {5, 0});

    // An ellipse meets the ray where the ray does, not at the parameter.
    const double d = 10 * 5 / std::sqrt(125.0) * std::sqrt(2.0);
    ChokkeiSenKeisan(Circle(0, 0, 10, 0.5), L, 1, 1, ang);
    EXPECT_DOUBLE_EQ(ang, 45);
    ExpectPoint(L.x1, L.y1, Polar(0, 0, 45, d));
    ExpectPoint(L.x2, L.y2, Polar(0, 0, 225, d));

    // Tilted a quarter turn, its long axis stands upright.
    ChokkeiSenKeisan(Circle(1, 2, 10, 0.5, 90), L, 1, 7, ang);
    ExpectPoint(L.x1, L.y1, {1, 12});
    ExpectPoint(L.x2, L.y2, {1, -8});
    HankeiSenKeisan(Circle(1, 2, 10, 0.5, 90), L, 9, 2, ang);
    ExpectPoint(L.x2, L.y2, {6, 2});
}

TEST(ChainHelpers, ArcAnglesAcrossZeroAndValueTexts)
{
    RSunpoSettei s;
    s.SyosuTen = 1;
    s.SyosuKeta = 3;
    const Rdata A = Circle(0, 0, 10), B = Circle(0, 0, 20);
    const Tpointdbl p1 = Polar(0, 0, 350, 10), p2 = Polar(0, 0, 10, 10);
    double dir, a1, a2, mx, my;
    QString text;
    EnsyuAtaiKeisan(A, B, p1.x, p1.y, p2.x, p2.y, dir, a1, a2, text, mx, my, 1, s);
    EXPECT_NEAR(a1, 350, kEps);
    EXPECT_NEAR(a2, 10, kEps);
    EXPECT_NEAR(dir, 270, kEps); // P1 seen from P2
    ExpectPoint(mx, my, {20, 0}); // middle direction 0, not 180
    EXPECT_EQ(text, QStringLiteral("3.491")); // 20 degrees of radius 10

    s.KakuHyouZi = 0;
    s.Kakuketa = 0;
    const Tpointdbl q1 = Polar(0, 0, 45, 7), q2 = Polar(0, 0, 135, 3);
    KakudoAtaiKeisan(B, q1.x, q1.y, q2.x, q2.y, dir, a1, a2, text, mx, my, s);
    EXPECT_EQ(text, QString::fromUtf8("90ﾟ"));
    ExpectPoint(mx, my, {0, 20});
}

TEST(ChainHelpers, LengthAlongCircleAndEllipse)
{
    EXPECT_NEAR(RenSunpoArcLength(Circle(0, 0, 10), 0, 90), 15.707963267948966, 1e-12);
    EXPECT_NEAR(RenSunpoArcLength(Circle(0, 0, 10), 350, 10), 3.490658503988659, 1e-12);
    // A quarter and three quarters of the ellipse of radii 10 and 5.
    EXPECT_NEAR(RenSunpoArcLength(Circle(0, 0, 10, 0.5), 0, 90), 12.110560275684593, 1e-7);
    EXPECT_NEAR(RenSunpoArcLength(Circle(0, 0, 10, 0.5), 90, 0), 36.331680827054214, 1e-7);
    // Tilted, the same quarter lies between the tilted axes.
    EXPECT_NEAR(RenSunpoArcLength(Circle(3, 4, 10, 0.5, 30), 30, 120), 12.110560275684593, 1e-7);
    EXPECT_EQ(RenSunpoArcLength(Circle(0, 0, 10, 0.5), 40, 40), 0);
    EXPECT_NEAR(EllipseArcLength(10, 5, 0, 360), 48.44224110273838, 1e-7);
}

TEST(ChainHelpers, ArrowWingsOnArcsAndLines)
{
    const RSunpoSettei s = Arrows(2);
    double w[8];
    ASSERT_TRUE(EnYaKeisan(10, 0, 0, 10, 0, 90, w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], s));
    ExpectPoint(w[0], w[1], Polar(10, 0, 105, 2));
    ExpectPoint(w[2], w[3], Polar(10, 0, 75, 2));
    ExpectPoint(w[4], w[5], Polar(0, 10, 345, 2));
    ExpectPoint(w[6], w[7], Polar(0, 10, 15, 2));

    ASSERT_TRUE(SenYaKeisan(0, 5, 0, -5, 90, w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], s));
    ExpectPoint(w[0], w[1], Polar(0, 5, 285, 2)); // opening towards the other end
    ExpectPoint(w[2], w[3], Polar(0, 5, 255, 2));
    ExpectPoint(w[4], w[5], Polar(0, -5, 75, 2));
    ExpectPoint(w[6], w[7], Polar(0, -5, 105, 2));

    // Dots, or arrows of no length: nothing is computed or written.
    RSunpoSettei dots = s;
    dots.Tanbustori = 0;
    RSunpoSettei none = s;
    none.YaNagasa = 0;
    for (const RSunpoSettei& t : {dots, none}) {
        double v[8] = {1, 2, 3, 4, 5, 6, 7, 8};
        EXPECT_FALSE(EnYaKeisan(10, 0, 0, 10, 0, 90, v[0], v[1], v[2], v[3], v[4], v[5], v[6],
                                v[7], t));
        EXPECT_FALSE(SenYaKeisan(0, 5, 0, -5, 90, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7],
                                 t));
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(v[i], i + 1);
    }
}

} // namespace chain_dimension_helpers_test
