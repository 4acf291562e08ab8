// The draw list of a whole redraw: layer order, the window tests and the
// rules that drop what is too small to show at the zoom.

#include "model/passes/view_window.h"
#include "model/tdrawinp.h"

#include "model/store_fixtures.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace passes_view_culling_test {

using namespace storetest;

namespace {

std::vector<int32_t> Indices(const TRsakuga& l)
{
    std::vector<int32_t> v;
    for (const Rsakuga& e : l)
        v.push_back(e.DataBan);
    return v;
}

Rdata Arc(double cx, double cy, double r, double from, double to, double henpei = 1,
          double tilt = 0)
{
    Rdata a = Circle(cx, cy, r);
    a.kaisikaku = from;
    a.syurokaku = to;
    a.henpei = henpei;
    a.katamuki = tilt;
    return a;
}

Rdata TextAt(double x1, double y1, double x2, double y2)
{
    Rdata t;
    t.ztyp = DrMozi;
    t.mx1 = x1;
    t.my1 = y1;
    t.mx2 = x2;
    t.my2 = y2;
    return t;
}

// The line figures[index] at the zoom, and whether it is too short to see.
struct NeighbourCase {
    const char* what;
    std::vector<Rdata> figures;
    size_t index;
    bool tooShort;
    double zoom = 1.0;
};

Rdata WithAttribute(Rdata line, uint16_t sflg2)
{
    line.sflg2 = sflg2;
    return line;
}

// Whether one figure alone is listed for the window 0..10 x 0..10.
bool Listed(const Rdata& f, double zoom = 1.0)
{
    Tdrawinp store;
    store.Fdata.push_back(f);
    const bool nothing = store.sakugaahan_kei(0, 0, 10, 10, zoom, false);
    EXPECT_EQ(nothing, store.FSakugaData.empty());
    return !nothing;
}

} // namespace

TEST(ViewCulling, EmptyAndHiddenDrawingsDrawNothing)
{
    Tdrawinp store;
    store.FSakugaData.push_back({3});
    EXPECT_TRUE(store.sakugaahan_kei(0, 0, 10, 10, 1, false));
    EXPECT_TRUE(store.FSakugaData.empty());

    for (int i = 0; i < 150; ++i)
        store.Fdata.push_back(Line(1, 1, 9, 9, 4, 4));
    store.FRead_Check[4][4] = 0;
    EXPECT_TRUE(store.sakugaahan_kei(0, 0, 10, 10, 1, false));
    EXPECT_TRUE(store.FSakugaData.empty());
    EXPECT_EQ(store.FMRead_Check, store.FRead_Check);
}

TEST(ViewCulling, DisplayOnlyFiguresComeBeforeEditableOnes)
{
    for (size_t n : {size_t(6), size_t(300)}) {
        Tdrawinp store;
        for (size_t i = 0; i < n; ++i)
            store.Fdata.push_back(Line(1, 1, 9, 9, 0, 0)); // hidden
        store.Fdata[2].lay = 2;
        store.Fdata[5].lay = 1;
        if (n > 6) {
            store.Fdata[250].lay = 1;
            store.Fdata[120].lay = 2;
        }
        store.FRead_Check[0][0] = 0;
        store.FRead_Check[0][1] = 1;
        store.FRead_Check[0][2] = 2;
        EXPECT_FALSE(store.sakugaahan_kei(0, 0, 10, 10, 1, false));
        const std::vector<int32_t> expect =
            n == 6 ? std::vector<int32_t>{5, 2} : std::vector<int32_t>{5, 250, 2, 120};
        EXPECT_EQ(Indices(store.FSakugaData), expect) << n;
    }
}

TEST(ViewCulling, LinesAgainstTheWindow)
{
    EXPECT_TRUE(Listed(Line(-10, 5, 20, 5))) << "across, less than one unit high";
    EXPECT_FALSE(Listed(Line(-2, 9, 1, 12))) << "beside the corner (0, 10)";
    EXPECT_TRUE(Listed(Line(-1, 9, 2, 12))) << "touches the corner";
    EXPECT_TRUE(Listed(Line(-5, 3, 15, 7))) << "through, both ends outside";
    EXPECT_FALSE(Listed(Line(11, -5, 30, 20))) << "box misses";
    EXPECT_TRUE(Listed(Line(9.6, 10.9, 10.4, 9.5))) << "thin, beside the corner (10, 10): counts";
    EXPECT_FALSE(Listed(Line(9, 11.5, 11.5, 9))) << "beside the corner, wider than one unit";
}

