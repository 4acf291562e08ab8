/*
 * Checks continuous drawing first on the bare TRenzokuSenobj and then through the DrafRen_
 * handlers of a canvas. In the object tests Add fixes points, Keisan rebuilds the records in
 * FSenData toward a cursor, and Back or Hozon_Kakutei drops what is not kept. The canvas tests
 * send presses, releases and moves in the order a user makes them, commit, and then read the
 * stored figures, the screen image and the posted messages. Both levels read the shared KomandSet1
 * and KomandSet2, so the fixtures reset these before and after a test. Panel lengths are divided
 * by a scale of 100, so a 1000 set there shows up as 10 in the expected coordinates.
 */
#include "canvas/slots/copy_slots.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/redraw_slots.h"
#include "commands/copy/clip_stock.h"
#include "commands/draw/continuous_commands.h"
#include "commands/trim/corner_rounding.h"
#include "commands/draw/continuous_object.h"
#include "model/command_settings.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/register_all_families.h"
#include "kernel/geometry/points.h"
#include "model/clipboard_transfer.h"
#include "platform/clipboard.h"
#include "platform/notification_bus.h"
#include "support/canvas_with_bus.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace draw_continuous_test {

namespace {

using platform::WM_USER;

// Figures in pen 2, line type 1.
Rdata Figure(ZuDrawType kind)
{
    // Value initialisation zeroes the fields not set below, so a helper need only fill in the
    // geometry of its own kind.
    Rdata r{};
    r.ztyp = kind;
    r.typ = 1;
    r.col = 2;
    return r;
}

Rdata Line(double x1, double y1, double x2, double y2)
{
    Rdata r = Figure(DrSen);
    r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
    return r;
}

Rdata Circle(double x, double y, double r)
{
    // The parameter r is the radius, so the record has to go by another name here. henpei gets
    // 1.0, the value a rounded corner's arc is also expected to carry.
    Rdata c = Figure(Dren);
    c.ex1 = x, c.ey1 = y, c.r = r, c.henpei = 1.0;
    return c;
}

// The panel values every test starts from.
void ResetPanelValues()
{
    // Tests write straight into the shared settings and mostly leave the values there. Without
    // this reset a gap, radius or draw type would carry over into the next test.
    model::ResetCommandSettings();
}

::testing::AssertionResult NearPoint(double px, double py, double wx, double wy)
{
    // The tolerance is absolute and applies to each coordinate by itself. A NaN makes the
    // comparison false, so a coordinate that was never properly computed fails instead of slipping
    // through.
    if (std::fabs(px - wx) <= 1e-9 && std::fabs(py - wy) <= 1e-9)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << px << ", " << py << ") is not (" << wx << ", " << wy << ")";
}

// A macro rather than a function, so that a failure is reported at the line of the calling test
// and a caller can still stream its own text after it.
#define EXPECT_POINT(px, py, wx, wy) EXPECT_TRUE(NearPoint(px, py, wx, wy))

// Reduces the records to their types in drawing order, so that one comparison checks both the
// count and where an arc sits between its lines.
std::vector<int> Kinds(const std::vector<Rdata>& records)
{
    std::vector<int> k;
    for (const Rdata& r : records)
        k.push_back(r.ztyp);
    return k;
}

// ---- The object on its own ----

class ContinuousObject : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings are reset before the object exists, so neither its construction nor a later
        // Keisan meets values from another test.
        ResetPanelValues();
        register_all_families(registry, services);
        obj = std::make_unique<TRenzokuSenobj>(&services);
    }
    void TearDown() override { ResetPanelValues(); }

    // Adds free points: the false flag and the empty record say that no circle was read for them.
    void addPoints(std::initializer_list<Tpointdbl> pts)
    {
        for (const Tpointdbl& p : pts)
            obj->Add(p.x, p.y, false, Rdata{});
    }
    // Keisan at the cursor: free direction, free length, scale 100, zoom 2.
    void keisan(double x, double y, double step = 0, double base = 0)
    {
        // The base angle comes before the step in Keisan, while this helper takes the step first
        // because tests set it more often. The 0 leaves the length free.
        obj->Keisan(x, y, base, step, 0, 100, 2);
    }

    // The object is given the address of services, so it is declared last: members are destroyed
    // in reverse order and obj goes while services still exists.
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TRenzokuSenobj> obj;
};

// Coordinates are stored from index 1 with a zero at index 0, so the vectors hold kazu + 1
// elements once a point exists and none before that. Code that walks the points has to start at 1.
TEST_F(ContinuousObject, PointsAreKeptFromElementOneAndTheFirstIsRemembered)
{
    EXPECT_EQ(obj->kazu, 0);
    EXPECT_TRUE(obj->FSenData.empty());
    EXPECT_TRUE(obj->FSp_X.empty());
    EXPECT_TRUE(obj->FSp_Y.empty());
    EXPECT_TRUE(obj->FStrData.isEmpty());

    Rdata circle = Circle(3, 4, 2);
    obj->Add(1, 2, true, circle);
    EXPECT_EQ(obj->kazu, 1);
    ASSERT_EQ(obj->FSp_X.size(), 2u);
    EXPECT_EQ(obj->FSp_X[0], 0.0);
    EXPECT_EQ(obj->FSp_Y[0], 0.0);
    EXPECT_EQ(obj->FSp_X[1], 1.0);
    EXPECT_EQ(obj->FSp_Y[1], 2.0);
    EXPECT_EQ(obj->f_x, 1.0);
    EXPECT_EQ(obj->f_y, 2.0);
    EXPECT_TRUE(obj->FEncenterHan);
    EXPECT_EQ(obj->FEndata.r, 2.0);

    obj->Add(5, 6, false, Rdata{});
    EXPECT_EQ(obj->kazu, 2);
    ASSERT_EQ(obj->FSp_Y.size(), 3u);
    EXPECT_EQ(obj->FSp_Y[2], 6.0);
    EXPECT_EQ(obj->f_x, 1.0) << "the first point stays";
    EXPECT_FALSE(obj->FEncenterHan);

    // A point read from a circle of no radius is ignored whole.
    obj->Add(9, 9, true, Circle(0, 0, 0));
    // The flag was already false from the point before, so its staying false shows that the
    // refused call did not even note that a circle was read.
    EXPECT_EQ(obj->kazu, 2);
    EXPECT_EQ(obj->FSp_X.size(), 3u);
    EXPECT_FALSE(obj->FEncenterHan);
}

