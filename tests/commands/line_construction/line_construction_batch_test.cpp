// The geometry of the batch line edits: stretching many lines to one
// reference line or circle, and cutting many lines at two reference lines,
// with a range line (or a single clicked point) saying which part remains.

#include "commands/line_construction/batch_line_geometry.h"

#include "model/store_fixtures.h"
#include "commands/segment_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace line_construction_batch_test {

namespace {

// One segment by its two ends. It serves for input lines, for range lines and for expected
// results, where the order of the ends matters: {10, 0, 0, 0} is not the same expectation as {0,
// 0, 10, 0}.
struct Seg {
    double x1, y1, x2, y2;
};
using Segs = std::vector<Seg>;

Rdata RefLine(double x1, double y1, double x2, double y2)
{
    return storetest::Line(x1, y1, x2, y2);
}

// Centred on the origin, with angles in degrees. Equal angles stand for the whole circle:
// RefArc(10, 0, 0) is also met at x = -10, at 180 degrees. A henpei of 0.5 halves the height and
// leaves the half width along x at the radius.
Rdata RefArc(double radius, double kaisikaku, double syurokaku, double henpei = 1)
{
    Rdata r = storetest::Circle(0, 0, radius);
    r.kaisikaku = kaisikaku;
    r.syurokaku = syurokaku;
    r.henpei = henpei;
    return r;
}

// A reference that is neither a line nor an arc, for the case where the lines must come back
// unchanged.
Rdata PointRef()
{
    Rdata r;
    r.ztyp = DrTen;
    r.tx1 = 20;
    return r;
}

// A vertical range line crossing y = 0 at x.
Seg RangeAt(double x) { return {x, -50, x, 50}; }
// A range whose two ends coincide is how a single clicked point is handed to the constructors.
Seg Click(double x, double y) { return {x, y, x, y}; }

// Results are numbered from 1 and item 0 is only a filler, so three results mean a list of size 4;
// with no results the list is empty, without even the filler. The function has to return void
// because a failing ASSERT leaves it early; the caller's loop then still goes on to the next case.
void ExpectResults(const TRRLinedata& got, int32_t count, const Segs& want,
                   const std::string& name)
{
    ASSERT_EQ(count, static_cast<int32_t>(want.size())) << name;
    ASSERT_EQ(got.size(), want.empty() ? 0u : want.size() + 1) << name;
    segment_checks::ExpectEndsFrom(got, 1, want, name);
}

// Runs one whole pass: construct, add the lines, compute, read. The list is returned by value
// because obj, which owns it, is gone when the function ends.
TRRLinedata Stretch(const Rdata& ref, const Seg& range, const Segs& lines,
                    int32_t& count)
{
    Tcommand_a obj(ref, range.x1, range.y1, range.x2, range.y2);
    for (const Seg& l : lines)
        obj.Add(1, 2, 3, 4, l.x1, l.y1, l.x2, l.y2);
    obj.keisan();
    count = obj.ichi();
    return obj.SinsikuatoLine();
}

// ---- Tcommand_a ----

TEST(BatchStretch, ToAReferenceLineOrCircle)
{
    struct Case {
        const char* name;
        Rdata ref;
        Seg range;
        Segs in;
        Segs want;
    };
    const Rdata x20 = RefLine(20, -50, 20, 50);
    const Rdata circle = RefArc(10, 0, 0);
    const double h = std::sqrt(75.0); // half chord of y = 5 in the circle of radius 10
    // On y = 0 the circle is crossed at x = -10 and x = 10, and the range picks the piece: -25
    // lies before both, 0 between them, 15 after both. The arc from 0 to 90 degrees has no point
    // with a negative y, so the line at y = -5 stays as it is.
    const Case cases[] = {
        {"a short line is stretched to the reference", x20, RangeAt(5), {{0, 0, 10, 0}},
         {{0, 0, 20, 0}}},
        {"a long line keeps the side the range crosses", x20, RangeAt(5), {{0, 0, 30, 0}},
         {{0, 0, 20, 0}}},
        {"the other side", x20, RangeAt(25), {{0, 0, 30, 0}}, {{20, 0, 30, 0}}},
        {"a clicked point becomes the parallel through it", x20, Click(5, 3),
         {{0, 0, 30, 0}, {0, 0, 10, 0}}, {{0, 0, 20, 0}, {0, 0, 20, 0}}},
        {"a line parallel to the reference stays", x20, RangeAt(5), {{0, 5, 0, 15}},
         {{0, 5, 0, 15}}},
        {"circle: the range outside keeps the outer piece", circle, RangeAt(-25),
         {{-30, 0, -20, 0}}, {{-30, 0, -10, 0}}},
        {"circle: the range through the centre keeps the piece inside", circle, RangeAt(0),
         {{-30, 0, -20, 0}}, {{-10, 0, 10, 0}}},
        {"circle: the range beyond keeps the piece from the far side", circle, RangeAt(15),
         {{-30, 0, -20, 0}}, {{-10, 0, -20, 0}}},
        {"an arc missed outside its span", RefArc(10, 0, 90), RangeAt(-25),
         {{-30, -5, -20, -5}}, {{-30, -5, -20, -5}}},
        {"an ellipse uses the chord crossings", RefArc(10, 0, 0, 0.5), RangeAt(-25),
         {{-30, 0, -20, 0}}, {{-30, 0, -10, 0}}},
        // A click on a line with a circle for reference keeps the piece the
        // click lies on.
        {"circle, click before it", circle, Click(-20, 5), {{-30, 5, 30, 5}},
         {{-30, 5, -h, 5}}},
        {"circle, click inside it", circle, Click(0, 5), {{-30, 5, 30, 5}}, {{h, 5, -h, 5}}},
        {"circle, click beyond it", circle, Click(20, 5), {{-30, 5, 30, 5}}, {{h, 5, 30, 5}}},
        {"circle, click on a line through the centre", circle, Click(-25, 0),
         {{-30, 0, -20, 0}}, {{-30, 0, -20, 0}}},
        {"a reference of another kind leaves the lines", PointRef(), RangeAt(5), {{0, 0, 30, 0}},
         {{0, 0, 30, 0}}},
    };
    for (const Case& c : cases) {
        int32_t count = 0;
        const TRRLinedata out = Stretch(c.ref, c.range, c.in, count);
        ExpectResults(out, count, c.want, c.name);
    }
}

TEST(BatchStretch, OneResultPerLineInOrderWithItsAttributes)
{
    Tcommand_a obj(RefLine(20, -50, 20, 50), 5, -50, 5, 50);
    obj.Add(1, 2, 3, 4, 0, 0, 10, 0);
    obj.Add(5, 6, 7, 8, 0, 5, 0, 15); // parallel: unchanged
    obj.Add(9, 10, 11, 12, 0, -3, 30, -3);
    obj.keisan();
    ExpectResults(obj.SinsikuatoLine(), obj.ichi(),
                  {{0, 0, 20, 0}, {0, 5, 0, 15}, {0, -3, 20, -3}}, "three lines");
    // The k-th Add passed the four numbers from 4k - 3 to 4k, so the second result must carry 5,
    // 6, 7, 8. This holds for the parallel line too, although its ends did not change.
    for (int32_t k = 1; k <= 3; ++k) {
        const RLinedata& r = obj.SinsikuatoLine()[static_cast<size_t>(k)];
        EXPECT_EQ(r.typ, 4 * k - 3);
        EXPECT_EQ(r.col, 4 * k - 2);
        EXPECT_EQ(r.glp, 4 * k - 1);
        EXPECT_EQ(r.lay, 4 * k);
    }
    // keisan again gives the same; clear forgets lines and results.
    obj.keisan();
    // Three results and the filler item; a pass that appended would give more.
    EXPECT_EQ(obj.SinsikuatoLine().size(), 4u);
    obj.clear();
    EXPECT_EQ(obj.ichi(), 0);
    EXPECT_TRUE(obj.SinsikuatoLine().empty());
    // Computing once more shows that the input lines are gone as well, not just the results of the
    // last pass.
    obj.keisan();
    EXPECT_TRUE(obj.SinsikuatoLine().empty());
}

TEST(BatchStretch, TheReferenceAndTheRangeAsPrepared)
{
    const Tcommand_a line(RefLine(20, -50, 20, 50), 5, 3, 5, 3);
    EXPECT_FALSE(line.Sen_EnHan);
    ASSERT_EQ(line.kizyunLine.size(), 1u);
    // The parallel through (5, 3), lengthened by 100000 at both ends.
    EXPECT_NEAR(line.haniLine.x1, 5, 1e-9);
    // The parallel takes its ends from the reference, -50 and 50, before it is lengthened; the
    // click's own y of 3 does not shift them.
    EXPECT_NEAR(line.haniLine.y1, -100050, 1e-6);
    EXPECT_NEAR(line.haniLine.x2, 5, 1e-9);
    EXPECT_NEAR(line.haniLine.y2, 100050, 1e-6);

    const Tcommand_a arc(RefArc(10, 0, 90), -25, 0, -25, 0);
    EXPECT_TRUE(arc.Sen_EnHan);
    // A line reference is held as a single piece, an arc as a chain of 100 chords running from its
    // start angle to its end angle, here from (10, 0) to (0, 10).
    ASSERT_EQ(arc.kizyunLine.size(), 100u);
    EXPECT_NEAR(arc.kizyunLine.front().x1, 10, 1e-9);
    EXPECT_NEAR(arc.kizyunLine.back().x2, 0, 1e-9);
    EXPECT_NEAR(arc.kizyunLine.back().y2, 10, 1e-9);
    EXPECT_EQ(arc.En_data.r, 10.0);
    // From the centre out through the click, not behind the centre.
    EXPECT_EQ(arc.haniLine.x1, 0.0);
    EXPECT_EQ(arc.haniLine.y1, 0.0);
    // The click lies 25 from the centre, and the lengthening adds 100000 at this end only.
    EXPECT_NEAR(arc.haniLine.x2, -100025, 1e-6);
    EXPECT_NEAR(arc.haniLine.y2, 0, 1e-6);
}

// ---- Tcommand_b ----

TEST(BatchPartialErase, BetweenTwoReferenceLines)
{
    struct Case {
        const char* name;
        Seg range;
        Segs in;
        Segs want;
    };
    // The references stand at x = 10 and x = 20. When the middle is erased, the piece at the
    // line's start comes first, and each piece runs from the cut to the old end. So 0 to 30 gives
    // 10 to 0, then 20 to 30, while 30 to 0 gives the same two in the opposite order. A piece of
    // no length is dropped, as for the line starting at x = 10.
    const Case cases[] = {
        {"a range between the references keeps the piece between them", RangeAt(15),
         {{0, 0, 30, 0}}, {{10, 0, 20, 0}}},
        {"a range outside erases the piece between them", RangeAt(25), {{0, 0, 30, 0}},
         {{10, 0, 0, 0}, {20, 0, 30, 0}}},
        {"the same for a line drawn the other way", RangeAt(25), {{30, 0, 0, 0}},
         {{20, 0, 30, 0}, {10, 0, 0, 0}}},
        {"a line exactly between the references leaves nothing", RangeAt(25), {{10, 0, 20, 0}},
         {}},
        {"a line ending on a reference leaves one piece", RangeAt(25), {{10, 0, 30, 0}},
         {{20, 0, 30, 0}}},
        {"a line reaching one reference stays", RangeAt(15), {{0, 0, 15, 0}}, {{0, 0, 15, 0}}},
        {"a clicked point becomes the parallel of the first reference", Click(15, 3),
         {{0, 0, 30, 0}}, {{10, 0, 20, 0}}},
        {"several lines, numbered on", RangeAt(25),
         {{0, 0, 30, 0}, {10, 5, 20, 5}, {0, 7, 15, 7}, {0, 9, 30, 9}},
         {{10, 0, 0, 0}, {20, 0, 30, 0}, {0, 7, 15, 7}, {10, 9, 0, 9}, {20, 9, 30, 9}}},
    };
    for (const Case& c : cases) {
        Tcommand_b obj(10, -50, 10, 50, 20, -50, 20, 50, c.range.x1, c.range.y1, c.range.x2,
                       c.range.y2);
        uint8_t attr = 1;
        for (const Seg& l : c.in) {
            obj.Add(attr, attr, attr, attr, l.x1, l.y1, l.x2, l.y2);
            ++attr;
        }
        obj.keisan();
        ExpectResults(obj.SinsikuatoLine(), obj.kazu(), c.want, c.name);
    }
}

TEST(BatchPartialErase, PiecesKeepTheAttributesAndClearForgetsThem)
{
    // The range at x = 25 lies outside the references, so the middle is erased. The first line
    // splits in two; the second ends at x = 15, reaches just one reference and stays whole, which
    // makes three results.
    Tcommand_b obj(10, -50, 10, 50, 20, -50, 20, 50, 25, -50, 25, 50);
    obj.Add(1, 2, 3, 4, 0, 0, 30, 0);
    obj.Add(5, 6, 7, 8, 0, 9, 15, 9);
    obj.keisan();
    ASSERT_EQ(obj.kazu(), 3);
    // Row 0 is padding that lines the rows up with the result numbers; rows 1 and 2 are the two
    // pieces of the first line.
    const uint8_t want[4][4] = {{}, {1, 2, 3, 4}, {1, 2, 3, 4}, {5, 6, 7, 8}};
    for (size_t i = 1; i <= 3; ++i) {
        const RLinedata& r = obj.SinsikuatoLine()[i];
        EXPECT_EQ(r.typ, want[i][0]);
        EXPECT_EQ(r.col, want[i][1]);
        EXPECT_EQ(r.glp, want[i][2]);
        EXPECT_EQ(r.lay, want[i][3]);
    }
    // A second keisan recomputes rather than appending.
    obj.keisan();
    EXPECT_EQ(obj.kazu(), 3);
    EXPECT_EQ(obj.SinsikuatoLine().size(), 4u);
    // The count never names results that are gone.
    obj.clear();
    EXPECT_EQ(obj.kazu(), 0);
    EXPECT_TRUE(obj.SinsikuatoLine().empty());
    obj.keisan();
    EXPECT_EQ(obj.kazu(), 0);
}

} // namespace

} // namespace line_construction_batch_test