TEST(ViewCulling, ShortLinesAtSmallZoom)
{
    const Rdata shortLine = Line(0, 5, 0.8, 5);
    EXPECT_FALSE(Listed(shortLine, 1.0)) << "zoomed length 0.8";
    Rdata curvePiece = shortLine;
    curvePiece.sflg2 = 64;
    EXPECT_TRUE(Listed(curvePiece, 1.0));
    curvePiece.x1 = 20;
    curvePiece.x2 = 20.8;
    EXPECT_FALSE(Listed(curvePiece, 1.0)) << "spared the size rule, still outside";
    EXPECT_TRUE(Listed(Line(0, 5, 0.5, 5), 1.2)) << "no size rule at 1.2";
    EXPECT_FALSE(Listed(Line(0, 5, 0.5, 5), 1.19));
    EXPECT_FALSE(Listed(Line(1, 1, 2, 1), 0.8)) << "zoomed length exactly 0.8";
    EXPECT_TRUE(Listed(Line(1, 1, 2, 1), 0.81));
}

// A curve kept as lines, each too short to see at zoom 1 (0.5 long or
// less), their pieces end to end in the list as a file read them, each
// starting where the one before ends: every piece is listed, while a short
// line alone is still left out.
TEST(ViewCulling, ChainsOfShortLinesAreListedWhole)
{
    const struct {
        const char* what;
        std::vector<Rdata> figures;
        std::vector<int32_t> listed;
    } cases[] = {
        {"a chain of four pieces",
         {Line(1, 5, 1.5, 5), Line(1.5, 5, 1.8, 5.4), Line(1.8, 5.4, 2.2, 5.7), Line(2.2, 5.7, 2.6, 5.4)},
         {0, 1, 2, 3}},
        {"the same curve from its other end",
         {Line(2.6, 5.4, 2.2, 5.7), Line(2.2, 5.7, 1.8, 5.4), Line(1.8, 5.4, 1.5, 5), Line(1.5, 5, 1, 5)},
         {0, 1, 2, 3}},
        {"lone short lines beside one another, no ends shared",
         {Line(1, 5, 1.5, 5), Line(1.6, 5, 2, 5), Line(2.1, 5, 2.5, 5)},
         {}},
        {"a short line after a long one it goes on from, then a lone one",
         {Line(0, 5, 8, 5), Line(8, 5, 8.3, 5.3), Line(8.5, 5.3, 8.6, 5.3)},
         {0, 1}},
        {"a short line next to a circle and a point at its ends",
         {Circle(0.5, 5, 0.5), Line(1, 5, 1.5, 5), Point(1.5, 5)},
         {0, 2}},
        {"a chain outside the window", {Line(20, 5, 20.5, 5), Line(20.5, 5, 21, 5)}, {}},
        // Length 0.5: the ends may lie up to 5e-10 apart.
        {"ends 4e-10 apart", {Line(1, 5, 1.5, 5), Line(1.5 + 4e-10, 5, 2, 5)}, {0, 1}},
        {"ends 1e-8 apart", {Line(1, 5, 1.5, 5), Line(1.5 + 1e-8, 5, 2, 5)}, {}},
    };
    for (const auto& c : cases) {
        Tdrawinp store;
        for (const Rdata& f : c.figures)
            store.Fdata.push_back(f);
        EXPECT_EQ(store.sakugaahan_kei(0, 0, 10, 10, 1.0, false), c.listed.empty()) << c.what;
        EXPECT_EQ(Indices(store.FSakugaData), c.listed) << c.what;
    }
}

