// The dimension value commands driven through the canvas: a value written
// along a picked line or between two read points, and a placed text changed
// into a value measured anew.

#include "commands/dimension/linear_dimension_command.h"
#include "commands/undo/undo_delete.h"
#include "dimension_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace dimension_value_commands_test {

using namespace dimensiontest;

namespace {

// Feeds clicks to the canvas and checks the text records that come out on the draw list. SetUp
// starts in dtSunpochi, which writes a new value; tests of changing a placed text switch
// FButonType to dtSunpochiHen first. FB_Switch shows how far the clicks have got: _off before the
// first pick, on1 after it, and on2 once a changed value has its first measuring point. Figures
// are placed before the clicks that pick them, and the tables clear the store between cases
// because onlyText expects exactly one text.
class DimensionValueCommands : public DimensionCanvas {
protected:
    void SetUp() override
    {
        // The base creates the canvas and sets `box`, which is null until then, so it has to run
        // before the lines below.
        DimensionCanvas::SetUp();
        box->FButonType = dtSunpochi;
        box->Paint_original(false);
    }

    // The one value text the drawing holds.
    Rdata onlyText()
    {
        const std::vector<Rdata> texts = figuresOf(DrMozi);
        // An EXPECT, since ASSERT cannot be used in a function that returns a value. The test goes
        // on after a failure, so the empty list is caught below before front() is called.
        EXPECT_EQ(texts.size(), 1u);
        return texts.empty() ? Rdata{} : texts.front();
    }

    // A text "999" of style 3 from (x, y) at angle 0, group 2, layer 4.
    int32_t placeText(double x, double y)
    {
        Rdata t;
        t.ztyp = DrMozi;
        t.mx1 = x;
        t.my1 = y;
        // Three half-width characters of style 3 (Haba 25, no pitch) are 3 x 2.5 / 2 = 3.75 mm
        // long.
        t.mx2 = x + 3.75;
        t.my2 = y;
        t.no = 3;
        t.col = 1;
        t.glp = 2;
        t.lay = 4;
        store().FStrList.append(QStringLiteral("999"));
        // The record holds an index into FStrList, not the text itself, so the string is appended
        // first.
        t.s = static_cast<int32_t>(store().FStrList.size() - 1);
        // An operation of its own keeps the placed text out of the step that a later Undo2 takes
        // back.
        store().BeginOperation();
        const int32_t i = store().data_add(t);
        cull();
        return i;
    }
};

} // namespace

TEST_F(DimensionValueCommands, ALeftClickOnALineWritesItsLengthFromTheNearerEnd)
{
    struct Case {
        double clickX;
        double angle;
    };
    // The line runs from left to right; near its right end the value reads
    // from right to left; exactly in its middle it keeps the line's order.
    const Case cases[] = {{55, 180}, {25, 0}, {40, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.clickX);
        // Without clearing, the value of the case before would still be there and onlyText would
        // count two.
        store().cls();
        store().cls2();
        placeLine(20, 30, 60, 30);
        // A quarter of a millimetre is one pixel in this view: the click lies beside the line and
        // still picks it.
        click(L, k.clickX, 30.25);
        const Rdata t = onlyText();
        EXPECT_EQ(stringOf(t), "40");
        EXPECT_EQ(t.kakudo, k.angle);
        EXPECT_EQ(t.no, 3);
        EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
        EXPECT_EQ(box->Sunpoview, nullptr) << "the object lives for one value";
    }

    // With the value's dimension line: the line and its end points too.
    RSunpoSettei s = model::SunpoSettei();
    // The fixture starts with AtaiSen 0 and gives the kept settings back in TearDown, so the
    // change stays within this test.
    s.AtaiSen = 1;
    model::SetSunpoSettei(s);
    store().cls();
    store().cls2();
    placeLine(20, 30, 60, 30);
    click(L, 25, 30.25);
    // The placed line and the new dimension line; the points are one for each end.
    EXPECT_EQ(figuresOf(DrSen).size(), 2u);
    EXPECT_EQ(figuresOf(DrTen).size(), 2u);
    EXPECT_EQ(figuresOf(DrMozi).size(), 1u);

    // Away from every line nothing happens.
    const int32_t before = count();
    // The click is 30 mm above the line. Comparing the whole count also catches a stray line or
    // point, not just a text.
    click(L, 40, 60);
    EXPECT_EQ(count(), before);
}

