// Placing the copy data: the placement rule, the per-kind treatment, the
// target layers and pens, and the journal that lets one undo take the whole
// placement back.

#include "kernel/geometry/arc_images.h"
#include "kernel/geometry/arcs.h"
#include "kernel/geometry/points.h"
#include "model/tdrawinp.h"
#include "model/undo.h"

#include "store_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace copy_placement_test {

using namespace storetest;

namespace {

// The parameters of one placement; defaults: a copy at the same place into
// each figure's own layer, starting a new operation.
struct Placing {
    // The move (x0, y0) and the target (kx, ky) together fix the base point as (kx - x0, ky - y0).
    // For example, the move (10, 0) with the target (20, 0) has its base point at (10, 0).
    double x0 = 0, y0 = 0;
    // Constraint on the move: 1 keeps the part along the axis zikukaku, 2 the part across it, 3
    // the larger of x and y; 0 and unknown values leave the move free.
    int32_t heiko = 0;
    double kx = 0, ky = 0;
    // Both angles are in degrees: kakudo turns the copy, zikukaku is the direction of the axis for
    // the constraints and, in Copy_Mainadd2, for a mirror.
    double kakudo = 0, zikukaku = 0;
    // A negative factor mirrors, two negative ones make a half turn, and a zero in either places
    // nothing.
    double bx = 1, by = 1;
    // kakikomi 1 writes into group glp and layer lay, 2 replaces only the group, and other values
    // keep the cell of each item.
    uint8_t kakikomi = 0, glp = 0, lay = 0;
    // A new operation starts only when both copyMove and sakugaKesu are true; otherwise the placed
    // figures join the journal of the operation under way.
    bool copyMove = true;
    // The mark that each placed figure receives, in place of the one in the copy data.
    uint8_t flg = 0;
    bool sakugaKesu = true;
    // When true, lines and circles of type 9 are left out; points and texts of that type are still
    // placed.
    bool hozyonasi = false;

    void run(Tdrawinp& st) const
    {
        st.Copy_Mainadd(x0, y0, heiko, kx, ky, kakudo, zikukaku, bx, by, kakikomi, glp, lay,
                        copyMove, flg, sakugaKesu, hozyonasi);
    }
    // Differs from run in two ways: a mirror is also turned by twice zikukaku, and with penColsyu
    // set the pen values replace those of the items.
    void run2(Tdrawinp& st, bool penColsyu = false, int32_t pencol = 0, int32_t pensyu = 0) const
    {
        st.Copy_Mainadd2(x0, y0, heiko, kx, ky, kakudo, zikukaku, bx, by, kakikomi, glp, lay,
                         copyMove, flg, sakugaKesu, penColsyu, pencol, pensyu, hozyonasi);
    }
};

// A copy text item: its string goes to FDDStrList first.
Rdata CopyText(Tdrawinp& st, const QString& str, double x1, double y1, double x2, double y2,
               double angle)
{
    // The string must be appended before s is computed, since s is the index of the last entry.
    // The caller still has to put the returned record into FCopydata.
    st.FDDStrList.append(str);
    Rdata r;
    r.ztyp = DrMozi;
    r.col = 2;
    r.no = 3;
    r.mx1 = x1;
    r.my1 = y1;
    r.mx2 = x2;
    r.my2 = y2;
    r.kakudo = angle;
    r.m_h = 5;
    r.s = static_cast<int32_t>(st.FDDStrList.size() - 1);
    return r;
}

// A unit circle about the origin, so that a test of the angles has no centre or radius to account
// for.
Rdata Arc(double start, double end, double tilt = 0)
{
    Rdata r = Circle(0, 0, 1);
    r.kaisikaku = start;
    r.syurokaku = end;
    r.katamuki = tilt;
    return r;
}

// Compares the padding bytes too, which a comparison field by field would miss.
bool SameBytes(const Rdata& a, const Rdata& b) { return std::memcmp(&a, &b, sizeof(Rdata)) == 0; }

constexpr double kTol = 1e-9;

} // namespace

// ---- No position, no size ----

TEST(CopyPlacement, NoPositionOrAZeroFactorPlacesNothing)
{
    // Only -9000 in both coordinates means that there is no position; with one of them it is an
    // ordinary move, and the figure is placed.
    struct Case {
        const char* name;
        double x0, y0, bx, by;
        bool places;
    };
    for (const Case c : {Case{"no position", -9000, -9000, 1, 1, false},
                         Case{"only x missing", -9000, 0, 1, 1, true},
                         Case{"only y missing", 0, -9000, 1, 1, true},
                         Case{"zero x factor", 0, 0, 0, 1, false},
                         Case{"zero y factor", 0, 0, 1, 0, false}}) {
        Tdrawinp st;
        // This line is the previous operation. The journal holds one entry either way, so its kind
        // tells the outcome: still the line if nothing was placed, the point if a new operation
        // replaced it.
        st.data_add(Line(0, 0, 5, 5));
        st.Copydata_add(Point(1, 1), 200);
        const Placing p{.x0 = c.x0, .y0 = c.y0, .bx = c.bx, .by = c.by};
        p.run(st);
        EXPECT_EQ(st.Fdata.size(), c.places ? 2u : 1u) << c.name;
        ASSERT_EQ(st.FDdata.size(), 1u) << c.name;
        EXPECT_EQ(st.FDdata[0].ztyp, c.places ? DrTen : DrSen) << c.name;
        // A refused placement must not even start an operation, or the next change would throw
        // away the journal of the previous one.
        EXPECT_FALSE(st.OperationPending()) << c.name;
    }
}

// ---- The placement rule ----

TEST(CopyPlacement, PointsLandWhereThePlacementRuleSendsThem)
{
    struct Case {
        const char* name;
        double x0, y0, kx, ky, kakudo, bx, by;
        double px, py;   // copy-data point
        double ex, ey;   // where it lands
    };
    // Each point lands on K + R(kakudo) * factors * (p - base). In "scaled and turned" the base is
    // (2, 2): (3, 2) lies (1, 0) from it, which is scaled to (2, 0), turned to (0, 2) and added to
    // (3, 3), giving (3, 5).
    const Case cases[] = {
        // Base point (10, 0) moved to (20, 0) and turned by 90.
        {"turned about the target", 10, 0, 20, 0, 90, 1, 1, 11, 0, 20, 1},
        {"identity", 0, 0, 0, 0, 0, 1, 1, 3.5, -2.25, 3.5, -2.25},
        {"scaled about the target", 5, 5, 5, 5, 0, 2, 2, 1, 0, 7, 5},
        {"moved", 3, -4, 13, 6, 0, 1, 1, 10, 10, 13, 6},
        {"scaled and turned", 1, 1, 3, 3, 90, 2, 3, 3, 2, 3, 5},
        {"mirrored in x", 5, 0, 5, 0, 0, -1, 1, 7, 2, -2, 2},
    };
    for (const Case& c : cases) {
        Tdrawinp st;
        st.Copydata_add(Point(c.px, c.py), 200);
        // The line starts at the same point, so a line end and a point figure are held to one
        // rule.
        Rdata line = Line(c.px, c.py, c.px + 1, c.py);
        st.Copydata_add(line, 200);
        const Placing p{.x0 = c.x0, .y0 = c.y0, .kx = c.kx, .ky = c.ky, .kakudo = c.kakudo,
                        .bx = c.bx, .by = c.by};
        p.run(st);
        ASSERT_EQ(st.Fdata.size(), 2u) << c.name;
        EXPECT_NEAR(st.Fdata[0].tx1, c.ex, kTol) << c.name;
        EXPECT_NEAR(st.Fdata[0].ty1, c.ey, kTol) << c.name;
        EXPECT_NEAR(st.Fdata[1].x1, c.ex, kTol) << c.name;
        EXPECT_NEAR(st.Fdata[1].y1, c.ey, kTol) << c.name;
    }
}

