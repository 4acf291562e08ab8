// The timber section as records: the six types, the hatch count and its
// refusals, the pens of outline and infill, the corner sizes in real mm and
// the anchored, turned section.

#include "member_figure_fixture.h"

#include "model/command_settings.h"
#include "model/main_settings_records.h"

#include <cmath>

namespace timber_section_figure_test {

namespace {

using membertest::IsArc;
using membertest::IsLine;
using membertest::MemberFigure;

class TimberSection : public MemberFigure {
protected:
    void SetUp() override
    {
        MemberFigure::SetUp();
        BuzaiSettei.BuzaiKiten = 2; // the lower-left corner on the point
    }
    void section(uint8_t type, double B, double H, double angle = 0)
    {
        MokuSetData.Moku_Type = type;
        keisan(50, 0, 0, 0, H, B, 0, 0, 0, 0, angle);
    }
};

TEST_F(TimberSection, HatchLinesAtAPitchAcrossTheSquare)
{
    struct Case {
        double pitch;
        size_t hatch;
    } const cases[] = {{10, 14}, {200, 0}, {70, 2}, {141, 1}};
    for (const Case& c : cases) {
        MokuSetData.MPH1 = c.pitch;
        section(2, 100, 100);
        EXPECT_TRUE(obj.FKeisanMsg.isEmpty()) << c.pitch;
        ASSERT_EQ(count(), 4 + c.hatch) << c.pitch;
    }
    // The first line of pitch 10 runs from the left side to the top, each
    // end on its side.
    MokuSetData.MPH1 = 10;
    section(2, 100, 100);
    const double s = 10 * std::sqrt(2.0);
    EXPECT_TRUE(IsLine(line(5), 0, 100 - s, s, 100, 1e-9));
}

TEST_F(TimberSection, APitchThatCannotBeDrawnBuildsNothingAndSaysWhy)
{
    for (double pitch : {0.0, -1.0, 1e-4}) {
        MokuSetData.MPH1 = 10;
        section(2, 100, 100);
        ASSERT_EQ(count(), 18u);
        MokuSetData.MPH1 = pitch;
        section(2, 100, 100);
        EXPECT_EQ(count(), 0u) << pitch;
        EXPECT_FALSE(obj.FKeisanMsg.isEmpty()) << pitch;
    }
    // The pitch matters only to the hatched type.
    section(0, 100, 100);
    EXPECT_EQ(count(), 5u);
    EXPECT_TRUE(obj.FKeisanMsg.isEmpty());
}

TEST_F(TimberSection, OutlinesAndDiagonalsOfEachType)
{
    section(0, 40, 20);
    ASSERT_EQ(count(), 5u);
    EXPECT_TRUE(IsLine(line(1), 0, 0, 0, 20));
    EXPECT_TRUE(IsLine(line(2), 40, 0, 40, 20));
    EXPECT_TRUE(IsLine(line(3), 0, 0, 40, 0));
    EXPECT_TRUE(IsLine(line(4), 0, 20, 40, 20));
    EXPECT_TRUE(IsLine(line(5), 0, 20, 40, 0));
    section(1, 40, 20);
    ASSERT_EQ(count(), 6u);
    EXPECT_TRUE(IsLine(line(6), 0, 0, 40, 20));

    // Corner sizes are real mm: at scale 2 a notch of 10 x 6 is 5 x 3.
    obj.syokika(styles, 2);
    MokuSetData.Men_b = 10;
    MokuSetData.Men_h = 6;
    section(3, 40, 20);
    ASSERT_EQ(count(), 12u);
    EXPECT_TRUE(IsLine(line(1), 0, 3, 0, 17));
    EXPECT_TRUE(IsLine(line(3), 5, 0, 35, 0));
    EXPECT_TRUE(IsLine(line(5), 0, 3, 5, 3));
    EXPECT_TRUE(IsLine(line(6), 5, 0, 5, 3));
    EXPECT_TRUE(IsLine(line(12), 35, 20, 35, 17));

    obj.syokika(styles, 1);
    MokuSetData.Men_L = 10;
    section(4, 40, 20);
    ASSERT_EQ(count(), 8u);
    const double f = std::sqrt(50.0); // 7.071
    EXPECT_NEAR(f, 7.071, 1e-3);
    EXPECT_TRUE(IsLine(line(1), 0, f, 0, 20 - f));
    EXPECT_TRUE(IsLine(line(5), 0, f, f, 0));
    EXPECT_TRUE(IsLine(line(8), 40 - f, 20, 40, 20 - f));
}

TEST_F(TimberSection, RoundedCornersAreQuarterArcsTiltedByTheAngle)
{
    MokuSetData.Men_L = 5;
    section(5, 40, 20);
    ASSERT_EQ(count(), 8u);
    EXPECT_EQ(countOf(DrSen), 4u);
    EXPECT_TRUE(IsLine(line(1), 0, 5, 0, 15));
    EXPECT_TRUE(IsArc(rec(4), 35, 15, 5, 0, 90));
    EXPECT_TRUE(IsArc(rec(5), 5, 15, 5, 90, 180));
    EXPECT_TRUE(IsArc(rec(6), 5, 5, 5, 180, 270));
    EXPECT_TRUE(IsArc(rec(7), 35, 5, 5, 270, 360));
    EXPECT_EQ(rec(7).henpei, 1.0);
    EXPECT_EQ(rec(7).katamuki, 0.0);
    section(5, 40, 20, 30);
    EXPECT_EQ(rec(4).katamuki, 30.0);
    EXPECT_EQ(rec(4).kaisikaku, 0.0);
}

TEST_F(TimberSection, OutlinePenForTheOutlineInfillPenForDiagonalsAndHatch)
{
    MokuSetData.gai_col = 2;
    MokuSetData.gai_Typ = 3;
    MokuSetData.Nai_col = 4;
    MokuSetData.Nai_Typ = 5;
    MokuSetData.MPH1 = 10;
    for (uint8_t type : {0, 1, 2}) {
        section(type, 100, 100);
        for (size_t i = 0; i < count(); ++i) {
            EXPECT_EQ(rec(i).col, i < 4 ? 2 : 4) << int(type) << " " << i;
            EXPECT_EQ(rec(i).typ, i < 4 ? 3 : 5) << int(type) << " " << i;
        }
    }
    for (uint8_t type : {3, 4, 5}) {
        section(type, 100, 100);
        for (size_t i = 0; i < count(); ++i) {
            EXPECT_EQ(rec(i).col, 2) << int(type) << " " << i;
            EXPECT_EQ(rec(i).typ, 3) << int(type) << " " << i;
            EXPECT_EQ(rec(i).glp, 0);
            EXPECT_EQ(rec(i).lay, 0);
        }
    }
    EXPECT_TRUE(obj.BStrData().isEmpty());
}

TEST_F(TimberSection, CentredOnTheBasePointAndTurned)
{
    BuzaiSettei.BuzaiKiten = 4;
    obj.Keisan(50, 0, 100, 50, 20, 40, 0, 0, 0, 0, 90);
    ASSERT_EQ(count(), 5u);
    // Turned a quarter turn: 20 wide and 40 high about (100, 50), the
    // diagonal from the lower left to the upper right.
    EXPECT_TRUE(IsLine(line(5), 90, 30, 110, 70, 1e-9));
    EXPECT_TRUE(IsLine(line(3), 110, 30, 110, 70, 1e-9));
}

} // namespace

} // namespace timber_section_figure_test