// 101 figures run as six parts, the first 0..16 and the second 17..32: a
// chain of tiny lines over that bound, and another over the list's first
// and last figures, is listed whole; the tiny lines between, each apart from
// its neighbours, are not.
TEST(ViewCulling, ChainsAcrossThePartsBounds)
{
    Tdrawinp store;
    for (int i = 0; i < 101; ++i)
        store.Fdata.push_back(Line(0.05 * i, 1, 0.05 * i + 0.02, 1.02));
    const auto chain = [&](int first, int last) {
        for (int i = first; i <= last; ++i)
            store.Fdata[size_t(i)] = Line(0.1 * i, 3, 0.1 * (i + 1), 3);
    };
    chain(15, 18);
    chain(0, 1);
    chain(99, 100);
    EXPECT_FALSE(store.sakugaahan_kei(0, 0, 20, 20, 0.5, false));
    EXPECT_EQ(Indices(store.FSakugaData), (std::vector<int32_t>{0, 1, 15, 16, 17, 18, 99, 100}));
}

TEST(ViewCulling, TextsByTheirBaseLine)
{
    const Rdata t = TextAt(2, 5, 6, 5);
    EXPECT_TRUE(Listed(t, 90));
    EXPECT_FALSE(Listed(t, 95)) << "no texts above zoom 90";
    const Rdata shortText = TextAt(2, 5, 3, 5); // length 1
    EXPECT_TRUE(Listed(shortText, 0.4)) << "the short-text rule starts below 0.4";
    EXPECT_FALSE(Listed(shortText, 0.39));
    EXPECT_TRUE(Listed(TextAt(2, 5, 3.1, 5), 0.39)) << "long enough at that zoom";
    EXPECT_TRUE(Listed(TextAt(2, -0.05, 6, -0.05), 1)) << "the lower edge moves down 0.1";
    EXPECT_FALSE(Listed(TextAt(2, -0.15, 6, -0.15), 1));
    EXPECT_TRUE(Listed(TextAt(2, -0.15, 6, -0.15), 2)) << "0.1 x zoom";
    EXPECT_FALSE(Listed(TextAt(2, 10.05, 6, 10.05), 1)) << "the upper edge stays";
}

TEST(ViewCulling, PointsDisappearBelowZoom02)
{
    EXPECT_TRUE(Listed(Point(10, 4), 0.2)) << "on the edge";
    EXPECT_FALSE(Listed(Point(10, 4), 0.19));
    EXPECT_FALSE(Listed(Point(10.01, 4), 1));
}

TEST(ViewCulling, CirclesAgainstTheWindow)
{
    EXPECT_FALSE(Listed(Circle(5, 5, 100))) << "the window lies inside";
    EXPECT_TRUE(Listed(Circle(-95, 5, 100))) << "the outline passes through";
    EXPECT_TRUE(Listed(Circle(12, 12, 2.5))) << "small, its square meets the window";
    EXPECT_FALSE(Listed(Circle(13, 13, 2.5)));
    EXPECT_TRUE(Listed(Circle(5, 5, 2))) << "inside";
    EXPECT_FALSE(Listed(Circle(5, 5, 0.39))) << "r x zoom below 0.4";
    EXPECT_TRUE(Listed(Circle(5, 5, 0.4)));
    EXPECT_FALSE(Listed(Circle(5, 5, 0.5), 0.5));
}

// Centre (5, -15), radius 20: the circle crosses the window, its points at
// 10 to 13 degrees lie far to the right of it, those at 88 to 92 inside.
TEST(ViewCulling, ShortArcsByTheirChord)
{
    EXPECT_TRUE(Listed(Circle(5, -15, 20)));
    EXPECT_FALSE(Listed(Arc(5, -15, 20, 10, 13))) << "decided by its chord";
    EXPECT_TRUE(Listed(Arc(5, -15, 20, 88, 92)));
    EXPECT_TRUE(Listed(Arc(5, -15, 20, 13, 10))) << "almost whole: as a circle";
    EXPECT_TRUE(Listed(Arc(5, -15, 20, 358, 1))) << "through 0 degrees: as a circle";
    EXPECT_TRUE(Listed(Arc(5, -15, 20, 10, 15))) << "5 degrees is no longer short";
    EXPECT_TRUE(Listed(Arc(5, -15, 20, 10, 13, 1, 80))) << "the tilt turns the chord";
}