TEST(CopyPlacement, IdentityPlacementKeepsEveryByteButGroupLayerMarkAndStretchMark)
{
    Tdrawinp st;
    Rdata line = Line(1, 2, 3, 4, 2, 3);
    // 3 moves both ends just as 0 does, so the mark changes no coordinate here, yet it must still
    // be cleared in the placed line.
    line.Pflg = 3;
    line.sflg10 = 11;
    line.sflg11 = 12;
    line.sflg2 = 4096;
    // A different pattern goes into the unused bytes of each kind, so a record rebuilt field by
    // field would fail the byte comparison.
    FillPadding(line, 0xA5);
    Rdata circle = Circle(5, 6, 7, 2, 3);
    circle.kaisikaku = 15;
    circle.syurokaku = 200;
    circle.katamuki = 30;
    circle.henpei = 0.5;
    FillPadding(circle, 0x5A);
    Rdata point = Point(8, 9, 2, 3);
    FillPadding(point, 0x3C);
    Rdata text = CopyText(st, QStringLiteral("ｱｲｳ　漢字"), 1, 1, 21, 1, 0);
    text.glp = 2;
    text.lay = 3;
    FillPadding(text, 0xC3);
    for (const Rdata& r : {line, circle, point, text})
        st.FCopydata.push_back(r);
    // One string is already in the drawing, so the text's slot has to change from 0 to 1; with an
    // empty list an unchanged slot would go unnoticed.
    st.FStrList = {QStringLiteral("old")};

    Placing p;
    p.kakikomi = 1;
    p.glp = 7;
    p.lay = 8;
    p.flg = FlgWasMarked;
    p.copyMove = false;
    p.sakugaKesu = true;
    p.run(st);

    ASSERT_EQ(st.Fdata.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        // The expected record is the copy item itself with only the permitted fields overwritten,
        // so a change to anything else shows up as a difference.
        Rdata expect = st.FCopydata[i];
        expect.glp = 7;
        expect.lay = 8;
        expect.flg = FlgWasMarked;
        if (expect.ztyp == DrSen)
            expect.Pflg = 0;
        if (expect.isText())
            expect.s = 1;
        EXPECT_TRUE(SameBytes(st.Fdata[i], expect)) << "figure " << i;
    }
    EXPECT_EQ(st.FStrList, (QStringList{QStringLiteral("old"), QStringLiteral("ｱｲｳ　漢字")}));
}

// ---- Texts ----

TEST(CopyPlacement, MirroredTextsKeepReadingForwards)
{
    struct Case {
        const char* name;
        double bx, by;
        double x1, y1, x2, y2, angle;
    };
    // A mirror would make the text run backwards, so base and end are exchanged. Mirrored in x,
    // the ends (0, 0) and (10, 0) become (0, 0) and (-10, 0), and the exchange makes -10 the base
    // with angle 0. Two mirrors are a plain half turn, and nothing is exchanged.
    const Case cases[] = {
        {"mirror in x", -1, 1, -10, 0, 0, 0, 0},
        {"mirror in y", 1, -1, 10, 0, 0, 0, 180},
        {"both mirrors turn by 180", -1, -1, 0, 0, -10, 0, 180},
        {"scaled: the extent is kept", 2, 2, 0, 0, 10, 0, 0},
    };
    for (const Case& c : cases) {
        Tdrawinp st;
        st.FCopydata.push_back(CopyText(st, QStringLiteral("abc"), 0, 0, 10, 0, 0));
        Placing p;
        p.bx = c.bx;
        p.by = c.by;
        p.run(st);
        ASSERT_EQ(st.Fdata.size(), 1u) << c.name;
        const Rdata& t = st.Fdata[0];
        EXPECT_NEAR(t.mx1, c.x1, kTol) << c.name;
        EXPECT_NEAR(t.my1, c.y1, kTol) << c.name;
        EXPECT_NEAR(t.mx2, c.x2, kTol) << c.name;
        EXPECT_NEAR(t.my2, c.y2, kTol) << c.name;
        EXPECT_NEAR(t.kakudo, c.angle, kTol) << c.name;
        // Text size and number stay the same also under the factors 2 and 2: scaling moves a text
        // but does not enlarge it.
        EXPECT_EQ(t.m_h, 5) << c.name;
        EXPECT_EQ(t.no, 3) << c.name;
    }
}

TEST(CopyPlacement, TextBasePointIsScaledAndTheAngleTurned)
{
    Tdrawinp st;
    // The base (2, 0) is doubled to (4, 0), turned to (0, 4) and moved to (1, 5). The offset (10,
    // 0) to the end is turned but not doubled, which gives (1, 15).
    st.FCopydata.push_back(CopyText(st, QStringLiteral("t"), 2, 0, 12, 0, 350));
    // Base point (0, 0) to (1, 1), doubled and turned by 90.
    const Placing p{.x0 = 1, .y0 = 1, .kx = 1, .ky = 1, .kakudo = 90, .bx = 2, .by = 2};
    p.run(st);
    const Rdata& t = st.Fdata[0];
    EXPECT_NEAR(t.mx1, 1, kTol);
    EXPECT_NEAR(t.my1, 5, kTol);
    EXPECT_NEAR(t.mx2, 1, kTol);
    EXPECT_NEAR(t.my2, 15, kTol);
    EXPECT_NEAR(t.kakudo, 80, kTol) << "350 + 90 folds to 80";
}

// ---- Circles and arcs ----

TEST(CopyPlacement, CirclesAreFlattenedByTheFactorsAlongTheirTilt)
{
    struct Case {
        double tilt, bx, by;
        double r, henpei, tiltAfter;
    };
    // Lying or upright curves keep the established record: the radius
    // along the curve's own x axis, the flattening by the other factor.
    // Equal factor magnitudes only scale (a negative one mirrors the tilt).
    for (const Case c : {Case{0, 2, 1, 2, 0.5, 0}, Case{90, 2, 1, 1, 2, 90},
                         Case{270.005, 2, 1, 1, 2, 270.005}, Case{180, 2, 1, 2, 0.5, 180},
                         Case{0.009, 1, 3, 1, 3, 0.009}, Case{-270, 2, 1, 1, 2, 90},
                         Case{45, 3, 3, 3, 1, 45}, Case{45, -2, 2, 2, 1, 315}}) {
        Tdrawinp st;
        Rdata ci = Circle(1, 1, 1);
        ci.katamuki = c.tilt;
        st.Copydata_add(ci, 200);
        Placing p;
        p.bx = c.bx;
        p.by = c.by;
        p.run(st);
        ASSERT_EQ(st.Fdata.size(), 1u);
        EXPECT_NEAR(st.Fdata[0].r, c.r, kTol) << c.tilt;
        EXPECT_NEAR(st.Fdata[0].henpei, c.henpei, kTol) << c.tilt;
        EXPECT_NEAR(st.Fdata[0].katamuki, c.tiltAfter, kTol) << c.tilt;
        // The centre (1, 1) is scaled about the origin, so it lands on (bx, by) itself.
        EXPECT_NEAR(st.Fdata[0].ex1, c.bx, kTol) << c.tilt;
        EXPECT_NEAR(st.Fdata[0].ey1, c.by, kTol) << c.tilt;
    }
}