// Sets up the object's state by hand for each row, without Keisan, so that only the dropping rules
// are tested. How many records belong to a point depends on the draw type: with type 1, three
// points and six records become two points and four records after Back.
TEST_F(ContinuousObject, BackAndCommitDropRecordsByDrawType)
{
    struct Case {
        uint8_t typ;
        int kazu;
        size_t records;
        bool commit;  // Hozon_Kakutei instead of Back
        bool tanRen;
        int hozon;    // KaidanHozonKazu
        int wantKazu;
        size_t wantRecords;
    } const cases[] = {
        {0, 3, 3, false, false, 0, 2, 2},
        {1, 3, 6, false, false, 0, 2, 4},   // two lines per point
        {4, 2, 4, false, false, 0, 1, 3},
        {9, 2, 5, false, false, 0, 1, 4},
        {14, 2, 5, false, false, 0, 1, 4},
        {17, 3, 4, false, false, 0, 2, 4},  // measuring bands drop no record
        {0, 1, 1, false, false, 0, 0, 0},   // the only point: everything goes
        {0, 3, 3, true, false, 0, 2, 3},    // single input: every record is kept
        {0, 3, 3, true, true, 0, 2, 2},     // continuous input: the rubber segment goes
        {1, 2, 4, true, true, 0, 1, 2},
        {7, 3, 9, true, true, 5, 2, 5},     // the table keeps its leading records
        {7, 3, 3, true, true, 5, 2, 3},     // no more than it has
        {13, 2, 4, true, true, 0, 1, 4},
        {0, 1, 1, true, true, 0, 0, 0},     // a single point commits nothing
        {0, 2, 0, false, false, 0, 1, 0},   // more dropped than held
    };
    // A fresh object for each row keeps a count or flag of the previous row out of the next one.
    for (const Case& c : cases) {
        obj = std::make_unique<TRenzokuSenobj>(&services);
        for (int i = 1; i <= c.kazu; ++i)
            obj->Add(i, 0, false, Rdata{});
        // The record contents do not matter here, only how many remain. For type 7 that is the
        // smaller of KaidanHozonKazu and the records held: 9 records with 5 to keep leave 5, but 3
        // records stay 3.
        obj->FSenData.assign(c.records, Line(0, 0, 1, 1));
        obj->Sakuga_Typ = c.typ;
        obj->KaidanHozonKazu = c.hozon;
        obj->FTan_Ren = c.tanRen;
        if (c.commit)
            obj->Hozon_Kakutei();
        else
            obj->Back();
        EXPECT_EQ(obj->kazu, c.wantKazu) << int(c.typ) << " commit " << c.commit;
        EXPECT_EQ(obj->FSenData.size(), c.wantRecords) << int(c.typ) << " commit " << c.commit;
        // When the last point goes, the placeholder at index 0 goes too, so an empty figure has
        // empty vectors rather than vectors of one element.
        EXPECT_EQ(obj->FSp_X.size(), c.wantKazu ? size_t(c.wantKazu) + 1 : 0u);
    }
}

TEST_F(ContinuousObject, ANewFigureNeverEndsAtTheEndOfAnEarlierOne)
{
    // The cross leaves its figure, end point included, for a cursor on the
    // last point: a second click there must not take the earlier end.
    KomandSet1.DrafRenTyp = 9;
    addPoints({{0, 0}});
    keisan(50, 50);
    ASSERT_EQ(obj->FLast_point.x, 50);
    obj->Cls();
    addPoints({{10, 10}});
    // The cursor lies on the only point, so this call has no extent to build from. An end point of
    // 50 here would mean that the first figure's end survived Cls and the new start.
    keisan(10, 10);
    EXPECT_EQ(obj->FLast_point.x, 10);
    EXPECT_EQ(obj->FLast_point.y, 10);
}

TEST_F(ContinuousObject, AnEmptyObjectStaysAsItIs)
{
    // Two records with no point behind them: none of the three calls below may touch them, since
    // each acts on pending points only.
    obj->FSenData.assign(2, Line(0, 0, 1, 1));
    obj->Back();
    obj->Hozon_Kakutei();
    obj->Cls();
    EXPECT_EQ(obj->kazu, 0);
    EXPECT_EQ(obj->FSenData.size(), 2u) << "Cls acts only while points are pending";

    // A draw type without a builder leaves the figure and the end point.
    addPoints({{0, 0}});
    keisan(10, 0);
    // This must be a copy: a reference would follow any change the next Keisan made, and the
    // comparison would prove nothing.
    const auto before = obj->FSenData;
    const Tpointdbl last = obj->FLast_point;
    KomandSet1.DrafRenTyp = 23;
    keisan(50, 50);
    // Keisan takes over the draw type from KomandSet1 even when it builds nothing for it, so
    // Sakuga_Typ can name a type that the records on show were not built with.
    EXPECT_EQ(obj->Sakuga_Typ, 23);
    ASSERT_EQ(obj->FSenData.size(), before.size());
    EXPECT_EQ(obj->FSenData[0].x2, before[0].x2);
    EXPECT_POINT(obj->FLast_point.x, obj->FLast_point.y, last.x, last.y);
}

// The angle is brought back by one turn at most: 725 becomes 365, not 5. Callers must therefore
// pass angles no more than one turn out of range.
TEST_F(ContinuousObject, AnglesFoldOnceAndBoxCornersFollowTheAngle)
{
    for (auto [in, out] : {std::pair{360.0, 0.0}, {-30.0, 330.0}, {725.0, 365.0}, {45.0, 45.0}})
        EXPECT_EQ(TRenzokuSenobj::Kakudo_Seiki(in), out) << in;

    struct Case {
        Tpointdbl a, b;
        double kakudo;
        Tpointdbl c1, c2;
    } const cases[] = {
        {{0, 0}, {10, 5}, 0, {10, 0}, {0, 5}},
        {{0, 0}, {10, 5}, 90, {0, 5}, {10, 0}},
        {{0, 0}, {10, 5}, 359.9995, {10, 0}, {0, 5}},
        {{0, 0}, {10, 0}, 45, {5, 5}, {5, -5}},
        {{2, 2}, {2, 2}, 30, {2, 2}, {2, 2}},
    };
    // At 45 degrees, (10, 0) measures 7.07 along the angle and -7.07 across it, which gives the
    // corners (5, 5) and (5, -5). The row with 359.9995 expects the corners of angle 0 exactly;
    // computed with its own sine it would miss by about 4e-5, far beyond the tolerance.
    for (const Case& c : cases) {
        double c1x, c1y, c2x, c2y;
        TRenzokuSenobj::BoxKado_Keisan(c.a.x, c.a.y, c.b.x, c.b.y, c.kakudo, c1x, c1y, c2x, c2y);
        EXPECT_POINT(c1x, c1y, c.c1.x, c.c1.y);
        EXPECT_POINT(c2x, c2y, c.c2.x, c.c2.y);
    }
    // A slanted rectangle: C1 lies on A's side along the angle, C2 across it.
    double c1x, c1y, c2x, c2y;
    TRenzokuSenobj::BoxKado_Keisan(1, 1, 7, 9, 30, c1x, c1y, c2x, c2y);
    // The diagonal from (1, 1) to (7, 9) is (6, 8). Its dot products with the unit vector of the
    // angle and with the normal (-uy, ux) give the two side lengths, and each corner is A plus one
    // of these sides.
    const double ux = std::cos(30 * kDegToRad), uy = std::sin(30 * kDegToRad);
    const double along = 6 * ux + 8 * uy, across = -6 * uy + 8 * ux;
    EXPECT_POINT(c1x, c1y, 1 + along * ux, 1 + along * uy);
    EXPECT_POINT(c2x, c2y, 1 - across * uy, 1 + across * ux);
}

// ---- Draw type 0: the single polyline ----

