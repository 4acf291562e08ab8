// Chamfers on the corner object: straight, face-length, convex and concave
// arcs, the L-shaped notch and the arc of given radius, and the chamfers
// that do not fit the kept sides.

#include "commands/trim/corner_object.h"

#include "model/command_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace trim_chamfer_test {

namespace {

// Runs KeisanMentori on corners whose shape is easy to work out by hand and compares the trimmed
// lines, chamfer lines and arc it leaves in the result arrays. RightAngle and Sixty give the picks
// to the constructor, feed both lines through Seninput and only then compute, returning the
// finished object for ExpectSeg and ExpectArc to inspect. Type 4 takes its lengths from the global
// KomandSet2 instead of the size argument, so tests that set those fields put them back to zero.
struct Seg {
    double x1, y1, x2, y2;
};

// Ends are compared in order, so a segment with the right points but reversed direction fails.
void ExpectSeg(const RSendata& got, const Seg& want, const char* what, double tol = 1e-9)
{
    EXPECT_NEAR(want.x1, got.x1, tol) << what;
    EXPECT_NEAR(want.y1, got.y1, tol) << what;
    EXPECT_NEAR(want.x2, got.x2, tol) << what;
    EXPECT_NEAR(want.y2, got.y2, tol) << what;
}

// The right-angle corner at the origin: line 0 from (100, 0) in, line 1
// out to (0, 100), each picked half way.
Ttremingobj RightAngle(uint8_t type, double size, double scale = 1, bool swapped = false)
{
    // The final 0 makes the constructor exchange the picks: unswapped, ax, ay become (0, 50) and
    // bx, by (50, 0). The first pair given still belongs to the line in slot 0.
    Ttremingobj obj(swapped ? 0 : 50, swapped ? 50 : 0, swapped ? 50 : 0, swapped ? 0 : 50, 1, 0);
    if (swapped) {
        obj.Seninput(0, 100, 0, 0, 1, 1, 0, 0, 0);
        obj.Seninput(0, 0, 100, 0, 2, 2, 0, 0, 1);
    } else {
        obj.Seninput(100, 0, 0, 0, 1, 1, 0, 0, 0);
        // The slots get different pens, 1 and 2, so a result written to the wrong slot shows up in
        // its colour.
        obj.Seninput(0, 0, 0, 100, 2, 2, 0, 0, 1);
    }
    obj.KeisanMentori(type, size, scale);
    return obj;
}

// A 60-degree corner at the origin.
Ttremingobj Sixty(uint8_t type, double size)
{
    // The factor turns degrees into radians.
    const double c = std::cos(60 * 0.017453292519943295), s = std::sin(60 * 0.017453292519943295);
    Ttremingobj obj(50, 0, 50 * c, 50 * s, 1, 0);
    obj.Seninput(100, 0, 0, 0, 1, 1, 0, 0, 0);
    obj.Seninput(0, 0, 100 * c, 100 * s, 1, 1, 0, 0, 1);
    obj.KeisanMentori(type, size, 1);
    return obj;
}

// Angles are in degrees. The expected colour 1 is the one RightAngle gives slot 0 in either line
// order.
void ExpectArc(const Renkodata& e, double x, double y, double r, double ka, double sy)
{
    EXPECT_NEAR(x, e.x, 1e-9);
    EXPECT_NEAR(y, e.y, 1e-9);
    EXPECT_NEAR(r, e.r, 1e-9);
    EXPECT_NEAR(ka, e.kaisikaku, 1e-6);
    EXPECT_NEAR(sy, e.syurokaku, 1e-6);
    EXPECT_EQ(1, e.henpei);
    EXPECT_EQ(0, e.katamuki);
    EXPECT_EQ(1, e.col);
}

} // namespace