// A point of the placed curve c in the curve's own frame, scaled to the
// unit circle: its distance from 1 and its parametric angle.
struct OnCurve {
    // Zero on the curve, positive outside it and negative inside.
    double off;
    // In degrees from 0 up to 360, measured like kaisikaku and syurokaku, thus before the
    // flattening and without the tilt.
    double param;
};
// Undoes the curve's construction in reverse order: centre, tilt, then the two half axes. With the
// centre at the origin, radius 2, flattening 0.5 and no tilt, the point (0, 1) gives u = 0 and v =
// 1, so off is 0 and param 90. Radius and flattening must not be zero.
OnCurve Locate(const Rdata& c, double x, double y)
{
    const double t = -c.katamuki * kDegToRad;
    const double dx = x - c.ex1, dy = y - c.ey1;
    const double u = (dx * std::cos(t) - dy * std::sin(t)) / c.r;
    const double v = (dx * std::sin(t) + dy * std::cos(t)) / (c.r * c.henpei);
    double a = std::atan2(v, u) * kRadToDeg;
    // atan2 answers between -180 and 180, while the arc angles are compared in the range from 0.
    if (a < 0)
        a += 360;
    return {std::hypot(u, v) - 1, a};
}

// Whether the parametric angle a lies on the arc from s to e, counter-clockwise.
bool OnArc(double a, double s, double e, double tol)
{
    // For an arc from 350 to 60 and the angle 20, the span -290 becomes 70 and the distance -330
    // becomes 30, so the angle lies on the arc. Equal ends give a span of 0, one point and not a
    // full circle; callers must treat whole curves separately.
    double span = e - s, along = a - s;
    while (span < 0)
        span += 360;
    // Stops at -tol instead of 0, so that an angle a hair before the start is not carried round to
    // nearly 360 and refused.
    while (along < -tol)
        along += 360;
    return along <= span + tol;
}

TEST(CopyPlacement, TiltedCurvesScaledUnequallyPassThroughTheImagesOfTheirPoints)
{
    struct Case {
        const char* name;
        double tilt, bx, by, kakudo, z;
        bool second;
    };
    // No tilt here is a multiple of 90 and no pair of factors has equal magnitudes, so each case
    // needs a new radius, flattening and tilt. None can be handled by scaling the radius alone.
    const Case cases[] = {
        {"tilt 30 scaled (2, 1)", 30, 2, 1, 0, 0, false},
        {"tilt 120 scaled (1, 3) and turned", 120, 1, 3, 40, 0, false},
        {"mirrored in x", 30, -2, 1, 0, 0, false},
        {"mirrored in y and turned", 200, 2, -0.5, 15, 0, false},
        {"mirrored about a turned axis", 30, -1.5, 1, 0, 30, true},
        {"both factors negative", 60, -2, -1, 0, 25, true},
    };
    for (const Case& c : cases) {
        // Equal angles, here 70 and 70, stand for the closed curve. They must come out equal as
        // well, or a closed curve would turn into an arc or a sliver.
        for (const bool whole : {false, true}) {
            Tdrawinp st;
            Rdata arc = Circle(3, 4, 2);
            arc.henpei = 0.5;
            arc.katamuki = c.tilt;
            arc.kaisikaku = whole ? 70 : 20;
            arc.syurokaku = whole ? 70 : 200;
            st.Copydata_add(arc, 200);
            const Placing p{.x0 = 1, .y0 = 2, .kx = 6, .ky = 7, .kakudo = c.kakudo,
                            .zikukaku = c.z, .bx = c.bx, .by = c.by};
            c.second ? p.run2(st) : p.run(st);
            ASSERT_EQ(st.Fdata.size(), 1u) << c.name;
            const Rdata& placed = st.Fdata[0];
            // The expected mapping needs the same turn as the call under test: Copy_Mainadd takes
            // kakudo as it is, Copy_Mainadd2 derives its turn from the axis angle and the signs of
            // the factors.
            const double theta =
                c.second ? model::CopyTurnAngle(c.kakudo, c.z, c.bx, c.by, true) : c.kakudo;
            // Serves as the reference: points of the original curve are sent through this mapping
            // one by one and must lie on the curve that was placed as a whole.
            const model::CopyPlacement pl =
                model::MakeCopyPlacement(1, 2, 0, 6, 7, theta, c.z, c.bx, c.by);
            if (whole) {
                EXPECT_EQ(placed.kaisikaku, placed.syurokaku) << c.name << ": stays whole";
                continue;
            }
            // Steps of 15 from 20 to 200 include both ends of the arc, where an error in the
            // placed angles shows first. The half axes 2 and 1 are radius 2 and flattening 0.5.
            for (double t = 20; t <= 200; t += 15) {
                double x = 0, y = 0;
                EllipsePoint(x, y, t, arc.katamuki, 2, 1, 3, 4);
                pl.apply(x, y);
                const OnCurve on = Locate(placed, x, y);
                EXPECT_NEAR(on.off, 0, 1e-9) << c.name << " at " << t;
                EXPECT_TRUE(OnArc(on.param, placed.kaisikaku, placed.syurokaku, 1e-7))
                    << c.name << " at " << t;
            }
            // The placed arc runs from the image of the start, or of the end
            // when the placement mirrors.
            const bool mirrors = (c.bx < 0) != (c.by < 0);
            // The end angles run counter-clockwise and a mirror reverses the direction, so the
            // placed arc then starts at the image of 200. Two negative factors do not reverse it,
            // and the start stays the image of 20.
            double sx = 0, sy = 0;
            EllipsePoint(sx, sy, mirrors ? 200 : 20, arc.katamuki, 2, 1, 3, 4);
            pl.apply(sx, sy);
            const TpointDblDbl ends = ArcEndPoints(placed.ex1, placed.ey1, placed.r,
                                                   placed.kaisikaku, placed.syurokaku,
                                                   placed.katamuki, placed.henpei);
            EXPECT_NEAR(ends.x1, sx, 1e-9) << c.name;
            EXPECT_NEAR(ends.y1, sy, 1e-9) << c.name;
        }
    }
}