TEST_F(ContinuousObject, SingleLineRunsToTheEndPointWithGapsOrFromTheCircumference)
{
    addPoints({{0, 0}});
    keisan(10, 0);
    ASSERT_EQ(obj->FSenData.size(), 1u);
    EXPECT_POINT(obj->FSenData[0].x1, obj->FSenData[0].y1, 0, 0);
    EXPECT_POINT(obj->FSenData[0].x2, obj->FSenData[0].y2, 10, 0);
    EXPECT_EQ(obj->FSenData[0].col, 0) << "the current pen at commit";

    // At scale 100 the two gaps are 1 and 2, so the line to (10, 0) shrinks to run from 1 to 8.
    KomandSet2.Aki_kaisi = 100;
    KomandSet2.Aki_syuryo = 200;
    keisan(10, 0);
    EXPECT_POINT(obj->FSenData[0].x1, obj->FSenData[0].y1, 1, 0);
    EXPECT_POINT(obj->FSenData[0].x2, obj->FSenData[0].y2, 8, 0);
    keisan(0, 10); // the gaps follow the direction
    EXPECT_POINT(obj->FSenData[0].x1, obj->FSenData[0].y1, 0, 1);
    EXPECT_POINT(obj->FSenData[0].x2, obj->FSenData[0].y2, 0, 8);
    // The gaps must go back to 0, or they would also shorten the lines that start from the circle
    // below.
    KomandSet2.Aki_kaisi = KomandSet2.Aki_syuryo = 0;

    // The first point read as a circle's centre.
    obj->Cls();
    obj->Add(0, 0, true, Circle(0, 0, 5));
    KomandSet2.Ensyu_kiten = true;
    // Starting on the circumference takes both this flag and single input. With a radius of 5 and
    // the cursor at (20, 0), the line leaves the circle at (5, 0).
    KomandSet2.Tandoku_han = 1;
    keisan(20, 0);
    EXPECT_POINT(obj->FSenData[0].x1, obj->FSenData[0].y1, 5, 0);
    EXPECT_POINT(obj->FSenData[0].x2, obj->FSenData[0].y2, 20, 0);
    KomandSet2.Tandoku_han = 0; // continuous input starts at the centre
    keisan(20, 0);
    EXPECT_POINT(obj->FSenData[0].x1, obj->FSenData[0].y1, 0, 0);
}

TEST_F(ContinuousObject, PolylineEndsWithTheRubberSegmentBeyondTheLastPoint)
{
    // Three fixed points give two full segments and one toward the cursor. The last one starts 0.6
    // / zoom further on, so at zoom 2 it begins at 9.7 on its way from 10 to 0.
    addPoints({{0, 0}, {10, 0}, {10, 10}});
    keisan(0, 10); // zoom 2: the rubber segment starts 0.3 beyond P3
    ASSERT_EQ(obj->FSenData.size(), 3u);
    // FSenData is a member that Keisan refills, so this reference shows the new records after each
    // later call without being fetched again.
    const auto& d = obj->FSenData;
    EXPECT_POINT(d[0].x1, d[0].y1, 0, 0);
    EXPECT_POINT(d[0].x2, d[0].y2, 10, 0);
    EXPECT_POINT(d[1].x1, d[1].y1, 10, 0);
    EXPECT_POINT(d[1].x2, d[1].y2, 10, 10);
    EXPECT_POINT(d[2].x1, d[2].y1, 9.7, 10);
    EXPECT_POINT(d[2].x2, d[2].y2, 0, 10);
    EXPECT_POINT(obj->FLast_point.x, obj->FLast_point.y, 0, 10);

    // Step 90 from base 0: the foot on the nearest axis through P3.
    keisan(11, 14, 90);
    // From (10, 10) the cursor lies 1 across and 4 up, nearest to the vertical axis. The end point
    // is its foot on that axis, (10, 14), and the rubber segment follows suit from 10.3.
    EXPECT_POINT(obj->FLast_point.x, obj->FLast_point.y, 10, 14);
    EXPECT_POINT(d[2].x2, d[2].y2, 10, 14);
    EXPECT_POINT(d[2].x1, d[2].y1, 10, 10.3);
}

// The first line moves up to y = 1 and the second, running upward, moves left to x = 9, so both
// now end at their crossing (9, 1). The rubber segment would meet the second line at (9, 11) if it
// were joined, but it is only shifted to y = 11.
TEST_F(ContinuousObject, OffsetLinesMeetAtTheirCrossing)
{
    KomandSet1.Kiten_zure = 100; // 1 mm to the left at 1:100
    addPoints({{0, 0}, {10, 0}, {10, 10}});
    keisan(20, 10);
    const auto& d = obj->FSenData;
    ASSERT_EQ(d.size(), 3u);
    EXPECT_POINT(d[0].x1, d[0].y1, 0, 1);
    EXPECT_POINT(d[0].x2, d[0].y2, 9, 1) << "the corner is closed";
    EXPECT_POINT(d[1].x1, d[1].y1, 9, 1);
    EXPECT_POINT(d[1].x2, d[1].y2, 9, 10);
    EXPECT_NEAR(d[2].y1, 11, 1e-9) << "the rubber segment is shifted, not joined";
}

TEST_F(ContinuousObject, RoundedCornerIsAnArcTangentToBothLines)
{
    // The corner at (30, 0) is cut back 10 on both lines, to (20, 0) and (30, 10), which puts the
    // centre at (20, 10). Seen from there the cut points lie at 270 and 0 degrees. The last fixed
    // point has only the rubber segment after it and stays sharp, hence four records.
    KomandSet1.En_hankei = 1000; // 10 mm at 1:100
    addPoints({{0, 0}, {30, 0}, {30, 30}});
    keisan(0, 30);
    const auto& d = obj->FSenData;
    ASSERT_EQ(Kinds(d), (std::vector<int>{DrSen, Dren, DrSen, DrSen}));
    // Each rounded line runs from the end it keeps to its tangent point, so
    // the line after the corner comes back turned round.
    EXPECT_POINT(d[0].x2, d[0].y2, 20, 0);
    EXPECT_POINT(d[2].x1, d[2].y1, 30, 30);
    EXPECT_POINT(d[2].x2, d[2].y2, 30, 10);
    EXPECT_NEAR(d[1].r, 10, 1e-9);
    EXPECT_POINT(d[1].ex1, d[1].ey1, 20, 10);
    EXPECT_EQ(d[1].henpei, 1.0);
    EXPECT_NEAR(d[1].kaisikaku, 270, 1e-9);
    EXPECT_NEAR(d[1].syurokaku, 0, 1e-9);

    // Other angles: the arc ends on the cut points, at right angles to the lines.
    for (double turn : {30.0, 60.0, 135.0, -60.0}) {
        // The panel value fixes how far the lines are cut back, not the radius. The two agree only
        // at a right angle; for a turn of 30 degrees the radius is 10 / tan(15), about 37.3. That
        // is why the checks below measure 10 from the corner but compare the arc with its own r.
        obj->Cls();
        const double c = std::cos(turn * kDegToRad), s = std::sin(turn * kDegToRad);
        addPoints({{0, 0}, {30, 0}, {30 + 30 * c, 30 * s}});
        keisan(100, 100);
        ASSERT_EQ(d.size(), 4u) << turn;
        const Rdata& arc = d[1];
        EXPECT_NEAR(PointDistance(d[0].x2, d[0].y2, 30, 0), 10, 1e-9) << turn;
        // The second line comes back reversed, so its tangent point is in x2, y2 and not in x1,
        // y1.
        EXPECT_NEAR(PointDistance(d[2].x2, d[2].y2, 30, 0), 10, 1e-9) << turn;
        for (const Tpointdbl& p : {Tpointdbl{d[0].x2, d[0].y2}, Tpointdbl{d[2].x2, d[2].y2}})
            EXPECT_NEAR(PointDistance(p.x, p.y, arc.ex1, arc.ey1), arc.r, 1e-9) << turn;
        // Dot products of the radius at each cut point with the direction of its line, (1, 0) and
        // (c, s). Zero means that the arc runs into the line without a kink.
        EXPECT_NEAR((d[0].x2 - arc.ex1) * 1 + (d[0].y2 - arc.ey1) * 0, 0, 1e-9) << turn;
        EXPECT_NEAR((d[2].x2 - arc.ex1) * c + (d[2].y2 - arc.ey1) * s, 0, 1e-9) << turn;
        // Normalising handles arcs that pass through 0 degrees, such as 270 to 0 with a sweep of
        // 90. The turn of -60 must also give 60, so the builder has to order start and end by the
        // side to which the line turns.
        const double sweep = AngleNormalize(arc.syurokaku - arc.kaisikaku);
        EXPECT_NEAR(sweep, std::fabs(turn), 1e-9) << "the short way round, " << turn;
    }
}

