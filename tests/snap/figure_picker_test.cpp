// The figure picker: the general pick by distance with its aperture rules
// and tie rules, and the lines-only pick.

#include "snap/figure_picker.h"

#include "snap/snap_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace figure_picker_test {

using namespace snaptest;

namespace {

// A general pick at (x, y) with aperture a over the records, indexed from
// `first` upwards. Returns the picked index or -1.
int32_t Pick(double x, double y, double a, std::initializer_list<Rdata> recs, int32_t first = 0)
{
    THitSen p(x, y, a);
    int32_t i = first;
    for (const Rdata& r : recs)
        p.Add(r, i++);
    p.Senkeisancalc();
    return p.Hitaru() ? p.HitpointKeka() : -1;
}

int32_t PickLines(double x, double y, std::initializer_list<Rdata> recs)
{
    THitSen p(x, y, 4);
    int32_t i = 0;
    for (const Rdata& r : recs)
        p.Add(r, i++);
    p.Sennomikeisancalc();
    return p.Hitaru() ? p.HitpointKeka() : -1;
}

Rdata Text(double x1, double y1, double x2, double y2)
{
    Rdata r;
    r.ztyp = DrMozi;
    r.mx1 = x1;
    r.my1 = y1;
    r.mx2 = x2;
    r.my2 = y2;
    return r;
}

} // namespace

TEST(HitSen, NothingToPick)
{
    EXPECT_EQ(Pick(0, 0, 4, {}), -1);
    EXPECT_EQ(Pick(0, 0, 4, {Line(-10, 10, 10, 10), Circle(50, 50, 5), Point(9, 9)}), -1);
}

TEST(HitSen, LoneCandidates)
{
    // A circle or text alone is picked at any distance; a line or point only
    // within the aperture.
    EXPECT_EQ(Pick(0, 0, 4, {Circle(100, 100, 5)}), 0);
    EXPECT_EQ(Pick(0, 0, 4, {Text(500, 500, 600, 500)}), 0);
    EXPECT_EQ(Pick(0, 0, 4, {Line(-10, 5, 10, 5)}), -1);
    EXPECT_EQ(Pick(0, 0, 4, {Line(-10, 4, 10, 4)}), 0); // exactly a
    EXPECT_EQ(Pick(0, 0, 4, {Point(5, 0)}), -1);
    EXPECT_EQ(Pick(0, 0, 4, {Point(4, 0)}), 0);
}

TEST(HitSen, PointWithinTheApertureWins)
{
    const Rdata nearLine = Line(-10, 0.5, 10, 0.5);
    EXPECT_EQ(Pick(0, 0, 4, {nearLine, Point(3, 0)}), 1);
    EXPECT_EQ(Pick(0, 0, 4, {Point(3, 0), nearLine}), 0);
    // The first point within the aperture, even before a nearer one.
    EXPECT_EQ(Pick(0, 0, 4, {nearLine, Point(3, 0), Point(1, 0)}), 1);
    // A point outside the aperture first does not stop a line behind it.
    EXPECT_EQ(Pick(0, 0, 4, {Point(30, 0), nearLine}), 1);
}

TEST(HitSen, NearestWithinTheAperture)
{
    EXPECT_EQ(Pick(0, 0, 4, {Line(-10, 3, 10, 3), Circle(0, -12, 10), Text(-5, 2.5, 5, 2.5)}),
              1);
    // Beyond the end of a segment, close to its extension.
    EXPECT_EQ(Pick(20, 1, 4, {Line(-10, 0, 10, 0), Circle(100, 100, 5)}), 0);
    // A text is measured by its base line wherever in its box the cursor is.
    EXPECT_EQ(Pick(0, 3, 4, {Text(-5, 0, 5, 0), Line(-10, -0.9, 10, -0.9)}), 0);
}

TEST(HitSen, CollinearLinesTheShorterWins)
{
    const Rdata longLine = Line(0, 0, 100, 0);
    const Rdata shortLine = Line(40, 0, 60, 0);
    EXPECT_EQ(Pick(50, 1, 4, {longLine, shortLine}), 1);
    EXPECT_EQ(Pick(50, 1, 4, {shortLine, longLine}), 0);
    EXPECT_EQ(Pick(50, 1, 4, {longLine, longLine}), 0);
    // Slanted lines on one straight line measure the same distance only up
    // to rounding; the shorter still wins.
    const Rdata slantLong = Line(0.1, 0.3, 97.3, 71.9);
    const double t0 = 0.37, t1 = 0.52;
    const Rdata slantShort = Line(0.1 + 97.2 * t0, 0.3 + 71.6 * t0, 0.1 + 97.2 * t1,
                                  0.3 + 71.6 * t1);
    const double mx = 0.1 + 97.2 * 0.45 + 0.6, my = 0.3 + 71.6 * 0.45 - 0.8;
    EXPECT_EQ(Pick(mx, my, 4, {slantLong, slantShort}), 1);
    EXPECT_EQ(Pick(mx, my, 4, {slantShort, slantLong}), 0);
}