TEST(CopyPlacement, MirroredArcsExchangeAndReflectTheirEnds)
{
    struct Case {
        const char* name;
        double start, end, tilt, bx, by;
        double startAfter, endAfter, tiltAfter;
    };
    // A mirror in x sends the angle a to 180 - a and one in y sends it to -a; both negate the tilt
    // and exchange the ends. So 30 to 100 at tilt 20 becomes 80 to 150 at tilt 340. Angles beyond
    // 360 are folded: 400 gives -220, thus 140.
    const Case cases[] = {
        {"x mirror", 0, 90, 0, -1, 1, 90, 180, 0},
        {"y mirror", 0, 90, 0, 1, -1, 270, 0, 0},
        {"both mirrors", 0, 90, 0, -1, -1, 180, 270, 0},
        {"x mirror of a tilted arc", 30, 100, 20, -1, 1, 80, 150, 340},
        {"x mirror of unfolded angles", 400, 450, 0, -1, 1, 90, 140, 0},
    };
    for (const Case& c : cases) {
        Tdrawinp st;
        st.Copydata_add(Arc(c.start, c.end, c.tilt), 200);
        Placing p;
        p.bx = c.bx;
        p.by = c.by;
        p.run(st);
        ASSERT_EQ(st.Fdata.size(), 1u) << c.name;
        const Rdata& a = st.Fdata[0];
        EXPECT_NEAR(a.kaisikaku, c.startAfter, 1e-9) << c.name;
        // 0 may come back as a hair below 360.
        const double end = a.syurokaku > 359.999 ? a.syurokaku - 360 : a.syurokaku;
        EXPECT_NEAR(end, c.endAfter, 1e-9) << c.name;
        EXPECT_NEAR(a.katamuki, c.tiltAfter, 1e-9) << c.name;
        // Exact equality is intended: factors of magnitude 1 must leave the radius untouched.
        EXPECT_EQ(a.r, 1.0) << c.name;
    }
}

// ---- Kinds, auxiliary lines, stretch marks ----

TEST(CopyPlacement, AuxiliaryLinesAndCirclesAreLeftOutOnRequest)
{
    for (const bool hozyonasi : {false, true}) {
        Tdrawinp st;
        Rdata aux = Line(0, 0, 1, 0);
        aux.typ = 9;
        Rdata auxCircle = Circle(0, 0, 1);
        auxCircle.typ = 9;
        Rdata plain = Line(0, 0, 2, 0);
        Rdata point = Point(3, 3);
        point.typ = 9;
        Rdata text = CopyText(st, QStringLiteral("t"), 0, 0, 1, 0, 0);
        text.typ = 9;
        for (const Rdata& r : {aux, auxCircle, plain, point, text})
            st.FCopydata.push_back(r);
        Placing p;
        p.hozyonasi = hozyonasi;
        p.run(st);
        if (hozyonasi) {
            ASSERT_EQ(st.Fdata.size(), 3u);
            // The second end at 2 identifies the plain line; both curves of type 9 are gone, while
            // the point and the text of the same type remain.
            EXPECT_EQ(st.Fdata[0].x2, 2.0);
            EXPECT_EQ(st.Fdata[1].ztyp, DrTen);
            EXPECT_EQ(st.Fdata[2].ztyp, DrMozi);
        } else {
            EXPECT_EQ(st.Fdata.size(), 5u);
        }
    }
}

TEST(CopyPlacement, StretchMarksDecideWhichEndsMove)
{
    struct Case {
        uint8_t pflg;
        double x1, x2;
    };
    // Marks 0 and 3 move both ends, 1 and 2 alike move only the second one, and the values 20 and
    // 4 leave both where they are. With the move (5, 0), the ends 1 and 2 become 6 and 7.
    for (const Case c : {Case{0, 6, 7}, Case{3, 6, 7}, Case{1, 1, 7}, Case{2, 1, 7},
                         Case{20, 1, 2}, Case{4, 1, 2}}) {
        Tdrawinp st;
        Rdata l = Line(1, 0, 2, 0);
        l.Pflg = c.pflg;
        l.sflg10 = 5;
        l.sflg11 = 6;
        st.Copydata_add(l, 200);
        Placing p; // D = (5, 0)
        p.x0 = 5;
        p.kx = 5;
        p.run(st);
        ASSERT_EQ(st.Fdata.size(), 1u);
        EXPECT_EQ(st.Fdata[0].x1, c.x1) << int(c.pflg);
        EXPECT_EQ(st.Fdata[0].x2, c.x2) << int(c.pflg);
        EXPECT_EQ(st.Fdata[0].Pflg, 0) << int(c.pflg);
        // Placing carries these work values over unchanged; it is the filling of the copy data
        // that resets them to 0.
        EXPECT_EQ(st.Fdata[0].sflg10, 5);
        EXPECT_EQ(st.Fdata[0].sflg11, 6);
        EXPECT_EQ(st.FCopydata[0].Pflg, c.pflg) << "the copy data is not changed";
    }
}

TEST(CopyPlacement, StretchedLineFixedEndTurnsButIsNeitherScaledNorShifted)
{
    Tdrawinp st;
    Rdata l = Line(2, 0, 4, 0);
    l.Pflg = 1;
    st.Copydata_add(l, 200);
    Placing p; // base (0, 0) to (1, 0), turned by 90, doubled
    p.x0 = 1;
    p.kx = 1;
    p.kakudo = 90;
    p.bx = 2;
    p.by = 2;
    p.run(st);
    // Fixed end: turned about the scale centre (0, 0) only.
    EXPECT_NEAR(st.Fdata[0].x1, 0, kTol);
    // Doubled, this end would be at (0, 4), and shifted at (1, 2); (0, 2) shows that only the turn
    // was applied.
    EXPECT_NEAR(st.Fdata[0].y1, 2, kTol);
    // Other end: K + R(90) * 2 * (4, 0).
    EXPECT_NEAR(st.Fdata[0].x2, 1, kTol);
    EXPECT_NEAR(st.Fdata[0].y2, 8, kTol);
}

TEST(CopyPlacement, RectanglesAndKindFiveAreNeverPlaced)
{
    Tdrawinp st;
    // Both kinds are passed over silently, so the point after them is still placed.
    for (const ZuDrawType k : {DrBox, Drboxsen}) {
        Rdata r = Line(0, 0, 1, 1);
        r.ztyp = k;
        st.Copydata_add(r, 200);
    }
    st.Copydata_add(Point(0, 0), 200);
    Placing p;
    p.run(st);
    ASSERT_EQ(st.Fdata.size(), 1u);
    EXPECT_EQ(st.Fdata[0].ztyp, DrTen);
    // One entry for the point alone: a skipped item must not be journalled, since undo would find
    // no figure for it.
    ASSERT_EQ(st.FDdata.size(), 1u);
}

TEST(CopyPlacement, ASolidsCornersArePlacedAsLineEnds)
{
    Tdrawinp st;
    st.Copydata_add(Line(1, 2, 5, 3), 200);
    // The first two corners equal the ends of the line above, so the line serves as the expected
    // value.
    st.Copydata_add(storetest::Solid(1, 2, 5, 3, -2, 4, 3, 0x010203), 200);
    Placing p;
    p.x0 = 10;
    p.y0 = -3;
    // An odd angle with unequal factors, one of them negative, makes rounding likely. The exact
    // comparisons below therefore ask for the same arithmetic for corners and line ends, so that a
    // solid still meets the lines drawn along its edges.
    p.kakudo = 37;
    p.bx = 2;
    p.by = -0.5;
    p.run(st);
    ASSERT_EQ(st.Fdata.size(), 2u);
    const Rdata& line = st.Fdata[0];
    const Rdata& solid = st.Fdata[1];
    ASSERT_EQ(solid.ztyp, Drsankaku);
    EXPECT_EQ(solid.px1, line.x1);
    EXPECT_EQ(solid.py1, line.y1);
    EXPECT_EQ(solid.px2, line.x2);
    EXPECT_EQ(solid.py2, line.y2);
    EXPECT_EQ(SolidRgb(solid), 0x010203u);
    EXPECT_EQ(solid.col, 3);
    ASSERT_EQ(st.FDdata.size(), 2u) << "journalled with the line";
}

