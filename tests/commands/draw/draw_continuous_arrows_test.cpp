// Arrows (draw types 2-5) of continuous drawing.

#include "continuous_fixture.h"

#include "model/main_settings_records.h"
#include "model/program_records.h"

namespace draw_continuous_arrows_test {

namespace {

using namespace continuoustest;

// The dimension arrows' barb length and angle for the duration of a test.
class ArrowSize {
public:
    ArrowSize(float length, float angle)
        : length_(model::SunpoSingle(model::sunpo_offset::YaNagasa)),
          angle_(model::SunpoSingle(model::sunpo_offset::YaKakudo))
    {
        // The initialisers above have already read the old values, so these writes lose nothing.
        // The settings are shared, and without the destructor later tests would get their barbs in
        // these sizes.
        model::SetSunpoSingle(model::sunpo_offset::YaNagasa, length);
        model::SetSunpoSingle(model::sunpo_offset::YaKakudo, angle);
    }
    ~ArrowSize()
    {
        model::SetSunpoSingle(model::sunpo_offset::YaNagasa, length_);
        model::SetSunpoSingle(model::sunpo_offset::YaKakudo, angle_);
    }

private:
    float length_, angle_;
};

// Barb offsets of 1.5 at 15 degrees.
const double kC = 1.5 * std::cos(15 * kDegToRad);
const double kS = 1.5 * std::sin(15 * kDegToRad);

// The two barbs of a head at (x, y) whose shaft runs off in direction phi.
std::vector<Ends> Barbs(double x, double y, double phi)
{
    std::vector<Ends> b;
    // The barb at phi + 15 comes first because LinesAre compares in order. For a shaft running
    // back from (10, 0), phi is 180, and the barbs end at (10 - kC, -kS) and then at (10 - kC,
    // kS).
    for (double a : {phi + 15, phi - 15})
        b.push_back({x, y, x + 1.5 * std::cos(a * kDegToRad), y + 1.5 * std::sin(a * kDegToRad)});
    return b;
}

// Keeps the order of the parts, which must be the order of the expected records.
std::vector<Ends> Join(std::initializer_list<std::vector<Ends>> parts)
{
    std::vector<Ends> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The 2.5 holds only while SakugaSet.En_hankei keeps its starting value. It is a size on paper and
// is not divided by the scale of 100.
void ExpectEndCircle(const Rdata& c, double x, double y)
{
    EXPECT_EQ(c.ztyp, Dren);
    EXPECT_NEAR(c.ex1, x, 1e-9);
    EXPECT_NEAR(c.ey1, y, 1e-9);
    EXPECT_EQ(c.r, 2.5);
    EXPECT_EQ(c.kaisikaku, 0);
    EXPECT_EQ(c.syurokaku, 0);
    EXPECT_EQ(c.katamuki, 0);
    EXPECT_EQ(c.henpei, 1.0);
    EXPECT_EQ(c.col | c.typ | c.lay, 0);
}

class Arrows : public ObjectFixture {
protected:
    // GoogleTest builds the fixture before SetUp and destroys it after TearDown, so the sizes hold
    // for the whole test.
    ArrowSize size{1.5f, 15.0f};
};

// Type 2 has a head at the start, 3 at the end, 4 at both, and 5 a head at the start and a circle
// at the end. The shaft of type 5 stops at the circle's rim: 10 - 2.5 = 7.5.
TEST_F(Arrows, ASingleShaftCarriesTheMarksOfItsType)
{
    struct Case {
        uint8_t typ;
        std::vector<Ends> want; // without the end circle
    } const cases[] = {
        {2, {{0, 0, 10, 0}, {0, 0, kC, kS}, {0, 0, kC, -kS}}},
        {3, {{0, 0, 10, 0}, {10, 0, 10 - kC, -kS}, {10, 0, 10 - kC, kS}}},
        {4, {{0, 0, 10, 0}, {0, 0, kC, kS}, {0, 0, kC, -kS}, {10, 0, 10 - kC, -kS},
             {10, 0, 10 - kC, kS}}},
        {5, {{0, 0, 7.5, 0}, {0, 0, kC, kS}, {0, 0, kC, -kS}}},
    };
    for (const Case& c : cases) {
        KomandSet1.DrafRenTyp = c.typ;
        obj.Cls();
        pick({{0, 0}});
        keisan(10, 0);
        std::vector<Rdata> lines = records();
        // The circle is the last record and no line, so it must be taken off before LinesAre,
        // which accepts only DrSen.
        if (c.typ == 5) {
            ASSERT_EQ(lines.size(), 4u);
            ExpectEndCircle(lines.back(), 10, 0);
            lines.pop_back();
        }
        EXPECT_TRUE(LinesAre(lines, c.want)) << int(c.typ);
    }

    // The end circle follows the shaft's direction and the panel's radius;
    // the head sits on the shaft's start whatever the direction.
    SakugaSet.En_hankei = 1;
    // DrafRenTyp is still 5 from the last case. With a radius of 1 the shaft towards y = -6 ends
    // at -5, while the circle's centre stays on the cursor.
    obj.Cls();
    pick({{0, 0}});
    keisan(0, -6);
    ASSERT_EQ(records().size(), 4u);
    EXPECT_TRUE(LinesAre({records().begin(), records().begin() + 3},
                         Join({{{0, 0, 0, -5}}, Barbs(0, 0, 270)})));
    EXPECT_EQ(records()[3].r, 1);
    EXPECT_EQ(records()[3].ey1, -6);
}

// The end mark belongs to the last fixed point (10, 10), not to the cursor, and its barbs open
// back along the last fixed line, at 270 degrees.
TEST_F(Arrows, ARunHasItsMarksOnTheFixedPolylineAndTheRubberLineLast)
{
    struct Case {
        uint8_t typ;
        std::vector<Ends> want; // without the end circle
    } const cases[] = {
        {2, Join({{{0, 0, 10, 0}, {10, 0, 10, 10}}, Barbs(0, 0, 0), {{10, 10, 20, 10}}})},
        {3, Join({{{0, 0, 10, 0}, {10, 0, 10, 10}}, Barbs(10, 10, 270), {{10, 10, 20, 10}}})},
        {4, Join({{{0, 0, 10, 0}, {10, 0, 10, 10}}, Barbs(0, 0, 0), Barbs(10, 10, 270),
                  {{10, 10, 20, 10}}})},
        {5, Join({{{0, 0, 10, 0}, {10, 0, 10, 7.5}}, Barbs(0, 0, 0), {{10, 10, 20, 10}}})},
    };
    for (const Case& c : cases) {
        KomandSet1.DrafRenTyp = c.typ;
        obj.Cls();
        pick({{0, 0}, {10, 0}, {10, 10}});
        keisan(20, 10);
        std::vector<Rdata> lines = records();
        if (c.typ == 5) {
            // Two lines and two barbs put the circle at index 4, ahead of the rubber line.
            ASSERT_EQ(lines.size(), 6u);
            ExpectEndCircle(lines[4], 10, 10);
            lines.erase(lines.begin() + 4);
        }
        EXPECT_TRUE(LinesAre(lines, c.want)) << int(c.typ);

        // The commit of continuous input drops the rubber line only.
        obj.FTan_Ren = true;
        obj.Hozon_Kakutei();
        // The expected list lacks the circle but holds the rubber line: type 4 keeps 7 - 1 = 6
        // records, type 5 keeps 5 + 1 - 1 = 5.
        EXPECT_EQ(records().size(), c.want.size() + (c.typ == 5) - 1) << int(c.typ);
        for (const Rdata& r : records())
            EXPECT_FALSE(r.ztyp == DrSen && r.x2 == 20) << int(c.typ) << ": no rubber line";
    }
}

TEST_F(Arrows, TheOffsetMovesTheLinesAndTheHeadsWithThem)
{
    KomandSet1.Kiten_zure = 100; // 1 mm to the left at 1:100
    KomandSet1.DrafRenTyp = 3;
    pick({{0, 0}});
    keisan(10, 0);
    EXPECT_TRUE(LinesAre(records(), Join({{{0, 1, 10, 1}}, Barbs(10, 1, 180)})));

    KomandSet1.DrafRenTyp = 2;
    obj.Cls();
    pick({{0, 0}, {10, 0}, {10, 10}});
    keisan(0, 10);
    // The fixed lines meet at their offset corner (9, 1), but the rubber line is shifted on its
    // own: the fixed part ends at (9, 10) and the rubber line starts at (10, 9).
    EXPECT_TRUE(LinesAre(records(), Join({{{0, 1, 9, 1}, {9, 1, 9, 10}}, Barbs(0, 1, 0),
                                          {{10, 9, 0, 9}}})));
}

// With no direction to take, the head uses 0 degrees and its barbs open towards +x. The shaft is
// still recorded, with both ends at (4, 4).
TEST_F(Arrows, AShaftOfNoLengthPointsAlongX)
{
    KomandSet1.DrafRenTyp = 3;
    pick({{4, 4}});
    keisan(4, 4);
    EXPECT_TRUE(LinesAre(records(), Join({{{4, 4, 4, 4}}, Barbs(4, 4, 0)})));
}

class ArrowsOnTheCanvas : public CanvasFixture {
protected:
    ArrowSize size{1.5f, 15.0f};
};

TEST_F(ArrowsOnTheCanvas, TwoClicksStoreTheArrowWithItsCircleInThePen)
{
    KomandSet1.DrafRenTyp = 5;
    const QImage clean = screen();
    const Tpointdbl p = at(0, 0), q = at(20, 0);

    // The preview with its circle comes and goes without residue.
    click(p);
    // The second move has to replace the first preview; pixels left by either would spoil the
    // comparison after the escape.
    move(at(20, 5));
    move(q);
    EXPECT_NE(screen(), clean);
    box->All_Esc(true);
    EXPECT_EQ(screen(), clean);

    // This relies on the escape having dropped the first picked point, or the two clicks would
    // extend that run.
    drawAndCommit(p, q);
    const auto stored = figures();
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_TRUE(LinesAre({stored.begin(), stored.begin() + 3},
                         Join({{{p.x, p.y, q.x - 2.5, q.y}}, Barbs(p.x, p.y, 0)})));
    const Rdata& circle = stored[3];
    EXPECT_EQ(circle.ztyp, Dren);
    EXPECT_NEAR(circle.ex1, q.x, 1e-9);
    EXPECT_EQ(circle.r, 2.5);
    EXPECT_EQ(circle.col, 1);
    EXPECT_EQ(circle.glp, box->FWriteGrupe_No);
    EXPECT_EQ(box->MyDraw1->FDdata.Count(), 4) << "one operation";
}

} // namespace

} // namespace draw_continuous_arrows_test
