// The polygon range: the inside test of a probe against the polygon's edges
// and the probes of each kind on their own; the marking and unmarking passes
// over a drawing; and the modes driven through the canvas's mouse dispatch:
// vertices, rubber edges, closing, the single toggle, the back button, the
// redraw and the cancel.

#include "canvas/slots/curve_slots.h"
#include "canvas/slots/selection_slots.h"
#include "commands/curves/free_curve_builder.h"
#include "commands/polygon_range/polygon_inside.h"
#include "commands/polygon_range/polygon_marking.h"
#include "commands/polygon_range/polygon_range.h"

#include "commands/select/select_fixture.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace polygon_range_test {

namespace {

using namespace selecttest;

// The edge records of a closed polygon through `pts`, as the polygon holder
// makes them.
std::vector<Rdata> Edges(std::initializer_list<std::pair<double, double>> pts)
{
    // The holder lives for this call alone. The edges go back by value, so a test can change
    // entries of its vector without touching a holder.
    TSupuLineobj p;
    for (auto [x, y] : pts)
        p.Add(x, y);
    // Without this call there would be vertices but no edge records. For n vertices it leaves n +
    // 1 records, entry 0 and the edges 1 to n, the last of them running back to vertex 1.
    p.TakakuKeisan();
    return p.SenHozonData;
}

// Both ways of asking, with and without partial inclusion, go through the same probe, a segment
// given by its two ends. A point is asked as a segment whose ends coincide.
bool InsidePolygon(const std::vector<Rdata>& edges, bool partial, TpointDblDbl s)
{
    // The count passed is that of the edges and not of the records, since entry 0 is no edge. The
    // U has 8 vertices, so 9 records and a count of 8, which is also the index of its last edge.
    return Hanipg_SenNaiHantei(edges, static_cast<int>(edges.size()) - 1, partial, s.x1, s.y1,
                               s.x2, s.y2);
}

// A U open at the top: the notch runs from x 40 to 60 down to y 40.
const std::vector<Rdata> kU =
    Edges({{20, 20}, {80, 20}, {80, 80}, {60, 80}, {60, 40}, {40, 40}, {40, 80}, {20, 80}});

// ---- The polygon holder ----

TEST(SupuLineObj, KeepsOneBasedVerticesAndClosesThemIntoEdges)
{
    TSupuLineobj p;
    p.Add(1, 2);
    p.Add(3, 4);
    p.Add(5, 6);
    // The count is one less than the length of the coordinate arrays, because index 0 holds a zero
    // and vertex k sits at index k. Loops over the vertices run from 1 to kazu inclusive.
    EXPECT_EQ(p.kazu, 3);
    EXPECT_EQ(p.Sp_X, (std::vector<double>{0, 1, 3, 5}));
    EXPECT_EQ(p.Sp_Y, (std::vector<double>{0, 2, 4, 6}));

    p.TakakuKeisan();
    ASSERT_EQ(p.SenHozonData.size(), 4u);
    const auto ends = [&](int j) { return EndsOf(p.SenHozonData[static_cast<size_t>(j)]); };
    EXPECT_EQ(ends(0), (Ends{0, 0, 1, 2})) << "no edge, never read";
    EXPECT_EQ(ends(1), (Ends{1, 2, 3, 4}));
    EXPECT_EQ(ends(2), (Ends{3, 4, 5, 6}));
    EXPECT_EQ(ends(3), (Ends{5, 6, 1, 2})) << "the closing edge";
    for (const Rdata& e : p.SenHozonData) {
        EXPECT_EQ(e.ztyp, DrSen);
        EXPECT_EQ(e.flg, 0);
    }

    // Taking a vertex back shortens the arrays along with the count: two vertices leave three
    // entries. When the last vertex goes, the zero at index 0 goes too, so an empty holder has
    // empty arrays and not arrays of length one.
    p.Back();
    EXPECT_EQ(p.kazu, 2);
    EXPECT_EQ(p.Sp_X.size(), 3u);
    p.Back();
    p.Back();
    EXPECT_EQ(p.kazu, 0);
    EXPECT_TRUE(p.Sp_X.empty());
    p.Back(); // nothing left: stays empty
    EXPECT_EQ(p.kazu, 0);
    // The first vertex after emptying has to bring the zero at index 0 back. Otherwise 7 would
    // land at index 0 and the one-based numbering would be off.
    p.Add(7, 8);
    EXPECT_EQ(p.Sp_X, (std::vector<double>{0, 7}));
}

// ---- The inside test ----

struct InsideCase {
    const char* what;
    TpointDblDbl probe;
    bool whole;   // without partial inclusion
    bool partial; // with it
};

// The ray to the right decides for each end: from (30, 50) it meets the sides at x 40, 60 and 80,
// three and so inside; from (50, 50) it meets 60 and 80, two and so outside. Without partial
// inclusion both ends must be inside, and what lies between them is not asked, hence the first
// row. With it, one end inside or an edge crossed is enough.
TEST(PolygonInside, ProbesAgainstAConcavePolygon)
{
    const InsideCase cases[] = {
        {"both ends in the arms, crossing the notch", {30, 60, 70, 60}, true, true},
        {"wholly in the base", {30, 30, 70, 30}, true, true},
        {"both ends outside, crossing", {10, 30, 90, 30}, false, true},
        {"one end inside", {30, 30, 90, 30}, false, true},
        {"in the notch, touching nothing", {45, 50, 55, 60}, false, false},
        {"wholly outside", {0, 0, 10, 10}, false, false},
        {"point inside", {30, 50, 30, 50}, true, true},
        {"point in the notch", {50, 50, 50, 50}, false, false},
        {"point outside", {90, 50, 90, 50}, false, false},
    };
    for (const InsideCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(InsidePolygon(kU, false, c.probe), c.whole);
        EXPECT_EQ(InsidePolygon(kU, true, c.probe), c.partial);
    }
}

TEST(PolygonInside, RaysThroughVerticesAndAlongEdgesCountEdgeByEdge)
{
    // The ray from (30, 40) runs along the notch's floor (parallel: no
    // crossing) and through the vertices (60, 40) and (40, 40), where it
    // meets the notch's sides; then it crosses the right side: three.
    EXPECT_TRUE(InsidePolygon(kU, false, {30, 40, 30, 40}));
    // Through the apex of a diamond the ray meets both edges there: even.
    const auto diamond = Edges({{0, -10}, {10, 0}, {0, 10}, {-10, 0}});
    // The two edges meeting at (10, 0) are both counted, which makes two, so the answer is outside
    // although the point lies within the diamond. The expectation pins this counting rule and not
    // the geometry.
    EXPECT_FALSE(InsidePolygon(diamond, false, {-5, 0, -5, 0}));
    // One unit higher the ray passes the corner and meets a single edge, at x 9. The count is odd
    // and the probe is inside.
    EXPECT_TRUE(InsidePolygon(diamond, false, {-5, 1, -5, 1}));
}

TEST(PolygonInside, OnlyLineEntriesOneToCountAreEdges)
{
    // A square of side 10. From its middle (5, 5) the ray to the right meets one edge, the side at
    // x 10, so one edge counted too many or too few turns the answer round.
    auto edges = Edges({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // Entry 0 runs from the origin to vertex 1 and is never an edge.
    edges[0] = storetest::Line(5, -100, 5, 100);
    EXPECT_TRUE(InsidePolygon(edges, false, {5, 5, 5, 5}));
    // An entry of another kind takes no part.
    edges[2].ztyp = Dren;
    // Entry 2 is the side from (10, 0) to (10, 10), the one the ray meets. Once its kind is no
    // longer a line, no crossing is left and the probe is outside.
    EXPECT_FALSE(InsidePolygon(edges, false, {5, 5, 5, 5}));
    // A count beyond the entries reads no further.
    EXPECT_FALSE(Hanipg_SenNaiHantei(edges, 99, false, 5, 5, 5, 5));
    // Without any records the answer is no, even with partial inclusion and a count of 3.
    EXPECT_FALSE(Hanipg_SenNaiHantei({}, 3, true, 5, 5, 6, 6));
}

TEST(PolygonInside, TheBoundingBoxCoversEveryEdgeButEntryZero)
{
    double x1 = 7, y1 = 7, x2 = 7, y2 = 7;
    // With no edges the function reports failure and leaves the caller's four values as they were,
    // so they must not be used unless it returned true.
    EXPECT_FALSE(Hanipg_MinMax({}, x1, y1, x2, y2));
    EXPECT_EQ(x1, 7);
    // Entry 0 starts at the origin. Had it been taken in, the lowest y would be 0 and not 2.
    ASSERT_TRUE(Hanipg_MinMax(Edges({{5, 8}, {-3, 2}, {4, 12}}), x1, y1, x2, y2));
    EXPECT_EQ((Ends{x1, y1, x2, y2}), (Ends{-3, 2, 5, 12}));
}

// ---- The probes ----

Rdata ArcRecord(double s, double e, double henpei = 1, double katamuki = 0)
{
    // The base is a circle of radius 10 round (50, 50), so its square runs from 40 to 60 both ways
    // and the expected probes can be read off. Angles are in degrees, and equal start and end
    // angles of 0 stand for the full circle.
    Rdata a = Circle(50, 50, 10);
    a.kaisikaku = s;
    a.syurokaku = e;
    a.henpei = henpei;
    a.katamuki = katamuki;
    return a;
}

// A figure is judged by two probes, and first and second are the ends expected for them. The two
// switches name the pass: marking or unmarking, with or without partial inclusion.
struct ProbeCase {
    const char* what;
    Rdata figure;
    bool unmarking, partial;
    Ends first, second;
};

TEST(PolygonProbes, CirclesArcsAndEllipsesByPass)
{
    const Ends square{40, 40, 60, 60};
    // A probe that must not decide is put at a single point far from the drawing, where no polygon
    // of these tests reaches. The slot is still filled, so the caller can ask both probes in the
    // same way.
    const Ends none{-10000, -10000, -10000, -10000};
    // The chord joins the arc's ends: 0 degrees gives (60, 50) and 90 degrees gives (50, 60). It
    // is taken on the circle even when the arc is flattened.
    const Ends chord{60, 50, 50, 60}; // 0 to 90 degrees on the circle
    // With a flatness of 0.5 the half height is 10 * 0.5 = 5, so the second box runs from 45 to 55
    // in y. A figure that counts as standing has the two directions exchanged, and the rows at 280
    // and 281 degrees show where that stops.
    const ProbeCase cases[] = {
        {"full circle", ArcRecord(0, 0), false, true, square, square},
        {"flat ellipse", ArcRecord(0, 0, 0.5), false, false, square, {40, 45, 60, 55}},
        {"flat ellipse standing up", ArcRecord(0, 0, 0.5, 90), false, false, square,
         {45, 40, 55, 60}},
        {"tilt 280 counts as standing", ArcRecord(0, 0, 0.5, 280), false, false, square,
         {45, 40, 55, 60}},
        {"tilt 281 does not", ArcRecord(0, 0, 0.5, 281), false, false, square,
         {40, 45, 60, 55}},
        {"nearly whole, partial", ArcRecord(10, 10.0005), false, true, none, square},
        {"arc", ArcRecord(0, 90), false, false, square, chord},
        {"arc, partial: chord alone", ArcRecord(0, 90), false, true, none, chord},
        {"arc of a flat ellipse: chord on the circle", ArcRecord(0, 90, 0.5), false, false,
         square, chord},
        {"unmarking an ellipse: square alone", ArcRecord(0, 0, 0.5), true, true, square, square},
        {"unmarking an arc", ArcRecord(0, 90), true, true, square, chord},
    };
    for (const ProbeCase& c : cases) {
        SCOPED_TRACE(c.what);
        TpointDblDbl a{}, b{};
        ASSERT_TRUE(PolygonProbes(c.figure, c.unmarking, c.partial, a, b));
        EXPECT_EQ((Ends{a.x1, a.y1, a.x2, a.y2}), c.first);
        // The second probe may hold ends worked out from angles, so it is compared with a
        // tolerance. The first holds plain sums of the centre and radius, or the far point, and is
        // compared exactly.
        EXPECT_NEAR(b.x1, c.second[0], 1e-9);
        EXPECT_NEAR(b.y1, c.second[1], 1e-9);
        EXPECT_NEAR(b.x2, c.second[2], 1e-9);
        EXPECT_NEAR(b.y2, c.second[3], 1e-9);
    }
}

TEST(PolygonProbes, TextsGoByTheirBaseLinePointsByThemselves)
{
    Tdrawinp store;
    Rdata t = storetest::Text(store, QStringLiteral("x"));
    TpointDblDbl a{}, b{};
    ASSERT_TRUE(PolygonProbes(t, false, true, a, b));
    EXPECT_EQ((Ends{a.x1, a.y1, a.x2, a.y2}), (Ends{1, 2, 10, 2}));
    EXPECT_EQ((Ends{b.x1, b.y1, b.x2, b.y2}), (Ends{1, 2, 10, 2}));
    ASSERT_TRUE(PolygonProbes(Point(3, 4), false, true, a, b));
    EXPECT_EQ((Ends{a.x1, a.y1, a.x2, a.y2}), (Ends{3, 4, 3, 4}));
    Rdata other{};
    other.ztyp = DrBox;
    // A kind that has no probes is refused by the return value. Callers have to check it before
    // using a and b.
    EXPECT_FALSE(PolygonProbes(other, false, false, a, b));
}

// ---- The marking passes ----

inline constexpr QRgb kBlue = 0x0000FFu; // FSentakucol2 0xFF0000 as a pixel

// Adds the polygon to the selection tests' canvas and lets a test set it directly, without mouse
// clicks. The marking functions can then be called on their own.
struct PolygonFixture : SelectFixture {
    void SetUp() override
    {
        SelectFixture::SetUp();
        box->FButonType = dtHanipg;
        box->FSentakucol2 = 0xFF0000;
    }
    TSupuLineobj& polygon() { return *SupuLine(*box); }
    void setPolygon(std::initializer_list<std::pair<double, double>> pts)
    {
        // Emptied first, as vertices left from an earlier polygon would otherwise join the new
        // ones. The edges are made last, because the marking passes judge by edges and not by
        // vertices.
        polygon().Cls();
        for (auto [x, y] : pts)
            polygon().Add(x, y);
        polygon().TakakuKeisan();
    }
    void setU()
    {
        setPolygon({{20, 20}, {80, 20}, {80, 80}, {60, 80}, {60, 40}, {40, 40}, {40, 80},
                    {20, 80}});
    }
};

using PolygonMarking = PolygonFixture;

TEST_F(PolygonMarking, MarksWhatLiesInsideAndShowsItAtOnce)
{
    setU();
    const int acrossNotch = add(Line(30, 60, 70, 60));
    const int crossing = add(Line(10, 30, 90, 30));
    const int inNotch = add(Point(50, 50));
    const int pointIn = add(Point(30, 50));
    const int text = addText(25, 70, 35, 70); // its frame may reach out: the base line counts
    const int circle = add(Circle(70, 30, 5));
    const int arc = add(Arc(50, 30, 15, 0, 180)); // square pokes out, chord is inside

    // The arc's square reaches from y 15 to 45 and so leaves the U, which starts at y 20. Its
    // chord from (65, 30) to (35, 30) lies in the base, and that second probe is enough to mark
    // it.
    Hanipg_Sentaku(*box, false);
    EXPECT_EQ(marked(), (std::set<int>{acrossNotch, pointIn, text, circle, arc}));
    EXPECT_EQ(fig(crossing).flg, 0);
    EXPECT_EQ(fig(inNotch).flg, 0);
    EXPECT_TRUE(box->FHaniAka_Cyu);
    EXPECT_EQ(at(35, 60), kRed) << "drawn in the selected look";
    EXPECT_NE(at(15, 30), kRed);

    // A second pass over the same drawing adds to the marks of the first. The point in the notch
    // has no extent to cross an edge with, so partial inclusion cannot bring it in.
    Hanipg_Sentaku(*box, true);
    EXPECT_EQ(fig(crossing).flg, FlgMarked) << "partial inclusion takes crossing lines";
    EXPECT_EQ(fig(inNotch).flg, 0) << "but changes nothing for points";
}

// Runs one marking and one unmarking pass with the switch for the other drawing path on. Both the
// flags and the pixels are asked, since that path has to repaint the line in red and then back in
// green.
TEST_F(PolygonMarking, TheSecondBackEndMarksTheSameAndShowsThem)
{
    box->FDi2D_han = true;
    setU();
    const int inside = add(Line(30, 60, 70, 60));
    add(Line(10, 30, 90, 30));
    Hanipg_Sentaku(*box, false);
    EXPECT_EQ(marked(), std::set<int>{inside});
    EXPECT_EQ(at(35, 60), kRed);
    Hanipg_Kaijo(*box, false);
    EXPECT_TRUE(marked().empty());
    EXPECT_EQ(at(35, 60), kGreen);
}

TEST_F(PolygonMarking, PartialInclusionJudgesAnArcByItsChord)
{
    setPolygon({{0, 0}, {100, 0}, {100, 45}, {0, 45}});
    const int chordCrosses = add(Arc(50, 50, 10, 0, 270)); // (60, 50) out, (50, 40) in
    const int squareInside = add(Arc(50, 20, 10, 0, 90));
    // The first arc's square, 40 to 60 in both directions, passes the polygon's top at y 45, and
    // its chord has one end out. So it stays out here and comes in with partial inclusion, where
    // one end is enough.
    Hanipg_Sentaku(*box, false);
    EXPECT_EQ(marked(), std::set<int>{squareInside});
    Hanipg_Sentaku(*box, true);
    EXPECT_EQ(marked(), (std::set<int>{chordCrosses, squareInside}));
}

TEST_F(PolygonMarking, TheObliqueFilterTakesOnlyLinesOffTheAxes)
{
    setPolygon({{0, 0}, {200, 0}, {200, 100}, {0, 100}});
    TSyoukyoTyp& f = box->SunPo.SyoukyoTyp;
    f.set(SakNanameSen);
    f.reset(SakSen); // no matter: the oblique switch decides for lines
    const auto lineAt = [&](double degrees) {
        const double a = degrees * 0.017453292519943295;
        // The lines are 40 long from the middle of a polygon 200 by 100, so none can leave it: the
        // direction alone decides. The factor above is pi / 180.
        return add(Line(100, 50, 100 + 40 * std::cos(a), 50 + 40 * std::sin(a)));
    };
    // Just past each band limit: the limits themselves count as oblique.
    const std::pair<double, bool> cases[] = {
        {10.001, true},  {9.9, false},  {45, true},       {85, false},  {100.001, true},
        {180, false},    {190.001, true}, {355, false},   {349.999, true}};
    std::set<int> expected;
    for (auto [deg, oblique] : cases) {
        const int i = lineAt(deg);
        if (oblique)
            expected.insert(i);
    }
    // Lines within ten degrees of an axis are left out, in each direction round the circle: 9.9,
    // 85, 180 and 355 fail, while 10.001, 100.001, 190.001 and 349.999 pass.
    Hanipg_Sentaku(*box, false);
    EXPECT_EQ(marked(), expected);
}

TEST_F(PolygonMarking, LayersThatCannotBeEditedAreNeverTouched)
{
    setU();
    const int hidden = add(Line(25, 25, 30, 25, 1, 2));
    const int shown = add(Line(25, 30, 30, 30, 1, 3));
    // The two lines lie in group 1 on layers 2 and 3, well inside the U, so only the layer state
    // can keep them from being changed.
    store().FRead_Check[1][2] = LayerHidden;
    store().FRead_Check[1][3] = LayerDisplayOnly;
    // Marked by hand, because a marking pass would not do it on this layer. The unmarking pass
    // below then has a mark it could wrongly take off.
    fig(shown).flg = FlgMarked;
    Hanipg_Sentaku(*box, false);
    EXPECT_EQ(fig(hidden).flg, 0);
    Hanipg_Kaijo(*box, false);
    EXPECT_EQ(fig(shown).flg, FlgMarked);
}

TEST_F(PolygonMarking, APassSetsTheShownFlagWhenItMarksAndNeverClearsIt)
{
    setU();
    TSyoukyoTyp& f = box->SunPo.SyoukyoTyp;
    const int line = add(Line(25, 30, 35, 30));
    // Starts off, so that finding it on afterwards proves that the pass which marked the line has
    // set it.
    box->FHaniAka_Cyu = false;
    Hanipg_Sentaku(*box, false);
    EXPECT_EQ(marked(), std::set<int>{line});
    EXPECT_TRUE(box->FHaniAka_Cyu);

    // Passes that mark nothing, for every reason there is, keep the marks
    // shown from the first one known.
    store().All_clear();
    const int text = addText(25, 30, 35, 30, QStringLiteral("abc"));
    f.set(SakMoziMei);
    // The filter text is not contained in "abc", so the text is refused although it lies inside.
    // The flag still has to stay on from the first pass.
    box->SunPo.MoziRetu3 = QStringLiteral("\"xyz\"");
    Hanipg_Sentaku(*box, false); // a text refused by its content
    EXPECT_EQ(fig(text).flg, 0);
    EXPECT_TRUE(box->FHaniAka_Cyu);
    f.reset(SakMoziMei);
    f.reset(SakMozi);
    Hanipg_Sentaku(*box, false); // its kind switched off
    EXPECT_TRUE(box->FHaniAka_Cyu);
    store().All_clear();
    add(Line(25, 30, 35, 30));
    f.reset(SakLcol1);
    Hanipg_Sentaku(*box, false); // a line refused by its pen
    EXPECT_TRUE(box->FHaniAka_Cyu);
    EXPECT_TRUE(marked().empty());

    // Nothing shown and nothing marked: the flag stays off.
    box->FHaniAka_Cyu = false;
    // The drawing still holds just the line whose pen is switched off, so this pass marks nothing
    // and must not turn the flag on.
    Hanipg_Sentaku(*box, false);
    EXPECT_FALSE(box->FHaniAka_Cyu);
}

TEST_F(PolygonMarking, UnmarkingTakesMarksOffInsideUnderTheFilter)
{
    setU();
    const int line = add(Line(25, 30, 35, 30));
    const int point = add(Point(30, 50));
    const int outside = add(Line(150, 30, 160, 30));
    const int ellipse = add(Circle(70, 30, 5));
    fig(ellipse).henpei = 2; // its true extent pokes out; the square of r does not
    for (int i : {line, point, outside, ellipse})
        fig(i).flg = FlgMarked;
    // Set to a value other than 0, so the check below shows that unmarking resets this field as
    // well as flg.
    fig(line).Pflg = 2;
    box->SunPo.SyoukyoTyp.reset(SakLTen(3)); // the point colour filter is not asked
    box->FHaniAka_Cyu = true;

    Hanipg_Kaijo(*box, false);
    EXPECT_EQ(marked(), std::set<int>{outside});
    EXPECT_EQ(fig(line).Pflg, 0);
    EXPECT_TRUE(box->FHaniAka_Cyu) << "left alone";
    EXPECT_EQ(at(30, 30), kGreen) << "drawn in its own colour";

    // No line loses its mark while lines are off, oblique or not.
    fig(line).flg = FlgMarked;
    box->SunPo.SyoukyoTyp.reset(SakSen);
    // When marking, the oblique switch decides for lines even with lines switched off. When
    // unmarking it does not, so this line keeps its mark with the oblique switch on.
    box->SunPo.SyoukyoTyp.set(SakNanameSen);
    Hanipg_Kaijo(*box, false);
    EXPECT_EQ(fig(line).flg, FlgMarked);
}

TEST_F(PolygonMarking, NothingHappensWithoutFiguresOrPolygon)
{
    setU();
    box->FHaniAka_Cyu = true;
    Hanipg_Sentaku(*box, false); // empty drawing
    EXPECT_TRUE(box->FHaniAka_Cyu);
    const int line = add(Line(25, 30, 35, 30));
    // Takes the polygon away altogether. The line lies inside the U set above and would have been
    // marked, so its untouched flag shows that the pass ends without a polygon. After this,
    // polygon() must not be called.
    box->MySpline.reset();
    Hanipg_Sentaku(*box, false);
    EXPECT_EQ(fig(line).flg, 0);
}

// ---- The modes through the canvas ----

const QString kPrompt = QStringLiteral(
    u"範囲左ｸﾘｯｸ指示　範囲確定は3点目以降で右ｸﾘｯｸ[2点目指示の時に右ｸﾘｯｸで範囲ｷｬﾝｾﾙ　/個別選択 右ｸﾘｯｸで選択・解除]");

constexpr ShiftState kL = ssLeft, kSL = ssLeft | ssShift, kCL = ssLeft | ssCtrl, kR = ssRight,
                     kSR = ssRight | ssShift, kCR = ssRight | ssCtrl;

// Drives the modes as a user would, with mouse events in pixels made from world coordinates.
// Picking a single figure is replaced by a stub that records its call, so these tests do not
// depend on the real hit test.
struct PolygonMode : PolygonFixture {
    struct Pick {
        int calls = 0;
        bool texts = false;
        Tpointdbl at{};
        bool result = false;
    } pick;

    void SetUp() override
    {
        PolygonFixture::SetUp();
        // Stands in for the search under the pointer. It reports figure 0 or, without a hit, -1,
        // as pick.result says. It captures the fixture, so it must not be called after the test
        // has ended.
        services.selection().HaniSentaku_Hit = [this](TcadBox&, int32_t& No, bool texts, double X,
                                          double Y) {
            ++pick.calls;
            pick.texts = texts;
            pick.at = {X, Y};
            No = pick.result ? 0 : -1;
            return pick.result;
        };
    }

    int px(double x) const { return box->WorldToPixelX(x); }
    int py(double y) const { return box->WorldToPixelY(y); }
    void move(double x, double y, ShiftState s = 0) { box->MouseMove(s, px(x), py(y)); }
    // The pointer moves there, then presses and lets go with `s`.
    void click(double x, double y, ShiftState s = kL)
    {
        const MouseButton b = s.has(ssRight) ? MouseButton::Right : MouseButton::Left;
        // The move comes first because the rubber edges follow the pointer. A press without it
        // would meet edges still drawn to the previous place.
        move(x, y);
        box->MouseDown(b, s, px(x), py(y));
        box->MouseUp(b, 0, px(x), py(y));
    }
    void clicks(std::initializer_list<std::pair<double, double>> pts, ShiftState s = kL)
    {
        for (auto [x, y] : pts)
            click(x, y, s);
    }
    // A deep copy, so later painting into the buffer cannot change a picture kept for comparison.
    QImage shot() const { return box->backBuffer.copy(); }
};

TEST_F(PolygonMode, ATriangleMarksWhatItHoldsAndLeavesNoOutline)
{
    for (Sbuttontype mode : {dtHanipg, dtHanipgc, dthanipgm}) {
        SCOPED_TRACE(mode);
        // The three modes share one canvas. Cancelling, emptying the drawing and blackening the
        // buffer give each round the same start, and the picture comparison at the end needs that.
        box->All_Esc(false);
        box->FButonType = mode;
        store().All_clear();
        box->backBuffer.fill(canvastest::kBlack);
        const int inside = add(Line(40, 30, 50, 30));
        const int outside = add(Line(140, 30, 150, 30));
        const QImage clean = shot();

        click(20, 20);
        EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
        EXPECT_TRUE(flush().empty());
        click(100, 20);
        EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
        EXPECT_FALSE(box->FpgHani_Han);
        EXPECT_EQ(flush(), std::vector<int>{119});
        // The closing press also places the third vertex. At y 30 the triangle then reaches from
        // about x 26.7 to 93.3, which holds the line from 40 to 50.
        click(60, 80, kR);
        EXPECT_EQ(marked(), std::set<int>{inside});
        EXPECT_EQ(fig(outside).flg, 0);
        EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
        EXPECT_EQ(polygon().kazu, 0);
        EXPECT_EQ(flush(), std::vector<int>{106});
        EXPECT_EQ(box->FButonType, mode) << "ready for the next polygon";
        // The outline is painted away; only the selected line is left.
        QImage expected = clean;
        // The last pixel, at x 50, is left out, as the line is drawn without its end point.
        for (int x = px(40); x < px(50); ++x)
            expected.setPixel(x, py(30), 0xFFFF0000u);
        EXPECT_EQ(shot(), expected);
    }
}

TEST_F(PolygonMode, TheSecondVertexDecidesBetweenMarkingAndUnmarking)
{
    for (ShiftState second : {kR, kSL, kCL, kSR, kCR}) {
        SCOPED_TRACE(int(second.bits));
        store().All_clear();
        const int inside = add(Line(40, 30, 50, 30));
        // Marked beforehand, because an unmarking polygon shows its effect only on a figure that
        // has a mark to lose.
        fig(inside).flg = FlgMarked;
        click(20, 20);
        click(100, 20, second);
        EXPECT_TRUE(box->FpgHani_Han);
        EXPECT_EQ(polygon().kazu, 2) << "placed all the same, not closed";
        EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
        // The closing press is a plain right one in each round. What the polygon does was settled
        // at the second vertex and does not depend on this press.
        click(60, 80, kR);
        EXPECT_EQ(fig(inside).flg, 0);
        EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    }
}

TEST_F(PolygonMode, OnlyAPlainRightPressCloses)
{
    clicks({{20, 20}, {100, 20}});
    click(100, 80, kSR);
    click(20, 80, kCR);
    EXPECT_EQ(polygon().kazu, 4);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
    click(10, 50, ssRight | ssAlt); // not in the table: stored, its release does nothing
    EXPECT_EQ(polygon().kazu, 4);
    const int inside = add(Line(15, 50, 30, 50)); // only inside with the closing vertex
    // The press adds (10, 50) as a fifth vertex before the figures are judged. Without it the left
    // side would stand at x 20 and the line's end at x 15 would be outside.
    click(10, 50, kR);
    EXPECT_EQ(marked(), std::set<int>{inside});
}

TEST_F(PolygonMode, ShiftOnTheFirstVertexTakesPartlyTouchedFigures)
{
    struct Case {
        ShiftState first;
        bool bubun;
        bool taken;
    } const cases[] = {{kSL, false, true}, {kCL, false, false}, {kCL, true, true},
                       {kL, false, false}, {kSR, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.first.bits));
        store().All_clear();
        box->Fbubunhan = c.bubun;
        // Both ends lie outside the triangle, so partial inclusion is the one way for the line to
        // be marked.
        const int crossing = add(Line(10, 30, 150, 30));
        click(20, 20, c.first);
        EXPECT_EQ(box->FB_Switch, _Bswitch::on1) << "any press but a plain right one starts";
        click(100, 20);
        click(60, 80, kR);
        EXPECT_EQ(fig(crossing).flg == FlgMarked, c.taken);
    }
}

TEST_F(PolygonMode, ARightClickAloneTogglesOneFigure)
{
    click(30, 40, kR);
    EXPECT_EQ(pick.calls, 1);
    EXPECT_TRUE(pick.texts);
    EXPECT_EQ(pick.at.x, 30);
    EXPECT_EQ(pick.at.y, 40);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_TRUE(flush().empty()) << "nothing picked, nothing told";

    // From here the stub reports a hit on figure 0. The click stores that number and posts a
    // notice, but it still starts no polygon.
    pick.result = true;
    click(30, 40, kR);
    EXPECT_EQ(box->DelsenNo, 0);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(polygon().kazu, 0);
    EXPECT_EQ(flush(), std::vector<int>{119});
}

TEST_F(PolygonMode, RubberEdgesFollowThePointerFromTheLastAndTheFirstVertex)
{
    const QImage clean = shot();
    move(50, 50);
    EXPECT_EQ(box->Hint, "  " + kPrompt);
    click(20, 20);
    EXPECT_EQ(shot(), clean);
    move(100, 20);
    EXPECT_EQ(at(60, 20), kBlue) << "one edge with one vertex";
    move(100, 30, ssShift); // a key alone moves it as well
    EXPECT_NE(at(60, 20), kBlue);
    // The pixels asked are midpoints of the expected edges: from (20, 20) to (100, 30) that is
    // (60, 25). With the pointer at (60, 80) they are (80, 50) and (40, 50).
    EXPECT_EQ(at(60, 25), kBlue);
    click(100, 20);
    move(60, 80);
    EXPECT_EQ(at(60, 20), kBlue) << "the first fixed edge";
    EXPECT_EQ(at(80, 50), kBlue) << "from the last vertex";
    EXPECT_EQ(at(40, 50), kBlue) << "from the first vertex";
    move(60, 90, ssCtrl);
    EXPECT_NE(at(80, 50), kBlue);
    EXPECT_EQ(at(80, 55), kBlue);
    EXPECT_EQ(at(60, 20), kBlue);

    // With a button held nothing follows.
    const QImage before = shot();
    const Tpointdbl sold = box->Sold;
    box->MouseDown(MouseButton::Left, kL, px(60), py(90));
    box->MouseMove(kL, px(61), py(89)); // under the drag threshold
    EXPECT_EQ(shot(), before);
    EXPECT_EQ(box->Sold.x, sold.x);
    // The flag is off while rubber edges are on screen and turns on when a drag taken by the menu,
    // or a redraw, has removed them.
    EXPECT_FALSE(box->P_Switch);

    // Going back to the first vertex without a polygon on screen.
    box->All_Esc(true);
    EXPECT_EQ(shot(), clean) << "the cancel paints every edge away";
    EXPECT_EQ(polygon().kazu, 0);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
}

TEST_F(PolygonMode, ADragThatTheMenuTakesErasesTheEdgesAndTheReleaseDoesNothing)
{
    clicks({{20, 20}, {100, 20}});
    box->FHaniAka_Cyu = true; // an earlier selection: the menu offers its "確定" upwards
    move(60, 30);
    ASSERT_EQ(at(80, 25), kBlue);
    box->MouseDown(MouseButton::Left, kL, px(60), py(30));
    box->MouseMove(kL, px(60), py(95)); // up, beyond the menu's inner ring
    EXPECT_TRUE(box->P_Switch);
    // The button is forgotten as soon as the menu takes the drag. The release below therefore
    // finds nothing to finish, and no third vertex is placed.
    EXPECT_EQ(box->S_button, _M_button::none);
    EXPECT_NE(at(80, 25), kBlue);
    EXPECT_NE(at(40, 25), kBlue);
    EXPECT_EQ(at(30, 20), kBlue) << "the fixed edge stays";
    box->MouseUp(MouseButton::Left, 0, px(60), py(95));
    EXPECT_EQ(polygon().kazu, 2);
}

TEST_F(PolygonMode, ARedrawShowsTheFixedEdgesAgain)
{
    add(Line(150, 90, 160, 90)); // something to redraw
    clicks({{20, 20}, {100, 20}, {100, 80}});
    move(20, 80);
    ASSERT_FALSE(box->Paint_original(false));
    EXPECT_TRUE(box->P_Switch);
    EXPECT_EQ(at(60, 20), kBlue);
    EXPECT_EQ(at(100, 50), kBlue);
    EXPECT_NE(at(60, 80), kBlue) << "no rubber edge";
    // The edges now meet at (20, 60): the one from (100, 80) has its middle at (60, 70), the one
    // from (20, 20) at (20, 40).
    move(20, 60); // draws without erasing
    EXPECT_EQ(at(60, 70), kBlue);
    EXPECT_EQ(at(20, 40), kBlue);
    EXPECT_EQ(at(60, 20), kBlue);
}

TEST_F(PolygonMode, BackRemovesTheLastVertexAndKeepsThePictureInStep)
{
    add(Line(150, 90, 160, 90));
    // What two vertices with the pointer at (60, 80) look like.
    clicks({{20, 20}, {100, 20}});
    move(60, 80);
    const QImage two = shot();
    box->All_Esc(true);
    box->backBuffer.fill(canvastest::kBlack);

    // Comes to the same state by a detour, with one vertex more and the same pointer position.
    // After going back, the whole picture has to match the reference, which also catches stray
    // pixels that single probes would miss.
    clicks({{20, 20}, {100, 20}, {100, 60}});
    move(60, 80);
    services.curve().SupuLine_Back(*box);
    EXPECT_EQ(polygon().kazu, 2);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
    EXPECT_EQ(shot(), two);

    services.curve().SupuLine_Back(*box);
    EXPECT_EQ(polygon().kazu, 1);
    // The mode's step follows the number of vertices: on2 with two, on1 with one. If it stayed
    // behind, the next press would be taken for the wrong vertex.
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    box->All_Esc(true);
    box->backBuffer.fill(canvastest::kBlack);
    click(20, 20);
    move(60, 80);
    const QImage one = shot();
    box->All_Esc(true);
    box->backBuffer.fill(canvastest::kBlack);
    clicks({{20, 20}, {100, 20}});
    move(60, 80);
    services.curve().SupuLine_Back(*box);
    EXPECT_EQ(shot(), one);

    // From one vertex on, it does nothing: the first vertex stays.
    services.curve().SupuLine_Back(*box);
    EXPECT_EQ(polygon().kazu, 1);
    EXPECT_EQ(shot(), one);
}

TEST_F(PolygonMode, BackAfterARedrawLeavesNoStrayEdge)
{
    add(Line(150, 90, 160, 90));
    clicks({{20, 20}, {100, 20}, {100, 60}});
    move(60, 80);
    ASSERT_FALSE(box->Paint_original(false));
    services.curve().SupuLine_Back(*box);
    EXPECT_EQ(at(60, 20), kBlue);
    EXPECT_NE(at(100, 40), kBlue) << "the dropped edge is gone";
    // This is the middle of an edge from (100, 20) to the pointer at (60, 80). The redraw had
    // removed the rubber edges, so going back must neither draw them nor try to erase them.
    EXPECT_NE(at(80, 50), kBlue) << "no rubber edge drawn while none was shown";
    EXPECT_NE(at(100, 70), kBlue);
    move(60, 70);
    EXPECT_EQ(at(80, 45), kBlue);
    // The edge's middle moves from (80, 45) to (80, 47.5), so the old pixel must be cleared by the
    // second move.
    move(60, 75);
    EXPECT_NE(at(80, 45), kBlue) << "and the next moves erase what they drew";
}

TEST_F(PolygonMode, BackBelongsToTheModesThatOfferIt)
{
    clicks({{20, 20}, {100, 20}, {100, 60}});
    for (Sbuttontype mode : {dthenkeizukei, dttenGaibu, dttenGaibuopt}) {
        box->FButonType = mode;
        services.curve().SupuLine_Back(*box);
        // The holder is shared with other modes, and in these three the back call must leave its
        // vertices alone.
        EXPECT_EQ(polygon().kazu, 3) << mode;
    }
    box->FButonType = dttenGaibu;
    box->All_Esc(false); // this mode's cancel row does not touch the polygon either
    EXPECT_EQ(polygon().kazu, 0) << "emptied by the common part of the cancel";
}

TEST_F(PolygonMode, TheCancelAfterAClosedPolygonPaintsNothing)
{
    // Across the line from the first vertex to the closing point, which no
    // longer shows once the polygon is closed.
    const int across = add(Line(10, 50, 30, 50));
    clicks({{20, 20}, {100, 20}, {100, 80}});
    click(20, 80, kR);
    ASSERT_EQ(fig(across).flg, 0);
    ASSERT_FALSE(box->Paint_original(false));
    const QImage shown = shot();
    ASSERT_EQ(at(20, 50), kGreen);
    box->All_Esc(false);
    // The closing edge ran along x 20 and crossed the green line at (20, 50). Erasing it again
    // after the redraw would damage that pixel.
    EXPECT_EQ(shot(), shown);
}

TEST_F(PolygonMode, AnEmptyPolygonAfterAMarkingOneLeavesTheCancelToClearTheMarks)
{
    const int first = add(Line(30, 30, 40, 30));
    clicks({{20, 20}, {60, 20}});
    click(40, 60, kR);
    ASSERT_EQ(marked(), std::set<int>{first});
    // The second polygon holds nothing: the first one's mark still shows.
    clicks({{120, 20}, {160, 20}});
    click(140, 60, kR);
    EXPECT_TRUE(box->FHaniAka_Cyu);
    // Each polygon posts one notice at its second vertex and one when it closes. The second
    // polygon does so as well, although it marked nothing.
    EXPECT_EQ(flush(), (std::vector<int>{119, 106, 119, 106}));
    box->All_Esc(false);
    EXPECT_TRUE(marked().empty()) << "Esc takes every shown mark off";
    EXPECT_EQ(at(35, 30), kGreen);
}

TEST_F(PolygonMode, ASecondPolygonStartsAfreshAndKeepsTheFirstMarks)
{
    const int first = add(Line(30, 30, 40, 30));
    const int second = add(Line(130, 30, 140, 30));
    clicks({{20, 20}, {60, 20}});
    click(40, 60, kR);
    EXPECT_EQ(polygon().kazu, 0);
    clicks({{120, 20}, {160, 20}});
    EXPECT_EQ(polygon().kazu, 2);
    // Index 1 is the first vertex, so 120 here shows that nothing of the first polygon is left in
    // the holder.
    EXPECT_EQ(polygon().Sp_X[1], 120);
    click(140, 60, kR);
    EXPECT_EQ(marked(), (std::set<int>{first, second}));
}

} // namespace

} // namespace polygon_range_test
