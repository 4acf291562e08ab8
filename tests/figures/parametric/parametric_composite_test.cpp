// The composite commands of figure-command text: rectangles, lines and
// circles with a text, rectangles round a text, polylines and the arc
// through three points.

#include "figures/parametric_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace parametric_composite_test {

using parametric_test::Direct;
using parametric_test::Preview;

namespace {

struct Seg {
    double x1, y1, x2, y2;
};

void ExpectLines(const std::vector<Rdata>& figs, std::initializer_list<Seg> want)
{
    ASSERT_EQ(figs.size(), want.size());
    size_t i = 0;
    for (const Seg& s : want) {
        SCOPED_TRACE(i);
        parametric_test::ExpectLine(figs[i++], s.x1, s.y1, s.x2, s.y2);
    }
}

} // namespace

TEST(ParametricComposite, BoxEdgesComeBottomTopLeftRight)
{
    const Preview p({"zusun_set", "box:0:0:10:5:0:1:1:0"});
    ExpectLines(p.figures(), {{0, 0, 10, 0}, {0, 5, 10, 5}, {0, 0, 0, 5}, {10, 0, 10, 5}});
}

TEST(ParametricComposite, BoxTurnsAboutTheOriginThenMoves)
{
    const Preview p({"zusun_set", "box:10:0:20:10:90:1:1:0"});
    ExpectLines(p.figures(),
                {{0, 10, 0, 20}, {-10, 10, -10, 20}, {0, 10, -10, 10}, {0, 20, -10, 20}});
    const Preview moved({"zusun_set", "box:10:0:20:10:90:105:1:0:100"});
    ExpectLines(moved.figures(),
                {{100, 10, 100, 20}, {90, 10, 90, 20}, {100, 10, 90, 10}, {100, 20, 90, 20}});
    EXPECT_EQ(moved.at(0).sflg2, Sflg2Generated);
    EXPECT_EQ(moved.at(0).col, 5);
}

TEST(ParametricComposite, SlineWritesItsLengthAboveItsMiddle)
{
    struct Case {
        const char* line;
        const char16_t* text;
    };
    const Case cases[] = {
        {"sline:0:0:12346:0:1:0:0:1:1:0", u"12,346"},
        {"sline:0:0:12346:0:1:2:1:1:1:0", u"12.35"},   // metres, the format rounds
        {"sline:0:0:12346:0:1:1:2:1:1:0", u"123.5"},   // unit 2: a hundredth
        {"sline:0:0:5:0:1:0:0:1:1:0", u" 5"},          // padded to two characters
        {"sline:0:0:5:0:1:7:0:1:1:0", u" 5"},          // decimals beyond 4: none
        {"sline:0:0:12346:0:1:4:1:1:1:0", u"12.3460"},
    };
    for (const Case& c : cases) {
        const Direct d({QString::fromUtf8(c.line)}, 1);
        ASSERT_TRUE(d.result.done()) << c.line;
        ASSERT_EQ(d.size(), 2u) << c.line;
        EXPECT_EQ(d.at(0).ztyp, DrSen);
        EXPECT_EQ(d.textOf(1), QString::fromUtf16(c.text)) << c.line;
    }
    // Anchored at the lower centre, 0.5 above the line, in the run's units.
    const Direct d({"sline:0:0:1000:0:1:0:0:1:1:3"}, 100);
    ASSERT_EQ(d.size(), 2u);
    const Rdata& t = d.at(1);
    // "1,000": five half-width characters in style 1, w 7.5.
    EXPECT_DOUBLE_EQ(t.mx1, 5 - 7.5 / 2);
    EXPECT_DOUBLE_EQ(t.my1, 0.5);
    EXPECT_DOUBLE_EQ(t.kakudo, 0);
    EXPECT_EQ(t.lay, 3) << "the line's layer";
    EXPECT_EQ(d.textOf(1), QStringLiteral("1,000"));
}