// An ellipse is found through the point of its outline towards the window's
// centre.
TEST(ViewCulling, EllipsesThroughTheirOutlinePoint)
{
    EXPECT_TRUE(Listed(Arc(5, -22, 20, 0, 0, 1.5))) << "top of the outline at (5, 8)";
    EXPECT_FALSE(Listed(Arc(5, -15, 20, 0, 0, 1.5))) << "the window lies inside";
    EXPECT_FALSE(Listed(Arc(5, -22, 20, 0, 0, 1.5, 90))) << "tilted: top at (5, -2)";
    EXPECT_TRUE(Listed(Arc(5, -12, 20, 0, 0, 1.5, 90)));
    EXPECT_FALSE(Listed(Arc(5, -15, 20, 0, 0, 0.5))) << "flat: top at (5, -5)";
    EXPECT_TRUE(Listed(Arc(5, -14, 30, 0, 0, 0.5)));
    EXPECT_TRUE(Listed(Arc(-15, 5, 20, 0, 0, 0.00005))) << "no height: its end towards the window";
    EXPECT_FALSE(Listed(Arc(-15, -5, 20, 0, 0, 0.00005)));
}

TEST(ViewCulling, OtherKindsAreNeverListed)
{
    for (ZuDrawType k : {DrBox, Drboxsen, Drsankaku, Drno, delSen, delBox, delMozi, delen, delTen}) {
        Rdata f = Line(1, 1, 9, 9);
        f.ztyp = k;
        EXPECT_FALSE(Listed(f)) << int(k);
    }
}

TEST(ViewCulling, BadFiguresDoNotStopTheRedraw)
{
    Tdrawinp store;
    store.Fdata.push_back(Line(1, 1, 9, 9, 16, 0)); // beyond the layer tables
    Rdata odd = Arc(5, -22, 20, 0, 0, 1.5, 1e300);  // a tilt no ellipse can take
    store.Fdata.push_back(odd);
    Rdata nan = Line(1, 1, 9, 9);
    nan.x1 = std::numeric_limits<double>::quiet_NaN();
    store.Fdata.push_back(nan);
    store.Fdata.push_back(Line(2, 2, 8, 8));
    EXPECT_FALSE(store.sakugaahan_kei(0, 0, 10, 10, 1, false));
    // The line with a coordinate that is no number still has an end inside.
    EXPECT_EQ(Indices(store.FSakugaData), (std::vector<int32_t>{2, 3}));
}

// The shortest length seen on the screen, by the drawing's rule (at most
// 0.8 mm is too short) and a preview's (exactly 0.8 mm is seen), for lengths
// and for segments measured along their slant, not their legs.
TEST(TooShortToSee, LengthsAndSegmentsOnTheScreen)
{
    using model::AtTheShortest;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double onScreen;
        bool tooShort, tooShortForAPreview;
    } lengths[] = {
        {0, true, true},     {0.79, true, true},  {0.8, true, false},
        {0.81, false, false}, {-1, true, true},   {nan, false, true},
    };
    for (const auto& c : lengths) {
        EXPECT_EQ(model::TooShortOnScreen(c.onScreen), c.tooShort) << c.onScreen;
        EXPECT_EQ(model::TooShortOnScreen(c.onScreen, AtTheShortest::Seen), c.tooShortForAPreview)
            << c.onScreen;
    }
    // At zoom 0.5 a segment of the drawing shows at half its length.
    const struct {
        double x1, y1, x2, y2;
        bool tooShort, tooShortForAPreview;
    } segments[] = {
        {0, 0, 1.6, 0, true, false},     // 0.8 along x
        {0, 0, 0, -1.6, true, false},    // 0.8 along y, downwards
        {0, 0, 1.2, 1.2, false, false},  // legs of 0.6 each, 0.85 long
        {0, 0, -1, -1, true, true},      // legs of 0.5 each, 0.71 long
        {0, 0, 0.2, 1.58, true, true},   // legs of 0.1 and 0.79, 0.796 long
        {5, 5, 5, 5, true, true},        // no length
        {0, 0, 0, 1.62, false, false},   // 0.81
    };
    for (const auto& c : segments) {
        EXPECT_EQ(model::SegmentTooShortToSee(c.x1, c.y1, c.x2, c.y2, 0.5), c.tooShort)
            << c.x2 << ", " << c.y2;
        EXPECT_EQ(model::SegmentTooShortToSee(c.x1, c.y1, c.x2, c.y2, 0.5, AtTheShortest::Seen),
                  c.tooShortForAPreview)
            << c.x2 << ", " << c.y2;
    }
}