// ---- Rotation of Copy_Mainadd2, constraints ----

TEST(CopyPlacement, SecondFormTurnsAMirrorByTwiceTheAxisAngle)
{
    for (const bool second : {false, true}) {
        Tdrawinp st;
        st.Copydata_add(Point(1, 0), 200);
        Placing p;
        // Mirroring in x and then turning by 2 * 30 is a reflection about the axis at 90 + 30
        // degrees. The point (1, 0) becomes (-1, 0) and then (-cos 60, -sin 60), about (-0.5,
        // -0.866).
        p.bx = -1;
        p.zikukaku = 30;
        if (second)
            p.run2(st);
        else
            p.run(st);
        // (-1, 0) turned by 60 or by 0.
        EXPECT_NEAR(st.Fdata[0].tx1, second ? -0.5 : -1, kTol);
        EXPECT_NEAR(st.Fdata[0].ty1, second ? -0.8660254037844386 : 0, kTol);
    }
    // Both factors negative are a half turn, no mirror: the axis angle
    // does not turn the copy.
    {
        Tdrawinp both;
        both.Copydata_add(Point(1, 0), 200);
        Placing q;
        q.bx = -1;
        q.by = -1;
        q.zikukaku = 30;
        q.run2(both);
        EXPECT_NEAR(both.Fdata[0].tx1, -1, kTol);
        EXPECT_NEAR(both.Fdata[0].ty1, 0, kTol);
    }
    // Without a mirror the axis angle does not turn the copy; the angle folds.
    Tdrawinp st;
    st.Copydata_add(Point(1, 0), 200);
    Placing p;
    p.zikukaku = 30;
    // 450 folds to 90, which takes (1, 0) to (0, 1); had the axis angle counted too, the point
    // would land elsewhere.
    p.kakudo = 450;
    p.run2(st);
    EXPECT_NEAR(st.Fdata[0].tx1, 0, kTol);
    EXPECT_NEAR(st.Fdata[0].ty1, 1, kTol);
}

TEST(CopyPlacement, ConstraintsKeepOneComponentOfTheMove)
{
    struct Case {
        const char* name;
        int32_t heiko;
        double z, dx, dy;
        double mx, my; // the move the copy makes
    };
    // Along 45 degrees, the move (3, 1) projects to (2, 2), and the rest across is (1, -1). Mode 3
    // compares magnitudes, so (2, -5) keeps y, and then projects on the axis: (5, 2) keeps (5, 0),
    // of which nothing is left on a vertical axis.
    const Case cases[] = {
        {"free", 0, 0, 3, 4, 3, 4},
        {"unknown value is free", 7, 0, 3, 4, 3, 4},
        {"along x", 1, 0, 3, 4, 3, 0},
        {"across x", 2, 0, 3, 4, 0, 4},
        {"larger component: tie picks y", 3, 0, 3, 3, 0, 3},
        {"larger component: x", 3, 0, 5, 2, 5, 0},
        {"larger component: y", 3, 0, 2, -5, 0, -5},
        {"along a vertical axis", 1, 90, 3, 4, 0, 4},
        {"across a vertical axis", 2, 90, 3, 4, 3, 0},
        {"along 45 degrees", 1, 45, 3, 1, 2, 2},
        {"across 45 degrees", 2, 45, 3, 1, 1, -1},
        {"larger component on 90 degrees", 3, 90, 5, 2, 0, 0},
        {"axis of 360 is the x axis", 1, 360, 3, 4, 3, 0},
    };
    for (const Case& c : cases) {
        Tdrawinp st;
        st.Copydata_add(Point(0, 0), 200);
        // Move and target are equal, so the base point is the origin; the copied point lies there
        // and lands exactly on the constrained move.
        const Placing p{.x0 = c.dx, .y0 = c.dy, .heiko = c.heiko, .kx = c.dx, .ky = c.dy,
                        .zikukaku = c.z};
        p.run(st);
        ASSERT_EQ(st.Fdata.size(), 1u) << c.name;
        EXPECT_NEAR(st.Fdata[0].tx1, c.mx, 1e-9) << c.name;
        EXPECT_NEAR(st.Fdata[0].ty1, c.my, 1e-9) << c.name;
    }
}

TEST(CopyPlacement, PlacementRuleWithAConstraintAndScale)
{
    // Base point (2, 0) to (5, 1), doubled, along the x axis: the shift keeps
    // the rest shift's y, so the base point lands on (5, 0).
    const model::CopyPlacement pl = model::MakeCopyPlacement(3, 1, 1, 5, 1, 0, 0, 2, 2);
    double x = 2, y = 0;
    pl.apply(x, y);
    EXPECT_NEAR(x, 5, kTol);
    EXPECT_NEAR(y, 0, kTol);

    // The larger-component constraint on a turned axis projects its shift on
    // the axis through the origin: base point (1, 1) to (4, 2), doubled; the
    // rest shift is (-1, -1), the free shift (2, 0), x is larger, so (2, -1)
    // is projected on the y axis.
    const model::CopyPlacement p3 = model::MakeCopyPlacement(3, 1, 3, 4, 2, 0, 90, 2, 2);
    EXPECT_NEAR(p3.tx, 0, kTol);
    EXPECT_NEAR(p3.ty, -1, kTol);
    x = 1;
    y = 1;
    // The doubled base (2, 2) plus the shift (0, -1) gives (2, 1), so here the base point does not
    // reach its target (4, 2).
    p3.apply(x, y);
    EXPECT_NEAR(x, 2, kTol);
    EXPECT_NEAR(y, 1, kTol);
}

// ---- Target layers, pens, marks ----

TEST(CopyPlacement, TargetGroupAndLayerFollowTheWriteMode)
{
    struct Case {
        uint8_t kakikomi;
        uint8_t glp, lay;
    };
    // The item comes from group 3, layer 4. Mode 1 takes both target values, mode 2 only the group
    // 9 and keeps layer 4, and modes 0 and 3 ignore the target.
    for (const Case c : {Case{1, 9, 10}, Case{2, 9, 4}, Case{0, 3, 4}, Case{3, 3, 4}}) {
        Tdrawinp st;
        st.Copydata_add(Line(0, 0, 1, 0, 3, 4), 200);
        const Placing p{.kakikomi = c.kakikomi, .glp = 9, .lay = 10, .flg = FlgMarked};
        p.run(st);
        ASSERT_EQ(st.Fdata.size(), 1u);
        EXPECT_EQ(st.Fdata[0].glp, c.glp) << int(c.kakikomi);
        EXPECT_EQ(st.Fdata[0].lay, c.lay) << int(c.kakikomi);
        EXPECT_EQ(st.Fdata[0].flg, FlgMarked);
        // The counter of the target cell must rise, not that of the cell the item was copied from.
        EXPECT_EQ(st.Kazu_Data[c.glp][c.lay][0], 1) << "the placed figure is counted";
    }
}

