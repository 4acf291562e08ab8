#include "commands/text/text_tidy_items.h"

#include "model/main_settings_records.h"

#include <gtest/gtest.h>

namespace text_tidy_conversions_test {

namespace {

QString S(const char16_t* s) { return QString::fromUtf16(s); }

// Style 0: width 25, height 40, pitch 5 (tenths of a millimetre), so two
// half-width characters measure 2.75 mm across and 4.25 mm down, two
// full-width ones 5.5 mm across.
class TidyConversions : public ::testing::Test {
protected:
    TRRmoziretu2 styles{};
    std::unique_ptr<TStrSeiriobj> obj;
    RFirstData15Record savedFirst15 = RFirstData15;

    void SetUp() override
    {
        styles[0].Haba = 25;
        styles[0].takasa = 40;
        styles[0].Pitch = 5;
        obj = std::make_unique<TStrSeiriobj>(0, 0, 1.0, styles, 0);
    }
    void TearDown() override { RFirstData15 = savedFirst15; }

    // A text at (x, y) along `deg` degrees with its end point where the
    // tidy's rule puts it.
    Rmoziko& AddText(const QString& str, double x = 10, double y = 0, double deg = 0)
    {
        Rmoziko m;
        m.mx1 = x;
        m.my1 = y;
        m.mx2 = x + std::cos(deg / 57.29577951308232);
        m.my2 = y + std::sin(deg / 57.29577951308232);
        m.kakudo = deg;
        m.str = str;
        obj->Syuten_Saikeisan(m.mx1, m.my1, m.mx2, m.my2, m.str, m.No, m.y_t);
        obj->KekaData.push_back(m);
        return obj->KekaData.back();
    }

    const Rmoziko& Item(size_t i) const { return obj->KekaData.at(i); }