TEST_F(ContinuousObject, CornersThatCannotBeRoundedStayPlainAndBuildingGoesOn)
{
    // Each case has a corner that yields no arc: in a straight run, in a line turning back on
    // itself, and where 10 is to be cut from lines only 5 long.
    KomandSet1.En_hankei = 1000;
    struct Case {
        const char* what;
        std::vector<Tpointdbl> pts;
    } const cases[] = {
        {"collinear", {{0, 0}, {10, 0}, {20, 0}, {20, 20}}},
        {"folding back", {{0, 0}, {20, 0}, {5, 0}, {5, 20}}},
        {"radius longer than the line", {{0, 0}, {5, 0}, {5, 5}, {30, 5}}},
    };
    for (const Case& c : cases) {
        obj->Cls();
        for (const Tpointdbl& p : c.pts)
            obj->Add(p.x, p.y, false, Rdata{});
        keisan(50, 50);
        for (const Rdata& r : obj->FSenData) {
            // Arcs are not forbidden outright, because a case may also hold a corner that can be
            // rounded, like (20, 0) in the collinear one. What must not appear is an arc record
            // whose geometry was never filled in.
            if (r.ztyp == Dren) {
                EXPECT_GT(r.r, 0) << c.what << ": no arc without geometry";
            }
        }
        // Four points make three lines and a rubber segment, so fewer than four records would mean
        // that building stopped at the refused corner.
        ASSERT_GE(obj->FSenData.size(), 4u) << c.what;
        const Rdata& rubber = obj->FSenData.back();
        EXPECT_POINT(rubber.x2, rubber.y2, 50, 50) << c.what;
    }
    // The straight run: two lines and then the rounded corner at (30, 0).
    obj->Cls();
    addPoints({{0, 0}, {10, 0}, {30, 0}, {30, 20}});
    keisan(50, 50);
    const auto& d = obj->FSenData;
    // The straight vertex at (10, 0) leaves no record of its own, so the arc comes after the
    // second line, directly at the corner it belongs to.
    ASSERT_EQ(Kinds(d), (std::vector<int>{DrSen, DrSen, Dren, DrSen, DrSen}));
    EXPECT_POINT(d[0].x2, d[0].y2, 10, 0);
    EXPECT_POINT(d[1].x1, d[1].y1, 10, 0);
    EXPECT_POINT(d[1].x2, d[1].y2, 20, 0) << "cut back 10 from the corner at (30, 0)";
    EXPECT_POINT(d[2].ex1, d[2].ey1, 20, 10);
}

TEST(ContinuousCornerRound, RefusesWhatHasNoCornerAndChangesNothing)
{
    struct Case {
        Rdata a, b;
        double size;
    } const cases[] = {
        {Line(0, 0, 10, 0), Line(10, 0, 20, 0), 2},   // parallel
        {Line(0, 0, 10, 0), Line(10, 0, 10, 10), 0},  // no size
        {Line(0, 0, 10, 0), Line(10, 0, 10, 10), 11}, // beyond the far ends
    };
    for (const Case& c : cases) {
        // The function changes its line arguments in place, so it works on copies and the table
        // stays available for comparison. A size of 11 is refused because the lines are only 10
        // long.
        Rdata a = c.a, b = c.b, arc{};
        EXPECT_FALSE(KeisanMentoriRound(a, b, arc, c.size));
        EXPECT_EQ(a.x2, c.a.x2);
        EXPECT_EQ(b.x1, c.b.x1);
        // The empty arc starts out with the type DrSen, so still finding it there shows that the
        // refusal came before the arc was written.
        EXPECT_EQ(arc.ztyp, DrSen);
    }
}

// ---- The command on the canvas ----

class ContinuousCommand : public ::testing::Test, protected canvastest::CanvasWithBus {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        ResetPanelValues();
        register_all_families(registry, services);
        // The registered function is copied after register_all_families has put it in place and
        // before the canvas is made. The wrapper still draws for real and replaces only the
        // result, so a test can make a full redraw count as interrupted.
        const auto realDrawit = services.redraw().Drawit;
        services.redraw().Drawit = [this, realDrawit](TcadBox& b, bool p, bool w) {
            realDrawit(b, p, w);
            return interruptRedraw;
        };
        MakeCanvas([this](const QString&, int message) {
            received.push_back(message - WM_USER);
            // Plays the panel's part in single input: a finished step commits at once, without
            // dropping a segment. It is off by default, so other tests decide for themselves when
            // to commit.
            if (panelCommitsInSingleInput && message == WM_USER + canvas_notice::StepDone &&
                !box->Ftanren_Han)
                DrafRen_Zikou(*box, false, 0);
        });
        // The name of the message target matters: with "FNO" the handlers post nothing, so a usual
        // name is needed for received to fill.
        box->Fmessage_name = QStringLiteral("TFrame3");
        box->Resize(800, 600);
        box->All_Esc(false);
        box->Color = 0xFFFFFF;
        box->FSentakucol2 = 0x00FF00;
        box->Pen_color[1] = 0x0000FF;
        box->FPencol = 1;
        box->FPentyp = 1;
        box->FPenwidth = 1;
        // The write group's scale: panel offsets and fixed lengths are divided by it, so 200 moves
        // a point by 2.
        box->FGrupe_Scale[0] = 100;
        // Paints the empty sheet once, so that the first screen() of a test is a valid image to
        // compare with.
        box->Paint_original(false);
        box->FButonType = dtDrafRen;
        box->Ftanren_Han = true;
    }
    void TearDown() override
    {
        FreeCanvas();
        ResetPanelValues();
    }

    TRenzokuSenobj& obj() { return *RenZokuSen(*box); }
    Tdrawinp& store() { return *box->MyDraw1; }
    int32_t figures() { return store().Fdata.Count(); }
    const Rdata& figure(int32_t i) { return store().Fdata[size_t(i)]; }

    void press(double x, double y, ShiftState s = ssLeft) { DrafRen_Down(*box, s, x, y); }
    // The release carries coordinates of 0 on purpose: the point taken is the one of the press,
    // and a handler that read the release position would fail the tests.
    void release() { DrafRen_Up(*box, 0, 0, 0); }
    void click(double x, double y, ShiftState s = ssLeft)
    {
        press(x, y, s);
        release();
        // Posted messages are delivered only when the bus is flushed. In the single input test
        // this is also when the panel's commit runs, so without it the figures would not be stored
        // yet.
        bus->flush();
    }
    void move(double x, double y, ShiftState s = 0) { DrafRen_Move(*box, s, x, y); }
    // The view's centre and a point `dx`, `dy` millimetres away from it.
    Tpointdbl at(double dx, double dy)
    {
        return {(box->left_x + box->Right_x) / 2 + dx, (box->left_y + box->Right_y) / 2 + dy};
    }
    void addSnappable(const Rdata& r)
    {
        store().data_add(r);
        store().sakugaahan_kei(box->left_x, box->left_y, box->Right_x, box->Right_y, box->Fbairitu,
                               false);
    }
    // A deep copy, so that later painting into the back buffer cannot alter a picture kept for
    // comparison.
    QImage screen() { return box->backBuffer.copy(); }

    std::vector<int> received;
    bool interruptRedraw = false;
    bool panelCommitsInSingleInput = false;
};