TEST(TrimChamfer, RightAngleCornerByKind)
{
    const Ttremingobj side = RightAngle(0, 10);
    ASSERT_EQ(Ttremingobj::kKekaKado, side.FKekaTyp);
    ExpectSeg(side.FKekasendata[0], {100, 0, 10, 0}, "line 0");
    ExpectSeg(side.FKekasendata[1], {0, 100, 0, 10}, "line 1");
    ExpectSeg(side.FKekasendata[2], {10, 0, 0, 10}, "chamfer");
    EXPECT_EQ(1, side.FKekasendata[0].col);
    EXPECT_EQ(2, side.FKekasendata[1].col);

    // For type 1 the size is the length of the chamfer itself, so each line is cut back by 10 /
    // sqrt(2), about 7.07.
    const double t = 10 / std::sqrt(2.0);
    const Ttremingobj face = RightAngle(1, 10);
    ExpectSeg(face.FKekasendata[2], {t, 0, 0, t}, "face 10 long");

    const Ttremingobj convex = RightAngle(2, 10);
    ExpectSeg(convex.FKekasendata[2], {10, 0, 0, 10}, "chord");
    ExpectArc(convex.FKekaendata[0], 10, 10, 10, 180, 270);

    const Ttremingobj concave = RightAngle(3, 10);
    // Here the centre is the corner itself, so the arc bends the other way between the same two
    // points.
    ExpectArc(concave.FKekaendata[0], 0, 0, 10, 0, 90);
}

TEST(TrimChamfer, LShapedNotchTakesItsSidesFromTheSettingsAndTheScale)
{
    KomandSet2.Mentori_L_B = 10;
    KomandSet2.Mentori_L_D = 20;
    const Ttremingobj full = RightAngle(4, 0, 1);
    ASSERT_EQ(Ttremingobj::kKekaKado, full.FKekaTyp);
    ExpectSeg(full.FKekasendata[0], {100, 0, 10, 0}, "line 0");
    ExpectSeg(full.FKekasendata[1], {0, 100, 0, 20}, "line 1");
    ExpectSeg(full.FKekasendata[2], {10, 0, 10, 20}, "notch along line 1");
    ExpectSeg(full.FKekasendata[3], {0, 20, 10, 20}, "notch along line 0");
    EXPECT_EQ(0, full.FKekaendata[0].r);

    const Ttremingobj half = RightAngle(4, 0, 2);
    // The settings are divided by the scale: 10 / 2 = 5 and 20 / 2 = 10.
    ExpectSeg(half.FKekasendata[2], {5, 0, 5, 10}, "half scale");
    // A scale of 0 counts as full size.
    const Ttremingobj zero = RightAngle(4, 0, 0);
    ExpectSeg(zero.FKekasendata[2], {10, 0, 10, 20}, "zero scale");

    // The pick square decides the kept side: a line through the corner
    // picked beyond it keeps that far part, picked before it the near one.
    for (const double pickX : {50.0, -30.0}) {
        SCOPED_TRACE(pickX);
        Ttremingobj obj(pickX, 0, 0, 50, 1, 0);
        obj.Seninput(-50, 0, 100, 0, 1, 1, 0, 0, 0);
        obj.Seninput(0, 0, 0, 100, 1, 1, 0, 0, 1);
        obj.KeisanMentori(4, 0, 1);
        if (pickX > 0)
            ExpectSeg(obj.FKekasendata[0], {100, 0, 10, 0}, "far part");
        else
            ExpectSeg(obj.FKekasendata[0], {-50, 0, -10, 0}, "near part");
    }
    KomandSet2.Mentori_L_B = 0;
    KomandSet2.Mentori_L_D = 0;
}

TEST(TrimChamfer, RadiusArcInBothLineOrders)
{
    for (const bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "line 1 first" : "line 0 first");
        const Ttremingobj obj = RightAngle(5, 10, 1, swapped);
        ASSERT_EQ(Ttremingobj::kKekaKado, obj.FKekaTyp);
        // Type 5 takes the size as the radius. At 90 degrees the cut equals the radius, which
        // gives the same arc as type 2, and swapping the lines must not reverse its angles.
        ExpectArc(obj.FKekaendata[0], 10, 10, 10, 180, 270);
        const Seg onX{100, 0, 10, 0}, onY{0, 100, 0, 10};
        ExpectSeg(obj.FKekasendata[0], swapped ? onY : onX, "line 0");
        ExpectSeg(obj.FKekasendata[1], swapped ? onX : onY, "line 1");
    }
}

