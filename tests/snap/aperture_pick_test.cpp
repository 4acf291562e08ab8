// The one walk of the click picks: which figures each set of rules lets the
// picker see, and how it walks the draw list.

#include "snap/aperture_pick.h"

#include "model/layer_tables.h"
#include "snap/snap_fixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace aperture_pick_test {

using namespace snaptest;

namespace {

int32_t Picked(Drawing& d, double x, double y, const snap::PickRules& rules, double a = 4)
{
    const auto hit = snap::PickFigure(d.s(), x, y, a, rules);
    return hit ? hit->index : -1;
}

snap::PickRules Rules(bool lines, bool circles, bool points,
                      snap::PickTexts texts = snap::PickTexts::None)
{
    snap::PickRules r;
    r.lines = lines;
    r.circles = circles;
    r.points = points;
    r.texts = texts;
    return r;
}

} // namespace

// Round the click at (50, 50): a text's base line 0.2 away, a circle 0.5
// away, a line 1 away and a point 2 away, all within the aperture of 4. The
// picker takes a point within the aperture first, else the nearest.
TEST(AperturePick, EachKindIsSeenOnlyWhereTheRulesTakeIt)
{
    Drawing d;
    const int32_t line = d.add(Line(0, 51, 100, 51));
    const int32_t circle = d.add(Circle(50, 60.5, 10));
    const int32_t point = d.add(Point(52, 50));
    const int32_t text = d.add(TextAt(d.s(), 30, 49.8, 70, 49.8));
    using snap::PickTexts;
    struct Case {
        const char* what;
        snap::PickRules rules;
        int32_t want;
    } const cases[] = {
        {"lines", Rules(true, false, false), line},
        {"circles", Rules(false, true, false), circle},
        {"lines and circles", Rules(true, true, false), circle},
        {"a point comes first", Rules(true, true, true), point},
        {"a text by its base line", Rules(true, true, false, PickTexts::BaseLine), text},
        {"no texts", Rules(true, false, false, PickTexts::None), line},
        {"nothing taken", Rules(false, false, false), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Picked(d, 50, 50, c.rules), c.want) << c.what;

    // A text by its base line comes back as that line.
    const auto hit =
        snap::PickFigure(d.s(), 50, 50, 4, Rules(false, false, false, PickTexts::BaseLine));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->copy.ztyp, DrSen);
    EXPECT_EQ(hit->copy.x1, 30);
    EXPECT_EQ(hit->copy.y2, 49.8);
}

TEST(AperturePick, LayersByTheirState)
{
    using snap::PickLayers;
    struct Case {
        uint8_t state;
        bool editable, shown, notHidden;
    } const cases[] = {
        {LayerHidden, false, false, false},
        {LayerDisplayOnly, false, true, true},
        {LayerEditable, true, true, true},
        {3, false, false, true},
    };
    for (const Case& c : cases) {
        Drawing d;
        d.add(Line(0, 50, 100, 50, 4, 7));
        d.s().FRead_Check[4][7] = c.state;
        for (auto [layers, want] : {std::pair{PickLayers::Editable, c.editable},
                                    std::pair{PickLayers::Shown, c.shown},
                                    std::pair{PickLayers::NotHidden, c.notHidden}}) {
            snap::PickRules rules = Rules(true, false, false);
            rules.layers = layers;
            EXPECT_EQ(Picked(d, 50, 51, rules), want ? 0 : -1)
                << "state " << int(c.state) << " rules " << int(layers);
        }
    }
}

TEST(AperturePick, TheOwnTestDecidesAndCanReachTextsAnywhere)
{
    Drawing d;
    const int32_t near = d.add(Line(0, 50, 100, 50));
    const int32_t nearer = d.add(Line(0, 50.5, 100, 50.5));
    const int32_t farText = d.add(TextAt(d.s(), 300, 200, 350, 200));

    // Refused by the own test, the nearer line leaves the other one.
    snap::PickRules rules = Rules(true, false, false);
    EXPECT_EQ(Picked(d, 50, 51, rules), nearer);
    rules.admit = [&](const Rdata& f) { return f.y1 != 50.5; };
    EXPECT_EQ(Picked(d, 50, 51, rules), near);

    // A text that only its own test takes is looked for in the whole draw
    // list, not only near the click (the picker takes a lone text at any
    // distance); by its base line it is not near.
    rules = Rules(false, false, false, snap::PickTexts::OwnTest);
    rules.admit = [](const Rdata& f) { return f.ztyp == DrMozi; };
    EXPECT_EQ(Picked(d, 50, 51, rules), farText);
    rules.texts = snap::PickTexts::BaseLine;
    EXPECT_EQ(Picked(d, 50, 51, rules), -1);
}

TEST(AperturePick, TiesGoByTheDirectionOfTheWalkAndTheChoiceByThePicker)
{
    Drawing d;
    const int32_t first = d.add(Circle(50, 60, 10));
    const int32_t second = d.add(Circle(50, 60, 10));
    snap::PickRules rules = Rules(false, true, false);
    EXPECT_EQ(Picked(d, 50, 51, rules), first);
    rules.lastFirst = true;
    EXPECT_EQ(Picked(d, 50, 51, rules), second);

    // The lines-only choice reaches 2.5 drawing units whatever the aperture.
    Drawing lines;
    lines.add(Line(0, 53, 100, 53));
    rules = Rules(true, false, false);
    EXPECT_EQ(Picked(lines, 50, 50, rules), 0);
    rules.choice = snap::PickChoice::LinesOnly;
    EXPECT_EQ(Picked(lines, 50, 50, rules), -1);
    EXPECT_EQ(Picked(lines, 50, 51, rules), 0);

    // An empty drawing picks nothing.
    Drawing empty;
    EXPECT_EQ(Picked(empty, 50, 50, Rules(true, true, true)), -1);
}

} // namespace aperture_pick_test