// The drawing's rule for a line among its neighbours in the list: a short
// line that goes on from the line before it, or on to the line after it,
// is seen as a piece of that chain; a lone one is not.
TEST(TooShortToSee, LinesAmongTheirNeighbours)
{
    const NeighbourCase cases[] = {
        {"alone, 0.79 on the screen", {Line(1, 5, 1.79, 5)}, 0, true},
        {"alone, 0.8", {Line(1, 5, 2, 5)}, 0, true, 0.8},
        {"alone, 0.81", {Line(1, 5, 1.81, 5)}, 0, false},
        {"alone at zoom 1.19", {Line(1, 5, 1.5, 5)}, 0, true, 1.19},
        {"alone at zoom 1.2: no size rule", {Line(1, 5, 1.5, 5)}, 0, false, 1.2},
        {"a generated curve's piece", {WithAttribute(Line(1, 5, 1.5, 5), 64)}, 0, false},
        {"alone, no length", {Line(1, 5, 1, 5)}, 0, true},
        {"goes on from the line before", {Line(0, 5, 1, 5), Line(1, 5, 1.5, 5)}, 1, false},
        {"goes on to the line after", {Line(1, 5, 1.5, 5), Line(1.5, 5, 1.9, 5.2)}, 0, false},
        {"first of the list, the line after apart",
         {Line(1, 5, 1.5, 5), Line(1.6, 5, 2, 5)}, 0, true},
        {"last of the list, the line before apart",
         {Line(1, 5, 1.5, 5), Line(1.6, 5, 2, 5)}, 1, true},
        {"between lines that share its ends the other way round",
         {Line(1.5, 5, 2, 5), Line(1, 5, 1.5, 5), Line(0.5, 5, 1, 5)}, 1, true},
        {"a point and a circle at its ends",
         {Point(1, 5), Line(1, 5, 1.5, 5), Circle(2, 5, 0.5)}, 1, true},
        {"no length, at the end of a chain", {Line(0, 5, 1, 5), Line(1, 5, 1, 5)}, 1, false},
        // Length 0.5: the ends may lie up to 5e-10 apart.
        {"ends 4e-10 apart", {Line(1, 5, 1.5, 5), Line(1.5 + 4e-10, 5, 2, 5)}, 0, false},
        {"ends 1e-8 apart", {Line(1, 5, 1.5, 5), Line(1.5 + 1e-8, 5, 2, 5)}, 0, true},
        {"an index past the list", {Line(0, 5, 1, 5), Line(1, 5, 1.5, 5)}, 2, true},
        {"an empty list", {}, 0, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(model::LineTooShortToSee(c.figures, c.index, c.zoom), c.tooShort) << c.what;
}

TEST(ViewCulling, WindowTestsTakeTheCornersInAnyOrder)
{
    EXPECT_TRUE(SegMeetsView(-5, 3, 15, 7, 10, 10, 0, 0));
    EXPECT_FALSE(SegMeetsView(-2, 9, 1, 12, 10, 0, 0, 10));
    EXPECT_TRUE(ArcMeetsView(-95, 5, 100, 1, 0, 0, 0, 10, 10, 0, 0));
    EXPECT_FALSE(ArcMeetsView(5, 5, 100, 1, 0, 0, 0, 0, 10, 10, 0));
    // A window of no size and a circle of radius 0 on it.
    EXPECT_TRUE(ArcMeetsView(3, 3, 0, 0.5, 0, 0, 0, 3, 3, 3, 3));
    EXPECT_FALSE(ArcMeetsView(3, 4, 0, 0.5, 0, 0, 0, 3, 3, 3, 3));
}

} // namespace passes_view_culling_test
