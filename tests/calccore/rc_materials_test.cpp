// The allowable stresses of concrete and reinforcing steel and the data of
// deformed bars, by their codes.

#include "calccore/rc_materials.h"

#include <gtest/gtest.h>

#include <QString>

namespace rc_materials_test {

using namespace calccore;

// The short-term values are not in the table because they follow from the long-term ones:
// compression doubles, the other three grow by half. For FC-21 that means fc 700 to 1400 and fs 70
// to 105.
TEST(Tconckyoudo, EveryGradeAndKindGivesTheTableOfAllowableStresses)
{
    struct Case {
        uint8_t strength, kind;
        const char* name;
        double fc, fs, fuTop, fdOther;
    };
    // Kind 2 changes the shear stress alone, to nine tenths: FC-24 falls from 74 to 66.6 while
    // 800, 154 and 231 stay.
    const Case cases[] = {
        {1, 1, "FC-18", 600, 60, 120, 180},   {2, 1, "FC-21", 700, 70, 140, 210},
        {3, 1, "FC-24", 800, 74, 154, 231},   {4, 1, "FC-27", 900, 77, 162, 243},
        {1, 2, "FC-18", 600, 54, 120, 180},   {2, 2, "FC-21", 700, 63, 140, 210},
        {3, 2, "FC-24", 800, 66.6, 154, 231}, {4, 2, "FC-27", 900, 69.3, 162, 243},
        // Codes 0 are the first entries; codes beyond the lists the last.
        {0, 0, "FC-18", 600, 60, 120, 180},   {9, 7, "FC-27", 900, 69.3, 162, 243},
    };
    for (const Case& c : cases) {
        // The casts matter: a uint8_t would be streamed as a character, not as a number.
        SCOPED_TRACE(testing::Message() << int(c.strength) << "/" << int(c.kind));
        Tconckyoudo con;
        // The third argument is the same in all cases, so the table says nothing about its
        // influence.
        con.Setcon(c.strength, c.kind, 1.65);
        EXPECT_EQ(con.conckyomei, QString::fromLatin1(c.name));
        EXPECT_EQ(con.concsyumei, c.kind >= 2 ? QStringLiteral("１種軽量ｺﾝｸﾘｰﾄ")
                                              : QStringLiteral("普通ｺﾝｸﾘｰﾄ"));
        EXPECT_DOUBLE_EQ(con.cLfc, c.fc);
        EXPECT_DOUBLE_EQ(con.cLfs, c.fs);
        EXPECT_DOUBLE_EQ(con.cuLfa, c.fuTop);
        EXPECT_DOUBLE_EQ(con.cdLfa, c.fdOther);
        EXPECT_DOUBLE_EQ(con.csfc, 2 * c.fc);
        EXPECT_DOUBLE_EQ(con.csfs, 1.5 * c.fs);
        EXPECT_DOUBLE_EQ(con.cusfa, 1.5 * c.fuTop);
        EXPECT_DOUBLE_EQ(con.cdsfa, 1.5 * c.fdOther);
    }
}

TEST(Ttekinkyoudo, GradesGiveTheirStressesAndSd345KeepsTheShearStressOfSd295)
{
    // One object serves all three calls, so the SD295 values expected below must overwrite those
    // SD345 has left behind.
    Ttekinkyoudo steel;
    steel.Settetu(2);
    EXPECT_EQ(steel.kyoudomei, QStringLiteral("SD345"));
    EXPECT_DOUBLE_EQ(steel.tLft, 21600);
    EXPECT_DOUBLE_EQ(steel.tLfs, 19600);
    EXPECT_DOUBLE_EQ(steel.tsft, 34300);
    EXPECT_DOUBLE_EQ(steel.tsfs, 29400);
    // Code 0 is no error; it falls back to the same grade as code 1.
    for (uint8_t code : {0, 1}) {
        steel.Settetu(code);
        EXPECT_EQ(steel.kyoudomei, QStringLiteral("SD295"));
        EXPECT_DOUBLE_EQ(steel.tLft, 19600);
        EXPECT_DOUBLE_EQ(steel.tsfc, 29400);
    }
}

TEST(Ttekin_dan, BarCodesGiveNameAreaPerimeterAndMass)
{
    struct Case {
        uint8_t code;
        const char* name;
        double area, perimeter, weight;
    };
    // Code 2 stands for alternating bars and takes the mean of D10 and D13: (0.713 + 1.27) / 2 =
    // 0.9915, and likewise 3.5 and 0.7775. Code 0 gives the first bar, and 200 gives the same D25
    // as code 10.
    const Case cases[] = {
        {0, "D10", 0.713, 3.0, 0.56},     {1, "D10", 0.713, 3.0, 0.56},
        {2, "D10,13", 0.9915, 3.5, 0.7775}, {3, "D13", 1.27, 4.0, 0.995},
        {7, "D19", 2.87, 6.0, 2.25},      {10, "D25", 5.07, 8.0, 3.98},
        {200, "D25", 5.07, 8.0, 3.98},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.code));
        Ttekin_dan bar;
        bar.Settekin(c.code);
        EXPECT_EQ(bar.tekinmei, QString::fromLatin1(c.name));
        EXPECT_DOUBLE_EQ(bar.t_danmen, c.area);
        EXPECT_DOUBLE_EQ(bar.t_syucyo, c.perimeter);
        EXPECT_DOUBLE_EQ(bar.t_weight, c.weight);
    }
}

} // namespace rc_materials_test
