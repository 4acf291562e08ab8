// The floor area's circles and arcs: a whole circle, a half circle and the
// segment under an arc's chord, each with its texts, lines, sign and area
// from the texts as shown; the bounds of the sweep; arcs beyond a half
// circle and ellipses refused; other figures ignored.

#include "commands/area/floor_area_object.h"

#include "floor_area_fixture.h"
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <cmath>

namespace floor_area_circles_test {

using floorarea_test::Empty;
using floorarea_test::FloorAreaObject;

struct FloorAreaCircles : FloorAreaObject {
    platform::MessageBoxRecorder boxes;
    void SetUp() override
    {
        FloorAreaObject::SetUp();
        RFirstData22.Sikichi_hyouziketa = 2;
    }
    static Rdata Arc(double cx, double cy, double r, double s, double e, double tilt = 0,
                     double henpei = 1)
    {
        Rdata a{};
        a.ztyp = Dren;
        a.typ = 1;
        a.col = 1;
        a.ex1 = cx;
        a.ey1 = cy;
        a.r = r;
        a.henpei = henpei;
        a.kaisikaku = s;
        a.syurokaku = e;
        a.katamuki = tilt;
        return a;
    }
};

TEST_F(FloorAreaCircles, WholeCircleRadiusTowardsThePick)
{
    TYukaMenobj o = make();
    o.EnAdd(23, 14, Arc(20, 10, 5, 0, 0), YukaEn);
    ASSERT_EQ(o.Fichi, 1);
    const RYukaData& e = o.YukaData()[0];
    EXPECT_EQ(e.KType, YukaEn);
    EXPECT_EQ(e.Box_Type, YukaCircle);
    EXPECT_EQ(e.Yokostr.str, "5.00");
    EXPECT_EQ(e.syoukei, "78.5000");
    // The radius from the centre through the picked point (3, 4 off it).
    EXPECT_AT(e.YaSen.x1, e.YaSen.y1, 20, 10);
    EXPECT_AT(e.YaSen.x2, e.YaSen.y2, 23, 14);
    EXPECT_NEAR(e.Yokostr.kakudo, std::atan2(4, 3) * kRadToDeg, 1e-9);
    EXPECT_AT(Anchor(e.Yokostr, 1).x, Anchor(e.Yokostr, 1).y, 21.5, 12);
    EXPECT_AT(Anchor(e.Fugostr, 1).x, Anchor(e.Fugostr, 1).y, 20, 10);
    EXPECT_EQ(e.FugoEn.r, 3.0);
    EXPECT_TRUE(Empty(e.YaSen2));
    EXPECT_TRUE(e.Tatestr.str.isEmpty());
    // A pick on the centre gives the direction 0.
    o.EnAdd(20, 10, Arc(20, 10, 5, 0, 0), YukaEn);
    EXPECT_AT(o.YukaData()[1].YaSen.x2, o.YukaData()[1].YaSen.y2, 25, 10);
    EXPECT_EQ(o.YukaData()[1].Fugostr.str, "2");
    EXPECT_EQ(o.Kakudo, 0);
}

TEST_F(FloorAreaCircles, HalfCircleRadiusReadsTowardsTheCentreOnTheDiameter)
{
    TYukaMenobj o = make();
    o.EnAdd(0, 0, Arc(20, 10, 5, 0, 180), YukaEn);
    const RYukaData& e = o.YukaData()[0];
    EXPECT_EQ(e.Box_Type, YukaHalfCircle);
    EXPECT_EQ(e.Yokostr.str, "5.00");
    EXPECT_EQ(e.syoukei, "39.2500");
    // The radius text on the half from the end point (15, 10) to the
    // centre, reading towards it; the whole diameter from end to start.
    EXPECT_EQ(e.Yokostr.kakudo, 0);
    EXPECT_AT(Anchor(e.Yokostr, 1).x, Anchor(e.Yokostr, 1).y, 17.5, 10);
    EXPECT_AT(e.YaSen.x1, e.YaSen.y1, 15, 10);
    EXPECT_AT(e.YaSen.x2, e.YaSen.y2, 25, 10);
    // Halfway between the centre and the arc's middle (20, 15).
    EXPECT_AT(Anchor(e.Fugostr, 1).x, Anchor(e.Fugostr, 1).y, 20, 12.5);
}

TEST_F(FloorAreaCircles, SegmentUnderTheChordOfA60DegreeArc)
{
    TYukaMenobj o = make();
    o.EnAdd(0, 0, Arc(0, 0, 10, 0, 60), YukaEn);
    const RYukaData& e = o.YukaData()[0];
    EXPECT_EQ(e.Box_Type, YukaSegment);
    EXPECT_EQ(e.Yokostr.str, "10.00") << "the chord 9.999... within 0.1 of a hundredth";
    EXPECT_EQ(e.Tatestr.str, "8.66");
    EXPECT_EQ(e.Tate2str.str, "10.00");
    EXPECT_EQ(e.Ekakustr.str, QStringLiteral(u"60.00°"));
    EXPECT_EQ(e.syoukei, "9.0333");
    const Tpointdbl s{10, 0}, end{10 * std::cos(60 * kDegToRad), 10 * std::sin(60 * kDegToRad)};
    // The chord text reads from the end to the start, the height from its
    // foot to the centre, the radius along the radius to the end.
    EXPECT_NEAR(e.Yokostr.kakudo, 300, 1e-9);
    EXPECT_NEAR(e.Tatestr.kakudo, 210, 1e-9);
    EXPECT_NEAR(e.Tate2str.kakudo, 60, 1e-12);
    EXPECT_AT(Anchor(e.Tate2str, 1).x, Anchor(e.Tate2str, 1).y, end.x / 2, end.y / 2);
    // Lines: the two radii, the chord and the height.
    EXPECT_AT(e.YaSen.x2, e.YaSen.y2, s.x, s.y);
    EXPECT_AT(e.YaSen2.x2, e.YaSen2.y2, end.x, end.y);
    EXPECT_AT(e.YaSen3.x1, e.YaSen3.y1, end.x, end.y);
    EXPECT_AT(e.YaSen3.x2, e.YaSen3.y2, s.x, s.y);
    EXPECT_AT(e.YaSen4.x1, e.YaSen4.y1, 0, 0);
    EXPECT_AT(e.YaSen4.x2, e.YaSen4.y2, 7.5, end.y / 2);
    // The sign on the bisector, halfway between the chord and the arc.
    const double n = (10 + std::sqrt(7.5 * 7.5 + end.y * end.y / 4)) / 2;
    EXPECT_NEAR(n, 9.33, 0.001);
    EXPECT_AT(Anchor(e.Fugostr, 1).x, Anchor(e.Fugostr, 1).y, n * std::cos(30 * kDegToRad),
              n * std::sin(30 * kDegToRad));
    // The sweep, with its degree sign, centred one and a half text heights
    // under the centre.
    EXPECT_EQ(e.Ekakustr.kakudo, 0);
    EXPECT_AT(Anchor(e.Ekakustr, 1).x, Anchor(e.Ekakustr, 1).y, 0, -4.5);
}

TEST_F(FloorAreaCircles, SegmentOfAQuarterAndOfATiltedArc)
{
    TYukaMenobj o = make();
    o.EnAdd(0, 0, Arc(0, 0, 10, 0, 90), YukaEn);
    EXPECT_EQ(o.YukaData()[0].Yokostr.str, "14.14");
    EXPECT_EQ(o.YukaData()[0].Tatestr.str, "7.07");
    EXPECT_EQ(o.YukaData()[0].syoukei, "28.5151");
    // The same arc turned: the same texts, the radius text along the
    // turned end.
    o.EnAdd(0, 0, Arc(0, 0, 10, 300, 30, 330), YukaEn);
    const RYukaData& e = o.YukaData()[1];
    EXPECT_EQ(e.Yokostr.str, "14.14");
    EXPECT_EQ(e.syoukei, "28.5151");
    EXPECT_NEAR(e.Tate2str.kakudo, 0, 1e-12) << "30 + 330 stays within one turn";
    EXPECT_AT(e.YaSen2.x2, e.YaSen2.y2, 10, 0);
}

TEST_F(FloorAreaCircles, SweepBounds)
{
    struct Row {
        double s, e;
        int shape; // -1 refused
    } rows[] = {
        {0, 180.01, YukaHalfCircle}, {0, 180.02, -1},          {0, 179.99, YukaSegment},
        {0, 359.99, YukaCircle},     {0, 0.01, YukaCircle},    {0, 0.02, YukaSegment},
        {0, 179.98, YukaSegment},    {0, 270, -1},             {200, 20, YukaHalfCircle},
        {350, 0, YukaSegment},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.e);
        boxes.clear();
        TYukaMenobj o = make();
        o.EnAdd(3, 0, Arc(0, 0, 5, r.s, r.e), YukaEn);
        if (r.shape < 0) {
            EXPECT_EQ(o.Fichi, 0);
            ASSERT_EQ(boxes.boxes().size(), 1u);
            EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral(u"半円以上の円弧は、計算できません！"));
            EXPECT_EQ(boxes.boxes()[0].buttons, platform::MbOK);
        } else {
            ASSERT_EQ(o.Fichi, 1);
            EXPECT_EQ(o.YukaData()[0].Box_Type, r.shape);
            EXPECT_TRUE(boxes.boxes().empty());
        }
    }
}