    // One text through the value change; its new string.
    QString ValueOf(const QString& str, const QString& siki, int mozi_han, int ketano = 0,
                    int kiritype = 0)
    {
        obj->KekaData.clear();
        AddText(str);
        obj->HankzenKeisan(7, ketano, kiritype, siki, 0, mozi_han);
        return Item(0).str;
    }
};

void ExpectPoints(const Rmoziko& m, double x1, double y1, double x2, double y2)
{
    EXPECT_NEAR(m.mx1, x1, 1e-9) << m.str.toStdString();
    EXPECT_NEAR(m.my1, y1, 1e-9) << m.str.toStdString();
    EXPECT_NEAR(m.mx2, x2, 1e-9) << m.str.toStdString();
    EXPECT_NEAR(m.my2, y2, 1e-9) << m.str.toStdString();
}

} // namespace

// "AB" at (10, 0) ends at 12.75; "ＡＢ" is 5.5 mm long. The point `_mkiten`
// names stays: the base point, the middle or the end point.
TEST_F(TidyConversions, WidthConversionsKeepTheChosenPoint)
{
    struct Case {
        uint8_t kind;
        const char16_t* from;
        const char16_t* to;
        int mkiten;
        double x1, x2;
    };
    const Case cases[] = {
        {1, u"AB", u"ＡＢ", 0, 10, 15.5},
        {1, u"AB", u"ＡＢ", 1, 8.625, 14.125},
        {1, u"AB", u"ＡＢ", 2, 7.25, 12.75},
        {0, u"ＡＢ", u"AB", 0, 10, 12.75},
        {0, u"ＡＢ", u"AB", 1, 11.375, 14.125},
        {0, u"ＡＢ", u"AB", 2, 12.75, 15.5},
    };
    for (const Case& c : cases) {
        obj->KekaData.clear();
        AddText(S(c.from));
        obj->HankzenKeisan(c.kind, 0, 0, {}, c.mkiten, 0);
        EXPECT_EQ(Item(0).str, S(c.to));
        ExpectPoints(Item(0), c.x1, 0, c.x2, 0);
    }
}

TEST_F(TidyConversions, WidthConversionAlongATurnedBaseLineKeepsTheMiddle)
{
    AddText(QStringLiteral("AB"), 0, 0, 90); // (0, 0) - (0, 2.75)
    obj->HankzenKeisan(1, 0, 0, {}, 1, 0);
    ExpectPoints(Item(0), 0, -1.375, 0, 4.125);
    EXPECT_EQ(Item(0).kakudo, 90);
}

TEST_F(TidyConversions, WidthConversionsHaveNoLengthLimit)
{
    const QString longText(3000, u'A');
    AddText(longText);
    obj->HankzenKeisan(1, 0, 0, {}, 0, 0);
    EXPECT_EQ(Item(0).str, QString(3000, u'Ａ'));
    obj->HankzenKeisan(0, 0, 0, {}, 0, 0);
    EXPECT_EQ(Item(0).str, longText);
}

TEST_F(TidyConversions, DirectionChangesMeasureByHeightOrWidthFromTheBasePoint)
{
    AddText(QStringLiteral("AB"), 10, 5);
    obj->HankzenKeisan(2, 0, 0, {}, 1, 0);
    EXPECT_EQ(Item(0).y_t, YtVertical);
    EXPECT_EQ(Item(0).str, QStringLiteral("AB"));
    ExpectPoints(Item(0), 10, 5, 14.25, 5); // 2.0 + 0.25 + 2.0
    obj->HankzenKeisan(3, 0, 0, {}, 1, 0);
    EXPECT_EQ(Item(0).y_t, 0);
    ExpectPoints(Item(0), 10, 5, 12.75, 5);
}

// Kind 4 removes the suffix, 5 puts the panel's in its place, 6 one with the
// style's own sizes; the end point follows from the base point.
TEST_F(TidyConversions, SizeSuffixRemovedReplacedOrBuiltFromTheStyle)
{
    RFirstData15.Kmoziw = 30;
    RFirstData15.kmozih = 35;
    RFirstData15.kmoziaki = 4;
    RFirstData15.kfutosa = 2;
    RFirstData15.kitalic = 1;
    RFirstData15.Kfont = 3;
    struct Case {
        uint8_t kind;
        const char16_t* from;
        const char16_t* to;
        double length;
    };
    const Case cases[] = {
        {4, u"ABCD##30/30/5", u"ABCD", 5.75},
        {4, u"ABCD", u"ABCD", 5.75},
        // No suffix where "##" stands first: the whole string is measured.
        {4, u"##30/30/5/0/0/0", u"##30/30/5/0/0/0", 15 * 1.25 + 14 * 0.25},
        {5, u"ABCD##20/20/2", u"ABCD##30/35/4/2/1/3", 4 * 1.5 + 3 * 0.2},
        {5, u"ABCD", u"ABCD##30/35/4/2/1/3", 4 * 1.5 + 3 * 0.2},
        {6, u"ABCD##20/20/2", u"ABCD##25/40/5/2/1/3", 5.75},
        {6, u"ABCD", u"ABCD##25/40/5/2/1/3", 5.75},
    };
    for (const Case& c : cases) {
        obj->KekaData.clear();
        AddText(S(c.from), 10, 0);
        obj->HankzenKeisan(c.kind, 0, 0, {}, 1, 0);
        EXPECT_EQ(Item(0).str, S(c.to));
        ExpectPoints(Item(0), 10, 0, 10 + c.length, 0);
    }
}

TEST_F(TidyConversions, BlankTrimmingKeepsAStringOfBlanksOnly)
{
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"  AB  ", u"AB"},
        {u"　AB　", u"AB"},
        {u"A　B", u"A  B"},
        {u"　　", u"　　"},
        {u"\tAB\r\n", u"AB"},
    };
    for (const auto& [from, to] : cases) {
        obj->KekaData.clear();
        AddText(S(from));
        obj->HankzenKeisan(8, 0, 0, {}, 0, 0);
        EXPECT_EQ(Item(0).str, S(to));
    }
}

TEST_F(TidyConversions, ReversalTurnsTheSuffixToTheFrontAndKeepsThePoints)
{
    const Rmoziko before = AddText(QStringLiteral("ABCD##30/30/5"));
    AddText(S(u"A𠀋B"));
    obj->HankzenKeisan(10, 0, 0, {}, 1, 0);
    EXPECT_EQ(Item(0).str, QStringLiteral("5/03/03##DCBA"));
    ExpectPoints(Item(0), before.mx1, before.my1, before.mx2, before.my2);
    // The pair keeps its two units in order: the string stays valid.
    EXPECT_EQ(Item(1).str, S(u"B𠀋A"));
    EXPECT_TRUE(Item(1).str.isValidUtf16());
}

TEST_F(TidyConversions, NothingHappensOnAnEmptyListOrAValueChangeWithoutText)
{
    obj->HankzenKeisan(7, 0, 0, QStringLiteral("a*2"), 0, 0); // no items: no crash
    const Rmoziko& m = AddText(QStringLiteral("12"));
    const Rmoziko before = m;
    // A text of blanks or a comment alone is no text: the replacement would
    // empty the texts and the formula turn them into 0.
    for (const char* siki : {"", "   ", "# note"}) {
        for (int variant : {0, 1, 2, 3, 4}) {
            obj->HankzenKeisan(7, 0, 0, QString::fromUtf8(siki), 1, variant);
            EXPECT_EQ(Item(0).str, QStringLiteral("12")) << siki << variant;
            ExpectPoints(Item(0), before.mx1, before.my1, before.mx2, before.my2);
        }
    }
}

