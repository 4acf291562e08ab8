// The value texts of the chain dimensions: lengths and angles by the
// settings, text lengths in a style, and where a text record is placed.

#include "commands/dimension/chain_value_texts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace chain_value_texts_test {

namespace {

struct LengthCase {
    double value;
    uint8_t SyosuTen, SyosuKeta, Kanma, Tani;
    const char* want;
};

struct AngleCase {
    double value;
    uint8_t KakuHyouZi, Kakuketa, Kanma;
    const char* want;
};

Rmoziretu2 Style(uint16_t haba, int16_t pitch, uint16_t takasa = 0)
{
    Rmoziretu2 st;
    st.Haba = haba;
    st.Pitch = pitch;
    st.takasa = takasa;
    return st;
}

} // namespace

TEST(ChainValueTexts, LengthTexts)
{
    const LengthCase cases[] = {
        {1234.5, 1, 1, 1, 0, "1,234.5"},
        {1234.5, 1, 1, 0, 0, "1234.5"},
        {1234, 1, 3, 0, 1, "1.234"},
        {2500, 0, 0, 0, 1, "3"},         // 2.5 m, halves away from zero
        {1.23456, 1, 4, 0, 0, "1.235"},  // four decimals asked, three written
        {12.5, 0, 2, 0, 0, "13"},        // no decimals without SyosuTen
        {10, 1, 2, 0, 0, "10.00"},       // trailing zeros stay
        {1234567.891, 1, 2, 1, 0, "1,234,567.89"},
        {15.708, 1, 0, 1, 0, "16"},
        // The written half, though held just below it.
        {1005, 1, 2, 0, 1, "1.01"},
        {2675, 1, 2, 0, 1, "2.68"},
        {0.145, 1, 2, 0, 0, "0.15"},
        {-2.5, 0, 0, 0, 0, "-3"},
    };
    for (const LengthCase& c : cases) {
        RSunpoSettei s;
        s.SyosuTen = c.SyosuTen;
        s.SyosuKeta = c.SyosuKeta;
        s.Kanma = c.Kanma;
        s.Tani = c.Tani;
        EXPECT_EQ(SunpoAtai_Mozi(c.value, s), QString::fromUtf8(c.want)) << c.value;
    }
}

TEST(ChainValueTexts, AngleTexts)
{
    const AngleCase cases[] = {
        {45, 0, 0, 0, "45ﾟ"},
        {45, 0, 2, 0, "45.00ﾟ"},
        {45, 0, 7, 0, "45.0000ﾟ"}, // beyond four decimals as four
        {22.5, 0, 1, 1, "22.5ﾟ"},
        {30.5, 1, 0, 0, "30ﾟ30'0\""},
        {89.99999, 1, 0, 0, "89ﾟ59'59\""}, // truncated, no carry to 90
        {90, 1, 3, 1, "90ﾟ0'0\""},
        {0.145, 0, 2, 0, "0.15ﾟ"}, // the written half, held below it
        {-2.675, 0, 2, 0, "-2.68ﾟ"},
    };
    for (const AngleCase& c : cases) {
        RSunpoSettei s;
        s.KakuHyouZi = c.KakuHyouZi;
        s.Kakuketa = c.Kakuketa;
        s.Kanma = c.Kanma;
        // Lengths' settings never reach an angle.
        s.SyosuTen = 0;
        s.Tani = 1;
        EXPECT_EQ(KakudoAtai_Mozi(c.value, s), QString::fromUtf8(c.want)) << c.value;
    }
}

TEST(ChainValueTexts, TextLengths)
{
    EXPECT_DOUBLE_EQ(Mozi_Nagasa(QString::fromUtf8("寸法"), Style(30, 5)), 6.5);
    EXPECT_DOUBLE_EQ(Mozi_Nagasa(QStringLiteral("abc"), Style(30, 0)), 4.5);
    EXPECT_DOUBLE_EQ(Mozi_Nagasa(QString(), Style(30, 5)), 0);
}

