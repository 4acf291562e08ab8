// Turning texts about the middle of their text box: the turns of the tidy,
// the target angles, and the turn that makes mirrored copies readable.

#include "commands/text/text_tidy_items.h"
#include "kernel/geometry/points.h"
#include "model/command_settings.h"

#include <gtest/gtest.h>

namespace text_tidy_rotation_test {

namespace {

// Style 0 is 4 mm high: its text box reaches 2 mm to the left of the base
// line's middle.
class TextTidyRotation : public ::testing::Test {
protected:
    void SetUp() override { model::ResetCommandSettings(); }
    void TearDown() override { model::ResetCommandSettings(); }

    static TStrSeiriobj MakeTidy()
    {
        std::array<Rmoziretu2, TextStyleCount> styles{};
        styles[0].Haba = 40;
        styles[0].takasa = 40;
        styles[0].Pitch = 0;
        return TStrSeiriobj(0, 0, 1.0, styles, 0);
    }

    // One item turned by the tidy under `Seiri_han` = kind.
    static Rmoziko Turned(uint8_t kind, const Rmoziko& before)
    {
        MoziSeiriSet.Seiri_han = kind;
        TStrSeiriobj tidy = MakeTidy();
        tidy.KekaData = {before};
        tidy.KaitenKeisan();
        return tidy.KekaData.at(0);
    }