TEST_F(ContinuousCommand, FirstPointDrawsNothingAndTheFirstMoveShowsTheBand)
{
    const QImage clean = screen();
    const Tpointdbl p = at(0, 0), q = at(20, 10);
    move(q.x, q.y);
    EXPECT_EQ(screen(), clean) << "nothing before the first point";
    EXPECT_EQ(box->Hint, QStringLiteral(u"   始点指示    [左クリック：（自由）  右クリック：（点読取り）]"));

    click(p.x, p.y);
    EXPECT_TRUE(box->S_Switch);
    EXPECT_EQ(obj().kazu, 1);
    EXPECT_EQ(screen(), clean);
    EXPECT_TRUE(received.empty()) << "the first point posts nothing";

    move(q.x, q.y);
    EXPECT_NE(screen(), clean);
    EXPECT_EQ(box->Hint, QStringLiteral(u"  終点指示    [左クリック：（自由）  右クリック：（点読取り）]"));
    ASSERT_EQ(obj().FSenData.size(), 1u);
    EXPECT_POINT(obj().FSenData[0].x2, obj().FSenData[0].y2, q.x, q.y);

    // A held button or Alt leaves the band where it is.
    const QImage band = screen();
    for (ShiftState s : {ShiftState(ssLeft), ShiftState(ssAlt), ShiftState(ssRight | ssShift)}) {
        move(q.x + 5, q.y + 5, s);
        EXPECT_EQ(screen(), band) << int(s.bits);
        EXPECT_POINT(obj().FSenData[0].x2, obj().FSenData[0].y2, q.x, q.y);
    }
    // The band moves without residue and is gone after a cancel.
    for (int i = 0; i < 2; ++i)
        move(q.x + 7, q.y - 3);
    EXPECT_NE(screen(), band);
    EXPECT_POINT(obj().FSenData[0].x2, obj().FSenData[0].y2, q.x + 7, q.y - 3);
    box->All_Esc(true);
    EXPECT_EQ(screen(), clean);
    EXPECT_EQ(box->FButonType, dtDrafRen);
    EXPECT_EQ(obj().kazu, 0);
}

TEST_F(ContinuousCommand, EveryLaterPointTakesTheLockedEndAndPostsOnce)
{
    box->SunPo.EnSets_r = 90;
    click(0, 0);
    move(10, 1);
    click(10, 1);
    ASSERT_EQ(obj().kazu, 2);
    EXPECT_POINT(obj().FSp_X[2], obj().FSp_Y[2], 10, 0);
    EXPECT_POINT(box->Dold.x, box->Dold.y, 10, 0);
    // The step of 90 still applies without a move: from (10, 0) the press lies 2 across and 7 up,
    // so the vertical wins and the point becomes (10, 7).
    click(12, 7); // no move between: the press point itself
    EXPECT_POINT(obj().FSp_X[3], obj().FSp_Y[3], 10, 7);
    EXPECT_EQ(received, (std::vector<int>{canvas_notice::StepDone, canvas_notice::StepDone}));

    // A fixed length is real millimetres over the write group's scale.
    box->All_Esc(true);
    received.clear();
    box->SunPo.EnSets_r = 45;
    // 500 real millimetres at scale 100 are 5 on paper. The click at (9, 8) lies at about 41
    // degrees from (1, 1) and is turned to 45, so it gives only the direction, not the distance.
    box->SunPo.b_x = 500;
    click(1, 1);
    click(9, 8);
    EXPECT_POINT(obj().FSp_X[2], obj().FSp_Y[2], 1 + 5 * std::cos(45 * kDegToRad),
                 1 + 5 * std::sin(45 * kDegToRad));

    // Nobody is told while the target is "FNO".
    box->Fmessage_name = QStringLiteral("FNO");
    click(20, 20);
    click(30, 20);
    // The one message left is from the click at (9, 8). The two clicks made under "FNO" still add
    // their points, so kazu reaches 4.
    EXPECT_EQ(received.size(), 1u);
    EXPECT_EQ(obj().kazu, 4);
}

TEST_F(ContinuousCommand, PressesOutsideTheButtonsTakeNoPointAndCtrlActsAsThePlainButton)
{
    click(0, 0);
    move(5, 5);
    // Each refused press must clear S_button as well. Otherwise the release that follows would act
    // on the button of an earlier press and add a point.
    for (ShiftState s : {ShiftState(ssLeft | ssAlt), ShiftState(ssMiddle), ShiftState(ssLeft | ssDouble)}) {
        click(9, 9, s);
        EXPECT_EQ(box->S_button, _M_button::none) << int(s.bits);
        EXPECT_EQ(obj().kazu, 1) << "the release acts on no stale point";
    }
    // With the permanent offset off, the shift must come from the Ctrl press alone: 4 + 200 / 100
    // = 6.
    box->FOfsetRen = false;
    box->SunPo.ofs_x = 200; // 2 mm at 1:100, only with Ctrl
    box->Shift_Han = true;  // as the dispatcher sets it for a Ctrl press
    click(4, 4, ssLeft | ssCtrl);
    box->Shift_Han = false;
    ASSERT_EQ(obj().kazu, 2);
    EXPECT_POINT(obj().FSp_X[2], obj().FSp_Y[2], 6, 4);

    // Before the first point, Shift+left is a free point too.
    box->All_Esc(true);
    click(3, 3, ssLeft | ssShift);
    EXPECT_TRUE(box->S_Switch);
    EXPECT_POINT(obj().FSp_X[1], obj().FSp_Y[1], 3, 3);
}