TEST(TrimChamfer, SixtyDegreeCorner)
{
    const Ttremingobj face = Sixty(1, 10);
    ASSERT_EQ(Ttremingobj::kKekaKado, face.FKekaTyp);
    // With equal cuts at 60 degrees the corner and the chamfer form an equilateral triangle, so a
    // face of 10 needs cuts of 10.
    EXPECT_NEAR(10, std::hypot(face.FKekasendata[0].x2, face.FKekasendata[0].y2), 1e-9);
    EXPECT_NEAR(10, std::hypot(face.FKekasendata[1].x2, face.FKekasendata[1].y2), 1e-9);

    const Ttremingobj arc = Sixty(2, 10);
    const Renkodata& e = arc.FKekaendata[0];
    // For type 2 the size is the cut along each line, so the radius follows from half the corner
    // angle: 10 * tan(30), about 5.77.
    EXPECT_NEAR(10 * std::tan(30 * 0.017453292519943295), e.r, 1e-9);
    // The arc sweeps 180 degrees less the corner angle, 180 - 60 = 120.
    EXPECT_NEAR(120, AngleNormalize(e.syurokaku - e.kaisikaku), 1e-6);
    // Tangent to line 0 at (10, 0): the centre straight above it.
    EXPECT_NEAR(10, e.x, 1e-9);
}

TEST(TrimChamfer, NoSizeEndsBothLinesAtTheCorner)
{
    for (const uint8_t type : {0, 2, 5}) {
        SCOPED_TRACE(int(type));
        const Ttremingobj obj = RightAngle(type, 0);
        ASSERT_EQ(Ttremingobj::kKekaKado, obj.FKekaTyp);
        ExpectSeg(obj.FKekasendata[0], {100, 0, 0, 0}, "line 0");
        ExpectSeg(obj.FKekasendata[1], {0, 100, 0, 0}, "line 1");
        // A radius of 0 in the result marks that there is no arc.
        EXPECT_EQ(0, obj.FKekaendata[0].r) << "no arc";
    }
    ExpectSeg(RightAngle(0, 0).FKekasendata[2], {0, 0, 0, 0}, "chamfer at the corner");
}

TEST(TrimChamfer, AChamferBeyondAKeptSideIsRefused)
{
    KomandSet2.Mentori_L_B = 150;
    KomandSet2.Mentori_L_D = 5;
    for (const uint8_t type : {0, 1, 2, 3, 4, 5}) {
        SCOPED_TRACE(int(type));
        // Size 150 is too long for type 1 as well, since its cut is 150 / sqrt(2), about 106.
        const Ttremingobj obj = RightAngle(type, 150);
        EXPECT_EQ(Ttremingobj::kKekaHairanai, obj.FKekaTyp);
        ExpectSeg(obj.FKekasendata[0], {100, 0, 0, 0}, "line 0 as given");
        ExpectSeg(obj.FKekasendata[1], {0, 0, 0, 100}, "line 1 as given");
        ExpectSeg(obj.FKekasendata[2], {0, 0, 0, 0}, "no chamfer line");
        EXPECT_EQ(0, obj.FKekaendata[0].r);
    }
    KomandSet2.Mentori_L_B = 0;
    KomandSet2.Mentori_L_D = 0;
    // Exactly the kept side still fits.
    EXPECT_EQ(Ttremingobj::kKekaKado, RightAngle(0, 100).FKekaTyp);
}

TEST(TrimChamfer, ParallelAndCollinearLines)
{
    Ttremingobj parallel(5, 0, 5, 1, 1, 0);
    parallel.Seninput(0, 0, 10, 0, 1, 1, 0, 0, 0);
    parallel.Seninput(0, 1, 10, 1, 1, 1, 0, 0, 1);
    parallel.KeisanMentori(0, 2, 1);
    EXPECT_EQ(Ttremingobj::kKekaNasi, parallel.FKekaTyp);

    Ttremingobj collinear(1, 0, 5, 0, 1, 0);
    // The lines overlap from x = 2 to 4; the join spans the outermost ends, 0 and 9, and the
    // chamfer type and size have no effect.
    collinear.Seninput(0, 0, 4, 0, 1, 1, 0, 0, 0);
    collinear.Seninput(2, 0, 9, 0, 1, 1, 0, 0, 1);
    collinear.KeisanMentori(5, 2, 1);
    EXPECT_EQ(Ttremingobj::kKekaIttyokusen, collinear.FKekaTyp);
    ExpectSeg(collinear.FKekasendata[0], {0, 0, 9, 0}, "joined");
}

} // namespace trim_chamfer_test
