// Envelope processing of wall junctions in a window: the window classes, the
// corners, T junctions and crossings the passes clean up, the join of
// collinear lines, the lines of other pens and layers, and what comes back
// of a line the window gives no class.
//
// Unless a test says otherwise the window is (-200,-200)-(300,300), the view
// scale 1 (lines meet within 30 units of an end), and every line is of line
// type 2, pen 3, group 4, layer 5.

#include "commands/line_construction/envelope_processing.h"

#include "kernel/geometry/segments.h"
#include "model/store_fixtures.h"
#include "commands/segment_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace line_construction_envelope_test {

namespace {

struct Seg {
    double x1, y1, x2, y2;
};
using Segs = std::vector<Seg>;

Rdata Wall(const Seg& s, uint8_t typ = 2, uint8_t col = 3, uint8_t glp = 4, uint8_t lay = 5)
{
    Rdata r = storetest::Line(s.x1, s.y1, s.x2, s.y2, glp, lay);
    r.typ = typ;
    r.col = col;
    return r;
}

TRRdata Envelope(std::initializer_list<Rdata> lines, double bairitu = 1)
{
    THourakukei2 obj(-200, -200, 300, 300, bairitu);
    for (const Rdata& r : lines)
        obj.Add(r);
    obj.HoKeiAll();
    EXPECT_TRUE(obj.HoSakugaData.empty());
    return obj.KakogoData();
}

struct Window {
    double x1, y1, x2, y2;
};
constexpr Window kWindow{-200, -200, 300, 300};

TRRdata EnvelopeOf(const Segs& segs, const Window& w = kWindow)
{
    THourakukei2 obj(w.x1, w.y1, w.x2, w.y2, 1);
    for (const Seg& s : segs)
        obj.Add(Wall(s));
    obj.HoKeiAll();
    return obj.KakogoData();
}

void ExpectLines(const TRRdata& got, const Segs& want, const std::string& name)
{
    ASSERT_EQ(got.size(), want.size()) << name;
    segment_checks::ExpectEndsFrom(got, 0, want, name);
}

// The walls of the junction fixtures: two horizontal lines 100 apart and
// two vertical ones 100 apart.
constexpr Seg kThrough0{-1000, 0, 1000, 0};
constexpr Seg kThrough100{-1000, 100, 1000, 100};

TEST(Envelope, WindowClassesAtTheBoundary)
{
    THourakukei2 obj(300, 300, -200, -200, 1); // corners in either order
    Rdata stale = Wall({2000, 2000, 3000, 2000});
    stale.Pflg = 7;
    stale.flg = 1;
    stale.sflg10 = 9;
    Rdata marked = Wall({-300, 0, -200, 0});
    marked.flg = 1;
    marked.sflg10 = 9;
    obj.Add(Wall({0, 0, 500, 500}));   // leaves through the corner: two edges
    obj.Add(Wall({-200, 0, -200, 100})); // lies on the left edge
    obj.Add(marked);                    // ends on the left edge
    obj.Add(stale);                     // outside
    ASSERT_EQ(obj.HoSakugaData.size(), 4u);
    EXPECT_EQ(obj.s_Kazu, 3);
    EXPECT_EQ(obj.HoSakugaData[0].Pflg, 12);
    EXPECT_EQ(obj.HoSakugaData[1].Pflg, 11);
    const Rdata& in = obj.HoSakugaData[2];
    EXPECT_EQ(in.Pflg, 10);
    EXPECT_EQ(in.x1, -200.0); // the inside end first
    EXPECT_EQ(in.x2, -300.0);
    EXPECT_EQ(in.flg, 0);
    EXPECT_EQ(in.sflg10, 0);
    // A line without a class is kept as it came.
    const Rdata& out = obj.HoSakugaData[3];
    EXPECT_EQ(out.Pflg, 7);
    EXPECT_EQ(out.flg, 1);
    EXPECT_EQ(out.sflg10, 9);
}

TEST(Envelope, Junctions)
{
    struct Case {
        const char* name;
        Segs in;
        Segs want;
    };
    const Case cases[] = {
        {"nothing handed over", {}, {}},
        {"a single line coming in is held inside end first", {{-1000, 0, 50, 0}},
         {{50, 0, -1000, 0}}},
        {"a single line passing through", {kThrough0}, {kThrough0}},
        // The outer lines run out to the outer corner; the inner ones, whose
        // ends then touch nothing, come back to the inner corner.
        {"L corner",
         {{-1000, 0, 50, 0}, {-1000, 100, 50, 100}, {0, -1000, 0, 50}, {100, -1000, 100, 50}},
         {{0, 0, -1000, 0}, {100, 100, -1000, 100}, {0, 0, 0, -1000}, {100, 100, 100, -1000}}},
        {"T junction",
         {kThrough0, kThrough100, {0, -1000, 0, 50}, {100, -1000, 100, 50}},
         {kThrough100, {0, 0, 0, -1000}, {100, 0, 100, -1000}, {-1000, 0, 0, 0},
          {100, 0, 1000, 0}}},
        {"T junction with stems stopping short",
         {kThrough0, kThrough100, {0, -1000, 0, -20}, {100, -1000, 100, -20}},
         {kThrough100, {0, 0, 0, -1000}, {100, 0, 100, -1000}, {-1000, 0, 0, 0},
          {100, 0, 1000, 0}}},
        {"crossing",
         {kThrough0, kThrough100, {0, -1000, 0, 1000}, {100, -1000, 100, 1000}},
         {{-1000, 0, 0, 0}, {100, 0, 1000, 0}, {-1000, 100, 0, 100}, {100, 100, 1000, 100},
          {0, -1000, 0, 0}, {0, 100, 0, 1000}, {100, -1000, 100, 0}, {100, 100, 100, 1000}}},
        {"collinear lines across a gap", {{-1000, 0, -50, 0}, {50, 0, 1000, 0}}, {kThrough0}},
        {"collinear lines overlapping", {{-1000, 0, 60, 0}, {1000, 0, 50, 0}}, {kThrough0}},
        // More than two lines end on y = 0, so it is not opened.
        {"four stems on one wall",
         {kThrough0, kThrough100, {0, -1000, 0, 50}, {100, -1000, 100, 50},
          {180, -1000, 180, 50}, {250, -1000, 250, 50}},
         {kThrough0, kThrough100, {0, 0, 0, -1000}, {100, 0, 100, -1000}, {180, 0, 180, -1000},
          {250, 0, 250, -1000}}},
        {"an inside line is re-spanned between the lines it meets",
         {kThrough0, kThrough100, {0, -150, 0, 50}}, {kThrough0, kThrough100, {0, 0, 0, 100}}},
        {"a free inside line crossing three lines is dropped",
         {kThrough0, kThrough100, {-1000, 200, 1000, 200}, {50, -150, 50, 250}},
         {kThrough0, kThrough100, {-1000, 200, 1000, 200}}},
        // Joined at one end: held with the joined end second, its free end
        // at the farthest-out line it meets.
        {"inside lines joined at one end",
         {{-1000, -50, 1000, -50}, {0, 0, 0, 100}, {0, 100, 150, 100}},
         {{-1000, -50, 1000, -50}, {0, -50, 0, 100}, {150, 100, 0, 100}}},
        // Joined at both ends: the stretch between the wall crossing it is
        // cut out, the second piece coming after the surviving lines.
        {"an inside line joined at both ends",
         {{0, 0, 200, 0}, {0, 0, 0, -150}, {200, 0, 200, -150}, {80, -1000, 80, 1000},
          {120, -1000, 120, 1000}},
         {{120, 0, 200, 0}, {0, -150, 0, 0}, {200, -150, 200, 0}, {80, -1000, 80, 1000},
          {120, -1000, 120, 1000}, {0, 0, 80, 0}}},
    };
    for (const Case& c : cases)
        ExpectLines(EnvelopeOf(c.in), c.want, c.name);
}

// A segment turned about the origin, as a turned copy of a drawing holds it.
Seg Turned(const Seg& s, double degrees)
{
    Seg t{};
    OffsetRotatePoint(t.x1, t.y1, degrees, s.x1, s.y1, 0, 0);
    OffsetRotatePoint(t.x2, t.y2, degrees, s.x2, s.y2, 0, 0);
    return t;
}

Segs TurnedAll(const Segs& segs, double degrees)
{
    Segs out;
    for (const Seg& s : segs)
        out.push_back(Turned(s, degrees));
    return out;
}

// The stems of the T junction, turned, ending where they meet the turned
// wall line y = 0: the crossing computed as a snap to it would give it.
Segs StemsEndingOnTheWall(double degrees)
{
    const Seg wall = Turned(kThrough0, degrees);
    Segs stems;
    for (double x : {0.0, 100.0}) {
        const Seg s = Turned({x, -1000, x, 50}, degrees);
        double cx = 0, cy = 0;
        EXPECT_TRUE(LineIntersect(cx, cy, s.x1, s.y1, s.x2, s.y2, wall.x1, wall.y1, wall.x2,
                                  wall.y2));
        stems.push_back({s.x1, s.y1, cx, cy});
    }
    return stems;
}

TEST(Envelope, TurnedTJunctionsAreOpenedAtEveryWholeDegree)
{
    // The T junction of two walls turned about the origin. Its stem ends
    // are crossings the passes compute (or the drawing already held), so
    // they lie on the wall line only up to rounding; the wall line must be
    // opened at every angle all the same. Unturned: the stems end at y = 0,
    // the line y = 100 stays whole, the line y = 0 loses the stretch
    // between the stems. The window is the usual one made a little
    // uneven, so that no turned line leaves it exactly through a corner
    // (which would meet two of its edges there and pass for a line passing
    // through).
    const Window window{-200, -210, 310, 300};
    const Segs want{kThrough100, {0, 0, 0, -1000}, {100, 0, 100, -1000}, {-1000, 0, 0, 0},
                    {100, 0, 1000, 0}};
    for (int degrees = 0; degrees < 360; ++degrees) {
        const double a = degrees;
        struct Variant {
            const char* name;
            Segs stems;
        };
        const Variant variants[] = {
            {"stems running past the wall",
             TurnedAll({{0, -1000, 0, 50}, {100, -1000, 100, 50}}, a)},
            {"stems stopping short", TurnedAll({{0, -1000, 0, -20}, {100, -1000, 100, -20}}, a)},
            {"stems ending on the wall", StemsEndingOnTheWall(a)},
        };
        for (const Variant& v : variants) {
            Segs in{Turned(kThrough0, a), Turned(kThrough100, a)};
            in.insert(in.end(), v.stems.begin(), v.stems.end());
            ExpectLines(EnvelopeOf(in, window), TurnedAll(want, a),
                        std::string(v.name) + " at " + std::to_string(degrees) + " degrees");
        }
    }
}

TEST(Envelope, ResultsKeepTheAttributesOfTheirLine)
{
    // One pen, group and layer, so the lines act on each other; each its
    // own line type, which the passes after the join do not look at.
    const TRRdata out = Envelope({Wall(kThrough0, 1), Wall(kThrough100, 2),
                                  Wall({0, -1000, 0, 1000}, 3), Wall({100, -1000, 100, 1000}, 4)});
    ASSERT_EQ(out.size(), 8u);
    const uint8_t typs[8] = {1, 1, 2, 2, 3, 3, 4, 4};
    for (size_t i = 0; i < out.size(); ++i) {
        EXPECT_EQ(out[i].ztyp, DrSen) << i;
        EXPECT_EQ(out[i].typ, typs[i]) << i;
        EXPECT_EQ(out[i].col, 3) << i;
        EXPECT_EQ(out[i].glp, 4) << i;
        EXPECT_EQ(out[i].lay, 5) << i;
    }
}

TEST(Envelope, OtherPensAndLayersAreLeftAlone)
{
    // The vertical walls of the crossing on another pen, group or layer:
    // no line has a partner, so all four come back whole.
    struct Case {
        const char* name;
        uint8_t col, glp, lay;
    };
    const Case cases[] = {{"pen", 6, 4, 5}, {"group", 3, 7, 5}, {"layer", 3, 4, 8}};
    for (const Case& c : cases) {
        const TRRdata out = Envelope({Wall(kThrough0), Wall(kThrough100),
                                      Wall({0, -1000, 0, 1000}, 2, c.col, c.glp, c.lay),
                                      Wall({100, -1000, 100, 1000}, 2, c.col, c.glp, c.lay)});
        ExpectLines(out,
                    {kThrough0, kThrough100, {0, -1000, 0, 1000}, {100, -1000, 100, 1000}},
                    c.name);
    }
}

TEST(Envelope, CollinearLinesJoinAcrossLayersButNotAcrossPens)
{
    // The join looks at line type and pen only; the joined line takes the
    // group and layer of the first.
    const TRRdata joined =
        Envelope({Wall({-1000, 0, -50, 0}), Wall({50, 0, 1000, 0}, 2, 3, 9, 10)});
    ExpectLines(joined, {kThrough0}, "other layer");
    EXPECT_EQ(joined[0].glp, 4);
    EXPECT_EQ(joined[0].lay, 5);

    // Not joined, both come back held inside end first.
    const Segs apart{{-50, 0, -1000, 0}, {50, 0, 1000, 0}};
    ExpectLines(Envelope({Wall({-1000, 0, -50, 0}), Wall({50, 0, 1000, 0}, 2, 6)}), apart,
                "other pen");
    ExpectLines(Envelope({Wall({-1000, 0, -50, 0}), Wall({50, 0, 1000, 0}, 1)}), apart,
                "other line type");
}

TEST(Envelope, HowFarLinesMeet)
{
    // A line coming in along y = 0 ends at (0, 0); its partner passes
    // through (250, 0) at an angle. Near perpendicular (within 16 degrees)
    // the two meet wherever that lies; otherwise only within 30 screen mm of
    // an end.
    struct Case {
        const char* name;
        double angle;
        double bairitu;
        double wantEnd;
    };
    const Case cases[] = {
        {"perpendicular", 90, 1, 250},     {"15 degrees off", 75, 1, 250},
        {"20 degrees off", 70, 1, 0},      {"45 degrees", 45, 1, 0},
        {"45 degrees, zoomed out", 45, 0.1, 250},
    };
    for (const Case& c : cases) {
        const double ux = std::cos(c.angle * kDegToRad), uy = std::sin(c.angle * kDegToRad);
        const TRRdata out = Envelope(
            {Wall({-1000, 0, 0, 0}), Wall({250 - 1000 * ux, -1000 * uy, 250 + 1000 * ux,
                                           1000 * uy})},
            c.bairitu);
        ASSERT_FALSE(out.empty()) << c.name;
        EXPECT_NEAR(out[0].x1, c.wantEnd, 1e-9) << c.name;
        EXPECT_NEAR(out[0].y1, 0, 1e-9) << c.name;
        EXPECT_EQ(out[0].x2, -1000.0) << c.name;
    }
}

TEST(Envelope, ALineWithoutAClassComesBackAsHandedOver)
{
    // The caller deleted every line it handed over: one the window test
    // gives no class must not be lost, whatever working marks it came with.
    for (uint8_t pflg : {uint8_t(0), uint8_t(10), uint8_t(12)}) {
        Rdata far = Wall({2000, 2000, 3000, 2000}, 1, 6, 7, 8);
        far.Pflg = pflg;
        const TRRdata out = Envelope({Wall({-1000, 0, 50, 0}), Wall({-1000, 100, 50, 100}),
                                      Wall({0, -1000, 0, 50}), Wall({100, -1000, 100, 50}), far});
        const std::string name = "Pflg " + std::to_string(pflg);
        ExpectLines(out,
                    {{0, 0, -1000, 0},
                     {100, 100, -1000, 100},
                     {0, 0, 0, -1000},
                     {100, 100, 100, -1000},
                     {2000, 2000, 3000, 2000}},
                    name);
        if (out.size() == 5) {
            EXPECT_EQ(out[4].typ, 1) << name;
            EXPECT_EQ(out[4].col, 6) << name;
            EXPECT_EQ(out[4].glp, 7) << name;
            EXPECT_EQ(out[4].lay, 8) << name;
        }
    }
}

TEST(Envelope, ASecondRunGivesNothing)
{
    THourakukei2 obj(-200, -200, 300, 300, 1);
    obj.Add(Wall(kThrough0));
    obj.Add(Wall({0, -1000, 0, 50}));
    obj.HoKeiAll();
    EXPECT_EQ(obj.KakogoData().size(), 2u);
    obj.HoKeiAll();
    EXPECT_TRUE(obj.KakogoData().empty());
    EXPECT_EQ(obj.Z_Kazu, -1);
}

} // namespace

} // namespace line_construction_envelope_test