TEST_F(TidyConversions, FormulaWithUnitComment)
{
    const QString tsubo = QStringLiteral("a*0.3025    # ㎡→坪");
    EXPECT_EQ(ValueOf(QStringLiteral("100"), tsubo, 0, 2, 1), QStringLiteral("30.25"));
    EXPECT_EQ(ValueOf(S(u"１００"), tsubo, 0, 2, 1), S(u"３０．２５"));
    EXPECT_EQ(ValueOf(QStringLiteral("1,234"), QStringLiteral("a*2"), 0, 0, 0),
              QStringLiteral("2,468"));
    EXPECT_EQ(ValueOf(QStringLiteral("12"), QStringLiteral("A*2"), 0), QStringLiteral("24"));
}

TEST_F(TidyConversions, ValueChangeKeepsTheChosenPoint)
{
    AddText(QStringLiteral("12")); // 10 .. 12.75
    obj->HankzenKeisan(7, 0, 0, QStringLiteral("a*1000"), 2, 0);
    EXPECT_EQ(Item(0).str, QStringLiteral("12,000"));
    // Six characters: 6 * 1.25 + 5 * 0.25 = 8.75 mm, ending where it ended.
    ExpectPoints(Item(0), 12.75 - 8.75, 0, 12.75, 0);
}

TEST_F(TidyConversions, NegativeNumbersAreNumbersLikeAnyOther)
{
    EXPECT_EQ(ValueOf(QStringLiteral("-99999999"), QStringLiteral("a+1"), 0),
              QStringLiteral("-99,999,998"));
    EXPECT_EQ(ValueOf(QStringLiteral("-99999999"), {}, 6), QStringLiteral("-99999999"));
    EXPECT_EQ(ValueOf(QStringLiteral("-99,999,999"), {}, 6), QStringLiteral("-99999999"));
    EXPECT_EQ(ValueOf(QStringLiteral("-99999999"), {}, 5), QStringLiteral("-99,999,999"));
    // After "*" or "/" the number still counts with its sign.
    EXPECT_EQ(ValueOf(QStringLiteral("-5"), QStringLiteral("2*a"), 0), QStringLiteral("-10"));
    EXPECT_EQ(ValueOf(QStringLiteral("-5"), QStringLiteral("10/a"), 0, 0, 2),
              QStringLiteral("-2"));
    EXPECT_EQ(ValueOf(QStringLiteral("-5"), QStringLiteral("a*2"), 0), QStringLiteral("-10"));
}

TEST_F(TidyConversions, AFormulaThatCannotBeFinishedLeavesTheText)
{
    for (const char* siki : {"a/0", "a/(a-a)", "a*", "a+1.2.3"}) {
        obj->KekaData.clear();
        const Rmoziko before = AddText(QStringLiteral("12"));
        obj->HankzenKeisan(7, 0, 0, QString::fromUtf8(siki), 1, 0);
        EXPECT_EQ(Item(0).str, QStringLiteral("12")) << siki;
        ExpectPoints(Item(0), before.mx1, before.my1, before.mx2, before.my2);
    }
}

// Each variant on a number, a full-width number, a text that is no number
// and a number followed by a comment.
TEST_F(TidyConversions, ValueChangeVariants)
{
    struct Case {
        int variant;
        const char16_t* siki;
        const char16_t* from;
        const char16_t* to;
    };
    const Case cases[] = {
        {0, u"a*2", u"12", u"24"},
        {0, u"a*2", u"abc", u"abc"},
        {0, u"a*2", u"１２", u"２４"},
        {0, u"a*2", u"12#note", u"24"},
        {1, u"m # unit", u"12", u"m"},
        {1, u"m # unit", u"abc", u"m"},
        {2, u"m # unit", u"12", u"12m"},
        {2, u"m # unit", u"abc", u"abcm"},
        {3, u"m # unit", u"12", u"m12"},
        {3, u"m # unit", u"abc", u"mabc"},
        {4, u"（a）   #文字列の間に挿入", u"12", u"（12）"},
        {4, u"（A）", u"abc", u"（abc）"},
        {4, u"a)", u"12", u"a)12"},
        {4, u"(a", u"12", u"(a12"},
        {4, u"[]", u"12", u"[]12"},
        {5, u"", u"1234567", u"1,234,567"},
        {5, u"", u"1234.5", u"1,234.500"},
        {5, u"", u"1,234", u"1,234"},
        {5, u"", u"abc", u"abc"},
        {5, u"", u"１２３４", u"１２３４"},
        {5, u"", u"1234#note", u"1234#note"},
        {6, u"", u"1,234,567", u"1234567"},
        {6, u"", u"a,b", u"a,b"},
        {7, u"", u"1234.56", u"1235"},
        {7, u"", u"1,234.56", u"1,235"},
        {7, u"", u"abc", u"abc"},
        {7, u"", u"12.5#note", u"12.5#note"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValueOf(S(c.from), S(c.siki), c.variant), S(c.to))
            << c.variant << " " << S(c.from).toStdString();
    }
}