TEST_F(FloorAreaCircles, EllipsesAreRefusedOtherFiguresIgnored)
{
    TYukaMenobj o = make();
    // Radius 10, flattening 0.5: about 157, never the 314 of its circle.
    o.EnAdd(0, 0, Arc(0, 0, 10, 0, 0, 0, 0.5), YukaEn);
    EXPECT_EQ(o.Fichi, 0);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral(u"楕円は計算できません！"));
    EXPECT_EQ(boxes.boxes()[0].kind, platform::MsgKind::Warning);
    // Within 0.0001 of a circle: measured.
    o.EnAdd(0, 0, Arc(0, 0, 10, 0, 0, 0, 0.99995), YukaEn);
    EXPECT_EQ(o.Fichi, 1);
    EXPECT_EQ(o.YukaData()[0].syoukei, "314.0000");

    boxes.clear();
    Rdata line{};
    line.ztyp = DrSen;
    line.x2 = 10;
    o.EnAdd(0, 0, line, YukaEn);
    o.EnAdd(0, 0, Arc(0, 0, 10, 0, 0), YukaSankaku);
    EXPECT_EQ(o.Fichi, 1);
    EXPECT_TRUE(boxes.boxes().empty()) << "silently";
    // A zero radius gives zero lengths.
    o.EnAdd(0, 0, Arc(0, 0, 0, 0, 0), YukaEn);
    EXPECT_EQ(o.YukaData()[1].syoukei, "0.0000");
}

} // namespace floor_area_circles_test