TEST_F(ContinuousCommand, TheOffsetMovesTakenPointsButNotTheMarker)
{
    const Tpointdbl a = at(0, 0), b = at(30, 0);
    addSnappable(Line(a.x, a.y, b.x, b.y));
    box->FOfsetRen = true;
    box->SunPo.ofs_x = 100; // (1, 2) at 1:100
    box->SunPo.ofs_y = 200;
    click(a.x + 0.2, a.y + 0.1, ssRight);
    ASSERT_TRUE(box->S_Switch);
    // The right click first snaps to the line's end a and only then adds the offset, so the stored
    // point is (1, 2) away from a and not from the click. The marker stays on the end that was
    // read.
    EXPECT_POINT(obj().FSp_X[1], obj().FSp_Y[1], a.x + 1, a.y + 2);
    EXPECT_POINT(box->_ptx, box->_pty, a.x, a.y);
    move(a.x + 20, a.y + 20);
    click(b.x + 0.1, b.y - 0.1, ssRight);
    ASSERT_EQ(obj().kazu, 2);
    EXPECT_POINT(obj().FSp_X[2], obj().FSp_Y[2], b.x + 1, b.y + 2);
    EXPECT_POINT(box->_ptx, box->_pty, b.x, b.y);
    click(a.x - 10, a.y - 10);
    // A free point takes the same offset: -10 + 1 = -9 and -10 + 2 = -8.
    EXPECT_POINT(obj().FSp_X[3], obj().FSp_Y[3], a.x - 9, a.y - 8);
}

TEST_F(ContinuousCommand, RightClickOnEmptyPaperAddsNothingAndTellsTheQuarter)
{
    const Tpointdbl p = at(0, 0);
    addSnappable(Line(p.x, p.y, p.x, p.y - 60)); // a first point to read
    click(p.x + 0.2, p.y + 0.1, ssRight);
    ASSERT_TRUE(box->S_Switch);
    EXPECT_POINT(obj().f_x, obj().f_y, p.x, p.y);
    // Right or Shift+right before any move: no band to go on.
    press(p.x + 30, p.y, ssRight);
    EXPECT_EQ(box->S_button, _M_button::none);

    // A right click after the first point needs a band, so this move has to come before the
    // presses below; without it they would be refused like the one above.
    move(p.x + 20, p.y + 20);
    struct Case {
        double dx, dy;
        uint8_t want;
    } const cases[] = {{-30, 25, 3}, {30, -25, 1}, {30, 25, 4}, {-30, -25, 2}};
    for (const Case& c : cases) {
        // Only the press sets FMhan1, so it is read before the release. Seen from p, the codes are
        // 1 for right and lower y, 2 for left and lower y, 3 for left and higher y, and 4 for
        // right and higher y.
        press(p.x + c.dx, p.y + c.dy, ssRight);
        EXPECT_EQ(box->FMhan1, c.want) << c.dx << "," << c.dy;
        release();
        EXPECT_EQ(obj().kazu, 1);
    }
    EXPECT_TRUE(received.empty());
}

TEST_F(ContinuousCommand, ARightClickOnACircleCentreGoesToTheCircumferenceWhenAsked)
{
    const Tpointdbl c = at(0, 0);
    addSnappable(Circle(c.x, c.y, 30));
    // Half of the diagonal's square on each axis puts the click on the circle of radius 30, at 45
    // degrees and about 21.2 from the centre in x and y.
    const double k = 30 / std::sqrt(2.0);
    for (bool onCircumference : {true, false}) {
        box->All_Esc(true);
        box->FEnsyukiten = onCircumference;
        click(c.x - 20, c.y);
        // On the circle: its centre is read, from where the band ends.
        move(c.x + k + 0.1, c.y + k);
        click(c.x + k + 0.1, c.y + k, ssRight);
        ASSERT_EQ(obj().kazu, 2) << onCircumference;
        // The band starts 20 to the left of the centre, inside the circle. The end on the
        // circumference is therefore the point on that side, 30 left of the centre, and not the
        // clicked one at the upper right.
        const Tpointdbl want = onCircumference ? Tpointdbl{c.x - 30, c.y} : c;
        EXPECT_NEAR(obj().FSp_X[2], want.x, 1e-9) << onCircumference;
        EXPECT_NEAR(obj().FSp_Y[2], want.y, 1e-9) << onCircumference;
        EXPECT_TRUE(box->HEncenterHan);
    }
}

// Two circles of radius 500 whose centres lie 200 apart, far closer than
// their size: a right click at their crossing reads it. The crossing
// lies sqrt(500^2 - 100^2) off the centres' line, halfway between them
// (by hand); so the centres are placed for it to fall on the view's
// centre.
TEST_F(ContinuousCommand, ARightClickReadsTheCrossingOfTwoGreatCirclesRoundOnePlace)
{
    const Tpointdbl p = at(0, 0);
    // About 489.9. The circles' other crossing lies twice that distance below the view's centre,
    // so the click can only mean the upper one.
    const double below = std::sqrt(500.0 * 500 - 100.0 * 100);
    addSnappable(Circle(p.x - 100, p.y - below, 500));
    addSnappable(Circle(p.x + 100, p.y - below, 500));
    click(p.x + 0.3, p.y - 0.2, ssRight);
    ASSERT_TRUE(box->S_Switch) << "a point was read";
    EXPECT_POINT(obj().f_x, obj().f_y, p.x, p.y);
}

TEST_F(ContinuousCommand, ShiftRightReadsAlongTheBand)
{
    const Tpointdbl p = at(0, 0);
    addSnappable(Line(p.x + 30, p.y - 20, p.x + 30, p.y + 20)); // a wall across the band
    click(p.x, p.y);
    move(p.x + 10, p.y);
    // The band is 10 long and level, so it is extended to reach the wall 30 away. The click's own
    // height of 1.5 must not show in the result.
    click(p.x + 29.5, p.y + 1.5, ssRight | ssShift);
    ASSERT_EQ(obj().kazu, 2);
    EXPECT_NEAR(obj().FSp_X[2], p.x + 30, 1e-9);
    EXPECT_NEAR(obj().FSp_Y[2], p.y, 1e-9) << "the crossing of the band's line and the wall";
}

TEST_F(ContinuousCommand, SingleInputStoresOneLineEverySecondClick)
{
    // Single input is set in two places, on the canvas and in the panel values, and the test keeps
    // the two in step.
    box->Ftanren_Han = false;
    KomandSet2.Tandoku_han = 1;
    panelCommitsInSingleInput = true;
    const Tpointdbl pts[] = {{0, 0}, {10, 0}, {0, 5}, {10, 5}, {0, 9}, {7, 9}};
    for (size_t i = 0; i < std::size(pts); ++i) {
        move(pts[i].x, pts[i].y);
        click(pts[i].x, pts[i].y);
        // (i + 1) / 2 in whole numbers gives 0, 1, 1, 2, 2, 3: a line is stored at each odd i, and
        // then S_Switch is off again, so the next click starts a new line rather than continuing
        // the old one.
        EXPECT_EQ(figures(), int32_t((i + 1) / 2)) << i;
        EXPECT_EQ(box->S_Switch, i % 2 == 0) << i;
    }
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_POINT(figure(i).x1, figure(i).y1, pts[2 * i].x, pts[2 * i].y);
        EXPECT_POINT(figure(i).x2, figure(i).y2, pts[2 * i + 1].x, pts[2 * i + 1].y);
        EXPECT_EQ(figure(i).col, 1);
        EXPECT_EQ(figure(i).typ, 1);
    }
    // The journal holds just the latest operation, so after three lines it counts one and an undo
    // would take back the last line alone.
    EXPECT_EQ(store().FDdata.Count(), 1) << "each line is its own operation";
    EXPECT_EQ(received, std::vector<int>(3, canvas_notice::StepDone)) << "no 103 in single input";
}