TEST(CopyPlacement, PenOptionRecoloursLinesCirclesAndPointsOnly)
{
    Tdrawinp st;
    Rdata l = Line(0, 0, 1, 0);
    l.typ = 2;
    l.col = 3;
    Rdata ci = Circle(0, 0, 1);
    ci.typ = 2;
    ci.col = 3;
    Rdata pt = Point(0, 0);
    pt.typ = 2;
    pt.col = 3;
    for (const Rdata& r : {l, ci, pt})
        st.Copydata_add(r, 200);
    st.FCopydata.push_back(CopyText(st, QStringLiteral("t"), 0, 0, 1, 0, 0));
    Placing p;
    p.run2(st, true, 7, 5);
    ASSERT_EQ(st.Fdata.size(), 4u);
    EXPECT_EQ(st.Fdata[0].typ, 5);
    EXPECT_EQ(st.Fdata[0].col, 7);
    EXPECT_EQ(st.Fdata[1].typ, 5);
    EXPECT_EQ(st.Fdata[1].col, 7);
    // The point takes the new colour 7 but keeps its type 2; the text below keeps both its pen
    // values from the copy data.
    EXPECT_EQ(st.Fdata[2].typ, 2);
    EXPECT_EQ(st.Fdata[2].col, 7);
    EXPECT_EQ(st.Fdata[3].col, 2);

    // The second set starts at index 4. With the option off, the items' own pens come back, which
    // also shows that the first run did not recolour the copy data.
    p.run2(st, false, 7, 5);
    EXPECT_EQ(st.Fdata[4].typ, 2);
    EXPECT_EQ(st.Fdata[4].col, 3);
}

// ---- Journal and undo ----

TEST(CopyPlacement, JournalHoldsOneAddedEntryPerPlacedFigureInCopyDataOrder)
{
    Tdrawinp st;
    st.data_add(Line(0, 0, 9, 9));
    // Fills slot 0, so that the placed text takes slot 1 and the undo can be seen to empty that
    // slot alone.
    st.FStrList.append(QStringLiteral("keep"));
    st.data_add(Line(1, 1, 9, 9)); // the previous operation
    st.Copydata_add(Line(0, 0, 1, 0), 200);
    st.FCopydata.push_back(CopyText(st, QStringLiteral("文"), 0, 0, 1, 0, 0));
    st.Copydata_add(Circle(0, 0, 1), 200);
    st.Copydata_add(Point(0, 0), 200);
    const std::vector<ZuDrawType> kinds = {DrSen, DrMozi, Dren, DrTen};

    Placing p;
    p.x0 = 1;
    p.kx = 1;
    p.run(st);

    ASSERT_EQ(st.Fdata.size(), 6u);
    ASSERT_EQ(st.FDdata.size(), 4u) << "a new operation holds only the placed figures";
    for (size_t k = 0; k < 4; ++k) {
        // BDel marks a figure that was added, so undo has to delete it.
        EXPECT_EQ(st.FDdata[k].UndoTyp, BDel);
        EXPECT_EQ(st.FDdata[k].ztyp, kinds[k]);
        // The journal entry carries the serial of the figure it belongs to; the two older figures
        // come first, hence the offset 2.
        EXPECT_EQ(st.FDdata.serial(k), st.Fdata.serial(2 + k));
    }
    ASSERT_EQ(st.FDStrList.size(), 1);
    EXPECT_EQ(st.FDStrList.at(0), QStringLiteral("文"));

    const UndoResult u = UndoJournal(st, FlgNone);
    EXPECT_EQ(u.removed, 4);
    EXPECT_EQ(u.skipped, 0);
    ASSERT_EQ(st.Fdata.size(), 2u);
    EXPECT_EQ(st.Fdata[1].x1, 1.0);
    // The slot is emptied but not removed, so that the indices held by other texts stay valid.
    EXPECT_EQ(st.FStrList.at(1), QString()) << "the placed text's slot is emptied";
}

TEST(CopyPlacement, MovePlacesIntoTheJournalOfItsDeletions)
{
    Tdrawinp st;
    Rdata src = Line(0, 0, 2, 0);
    src.flg = FlgMarked;
    st.data_add(src);
    st.data_add(Line(5, 5, 6, 6));
    st.Copy_add(0, 0);
    // The move: delete the sources with a new operation, then place.
    st.BeginOperation();
    // Deletes figure 0, the marked source. This has to follow BeginOperation, so that the deletion
    // opens the new journal which the placement then joins.
    st.data_sakuzyo3_delete({{0}});
    Placing p;
    p.x0 = 3;
    p.kx = 3;
    // With copyMove true the placement would start its own operation, and the deletion could no
    // longer be undone together with it.
    p.copyMove = false;
    p.flg = FlgMarked;
    p.run(st);

    ASSERT_EQ(st.FDdata.size(), 2u);
    EXPECT_EQ(st.FDdata[0].UndoTyp, BDcopy);
    EXPECT_EQ(st.FDdata[1].UndoTyp, BDel);
    ASSERT_EQ(st.Fdata.size(), 2u);
    EXPECT_EQ(st.Fdata[1].x1, 3.0);
    EXPECT_EQ(st.Fdata[1].flg, FlgMarked);

    UndoJournal(st, FlgNone);
    ASSERT_EQ(st.Fdata.size(), 2u);
    // The restored source is appended at the end of the list, so the untouched line now comes
    // first.
    EXPECT_EQ(st.Fdata[0].x1, 5.0);
    EXPECT_EQ(st.Fdata[1].x1, 0.0) << "one undo reverses the deletion and the placement";
}

TEST(CopyPlacement, APlacementThatPlacesNothingLeavesThePreviousOperationUndoable)
{
    Tdrawinp st;
    st.data_add(Line(0, 0, 9, 9));
    Rdata box = Line(0, 0, 1, 1);
    box.ztyp = DrBox;
    st.Copydata_add(box, 200);
    Placing p;
    p.run(st); // copy_move and _SakugaKesu: a new operation is started
    EXPECT_EQ(st.Fdata.size(), 1u);
    ASSERT_EQ(st.FDdata.size(), 1u);
    // Starting an operation does not yet clear the journal; that happens with the first entry of
    // the new one. As the rectangle is skipped, no entry is written and the old one stays in
    // place.
    EXPECT_TRUE(st.OperationPending());

    st.CopyData_cls();
    p.run(st); // empty copy data
    ASSERT_EQ(st.FDdata.size(), 1u);

    UndoJournal(st, FlgNone);
    EXPECT_TRUE(st.Fdata.empty());
}

TEST(CopyPlacement, WithoutSakugaKesuACopyAppendsToTheOperationUnderWay)
{
    Tdrawinp st;
    st.data_add(Line(0, 0, 9, 9));
    st.Copydata_add(Point(1, 1), 200);
    Placing p;
    // This alone is enough to keep the journal, although copyMove is still true: one entry for the
    // line plus one for the point.
    p.sakugaKesu = false;
    p.run(st);
    EXPECT_EQ(st.FDdata.size(), 2u);
}