    static Rmoziko Text(double x1, double y1, double x2, double y2, double kakudo)
    {
        Rmoziko m;
        m.mx1 = x1;
        m.my1 = y1;
        m.mx2 = x2;
        m.my2 = y2;
        m.kakudo = kakudo;
        m.str = QStringLiteral("abc");
        m.col = 4;
        return m;
    }
};

void ExpectPoints(const Rmoziko& m, double x1, double y1, double x2, double y2)
{
    EXPECT_NEAR(m.mx1, x1, 1e-12);
    EXPECT_NEAR(m.my1, y1, 1e-12);
    EXPECT_NEAR(m.mx2, x2, 1e-12);
    EXPECT_NEAR(m.my2, y2, 1e-12);
}

} // namespace

TEST_F(TextTidyRotation, EachTurnKeepsTheTextBoxInPlace)
{
    struct Case {
        uint8_t kind;
        Rmoziko before;
        double x1, y1, x2, y2, kakudo;
    };
    const Case cases[] = {
        // The centre line (0, 2)-(10, 2) turned about (5, 2), then moved
        // back 2 mm to its right.
        {0, Text(0, 0, 10, 0, 0), 7, -3, 7, 7, 90},
        {1, Text(0, 0, 10, 0, 0), 10, 4, 0, 4, 180},
        {2, Text(0, 0, 10, 0, 0), 3, 7, 3, -3, 270},
        // Targets: each text turns by what it lacks. A text that ends at 0
        // from elsewhere is stored at 0.
        {3, Text(7, -3, 7, 7, 90), 0, 0, 10, 0, 0},
        {4, Text(0, 0, 10, 0, 0), 7, -3, 7, 7, 90},
        {4, Text(10, 4, 0, 4, 180), 7, -3, 7, 7, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << " from " << c.before.kakudo);
        const Rmoziko m = Turned(c.kind, c.before);
        ExpectPoints(m, c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(m.kakudo, c.kakudo);
        EXPECT_EQ(m.str, QStringLiteral("abc"));
        EXPECT_EQ(m.col, 4);
    }
}

TEST_F(TextTidyRotation, FourQuarterTurnsComeBackExactly)
{
    MoziSeiriSet.Seiri_han = 0;
    TStrSeiriobj tidy = MakeTidy();
    tidy.KekaData = {Text(1.5, -2.25, 11.5, -2.25, 0)};
    for (int i = 0; i < 4; ++i)
        tidy.KaitenKeisan();
    const Rmoziko& m = tidy.KekaData[0];
    EXPECT_EQ(m.mx1, 1.5);
    EXPECT_EQ(m.my1, -2.25);
    EXPECT_EQ(m.mx2, 11.5);
    EXPECT_EQ(m.my2, -2.25);
    // 270 + 90 folds to 0: only a sum of 0 or less is kept as 360.
    EXPECT_EQ(m.kakudo, 0);
}

TEST_F(TextTidyRotation, TextsAlreadyAtTheTargetKeepTheirPoints)
{
    struct Case {
        uint8_t kind;
        Rmoziko before;
        double kakudo;
    };
    const double s = std::sqrt(0.5);
    const Case cases[] = {
        // Turned by 0, and 0 is stored as 360.
        {3, Text(0.1, 0.2, 10.3, 0.2, 0), 360},
        // Within 1e-4 of the target: nothing changes.
        {4, Text(0.1, 0.2, 0.1, 10.3, 90.00005), 90.00005},
        {4, Text(0.1, 0.2, 0.1, 10.3, 89.99995), 89.99995},
        {3, Text(0.1, 0.2, 10.3 * s, 10.3 * s, 0.00005), 0.00005},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << " from " << c.before.kakudo);
        const Rmoziko m = Turned(c.kind, c.before);
        EXPECT_EQ(m.mx1, c.before.mx1);
        EXPECT_EQ(m.my1, c.before.my1);
        EXPECT_EQ(m.mx2, c.before.mx2);
        EXPECT_EQ(m.my2, c.before.my2);
        EXPECT_EQ(m.kakudo, c.kakudo);
    }
}

TEST_F(TextTidyRotation, CoincidingPointsTurnAboutThemselves)
{
    for (uint8_t kind : {0, 1, 2}) {
        SCOPED_TRACE(int(kind));
        const Rmoziko m = Turned(kind, Text(3, 4, 3, 4, 30));
        ExpectPoints(m, 3, 4, 3, 4);
        EXPECT_EQ(m.kakudo, 30 + (kind + 1) * 90.0);
    }
}

// A slanted text turned half way round stays inside its own box: the box's
// middle does not move.
TEST_F(TextTidyRotation, HalfTurnOfASlantedTextKeepsTheBoxMiddle)
{
    const Rmoziko m = Turned(1, Text(0, 0, 6, 8, 53.13010235415598));
    // The box middle before: the base line's middle (3, 4) moved 2 mm along
    // its left normal (-0.8, 0.6). After: the new base line (now running
    // (-0.6, -0.8)) moved 2 mm along its left normal (0.8, -0.6).
    EXPECT_NEAR((m.mx1 + m.mx2) / 2 + 1.6, 3 - 1.6, 1e-12);
    EXPECT_NEAR((m.my1 + m.my2) / 2 - 1.2, 4 + 1.2, 1e-12);
    EXPECT_NEAR(m.mx1, 6 - 3.2, 1e-12);
    EXPECT_NEAR(m.my1, 8 + 2.4, 1e-12);
    EXPECT_NEAR(m.mx2, 0 - 3.2, 1e-12);
    EXPECT_NEAR(m.my2, 0 + 2.4, 1e-12);
    EXPECT_NEAR(m.kakudo, 233.13010235415598, 1e-12);
}

// Which copies of texts the copy-data turn sets upright, by the signs of the
// placement factors, the upright switch and the text's angle.
TEST_F(TextTidyRotation, CopyDataTurnByFactorSignsAndSwitch)
{
    struct Case {
        double bx, by;
        bool upright;
        double k;
        double r;
    };
    const Case cases[] = {
        // Unmirrored: always turned over, switch or not.
        {1, 1, false, 93, 180},
        {1, 1, true, 80, 180},
        {2.5, 0.5, false, 0, 180},
        // Mirrored in x: texts near 90 or 180 only, with the switch on.
        {-1, 1, true, 93, 180},
        {-1, 1, true, 80, 0},
        {-1, 1, false, 93, 0},
        {-1, 1, true, 95, 180},
        {-1, 1, true, 95.5, 0},
        {-1, 1, true, 175, 180},
        {-1, 1, true, 185, 180},
        {-1, 1, true, 270, 0},
        // Mirrored in y: near 0, 360 or 270.
        {1, -1, true, 3, 180},
        {1, -1, true, 357, 180},
        {1, -1, true, 270, 180},
        {1, -1, true, 90, 0},
        {1, -1, false, 0, 0},
        // Mirrored in both: near 0, 360 or 90.
        {-1, -1, true, 5, 180},
        {-1, -1, true, 355, 180},
        {-1, -1, true, 90, 180},
        {-1, -1, true, 270, 0},
        {-1, -1, false, 90, 0},
        // A factor of 0: never.
        {0, 1, true, 90, 0},
        {1, 0, true, 0, 0},
        {0, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bx << "," << c.by << " switch " << c.upright
                                        << " at " << c.k);
        KomandSet2.MoziKaitenSeiri = c.upright;
        TStrSeiriobj tidy = MakeTidy();
        const double k = c.k * kDegToRad;
        const Rmoziko before = Text(2, 1, 2 + 10 * std::cos(k), 1 + 10 * std::sin(k), c.k);
        tidy.KaitenKeisan_str(before, c.bx, c.by);

        Rmoziko expected = before;
        tidy.TurnItem(expected, c.r);
        const Rmoziko& m = tidy.Kekakaistr;
        EXPECT_EQ(m.kakudo, Kakudo360(c.k + c.r));
        EXPECT_EQ(m.mx1, expected.mx1);
        EXPECT_EQ(m.my1, expected.my1);
        EXPECT_EQ(m.mx2, expected.mx2);
        EXPECT_EQ(m.my2, expected.my2);
        EXPECT_EQ(m.str, before.str);
        EXPECT_EQ(m.col, before.col);
        if (c.r == 0) {
            EXPECT_EQ(m.mx1, before.mx1);
            EXPECT_EQ(m.my2, before.my2);
        } else {
            // Half a turn about the box middle: the base line runs back
            // 4 mm (the style height) further to the left.
            const double nx = -std::sin(k), ny = std::cos(k);
            EXPECT_NEAR(m.mx1, before.mx2 + 4 * nx, 1e-9);
            EXPECT_NEAR(m.my1, before.my2 + 4 * ny, 1e-9);
        }
    }
}

} // namespace text_tidy_rotation_test