TEST_F(ContinuousCommand, ContinuousCommitDropsTheRubberSegmentAndPosts103)
{
    click(0, 0);
    move(10, 0);
    click(10, 0);
    move(10, 10);
    click(10, 10);
    move(0, 10);
    ASSERT_EQ(obj().FSenData.size(), 3u);
    DrafRen_Zikou(*box, true, 0);
    bus->flush();
    ASSERT_EQ(figures(), 2);
    EXPECT_POINT(figure(0).x1, figure(0).y1, 0, 0);
    EXPECT_POINT(figure(1).x2, figure(1).y2, 10, 10);
    EXPECT_EQ(store().FDdata.Count(), 2) << "one operation for the whole polyline";
    EXPECT_EQ(received.back(), canvas_notice::Committed);
    EXPECT_FALSE(box->S_Switch);
    EXPECT_EQ(obj().kazu, 0);
    EXPECT_EQ(box->FButonType, dtDrafRen);

    // Rounded: line, arc, line, with the radius of the panel.
    received.clear();
    KomandSet1.En_hankei = 1000;
    click(0, 50);
    click(30, 50);
    click(30, 80);
    move(60, 80);
    DrafRen_Zikou(*box, true, 0);
    // Two lines from before plus line, arc and line make five, so the arc has index 3. The segment
    // toward (60, 80) is dropped as before.
    ASSERT_EQ(figures(), 5);
    EXPECT_EQ(figure(3).ztyp, Dren);
    EXPECT_NEAR(figure(3).r, 10, 1e-9);
    EXPECT_EQ(figure(3).glp, box->FWriteGrupe_No);

    // A commit with only the first point stores nothing.
    click(70, 70);
    move(80, 80);
    DrafRen_Zikou(*box, true, 0);
    EXPECT_EQ(figures(), 5);
}

TEST_F(ContinuousCommand, ACommitRightAfterAClickKeepsTheSegmentOfThatClick)
{
    // Enter in a panel box commits with the pointer still on the last point:
    // no move has put the rubber segment behind it.
    click(0, 0);
    move(10, 0);
    click(10, 0);
    click(10, 10);
    // Three points make two segments, and there is no rubber segment behind them. A commit that
    // always dropped its last record would store only the first line.
    DrafRen_Zikou(*box, true, 0);
    ASSERT_EQ(figures(), 2);
    EXPECT_POINT(figure(1).x2, figure(1).y2, 10, 10);
}

TEST_F(ContinuousCommand, ACollinearVertexCommitsNoArc)
{
    KomandSet1.En_hankei = 1000;
    click(0, 0);
    click(10, 0);
    click(20, 0);
    click(20, 20);
    move(40, 20);
    DrafRen_Zikou(*box, true, 0);
    // Three lines and one arc, at (20, 0). That corner uses up the whole 10 of the second line,
    // the longest cut still allowed, and the line is counted all the same.
    ASSERT_EQ(figures(), 4);
    int arcs = 0;
    for (int32_t i = 0; i < figures(); ++i) {
        if (figure(i).ztyp != Dren)
            continue;
        ++arcs;
        EXPECT_GT(figure(i).r, 0);
        EXPECT_FALSE(figure(i).ex1 == 0 && figure(i).ey1 == 0) << "no arc at the origin";
    }
    EXPECT_EQ(arcs, 1);
}

TEST_F(ContinuousCommand, BackDropsOnePointAndBack2StartsAfresh)
{
    click(0, 0);
    click(10, 0);
    move(10, 10);
    received.clear();
    DrafRen_Back(*box);
    bus->flush();
    // Back posts the same message as a commit although it stores no figure, so a receiver cannot
    // take this message as proof of a new one.
    EXPECT_EQ(received, std::vector<int>{canvas_notice::Committed});
    EXPECT_EQ(obj().kazu, 1);
    ASSERT_EQ(obj().FSenData.size(), 1u);
    // After the first Back a single record is left, and Back does nothing in that state, so this
    // way the user cannot lose the first point. Starting over needs DrafRen_Back2.
    DrafRen_Back(*box); // a one-record preview stays
    EXPECT_EQ(obj().kazu, 1);
    EXPECT_EQ(obj().FSenData.size(), 1u);

    click(10, 0);
    click(10, 10);
    move(0, 10);
    const QImage before = screen();
    DrafRen_Back2(*box);
    EXPECT_EQ(obj().kazu, 0);
    EXPECT_FALSE(box->S_Switch);
    click(50, 50);
    EXPECT_POINT(obj().f_x, obj().f_y, 50, 50) << "a new figure";
    box->Paint_original(false);
    EXPECT_NE(screen(), before);
}

TEST_F(ContinuousCommand, TheDragCommitPostsAndCancelOutsideTheModeChangesNothing)
{
    click(0, 0);
    click(10, 0);
    move(10, 10);
    received.clear();
    DrafRen_ZikouDraggu(*box, false);
    bus->flush();
    EXPECT_EQ(figures(), 2) << "without _Tan_ren the rubber segment is stored too";
    EXPECT_EQ(received, std::vector<int>{canvas_notice::Committed});

    click(0, 0);
    click(10, 0);
    move(10, 10);
    // Switching the mode while points are pending: the three handlers must check FButonType before
    // they act, or they would change a figure while another command is active.
    box->FButonType = dtDraf;
    const QImage shown = screen();
    DrafRen_Esc(*box);
    DrafRen_Zikou(*box, true, 0);
    DrafRen_Back(*box);
    EXPECT_EQ(screen(), shown);
    EXPECT_EQ(obj().kazu, 2);
    EXPECT_EQ(figures(), 2);
}

TEST_F(ContinuousCommand, TheDragMenuSwitchesTheAngleStepAndCommitsThroughTheCanvas)
{
    // The release of a drag the menu took: sector 0 "角度切替 ", sector 2 "確定".
    auto dragRelease = [this](uint8_t sector, Tpointdbl at) {
        // Puts the canvas into the state that a drag on the menu leaves behind, so that the
        // release alone can be tested. The parameter named at hides the fixture's helper inside
        // this lambda.
        box->Hit_Hantei = true;
        box->HitButonType = dtDrafRen;
        box->Dra_ichi = sector;
        box->HitCommand_Up(MouseButton::Left, ssLeft, at.x, at.y);
        bus->flush();
    };
    box->SunPo.EnSets_r = 15;
    const Tpointdbl p = at(0, 0), q = at(20, 5);
    click(p.x, p.y);
    move(q.x, q.y);
    const QImage band = screen();
    dragRelease(0, q);
    // The menu swaps the step with the value kept in HHEn_f_kaku: 15 goes there and 0 becomes
    // active, and the second release swaps them back.
    EXPECT_EQ(box->SunPo.EnSets_r, 0);
    EXPECT_EQ(box->HHEn_f_kaku, 15);
    // The cursor lies at about 14 degrees and the band was drawn at 15. Finding the same picture
    // with the step at 0 shows that the release does not compute the band anew; that waits for the
    // next move.
    EXPECT_EQ(screen(), band) << "the preview stays on the screen";
    EXPECT_FALSE(box->P_Switch);
    dragRelease(0, q);
    EXPECT_EQ(box->SunPo.EnSets_r, 15);
    EXPECT_EQ(screen(), band);

    click(q.x, q.y);
    move(p.x, p.y);
    received.clear();
    dragRelease(2, p);
    ASSERT_EQ(figures(), 1) << "continuous input: the band to the cursor is dropped";
    EXPECT_POINT(figure(0).x1, figure(0).y1, p.x, p.y);
    EXPECT_EQ(received, std::vector<int>{canvas_notice::Committed});
    EXPECT_FALSE(box->S_Switch);
}