TEST(ChainValueTexts, PlacementByAnchorAndLift)
{
    RSunpoSettei s;
    s.Ataiaki = 0.5f;
    const Rmoziretu2 st = Style(30, 0, 20); // "abc": 4.5 long, 2 high
    const QString abc = QStringLiteral("abc");

    // Centre bottom, lifted: centred on x, bottom Ataiaki above y.
    double x1 = 10, y1 = 20, x2 = -1, y2 = -1;
    SunpoMozi_Ichi(x1, y1, x2, y2, 0, abc, 1, st, 0, s);
    EXPECT_DOUBLE_EQ(x1, 7.75);
    EXPECT_DOUBLE_EQ(y1, 20.5);
    EXPECT_DOUBLE_EQ(x2, 12.25);
    EXPECT_DOUBLE_EQ(y2, 20.5);

    // At 90 degrees the text runs upwards and the lift turns with it.
    x1 = 10, y1 = 20;
    SunpoMozi_Ichi(x1, y1, x2, y2, 90, abc, 1, st, 0, s);
    EXPECT_NEAR(x1, 9.5, 1e-12);
    EXPECT_NEAR(y1, 17.75, 1e-12);
    EXPECT_NEAR(x2, 9.5, 1e-12);
    EXPECT_NEAR(y2, 22.25, 1e-12);

    // 360 counts as 0 for the end: exactly along +x.
    x1 = 10, y1 = 20;
    SunpoMozi_Ichi(x1, y1, x2, y2, 360, abc, 0, st, 1, s);
    EXPECT_NEAR(x1, 10, 1e-12);
    EXPECT_NEAR(y1, 20, 1e-12);
    EXPECT_EQ(x2, x1 + 4.5);
    EXPECT_EQ(y2, y1);

    // Without the lift the anchor's own shift across the text holds: centre
    // middle, and an unknown code as left bottom.
    x1 = 10, y1 = 20;
    SunpoMozi_Ichi(x1, y1, x2, y2, 0, abc, 6, st, 1, s);
    EXPECT_DOUBLE_EQ(x1, 7.75);
    EXPECT_DOUBLE_EQ(y1, 19);
    x1 = 10, y1 = 20;
    SunpoMozi_Ichi(x1, y1, x2, y2, 0, abc, 9, st, 1, s);
    EXPECT_DOUBLE_EQ(x1, 10);
    EXPECT_DOUBLE_EQ(y1, 20);

    // An empty text stays where it was put.
    x1 = 10, y1 = 20, x2 = 3, y2 = 4;
    SunpoMozi_Ichi(x1, y1, x2, y2, 30, QString(), 4, st, 0, s);
    EXPECT_EQ(x1, 10);
    EXPECT_EQ(y1, 20);
    EXPECT_EQ(x2, 3);
    EXPECT_EQ(y2, 4);
}

TEST(ChainValueTexts, RecordFieldsAndStyleBound)
{
    RSunpoSettei s;
    s.Ataiaki = 0.5f;
    TRRmoziretu2 styles{};
    styles[60] = Style(30, 0, 20);
    Rdata rec;
    rec.atu = 7;
    rec.flg = 1;
    rec.mflg1 = 3;
    SunpoMozi_Set(rec, QStringLiteral("abc"), 10, 20, 0, 4, 1, 200, 0, styles, s);
    EXPECT_EQ(rec.ztyp, DrMozi);
    EXPECT_EQ(rec.typ, 1);
    EXPECT_EQ(rec.col, 1);
    EXPECT_EQ(rec.glp, 0);
    EXPECT_EQ(rec.lay, 0);
    EXPECT_EQ(rec.s, 4);
    EXPECT_EQ(rec.no, 60); // a style byte above 60 writes in style 60
    EXPECT_EQ(rec.y_t, 0);
    EXPECT_EQ(rec.kakudo, 0);
    EXPECT_DOUBLE_EQ(rec.mx1, 7.75);
    EXPECT_DOUBLE_EQ(rec.my1, 20.5);
    EXPECT_DOUBLE_EQ(rec.mx2, 12.25);
    // What the record held besides stays.
    EXPECT_EQ(rec.atu, 7);
    EXPECT_EQ(rec.flg, 1);
    EXPECT_EQ(rec.mflg1, 3);

    // An empty text: start and end at the point, whatever the anchor.
    SunpoMozi_Set(rec, QString(), 3, 4, 45, 0, 4, 60, 0, styles, s);
    EXPECT_EQ(rec.mx1, 3);
    EXPECT_EQ(rec.my1, 4);
    EXPECT_EQ(rec.mx2, 3);
    EXPECT_EQ(rec.my2, 4);
}

} // namespace chain_value_texts_test
