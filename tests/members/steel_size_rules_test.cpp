// The sizes that make a steel section to draw: an H needs its web, and
// the refusal names the box by the caption its dialog shows.

#include "members/steel_size_rules.h"
#include "members/steel_size_tables.h"

#include <gtest/gtest.h>

namespace steel_size_rules_test {

namespace {

using namespace members;

const SizeCaptions kMemberCaptions{QStringLiteral("H"), QStringLiteral("B"), QStringLiteral("tw"),
                                   QStringLiteral("tf"), QStringLiteral("ｒ")};

} // namespace

TEST(SteelSizeRules, AnHToDrawNeedsEveryPart)
{
    const struct {
        SectionSizes s;
        int box;
        const char16_t* message;
    } refused[] = {
        {{0, 150, 6.5, 9, 13}, 0, u"Hは0より大きい数値にして下さい。"},
        {{-300, 150, 6.5, 9, 13}, 0, u"Hは0より大きい数値にして下さい。"},
        {{300, 0, 6.5, 9, 13}, 1, u"Bは0より大きい数値にして下さい。"},
        {{300, 150, 0, 9, 13}, 2, u"twは0より大きい数値にして下さい。"},
        {{300, 150, 6.5, 0, 13}, 3, u"tfは0より大きい数値にして下さい。"},
        {{300, 150, 6.5, 9, -1}, 4, u"ｒは0以上の数値にして下さい。"},
        {{300, 150, 6.5, 150, 13}, 3, u"tfはHの半分より小さい数値にして下さい。"},
        {{300, 150, 150, 9, 0}, 2, u"twはBより小さい数値にして下さい。"},
        {{300, 150, 6.5, 9, 71.8}, 4, u"ｒが大きすぎます。フランジとウェブの間に納まる数値にして下さい。"},
    };
    for (const auto& c : refused) {
        const SizeRefusal no = HSectionRefusal(c.s, kMemberCaptions, HWeb::Required);
        EXPECT_TRUE(no) << c.box;
        EXPECT_EQ(no.box, c.box);
        EXPECT_EQ(no.message, QString::fromUtf16(c.message));
    }
    // Just inside: the fillets reach the flange tips ((150 − 6.5) / 2), the
    // flanges leave a web, r 0 has no fillets.
    for (const SectionSizes& s : {SectionSizes{300, 150, 6.5, 9, 71.75}, SectionSizes{300, 150, 6.5, 9, 0},
                                  SectionSizes{18.1, 150, 6.5, 9, 0}, SectionSizes{300, 150, 6.5, 9, 13}})
        EXPECT_FALSE(HSectionRefusal(s, kMemberCaptions, HWeb::Required)) << s[0] << " " << s[4];
}

TEST(SteelSizeRules, EveryRolledHOfTheTablesIsAnH)
{
    // The sizes the pickers hand to the splice and the member dialog.
    for (SteelTable t : {SteelTable::Hoso, SteelTable::Cyu, SteelTable::Hiro})
        for (int row = 0; row < SteelRowCount(t); ++row) {
            int at = row;
            const SteelSize s = SteelSizeRow(t, at);
            const SizeRefusal no = HSectionRefusal({s.c[0], s.c[1], s.c[2], s.c[3], s.c[4]}, kMemberCaptions,
                                                   HWeb::Required);
            EXPECT_FALSE(no) << s.name.toStdString() << " " << no.message.toStdString();
        }
}

} // namespace steel_size_rules_test