TEST_F(ContinuousCommand, TheBandComesBackAfterAFullRedrawThatRanToItsEnd)
{
    const QImage clean = screen();
    const Tpointdbl p = at(0, 0), q = at(20, 5);
    click(p.x, p.y);
    move(q.x, q.y);
    const QImage band = screen();
    ASSERT_NE(band, clean);
    box->Paint_original(false);
    EXPECT_EQ(screen(), band);
    EXPECT_FALSE(box->P_Switch);

    interruptRedraw = true;
    box->Paint_original(false);
    EXPECT_EQ(screen(), clean);
    // P_Switch tells the next move that no band is on the screen. If it were false here, the move
    // would first try to erase a band that the interrupted redraw never put back.
    EXPECT_TRUE(box->P_Switch);
    move(q.x, q.y); // drawn without erasing first
    EXPECT_EQ(screen(), band);
}

TEST_F(ContinuousCommand, TheClipboardFigureIsPlacedAtEveryRecord)
{
    int items = 3;
    // Stands in for the clipboard and captures items by reference, so the loop further down can
    // change how many figures the next commit finds.
    services.copy().Clip_Get = [&items](TcadBox& b, double, int32_t) {
        for (int i = 0; i < items; ++i)
            b.MyDraw1->FCopydata.push_back(Line(0, 0, 1 + i, 1));
    };
    auto drawFourRecords = [&] {
        click(0, 0);
        click(10, 0);
        click(10, 10);
        click(0, 10);
        move(5, 5);
        // An ASSERT inside a lambda leaves only the lambda, so the test itself goes on after a
        // failure here.
        ASSERT_EQ(obj().FSenData.size(), 4u);
    };
    drawFourRecords();
    DrafRen_Zikou(*box, false, 1);
    // The commit without dropping keeps the rubber segment, so there are four records with three
    // copies each. Figures 0 to 2 belong to the first record, and figure 3 starts at the second
    // record's start, (10, 0).
    ASSERT_EQ(figures(), 12);
    EXPECT_POINT(figure(0).x1, figure(0).y1, 0, 0);
    EXPECT_POINT(figure(3).x1, figure(3).y1, 10, 0);
    EXPECT_EQ(store().FDdata.Count(), 12) << "one operation";
    EXPECT_EQ(store().FCopydata.Count(), 0);
    EXPECT_EQ(obj().kazu, 0);

    // Nothing to place, or too much: said so, the points dropped all the
    // same, and the placed copies stay the operation that undo takes back.
    std::vector<QString> said;
    services.prompt().Gamen_Msg = [&said](TcadBox&, const QString& text, bool) { said.push_back(text); };
    for (int count : {101, 0}) {
        items = count;
        drawFourRecords();
        DrafRen_Zikou(*box, false, 1);
        EXPECT_EQ(figures(), 12) << count;
        EXPECT_EQ(obj().kazu, 0) << count;
        // Neither refusal may open a new operation: the twelve journal entries of the earlier
        // placement have to survive, or undo could no longer take it back.
        EXPECT_EQ(store().FDdata.Count(), 12) << "the journal is kept, " << count;
    }
    EXPECT_EQ(said, (std::vector<QString>{QStringLiteral(u"図形が100個を超えるため配置しません"),
                                          QStringLiteral(u"クリップボードに図形がありません")}));
}

TEST_F(ContinuousCommand, TheClipboardStockIsReadWithItsTexts)
{
    platform::MemoryClipboardBackend backend;
    platform::Clipboard clip(backend);
    services.copy().Clip_Get = [&clip](TcadBox& b, double bai, int32_t typ) { Clip_Get(b, bai, typ, clip); };

    // A stock of a line and a text, copied relative to (100, 100).
    Rdata text = Figure(DrMozi);
    text.mx1 = 101, text.my1 = 100, text.mx2 = 104, text.my2 = 100;
    text.s = 0;
    text.no = 1;
    store().FCopydata.push_back(Line(100, 100, 102, 100));
    store().FCopydata.push_back(text);
    store().FDDStrList = QStringList{QStringLiteral(u"ドア")};
    // The copy's base point: the stock is placed relative to it, so the line from (100, 100) to
    // (102, 100) lands at (10, 10) to (12, 10).
    box->Dstart = {100, 100};
    box->FGrupe_Scale[3] = 50;
    model::CopyDataToStock(store(), *box, clip);
    box->All_Esc(true);
    // The group's scale changes after copying, so the 50 found later in MaeGrupe_Scale can only
    // come from the stock and not from the canvas.
    box->FGrupe_Scale[3] = 100;

    click(10, 10);
    click(20, 10);
    click(30, 10); // records: the line to (20, 10), the band from just beyond it
    DrafRen_Zikou(*box, false, 1);
    ASSERT_EQ(figures(), 4) << "the line and the text at both records";
    EXPECT_POINT(figure(0).x1, figure(0).y1, 10, 10);
    EXPECT_POINT(figure(0).x2, figure(0).y2, 12, 10);
    // The second record is the band, and its start lies 0.6 / zoom beyond the point at 20. The
    // copy goes to the record's start and so takes over that small shift.
    EXPECT_POINT(figure(2).x1, figure(2).y1, 20 + 0.6 / box->Fbairitu, 10);
    EXPECT_EQ(figure(1).ztyp, DrMozi);
    // The text's index was 0 in the copied list, but the placed text has to point into the store's
    // own list, so the string is looked up through the index of each copy.
    EXPECT_EQ(store().FStrList.at(figure(1).s), QStringLiteral(u"ドア"));
    EXPECT_EQ(store().FStrList.at(figure(3).s), QStringLiteral(u"ドア"));
    EXPECT_EQ(box->MaeGrupe_Scale[3], 50) << "the stock's group scales are kept";

    // A damaged stock places nothing and the figure's points go all the same.
    clip.SetData(model::StockFormatName(box->Fstock_no), QByteArray(20, '\x01'));
    click(10, 40);
    click(20, 40);
    move(30, 30);
    DrafRen_Zikou(*box, false, 1);
    EXPECT_EQ(figures(), 4);
    EXPECT_EQ(obj().kazu, 0);
}

} // namespace

} // namespace draw_continuous_test
