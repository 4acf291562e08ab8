// The division marks on a circle (draw type 12) of continuous drawing.

#include "continuous_fixture.h"

#include <cmath>
#include <numbers>

namespace draw_continuous_division_circle_test {

namespace {

using continuoustest::Ends;
using continuoustest::LinesAre;

class DivisionCircle : public continuoustest::DrawTypeFixture<12> {
protected:
    void SetUp() override
    {
        DrawTypeFixture<12>::SetUp();
        KomandSet1.Wsen_kankaku2 = 1; // half a mark, on paper at 1:1
    }
    // Each mark is radial about (ox, oy), from r - w to r + w, and their
    // directions are these angles in degrees, in this order.
    ::testing::AssertionResult radialMarks(double ox, double oy, double r, double w,
                                           const std::vector<double>& angles, size_t from = 0)
    {
        const std::vector<Rdata>& recs = records();
        if (recs.size() < from + angles.size())
            return ::testing::AssertionFailure() << recs.size() << " records";
        for (size_t i = 0; i < angles.size(); ++i) {
            const Rdata& m = recs[from + i];
            const double a = angles[i] * kDegToRad;
            const Ends want = {ox + (r - w) * std::cos(a), oy + (r - w) * std::sin(a),
                               ox + (r + w) * std::cos(a), oy + (r + w) * std::sin(a)};
            const Ends got = continuoustest::EndsOf(m);
            for (size_t k = 0; k < 4; ++k)
                if (m.ztyp != DrSen || std::fabs(got[k] - want[k]) > 1e-9)
                    return ::testing::AssertionFailure()
                           << "mark " << i << " runs (" << got[0] << ", " << got[1] << ")-("
                           << got[2] << ", " << got[3] << "), not at " << angles[i] << " degrees";
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(DivisionCircle, FourMarksStartAtTheCursorsDirection)
{
    KomandSet1.Bunkatu_su = 4;
    pick({{0, 0}});
    keisan(10, 0, 0, 0, 0, 1);
    EXPECT_TRUE(LinesAre(records(), {{9, 0, 11, 0}, {0, 9, 0, 11}, {-9, 0, -11, 0}, {0, -9, 0, -11}}));
    EXPECT_EQ(obj.FLast_point.x, 10);

    // The half length is real: 1 on paper at 1:10.
    KomandSet1.Wsen_kankaku2 = 10;
    keisan(0, 5, 0, 0, 0, 10);
    EXPECT_TRUE(LinesAre(records(), {{0, 4, 0, 6}, {-4, 0, -6, 0}, {0, -4, 0, -6}, {4, 0, 6, 0}}));
}

TEST_F(DivisionCircle, CountAndPitchSpreadTheMarksAlongTheTurn)
{
    const double r = 10, m = std::atan2(8.0, 6.0) / kDegToRad; // cursor (6, 8)
    std::vector<double> seven;
    for (int q = 0; q < 7; ++q)
        seven.push_back(m + q * 360.0 / 7);
    KomandSet1.Bunkatu_su = 7;
    pick({{0, 0}});
    keisan(6, 8, 0, 0, 0, 1);
    EXPECT_EQ(records().size(), 7u);
    EXPECT_TRUE(radialMarks(0, 0, r, 1, seven));

    // A pitch of 20 on a radius of 10: four marks 114.59 degrees apart, the
    // last gap shorter.
    KomandSet1.Bunkatu_pitch = 20;
    const double v = 20 / (2 * std::numbers::pi * r) * 360;
    keisan(10, 0, 0, 0, 0, 1);
    EXPECT_EQ(records().size(), 4u);
    EXPECT_TRUE(radialMarks(0, 0, r, 1, {0, v, 2 * v, 3 * v}));
    EXPECT_NEAR(360 - 3 * v, 16.23, 0.01);

    // A circumference of whole pitches has no short gap: 2 pi r / 4 gives 4.
    KomandSet1.Bunkatu_pitch = 2 * std::numbers::pi * r / 4;
    keisan(10, 0, 0, 0, 0, 1);
    EXPECT_TRUE(LinesAre(records(), {{9, 0, 11, 0}, {0, 9, 0, 11}, {-9, 0, -11, 0}, {0, -9, 0, -11}}));

    // A mark longer than the radius passes through the centre.
    KomandSet1.Bunkatu_pitch = 0;
    KomandSet1.Bunkatu_su = 1;
    KomandSet1.Wsen_kankaku2 = 15;
    keisan(10, 0, 0, 0, 0, 1);
    EXPECT_TRUE(LinesAre(records(), {{-5, 0, 25, 0}}));

    // No marks for a count of 0 or a negative pitch.
    for (auto [count, pitch] : {std::pair{0, 0.0}, {4, -20.0}}) {
        KomandSet1.Bunkatu_su = uint16_t(count);
        KomandSet1.Bunkatu_pitch = pitch;
        keisan(10, 0, 0, 0, 0, 1);
        EXPECT_TRUE(records().empty()) << count << " " << pitch;
    }
}

TEST_F(DivisionCircle, EveryPickedPointHasItsCircleAboutTheFirst)
{
    KomandSet1.Bunkatu_su = 2;
    pick({{1, 1}, {11, 1}, {1, 21}});
    keisan(1, -29, 0, 90, 7, 1);
    EXPECT_TRUE(LinesAre(records(), {{10, 1, 12, 1},
                                     {-8, 1, -10, 1},
                                     {1, 20, 1, 22},
                                     {1, -18, 1, -20},
                                     {1, -28, 1, -30},
                                     {1, 30, 1, 32}}));
    EXPECT_EQ(obj.KaidanHozonKazu, 4);
    EXPECT_EQ(obj.FLast_point.x, 1) << "the angle lock does not apply";
    EXPECT_EQ(obj.FLast_point.y, -29);

    obj.FTan_Ren = true;
    obj.Hozon_Kakutei();
    EXPECT_EQ(records().size(), 4u) << "the circle through the cursor is dropped";
}

TEST_F(DivisionCircle, ACircleOfNoRadiusHasMarksThroughTheCentreByCountOnly)
{
    KomandSet1.Bunkatu_su = 4;
    // The cursor on the only point changes nothing.
    pick({{0, 0}});
    keisan(0, 0.0000005, 0, 0, 0, 1);
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(obj.FLast_point.y, 0);

    // A later point on the centre: marks from -W2 to +W2, the first along +x.
    pick({{0, 0}});
    keisan(10, 0, 0, 0, 0, 1);
    ASSERT_EQ(records().size(), 8u);
    EXPECT_TRUE(radialMarks(0, 0, 0, 1, {0, 90, 180, 270}));
    EXPECT_EQ(obj.KaidanHozonKazu, 4);

    // By pitch it gets none; the circle through the cursor still does.
    KomandSet1.Bunkatu_pitch = 20;
    keisan(10, 0, 0, 0, 0, 1);
    EXPECT_EQ(obj.KaidanHozonKazu, 0);
    EXPECT_EQ(records().size(), 4u);
}

TEST_F(DivisionCircle, MoreThanTenThousandDivisionsDrawNoMarksAndSayWhy)
{
    KomandSet1.Bunkatu_su = kMaxDivisions;
    pick({{0, 0}});
    keisan(10, 0, 0, 0, 0, 1);
    EXPECT_EQ(records().size(), size_t(kMaxDivisions));
    EXPECT_TRUE(obj.FKeisanMsg.isEmpty());
    KomandSet1.Bunkatu_su = kMaxDivisions + 1;
    keisan(10, 0, 0, 0, 0, 1);
    EXPECT_TRUE(records().empty());
    EXPECT_FALSE(obj.FKeisanMsg.isEmpty());

    // A pitch of 0.01: 629 marks on a radius of 1, none on a radius of 100.
    KomandSet1.Bunkatu_pitch = 0.01;
    pick({{1, 0}});
    keisan(100, 0, 0, 0, 0, 1);
    EXPECT_EQ(records().size(), 629u);
    EXPECT_EQ(obj.KaidanHozonKazu, 629);
    EXPECT_FALSE(obj.FKeisanMsg.isEmpty());
    keisan(2, 0, 0, 0, 0, 1);
    EXPECT_EQ(records().size(), 629u + 1257u);
    EXPECT_TRUE(obj.FKeisanMsg.isEmpty());
}

class DivisionCircleOnCanvas : public continuoustest::CanvasFixture {};

TEST_F(DivisionCircleOnCanvas, TwoClicksStoreTheMarksOfOneCircle)
{
    KomandSet1.DrafRenTyp = 12;
    KomandSet1.Bunkatu_su = 4;
    KomandSet1.Wsen_kankaku2 = 100; // 1 at 1:100
    const Tpointdbl o = at(0, 0), b = at(0, 10);
    drawAndCommit(o, b);
    const std::vector<Rdata> stored = figures();
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_TRUE(LinesAre({stored[0]}, {{o.x, o.y + 9, o.x, o.y + 11}}));
    EXPECT_TRUE(LinesAre({stored[2]}, {{o.x, o.y - 9, o.x, o.y - 11}}));
    for (const Rdata& r : stored) {
        EXPECT_EQ(r.col, 1);
        EXPECT_EQ(r.typ, 1);
    }
    EXPECT_FALSE(box->S_Switch);
}

} // namespace

} // namespace draw_continuous_division_circle_test