TEST(ParametricComposite, SlineDrawnLeftwardHasItsTextUpsideDownBelow)
{
    const Direct d({"zusun_set", "sline:10:0:0:0:1:0:0:1:1:0"}, 1);
    ASSERT_EQ(d.size(), 2u);
    const Rdata& t = d.at(1);
    EXPECT_DOUBLE_EQ(t.kakudo, 180);
    // "10" is two half-width units: w 3, centred on x 5, 0.5 below.
    EXPECT_EQ(d.textOf(1), QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(t.mx1, 5 + 1.5);
    EXPECT_DOUBLE_EQ(t.my1, -0.5);
    EXPECT_NEAR(t.mx2, 5 - 1.5, 1e-12);
}

TEST(ParametricComposite, MolineLabelsALineOrDrawsItAlone)
{
    const Direct d({"zusun_set", "moline:0:0:10:0:1:\"AB\":2:3:4:100:50"});
    ASSERT_TRUE(d.result.done());
    ASSERT_EQ(d.size(), 2u);
    EXPECT_DOUBLE_EQ(d.at(0).x1, 100);
    EXPECT_DOUBLE_EQ(d.at(0).y1, 50);
    EXPECT_EQ(d.at(0).col, 2);
    EXPECT_EQ(d.at(0).typ, 3);
    EXPECT_EQ(d.at(0).lay, 4);
    EXPECT_EQ(d.textOf(1), QStringLiteral("AB"));
    EXPECT_DOUBLE_EQ(d.at(1).mx1, 105 - 1.5);
    EXPECT_DOUBLE_EQ(d.at(1).my1, 50.5);
    EXPECT_EQ(d.at(1).lay, 4);

    const Direct alone({"moline:0:0:10:0:1:\"\":1:1:0"});
    EXPECT_EQ(alone.size(), 1u);
    EXPECT_FALSE(Direct({"moline:0:0:10:0:1:\"A\":1:1"}).result.done()) << "a missing field";
    EXPECT_FALSE(Direct({"moline:0:0:10:0:300:\"A\":1:1:0"}).result.done()) << "a style beyond a byte";
}

TEST(ParametricComposite, SarcCentresItsTextOnTheCircle)
{
    const Preview p({"zusun_set", "sarc:0:0:-5:0.5:30:1:\"AB\":1:1:2"});
    ASSERT_TRUE(p.result.done());
    ASSERT_EQ(p.size(), 2u);
    const Rdata& c = p.at(0);
    EXPECT_EQ(c.ztyp, Dren);
    EXPECT_DOUBLE_EQ(c.r, 5);
    EXPECT_DOUBLE_EQ(c.henpei, 0.5);
    EXPECT_DOUBLE_EQ(c.katamuki, 30);
    EXPECT_EQ(c.kaisikaku, 0);
    EXPECT_EQ(c.syurokaku, 0);
    EXPECT_EQ(c.lay, 2);
    const Rdata& t = p.at(1);
    EXPECT_DOUBLE_EQ(t.kakudo, 30);
    EXPECT_EQ(t.lay, 2);
    // The centre of the text's box (w 3, h 4) lies on the circle's centre.
    const double c30 = std::cos(30 * kDegToRad), s30 = std::sin(30 * kDegToRad);
    EXPECT_NEAR(t.mx1, -(1.5 * c30 - 2 * s30), 1e-12);
    EXPECT_NEAR(t.my1, -(1.5 * s30 + 2 * c30), 1e-12);
}

TEST(ParametricComposite, SboxFitsItsRectangleRoundTheText)
{
    const Preview p({"zusun_set", "sbox:0:0:1:6:0:1:\"AB\":1:1:0"});
    ASSERT_TRUE(p.result.done());
    ASSERT_EQ(p.size(), 5u);
    const std::vector<Rdata> edges(p.figures().begin(), p.figures().begin() + 4);
    ExpectLines(edges, {{-2.5, -3, 2.5, -3}, {-2.5, 3, 2.5, 3}, {-2.5, -3, -2.5, 3}, {2.5, -3, 2.5, 3}});
    EXPECT_DOUBLE_EQ(p.at(4).mx1, -1.5);
    EXPECT_DOUBLE_EQ(p.at(4).my1, -2);

    // Margin and height stay paper millimetres in a real-size run; the
    // centre is scaled. An empty text gives a box of width 0 and no text.
    const Preview real({"sbox:1000:0:1:6:90:1:\"\":1:1:0:0:500"});
    ASSERT_EQ(real.size(), 4u);
    ExpectLines(real.figures(), {{13, 5, 13, 5}, {7, 5, 7, 5}, {13, 5, 7, 5}, {13, 5, 7, 5}});
    // A style beyond a byte falls back to the current style and fails nothing.
    EXPECT_TRUE(Preview({"sbox:0:0:1:6:0:300:\"AB\":1:1:0"}).result.done());
}

TEST(ParametricComposite, ThreePointArcRunsThroughItsMiddlePoint)
{
    struct Case {
        const char* line;
        double start, end;
    };
    const Case cases[] = {
        {"t3arc:10:0:0:10:-10:0:1:1", 0, 180},
        {"t3arc:10:0:0:-10:-10:0:1:1", 180, 0},
        {"t3arc:-10:0:0:10:10:0:1:1", 0, 180},
    };
    for (const Case& c : cases) {
        const Preview p({"zusun_set", QString::fromUtf8(c.line)});
        ASSERT_EQ(p.size(), 1u) << c.line;
        const Rdata& r = p.at(0);
        EXPECT_DOUBLE_EQ(r.ex1, 0) << c.line;
        EXPECT_DOUBLE_EQ(r.ey1, 0) << c.line;
        EXPECT_DOUBLE_EQ(r.r, 10) << c.line;
        EXPECT_DOUBLE_EQ(r.kaisikaku, c.start) << c.line;
        EXPECT_DOUBLE_EQ(r.syurokaku, c.end) << c.line;
        EXPECT_DOUBLE_EQ(r.henpei, 1);
    }
    for (const char* none : {"t3arc:0:0:0.005:0.005:10:0:1:1", "t3arc:0:0:10:10:0.005:0.005:1:1",
                             "t3arc:0:0:5:0:10:0:1:1"}) {
        const Preview p({"zusun_set", QString::fromUtf8(none), "line:0:0:1:0:0:1:1:0"});
        EXPECT_TRUE(p.result.done()) << none;
        EXPECT_EQ(p.size(), 1u) << none << ": no arc, the run goes on";
    }
}

TEST(ParametricComposite, PolylineJoinsItsPointsWithTheLastAttributesRead)
{
    const Preview p({"zusun_set", "polyline_begin:2:3:5", "point:0:0", "point:10:0",
                     "point:10:10", "polyline_end"});
    ASSERT_TRUE(p.result.done());
    ExpectLines(p.figures(), {{0, 0, 10, 0}, {10, 0, 10, 10}});
    EXPECT_EQ(p.at(0).col, 2);
    EXPECT_EQ(p.at(0).typ, 3);
    EXPECT_EQ(p.at(0).lay, 5);

    // A command between takes its own attributes and leaves them to the
    // polyline.
    const Preview mixed({"zusun_set", "polyline_begin:2:3:5", "point:0:0", "point:10:0",
                         "line:0:5:1:5:0:7:8:9", "polyline_end"});
    ASSERT_EQ(mixed.size(), 2u);
    EXPECT_EQ(mixed.at(1).col, 7);
    EXPECT_EQ(mixed.at(1).typ, 8);
    EXPECT_EQ(mixed.at(1).lay, 9);
}

TEST(ParametricComposite, PolylinesOfOneAndThreePoints)
{
    EXPECT_EQ(Preview({"polyline_begin:1:1", "point:0:0", "polyline_end"}).size(), 0u);
    // Without its "polyline_end", the point before "write_end" ends the
    // polyline, itself included.
    const Preview open({"zusun_set", "polyline_begin:1:1", "point:0:0", "point:10:0", "point:10:10"});
    ExpectLines(open.figures(), {{0, 0, 10, 0}, {10, 0, 10, 10}});
    // "polyline_end" counts only as written; a polyline left open makes
    // nothing; "point" outside a polyline is no command.
    EXPECT_EQ(Preview({"polyline_begin:1:1", "point:0:0", "point:10:0", "POLYLINE_END"}).size(), 0u);
    EXPECT_EQ(Preview({"POINT:0:0", "point:1:1", "polyline_end"}).size(), 0u);
    EXPECT_FALSE(Preview({"polyline_begin:1:1", "point:0", "polyline_end"}).result.done());
}

TEST(ParametricComposite, PolylineScaleIsTheOneAtItsEnd)
{
    const Preview p({"polyline_begin:1:1", "point:0:0", "point:1000:0", "zusun_set", "polyline_end"});
    ExpectLines(p.figures(), {{0, 0, 1000, 0}});
}

} // namespace parametric_composite_test
