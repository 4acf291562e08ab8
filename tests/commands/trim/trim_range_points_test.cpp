// The range object's points over a range: what each mode marks on the
// collected lines and arcs, how shared ends are told apart, and the output
// records.

#include "commands/trim/range_points_object.h"

#include "model/command_settings.h"
#include "model/store_fixtures.h"

#include "kernel/geometry/arcs.h"
#include "kernel/geometry/segments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace trim_range_points_test {

namespace {

using storetest::Circle;
using storetest::Line;

struct Pt {
    double x, y;
};

// Angles are in degrees. With the defaults this is a plain circular arc; henpei scales the y
// radius and tilt turns the whole shape about its centre.
Rdata Arc(double cx, double cy, double r, double a0, double a1, double henpei = 1,
          double tilt = 0)
{
    Rdata c = Circle(cx, cy, r);
    c.kaisikaku = a0;
    c.syurokaku = a1;
    c.henpei = henpei;
    c.katamuki = tilt;
    return c;
}

// The order of want matters: results are compared index by index, not as a set.
struct Case {
    const char* name;
    uint8_t mode;
    int divisions;
    std::vector<Rdata> figures;
    std::vector<Pt> want;
};

// Reads tx1 and ty1, so it suits point records only.
std::string Describe(const TRRData& out)
{
    std::string s;
    for (const Rdata& r : out)
        s += "(" + std::to_string(r.tx1) + "," + std::to_string(r.ty1) + ") ";
    return s;
}

// The mode, divisions and output kind are read from the global KomandSet2, so it is reset before
// and after each test; otherwise one test's mode would carry over into the next.
class RangePoints : public ::testing::Test {
protected:
    void SetUp() override { model::ResetCommandSettings(); }
    void TearDown() override { model::ResetCommandSettings(); }