TEST(TidyRounding, ThreeKindsOfRounding)
{
    struct Case {
        int digits;
        int kind;
        double x;
        double expected;
    };
    const Case cases[] = {
        // Down, with a hundredth of the last place as tolerance.
        {2, 0, 1.2399, 1.24},
        {2, 0, 1.2389, 1.23},
        {0, 0, 2.9, 2},
        {0, 0, -2.9, -2},
        // Up, away from zero.
        {0, 1, 2.1, 3},
        {0, 1, -2.1, -3},
        {0, 1, 2.0, 2},
        {2, 1, 4.123, 4.13},
        {2, 1, -4.123, -4.13},
        {1, 1, 4.5, 4.5},
        {2, 1, 30.25, 30.25},
        // Halves away from zero.
        {0, 2, 2.5, 3},
        {0, 2, -2.5, -3},
        {0, 2, 3.5, 4},
        {0, 2, 2.4, 2},
        {1, 2, 1.25, 1.3},
        {0, 5, 2.5, 3},
        // Halves of the decimal value written, though the binary value lies
        // just below or above the half.
        {2, 2, 1.005, 1.01},
        {2, 2, 0.145, 0.15},
        {2, 2, 2.675, 2.68},
        {2, 2, -1.005, -1.01},
        {2, 2, -2.675, -2.68},
        {1, 2, 0.45, 0.5},
        {1, 2, -0.45, -0.5},
        {2, 2, 1.0049, 1.0},
        // The same values down and up keep their results.
        {2, 0, 1.005, 1.0},
        {2, 0, 2.675, 2.67},
        {2, 0, -2.675, -2.67},
        {2, 1, 1.005, 1.01},
        {2, 1, 0.145, 0.15},
        {2, 1, -2.675, -2.68},
        {0, 0, 2.5, 2},
        {0, 1, 2.5, 3},
        {0, 1, -2.5, -3},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(TStrSeiriobj::Suuti_Marume(c.digits, c.kind, c.x), c.expected)
            << c.digits << " " << c.kind << " " << c.x;
    }
}

// The value change as the user meets it: the text's number through the
// formula "a", two decimals, each rounding kind.
TEST_F(TidyConversions, ValueChangeRoundsTheHalfAsWritten)
{
    const struct {
        const char* text;
        int digits, kind;
        const char* want;
    } cases[] = {
        {"1.005", 2, 2, "1.01"}, {"0.145", 2, 2, "0.15"}, {"2.675", 2, 2, "2.68"},
        {"2.5", 0, 2, "3"},      {"-2.5", 0, 2, "-3"},    {"-1.005", 2, 2, "-1.01"},
        {"0.45", 1, 2, "0.5"},   {"2.675", 2, 0, "2.67"}, {"2.675", 2, 1, "2.68"},
        {"2.5", 0, 0, "2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValueOf(QString::fromUtf8(c.text), QStringLiteral("a"), 0, c.digits, c.kind),
                  QString::fromUtf8(c.want))
            << c.text << " " << c.digits << " " << c.kind;
    }
}

TEST(TidyRounding, FormatShowsAtMostThreeDecimalsWithThousands)
{
    QString s;
    TStrSeiriobj::Suuti_Format(0, 2, s, 1234567.5);
    EXPECT_EQ(s, QStringLiteral("1,234,568"));
    TStrSeiriobj::Suuti_Format(2, 1, s, -1234.001);
    EXPECT_EQ(s, QStringLiteral("-1,234.01"));
    // Four decimals: rounded on the fourth, shown with three.
    TStrSeiriobj::Suuti_Format(4, 0, s, 2.99996);
    EXPECT_EQ(s, QStringLiteral("3.000"));
    TStrSeiriobj::Suuti_Format(3, 0, s, 2.99996);
    EXPECT_EQ(s, QStringLiteral("2.999"));
}

} // namespace text_tidy_conversions_test