TEST_F(DimensionValueCommands, TwoRightClicksWriteTheDistanceFromTheFirstPointToTheSecond)
{
    placeLine(20, 30, 60, 30);
    const int32_t lines = count();
    // The line's ends are more than 30 mm away from this click, so there is no point to read.
    click(R, 40, 60);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off) << "no point read: still the first step";
    EXPECT_TRUE(box->SnapMarkerArea.isEmpty());

    // One pixel off the end (20, 30) in both directions. The later result of exactly 40 shows that
    // the end itself was taken, not the cursor.
    click(R, 20.25, 30.25);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    EXPECT_FALSE(box->SnapMarkerArea.isEmpty());
    click(L, 40, 60);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1) << "an empty left click waits for the point";
    EXPECT_EQ(count(), lines);
    click(R, 60.25, 30.25);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    Rdata t = onlyText();
    EXPECT_EQ(stringOf(t), "40");
    EXPECT_EQ(t.kakudo, 0);

    // The other way round the value turns; each value is its own undo step.
    click(R, 60.25, 30.25);
    // The second point may come from the left button too when a point lies under the click, unlike
    // the empty left click above.
    click(L, 20.25, 30.25);
    const std::vector<Rdata> texts = figuresOf(DrMozi);
    // Stops here on a wrong count, because texts[1] is read next.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].kakudo, 180);
    Undo2(*box);
    EXPECT_EQ(figuresOf(DrMozi).size(), 1u) << "undo takes the second value back alone";
}

TEST_F(DimensionValueCommands, TheValueIsMeasuredAtTheWriteGroupsScale)
{
    // Two different scales tell whose is used: 40 x 100 = 4000 by the write group 0, while the
    // line's own group 5 would give 2000.
    box->FGrupe_Scale[0] = 100;
    box->FGrupe_Scale[5] = 50;
    placeLine(20, 30, 60, 30, 5, 0);
    click(L, 25, 30.25);
    const Rdata t = onlyText();
    EXPECT_EQ(stringOf(t), "4,000");
    EXPECT_EQ(t.glp, 0);
}

TEST_F(DimensionValueCommands, AChangedValueReadsTheOldTextsWayInItsGroupAndLayer)
{
    struct Case {
        const char* name;
        TpointDblDbl line;
        uint8_t button;
        double angle; // of the new value
    };
    const double tenUp = 47.22940620904706; // (20, 40) -> (61, tenUp) points at exactly 10 degrees
    const Case cases[] = {
        {"left to right", {20, 40, 60, 40}, L, 0},
        {"right to left", {60, 40, 20, 40}, L, 0},
        {"ctrl turns it", {60, 40, 20, 40}, CL, 180},
        {"359.5 against 0", {20, 40, 60, 40 - 0.3490747116303516}, L, 359.5},
        {"exactly 10", {20, 40, 61, tenUp}, L, 10},
    };
    // Group 2 is the old text's group. Its scale of 10 makes a 40 mm line read 400; the write
    // group's scale of 1 would give 40.
    box->FGrupe_Scale[2] = 10;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        store().cls();
        store().cls2();
        box->FButonType = dtSunpochiHen;
        placeText(30, 50);
        placeLine(k.line.x1, k.line.y1, k.line.x2, k.line.y2);
        // The old text covers x 30 to 33.75 and y 50 to 52.5, so this click falls inside it.
        click(L, 31.25, 51);
        ASSERT_EQ(box->FB_Switch, _Bswitch::on1);
        EXPECT_EQ(box->SunPo.MoziRetu, "999");
        // One pixel above the line's mean height, near its middle and far from the ends.
        click(k.button, 40, (k.line.y1 + k.line.y2) / 2 + 0.25);
        EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
        EXPECT_EQ(box->FButonType, dtSunpochiHen) << "entered from the panel it stays";
        // Exactly one text also means that the old one has gone.
        const Rdata t = onlyText();
        const double length = PointDistance(k.line.x1, k.line.y1, k.line.x2, k.line.y2);
        // The lengths stay below 1000, so the thousands separator that the fixture switches on
        // does not appear.
        EXPECT_EQ(stringOf(t), QString::number(std::lround(length * 10)));
        EXPECT_DOUBLE_EQ(t.kakudo, k.angle);
        EXPECT_EQ(t.glp, 2);
        EXPECT_EQ(t.lay, 4);

        // Removing the old text and writing the new one form one step: a single undo must leave
        // exactly the old text.
        Undo2(*box);
        const Rdata back = onlyText();
        EXPECT_EQ(stringOf(back), "999") << "one undo brings the old text back";
        EXPECT_EQ(back.mx1, 30);
        EXPECT_EQ(back.glp, 2);
    }
}