    // The caller sets KomandSet2 before this, as the calculation takes its mode from there. The
    // result is returned by value because the object that made it ends with this function.
    static TRRData Run(const std::vector<Rdata>& figures)
    {
        TTenHaniobj o;
        for (const Rdata& f : figures)
            o.Add(f);
        o.KeiSan();
        EXPECT_EQ(o.Ichi(), 0) << "the collection is emptied";
        return o.TenData();
    }
};

TEST_F(RangePoints, EachModeMarksItsPointsInCollectionOrder)
{
    // In the corner row the first line gives only (0,0), since (10,0) is also an end of the later
    // line, which gives it. For ends 0.003 apart the later line's coordinates survive, hence
    // (5.003, 5.003). Dividing by n gives n - 1 inner points: (8,4)-(0,0) in 4 steps by (-2,-1)
    // through (6,3), (4,2) and (2,1). On the tilted ellipse arc, angle 0 is (2,0) before the turn
    // and (0,2) after it, which from the centre (1,1) is (1,3).
    const std::vector<Case> cases = {
        {"empty line ends", 0, 2, {}, {}},
        {"empty divisions", 1, 2, {}, {}},
        {"empty centres", 2, 2, {}, {}},
        {"empty arc ends", 3, 2, {}, {}},
        {"empty crossings", 4, 2, {}, {}},
        // A shared end is emitted once, by the last line that has it.
        {"corner", 0, 2, {Line(0, 0, 10, 0), Line(10, 0, 10, 10)}, {{0, 0}, {10, 0}, {10, 10}}},
        {"chain of three gives four", 0, 2,
         {Line(0, 0, 1, 0), Line(1, 0, 2, 0), Line(2, 0, 3, 0)},
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {"ends 0.003 apart are one", 0, 2, {Line(0, 0, 5, 5), Line(5.003, 5.003, 9, 0)},
         {{0, 0}, {5.003, 5.003}, {9, 0}}},
        // 5.004 - 5 falls just short of 0.004 in binary, hence 0.0041.
        {"ends 0.0041 apart are two", 0, 2, {Line(0, 0, 5, 5), Line(5.0041, 5.0041, 9, 0)},
         {{0, 0}, {5, 5}, {5.0041, 5.0041}, {9, 0}}},
        {"zero length line", 0, 2, {Line(3, 3, 3, 3)}, {{3, 3}, {3, 3}}},
        {"any other mode reads as end points", 9, 2, {Line(0, 0, 1, 0)}, {{0, 0}, {1, 0}}},
        {"line ends ignore circles", 0, 2, {Arc(0, 0, 1, 0, 90), Line(0, 0, 1, 0)},
         {{0, 0}, {1, 0}}},
        {"divisions 0 give the midpoint", 1, 0, {Line(0, 0, 10, 0)}, {{5, 0}}},
        {"divisions 1 give the midpoint", 1, 1, {Line(0, 0, 10, 0)}, {{5, 0}}},
        {"divisions 4 from the start", 1, 4, {Line(8, 4, 0, 0), Circle(0, 0, 1)},
         {{6, 3}, {4, 2}, {2, 1}}},
        {"centres of circles and arcs, not lines", 2, 2,
         {Circle(1, 2, 3), Line(0, 0, 1, 1), Arc(4, 5, 1, 0, 90)}, {{1, 2}, {4, 5}}},
        {"arc ends", 3, 2, {Arc(0, 0, 2, 0, 90), Line(0, 0, 5, 5)}, {{2, 0}, {0, 2}}},
        {"full circles give no arc ends", 3, 2,
         {Circle(0, 0, 1), Arc(0, 0, 1, 0, 360), Arc(0, 0, 1, 30, 30.0000005)}, {}},
        {"ellipse arc ends turned by its tilt", 3, 2, {Arc(1, 1, 2, 0, 90, 0.5, 90)},
         {{1, 3}, {0, 1}}},
        {"arcs meeting end to end share one point", 3, 2,
         {Arc(0, 0, 1, 0, 90), Arc(0, 0, 1, 90, 180)}, {{1, 0}, {0, 1}, {-1, 0}}},
        {"crossing", 4, 2, {Line(0, 0, 10, 10), Line(0, 10, 10, 0)}, {{5, 5}}},
        {"touching ends cross", 4, 2, {Line(0, 0, 10, 0), Line(10, 0, 10, 10)}, {{10, 0}}},
        {"collinear overlap does not cross", 4, 2, {Line(0, 0, 10, 0), Line(5, 0, 15, 0)}, {}},
        {"parallel does not cross", 4, 2, {Line(0, 0, 10, 0), Line(0, 1, 10, 1)}, {}},
        {"three lines through one point, one per pair", 4, 2,
         {Line(-1, 0, 1, 0), Line(0, -1, 0, 1), Line(-1, -1, 1, 1)}, {{0, 0}, {0, 0}, {0, 0}}},
        {"crossings ignore circles", 4, 2, {Circle(0, 0, 5), Line(-10, 0, 10, 0)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KomandSet2.TenHani_Ichi = c.mode;
        KomandSet2.TenHani_Bunkatu = c.divisions;
        const TRRData out = Run(c.figures);
        // Fatal, because the loop below indexes want by the size of out.
        ASSERT_EQ(out.size(), c.want.size()) << Describe(out);
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i].ztyp, DrTen);
            EXPECT_NEAR(out[i].tx1, c.want[i].x, 1e-9) << i;
            EXPECT_NEAR(out[i].ty1, c.want[i].y, 1e-9) << i;
        }
    }
}

TEST_F(RangePoints, OutputKindsGivePointsOrFullCirclesInPenAndLayerZero)
{
    // Only kind 1 turns the marks into circles. Kinds 0 and 2 give the same point records, and the
    // caller can tell them apart only through Ten_en().
    for (uint8_t kind : {uint8_t(0), uint8_t(1), uint8_t(2)}) {
        SCOPED_TRACE(int(kind));
        KomandSet2.TenHani_Ichi = 0;
        KomandSet2.TenHani_Zukei = kind;
        KomandSet2.TenHani_Hankei = 2.5;
        TTenHaniobj o;
        // The line is given 5 and 6 besides its ends, so the zeros expected below show that the
        // marks do not inherit them.
        o.Add(Line(1, 2, 3, 4, 5, 6));
        o.KeiSan();
        EXPECT_EQ(o.Ten_en(), kind);
        ASSERT_EQ(o.TenData().size(), 2u);
        // Index 1 is the line's second end, (3,4).
        const Rdata& r = o.TenData()[1];
        EXPECT_EQ(r.glp, 0);
        EXPECT_EQ(r.lay, 0);
        EXPECT_EQ(r.col, 0);
        EXPECT_EQ(r.typ, 0);
        EXPECT_EQ(r.flg, 0);
        if (kind == 1) {
            EXPECT_EQ(r.ztyp, Dren);
            EXPECT_EQ(r.ex1, 3);
            EXPECT_EQ(r.ey1, 4);
            EXPECT_EQ(r.r, 2.5);
            EXPECT_EQ(r.henpei, 1);
            EXPECT_EQ(r.kaisikaku, 0);
            // Equal start and end angles stand for a full circle, as in the arc-end mode, which
            // gives no ends for such a record.
            EXPECT_EQ(r.syurokaku, 0);
            EXPECT_EQ(r.katamuki, 0);
        } else {
            EXPECT_EQ(r.ztyp, DrTen);
            EXPECT_EQ(r.tx1, 3);
            EXPECT_EQ(r.ty1, 4);
        }
    }
}

TEST_F(RangePoints, WorkingMarksOfTheCallersRecordsAreNotReadOrChanged)
{
    // Marks left on the drawing's figures by other commands must not hide ends.
    Rdata a = Line(0, 0, 1, 0);
    // Each kind of figure gets its own marks: sflg1 and sflg11 on the line, eflg1 and eflg2 on the
    // arc. If the run started from them instead of from cleared ones, fewer than two ends would
    // come out.
    a.sflg1 = 1;
    a.sflg11 = 1;
    Rdata b = Arc(0, 0, 1, 0, 90);
    b.eflg1 = 1;
    b.eflg2 = 1;
    KomandSet2.TenHani_Ichi = 0;
    EXPECT_EQ(Run({a}).size(), 2u);
    KomandSet2.TenHani_Ichi = 3;
    EXPECT_EQ(Run({b}).size(), 2u);
    EXPECT_EQ(a.sflg1, 1);
}

TEST_F(RangePoints, ARunPastTheCapGivesNothingAndSaysSo)
{
    // One line divided this finely gives 9 999 points, so 100 lines make 999 900 and still fit,
    // while 101 make 1 009 899 and do not.
    KomandSet2.TenHani_Ichi = 1;
    KomandSet2.TenHani_Bunkatu = kMaxDivisions;
    TTenHaniobj o;
    // 101 lines of 9 999 points each pass 1 000 000.
    for (int i = 0; i < 101; ++i)
        o.Add(Line(0, i, 10, i));
    o.KeiSan();
    EXPECT_TRUE(o.TooMany());
    // Past the cap the result is all or nothing: no shortened list is handed out, and TooMany()
    // tells this apart from an empty selection.
    EXPECT_TRUE(o.TenData().empty());

    TTenHaniobj fits;
    for (int i = 0; i < 100; ++i)
        fits.Add(Line(0, i, 10, i));
    fits.KeiSan();
    EXPECT_FALSE(fits.TooMany());
    EXPECT_EQ(fits.TenData().size(), 999900u);
}

// Every pair compared, later figures first: the result the pruned passes
// must give, point for point and in the same order.
std::vector<Pt> PlainRangePoints(const std::vector<Rdata>& f, uint8_t mode)
{
    std::vector<Pt> out;
    const size_t n = f.size();
    // The tolerance is strict and holds for each axis on its own, so it is a square, not a circle:
    // points 0.003 apart in both x and y are about 0.0042 apart, yet count as one under 0.004.
    auto near = [](double ax, double ay, double bx, double by, double tol) {
        return std::fabs(ax - bx) < tol && std::fabs(ay - by) < tol;
    };
    auto arcEnds = [](const Rdata& a) {
        return ArcEndPoints(a.ex1, a.ey1, a.r, a.kaisikaku, a.syurokaku, a.katamuki, a.henpei);
    };
    for (size_t i = 0; i < n; ++i) {
        const Rdata& a = f[i];
        if (mode == 4 && a.ztyp == DrSen) {
            // Looking only at later figures takes each pair once, and going down from the last
            // fixes the order of a line's crossings. The loop cannot wrap below zero, as j stops
            // at i.
            for (size_t j = n - 1; j > i; --j) {
                const Rdata& b = f[j];
                double x = 0, y = 0;
                if (b.ztyp == DrSen &&
                    SegIntersectTol(x, y, a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2))
                    out.push_back({x, y});
            }
        } else if (mode == 0 && a.ztyp == DrSen) {
            // s and e say that the start or the end is repeated by some later line, which will
            // then give the point itself. Both ends of the other line are tried, since lines may
            // meet drawn in either direction.
            bool s = false, e = false;
            for (size_t j = n - 1; j > i; --j) {
                const Rdata& b = f[j];
                if (b.ztyp != DrSen)
                    continue;
                s = s || near(a.x1, a.y1, b.x1, b.y1, 0.004) || near(a.x1, a.y1, b.x2, b.y2, 0.004);
                e = e || near(a.x2, a.y2, b.x1, b.y1, 0.004) || near(a.x2, a.y2, b.x2, b.y2, 0.004);
            }
            if (!s)
                out.push_back({a.x1, a.y1});
            if (!e)
                out.push_back({a.x2, a.y2});
        } else if (mode == 3 && a.ztyp == Dren) {
            const double span = std::fabs(a.kaisikaku - a.syurokaku);
            // Arcs with no span or with exactly 360 degrees are closed and give no ends.
            if (!(span > 1e-6) || span == 360)
                continue;
            const TpointDblDbl ae = arcEnds(a);
            bool s = false, e = false;
            for (size_t j = n - 1; j > i; --j) {
                // Only the record kind is tested here, not the span, so a later full circle still
                // hides an arc end that falls on its own start point. The pruned pass has to agree
                // on this too.
                if (f[j].ztyp != Dren)
                    continue;
                const TpointDblDbl be = arcEnds(f[j]);
                // Arc ends must agree ten times more closely than line ends: 0.0004 against 0.004.
                s = s || near(ae.x1, ae.y1, be.x1, be.y1, 0.0004) ||
                    near(ae.x1, ae.y1, be.x2, be.y2, 0.0004);
                e = e || near(ae.x2, ae.y2, be.x1, be.y1, 0.0004) ||
                    near(ae.x2, ae.y2, be.x2, be.y2, 0.0004);
            }
            if (!s)
                out.push_back({ae.x1, ae.y1});
            if (!e)
                out.push_back({ae.x2, ae.y2});
        }
    }
    return out;
}

// Short strokes on a coarse lattice (so ends meet, nearly meet and cross
// often), a few long lines across the sheet, arcs sharing ends, full circles
// and points among them.
std::vector<Rdata> RandomRangeDrawing(uint32_t seed, int n)
{
    // The seed fixes the sequence of the generator. The expected and the actual result are both
    // computed from the same returned drawing, so the comparison does not depend on the particular
    // values drawn.
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> lattice(0, 60), pick(0, 99);
    // The jitter reaches 0.005 either way, just past the 0.004 tolerance, so that some
    // neighbouring ends merge and others stay apart.
    std::uniform_real_distribution<double> jitter(-0.005, 0.005), ang(0, 360), any(0, 120);
    std::vector<Rdata> out;
    for (int i = 0; i < n; ++i) {
        const int k = pick(rng);
        const double x = lattice(rng) * 2.0, y = lattice(rng) * 2.0;
        if (k < 60) {
            // Each step is one of -4, -2, 0, 2 and 4; when both are 0 the stroke is a stub of
            // almost no length.
            const double dx = (lattice(rng) % 5 - 2) * 2.0, dy = (lattice(rng) % 5 - 2) * 2.0;
            // k below 20 shifts the start in x and an odd k shifts the end in y, so many strokes
            // keep exact lattice ends.
            out.push_back(Line(x + (k < 20 ? jitter(rng) : 0), y, x + dx, y + dy + jitter(rng) * (k % 2)));
        } else if (k < 65) {
            out.push_back(Line(any(rng), any(rng), any(rng), any(rng)));
        } else if (k < 90) {
            // Both angles are multiples of 45 from 0 to 315, so arcs often share ends. When the
            // two are equal the record is a closed circle, which exercises the span check.
            const double a0 = std::floor(ang(rng) / 45) * 45, a1 = std::floor(ang(rng) / 45) * 45;
            out.push_back(Arc(x, y, 2.0 * (1 + lattice(rng) % 3), a0, a1));
        } else if (k < 95) {
            out.push_back(Circle(x, y, 3));
        } else {
            // Points give nothing in the compared modes, but they take up places in the
            // collection, so figure indices and line or arc indices differ.
            Rdata p;
            p.ztyp = DrTen;
            p.tx1 = x;
            p.ty1 = y;
            out.push_back(p);
        }
    }
    return out;
}

TEST_F(RangePoints, PrunedPairPassesGiveThePlainResultOnRandomDrawings)
{
    // These are the modes that compare figures pair by pair; division points and centres depend on
    // one figure alone.
    for (const uint8_t mode : {uint8_t(0), uint8_t(3), uint8_t(4)})
        for (const uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " seed " + std::to_string(seed));
            KomandSet2.TenHani_Ichi = mode;
            const std::vector<Rdata> f = RandomRangeDrawing(seed, 1500);
            const std::vector<Pt> want = PlainRangePoints(f, mode);
            const TRRData got = Run(f);
            ASSERT_EQ(got.size(), want.size());
            // Guards against a drawing with so few results that agreement would prove little.
            ASSERT_GT(want.size(), 100u);
            for (size_t i = 0; i < want.size(); ++i) {
                // Equality is exact: the pruned pass must do the same arithmetic on the same
                // operands and keep the surviving point, not merely one within the tolerance.
                ASSERT_EQ(got[i].tx1, want[i].x) << i;
                ASSERT_EQ(got[i].ty1, want[i].y) << i;
            }
        }
}

TEST_F(RangePoints, ScaleZeroReadsAsOne)
{
    TTenHaniobj o;
    EXPECT_EQ(o.scale(), 1.0);
    // The two-line conversion divides spacing and protrusion by the scale, so a stored 0 must
    // never reach it as 0.
    o.setscale(0);
    EXPECT_EQ(o.scale(), 1.0);
    o.setscale(50);
    EXPECT_EQ(o.scale(), 50.0);
}

} // namespace

} // namespace trim_range_points_test
