// The inventory of what a written file lacks, in the user's words: one
// line a kind, in the report's order, however much a file names.

#include "model/file_inventory.h"

#include <gtest/gtest.h>

namespace file_inventory_test {

namespace {

using model::FileInventory;
using model::Lack;

TEST(FileInventory, EachKindIsOneLineInTheReportsOrder)
{
    FileInventory inv;
    // Added out of the report's order, a kind twice and a name twice.
    inv.add(Lack::LineWeights, QStringLiteral("0.50 mm"), 4);
    inv.add(Lack::BlocksExploded, QString(), 4);
    inv.add(Lack::Layout, QStringLiteral("平面図A1"));
    inv.add(Lack::LineWeights, QStringLiteral("0.70 mm"));
    inv.add(Lack::BlocksExploded);
    inv.add(Lack::UnusedBlock, QStringLiteral("GEAR"));
    inv.add(Lack::UnusedBlock, QStringLiteral("GENAXEH"));
    inv.add(Lack::LineTypesAsSolid, QStringLiteral("GAS"), 3);
    inv.add(Lack::LineTypesAsSolid, QStringLiteral("ZIGZAG"), 1);
    inv.add(Lack::LayerRenamed, QStringLiteral("Tschüss mit ü\n0-6"));
    inv.add(Lack::CharactersEscaped, QStringLiteral("ü"));
    inv.add(Lack::CharactersEscaped, QStringLiteral("é"));
    inv.add(Lack::LayersMerged, QStringLiteral("M-254"), 46);
    inv.add(Lack::KindNotRead, QStringLiteral("画像"), 1);
    inv.add(Lack::ZCoordinates, QString(), 0); // nothing to tell
    EXPECT_EQ(inv.lines(), (QStringList{
                               QStringLiteral("レイアウト 平面図A1"),
                               QStringLiteral("読み込めなかった図形: 画像 1個"),
                               QStringLiteral("使われていないブロック定義 GEAR, GENAXEH を書き出していません"),
                               QStringLiteral("ブロック 5個 を分解して書き出しました"),
                               QStringLiteral("レイヤー 46個 を「M-254」にまとめました"),
                               QStringLiteral("線種 GAS 他 1種類 を実線で書き出しました (4個)"),
                               QStringLiteral("線の太さ (2種類, 5個)"),
                               QStringLiteral("レイヤー名「Tschüss mit ü」を「0-6」として書き出しました"),
                               QStringLiteral("コードページ932にない文字（\\U+の符号で書き出し）: ü é"),
                           }));
    EXPECT_EQ(inv.count(Lack::BlocksExploded), 5);
    EXPECT_FALSE(inv.has(Lack::ZCoordinates));
    inv.drop(Lack::LineWeights);
    EXPECT_FALSE(inv.has(Lack::LineWeights));
}

// However many names a file gives, a line names ten and counts the rest,
// each name cut at 32 characters with no control character left in it.
TEST(FileInventory, ALineStaysShortWhateverAFileNames)
{
    FileInventory inv;
    for (int i = 0; i < 25; ++i)
        inv.add(Lack::HiddenLayerFigures, QStringLiteral("L%1").arg(i), i + 1);
    inv.add(Lack::Layout, QString(40, u'長'));
    inv.add(Lack::Layout, QStringLiteral("A\nB"));
    QStringList ten;
    int64_t rest = 0;
    for (int i = 0; i < 25; ++i) {
        if (i < 10)
            ten << QStringLiteral("「L%1」%2個").arg(i).arg(i + 1);
        else
            rest += i + 1;
    }
    EXPECT_EQ(inv.lines(), (QStringList{
                               QStringLiteral("レイアウト ") + QString(32, u'長') + QChar(0x2026) +
                                   QStringLiteral(", A\uFFFDB"),
                               QStringLiteral("書き出さなかった図形: 非表示レイヤー") + ten.join(QStringLiteral(", ")) +
                                   QStringLiteral(", ほか15 %1個").arg(rest),
                           }));
}

// The message line's sentence counts the report's lines; a list of files
// gives each the beginning of its first lines.
TEST(FileInventory, TheSentenceAndTheSummary)
{
    model::SaveReport report;
    EXPECT_TRUE(report.empty());
    EXPECT_EQ(report.sentence(), QString());
    report.inventory.add(Lack::HiddenLayerFigures, QStringLiteral("南サッシ"), 783);
    report.inventory.add(Lack::AuxiliaryLines, QString(), 12);
    report.inventory.add(Lack::BlocksExploded, QString(), 2);
    report.inventory.add(Lack::Groups, QString(), 1);
    EXPECT_EQ(report.sentence(),
              QStringLiteral("書き出せなかった内容 4 項目（保存の報告）"));
    EXPECT_EQ(report.inventory.summary(),
              QStringLiteral("グループ 1個; ブロック 2個; 書き出さなかった図形: 非表示レイヤー「南サッシ」783個 ほか1項目"));
}

} // namespace
} // namespace file_inventory_test