TEST_F(DimensionValueCommands, TwoReadPointsOrAnUnreadRightClickChangeTheValue)
{
    box->FButonType = dtSunpochiHen;
    placeText(30, 50);
    placeLine(20, 40, 60, 40);
    click(L, 40, 60);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off) << "no text under the click";

    click(R, 31.25, 51);
    ASSERT_EQ(box->FB_Switch, _Bswitch::on1) << "a right click picks the text too";
    click(R, 60.25, 40.25);
    ASSERT_EQ(box->FB_Switch, _Bswitch::on2);
    click(R, 40, 60);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2) << "no point read: still waiting";
    // The points run from x 60 to x 20, which gives 180 although the old text read at 0: two
    // points set the direction themselves.
    click(R, 20.25, 40.25);
    Rdata t = onlyText();
    EXPECT_EQ(stringOf(t), "40");
    EXPECT_EQ(t.kakudo, 180) << "from the first point to the second";

    // A right click in the line step that reads no point picks the line
    // under it, turned as by Ctrl.
    const double a = t.kakudo * kDegToRad;
    // The middle of the text's base line, moved 1.25 mm (half the text height) to the left of its
    // direction. At 180 degrees that is below the base line.
    click(L, (t.mx1 + t.mx2) / 2 - 1.25 * std::sin(a), (t.my1 + t.my2) / 2 + 1.25 * std::cos(a));
    ASSERT_EQ(box->FB_Switch, _Bswitch::on1);
    // The line runs at 0 and the old text at 180, so a plain pick would give 180; the turn makes
    // it 0.
    click(R, 40, 40.25);
    t = onlyText();
    EXPECT_EQ(stringOf(t), "40");
    EXPECT_EQ(t.kakudo, 0);
}

TEST_F(DimensionValueCommands, ShiftLeftInTheLinearDimensionChangesOneValueAndGoesBack)
{
    placeText(30, 50);
    placeLine(20, 40, 60, 40);
    box->FButonType = dtsunposen;
    // Nothing lies at (5, 5). The click serves just to change the mode, and its release already
    // arrives in the new mode.
    click(SL, 5, 5);
    EXPECT_EQ(box->FButonType, dtSunpochiHen);
    EXPECT_TRUE(box->Ataini_iko);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off) << "the release of the Shift click did nothing";

    click(L, 31.25, 51);
    ASSERT_EQ(box->FB_Switch, _Bswitch::on1);
    click(L, 40, 40.25);
    EXPECT_EQ(stringOf(onlyText()), "40");
    // The borrowed mode ends after one value, and Ataini_iko is cleared with it.
    EXPECT_EQ(box->FButonType, dtsunposen);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_FALSE(box->Ataini_iko);
}

TEST_F(DimensionValueCommands, EachStepShowsItsPrompt)
{
    // Hint is compared whole, so the expected texts begin with the two blanks that status() would
    // cut off.
    auto prompt = [&] {
        c.Move(90, 70);
        return box->Hint;
    };
    placeText(30, 50);
    placeLine(20, 40, 60, 40);
    EXPECT_EQ(prompt(), QStringLiteral(u"  始点指示    [左クリック：右クリック（点読取り）]"));
    click(R, 20.25, 40.25);
    EXPECT_EQ(prompt(), QStringLiteral(u"  終点指示    [左クリック：右クリック（点読取り）]"));

    // The first point is still waiting for its end point, so the step is dropped before the mode
    // changes.
    box->All_Esc(false);
    box->FButonType = dtSunpochiHen;
    EXPECT_EQ(prompt(), QStringLiteral(u"  変更寸法値(文字)指示　[左ｸﾘｯｸ：右ｸﾘｯｸ(自由)]"));
    click(L, 31.25, 51);
    EXPECT_EQ(prompt(), QStringLiteral(u"  左ｸﾘｯｸ:寸法変更線指示　右ｸﾘｯｸ:寸法変更線開始点指示   [右ｸﾘｯｸ(点読取り)]"));
    // Reads the line's left end as the first point, which leads to the prompt for the second.
    click(R, 20.25, 40.25);
    EXPECT_EQ(prompt(), QStringLiteral(u"  寸法変更線終了点指示    [左ｸﾘｯｸ:右ｸﾘｯｸ(点読取り)]"));
}

} // namespace dimension_value_commands_test