TEST(CopyPlacement, PlacingTwiceAddsTwoSetsAndLeavesTheCopyDataAlone)
{
    Tdrawinp st;
    st.FCopydata.push_back(CopyText(st, QStringLiteral("a"), 0, 0, 1, 0, 0));
    st.Copydata_add(Line(0, 0, 1, 0), 200);
    // A copy by value, taken before the first run, since the check has to compare against the
    // state that both runs started from.
    const std::vector<Rdata> before(st.FCopydata.begin(), st.FCopydata.end());
    const QStringList strings = st.FDDStrList;
    Placing p;
    p.x0 = 1;
    p.kx = 1;
    p.kakudo = 30;
    // A mirror combined with a turn changes each coordinate and exchanges the text's ends, so any
    // writing back into the copy data would show.
    p.bx = -2;
    p.sakugaKesu = false;
    p.run(st);
    p.run(st);
    ASSERT_EQ(st.Fdata.size(), 4u);
    EXPECT_EQ(st.FStrList, (QStringList{QStringLiteral("a"), QStringLiteral("a")}));
    EXPECT_EQ(st.Fdata[0].s, 0);
    // Each placement stores its own string, so editing one placed text cannot change the other.
    EXPECT_EQ(st.Fdata[2].s, 1);
    EXPECT_EQ(st.FDDStrList, strings);
    ASSERT_EQ(st.FCopydata.size(), before.size());
    for (size_t k = 0; k < before.size(); ++k)
        EXPECT_TRUE(SameBytes(st.FCopydata[k], before[k])) << k;
    // Had the first run altered the copy data, the second text would be moved twice and land
    // elsewhere.
    EXPECT_EQ(st.Fdata[0].mx1, st.Fdata[2].mx1);
}

// ---- Bad input ----

TEST(CopyPlacement, BadItemsOrTargetsRefuseTheWholePlacement)
{
    struct Case {
        const char* name;
        int32_t textSlot;
        uint8_t kakikomi, glp, lay;
        bool pens;
        int32_t pencol, pensyu;
    };
    // Groups and layers must lie within 0 to 15, and a pen must fit its field, which 256 and -1 do
    // not. The target is checked only when the write mode uses it, the pens only when the option
    // is on.
    const Case cases[] = {
        {"text slot beyond the copy strings", 4, 0, 0, 0, false, 0, 0},
        {"negative text slot", -1, 0, 0, 0, false, 0, 0},
        {"target group 16", 0, 1, 16, 0, false, 0, 0},
        {"target layer 16", 0, 1, 0, 16, false, 0, 0},
        {"target group 255 keeping layers", 0, 2, 255, 0, false, 0, 0},
        {"pen 256", 0, 0, 0, 0, true, 256, 1},
        {"line type -1", 0, 0, 0, 0, true, 1, -1},
    };
    for (const Case& c : cases) {
        Tdrawinp st;
        st.data_add(Line(0, 0, 9, 9));
        st.Copydata_add(Point(1, 1), 200);
        Rdata t = CopyText(st, QStringLiteral("t"), 0, 0, 1, 0, 0);
        // The copy strings have one entry, so only slot 0 is valid. Where Copy_add leaves a
        // damaged text out, the placement refuses everything.
        t.s = c.textSlot;
        st.FCopydata.push_back(t);
        const Placing p{.kakikomi = c.kakikomi, .glp = c.glp, .lay = c.lay};
        EXPECT_THROW(p.run2(st, c.pens, c.pencol, c.pensyu), RangeError) << c.name;
        // The point before the bad item is valid and still must not appear: all items are checked
        // before the first one is stored, so that a failure leaves no half placement.
        EXPECT_EQ(st.Fdata.size(), 1u) << c.name;
        EXPECT_EQ(st.FDdata.size(), 1u) << c.name;
        EXPECT_EQ(st.FStrList.size(), 0) << c.name;
        EXPECT_FALSE(st.OperationPending()) << c.name;
    }
}

TEST(CopyPlacement, PenValuesAreNotCheckedWhenNotUsed)
{
    Tdrawinp st;
    st.Copydata_add(Point(1, 1), 200);
    Placing p;
    // The same kind of values is refused when the option is on; here they must neither throw nor
    // reach the figure.
    p.run2(st, false, 999, -5);
    EXPECT_EQ(st.Fdata.size(), 1u);
}


// ---- Mirror placement ----

