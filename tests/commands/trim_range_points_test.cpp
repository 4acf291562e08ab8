// The range object's points over a range: what each mode marks on the
// collected lines and arcs, how shared ends are told apart, and the output
// records.

#include "commands/trim/range_points_object.h"

#include "model/command_settings.h"
#include "model/store_fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trim_range_points_test {

namespace {

using storetest::Circle;
using storetest::Line;

// Runs TTenHaniobj over small drawings and compares the records it emits with hand-worked points.
// A test first writes mode, divisions and output kind into the shared KomandSet2, then adds
// figures, calls KeiSan and reads TenData. Because KomandSet2 outlives a test, the fixture resets
// it before and after each one. Emission order counts as part of the result, since points are
// compared index by index.
struct Pt {
    double x, y;
};

// Angles are in degrees, and the flattening applies before the tilt. With centre (1,1), radius 2,
// angles 0 to 90, henpei 0.5 and tilt 90, the end lies at (0,1) before turning, becomes (-1,0),
// and lands on (0,1).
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

// Figures are listed in the order they are added, want in the order points come out. Only mode 1
// depends on divisions; rows of the other modes pass 2.
struct Case {
    const char* name;
    uint8_t mode;
    int divisions;
    std::vector<Rdata> figures;
    std::vector<Pt> want;
};

std::string Describe(const TRRData& out)
{
    std::string s;
    for (const Rdata& r : out)
        s += "(" + std::to_string(r.tx1) + "," + std::to_string(r.ty1) + ") ";
    return s;
}

class RangePoints : public ::testing::Test {
protected:
    void SetUp() override { model::ResetCommandSettings(); }
    void TearDown() override { model::ResetCommandSettings(); }

    // Settings must already be in KomandSet2 when this is called. The result is returned by value,
    // so it outlives the local object.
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
    // Shared ends are matched per axis: in the 0.003 row the straight distance is about 0.0042,
    // yet the ends merge and the later line's coordinates survive. A line is not matched against
    // itself, so the zero length row keeps both ends. Divisions 4 on (8,4)-(0,0) steps by (-2,-1)
    // and gives the three inner points without the ends. Crossings are not merged: three lines
    // make three pairs, hence three equal points.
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
        // Both settings are written for every row, so no row inherits a value from the one before
        // it.
        KomandSet2.TenHani_Ichi = c.mode;
        KomandSet2.TenHani_Bunkatu = c.divisions;
        const TRRData out = Run(c.figures);
        // This has to be fatal, because the loop below indexes want by the size of out. A mismatch
        // also ends the test, leaving the remaining rows unchecked.
        ASSERT_EQ(out.size(), c.want.size()) << Describe(out);
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i].ztyp, DrTen);
            // Arc ends come out of sine and cosine, where cos 90 degrees is not exactly 0, so
            // exact equality would fail. The tolerance is still far finer than the 0.003 that
            // separates merged ends.
            EXPECT_NEAR(out[i].tx1, c.want[i].x, 1e-9) << i;
            EXPECT_NEAR(out[i].ty1, c.want[i].y, 1e-9) << i;
        }
    }
}

TEST_F(RangePoints, OutputKindsGivePointsOrFullCirclesInPenAndLayerZero)
{
    for (uint8_t kind : {uint8_t(0), uint8_t(1), uint8_t(2)}) {
        SCOPED_TRACE(int(kind));
        KomandSet2.TenHani_Ichi = 0;
        KomandSet2.TenHani_Zukei = kind;
        KomandSet2.TenHani_Hankei = 2.5;
        TTenHaniobj o;
        o.Add(Line(1, 2, 3, 4, 5, 6));
        o.KeiSan();
        EXPECT_EQ(o.Ten_en(), kind);
        ASSERT_EQ(o.TenData().size(), 2u);
        // Index 1 is the line's second end, (3,4), as neither end is shared.
        const Rdata& r = o.TenData()[1];
        EXPECT_EQ(r.glp, 0);
        EXPECT_EQ(r.lay, 0);
        EXPECT_EQ(r.col, 0);
        EXPECT_EQ(r.typ, 0);
        EXPECT_EQ(r.flg, 0);
        // Kind 1 centres a circle of radius TenHani_Hankei on the point; both angles 0 with
        // flattening 1 stand for a full circle. Kinds 0 and 2 give the same point record and
        // differ only in what Ten_en reports.
        if (kind == 1) {
            EXPECT_EQ(r.ztyp, Dren);
            EXPECT_EQ(r.ex1, 3);
            EXPECT_EQ(r.ey1, 4);
            EXPECT_EQ(r.r, 2.5);
            EXPECT_EQ(r.henpei, 1);
            EXPECT_EQ(r.kaisikaku, 0);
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
    // Both ends of the line, and below both ends of the arc, start out marked. If those marks were
    // taken as ends already dealt with, fewer than two points would come out.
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
    KomandSet2.TenHani_Ichi = 1;
    KomandSet2.TenHani_Bunkatu = kMaxDivisions;
    TTenHaniobj o;
    // 101 lines of 9 999 points each pass 1 000 000.
    for (int i = 0; i < 101; ++i)
        o.Add(Line(0, i, 10, i));
    o.KeiSan();
    // Passing the cap drops the whole result instead of cutting it short, so callers have to ask
    // TooMany to tell this from an empty selection.
    EXPECT_TRUE(o.TooMany());
    EXPECT_TRUE(o.TenData().empty());

    TTenHaniobj fits;
    for (int i = 0; i < 100; ++i)
        fits.Add(Line(0, i, 10, i));
    fits.KeiSan();
    EXPECT_FALSE(fits.TooMany());
    // 100 lines times 9 999 points is 999 900, just under the cap; one more line would make 1 009
    // 899.
    EXPECT_EQ(fits.TenData().size(), 999900u);
}

TEST_F(RangePoints, ScaleZeroReadsAsOne)
{
    TTenHaniobj o;
    // The scale is 1 before any call to setscale as well. The two-line conversion divides by it,
    // so a stored 0 must not come back as 0.
    EXPECT_EQ(o.scale(), 1.0);
    o.setscale(0);
    EXPECT_EQ(o.scale(), 1.0);
    o.setscale(50);
    EXPECT_EQ(o.scale(), 50.0);
}

} // namespace

} // namespace trim_range_points_test