TEST(HitSen, IndicesAsGiven)
{
    EXPECT_EQ(Pick(0, 0, 4, {Line(-10, 1, 10, 1), Circle(100, 100, 5)}, 0), 0);
    // A negative index is never picked among several.
    EXPECT_EQ(Pick(0, 0, 4, {Line(-10, 1, 10, 1), Circle(100, 100, 5)}, -1), -1);
}

TEST(HitSen, CircleDistances)
{
    // At the centre: the distance is the radius, to the point at angle 0.
    double d = 0;
    ASSERT_TRUE(snap::PickDistance(Circle(0, 0, 3), 0, 0, d));
    EXPECT_DOUBLE_EQ(d, 3);
    // An ellipse along the ray through the cursor, with its tilt: turned
    // by 90 degrees its long axis lies along y.
    ASSERT_TRUE(snap::PickDistance(Ellipse(0, 0, 10, 0.5, 90), 0, 12, d));
    EXPECT_NEAR(d, 2, 1e-9);
    ASSERT_TRUE(snap::PickDistance(Ellipse(0, 0, 10, 0.5, 90), 7, 0, d));
    EXPECT_NEAR(d, 2, 1e-9);
    // Arc ranges are not consulted.
    ASSERT_TRUE(snap::PickDistance(Arc(0, 0, 10, 0, 90), -11, 0, d));
    EXPECT_NEAR(d, 1, 1e-9);
    Rdata box;
    box.ztyp = DrBox;
    EXPECT_FALSE(snap::PickDistance(box, 0, 0, d));
}

TEST(HitSen, OtherKindsArePassedOver)
{
    Rdata gone = Line(-10, 0, 10, 0);
    gone.ztyp = Drno;
    EXPECT_EQ(Pick(0, 0, 4, {gone, Line(-10, 2, 10, 2)}), 1);
    EXPECT_EQ(Pick(0, 0, 4, {gone}), -1);
}

TEST(HitSenLinesOnly, ShortLineOnALongOneWins)
{
    const Rdata longLine = Line(0, 0, 100, 0);
    const Rdata shortLine = Line(40, 0, 60, 0);
    for (double x : {5.0, 50.0, 95.0}) {
        EXPECT_EQ(PickLines(x, 1, {longLine, shortLine}), 1) << x;
        EXPECT_EQ(PickLines(x, 1, {shortLine, longLine}), 0) << x;
    }
    // Equal length: the earlier.
    EXPECT_EQ(PickLines(50, 1, {shortLine, Line(60, 0, 40, 0)}), 0);
}

TEST(HitSenLinesOnly, FixedReachAndLinesOnly)
{
    EXPECT_EQ(PickLines(0, 2.5, {Line(-10, 0, 10, 0)}), 0);
    EXPECT_EQ(PickLines(0, 2.6, {Line(-10, 0, 10, 0)}), -1);
    THitSen wide(0, 2.6, 100);
    wide.Add(Line(-10, 0, 10, 0), 0);
    wide.Sennomikeisancalc();
    EXPECT_FALSE(wide.Hitaru());
    // Non-lines are ignored, however near.
    EXPECT_EQ(PickLines(0, 0, {Point(0, 0), Circle(0, 1, 1), Line(-10, 2, 10, 2)}), 2);
    EXPECT_EQ(PickLines(0, 0, {Point(0, 0)}), -1);
}

TEST(HitSenLinesOnly, RemovedCopiesStayRemoved)
{
    THitSen p(50, 1, 4);
    p.Add(Line(0, 0, 100, 0), 7);
    p.Add(Line(40, 0, 60, 0), 8);
    p.Sennomikeisancalc();
    ASSERT_TRUE(p.Hitaru());
    EXPECT_EQ(p.HitpointKeka(), 8);
    EXPECT_EQ(p.HitZaData[0].ztyp, Drno);
    EXPECT_EQ(p.HitKeka().x1, 40);
    // The general pick on the same picker passes the removed copy over.
    p.Senkeisancalc();
    EXPECT_EQ(p.HitpointKeka(), 8);
}

} // namespace figure_picker_test