TEST(CopyMirror, ItemsLandOnTheirReflections)
{
    struct Case {
        const char* name;
        double ax1, ay1, ax2, ay2;
        Rdata item;
        double x1, y1, x2, y2; // line ends, text base and end, point (x1, y1)
        double angle;          // text angle
    };
    Rdata line = Line(1, 0, 2, 0);
    Rdata point = Point(3, 4);
    Rdata right = Point(5, 4);
    Rdata text;
    text.ztyp = DrMozi;
    text.mx1 = 0, text.my1 = 1, text.mx2 = 10, text.my2 = 1;
    // About the y axis, the text's ends (0, 1) and (10, 1) reflect to (0, 1) and (-10, 1) and are
    // then exchanged so that it reads forwards. An axis too short to give a direction becomes the
    // vertical x = 3, which sends 5 to 1. The diagonal swaps x and y.
    const Case cases[] = {
        {"line about the y axis", 0, 0, 0, 10, line, -1, 0, -2, 0, 0},
        {"point about the y axis", 0, 0, 0, 10, point, -3, 4, 0, 0, 0},
        {"text about the y axis reads forwards", 0, 0, 0, 10, text, -10, 1, 0, 1, 0},
        {"text about the x axis turns over", 0, 0, 10, 0, text, 10, -1, 0, -1, 180},
        {"equal axis points: the vertical through them", 3, 3, 3, 3, right, 1, 4, 0, 0, 0},
        {"an axis too short: the vertical through its first point", 3, 3, 3 + 1e-7, 3 + 1e-7,
         right, 1, 4, 0, 0, 0},
        {"point about the diagonal", 0, 0, 10, 10, point, 4, 3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Tdrawinp st;
        Rdata item = c.item;
        // The table is built before any drawing exists, so the string is supplied here, and slot 0
        // is right because each case has a fresh drawing.
        if (item.isText()) {
            st.FDDStrList.append(QStringLiteral("t"));
            item.s = 0;
        }
        st.FCopydata.push_back(item);
        st.Copy_Hantenadd(c.ax1, c.ay1, c.ax2, c.ay2, 0);
        ASSERT_EQ(st.Fdata.size(), 1u) << c.name;
        const Rdata& m = st.Fdata[0];
        switch (m.ztyp) {
        case DrSen:
            EXPECT_NEAR(m.x1, c.x1, kTol) << c.name;
            EXPECT_NEAR(m.y1, c.y1, kTol) << c.name;
            EXPECT_NEAR(m.x2, c.x2, kTol) << c.name;
            EXPECT_NEAR(m.y2, c.y2, kTol) << c.name;
            break;
        case DrMozi:
            EXPECT_NEAR(m.mx1, c.x1, kTol) << c.name;
            EXPECT_NEAR(m.my1, c.y1, kTol) << c.name;
            EXPECT_NEAR(m.mx2, c.x2, kTol) << c.name;
            EXPECT_NEAR(m.my2, c.y2, kTol) << c.name;
            EXPECT_NEAR(m.kakudo, c.angle, kTol) << c.name;
            EXPECT_EQ(st.FStrList.at(m.s), QStringLiteral("t")) << c.name;
            break;
        default:
            EXPECT_NEAR(m.tx1, c.x1, kTol) << c.name;
            EXPECT_NEAR(m.ty1, c.y1, kTol) << c.name;
            break;
        }
    }
}

TEST(CopyMirror, CurvesKeepTheirShapeOnTheScreen)
{
    struct Case {
        const char* name;
        double ax1, ay1, ax2, ay2;
        double cx, cy, henpei, start, end, tilt;
        double startAfter, endAfter, tiltAfter;
    };
    // About the diagonal, the ellipse's tilt 10 becomes 2 * 45 - 10 = 80 and the angles 30 to 100
    // become -100 to -30, thus 260 to 330. For the circle, the tilt is only negated and the angles
    // take up the rest: its start direction 20 + 30 = 50 reflects to 40, which is the new end, 340
    // + 60.
    const Case cases[] = {
        {"arc about the y axis", 0, 0, 0, 10, 0, 0, 1, 0, 90, 0, 90, 180, 0},
        {"untilted ellipse about the diagonal", 0, 0, 10, 10, 2, 0, 0.5, 0, 0, 0, 0, 0, 90},
        {"elliptic arc about the diagonal", 0, 0, 10, 10, 2, 0, 0.5, 30, 100, 10, 260, 330, 80},
        {"elliptic arc about the y axis", 0, 0, 0, 10, 2, 0, 0.5, 30, 100, 10, 80, 150, 350},
        {"tilted circle about the diagonal", 0, 0, 10, 10, 2, 0, 1, 30, 100, 20, 350, 60, 340},
    };
    for (const Case& c : cases) {
        Tdrawinp st;
        Rdata arc = Circle(c.cx, c.cy, 1.5);
        arc.henpei = c.henpei;
        arc.kaisikaku = c.start;
        arc.syurokaku = c.end;
        arc.katamuki = c.tilt;
        st.Copydata_add(arc, 200);
        st.Copy_Hantenadd(c.ax1, c.ay1, c.ax2, c.ay2, 0);
        ASSERT_EQ(st.Fdata.size(), 1u) << c.name;
        const Rdata& m = st.Fdata[0];
        const Tpointdbl centre = MirrorPoint(c.cx, c.cy, c.ax1, c.ay1, c.ax2, c.ay2);
        EXPECT_NEAR(m.ex1, centre.x, kTol) << c.name;
        EXPECT_NEAR(m.ey1, centre.y, kTol) << c.name;
        EXPECT_NEAR(m.kaisikaku, c.startAfter, 1e-9) << c.name;
        EXPECT_NEAR(m.syurokaku, c.endAfter, 1e-9) << c.name;
        EXPECT_NEAR(m.katamuki, c.tiltAfter, 1e-9) << c.name;
        // Radius and flattening are compared exactly, since a reflection must not touch them.
        EXPECT_EQ(m.r, 1.5) << c.name;
        EXPECT_EQ(m.henpei, c.henpei) << c.name;
        // Every point of the outline lands on the reflection of a point of
        // the original, at the mirrored parametric angle.
        for (double t = 0; t < 360; t += 30) {
            double x = 0, y = 0;
            EllipsePoint(x, y, t, c.tilt, 1.5, 1.5 * c.henpei, c.cx, c.cy);
            const Tpointdbl image = MirrorPoint(x, y, c.ax1, c.ay1, c.ax2, c.ay2);
            const OnCurve on = Locate(m, image.x, image.y);
            // The loop goes round the full outline, also beyond the ends of an arc; the ends
            // themselves are checked against the table above.
            EXPECT_NEAR(on.off, 0, 1e-9) << c.name << " at " << t;
        }
    }
    // A circle of radius 0 has no directions.
    Tdrawinp st;
    Rdata dot = Circle(1, 1, 0);
    dot.kaisikaku = 30;
    dot.syurokaku = 60;
    st.Copydata_add(dot, 200);
    st.Copy_Hantenadd(0, 0, 0, 10, 0);
    EXPECT_EQ(st.Fdata[0].kaisikaku, 0);
    EXPECT_EQ(st.Fdata[0].syurokaku, 0);
}

TEST(CopyMirror, JournalAndMarksFollowTheFlag)
{
    // The flag does two things: it is the mark the mirrored figures receive, and 0 starts a new
    // operation while 1 joins the one under way.
    for (const uint8_t flg : {uint8_t(0), uint8_t(1)}) {
        Tdrawinp st;
        st.data_add(Line(5, 5, 6, 6)); // the operation under way
        Rdata aux = Line(1, 0, 2, 0);
        aux.typ = 9;
        st.Copydata_add(aux, 200);
        // None of these three kinds reaches the drawing, so besides the line under way only the
        // auxiliary line and the point are counted.
        for (const ZuDrawType k : {DrBox, Drboxsen, Drsankaku}) {
            Rdata r = Line(0, 0, 1, 1);
            r.ztyp = k;
            st.Copydata_add(r, 200);
        }
        st.Copydata_add(Point(1, 1, 2, 3), 200);
        st.Copy_Hantenadd(0, 0, 0, 10, flg);
        ASSERT_EQ(st.Fdata.size(), 3u) << int(flg);
        EXPECT_EQ(st.Fdata[1].typ, 9) << "a line of type 9 is mirrored like any other";
        EXPECT_EQ(st.Fdata[2].glp, 2) << "the item's own group and layer";
        EXPECT_EQ(st.Fdata[2].lay, 3);
        EXPECT_EQ(st.Fdata[1].flg, flg);
        EXPECT_EQ(st.Fdata[2].flg, flg);
        // With 0 the journal is replaced and holds the two mirrored figures; with 1 the earlier
        // entry stays in front of them, which makes three.
        ASSERT_EQ(st.FDdata.size(), flg == 0 ? 2u : 3u) << int(flg);
        EXPECT_EQ(st.FDdata.back().UndoTyp, BDel);
    }
    // Nothing to mirror: the previous operation stays undoable.
    Tdrawinp st;
    st.data_add(Line(5, 5, 6, 6));
    st.Copy_Hantenadd(0, 0, 0, 10, 0);
    ASSERT_EQ(st.FDdata.size(), 1u);
    UndoJournal(st, FlgNone);
    EXPECT_TRUE(st.Fdata.empty());
}

TEST(CopyMirror, ABadItemRefusesTheWholeMirror)
{
    Tdrawinp st;
    st.data_add(Line(5, 5, 6, 6));
    st.Copydata_add(Point(1, 1), 200);
    Rdata t = CopyText(st, QStringLiteral("t"), 0, 0, 1, 0, 0);
    // Only slot 0 exists. The valid point ahead of this text must not be placed either, and the
    // earlier operation stays in the journal.
    t.s = 3;
    st.FCopydata.push_back(t);
    EXPECT_THROW(st.Copy_Hantenadd(0, 0, 0, 10, 0), RangeError);
    EXPECT_EQ(st.Fdata.size(), 1u);
    EXPECT_EQ(st.FDdata.size(), 1u);
    EXPECT_FALSE(st.OperationPending());
}

} // namespace copy_placement_test
